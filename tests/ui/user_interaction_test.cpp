/*
 * Checks how a scripted interaction stands in for the desktop's dialogs and how
 * open_in_file_explorer behaves with it. A ScopedUserInteraction swaps the object
 * user_interaction() returns until the scope ends; the script hands out prepared answers and
 * records messages and opened folders for the checks.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>

#include "scripted_interaction.h"
#include "test_support.h"
#include "ui/utils/user_interaction.h"

namespace maquetra {
namespace {

TEST(UserInteraction, ScriptedAnswersReplaceTheDesktopForTheirScope) {
  test::ScriptedInteraction scripted;
  scripted.ask_answers = {true};
  UserInteraction* desktop = &user_interaction();
  {
    ScopedUserInteraction scope(scripted);
    EXPECT_EQ(&user_interaction(), &scripted);
    EXPECT_TRUE(user_interaction().ask(nullptr, "Delete Page", "Delete?"));
    // The one prepared answer is used up, so this second question gets false.
    EXPECT_FALSE(user_interaction().ask(nullptr, "Delete Page", "Again?"));
  }
  EXPECT_EQ(&user_interaction(), desktop);
  ASSERT_EQ(scripted.messages.size(), 2);
  EXPECT_EQ(scripted.messages[0].title, "Delete Page");
}

TEST(UserInteraction, OpenInFileExplorerCreatesTheFolderFirst) {
  test::TempDir tmp;
  test::ScriptedInteraction scripted;
  ScopedUserInteraction scope(scripted);
  const QString folder = tmp.file("exports/new/deep");
  open_in_file_explorer(folder);
  EXPECT_TRUE(QFileInfo(folder).isDir());
  EXPECT_EQ(scripted.opened_folders, QStringList{folder});
  EXPECT_TRUE(scripted.messages.isEmpty());
}

TEST(UserInteraction, AFolderNoProgramCanOpenIsShownWithItsPathToCopy) {
  test::TempDir tmp;
  test::ScriptedInteraction scripted;
  scripted.file_manager_opens = false;
  // Answer 0 to the first box copies the path; answer 1 to the second is OK, which leaves the
  // clipboard holding the first path.
  scripted.choose_answers = {0, 1};
  ScopedUserInteraction scope(scripted);
  // A known text beforehand, so that the later match can only come from the copy.
  QGuiApplication::clipboard()->setText("before");

  open_in_file_explorer(tmp.file("exports"));
  ASSERT_EQ(scripted.messages.size(), 1);
  EXPECT_EQ(scripted.messages[0].kind, "choose");
  EXPECT_EQ(scripted.messages[0].title, "Open Folder");
  EXPECT_TRUE(scripted.messages[0].text.contains(tmp.file("exports")));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), tmp.file("exports"));

  // Closing the box with OK copies nothing.
  open_in_file_explorer(tmp.file("other"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), tmp.file("exports"));
}

}  // namespace
}  // namespace maquetra
