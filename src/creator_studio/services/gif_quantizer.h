#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>
#include <QSize>

namespace maquetra {

// A frame reduced to a palette of at most 256 colours.
struct IndexedFrame {
  QSize size;
  QByteArray indices;   // one palette index per pixel, row after row, no padding
  QList<QRgb> palette;  // opaque colours, at most 256
};

// Reduces an RGB frame to a palette chosen for that frame alone. A frame with at most 256
// colours keeps them exactly. Otherwise the palette comes from a variance-minimising
// median cut of the frame's colour histogram and the pixels are mapped to it with
// serpentine Floyd–Steinberg error diffusion.
IndexedFrame quantize_frame(const QImage& frame);

}  // namespace maquetra
