/*
 * Describes the editor's commands as data: what the menus, the buttons and the toolbar list, and
 * which icon and title belong to a command. Everything is keyed by `EditorCommand`, and the titles
 * are looked up in the menu and button tables, so a caption changed there also changes the
 * command's failure box. The tables are built on the first call and handed out by reference, which
 * spares callers a copy and keeps the references valid for the rest of the run.
 */
#include "ui/windows/editor_commands.h"

#include <QMap>

namespace maquetra {

// The order of the rows is the order on screen, both of the menus and within each one. A command
// found only here, such as Crop Selected Image or Add Page, has no button below the canvas or in
// the side columns.
const QList<MenuEntry>& editor_menu_entries() {
  using C = EditorCommand;
  // The fields are filled by position: menu, text, shortcut, command, alternates. A `{}` in third
  // place means no shortcut, and a row that stops at the command has no alternates. Redo is the
  // one row with alternates: its standard key depends on the platform, so Ctrl+Y and Ctrl+Shift+Z
  // are listed as well, and one of them can equal the standard key.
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
      {"Edit", "Undo", QKeySequence::Undo, C::Undo},
      {"Edit", "Redo", QKeySequence::Redo, C::Redo, {QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}},
      {"Edit", "Duplicate", QKeySequence(QStringLiteral("Ctrl+D")), C::Duplicate},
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

// Captions here may be shorter than in the menu, as with "Remove BG" or "Distribute X". The menu's
// wording still wins in `command_text`, so the caption here becomes a command's title only when
// the command has no menu entry, as with "Upscale 2x" or "Move Up".
const QList<ButtonEntry>& editor_button_entries() {
  using C = EditorCommand;
  using A = ButtonArea;
  // Rows of one area are kept together, and their order within it is the order shown. Only the two
  // "Review" rows carry an object name; code or style rules that find a button by that name depend
  // on its exact spelling.
  static const QList<ButtonEntry> entries = {
      {A::CanvasRow1, "Add Text", C::AddText, {}},
      {A::CanvasRow1, "Add Rectangle", C::AddRectangle, {}},
      {A::CanvasRow1, "Add Ellipse", C::AddEllipse, {}},
      {A::CanvasRow1, "Add Card", C::AddCard, {}},
      {A::CanvasRow1, "Import Image", C::ImportImage, {}},
      {A::CanvasRow1, "Import SVG", C::ImportSvg, {}},
      {A::CanvasRow1, "Replace Image", C::ReplaceImage, {}},
      {A::CanvasRow1, "Remove BG", C::RemoveBackground, {}},
      {A::CanvasRow1, "Upscale 2x", C::SimpleUpscale, {}},
      {A::CanvasRow1, "Upscale Model", C::ModelUpscale, {}},
      {A::CanvasRow1, "Align Left", C::AlignLeft, {}},
      {A::CanvasRow1, "Align Center", C::AlignCenter, {}},
      {A::CanvasRow1, "Align Right", C::AlignRight, {}},
      {A::CanvasRow1, "Align Top", C::AlignTop, {}},
      {A::CanvasRow1, "Middle", C::AlignMiddle, {}},
      {A::CanvasRow1, "Bottom", C::AlignBottom, {}},
      {A::CanvasRow1, "Distribute X", C::DistributeHorizontally, {}},
      {A::CanvasRow1, "Distribute Y", C::DistributeVertically, {}},
      {A::CanvasRow2, "Undo", C::Undo, {}},
      {A::CanvasRow2, "Redo", C::Redo, {}},
      {A::CanvasRow2, "Duplicate", C::Duplicate, {}},
      {A::CanvasRow2, "Apply Brand", C::ApplyBrand, {}},
      {A::CanvasRow2, "Apply Brand Assets", C::ApplyBrandAssets, {}},
      {A::CanvasRow2, "Delete Selected", C::DeleteSelected, {}},
      {A::CanvasRow2, "Resize Canvas", C::ResizeCanvas, {}},
      {A::CanvasRow2, "Export PNG", C::ExportPng, {}},
      {A::CanvasRow2, "Export JPG", C::ExportJpg, {}},
      {A::CanvasRow2, "Export PDF", C::ExportPdf, {}},
      {A::CanvasRow2, "Export Print PDF", C::ExportPrintPdf, {}},
      {A::CanvasRow2, "Export...", C::ExportDialog, {}},
      {A::LayerOrderRow, "Move Up", C::MoveUp, {}},
      {A::LayerOrderRow, "Move Down", C::MoveDown, {}},
      {A::LayerFlagsRow, "Toggle Visible", C::ToggleVisible, {}},
      {A::LayerFlagsRow, "Toggle Lock", C::ToggleLock, {}},
      {A::LayerFlagsRow, "Toggle Section Lock", C::ToggleSectionLock, {}},
      {A::SaveColumn, "Save Project", C::Save, {}},
      {A::WorkflowColumn, "Review Brand Setup", C::ReviewBrandSetup, "reviewBrandSetupButton"},
      {A::WorkflowColumn, "Review Asset Recovery", C::ReviewAssetRecovery, "reviewRecoveryButton"},
      {A::WorkflowColumn, "First Export Pack", C::FirstExportPack, {}},
      {A::WorkflowColumn, "Run Campaign Clone", C::RunCampaignClone, {}},
      {A::WorkflowColumn, "Show First-Project Checklist", C::ShowFirstProjectChecklist, {}},
      {A::WorkflowColumn, "Show Publish Checklist", C::ShowPublishChecklist, {}},
      {A::WorkflowColumn, "Show Publish History", C::ShowPublishHistory, {}},
      {A::WorkflowColumn, "Send to Creator Studio", C::SendToCreatorStudio, {}},
      {A::WorkflowColumn, "Dismiss Coachmarks", C::DismissCoachmarks, {}},
  };
  return entries;
}

// Each `std::nullopt` stands between two groups, with none at the ends and no two in a row. The
// four of them give five groups: insert, history, grouping, alignment and export. A reader must
// test an entry before using it as a command.
const QList<std::optional<EditorCommand>>& editor_toolbar_entries() {
  using C = EditorCommand;
  // The line breaks in this list carry no meaning; only `std::nullopt` ends a group.
  static const QList<std::optional<EditorCommand>> entries = {
      C::AddText,     C::AddRectangle,     C::AddEllipse, C::ImportImage, std::nullopt,
      C::Undo,        C::Redo,             std::nullopt,  C::Group,       C::Ungroup,
      std::nullopt,   C::AlignLeft,        C::AlignCenter, C::AlignRight, C::AlignTop,
      C::AlignMiddle, C::AlignBottom,      std::nullopt,  C::ExportPng,   C::ExportJpg,
      C::ExportPdf,   C::ExportPrintPdf,   C::ExportDialog,
  };
  return entries;
}

// Every command of the enum has a name here at present. A new command needs its own row, or it
// gets an empty name and, through `command_icon`, an empty icon.
QString command_icon_name(EditorCommand command) {
  using C = EditorCommand;
  // The file name cannot be worked out from the command's name: DistributeHorizontally uses
  // "layout-distribute-vertical", and DistributeVertically the horizontal one. The order of the
  // rows does not matter, as the map sorts by key.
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
      {C::Undo, "arrow-back-up"},
      {C::Redo, "arrow-forward-up"},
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
  // `value` gives an empty string for an unknown key and, unlike `operator[]` on a map that can be
  // changed, adds nothing.
  return names.value(command);
}

QIcon command_icon(EditorCommand command) {
  const QString name = command_icon_name(command);
  // Save, for example, becomes ":/icons/device-floppy.svg". Without the test an empty name would
  // ask for ":/icons/.svg"; the empty `QIcon` lets a caller check `isNull()` instead.
  return name.isEmpty() ? QIcon() : QIcon(QStringLiteral(":/icons/%1.svg").arg(name));
}

// Searches the menu table first and the button table second, and the first match ends the search.
// AlignMiddle therefore gives "Align Middle" and not the button's "Middle", while MoveUp, which
// has no menu entry, gives its button text. The tables are short enough to be walked on each call.
QString command_text(EditorCommand command) {
  for (const MenuEntry& entry : editor_menu_entries()) {
    if (entry.command == command) return entry.text;
  }
  for (const ButtonEntry& entry : editor_button_entries()) {
    if (entry.command == command) return entry.text;
  }
  // Reached only by a command that is in neither table; being on the toolbar gives it no text.
  return {};
}

// RemoveBackground gives "Remove Background from Selected Image Failed", and ToggleLock, known
// only by its button, "Toggle Lock Failed". The general title keeps the box from being headed by a
// bare " Failed" when a command has no text.
QString command_failure_title(EditorCommand command) {
  const QString text = command_text(command);
  return text.isEmpty() ? QStringLiteral("Command Failed") : text + QStringLiteral(" Failed");
}

}  // namespace maquetra
