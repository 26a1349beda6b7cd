/*
 * Prints payment orders as fixed-width text forms. Inside the ZapisVystup callback ExportTxt
 * collects the order numbers, reads their rows together and then writes order by order:
 * WriteHlavicka, WritePolozka for each row, WritePata. These share m_prikaz, the rows of the
 * current order, and m_pocetPolozek, the item lines written so far, which both have to be set anew
 * for each order. Table lines come from resource texts that Sablona takes apart and VyplnitRadek
 * fills with cells.
 */
#include "export/text/CBoExportHP.h"

#include "common/Datum.h"
#include "common/Money.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "platform/StringTable.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPlatby.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <map>
#include <utility>

namespace {

constexpr int kHpBance = 1213;
constexpr int kHpPobocce = 1214;
constexpr int kHpNadpis = 1215;
constexpr int kHpMistoDatum = 1230;
constexpr int kHpPodpis = 1231;
constexpr int kHpPrazdnaPolozka = 1705;
constexpr int kHpCara = 1706;
constexpr int kHpRamPolozek = 1707;
constexpr int kHpRamPolozekUzavreny = 1708;
constexpr int kHpRamSpojeni = 1709;
constexpr int kHpRamHlavicky = 1710;
constexpr int kHpRamHlavickyUzavreny = 1711;
constexpr int kHpSpojeni = 1713;
constexpr int kHpNadpisyHlavicky = 1714;
constexpr int kHpRadekHlavicky = 1715;
constexpr int kHpNadpisyMeny = 1716;
constexpr int kHpNadpisyPolozek = 1717;
constexpr int kHpRadekPolozky = 1718;
constexpr int kHpChyba = 6123;
constexpr int kHpTitulTiskarna = 6124;
constexpr int kHpTitulSoubor = 6125;
constexpr int kHpUspechTiskarna = 6126;
constexpr int kHpUspechSoubor = 6127;

// The item lines a form is filled up to; an order with more rows simply gets a longer form.
constexpr int kHpPolozekNaFormulari = 10;

} // namespace

CBoExportHP::Sablona CBoExportHP::Sablona::Rozebrat(const QString& format)
{
    // A table line whose "%-N.Ns" places take the cells in turn, each left-aligned in N
    // characters and cut to them.
    static const QRegularExpression misto(QStringLiteral("%-(\\d+)\\.(\\d+)s"));
    // The pieces of text and the places alternate, starting and ending with a piece, so casti
    // always has one entry more than sirky. "|%-5.5s|%-3.3s|" gives three pieces "|", the widths 5
    // and 3 and the length 11.
    Sablona sablona;
    qsizetype od = 0;
    for (QRegularExpressionMatchIterator it = misto.globalMatch(format); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        sablona.casti.push_back(format.mid(od, m.capturedStart() - od));
        sablona.sirky.push_back(m.captured(1).toInt());
        od = m.capturedEnd();
    }
    // The rest after the last place is added even when it is empty, because VyplnitRadek ends each
    // line with casti.back().
    sablona.casti.push_back(format.mid(od));
    for (const QString& cast : sablona.casti)
        sablona.delka += cast.size();
    for (const int sirka : sablona.sirky)
        sablona.delka += sirka;
    return sablona;
}

QString CBoExportHP::VyplnitRadek(int id, std::initializer_list<Bunka> bunky)
{
    // Every order repeats its head's and items' lines: each text is taken apart once.
    auto it = m_sablony.find(id);
    if (it == m_sablony.end())
        it = m_sablony.emplace(id, Sablona::Rozebrat(platform::tr(id))).first;
    // A reference into the map is enough, since std::map does not move its entries when others are
    // added.
    const Sablona& sablona = it->second;
    // Each cell is laid out in the line itself and then cut or filled to its place.
    QString radek;
    radek.reserve(sablona.delka);
    // A cell only views its text, so the caller's strings have to live until this call returns.
    // Fewer cells than places leave the remaining places blank; cells beyond the last place are
    // not used.
    const Bunka* bunka = bunky.begin();
    for (std::size_t i = 0; i < sablona.sirky.size(); ++i) {
        radek += sablona.casti[i];
        const qsizetype od = radek.size();
        if (bunka != bunky.end()) {
            if (bunka->pole > 0)
                FormatFieldDo(radek, QStringView(), bunka->text, bunka->pole, 0, false);
            else
                radek += bunka->text;
            ++bunka;
        }
        // Measured from the start of the cell: in a place of 5, "ABC" gets two blanks and
        // "ABCDEFG" is cut to "ABCDE". The columns after it therefore stay where the resource text
        // has them.
        radek.resize(od + sablona.sirky[i], QLatin1Char(' '));
    }
    radek += sablona.casti.back();
    return radek;
}

namespace {

QString hpRadekAviza(const QString& avizo, int index)
{
    // QList::value gives an empty string for a line the text does not have, so a notice of one
    // line leaves the branch empty.
    return avizo.split(QLatin1Char('\n')).value(index);
}

} // namespace

CBoExportHP::CBoExportHP(const CAoSestParam& param, CDBSestavy& data, CBoExportTxtInfo& info)
    : CBoExport(param, data, info), m_dnes(COleDateTime::GetCurrentTime())
{
    m_chyba = platform::tr(kHpChyba);
    const bool tiskarna = ZvolitVystup(QStringLiteral("HPRIKAZY.TXT"), m_data.GetSlozkaTisku());
    m_titul = platform::tr(tiskarna ? kHpTitulTiskarna : kHpTitulSoubor);
    m_uspech = platform::tr(tiskarna ? kHpUspechTiskarna : kHpUspechSoubor);
    m_zrusitelny = true;
}

int CBoExportHP::ExportTxt(bool disketa, CDaoProgress* prubeh)
{
    Q_UNUSED(disketa);
    m_prubeh = prubeh;
    SetFilePath(QString(), false, 0);
    return ZapisVystup([this] {
        // The groups are read whole first, then the rows of all of them in one range read
        // (one read per order took most of the export's time).
        std::vector<qint32> prikazy;
        CDBSestavyPlatby platby(m_data);
        platby.OpenPlatbySkupiny();
        for (CAoPlatbaRadek skupina; platby.ReadPlatbySkupina(skupina);)
            prikazy.push_back(skupina.cislo_prikazu);
        platby.CloseSouhrn();
        std::map<qint32, std::map<qint32, CAoPlatbaRadek>> radkyPrikazu;
        // An empty list has no smallest or largest number to dereference, so the read is left out.
        if (!prikazy.empty()) {
            const auto [prvni, posledni] = std::minmax_element(prikazy.begin(), prikazy.end());
            // The range can also bring in orders that lie between the listed numbers. With 5 and 9
            // listed, rows of 7 may be read too, but the loop below goes by prikazy and does not
            // look them up.
            platby.ReadPlatbyHPrikazy(*prvni, *posledni, radkyPrikazu);
        }
        m_firma.clear();
        if (!prikazy.empty())
            m_data.GetData<CDaoZulpasDataPracovnik>()->GetFirmaOrganizaceText(m_firma);
        if (m_prubeh)
            m_prubeh->SetRange(0, int(prikazy.size()));
        // The forms follow the order in which the groups were read, not the order numbers.
        for (const qint32 prikaz : prikazy) {
            m_prikaz.clear();
            if (const auto radky = radkyPrikazu.find(prikaz); radky != radkyPrikazu.end())
                m_prikaz = std::move(radky->second);
            // WritePata leaves the counter at ten or more, so without this the next form would get
            // no filling lines.
            m_pocetPolozek = 0;
            qint32 castka = 0;
            qint32 poplatky = 0;
            for (const auto& [poradi, platba] : m_prikaz) {
                // Crowns and hellers are added up apart and nothing is carried here: 10.60 and
                // 5.70 reach FormatCastkaKcHal2 as 15 and 130. poplatky holds the hellers.
                const auto [koruny, halere] = platba.GetCastka();
                castka += koruny;
                poplatky += halere;
            }
            // An order without rows gets no form; the head below also needs a first row to take
            // the bank and the payer from.
            if (m_prikaz.empty())
                continue;
            WriteHlavicka(m_prikaz.begin()->second, FormatCastkaKcHal2(castka, poplatky),
                          GetSpolecnyKonstSymbol());
            for (const auto& [poradi, platba] : m_prikaz)
                WritePolozka(platba);
            WritePata();
            KrokPrubehu();
        }
    });
}

QString CBoExportHP::GetSpolecnyKonstSymbol() const
{
    QString symbol;
    for (const auto& [poradi, platba] : m_prikaz) {
        // The first symbol that is not empty becomes the one to match, and a row that then differs
        // ends the search with an empty result. So 0558 and 0558 give 0558, while 0558 and 0308
        // give nothing.
        if (symbol.isEmpty())
            symbol = platba.c_konst_symbol;
        if (platba.c_konst_symbol != symbol)
            return {};
    }
    return symbol;
}

void CBoExportHP::WriteHlavicka(const CAoPlatbaRadek& prvni, const QString& celkem,
                                const QString& konstSymbol)
{
    // The label is cut or filled to 5 characters and the bank to 48, so with the 5 characters of
    // the separator and one blank the heading starts after 59 characters, however long the bank's
    // name is.
    WriteLine(platform::tr(kHpBance).leftJustified(5, QLatin1Char(' '), true) +
              QStringLiteral("   : ") +
              hpRadekAviza(prvni.avizo, 0).leftJustified(48, QLatin1Char(' '), true) +
              QLatin1Char(' ') + platform::tr(kHpNadpis));
    WriteLine(platform::tr(kHpPobocce) + QStringLiteral(" : ") + hpRadekAviza(prvni.avizo, 1));
    WriteLine(QString());
    for (const int id :
         {kHpRamSpojeni, kHpSpojeni, kHpRamHlavicky, kHpNadpisyHlavicky, kHpRamHlavickyUzavreny})
        WriteResLine(id);
    // A first row without a date makes the form a control print.
    const QString splatnost = prvni.datum.GetStatus() == COleDateTime::valid
                                  ? FormatDatum(prvni.splatnost)
                                  : QStringLiteral("KONT. TISK");
    WriteLine(VyplnitRadek(kHpRadekHlavicky, {{prvni.d_zadany_ucet, 18},
                                              {prvni.d_bankakod},
                                              {celkem, 15},
                                              {splatnost},
                                              {konstSymbol, 10}}));
    for (const int id : {kHpRamPolozek, kHpNadpisyMeny, kHpRamPolozekUzavreny, kHpNadpisyPolozek,
                         kHpRamPolozekUzavreny})
        WriteResLine(id);
}

void CBoExportHP::WritePolozka(const CAoPlatbaRadek& platba)
{
    const auto [koruny, halere] = platba.GetCastka();
    const QString castka = FormatCastkaKcHal2(koruny, halere);
    WriteLine(VyplnitRadek(kHpRadekPolozky, {{platba.c_zadany_ucet, 18},
                                             {platba.c_bankakod},
                                             {castka, 15},
                                             {platba.c_var_symbol, 10},
                                             {platba.c_konst_symbol, 10},
                                             {platba.c_spec_symbol, 10}}));
    // Counted here so that WritePata knows how many lines are still free.
    ++m_pocetPolozek;
}

void CBoExportHP::WritePata()
{
    // An order of three rows gets seven empty lines; one of ten or more gets none.
    for (; m_pocetPolozek < kHpPolozekNaFormulari; ++m_pocetPolozek)
        WriteResLine(kHpPrazdnaPolozka);
    WriteResLine(kHpCara);
    WriteLine(QString());
    WriteLine(QString());
    WriteResLine(kHpCara);
    WriteLine(QString(10, QLatin1Char(' ')) + platform::tr(kHpMistoDatum) +
              QString(20, QLatin1Char(' ')) + platform::tr(kHpPodpis));
    WriteLine(QString());
    // m_dnes is taken once in the constructor, so all forms of a run bear the same date even when
    // it passes midnight.
    WriteLine(FormatDatum(m_dnes) + QLatin1Char(' ') + m_firma);
    WriteResLine(kHpCara);
}
