#include "importers/pub_placement.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <cmath>
#include <set>

#include "document/font_library.h"
#include "document/text_layout.h"
#include "document/ids.h"
#include "document/rich_text.h"
#include "importers/metafile.h"
#include "importers/pub_pictures.h"

namespace maquetra {

namespace {

constexpr double kPixelsPerInch = 96.0;
constexpr double kPixelsPerPoint = 96.0 / 72.0;
constexpr int kMaxCanvasSide = 100000;
// Frames one linked story flows through at most; frames beyond are left out.
constexpr size_t kMaxChainFrames = 256;
const QString kFallbackFont = QStringLiteral("Arial");
const QString kNoFill = QStringLiteral("transparent");
const QString kDelayStream = QStringLiteral("Escher/EscherDelayStm");
const QString kDrawingStream = QStringLiteral("Escher/EscherStm");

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

// The runs split at a character offset of their joined text.
std::pair<std::vector<TextRunModel>, std::vector<TextRunModel>> split_runs(
    const std::vector<TextRunModel>& runs, qsizetype at) {
  std::pair<std::vector<TextRunModel>, std::vector<TextRunModel>> parts;
  for (const TextRunModel& run : runs) {
    if (at >= run.text.size()) {
      parts.first.push_back(run);
    } else if (at <= 0) {
      parts.second.push_back(run);
    } else {
      TextRunModel head = run;
      TextRunModel tail = run;
      head.text = run.text.left(at);
      tail.text = run.text.mid(at);
      parts.first.push_back(std::move(head));
      parts.second.push_back(std::move(tail));
    }
    at -= run.text.size();
  }
  return parts;
}

// Drops the line break that ends the runs: a frame's last paragraph mark ends no line.
void chop_final_break(std::vector<TextRunModel>& runs) {
  while (!runs.empty() && runs.back().text.endsWith(QLatin1Char('\n'))) {
    runs.back().text.chop(1);
    if (runs.back().text.isEmpty()) runs.pop_back();
  }
}

// How many characters of a text object fit in its box, inside its padding: laid out by Qt
// when a GUI application exists, else estimated; a cut falls at the start of a line.
qsizetype characters_that_fit(const TextObjectModel& text) {
  const double width = std::max(1.0, text.width - 2.0 * text.text_padding);
  const double height = std::max(1.0, text.height - 2.0 * text.text_padding);
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr &&
      text.text.size() <= TEXT_LAYOUT_LIMIT) {
    ensure_application_fonts();
    QTextDocument document;
    document.setDocumentMargin(0);
    // Inserted run by run, so that document positions are positions in the text.
    QTextCursor cursor(&document);
    const std::vector<TextRunModel> runs =
        text.runs.empty() ? std::vector<TextRunModel>{TextRunModel{text.text, {}, {}, {}, {}, {}, {}}}
                          : text.runs;
    for (const TextRunModel& run : runs) {
      QTextCharFormat format;
      format.setFontFamilies({run.font_family.value_or(text.font_family)});
      format.setFontPointSize(run.font_size.value_or(text.font_size));
      format.setFontWeight(run.bold.value_or(text.bold) ? QFont::Bold : QFont::Normal);
      format.setFontItalic(run.italic.value_or(text.italic));
      cursor.insertText(run.text, format);
    }
    // Laid out as the scene lays it out: linear however long its words are.
    apply_text_layout_plan(document, plan_text_layout(document, {width, 100, 0}));
    document.setTextWidth(width);
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
      const double top = layout->blockBoundingRect(block).top();
      const QTextLayout* lines = block.layout();
      for (int i = 0; lines != nullptr && i < lines->lineCount(); ++i) {
        const QTextLine line = lines->lineAt(i);
        if (top + line.y() + line.height() > height) return block.position() + line.textStart();
      }
    }
    return text.text.size();
  }
  qsizetype low = 0;
  qsizetype high = text.text.size();
  while (low < high) {
    const qsizetype middle = (low + high + 1) / 2;
    if (estimate_text_height(text.text.left(middle), width, text.font_size) <= height) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  if (low == text.text.size()) return low;
  const qsizetype space = std::max(text.text.lastIndexOf(QLatin1Char(' '), low - 1),
                                   text.text.lastIndexOf(QLatin1Char('\n'), low - 1));
  return space > 0 ? space + 1 : low;
}

// The part of a linked story one frame of its chain shows.
struct ChainPart {
  std::vector<TextRunModel> runs;
  int chain = 0;  // numbered from 1 in the order chains are met
  int index = 0;  // from 0
  int frames = 0;
};

struct Tally {
  int continued_frames = 0;
  int chains = 0;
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
        byte_budget_(PICTURE_BYTES_PER_FILE_BYTE * document.file_size()) {
    flow_chains();
  }

  PageModel page(const pub::LayoutPage& source, int number) {
    PageModel page = PageModel::make_default();
    page.name = QStringLiteral("Page %1").arg(number);
    page.canvas.width = std::clamp(static_cast<int>(std::lround(px(layout_.width))), 1, kMaxCanvasSide);
    page.canvas.height = std::clamp(static_cast<int>(std::lround(px(layout_.height))), 1, kMaxCanvasSide);
    page.canvas.background =
        BackgroundModel{QStringLiteral("color"), QStringLiteral("#FFFFFF"), std::nullopt};
    groups_.clear();
    if (source.master) {
      if (const auto master = layout_.masters.find(*source.master); master != layout_.masters.end()) {
        from_master_ = true;  // master shapes, stories included, repeat on every page
        for (const pub::LayoutShape& shape : master->second.shapes) add_shape(page, shape);
        from_master_ = false;
      }
    }
    for (const pub::LayoutShape& shape : source.shapes) add_shape(page, shape);
    return page;
  }

  // Stored pictures no frame on a page shows.
  int pictures_not_shown(QByteArrayView drawing) const {
    std::set<uint32_t> unshown;
    for (const uint32_t offset : escher::picture_store_offsets(drawing)) {
      if (pictures_.count(offset) == 0 && escher::blip_at(delay_, offset)) unshown.insert(offset);
    }
    return static_cast<int>(unshown.size());
  }

  const Tally& tally() const { return tally_; }
  const quill::StoryTable& stories() const { return stories_; }

 private:
  void add_shape(PageModel& page, const pub::LayoutShape& shape) {
    if (shape.rotation != 0 && shape.kind != pub::ShapeKind::Group) ++tally_.rotated;
    switch (shape.kind) {
      case pub::ShapeKind::Group:
        add_group(shape);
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

  // A group of the file becomes a group of the page once a member is placed.
  void add_group(const pub::LayoutShape& shape) { groups_[shape.id] = new_uuid(); }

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
      if (const auto group = groups_.find(*shape.group); group != groups_.end()) {
        layer.group_id = group->second;
        const bool known = std::any_of(page.groups.begin(), page.groups.end(), [&](const GroupModel& record) {
          return record.group_id == group->second;
        });
        if (!known) page.groups.push_back(GroupModel{group->second});
      }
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
    add_layer(page, shape, QStringLiteral("Shape %1").arg(report_.shapes_placed),
              QStringLiteral("Imported shapes"), std::move(box));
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
    const auto part = chain_parts_.find(shape.id);
    if (shape.continues_chain() && part == chain_parts_.end()) {
      ++tally_.continued_frames;  // its chain does not lead to it from a first frame
      return;
    }
    add_box(page, shape, false);
    const quill::Story* story = shape.story ? stories_.find(*shape.story) : nullptr;
    if (story == nullptr) return;
    QString name;
    std::vector<TextRunModel> runs;
    if (part != chain_parts_.end()) {
      if (part->second.index == 0) tally_.stories_placed.insert(story->id);
      runs = part->second.runs;
      name = QStringLiteral("Linked text %1 (%2 of %3)")
                 .arg(part->second.chain)
                 .arg(part->second.index + 1)
                 .arg(part->second.frames);
    } else {
      if (!tally_.stories_placed.insert(story->id).second && !from_master_) return;
      runs = story_runs(*story);
      name = QStringLiteral("Text %1").arg(tally_.stories_placed.size());
    }
    if (runs.empty()) return;
    report_.frames_placed++;
    add_layer(page, shape, name, QStringLiteral("Imported text"), text_object(runs, shape));
  }

  std::vector<TextRunModel> story_runs(const quill::Story& story) const {
    std::vector<TextRunModel> runs;
    for (const quill::StoryRun& run : story.runs) runs.push_back(text_run(run));
    chop_final_break(runs);
    return runs;
  }

  // A text layer's object for the runs in the frame's box; the first run's style becomes
  // the object's, the runs keep what differs from it.
  static TextObjectModel text_object(const std::vector<TextRunModel>& runs, const pub::LayoutShape& shape) {
    TextObjectModel text;
    if (!runs.empty()) {
      const TextRunModel& first = runs.front();
      text.font_family = first.font_family.value_or(kFallbackFont);
      text.font_size = first.font_size.value_or(10);
      text.bold = first.bold.value_or(false);
      text.italic = first.italic.value_or(false);
      text.underline = first.underline.value_or(false);
      text.color = first.color.value_or(QStringLiteral("#000000"));
    }
    text.text = plain_text_from_runs(runs);
    text.runs = normalize_runs(runs, &text);
    text.text_padding = static_cast<int>(std::lround(px(shape.margins[0])));
    text.line_height = 100;
    text.width = std::max(1.0, px(shape.width));
    text.height = std::max(1.0, px(shape.height));
    return text;
  }

  // Linked frames: each chain's story is poured through its frames in chain order, every
  // frame but the last taking what fits in it.
  void flow_chains() {
    std::map<uint32_t, const pub::LayoutShape*> frames;
    const auto index = [&frames](const pub::LayoutPage& page) {
      for (const pub::LayoutShape& shape : page.shapes) frames.emplace(shape.id, &shape);
    };
    for (const pub::LayoutPage& page : layout_.pages) index(page);
    for (const auto& [id, master] : layout_.masters) index(master);
    for (const auto& [id, head] : frames) {
      if (!head->next_frame || head->continues_chain() || !head->story) continue;
      const quill::Story* story = stories_.find(*head->story);
      if (story == nullptr) continue;
      std::vector<const pub::LayoutShape*> chain{head};
      std::set<uint32_t> seen{id};
      for (std::optional<uint32_t> next = head->next_frame; next && chain.size() < kMaxChainFrames;) {
        const auto found = frames.find(*next);
        if (found == frames.end() || !seen.insert(*next).second || found->second->story != head->story) break;
        chain.push_back(found->second);
        next = found->second->next_frame;
      }
      if (chain.size() < 2) continue;
      const int chain_number = ++tally_.chains;
      std::vector<TextRunModel> rest = story_runs(*story);
      for (size_t i = 0; i < chain.size(); ++i) {
        std::vector<TextRunModel> part;
        if (i + 1 == chain.size()) {
          part = std::move(rest);
        } else {
          auto [fits, more] = split_runs(rest, characters_that_fit(text_object(rest, *chain[i])));
          part = std::move(fits);
          rest = std::move(more);
          chop_final_break(part);
        }
        chain_parts_[chain[i]->id] =
            ChainPart{std::move(part), chain_number, static_cast<int>(i), static_cast<int>(chain.size())};
      }
    }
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
    const bool has_picture = shape.picture_offset || shape.stored_picture;
    std::optional<QString> file;
    if (has_picture) file = picture_file(shape);
    if (!file) {
      if (!has_picture) ++tally_.empty_picture_frames;
      return;
    }
    report_.frames_placed++;
    if (file->isEmpty()) return;  // a preview: counted, not written
    ImageObjectModel image;
    image.asset_id = *file;
    image.scale_mode = QStringLiteral("fill");
    add_layer(page, shape, QStringLiteral("Picture %1").arg(report_.frames_placed),
              QStringLiteral("Imported pictures"), std::move(image));
  }

  // The asset file of the picture at `offset`, written on first use; empty in a preview,
  // none when the picture could not be recovered (counted and reported once).
  std::optional<QString> picture_file(const pub::LayoutShape& shape) {
    // Pictures of the layout itself are told apart from the delay stream's by the high word.
    const uint64_t key = shape.stored_picture ? (uint64_t{1} << 32) | shape.picture_entry : *shape.picture_offset;
    if (const auto known = pictures_.find(key); known != pictures_.end()) return known->second;
    std::optional<QString> file = recover_picture(
        shape.stored_picture ? shape.stored_picture : escher::blip_at(delay_, *shape.picture_offset),
        !shape.stored_picture, shape);
    if (file) {
      ++report_.images_recovered;
    } else {
      ++report_.images_failed;
    }
    pictures_[key] = file;
    return file;
  }

  // `packed`: a picture-store record, its metafiles compressed behind a header of their own.
  std::optional<QString> recover_picture(const std::optional<escher::EscherImage>& image, bool packed,
                                         const pub::LayoutShape& shape) {
    const int number = static_cast<int>(shape.picture_entry);
    if (!image) {
      report_.warnings << QStringLiteral("Picture %1 is damaged or missing from the file").arg(number);
      return std::nullopt;
    }
    if (image->size > byte_budget_ - bytes_kept_) {
      report_.warnings << QStringLiteral(
                              "Picture %1 was left out: together with the others it takes more than "
                              "twice the size of the file, which only damaged data does")
                              .arg(number);
      return std::nullopt;
    }
    bytes_kept_ += image->size;
    QByteArray bytes;
    QString extension = image->extension;
    if (escher::is_metafile_extension(extension)) {
      std::optional<metafile::Converted> converted = convert_metafile(*image, packed, shape, number);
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
    if (!QDir().mkpath(*asset_dir_))
      throw OSError(QStringLiteral("Could not create folder %1").arg(*asset_dir_));
    const QString file_name =
        QStringLiteral("pub-image-%1.%2").arg(number, 3, 10, QLatin1Char('0')).arg(extension);
    if (const std::optional<QString> error = write_picture(QDir(*asset_dir_).filePath(file_name), bytes)) {
      report_.warnings << QStringLiteral("Could not write %1: %2").arg(file_name, *error);
      return std::nullopt;
    }
    return file_name;
  }

  std::optional<metafile::Converted> convert_metafile(const escher::EscherImage& image, bool packed,
                                                      const pub::LayoutShape& shape, int number) {
    const QString kind = image.extension.toUpper();
    const metafile::Format format =
        image.extension == QLatin1String("emf") ? metafile::Format::Emf : metafile::Format::Wmf;
    std::optional<metafile::Picture> picture;
    if (image.extension != QLatin1String("pict")) {
      std::optional<QByteArray> bytes =
          packed ? metafile::unpack_blip(image.payload()) : std::optional<QByteArray>(image.payload().toByteArray());
      if (bytes) picture = metafile::Picture::parse(std::move(*bytes), format);
    }
    std::optional<metafile::Converted> converted =
        picture ? metafile::convert(*picture, QSizeF(shape.width, shape.height)) : std::nullopt;
    if (!converted) {
      report_.warnings << QStringLiteral("Picture %1 (%2) could not be converted").arg(number).arg(kind);
      return std::nullopt;
    }
    if (!converted->unsupported.isEmpty()) {
      report_.warnings << QStringLiteral(
                              "Picture %1 (%2) was converted to a 300 ppi PNG without what these records "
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
  std::map<uint64_t, std::optional<QString>> pictures_;
  std::map<uint32_t, QString> groups_;         // group shape id -> group id on the current page
  std::map<uint32_t, ChainPart> chain_parts_;  // frame id -> its part of a linked story
  bool from_master_ = false;
  Tally tally_;
};

void add_limitations(const PagePlacer& placer, PubImportReport& report) {
  const Tally& tally = placer.tally();
  int unplaced = 0;
  for (const quill::Story& story : placer.stories().stories) {
    if (tally.stories_placed.count(story.id) == 0 && !layer_text(story.text()).trimmed().isEmpty())
      ++unplaced;
  }
  QStringList& lines = report.limitations;
  if (tally.continued_frames > 0) {
    lines << QStringLiteral("%1 linked text frame(s) whose chain does not lead to them from a first frame")
                 .arg(tally.continued_frames);
  }
  if (tally.chains > 0) {
    lines << QStringLiteral(
                 "Text flow between linked frames - each of the %1 linked stories was split where its "
                 "frames were full; edits no longer flow on to the next frame")
                 .arg(tally.chains);
  }
  if (tally.tables > 0) {
    lines << QStringLiteral("%1 table(s) arrive as one text frame holding the cells' text").arg(tally.tables);
  }
  lines << QLatin1String(UNDETECTED_LIMITATION);
  if (unplaced > 0) lines << QStringLiteral("%1 stories that no frame on a page shows").arg(unplaced);
  if (tally.autoshapes > 0)
    lines << QStringLiteral("%1 drawn shape(s) other than boxes and ellipses arrive as boxes")
                 .arg(tally.autoshapes);
  if (tally.diagonal_lines > 0)
    lines << QStringLiteral("%1 slanted line(s) arrive as straight lines").arg(tally.diagonal_lines);
  if (tally.rotated > 0)
    lines << QStringLiteral("Rotation of %1 shape(s) - kept in their settings, drawn upright")
                 .arg(tally.rotated);
  if (report.images_recovered > 0) {
    lines << QStringLiteral(
        "Text wrap around pictures - a frame's text runs on underneath a picture placed over it");
  }
  if (tally.empty_picture_frames > 0) {
    lines << QStringLiteral("%1 picture frame(s) whose picture this file keeps where it cannot be read")
                 .arg(tally.empty_picture_frames);
  }
}

}  // namespace

QString too_many_pages_warning(qsizetype stated) {
  return QStringLiteral("The file states %1 pages; only the first %2 were created")
      .arg(stated)
      .arg(MAX_IMPORTED_PAGES);
}

void place_layout(PubDocument& document, const pub::PubLayout& layout,
                  const std::optional<QString>& asset_dir, ProjectModel& project, PubImportReport& report) {
  PagePlacer placer(document, layout, asset_dir, report);
  const int pages = std::min<int>(static_cast<int>(layout.pages.size()), MAX_IMPORTED_PAGES);
  project.pages.clear();
  for (int i = 0; i < pages; ++i)
    project.pages.push_back(placer.page(layout.pages[static_cast<size_t>(i)], i + 1));
  if (static_cast<int>(layout.pages.size()) > MAX_IMPORTED_PAGES)
    report.warnings << too_many_pages_warning(static_cast<qsizetype>(layout.pages.size()));
  report.pages = pages;
  report.pages_known = true;
  report.positions_kept = true;
  add_limitations(placer, report);
  if (const int unshown = placer.pictures_not_shown(document.stream(kDrawingStream)); unshown > 0)
    report.limitations << QStringLiteral("%1 stored picture(s) that no frame on a page shows").arg(unshown);
}

}  // namespace maquetra
