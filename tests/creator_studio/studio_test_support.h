#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <functional>

namespace maquetra::test {

// A video file read back through libavformat/libavcodec, every frame as RGB32.
struct DecodedVideo {
  QString codec;
  QString pixel_format;  // of the stream, as FFmpeg names it ("yuv420p")
  int width = 0;
  int height = 0;
  double frame_rate = 0;            // the stream's r_frame_rate
  QList<long long> start_times_ms;  // of each decoded frame
  QList<QImage> frames;
};

DecodedVideo decode_video(const QString& path);

// Average colour of a frame's central quarter, channel by channel.
struct MeanColor {
  double red = 0, green = 0, blue = 0;
};
MeanColor centre_mean(const QImage& frame);

// An opaque picture of one colour, and the same saved as a PNG file at `path`.
QImage solid_picture(QSize size, QColor color);
QString save_solid_picture(const QString& path, QSize size, QColor color);

// The message of the error of type E that `action` throws; a test failure when it throws none.
template <typename E>
QString error_of(const std::function<void()>& action) {
  try {
    action();
  } catch (const E& error) {
    return error.message();
  }
  ADD_FAILURE() << "no error";
  return QString();
}

}  // namespace maquetra::test
