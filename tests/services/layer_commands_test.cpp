/*
 * Checks the commands that change layers and pages in place: duplicating, resizing the canvas,
 * aligning, distributing, restacking, locking sections, applying templates and rotating. They act
 * on a page, a project or pointers into a vector of layers; most tests build a small fixture, run
 * a command and read the geometry back. Commands that can have nothing to do report it through
 * their result and leave the layers alone. The status texts are made by separate functions from
 * the same arguments, so they are checked beside the changes they describe.
 */
#include "services/layer_commands.h"

#include <gtest/gtest.h>

#include <array>

#include "layer_fixtures.h"

namespace maquetra {
namespace {

using test::box;
using test::pointers;

TEST(DuplicateLayersTest, CopiesGoOnTopShiftedRenamedAndKeepTheirGroup) {
  ProjectModel project = test::make_project(
      1080, 1080, {box("a", 10, 20, 50, 50), box("b", 100, 100, 80, 40), box("c", 0, 0, 5, 5)});
  PageModel& page = project.active_page();
  page.layers[1].section_name = "Offer";
  page.layers[1].locked = true;
  // The group holds "b" and "c" while only "b" is duplicated, which shows that a copy joins its
  // original's group even when the group is copied in part.
  ASSERT_TRUE(project.group_layers({"b", "c"}, "Pair"));

  // Asked in reverse order: copies still follow the page's order.
  const std::vector<QString> ids = duplicate_layers(page, {"b", "a"});

  ASSERT_EQ(page.layers.size(), 5u);
  ASSERT_EQ(ids.size(), 2u);
  const LayerModel& first = page.layers[3];
  const LayerModel& second = page.layers[4];
  // The returned ids are those of the copies, in page order, so a caller can select them straight
  // away.
  EXPECT_EQ(ids, (std::vector<QString>{first.id, second.id}));
  EXPECT_EQ(first.name, "a Copy");
  // The layer and the object inside it each carry a name and an id, and both must change; a copy
  // that kept the object's id would share it with the original.
  EXPECT_EQ(first.base().name, "a Copy");
  EXPECT_EQ(second.name, "b Copy");
  EXPECT_NE(first.id, "a");
  EXPECT_NE(first.base().id, "a-obj");
  // Copies move by 24 on both axes: 10 becomes 34 and 20 becomes 44.
  EXPECT_EQ(first.base().x, 34);
  EXPECT_EQ(first.base().y, 44);
  EXPECT_EQ(second.base().x, 124);
  EXPECT_EQ(second.base().y, 124);
  EXPECT_EQ(first.base().z_order, 3);
  EXPECT_EQ(second.base().z_order, 4);
  EXPECT_EQ(second.section_name, "Offer");
  EXPECT_TRUE(second.locked);
  EXPECT_EQ(second.group_id, page.layers[1].group_id);
  // Three members now: "b", "c" and the copy of "b".
  EXPECT_EQ(page.group_members(*page.layers[1].group_id).size(), 3u);
  // An unknown id is skipped and gives an empty result, not an error.
  EXPECT_TRUE(duplicate_layers(page, {"missing"}).empty());
}

TEST(ResizeCanvasTest, ScalesPositionsSizesAndFontSizesOfTheActivePageOnly) {
  struct Case {
    int width, height;
    bool scale;
    double x, y, w, h;
    int big_font, small_font;
    QString message;
  };
  // Each axis has its own factor: from 1080 to 1920 the heights grow by 1920 / 1080 while the
  // widths stay. Font sizes stay at 40 when only the height grows. Halving the canvas takes 40 to
  // 20, but 12 would become 6 and is held at 8.
  const Case cases[] = {
      {1080, 1920, true, 100, 200 * 1920.0 / 1080, 300, 400 * 1920.0 / 1080, 40, 12,
       "Alignment: canvas resized to 1080×1920 with content scaling."},
      {540, 540, true, 50, 100, 150, 200, 20, 8,
       "Alignment: canvas resized to 540×540 with content scaling."},
      {540, 540, false, 100, 200, 300, 400, 40, 12,
       "Alignment: canvas resized to 540×540 without scaling layers."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    ProjectModel project =
        test::make_project(1080, 1080,
                           {box("shape", 100, 200, 300, 400), test::text("big", "Sale", 40),
                            test::text("small", "fine print", 12)});
    project.add_page();  // a second page of its own size
    // A width that occurs nowhere else in the test, so a resize that touched the second page would
    // show.
    project.pages[1].canvas.width = 800;
    // Adding a page makes it the active one, so the first has to be made active again before the
    // resize.
    project.set_active_page(0);

    resize_active_canvas(project, c.width, c.height, c.scale);

    EXPECT_EQ(project.canvas().width, c.width);
    EXPECT_EQ(project.canvas().height, c.height);
    EXPECT_EQ(project.pages[1].canvas.width, 800);
    const BaseObjectModel& shape = project.layers()[0].base();
    EXPECT_DOUBLE_EQ(shape.x, c.x);
    EXPECT_DOUBLE_EQ(shape.y, c.y);
    EXPECT_DOUBLE_EQ(shape.width, c.w);
    EXPECT_DOUBLE_EQ(shape.height, c.h);
    EXPECT_EQ(project.layers()[1].as<TextObjectModel>()->font_size, c.big_font);
    EXPECT_EQ(project.layers()[2].as<TextObjectModel>()->font_size, c.small_font);
    EXPECT_EQ(canvas_resized_message(c.width, c.height, c.scale), c.message);
  }
}

// Halving would shrink the 1 × 1 box to 0.5, and a box must not fall below 1. Styled runs with a
// size of their own must follow the text's size.
TEST(ResizeCanvasTest, TinyBoxesStayAtLeastOneAndStyledRunsScaleWithTheirText) {
  LayerModel styled = test::text("styled", "Big SALE", 40);
  auto* text = styled.as<TextObjectModel>();
  text->runs = {test::run("Big ", std::nullopt, 60), test::run("SALE", true, 41), test::run("!", true)};
  ProjectModel project = test::make_project(1080, 1080, {box("sliver", 10, 10, 1, 1), styled});

  resize_active_canvas(project, 540, 540, true);

  EXPECT_EQ(project.layers()[0].base().width, 1.0);
  EXPECT_EQ(project.layers()[0].base().height, 1.0);
  const auto* scaled = project.layers()[1].as<TextObjectModel>();
  EXPECT_EQ(scaled->font_size, 20);
  // 60 became 30; 41 became 20, the text's own size, so "SALE" and "!" now share one style.
  ASSERT_EQ(scaled->runs.size(), 2u);
  EXPECT_EQ(scaled->runs[0].text, "Big ");
  EXPECT_EQ(scaled->runs[0].font_size, 30);
  EXPECT_EQ(scaled->runs[1].text, "SALE!");
  // A run whose size equals that of its text stores none, so later changes to the text's size
  // reach it.
  EXPECT_EQ(scaled->runs[1].font_size, std::nullopt);
  EXPECT_EQ(scaled->runs[1].bold, true);
}

// One factor is used for both axes, the smaller of the two, so content is not stretched. Layers
// that cover the whole canvas are treated as backgrounds and must cover the new one as well.
TEST(ResizeCanvasTest, KeepingProportionsScalesUniformlyCentresAndCoversWithBackgrounds) {
  ProjectModel project = test::make_project(
      1080, 1080,
      {box("bg", 0, 0, 1080, 1080), test::layer_of("photo", ImageObjectModel{}, -60, 0, 1200, 1080),
       box("badge", 100, 200, 300, 400), test::text("title", "Sale", 40)});

  resize_active_canvas_proportionally(project, 1080, 1920);

  EXPECT_EQ(project.canvas().width, 1080);
  EXPECT_EQ(project.canvas().height, 1920);
  // Reads the project at the moment of the call, so the same helper serves after the second
  // resize.
  const auto box_of = [&](int index) {
    const BaseObjectModel& b = project.layers()[index].base();
    return std::array<double, 4>{b.x, b.y, b.width, b.height};
  };
  // The background shape takes the new canvas; the photo covers it, aspect kept, centred.
  EXPECT_EQ(box_of(0), (std::array<double, 4>{0, 0, 1080, 1920}));
  const auto photo = box_of(1);
  // Covering 1920 in height takes a factor of 1920 / 1080, which makes the 1200 wide photo about
  // 2133 wide and puts its x near -527.
  EXPECT_DOUBLE_EQ(photo[2] / photo[3], 1200.0 / 1080);
  EXPECT_DOUBLE_EQ(photo[3], 1920);
  EXPECT_DOUBLE_EQ(photo[0], (1080 - photo[2]) / 2);
  EXPECT_DOUBLE_EQ(photo[1], 0);
  // Content keeps its shape (factor 1 here) and moves down by half the extra height.
  EXPECT_EQ(box_of(2), (std::array<double, 4>{100, 200 + 420, 300, 400}));
  EXPECT_EQ(project.layers()[3].as<TextObjectModel>()->font_size, 40);

  // Shrinking: the smaller factor, centred horizontally, text floor kept.
  resize_active_canvas_proportionally(project, 540, 1920 * 2);
  // The badge's y of 620 halves to 310. The old page becomes 960 high, and half of the remaining
  // 2880 adds 1440.
  EXPECT_EQ(box_of(2), (std::array<double, 4>{50, 310 + 1440, 150, 200}));
  EXPECT_EQ(project.layers()[3].as<TextObjectModel>()->font_size, 20);
}

TEST(AlignLayersTest, EveryAlignmentAgainstTheSelectionsExtremesOrMeanCentre) {
  // Widths 100, 200, 300 at x 0, 100, 400; heights the same at y 0, 100, 400.
  struct Case {
    Alignment alignment;
    std::vector<double> expected;  // x for horizontal alignments, y for vertical ones
    QString message;
  };
  // The mean of the three box centres, about 266.67, and not the middle of the area they cover,
  // which would be 350.
  const double centre = (50 + 200 + 550) / 3.0;
  const Case cases[] = {
      {Alignment::Left, {0, 0, 0}, "Alignment: 3 layer(s) aligned left."},
      {Alignment::Center, {centre - 50, centre - 100, centre - 150}, "Alignment: 3 layer(s) aligned center."},
      {Alignment::Right, {600, 500, 400}, "Alignment: 3 layer(s) aligned right."},
      {Alignment::Top, {0, 0, 0}, "Alignment: 3 layer(s) aligned top."},
      {Alignment::Middle, {centre - 50, centre - 100, centre - 150}, "Alignment: 3 layer(s) aligned middle."},
      {Alignment::Bottom, {600, 500, 400}, "Alignment: 3 layer(s) aligned bottom."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    // Built anew for each case, because aligning moves the layers in place.
    std::vector<LayerModel> layers{box("a", 0, 0, 100, 100), box("b", 100, 100, 200, 200),
                                   box("c", 400, 400, 300, 300)};
    ASSERT_TRUE(align_layers(pointers(layers), c.alignment));
    const bool horizontal =
        c.alignment == Alignment::Left || c.alignment == Alignment::Center || c.alignment == Alignment::Right;
    for (size_t i = 0; i < layers.size(); ++i) {
      const BaseObjectModel& b = layers[i].base();
      EXPECT_NEAR(horizontal ? b.x : b.y, c.expected[i], 1e-9);
      // These are the starting positions on the axis the alignment must not touch.
      EXPECT_EQ(horizontal ? b.y : b.x, i == 0 ? 0 : i == 1 ? 100 : 400);  // the other axis stays
    }
    EXPECT_EQ(alignment_message(c.alignment, 3), c.message);
  }
  EXPECT_NEAR(centre, 266.67, 0.005);

  // A single layer has nothing to align with, so the call returns false and the layer stays where
  // it is.
  std::vector<LayerModel> one{box("a", 5, 5, 10, 10)};
  EXPECT_FALSE(align_layers(pointers(one), Alignment::Right));
  EXPECT_EQ(one[0].base().x, 5);
}

// The outer layers stay, and the gap is the covered span minus the sum of the lengths, divided by
// the number of gaps. Layers are ordered by their start for this, but the results are read back in
// page order.
TEST(DistributeLayersTest, EqualGapsBetweenTheOuterLayersEvenWhenNegative) {
  struct Case {
    const char* label;
    std::vector<std::pair<double, double>> boxes;  // start, length in page order
    std::vector<double> expected;                  // starts in page order
  };
  // In "overlap spread" the span is 160 and the lengths add up to 300, so each of the two gaps is
  // -70 and the starts are 0, 30 and 60. In "equal starts" the span is 400, the lengths are 250
  // and the gap is 75, which puts the second layer at 100 + 75 = 175.
  const Case cases[] = {
      {"touching keep gap 0", {{0, 100}, {100, 50}, {150, 100}}, {0, 100, 150}},
      {"unsorted input, gap 100", {{400, 100}, {0, 100}, {120, 100}}, {400, 0, 200}},
      {"overlapping get a negative gap", {{0, 100}, {50, 100}, {100, 100}}, {0, 50, 100}},
      {"overlap spread", {{0, 100}, {10, 100}, {60, 100}}, {0, 30, 60}},
      {"equal starts keep page order", {{0, 100}, {0, 50}, {300, 100}}, {0, 175, 300}},
  };
  for (const Distribution distribution : {Distribution::Horizontal, Distribution::Vertical}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.label);
      std::vector<LayerModel> layers;
      for (size_t i = 0; i < c.boxes.size(); ++i) {
        const auto [start, length] = c.boxes[i];
        // The same numbers serve both directions; the other axis holds 7 throughout, so a change
        // on the wrong axis shows.
        layers.push_back(distribution == Distribution::Horizontal
                             ? box(QString::number(i), start, 7, length, 10)
                             : box(QString::number(i), 7, start, 10, length));
      }
      ASSERT_TRUE(distribute_layers(pointers(layers), distribution));
      for (size_t i = 0; i < layers.size(); ++i) {
        const BaseObjectModel& b = layers[i].base();
        EXPECT_NEAR(distribution == Distribution::Horizontal ? b.x : b.y, c.expected[i], 1e-9);
        EXPECT_EQ(distribution == Distribution::Horizontal ? b.y : b.x, 7);
      }
    }
  }
  EXPECT_EQ(distribution_message(Distribution::Horizontal, 3),
            "Alignment: 3 layer(s) distributed horizontally.");
  EXPECT_EQ(distribution_message(Distribution::Vertical, 4), "Alignment: 4 layer(s) distributed vertically.");
  // Two layers have no inner one to place, so nothing is distributed.
  std::vector<LayerModel> two{box("a", 0, 0, 10, 10), box("b", 90, 0, 10, 10)};
  EXPECT_FALSE(distribute_layers(pointers(two), Distribution::Horizontal));
}

TEST(MoveLayerTest, SwapsWithTheNeighbourAndRenumbersTheStackingOrNothingAtTheEnds) {
  std::vector<LayerModel> layers{box("a", 0, 0, 1, 1), box("b", 0, 0, 1, 1), box("c", 0, 0, 1, 1)};
  // A value that renumbering would not leave on all three layers, so a refused move that still
  // renumbered them would show.
  for (LayerModel& l : layers) l.base().z_order = 7;
  // Puts ids and stacking numbers into one string, so a single comparison covers the order and the
  // numbering.
  const auto order = [&] {
    QString ids;
    for (const LayerModel& l : layers) ids += l.id + QString::number(l.base().z_order);
    return ids;
  };
  // The last layer cannot go up, the first cannot go down, and an unknown id moves nothing.
  EXPECT_FALSE(move_layer(layers, "c", +1));
  EXPECT_FALSE(move_layer(layers, "a", -1));
  EXPECT_FALSE(move_layer(layers, "missing", +1));
  EXPECT_EQ(order(), "a7b7c7");
  EXPECT_TRUE(move_layer(layers, "a", +1));
  // A successful move numbers the whole list from 0 by position, not just the two layers that
  // changed places.
  EXPECT_EQ(order(), "b0a1c2");
  EXPECT_TRUE(move_layer(layers, "c", -1));
  EXPECT_EQ(order(), "b0c1a2");
}

// Several layers move a step each, a run of them as one, and stop at the end they move to.
TEST(MoveLayerTest, SeveralLayersMoveTogetherPastTheirNeighbours) {
  struct Case {
    QStringList moving;
    int direction;
    QString expected;
  };
  // Moving "a" and "b" up carries both past "c", giving "cabd"; a layer by layer swap in the wrong
  // order would only make them trade places. "c" and "d" are already at the top as a run, so
  // nothing changes.
  const std::vector<Case> cases = {
      {{"a", "b"}, +1, "cabd"},  {{"a", "c"}, +1, "badc"}, {{"c", "d"}, +1, "abcd"},
      {{"b", "d"}, -1, "badc"},  {{"a", "b"}, -1, "abcd"}, {{"c", "d"}, -1, "acdb"},
  };
  for (const Case& c : cases) {
    std::vector<LayerModel> layers{box("a", 0, 0, 1, 1), box("b", 0, 0, 1, 1), box("c", 0, 0, 1, 1),
                                   box("d", 0, 0, 1, 1)};
    std::vector<QString> ids(c.moving.begin(), c.moving.end());
    // The result tells whether the order changed, so a caller can skip recording an empty step.
    EXPECT_EQ(move_layers(layers, ids, c.direction), c.expected != "abcd") << c.expected.toStdString();
    QString order;
    for (const LayerModel& l : layers) order += l.id;
    EXPECT_EQ(order, c.expected);
  }
}

// The order of the rows decides: "Tagline" alone belongs to the Footer, but "Brand Tagline" meets
// the Header row first. Letter case is ignored, and a name that fits no row, the empty one
// included, goes to Content.
TEST(SectionsTest, NamesInferTheirSectionByTheFirstMatchingRow) {
  const std::pair<const char*, const char*> cases[] = {
      {"Brand Tagline", "Header"},  {"Main TITLE", "Header"},
      {"CTA Button", "Offer"},      {"Price", "Offer"},
      {"Footer contact", "Footer"}, {"Tagline", "Footer"},
      {"Hero Photo", "Media"},      {"Product shot", "Media"},
      {"Body copy", "Content"},     {"", "Content"},
  };
  for (const auto& [name, section] : cases) EXPECT_EQ(infer_section_name(name), section) << name;
}

// A section is made up of layers that name it and layers whose own name implies it. If at least
// one member is unlocked the toggle locks all of them; only a fully locked section is unlocked.
TEST(SectionsTest, PartlyLockedSectionLocksAllThenUnlocksAll) {
  ProjectModel project = test::make_project(1080, 1080,
                                            {box("Brand Logo", 0, 0, 1, 1), box("Headline title", 0, 0, 1, 1),
                                             box("Offer badge", 0, 0, 1, 1), box("Masthead", 0, 0, 1, 1)});
  std::vector<LayerModel>& layers = project.layers();
  // One of the three members starts out locked, which makes the section partly locked.
  layers[1].locked = true;
  // "Masthead" would not be a member by its name; it belongs through the section it states,
  // compared without the surrounding spaces.
  layers[3].section_name = " Header ";

  // Writes the inferred section into the layer as well as returning it, so renaming the layer
  // later does not move it to another section.
  const QString section = claim_section(layers[0]);
  EXPECT_EQ(section, "Header");
  EXPECT_EQ(layers[0].section_name, "Header");

  const SectionLockChange locked = toggle_section_lock(layers, section);
  EXPECT_TRUE(locked.locked);
  EXPECT_EQ(locked.count, 3);
  EXPECT_EQ(section_lock_message(locked), "Sections: 'Header' locked (3 layer(s)).");
  EXPECT_TRUE(layers[0].locked && layers[1].locked && layers[3].locked);
  EXPECT_FALSE(layers[2].locked);
  EXPECT_EQ(layers[1].section_name, "Header");    // a member without a section receives it
  EXPECT_EQ(layers[3].section_name, " Header ");  // an own name is left as typed
  EXPECT_TRUE(layers[2].section_name.isEmpty());  // not a member

  // All three members are locked by now, so the same call goes the other way.
  const SectionLockChange unlocked = toggle_section_lock(layers, section);
  EXPECT_FALSE(unlocked.locked);
  EXPECT_EQ(section_lock_message(unlocked), "Sections: 'Header' unlocked (3 layer(s)).");
  EXPECT_FALSE(layers[0].locked || layers[1].locked || layers[3].locked);
}

TEST(ApplyTemplateTest, ReplacesTheActivePageAndTheAssetListOnly) {
  ProjectModel project = test::make_project(1080, 1080, {box("old1", 0, 0, 1, 1), box("old2", 0, 0, 1, 1)});
  project.assets = {{"old.png", "old.png", "old.png", "image/png", std::nullopt, std::nullopt}};
  project.add_page();
  project.layers() = {box("p2a", 0, 0, 1, 1), box("p2b", 0, 0, 1, 1), box("kept", 0, 0, 1, 1)};
  // Copied out of the project, because the page's groups change below and a reference into them
  // could become invalid.
  const GroupModel stale = *project.group_layers({"p2a", "p2b"}, "Stale");
  // Together with the next line this leaves only "p2a" in the stale group.
  project.layers()[2].group_id = "shared";  // a record the template's layers will use too
  project.layers()[1].group_id = "shared";
  project.groups().push_back({"shared", "Shared", false, false, true});
  project.add_page();
  const PageModel first = project.pages[0];
  const PageModel third = project.pages[2];
  // The middle page is chosen, so that a neighbour on each side can be checked for changes.
  project.set_active_page(1);

  ProjectModel design = test::make_project(
      1080, 1920,
      {box("t1", 1, 2, 3, 4), box("t2", 0, 0, 1, 1), box("t3", 0, 0, 1, 1), box("t4", 0, 0, 1, 1)});
  // Gives the template's canvas something besides its size that has to be carried over.
  design.canvas().background.value = "#123456";
  design.assets = {{"a.png", "A.png", "a.png", "image/png", std::nullopt, std::nullopt}};
  design.layers()[0].group_id = design.layers()[1].group_id = "tgroup";
  // The template uses the id "shared" under another name, which sets up a clash with the group
  // already on the page.
  design.layers()[2].group_id = design.layers()[3].group_id = "shared";
  design.groups() = {{"tgroup", "Template group", false, false, true},
                     {"shared", "Other name", false, false, true}};

  apply_template_to_active_page(project, design);

  EXPECT_EQ(project.active_page_index, 1);
  EXPECT_EQ(project.pages[0], first);
  EXPECT_EQ(project.pages[2], third);
  const PageModel& page = project.pages[1];
  EXPECT_EQ(page.canvas, design.canvas());
  EXPECT_EQ(page.layers, design.layers());
  // The old list is replaced, not extended: "old.png" is gone.
  EXPECT_EQ(project.assets, design.assets);
  // The page's stale group is gone; the used one keeps its record; the template's comes along.
  ASSERT_EQ(page.groups.size(), 2u);
  // On a clash of ids the page's record wins, so the name is "Shared" and not "Other name".
  EXPECT_EQ(page.groups[0].name, "Shared");
  EXPECT_EQ(page.groups[1].name, "Template group");
  EXPECT_NE(page.groups[0].group_id, stale.group_id);
}

TEST(ApplyTemplateTest, AsANewPageAfterTheActiveOneWithIdentifiersOfItsOwn) {
  ProjectModel project = test::make_project(1080, 1080, {box("a", 0, 0, 1, 1)});
  project.assets = {{"mine.png", "mine.png", "mine.png", "image/png", std::nullopt, std::nullopt}};
  project.add_page();
  project.add_page();
  project.set_active_page(1);
  // A full copy taken before the change, against which the other pages and the first asset are
  // compared.
  const ProjectModel before = project;
  ProjectModel design = test::make_project(1080, 1920, {box("t1", 1, 2, 3, 4), box("t2", 0, 0, 1, 1)});
  design.layers()[0].group_id = design.layers()[1].group_id = "tgroup";
  design.groups() = {{"tgroup", "Template group", false, false, true}};
  // "mine.png" is already listed in the project under another name, so it must not be added a
  // second time.
  design.assets = {{"a.png", "A.png", "a.png", "image/png", std::nullopt, std::nullopt},
                   {"mine.png", "other.png", "mine.png", "image/png", std::nullopt, std::nullopt}};

  add_template_as_page(project, design);

  ASSERT_EQ(project.page_count(), 4);
  // Inserted behind the active page at index 1 and made active itself; the former third page moves
  // to index 3.
  EXPECT_EQ(project.active_page_index, 2);
  EXPECT_EQ(project.pages[0], before.pages[0]);
  EXPECT_EQ(project.pages[1], before.pages[1]);
  EXPECT_EQ(project.pages[3], before.pages[2]);
  const PageModel& page = project.pages[2];
  // Named after the number of pages, 4 by now, and not after its position, which is the third.
  EXPECT_EQ(page.name, "Page 4");
  EXPECT_EQ(page.canvas, design.canvas());
  ASSERT_EQ(page.layers.size(), 2u);
  // The ids must be new, so the same template can be added again without two pages sharing them.
  // The position is kept as designed.
  EXPECT_NE(page.layers[0].id, "t1");
  EXPECT_EQ(page.layers[0].base().x, 1);
  ASSERT_EQ(page.groups.size(), 1u);
  // The layers must follow their group to its new id, or they would point to a group that is not
  // on the page.
  EXPECT_EQ(page.layers[0].group_id, page.groups[0].group_id);
  EXPECT_NE(page.groups[0].group_id, "tgroup");
  ASSERT_EQ(project.assets.size(), 2u);
  EXPECT_EQ(project.assets[0], before.assets[0]) << "a listed asset keeps its own record";
  EXPECT_EQ(project.assets[1].asset_id, "a.png");
  EXPECT_EQ(replace_with_template_question(3), "Replace the 3 layers on this page with the template?");
}


TEST(AlignLayersTest, TurnedLayersAlignByTheAreaTheyCover) {
  // A 100 × 20 bar turned upright covers x + 40 .. x + 60.
  std::vector<LayerModel> layers{box("a", 0, 0, 100, 20), box("b", 300, 0, 100, 20), box("c", 600, 0, 50, 50)};
  // Turned about its centre at (350, 10), the bar covers 340 to 360 in width.
  layers[1].base().rotation = 90;
  ASSERT_TRUE(align_layers({&layers[0], &layers[1]}, Alignment::Left));
  // Its covered left edge moves from 340 to 0, and the stored x moves by the same 340, from 300 to
  // -40.
  EXPECT_DOUBLE_EQ(layers[1].base().x, -40);
  ASSERT_TRUE(distribute_layers(pointers(layers), Distribution::Horizontal));
  // Covered spans 0..100, 0..20 and 600..650: gaps of (650 - 170) / 2 between them.
  EXPECT_DOUBLE_EQ(rotated_bounds(layers[0].base()).left(), 0);
  // The gap is 240, so the bar's covered area starts at 100 + 240 = 340; its stored x lies 40 to
  // the left of that.
  EXPECT_DOUBLE_EQ(rotated_bounds(layers[1].base()).left(), 340);
  EXPECT_DOUBLE_EQ(layers[1].base().x, 300);
  EXPECT_DOUBLE_EQ(layers[2].base().x, 600);
}

// Each layer is turned by the angle and its centre is carried around the centre of the area they
// cover together.
TEST(RotateLayersTest, AGroupTurnsAboutItsCentre) {
  std::vector<LayerModel> layers{box("left", 0, 90, 60, 20), box("right", 140, 90, 60, 20)};
  layers[1].base().rotation = 180;  // covers the same area as unturned
  ASSERT_TRUE(rotate_layers(pointers(layers), 90));
  // The pair covered 0..200 × 90..110, centre (100, 100).
  EXPECT_NEAR(layers[0].base().x, 70, 1e-9);
  EXPECT_NEAR(layers[0].base().y, 20, 1e-9);
  EXPECT_NEAR(layers[1].base().x, 70, 1e-9);
  EXPECT_NEAR(layers[1].base().y, 160, 1e-9);
  EXPECT_EQ(layers[0].base().rotation, 90);
  EXPECT_EQ(layers[1].base().rotation, 270);
  ASSERT_TRUE(rotate_layers(pointers(layers), 180));
  EXPECT_NEAR(layers[0].base().y, 160, 1e-9);
  // 270 + 180 = 450, which is brought back to 90.
  EXPECT_EQ(layers[1].base().rotation, 90);  // within one turn
  // A turn by 0 changes nothing and is reported as such.
  EXPECT_FALSE(rotate_layers(pointers(layers), 0));
  // The layers now stand at 270 and 90, and angles that differ are given as 0.
  EXPECT_EQ(shared_rotation(pointers(layers)), 0);
}

}  // namespace
}  // namespace maquetra
