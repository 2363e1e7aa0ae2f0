/*
 * Moves layers between the open design and the system clipboard. Copying turns the selected layers
 * into a payload, cutting is a copy followed by a delete, and pasting reads the payload back,
 * imports the pictures it needs and selects the new layers.
 */
#include "ui/editor/editor_clipboard_controller.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMimeData>

#include "editor/design_scene.h"
#include "services/asset_files.h"
#include "services/layer_clipboard.h"
#include "ui/editor/editor_edit_scope.h"
#include "ui/editor/editor_file_controller.h"
#include "ui/editor/editor_layer_controller.h"

namespace maquetra {

void EditorClipboardController::register_commands(EditorCommandTable& commands) {
  commands.bind(EditorCommand::Cut, [this] { cut_selected(); });
  commands.bind(EditorCommand::Copy, [this] { copy_selected(); });
  commands.bind(EditorCommand::Paste, [this] { paste(); });
  commands.bind(EditorCommand::SelectAll, [this] { select_all(); });
}

void EditorClipboardController::copy_selected() {
  const std::vector<QString> ids = editor_.scene().selected_layer_ids();
  if (ids.empty()) return;
  // The payload is made from the project, so canvas changes have to be written back first.
  editor_.scene().sync_back_to_project();
  const EditorFolders& folders = editor_.folders();
  const QByteArray payload = clipboard_payload(editor_.project(), ids, folders.project_dir, folders.asset_dir);
  auto* data = new QMimeData;
  data->setData(LAYERS_MIME_TYPE, payload);
  // The text is taken from the payload itself, so both clipboard formats describe the same layers.
  const QString text = clipboard_plain_text(read_clipboard_payload(payload));
  if (!text.isEmpty()) data->setText(text);
  // The clipboard takes ownership of data, so it is not deleted here.
  QGuiApplication::clipboard()->setMimeData(data);
}

void EditorClipboardController::cut_selected() {
  // Checked before the edit scope opens, so an empty selection leaves neither an undo step nor a
  // changed clipboard.
  if (editor_.scene().selected_layer_ids().empty()) return;
  copy_selected();
  const EditScope scope(editor_, tr("Cut"));
  editor_.while_rebuilding([this] { editor_.scene().delete_selected(); });
}

void EditorClipboardController::paste() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (data == nullptr || !data->hasFormat(LAYERS_MIME_TYPE)) return;
  const ClipboardLayers layers = read_clipboard_payload(data->data(LAYERS_MIME_TYPE));
  if (layers.page.layers.empty()) return;
  // Pictures of another project are copied into this one, which needs its folder for them.
  if (!pictures_to_copy(layers, editor_.folders().asset_dir).empty() &&
      !ensure_project_folder(editor_, FolderReason::Pictures)) {
    return;
  }
  // Declared outside the block because the ids are needed after the edit scope has closed.
  std::vector<QString> pasted;
  {
    const EditScope scope(editor_, tr("Paste"), EditorRefresh::ReloadPage);
    // The folder is read only now, since ensure_project_folder may just have given the design one.
    const QString assets = QDir(editor_.folders().project_dir).filePath(QStringLiteral("assets"));
    pasted = paste_layers(editor_.project(), layers, editor_.folders().asset_dir,
                          [&](const QString& source) { return import_asset_file(source, assets); });
    editor_.sync_scene_paths();
  }
  // Runs after the scope has ended, so the selection is made once the paste edit is closed.
  reselect(editor_, pasted);
  editor_.refresh(EditorRefresh::All);
}

void EditorClipboardController::select_all() { editor_.scene().select_all(); }

}  // namespace maquetra
