#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace maquetra {

// The sizes of a custom batch: typed as a comma-separated list of size names, or ticked in
// the catalogue's sizes grouped by channel, which a search narrows down. The two stay in
// step: ticking a size adds it to the end of the typed list, unticking takes every mention
// of it out, and typing ticks the sizes it names. Typed names that the catalogue does not
// know are listed in red below the sizes, since the export leaves them out.
class SizeChecklist : public QWidget {
  Q_OBJECT

 public:
  explicit SizeChecklist(QWidget* parent = nullptr);

  // The typed names in their order, trimmed, without empty ones (a name may come twice).
  QStringList sizes() const;
  void set_sizes(const QStringList& sizes);

  QLineEdit* text_field() const { return text_; }
  QLineEdit* search_field() const { return search_; }
  QTreeWidget* tree() const { return tree_; }
  // The red line naming the unknown sizes; hidden while there are none.
  QLabel* unknown_line() const { return unknown_; }

 signals:
  void sizes_changed();

 private:
  void show_typed_sizes();
  void size_ticked(QTreeWidgetItem* item);
  void filter(const QString& query);

  QLineEdit* text_;
  QLineEdit* search_;
  QTreeWidget* tree_;
  QLabel* unknown_;
};

}  // namespace maquetra
