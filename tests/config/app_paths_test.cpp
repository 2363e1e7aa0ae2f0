/*
 * Checks how a description of the environment becomes the application's folders, and that asking
 * for them creates them. The first cases fill a PathEnvironment by hand with folders inside a
 * temporary directory, so the result does not depend on the machine; the last two read the real
 * process instead. Development runs put everything under the source root, while packaged runs look
 * for templates beside the executable and write under a per-user root.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "config/app_paths.h"
#include "test_support.h"

namespace maquetra {
namespace {

// Leaves the application-data variables empty, so a case sets just those it is about; with none
// set, the user root falls back to the home folder.
PathEnvironment packaged_env(const test::TempDir& tmp) {
  PathEnvironment env;
  env.kind = RunKind::Packaged;
  env.executable_dir = tmp.file("install");
  env.source_root = tmp.file("checkout");
  env.home_dir = tmp.file("home");
  return env;
}

QStringList entries(const QString& dir) {
  return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(AppPaths, DevelopmentRunKeepsEverythingBesideTheSource) {
  test::TempDir tmp;
  PathEnvironment env;
  env.kind = RunKind::Development;
  env.source_root = tmp.file("checkout");
  env.executable_dir = tmp.file("checkout/build");
  env.local_app_data = tmp.file("local");

  const AppPaths paths = AppPaths::ensure_for(env);

  EXPECT_EQ(paths.root_dir, env.source_root);
  EXPECT_EQ(paths.templates_dir, env.source_root + "/templates");
  EXPECT_EQ(paths.data_dir, env.source_root + "/data");
  EXPECT_EQ(paths.settings_file, env.source_root + "/data/settings.json");
  EXPECT_EQ(paths.recent_projects_file, env.source_root + "/data/recent_projects.json");
  EXPECT_EQ(entries(env.source_root), (QStringList{"cache", "data", "models", "projects", "templates"}));
  EXPECT_FALSE(QFileInfo::exists(paths.settings_file));
  // The variable was set, yet a development run must not create its folder.
  EXPECT_FALSE(QFileInfo::exists(env.local_app_data));
}

TEST(AppPaths, PackagedRunWritesOnlyUnderTheUserRoot) {
  test::TempDir tmp;
  PathEnvironment env = packaged_env(tmp);
  env.local_app_data = tmp.file("local");
  // Made first so that the emptiness check below means nothing was written; a missing folder would
  // list as empty too.
  QDir().mkpath(env.executable_dir);

  const AppPaths paths = AppPaths::ensure_for(env);

  EXPECT_EQ(paths.root_dir, env.executable_dir);
  EXPECT_EQ(paths.templates_dir, env.executable_dir + "/templates");
  EXPECT_EQ(paths.projects_dir, env.local_app_data + "/Maquetra/projects");
  EXPECT_EQ(entries(env.local_app_data + "/Maquetra"), (QStringList{"cache", "data", "models", "projects"}));
  EXPECT_TRUE(entries(env.executable_dir).isEmpty());
}

struct UserRootCase {
  // An empty string stands for an unset variable; other values are relative to the temporary
  // folder.
  const char* local_app_data;
  const char* app_data;
  const char* xdg_data_home;
  bool windows;
  bool legacy_exists;
  const char* expected;  // the user root, relative to the temporary folder
};

class UserRootTest : public testing::TestWithParam<UserRootCase> {};

TEST_P(UserRootTest, FollowsTheVariablesThenThePlatformsHabit) {
  test::TempDir tmp;
  PathEnvironment env = packaged_env(tmp);
  const UserRootCase c = GetParam();
  env.local_app_data = *c.local_app_data ? tmp.file(c.local_app_data) : QString();
  env.app_data = *c.app_data ? tmp.file(c.app_data) : QString();
  env.xdg_data_home = *c.xdg_data_home ? tmp.file(c.xdg_data_home) : QString();
  env.windows = c.windows;
  env.legacy_user_root_exists = c.legacy_exists;

  const AppPaths paths = AppPaths::ensure_for(env);

  EXPECT_EQ(paths.data_dir, tmp.file(c.expected) + "/data");
  EXPECT_TRUE(QFileInfo(paths.data_dir).isDir());
}

// local_app_data wins, then app_data. After those, Windows or an existing old folder gives
// home/AppData/Local, even with xdg_data_home set; then comes xdg_data_home, and last
// home/.local/share.
INSTANTIATE_TEST_SUITE_P(
    Cases, UserRootTest,
    testing::Values(UserRootCase{"local", "roaming", "xdg", false, true, "local/Maquetra"},
                    UserRootCase{"", "roaming", "xdg", false, true, "roaming/Maquetra"},
                    UserRootCase{"", "", "", true, false, "home/AppData/Local/Maquetra"},
                    UserRootCase{"", "", "", false, true, "home/AppData/Local/Maquetra"},
                    UserRootCase{"", "", "xdg", false, true, "home/AppData/Local/Maquetra"},
                    UserRootCase{"", "", "xdg", false, false, "xdg/Maquetra"},
                    UserRootCase{"", "", "", false, false, "home/.local/share/Maquetra"}));

TEST(AppPaths, EnsureIsIdempotent) {
  test::TempDir tmp;
  PathEnvironment env = packaged_env(tmp);
  const AppPaths first = AppPaths::ensure_for(env);
  // Listed between the two calls, so the second is shown to add nothing to what the first made.
  const QStringList created = entries(tmp.file("home/.local/share/Maquetra"));
  const AppPaths second = AppPaths::ensure_for(env);
  EXPECT_EQ(first, second);
  EXPECT_EQ(entries(tmp.file("home/.local/share/Maquetra")), created);
  EXPECT_EQ(created, (QStringList{"cache", "data", "models", "projects"}));
}

TEST(AppPaths, CurrentEnvironmentSeesAnOldAppDataFolder) {
  test::TempDir tmp;
  // HOME belongs to the whole process, so it is put back at the end; EXPECT checks do not return
  // early, which lets a failed one still reach that line.
  const QByteArray home = qgetenv("HOME");
  qputenv("HOME", tmp.file("home").toUtf8());
  EXPECT_FALSE(AppPaths::_current_environment().legacy_user_root_exists);
  QDir().mkpath(tmp.file("home/AppData/Local/Maquetra"));
  EXPECT_TRUE(AppPaths::_current_environment().legacy_user_root_exists);
  qputenv("HOME", home);
}

TEST(AppPaths, TestBinaryIsADevelopmentRun) {
  // The test binaries run from the build tree of this checkout.
  EXPECT_FALSE(AppPaths::_is_packaged());
  EXPECT_EQ(AppPaths::_current_environment().kind, RunKind::Development);
}

}  // namespace
}  // namespace maquetra
