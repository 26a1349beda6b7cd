/*
 * Turns the rows of a user-defined report into text, cell by cell. ExportTxt loads the rows from
 * the work table by row type, while a caller that makes the report itself pushes them through
 * WriteRadekZdroje or WriteRadekCely. Except for WriteRadekCely, the paths meet in WriteRadek,
 * which picks the layout from the report's options and has each cell built from its column's info
 * bits. The headings kept in m_nadpisy are shared state: the item-value layout reads them for each
 * later row, so the heading row has to come first.
 */
#include "export/text/CBoUSExportTxt.h"

#include "common/OddelovacMedia.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "db/recordsets/CAoUzivSestRadek.h"
#include "platform/StringTable.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyUzivSest.h"

#include <algorithm>

namespace {

constexpr int kUsBezDat = 5864;
constexpr int kUsUspechSoubor = 5865;
constexpr int kUsTitulSoubor = 5866;
constexpr int kUsUspechTiskarna = 5867;
constexpr int kUsTitulTiskarna = 5868;
constexpr int kUsChyba = 6805;

// The definition's information word: the heading row goes into the file.
constexpr quint16 kUsHlavicka = 0x2;
// The report's options: total rows, and the item-value layout (all three bits).
constexpr quint16 kUsSoucty = 0x400;
// Contains the kUsSoucty bit, so a test must compare the whole mask: options 0x400 give 0x400
// here, not 0x700, and mean ordinary rows with totals.
constexpr quint16 kUsPolozkaHodnota = 0x700;

} // namespace

CBoUSExportTxt::CBoUSExportTxt(quint16 kodLst, const CAoSestParam& param, CDBSestavy& data,
                               CBoExportTxtInfo& info, const QString& exportAdresar)
    : CBoExport(param, data, info), m_kodLst(kodLst)
{
    m_chyba = platform::tr(kUsChyba);
    // Without this object the column list stays empty and the separator code and information word
    // stay 0.
    if (CDaoZulpasDataPracovnik* dao = m_data.GetData<CDaoZulpasDataPracovnik>()) {
        dao->LoadSestavaSloupce(kodLst, m_sloupce);
        QString nazev;
        QString trideni;
        quint8 druh = 0;
        quint8 tridit = 0;
        dao->LoadSestavaLst(m_data.GetFirmaId(), kodLst, nazev, trideni, druh, tridit, m_oddelovac,
                            m_informaceDefinice);
    }
    PripravitSloupce();

    QString soubor = NazevSestavy();
    if (!param.vytvor_txt.isEmpty())
        soubor += QLatin1Char('-') + param.vytvor_txt;
    soubor += QStringLiteral(".TXT");
    soubor.replace(QLatin1Char(' '), QLatin1Char('_'));
    if (m_info.m_stav != CBoExportTxtInfo::kPotvrzeno)
        m_info.SetTarget(CBoExportTxtInfo::kSoubor, soubor, exportAdresar, 0, 0);
    m_info.DoExportDialog();
    // Has to follow the dialog, since the texts depend on whether the settings it leaves name a
    // printer.
    NastavitTexty();
}

CBoUSExportTxt::CBoUSExportTxt(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info,
                               std::vector<CAoUSestSloupec> sloupce, quint16 oddelovac,
                               quint16 informace)
    : CBoExport(param, data, info), m_kodLst(param.kod_data), m_sloupce(std::move(sloupce)),
      m_informaceDefinice(informace), m_oddelovac(oddelovac)
{
    m_chyba = platform::tr(kUsChyba);
    PripravitSloupce();
    NastavitTexty();
}

void CBoUSExportTxt::PripravitSloupce()
{
    // Must be read before the erase below: a sum column that is not exported still decides which
    // total rows are written.
    m_sloupecSouctu = std::any_of(m_sloupce.begin(), m_sloupce.end(),
                                  [](const CAoUSestSloupec& s) { return s.info & kSoucet; });
    std::erase_if(m_sloupce, [](const CAoUSestSloupec& s) { return s.info & kNeexportovat; });
}

void CBoUSExportTxt::NastavitTexty()
{
    const bool tiskarna = m_info.IsTiskarna();
    m_titul = platform::tr(tiskarna ? kUsTitulTiskarna : kUsTitulSoubor);
    m_uspech = platform::tr(tiskarna ? kUsUspechTiskarna : kUsUspechSoubor);
}

QString CBoUSExportTxt::GetOddelovac() const
{
    return OddelovacMedia(m_oddelovac);
}

int CBoUSExportTxt::ExportTxt(bool disketa, CDaoProgress* prubeh)
{
    Q_UNUSED(disketa);
    m_prubeh = prubeh;
    if (CDBSestavyUzivSest(m_data).CountUzivSest(m_kodLst, -1, -1) == 0) {
        // Nothing to export: no file, and the user learns why.
        m_chyba += QLatin1Char('\n') + platform::tr(kUsBezDat);
        return 0;
    }
    SetFilePath(QString(), false, 0);
    return ZapisVystup([this] {
        const int pocet = static_cast<int>(m_sloupce.size());
        // In the order of row type, then row number; the types after 3 write nothing.
        for (int typ = CAoUzivSestRadek::kNadpis; typ <= CAoUzivSestRadek::kSkupinaStrana; ++typ) {
            std::vector<CAoUzivSestRadek> radky;
            CDBSestavyUzivSest(m_data).LoadUzivSest(m_kodLst, 0, 0, typ, -1, pocet, radky);
            for (const CAoUzivSestRadek& radek : radky)
                ProcessRadek(radek);
        }
    });
}

void CBoUSExportTxt::ProcessRadek(const CAoUzivSestRadek& radek)
{
    // Brings the row to exactly one text per exported column: with four columns, two texts get two
    // empty ones appended and six are cut to four.
    QStringList texty = radek.texty.mid(0, static_cast<qsizetype>(m_sloupce.size()));
    while (texty.size() < static_cast<qsizetype>(m_sloupce.size()))
        texty.append(QString());
    if (radek.typ_radku == CAoUzivSestRadek::kNadpis)
        m_nadpisy = texty;
    WriteRadek(radek.typ_radku, texty);
}

void CBoUSExportTxt::WriteRadekZdroje(quint8 typ, const QStringList& texty)
{
    // The list is taken as it comes; a short one still works, as the formatters read cells with
    // value(i), which gives an empty text past the end.
    if (typ == CAoUzivSestRadek::kNadpis)
        m_nadpisy = texty;
    WriteRadek(typ, texty);
}

void CBoUSExportTxt::WriteRadekCely(quint8 typ, const QStringList& texty)
{
    if (typ == CAoUzivSestRadek::kNadpis && !(m_informaceDefinice & kUsHlavicka))
        return;
    // The separator stands between the cells only, so none trails the last one, and no column
    // width, quoting or total-row option applies to this line.
    WriteLine(texty.join(GetOddelovac()));
}

void CBoUSExportTxt::WriteRadek(quint8 typ, const QStringList& texty)
{
    const quint16 volby = m_param.GetTisknout();
    const int pocet = static_cast<int>(m_sloupce.size());
    if ((volby & kUsPolozkaHodnota) == kUsPolozkaHodnota) {
        // Item-value layout: each value on a line of its own after its heading.
        if (typ == CAoUzivSestRadek::kNadpis)
            return;
        for (int i = 0; i < pocet; ++i) {
            WriteText(FormatPopisek(m_sloupce[size_t(i)], i, m_nadpisy));
            WriteLine(FormatBunka(m_sloupce[size_t(i)], i, texty));
        }
        return;
    }
    bool zapsat = false;
    switch (typ) {
    case CAoUzivSestRadek::kNadpis:
        WriteHlavicka(texty);
        return;
    case CAoUzivSestRadek::kData:
        zapsat = true;
        break;
    // At most one of the two total types is written: this one when the report has a sum column,
    // kSkupina when it has none, and neither unless the options hold kUsSoucty.
    case CAoUzivSestRadek::kSkupinaStrana:
        zapsat = m_sloupecSouctu && (volby & kUsSoucty);
        break;
    case CAoUzivSestRadek::kSkupina:
        zapsat = !m_sloupecSouctu && (volby & kUsSoucty);
        break;
    default:
        break;
    }
    if (!zapsat)
        return;
    // No line end is added after the loop: a line closes only where a column has kKonecRadku, so
    // one row may span several lines or run on into the next row.
    for (int i = 0; i < pocet; ++i)
        WriteText(FormatBunka(m_sloupce[size_t(i)], i, texty));
}

void CBoUSExportTxt::WriteHlavicka(const QStringList& texty)
{
    if (!(m_informaceDefinice & kUsHlavicka))
        return;
    for (int i = 0; i < static_cast<int>(m_sloupce.size()); ++i)
        WriteText(FormatNadpis(m_sloupce[size_t(i)], i, texty));
}

QString CBoUSExportTxt::Zakoncit(const CAoUSestSloupec& sloupec, const QString& hodnota) const
{
    return hodnota + ((sloupec.info & kKonecRadku) ? m_konecRadku : GetOddelovac());
}

// The order of steps is width, quotes, content text, ending, so quotes and content text come on
// top of the width. In a column without fixed width, with sirka_exp 5, quoting on and content text
// K: the value Praha 1 becomes K:"Praha" and then the ending.
QString CBoUSExportTxt::FormatBunka(const CAoUSestSloupec& sloupec, int i,
                                    const QStringList& texty) const
{
    QString hodnota = texty.value(i);
    if (sloupec.info & kPevnaSirka)
        FormatFixedField(hodnota, sloupec.GetInfoPole6(), sloupec.sirka_exp);
    else if (sloupec.sirka_exp != 0)
        hodnota = hodnota.left(sloupec.sirka_exp);
    if (sloupec.info & kUvozovky)
        hodnota = QLatin1Char('"') + hodnota + QLatin1Char('"');
    // Any one of the four kBezObsahu bits suppresses the prefix; a constant text column is left
    // out because its value already is that text.
    if (!(sloupec.info & kBezObsahu) && sloupec.navesti_id != kTextovaKonstanta)
        hodnota = sloupec.text_obsahu + hodnota;
    return Zakoncit(sloupec, hodnota);
}

// Gives the heading without an ending, which the callers add, and without the column's content
// text, which goes before values only.
QString CBoUSExportTxt::FormatNadpisPole(const CAoUSestSloupec& sloupec, int i,
                                         const QStringList& nadpisy) const
{
    QString nadpis = nadpisy.value(i);
    // Headings are padded with blanks, never zeros, and modes 5 and 6 pad on the right.
    int mode = sloupec.GetInfoPole6();
    if (mode == 2)
        mode = 1;
    else if (mode == 4 || mode == 5 || mode == 6)
        mode = 3;
    if (sloupec.info & kPevnaSirka)
        FormatFixedField(nadpis, mode, sloupec.sirka_exp);
    else if (sloupec.sirka_exp != 0)
        nadpis = nadpis.left(sloupec.sirka_exp);
    if (sloupec.info & kUvozovky)
        nadpis = QLatin1Char('"') + nadpis + QLatin1Char('"');
    return nadpis;
}

QString CBoUSExportTxt::FormatNadpis(const CAoUSestSloupec& sloupec, int i,
                                     const QStringList& nadpisy) const
{
    return Zakoncit(sloupec, FormatNadpisPole(sloupec, i, nadpisy));
}

// Closes with the separator even in a column that has kKonecRadku, so that the value WriteRadek
// writes next stays on the heading's line.
QString CBoUSExportTxt::FormatPopisek(const CAoUSestSloupec& sloupec, int i,
                                      const QStringList& nadpisy) const
{
    return FormatNadpisPole(sloupec, i, nadpisy) + GetOddelovac();
}
