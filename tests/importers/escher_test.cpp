#include <gtest/gtest.h>

#include <QImage>
#include <QtEndian>

#include "importers/escher.h"
#include "pub_builder.h"
#include "qt_printers.h"

namespace maquetra::escher {
namespace {

QByteArray record(uint16_t type, const QByteArray& body, uint8_t version = 0, uint16_t instance = 0) {
  return test::escher_record(type, body, version, instance);
}
QByteArray container(uint16_t type, const QByteArray& children) {
  return test::escher_container(type, children);
}
using test::encoded_image;
using test::filler;

const QByteArray kPngSignature("\x89PNG\r\n\x1a\n");

std::vector<uint16_t> types(const std::vector<WalkedRecord>& walked) {
  std::vector<uint16_t> result;
  for (const WalkedRecord& w : walked) result.push_back(w.record.record_type);
  return result;
}

TEST(EscherTest, WalksNestedRecordsInFileOrder) {
  const QByteArray buffer =
      container(DGG_CONTAINER,
                record(0xF006, filler(16, 0)) + container(SPGR_CONTAINER, record(SP, filler(8, 1)))) +
      record(0xF00B, QByteArray());
  const std::vector<WalkedRecord> walked = walk(buffer);
  ASSERT_EQ(walked.size(), 5u);
  EXPECT_EQ(types(walked), (std::vector<uint16_t>{DGG_CONTAINER, 0xF006, SPGR_CONTAINER, SP, 0xF00B}));
  EXPECT_EQ(walked[3].depth, 2);
  EXPECT_EQ(walked[4].depth, 0);
  EXPECT_TRUE(walked[0].record.is_container());
  EXPECT_EQ(walked[1].record.body(buffer), filler(16, 0));
  EXPECT_EQ(walked[1].record.debug_text(), QStringLiteral("F006 inst=0x0 len=16 @8"));
  EXPECT_TRUE(walk(buffer.left(7)).empty());
  // A sub-range, and an end beyond the buffer cut to it.
  EXPECT_EQ(types(walk(buffer, 8, 32)), (std::vector<uint16_t>{0xF006}));
  EXPECT_EQ(walk(buffer, 0, 1 << 20).size(), 5u);
}

TEST(EscherTest, DamageEndsOnlyTheRangeItIsIn) {
  // A container whose inner walk breaks: it and its good inner records are produced, and
  // its siblings are still walked.
  QByteArray broken_inner = record(SP, filler(8, 2)) + record(SP, filler(4, 3)).left(10);
  QByteArray buffer = container(SPGR_CONTAINER, broken_inner) + record(CLIENT_ANCHOR, filler(4, 4));
  EXPECT_EQ(types(walk(buffer)), (std::vector<uint16_t>{SPGR_CONTAINER, SP, CLIENT_ANCHOR}));
  // A container running past the end of the buffer is not produced, and ends its range.
  QByteArray overlong = record(SP, filler(4, 5)) + container(DG_CONTAINER, filler(40, 6)).left(30);
  EXPECT_EQ(types(walk(overlong)), (std::vector<uint16_t>{SP}));
}

TEST(EscherTest, EachRangeProducesAtMostMaxRecordsPlusOne) {
  QByteArray flat;
  for (int i = 0; i < MAX_RECORDS + 2; ++i)
    flat += record(SP, QByteArray(), 0, static_cast<uint16_t>(i & 0xFFF));
  EXPECT_EQ(walk(flat).size(), static_cast<size_t>(MAX_RECORDS + 1));
  // Records inside a container count against the container's own range.
  const QByteArray nested = container(SPGR_CONTAINER, flat.left(100 * 8)) + flat.left(8 * (MAX_RECORDS + 1));
  EXPECT_EQ(walk(nested).size(), 1u + 100u + static_cast<size_t>(MAX_RECORDS));
}

TEST(EscherTest, DeepNestingDoesNotExhaustTheStack) {
  // 200,000 group containers, each the only content of the one before, around one shape.
  const int depth = 200000;
  QByteArray buffer;
  const qsizetype total = 8 * qsizetype{depth + 1};
  for (int i = 0; i < depth; ++i) buffer += record(SPGR_CONTAINER, QByteArray(), CONTAINER_VERSION);
  for (int i = 0; i < depth; ++i)
    qToLittleEndian(static_cast<uint32_t>(total - 8 * (i + 1)), buffer.data() + 8 * i + 4);
  buffer += record(SP_CONTAINER, QByteArray(), CONTAINER_VERSION);
  const std::vector<WalkedRecord> walked = walk(buffer);
  ASSERT_EQ(walked.size(), static_cast<size_t>(depth + 1));
  EXPECT_EQ(walked.back().depth, depth);
  EXPECT_EQ(count_shapes({buffer}), 1);
}

TEST(EscherTest, CountsShapesAndFindsRecordsAtAnyDepth) {
  const QByteArray shape = container(SP_CONTAINER, record(SP, filler(8, 1)));
  const QByteArray buffer =
      container(DG_CONTAINER, container(SPGR_CONTAINER, shape + shape + container(SPGR_CONTAINER, shape)));
  EXPECT_EQ(count_shapes({buffer, QByteArray(), buffer.left(20)}), 3);
  EXPECT_EQ(find_records(buffer, SPGR_CONTAINER).size(), 2u);
  EXPECT_EQ(find_records(buffer, DG_CONTAINER).front().offset, 0);
}

TEST(EscherTest, LocatesThePictureInABlipBody) {
  const QByteArray png = encoded_image("PNG", Qt::red);
  struct Case {
    const char* what;
    uint16_t type;
    QByteArray body;
    QByteArray payload;
    const char* extension;
  };
  const QByteArray prefix17 = filler(17, 7);
  const QByteArray bm_prefix = filler(20, 8) + "BM" + filler(30, 9);
  const std::vector<Case> cases = {
      {"PNG at byte 17 of a JPEG record", 0xF01D, prefix17 + png, png, "png"},
      {"BM before the real signature", 0xF01E, bm_prefix + png, QByteArray("BM") + filler(30, 9) + png,
       "bmp"},
      {"EMF: the whole body", 0xF01A, filler(100, 1), filler(100, 1), "emf"},
      {"metafile bodies are not searched", 0xF01B, prefix17 + png, prefix17 + png, "wmf"},
  };
  for (const Case& c : cases) {
    const std::vector<EscherImage> images = extract_images({record(c.type, c.body)});
    ASSERT_EQ(images.size(), 1u) << c.what;
    EXPECT_EQ(images[0].payload(), c.payload) << c.what;
    EXPECT_EQ(images[0].extension, QString::fromLatin1(c.extension)) << c.what;
  }
  // No signature in the first 512 bytes, a signature only past them, a payload under 64
  // bytes, and records that are not pictures: nothing.
  EXPECT_TRUE(extract_images({record(0xF01F, filler(600, 2))}).empty());
  EXPECT_TRUE(extract_images({record(0xF01E, filler(510, 3) + png)}).empty());
  EXPECT_TRUE(extract_images({record(0xF01E, kPngSignature + filler(50, 4))}).empty());
  EXPECT_TRUE(extract_images({record(0xF01A, filler(63, 4))}).empty());
  EXPECT_TRUE(extract_images({record(SP, png), QByteArray()}).empty());
  // A signature that ends exactly at byte 512 is still found.
  EXPECT_EQ(extract_images({record(0xF01E, filler(504, 5) + png)}).size(), 1u);
}

TEST(EscherTest, DuplicatePicturesAreKeptOnceAcrossStreams) {
  const QByteArray png = encoded_image("PNG", Qt::blue);
  const QByteArray jpeg = encoded_image("JPEG", Qt::green);
  const QByteArray blip_png = record(0xF01E, filler(17, 0) + png);
  // Same first 256 bytes, different tails: one picture.
  const QByteArray long_a = kPngSignature + filler(300, 1) + "tail-one";
  const QByteArray long_b = kPngSignature + filler(300, 1) + "tail-two";
  const std::vector<EscherImage> images =
      extract_images({blip_png + record(0xF01D, filler(17, 0) + jpeg), blip_png,
                      record(0xF01E, long_a) + record(0xF01E, long_b)});
  ASSERT_EQ(images.size(), 3u);
  EXPECT_EQ(images[0].payload(), png);
  EXPECT_EQ(images[1].payload(), jpeg);
  EXPECT_EQ(images[1].extension, QStringLiteral("jpg"));
  EXPECT_EQ(images[2].payload(), long_a);
}

TEST(EscherTest, SignatureScanFindsPicturesAndCutsThemAtTheirEnd) {
  const QByteArray png = encoded_image("PNG", Qt::red);
  const QByteArray gif = QByteArray("GIF89a") + filler(70, 2);  // no readable structure: runs to the end
  const QByteArray thumbnail = encoded_image("JPEG", Qt::yellow, 8);
  // A JPEG whose APP1 segment carries a JPEG thumbnail.
  QByteArray app1("\xFF\xE1", 2);
  const QByteArray app1_body = QByteArray("Exif\0\0", 6) + thumbnail;
  app1.append(static_cast<char>((app1_body.size() + 2) >> 8));
  app1.append(static_cast<char>((app1_body.size() + 2) & 0xFF));
  const QByteArray outer = encoded_image("JPEG", Qt::cyan).insert(2, app1 + app1_body);
  const QByteArray stream = filler(10, 0) + png + filler(5, 1) + outer + "BM" + filler(80, 3) + gif;
  const std::vector<EscherImage> images = scan_images_by_signature({stream, png});
  ASSERT_EQ(images.size(), 4u);
  EXPECT_EQ(images[0].payload(), png);
  EXPECT_EQ(images[1].payload(), outer);
  EXPECT_EQ(images[2].payload(), thumbnail);
  EXPECT_EQ(images[3].payload(), gif);
  EXPECT_EQ(images[3].extension, QStringLiteral("gif"));
  // The second buffer's PNG has the same first bytes as the first one: a duplicate.
  QImage decoded;
  EXPECT_TRUE(decoded.loadFromData(images[1].payload()));
  EXPECT_EQ(decoded.width(), 24);
}

TEST(EscherTest, SignatureScanStaysLinearOnOverlappingCandidates) {
  // Thousands of JPEG starts whose comment segments all jump to one scan of 2 MB that never
  // ends: followed one by one they would each walk the whole scan. The shared step budget
  // keeps the search linear; every start is still reported.
  const int starts = 5000;
  const qsizetype scan_at = 8 * qsizetype{starts};
  QByteArray buffer;
  for (int i = 0; i < starts; ++i) {
    const auto skip = static_cast<uint16_t>(scan_at - (8 * qsizetype{i} + 4));
    buffer += QByteArray("\xFF\xD8\xFF\xFE", 4) + char(skip >> 8) + char(skip & 0xFF) + "ab";
  }
  buffer += QByteArray("\xFF\xDA\x00\x02", 4) + QByteArray(2'000'000, '\x11');
  EXPECT_EQ(scan_images_by_signature({buffer}).size(), static_cast<size_t>(starts));
}

}  // namespace
}  // namespace maquetra::escher
