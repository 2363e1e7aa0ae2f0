/*
 * Builds a scrolling column of check boxes from a fixed list of steps, between an introduction and
 * a Close button. The boxes are not kept in any member, so their ticks go when the dialog is
 * destroyed.
 */
#include "ui/dialogs/qa_checklist_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace maquetra {

// The list is put together on each call, so it follows the language in use at that time. A step
// added here gets its check box without further changes.
QStringList QAChecklistDialog::items() {
  return {
      tr("Start a new project on a blank canvas"),
      tr("Save your project"),
      tr("Open it again from your recent projects"),
      tr("Bring back a design from its autosave"),
      tr("Start a design from a template"),
      tr("Export a PNG"),
      tr("Export a PNG with a transparent background"),
      tr("Export a JPG on a white background"),
      tr("Export a PDF"),
      tr("Remove the background of a photo (once the background removal is installed)"),
      tr("Enlarge a picture 2x"),
      tr("Enlarge a picture with the AI model (once the model is installed)"),
      tr("Follow a task in the jobs panel, and cancel one"),
  };
}

QAChecklistDialog::QAChecklistDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("First-Project Checklist"));
  resize(520, 520);

  auto* steps = new QWidget;
  auto* item_layout = new QVBoxLayout(steps);
  for (const QString& item : items()) item_layout->addWidget(new QCheckBox(item));
  // Takes up the spare height below the last box, so the steps stay together at the top.
  item_layout->addStretch();
  auto* scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  scroll->setWidget(steps);

  auto* buttons = new QDialogButtonBox;
  // Close accepts the dialog; the result says nothing about which steps were ticked.
  QPushButton* close = buttons->addButton(tr("Close"), QDialogButtonBox::AcceptRole);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  auto* intro = new QLabel(tr("Before you share your first design, try each of these once. The ticks are only for you: "
                              "they are not kept."));
  intro->setWordWrap(true);
  layout->addWidget(intro);
  layout->addWidget(scroll, 1);
  layout->addWidget(buttons);
}

}  // namespace maquetra
