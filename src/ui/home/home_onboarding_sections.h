#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>

#include "services/dashboard_rankings.h"
#include "ui/widgets/tile_button.h"

class QBoxLayout;
class QTabWidget;

namespace maquetra {

// "Start from an example": finished examples for a new user in four tabs, "Sample
// Starters", "Business Quick Starts", "Sample Brand Profiles" and "Sample Projects", each
// a row of cards and its empty-state line.
class HomeOnboardingSections {
  Q_DECLARE_TR_FUNCTIONS(HomeOnboardingSections)

 public:
  // What a click on a tile starts, given the tile's template or key.
  struct Actions {
    std::function<void(const QString& template_id)> start_sample_starter;
    std::function<void(const QString& business_type)> open_business_hub;
    std::function<void(const QString& business_name)> apply_sample_profile;
    std::function<void(const QString& project_id)> open_sample_project;
  };

  // Adds the heading and the tabs to `column`.
  HomeOnboardingSections(QBoxLayout& column, Actions actions);

  void show_sample_starters(const DashboardRow& row);
  void show_business_quick_starts(const DashboardRow& row);
  void show_sample_brand_profiles(const DashboardRow& row);
  void show_sample_projects(const DashboardRow& row);

  QTabWidget* tabs() const { return tabs_; }
  const TileRow& sample_starters() const { return starters_; }
  const TileRow& business_quick_starts() const { return quick_starts_; }
  const TileRow& sample_brand_profiles() const { return profiles_; }
  const TileRow& sample_projects() const { return projects_; }

 private:
  Actions actions_;
  QTabWidget* tabs_;
  TileRow starters_;
  TileRow quick_starts_;
  TileRow profiles_;
  TileRow projects_;
};

}  // namespace maquetra
