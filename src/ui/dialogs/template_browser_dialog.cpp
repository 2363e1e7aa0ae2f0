/*
 * Lets the user search, filter and sort templates, edit the favourite data and sections of the
 * current one, and pick one to start from. Nearly every change ends in refresh, which reads the
 * listing and the onboarding progress again, refills the choices, collects the filters and
 * rebuilds the grid. No listing is cached between these steps; the grid items hold just the
 * template id, and current_template_id is where the other methods get it. Edits go through
 * change_current, which saves by way of a service and then refreshes. A confirmed choice is left
 * in selected_template_id.
 */
#include "ui/dialogs/template_browser_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <tuple>

#include "services/template_filters.h"
#include "ui/container.h"
#include "ui/utils/template_labels.h"
#include "ui/utils/user_interaction.h"
#include "ui/widgets/chip_row.h"
#include "ui/widgets/thumbnail.h"

namespace maquetra {

namespace {

// Used both for the grid's icon size and for the thumbnails requested in refresh, so the two stay
// in agreement.
const QSize kTileIcon(240, 135);

QString text(const char* latin1) { return QString::fromLatin1(latin1); }

// Replaces the entries without notifying, keeping the previous choice when it is still
// offered and falling back to the first entry otherwise.
// Each entry filters by its data: a listing value as it is, or a filter key shown in the
// interface's language.
void fill_choices(QComboBox* box, const char* first, const QStringList& values) {
  // The choice has to be read before clear removes it. Signals are blocked because these lists
  // call refresh when their index changes, and refresh is what calls this function. If the old
  // choice is no longer offered, findData gives -1 and max turns that into 0, the first entry.
  const QString previous = box->currentData().toString();
  const QSignalBlocker block(box);
  box->clear();
  box->addItem(filter_choice_label(text(first)), text(first));
  for (const QString& value : values) box->addItem(value, value);
  box->setCurrentIndex(std::max(0, box->findData(previous)));
}

// Makes a list from fixed keys. Those that fill_choices extends later start with their "all" entry
// alone, so their current data is a valid filter key before the first listing is read.
QComboBox* choice_list(const QStringList& keys) {
  auto* box = new QComboBox;
  for (const QString& key : keys) box->addItem(filter_choice_label(key), key);
  // Lists share the width; a long entry is elided rather than widening the dialog.
  box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  box->setMinimumContentsLength(8);
  return box;
}

// Builds the text under a tile, one line per kind of information, with the title first. The info
// pointer is followed without a check, so a tile must have one.
QString tile_text(const TemplateUsage& tile) {
  const TemplateInfo& info = *tile.info;
  QString title = title_with_brand_badge(info.name, info);
  if (tile.favorite) title = TemplateBrowserDialog::tr("%1 [Favorite]").arg(title);
  QStringList flags = quality_flags_below_title(info);
  flags.removeAll(TemplateBrowserDialog::tr("Preview"));
  QStringList lines{title,
                    chip_line(info.sections, 3),
                    chip_line(info.business_types, 2),
                    chip_line(info.objectives, 2),
                    chip_line(flags, 2),
                    chip_line(tile.badges, 2)};
  // The tile shows the first 32 characters of the note; the tooltip has it in full.
  if (!tile.note.isEmpty()) lines.append(TemplateBrowserDialog::tr("Note: ") + tile.note.left(32));
  if (!tile.group.isEmpty()) lines.append(TemplateBrowserDialog::tr("Group: ") + tile.group);
  if (tile.starts > 0 || tile.exports > 0) {
    lines.append(TemplateBrowserDialog::tr("Starts %1 | Exports %2").arg(tile.starts).arg(tile.exports));
  }
  // Drops the lines that had nothing to show. A null string compares equal to an empty one, so
  // both kinds go and the tile has no gaps.
  lines.removeAll(QString());
  return lines.join(QLatin1Char('\n'));
}

// The full version of what the tile shortens, with lists written out in their entirety.
QString tile_tooltip(const TemplateUsage& tile) {
  const TemplateInfo& info = *tile.info;
  const QString comma = QStringLiteral(", ");
  QStringList lines;
  // Leaves out a line whose value is empty, so no label stands without content.
  const auto add = [&](const QString& label, const QString& value) {
    if (!value.isEmpty()) lines.append(label + value);
  };
  add(TemplateBrowserDialog::tr("Category: "), info.category);
  add(TemplateBrowserDialog::tr("Use case: "), info.target_use);
  add(TemplateBrowserDialog::tr("Sizes: "), info.recommended_sizes.join(comma));
  add(TemplateBrowserDialog::tr("Sections: "), info.sections.join(comma));
  add(TemplateBrowserDialog::tr("Business types: "), info.business_types.join(comma));
  add(TemplateBrowserDialog::tr("Objectives: "), info.objectives.join(comma));
  add(TemplateBrowserDialog::tr("Trades: "), info.trades.join(comma));
  add(TemplateBrowserDialog::tr("Tags: "), info.tags.join(comma));
  add(TemplateBrowserDialog::tr("Quality: "), info.quality_flags.join(comma));
  add(TemplateBrowserDialog::tr("Performance: "), tile.badges.join(comma));
  add(TemplateBrowserDialog::tr("Favorite note: "), tile.note);
  add(TemplateBrowserDialog::tr("Favorite group: "), tile.group);
  if (tile.starts > 0) lines.append(TemplateBrowserDialog::tr("Starts: %1").arg(tile.starts));
  if (tile.exports > 0) lines.append(TemplateBrowserDialog::tr("Exports: %1").arg(tile.exports));
  // A conversion rate is measured against starts, so it is left out while there are none.
  if (tile.starts > 0) {
    lines.append(TemplateBrowserDialog::tr("Conversion: %1%").arg(conversion_percent(tile.starts, tile.exports)));
  }
  if (info.brand_friendly) lines.append(TemplateBrowserDialog::tr("Brand-friendly"));
  add(QString(), info.description);
  return lines.join(QLatin1Char('\n'));
}

// No button is a default one: Enter in a field saves that field (see field_button) and
// never closes the dialog by surprise.
QPushButton* add_button(QHBoxLayout* row, const QString& text) {
  auto* button = new QPushButton(text);
  // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
  // one of them.
  button->setAutoDefault(false);
  row->addWidget(button);
  return button;
}

// A field followed by the button that saves it; Enter in the field clicks the button.
QPushButton* field_button(QHBoxLayout* row, QLineEdit* field, int stretch, const QString& text) {
  row->addWidget(field, stretch);
  QPushButton* button = add_button(row, text);
  // Going through click means that Enter runs the handler connected to the button, so saving has a
  // single path.
  QObject::connect(field, &QLineEdit::returnPressed, button, &QPushButton::click);
  return button;
}

}  // namespace

TemplateBrowserDialog::TemplateBrowserDialog(Container& container, QWidget* parent, bool brand_ready_only,
                                             const QString& title)
    : QDialog(parent),
      container_(container),
      search_(new QLineEdit),
      category_(choice_list({text(kAllCategories)})),
      section_(choice_list({text(kAllSections)})),
      business_type_(choice_list({text(kAllBusinesses)})),
      objective_(choice_list({text(kAllObjectives)})),
      brand_(choice_list({text(kAllTemplates), text(kBrandReady)})),
      group_(choice_list({text(kAllGroups)})),
      performance_(choice_list({text(kAllPerformance), text(kFavorites), text(kFavoritesBrandReady),
                                text(kTopConverter), text(kHot), text(kHighConversion)})),
      sort_(choice_list({text(kRecommended), text(kMostStarted), text(kMostExported), text(kBestConversion)})),
      size_chips_(new ChipRow(tr("Size"), text(kAllSizes))),
      trade_chips_(new ChipRow(tr("Trade"), text(kAllTrades))),
      grid_(new QListWidget),
      sections_field_(new QLineEdit),
      note_field_(new QLineEdit),
      group_field_(new QLineEdit),
      favorite_button_(nullptr) {
  setWindowTitle(title);
  resize(860, 520);
  // Set before the lists are connected in build_filter_row, so it does not start a refresh while
  // the dialog is half built. The refresh at the end of the constructor picks it up.
  if (brand_ready_only) brand_->setCurrentIndex(brand_->findData(text(kBrandReady)));

  grid_->setViewMode(QListView::IconMode);
  grid_->setIconSize(kTileIcon);
  grid_->setResizeMode(QListView::Adjust);
  // Icon mode would otherwise let the user drag tiles around.
  grid_->setMovement(QListView::Static);
  grid_->setSpacing(14);
  grid_->setWordWrap(true);
  // Long names wrap onto further lines of the tile rather than losing their middle.
  grid_->setTextElideMode(Qt::ElideNone);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);

  // The layout must be in place before the build methods run, since they fetch it through layout()
  // and append to it. Their order is therefore the order from top to bottom.
  auto* layout = new QVBoxLayout(this);
  auto* intro = new QLabel(QStringLiteral(
      "Choose a polished starter for your promo, flyer, menu special, launch graphic, or testimonial."));
  intro->setWordWrap(true);
  layout->addWidget(intro);
  build_filter_row();
  layout->addWidget(grid_, 1);
  build_empty_state();
  build_bottom_row();

  // Moving to another tile updates the bottom fields alone; the grid is not rebuilt.
  connect(grid_, &QListWidget::currentItemChanged, this, [this] { update_bottom_row_from_fresh_listing(); });
  connect(grid_, &QListWidget::itemDoubleClicked, this, [this] { use_template(); });
  // Comes last because it uses the empty-state widget and the favourite button, which the build
  // methods create.
  refresh();
}

void TemplateBrowserDialog::build_filter_row() {
  // Two lines of five equal columns: the search field spans two of them, then the lists in
  // order, so that every choice stays readable at the dialog's size.
  search_->setPlaceholderText(tr("Search by template name, use case, section, or tag"));
  search_->setClearButtonEnabled(true);
  connect(search_, &QLineEdit::textChanged, this, [this] { refresh(); });
  constexpr int kColumns = 5;
  auto* filters = new QGridLayout;
  filters->addWidget(search_, 0, 0, 1, 2);
  const QList<QComboBox*> lists{category_, section_, business_type_, objective_,
                                brand_,    group_,   performance_,   sort_};
  for (int i = 0; i < lists.size(); ++i) {
    // The first list has cell 2, which is row 0, column 2; the fourth has cell 5, which starts row
    // 1; the eighth has cell 9, the last of the ten.
    const int cell = i + 2;  // after the two cells of the search field
    filters->addWidget(lists[i], cell / kColumns, cell % kColumns);
    connect(lists[i], &QComboBox::currentIndexChanged, this, [this] { refresh(); });
  }
  for (int column = 0; column < kColumns; ++column) filters->setColumnStretch(column, 1);
  // The cast holds because the constructor installs a QVBoxLayout. QLayout itself has no
  // addLayout.
  static_cast<QBoxLayout*>(layout())->addLayout(filters);
  for (ChipRow* chips : {size_chips_, trade_chips_}) {
    connect(chips, &ChipRow::changed, this, [this] { refresh(); });
    static_cast<QBoxLayout*>(layout())->addWidget(chips);
  }
}

// In place of an empty grid: what happened, and the way back to every template.
void TemplateBrowserDialog::build_empty_state() {
  empty_state_ = new QWidget(this);
  empty_state_->setObjectName(QStringLiteral("noTemplatesMatch"));
  auto* row = new QHBoxLayout(empty_state_);
  row->addWidget(new QLabel(tr("No templates match"), empty_state_));
  auto* clear = new QPushButton(tr("Clear Filters"), empty_state_);
  clear->setAutoDefault(false);
  connect(clear, &QPushButton::clicked, this, [this] { clear_filters(); });
  row->addWidget(clear);
  row->addStretch(1);
  // Hidden until refresh finds that the filters leave nothing to show.
  empty_state_->setVisible(false);
  static_cast<QBoxLayout*>(layout())->addWidget(empty_state_);
}

// Puts the search, the lists and the chips back to their "all" state, then refreshes. The sort
// order is left as it is, since it hides no template.
void TemplateBrowserDialog::clear_filters() {
  {
    const QSignalBlocker block_search(search_);
    search_->clear();
    for (QComboBox* list : {category_, section_, business_type_, objective_, brand_, group_, performance_}) {
      // Without the blockers each list that changes would run a refresh of its own, with the
      // filters only partly cleared.
      const QSignalBlocker block(list);
      // Index 0 is the "all" entry in these seven lists, and fill_choices keeps it there.
      list->setCurrentIndex(0);
    }
    size_chips_->choose(text(kAllSizes));
    trade_chips_->choose(text(kAllTrades));
  }
  refresh();
}

void TemplateBrowserDialog::build_bottom_row() {
  // The favourite and section fields of the current tile on one line, the dialog's own
  // buttons on the line below.
  auto* fields = new QHBoxLayout;
  sections_field_->setPlaceholderText(tr("Sections for selected template, comma separated"));
  connect(field_button(fields, sections_field_, 3, tr("Save Sections")), &QPushButton::clicked,
          this, [this] {
            change_current(tr("Save Sections Failed"), [this](const QString& id) {
              // Undoes the ", " join that update_bottom_row uses to fill the field: "Hero, Offer"
              // becomes "Hero" and "Offer", without the space.
              QStringList sections = sections_field_->text().split(QLatin1Char(','));
              for (QString& section : sections) section = section.trimmed();
              container_.template_service->save_template_sections(id, sections);
            });
          });
  note_field_->setPlaceholderText(tr("Favorite note for selected template"));
  connect(
      field_button(fields, note_field_, 3, tr("Save Note")), &QPushButton::clicked, this, [this] {
        change_current(tr("Save Note Failed"), [this](const QString& id) {
          container_.campaign_state_service->save_favorite_template_note(id, note_field_->text().trimmed());
        });
      });
  group_field_->setPlaceholderText(tr("Favorite group, for example Launches"));
  connect(field_button(fields, group_field_, 2, tr("Save Group")), &QPushButton::clicked, this,
          [this] {
            change_current(tr("Save Group Failed"), [this](const QString& id) {
              container_.campaign_state_service->save_favorite_template_group(id,
                                                                              group_field_->text().trimmed());
            });
          });

  auto* buttons = new QHBoxLayout;
  connect(add_button(buttons, tr("Refresh")), &QPushButton::clicked, this, [this] { refresh(); });
  buttons->addStretch();
  // Kept in a member because update_bottom_row changes its label to match the current template.
  favorite_button_ = add_button(buttons, tr("Favorite"));
  connect(favorite_button_, &QPushButton::clicked, this, [this] {
    change_current(tr("Favorite Failed"), [this](const QString& id) {
      container_.campaign_state_service->toggle_favorite_template(id);
    });
  });
  connect(add_button(buttons, tr("Use Template")), &QPushButton::clicked, this,
          [this] { use_template(); });
  connect(add_button(buttons, tr("Cancel")), &QPushButton::clicked, this, &QDialog::reject);

  auto* column = static_cast<QBoxLayout*>(layout());
  column->addLayout(fields);
  column->addLayout(buttons);
}

// Rebuilds the whole view from fresh data while trying to keep the user's place. The order
// matters: remember the current tile, read the data, refill the choices, read the filters from
// them, then fill the grid and the bottom row.
void TemplateBrowserDialog::refresh() {
  const std::optional<QString> remembered = current_template_id();
  {
    // Clearing the grid changes the current item, which would otherwise make the bottom row read
    // the listing again.
    const QSignalBlocker block(grid_);
    grid_->clear();
  }
  QList<TemplateInfo> templates;
  OnboardingProgress progress;
  try {
    templates = container_.template_service->list_templates();
    progress = container_.campaign_state_service->load_onboarding();
  } catch (const std::exception& error) {
    // The grid is already empty here, so the bottom fields are emptied too before the error is
    // shown.
    update_bottom_row({}, {});
    user_interaction().critical(this, tr("Templates"), QString::fromUtf8(error.what()));
    return;
  }

  // The choices are refilled before the filters are read. A choice that has vanished from the
  // listing has then already fallen back to its "all" entry, and the filtering agrees with what
  // the lists show.
  fill_choices(category_, kAllCategories, listing_values(templates, &TemplateInfo::category));
  fill_choices(section_, kAllSections, listing_values(templates, &TemplateInfo::sections));
  fill_choices(business_type_, kAllBusinesses, listing_values(templates, &TemplateInfo::business_types));
  fill_choices(objective_, kAllObjectives, listing_values(templates, &TemplateInfo::objectives));
  size_chips_->set_values(listing_sizes(templates));
  trade_chips_->set_values(listing_values(templates, &TemplateInfo::trades));
  QStringList groups;
  // Group names come from the saved favourites rather than from the templates. They are trimmed
  // first, so names that differ just in outer spaces become one entry.
  for (const auto& [id, group] : progress.favorite_template_groups) groups.append(group.trimmed());
  fill_choices(group_, kAllGroups, sorted_distinct(groups));

  TemplateFilters filters;
  // Filters use the entry's data, not its visible label, which may be translated.
  filters.category = category_->currentData().toString();
  filters.section = section_->currentData().toString();
  filters.business_type = business_type_->currentData().toString();
  filters.objective = objective_->currentData().toString();
  filters.brand_ready = brand_->currentData().toString() == QLatin1String(kBrandReady);
  filters.group = group_->currentData().toString();
  filters.performance = performance_->currentData().toString();
  filters.size = size_chips_->current();
  filters.trade = trade_chips_->current();
  filters.search = search_->text();
  filters.sort = sort_->currentData().toString();
  const QList<TemplateUsage> tiles = browse_templates(templates, progress, filters);

  // Stays in force to the end of the method, so neither adding tiles nor setting the current one
  // triggers the handler. The bottom row is updated once, from the data already read.
  const QSignalBlocker block(grid_);
  QListWidgetItem* current = nullptr;
  for (const TemplateUsage& tile : tiles) {
    auto* item = new QListWidgetItem(tile_text(tile), grid_);
    // The id is what current_template_id reads back, and through it the remembered tile is found
    // again after a rebuild.
    item->setData(Qt::UserRole, tile.info->template_id);
    item->setToolTip(tile_tooltip(tile));
    if (tile.info->preview_path) item->setIcon(thumbnail_icon(*tile.info->preview_path, kTileIcon));
    if (remembered == tile.info->template_id) current = item;
  }
  // When the remembered template is filtered out or gone, the first tile takes its place. With an
  // empty grid this stays null and there is no current tile.
  if (current == nullptr && grid_->count() > 0) current = grid_->item(0);
  grid_->setCurrentItem(current);
  // Shown when there are templates but the filters exclude them all. With no templates whatever,
  // clearing filters would not help, so it stays hidden.
  empty_state_->setVisible(tiles.isEmpty() && !templates.isEmpty());
  update_bottom_row(templates, progress);
}

// An empty result means that no tile is current, which callers treat as nothing to act on.
std::optional<QString> TemplateBrowserDialog::current_template_id() const {
  const QListWidgetItem* item = grid_->currentItem();
  if (item == nullptr) return std::nullopt;
  return item->data(Qt::UserRole).toString();
}

// Fills the fields from the data passed in, overwriting what was typed there. Without a current
// tile everything is blank and the button reads "Favorite". The sections need the template to be
// in the listing, while the note, the group and the favourite state are looked up by id alone.
void TemplateBrowserDialog::update_bottom_row(const QList<TemplateInfo>& templates,
                                              const OnboardingProgress& progress) {
  const std::optional<QString> id = current_template_id();
  const TemplateInfo* info = id ? find_listed_template(templates, *id) : nullptr;
  const QString key = id.value_or(QString());
  sections_field_->setText(info != nullptr ? info->sections.join(QStringLiteral(", ")) : QString());
  note_field_->setText(id ? value_or(progress.favorite_template_notes, key, QString()) : QString());
  group_field_->setText(id ? value_or(progress.favorite_template_groups, key, QString()) : QString());
  const bool favorite = id && progress.favorite_template_ids.contains(key);
  favorite_button_->setText(favorite ? tr("Unfavorite") : tr("Favorite"));
}

void TemplateBrowserDialog::update_bottom_row_from_fresh_listing() {
  // What cannot be read shows as empty fields; refresh reports the error itself.
  QList<TemplateInfo> templates;
  OnboardingProgress progress;
  // The two reads share one try block, but what was read before a failure is kept: if the progress
  // cannot be loaded, the sections still appear while the note and group stay empty.
  try {
    templates = container_.template_service->list_templates();
    progress = container_.campaign_state_service->load_onboarding();
  } catch (const std::exception&) {
  }
  update_bottom_row(templates, progress);
}

// The shared path for the three save buttons and the favourite toggle. It does nothing without a
// current tile. If the change throws, the message appears under the given title and the refresh is
// skipped, so the typed text stays in the fields for another try.
void TemplateBrowserDialog::change_current(const QString& failure_title,
                                           const std::function<void(const QString&)>& change) {
  const std::optional<QString> id = current_template_id();
  if (!id) return;
  try {
    change(*id);
  } catch (const std::exception& error) {
    user_interaction().critical(this, failure_title, QString::fromUtf8(error.what()));
    return;
  }
  // Shows the saved state and applies the filters again. If the changed template no longer passes
  // them, the first tile becomes current instead.
  refresh();
}

void TemplateBrowserDialog::use_template() {
  const std::optional<QString> id = current_template_id();
  if (!id) return;
  // Set before accept, so the choice is ready for whoever reacts to the dialog closing. Cancel
  // does not touch it, and without a current tile the dialog stays open.
  selected_template_id = id;
  accept();
}

}  // namespace maquetra
