#pragma once

#include <QString>
#include <QWidget>

class QListWidget;

namespace maquetra {

struct Container;

// The editor's compact template list: every template of the library in library order with
// a small preview and a few chips. It asks the window to apply the chosen template to the
// active page; it never changes the document itself.
class TemplatePanel : public QWidget {
  Q_OBJECT

 public:
  // Without a container the list stays empty until set_container.
  explicit TemplatePanel(Container* container = nullptr, QWidget* parent = nullptr);

  void set_container(Container* container);
  // Refills the list from a fresh listing.
  void refresh();

  QListWidget* list() const { return list_; }

 signals:
  void apply_template_requested(const QString& template_id);

 private:
  void request_apply();

  Container* container_;
  QListWidget* list_;
};

}  // namespace maquetra
