// Apply Brand and Apply Brand Assets in a real editor window: the preview, the one undo step
// of each command, and the logo imported into the project's folder.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QLabel>

#include "editor/text_backdrops.h"
#include "editor_test_support.h"
#include "services/brand_application.h"
#include "services/brand_profile_service.h"
#include "ui/dialogs/brand_apply_preview_dialog.h"
#include "ui/editor/editor_brand_controller.h"

namespace maquetra {
namespace {

using test::EditorHarness;
using test::click_control;
using test::find_button;
using test::project_with;
using test::shape;

// The object's id is the layer's id with a prefix, so layer "t" holds object "obj-t", and layer
// and object share one name.
LayerModel text_layer(const QString& id, const QString& name, const QString& content) {
  TextObjectModel text;
  text.id = "obj-" + id;
  text.name = name;
  text.text = content;
  return LayerModel{id, name, {}, true, false, {}, text};
}

// The asset id names a picture that no asset record of the project stands for. Tests tell by it
// whether the logo was filled in (the id changes to the stored file's name) or skipped (the id
// stays).
LayerModel image_layer(const QString& id, const QString& name) {
  ImageObjectModel image;
  image.id = "obj-" + id;
  image.name = name;
  image.asset_id = "brand_logo_placeholder.png";
  return LayerModel{id, name, {}, true, false, {}, image};
}

// Tests reach these layers by index, so their order matters: 0 is the background shape, 1 the
// button, 2 the business name, 3 the tagline, 4 the logo. A layer added in front or between would
// shift the checks to the wrong objects.
ProjectModel branded_design() {
  LayerModel title = text_layer("t", "Brand Name", "Your Business Name");
  TextRunModel bold;
  bold.text = "Your Business Name";
  bold.bold = true;
  // One bold run covers the whole placeholder text, so a test can see whether filling in the name
  // also drops the styling that belonged to the old words.
  title.as<TextObjectModel>()->runs = {bold};
  ProjectModel project = project_with({shape("bg", "Hero BG"), shape("cta", "CTA Button"), title,
                                       text_layer("g", "Tagline", "Your tagline"), image_layer("logo", "Brand Logo")});
  // This differs from every colour in the kit of save_kit, so a branded background cannot be
  // mistaken for the one it started with.
  project.canvas().background.value = "#111111";
  return project;
}

// Saves through the harness's own profile service, so it has to run before the command that reads
// the kit. Without a path the kit has no logo.
void save_kit(EditorHarness& h, const QString& logo_path = QString()) {
  BrandProfile profile;
  profile.business_name = "Harbor Realty Group";
  profile.tagline = "Listing-ready visuals";
  profile.primary_color = "#0F172A";
  profile.secondary_color = "#0F766E";
  profile.accent_color = "#F8FAFC";
  profile.logo_path = logo_path;
  h.container->brand_profile_service->save_profile(profile);
}

// An id that no layer has gives a null string, which fails a comparison with a colour. The id must
// belong to a shape, because the result of the cast is dereferenced unchecked.
QString shape_fill(EditorWindow& window, const QString& id) {
  for (const LayerModel& layer : window.project().layers()) {
    if (layer.id == id) return layer.as<ShapeObjectModel>()->fill;
  }
  return {};
}

TEST(EditorBrand, CancellingThePreviewChangesNothing) {
  EditorHarness h;
  save_kit(h);
  auto window = h.open(branded_design());
  const ProjectModel before = window->project();
  QStringList swatches;
  // The answer is queued before the click because the preview opens and closes within it. The
  // labels are copied out here, while the dialog exists, and compared afterwards.
  h.interaction.dialog_answers.push_back([&](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Brand Preview");
    for (const char* role : {"swatch_background", "swatch_cta"})
      swatches << dialog.findChild<QLabel*>(role)->text();
    return int(QDialog::Rejected);
  });
  click_control(*window, "Apply Brand");
  EXPECT_EQ(swatches, (QStringList{"Background\n#F8FAFC", "Call to action\n#0F766E"}));
  // The headline swatch is not written in the headline colour on itself.
  ColorRoles roles = brand_roles_for(h.container->brand_profile_service->load_profile(), BrandRoleService());
  EXPECT_EQ(swatch_text_color(roles, "headline", roles.headline), "#FFFFFF");
  // The text colour chosen for the button role is kept as long as it reads on the swatch. The next
  // step swaps only the swatch's colour, so the pair no longer fits and a dark text is expected
  // instead.
  EXPECT_EQ(swatch_text_color(roles, "cta", roles.cta), roles.cta_text);
  roles.cta = "#F97316";  // white on orange reads at 2.8:1
  EXPECT_EQ(swatch_text_color(roles, "cta", roles.cta), "#0F172A");
  // Comparing whole models catches a change to any compared field, and the history check below
  // also rules out a step that was recorded but changed nothing.
  EXPECT_EQ(window->project(), before);
  EXPECT_FALSE(window->history().can_undo()) << "no snapshot";
}

// The preview of a kit whose primary is a logo's white background: each text role on its
// ground with its ratio and mark; applying it still leaves every text readable.
TEST(EditorBrand, PreviewShowsHowEachTextRoleReadsAndApplyBrandMendsWhatFails) {
  EditorHarness h;
  BrandProfile profile;
  profile.primary_color = "#FEFEFE";
  profile.secondary_color = "#1F3A93";
  profile.accent_color = "#FFE19A";
  h.container->brand_profile_service->save_profile(profile);
  LayerModel headline = text_layer("h", "Headline", "Summer Sale");
  headline.base().width = 600;
  LayerModel body = text_layer("b", "Body copy", "Fresh picks every morning");
  body.base().y = 200;
  body.base().width = 600;
  body.as<TextObjectModel>()->font_size = 14;
  auto window = h.open(project_with({shape("bg", "Hero BG"), headline, body}));
  QStringList samples, ratios, marks;
  h.interaction.dialog_answers.push_back([&](QDialog& dialog) {
    // The rows are found by numbered object names, so the same index in all three lists describes
    // one row: ratios[0] and marks[0] belong to samples[0], the headline.
    for (int i = 0; i < 4; ++i) {
      const QString n = QString::number(i);
      samples << dialog.findChild<QLabel*>("contrastSample_" + n)->text();
      ratios << dialog.findChild<QLabel*>("contrastRatio_" + n)->text();
      marks << dialog.findChild<QLabel*>("contrastMark_" + n)->text();
    }
    return int(QDialog::Accepted);
  });
  find_button(*window, "Apply Brand")->click();

  EXPECT_EQ(samples, (QStringList{"Headline on Background", "Body on Background", "Text on Background",
                                  "Call-to-action text on Call to action"}));
  EXPECT_EQ(ratios[0], "1.4:1");
  // Only the start of the mark is compared: 1.4 is short of the 3 it needs, and which replacement
  // colour follows the "#" is left open.
  EXPECT_TRUE(marks[0].startsWith(QString::fromUtf8("\u2717 Fail (needs 3:1): Apply Brand uses #"))) << marks[0].toStdString();
  EXPECT_EQ(marks[3], QString::fromUtf8("\u2713 Pass (needs 3:1)"));
  // Measures the finished page rather than the preview: the backdrops are sampled from the page as
  // applied, and an empty result means that no text falls short on its own ground.
  EXPECT_TRUE(contrast_shortfalls(window->project().active_page(),
                                  sample_text_backdrops(window->project().active_page(), QString(), QString()))
                  .empty());
  EXPECT_NE(window->project().layers()[1].as<TextObjectModel>()->color, "#BCBCBC") << "the headline was mended";
}

// The command changes the page background and two fills together, yet a single Undo must restore
// the whole model and leave the history empty. The branded model is copied before that Undo so
// Redo can be compared with it.
TEST(EditorBrand, ApplyBrandIsOneUndoStep) {
  EditorHarness h;
  save_kit(h);
  auto window = h.open(branded_design());
  const ProjectModel before = window->project();
  h.interaction.dialog_answers.push_back([](QDialog&) { return int(QDialog::Accepted); });
  click_control(*window, "Apply Brand");
  EXPECT_EQ(window->project().canvas().background.value, "#F8FAFC");
  EXPECT_EQ(shape_fill(*window, "bg"), "#F8FAFC");
  EXPECT_EQ(shape_fill(*window, "cta"), "#0F766E");
  const ProjectModel branded = window->project();

  window->run_command(EditorCommand::Undo);
  EXPECT_EQ(window->project(), before);
  EXPECT_FALSE(window->history().can_undo());
  window->run_command(EditorCommand::Redo);
  EXPECT_EQ(window->project(), branded);
}

TEST(EditorBrand, AssetsOnAnUnsavedProjectAskForAFolderFirst) {
  EditorHarness h;
  const QString logo = h.tmp.file("logo.png");
  // The logo has to be a real picture, since a file that cannot be read as one is skipped.
  QImage picture(20, 20, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(logo));
  save_kit(h, logo);
  auto window = h.open(branded_design());
  EditorBrandController& brand = *window->controller<EditorBrandController>();
  const ProjectModel before = window->project();

  // No folder answer is queued yet, so the request counts as cancelled. The result is then -1,
  // which keeps it apart from a count of filled placeholders.
  EXPECT_EQ(brand._apply_brand_assets(), -1) << "the folder choice was cancelled";
  EXPECT_EQ(h.interaction.dialog_titles, QStringList{"Choose Parent Folder"});
  EXPECT_EQ(window->project(), before);
  EXPECT_TRUE(window->project_dir().isEmpty());

  h.interaction.file_answers = {h.tmp.file("work")};
  // Three placeholders are filled: the business name, the tagline and the logo.
  EXPECT_EQ(brand._apply_brand_assets(), 3);
  ASSERT_FALSE(window->project_dir().isEmpty());
  ProjectModel& branded = window->project();
  ASSERT_EQ(branded.assets.size(), 1u);
  // The stored name is read back, not assumed. The asset record, the file in the assets folder and
  // the image layer must all agree on it.
  const QString stored = branded.assets[0].stored_filename;
  EXPECT_TRUE(QFileInfo(window->project_dir() + "/assets/" + stored).isFile());
  EXPECT_EQ(branded.layers()[4].as<ImageObjectModel>()->asset_id, stored);
  const TextObjectModel& name = *branded.layers()[2].as<TextObjectModel>();
  EXPECT_EQ(name.text, "Harbor Realty Group");
  EXPECT_TRUE(name.runs.empty()) << "shown in the object's own style, not the placeholder's bold";
  EXPECT_EQ(branded.layers()[3].as<TextObjectModel>()->text, "Listing-ready visuals");
  EXPECT_NE(window->scene().get_item_by_layer_id("logo"), nullptr);

  EXPECT_EQ(h.interaction.last_message().title, "Apply Brand Assets");
  EXPECT_TRUE(h.interaction.last_message().text.startsWith("Filled 3 placeholders from your Brand Profile:\n"))
      << h.interaction.last_message().text.toStdString();

  // A second run uses the logo it imported the first time.
  EXPECT_EQ(brand._apply_brand_assets(), 3);
  ASSERT_EQ(window->project().assets.size(), 1u) << "one logo asset";
  // Looks at the folder as well as the asset list, because a second import could leave an extra
  // file that no record mentions.
  EXPECT_EQ(QDir(window->project_dir() + "/assets").entryList(QDir::Files), QStringList{stored});
  EXPECT_EQ(window->project().layers()[4].as<ImageObjectModel>()->asset_id, stored);
  EXPECT_TRUE(h.interaction.last_message().text.endsWith("The logo already in this project was used again."));

  // The second run changed nothing: one undo gives back the placeholders.
  window->run_command(EditorCommand::Undo);
  EXPECT_EQ(window->project().layers()[2].as<TextObjectModel>()->text, "Your Business Name");
  EXPECT_TRUE(window->project().assets.empty());
}

// A kit's logo that is no picture (a private file, a device, a picture bomb) is skipped
// with a warning naming it: nothing is copied, no folder is asked for, the texts are filled.
TEST(EditorBrand, ALogoThatIsNoPictureIsSkippedWithAWarning) {
  EditorHarness h;
  // The file has a PNG's name and signature, but only zeros follow, so there is no image header to
  // read.
  test::write_all(h.tmp.file("bomb.png"), QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(64, '\0'));
  for (const QString& logo : {QStringLiteral("/etc/passwd"), QStringLiteral("/dev/zero"), h.tmp.file("bomb.png")}) {
    SCOPED_TRACE(logo.toStdString());
    save_kit(h, logo);
    auto window = h.open(branded_design());
    // The harness outlives each pass of the loop, so messages of the previous logo must go before
    // front() can stand for this one's warning.
    h.interaction.messages.clear();
    // Two are filled, the name and the tagline. The skipped logo neither counts nor stops them.
    EXPECT_EQ(window->controller<EditorBrandController>()->_apply_brand_assets(), 2);
    ASSERT_FALSE(h.interaction.messages.isEmpty());
    EXPECT_EQ(h.interaction.messages.front().kind, "warn");
    EXPECT_EQ(h.interaction.messages.front().title, "Apply Brand Assets");
    EXPECT_TRUE(h.interaction.messages.front().text.startsWith("The brand logo " + logo + " was skipped: "))
        << h.interaction.messages.front().text.toStdString();
    EXPECT_TRUE(h.interaction.dialog_titles.isEmpty()) << "no folder is needed for texts";
    EXPECT_TRUE(window->project().assets.empty());
    EXPECT_EQ(window->project().layers()[4].as<ImageObjectModel>()->asset_id, "brand_logo_placeholder.png");
    EXPECT_EQ(window->project().layers()[2].as<TextObjectModel>()->text, "Harbor Realty Group");
  }
}

// With no layer to fill, the command leaves the model as it was, asks for no folder and only
// reports that nothing matched.
TEST(EditorBrand, AssetsWithoutPlaceholdersSaySo) {
  EditorHarness h;
  save_kit(h, h.tmp.file("missing-logo.png"));  // a logo that is gone is ignored
  auto window = h.open(project_with({shape("a", "Hero BG")}));
  const ProjectModel before = window->project();
  click_control(*window, "Apply Brand Assets");
  EXPECT_EQ(window->project(), before);
  EXPECT_TRUE(h.interaction.dialog_titles.isEmpty()) << "no folder needed without a logo";
  EXPECT_EQ(h.interaction.last_message().title, "Apply Brand Assets");
  EXPECT_EQ(h.interaction.last_message().text,
            "No matching brand name, tagline, or logo placeholder layers were found.");
}

}  // namespace
}  // namespace maquetra
