#pragma once

#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <optional>

namespace maquetra {

class HistoryManager;

// Every command a control of the editor window can run. A command gets its menu entry,
// its buttons and its tool entry only once a handler is bound to it (EditorCommandTable::
// bind), so no control is ever shown without something behind it.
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
  BulkCreate,
  Undo,
  Redo,
  Cut,
  Copy,
  Paste,
  SelectAll,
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

// Where a command has a button of its own outside the menus and the command bar.
enum class ButtonArea {
  None,
  LayerRow,      // under the layers list: stacking order, visibility and locks (icons)
  PublishPanel,  // the "Publish" panel's recovery and publishing buttons
};

// How a command shows in the command bar above the canvas.
enum class BarButton {
  None,        // no button of its own (it may still be listed in a menu button of its group)
  Button,      // icon and label
  IconButton,  // its icon, the label as tool tip
  Trailing,    // icon and label at the bar's right end, where nothing folds
};

// When a command's controls are enabled.
enum class CommandEnabled {
  Always,
  CanUndo,  // the history has a step to undo
  CanRedo,  // the history has a step to redo
};

// Everything the window shows of one command: adding a command is one entry of
// editor_commands() and a handler bound by its controller. Texts are the English ones.
struct CommandDescriptor {
  EditorCommand id;
  const char* text;              // its menu entry; its name in step names and failure titles
  const char* icon;              // a bundled icon, ":/icons/{icon}.svg", one per command
  const char* menu = "";         // the menu of the menu bar listing it; "" for none
  QKeySequence shortcut = {};
  QList<QKeySequence> alternate_shortcuts = {};  // further keys users bring from other programs
  const char* label = "";        // its text on a button when shorter than `text`; "" for `text`
  const char* bar_group = "";    // the command bar group showing it; "" for none
  BarButton bar_button = BarButton::None;
  const char* bar_menu = "";     // the menu button of its group listing it; "" for none
  ButtonArea button_area = ButtonArea::None;
  const char* object_name = "";  // of its button in `button_area`
  const char* step_name = "";    // what Undo and Redo call its step; "" for `text` without "..."
  CommandEnabled enabled = CommandEnabled::Always;
};

// Every command, in the order of the menus' entries, the buttons and the command bar.
const QList<CommandDescriptor>& editor_commands();
const CommandDescriptor& command_descriptor(EditorCommand command);
// Whether the command's rule lets its controls be used now.
bool command_enabled(EditorCommand command, const HistoryManager& history);

// The tables the window builds its controls from, read off editor_commands().

// One entry of the menu bar; menus appear in the order of their first entry.
struct MenuEntry {
  QString menu;
  QString text;
  QKeySequence shortcut;
  EditorCommand command;
  QList<QKeySequence> alternate_shortcuts = {};
};

struct ButtonEntry {
  ButtonArea area;
  QString text;
  EditorCommand command;
  QString object_name;  // empty: none
};

// How an entry of the command bar shows its commands.
enum class CommandBarItemKind {
  Button,      // one command: icon and label
  IconButton,  // one command: its icon, the label as tool tip
  Menu,        // a button with its own icon and label opening a menu of the commands
  Split,       // the first command on a click, every command in the button's menu
};

struct CommandBarItem {
  CommandBarItemKind kind;
  QString label;
  QList<EditorCommand> commands;
  QString icon = {};  // a menu button's icon among the bundled icons; others show their command's
};

// A group of the command bar above the canvas. A narrow window folds groups from the right
// into one menu button each, except those that are not `foldable`.
struct CommandBarGroup {
  QString name;
  QString icon;
  QList<CommandBarItem> items;
  bool foldable = true;
};

// The menu bar and the buttons in the order the window shows them.
const QList<MenuEntry>& editor_menu_entries();
const QList<ButtonEntry>& editor_button_entries();
// The command bar's groups left to right, then the entries at its right end. Each command
// sits in one group (a menu may repeat its group's buttons), so the table says where it is.
const QList<CommandBarGroup>& editor_command_bar_groups();
const QList<CommandBarItem>& editor_command_bar_trailing();
// The file name (without ".svg") of a command's icon among the bundled icons.
QString command_icon_name(EditorCommand command);
// The command's icon from the bundled resources (":/icons/{name}.svg").
QIcon command_icon(EditorCommand command);
// A command's menu text (or, for a command in no menu, its button text).
QString command_text(EditorCommand command);
// A command's button text (its command bar or button label), else its menu text: the short
// form a button beside others shows.
QString command_label(EditorCommand command);
// The title of a command's failure box: "{its menu or button text} Failed".
QString command_failure_title(EditorCommand command);
// The tables above hold the English texts (menus, buttons, groups); this is one of them in
// the interface's language.
QString translated_command_text(const QString& text);
// What the Edit menu calls the step a command takes: "Undo Delete", "Redo Add Text".
QString command_step_name(EditorCommand command);

// The file choice of the commands that bring in a picture (import, replace).
inline const QString IMAGE_FILE_FILTER = QStringLiteral("Images (*.png *.jpg *.jpeg *.webp)");

}  // namespace maquetra
