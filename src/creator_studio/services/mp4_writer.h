#pragma once

#include <QSize>
#include <QString>
#include <cstdint>
#include <memory>

#include "creator_studio/services/video_frame_sink.h"
#include "video/video_library.h"

namespace maquetra {

// Whether MP4 files can be written in this installation, and if not, what is missing.
struct Mp4WriterStatus {
  bool available = false;
  QString missing_component;  // empty when available
};

Mp4WriterStatus probe_mp4_writer(const Mp4WriterSettings& settings = {});
// "{feature} needs {component}, which ..." with how to install it.
QString missing_mp4_writer_message(const QString& feature, const QString& component);

// Writes frames to an H.264 MP4 file at a fixed frame rate as they arrive. The file is
// opened on the first frame, whose size is the video's exactly (the encoder pads its
// macroblocks itself and crops them off again); only an odd side, which 4:2:0 cannot
// hold, is scaled up to the next even one. Later frames of another size are scaled to it.
class Mp4Writer final : public VideoFrameSink {
 public:
  // Throws DependencyMissingError (naming the component) when MP4 cannot be written.
  Mp4Writer(QString path, int fps, Mp4WriterSettings settings = {});
  ~Mp4Writer() override;

  void write_frame(const QImage& frame) override;
  void finish() override;

 private:
  QString path_;
  int fps_;
  Mp4WriterSettings settings_;
  std::unique_ptr<Mp4Stream> stream_;
};

// The smallest even number that is at least `side`.
int round_up_to_even(int side);

}  // namespace maquetra
