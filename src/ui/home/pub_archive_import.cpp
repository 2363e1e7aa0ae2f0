/*
 * Takes Publisher files through to project folders: questions to the user, then a background job,
 * then a dialog of results. import_publisher_files asks for the sources and a target folder and
 * has the batch planned; start_publisher_files_import hands that plan to the runner and wires up
 * the job's signals. The results the batch reports gather in a SharedResults held by both the
 * worker and the handlers, and a finished or cancelled job copies them into a
 * PubImportResultsDialog. Its rows stand in the order of results_, so a row's index is what leads
 * back to its result.
 */
#include "ui/home/pub_archive_import.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>
#include <mutex>

#include "jobs/job_runner.h"
#include "services/project_files.h"
#include "ui/utils/user_interaction.h"
#include "ui/widgets/progress_dialog.h"

namespace maquetra {

namespace {

// A function rather than a constant, so the text is looked up at each call with the translator
// then installed. Free functions here borrow the dialog's tr() to share its translation context.
QString title_text() { return PubImportResultsDialog::tr("Import Publisher Files"); }

// Failure is tested first, then Limited; any other status reads as converted. status_icon tests in
// the same order, so the text and the icon of a row agree.
QString status_text(const PubFileResult& result) {
  if (result.failed()) return PubImportResultsDialog::tr("Failed");
  if (result.status == QLatin1String(PubFileStatus::Limited)) return PubImportResultsDialog::tr("With limitations");
  return PubImportResultsDialog::tr("Converted");
}

QString status_icon(const PubFileResult& result) {
  if (result.failed()) return QStringLiteral(":/icons/x.svg");
  if (result.status == QLatin1String(PubFileStatus::Limited)) return QStringLiteral(":/icons/alert-triangle.svg");
  return QStringLiteral(":/icons/circle-check.svg");
}

// The results of a run, filled by the worker and read once it has ended.
struct SharedResults {
  // Held for each append by the worker and for the copy made when the job ends.
  std::mutex mutex;
  std::vector<PubFileResult> results;
};

}  // namespace

QString result_details(const PubFileResult& result) {
  // The two-argument arg() fills both places in one pass, so a "%2" inside a file name is not
  // taken for a placeholder.
  if (result.failed()) return PubImportResultsDialog::tr("%1 could not be imported:\n%2").arg(result.relative, result.error);
  QStringList lines;
  // Adds a title and its items, or nothing at all for an empty list, which lets the test for empty
  // lines below mean "no limitations and no warnings".
  const auto section = [&lines](const QString& title, const QStringList& items) {
    if (items.isEmpty()) return;
    lines << title;
    for (const QString& item : items) lines << QStringLiteral("  - %1").arg(item);
  };
  section(PubImportResultsDialog::tr("Not carried across:"), result.limitations);
  section(PubImportResultsDialog::tr("Warnings:"), result.warnings);
  // Has to run before the heading is prepended and the outputs are appended, as either would make
  // lines non-empty.
  if (lines.isEmpty()) lines << PubImportResultsDialog::tr("Everything the file holds came across.");
  // A file a.pub with 2 pages, 5 frames and one limitation gives "a.pub: 2 page(s), 5 frame(s)
  // placed", then "Not carried across:" with its item, then one "Project:" line for each output.
  lines.prepend(PubImportResultsDialog::tr("%1: %2, %3").arg(result.relative,
                                                            PubImportResultsDialog::tr("%n page(s)", nullptr, result.pages),
                                                            PubImportResultsDialog::tr("%n frame(s) placed", nullptr, result.frames_placed)));
  for (const QString& output : result.outputs) lines << PubImportResultsDialog::tr("Project: %1").arg(output);
  return lines.join(QLatin1Char('\n'));
}

PubImportResultsDialog::PubImportResultsDialog(std::vector<PubFileResult> results, int not_imported,
                                               OpenProjectFolder open_project, QWidget* parent)
    : QDialog(parent), results_(std::move(results)), open_project_(std::move(open_project)) {
  setWindowTitle(title_text());
  resize(720, 520);
  auto* layout = new QVBoxLayout(this);
  PubBatchCounts counts;
  // Reads results_, not the parameter, which has already been moved from.
  for (const PubFileResult& result : results_) counts.add(result);
  QString summary = tr("Imported %1.").arg(summary_text(counts));
  if (not_imported > 0)
    summary += QLatin1Char(' ') + tr("Cancelled: %n file(s) were not imported.", nullptr, not_imported);
  summary_ = new QLabel(summary);
  summary_->setWordWrap(true);
  layout->addWidget(summary_);

  list_ = new QTreeWidget;
  list_->setHeaderLabels({tr("File"), tr("Result")});
  list_->setRootIsDecorated(false);
  list_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  list_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  // Rows are added in the order of results_ and the list is left unsorted. selected() depends on
  // this: sorting, adding or removing rows would make it return another file's result.
  for (const PubFileResult& result : results_) {
    auto* row = new QTreeWidgetItem({result.relative, status_text(result)});
    row->setIcon(1, QIcon(status_icon(result)));
    row->setToolTip(0, result.source);
    list_->addTopLevelItem(row);
  }
  layout->addWidget(list_, 3);

  details_ = new QPlainTextEdit;
  details_->setReadOnly(true);
  details_->setPlaceholderText(tr("Select a file to see what came across."));
  layout->addWidget(details_, 2);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
  // The action role closes nothing by itself; the click handler below decides what happens. Close
  // has the reject role and so arrives through rejected.
  open_ = buttons->addButton(tr("Open Project"), QDialogButtonBox::ActionRole);
  open_->setEnabled(false);
  layout->addWidget(buttons);

  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(list_, &QTreeWidget::currentItemChanged, this, [this] { show_selected(); });
  // Activating a failed row is let through, since activate() then shows the reason. The button's
  // handler below leaves failed files out.
  connect(list_, &QTreeWidget::itemActivated, this, [this] {
    if (const PubFileResult* result = selected()) activate(*result);
  });
  connect(open_, &QPushButton::clicked, this, [this] {
    if (const PubFileResult* result = selected(); result != nullptr && !result->failed()) activate(*result);
  });
  // Comes last because it fires currentItemChanged, and show_selected then uses details_ and
  // open_, which must exist by now.
  if (!results_.empty()) list_->setCurrentItem(list_->topLevelItem(0));
}

const PubFileResult* PubImportResultsDialog::selected() const {
  // With no current item the index is -1 and the result is null. The pointer leads into results_,
  // so it holds only while that vector is unchanged.
  const int row = list_->indexOfTopLevelItem(list_->currentItem());
  return row >= 0 ? &results_[static_cast<size_t>(row)] : nullptr;
}

void PubImportResultsDialog::show_selected() {
  const PubFileResult* result = selected();
  details_->setPlainText(result != nullptr ? result_details(*result) : QString());
  open_->setEnabled(result != nullptr && !result->failed() && !result->outputs.isEmpty());
}

void PubImportResultsDialog::activate(const PubFileResult& result) {
  // A file that did not fail but has no outputs ends here too, as there is no folder to open.
  if (result.failed() || result.outputs.isEmpty()) {
    user_interaction().warn(this, title_text(), result_details(result));
    return;
  }
  if (!open_project_) return;
  // Closed first, so that the editor it opens comes in front of no modal dialog.
  accept();
  // accept() hides the dialog without destroying it, so result, a reference into results_, can
  // still be read here. Only the first output is opened.
  open_project_(result.outputs.front());
}

// parent must not be null: it is the context object of the connections below, which also means
// that they go away if it is destroyed first.
void start_publisher_files_import(QWidget* parent, JobRunner& runner, std::vector<PubBatchFile> files,
                                  OpenProjectFolder open_project) {
  // Shared ownership keeps the results alive for the worker's function and the end handlers alike,
  // whichever is released last.
  const auto shared = std::make_shared<SharedResults>();
  // Taken before files is moved into the job's function, after which the vector can no longer be
  // counted.
  const int total = static_cast<int>(files.size());
  RunningJob* job = runner.start({QStringLiteral("import_publisher_files"),
                                  {{"files", total}},
                                  [files = std::move(files), shared](JobControl& control) {
                                    convert_pub_batch(
                                        files, convert_pub_to_project,
                                        [&shared](const PubFileResult& result) {
                                          const std::lock_guard lock(shared->mutex);
                                          shared->results.push_back(result);
                                        },
                                        &control);
                                    return QString();
                                  },
                                  {},
                                  parent});
  const QPointer<ProgressDialog> progress = show_job_progress(
      *job, parent, title_text(), PubImportResultsDialog::tr("Importing %n Publisher file(s)...", nullptr, total),
      [total](int done, int, const QString& name) {
        // done counts the finished files, so the one in hand is done + 1, capped for the last
        // report: of 3 files, 0 done shows "1 of 3" and 3 done shows "3 of 3". The name is filled
        // in last, so that a percent sign in it is not read as a placeholder.
        return PubImportResultsDialog::tr("%1 of %2 \u00b7 %3").arg(std::min(done + 1, total)).arg(total).arg(name);
      });
  // Only changes the message: the file in hand is still completed, and this tells the user why the
  // dialog does not go at once.
  QObject::connect(progress, &ProgressDialog::cancel_requested, progress, [progress] {
    if (progress) progress->set_message(PubImportResultsDialog::tr("Cancelling after the file being imported..."));
  });
  QObject::connect(job, &RunningJob::failed, parent, [parent](const QString& message) {
    user_interaction().critical(parent, PubImportResultsDialog::tr("Import Publisher Files Failed"), message);
  });
  // The results are read once the work has ended (a cancel keeps the files already done).
  const auto show_results = [parent, shared, total, open_project] {
    std::vector<PubFileResult> results;
    {
      // The inner block releases the lock before the dialog opens, so it is not held for as long
      // as the user reads the results.
      const std::lock_guard lock(shared->mutex);
      results = shared->results;
    }
    // Counted before results is moved away. With 5 files and a cancel after 2 it is 3; once every
    // file has reported it is 0.
    const int not_imported = total - static_cast<int>(results.size());
    PubImportResultsDialog dialog(std::move(results), not_imported, open_project, parent);
    user_interaction().exec(dialog);
  };
  QObject::connect(job, &RunningJob::finished, parent, show_results);
  QObject::connect(job, &RunningJob::cancelled, parent, show_results);
}

void import_publisher_files(QWidget* parent, JobRunner& runner, const QString& projects_dir,
                            OpenProjectFolder open_project) {
  const int kind = user_interaction().choose(
      parent, title_text(),
      PubImportResultsDialog::tr("Import chosen Publisher files, or every Publisher file in a folder and its subfolders?"),
      {PubImportResultsDialog::tr("Choose Files..."), PubImportResultsDialog::tr("Choose a Folder..."),
       PubImportResultsDialog::tr("Cancel")});
  QStringList sources;
  // 0 and 1 are positions in the list of choices above. Any other answer leaves sources empty, as
  // does backing out of the next dialog, and the command ends without a word.
  if (kind == 0) {
    sources = user_interaction().open_files(parent, title_text(), projects_dir, PubImportResultsDialog::tr("Publisher Files (*.pub *.PUB)"));
  } else if (kind == 1) {
    const QString folder = user_interaction().choose_folder(parent, PubImportResultsDialog::tr("Folder of Publisher Files"), projects_dir);
    if (!folder.isEmpty()) sources << folder;
  }
  if (sources.isEmpty()) return;
  const QString target =
      user_interaction().choose_folder(parent, PubImportResultsDialog::tr("Folder for the New Projects"), projects_dir);
  if (target.isEmpty()) return;
  std::vector<PubBatchFile> files;
  try {
    // The planner asks about an output without its suffix, so the suffix is added here to test for
    // the project folder that would really be there.
    files = plan_pub_batch(sources, target, [](const QString& output) {
      return QFileInfo::exists(output + QLatin1String(PROJECT_FOLDER_SUFFIX));
    });
  } catch (const std::exception& error) {
    user_interaction().critical(parent, PubImportResultsDialog::tr("Import Publisher Files Failed"), QString::fromUtf8(error.what()));
    return;
  }
  // Keeps an empty batch from starting a job; the message names the chosen files or the folder.
  if (files.empty()) {
    user_interaction().inform(parent, title_text(),
                              PubImportResultsDialog::tr("There is no Publisher (.pub) file in %1.").arg(sources.join(QStringLiteral(", "))));
    return;
  }
  start_publisher_files_import(parent, runner, std::move(files), std::move(open_project));
}

}  // namespace maquetra
