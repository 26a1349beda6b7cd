// A workbook package written by hand, as other spreadsheet programs write them: a prefixed
// namespace, rows and cells without their numbers, a shared formula and a chain of formula
// cells; filled and read back.

#include "export/spreadsheet/CAoXlsx.h"

#include "support/TempFolder.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

const QByteArray kTypy =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
    "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/xl/workbook.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
    "<Override PartName=\"/xl/worksheets/sheet1.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
    "<Override PartName=\"/xl/calcChain.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml\"/>"
    "</Types>";
const QByteArray kBalik =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
    "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
    "Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"xl/workbook.xml\"/></Relationships>";
const QByteArray kSesit =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><x:workbook "
    "xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:rel=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
    "<x:sheets><x:sheet name=\"Výplaty\" sheetId=\"4\" rel:id=\"rId7\"/></x:sheets></x:workbook>";
const QByteArray kVztahy =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
    "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId7\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
    "Target=\"worksheets/sheet1.xml\"/>"
    "<Relationship Id=\"rId8\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/calcChain\" "
    "Target=\"calcChain.xml\"/></Relationships>";
// Row 2 (the first row element, numbered) holds the shared formula defined in B2 for B2:B4;
// the next two rows carry no numbers, so they are rows 3 and 4, and their cells follow on
// from column A.
const QByteArray kList =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><x:worksheet "
    "xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<x:dimension ref=\"A2:B4\"/><x:sheetData>"
    "<x:row r=\"2\" spans=\"1:2\"><x:c r=\"A2\"><x:v>1</x:v></x:c>"
    "<x:c r=\"B2\" s=\"3\"><x:f t=\"shared\" ref=\"B2:B4\" si=\"0\">A2*2</x:f><x:v>2</x:v></x:c>"
    "</x:row>"
    "<x:row><x:c><x:v>5</x:v></x:c><x:c><x:f t=\"shared\" si=\"0\"/><x:v>10</x:v></x:c></x:row>"
    "<x:row><x:c><x:v>7</x:v></x:c><x:c><x:f t=\"shared\" si=\"0\"/><x:v>14</x:v></x:c></x:row>"
    "</x:sheetData></x:worksheet>";
const QByteArray kRetez = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><calcChain "
                          "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                          "<c r=\"B2\" i=\"4\"/></calcChain>";

} // namespace

TEST(CAoXlsxTest, ASheetOfAnotherWriterIsFilledInItsOwnNamespaceAndStaysWhole)
{
    TempFolder slozka;
    const QString vzor = slozka.file(QStringLiteral("vzor.xlsx"));
    {
        CAoZipBalik balik;
        balik.SetPart(QStringLiteral("[Content_Types].xml"), kTypy);
        balik.SetPart(QStringLiteral("_rels/.rels"), kBalik);
        balik.SetPart(QStringLiteral("xl/workbook.xml"), kSesit);
        balik.SetPart(QStringLiteral("xl/_rels/workbook.xml.rels"), kVztahy);
        balik.SetPart(QStringLiteral("xl/worksheets/sheet1.xml"), kList);
        balik.SetPart(QStringLiteral("xl/calcChain.xml"), kRetez);
        QString chyba;
        ASSERT_TRUE(balik.Save(vzor, chyba)) << chyba.toStdString();
    }
    CAoXlsx sesit;
    QString chyba;
    ASSERT_TRUE(sesit.Load(vzor, chyba)) << chyba.toStdString();
    // The sheet is found by its name in any letter case, through the workbook's own prefix.
    const QString list = sesit.SheetPart(QStringLiteral("VÝPLATY"));
    ASSERT_EQ(list, QStringLiteral("xl/worksheets/sheet1.xml"));
    EXPECT_TRUE(sesit.SheetPart(QStringLiteral("Jiný")).isEmpty());

    // B2, the shared formula's defining cell, and C2 on; then a row 1 above all rows and
    // cell C4 after the two unnumbered cells of row 4.
    ASSERT_TRUE(sesit.SetCells(list, 1, 1, {QStringLiteral("Mzda"), 2.5}));
    ASSERT_TRUE(sesit.SetCells(list, 0, 0, {QStringLiteral("Nadpis")}));
    ASSERT_TRUE(sesit.SetCells(list, 3, 2, {-1.0}));
    const QString xml = QString::fromUtf8(sesit.GetPart(list));
    QDomDocument dokument;
    ASSERT_TRUE(dokument.setContent(xml, false)) << xml.toStdString();
    // Every element is in the sheet's namespace under its prefix.
    EXPECT_FALSE(xml.contains(QStringLiteral("<c "))) << xml.toStdString();
    EXPECT_FALSE(xml.contains(QStringLiteral("<row "))) << xml.toStdString();

    // The cells by name, in document order: text, number, or the cell's formula marked "=".
    QStringList bunky;
    const QDomNodeList c = dokument.elementsByTagName(QStringLiteral("x:c"));
    for (int i = 0; i < c.count(); ++i) {
        const QDomElement e = c.item(i).toElement();
        QString text = e.attribute(QStringLiteral("r")) + u':';
        if (!e.firstChildElement(QStringLiteral("x:f")).isNull())
            text += u'=';
        text += e.text();
        bunky << text;
    }
    // B3 and B4 referred to B2's formula: they keep their values as plain values. Row 3, which
    // was not written, keeps its cells as they were, without their numbers; row 4's cells got
    // theirs when C4 was put after them.
    EXPECT_EQ(bunky, (QStringList{"A1:Nadpis", "A2:1", "B2:Mzda", "C2:2.5", ":5", ":10", "A4:7",
                                  "B4:14", "C4:-1"}));
    static const QRegularExpression radky(QStringLiteral("<x:row[^>]*r=\"(\\d+)\""));
    QStringList cisla;
    for (auto it = radky.globalMatch(xml); it.hasNext();)
        cisla << it.next().captured(1);
    EXPECT_EQ(cisla, (QStringList{"1", "2", "3", "4"}));
    EXPECT_TRUE(xml.contains(QStringLiteral("s=\"3\""))) << "B2 keeps its style";
    EXPECT_FALSE(xml.contains(QStringLiteral("spans")));
    EXPECT_TRUE(xml.contains(QStringLiteral("ref=\"A1:C4\""))) << xml.toStdString();

    // The chain of formula cells is gone with its relationship and content type.
    EXPECT_FALSE(sesit.HasPart(QStringLiteral("xl/calcChain.xml")));
    EXPECT_FALSE(sesit.GetPart(QStringLiteral("xl/_rels/workbook.xml.rels")).contains("calcChain"));
    EXPECT_FALSE(sesit.GetPart(QStringLiteral("[Content_Types].xml")).contains("calcChain"));

    // A new sheet in the workbook's prefixes, its relationship id and number unused so far.
    const QString novy = sesit.AddSheet(QStringLiteral("HODNOTY"));
    EXPECT_EQ(novy, QStringLiteral("xl/worksheets/sheet2.xml"));
    EXPECT_TRUE(sesit.AddSheet(QStringLiteral("hodnoty")).isEmpty());
    const QString wb = QString::fromUtf8(sesit.GetPart(QStringLiteral("xl/workbook.xml")));
    EXPECT_TRUE(wb.contains(QStringLiteral("<x:sheet")) &&
                wb.contains(QStringLiteral("name=\"HODNOTY\"")) &&
                wb.contains(QStringLiteral("sheetId=\"5\"")) &&
                wb.contains(QStringLiteral("rel:id=\"rId1\"")))
        << wb.toStdString();
    EXPECT_EQ(sesit.SheetPart(QStringLiteral("Hodnoty")), novy);
    EXPECT_EQ(CAoXlsx::CellName(0, 16383), QStringLiteral("XFD1"));
    EXPECT_EQ(CAoXlsx::CellName(9, 26), QStringLiteral("AA10"));
}
