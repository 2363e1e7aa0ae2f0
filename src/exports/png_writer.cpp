#include "exports/png_writer.h"

#include <zlib.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QtEndian>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <thread>
#include <vector>

#include "document/errors.h"
#include "document/file_io.h"
#include "document/picture_reading.h"

namespace maquetra {

namespace {

// Bands of at least this many rows, and no more bands than this: beyond a few threads
// the hand-over costs more than it saves on a page-sized image.
constexpr int MIN_BAND_ROWS = 64;
constexpr int MAX_BANDS = 4;
constexpr int PAETH_FILTER = 4;
constexpr int BYTES_PER_PIXEL = 4;

// One row's Paeth differences: each byte less the neighbour (left a, above b, upper left c)
// closest to a + b - c, ties going to a, then b. Written without branches, in 16-bit lanes,
// so that the compiler vectorises it (no byte depends on an output byte).
void paeth_row(const uchar* __restrict cur, const uchar* __restrict prev, uchar* __restrict out, qsizetype stride) {
  for (qsizetype i = 0; i < BYTES_PER_PIXEL; ++i) out[i] = static_cast<uchar>(cur[i] - prev[i]);
  for (qsizetype i = BYTES_PER_PIXEL; i < stride; ++i) {
    const int16_t a = cur[i - BYTES_PER_PIXEL];
    const int16_t b = prev[i];
    const int16_t c = prev[i - BYTES_PER_PIXEL];
    const int16_t to_a = static_cast<int16_t>(b - c);
    const int16_t to_b = static_cast<int16_t>(a - c);
    const int16_t to_c = static_cast<int16_t>(to_a + to_b);
    const int16_t pa = to_a < 0 ? static_cast<int16_t>(-to_a) : to_a;
    const int16_t pb = to_b < 0 ? static_cast<int16_t>(-to_b) : to_b;
    const int16_t pc = to_c < 0 ? static_cast<int16_t>(-to_c) : to_c;
    const int16_t b_or_c = pb <= pc ? b : c;
    const int16_t predicted = pa <= pb && pa <= pc ? a : b_or_c;
    out[i] = static_cast<uchar>(cur[i] - predicted);
  }
}

// One row of an ARGB32 or premultiplied image as R, G, B, A bytes, alpha not premultiplied.
// An opaque row (most rows of most designs) is only reordered, in a loop that vectorises.
void rgba_row(const QImage& image, int y, uchar* out) {
  const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
  const int width = image.width();
  QRgb opaque = 0xff000000u;
  for (int x = 0; x < width; ++x) opaque &= in[x];
  if (image.format() != QImage::Format_ARGB32_Premultiplied || qAlpha(opaque) == 255) {
    for (int x = 0; x < width; ++x) {
      const quint32 pixel = in[x];
      const quint32 abgr = (pixel & 0xff00ff00u) | ((pixel >> 16) & 0xffu) | ((pixel & 0xffu) << 16);
      qToLittleEndian(abgr, out + static_cast<qsizetype>(x) * BYTES_PER_PIXEL);
    }
    return;
  }
  for (int x = 0; x < width; ++x, out += BYTES_PER_PIXEL) {
    const QRgb pixel = qUnpremultiply(in[x]);
    out[0] = static_cast<uchar>(qRed(pixel));
    out[1] = static_cast<uchar>(qGreen(pixel));
    out[2] = static_cast<uchar>(qBlue(pixel));
    out[3] = static_cast<uchar>(qAlpha(pixel));
  }
}

// Filtered rows handed to the compressor at a time: small enough to stay in the cache, so
// the filtered image is never held whole.
constexpr int CHUNK_ROWS = 16;

// One band of the deflate stream for rows [y0, y1), each row as its filter byte and the
// Paeth differences of its RGBA bytes: run-length matching (the filtered rows of pictures
// and flat artwork alike are mostly runs), ending on a byte boundary so that bands
// concatenate; only the last band closes the stream. The rows are filtered a few at a time
// and fed to one compressor, which gives the same stream as feeding them all at once.
struct Band {
  QByteArray deflated;
  uLong adler = 0;
  qsizetype length = 0;  // filtered bytes
  std::exception_ptr error;
};

void deflate_band(const QImage& image, int y0, int y1, bool last, Band& band) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_RLE) != Z_OK) {
    throw OSError(QCoreApplication::translate("Exports", "Not enough memory to compress the image"));
  }
  const qsizetype stride = static_cast<qsizetype>(image.width()) * BYTES_PER_PIXEL;
  band.length = (stride + 1) * (y1 - y0);
  QByteArray out(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(band.length))) + 64,
                 Qt::Uninitialized);
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  std::vector<uchar> chunk(static_cast<size_t>((stride + 1) * CHUNK_ROWS));
  std::vector<uchar> prev(static_cast<size_t>(stride), 0);
  std::vector<uchar> cur(static_cast<size_t>(stride));
  if (y0 > 0) rgba_row(image, y0 - 1, prev.data());
  // A row that repeats the row above (the plain parts of a page) filters to zeros: it is
  // neither converted nor filtered, and its checksum is carried over in closed form.
  std::vector<uchar> repeated_row(static_cast<size_t>(stride + 1), 0);
  repeated_row[0] = PAETH_FILTER;
  const uLong repeated_adler = adler32(1, repeated_row.data(), static_cast<uInt>(repeated_row.size()));
  band.adler = 1;
  bool complete = true;
  for (int y = y0; y < y1 && complete;) {
    const int rows = std::min(CHUNK_ROWS, y1 - y);
    uchar* o = chunk.data();
    const uchar* checked = o;  // the start of the rows not yet in the checksum
    for (int r = 0; r < rows; ++r, ++y) {
      const bool repeats = y > 0 && std::memcmp(image.constScanLine(y), image.constScanLine(y - 1),
                                                static_cast<size_t>(stride)) == 0;
      if (repeats) {
        band.adler = adler32(band.adler, checked, static_cast<uInt>(o - checked));
        band.adler = adler32_combine(band.adler, repeated_adler, static_cast<z_off_t>(stride + 1));
        std::memcpy(o, repeated_row.data(), repeated_row.size());
        o += stride + 1;
        checked = o;
        continue;
      }
      rgba_row(image, y, cur.data());
      *o++ = PAETH_FILTER;
      paeth_row(cur.data(), prev.data(), o, stride);
      o += stride;
      cur.swap(prev);
    }
    const auto length = static_cast<uInt>(o - chunk.data());
    band.adler = adler32(band.adler, checked, static_cast<uInt>(o - checked));
    stream.next_in = chunk.data();
    stream.avail_in = length;
    const bool final_chunk = y == y1;
    const int flush = final_chunk ? (last ? Z_FINISH : Z_SYNC_FLUSH) : Z_NO_FLUSH;
    const int status = deflate(&stream, flush);
    complete = final_chunk && last ? status == Z_STREAM_END : status == Z_OK && stream.avail_in == 0;
  }
  out.resize(out.size() - stream.avail_out);
  deflateEnd(&stream);
  if (!complete) throw OSError(QCoreApplication::translate("Exports", "Could not compress the image"));
  band.deflated = std::move(out);
}

void append_be32(QByteArray& out, quint32 value) {
  const char bytes[] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                        static_cast<char>(value >> 8), static_cast<char>(value)};
  out.append(bytes, 4);
}

void append_chunk(QByteArray& png, const char* type, const QByteArray& data) {
  append_be32(png, static_cast<quint32>(data.size()));
  const qsizetype start = png.size();
  png.append(type, 4);
  png.append(data);
  append_be32(png, static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(png.constData() + start),
                                              static_cast<uInt>(png.size() - start))));
}

}  // namespace

void write_png(const QImage& image, const QString& path) {
  // Premultiplied pixels (what the exports paint into) are converted row by row on the
  // band threads; other formats first as a whole.
  const QImage rgba = image.format() == QImage::Format_ARGB32_Premultiplied
                          ? image
                          : image.convertToFormat(QImage::Format_ARGB32);
  if (rgba.isNull()) throw ValueError(QCoreApplication::translate("Exports", "Cannot write an empty image"));
  const int height = rgba.height();
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const int bands = std::clamp(std::min(cores, height / MIN_BAND_ROWS), 1, MAX_BANDS);

  std::vector<Band> parts(static_cast<size_t>(bands));
  const auto work = [&](int k) {
    Band& band = parts[static_cast<size_t>(k)];
    try {
      deflate_band(rgba, height * k / bands, height * (k + 1) / bands, k == bands - 1, band);
    } catch (...) {
      band.error = std::current_exception();
    }
  };
  std::vector<std::thread> threads;
  for (int k = 1; k < bands; ++k) threads.emplace_back(work, k);
  work(0);
  for (std::thread& thread : threads) thread.join();

  QByteArray idat("\x78\x01", 2);  // deflate with a 32 KB window, no dictionary
  uLong adler = 1;
  for (const Band& band : parts) {
    if (band.error) std::rethrow_exception(band.error);
    idat.append(band.deflated);
    adler = adler32_combine(adler, band.adler, band.length);
  }
  append_be32(idat, static_cast<quint32>(adler));

  QByteArray header;
  append_be32(header, static_cast<quint32>(rgba.width()));
  append_be32(header, static_cast<quint32>(height));
  header.append("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter method, no interlace
  QByteArray density;
  append_be32(density, static_cast<quint32>(std::max(0, rgba.dotsPerMeterX())));
  append_be32(density, static_cast<quint32>(std::max(0, rgba.dotsPerMeterY())));
  density.append('\x01');  // per metre

  QByteArray png("\x89PNG\r\n\x1a\n", 8);
  append_chunk(png, "IHDR", header);
  append_chunk(png, "pHYs", density);
  // Marked as this program's: a slideshow shows an exported design whole.
  append_chunk(png, "tEXt", QByteArray(EXPORT_MARK_KEY) + '\0' + QByteArray(EXPORT_MARK_VALUE));
  append_chunk(png, "IDAT", idat);
  append_chunk(png, "IEND", QByteArray());
  write_file_atomic(path, png);
}

}  // namespace maquetra
