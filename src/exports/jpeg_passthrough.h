#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "exports/stand_in_images.h"

namespace maquetra {

// What a PDF reader needs to know of a JPEG file to show its bytes as they are.
struct JpegFrame {
  int width = 0;
  int height = 0;
  int components = 0;  // 1: grey, 3: colour
};

// The frame of a JPEG file a PDF can hold as it is: baseline or progressive coding of 8-bit
// grey or three-component colour. None for anything else (CMYK, 12 bits, arithmetic or
// lossless coding, a damaged file), which is drawn from its decoded pixels instead.
std::optional<JpegFrame> embeddable_jpeg_frame(const QByteArray& bytes);

// Embeds JPEG files in a print PDF as they are. While a page is painted the writer draws a
// small stand-in image, uniquely patterned, wherever such a file is drawn whole at its own
// density; afterwards each stand-in's data is replaced by the file's bytes. One file drawn
// many times is one stand-in, stored once.
class JpegPassthrough final : public PictureStandIns {
 public:
  QImage stand_in(const QString& path, QSize size) override;
  // Finds every stand-in, and reads each file again: it must still be the one measured when
  // its stand-in was drawn.
  bool find(PdfFinisher& pdf) override;
  // Puts every file in place of its stand-in.
  void embed(PdfFinisher& pdf) override;

 private:
  struct File {
    QString path;
    JpegFrame frame;
    QImage stand_in;
  };
  std::vector<File> files_;
  std::vector<std::pair<PdfImageRef, DctImage>> found_;
};

}  // namespace maquetra
