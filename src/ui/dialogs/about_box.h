#pragma once

#include <QString>

class QWidget;

namespace maquetra {

// The text of "About Maquetra": the version, what the program is for, its licence and, when
// `licences_file` is given, the file listing the licences of everything shipped with it.
QString about_text(const QString& version, const QString& licences_file);

// The copyright file of an installation, share/doc/maquetra/copyright two folders above
// the program's own folder (lib/maquetra); empty when the program runs from elsewhere.
QString installed_licences_file(const QString& program_dir);

// Shows the about box of the running program (its application version).
void show_about_box(QWidget* parent);

}  // namespace maquetra
