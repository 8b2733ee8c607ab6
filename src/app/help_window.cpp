#include "app/help_window.h"

#include <QMessageBox>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

#include "app/qt_text.h"
#include "platform/folders.h"

namespace vokra {
namespace {
std::string helpLanguage = "CZ";
QPointer<HelpWindow> openWindow;
}  // namespace

void SetHelpLanguage(const std::string& catalogCode) { helpLanguage = catalogCode; }

std::filesystem::path HelpStartPage(const std::filesystem::path& dataFolder, const std::string& catalogCode,
                                    const std::string& name) {
  for (const std::string& code : {catalogCode, std::string("CZ")}) {
    const std::filesystem::path page = dataFolder / "help" / code / name;
    std::error_code error;
    if (std::filesystem::is_regular_file(page, error)) return page;
  }
  return {};
}

HelpWindow::HelpWindow(QWidget* owner) : QMainWindow(nullptr), browser_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("helpWindow"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Msg(57670));
  setAccessibleName(Msg(57670));
  browser_->setObjectName(QStringLiteral("helpPage"));
  browser_->setAccessibleName(Msg(57670));
  browser_->setOpenExternalLinks(true);
  setCentralWidget(browser_);
  resize(720, 560);
  // Beside the main window where the screen has room; the placement of
  // every window keeps it whole on that screen.
  if (owner) move(owner->window()->frameGeometry().topRight() + QPoint(10, 0));
}

HelpWindow* HelpWindow::Current() { return openWindow; }

void HelpWindow::Open(QWidget* owner, const std::string& name) {
  const std::filesystem::path page = HelpStartPage(ProgramFolder(), helpLanguage, name);
  if (page.empty()) {
    QMessageBox::information(owner, Msg(57670), Msg(1010));
    return;
  }
  if (!openWindow) openWindow = new HelpWindow(owner);
  openWindow->browser_->setSource(QUrl::fromLocalFile(QString::fromStdString(page.string())));
  openWindow->show();
  openWindow->raise();
  openWindow->activateWindow();
}

}  // namespace vokra
