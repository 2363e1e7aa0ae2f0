/*
 * Builds the home window's guidance lines and its four rows of samples, and fills them from
 * content the caller has already prepared. Each constructor appends its widgets to the column
 * once; the show functions later change texts and tiles, so the place on the page is settled by
 * the order of construction. A click goes from a tile button to the stored Actions callback with
 * the tile's template id or key, and what happens then is up to the owner.
 */
#include "ui/windows/home_onboarding_sections.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "services/onboarding_guidance.h"

namespace maquetra {

namespace {

const QString kGuidanceStyle = QStringLiteral("color: #475569; font-size: 12px;");

// A heading, an optional hint under it, then the row with its empty-state line.
TileRow headed_row(QBoxLayout& column, const QString& heading, const QString& hint = QString()) {
  column.addWidget(make_section_heading(heading));
  if (!hint.isEmpty()) column.addWidget(make_label(hint, kGuidanceStyle));
  return TileRow(column);
}

// The row's tiles, each named `object_name` and running `click` with its tile.
void show_row(TileRow& row, const DashboardRow& content, const char* object_name,
              const std::function<void(const DashboardTile&)>& click) {
  QList<QWidget*> tiles;
  for (const DashboardTile& tile : content.tiles) {
    // The lambda holds its own copies of the callback and the tile, because a click comes after
    // show_row has returned and both references may be gone by then.
    QPushButton* button = make_tile_button(tile.label, [click, tile] { click(tile); }, tile.preview_path, tile.tooltip);
    button->setObjectName(QString::fromLatin1(object_name));
    tiles.append(button);
  }
  row.rebuild(tiles, content.empty_text);
}

}  // namespace

LaunchGuidanceLines::LaunchGuidanceLines(QBoxLayout& column, std::function<void()> run)
    : label_(make_label(QString(), QStringLiteral("color: #0F172A; font-size: 12px; font-weight: 600;"))),
      button_(new QPushButton),
      status_(make_label(QString(), kGuidanceStyle)) {
  label_->setObjectName(QStringLiteral("nextBestActionLabel"));
  button_->setObjectName(QStringLiteral("nextBestActionButton"));
  status_->setObjectName(QStringLiteral("onboardingStatusLabel"));
  // An empty run is allowed: the click then does nothing.
  QObject::connect(button_, &QPushButton::clicked, button_, [run = std::move(run)] {
    if (run) run();
  });
  column.addWidget(label_);
  auto* button_row = new QHBoxLayout;
  button_row->addWidget(button_);
  button_row->addStretch();
  column.addLayout(button_row);
  column.addWidget(status_);
}

void LaunchGuidanceLines::show_next_best_action(const NextBestAction& action) {
  label_->setText(action.label);
  button_->setText(action.caption);
}

void LaunchGuidanceLines::show_status(const QString& text) { status_->setText(text); }

// The members are initialised in the order the header declares them, and headed_row adds to the
// column as it runs, so that declaration order is also the order of the rows on the page.
HomeOnboardingSections::HomeOnboardingSections(QBoxLayout& column, Actions actions)
    : actions_(std::move(actions)),
      starters_(headed_row(column, QStringLiteral("Sample Starters"),
                           QStringLiteral("Open a polished starter to see what a strong small-business promo "
                                          "workflow looks like before you customize your own."))),
      quick_starts_(headed_row(column, QStringLiteral("Business Quick Starts"))),
      profiles_(headed_row(column, QStringLiteral("Sample Brand Profiles"))),
      projects_(headed_row(column, QStringLiteral("Sample Projects"))) {}

void HomeOnboardingSections::show_sample_starters(const DashboardRow& row) {
  // The lambda reaches actions_ through this, so the section object has to stay at its address for
  // as long as its tiles can be clicked. The callback is called without a test and so has to be
  // set.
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
