#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "exports/bulk_merge.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTreeWidget;

namespace maquetra {

class JobRunner;
class RunningJob;

// "Bulk Create...": one design, a variant per row of a table. The user chooses the table,
// sees its columns and which of the design's placeholders they fill, links picture layers
// to columns, looks at any row on the canvas, then creates every variant with progress and
// Cancel and reads the result list. The rules live in the merge plan and the bulk merge;
// the dialog only gathers the choices and shows what they say.
class BulkCreateDialog : public QDialog {
  Q_OBJECT

 public:
  // Shows a merged row on the canvas (the editor's scene shows a copy of the page), or the
  // design again when given none.
  using PreviewCanvas = std::function<void(const MergedRow* row)>;

  // `design` is copied: the dialog never changes the open document. `default_out_dir` is
  // where the variants go unless the user chooses another folder. The run is a job of
  // `runner`, shown in the dialog's own progress bar.
  BulkCreateDialog(JobRunner& runner, const ProjectModel& design, const QString& project_dir,
                   const QString& asset_dir, const QString& default_out_dir, PreviewCanvas preview,
                   QWidget* parent = nullptr);
  ~BulkCreateDialog() override;

  // The table to merge; its problems (a file that does not read) are shown in the dialog.
  void set_table(const QString& path);
  // Shows row `number` (1 for the first) on the canvas while "Preview on canvas" is checked.
  void preview_row(int number);
  void set_previewing(bool on);
  // Starts creating the variants as a job; the dialog shows progress until done.
  void start();
  bool running() const;
  void cancel();
  // What the last run made of each row (empty before one ended).
  const std::vector<BatchItem>& results() const { return results_; }
  BulkMergeSettings settings() const;

 signals:
  void run_ended();

 protected:
  void reject() override;
  void showEvent(QShowEvent* event) override;

 private:
  void choose_table();
  void choose_out_dir();
  void rebuild_plan();
  void show_plan();
  void refresh_preview();
  void show_results(const QString& failure);
  std::optional<TableRow> read_row(int number) const;

  ProjectModel design_;
  QString project_dir_;
  QString asset_dir_;
  PreviewCanvas preview_;
  QString table_path_;
  QStringList header_;
  int row_count_ = 0;
  std::unique_ptr<MergePlan> plan_;
  std::vector<BatchItem> results_;
  JobRunner& runner_;
  QPointer<RunningJob> job_;
  QString job_failure_;  // why the running job ended early, when it did

  QLabel* table_label_;
  QLabel* table_notes_;
  QTreeWidget* fields_;
  QTreeWidget* columns_;
  QTableWidget* links_;
  QLabel* blockers_;
  QSpinBox* row_box_;
  QCheckBox* preview_box_;
  QLabel* row_problems_;
  QComboBox* format_box_;
  QLineEdit* name_edit_;
  QLineEdit* out_edit_;
  QCheckBox* skip_box_;
  QProgressBar* progress_;
  QLabel* progress_label_;
  QTreeWidget* results_view_;
  QPushButton* open_folder_button_;
  QPushButton* create_button_;
  QPushButton* cancel_button_;
  QPushButton* close_button_;
};

}  // namespace maquetra
