#pragma once

#include <QDialog>
#include <QString>

#include "services/design_sizes.h"

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QTreeWidget;

namespace maquetra {

// What a new blank project starts with.
struct NewProjectValues {
  QString name;
  int width = 0;   // design units
  int height = 0;
};

// "New Project": a name and a canvas size for a blank project. The named sizes are listed
// by channel (social, print, web, video), each with the shape of its page; choosing one
// fills the width and height (in millimetres for print sizes) and, while the name was not
// typed, names the project after it. A custom size is typed in pixels, millimetres or
// inches. The preview shows the shape of the size entered.
class NewProjectDialog : public QDialog {
  Q_OBJECT

 public:
  explicit NewProjectDialog(QWidget* parent = nullptr);

  // The name trimmed, the width and the height in design units (1 to 10000).
  NewProjectValues values() const;

  // Chooses a named size as a click in the list does; false when there is no such size.
  bool choose_size(const QString& name);

  QLineEdit* name_field() const { return name_; }
  QDoubleSpinBox* width_field() const { return width_; }
  QDoubleSpinBox* height_field() const { return height_; }
  QComboBox* unit_field() const { return unit_; }
  QTreeWidget* size_list() const { return sizes_; }
  LengthUnit unit() const;

 private:
  void build_size_list();
  void apply_size(const QString& name, int width, int height, LengthUnit unit);
  void set_unit(LengthUnit unit);
  // The size typed by hand: the list goes back to "Custom size".
  void size_typed();
  int width_units() const;
  int height_units() const;

  QLineEdit* name_;
  QTreeWidget* sizes_;
  QWidget* preview_;
  QDoubleSpinBox* width_;
  QDoubleSpinBox* height_;
  QComboBox* unit_;
  LengthUnit shown_unit_ = LengthUnit::Px;
  QString suggested_name_;  // the name the dialog gave, replaced while the user keeps it
  bool filling_ = false;    // the dialog itself is writing the fields
};

}  // namespace maquetra
