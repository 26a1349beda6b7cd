// The salary-statistics layouts of the user-report XML: their element tables, which fix the
// names, parents and kinds of the document's items, and their header tables, written at the
// first data row with values from the firm, the clerk, the report period and the clock.

#include "common/CAoAdresa.h"
#include "common/CAoOrganAdresa.h"
#include "common/CAoOrganizace.h"
#include "db/CDaoZulpasDataFirma.h"
#include "export/xml/CBoUSExportXML.h"
#include "payroll/core/CAoStavStat.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoStavStat.h"
#include "payroll/core/CBoUzivatel.h"
#include "payroll/rules/KodyKlasifikace.h"
#include "reports/stores/CDBSestavy.h"

#include <QDateTime>
#include <algorithm>
#include <vector>

namespace {

// A run of element-table rows that share kind, parent and flag.
struct SkupinaStruktury
{
    // The kind a newly created map entry gets: a structure label, or 0 for an item without one.
    qint32 druh;
    const char* rodic;
    bool element;
    std::vector<const char*> nazvy;
};

constexpr qint32 kStrRoot = CBoUSExportXML::kXmlRoot;
constexpr qint32 kStrRow = CBoUSExportXML::kXmlRow;
constexpr qint32 kStrElement = CBoUSExportXML::kXmlElement;

// Parents stand before their children. The items of zamestnanec have kind 0 here, while the ISPV
// tables label theirs as plain elements, and none of them gets a header row.
const std::vector<SkupinaStruktury>& strukturaIsp()
{
    static const std::vector<SkupinaStruktury> t = {
        {kStrRoot, "", true, {"ISP"}},
        {kStrElement,
         "ISP",
         true,
         {"rok", "AA0226", "ICOpredkladatele", "predkladatel", "autor", "mail", "telefon",
          "vytvoreno"}},
        {kStrElement, "ISP", true, {"zamestnavatel"}},
        {kStrElement,
         "zamestnavatel",
         true,
         {"AA0017", "AA0113", "AA0019", "AA0179", "AA0110", "AA0116", "AA0123", "AA0114", "AA0115",
          "AA0118", "AA0119"}},
        {kStrRow, "zamestnavatel", true, {"zamestnanec"}},
        {0,
         "zamestnanec",
         true,
         {"AA0126", "AA0231", "AA0211", "AA0224", "AA0033", "AA0013", "AA0125", "AA0130", "AA0131",
          "AA0225", "AA0216", "AA0132", "AA0133", "AA0134", "AA0135", "AA0136", "AA0137", "AA0127",
          "AA0128", "AA0129", "AA0138", "AA0139", "AA0140", "AA0141", "AA0142", "AA0143", "AA0144",
          "AA0145", "AA0146", "AA0147", "AA0148", "AA0160", "AA0162", "AA0150", "AA0239", "AA0240",
          "AA0151", "AA0152", "AA0153", "AA0154", "AA0155", "AA0156", "AA0157", "AA0163", "AA0161",
          "AA0237", "AA0238", "AA0158", "AA0159", "AA0165", "AA0166", "AA0167", "AA0168", "AA0091",
          "AA0210", "AA0218", "AA0219", "AA0690"}},
    };
    return t;
}

// Both ISPV structures begin alike.
std::vector<SkupinaStruktury> strukturaIspv(const std::vector<const char*>& subjekt,
                                            const std::vector<const char*>& zamestnanec)
{
    // The name ico stands here as an attribute of zamestnavatel and of zamestnanci, and both
    // subject lists bring it as an element too. AddLayout keys the document map by name alone, so
    // the order of these groups decides: the first ico sets kind and flag, the last one sets the
    // parent, zamestnanci.
    return {
        {kStrRoot, "", true, {"ispv"}},
        {kStrElement, "ispv", false, {"struktura", "verze", "podverze"}},
        {kStrElement, "ispv", true, {"parametry"}},
        {kStrElement, "parametry", false, {"desTeckaCarka"}},
        {kStrElement, "ispv", true, {"odesilatel"}},
        {kStrElement, "odesilatel", true, {"firma", "jmeno", "email", "telefon", "zprava"}},
        {kStrElement, "ispv", true, {"zamestnavatel"}},
        {kStrElement, "zamestnavatel", false, {"ico"}},
        {kStrElement, "zamestnavatel", true, {"ekonomickySubjekt"}},
        {kStrElement, "ekonomickySubjekt", true, subjekt},
        {kStrElement, "ispv", true, {"zamestnanci"}},
        {kStrElement, "zamestnanci", false, {"ico"}},
        {kStrRow, "zamestnanci", true, {"zamestnanec"}},
        {kStrElement, "zamestnanec", true, zamestnanec},
    };
}

const std::vector<SkupinaStruktury>& strukturaIspv2006()
{
    static const std::vector<SkupinaStruktury> t =
        strukturaIspv({"ico", "nazev", "ulicecp", "misto", "psc", "nuts4", "okec", "finkont",
                       "ksmlouva", "pocfyz", "pocfyzp"},
                      {"idzam",    "roknar",  "pohlavi",  "stobc",    "vzdelani", "czicse",
                       "mistovp",  "zamest",  "vedouci",  "povolani", "eviddny",  "konecep",
                       "fondsta",  "fondsje", "dobazam",  "odpracd",  "prescas",  "abscelk",
                       "absnemoc", "absplac", "absdovol", "mzda",     "poprav",   "poneprav",
                       "prippcas", "priplat", "nahrady",  "pohotov",  "cistmzda", "prumvyd"});
    return t;
}

const std::vector<SkupinaStruktury>& strukturaIspv2009()
{
    static const std::vector<SkupinaStruktury> t = strukturaIspv(
        {"ico", "nazev", "ulicecp", "misto", "psc", "lau1", "hrmzdyq", "poneq", "odpracdq",
         "prescasq", "abscelkq", "absplacq", "pocfyzq", "pocprepq", "oonq", "odmdpcq", "hoddpcq"},
        {"idzam",    "roknar",   "pohlavi", "stobc",   "vzdelani", "invald",   "mistovp",
         "czicse",   "zamest",   "vedouci", "kontopd", "dobazam",  "eviddny",  "konecep",
         "fondsta",  "fondsje",  "odpracd", "prescas", "abscelk",  "absplac",  "absdovol",
         "absnemoc", "absnemz",  "mzda",    "poprav",  "poneprav", "prippcas", "priplat",
         "nahrady",  "nahrnemz", "pohotov", "prumvyd"});
    return t;
}

// The identification number in eight characters, zeros in front.
QString icoStruktury(const QString& ico)
{
    // Cutting comes first because rightJustified pads but does not shorten by default: 1234567
    // becomes 01234567, 123456789 becomes 12345678, and an empty number becomes eight zeros.
    return ico.left(8).rightJustified(8, QLatin1Char('0'));
}

} // namespace

// Merges the element table of one layout into the document map, where entries already present
// survive in part, and builds the header table anew. The schema addresses are put together here
// from the two hosts, so SetHostySchemat has to be called earlier; a host set afterwards does not
// reach the header.
void CBoUSExportXML::AddLayout(qint32 struktura)
{
    // Whatever is neither kXmlIsp nor kXmlIspv takes the 2009 tables, so a further structure label
    // needs its own branch here and at rok2006 below.
    const std::vector<SkupinaStruktury>& tabulka = struktura == kXmlIsp    ? strukturaIsp()
                                                   : struktura == kXmlIspv ? strukturaIspv2006()
                                                                           : strukturaIspv2009();
    for (const SkupinaStruktury& s : tabulka)
        for (const char* n : s.nazvy) {
            // try_emplace leaves an existing entry untouched, so a name declared before keeps its
            // kind and its element or attribute flag.
            auto [it, nova] = m_dokument.try_emplace(QString::fromLatin1(n));
            if (nova) {
                it->second.druh = s.druh;
                it->second.element = s.element;
            }
            // The parent is overwritten even for an existing entry: the layout fixes the item's
            // place in the tree.
            it->second.rodic = QString::fromLatin1(s.rodic);
        }
    const auto radek = [](const char* nazev, const char* rodic, const QString& hodnota,
                          bool element) {
        return HlavickaRadek{QString::fromLatin1(nazev), QString::fromLatin1(rodic), hodnota,
                             element};
    };
    m_hlavicka.clear();
    if (struktura == kXmlIsp) {
        m_hlavicka = {
            radek("verze", "ISP", QStringLiteral("1.6"), false),
            radek("xmlns", "ISP", m_hostMf + QStringLiteral("/schemas/2004/ISP/1.6/"), false)};
        // Header rows with an empty value are slots that FillHeaderValues fills by parent and
        // name; these eight names have to match its ISP branch, or the item would keep no value.
        for (const char* n : {"rok", "AA0226", "ICOpredkladatele", "predkladatel", "autor", "mail",
                              "telefon", "vytvoreno"})
            m_hlavicka.push_back(radek(n, "ISP", QString(), true));
        return;
    }
    const bool rok2006 = struktura == kXmlIspv;
    // Structure number and schema path change together with the layout, while verze, podverze and
    // desTeckaCarka are the same in both. The two ico attributes differ only in their parent.
    m_hlavicka = {radek("struktura", "ispv",
                        rok2006 ? QStringLiteral("2006") : QStringLiteral("2009"), false),
                  radek("verze", "ispv", QStringLiteral("1"), false),
                  radek("podverze", "ispv", QStringLiteral("1"), false),
                  radek("xmlns", "ispv",
                        m_hostIspv + (rok2006 ? QStringLiteral("/ispv2006/schema/1")
                                              : QStringLiteral("/ispv2009/schema/1")),
                        false),
                  radek("desTeckaCarka", "parametry", QStringLiteral("."), false),
                  radek("ico", "zamestnavatel", QString(), false),
                  radek("ico", "zamestnanci", QString(), false)};
    for (const char* n : {"firma", "jmeno", "email", "telefon", "zprava"})
        m_hlavicka.push_back(radek(n, "odesilatel", QString(), true));
    // Only the subject's items that FillHeaderValues can supply are listed. The rest of the
    // element table, pocfyz and pocfyzp for 2006 and the names ending in q for 2009, gets no
    // header row.
    const std::vector<const char*> subjekt =
        rok2006 ? std::vector<const char*>{"ico",   "nazev", "ulicecp", "misto",   "psc",
                                           "nuts4", "okec",  "finkont", "ksmlouva"}
                : std::vector<const char*>{"ico", "nazev", "ulicecp", "misto", "psc", "lau1"};
    for (const char* n : subjekt)
        m_hlavicka.push_back(radek(n, "ekonomickySubjekt", QString(), true));
}

// Puts the run's values into the header table in place, choosing each by parent and name. It has
// to run before WriteHeaderItems and WriteRowHeaderItems, which only copy hodnota. Rows no branch
// matches, such as struktura or xmlns, keep the constants from AddLayout.
void CBoUSExportXML::FillHeaderValues()
{
    // A report without a salary-statistics layout has no header, and then the time state, which is
    // dereferenced below, need not exist.
    if (m_hlavicka.empty())
        return;
    const CAoObdobi& od = m_param.obdobiOd;
    const CAoObdobi& po = m_param.obdobiDo;
    // The year counts only when the period starts in a month from 1 to 12; otherwise rok is 0,
    // both in the document and in the search for the statistics state.
    const bool platne = od.GetMesic() >= 1 && od.GetMesic() <= 12 && od.GetRok() > 0;
    const quint16 rok = platne ? od.GetRok() : 0;
    // The month range is forced into 1 to 12 with the end not before the start: months 0 and 15
    // give 1-12, months 5 and 3 give 5-5.
    const int prvni = std::clamp(int(od.GetMesic()), 1, 12);
    const int posledni = std::max(std::min(12, int(po.GetMesic())), prvni);
    const CBoCasovyStav& stav = *m_data.GetCasovyStav();
    // With a null result the items taken from it are skipped and keep the value they had.
    const CAoStavStat* stat = stav.GetStavStatRef().Find(rok);
    CAoOrganAdresa firma;
    if (CDaoZulpasDataFirma* db = m_data.GetData<CDaoZulpasDataFirma>())
        firma = db->GetOrganAdresa(stav.GetOrganizaceId());
    const CBoUzivatelHodnoty& uzivatel = stav.GetUzivatelRef().GetHodnoty();
    const QString ico = icoStruktury(firma.organizace.ico_kod);
    const QString nazev = firma.organizace.GetNazev();
    // The prefix is part of the value: 12/34 56 becomes TE123456, and an empty number gives TE
    // alone.
    QString telefon = QStringLiteral("TE") + uzivatel.telefon;
    telefon.remove(QLatin1Char(' '));
    telefon.remove(QLatin1Char('/'));
    const QString vytvoreno = (m_hodiny ? m_hodiny() : QDateTime::currentDateTime())
                                  .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    for (HlavickaRadek& r : m_hlavicka) {
        const QString& n = r.nazev;
        const QString& p = r.rodic;
        if (p == QLatin1String("ISP")) {
            if (n == QLatin1String("rok"))
                r.hodnota = QString::number(rok);
            else if (n == QLatin1String("AA0226"))
                r.hodnota = QStringLiteral("%1-%2").arg(prvni).arg(posledni);
            else if (n == QLatin1String("ICOpredkladatele"))
                r.hodnota = ico;
            else if (n == QLatin1String("predkladatel"))
                r.hodnota = nazev;
            else if (n == QLatin1String("autor"))
                r.hodnota = uzivatel.uplne_jmeno;
            else if (n == QLatin1String("mail"))
                r.hodnota = uzivatel.uzivemail;
            else if (n == QLatin1String("telefon"))
                r.hodnota = telefon;
            else if (n == QLatin1String("vytvoreno"))
                r.hodnota = vytvoreno;
        } else if (p == QLatin1String("odesilatel")) {
            if (n == QLatin1String("firma"))
                r.hodnota = nazev;
            else if (n == QLatin1String("jmeno"))
                r.hodnota = uzivatel.uplne_jmeno;
            else if (n == QLatin1String("email"))
                r.hodnota = uzivatel.uzivemail;
            else if (n == QLatin1String("telefon"))
                r.hodnota = telefon;
            else if (n == QLatin1String("zprava"))
                r.hodnota = vytvoreno;
        } else if (n == QLatin1String("ico")) {
            // This test stands before the one on ekonomickySubjekt and ignores the parent, so one
            // branch serves the attributes of zamestnavatel and zamestnanci and the element of
            // ekonomickySubjekt. Placed after it, the last of these would stay empty.
            r.hodnota = ico;
        } else if (p == QLatin1String("ekonomickySubjekt")) {
            if (n == QLatin1String("nazev"))
                r.hodnota = nazev;
            else if (n == QLatin1String("ulicecp"))
                r.hodnota =
                    firma.adresa.ulice + QLatin1Char(' ') + firma.adresa.FormatCisloPopisne();
            else if (n == QLatin1String("misto"))
                r.hodnota = firma.adresa.FormatPosta();
            else if (n == QLatin1String("psc"))
                r.hodnota = firma.adresa.GetPsc();
            else if (stat && n == QLatin1String("nuts4"))
                r.hodnota = stat->texty.stat_nuts;
            else if (stat && n == QLatin1String("lau1"))
                r.hodnota = PrevedKodOkresu(stat->texty.stat_nuts);
            else if (stat && n == QLatin1String("okec"))
                r.hodnota = stat->texty.stat_okec;
            else if (stat && n == QLatin1String("finkont"))
                r.hodnota = QString::number(stat->kody.stat_vlast);
            else if (stat && n == QLatin1String("ksmlouva"))
                r.hodnota = QString::number(stat->kody.stat_ksml);
        }
    }
}

void CBoUSExportXML::WriteHeaderItems()
{
    for (const HlavickaRadek& r : m_hlavicka) {
        // Elements need an entry in the map, attributes do not: xmlns is in no element table and
        // would be lost if the test covered it too.
        if (r.element && m_dokument.count(r.nazev) == 0)
            continue;
        if (m_dokument.count(r.rodic) == 0)
            continue;
        if (const CAoXMLNodePtr e = AddDocItem(0, r.nazev, r.rodic, r.element, r.hodnota)) {
            // The index adds an entry for a name the map did not have, and the stored node
            // replaces one from an earlier header row of the same name.
            Polozka& p = m_dokument[r.nazev];
            p.uzel = e;
            AppendLineBreak(p.rodic);
        }
    }
}

void CBoUSExportXML::WriteRowHeaderItems()
{
    // None of the three layouts has a header row inside the row element; a header row there
    // would be written into every row.
    for (const HlavickaRadek& r : m_hlavicka) {
        // Here the parent must be an item of the row map, so header rows of the document level are
        // passed over.
        if (m_radek.count(r.rodic) == 0)
            continue;
        if (AddRowItem(0, r.nazev, r.rodic, r.element, r.hodnota))
            AppendLineBreak(r.rodic);
    }
}
