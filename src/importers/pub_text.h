#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "importers/quill.h"

// The text of a publication as the placement uses it, whatever version wrote the file:
// stories of plain text with their character and paragraph formatting resolved (font
// names, colours as 0xRRGGBB, lengths in points). Each reader of a version fills it from
// its own storage; the frames, tables and columns of the page layout then take ranges of it.
namespace maquetra::pub {

struct CharacterFormat {
  QString font;  // the family; empty when the file names none
  double size_pt = 10;
  bool bold = false;
  bool italic = false;
  uint32_t rgb = 0;
  QString underline;  // empty, or an UnderlineStyle
  QString baseline;   // empty, or a Baseline
  QString caps;       // empty, or a Caps
  double tracking = 100;  // letter spacing, percent of the normal

  bool operator==(const CharacterFormat&) const = default;
};

struct TabStop {
  double position_pt = 0;  // from the frame's text area
  QString align;           // a TextAlign or "decimal"
  bool operator==(const TabStop&) const = default;
};

struct ParagraphFormat {
  QString align = QStringLiteral("left");  // a TextAlign
  double left_indent_pt = 0;
  double right_indent_pt = 0;
  double first_line_indent_pt = 0;  // from the left indent
  double space_before_pt = 0;
  double space_after_pt = 0;
  std::optional<double> line_spacing_percent;
  std::optional<double> line_distance_pt;
  std::vector<TabStop> tabs;

  bool operator==(const ParagraphFormat&) const = default;
};

// Formatting from the end of the previous span (or the start) to `end`, exclusive.
template <typename Format>
struct Span {
  qsizetype end = 0;
  Format format;
};

// One story. Its text keeps the stored marks: CR ends a paragraph, VT breaks a line, and
// each table cell ends at one of `cell_ends` with the mark after it.
struct TextStory {
  uint32_t id = 0;
  QString text;
  std::vector<Span<CharacterFormat>> characters;  // cover the text in order
  std::vector<Span<ParagraphFormat>> paragraphs;  // one per paragraph, in order
  std::vector<qsizetype> cell_ends;

  // The formats in force at character `at` (the last ones past the end).
  const CharacterFormat& character_at(qsizetype at) const;
  const ParagraphFormat& paragraph_at(qsizetype at) const;
};

struct PubText {
  std::vector<TextStory> stories;  // in stream order

  const TextStory* find(uint32_t id) const;
};

// 0xRRGGBB as the design model writes colours ("#RRGGBB").
QString colour_text(uint32_t rgb);

// Resolves a colour reference of the file's version to 0xRRGGBB, or none.
using ColourResolver = std::function<std::optional<uint32_t>(uint32_t reference)>;

// The stories of the text stream with their formats resolved: font indices through the
// font table, colour list entries and colours stored in runs through `colour`.
PubText text_of(const quill::StoryTable& stories, const ColourResolver& colour);

}  // namespace maquetra::pub
