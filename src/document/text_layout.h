#pragma once

#include <QFont>
#include <QTextOption>
#include <QtGlobal>

#include "document/objects.h"

class QTextDocument;

// How a text layer's document is laid out, the same for the canvas and every export. The
// toolkit's layout costs time linear in the text as long as every word fits its line; a
// word wider than the line, broken by characters its way, costs a pass over the rest of the
// word for every line (quadratic in the word's length), and a layout reaching beyond about
// 8.4 million units down or across never ends (its fixed-point arithmetic overflows). So
// each text is measured first, once per run of one font, and laid out by a plan that keeps
// both costs bounded.
namespace maquetra {

// The furthest a text's layout may reach, down or across, in design units: sixty times the
// largest canvas an export accepts, and far below where the toolkit's arithmetic overflows.
inline constexpr double MAX_TEXT_LAYOUT_EXTENT = 1'000'000;

// What the layout of a text object is laid out in: the box width (-1: each paragraph on one
// line, as wide as it is), the proportional line height and the space after paragraphs.
struct TextLayoutFrame {
  double text_width = -1;
  int line_height_percent = 115;
  double paragraph_spacing = 0;
};

struct TextLayoutPlan {
  // WordWrap when every word fits a line; WrapAtWordBoundaryOrAnywhere when some word is
  // wider than a line, so that it is broken by characters; WrapAnywhere when breaking such
  // words the toolkit's way would cost more than a few passes over the text (a text that is
  // mostly one endless word, where the two look the same).
  QTextOption::WrapMode wrap_mode = QTextOption::WordWrap;
  // Document positions laid out: all of them unless the layout would pass
  // MAX_TEXT_LAYOUT_EXTENT, in which case the text is cut at the first line beyond it.
  int shown_positions = 0;
  int total_positions = 0;

  bool clipped() const { return shown_positions < total_positions; }
};

// The font a text object is drawn in before its runs: its family with the fallbacks, its
// size (32 when unset), bold, italic, letter spacing and underline.
QFont text_object_font(const TextObjectModel& obj);
// The frame of a text object: its width (-1 when unset), its line height (115 when unset)
// and its paragraph spacing.
TextLayoutFrame text_layout_frame(const TextObjectModel& obj);

// The plan for `document` (its text, character formats, default font and margin) laid out
// in `frame`. Linear in the length of the text; lays nothing out.
TextLayoutPlan plan_text_layout(const QTextDocument& document, const TextLayoutFrame& frame);
// Sets the plan's wrap mode on `document` and, when the plan is clipped, removes the text
// beyond what it shows.
void apply_text_layout_plan(QTextDocument& document, const TextLayoutPlan& plan);
// Fills `document` with the text object as the canvas lays it out: its padding as the
// margin, its font, its runs (or plain text), its alignment, line height and paragraph
// spacing on every paragraph, then each paragraph's own formatting.
void fill_text_document(QTextDocument& document, const TextObjectModel& obj);
// The plan of a text object as the scene lays it out (what the export check asks).
TextLayoutPlan text_object_layout_plan(const TextObjectModel& obj);

}  // namespace maquetra
