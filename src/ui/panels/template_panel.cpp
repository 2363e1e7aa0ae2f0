/*
 * Shows the templates of a lent service as a grid of previews and asks for one to be applied by
 * its id. Both the constructor and set_template_service end in refresh, which empties the list and
 * fills it from a new listing. The template's id travels in each item's user data, so
 * request_apply reads it back from the current item and needs no second lookup. A double click and
 * the apply button both lead there.
 */
#include "ui/panels/template_panel.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "services/template_service.h"
#include "ui/utils/template_labels.h"
#include "ui/utils/user_interaction.h"
#include "ui/widgets/thumbnail.h"

namespace maquetra {

namespace {

const QSize kIconSize(128, 72);
// Room for the picture and three lines of a wrapped name under it.
const QSize kCellSize(138, 72 + 56);

// Builds the tooltip line by line and leaves out what is empty. A template "Sale" in category
// "Promo" for "Shop window" gives title_with_brand_badge the text "Sale [Promo] - Shop window".
QString entry_tooltip(const TemplateInfo& info) {
  const QString comma = QStringLiteral(", ");
  QString first = QStringLiteral("%1 [%2]").arg(info.name, info.category);
  if (!info.target_use.isEmpty()) first += QStringLiteral(" - ") + info.target_use;
  QStringList lines{title_with_brand_badge(first, info)};
  QStringList chips{chip_line(info.sections, 3), chip_line(quality_flags_below_title(info), 2)};
  // Empty chip groups go before the join, so that no stray space or blank line is left in the
  // tooltip.
  chips.removeAll(QString());
  if (!chips.isEmpty()) lines << chips.join(QLatin1Char(' '));
  const auto add = [&](const QString& label, const QString& value) {
    if (!value.isEmpty()) lines.append(label + value);
  };
  add(TemplatePanel::tr("Category: "), info.category);
  add(TemplatePanel::tr("Sections: "), info.sections.join(comma));
  add(TemplatePanel::tr("Tags: "), info.tags.join(comma));
  add(TemplatePanel::tr("Sizes: "), info.recommended_sizes.join(comma));
  if (info.brand_friendly) lines.append(TemplatePanel::tr("Brand-friendly"));
  add(QString(), info.description);
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

TemplatePanel::TemplatePanel(const TemplateService* template_service, QWidget* parent)
    : QWidget(parent), template_service_(template_service), list_(new QListWidget) {
  // A grid of previews, each over its template's whole name (wrapped, never cut short).
  list_->setViewMode(QListView::IconMode);
  list_->setMovement(QListView::Static);
  list_->setResizeMode(QListView::Adjust);
  list_->setIconSize(kIconSize);
  list_->setGridSize(kCellSize);
  list_->setWordWrap(true);
  list_->setTextElideMode(Qt::ElideNone);
  list_->setUniformItemSizes(true);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setFrameShape(QFrame::NoFrame);
  connect(list_, &QListWidget::itemDoubleClicked, this, &TemplatePanel::request_apply);

  auto* apply = new QPushButton(tr("Apply Template"));
  connect(apply, &QPushButton::clicked, this, &TemplatePanel::request_apply);
  auto* reload = new QPushButton(tr("Refresh Templates"));
  connect(reload, &QPushButton::clicked, this, &TemplatePanel::refresh);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* heading = new QLabel(tr("Templates"));
  heading->setObjectName(QStringLiteral("sectionHeading"));
  layout->addWidget(heading);
  layout->addWidget(list_, 1);
  layout->addWidget(apply);
  layout->addWidget(reload);
  // Comes last because it fills the finished list; without a service it leaves the list empty.
  refresh();
}

void TemplatePanel::set_template_service(const TemplateService* template_service) {
  template_service_ = template_service;
  refresh();
}

void TemplatePanel::refresh() {
  // Clearing comes before the service check, so setting a null service also removes the old
  // entries.
  list_->clear();
  if (template_service_ == nullptr) return;
  QList<TemplateInfo> templates;
  try {
    templates = template_service_->list_templates();
  } catch (const std::exception& error) {
    // A failed listing is reported and the list stays empty, since the old entries are already
    // gone.
    user_interaction().critical(this, tr("Templates"), QString::fromUtf8(error.what()));
    return;
  }
  for (const TemplateInfo& info : templates) {
    // Giving list_ as the parent appends the item and hands it over to the list, whose clear()
    // deletes it.
    auto* item = new QListWidgetItem(info.name, list_);
    item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    item->setData(Qt::UserRole, info.template_id);
    item->setToolTip(entry_tooltip(info));
    if (info.preview_path) item->setIcon(thumbnail_icon(*info.preview_path, kIconSize));
  }
}

void TemplatePanel::request_apply() {
  // The button can be clicked with no current item, and then nothing is emitted.
  const QListWidgetItem* item = list_->currentItem();
  if (item == nullptr) return;
  emit apply_template_requested(item->data(Qt::UserRole).toString());
}

}  // namespace maquetra
