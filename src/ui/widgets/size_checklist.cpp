/*
 * Keeps a text field of size names and a tree of tickable sizes in step, with the text as the only
 * store: sizes() parses it on each call, and the ticks are a view of it. A tick rewrites the text,
 * and the text's change signal then redraws the ticks and the line of unknown names before
 * sizes_changed goes out. The search field only hides rows; the chosen sizes stay as they are.
 */
#include "ui/widgets/size_checklist.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "config/catalogues.h"
#include "exports/export_pack.h"

namespace maquetra {

namespace {

constexpr int kTreeHeight = 220;
const QString kSeparator = QStringLiteral(", ");

// The channel's entry of the tree, made when the channel first comes up.
QTreeWidgetItem* channel_item(QTreeWidget& tree, const QString& group) {
  // Channels are found by their text, so the presets of one group need not be neighbours in the
  // catalogue; the channels stand in the order in which they first come up.
  for (int i = 0; i < tree.topLevelItemCount(); ++i) {
    if (tree.topLevelItem(i)->text(0) == group) return tree.topLevelItem(i);
  }
  auto* item = new QTreeWidgetItem(&tree, {group});
  // Enabled but neither selectable nor checkable, so a channel serves as a heading only.
  item->setFlags(Qt::ItemIsEnabled);
  QFont bold = item->font(0);
  bold.setBold(true);
  item->setFont(0, bold);
  item->setExpanded(true);
  return item;
}

}  // namespace

SizeChecklist::SizeChecklist(QWidget* parent)
    : QWidget(parent), text_(new QLineEdit), search_(new QLineEdit), tree_(new QTreeWidget), unknown_(new QLabel) {
  text_->setPlaceholderText(tr("Custom sizes, comma separated"));
  search_->setPlaceholderText(tr("Search sizes"));
  search_->setClearButtonEnabled(true);
  tree_->setColumnCount(2);
  tree_->setHeaderHidden(true);
  tree_->setRootIsDecorated(false);
  tree_->setFixedHeight(kTreeHeight);
  tree_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  tree_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  tree_->header()->setStretchLastSection(false);
  for (const CanvasPreset& preset : BUSINESS_CANVAS_PRESETS) {
    auto* item = new QTreeWidgetItem(channel_item(*tree_, preset.group),
                                     {preset.name, QStringLiteral("%1 × %2").arg(preset.width).arg(preset.height)});
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Unchecked);
    item->setForeground(1, palette().placeholderText());
  }
  tree_->expandAll();
  unknown_->setWordWrap(true);
  unknown_->setStyleSheet(QStringLiteral("color: #B91C1C; font-size: 11px;"));
  unknown_->setObjectName(QStringLiteral("unknownSizes"));
  unknown_->hide();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(text_);
  layout->addWidget(search_);
  layout->addWidget(tree_);
  layout->addWidget(unknown_);

  connect(text_, &QLineEdit::textChanged, this, [this] {
    show_typed_sizes();
    emit sizes_changed();
  });
  // Connected after the rows are filled, because setting their check states and colours emits
  // itemChanged as well.
  connect(tree_, &QTreeWidget::itemChanged, this, &SizeChecklist::size_ticked);
  connect(search_, &QLineEdit::textChanged, this, &SizeChecklist::filter);
  // The field starts empty and has sent no change yet, so the first state is set by hand.
  show_typed_sizes();
}

QStringList SizeChecklist::sizes() const { return pack_sizes_for(CUSTOM_BATCH_PACK, text_->text()); }

// QLineEdit emits textChanged only when the text differs, so setting the same list again redraws
// nothing and sends no sizes_changed.
void SizeChecklist::set_sizes(const QStringList& sizes) { text_->setText(sizes.join(kSeparator)); }

void SizeChecklist::show_typed_sizes() {
  const QStringList typed = sizes();
  {
    // Without the block, each row whose tick changes here would call size_ticked, which would
    // rewrite the text in the middle of the loop.
    const QSignalBlocker quiet(tree_);
    for (int group = 0; group < tree_->topLevelItemCount(); ++group) {
      QTreeWidgetItem* channel = tree_->topLevelItem(group);
      for (int row = 0; row < channel->childCount(); ++row) {
        QTreeWidgetItem* size = channel->child(row);
        // The match is exact, case included.
        size->setCheckState(0, typed.contains(size->text(0)) ? Qt::Checked : Qt::Unchecked);
      }
    }
  }
  const QStringList unknown = unknown_pack_sizes(typed);
  unknown_->setText(unknown.isEmpty() ? QString()
                                      : tr("Not a known size, left out of the export: %1")
                                            .arg(unknown.join(kSeparator)));
  unknown_->setVisible(!unknown.isEmpty());
}

void SizeChecklist::size_ticked(QTreeWidgetItem* item) {
  // Channels are the top-level items and carry no tick.
  if (item->parent() == nullptr) return;
  const QString name = item->text(0);
  QStringList typed = sizes();
  if (item->checkState(0) == Qt::Checked) {
    // itemChanged reports other changes to a row too, so a ticked size may already be in the list
    // and must not be added twice. With "A, B, A" typed, ticking C gives "A, B, A, C", and
    // unticking A then leaves "B, C".
    if (!typed.contains(name)) typed << name;
  } else {
    typed.removeAll(name);
  }
  set_sizes(typed);
}

void SizeChecklist::filter(const QString& query) {
  const QString wanted = query.trimmed();
  for (int group = 0; group < tree_->topLevelItemCount(); ++group) {
    QTreeWidgetItem* channel = tree_->topLevelItem(group);
    // An empty query is contained in every text, so clearing the search brings all rows back. A
    // match on the channel's name keeps all of its sizes.
    const bool channel_matches = channel->text(0).contains(wanted, Qt::CaseInsensitive);
    bool any_shown = false;
    for (int row = 0; row < channel->childCount(); ++row) {
      QTreeWidgetItem* size = channel->child(row);
      const bool shown = channel_matches || size->text(0).contains(wanted, Qt::CaseInsensitive);
      size->setHidden(!shown);
      any_shown = any_shown || shown;
    }
    // A heading stays only while at least one size under it does.
    channel->setHidden(!any_shown);
  }
}

}  // namespace maquetra
