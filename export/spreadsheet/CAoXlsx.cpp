/*
 * Edits an Office Open XML workbook part by part, leaving alone what it does not have to change.
 * Load finds the workbook part through the package relationships; SheetPart or AddSheet then gives
 * the part name of a sheet, which SetCells takes to write one row of values. The parts held by the
 * zip package are the shared state: a method parses the XML it needs, changes the tree and puts
 * the text back with SetPart. Rows and columns are zero-based in the code and one-based in the
 * files.
 */
#include "export/spreadsheet/CAoXlsx.h"

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

const QString kXlsxNsMain =
    QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");
const QString kXlsxNsRel =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString kXlsxTypList = kXlsxNsRel + QStringLiteral("/worksheet");
const QString kXlsxTypVzorce = kXlsxNsRel + QStringLiteral("/calcChain");
const QString kXlsxTypy = QStringLiteral("[Content_Types].xml");
const QString kXlsxObsahListu =
    QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml");
const QString kXlsxNsVztahy =
    QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
const QString kXlsxNsTypy =
    QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types");
constexpr int kXlsxSloupcu = 16384;

// The element name with the prefix the part uses for its namespace (none for the default one).
QString xlsxJmeno(const QString& prefix, const char* nazev)
{
    const QString jmeno = QString::fromLatin1(nazev);
    return prefix.isEmpty() ? jmeno : prefix + QLatin1Char(':') + jmeno;
}

// Appends an element with its attributes to the root of a part, in the prefix the root uses
// for the namespace.
void xlsxPripojit(QDomDocument& dokument, const QString& ns, const char* nazev,
                  std::initializer_list<std::pair<const char*, QString>> atributy)
{
    QDomElement koren = dokument.documentElement();
    QDomElement prvek =
        dokument.createElement(xlsxJmeno(CAoZipBalik::Prefix(koren, ns, QString()), nazev));
    for (const auto& [jmeno, hodnota] : atributy)
        prvek.setAttribute(QString::fromLatin1(jmeno), hodnota);
    koren.appendChild(prvek);
}

// Returns the direct children as a list taken beforehand, so a caller may insert or remove
// elements while walking it. The QDomElement copies still refer to the nodes of the document, so
// changes made through them reach it. A null parent gives an empty list.
std::vector<QDomElement> xlsxDeti(const QDomElement& rodic, const QString& nazev)
{
    std::vector<QDomElement> deti;
    for (QDomElement e = rodic.firstChildElement(nazev); !e.isNull();
         e = e.nextSiblingElement(nazev))
        deti.push_back(e);
    return deti;
}

// The relationships of a part by their id: target and type.
struct XlsxVztah
{
    QString id;
    QString cil;
    QString typ;
};

// Unreadable XML gives an empty list, which callers treat like a part without relationships. The
// targets are returned as written and still have to be resolved.
std::vector<XlsxVztah> xlsxVztahy(const QByteArray& obsah)
{
    std::vector<XlsxVztah> vztahy;
    QDomDocument dokument;
    if (!CAoZipBalik::ReadXml(obsah, dokument))
        return vztahy;
    const QDomElement koren = dokument.documentElement();
    const QString p = CAoZipBalik::Prefix(koren, kXlsxNsVztahy, QString());
    for (const QDomElement& v : xlsxDeti(koren, xlsxJmeno(p, "Relationship")))
        vztahy.push_back({v.attribute(QStringLiteral("Id")), v.attribute(QStringLiteral("Target")),
                          v.attribute(QStringLiteral("Type"))});
    return vztahy;
}

// The row's number of a "row" element and the column of a "c" element, where the part gives
// them; elements without one follow their predecessor.
int xlsxRadek(const QDomElement& radek, int predchozi)
{
    // An "r" of 5 gives 4. Without a usable number the row follows its predecessor, and since
    // callers start at -1, a first row without a number becomes 0.
    bool ok = false;
    const int r = radek.attribute(QStringLiteral("r")).toInt(&ok);
    return ok && r > 0 ? r - 1 : predchozi + 1;
}

int xlsxSloupec(const QDomElement& bunka, int predchozi)
{
    // Only the column of the reference is used; the row it names is ignored, because the enclosing
    // row element decides that.
    int r = 0;
    int s = 0;
    return CAoXlsx::ParseCell(bunka.attribute(QStringLiteral("r")), r, s) ? s : predchozi + 1;
}

// Writes one value into a cell: its formatting stays, its former value and formula go. True
// when a formula was overwritten; the group of a shared formula whose defining cell it was is
// added to `sdilene`.
bool xlsxZapsat(QDomDocument& dokument, QDomElement& bunka, const QString& m,
                const CAoXlsx::Hodnota& hodnota, QStringList& sdilene)
{
    bool vzorec = false;
    // Removes all the children, not only the value, since a former formula or inline text would
    // otherwise stand beside the new content.
    while (bunka.hasChildNodes()) {
        const QDomElement e = bunka.firstChild().toElement();
        if (e.tagName() == xlsxJmeno(m, "f")) {
            vzorec = true;
            // In a shared formula only the defining cell carries "ref"; the others name the group
            // by "si". Overwriting one of those others leaves the group intact, so only the
            // defining cell is recorded.
            if (e.attribute(QStringLiteral("t")) == QLatin1String("shared") &&
                e.hasAttribute(QStringLiteral("ref")))
                sdilene << e.attribute(QStringLiteral("si"));
        }
        bunka.removeChild(bunka.firstChild());
    }
    // The old type must go: with "s" left in place, a number written here would be read as an
    // index into the shared strings.
    bunka.removeAttribute(QStringLiteral("t"));
    if (const auto* cislo = std::get_if<double>(&hodnota)) {
        QDomElement v = dokument.createElement(xlsxJmeno(m, "v"));
        v.appendChild(
            dokument.createTextNode(QString::number(*cislo, 'g', QLocale::FloatingPointShortest)));
        bunka.appendChild(v);
        return vzorec;
    }
    const QString& text = std::get<QString>(hodnota);
    // An empty text leaves an empty cell that still has its style, and no type attribute.
    if (text.isEmpty())
        return vzorec;
    // The text is stored in the cell itself, so the table of shared strings needs no change.
    bunka.setAttribute(QStringLiteral("t"), QStringLiteral("inlineStr"));
    QDomElement is = dokument.createElement(xlsxJmeno(m, "is"));
    QDomElement t = dokument.createElement(xlsxJmeno(m, "t"));
    // Without this a reader may drop blanks at the start or end of the text.
    t.setAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
    t.appendChild(dokument.createTextNode(text));
    is.appendChild(t);
    bunka.appendChild(is);
    return vzorec;
}

// The sheet's used range widened by the cells written.
QString xlsxRozsah(const QString& stary, int r1, int s1, int r2, int s2)
{
    // With "B2:C5" and cells A7 to D7 written (row 6, columns 0 to 3), the first corner lowers the
    // top row to 1 and the second changes nothing: the result is "A2:D7". An old range that cannot
    // be parsed is replaced by the range of the written cells.
    const QStringList rohy = stary.split(QLatin1Char(':'));
    int r = 0;
    int s = 0;
    if (!stary.isEmpty() && CAoXlsx::ParseCell(rohy.front(), r, s)) {
        // An empty sheet names only its first cell, which takes no part in the range.
        const bool prazdny = rohy.size() == 1 && r == 0 && s == 0;
        if (!prazdny) {
            r1 = std::min(r1, r);
            s1 = std::min(s1, s);
            r2 = std::max(r2, r);
            s2 = std::max(s2, s);
        }
        if (rohy.size() == 2 && CAoXlsx::ParseCell(rohy.back(), r, s)) {
            r2 = std::max(r2, r);
            s2 = std::max(s2, s);
        }
    }
    const QString od = CAoXlsx::CellName(r1, s1);
    const QString po = CAoXlsx::CellName(r2, s2);
    return od == po ? od : od + QLatin1Char(':') + po;
}

} // namespace

// Decides by the file extension alone, in either case; the content is not opened.
bool CAoXlsx::IsXlsx(const QString& cesta)
{
    const QString pripona = QFileInfo(cesta).suffix().toLower();
    return pripona == QLatin1String("xlsx") || pripona == QLatin1String("xlsm") ||
           pripona == QLatin1String("xltx") || pripona == QLatin1String("xltm");
}

QString CAoXlsx::CellName(int radek, int sloupec)
{
    QString pismena;
    // Column letters have no zero digit, hence the s - 1 in both places. Column 27 starts with s =
    // 28: 27 % 26 = 1 gives "B", then s = 27 / 26 = 1 gives "A", so the name is "AB".
    for (int s = sloupec + 1; s > 0; s = (s - 1) / 26)
        pismena.prepend(QChar(u'A' + (s - 1) % 26));
    return pismena + QString::number(radek + 1);
}

bool CAoXlsx::ParseCell(const QString& bunka, int& radek, int& sloupec)
{
    // Accepts absolute references such as "$B$4" and small letters. The limits of three letters
    // and seven digits keep both numbers well inside an int; the exact bounds are tested below. On
    // failure the output parameters stay untouched.
    static const QRegularExpression vzor(QStringLiteral("^\\$?([A-Za-z]{1,3})\\$?([0-9]{1,7})$"));
    const QRegularExpressionMatch shoda = vzor.match(bunka.trimmed());
    if (!shoda.hasMatch())
        return false;
    int s = 0;
    // "XFD" runs through 24, 24 * 26 + 6 = 630 and 630 * 26 + 4 = 16384, the last column allowed.
    for (const QChar znak : shoda.captured(1).toUpper())
        s = s * 26 + (znak.unicode() - 'A' + 1);
    const int r = shoda.captured(2).toInt();
    // The sheet's limits: columns A to XFD, rows 1 to 1 048 576.
    if (s > kXlsxSloupcu || r < 1 || r > 1048576)
        return false;
    radek = r - 1;
    sloupec = s - 1;
    return true;
}

bool CAoXlsx::Load(const QString& cesta, QString& chyba)
{
    if (!CAoZipBalik::Load(cesta, chyba))
        return false;
    // The usual place serves as the default; an officeDocument relationship of the package
    // replaces it. A target of "/xl/workbook.xml" loses its slash, since the part names used here
    // have none.
    m_sesit = QStringLiteral("xl/workbook.xml");
    for (const XlsxVztah& v : xlsxVztahy(GetPart(QStringLiteral("_rels/.rels"))))
        if (v.typ.endsWith(QLatin1String("/officeDocument"))) {
            m_sesit = QDir::cleanPath(v.cil);
            if (m_sesit.startsWith(QLatin1Char('/')))
                m_sesit.remove(0, 1);
        }
    if (HasPart(m_sesit))
        return true;
    // The error text is the part name that was looked for. The object is then reset, so that a
    // failed load leaves no half-usable package behind.
    chyba = m_sesit;
    *this = CAoXlsx();
    return false;
}

QString CAoXlsx::WorkbookTarget(const QString& cil) const
{
    // A target with a leading slash counts from the package root, any other from the workbook's
    // folder: with "xl/workbook.xml", "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml".
    // QFileInfo gives "." for a workbook in the root, which must not get into the part name.
    if (cil.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(cil).mid(1);
    const QString slozka = QFileInfo(m_sesit).path();
    return QDir::cleanPath(slozka == QLatin1String(".") ? cil : slozka + QLatin1Char('/') + cil);
}

QString CAoXlsx::WorkbookRels() const
{
    // For "xl/workbook.xml" this gives "xl/_rels/workbook.xml.rels", the place the package format
    // prescribes for a part's relationships.
    const QFileInfo sesit(m_sesit);
    const QString slozka = sesit.path() == QLatin1String(".") ? QString() : sesit.path() + u'/';
    return slozka + QStringLiteral("_rels/") + sesit.fileName() + QStringLiteral(".rels");
}

// Goes from the sheet's name to its relationship id in the workbook, and from there to the part.
// Empty when a step fails, so a result that is not empty names a part that exists.
QString CAoXlsx::SheetPart(const QString& nazev) const
{
    QDomDocument sesit;
    if (!ReadXml(GetPart(m_sesit), sesit))
        return {};
    const QDomElement koren = sesit.documentElement();
    const QString m = Prefix(koren, kXlsxNsMain, QString());
    const QString r = Prefix(koren, kXlsxNsRel, QStringLiteral("r"));
    const QDomElement listy = koren.firstChildElement(xlsxJmeno(m, "sheets"));
    for (const QDomElement& list : xlsxDeti(listy, xlsxJmeno(m, "sheet"))) {
        // Sheet names are compared without regard to case, as Excel treats them; the first match
        // decides and no later sheet is tried.
        if (list.attribute(QStringLiteral("name")).compare(nazev, Qt::CaseInsensitive) != 0)
            continue;
        const QString id = list.attribute(r + QStringLiteral(":id"));
        // The type test rules out sheets that are not worksheets, such as chart sheets, which have
        // no cells to write.
        for (const XlsxVztah& v : xlsxVztahy(GetPart(WorkbookRels())))
            if (v.id == id && v.typ == kXlsxTypList && HasPart(WorkbookTarget(v.cil)))
                return WorkbookTarget(v.cil);
        return {};
    }
    return {};
}

// Enters an empty sheet in the workbook, its relationships and the content types, and returns the
// new part's name for SetCells. Empty when a worksheet of that name exists already or one of the
// three documents cannot be read; the package is then unchanged.
QString CAoXlsx::AddSheet(const QString& nazev)
{
    QDomDocument sesit;
    QDomDocument vztahy;
    QDomDocument typy;
    if (!SheetPart(nazev).isEmpty() || !ReadXml(GetPart(m_sesit), sesit) ||
        !ReadXml(GetPart(WorkbookRels()), vztahy) || !ReadXml(GetPart(kXlsxTypy), typy))
        return {};
    QDomElement koren = sesit.documentElement();
    const QString m = Prefix(koren, kXlsxNsMain, QString());
    const QString r = Prefix(koren, kXlsxNsRel, QStringLiteral("r"));
    QDomElement listy = koren.firstChildElement(xlsxJmeno(m, "sheets"));
    if (listy.isNull())
        return {};

    // A part name, a relationship id and a sheet id that the workbook does not use yet.
    const QString slozka = QFileInfo(m_sesit).path();
    const QString predpona = slozka == QLatin1String(".") ? QString() : slozka + u'/';
    QString cast;
    // Tries sheet1.xml, sheet2.xml and so on until a name is free, so a gap left by a removed
    // sheet is filled.
    for (int n = 1; cast.isEmpty() || HasPart(cast); ++n)
        cast = predpona + QStringLiteral("worksheets/sheet%1.xml").arg(n);
    const std::vector<XlsxVztah> stare = xlsxVztahy(GetPart(WorkbookRels()));
    QString id;
    for (int n = 1; id.isEmpty() || std::any_of(stare.begin(), stare.end(),
                                                [&](const XlsxVztah& v) { return v.id == id; });
         ++n)
        id = QStringLiteral("rId%1").arg(n);
    // One above the highest id in use: ids 1, 2 and 5 lead to 6. An unreadable id counts as 0.
    int cislo = 0;
    for (const QDomElement& list : xlsxDeti(listy, xlsxJmeno(m, "sheet")))
        cislo = std::max(cislo, list.attribute(QStringLiteral("sheetId")).toInt());

    QDomElement list = sesit.createElement(xlsxJmeno(m, "sheet"));
    list.setAttribute(QStringLiteral("name"), nazev);
    list.setAttribute(QStringLiteral("sheetId"), cislo + 1);
    list.setAttribute(r + QStringLiteral(":id"), id);
    // The workbook's root may not declare the prefix yet, and the id attribute would then be
    // unbound.
    if (!koren.hasAttribute(QStringLiteral("xmlns:") + r))
        koren.setAttribute(QStringLiteral("xmlns:") + r, kXlsxNsRel);
    listy.appendChild(list);

    // The relationship's target is relative to the workbook's folder, "worksheets/sheet3.xml",
    // while the content type names the part from the root, "/xl/worksheets/sheet3.xml".
    xlsxPripojit(vztahy, kXlsxNsVztahy, "Relationship",
                 {{"Id", id}, {"Type", kXlsxTypList}, {"Target", cast.mid(predpona.size())}});
    xlsxPripojit(typy, kXlsxNsTypy, "Override",
                 {{"PartName", u'/' + cast}, {"ContentType", kXlsxObsahListu}});

    // The package is changed only from here on, after every step that can return empty, so the
    // four parts always go in together.
    SetPart(m_sesit, WriteXml(sesit));
    SetPart(WorkbookRels(), WriteXml(vztahy));
    SetPart(kXlsxTypy, WriteXml(typy));
    // The empty sheetData is what SetCells looks for. There is no dimension element, so SetCells
    // has no range to widen in such a sheet.
    SetPart(cast, QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                                    "\n<worksheet xmlns=\"") +
                      kXlsxNsMain.toUtf8() + QByteArrayLiteral("\" xmlns:r=\"") +
                      kXlsxNsRel.toUtf8() + QByteArrayLiteral("\"><sheetData/></worksheet>"));
    return cast;
}

// Writes the values side by side into one row, starting at a zero-based row and column. False when
// the part cannot be read or has no sheetData; the sheet is then unchanged.
bool CAoXlsx::SetCells(const QString& list, int radek, int sloupec,
                       const std::vector<Hodnota>& hodnoty)
{
    QDomDocument dokument;
    if (!ReadXml(GetPart(list), dokument))
        return false;
    QDomElement koren = dokument.documentElement();
    const QString m = Prefix(koren, kXlsxNsMain, QString());
    QDomElement data = koren.firstChildElement(xlsxJmeno(m, "sheetData"));
    if (data.isNull())
        return false;
    // Values beyond the last column are dropped without an error: from column 16382, five values
    // shrink to two.
    const int pocet =
        int(std::min<std::size_t>(hodnoty.size(), std::size_t(kXlsxSloupcu - sloupec)));
    if (pocet <= 0)
        return true;

    // Every row gets its number written out, so that a row put in between moves none of them.
    QDomElement cilovy;
    // The first row below the target. Rows must stand in ascending order in the sheet, so with
    // rows 1, 3 and 7 a new row 5 has to go in before 7.
    QDomElement zaNim;
    int predchozi = -1;
    for (QDomElement r : xlsxDeti(data, xlsxJmeno(m, "row"))) {
        predchozi = xlsxRadek(r, predchozi);
        r.setAttribute(QStringLiteral("r"), predchozi + 1);
        if (predchozi == radek)
            cilovy = r;
        else if (predchozi > radek && zaNim.isNull())
            zaNim = r;
    }
    if (cilovy.isNull()) {
        cilovy = dokument.createElement(xlsxJmeno(m, "row"));
        cilovy.setAttribute(QStringLiteral("r"), radek + 1);
        if (zaNim.isNull())
            data.appendChild(cilovy);
        else
            data.insertBefore(cilovy, zaNim);
    }
    // The row's span of cells is only a hint, which the new cells could make wrong.
    cilovy.removeAttribute(QStringLiteral("spans"));

    // The row's cells with their columns, kept in step with the tree so that the search below also
    // sees cells put in by this loop.
    std::vector<std::pair<int, QDomElement>> bunky;
    predchozi = -1;
    for (QDomElement c : xlsxDeti(cilovy, xlsxJmeno(m, "c"))) {
        predchozi = xlsxSloupec(c, predchozi);
        // The reference is written out for the same reason as the row numbers: a cell without one
        // takes its place from its predecessor and would move when another is put in before it.
        c.setAttribute(QStringLiteral("r"), CellName(radek, predchozi));
        bunky.emplace_back(predchozi, c);
    }
    bool vzorec = false;
    QStringList sdilene;
    for (int j = 0; j < pocet; ++j) {
        const int s = sloupec + j;
        // The first cell at the wanted column or to the right of it: either the cell to overwrite
        // or the one the new cell goes before.
        const auto dalsi =
            std::find_if(bunky.begin(), bunky.end(), [s](const auto& b) { return b.first >= s; });
        QDomElement bunka;
        if (dalsi != bunky.end() && dalsi->first == s) {
            bunka = dalsi->second;
        } else {
            bunka = dokument.createElement(xlsxJmeno(m, "c"));
            bunka.setAttribute(QStringLiteral("r"), CellName(radek, s));
            if (dalsi == bunky.end())
                cilovy.appendChild(bunka);
            else
                cilovy.insertBefore(bunka, dalsi->second);
            // Comes after the tree insertion, because inserting into the vector invalidates the
            // iterator used there. Inserting at that position keeps the columns ascending.
            bunky.insert(dalsi, {s, bunka});
        }
        // The call stands left of the ||, so the value is written even when an earlier cell has
        // already set the flag.
        vzorec = xlsxZapsat(dokument, bunka, m, hodnoty[std::size_t(j)], sdilene) || vzorec;
    }
    // The other cells of a shared formula whose defining cell was overwritten hold only a
    // reference to it: they keep their last values as plain values, so that the workbook stays
    // whole.
    if (!sdilene.isEmpty()) {
        // The whole sheet is searched, since a shared formula can reach over many rows. The
        // matches are collected first because a QDomNodeList follows the tree, and removing during
        // the walk would skip entries.
        const QDomNodeList vzorce = data.elementsByTagName(xlsxJmeno(m, "f"));
        std::vector<QDomElement> odkazy;
        for (int i = 0; i < vzorce.count(); ++i) {
            const QDomElement f = vzorce.item(i).toElement();
            if (f.attribute(QStringLiteral("t")) == QLatin1String("shared") &&
                sdilene.contains(f.attribute(QStringLiteral("si"))))
                odkazy.push_back(f);
        }
        // Only the formula element goes; the value element beside it stays and becomes the cell's
        // plain content.
        for (QDomElement& f : odkazy)
            f.parentNode().removeChild(f);
    }
    // The range element is optional and is not created when the sheet has none.
    QDomElement rozsah = koren.firstChildElement(xlsxJmeno(m, "dimension"));
    if (!rozsah.isNull())
        rozsah.setAttribute(QStringLiteral("ref"),
                            xlsxRozsah(rozsah.attribute(QStringLiteral("ref")), radek, sloupec,
                                       radek, sloupec + pocet - 1));
    SetPart(list, WriteXml(dokument));
    // The calculation chain lists the cells with formulas and would still name those that lost
    // theirs. The flag also covers the shared cells cleaned above, because a group is recorded
    // only when a formula was overwritten.
    if (vzorec)
        DropCalcChain();
    return true;
}

// Takes the calculation chain out of the package: its relationship, its part and its content type.
// The chain is optional, and Excel builds a new one when it needs it.
void CAoXlsx::DropCalcChain()
{
    QDomDocument vztahy;
    if (!ReadXml(GetPart(WorkbookRels()), vztahy))
        return;
    QDomElement rels = vztahy.documentElement();
    QString cast;
    for (QDomElement v = rels.firstChildElement(); !v.isNull(); v = v.nextSiblingElement())
        if (v.attribute(QStringLiteral("Type")) == kXlsxTypVzorce) {
            cast = WorkbookTarget(v.attribute(QStringLiteral("Target")));
            rels.removeChild(v);
            // The loop has to end here, because the removed element no longer has a next sibling
            // to go on to.
            break;
        }
    // A workbook without a chain is left as it is.
    if (cast.isEmpty())
        return;
    SetPart(WorkbookRels(), WriteXml(vztahy));
    RemovePart(cast);
    QDomDocument typy;
    if (!ReadXml(GetPart(kXlsxTypy), typy))
        return;
    QDomElement obsah = typy.documentElement();
    // Content types name parts with a leading slash, which the part name used here lacks. Without
    // this step the entry would go on naming a part that no longer exists.
    for (QDomElement t = obsah.firstChildElement(); !t.isNull(); t = t.nextSiblingElement())
        if (t.attribute(QStringLiteral("PartName")) == u'/' + cast) {
            obsah.removeChild(t);
            SetPart(kXlsxTypy, WriteXml(typy));
            return;
        }
}
