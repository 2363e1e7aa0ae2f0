/*
 * Holds one table of editor commands and derives from it the menu bar, the command bar, the panel
 * buttons, and the texts and icons of single commands. Each derived list is built once, on its
 * first request, and keeps the English source texts; translation happens later, when a text is
 * asked for. Lookups by command go through command_descriptor. Row order in the table is also the
 * order of entries within a menu, a button area or a bar group, and the names shared by the table,
 * kMenus and bar_groups must match exactly.
 */
#include "ui/editor/editor_commands.h"

#include <QCoreApplication>
#include <QMap>
#include <optional>

#include "editor/history_manager.h"

namespace maquetra {

// Returns the table by reference to a single const list that is never changed after it is built.
// command_descriptor keeps pointers into it, so it must stay one lasting object and not become a
// copy made per call.
const QList<CommandDescriptor>& editor_commands() {
  using C = EditorCommand;
  using B = BarButton;
  using A = ButtonArea;
  // QT_TRANSLATE_NOOP only marks a string for the translation tools and yields it unchanged, so
  // the rows hold English. Designated initializers must follow the field order of
  // CommandDescriptor. Text fields left out have to default to an empty string rather than null,
  // because label_of and command_step_name read their first character. A row may appear in several
  // places: AddRectangle has an Insert menu entry, a button of its own in the command bar and an
  // entry in the bar's Shapes menu.
  static const QList<CommandDescriptor> commands = {
      {.id = C::Save, .text = QT_TRANSLATE_NOOP("EditorCommands", "Save"), .icon = "device-floppy", .menu = QT_TRANSLATE_NOOP("EditorCommands", "File"), .shortcut = QKeySequence::Save,
       .label = QT_TRANSLATE_NOOP("EditorCommands", "Save Project"), .bar_button = B::Trailing},
      {.id = C::SaveAs, .text = QT_TRANSLATE_NOOP("EditorCommands", "Save As"), .icon = "file-pencil", .menu = QT_TRANSLATE_NOOP("EditorCommands", "File")},
      {.id = C::ImportPublisher, .text = QT_TRANSLATE_NOOP("EditorCommands", "Import Publisher File (.pub)"), .icon = "file-import", .menu = QT_TRANSLATE_NOOP("EditorCommands", "File"),
       .step_name = QT_TRANSLATE_NOOP("EditorCommands", "Import Publisher File")},
      {.id = C::ResizeCanvas, .text = QT_TRANSLATE_NOOP("EditorCommands", "Resize Canvas"), .icon = "dimensions", .menu = QT_TRANSLATE_NOOP("EditorCommands", "File")},
      {.id = C::ExportPng, .text = QT_TRANSLATE_NOOP("EditorCommands", "Export PNG"), .icon = "file-type-png", .menu = QT_TRANSLATE_NOOP("EditorCommands", "File"), .bar_group = QT_TRANSLATE_NOOP("EditorCommands", "Export"),
       .bar_menu = QT_TRANSLATE_NOOP("EditorCommands", "Export...")},
      {.id = C::ExportJpg, .text = QT_TRANSLATE_NOOP("EditorCommands", "Export JPG"), .icon = "file-type-jpg", .menu = QT_TRANSLATE_NOOP("EditorCommands", "File"), .bar_group = QT_TRANSLATE_NOOP("EditorCommands", "Export"),
       .bar_menu = QT_TRANSLATE_NOOP("EditorCommands", "Export...")},
      {.id = C::ExportPdf, .text = QT_TRANSLATE_NOOP("EditorCommands", "Export PDF"), .icon = "file-type-pdf", .menu = QT_TRANSLATE_NOOP("EditorCommands", "File"), .bar_group = QT_TRANSLATE_NOOP("EditorCommands", "Export"),
       .bar_menu = QT_TRANSLATE_NOOP("EditorCommands", "Export...")},
      {.id = C::ExportPrintPdf, .text = QT_TRANSLATE_NOOP("EditorCommands", "Export Print PDF"), .icon = "printer", .menu = QT_TRANSLATE_NOOP("EditorCommands", "File"), .bar_group = QT_TRANSLATE_NOOP("EditorCommands", "Export"),
       .bar_menu = QT_TRANSLATE_NOOP("EditorCommands", "Export...")},
      {.id = C::ExportDialog, .text = QT_TRANSLATE_NOOP("EditorCommands", "Export..."), .icon = "file-export", .menu = QT_TRANSLATE_NOOP("EditorCommands", "File"),
       .shortcut = QKeySequence(QStringLiteral("Ctrl+E")), .bar_group = QT_TRANSLATE_NOOP("EditorCommands", "Export"), .bar_menu = QT_TRANSLATE_NOOP("EditorCommands", "Export...")},
      {.id = C::BulkCreate, .text = QT_TRANSLATE_NOOP("EditorCommands", "Bulk Create..."), .icon = "table-export", .menu = QT_TRANSLATE_NOOP("EditorCommands", "File"), .bar_group = QT_TRANSLATE_NOOP("EditorCommands", "Export"),
       .bar_menu = QT_TRANSLATE_NOOP("EditorCommands", "Export...")},

      {.id = C::Undo, .text = QT_TRANSLATE_NOOP("EditorCommands", "Undo"), .icon = "arrow-back-up", .menu = QT_TRANSLATE_NOOP("EditorCommands", "Edit"), .shortcut = QKeySequence::Undo,
       .bar_group = QT_TRANSLATE_NOOP("EditorCommands", "Edit"), .bar_button = B::IconButton, .enabled = CommandEnabled::CanUndo},
      {.id = C::Redo, .text = QT_TRANSLATE_NOOP("EditorCommands", "Redo"), .icon = "arrow-forward-up", .menu = QT_TRANSLATE_NOOP("EditorCommands", "Edit"), .shortcut = QKeySequence::Redo,
       .alternate_shortcuts = {QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}, .bar_group = QT_TRANSLATE_NOOP("EditorCommands", "Edit"),
       .bar_button = B::IconButton, .enabled = CommandEnabled::CanRedo},
      {.id = C::Cut, .text = QT_TRANSLATE_NOOP("EditorCommands", "Cut"), .icon = "scissors", .menu = QT_TRANSLATE_NOOP("EditorCommands", "Edit"), .shortcut = QKeySequence::Cut},
      {.id = C::Copy, .text = QT_TRANSLATE_NOOP("EditorCommands", "Copy"), .icon = "clipboard-copy", .menu = QT_TRANSLATE_NOOP("EditorCommands", "Edit"), .shortcut = QKeySequence::Copy},
      {.id = C::Paste, .text = QT_TRANSLATE_NOOP("EditorCommands", "Paste"), .icon = "clipboard", .menu = QT_TRANSLATE_NOOP("EditorCommands", "Edit"), .shortcut = QKeySequence::Paste},
      {.id = C::Duplicate, .text = QT_TRANSLATE_NOOP("EditorCommands", "Duplicate"), .icon = "copy", .menu = QT_TRANSLATE_NOOP("EditorCommands", "Edit"),
       .shortcut = QKeySequence(QStringLiteral("Ctrl+D"))},
      {.id = C::SelectAll, .text = QT_TRANSLATE_NOOP("EditorCommands", "Select All"), .icon = "select-all", .menu = QT_TRANSLATE_NOOP("EditorCommands", "Edit"),
       .shortcut = QKeySequence::SelectAll},
      {.id = C::Group, .text = QT_TRANSLATE_NOOP("EditorCommands", "Group"), .icon = "box-multiple", .menu = QT_TRANSLATE_NOOP("EditorCommands", "Edit"),
       .shortcut = QKeySequence(QStringLiteral("Ctrl+G"))},
      {.id = C::Ungroup, .text = QT_TRANSLATE_NOOP("EditorCommands", "Ungroup"), .icon = "box-off", .menu = QT_TRANSLATE_NOOP("EditorCommands", "Edit"),
       .shortcut = QKeySequence(QStringLiteral("Ctrl+Shift+G"))},
      {.id = C::ApplyBrand, .text = QT_TRANSLATE_NOOP("EditorCommands", "Apply Brand"), .icon = "palette", .menu = QT_TRANSLATE_NOOP("EditorCommands", "Edit"),
       .shortcut = QKeySequence(QStringLiteral("Ctrl+Shift+B")), .bar_group = QT_TRANSLATE_NOOP("EditorCommands", "Brand"), .bar_button = B::Button},
      {.id = C::ApplyBrandAssets, .text = QT_TRANSLATE_NOOP("EditorCommands", "Apply Brand Assets"), .icon = "color-swatch", .menu = QT_TRANSLATE_NOOP("EditorCommands", "Edit"),
       .bar_group = QT_TRANSLATE_NOOP("EditorCommands", "Brand"), .bar_button = B::Button},
      {.id = C::DeleteSelected, .text = QT_TRANSLATE_NOOP("EditorCommands", "Delete Selected"), .icon = "trash", .menu = QT_TRANSLATE_NOOP("EditorCommands", "Edit"), .step_name = QT_TRANSLATE_NOOP("EditorCommands", "Delete")},

      {.id = C::AddText, .text = QT_TRANSLATE_NOOP("EditorCommands", "Add Text"), .icon = "typography", .menu = QT_TRANSLATE_NOOP("EditorCommands", "Insert"), .bar_group = QT_TRANSLATE_NOOP("EditorCommands", "Insert"),
       .bar_button = B::Button},
      {.id = C::AddRectangle, .text = QT_TRANSLATE_NOOP("EditorCommands", "Add Rectangle"), .icon = "square", .menu = QT_TRANSLATE_NOOP("EditorCommands", "Insert"), .bar_group = QT_TRANSLATE_NOOP("EditorCommands", "Insert"),
       .bar_button = B::Button, .bar_menu = QT_TRANSLATE_NOOP("EditorCommands", "Shapes")},
      {.id = C::AddEllipse, .text = QT_TRANSLATE_NOOP("EditorCommands", "Add Ellipse"), .icon = "circle", .menu = QT_TRANSLATE_NOOP("EditorCommands", "Insert"), .bar_group = QT_TRANSLATE_NOOP("EditorCommands", "Insert"),
       .bar_button = B::Button, .bar_menu = QT_TRANSLATE_NOOP("EditorCommands", "Shapes")},
      {.id = C::AddCard, .text = QT_TRANSLATE_NOOP("EditorCommands", "Add Card"), .icon = "square-rounded", .menu = QT_TRANSLATE_NOOP("EditorCommands", "Insert"), .bar_group = QT_TRANSLATE_NOOP("EditorCommands", "Insert"),
       .bar_button = B::Button, .bar_menu = QT_TRANSLATE_NOOP("EditorCommands", "Shapes")},
      // Opens the menu of built-in outlines (EditorCommandTable::bind_menu).
      {.id = C::AddShape, .text = QT_TRANSLATE_NOOP("EditorCommands", "Shapes"), .icon = "triangle", .menu = QT_TRANSLATE_NOOP("EditorCommands", "Insert"), .bar_group = QT_TRANSLATE_NOOP("EditorCommands", "Insert"),
       .bar_menu = QT_TRANSLATE_NOOP("EditorCommands", "Shapes")},
      {.id = C::AddLine, .text = QT_TRANSLATE_NOOP("EditorCommands", "Add Line"), .icon = "line", .menu = QT_TRANSLATE_NOOP("EditorCommands", "Insert"), .bar_group = QT_TRANSLATE_NOOP("EditorCommands", "Insert"),
       .bar_menu = QT_TRANSLATE_NOOP("EditorCommands", "Shapes")},
      {.id = C::AddArrow, .text = QT_TRANSLATE_NOOP("EditorCommands", "Add Arrow"), .icon = "arrow-narrow-right", .menu = QT_TRANSLATE_NOOP("EditorCommands", "Insert"), .bar_group = QT_TRANSLATE_NOOP("EditorCommands", "Insert"),
       .bar_menu = QT_TRANSLATE_NOOP("EditorCommands", "Shapes")},
      {.id = C::ImportImage, .text = QT_TRANSLATE_NOOP("EditorCommands", "Import Image"), .icon = "photo-plus", .menu = QT_TRANSLATE_NOOP("EditorCommands", "Insert"), .bar_group = QT_TRANSLATE_NOOP("EditorCommands", "Insert"),
       .bar_button = B::Button},
      {.id = C::ImportSvg, .text = QT_TRANSLATE_NOOP("EditorCommands", "Import SVG"), .icon = "file-vector", .menu = QT_TRANSLATE_NOOP("EditorCommands", "Insert"), .bar_group = QT_TRANSLATE_NOOP("EditorCommands", "Insert"),
       .bar_button = B::Button},

      // A single-page project has no page strip; these keep a second page within reach.
      {.id = C::AddPage, .text = QT_TRANSLATE_NOOP("EditorCommands", "Add Page"), .icon = "file-plus", .menu = QT_TRANSLATE_NOOP("EditorCommands", "Pages")},
      {.id = C::DuplicatePage, .text = QT_TRANSLATE_NOOP("EditorCommands", "Duplicate Page"), .icon = "files", .menu = QT_TRANSLATE_NOOP("EditorCommands", "Pages")},
      {.id = C::RestoreAutosave, .text = QT_TRANSLATE_NOOP("EditorCommands", "Restore Latest Autosave"), .icon = "history", .menu = QT_TRANSLATE_NOOP("EditorCommands", "Recovery")},
      {.id = C::RunAutosave, .text = QT_TRANSLATE_NOOP("EditorCommands", "Run Autosave Now"), .icon = "clock-play", .menu = QT_TRANSLATE_NOOP("EditorCommands", "Recovery")},

      {.id = C::ReplaceImage, .text = QT_TRANSLATE_NOOP("EditorCommands", "Replace Selected Image"), .icon = "replace", .menu = QT_TRANSLATE_NOOP("EditorCommands", "Image"),
       .label = QT_TRANSLATE_NOOP("EditorCommands", "Replace Image"), .bar_group = QT_TRANSLATE_NOOP("EditorCommands", "Picture"), .bar_button = B::Button, .step_name = QT_TRANSLATE_NOOP("EditorCommands", "Replace Image")},
      {.id = C::CropImage, .text = QT_TRANSLATE_NOOP("EditorCommands", "Crop Selected Image"), .icon = "crop", .menu = QT_TRANSLATE_NOOP("EditorCommands", "Image"), .label = QT_TRANSLATE_NOOP("EditorCommands", "Crop Image"),
       .bar_group = QT_TRANSLATE_NOOP("EditorCommands", "Picture"), .bar_button = B::Button, .step_name = QT_TRANSLATE_NOOP("EditorCommands", "Crop Image")},
      {.id = C::RemoveBackground, .text = QT_TRANSLATE_NOOP("EditorCommands", "Remove Background from Selected Image"), .icon = "background",
       .menu = QT_TRANSLATE_NOOP("EditorCommands", "AI"), .label = QT_TRANSLATE_NOOP("EditorCommands", "Remove BG"), .bar_group = QT_TRANSLATE_NOOP("EditorCommands", "Picture"), .bar_button = B::Button,
       .step_name = QT_TRANSLATE_NOOP("EditorCommands", "Remove Background")},
      {.id = C::SimpleUpscale, .text = QT_TRANSLATE_NOOP("EditorCommands", "Upscale 2x"), .icon = "arrows-maximize", .bar_group = QT_TRANSLATE_NOOP("EditorCommands", "Picture"),
       .bar_menu = QT_TRANSLATE_NOOP("EditorCommands", "Upscale")},
      {.id = C::ModelUpscale, .text = QT_TRANSLATE_NOOP("EditorCommands", "Upscale Model"), .icon = "sparkles", .bar_group = QT_TRANSLATE_NOOP("EditorCommands", "Picture"),
       .bar_menu = QT_TRANSLATE_NOOP("EditorCommands", "Upscale")},

      {.id = C::MoveUp, .text = QT_TRANSLATE_NOOP("EditorCommands", "Bring Forward"), .icon = "arrow-up", .menu = QT_TRANSLATE_NOOP("EditorCommands", "Arrange"),
       .shortcut = QKeySequence(QStringLiteral("Ctrl+]")), .label = QT_TRANSLATE_NOOP("EditorCommands", "Move Up"), .button_area = A::LayerRow},
      {.id = C::MoveDown, .text = QT_TRANSLATE_NOOP("EditorCommands", "Send Backward"), .icon = "arrow-down", .menu = QT_TRANSLATE_NOOP("EditorCommands", "Arrange"),
       .shortcut = QKeySequence(QStringLiteral("Ctrl+[")), .label = QT_TRANSLATE_NOOP("EditorCommands", "Move Down"), .button_area = A::LayerRow},
      {.id = C::ToggleVisible, .text = QT_TRANSLATE_NOOP("EditorCommands", "Toggle Visible"), .icon = "eye", .button_area = A::LayerRow,
       .step_name = QT_TRANSLATE_NOOP("EditorCommands", "Show or Hide")},
      {.id = C::ToggleLock, .text = QT_TRANSLATE_NOOP("EditorCommands", "Toggle Lock"), .icon = "lock", .button_area = A::LayerRow,
       .step_name = QT_TRANSLATE_NOOP("EditorCommands", "Lock or Unlock")},
      {.id = C::AlignLeft, .text = QT_TRANSLATE_NOOP("EditorCommands", "Align Left"), .icon = "layout-align-left", .menu = QT_TRANSLATE_NOOP("EditorCommands", "Arrange"),
       .bar_group = QT_TRANSLATE_NOOP("EditorCommands", "Arrange"), .bar_menu = QT_TRANSLATE_NOOP("EditorCommands", "Arrange")},
      {.id = C::AlignCenter, .text = QT_TRANSLATE_NOOP("EditorCommands", "Align Center"), .icon = "layout-align-center", .menu = QT_TRANSLATE_NOOP("EditorCommands", "Arrange"),
       .bar_group = QT_TRANSLATE_NOOP("EditorCommands", "Arrange"), .bar_menu = QT_TRANSLATE_NOOP("EditorCommands", "Arrange")},
      {.id = C::AlignRight, .text = QT_TRANSLATE_NOOP("EditorCommands", "Align Right"), .icon = "layout-align-right", .menu = QT_TRANSLATE_NOOP("EditorCommands", "Arrange"),
       .bar_group = QT_TRANSLATE_NOOP("EditorCommands", "Arrange"), .bar_menu = QT_TRANSLATE_NOOP("EditorCommands", "Arrange")},
      {.id = C::AlignTop, .text = QT_TRANSLATE_NOOP("EditorCommands", "Align Top"), .icon = "layout-align-top", .menu = QT_TRANSLATE_NOOP("EditorCommands", "Arrange"), .bar_group = QT_TRANSLATE_NOOP("EditorCommands", "Arrange"),
       .bar_menu = QT_TRANSLATE_NOOP("EditorCommands", "Arrange")},
      {.id = C::AlignMiddle, .text = QT_TRANSLATE_NOOP("EditorCommands", "Align Middle"), .icon = "layout-align-middle", .menu = QT_TRANSLATE_NOOP("EditorCommands", "Arrange"),
       .bar_group = QT_TRANSLATE_NOOP("EditorCommands", "Arrange"), .bar_menu = QT_TRANSLATE_NOOP("EditorCommands", "Arrange")},
      {.id = C::AlignBottom, .text = QT_TRANSLATE_NOOP("EditorCommands", "Align Bottom"), .icon = "layout-align-bottom", .menu = QT_TRANSLATE_NOOP("EditorCommands", "Arrange"),
       .bar_group = QT_TRANSLATE_NOOP("EditorCommands", "Arrange"), .bar_menu = QT_TRANSLATE_NOOP("EditorCommands", "Arrange")},
      {.id = C::DistributeHorizontally, .text = QT_TRANSLATE_NOOP("EditorCommands", "Distribute Horizontally"), .icon = "layout-distribute-vertical",
       .menu = QT_TRANSLATE_NOOP("EditorCommands", "Arrange"), .bar_group = QT_TRANSLATE_NOOP("EditorCommands", "Arrange"), .bar_menu = QT_TRANSLATE_NOOP("EditorCommands", "Arrange")},
      {.id = C::DistributeVertically, .text = QT_TRANSLATE_NOOP("EditorCommands", "Distribute Vertically"), .icon = "layout-distribute-horizontal",
       .menu = QT_TRANSLATE_NOOP("EditorCommands", "Arrange"), .bar_group = QT_TRANSLATE_NOOP("EditorCommands", "Arrange"), .bar_menu = QT_TRANSLATE_NOOP("EditorCommands", "Arrange")},
      {.id = C::ToggleSectionLock, .text = QT_TRANSLATE_NOOP("EditorCommands", "Toggle Section Lock"), .icon = "lock-square", .menu = QT_TRANSLATE_NOOP("EditorCommands", "Sections"),
       .button_area = A::LayerRow, .step_name = QT_TRANSLATE_NOOP("EditorCommands", "Lock or Unlock Section")},

      {.id = C::ReviewBrandSetup, .text = QT_TRANSLATE_NOOP("EditorCommands", "Review Brand Setup"), .icon = "brush", .button_area = A::PublishPanel,
       .object_name = "reviewBrandSetupButton"},
      {.id = C::ReviewAssetRecovery, .text = QT_TRANSLATE_NOOP("EditorCommands", "Review Asset Recovery"), .icon = "lifebuoy",
       .button_area = A::PublishPanel, .object_name = "reviewRecoveryButton"},
      {.id = C::FirstExportPack, .text = QT_TRANSLATE_NOOP("EditorCommands", "First Export Pack"), .icon = "package", .button_area = A::PublishPanel},
      {.id = C::RunCampaignClone, .text = QT_TRANSLATE_NOOP("EditorCommands", "Run Campaign Clone"), .icon = "copy-plus", .button_area = A::PublishPanel},
      {.id = C::ShowFirstProjectChecklist, .text = QT_TRANSLATE_NOOP("EditorCommands", "Show First-Project Checklist"), .icon = "checklist",
       .button_area = A::PublishPanel},
      {.id = C::ShowPublishChecklist, .text = QT_TRANSLATE_NOOP("EditorCommands", "Show Publish Checklist"), .icon = "list-check",
       .button_area = A::PublishPanel},
      {.id = C::ShowPublishHistory, .text = QT_TRANSLATE_NOOP("EditorCommands", "Show Publish History"), .icon = "calendar-time",
       .button_area = A::PublishPanel},
      {.id = C::SendToCreatorStudio, .text = QT_TRANSLATE_NOOP("EditorCommands", "Send to Creator Studio"), .icon = "movie",
       .button_area = A::PublishPanel},
      {.id = C::DismissCoachmarks, .text = QT_TRANSLATE_NOOP("EditorCommands", "Hide Tips"), .icon = "bell-off", .button_area = A::PublishPanel},
  };
  return commands;
}

namespace {

// The menus of the menu bar, left to right.
const char* const kMenus[] = {
    QT_TRANSLATE_NOOP("EditorCommands", "File"),
    QT_TRANSLATE_NOOP("EditorCommands", "Edit"),
    QT_TRANSLATE_NOOP("EditorCommands", "Insert"),
    QT_TRANSLATE_NOOP("EditorCommands", "Pages"),
    QT_TRANSLATE_NOOP("EditorCommands", "Recovery"),
    QT_TRANSLATE_NOOP("EditorCommands", "AI"),
    QT_TRANSLATE_NOOP("EditorCommands", "Image"),
    QT_TRANSLATE_NOOP("EditorCommands", "Arrange"),
    QT_TRANSLATE_NOOP("EditorCommands", "Sections"),
};

// A menu button of a command bar group: a Split runs `primary` on a click and lists it first.
struct BarMenuLayout {
  // Doubles as the key that is compared with a command's bar_menu, so it has to be spelled as in
  // the table.
  const char* label;
  // May be empty, as for "Export...", which names no icon here.
  const char* icon;
  // Without a value the button is a plain Menu; with one it becomes a Split.
  std::optional<EditorCommand> primary = std::nullopt;
};

// Describes one group of the command bar. It names only the group and its menu buttons; which
// commands belong to it comes from bar_group in the table.
struct BarGroupLayout {
  // Compared with bar_group by content. A row naming a group that is not listed in bar_groups gets
  // no place in any group.
  const char* name;
  const char* icon;
  // The menu buttons the group may show. A bar_menu name used in the table but missing here
  // produces no button.
  QList<BarMenuLayout> menus;
  // Only the Edit group, with Undo and Redo, turns this off.
  bool foldable = true;
};

// The command bar's groups, left to right; the commands say which group shows them.
const QList<BarGroupLayout>& bar_groups() {
  // The "Export..." label carries no translation marker here; the same text is already marked in
  // the command table, and the lookup goes by text and context alone.
  static const QList<BarGroupLayout> groups = {
      {QT_TRANSLATE_NOOP("EditorCommands", "Edit"), "arrow-back-up", {}, false},
      {QT_TRANSLATE_NOOP("EditorCommands", "Insert"), "typography", {{QT_TRANSLATE_NOOP("EditorCommands", "Shapes"), "shape"}}},
      {QT_TRANSLATE_NOOP("EditorCommands", "Picture"), "photo", {{QT_TRANSLATE_NOOP("EditorCommands", "Upscale"), "arrows-maximize"}}},
      {QT_TRANSLATE_NOOP("EditorCommands", "Arrange"), "layout-align-center", {{QT_TRANSLATE_NOOP("EditorCommands", "Arrange"), "layout-board"}}},
      {QT_TRANSLATE_NOOP("EditorCommands", "Brand"), "palette", {}},
      {QT_TRANSLATE_NOOP("EditorCommands", "Export"), "file-export", {{"Export...", "", EditorCommand::ExportDialog}}},
  };
  return groups;
}

// Gives the English text for a button: the label where the row has one, otherwise the menu text.
// MoveUp yields "Move Up" although its menu entry reads "Bring Forward", while Paste has no label
// and yields "Paste".
QString label_of(const CommandDescriptor& command) {
  return QString::fromUtf8(*command.label != '\0' ? command.label : command.text);
}

// Makes the bar item for a command that has a button to itself, listing just that command. Callers
// have already checked that bar_button is not None.
CommandBarItem own_button(const CommandDescriptor& command) {
  // Only IconButton is told apart here; Button and Trailing both become a plain Button, and a
  // trailing button's place comes from editor_command_bar_trailing.
  const CommandBarItemKind kind =
      command.bar_button == BarButton::IconButton ? CommandBarItemKind::IconButton : CommandBarItemKind::Button;
  return {kind, label_of(command), {command.id}};
}

// The commands a menu button of `group` lists, its primary first.
CommandBarItem menu_button(const BarGroupLayout& group, const BarMenuLayout& menu) {
  // The commands start empty and are filled below, so that the primary can go in first whatever
  // its row position.
  CommandBarItem item{menu.primary ? CommandBarItemKind::Split : CommandBarItemKind::Menu,
                      QString::fromUtf8(menu.label), {}, QString::fromUtf8(menu.icon)};
  // ExportDialog stands after the four Export rows in the table, yet has to lead its menu because
  // it is what a click on the button runs.
  if (menu.primary) item.commands << *menu.primary;
  for (const CommandDescriptor& command : editor_commands()) {
    // Both names must match, since a menu label alone does not say which group it is in. The
    // commands' own buttons are not looked at, so AddRectangle is listed under Shapes as well. The
    // last test keeps the primary from being listed twice; an empty optional differs from every
    // id, so a plain Menu skips nothing. Export thus gets ExportDialog, the PNG, JPG, PDF and
    // print PDF exports, then BulkCreate.
    if (qstrcmp(command.bar_group, group.name) == 0 && qstrcmp(command.bar_menu, menu.label) == 0 &&
        command.id != menu.primary)
      item.commands << command.id;
  }
  return item;
}

// A group's items in table order: each command's own button, and each menu button where the
// first command it lists without a button of its own stands.
QList<CommandBarItem> group_items(const BarGroupLayout& group) {
  // For Insert the result is Add Text, Add Rectangle, Add Ellipse, Add Card, the Shapes menu,
  // Import Image and Import SVG. The menu stands fifth because AddShape is the first row that
  // names Shapes and has no button of its own.
  QList<CommandBarItem> items;
  // Names of menus already dealt with, so that later rows of the same menu, such as AddLine and
  // AddArrow after AddShape, add no second button.
  QList<QString> placed;
  for (const CommandDescriptor& command : editor_commands()) {
    if (qstrcmp(command.bar_group, group.name) != 0) continue;
    // This test comes before the menu test: a row with both a button and a bar_menu adds its
    // button here and does not fix the menu's position.
    if (command.bar_button != BarButton::None) {
      items << own_button(command);
      continue;
    }
    const QString menu = QString::fromUtf8(command.bar_menu);
    // A row with a group but neither a button nor a menu name adds nothing to the bar.
    if (menu.isEmpty() || placed.contains(menu)) continue;
    for (const BarMenuLayout& layout : group.menus) {
      // The label is read as Latin-1 here and as UTF-8 for the table's name, so menu labels should
      // stay plain ASCII for the two to agree.
      if (menu == QLatin1String(layout.label)) items << menu_button(group, layout);
    }
    // Recorded even if no layout matched, which spares the later rows of that menu the same
    // search.
    placed << menu;
  }
  return items;
}

}  // namespace

// Finds a command's row through an index built on the first call, so later lookups do not scan the
// table. The reference stays valid because it points into the static list. Each command passed in
// needs a row: a new EditorCommand value must be added to the table before its text, icon or
// enabled state is asked for.
const CommandDescriptor& command_descriptor(EditorCommand command) {
  static const QMap<EditorCommand, const CommandDescriptor*> index = [] {
    QMap<EditorCommand, const CommandDescriptor*> map;
    // Stores addresses of the list's own elements, hence the loop by reference; a loop by value
    // would leave pointers to a dead local. If two rows shared an id, the later one would replace
    // the earlier.
    for (const CommandDescriptor& descriptor : editor_commands()) map.insert(descriptor.id, &descriptor);
    return map;
  }();
  return *index.value(command);
}

// Tells whether a command can run now, from the rule in its row and the current undo history. The
// table sets a rule only for Undo and Redo; the other rows keep the field's default. The answer is
// a snapshot, so it has to be asked for again after the history changes.
bool command_enabled(EditorCommand command, const HistoryManager& history) {
  // There is no default case, which lets compilers warn when a new CommandEnabled value is not
  // handled here.
  switch (command_descriptor(command).enabled) {
    case CommandEnabled::Always:
      return true;
    case CommandEnabled::CanUndo:
      return history.can_undo();
    case CommandEnabled::CanRedo:
      return history.can_redo();
  }
  // Reached only by a value outside the cases above; the command then counts as enabled.
  return true;
}

// Lists the menu bar's entries, grouped by menu. The outer loop over kMenus sets the order of the
// menus and the inner one keeps table order within each, so AI comes before Image although the
// rows of Image start earlier in the table.
const QList<MenuEntry>& editor_menu_entries() {
  static const QList<MenuEntry> entries = [] {
    QList<MenuEntry> list;
    for (const char* menu : kMenus) {
      for (const CommandDescriptor& command : editor_commands()) {
        // Rows without a menu, such as ToggleVisible, have an empty name that matches none of
        // kMenus and are left out. So is a row whose menu is not in kMenus, which means a new menu
        // has to be added there too.
        if (qstrcmp(command.menu, menu) != 0) continue;
        // Menu name and text stay in English; translated_command_text turns them into the user's
        // language.
        list.append({QString::fromUtf8(menu), QString::fromUtf8(command.text), command.shortcut, command.id,
                     command.alternate_shortcuts});
      }
    }
    return list;
  }();
  return entries;
}

// Lists the buttons that stand outside the command bar, each with the area it belongs to. The
// areas share one list in table order: the LayerRow rows from MoveUp to ToggleSectionLock come
// first, then the PublishPanel rows.
const QList<ButtonEntry>& editor_button_entries() {
  static const QList<ButtonEntry> entries = [] {
    QList<ButtonEntry> list;
    for (const CommandDescriptor& command : editor_commands()) {
      // The button text comes from label_of and so can differ from the menu's. The object name is
      // empty for rows that set none; ReviewBrandSetup has "reviewBrandSetupButton".
      if (command.button_area != ButtonArea::None)
        list.append({command.button_area, label_of(command), command.id, QString::fromUtf8(command.object_name)});
    }
    return list;
  }();
  return entries;
}

// Joins the fixed layout of bar_groups with the commands that group_items collects for each group.
// Groups keep the order of bar_groups, not that of the table: Edit comes first although the Export
// rows precede it there.
const QList<CommandBarGroup>& editor_command_bar_groups() {
  static const QList<CommandBarGroup> groups = [] {
    QList<CommandBarGroup> list;
    for (const BarGroupLayout& group : bar_groups()) {
      list.append({QString::fromUtf8(group.name), QString::fromUtf8(group.icon), group_items(group), group.foldable});
    }
    return list;
  }();
  return groups;
}

// Lists the buttons that belong to no group; in the present table that is Save alone, shown as
// "Save Project".
const QList<CommandBarItem>& editor_command_bar_trailing() {
  static const QList<CommandBarItem> items = [] {
    QList<CommandBarItem> list;
    for (const CommandDescriptor& command : editor_commands()) {
      // A Trailing row should leave bar_group empty, because group_items gives a button to every
      // row of its group whose bar_button is not None, and the command would then appear twice.
      if (command.bar_button == BarButton::Trailing) list << own_button(command);
    }
    return list;
  }();
  return items;
}

QString command_icon_name(EditorCommand command) { return QString::fromUtf8(command_descriptor(command).icon); }

// Builds the icon from the Qt resource path, for example ":/icons/scissors.svg" for Cut. A row
// without an icon name gives a null QIcon instead of a path with no file name.
QIcon command_icon(EditorCommand command) {
  const QString name = command_icon_name(command);
  return name.isEmpty() ? QIcon() : QIcon(QStringLiteral(":/icons/%1.svg").arg(name));
}

// Gives the translated menu text. The lookup runs on each call, so the result follows the
// translators installed at that moment.
QString command_text(EditorCommand command) {
  return translated_command_text(QString::fromUtf8(command_descriptor(command).text));
}

// Picks the English label first and translates it afterwards, because translations are keyed by
// the source text.
QString command_label(EditorCommand command) { return translated_command_text(label_of(command_descriptor(command))); }

QString command_failure_title(EditorCommand command) {
  // The command's text is filled in after the sentence is translated, so a translation can put %1
  // wherever its grammar needs it. Paste gives "Paste Failed" in English.
  return QCoreApplication::translate("EditorCommands", "%1 Failed").arg(command_text(command));
}

// Names the undo step a command makes. A step_name in the row wins, as for DeleteSelected, whose
// step is "Delete"; otherwise the menu text serves without its trailing dots.
QString command_step_name(EditorCommand command) {
  const CommandDescriptor& descriptor = command_descriptor(command);
  if (*descriptor.step_name != '\0') return translated_command_text(QString::fromUtf8(descriptor.step_name));
  QString text = command_text(command);
  // The dots are cut after translation, and only as three full stops: "Bulk Create..." becomes
  // "Bulk Create". A translated text has to end in the same three characters to be shortened.
  if (text.endsWith(QStringLiteral("..."))) text.chop(3);
  return text;
}

// Translates an English text from the table or from one of the derived lists. It expects the
// source text, since an already translated one would not be found; a text without a translation
// comes back unchanged.
QString translated_command_text(const QString& text) {
  // The context must be the one used in the QT_TRANSLATE_NOOP marks, or no entry is found. The
  // temporary byte array lives until the end of the statement, so the pointer stays valid during
  // the call.
  return QCoreApplication::translate("EditorCommands", text.toUtf8().constData());
}

}  // namespace maquetra
