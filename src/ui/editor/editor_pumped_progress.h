#pragma once

#include <QString>
#include <memory>

#include "document/job_control.h"

namespace maquetra {

class EditorContext;

// Progress and Cancel for long work that must stay on the GUI thread because it renders the
// editor's own scene (export packs, print PDFs). With more than `threshold` units it shows
// the editor's progress dialog, and every step updates it to "Exporting {n} of {total}…"
// and lets the application process its events: the windows keep painting and the modal
// dialog's Cancel reaches the control, which stops the work at its next step. The dialog
// closes when this object goes.
class PumpedProgress {
 public:
  static constexpr int kThreshold = 2;

  PumpedProgress(EditorContext& editor, const QString& title, int total);
  ~PumpedProgress();
  PumpedProgress(const PumpedProgress&) = delete;
  PumpedProgress& operator=(const PumpedProgress&) = delete;

  // The control to hand to the work; nullptr when no dialog is shown.
  const JobControl* control() const { return control_.get(); }

 private:
  EditorContext& editor_;
  std::unique_ptr<JobControl> control_;
};

// "Exporting {n} of {total}…" for a step that has `done` units behind it.
QString exporting_text(int done, int total);

}  // namespace maquetra
