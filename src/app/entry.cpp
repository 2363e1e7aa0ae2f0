#include "app/entry.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QSessionManager>
#include <QSvgRenderer>

#include "app/container.h"
#include "app/self_test.h"
#include "document/font_library.h"
#include "ui/utils/app_theme.h"
#include "ui/windows/home_window.h"

namespace maquetra {

bool wants_self_test(const QStringList& arguments) {
  return arguments.contains(QStringLiteral("--self-test"));
}

QIcon application_icon() {
  QSvgRenderer artwork(QStringLiteral(":/maquetra/maquetra.svg"));
  QIcon icon;
  if (!artwork.isValid()) return icon;
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    artwork.render(&painter);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

int run_app(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Maquetra"));
  QApplication::setDesktopFileName(QStringLiteral("maquetra"));
  QApplication::setWindowIcon(application_icon());
  apply_app_theme(app);
  register_application_fonts();
  const std::unique_ptr<Container> container = build_container();
  HomeWindow window(*container);
  // The desktop session ending is a quit: every open editor asks about its unsaved
  // changes, and a Cancel keeps the session (and the application) going.
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &window, [&window](QSessionManager& session) {
    if (!window.close_editors()) session.cancel();
  });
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
