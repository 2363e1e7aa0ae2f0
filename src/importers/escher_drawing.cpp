#include <cmath>

#include "importers/escher.h"
#include "importers/little_endian.h"

namespace maquetra::escher {

namespace {

constexpr uint32_t kSequenceKey = 0x6801;
constexpr std::array<uint16_t, 4> kAnchorKeys = {0x2001, 0x2002, 0x2003, 0x2004};
constexpr qsizetype kUncountedTail = 4;  // after drawing-group and drawing containers
constexpr qsizetype kPropertySize = 6;
constexpr qsizetype kBseOffsetAt = 28;  // foDelay in a picture-store entry

// A record reduced to what the readers here need; body and end are positions in the whole stream,
// so they can be passed straight back to records().
struct Record {
  uint16_t type;
  uint16_t instance;
  qsizetype body;
  qsizetype end;
};

// The records from `begin` to `end`; a record that does not fit ends the list.
std::vector<Record> records(QByteArrayView data, qsizetype begin, qsizetype end, int& budget) {
  std::vector<Record> found;
  end = std::min(end, data.size());
  qsizetype at = begin;
  // The budget is the caller's and is shared by all its lists, so nested containers cannot
  // multiply the work; once it is spent, further lists come back empty.
  while (at >= 0 && at + HEADER_SIZE <= end && budget-- > 0) {
    const uint16_t type = le::u16(data, at + 2);
    const uint32_t length = le::u32(data, at + 4);
    const qsizetype body = at + HEADER_SIZE;
    if (length > static_cast<uint64_t>(end - body)) break;
    found.push_back({type, static_cast<uint16_t>(le::u16(data, at) >> 4), body, body + length});
    at = body + length;
    // Without this step the next header would be read four bytes early. A drawing container at 0
    // with length 100 ends at 108, and its next sibling starts at 112.
    if (type == DGG_CONTAINER || type == DG_CONTAINER) at += kUncountedTail;
  }
  return found;
}

// Client anchor and client data: the length repeated, then (u16 key, u32 value) pairs.
std::map<uint16_t, uint32_t> client_pairs(QByteArrayView data, const Record& record) {
  std::map<uint16_t, uint32_t> pairs;
  // Starts after the repeated length. An incomplete pair at the end is ignored, and a key that
  // occurs twice keeps its last value.
  for (qsizetype at = record.body + 4; at + kPropertySize <= record.end; at += kPropertySize)
    pairs[le::u16(data, at)] = le::u32(data, at + 2);
  return pairs;
}

std::optional<ShapeBox> four_values(QByteArrayView data, const Record& record) {
  if (record.end - record.body < 16) return std::nullopt;
  ShapeBox box;
  for (int i = 0; i < 4; ++i) box[i] = static_cast<int32_t>(le::u32(data, record.body + 4 * i));
  return box;
}

// Converting a double outside the range of int32_t is undefined behaviour; the limit of 2.0e9 lies
// just inside that range.
int32_t clamp_emu(double value) { return static_cast<int32_t>(std::clamp(value, -2.0e9, 2.0e9)); }

// Maps a box in a group's own coordinates (`inner`) onto the group's box (`outer`).
ShapeBox map_into(const ShapeBox& child, const ShapeBox& inner, const ShapeBox& outer) {
  // The subtraction is done in double because the difference of two int32_t values can overflow.
  const double inner_w = static_cast<double>(inner[2]) - inner[0];
  const double inner_h = static_cast<double>(inner[3]) - inner[1];
  // With inner 0 to 100 and outer 1000 to 1200 the scale is 2, so a child edge at 25 lands on
  // 1050. A group of zero width cannot be divided by, so its members are only shifted.
  const double sx = inner_w != 0 ? (static_cast<double>(outer[2]) - outer[0]) / inner_w : 1.0;
  const double sy = inner_h != 0 ? (static_cast<double>(outer[3]) - outer[1]) / inner_h : 1.0;
  return {clamp_emu((child[0] - static_cast<double>(inner[0])) * sx + outer[0]),
          clamp_emu((child[1] - static_cast<double>(inner[1])) * sy + outer[1]),
          clamp_emu((child[2] - static_cast<double>(inner[0])) * sx + outer[0]),
          clamp_emu((child[3] - static_cast<double>(inner[1])) * sy + outer[1])};
}

// Primary properties replace what is there; tertiary ones (which repeat some flag words
// with other meanings) only fill gaps.
// The data of complex properties follows the table, in the table's order, each as long
// as its value says; data that does not fit ends the list.
void read_properties(QByteArrayView data, const Record& record, bool primary, DrawingShape& shape) {
  constexpr uint16_t kComplex = 0x8000;
  qsizetype complex_at = record.body + qsizetype{record.instance} * kPropertySize;
  for (int i = 0; i < record.instance; ++i) {
    const qsizetype at = record.body + i * kPropertySize;
    if (at + kPropertySize > record.end) break;
    const uint16_t key = le::u16(data, at);
    const auto id = static_cast<uint16_t>(key & 0x3FFF);
    const uint32_t value = le::u32(data, at + 2);
    if (primary) {
      shape.properties[id] = value;
    } else {
      shape.properties.try_emplace(id, value);
    }
    if ((key & kComplex) == 0 || !primary) continue;
    if (value > static_cast<uint64_t>(record.end - std::min(complex_at, record.end))) {
      complex_at = record.end;
      continue;
    }
    if (value <= MAX_COMPLEX_PROPERTY) shape.complex[id] = data.sliced(complex_at, value).toByteArray();
    complex_at += value;
  }
}

// How the shapes of one group container relate to the shapes around it.
struct GroupFrame {
  std::optional<ShapeBox> inner;  // the group's own coordinate box
  std::optional<ShapeBox> outer;  // the group's box on the page
  // Index of the leader in the list of shapes; -1 outside any nested group.
  int group = -1;
  int top_level = -1;  // -1: each member is its own top-level shape
};

class DrawingReader {
 public:
  explicit DrawingReader(QByteArrayView data) : data_(data) {}

  std::vector<DrawingShape> read() {
    for (const Record& top : records(data_, 0, data_.size(), budget_)) {
      if (top.type != DG_CONTAINER) continue;
      for (const Record& part : records(data_, top.body, top.end, budget_)) {
        if (part.type == SPGR_CONTAINER) read_group(part, GroupFrame{}, 0);
      }
    }
    // Moves the list out of the member, so a reader serves one call; read_drawing_shapes makes a
    // new one each time.
    return std::move(shapes_);
  }

 private:
  void read_group(const Record& container, GroupFrame frame, int depth) {
    if (depth > MAX_GROUP_DEPTH) return;
    bool leader_seen = false;
    // Stays equal to the surrounding frame until a leader is read. At depth 0 it is not changed,
    // so the shapes there have no group and are each their own top level.
    GroupFrame members = frame;
    for (const Record& part : records(data_, container.body, container.end, budget_)) {
      if (part.type == SPGR_CONTAINER) {
        read_group(part, members, depth + 1);
      } else if (part.type == SP_CONTAINER) {
        // The leader belongs to the group around this container; the shapes after it, to it.
        const GroupFrame& context = leader_seen ? members : frame;
        // Taken before the push, so it is the position the new shape will get.
        const int index = static_cast<int>(shapes_.size());
        std::optional<ShapeBox> inner;
        shapes_.push_back(read_shape(part, context, inner));
        DrawingShape& shape = shapes_.back();
        shape.group = context.group;
        // If shape 2 leads a group in the outermost container, its member 3 gets group 2 and top
        // level 2. A nested leader 4 also gets group 2, and its member 5 gets group 4 but still
        // top level 2.
        shape.top_level = context.top_level >= 0 ? context.top_level : index;
        // The first shape of a nested group container leads the group: its box and its
        // own coordinate box place the members that follow.
        if (!leader_seen && depth > 0) {
          members.inner = inner;
          // The leader's box has already been mapped to the page, so members of nested groups need
          // one mapping each and not one per level.
          members.outer = shape.box;
          members.group = index;
          members.top_level = shape.top_level;
        }
        leader_seen = true;
      }
    }
  }

  DrawingShape read_shape(const Record& container, const GroupFrame& frame, std::optional<ShapeBox>& inner) {
    DrawingShape shape;
    for (const Record& part : records(data_, container.body, container.end, budget_)) {
      switch (part.type) {
        case SP:
          shape.shape_type = part.instance;
          if (part.end - part.body >= 8) shape.flags = le::u32(data_, part.body + 4);
          break;
        case SPGR:
          inner = four_values(data_, part);
          break;
        case CLIENT_DATA:
          if (const auto pairs = client_pairs(data_, part); pairs.count(kSequenceKey) != 0)
            shape.sequence = pairs.at(kSequenceKey);
          break;
        case CLIENT_ANCHOR: {
          const auto pairs = client_pairs(data_, part);
          if (std::all_of(kAnchorKeys.begin(), kAnchorKeys.end(),
                          [&](uint16_t key) { return pairs.count(key) != 0; })) {
            ShapeBox box;
            for (int i = 0; i < 4; ++i) box[i] = static_cast<int32_t>(pairs.at(kAnchorKeys[i]));
            shape.box = box;
          }
          break;
        }
        case CHILD_ANCHOR:
          if (const std::optional<ShapeBox> child = four_values(data_, part);
              child && frame.inner && frame.outer)
            shape.box = map_into(*child, *frame.inner, *frame.outer);
          break;
        case OPT:
        case TERTIARY_OPT:
          read_properties(data_, part, part.type == OPT, shape);
          break;
        default:
          break;
      }
    }
    return shape;
  }

  QByteArrayView data_;
  int budget_ = MAX_RECORDS;
  std::vector<DrawingShape> shapes_;
};

}  // namespace

std::optional<uint32_t> DrawingShape::property(uint16_t id) const {
  if (const auto found = properties.find(id); found != properties.end()) return found->second;
  return std::nullopt;
}

std::vector<DrawingShape> read_drawing_shapes(QByteArrayView drawing) {
  return DrawingReader(drawing).read();
}

std::vector<uint32_t> picture_store_offsets(QByteArrayView drawing) {
  std::vector<uint32_t> offsets;
  int budget = MAX_RECORDS;
  for (const Record& top : records(drawing, 0, drawing.size(), budget)) {
    if (top.type != DGG_CONTAINER) continue;
    for (const Record& store : records(drawing, top.body, top.end, budget)) {
      if (store.type != BSTORE_CONTAINER) continue;
      for (const Record& entry : records(drawing, store.body, store.end, budget)) {
        if (entry.type != BSE) continue;
        // An entry too short to hold the offset still gets an element, because shapes refer to
        // entries by position; leaving it out would shift every later picture.
        offsets.push_back(entry.end - entry.body >= kBseOffsetAt + 4
                              ? le::u32(drawing, entry.body + kBseOffsetAt)
                              : UINT32_MAX);
      }
    }
  }
  return offsets;
}

}  // namespace maquetra::escher
