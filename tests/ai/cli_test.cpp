/*
 * Runs the command-line program as a separate process and judges it from outside: by exit status,
 * by what it prints and by the files it leaves. The fixture gives each test a folder of its own
 * with a small in.png, and every path a test writes to lies in that folder. The tests hold the
 * program to one set of statuses: 0 for a finished job, 1 for a failure, and 2 for bad usage or
 * for a damaged picture that was upscaled all the same. Where the cause matters, the error text is
 * compared as well, since one status covers several causes.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QImage>
#include <sys/stat.h>

#include "ai/onnx_runtime.h"
#include "test_support.h"

namespace maquetra {
namespace {

test::ProcessRun cli(const QStringList& arguments) {
  return test::run_process(QStringLiteral(MAQUETRA_CLI), arguments);
}

class CliTest : public ::testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running, so the tests may rely on in.png being
  // there. At 3 x 2 pixels the width and height differ, which would expose swapped sides in the
  // result.
  void SetUp() override {
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(QColor(90, 20, 200));
    ASSERT_TRUE(picture.save(dir.file("in.png")));
  }
  test::TempDir dir;
};

TEST_F(CliTest, UpscalesTwiceByDefault) {
  const test::ProcessRun run = cli({"upscale", dir.file("in.png"), dir.file("out/in_up2x.png")});
  EXPECT_EQ(run.status, 0) << run.err.toStdString();
  // Standard output carries the destination path and nothing else, so a script can read it. The
  // test never makes the out folder itself, so passing also needs the program to create it.
  EXPECT_EQ(run.out.trimmed(), dir.file("out/in_up2x.png"));
  EXPECT_EQ(QImage(dir.file("out/in_up2x.png")).size(), QSize(6, 4));
}

TEST_F(CliTest, APictureCutShortIsAWarningOrWithStrictAFailure) {
  QImage photo(64, 64, QImage::Format_RGB32);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) photo.setPixel(x, y, qRgb(x * 4, (x ^ y) * 4 & 255, 160));
  }
  ASSERT_TRUE(photo.save(dir.file("cut.jpg"), "JPEG", 95));
  const QByteArray bytes = test::read_all(dir.file("cut.jpg"));
  // Half of the bytes keep the JPEG header, and with it the size, but lose the later part of the
  // pixel data.
  test::write_all(dir.file("cut.jpg"), bytes.left(bytes.size() / 2));
  const test::ProcessRun run = cli({"upscale", dir.file("cut.jpg"), dir.file("up.png")});
  EXPECT_EQ(run.status, 2);
  // The whole error output is compared, so one extra line, such as a message from the image
  // decoder, would fail the test.
  EXPECT_EQ(run.err.trimmed(), "maquetra-cli: warning: cut.jpg is damaged: only part of it can be read\n"
                               "maquetra-cli: upscaled a damaged picture");
  // The output has twice the full 64 x 64 size, not twice the part that could be read.
  EXPECT_EQ(QImage(dir.file("up.png")).size(), QSize(128, 128));
  const test::ProcessRun strict = cli({"upscale", dir.file("cut.jpg"), dir.file("strict.png"), "--strict"});
  EXPECT_EQ(strict.status, 1);
  EXPECT_EQ(strict.err.trimmed(), "maquetra-cli: cut.jpg is damaged: only part of it can be read");
  // With --strict the damage has to stop the job before anything is left at the destination.
  EXPECT_FALSE(QFileInfo::exists(dir.file("strict.png")));
}

TEST_F(CliTest, RunsTheInstalledModelWithModel) {
  // This run comes before the skip below, so the message for a missing model is also checked in
  // builds without ONNX Runtime.
  const test::ProcessRun missing = cli(
      {"upscale", dir.file("in.png"), dir.file("out.png"), "--model", "--models-dir", dir.file("models")});
  EXPECT_EQ(missing.status, 1);
  EXPECT_TRUE(missing.err.contains("Upscale model not found.")) << missing.err.toStdString();
  if (!onnx_runtime_available()) GTEST_SKIP() << "built without ONNX Runtime";
  // QFile::copy makes no folders, so the one the model goes into has to exist first.
  QDir().mkpath(dir.file("models/upscale"));
  ASSERT_TRUE(QFile::copy(test::test_data_dir() + "/ai/upscale_nearest2x.onnx",
                          dir.file("models/upscale/model.onnx")));
  const test::ProcessRun run = cli(
      {"upscale", dir.file("in.png"), dir.file("out.jpg"), "--model", "--models-dir", dir.file("models")});
  EXPECT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(QImage(dir.file("out.jpg")).size(), QSize(6, 4));
}

TEST_F(CliTest, AFullDiskKeepsTheEarlierOutputAndFails) {
  // Noise, so that the JPEG is far larger than the cap.
  QImage noise(300, 300, QImage::Format_RGB32);
  for (int y = 0; y < 300; ++y) {
    for (int x = 0; x < 300; ++x) noise.setPixel(x, y, qRgb((x * 73 + y * 151) % 256, (x * y) % 256, (x ^ y) % 256));
  }
  ASSERT_TRUE(noise.save(dir.file("noise.png")));
  const QString out = dir.file("out.jpg");
  // An uncapped run makes the earlier output that the capped run must leave alone.
  ASSERT_EQ(cli({"upscale", dir.file("noise.png"), out}).status, 0);
  const QByteArray earlier = test::read_all(out);
  // The earlier output must be over twice the 8 KiB cap, or the same job might fit under it and
  // never fail.
  ASSERT_GT(earlier.size(), 16 * 1024);
  const test::LimitedRun full =
      test::run_limited(QStringLiteral(MAQUETRA_CLI), {"upscale", dir.file("noise.png"), out}, {0, 8 * 1024}, 60000);
  // The exit status means something only if the program ended by itself.
  ASSERT_FALSE(full.crashed || full.timed_out);
  EXPECT_EQ(full.status, 1);
  EXPECT_TRUE(full.err.contains("Could not write " + out + ": File too large")) << full.err.toStdString();
  EXPECT_EQ(test::read_all(out), earlier);
  // Hidden files are listed too, so a temporary file left behind by the failed write would show up
  // here.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"in.png", "noise.png", "out.jpg"}));
}

TEST_F(CliTest, APictureTooLargeToReadSaysItsSize) {
  // The header of a 16000 × 16000 BMP: readers know its size without decoding it.
  QByteArray bmp("BM", 2);
  // BMP numbers are stored low byte first: 54 becomes the bytes 54, 0, 0, 0.
  const auto le32 = [&bmp](quint32 v) { for (int i = 0; i < 4; ++i) bmp.append(static_cast<char>(v >> (8 * i))); };
  const auto le16 = [&bmp](quint16 v) { bmp.append(static_cast<char>(v)).append(static_cast<char>(v >> 8)); };
  // The claimed file size is 768,000,054 bytes, which still fits in 32 bits. Rows of 48,000 bytes
  // divide by four, so they need no padding. The file really written is just the 54 header bytes:
  // 14 for the file header and 40 for the picture header.
  le32(54 + 16000u * 16000u * 3);
  le32(0);
  le32(54);
  le32(40);
  le32(16000);
  le32(16000);
  le16(1);
  le16(24);
  for (int i = 0; i < 6; ++i) le32(0);
  test::write_all(dir.file("huge.bmp"), bmp);
  const test::ProcessRun run = cli({"upscale", dir.file("huge.bmp"), dir.file("out.png")});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.contains("the picture is too large (16000 x 16000 pixels)")) << run.err.toStdString();
}

// A FIFO or a device given as the picture is named as what it is, without waiting on it.
TEST_F(CliTest, APictureThatIsNoRegularFileIsRefused) {
  // Opening a FIFO for reading normally blocks until a writer comes, and none ever does here;
  // /dev/zero, in turn, never ends.
  ASSERT_EQ(mkfifo(QFile::encodeName(dir.file("pipe.png")).constData(), 0600), 0);
  for (const QString& source : {dir.file("pipe.png"), QStringLiteral("/dev/zero")}) {
    for (const QStringList& command : {QStringList{"upscale"}, QStringList{"remove-background"}}) {
      QStringList arguments = command + QStringList{source, dir.file("out.png")};
      // No model is put in this folder, so the source must be refused before a missing model is
      // reported.
      if (command.front() == "remove-background") arguments << "--models-dir" << dir.file("models");
      const test::ProcessRun run = cli(arguments);
      EXPECT_EQ(run.status, 1) << arguments.join(' ').toStdString();
      EXPECT_EQ(run.err.trimmed(), "maquetra-cli: Could not read " + source + ": it is not a regular file")
          << arguments.join(' ').toStdString();
    }
  }
}

TEST_F(CliTest, RemovesTheBackgroundWithTheModelsFolderGiven) {
  if (!onnx_runtime_available()) GTEST_SKIP() << "built without ONNX Runtime";
  QDir().mkpath(dir.file("models/bg_remove"));
  ASSERT_TRUE(QFile::copy(test::test_data_dir() + "/ai/segment_redness.onnx",
                          dir.file("models/bg_remove/model.onnx")));
  QImage picture(8, 4, QImage::Format_RGB32);
  picture.fill(QColor(20, 30, 230));
  // Column 1 is red and the rest blue, so the two pixels checked below fall on either side of the
  // cut.
  for (int y = 0; y < 4; ++y) picture.setPixelColor(1, y, QColor(230, 20, 20));
  ASSERT_TRUE(picture.save(dir.file("in.png")));
  const test::ProcessRun run = cli(
      {"remove-background", dir.file("in.png"), dir.file("out/cut.jpg"), "--models-dir", dir.file("models")});
  EXPECT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(run.out.trimmed(), dir.file("out/cut.jpg"));
  const QImage cut(dir.file("out/cut.jpg"));  // a PNG whatever the name says
  ASSERT_EQ(cut.size(), QSize(8, 4));
  EXPECT_EQ(qAlpha(cut.pixel(1, 2)), 255);
  EXPECT_EQ(qAlpha(cut.pixel(6, 2)), 0);

  const test::ProcessRun missing =
      cli({"remove-background", dir.file("none.png"), dir.file("x.png"), "--models-dir", dir.file("models")});
  EXPECT_EQ(missing.status, 1);
  EXPECT_TRUE(missing.err.startsWith("maquetra-cli: File not found")) << missing.err.toStdString();
  // The second case gives --models-dir without its value, which must count as bad usage, not as an
  // empty folder name.
  for (const QStringList& arguments : {QStringList{"remove-background", "only-one"},
                                       QStringList{"remove-background", "a", "b", "--models-dir"}}) {
    const test::ProcessRun usage = cli(arguments);
    EXPECT_EQ(usage.status, 2) << arguments.join(' ').toStdString();
    EXPECT_TRUE(usage.err.contains("maquetra-cli remove-background SRC DEST")) << usage.err.toStdString();
  }
}

TEST_F(CliTest, RejectsBadUsage) {
  // None of the named pictures exist, yet status 2 is expected instead of 1: the arguments are
  // judged before a file is looked for.
  for (const QStringList& arguments :
       {QStringList{}, QStringList{"upscale", "only-one"}, QStringList{"resize", "a.png", "b.png"},
        QStringList{"upscale", "a", "b", "--fast"}}) {
    const test::ProcessRun run = cli(arguments);
    EXPECT_EQ(run.status, 2) << arguments.join(' ').toStdString();
    EXPECT_TRUE(run.err.contains("maquetra-cli upscale SRC DEST")) << run.err.toStdString();
  }
}

}  // namespace
}  // namespace maquetra
