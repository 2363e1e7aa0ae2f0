#include <gtest/gtest.h>

#include <QFileInfo>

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
}

}  // namespace
}  // namespace maquetra
