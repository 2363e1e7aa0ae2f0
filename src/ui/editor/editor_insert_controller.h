#pragma once

#include <QCoreApplication>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>
#include <optional>

#include "document/project_model.h"
#include "ui/editor/editor_controller.h"

namespace maquetra {

struct Element;
class AssetPanel;
class DesignScene;
class ElementsPanel;
enum class CanvasTool;

// The commands that bring content onto the page: new objects (among them the built-in
// shapes, lines and arrows), pictures and SVG files, the asset panel's existing assets and
// the Elements panel's shapes, icons and decorations (clicked or dropped onto the page).
class EditorInsertController final : public EditorController {
  Q_DECLARE_TR_FUNCTIONS(EditorInsertController)

 public:
  explicit EditorInsertController(EditorContext& editor);
  void register_commands(EditorCommandTable& commands) override;
  void refresh() override;

  void insert_existing_asset(const QString& stored_filename);
  // A path shape of a built-in outline, by its name (the "Shapes" menu's choices).
  void insert_path_shape(const QString& name);
  // Inserts the tool's object as the user placed it: a text at the clicked point, a shape
  // over the dragged box (a click places one of the usual size there). One undo step.
  void insert_drawn(CanvasTool tool, const QRectF& box);
  // An element of the Elements panel by its id, in the brand's colour (element_tint): in the
  // middle of the page's part in view, or centred on `at` (a page point) when given. An icon
  // is copied into the project's assets first. One undo step.
  void insert_element(const QString& element_id, std::optional<QPointF> at = std::nullopt);
  AssetPanel* panel() const { return panel_; }
  ElementsPanel* elements_panel() const { return elements_panel_; }

 private:
  // Inserts a new object with the scene's `insert`.
  void insert_new(LayerModel (DesignScene::*insert)());
  // Asks for one file, imports it and inserts it with the scene's `insert`.
  void import_and_insert(const QString& title, const QString& filter,
                         LayerModel (DesignScene::*insert)(const QString&));
  // Runs `insert` in an edit scope and places the new object with `place` (by default in
  // the middle of the page's part in view); the object is then selected, ready to be moved
  // or edited.
  void insert_framed(const std::function<LayerModel()>& insert,
                     const std::function<void(const LayerModel&)>& place = nullptr);
  void place_in_view(const LayerModel& layer);
  // Gives the new object the box `box` (design units), unsnapped.
  void place_at(const LayerModel& layer, const QRectF& box);

  // The new layer of an element, made by the scene (an icon's asset already imported).
  LayerModel add_element_layer(const Element& element, const QString& tint);
  void accept_element_drops();

  AssetPanel* panel_ = nullptr;
  ElementsPanel* elements_panel_ = nullptr;
};

}  // namespace maquetra
