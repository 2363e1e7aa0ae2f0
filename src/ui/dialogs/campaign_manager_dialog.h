#pragma once

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>

#include "config/catalogues.h"

class QComboBox;
class QLineEdit;
class QListWidget;

namespace maquetra {

// Edits the saved campaign packs on its own copy: a list of names beside a form for the
// selected one, with add, duplicate, rename, remove and reordering. The caller saves
// `values()` through the campaign state.
class CampaignManagerDialog : public QDialog {
  Q_OBJECT

 public:
  // `template_options`: (template id, template name) pairs in the order to offer them.
  CampaignManagerDialog(QList<CampaignDefinition> campaigns, const QList<QPair<QString, QString>>& template_options,
                        QWidget* parent = nullptr);

  // The campaigns that name a template, in list order.
  QList<CampaignDefinition> values() const;
  // The working copy, every campaign included.
  const QList<CampaignDefinition>& campaigns() const { return campaigns_; }
  int selected_row() const { return current_; }

  void _add_campaign();
  void _duplicate_campaign();
  void _rename_campaign();
  void _remove_campaign();
  void _move_campaign(int direction);
  void accept() override;

 private:
  // The selection moves: the row being left is saved from the form, the new one loaded.
  void select_row(int row);
  // Selects the row (when there is one) and loads it, without saving the form.
  void show_row(int row);
  // Fills the list again with `row` selected; neither saves nor loads.
  void rebuild_list(int row);
  void load_row(int row);
  void save_row(int row);
  void save_current();
  QString chosen_name() const;

  QList<CampaignDefinition> campaigns_;
  int current_ = -1;
  QListWidget* list_ = nullptr;
  QLineEdit* name_ = nullptr;
  QComboBox* template_ = nullptr;
  QLineEdit* use_case_ = nullptr;
  QLineEdit* pack_sizes_ = nullptr;
  QComboBox* business_type_ = nullptr;
};

}  // namespace maquetra
