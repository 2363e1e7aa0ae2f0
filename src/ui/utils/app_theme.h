#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

class QApplication;

namespace maquetra {

// The application's one light theme: the accent is the teal of the program's icon.
inline const QColor kThemeAccent = QColor(0x0F, 0x76, 0x6E);

// The palette: light surfaces, slate text, the accent for highlights and links, and
// disabled texts that stay readable.
QPalette app_palette();
// The application style sheet: spacing, rounded buttons and fields with hover and pressed
// states (spin and combo boxes keep the style's own look and arrows), and panel section
// headings (QLabel#sectionHeading, QGroupBox titles, the headers of foldable sections, colour swatches). A widget's own
// style sheet still wins where it sets something.
QString app_style_sheet();
// Sets the style, palette and style sheet on the application (once, at start-up).
void apply_app_theme(QApplication& app);

}  // namespace maquetra
