#include "ui/widgets/progress_dialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace maquetra {

ProgressDialog::ProgressDialog(const QString& title, const QString& message, QWidget* parent)
    : QDialog(parent), message_label_(new QLabel(message)), bar_(new QProgressBar) {
  setWindowTitle(title);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);
  setFixedSize(380, 150);

  message_label_->setWordWrap(true);
  bar_->setRange(0, 0);
  auto* cancel = new QPushButton(tr("Cancel"));
  connect(cancel, &QPushButton::clicked, this, &ProgressDialog::cancel_requested);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(message_label_);
  layout->addWidget(bar_);
  layout->addWidget(cancel);
}

void ProgressDialog::set_message(const QString& text) { message_label_->setText(text); }

QString ProgressDialog::message() const { return message_label_->text(); }

void ProgressDialog::set_progress(int done, int total, const QString& text) {
  if (total > 0) {
    bar_->setRange(0, total);
    bar_->setValue(std::clamp(done, 0, total));
  } else {
    bar_->setRange(0, 0);
  }
  if (!text.isEmpty()) set_message(text);
}

void ProgressDialog::keyPressEvent(QKeyEvent* event) {
  // Escape would close the dialog while its job still runs; only Cancel speaks for the user.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void ProgressDialog::closeEvent(QCloseEvent* event) {
  // Closing through the window system is refused like the missing close button; close()
  // from the program works.
  if (event->spontaneous()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

}  // namespace maquetra
