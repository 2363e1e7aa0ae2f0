#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QToolButton;

namespace maquetra {

// A box that tells what a piece of work did: its text (a short summary first), then a list
// of items (the files written) folded away behind a "Show {n} Files" toggle, which opens it
// as a list of a few rows that scrolls, so that however long the list, the box and its
// buttons fit the screen. Each button answers its index, Escape and closing the box -1; the
// last button is the default.
class ResultBox : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kListRows = 8;
  static constexpr int kMaxWidth = 720;

  ResultBox(const QString& title, const QString& text, const QStringList& items, const QStringList& buttons,
            QWidget* parent = nullptr);

  // The index of the button that closed the box.
  int answer() const { return answer_; }
  QLabel* text_label() const { return text_; }
  QToolButton* list_toggle() const { return toggle_; }
  QListWidget* list() const { return list_; }

  void reject() override;

 private:
  void show_list(bool shown);

  QLabel* text_;
  QToolButton* toggle_;
  QListWidget* list_;
  int answer_;
  int item_count_;
};

}  // namespace maquetra
