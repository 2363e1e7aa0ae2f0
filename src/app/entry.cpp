#include "app/entry.h"

#include <QApplication>
#include <QMainWindow>

#include "app/container.h"
#include "app/self_test.h"

namespace maquetra {

bool wants_self_test(const QStringList& arguments) {
  return arguments.contains(QStringLiteral("--self-test"));
}

int run_app(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Maquetra"));
  const std::unique_ptr<Container> container = build_container();
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Maquetra"));
  window.resize(1100, 700);
  window.show();
  return QApplication::exec();
}

int run_entry(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  if (wants_self_test(arguments)) return run_self_test();
  return run_app(argc, argv);
}

}  // namespace maquetra
