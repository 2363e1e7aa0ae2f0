#pragma once

#include <QString>
#include <functional>

#include "services/dashboard_rankings.h"
#include "ui/widgets/tile_button.h"

class QBoxLayout;
class QLabel;
class QPushButton;

namespace maquetra {

struct NextBestAction;

// The home window's guidance lines under the milestones: the next best action with its
// button, then the launch progress.
class LaunchGuidanceLines {
 public:
  // Adds the three lines to `column`; a click on the button runs `run`.
  LaunchGuidanceLines(QBoxLayout& column, std::function<void()> run);

  void show_next_best_action(const NextBestAction& action);
  void show_status(const QString& text);

  QLabel* next_best_action_label() const { return label_; }
  QPushButton* next_best_action_button() const { return button_; }
  QLabel* status_label() const { return status_; }

 private:
  QLabel* label_;
  QPushButton* button_;
  QLabel* status_;
};

// The rows that show a new user finished examples: "Sample Starters", "Business Quick
// Starts", "Sample Brand Profiles" and "Sample Projects", each a heading, a tile row and
// its empty-state line.
class HomeOnboardingSections {
 public:
  // What a click on a tile starts, given the tile's template or key.
  struct Actions {
    std::function<void(const QString& template_id)> start_sample_starter;
    std::function<void(const QString& business_type)> open_business_hub;
    std::function<void(const QString& business_name)> apply_sample_profile;
    std::function<void(const QString& project_id)> open_sample_project;
  };

  HomeOnboardingSections(QBoxLayout& column, Actions actions);

  void show_sample_starters(const DashboardRow& row);
  void show_business_quick_starts(const DashboardRow& row);
  void show_sample_brand_profiles(const DashboardRow& row);
  void show_sample_projects(const DashboardRow& row);

  const TileRow& sample_starters() const { return starters_; }
  const TileRow& business_quick_starts() const { return quick_starts_; }
  const TileRow& sample_brand_profiles() const { return profiles_; }
  const TileRow& sample_projects() const { return projects_; }

 private:
  Actions actions_;
  TileRow starters_;
  TileRow quick_starts_;
  TileRow profiles_;
  TileRow projects_;
};

}  // namespace maquetra
