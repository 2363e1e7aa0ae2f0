#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <functional>

#include "ui/widgets/tile_button.h"

class QBoxLayout;
class QLabel;
class QWidget;

namespace maquetra {

class CampaignStateService;
struct OnboardingProgress;

// One export card: an output file and where its pin stands.
struct ExportCardEntry {
  QString output;
  bool pinned = false;
  bool can_move_left = false;
  bool can_move_right = false;
};

// One folder tile: a folder exports went to and how many outputs of the history it holds.
struct ExportFolderEntry {
  QString folder;
  int count = 0;
};

// What the "Recent Export Folders" section shows for a progress record.
struct ExportOverview {
  QList<ExportCardEntry> cards;      // at most 4: pins first, in pin order, then the newest outputs
  QList<ExportFolderEntry> folders;  // at most 3, the most recently used first
  int total = 0;                     // outputs counted below, over the whole history
  int png = 0;
  int jpg = 0;
  int pdf = 0;
};

ExportOverview export_overview(const OnboardingProgress& progress);

// The home window's "Recent Export Folders": the export dashboard line, a card per recent
// output (pinned ones first) and a tile per recent folder.
class RecentExportsSection {
  Q_DECLARE_TR_FUNCTIONS(RecentExportsSection)

 public:
  struct Actions {
    std::function<void(const QString& path)> open_path;  // shows a file or folder
    // Opens a Creator Studio window on one output under a project name; none while the
    // studio is not available, which disables the cards' "Creator Studio" buttons.
    std::function<void(const QString& output, const QString& project_name)> open_in_studio;
    std::function<void()> pins_changed;  // after a pin was toggled or moved
  };

  // Adds the heading, the dashboard line and both rows to `column`.
  RecentExportsSection(QBoxLayout& column, const CampaignStateService& campaign_state, Actions actions);

  // Rebuilds the line and both rows from the stored progress, or from a progress record
  // the caller has just read.
  void refresh();
  void refresh(const OnboardingProgress& progress);

  QLabel* dashboard_label() const { return dashboard_; }
  const TileRow& card_row() const { return cards_; }
  const TileRow& folder_row() const { return folders_; }

 private:
  QWidget* build_export_card(const ExportCardEntry& entry);
  // Runs a pin change and rebuilds the section; a failure is shown and changes nothing.
  void change_pins(QWidget* source, const std::function<void()>& change);

  const CampaignStateService& campaign_state_;
  Actions actions_;
  QLabel* dashboard_;
  TileRow cards_;
  TileRow folders_;
};

}  // namespace maquetra
