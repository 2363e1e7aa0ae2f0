/*
 * Builds the start page's side column from data: the title, the primary command, groups of entries
 * and the brand card at the foot. Each entry becomes a button that runs the entry's function, and
 * the buttons are kept in the order they were added so that one can be looked up by caption.
 */
#include "ui/home/home_sidebar.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/home/home_brand_card.h"
#include "ui/home/home_page_style.h"

namespace maquetra {

namespace {

// The button keeps its own copy of `run`, so `entry` need not live on. An entry without a function
// gives a button that does nothing when clicked.
QPushButton* command_button(const SidebarEntry& entry) {
  auto* button = new QPushButton(entry.caption);
  if (!entry.icon.isEmpty()) button->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(entry.icon)));
  if (!entry.tooltip.isEmpty()) button->setToolTip(entry.tooltip);
  QObject::connect(button, &QPushButton::clicked, button, [run = entry.run] {
    if (run) run();
  });
  return button;
}

}  // namespace

HomeSidebar::HomeSidebar(const SidebarEntry& primary, const QList<SidebarGroup>& groups,
                         std::function<void()> edit_brand, QWidget* parent)
    : QWidget(parent), brand_card_(new BrandKitCard(std::move(edit_brand))) {
  setObjectName(QStringLiteral("homeSidebar"));
  // Without this attribute a QWidget subclass does not paint the background and border its style
  // sheet sets.
  setAttribute(Qt::WA_StyledBackground);
  // The first rule names the object so that the panel's border and background don't pass to its
  // children. The others match a property, which leaves the primary button to its own style.
  setStyleSheet(QStringLiteral(
      "QWidget#homeSidebar { background: #FFFFFF; border-right: 1px solid #E2E8F0; }"
      "QPushButton[sidebarEntry=\"true\"] { text-align: left; border: none; background: transparent;"
      " padding: 4px 8px; border-radius: 6px; color: #1E293B; }"
      "QPushButton[sidebarEntry=\"true\"]:hover { background: #F0FDFA; color: #0F766E; }"
      "QPushButton[sidebarEntry=\"true\"]:pressed { background: #CCFBF1; }"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 14, 16, 14);
  column->setSpacing(2);

  auto* title = new QLabel(tr("Maquetra"));
  title->setObjectName(QStringLiteral("appTitleLabel"));
  title->setStyleSheet(QStringLiteral("font-size: 28px; font-weight: 700; color: #0F172A;"));
  column->addWidget(title);
  column->addSpacing(6);

  QPushButton* main = command_button(primary);
  make_primary(main);
  buttons_.append(main);
  column->addWidget(main);
  column->addSpacing(8);

  for (const SidebarGroup& group : groups) {
    if (!group.title.isEmpty()) {
      column->addSpacing(6);
      auto* caption = new QLabel(group.title.toUpper());
      caption->setStyleSheet(QStringLiteral("color: #94A3B8; font-size: 10px; font-weight: 700; padding-left: 8px;"));
      column->addWidget(caption);
      column->addSpacing(2);
    }
    for (const SidebarEntry& entry : group.entries) {
      QPushButton* button = command_button(entry);
      // Set before the button joins the column, as a style sheet does not restyle a widget by
      // itself when a property changes later.
      button->setProperty("sidebarEntry", true);
      button->setFlat(true);
      buttons_.append(button);
      column->addWidget(button);
    }
  }
  // Takes the spare height, which keeps the brand card at the bottom.
  column->addStretch(1);
  column->addSpacing(10);
  column->addWidget(brand_card_);
}

// Compares the full button text, including any "&" of a shortcut. With equal captions the first
// one added wins, and the primary command comes before the groups. Returns null when nothing
// matches, so the caller has to check.
QPushButton* HomeSidebar::entry(const QString& caption) const {
  for (QPushButton* button : buttons_) {
    if (button->text() == caption) return button;
  }
  return nullptr;
}

}  // namespace maquetra
