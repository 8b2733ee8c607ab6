#pragma once
// The help window: HTML pages of the interface language under
// <data folder>/help/<catalog code>/, shown in a browser of our own inside
// a window of its own (so that screen readers meet a window with a title,
// not a bare text).
#include <QMainWindow>
#include <filesystem>

class QTextBrowser;

namespace vokra {

// A page of the help: help/<code>/<name> of the interface language; when
// that is missing, the Czech page; when that is missing too, nothing.
std::filesystem::path HelpStartPage(const std::filesystem::path& dataFolder, const std::string& catalogCode,
                                    const std::string& name = "index.html");

// The catalog code of the interface language in use (set at start-up).
void SetHelpLanguage(const std::string& catalogCode);

class HelpWindow : public QMainWindow {
  Q_OBJECT
 public:
  // Opens (or raises) the one help window on a page (the contents unless
  // told); without the page it says so.
  static void Open(QWidget* owner, const std::string& page = "index.html");
  // The open help window, if any.
  static HelpWindow* Current();
  QTextBrowser* browser() const { return browser_; }

 private:
  explicit HelpWindow(QWidget* owner);
  QTextBrowser* browser_;
};

}  // namespace vokra
