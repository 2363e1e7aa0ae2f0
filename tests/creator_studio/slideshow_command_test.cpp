/*
 * Runs the command-line tool's slideshow command as a separate process and judges it from outside,
 * by exit status, printed text and the file it writes. The fixture makes two plain pictures in a
 * temporary folder, run_cli starts the tool on them, and the resulting show is decoded again so
 * that frame counts, sizes and single pixels can be compared. Status 0 means success and 1 a
 * failed export. Status 2 covers both a malformed command line and a show made with damaged
 * pictures, so those tests read the error text as well.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "studio_test_support.h"
#include "test_support.h"

namespace maquetra {
namespace {

using CliResult = test::ProcessRun;

CliResult run_cli(const QStringList& arguments) {
  return test::run_process(QStringLiteral(MAQUETRA_CLI_PATH), arguments);
}

// Google Test builds a new fixture object for each test, so the pictures are written afresh before
// every test body.
class SlideshowCommandTest : public ::testing::Test {
 protected:
  SlideshowCommandTest() {
    // Each picture is one flat colour saved as lossless PNG, so a single pixel of a decoded frame
    // tells which picture it shows.
    QImage image(96, 96, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    image.save(first);
    image.fill(Qt::darkMagenta);
    image.save(second);
  }
  // Must stay declared before the two paths: members are initialised in declaration order, and
  // both paths are made from this one.
  test::TempDir temp;
  QString first = temp.file("a.png");
  QString second = temp.file("b.png");
};

TEST_F(SlideshowCommandTest, WritesTheShowWithTheGivenSettings) {
  const QString output = temp.file("out/show.gif");
  // Titles are matched to pictures by position. The empty first one uses up the first picture's
  // place, so "Menu" becomes a card before the second picture.
  const CliResult result =
      run_cli({"slideshow", first, second, "--out", output, "--seconds", "1", "--no-motion", "--transition",
               "cut", "--title-seconds", "0.5", "--caption", "Fresh", "--title", "", "--title", "Menu"});
  EXPECT_EQ(result.status, 0) << result.err.toStdString();
  EXPECT_EQ(result.out.trimmed(), output);
  const test::DecodedVideo video = test::decode_video(output);
  // At 12 frames a second, 1 s gives 12 frames and the 0.5 s card 6: frames 0 to 11 are the first
  // picture, 12 to 17 the card, 18 to 29 the second picture. A wrong count ends the test here,
  // before the indexing below could run past the end.
  ASSERT_EQ(video.frames.size(), 12 + 6 + 12);
  EXPECT_EQ(video.frames[0].pixel(0, 0), QColor(Qt::darkCyan).rgb());
  EXPECT_EQ(video.frames[12].pixel(0, 0), qRgb(0x11, 0x11, 0x11));
  EXPECT_EQ(video.frames[18].pixel(0, 0), QColor(Qt::darkMagenta).rgb());
  // The caption belongs to the first picture only.
  EXPECT_EQ(video.frames[0].pixel(30, 70), qRgb(0, 0, 0));
  EXPECT_EQ(video.frames[18].pixel(30, 70), QColor(Qt::darkMagenta).rgb());
}

TEST_F(SlideshowCommandTest, APictureCutShortIsAWarningOrWithStrictAFailure) {
  // A varied pattern keeps the compressed data long, so that half of the file still holds the JPEG
  // headers and part of the picture. Channel values stay in range: x * 2 reaches 190 and (x ^ y) *
  // 2 reaches 254.
  QImage photo(96, 96, QImage::Format_RGB32);
  for (int y = 0; y < 96; ++y) {
    for (int x = 0; x < 96; ++x) photo.setPixel(x, y, qRgb(x * 2, (x ^ y) * 2 & 255, 120));
  }
  const QString cut = temp.file("cut.jpg");
  ASSERT_TRUE(photo.save(cut, "JPEG", 95));
  const QByteArray bytes = test::read_all(cut);
  test::write_all(cut, bytes.left(bytes.size() / 2));
  const QString output = temp.file("show.gif");
  const CliResult result = run_cli({"slideshow", first, cut, "--out", output, "--seconds", "0.5"});
  // Damage without --strict still produces the show and prints its path; only the status and the
  // warnings tell it from a clean run.
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err.trimmed(), "maquetra-cli: warning: cut.jpg is damaged: only part of it can be read\n"
                                  "maquetra-cli: made with damaged pictures");
  EXPECT_EQ(result.out.trimmed(), output);
  EXPECT_TRUE(QFileInfo::exists(output));
  const CliResult strict = run_cli({"slideshow", first, cut, "--out", temp.file("strict.gif"), "--strict"});
  EXPECT_EQ(strict.status, 1);
  EXPECT_FALSE(QFileInfo::exists(temp.file("strict.gif")));
}

TEST_F(SlideshowCommandTest, OffersTheOutputSizesAndAGifWidth) {
  const CliResult help = run_cli({"slideshow", "--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* name :
       {"Same as first picture", "Square 1080 \u00d7 1080", "Story 1080 \u00d7 1920",
        "Landscape 1920 \u00d7 1080", "Same as first picture, at most 1920 on the longer side"}) {
    EXPECT_TRUE(help.out.contains(QString(name))) << name;
  }
  const QString gif = temp.file("story.gif");
  const CliResult story = run_cli(
      {"slideshow", first, "--out", gif, "--seconds", "0.25", "--size", "story", "--gif-width", "270"});
  EXPECT_EQ(story.status, 0) << story.err.toStdString();
  const test::DecodedVideo video = test::decode_video(gif);
  // The story size is 1080 × 1920, so a width of 270 gives a height of 270 × 1920 / 1080 = 480.
  EXPECT_EQ(QSize(video.width, video.height), QSize(270, 480));
  // --size takes the full name listed in the help as well as a short one such as "story".
  const QString mp4 = temp.file("square.mp4");
  const CliResult square =
      run_cli({"slideshow", first, "--out", mp4, "--seconds", "0.25", "--size", "Square 1080 \u00d7 1080"});
  EXPECT_EQ(square.status, 0) << square.err.toStdString();
  EXPECT_EQ(test::decode_video(mp4).width, 1080);
}

TEST_F(SlideshowCommandTest, RejectsMalformedCommandLines) {
  // One mistake per line: no output, no picture, unknown values or options, numbers that are zero
  // or not numbers, and two captions for a single picture.
  const QStringList malformed[] = {
      {"slideshow", first},
      {"slideshow", "--out", temp.file("x.mp4")},
      {"slideshow", first, "--out", temp.file("x.mp4"), "--transition", "wipe"},
      {"slideshow", first, "--out", temp.file("x.mp4"), "--seconds", "0"},
      {"slideshow", first, "--out", temp.file("x.mp4"), "--title-seconds", "soon"},
      {"slideshow", first, "--out", temp.file("x.mp4"), "--caption", "a", "--caption", "b"},
      {"slideshow", first, "--out", temp.file("x.mp4"), "--speed", "2"},
      {"slideshow", first, "--out", temp.file("x.mp4"), "--size", "huge"},
      {"slideshow", first, "--out", temp.file("x.gif"), "--gif-width", "0"},
      {"slideshow", first, "--out", temp.file("x.gif"), "--gif-width", "wide"},
  };
  for (const QStringList& arguments : malformed) {
    const CliResult result = run_cli(arguments);
    EXPECT_EQ(result.status, 2) << arguments.join(' ').toStdString();
    // Status 2 alone could also mean damaged pictures; the usage text shows that the command line
    // was refused.
    EXPECT_TRUE(result.err.startsWith("usage: maquetra-cli slideshow IMAGE...")) << result.err.toStdString();
  }
}

TEST_F(SlideshowCommandTest, ReportsExportFailures) {
  const CliResult missing = run_cli({"slideshow", temp.file("gone.png"), "--out", temp.file("x.mp4")});
  EXPECT_EQ(missing.status, 1);
  // Compared untrimmed, so any further output on the error stream fails the test.
  EXPECT_EQ(missing.err, "maquetra-cli: No generated image files were found for export.\n");
  const CliResult avi = run_cli({"slideshow", first, "--out", temp.file("x.avi")});
  EXPECT_EQ(avi.status, 1);
  EXPECT_TRUE(avi.err.contains("Unsupported video format: .avi"));
}

TEST_F(SlideshowCommandTest, AFailedExportKeepsTheEarlierShow) {
  const QString output = temp.file("show.gif");
  const QStringList arguments = {"slideshow", first, second, "--out", output, "--seconds", "1"};
  // The first run has to succeed, or there would be no earlier show to keep.
  ASSERT_EQ(run_cli(arguments).status, 0);
  const QByteArray earlier = test::read_all(output);
  // Hidden files are listed too, so a partly written file left behind by the failed run would show
  // up in the comparison. It is compared before the pictures below are added to the same folder.
  const QStringList files = QDir(temp.path()).entryList(QDir::Files | QDir::Hidden);

  const test::LimitedRun full = test::run_limited(QStringLiteral(MAQUETRA_CLI_PATH), arguments, {0, 4096}, 120000);
  ASSERT_FALSE(full.crashed || full.timed_out);
  EXPECT_EQ(full.status, 1) << full.err.toStdString();
  // The message names the show, not the hidden file it was written into.
  EXPECT_TRUE(full.err.startsWith("maquetra-cli: Could not write the video file " + output + " ")) << full.err.toStdString();
  EXPECT_TRUE(full.err.trimmed().endsWith(": File too large")) << full.err.toStdString();
  EXPECT_EQ(test::read_all(output), earlier);
  EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files | QDir::Hidden), files);

  // A picture that cannot be scaled to the first one's size is named (the scaler takes no
  // 1 × 1 picture to 16000 × 2).
  QImage tiny(1, 1, QImage::Format_RGB32);
  tiny.fill(Qt::red);
  ASSERT_TRUE(tiny.save(temp.file("tiny.png")));
  // Given first, the strip sets the show's size to 16000 × 2, which the 1 × 1 picture would then
  // have to be scaled to.
  QImage strip(16000, 2, QImage::Format_RGB32);
  strip.fill(Qt::blue);
  ASSERT_TRUE(strip.save(temp.file("strip.png")));
  const CliResult scaled = run_cli({"slideshow", temp.file("strip.png"), temp.file("tiny.png"), "--out", output});
  EXPECT_EQ(scaled.status, 1);
  EXPECT_TRUE(scaled.err.contains("Cannot scale the image " + temp.file("tiny.png") + " (1 x 1) to the slideshow's 16000 x 2"))
      << scaled.err.toStdString();
  EXPECT_EQ(test::read_all(output), earlier);
}

TEST_F(SlideshowCommandTest, TheToolRunsWithoutADisplay) {
  // Started directly instead of through run_cli, because this run needs an environment of its own.
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // With neither variable set, the tool has to manage without a platform chosen by the caller or
  // an X display.
  environment.remove("QT_QPA_PLATFORM");
  environment.remove("DISPLAY");
  process.setProcessEnvironment(environment);
  const QString output = temp.file("cli.mp4");
  process.start(MAQUETRA_CLI_PATH,
                {"slideshow", first, second, "--out", output, "--seconds", "0.5", "--title", "Opening"});
  // Gives the export 60 s. The exit code below means something only once the process has finished.
  ASSERT_TRUE(process.waitForFinished(60000));
  EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()).trimmed(), output);
  EXPECT_EQ(test::decode_video(output).frames.size(), 12 + 6 + 4);
}

}  // namespace
}  // namespace maquetra
