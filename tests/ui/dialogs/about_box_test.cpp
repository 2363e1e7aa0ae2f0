/*
 * Pins down the wording of the about text, the lookup of the licence file beside an installed
 * program, and the home window button that shows the text. The first two tests call plain
 * functions with strings and a temporary directory. The last clicks the real button and reads the
 * message the fixture recorded.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QPushButton>

#include "ui/dialogs/about_box.h"
#include "ui/home/home_window.h"
#include "ui_test_support.h"

namespace maquetra {
namespace {

TEST(AboutBox, NamesTheVersionTheLicenceAndWhereTheOtherLicencesAre) {
  const QString with_file = about_text("1.2.3+git4.gabcdef0", "/usr/share/doc/maquetra/copyright");
  EXPECT_TRUE(with_file.startsWith("Maquetra 1.2.3+git4.gabcdef0\n")) << with_file.toStdString();
  EXPECT_TRUE(with_file.contains("GNU General Public License, version 3 or later"));
  EXPECT_TRUE(with_file.contains("listed in /usr/share/doc/maquetra/copyright."));
  // A run from a build tree has no copyright file to point at.
  const QString without = about_text("1.2.3", QString());
  EXPECT_FALSE(without.contains("listed in")) << without.toStdString();
}

TEST(AboutBox, FindsTheCopyrightFileOfTheInstallationAroundTheProgram) {
  test::TempDir dir;
  const QString program_dir = dir.file("usr/lib/maquetra");
  QDir().mkpath(program_dir);
  // The documentation directory and its file do not exist yet, so the lookup answers with an empty
  // string, the same value the first test passes as having no file.
  EXPECT_EQ(installed_licences_file(program_dir), QString());
  QDir().mkpath(dir.file("usr/share/doc/maquetra"));
  test::write_all(dir.file("usr/share/doc/maquetra/copyright"), "Format: x\n");
  EXPECT_EQ(installed_licences_file(program_dir), dir.file("usr/share/doc/maquetra/copyright"));
}

TEST(AboutBox, TheHomeWindowShowsItWithTheRunningVersion) {
  test::UiFixture fixture;
  fixture.skip_welcome_note();
  // The application version is global to the process, so it is put back right after the click,
  // before a failing ASSERT could leave the test early.
  const QString version = QCoreApplication::applicationVersion();
  QCoreApplication::setApplicationVersion("9.8.7+git6.g5432100");
  HomeWindow window(fixture.container());
  test::find_button(window, "About Maquetra")->click();
  QCoreApplication::setApplicationVersion(version);
  ASSERT_EQ(fixture.interaction.messages.size(), 1);
  EXPECT_EQ(fixture.interaction.last_message().title, "About Maquetra");
  EXPECT_TRUE(fixture.interaction.last_message().text.startsWith("Maquetra 9.8.7+git6.g5432100\n"));
}

}  // namespace
}  // namespace maquetra
