#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <cstdint>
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

}  // namespace maquetra::quill
