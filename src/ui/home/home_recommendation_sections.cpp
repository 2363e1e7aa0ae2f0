/*
 * Builds the dashboard's recommendation sections: campaign runs, brand-ready picks, favourites and
 * ranked templates. Each section adds its heading and rows to the caller's column when
 * constructed, so the order of construction is the order on the page. A later rebuild passes the
 * dashboard inputs through ranking functions and turns the resulting tiles into buttons, or into
 * framed cards for the favourites. A click hands the tile's template or campaign id to one of the
 * actions given at construction.
 */
#include "ui/home/home_recommendation_sections.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <utility>

#include "ui/widgets/card_frame.h"

namespace maquetra {

namespace {

const QString kStatusStyle = QStringLiteral("color: #475569; font-size: 12px;");

// Adds a section heading and hands the column on, so that a member's initialiser can put
// the heading above the row it builds.
QBoxLayout& under_heading(QBoxLayout& column, const char* heading) {
  column.addWidget(make_section_heading(QString::fromLatin1(heading)));
  return column;
}

// Adds the label with no text; the section's rebuild fills it in.
QLabel* add_status_label(QBoxLayout& column) {
  QLabel* label = make_label(QString(), kStatusStyle);
  label->setObjectName(QStringLiteral("campaignDashboardLabel"));
  column.addWidget(label);
  return label;
}

// Copies just the one function, so the handler does not depend on how long `actions` lives. It is
// called without a test for empty, so start_template has to be set.
DashboardTileRow::Click start_template(const RecommendationActions& actions) {
  return [start = actions.start_template](const DashboardTile& tile) { start(tile.template_id); };
}

// The row under the heading that holds the "Open Favorite Templates" button.
QBoxLayout& add_favorites_header(QBoxLayout& column, const RecommendationActions& actions) {
  under_heading(column, "Favorite Templates");
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* open = new QPushButton(DashboardTileRow::tr("Open Favorite Templates"));
  open->setObjectName(QStringLiteral("openFavoriteTemplatesButton"));
  QObject::connect(open, &QPushButton::clicked, open, [run = actions.open_favorites] { run(); });
  layout->addWidget(open);
  // The stretch keeps the button at its natural width on the left.
  layout->addStretch(1);
  column.addWidget(row);
  return column;
}

}  // namespace

DashboardTileRow::DashboardTileRow(QBoxLayout& column, QString tile_object_name, Click click)
    : row_(column), tile_object_name_(std::move(tile_object_name)), click_(std::move(click)) {}

// Makes new buttons on each call. Every handler holds its own copy of the click function and the
// tile, so `row` may be a temporary, as it is in the sections' rebuild methods.
QList<QWidget*> DashboardTileRow::make_tiles(const DashboardRow& row) const {
  QList<QWidget*> tiles;
  for (const DashboardTile& tile : row.tiles) {
    QPushButton* button = make_tile_button(
        tile.label, [click = click_, tile] { click(tile); }, tile.preview_path, tile.tooltip);
    button->setObjectName(tile_object_name_);
    tiles.append(button);
  }
  return tiles;
}

void DashboardTileRow::rebuild(const DashboardRow& row) { row_.rebuild(make_tiles(row), row.empty_text); }

// Sets the text on its own, because rebuild hands it over as the empty state, while here it has to
// stay up beside the tiles too.
void DashboardTileRow::rebuild_with_note(const DashboardRow& row) {
  row_.set_tiles(make_tiles(row));
  row_.set_empty_text(row.empty_text);
}

// `status_` is declared before `row_`, so its initialiser runs first and puts the heading and the
// status line above the tiles. Swapping the two members would put the tiles on top.
CampaignQuickRunsSection::CampaignQuickRunsSection(QBoxLayout& column, const RecommendationActions& actions)
    : status_(add_status_label(under_heading(column, "Campaign Quick Runs"))),
      row_(column, QStringLiteral("campaignQuickRunButton"),
           [run = actions.run_campaign](const DashboardTile& tile) { run(tile.campaign_id); }) {}

void CampaignQuickRunsSection::rebuild(const DashboardInputs& inputs) {
  // The line and the tiles come from the same inputs, so they are updated together.
  status_->setText(campaign_dashboard_text(inputs));
  row_.rebuild(campaign_quick_runs(inputs));
}

BrandReadyQuickPicksSection::BrandReadyQuickPicksSection(QBoxLayout& column, const RecommendationActions& actions)
    : row_(under_heading(column, "Brand Ready Quick Picks"), QStringLiteral("brandReadyQuickPickButton"), start_template(actions)) {}

void BrandReadyQuickPicksSection::rebuild(const DashboardInputs& inputs) {
  // Filters before ranking and keeps the library's order: of templates A, B and C with only B not
  // brand friendly, the ranking gets A, then C.
  QList<TemplateInfo> brand_ready;
  for (const TemplateInfo& info : inputs.templates) {
    if (info.brand_friendly) brand_ready.append(info);
  }
  row_.rebuild(brand_ready_quick_picks(brand_ready));
}

// Keeps a copy of the actions because the cards, and with them their handlers, are made anew in
// each rebuild.
FavoriteTemplatesSection::FavoriteTemplatesSection(QBoxLayout& column, const RecommendationActions& actions)
    : actions_(actions), cards_(add_favorites_header(column, actions)) {}

void FavoriteTemplatesSection::rebuild(const DashboardInputs& inputs) {
  QList<QWidget*> cards;
  for (const FavoriteCard& card : favorite_template_cards(inputs)) cards.append(build_card(card));
  cards_.rebuild(cards, QString::fromLatin1(kFavoritesEmptyText));
}

// Stacks the template button above a footer with the group text. The handlers capture the function
// and the id by value, so they need neither `card` nor this section later on.
QWidget* FavoriteTemplatesSection::build_card(const FavoriteCard& card) const {
  auto* frame = new CardFrame;
  frame->setObjectName(QStringLiteral("favoriteTemplateCard"));
  const DashboardTile& tile = card.tile;
  QPushButton* button = make_tile_button(
      tile.label, [start = actions_.start_template, id = tile.template_id] { start(id); }, tile.preview_path,
      tile.tooltip);
  button->setObjectName(QStringLiteral("favoriteTemplateButton"));
  frame->content()->addWidget(button);

  auto* footer = new QHBoxLayout;
  auto* group = new QLabel(card.group_text);
  group->setObjectName(QStringLiteral("favoriteTemplateGroupLabel"));
  group->setStyleSheet(QStringLiteral("border: none; padding: 0; color: #475569; font-size: 11px;"));
  footer->addWidget(group);
  footer->addStretch(1);
  // A favourite without a campaign id gets no second button; its footer then holds only the group
  // text.
  if (!tile.campaign_id.isEmpty()) {
    auto* run = new QPushButton(tr("Run Campaign"));
    run->setObjectName(QStringLiteral("favoriteTemplateCampaignButton"));
    QObject::connect(run, &QPushButton::clicked, run,
                     [start = actions_.run_campaign, id = tile.campaign_id] { start(id); });
    footer->addWidget(run);
  }
  frame->content()->addLayout(footer);
  return frame;
}

// The initialisers run in the order the members are declared, and each adds its heading and then
// its row. To reorder the sections on the page, the declarations in the class have to move, not
// just this list.
RecommendedTemplateSections::RecommendedTemplateSections(QBoxLayout& column, const RecommendationActions& actions)
    : by_use_case_(under_heading(column, "Recommended By Use Case"), QStringLiteral("useCaseRecommendationButton"),
                   start_template(actions)),
      objective_picks_(under_heading(column, "Objective Quick Picks"), QStringLiteral("objectiveQuickPickButton"),
                       start_template(actions)),
      top_converters_(under_heading(column, "Top Converters"), QStringLiteral("topConverterButton"),
                      start_template(actions)),
      sections_(under_heading(column, "Recommended Sections"), QStringLiteral("sectionRecommendationButton"),
                start_template(actions)) {}

void RecommendedTemplateSections::rebuild(const DashboardInputs& inputs) {
  by_use_case_.rebuild(recommended_by_use_case(inputs));
  // The namespace is needed here: the class has an accessor of the same name without parameters,
  // which an unqualified call would find first. The same holds for the two calls after this one.
  objective_picks_.rebuild(maquetra::objective_quick_picks(inputs));
  top_converters_.rebuild(maquetra::top_converters(inputs));
  // Its note says what the focus is based on, also while it shows tiles.
  sections_.rebuild_with_note(maquetra::recommended_sections(inputs));
}

}  // namespace maquetra
