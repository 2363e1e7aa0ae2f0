#pragma once

#include <QDialog>
#include <tuple>

class QCheckBox;
class QComboBox;
class QSpinBox;

namespace maquetra {

// Asks for a new canvas size, typed or taken from a preset, and whether the layers scale
// with it.
class ResizeCanvasDialog : public QDialog {
  Q_OBJECT

 public:
  ResizeCanvasDialog(int width, int height, QWidget* parent = nullptr);

  // Width, height and whether to scale the existing layers.
  std::tuple<int, int, bool> values() const;
  // Whether scaled layers keep their proportions (centred on the new canvas); on at first.
  bool keep_proportions() const;
  void set_keep_proportions(bool keep);

 private:
  QComboBox* preset_;
  QSpinBox* width_;
  QSpinBox* height_;
  QCheckBox* scale_;
  QCheckBox* proportions_;
};

}  // namespace maquetra
