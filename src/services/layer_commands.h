#pragma once

#include <QString>
#include <vector>

#include "document/project_model.h"

// The rules behind the editor's layer and arrangement commands, on the document alone. The
// window writes the scene back and captures history around each of them, then rebuilds.
namespace maquetra {

// Appends a copy of each given layer of the page (in page order) on top of the stacking
// order: new layer and object ids, " Copy" added to both names, moved by +24/+24, z order
// above every layer; section and flags are kept. The copies of a whole group form a group of
// their own; a copy of a layer whose group is not copied whole joins that group. Returns the
// copies' ids.
std::vector<QString> duplicate_layers(PageModel& page, const std::vector<QString>& layer_ids);

// Sets the active page's canvas to the new size. With `scale_content`, positions and sizes
// follow the two scale factors (each size at least 1) and text sizes, run sizes included,
// the smaller factor (whole numbers, at least 8). Other pages keep their size.
void resize_active_canvas(ProjectModel& project, int width, int height, bool scale_content);
// Text sizes, run sizes included, times the factor: whole numbers, at least 8 (the legible
// floor of every canvas scaling).
void scale_text_sizes(TextObjectModel& text, double factor);
// Whether the box covers the whole canvas (a background).
bool covers_canvas(const BaseObjectModel& b, const CanvasModel& canvas);
// Makes a background cover a canvas of the size: a picture is scaled, aspect kept, until it
// covers it and is centred; shapes and icons take the canvas's box.
void cover_canvas(LayerModel& layer, int width, int height);
// Sets the active page's canvas to the new size keeping the design's proportions: every
// layer scales by the smaller of the two factors and the content is centred on the new
// canvas, text sizes as above. Layers that covered the whole old canvas (backgrounds) cover
// the new one: shapes and icons take its box, pictures are scaled to cover it, aspect kept,
// and centred.
void resize_active_canvas_proportionally(ProjectModel& project, int width, int height);
QString canvas_resized_message(int width, int height, bool scale_content);

enum class Alignment { Left, Center, Right, Top, Middle, Bottom };
enum class Distribution { Horizontal, Vertical };

// Moves the layers' objects, each measured by the page area it covers (its turned box);
// fewer than two layers (three for distribution) change nothing
// and give false.
bool align_layers(const std::vector<LayerModel*>& layers, Alignment alignment);
bool distribute_layers(const std::vector<LayerModel*>& layers, Distribution distribution);
// Turns the layers together by `degrees` clockwise about the centre of the area they cover
// (a group turned as a whole): each box's centre goes round that centre and each layer's
// own rotation grows by the same amount. False, and nothing changes, for no layers or no turn.
bool rotate_layers(const std::vector<LayerModel*>& layers, double degrees);
// The rotation the layers share, or 0 when they differ: what a turn of several layers starts from.
double shared_rotation(const std::vector<LayerModel*>& layers);
QString alignment_message(Alignment alignment, int count);
QString distribution_message(Distribution distribution, int count);

// Swaps the layer with its neighbour above (+1) or below (-1) and writes every layer's list
// position into its z order. False, and nothing changes, at either end or for an unknown id.
bool move_layer(std::vector<LayerModel>& layers, const QString& layer_id, int direction);
// The same for several layers at once: each moves past its next neighbour that is not one of
// them; a run of them at the end they move towards stays. False when none moved.
bool move_layers(std::vector<LayerModel>& layers, const std::vector<QString>& layer_ids, int direction);

// The section a layer's name suggests: "Header", "Offer", "Footer", "Media" or "Content".
QString infer_section_name(const QString& layer_name);
// The layer's section for the section lock: its trimmed section name or, when it has none,
// the inferred one, which is written into the layer.
QString claim_section(LayerModel& layer);

struct SectionLockChange {
  QString section;
  bool locked = false;  // the new state of every member
  int count = 0;
};
// Locks every layer of the section, or unlocks them when all of them are locked already.
// Members without a section name receive it.
SectionLockChange toggle_section_lock(std::vector<LayerModel>& layers, const QString& section);
QString section_lock_message(const SectionLockChange& change);

// The template's (active page) canvas and layers replace those of the project's active page
// and its asset list replaces the project's. The page keeps the group records its new
// layers use (its own and the template's); groups left with fewer than two members go.
void apply_template_to_active_page(ProjectModel& project, const ProjectModel& template_project);
// The template's (active) page as a new page right after the active one, named "Page {n}"
// (n: the new page count), with new page, layer, object and group identifiers; it becomes
// the active page. The template's asset records join the project's, each once: the other
// pages keep their pictures.
void add_template_as_page(ProjectModel& project, const ProjectModel& template_project);

// The question before a template replaces a page that has layers.
QString replace_with_template_question(size_t layer_count);

}  // namespace maquetra
