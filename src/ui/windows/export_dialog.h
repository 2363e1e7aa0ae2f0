#pragma once

#include <QDialog>
#include <functional>

#include "document/json.h"
#include "services/export_readiness.h"
#include "ui/widgets/pack_preview_strip.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace maquetra {

// "Export Review": the format, a single export or a pack of channel sizes, and the pack's
// options, with a note on the choice and the readiness of the design, both recomputed on
// every change. "Export Now" stays disabled while the readiness lists blockers.
class ExportDialog : public QDialog {
  Q_OBJECT

 public:
  // Takes a dialog result, returns the readiness of the design for it.
  using ReadinessProvider = std::function<ExportReadiness(const Json& values)>;

  explicit ExportDialog(QWidget* parent = nullptr, ReadinessProvider readiness_provider = {});

  // "format", "transparent", "quality", "export_pack" (empty for a single export),
  // "pack_sizes", "filename_prefix" (trimmed), "include_original_size", "separate_folders",
  // "relayout".
  Json values() const;

  QPushButton* export_button() const { return export_button_; }

  // "Re-lay out for each size", as the dialog opens.
  void set_relayout(bool relayout);
  // With a re-laid-out pack chosen, the dialog shows each size drawn by `render`.
  void set_pack_preview(PackPreviewStrip::Render render);
  PackPreviewStrip* pack_preview() const { return preview_; }

 private:
  void update_review();

  ReadinessProvider readiness_provider_;
  QComboBox* format_;
  QCheckBox* transparent_;
  QSpinBox* quality_;
  QComboBox* pack_;
  QLineEdit* batch_sizes_;
  QLineEdit* prefix_;
  QCheckBox* include_original_;
  QCheckBox* separate_folders_;
  QCheckBox* relayout_;
  PackPreviewStrip* preview_ = nullptr;
  QLabel* note_;
  QLabel* readiness_summary_;
  QLabel* readiness_details_;
  QPushButton* export_button_;
};

}  // namespace maquetra
