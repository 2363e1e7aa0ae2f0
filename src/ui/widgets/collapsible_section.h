#pragma once

#include <QWidget>

class QToolButton;

namespace maquetra {

// A titled group of controls that folds away: a full-width heading with a chevron, and a body
// shown only while the section is expanded. Clicking the heading folds or unfolds it.
class CollapsibleSection : public QWidget {
  Q_OBJECT

 public:
  explicit CollapsibleSection(const QString& title, QWidget* parent = nullptr);

  QString title() const;
  // The widget holding the section's controls; give it a layout.
  QWidget* body() const { return body_; }
  bool is_expanded() const;
  void set_expanded(bool expanded);
  // The heading's button, for a look of its own.
  QToolButton* header() const { return header_; }

 signals:
  // The section was folded or unfolded (by a click or by set_expanded).
  void expanded_changed(bool expanded);

 private:
  void show_state(bool expanded);

  QToolButton* header_;
  QWidget* body_;
};

}  // namespace maquetra
