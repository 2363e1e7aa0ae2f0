#pragma once

#include <QDialog>

#include "exports/cmyk_conversion.h"
#include "exports/scene_export.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;

namespace maquetra {

// The options of a print PDF: bleed, crop marks, the press-ready sheet and CMYK. CMYK is
// offered only when the conversion can run; otherwise its box is off and disabled and the
// dialog says why.
class PrintOptionsDialog : public QDialog {
  Q_OBJECT

 public:
  PrintOptionsDialog(const PrintPdfOptions& options, const CmykAvailability& cmyk,
                     QWidget* parent = nullptr);

  // The options as set; the resolution is passed through unchanged.
  PrintPdfOptions values() const;

 private:
  int dpi_;
  QDoubleSpinBox* bleed_;
  QCheckBox* crop_marks_;
  QCheckBox* press_ready_;
  QCheckBox* cmyk_;
  QLabel* cmyk_note_;
};

}  // namespace maquetra
