/*
 * Reads WMF and EMF clip art, decides where it draws and which records it cannot draw, and turns
 * it into SVG or PNG. Unpacked bytes go through `Picture::parse`, which plays the records once
 * with no painter to find the bounds and the undrawable names. `Picture::draw` then plays the same
 * bytes again, this time onto a painter. In both passes a format-specific reader walks the records
 * and calls a shared `Player`, which holds the pens, brushes, window, saved states and point
 * budget. `convert` picks its output from what the first pass reported, so parsing has to come
 * before drawing or converting.
 */
#include "importers/metafile.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>
#include <cmath>
#include <map>
#include <variant>

#include "importers/little_endian.h"

namespace maquetra::metafile {

namespace {

constexpr qsizetype kBlipIdSize = 16;
constexpr qsizetype kBlipHeaderSize = 34;
constexpr uint8_t kDeflate = 0x00;
constexpr uint8_t kStored = 0xFE;
constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr qsizetype kPlaceableSize = 22;
// Counted in 16-bit words, as the WMF header states its own size: 9 words are 18 bytes.
constexpr qsizetype kWmfHeaderWords = 9;
constexpr uint32_t kEmfHeader = 1;
constexpr uint32_t kEmfEof = 14;
constexpr uint32_t kStockObject = 0x80000000;
// Slots from this number up are refused. As the limit lies far below `kStockObject`, a stored slot
// cannot be mistaken for a stock object.
constexpr int kMaxObjects = 65535;
constexpr int kMaxSavedStates = 1024;
constexpr double kRasterPpi = 300;
constexpr double kScreenPpi = 96;
constexpr int kMaxRasterSide = 8000;
// At four bytes a pixel, 24 million pixels keep the raster image to about 96 MB.
constexpr double kMaxRasterPixels = 24e6;
// The most points one picture draws (a shape other than a polygon counts four); clip art
// draws a few thousand. What lies beyond is left out, so damaged data cannot draw for long.
constexpr qsizetype kMaxPoints = 1000000;

// The cast back to a signed type restores negative coordinates: the bytes FF FF read as 65535 and
// become -1.
int16_t s16(QByteArrayView data, qsizetype at) { return static_cast<int16_t>(le::u16(data, at)); }
int32_t s32(QByteArrayView data, qsizetype at) { return static_cast<int32_t>(le::u32(data, at)); }

// Red sits in the lowest byte, the reverse of the usual RGB order: 0x00FF8000 gives red 0, green
// 128, blue 255. The top byte is ignored.
QColor colour_ref(uint32_t ref) { return QColor(ref & 0xFF, (ref >> 8) & 0xFF, (ref >> 16) & 0xFF); }

struct PenObject {
  QPen pen;
};
struct BrushObject {
  QBrush brush;
};
// Giving such objects a slot keeps the numbering right, and selecting one leaves the current pen
// and brush alone.
struct OtherObject {};  // palettes, fonts, regions: they take a slot and draw nothing
using GdiObject = std::variant<PenObject, BrushObject, OtherObject>;

// The low four bits of `style` choose the line pattern; higher bits are ignored, and patterns
// above 5 keep the solid line a new QPen starts with. Widths are in the picture's logical units
// and so scale with the drawing.
QPen make_pen(uint32_t style, double width, QColor colour) {
  constexpr uint32_t kNullPen = 5;
  if ((style & 0xF) == kNullPen) return QPen(Qt::NoPen);
  width = std::min(std::abs(width), 1e6);  // GDI draws a negative width as its magnitude
  QPen pen(colour);
  pen.setWidthF(width);
  // After the magnitude is taken, this holds for width 0 alone, which GDI draws one pixel wide at
  // any scale. Without the cosmetic flag the one-unit width set next would be scaled and could
  // vanish or swell.
  pen.setCosmetic(width <= 0);
  if (width <= 0) pen.setWidth(1);
  static constexpr Qt::PenStyle kStyles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                             Qt::DashDotDotLine};
  if ((style & 0xF) < 5) pen.setStyle(kStyles[style & 0xF]);
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

// `hatch` matters for the hatched style alone. Styles other than null and hatched, patterns among
// them, fall back to a solid fill in `colour`, as does a hatch number of 6 or more.
QBrush make_brush(uint32_t style, QColor colour, uint32_t hatch) {
  constexpr uint32_t kSolid = 0;
  constexpr uint32_t kNull = 1;
  constexpr uint32_t kHatched = 2;
  if (style == kNull) return QBrush(Qt::NoBrush);
  if (style == kHatched) {
    static constexpr Qt::BrushStyle kHatches[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                                  Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    return QBrush(colour, hatch < 6 ? kHatches[hatch] : Qt::SolidPattern);
  }
  (void)kSolid;
  return QBrush(colour);
}

// The drawing state both formats share, and the operations their records map to.
class Player {
 public:
  // A null painter means scanning: the window and the unsupported names are still recorded, but
  // nothing is drawn. With a painter, the pen and brush start as GDI's defaults, a one-pixel black
  // line and a white fill, because a picture may draw before it selects anything.
  explicit Player(QPainter* painter) : painter_(painter) {
    if (painter_ != nullptr) {
      painter_->setPen(QPen(Qt::black, 0));
      painter_->setBrush(Qt::white);
    }
  }

  // Callers compare by name, so a record type that occurs a thousand times is listed once, at its
  // first place.
  void unsupported(const QString& name) {
    if (!unsupported_.contains(name)) unsupported_ << name;
  }
  const QStringList& unsupported_names() const { return unsupported_; }

  // Moving the corner keeps the size, and `set_window_extent` keeps the corner, so the two records
  // may come in either order. If a picture sets them repeatedly, the last values are what `window`
  // returns.
  void set_window_origin(double x, double y) {
    window_.moveTopLeft({x, y});
    window_origin_set_ = true;
  }
  void set_window_extent(double w, double h) {
    window_.setSize({w, h});
    window_extent_set_ = true;
  }
  // An origin without an extent does not make a window. Negative sizes pass, since they mean a
  // flipped picture; a zero size is turned down, so that the caller falls back to the bounds in
  // the file's header.
  std::optional<QRectF> window() const {
    if (!window_extent_set_ || window_.width() == 0 || window_.height() == 0) return std::nullopt;
    return window_;
  }
  void set_fill_rule(uint32_t mode) { fill_rule_ = mode == 2 ? Qt::WindingFill : Qt::OddEvenFill; }

  // EMF records name their slot, while WMF records leave it out and mean the lowest free one. With
  // slots 0, 1 and 2 in use and 1 deleted, the next WMF object goes into 1, not 3. An object given
  // for an occupied slot replaces the one there.
  void add_object(GdiObject object, std::optional<uint32_t> slot = std::nullopt) {
    if (!slot) {
      uint32_t free = 0;
      while (objects_.count(free) != 0) ++free;
      slot = free;
    }
    if (*slot >= kMaxObjects) return;
    objects_[*slot] = std::move(object);
  }
  void delete_object(uint32_t slot) { objects_.erase(slot); }
  // The high bit marks a stock object: 0x80000005 selects stock number 5, the empty brush.
  // Otherwise the slot is looked up, and an empty one changes nothing. The painter takes its own
  // copy of the pen or brush, so deleting the object afterwards does not disturb the drawing.
  void select_object(uint32_t slot) {
    if (painter_ == nullptr) return;
    if ((slot & kStockObject) != 0) return select_stock(slot & ~kStockObject);
    const auto found = objects_.find(slot);
    if (found == objects_.end()) return;
    if (const auto* pen = std::get_if<PenObject>(&found->second)) painter_->setPen(pen->pen);
    if (const auto* brush = std::get_if<BrushObject>(&found->second)) painter_->setBrush(brush->brush);
  }
  void save() {
    if (painter_ == nullptr || saved_ >= kMaxSavedStates) return;
    painter_->save();
    ++saved_;
  }
  // A restore without a matching save is ignored. Passing it on would pop the state that
  // `Picture::draw` saved and lose its transform and clip.
  void restore() {
    if (painter_ == nullptr || saved_ == 0) return;
    painter_->restore();
    --saved_;
  }
  // Undoes the saves a picture left open, so that the `restore` at the end of `Picture::draw`
  // meets its own save and not one from the picture.
  void finish() {
    while (saved_ > 0) restore();
  }
  // Intersecting can shrink the clip but not widen it, so the drawing stays inside the target that
  // `Picture::draw` clipped to. A larger clip comes back through `restore`.
  void intersect_clip(const QRectF& rect) {
    if (painter_ != nullptr) painter_->setClipRect(rect.normalized(), Qt::IntersectClip);
  }

  // Whether `count` more points are drawn: never while scanning, and only within the budget.
  bool take_points(qsizetype count) {
    // A shape that exceeds the budget is refused whole and costs nothing, so a smaller one may
    // still be drawn: with 10 points left, a 12-point polygon is skipped, and a rectangle after it
    // leaves 6.
    if (painter_ == nullptr || count > points_left_) return false;
    points_left_ -= count;
    return true;
  }

  void move_to(QPointF point) { position_ = point; }
  // The position moves even when the line is not drawn, so the next line starts where the file
  // expects it.
  void line_to(QPointF point) {
    if (take_points(2)) painter_->drawLine(position_, point);
    position_ = point;
  }
  // The reader's `points` has already charged these points to the budget, so they are not charged
  // again here. A refused or truncated polygon arrives empty and is dropped by the size test, as
  // is a single point.
  void polygon(const QPolygonF& points) {
    if (painter_ != nullptr && points.size() > 1) painter_->drawPolygon(points, fill_rule_);
  }
  void polyline(const QPolygonF& points) {
    if (painter_ != nullptr && points.size() > 1) painter_->drawPolyline(points);
  }
  // The rings go into one path so that the fill rule works across them: under the odd-even rule a
  // small square inside a large one becomes a hole. Drawn one at a time, the inner square would be
  // filled over the outer.
  void polypolygon(const std::vector<QPolygonF>& polygons) {
    if (painter_ == nullptr) return;
    QPainterPath path;
    path.setFillRule(fill_rule_);
    for (const QPolygonF& polygon : polygons) {
      if (polygon.size() < 2) continue;
      path.addPolygon(polygon);
      path.closeSubpath();
    }
    painter_->drawPath(path);
  }
  // Corners may come in either order, or be swapped by a flipped window, hence the normalizing
  // here and in the other box shapes.
  void rectangle(const QRectF& rect) {
    if (take_points(4)) painter_->drawRect(rect.normalized());
  }
  // `w` and `h` are the full width and height of the corner ellipse, while Qt takes radii, so each
  // is halved: 20 by 10 becomes radii of 10 and 5.
  void round_rectangle(const QRectF& rect, double w, double h) {
    if (take_points(4)) painter_->drawRoundedRect(rect.normalized(), std::abs(w) / 2, std::abs(h) / 2);
  }
  void ellipse(const QRectF& rect) {
    if (take_points(4)) painter_->drawEllipse(rect.normalized());
  }

 private:
  // Indexes 0 to 4 are brushes from white to black, 5 is the empty brush, and 6 to 8 are the
  // white, black and empty pens. Other indexes leave the painter as it is.
  void select_stock(uint32_t index) {
    static constexpr int kGreys[] = {255, 192, 128, 64, 0};
    if (index <= 4) painter_->setBrush(QColor(kGreys[index], kGreys[index], kGreys[index]));
    if (index == 5) painter_->setBrush(Qt::NoBrush);
    if (index == 6) painter_->setPen(QPen(Qt::white, 0));
    if (index == 7) painter_->setPen(QPen(Qt::black, 0));
    if (index == 8) painter_->setPen(Qt::NoPen);
  }

  QPainter* painter_;
  QStringList unsupported_;
  QRectF window_;
  bool window_origin_set_ = false;
  bool window_extent_set_ = false;
  Qt::FillRule fill_rule_ = Qt::OddEvenFill;
  std::map<uint32_t, GdiObject> objects_;
  QPointF position_;
  int saved_ = 0;
  // Belongs to one playing of the picture: each scan or draw makes a new `Player` and starts with
  // the full budget.
  qsizetype points_left_ = kMaxPoints;
};

// Types missing from the tables still get a distinct name, in four hex digits for WMF ("WMF record
// 0x00a5") and in decimal for EMF ("EMF record 58").
QString record_name(Format format, uint32_t type) {
  static const std::map<uint32_t, const char*> kWmfNames = {{0x0521, "TEXTOUT"},
                                                            {0x0A32, "EXTTEXTOUT"},
                                                            {0x02FB, "CREATEFONTINDIRECT"},
                                                            {0x0940, "DIBBITBLT"},
                                                            {0x0B41, "DIBSTRETCHBLT"},
                                                            {0x0F43, "STRETCHDIB"},
                                                            {0x0922, "BITBLT"},
                                                            {0x0B23, "STRETCHBLT"},
                                                            {0x0817, "ARC"},
                                                            {0x081A, "PIE"},
                                                            {0x0830, "CHORD"},
                                                            {0x0142, "DIBCREATEPATTERNBRUSH"},
                                                            {0x0419, "FLOODFILL"},
                                                            {0x0548, "EXTFLOODFILL"},
                                                            {0x06FF, "CREATEREGION"},
                                                            {0x012C, "SELECTCLIPREGION"},
                                                            {0x0220, "OFFSETCLIPRGN"},
                                                            {0x0415, "EXCLUDECLIPRECT"},
                                                            {0x0211, "OFFSETVIEWPORTORG"},
                                                            {0x0412, "SCALEVIEWPORTEXT"},
                                                            {0x0410, "SCALEWINDOWEXT"},
                                                            {0x020F, "OFFSETWINDOWORG"}};
  static const std::map<uint32_t, const char*> kEmfNames = {{84, "EXTTEXTOUTW"},
                                                            {83, "EXTTEXTOUTA"},
                                                            {82, "EXTCREATEFONTINDIRECTW"},
                                                            {76, "BITBLT"},
                                                            {77, "STRETCHBLT"},
                                                            {81, "STRETCHDIBITS"},
                                                            {59, "BEGINPATH"},
                                                            {60, "ENDPATH"},
                                                            {62, "FILLPATH"},
                                                            {63, "STROKEANDFILLPATH"},
                                                            {64, "STROKEPATH"},
                                                            {67, "SELECTCLIPPATH"},
                                                            {35, "SETWORLDTRANSFORM"},
                                                            {36, "MODIFYWORLDTRANSFORM"},
                                                            {45, "ARC"},
                                                            {47, "PIE"},
                                                            {46, "CHORD"},
                                                            {2, "POLYBEZIER"},
                                                            {88, "POLYBEZIER16"},
                                                            {85, "POLYBEZIERTO16"},
                                                            {89, "POLYLINETO16"},
                                                            {75, "EXTSELECTCLIPRGN"},
                                                            {118, "ALPHABLEND"},
                                                            {29, "EXCLUDECLIPRECT"}};
  const auto& names = format == Format::Wmf ? kWmfNames : kEmfNames;
  if (const auto found = names.find(type); found != names.end()) return QString::fromLatin1(found->second);
  return format == Format::Wmf ? QStringLiteral("WMF record 0x%1").arg(type, 4, 16, QLatin1Char('0'))
                               : QStringLiteral("EMF record %1").arg(type);
}

// WMF: a 9-word header (after an optional placeable header), then records of a u32 size in
// words, a u16 function and parameters.
class WmfReader {
 public:
  WmfReader(QByteArrayView data, Player& player) : data_(data), player_(player) {}

  // Stops at the end record (function 0), at the record limit, or at the first record whose size
  // is impossible; what was played before that stays drawn.
  void play() {
    qsizetype at = start(data_);
    for (int count = 0; count < MAX_RECORDS && le::fits(data_, at, 6); ++count) {
      // Held in 64 bits because the size is doubled below: 0x80000000 words would wrap to 0 in 32
      // bits and pass the length test.
      const uint64_t words = le::u32(data_, at);
      const uint16_t function = le::u16(data_, at + 4);
      if (function == 0 || words < 3 || words * 2 > static_cast<uint64_t>(data_.size() - at)) break;
      // `record_` holds the parameters without the 6-byte record header, so the offsets in `apply`
      // count from there. A record of 5 words is 10 bytes and leaves 4, just enough for the
      // `has(4)` of a point.
      record_ = data_.sliced(at + 6, static_cast<qsizetype>(words * 2) - 6);
      apply(function);
      at += static_cast<qsizetype>(words * 2);
    }
    player_.finish();
  }

  // The offset of the first record: 18 for a plain file, 40 when the 22-byte placeable header
  // comes first. `Picture::parse` subtracts the 18 again to find the standard header.
  static qsizetype start(QByteArrayView data) {
    const qsizetype header = le::fits(data, 0, 4) && le::u32(data, 0) == kPlaceableKey ? kPlaceableSize : 0;
    return header + kWmfHeaderWords * 2;
  }

 private:
  bool has(qsizetype bytes) const { return record_.size() >= bytes; }
  // Reads without a bounds check, so the caller must have tested the record's length with `has`
  // first.
  double p(int index) const { return s16(record_, 2 * index); }
  QPointF point_at(qsizetype at) const { return {double(s16(record_, at)), double(s16(record_, at + 2))}; }
  // Rectangles are stored bottom, right, top, left.
  QRectF rect_params(int first = 0) const {
    return QRectF(QPointF(p(first + 3), p(first + 2)), QPointF(p(first + 1), p(first)));
  }
  QPolygonF points(qsizetype at, qsizetype count) const {
    QPolygonF polygon;
    // A negative count, points running past the record, or a spent budget give an empty polygon,
    // which the player skips. The budget comes last so that damaged records do not use it up.
    // While scanning it refuses, so no points are unpacked.
    if (count < 0 || !le::fits(record_, at, count * 4) || !player_.take_points(count)) return polygon;
    polygon.reserve(count);
    for (qsizetype i = 0; i < count; ++i) polygon << point_at(at + 4 * i);
    return polygon;
  }

  void apply(uint16_t function) {
    // WMF stores parameters in reverse order, so y or height is word 0 and x or width is word 1;
    // that is why pairs are passed as `p(1), p(0)`.
    switch (function) {
      case 0x020B:
        if (has(4)) player_.set_window_origin(p(1), p(0));
        break;
      case 0x020C:
        if (has(4)) player_.set_window_extent(p(1), p(0));
        break;
      case 0x0106:
        if (has(2)) player_.set_fill_rule(le::u16(record_, 0));
        break;
      case 0x0103:
      case 0x0102:
      case 0x0201:
      case 0x0209:
      case 0x0104:
      case 0x0107:
      case 0x0626:
      case 0x0234:
      case 0x0035:
      case 0x020D:
      case 0x020E:
      case 0x012E:
      case 0x0231:
        break;  // modes that do not change what the shapes look like here
      case 0x001E:
        player_.save();
        break;
      case 0x0127:
        player_.restore();
        break;
      case 0x02FA:
        if (has(10))
          player_.add_object(PenObject{make_pen(le::u16(record_, 0), p(1), colour_ref(le::u32(record_, 6)))});
        break;
      case 0x02FC:
        if (has(8))
          player_.add_object(BrushObject{
              make_brush(le::u16(record_, 0), colour_ref(le::u32(record_, 2)), le::u16(record_, 6))});
        break;
      case 0x00F7:
      case 0x06FF:
      case 0x02FB:
      case 0x0142:
      case 0x01F9:
        // WMF objects are known by their order of creation, so these take a slot though they draw
        // nothing. Without it, later objects would move down one and selections would pick the
        // wrong pen or brush.
        player_.add_object(OtherObject{});
        if (function != 0x00F7) player_.unsupported(record_name(Format::Wmf, function));
        break;
      case 0x012D:
        if (has(2)) player_.select_object(le::u16(record_, 0));
        break;
      case 0x01F0:
        if (has(2)) player_.delete_object(le::u16(record_, 0));
        break;
      case 0x0214:
        if (has(4)) player_.move_to({p(1), p(0)});
        break;
      case 0x0213:
        if (has(4)) player_.line_to({p(1), p(0)});
        break;
      case 0x0324:
        if (has(2)) player_.polygon(points(2, s16(record_, 0)));
        break;
      case 0x0325:
        if (has(2)) player_.polyline(points(2, s16(record_, 0)));
        break;
      case 0x0538:
        play_polypolygon();
        break;
      case 0x041B:
        if (has(8)) player_.rectangle(rect_params());
        break;
      case 0x0418:
        if (has(8)) player_.ellipse(rect_params());
        break;
      case 0x061C:
        // The corner's height and width come before the rectangle, which therefore starts at word
        // 2.
        if (has(12)) player_.round_rectangle(rect_params(2), p(1), p(0));
        break;
      case 0x0416:
        if (has(8)) player_.intersect_clip(rect_params());
        break;
      default:
        player_.unsupported(record_name(Format::Wmf, function));
        break;
    }
  }

  // The layout is the number of polygons, then a 16-bit size for each, then the points of one
  // after another. With two polygons the points begin at byte 2 + 2 * 2 = 6.
  void play_polypolygon() {
    if (!has(2)) return;
    const qsizetype count = le::u16(record_, 0);
    if (!le::fits(record_, 2, 2 * count)) return;
    std::vector<QPolygonF> polygons;
    qsizetype at = 2 + 2 * count;
    for (qsizetype i = 0; i < count; ++i) {
      const qsizetype size = le::u16(record_, 2 + 2 * i);
      polygons.push_back(points(at, size));
      // Advances even when `points` returned nothing, so a skipped polygon does not shift the ones
      // after it.
      at += 4 * size;
    }
    player_.polypolygon(polygons);
  }

  QByteArrayView data_;
  Player& player_;
  QByteArrayView record_;
};

// EMF: records of a u32 type and a u32 size in bytes (parameters follow).
class EmfReader {
 public:
  EmfReader(QByteArrayView data, Player& player) : data_(data), player_(player) {}

  // Sizes count the 8-byte record header, so a smaller one is refused; a size of 0 would otherwise
  // keep the loop on the same record. Sizes must also be multiples of 4 and fit in the remaining
  // data.
  void play() {
    qsizetype at = 0;
    for (int count = 0; count < MAX_RECORDS && le::fits(data_, at, 8); ++count) {
      const uint32_t type = le::u32(data_, at);
      const uint32_t size = le::u32(data_, at + 4);
      if (size < 8 || size % 4 != 0 || size > static_cast<uint64_t>(data_.size() - at) || type == kEmfEof)
        break;
      // Offsets in `apply` are counted after the type and size, so they are 8 less than from the
      // record's start.
      record_ = data_.sliced(at + 8, size - 8);
      apply(type);
      at += size;
    }
    player_.finish();
  }

  // The header's bounds in device units.
  static std::optional<QRectF> header_bounds(QByteArrayView data) {
    // Also serves `Picture::parse` as the test that the bytes begin with an EMF header record.
    if (!le::fits(data, 0, 24) || le::u32(data, 0) != kEmfHeader) return std::nullopt;
    return QRectF(QPointF(s32(data, 8), s32(data, 12)), QPointF(s32(data, 16), s32(data, 20)));
  }

 private:
  bool has(qsizetype bytes) const { return record_.size() >= bytes; }
  double p(int index) const { return s32(record_, 4 * index); }
  QRectF rect_params(int first = 0) const {
    return QRectF(QPointF(p(first), p(first + 1)), QPointF(p(first + 2), p(first + 3)));
  }
  QPolygonF points(qsizetype at, qsizetype count, bool small) const {
    QPolygonF polygon;
    const qsizetype step = small ? 4 : 8;
    // The count is limited before it is multiplied, which keeps `count * step` small: at 8 bytes a
    // point no more than 8388608 points get through.
    if (count < 0 || count > MAX_UNPACKED / step || !le::fits(record_, at, count * step) ||
        !player_.take_points(count))
      return polygon;
    polygon.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
      const qsizetype point = at + step * i;
      polygon << (small ? QPointF(s16(record_, point), s16(record_, point + 2))
                        : QPointF(s32(record_, point), s32(record_, point + 4)));
    }
    return polygon;
  }

  void apply(uint32_t type) {
    switch (type) {
      case kEmfHeader:
      case 17:
      case 18:
      case 20:
      case 21:
      case 22:
      case 24:
      case 25:
      case 70:
      case 115:
        break;  // modes and comments that do not change what the shapes look like here
      case 9:
        if (has(8)) player_.set_window_extent(p(0), p(1));
        break;
      case 10:
        if (has(8)) player_.set_window_origin(p(0), p(1));
        break;
      case 11:
      case 12:
        break;  // the viewport: the picture is stretched to its frame anyway
      case 19:
        if (has(4)) player_.set_fill_rule(le::u32(record_, 0));
        break;
      case 33:
        player_.save();
        break;
      case 34:
        player_.restore();
        break;
      case 38:
        if (has(20))
          player_.add_object(PenObject{make_pen(le::u32(record_, 4), p(2), colour_ref(le::u32(record_, 16)))},
                             le::u32(record_, 0));
        break;
      case 95:
        // The extended pen's width is read unsigned, so a damaged value can be in the billions;
        // `make_pen` caps it at a million units.
        if (has(36))
          player_.add_object(PenObject{make_pen(le::u32(record_, 20), le::u32(record_, 24),
                                                colour_ref(le::u32(record_, 32)))},
                             le::u32(record_, 0));
        break;
      case 39:
        if (has(16))
          player_.add_object(BrushObject{make_brush(le::u32(record_, 4), colour_ref(le::u32(record_, 8)),
                                                    le::u32(record_, 12))},
                             le::u32(record_, 0));
        break;
      case 37:
        if (has(4)) player_.select_object(le::u32(record_, 0));
        break;
      case 40:
        if (has(4)) player_.delete_object(le::u32(record_, 0));
        break;
      case 27:
        if (has(8)) player_.move_to({p(0), p(1)});
        break;
      case 54:
        if (has(8)) player_.line_to({p(0), p(1)});
        break;
      case 42:
        if (has(16)) player_.ellipse(rect_params());
        break;
      case 43:
        if (has(16)) player_.rectangle(rect_params());
        break;
      case 44:
        if (has(24)) player_.round_rectangle(rect_params(), p(4), p(5));
        break;
      case 30:
        if (has(16)) player_.intersect_clip(rect_params());
        break;
      case 3:
        // The first 16 bytes are the record's own bounds, which are not used; the point count
        // follows at 16 and the points at 20.
        if (has(20)) player_.polygon(points(20, le::u32(record_, 16), false));
        break;
      case 4:
        if (has(20)) player_.polyline(points(20, le::u32(record_, 16), false));
        break;
      case 86:
        if (has(20)) player_.polygon(points(20, le::u32(record_, 16), true));
        break;
      case 87:
        if (has(20)) player_.polyline(points(20, le::u32(record_, 16), true));
        break;
      case 8:
      case 91:
        play_polypolygon(type == 91);
        break;
      default:
        player_.unsupported(record_name(Format::Emf, type));
        break;
    }
  }

  // The polygon count is at 16 and the sizes start at 24, four bytes each, so with three polygons
  // the points begin at 24 + 12 = 36. An impossible size drops the whole record, since the place
  // of the later polygons depends on it.
  void play_polypolygon(bool small) {
    if (!has(24)) return;
    const qsizetype count = le::u32(record_, 16);
    if (count > MAX_UNPACKED / 4 || !le::fits(record_, 24, 4 * count)) return;
    std::vector<QPolygonF> polygons;
    qsizetype at = 24 + 4 * count;
    const qsizetype step = small ? 4 : 8;
    for (qsizetype i = 0; i < count; ++i) {
      const qsizetype size = le::u32(record_, 24 + 4 * i);
      if (size > MAX_UNPACKED / step) return;
      polygons.push_back(points(at, size, small));
      at += step * size;
    }
    player_.polypolygon(polygons);
  }

  QByteArrayView data_;
  Player& player_;
  QByteArrayView record_;
};

void play(QByteArrayView data, Format format, Player& player) {
  if (format == Format::Wmf) {
    WmfReader(data, player).play();
  } else {
    EmfReader(data, player).play();
  }
}

// Tries one position for the header and gives none when the lengths do not fit, the compression
// byte is unknown, or inflating fails. Both lengths are tested before data is copied or inflated.
std::optional<QByteArray> unpack_at(QByteArrayView body, qsizetype header) {
  if (!le::fits(body, header, kBlipHeaderSize)) return std::nullopt;
  const uint32_t unpacked = le::u32(body, header);
  const uint32_t packed = le::u32(body, header + 28);
  const uint8_t compression = static_cast<uint8_t>(body[header + 32]);
  const qsizetype data = header + kBlipHeaderSize;
  if (packed > static_cast<uint64_t>(body.size() - data) || unpacked > MAX_UNPACKED) return std::nullopt;
  const QByteArrayView stored = body.sliced(data, packed);
  if (compression == kStored) return stored.toByteArray();
  if (compression != kDeflate || unpacked == 0) return std::nullopt;
  // qUncompress reads the expected size from a big-endian prefix.
  QByteArray framed(4, '\0');
  // The file's size is little-endian, so its bytes are written out highest first: 0x00012345
  // becomes 00 01 23 45.
  for (int i = 0; i < 4; ++i) framed[i] = static_cast<char>((unpacked >> (24 - 8 * i)) & 0xFF);
  framed.append(stored);
  QByteArray result = qUncompress(framed);
  if (result.isEmpty()) return std::nullopt;
  return result;
}

}  // namespace

// The body does not say here whether it has one id or two, so the shorter layout is tried first,
// and the longer one if no usable header and data are found there.
std::optional<QByteArray> unpack_blip(QByteArrayView body) {
  if (std::optional<QByteArray> one = unpack_at(body, kBlipIdSize)) return one;
  return unpack_at(body, 2 * kBlipIdSize);
}

// Refusing a zero width or height here is what lets `draw` divide by the bounds. The WMF header
// test also guarantees at least 18 bytes, which `scan` relies on when it reads the first four.
std::optional<Picture> Picture::parse(QByteArray bytes, Format format) {
  if (format == Format::Wmf) {
    const qsizetype header = WmfReader::start(bytes) - kWmfHeaderWords * 2;
    // The header's first word is the file type (1 memory, 2 disk), its second the header size (9).
    if (!le::fits(bytes, header, kWmfHeaderWords * 2) || le::u16(bytes, header + 2) != kWmfHeaderWords)
      return std::nullopt;
  } else if (!EmfReader::header_bounds(bytes)) {
    return std::nullopt;
  }
  Picture picture(std::move(bytes), format);
  picture.scan();
  // A window may run upwards or leftwards (a negative extent flips the picture); only an
  // empty one places nothing.
  if (picture.bounds_.width() == 0 || picture.bounds_.height() == 0) return std::nullopt;
  return picture;
}

// Bounds come from the window if the records set a usable one, then from the EMF header or the WMF
// placeable header. A WMF with neither keeps empty bounds, and `parse` turns it down.
void Picture::scan() {
  Player player(nullptr);
  play(bytes_, format_, player);
  unsupported_ = player.unsupported_names();
  if (const std::optional<QRectF> window = player.window()) {
    bounds_ = *window;
  } else if (format_ == Format::Emf) {
    bounds_ = EmfReader::header_bounds(bytes_).value_or(QRectF()).normalized();
  } else if (le::u32(bytes_, 0) == kPlaceableKey && bytes_.size() >= kPlaceableSize) {
    bounds_ = QRectF(QPointF(s16(bytes_, 6), s16(bytes_, 8)), QPointF(s16(bytes_, 10), s16(bytes_, 12)))
                  .normalized();
  }
}

void Picture::draw(QPainter& painter, const QRectF& target) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // Set before the transform, because `target` is in the caller's coordinates and not the
  // picture's.
  painter.setClipRect(target, Qt::IntersectClip);
  QTransform transform;
  // Qt applies these steps to a point last to first: move the bounds' corner to zero, scale, then
  // move to the target. With bounds at (100, 50) sized 200 by 100 and a 400 by 400 target at zero,
  // (200, 100) becomes (100, 50), then (200, 200). A negative height gives a negative scale, which
  // turns the picture the right way up.
  transform.translate(target.left(), target.top());
  transform.scale(target.width() / bounds_.width(), target.height() / bounds_.height());
  transform.translate(-bounds_.left(), -bounds_.top());
  painter.setTransform(transform, true);
  Player player(&painter);
  play(bytes_, format_, player);
  painter.restore();
}

std::optional<Converted> convert(const Picture& picture, QSizeF frame_inches) {
  // A frame without area would give no usable scale, so one inch square stands in for it.
  if (frame_inches.isEmpty()) frame_inches = QSizeF(1, 1);
  Converted converted;
  converted.unsupported = picture.unsupported();
  QBuffer buffer(&converted.bytes);
  buffer.open(QIODevice::WriteOnly);
  if (converted.unsupported.isEmpty()) {
    // A frame of 2.5 by 1 inches becomes 240 by 96 units; the lower limit of 1 keeps very thin
    // frames drawable.
    const QSize size(std::max(1, qRound(frame_inches.width() * kScreenPpi)),
                     std::max(1, qRound(frame_inches.height() * kScreenPpi)));
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(static_cast<int>(kScreenPpi));
    QPainter painter;
    if (!painter.begin(&generator)) return std::nullopt;
    picture.draw(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    // The generator writes its document when painting ends, so `bytes` is not complete before
    // this.
    painter.end();
    converted.extension = QStringLiteral("svg");
  } else {
    // 300 ppi, less for frames larger than a poster: the picture keeps its proportions.
    const double wanted = frame_inches.width() * frame_inches.height() * kRasterPpi * kRasterPpi;
    // The square root spreads the reduction over both sides. A 20 by 30 inch frame would need 54
    // million pixels, so the density drops by sqrt(24 / 54) to 200, giving 4000 by 6000, exactly
    // 24 million.
    const double ppi = kRasterPpi * std::min(1.0, std::sqrt(kMaxRasterPixels / wanted));
    const QSize size(std::clamp(qRound(frame_inches.width() * ppi), 1, kMaxRasterSide),
                     std::clamp(qRound(frame_inches.height() * ppi), 1, kMaxRasterSide));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialized memory; clearing it also leaves the areas the picture does
    // not cover transparent.
    image.fill(Qt::transparent);
    image.setDotsPerMeterX(qRound(kRasterPpi / 0.0254));
    image.setDotsPerMeterY(qRound(kRasterPpi / 0.0254));
    QPainter painter(&image);
    picture.draw(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    if (!image.save(&buffer, "PNG")) return std::nullopt;
    converted.extension = QStringLiteral("png");
  }
  if (converted.bytes.isEmpty()) return std::nullopt;
  return converted;
}

}  // namespace maquetra::metafile
