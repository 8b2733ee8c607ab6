#include "small_set.h"

#include <cstdlib>

#include "platform/messages.h"
#include "text/codepage.h"

namespace vokra::test {

SmallSetTest::SmallSetTest() {
  LoadInterfaceLanguage("EN", [](const std::string& utf8) { return FromUtf8(utf8, CodePage::Cp1250); });
  setenv("VOKRADIR", dir_.path().c_str(), 1);
}

SmallSetTest::~SmallSetTest() { unsetenv("VOKRADIR"); }

void SmallSetTest::MakeSetOf(std::initializer_list<SmallPair> pairs) {
  const std::string path = CreateSet(dir_.path());
  CDictEngine writer;
  ASSERT_TRUE(writer.OpenSet("EN", path, 0, 0));
  for (const SmallPair& pair : pairs) ASSERT_GT(AddPair(writer, pair.foreign, pair.czech, pair.type), 0);
  writer.CloseSet();
}

std::unique_ptr<MainWindow> SmallSetTest::Open(MainWindowStart start) {
  if (start.languageCode.empty()) start.languageCode = "EN";
  auto window = std::make_unique<MainWindow>(engine_, start);
  window->resize(640, 480);
  window->show();
  window->Started();
  return window;
}

}  // namespace vokra::test
