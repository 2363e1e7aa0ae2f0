// Integrity of the built-in template library shipped in templates/: every template must
// open, show its pictures, fit the catalogues and survive brand application.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <cmath>

#include "config/catalogues.h"
#include "config/font_catalogue.h"
#include "document/document_json.h"
#include "document/file_io.h"
#include "document/font_library.h"
#include "editor/design_scene.h"
#include "editor/text_backdrops.h"
#include "export_test_support.h"
#include "exports/print_pdf_export.h"
#include "exports/scene_export.h"
#include "services/brand_application.h"
#include "services/brand_palette.h"
#include "services/palette_extractor.h"
#include "test_support.h"
#include "services/template_service.h"

namespace maquetra {
namespace {

// Template folders are read once into a shared constant list, and the tests walk that list to
// compare manifests, designs, pictures, fonts and brand results with what the catalogues and
// services expect. Anything a test changes, by opening it in a scene, exporting it or branding it,
// is a copy, so the order in which the tests run does not matter. The brand tests follow one path:
// copy a design, recolour it, then measure or look up what lies behind its texts. Helpers stand
// just before the first test that needs them, and failure messages carry the template id because
// one test covers the whole library.
const QString kTemplatesDir = QStringLiteral(MAQUETRA_TEMPLATES_DIR);

// Manifest entries must match these spellings exactly, case and underscores included. A new
// business type has to be added here before a template may name it.
const QSet<QString> kBusinessTypes = {"general",      "retail",        "food",
                                      "services",     "real_estate",   "fitness",
                                      "beauty_salon", "home_services", "professional_services"};
// The sample objectives plus "product highlight", which the recommendation tables use.
const QSet<QString> kObjectives = {"sale promo",    "menu special",   "event promo",     "trust builder",
                                   "service offer", "product launch", "lead generation", "product highlight"};
// Templates are set in the font library only, and in families this machine draws as such.
bool in_font_library(const QString& family) { return find_font_family(family) != nullptr && font_installed(family); }

// One template folder as read from disk. The raw design text is kept beside the parsed project so
// that a test can compare what the program would write with what is stored.
struct Template {
  QString id;
  QString folder;
  TemplateManifest manifest;
  QByteArray project_text;
  ProjectModel project;
};

// No folder is skipped for lacking a file, so the size of this list is the number of folders,
// which the listing test compares with what the service finds. Sorting by name keeps the first
// template and the walking order the same on every machine.
QList<Template> load_library() {
  QList<Template> templates;
  for (const QString& id : QDir(kTemplatesDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
    Template t;
    t.id = id;
    t.folder = QDir(kTemplatesDir).filePath(id);
    t.manifest =
        read_record(parse_json(read_file_bytes(t.folder + "/manifest.json")), read_template_manifest);
    t.project_text = read_file_bytes(t.folder + "/project.json");
    t.project = project_from_json_text(t.project_text);
    templates.append(t);
  }
  return templates;
}

// Loaded on the first call and kept until the program ends, so references and pointers into the
// list stay valid across tests. The list is constant: a test that needs to edit a design must copy
// it first.
const QList<Template>& library() {
  static const QList<Template> templates = load_library();
  return templates;
}

// Returns a pointer into the shared list, or null for an unknown id. Callers assert on the result
// before they use it.
const Template* find(const QString& id) {
  for (const Template& t : library()) {
    if (t.id == id) return &t;
  }
  return nullptr;
}

// Every image and icon asset id of every page.
QSet<QString> referenced_assets(const ProjectModel& project) {
  // A set, so a picture used by several layers counts once. Picture and icon layers that have no
  // asset id add nothing.
  QSet<QString> ids;
  for (const auto& [page, layer] : project.all_layers()) {
    if (const auto* image = layer->as<ImageObjectModel>(); image && image->asset_id)
      ids.insert(*image->asset_id);
    if (const auto* icon = layer->as<IconObjectModel>(); icon && icon->asset_id) ids.insert(*icon->asset_id);
  }
  return ids;
}

// Compares the service's own listing with the folders on disk: a folder the service leaves out
// makes the two counts differ. The brand flag is demanded only of templates whose manifest
// declares them brand friendly, the other three flags of all.
TEST(TemplateLibraryTest, TheLibraryListsEveryFolderWithoutError) {
  const TemplateService service(kTemplatesDir);
  const QList<TemplateInfo> listed = service.list_templates();
  EXPECT_GE(listed.size(), 24);
  EXPECT_EQ(listed.size(), library().size()) << "a folder lacks manifest.json or project.json";
  EXPECT_EQ(service.built_in_brand_ready_audit(), QStringList());
  for (const TemplateInfo& info : listed) {
    EXPECT_TRUE(info.quality_flags.contains("Preview")) << info.template_id.toStdString();
    EXPECT_TRUE(info.quality_flags.contains("Sectioned")) << info.template_id.toStdString();
    EXPECT_TRUE(info.quality_flags.contains("Business Fit")) << info.template_id.toStdString();
    if (info.brand_friendly) {
      EXPECT_TRUE(info.quality_flags.contains("Brand Ready")) << info.template_id.toStdString();
    }
  }
}

TEST(TemplateLibraryTest, EveryTemplateHasAPreviewOfItsFirstPage) {
  for (const Template& t : library()) {
    SCOPED_TRACE(t.id.toStdString());
    const QImage preview(t.folder + "/preview.png");
    // An assertion and not an expectation, because the size checks below mean nothing for a null
    // image. It ends the whole test, so templates later in the list are not looked at until this
    // one is mended.
    ASSERT_FALSE(preview.isNull()) << "missing or unreadable preview.png: run template_previews";
    // The proportions are compared by cross-multiplying, which avoids rounding in a division. For
    // a 1080 by 1350 page a 512 by 640 preview gives 691200 on both sides; a width of 513 is off
    // by 1350, just within the tolerance, so one pixel of rounding passes and two pixels in the
    // width do not.
    const CanvasModel& canvas = t.project.pages.front().canvas;
    EXPECT_LE(std::max(preview.width(), preview.height()), 640);
    // The page's proportions, to the pixel.
    EXPECT_NEAR(preview.width() * canvas.height, preview.height() * canvas.width,
                std::max(canvas.width, canvas.height));
  }
}

TEST(TemplateLibraryTest, ManifestsUseTheCataloguesVocabulary) {
  for (const Template& t : library()) {
    SCOPED_TRACE(t.id.toStdString());
    const TemplateManifest& m = t.manifest;
    EXPECT_FALSE(m.name.trimmed().isEmpty());
    EXPECT_FALSE(m.category.trimmed().isEmpty());
    EXPECT_FALSE(m.target_use.trimmed().isEmpty());
    EXPECT_GE(m.description.trimmed().size(), 40);
    EXPECT_GE(m.tags.size(), 3);
    EXPECT_FALSE(m.sections.isEmpty());
    // The lists must not be empty, or the loops over them would pass without checking anything.
    // The first size also matters by itself: it fixes the canvas the design is drawn on.
    ASSERT_FALSE(m.recommended_sizes.isEmpty());
    for (const QString& size : m.recommended_sizes) {
      EXPECT_NE(find_canvas_preset(size), nullptr) << size.toStdString();
    }
    ASSERT_FALSE(m.business_types.isEmpty());
    for (const QString& type : m.business_types) {
      EXPECT_TRUE(kBusinessTypes.contains(type)) << type.toStdString();
    }
    ASSERT_FALSE(m.objectives.isEmpty());
    for (const QString& objective : m.objectives) {
      EXPECT_TRUE(kObjectives.contains(objective)) << objective.toStdString();
    }
    // The form the template service writes back when sections are saved.
    EXPECT_EQ(dump_indented(to_json(m), NonAscii::Escaped),
              read_file_bytes(t.folder + "/manifest.json").toStdString());
  }
}

TEST(TemplateLibraryTest, DesignsAreInTheCurrentFileFormAndSizedForTheirFirstPreset) {
  for (const Template& t : library()) {
    SCOPED_TRACE(t.id.toStdString());
    // The parsed project is written out again and compared with the stored text as a whole, so a
    // difference in key order, spacing or number format fails just as a changed value does.
    EXPECT_EQ(project_to_file_text(t.project), t.project_text.toStdString())
        << "not in the program's file form";
    EXPECT_TRUE(t.project.project_id.isEmpty()) << "projects made from a template get their own id";
    ASSERT_FALSE(t.project.pages.empty());
    // The first recommended size rules every page: a design of several pages cannot mix canvas
    // sizes. The pointer is asserted before its width and height are read.
    const CanvasPreset* first = find_canvas_preset(t.manifest.recommended_sizes.value(0));
    ASSERT_NE(first, nullptr);
    for (const PageModel& page : t.project.pages) {
      EXPECT_EQ(page.canvas.width, first->width) << page.name.toStdString();
      EXPECT_EQ(page.canvas.height, first->height) << page.name.toStdString();
      EXPECT_FALSE(page.layers.empty()) << page.name.toStdString();
    }
  }
}

// Opening a template in the editor and saving it unchanged gives the same layers: text boxes
// carry their laid-out heights (template_previews --sync writes them).
TEST(TemplateLibraryTest, DesignsAreWhatTheEditorWritesBack) {
  for (const Template& t : library()) {
    ProjectModel project = t.project;
    for (int page = 0; page < project.page_count(); ++page) {
      // The page is made active before the scene is built, because the scene and layers() work on
      // the active page. Without this each round would compare a stored page with the wrong
      // layers.
      project.set_active_page(page);
      DesignScene scene(project, QString(), t.folder + "/assets");
      // Writes the laid-out boxes into the copy only. The stored layers read next come from the
      // shared library and still hold the values from the file.
      scene.sync_back_to_project();
      const std::vector<LayerModel>& stored = t.project.pages[page].layers;
      const std::vector<LayerModel>& laid_out = project.layers();
      // Both lists are indexed with the same counter below, so a difference in length has to stop
      // the test here.
      ASSERT_EQ(stored.size(), laid_out.size());
      for (size_t i = 0; i < stored.size(); ++i) {
        const BaseObjectModel& a = stored[i].base();
        const BaseObjectModel& b = laid_out[i].base();
        const std::string where = t.id.toStdString() + " / " + stored[i].name.toStdString();
        EXPECT_EQ(a.z_order, b.z_order) << where;
        // Sizes may differ by up to one unit, which leaves room for rounding in text layout, while
        // the stacking order above must be equal.
        EXPECT_NEAR(a.width, b.width, 1.0) << where;
        EXPECT_NEAR(a.height, b.height, 1.0) << where << ": run template_previews --sync";
      }
    }
  }
}

TEST(TemplateLibraryTest, LayersAreNamedSectionedAndUseInstalledFonts) {
  for (const Template& t : library()) {
    SCOPED_TRACE(t.id.toStdString());
    const QSet<QString> sections(t.manifest.sections.begin(), t.manifest.sections.end());
    // Collects each section once, in the order the layers name it. It is compared with the
    // manifest at the end, so the check runs both ways: no layer may use an undeclared section,
    // and no declared section may stay unused.
    QStringList used;
    for (const auto& [page, layer] : t.project.all_layers()) {
      const std::string where = layer->name.toStdString();
      EXPECT_FALSE(layer->name.trimmed().isEmpty());
      // The name is held both on the layer and on its object; the two must agree, since code may
      // read either one.
      EXPECT_EQ(layer->base().name, layer->name) << where;
      EXPECT_TRUE(sections.contains(layer->section_name))
          << where << ": section " << layer->section_name.toStdString();
      if (!used.contains(layer->section_name)) used.append(layer->section_name);
      if (const auto* text = layer->as<TextObjectModel>()) {
        EXPECT_TRUE(in_font_library(text->font_family)) << where << ": " << text->font_family.toStdString();
        for (const TextRunModel& run : text->runs) {
          // A run without a family of its own takes the family of its text box, so that is the one
          // to check.
          EXPECT_TRUE(in_font_library(run.font_family.value_or(text->font_family))) << where;
        }
      }
    }
    // Both lists are sorted, as only their contents count: "Header, Footer" and "Footer, Header"
    // compare equal. Joining them into one string shows the full lists in the failure message. A
    // section declared twice fails, because the used list holds no duplicates.
    used.sort();
    QStringList declared = t.manifest.sections;
    declared.sort();
    EXPECT_EQ(used.join(", ").toStdString(), declared.join(", ").toStdString())
        << "every manifest section names some layers";
  }
}

// Every family the text layers and their runs name.
QSet<QString> families_of(const std::vector<LayerModel>& layers) {
  QSet<QString> families;
  for (const LayerModel& layer : layers) {
    if (const auto* text = layer.as<TextObjectModel>()) {
      // The box's own family is counted even when its runs name others.
      families.insert(text->font_family);
      for (const TextRunModel& run : text->runs) families.insert(run.font_family.value_or(text->font_family));
    }
  }
  return families;
}

// The families of all pages together, for exports of the whole project. The overload for a list of
// layers serves the export of a single page.
QSet<QString> families_of(const ProjectModel& project) {
  QSet<QString> families;
  for (const PageModel& page : project.pages) families += families_of(page.layers);
  return families;
}

// PostScript names are the family without spaces plus the face ("PlayfairDisplay-Bold").
QString compact(QString family) { return family.remove(' '); }

// The PDF embeds a subset of a face of every family the design uses and nothing else: a
// fallback face in the file would mean a family did not load.
void expect_embedded_exactly(const QString& pdf, const QSet<QString>& families) {
  EXPECT_EQ(test::pdf_fonts_not_subset(pdf), QStringList());
  const QStringList embedded = test::pdf_embedded_fonts(pdf);
  // First direction: each family of the design needs an embedded face whose name starts with it.
  // "Playfair Display" becomes "PlayfairDisplay", which matches "PlayfairDisplay-Bold" or any
  // other face of that family.
  for (const QString& family : families) {
    EXPECT_TRUE(std::any_of(embedded.begin(), embedded.end(),
                            [&](const QString& name) { return name.startsWith(compact(family)); }))
        << family.toStdString() << " not embedded in " << embedded.join(", ").toStdString();
  }
  // Second direction: each embedded face must belong to a family of the design. A fallback face
  // passes the loop above unnoticed and is caught here.
  for (const QString& name : embedded) {
    EXPECT_TRUE(std::any_of(families.begin(), families.end(),
                            [&](const QString& family) { return name.startsWith(compact(family)); }))
        << name.toStdString() << " is no family of the design";
  }
}

// Printing the templates that between them use every family of the library (each template
// that adds a family) covers the fonts without printing all of it.
TEST(TemplateLibraryTest, PrintAndScreenPdfsEmbedTheFontsTheTemplatesUse) {
  test::TempDir dir;
  QSet<QString> covered;
  for (const Template& t : library()) {
    const QSet<QString> families = families_of(t.project);
    // Skips a template whose families have all been printed already. If the first uses X and Y,
    // the second only Y and the third Y and Z, the first and third are exported and the second is
    // not.
    if ((families - covered).isEmpty()) continue;
    covered += families;
    SCOPED_TRACE(t.id.toStdString());
    ProjectModel project = t.project;
    ProjectPdfOptions options;
    options.asset_dir = t.folder + "/assets";
    const QString print = export_project_to_pdf(project, dir.file(t.id + "-print.pdf"), options);
    // Checked against all families of this design, not only the new ones, since the file holds the
    // fonts of the entire project.
    expect_embedded_exactly(print, families);
  }
  // Keeps the loop from passing on a library that uses hardly any fonts.
  EXPECT_GE(covered.size(), 10);

  const Template& first = library().front();
  ProjectModel project = first.project;
  DesignScene scene(project, QString(), first.folder + "/assets");
  const CanvasModel& canvas = project.pages.front().canvas;
  const QString screen = dir.file("screen.pdf");
  export_scene_to_pdf(scene, canvas.width, canvas.height, screen);
  // The screen export draws one scene, so only the families of the first page may appear in it.
  expect_embedded_exactly(screen, families_of(project.pages.front().layers));
}

TEST(TemplateLibraryTest, EveryPictureAndIconIsShippedUnderItsStoredName) {
  // A stored name is exactly 32 lowercase hexadecimal digits and one of three extensions. The logo
  // placeholder is the one readable name let through below.
  static const QRegularExpression stored_name("^[0-9a-f]{32}\\.(png|jpg|svg)$");
  for (const Template& t : library()) {
    SCOPED_TRACE(t.id.toStdString());
    const QDir assets(t.folder + "/assets");
    QSet<QString> listed;
    for (const AssetModel& asset : t.project.assets) {
      listed.insert(asset.asset_id);
      // The id and the file name are the same string. The set comparisons at the end rely on this:
      // ids used by layers, ids in the asset list and names in the folder can be compared
      // directly.
      EXPECT_EQ(asset.stored_filename, asset.asset_id);
      const QString extension = QFileInfo(asset.stored_filename).suffix();
      EXPECT_EQ(asset.mime_type, "image/" + extension);
      EXPECT_TRUE(stored_name.match(asset.stored_filename).hasMatch() ||
                  asset.stored_filename == "brand_logo_placeholder.png")
          << asset.stored_filename.toStdString();
      const QString path = assets.filePath(asset.stored_filename);
      // Asserted first, so that a missing file is reported as missing and not as an unreadable
      // picture.
      ASSERT_TRUE(QFileInfo(path).isFile()) << "missing asset " << path.toStdString();
      if (extension == "svg") {
        EXPECT_TRUE(QSvgRenderer(path).isValid()) << "invalid SVG " << path.toStdString();
      } else {
        EXPECT_FALSE(QImage(path).isNull()) << "unreadable picture " << path.toStdString();
      }
    }
    // Equality of sets catches both faults at once: a layer that points to an unlisted asset, and
    // a listed asset that no layer shows.
    EXPECT_TRUE(referenced_assets(t.project) == listed) << "asset list and layers disagree";
    const QStringList files = assets.entryList(QDir::Files);
    EXPECT_TRUE(QSet<QString>(files.begin(), files.end()) == listed) << "files in assets/ that no layer uses";
  }
}

// What is behind the texts of a page of the template, as it renders.
BackdropSampler backdrops_of(const Template& t) {
  // The folder path is copied into the function object, so the sampler does not depend on the
  // template reference after this call returns.
  return [folder = t.folder](const PageModel& page) { return sample_text_backdrops(page, QString(), folder + "/assets"); };
}

// The solid colour right under the middle of a layer: the topmost shape below it that covers
// that point, else the page. None when a picture, icon or gradient is there.
std::optional<QString> colour_beneath(const PageModel& page, size_t index) {
  const BaseObjectModel& box = page.layers[index].base();
  const double x = box.x + box.width / 2;
  const double y = box.y + box.height / 2;
  // Walks from the layer just below down to the bottom one. The decrement happens inside the
  // condition, so index 3 visits 2, 1 and 0, and index 0 skips the loop without the unsigned
  // counter wrapping inside the body. The layers must be stored from back to front for the first
  // hit to be the topmost.
  for (size_t below = index; below-- > 0;) {
    const BaseObjectModel& other = page.layers[below].base();
    // Tests the middle point against the other layer's box, edges included, and not against the
    // outline drawn in it.
    if (x < other.x || x > other.x + other.width || y < other.y || y > other.y + other.height) continue;
    // Other texts are passed over, as a text box has no ground of its own to sit on.
    if (page.layers[below].as<TextObjectModel>()) continue;
    const auto* shape = page.layers[below].as<ShapeObjectModel>();
    // The search stops here instead of looking further down: this layer does cover the point, but
    // it has no single colour to report. Callers leave such texts out.
    if (!shape || shape->gradient) return std::nullopt;
    return shape->fill;
  }
  if (page.canvas.background.type == "gradient") return std::nullopt;
  return page.canvas.background.value;
}

TEST(TemplateLibraryTest, TextIsReadableAndInsideThePage) {
  for (const Template& t : library()) {
    for (int p = 0; p < t.project.page_count(); ++p) {
      const PageModel& page = t.project.pages[static_cast<size_t>(p)];
      for (const LayerModel& layer : page.layers) {
        const auto* text = layer.as<TextObjectModel>();
        // Only text has to stay inside the page; pictures and shapes may run over its edges.
        if (!text) continue;
        const std::string where = t.id.toStdString() + " / " + text->name.toStdString();
        EXPECT_GE(text->x, 0) << where;
        EXPECT_GE(text->y, 0) << where;
        EXPECT_LE(text->x + text->width, page.canvas.width) << where;
        EXPECT_LE(text->y + text->height, page.canvas.height) << where;
      }
      // WCAG AA over what really lies behind each text: 4.5:1, 3:1 for large text.
      for (const ContrastShortfall& shortfall : contrast_shortfalls(page, backdrops_of(t)(page))) {
        // Adds a failure and goes on, so one run lists all weak texts of the library. Pages are
        // counted from 1 in the message.
        ADD_FAILURE() << t.id.toStdString() << ": " << contrast_shortfall_text(shortfall, p + 1).toStdString();
      }
    }
  }
}

// After Apply Brand, call-to-action and footer texts take the text colour chosen for the cta
// role, so they must sit on shapes that take that role too, whatever the kit.
TEST(TemplateLibraryTest, ActionTextStaysOnTheCtaColourAfterApplyBrand) {
  BrandProfile navy_gold;
  navy_gold.primary_color = "#0F1E3D";
  navy_gold.secondary_color = "#C9A227";
  navy_gold.accent_color = "#F7F3E8";
  BrandProfile pastel;
  pastel.primary_color = "#A7C7E7";
  pastel.secondary_color = "#F4C2C2";
  pastel.accent_color = "#FFF5E1";
  // The third kit is a default profile, so the colours a new profile starts with are covered too.
  for (const BrandProfile& kit : {navy_gold, pastel, BrandProfile{}}) {
    // The roles are worked out from the kit separately from the call that recolours the project;
    // the cta colour found here is the expected value below.
    const ColorRoles roles = brand_roles_for(kit, BrandRoleService());
    for (const Template& t : library()) {
      // A fresh copy for each kit, because branding edits the project in place and the next kit
      // would otherwise start from recoloured layers.
      ProjectModel project = t.project;
      brand_every_page(project, kit, BrandRoleService(), std::nullopt, backdrops_of(t));
      for (const PageModel& page : project.pages) {
        for (size_t i = 0; i < page.layers.size(); ++i) {
          const LayerModel& layer = page.layers[i];
          if (!layer.as<TextObjectModel>() ||
              !identifier_matches(layer_identifier_text(layer), {"cta", "button", "footer"}))
            continue;
          const std::optional<QString> beneath = colour_beneath(page, i);
          if (!beneath) continue;
          // Colours are compared as strings, so the fill must be written the same way as the role
          // colour, letter case included.
          EXPECT_EQ(*beneath, roles.cta) << t.id.toStdString() << " / " << layer.name.toStdString() << " with "
                                         << kit.secondary_color.toStdString();
        }
      }
    }
  }
}

// The brand preview shows each text role on the role behind it: the pairs it lists must be
// the ones the library uses (texts over pictures aside).
TEST(TemplateLibraryTest, TextSitsOnTheRolePairsTheBrandPreviewShows) {
  const ColorRoles roles = brand_roles_for(BrandProfile{}, BrandRoleService());
  QSet<QString> listed;
  for (const RolePairContrast& pair : role_pair_contrasts(roles)) listed.insert(pair.text_role + " on " + pair.ground_role);
  // The first group that matches decides: a text matching both "button" and "label" counts as CTA
  // text, not as a headline. Changing the order of these lines changes the pairs the test looks
  // for.
  const auto text_role = [](const QString& identifier) {
    if (identifier_matches(identifier, {"cta", "button", "footer"})) return QStringLiteral("CTA text");
    if (identifier_matches(identifier, {"headline", "title", "price", "label"})) return QStringLiteral("Headline");
    if (identifier_matches(identifier, {"tagline", "desc", "body", "copy", "benefits"})) return QStringLiteral("Body");
    return QStringLiteral("Text");
  };
  // Turns a fill colour back into the name of its role. This works only while the three role
  // colours differ, since a hash keeps one name for each key.
  const QHash<QString, QString> ground_roles{
      {roles.background, "Background"}, {roles.surface, "Surface"}, {roles.cta, "CTA"}};
  for (const Template& t : library()) {
    ProjectModel project = t.project;
    for (PageModel& page : project.pages) {
      // The sampler hands back an empty list, so no rendered backdrop takes part and nothing is
      // drawn for this test; it looks only at which role lies on which.
      apply_brand_to_page(page, roles, [](const PageModel&) { return std::vector<TextBackdrop>{}; });
      for (size_t i = 0; i < page.layers.size(); ++i) {
        const std::optional<QString> beneath = colour_beneath(page, i);
        if (!page.layers[i].as<TextObjectModel>() || !beneath) continue;
        // A ground that is none of the three role colours gives an empty name. The pair then reads
        // like "Body on ", which is not listed, so a shape left without a role fails as well.
        const QString pair = text_role(layer_identifier_text(page.layers[i])) + " on " + ground_roles.value(*beneath);
        EXPECT_TRUE(listed.contains(pair)) << t.id.toStdString() << " / " << page.layers[i].name.toStdString() << ": "
                                           << pair.toStdString();
      }
    }
  }
}

// Sets the three colours only; the other fields keep the profile's defaults.
BrandProfile kit_of(const QString& primary, const QString& secondary, const QString& accent) {
  BrandProfile kit;
  kit.primary_color = primary;
  kit.secondary_color = secondary;
  kit.accent_color = accent;
  return kit;
}

// The kit Extract Colors takes from a logo on a white background: a leaf-green mark over a
// charcoal wordmark.
BrandProfile white_background_logo_kit() {
  // Drawn and extracted once, then reused. The temporary folder lives until the function object
  // returns, long enough for the palette to read the file, and the kit keeps nothing but colour
  // strings.
  static const BrandProfile kit = [] {
    test::TempDir dir;
    QImage logo(400, 200, QImage::Format_ARGB32);
    // A new image of this kind starts with undefined pixels, so the fill must come before any
    // drawing. The circle then takes about 11,300 of the 80,000 pixels and the bar about 9,900,
    // which leaves white with nearly three quarters.
    logo.fill(Qt::white);
    QPainter painter(&logo);
    // Smooth edges add blended shades between mark and ground, so the extraction has to cope with
    // more than three flat colours.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor("#2E7D32"));
    painter.drawEllipse(QRectF(30, 30, 120, 120));
    painter.setBrush(QColor("#263238"));
    painter.drawRoundedRect(QRectF(170, 70, 200, 50), 12, 12);
    // Painting has to be finished before the image is saved.
    painter.end();
    logo.save(dir.file("logo.png"));
    const BrandColors colours =
        brand_colours_from_logo(logo_palette(dir.file("logo.png"), kLogoColourCandidates, true), BrandRoleService());
    return kit_of(colours.primary, colours.secondary, colours.accent);
  }();
  return kit;
}

// The kits every template must stay readable with: each business type's preset colours, a
// white-background logo's extraction, the colours an older extraction took from such a logo
// (its white background as primary), a pastel kit and a kit of dark colours only.
QList<BrandProfile> stress_kits() {
  QList<BrandProfile> kits;
  // Follows the catalogue, so a preset added there is tested without a change here.
  for (const BusinessTypePreset& preset : BUSINESS_TYPE_PRESETS) {
    kits << kit_of(preset.primary_color, preset.secondary_color, preset.accent_color);
  }
  kits << white_background_logo_kit() << kit_of("#FEFEFE", "#1F3A93", "#FFE19A")
       << kit_of("#A7C7E7", "#F4C2C2", "#FFF5E1") << kit_of("#1E1B4B", "#3B0764", "#111827");
  return kits;
}

TEST(TemplateLibraryTest, EveryTextReadsOverItsRenderedBackdropAfterApplyBrand) {
  for (const BrandProfile& kit : stress_kits()) {
    for (const Template& t : library()) {
      ProjectModel project = t.project;
      // Starts from the unbranded copy made for this kit and template, so kits never build on one
      // another.
      brand_every_page(project, kit, BrandRoleService(), std::nullopt, backdrops_of(t));
      for (int p = 0; p < project.page_count(); ++p) {
        const PageModel& page = project.pages[static_cast<size_t>(p)];
        // The backdrops are sampled again from the recoloured page. Samples of the original design
        // would show the old shape colours and say nothing about the result.
        for (const ContrastShortfall& shortfall : contrast_shortfalls(page, backdrops_of(t)(page))) {
          ADD_FAILURE() << t.id.toStdString() << " with " << kit.primary_color.toStdString() << " "
                        << kit.secondary_color.toStdString() << " " << kit.accent_color.toStdString() << ": "
                        << contrast_shortfall_text(shortfall, p + 1).toStdString();
        }
      }
    }
  }
}

TEST(TemplateLibraryTest, BrandFriendlyDesignsCarryThePlaceholderLayers) {
  for (const Template& t : library()) {
    if (!t.manifest.brand_friendly) continue;
    SCOPED_TRACE(t.id.toStdString());
    QSet<QString> names;
    // Only the first page has to carry the placeholders.
    for (const LayerModel& layer : t.project.pages.front().layers) {
      names.insert(layer.name);
      if (layer.name == "Brand Logo") {
        const auto* image = layer.as<ImageObjectModel>();
        ASSERT_NE(image, nullptr) << "the logo placeholder is a picture";
        // A logo layer without an asset id is treated as having an empty one, so it fails this
        // check instead of reading a missing value.
        EXPECT_TRUE(image->asset_id.value_or("").contains("brand_logo_placeholder"));
      }
      if (layer.name == "Brand Name" || layer.name == "Brand Tagline") {
        EXPECT_NE(layer.as<TextObjectModel>(), nullptr) << layer.name.toStdString();
      }
    }
    // The loop above checks the kind of the layers it meets but would not notice one that is
    // absent; this one demands all three.
    for (const QString& name : QStringList{"Brand Logo", "Brand Name", "Brand Tagline"}) {
      EXPECT_TRUE(names.contains(name)) << name.toStdString();
    }
  }
}

// The trades a template may name (the browser's trade chips).
const QSet<QString> kTrades = {"Accounting", "Auto Repair", "Bakery",      "Barber",      "Boutique",
                               "Cafe",       "Cleaning",    "Coaching",    "Consulting",  "Dental",
                               "Electrician", "Events",     "Florist",     "Gym",         "Landscaping",
                               "Law Firm",   "Online Shop", "Pet Care",    "Photography", "Plumbing",
                               "Real Estate", "Restaurant", "Salon",       "Spa",         "Yoga Studio"};

// How much of two layouts is the same: the share of the smaller design's layers whose box
// (as a share of the page) the other design has too, within a twentieth of the page on
// every edge. A recoloured copy scores 1.
double layout_overlap(const PageModel& a, const PageModel& b) {
  // Boxes are turned into shares of the page: x = 108 on a page 1080 wide becomes 0.1. Only the
  // box counts; the kind of layer, its colour and its text do not.
  const auto boxes = [](const PageModel& page) {
    std::vector<QRectF> list;
    for (const LayerModel& layer : page.layers) {
      const BaseObjectModel& o = layer.base();
      list.emplace_back(o.x / page.canvas.width, o.y / page.canvas.height, o.width / page.canvas.width,
                        o.height / page.canvas.height);
    }
    return list;
  };
  const std::vector<QRectF> first = boxes(a);
  const std::vector<QRectF> second = boxes(b);
  // The smaller design sets the denominator, so a copy with extra layers added still scores 1.
  const std::vector<QRectF>& fewer = first.size() <= second.size() ? first : second;
  const std::vector<QRectF>& more = first.size() <= second.size() ? second : first;
  // A page without layers shares nothing, and returning here avoids a division by zero.
  if (fewer.empty()) return 0;
  // On a page 1080 wide this allows 54 units on the left and right edges. All four edges must be
  // that close.
  constexpr double kNear = 0.05;
  int shared = 0;
  for (const QRectF& box : fewer) {
    // Adds 1 when at least one box of the other design is near and 0 otherwise. Boxes are not
    // paired off, so two boxes here may match the same one there.
    shared += std::any_of(more.begin(), more.end(), [&](const QRectF& other) {
      return std::abs(box.left() - other.left()) <= kNear && std::abs(box.top() - other.top()) <= kNear &&
             std::abs(box.right() - other.right()) <= kNear && std::abs(box.bottom() - other.bottom()) <= kNear;
    });
  }
  return static_cast<double>(shared) / static_cast<double>(fewer.size());
}

// The rules of the set as a whole: enough designs for each common size (a design counts for
// the size it is drawn in, its first recommended size), enough trades, each design ready for
// the brand kit in one type pairing, and no two designs of one size that share their layout.
TEST(TemplateLibraryTest, TheSetHasSeveralLayoutsForEveryCommonSizeAndTrade) {
  struct SizeRule {
    QStringList sizes;  // the size, or sizes drawn on the same canvas that count together
    int at_least;
  };
  const std::vector<SizeRule> rules{
      {{"Instagram Post"}, 2},        {{"Instagram Story"}, 2},      {{"Instagram Portrait", "Facebook Post"}, 2},
      {{"Facebook Link"}, 2},         {{"Facebook Cover"}, 2},       {{"YouTube Thumbnail"}, 2},
      {{"LinkedIn Banner"}, 2},       {{"Pinterest Pin"}, 2},        {{"X Post"}, 2},
      {{"Email Header"}, 2},          {{"A4 Portrait", "Menu A4"}, 2}, {{"A5 Flyer"}, 2},
      {{"Flyer", "Poster"}, 2},       {{"Business Card"}, 2},
  };
  EXPECT_GE(library().size(), 60);
  for (const SizeRule& rule : rules) {
    int count = 0;
    // Adds 0 or 1 for each design. Only the first recommended size is looked at, so a design that
    // also recommends other sizes is counted once, under the canvas it is drawn on.
    for (const Template& t : library()) count += rule.sizes.contains(t.manifest.recommended_sizes.value(0));
    EXPECT_GE(count, rule.at_least) << rule.sizes.join(" or ").toStdString();
  }

  QSet<QString> trades;
  for (const Template& t : library()) {
    SCOPED_TRACE(t.id.toStdString());
    EXPECT_FALSE(t.manifest.trades.isEmpty()) << "every design names its trades";
    EXPECT_TRUE(t.manifest.brand_friendly) << "every design takes the brand kit";
    for (const QString& trade : t.manifest.trades) {
      EXPECT_TRUE(kTrades.contains(trade)) << trade.toStdString();
      trades.insert(trade);
    }
    EXPECT_LE(families_of(t.project).size(), 3) << "a display face, a body face and at most one accent";
  }
  EXPECT_GE(trades.size(), 10);

  for (qsizetype i = 0; i < library().size(); ++i) {
    // Starting after i compares each pair once and never a design with itself; 60 designs make
    // 1770 pairs.
    for (qsizetype j = i + 1; j < library().size(); ++j) {
      const PageModel& a = library()[i].project.pages.front();
      const PageModel& b = library()[j].project.pages.front();
      // Designs on different canvases may share an arrangement, since one layout can be meant for
      // several sizes.
      if (a.canvas.width != b.canvas.width || a.canvas.height != b.canvas.height) continue;
      // Half is already too much: with 10 layers in the smaller design, 4 shared boxes give 0.4
      // and pass, while 5 give 0.5 and fail.
      EXPECT_LT(layout_overlap(a, b), 0.5)
          << library()[i].id.toStdString() << " and " << library()[j].id.toStdString() << " share a layout";
    }
  }
}

// The comparison above tells a recoloured copy from a new arrangement.
TEST(TemplateLibraryTest, LayoutOverlapSeesACopyAndNotADifferentArrangement) {
  const Template* menu = find("menu_special_highlight");
  const Template* testimonial = find("testimonial_quote_card");
  ASSERT_TRUE(menu && testimonial);
  PageModel copy = menu->project.pages.front();
  // Changes fills only and leaves the boxes alone, so each box finds its twin and the score is
  // exactly 1.
  for (LayerModel& layer : copy.layers) {
    if (auto* shape = layer.as<ShapeObjectModel>()) shape->fill = "#123456";
  }
  EXPECT_DOUBLE_EQ(layout_overlap(menu->project.pages.front(), copy), 1.0);
  EXPECT_LT(layout_overlap(menu->project.pages.front(), testimonial->project.pages.front()), 0.5);
}

TEST(TemplateLibraryTest, EveryCatalogueTemplateExists) {
  for (const CampaignDefinition& campaign : CAMPAIGN_DEFINITIONS) {
    // The catalogue names templates by folder id, so renaming a folder breaks a campaign, and this
    // test shows it. The displayed name is stored in both places and must be changed in both.
    const Template* t = find(campaign.template_id);
    ASSERT_NE(t, nullptr) << campaign.template_id.toStdString();
    EXPECT_EQ(t->manifest.name, campaign.template_name) << campaign.template_id.toStdString();
    EXPECT_TRUE(t->manifest.brand_friendly)
        << "campaign runs apply the brand: " << campaign.template_id.toStdString();
  }
  for (const SampleStarter& starter : SAMPLE_STARTERS) {
    const Template* t = find(starter.template_id);
    ASSERT_NE(t, nullptr) << starter.template_id.toStdString();
    // A starter's objective has to be one the template's own manifest lists.
    EXPECT_TRUE(t->manifest.objectives.contains(starter.objective)) << starter.starter_id.toStdString();
  }
}

TEST(TemplateLibraryTest, SampleProjectTemplatesHaveTheTextLayersTheSamplesFill) {
  for (const SampleProject& sample : SAMPLE_PROJECTS) {
    const Template* t = find(sample.template_id);
    ASSERT_NE(t, nullptr) << sample.template_id.toStdString();
    for (const auto& [layer_name, text] : sample.text_overrides) {
      int matches = 0;
      for (const LayerModel& layer : t->project.pages.front().layers) {
        if (layer.name == layer_name && layer.as<TextObjectModel>()) ++matches;
      }
      // Exactly one text layer of the first page must bear the name: with none the sample text has
      // nowhere to go, and with two the target is ambiguous. Layers of another kind with the same
      // name are not counted.
      EXPECT_EQ(matches, 1) << sample.template_id.toStdString() << ": " << layer_name.toStdString();
    }
  }
}


// The library's files were written before turned, path, line and rounded objects existed:
// read and written again with no edit, every one keeps its bytes.
TEST(TemplateLibrary, ProjectFilesReadAndWriteBackByteForByte) {
  // Hides the library() function inside this test, which reads the folders itself and does not use
  // the shared list. The suite name also lacks the "Test" ending, so a filter on
  // TemplateLibraryTest.* leaves this test out.
  const QDir library(QStringLiteral(MAQUETRA_TEMPLATES_DIR));
  int files = 0;
  for (const QString& folder : library.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    const QString path = library.filePath(folder + "/project.json");
    if (!QFileInfo::exists(path)) continue;
    ++files;
    const QByteArray stored = read_file_bytes(path, 64 << 20);
    EXPECT_EQ(QByteArray::fromStdString(project_to_file_text(project_from_json_text(stored))), stored) << folder.toStdString();
  }
  // Folders without a design file are skipped above, so this makes sure that at least one file was
  // really compared.
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace maquetra
