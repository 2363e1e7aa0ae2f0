/*
 * Builds a project and a report from an opened Publisher document. When the layout reader finds
 * pages, place_layout puts the objects at their places. Otherwise the text blocks are spread over
 * the stated number of pages and stacked, and the pictures are added below them. Damage is
 * reported last, because the list of unreadable streams fills up while the readers work. The asset
 * folder is optional: without one, the stacked path checks and counts pictures but writes and
 * places none.
 */
#include "importers/pub_import.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QTextDocument>
#include <cmath>

#include "document/font_library.h"
#include "document/text_layout.h"
#include "document/ids.h"
#include "importers/pub_pictures.h"
#include "importers/pub_placement.h"
#include "importers/quill.h"
#include "importers/unicode_text.h"

namespace maquetra {

namespace {

constexpr int kHeadingSize = 32;
constexpr int kBodySize = 18;
constexpr int kLineHeight = 130;  // per cent
// The same spacing as kLineHeight, as a factor. The two must change together, or measured boxes no
// longer match the text set in them.
constexpr double kLineHeightFactor = 1.3;
constexpr double kMinimumTextHeight = 48;
constexpr int kPictureWidth = 320;
constexpr int kPictureHeight = 240;

const QString kTextColor = QStringLiteral("#111111");
const QString kPageColor = QStringLiteral("#FFFFFF");
const QString kFontFamily = QStringLiteral("Arial");

// Guesses a heading from its form: one line, not too long, no punctuation at its end and no
// sentence break inside. "Summer sale" passes; "Open daily. Free entry" does not, because of the
// full stop and space.
bool is_heading(const QString& block) {
  const QString text = unicode::strip_whitespace(block);
  if (text.isEmpty() || text.contains(QLatin1Char('\n'))) return false;
  if (unicode::character_count(text) > HEADING_MAX_LENGTH) return false;
  if (QStringView(u".!?,;:").contains(text.back())) return false;
  return !text.contains(QLatin1String(". "));
}

LayerModel make_layer(const QString& name, const QString& section, ObjectModel object) {
  LayerModel layer;
  layer.id = new_uuid();
  layer.name = name;
  layer.section_name = section;
  // A reference into `object`, so id and name have to be set before the object is moved into the
  // layer.
  BaseObjectModel& base = base_of(object);
  base.id = new_uuid();
  base.name = name;
  layer.object = std::move(object);
  return layer;
}

// Stacks the blocks from the top margin down, each one TEXT_BLOCK_GAP below the measured height of
// the one before.
PageModel layout_page(const QStringList& blocks, int number) {
  PageModel page = PageModel::make_default();
  page.name = QStringLiteral("Page %1").arg(number);
  page.canvas.width = DEFAULT_PAGE_WIDTH;
  page.canvas.background = BackgroundModel{QStringLiteral("color"), kPageColor, std::nullopt};
  double y = TEXT_MARGIN;
  for (const QString& block : blocks) {
    const bool heading = is_heading(block);
    TextObjectModel text;
    text.x = TEXT_MARGIN;
    text.y = y;
    text.width = DEFAULT_PAGE_WIDTH - 2 * TEXT_MARGIN;
    text.font_size = heading ? kHeadingSize : kBodySize;
    // Height depends on the size and weight chosen just above, so the font size must be set first.
    text.height = measure_text_height(block, text.width, text.font_size, heading);
    text.text = block;
    text.font_family = kFontFamily;
    text.color = kTextColor;
    text.bold = heading;
    text.line_height = kLineHeight;
    // The layer is not added yet, so the count is its own index: the first text gets 0, and the
    // name below adds 1 to it.
    text.z_order = static_cast<int>(page.layers.size());
    y += text.height + TEXT_BLOCK_GAP;
    const QString name = QStringLiteral("Text %1").arg(page.layers.size() + 1);
    page.layers.push_back(make_layer(name, QStringLiteral("Imported text"), std::move(text)));
  }
  // The page grows with its text but never falls below the default height. The cap comes before
  // the cast, since a double beyond the int range cannot be converted.
  page.canvas.height = std::max(DEFAULT_PAGE_HEIGHT, static_cast<int>(std::min(y, 2e9)) + TEXT_MARGIN);
  return page;
}

// Spreads the blocks evenly, rounding up: 7 blocks on 3 pages give 3, 3 and 1. `pages` must be at
// least 1, as it is the divisor.
std::vector<PageModel> layout_pages(const QStringList& blocks, int pages) {
  const qsizetype per_page =
      blocks.isEmpty() ? 1 : std::max<qsizetype>(1, (blocks.size() + pages - 1) / pages);
  std::vector<PageModel> result;
  result.reserve(static_cast<size_t>(pages));
  for (int i = 0; i < pages; ++i) {
    // Rounding up can use up the blocks early. With 5 blocks on 4 pages, 2 to a page, the last
    // page would start at 6; it is held at 5 and stays empty.
    const qsizetype first = std::min<qsizetype>(qsizetype{i} * per_page, blocks.size());
    result.push_back(layout_page(blocks.mid(first, per_page), i + 1));
  }
  return result;
}

// Puts a picture below the lowest edge on the page, so pictures added one after another stack up
// without overlapping.
void place_picture(PageModel& page, const QString& file_name, int number) {
  double bottom = TEXT_MARGIN;
  if (!page.layers.empty()) {
    bottom = 0;
    for (const LayerModel& layer : page.layers)
      bottom = std::max(bottom, layer.base().y + layer.base().height);
  }
  ImageObjectModel image;
  image.x = TEXT_MARGIN;
  image.y = bottom + IMAGE_GAP;
  image.width = kPictureWidth;
  image.height = kPictureHeight;
  image.z_order = static_cast<int>(page.layers.size());
  image.asset_id = file_name;
  page.layers.push_back(make_layer(QStringLiteral("Picture %1").arg(number),
                                   QStringLiteral("Imported pictures"), std::move(image)));
  const double needed = bottom + IMAGE_GAP + kPictureHeight + TEXT_MARGIN;
  // Only ever makes the page taller, with the same cap before the cast as in layout_page.
  page.canvas.height = std::max(page.canvas.height, static_cast<int>(std::min(needed, 2e9)));
}

// Counts, checks, writes and places the document's pictures (only counts and checks them
// in a preview, without an asset folder).
void attach_pictures(PubDocument& document, const std::vector<escher::EscherImage>& pictures,
                     const std::optional<QString>& asset_dir, ProjectModel& project,
                     PubImportReport& report) {
  // Leaves before the folder is made, so a document without pictures creates none.
  if (pictures.empty()) return;
  if (asset_dir && !QDir().mkpath(*asset_dir)) {
    throw OSError(QCoreApplication::translate("Importers", "Could not create folder %1").arg(*asset_dir));
  }
  // Limits the picture data kept in all, in proportion to the file's size, as damaged records can
  // claim the same bytes many times.
  const qsizetype byte_budget = PICTURE_BYTES_PER_FILE_BYTE * document.file_size();
  qsizetype bytes_kept = 0;
  int metafiles = 0;
  int over_budget = 0;
  int placed = 0;
  int number = 0;
  PictureCheck check;
  for (const escher::EscherImage& picture : pictures) {
    // Counts skipped pictures too, so numbers in file names and warnings follow the order found.
    // If the second picture is a metafile, the third is still written as pub-image-003, though its
    // layer is named "Picture 2".
    ++number;
    if (escher::is_metafile_extension(picture.extension)) {
      ++metafiles;
      ++report.images_failed;
      continue;
    }
    // Compares with what is left of the budget, so the sizes are never added up past it. The loop
    // goes on, as a smaller picture may still fit.
    if (picture.size > byte_budget - bytes_kept) {
      ++over_budget;
      ++report.images_failed;
      continue;
    }
    if (!check.can_open(picture.payload())) {
      ++report.images_failed;
      report.warnings << QCoreApplication::translate("Importers",
                                                     "Picture %1 (%2) is damaged and could not be opened")
                             .arg(number)
                             .arg(picture.extension.toUpper());
      continue;
    }
    // Charged as soon as the picture proves readable, so one that then fails to be written still
    // uses its share.
    bytes_kept += picture.size;
    // In a preview a readable picture counts as recovered, and nothing is written or placed.
    if (!asset_dir) {
      ++report.images_recovered;
      continue;
    }
    const QString file_name =
        QStringLiteral("pub-image-%1.%2").arg(number, 3, 10, QLatin1Char('0')).arg(picture.extension);
    if (const std::optional<QString> error =
            write_picture(QDir(*asset_dir).filePath(file_name), picture.payload())) {
      ++report.images_failed;
      report.warnings
          << QCoreApplication::translate("Importers", "Could not write %1: %2").arg(file_name, *error);
      continue;
    }
    ++report.images_recovered;
    // One picture to each page in turn, and the rest on the last page: five pictures on three
    // pages go to indexes 0, 1, 2, 2 and 2.
    const int page = std::min(placed++, project.page_count() - 1);
    place_picture(project.pages[static_cast<size_t>(page)], file_name, report.images_recovered);
  }
  if (over_budget > 0) {
    report.warnings << QCoreApplication::translate(
                           "Importers",
                           "%1 more picture(s) were left out: together with the others they take more than "
                           "twice the size of the file, which only damaged data does")
                           .arg(over_budget);
  }
  // A preview leaves this note out; there the metafiles show only in the count of failed pictures.
  if (asset_dir && metafiles > 0) {
    report.limitations << QCoreApplication::translate(
                              "Importers",
                              "%1 picture(s) are Windows metafiles (EMF/WMF), which cannot be converted")
                              .arg(metafiles);
  }
}

// What the file itself shows to be lost: streams that could not be read, a text stream
// that is not one, pictures the picture store lists but the file no longer holds.
void report_damage(PubDocument& document, size_t pictures_found, PubImportReport& report) {
  // These entries exist only for streams already asked for, which is why this function has to run
  // after the readers.
  for (const UnreadableStream& stream : document.unreadable_streams()) {
    report.warnings << QCoreApplication::translate(
                           "Importers",
                           "Part of the file could not be read (%1: %2); whatever it holds is missing")
                           .arg(stream.name, stream.error);
  }
  const QByteArray text = document.stream(quill::QUILL_STREAM);
  // An empty text stream is no damage of its own: it is either absent or already named by the loop
  // above.
  if (!text.isEmpty() && !quill::is_quill_stream(text)) {
    report.warnings << QCoreApplication::translate(
        "Importers",
        "The text part of the file is damaged (it does not begin as a text stream should), "
        "so no text could be recovered");
  }
  const int listed = document.pictures_listed();
  // Only a shortfall is reported. Finding more pictures than are listed is normal when they come
  // from elsewhere in the file.
  if (static_cast<size_t>(listed) > pictures_found) {
    report.warnings << (pictures_found == 0
                            ? QCoreApplication::translate(
                                  "Importers",
                                  "The file lists %1 picture(s), but none could be found; they are "
                                  "damaged or missing")
                                  .arg(listed)
                            : QCoreApplication::translate(
                                  "Importers",
                                  "The file lists %1 picture(s), but only %2 could be found; the others "
                                  "are damaged or missing")
                                  .arg(listed)
                                  .arg(pictures_found));
  }
}

// What the stacked layout leaves behind, on every import that uses it.
void add_stacked_limitations(PubImportReport& report) {
  report.limitations << QCoreApplication::translate(
      "Importers",
      "Original positions, sizes and colours - text arrives stacked in reading order, ready to move");
  report.limitations << QCoreApplication::translate("Importers", "Tables, WordArt and mail-merge fields");
  if (!report.pages_known) {
    report.limitations << QCoreApplication::translate(
        "Importers",
        "Page breaks - this file keeps its page layout in a part of the format that cannot be read, "
        "so everything arrives on one page in reading order");
  }
  if (report.shapes_seen > 0) {
    report.limitations << QCoreApplication::translate(
                              "Importers",
                              "%1 drawing shapes (boxes, lines and borders) were detected but not recreated")
                              .arg(report.shapes_seen);
  }
}

}  // namespace

// Measures the text with Qt when it can and otherwise falls back to estimate_text_height. Both
// ways return at least kMinimumTextHeight.
double measure_text_height(const QString& body, double width, int font_size, bool bold) {
  // Fonts need a QGuiApplication, so a run without one gets the estimate, as does a text beyond
  // TEXT_LAYOUT_LIMIT.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr &&
      body.size() <= TEXT_LAYOUT_LIMIT) {
    ensure_application_fonts();
    QTextDocument document;
    QFont font(kFontFamily);
    font.setPointSize(font_size);
    font.setBold(bold);
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    document.setPlainText(body);
    apply_text_layout_plan(document, plan_text_layout(document, {width, 100, 0}));
    // The width has to be set before the size is read, because the height depends on where the
    // lines wrap.
    document.setTextWidth(width);
    const double height = document.size().height();
    if (height > 0) return std::max(kMinimumTextHeight, height * kLineHeightFactor);
  }
  return estimate_text_height(body, width, font_size);
}

// Takes a character as 0.55 of the font size wide. At size 18 and width 600 a line holds 60
// characters, so 130 characters need 3 lines and 3 × 18 × 1.45 = 78.3 in height.
double estimate_text_height(const QString& body, double width, int font_size) {
  const double average_width = std::max(1.0, font_size * 0.55);
  const double per_line = std::max(1.0, std::floor(width / average_width));
  double lines = 0;
  for (const QString& line : body.split(QLatin1Char('\n'))) {
    // An empty line still takes up one line.
    lines += std::max(1.0, std::ceil(static_cast<double>(unicode::character_count(line)) / per_line));
  }
  return std::max(kMinimumTextHeight, lines * font_size * 1.45);
}

PubImportResult import_pub(const QString& path, const std::optional<QString>& asset_dir,
                           const std::optional<QString>& project_name) {
  PubDocument document(path);
  return import_pub(document, asset_dir, project_name);
}

// Runs the whole import on an open document. Throws only where no import is possible, such as a
// file without Publisher streams; lesser losses go into the report.
PubImportResult import_pub(PubDocument& document, const std::optional<QString>& asset_dir,
                           const std::optional<QString>& project_name) {
  const QFileInfo source(document.path());
  PubImportReport report;
  report.source_path = document.path();
  if (!document.is_publisher()) {
    throw PubImportError(QCoreApplication::translate(
                             "Importers",
                             "%1 is a compound document but has no Publisher content. It may be a Word "
                             "or Excel file with the wrong extension.")
                             .arg(source.fileName()));
  }
  const QStringList blocks = document.text_blocks();
  report.text_blocks = static_cast<int>(blocks.size());
  for (const QString& block : blocks) report.characters += unicode::character_count(block);
  report.shapes_seen = document.shape_count();
  // An empty project name counts as none, and the file's name without its last suffix is used.
  const QString name = project_name && !project_name->isEmpty() ? *project_name : source.completeBaseName();
  PubImportResult result{ProjectModel::make(new_uuid(), name), {}};
  // Fetched before the branch because report_damage needs the number found on either path.
  const std::vector<escher::EscherImage> pictures = document.images();
  // A layout without pages is no use for placing, so it takes the stacked path as well.
  if (const std::optional<pub::PubLayout> layout = document.layout(); layout && !layout->pages.empty()) {
    place_layout(document, *layout, asset_dir, result.project, report);
  } else {
    const int stated_pages = document.page_count();
    // A count of 0 still gives one page to hold the text. `pages_known` is then false, which adds
    // the note about lost page breaks.
    report.pages = std::clamp(stated_pages, 1, MAX_IMPORTED_PAGES);
    report.pages_known = stated_pages > 0;
    if (stated_pages > MAX_IMPORTED_PAGES) report.warnings << too_many_pages_warning(stated_pages);
    result.project.pages = layout_pages(blocks, report.pages);
    report.fonts = document.stories().fonts_used();
    attach_pictures(document, pictures, asset_dir, result.project, report);
  }
  report_damage(document, pictures.size(), report);
  if (!report.positions_kept) add_stacked_limitations(report);
  // Has to come after both paths have filled in their counts, or a good import would be reported
  // as empty.
  if (!report.recovered_anything()) {
    report.warnings << QCoreApplication::translate(
        "Importers",
        "No text or pictures were found. The file may be empty, "
        "or written by a Publisher version this importer does not understand.");
  }
  result.report = std::move(report);
  return result;
}

}  // namespace maquetra
