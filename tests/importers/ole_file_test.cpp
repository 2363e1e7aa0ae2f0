#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <sys/stat.h>

#include "cfb_writer.h"
#include "document/json.h"
#include "importers/ole_file.h"
#include "qt_printers.h"
#include "test_support.h"

namespace maquetra {
namespace {

using test::CfbFile;
using test::CfbWriter;

constexpr qsizetype kType = 66;
constexpr qsizetype kLeft = 68;
constexpr qsizetype kRight = 72;
constexpr qsizetype kStart = 116;
constexpr qsizetype kSize = 120;

QByteArray pattern(qsizetype size, char seed) {
  QByteArray data(size, '\0');
  for (qsizetype i = 0; i < size; ++i) data[i] = static_cast<char>(seed + i * 7 + i / 251);
  return data;
}

OleFile open_bytes(const QByteArray& bytes) { return OleFile(bytes, QStringLiteral("/tmp/case.pub")); }

std::string error_of(const QByteArray& bytes) {
  try {
    open_bytes(bytes);
  } catch (const OleError& error) {
    return error.what();
  }
  return "opened";
}

// A small Publisher-shaped container: a top-level stream and storage, a nested storage,
// mini and regular streams.
struct Sample {
  CfbWriter writer;
  uint32_t contents, escher, escher_stm, delay, quill, quill_sub, quill_contents;
  QByteArray small = pattern(300, 'a');
  QByteArray large = pattern(5000, 'k');

  Sample() {
    contents = writer.add_stream("Contents", small);
    escher = writer.add_storage("Escher");
    escher_stm = writer.add_stream("EscherStm", large, escher);
    delay = writer.add_stream("EscherDelayStm", QByteArray(), escher);
    quill = writer.add_storage("Quill");
    quill_sub = writer.add_storage("QuillSub", quill);
    quill_contents = writer.add_stream("CONTENTS", pattern(700, 'q'), quill_sub);
  }
};

TEST(OleFileTest, OpensAContainerAndReadsMiniAndRegularStreams) {
  Sample sample;
  const CfbFile file = sample.writer.build();
  const OleFile ole = open_bytes(file.bytes);
  EXPECT_EQ(ole.sector_size(), 512u);
  EXPECT_EQ(ole.mini_sector_size(), 64u);
  EXPECT_EQ(ole.root().entry_type, STGTY_ROOT);
  EXPECT_EQ(ole.read_stream("Contents"), sample.small);
  EXPECT_EQ(ole.read_stream("Escher/EscherStm"), sample.large);
  EXPECT_EQ(ole.read_stream("Quill/QuillSub/CONTENTS"), pattern(700, 'q'));
  EXPECT_TRUE(ole.read_stream("Escher/EscherDelayStm").isEmpty());
  EXPECT_EQ(ole.entries().size(), 8u);
  EXPECT_EQ(ole.find("Escher/EscherStm")->debug_text(), QStringLiteral("EscherStm (stream, 5000B)"));
}

// From disk the container is read sector by sector: the same streams as from memory, and
// a file beyond the limit is refused with its size before anything is read.
TEST(OleFileTest, ReadsFromDiskAndRefusesHugeFiles) {
  Sample sample;
  const CfbFile file = sample.writer.build();
  test::TempDir dir;
  const QString path = dir.file("sample.pub");
  test::write_all(path, file.bytes);
  const OleFile ole(path);
  EXPECT_EQ(ole.size(), file.bytes.size());
  EXPECT_EQ(ole.read_stream("Contents"), sample.small);
  EXPECT_EQ(ole.read_stream("Escher/EscherStm"), sample.large);
  EXPECT_EQ(ole.read_stream("Quill/QuillSub/CONTENTS"), pattern(700, 'q'));

  struct Huge {
    qint64 size;
    const char* reason;
  };
  for (const Huge& huge : {Huge{600LL << 20, "the file is too large (600 MB; the limit is 512 MB)"},
                           Huge{(5LL << 30) / 2, "the file is too large (2.5 GB; the limit is 512 MB)"}}) {
    QFile sparse(dir.file("huge.pub"));
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly) && sparse.write(file.bytes) == file.bytes.size() &&
                sparse.resize(huge.size));
    sparse.close();
    try {
      OleFile{dir.file("huge.pub")};
      ADD_FAILURE() << "opened";
    } catch (const OleError& error) {
      EXPECT_STREQ(error.what(), huge.reason);
    }
  }
  ASSERT_EQ(mkfifo(QFile::encodeName(dir.file("fifo.pub")).constData(), 0600), 0);
  EXPECT_THROW(OleFile{dir.file("fifo.pub")}, OSError);
  EXPECT_FALSE(is_ole_file(dir.file("fifo.pub")));
}

TEST(OleFileTest, RejectsWhatIsNotAContainer) {
  test::TempDir dir;
  const QString short_file = dir.file("short.pub");
  QByteArray bytes = Sample().writer.build().bytes.left(511);
  test::write_all(short_file, bytes);
  EXPECT_TRUE(is_ole_file(short_file));
  try {
    OleFile{short_file};
    FAIL() << "a 511-byte file opened";
  } catch (const OleError& error) {
    EXPECT_EQ(error.message(), QStringLiteral("short.pub is not a compound document"));
  }
  EXPECT_FALSE(is_ole_file(dir.file("missing.pub")));
  EXPECT_FALSE(is_ole_file(dir.path()));  // a folder cannot be read as a file

  QByteArray wrong = Sample().writer.build().bytes;
  wrong[7] = '\xE0';
  EXPECT_EQ(error_of(wrong), "case.pub is not a compound document");
}

TEST(OleFileTest, SectorSizes) {
  CfbWriter writer(12);
  writer.mini_cutoff = 64;
  const QByteArray data = pattern(9000, 'z');
  const uint32_t stream = writer.add_stream("Big", data);
  CfbFile file = writer.build();
  {
    const OleFile ole = open_bytes(file.bytes);
    EXPECT_EQ(ole.sector_size(), 4096u);
    EXPECT_EQ(ole.read_stream("Big"), data);
    // Sector 0 begins at byte 4096: the FAT is there.
    EXPECT_EQ(file.sector_offset(0), 4096);
    EXPECT_EQ(ole.fat_entry(0), FATSECT);
  }
  // With 4096-byte sectors the size uses all 64 bits; the chain then reads short.
  file.set_u64(file.entry_offset(stream) + kSize, (uint64_t{1} << 32) + 10);
  {
    const OleFile ole = open_bytes(file.bytes);
    EXPECT_EQ(ole.find("Big")->size, (uint64_t{1} << 32) + 10);
    EXPECT_EQ(ole.read_stream("Big").size(), 3 * 4096);
  }
  CfbWriter small;
  const uint32_t index = small.add_stream("Data", pattern(600, 'd'));
  small.mini_cutoff = 512;
  CfbFile masked = small.build();
  masked.set_u64(masked.entry_offset(index) + kSize, (uint64_t{7} << 32) + 600);
  EXPECT_EQ(open_bytes(masked.bytes).find("Data")->size, 600u);

  for (const auto& [shift, message] :
       std::vector<std::pair<uint16_t, std::string>>{{10, "unsupported sector size 1024"},
                                                     {7, "unsupported sector size 128"},
                                                     {70, "unsupported sector size 2^70"}}) {
    CfbFile odd = Sample().writer.build();
    odd.set_u16(30, shift);
    EXPECT_EQ(error_of(odd.bytes), message);
  }
}

TEST(OleFileTest, DifatDropsFreeEntriesAndEndsQuietlyOnARevisit) {
  CfbWriter writer;
  writer.mini_cutoff = 0;
  writer.spare_sectors = 2;
  // 150 sectors of data need two FAT sectors.
  const QByteArray data = pattern(150 * 512, 'f');
  writer.add_stream("Data", data);
  CfbFile file = writer.build();
  ASSERT_EQ(file.fat_sectors.size(), 2u);
  // Header DIFAT: 0, FREE, 1 — the free entry in the middle is dropped.
  file.set_u32(76 + 4, 0xFFFFFFFF);
  file.set_u32(76 + 8, 1);
  {
    const OleFile ole = open_bytes(file.bytes);
    EXPECT_EQ(ole.difat(), (std::vector<uint32_t>{0, 1}));
    EXPECT_EQ(ole.read_stream("Data"), data);
  }
  // Two DIFAT sectors pointing at each other: the chain ends when it comes back.
  const uint32_t a = file.spare_sectors[0];
  const uint32_t b = file.spare_sectors[1];
  file.set_u32(68, a);
  file.set_u32(file.sector_offset(a) + 508, b);
  file.set_u32(file.sector_offset(b), 1);  // b lists FAT sector 1 once more
  file.set_u32(file.sector_offset(b) + 508, a);
  const OleFile ole = open_bytes(file.bytes);
  EXPECT_EQ(ole.difat(), (std::vector<uint32_t>{0, 1, 1}));
  EXPECT_EQ(ole.fat_size(), 3u * 128u);
  EXPECT_EQ(ole.read_stream("Data"), data);
}

std::string read_error(const QByteArray& bytes, const char* stream) {
  try {
    open_bytes(bytes).read_stream(stream);
  } catch (const OleError& error) {
    return error.what();
  }
  return "read";
}

TEST(OleFileTest, ChainsAreCheckedWholeBeforeReading) {
  CfbWriter writer;
  writer.mini_cutoff = 512;
  const uint32_t index = writer.add_stream("Data", pattern(2000, 'c'));  // four sectors
  const CfbFile sound = writer.build();
  const uint32_t first = sound.start_sectors[index];

  struct Case {
    const char* what;
    uint32_t sector;
    uint32_t next;
    std::string error;
  };
  // Each fault lies past the 600 bytes that are read, and still fails the read.
  const std::vector<Case> cases = {
      {"loop back", first + 3, first + 1, "sector chain loops"},
      {"self loop", first + 2, first + 2, "sector chain loops"},
      {"long tail into a loop", first + 3, 40, "sector chain loops"},
      {"beyond the table", first + 2, 5000, "sector 5000 is outside the allocation table"},
  };
  for (const Case& c : cases) {
    CfbFile file = sound;
    file.set_fat(c.sector, c.next);
    for (uint32_t s = 40; s < 100; ++s) file.set_fat(s, s + 1);  // an unused run ending in a loop
    file.set_fat(100, 70);
    file.set_entry_u32(index, kSize, 600);
    EXPECT_EQ(read_error(file.bytes, "Data"), c.error) << c.what;
  }
  // A sector past the end of the file is only met when its bytes are needed.
  CfbFile beyond = sound;
  beyond.set_fat(first + 2, 100);
  beyond.set_fat(100, ENDOFCHAIN);
  EXPECT_EQ(read_error(beyond.bytes, "Data"), "sector 100 is outside the file");
  beyond.set_entry_u32(index, kSize, 600);
  EXPECT_EQ(read_error(beyond.bytes, "Data"), "read");
}

TEST(OleFileTest, StreamSizesAndTheMiniStreamCutOff) {
  CfbWriter writer;
  writer.mini_cutoff = 512;
  const QByteArray regular = pattern(600, 'r');
  const uint32_t big = writer.add_stream("Regular", regular);
  writer.add_stream("Small", pattern(100, 's'));
  CfbFile file = writer.build();

  CfbFile empty = file;
  empty.set_entry_u32(big, kSize, 0);
  empty.set_entry_u32(big, kStart, 4000);  // never followed
  EXPECT_TRUE(open_bytes(empty.bytes).read_stream("Regular").isEmpty());

  CfbFile longer = file;
  longer.set_entry_u32(big, kSize, 100000);
  EXPECT_EQ(open_bytes(longer.bytes).read_stream("Regular"), regular + QByteArray(1024 - 600, '\0'));

  CfbFile at_cutoff = file;
  at_cutoff.set_u32(56, 600);  // size equal to the cut-off: regular sectors
  EXPECT_EQ(open_bytes(at_cutoff.bytes).read_stream("Regular"), regular);
  at_cutoff.set_u32(56, 601);  // one below: the start sector is taken as a mini sector, past the mini stream
  EXPECT_TRUE(open_bytes(at_cutoff.bytes).read_stream("Regular").isEmpty());

  CfbFile not_root = file;
  not_root.bytes[not_root.entry_offset(0) + kType] = 1;
  const OleFile ole = open_bytes(not_root.bytes);
  EXPECT_TRUE(ole.mini_stream().isEmpty());
  EXPECT_TRUE(ole.read_stream("Small").isEmpty());
  EXPECT_EQ(ole.read_stream("Regular"), regular);

  // Mini sector shifts that overflow a 64-bit size stay defined: the first mini sector is
  // the whole mini stream, every later one empty.
  for (const uint16_t shift : {40, 63, 64, 200}) {
    CfbFile odd = file;
    odd.set_u16(32, shift);
    EXPECT_EQ(open_bytes(odd.bytes).read_stream("Small"), pattern(100, 's')) << shift;
  }
}

TEST(OleFileTest, DirectoryDamage) {
  Sample sample;
  const CfbFile sound = sample.writer.build();

  CfbFile no_directory = sound;
  no_directory.set_u32(48, ENDOFCHAIN);
  EXPECT_EQ(error_of(no_directory.bytes), "compound document has no directory");

  // The directory is the last run of the file: cut its last sector inside an entry.
  const qsizetype cut = sound.entry_offset(sample.quill_contents) + 60;
  const OleFile cut_short = open_bytes(sound.bytes.left(cut));
  EXPECT_EQ(cut_short.directory().size(), sample.quill_contents);
  EXPECT_FALSE(cut_short.has_stream("Quill/QuillSub/CONTENTS"));
  EXPECT_TRUE(cut_short.has_stream("Contents"));

  CfbFile loop = sound;
  loop.set_fat(sound.first_dir_sector + 1, sound.first_dir_sector);
  EXPECT_EQ(error_of(loop.bytes), "sector chain loops");

  CfbFile fat_outside = sound;
  fat_outside.set_u32(76, 4000);
  EXPECT_EQ(error_of(fat_outside.bytes), "sector 4000 is outside the file");
  // A FAT sector cut by the end of the file is an ordinary failure, not an OleError.
  CfbFile truncated_fat = sound;
  truncated_fat.set_u32(76, static_cast<uint32_t>(sound.bytes.size() / 512) - 2);
  truncated_fat.bytes.chop(100);
  std::string kind = "opened";
  try {
    open_bytes(truncated_fat.bytes);
  } catch (const OleError&) {
    kind = "OleError";
  } catch (const ValueError&) {
    kind = "ValueError";
  }
  EXPECT_EQ(kind, "ValueError");
}

TEST(OleFileTest, WalkOrderAndBrokenLinks) {
  // Root child A; A.left = B, A.right = C; C is a storage holding D. LIFO order: A, then
  // C's subtree (pushed last) before B.
  CfbWriter writer;
  const uint32_t a = writer.add_stream("A", pattern(10, 'a'));
  const uint32_t c = writer.add_storage("C");
  const uint32_t d = writer.add_stream("D", pattern(10, 'd'), c);
  const uint32_t b = writer.add_stream("B", pattern(10, 'b'));
  CfbFile file = writer.build();
  file.set_entry_u32(a, kLeft, b);
  file.set_entry_u32(a, kRight, c);
  file.set_entry_u32(c, kRight, NOSTREAM);
  {
    const OleFile ole = open_bytes(file.bytes);
    EXPECT_EQ(ole.stream_names(), (QStringList{"A", "C/D", "B"}));
    EXPECT_EQ(ole.path_of(2), (QStringList{"C", "D"}));
  }
  // A self-pointing sibling, a link back to an ancestor, one past the directory and one to
  // the root: every entry is produced once, the root never.
  file.set_entry_u32(b, kRight, b);
  file.set_entry_u32(d, kLeft, c);
  file.set_entry_u32(d, kRight, 900);
  file.set_entry_u32(b, kLeft, 0);
  const OleFile ole = open_bytes(file.bytes);
  EXPECT_EQ(ole.stream_names(), (QStringList{"A", "C/D", "B"}));
  EXPECT_EQ(ole.walk().size(), 4u);
}

TEST(OleFileTest, DeepDirectoriesCostNoRecursion) {
  CfbWriter writer;
  uint32_t parent = 0;
  for (int level = 0; level < 3000; ++level)
    parent = writer.add_storage(QStringLiteral("S%1").arg(level), parent);
  writer.add_stream("Deep", pattern(20, 'x'), parent);
  const OleFile ole = open_bytes(writer.build().bytes);
  ASSERT_EQ(ole.walk().size(), 3001u);
  EXPECT_EQ(ole.read_stream("deep"), pattern(20, 'x'));
  EXPECT_EQ(ole.path_of(3000).size(), 3001);
}

TEST(OleFileTest, LookupByPathOrNameIgnoringCase) {
  Sample sample;
  const OleFile ole = open_bytes(sample.writer.build().bytes);
  for (const char* name : {"Escher/EscherStm", "escher/escherstm", "/Escher/EscherStm/", "ESCHERSTM"}) {
    ASSERT_NE(ole.find(name), nullptr) << name;
    EXPECT_EQ(ole.find(name)->index, sample.escher_stm) << name;
  }
  EXPECT_EQ(ole.find("Escher"), nullptr);  // a storage is never a stream
  EXPECT_FALSE(ole.has_stream("QuillSub"));
  EXPECT_FALSE(ole.has_stream("Escher/Nothing"));
  EXPECT_FALSE(ole.has_stream("x/Escher/EscherStm"));
  try {
    ole.read_stream("Escher");
    FAIL();
  } catch (const OleError& error) {
    EXPECT_STREQ(error.what(), "no such stream: Escher");
  }
  EXPECT_THROW(ole.read_stream(ole.directory()[sample.escher]), OleError);
}

TEST(OleFileTest, ANameMatchHasNoPrecedenceOverAnEarlierPathMatch) {
  CfbWriter writer;
  const uint32_t quill = writer.add_storage("Quill");
  const uint32_t sub = writer.add_storage("QuillSub", quill);
  writer.add_stream("CONTENTS", pattern(40, 'q'), sub);
  writer.add_stream("Contents", pattern(40, 'c'));
  const OleFile ole = open_bytes(writer.build().bytes);
  EXPECT_EQ(ole.stream_names(), (QStringList{"Quill/QuillSub/CONTENTS", "Contents"}));
  EXPECT_EQ(ole.read_stream("Contents"), pattern(40, 'q'));
}

// Every compound file among the real fixtures: the streams and their sizes that an
// independent reader lists, and every stream readable.
TEST(OleFileTest, RealFilesMatchTheIndependentReader) {
  MAQUETRA_REQUIRE_FIXTURES();
  const QString root = test::fixtures_dir() + "/pub/";
  const Json oracle = parse_json(test::read_all(root + "oracle.json"));
  int compared = 0;
  for (const auto& [relative, facts] : oracle["files"].items()) {
    const QString path = root + QString::fromStdString(relative);
    const Json& ole_facts = facts["ole"];
    if (!ole_facts.value("is_ole2", false) || !ole_facts.contains("streams")) continue;
    SCOPED_TRACE(relative);
    std::unique_ptr<OleFile> ole;
    try {
      ole = std::make_unique<OleFile>(path);
    } catch (const std::exception& error) {
      // Only the deliberately broken containers and the fuzzer-made one (its MiniFAT chain
      // leaves the FAT) may fail, and only with the reader's own error.
      EXPECT_TRUE(QString::fromStdString(relative).startsWith("corrupt/") ||
                  QString::fromStdString(relative).contains("clusterfuzz"))
          << error.what();
      EXPECT_NE(dynamic_cast<const OleError*>(&error), nullptr) << error.what();
      continue;
    }
    QStringList expected;
    for (const Json& stream : ole_facts["streams"]) {
      expected << QString::fromStdString(stream["path"].get<std::string>());
      const DirectoryEntry* entry = ole->find(expected.back());
      ASSERT_NE(entry, nullptr) << stream["path"];
      EXPECT_EQ(entry->size, stream["size"].get<uint64_t>()) << stream["path"];
      const QByteArray data = ole->read_stream(*entry);
      EXPECT_LE(static_cast<uint64_t>(data.size()), entry->size);
    }
    QStringList actual = ole->stream_names();
    // The independent reader names undecodable characters differently; compare the rest.
    const QRegularExpression odd(QStringLiteral("[^\\x01-\\x7E]"));
    for (QString& name : actual) name.replace(odd, "?");
    for (QString& name : expected) name.replace(odd, "?");
    actual.sort();
    expected.sort();
    EXPECT_EQ(actual, expected);
    ++compared;
  }
  EXPECT_GE(compared, 25);
}

TEST(OleFileTest, FatSelfLoopFixtureFailsWithoutHanging) {
  MAQUETRA_REQUIRE_FIXTURES();
  try {
    OleFile(test::fixtures_dir() + "/pub/corrupt/fat-self-loop.pub");
    FAIL() << "opened";
  } catch (const OleError& error) {
    EXPECT_STREQ(error.what(), "sector chain loops");
  }
}

}  // namespace
}  // namespace maquetra
