#include "ui/editor/editor_commands.h"

#include <QMap>
#include <optional>

#include "editor/history_manager.h"

namespace maquetra {

const QList<CommandDescriptor>& editor_commands() {
  using C = EditorCommand;
  using B = BarButton;
  using A = ButtonArea;
  static const QList<CommandDescriptor> commands = {
      {.id = C::Save, .text = "Save", .icon = "device-floppy", .menu = "File", .shortcut = QKeySequence::Save,
       .label = "Save Project", .bar_button = B::Trailing},
      {.id = C::SaveAs, .text = "Save As", .icon = "file-pencil", .menu = "File"},
      {.id = C::ImportPublisher, .text = "Import Publisher File (.pub)", .icon = "file-import", .menu = "File",
       .step_name = "Import Publisher File"},
      {.id = C::ResizeCanvas, .text = "Resize Canvas", .icon = "dimensions", .menu = "File"},
      {.id = C::ExportPng, .text = "Export PNG", .icon = "file-type-png", .menu = "File", .bar_group = "Export",
       .bar_menu = "Export..."},
      {.id = C::ExportJpg, .text = "Export JPG", .icon = "file-type-jpg", .menu = "File", .bar_group = "Export",
       .bar_menu = "Export..."},
      {.id = C::ExportPdf, .text = "Export PDF", .icon = "file-type-pdf", .menu = "File", .bar_group = "Export",
       .bar_menu = "Export..."},
      {.id = C::ExportPrintPdf, .text = "Export Print PDF", .icon = "printer", .menu = "File", .bar_group = "Export",
       .bar_menu = "Export..."},
      {.id = C::ExportDialog, .text = "Export...", .icon = "file-export", .menu = "File",
       .shortcut = QKeySequence(QStringLiteral("Ctrl+E")), .bar_group = "Export", .bar_menu = "Export..."},
      {.id = C::BulkCreate, .text = "Bulk Create...", .icon = "table-export", .menu = "File", .bar_group = "Export",
       .bar_menu = "Export..."},

      {.id = C::Undo, .text = "Undo", .icon = "arrow-back-up", .menu = "Edit", .shortcut = QKeySequence::Undo,
       .bar_group = "Edit", .bar_button = B::IconButton, .enabled = CommandEnabled::CanUndo},
      {.id = C::Redo, .text = "Redo", .icon = "arrow-forward-up", .menu = "Edit", .shortcut = QKeySequence::Redo,
       .alternate_shortcuts = {QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}, .bar_group = "Edit",
       .bar_button = B::IconButton, .enabled = CommandEnabled::CanRedo},
      {.id = C::Cut, .text = "Cut", .icon = "scissors", .menu = "Edit", .shortcut = QKeySequence::Cut},
      {.id = C::Copy, .text = "Copy", .icon = "clipboard-copy", .menu = "Edit", .shortcut = QKeySequence::Copy},
      {.id = C::Paste, .text = "Paste", .icon = "clipboard", .menu = "Edit", .shortcut = QKeySequence::Paste},
      {.id = C::Duplicate, .text = "Duplicate", .icon = "copy", .menu = "Edit",
       .shortcut = QKeySequence(QStringLiteral("Ctrl+D"))},
      {.id = C::SelectAll, .text = "Select All", .icon = "select-all", .menu = "Edit",
       .shortcut = QKeySequence::SelectAll},
      {.id = C::Group, .text = "Group", .icon = "box-multiple", .menu = "Edit",
       .shortcut = QKeySequence(QStringLiteral("Ctrl+G"))},
      {.id = C::Ungroup, .text = "Ungroup", .icon = "box-off", .menu = "Edit",
       .shortcut = QKeySequence(QStringLiteral("Ctrl+Shift+G"))},
      {.id = C::ApplyBrand, .text = "Apply Brand", .icon = "palette", .menu = "Edit",
       .shortcut = QKeySequence(QStringLiteral("Ctrl+Shift+B")), .bar_group = "Brand", .bar_button = B::Button},
      {.id = C::ApplyBrandAssets, .text = "Apply Brand Assets", .icon = "color-swatch", .menu = "Edit",
       .bar_group = "Brand", .bar_button = B::Button},
      {.id = C::DeleteSelected, .text = "Delete Selected", .icon = "trash", .menu = "Edit", .step_name = "Delete"},

      {.id = C::AddText, .text = "Add Text", .icon = "typography", .menu = "Insert", .bar_group = "Insert",
       .bar_button = B::Button},
      {.id = C::AddRectangle, .text = "Add Rectangle", .icon = "square", .menu = "Insert", .bar_group = "Insert",
       .bar_button = B::Button, .bar_menu = "Shapes"},
      {.id = C::AddEllipse, .text = "Add Ellipse", .icon = "circle", .menu = "Insert", .bar_group = "Insert",
       .bar_button = B::Button, .bar_menu = "Shapes"},
      {.id = C::AddCard, .text = "Add Card", .icon = "square-rounded", .menu = "Insert", .bar_group = "Insert",
       .bar_button = B::Button, .bar_menu = "Shapes"},
      // Opens the menu of built-in outlines (EditorCommandTable::bind_menu).
      {.id = C::AddShape, .text = "Shapes", .icon = "triangle", .menu = "Insert", .bar_group = "Insert",
       .bar_menu = "Shapes"},
      {.id = C::AddLine, .text = "Add Line", .icon = "line", .menu = "Insert", .bar_group = "Insert",
       .bar_menu = "Shapes"},
      {.id = C::AddArrow, .text = "Add Arrow", .icon = "arrow-narrow-right", .menu = "Insert", .bar_group = "Insert",
       .bar_menu = "Shapes"},
      {.id = C::ImportImage, .text = "Import Image", .icon = "photo-plus", .menu = "Insert", .bar_group = "Insert",
       .bar_button = B::Button},
      {.id = C::ImportSvg, .text = "Import SVG", .icon = "file-vector", .menu = "Insert", .bar_group = "Insert",
       .bar_button = B::Button},

      // A single-page project has no page strip; these keep a second page within reach.
      {.id = C::AddPage, .text = "Add Page", .icon = "file-plus", .menu = "Pages"},
      {.id = C::DuplicatePage, .text = "Duplicate Page", .icon = "files", .menu = "Pages"},
      {.id = C::RestoreAutosave, .text = "Restore Latest Autosave", .icon = "history", .menu = "Recovery"},
      {.id = C::RunAutosave, .text = "Run Autosave Now", .icon = "clock-play", .menu = "Recovery"},

      {.id = C::ReplaceImage, .text = "Replace Selected Image", .icon = "replace", .menu = "Image",
       .label = "Replace Image", .bar_group = "Picture", .bar_button = B::Button, .step_name = "Replace Image"},
      {.id = C::CropImage, .text = "Crop Selected Image", .icon = "crop", .menu = "Image", .label = "Crop Image",
       .bar_group = "Picture", .bar_button = B::Button, .step_name = "Crop Image"},
      {.id = C::RemoveBackground, .text = "Remove Background from Selected Image", .icon = "background",
       .menu = "AI", .label = "Remove BG", .bar_group = "Picture", .bar_button = B::Button,
       .step_name = "Remove Background"},
      {.id = C::SimpleUpscale, .text = "Upscale 2x", .icon = "arrows-maximize", .bar_group = "Picture",
       .bar_menu = "Upscale"},
      {.id = C::ModelUpscale, .text = "Upscale Model", .icon = "sparkles", .bar_group = "Picture",
       .bar_menu = "Upscale"},

      {.id = C::MoveUp, .text = "Bring Forward", .icon = "arrow-up", .menu = "Arrange",
       .shortcut = QKeySequence(QStringLiteral("Ctrl+]")), .label = "Move Up", .button_area = A::LayerRow},
      {.id = C::MoveDown, .text = "Send Backward", .icon = "arrow-down", .menu = "Arrange",
       .shortcut = QKeySequence(QStringLiteral("Ctrl+[")), .label = "Move Down", .button_area = A::LayerRow},
      {.id = C::ToggleVisible, .text = "Toggle Visible", .icon = "eye", .button_area = A::LayerRow,
       .step_name = "Show or Hide"},
      {.id = C::ToggleLock, .text = "Toggle Lock", .icon = "lock", .button_area = A::LayerRow,
       .step_name = "Lock or Unlock"},
      {.id = C::AlignLeft, .text = "Align Left", .icon = "layout-align-left", .menu = "Arrange",
       .bar_group = "Arrange", .bar_menu = "Arrange"},
      {.id = C::AlignCenter, .text = "Align Center", .icon = "layout-align-center", .menu = "Arrange",
       .bar_group = "Arrange", .bar_menu = "Arrange"},
      {.id = C::AlignRight, .text = "Align Right", .icon = "layout-align-right", .menu = "Arrange",
       .bar_group = "Arrange", .bar_menu = "Arrange"},
      {.id = C::AlignTop, .text = "Align Top", .icon = "layout-align-top", .menu = "Arrange", .bar_group = "Arrange",
       .bar_menu = "Arrange"},
      {.id = C::AlignMiddle, .text = "Align Middle", .icon = "layout-align-middle", .menu = "Arrange",
       .bar_group = "Arrange", .bar_menu = "Arrange"},
      {.id = C::AlignBottom, .text = "Align Bottom", .icon = "layout-align-bottom", .menu = "Arrange",
       .bar_group = "Arrange", .bar_menu = "Arrange"},
      {.id = C::DistributeHorizontally, .text = "Distribute Horizontally", .icon = "layout-distribute-vertical",
       .menu = "Arrange", .bar_group = "Arrange", .bar_menu = "Arrange"},
      {.id = C::DistributeVertically, .text = "Distribute Vertically", .icon = "layout-distribute-horizontal",
       .menu = "Arrange", .bar_group = "Arrange", .bar_menu = "Arrange"},
      {.id = C::ToggleSectionLock, .text = "Toggle Section Lock", .icon = "lock-square", .menu = "Sections",
       .button_area = A::LayerRow, .step_name = "Lock or Unlock Section"},

      {.id = C::ReviewBrandSetup, .text = "Review Brand Setup", .icon = "brush", .button_area = A::PublishPanel,
       .object_name = "reviewBrandSetupButton"},
      {.id = C::ReviewAssetRecovery, .text = "Review Asset Recovery", .icon = "lifebuoy",
       .button_area = A::PublishPanel, .object_name = "reviewRecoveryButton"},
      {.id = C::FirstExportPack, .text = "First Export Pack", .icon = "package", .button_area = A::PublishPanel},
      {.id = C::RunCampaignClone, .text = "Run Campaign Clone", .icon = "copy-plus", .button_area = A::PublishPanel},
      {.id = C::ShowFirstProjectChecklist, .text = "Show First-Project Checklist", .icon = "checklist",
       .button_area = A::PublishPanel},
      {.id = C::ShowPublishChecklist, .text = "Show Publish Checklist", .icon = "list-check",
       .button_area = A::PublishPanel},
      {.id = C::ShowPublishHistory, .text = "Show Publish History", .icon = "calendar-time",
       .button_area = A::PublishPanel},
      {.id = C::SendToCreatorStudio, .text = "Send to Creator Studio", .icon = "movie",
       .button_area = A::PublishPanel},
      {.id = C::DismissCoachmarks, .text = "Dismiss Coachmarks", .icon = "bell-off", .button_area = A::PublishPanel},
  };
  return commands;
}

namespace {

// The menus of the menu bar, left to right.
const char* const kMenus[] = {"File", "Edit", "Insert", "Pages", "Recovery", "AI", "Image", "Arrange", "Sections"};

// A menu button of a command bar group: a Split runs `primary` on a click and lists it first.
struct BarMenuLayout {
  const char* label;
  const char* icon;
  std::optional<EditorCommand> primary = std::nullopt;
};

struct BarGroupLayout {
  const char* name;
  const char* icon;
  QList<BarMenuLayout> menus;
  bool foldable = true;
};

// The command bar's groups, left to right; the commands say which group shows them.
const QList<BarGroupLayout>& bar_groups() {
  static const QList<BarGroupLayout> groups = {
      {"Edit", "arrow-back-up", {}, false},
      {"Insert", "typography", {{"Shapes", "shape"}}},
      {"Picture", "photo", {{"Upscale", "arrows-maximize"}}},
      {"Arrange", "layout-align-center", {{"Arrange", "layout-board"}}},
      {"Brand", "palette", {}},
      {"Export", "file-export", {{"Export...", "", EditorCommand::ExportDialog}}},
  };
  return groups;
}

QString label_of(const CommandDescriptor& command) {
  return QString::fromUtf8(*command.label != '\0' ? command.label : command.text);
}

CommandBarItem own_button(const CommandDescriptor& command) {
  const CommandBarItemKind kind =
      command.bar_button == BarButton::IconButton ? CommandBarItemKind::IconButton : CommandBarItemKind::Button;
  return {kind, label_of(command), {command.id}};
}

// The commands a menu button of `group` lists, its primary first.
CommandBarItem menu_button(const BarGroupLayout& group, const BarMenuLayout& menu) {
  CommandBarItem item{menu.primary ? CommandBarItemKind::Split : CommandBarItemKind::Menu,
                      QString::fromUtf8(menu.label), {}, QString::fromUtf8(menu.icon)};
  if (menu.primary) item.commands << *menu.primary;
  for (const CommandDescriptor& command : editor_commands()) {
    if (qstrcmp(command.bar_group, group.name) == 0 && qstrcmp(command.bar_menu, menu.label) == 0 &&
        command.id != menu.primary)
      item.commands << command.id;
  }
  return item;
}

// A group's items in table order: each command's own button, and each menu button where the
// first command it lists without a button of its own stands.
QList<CommandBarItem> group_items(const BarGroupLayout& group) {
  QList<CommandBarItem> items;
  QList<QString> placed;
  for (const CommandDescriptor& command : editor_commands()) {
    if (qstrcmp(command.bar_group, group.name) != 0) continue;
    if (command.bar_button != BarButton::None) {
      items << own_button(command);
      continue;
    }
    const QString menu = QString::fromUtf8(command.bar_menu);
    if (menu.isEmpty() || placed.contains(menu)) continue;
    for (const BarMenuLayout& layout : group.menus) {
      if (menu == QLatin1String(layout.label)) items << menu_button(group, layout);
    }
    placed << menu;
  }
  return items;
}

}  // namespace

const CommandDescriptor& command_descriptor(EditorCommand command) {
  static const QMap<EditorCommand, const CommandDescriptor*> index = [] {
    QMap<EditorCommand, const CommandDescriptor*> map;
    for (const CommandDescriptor& descriptor : editor_commands()) map.insert(descriptor.id, &descriptor);
    return map;
  }();
  return *index.value(command);
}

bool command_enabled(EditorCommand command, const HistoryManager& history) {
  switch (command_descriptor(command).enabled) {
    case CommandEnabled::Always:
      return true;
    case CommandEnabled::CanUndo:
      return history.can_undo();
    case CommandEnabled::CanRedo:
      return history.can_redo();
  }
  return true;
}

const QList<MenuEntry>& editor_menu_entries() {
  static const QList<MenuEntry> entries = [] {
    QList<MenuEntry> list;
    for (const char* menu : kMenus) {
      for (const CommandDescriptor& command : editor_commands()) {
        if (qstrcmp(command.menu, menu) != 0) continue;
        list.append({QString::fromUtf8(menu), QString::fromUtf8(command.text), command.shortcut, command.id,
                     command.alternate_shortcuts});
      }
    }
    return list;
  }();
  return entries;
}

const QList<ButtonEntry>& editor_button_entries() {
  static const QList<ButtonEntry> entries = [] {
    QList<ButtonEntry> list;
    for (const CommandDescriptor& command : editor_commands()) {
      if (command.button_area != ButtonArea::None)
        list.append({command.button_area, label_of(command), command.id, QString::fromUtf8(command.object_name)});
    }
    return list;
  }();
  return entries;
}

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

const QList<CommandBarItem>& editor_command_bar_trailing() {
  static const QList<CommandBarItem> items = [] {
    QList<CommandBarItem> list;
    for (const CommandDescriptor& command : editor_commands()) {
      if (command.bar_button == BarButton::Trailing) list << own_button(command);
    }
    return list;
  }();
  return items;
}

QString command_icon_name(EditorCommand command) { return QString::fromUtf8(command_descriptor(command).icon); }

QIcon command_icon(EditorCommand command) {
  const QString name = command_icon_name(command);
  return name.isEmpty() ? QIcon() : QIcon(QStringLiteral(":/icons/%1.svg").arg(name));
}

QString command_text(EditorCommand command) { return QString::fromUtf8(command_descriptor(command).text); }

QString command_label(EditorCommand command) { return label_of(command_descriptor(command)); }

QString command_failure_title(EditorCommand command) { return command_text(command) + QStringLiteral(" Failed"); }

QString command_step_name(EditorCommand command) {
  const CommandDescriptor& descriptor = command_descriptor(command);
  if (*descriptor.step_name != '\0') return QString::fromUtf8(descriptor.step_name);
  QString text = QString::fromUtf8(descriptor.text);
  if (text.endsWith(QStringLiteral("..."))) text.chop(3);
  return text;
}

}  // namespace maquetra
