/*
 * Tests handing a design from the editor over to a studio window. The fixture opens a one-shape
 * project and saves it; a test then either plants paths as the last exports and runs the command,
 * or calls the controller with a history row's paths. The result is read from the windows the
 * controller keeps and, when nothing could be handed over, from the last message.
 */
#include <gtest/gtest.h>

#include <QFileInfo>

#include "../../creator_studio/studio_test_support.h"
#include "editor_test_support.h"
#include "services/campaign_state_service.h"
#include "ui/editor/editor_creator_studio_controller.h"
#include "ui/studio/creator_studio_window.h"

namespace maquetra {
namespace {

using test::EditorHarness;

class EditorSendToCreatorStudio : public ::testing::Test {
 protected:
  EditorSendToCreatorStudio() {
    window = h.open(test::project_with({test::shape("sq", "Square")}));
    h.interaction.file_answers = {h.tmp.file("Spring Sale.maquetra")};
    EXPECT_TRUE(save_project_as(window->context(), true));
    controller = window->controller<EditorCreatorStudioController>();
  }
  // Loads the stored progress, changes one field and saves it back, so the rest of it stays as it
  // was.
  void set_last_exports(const QStringList& outputs) {
    OnboardingProgress progress = h.container->campaign_state_service->load_onboarding();
    progress.last_export_outputs = outputs;
    h.container->campaign_state_service->save_onboarding(progress);
  }

  // Declared before the window, so the window is destroyed first and the harness outlives it.
  EditorHarness h;
  std::unique_ptr<EditorWindow> window;
  EditorCreatorStudioController* controller = nullptr;
};

TEST_F(EditorSendToCreatorStudio, HandsTheLastExportsThatAreUsableToAKeptStudioWindow) {
  const QString gif = h.tmp.file("loop.gif");
  test::write_all(gif, "GIF89a");
  // One readable picture, one path with no file behind it and a GIF of six header bytes: of the
  // three, one is expected to arrive.
  set_last_exports({test::save_solid_picture(h.tmp.file("a.png"), {32, 32}, Qt::red), h.tmp.file("gone.png"), gif});

  ASSERT_TRUE(window->run_command(EditorCommand::SendToCreatorStudio));
  ASSERT_EQ(controller->studio_windows().size(), 1u);
  const CreatorStudioWindow& studio = *controller->studio_windows()[0];
  EXPECT_TRUE(studio.isVisible());
  EXPECT_EQ(studio.project().name, "Spring Sale Creator Studio");
  EXPECT_EQ(studio.project().prompt, "Motion follow-up for Spring Sale");
  EXPECT_EQ(studio.project().output_images.size(), 1);
  EXPECT_EQ(studio.status_text(), "Imported 1 Maquetra export into Creator Studio");
}

TEST_F(EditorSendToCreatorStudio, WithoutExportsThePreviewGoes) {
  ASSERT_TRUE(window->run_command(EditorCommand::SendToCreatorStudio));
  ASSERT_EQ(controller->studio_windows().size(), 1u);
  const CreatorStudioProject& project = controller->studio_windows()[0]->project();
  ASSERT_EQ(project.output_images.size(), 1);
  EXPECT_TRUE(project.output_images.first().endsWith(".png"));
}

TEST_F(EditorSendToCreatorStudio, AHistoryRowWithoutPicturesSaysSo) {
  ExportHistoryEntry row;
  controller->send_history_payload_to_creator_studio({h.tmp.file("gone.png")}, row);
  EXPECT_TRUE(controller->studio_windows().empty());
  EXPECT_EQ(h.interaction.last_message().text, "That history row does not have usable exported images to hand off yet.");

  // The studio's name follows the row's project path: Bakery.maquetra gives "Bakery Creator
  // Studio", whatever project the editor has open.
  row.project_path = h.tmp.file("Bakery.maquetra");
  controller->send_history_payload_to_creator_studio({test::save_solid_picture(h.tmp.file("b.png"), {8, 8}, Qt::blue)},
                                                     row);
  ASSERT_EQ(controller->studio_windows().size(), 1u);
  EXPECT_EQ(controller->studio_windows()[0]->project().name, "Bakery Creator Studio");
}

}  // namespace
}  // namespace maquetra
