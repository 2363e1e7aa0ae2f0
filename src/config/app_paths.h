#pragma once

#include <QString>
#include <QStringList>

namespace maquetra {

// How the running program was started: from a build inside a source checkout
// (development) or as an installed program (packaged).
enum class RunKind { Development, Packaged };

// Inputs of the folder rules, gathered once so that the rules can be tested
// without changing the real process environment.
struct PathEnvironment {
  RunKind kind = RunKind::Development;
  QString executable_dir;   // folder holding the running executable
  QString source_root;      // top of the source checkout (development runs)
  QString local_app_data;   // value of LOCALAPPDATA ("" when unset)
  QString app_data;         // value of APPDATA ("" when unset)
  QString home_dir;         // the user's home folder
  QString xdg_data_home;    // value of XDG_DATA_HOME ("" when unset)
  bool windows = false;     // the program runs on Windows
  // Whether the home folder's AppData/Local/Maquetra exists (where earlier versions kept
  // user data on every system).
  bool legacy_user_root_exists = false;
};

// The application's read-only and writable folders.
struct AppPaths {
  QString root_dir;
  QString data_dir;
  QString projects_dir;
  QString templates_dir;
  QString models_dir;
  QString cache_dir;
  QString settings_file;
  QString recent_projects_file;

  bool operator==(const AppPaths&) const = default;

  // Works out the folders of this process, creates the writable ones and returns them.
  static AppPaths ensure_default();
  // The same for an explicit environment (used by ensure_default and by tests).
  static AppPaths ensure_for(const PathEnvironment& env);
  // The folder record without touching the disk.
  static AppPaths compute(const PathEnvironment& env);

  static PathEnvironment _current_environment();
  static bool _is_packaged();
  static QString _app_root(const PathEnvironment& env);
  static QString _user_data_root(const PathEnvironment& env);
};

// The folder of the font files bundled with the program: third_party/fonts of a checkout
// (filled by scripts/fetch-fonts.sh), the fonts folder beside an installed executable.
QString bundled_fonts_dir(const PathEnvironment& env);

// Creates a folder with its missing parents; an existing folder is fine.
// Throws std::runtime_error when the folder cannot be created.
void make_dirs(const QString& path);

// The same for the folders the program sets up as it starts (the user-data folders, the
// services' own): one that cannot be created is noted instead of stopping the start, and
// what needs it later fails with its own message.
void prepare_folder(const QString& path);
// The folders prepare_folder could not create since the last call, one sentence each
// ("Could not create the folder {path}: {what is in the way}."), for the windows to show.
QStringList take_folder_problems();

}  // namespace maquetra
