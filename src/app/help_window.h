#pragma once
// The help window: HTML pages of the interface language under
// <data folder>/help/<catalog code>/, shown in a browser of our own.
#include <QTextBrowser>
#include <filesystem>

namespace vokra {

// A page of the help: help/<code>/<name> of the interface language; when
// that is missing, the Czech page; when that is missing too, nothing.
std::filesystem::path HelpStartPage(const std::filesystem::path& dataFolder, const std::string& catalogCode,
                                    const std::string& name = "index.html");

// The catalog code of the interface language in use (set at start-up).
void SetHelpLanguage(const std::string& catalogCode);

class HelpWindow : public QTextBrowser {
  Q_OBJECT
 public:
  // Opens (or raises) the one help window on a page (the contents unless
  // told); without the page it says so.
  static void Open(QWidget* owner, const std::string& page = "index.html");

 private:
  explicit HelpWindow(QWidget* owner);
};

}  // namespace vokra
