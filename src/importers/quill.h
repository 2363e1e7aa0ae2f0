#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

// The text stream of Publisher files ("CHNKINK " container): a directory of tagged chunks
// and their data. TEXT chunks hold the stories, FONT chunks the font table, and the STRS
// chunk the length of every story. Every field is bounds-checked; nothing here throws.
namespace maquetra::quill {

inline constexpr QByteArrayView QUILL_MAGIC = "CHNKINK ";
inline constexpr const char* QUILL_STREAM = "Quill/QuillSub/CONTENTS";
inline constexpr qsizetype CHUNK_COUNT_OFFSET = 26;
inline constexpr qsizetype ENTRY_TABLE_OFFSET = 32;
inline constexpr qsizetype ENTRY_SIZE = 24;
inline constexpr int MAX_CHUNKS = 4096;

struct QuillChunk {
  QString tag;  // up to 4 characters, surrounding spaces removed
  uint16_t index = 0;
  uint32_t offset = 0;
  uint32_t length = 0;  // already cut to end inside the stream

  // "TEXT#0 @512 len=116"
  QString debug_text() const;
};

bool is_quill_stream(QByteArrayView data);
// The sound entries of the chunk directory, in directory order; empty without the signature.
std::vector<QuillChunk> read_chunk_index(QByteArrayView data);
QByteArrayView chunk_data(QByteArrayView data, const QuillChunk& chunk);
// The names of a FONT chunk read by its own structure, in table order: a u32 name count at
// 4, from 20 one u32 offset per name (counted from byte 20), and at each offset a u16 length
// and that many UTF-16LE characters. None when any part of that does not fit.
std::optional<QStringList> font_table(QByteArrayView chunk);

// The text of a chunk: UTF-16LE when that reading is clearly more printable than the
// Windows-1252 one (by 0.05 of the share of printable characters), else Windows-1252.
QString decode_text(QByteArrayView raw);
// Line breaks unified to LF, stray control characters removed, every line trimmed and
// empty lines dropped.
QString clean_paragraphs(const QString& text);

// One block of cleaned paragraphs per story, in directory order; empty stories are left
// out. A TEXT chunk is cut into its stories by the lengths of the STRS chunk when those
// add up to exactly the chunk's characters; otherwise the whole chunk is one block.
QStringList extract_text_blocks(QByteArrayView data);
// The distinct plausible font names of the FONT chunks, in order of first appearance. A
// chunk is read by its own table of names when that is sound, else as runs of printable
// characters (the style data between names ends a run).
QStringList extract_fonts(QByteArrayView data);

// Character formatting as the text stream stores it; none means "as the style below it".
// Flags are stored set (block type 0x0A) or cleared (0x02), so a run can take back what
// its paragraph's style gives.
struct CharacterStyle {
  std::optional<bool> bold;
  std::optional<bool> italic;
  std::optional<int> underline;  // the stored kind: 0 none, 1 single, 3 double, 4 dotted, ...
  std::optional<double> size_pt;
  std::optional<uint32_t> font;              // index into the font table
  std::optional<uint32_t> colour;            // index into the text colour list
  std::optional<uint32_t> colour_reference;  // a colour given in the run itself
  std::optional<int> baseline;               // 1 superscript, 2 subscript
  std::optional<bool> small_caps;
  std::optional<bool> all_caps;
  std::optional<double> tracking;  // letter spacing, percent of the normal

  // Takes every attribute this style leaves unset from `defaults`.
  void inherit(const CharacterStyle& defaults);
};

struct TabStop {
  double position_pt = 0;
  int kind = 0;  // 0 left, 1 centre, 2 right, 3 decimal
};

// Paragraph formatting as stored; lengths in points.
struct ParagraphStyle {
  std::optional<uint32_t> style;  // the paragraph style of the style sheet it is based on
  std::optional<int> align;       // 0 left, 1 right, 2 centre, 3 and above justified
  std::optional<double> first_line_indent_pt;
  std::optional<double> left_indent_pt;
  std::optional<double> right_indent_pt;
  std::optional<double> space_before_pt;
  std::optional<double> space_after_pt;
  std::optional<double> line_spacing_percent;
  std::optional<double> line_distance_pt;  // exact line spacing
  std::optional<std::vector<TabStop>> tabs;

  void inherit(const ParagraphStyle& defaults);
};

struct StoryRun {
  QString text;  // as stored: CR ends a paragraph, VT breaks a line
  CharacterStyle style;  // complete: its paragraph's style and the defaults applied
};

struct StoryParagraph {
  qsizetype end = 0;  // characters of the story's text up to and including its CR
  ParagraphStyle style;  // complete
};

// One story (the text one frame, a chain of linked frames or a table shows), split into
// runs that never cross a paragraph's end.
struct Story {
  uint32_t id = 0;  // the id text frames refer to
  std::vector<StoryRun> runs;
  std::vector<StoryParagraph> paragraphs;
  // A table's story: the end of each cell's text (exclusive; the mark that ends a cell
  // follows it), in the order of the table's cells.
  std::vector<qsizetype> cell_ends;

  QString text() const;
};

struct StoryTable {
  std::vector<Story> stories;  // in stream order
  QStringList fonts;           // the font table, by index
  std::vector<uint32_t> colours;  // colour references of the text colour list, by index

  const Story* find(uint32_t id) const;
  // The fonts the runs that show letters are set in, in order of first use.
  QStringList fonts_used() const;
};

// The stories with their character and paragraph runs (STRS lengths, SYID ids, TEXT, FDPC
// and FDPP runs, the style sheet of the second STSH chunk, FONT and PL tables, TCD cell
// ends). Every run and paragraph is resolved against its paragraph's style, the sheet's
// defaults and Publisher's own. Stories whose text is not all in the TEXT chunk are cut at
// its end; empty without a story table.
StoryTable read_stories(QByteArrayView data);

}  // namespace maquetra::quill
