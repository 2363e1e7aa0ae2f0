/*
 * Asks for a project name and a canvas size, starting from "New Design" at 1280 by 720. OK and
 * Cancel just close the dialog with their result; values() reads the fields whichever was pressed,
 * so the caller has to check the result.
 */
#include "ui/windows/new_project_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>

#include "ui/widgets/canvas_side_field.h"

namespace maquetra {

NewProjectDialog::NewProjectDialog(QWidget* parent)
    : QDialog(parent),
      name_(new QLineEdit(QStringLiteral("New Design"))),
      width_(make_canvas_side_field(1280)),
      height_(make_canvas_side_field(720)) {
  setWindowTitle(QStringLiteral("New Project"));
  auto* form = new QFormLayout(this);
  form->addRow(QStringLiteral("Project name"), name_);
  form->addRow(QStringLiteral("Width"), width_);
  form->addRow(QStringLiteral("Height"), height_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(buttons);
  // With the default name selected, the first typed character replaces it.
  name_->selectAll();
  name_->setMinimumWidth(240);
}

// A name made only of spaces comes back empty; the default isn't put back.
NewProjectValues NewProjectDialog::values() const {
  return {name_->text().trimmed(), width_->value(), height_->value()};
}

}  // namespace maquetra
