#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "exports/cmyk_conversion.h"
#include "exports/print_readiness.h"
#include "exports/scene_export.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace maquetra {

// The print readiness of the open design for the options as set.
using PrintReadinessCheck = std::function<PrintReadiness(const PrintPdfOptions& options)>;

// The options of a print PDF: bleed, crop marks, the press-ready sheet and CMYK. CMYK is
// offered only when the conversion can run; otherwise its box is off and disabled and the
// dialog says why. Below them the print check lists what may print badly, checked again when
// the bleed changes, with "Upscale 2x" beside each picture short of pixels; while it lists a
// blocker the export button reads "Export Anyway".
class PrintOptionsDialog : public QDialog {
  Q_OBJECT

 public:
  PrintOptionsDialog(const PrintPdfOptions& options, const CmykAvailability& cmyk,
                     PrintReadinessCheck check = {}, QWidget* parent = nullptr);

  // The options as set; the resolution is passed through unchanged.
  PrintPdfOptions values() const;
  // The picture whose "Upscale 2x" was pressed, which closed the dialog without exporting;
  // none otherwise.
  const std::optional<PrintReadinessItem>& upscale_request() const { return upscale_request_; }

 private:
  void show_readiness();

  int dpi_;
  QDoubleSpinBox* bleed_;
  QCheckBox* crop_marks_;
  QCheckBox* press_ready_;
  QCheckBox* cmyk_;
  QLabel* cmyk_note_;
  PrintReadinessCheck check_;
  QLabel* readiness_summary_;
  QWidget* readiness_items_;
  QPushButton* export_;
  std::optional<PrintReadinessItem> upscale_request_;
};

}  // namespace maquetra
