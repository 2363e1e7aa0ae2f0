#pragma once

#include <QRectF>
#include <optional>
#include <vector>

#include "document/project_model.h"
#include "services/layout_roles.h"

// How a re-layout reads a design before it lays it out again: which layers belong together
// (units), which stand side by side (rows), what rides on the hero picture, and what keeps
// to the canvas's edges.
namespace maquetra {

QRectF layer_box(const LayerModel& layer);

// Layers that move and scale together: a group, a shape and what it holds (a button and
// its label, a card and its lines), a badge and what it overlaps, an icon and the text
// beside it.
struct LayoutRow;

struct LayoutUnit {
  std::vector<size_t> members;  // layer indexes, in page order
  QRectF box;                   // the members' boxes together, on the old canvas
  bool has_text = false;
  bool has_logo = false;
  bool footer = false;  // holds footer content
  // The shapes that hold the unit's texts (a button, a badge, a card, a panel), none for a
  // unit without; what lies on them forms units of their own, in rows, which they wrap.
  std::vector<size_t> holders;  // layer indexes
  std::vector<LayoutUnit> parts;
  std::vector<LayoutRow> part_rows;  // of the parts within the holder
  // Parts that sit across the holder's edge (a badge on a card's side, perforations): they
  // keep to that edge instead of standing in its rows. Indexes into `parts`.
  std::vector<size_t> edge_parts;
  // Its holders are small (buttons, badges): the unit keeps its width instead of widening.
  bool rigid = false;
};

// Units that stand side by side (their heights overlap), top to bottom.
struct LayoutRow {
  std::vector<size_t> units;  // indexes into the list of units the rows were made of
  QRectF box;
  bool header = false;  // the logo's row, or header content at the top
  bool footer = false;  // footer content at the bottom
};

// Which canvas edges a box touches or runs past.
struct EdgeContact {
  bool left = false;
  bool top = false;
  bool right = false;
  bool bottom = false;
  bool any() const { return left || top || right || bottom; }
};

EdgeContact edge_contact(const QRectF& box, const CanvasModel& canvas);

struct LayoutAnalysis {
  std::vector<LayoutRole> roles;
  std::vector<size_t> backgrounds;  // layer indexes
  std::optional<size_t> hero;       // layer index
  EdgeContact hero_edges;
  std::vector<LayoutUnit> units;
  std::vector<size_t> on_hero;      // units lying on the hero picture
  std::vector<size_t> top_bands;    // units running edge to edge along the top
  std::vector<size_t> bottom_bands; // ... along the bottom
  std::vector<size_t> pinned;       // shapes and art at an edge or corner, no text
  std::vector<LayoutRow> rows;      // of the other units: the text group
  QRectF group;                     // the rows' boxes together
  double margin = 0;                // the design's own margin: the least gap of its content to an edge
};

LayoutAnalysis analyse_layout(const PageModel& page);

// Units (by index) in rows: those whose heights overlap stand in one row.
std::vector<LayoutRow> rows_of(const std::vector<LayoutUnit>& units, const std::vector<size_t>& chosen);

}  // namespace maquetra
