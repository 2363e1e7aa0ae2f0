/*
 * Edits a page's layers and canvas directly in the document model: duplicating, scaling, aligning,
 * turning, restacking, locking by section and taking over a template. The geometry commands
 * measure with the old values first and write afterwards, since a box or canvas changed too early
 * would distort the remaining results. Alignment and distribution work on the area a turned box
 * covers, while the canvas commands work on the unturned box. Commands that add or reorder layers
 * also keep each affected z order equal to the layer's list position. The message functions only
 * build text for the results.
 */
#include "services/layer_commands.h"

#include <QCoreApplication>
#include <QSet>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "document/layer_copies.h"
#include "document/rich_text.h"

namespace maquetra {

namespace {

constexpr double kDuplicateOffset = 24;
constexpr int kMinScaledFontSize = 8;

int scaled_font_size(int size, double factor) {
  return std::max(kMinScaledFontSize, static_cast<int>(std::trunc(size * factor)));
}

}  // namespace

// The object's own size is scaled first because the runs are normalised against it at the end.
// Paragraph lengths, tabs and wrap areas keep their fractions and have no lower limit, unlike the
// font sizes.
void scale_text_sizes(TextObjectModel& text, double factor) {
  text.font_size = scaled_font_size(text.font_size, factor);
  // Paragraph lengths follow the text's size.
  const auto scale = [factor](std::optional<double>& length) {
    if (length) length = *length * factor;
  };
  for (ParagraphModel& paragraph : text.paragraphs) {
    for (std::optional<double>* length : {&paragraph.indent_left, &paragraph.indent_right, &paragraph.first_line_indent,
                                          &paragraph.space_before, &paragraph.space_after, &paragraph.line_distance})
      scale(*length);
    for (TabStopModel& tab : paragraph.tabs) tab.position *= factor;
  }
  for (WrapAreaModel& area : text.wrap_around) area = {area.x * factor, area.y * factor, area.width * factor,
                                                      area.height * factor};
  if (text.runs.empty()) return;
  // Runs without a size of their own stay unset and follow the object. The floor can make
  // different sizes equal: at factor 0.25 an object of 20 and a run of 12 both end at 8, so the
  // run's size becomes redundant.
  for (TextRunModel& run : text.runs) {
    if (run.font_size) run.font_size = scaled_font_size(*run.font_size, factor);
  }
  // A run that now has the object's size no longer overrides it.
  text.runs = normalize_runs(text.runs, &text);
}

namespace {

// One axis of a layer's box: its start and length on x or y.
// One direction of the page: the position field that moves along it, and how a layer's
// covered area (its turned box) spans it.
struct Axis {
  // A pointer to member, so one routine can write x or y. Callers add a difference to it and do
  // not assign a target, because the covered area of a turned box starts elsewhere than the box's
  // own x or y.
  double BaseObjectModel::*position;
  bool horizontal;
  double start(const QRectF& r) const { return horizontal ? r.left() : r.top(); }
  double length(const QRectF& r) const { return horizontal ? r.width() : r.height(); }
};
constexpr Axis kHorizontal{&BaseObjectModel::x, true};
constexpr Axis kVertical{&BaseObjectModel::y, false};

}  // namespace

std::vector<QString> duplicate_layers(PageModel& page, const std::vector<QString>& layer_ids) {
  const QSet<QString> wanted(layer_ids.begin(), layer_ids.end());
  // Collected by walking the page, so the copies come in page order whatever the order of the ids;
  // ids not on the page are ignored and repeated ones count once.
  std::vector<LayerModel> originals;
  for (const LayerModel& layer : page.layers) {
    if (wanted.contains(layer.id)) originals.push_back(layer);
  }
  LayerCopies copies = copy_layers(originals, page.layers, page.groups, true, true);
  std::vector<QString> ids;
  for (LayerModel& copy : copies.layers) {
    BaseObjectModel& b = copy.base();
    b.x += kDuplicateOffset;
    b.y += kDuplicateOffset;
    b.z_order = static_cast<int>(page.layers.size());
    ids.push_back(copy.id);
    page.layers.push_back(std::move(copy));
  }
  page.groups.insert(page.groups.end(), copies.groups.begin(), copies.groups.end());
  return ids;
}

// The axes scale independently, so content is stretched when the factors differ. From 1000×1000 to
// 2000×1500 the factors are 2 and 1.5: a layer at (100, 100) moves to (200, 150), and text of size
// 20 takes the smaller factor and becomes 30.
void resize_active_canvas(ProjectModel& project, int width, int height, bool scale_content) {
  CanvasModel& canvas = project.canvas();
  width = std::max(1, width);
  height = std::max(1, height);
  if (scale_content) {
    const double sx = static_cast<double>(width) / std::max(1, canvas.width);
    const double sy = static_cast<double>(height) / std::max(1, canvas.height);
    for (LayerModel& layer : project.layers()) {
      BaseObjectModel& b = layer.base();
      b.x *= sx;
      b.y *= sy;
      b.width = std::max(1.0, b.width * sx);
      b.height = std::max(1.0, b.height * sy);
      if (auto* text = layer.as<TextObjectModel>()) scale_text_sizes(*text, std::min(sx, sy));
    }
  }
  canvas.width = width;
  canvas.height = height;
}

// Uses the box as if it were not turned. Touching the edges is enough, but there is no tolerance:
// a box starting at x = 0.5 does not count.
bool covers_canvas(const BaseObjectModel& b, const CanvasModel& canvas) {
  return b.x <= 0 && b.y <= 0 && b.x + b.width >= canvas.width && b.y + b.height >= canvas.height;
}

void cover_canvas(LayerModel& layer, int width, int height) {
  BaseObjectModel& b = layer.base();
  if (layer.as<ImageObjectModel>() != nullptr) {
    // Scaled, aspect kept, until it covers the canvas, then centred.
    const double factor = std::max(width / std::max(1.0, b.width), height / std::max(1.0, b.height));
    b.width *= factor;
    b.height *= factor;
    b.x = (width - b.width) / 2;
    b.y = (height - b.height) / 2;
  } else {
    b.x = 0;
    b.y = 0;
    b.width = width;
    b.height = height;
  }
}

// Uses one factor for both axes and shares the leftover space between opposite sides. From
// 1000×500 to 1500×1500 the factors are 1.5 and 3, so 1.5 is used; the content is then 750 high
// and dy is 375. A layer at y = 40 lands at 40 * 1.5 + 375 = 435.
void resize_active_canvas_proportionally(ProjectModel& project, int width, int height) {
  CanvasModel& canvas = project.canvas();
  width = std::max(1, width);
  height = std::max(1, height);
  const double sx = static_cast<double>(width) / std::max(1, canvas.width);
  const double sy = static_cast<double>(height) / std::max(1, canvas.height);
  const double factor = std::min(sx, sy);
  const double dx = (width - canvas.width * factor) / 2;
  const double dy = (height - canvas.height * factor) / 2;
  for (LayerModel& layer : project.layers()) {
    BaseObjectModel& b = layer.base();
    // Compares the layer's untouched box with the old canvas, so this test comes before any change
    // to the box, and the canvas size is written only after the loop.
    if (covers_canvas(b, canvas)) {
      cover_canvas(layer, width, height);
    } else {
      b.x = b.x * factor + dx;
      b.y = b.y * factor + dy;
      b.width = std::max(1.0, b.width * factor);
      b.height = std::max(1.0, b.height * factor);
    }
    if (auto* text = layer.as<TextObjectModel>()) scale_text_sizes(*text, factor);
  }
  canvas.width = width;
  canvas.height = height;
}

QString canvas_resized_message(int width, int height, bool scale_content) {
  return QStringLiteral("Alignment: canvas resized to %1×%2 %3.")
      .arg(width)
      .arg(height)
      .arg(scale_content ? QStringLiteral("with content scaling") : QStringLiteral("without scaling layers"));
}

bool align_layers(const std::vector<LayerModel*>& layers, Alignment alignment) {
  if (layers.size() < 2) return false;
  const bool horizontal =
      alignment == Alignment::Left || alignment == Alignment::Center || alignment == Alignment::Right;
  const Axis axis = horizontal ? kHorizontal : kVertical;
  // All areas are measured before a layer moves, in the order of the layers, so that index i means
  // the same layer in both lists.
  std::vector<QRectF> covered;
  for (const LayerModel* layer : layers) covered.push_back(rotated_bounds(layer->base()));

  double lowest = axis.start(covered.front());
  double highest = lowest + axis.length(covered.front());
  double centres = 0;
  for (const QRectF& r : covered) {
    lowest = std::min(lowest, axis.start(r));
    highest = std::max(highest, axis.start(r) + axis.length(r));
    centres += axis.start(r) + axis.length(r) / 2;
  }
  // The mean of the layers' centres, not the middle of their joint area. Spans 0 to 100 and 200 to
  // 220 have centres 50 and 210, giving 130, where the joint area's middle would be 110.
  const double centre = centres / static_cast<double>(layers.size());

  for (size_t i = 0; i < layers.size(); ++i) {
    const QRectF& r = covered[i];
    double target = lowest;
    switch (alignment) {
      case Alignment::Left:
      case Alignment::Top:
        target = lowest;
        break;
      case Alignment::Center:
      case Alignment::Middle:
        target = centre - axis.length(r) / 2;
        break;
      case Alignment::Right:
      case Alignment::Bottom:
        target = highest - axis.length(r);
        break;
    }
    // Moves by the distance the covered area has to travel. With x = 40, a covered area starting
    // at 30 and a target of 10, x becomes 20.
    layers[i]->base().*axis.position += target - axis.start(r);
  }
  return true;
}

bool distribute_layers(const std::vector<LayerModel*>& layers, Distribution distribution) {
  if (layers.size() < 3) return false;
  const Axis axis = distribution == Distribution::Horizontal ? kHorizontal : kVertical;
  struct Box {
    BaseObjectModel* object;
    QRectF covered;
  };
  std::vector<Box> boxes;
  for (LayerModel* layer : layers) boxes.push_back({&layer->base(), rotated_bounds(layer->base())});
  // Puts the boxes in page order along the axis, whatever order they were given in; boxes with
  // equal starts keep their given order.
  std::stable_sort(boxes.begin(), boxes.end(),
                   [&](const Box& a, const Box& b) { return axis.start(a.covered) < axis.start(b.covered); });
  double lengths = 0;
  for (const Box& box : boxes) lengths += axis.length(box.covered);
  const double span =
      axis.start(boxes.back().covered) + axis.length(boxes.back().covered) - axis.start(boxes.front().covered);
  // Equal space between neighbours: lengths of 100, 50 and 100 over a span of 400 leave (400 -
  // 250) / 2 = 75. When the lengths exceed the span the gap is negative and the boxes overlap
  // evenly. The first and last box in sorted order keep their places either way.
  const double gap = (span - lengths) / static_cast<double>(boxes.size() - 1);
  double next = axis.start(boxes.front().covered);
  for (Box& box : boxes) {
    box.object->*axis.position += next - axis.start(box.covered);
    next += axis.length(box.covered) + gap;
  }
  return true;
}

bool rotate_layers(const std::vector<LayerModel*>& layers, double degrees) {
  if (layers.empty() || degrees == 0) return false;
  QRectF covered;
  for (const LayerModel* layer : layers) covered = covered.united(rotated_bounds(layer->base()));
  const QPointF pivot = covered.center();
  QTransform turn;
  // Qt applies these to a point in reverse order of the calls: the pivot is moved to the origin,
  // the turn is made, and the pivot is moved back. About (100, 100), a turn of 90 takes a centre
  // at (150, 100) to (100, 150).
  turn.translate(pivot.x(), pivot.y());
  turn.rotate(degrees);
  turn.translate(-pivot.x(), -pivot.y());
  for (LayerModel* layer : layers) {
    BaseObjectModel& b = layer->base();
    const QPointF centre = turn.map(QPointF(b.x + b.width / 2, b.y + b.height / 2));
    // The stored box is unturned and keeps its size, so its corner is worked out back from the new
    // centre; the turn itself lives in the rotation field.
    b.x = centre.x() - b.width / 2;
    b.y = centre.y() - b.height / 2;
    b.rotation = normalised_rotation(b.rotation + degrees);
  }
  return true;
}

double shared_rotation(const std::vector<LayerModel*>& layers) {
  if (layers.empty()) return 0;
  const double first = layers.front()->base().rotation;
  // Compared exactly, so rotations that differ by a tiny fraction count as different and give 0.
  const bool same = std::all_of(layers.begin(), layers.end(),
                                [&](const LayerModel* layer) { return layer->base().rotation == first; });
  return same ? first : 0;
}

QString alignment_message(Alignment alignment, int count) {
  switch (alignment) {
    // Left leaves the switch for the return at the end, which gives the function a result on every
    // path.
    case Alignment::Left:
      break;
    case Alignment::Center:
      return QCoreApplication::translate("LayerCommands", "Alignment: %n layer(s) aligned center.", nullptr, count);
    case Alignment::Right:
      return QCoreApplication::translate("LayerCommands", "Alignment: %n layer(s) aligned right.", nullptr, count);
    case Alignment::Top:
      return QCoreApplication::translate("LayerCommands", "Alignment: %n layer(s) aligned top.", nullptr, count);
    case Alignment::Middle:
      return QCoreApplication::translate("LayerCommands", "Alignment: %n layer(s) aligned middle.", nullptr, count);
    case Alignment::Bottom:
      return QCoreApplication::translate("LayerCommands", "Alignment: %n layer(s) aligned bottom.", nullptr, count);
  }
  return QCoreApplication::translate("LayerCommands", "Alignment: %n layer(s) aligned left.", nullptr, count);
}

QString distribution_message(Distribution distribution, int count) {
  return distribution == Distribution::Horizontal
             ? QCoreApplication::translate("LayerCommands", "Alignment: %n layer(s) distributed horizontally.", nullptr,
                                           count)
             : QCoreApplication::translate("LayerCommands", "Alignment: %n layer(s) distributed vertically.", nullptr,
                                           count);
}

bool move_layers(std::vector<LayerModel>& layers, const std::vector<QString>& layer_ids, int direction) {
  if (direction != 1 && direction != -1) return false;
  const QSet<QString> moving(layer_ids.begin(), layer_ids.end());
  const auto selected = [&](std::ptrdiff_t i) { return moving.contains(layers[static_cast<size_t>(i)].id); };
  bool moved = false;
  const std::ptrdiff_t count = std::ssize(layers);
  // Walked from the end they move towards, so that a run of them moves as one.
  for (std::ptrdiff_t step = 0; step + 1 < count; ++step) {
    // Begins at the second place from the end, as the layer at the end has no neighbour to pass.
    // Moving B and C up in A, B, C, D first swaps C with D, then B with D, and gives A, D, B, C.
    // Had B gone first, C would have blocked it.
    const std::ptrdiff_t i = direction > 0 ? count - 2 - step : step + 1;
    const std::ptrdiff_t next = i + direction;
    if (selected(i) && !selected(next)) {
      std::swap(layers[static_cast<size_t>(i)], layers[static_cast<size_t>(next)]);
      moved = true;
    }
  }
  if (moved) {
    // Every layer is renumbered, not just the swapped ones, so gaps or repeats in earlier z orders
    // disappear too.
    for (size_t i = 0; i < layers.size(); ++i) layers[i].base().z_order = static_cast<int>(i);
  }
  return moved;
}

bool move_layer(std::vector<LayerModel>& layers, const QString& layer_id, int direction) {
  return move_layers(layers, {layer_id}, direction);
}

QString infer_section_name(const QString& layer_name) {
  struct Rule {
    QStringList words;
    QString section;
  };
  // The order of the rules matters, as the first match wins: "Product Title" is "Header" because
  // "title" is tried before "product". Words match anywhere in the name, so "Subtitle" counts as
  // well, and they must be lower case because the name is lowered first.
  static const std::vector<Rule> rules{
      {{"logo", "brand", "header", "title"}, "Header"},
      {{"cta", "button", "price", "offer"}, "Offer"},
      {{"footer", "tagline", "contact"}, "Footer"},
      {{"image", "photo", "product", "hero"}, "Media"},
  };
  const QString name = layer_name.toLower();
  for (const Rule& rule : rules) {
    for (const QString& word : rule.words) {
      if (name.contains(word)) return rule.section;
    }
  }
  return QStringLiteral("Content");
}

namespace {

// Works out the section without writing it, so toggle_section_lock can test every layer and leave
// those outside the section unchanged.
QString section_of(const LayerModel& layer) {
  const QString own = layer.section_name.trimmed();
  return own.isEmpty() ? infer_section_name(layer.name) : own;
}

}  // namespace

QString claim_section(LayerModel& layer) {
  const QString section = section_of(layer);
  if (layer.section_name.trimmed().isEmpty()) layer.section_name = section;
  return section;
}

SectionLockChange toggle_section_lock(std::vector<LayerModel>& layers, const QString& section) {
  std::vector<LayerModel*> members;
  for (LayerModel& layer : layers) {
    if (section_of(layer) == section) members.push_back(&layer);
  }
  // A single unlocked member makes the whole section lock. With no members all_of is true, so the
  // result reports an unlock with a count of 0.
  const bool all_locked =
      std::all_of(members.begin(), members.end(), [](const LayerModel* layer) { return layer->locked; });
  SectionLockChange change{section, !all_locked, static_cast<int>(members.size())};
  for (LayerModel* layer : members) {
    layer->locked = change.locked;
    // The inferred section is stored, so a later change of the layer's name does not move it to
    // another section.
    if (layer->section_name.trimmed().isEmpty()) layer->section_name = section;
  }
  return change;
}

QString section_lock_message(const SectionLockChange& change) {
  // The count is filled in during translation and the section afterwards, so a section name that
  // contains "%n" is shown as written.
  return (change.locked ? QCoreApplication::translate("LayerCommands", "Sections: '%1' locked (%n layer(s)).", nullptr,
                                                      change.count)
                        : QCoreApplication::translate("LayerCommands", "Sections: '%1' unlocked (%n layer(s)).", nullptr,
                                                      change.count))
      .arg(change.section);
}

void apply_template_to_active_page(ProjectModel& project, const ProjectModel& template_project) {
  ProjectModel source = template_project;  // active_page() may add a page to an empty design
  PageModel& from = source.active_page();
  PageModel& page = project.active_page();
  page.canvas = from.canvas;
  page.layers = from.layers;
  project.assets = source.assets;

  QSet<QString> used;
  for (const LayerModel& layer : page.layers) {
    if (layer.group_id) used.insert(*layer.group_id);
  }
  std::vector<GroupModel> groups;
  QSet<QString> kept;
  // The page's own records come first, so when both sides have a group with the same id the page's
  // record is kept and the template's is skipped.
  for (const std::vector<GroupModel>* records : {&page.groups, &from.groups}) {
    for (const GroupModel& group : *records) {
      if (used.contains(group.group_id) && !kept.contains(group.group_id)) {
        kept.insert(group.group_id);
        groups.push_back(group);
      }
    }
  }
  page.groups = std::move(groups);
  // Runs after the new layers and groups are in place, since membership is judged by the layers
  // now on the page.
  page.prune_groups();
}

void add_template_as_page(ProjectModel& project, const ProjectModel& template_project) {
  ProjectModel source = template_project;  // active_page() may add a page to an empty design
  PageModel page = source.active_page().duplicate(QStringLiteral("Page %1").arg(project.page_count() + 1));
  // Called for its effect: an empty project may get its first page here, which has to happen
  // before the insert position is taken from the active index.
  project.active_page();
  const int at = project.active_page_index + 1;
  // The insert can move the stored pages, so references to pages taken before it must not be used
  // afterwards.
  project.pages.insert(project.pages.begin() + at, std::move(page));
  project.active_page_index = at;
  for (const AssetModel& asset : source.assets) {
    // Records are matched by asset_id here, not by stored file name as in a paste. Those added
    // earlier in this loop are checked too, so a repeated id is added once.
    const bool listed = std::any_of(project.assets.begin(), project.assets.end(),
                                    [&](const AssetModel& own) { return own.asset_id == asset.asset_id; });
    if (!listed) project.assets.push_back(asset);
  }
}

QString replace_with_template_question(size_t layer_count) {
  return QCoreApplication::translate("LayerCommands", "Replace the %1 layers on this page with the template?")
      .arg(layer_count);
}

}  // namespace maquetra
