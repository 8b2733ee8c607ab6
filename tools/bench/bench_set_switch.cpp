// Switching the window between the English-Czech and the German-Czech set
// (the Dictionary menu's command) against the first open of the same set:
// a new main window started on it, as the program opens at start. The goal:
// a switch under 100 ms.
//
//   vokra-bench-set_switch [SET.DBF]   (default: ~/.config/Verbatix/ENCZ.DBF; DECZ.DBF beside it)
//
// Ours: the one window switches to the set it does not show (German and
// English in turn) and repaints its word list. The peer: a new engine and
// main window started on that set, its word list painted. Both report the
// record count of the set they then show, which must agree. The peer's
// windows are closed after the measurement, outside the timed part.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/word_list_view.h"
#include "bench.h"
#include "dictionary/set/dict_engine.h"
#include "platform/messages.h"
#include "platform/profile.h"
#include "text/codepage.h"

namespace {

struct OpenWindow {
  std::unique_ptr<vokra::CDictEngine> engine;
  std::unique_ptr<vokra::MainWindow> window;
};

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const auto made = vokra::bench::MadeSet(argc, argv);
  if (!made) return 2;
  const fs::path set = *made;
  if (!fs::exists(set.parent_path() / "DECZ.DBF")) {
    std::fprintf(stderr, "no German set beside %s (vokra-make builds DECZ.DBF there)\n", set.c_str());
    return 2;
  }
  // The windows' settings go to a scratch file, never to the user's.
  const fs::path scratch = fs::temp_directory_path() / ("vokra-bench-set-switch-" + std::to_string(getpid()));
  fs::create_directories(scratch);
  vokra::Profile().setPath(scratch / "vokra.ini");
  setenv("VOKRADIR", set.parent_path().c_str(), 1);

  QApplication app(argc, argv);
  vokra::LoadInterfaceLanguage("EN", [](const std::string& utf8) {
    return vokra::FromUtf8(utf8, vokra::CodePage::Cp1250);
  });
  auto start = [](const std::string& code, vokra::CDictEngine& engine) {
    vokra::MainWindowStart how;
    how.languageCode = code;
    auto window = std::make_unique<vokra::MainWindow>(engine, how);
    window->resize(700, 500);
    window->show();
    window->Started();
    window->list()->viewport()->repaint();
    return window;
  };
  vokra::CDictEngine engine;
  const std::unique_ptr<vokra::MainWindow> window = start("EN", engine);
  if (!engine.IsOpen()) {
    std::fprintf(stderr, "%s does not open\n", set.c_str());
    return 2;
  }
  app.processEvents();

  std::string shown = "EN";
  std::vector<OpenWindow> peers;
  const vokra::bench::Side ours{"ours", [&]() -> std::optional<long> {
    shown = shown == "EN" ? "DE" : "EN";
    window->SwitchDictionary(shown);
    window->list()->viewport()->repaint();
    if (!engine.IsOpen()) return std::nullopt;
    return engine.RecordCount();
  }};
  // The peer runs first in each round: it opens the set the window is about
  // to switch to.
  const vokra::bench::Side firstOpen{"first open", [&]() -> std::optional<long> {
    OpenWindow peer{std::make_unique<vokra::CDictEngine>(), nullptr};
    peer.window = start(shown == "EN" ? "DE" : "EN", *peer.engine);
    const bool open = peer.engine->IsOpen();
    const long records = open ? peer.engine->RecordCount() : 0;
    peers.push_back(std::move(peer));
    if (!open) return std::nullopt;
    return records;
  }};
  for (vokra::bench::Clock clock : {vokra::bench::Clock::kOwnCpu, vokra::bench::Clock::kWall}) {
    vokra::bench::Compare("switch between the English and the German set (goal: under 100 ms)", clock, ours,
                          firstOpen, "records in the set shown", 6);
    for (OpenWindow& peer : peers) peer.window.reset();
    peers.clear();
    app.processEvents();
  }
  fs::remove_all(scratch);
  return vokra::bench::ExitStatus();
}
