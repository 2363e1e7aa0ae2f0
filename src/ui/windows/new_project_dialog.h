#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QSpinBox;

namespace maquetra {

// What a new blank project starts with.
struct NewProjectValues {
  QString name;
  int width = 0;
  int height = 0;
};

// "New Project": a name and a canvas size for a blank project.
class NewProjectDialog : public QDialog {
  Q_OBJECT

 public:
  explicit NewProjectDialog(QWidget* parent = nullptr);

  // The name trimmed, the width and the height.
  NewProjectValues values() const;

  QLineEdit* name_field() const { return name_; }
  QSpinBox* width_field() const { return width_; }
  QSpinBox* height_field() const { return height_; }

 private:
  QLineEdit* name_;
  QSpinBox* width_;
  QSpinBox* height_;
};

}  // namespace maquetra
