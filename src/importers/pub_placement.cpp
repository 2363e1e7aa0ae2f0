#include "importers/pub_placement.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineF>
#include <QRectF>
#include <cmath>
#include <set>

#include "document/ids.h"
#include "document/limits.h"
#include "importers/metafile.h"
#include "importers/pub_autoshapes.h"
#include "importers/pub_pictures.h"
#include "importers/pub_story_text.h"
#include "importers/pub_text_fit.h"

namespace maquetra {

namespace {

constexpr double kPixelsPerInch = 96.0;
constexpr double kPixelsPerPoint = 96.0 / 72.0;
constexpr int kMaxCanvasSide = 100000;
// Frames (columns of frames) one linked story flows through at most; frames beyond are left out.
constexpr size_t kMaxFlowSlots = 256;
// Rows and columns of a table placed at most.
constexpr size_t kMaxGrid = 1024;
// Border art drawn as a plain border at least this wide, points.
constexpr double kBorderArtWidth = 6;
const QString kNoFill = QStringLiteral("transparent");
const QString kDelayStream = QStringLiteral("Escher/EscherDelayStm");
const QString kDrawingStream = QStringLiteral("Escher/EscherStm");
const QString kTextSection = QStringLiteral("Imported text");
const QString kShapeSection = QStringLiteral("Imported shapes");
const QString kTableSection = QStringLiteral("Imported tables");

// The clamp keeps wild boxes within a range that can still be rounded to int. One inch gives 96
// pixels.
double px(double inches) { return std::clamp(inches * kPixelsPerInch, -1e7, 1e7); }

QRectF box_of(const pub::LayoutShape& shape) { return QRectF(shape.x, shape.y, shape.width, shape.height); }

int stroke_units(double points) { return std::max(1, static_cast<int>(std::lround(points * kPixelsPerPoint))); }

// The dash styles of the drawing records: solid, then the system and the longer patterns.
QString stroke_style(int dash) {
  switch (dash) {
    case 0:
      return StrokeStyle::Solid;
    case 2:
    case 5:
      return StrokeStyle::Dot;
    case 1:
    case 6:
    case 7:
      return StrokeStyle::Dash;
    default:
      return StrokeStyle::DashDot;
  }
}

// Arrow heads: none, the filled kinds (triangle, stealth, diamond, oval) and the open one.
QString line_end(int arrow) {
  if (arrow == 0) return LineEnd::None;
  return arrow == 5 ? LineEnd::OpenArrow : LineEnd::Arrow;
}

// The column boxes of a frame, inches: the frame split into equal columns with the gap
// between them.
std::vector<QRectF> column_boxes(const pub::LayoutShape& shape) {
  const int columns = std::max(1, shape.columns);
  const double gap = std::clamp(shape.column_gap, 0.0, shape.width / columns);
  const double width = std::max(0.0, (shape.width - gap * (columns - 1)) / columns);
  std::vector<QRectF> boxes;
  for (int i = 0; i < columns; ++i) boxes.emplace_back(shape.x + i * (width + gap), shape.y, width, shape.height);
  return boxes;
}

// The part of a story one box of a flow shows, and where it stands in its flow: the frames
// of a linked chain and the columns of a frame are both one flow.
struct FlowPart {
  StoryRange range;
  int flow = 0;   // numbered from 1 in the order flows are met; 0 for a story in one box
  int index = 0;  // from 0
  int parts = 1;
};

// One box a story flows through: a frame's column.
struct FlowSlot {
  const pub::LayoutShape* frame;
  int column;
  QRectF box;  // inches
};

struct Tally {
  int continued_frames = 0;
  int chains = 0;
  int unknown_outlines = 0;
  int text_effects = 0;
  int empty_picture_frames = 0;
  int border_art = 0;
  int unread_looks = 0;
  // Also keeps an unlinked story from being placed twice, and its size numbers the text layers.
  std::set<uint32_t> stories_placed;
};

class PagePlacer {
 public:
  PagePlacer(PubDocument& document, const pub::PubLayout& layout, pub::PubText text,
             const std::optional<QString>& asset_dir, PubImportReport& report)
      : layout_(layout),
        text_(std::move(text)),
        asset_dir_(asset_dir),
        report_(report),
        delay_(document.stream(kDelayStream)),
        byte_budget_(PICTURE_BYTES_PER_FILE_BYTE * document.file_size()) {
    index_shapes();
    flow_stories();
  }

  PageModel page(const pub::LayoutPage& source, int number) {
    PageModel page = PageModel::make_default();
    page.name = QStringLiteral("Page %1").arg(number);
    page.canvas.width = std::clamp(static_cast<int>(std::lround(px(layout_.width))), 1, kMaxCanvasSide);
    page.canvas.height = std::clamp(static_cast<int>(std::lround(px(layout_.height))), 1, kMaxCanvasSide);
    // The page's own background, else its master's, else white.
    std::optional<uint32_t> background = source.background;
    groups_.clear();
    if (source.master) {
      if (const auto master = layout_.masters.find(*source.master); master != layout_.masters.end()) {
        if (!background) background = master->second.background;
        from_master_ = true;  // master shapes, stories included, repeat on every page
        for (const pub::LayoutShape& shape : master->second.shapes) add_shape(page, shape);
        from_master_ = false;
      }
    }
    for (const pub::LayoutShape& shape : source.shapes) add_shape(page, shape);
    page.canvas.background = BackgroundModel{QStringLiteral("color"), pub::colour_text(background.value_or(0xFFFFFF)),
                                             std::nullopt};
    return page;
  }

  // Stored pictures no frame on a page shows.
  int pictures_not_shown(QByteArrayView drawing) const {
    // Call this after the pages are placed. A picture that was tried and failed is in pictures_ as
    // well, so it is not counted here a second time. The set merges store entries that share an
    // offset, and offsets with no readable picture are left out.
    std::set<uint32_t> unshown;
    for (const uint32_t offset : escher::picture_store_offsets(drawing)) {
      if (pictures_.count(offset) == 0 && escher::blip_at(delay_, offset)) unshown.insert(offset);
    }
    return static_cast<int>(unshown.size());
  }

  const Tally& tally() const { return tally_; }
  const pub::PubText& text() const { return text_; }
  const QStringList& fonts() const { return fonts_; }

 private:
  void index_shapes() {
    const auto index = [this](const pub::LayoutPage& page) {
      for (const pub::LayoutShape& shape : page.shapes) shapes_.emplace(shape.id, &shape);
    };
    for (const pub::LayoutPage& page : layout_.pages) index(page);
    for (const auto& [id, master] : layout_.masters) index(master);
  }

  void add_shape(PageModel& page, const pub::LayoutShape& shape) {
    switch (shape.kind) {
      case pub::ShapeKind::Group:
        groups_[shape.id] = new_uuid();  // a group of the page once a member is placed
        return;
      case pub::ShapeKind::Table:
        // A table whose grid or cells cannot be read shows its story as one frame.
        if (shape.table && !shape.table->cells.empty() && !shape.table->column_widths.empty() &&
            !shape.table->row_heights.empty()) {
          add_table(page, shape);
        } else {
          add_text_frame(page, shape);
        }
        return;
      case pub::ShapeKind::TextFrame:
        add_text_frame(page, shape);
        return;
      case pub::ShapeKind::PictureFrame:
        add_picture_frame(page, shape);
        return;
      case pub::ShapeKind::Other:
        if (pub::is_text_effect(shape.outline)) {
          add_text_effect(page, shape);
          return;
        }
        [[fallthrough]];
      case pub::ShapeKind::Line:
      case pub::ShapeKind::Rectangle:
      case pub::ShapeKind::Ellipse:
        add_outline(page, shape);
        return;
    }
  }

  // Places `object` at `box` (inches) as a new layer; a member of a group of the file joins
  // that group's layers, unless `group` names another.
  template <typename Object>
  void add_layer(PageModel& page, const pub::LayoutShape& shape, const QRectF& box, const QString& name,
                 const QString& section, Object object, std::optional<QString> group = std::nullopt,
                 bool keep_extent = false) {
    object.x = px(box.x());
    object.y = px(box.y());
    object.width = keep_extent ? std::max(0.0, px(box.width())) : std::max(1.0, px(box.width()));
    object.height = keep_extent ? std::max(0.0, px(box.height())) : std::max(1.0, px(box.height()));
    object.rotation = shape.rotation;
    object.z_order = static_cast<int>(page.layers.size());
    object.id = new_uuid();
    object.name = name;
    LayerModel layer;
    layer.id = new_uuid();
    layer.name = name;
    layer.section_name = section;
    if (!group && shape.group) {
      if (const auto found = groups_.find(*shape.group); found != groups_.end()) group = found->second;
    }
    if (group) {
      layer.group_id = *group;
      const bool known = std::any_of(page.groups.begin(), page.groups.end(),
                                     [&](const GroupModel& record) { return record.group_id == *group; });
      if (!known) page.groups.push_back(GroupModel{*group});
    }
    layer.object = std::move(object);
    page.layers.push_back(std::move(layer));
  }

  // The shape's own outline, fill and line: a box, an ellipse, a line or a drawn outline; a
  // frame's background and border are one too.
  void add_outline(PageModel& page, const pub::LayoutShape& shape, std::optional<QString> group = std::nullopt) {
    if (shape.border_art) {
      add_border_art(page, shape);
      pub::LayoutShape frame = shape;
      frame.border_art.reset();
      frame.line.reset();
      add_outline(page, frame, std::move(group));
      return;
    }
    if (!shape.fill && !shape.line) {
      if (shape.look_unknown && (shape.width > 0 || shape.height > 0)) ++tally_.unread_looks;
      return;
    }
    std::optional<pub::DrawnOutline> outline;
    if (shape.kind == pub::ShapeKind::Line) {
      outline = pub::drawn_outline(pub::OUTLINE_LINE, {}, false, false);
    } else if (shape.outline != 0) {
      outline = pub::drawn_outline(shape.outline, shape.adjust, shape.flip_horizontal, shape.flip_vertical);
    } else if (shape.kind != pub::ShapeKind::Other) {
      // The fixed records of the older files name no outline: their kind is it (the kind
      // of their drawn shapes is not known).
      const uint16_t kind_outline = shape.kind == pub::ShapeKind::Ellipse ? pub::OUTLINE_ELLIPSE : pub::OUTLINE_BOX;
      outline = pub::drawn_outline(kind_outline, {}, shape.flip_horizontal, shape.flip_vertical);
    }
    if (!outline) {
      ++tally_.unknown_outlines;
      outline = pub::drawn_outline(pub::OUTLINE_BOX, {}, false, false);
    }
    ShapeObjectModel drawn;
    drawn.shape_type = outline->shape_type;
    drawn.path = outline->path;
    drawn.fill = shape.fill && drawn.shape_type != ShapeType::Line ? pub::colour_text(*shape.fill) : kNoFill;
    if (shape.line) {
      drawn.stroke = pub::colour_text(*shape.line);
      drawn.stroke_width = stroke_units(shape.line_width_pt);
      drawn.stroke_style = stroke_style(shape.line_dash);
    } else if (drawn.shape_type == ShapeType::Line) {
      return;  // a line without a stroke shows nothing
    } else {
      drawn.stroke_style = StrokeStyle::None;
      drawn.stroke_width = 0;
    }
    const QRectF box = box_of(shape);
    drawn.corner_radius =
        static_cast<int>(std::lround(outline->corner_ratio * std::min(px(box.width()), px(box.height()))));
    if (drawn.shape_type == ShapeType::Line) {
      // From the start of the line to its end: a flip moves the start to the other corner.
      const bool reversed = shape.flip_horizontal;
      const bool up = shape.flip_horizontal != shape.flip_vertical;
      drawn.line_direction = up ? LineDirection::Up : LineDirection::Down;
      drawn.line_start = line_end(reversed ? shape.arrow_end : shape.arrow_start);
      drawn.line_end = line_end(reversed ? shape.arrow_start : shape.arrow_end);
    }
    const QRectF extent(box.x() + outline->extent.x() * box.width(), box.y() + outline->extent.y() * box.height(),
                        outline->extent.width() * box.width(), outline->extent.height() * box.height());
    ++report_.shapes_placed;
    add_layer(page, shape, extent, QStringLiteral("Shape %1").arg(report_.shapes_placed), kShapeSection,
              std::move(drawn), std::move(group), outline->shape_type == ShapeType::Line);
  }

  // Border art (pictures repeated along a frame's edge) as a stroked box in the art's
  // colour, as wide as the art.
  void add_border_art(PageModel& page, const pub::LayoutShape& shape) {
    ++tally_.border_art;
    pub::LayoutShape border = shape;
    border.border_art.reset();
    border.kind = pub::ShapeKind::Rectangle;
    border.outline = pub::OUTLINE_BOX;
    border.fill.reset();
    border.line = shape.line.value_or(0);
    border.line_width_pt = std::max(shape.line_width_pt, kBorderArtWidth);
    border.line_dash = 0;
    add_outline(page, border);
  }

  // A text effect (WordArt) as a centred text of its own font in its fill colour, as large
  // as its box holds it on as many lines as it has.
  void add_text_effect(PageModel& page, const pub::LayoutShape& shape) {
    const QString words = shape.effect_text.trimmed();
    if (words.isEmpty()) {
      ++tally_.text_effects;
      return;
    }
    const QStringList lines = words.split(QLatin1Char('\n'));
    qsizetype longest = 1;
    for (const QString& line : lines) longest = std::max(longest, line.size());
    // Letters about 0.6 of the size wide, lines 1.2 of it tall.
    const double by_height = shape.height * 72 / (1.2 * static_cast<double>(lines.size()));
    const double by_width = shape.width * 72 / (0.6 * static_cast<double>(longest));
    TextObjectModel text;
    text.text = words;
    text.font_family = shape.effect_font.isEmpty() ? QStringLiteral("Arial") : shape.effect_font;
    text.font_size = std::clamp(static_cast<int>(std::min(by_height, by_width)), 1, 1000);
    text.text_align = TextAlign::Center;
    text.line_height = 100;
    text.color = pub::colour_text(shape.fill.value_or(shape.line.value_or(0)));
    note_fonts(text);
    report_.frames_placed++;
    add_layer(page, shape, box_of(shape), QStringLiteral("WordArt %1").arg(++effects_), kTextSection, std::move(text));
  }

  // The text layer of a story's part in a box (inches), its lines kept clear of the shapes
  // the frame wraps around, and set where the frame puts its text.
  TextObjectModel text_in(const StoryRange& range, const pub::LayoutShape& frame, const QRectF& box) const {
    TextObjectModel text = story_text_object(range, px(box.width()), px(box.height()),
                                             static_cast<int>(std::lround(px(frame.margins[0]))));
    text.wrap_around = wrap_areas(frame, box);
    return text;
  }

  // The shapes a frame's text keeps clear of, as areas of the box (inches) in design units.
  std::vector<WrapAreaModel> wrap_areas(const pub::LayoutShape& frame, const QRectF& box) const {
    std::vector<WrapAreaModel> areas;
    for (const uint32_t id : frame.wrapped_around) {
      const auto found = shapes_.find(id);
      if (found == shapes_.end() || found->second == &frame) continue;
      const pub::LayoutShape& obstacle = *found->second;
      const QRectF kept = box_of(obstacle)
                              .adjusted(-obstacle.wrap_distance[0], -obstacle.wrap_distance[1],
                                        obstacle.wrap_distance[2], obstacle.wrap_distance[3])
                              .intersected(box);
      if (kept.isEmpty() || static_cast<int>(areas.size()) >= MAX_WRAP_AREAS) continue;
      areas.push_back(WrapAreaModel{px(kept.x() - box.x()), px(kept.y() - box.y()), px(kept.width()),
                                    px(kept.height())});
    }
    return areas;
  }

  void add_text_frame(PageModel& page, const pub::LayoutShape& shape) {
    const auto parts = flow_parts_.find(shape.id);
    if (shape.continues_chain() && parts == flow_parts_.end()) {
      ++tally_.continued_frames;  // its chain does not lead to it from a first frame
      return;
    }
    add_outline(page, shape);
    const pub::TextStory* story = shape.story ? text_.find(*shape.story) : nullptr;
    if (story == nullptr) return;
    std::vector<FlowPart> shown;
    if (parts != flow_parts_.end()) {
      shown = parts->second;
      if (shown.front().index == 0) tally_.stories_placed.insert(story->id);
    } else {
      if (!tally_.stories_placed.insert(story->id).second && !from_master_) return;
      shown.push_back(FlowPart{whole_story(*story)});
    }
    const std::vector<QRectF> boxes = column_boxes(shape);
    for (size_t column = 0; column < shown.size() && column < boxes.size(); ++column) {
      const FlowPart& part = shown[column];
      if (!has_visible_text(part.range)) continue;
      TextObjectModel text = text_in(part.range, shape, boxes[column]);
      QRectF box = boxes[column];
      if (shape.text_anchor > 0) {
        const double room = box.height() - text_height(text) / kPixelsPerInch;
        if (room > 0) box.translate(0, shape.text_anchor == 1 ? room / 2 : room);
      }
      note_fonts(text);
      report_.frames_placed++;
      add_layer(page, shape, box, part_name(part), kTextSection, std::move(text));
    }
  }

  QString part_name(const FlowPart& part) const {
    if (part.flow == 0) return QStringLiteral("Text %1").arg(tally_.stories_placed.size());
    return QStringLiteral("Linked text %1 (%2 of %3)").arg(part.flow).arg(part.index + 1).arg(part.parts);
  }

  void note_fonts(const TextObjectModel& text) {
    const auto note = [this](const QString& family) {
      if (!family.isEmpty() && !fonts_.contains(family)) fonts_ << family;
    };
    note(text.font_family);
    for (const TextRunModel& run : text.runs) note(run.font_family.value_or(QString()));
  }

  // A table: a text layer per cell at the cell's box (merged cells spanning), the table's
  // fill behind them and its line along every cell edge, all one group.
  void add_table(PageModel& page, const pub::LayoutShape& shape) {
    const pub::LayoutTable& table = *shape.table;
    const QString group = new_uuid();
    const int table_number = ++tables_;
    const pub::TextStory* story = shape.story ? text_.find(*shape.story) : nullptr;
    if (story != nullptr) tally_.stories_placed.insert(story->id);
    std::vector<double> left{shape.x};
    for (size_t i = 0; i < table.column_widths.size() && i < kMaxGrid; ++i)
      left.push_back(left.back() + table.column_widths[i]);
    std::vector<double> top{shape.y};
    for (size_t i = 0; i < table.row_heights.size() && i < kMaxGrid; ++i)
      top.push_back(top.back() + table.row_heights[i]);
    const auto cell_box = [&](const pub::ContentsCell& cell) {
      const size_t last_column = std::min<size_t>(cell.last_column + 1, left.size() - 1);
      const size_t last_row = std::min<size_t>(cell.last_row + 1, top.size() - 1);
      const size_t first_column = std::min<size_t>(cell.first_column, last_column);
      const size_t first_row = std::min<size_t>(cell.first_row, last_row);
      return QRectF(QPointF(left[first_column], top[first_row]), QPointF(left[last_column], top[last_row]));
    };
    if (shape.fill) {
      pub::LayoutShape fill = shape;
      fill.line.reset();
      fill.outline = pub::OUTLINE_BOX;
      fill.height = top.back() - shape.y;
      fill.width = left.back() - shape.x;
      add_outline(page, fill, group);
    }
    qsizetype cell_start = 0;
    int number = 0;
    for (size_t i = 0; i < table.cells.size(); ++i) {
      const QRectF box = cell_box(table.cells[i]);
      if (story == nullptr) break;
      const qsizetype cell_end =
          i < story->cell_ends.size() ? std::min(story->cell_ends[i], story->text.size()) : story->text.size();
      const StoryRange range{story, std::min(cell_start, cell_end), cell_end};
      cell_start = cell_end + 1;  // past the mark that ends the cell
      if (!has_visible_text(range)) continue;
      TextObjectModel text = text_in(range, shape, box);
      note_fonts(text);
      report_.frames_placed++;
      add_layer(page, shape, box, QStringLiteral("Table %1 cell %2").arg(table_number).arg(++number),
                kTableSection, std::move(text), group);
    }
    if (shape.line) add_rules(page, shape, left, top, group);
  }

  // The table's line along the edges of its cells: every grid line, except where a merged
  // cell spans it, each stretch along one line drawn as one rule.
  void add_rules(PageModel& page, const pub::LayoutShape& shape, const std::vector<double>& left,
                 const std::vector<double>& top, const QString& group) {
    const size_t columns = left.size() - 1;
    const size_t rows = top.size() - 1;
    // Which cell covers each slot of the grid (-1: none).
    std::vector<std::vector<int>> owner(rows, std::vector<int>(columns, -1));
    const std::vector<pub::ContentsCell>& cells = shape.table->cells;
    for (size_t i = 0; i < cells.size(); ++i) {
      for (size_t r = cells[i].first_row; r <= cells[i].last_row && r < rows; ++r) {
        for (size_t c = cells[i].first_column; c <= cells[i].last_column && c < columns; ++c)
          owner[r][c] = static_cast<int>(i);
      }
    }
    const auto rule = [&](QPointF from, QPointF to) {
      pub::LayoutShape line = shape;
      line.kind = pub::ShapeKind::Line;
      line.fill.reset();
      line.rotation = 0;
      line.flip_horizontal = line.flip_vertical = false;
      line.arrow_start = line.arrow_end = 0;
      line.x = from.x();
      line.y = from.y();
      line.width = to.x() - from.x();
      line.height = to.y() - from.y();
      add_outline(page, line, group);
    };
    // Runs of `count` slots along one grid line where `edge(k)` holds, each as one rule.
    const auto along = [](size_t count, const auto& edge, const auto& draw) {
      for (size_t k = 0; k < count;) {
        if (!edge(k)) {
          ++k;
          continue;
        }
        const size_t first = k;
        while (k < count && edge(k)) ++k;
        draw(first, k);
      }
    };
    for (size_t j = 0; j <= rows; ++j) {
      along(
          columns, [&](size_t c) { return j == 0 || j == rows || owner[j - 1][c] != owner[j][c]; },
          [&](size_t from, size_t to) { rule({left[from], top[j]}, {left[to], top[j]}); });
    }
    for (size_t i = 0; i <= columns; ++i) {
      along(
          rows, [&](size_t r) { return i == 0 || i == columns || owner[r][i - 1] != owner[r][i]; },
          [&](size_t from, size_t to) { rule({left[i], top[from]}, {left[i], top[to]}); });
    }
  }

  // The boxes each story flows through: the columns of its frame, then of every frame its
  // chain leads to. A story in one box shows whole; in several, each box but the last takes
  // what fits in it.
  void flow_stories() {
    for (const auto& [id, head] : shapes_) {
      if (head->continues_chain() || !head->story || head->kind == pub::ShapeKind::Table) continue;
      const pub::TextStory* story = text_.find(*head->story);
      if (story == nullptr) continue;
      std::vector<const pub::LayoutShape*> chain{head};
      std::set<uint32_t> seen{id};
      for (std::optional<uint32_t> next = head->next_frame; next && chain.size() < kMaxFlowSlots;) {
        const auto found = shapes_.find(*next);
        if (found == shapes_.end() || !seen.insert(*next).second || found->second->story != head->story) break;
        chain.push_back(found->second);
        next = found->second->next_frame;
      }
      std::vector<FlowSlot> flow_slots;
      for (const pub::LayoutShape* frame : chain) {
        const std::vector<QRectF> boxes = column_boxes(*frame);
        for (size_t c = 0; c < boxes.size() && flow_slots.size() < kMaxFlowSlots; ++c)
          flow_slots.push_back({frame, static_cast<int>(c), boxes[c]});
      }
      if (flow_slots.size() < 2) continue;
      const int flow = ++tally_.chains;
      StoryRange rest = whole_story(*story);
      for (size_t i = 0; i < flow_slots.size(); ++i) {
        StoryRange part = rest;
        if (i + 1 < flow_slots.size()) {
          const TextObjectModel text = text_in(rest, *flow_slots[i].frame, flow_slots[i].box);
          const qsizetype at = story_position(rest, characters_that_fit(text));
          part = rest.before(at);
          // The next box starts with text: the marks of the paragraphs the cut left empty
          // end this box's lines.
          qsizetype next = at;
          while (next < rest.to && is_line_end(story->text.at(next))) ++next;
          rest = rest.after(next);
        }
        flow_parts_[flow_slots[i].frame->id].push_back(
            FlowPart{part, flow, static_cast<int>(i), static_cast<int>(flow_slots.size())});
      }
    }
  }

  void add_picture_frame(PageModel& page, const pub::LayoutShape& shape) {
    add_outline(page, shape);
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
    add_layer(page, shape, box_of(shape), QStringLiteral("Picture %1").arg(report_.frames_placed),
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
      report_.warnings << QCoreApplication::translate("Importers",
                                                      "Picture %1 is damaged or missing from the file")
                              .arg(number);
      return std::nullopt;
    }
    if (image->size > byte_budget_ - bytes_kept_) {
      report_.warnings << QCoreApplication::translate(
                              "Importers",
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
        report_.warnings << QCoreApplication::translate("Importers",
                                                        "Picture %1 (%2) is damaged and could not be opened")
                                .arg(number)
                                .arg(extension.toUpper());
        return std::nullopt;
      }
      bytes = image->payload().toByteArray();
    }
    if (!asset_dir_) return QString();
    if (!QDir().mkpath(*asset_dir_))
      throw OSError(QCoreApplication::translate("Importers", "Could not create folder %1").arg(*asset_dir_));
    const QString file_name =
        QStringLiteral("pub-image-%1.%2").arg(number, 3, 10, QLatin1Char('0')).arg(extension);
    if (const std::optional<QString> error = write_picture(QDir(*asset_dir_).filePath(file_name), bytes)) {
      report_.warnings
          << QCoreApplication::translate("Importers", "Could not write %1: %2").arg(file_name, *error);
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
      report_.warnings << QCoreApplication::translate("Importers", "Picture %1 (%2) could not be converted")
                              .arg(number)
                              .arg(kind);
      return std::nullopt;
    }
    if (!converted->unsupported.isEmpty()) {
      report_.warnings << QCoreApplication::translate(
                              "Importers",
                              "Picture %1 (%2) was converted to a 300 ppi PNG without what these records "
                              "draw: %3")
                              .arg(number)
                              .arg(kind, converted->unsupported.join(QStringLiteral(", ")));
    }
    return converted;
  }

  const pub::PubLayout& layout_;
  pub::PubText text_;
  const std::optional<QString>& asset_dir_;
  PubImportReport& report_;
  QByteArray delay_;
  qsizetype byte_budget_;
  qsizetype bytes_kept_ = 0;
  PictureCheck check_;
  std::map<uint32_t, const pub::LayoutShape*> shapes_;  // every shape of the pages and masters
  std::map<uint64_t, std::optional<QString>> pictures_;
  std::map<uint32_t, QString> groups_;                  // group shape id -> group id on the current page
  std::map<uint32_t, std::vector<FlowPart>> flow_parts_;  // frame id -> its parts, one per column
  QStringList fonts_;
  int effects_ = 0;
  int tables_ = 0;
  // True only while page() adds the shapes of a master.
  bool from_master_ = false;
  Tally tally_;
};

int shapes_in(const pub::PubLayout& layout) {
  int shapes = 0;
  const auto count = [&shapes](const pub::LayoutPage& page) {
    for (const pub::LayoutShape& shape : page.shapes) shapes += shape.kind != pub::ShapeKind::Group;
  };
  for (const pub::LayoutPage& page : layout.pages) count(page);
  for (const auto& [id, master] : layout.masters) count(master);
  return shapes;
}

void add_limitations(const PagePlacer& placer, PubImportReport& report) {
  const Tally& tally = placer.tally();
  int unplaced = 0;
  for (const pub::TextStory& story : placer.text().stories) {
    if (tally.stories_placed.count(story.id) == 0 && has_visible_text(whole_story(story))) ++unplaced;
  }
  QStringList& lines = report.limitations;
  if (tally.continued_frames > 0) {
    lines << QCoreApplication::translate(
                 "Importers", "%1 linked text frame(s) whose chain does not lead to them from a first frame")
                 .arg(tally.continued_frames);
  }
  if (tally.chains > 0) {
    lines << QCoreApplication::translate(
                 "Importers",
                 "Text flow between linked frames and columns - each of the %1 stories shown in several "
                 "was split where its frames were full; edits no longer flow on to the next one")
                 .arg(tally.chains);
  }
  if (tally.text_effects > 0)
    lines << QCoreApplication::translate(
                 "Importers", "%1 WordArt object(s) whose text this file keeps where it cannot be read")
                 .arg(tally.text_effects);
  if (unplaced > 0)
    lines
        << QCoreApplication::translate("Importers", "%1 stories that no frame on a page shows").arg(unplaced);
  if (tally.unknown_outlines > 0)
    lines << QCoreApplication::translate(
                 "Importers", "%1 drawn shape(s) of kinds this importer does not draw arrive as boxes")
                 .arg(tally.unknown_outlines);
  if (tally.unread_looks > 0) {
    lines << QCoreApplication::translate(
                 "Importers",
                 "%1 drawn shape(s) whose fill and line this file keeps where they cannot be read")
                 .arg(tally.unread_looks);
  }
  if (tally.border_art > 0) {
    lines << QCoreApplication::translate(
                 "Importers", "Border art of %1 frame(s) - drawn as a plain border in the art's colour")
                 .arg(tally.border_art);
  }
  if (tally.empty_picture_frames > 0) {
    lines << QCoreApplication::translate(
                 "Importers", "%1 picture frame(s) whose picture this file keeps where it cannot be read")
                 .arg(tally.empty_picture_frames);
  }
}

pub::ColourResolver colours_of(const pub::PubLayout& layout) {
  if (layout.layout == pub::ContentsLayout::Publisher2000) {
    return [palette = layout.palette](uint32_t reference) { return pub::colour_2000(reference, palette); };
  }
  return [palette = layout.palette](uint32_t reference) { return pub::resolve_colour(reference, palette); };
}

}  // namespace

QString too_many_pages_warning(qsizetype stated) {
  return QCoreApplication::translate("Importers", "The file states %1 pages; only the first %2 were created")
      .arg(stated)
      .arg(MAX_IMPORTED_PAGES);
}

void place_layout(PubDocument& document, const pub::PubLayout& layout, const std::optional<QString>& asset_dir,
                  ProjectModel& project, PubImportReport& report) {
  PagePlacer placer(document, layout, pub::text_of(document.stories(), colours_of(layout)), asset_dir, report);
  const int pages = std::min<int>(static_cast<int>(layout.pages.size()), MAX_IMPORTED_PAGES);
  project.pages.clear();
  for (int i = 0; i < pages; ++i) project.pages.push_back(placer.page(layout.pages[static_cast<size_t>(i)], i + 1));
  if (static_cast<int>(layout.pages.size()) > MAX_IMPORTED_PAGES)
    report.warnings << too_many_pages_warning(static_cast<qsizetype>(layout.pages.size()));
  report.pages = pages;
  report.pages_known = true;
  report.positions_kept = true;
  report.shapes_seen = shapes_in(layout);
  report.fonts = placer.fonts();
  add_limitations(placer, report);
  if (const int unshown = placer.pictures_not_shown(document.stream(kDrawingStream)); unshown > 0)
    report.limitations << QCoreApplication::translate("Importers",
                                                      "%1 stored picture(s) that no frame on a page shows")
                              .arg(unshown);
}

}  // namespace maquetra
