#pragma once

#include <QDialog>
#include <tuple>

class QCheckBox;
class QComboBox;
class QSpinBox;
class QToolButton;

namespace maquetra {

// Asks for a new canvas size, typed or taken from a preset, and whether the layers scale
// with it. A chain toggle between the two sides locks the width to the height at the ratio
// they have when it is turned on: typing one side then sets the other.
class ResizeCanvasDialog : public QDialog {
  Q_OBJECT

 public:
  ResizeCanvasDialog(int width, int height, QWidget* parent = nullptr);

  // Width, height and whether to scale the existing layers.
  std::tuple<int, int, bool> values() const;
  // Whether scaled layers take one factor for both directions (centred on the new canvas
  // rather than stretched to it); on at first.
  bool scale_uniformly() const;
  void set_scale_uniformly(bool uniform);

  // The chain toggle: off at first.
  QToolButton* size_lock() const { return lock_; }

 private:
  // The other side at the locked ratio, after `changed` took a new value.
  void follow(QSpinBox* changed);

  QComboBox* preset_;
  QSpinBox* width_;
  QSpinBox* height_;
  QToolButton* lock_;
  QCheckBox* scale_;
  QCheckBox* uniform_;
  double ratio_ = 1.0;  // width / height while locked
  bool following_ = false;
};

}  // namespace maquetra
