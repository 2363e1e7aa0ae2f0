#include <gtest/gtest.h>

#include <QTest>
#include <QTextCursor>
#include <functional>

#include "document/document_json.h"
#include "editor/design_scene.h"
#include "editor/history_manager.h"
#include "editor/shape_items.h"
#include "editor/text_graphics_item.h"
#include "editor_test_support.h"
#include "test_support.h"

namespace maquetra {
namespace {

std::string text_of(const ProjectModel& project) { return project_to_compact_text(project); }

// Equal snapshots, or where the first difference lies.
::testing::AssertionResult same_snapshot(const std::string& actual, const std::string& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  // The scan stops at the first differing byte, or at the end of the shorter text when one is a
  // prefix of the other.
  size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  // The excerpt starts up to 60 bytes before the difference, which leaves about 80 of its 140
  // bytes for what follows. A difference at 200 prints from 140, one at 30 from 0. The start stays
  // within both texts, as substr would throw past the end.
  const size_t from = at < 60 ? 0 : at - 60;
  return ::testing::AssertionFailure()
         << "snapshots differ at " << at << ":\n  actual   ..." << actual.substr(from, 140)
         << "\n  expected ..." << expected.substr(from, 140);
}

// Undo needs a state beneath the newest one to return to, so it yields nothing with no capture at
// all and nothing with just one.
TEST(HistoryManager, TheOpeningSnapshotIsNeverUndone) {
  HistoryManager history;
  ProjectModel project = test::make_project();
  EXPECT_FALSE(history.undo(project));
  history.capture(project);
  EXPECT_FALSE(history.undo(project));
  EXPECT_FALSE(history.redo(project));
  EXPECT_EQ(history.undo_depth(), 1u);
  EXPECT_FALSE(history.can_undo());
}

TEST(HistoryManager, AStepKeepsTheNameItWasTakenWith) {
  HistoryManager history;
  ProjectModel project = test::make_project();
  history.capture(project);
  EXPECT_EQ(history.undo_name(), "");
  project.name = "Renamed";
  history.capture(project, QString(), "Apply Headline");
  EXPECT_EQ(history.undo_name(), "Apply Headline");
  history.capture(project, QString(), "Something Else");  // the same state: no step, no new name
  EXPECT_EQ(history.undo_name(), "Apply Headline");
  history.undo(project);
  EXPECT_EQ(history.undo_name(), "");
}

// Only a capture that changes the document is a step: it empties the redo stack, while one
// that changes nothing, or only the page shown or the time of the last autosave, keeps it.
TEST(HistoryManager, OnlyACaptureThatChangesTheDocumentIsAStepAndEmptiesRedo) {
  HistoryManager history;
  ProjectModel project = test::make_project();
  project.add_page(QStringLiteral("Back"));
  history.capture(project);
  history.capture(project, QString(), "Nothing");
  EXPECT_EQ(history.undo_depth(), 1u);

  project.name = "Changed";
  history.capture(project, QString(), "Rename");
  std::optional<ProjectModel> shown = history.undo(project);
  ASSERT_TRUE(shown);
  history.capture(*shown, QString(), "Group");  // a command that changed nothing
  EXPECT_TRUE(history.can_redo());
  shown->set_active_page(1);
  shown->updated_at = "2027-01-02T10:00:00.000000+00:00";
  history.capture(*shown, QString(), "Autosave");
  EXPECT_EQ(history.undo_depth(), 1u) << "the view and the autosave time are no step";
  ASSERT_EQ(history.redo_name(), "Rename");

  shown->name = "Other";
  history.capture(*shown, QString(), "Rename Again");
  EXPECT_FALSE(history.can_redo());
  EXPECT_FALSE(history.redo(*shown));
  // The last snapshot took over the page shown: undoing the new step shows that page.
  std::optional<ProjectModel> before = history.undo(*shown);
  ASSERT_TRUE(before);
  EXPECT_EQ(before->active_page_index, 1);
}

// Each step keeps its name through undo and redo: the menu reads "Undo {name}" for the step
// an undo takes back and "Redo {name}" for the one a redo brings back.
TEST(HistoryManager, StepsKeepTheirNamesThroughUndoAndRedo) {
  HistoryManager history;
  ProjectModel project = test::make_project();
  EXPECT_EQ(history.undo_name(), "");
  history.capture(project, QString(), "Opening");
  EXPECT_EQ(history.undo_name(), "") << "the opening state is no step";
  project.name = "Moved";
  history.capture(project, QString(), "Move");
  project.name = "Fonted";
  history.capture(project, QString(), "Change Font");
  int changes = 0;
  history.set_on_change([&] { ++changes; });
  EXPECT_EQ(history.undo_name(), "Change Font");
  std::optional<ProjectModel> shown = history.undo(project);
  EXPECT_EQ(history.undo_name(), "Move");
  EXPECT_EQ(history.redo_name(), "Change Font");
  shown = history.undo(*shown);
  EXPECT_EQ(history.undo_name(), "");
  EXPECT_EQ(history.redo_name(), "Move");
  shown = history.redo(*shown);
  EXPECT_EQ(shown->name, "Moved");
  EXPECT_EQ(history.undo_name(), "Move");
  EXPECT_EQ(history.redo_name(), "Change Font");
  EXPECT_EQ(changes, 3);
}

// A project of five pages of a few layers each, every page different.
ProjectModel five_pages() {
  ProjectModel project = test::make_project();
  for (int page = 0; page < 5; ++page) {
    // The new project already has its first page, so four more are added. An added page becomes
    // the active one, which is where set_layers puts its layers.
    if (page > 0) project.add_page(QStringLiteral("Page %1").arg(page + 1));
    std::vector<LayerModel> layers;
    for (int i = 0; i < 6; ++i) {
      const QString id = QStringLiteral("p%1-l%2").arg(page).arg(i);
      // Odd indices give shapes, so layers[1] of a page is a shape at x = 40, which the first step
      // of the next test moves to 65.
      layers.push_back(i % 2 ? test::shape_layer(id, i * 40, page * 30, 100, 80)
                             : test::text_layer(id, QStringLiteral("Offer %1 on page %2").arg(i).arg(page), 20, i * 50));
    }
    project.set_layers(layers);
  }
  project.set_active_page(0);
  return project;
}

// Pages that a step leaves alone are shared with the snapshot before it; undo and redo still
// give back exactly the documents captured, whatever the step did to the page list.
TEST(HistoryManager, StepsShareUnchangedPagesAndRestoreExactly) {
  struct Step {
    const char* name;
    std::function<void(ProjectModel&)> change;
  };
  const std::vector<Step> steps = {
      {"move a layer on page 3", [](ProjectModel& p) { p.pages[2].layers[1].base().x += 25; }},
      {"rename page 5", [](ProjectModel& p) { p.pages[4].name = "Back cover"; }},
      {"add a page", [](ProjectModel& p) { p.add_page(QStringLiteral("Extra")); }},
      {"duplicate page 2", [](ProjectModel& p) { p.duplicate_page(1); }},
      {"remove page 1", [](ProjectModel& p) { p.remove_page(0); }},
      {"move page 4 up", [](ProjectModel& p) { p.move_page(3, -1); }},
      {"rename the project", [](ProjectModel& p) { p.name = "Renamed"; }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    HistoryManager history;
    ProjectModel project = five_pages();
    history.capture(project);
    const ProjectModel before = project;
    const std::size_t bytes_before = history.stored_bytes();
    step.change(project);
    history.capture(project);
    ASSERT_EQ(history.undo_depth(), 2u);
    const std::size_t added = history.stored_bytes() - bytes_before;
    EXPECT_LT(added, bytes_before / 3) << "at most the changed or new page is stored again";

    const ProjectModel after = project;
    std::optional<ProjectModel> undone = history.undo(project);
    ASSERT_TRUE(undone);
    EXPECT_EQ(*undone, before);
    EXPECT_EQ(text_of(*undone), text_of(before));
    std::optional<ProjectModel> redone = history.redo(*undone);
    ASSERT_TRUE(redone);
    EXPECT_EQ(*redone, after);
  }
}

TEST(HistoryManager, RollbackDropsTheStepsTakenSinceAndReturnsThatState) {
  HistoryManager history;
  ProjectModel project = five_pages();
  history.capture(project);
  const ProjectModel opening = project;
  project.pages[1].layers.clear();
  history.capture(project);
  project.name = "Half-way";
  history.capture(project);
  ASSERT_EQ(history.undo_depth(), 3u);

  // The argument is the number of snapshots to keep. Of the three taken, the renamed project and
  // the one with an emptied second page are dropped, and the opening one is returned. With nothing
  // beneath it, undo then has nowhere to go.
  EXPECT_EQ(history.rollback_to(1), opening);
  EXPECT_EQ(history.undo_depth(), 1u);
  EXPECT_FALSE(history.undo(opening));
}

// An editor's use of the scene and its history: commands write back and capture before and
// after they change the document; undo and redo replace the document and rebuild.
class Session {
 public:
  Session(ProjectModel project, const QString& assets)
      : project_(std::move(project)), scene_(project_, QString(), assets), view_(scene_) {
    // The opening snapshot is taken in written-back form, so that the first command's own
    // before-capture adds no step that shows no change.
    scene_.sync_back_to_project();
    history_.capture(project_);
  }
  // The first capture records edits made since the last one, such as a drag, as a step of their
  // own, so undoing the command does not take them back too. With no such edits it equals the
  // newest snapshot and adds nothing. The second capture records the result.
  void command(const std::function<void()>& change) {
    scene_.sync_back_to_project();
    history_.capture(project_);
    change();
    scene_.sync_back_to_project();
    history_.capture(project_);
  }
  bool undo() { return replace_with(history_.undo(current())); }
  bool redo() { return replace_with(history_.redo(current())); }
  // The document as the editor would save it now.
  std::string saved() {
    scene_.sync_back_to_project();
    return text_of(project_);
  }
  ProjectModel& project() { return project_; }
  DesignScene& scene() { return scene_; }
  test::ViewHarness& view() { return view_; }
  HistoryManager& history() { return history_; }

 private:
  // Items moved in the view reach the project only by a write-back. Doing it here means that undo
  // and redo are given what the scene shows, and can return it later.
  const ProjectModel& current() {
    scene_.sync_back_to_project();
    return project_;
  }
  // An empty result means there was no step to take, and project and scene stay as they are.
  // Otherwise the project is replaced first, because the scene calls after it build from its new
  // content.
  bool replace_with(std::optional<ProjectModel> restored) {
    if (!restored) return false;
    project_ = std::move(*restored);
    scene_.set_project(project_);
    scene_._build_page();
    scene_._rebuild_from_project();
    return true;
  }

  // The order of the members matters: the scene is constructed on project_ and the view on the
  // scene, and destruction runs the other way round, so neither outlives what it uses.
  ProjectModel project_;
  DesignScene scene_;
  test::ViewHarness view_;
  HistoryManager history_;
};

// A page with every kind of layer: styled text, a fitted picture, an icon, a gradient card with
// a shadow, and a group.
class HistoryRoundTrip : public ::testing::Test {
 protected:
  void SetUp() override {
    test::write_band_picture(dir.file("photo.png"), 400, 200, {Qt::red, Qt::blue});
    test::write_svg_rect(dir.file("logo.svg"), 20, 10);
    LayerModel headline = test::text_layer("headline", "Spring sale\nToday only", 100, 80);
    // Joined together, the three runs spell the text given to text_layer, line break included.
    headline.as<TextObjectModel>()->runs = {{"Spring ", {}, {}, {}, {}, {}, {}},
                                            {"sale", true, {}, {}, QStringLiteral("#c81e1e"), {}, {}},
                                            {"\nToday only", {}, true, {}, {}, {}, {}}};
    headline.as<TextObjectModel>()->text_padding = 8;
    LayerModel card = test::shape_layer("card", 60, 400, 300, 180);
    card.as<ShapeObjectModel>()->gradient = GradientModel{};
    card.as<ShapeObjectModel>()->corner_radius = 24;
    card.base().shadow = ShadowModel{};
    ProjectModel project =
        test::make_project(1080, 1080,
                           {card, test::image_layer("photo", "photo.png", 500, 100, 320, 320),
                            test::icon_layer("logo", "logo.svg", 800, 800, 160, 160), headline,
                            test::shape_layer("badge", 700, 600, 120, 120, "ellipse")});
    // The group joins the first and the last layer of the list, so undo has to restore membership
    // as well as the layers themselves.
    project.group_layers({"card", "badge"}, QStringLiteral("Offer"));
    session = std::make_unique<Session>(std::move(project), dir.path());
  }
  // Looks the item up at the time of the call, since undo and redo rebuild the scene and a pointer
  // kept from before may no longer be valid.
  QGraphicsItem* item(const QString& id) const { return session->scene().get_item_by_layer_id(id); }

  // Declared before the session, so the picture files outlive the scene that shows them.
  test::TempDir dir;
  std::unique_ptr<Session> session;
};

TEST_F(HistoryRoundTrip, EveryCommandUndoesToTheOriginalAndRedoesToTheChangedDocument) {
  struct Command {
    const char* name;
    std::function<void()> run;
  };
  const std::vector<Command> commands = {
      {"add text", [&] { session->scene().add_text(); }},
      {"add card", [&] { session->scene().add_rounded_card(); }},
      {"add picture", [&] { session->scene().add_image_asset("photo.png"); }},
      {"drag",
       [&] {
         session->view().drag({150, 450}, {230, 497});
       }},
      {"resize by the handle",
       [&] {
         item("badge")->setSelected(true);
         session->view().drag({815, 715}, {860, 790});
       }},
      {"type into the text",
       [&] {
         session->view().double_click({110, 95});
         QTest::keyClick(session->view().view().viewport(), Qt::Key_Home);
         QTest::keyClicks(session->view().view().viewport(), "Big ");
       }},
      {"format highlighted text",
       [&] {
         auto* text = qgraphicsitem_cast<TextGraphicsItem*>(item("headline"));
         QTextCursor cursor = text->textCursor();
         cursor.setPosition(0);
         cursor.setPosition(6, QTextCursor::KeepAnchor);
         text->setTextCursor(cursor);
         text->applyFormatToSelection(std::nullopt, true, std::nullopt, "#0000FF", 0, "");
       }},
      {"delete a grouped layer",
       [&] {
         item("badge")->setSelected(true);
         session->scene().delete_selected();
       }},
      {"restyle and apply",
       [&] {
         LayerModel& card = session->project().layers()[0];
         card.as<ShapeObjectModel>()->gradient.reset();
         card.as<ShapeObjectModel>()->fill = QStringLiteral("#FACADE");
         card.base().shadow->opacity = 70;
         session->scene().apply_layer_to_item(card);
       }},
      {"add a page",
       [&] {
         session->project().add_page(QStringLiteral("Back"));
         session->scene()._build_page();
         session->scene()._rebuild_from_project();
       }},
  };
  for (const Command& command : commands) {
    SCOPED_TRACE(command.name);
    const std::string original = session->saved();
    const ProjectModel original_model = session->project();
    session->command(command.run);
    const std::string changed = session->saved();
    ASSERT_FALSE(same_snapshot(changed, original));

    ASSERT_TRUE(session->undo());
    EXPECT_EQ(session->project(), original_model);
    EXPECT_TRUE(same_snapshot(session->saved(), original));  // rebuilt and written back: no drift
    ASSERT_TRUE(session->redo());
    EXPECT_TRUE(same_snapshot(session->saved(), changed));
    ASSERT_TRUE(session->undo());  // leave the original for the next command
    session->scene().clearSelection();
  }
}

TEST_F(HistoryRoundTrip, UnsavedMovesAreRedoneAfterAnUndo) {
  session->command([&] { session->scene().add_rect(); });
  // saved() writes this move back but takes no snapshot, so no capture holds it. Redo can return
  // it only because undo was handed the moved document.
  session->view().drag({150, 450}, {190, 470});  // moved, not yet written back
  const std::string moved = session->saved();
  ASSERT_TRUE(session->undo());
  ASSERT_TRUE(session->redo());
  EXPECT_TRUE(same_snapshot(session->saved(), moved));
}

TEST_F(HistoryRoundTrip, UndoRestoresTheActivePageOfTheSnapshot) {
  session->command([&] {
    session->project().add_page(QStringLiteral("Back"));
    session->scene()._build_page();
    session->scene()._rebuild_from_project();
  });
  session->command([&] { session->scene().add_rect(); });  // on page 2
  // The rectangle is written back while page 2 is still active, before the switch to the first
  // page.
  session->scene().sync_back_to_project();
  session->project().set_active_page(0);  // a page switch takes no snapshot
  session->scene()._rebuild_from_project();
  ASSERT_TRUE(session->undo());
  EXPECT_EQ(session->project().active_page_index, 1);  // the page of the edit undone
  EXPECT_TRUE(session->project().layers().empty());
  EXPECT_EQ(session->project().page_count(), 2);
}

TEST_F(HistoryRoundTrip, StepsBackThroughEveryStateAndStopsAtTheOpening) {
  const std::string opening = session->saved();
  session->command([&] { session->scene().add_text(); });
  const std::string one = session->saved();
  session->command([&] { session->scene().add_ellipse(); });
  // The history holds the opening, the text and the ellipse. The second command's before-capture
  // equalled the newest snapshot and added nothing, so two undos reach the opening and a third
  // fails.
  ASSERT_TRUE(session->undo());
  EXPECT_TRUE(same_snapshot(session->saved(), one));
  ASSERT_TRUE(session->undo());
  EXPECT_TRUE(same_snapshot(session->saved(), opening));
  EXPECT_FALSE(session->undo());
  ASSERT_TRUE(session->redo());
  EXPECT_TRUE(same_snapshot(session->saved(), one));

  // A new edit after an undo forgets what could have been redone.
  ASSERT_TRUE(session->undo());
  session->command([&] { session->scene().add_rect(); });
  EXPECT_FALSE(session->redo());
}

// A redone step is the last snapshot again: the next command, then three undos, pass through
// the state before that command and the opening state, and no undo shows no change.
TEST_F(HistoryRoundTrip, AfterUndoAndRedoEveryUndoTakesBackOneStep) {
  const std::string opening = session->saved();
  session->command([&] { session->scene().add_text(); });
  const std::string first = session->saved();
  ASSERT_TRUE(session->undo());
  ASSERT_TRUE(session->redo());
  session->command([&] { session->scene().add_rect(); });

  ASSERT_TRUE(session->undo());
  EXPECT_TRUE(same_snapshot(session->saved(), first));  // the state before the last command
  ASSERT_TRUE(session->undo());
  EXPECT_TRUE(same_snapshot(session->saved(), opening));
  EXPECT_FALSE(session->undo());
}

}  // namespace
}  // namespace maquetra
