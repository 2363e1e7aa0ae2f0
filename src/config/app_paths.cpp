#include "config/app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <stdexcept>

#include "config/notice_board.h"

namespace maquetra {

namespace {

QString join(const QString& base, const QString& name) {
  return QDir::cleanPath(base + QLatin1Char('/') + name);
}

QString env_value(const char* name) { return qEnvironmentVariable(name); }

QString executable_dir() {
  if (QCoreApplication::instance() != nullptr) return QCoreApplication::applicationDirPath();
  // Before an application object exists: ask the kernel for the running executable.
  QFileInfo self(QStringLiteral("/proc/self/exe"));
  return self.exists() ? QFileInfo(self.symLinkTarget()).absolutePath() : QDir::currentPath();
}

// Where user data lived when neither LOCALAPPDATA nor APPDATA was set, on every system.
QString legacy_user_root(const QString& home_dir) {
  return join(join(join(home_dir, "AppData"), "Local"), "Maquetra");
}

bool is_inside(const QString& path, const QString& folder) {
  const QString p = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  const QString f = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
  return p == f || p.startsWith(f + QLatin1Char('/'));
}

}  // namespace

void make_dirs(const QString& path) {
  if (!QDir().mkpath(path)) {
    throw std::runtime_error("Could not create folder " + path.toStdString());
  }
}

namespace {

NoticeBoard& folder_problems() {
  static NoticeBoard board;
  return board;
}

// Why a folder could not be made: what stands in its way.
QString folder_obstacle(const QString& path) {
  for (QFileInfo at(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));;
       at = QFileInfo(at.absolutePath())) {
    if (at.exists() || at.isSymLink()) {
      return at.isDir() ? QStringLiteral("%1 cannot be written to").arg(at.absoluteFilePath())
                        : QStringLiteral("%1 is in the way and is not a folder").arg(at.absoluteFilePath());
    }
    if (at.isRoot()) return QStringLiteral("the disk refused it");
  }
}

}  // namespace

void prepare_folder(const QString& path) {
  if (QDir().mkpath(path)) return;
  folder_problems().post(QStringLiteral("Could not create the folder %1: %2.").arg(path, folder_obstacle(path)));
}

QStringList take_folder_problems() { return folder_problems().take(); }

// A development run is a program started from the build tree of a source checkout that
// still exists: the executable lies inside the build folder configured for that checkout
// and the checkout still holds its configuration module. Anything else (an installed copy,
// a build folder moved elsewhere) is a packaged run.
bool AppPaths::_is_packaged() {
  const QString source_root = QStringLiteral(MAQUETRA_SOURCE_ROOT);
  const QString build_root = QStringLiteral(MAQUETRA_BUILD_ROOT);
  const bool from_build_tree = is_inside(executable_dir(), build_root);
  const bool checkout_present = QFileInfo(join(source_root, "src/config")).isDir();
  return !(from_build_tree && checkout_present);
}

PathEnvironment AppPaths::_current_environment() {
  PathEnvironment env;
  env.kind = _is_packaged() ? RunKind::Packaged : RunKind::Development;
  env.executable_dir = executable_dir();
  env.source_root = QStringLiteral(MAQUETRA_SOURCE_ROOT);
  env.local_app_data = env_value("LOCALAPPDATA");
  env.app_data = env_value("APPDATA");
  env.home_dir = QDir::homePath();
  env.xdg_data_home = env_value("XDG_DATA_HOME");
#ifdef Q_OS_WIN
  env.windows = true;
#endif
  env.legacy_user_root_exists = QFileInfo(legacy_user_root(env.home_dir)).isDir();
  return env;
}

QString AppPaths::_app_root(const PathEnvironment& env) {
  if (env.kind == RunKind::Development) return QDir::cleanPath(env.source_root);
  // An installed program is a plain folder (no self-unpacking archive), so its resources
  // sit beside the executable.
  return QDir::cleanPath(env.executable_dir);
}

QString bundled_fonts_dir(const PathEnvironment& env) {
  const QString root = AppPaths::_app_root(env);
  return env.kind == RunKind::Development ? join(root, "third_party/fonts") : join(root, "fonts");
}

QString AppPaths::_user_data_root(const PathEnvironment& env) {
  if (!env.local_app_data.isEmpty()) return join(env.local_app_data, "Maquetra");
  if (!env.app_data.isEmpty()) return join(env.app_data, "Maquetra");
  // Elsewhere than on Windows user data belongs under the XDG data folder, unless an earlier
  // version already keeps projects and settings in AppData/Local, which stays in use so
  // that nothing seems to vanish.
  if (env.windows || env.legacy_user_root_exists) return legacy_user_root(env.home_dir);
  const QString xdg = env.xdg_data_home.isEmpty() ? join(join(env.home_dir, ".local"), "share") : env.xdg_data_home;
  return join(xdg, "Maquetra");
}

AppPaths AppPaths::compute(const PathEnvironment& env) {
  AppPaths paths;
  paths.root_dir = _app_root(env);
  paths.templates_dir = join(paths.root_dir, "templates");
  const QString user_root = env.kind == RunKind::Packaged ? _user_data_root(env) : paths.root_dir;
  paths.data_dir = join(user_root, "data");
  paths.projects_dir = join(user_root, "projects");
  paths.models_dir = join(user_root, "models");
  paths.cache_dir = join(user_root, "cache");
  paths.settings_file = join(paths.data_dir, "settings.json");
  paths.recent_projects_file = join(paths.data_dir, "recent_projects.json");
  return paths;
}

AppPaths AppPaths::ensure_for(const PathEnvironment& env) {
  AppPaths paths = compute(env);
  for (const QString& dir : {paths.data_dir, paths.projects_dir, paths.models_dir, paths.cache_dir}) {
    prepare_folder(dir);
  }
  // A packaged run never writes into the application root: its templates ship with it.
  if (env.kind == RunKind::Development) prepare_folder(paths.templates_dir);
  return paths;
}

AppPaths AppPaths::ensure_default() { return ensure_for(_current_environment()); }

}  // namespace maquetra
