#pragma once

#include "document/objects.h"

// Measuring a text layer as the canvas sets it, and choosing the size it is set at when its
// box changes: the text must fit its box, neither cut nor running over it.
namespace maquetra {

// What a text object's text takes when laid out at a box width, in design units.
struct TextExtent {
  double height = 0;       // of every line, padding included
  double widest_line = 0;  // a word wider than the box makes this wider than the box
  // The widest run of letters between spaces (padding included): a box narrower than this
  // breaks a word such as a price ("3.00") where a designer never would.
  double widest_word = 0;
};

// Lays the text out as the canvas does (font, runs, alignment, line height, padding,
// paragraph spacing, letter spacing, words kept whole) at `width`.
TextExtent measure_text(const TextObjectModel& text, double width);

// The text with every font size (the object's and its runs') set for a base size of
// `font_size` in place of its own: runs keep their proportion to the object's size, and
// the paragraph spacing and the padding (set in units) follow the letters.
TextObjectModel with_font_size(const TextObjectModel& text, int font_size);

// A size to fit: the sizes allowed, the box width and the height the text may take.
struct TextFit {
  int least_size = 1;     // never smaller
  int largest_size = 1;   // never larger
  double width = 0;
  double height = 0;
};

// The largest size in [least_size, largest_size] at which the text's words and lines stay
// within the width and its height within the height; the least size when even that does
// not fit.
int fitted_font_size(const TextObjectModel& text, const TextFit& fit);

}  // namespace maquetra
