#pragma once

#include <QDialog>
#include <functional>

#include "document/json.h"
#include "services/export_readiness.h"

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
  // "pack_sizes", "filename_prefix" (trimmed), "include_original_size", "separate_folders".
  Json values() const;

  QPushButton* export_button() const { return export_button_; }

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
  QLabel* note_;
  QLabel* readiness_summary_;
  QLabel* readiness_details_;
  QPushButton* export_button_;
};

}  // namespace maquetra
