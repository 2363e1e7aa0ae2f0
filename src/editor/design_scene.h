#pragma once

#include <QBrush>
#include <QHash>
#include <QGraphicsScene>
#include <optional>
#include <vector>

#include "document/project_model.h"
#include "editor/picture_file_output.h"

class QGraphicsLineItem;
class QGraphicsRectItem;
class QPainter;

namespace maquetra {

class SelectionHandles;
class TextGraphicsItem;

inline const QString WORKSPACE_COLOR = QStringLiteral("#E9ECF1");
inline const QString PAGE_OUTLINE_COLOR = QStringLiteral("#C9CED6");
inline const QString SNAP_GUIDE_COLOR = QStringLiteral("#2D7FF9");
inline const QString SPACING_GUIDE_COLOR = QStringLiteral("#E0368C");
inline constexpr double WORKSPACE_MARGIN = 400;
inline constexpr double PAGE_Z = -1000;
inline constexpr double GUIDE_Z = 2000;

// The folder pictures and icons come from: `asset_dir`, else project_dir/assets when a
// project folder is given, else none.
QString asset_folder(const QString& project_dir, const QString& asset_dir);
// The file of an image or icon asset in `asset_dir`, a plain file name there that exists;
// ids holding a path separator, "." or "..", and links leading out of the project folder
// (or out of the asset folder when it lies outside any project) count as missing. Empty:
// missing. An id among `linked_pictures` (asset ids that stand for picture files outside the
// asset folder, given by the program, never by a document: the pictures a bulk merge takes
// from the folder of its table) is its linked file, when that exists.
QString asset_file_path(const QString& project_dir, const QString& asset_dir, const std::optional<QString>& asset_id,
                        const QHash<QString, QString>& linked_pictures = {});

// How a render for output differs from the editing look. Output never shows selection
// frames, resize handles, text cursors or snap guides.
struct ExportLook {
  bool page_background = true;   // fill the page with the canvas background
  bool page_outline = false;     // the grey outline along the page edge
  QBrush outside = Qt::NoBrush;  // the scene background around the page (a print bleed: the page colour)
  PictureFileOutput* picture_files = nullptr;  // output that can take picture files as they are
};

// The active page of a project as an editable scene: one canvas item per layer over the
// page rectangle. Items change only themselves; `sync_back_to_project` is the one way their
// geometry, text and stacking reach the document. Scene coordinates are canvas coordinates:
// the page lies at (0, 0, canvas width, canvas height).
// On the canvas a click selects any layer (Shift or Ctrl adds to the selection), a drag moves
// the selection, an Alt-drag moves a copy of it, the handles of the selection resize and turn
// it (editor/selection_handles.h), and a double-click edits a text in place. The scene says
// when such a gesture ends (`gesture_finished`), so that the editor records it as one step.
class DesignScene : public QGraphicsScene {
  Q_OBJECT

 public:
  // Keeps a reference to `project` (not a copy). The asset folder is asset_folder's.
  // `linked_pictures`: see below.
  explicit DesignScene(ProjectModel& project, const QString& project_dir = QString(),
                       const QString& asset_dir = QString(), QHash<QString, QString> linked_pictures = {},
                       QObject* parent = nullptr);
  ~DesignScene() override;

  ProjectModel& project() const { return *project_; }
  // Points the scene at another document; the editor rebuilds afterwards.
  void set_project(ProjectModel& project) { project_ = &project; }

  // Reassigned by the editor when the project is saved to a new folder. Empty: none.
  QString project_dir;
  QString asset_dir;
  // Pictures outside the asset folder that asset ids stand for (see asset_file_path).
  QHash<QString, QString> linked_pictures;

  QGraphicsRectItem* page_item() const { return page_item_; }
  // The canvas of the page the scene was last built for (the active page unless the active
  // page was changed afterwards, as the print export does).
  const CanvasModel& page_canvas() const;

  void _build_page();
  void refresh_page_background();
  void _rebuild_from_project();
  void clear_design_items();
  QGraphicsItem* add_item_for_layer(const LayerModel& layer);
  QGraphicsItem* get_item_by_layer_id(const QString& layer_id) const;
  void apply_layer_to_item(const LayerModel& layer);
  void sync_back_to_project();
  // The box and turn the write-back would store for the layer's item now; none without one.
  struct ItemGeometry {
    double x, y, width, height, rotation;
  };
  std::optional<ItemGeometry> item_geometry(const QString& layer_id) const;

  // New layers on top of the active page, each with its item; they return the new layer.
  LayerModel add_text();
  LayerModel add_rect();
  LayerModel add_ellipse();
  LayerModel add_rounded_card();
  // A path shape of a built-in outline (document/shape_catalogue.h); ValueError for an
  // unknown name.
  LayerModel add_path_shape(const QString& name);
  // A path shape of this outline (SVG path data in the unit box), 200 units along its longer
  // side (400 for one four times as long as it is wide) in the proportions `aspect`
  // (width / height), named `label`.
  LayerModel add_outline(const QString& label, const QString& data, double aspect);
  // A level line, with an arrow head at its end when `arrow`.
  LayerModel add_line(bool arrow);
  LayerModel add_icon_asset(const QString& asset_filename);
  LayerModel add_image_asset(const QString& asset_filename);

  // Removes the layers of the selected items, drops groups left with fewer than two
  // members and rebuilds. False, and nothing changes, when nothing is selected.
  bool delete_selected();
  // Selects every layer of the page the canvas can select (shown and not locked), announcing
  // the change once.
  void select_all();
  // The layer ids of the selected design items, in the page's layer order.
  std::vector<QString> selected_layer_ids() const;
  bool extend_selection_to_groups();

  // Crop mode: the picture of an image layer is dragged and zoomed inside its frame on the
  // canvas (ImageGraphicsItem::setCropping), above the other items and selected alone. False,
  // and nothing changes, for a layer without a picture shown that can be edited.
  bool begin_crop(const QString& layer_id);
  // Leaves crop mode and announces `crop_finished`; nothing when no picture is being cropped.
  // A press beside the picture, or its deselection, leaves crop mode too.
  void end_crop();
  // The layer whose picture is being cropped; empty when none is.
  const QString& cropping_layer_id() const { return crop_layer_id_; }

  // Text editing in place (TextGraphicsItem::beginEditing): the layer being edited, empty when
  // none. Starting selects the whole text; false for a layer without a text item that can
  // be edited. A press anywhere beside the text, or its deselection, ends the editing.
  const QString& editing_text_layer_id() const { return editing_layer_id_; }
  bool begin_text_editing(const QString& layer_id);
  void end_text_editing();
  // Called by a text item when its editing starts or ends.
  void text_editing_changed(TextGraphicsItem* item, bool editing);

  // The items a drag moves together, with their positions at the press; empty unless a drag
  // of several selected items is under way. Snapping moves them as one box.
  struct DragStart {
    QGraphicsItem* item;
    QPointF pos;
  };
  const std::vector<DragStart>& dragged_together() const { return dragged_together_; }
  // The frame and handles of the selection.
  SelectionHandles* selection_handles() const { return handles_; }
  // Design units per screen pixel of the view showing the scene, so that handles keep their
  // size on the screen.
  void set_view_scale(double scale);
  double view_scale() const { return view_scale_; }
  // For the handles: the selection's geometry changed during a gesture, and a gesture ended
  // having changed it ("Resize", "Rotate").
  void announce_geometry_change() { emit geometry_changed(); }
  void announce_gesture(const QString& step_name) { emit gesture_finished(step_name); }

  void clear_snap_guides();
  // Guides at x and y (each when given) and equal-spacing marks along `spacing`.
  void show_snap_guides(std::optional<double> x, std::optional<double> y,
                        const std::vector<QLineF>& spacing = {});
  const std::vector<QGraphicsLineItem*>& snap_guides() const { return guides_; }

  // The asset file of an image or icon object (see asset_file_path).
  QString asset_path(const std::optional<QString>& asset_id) const;

  // Renders `source` (scene units) into `target` of the painter the way output looks, then
  // puts the scene back exactly as it was, also when rendering throws. The selection stays.
  void render_for_export(QPainter* painter, const QRectF& target, const QRectF& source,
                         const ExportLook& look = ExportLook());
  // True while such a render runs: items leave out their editor decorations.
  bool painting_for_output() const { return painting_for_output_; }
  // The output of such a render that takes picture files as they are; none otherwise.
  PictureFileOutput* picture_file_output() const { return picture_files_; }

 signals:
  // The words of a text item changed on the canvas (typed, pasted, or set by the program).
  void text_edited(const QString& layer_id, const QString& text);
  // Crop mode began on this layer's picture.
  void crop_started(const QString& layer_id);
  // Crop mode ended on this layer's picture; its new framing is written back like a drag.
  void crop_finished(const QString& layer_id);
  // The editing of this layer's text ended (its words may have changed).
  void text_editing_finished(const QString& layer_id);
  // A drag, resize or turn of the selection moved something: the live geometry to show.
  void geometry_changed();
  // A gesture on the canvas ended having changed the layers: "Move", "Resize", "Rotate",
  // "Duplicate" (an Alt-drag).
  void gesture_finished(const QString& step_name);

 protected:
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

 private:
  class OutputScope;
  template <class Base>
  friend class Furniture;
  // Called by the page rectangle and the guides when they are deleted, by the scene or by
  // anyone else, so that the scene never touches one that is gone.
  void forget_furniture(const QGraphicsItem* item);
  void apply_layer_to(QGraphicsItem* item, const LayerModel& layer);
  LayerModel append_layer(LayerModel layer);
  // An Alt-drag's first move: each selected layer gets a copy right above it, which the drag
  // then carries (the moving items take the copies' ids), the originals staying in place.
  void duplicate_selection_for_drag();

  ProjectModel* project_;
  QGraphicsRectItem* page_item_ = nullptr;
  QString page_id_;
  std::vector<QGraphicsLineItem*> guides_;
  bool painting_for_output_ = false;
  PictureFileOutput* picture_files_ = nullptr;
  QString crop_layer_id_;
  double crop_item_z_ = 0;  // the cropped item's stacking value before crop mode raised it
  QString editing_layer_id_;
  SelectionHandles* handles_ = nullptr;
  double view_scale_ = 1;
  // The press of a drag: the selected items' positions, whether it duplicates (Alt).
  std::vector<DragStart> press_positions_;
  std::vector<DragStart> dragged_together_;
  bool duplicate_on_move_ = false;
  bool duplicated_ = false;
};

}  // namespace maquetra
