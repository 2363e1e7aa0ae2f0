#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "importers/pub_batch.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace maquetra {

class JobRunner;

// "Import Publisher Files...": several Publisher files, or every one in a folder and its
// subfolders, become project folders in one folder the user chooses once. The files are
// imported on a worker thread behind a progress dialog whose Cancel stops between files (a
// project folder appears only once complete, so a cancel leaves no half project); the
// results dialog then lists every file.

using OpenProjectFolder = std::function<void(const QString& project_dir)>;

// The whole command from `parent`: asks for the files or the folder, then for the folder of
// the projects (starting at `projects_dir`), then imports. `open_project` opens a project
// folder a row of the results leads to.
void import_publisher_files(QWidget* parent, JobRunner& runner, const QString& projects_dir,
                            OpenProjectFolder open_project);

// Imports `files` (planned by plan_pub_batch) as a job of `runner` behind a progress dialog
// of its own over `parent`, then shows the results dialog.
void start_publisher_files_import(QWidget* parent, JobRunner& runner, std::vector<PubBatchFile> files,
                                  OpenProjectFolder open_project);

// Every file of an import with what became of it: converted, with limitations or failed. A
// row's reasons show below the list; "Open Project" (or a double-click) closes the list and
// opens a converted file's project, and a double-click on a failed file shows why it failed.
class PubImportResultsDialog : public QDialog {
  Q_OBJECT

 public:
  // `not_imported`: files a cancel left out.
  PubImportResultsDialog(std::vector<PubFileResult> results, int not_imported, OpenProjectFolder open_project,
                         QWidget* parent = nullptr);

  QLabel* summary_label() const { return summary_; }
  QTreeWidget* list() const { return list_; }
  QPlainTextEdit* details() const { return details_; }
  QPushButton* open_button() const { return open_; }

 private:
  const PubFileResult* selected() const;
  void show_selected();
  void activate(const PubFileResult& result);

  std::vector<PubFileResult> results_;
  OpenProjectFolder open_project_;
  QLabel* summary_;
  QTreeWidget* list_;
  QPlainTextEdit* details_;
  QPushButton* open_;
};

// What a row shows below the list: why it failed, or what did not come across and the
// warnings, or that everything did; then where the project is.
QString result_details(const PubFileResult& result);

}  // namespace maquetra
