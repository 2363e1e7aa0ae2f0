/*
 * Checks the wording around an export: export_note_text turns the chosen format, transparency and
 * pack sizes into one note, and export_review_lines turns blockers, warnings and a ready text into
 * a blocked flag, a summary and details.
 */
#include <gtest/gtest.h>

#include "services/export_review.h"

namespace maquetra {
namespace {

TEST(ExportReview, NoteFollowsThePackThenTheTransparencyThenSingleMode) {
  struct Case {
    // Filled by position: format, transparency, pack sizes, then the flags that add "original
    // canvas" and "subfolders" to the note.
    ExportChoice choice;
    QString note;
  };
  const QString review = ". Review copy, image quality, and brand styling before you publish this campaign set.";
  const std::vector<Case> cases = {
      {{"PNG", false, {}, false, false},
       "Single export mode creates one review file. Use an export pack when you want a safer multi-size channel "
       "set."},
      {{"JPG", true, {}, false, false}, "Export warning: transparent background only applies to PNG files."},
      {{"PNG", true, {}, false, false},
       "Single export mode creates one review file. Use an export pack when you want a safer multi-size channel "
       "set."},
      // With a pack the pack note takes precedence over the transparency warning.
      {{"JPG", true, {"Flyer", "Poster"}, false, false},
       "Export confidence: ready to create 2 size(s): Flyer, Poster" + review},
      {{"PNG", false, {"Flyer"}, true, false},
       "Export confidence: ready to create 1 size(s): Flyer plus original canvas" + review},
      {{"PNG", false, {"Flyer"}, true, true},
       "Export confidence: ready to create 1 size(s): Flyer plus original canvas, subfolders" + review},
      {{"PNG", false, {"Flyer"}, false, true},
       "Export confidence: ready to create 1 size(s): Flyer plus subfolders" + review},
  };
  for (const Case& c : cases) EXPECT_EQ(export_note_text(c.choice), c.note);
}

// The blank entry is dropped before counting, so six entries give 5 items. The details stop after
// four, which leaves out e although the summary still counts it. While blocked, neither the
// warning nor the ready text is shown.
TEST(ExportReview, BlockersDisableAndListAtMostFour) {
  const ExportReviewLines lines =
      export_review_lines({{"a", " ", "b", "c", "d", "e"}, {"w"}, "Single export will create one review-ready file."});
  EXPECT_TRUE(lines.blocked);
  EXPECT_EQ(lines.summary, "Export blocked: 5 item(s) need attention before export.");
  EXPECT_EQ(lines.details, "Blocker: a\nBlocker: b\nBlocker: c\nBlocker: d");
}

TEST(ExportReview, ReadyLinesWithAndWithoutWarnings) {
  // A blank blocker does not block, blank warnings give no line, and the ready text is trimmed
  // before it joins the summary.
  const ExportReviewLines warned = export_review_lines({{""}, {"one", "", "two"}, "  Ready text.  "});
  EXPECT_FALSE(warned.blocked);
  EXPECT_EQ(warned.summary, "Export ready with warnings. Ready text.");
  EXPECT_EQ(warned.details, "Warning: one\nWarning: two");

  // With an empty ready text the summary ends at its full stop, with no space after it.
  const ExportReviewLines clean = export_review_lines({{}, {}, ""});
  EXPECT_FALSE(clean.blocked);
  EXPECT_EQ(clean.summary, "Export ready.");
  EXPECT_EQ(clean.details, "No known blockers. Your file(s) are ready for review, approval, and publishing.");
}

}  // namespace
}  // namespace maquetra
