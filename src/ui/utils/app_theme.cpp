/*
 * Gives the application its look in two layers: a palette that the style paints with, and a style
 * sheet laid over it for borders, rounding, padding and hover states. apply_app_theme builds both
 * and hands them to the application, after choosing the style they sit on. The two layers share no
 * constants: the sheet writes its colours as literal hex values, so a colour changed in the
 * palette has to be changed in the sheet as well.
 */
#include "ui/utils/app_theme.h"

#include <QApplication>
#include <QStyleFactory>

namespace maquetra {

// Calls without a group set a colour for the active, inactive and disabled states at once, so the
// calls for the disabled group have to come last or they would be overwritten.
QPalette app_palette() {
  const QColor window(0xF8, 0xFA, 0xFC);
  const QColor base(0xFF, 0xFF, 0xFF);
  const QColor text(0x0F, 0x17, 0x2A);
  const QColor disabled_text(0x94, 0xA3, 0xB8);
  QPalette palette;
  palette.setColor(QPalette::Window, window);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::AlternateBase, QColor(0xF1, 0xF5, 0xF9));
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Button, base);
  palette.setColor(QPalette::ButtonText, text);
  // Tooltips swap the usual pair, light text on the dark text colour; the QToolTip rule of the
  // style sheet repeats the same two colours.
  palette.setColor(QPalette::ToolTipBase, text);
  palette.setColor(QPalette::ToolTipText, base);
  palette.setColor(QPalette::PlaceholderText, QColor(0x64, 0x74, 0x8B));
  // The sheet spells this accent out as #0F766E for focus borders, default buttons and selected
  // items, and does not follow a change of the constant.
  palette.setColor(QPalette::Highlight, kThemeAccent);
  palette.setColor(QPalette::HighlightedText, base);
  palette.setColor(QPalette::Link, kThemeAccent);
  palette.setColor(QPalette::Mid, QColor(0xCB, 0xD5, 0xE1));
  for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, disabled_text);
  // Disabled fields and buttons take the window colour and so sink into the background; this shows
  // on widgets the sheet has no rule for, such as combo boxes.
  palette.setColor(QPalette::Disabled, QPalette::Base, window);
  palette.setColor(QPalette::Disabled, QPalette::Button, window);
  return palette;
}

QString app_style_sheet() {
  // Between rules of equal weight the later one wins, so their order matters: a pressed button is
  // also hovered, and gets #CCFBF1 only because the pressed rule follows the hover rule. A more
  // specific selector wins wherever it stands: popupMode 1 (a separate menu button) keeps its 20px
  // right padding inside a toolbar, which leaves 4px beside the 16px menu part.
  return QStringLiteral(R"(
QPushButton, QToolButton {
  background: #FFFFFF; border: 1px solid #CBD5E1; border-radius: 6px; padding: 4px 10px;
}
QToolBar QToolButton { border-color: transparent; background: transparent; padding: 4px; }
QToolButton[popupMode="1"] { padding-right: 20px; }
QToolButton[popupMode="2"] { padding-right: 16px; }
QToolButton::menu-button { border: none; border-left: 1px solid #E2E8F0; width: 16px; }
QToolButton::menu-arrow { image: url(:/icons/chevron-down.svg); width: 12px; height: 12px; }
QToolButton::menu-indicator { image: url(:/icons/chevron-down.svg); width: 10px; height: 10px;
  subcontrol-origin: padding; subcontrol-position: center right; right: 3px; }
QWidget#leftRail QToolButton { border-color: transparent; background: transparent; padding: 4px 0px; }
QWidget#leftRail QToolButton:checked { background: #CCFBF1; }
QPushButton:hover, QToolButton:hover { background: #F0FDFA; border-color: #0F766E; }
QPushButton:pressed, QToolButton:pressed, QToolButton:checked { background: #CCFBF1; }
QPushButton:default { border: 1px solid #0F766E; }
QPushButton:disabled, QToolButton:disabled { color: #94A3B8; background: #F1F5F9; border-color: #E2E8F0; }
QLineEdit, QTextEdit, QPlainTextEdit {
  background: #FFFFFF; border: 1px solid #CBD5E1; border-radius: 6px; padding: 3px 6px;
}
QLineEdit:focus, QTextEdit:focus, QPlainTextEdit:focus { border-color: #0F766E; }
QLineEdit:disabled { color: #94A3B8; background: #F1F5F9; }
QListWidget, QTreeWidget, QTableWidget { background: #FFFFFF; border: 1px solid #E2E8F0; border-radius: 6px; }
QListWidget::item { padding: 3px 4px; }
QListWidget::item:selected { background: #0F766E; color: #FFFFFF; }
QToolBar { background: #FFFFFF; border-bottom: 1px solid #E2E8F0; spacing: 2px; padding: 2px 6px; }
QStatusBar { background: #FFFFFF; border-top: 1px solid #E2E8F0; }
QMenu { background: #FFFFFF; border: 1px solid #E2E8F0; padding: 4px; }
QMenu::item { padding: 4px 20px 4px 8px; border-radius: 4px; }
QMenu::item:selected { background: #F0FDFA; color: #0F172A; }
QGroupBox { border: 1px solid #E2E8F0; border-radius: 8px; margin-top: 14px; padding-top: 6px; }
QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 4px; color: #0F172A; font-weight: 600; }
QLabel#sectionHeading { color: #0F172A; font-weight: 600; padding-top: 4px; }
QToolButton[colourSwatch="true"] { padding: 3px; border-radius: 4px; }
QToolButton#chip { border: 1px solid #CBD5E1; border-radius: 10px; padding: 1px 9px; background: #FFFFFF; }
QToolButton#chip:checked { background: #0F766E; border-color: #0F766E; color: #FFFFFF; }
QToolButton#sectionHeader {
  color: #0F172A; font-weight: 600; text-align: left; background: #F1F5F9;
  border: none; border-bottom: 1px solid #E2E8F0; border-radius: 4px; padding: 5px 6px;
}
QToolButton#sectionHeader:hover { background: #F0FDFA; }
QToolButton#sectionHeader:checked, QToolButton#sectionHeader:pressed { background: #F1F5F9; }
QSplitter::handle:vertical { height: 7px; }
QSplitter::handle:hover { background: #CCFBF1; border-radius: 3px; }
QToolTip { color: #FFFFFF; background: #0F172A; border: none; padding: 4px; }
)");
}

// The style goes first, so that the palette and sheet are applied on top of it. If Fusion cannot
// be created, the current style stays and the other two are still set.
void apply_app_theme(QApplication& app) {
  if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(style);
  QApplication::setPalette(app_palette());
  app.setStyleSheet(app_style_sheet());
}

}  // namespace maquetra
