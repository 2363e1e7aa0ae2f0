#pragma once

#include <QComboBox>

class QStandardItem;
class QStandardItemModel;
class QStringListModel;

namespace maquetra {

// The font control: the installed families of the font catalogue grouped by category, each
// name drawn in its own family, with the families met in the design first ("In This Design").
// Typing searches the names. A family the machine lacks stays selectable, marked as missing
// and naming the family its text shows in. The stored value of every entry is its family.
class FontPicker : public QComboBox {
  Q_OBJECT

 public:
  explicit FontPicker(QWidget* parent = nullptr);

  // Adds a family of the design to the "In This Design" group (once); it stays listed.
  void add_design_family(const QString& family);
  // Selects `family` in the design's group, adding it there first; an empty family selects
  // the first entry.
  void set_family(const QString& family);
  // The selected family, empty when nothing is selected.
  QString family() const;
  // True when the selected family is not installed.
  bool family_missing() const;

 private:
  void add_header(const QString& title, int row);
  QStandardItem* family_item(const QString& family) const;
  void select_typed_family();
  void show_selected();

  QStandardItemModel* model_;
  QStringListModel* names_;
  int design_rows_ = 0;  // the design group's header and families
  QString chosen_;       // the family selected last
};

}  // namespace maquetra
