#pragma once

#include <QRectF>
#include <QString>
#include <functional>

#include "document/project_model.h"
#include "ui/editor/editor_controller.h"

namespace maquetra {

class AssetPanel;
class DesignScene;
enum class CanvasTool;

// The commands that bring content onto the page: new objects (among them the built-in
// shapes, lines and arrows), pictures and SVG files, and the asset panel's existing assets.
class EditorInsertController final : public EditorController {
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
  AssetPanel* panel() const { return panel_; }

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

  AssetPanel* panel_ = nullptr;
};

}  // namespace maquetra
