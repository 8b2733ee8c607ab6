// Clipboard watching from the clipboard change to the word list shown,
// against the HTML conversion alone. The goal: a watched copy of web-page
// data shows its word list within one frame (16.7 ms) plus the time the
// conversion of that HTML takes, i.e. ours/peer at most 1 where the peer is
// "conversion + one frame".
//
//   vokra-bench-clipboard_watch [SET.DBF]   (default: ~/.config/Verbatix/ENCZ.DBF, as vokra-make builds it)
//
// Ours: the real main window (offscreen, watching on, HTML conversion on,
// another window active) gets 50 copies of a word in a small web-page
// fragment; each is timed from putting it on the clipboard to the list's
// repaint after the look-up. The peer: the same 50 fragments through the
// conversion alone (the header rebuilt, HTML to RTF, the RTF read back).
// Both report the texts they arrived at, and they must agree. Medians of
// the process's CPU time per copy: on a shared, busy machine wall time
// mostly measures the other processes.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/word_list_view.h"
#include "bench.h"
#include "capture/clipboard_html.h"
#include "capture/normalise_spaces.h"
#include "dictionary/set/dict_engine.h"
#include "platform/messages.h"
#include "platform/profile.h"
#include "text/codepage.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;

const char* const kWords[] = {
    "house", "dog",   "water", "tree",  "book",  "river", "table", "window", "garden", "money",
    "bread", "apple", "horse", "stone", "cloud", "light", "night", "music",  "paper",  "school",
    "city",  "road",  "ship",  "bird",  "fish",  "green", "heavy", "quick",  "small",  "happy",
    "run",   "speak", "write", "read",  "sleep", "drink", "think", "travel", "begin",  "carry",
    "door",  "wall",  "glass", "chair", "field", "snow",  "storm", "bridge", "market", "summer"};

// A word as a browser copies it out of a page.
std::string Fragment(const std::string& word) {
  return "<meta charset='utf-8'><span style=\"color: rgb(32, 33, 36); font-family: Arial, sans-serif; "
         "font-size: 14px; font-style: normal; font-weight: 400; letter-spacing: normal; text-align: start; "
         "white-space: normal; background-color: rgb(255, 255, 255); display: inline !important; "
         "float: none;\">" + word + "</span>";
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const auto made = vokra::bench::MadeSet(argc, argv);
  if (!made) return 2;
  const fs::path set = *made;
  // The window's settings go to a scratch file, never to the user's.
  const fs::path scratch = fs::temp_directory_path() / ("vokra-bench-clipboard-" + std::to_string(getpid()));
  fs::create_directories(scratch);
  vokra::Profile().setPath(scratch / "vokra.ini");
  setenv("VOKRADIR", set.parent_path().c_str(), 1);

  QApplication app(argc, argv);
  vokra::LoadInterfaceLanguage("EN", [](const std::string& utf8) {
    return vokra::FromUtf8(utf8, vokra::CodePage::Cp1250);
  });
  vokra::CDictEngine engine;
  vokra::MainWindowStart start;
  start.languageCode = "EN";
  vokra::MainWindow window(engine, start);
  window.resize(700, 500);
  window.show();
  window.Started();
  if (!engine.IsOpen()) {
    std::fprintf(stderr, "%s does not open\n", set.c_str());
    return 2;
  }
  window.options().Set(vokra::MainOption::ConvertHtmlOnPaste, true);
  window.commands().Run(vokra::CommandId::WatchClipboard);
  QWidget other;
  other.show();
  other.activateWindow();
  app.processEvents();

  std::vector<double> ours, peer;
  long agreed = 0;
  for (int round = 0; round < 2; ++round) {  // the first round warms the caches
    ours.clear(), peer.clear();
    agreed = 0;
    for (const char* word : kWords) {
      const std::string html = Fragment(word);
      QString shown;
      ours.push_back(vokra::bench::CpuSecondsOf([&] {
        auto* data = new QMimeData;
        data->setHtml(QString::fromStdString(html));
        QGuiApplication::clipboard()->setMimeData(data);
        window.list()->viewport()->repaint();
        shown = window.input()->text();
      }));
      std::string converted;
      peer.push_back(vokra::bench::CpuSecondsOf([&] {
        vokra::FakeClipboard clipboard;
        clipboard.entries = {{"text/html", html}};
        converted = vokra::PastedText(vokra::ConvertClipboardHtml(clipboard).plainText);
      }));
      if (shown.toStdString() == converted && converted == word) ++agreed;
    }
  }
  const long total = static_cast<long>(std::size(kWords));
  if (agreed != total) {
    vokra::bench::ReportFailure("clipboard change to word list",
                                "the window and the conversion agree on " + std::to_string(agreed) + " of " +
                                    std::to_string(total) + " words");
    return vokra::bench::ExitStatus();
  }
  const double oursMedian = Median(ours), conversion = Median(peer);
  std::printf("clipboard change to word list shown (median of %ld copies, CPU time): ours %.3f ms, "
              "conversion alone %.3f ms + one frame %.1f ms, %s\n",
              total, oursMedian * 1e3, conversion * 1e3, kFrameSeconds * 1e3,
              vokra::bench::RatioText(oursMedian, conversion + kFrameSeconds).c_str());
  std::printf("  look-up, list and repaint beyond the conversion: %.3f ms\n", (oursMedian - conversion) * 1e3);
  fs::remove_all(scratch);
  return vokra::bench::ExitStatus();
}
