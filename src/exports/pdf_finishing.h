#pragma once

#include <QByteArray>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Changes to a finished PDF that the toolkit's writer cannot make: exact page boxes, crop
// marks in a chosen ink, and a colour output intent. Coordinates are PDF points measured
// from the page's top-left corner; they are turned into PDF's bottom-up space here.
class QIODevice;

namespace maquetra {

inline constexpr double POINTS_PER_INCH = 72.0;

struct PdfPageBoxes {
  QSizeF media;  // the whole sheet; the MediaBox starts at (0, 0)
  QRectF trim;
  QRectF bleed;
};

// The ink crop marks are drawn in: grey levels for an RGB document, all four process inks
// (registration black) with a paper-white outline for a CMYK one.
enum class MarkInk { Gray, Registration };

struct CropMarkStrokes {
  std::vector<QLineF> lines;
  double width = 0;    // of each line
  double outline = 0;  // the white border on either side of a line
};

struct PdfOutputIntent {
  QByteArray icc_profile;  // the output profile (CMYK), as its file holds it
  QString identifier;   // OutputConditionIdentifier
  QString info;         // a readable name of the condition
};

// The bytes of a JPEG (DCT-coded) image with the figures its image dictionary states.
struct DctImage {
  std::string bytes;
  int width = 0;
  int height = 0;
  int components = 0;  // 1: DeviceGray, 3: DeviceRGB, 4: DeviceCMYK
};

// An image object of a PDF.
struct PdfImageRef {
  int object = 0;
  int generation = 0;
};

struct PdfImageFound {
  int number = 0;
  PdfImageRef image;
};

// One PDF opened for finishing. The work is done by qpdf, in a library of its own
// (qpdf/, libmaquetra_pdf_finishing.so) opened on first use: only print PDFs need it.
class PdfFinisher {
 public:
  virtual ~PdfFinisher() = default;

  virtual int page_count() const = 0;
  // Sets MediaBox, TrimBox and BleedBox of every page (one entry per page, in order).
  // `keep_top_edge`: the page's drawing was placed from the top of its present MediaBox (as
  // the toolkit's writer does, with a page height rounded to whole points), so it is moved
  // to stay at the top of the exact box. Throws ValueError when the counts differ.
  virtual void set_boxes(const std::vector<PdfPageBoxes>& pages, bool keep_top_edge) = 0;
  // Draws the strokes of page `page` (0 for the first) over everything on it.
  virtual void draw_crop_marks(int page, const CropMarkStrokes& marks, MarkInk ink) = 0;
  // Every opaque RGB image of `size` pixels whose samples (8-bit RGB, decoded) `number`
  // gives a number to (-1: none), with that number.
  virtual std::vector<PdfImageFound> find_images(QSize size,
                                                 const std::function<int(const std::string& rgb)>& number) = 0;
  // The image takes `jpeg` as its data (and its colour space) and keeps its place on every
  // page that draws it.
  virtual void replace_image(const PdfImageRef& image, const DctImage& jpeg) = 0;
  // Declares the print condition of a PDF/X-4 file: the output intent with its embedded
  // profile, the version keys in the document information and its XMP metadata, and
  // "Trapped" false. `title` is the document title (also required by PDF/X).
  virtual void declare_pdfx4(const PdfOutputIntent& intent, const QString& title) = 0;
  // Converts every colour the pages draw into DeviceCMYK for the output profile
  // `icc_profile`: the operators of page contents, forms and patterns, colour-space
  // resources, shadings (which stay shadings) and pictures (each once; JPEG pictures as
  // CMYK JPEG, others losslessly). Text stays text and paths stay paths. `page_done(done,
  // total)` is called after each page and may throw to stop the work. Throws ValueError
  // when the profile is no CMYK profile.
  virtual void convert_to_cmyk(const QByteArray& icc_profile, const std::function<void(int, int)>& page_done) = 0;
  // Every use of RGB colour left in what the pages draw, described ("page 1, Im7:
  // DeviceRGB"); empty when there is none.
  virtual QStringList rgb_uses() = 0;
  // Names every embedded font after the subset it holds ("ABCDEF+Lato-Bold"), as readers
  // and preflight tools expect of a subset.
  virtual void name_font_subsets() = 0;
  // Writes the document into `device` (an AtomicOutput's, so that the target is replaced
  // only once complete). Throws OSError with the device's reason when a write fails.
  virtual void save(QIODevice& device) = 0;
};

// Photos coded for a CMYK print file from their pixels, as its conversion codes a JPEG
// picture: through the output profile into CMYK JPEG. One coder may code on several threads.
class CmykPhotoCoder {
 public:
  virtual ~CmykPhotoCoder() = default;
  // Throws OSError when the photo cannot be coded.
  virtual DctImage code(const QImage& photo) const = 0;
};

// What the finishing library offers: its entry point (PDF_FINISHING_ENTRY, a `const void* ()`)
// returns one of these.
class PdfFinishingLibrary {
 public:
  virtual ~PdfFinishingLibrary() = default;
  // Throws OSError when the file cannot be read as a PDF.
  virtual std::unique_ptr<PdfFinisher> open(const QString& path) const = 0;
  // Throws ValueError when the profile is no CMYK profile.
  virtual std::unique_ptr<CmykPhotoCoder> cmyk_photo_coder(const QByteArray& icc_profile) const = 0;
};

inline constexpr const char* PDF_FINISHING_ENTRY = "maquetra_pdf_finishing_library";
inline constexpr const char* PDF_FINISHING_FILE = "libmaquetra_pdf_finishing.so";

// Opens the PDF at `path`, opening the finishing library on the first call. Throws OSError
// when the file cannot be read as a PDF and DependencyMissingError when the library cannot
// be opened.
std::unique_ptr<PdfFinisher> open_pdf_finisher(const QString& path);
// A coder for the output profile `icc_profile`, opening the finishing library as
// open_pdf_finisher does. Throws ValueError for a profile that is no CMYK profile.
std::unique_ptr<CmykPhotoCoder> open_cmyk_photo_coder(const QByteArray& icc_profile);
// Writes a finished document to `path` as a whole (through an AtomicOutput): a failed
// write leaves what was there and says why ("No space left on device").
void save_finished_pdf(PdfFinisher& file, const QString& path);

}  // namespace maquetra
