// Pictures of the found-sentence window for the README: an English and a
// Czech query over the phrase tables of the English set vokra-make builds,
// in the default colours and in a dark colour set of section "COLORS", and
// a German query over the German set's. Runs only when VOKRA_SCREENSHOTS
// names the output folder and VOKRA_SCREENSHOT_DATA the folder of the sets.
#include <gtest/gtest.h>

#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "dictionary/set/dict_engine.h"
#include "platform/profile.h"
#include "presentation/find_search.h"
#include "presentation/ui/find_dialog.h"
#include "support/fixtures.h"

namespace vokra::test {
namespace {

struct ColourKey {
  const char* key;
  const char* value;
};

// A dark set a user might write into the settings file.
const ColourKey kDarkColours[] = {{"BACKGROUND", "36,38,44"}, {"TEXT1", "222,222,222"}, {"WORD", "255,140,80"},
                                  {"TEXT2", "130,180,255"},  {"SYN", "120,220,120"}};

TEST(FindScreenshots, EnglishAndCzechQueriesInBothColourSets) {
  const char* out = std::getenv("VOKRA_SCREENSHOTS");
  const char* data = std::getenv("VOKRA_SCREENSHOT_DATA");
  if (!out || !data) GTEST_SKIP() << "VOKRA_SCREENSHOTS or VOKRA_SCREENSHOT_DATA not set";
  const std::filesystem::path set = std::filesystem::path(data) / "ENCZ.DBF";
  if (!std::filesystem::exists(set)) GTEST_SKIP() << "no ENCZ.DBF in " << data;
  ScratchDir dir;
  const std::filesystem::path saved = Profile().path();
  Profile().setPath(dir.path() / "vokra.INI");
  const QFont font(QStringLiteral("DejaVu Sans"), 12);  // the program's default font of both sides

  struct Query {
    const char* set;
    int direction;
    const char* text;  // code page 1250
    const char* name;
    bool dark;         // also pictured in the dark colours
  } queries[] = {{"ENCZ", 0, "house", "EN-house", true},
                 {"ENCZ", 1, "d\xf9m", "CZ-dum", true},
                 {"DECZ", 0, "Haus", "DE-Haus", false}};
  for (const char* colours : {"", "-dark"}) {
    if (*colours)
      for (const ColourKey& k : kDarkColours) Profile().WriteProfileString("COLORS", k.key, k.value);
    for (const Query& query : queries) {
      if (*colours && !query.dark) continue;
      const std::filesystem::path path = set.parent_path() / (std::string(query.set) + ".DBF");
      if (!std::filesystem::exists(path)) {
        ADD_FAILURE() << "no " << path << " for the picture " << query.name;
        continue;
      }
      CDictEngine engine;
      ASSERT_TRUE(engine.OpenSet(std::string(query.set, 2), path.string(), query.direction, 0));
      HitCollection collection;
      FindSearch search(collection);
      search.SetLocalFolder(dir.path());
      ASSERT_TRUE(search.Run(engine, query.text, ""));
      FindDialog dialog(nullptr, font, font, FindPlacement{0, 0, 640, 420, false}, &collection);
      dialog.show();
      QTest::qWait(100);
      const std::string name = std::string(out) + "/find-" + query.name + colours + ".png";
      EXPECT_TRUE(dialog.grab().save(QString::fromStdString(name))) << name;
    }
  }
  Profile().setPath(saved);
}

}  // namespace
}  // namespace vokra::test
