<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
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
    <name>maquetra::PublishHistoryDialog</name>
    <message numerus="yes">
        <source>%1 | exported with %n open item(s)</source>
        <translation>
            <numerusform>%1 | exported with %n open item</numerusform>
            <numerusform>%1 | exported with %n open items</numerusform>
        </translation>
    </message>
</context>
</TS>
