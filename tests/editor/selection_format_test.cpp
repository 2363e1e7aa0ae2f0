/*
 * Runs apply_selection_format on a scene holding one text layer and one shape layer. The fixture
 * sets a highlight through the text item's cursor, passes a payload map, and reads the result back
 * from the project model, so formatting that reached only the item would not pass. The callback
 * records how often it ran and what the model held at that moment.
 */
#include "editor/selection_format.h"

#include <gtest/gtest.h>

#include <QTextCursor>

#include "editor/design_scene.h"
#include "editor/text_graphics_item.h"
#include "editor_test_support.h"

namespace maquetra {
namespace {

class SelectionFormatTest : public ::testing::Test {
 protected:
  SelectionFormatTest()
      : project(test::make_project(
            800, 600,
            {test::text_layer("t", "Hello big world", 10, 10), test::shape_layer("s", 0, 0, 50, 50)})),
        scene(project) {}

  TextGraphicsItem* item() { return qgraphicsitem_cast<TextGraphicsItem*>(scene.get_item_by_layer_id("t")); }
  const TextObjectModel& text() { return *project.layers()[0].as<TextObjectModel>(); }
  // The first setPosition moves the anchor too, and KeepAnchor then stretches the selection up to
  // but not including `to`. The cursor is a copy, so the item shows no highlight until
  // setTextCursor.
  void highlight(int from, int to) {
    QTextCursor cursor = item()->textCursor();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    item()->setTextCursor(cursor);
  }
  SelectionFormatOutcome format(const QVariantMap& payload) {
    return apply_selection_format(scene, payload, [this] {
      ++captures;
      captured_runs = text().runs.size();
    });
  }

  // Declared before the scene because members are built in this order and the scene is constructed
  // from the project.
  ProjectModel project;
  DesignScene scene;
  int captures = 0;
  size_t captured_runs = 99;
};

TEST_F(SelectionFormatTest, NothingHighlightedOnlyTellsTheUser) {
  const SelectionFormatOutcome outcome = format({{"layer_id", "t"}, {"bold", true}});
  EXPECT_FALSE(outcome.changed);
  EXPECT_EQ(outcome.feedback, NOTHING_HIGHLIGHTED_FEEDBACK);
  EXPECT_EQ(captures, 0);
  EXPECT_TRUE(text().runs.empty());
}

TEST_F(SelectionFormatTest, FormatsTheHighlightIntoTheLayersRunsThenClearsIt) {
  highlight(6, 9);  // "big"
  SelectionFormatOutcome outcome = format({{"layer_id", "t"}, {"color", "#FF3B30"}});
  EXPECT_TRUE(outcome.changed);
  EXPECT_EQ(captures, 1);
  EXPECT_EQ(captured_runs, 0u);  // the history saw the state before the change
  // The highlight splits the text into "Hello ", "big" and " world".
  ASSERT_EQ(text().runs.size(), 3u);
  EXPECT_EQ(text().runs[1].text, "big");
  EXPECT_EQ(text().runs[1].color, "#ff3b30");
  EXPECT_EQ(text().runs[1].bold, std::nullopt);
  EXPECT_EQ(text().text, "Hello big world");
  EXPECT_EQ(outcome.feedback, "Applied to the highlighted text (3 styled spans).");

  highlight(0, 15);
  outcome = format({{"layer_id", "t"}, {"clear", true}, {"bold", true}});  // clear wins
  EXPECT_TRUE(outcome.changed);
  EXPECT_TRUE(text().runs.empty());
  EXPECT_EQ(outcome.feedback, "Highlighted text reset to the layer style.");
}

TEST_F(SelectionFormatTest, OtherLayersEndSilently) {
  highlight(0, 5);
  // A shape, an unknown id and no id: the live highlight on "t" must not be used for them, nor the
  // hint about highlighting be shown.
  for (const char* id : {"s", "missing", ""}) {
    const SelectionFormatOutcome outcome = format({{"layer_id", id}, {"bold", true}});
    EXPECT_FALSE(outcome.changed) << id;
    EXPECT_TRUE(outcome.feedback.isEmpty()) << id;
  }
  EXPECT_EQ(captures, 0);
}

}  // namespace
}  // namespace maquetra
