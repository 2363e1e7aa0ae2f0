/*
 * Builds a heading and four tabs of example cards in a column the caller supplies, then fills each
 * tab on request. The constructor makes the tabs with one row each, and every show method passes
 * its row, an object name and a click handler to one shared helper that turns tiles into cards. A
 * click leads back through the handler to the matching function in the actions given at
 * construction.
 */
#include "ui/home/home_onboarding_sections.h"

#include <QBoxLayout>
#include <QColor>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

#include "ui/home/home_page_style.h"
#include "ui/utils/wheel_guard.h"
#include "ui/widgets/design_card.h"

namespace maquetra {

namespace {

const DesignCardMetrics kExampleCard{188, {172, 112}, 2};

QTabWidget* add_tabs(QBoxLayout& column) {
  column.addWidget(make_page_heading(HomeOnboardingSections::tr("Start from an example")));
  auto* tabs = new QTabWidget;
  tabs->setObjectName(QStringLiteral("examplesTabs"));
  tabs->setDocumentMode(true);
  // By default a QTabBar switches tabs when the wheel turns over it, which would get in the way of
  // scrolling the page.
  scroll_page_on_wheel(tabs->tabBar());
  column.addWidget(tabs);
  return tabs;
}

// A tab holding an optional hint, then the row with its empty-state line.
TileRow tab_row(QTabWidget* tabs, const QString& title, const QString& hint = QString()) {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(0, 12, 0, 4);
  column->setSpacing(8);
  if (!hint.isEmpty()) column->addWidget(make_muted_label(hint));
  TileRow row(*column);
  // The stretch comes last, so spare height in a tall tab goes below the cards and not between the
  // hint and the row.
  column->addStretch(1);
  tabs->addTab(page, title);
  return row;
}

// A card per tile, named `object_name`, running `click` with its tile: the tile's first
// line is the title, the others the caption; the preview is the picture, or the kit's
// colours when there is none.
void show_row(TileRow& row, const DashboardRow& content, const char* object_name,
              const std::function<void(const DashboardTile&)>& click) {
  QList<DesignCard*> cards;
  for (const DashboardTile& tile : content.tiles) {
    auto* card = new DesignCard(kExampleCard);
    card->setObjectName(QString::fromLatin1(object_name));
    card->setText(tile.label);
    if (!tile.tooltip.isEmpty()) card->setToolTip(tile.tooltip);
    // A label "Promo\nFlyer\nA4" gives the title "Promo" and the caption "Flyer · A4". Splitting
    // an empty label still yields one empty string, so takeFirst always has an element to take.
    QStringList lines = tile.label.split(QLatin1Char('\n'));
    DesignCardLook look;
    look.title = lines.takeFirst();
    look.caption = lines.join(HomeOnboardingSections::tr(" \u00B7 "));
    look.page_aspect = QSize(4, 3);
    for (const QString& colour : tile.colours) look.swatches.append(QColor(colour));
    // The initial stands in only when the tile brings no colours; an empty title leaves the mark
    // empty.
    if (look.swatches.isEmpty()) look.mark = look.title.left(1).toUpper();
    card->set_look(look);
    if (!tile.preview_path.isEmpty()) card->set_picture_file(tile.preview_path);
    // The handler holds its own copy of the tile, because `content` may be gone by the time of the
    // click.
    QObject::connect(card, &QPushButton::clicked, card, [click, tile] { click(tile); });
    cards.append(card);
  }
  // Runs after the loop because it measures the titles, which each card gets with its look.
  fit_title_lines(cards);
  row.rebuild({cards.begin(), cards.end()}, content.empty_text);
}

}  // namespace

// Members are initialised in the order the class declares them, so `tabs_` is ready before the
// rows use it, and the order of the rows is the order of the tabs.
HomeOnboardingSections::HomeOnboardingSections(QBoxLayout& column, Actions actions)
    : actions_(std::move(actions)),
      tabs_(add_tabs(column)),
      starters_(tab_row(tabs_, tr("Sample Starters"),
                        tr("Open a polished starter to see what a strong small-business promo "
                                       "workflow looks like before you customize your own."))),
      quick_starts_(tab_row(tabs_, tr("Business Quick Starts"))),
      profiles_(tab_row(tabs_, tr("Sample Brand Profiles"))),
      projects_(tab_row(tabs_, tr("Sample Projects"))) {}

// The handler reads `actions_` through `this` at the time of the click, so this object must stay
// in place while its cards can be clicked. It passes the tile's template_id, where the other three
// rows pass the key.
void HomeOnboardingSections::show_sample_starters(const DashboardRow& row) {
  show_row(starters_, row, "sampleStarterButton",
           [this](const DashboardTile& tile) { actions_.start_sample_starter(tile.template_id); });
}

void HomeOnboardingSections::show_business_quick_starts(const DashboardRow& row) {
  show_row(quick_starts_, row, "businessQuickStartButton",
           [this](const DashboardTile& tile) { actions_.open_business_hub(tile.key); });
}

void HomeOnboardingSections::show_sample_brand_profiles(const DashboardRow& row) {
  show_row(profiles_, row, "sampleBrandProfileButton",
           [this](const DashboardTile& tile) { actions_.apply_sample_profile(tile.key); });
}

void HomeOnboardingSections::show_sample_projects(const DashboardRow& row) {
  show_row(projects_, row, "sampleProjectButton",
           [this](const DashboardTile& tile) { actions_.open_sample_project(tile.key); });
}

}  // namespace maquetra
