/*
 * Tests how TemplateService reads, lists and edits a folder of design templates, where a template
 * is a subfolder with a manifest.json, a project.json and perhaps a preview.png. The tests fill a
 * Library, point a service at its root and compare the TemplateInfo values that come back, with
 * layers_json building the project text from which layer flags and sections are derived. Results
 * come sorted by folder id, so a test that indexes the list relies on how its ids sort. No test
 * shares files with another: each works in its own temporary folder.
 */
#include "services/template_service.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

#include "document/errors.h"
#include "test_support.h"

namespace maquetra {
namespace {

// A small template library in a temporary folder.
class Library {
 public:
  // Only a path. The folder itself comes into being with the first add() or when a TemplateService
  // is constructed on it.
  QString root() const { return dir_.file("templates"); }

  // A template folder; an empty text leaves that file out.
  void add(const QString& id, const QByteArray& manifest, const QByteArray& project, bool preview = false) {
    const QString folder = QDir(root()).filePath(id);
    QDir().mkpath(folder);
    // Empty means absent here, so a manifest that should take every default is passed as "{}" and
    // not as an empty text.
    if (!manifest.isEmpty()) test::write_all(folder + "/manifest.json", manifest);
    if (!project.isEmpty()) test::write_all(folder + "/project.json", project);
    // The bytes are no real image; the tests look only at whether the file is there and at its
    // path.
    if (preview) test::write_all(folder + "/preview.png", "png");
  }

  QString file(const QString& id, const QString& name) const {
    return QDir(root()).filePath(id + "/" + name);
  }

 private:
  test::TempDir dir_;
};

// A top-level layer list: name, section and object type per layer.
QByteArray layers_json(const QList<std::tuple<QString, QString, QString>>& layers) {
  // All layers share the id "l" and all objects the id "o", so nothing tested through this helper
  // may depend on unique ids.
  Json list = Json::array();
  for (const auto& [name, section, type] : layers) {
    list.push_back({{"id", "l"},
                    {"name", name.toStdString()},
                    {"section_name", section.toStdString()},
                    {"object", {{"id", "o"}, {"name", name.toStdString()}, {"type", type.toStdString()}}}});
  }
  return QByteArray::fromStdString(dump_compact(Json{{"layers", list}}));
}

// Reads without error but holds no layers, so flags and sections can come only from the manifest
// and the preview file.
const QByteArray kEmptyDesign = R"({"layers": []})";

TEST(TemplateServiceTest, ConstructionCreatesTheFolderWithItsParents) {
  test::TempDir dir;
  const QString root = dir.file("a/b/templates");
  TemplateService service(root);
  EXPECT_TRUE(QFileInfo(root).isDir());
  EXPECT_EQ(service.templates_dir(), root);
  // A library with no templates gives an empty list, not an error.
  EXPECT_TRUE(service.list_templates().isEmpty());
}

TEST(TemplateServiceTest, ListsUsableFoldersByCodePointAndSkipsTheRest) {
  Library library;
  library.add("beta", R"({"name": "Beta"})", kEmptyDesign);
  library.add("Zeta", R"({"name": "Zeta"})", kEmptyDesign);
  library.add("alpha", R"({"name": "Alpha"})", kEmptyDesign);
  library.add("no_project", R"({"name": "x"})", "");
  library.add("no_manifest", "", kEmptyDesign);
  // A file directly under the root must not be taken for a template folder.
  test::write_all(QDir(library.root()).filePath("loose.json"), "{}");

  const QList<TemplateInfo> templates = TemplateService(library.root()).list_templates();
  QStringList ids;
  for (const TemplateInfo& info : templates) ids.append(info.template_id);
  // Code point order puts capitals first: "Z" is 0x5A and "a" is 0x61, so Zeta leads. A
  // locale-aware sort would put it last.
  EXPECT_EQ(ids, (QStringList{"Zeta", "alpha", "beta"}));
  EXPECT_EQ(templates[1].folder, QDir(library.root()).filePath("alpha"));
}

TEST(TemplateServiceTest, ManifestValuesAreTrimmedAndDefaulted) {
  Library library;
  // Each list mixes padded and blank entries: padding must be cut off and entries that are blank
  // after trimming dropped, while the rest keep their order. "named" sorts before "plain", which
  // fixes the indexes used below.
  library.add("plain", R"({"name": "  ", "category": " ", "tags": [" sale ", "", "promo"],
      "target_use": " Flyer ", "recommended_sizes": ["Flyer ", " "], "description": " Bold. ",
      "business_types": [" retail", ""], "objectives": ["", "sale promo "], "trades": [" Florist ", ""]})",
              kEmptyDesign);
  library.add("named", R"({"name": " Menu Board ", "category": "Food"})", kEmptyDesign, true);

  const QList<TemplateInfo> templates = TemplateService(library.root()).list_templates();
  ASSERT_EQ(templates.size(), 2);
  const TemplateInfo& named = templates[0];
  EXPECT_EQ(named.name, "Menu Board");
  EXPECT_EQ(named.category, "Food");
  EXPECT_EQ(named.preview_path, library.file("named", "preview.png"));

  const TemplateInfo& plain = templates[1];
  // A name that is blank after trimming falls back to the folder id, and a blank category to
  // "General".
  EXPECT_EQ(plain.name, "plain");
  EXPECT_EQ(plain.category, "General");
  EXPECT_EQ(plain.preview_path, std::nullopt);
  EXPECT_FALSE(plain.quality_flags.contains("Preview"));
  EXPECT_EQ(plain.tags, (QStringList{"sale", "promo"}));
  EXPECT_EQ(plain.target_use, "Flyer");
  EXPECT_EQ(plain.recommended_sizes, QStringList{"Flyer"});
  EXPECT_EQ(plain.description, "Bold.");
  EXPECT_EQ(plain.business_types, QStringList{"retail"});
  EXPECT_EQ(plain.objectives, QStringList{"sale promo"});
  EXPECT_EQ(plain.trades, QStringList{"Florist"});
  EXPECT_TRUE(named.trades.isEmpty());
}

TEST(TemplateServiceTest, QualityFlagsFollowTheirFixedOrder) {
  Library library;
  library.add("full", R"({"brand_friendly": true, "sections": ["Header"], "business_types": ["food"]})",
              layers_json({{"Brand Logo", "", "image"}}), true);
  // "bare" sorts before "full", so it is templates[0]. Its shape layer shows that having a layer
  // is not enough for "Image Ready".
  library.add("bare", R"({})", layers_json({{"Box", "", "shape"}}));
  const QList<TemplateInfo> templates = TemplateService(library.root()).list_templates();
  EXPECT_EQ(templates[0].quality_flags, QStringList());
  EXPECT_EQ(templates[1].quality_flags,
            (QStringList{"Preview", "Brand Ready", "Image Ready", "Sectioned", "Business Fit"}));
}

// The names are lowered and joined with a space before the search, so a phrase may span two
// layers: "Big Brand" and "Name Tag" become "big brand name tag", which contains "brand name".
// "Brandname" has no space and does not match. The manifest must also say brand_friendly, as the
// last case shows with a fitting layer name.
TEST(TemplateServiceTest, BrandReadyTestsTheJoinedLowerCaseLayerNames) {
  struct Case {
    const char* manifest;
    QList<std::tuple<QString, QString, QString>> layers;
    bool brand_ready;
  };
  const QList<Case> cases = {
      {R"({"brand_friendly": true})", {{"Big Brand", "", "text"}, {"Name Tag", "", "text"}}, true},
      {R"({"brand_friendly": true})", {{"BRAND TAGLINE", "", "text"}}, true},
      {R"({"brand_friendly": true})", {{"Brandname", "", "text"}}, false},
      {R"({"brand_friendly": false})", {{"Brand Logo", "", "image"}}, false},
  };
  for (const Case& c : cases) {
    // A new library per case, so that at(0) is the template of this case.
    Library library;
    library.add("t", c.manifest, layers_json(c.layers));
    const TemplateInfo info = TemplateService(library.root()).list_templates().at(0);
    EXPECT_EQ(info.quality_flags.contains("Brand Ready"), c.brand_ready) << c.manifest;
  }
}

TEST(TemplateServiceTest, SectionsComeFromTheManifestElseFromTheLayers) {
  Library library;
  // The manifest's sections are all blank, which counts as having none, so the layers are asked. "
  // Offer " is trimmed and merges with "Offer", the empty section is dropped, and the result is
  // sorted.
  library.add(
      "from_layers", R"({"sections": [" ", ""]})",
      layers_json(
          {{"a", " Offer ", "text"}, {"b", "Header", "text"}, {"c", "Offer", "shape"}, {"d", "", "shape"}}));
  library.add("from_manifest", R"({"sections": [" Hero ", "Footer"]})",
              layers_json({{"a", "Offer", "text"}}));
  const QList<TemplateInfo> templates = TemplateService(library.root()).list_templates();
  EXPECT_EQ(templates[0].sections, (QStringList{"Header", "Offer"}));
  EXPECT_TRUE(templates[0].quality_flags.contains("Sectioned"));
  // Sections from the manifest keep the order they were written in: sorting would put Footer
  // before Hero. The layer's "Offer" is not added to them.
  EXPECT_EQ(templates[1].sections, (QStringList{"Hero", "Footer"}));
}

TEST(TemplateServiceTest, PagesWithoutTopLevelLayersGiveNoLayerFlags) {
  Library library;
  // Moves the layer list into a page by editing the text: the opening {"layers" becomes
  // {"pages":[{"page_id":"p","layers", and the appended "]}" closes the pages array and the outer
  // object. The brace that closed the old object now closes the page.
  const QByteArray pages_only = layers_json({{"Brand Logo", "Header", "image"}})
                                    .replace(R"({"layers")", R"({"pages":[{"page_id":"p","layers")")
                                    .append("]}");
  library.add("pages", R"({"brand_friendly": true})", pages_only);
  const TemplateInfo info = TemplateService(library.root()).list_templates().at(0);
  // At top level the same layer would give "Brand Ready", "Image Ready" and "Sectioned".
  EXPECT_EQ(info.quality_flags, QStringList());
  EXPECT_TRUE(info.sections.isEmpty());
}

TEST(TemplateServiceTest, ValueListsAreDistinctAndSortedByCodePoint) {
  Library library;
  library.add("one", R"({"category": "alpha", "sections": ["offer", "Header"],
      "business_types": ["retail", "food"], "objectives": ["sale promo"]})",
              kEmptyDesign);
  library.add("two", R"({"category": "Beta", "sections": ["Header"], "business_types": ["food", " "],
      "objectives": ["event promo", "sale promo"]})",
              kEmptyDesign);
  library.add("three", R"({"category": "alpha"})", kEmptyDesign);
  const TemplateService service(library.root());
  // Two templates are in "alpha", which is listed once, and "Beta" comes first because "B" is 0x42
  // and "a" is 0x61. The blank business type of "two" does not show up below either.
  EXPECT_EQ(service.categories(), (QStringList{"Beta", "alpha"}));
  EXPECT_EQ(service.sections(), (QStringList{"Header", "offer"}));
  EXPECT_EQ(service.business_types(), (QStringList{"food", "retail"}));
  EXPECT_EQ(service.objectives(), (QStringList{"event promo", "sale promo"}));
}

// A template that cannot be read is left out and named with its reason; the others are
// still listed.
TEST(TemplateServiceTest, AnUnreadableTemplateIsLeftOutAndNamed) {
  struct Case {
    QByteArray manifest;
    QByteArray project;
    QString reason;  // the start of the problem line, after the library folder
  };
  // The manifests fail in different ways: text that does not parse, a value of the wrong type, a
  // list where an object is expected, and a file that is too large. For the last, 2 << 20 gives
  // 2,097,152 letters in the name alone. One case has a good manifest and a cut-off project.json,
  // so a bad project file also leaves the template out.
  const QList<Case> cases = {
      {"{not json", kEmptyDesign, "/broken/manifest.json: Invalid JSON"},
      {QByteArray("\x8f\x01\xfe random bytes \x00\x13", 22), kEmptyDesign, "/broken/manifest.json: Invalid JSON"},
      {R"({"tags": "sale"})", kEmptyDesign, "broken/manifest.json: tags"},
      {R"({"brand_friendly": "maybe"})", kEmptyDesign, "broken/manifest.json: brand_friendly"},
      {R"(["a list"])", kEmptyDesign, "broken/manifest.json"},
      {R"({})", "{\"layers\": [", "/broken/project.json: Invalid JSON"},
      {"{\"name\": \"" + QByteArray(2 << 20, 'x') + "\"}", kEmptyDesign, "/broken/manifest.json: the file is too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason.toStdString());
    Library library;
    library.add("a_good", "{}", kEmptyDesign);
    library.add("broken", c.manifest, c.project);
    const TemplateLibrary listed = TemplateService(library.root()).library();
    // ASSERT, because front() on an empty list below would be undefined behaviour.
    ASSERT_EQ(listed.templates.size(), 1);
    EXPECT_EQ(listed.templates.front().template_id, "a_good");
    ASSERT_EQ(listed.unreadable.size(), 1);
    const QString& problem = listed.unreadable.front();
    EXPECT_TRUE(problem.contains(c.reason)) << problem.toStdString();
    // list_templates() gives the same templates as library() but without the problem lines, so a
    // caller that wants to report them needs library().
    EXPECT_EQ(TemplateService(library.root()).list_templates(), listed.templates);
  }
}

TEST(TemplateServiceTest, AManifestThatIsNoRegularFileIsLeftOutWithoutBlocking) {
  Library library;
  library.add("a_good", "{}", kEmptyDesign);
  // Without a manifest text the path stays free, which mkfifo needs: it fails on a path that
  // exists.
  library.add("fifo", "", kEmptyDesign);
  ASSERT_EQ(mkfifo(QFile::encodeName(library.file("fifo", "manifest.json")).constData(), 0600), 0);
  // Opening a FIFO for reading waits until someone opens it for writing, which never happens here.
  // The listing runs in a child with a time limit, so that a blocked read fails this test instead
  // of hanging the whole run. The lambda reports through its result, since a failed EXPECT in a
  // child process would not reach this one.
  const test::LimitedRun run = test::run_in_child(
      [&] {
        const TemplateLibrary listed = TemplateService(library.root()).library();
        return listed.templates.size() == 1 && listed.unreadable.size() == 1 &&
                       listed.unreadable.front().contains("it is not a regular file")
                   ? 0
                   : 1;
      },
      10000);
  EXPECT_FALSE(run.timed_out);
  EXPECT_EQ(run.status, 0);
}

TEST(TemplateServiceTest, OddlyShapedLayersArePassedOver) {
  Library library;
  // The first layer is no object at all, and the second has a number as its name and a text as its
  // object. Both are skipped without making the template unreadable, and the well-formed third
  // still earns its flags.
  library.add(
      "odd", R"({"brand_friendly": true})",
      R"({"layers": [7, {"name": 3, "object": "x"}, {"name": "Brand Name", "object": {"type": "image"}}]})");
  const TemplateInfo info = TemplateService(library.root()).list_templates().at(0);
  EXPECT_EQ(info.quality_flags, (QStringList{"Brand Ready", "Image Ready"}));
}

TEST(TemplateServiceTest, BrandReadyTemplatesAndTheAudit) {
  Library library;
  library.add(
      "complete", R"({"brand_friendly": true})",
      layers_json(
          {{" Brand Logo ", "", "image"}, {"Brand Name", "", "text"}, {"Brand Tagline", "", "text"}}));
  // Brand ready by its lower-cased names, yet the audit compares trimmed names with their case: "
  // Brand Logo " above counts as present, while "brand logo" here is reported missing.
  library.add("lacking", R"({"brand_friendly": true})",
              layers_json({{"Brand Name", "", "text"}, {"brand logo", "", "image"}}));
  // Not brand ready, so it is absent from both results, although it has none of the brand layers.
  library.add("plain", R"({})", kEmptyDesign);
  const TemplateService service(library.root());

  QStringList ids;
  for (const TemplateInfo& info : service.brand_ready_templates()) ids.append(info.template_id);
  EXPECT_EQ(ids, (QStringList{"complete", "lacking"}));
  EXPECT_EQ(service.built_in_brand_ready_audit(), QStringList{"lacking: missing Brand Logo, Brand Tagline"});
}

TEST(TemplateServiceTest, LoadsTheDocumentText) {
  Library library;
  library.add("menu", "{}", "{\"name\": \"Caf\xc3\xa9\"}");
  const TemplateService service(library.root());
  EXPECT_EQ(service.load_template_project_json("menu"), QString::fromUtf8("{\"name\": \"Caf\xc3\xa9\"}"));

  // Added after the service was constructed: the service looks in the folder at the time of the
  // call. The empty text leaves project.json out.
  library.add("empty", "{}", "");
  try {
    service.load_template_project_json("empty");
    ADD_FAILURE() << "a missing project.json was loaded";
  } catch (const FileNotFoundError& error) {
    EXPECT_TRUE(error.message().contains(library.file("empty", "project.json"))) << error.what();
  }
}

TEST(TemplateServiceTest, IdsThatLeaveTheLibraryAreRefused) {
  test::TempDir dir;
  // These files lie one level above the library, where ".." and "../templates/.." style paths
  // lead. If ".." were accepted, loading would succeed and saving would replace this manifest.
  test::write_all(dir.file("project.json"), "{}");
  test::write_all(dir.file("manifest.json"), "{}");
  const TemplateService service(dir.file("templates"));
  // Ids must be a single folder name. The backslash is refused too, although it is an ordinary
  // character in a Linux file name.
  for (const QString& id : QStringList{"", ".", "..", "../templates", "a/b", "a\\b"}) {
    EXPECT_THROW(service.load_template_project_json(id), ValueError) << id.toStdString();
    EXPECT_THROW(service.save_template_sections(id, {"Header"}), ValueError) << id.toStdString();
  }
  // A refused save has not touched the manifest outside the library.
  EXPECT_EQ(test::read_all(dir.file("manifest.json")), "{}");
}

TEST(TemplateServiceTest, SavingSectionsCleansThemAndRewritesTheWholeManifest) {
  Library library;
  library.add("promo", "{\"objectives\": [\"sale promo\"], \"extra\": 1, \"name\": \"Caf\xc3\xa9 Promo\"}",
              kEmptyDesign);
  const TemplateService service(library.root());
  // Makes sure "extra" was there beforehand, so that its absence from the expected text below
  // means something.
  EXPECT_NE(test::read_all(library.file("promo", "manifest.json")).indexOf("extra"), -1);

  // Sections are trimmed, blanks dropped and repeats removed, with the first occurrence keeping
  // its place.
  service.save_template_sections("promo", {" Header ", "Offer", "Header", "", " Footer "});

  const QByteArray expected = R"({
  "name": "Caf\u00e9 Promo",
  "category": "General",
  "tags": [],
  "target_use": "",
  "recommended_sizes": [],
  "brand_friendly": false,
  "description": "",
  "sections": [
    "Header",
    "Offer",
    "Footer"
  ],
  "business_types": [],
  "objectives": [
    "sale promo"
  ]
})";
  EXPECT_EQ(test::read_all(library.file("promo", "manifest.json")), expected);
  EXPECT_EQ(service.list_templates().at(0).sections, (QStringList{"Header", "Offer", "Footer"}));
}

// Trades are written after the other fields, and only when there are some.
TEST(TemplateServiceTest, SavingSectionsKeepsTheTrades) {
  Library library;
  library.add("shop", R"({"name": "Shop", "trades": ["Florist", "Bakery"]})", kEmptyDesign);
  const TemplateService service(library.root());
  service.save_template_sections("shop", {"Header"});
  const QByteArray saved = test::read_all(library.file("shop", "manifest.json"));
  // Comparing the end of the file proves both that trades come last and that they keep their
  // order; Bakery is not sorted before Florist.
  EXPECT_TRUE(saved.endsWith("\"objectives\": [],\n  \"trades\": [\n    \"Florist\",\n    \"Bakery\"\n  ]\n}"))
      << saved.toStdString();
  EXPECT_EQ(service.list_templates().at(0).trades, (QStringList{"Florist", "Bakery"}));
}

TEST(TemplateServiceTest, SavingSectionsNeedsAManifest) {
  Library library;
  library.add("bare", "", kEmptyDesign);
  const TemplateService service(library.root());
  // Caught by hand and not with EXPECT_THROW, so that the message can be checked for the path.
  try {
    service.save_template_sections("bare", {"Header"});
    ADD_FAILURE() << "sections were saved without a manifest";
  } catch (const FileNotFoundError& error) {
    EXPECT_TRUE(error.message().contains(library.file("bare", "manifest.json"))) << error.what();
  }
  // The failed save must not leave a new manifest behind, since that would turn the folder into a
  // listed template.
  EXPECT_FALSE(QFileInfo::exists(library.file("bare", "manifest.json")));
}

}  // namespace
}  // namespace maquetra
