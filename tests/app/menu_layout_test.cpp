// The menus and tool bars as the user sees them, item by item: order,
// sub-menus, separators, texts, shortcuts, pictures and check marks, in
// English, compared with tests/app/data/menus.txt. A change of the menus
// shows here as a change of that file (VOKRA_WRITE_MENUS=1 rewrites it).
#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/main_window.h"
#include "support/fixtures.h"
#include "small_set.h"

namespace vokra {
namespace {

class MenuLayoutTest : public test::SmallSetTest {
 protected:
  void SetUp() override { MakeSetOf({{"cat", "ko\xE8ka"}, {"dog", "pes"}}); }
};

std::string Describe(const QAction* action) {
  if (action->isSeparator()) return "----";
  std::string line = action->objectName().toStdString() + " \"" + action->text().toStdString() + "\"";
  if (!action->shortcut().isEmpty())
    line += " [" + action->shortcut().toString(QKeySequence::PortableText).toStdString() + "]";
  if (!action->icon().isNull()) line += " picture";
  if (action->isCheckable()) line += action->isChecked() ? " checked" : " unchecked";
  if (action->actionGroup()) line += " radio";
  if (!action->isEnabled()) line += " disabled";
  return line;
}

void WriteMenu(std::ostream& out, const QMenu* menu, const std::string& indent) {
  out << indent << menu->objectName().toStdString() << " \"" << menu->title().toStdString() << "\"\n";
  for (const QAction* action : menu->actions()) {
    if (action->menu()) WriteMenu(out, action->menu(), indent + "  ");
    else out << indent << "  " << Describe(action) << "\n";
  }
}

std::string Layout(MainWindow& window) {
  std::ostringstream out;
  for (const QAction* top : window.menuBar()->actions()) WriteMenu(out, top->menu(), "");
  for (const QToolBar* bar : window.findChildren<QToolBar*>()) {
    out << bar->objectName().toStdString() << "\n";
    for (const QAction* action : bar->actions()) out << "  " << Describe(action) << "\n";
  }
  // The window's own shortcuts (those of commands not in a menu included).
  out << "window\n";
  for (const QAction* action : window.actions()) out << "  " << Describe(action) << "\n";
  return out.str();
}

TEST_F(MenuLayoutTest, MenusAndToolBarsStayAsRecorded) {
  auto window = Open();
  window->commands().UpdateStates();
  const std::string shown = Layout(*window);
  const std::string path = test::SourcePath("tests/app/data/menus.txt").string();
  if (std::getenv("VOKRA_WRITE_MENUS")) std::ofstream(path, std::ios::binary) << shown;
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << path;
  const std::string recorded((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(shown, recorded);
}

}  // namespace
}  // namespace vokra
