#include "ui/editor/editor_commands.h"

#include <QMap>

namespace maquetra {

const QList<MenuEntry>& editor_menu_entries() {
  using C = EditorCommand;
  static const QList<MenuEntry> entries = {
      {"File", "Save", QKeySequence::Save, C::Save},
      {"File", "Save As", {}, C::SaveAs},
      {"File", "Import Publisher File (.pub)", {}, C::ImportPublisher},
      {"File", "Resize Canvas", {}, C::ResizeCanvas},
      {"File", "Export PNG", {}, C::ExportPng},
      {"File", "Export JPG", {}, C::ExportJpg},
      {"File", "Export PDF", {}, C::ExportPdf},
      {"File", "Export Print PDF", {}, C::ExportPrintPdf},
      {"File", "Export...", QKeySequence(QStringLiteral("Ctrl+E")), C::ExportDialog},
      {"File", "Bulk Create...", {}, C::BulkCreate},
      {"Edit", "Undo", QKeySequence::Undo, C::Undo},
      {"Edit", "Redo", QKeySequence::Redo, C::Redo, {QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}},
      {"Edit", "Cut", QKeySequence::Cut, C::Cut},
      {"Edit", "Copy", QKeySequence::Copy, C::Copy},
      {"Edit", "Paste", QKeySequence::Paste, C::Paste},
      {"Edit", "Duplicate", QKeySequence(QStringLiteral("Ctrl+D")), C::Duplicate},
      {"Edit", "Select All", QKeySequence::SelectAll, C::SelectAll},
      {"Edit", "Group", QKeySequence(QStringLiteral("Ctrl+G")), C::Group},
      {"Edit", "Ungroup", QKeySequence(QStringLiteral("Ctrl+Shift+G")), C::Ungroup},
      {"Edit", "Apply Brand", QKeySequence(QStringLiteral("Ctrl+Shift+B")), C::ApplyBrand},
      {"Edit", "Apply Brand Assets", {}, C::ApplyBrandAssets},
      {"Edit", "Delete Selected", {}, C::DeleteSelected},
      {"Insert", "Add Text", {}, C::AddText},
      {"Insert", "Add Rectangle", {}, C::AddRectangle},
      {"Insert", "Add Ellipse", {}, C::AddEllipse},
      {"Insert", "Add Card", {}, C::AddCard},
      {"Insert", "Shapes", {}, C::AddShape},
      {"Insert", "Add Line", {}, C::AddLine},
      {"Insert", "Add Arrow", {}, C::AddArrow},
      {"Insert", "Import Image", {}, C::ImportImage},
      {"Insert", "Import SVG", {}, C::ImportSvg},
      // A single-page project has no page strip; these keep a second page within reach.
      {"Pages", "Add Page", {}, C::AddPage},
      {"Pages", "Duplicate Page", {}, C::DuplicatePage},
      {"Recovery", "Restore Latest Autosave", {}, C::RestoreAutosave},
      {"Recovery", "Run Autosave Now", {}, C::RunAutosave},
      {"AI", "Remove Background from Selected Image", {}, C::RemoveBackground},
      {"Image", "Replace Selected Image", {}, C::ReplaceImage},
      {"Image", "Crop Selected Image", {}, C::CropImage},
      {"Arrange", "Bring Forward", QKeySequence(QStringLiteral("Ctrl+]")), C::MoveUp},
      {"Arrange", "Send Backward", QKeySequence(QStringLiteral("Ctrl+[")), C::MoveDown},
      {"Arrange", "Align Left", {}, C::AlignLeft},
      {"Arrange", "Align Center", {}, C::AlignCenter},
      {"Arrange", "Align Right", {}, C::AlignRight},
      {"Arrange", "Align Top", {}, C::AlignTop},
      {"Arrange", "Align Middle", {}, C::AlignMiddle},
      {"Arrange", "Align Bottom", {}, C::AlignBottom},
      {"Arrange", "Distribute Horizontally", {}, C::DistributeHorizontally},
      {"Arrange", "Distribute Vertically", {}, C::DistributeVertically},
      {"Sections", "Toggle Section Lock", {}, C::ToggleSectionLock},
  };
  return entries;
}

const QList<ButtonEntry>& editor_button_entries() {
  using C = EditorCommand;
  using A = ButtonArea;
  static const QList<ButtonEntry> entries = {
      {A::LayerRow, "Move Up", C::MoveUp, {}},
      {A::LayerRow, "Move Down", C::MoveDown, {}},
      {A::LayerRow, "Toggle Visible", C::ToggleVisible, {}},
      {A::LayerRow, "Toggle Lock", C::ToggleLock, {}},
      {A::LayerRow, "Toggle Section Lock", C::ToggleSectionLock, {}},
      {A::PublishPanel, "Review Brand Setup", C::ReviewBrandSetup, "reviewBrandSetupButton"},
      {A::PublishPanel, "Review Asset Recovery", C::ReviewAssetRecovery, "reviewRecoveryButton"},
      {A::PublishPanel, "First Export Pack", C::FirstExportPack, {}},
      {A::PublishPanel, "Run Campaign Clone", C::RunCampaignClone, {}},
      {A::PublishPanel, "Show First-Project Checklist", C::ShowFirstProjectChecklist, {}},
      {A::PublishPanel, "Show Publish Checklist", C::ShowPublishChecklist, {}},
      {A::PublishPanel, "Show Publish History", C::ShowPublishHistory, {}},
      {A::PublishPanel, "Send to Creator Studio", C::SendToCreatorStudio, {}},
      {A::PublishPanel, "Dismiss Coachmarks", C::DismissCoachmarks, {}},
  };
  return entries;
}

const QList<CommandBarGroup>& editor_command_bar_groups() {
  using C = EditorCommand;
  using K = CommandBarItemKind;
  static const QList<CommandBarGroup> groups = {
      {"Edit", "arrow-back-up", {{K::IconButton, "Undo", {C::Undo}}, {K::IconButton, "Redo", {C::Redo}}}, false},
      {"Insert",
       "typography",
       {{K::Button, "Add Text", {C::AddText}},
        {K::Button, "Add Rectangle", {C::AddRectangle}},
        {K::Button, "Add Ellipse", {C::AddEllipse}},
        {K::Button, "Add Card", {C::AddCard}},
        {K::Menu, "Shapes", {C::AddRectangle, C::AddEllipse, C::AddCard, C::AddLine, C::AddArrow, C::AddShape}, "shape"},
        {K::Button, "Import Image", {C::ImportImage}},
        {K::Button, "Import SVG", {C::ImportSvg}}}},
      {"Picture",
       "photo",
       {{K::Button, "Replace Image", {C::ReplaceImage}},
        {K::Button, "Crop Image", {C::CropImage}},
        {K::Button, "Remove BG", {C::RemoveBackground}},
        {K::Menu, "Upscale", {C::SimpleUpscale, C::ModelUpscale}, "arrows-maximize"}}},
      {"Arrange",
       "layout-align-center",
       {{K::Menu,
         "Arrange",
         {C::AlignLeft, C::AlignCenter, C::AlignRight, C::AlignTop, C::AlignMiddle, C::AlignBottom,
          C::DistributeHorizontally, C::DistributeVertically},
         "layout-board"}}},
      {"Brand",
       "palette",
       {{K::Button, "Apply Brand", {C::ApplyBrand}}, {K::Button, "Apply Brand Assets", {C::ApplyBrandAssets}}}},
      {"Export",
       "file-export",
       {{K::Split, "Export...", {C::ExportDialog, C::ExportPng, C::ExportJpg, C::ExportPdf, C::ExportPrintPdf, C::BulkCreate}}}},
  };
  return groups;
}

const QList<CommandBarItem>& editor_command_bar_trailing() {
  static const QList<CommandBarItem> items = {{CommandBarItemKind::Button, "Save Project", {EditorCommand::Save}}};
  return items;
}

QString command_icon_name(EditorCommand command) {
  using C = EditorCommand;
  static const QMap<EditorCommand, QString> names = {
      {C::Save, "device-floppy"},
      {C::SaveAs, "file-pencil"},
      {C::ImportPublisher, "file-import"},
      {C::ResizeCanvas, "dimensions"},
      {C::ExportPng, "file-type-png"},
      {C::ExportJpg, "file-type-jpg"},
      {C::ExportPdf, "file-type-pdf"},
      {C::ExportPrintPdf, "printer"},
      {C::ExportDialog, "file-export"},
      {C::BulkCreate, "table-export"},
      {C::Undo, "arrow-back-up"},
      {C::Redo, "arrow-forward-up"},
      {C::Cut, "scissors"},
      {C::Copy, "clipboard-copy"},
      {C::Paste, "clipboard"},
      {C::SelectAll, "select-all"},
      {C::Duplicate, "copy"},
      {C::Group, "box-multiple"},
      {C::Ungroup, "box-off"},
      {C::ApplyBrand, "palette"},
      {C::ApplyBrandAssets, "color-swatch"},
      {C::DeleteSelected, "trash"},
      {C::AddPage, "file-plus"},
      {C::DuplicatePage, "files"},
      {C::RestoreAutosave, "history"},
      {C::RunAutosave, "clock-play"},
      {C::RemoveBackground, "background"},
      {C::ReplaceImage, "replace"},
      {C::CropImage, "crop"},
      {C::AlignLeft, "layout-align-left"},
      {C::AlignCenter, "layout-align-center"},
      {C::AlignRight, "layout-align-right"},
      {C::AlignTop, "layout-align-top"},
      {C::AlignMiddle, "layout-align-middle"},
      {C::AlignBottom, "layout-align-bottom"},
      {C::DistributeHorizontally, "layout-distribute-vertical"},
      {C::DistributeVertically, "layout-distribute-horizontal"},
      {C::ToggleSectionLock, "lock-square"},
      {C::AddText, "typography"},
      {C::AddRectangle, "square"},
      {C::AddEllipse, "circle"},
      {C::AddCard, "square-rounded"},
      {C::AddShape, "triangle"},
      {C::AddLine, "line"},
      {C::AddArrow, "arrow-narrow-right"},
      {C::ImportImage, "photo-plus"},
      {C::ImportSvg, "file-vector"},
      {C::SimpleUpscale, "arrows-maximize"},
      {C::ModelUpscale, "sparkles"},
      {C::MoveUp, "arrow-up"},
      {C::MoveDown, "arrow-down"},
      {C::ToggleVisible, "eye"},
      {C::ToggleLock, "lock"},
      {C::ReviewBrandSetup, "brush"},
      {C::ReviewAssetRecovery, "lifebuoy"},
      {C::FirstExportPack, "package"},
      {C::RunCampaignClone, "copy-plus"},
      {C::ShowFirstProjectChecklist, "checklist"},
      {C::ShowPublishChecklist, "list-check"},
      {C::ShowPublishHistory, "calendar-time"},
      {C::SendToCreatorStudio, "movie"},
      {C::DismissCoachmarks, "bell-off"},
  };
  return names.value(command);
}

QIcon command_icon(EditorCommand command) {
  const QString name = command_icon_name(command);
  return name.isEmpty() ? QIcon() : QIcon(QStringLiteral(":/icons/%1.svg").arg(name));
}

namespace {

QString button_text(EditorCommand command) {
  for (const ButtonEntry& entry : editor_button_entries()) {
    if (entry.command == command) return entry.text;
  }
  QList<CommandBarItem> items = editor_command_bar_trailing();
  for (const CommandBarGroup& group : editor_command_bar_groups()) items += group.items;
  for (const CommandBarItem& item : items) {
    if (item.kind != CommandBarItemKind::Menu && item.commands.value(0) == command) return item.label;
  }
  return {};
}

QString menu_text(EditorCommand command) {
  for (const MenuEntry& entry : editor_menu_entries()) {
    if (entry.command == command) return entry.text;
  }
  return {};
}

}  // namespace

QString command_text(EditorCommand command) {
  const QString text = menu_text(command);
  return text.isEmpty() ? button_text(command) : text;
}

QString command_label(EditorCommand command) {
  const QString text = button_text(command);
  return text.isEmpty() ? menu_text(command) : text;
}

QString command_failure_title(EditorCommand command) {
  const QString text = command_text(command);
  return text.isEmpty() ? QStringLiteral("Command Failed") : text + QStringLiteral(" Failed");
}

QString command_step_name(EditorCommand command) {
  using C = EditorCommand;
  static const QMap<EditorCommand, QString> names = {
      {C::DeleteSelected, "Delete"},
      {C::ToggleVisible, "Show or Hide"},
      {C::ToggleLock, "Lock or Unlock"},
      {C::ToggleSectionLock, "Lock or Unlock Section"},
      {C::RemoveBackground, "Remove Background"},
      {C::ImportPublisher, "Import Publisher File"},
      {C::ReplaceImage, "Replace Image"},
      {C::CropImage, "Crop Image"},
  };
  const auto found = names.find(command);
  if (found != names.end()) return *found;
  QString text = command_text(command);
  if (text.endsWith(QStringLiteral("..."))) text.chop(3);
  return text.isEmpty() ? QStringLiteral("Edit") : text;
}

}  // namespace maquetra
