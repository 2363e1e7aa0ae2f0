#pragma once

#include <QString>
#include <QWidget>

class QListWidget;

namespace maquetra {

class TemplateService;

// The editor's compact template list: every template of the library in library order with
// a small preview and a few chips. It asks the window to apply the chosen template to the
// active page; it never changes the document itself.
class TemplatePanel : public QWidget {
  Q_OBJECT

 public:
  // Lists the library of `template_service`, which the window lends for the panel's
  // lifetime; without one the list stays empty until set_template_service.
  explicit TemplatePanel(const TemplateService* template_service = nullptr, QWidget* parent = nullptr);

  void set_template_service(const TemplateService* template_service);
  // Refills the list from a fresh listing.
  void refresh();

  QListWidget* list() const { return list_; }

 signals:
  void apply_template_requested(const QString& template_id);

 private:
  void request_apply();

  const TemplateService* template_service_;
  QListWidget* list_;
};

}  // namespace maquetra
