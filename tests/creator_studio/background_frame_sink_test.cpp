/*
 * Checks that frames handed to the background sink reach the inner sink in order, and that an
 * error thrown there comes back to the caller. A frame's width serves as its number, so the record
 * shows which frames arrived.
 */
#include <gtest/gtest.h>

#include "creator_studio/services/background_frame_sink.h"
#include "document/errors.h"

namespace maquetra {
namespace {

struct Record {
  QList<int> widths;
  bool finished = false;
};

// Records frame widths; fails on the frame whose width is `failing_width`.
class RecordingSink final : public VideoFrameSink {
 public:
  RecordingSink(Record& record, int failing_width) : record_(record), failing_width_(failing_width) {}
  void write_frame(const QImage& frame) override {
    if (frame.width() == failing_width_) throw OSError("disk full");
    record_.widths.append(frame.width());
  }
  void finish() override { record_.finished = true; }

 private:
  // A reference, because the background sink owns this object while the test reads the record; the
  // record must outlive the sink.
  Record& record_;
  int failing_width_;
};

QImage frame_of_width(int width) { return QImage(width, 1, QImage::Format_RGB32); }

TEST(BackgroundFrameSink, PassesEveryFrameOnInOrder) {
  Record record;
  BackgroundFrameSink sink(std::make_unique<RecordingSink>(record, -1), 2);
  for (int width = 1; width <= 50; ++width) sink.write_frame(frame_of_width(width));
  sink.finish();
  ASSERT_EQ(record.widths.size(), 50);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(record.widths[i], i + 1);
  EXPECT_TRUE(record.finished);
}

TEST(BackgroundFrameSink, AFailureComesBackAndStopsTheVideo) {
  Record record;
  BackgroundFrameSink sink(std::make_unique<RecordingSink>(record, 5), 2);
  // The error may surface in a later write_frame or in finish, so both stand inside the block.
  EXPECT_THROW(
      {
        for (int width = 1; width <= 1000; ++width) sink.write_frame(frame_of_width(width));
        sink.finish();
      },
      OSError);
  EXPECT_EQ(record.widths, (QList<int>{1, 2, 3, 4}));
  EXPECT_FALSE(record.finished);
}

}  // namespace
}  // namespace maquetra
