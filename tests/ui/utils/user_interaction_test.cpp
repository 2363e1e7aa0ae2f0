#include <gtest/gtest.h>

#include <QClipboard>
#include <QFileInfo>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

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
    // The list held a single answer, so this question falls back to false.
    EXPECT_FALSE(user_interaction().ask(nullptr, "Delete Page", "Again?"));
  }
  EXPECT_EQ(&user_interaction(), desktop);
  ASSERT_EQ(scripted.messages.size(), 2);
  EXPECT_EQ(scripted.messages[0].title, "Delete Page");
}

// Answers the desktop's own save question once it is up, with `answer` acting on the box.
UserInteraction::SaveChoice answer_save_question(const std::function<void(QMessageBox&)>& answer,
                                                 QStringList* buttons = nullptr) {
  // Has to be queued before the blocking call below. Capturing by reference works because that
  // call keeps this frame alive until the box is answered.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    if (buttons != nullptr) {
      for (QAbstractButton* button : box->buttons()) *buttons << button->text();
    }
    answer(*box);
  });
  return user_interaction().ask_save_changes(nullptr, "Unsaved Changes", "Save changes to Menu before closing?");
}

TEST(UserInteraction, TheDesktopSaveQuestionCancelsOnEscape) {
  using Choice = UserInteraction::SaveChoice;
  QStringList buttons;
  EXPECT_EQ(answer_save_question([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, &buttons),
            Choice::Cancel);
  // The order of the buttons depends on the platform's style, so the names are sorted before
  // comparing.
  buttons.sort();
  EXPECT_EQ(buttons, QStringList({"Cancel", "Discard", "Save"}));
  for (const auto& [text, expected] : {std::pair{"Save", Choice::Save}, std::pair{"Discard", Choice::Discard}}) {
    const auto click = [text](QMessageBox& box) {
      for (QAbstractButton* button : box.buttons()) {
        // A click closes the box, which lets ask_save_changes return the choice.
        if (button->text() == text) button->click();
      }
    };
    EXPECT_EQ(answer_save_question(click), expected) << text;
  }
}

// Presses Escape in the modal box `show` puts up; the box closing lets `show` return. A box
// that stays is closed by force and reported.
template <typename Show>
auto escape_from(Show show, bool* stayed) {
  QTimer::singleShot(0, [] {
    if (QWidget* box = QApplication::activeModalWidget()) QTest::keyClick(box, Qt::Key_Escape);
  });
  // Started after the Escape timer, so a dialog found here outlived the key press; closing it lets
  // `show` return instead of blocking the test run.
  QTimer::singleShot(0, [stayed] {
    if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      *stayed = true;
      box->done(QDialog::Rejected);
    }
  });
  return show();
}

TEST(UserInteraction, EscapeClosesEveryDesktopBox) {
  const QStringList buttons{"Open Export Folder", "OK"};
  struct Case {
    const char* what;
    std::function<int()> show;
    int answer;
  };
  // The comma operator turns the calls without an answer into 0. For the others the result of
  // Escape is told apart: with two buttons, choose gives index 1, the last, and choose_with_list
  // gives -1, which is no button index.
  const Case cases[] = {
      {"inform", [] { return user_interaction().inform(nullptr, "Saved", "Done."), 0; }, 0},
      {"warn", [] { return user_interaction().warn(nullptr, "Careful", "Check it."), 0; }, 0},
      {"critical", [] { return user_interaction().critical(nullptr, "Failed", "No."), 0; }, 0},
      {"choose: the last button", [&] { return user_interaction().choose(nullptr, "Export Complete", "Done.", buttons); }, 1},
      {"choose with a list", [&] {
         return user_interaction().choose_with_list(nullptr, "Export Complete", "Done.", {"/x/a.png"}, buttons);
       }, -1},
  };
  for (const Case& c : cases) {
    bool stayed = false;
    EXPECT_EQ(escape_from(c.show, &stayed), c.answer) << c.what;
    EXPECT_FALSE(stayed) << c.what;
  }
}

TEST(UserInteraction, OpenInFileExplorerCreatesTheFolderFirst) {
  test::TempDir tmp;
  test::ScriptedInteraction scripted;
  ScopedUserInteraction scope(scripted);
  // Several levels are missing here, so the whole chain has to be created.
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
  // The first box gets 0, which copies the path; the second gets 1, OK, after which the clipboard
  // must still hold the first path.
  scripted.choose_answers = {0, 1};
  ScopedUserInteraction scope(scripted);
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
