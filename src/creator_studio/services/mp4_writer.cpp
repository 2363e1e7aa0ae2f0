/*
 * Checks that the needed video components are present, then passes frames to an MP4 stream as
 * 32-bit RGB. The constructor throws before any output is opened, write_frame opens the stream on
 * its first call, and finish closes it.
 */
#include "creator_studio/services/mp4_writer.h"

#include "document/errors.h"

namespace maquetra {

// Integer division drops the remainder: 7 gives 8 / 2 * 2 = 8, and 8 gives 9 / 2 * 2 = 8.
int round_up_to_even(int side) { return (side + 1) / 2 * 2; }

Mp4WriterStatus probe_mp4_writer(const Mp4WriterSettings& settings) {
  // A library that failed to load is itself reported as the missing component, before it is asked
  // about its encoders.
  if (!video_library_failure().isEmpty()) return {false, QString::fromLatin1(VIDEO_LIBRARY_FILE)};
  const QString missing = video_library().missing_mp4_component(settings);
  return {missing.isEmpty(), missing};
}

QString missing_mp4_writer_message(const QString& feature, const QString& component) {
  return QStringLiteral(
             "%1 needs the video writer component %2, which the installed FFmpeg libraries do not "
             "provide. Install FFmpeg's libraries with H.264 (libx264) support, for example with "
             "\"sudo apt-get install libavcodec-extra\" on Debian or Ubuntu, and start "
             "Maquetra again.")
      .arg(feature, component);
}

Mp4Writer::Mp4Writer(QString path, int fps, Mp4WriterSettings settings)
    : path_(std::move(path)), fps_(fps), settings_(std::move(settings)) {
  const Mp4WriterStatus status = probe_mp4_writer(settings_);
  if (!status.available) {
    throw DependencyMissingError(
        missing_mp4_writer_message(QStringLiteral("MP4 export"), status.missing_component));
  }
}

Mp4Writer::~Mp4Writer() = default;

void Mp4Writer::write_frame(const QImage& frame) {
  const QImage rgb =
      frame.format() == QImage::Format_RGB32 ? frame : frame.convertToFormat(QImage::Format_RGB32);
  // The size is known only once a frame arrives, so opening waits until here.
  if (!stream_) {
    stream_ = video_library().open_mp4(path_, QSize(round_up_to_even(rgb.width()), round_up_to_even(rgb.height())),
                                       fps_, settings_);
  }
  stream_->write(rgb);
}

void Mp4Writer::finish() {
  // Without a single frame no stream was opened, and there is nothing to close.
  if (stream_) stream_->close();
}

}  // namespace maquetra
