#include "services/element_library.h"

#include <gtest/gtest.h>

#include <QDir>

#include "document/colour_science.h"
#include "document/path_data.h"
#include "test_support.h"

namespace maquetra {
namespace {

// A small icon set in the installed form: the index and the SVG files it names.
class IconSet {
 public:
  explicit IconSet(const QByteArray& index) {
    QDir(dir.path()).mkpath("outline");
    QDir(dir.path()).mkpath("filled");
    test::write_all(dir.file("index.tsv"), index);
  }
  test::TempDir dir;
};

const QByteArray kIndex =
    "heart\tShapes\tlove,like,emotion\toutline filled\n"
    "shopping-cart\tE-commerce\tbuy,basket,checkout\toutline\n"
    "coffee\tFood\tcafe,drink,espresso\toutline filled\n"
    "coffee-off\tFood\tcafe,drink\toutline\n"
    "scissors\t\tcut,barber,salon\toutline\n"
    "../escape\tShapes\tbad\toutline\n"  // no icon name: left out
    "broken line without fields\n";

QStringList ids(const std::vector<const Element*>& elements) {
  QStringList list;
  for (const Element* element : elements) list << element->id;
  return list;
}

TEST(ElementLibrary, ReadsTheIconIndexOutlineSetFirstAndLeavesOutWhatIsNoIconName) {
  const IconSet set(kIndex);
  const ElementLibrary library(set.dir.path());
  EXPECT_TRUE(library.icons_installed());
  EXPECT_EQ(library.icon_count(), 7);
  EXPECT_EQ(ids(library.search("", ElementGroup::Icons)),
            (QStringList{"icon:outline/heart", "icon:outline/shopping-cart", "icon:outline/coffee",
                         "icon:outline/coffee-off", "icon:outline/scissors", "icon:filled/heart",
                         "icon:filled/coffee"}));
  const Element* cart = library.find("icon:outline/shopping-cart");
  ASSERT_NE(cart, nullptr);
  EXPECT_EQ(cart->label, "Shopping cart");
  EXPECT_EQ(cart->icon_file, QDir(set.dir.path()).filePath("outline/shopping-cart.svg"));
  EXPECT_EQ(library.find("icon:filled/heart")->label, "Heart (filled)");
}

TEST(ElementLibrary, WithoutTheIconSetOffersShapesAndDecorations) {
  for (const QString& dir : {QString(), QStringLiteral("/nonexistent/icons")}) {
    const ElementLibrary library(dir);
    EXPECT_FALSE(library.icons_installed());
    EXPECT_TRUE(library.search("", ElementGroup::Icons).empty());
    EXPECT_GE(library.search("", ElementGroup::Shapes).size(), 30u);
    EXPECT_GE(library.search("", ElementGroup::Decorations).size(), 12u);
  }
  const IconSet empty("no icons here\n");
  const ElementLibrary library(empty.dir.path());
  EXPECT_FALSE(library.icons_installed());
  EXPECT_FALSE(library.icon_set_problem().isEmpty());
}

TEST(ElementLibrary, SearchFindsWordStartsInLabelsAndKeywordsBestFirst) {
  const IconSet set(kIndex);
  const ElementLibrary library(set.dir.path());
  struct Case {
    QString query;
    std::optional<ElementGroup> group;
    QStringList first;  // the leading results, in order
    QStringList absent;
  };
  const std::vector<Case> cases{
      {"heart", std::nullopt, {"shape:heart", "icon:outline/heart", "icon:filled/heart"}, {}},
      {"  HEART  ", ElementGroup::Icons, {"icon:outline/heart", "icon:filled/heart"}, {"shape:heart"}},
      {"heart filled", std::nullopt, {"icon:filled/heart"}, {"icon:outline/heart", "shape:heart"}},
      // A crossed-out variant follows the plain icons it belongs to, unless it is asked for.
      {"coffee", ElementGroup::Icons, {"icon:outline/coffee", "icon:filled/coffee", "icon:outline/coffee-off"}, {}},
      {"coffee off", ElementGroup::Icons, {"icon:outline/coffee-off"}, {"icon:filled/coffee"}},
      // Tags and categories find icons; a word inside another word does not.
      {"barber", std::nullopt, {"icon:outline/scissors"}, {}},
      {"basket", std::nullopt, {"icon:outline/shopping-cart"}, {}},
      {"art", std::nullopt, {}, {"icon:outline/heart", "icon:outline/shopping-cart"}},
      // Keywords of the outlines: a divider by its kind, a frame as a border.
      {"divider", ElementGroup::Decorations, {"decoration:divider_diamond"}, {"shape:frame_square"}},
      {"border", ElementGroup::Shapes, {}, {"decoration:divider_wave"}},
      {"speech bubble", std::nullopt, {"shape:speech_bubble"}, {}},
      {"burst", ElementGroup::Decorations, {"decoration:burst12"}, {}},
      {"xyzzy", std::nullopt, {}, {"shape:heart"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query.toStdString());
    const QStringList found = ids(library.search(c.query, c.group));
    EXPECT_EQ(found.mid(0, c.first.size()), c.first);
    for (const QString& id : c.absent) EXPECT_FALSE(found.contains(id)) << id.toStdString();
    if (c.group) {
      for (const Element* element : library.search(c.query, c.group)) EXPECT_EQ(element->group, *c.group);
    }
  }
  EXPECT_TRUE(ids(library.search("border", ElementGroup::Shapes)).contains("shape:frame_rounded"));
  EXPECT_TRUE(ids(library.search("", std::nullopt)).endsWith("icon:filled/coffee")) << "icons come last";
}

// Every outline reads and spans its unit box edge to edge, as the shape catalogue's do, so
// that an inserted shape fills the box it is given.
TEST(ElementLibrary, EveryOutlineSpansItsUnitBox) {
  QStringList names;
  for (const ElementOutline& outline : element_outlines()) {
    SCOPED_TRACE(outline.name);
    EXPECT_FALSE(names.contains(outline.name)) << "one outline per name";
    names << outline.name;
    const QRectF box = parse_path_data(QString::fromLatin1(outline.data)).boundingRect();
    EXPECT_NEAR(box.left(), 0, 0.01);
    EXPECT_NEAR(box.top(), 0, 0.01);
    EXPECT_NEAR(box.right(), 1, 0.01);
    EXPECT_NEAR(box.bottom(), 1, 0.01);
    EXPECT_GT(outline.aspect, 0);
  }
}

TEST(ElementLibrary, ElementsTakeTheFirstBrandColourThatStandsOutFromThePage) {
  struct Case {
    QString accent, secondary, primary, page, expected;
  };
  const std::vector<Case> cases{
      {"#E11D48", "#F97316", "#0F172A", "#FFFFFF", "#E11D48"},  // the accent reads: it is used
      {"#F8FAFC", "#C2410C", "#0F172A", "#FFFFFF", "#C2410C"},  // a near-white accent on white
      {"#F8FAFC", "#FDE68A", "#0F172A", "#FFFFFF", "#0F172A"},
      {"#0F172A", "#1E293B", "#FACC15", "#111111", "#FACC15"},  // a dark page
      {"#EEEEEE", "#F5F5F5", "#FAFAFA", "#FFFFFF", "#EEEEEE"},  // none reads: the best of them
      {"not a colour", "#C2410C", "#0F172A", "", "#C2410C"},   // no page colour: white
  };
  for (const Case& c : cases) {
    EXPECT_EQ(element_tint(c.accent, c.secondary, c.primary, c.page), c.expected) << c.accent.toStdString();
  }
}

TEST(ElementLibrary, TheSharedLibraryIsReadOncePerFolder) {
  const IconSet set(kIndex);
  const ElementLibrary& first = shared_element_library(set.dir.path());
  EXPECT_EQ(&first, &shared_element_library(set.dir.path() + "/"));
  EXPECT_EQ(first.icon_count(), 7);
}

}  // namespace
}  // namespace maquetra
