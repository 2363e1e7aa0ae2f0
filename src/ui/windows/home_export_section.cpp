/*
 * Condenses the export history and pins of an onboarding record into a few cards, recent folders
 * and format totals, and shows them in a column. export_overview does the selection without
 * touching widgets; refresh turns its result into two rebuilt rows and a summary line. Buttons on
 * the cards either call the owner's actions or change the pins through the campaign state service.
 * After a pin change the section does not redraw itself but reports it through pins_changed.
 */
#include "ui/windows/home_export_section.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <exception>

#include "services/campaign_state_service.h"
#include "ui/utils/user_interaction.h"
#include "ui/widgets/card_frame.h"

namespace maquetra {

namespace {

// Lower case only, so a suffix must be lowered before the lookup.
const QStringList kPictureSuffixes = {"jpg", "png", "jpeg", "webp"};

// Works on the path text alone, so the file need not exist: "/out/a/x.png" gives "/out/a".
QString parent_folder(const QString& path) { return QFileInfo(path).path(); }

QLabel* add_dashboard_label(QBoxLayout& column) {
  column.addWidget(make_section_heading(QStringLiteral("Recent Export Folders")));
  QLabel* label = make_label(QString(), QStringLiteral("color: #475569; font-size: 12px;"));
  label->setObjectName(QStringLiteral("exportDashboardLabel"));
  column.addWidget(label);
  return label;
}

// The action is copied into the connection, and the button is also its context, so the connection
// ends when the button is deleted.
QPushButton* card_button(QBoxLayout* row, const QString& text, const char* object_name,
                         const std::function<void()>& action) {
  auto* button = new QPushButton(text);
  button->setObjectName(QString::fromLatin1(object_name));
  QObject::connect(button, &QPushButton::clicked, button, [action] { action(); });
  row->addWidget(button);
  return button;
}

}  // namespace

ExportOverview export_overview(const OnboardingProgress& progress) {
  const auto& history = progress.export_history;

  // Every output once, the newest run first and, within a run, the last output first.
  QStringList recent;
  // Serves twice: it drops repeats here and tells below which pins are still in the history. Runs
  // [a, b] and then [c, a] give a, c, b.
  QSet<QString> seen;
  for (auto run = history.rbegin(); run != history.rend(); ++run) {
    for (auto output = run->outputs.crbegin(); output != run->outputs.crend(); ++output) {
      if (!seen.contains(*output)) {
        seen.insert(*output);
        recent.append(*output);
      }
    }
  }
  // Pins keep their stored order; one that no run in the history lists, or that is repeated, is
  // left out.
  QStringList shown_pins;
  for (const QString& pin : progress.pinned_export_outputs) {
    if (seen.contains(pin) && !shown_pins.contains(pin)) shown_pins.append(pin);
  }
  // Pins lead and the other outputs follow by recency: with b pinned, a, c, b becomes b, a, c.
  QStringList order = shown_pins;
  for (const QString& output : recent) {
    if (!shown_pins.contains(output)) order.append(output);
  }

  ExportOverview overview;
  for (const QString& output : order.mid(0, 4)) {
    // The index is -1 for an unpinned output, which rules out both moves. Of two pins, the one at
    // 0 can only go right and the one at 1 only left.
    const int pin = static_cast<int>(shown_pins.indexOf(output));
    overview.cards.append({output, pin >= 0, pin > 0, pin >= 0 && pin < shown_pins.size() - 1});
  }

  QStringList folders;
  // The limit of three is tested in both loops, because a single run may add several folders.
  for (auto run = history.rbegin(); run != history.rend() && folders.size() < 3; ++run) {
    for (const QString& output : run->outputs) {
      const QString folder = parent_folder(output);
      if (folders.size() < 3 && !folders.contains(folder)) folders.append(folder);
    }
  }
  for (const QString& folder : folders) overview.folders.append({folder, 0});

  // Counts cover the whole history with repeats, unlike the cards: a PNG listed by two runs adds 2
  // to its folder, if shown, and to the PNG total.
  for (const ExportHistoryEntry& run : history) {
    for (const QString& output : run.outputs) {
      const QString folder = parent_folder(output);
      for (ExportFolderEntry& entry : overview.folders) {
        if (entry.folder == folder) ++entry.count;
      }
      const QString suffix = QFileInfo(output).suffix().toLower();
      // Other suffixes count for their folder but not here, so the total equals PNG plus JPG plus
      // PDF.
      int* counter = suffix == QLatin1String("png")   ? &overview.png
                     : suffix == QLatin1String("jpg") ? &overview.jpg
                     : suffix == QLatin1String("pdf") ? &overview.pdf
                                                      : nullptr;
      if (counter != nullptr) {
        ++*counter;
        ++overview.total;
      }
    }
  }
  return overview;
}

// Members are initialised in the order the class declares them, not in the order of this list.
// add_dashboard_label appends to the column during that step, so moving dashboard_ in the class
// can move the heading on the page.
RecentExportsSection::RecentExportsSection(QBoxLayout& column, const CampaignStateService& campaign_state,
                                           Actions actions)
    : campaign_state_(campaign_state),
      actions_(std::move(actions)),
      dashboard_(add_dashboard_label(column)),
      cards_(column),
      folders_(column) {}

// For callers without a loaded record; the overload does the drawing.
void RecentExportsSection::refresh() {
  OnboardingProgress progress;
  try {
    progress = campaign_state_.load_onboarding();
  } catch (const std::exception&) {
    // A progress record that cannot be read shows as no exports at all.
  }
  refresh(progress);
}

void RecentExportsSection::refresh(const OnboardingProgress& progress) {
  const ExportOverview overview = export_overview(progress);

  QList<QWidget*> cards;
  for (const ExportCardEntry& entry : overview.cards) cards.append(build_export_card(entry));
  cards_.rebuild(
      cards, QStringLiteral("Recent exported files with previews will appear here after the first export."));

  QList<QWidget*> folders;
  for (const ExportFolderEntry& entry : overview.folders) {
    // A root folder such as "/" has no file name, so its whole path is shown instead.
    const QString name = QFileInfo(entry.folder).fileName();
    const QString label =
        QStringLiteral("%1\n%2 export(s)").arg(name.isEmpty() ? entry.folder : name).arg(entry.count);
    // Copied because the entry belongs to the local overview, which is gone by the time the tile
    // is clicked.
    const QString folder = entry.folder;
    folders.append(make_tile_button(
        label, [this, folder] { actions_.open_path(folder); }, QString(), folder));
  }
  folders_.rebuild(folders,
                   QStringLiteral("Your recent export folders will show up here after the first export."));

  dashboard_->setText(
      QStringLiteral("Export dashboard: %1 files | PNG %2 | JPG %3 | PDF %4 | latest previews %5")
          .arg(overview.total)
          .arg(overview.png)
          .arg(overview.jpg)
          .arg(overview.pdf)
          .arg(overview.cards.size()));
}

// Only the last suffix is split off: "promo.v2.png" is labelled "promo.v2" over "PNG". The
// handlers capture the output by value, as they outlive the entry.
QWidget* RecentExportsSection::build_export_card(const ExportCardEntry& entry) {
  const QString output = entry.output;
  const QFileInfo file(output);
  const QString suffix = file.suffix();
  const QString label = QStringLiteral("%1\n%2").arg(
      file.completeBaseName(), suffix.isEmpty() ? QStringLiteral("FILE") : suffix.toUpper());
  // Checked at click time, so a file removed since the card was built opens its folder instead.
  const auto open_output = [this, output] {
    actions_.open_path(QFileInfo(output).isFile() ? output : parent_folder(output));
  };
  const QString icon = kPictureSuffixes.contains(suffix.toLower()) ? output : QString();

  auto* card = new CardFrame;
  QPushButton* preview = make_tile_button(label, open_output, icon, output);
  preview->setObjectName(QStringLiteral("exportPreviewButton"));
  preview->setMinimumHeight(96);
  card->content()->addWidget(preview);

  auto* buttons = new QHBoxLayout;
  card_button(buttons, QStringLiteral("Open File"), "openFileButton", open_output);
  card_button(buttons, QStringLiteral("Open Folder"), "openFolderButton",
              [this, output] { actions_.open_path(parent_folder(output)); });
  QPushButton* studio =
      card_button(buttons, QStringLiteral("Creator Studio"), "creatorStudioExportButton",
                  [this, output] { actions_.open_in_studio(output, QFileInfo(output).completeBaseName()); });
  // Opening in the studio is optional: without a callback the button is disabled, and a disabled
  // button emits no click that would call the empty function.
  studio->setEnabled(static_cast<bool>(actions_.open_in_studio));
  card_button(buttons, entry.pinned ? QStringLiteral("Unpin") : QStringLiteral("Pin"), "pinExportButton",
              [this, card, output] {
                change_pins(card, [this, output] { campaign_state_.toggle_pinned_export_output(output); });
              });
  // Captures by reference are fine for this helper, which runs only within this method; the click
  // handler inside it copies what it needs.
  const auto add_arrow = [&](const QString& arrow, const char* object_name, int direction, bool enabled) {
    QPushButton* button = card_button(buttons, arrow, object_name, [this, card, output, direction] {
      change_pins(
          card, [this, output, direction] { campaign_state_.move_pinned_export_output(output, direction); });
    });
    button->setEnabled(enabled);
    button->setFixedWidth(36);  // an arrow needs no full-width button
  };
  add_arrow(QStringLiteral("\u2190"), "movePinnedLeftButton", -1, entry.can_move_left);
  add_arrow(QStringLiteral("\u2192"), "movePinnedRightButton", 1, entry.can_move_right);
  card->content()->addLayout(buttons);
  return card;
}

// Runs one pin change and reports a failure in a dialog over the card; pins_changed is then
// skipped, so listeners hear only of changes that went through.
void RecentExportsSection::change_pins(QWidget* source, const std::function<void()>& change) {
  try {
    change();
  } catch (const std::exception& error) {
    user_interaction().critical(source, QStringLiteral("Pin Export Failed"), QString::fromUtf8(error.what()));
    return;
  }
  // Kept last because the callback may rebuild the cards, and source with them.
  actions_.pins_changed();
}

}  // namespace maquetra
