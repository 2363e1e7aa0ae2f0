/*
 * Keeps a grouped item model for the drop-down list and a separate list of plain names for the
 * completer and for matching typed text. The constructor fills both from the installed fonts, and
 * families added later go into a group at the top of the model. Choices made in code, in the
 * completer or by typing go through set_family, and show_selected then brings the text field, its
 * font and the tooltip in line with the current row. Group titles are rows too, told apart by
 * being disabled.
 */
#include "ui/widgets/font_picker.h"

#include <QCompleter>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QStyle>

#include "document/font_library.h"

namespace maquetra {

namespace {

constexpr int kPreviewPointSize = 12;
QString design_group_text() { return FontPicker::tr("In This Design"); }

QFont face_of(const QString& family, int point_size) {
  QFont font;
  font.setFamilies(font_families_for(family));
  font.setPointSize(point_size);
  return font;
}

QString missing_note(const QString& family) {
  return FontPicker::tr("Font '%1' is not installed; its text shows in '%2'.").arg(family, font_in_use(family));
}

}  // namespace

FontPicker::FontPicker(QWidget* parent)
    : QComboBox(parent), model_(new QStandardItemModel(this)), names_(new QStringListModel(this)) {
  setModel(model_);
  // The line edit exists only once the box is editable, so this must come before setCompleter and
  // the lineEdit() connection below.
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  // Completing over names_ instead of the model keeps group titles and the "(missing)" suffix out
  // of the suggestions.
  auto* search = new QCompleter(names_, this);
  search->setCaseSensitivity(Qt::CaseInsensitive);
  search->setFilterMode(Qt::MatchContains);
  search->setCompletionMode(QCompleter::PopupCompletion);
  setCompleter(search);

  const QList<FontFamilyEntry> installed = installed_font_catalogue();
  QStringList names;
  for (const QString& category : FONT_CATEGORIES) {
    bool headed = false;
    for (const FontFamilyEntry& entry : installed) {
      if (entry.category != category) continue;
      // The title is added with the first family found, so a category with nothing installed gets
      // no title.
      if (!headed) add_header(category, model_->rowCount());
      headed = true;
      auto* item = new QStandardItem(entry.family);
      item->setData(entry.family, Qt::UserRole);
      item->setData(face_of(entry.family, kPreviewPointSize), Qt::FontRole);
      item->setToolTip(entry.pairing_hint);
      model_->appendRow(item);
      names << entry.family;
    }
  }
  names_->setStringList(names);

  // Connected after the model is filled, so that appending rows does not run show_selected.
  connect(search, qOverload<const QString&>(&QCompleter::activated), this, &FontPicker::set_family);
  connect(lineEdit(), &QLineEdit::editingFinished, this, &FontPicker::select_typed_family);
  connect(this, &QComboBox::currentIndexChanged, this, &FontPicker::show_selected);
  set_family(QString());
}

void FontPicker::add_header(const QString& title, int row) {
  auto* header = new QStandardItem(title);
  // Without flags the row cannot be picked, and isEnabled() is false, which set_family and
  // show_selected use to recognise a title.
  header->setFlags(Qt::NoItemFlags);
  QFont font = header->font();
  font.setBold(true);
  header->setFont(font);
  model_->insertRow(row, header);
}

QStandardItem* FontPicker::family_item(const QString& family) const {
  // The search runs from the top, so a family listed both in the design group and in its category
  // resolves to the design entry.
  for (int row = 0; row < model_->rowCount(); ++row) {
    QStandardItem* item = model_->item(row);
    if (item->data(Qt::UserRole).toString().compare(family, Qt::CaseInsensitive) == 0) return item;
  }
  return nullptr;
}

void FontPicker::add_design_family(const QString& wanted) {
  const QString name = wanted.trimmed();
  if (name.isEmpty()) return;
  // Row 0 is the group's title, so its families are rows 1 to design_rows_ - 1; while the group
  // does not exist the loop does not run.
  for (int row = 1; row < design_rows_; ++row) {
    if (model_->item(row)->data(Qt::UserRole).toString().compare(name, Qt::CaseInsensitive) == 0) return;
  }
  // The inserted rows push the current one down. Signals stay blocked until the selection is
  // restored by family name, and show_selected is called by hand because currentIndexChanged
  // cannot reach it.
  const QSignalBlocker quiet(this);
  const QString selected = family();
  if (design_rows_ == 0) {
    add_header(design_group_text(), 0);
    design_rows_ = 1;
  }
  const bool missing = !font_installed(name);
  auto* item = new QStandardItem(missing ? tr("%1 (missing)").arg(name) : name);
  item->setData(name, Qt::UserRole);
  item->setData(face_of(name, kPreviewPointSize), Qt::FontRole);
  if (missing) {
    item->setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
    item->setToolTip(missing_note(name));
  } else if (const FontFamilyEntry* entry = find_font_family(name)) {
    item->setToolTip(entry->pairing_hint);
  }
  // Inserts at the end of the group and counts the row: the first family goes to row 1 and
  // design_rows_ becomes 2.
  model_->insertRow(design_rows_++, item);
  if (!names_->stringList().contains(name, Qt::CaseInsensitive)) {
    names_->setStringList(names_->stringList() << name);
  }
  if (QStandardItem* previous = family_item(selected)) setCurrentIndex(previous->row());
  show_selected();
}

void FontPicker::set_family(const QString& wanted) {
  const QString name = wanted.trimmed();
  add_design_family(name);
  QStandardItem* item = name.isEmpty() ? nullptr : family_item(name);
  if (item == nullptr) {
    // Falls back to the first enabled row, which skips the group titles.
    for (int row = 0; row < model_->rowCount() && item == nullptr; ++row) {
      if (model_->item(row)->isEnabled()) item = model_->item(row);
    }
  }
  if (item != nullptr) setCurrentIndex(item->row());
  // Setting the row that is already current emits nothing, so this call is what puts the field's
  // text back in that case.
  show_selected();
}

QString FontPicker::family() const { return currentData(Qt::UserRole).toString(); }

bool FontPicker::family_missing() const { return !family().isEmpty() && !font_installed(family()); }

// A typed name that matches a listed family selects it; anything else shows the selection again.
void FontPicker::select_typed_family() {
  const QString typed = lineEdit()->text().trimmed();
  for (const QString& name : names_->stringList()) {
    if (name.compare(typed, Qt::CaseInsensitive) == 0) {
      // Going through set_family also adds the typed family to the design group.
      set_family(name);
      return;
    }
  }
  show_selected();
}

// The field shows the selected family in its own face, and says why when it is missing. A
// group title is never a selection (the combo box picks one when its exact name is typed).
void FontPicker::show_selected() {
  const QStandardItem* item = currentIndex() >= 0 ? model_->item(currentIndex()) : nullptr;
  if (item == nullptr) return;
  if (!item->isEnabled()) {
    // Moving back to the last family emits currentIndexChanged, which enters this method again for
    // a real entry and fills the field. chosen_ is updated only below this check, so it is not
    // overwritten by a title.
    if (const QStandardItem* chosen = family_item(chosen_)) setCurrentIndex(chosen->row());
    return;
  }
  chosen_ = family();
  lineEdit()->setText(item->text());
  lineEdit()->setFont(face_of(family(), font().pointSize()));
  setToolTip(item->toolTip());
}

}  // namespace maquetra
