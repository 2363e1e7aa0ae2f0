/*
 * Creates a variant of one design for each row of a table, as pictures, PDFs or project folders.
 * set_table() reads the header and row count, rebuild_plan() matches them with the design's
 * placeholders through settings(), and show_plan() displays the match and decides whether Create
 * is enabled; a changed setting that affects the match repeats the last two in that order.
 * refresh_preview() merges a single row for the canvas. start() hands copies to a background job
 * whose signals update the progress, and its end leads to show_results().
 */
#include "ui/dialogs/bulk_create_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "jobs/job_runner.h"
#include "document/file_io.h"
#include "document/job_control.h"
#include "ui/utils/user_interaction.h"

namespace maquetra {

namespace {

const QColor PROBLEM_COLOUR(0xB4, 0x23, 0x18);

// Without a default case, compilers can warn when a new kind is added but not handled; the return
// after the switch only covers values outside the enum.
QString kind_text(MergeFieldKind kind) {
  switch (kind) {
    case MergeFieldKind::Text: return BulkCreateDialog::tr("Text");
    case MergeFieldKind::Picture: return BulkCreateDialog::tr("Picture");
    case MergeFieldKind::Colour: return BulkCreateDialog::tr("Colour");
  }
  return {};
}

// A status that is none of the three named ones is shown as failed, so an unknown one is not
// mistaken for success.
QString status_text(const QString& status) {
  if (status == QLatin1String(BatchStatus::Complete)) return BulkCreateDialog::tr("Done");
  if (status == QLatin1String(BatchStatus::Incomplete)) return BulkCreateDialog::tr("Done, with problems");
  if (status == QLatin1String(BatchStatus::Skipped)) return BulkCreateDialog::tr("Skipped");
  return BulkCreateDialog::tr("Failed");
}

QTreeWidget* make_tree(const QStringList& headers, QWidget* parent) {
  auto* tree = new QTreeWidget(parent);
  tree->setHeaderLabels(headers);
  tree->setRootIsDecorated(false);
  tree->setUniformRowHeights(true);
  tree->header()->setStretchLastSection(true);
  return tree;
}

}  // namespace

// Builds the widgets from top to bottom and calls show_plan() last, because that touches the
// lists, the blocker line, the row box and the Create button. Signals that lead to show_plan() or
// refresh_preview() must not fire before those widgets exist.
BulkCreateDialog::BulkCreateDialog(JobRunner& runner, const ProjectModel& design, const QString& project_dir,
                                   const QString& asset_dir, const QString& default_out_dir, PreviewCanvas preview,
                                   QWidget* parent)
    : QDialog(parent),
      design_(design),
      project_dir_(project_dir),
      asset_dir_(asset_dir),
      preview_(std::move(preview)),
      runner_(runner) {
  setWindowTitle(tr("Bulk Create"));
  setObjectName(QStringLiteral("bulkCreateDialog"));
  resize(640, 760);
  auto* layout = new QVBoxLayout(this);

  auto* intro = new QLabel(QStringLiteral(
      "One design, a variant for every row of a table. Write {{Column name}} in a text, name a picture layer "
      "{{Column name}} (or link it below), or name a shape {{Column name}} for a #RRGGBB colour."), this);
  intro->setWordWrap(true);
  layout->addWidget(intro);

  auto* table_row = new QHBoxLayout;
  table_label_ = new QLabel(tr("No table chosen"), this);
  table_label_->setObjectName(QStringLiteral("bulkTableLabel"));
  auto* choose = new QPushButton(tr("Choose Table..."), this);
  connect(choose, &QPushButton::clicked, this, &BulkCreateDialog::choose_table);
  table_row->addWidget(table_label_, 1);
  table_row->addWidget(choose);
  layout->addLayout(table_row);
  table_notes_ = new QLabel(this);
  table_notes_->setWordWrap(true);
  layout->addWidget(table_notes_);

  auto* lists = new QHBoxLayout;
  auto* fields_box = new QGroupBox(tr("Placeholders in the design"), this);
  auto* fields_layout = new QVBoxLayout(fields_box);
  fields_ = make_tree({tr("Placeholder"), tr("Layer"), tr("Takes"), tr("Column")}, fields_box);
  fields_->setObjectName(QStringLiteral("bulkFields"));
  fields_layout->addWidget(fields_);
  auto* columns_box = new QGroupBox(tr("Columns of the table"), this);
  auto* columns_layout = new QVBoxLayout(columns_box);
  columns_ = make_tree({tr("Column"), tr("Used")}, columns_box);
  columns_->setObjectName(QStringLiteral("bulkColumns"));
  columns_layout->addWidget(columns_);
  lists->addWidget(fields_box, 3);
  lists->addWidget(columns_box, 2);
  layout->addLayout(lists, 2);

  auto* links_box = new QGroupBox(tr("Link picture layers to columns"), this);
  auto* links_layout = new QVBoxLayout(links_box);
  links_ = new QTableWidget(0, 2, links_box);
  links_->setObjectName(QStringLiteral("bulkLinks"));
  links_->setHorizontalHeaderLabels({tr("Picture layer"), tr("Column")});
  links_->horizontalHeader()->setStretchLastSection(true);
  links_->verticalHeader()->hide();
  links_->setMaximumHeight(120);
  links_layout->addWidget(links_);
  layout->addWidget(links_box);

  blockers_ = new QLabel(this);
  blockers_->setObjectName(QStringLiteral("bulkBlockers"));
  blockers_->setWordWrap(true);
  blockers_->setStyleSheet(QStringLiteral("color: %1;").arg(PROBLEM_COLOUR.name()));
  layout->addWidget(blockers_);

  auto* preview_row = new QHBoxLayout;
  preview_box_ = new QCheckBox(tr("Preview row on the canvas"), this);
  preview_box_->setObjectName(QStringLiteral("bulkPreview"));
  row_box_ = new QSpinBox(this);
  row_box_->setObjectName(QStringLiteral("bulkPreviewRow"));
  // Moves the box from its initial 0 to 1, which counts as a change of value. It is done before
  // the connection below, as refresh_preview() writes to row_problems_, which is not there yet.
  row_box_->setRange(1, 1);
  connect(preview_box_, &QCheckBox::toggled, this, &BulkCreateDialog::refresh_preview);
  connect(row_box_, &QSpinBox::valueChanged, this, &BulkCreateDialog::refresh_preview);
  preview_row->addWidget(preview_box_);
  preview_row->addWidget(row_box_);
  preview_row->addStretch(1);
  layout->addLayout(preview_row);
  row_problems_ = new QLabel(this);
  row_problems_->setObjectName(QStringLiteral("bulkRowProblems"));
  row_problems_->setWordWrap(true);
  layout->addWidget(row_problems_);

  auto* output = new QFormLayout;
  format_box_ = new QComboBox(this);
  format_box_->setObjectName(QStringLiteral("bulkFormat"));
  format_box_->addItem(tr("PNG pictures"), int(MergeFormat::Png));
  format_box_->addItem(tr("JPEG pictures"), int(MergeFormat::Jpg));
  format_box_->addItem(tr("PDF documents"), int(MergeFormat::Pdf));
  format_box_->addItem(tr("Print PDFs (bleed and crop marks)"), int(MergeFormat::PrintPdf));
  format_box_->addItem(tr("Project folders"), int(MergeFormat::Project));
  // Connected after the items are added: the first item moves the index from -1 to 0, and
  // show_plan() would then use create_button_ before it is made.
  connect(format_box_, &QComboBox::currentIndexChanged, this, [this] {
    rebuild_plan();
    show_plan();
  });
  output->addRow(tr("Create"), format_box_);
  name_edit_ = new QLineEdit(this);
  name_edit_->setObjectName(QStringLiteral("bulkNames"));
  name_edit_->setPlaceholderText(name_part(file_name_part(design_.name)) + QStringLiteral("-{{row}}"));
  // editingFinished comes with Enter or loss of focus, so the plan is not rebuilt for each letter
  // of a half-written name pattern.
  connect(name_edit_, &QLineEdit::editingFinished, this, [this] {
    rebuild_plan();
    show_plan();
  });
  output->addRow(tr("Names"), name_edit_);
  auto* out_row = new QHBoxLayout;
  out_edit_ = new QLineEdit(default_out_dir, this);
  out_edit_->setObjectName(QStringLiteral("bulkOutDir"));
  auto* choose_out = new QPushButton(tr("Choose..."), this);
  connect(choose_out, &QPushButton::clicked, this, &BulkCreateDialog::choose_out_dir);
  out_row->addWidget(out_edit_, 1);
  out_row->addWidget(choose_out);
  output->addRow(tr("Folder"), out_row);
  skip_box_ = new QCheckBox(tr("Skip rows with problems (otherwise they are created with the placeholder kept)"), this);
  output->addRow(QString(), skip_box_);
  layout->addLayout(output);

  progress_ = new QProgressBar(this);
  progress_->setObjectName(QStringLiteral("bulkProgress"));
  progress_->hide();
  progress_label_ = new QLabel(this);
  progress_label_->setObjectName(QStringLiteral("bulkProgressLabel"));
  progress_label_->setWordWrap(true);
  layout->addWidget(progress_);
  layout->addWidget(progress_label_);
  results_view_ = make_tree({tr("Row"), tr("Name"), tr("Result"), tr("Problems")}, this);
  results_view_->setObjectName(QStringLiteral("bulkResults"));
  results_view_->hide();
  layout->addWidget(results_view_, 2);

  auto* buttons = new QHBoxLayout;
  open_folder_button_ = new QPushButton(tr("Open Folder"), this);
  open_folder_button_->hide();
  connect(open_folder_button_, &QPushButton::clicked, this, [this] { open_in_file_explorer(out_edit_->text(), this); });
  create_button_ = new QPushButton(tr("Create"), this);
  create_button_->setObjectName(QStringLiteral("bulkCreate"));
  create_button_->setEnabled(false);
  create_button_->setDefault(true);
  // Hidden until start() shows it; show_results() hides it again.
  cancel_button_ = new QPushButton(tr("Cancel"), this);
  cancel_button_->hide();
  close_button_ = new QPushButton(tr("Close"), this);
  connect(create_button_, &QPushButton::clicked, this, &BulkCreateDialog::start);
  connect(cancel_button_, &QPushButton::clicked, this, &BulkCreateDialog::cancel);
  connect(close_button_, &QPushButton::clicked, this, &BulkCreateDialog::reject);
  buttons->addWidget(open_folder_button_);
  buttons->addStretch(1);
  buttons->addWidget(create_button_);
  buttons->addWidget(cancel_button_);
  buttons->addWidget(close_button_);
  layout->addLayout(buttons);
  show_plan();
}

// The job may go on for a while after cancel(). Its handlers are connected with the dialog as
// context, so Qt drops those connections with it.
BulkCreateDialog::~BulkCreateDialog() {
  if (job_) job_->cancel();  // the run holds copies of all it needs and reports to no one
}

bool BulkCreateDialog::running() const { return job_ && !job_->has_ended(); }

void BulkCreateDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Beside the canvas, at the window's right edge, so that a previewed row is in view.
  if (QWidget* window = parentWidget() ? parentWidget()->window() : nullptr) {
    const QRect frame = window->geometry();
    // For a window from 0 to 1599 and a dialog 640 wide, the left edge lands at 1599 - 640 - 24 =
    // 935. max() keeps the dialog from starting left of the window when the window is narrower
    // than the dialog.
    move(std::max(frame.left(), frame.right() - width() - 24), frame.top() + 48);
  }
}

void BulkCreateDialog::choose_table() {
  // Starts in the folder of the last table, or in the project's folder before one has been chosen.
  const QString start = table_path_.isEmpty() ? project_dir_ : QFileInfo(table_path_).absolutePath();
  const QString path = user_interaction().open_file(this, tr("Choose Table"), start,
                                                     tr("Tables (*.csv *.tsv *.txt *.xlsx);;All Files (*)"));
  if (!path.isEmpty()) set_table(path);
}

void BulkCreateDialog::choose_out_dir() {
  const QString folder = user_interaction().choose_folder(this, tr("Choose Folder"), out_edit_->text());
  if (!folder.isEmpty()) out_edit_->setText(folder);
}

void BulkCreateDialog::set_table(const QString& path) {
  table_path_ = path;
  table_label_->setText(QFileInfo(path).fileName());
  // Cleared before the attempt, so that a table that fails to open leaves no header and
  // rebuild_plan() makes no plan. If only the counting fails, the header stays but the row count
  // is 0, which keeps Create disabled.
  header_.clear();
  row_count_ = 0;
  try {
    const std::unique_ptr<TableReader> table = open_table(path);
    header_ = table->header();
    row_count_ = count_table_rows(path);
    table_notes_->setText(tr("%1, %n row(s)", nullptr, int(row_count_)).arg(table->description()));
    // Takes away the problem colour that an earlier failed table may have left.
    table_notes_->setStyleSheet(QString());
  } catch (const std::exception& error) {
    table_notes_->setText(QString::fromUtf8(error.what()));
    table_notes_->setStyleSheet(QStringLiteral("color: %1;").arg(PROBLEM_COLOUR.name()));
  }
  // Picture layers that no name links: each may take a column here.
  links_->setRowCount(0);
  for (const LayerModel& layer : design_.active_page().layers) {
    // Only picture layers of the active page are listed, and a layer whose name is already a whole
    // placeholder is left out because its name links it.
    if (layer.as<ImageObjectModel>() == nullptr || whole_placeholder(layer.name) || whole_placeholder(layer.base().name)) continue;
    const int row = links_->rowCount();
    links_->insertRow(row);
    auto* name = new QTableWidgetItem(layer.name);
    // The id travels with the item, as settings() needs to identify the layer and the cell shows
    // only its name.
    name->setData(Qt::UserRole, layer.id);
    name->setFlags(Qt::ItemIsEnabled);
    links_->setItem(row, 0, name);
    auto* columns = new QComboBox(links_);
    // Has to stay the first entry: settings() takes index 0 to mean no link. Columns without a
    // name are not offered, since a link is stored by column name.
    columns->addItem(tr("(not linked)"));
    for (const QString& column : header_) {
      if (!column.isEmpty()) columns->addItem(column);
    }
    // Connected once the box is filled, for otherwise adding the first entry would already rebuild
    // the plan in the middle of this loop.
    connect(columns, &QComboBox::currentIndexChanged, this, [this] {
      rebuild_plan();
      show_plan();
      refresh_preview();
    });
    links_->setCellWidget(row, 1, columns);
  }
  rebuild_plan();
  show_plan();
  refresh_preview();
}

// Reads the widgets afresh on each call, so the result is a snapshot that later edits do not
// touch. start() takes one for the whole run, and rebuild_plan() takes its own for the match.
BulkMergeSettings BulkCreateDialog::settings() const {
  BulkMergeSettings settings;
  settings.table_path = table_path_;
  settings.out_dir = out_edit_->text().trimmed();
  settings.format = static_cast<MergeFormat>(format_box_->currentData().toInt());
  settings.merge.name_pattern = name_edit_->text().trimmed();
  for (int row = 0; row < links_->rowCount(); ++row) {
    const auto* columns = qobject_cast<QComboBox*>(links_->cellWidget(row, 1));
    if (columns != nullptr && columns->currentIndex() > 0) {
      settings.merge.links.push_back({links_->item(row, 0)->data(Qt::UserRole).toString(), columns->currentText()});
    }
  }
  settings.skip_incomplete = skip_box_->isChecked();
  return settings;
}

// The old plan is dropped first, so without a header there is none, and the other methods take a
// null plan_ to mean that no usable table is chosen. It does not follow the widgets by itself:
// after a change to the format, names or links it has to be rebuilt before show_plan() is called.
void BulkCreateDialog::rebuild_plan() {
  plan_.reset();
  if (header_.isEmpty()) return;
  const MergeDesign design{&design_, project_dir_, asset_dir_};
  plan_ = std::make_unique<MergePlan>(bulk_merge_plan(design, settings(), header_));
}

// Fills both lists from plan_, or leaves them empty without one. It also serves to switch Create
// on and off, which is why show_results() calls it after a run.
void BulkCreateDialog::show_plan() {
  fields_->clear();
  columns_->clear();
  QStringList problems;
  if (plan_) {
    QStringList used;
    for (const MergeField& field : plan_->fields()) {
      // A field without a layer id belongs to the page itself. Pages are counted from 0 in the
      // plan and from 1 on screen, so page 0 reads "(page 1)", and a design with one page leaves
      // that out.
      const QString layer = field.layer_id.isEmpty() ? tr("Page background") : field.layer_name;
      const QString page = design_.page_count() > 1 ? tr(" (page %1)").arg(field.page + 1) : QString();
      auto* item = new QTreeWidgetItem(fields_, {QStringLiteral("{{%1}}").arg(field.column), layer + page,
                                                 kind_text(field.kind), field.matched ? tr("Found") : tr("No such column")});
      if (!field.matched) item->setForeground(3, PROBLEM_COLOUR);
      // Columns are compared by column_key() on both sides, not by their spelling, so that "Used"
      // is decided on the same form of the name for field and column.
      used << column_key(field.column);
    }
    for (qsizetype i = 0; i < header_.size(); ++i) {
      const QString& name = header_[i];
      // A nameless column gets its position instead, so the third one reads "(column 3, no name)",
      // and it never counts as used.
      auto* item = new QTreeWidgetItem(columns_, {name.isEmpty() ? tr("(column %1, no name)").arg(i + 1) : name,
                                                  used.contains(column_key(name)) && !name.isEmpty() ? tr("Yes") : tr("No")});
      if (name.isEmpty()) item->setForeground(0, PROBLEM_COLOUR);
    }
    for (int c = 0; c < fields_->columnCount(); ++c) fields_->resizeColumnToContents(c);
    // Notes are shown together with the blockers, but only blockers keep Create disabled.
    problems = plan_->blockers() + plan_->columns().notes();
  }
  blockers_->setText(problems.join(QLatin1Char('\n')));
  blockers_->setVisible(!problems.isEmpty());
  // Without rows the range stays 1 to 1. Narrowing it can move the value, so row 40 becomes 12
  // when the new table has 12 rows, and that change refreshes the preview through the box's
  // signal.
  row_box_->setRange(1, std::max(1, row_count_));
  const bool ready = plan_ && plan_->blockers().isEmpty() && row_count_ > 0 && !running();
  create_button_->setEnabled(ready);
  // The count goes through the settings' shard, so the button names the number of rows the run
  // would take, not simply the rows in the table.
  create_button_->setText(row_count_ > 0 ? tr("Create %1 Designs").arg(settings().shard.size_of(row_count_))
                                         : tr("Create"));
}

// Opens the table anew and reads from the top until the number matches, so a late row costs
// reading all before it. Rows are matched by the number they carry, and none is returned when the
// table ends first. Errors from opening or reading pass to the caller.
std::optional<TableRow> BulkCreateDialog::read_row(int number) const {
  const std::unique_ptr<TableReader> table = open_table(table_path_);
  TableRow row;
  while (table->next(row)) {
    if (row.number == number) return row;
  }
  return std::nullopt;
}

// setValue() signals only a real change, so the explicit refresh covers asking again for the row
// already shown. A number outside the box's range is clamped to it.
void BulkCreateDialog::preview_row(int number) {
  row_box_->setValue(number);
  refresh_preview();
}

// The toggled signal does the refresh, and only if the state really changes.
void BulkCreateDialog::set_previewing(bool on) { preview_box_->setChecked(on); }

// Calls the canvas callback with null when previewing is off, when there is no plan or when the
// row is not found. The callback itself may be empty, hence the test before each call.
void BulkCreateDialog::refresh_preview() {
  row_problems_->clear();
  if (!preview_box_->isChecked() || !plan_) {
    if (preview_) preview_(nullptr);
    return;
  }
  // An exception must not leave a Qt slot, so a table that has become unreadable since it was
  // chosen is reported in the line below the row box.
  try {
    const std::optional<TableRow> row = read_row(row_box_->value());
    if (!row) {
      if (preview_) preview_(nullptr);
      return;
    }
    const MergedRow merged = plan_->merge(*row);
    // The row lives only until the end of this block, so the callback must copy whatever it wants
    // to keep.
    if (preview_) preview_(&merged);
    row_problems_->setText(merged.problems.isEmpty()
                               ? tr("Row %1 is complete.").arg(row->number)
                               : tr("Row %1: %2").arg(row->number).arg(merged.problems.join(QStringLiteral("; "))));
  } catch (const std::exception& error) {
    row_problems_->setText(QString::fromUtf8(error.what()));
  }
}

// Tests for a running job, a missing plan and blockers itself and does not rely on the button's
// state. The folder is checked before any widget changes, so turning back there leaves the earlier
// results on view.
void BulkCreateDialog::start() {
  if (running() || !plan_ || !plan_->blockers().isEmpty()) return;
  const BulkMergeSettings chosen = settings();
  if (chosen.out_dir.isEmpty()) {
    user_interaction().inform(this, tr("Bulk Create"), tr("Choose the folder the designs go to."));
    return;
  }
  results_.clear();
  results_view_->clear();
  results_view_->hide();
  open_folder_button_->hide();
  // A range of 0 to 0 makes the bar a busy indicator until the first progress report brings a
  // total.
  progress_->setRange(0, 0);
  progress_->show();
  progress_label_->setText(tr("Creating..."));
  create_button_->setEnabled(false);
  cancel_button_->show();
  close_button_->setEnabled(false);

  // The work gets copies of everything it reads; items are handed over when it ends.
  auto design = std::make_shared<ProjectModel>(design_);
  // Shared by the work and the ended handler, so the list outlives whichever of the two is
  // finished with it first.
  auto items = std::make_shared<std::vector<BatchItem>>();
  const QString project_dir = project_dir_;
  const QString asset_dir = asset_dir_;
  job_ = runner_.start({QStringLiteral("bulk_create"),
                        {{"dest", chosen.out_dir}},
                        [design, items, project_dir, asset_dir, chosen](JobControl& control) {
                          const BatchCounts counts = run_bulk_merge(
                              {design.get(), project_dir, asset_dir}, chosen,
                              [items](const BatchItem& item) { items->push_back(item); }, &control);
                          return QString::number(counts.total());
                        },
                        {},
                        this});
  // The items are read once the work has ended: it fills them on its own thread.
  connect(job_, &RunningJob::failed, this, [this](const QString& message) { job_failure_ = message; });
  // Only remembers the reason; the ended handler shows it. That relies on failed or cancelled
  // arriving before ended.
  connect(job_, &RunningJob::cancelled, this, [this] { job_failure_ = QStringLiteral("Cancelled"); });
  connect(job_, &RunningJob::ended, this, [this, items] {
    // Whatever was finished before a failure or cancellation is kept and listed too. The reason is
    // cleared afterwards so that the next run does not inherit it.
    results_ = *items;
    show_results(job_failure_);
    job_failure_.clear();
    emit run_ended();
  });
  connect(job_, &RunningJob::progress, this, [this](int done, int total, const QString& text) {
    // The total is kept at 1 or more, since 0 would turn the bar back into a busy indicator.
    progress_->setRange(0, std::max(1, total));
    progress_->setValue(done);
    // The number done is that of finished items, so with 3 of 10 done the line reads "Creating 4
    // of 10".
    if (!text.isEmpty()) progress_label_->setText(tr("Creating %1 of %2: %3").arg(done + 1).arg(total).arg(text));
  });
}

// Only asks the job to stop. The buttons and results change when its ended signal arrives.
void BulkCreateDialog::cancel() {
  if (job_) job_->cancel();
}

// Lists the items and counts them again from their statuses, so the summary always agrees with the
// rows on view. Designs made with problems count as created: 7 complete and 2 with problems give
// "Created 9".
void BulkCreateDialog::show_results(const QString& failure) {
  BatchCounts counts;
  for (const BatchItem& item : results_) {
    counts.add(item.status);
    auto* row = new QTreeWidgetItem(results_view_, {QString::number(item.index), item.name, status_text(item.status),
                                                    item.problems.join(QStringLiteral("; "))});
    if (item.status != QLatin1String(BatchStatus::Complete)) row->setForeground(2, PROBLEM_COLOUR);
    row->setToolTip(3, item.problems.join(QLatin1Char('\n')));
  }
  for (int c = 0; c < 3; ++c) results_view_->resizeColumnToContents(c);
  results_view_->setVisible(!results_.empty());
  // Replaces the run's own range, so the bar ends full or empty, whatever the last progress report
  // was.
  progress_->setRange(0, 1);
  progress_->setValue(failure.isEmpty() ? 1 : 0);
  QString summary = tr("Created %n design(s): %1 complete, %2 with problems, %3 skipped, %4 failed.", nullptr,
                       int(counts.complete + counts.incomplete))
                        .arg(counts.complete)
                        .arg(counts.incomplete)
                        .arg(counts.skipped)
                        .arg(counts.failed);
  if (!failure.isEmpty()) summary = QStringLiteral("%1. %2").arg(failure, summary);
  progress_label_->setText(summary);
  open_folder_button_->setVisible(counts.complete + counts.incomplete > 0);
  cancel_button_->hide();
  close_button_->setEnabled(true);
  // Comes last because it asks running() again, and Create can be offered for another run once the
  // job has ended.
  show_plan();
}

// Escape and the window's own close button arrive here as well, so disabling Close during a run
// would not be enough to keep the dialog open.
void BulkCreateDialog::reject() {
  if (running()) {
    cancel();  // a run is stopped first; Close is offered again once it has
    return;
  }
  QDialog::reject();
}

}  // namespace maquetra
