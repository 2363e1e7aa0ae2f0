#pragma once

#include <QStringList>
#include <QVariantMap>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "document/project_model.h"

namespace maquetra {

// Edits the selected layer, or several at once: name, section, geometry, text and type,
// fills and effects, image framing. It shows only the rows that apply to the loaded type,
// grouped into foldable sections of which those that matter for the selection's kind open,
// gives every colour field a swatch, and never changes the document itself: "Apply Properties" emits one payload, and the "Selected
// Text" buttons ask for formatting of the words highlighted on the canvas.
class PropertiesPanel : public QWidget {
  Q_OBJECT

 public:
  explicit PropertiesPanel(QWidget* parent = nullptr);
  ~PropertiesPanel() override;

  void load_layer(const LayerModel& layer);
  // None clears the panel, one loads it alone, more enter multi-edit.
  void load_layers(const std::vector<LayerModel>& layers);
  void clear();
  void set_selection_feedback(const QString& message);
  // The colours every colour swatch of the panel offers first, usually the brand kit's.
  void set_custom_colours(const std::function<QStringList()>& source);
  // The Text field shows the words of the loaded text layer as they are typed on the canvas,
  // so that "Apply Properties" sends them and not the words the layer was loaded with.
  void follow_canvas_text(const QString& layer_id, const QString& text);
  // X, Y, Width, Height and Rotation of the loaded layer as a drag, resize or turn on the
  // canvas leaves them, without taking them for an edit of the panel's own.
  void follow_canvas_geometry(const QString& layer_id, double x, double y, double width, double height,
                              double rotation);

  const std::optional<QString>& current_layer_id() const { return current_layer_id_; }
  const QStringList& current_layer_ids() const { return current_layer_ids_; }
  // "text", "shape", "image", "icon", "mixed"; none when empty.
  const std::optional<QString>& current_layer_type() const { return current_layer_type_; }
  bool multi_edit() const { return multi_edit_; }

  // What "Apply Properties" sends. Multi-edit sends no effect keys, so the selected layers'
  // own corner radii, borders, gradients, shadows and tints stay as they are.
  QVariantMap apply_payload() const;

 signals:
  void apply_requested(const QVariantMap& payload);
  void replace_image_requested();
  void selection_format_requested(const QVariantMap& payload);
  // A committed edit of one control (Enter, focus leaving, a spin box step, a choice, a
  // tick) that changed what "Apply Properties" would send; `control` is its object name.
  void edit_committed(const QVariantMap& payload, const QString& control);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Form;
  struct Values;

  void show_values(const Values& values);
  void set_mode(const std::optional<QString>& type);
  void open_sections(const QString& kind);
  void set_effects_enabled(bool enabled);
  void remember_font(const QString& family);
  void request_selection_format(const QString& key, const QVariant& value);
  void watch_commits();
  void commit_edit(const QObject* control);

  std::unique_ptr<Form> form_;
  std::optional<QString> current_layer_id_;
  QStringList current_layer_ids_;
  std::optional<QString> current_layer_type_;
  QString shape_kind_;  // the loaded shapes' ShapeType when they share one
  bool multi_edit_ = false;
  QVariantMap committed_payload_;  // what the panel showed when loaded, or last committed
};

}  // namespace maquetra
