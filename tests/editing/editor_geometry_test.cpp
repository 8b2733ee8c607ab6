// Where the entry editor opens and how its row is laid out.
#include <gtest/gtest.h>

#include "editing/editor_fields.h"
#include "editing/editor_geometry.h"

namespace vokra {
namespace {

TEST(EditorPlacement, StoredPlacesMadeToFit) {
  struct Case {
    EditorRect stored, expected;
  } cases[] = {
      {{0, 0, 0, 0}, {0, 0, 550, 155}},            // nothing stored yet
      {{100, 50, 3000, 155}, {0, 50, 1024, 155}},  // cut to the work area, then the far edge reaches the screen
      {{200, 300, 700, 400}, {200, 300, 700, 400}},
      {{-900, 10, 600, 155}, {0, 10, 600, 155}},   // entirely off to the left
      {{600, 700, 600, 155}, {0, 0, 600, 155}},    // right and bottom edges past the screen
  };
  for (const auto& c : cases)
    EXPECT_EQ(PlaceEditor(c.stored, 1024, 740, 1024, 768), c.expected)
        << c.stored.x << "," << c.stored.y << " " << c.stored.width << "x" << c.stored.height;
}

TEST(EditorRow, LabelFieldsTextFieldsAndButtons) {
  EditorRowInput in{600, 30, 20, 3, 80, 80, 80};
  EditorRowLayout out = LayOutEditorRow(in);
  EXPECT_EQ(out.labelX[0], 10);
  EXPECT_EQ(out.labelX[1], 40);  // 20 + c
  EXPECT_EQ(out.labelX[2], 70);  // 2c + 30
  EXPECT_EQ(out.headwordX, 100); // 3c + 40
  EXPECT_EQ(out.textWidth, (600 - (30 + 60 + 70)) / 2);
  EXPECT_EQ(out.translationX, out.headwordX + out.textWidth + 10);
  EXPECT_EQ(out.typeX, out.translationX + out.textWidth + 10);
  EXPECT_EQ(out.helpX, (600 - 290) / 2);
  EXPECT_EQ(out.cancelX, out.helpX + 105);
  EXPECT_EQ(out.okX, out.cancelX + 105);

  in.labelFields = 1;
  out = LayOutEditorRow(in);
  EXPECT_EQ(out.headwordX, 40);  // c + 20
  in.labelFields = 0;
  EXPECT_EQ(LayOutEditorRow(in).headwordX, 10);
}

TEST(EditorFieldsOfPair, LabelSplitIntoThreeAndBlankHeadwords) {
  const EditorFields f = FieldsOfPair({"dog   ", "pes", "n", "ABCD"});
  EXPECT_EQ(f[EditorFields::Headword], "dog");
  EXPECT_EQ(f[EditorFields::Label1], "A");
  EXPECT_EQ(f[EditorFields::Label3], "C");  // the fourth is not carried over
  EXPECT_EQ(PairOfFields(f, f).label, "ABC");
  EditorFields blank = f;
  blank[EditorFields::Headword] = "   ";
  EXPECT_TRUE(HeadwordMissing(blank));
  EXPECT_FALSE(HeadwordMissing(f));
}

}  // namespace
}  // namespace vokra
