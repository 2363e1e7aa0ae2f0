#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <optional>

#include "importers/pub_import.h"
#include "ui/editor/editor_controller.h"

class QWidget;

namespace maquetra {

class JobRunner;

// "Import Publisher File (.pub)": a preview run, the question with its report, then the real
// import into the project's assets, replacing the document in one undo step.
class EditorPubImportController final : public EditorController {
  Q_DECLARE_TR_FUNCTIONS(EditorPubImportController)

 public:
  using EditorController::EditorController;
  void register_commands(EditorCommandTable& commands) override;
};

// The import's preview run (it writes nothing), as a job of `runner` for `parent` with a
// progress dialog of its own when it takes a while. Once it has ended, `then` gets the
// report; a file that cannot be read gets its warning or critical box instead (then does
// not run). A cancel runs nothing.
void read_publisher_file(JobRunner& runner, QWidget* parent, const QString& path,
                         std::function<void(const PubImportReport&)> then);

// Imports a Publisher file whose report was read into the open project: the project gets a
// folder first, the question shows the report, and only a Yes imports it, on a worker into
// the project's assets; the result replaces the project in one undo step, keeping its id
// and name. `done` hears whether the project was replaced.
void import_read_publisher_file(EditorContext& editor, const QString& path, const PubImportReport& report,
                                std::function<void(bool imported)> done = {});

// The command without its file choice: the project gets a folder, the file is read, then
// imported as above.
void import_publisher_file(EditorContext& editor, const QString& path, std::function<void(bool imported)> done = {});

}  // namespace maquetra
