#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace maquetra {

class ChipRow;
struct Container;
struct OnboardingProgress;
struct TemplateInfo;

// The template gallery: the library as a grid of preview tiles, filtered by search text,
// category, section, business type, objective, brand readiness, favourite group,
// performance, size and trade (the last two as rows of chips), sorted by use. It also marks favourites with a note and a group and edits a
// template's sections. After "Use Template" the caller reads `selected_template_id`.
class TemplateBrowserDialog : public QDialog {
  Q_OBJECT

 public:
  TemplateBrowserDialog(Container& container, QWidget* parent = nullptr, bool brand_ready_only = false,
                        const QString& title = QStringLiteral("Template Browser"));

  // Set when "Use Template" accepted the dialog with a current tile.
  std::optional<QString> selected_template_id;

  // Rebuilds the filter lists and the grid from a fresh listing, keeping the current tile
  // when it is still shown.
  void refresh();

  // The filter row, the grid and the bottom row, for callers that preset a filter.
  QLineEdit* search_field() const { return search_; }
  QComboBox* category_filter() const { return category_; }
  QComboBox* section_filter() const { return section_; }
  QComboBox* business_type_filter() const { return business_type_; }
  QComboBox* objective_filter() const { return objective_; }
  QComboBox* brand_filter() const { return brand_; }
  QComboBox* group_filter() const { return group_; }
  QComboBox* performance_filter() const { return performance_; }
  QComboBox* sort_filter() const { return sort_; }
  ChipRow* size_chips() const { return size_chips_; }
  ChipRow* trade_chips() const { return trade_chips_; }
  QListWidget* grid() const { return grid_; }
  QLineEdit* sections_field() const { return sections_field_; }
  QLineEdit* note_field() const { return note_field_; }
  QLineEdit* group_field() const { return group_field_; }
  QPushButton* favorite_button() const { return favorite_button_; }

 private:
  void build_filter_row();
  void build_bottom_row();
  void build_empty_state();
  void clear_filters();
  // The identifier of the current tile, none without one.
  std::optional<QString> current_template_id() const;
  // Fills the bottom row for the current tile from a listing and the progress record.
  void update_bottom_row(const QList<TemplateInfo>& templates, const OnboardingProgress& progress);
  void update_bottom_row_from_fresh_listing();
  // Runs a change on the current template, then refreshes; a failure is shown under
  // `failure_title` and nothing else happens.
  void change_current(const QString& failure_title, const std::function<void(const QString&)>& change);
  void use_template();

  Container& container_;
  QLineEdit* search_;
  QComboBox* category_;
  QComboBox* section_;
  QComboBox* business_type_;
  QComboBox* objective_;
  QComboBox* brand_;
  QComboBox* group_;
  QComboBox* performance_;
  QComboBox* sort_;
  ChipRow* size_chips_;
  ChipRow* trade_chips_;
  QListWidget* grid_;
  QLineEdit* sections_field_;
  QLineEdit* note_field_;
  QLineEdit* group_field_;
  QPushButton* favorite_button_;
  QWidget* empty_state_ = nullptr;
};

}  // namespace maquetra
