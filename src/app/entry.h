#pragma once

#include <QIcon>
#include <QStringList>

class QApplication;

namespace maquetra {

// The windowed application: application object, container, home window, event loop.
int run_app(int argc, char** argv);
// What the application object gets before any window: its name, icon, theme and fonts.
void set_up_application(QApplication& app);
// Dispatches on the arguments: "--self-test" anywhere selects the self-test.
int run_entry(int argc, char** argv);
bool wants_self_test(const QStringList& arguments);

// "maquetra --help" and "maquetra --version": their text, printed without a window.
QString help_text();
QString version_text();

// What a path given on the command line (or by the file manager) opens.
enum class OpenKind {
  Project,      // a folder holding a project.json, also given by that file
  Publisher,    // a ".pub" file, imported as a new unsaved project
  Unsupported,  // nothing opens; `message` says why
};
struct OpenTarget {
  OpenKind kind = OpenKind::Unsupported;
  QString path;     // the project folder, or the Publisher file
  QString message;  // for Unsupported
};
OpenTarget classify_open_path(const QString& path);

class HomeWindow;
// Opens what the command line names, in order, once the home window is up: an editor on
// each project, the import of each Publisher file (its folder question first), a warning
// box for anything else.
void open_command_line_paths(HomeWindow& home, const QStringList& paths);

// The program's icon, drawn from its artwork at the sizes desktops ask for.
QIcon application_icon();

}  // namespace maquetra
