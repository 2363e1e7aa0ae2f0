<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AssetRecovery</name>
    <message numerus="yes">
        <source>Asset recovery: %n file(s) missing from this project and need attention before export.</source>
        <translation>
            <numerusform>Asset recovery: %n file is missing from this project and needs attention before export.</numerusform>
            <numerusform>Asset recovery: %n files are missing from this project and need attention before export.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Asset recovery: %n file(s) can be recopied from template or source paths on save.</source>
        <translation>
            <numerusform>Asset recovery: %n file can be recopied from template or source paths on save.</numerusform>
            <numerusform>Asset recovery: %n files can be recopied from template or source paths on save.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BrandApplication</name>
    <message numerus="yes">
        <source>Filled %n placeholder(s) from your Brand Profile:</source>
        <translation>
            <numerusform>Filled %n placeholder from your Brand Profile:</numerusform>
            <numerusform>Filled %n placeholders from your Brand Profile:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardMetrics</name>
    <message numerus="yes">
        <source>Campaign dashboard: %n pack(s) | last campaign %1 | variants %2</source>
        <translation>
            <numerusform>Campaign dashboard: %n pack | last campaign %1 | variants %2</numerusform>
            <numerusform>Campaign dashboard: %n packs | last campaign %1 | variants %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pack(s)
%1 variants
Trend: %2</source>
        <translation>
            <numerusform>%n pack
%1 variants
Trend: %2</numerusform>
            <numerusform>%n packs
%1 variants
Trend: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 guided exports
%n latest output(s)
Trend: %2</source>
        <translation>
            <numerusform>%1 guided exports
%n latest output
Trend: %2</numerusform>
            <numerusform>%1 guided exports
%n latest outputs
Trend: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n template(s) could not be read and are left out of the library:
%1</source>
        <translation>
            <numerusform>%n template could not be read and is left out of the library:
%1</numerusform>
            <numerusform>%n templates could not be read and are left out of the library:
%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardRankings</name>
    <message numerus="yes">
        <source>Used %n time(s)</source>
        <translation>
            <numerusform>Used %n time</numerusform>
            <numerusform>Used %n times</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n time(s)</source>
        <translation>
            <numerusform>Exported %n time</numerusform>
            <numerusform>Exported %n times</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EditorExportController</name>
    <message numerus="yes">
        <source>Exported %n page(s) at %1dpi with %2mm bleed and crop marks, on a press-ready sheet with a 6mm slug.</source>
        <translation>
            <numerusform>Exported %n page at %1dpi with %2mm bleed and crop marks, on a press-ready sheet with a 6mm slug.</numerusform>
            <numerusform>Exported %n pages at %1dpi with %2mm bleed and crop marks, on a press-ready sheet with a 6mm slug.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n page(s) at %1dpi with %2mm bleed and crop marks.</source>
        <translation>
            <numerusform>Exported %n page at %1dpi with %2mm bleed and crop marks.</numerusform>
            <numerusform>Exported %n pages at %1dpi with %2mm bleed and crop marks.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n page(s) at %1dpi with %2mm bleed, on a press-ready sheet with a 6mm slug.</source>
        <translation>
            <numerusform>Exported %n page at %1dpi with %2mm bleed, on a press-ready sheet with a 6mm slug.</numerusform>
            <numerusform>Exported %n pages at %1dpi with %2mm bleed, on a press-ready sheet with a 6mm slug.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n page(s) at %1dpi with %2mm bleed.</source>
        <translation>
            <numerusform>Exported %n page at %1dpi with %2mm bleed.</numerusform>
            <numerusform>Exported %n pages at %1dpi with %2mm bleed.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EditorLayerController</name>
    <message numerus="yes">
        <source>Ungrouped %n group(s).</source>
        <translation>
            <numerusform>Ungrouped %n group.</numerusform>
            <numerusform>Ungrouped %n groups.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportReadiness</name>
    <message numerus="yes">
        <source>Campaign export will create %n size(s) for review.</source>
        <translation>
            <numerusform>Campaign export will create %n size for review.</numerusform>
            <numerusform>Campaign export will create %n sizes for review.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportReview</name>
    <message numerus="yes">
        <source>Export confidence: ready to create %n size(s): %1 plus original canvas, subfolders.</source>
        <translation>
            <numerusform>Export confidence: ready to create %n size: %1 plus original canvas, subfolders.</numerusform>
            <numerusform>Export confidence: ready to create %n sizes: %1 plus original canvas, subfolders.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Export confidence: ready to create %n size(s): %1 plus original canvas.</source>
        <translation>
            <numerusform>Export confidence: ready to create %n size: %1 plus original canvas.</numerusform>
            <numerusform>Export confidence: ready to create %n sizes: %1 plus original canvas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Export confidence: ready to create %n size(s): %1 plus subfolders.</source>
        <translation>
            <numerusform>Export confidence: ready to create %n size: %1 plus subfolders.</numerusform>
            <numerusform>Export confidence: ready to create %n sizes: %1 plus subfolders.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Export confidence: ready to create %n size(s): %1.</source>
        <translation>
            <numerusform>Export confidence: ready to create %n size: %1.</numerusform>
            <numerusform>Export confidence: ready to create %n sizes: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Export with care: %n item(s) need attention before you publish.</source>
        <translation>
            <numerusform>Export with care: %n item needs attention before you publish.</numerusform>
            <numerusform>Export with care: %n items need attention before you publish.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Export with %n open item(s)?</source>
        <translation>
            <numerusform>Export with %n open item?</numerusform>
            <numerusform>Export with %n open items?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LayerCommands</name>
    <message numerus="yes">
        <source>Alignment: %n layer(s) aligned center.</source>
        <translation>
            <numerusform>Alignment: %n layer aligned center.</numerusform>
            <numerusform>Alignment: %n layers aligned center.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) aligned right.</source>
        <translation>
            <numerusform>Alignment: %n layer aligned right.</numerusform>
            <numerusform>Alignment: %n layers aligned right.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) aligned top.</source>
        <translation>
            <numerusform>Alignment: %n layer aligned top.</numerusform>
            <numerusform>Alignment: %n layers aligned top.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) aligned middle.</source>
        <translation>
            <numerusform>Alignment: %n layer aligned middle.</numerusform>
            <numerusform>Alignment: %n layers aligned middle.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) aligned bottom.</source>
        <translation>
            <numerusform>Alignment: %n layer aligned bottom.</numerusform>
            <numerusform>Alignment: %n layers aligned bottom.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) aligned left.</source>
        <translation>
            <numerusform>Alignment: %n layer aligned left.</numerusform>
            <numerusform>Alignment: %n layers aligned left.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) distributed horizontally.</source>
        <translation>
            <numerusform>Alignment: %n layer distributed horizontally.</numerusform>
            <numerusform>Alignment: %n layers distributed horizontally.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Alignment: %n layer(s) distributed vertically.</source>
        <translation>
            <numerusform>Alignment: %n layer distributed vertically.</numerusform>
            <numerusform>Alignment: %n layers distributed vertically.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sections: &apos;%1&apos; locked (%n layer(s)).</source>
        <translation>
            <numerusform>Sections: &apos;%1&apos; locked (%n layer).</numerusform>
            <numerusform>Sections: &apos;%1&apos; locked (%n layers).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sections: &apos;%1&apos; unlocked (%n layer(s)).</source>
        <translation>
            <numerusform>Sections: &apos;%1&apos; unlocked (%n layer).</numerusform>
            <numerusform>Sections: &apos;%1&apos; unlocked (%n layers).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PubBatch</name>
    <message numerus="yes">
        <source>%n file(s): %1 converted, %2 with limitations, %3 failed</source>
        <translation>
            <numerusform>%n file: %1 converted, %2 with limitations, %3 failed</numerusform>
            <numerusform>%n files: %1 converted, %2 with limitations, %3 failed</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecentExportsSection</name>
    <message numerus="yes">
        <source>%1
%n export(s)</source>
        <translation>
            <numerusform>%1
%n export</numerusform>
            <numerusform>%1
%n exports</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>maquetra::BulkCreateDialog</name>
    <message numerus="yes">
        <source>%1, %n row(s)</source>
        <translation>
            <numerusform>%1, %n row</numerusform>
            <numerusform>%1, %n rows</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Created %n design(s): %1 complete, %2 with problems, %3 skipped, %4 failed.</source>
        <translation>
            <numerusform>Created %n design: %1 complete, %2 with problems, %3 skipped, %4 failed.</numerusform>
            <numerusform>Created %n designs: %1 complete, %2 with problems, %3 skipped, %4 failed.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>maquetra::CreatorStudioWindow</name>
    <message numerus="yes">
        <source>Imported %n Maquetra export(s) into Creator Studio</source>
        <translation>
            <numerusform>Imported %n Maquetra export into Creator Studio</numerusform>
            <numerusform>Imported %n Maquetra exports into Creator Studio</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>maquetra::ElementsPanel</name>
    <message numerus="yes">
        <source>%n element(s)</source>
        <translation>
            <numerusform>%n element</numerusform>
            <numerusform>%n elements</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>maquetra::PrintOptionsDialog</name>
    <message numerus="yes">
        <source>Print check: %n item(s) will print badly.</source>
        <translation>
            <numerusform>Print check: %n item will print badly.</numerusform>
            <numerusform>Print check: %n items will print badly.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>maquetra::PropertiesPanel</name>
    <message numerus="yes">
        <source>%n layer(s) selected</source>
        <translation>
            <numerusform>%n layer selected</numerusform>
            <numerusform>%n layers selected</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>maquetra::PubImportResultsDialog</name>
    <message numerus="yes">
        <source>%n page(s)</source>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s) placed</source>
        <translation>
            <numerusform>%n frame placed</numerusform>
            <numerusform>%n frames placed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: %n file(s) were not imported.</source>
        <translation>
            <numerusform>Cancelled: %n file was not imported.</numerusform>
            <numerusform>Cancelled: %n files were not imported.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Importing %n Publisher file(s)...</source>
        <translation>
            <numerusform>Importing %n Publisher file...</numerusform>
            <numerusform>Importing %n Publisher files...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>maquetra::PublishHistoryDialog</name>
    <message numerus="yes">
        <source>%1 | exported with %n open item(s)</source>
        <translation>
            <numerusform>%1 | exported with %n open item</numerusform>
            <numerusform>%1 | exported with %n open items</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>maquetra::ResultBox</name>
    <message numerus="yes">
        <source>Show %n File(s)</source>
        <translation>
            <numerusform>Show %n File</numerusform>
            <numerusform>Show %n Files</numerusform>
        </translation>
    </message>
</context>
</TS>
