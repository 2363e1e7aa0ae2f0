/*
 * Checks how a text is chosen and sized for a fixed box. Each test starts from the same headline
 * box, whose height is measured from its own text, and compares fit_text_into_box with the layout
 * that lay_out_text reports. Candidates are tried in order and font sizes are whole numbers
 * between a minimum and the box's own size.
 */
#include "editor/text_fit.h"

#include <gtest/gtest.h>

#include "document/font_library.h"

namespace maquetra {
namespace {

const QString kOwnText = "Honey Oat\nLatte &\nCroissant";

// The headline box of the menu-special template: 490 wide at 47 px Playfair Display, as tall
// as its own three lines (as the canvas writes the box back).
TextObjectModel headline_box() {
  // Has to come before the measurement below, since the height depends on the font that is found.
  ensure_application_fonts();
  TextObjectModel box;
  box.font_family = "Playfair Display";
  box.font_size = 47;
  box.bold = true;
  box.line_height = 97;
  box.letter_spacing = -1;
  box.width = 490;
  box.height = lay_out_text(box, kOwnText, 47).height;
  return box;
}

TEST(TextFit, TakesTheFirstTextThatFitsAtTheLargestSizeAllowed) {
  const TextObjectModel box = headline_box();
  const QString own = kOwnText;
  const QString longer =
      "Tonight's Featured Special at Harbor Bean Cafe, Baked Fresh for You Every Single Morning With Local "
      "Honey, "
      "Oat Milk and a Butter Croissant";
  const QString shorter = "Today's Special";
  const struct {
    const char* what;
    QStringList candidates;
    int minimum;
    std::optional<FittedText> fitted;
  } cases[] = {
      {"the design's own text fits as it is", {own}, 33, FittedText{own, 47}},
      {"a short text fits at the box's size", {shorter}, 33, FittedText{shorter, 47}},
      {"too long even at the minimum: the shorter alternative",
       {longer, shorter},
       33,
       FittedText{shorter, 47}},
      {"nothing fits", {longer}, 33, std::nullopt},
      {"no candidates", {}, 33, std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<FittedText> fitted = fit_text_into_box(box, c.candidates, c.minimum);
    // Must stop the test on a mismatch, because the lines below read both optionals.
    ASSERT_EQ(fitted.has_value(), c.fitted.has_value()) << c.what;
    if (!fitted) continue;
    EXPECT_EQ(fitted->text, c.fitted->text) << c.what;
    EXPECT_EQ(fitted->font_size, c.fitted->font_size) << c.what;
  }
}

TEST(TextFit, ShrinksATextThatAlmostFitsAndNeverBelowTheMinimum) {
  const TextObjectModel box = headline_box();
  const QString text = "Tonight's Featured Special at Harbor Bean Cafe";
  const TextLayout full = lay_out_text(box, text, 47);
  // Without this the text might fit at 47 and the test would show no shrinking.
  ASSERT_GT(full.height, box.height) << "the suggestion should not fit at the design's size";
  const std::optional<FittedText> fitted = fit_text_into_box(box, {text}, 33);
  ASSERT_TRUE(fitted);
  EXPECT_LT(fitted->font_size, 47);
  EXPECT_GE(fitted->font_size, 33);
  EXPECT_LE(lay_out_text(box, text, fitted->font_size).height, box.height + 0.5);
  // One size larger must already be too tall, so a result that is merely small enough fails. Both
  // checks allow the same 0.5 of slack in height.
  EXPECT_GT(lay_out_text(box, text, fitted->font_size + 1).height, box.height + 0.5)
      << "the largest size that fits";
  // With no room to shrink it does not fit.
  EXPECT_FALSE(fit_text_into_box(box, {text}, 47));
}

TEST(TextFit, AWordWiderThanTheBoxDoesNotFit) {
  TextObjectModel box = headline_box();
  box.width = 120;
  // Far taller than needed, so that only the width can decide.
  box.height = 1000;
  EXPECT_TRUE(lay_out_text(box, "Supercalifragilistic", 47).overflows_width);
  EXPECT_FALSE(lay_out_text(box, "Big Sale", 20).overflows_width);
  // The low minimum of 8 leaves room to shrink until the single word, which has no space to wrap
  // at, fits into 120.
  const std::optional<FittedText> fitted = fit_text_into_box(box, {"Supercalifragilistic"}, 8);
  ASSERT_TRUE(fitted);
  EXPECT_LT(fitted->font_size, 20);
}

}  // namespace
}  // namespace maquetra
