#include "app/app_startup.h"

#include <QApplication>
#include <QGuiApplication>
#include <QCoreApplication>
#include <QFileDialog>

#include <cstdio>

#include "app/dictionary_folder_question.h"
#include "app/first_start.h"
#include "app/help_window.h"
#include "app/keyboard_filter.h"
#include "app/qt_message_sink.h"
#include "app/qt_text.h"
#include "app/restart_handover.h"
#include "app/session_end.h"
#include "app/skins.h"
#include "app/ui_language.h"
#include "app/x11_system_layouts.h"
#include "app_firstrun/dictionary_maker_dialog.h"
#include "dictionary/set/dict_engine.h"
#include "keyboard/keyboard_operations.h"
#include "keyboard/keyboard_settings.h"
#include "keyboard/system_layouts.h"
#include "platform/messages.h"
#include "platform/profile.h"
#include "platform/settings/companion_translator.h"
#include "platform/settings/data_file_search.h"
#include "platform/settings/dictionary_folders.h"
#include "platform/settings/profile_placement.h"
#include "platform/settings/settings_keys.h"
#include "speech/speech_libraries.h"
#include "text/codepage.h"

namespace vokra {
namespace {

constexpr int kFirstDictionary = 2002;
constexpr int kLastDictionary = 2014;
constexpr int kChooseFolderTitle = 490008;
constexpr int kGermanDictionary = 2003;

}  // namespace

std::string ChooseDictionary(const std::string& stored, CommandLine& line) {
  std::string code = stored;
  std::string value;
  if (line.FindOption("lL", &value)) {
    const int n = CommandLine::NumberOf(value);
    if (n >= 0 && n < 13) code = MessageString(kFirstDictionary + n);
    // -lG asks for the German interface: with the German-Czech set when it
    // is there (a value that is no number would otherwise open English).
    if ((value == "G" || value == "g") && DataFileExists(MessageString(kGermanDictionary)))
      code = MessageString(kGermanDictionary);
  }
  if (!code.empty() && DataFileExists(code)) return code;
  const std::string reachable = FirstReachableDictionary();
  return reachable.empty() ? MessageString(kFirstDictionary) : reachable;
}

std::string FirstReachableDictionary() {
  for (int n = kFirstDictionary; n <= kLastDictionary; ++n)
    if (!MessageString(n).empty() && DataFileExists(MessageString(n))) return MessageString(n);
  return {};
}

bool ActivateEnglishLayoutAtStart(SystemLayouts& layouts, const KeyboardSettings& settings) {
  if (settings.type != 1 || settings.system != 0) return false;
  static constexpr uint16_t kEnglish[] = {0x409,  0x809,  0xC09,  0x1009, 0x1409, 0x1809,
                                          0x1C09, 0x2009, 0x2409, 0x2809, 0x2C09};
  std::vector<LayoutHandle> installed = layouts.InstalledLayouts();
  if (installed.size() > 10) installed.resize(10);
  for (LayoutHandle layout : installed) {
    if (std::find(std::begin(kEnglish), std::end(kEnglish), LanguageIdOf(layout)) == std::end(kEnglish)) continue;
    if (layouts.CurrentLayout() == layout) return false;
    return layouts.ActivateForProcess(layout);
  }
  return false;
}

// The speech plugins are loaded by the first word spoken (MainWindowSpeech).
VokraApp::VokraApp(CDictEngine& engine) : engine_(engine) {}

VokraApp::~VokraApp() {
  sessionEnd_.reset();
  window_.reset();
  if (keyFilter_) qApp->removeEventFilter(keyFilter_.get());
  SetTheKeyboardRemapper(nullptr);
  remapper_.reset();  // saves the keyboard settings
  SetMessages(nullptr);
  ProcessSpeechLibraries().FreeSpeechLibraries();
}

// The remapper reads its settings, the installed layouts are the X
// display's, the English layout and the start-up layout are activated, and
// every key press passes the key filter from now on.
void VokraApp::StartKeyboard() {
  layouts_ = X11SystemLayouts::OfApplication();
  layouts_->SetApplicationActive(QGuiApplication::applicationState() == Qt::ApplicationActive);
  remapper_ = std::make_unique<KeyboardRemapper>(Profile(), layouts_.get());
  SetTheKeyboardRemapper(remapper_.get());
  ActivateEnglishLayoutAtStart(*layouts_, remapper_->settings());
  remapper_->ActivateStartupLayout();
  keyFilter_ = std::make_unique<KeyboardFilter>();
  qApp->installEventFilter(keyFilter_.get());
  // The program's layout is the display's only while the program is active.
  QObject::connect(qApp, &QGuiApplication::applicationStateChanged, keyFilter_.get(),
                   [layouts = layouts_.get()](Qt::ApplicationState state) {
                     layouts->SetApplicationActive(state == Qt::ApplicationActive);
                   });
}

// A signal or the session's end closes the window as the user would; a
// modal dialog or a wait that runs its own event loop is left by the quit.
void VokraApp::EndAsClosed() {
  ending_ = true;
  // A dialog shown before the event loop runs (the first start's maker) is
  // closed as its close button would; the loops of the others end below.
  for (int i = 0; i < 16; ++i) {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->close()) break;
  }
  if (window_) window_->close();
  QCoreApplication::exit(0);
}

bool VokraApp::InitInstance(const std::vector<std::string>& arguments) {
  if (Profile().path().empty()) PlaceProfileFile();
  if (const size_t ignored = Profile().IgnoredLongLines())
    std::fprintf(stderr, "vokra: %s: %zu lines longer than %zu characters are ignored\n",
                 Profile().path().c_str(), ignored, ProfileFile::kMaxLineLength);
  sessionEnd_ = std::make_unique<SessionEnd>([this] { EndAsClosed(); }, [this] {
    if (window_) window_->SaveState();
  });
  CommandLine line = CommandLine::Parse(arguments);

  int commandLineLanguage = 0;
  std::string value;
  if (line.FindOption("lL", &value)) {
    const int language = UiLanguageOfCode(value);
    if (language > 0) commandLineLanguage = language;
  }
  uiLanguage_ = ChooseUiLanguage(commandLineLanguage, ReadUiLanguageSetting(), SystemLocalePrimaryLanguage());
  const std::string catalog = CatalogCodeOfLanguage(uiLanguage_);
  LoadInterfaceLanguage(catalog, [](const std::string& utf8) { return FromUtf8(utf8, CodePage::Cp1250); });
  SetHelpLanguage(catalog);
  sink_ = std::make_unique<QtMessageSink>();
  SetMessages(sink_.get());

  std::string word;
  line.FindOption("wW", &word);
  if (RestartHandOver(word)) return false;
  // Listening starts before the window: a message box shown while the
  // dictionary opens must not keep a later start waiting.
  listener_ = std::make_unique<RestartListener>([this](const std::string& handed) {
    if (!window_) return;
    window_->BringToFront();
    if (!handed.empty()) window_->LookUpWord(QString::fromStdString(handed));
  });
  ApplySkin(GetSetting(Setting::Skin));
  const QString maker = app::DictionaryMakerPath();
  MakeDictionaryWhenMissing(maker);
  if (ending_) return false;
  // Folders named for dictionaries that give none: say which and why.
  if (FirstReachableDictionary().empty() && !NamedDictionaryFolders().empty())
    AskForDictionaryFolder(maker, [] { return QFileDialog::getExistingDirectory(nullptr, Msg(kChooseFolderTitle)); });
  if (ending_) return false;

  MainWindowStart start;
  const std::string tag = GetSettingText(Setting::DictionaryTag);
  start.tag = tag.empty() ? 0 : tag[0];
  start.languageCode = ChooseDictionary(GetSettingText(Setting::DictionaryLanguage), line);
  StartKeyboard();
  if (line.FindOption("tT", &value)) start.alwaysOnTop = CommandLine::NumberOf(value);
  if (line.FindOption("dD", &value)) start.direction = CommandLine::NumberOf(value);
  start.word = word;
  const bool minimised = line.StartMinimised();

  window_ = std::make_unique<MainWindow>(engine_, start);
  if (minimised) window_->showMinimized();
  else window_->show();
  window_->Started();
  return !ending_;
}

}  // namespace vokra
