/*
 * Turns the parsed contents of a Publisher file into a page layout measured in inches from each
 * page's top left corner. read_layout has the contents parsed and then picks one of two builders.
 * For Publisher 2000 the contents alone supply boxes, colours and pictures, and a later pass works
 * out which frames wrap around which pictures. For other layouts the contents give pages, stories
 * and tables, the drawing stream gives boxes and styling, and the two are joined by shape id. Both
 * builders rely on the order of shapes in a page, since later shapes lie on top.
 */
#include "importers/pub_layout.h"

#include <QRectF>
#include <algorithm>
#include <cmath>
#include <set>

#include "importers/escher.h"
#include "importers/little_endian.h"
#include "importers/unicode_text.h"

namespace maquetra::pub {

namespace {

// Drawing properties.
constexpr uint16_t kRotation = 0x0004;
constexpr uint16_t kMarginLeft = 0x0081;  // then top, right, bottom
constexpr uint16_t kPicture = 0x0104;
constexpr uint16_t kFillColour = 0x0181;
constexpr uint16_t kFillFlags = 0x01BF;
constexpr uint16_t kLineColour = 0x01C0;
constexpr uint16_t kLineWidth = 0x01CB;
constexpr uint16_t kLineFlags = 0x01FF;
constexpr uint16_t kAdjustFirst = 0x0147;  // then seven more
constexpr uint16_t kEffectText = 0x00C0;
constexpr uint16_t kEffectFont = 0x00C5;
constexpr uint16_t kColumns = 0x008C;
constexpr uint16_t kColumnGap = 0x008D;
constexpr uint16_t kLineDash = 0x01CE;
constexpr uint16_t kArrowStart = 0x01D0;
constexpr uint16_t kArrowEnd = 0x01D1;
constexpr uint16_t kWrapDistanceLeft = 0x0384;  // then top, right, bottom
// These two are bits of a drawn shape's own flags word, not property ids like the constants above.
constexpr uint32_t kFlipHorizontal = 0x40;
constexpr uint32_t kFlipVertical = 0x80;
constexpr int kMaxColumns = 63;
constexpr uint32_t kDefaultMargin = 36576;    // EMU, 0.04 in
constexpr uint32_t kDefaultLineWidth = 9525;  // EMU, 0.75 pt
constexpr double kEmuPerPoint = 12700.0;
// Drawing shape types.
constexpr uint16_t kTextBox = 202;
constexpr uint16_t kRectangle = 1;
constexpr uint16_t kEllipse = 3;
constexpr uint16_t kLine = 20;
// Page order lists end with this many special pages that hold no shapes.
constexpr size_t kTrailingSpecialPages = 4;

double inches(double emu) { return emu / EMU_PER_INCH; }

// A shape is filled when bit 20 ("use") is clear, or bit 4 is set; lines the same with 19 and 3.
bool flag_on(const escher::DrawingShape& shape, uint16_t property, int use_bit, int value_bit) {
  // A shape that states no flags counts as on. With bits 20 and 4, 0x00100000 is off (use set,
  // value clear), while 0x00100010 and 0 are both on.
  const std::optional<uint32_t> flags = shape.property(property);
  if (!flags) return true;
  return (*flags & (1u << use_bit)) == 0 || (*flags & (1u << value_bit)) != 0;
}

// The order of the tests decides. A drawn group wins even over a record marked as a table, a
// picture property wins over a story, and a story makes a text frame of whatever outline is drawn,
// so an ellipse holding text is a TextFrame. The outline type matters only when none of these
// apply.
ShapeKind kind_of(const ContentsShape& record, const escher::DrawingShape& drawn) {
  if (record.kind == ShapeKind::Table || record.kind == ShapeKind::Group || drawn.is_group()) {
    return drawn.is_group() ? ShapeKind::Group : record.kind;
  }
  if (drawn.property(kPicture)) return ShapeKind::PictureFrame;
  if (record.story || drawn.shape_type == kTextBox) return ShapeKind::TextFrame;
  switch (drawn.shape_type) {
    case kRectangle:
      return ShapeKind::Rectangle;
    case kEllipse:
      return ShapeKind::Ellipse;
    case kLine:
      return ShapeKind::Line;
    default:
      return ShapeKind::Other;
  }
}

// A complex property holding UTF-16LE text, up to its first NUL.
QString complex_text(const escher::DrawingShape& shape, uint16_t id) {
  const auto found = shape.complex.find(id);
  if (found == shape.complex.end()) return {};
  QString text = unicode::decode_utf16le(found->second, unicode::Undecodable::Drop);
  if (const qsizetype nul = text.indexOf(QChar(0)); nul >= 0) text.truncate(nul);
  return text;
}

// Places a centre-relative box on a page of `width` × `height` inches.
void place(LayoutShape& shape, const std::array<int32_t, 4>& box, double width, double height) {
  // The two corners may come in either order, so the smaller coordinate is taken as left or top.
  // The sums are done in double because the difference of two 32-bit values can overflow. On a
  // page 8.5 in wide, a left edge of -914400 EMU lands at 4.25 - 1 = 3.25 in.
  const double left = std::min(box[0], box[2]);
  const double top = std::min(box[1], box[3]);
  shape.x = width / 2 + inches(left);
  shape.y = height / 2 + inches(top);
  shape.width = inches(std::abs(static_cast<double>(box[2]) - box[0]));
  shape.height = inches(std::abs(static_cast<double>(box[3]) - box[1]));
}

// Joins one contents record with its drawn shape. The drawn box is dereferenced unchecked, so the
// caller must have made sure there is one.
LayoutShape shape_2002(const ContentsDocument& document, const ContentsShape& record,
                       const escher::DrawingShape& drawn, const std::vector<uint32_t>& pictures, double width,
                       double height) {
  LayoutShape shape;
  shape.id = record.id;
  shape.kind = kind_of(record, drawn);
  shape.story = record.story;
  shape.previous_frame = record.previous_frame;
  shape.next_frame = record.next_frame;
  shape.chain_position = record.chain_position;
  place(shape, *drawn.box, width, height);
  if (const std::optional<uint32_t> rotation = drawn.property(kRotation)) {
    // The angle is signed 16.16 fixed point. fmod keeps the sign of its dividend, so 64 full turns
    // are added first to bring negative angles above zero: 0xFFA60000 is -90, becomes 22950 and
    // ends as 270.
    const double degrees = std::fmod(static_cast<int32_t>(*rotation) / 65536.0 + 360.0 * 64, 360.0);
    shape.rotation = degrees;
    // The stored box is the rotated shape's bounds: near-quarter turns swap its sides.
    if ((degrees >= 45 && degrees < 135) || (degrees >= 225 && degrees < 315)) {
      // The sides are swapped about the centre, so the shape turns in place. A box at (1, 1), 2
      // wide and 4 high, has its centre at (2, 3) and becomes 4 wide and 2 high at (0, 2).
      const double cx = shape.x + shape.width / 2;
      const double cy = shape.y + shape.height / 2;
      std::swap(shape.width, shape.height);
      shape.x = cx - shape.width / 2;
      shape.y = cy - shape.height / 2;
    }
  }
  if (flag_on(drawn, kFillFlags, 20, 4)) {
    // Being switched on is not enough: without a stated colour the fill keeps its default, and the
    // same holds for the line below.
    if (const std::optional<uint32_t> fill = drawn.property(kFillColour))
      shape.fill = resolve_colour(*fill, document.palette);
  }
  if (flag_on(drawn, kLineFlags, 19, 3)) {
    if (const std::optional<uint32_t> line = drawn.property(kLineColour)) {
      shape.line = resolve_colour(*line, document.palette);
      shape.line_width_pt = drawn.property(kLineWidth).value_or(kDefaultLineWidth) / kEmuPerPoint;
    }
  }
  for (int side = 0; side < 4; ++side) {
    // The four sides have consecutive property ids, so the index is added to the first one; 0x0081
    // + 2 is the right margin. The index order left, top, right, bottom carries over to the
    // result.
    shape.margins[side] =
        inches(drawn.property(static_cast<uint16_t>(kMarginLeft + side)).value_or(kDefaultMargin));
    shape.wrap_distance[side] =
        inches(drawn.property(static_cast<uint16_t>(kWrapDistanceLeft + side)).value_or(kDefaultMargin));
  }
  shape.outline = drawn.shape_type;
  shape.flip_horizontal = (drawn.flags & kFlipHorizontal) != 0;
  shape.flip_vertical = (drawn.flags & kFlipVertical) != 0;
  for (size_t i = 0; i < shape.adjust.size(); ++i) {
    // Adjustments that are not stated keep their default, so a reader can tell by position which
    // one was given. The values are signed.
    if (const std::optional<uint32_t> value = drawn.property(static_cast<uint16_t>(kAdjustFirst + i)))
      shape.adjust[i] = static_cast<int32_t>(*value);
  }
  shape.line_dash = static_cast<int>(drawn.property(kLineDash).value_or(0) & 0xFF);
  shape.arrow_start = static_cast<int>(drawn.property(kArrowStart).value_or(0) & 0xFF);
  shape.arrow_end = static_cast<int>(drawn.property(kArrowEnd).value_or(0) & 0xFF);
  // Clamping is done on the unsigned value, before the cast, so 0 becomes 1 column and a huge
  // number becomes 63 instead of turning negative.
  shape.columns = static_cast<int>(std::clamp<uint32_t>(drawn.property(kColumns).value_or(1), 1, kMaxColumns));
  shape.column_gap = inches(static_cast<int32_t>(drawn.property(kColumnGap).value_or(0)));
  shape.wrapped_around = record.wrapped_around;
  shape.text_anchor = record.text_anchor;
  shape.border_art = record.border_art;
  if (record.table) shape.table = table_of(*record.table);
  shape.effect_text = complex_text(drawn, kEffectText);
  shape.effect_font = complex_text(drawn, kEffectFont);
  // Picture numbers start at 1: number 3 reads pictures[2]. Zero or a number past the end of the
  // store leaves the shape without a picture.
  if (const std::optional<uint32_t> picture = drawn.property(kPicture);
      picture && *picture >= 1 && *picture <= pictures.size()) {
    shape.picture_offset = pictures[*picture - 1];
    shape.picture_entry = *picture;
  }
  return shape;
}

PubLayout layout_2002(const ContentsDocument& document, QByteArrayView drawing) {
  PubLayout layout;
  layout.layout = document.layout;
  layout.width = inches(document.page_width);
  layout.height = inches(document.page_height);
  layout.palette = document.palette;
  const std::vector<escher::DrawingShape> drawn = escher::read_drawing_shapes(drawing);
  const std::vector<uint32_t> pictures = escher::picture_store_offsets(drawing);
  // Each page collects, in drawing order, the drawn shapes whose outermost group it lists.
  std::map<uint32_t, uint32_t> page_of_top_level;
  for (const ContentsPage& page : document.pages) {
    // emplace keeps the first entry, so an id listed on two pages belongs to the earlier one.
    for (const uint32_t id : page.shapes) page_of_top_level.emplace(id, page.id);
  }
  std::map<uint32_t, LayoutPage> pages;
  std::map<uint32_t, uint32_t> page_of_background;
  for (const ContentsPage& page : document.pages) {
    pages[page.id] = LayoutPage{page.id, page.applied_master, std::nullopt, {}};
    if (page.background) page_of_background.emplace(*page.background, page.id);
  }
  std::set<uint32_t> placed;
  for (const escher::DrawingShape& shape : drawn) {
    // A page's background is a shape of its own that no shape list names.
    if (shape.sequence) {
      if (const auto owner = page_of_background.find(*shape.sequence); owner != page_of_background.end()) {
        if (const std::optional<uint32_t> fill = shape.property(kFillColour); fill && flag_on(shape, kFillFlags, 20, 4))
          pages[owner->second].background = resolve_colour(*fill, document.palette);
        // A background shape ends here whether or not it gave a colour, so it is never placed as
        // an ordinary shape as well.
        continue;
      }
    }
    if (!shape.sequence || !shape.box || shape.top_level < 0) continue;
    // top_level and group are indexes into the drawn list, so that list must keep its order and
    // size while this loop runs.
    const std::optional<uint32_t> top = drawn[static_cast<size_t>(shape.top_level)].sequence;
    const auto record = document.shapes.find(*shape.sequence);
    // The insert comes last in the test, so an id is marked as used only once its record is known.
    // A second drawn shape with the same id is skipped.
    if (!top || record == document.shapes.end() || !placed.insert(*shape.sequence).second) continue;
    const auto page = page_of_top_level.find(*top);
    if (page == page_of_top_level.end()) continue;
    LayoutShape placed_shape =
        shape_2002(document, record->second, shape, pictures, layout.width, layout.height);
    // The index is turned into the group's shape id, which still means something after the drawn
    // list is gone.
    if (shape.group >= 0) placed_shape.group = drawn[static_cast<size_t>(shape.group)].sequence;
    pages[page->second].shapes.push_back(std::move(placed_shape));
  }
  std::vector<LayoutPage> ordinary;
  for (const ContentsPage& page : document.pages) {
    if (page.master) {
      // The map is sorted by page id, so the pages are taken out by walking the document's own
      // list, which restores the reading order. Masters are kept apart, by id.
      layout.masters[page.id] = std::move(pages[page.id]);
    } else {
      ordinary.push_back(std::move(pages[page.id]));
    }
  }
  // The special pages that close the order list hold no shapes.
  for (size_t dropped = 0;
       dropped < kTrailingSpecialPages && !ordinary.empty() && ordinary.back().shapes.empty(); ++dropped) {
    ordinary.pop_back();
  }
  layout.pages = std::move(ordinary);
  return layout;
}

// Builds the layout from the contents alone. Shapes keep the order of the page's list, and ids
// without a record or an anchor box are passed over.
PubLayout layout_2000(const ContentsDocument& document, QByteArrayView contents) {
  PubLayout layout;
  layout.layout = document.layout;
  layout.width = inches(document.page_width);
  layout.height = inches(document.page_height);
  layout.palette = document.palette;
  uint32_t pictures = 0;
  for (const ContentsPage& page : document.pages) {
    LayoutPage placed_page{page.id, std::nullopt, std::nullopt, {}};
    bool any_extent = false;
    for (const uint32_t id : page.shapes) {
      const auto record = document.shapes.find(id);
      if (record == document.shapes.end() || !record->second.anchor) continue;
      const ContentsShape& source = record->second;
      LayoutShape shape;
      shape.id = source.id;
      shape.kind = source.kind;
      shape.story = source.story;
      shape.rotation = source.rotation;
      shape.fill = source.fill_rgb;
      shape.line = source.line_rgb;
      shape.line_width_pt = source.line_width_pt;
      shape.previous_frame = source.previous_frame;
      shape.next_frame = source.next_frame;
      shape.chain_position = source.chain_position;
      if (source.table) shape.table = table_of(*source.table);
      if (source.picture_record) {
        shape.stored_picture = picture_record_at(contents, *source.picture_record);
        // The counter runs across all pages and moves on only when a picture was really read.
        // Numbers used on a page that is dropped below are not given out again.
        if (shape.stored_picture) shape.picture_entry = ++pictures;
      }
      place(shape, *source.anchor, layout.width, layout.height);
      // The parent counts as a group only if it is itself a known shape.
      if (document.shapes.count(source.parent) != 0) shape.group = source.parent;
      any_extent = any_extent || shape.width > 0 || shape.height > 0;
      placed_page.shapes.push_back(shape);
    }
    // Pages of zero-size prototype shapes are templates, not pages.
    if (any_extent) layout.pages.push_back(std::move(placed_page));
  }
  return layout;
}

}  // namespace

LayoutTable table_of(const ContentsTable& table) {
  LayoutTable layout;
  for (const uint32_t width : table.column_widths) layout.column_widths.push_back(inches(width));
  for (const uint32_t height : table.row_heights) layout.row_heights.push_back(inches(height));
  layout.cells = table.cells;
  return layout;
}

// A text frame wraps around each picture that comes later in its page's list and overlaps it. With
// text A, picture B and text C all overlapping, A wraps around B but C, lying above, does not.
// Boxes are compared unrotated, and ones that merely touch do not overlap. Ids are appended, so a
// second run on the same layout would list them twice.
void wrap_text_around_pictures(PubLayout& layout) {
  const auto box = [](const LayoutShape& shape) { return QRectF(shape.x, shape.y, shape.width, shape.height); };
  const auto wrap = [&](LayoutPage& page) {
    for (LayoutShape& picture : page.shapes) {
      if (picture.kind == ShapeKind::PictureFrame) picture.wrap_distance.fill(inches(kDefaultMargin));
    }
    for (size_t i = 0; i < page.shapes.size(); ++i) {
      LayoutShape& frame = page.shapes[i];
      if (frame.kind != ShapeKind::TextFrame) continue;
      for (size_t j = i + 1; j < page.shapes.size(); ++j) {
        const LayoutShape& over = page.shapes[j];
        if (over.kind == ShapeKind::PictureFrame && box(frame).intersects(box(over)))
          frame.wrapped_around.push_back(over.id);
      }
    }
  };
  for (LayoutPage& page : layout.pages) wrap(page);
  for (auto& [id, master] : layout.masters) wrap(master);
}

// Tells the format by the leading bytes, for example 01 00 09 00 for a metafile, and gives nothing
// for others. The length check comes first so that the header reads stay in range. The bytes are
// copied, so the result does not depend on the buffer behind the view.
std::optional<escher::EscherImage> stored_picture(QByteArrayView bytes) {
  QString extension;
  if (bytes.size() < 8) return std::nullopt;
  if ((le::u16(bytes, 0) == 1 || le::u16(bytes, 0) == 2) && le::u16(bytes, 2) == 9) {
    extension = QStringLiteral("wmf");
  } else if (bytes.startsWith("BM")) {
    extension = QStringLiteral("bmp");
  } else if (bytes.startsWith("\x89PNG")) {
    extension = QStringLiteral("png");
  } else if (bytes.startsWith("\xFF\xD8")) {
    extension = QStringLiteral("jpg");
  } else {
    return std::nullopt;
  }
  return escher::EscherImage{bytes.toByteArray(), 0, bytes.size(), extension};
}

std::optional<escher::EscherImage> picture_record_at(QByteArrayView contents, qsizetype offset) {
  if (offset < 0 || !le::fits(contents, offset, 8)) return std::nullopt;
  // The size stands 4 bytes into the record and the data follows it: for offset 100 and size 500
  // the picture is bytes 108 to 607. Sizes under 8 could not pass stored_picture anyway.
  const qsizetype size = le::u32(contents, offset + 4);
  const qsizetype at = offset + 8;
  if (size < 8 || !le::fits(contents, at, size)) return std::nullopt;
  return stored_picture(contents.sliced(at, size));
}

std::optional<PubLayout> read_layout(QByteArrayView contents, QByteArrayView drawing) {
  const std::optional<ContentsDocument> document = read_contents(contents);
  if (!document) return std::nullopt;
  // Only this layout needs the wrapping pass; in the other, each shape takes its list of wrapped
  // pictures from its record, and the pass would add to it.
  if (document->layout == ContentsLayout::Publisher2000) {
    PubLayout layout = layout_2000(*document, contents);
    wrap_text_around_pictures(layout);
    return layout;
  }
  return layout_2002(*document, drawing);
}

}  // namespace maquetra::pub
