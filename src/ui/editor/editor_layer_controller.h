#pragma once

#include <QCoreApplication>
#include <QSize>
#include <QString>
#include <vector>

#include "ui/editor/editor_controller.h"

namespace maquetra {

enum class Alignment;
enum class Distribution;

// The commands on the layers of the active page as a whole: grouping, delete, duplicate,
// replace a picture, resize the canvas, align and distribute, stacking, visibility and
// locks. The rules live in the services; each command frames its rule in an edit scope
// and brings the canvas up to date.
class EditorLayerController final : public EditorController {
  Q_DECLARE_TR_FUNCTIONS(EditorLayerController)

 public:
  using EditorController::EditorController;
  void register_commands(EditorCommandTable& commands) override;

  void group_selected();
  void ungroup_selected();
  void delete_selected();
  void duplicate_selected();
  void replace_selected_image();
  void resize_canvas();
  void align_selected(Alignment alignment);
  void distribute_selected(Distribution distribution);
  // +1 one step up the stacking order, -1 one step down: every selected layer.
  void move_selected_layer(int direction);
  void toggle_selected_visible();
  void toggle_selected_lock();
  void toggle_section_lock();

 private:
  void toggle_layer_flag(bool LayerModel::*flag);
  void arrange_selected(size_t minimum, const std::function<bool(const std::vector<LayerModel*>&)>& rule,
                        const std::function<QString(int)>& message);
};

// The active page's canvas size.
QSize page_size(EditorContext& editor);
// Selects the layers' items again after a rebuild, quietly: the refresh that follows shows
// the selection in the layers list and the panel.
void reselect(EditorContext& editor, const std::vector<QString>& layer_ids);
LayerModel* find_layer(std::vector<LayerModel>& layers, const QString& layer_id);

}  // namespace maquetra
