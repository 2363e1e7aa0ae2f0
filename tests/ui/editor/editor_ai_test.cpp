/*
 * Runs the editor's AI commands and panel tools on a real editor window over a project saved in a
 * temporary folder. Commands that need heavy work go through the job queue and finish later with a
 * recorded message, so those tests wait for the message before they look at the document, the
 * asset files or the undo history. Input that fails a check gives its message at once and must
 * leave the queue empty. Text suggestions are written straight into the selected layer, with no
 * wait. Undo is checked throughout as one step for one action.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include "../ai/fake_diffusion.h"
#include "jobs/job_queue.h"
#include "ai/text_to_image_service.h"
#include "../../ai/fake_diffusion.h"
#include "ai/onnx_runtime.h"
#include "editor_test_support.h"
#include "services/brand_profile_service.h"
#include "ui/editor/editor_ai_controller.h"
#include "ui/editor/editor_ai_tools_controller.h"
#include "ui/panels/ai_tools_panel.h"
#include "ui/widgets/progress_dialog.h"

namespace maquetra {
namespace {

using test::EditorHarness;
using test::project_with;
using test::select_on_canvas;
using test::ShownMessage;

// The asset id is the stored file name, looked up in the assets folder of the project, so the file
// has to exist there under the same name.
LayerModel picture_layer(const QString& asset_id) {
  ImageObjectModel image;
  image.id = "obj-photo";
  image.name = "Photo";
  image.asset_id = asset_id;
  return LayerModel{"photo", "Photo", {}, true, false, {}, image};
}

// The text is put in the object and in its single run alike, so a test can tell whether a
// suggestion also replaced the run.
LayerModel text_layer(const QString& text) {
  TextObjectModel object;
  object.id = "obj-title";
  object.name = "Title";
  object.text = text;
  object.width = 640;  // room for a headline on one or two lines
  object.height = 120;
  object.runs = {TextRunModel{}};
  object.runs.front().text = text;
  return LayerModel{"title", "Title", {}, true, false, {}, object};
}

// A saved project whose one layer shows "photo.jpg" (a red square on blue, `size` wide).
class EditorAiTest : public ::testing::Test {
 protected:
  // Writes the photo to disk, then opens the project with the photo layer selected, as the image
  // commands work on the selection. The height is three quarters of the width, so the default is
  // 40 × 30. Layer order matters to the tests: the photo is front() and the title is back().
  std::unique_ptr<EditorWindow> open_with_photo(int size = 40) {
    const QString folder = h.tmp.file("Shop.maquetra");
    QDir().mkpath(folder + "/assets");
    QImage photo(size, size * 3 / 4, QImage::Format_RGB32);
    photo.fill(QColor(20, 30, 230));
    for (int y = 0; y < photo.height(); ++y) {
      // The left half is red and the right half blue; the background removal test samples one
      // pixel from each.
      for (int x = 0; x < size / 2; ++x) photo.setPixelColor(x, y, QColor(230, 25, 20));
    }
    EXPECT_TRUE(photo.save(folder + "/assets/photo.jpg", nullptr, 95));
    auto window = h.open(project_with({picture_layer("photo.jpg"), text_layer("Old")}), folder);
    select_on_canvas(*window, {"photo"});
    return window;
  }

  // Valid while the first layer is an image. The reference points into the project, so callers
  // copy what they need from it before running another command.
  const ImageObjectModel& photo(EditorWindow& window) {
    return *window.project().layers().front().as<ImageObjectModel>();
  }

  // Also true when no job of this type was ever queued, so the job has to be started before this
  // is asked.
  bool job_ended(const QString& job_type) {
    for (const Job& job : h.container->job_queue->jobs()) {
      if (job.job_type == job_type && (job.status == JobStatus::Queued || job.status == JobStatus::Running))
        return false;
    }
    return true;
  }

  // Waits for the result box of the last job (or any box) to be shown.
  bool wait_for_message(int count) {
    // The count is the total since the test began, so a second command waits for 2, not 1.
    // qWaitFor keeps the event loop running, which lets the worker's results be delivered, and
    // gives up after 60 seconds.
    return QTest::qWaitFor([&] { return h.interaction.messages.size() >= count; }, 60000);
  }

  EditorHarness h;
};

TEST_F(EditorAiTest, Upscale2xReplacesThePictureInOneUndoStep) {
  auto window = open_with_photo();
  // A full copy, assets included, so the comparison at the end shows that undo also takes back the
  // new asset entry.
  const ProjectModel before = window->project();
  const std::size_t depth = window->history().undo_depth();
  window->context().run_command(EditorCommand::SimpleUpscale);
  ASSERT_TRUE(wait_for_message(1));
  EXPECT_EQ(h.interaction.last_message().title, "Upscale");
  EXPECT_EQ(h.interaction.last_message().text, "Done. (2x)");

  const QString name = *photo(*window).asset_id;
  EXPECT_TRUE(name.endsWith("_up2x.jpg")) << name.toStdString();
  EXPECT_EQ(QImage(window->project_dir() + "/assets/" + name).size(), QSize(80, 60));
  const AssetModel& asset = window->project().assets.back();
  EXPECT_EQ(asset.stored_filename, name);
  // The upscaled file is a new one beside the old, and the asset remembers which file it was made
  // from.
  EXPECT_EQ(asset.original_filename, "photo.jpg");
  EXPECT_EQ(asset.mime_type, "image/jpg");
  // The new asset entry and the layer's change of picture count as a single step.
  EXPECT_EQ(window->history().undo_depth(), depth + 1);
  EXPECT_EQ(h.container->job_queue->jobs().back().status, JobStatus::Done);

  window->context().run_command(EditorCommand::Undo);
  EXPECT_EQ(window->project(), before);
}

TEST_F(EditorAiTest, CancellingARunningJobLeavesTheDocumentUntouched) {
  // 3000 × 2250 pixels make the job longer, since the cancel has to reach it before it finishes
  // for the status to end as Canceled.
  auto window = open_with_photo(3000);
  const ProjectModel before = window->project();
  const std::size_t depth = window->history().undo_depth();
  window->context().run_command(EditorCommand::SimpleUpscale);
  auto* dialog = window->findChild<ProgressDialog*>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->windowTitle(), "Upscale");
  // Emitting the signal stands for a press of the Cancel button.
  emit dialog->cancel_requested();
  // Waits for the job and not for the message, because the worker may still be busy for a while
  // after the request.
  ASSERT_TRUE(QTest::qWaitFor([&] { return job_ended("upscale_2x"); }, 60000));
  QTest::qWait(50);  // let the worker's last report arrive

  EXPECT_EQ(h.container->job_queue->jobs().back().status, JobStatus::Canceled);
  EXPECT_EQ(window->project(), before);
  EXPECT_EQ(window->history().undo_depth(), depth);
  // Exactly one box: a late result must not add a "Done" or "Failed" after the cancel.
  ASSERT_EQ(h.interaction.messages.size(), 1);
  EXPECT_EQ(h.interaction.last_message().title, "Cancelled");
  EXPECT_EQ(h.interaction.last_message().text, "The task was cancelled.");
}

TEST_F(EditorAiTest, SelectionChecksComeBeforeAnyJob) {
  struct Case {
    EditorCommand command;
    QString title;
  };
  auto window = open_with_photo();
  // Deleted after the window has opened, so the layer still names a file that is no longer there.
  QFile::remove(window->project_dir() + "/assets/photo.jpg");
  // A failed check uses the plain title, the same for both upscale commands. A job that fails
  // later is titled differently, as in "Upscale (Model) Failed".
  for (const Case& c : {Case{EditorCommand::SimpleUpscale, "Upscale"}, Case{EditorCommand::ModelUpscale, "Upscale"},
                        Case{EditorCommand::RemoveBackground, "Remove BG"}}) {
    select_on_canvas(*window, {"photo"});
    window->context().run_command(c.command);
    EXPECT_EQ(h.interaction.last_message().title, c.title);
    EXPECT_EQ(h.interaction.last_message().text, "Source asset file was not found.");
    // The file is still gone here, so the other message shows that the text layer is turned down
    // for its kind.
    select_on_canvas(*window, {"title"});
    window->context().run_command(c.command);
    EXPECT_EQ(h.interaction.last_message().text, "Select an image layer first.");
  }
  EXPECT_TRUE(h.container->job_queue->jobs().isEmpty());
}

TEST_F(EditorAiTest, BackgroundRemovalWithTheTestModelGivesAnRgbaAsset) {
  if (!onnx_runtime_available()) GTEST_SKIP() << "built without ONNX Runtime";
  const QString model = h.container->paths.models_dir + "/bg_remove/model.onnx";
  // QFile::copy does not create folders, so the model's folder has to exist first.
  QDir().mkpath(QFileInfo(model).path());
  ASSERT_TRUE(QFile::copy(test::test_data_dir() + "/ai/segment_redness.onnx", model));
  auto window = open_with_photo();
  const ProjectModel before = window->project();
  window->context().run_command(EditorCommand::RemoveBackground);
  ASSERT_TRUE(wait_for_message(1));
  EXPECT_EQ(h.interaction.last_message().title, "Remove BG");
  EXPECT_EQ(h.interaction.last_message().text, "Done.");

  const QString name = *photo(*window).asset_id;
  // The source was a JPEG, which cannot hold transparency, so the result has to be stored as PNG.
  EXPECT_TRUE(name.endsWith("_nobg.png")) << name.toStdString();
  EXPECT_EQ(window->project().assets.back().mime_type, "image/png");
  const QImage result(window->project_dir() + "/assets/" + name);
  ASSERT_TRUE(result.hasAlphaChannel());
  // In the 40 pixel wide photo red ends at x = 20. x = 5 lies well inside the red and is kept, x =
  // 35 lies well inside the blue and is cleared, and neither is near the edge, where JPEG blurs
  // the colours.
  EXPECT_EQ(qAlpha(result.pixel(5, 10)), 255);
  EXPECT_EQ(qAlpha(result.pixel(35, 10)), 0);
  window->context().run_command(EditorCommand::Undo);
  EXPECT_EQ(window->project(), before);
}

TEST_F(EditorAiTest, AMissingModelShowsTheServicesMessageAndKeepsThePicture) {
  auto window = open_with_photo();
  // No model file has been put in place. Unlike the selection checks, this is found out by the job
  // itself, which ends as Failed and names the path where the model is expected.
  window->context().run_command(EditorCommand::ModelUpscale);
  ASSERT_TRUE(wait_for_message(1));
  const ShownMessage shown = h.interaction.last_message();
  EXPECT_EQ(shown.kind, "critical");
  EXPECT_EQ(shown.title, "Upscale (Model) Failed");
  EXPECT_TRUE(shown.text.contains(h.container->paths.models_dir + "/upscale/model.onnx")) << shown.text.toStdString();
  EXPECT_EQ(*photo(*window).asset_id, "photo.jpg");
  EXPECT_EQ(h.container->job_queue->jobs().back().status, JobStatus::Failed);

  window->context().run_command(EditorCommand::RemoveBackground);
  // The first command's box is still in the list, so the second one brings the total to 2.
  ASSERT_TRUE(wait_for_message(2));
  EXPECT_EQ(h.interaction.last_message().title, "Remove BG Failed");
  EXPECT_TRUE(h.interaction.last_message().text.contains(h.container->paths.models_dir))
      << h.interaction.last_message().text.toStdString();
  EXPECT_EQ(*photo(*window).asset_id, "photo.jpg");
}

TEST_F(EditorAiTest, APromptOfSpacesFailsBeforeAnyJob) {
  auto window = open_with_photo();
  // Called directly and not through the panel, so the check for blank text has to be in the
  // function itself.
  generate_image(window->context(), "   ");
  EXPECT_EQ(h.interaction.last_message().title, "Generate Image");
  EXPECT_EQ(h.interaction.last_message().text, "Enter a prompt first.");
  EXPECT_TRUE(h.container->job_queue->jobs().isEmpty());
}

// This installation has no generation backend: the tool is shown, disabled, with the reason,
// and a request that still comes says the reason instead of starting a job.
TEST_F(EditorAiTest, GenerateImageIsNotOfferedWithoutABackend) {
  auto window = open_with_photo();
  AIPanel& panel = *window->controller<EditorAiToolsController>()->panel();
  // The rows of the list follow AI_TOOL_NAMES, so a tool's index there is its row.
  const QListWidgetItem* item =
      panel.tool_list().item(static_cast<int>(AI_TOOL_NAMES.indexOf("Generate Image")));
  EXPECT_FALSE(item->flags().testFlag(Qt::ItemIsEnabled));
  EXPECT_EQ(item->toolTip(), generation_backend_missing());
  // Calls the controller directly, since the disabled entry cannot be clicked.
  window->controller<EditorAiToolsController>()->run_tool({{"tool", "Generate Image"}, {"prompt", "a cake"}});
  EXPECT_EQ(h.interaction.last_message().title, "Generate Image");
  EXPECT_EQ(h.interaction.last_message().text, generation_backend_missing());
  EXPECT_TRUE(h.container->job_queue->jobs().isEmpty());
}

TEST_F(EditorAiTest, GenerateImageWithoutAPromptUsesTheCampaignPromptAndAddsALayer) {
  // The service works on this very object, whose recorded requests are read at the end. Declared
  // before the window, it is destroyed after it.
  test::FakeDiffusionBackend backend;
  const AppPaths& paths = h.container->paths;
  QDir().mkpath(paths.models_dir + "/text_to_image");
  // Replaced before the window opens, so the editor is set up with a backend already present.
  h.container->text_to_image_service =
      std::make_unique<TextToImageService>(paths.models_dir, paths.cache_dir + "/text_to_image", backend);
  auto window = open_with_photo();
  const ProjectModel before = window->project();
  AIPanel& panel = *window->controller<EditorAiToolsController>()->panel();
  // Choosing an objective and typing no prompt makes the tool build the prompt from the campaign
  // data.
  panel.objective_box().setCurrentText("event promo");
  panel.tool_list().setCurrentRow(static_cast<int>(AI_TOOL_NAMES.indexOf("Generate Image")));
  test::find_button(panel, "Run Selected AI Tool")->click();
  ASSERT_TRUE(wait_for_message(1));
  EXPECT_EQ(h.interaction.last_message().title, "Generate Image");
  EXPECT_EQ(h.interaction.last_message().text, "Image generated and added to the canvas.");

  ASSERT_EQ(backend.requests().size(), 1u);
  // No brand profile was saved, so the text says "the brand" where a business name would otherwise
  // stand.
  EXPECT_TRUE(backend.requests()[0].prompt.startsWith("Create a event promo campaign visual for the brand"));
  EXPECT_EQ(backend.requests()[0].width, 1080);
  // The new layer goes to the end of the list although the photo is selected, and the photo layer
  // stays as it was. The reference is used up before the undo removes the layer.
  const LayerModel& added = window->project().layers().back();
  ASSERT_NE(added.as<ImageObjectModel>(), nullptr);
  const QString name = *added.as<ImageObjectModel>()->asset_id;
  EXPECT_EQ(window->project().assets.back().mime_type, "image/png");
  EXPECT_EQ(QImage(window->project_dir() + "/assets/" + name).size(), QSize(1080, 1080));
  window->context().run_command(EditorCommand::Undo);
  EXPECT_EQ(window->project(), before);
}

TEST_F(EditorAiTest, PanelToolsWriteSuggestionsIntoTheSelectedTextLayer) {
  // Saved before the tools run, as the suggestions take the business name and the tone from it.
  BrandProfile profile;
  profile.business_name = "Luna Gym";
  profile.business_type = "fitness";
  h.container->brand_profile_service->save_profile(profile);
  auto window = open_with_photo();
  AIPanel& panel = *window->controller<EditorAiToolsController>()->panel();
  const auto run = [&](const QString& tool, const QString& objective) {
    panel.objective_box().setCurrentText(objective);
    panel.tool_list().setCurrentRow(static_cast<int>(AI_TOOL_NAMES.indexOf(tool)));
    test::find_button(panel, "Run Selected AI Tool")->click();
  };
  // Reads the last layer, which open_with_photo() makes the title, and fetches it anew on each
  // call since the tools change the project.
  const auto title_text = [&] { return window->project().layers().back().as<TextObjectModel>()->text; };
  const auto result = [&] { return panel.result_view().toPlainText(); };

  select_on_canvas(*window, {"title"});
  run("Suggest Headline", "sale promo");
  EXPECT_EQ(title_text(), "Luna Gym: This Week's Best Offer");
  // The old run still held "Old"; left in place it would contradict the new text.
  EXPECT_TRUE(window->project().layers().back().as<TextObjectModel>()->runs.empty());
  EXPECT_TRUE(result().endsWith("Style cue: Clean Promotional | Tone: energetic and challenge-led"))
      << result().toStdString();
  EXPECT_TRUE(h.interaction.messages.isEmpty()) << "the notes go to the result view, not into a box";

  run("Suggest CTA Bundle", "menu special");
  // A bundle writes one suggestion into the layer and numbers the options in the result view.
  EXPECT_EQ(title_text(), "Join the Challenge");
  EXPECT_TRUE(result().endsWith("3. Save Your Spot")) << result().toStdString();

  // Without a selection the tool still offers its options but has nowhere to write, so the title
  // keeps the text from the run before.
  window->scene().clearSelection();
  run("Suggest CTA", "event promo");
  EXPECT_EQ(result(),
            "Select a text layer to write the suggestion into it.\n\nOptions:\n1. Reserve Your Spot");
  EXPECT_EQ(title_text(), "Join the Challenge");

  run("Suggest Campaign Prompt", "event promo");
  // The campaign prompt is not meant for a layer, so it needs no selection and comes in a message
  // box.
  EXPECT_EQ(h.interaction.last_message().title, "Campaign Prompt");
  EXPECT_TRUE(h.interaction.last_message().text.startsWith(
      "Create a event promo campaign visual for Luna Gym in the fitness niche."));
}

// A cafe's menu special served 7–11 AM: the headline and call to action it gets are copy
// only, fit their boxes without growing them over the layers below, say nothing of the
// evening, and each apply is one named undo step.
TEST_F(EditorAiTest, SuggestionsFitTheirBoxAndAgreeWithThePage) {
  BrandProfile profile;
  profile.business_name = "Harbor Bean Cafe";
  h.container->brand_profile_service->save_profile(profile);
  auto window = h.open_template("menu_special_highlight");
  // Looks the layer up by name each time, because a reference into the project should not be held
  // across a command. A name that is not found throws, which GoogleTest reports as a failure of
  // the test.
  const auto layer_named = [&](const QString& name) -> const LayerModel& {
    for (const LayerModel& layer : window->project().layers()) {
      if (layer.name == name) return layer;
    }
    throw std::runtime_error("no layer " + name.toStdString());
  };
  const QString headline_id = layer_named("Headline").id;
  // A copy, as the layer itself is about to change and the old size and text are needed for
  // comparison.
  const TextObjectModel before = *layer_named("Headline").as<TextObjectModel>();
  EditorAiToolsController& tools = *window->controller<EditorAiToolsController>();

  select_on_canvas(*window, {headline_id});
  const std::size_t depth = window->history().undo_depth();
  tools.run_tool({{"tool", "Suggest Headline Bundle"}, {"objective", "menu special"}});
  // Brings the canvas state back into the project first, so the height and font size read next are
  // those the canvas settled on.
  window->scene().sync_back_to_project();
  const TextObjectModel after = *layer_named("Headline").as<TextObjectModel>();
  EXPECT_FALSE(after.text.contains("Style cue") || after.text.contains("Tone:")) << after.text.toStdString();
  EXPECT_FALSE(after.text.contains("Tonight")) << after.text.toStdString();
  EXPECT_TRUE(after.text.startsWith("Today's Featured Special")) << after.text.toStdString();
  // The half unit leaves room for fractions in the text layout.
  EXPECT_LE(after.height, before.height + 0.5) << "the box grew over the layers below";
  EXPECT_EQ(after.width, before.width);
  // A long headline is made to fit by a smaller font, but not below the limit derived from the
  // original size.
  EXPECT_GE(after.font_size, minimum_fitted_font_size(before.font_size));
  const QString result = tools.panel()->result_view().toPlainText();
  EXPECT_TRUE(result.contains("Style cue: ")) << result.toStdString();
  EXPECT_TRUE(h.interaction.messages.isEmpty());

  // Counted after the sync, so this also shows that syncing back adds no step of its own.
  EXPECT_EQ(window->history().undo_depth(), depth + 1);
  EXPECT_EQ(window->history().undo_name(), "Apply Headline");
  EXPECT_EQ(window->context().command_action(EditorCommand::Undo)->toolTip(), "Undo Apply Headline");
  QStringList undo_tips;
  // The step's name has to reach the visible button as well as the action. What follows the
  // bracket is left open.
  for (const QToolButton* button : window->findChildren<QToolButton*>()) {
    if (button->text() == "Undo") undo_tips << button->toolTip();
  }
  EXPECT_TRUE(!undo_tips.isEmpty() && undo_tips.first().startsWith("Undo Apply Headline ("))
      << undo_tips.join(", ").toStdString();
  window->context().run_command(EditorCommand::Undo);
  EXPECT_EQ(layer_named("Headline").as<TextObjectModel>()->text, before.text) << "one undo takes it back";
  // The font size was part of the same step, so the one undo restores it along with the text.
  EXPECT_EQ(layer_named("Headline").as<TextObjectModel>()->font_size, before.font_size);

  select_on_canvas(*window, {layer_named("CTA Text").id});
  tools.run_tool({{"tool", "Suggest CTA"}, {"objective", "menu special"}});
  EXPECT_EQ(layer_named("CTA Text").as<TextObjectModel>()->text, "Order Today");
  // The step is named after the kind of text applied, so this differs from the headline's name
  // above.
  EXPECT_EQ(window->history().undo_name(), "Apply Call to Action");
}

}  // namespace
}  // namespace maquetra
