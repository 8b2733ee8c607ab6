#pragma once
// A timed wait of the user-interface thread that keeps the events flowing
// (menu commands are ignored meanwhile) and ends early on Escape.
#include "platform/pump.h"

namespace vokra {

// Waits `milliseconds` (taken as an unsigned 16-bit number; 0 returns at
// once), polling `pump` all the while when it is given. Answers 1 when
// Escape cut the wait short, else 0.
int WaitPumping(Pump* pump, unsigned milliseconds);

}  // namespace vokra
