#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "ui/editor/editor_controller.h"

namespace maquetra {

class CreatorStudioWindow;
struct ExportHistoryEntry;

// Hands the project's exported pictures to a new Creator Studio window, from the editor's
// own exports or from a row of the export history. The editor keeps the studio windows it
// opened alive for as long as it lives.
class EditorCreatorStudioController final : public EditorController {
  Q_DECLARE_TR_FUNCTIONS(EditorCreatorStudioController)

 public:
  explicit EditorCreatorStudioController(EditorContext& editor);
  ~EditorCreatorStudioController() override;
  void register_commands(EditorCommandTable& commands) override;

  // The last export's outputs that exist, else the project's preview picture.
  void send_to_creator_studio();
  // The outputs of a history row that exist, under the name of the row's project folder.
  void send_history_payload_to_creator_studio(const QStringList& outputs, const ExportHistoryEntry& payload);

  const std::vector<std::unique_ptr<CreatorStudioWindow>>& studio_windows() const { return studio_windows_; }

 private:
  void open_studio(const QString& project_name, const QStringList& pictures);

  std::vector<std::unique_ptr<CreatorStudioWindow>> studio_windows_;
};

}  // namespace maquetra
