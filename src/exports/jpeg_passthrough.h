#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

#include "editor/picture_file_output.h"

namespace maquetra {

class PdfFinisher;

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
class JpegPassthrough final : public PictureFileOutput {
 public:
  QImage stand_in(const QString& path, QSize size) override;
  // Puts every file in place of its stand-in. False when a stand-in handed out could not be
  // found in the PDF (the document must then be written again without stand-ins).
  bool embed_files(PdfFinisher& pdf) const;

 private:
  struct File {
    QString path;
    JpegFrame frame;
    QImage stand_in;
  };
  std::vector<File> files_;
};

}  // namespace maquetra
