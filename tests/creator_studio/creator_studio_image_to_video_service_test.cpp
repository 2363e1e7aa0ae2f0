/*
 * Tests the making of clips from a picture without a real diffusion model. A substitute backend
 * hands the service a pipeline that notes each request in a shared record and returns plain grey
 * frames; the tests then read the record to see what the service asked for, and decode the written
 * MP4 to see what became of the frames. Other cases take away the model folder, the backend or the
 * encoder in turn and check which of them the status and the error message name.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include "creator_studio/services/creator_studio_image_to_video_service.h"
#include "creator_studio/services/video_errors.h"
#include "services/ai_service.h"
#include "studio_test_support.h"
#include "test_support.h"

namespace maquetra {
namespace {

using test::error_of;

// Stands in for a diffusion pipeline: remembers what it was asked and returns frames
// that fade from black to white, one step per frame.
struct PipelineRecord {
  // Counts pipeline loads, not clips, which is how a test can tell that a loaded pipeline is used
  // again.
  int loads = 0;
  QList<QImage> pictures;
  QList<int> frame_counts;
  QList<int> chunk_sizes;
};

// The pipeline is handed over as a unique_ptr and its lifetime is out of the test's hands, so it
// writes to a record the fixture owns. That record must outlive it.
class RecordingPipeline final : public ImageToVideoPipeline {
 public:
  explicit RecordingPipeline(PipelineRecord& record) : record_(record) {}
  QList<QImage> generate(const ImageToVideoRequest& request) override {
    const QImage& picture = request.image;
    const int num_frames = request.num_frames;
    record_.pictures.append(picture);
    record_.frame_counts.append(num_frames);
    record_.chunk_sizes.append(request.decode_chunk_size);
    QList<QImage> frames;
    for (int i = 0; i < num_frames; ++i) {
      QImage frame(picture.size(), QImage::Format_RGB32);
      // Spreads the levels from 0 to 255 over the frames: with 8 frames they are 0, 36, 72 and so
      // on up to 255. At least two frames must be asked for, since one would divide by zero.
      const int level = 255 * i / (num_frames - 1);
      frame.fill(QColor(level, level, level));
      frames.append(frame);
    }
    return frames;
  }

 private:
  PipelineRecord& record_;
};

// Reports itself as installed in every case, so with this backend readiness depends on the model
// folder and the video writer alone.
class RecordingBackend final : public DiffusionBackend {
 public:
  explicit RecordingBackend(PipelineRecord& record) : record_(record) {}
  bool installed() const override { return true; }
  QString name() const override { return QStringLiteral("recording pipeline"); }
  QString install_command() const override { return QString(); }
  QString unavailable_reason() const override { return QString(); }
  std::unique_ptr<TextToImagePipeline> load_text_to_image(const QString&) override { return nullptr; }
  std::unique_ptr<ImageToVideoPipeline> load_image_to_video(const QString&) override {
    ++record_.loads;
    return std::make_unique<RecordingPipeline>(record_);
  }

 private:
  PipelineRecord& record_;
};

class ImageToVideoTest : public ::testing::Test {
 protected:
  ImageToVideoTest() {
    QImage halves(400, 400, QImage::Format_RGB32);
    halves.fill(Qt::red);
    // The painter is a temporary that ends with this statement, so painting is finished before the
    // image is saved.
    QPainter(&halves).fillRect(200, 0, 200, 400, Qt::blue);
    halves.save(picture);
  }
  // An empty folder is enough to count as an installed model here, because the recording backend
  // ignores the path it is given.
  void install_model() { QDir().mkpath(temp.file("models/image_to_video")); }

  // The order of these members matters: picture is built from temp, and backend keeps a reference
  // to record. The constructor body, which saves the picture, runs after all four exist.
  test::TempDir temp;
  QString picture = temp.file("square.png");
  PipelineRecord record;
  RecordingBackend backend{record};
};

TEST_F(ImageToVideoTest, WithoutAModelNothingIsReadyAndTheFolderIsNamed) {
  CreatorStudioImageToVideoService service(temp.file("models"), temp.file("cache/creator_studio_i2v"),
                                           backend);
  // Nothing but the constructor has run yet, so it is the constructor that makes the cache folder,
  // parents included.
  EXPECT_TRUE(QFileInfo(temp.file("cache/creator_studio_i2v")).isDir());
  EXPECT_FALSE(service.is_available());
  const ImageToVideoRuntimeStatus status = service.runtime_status();
  EXPECT_FALSE(status.model_present);
  EXPECT_TRUE(status.backend_ready);
  EXPECT_TRUE(status.writer_available);
  EXPECT_FALSE(status.ready);
  EXPECT_EQ(error_of<FileNotFoundError>([&] { service.generate_clip(picture, temp.file("clip.mp4")); }),
            "Local image-to-video model not found. Install a local model folder at: " +
                QFileInfo(temp.file("models/image_to_video")).absoluteFilePath());
  EXPECT_EQ(record.loads, 0);
}

// Without a backend no model folder would help: the message says what is missing, with or
// without the folder.
TEST_F(ImageToVideoTest, TheDeliveredInstallationHasNoBackend) {
  CreatorStudioImageToVideoService service(temp.file("models"), temp.file("cache"));
  for (const bool folder : {false, true}) {
    if (folder) install_model();
    // is_available follows the model folder alone; ready in the status below also needs the
    // backend.
    EXPECT_EQ(service.is_available(), folder);
    const ImageToVideoRuntimeStatus status = service.runtime_status();
    EXPECT_EQ(status.model_present, folder);
    EXPECT_FALSE(status.backend_ready);
    EXPECT_FALSE(status.ready);
    const QString message =
        error_of<DependencyMissingError>([&] { service.generate_clip(picture, temp.file("c.mp4")); });
    EXPECT_TRUE(message.startsWith(clip_backend_missing() + ".")) << message.toStdString();
    EXPECT_FALSE(message.contains("model folder")) << message.toStdString();
  }
  EXPECT_FALSE(QFileInfo::exists(temp.file("c.mp4")));
}

TEST_F(ImageToVideoTest, ClipsAreMadeFromAStretchedConditioningPicture) {
  install_model();
  CreatorStudioImageToVideoService service(temp.file("models"), temp.file("cache"), backend);
  EXPECT_TRUE(service.runtime_status().ready);
  const QString output = temp.file("videos/clip.mp4");
  // Half a second at 8 frames a second would be 4 frames, but the record below shows 8, the least
  // a clip gets. The second clip gets 2.0 * 8 = 16.
  EXPECT_EQ(service.generate_clip(picture, output, 0.5, 8), output);
  service.generate_clip(picture, temp.file("videos/second.mp4"), 2.0, 8);
  // Two clips, one load: the service keeps its pipeline between calls.
  EXPECT_EQ(record.loads, 1);
  EXPECT_EQ(record.frame_counts, (QList<int>{8, 16}));
  EXPECT_EQ(record.chunk_sizes, (QList<int>{4, 4}));
  const QImage& conditioning = record.pictures.first();
  // The square is stretched to 576 by 320, so red meets blue at x = 288. Fitted whole it would
  // span just 128 to 447, and both sample points, 100 and 476, would miss it.
  EXPECT_EQ(conditioning.size(), QSize(576, 320));
  EXPECT_EQ(conditioning.pixel(100, 160), qRgb(255, 0, 0));
  EXPECT_EQ(conditioning.pixel(476, 160), qRgb(0, 0, 255));

  const test::DecodedVideo video = test::decode_video(output);
  EXPECT_EQ(video.codec, "h264");
  EXPECT_EQ(video.pixel_format, "yuv420p");
  EXPECT_EQ(QSize(video.width, video.height), QSize(576, 320));
  EXPECT_EQ(video.frame_rate, 8);
  ASSERT_EQ(video.frames.size(), 8);
  // Encoding is lossy, so the black first frame and the white last one get a few levels of leeway.
  EXPECT_LT(test::centre_mean(video.frames.first()).green, 8);
  EXPECT_GT(test::centre_mean(video.frames.last()).green, 247);
}

TEST_F(ImageToVideoTest, FrameCountsAndAMissingWriter) {
  EXPECT_EQ(clip_frame_count(2.0, 8), 16);
  // 0.25 * 8 is 2 and is raised to 8, while 1.99 * 8 = 15.92 below is cut down to 15, not rounded.
  EXPECT_EQ(clip_frame_count(0.25, 8), 8);
  EXPECT_EQ(clip_frame_count(10.0, 8), 80);
  EXPECT_EQ(clip_frame_count(1.99, 8), 15);
  EXPECT_THROW(clip_frame_count(1.0, 0), ValueError);
  // 8e9 frames would not fit a 32-bit int, so the length is refused before it becomes a count.
  EXPECT_THROW(clip_frame_count(1e9, 8), ValueError);

  install_model();
  CreatorStudioImageToVideoService service(temp.file("models"), temp.file("cache"), backend,
                                           Mp4WriterSettings{"no_such_h264", 25, "fast"});
  EXPECT_FALSE(service.runtime_status().writer_available);
  EXPECT_FALSE(service.runtime_status().ready);
  const QString message =
      error_of<DependencyMissingError>([&] { service.generate_clip(picture, temp.file("c.mp4")); });
  EXPECT_TRUE(message.startsWith("Local image-to-video export needs")) << message.toStdString();
  EXPECT_TRUE(message.contains("no_such_h264"));
  // The missing encoder is noticed before the pipeline is asked for any frames, the slow part of
  // the work with a real model.
  EXPECT_TRUE(record.frame_counts.isEmpty());
}

}  // namespace
}  // namespace maquetra
