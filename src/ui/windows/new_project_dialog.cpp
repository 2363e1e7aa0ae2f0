#include "ui/windows/new_project_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>

namespace maquetra {

namespace {

QSpinBox* size_field(int value) {
  auto* field = new QSpinBox;
  field->setRange(1, 10000);
  field->setValue(value);
  field->setSuffix(QStringLiteral(" px"));
  return field;
}

}  // namespace

NewProjectDialog::NewProjectDialog(QWidget* parent)
    : QDialog(parent),
      name_(new QLineEdit(QStringLiteral("New Design"))),
      width_(size_field(1280)),
      height_(size_field(720)) {
  setWindowTitle(QStringLiteral("New Project"));
  auto* form = new QFormLayout(this);
  form->addRow(QStringLiteral("Project name"), name_);
  form->addRow(QStringLiteral("Width"), width_);
  form->addRow(QStringLiteral("Height"), height_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(buttons);
  name_->selectAll();
  name_->setMinimumWidth(240);
}

NewProjectValues NewProjectDialog::values() const {
  return {name_->text().trimmed(), width_->value(), height_->value()};
}

}  // namespace maquetra
