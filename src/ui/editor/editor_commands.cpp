#include "ui/editor/editor_commands.h"

#include <QCoreApplication>
#include <QMap>

namespace maquetra {

const QList<MenuEntry>& editor_menu_entries() {
  using C = EditorCommand;
  static const QList<MenuEntry> entries = {
      {QT_TRANSLATE_NOOP("EditorCommands", "File"), QT_TRANSLATE_NOOP("EditorCommands", "Save"), QKeySequence::Save, C::Save},
      {QT_TRANSLATE_NOOP("EditorCommands", "File"), QT_TRANSLATE_NOOP("EditorCommands", "Save As"), {}, C::SaveAs},
      {QT_TRANSLATE_NOOP("EditorCommands", "File"), QT_TRANSLATE_NOOP("EditorCommands", "Import Publisher File (.pub)"), {}, C::ImportPublisher},
      {QT_TRANSLATE_NOOP("EditorCommands", "File"), QT_TRANSLATE_NOOP("EditorCommands", "Resize Canvas"), {}, C::ResizeCanvas},
      {QT_TRANSLATE_NOOP("EditorCommands", "File"), QT_TRANSLATE_NOOP("EditorCommands", "Export PNG"), {}, C::ExportPng},
      {QT_TRANSLATE_NOOP("EditorCommands", "File"), QT_TRANSLATE_NOOP("EditorCommands", "Export JPG"), {}, C::ExportJpg},
      {QT_TRANSLATE_NOOP("EditorCommands", "File"), QT_TRANSLATE_NOOP("EditorCommands", "Export PDF"), {}, C::ExportPdf},
      {QT_TRANSLATE_NOOP("EditorCommands", "File"), QT_TRANSLATE_NOOP("EditorCommands", "Export Print PDF"), {}, C::ExportPrintPdf},
      {QT_TRANSLATE_NOOP("EditorCommands", "File"), QT_TRANSLATE_NOOP("EditorCommands", "Export..."), QKeySequence(QStringLiteral("Ctrl+E")), C::ExportDialog},
      {QT_TRANSLATE_NOOP("EditorCommands", "File"), QT_TRANSLATE_NOOP("EditorCommands", "Bulk Create..."), {}, C::BulkCreate},
      {QT_TRANSLATE_NOOP("EditorCommands", "Edit"), QT_TRANSLATE_NOOP("EditorCommands", "Undo"), QKeySequence::Undo, C::Undo},
      {QT_TRANSLATE_NOOP("EditorCommands", "Edit"), QT_TRANSLATE_NOOP("EditorCommands", "Redo"), QKeySequence::Redo, C::Redo, {QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}},
      {QT_TRANSLATE_NOOP("EditorCommands", "Edit"), QT_TRANSLATE_NOOP("EditorCommands", "Cut"), QKeySequence::Cut, C::Cut},
      {QT_TRANSLATE_NOOP("EditorCommands", "Edit"), QT_TRANSLATE_NOOP("EditorCommands", "Copy"), QKeySequence::Copy, C::Copy},
      {QT_TRANSLATE_NOOP("EditorCommands", "Edit"), QT_TRANSLATE_NOOP("EditorCommands", "Paste"), QKeySequence::Paste, C::Paste},
      {QT_TRANSLATE_NOOP("EditorCommands", "Edit"), QT_TRANSLATE_NOOP("EditorCommands", "Duplicate"), QKeySequence(QStringLiteral("Ctrl+D")), C::Duplicate},
      {QT_TRANSLATE_NOOP("EditorCommands", "Edit"), QT_TRANSLATE_NOOP("EditorCommands", "Select All"), QKeySequence::SelectAll, C::SelectAll},
      {QT_TRANSLATE_NOOP("EditorCommands", "Edit"), QT_TRANSLATE_NOOP("EditorCommands", "Group"), QKeySequence(QStringLiteral("Ctrl+G")), C::Group},
      {QT_TRANSLATE_NOOP("EditorCommands", "Edit"), QT_TRANSLATE_NOOP("EditorCommands", "Ungroup"), QKeySequence(QStringLiteral("Ctrl+Shift+G")), C::Ungroup},
      {QT_TRANSLATE_NOOP("EditorCommands", "Edit"), QT_TRANSLATE_NOOP("EditorCommands", "Apply Brand"), QKeySequence(QStringLiteral("Ctrl+Shift+B")), C::ApplyBrand},
      {QT_TRANSLATE_NOOP("EditorCommands", "Edit"), QT_TRANSLATE_NOOP("EditorCommands", "Apply Brand Assets"), {}, C::ApplyBrandAssets},
      {QT_TRANSLATE_NOOP("EditorCommands", "Edit"), QT_TRANSLATE_NOOP("EditorCommands", "Delete Selected"), {}, C::DeleteSelected},
      {QT_TRANSLATE_NOOP("EditorCommands", "Insert"), QT_TRANSLATE_NOOP("EditorCommands", "Add Text"), {}, C::AddText},
      {QT_TRANSLATE_NOOP("EditorCommands", "Insert"), QT_TRANSLATE_NOOP("EditorCommands", "Add Rectangle"), {}, C::AddRectangle},
      {QT_TRANSLATE_NOOP("EditorCommands", "Insert"), QT_TRANSLATE_NOOP("EditorCommands", "Add Ellipse"), {}, C::AddEllipse},
      {QT_TRANSLATE_NOOP("EditorCommands", "Insert"), QT_TRANSLATE_NOOP("EditorCommands", "Add Card"), {}, C::AddCard},
      {QT_TRANSLATE_NOOP("EditorCommands", "Insert"), QT_TRANSLATE_NOOP("EditorCommands", "Shapes"), {}, C::AddShape},
      {QT_TRANSLATE_NOOP("EditorCommands", "Insert"), QT_TRANSLATE_NOOP("EditorCommands", "Add Line"), {}, C::AddLine},
      {QT_TRANSLATE_NOOP("EditorCommands", "Insert"), QT_TRANSLATE_NOOP("EditorCommands", "Add Arrow"), {}, C::AddArrow},
      {QT_TRANSLATE_NOOP("EditorCommands", "Insert"), QT_TRANSLATE_NOOP("EditorCommands", "Import Image"), {}, C::ImportImage},
      {QT_TRANSLATE_NOOP("EditorCommands", "Insert"), QT_TRANSLATE_NOOP("EditorCommands", "Import SVG"), {}, C::ImportSvg},
      // A single-page project has no page strip; these keep a second page within reach.
      {QT_TRANSLATE_NOOP("EditorCommands", "Pages"), QT_TRANSLATE_NOOP("EditorCommands", "Add Page"), {}, C::AddPage},
      {QT_TRANSLATE_NOOP("EditorCommands", "Pages"), QT_TRANSLATE_NOOP("EditorCommands", "Duplicate Page"), {}, C::DuplicatePage},
      {QT_TRANSLATE_NOOP("EditorCommands", "Recovery"), QT_TRANSLATE_NOOP("EditorCommands", "Restore Latest Autosave"), {}, C::RestoreAutosave},
      {QT_TRANSLATE_NOOP("EditorCommands", "Recovery"), QT_TRANSLATE_NOOP("EditorCommands", "Run Autosave Now"), {}, C::RunAutosave},
      {QT_TRANSLATE_NOOP("EditorCommands", "AI"), QT_TRANSLATE_NOOP("EditorCommands", "Remove Background from Selected Image"), {}, C::RemoveBackground},
      {QT_TRANSLATE_NOOP("EditorCommands", "Image"), QT_TRANSLATE_NOOP("EditorCommands", "Replace Selected Image"), {}, C::ReplaceImage},
      {QT_TRANSLATE_NOOP("EditorCommands", "Image"), QT_TRANSLATE_NOOP("EditorCommands", "Crop Selected Image"), {}, C::CropImage},
      {QT_TRANSLATE_NOOP("EditorCommands", "Arrange"), QT_TRANSLATE_NOOP("EditorCommands", "Bring Forward"), QKeySequence(QStringLiteral("Ctrl+]")), C::MoveUp},
      {QT_TRANSLATE_NOOP("EditorCommands", "Arrange"), QT_TRANSLATE_NOOP("EditorCommands", "Send Backward"), QKeySequence(QStringLiteral("Ctrl+[")), C::MoveDown},
      {QT_TRANSLATE_NOOP("EditorCommands", "Arrange"), QT_TRANSLATE_NOOP("EditorCommands", "Align Left"), {}, C::AlignLeft},
      {QT_TRANSLATE_NOOP("EditorCommands", "Arrange"), QT_TRANSLATE_NOOP("EditorCommands", "Align Center"), {}, C::AlignCenter},
      {QT_TRANSLATE_NOOP("EditorCommands", "Arrange"), QT_TRANSLATE_NOOP("EditorCommands", "Align Right"), {}, C::AlignRight},
      {QT_TRANSLATE_NOOP("EditorCommands", "Arrange"), QT_TRANSLATE_NOOP("EditorCommands", "Align Top"), {}, C::AlignTop},
      {QT_TRANSLATE_NOOP("EditorCommands", "Arrange"), QT_TRANSLATE_NOOP("EditorCommands", "Align Middle"), {}, C::AlignMiddle},
      {QT_TRANSLATE_NOOP("EditorCommands", "Arrange"), QT_TRANSLATE_NOOP("EditorCommands", "Align Bottom"), {}, C::AlignBottom},
      {QT_TRANSLATE_NOOP("EditorCommands", "Arrange"), QT_TRANSLATE_NOOP("EditorCommands", "Distribute Horizontally"), {}, C::DistributeHorizontally},
      {QT_TRANSLATE_NOOP("EditorCommands", "Arrange"), QT_TRANSLATE_NOOP("EditorCommands", "Distribute Vertically"), {}, C::DistributeVertically},
      {QT_TRANSLATE_NOOP("EditorCommands", "Sections"), QT_TRANSLATE_NOOP("EditorCommands", "Toggle Section Lock"), {}, C::ToggleSectionLock},
  };
  return entries;
}

const QList<ButtonEntry>& editor_button_entries() {
  using C = EditorCommand;
  using A = ButtonArea;
  static const QList<ButtonEntry> entries = {
      {A::LayerRow, QT_TRANSLATE_NOOP("EditorCommands", "Move Up"), C::MoveUp, {}},
      {A::LayerRow, QT_TRANSLATE_NOOP("EditorCommands", "Move Down"), C::MoveDown, {}},
      {A::LayerRow, QT_TRANSLATE_NOOP("EditorCommands", "Toggle Visible"), C::ToggleVisible, {}},
      {A::LayerRow, QT_TRANSLATE_NOOP("EditorCommands", "Toggle Lock"), C::ToggleLock, {}},
      {A::LayerRow, QT_TRANSLATE_NOOP("EditorCommands", "Toggle Section Lock"), C::ToggleSectionLock, {}},
      {A::PublishPanel, QT_TRANSLATE_NOOP("EditorCommands", "Review Brand Setup"), C::ReviewBrandSetup, "reviewBrandSetupButton"},
      {A::PublishPanel, QT_TRANSLATE_NOOP("EditorCommands", "Review Asset Recovery"), C::ReviewAssetRecovery, "reviewRecoveryButton"},
      {A::PublishPanel, QT_TRANSLATE_NOOP("EditorCommands", "First Export Pack"), C::FirstExportPack, {}},
      {A::PublishPanel, QT_TRANSLATE_NOOP("EditorCommands", "Run Campaign Clone"), C::RunCampaignClone, {}},
      {A::PublishPanel, QT_TRANSLATE_NOOP("EditorCommands", "Show First-Project Checklist"), C::ShowFirstProjectChecklist, {}},
      {A::PublishPanel, QT_TRANSLATE_NOOP("EditorCommands", "Show Publish Checklist"), C::ShowPublishChecklist, {}},
      {A::PublishPanel, QT_TRANSLATE_NOOP("EditorCommands", "Show Publish History"), C::ShowPublishHistory, {}},
      {A::PublishPanel, QT_TRANSLATE_NOOP("EditorCommands", "Send to Creator Studio"), C::SendToCreatorStudio, {}},
      {A::PublishPanel, QT_TRANSLATE_NOOP("EditorCommands", "Hide Tips"), C::DismissCoachmarks, {}},
  };
  return entries;
}

const QList<CommandBarGroup>& editor_command_bar_groups() {
  using C = EditorCommand;
  using K = CommandBarItemKind;
  static const QList<CommandBarGroup> groups = {
      {QT_TRANSLATE_NOOP("EditorCommands", "Edit"), "arrow-back-up", {{K::IconButton, QT_TRANSLATE_NOOP("EditorCommands", "Undo"), {C::Undo}}, {K::IconButton, QT_TRANSLATE_NOOP("EditorCommands", "Redo"), {C::Redo}}}, false},
      {QT_TRANSLATE_NOOP("EditorCommands", "Insert"),
       "typography",
       {{K::Button, QT_TRANSLATE_NOOP("EditorCommands", "Add Text"), {C::AddText}},
        {K::Button, QT_TRANSLATE_NOOP("EditorCommands", "Add Rectangle"), {C::AddRectangle}},
        {K::Button, QT_TRANSLATE_NOOP("EditorCommands", "Add Ellipse"), {C::AddEllipse}},
        {K::Button, QT_TRANSLATE_NOOP("EditorCommands", "Add Card"), {C::AddCard}},
        {K::Menu, QT_TRANSLATE_NOOP("EditorCommands", "Shapes"), {C::AddRectangle, C::AddEllipse, C::AddCard, C::AddLine, C::AddArrow, C::AddShape}, "shape"},
        {K::Button, QT_TRANSLATE_NOOP("EditorCommands", "Import Image"), {C::ImportImage}},
        {K::Button, QT_TRANSLATE_NOOP("EditorCommands", "Import SVG"), {C::ImportSvg}}}},
      {QT_TRANSLATE_NOOP("EditorCommands", "Picture"),
       "photo",
       {{K::Button, QT_TRANSLATE_NOOP("EditorCommands", "Replace Image"), {C::ReplaceImage}},
        {K::Button, QT_TRANSLATE_NOOP("EditorCommands", "Crop Image"), {C::CropImage}},
        {K::Button, QT_TRANSLATE_NOOP("EditorCommands", "Remove BG"), {C::RemoveBackground}},
        {K::Menu, QT_TRANSLATE_NOOP("EditorCommands", "Upscale"), {C::SimpleUpscale, C::ModelUpscale}, "arrows-maximize"}}},
      {QT_TRANSLATE_NOOP("EditorCommands", "Arrange"),
       "layout-align-center",
       {{K::Menu,
         QT_TRANSLATE_NOOP("EditorCommands", "Arrange"),
         {C::AlignLeft, C::AlignCenter, C::AlignRight, C::AlignTop, C::AlignMiddle, C::AlignBottom,
          C::DistributeHorizontally, C::DistributeVertically},
         "layout-board"}}},
      {QT_TRANSLATE_NOOP("EditorCommands", "Brand"),
       "palette",
       {{K::Button, QT_TRANSLATE_NOOP("EditorCommands", "Apply Brand"), {C::ApplyBrand}}, {K::Button, QT_TRANSLATE_NOOP("EditorCommands", "Apply Brand Assets"), {C::ApplyBrandAssets}}}},
      {QT_TRANSLATE_NOOP("EditorCommands", "Export"),
       "file-export",
       {{K::Split, QT_TRANSLATE_NOOP("EditorCommands", "Export..."), {C::ExportDialog, C::ExportPng, C::ExportJpg, C::ExportPdf, C::ExportPrintPdf, C::BulkCreate}}}},
  };
  return groups;
}

const QList<CommandBarItem>& editor_command_bar_trailing() {
  static const QList<CommandBarItem> items = {{CommandBarItemKind::Button, QT_TRANSLATE_NOOP("EditorCommands", "Save Project"), {EditorCommand::Save}}};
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
    if (entry.command == command) return translated_command_text(entry.text);
  }
  QList<CommandBarItem> items = editor_command_bar_trailing();
  for (const CommandBarGroup& group : editor_command_bar_groups()) items += group.items;
  for (const CommandBarItem& item : items) {
    if (item.kind != CommandBarItemKind::Menu && item.commands.value(0) == command) {
      return translated_command_text(item.label);
    }
  }
  return {};
}

QString menu_text(EditorCommand command) {
  for (const MenuEntry& entry : editor_menu_entries()) {
    if (entry.command == command) return translated_command_text(entry.text);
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
  return text.isEmpty() ? QCoreApplication::translate("EditorCommands", "Command Failed")
                        : QCoreApplication::translate("EditorCommands", "%1 Failed").arg(text);
}

QString translated_command_text(const QString& text) {
  return QCoreApplication::translate("EditorCommands", text.toUtf8().constData());
}

QString command_step_name(EditorCommand command) {
  using C = EditorCommand;
  static const QMap<EditorCommand, QString> names = {
      {C::DeleteSelected, QT_TRANSLATE_NOOP("EditorCommands", "Delete")},
      {C::ToggleVisible, QT_TRANSLATE_NOOP("EditorCommands", "Show or Hide")},
      {C::ToggleLock, QT_TRANSLATE_NOOP("EditorCommands", "Lock or Unlock")},
      {C::ToggleSectionLock, QT_TRANSLATE_NOOP("EditorCommands", "Lock or Unlock Section")},
      {C::RemoveBackground, QT_TRANSLATE_NOOP("EditorCommands", "Remove Background")},
      {C::ImportPublisher, QT_TRANSLATE_NOOP("EditorCommands", "Import Publisher File")},
      {C::ReplaceImage, QT_TRANSLATE_NOOP("EditorCommands", "Replace Image")},
      {C::CropImage, QT_TRANSLATE_NOOP("EditorCommands", "Crop Image")},
  };
  const auto found = names.find(command);
  if (found != names.end()) return translated_command_text(*found);
  QString text = command_text(command);
  if (text.endsWith(QStringLiteral("..."))) text.chop(3);
  return text.isEmpty() ? QCoreApplication::translate("EditorCommands", "Edit") : text;
}

}  // namespace maquetra
