#include <gtest/gtest.h>

#include <unicode/uchar.h>
#include <unicode/uversion.h>
#include <QtEndian>

#include "importers/quill.h"
#include "importers/unicode_text.h"
#include "pub_builder.h"
#include "qt_printers.h"

namespace maquetra::quill {
namespace {

using test::font_table;
using test::quill_stream;
using test::RawChunk;
using test::story_table;
using test::utf16;

QByteArray chunk_body(int i) { return QByteArray(4, static_cast<char>('A' + i % 26)); }

std::vector<RawChunk> good_chunks(int count) {
  std::vector<RawChunk> chunks;
  for (int i = 0; i < count; ++i) chunks.push_back({"STSH", chunk_body(i)});
  return chunks;
}

TEST(UnicodeTextTest, WhitespaceIsExactlyTheListedSet) {
  std::vector<char32_t> expected = {0x85, 0xA0, 0x1680, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};
  for (char32_t c = 0x09; c <= 0x0D; ++c) expected.push_back(c);
  for (char32_t c = 0x1C; c <= 0x20; ++c) expected.push_back(c);
  for (char32_t c = 0x2000; c <= 0x200A; ++c) expected.push_back(c);
  std::sort(expected.begin(), expected.end());
  std::vector<char32_t> found;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (unicode::is_whitespace(c)) found.push_back(c);
  }
  EXPECT_EQ(found, expected);
}

TEST(UnicodeTextTest, PrintableFollowsUnicode15) {
  EXPECT_STREQ(U_UNICODE_VERSION, "15.0");
  struct Case {
    char32_t c;
    bool printable;
  };
  const std::vector<Case> cases = {{U' ', true},     {U'a', true},    {0xE9, true},    {0x4E2D, true},
                                   {0x1F600, true},  {0x1F6DC, true},  // added in Unicode 15.0
                                   {0x2EBF0, false},                   // added in 15.1: still unassigned here
                                   {0x00, false},    {0x7F, false},   {0xA0, false},   {0x200B, false},
                                   {0xFEFF, false},  {0x2028, false}, {0x2029, false}, {0xE000, false},
                                   {0xD800, false},  {0x0378, false}, {0x3000, false}};
  for (const Case& c : cases) EXPECT_EQ(unicode::is_printable(c.c), c.printable) << std::hex << uint32_t(c.c);
}

TEST(UnicodeTextTest, DecodersDropOrReplaceWhatCannotBeDecoded) {
  using unicode::Undecodable;
  const QByteArray pair("\x3D\xD8\x00\xDE", 4);  // U+1F600
  const QByteArray mixed = QByteArray("A\0", 2) + pair +
                           QByteArray(
                               "\x00\xD8"
                               "B\0"
                               "x",
                               5);
  EXPECT_EQ(unicode::decode_utf16le(mixed, Undecodable::Drop),
            QString("A") + QString::fromUcs4(U"\U0001F600") + "B");
  EXPECT_EQ(unicode::decode_utf16le(QByteArray("\x00\xDC"
                                               "A\0"
                                               "x",
                                               5),
                                    Undecodable::Replace),
            QStringLiteral("\uFFFDA\uFFFD"));
  EXPECT_EQ(unicode::decode_utf16le(QByteArray("A\0\x00\xD8x", 5), Undecodable::Replace),
            QStringLiteral("A\uFFFD"));
  EXPECT_EQ(unicode::decode_windows1252("\x80\x81\x8D\x8F\x90\x9D\x9F\xE9"),
            QStringLiteral("\u20AC\u0178\u00E9"));
  EXPECT_EQ(unicode::character_count(QString::fromUcs4(U"a\U0001F600b")), 3);
  EXPECT_EQ(unicode::strip_whitespace(QStringLiteral("\u3000\t x y\u00A0\n")), QStringLiteral("x y"));
}

TEST(QuillTest, ReadsTheChunkDirectory) {
  const QByteArray stream = quill_stream({{"TEXT", utf16("Hi")}, {"PL  ", "abc"}});
  EXPECT_TRUE(is_quill_stream(stream));
  const std::vector<QuillChunk> chunks = read_chunk_index(stream);
  ASSERT_EQ(chunks.size(), 2u);
  EXPECT_EQ(chunks[1].tag, QStringLiteral("PL"));
  EXPECT_EQ(chunk_data(stream, chunks[1]), QByteArray("abc"));
  EXPECT_EQ(chunks[0].debug_text(), QStringLiteral("TEXT#0 @80 len=4"));
  EXPECT_TRUE(read_chunk_index(stream.mid(1)).empty());
  EXPECT_FALSE(is_quill_stream("CHNKINK"));
}

TEST(QuillTest, DistrustsTheDeclaredCountAndSkipsBadEntries) {
  // 28 bytes: count 0, so up to 4096 entries are examined, and none fits.
  EXPECT_TRUE(read_chunk_index(QByteArray("CHNKINK ") + QByteArray(20, '\0')).empty());
  EXPECT_EQ(read_chunk_index(quill_stream(good_chunks(4100), 5000)).size(), 4096u);
  EXPECT_EQ(read_chunk_index(quill_stream(good_chunks(4100), 0)).size(), 4096u);
  EXPECT_EQ(read_chunk_index(quill_stream(good_chunks(5), 3)).size(), 3u);

  // A bad entry is skipped, the next one still read, and the bad one counts as examined.
  std::vector<RawChunk> chunks = good_chunks(3);
  chunks[0].entry_size = 0;
  EXPECT_EQ(read_chunk_index(quill_stream(chunks, 2)).size(), 1u);
  chunks[0] = {QByteArray("TE\x1FT", 4), "x"};
  EXPECT_EQ(read_chunk_index(quill_stream(chunks)).size(), 2u);
  chunks[0] = {"TEXT", QByteArray()};
  EXPECT_EQ(read_chunk_index(quill_stream(chunks)).size(), 2u);

  // Data running past the stream is cut; data starting at its end is skipped.
  QByteArray stream = quill_stream({{"TEXT", "abcdef"}, {"FONT", "z"}});
  const QByteArray cut = stream.left(stream.size() - 3);
  const std::vector<QuillChunk> kept = read_chunk_index(cut);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].length, 4u);
  EXPECT_EQ(chunk_data(cut, kept[0]), QByteArray("abcd"));
}

// A directory in two blocks: the first (header at 24) holds the TEXT entry and links to a
// second block that holds the FONT entry.
QByteArray two_block_stream(uint32_t second_link) {
  QByteArray stream = quill_stream({{"TEXT", utf16("Hello there")}});
  const qsizetype block = stream.size();
  QByteArray font_entry = quill_stream({{"FONT", QByteArray()}}).mid(32, 24);
  const QByteArray fonts = font_table({"Garamond"});
  qToLittleEndian(static_cast<uint32_t>(block + 8 + 24), font_entry.data() + 16);
  qToLittleEndian(static_cast<uint32_t>(fonts.size()), font_entry.data() + 20);
  QByteArray header(8, '\0');
  qToLittleEndian(uint16_t{504}, header.data());
  qToLittleEndian(uint16_t{1}, header.data() + 2);
  qToLittleEndian(second_link, header.data() + 4);
  stream += header + font_entry + fonts;
  qToLittleEndian(uint16_t{504}, stream.data() + 24);
  qToLittleEndian(static_cast<uint32_t>(block), stream.data() + 28);
  return stream;
}

TEST(QuillTest, FollowsTheDirectoryIntoLinkedBlocks) {
  const QByteArray stream = two_block_stream(0xFFFFFFFF);
  EXPECT_EQ(extract_text_blocks(stream), QStringList{"Hello there"});
  EXPECT_EQ(extract_fonts(stream), QStringList{"Garamond"});
  // A block linking back to the first one or to itself is read once.
  const uint32_t second = static_cast<uint32_t>(quill_stream({{"TEXT", utf16("Hello there")}}).size());
  EXPECT_EQ(read_chunk_index(two_block_stream(24)).size(), 2u);
  EXPECT_EQ(read_chunk_index(two_block_stream(second)).size(), 2u);
  // Without the block header's marker the link is not followed.
  QByteArray unmarked = two_block_stream(0xFFFFFFFF);
  unmarked[24] = 0;
  EXPECT_EQ(read_chunk_index(unmarked).size(), 1u);
}

TEST(QuillTest, ChoosesTheEncodingWithAMargin) {
  EXPECT_EQ(decode_text("Hello"), QStringLiteral("Hello"));         // both readings score 1.0
  EXPECT_EQ(decode_text(utf16("Hello")), QStringLiteral("Hello"));  // 1.0 against 0.5
  EXPECT_EQ(decode_text(QByteArray("caf\xE9 \x93ok\x94", 9)), QStringLiteral("caf\u00E9 \u201Cok\u201D"));
  EXPECT_EQ(decode_text(utf16(QStringLiteral("\u00FCber \u20AC"))), QStringLiteral("\u00FCber \u20AC"));
  EXPECT_EQ(decode_text(QByteArray()), QString());
}

TEST(QuillTest, CleansTextIntoParagraphs) {
  EXPECT_EQ(clean_paragraphs(QString::fromUtf8("First\r\n  \0\0 \r\nSecond\x0bline\x0c\rEnd\x01\x1f  ", 34)),
            QStringLiteral("First\nSecond\nline\nEnd"));
  EXPECT_EQ(clean_paragraphs(QString::fromUtf8(" \x01\x02\t\r\n\x0e\x0f\x1f ")), QString());
  EXPECT_EQ(clean_paragraphs(QStringLiteral("keep\u0010\u007F")), QStringLiteral("keep\u0010\u007F"));
}

TEST(QuillTest, OneBlockPerTextChunkWithoutAStoryTable) {
  const QString with_nul = QStringLiteral("Opening hours\r\n ") + QChar(0) + QStringLiteral(" \r\nMonday");
  const QByteArray stream = quill_stream({{"TEXT", utf16(with_nul)},
                                          {"text", utf16("lower case tag")},
                                          {"TEX ", utf16("short tag")},
                                          {"TEXT", utf16(QString::fromUtf8("\x01\x02 \t\r\n", 6))},
                                          {"TEXT", "Plain single-byte"}});
  EXPECT_EQ(extract_text_blocks(stream), (QStringList{"Opening hours\nMonday", "Plain single-byte"}));
  EXPECT_TRUE(extract_text_blocks("not a quill stream").isEmpty());
}

TEST(QuillTest, TheStoryTableCutsTextIntoStories) {
  const QString text = QStringLiteral("Contoso Gallery\r\rOpening hours\rMonday\r\r");
  const QByteArray with_table = quill_stream({{"TEXT", utf16(text)}, {"STRS", story_table({16, 1, 21, 1})}});
  EXPECT_EQ(extract_text_blocks(with_table), (QStringList{"Contoso Gallery", "Opening hours\nMonday"}));
  // Lengths that do not add up to the text are not trusted: the chunk stays one block.
  const QByteArray mismatch = quill_stream({{"TEXT", utf16(text)}, {"STRS", story_table({16, 1, 20})}});
  EXPECT_EQ(extract_text_blocks(mismatch), (QStringList{"Contoso Gallery\nOpening hours\nMonday"}));
  QByteArray overstated = story_table({16, 1, 21, 1});
  overstated[0] = 9;  // more stories than the table holds
  EXPECT_EQ(extract_text_blocks(quill_stream({{"TEXT", utf16(text)}, {"STRS", overstated}})).size(), 1);
  // Single-byte text is cut in bytes.
  EXPECT_EQ(extract_text_blocks(quill_stream({{"TEXT", "One\rTwo\r"}, {"STRS", story_table({4, 4})}})),
            (QStringList{"One", "Two"}));
}

TEST(QuillTest, FontNamesMustBePlausible) {
  const QString long_name(65, QLatin1Char('A'));
  const QByteArray fonts =
      font_table({"Times New Roman", "Times New Roman", "Ab", QStringLiteral("\u5B8B\u4F53 MS"), long_name,
                  "Gill Sans MT (Body)", "MS Mincho", "  Arial  "});
  const QByteArray stream = quill_stream({{"FONT", fonts}, {"FONT", font_table({"Arial", "Georgia"})}});
  EXPECT_EQ(extract_fonts(stream),
            (QStringList{"Times New Roman", "Gill Sans MT (Body)", "MS Mincho", "Arial", "Georgia"}));
  // A name without a terminator at the end of the chunk still counts.
  EXPECT_EQ(extract_fonts(quill_stream({{"FONT", utf16("Garamond")}})), QStringList{"Garamond"});
  // A chunk with its own table of names is read by it, even where the style data after a
  // name is printable (here a space and U+0201) and would run into the name.
  QByteArray records;
  QByteArray offsets;
  for (const QString name : {"Batang", "Garamond", "Batang"}) {
    QByteArray offset(4, '\0');
    qToLittleEndian(static_cast<uint32_t>(12 + records.size()), offset.data());
    offsets += offset;
    QByteArray length(2, '\0');
    qToLittleEndian(static_cast<uint16_t>(name.size()), length.data());
    records += length + utf16(name) + QByteArray("\x20\x00\x01\x02", 4);
  }
  QByteArray table(20, '\0');
  qToLittleEndian(uint32_t{3}, table.data() + 4);
  table += offsets + records;
  EXPECT_EQ(extract_fonts(quill_stream({{"FONT", table}})), (QStringList{"Batang", "Garamond"}));
  table[4] = 9;  // more names than the table holds: read as runs, which swallow the style data
  EXPECT_FALSE(extract_fonts(quill_stream({{"FONT", table}})).contains("Batang"));
  // Nine letters in ten is enough, less is not.
  EXPECT_EQ(extract_fonts(quill_stream({{"FONT", font_table({"Abcdefghi!", "Abcdefgh!!"})}})),
            QStringList{"Abcdefghi!"});
}

}  // namespace
}  // namespace maquetra::quill
