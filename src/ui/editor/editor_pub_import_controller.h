#pragma once

#include <QString>
#include <optional>

#include "importers/pub_import.h"
#include "ui/editor/editor_controller.h"

class QWidget;

namespace maquetra {

// "Import Publisher File (.pub)": a preview run, the question with its report, then the real
// import into the project's assets, replacing the document in one undo step.
class EditorPubImportController final : public EditorController {
 public:
  using EditorController::EditorController;
  void register_commands(EditorCommandTable& commands) override;
};

// The import's preview run, which writes nothing; none, after its warning or critical box,
// when the file cannot be read as a Publisher file.
std::optional<PubImportReport> preview_publisher_file(QWidget* parent, const QString& path);

// Imports a Publisher file into the open project (the command without its file choice):
// the project gets a folder first, a preview run shows what will come across and asks,
// and only a Yes replaces the project, keeping its id and name. False when nothing changed.
bool import_publisher_file(EditorContext& editor, const QString& path);

}  // namespace maquetra
