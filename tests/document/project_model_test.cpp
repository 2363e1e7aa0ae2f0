/*
 * Exercises the in-memory project: its pages, the active page, and the layers and groups on each
 * page. Calls such as set_layers, group_layers and canvas act on the active page, so the tests
 * choose a page first and then edit. active_page_index may hold a number that is out of range
 * until active_page() clamps it. Groups live in two places, a record on the page and an id on each
 * member layer, and the tests check that both stay in step.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "document/errors.h"
#include "document/project_model.h"

namespace maquetra {
namespace {

// The object gets its own "obj-" id so that layer and object ids cannot be mixed up. Passing a
// group sets just the layer's id and creates no group record.
LayerModel shape_layer(const QString& id, std::optional<QString> group = std::nullopt) {
  ShapeObjectModel shape;
  shape.id = "obj-" + id;
  shape.name = id;
  LayerModel layer{id, id, "", true, false, group, shape};
  return layer;
}

ProjectModel project_with_pages(int count) {
  ProjectModel project = ProjectModel::make("p", "n");
  // make already supplies one page, so the loop starts at 1: a count of 3 adds two. Adding moves
  // the active page, hence the reset to 0.
  for (int i = 1; i < count; ++i) project.add_page();
  project.set_active_page(0);
  return project;
}

// Ids identify a page even after its position has changed.
std::vector<QString> page_ids(const ProjectModel& project) {
  std::vector<QString> ids;
  for (const PageModel& page : project.pages) ids.push_back(page.page_id);
  return ids;
}

TEST(ProjectModel, ActivePageIsCreatedLazilyAndClamped) {
  ProjectModel project;
  project.project_id = "p";
  // Has to be checked before canvas(), which creates the first page when there is none.
  EXPECT_EQ(project.page_count(), 0);
  EXPECT_EQ(project.canvas().width, 1280);
  EXPECT_EQ(project.page_count(), 1);

  ProjectModel three = project_with_pages(3);
  three.active_page_index = 7;
  EXPECT_EQ(three.active_page_index, 7);
  // Comparing addresses shows that the page itself is returned, not a copy. The call also stores
  // the clamped index, 2 instead of 7.
  EXPECT_EQ(&three.active_page(), &three.pages[2]);
  EXPECT_EQ(three.active_page_index, 2);
  // A negative index is clamped to the first page.
  EXPECT_EQ(three.set_active_page(-4).page_id, three.pages[0].page_id);
}

TEST(ProjectModel, AddPageCopiesOrResetsTheCanvas) {
  ProjectModel project = ProjectModel::make("p", "n");
  project.canvas().width = 1080;
  project.canvas().height = 1350;
  project.canvas().background.type = "gradient";
  project.canvas().background.gradient = GradientModel{};

  const PageModel& second = project.add_page();
  EXPECT_EQ(second.name, "Page 2");
  EXPECT_EQ(second.canvas, project.pages[0].canvas);
  EXPECT_NE(second.page_id, project.pages[0].page_id);
  EXPECT_EQ(project.active_page_index, 1);

  // An empty name gives the numbered default, and false asks for a default canvas instead of a
  // copy of the current one.
  const PageModel& third = project.add_page("", false);
  EXPECT_EQ(third.name, "Page 3");
  EXPECT_EQ(third.canvas, CanvasModel{});
  EXPECT_EQ(project.add_page("Back").name, "Back");
}

TEST(ProjectModel, RemovePageKeepsTheIndexNumber) {
  ProjectModel one = ProjectModel::make("p", "n");
  // The last remaining page cannot be removed.
  EXPECT_FALSE(one.remove_page(0));

  ProjectModel project = project_with_pages(3);
  const auto ids = page_ids(project);
  project.set_active_page(1);
  EXPECT_FALSE(project.remove_page(3));
  EXPECT_TRUE(project.remove_page(0));
  // The number stays 1 although a page before it has gone, so the active page is now the former
  // third one.
  EXPECT_EQ(project.active_page_index, 1);
  EXPECT_EQ(project.active_page().page_id, ids[2]);

  EXPECT_TRUE(project.remove_page(1));  // the active last page
  // Two pages were left and the second is removed, so index 1 is past the end and active_page()
  // falls back to index 0.
  EXPECT_EQ(project.active_page().page_id, ids[1]);
}

TEST(ProjectModel, MovePageSwapsAndActiveFollows) {
  ProjectModel project = project_with_pages(3);
  const auto ids = page_ids(project);
  // Moves past either end are refused and leave the order unchanged.
  EXPECT_FALSE(project.move_page(0, -1));
  EXPECT_FALSE(project.move_page(2, +1));
  EXPECT_EQ(page_ids(project), ids);

  EXPECT_TRUE(project.move_page(0, +1));
  EXPECT_EQ(page_ids(project), (std::vector<QString>{ids[1], ids[0], ids[2]}));
  EXPECT_EQ(project.active_page_index, 1);
  project.set_active_page(2);
  // The active page is at 2 and its left neighbour moves right. The two swap places, so the active
  // index has to drop to 1 although another page was the one moved.
  EXPECT_TRUE(project.move_page(1, +1));
  EXPECT_EQ(project.active_page_index, 1);
  EXPECT_EQ(project.active_page().page_id, ids[2]);
}

TEST(ProjectModel, DuplicatePageRemapsEveryIdentifier) {
  ProjectModel project = ProjectModel::make("p", "n");
  project.set_layers({shape_layer("a"), shape_layer("b"), shape_layer("c")});
  // group_layers returns an empty optional when it refuses, so dereferencing it relies on both
  // layers being there.
  const GroupModel group = *project.group_layers({"a", "b"}, "Pair");
  project.layers()[2].group_id = "orphan-id";  // a group id without a record
  project.add_page("Second");

  const PageModel& copy = project.duplicate_page(0);
  // The copy goes in right after its source and becomes active, which pushes "Second" to index 2.
  EXPECT_EQ(project.active_page_index, 1);
  EXPECT_EQ(project.page_count(), 3);
  EXPECT_EQ(copy.name, "Page 1 copy");
  const PageModel& source = project.pages[0];
  ASSERT_EQ(copy.groups.size(), 1u);
  EXPECT_NE(copy.groups[0].group_id, group.group_id);
  EXPECT_EQ(copy.groups[0].name, "Pair");
  // Members have to point to the copy's new group. Keeping the old id would tie them to a record
  // on the source page.
  EXPECT_EQ(copy.layers[0].group_id, copy.groups[0].group_id);
  EXPECT_EQ(copy.layers[1].group_id, copy.groups[0].group_id);
  // The orphaned id has no record to map to, so the copied layer ends up without a group.
  EXPECT_EQ(copy.layers[2].group_id, std::nullopt);
  QSet<QString> ids;
  // Layer and object ids go into one set, so the copy may reuse neither kind.
  for (const LayerModel& layer : source.layers) ids << layer.id << layer.base().id;
  for (const LayerModel& layer : copy.layers) {
    EXPECT_FALSE(ids.contains(layer.id));
    EXPECT_FALSE(ids.contains(layer.base().id));
  }
  EXPECT_EQ(project.pages[2].name, "Second");
  EXPECT_THROW(project.duplicate_page(5), ValueError);
}

TEST(ProjectModel, GroupingRules) {
  ProjectModel project = ProjectModel::make("p", "n");
  project.set_layers({shape_layer("a"), shape_layer("b"), shape_layer("c"), shape_layer("d")});
  // A group needs at least two layers that exist on the page; unknown ids do not count.
  EXPECT_FALSE(project.group_layers({"a"}).has_value());
  EXPECT_FALSE(project.group_layers({"a", "missing"}).has_value());

  const GroupModel first = *project.group_layers({"c", "a", "b"});
  EXPECT_EQ(first.name, "Group 1");
  EXPECT_EQ(project.group_for_layer("b")->group_id, first.group_id);

  // Two members leave with a fourth layer: the old group keeps one member and dissolves.
  const GroupModel second = *project.group_layers({"b", "c", "d"});
  EXPECT_EQ(second.name, "Group 2");
  EXPECT_EQ(project.groups().size(), 1u);
  EXPECT_EQ(project.layers()[0].group_id, std::nullopt);
  EXPECT_EQ(project.active_page().group_members(second.group_id).size(), 3u);

  EXPECT_FALSE(project.ungroup("nobody"));
  // Ungrouping removes the record and clears the id on each member, as the checks below confirm.
  EXPECT_TRUE(project.ungroup(second.group_id));
  EXPECT_TRUE(project.groups().empty());
  for (const LayerModel& layer : project.layers()) EXPECT_FALSE(layer.group_id.has_value());
}

TEST(ProjectModel, ExpandSelectionToGroups) {
  ProjectModel project = ProjectModel::make("p", "n");
  project.set_layers({shape_layer("a"), shape_layer("b"), shape_layer("c"), shape_layer("d")});
  // When no group is touched, the selection comes back as it was, including its order and the
  // unknown id.
  EXPECT_EQ(project.expand_selection_to_groups({"d", "ghost", "a"}),
            (std::vector<QString>{"d", "ghost", "a"}));
  project.group_layers({"b", "c"});
  // Once a group is touched, the result is rebuilt in layer order: "b" joins through its group and
  // the unknown id drops out.
  EXPECT_EQ(project.expand_selection_to_groups({"d", "ghost", "c"}), (std::vector<QString>{"b", "c", "d"}));
}

TEST(ProjectModel, GroupFlagsReachMembersOnly) {
  ProjectModel project = ProjectModel::make("p", "n");
  project.set_layers({shape_layer("a"), shape_layer("b"), shape_layer("c")});
  const GroupModel group = *project.group_layers({"a", "b"});
  EXPECT_FALSE(project.set_group_visible("nobody", false));
  EXPECT_TRUE(project.set_group_visible(group.group_id, false));
  EXPECT_TRUE(project.set_group_locked(group.group_id, true));
  // The flag is set on the group record and copied to the member layers, so both have to be
  // checked.
  EXPECT_FALSE(project.groups()[0].visible);
  EXPECT_TRUE(project.groups()[0].locked);
  EXPECT_FALSE(project.layers()[0].visible);
  EXPECT_TRUE(project.layers()[1].locked);
  EXPECT_TRUE(project.layers()[0].base().visible);  // the object's own flag is untouched
  EXPECT_TRUE(project.layers()[2].visible);
  EXPECT_FALSE(project.layers()[2].locked);
}

TEST(ProjectModel, PruneKeepsRecordlessIdsWithTwoMembers) {
  PageModel page = PageModel::make_default();
  // Three situations at once: g1 has two members but no record, g2 has a record but one member,
  // and g3 has a record and no members. Just g1's ids survive, and both records go.
  page.layers = {shape_layer("a", "g1"), shape_layer("b", "g1"), shape_layer("c", "g2")};
  page.groups = {GroupModel{"g2", "Lonely"}, GroupModel{"g3", "Empty"}};
  page.prune_groups();
  EXPECT_EQ(page.layers[0].group_id, "g1");
  EXPECT_EQ(page.layers[2].group_id, std::nullopt);
  EXPECT_TRUE(page.groups.empty());
}

TEST(ProjectModel, AllLayersWalksPagesInOrder) {
  ProjectModel project = ProjectModel::make("p", "n");
  project.set_layers({shape_layer("a"), shape_layer("b")});
  project.add_page();
  // The added page is active by now, so "c" lands on page two.
  project.set_layers({shape_layer("c")});
  std::vector<QString> seen;
  for (auto [page, layer] : project.all_layers()) seen.push_back(page->name + ":" + layer->id);
  EXPECT_EQ(seen, (std::vector<QString>{"Page 1:a", "Page 1:b", "Page 2:c"}));
}

}  // namespace
}  // namespace maquetra
