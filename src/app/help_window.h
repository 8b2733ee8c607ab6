#pragma once
// The help window: HTML pages of the interface language under
// <data folder>/help/<catalog code>/, shown in a browser of our own.
#include <QTextBrowser>
#include <filesystem>

namespace vokra {

// The first page: help/<code>/index.html of the interface language; when
// that is missing, the Czech page; when that is missing too, nothing.
std::filesystem::path HelpStartPage(const std::filesystem::path& dataFolder, const std::string& catalogCode);

// The catalog code of the interface language in use (set at start-up).
void SetHelpLanguage(const std::string& catalogCode);

class HelpWindow : public QTextBrowser {
  Q_OBJECT
 public:
  // Opens (or raises) the one help window; without any page it says so.
  static void Open(QWidget* owner);

 private:
  explicit HelpWindow(QWidget* owner);
};

}  // namespace vokra
