#pragma once

#include <QImage>
#include <QSize>
#include <optional>
#include <string>
#include <vector>

#include "editor/picture_file_output.h"
#include "exports/pdf_finishing.h"

// Small numbered pictures a PDF writer draws where the output puts other data afterwards
// (a JPEG file's own bytes, a photo coded in CMYK): each stand-in is one picture in the
// written file, found again by its pattern and number.
namespace maquetra {

// An odd size, so that few other pictures are even looked at.
inline constexpr QSize STAND_IN_SIZE(37, 3);

// Stand-in `number` (0 to 2²⁴ − 1): a fixed pattern with the number in its first pixel.
QImage stand_in_image(int number);
// The number of the stand-in whose 8-bit RGB samples are `rgb`, or -1 when they are not one's.
int stand_in_number(const std::string& rgb);

// An output that hands out stand-ins while pages are painted and puts its data in their
// place in the written file, in two steps: it finds its stand-ins in the file the writer
// made, and once the file is otherwise finished gives them their data.
class PictureStandIns : public PictureFileOutput {
 public:
  // Finds every stand-in handed out. False when one is missing (or its data can no longer
  // be had): the document must then be written again without stand-ins.
  virtual bool find(PdfFinisher& pdf) = 0;
  // Puts the data of every stand-in found in its place. Throws OSError when it cannot.
  virtual void embed(PdfFinisher& pdf) = 0;

 protected:
  // The images of stand-ins 0 to count − 1 in `pdf`, with their numbers; none when one of
  // them is missing.
  static std::optional<std::vector<PdfImageFound>> find_stand_ins(PdfFinisher& pdf, size_t count);
};

}  // namespace maquetra
