#include "ui/dialogs/qa_checklist_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace maquetra {

const QStringList QAChecklistDialog::kItems = {
    QStringLiteral("Launches without error"),
    QStringLiteral("New Project creates a canvas"),
    QStringLiteral("Save Project works"),
    QStringLiteral("Reopen Project works"),
    QStringLiteral("Autosave runs and restore works"),
    QStringLiteral("Templates load (grid browser)"),
    QStringLiteral("PNG export works (opaque)"),
    QStringLiteral("PNG export works (transparent)"),
    QStringLiteral("JPG export works (white background)"),
    QStringLiteral("PDF export works"),
    QStringLiteral("Remove Background works (background-removal component installed)"),
    QStringLiteral("Upscale 2x works"),
    QStringLiteral("Upscale Model works (model installed)"),
    QStringLiteral("Jobs panel shows jobs + cancel works"),
};

QAChecklistDialog::QAChecklistDialog(QWidget* parent, const QString& title) : QDialog(parent) {
  setWindowTitle(title);
  resize(520, 520);

  auto* items = new QWidget;
  auto* item_layout = new QVBoxLayout(items);
  for (const QString& item : kItems) item_layout->addWidget(new QCheckBox(item));
  item_layout->addStretch();
  auto* scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  scroll->setWidget(items);

  auto* buttons = new QDialogButtonBox;
  QPushButton* close = buttons->addButton(QStringLiteral("Close"), QDialogButtonBox::AcceptRole);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  auto* intro = new QLabel(QStringLiteral("Quick manual checks before calling this build 'V1 ready'."));
  intro->setWordWrap(true);
  layout->addWidget(intro);
  layout->addWidget(scroll, 1);
  layout->addWidget(buttons);
}

}  // namespace maquetra
