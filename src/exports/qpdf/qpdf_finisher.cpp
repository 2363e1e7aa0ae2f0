// PDF finishing on qpdf, built as a library of its own (libmaquetra_pdf_finishing.so) that
// open_pdf_finisher opens on first use.
#include "exports/pdf_finishing.h"

#include <qpdf/Buffer.hh>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QCoreApplication>
#include <QDateTime>
#include <QIODevice>
#include <QImage>
#include <QUuid>
#include <exception>
#include <mutex>
#include <optional>
#include <string>

#include "document/errors.h"
#include "exports/qpdf/cmyk_colours.h"
#include "exports/qpdf/cmyk_document.h"
#include "exports/qpdf/jpeg_codec.h"
#include "exports/qpdf/rgb_uses.h"

namespace maquetra {

namespace {

std::string utf8(const QString& text) { return text.toStdString(); }

// Fixed notation with four decimals, since PDF numbers have no exponent form: 0.00001 becomes
// 0.0000, not 1e-05. QString::number ignores the locale, so the decimal sign is a point.
std::string number(double value) { return QString::number(value, 'f', 4).toStdString(); }

// Rounded to four decimals with trailing zeros trimmed: 595.0 is written as 595.
QPDFObjectHandle real(double value) { return QPDFObjectHandle::newReal(value, 4, true); }

// A rectangle given from the top-left corner of a page `page_height` points high, as a PDF
// box array (lower-left, upper-right).
QPDFObjectHandle box(const QRectF& rect, double page_height) {
  // PDF counts y upwards, so top and bottom change places. On a page 800 high, a rectangle at left
  // 10, top 20, 100 wide and 50 high becomes [10 730 110 780].
  QPDFObjectHandle array = QPDFObjectHandle::newArray();
  array.appendItem(real(rect.left()));
  array.appendItem(real(page_height - rect.bottom()));
  array.appendItem(real(rect.right()));
  array.appendItem(real(page_height - rect.top()));
  return array;
}

// The time is brought to UTC first, which is what the closing Z states.
QString pdf_date(const QDateTime& time) {
  return QStringLiteral("D:") + time.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral("Z");
}

// Builds the XMP metadata that declare_pdfx4 stores in the catalogue. The title is escaped because
// it stands inside XML. One arg call fills the three places in a single pass, so a title that
// itself contains %2 is not filled in again. The document and instance share one fresh identifier.
QString xmp_packet(const QString& title, const QDateTime& time) {
  const QString stamp = time.toUTC().toString(Qt::ISODate);
  const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
  return QStringLiteral(
             "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
             "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
             "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
             "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\""
             " xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\""
             " xmlns:xmpMM=\"http://ns.adobe.com/xap/1.0/mm/\" xmlns:pdfxid=\"http://www.npes.org/pdfx/ns/id/\">\n"
             "<dc:format>application/pdf</dc:format>\n"
             "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt></dc:title>\n"
             "<xmp:CreateDate>%2</xmp:CreateDate>\n<xmp:ModifyDate>%2</xmp:ModifyDate>\n"
             "<xmp:MetadataDate>%2</xmp:MetadataDate>\n<xmp:CreatorTool>Maquetra</xmp:CreatorTool>\n"
             "<pdf:Producer>Maquetra</pdf:Producer>\n<pdf:Trapped>False</pdf:Trapped>\n"
             "<xmpMM:DocumentID>uuid:%3</xmpMM:DocumentID>\n<xmpMM:InstanceID>uuid:%3</xmpMM:InstanceID>\n"
             "<xmpMM:VersionID>1</xmpMM:VersionID>\n<xmpMM:RenditionClass>default</xmpMM:RenditionClass>\n"
             "<pdfxid:GTS_PDFXVersion>PDF/X-4</pdfxid:GTS_PDFXVersion>\n"
             "</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end=\"w\"?>")
      .arg(title.toHtmlEscaped(), stamp, id);
}

// The writer's output, streamed into a device.
class DevicePipeline : public Pipeline {
 public:
  explicit DevicePipeline(QIODevice& device) : Pipeline("device", nullptr), device_(device) {}
  void write(unsigned char const* data, size_t length) override {
    // A short write counts as a failure too. The exception travels through qpdf's writer up to
    // save, which passes it on unchanged.
    if (device_.write(reinterpret_cast<const char*>(data), static_cast<qint64>(length)) != static_cast<qint64>(length))
      throw OSError(device_.errorString());
  }
  // Closing or committing the device is left to whoever opened it.
  void finish() override {}

 private:
  QIODevice& device_;
};


// The finisher on qpdf.
class QpdfFinisher final : public PdfFinisher {
 public:
  explicit QpdfFinisher(const QString& path);
  int page_count() const override { return static_cast<int>(document_->pages.size()); }
  void set_boxes(const std::vector<PdfPageBoxes>& pages, bool keep_top_edge) override;
  void draw_crop_marks(int page, const CropMarkStrokes& marks, MarkInk ink) override;
  std::vector<PdfImageFound> find_images(QSize size,
                                         const std::function<int(const std::string& rgb)>& number) override;
  void replace_image(const PdfImageRef& image, const DctImage& jpeg) override;
  void declare_pdfx4(const PdfOutputIntent& intent, const QString& title) override;
  void convert_to_cmyk(const QByteArray& icc_profile, const std::function<void(int, int)>& page_done) override;
  QStringList rgb_uses() override;
  void name_font_subsets() override;
  void save(QIODevice& device) override;

 private:
  // The page helpers hold handles to objects of this QPDF, so the two are kept together. The list
  // is read once on opening, and a page index elsewhere in the class is a position in it.
  struct Document {
    QPDF pdf;
    std::vector<QPDFPageObjectHelper> pages;
    // Set by declare_pdfx4 and read by save, which then raises the version of the file.
    bool pdfx = false;
  };
  std::unique_ptr<Document> document_;
  QString path_;
};

QpdfFinisher::QpdfFinisher(const QString& path) : document_(std::make_unique<Document>()), path_(path) {
  try {
    document_->pdf.setSuppressWarnings(true);
    // qpdf reads objects from the file as they are needed, so the file at this path must stay
    // unchanged until the finisher is done with it.
    document_->pdf.processFile(utf8(path).c_str());
    document_->pages = QPDFPageDocumentHelper(document_->pdf).getAllPages();
  } catch (const std::exception& error) {
    throw OSError(QCoreApplication::translate("Exports", "Could not read the PDF %1: %2")
                      .arg(path, QString::fromUtf8(error.what())));
  }
}

void QpdfFinisher::set_boxes(const std::vector<PdfPageBoxes>& pages, bool keep_top_edge) {
  // Checked before the first change, so a wrong count leaves the document as it was.
  if (pages.size() != document_->pages.size()) {
    throw ValueError(QCoreApplication::translate("Exports", "The PDF has %1 page(s), not %2")
                         .arg(page_count())
                         .arg(pages.size()));
  }
  QPDF& pdf = document_->pdf;
  for (size_t i = 0; i < pages.size(); ++i) {
    QPDFPageObjectHelper& page = document_->pages[i];
    const PdfPageBoxes& boxes = pages[i];
    const double height = boxes.media.height();
    // Content is placed from the bottom edge, so a page that changes height would see its drawing
    // move against the top. A page of 800 that becomes 820 gets a shift of 20, and what touched
    // the old top at 800 now touches 820. The present box has to be read before it is replaced
    // below.
    if (keep_top_edge) {
      const QPDFObjectHandle::Rectangle present = page.getMediaBox().getArrayAsRectangle();
      const double shift = height - present.ury;
      // Passing true puts the stream before the page's content and false after it, so the shift
      // wraps the content in a q and Q pair.
      page.addPageContents(QPDFObjectHandle::newStream(&pdf, "q 1 0 0 1 0 " + number(shift) + " cm\n"), true);
      page.addPageContents(QPDFObjectHandle::newStream(&pdf, "Q\n"), false);
    }
    QPDFObjectHandle object = page.getObjectHandle();
    object.replaceKey("/MediaBox", box(QRectF(QPointF(0, 0), boxes.media), height));
    // A leftover crop box would keep viewers showing the old area. The art box goes because PDF/X
    // allows a page either a trim box or an art box, not both.
    object.removeKey("/CropBox");
    object.removeKey("/ArtBox");
    object.replaceKey("/TrimBox", box(boxes.trim, height));
    object.replaceKey("/BleedBox", box(boxes.bleed, height));
  }
}

// Draws the marks over the finished page as vector strokes. Their lines are measured from the
// top-left corner of the media box as it stands now, so set_boxes has to come first where it
// changes that box. An index out of range or an empty list of lines leaves the page alone.
void QpdfFinisher::draw_crop_marks(int page_index, const CropMarkStrokes& marks, MarkInk ink) {
  if (page_index < 0 || page_index >= page_count() || marks.lines.empty()) return;
  QPDFPageObjectHelper& page = document_->pages[static_cast<size_t>(page_index)];
  const QPDFObjectHandle::Rectangle media = page.getMediaBox().getArrayAsRectangle();
  const double height = media.ury;
  std::string path;
  // Each line is stroked on its own. The same path text serves twice, once for the outline and
  // once for the mark.
  for (const QLineF& line : marks.lines) {
    path += number(line.x1()) + " " + number(height - line.y1()) + " m " + number(line.x2()) + " " +
            number(height - line.y2()) + " l S\n";
  }
  const bool cmyk = ink == MarkInk::Registration;
  // Butt caps and a solid line, set outright, so the ends stop exactly at the given points.
  std::string content = "q 0 J [] 0 d\n";
  // The light outline is laid down first and wider, so it shows on both sides of the mark. With a
  // width of 0.25 and an outline of 0.5 it is 1.25 wide, which leaves 0.5 visible on either side.
  if (marks.outline > 0) {
    content += std::string(cmyk ? "0 0 0 0 K\n" : "1 G\n") + number(marks.width + 2 * marks.outline) + " w\n" + path;
  }
  // Registration ink is full strength in all four process inks, so that the mark prints on every
  // one of those plates. The other ink is plain black in DeviceGray.
  content += std::string(cmyk ? "1 1 1 1 K\n" : "0 G\n") + number(marks.width) + " w\n" + path + "Q\n";
  QPDF& pdf = document_->pdf;
  // The page's own drawing is closed off first, so that no state it leaves changes the marks.
  page.addPageContents(QPDFObjectHandle::newStream(&pdf, "q\n"), true);
  page.addPageContents(QPDFObjectHandle::newStream(&pdf, "Q\n" + content), false);
}

// Looks through the objects of the file rather than its pages, so a picture drawn on many pages is
// found once. The callback gets the decoded samples and answers with a number for the picture, or
// a negative one to leave it out.
std::vector<PdfImageFound> QpdfFinisher::find_images(QSize size,
                                                     const std::function<int(const std::string& rgb)>& number) {
  std::vector<PdfImageFound> found;
  try {
    for (QPDFObjectHandle object : document_->pdf.getAllObjects()) {
      if (!object.isStream()) continue;
      QPDFObjectHandle dict = object.getDict();
      // The dictionary is tested before the data is touched, which spares decoding pictures that
      // cannot match: those with a soft mask, another colour space or another size.
      if (!dict.getKey("/Subtype").isNameAndEquals("/Image") || dict.hasKey("/SMask") ||
          !dict.getKey("/ColorSpace").isNameAndEquals("/DeviceRGB") || !dict.getKey("/Width").isInteger() ||
          !dict.getKey("/Height").isInteger() || dict.getKey("/Width").getIntValue() != size.width() ||
          dict.getKey("/Height").getIntValue() != size.height()) {
        continue;
      }
      // Undoes general filters such as Flate. A matching picture whose filter is not among them,
      // such as DCTDecode, makes qpdf throw, which ends the search with an OSError.
      const std::shared_ptr<Buffer> samples = object.getStreamData(qpdf_dl_generalized);
      const int n = number(std::string(reinterpret_cast<const char*>(samples->getBuffer()), samples->getSize()));
      // The object number and generation are kept so that replace_image can find the same object
      // later.
      if (n >= 0) found.push_back({n, {object.getObjectID(), object.getGeneration()}});
    }
  } catch (const std::exception& error) {
    throw OSError(QCoreApplication::translate("Exports", "Could not read the pictures of %1: %2")
                      .arg(path_, QString::fromUtf8(error.what())));
  }
  return found;
}

// Swaps the data inside the existing object, so whatever refers to that object shows the new
// picture without being edited.
void QpdfFinisher::replace_image(const PdfImageRef& image, const DctImage& jpeg) {
  QPDFObjectHandle object = document_->pdf.getObjectByID(image.object, image.generation);
  if (!object.isStream())
    throw OSError(QCoreApplication::translate("Exports", "A picture of %1 went missing").arg(path_));
  // The bytes are already coded, so they are stored as they are with the filter named. The
  // dictionary must then be brought into line with the new picture.
  object.replaceStreamData(jpeg.bytes, QPDFObjectHandle::newName("/DCTDecode"), QPDFObjectHandle::newNull());
  QPDFObjectHandle dict = object.getDict();
  dict.replaceKey("/Width", QPDFObjectHandle::newInteger(jpeg.width));
  dict.replaceKey("/Height", QPDFObjectHandle::newInteger(jpeg.height));
  dict.replaceKey("/ColorSpace", QPDFObjectHandle::newName(jpeg.components == 1   ? "/DeviceGray"
                                                           : jpeg.components == 4 ? "/DeviceCMYK"
                                                                                  : "/DeviceRGB"));
  dict.replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
  // An old /Decode holds one pair of numbers per component of the former picture: six for RGB,
  // which would not fit four-component data.
  dict.removeKey("/Decode");
  dict.removeKey("/DecodeParms");
}

// Writes the output intent, the XMP metadata and the information dictionary that mark the file as
// PDF/X-4. It neither converts nor checks the pages: colours are the work of convert_to_cmyk.
void QpdfFinisher::declare_pdfx4(const PdfOutputIntent& intent, const QString& title) {
  QPDF& pdf = document_->pdf;
  QPDFObjectHandle icc = QPDFObjectHandle::newStream(&pdf, intent.icc_profile.toStdString());
  // Four channels are declared without looking into the profile, so the intent has to carry a CMYK
  // one.
  icc.getDict().replaceKey("/N", QPDFObjectHandle::newInteger(4));

  QPDFObjectHandle output = QPDFObjectHandle::newDictionary();
  output.replaceKey("/Type", QPDFObjectHandle::newName("/OutputIntent"));
  output.replaceKey("/S", QPDFObjectHandle::newName("/GTS_PDFX"));
  output.replaceKey("/OutputConditionIdentifier", QPDFObjectHandle::newUnicodeString(utf8(intent.identifier)));
  output.replaceKey("/OutputCondition", QPDFObjectHandle::newUnicodeString(utf8(intent.info)));
  output.replaceKey("/Info", QPDFObjectHandle::newUnicodeString(utf8(intent.info)));
  output.replaceKey("/RegistryName", QPDFObjectHandle::newString("http://www.color.org"));
  output.replaceKey("/DestOutputProfile", icc);
  QPDFObjectHandle intents = QPDFObjectHandle::newArray();
  intents.appendItem(pdf.makeIndirectObject(output));

  // Read once, so that the dates in the XMP metadata and in the information dictionary agree.
  const QDateTime now = QDateTime::currentDateTimeUtc();
  QPDFObjectHandle root = pdf.getRoot();
  root.replaceKey("/OutputIntents", intents);
  QPDFObjectHandle metadata = QPDFObjectHandle::newStream(&pdf, utf8(xmp_packet(title, now)));
  metadata.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/Metadata"));
  metadata.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/XML"));
  root.replaceKey("/Metadata", metadata);

  QPDFObjectHandle trailer = pdf.getTrailer();
  QPDFObjectHandle info = trailer.getKey("/Info");
  // A file may come without an information dictionary. A present one is kept, and only the keys
  // below are overwritten.
  if (!info.isDictionary()) {
    info = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    trailer.replaceKey("/Info", info);
  }
  info.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(utf8(title)));
  info.replaceKey("/Creator", QPDFObjectHandle::newString("Maquetra"));
  info.replaceKey("/Producer", QPDFObjectHandle::newString("Maquetra"));
  info.replaceKey("/CreationDate", QPDFObjectHandle::newString(utf8(pdf_date(now))));
  info.replaceKey("/ModDate", QPDFObjectHandle::newString(utf8(pdf_date(now))));
  info.replaceKey("/Trapped", QPDFObjectHandle::newName("/False"));
  info.replaceKey("/GTS_PDFXVersion", QPDFObjectHandle::newString("PDF/X-4"));
  // Set last, once the entries are in place.
  document_->pdfx = true;
}

// The colours of an output profile, made once per process and profile: an export of many
// files (or many exports in one session) samples the profile once.
std::shared_ptr<const CmykColours> colours_for(const QByteArray& icc_profile) {
  static std::mutex mutex;
  static QByteArray profile;
  static std::shared_ptr<const CmykColours> colours;
  // Held while the profile is sampled too, so a second thread that asks for the same colours waits
  // for them instead of sampling again.
  const std::lock_guard lock(mutex);
  // Only the latest profile is kept. Another one takes its place, while those still using the
  // former colours keep them alive through their shared pointer.
  if (!colours || profile != icc_profile) {
    colours = std::make_shared<const CmykColours>(icc_profile.toStdString());
    // Stored after the colours are made: if making them throws, the former pair stays matched.
    profile = icc_profile;
  }
  return colours;
}

void QpdfFinisher::convert_to_cmyk(const QByteArray& icc_profile, const std::function<void(int, int)>& page_done) {
  const std::shared_ptr<const CmykColours> colours = colours_for(icc_profile);
  try {
    convert_pages_to_cmyk(document_->pdf, document_->pages, *colours, page_done);
  } catch (const Error&) {
    throw;
  } catch (const std::exception& error) {
    throw OSError(QCoreApplication::translate("Exports", "Could not convert %1 to CMYK: %2")
                      .arg(path_, QString::fromUtf8(error.what())));
  }
}

QStringList QpdfFinisher::rgb_uses() {
  QStringList uses;
  try {
    // The full qualification is needed because the member of the same name hides the free
    // function.
    for (const std::string& use : maquetra::rgb_uses(document_->pages)) uses << QString::fromStdString(use);
  } catch (const std::exception& error) {
    throw OSError(QCoreApplication::translate("Exports", "Could not read the colours of %1: %2")
                      .arg(path_, QString::fromUtf8(error.what())));
  }
  return uses;
}

// "ABCDEF+": the tag a subset's name starts with.
bool has_subset_tag(const std::string& name) {
  // The name comes with its slash, so the six letters are at 1 to 6 and the plus sign at 7.
  // "/ABCDEF+Sans" passes and "/Sans" does not. The length test comes first because it guards the
  // reading of index 7.
  if (name.size() < 8 || name[0] != '/' || name[7] != '+') return false;
  for (size_t i = 1; i < 7; ++i) {
    if (name[i] < 'A' || name[i] > 'Z') return false;
  }
  return true;
}

// The font's own name and the tagged name its embedded subset is described by, if any.
std::optional<std::string> subset_name(QPDFObjectHandle font) {
  QPDFObjectHandle descriptor = font.getKey("/FontDescriptor");
  if (!descriptor.isDictionary()) return std::nullopt;
  // The key depends on the kind of font program, and any of the three means that the font is
  // embedded.
  const bool embedded = descriptor.hasKey("/FontFile") || descriptor.hasKey("/FontFile2") || descriptor.hasKey("/FontFile3");
  QPDFObjectHandle name = descriptor.getKey("/FontName");
  if (!embedded || !name.isName() || !has_subset_tag(name.getName())) return std::nullopt;
  return name.getName();
}

// Makes /BaseFont agree with the tagged name in the font descriptor. A font whose /BaseFont is
// "/Sans" and whose descriptor says "/ABCDEF+Sans" ends with the tagged name. Fonts that are not
// embedded, or whose descriptor has no tag, stay as they are.
void QpdfFinisher::name_font_subsets() {
  for (QPDFObjectHandle font : document_->pdf.getAllObjects()) {
    if (!font.isDictionary() || !font.getKey("/Type").isNameAndEquals("/Font")) continue;
    // A composite font is named after its one descendant, which holds the descriptor.
    QPDFObjectHandle descendants = font.getKey("/DescendantFonts");
    // A simple font describes itself, so both names below are then the same object. For a
    // composite font, the parent and its descendant are both renamed.
    QPDFObjectHandle described =
        descendants.isArray() && descendants.getArrayNItems() == 1 ? descendants.getArrayItem(0) : font;
    if (!described.isDictionary()) continue;
    if (const std::optional<std::string> name = subset_name(described)) {
      font.replaceKey("/BaseFont", QPDFObjectHandle::newName(*name));
      described.replaceKey("/BaseFont", QPDFObjectHandle::newName(*name));
    }
  }
}

// Writes the document with the changes made so far to a device that must already be open for
// writing. A failure midway leaves part of the file in the device.
void QpdfFinisher::save(QIODevice& device) {
  DevicePipeline output(device);
  QPDFWriter writer(document_->pdf);
  writer.setOutputPipeline(&output);
  if (document_->pdfx) writer.setMinimumPDFVersion("1.6");  // PDF/X-4 is PDF 1.6
  try {
    writer.write();
  } catch (const OSError&) {
    throw;
  } catch (const std::exception& error) {
    throw OSError(QString::fromUtf8(error.what()));
  }
}

// Codes photos for a CMYK export ahead of their placing in the file. The colours are shared and
// only read, and code changes no member.
class JpegCmykPhotoCoder final : public CmykPhotoCoder {
 public:
  explicit JpegCmykPhotoCoder(std::shared_ptr<const CmykColours> colours) : colours_(std::move(colours)) {}

  DctImage code(const QImage& photo) const override {
    // Photos come opaque in the toolkit's 32-bit layout; anything else is brought to it.
    const QImage rgb = photo.format() == QImage::Format_RGB32 ? photo : photo.convertToFormat(QImage::Format_RGB32);
    if (rgb.isNull())
      throw OSError(QCoreApplication::translate("Exports", "Could not code a CMYK photo: it has no pixels"));
    // Row by row on this thread, as the coder asks for them: painting goes on beside it, and
    // no buffer of the photo's size is made for each photo.
    const auto row = [&](int y, unsigned char* cmyk) {
      colours_->convert_bgrx_rows(rgb.constScanLine(y), 0, cmyk, static_cast<size_t>(rgb.width()), 1);
    };
    return DctImage{encode_cmyk_jpeg(rgb.width(), rgb.height(), CMYK_JPEG_QUALITY, row), rgb.width(), rgb.height(),
                    4};
  }

 private:
  std::shared_ptr<const CmykColours> colours_;
};

// Holds no state of its own. Each call hands the caller a new object to own, and coders for the
// same profile share the cached colours.
class QpdfFinishingLibrary final : public PdfFinishingLibrary {
 public:
  std::unique_ptr<PdfFinisher> open(const QString& path) const override {
    return std::make_unique<QpdfFinisher>(path);
  }
  std::unique_ptr<CmykPhotoCoder> cmyk_photo_coder(const QByteArray& icc_profile) const override {
    return std::make_unique<JpegCmykPhotoCoder>(colours_for(icc_profile));
  }
};

}  // namespace

}  // namespace maquetra

// C linkage keeps the symbol's name plain and default visibility exports it, so that it can be
// looked up by name once the library is loaded.
extern "C" __attribute__((visibility("default"))) const void* maquetra_pdf_finishing_library() {
  // One object for the life of the library, made on the first call. The caller must not delete it.
  static const maquetra::QpdfFinishingLibrary library;
  // The pointer is brought to the base class before its type is lost: the receiver has to cast
  // back from void to exactly that type, or the address could be off.
  return static_cast<const maquetra::PdfFinishingLibrary*>(&library);
}
