#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "document/project_model.h"
#include "services/layout_roles.h"
#include "services/picture_subject.h"

// Re-laying out a page for another canvas size, as a designer would, instead of cropping it
// or stretching it.
namespace maquetra {

// The subject of a picture asset (by its asset id), when its file can be read.
using PictureSubjects = std::function<std::optional<PictureSubject>(const QString& asset_id)>;

// The subjects of the pictures in asset folders: each asset from the first folder holding it.
PictureSubjects picture_subjects_in(const QStringList& asset_dirs);

// Maps the page to a canvas of the new size (each side at least 1). A canvas of the page's
// own size leaves the page as it is. Otherwise each layer is classed by its role
// (layout_roles) and the layout is chosen by the new canvas's shape:
// - backgrounds cover the canvas; pictures that bled off an edge still do, framed on their
//   subject (`subjects`; the picture's centre without it) unless the layer was framed by hand;
// - the hero picture takes one side at full height on wide and banner canvases (35 % to
//   60 % of the width, the side the logo leaves free, or its own side) and the top at full
//   width on tall ones (below the logo's row when that kept off the picture), the rest of
//   the design (the text group) the other part; on a square canvas a square design keeps
//   its own arrangement, scaled, and any other takes the better of the two;
// - the text group is re-flowed: rows of the design (what stands side by side) keep their
//   order and arrangement, in as many columns as the part's shape suggests, at the one
//   scale that fills the part best; texts widen with their column and their sizes are
//   fitted to their boxes within 70 % to 160 % of the scaled size, never under their floor
//   (text_floor), and a text held at its floor takes the room its lines need;
// - the logo's row keeps to the top and the footer to the bottom; shapes at an edge keep to
//   it, bands that ran edge to edge still do; what lies on the hero picture stays on it, at
//   the same corner; a badge keeps to what it overlapped, a button to its label, a card
//   wraps what lies on it.
// The first layout that keeps every hard rule (relayout_rule_breaks) is taken; when none
// does the design is laid out again within the safe margin alone, then with its bands in the
// flow, and at last with texts below their floor as little as it takes.
void relayout_page(PageModel& page, int width, int height, const PictureSubjects& subjects = {});

// What a re-laid-out page must keep of the page it came from. Empty when every rule holds,
// else one line per break naming the layers concerned:
// - no two text layers overlap that did not overlap before;
// - no text is covered by a layer above it that did not cover it before;
// - every layer that lay inside the old canvas lies inside the new one, and inside its safe
//   area on every side where it kept off the old canvas's edge;
// - the content (every layer but the backgrounds, within the safe area) spans at least 80 %
//   of the safe area along its tighter axis;
// - no text runs past its box (a word wider than it, lines taller than it);
// - a page of the same size is unchanged.
QStringList relayout_rule_breaks(const PageModel& before, const PageModel& after);

// The texts (by name) set under their legible floor (text_floor). A layout keeps every
// floor unless no layout keeping them keeps the hard rules (a long menu on a business
// card): then the texts give way as little as it takes.
QStringList relayout_floor_breaks(const PageModel& before, const PageModel& after);

}  // namespace maquetra
