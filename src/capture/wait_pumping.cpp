#include "capture/wait_pumping.h"

#include <chrono>
#include <cstdint>
#include <thread>

namespace vokra {

int WaitPumping(Pump* pump, unsigned milliseconds) {
  using Clock = std::chrono::steady_clock;
  const auto duration = std::chrono::milliseconds(static_cast<uint16_t>(milliseconds));
  const auto start = Clock::now();
  while (Clock::now() - start < duration) {
    if (pump) {
      if (pump->Poll()) return 1;
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  return 0;
}

}  // namespace vokra
