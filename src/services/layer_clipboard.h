#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

#include "document/project_model.h"

// Layers on the clipboard, between the pages of a project and between editor windows: what
// Copy writes under the program's own MIME type, and how Paste places it. The clipboard names
// the folder the layers' pictures were read from, so that a paste into another project copies
// them into that project's assets.
namespace maquetra {

inline const QString LAYERS_MIME_TYPE = QStringLiteral("application/x-maquetra-layers");
// How far a paste onto the page the layers came from moves them down and right, again and
// again while a layer of the page sits where the first one would land.
inline constexpr double kPasteOffset = 20;

struct ClipboardLayers {
  QString project_id;
  QString page_id;
  QString project_dir;  // the project folder the layers came from; empty when it had none
  QString asset_dir;    // where their pictures were read from
  PageModel page;       // the layers (in page order) and their groups
  std::vector<AssetModel> assets;  // the records of their pictures
};

// The clipboard text of the active page's layers with these ids, in page order.
QByteArray clipboard_payload(ProjectModel& project, const std::vector<QString>& layer_ids,
                             const QString& project_dir, const QString& asset_dir);
// Reads a clipboard text back, checked like a project file. Throws ValidationError or
// ValueError for anything else.
ClipboardLayers read_clipboard_payload(const QByteArray& text);
// The texts of the text layers, one a line, for programs that read plain text.
QString clipboard_plain_text(const ClipboardLayers& layers);

// The pictures of the layers that live in another folder than `asset_dir` (another project
// or a template): their files in the clipboard's folder, by stored name. Only plain file
// names of files that lie within that folder count.
std::vector<QString> pictures_to_copy(const ClipboardLayers& layers, const QString& asset_dir);

// Pastes copies of the layers on top of the active page (new ids, the groups they formed
// whole kept as groups of their own) and returns their ids: moved by kPasteOffset when the
// page is the one they came from, else in place. `copy_picture` is given each file of
// `pictures_to_copy` and returns the asset it became in this project (a copied file with its
// record), whose name the pasted layers then use.
std::vector<QString> paste_layers(ProjectModel& project, const ClipboardLayers& layers, const QString& asset_dir,
                                  const std::function<AssetModel(const QString& source_path)>& copy_picture);

}  // namespace maquetra
