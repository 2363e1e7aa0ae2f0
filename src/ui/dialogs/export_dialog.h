#pragma once

#include <QDialog>
#include <functional>

#include "document/json.h"
#include "services/export_options.h"
#include "services/export_readiness.h"
#include "services/export_review.h"
#include "storage/settings_records.h"
#include "ui/widgets/pack_preview_strip.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;

namespace maquetra {

class SizeChecklist;

// "Export Review": the format, a single export or a pack of channel sizes (a named pack, or
// a custom batch of sizes typed or ticked in the size checklist), and the pack's options,
// with a note on the choice and the readiness of the design, both recomputed on every
// change. Controls that do not apply to the choice are disabled; the choices scroll when the
// screen is too small for them. The readiness advises: blockers are listed in red with a
// link to what fixes each, "Export Now" stays enabled, and while blockers remain it asks
// "Export with {n} open item(s)?" (Export / Review) before the dialog is accepted.
class ExportDialog : public QDialog {
  Q_OBJECT

 public:
  // Takes a dialog result, returns the readiness of the design for it.
  using ReadinessProvider = std::function<ExportReadiness(const ExportPackOptions& values)>;
  // Runs the fix of one readiness item (its text as the check wrote it); true when the
  // dialog is to close so that the user can finish the fix on the canvas.
  using FixHandler = std::function<bool(ReadinessFix fix, const QString& item_text)>;

  explicit ExportDialog(QWidget* parent = nullptr, ReadinessProvider readiness_provider = {});

  // The choice as the export runs it: `export_pack` empty for a single export, the prefix
  // trimmed.
  ExportPackOptions values() const;

  // The choice as it is remembered between two exports, and putting one back (a pack or a
  // format the dialog does not offer leaves the control as it is).
  ExportDialogChoice choice() const;
  void set_choice(const ExportDialogChoice& choice);

  void set_fix_handler(FixHandler handler);

  QPushButton* export_button() const { return export_button_; }
  SizeChecklist* size_checklist() const { return sizes_; }
  QScrollArea* choices_area() const { return choices_area_; }
  // The blockers still open, as the last review counted them.
  int open_items() const { return review_.open_items; }

  // Asks before an export with open items; stays open on "Review".
  void accept() override;

  // With a re-laid-out pack chosen, the dialog shows each size drawn by `render`.
  void set_pack_preview(PackPreviewStrip::Render render);
  PackPreviewStrip* pack_preview() const { return preview_; }

 private:
  // The sizes of the pack chosen: the custom batch's, or the catalogue's for a named pack.
  QStringList pack_sizes() const;
  void update_review();
  void enable_what_applies();
  void run_fix(const QString& link);

  ReadinessProvider readiness_provider_;
  FixHandler fix_handler_;
  ExportReviewLines review_;
  QScrollArea* choices_area_;
  QComboBox* format_;
  QCheckBox* transparent_;
  QSpinBox* quality_;
  QComboBox* pack_;
  SizeChecklist* sizes_;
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
