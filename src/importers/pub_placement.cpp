#include "importers/pub_placement.h"

#include <QDir>
#include <cmath>
#include <set>

#include "document/ids.h"
#include "document/rich_text.h"
#include "importers/metafile.h"
#include "importers/pub_pictures.h"

namespace maquetra {

namespace {

constexpr double kPixelsPerInch = 96.0;
constexpr double kPixelsPerPoint = 96.0 / 72.0;
constexpr int kMaxCanvasSide = 100000;
constexpr int kMaxPages = 10000;
constexpr qsizetype kPictureBytesPerFileByte = 2;
const QString kFallbackFont = QStringLiteral("Arial");
const QString kNoFill = QStringLiteral("transparent");
const QString kDelayStream = QStringLiteral("Escher/EscherDelayStm");

double px(double inches) { return std::clamp(inches * kPixelsPerInch, -1e7, 1e7); }

QString colour_text(uint32_t rgb) {
  return QStringLiteral("#%1").arg(rgb & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

// Story text as a text layer holds it: paragraphs and line breaks as LF, tabs kept, other
// control characters dropped.
QString layer_text(const QString& stored) {
  QString text;
  text.reserve(stored.size());
  for (const QChar c : stored) {
    const char16_t unit = c.unicode();
    if (unit == u'\r' || unit == u'\v' || unit == u'\n') {
      text.append(QLatin1Char('\n'));
    } else if (unit == u'\t' || unit >= 0x20) {
      text.append(c);
    }
  }
  return text;
}

struct Tally {
  int continued_frames = 0;
  int tables = 0;
  int autoshapes = 0;
  int diagonal_lines = 0;
  int rotated = 0;
  int empty_picture_frames = 0;
  std::set<uint32_t> stories_placed;
};

class PagePlacer {
 public:
  PagePlacer(PubDocument& document, const pub::PubLayout& layout, const std::optional<QString>& asset_dir,
             PubImportReport& report)
      : layout_(layout),
        asset_dir_(asset_dir),
        report_(report),
        stories_(document.stories()),
        delay_(document.stream(kDelayStream)),
        byte_budget_(kPictureBytesPerFileByte * document.file_size()) {}

  PageModel page(const pub::LayoutPage& source, int number) {
    PageModel page = PageModel::make_default();
    page.name = QStringLiteral("Page %1").arg(number);
    page.canvas.width = std::clamp(static_cast<int>(std::lround(px(layout_.width))), 1, kMaxCanvasSide);
    page.canvas.height = std::clamp(static_cast<int>(std::lround(px(layout_.height))), 1, kMaxCanvasSide);
    page.canvas.background = BackgroundModel{QStringLiteral("color"), QStringLiteral("#FFFFFF"), std::nullopt};
    groups_.clear();
    if (source.master) {
      if (const auto master = layout_.masters.find(*source.master); master != layout_.masters.end()) {
        for (const pub::LayoutShape& shape : master->second.shapes) add_shape(page, shape);
      }
    }
    for (const pub::LayoutShape& shape : source.shapes) add_shape(page, shape);
    return page;
  }

  const Tally& tally() const { return tally_; }
  const quill::StoryTable& stories() const { return stories_; }

 private:
  void add_shape(PageModel& page, const pub::LayoutShape& shape) {
    if (shape.rotation != 0 && shape.kind != pub::ShapeKind::Group) ++tally_.rotated;
    switch (shape.kind) {
      case pub::ShapeKind::Group:
        add_group(page, shape);
        return;
      case pub::ShapeKind::Table:
        ++tally_.tables;
        [[fallthrough]];
      case pub::ShapeKind::TextFrame:
        add_text_frame(page, shape);
        return;
      case pub::ShapeKind::PictureFrame:
        add_picture_frame(page, shape);
        return;
      case pub::ShapeKind::Line:
        add_line(page, shape);
        return;
      case pub::ShapeKind::Other:
        if (shape.fill || shape.line) ++tally_.autoshapes;
        [[fallthrough]];
      case pub::ShapeKind::Rectangle:
      case pub::ShapeKind::Ellipse:
        add_box(page, shape, shape.kind == pub::ShapeKind::Ellipse);
        return;
    }
  }

  void add_group(PageModel& page, const pub::LayoutShape& shape) {
    GroupModel group;
    group.group_id = new_uuid();
    groups_[shape.id] = group.group_id;
    page.groups.push_back(std::move(group));
  }

  template <typename Object>
  void add_layer(PageModel& page, const pub::LayoutShape& shape, const QString& name, const QString& section,
                 Object object) {
    object.x = px(shape.x);
    object.y = px(shape.y);
    object.width = std::max(1.0, px(shape.width));
    object.height = std::max(1.0, px(shape.height));
    object.rotation = shape.rotation;
    object.z_order = static_cast<int>(page.layers.size());
    object.id = new_uuid();
    object.name = name;
    LayerModel layer;
    layer.id = new_uuid();
    layer.name = name;
    layer.section_name = section;
    if (shape.group) {
      if (const auto group = groups_.find(*shape.group); group != groups_.end()) layer.group_id = group->second;
    }
    layer.object = std::move(object);
    page.layers.push_back(std::move(layer));
  }

  // A rectangle or ellipse; a frame's own background and border are one too.
  void add_box(PageModel& page, const pub::LayoutShape& shape, bool ellipse) {
    if (!shape.fill && !shape.line) return;
    ShapeObjectModel box;
    box.shape_type = ellipse ? QStringLiteral("ellipse") : QStringLiteral("rect");
    box.fill = shape.fill ? colour_text(*shape.fill) : kNoFill;
    if (shape.line) {
      box.stroke = colour_text(*shape.line);
      box.stroke_width = std::max(1, static_cast<int>(std::lround(shape.line_width_pt * kPixelsPerPoint)));
    } else {
      box.stroke_style = StrokeStyle::None;
      box.stroke_width = 0;
    }
    ++report_.shapes_placed;
    add_layer(page, shape, QStringLiteral("Shape %1").arg(report_.shapes_placed), QStringLiteral("Imported shapes"),
              std::move(box));
  }

  // Lines become thin filled boxes: along the box for horizontal and vertical lines.
  void add_line(PageModel& page, const pub::LayoutShape& shape) {
    if (!shape.line) return;
    const double thickness = std::max(1.0 / kPixelsPerInch, shape.line_width_pt / 72.0);
    if (px(shape.width) >= 1 && px(shape.height) >= 1) ++tally_.diagonal_lines;
    pub::LayoutShape bar = shape;
    if (shape.width >= shape.height) {
      bar.y = shape.y + shape.height / 2 - thickness / 2;
      bar.height = thickness;
    } else {
      bar.x = shape.x + shape.width / 2 - thickness / 2;
      bar.width = thickness;
    }
    bar.fill = shape.line;
    bar.line.reset();
    add_box(page, bar, false);
  }

  void add_text_frame(PageModel& page, const pub::LayoutShape& shape) {
    if (shape.continues_chain()) {
      ++tally_.continued_frames;
      return;
    }
    add_box(page, shape, false);
    const quill::Story* story = shape.story ? stories_.find(*shape.story) : nullptr;
    if (story == nullptr || !tally_.stories_placed.insert(story->id).second) return;
    std::vector<TextRunModel> runs;
    for (const quill::StoryRun& run : story->runs) runs.push_back(text_run(run));
    // The story's closing paragraph mark ends no line of its own.
    while (!runs.empty() && runs.back().text.endsWith(QLatin1Char('\n'))) {
      runs.back().text.chop(1);
      if (runs.back().text.isEmpty()) runs.pop_back();
    }
    if (runs.empty()) return;
    TextObjectModel text;
    const TextRunModel& first = runs.front();
    text.font_family = first.font_family.value_or(kFallbackFont);
    text.font_size = first.font_size.value_or(10);
    text.bold = first.bold.value_or(false);
    text.italic = first.italic.value_or(false);
    text.underline = first.underline.value_or(false);
    text.color = first.color.value_or(QStringLiteral("#000000"));
    text.text = plain_text_from_runs(runs);
    text.runs = normalize_runs(runs, &text);
    text.text_padding = static_cast<int>(std::lround(px(shape.margins[0])));
    text.line_height = 100;
    report_.frames_placed++;
    add_layer(page, shape, QStringLiteral("Text %1").arg(tally_.stories_placed.size()), QStringLiteral("Imported text"),
              std::move(text));
  }

  TextRunModel text_run(const quill::StoryRun& run) const {
    TextRunModel result;
    result.text = layer_text(run.text);
    result.bold = run.style.bold;
    result.italic = run.style.italic;
    result.underline = run.style.underline;
    if (run.style.size_pt)
      result.font_size = std::clamp(static_cast<int>(std::lround(*run.style.size_pt)), 1, 1000);
    if (run.style.font && *run.style.font < static_cast<uint32_t>(stories_.fonts.size()))
      result.font_family = stories_.fonts[static_cast<qsizetype>(*run.style.font)];
    uint32_t rgb = 0;  // text without a colour is black
    if (run.style.colour && *run.style.colour < stories_.colours.size()) {
      rgb = pub::resolve_colour(stories_.colours[*run.style.colour], layout_.palette).value_or(0);
    }
    result.color = colour_text(rgb);
    return result;
  }

  void add_picture_frame(PageModel& page, const pub::LayoutShape& shape) {
    add_box(page, shape, false);
    std::optional<QString> file;
    if (shape.picture_offset) file = picture_file(*shape.picture_offset, shape);
    if (!file) {
      if (!shape.picture_offset) ++tally_.empty_picture_frames;
      return;
    }
    report_.frames_placed++;
    if (file->isEmpty()) return;  // a preview: counted, not written
    ImageObjectModel image;
    image.asset_id = *file;
    image.scale_mode = QStringLiteral("fill");
    add_layer(page, shape, QStringLiteral("Picture %1").arg(report_.frames_placed), QStringLiteral("Imported pictures"),
              std::move(image));
  }

  // The asset file of the picture at `offset`, written on first use; empty in a preview,
  // none when the picture could not be recovered (counted and reported once).
  std::optional<QString> picture_file(uint32_t offset, const pub::LayoutShape& shape) {
    if (const auto known = pictures_.find(offset); known != pictures_.end()) return known->second;
    std::optional<QString> file = recover_picture(offset, shape);
    if (file) {
      ++report_.images_recovered;
    } else {
      ++report_.images_failed;
    }
    pictures_[offset] = file;
    return file;
  }

  std::optional<QString> recover_picture(uint32_t offset, const pub::LayoutShape& shape) {
    const int number = static_cast<int>(shape.picture_entry);
    const std::optional<escher::EscherImage> image = escher::blip_at(delay_, offset);
    if (!image) {
      report_.warnings << QStringLiteral("Picture %1 is damaged or missing from the file").arg(number);
      return std::nullopt;
    }
    if (image->size > byte_budget_ - bytes_kept_) {
      report_.warnings << QStringLiteral("Picture %1 was left out: together with the others it takes more than "
                                         "twice the size of the file, which only damaged data does")
                              .arg(number);
      return std::nullopt;
    }
    bytes_kept_ += image->size;
    QByteArray bytes;
    QString extension = image->extension;
    if (escher::is_metafile_extension(extension)) {
      std::optional<metafile::Converted> converted = convert_metafile(*image, shape, number);
      if (!converted) return std::nullopt;
      bytes = std::move(converted->bytes);
      extension = converted->extension;
    } else {
      if (!check_.can_open(image->payload())) {
        report_.warnings << QStringLiteral("Picture %1 (%2) is damaged and could not be opened")
                                .arg(number)
                                .arg(extension.toUpper());
        return std::nullopt;
      }
      bytes = image->payload().toByteArray();
    }
    if (!asset_dir_) return QString();
    if (!QDir().mkpath(*asset_dir_)) throw OSError(QStringLiteral("Could not create folder %1").arg(*asset_dir_));
    const QString file_name =
        QStringLiteral("pub-image-%1.%2").arg(number, 3, 10, QLatin1Char('0')).arg(extension);
    if (const std::optional<QString> error = write_picture(QDir(*asset_dir_).filePath(file_name), bytes)) {
      report_.warnings << QStringLiteral("Could not write %1: %2").arg(file_name, *error);
      return std::nullopt;
    }
    return file_name;
  }

  std::optional<metafile::Converted> convert_metafile(const escher::EscherImage& image,
                                                       const pub::LayoutShape& shape, int number) {
    const QString kind = image.extension.toUpper();
    const metafile::Format format =
        image.extension == QLatin1String("emf") ? metafile::Format::Emf : metafile::Format::Wmf;
    std::optional<metafile::Picture> picture;
    if (image.extension != QLatin1String("pict")) {
      if (std::optional<QByteArray> bytes = metafile::unpack_blip(image.payload()))
        picture = metafile::Picture::parse(std::move(*bytes), format);
    }
    std::optional<metafile::Converted> converted =
        picture ? metafile::convert(*picture, QSizeF(shape.width, shape.height)) : std::nullopt;
    if (!converted) {
      report_.warnings << QStringLiteral("Picture %1 (%2) could not be converted").arg(number).arg(kind);
      return std::nullopt;
    }
    if (!converted->unsupported.isEmpty()) {
      report_.warnings << QStringLiteral("Picture %1 (%2) was converted to a 300 ppi PNG without what these records "
                                         "draw: %3")
                              .arg(number)
                              .arg(kind, converted->unsupported.join(QStringLiteral(", ")));
    }
    return converted;
  }

  const pub::PubLayout& layout_;
  const std::optional<QString>& asset_dir_;
  PubImportReport& report_;
  quill::StoryTable stories_;
  QByteArray delay_;
  qsizetype byte_budget_;
  qsizetype bytes_kept_ = 0;
  PictureCheck check_;
  std::map<uint32_t, std::optional<QString>> pictures_;
  std::map<uint32_t, QString> groups_;  // group shape id -> group id on the current page
  Tally tally_;
};

void add_limitations(const PagePlacer& placer, PubImportReport& report) {
  const Tally& tally = placer.tally();
  int unplaced = 0;
  for (const quill::Story& story : placer.stories().stories) {
    if (tally.stories_placed.count(story.id) == 0 && !layer_text(story.text()).trimmed().isEmpty()) ++unplaced;
  }
  QStringList& lines = report.limitations;
  if (tally.continued_frames > 0) {
    lines << QStringLiteral("Linked text frames - each story is placed whole in the first frame of its chain; "
                            "the %1 frame(s) it flowed on into were left out")
                 .arg(tally.continued_frames);
  }
  if (tally.tables > 0) {
    lines << QStringLiteral("%1 table(s) arrive as one text frame holding the cells' text").arg(tally.tables);
  }
  lines << QStringLiteral("WordArt and mail-merge fields");
  if (unplaced > 0) lines << QStringLiteral("%1 stories that no frame on a page shows").arg(unplaced);
  if (tally.autoshapes > 0)
    lines << QStringLiteral("%1 drawn shape(s) other than boxes and ellipses arrive as boxes").arg(tally.autoshapes);
  if (tally.diagonal_lines > 0)
    lines << QStringLiteral("%1 slanted line(s) arrive as straight lines").arg(tally.diagonal_lines);
  if (tally.rotated > 0)
    lines << QStringLiteral("Rotation of %1 shape(s) - kept in their settings, drawn upright").arg(tally.rotated);
  if (tally.empty_picture_frames > 0) {
    lines << QStringLiteral("%1 picture frame(s) whose picture this file keeps where it cannot be read")
                 .arg(tally.empty_picture_frames);
  }
}

}  // namespace

void place_layout(PubDocument& document, const pub::PubLayout& layout, const std::optional<QString>& asset_dir,
                  ProjectModel& project, PubImportReport& report) {
  PagePlacer placer(document, layout, asset_dir, report);
  const int pages = std::min<int>(static_cast<int>(layout.pages.size()), kMaxPages);
  project.pages.clear();
  for (int i = 0; i < pages; ++i) project.pages.push_back(placer.page(layout.pages[static_cast<size_t>(i)], i + 1));
  if (static_cast<int>(layout.pages.size()) > kMaxPages) {
    report.warnings << QStringLiteral("The file states %1 pages; only the first %2 were created")
                           .arg(layout.pages.size())
                           .arg(kMaxPages);
  }
  report.pages = pages;
  report.pages_known = true;
  report.positions_kept = true;
  add_limitations(placer, report);
}

}  // namespace maquetra
