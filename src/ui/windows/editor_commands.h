#pragma once

#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <optional>

namespace maquetra {

// Every command a control of the editor window can run. A command gets its menu entry,
// its buttons and its tool entry only once a handler is bound to it (EditorWindow::
// bind_command), so no control is ever shown without something behind it.
enum class EditorCommand {
  Save,
  SaveAs,
  ImportPublisher,
  ResizeCanvas,
  ExportPng,
  ExportJpg,
  ExportPdf,
  ExportPrintPdf,
  ExportDialog,
  Undo,
  Redo,
  Duplicate,
  Group,
  Ungroup,
  ApplyBrand,
  ApplyBrandAssets,
  DeleteSelected,
  AddPage,
  DuplicatePage,
  RestoreAutosave,
  RunAutosave,
  RemoveBackground,
  ReplaceImage,
  CropImage,
  AlignLeft,
  AlignCenter,
  AlignRight,
  AlignTop,
  AlignMiddle,
  AlignBottom,
  DistributeHorizontally,
  DistributeVertically,
  ToggleSectionLock,
  AddText,
  AddRectangle,
  AddEllipse,
  AddCard,
  AddShape,  // opens the menu of built-in outlines (EditorCommandTable::bind_menu)
  AddLine,
  AddArrow,
  ImportImage,
  ImportSvg,
  SimpleUpscale,
  ModelUpscale,
  MoveUp,
  MoveDown,
  ToggleVisible,
  ToggleLock,
  ReviewBrandSetup,
  ReviewAssetRecovery,
  FirstExportPack,
  RunCampaignClone,
  ShowFirstProjectChecklist,
  ShowPublishChecklist,
  ShowPublishHistory,
  SendToCreatorStudio,
  DismissCoachmarks,
};

// One entry of the menu bar; menus appear in the order of their first entry.
struct MenuEntry {
  QString menu;
  QString text;
  QKeySequence shortcut;
  EditorCommand command;
  QList<QKeySequence> alternate_shortcuts = {};  // further keys users bring from other programs
};

// The places of the window that hold command buttons.
enum class ButtonArea {
  CanvasRow1,      // under the canvas, first row
  CanvasRow2,      // under the canvas, second row
  LayerOrderRow,   // under the layers list: stacking order
  LayerFlagsRow,   // under the layers list: visibility and locks
  SaveColumn,      // the right column's save button, above the status lines
  WorkflowColumn,  // the right column's recovery and publishing buttons, one per line
};

struct ButtonEntry {
  ButtonArea area;
  QString text;
  EditorCommand command;
  QString object_name;  // empty: none
};

// The menu bar and the buttons in the order the window shows them.
const QList<MenuEntry>& editor_menu_entries();
const QList<ButtonEntry>& editor_button_entries();
// The frequent commands of the toolbar above the canvas, in order; a group of commands
// is set off from the next by `std::nullopt`.
const QList<std::optional<EditorCommand>>& editor_toolbar_entries();
// The file name (without ".svg") of a command's icon among the bundled icons; one per
// command, so its menu entry, its button and its tool show the same picture.
QString command_icon_name(EditorCommand command);
// The command's icon from the bundled resources (":/icons/{name}.svg").
QIcon command_icon(EditorCommand command);
// A command's first menu or button text; empty for a command with neither.
QString command_text(EditorCommand command);
// The title of a command's failure box: "{its first menu or button text} Failed".
QString command_failure_title(EditorCommand command);

// The file choice of the commands that bring in a picture (import, replace).
inline const QString IMAGE_FILE_FILTER = QStringLiteral("Images (*.png *.jpg *.jpeg *.webp)");

}  // namespace maquetra
