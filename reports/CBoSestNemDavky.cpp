/*
 * Lays out two variants of a benefit list, one for the rules before 2009 and one for those after,
 * and prints them from that stored layout. BuildPages loads rows and groups for one office at a
 * time, converts both database row types to the shared Radek, and passes the groups on to be drawn
 * as headings, rows and totals. The running state is m_radek, the next free line of the current
 * page, where 0 means that a page must be opened before drawing. Drawing helpers therefore rely on
 * novaStranaPodleTreby having run first. DrawPage later only replays the finished pages.
 */
#include "reports/CBoSestNemDavky.h"

#include "common/CAoBankSpojeni.h"
#include "common/CAoObdobi.h"
#include "common/CAoOrganizace.h"
#include "common/Datum.h"
#include "common/FormatPocty.h"
#include "common/Money.h"
#include "common/VypocetCisla.h"
#include "db/CAoStavKonfigHodnoty.h"
#include "db/CDaoZulpasDataFirma.h"
#include "db/recordsets/ZsestNemDavky.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/RedukovaneZaklady.h"
#include "payroll/rules/VyrovnaniNahrad.h"
#include "platform/COleDateTimeInline.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyNemDavky.h"

#include <QStringList>
#include <algorithm>
#include <memory>

namespace {

constexpr int kNdPismo9 = 9;
constexpr int kNdPismo9Tucne = 265;
constexpr int kNdPismo8 = 8;
constexpr int kNdPismo6 = 6;
constexpr int kNdPismoSymbolu = 2314;
constexpr int kNdPlna = 1;
constexpr int kNdTeckovana = 1001;
// Full width of the layout: horizontal rules run from 0 to here and the amounts end here, so the
// column positions used below must stay under it.
constexpr int kNdSirka = 2700;

// Lines `od` to `do` of a composite text, each followed by a line break.
QString ndRadkyKlice(const QString& klic, int od, int po)
{
    const QStringList casti = klic.split(u'\n');
    QString text;
    for (int i = od; i <= po; ++i)
        text += casti.value(i) + u'\n';
    return text;
}

// Ten-thousandths of a crown from whole crowns and their decimal part.
qint64 ndMena(qint32 koruny, qint16 desetitisiciny)
{
    return qint64(koruny) * 10000 + desetitisiciny;
}

// Row of the list from 2009. It carries start and end minutes, an assessment base and its own
// text; cast14 and redu90 keep their defaults because only the older calculation reads them.
CBoSestNemDavkyList::Radek ndRadek(const CAoNemDavkaRadek09& z)
{
    CBoSestNemDavkyList::Radek r;
    r.utvar = z.utvar_id;
    r.stred = z.stred_id;
    r.doklad = z.doklad;
    r.klic = z.klic;
    r.osobniCislo = z.osobni_cislo;
    r.rodneCislo = z.rodne_cislo;
    r.varsymb = z.varsymb;
    r.text = z.text;
    r.od = z.nepr_od;
    r.po = z.nepr_do;
    r.dny = z.dny;
    r.dny2 = z.dny2;
    r.minzac = z.minzac;
    r.minkon = z.minkon;
    r.minuty = z.minuty;
    r.zapVyd = z.zap_vyd;
    r.zapDes = z.zap_des;
    r.vymZaklad = z.vym_zaklad;
    r.sazba = z.sazba;
    r.castka = z.castka;
    r.kod = z.kod;
    r.mesicOpravy = z.odkud;
    return r;
}

// Row of the list before 2009. The minzac and minkon fields stay at -1, and text stays empty,
// which is why the group heading takes its description from the catalogue for this list.
CBoSestNemDavkyList::Radek ndRadek(const CAoNemDavkaRadek& z)
{
    CBoSestNemDavkyList::Radek r;
    r.utvar = z.utvar_id;
    r.doklad = z.doklad;
    r.klic = z.klic;
    r.osobniCislo = z.osobni_cislo;
    r.rodneCislo = z.rodne_cislo;
    r.od = z.nepr_od;
    r.po = z.nepr_do;
    r.dny = z.dny;
    r.dny2 = z.dny2;
    r.minuty = z.minuty;
    r.zapVyd = z.zap_vyd;
    r.zapDes = static_cast<qint16>(z.zap_des);
    r.cast14 = z.cast14;
    r.redu90 = z.redu90;
    r.sazba = z.sazba;
    r.castka = z.castka;
    r.kod = static_cast<quint16>(z.kod);
    r.mesicOpravy = static_cast<quint8>(z.vazba);
    return r;
}

// Only -1 means no document number; 0 would be printed as "0".
QString ndDoklad(qint32 doklad)
{
    return doklad == -1 ? QString() : QString::number(doklad);
}

// Takes hundredths of a crown, so 12345 is split into 123 and 45. Zero and negative amounts leave
// the column blank.
QString ndKladne(qint64 halere)
{
    return halere > 0 ? FormatCastkaKcHal(qint32(halere / 100), qint32(halere % 100)) : QString();
}

} // namespace

CBoSestNemDavkyList::CBoSestNemDavkyList(int druh, CDBSestavy* sestavy, const CAoSestParam& param,
                                         bool stary)
    : CBoSestava(druh, sestavy, param), m_sestavy(sestavy), m_stary(stary)
{
    // Only an explicit "0" switches repetition or bold face off. A missing parameter line reads as
    // an empty string and leaves the option on. The older list ignores these parameters and keeps
    // the defaults.
    if (!m_stary) {
        const QStringList volby = param.lst_param.split(u'\n');
        m_opakovat = volby.value(0) != QStringLiteral("0");
        m_tucne = volby.value(1) != QStringLiteral("0");
        m_pokracovani = param.txt_param.split(u'\n').value(0);
    }
}

bool CBoSestNemDavkyList::IsVyrovnani(quint16 kod)
{
    return IsVyrovnaniNahrady(kod);
}

// The result can be null, so callers check it and fall back to blank or plain text.
const CBoSlozkyStav* CBoSestNemDavkyList::katalog() const
{
    // The catalogue of the period state handed to the report: no employee is open when the
    // pages are laid out.
    const CBoCasovyStav* stav = GetCasovyStav();
    return stav ? &stav->GetSlozkyStavRef() : FindSlozky();
}

// Id 0 is resolved to the office in the firm's configuration; the result is still 0 when there is
// no period state, and GetTextUradu then returns an empty text.
qint32 CBoSestNemDavkyList::urad(qint32 id) const
{
    if (id != 0)
        return id;
    const CBoCasovyStav* stav = GetCasovyStav();
    return stav ? stav->GetKonfigRef().soc_sprava : 0;
}

QString CBoSestNemDavkyList::GetTextUradu(qint32 id) const
{
    const qint32 org = urad(id);
    if (org == 0)
        return {};
    QString symbol;
    if (m_sestavy) {
        if (const CAoBankSpojeni* spojeni = m_sestavy->FindBankSpojeni(org))
            symbol = spojeni->varsymb;
        // The account code is looked up second so that it overrides the symbol of the bank
        // connection; an empty code leaves that symbol in place.
        if (CDaoZulpasDataFirma* data = m_sestavy->GetData<CDaoZulpasDataFirma>()) {
            CAoOrganizace organizace;
            data->LoadOrganizace(m_sestavy->GetFirmaId(), org, &organizace);
            if (!organizace.ucetni_kod.isEmpty())
                symbol = organizace.ucetni_kod;
        }
    }
    return LoadText(1580) + QStringLiteral(": ") + symbol;
}

void CBoSestNemDavkyList::SpocitatRedukovany(const Radek& r, qint64& zaklad, qint64& denni)
{
    zaklad = 0;
    denni = 0;
    // Negative earnings mean that none are known. They are passed on as exactly -1, without the
    // decimal part, so that the marker is not blurred.
    const qint64 hodnota = r.zapVyd < 0 ? -1 : ndMena(r.zapVyd, r.zapDes);
    const CAoObdobi obdobi(static_cast<quint8>(r.od.GetMonth()),
                           static_cast<quint16>(r.od.GetYear()));
    // Either flag on the row selects the 2009 reduction, regardless of the date; otherwise the
    // general rule for the period of the first day applies.
    const bool podle09 = r.cast14 == 1 || r.redu90 == 1;
    // Rows of this code with neither flag nor rate show no base at all, so both results stay 0.
    if (r.kod == 2406 && !podle09 && r.sazba == 0)
        return;
    zaklad = podle09 ? ComputeRedukovanyZaklad09(obdobi, hodnota)
                     : ComputeRedukovanyZaklad(obdobi, hodnota);
    // The daily amount: the reduced base times the rate per ten thousand, up to whole crowns.
    const qint64 soucin = zaklad * r.sazba;
    // Adding 9999 before the division rounds any remainder up: base 1001 at rate 6900 gives
    // 6906900, then 6916899 / 10000 = 691 instead of 690.69. A negative product needs no addition,
    // since integer division already truncates towards zero. Without a rate the base is still
    // returned and the daily amount stays 0.
    if (r.sazba > 0)
        denni = soucin > 0 ? (soucin + 9999) / 10000 : soucin / 10000;
}

int CBoSestNemDavkyList::BuildPages()
{
    const quint8 trideni = Param().tridit;
    // Under sort orders 4 to 6 of the newer list the page header carries no office symbol. The
    // empty m_hlavickaUradu is also the signal by which BuildSekceUradu prints the symbol inside
    // the list, wherever it changes.
    const bool bezHlavicky = !m_stary && trideni >= 4 && trideni <= 6;
    m_hlavickaUradu = bezHlavicky ? QString() : GetTextUradu(0);
    std::vector<qint32> urady;
    if (m_sestavy) {
        if (m_stary)
            CDBSestavyNemDavky(*m_sestavy).LoadNemDavkySpravy(urady);
        else
            CDBSestavyNemDavky(*m_sestavy).LoadNemDavky09Spravy(urady);
    }
    // An empty list still shows the firm's own office, so that one section is always built.
    if (urady.empty())
        urady.push_back(urad(0));
    for (const qint32 u : urady) {
        // Groups refer to their rows by index into m_radky, so the rows of the previous office
        // must be gone before this office's are added, and they must keep the order in which they
        // were loaded.
        m_radky.clear();
        std::vector<CAoNemDavkaSkupina> skupiny;
        if (!bezHlavicky)
            m_hlavickaUradu = GetTextUradu(u);
        if (m_sestavy && m_stary) {
            std::vector<CAoNemDavkaRadek> radky;
            CDBSestavyNemDavky(*m_sestavy).LoadNemDavky(u, radky, skupiny);
            for (const CAoNemDavkaRadek& z : radky)
                m_radky.push_back(ndRadek(z));
        } else if (m_sestavy) {
            std::vector<CAoNemDavkaRadek09> radky;
            CDBSestavyNemDavky(*m_sestavy).LoadNemDavky09(u, radky, skupiny);
            for (const CAoNemDavkaRadek09& z : radky)
                m_radky.push_back(ndRadek(z));
        }
        BuildSekceUradu(u, skupiny);
        m_radek = 0;
    }
    return static_cast<int>(m_definice.PocetStran());
}

void CBoSestNemDavkyList::novaStranaPodleTreby()
{
    if (m_radek != 0)
        return;
    m_definice.AddStrana(0, 0, {m_urad, 0, 0}, {}, 0, {}, m_hlavickaUradu);
    m_definice.SetFont(kNdPismo9);
    DrawZahlavi();
    m_radek = 3;
}

void CBoSestNemDavkyList::DrawZahlavi()
{
    m_definice.SetFont(kNdPismo9Tucne);
    // Captions are placed through y(), so the line is set first: the two rows land at -50 and
    // -100, with the rule below them at -140.
    m_radek = 1;
    struct Nadpis
    {
        int x;
        const char* text;
    };
    // The captions of the two header lines; "Částka" ends at the right edge.
    static const Nadpis starsi[2][9] = {
        {{0, "Doklad"},
         {250, "Útvar"},
         {450, "Jméno"},
         {850, "Od"},
         {1000, "Do"},
         {1200, "Dny"},
         {1600, "Propl."},
         {1800, "Započ. výdělek"},
         {2350, "Sazba"}},
        {{250, "os. číslo"}, {450, "Rodné číslo"}, {1800, "RDVZ (Kč)"}, {2150, "DVZ    (Kč)"}}};
    static const Nadpis od2009[2][10] = {
        {{0, "Doklad"},
         {250, "Útvar"},
         {450, "Jméno"},
         {850, "Od"},
         {970, "Do"},
         {1120, "Dny"},
         {1410, "Propl."},
         {1700, "Hodiny"},
         {1900, "Výdělek (NVZ)"},
         {2350, "Sazba"}},
        {{250, "os. číslo"}, {450, "Rodné číslo"}, {1900, "RVZ (Kč)"}, {2150, "VZ    (Kč)"}}};
    for (int radek = 0; radek < 2; ++radek) {
        const int yy = y() - 50 * radek;
        const Nadpis* nadpisy = m_stary ? starsi[radek] : od2009[radek];
        const int pocet = m_stary ? 9 : 10;
        // The second caption row has fewer entries than the array. The rest are zero-initialised,
        // and the null text ends the loop.
        for (int i = 0; i < pocet && nadpisy[i].text; ++i) {
            QString text = QString::fromUtf8(nadpisy[i].text);
            // Sorted by cost centre, the list shows the cost centre in the unit's column.
            if (!m_stary && radek == 0 && i == 1 && Param().tridit == 7)
                text = QStringLiteral("Středisko");
            m_definice.TextLeft(nadpisy[i].x, yy, text);
        }
    }
    m_definice.TextRight(kNdSirka, y(), QStringLiteral("Částka"));
    m_definice.SetFont(kNdPismo9);
    m_radek = 3;
    m_definice.Line(0, -140, kNdSirka, 0, kNdPlna);
}

// Walks the groups in loaded order and closes an employee's total when the key changes, so groups
// of one employee must be adjacent. Each section starts on a new page.
void CBoSestNemDavkyList::BuildSekceUradu(qint32 u, const std::vector<CAoNemDavkaSkupina>& skupiny)
{
    m_urad = u;
    m_radek = 0;
    // Each office's list is sent to that office: its totals hold its own employees only.
    m_skupin = 0;
    m_celkem = m_celkemMinut = m_celkemDnu = m_celkemPuldnu = 0;
    QString predchoziKlic;
    // A placeholder that differs from real numbers, so that the first group counts as a new
    // employee and prints its unit and name.
    QString predchoziCislo = QStringLiteral("NEZADANO");
    QString predchoziBlok;
    int radkuPracovnika = 0;
    const auto soucetPracovnika = [&] {
        if (m_radek > kPosledniRadek)
            m_radek = 0;
        novaStranaPodleTreby();
        DrawSoucet(5949, m_pracovnikCastka);
        radkuPracovnika = 0;
        m_pracovnikCastka = m_pracovnikMinut = m_pracovnikDnu = m_pracovnikPuldnu = 0;
    };
    m_pracovnikCastka = m_pracovnikMinut = m_pracovnikDnu = m_pracovnikPuldnu = 0;
    for (const CAoNemDavkaSkupina& skupina : skupiny) {
        // A group whose first row is not among the loaded rows is skipped, because its heading
        // reads that row directly.
        if (skupina.prvni < 0 || static_cast<std::size_t>(skupina.prvni) >= m_radky.size())
            continue;
        const Radek& prvni = m_radky[static_cast<std::size_t>(skupina.prvni)];
        const QString klic = ndRadkyKlice(prvni.klic, m_stary ? 0 : 1, 4);
        // The row count prevents a total from being printed before the first employee has any
        // rows.
        if (klic != predchoziKlic && radkuPracovnika > 0)
            soucetPracovnika();
        predchoziKlic = klic;
        const bool novy = prvni.osobniCislo != predchoziCislo;
        predchoziCislo = prvni.osobniCislo;
        bool blok = false;
        if (!m_stary && m_hlavickaUradu.isEmpty()) {
            const QString radek0 = prvni.klic.section(u'\n', 0, 0);
            blok = radek0 != predchoziBlok;
            predchoziBlok = radek0;
        }
        radkuPracovnika += BuildSkupina(skupina, novy, blok);
        ++m_skupin;
    }
    // Closes the last employee, whom no key change follows. It runs for an empty section too, so
    // an office without groups gets a page with a zero total but no section total or signatures.
    soucetPracovnika();
    if (m_skupin > 0) {
        if (m_radek + 7 > kPosledniRadek)
            m_radek = 0;
        novaStranaPodleTreby();
        // DrawSoucet reads minutes and days from the employee sums, so the section sums are copied
        // there for the last call. The next section clears them again before use.
        m_pracovnikMinut = m_celkemMinut;
        m_pracovnikDnu = m_celkemDnu;
        m_pracovnikPuldnu = m_celkemPuldnu;
        DrawSoucet(5950, m_celkem);
        DrawPodpisy();
    }
}

int CBoSestNemDavkyList::BuildSkupina(const CAoNemDavkaSkupina& skupina, bool novy, bool blok)
{
    if (m_radek + 4 > kPosledniRadek)
        m_radek = 0;
    const int presah = m_radek + skupina.pocet + 5 - 32;
    if (presah == 1 || presah == 2)
        m_radek = 0;
    novaStranaPodleTreby();
    DrawHlavickaSkupiny(skupina, novy, blok);
    int pocet = 0;
    qint32 predchoziDoklad = 0;
    for (int i = 0; i < skupina.pocet; ++i) {
        const std::size_t index = static_cast<std::size_t>(skupina.prvni + i);
        if (index >= m_radky.size())
            break;
        const Radek& r = m_radky[index];
        // Rows are counted before settlements are skipped, so an employee with nothing but
        // settlements still gets a total.
        ++pocet;
        m_celkem += r.castka;
        m_pracovnikCastka += r.castka;
        if (m_stary) {
            if (r.minuty > 0) {
                m_celkemMinut += r.minuty;
                m_pracovnikMinut += r.minuty;
            }
            qint32 dny = r.dny;
            // When minutes are recorded, one positive day is taken off the sum: 5 days with 240
            // minutes add 4 days and 240 minutes. With minutes of -1 all 5 days count. Negative
            // days move one towards zero whatever the minutes are, so -3 adds -2.
            if (r.minuty != -1 && dny > 0)
                --dny;
            else if (dny < 0)
                ++dny;
            m_celkemDnu += dny;
            m_pracovnikDnu += dny;
            m_celkemPuldnu += r.dny2;
            m_pracovnikPuldnu += r.dny2;
        }
        if (m_radek > kPosledniRadek)
            m_radek = 0;
        // Settlements are already in the sums at this point and only their printing is skipped.
        // Since predchoziDoklad is not updated, the next printed row is compared with the last
        // printed one.
        if (!m_stary && IsVyrovnani(r.kod))
            continue;
        novaStranaPodleTreby();
        if (i == 0)
            DrawPrvniRadek(r, novy);
        else
            DrawDalsiRadek(r, r.doklad != predchoziDoklad);
        predchoziDoklad = r.doklad;
    }
    return pocet;
}

QString CBoSestNemDavkyList::jmenoRadku(const Radek& r) const
{
    return r.klic.section(u'\n', m_stary ? 2 : 3, m_stary ? 2 : 3).section(u'\t', 0, 0);
}

QString CBoSestNemDavkyList::jednotkaRadku(const Radek& r) const
{
    const CDaoZulpasDataFirma* data =
        m_sestavy ? m_sestavy->GetData<CDaoZulpasDataFirma>() : nullptr;
    if (!data)
        return {};
    if (!m_stary && Param().tridit == 7)
        return data->GetStredText(r.stred);
    return data->GetUtvarText(r.utvar);
}

void CBoSestNemDavkyList::tecky()
{
    m_definice.SetFont(kNdPismo9);
    ++m_radek;
    m_definice.Line(0, 10 - 50 * m_radek, kNdSirka, 0, kNdTeckovana);
}

void CBoSestNemDavkyList::DrawHlavickaSkupiny(const CAoNemDavkaSkupina& skupina, bool novy,
                                              bool blok)
{
    const Radek& prvni = m_radky[static_cast<std::size_t>(skupina.prvni)];
    // The symbol takes a line of its own, so yy below must be computed only after m_radek has
    // moved on.
    if (blok) {
        m_definice.SetFont(kNdPismo9);
        m_definice.TextLeft(0, y(), LoadText(1580) + QStringLiteral(": "));
        m_definice.SetFont(kNdPismoSymbolu);
        m_definice.TextLeft(450, y(), prvni.varsymb);
        ++m_radek;
    }
    const int yy = y();
    m_definice.SetFont(kNdPismo9Tucne);
    m_definice.TextLeftIn(0, yy, ndDoklad(prvni.doklad), 250, 0);
    if (m_stary) {
        m_definice.TextLeftIn(250, yy, jednotkaRadku(prvni), 200, 0);
        m_definice.TextLeftIn(450, yy, jmenoRadku(prvni), 400, 0);
    } else {
        // The font is set even when unit and name are omitted; the bold face needed for the period
        // is therefore selected again afterwards.
        m_definice.SetFont(novy || m_tucne ? kNdPismo9Tucne : kNdPismo8);
        if (novy || m_opakovat) {
            m_definice.TextLeftIn(250, yy, jednotkaRadku(prvni), 200, 0);
            m_definice.TextLeftIn(450, yy, jmenoRadku(prvni), 400, 0);
        }
    }
    m_definice.SetFont(kNdPismo9Tucne);
    m_definice.TextLeft(850, yy, FormatDenMesic(skupina.od));
    m_definice.TextLeft(sirkaX(970, 1000), yy, FormatDenMesic(skupina.po));
    QString dny = CBoSlozkyStav::FormatDnyHodiny(static_cast<qint16>(skupina.dny), -1, false);
    // A settlement shows the month it corrects in place of the number of days, or nothing when no
    // month is given.
    if (!m_stary && IsVyrovnani(prvni.kod)) {
        dny.clear();
        if (prvni.mesicOpravy != 0) {
            const CBoSlozkyStav* slozky = katalog();
            dny = LoadText(6609) + QLatin1Char(' ') +
                  (slozky ? slozky->FormatMesicZpet(prvni.mesicOpravy) : QString());
        }
    }
    m_definice.TextRightIn(sirkaX(1370, 1450), yy, dny, 250, 0);
    // Earnings of -1 on the first row mean none are known, so the column stays blank instead of
    // showing a false amount. The newer list prints hundredths, so a decimal part of 5000
    // ten-thousandths becomes 50.
    if (prvni.zapVyd != -1) {
        const QString vydelek = m_stary
                                    ? FormatCastkaCurrency(ndMena(skupina.zap_vyd, skupina.zap_des))
                                    : FormatCastkaKcHal(skupina.zap_vyd, skupina.zap_des / 100);
        m_definice.TextRightIn(sirkaX(2100, 2050), yy, vydelek, sirkaX(200, 250), 0);
    }
    m_definice.SetFont(kNdPismo9Tucne);
    QString popis = prvni.text;
    if (m_stary) {
        const CBoSlozkyStav* slozky = katalog();
        popis = slozky ? slozky->GetZkratka(prvni.kod) : QString();
    }
    m_definice.TextLeftIn(2150, yy, popis, 500, 0);
    m_definice.TextRight(kNdSirka, yy, FormatCastka(skupina.castka));
    tecky();
}

void CBoSestNemDavkyList::DrawPrvniRadek(const Radek& r, bool novy)
{
    // In the newer list, the repeat option governs the personal and birth numbers as well as the
    // unit and name in the heading.
    if (m_stary || novy || m_opakovat) {
        m_definice.SetFont(kNdPismo8);
        m_definice.TextLeftIn(250, y(), r.osobniCislo, 200, 0);
        m_definice.TextLeft(450, y(), r.rodneCislo);
    }
    kresliSpolecne(r);
}

void CBoSestNemDavkyList::DrawDalsiRadek(const Radek& r, bool jinyDoklad)
{
    if (!m_stary) {
        // The document number is repeated only when it differs from that of the last printed row.
        if (jinyDoklad) {
            m_definice.SetFont(kNdPismo9Tucne);
            m_definice.TextLeftIn(0, y(), ndDoklad(r.doklad), 250, 0);
        }
        m_definice.SetFont(kNdPismo8);
        m_definice.TextLeft(450, y(), m_pokracovani);
    }
    kresliSpolecne(r);
}

// Draws the columns shared by first and further rows and then advances the line, so whatever the
// caller adds on the same line must be drawn before this call.
void CBoSestNemDavkyList::kresliSpolecne(const Radek& r)
{
    const CBoSlozkyStav* slozky = katalog();
    const quint8 vypocet = slozky ? slozky->GetVypocet(r.kod) : 0;
    const int yy = y();
    m_definice.SetFont(kNdPismo9);
    m_definice.TextLeft(850, yy, FormatDenMesic(r.od));
    m_definice.TextLeft(sirkaX(970, 1000), yy, FormatDenMesic(r.po));
    QString sazba;
    if (r.sazba != 0 && slozky)
        sazba = slozky->FormatHodnotaPole(vypocet, r.sazba, false);
    if (m_stary) {
        // Minutes of -1 are raised to 0 here, because the marker would otherwise reach the
        // formatting as a time.
        if (r.dny != 0 || r.minuty != 0)
            m_definice.TextRightIn(1450, yy,
                                   CBoSlozkyStav::FormatDnyHodiny(
                                       r.dny, static_cast<qint16>(std::max(r.minuty, 0)), false),
                                   250, 0);
        if (r.dny2 != 0)
            m_definice.TextRightIn(1800, yy, FormatPulDny(QString::number(r.dny2)), 200, 0);
        qint64 zaklad = 0;
        qint64 denni = 0;
        SpocitatRedukovany(r, zaklad, denni);
        if (zaklad > 0)
            m_definice.TextRightIn(2050, yy, FormatCastka(zaklad), 250, 0);
        if (denni > 0)
            m_definice.TextRightIn(2300, yy, FormatCastka(denni), 150, 0);
    } else {
        const qint16 m1 = static_cast<qint16>(r.minzac);
        const qint16 m2 = static_cast<qint16>(r.minkon);
        m_definice.SetFont(kNdPismo6);
        // Days are shown if either the day count or one of the two times is set; -1 stands for a
        // missing time.
        if (r.dny != 0 || r.minzac != -1 || r.minkon != -1)
            m_definice.TextRightIn(
                1370, yy, CBoSlozkyStav::FormatDnyHodiny2(r.dny, m1, m2, r.mesicOpravy != 0, false),
                250, 0);
        if (r.dny2 != 0)
            m_definice.TextRightIn(
                1660, yy,
                CBoSlozkyStav::FormatDnyHodiny2(r.dny2, m1, m2, r.mesicOpravy != 0, false), 250, 0);
        m_definice.SetFont(kNdPismo9);
        if (vypocet == Vypocet::INT_NES07_MINZK && slozky)
            m_definice.TextRightIn(1850, yy, slozky->FormatCasMetody(vypocet, r.minuty, m1, m2),
                                   150, 0);
        const qint64 zaklad = r.vymZaklad;
        // The base is in hundredths and the rate per ten thousand: half a hundredth up.
        const qint64 soucin = zaklad * r.sazba;
        // Rounds to the nearest hundredth, halves away from zero. A base of 1234.56 (123456) at
        // 6000 gives 740736000, and (740736000 + 5000) / 10000 = 74074, printed as 740.74. The
        // 64-bit base keeps the product from overflowing.
        const qint64 denni = soucin >= 0 ? (soucin + 5000) / 10000 : -((-soucin + 5000) / 10000);
        m_definice.TextRightIn(2100, yy, ndKladne(zaklad), 200, 0);
        m_definice.TextRightIn(2300, yy, ndKladne(denni), 150, 0);
    }
    m_definice.TextRightIn(2500, yy, sazba, 150, 0);
    m_definice.TextRight(kNdSirka, yy, FormatCastka(r.castka));
    ++m_radek;
    m_definice.Line(0, 10 - 50 * m_radek, kNdSirka, 0, kNdTeckovana);
}

// Draws one total line for either an employee or the section. Only the amount comes from the
// argument; the older list takes its days and minutes from the employee sums, which must hold the
// right values at the call.
void CBoSestNemDavkyList::DrawSoucet(int textId, qint64 castka)
{
    m_definice.Line(0, 10 - 50 * m_radek, kNdSirka, 0, kNdPlna);
    m_definice.SetFont(kNdPismo9Tucne);
    m_definice.TextLeft(0, y(), LoadText(textId));
    m_definice.TextRight(kNdSirka, y(), FormatCastka(castka));
    if (m_stary) {
        const CBoSlozkyStav* slozky = katalog();
        const auto dny = [&](qint64 n) {
            return slozky
                       ? slozky->FormatHodnotaMetody(Vypocet::INT_DAV_MINZ, static_cast<qint16>(n))
                       : QString::number(n);
        };
        m_definice.TextRight(1450, y(),
                             dny(m_pracovnikDnu) + QStringLiteral(" - ") +
                                 FormatMinuty(static_cast<qint32>(m_pracovnikMinut)));
        m_definice.TextRight(1800, y(),
                             dny(m_pracovnikPuldnu / 2) + QStringLiteral(" - ") + FormatMinuty(0));
    }
    ++m_radek;
}

void CBoSestNemDavkyList::DrawPodpisy()
{
    m_definice.SetFont(kNdPismo9Tucne);
    // Two lines are left free above the signatures. With the 4 added at the end, this makes the
    // six lines that BuildSekceUradu reserves besides the total.
    m_radek += 2;
    const int sloupce[3] = {850, sirkaX(1120, 1200), sirkaX(1900, 1800)};
    const int delky[3] = {300, sirkaX(540, 600), sirkaX(600, 700)};
    // The line number is passed in because the dotted fields are drawn at the top of the line
    // after their label, while m_radek itself stays unchanged until the end.
    const auto pole = [&](int radek) {
        for (int i = 0; i < 3; ++i)
            m_definice.Line(sloupce[i], -50 * radek, delky[i], 0, kNdTeckovana);
    };
    m_definice.TextLeft(450, y(), QStringLiteral("Za organizaci: "));
    pole(m_radek + 1);
    m_definice.TextLeft(450, -50 * (m_radek + 2), QStringLiteral("Likvidoval     : "));
    pole(m_radek + 3);
    const int y3 = -50 * (m_radek + 3);
    m_definice.TextLeft(sloupce[0], y3, QStringLiteral("Datum"));
    m_definice.TextLeft(sloupce[1], y3, QStringLiteral("Příjmení a Jméno"));
    m_definice.TextLeft(sloupce[2], y3, QStringLiteral("Podpis "));
    m_radek += 4;
}

void CBoSestNemDavkyList::SetupDC(CAoTiskInfo& info)
{
    if (m_print)
        m_print->SetOrientation(2, info);
}

// Header and footer are drawn at print time around the stored page, which is shifted by the
// margins. A page number without a stored page prints nothing at all.
void CBoSestNemDavkyList::DrawPage(CAoTiskInfo& info)
{
    const CAoSestStrana* strana = GetTiskStrana(&info);
    if (!strana)
        return;
    DrawHlavickaStrany(info, strana);
    DrawPaticka(info, LoadText(m_stary ? 1719 : 1951));
    if (m_print)
        strana->Print(QPoint(info.m_left, info.m_top), *m_print);
}

// The names are the keys under which the factory finds the reports. Both creators capture the
// sestavy pointer itself, so the object must outlive every report creation through the factory.
void RegisterSestavyNemDavky(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy)
{
    tovarna.Registrovat(QStringLiteral("CBoSestNemDavky09"),
                        [sestavy](int kod, const CAoSestParam& param) {
                            return std::make_unique<CBoSestNemDavky09>(kod, sestavy, param);
                        });
    tovarna.Registrovat(QStringLiteral("CBoSestNemDavky"),
                        [sestavy](int kod, const CAoSestParam& param) {
                            return std::make_unique<CBoSestNemDavky>(kod, sestavy, param);
                        });
}
