#pragma once

#include <QVariant>
#include <QWidget>
#include <functional>
#include <vector>

#include "document/project_model.h"
#include "ui/editor/editor_commands.h"

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QSpinBox;
class QToolButton;

namespace maquetra {

class ColourSwatchButton;
class FontPicker;

// The bar above the canvas that follows the selection: a text's font, size, weight, slant,
// colour and alignment; a shape's fill, border and corners; a picture's framing; the
// commands that apply to what is selected (several layers: align and group). It changes no
// document: an edited value is reported as a properties key and its value, a command as a
// request to run it.
class ContextBar : public QWidget {
  Q_OBJECT

 public:
  enum class Kind { None, Text, Shape, Picture, Icon, Several };
  // Makes the button of a command (its icon, its label, its action's enabled state).
  using CommandButtonFactory = std::function<QToolButton*(EditorCommand, QWidget*)>;

  explicit ContextBar(CommandButtonFactory make_button, QWidget* parent = nullptr);

  // Shows the controls of the selection's kind with its values; `grouped` when a selected
  // layer belongs to a group; `page` is the active page's canvas.
  void load(const std::vector<LayerModel>& layers, bool grouped, const CanvasModel& page);
  Kind kind() const { return kind_; }
  // The colours the colour swatches offer first, usually the brand kit's.
  void set_custom_colours(const std::function<QStringList()>& source);

 signals:
  void property_changed(const QString& key, const QVariant& value);

 private:
  QWidget* add_section(Kind kind);
  QToolButton* add_toggle(QHBoxLayout* row, const QString& icon, const QString& tip, const QString& key);
  QLineEdit* add_colour(QHBoxLayout* row, const QString& tip, const QString& key);
  QSpinBox* add_number(QHBoxLayout* row, const QString& tip, const QString& key, int low, int high,
                       const QString& suffix = QString());
  void build_text(QHBoxLayout* row);
  void build_shape(QHBoxLayout* row);
  void build_picture(QHBoxLayout* row);
  void show_values(const LayerModel& layer);
  void emit_change(const QString& key, const QVariant& value);

  CommandButtonFactory make_button_;
  Kind kind_ = Kind::None;
  bool loading_ = false;
  std::map<Kind, QWidget*> sections_;
  QWidget* selection_commands_ = nullptr;
  QToolButton* ungroup_ = nullptr;
  QLabel* page_label_ = nullptr;
  std::vector<ColourSwatchButton*> swatches_;

  FontPicker* font_ = nullptr;
  QSpinBox* font_size_ = nullptr;
  QToolButton* bold_ = nullptr;
  QToolButton* italic_ = nullptr;
  QLineEdit* text_colour_ = nullptr;
  std::map<QString, QToolButton*> align_;  // by stored value
  QLineEdit* fill_ = nullptr;
  QLineEdit* stroke_colour_ = nullptr;
  QSpinBox* stroke_width_ = nullptr;
  QSpinBox* corner_radius_ = nullptr;
  QToolButton* crop_ = nullptr;
};

}  // namespace maquetra
