/*
 * Checks the wording shown before an export: the note that follows the current choice, and the
 * review lines built from a readiness result. The note depends only on format, transparency, sizes
 * and the two pack extras. The review lines drop blank items, count the remaining blockers and
 * give each detail line the fix that belongs to its text.
 */
#include <gtest/gtest.h>

#include "services/export_review.h"

namespace maquetra {
namespace {

TEST(ExportReview, NoteFollowsThePackThenTheTransparencyThenSingleMode) {
  struct Case {
    ExportChoice choice;
    QString note;
  };
  const QString review = ". Review copy, image quality, and brand styling before you publish this campaign set.";
  // A pack wins over transparency, and transparency over the single mode note, but transparency
  // matters only when the format is not PNG. "plus" introduces the first extra and a comma the
  // second, so subfolders alone still begin with "plus".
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

// Reduces the lines to their texts, so a whole list can be compared without spelling out each fix.
QStringList texts_of(const std::vector<ExportReviewLine>& lines) {
  QStringList texts;
  for (const ExportReviewLine& line : lines) texts << line.text;
  return texts;
}

TEST(ExportReview, BlockersAreOpenItemsListedAtMostFourWithTheirFixes) {
  const QString brand_text = "Replace placeholder brand text in 'Brand Name'.";
  // Of six blockers the blank one is dropped, leaving 5 in the count while only four are listed.
  // The warning "w" does not appear, as open blockers take over the details.
  const ExportReviewLines lines = export_review_lines(
      {{brand_text, " ", "b", "c", "d", "e"}, {"w"}, "Single export will create one review-ready file."});
  EXPECT_EQ(lines.open_items, 5);
  EXPECT_EQ(lines.summary, "Export with care: 5 item(s) need attention before you publish.");
  EXPECT_EQ(texts_of(lines.details), (QStringList{"Blocker: " + brand_text, "Blocker: b", "Blocker: c", "Blocker: d"}));
  EXPECT_EQ(lines.details[0], (ExportReviewLine{"Blocker: " + brand_text, true, ReadinessFix::ApplyBrandAssets}));
  EXPECT_EQ(lines.details[1].fix, ReadinessFix::None);
  EXPECT_EQ(open_items_question(lines.open_items), "Export with 5 open item(s)?");
}

TEST(ExportReview, ReadyLinesWithAndWithoutWarnings) {
  // An empty blocker does not count as open, so this is the ready case. The ready text is trimmed
  // before it joins the summary.
  const ExportReviewLines warned = export_review_lines({{""}, {"one", "", "two"}, "  Ready text.  "});
  EXPECT_EQ(warned.open_items, 0);
  EXPECT_EQ(warned.summary, "Export ready with warnings. Ready text.");
  EXPECT_EQ(texts_of(warned.details), (QStringList{"Warning: one", "Warning: two"}));
  EXPECT_FALSE(warned.details[0].blocker);

  // With nothing to report one reassuring line is still written, so the details are not empty, and
  // the empty ready text leaves no trailing space.
  const ExportReviewLines clean = export_review_lines({{}, {}, ""});
  EXPECT_EQ(clean.open_items, 0);
  EXPECT_EQ(clean.summary, "Export ready.");
  EXPECT_EQ(texts_of(clean.details),
            QStringList{"No known blockers. Your file(s) are ready for review, approval, and publishing."});
}

}  // namespace
}  // namespace maquetra
