#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

// Checks and writes of the pictures an import recovers.
namespace maquetra {

// Pictures are kept while their bytes add up to at most this many times the file's size.
// Real pictures are stored once each; only overlapping, damaged records can exceed it.
inline constexpr qsizetype PICTURE_BYTES_PER_FILE_BYTE = 2;

// Whether pictures can be opened: each must have a readable header with a size, and is
// decoded in full while the pixels decoded in one import stay within a budget. A few bytes
// of compressed data can claim a huge picture; past the budget the header decides.
class PictureCheck {
 public:
  bool can_open(QByteArrayView payload);

 private:
  static constexpr int kAllocationLimitMb = 128;
  qint64 pixel_budget_ = 256'000'000;
};

// Replaces the file as a whole; the error is the system's reason, for the report's warning.
std::optional<QString> write_picture(const QString& path, QByteArrayView payload);

}  // namespace maquetra
