#pragma once

#include <QDialog>

class QLabel;

namespace maquetra {

// A modal busy indicator for a background job: the message, an animated bar without a
// value and a Cancel button. It has no close button; the window that opened it closes it.
class ProgressDialog : public QDialog {
  Q_OBJECT

 public:
  ProgressDialog(const QString& title, const QString& message, QWidget* parent = nullptr);

  void set_message(const QString& text);
  QString message() const;

 signals:
  void cancel_requested();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QLabel* message_label_;
};

}  // namespace maquetra
