<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutBox</name>
    <message>
        <source>Maquetra %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marketing graphics for small businesses: social posts, stories, banners, flyers, posters, menus and business cards, made on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maquetra is free software under the GNU General Public License, version 3 or later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The components installed with it (ONNX Runtime, the background-removal model, fonts and icons) keep their own licences, listed in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Maquetra</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssetRecovery</name>
    <message>
        <source>known source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asset recovery: all linked files look available for editing and export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asset recovery: no linked image assets in this project yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing assets: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recoverable assets: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available assets: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[missing] </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[recoverable] %1 from %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All linked assets are available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving the project will copy recoverable assets into the project folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace or re-import missing files before export for a trustworthy result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Asset recovery: %n file(s) missing from this project and need attention before export.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Asset recovery: %n file(s) can be recopied from template or source paths on save.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BrandApplication</name>
    <message>
        <source>Your Brand Profile has no business name, tagline or logo to fill in yet. Add them with Review Brand Setup, then apply the brand assets again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matching brand name, tagline, or logo placeholder layers were found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- the business name in &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- the tagline in &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- the logo in &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logo already in this project was used again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Filled %n placeholder(s) from your Brand Profile:</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardMetrics</name>
    <message>
        <source>No top template yet
Start a Brand Ready project to build trend history
Trend: collecting data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 starts | %2 exports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trend: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeline: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No timeline yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sections: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sections yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top performer will appear after your first few starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top template trend: %1 | momentum %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niche analytics: top niche %1 (%2% conversion) | top campaign type %3 (%4% conversion)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Campaign dashboard: %n pack(s) | last campaign %1 | variants %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>not started yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No template data yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No conversion data yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% for %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>collecting data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>converting this round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gaining traction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>up and converting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>getting repeat use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>first wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warming up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campaign Momentum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>growing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>starting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Campaign Packs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top template: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Publish History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent conversion: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template Wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse Templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n pack(s)
%1 variants
Trend: %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 guided exports
%n latest output(s)
Trend: %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n template(s) could not be read and are left out of the library:
%1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardTileRow</name>
    <message>
        <source>Open Favorite Templates</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopInteraction</name>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditScope</name>
    <message>
        <source>Edit Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorAiController</name>
    <message>
        <source>Generate Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a prompt first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorAiToolsController</name>
    <message>
        <source>Generate Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Headline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Call to Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorBrandController</name>
    <message>
        <source>Apply Brand Assets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Brand</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorCanvasController</name>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorClipboardController</name>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorCommands</name>
    <message>
        <source>Shapes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Publisher File (.pub)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize Canvas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export JPG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Print PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bulk Create...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Brand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Brand Assets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Ellipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import SVG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Latest Autosave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Autosave Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Background from Selected Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace Selected Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop Selected Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distribute Horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Section Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review Brand Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review Asset Recovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Export Pack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Campaign Clone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show First-Project Checklist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Publish Checklist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Publish History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to Creator Studio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove BG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upscale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock or Unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock or Unlock Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Publisher File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Tips</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorCreatorStudioController</name>
    <message>
        <source>Creator Studio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create at least one export or preview first so there is something to hand off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That history row does not have usable exported images to hand off yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion follow-up for %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorCropController</name>
    <message>
        <source>Crop Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an image layer first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This picture cannot be cropped while its layer is hidden or locked, or its file is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop: drag the picture to move it in its frame, drag a corner to zoom. Enter or Esc when done.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorExportController</name>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG Files (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export JPG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPG Files (*.jpg *.jpeg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colours are CMYK (PDF/X-4) with the press profile embedded as output intent, ready for an offset press.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colours are RGB. Digital and short-run printers accept this; an offset press asking for CMYK plates will convert on their side.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Print PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print PDF Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Export Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Exported %n page(s) at %1dpi with %2mm bleed and crop marks, on a press-ready sheet with a 6mm slug.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n page(s) at %1dpi with %2mm bleed and crop marks.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n page(s) at %1dpi with %2mm bleed, on a press-ready sheet with a 6mm slug.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n page(s) at %1dpi with %2mm bleed.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EditorExportDialogController</name>
    <message>
        <source>Export Pack Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Export Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Pack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No outputs were created. Check that the selected pack has valid size presets.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorFileController</name>
    <message>
        <source>Choose Parent Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maquetra keeps each project in its own folder. Choose where to put this one; your pictures are copied into it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorHistoryController</name>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorInsertController</name>
    <message>
        <source>SVG Files (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Asset Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose SVG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorJobsController</name>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The task was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorLayerController</name>
    <message>
        <source>Group Layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select two or more layers to group them. Hold Ctrl or Shift to add to a selection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grouped %1 layers as &apos;%2&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungroup Layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selection is not grouped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an image layer first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Replacement Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Ungrouped %n group(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EditorPageController</name>
    <message>
        <source>Delete Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A project needs at least one page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete &apos;%1&apos; and everything on it? This can be undone with Undo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorPropertiesController</name>
    <message>
        <source>Apply Properties Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Text Failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorPubImportController</name>
    <message>
        <source>Import Publisher File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read that file:

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publisher Files (*.pub)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This replaces everything in the current project. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import failed:

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publisher File Imported</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorPublishingController</name>
    <message>
        <source>That project folder could not be found anymore.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready to publish.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publish Checklist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Export Pack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-lay out the design for each size?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Campaign Clone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No saved campaign definitions are available yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Campaign Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-lay out each copy for its size?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campaign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-Export Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reopen Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
Click to select the layer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorRecoveryController</name>
    <message>
        <source>Asset Recovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No autosave found for &apos;%1&apos; yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest autosave restored for &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autosaved %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace the current design with the autosaved version from %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Autosave</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorTemplateController</name>
    <message>
        <source>Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add as new page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportReadiness</name>
    <message numerus="yes">
        <source>Campaign export will create %n size(s) for review.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportReview</name>
    <message numerus="yes">
        <source>Export confidence: ready to create %n size(s): %1 plus original canvas, subfolders.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Export confidence: ready to create %n size(s): %1 plus original canvas.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Export confidence: ready to create %n size(s): %1 plus subfolders.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Export confidence: ready to create %n size(s): %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Review copy, image quality, and brand styling before you publish this campaign set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export warning: transparent background only applies to PNG files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single export mode creates one review file. Use an export pack when you want a safer multi-size channel set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Export with care: %n item(s) need attention before you publish.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Blocker: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export ready with warnings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No known blockers. Your file(s) are ready for review, approval, and publishing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Export with %n open item(s)?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FavoriteTemplatesSection</name>
    <message>
        <source>Run Campaign</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomeOnboardingSections</name>
    <message>
        <source>Start from an example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Starters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a polished starter to see what a strong small-business promo workflow looks like before you customize your own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Business Quick Starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Brand Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Projects</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LayerCommands</name>
    <message numerus="yes">
        <source>Alignment: %n layer(s) aligned center.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) aligned right.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) aligned top.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) aligned middle.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) aligned bottom.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) aligned left.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) distributed horizontally.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) distributed vertically.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sections: &apos;%1&apos; locked (%n layer(s)).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sections: &apos;%1&apos; unlocked (%n layer(s)).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PropertyApplication</name>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Text Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Line Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Padding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Paragraph Gap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Letter Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Gradient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Corner Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Icon Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Crop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Properties</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PubBatch</name>
    <message numerus="yes">
        <source>%n file(s): %1 converted, %2 with limitations, %3 failed</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PumpedProgress</name>
    <message>
        <source>Exporting %1 of %2…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecentExportsSection</name>
    <message>
        <source>Recent Export Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent exported files with previews will appear here after the first export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your recent export folders will show up here after the first export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export dashboard: %1 files | PNG %2 | JPG %3 | PDF %4 | latest previews %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creator Studio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>←</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move this pin left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>→</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move this pin right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin Export Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1
%n export(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TemplateLabels</name>
    <message>
        <source>%1 [Brand Ready]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserInteraction</name>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program on this computer could open the folder:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>maquetra::AIPanel</name>
    <message>
        <source>Prompt or text input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Selected AI Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What a tool suggests, and its notes, shows here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>maquetra::AssetPanel</name>
    <message>
        <source>Assets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Selected Asset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>maquetra::BrandApplyPreviewDialog</name>
    <message>
        <source>✓ Pass (needs %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✗ Fail (needs %1): Apply Brand uses %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brand Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review the generated brand roles before applying them to the canvas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How text reads on the roles behind it in templates:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CTA text: %1 | Body text: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>maquetra::BrandKitCard</name>
    <message>
        <source>Logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit brand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brand kit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your business</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>maquetra::BrandProfileDialog</name>
    <message>
        <source>Brand Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Business name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Business type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tagline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo color extraction is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install the palette-extraction component to extract colors from a logo automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Role preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brand readiness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.svg *.webp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a logo image first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brand readiness: %1%
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strength: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocker: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brand setup is ready to apply across templates and exports.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>maquetra::BulkCreateDialog</name>
    <message>
        <source>Tables (*.csv *.tsv *.txt *.xlsx);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done, with problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bulk Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No table chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Table...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placeholders in the design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placeholder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns of the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link picture layers to columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview row on the canvas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print PDFs (bleed and crop marks)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip rows with problems (otherwise they are created with the placeholder kept)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(not linked)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (page %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No such column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(column %1, no name)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create %1 Designs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 is complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the folder the designs go to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating %1 of %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1, %n row(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Created %n design(s): %1 complete, %2 with problems, %3 skipped, %4 failed.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>maquetra::CampaignManagerDialog</name>
    <message>
        <source>Campaign Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pack sizes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Business type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit saved campaign packs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Campaign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instagram Post</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facebook Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom campaign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campaign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>maquetra::CollapsibleSection</name>
    <message>
        <source>Expanded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>maquetra::ColourSwatchButton</name>
    <message>
        <source>Choose a colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Colour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>maquetra::ContextBar</name>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corner Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 × %2 px</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>maquetra::CreateDesignSection</name>
    <message>
        <source>%1×%2 px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2 px · %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous sizes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More sizes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any width and height, in pixels, millimetres or inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>maquetra::CreatorStudioWindow</name>
    <message>
        <source>Creator Studio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Slideshow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate Clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a generated image to preview it here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project Outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shot Planner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jobs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Describe the scene, subject, style, lens, lighting, and mood.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Local Generation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Project Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Gallery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movie Builder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shots in Slideshow Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include this shot in slideshow export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Shot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Shot Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ken Burns Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds per shot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title card seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How pictures take a frame of a chosen size: designs shown whole, photos covering it; every picture covering it; or every picture whole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate Clip from Selected Shot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported Videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New project ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Creator Studio Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Project Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a prompt first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A generation job is already running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate Image Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating image locally...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generation failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Slideshow Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select at least one included shot first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting slideshow...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slideshow export cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A clip generation job is already running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a shot first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected shot image could not be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate Clip Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating local clip from %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clip generation failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opened project: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Creator Studio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion follow-up for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Imported %n Maquetra export(s) into Creator Studio</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Generated image: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generated image saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported slideshow: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video exported to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generated clip: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local clip saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn your designs and photos into slideshows and short videos, right on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coming in a later version: a character, mascot or product that looks the same in every shot, kept from your reference pictures and a fixed style.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coming in a later version: plan a video shot by shot, with a prompt, a character and notes on camera and mood for each shot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures and clips are made in the background, so you can keep working while they run. What is running shows here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making a picture from this prompt:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Video Clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video clips are made on this computer by a model kept in:
%1

Once the model is installed, select a shot and click Make Video Clip to turn its picture into a short moving clip.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>maquetra::EditorWindow</name>
    <message>
        <source>Alignment: drag layers to snap to edges and centers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to %1 before closing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maquetra - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>maquetra::ExportDialog</name>
    <message>
        <source> &amp;middot; &lt;a href=&quot;%1%2&quot;&gt;%3&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent background (PNG only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPG quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export pack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch sizes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional batch prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include original canvas size in batch export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a subfolder per exported size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-lay out for each size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>maquetra::FontPicker</name>
    <message>
        <source>In This Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font &apos;%1&apos; is not installed; its text shows in &apos;%2&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>maquetra::GetStartedCard</name>
    <message>
        <source>Get started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Get started (it stays in the sidebar)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create small-business promos and multi-size content packs from one guided brand-first workflow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Start Brand Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue Guided Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-Run Last Campaign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✓  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Milestones: 1) Brand ready  2) Template chosen  3) Content customized  4) Export pack ready</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>maquetra::HomeSidebar</name>
    <message>
        <source>Maquetra</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>maquetra::HomeWindow</name>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>The language could not be saved in the settings file.</source>
        <translation>Impossibile salvare la lingua nelle impostazioni.</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maquetra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start-Up Problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a saved project or a Publisher file (Ctrl+O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New from Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse Templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brand and campaigns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brand Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campaign Packs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publish History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creator Studio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The guided path from brand kit to campaign pack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Projects Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Latest Export Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First-Project Checklist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Maquetra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A blank design of any size (Ctrl+N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damaged Files Set Aside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Project Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template Open Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projects and Publisher files (project.json *.pub);;Publisher files (*.pub);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the project.json inside a project folder, or a Publisher (.pub) file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campaign Quick Run Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campaign Quick Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That campaign definition is no longer available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-Run Last Campaign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No campaign has been started yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No exports are available yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projects folder: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Models folder: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projects are saved in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI models are stored in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best first step:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Set your Brand Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Choose a Brand Ready template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Use Quick Start Brand Project to auto-apply your branding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Export once to finish your first-project checklist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Maquetra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reopen Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maquetra Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recent exports yet. Export a Maquetra graphic first, then reopen Creator Studio to import it automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creator Studio Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brand Ready Templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guided Start Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue Guided Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No guided project has been started yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last guided project folder could not be found yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite Templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Brand Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Brand Profile Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brand Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Project Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn recent branded exports into motion follow-ups for this brand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn recent branded exports into motion follow-ups for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion follow-up for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Hub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Publisher Files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Many Publisher files, or a folder of them, as projects in one go</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>maquetra::InsightsSection</name>
    <message>
        <source>Insights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export a design to see what works</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>maquetra::JobsPanel</name>
    <message>
        <source>Cancel Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Jobs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That task is no longer in the list.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>maquetra::LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Lingua di sistema</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source>Maquetra shows the new language the next time it starts.</source>
        <translation>La nuova lingua sarà attiva al prossimo avvio di Maquetra.</translation>
    </message>
</context>
<context>
    <name>maquetra::ModelManagerDialog</name>
    <message>
        <source>File Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dependency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required For</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path / Install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install Upscale Model (ONNX)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Upscale Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upscale model removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install Image Model Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Image Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text-to-image model removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Removal Install Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background removal weights:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not installed. In the Maquetra source folder, &quot;bash scripts/fetch-bg-model.sh third_party/bg_remove %1&quot; installs these weights beside the others.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Weights Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select ONNX Model File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ONNX Model (*.onnx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Local Diffusion Model Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed to:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add AI models to Maquetra so that its AI tools run right on this computer.

Your models folder:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Removal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background removal runs a cut-out model on this computer; nothing is uploaded. To install it:

%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>maquetra::ModelsPanel</name>
    <message>
        <source>Open Model Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI models are kept in:
%1

What you can use:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Models</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>maquetra::NewProjectDialog</name>
    <message>
        <source>Custom size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>maquetra::PageStrip</name>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move this page earlier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move this page later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click to rename</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>maquetra::PrintOptionsDialog</name>
    <message>
        <source>Print check: ready with warnings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print check: every picture has the pixels print needs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press-ready (6 mm slug, marks outside the bleed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print PDF (CMYK, PDF/X-4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print PDF Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bleed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocker: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upscale 2x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doubles the pixels of &apos;%1&apos; (undoable); export again afterwards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Print check: %n item(s) will print badly.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>maquetra::ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>maquetra::PropertiesPanel</name>
    <message>
        <source>Highlight words in the canvas, then use these.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn clockwise about the centre. With several layers, they turn together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap Logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradient fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave blank to keep the SVG&apos;s own colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position and size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill and stroke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounded corners. 0 is a square corner.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize the highlighted text only (0 keeps the layer size)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select one image to replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names stay unchanged in multi-edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply a shared section name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text stays unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave blank to keep current text colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave blank to keep current fills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n layer(s) selected</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>maquetra::PubImportResultsDialog</name>
    <message>
        <source>Import Publisher Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With limitations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be imported:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not carried across:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything the file holds came across.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n page(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s) placed</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Project: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: %n file(s) were not imported.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a file to see what came across.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Importing %n Publisher file(s)...</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Import Publisher Files Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 · %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelling after the file being imported...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import chosen Publisher files, or every Publisher file in a folder and its subfolders?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publisher Files (*.pub *.PUB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder of Publisher Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder for the New Projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no Publisher (.pub) file in %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>maquetra::PublishHistoryDialog</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campaign Clones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publish &amp; Export History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search project names, campaign names, or exported files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reopen Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to Creator Studio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported Graphic | %1 | %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campaign Variant Set | %1 | %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No publish activity matches the current filter yet. Finish an export or campaign clone to build this launch history.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 | exported with %n open item(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>maquetra::QAChecklistDialog</name>
    <message>
        <source>Start a new project on a blank canvas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save your project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open it again from your recent projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring back a design from its autosave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a design from a template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export a PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export a PNG with a transparent background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export a JPG on a white background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export a PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the background of a photo (once the background removal is installed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enlarge a picture 2x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enlarge a picture with the AI model (once the model is installed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow a task in the jobs panel, and cancel one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First-Project Checklist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before you share your first design, try each of these once. The ticks are only for you: they are not kept.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>maquetra::RecentProjectsList</name>
    <message>
        <source>Size unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>maquetra::RecentProjectsSection</name>
    <message>
        <source>Your designs appear here. Start with a size above or a template below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newer projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Older projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent projects</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>maquetra::ResizeCanvasDialog</name>
    <message>
        <source>Scale existing layers to fit new canvas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale layers uniformly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize Canvas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale every layer by the same factor and centre the design on the new canvas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock width to height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>maquetra::SizeChecklist</name>
    <message>
        <source>Custom sizes, comma separated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search sizes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a known size, left out of the export: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>maquetra::TemplateBrowserDialog</name>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts %1 | Exports %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use case: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sizes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sections: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Business types: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objectives: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tags: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performance: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite note: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite group: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exports: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brand-friendly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Converter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search by template name, use case, section, or tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No templates match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sections for selected template, comma separated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Sections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Sections Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite note for selected template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Note Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite group, for example Launches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Group Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unfavorite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 [Favorite]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>maquetra::TemplatePanel</name>
    <message>
        <source>Category: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sections: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tags: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sizes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brand-friendly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Templates</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>maquetra::TemplatesSection</name>
    <message>
        <source>Sizes: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse all templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Templates appear here once the template library is installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No templates match these filters.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
