#pragma once

#include <QIcon>
#include <QStringList>

namespace maquetra {

// The windowed application: application object, container, home window, event loop.
int run_app(int argc, char** argv);
// Dispatches on the arguments: "--self-test" anywhere selects the self-test.
int run_entry(int argc, char** argv);
bool wants_self_test(const QStringList& arguments);

// "maquetra --help" and "maquetra --version": their text, printed without a window.
QString help_text();
QString version_text();

// What a path given on the command line (or by the file manager) opens.
enum class OpenKind {
  Project,      // a ".maquetra" folder, also given by its project.json
  Publisher,    // a ".pub" file, imported as a new unsaved project
  Unsupported,  // nothing opens; `message` says why
};
struct OpenTarget {
  OpenKind kind = OpenKind::Unsupported;
  QString path;     // the project folder, or the Publisher file
  QString message;  // for Unsupported
};
OpenTarget classify_open_path(const QString& path);

// The program's icon, drawn from its artwork at the sizes desktops ask for.
QIcon application_icon();

}  // namespace maquetra
