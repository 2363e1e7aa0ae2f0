#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

namespace maquetra {

// A modal indicator for a background job: the message, a bar and a Cancel button. The bar
// is busy (animated, without a value) until the job reports its progress, then shows the
// fraction done. It has no close button; the window that opened it closes it.
class ProgressDialog : public QDialog {
  Q_OBJECT

 public:
  ProgressDialog(const QString& title, const QString& message, QWidget* parent = nullptr);

  void set_message(const QString& text);
  QString message() const;
  // `done` of `total` units; a text, when given, replaces the message. A total of 0 or
  // less makes the bar busy again.
  void set_progress(int done, int total, const QString& text = {});

 signals:
  void cancel_requested();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QLabel* message_label_;
  QProgressBar* bar_;
};

}  // namespace maquetra
