/*
 * Builds the start page's template section: a filter row, a grid of cards and a line that replaces
 * the grid when nothing matches. A change in the filter row does not redraw the cards itself; it
 * calls filters_changed, and the owner answers by reading the library and calling show_templates.
 * That method first refills the lists from the new listing, then reads the choices back through
 * filters() and makes the cards, so one path serves both the first showing and each later change.
 * Code that changes the lists must block their signals, or the refill would start the same round
 * again.
 */
#include "ui/home/home_templates_section.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "services/onboarding_guidance.h"
#include "ui/home/home_page_style.h"
#include "ui/utils/wheel_guard.h"
#include "ui/widgets/card_grid.h"
#include "ui/widgets/design_card.h"

namespace maquetra {

namespace {

const DesignCardMetrics kTemplateCard{160, {144, 112}, 2};
constexpr int kTemplateRows = 2;
// More than two rows of the widest screen never show; the browser holds the rest.
constexpr int kMostCards = kTemplateRows * 20;

QString text(const char* latin1) { return QString::fromLatin1(latin1); }

// "sale promo" -> "Sale promo".
QString sentence(const QString& value) { return value.isEmpty() ? value : value.left(1).toUpper() + value.mid(1); }

// The box is refilled with each listing, so its width follows its entries instead of the first set
// it was given.
QComboBox* choice_list(QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  scroll_page_on_wheel(box);
  return box;
}

// Entries shown as `label(value)` that filter by `value`; the first restricts nothing. The
// previous choice stays when it is still offered.
void fill_choices(QComboBox* box, const QString& first, const QStringList& values,
                  const std::function<QString(const QString&)>& label) {
  // Read before clear() drops the current entry. On the first fill nothing is current, so the
  // lookup at the end finds no match and the first entry is taken.
  const QString previous = box->currentData().toString();
  // Clearing, adding the first entry and choosing the index each change the current index.
  // Unblocked, they would call filters_changed, which leads back here through show_templates.
  const QSignalBlocker block(box);
  box->clear();
  box->addItem(filter_choice_label(first), first);
  for (const QString& value : values) box->addItem(label(value), value);
  // findData gives -1 for a value no longer offered, and max turns that into 0, the entry that
  // restricts nothing. A value still offered as the third entry gives 2 and is chosen again.
  box->setCurrentIndex(std::max(0, box->findData(previous)));
}

// The data, not the shown text, is what filters compare: the entry "Sale promo" carries the value
// "sale promo".
QString current_value(const QComboBox* box) { return box->currentData().toString(); }

// Needs usage.info to point at a template for the length of this call; the card gets its texts
// from there and has no parent until the grid takes it.
DesignCard* template_card(const TemplateUsage& usage) {
  const TemplateInfo& info = *usage.info;
  auto* card = new DesignCard(kTemplateCard);
  card->setObjectName(QStringLiteral("templateCard"));
  card->setText(info.name + QLatin1Char('\n') + info.category);
  DesignCardLook look;
  look.title = info.name;
  look.caption = info.category;
  look.page_aspect = QSize(4, 3);
  look.mark = info.name.left(1).toUpper();
  card->set_look(look);
  // Without a preview path the card keeps just the look set above, whose mark is the name's first
  // letter, "S" for "spring sale".
  if (info.preview_path) card->set_picture_file(*info.preview_path);
  // Empty parts are left out before joining, so the tooltip has no blank lines; a template with
  // just a description gets that one line.
  QStringList tip;
  if (!info.target_use.isEmpty()) tip << info.target_use;
  if (!info.description.isEmpty()) tip << info.description;
  if (!info.recommended_sizes.isEmpty()) tip << TemplatesSection::tr("Sizes: ") + info.recommended_sizes.join(QStringLiteral(", "));
  card->setToolTip(tip.join(QLatin1Char('\n')));
  return card;
}

}  // namespace

TemplatesSection::TemplatesSection(Actions actions, QWidget* parent)
    : QWidget(parent),
      actions_(std::move(actions)),
      search_(new QLineEdit),
      category_(choice_list(this)),
      business_type_(choice_list(this)),
      objective_(choice_list(this)),
      brand_(choice_list(this)),
      sort_(choice_list(this)),
      grid_(new CardGrid(kTemplateRows)),
      empty_state_(new QWidget),
      empty_label_(new QLabel),
      library_warning_(new QLabel),
      clear_(new QPushButton(tr("Clear filters"))),
      browse_all_(new QPushButton(tr("Browse all templates"))) {
  // The lists and buttons were made in the member initialisers, so build_filter_row below can use
  // them. Widgets made there without a parent get one when a layout takes them in.
  setObjectName(QStringLiteral("templatesSection"));
  browse_all_->setObjectName(QStringLiteral("browseAllTemplatesButton"));
  QVBoxLayout* column = make_group_column(*this, tr("Templates"), {browse_all_});
  column->addWidget(build_filter_row());
  library_warning_->setObjectName(QStringLiteral("templateLibraryWarning"));
  library_warning_->setStyleSheet(QStringLiteral("color: #B45309; font-size: 12px;"));
  library_warning_->setWordWrap(true);
  library_warning_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  library_warning_->hide();
  column->addWidget(library_warning_);

  grid_->setObjectName(QStringLiteral("templateGrid"));
  column->addWidget(grid_);
  auto* empty_row = new QHBoxLayout(empty_state_);
  empty_row->setContentsMargins(0, 4, 0, 4);
  empty_label_->setStyleSheet(QStringLiteral("color: #64748B; font-size: 13px;"));
  empty_row->addWidget(empty_label_);
  empty_row->addWidget(clear_);
  empty_row->addStretch(1);
  // Both this row and the warning start hidden; show_templates and show_library_warning decide
  // later whether they are needed.
  empty_state_->hide();
  column->addWidget(empty_state_);

  connect(clear_, &QPushButton::clicked, this, [this] { clear_filters(); });
  // The choices are read at the click, so the browser opens on what the row shows then.
  connect(browse_all_, &QPushButton::clicked, this, [this] { actions_.browse_all(filters()); });
}

void TemplatesSection::show_library_warning(const QString& text) {
  library_warning_->setText(text);
  library_warning_->setVisible(!text.isEmpty());
}

QWidget* TemplatesSection::build_filter_row() {
  auto* row = new QWidget;
  row->setObjectName(QStringLiteral("templateFilters"));
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);
  search_->setPlaceholderText(tr("Search templates"));
  search_->setClearButtonEnabled(true);
  search_->addAction(QIcon(QStringLiteral(":/icons/search.svg")), QLineEdit::LeadingPosition);
  search_->setMinimumWidth(160);  // leaves room for longer filter names in other languages
  layout->addWidget(search_, 1);
  for (QComboBox* box : {category_, business_type_, objective_}) layout->addWidget(box);
  // No listing is known yet, so these lists get just their unrestricted entry. That gives
  // filters() a valid value for each list before the first show_templates.
  fill_choices(category_, text(kAllCategories), {}, sentence);
  fill_choices(business_type_, text(kAllBusinesses), {}, business_type_title);
  fill_choices(objective_, text(kAllObjectives), {}, sentence);
  // The brand and sort lists have fixed entries, so they are filled once here and show_templates
  // leaves them alone.
  for (const char* choice : {kAllTemplates, kBrandReady}) brand_->addItem(filter_choice_label(text(choice)), text(choice));
  for (const char* sort : {kRecommended, kMostStarted, kMostExported, kBestConversion})
    sort_->addItem(filter_choice_label(text(sort)), text(sort));
  layout->addWidget(brand_);
  layout->addWidget(sort_);

  // Connected after the lists are filled, since adding a first entry already changes the current
  // index. An earlier connection would call the owner while this section is still being
  // constructed and the owner has no pointer to it yet.
  connect(search_, &QLineEdit::textChanged, this, [this] { actions_.filters_changed(); });
  for (QComboBox* box : {category_, business_type_, objective_, brand_, sort_}) {
    connect(box, &QComboBox::currentIndexChanged, this, [this] { actions_.filters_changed(); });
  }
  return row;
}

TemplateFilters TemplatesSection::filters() const {
  TemplateFilters filters;
  filters.category = current_value(category_);
  filters.business_type = current_value(business_type_);
  filters.objective = current_value(objective_);
  filters.brand_ready = current_value(brand_) == QLatin1String(kBrandReady);
  filters.sort = current_value(sort_);
  filters.search = search_->text();
  return filters;
}

void TemplatesSection::clear_filters() {
  {
    // With the signals blocked, resetting five controls leads to the single filters_changed below
    // instead of one call for each. The sort order stays, as it hides no template.
    const QSignalBlocker block_search(search_);
    search_->clear();
    for (QComboBox* box : {category_, business_type_, objective_, brand_}) {
      const QSignalBlocker block(box);
      box->setCurrentIndex(0);
    }
  }
  actions_.filters_changed();
}

void TemplatesSection::show_templates(const QList<TemplateInfo>& templates, const OnboardingProgress& progress) {
  // The values come from the whole listing, not from the filtered cards, so choosing a category
  // does not shorten the other lists. This must happen before filters() is read below: a choice
  // that has vanished falls back to the first entry and no longer filters.
  fill_choices(category_, text(kAllCategories), listing_values(templates, &TemplateInfo::category), sentence);
  fill_choices(business_type_, text(kAllBusinesses), listing_values(templates, &TemplateInfo::business_types),
               business_type_title);
  fill_choices(objective_, text(kAllObjectives), listing_values(templates, &TemplateInfo::objectives), sentence);

  QList<DesignCard*> cards;
  // At most 40 cards are made (2 rows of 20); mid() returns a shorter list as it is.
  for (const TemplateUsage& usage : browse_templates(templates, progress, filters()).mid(0, kMostCards)) {
    DesignCard* card = template_card(usage);
    // The id is captured by value because usage is gone once the loop moves on, while the click
    // comes much later.
    connect(card, &QPushButton::clicked, this,
            [this, id = usage.info->template_id] { actions_.open_template(id); });
    cards.append(card);
  }
  fit_title_lines(cards);
  grid_->set_cards({cards.begin(), cards.end()});
  grid_->setVisible(!cards.isEmpty());
  // Two reasons for an empty grid get two texts. With no templates at all, clearing the filters
  // could not help, so that button is hidden too.
  empty_label_->setText(templates.isEmpty()
                            ? tr("Templates appear here once the template library is installed.")
                            : tr("No templates match these filters."));
  clear_->setVisible(!templates.isEmpty());
  empty_state_->setVisible(cards.isEmpty());
}

}  // namespace maquetra
