#pragma once

#include <QList>
#include <QWidget>
#include <functional>

#include "services/template_filters.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace maquetra {

class CardGrid;

// "Templates": the library as cards at their own aspect, two rows of them, filtered and
// sorted as in the template browser (search, category, business type, objective, brand
// readiness, sort); "Browse all templates" opens the browser on the same choices.
class TemplatesSection : public QWidget {
  Q_OBJECT

 public:
  struct Actions {
    std::function<void(const QString& template_id)> open_template;
    std::function<void()> filters_changed;  // the caller reads the library and shows it again
    std::function<void(const TemplateFilters& filters)> browse_all;
  };

  explicit TemplatesSection(Actions actions, QWidget* parent = nullptr);

  // Shows the listing through the current choices; the filter lists offer the values the
  // listing holds and keep the choices still offered.
  void show_templates(const QList<TemplateInfo>& templates, const OnboardingProgress& progress);
  TemplateFilters filters() const;
  // Back to every template.
  void clear_filters();
  // Names the templates the library had to leave out; hidden while there are none.
  void show_library_warning(const QString& text);

  QLineEdit* search_field() const { return search_; }
  QComboBox* category_filter() const { return category_; }
  QComboBox* business_type_filter() const { return business_type_; }
  QComboBox* objective_filter() const { return objective_; }
  QComboBox* brand_filter() const { return brand_; }
  QComboBox* sort_filter() const { return sort_; }
  CardGrid* grid() const { return grid_; }
  QLabel* empty_label() const { return empty_label_; }
  QPushButton* browse_all_button() const { return browse_all_; }
  QLabel* library_warning() const { return library_warning_; }

 private:
  QWidget* build_filter_row();

  Actions actions_;
  QLineEdit* search_;
  QComboBox* category_;
  QComboBox* business_type_;
  QComboBox* objective_;
  QComboBox* brand_;
  QComboBox* sort_;
  CardGrid* grid_;
  QWidget* empty_state_;
  QLabel* empty_label_;
  QLabel* library_warning_;
  QPushButton* clear_;
  QPushButton* browse_all_;
};

}  // namespace maquetra
