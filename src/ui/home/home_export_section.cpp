/*
 * Turns the stored export history into the recent-exports block of the home page: a line of
 * counts, up to four output cards and up to three folder tiles. The choosing and counting happen
 * in export_overview, which touches no widget; refresh then builds new widgets from its result and
 * hands them to the two rows. Card buttons act through the caller's callbacks or the campaign
 * state service. A pin click goes through change_pins, which reports success through pins_changed
 * and does not redraw by itself, so a new order appears only when refresh runs again.
 */
#include "ui/home/home_export_section.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <exception>

#include "services/campaign_state_service.h"
#include "ui/home/home_page_style.h"
#include "ui/utils/user_interaction.h"
#include "ui/widgets/card_frame.h"
#include "ui/widgets/design_card.h"

namespace maquetra {

namespace {

// Compared with a lower-cased suffix, so entries must stay lower case. An output of another type,
// such as a PDF, gets its card without a picture file.
const QStringList kPictureSuffixes = {"jpg", "png", "jpeg", "webp"};
const DesignCardMetrics kExportPreview{244, {228, 124}, 1};

QString parent_folder(const QString& path) { return QFileInfo(path).path(); }

// Runs while the constructor initializes its members, which puts the heading and the line into the
// column ahead of both rows. The text stays empty until the first refresh.
QLabel* add_dashboard_label(QBoxLayout& column) {
  column.addWidget(make_page_heading(RecentExportsSection::tr("Recent Export Folders")));
  QLabel* label = make_label(QString(), QStringLiteral("color: #475569; font-size: 12px;"));
  label->setObjectName(QStringLiteral("exportDashboardLabel"));
  column.addWidget(label);
  return label;
}

// The click handler keeps its own copy of the action, so a temporary lambda may be passed. It is
// called unchecked and must therefore hold something callable.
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
  // Holds every output of the history: it drops repeats here and tells below which pins still have
  // an export behind them.
  QSet<QString> seen;
  for (auto run = history.rbegin(); run != history.rend(); ++run) {
    for (auto output = run->outputs.crbegin(); output != run->outputs.crend(); ++output) {
      if (!seen.contains(*output)) {
        seen.insert(*output);
        recent.append(*output);
      }
    }
  }
  // Pins without an output in the history are skipped, and so are repeats. With pins A, X, B, A
  // and a history of A and B, this leaves A, B, so the positions used below are those among the
  // kept pins, not the stored ones.
  QStringList shown_pins;
  for (const QString& pin : progress.pinned_export_outputs) {
    if (seen.contains(pin) && !shown_pins.contains(pin)) shown_pins.append(pin);
  }
  QStringList order = shown_pins;
  for (const QString& output : recent) {
    if (!shown_pins.contains(output)) order.append(output);
  }

  ExportOverview overview;
  for (const QString& output : order.mid(0, 4)) {
    // An unpinned output gives -1, which turns all three flags off. With pins A and B, A is at 0
    // and can only move right, B is at 1 and can only move left. The right bound uses all kept
    // pins, not just those on cards: with five pins, the fourth card is at 3, below 4, and can
    // still move right.
    const int pin = static_cast<int>(shown_pins.indexOf(output));
    overview.cards.append({output, pin >= 0, pin > 0, pin >= 0 && pin < shown_pins.size() - 1});
  }

  QStringList folders;
  // Both loops check the limit, since a single run may have written to more than three folders.
  // Within a run the outputs are read first to last here, unlike in the walk above.
  for (auto run = history.rbegin(); run != history.rend() && folders.size() < 3; ++run) {
    for (const QString& output : run->outputs) {
      const QString folder = parent_folder(output);
      if (folders.size() < 3 && !folders.contains(folder)) folders.append(folder);
    }
  }
  for (const QString& folder : folders) overview.folders.append({folder, 0});

  // Counts repeats too: one path exported by two runs adds 2 to its type and, if its folder is
  // listed, 2 to that folder.
  for (const ExportHistoryEntry& run : history) {
    for (const QString& output : run.outputs) {
      const QString folder = parent_folder(output);
      for (ExportFolderEntry& entry : overview.folders) {
        if (entry.folder == folder) ++entry.count;
      }
      const QString suffix = QFileInfo(output).suffix().toLower();
      // Any other suffix leaves the pointer null and the total untouched, so the total equals PNG
      // plus JPG plus PDF, while a folder's count includes its files of every type.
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

// Members are initialized in the order of their declaration, and that order places the line, the
// cards and the folders on the page. The service is kept by reference and the buttons capture
// this, so both must live as long as a card can be clicked.
RecentExportsSection::RecentExportsSection(QBoxLayout& column, const CampaignStateService& campaign_state,
                                           Actions actions)
    : campaign_state_(campaign_state),
      actions_(std::move(actions)),
      dashboard_(add_dashboard_label(column)),
      cards_(column),
      folders_(column) {}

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
  QList<DesignCard*> previews;
  for (const ExportCardEntry& entry : overview.cards) {
    cards.append(build_export_card(entry));
    // The preview can be found as a child because build_export_card has already put it into the
    // card's layout.
    previews.append(cards.last()->findChild<DesignCard*>());
  }
  fit_title_lines(previews);
  cards_.rebuild(
      cards, tr("Recent exported files with previews will appear here after the first export."));

  QList<QWidget*> folders;
  for (const ExportFolderEntry& entry : overview.folders) {
    const QString name = QFileInfo(entry.folder).fileName();
    // The translation call fills %n with the count and picks the plural form, then arg puts in the
    // name. A root folder such as "/" has no file name, so its path is shown instead.
    const QString label =
        tr("%1\n%n export(s)", nullptr, int(entry.count)).arg(name.isEmpty() ? entry.folder : name);
    // Copied for the click handler, which runs long after the overview is gone.
    const QString folder = entry.folder;
    QPushButton* tile = make_tile_button(label, [this, folder] { actions_.open_path(folder); }, QString(), folder);
    tile->setIcon(QIcon(QStringLiteral(":/icons/folder.svg")));
    tile->setIconSize(QSize(20, 20));
    folders.append(tile);
  }
  folders_.rebuild(folders,
                   tr("Your recent export folders will show up here after the first export."));

  dashboard_->setText(
      tr("Export dashboard: %1 files | PNG %2 | JPG %3 | PDF %4 | latest previews %5")
          .arg(overview.total)
          .arg(overview.png)
          .arg(overview.jpg)
          .arg(overview.pdf)
          .arg(overview.cards.size()));
}

QWidget* RecentExportsSection::build_export_card(const ExportCardEntry& entry) {
  const QString output = entry.output;
  const QFileInfo file(output);
  const QString suffix = file.suffix();
  const QString shown_suffix = suffix.isEmpty() ? tr("FILE") : suffix.toUpper();
  // Checked at the click, not when the card is built: if the file has been moved or deleted since,
  // its folder is opened instead.
  const auto open_output = [this, output] {
    actions_.open_path(QFileInfo(output).isFile() ? output : parent_folder(output));
  };

  auto* card = new CardFrame(QStringLiteral(
      "QFrame#exportCard { border: 1px solid #E2E8F0; border-radius: 10px; background: #FFFFFF; }"
      "QPushButton { padding: 3px 8px; }"));
  card->setObjectName(QStringLiteral("exportCard"));
  // The extra 8 pixels are the left and right margins of 4 set below, which leave the preview its
  // full width.
  card->setFixedWidth(kExportPreview.width + 8);
  card->content()->setContentsMargins(4, 4, 4, 8);
  auto* preview = new DesignCard(kExportPreview);
  preview->setObjectName(QStringLiteral("exportPreviewButton"));
  preview->setText(QStringLiteral("%1\n%2").arg(file.completeBaseName(), shown_suffix));
  preview->setToolTip(output);
  DesignCardLook look;
  look.framed = false;
  // Only the last suffix is cut off: "promo.v2.png" gets the title "promo.v2" and the caption
  // "PNG".
  look.title = file.completeBaseName();
  look.caption = shown_suffix;
  look.page_aspect = QSize(4, 3);
  look.mark = shown_suffix;
  preview->set_look(look);
  if (kPictureSuffixes.contains(suffix.toLower())) preview->set_picture_file(output);
  QObject::connect(preview, &QPushButton::clicked, preview, open_output);
  card->content()->addWidget(preview);

  // The file's commands and its pin, then the hand-off and the pin's place.
  auto* open_row = new QHBoxLayout;
  open_row->setContentsMargins(4, 0, 4, 0);
  card_button(open_row, tr("Open File"), "openFileButton", open_output);
  card_button(open_row, tr("Open Folder"), "openFolderButton",
              [this, output] { actions_.open_path(parent_folder(output)); });
  card_button(open_row, entry.pinned ? tr("Unpin") : tr("Pin"), "pinExportButton",
              [this, card, output] {
                change_pins(card, [this, output] { campaign_state_.toggle_pinned_export_output(output); });
              });
  open_row->addStretch(1);
  auto* pin_row = new QHBoxLayout;
  pin_row->setContentsMargins(4, 0, 4, 0);
  QPushButton* studio =
      card_button(pin_row, tr("Creator Studio"), "creatorStudioExportButton",
                  [this, output] { actions_.open_in_studio(output, QFileInfo(output).completeBaseName()); });
  // Calling an empty std::function throws, so the button stays disabled while there is no
  // callback.
  studio->setEnabled(static_cast<bool>(actions_.open_in_studio));
  pin_row->addStretch(1);
  // The direction, -1 for left and 1 for right, goes to the service unchanged. An unpinned card
  // shows both arrows disabled.
  const auto add_arrow = [&](const QString& arrow, const char* object_name, int direction, bool enabled,
                             const QString& tooltip) {
    QPushButton* button = card_button(pin_row, arrow, object_name, [this, card, output, direction] {
      change_pins(
          card, [this, output, direction] { campaign_state_.move_pinned_export_output(output, direction); });
    });
    button->setEnabled(enabled);
    button->setToolTip(tooltip);
    button->setFixedWidth(36);  // an arrow needs no full-width button
  };
  add_arrow(tr("\u2190"), "movePinnedLeftButton", -1, entry.can_move_left,
            tr("Move this pin left"));
  add_arrow(tr("\u2192"), "movePinnedRightButton", 1, entry.can_move_right,
            tr("Move this pin right"));
  card->content()->addLayout(open_row);
  card->content()->addLayout(pin_row);
  return card;
}

// An exception ends the method before pins_changed, so listeners hear only of changes that went
// through. That callback is called unchecked and must be set.
void RecentExportsSection::change_pins(QWidget* source, const std::function<void()>& change) {
  try {
    change();
  } catch (const std::exception& error) {
    user_interaction().critical(source, tr("Pin Export Failed"), QString::fromUtf8(error.what()));
    return;
  }
  actions_.pins_changed();
}

}  // namespace maquetra
