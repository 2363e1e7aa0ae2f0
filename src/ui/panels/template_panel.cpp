/*
 * Fills a narrow list with one entry for each template the service lists, and reports the chosen
 * one by its id. Every refill starts from an empty list: text and tool tip are composed by the two
 * helper functions, while the id travels in the item's user data, from which a request to apply
 * reads it back. The service pointer is borrowed and may be null. Swapping the service, pressing
 * the refresh button and construction all go through the same refill.
 */
#include "ui/panels/template_panel.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "services/template_service.h"
#include "ui/utils/template_labels.h"
#include "ui/utils/user_interaction.h"
#include "ui/widgets/thumbnail.h"

namespace maquetra {

namespace {

const QSize kIconSize(96, 54);
constexpr int kMinimumEntryHeight = 58;

// Entries at least 58 px high, so that a one-line entry still shows its whole preview, and
// no wider than the list: the column is narrow, so a long line ends in "..." (the tool tip
// has the details) instead of scrolling the list sideways.
class EntryDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The base hint counts only where it is taller than the minimum: 54 px becomes 58, 75 px stays
  // 75. The width of 0 drops the text's own length from the hint.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    return {0, std::max(size.height(), kMinimumEntryHeight)};
  }
};

QString entry_text(const TemplateInfo& info) {
  // Both values go into one arg() call, so a "%2" inside a template name stays literal text
  // instead of being replaced by the category.
  QString first = QStringLiteral("%1 [%2]").arg(info.name, info.category);
  if (!info.target_use.isEmpty()) first += QStringLiteral(" - ") + info.target_use;
  QStringList lines{title_with_brand_badge(first, info), chip_line(info.sections, 3),
                    chip_line(quality_flags_below_title(info), 2)};
  // An empty QString equals a null one, so a blank chip line is dropped and leaves no gap in the
  // entry.
  lines.removeAll(QString());
  return lines.join(QLatin1Char('\n'));
}

QString entry_tooltip(const TemplateInfo& info) {
  const QString comma = QStringLiteral(", ");
  QStringList lines;
  // Skips empty values; joining an empty list gives an empty string, so no label appears without
  // content.
  const auto add = [&](const QString& label, const QString& value) {
    if (!value.isEmpty()) lines.append(label + value);
  };
  add(QStringLiteral("Category: "), info.category);
  add(QStringLiteral("Sections: "), info.sections.join(comma));
  add(QStringLiteral("Tags: "), info.tags.join(comma));
  add(QStringLiteral("Sizes: "), info.recommended_sizes.join(comma));
  if (info.brand_friendly) lines.append(QStringLiteral("Brand-friendly"));
  add(QString(), info.description);
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

TemplatePanel::TemplatePanel(const TemplateService* template_service, QWidget* parent)
    : QWidget(parent), template_service_(template_service), list_(new QListWidget) {
  list_->setIconSize(kIconSize);
  list_->setItemDelegate(new EntryDelegate(list_));
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setTextElideMode(Qt::ElideRight);
  // Spacing surrounds each entry, so one takes 58 + 2 + 2 = 62 px. The minimum height set next
  // counts three of them, 186 px, plus the frame, so its 4 must follow this 2.
  list_->setSpacing(2);
  // Room for three entries even when the panels around it are busy.
  list_->setMinimumHeight(3 * (kMinimumEntryHeight + 4) + 2 * list_->frameWidth());

  auto* apply = new QPushButton(QStringLiteral("Apply Template"));
  connect(apply, &QPushButton::clicked, this, &TemplatePanel::request_apply);
  auto* reload = new QPushButton(QStringLiteral("Refresh Templates"));
  connect(reload, &QPushButton::clicked, this, &TemplatePanel::refresh);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new QLabel(QStringLiteral("Templates")));
  layout->addWidget(list_, 1);
  layout->addWidget(apply);
  layout->addWidget(reload);
  refresh();
}

void TemplatePanel::set_template_service(const TemplateService* template_service) {
  template_service_ = template_service;
  refresh();
}

// Clearing first means that a null service or a failed listing leaves an empty list, not stale
// entries. The current selection is lost as well.
void TemplatePanel::refresh() {
  list_->clear();
  if (template_service_ == nullptr) return;
  QList<TemplateInfo> templates;
  try {
    templates = template_service_->list_templates();
  } catch (const std::exception& error) {
    user_interaction().critical(this, QStringLiteral("Templates"), QString::fromUtf8(error.what()));
    return;
  }
  for (const TemplateInfo& info : templates) {
    // Passing the list to the constructor appends the item and makes the list its owner, so
    // clear() deletes it.
    auto* item = new QListWidgetItem(entry_text(info), list_);
    item->setData(Qt::UserRole, info.template_id);
    item->setToolTip(entry_tooltip(info));
    if (info.preview_path) item->setIcon(thumbnail_icon(*info.preview_path, kIconSize));
  }
}

void TemplatePanel::request_apply() {
  const QListWidgetItem* item = list_->currentItem();
  if (item == nullptr) return;
  emit apply_template_requested(item->data(Qt::UserRole).toString());
}

}  // namespace maquetra
