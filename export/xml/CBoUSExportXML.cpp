/*
 * Writes a report whose columns say which XML item they become: each column names its item, the
 * item's parent and a kind code. The constructor loads the columns, and ExportXml turns them into
 * two name-keyed maps, one for items written once per document and one for items written once per
 * row. Every stored row then goes through WriteRecord, which sends data and summary rows to
 * WriteDataRow and the total to WriteTotalRow. The maps hold the nodes made so far, and GetNode
 * creates missing parents on demand, so BuildMaps must run before any row and the row map's nodes
 * must be dropped between rows.
 */
#include "export/xml/CBoUSExportXML.h"

#include "common/TextUtils.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "db/recordsets/CAoUzivSestRadek.h"
#include "platform/StringTable.h"
#include "reports/CBoExportTxt.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyUzivSest.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace {

constexpr CBoExportXMLTexty kTextyUSExportXML{6805, 5866, 5866, 5865, 5865};
// No row of the report to export.
constexpr int kZpravaUsXmlBezDat = 5864;
// Two columns declare different roots.
constexpr int kZpravaUsXmlDvaKoreny = 9769;
constexpr qint32 kUsXmlTextovaKonstanta = 12395;

// Column flags.
constexpr quint32 kUsXmlSoucet = 0x2;
// The value goes through FormatFixedField instead of being simply cut to the export width.
constexpr quint32 kUsXmlPevnaDelka = 0x8;
constexpr quint32 kUsXmlNeukladatSloupec = 0x800;
constexpr quint32 kUsXmlUvozovky = 0x2000;
constexpr quint32 kUsXmlStrankaSkupiny = 0x8000;
// Any one of these bits keeps the column's text_obsahu from being put before the value.
constexpr quint32 kUsXmlBezObsahu = 0x4 | 0x10000 | 0x20000 | 0x40000;
constexpr quint32 kUsXmlElement = 0x80000;
// The report's option "Tisknout pouze sumární řádky".
constexpr quint16 kUsXmlSumarni = 0x400;

bool jeElementUsXml(const CAoUSestSloupec& s)
{
    return (s.info & kUsXmlElement) != 0;
}

// The file name: the report's title, "-" and the selection, ".XML", blanks made "_".
QString nazevUsXml(const CAoSestParam& param)
{
    // Only the first line of popis is the title. With "Mzdy leden" and the selection "A B" the
    // name becomes "Mzdy_leden-A_B.XML" before the final cleaning.
    QString soubor = GetSubString(param.popis, 0, QLatin1Char('\n'));
    if (!param.vytvor_txt.isEmpty())
        soubor += QLatin1Char('-') + param.vytvor_txt;
    soubor += QStringLiteral(".XML");
    soubor.replace(QLatin1Char(' '), QLatin1Char('_'));
    return CleanExportFileName(soubor);
}

} // namespace

CBoUSExportXML::CBoUSExportXML(quint16 kodLst, const CAoSestParam& param, CDBSestavy& data,
                               CBoExportTxtInfo& info, const QString& tiskAdresar)
    : CBoExportXML(param, data, info, tiskAdresar, kTextyUSExportXML, nazevUsXml(param)),
      m_kodLst(kodLst)
{
    if (CDaoZulpasDataPracovnik* dao = m_data.GetData<CDaoZulpasDataPracovnik>())
        dao->LoadSestavaSloupce(kodLst, m_sloupce);
    // Taken before the next step removes columns: a column that is itself not exported can still
    // carry the page-group flag, and that flag decides which kind of summary row WriteRecord
    // writes.
    m_skupinaStrana = std::any_of(m_sloupce.begin(), m_sloupce.end(), [](const CAoUSestSloupec& s) {
        return (s.info & kUsXmlStrankaSkupiny) != 0;
    });
    // From here on a column's index in m_sloupce is also the index of its value in a row, so the
    // list must not change once rows are being written.
    std::erase_if(m_sloupce,
                  [](const CAoUSestSloupec& s) { return (s.info & kUsXmlNeukladatSloupec) != 0; });
}

// Returns 1 only after SaveDocument has finished. A report without rows, a document left without a
// root and an exception all give 0; the first adds its own message, the last the exception's text
// if it has one.
int CBoUSExportXML::ExportXml(bool disketa, CDaoProgress* prubeh)
{
    m_prubeh = prubeh;
    if (CDBSestavyUzivSest(m_data).CountUzivSest(m_kodLst, -1, -1) == 0) {
        m_chyba += QLatin1Char('\n') + platform::tr(kZpravaUsXmlBezDat);
        return 0;
    }
    PrepareFile(disketa);
    // Kept so that a failure reports this text plus its own reason, whatever was put into m_chyba
    // in between.
    const QString chyba = m_chyba;
    try {
        m_xml.NewDocument(QStringLiteral("1.0"), QStringLiteral("windows-1250"));
        m_prvniRadek = true;
        BuildMaps();
        const int pocet = int(m_sloupce.size());
        // Data rows first, then the summaries and the total, each kind in row order.
        for (const int typ : {CAoUzivSestRadek::kData, CAoUzivSestRadek::kSkupina,
                              CAoUzivSestRadek::kSkupinaStrana, CAoUzivSestRadek::kCelkem}) {
            std::vector<CAoUzivSestRadek> radky;
            CDBSestavyUzivSest(m_data).LoadUzivSest(m_kodLst, 0, 0, typ, -1, pocet, radky);
            for (const CAoUzivSestRadek& radek : radky)
                WriteRecord(radek);
        }
        // No row led to a root element, for instance because no column declares one; nothing is
        // saved then.
        if (!m_xml.GetRoot())
            return 0;
        SaveDocument();
        return 1;
    } catch (const std::exception& e) {
        m_chyba = chyba + QLatin1Char('\n') + QString::fromUtf8(e.what());
    } catch (...) {
        m_chyba = chyba;
    }
    return 0;
}

// After BuildMaps a declared name stands in just one of the two maps, so callers need not know
// whether a parent belongs to the document or to the row.
CBoUSExportXML::Polozka* CBoUSExportXML::Najit(const QString& nazev)
{
    if (auto it = m_dokument.find(nazev); it != m_dokument.end())
        return &it->second;
    if (auto it = m_radek.find(nazev); it != m_radek.end())
        return &it->second;
    return nullptr;
}

// Rebuilds both maps from the columns in three steps: collect the declared items, drop those whose
// parents do not lead to the root, then move the row element and its descendants to m_radek. Two
// different roots throw, which ExportXml turns into a failure text.
void CBoUSExportXML::BuildMaps()
{
    m_dokument.clear();
    m_radek.clear();
    m_root.clear();
    m_hlavicka.clear();
    for (const CAoUSestSloupec& s : m_sloupce) {
        // A kind code in this range stands for a whole layout, not for one item, so the column
        // itself gets no entry here.
        if (s.navesti_id >= kXmlIsp && s.navesti_id <= kXmlIspv2009) {
            AddLayout(s.navesti_id);
            continue;
        }
        if (s.navesti_id != kXmlRoot && s.text_xmlnode.isEmpty())
            continue;
        // Names starting with "xml." are switches, not items: WriteDataRow reads xml.include and
        // xml.exclude from the columns directly.
        if (s.text_xmlattr.isEmpty() || s.text_xmlattr.startsWith(QLatin1String("xml.")))
            continue;
        // For a repeated name the first column fixes the kind and the element flag; a later one
        // can only supply a parent that was still empty.
        auto [it, nova] = m_dokument.try_emplace(s.text_xmlattr);
        if (nova) {
            it->second.druh = s.navesti_id;
            it->second.rodic = s.text_xmlnode;
            it->second.element = jeElementUsXml(s);
        } else if (it->second.rodic.isEmpty() && !s.text_xmlnode.isEmpty()) {
            it->second.rodic = s.text_xmlnode;
        }
    }
    // Only what stands under the root is written.
    const int hloubka = int(m_dokument.size());
    // Names are gathered first and erased afterwards, since erasing inside the range loop would
    // invalidate its iterator.
    QStringList mimo;
    for (const auto& [nazev, p] : m_dokument)
        if (!IsUnderRoot(nazev, hloubka))
            mimo << nazev;
    for (const QString& nazev : mimo)
        m_dokument.erase(nazev);
    // The row element and what stands below it are written once per row.
    for (auto it = m_dokument.begin(); it != m_dokument.end();) {
        // An ancestor may already have been moved by an earlier turn of this loop, which is why
        // IsInRow looks into m_radek as well.
        if (IsInRow(it->first)) {
            m_radek.insert(*it);
            it = m_dokument.erase(it);
        } else {
            ++it;
        }
    }
}

// Climbs the parents until a root is met, and records the first root found in m_root. The depth
// bound ends a circle: in a map of three where two items name each other as parent, the calls run
// with 3, 2, 1 and 0 and stop at -1 with false.
bool CBoUSExportXML::IsUnderRoot(const QString& nazev, int hloubka)
{
    if (hloubka < 0)
        return false;
    const auto it = m_dokument.find(nazev);
    if (it == m_dokument.end())
        return false;
    if (it->second.druh == kXmlRoot) {
        if (m_root.isEmpty())
            m_root = nazev;
        else if (m_root != nazev)
            throw std::runtime_error(
                platform::tr(kZpravaUsXmlDvaKoreny).arg(m_root, nazev).toStdString());
        return true;
    }
    return IsUnderRoot(it->second.rodic, hloubka - 1);
}

bool CBoUSExportXML::IsInRow(const QString& nazev) const
{
    // The parent chain reaches the root within the map's size (pruned); the bound keeps a
    // chain that does not from going round.
    QString n = nazev;
    for (std::size_t i = 0; i <= m_dokument.size() + m_radek.size(); ++i) {
        if (m_radek.count(n) != 0)
            return true;
        const auto it = m_dokument.find(n);
        if (it == m_dokument.end() || it->second.druh == kXmlRoot)
            return false;
        if (it->second.druh == kXmlRow)
            return true;
        n = it->second.rodic;
    }
    return false;
}

void CBoUSExportXML::WriteRecord(const CAoUzivSestRadek& radek)
{
    // Brings the row to exactly one text per column; missing texts become empty, so the loops over
    // the columns can use the same index.
    QStringList hodnoty = radek.texty.mid(0, qsizetype(m_sloupce.size()));
    while (hodnoty.size() < qsizetype(m_sloupce.size()))
        hodnoty << QString();
    // Summary rows are written only with the report's summary option, and only one kind of them:
    // page groups when a column carries that flag, plain groups otherwise. They take the same path
    // as data rows and become ordinary row elements.
    const bool sumarni = (m_param.GetTisknout() & kUsXmlSumarni) != 0;
    switch (radek.typ_radku) {
    case CAoUzivSestRadek::kData:
        WriteDataRow(hodnoty);
        break;
    case CAoUzivSestRadek::kSkupinaStrana:
        if (m_skupinaStrana && sumarni)
            WriteDataRow(hodnoty);
        break;
    case CAoUzivSestRadek::kSkupina:
        if (!m_skupinaStrana && sumarni)
            WriteDataRow(hodnoty);
        break;
    case CAoUzivSestRadek::kCelkem:
        WriteTotalRow(hodnoty);
        break;
    default:
        break;
    }
}

// The first row to arrive also builds the document-level items, taking their values from that row.
// This happens before the include and exclude test, so the header is written even when that row
// itself is left out.
void CBoUSExportXML::WriteDataRow(const QStringList& hodnoty)
{
    if (m_prvniRadek) {
        FillHeaderValues();
        WriteHeaderItems();
        for (std::size_t i = 0; i < m_sloupce.size(); ++i) {
            const CAoUSestSloupec& s = m_sloupce[i];
            const auto it = m_dokument.find(s.text_xmlattr);
            if (it == m_dokument.end())
                continue;
            Polozka& p = it->second;
            // The node may exist already, made by GetNode as the parent of an earlier item or by a
            // column of the same name. It then gets the text, instead of a second element being
            // added.
            if (p.uzel) {
                m_xml.SetText(FormatValue(i, hodnoty), p.uzel, false, true);
                continue;
            }
            // A sum column's document value waits for the total row.
            const QString hodnota = (s.info & kUsXmlSoucet) ? QString() : FormatValue(i, hodnoty);
            if (const CAoXMLNodePtr e = AddDocItem(s.navesti_id, it->first, p.rodic,
                                                   p.element && jeElementUsXml(s), hodnota)) {
                p.uzel = e;
                AppendLineBreak(p.rodic);
            }
        }
        for (auto& [nazev, p] : m_dokument) {
            if (p.uzel || (p.druh != kXmlRoot && p.druh != kXmlElement))
                continue;
            if (const CAoXMLNodePtr e = AddDocItem(p.druh, nazev, p.rodic, false, QString())) {
                p.uzel = e;
                AppendLineBreak(p.rodic);
            }
        }
        m_prvniRadek = false;
    }
    // Must come before any row item is added; otherwise GetNode would return the previous row's
    // elements and the new values would land there.
    ResetRowNodes();
    for (std::size_t i = 0; i < m_sloupce.size(); ++i) {
        const QString& nazev = m_sloupce[i].text_xmlattr;
        // The switches are compared after formatting, so a prefix, quotes or a fixed width on such
        // a column would keep "0" or "1" from matching.
        const QString hodnota = FormatValue(i, hodnoty);
        if ((nazev == QLatin1String("xml.include") && hodnota == QLatin1String("0")) ||
            (nazev == QLatin1String("xml.exclude") && hodnota == QLatin1String("1")))
            return;
    }
    for (std::size_t i = 0; i < m_sloupce.size(); ++i) {
        const CAoUSestSloupec& s = m_sloupce[i];
        const auto it = m_radek.find(s.text_xmlattr);
        // An item that already has its node in this row is passed over, so a row element made
        // first as a parent takes no text from its own column.
        if (it == m_radek.end() || it->second.uzel)
            continue;
        if (const CAoXMLNodePtr e = AddRowItem(s.navesti_id, it->first, it->second.rodic,
                                               jeElementUsXml(s), FormatValue(i, hodnoty))) {
            it->second.uzel = e;
            AppendLineBreak(it->second.rodic);
        }
    }
    WriteRowHeaderItems();
    // A row element that no value has called for is still added, empty, so a row that is not
    // excluded leaves its element in the document.
    for (auto& [nazev, p] : m_radek) {
        if (p.uzel || (p.druh != kXmlRow && p.druh != kXmlElement))
            continue;
        if (const CAoXMLNodePtr e = AddRowItem(p.druh, nazev, p.rodic, false, QString())) {
            p.uzel = e;
            AppendLineBreak(p.rodic);
        }
    }
}

// Fills in the sums that WriteDataRow held back. Only sum columns found in m_dokument count; a sum
// column inside the row element has its value in each row and is skipped here.
void CBoUSExportXML::WriteTotalRow(const QStringList& hodnoty)
{
    for (std::size_t i = 0; i < m_sloupce.size(); ++i) {
        const CAoUSestSloupec& s = m_sloupce[i];
        if (!(s.info & kUsXmlSoucet))
            continue;
        const auto it = m_dokument.find(s.text_xmlattr);
        if (it == m_dokument.end())
            continue;
        Polozka& p = it->second;
        if (jeElementUsXml(s)) {
            // When no earlier row made the element, it is created now, with its ancestors through
            // GetNode.
            if (!p.uzel)
                p.uzel = m_xml.AddElement(it->first, GetNode(p.rodic));
            m_xml.SetText(FormatValue(i, hodnoty), p.uzel, false, true);
        } else {
            m_xml.SetAttribute(it->first, FormatValue(i, hodnoty), GetNode(p.rodic), false, true);
        }
    }
}

// Width comes first, then quotes, then the prefix, so neither quotes nor prefix count towards the
// width. "Praha" with width 3, quotes and the prefix "M:" gives M:"Pra". Without the fixed-length
// flag, width 0 leaves the value uncut.
QString CBoUSExportXML::FormatValue(std::size_t sloupec, const QStringList& hodnoty) const
{
    const CAoUSestSloupec& s = m_sloupce[sloupec];
    QString text = hodnoty.value(qsizetype(sloupec));
    if (s.info & kUsXmlPevnaDelka)
        CBoExportTxt::FormatFixedField(text, s.GetInfoPole6(), s.sirka_exp);
    else if (s.sirka_exp != 0)
        text = text.left(s.sirka_exp);
    if (s.info & kUsXmlUvozovky)
        text = QLatin1Char('"') + text + QLatin1Char('"');
    if (!(s.info & kUsXmlBezObsahu) && s.navesti_id != kUsXmlTextovaKonstanta)
        text = s.text_obsahu + text;
    return text;
}

// Returns the item's node, creating it and its missing ancestors on first use; later calls get the
// same node until ResetRowNodes. An empty or unknown name, or an item of another kind without a
// node, gives a null node. The recursion ends because BuildMaps kept only items whose parents
// reach the root.
CAoXMLNodePtr CBoUSExportXML::GetNode(const QString& nazev)
{
    if (nazev.isEmpty())
        return {};
    Polozka* p = Najit(nazev);
    if (!p)
        return {};
    if (p->uzel)
        return p->uzel;
    if (p->druh == kXmlRoot) {
        p->uzel = m_xml.AddElement(nazev, {});
    } else if (p->druh == kXmlRow || p->druh == kXmlElement) {
        // The ancestors first, from the top down.
        p->uzel = m_xml.AddElement(nazev, GetNode(p->rodic));
        AppendLineBreak(p->rodic);
    }
    return p->uzel;
}

// An element is created even for an empty value, while an empty attribute is left out and does not
// call its parent into being. Only an element returns a node, so callers add no line break after
// an attribute.
CAoXMLNodePtr CBoUSExportXML::AddHodnota(const QString& nazev, const QString& rodic, bool element,
                                         const QString& hodnota)
{
    if (element) {
        const CAoXMLNodePtr e = m_xml.AddElement(nazev, GetNode(rodic));
        if (!hodnota.isEmpty())
            m_xml.SetText(hodnota, e, false, true);
        return e;
    }
    if (!hodnota.isEmpty())
        m_xml.SetAttribute(nazev, hodnota, GetNode(rodic), false, true);
    return {};
}

CAoXMLNodePtr CBoUSExportXML::AddDocItem(qint32 druh, const QString& nazev, const QString& rodic,
                                         bool element, const QString& hodnota)
{
    if (druh == kXmlRoot)
        return m_xml.AddElement(nazev, {});
    // Codes outside the range from kXmlRoot to kXmlIspv2009 belong to ordinary columns and are
    // written as values. Inside it only the root and plain elements are; other codes yield
    // nothing.
    if (druh == kXmlElement || druh < kXmlRoot || druh > kXmlIspv2009)
        return AddHodnota(nazev, rodic, element, hodnota);
    return {};
}

CAoXMLNodePtr CBoUSExportXML::AddRowItem(qint32 druh, const QString& nazev, const QString& rodic,
                                         bool element, const QString& hodnota)
{
    // The row element hangs under its declared parent and takes no value; the passed text is
    // ignored.
    if (druh == kXmlRow)
        return m_xml.AddElement(nazev, GetNode(rodic));
    if (druh == kXmlElement || druh < kXmlRoot || druh > kXmlIspv2009)
        return AddHodnota(nazev, rodic, element, hodnota);
    return {};
}

// Called after a child was added, so the break follows it inside the parent. The root has no
// parent name in GetNode's terms when rodic is empty, and then nothing is added.
void CBoUSExportXML::AppendLineBreak(const QString& rodic)
{
    if (const CAoXMLNodePtr e = GetNode(rodic))
        m_xml.AddTextNode(QStringLiteral("\n"), e);
}

// Only the map's hold on the nodes is released; the entries with their kinds and parents stay for
// the next row.
void CBoUSExportXML::ResetRowNodes()
{
    for (auto& [nazev, p] : m_radek)
        p.uzel.reset();
}
