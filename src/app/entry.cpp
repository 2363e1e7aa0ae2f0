#include "app/entry.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QSessionManager>
#include <QSvgRenderer>
#include <QTimer>
#include <cstdio>

#include "app/container.h"
#include "app/self_test.h"
#include "config/interface_language.h"
#include "document/font_library.h"
#include "document/scratch_folder.h"
#include "jobs/job_runner.h"
#include "maquetra_version.h"
#include "ui/home/home_window.h"
#include "ui/utils/app_theme.h"
#include "ui/utils/interface_translations.h"
#include "ui/utils/user_interaction.h"
#include "ui/utils/wheel_guard.h"

namespace maquetra {

bool wants_self_test(const QStringList& arguments) {
  return arguments.contains(QStringLiteral("--self-test"));
}

QString help_text() {
  return QStringLiteral(
      "Usage: maquetra [PATH...]\n"
      "\n"
      "Opens the home window, and an editor window for each PATH:\n"
      "  a project folder (any folder holding a project.json) or its project.json\n"
      "  opens the project;\n"
      "  a Publisher file (.pub) is imported as a new unsaved project.\n"
      "\n"
      "Options:\n"
      "  --help         show this text and exit\n"
      "  --version      show the version and exit\n"
      "  --self-test    run the installation checks and exit with their result\n");
}

QString version_text() { return QStringLiteral("Maquetra " MAQUETRA_VERSION "\n"); }

OpenTarget classify_open_path(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return {OpenKind::Unsupported, path, QStringLiteral("%1 was not found.").arg(path)};
  // Any folder holding a project.json is a project, whatever its name, as for the
  // command-line tool: a copied or renamed project folder still opens.
  if (info.isDir() && QFileInfo(QDir(info.absoluteFilePath()).filePath(QStringLiteral("project.json"))).isFile()) {
    return {OpenKind::Project, info.absoluteFilePath(), {}};
  }
  if (info.isFile() && info.fileName() == QLatin1String("project.json")) {
    return {OpenKind::Project, info.absolutePath(), {}};
  }
  if (info.isFile() && info.suffix().compare(QLatin1String("pub"), Qt::CaseInsensitive) == 0) {
    return {OpenKind::Publisher, info.absoluteFilePath(), {}};
  }
  return {OpenKind::Unsupported, path,
          QStringLiteral("%1 cannot be opened. Maquetra opens project folders (a folder holding a project.json), "
                         "their project.json and Publisher files (.pub).")
              .arg(path)};
}

void open_command_line_paths(HomeWindow& home, const QStringList& paths) {
  for (const QString& path : paths) {
    const OpenTarget target = classify_open_path(path);
    switch (target.kind) {
      case OpenKind::Project:
        home.open_project_folder(target.path);
        break;
      case OpenKind::Publisher:
        home.open_publisher_file(target.path);
        break;
      case OpenKind::Unsupported:
        user_interaction().warn(&home, QStringLiteral("Cannot Open"), target.message);
        break;
    }
  }
}

QIcon application_icon() {
  QSvgRenderer artwork(QStringLiteral(":/maquetra/maquetra.svg"));
  QIcon icon;
  // Without readable artwork the icon stays empty, and start-up goes on.
  if (!artwork.isValid()) return icon;
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    QPixmap pixmap(size, size);
    // A new pixmap's contents are undefined, so it is cleared before the artwork is drawn over it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    artwork.render(&painter);
    // Painting must end before the pixmap is handed to the icon.
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

void set_up_application(QApplication& app) {
  QApplication::setApplicationName(QStringLiteral("Maquetra"));
  QApplication::setApplicationVersion(QStringLiteral(MAQUETRA_VERSION));
  QApplication::setDesktopFileName(QStringLiteral("maquetra"));
  QApplication::setWindowIcon(application_icon());
  apply_app_theme(app);
  install_wheel_guard(app);
  ensure_application_fonts();
}

int run_app(int argc, char** argv) {
  install_scratch_cleanup();
  remove_abandoned_scratch_folders();
  QApplication app(argc, argv);
  set_up_application(app);
  const std::unique_ptr<Container> container = build_container();
  // The interface speaks the language chosen under "Language", else the system's.
  install_interface_translations(resolve_interface_language(load_language_choice(*container->settings_store),
                                                            QLocale::system().uiLanguages()));
  HomeWindow window(*container);
  // The desktop session ending is a quit: every open editor asks about its unsaved
  // changes, and a Cancel keeps the session (and the application) going.
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &window, [&window](QSessionManager& session) {
    if (!window.close_editors()) session.cancel();
  });
  window.show();
  // Qt's own options are gone from the list; what is left after the program is paths.
  const QStringList paths = QApplication::arguments().mid(1);
  if (!paths.isEmpty()) QTimer::singleShot(0, &window, [&window, paths] { open_command_line_paths(window, paths); });
  const int status = QApplication::exec();
  // Every job stops (cancelled, waited for) before any window or service it may use goes.
  // Work that does not stop in time is left to the end of the process: nothing it uses is
  // destroyed under it.
  if (!container->job_runner->stop_all(QUIT_WAIT_FOR_JOBS)) end_process_now(status);
  return status;
}

int run_entry(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  // Options count wherever they stand and in this order: `maquetra Flyer.pub --version` prints the
  // version and opens nothing, and --self-test wins over --help.
  if (wants_self_test(arguments)) return run_self_test();
  const auto print = [](const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stdout);
    // The exit status, which the callers below return directly.
    return 0;
  };
  if (arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"))) {
    return print(help_text());
  }
  if (arguments.contains(QStringLiteral("--version"))) return print(version_text());
  return run_app(argc, argv);
}

}  // namespace maquetra
