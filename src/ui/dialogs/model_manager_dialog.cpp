/*
 * Shows what the ModelManager reports about the AI models and passes the user's installs, removals
 * and choice of weights back to it. The dialog keeps no model state of its own: refresh() rebuilds
 * the table and the weights box from the manager. Actions that change something go through
 * attempt(), which reports a failure and then refreshes, so the dialog shows the manager's state
 * whether or not the action worked. File pickers and message boxes sit behind small virtual
 * methods that a subclass can replace.
 */
#include "ui/dialogs/model_manager_dialog.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <exception>

#include "ai/model_manager.h"

namespace maquetra {

namespace {

// An unrecognised kind is also labelled as a dependency, so a new kind of model needs its own
// branch here.
QString type_text(const QString& kind) {
  if (kind == QLatin1String("file_model")) return ModelManagerDialog::tr("File Model");
  if (kind == QLatin1String("folder_model")) return ModelManagerDialog::tr("Folder Model");
  return ModelManagerDialog::tr("Dependency");
}

}  // namespace

// The manager is held by reference and must outlive the dialog. Widgets are created without a
// parent; they get one when their layouts are joined to the layout set on the dialog.
ModelManagerDialog::ModelManagerDialog(ModelManager& manager, QWidget* parent)
    : QDialog(parent),
      manager_(manager),
      summary_(new QLabel),
      table_(new QTableWidget(0, 5)),
      weights_(new QComboBox) {
  setWindowTitle(tr("Model Manager"));
  resize(820, 460);

  summary_->setWordWrap(true);
  table_->setHorizontalHeaderLabels({tr("Type"), tr("Model"),
                                     tr("Required For"), tr("Installed"),
                                     tr("Path / Install")});
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->verticalHeader()->setVisible(false);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);

  auto* buttons = new QHBoxLayout;
  // The lambda captures locals by reference, which holds only because it is called nowhere but in
  // this constructor. The actions passed to it capture just `this`, since they run later, on a
  // click.
  const auto add_button = [&](const QString& text, auto action) {
    auto* button = new QPushButton(text);
    connect(button, &QPushButton::clicked, this, action);
    buttons->addWidget(button);
  };
  add_button(tr("Install Upscale Model (ONNX)..."), [this] { install_upscale_model(); });
  add_button(tr("Remove Upscale Model"), [this] {
    remove_model(QStringLiteral("upscale_onnx"), tr("Upscale model removed."));
  });
  add_button(tr("Install Image Model Folder..."), [this] { install_image_model(); });
  add_button(tr("Remove Image Model"), [this] {
    remove_model(QStringLiteral("text_to_image_model"), tr("Text-to-image model removed."));
  });
  add_button(tr("Background Removal Install Help"), [this] { show_background_removal_help(); });
  add_button(tr("Refresh"), [this] { refresh(); });
  buttons->addStretch();
  add_button(tr("Close"), [this] { accept(); });

  weights_->setObjectName(QStringLiteral("backgroundWeights"));
  // activated fires for a pick by the user, not for a change made in code, so filling the box does
  // not write a choice back to the manager.
  connect(weights_, &QComboBox::activated, this, [this] { choose_background_weights(); });
  auto* weights_row = new QHBoxLayout;
  weights_row->addWidget(new QLabel(tr("Background removal weights:")));
  weights_row->addWidget(weights_);
  weights_row->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(summary_);
  layout->addWidget(table_);
  layout->addLayout(weights_row);
  layout->addLayout(buttons);
  refresh();
}

void ModelManagerDialog::refresh() {
  summary_->setText(
      tr("Add AI models to Maquetra so that its AI tools run right on this computer.\n\n"
         "Your models folder:\n%1")
          .arg(manager_.models_dir()));
  const QList<ModelStatusRow> rows = manager_.status();
  table_->setRowCount(static_cast<int>(rows.size()));
  for (int i = 0; i < rows.size(); ++i) {
    const ModelStatusRow& row = rows[i];
    const bool dependency = row.kind == QLatin1String("dependency");
    // The cells follow the order of the five header labels. The last one shows the install command
    // for a dependency and the path for a model.
    const QStringList cells{type_text(row.kind), row.label, row.required_for,
                            row.installed ? tr("Yes") : tr("No"),
                            dependency ? row.install_command : row.path};
    for (int column = 0; column < cells.size(); ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      item->setToolTip(cells[column]);
      // The table takes ownership of the item and deletes the one that was in the cell, so
      // repeated refreshes do not pile up items.
      table_->setItem(i, column, item);
    }
  }
  table_->resizeColumnsToContents();
  refresh_background_weights();
}

void ModelManagerDialog::refresh_background_weights() {
  // Clearing and refilling moves the current index several times; the blocker keeps the box silent
  // until the function returns.
  const QSignalBlocker quiet(weights_);
  weights_->clear();
  const QString chosen = manager_.chosen_background_weights();
  for (const BackgroundWeights& entry : manager_.background_weights()) {
    weights_->addItem(entry.label, entry.id);
    const int index = weights_->count() - 1;
    // Single entries can be disabled only through the item model. QComboBox uses a
    // QStandardItemModel by default; with another model the cast gives null and the entries stay
    // enabled, without tooltips.
    auto* model = qobject_cast<QStandardItemModel*>(weights_->model());
    QStandardItem* item = model != nullptr ? model->item(index) : nullptr;
    if (item != nullptr && !entry.installed) {
      item->setEnabled(false);
      item->setToolTip(
          tr("Not installed. In the Maquetra source folder, \"bash scripts/fetch-bg-model.sh "
                         "third_party/bg_remove %1\" installs these weights beside the others.")
              .arg(entry.id));
    } else if (item != nullptr) {
      item->setToolTip(entry.path);
    }
    // Weights the manager still names as chosen are not selected here once their files are gone.
    if (entry.id == chosen && entry.installed) weights_->setCurrentIndex(index);
  }
}

void ModelManagerDialog::choose_background_weights() {
  // The id is read from the box before attempt() refreshes and refills it. If the manager throws,
  // that refill puts the box back to the weights the manager still has as chosen.
  attempt(tr("Choose Weights Failed"),
          [&] { manager_.choose_background_weights(weights_->currentData().toString()); });
}

QString ModelManagerDialog::choose_model_file() {
  return QFileDialog::getOpenFileName(this, tr("Select ONNX Model File"), QString(),
                                      tr("ONNX Model (*.onnx)"));
}

QString ModelManagerDialog::choose_model_folder() {
  return QFileDialog::getExistingDirectory(this, tr("Select Local Diffusion Model Folder"));
}

void ModelManagerDialog::show_information(const QString& title, const QString& text) {
  QMessageBox::information(this, title, text);
}

void ModelManagerDialog::show_critical(const QString& title, const QString& text) {
  QMessageBox::critical(this, title, text);
}

// Catches what derives from std::exception; anything else passes through and skips the refresh.
// Success messages are shown inside `action`, so the table is rebuilt after they return.
void ModelManagerDialog::attempt(const QString& failure_title, const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    show_critical(failure_title, QString::fromUtf8(error.what()));
  }
  refresh();
}

void ModelManagerDialog::install_upscale_model() {
  const QString file = choose_model_file();
  // A cancelled file picker returns an empty string, and nothing is installed or refreshed.
  if (file.isEmpty()) return;
  attempt(tr("Install Failed"), [&] {
    const QString installed = manager_.install_from_file(QStringLiteral("upscale_onnx"), file);
    show_information(tr("Installed"), tr("Installed to:\n%1").arg(installed));
  });
}

void ModelManagerDialog::install_image_model() {
  const QString folder = choose_model_folder();
  if (folder.isEmpty()) return;
  attempt(tr("Install Failed"), [&] {
    const QString installed = manager_.install_from_directory(QStringLiteral("text_to_image_model"), folder);
    show_information(tr("Installed"), tr("Installed to:\n%1").arg(installed));
  });
}

void ModelManagerDialog::remove_model(const QString& model_id, const QString& done_text) {
  // The message comes after remove(), so a removal that throws shows the failure box and not
  // `done_text`.
  attempt(tr("Remove Failed"), [&] {
    manager_.remove(model_id);
    show_information(tr("Removed"), done_text);
  });
}

void ModelManagerDialog::show_background_removal_help() {
  // This only shows text and changes nothing in the manager, so it needs neither attempt() nor a
  // refresh.
  show_information(tr("Background Removal"),
                   tr("Background removal runs a cut-out model on this computer; nothing is uploaded. "
                      "To install it:\n\n%1")
                       .arg(manager_.install_instructions(QStringLiteral("bg_remove_backend"))));
}

}  // namespace maquetra
