#!/usr/bin/env python3
"""Writes the workbooks of the table reader's tests with nothing but the standard library.

table.xlsx: a first sheet "Branches" with shared strings, a rich-text string, inline
strings, numbers with built-in and custom formats, a date, booleans, formulas with cached
number, text and no results, a gap row and a cell beyond the named columns; a second sheet
that must not be read. burst.xlsx: the same file whose directory says its parts unpack to
far more than any table.

usage: make_workbooks.py OUT_DIR
"""
import os, struct, sys, zipfile
out_dir = sys.argv[1]
out = os.path.join(out_dir, "table.xlsx")
shared = ["Branch", "Price", "Open", "Opened on", "Total", "Photo", "Lisbon", "Porto &amp; Gaia"]
def si(s): return "<si><t xml:space=\"preserve\">%s</t></si>" % s
sst = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="9" uniqueCount="9">' + "".join(si(s) for s in shared) + '<si><r><rPr><b/></rPr><t>Rich </t></r><r><t>text</t></r></si></sst>'
sheet = '''<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1" t="s"><v>2</v></c><c r="D1" t="s"><v>3</v></c><c r="E1" t="s"><v>4</v></c><c r="F1" t="s"><v>5</v></c></row>
<row r="2"><c r="A2" t="s"><v>6</v></c><c r="B2" s="1"><v>4.5</v></c><c r="C2" t="b"><v>1</v></c><c r="D2" s="2"><v>45000</v></c><c r="E2"><f>B2*2</f><v>9</v></c><c r="F2" t="inlineStr"><is><t>photos/lisbon.png</t></is></c></row>
<row r="4"><c r="A4" t="s"><v>7</v></c><c r="B4"><v>0.30000000000000004</v></c><c r="C4" t="b"><v>0</v></c><c r="D4" s="3"><v>45292.5</v></c><c r="E4" t="str"><f>IF(C4,"Yes","No")</f><v>No</v></c><c r="F4" t="s"><v>8</v></c><c r="H4"><v>7</v></c></row>
<row r="5"><c r="A5" t="inlineStr"><is><t>Faro</t></is></c><c r="B5" s="4"><v>1234.5</v></c><c r="E5"><f>NOW()</f></c></row>
</sheetData></worksheet>'''
sheet2 = '''<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>Second</t></is></c></row></sheetData></worksheet>'''
styles = '''<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<numFmts count="2"><numFmt numFmtId="164" formatCode="dd/mm/yyyy\ hh:mm"/><numFmt numFmtId="165" formatCode="&quot;$&quot;#,##0.00"/></numFmts>
<fonts count="1"><font><sz val="11"/><name val="Calibri"/></font></fonts>
<fills count="1"><fill><patternFill patternType="none"/></fill></fills>
<borders count="1"><border/></borders>
<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>
<cellXfs count="5"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/><xf numFmtId="2" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/><xf numFmtId="14" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/><xf numFmtId="164" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/><xf numFmtId="165" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/></cellXfs>
</styleSheet>'''
workbook = '''<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Branches" sheetId="1" r:id="rId1"/><sheet name="Other" sheetId="2" r:id="rId2"/></sheets></workbook>'''
wbrels = '''<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet2.xml"/><Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/><Relationship Id="rId4" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/></Relationships>'''
rels = '''<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>'''
ct = '''<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/><Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/><Override PartName="/xl/worksheets/sheet2.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/><Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/><Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/></Types>'''
with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("[Content_Types].xml", ct); z.writestr("_rels/.rels", rels)
    z.writestr("xl/workbook.xml", workbook); z.writestr("xl/_rels/workbook.xml.rels", wbrels)
    z.writestr("xl/worksheets/sheet1.xml", sheet); z.writestr("xl/worksheets/sheet2.xml", sheet2)
    z.writestr("xl/sharedStrings.xml", sst); z.writestr("xl/styles.xml", styles)

# The directory's unpacked size of every part raised to 3.5 GB.
data = bytearray(open(out, "rb").read())
at = data.find(b"PK\x01\x02")
while at >= 0:
    struct.pack_into("<I", data, at + 24, 0xD0000000)
    at = data.find(b"PK\x01\x02", at + 4)
open(os.path.join(out_dir, "burst.xlsx"), "wb").write(bytes(data))
