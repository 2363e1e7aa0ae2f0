#pragma once

#include <QIcon>
#include <QStringList>

namespace maquetra {

// The windowed application: application object, container, home window, event loop.
int run_app(int argc, char** argv);
// Dispatches on the arguments: "--self-test" anywhere selects the self-test.
int run_entry(int argc, char** argv);
bool wants_self_test(const QStringList& arguments);

// The program's icon, drawn from its artwork at the sizes desktops ask for.
QIcon application_icon();

}  // namespace maquetra
