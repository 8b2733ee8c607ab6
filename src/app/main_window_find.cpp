#include "app/main_window_find.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>

#include "app/command_table.h"
#include "app/main_window.h"
#include "app/qt_text.h"
#include "app/window_rect.h"
#include "dictionary/set/dict_engine.h"
#include "platform/folders.h"
#include "platform/settings/settings_keys.h"
#include "presentation/ui/find_view.h"
#include "presentation/ui/open_find_dialog.h"
#include "text/case_tables.h"
#include "text/text_helpers.h"

namespace vokra {

namespace {

// Enough translations for any headword; a runaway walk stops here.
constexpr int kMaxTranslations = 200;

FindPlacement StoredPlacement(const MainWindow& window) {
  WindowRect rect{GetSetting(Setting::MainX3), GetSetting(Setting::MainY3), GetSetting(Setting::MainW3),
                  GetSetting(Setting::MainH3)};
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
  rect = ClampWindowRect(rect, area.width(), area.height(),
                         window.style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
  rect = window.ClearOfInputBox(rect);
  return {rect.x, rect.y, rect.width, rect.height, GetSetting(Setting::Maximized3) != 0};
}

}  // namespace

MainWindowFind::MainWindowFind(MainWindow& window, CDictEngine& engine)
    : window_(window), engine_(engine), search_(collection_) {
  SetFindCollection(&collection_);
  search_.SetLocalFolder(UserDataFolder());
  search_.SetDamagedFileHandler([this](const std::string& path) { window_.ShowDamagedFile(path); });
}

MainWindowFind::~MainWindowFind() {
  if (FindCollection() == &collection_) SetFindCollection(nullptr);
}

void MainWindowFind::AddCommands(CommandTable& commands) {
  commands.Add({.id = CommandId::FindPhrases,
                .picture = CommandPicture::PhraseSearch,
                .group = MenuGroup::SearchLists,
                .run = [this] { OpenForInput(); },
                .enabled = [this] { return engine_.IsOpen(); }});
}

void MainWindowFind::OpenForInput() {
  const int direction = engine_.Direction();
  const std::string query =
      FromQString(window_.input()->text(), CodePageOfSide(engine_.LanguageNumber(), direction == 0));
  Open(query, TranslationsUnder(query));
}

void MainWindowFind::Open(const std::string& query, const std::string& pairText) {
  const QFont home = ToQFont(window_.displayFonts().Home());
  const QFont foreign = ToQFont(window_.displayFonts().FontOf(window_.languageCode()));
  const bool foreignTyped = engine_.Direction() == 0;
  FindWindowSetup setup{&window_, foreignTyped ? foreign : home, foreignTyped ? home : foreign,
                        StoredPlacement(window_)};
  OpenFindDialog(search_, engine_, query, pairText, setup);
  window_.activateWindow();
  window_.input()->setFocus();
}

bool MainWindowFind::WindowOpen() { return FindView::Current() != nullptr; }

std::string MainWindowFind::TranslationsUnder(const std::string& word) {
  const std::string wanted = ToLowerCE(CoreOf(CollapseBlanks(word)));
  if (!engine_.IsOpen() || wanted.empty()) return {};
  const long current = engine_.CurrentRecord();
  std::string joined;
  engine_.FindTyped(CollapseBlanks(word));
  for (int n = 0; n < kMaxTranslations; ++n) {
    std::string headword, translation;
    if (!engine_.ReadPair(&headword, &translation, nullptr, nullptr)) break;
    if (ToLowerCE(CoreOf(CollapseBlanks(headword))) != wanted) break;
    const std::string text = CollapseBlanks(translation);
    if (!text.empty()) joined += (joined.empty() ? "" : ", ") + text;
    if (engine_.Skip(1) != 1) break;
  }
  engine_.GoRecord(current);
  return joined;
}

}  // namespace vokra
