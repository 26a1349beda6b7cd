/*
 * Turns each calculated employee month into rows of a financial overview: cost groups, office and
 * insurer tables, channels of payment and captions. ProcessMonth fixes the keys and offices of the
 * month and books relation items, then the employee's own items, into m_tabulky; Finish writes
 * these out per employee and drops them. Meanwhile m_pomocna, m_pojistneSoc and m_pojistneDuch
 * gather totals across employees, from which FlushData books the firm's rounding differences. The
 * numbering and the set of used codes in m_kontext outlive the employee, since FlushData derives
 * columns and captions from them at the end.
 */
#include "reports/CBoZdrojPrehVyuctFin.h"

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoOrganAdresa.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoSestParam.h"
#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "common/CBoSrazkaS.h"
#include "common/Money.h"
#include "common/TextUtils.h"
#include "db/CAoStavKonfigHodnoty.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "payroll/base/KlicePolozek.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoStavDefault.h"
#include "payroll/core/CBoStavMes.h"
#include "payroll/core/ZakonneHodnoty.h"
#include "platform/StringTable.h"
#include "reports/CAoDanSouhrn.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/PreplatkyBehu.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPlatby.h"
#include "reports/variables/KliceVyuctovani.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <tuple>

namespace {

// Formats of the caption rows: the value (heading, amount, spacer) and the caption.
constexpr quint16 kFinNadpis = 0;
constexpr quint16 kFinCastka = 2;
constexpr quint16 kFinMezera = 100;
constexpr quint16 kFinRadNadpis = 1;
constexpr quint16 kFinRadZkratka = 3;
constexpr quint16 kFinRadMesic = 4;
constexpr quint16 kFinRadMinule = 5;
constexpr quint16 kFinRadCelkem = 6;
// FormatPopis gives this the same text as kFinRadCelkem; it is the format that
// AddWideDefinitionRows falls back to when a column has no format of its own.
constexpr quint16 kFinRadCelkemJen = 12;
constexpr quint16 kFinRadSloupce = 200;

// Calculation methods that the cost rows treat apart: the employer's additional tax on
// insurance, the sick-pay compensation, the cost distribution items.
constexpr quint8 kFinDanePojisteni = 58;
constexpr quint8 kFinNahradaPN = 190;
constexpr quint8 kFinDistribuce = 250;

// The running numbers of the social-security offices (the third of the context's indexes), the
// social table of the office tables and its family of row codes.
constexpr std::size_t kFinIndexSpravy = 2;
constexpr int kFinTabSocial = 3;
constexpr int kFinTabCelkem = 4;
constexpr int kFinTabDuchod = 5;
constexpr int kFinTabZdrav = 6;
constexpr int kFinTabZalohova = 1;
constexpr int kFinTabSrazkova = 2;
constexpr std::size_t kFinIndexUrady = 0;
// The bases of the office tables: a row code is the base plus 100 times the office's running
// number plus the table's offset plus the row. Row and offset together must therefore stay below
// 100, or they would run into the next office; the highest in use is 93 (offset 80, row 13).
constexpr qint32 kFinZakladDane = 30000;
constexpr std::size_t kFinIndexPojistovny = 1;
constexpr qint32 kFinZakladZdrav = 20000;
constexpr qint32 kFinZakladSocial = 10000;
constexpr std::size_t kFinIndexPojistitele = 3;
constexpr std::size_t kFinIndexOzp = 4;
constexpr std::size_t kFinIndexFksp = 5;
constexpr int kFinTabPojistitel = 7;
constexpr int kFinTabFksp = 9;
constexpr qint32 kFinZakladPojistitel = 50000;
constexpr qint32 kFinZakladFksp = 70000;

// Adds the three variants of one row: suffix 0 for items of the current month, 1 for items of past
// periods, 2 for the total. BookKod later picks the total and just one of the other two by the
// origin of the item.
void finTri(CBoZdrojPrehVyuctFin::Radky& r, qint32 (*f)(qint32, quint8), qint32 kod)
{
    r.bezne.insert(f(kod, 0));
    r.minule.insert(f(kod, 1));
    r.celkem.insert(f(kod, 2));
}

// The settlement codes that are handled as sick-pay compensation although their calculation method
// differs. Four belong to the wage compensation (26xx) and four to the non-wage one (27xx);
// finVyrovnaniMzdove tells them apart and must stay a subset of this list.
bool finVyrovnani(quint16 kod)
{
    for (const quint16 k : {2607, 2609, 2611, 2613, 2707, 2709, 2711, 2713})
        if (kod == k)
            return true;
    return false;
}

bool finVyrovnaniMzdove(quint16 kod)
{
    return kod == 2607 || kod == 2609 || kod == 2611 || kod == 2613;
}

// The row of a total of the channel: cash, bank account, postal order; none above 6.
void finKanal(std::set<qint32>& celkem, quint8 kanal, qint32 hotove, qint32 banka, qint32 posta)
{
    // Channel 0 is cash, 3 and 5 are the bank, and 1, 2, 4 and 6 fall through to the postal order.
    // A higher channel adds no row, so the amount is then missing from the split by channel.
    if (kanal == 0)
        celkem.insert(hotove);
    else if (kanal == 3 || kanal == 5)
        celkem.insert(banka);
    else if (kanal <= 6)
        celkem.insert(posta);
}

// An id without a text gives an empty string, so a missing caption doesn't stop the run.
QString finText(int id)
{
    return platform::StringTables::compiled().find(id).value_or(QString());
}

// Sums of one field of the items of a code: current (origin 0), past, total.
template <class Pole>
std::array<qint64, 3> finSumy(const std::list<CBoMzdaS>& seznam, quint16 kod, Pole pole)
{
    // An origin other than 0 counts as past. Amounts of 100 from origin 0 and 20 from origin 3
    // give 100, 20 and 120. The sums are 64-bit, and callers narrow them with CheckedInt32.
    std::array<qint64, 3> v{};
    for (const CBoMzdaS& m : seznam)
        if (m.kod == kod) {
            v[m.GetOdkud() == 0 ? 0 : 1] += pole(m);
            v[2] += pole(m);
        }
    return v;
}

// A relation month's insurance figure for the three selections of the overview: the month's
// own items, those of past periods and all.
using FinFigura = qint32 (CBoPomerMes::*)(bool, bool, quint8) const;

std::array<qint64, 3> finFigura(const CBoPomerMes& mesic, FinFigura figura)
{
    // The total is asked for with both flags set and isn't added up from the other two, so the
    // relation month decides what it holds. The order current, past, total is what the row offsets
    // 0, 1 and 2 of the callers rely on.
    return {(mesic.*figura)(true, false, 0), (mesic.*figura)(false, true, 0),
            (mesic.*figura)(true, true, 0)};
}

// The figures of the social or the pension insurance, the employee's (3016, 3019) and the
// employer's (6006, 6007), and the part of a wage item in the employer's base.
struct FinPojisteni
{
    // The names of the accessors don't tell the meaning of the figures: GetSocPojPocJed, for one,
    // yields the countable income. Go by the position in this structure, which the two tables
    // below have to fill in the same order.
    FinFigura prijem;      // countable income
    FinFigura zaklad;      // assessment base
    FinFigura pojistne;    // employee premium
    FinFigura opravy;      // employee premium corrections
    FinFigura pojistneOrg; // employer premium
    FinFigura opravyOrg;   // employer premium corrections
    qint32 (CBoPomerMes::*polozka)(quint8, const CBoMzdaS&, const CBoSlozkyStav&) const;
};

constexpr FinPojisteni kFinSocialni{
    &CBoPomerMes::GetSocPojPocJed,     &CBoPomerMes::GetSocPojOrgSazba,
    &CBoPomerMes::GetSocPojHodnota,    &CBoPomerMes::GetSocPojSazba,
    &CBoPomerMes::GetSocPojOrgHodnota, &CBoPomerMes::GetSocPojPocDal,
    &CBoPomerMes::GetPolozkaSocPojOrg};
constexpr FinPojisteni kFinDuchodove{
    &CBoPomerMes::GetDuchPojPocJed,     &CBoPomerMes::GetDuchPojOrgSazba,
    &CBoPomerMes::GetDuchPojHodnota,    &CBoPomerMes::GetDuchPojSazba,
    &CBoPomerMes::GetDuchPojOrgHodnota, &CBoPomerMes::GetDuchPojPocDal,
    &CBoPomerMes::GetPolozkaDuchPojOrg};

// Every code but 3019 gets the social figures. The result refers to a constant at namespace scope,
// so callers may keep the reference.
const FinPojisteni& finPojisteni(quint16 kodDane)
{
    return kodDane == 3019 ? kFinDuchodove : kFinSocialni;
}

// The definitions of the cost groups: range, month, past and total keys, spacer, caption.
CAoPrehVyuctRadek finSkupina(qint32 od, qint32 po, qint32 stovka, int popis)
{
    return CAoPrehVyuctRadek(od, po, KlicSkupiny(stovka, 0), KlicSkupiny(stovka, 1),
                             KlicSkupiny(stovka, 2), 10, popis);
}

CAoPrehVyuctRadek finSoucet(qint32 a, qint32 b, qint32 c, qint32 mezera, int popis)
{
    return CAoPrehVyuctRadek(0, 0, a, b, c, mezera, popis);
}

} // namespace

// Both the constructor and Init parse the parameters, so the keys are ready whichever supplies the
// definition. Without a report data service no store is opened, and zapsat then drops each row
// while the booking itself still runs.
CBoZdrojPrehVyuctFin::CBoZdrojPrehVyuctFin(CDBSestavy* sestavy, const CAoZdrojParam& param,
                                           const CAoSestParam* definice)
    : CBoZdroj(sestavy, param)
{
    if (sestavy) {
        // The earlier run's rows go now: a run cancelled in its walk leaves none of them to
        // print; the run's own are appended as they are made.
        m_uloziste.emplace(*sestavy);
        m_uloziste->BeginPrehVyuctFin(kKodData);
        m_uloziste->ClosePrehVyuctFin();
    }
    ParseParams(definice ? definice->lst_param : QString());
}

// A null definition leaves in force what the constructor has parsed.
void CBoZdrojPrehVyuctFin::Init(const CAoSestParam* definice)
{
    CBoZdroj::Init(definice);
    if (definice)
        ParseParams(definice->lst_param);
}

void CBoZdrojPrehVyuctFin::ParseParams(const QString& text)
{
    const auto radek = [&](int n) { return GetSubStringLong(text, n, QLatin1Char('\n'), 0); };
    for (int i = 0; i < 4; ++i)
        m_parametry[std::size_t(i)] = radek(i);
    m_bezRozdeleni = radek(4) != 0;
    m_pojistnePodleRozdeleni = radek(5) != 0;
    // Zero level codes are skipped and the rest moved together, so lines of 0, 3, 0, 5 give two
    // levels, 3 and 5, with no gap between them.
    std::array<qint32, 4> kody{};
    qint32 pocet = 0;
    for (int i = 6; i < 10; ++i)
        if (const qint32 k = radek(i); k != 0)
            kody[std::size_t(pocet++)] = k;
    // With no level chosen the report is grouped by cost centre alone, so there is at least one
    // level to build keys and columns from.
    if (pocet == 0)
        m_kontext.urovne.SetDefault(1, CAoUrovneSkupin::kStrediska);
    else
        m_kontext.urovne.Set(pocet, kody[0], kody[1], kody[2], kody[3]);
    m_kontext.bezDistribuceNakladu = m_bezRozdeleni;
    // The key has to be built after the levels are set, as BuildKey belongs to the same object and
    // arranges the parts by them. This key names the firm's own column and is the last resort when
    // an item, relation and employee leave a part open.
    m_klicSestavy =
        m_kontext.urovne.BuildKey(m_parametry[0], m_parametry[1], m_parametry[2], m_parametry[3]);
}

// A component that isn't an ordinary one gets a blank key even if it carries cost data, so its
// placement comes from the relation, the employee or the report instead.
keyNaklady CBoZdrojPrehVyuctFin::GetKlicPolozky(const CBoMzdaS& m) const
{
    if (!CBoSlozkyStav::IsBeznaSlozka(m.kod))
        return {};
    return m_kontext.urovne.BuildKey(qint32(m.GetCisloZdroj()), m.GetCisloStred(),
                                     m.GetCisloCinnost(), qint32(m.GetCisloZakazka()));
}

// Builds the shares by which a relation's amounts are spread over cost keys. Passing null for the
// items gives the plain variant with one entry, which ProcessPomer and ProcessPomerZaklad hand on
// as the default beside the real distribution.
void CBoZdrojPrehVyuctFin::BuildRozdeleniPomeru(CAoDistribuceNakladu& rozdeleni,
                                                const std::list<CBoMzdaS>* parametry) const
{
    rozdeleni = CAoDistribuceNakladu(m_pojistnePodleRozdeleni, 10000);
    if (parametry)
        for (const CBoMzdaS& p : *parametry)
            if (p.GetOdkud() == 0 && GetSlozkyBehu().GetVypocet(p.kod) == kFinDistribuce)
                rozdeleni.AddShare(GetKlicPolozky(p), m_klicPomeru, m_klicPracovnika, m_klicSestavy,
                                   p.GetSazba());
    // The closing entry has a blank key, to be completed from the relation, the employee and the
    // report, and asks for the full 10000. It has to come after the item shares, and it also makes
    // sure a relation without distribution items has somewhere to book.
    rozdeleni.AddShare(keyNaklady(), m_klicPomeru, m_klicPracovnika, m_klicSestavy, 10000);
}

// Says whether amounts of a code are spread by the relation's distribution. m_bezRozdeleni
// overrules the flag of every code.
bool CBoZdrojPrehVyuctFin::IsRozdeleniPodlePomeru(quint16 kod) const
{
    // The employer's premium codes 6006, 6007 and 6008 have their flag looked up under the
    // employee's codes 3016, 3019 and 3025, so both sides of one insurance are spread alike.
    const quint16 k = kod == 6006 ? 3016 : kod == 6007 ? 3019 : kod == 6008 ? 3025 : kod;
    return (GetSlozkyBehu().GetInformace(k) & 0x10) != 0 && !m_bezRozdeleni;
}

// Decides which summary rows an item of a code feeds, apart from the row of the code itself, which
// BookKod adds. FindKodySkupiny runs the same decision backwards to find the codes behind a
// printed group, so a change here also changes which codes are listed there. Codes outside 1000 to
// 6999 have no summary rows.
void CBoZdrojPrehVyuctFin::GetRadkyKodu(quint16 kod, quint8 vypocet, quint8 kanal, Radky& r)
{
    if (kod < 1000 || kod > 6999)
        return;
    const int g = kod / 1000;
    const int h = (kod % 1000) / 100;
    // The hundreds 13 and 16 join the group one hundred lower: 1300 is booked as 1200 and 1600 as
    // 1500. AddCostGroups matches this with its ranges 1200 to 1399 and 1500 to 1699.
    if (g == 1 && (h == 3 || h == 6))
        finTri(r, KlicSkupiny, kod - 100);
    else if (g == 1 || g == 2)
        finTri(r, KlicSkupiny, kod);
    // Adds the three rows of a cost category and, where given, one more total row. The extra keys
    // with suffix 7 are the final costs after the refund of sick pay; ordinary items enter them in
    // full here, compensation items through GetRadkyPoloviny with the unrefunded part.
    const auto kategorie = [&](qint32 c, qint32 extra) {
        finTri(r, KlicKodu, c);
        if (extra != 0)
            r.celkem.insert(extra);
    };
    // Hundred 1 goes to category 1100, 8 to 1800, 9 to 1900 and the others to 1000. Only 1900 and
    // 1000 carry a final cost row, because these are the two categories that have refundable
    // compensations.
    if (g == 1) {
        if (h == 1)
            kategorie(1100, 0);
        else if (h == 8)
            kategorie(1800, 0);
        else if (h == 9)
            kategorie(1900, KlicSkupiny(8200, 7));
        else
            kategorie(1000, KlicSkupiny(8000, 7));
    } else if (g == 2) {
        // The 2000 codes share the categories of the 1000 codes: 2000, 2100 and 2600 count with
        // 1000, 2200 and 2700 with 1900, 2900 with 1800. What is left (2300, 2400, 2500, 2800)
        // forms the sickness benefits under 2400.
        if (h == 0 || h == 1 || h == 6)
            kategorie(1000, KlicSkupiny(8000, 7));
        else if (h == 2 || h == 7)
            kategorie(1900, KlicSkupiny(8200, 7));
        else if (h == 9)
            kategorie(1800, 0);
        else
            kategorie(2400, 0);
    } else if (g == 4) {
        // These items have a current and a past row but no total row, which fits the definition
        // with code 916 in AddCostGroups.
        if (vypocet == Vypocet::ZALOHY_MINUS) {
            r.bezne.insert(KlicKodu(4004, 0));
            r.minule.insert(KlicKodu(4004, 1));
        } else if (IsVypocet(vypocet, VypocetSkupina::PrispevekPojisteni)) {
            // A contribution enters the total of its payer, the total of both payers and the total
            // of its channel. The test stands before the one for advances, so a contribution
            // doesn't reach the advance rows as well.
            r.celkem.insert(IsVypocet(vypocet, VypocetSkupina::PrispevekZamestnavatele)
                                ? KlicKodu(4021, 5)
                                : KlicKodu(4020, 4));
            r.celkem.insert(KlicKodu(4021, 9));
            finKanal(r.celkem, kanal, KlicKodu(4020, 6), KlicKodu(4020, 8), KlicKodu(4020, 7));
        } else if (IsVypocet(vypocet, VypocetSkupina::Zaloha)) {
            r.celkem.insert(KlicKodu(4000, 9));
            finKanal(r.celkem, kanal, KlicKodu(4000, 4), KlicKodu(4000, 6), KlicKodu(4000, 5));
        }
    } else if (g == 5) {
        // Deductions fall into three families: 5099 for payouts, 5000 for the statutory ones and
        // 5020 for the remainder. The method SRAZKY_KC counts as a payout with code 5097 alone;
        // with another code it lands in 5020.
        const qint32 c =
            (vypocet == Vypocet::SRAZKY_VYPLATA || vypocet == Vypocet::SRAZKY_HOTOVOST ||
             (vypocet == Vypocet::SRAZKY_KC && kod == 5097))
                ? 5099
            : vypocet == Vypocet::SRAZKY_SRAZKAOSR ? 5000
                                                   : 5020;
        // The family's total and its channel rows are fed under the same condition, so the total
        // equals the sum of the channels. A channel above 6 feeds neither.
        if (kanal <= 6) {
            r.celkem.insert(KlicKodu(c, 9));
            finKanal(r.celkem, kanal, KlicKodu(c, 4), KlicKodu(c, 6), KlicKodu(c, 5));
        }
    }
    // The total key stands in the current set on purpose of the origin rule: BookKod uses that set
    // for items of origin 0 only, so a past item doesn't change this total.
    if (kod >= 3000 && kod <= 3002)
        r.bezne.insert(KlicKodu(3000, 2));
    if (kod >= 3030 && kod <= 3033)
        finTri(r, KlicKodu, 3033);
    if (kod >= 3900 && kod <= 3903)
        finTri(r, KlicKodu, kod);
}

// The settlement rows lie 6000 above the compensation's own code, so 2000 goes to 8000 and 2607 to
// 8607. ProcessPolozkaPomeru books the full amount to them, whether or not it can be refunded.
void CBoZdrojPrehVyuctFin::GetRadkyVyrovnani(quint16 kod, quint8 vypocet, Radky& r)
{
    const int h = (kod % 1000) / 100;
    if (kod / 1000 == 2 && ((vypocet == kFinNahradaPN && (h == 0 || h == 2)) || finVyrovnani(kod)))
        finTri(r, KlicSkupiny, kod + 6000);
}

// Chooses between the wage compensations (8800) and the non-wage ones (8900). Unlike the
// settlement rows, these receive only the amount eligible for the refund.
void CBoZdrojPrehVyuctFin::GetRadkyNahrady(quint16 kod, quint8 vypocet, Radky& r)
{
    if (kod / 1000 != 2)
        return;
    const int h = (kod % 1000) / 100;
    if ((vypocet == kFinNahradaPN && h == 0) || finVyrovnaniMzdove(kod))
        finTri(r, KlicSkupiny, 8800);
    else if ((vypocet == kFinNahradaPN && h == 2) ||
             (finVyrovnani(kod) && !finVyrovnaniMzdove(kod)))
        finTri(r, KlicSkupiny, 8900);
}

// Splits the eligible amount into the refund (suffix 5) and the cost left to the employer (6 for
// the compensation alone, 7 for the whole category). An eligible 1000 in hundred 20 gives 500 to
// 8000/5 and 500 each to 8000/6 and 8000/7.
void CBoZdrojPrehVyuctFin::GetRadkyPoloviny(quint16 kod, quint8 vypocet,
                                            std::set<qint32>& refundace, std::set<qint32>& naklad)
{
    if (kod / 1000 != 2)
        return;
    const int h = (kod % 1000) / 100;
    if (h == 0 || h == 6)
        naklad.insert(KlicSkupiny(8000, 7));
    if (h == 2 || h == 7)
        naklad.insert(KlicSkupiny(8200, 7));
    if ((vypocet == kFinNahradaPN && h == 0) || finVyrovnaniMzdove(kod)) {
        refundace.insert(KlicSkupiny(8000, 5));
        naklad.insert(KlicSkupiny(8000, 6));
    } else if ((vypocet == kFinNahradaPN && h == 2) ||
               (finVyrovnani(kod) && !finVyrovnaniMzdove(kod))) {
        refundace.insert(KlicSkupiny(8200, 5));
        naklad.insert(KlicSkupiny(8200, 6));
    }
}

// Books one amount to the row of its code and to the summary rows. Since the targets are a set, a
// key that is in both the total and the partial rows still receives the amount once.
void CBoZdrojPrehVyuctFin::BookKod(const CAoObdobi& mesic, quint16 kod, bool minule, qint32 castka,
                                   const keyNaklady& klicPolozky,
                                   const CAoDistribuceNakladu* rozdeleni, const Radky& radky)
{
    std::set<qint32> cile = radky.celkem;
    cile.insert(kod);
    const std::set<qint32>& cast = minule ? radky.minule : radky.bezne;
    cile.insert(cast.begin(), cast.end());
    // The distribution is passed on only when the code is to be spread; otherwise the tables get
    // null and place the amount by the item, relation, employee and report keys.
    const bool podlePomeru = IsRozdeleniPodlePomeru(kod);
    m_tabulky.AddItemWithKeyForItems(cile, castka, klicPolozky, m_klicPomeru, m_klicPracovnika,
                                     m_klicSestavy, podlePomeru ? rozdeleni : nullptr, podlePomeru,
                                     mesic);
}

// Empties the tables for the next employee. The numbering in m_kontext and the totals in
// m_pomocna, m_pojistneSoc and m_pojistneDuch are left alone here, because FlushData needs them
// for the whole run.
void CBoZdrojPrehVyuctFin::BeginPracovnik(qint32 argument)
{
    CBoZdroj::BeginPracovnik(argument);
    m_tabulky.Reset(&m_kontext);
}

// Sets up the keys, offices and payees of the month, then books relations before the employee's
// own items. The order matters: CorrectPracovnik, at the end of the employee's part, compares the
// premiums with what the relations have booked.
bool CBoZdrojPrehVyuctFin::ProcessMonth(const CBoMesicKontext& kontext, qint32 argument,
                                        qint32 zalohy, qint32 cast1, qint32 cast2)
{
    CBoPracMes* prac = ProcessMonthPracMes(kontext, argument, zalohy, cast1, cast2);
    if (!prac)
        return false;
    // Finish detaches the tables from the context, so they are attached again if a month arrives
    // without BeginPracovnik having done it.
    if (!m_tabulky.GetContext())
        m_tabulky.Reset(&m_kontext);
    const CAoObdobi obdobi = GetObdobiBehu();
    const CAoZarazeniUcet z = GetZarazeniUcet(*m_stroj);
    m_klicPracovnika = m_kontext.urovne.BuildKey(z.zdroj, z.stred, z.cinnost, z.zakazka);
    // The member is an output argument of the next call. It is cleared first so that the office of
    // the previous month or employee can't remain if the call leaves it untouched.
    m_sprava = 0;
    prac->GetZarazeniUcet(m_sprava);
    m_kontext.cislovani[kFinIndexSpravy].Register(m_sprava);
    m_pojistovna = 0;
    QString cisloPojistence;
    bool druhPojistence = false;
    prac->GetZarazeniInfo(m_pojistovna, cisloPojistence, druhPojistence);
    m_kontext.cislovani[kFinIndexPojistovny].Register(m_pojistovna);
    // Without the report data service both tax offices are 0. That value is registered like any
    // other, so the amounts still find an office number when they are written.
    m_uradZalohy = m_sestavy ? CDBSestavyPlatby(*m_sestavy).GetFuorgZalohova(prac->GetUtvar()) : 0;
    m_uradSrazky = m_sestavy ? CDBSestavyPlatby(*m_sestavy).GetFuorgSrazkova(prac->GetUtvar()) : 0;
    m_kontext.cislovani[kFinIndexUrady].Register(m_uradZalohy);
    m_kontext.cislovani[kFinIndexUrady].Register(m_uradSrazky);
    // The payees of the liability insurance, of the levy for not employing disabled persons
    // and of the FKSP levy. The FKSP is the firm's own fund: when no payee is configured the
    // levy belongs to the firm's own organisation, not to an organisation no one can name.
    const CAoStavKonfigHodnoty& konfig = CBoZdroj::GetKontext().GetKonfig();
    const auto prijemce = [&](quint16 kod, qint32 vychozi) {
        return m_sestavy ? CDBSestavyPlatby(*m_sestavy)
                               .GetPlatbaInfoUtvar(kod, prac->GetUtvar(), 0, vychozi)
                               .prijemce_id
                         : vychozi;
    };
    m_pojistitel = prijemce(3002, konfig.poj_kooper);
    m_prijemceOzp = prijemce(3003, konfig.zps_odvody);
    m_prijemceFksp = prijemce(3004, konfig.org_plfksp);
    if (m_prijemceFksp == 0)
        m_prijemceFksp = CBoZdroj::GetKontext().GetCasovyStav().GetOrganizaceId();
    m_kontext.cislovani[kFinIndexPojistitele].Register(m_pojistitel);
    m_kontext.cislovani[kFinIndexOzp].Register(m_prijemceOzp);
    m_kontext.cislovani[kFinIndexFksp].Register(m_prijemceFksp);
    // The head count has to be complete before the first relation is booked, since BookSocial
    // divides the employee by it. Hence the separate pass over the relations.
    m_pocetSlev = 0;
    for (const CAoPracPomerS& pomer : m_stroj->m_pomery)
        if (CBoPomerMes* mesic = prac->FindPomer(pomer.cislo_pp))
            m_pocetSlev += GetPocetSlev(*mesic);
    for (const CAoPracPomerS& pomer : m_stroj->m_pomery) {
        CBoPomerMes* mesic = prac->FindPomer(pomer.cislo_pp);
        if (!mesic)
            continue;
        const CAoZarazeniUcet pz = GetPomerZarazeni(*m_stroj, pomer.cislo_pp);
        m_klicPomeru = m_kontext.urovne.BuildKey(pz.zdroj, pz.stred, pz.cinnost, pz.zakazka);
        ProcessPomer(*mesic, obdobi);
        // A second booking of the same relation, into the tables that hold the premium bases of
        // the whole run. WriteRoundingDifferences reads them after the last employee.
        ProcessPomerZaklad(*mesic, obdobi, m_pojistneSoc, 3016);
        ProcessPomerZaklad(*mesic, obdobi, m_pojistneDuch, 3019);
    }
    // The relation key is blanked before the employee's own items are booked, otherwise they would
    // be placed by the last relation walked.
    m_klicPomeru = keyNaklady();
    ProcessPracovnik(*prac, obdobi);
    m_klicPracovnika = keyNaklady();
    return true;
}

// Books what belongs to the employee and not to a single relation: taxes, deductions, advances and
// classification items. Deductions and advances bring their channel of payment; the other two
// lists use 0, which has no effect on the rows of their codes unless these belong to the 4000 or
// 5000 families.
void CBoZdrojPrehVyuctFin::ProcessPracovnik(CBoPracMes& mesic, const CAoObdobi& obdobi)
{
    // One entry: the employee's own key completed from the report's.
    CAoDistribuceNakladu rozdeleni(m_pojistnePodleRozdeleni, 10000);
    rozdeleni.AddShare(keyNaklady(), m_klicPracovnika, m_klicSestavy, keyNaklady(), 10000);
    for (const CBoMzdaS& m : mesic.m_dane)
        ProcessPolozkaPracovnika(m, obdobi, 0, rozdeleni);
    for (const CBoSrazkaS& m : mesic.m_srazky)
        ProcessPolozkaPracovnika(m, obdobi, m.GetZpusobPlatby(), rozdeleni);
    for (const CBoSrazkaS& m : mesic.m_zalohy)
        ProcessPolozkaPracovnika(m, obdobi, m.GetZpusobPlatby(), rozdeleni);
    for (const CBoMzdaS& m : mesic.m_zarazeni)
        ProcessPolozkaPracovnika(m, obdobi, 0, rozdeleni);
    // The tax items summed into the lines of both taxes, booked under the tax offices by the
    // employee's own key.
    CAoDanSouhrn dan;
    for (const CBoMzdaS& m : mesic.m_dane)
        PridejDanPolozku(m, dan);
    const keyNaklady klic = MergeKeyNaklady(keyNaklady(), m_klicPracovnika, m_klicSestavy, {});
    // The summary numbers the lines of the advance tax from 35201 to 35236, and those of the
    // withholding tax follow from 35237 to 35248. Row 1 of the second table is thus read from
    // 35237, not from 35201.
    for (quint16 k = 1; k <= 36; ++k)
        m_tabulky.Tabulka(kFinTabZalohova)
            .AddByKey(obdobi, m_uradZalohy, k, klic, CheckedInt32(dan.Get(quint16(35200 + k))),
                      false);
    for (quint16 k = 1; k <= 12; ++k)
        m_tabulky.Tabulka(kFinTabSrazkova)
            .AddByKey(obdobi, m_uradSrazky, k, klic, CheckedInt32(dan.Get(quint16(35236 + k))),
                      false);
    m_pomocna.AddTotal(obdobi, m_uradZalohy, 436, CheckedInt32(dan.Get(35236)), false);
    m_pomocna.AddTotal(obdobi, m_uradSrazky, 462, CheckedInt32(dan.Get(35248)), false);
    // This has to stay last, as it measures the sums booked so far for the month.
    CorrectPracovnik(mesic, obdobi);
}

// Amounts rounded per key or per item need not add up to the figure computed on the employee's
// whole base. Each block computes that figure, lets the table correct its keys, and adds the
// difference to the run's totals, so that WriteRoundingDifferences later sees the corrected sums.
void CBoZdrojPrehVyuctFin::CorrectPracovnik(CBoPracMes& mesic, const CAoObdobi& obdobi)
{
    // The employer's premiums on the employee's own bases, against the sums booked per key.
    for (const auto& [kodZakladu, duchodove] :
         {std::pair<quint16, bool>{6006, false}, std::pair<quint16, bool>{6007, true}}) {
        // The base is collected over the relations from the items 6006 or 6007, whose base is in
        // `sazba`. Summing first and rounding once is what makes the result differ from the
        // premiums per key.
        qint64 zaklad = 0;
        for (const CAoPracPomerS& pomer : m_stroj->m_pomery)
            if (CBoPomerMes* p = mesic.FindPomer(pomer.cislo_pp))
                for (const CBoMzdaS& m : m_stroj->GetPomerMzdyDalsi(*p))
                    if (m.kod == kodZakladu)
                        zaklad += m.GetSazba();
        // The rates are hundredths of a percent, so 2500 is 25 %: a base of 10000 gives 10000 *
        // 2500 / 100 = 250000, and divided by 100 again 2500. The social rate depends on the year;
        // the pension rate here doesn't. The product is 64-bit so that large bases can't overflow.
        const qint64 sazba = duchodove ? 2150 : (obdobi.rok < 2009 ? 2600 : 2500);
        const qint32 pojistne = CheckedInt32(DeleniZaokr(zaklad * sazba / 100, 100));
        CAoTabKodu& tabulka = m_tabulky.Tabulka(duchodove ? kFinTabDuchod : kFinTabSocial);
        CAoTabKodu* celkem = &m_tabulky.Tabulka(kFinTabCelkem);
        const qint32 rozdil =
            duchodove ? tabulka.CorrectPension(obdobi, m_sprava, 12, 27, pojistne, celkem)
                      : tabulka.CorrectSocial(obdobi, m_sprava, 12, 27, pojistne, celkem);
        (duchodove ? m_pojistneDuch : m_pojistneSoc).AddTotal(obdobi, m_sprava, 27, rozdil, false);
    }
    // The refundable halves of the compensations: of the wage ones and of all, the non-wage
    // half the rest; each key's correction moves between the refund and the cost rows.
    CAoTabKodu& celkem = m_tabulky.Tabulka(kFinTabCelkem);
    // Rows 7 and 9 of the totals hold the eligible wage and non-wage compensations that
    // ProcessPolozkaPomeru has booked for this office and month.
    const auto r = [&](quint16 radek) { return qint64(celkem.SumByKeys(obdobi, m_sprava, radek)); };
    const qint32 vse = CheckedInt32(DeleniZaokr(r(7) + r(9), 2));
    const qint32 mzdova = CheckedInt32(DeleniZaokr(r(7), 2));
    // The non-wage half is the half of the whole less the wage half, not rounded by itself. With
    // 101 and 101 the whole half is 101; however the wage half of 50.5 is rounded, the two halves
    // still add up to 101.
    const std::pair<quint16, qint32> poloviny[] = {{8, mzdova}, {10, vse - mzdova}};
    for (const auto& [radek, polovina] : poloviny) {
        CAoRozdeleni opravy;
        // The source row is the one just before the half: 7 for 8 and 9 for 10. The corrections
        // made for the single keys come back in the map, because the cost rows below need the same
        // change.
        const qint32 rozdil = celkem.CorrectHalf(obdobi, m_sprava, quint16(radek - 1), radek, radek,
                                                 polovina, &opravy);
        const qint32 stovka = radek == 8 ? 8000 : 8200;
        for (const auto& [klic, c] : opravy) {
            if (c.oprava == 0)
                continue;
            // A correction that raises the refund lowers the employer's cost by as much. A key
            // corrected by 1 gets 1 more in row 5 and 1 less in rows 7 and 6, which keeps refund
            // and cost equal to the eligible amount.
            for (const auto& [k, znamenko] : {std::pair<qint32, qint32>{5, 1}, {7, -1}, {6, -1}})
                m_tabulky.AddItem(m_tabulky.Polozky(), obdobi, KlicSkupiny(stovka, k), klic,
                                  znamenko * c.oprava, false);
        }
        m_pomocna.AddTotal(obdobi, m_sprava, radek, rozdil, false);
    }
    // The FKSP levy on the employee's base.
    CAoTabKodu& fksp = m_tabulky.Tabulka(kFinTabFksp);
    const quint16 sazba = CBoZdroj::GetKontext().GetStavDefault().GetProcPlFksp(obdobi.rok, 0);
    const qint32 zaklad = fksp.SumByKeys(obdobi, m_prijemceFksp, 1);
    // A negative base is taken as zero, so the target levy of the employee can't come from a
    // negative sum.
    const qint32 odvod = ComputePrispevekFkspSazbou(std::max(zaklad, 0), sazba, false, false);
    // The correction also runs at a zero rate when a levy is already booked, so that row isn't
    // left standing against a target computed at that rate.
    if (sazba != 0 || fksp.SumByKeys(obdobi, m_prijemceFksp, 3) != 0)
        m_pomocna.AddTotal(obdobi, m_prijemceFksp, 303,
                           fksp.CorrectAtRate(obdobi, m_prijemceFksp, 1, 3, 3, odvod, sazba),
                           false);
}

// Passes one tax item to the summary, split into the kinds the summary keeps apart. Items outside
// 3008 to 3076, those of the employer's additional tax on insurance and codes without a branch
// below add nothing.
void CBoZdrojPrehVyuctFin::PridejDanPolozku(const CBoMzdaS& m, CAoDanSouhrn& dan) const
{
    const quint16 c = m.kod;
    if (GetSlozkyBehu().GetVypocet(c) == kFinDanePojisteni || c < 3008 || c > 3076)
        return;
    const quint16 informace = GetSlozkyBehu().GetInformace(c);
    // The variant is 1 when the flag 0x40 is missing and 0 when it is set. It selects the group of
    // ten for code 3010 and is the kind itself for code 3011.
    const quint16 v = (informace & 0x40) == 0 ? 1 : 0;
    const quint8 o = m.GetOdkud();
    switch (c) {
    case 3008:
    case 3009:
    case 3012:
    case 3070:
    case 3075:
    case 3076:
        dan.AddPolozka(c, m.hodnota, o, 0);
        break;
    case 3010:
        // The value contains both other amounts, so they are taken off before it is passed on. A
        // value of 1000 with 200 and 300 is recorded as 500, 200 and 300, under kinds 10, 11 and
        // 12 when the variant is 1.
        dan.AddPolozka(c, qint64(m.hodnota) - m.GetPocJed() - m.GetPocDal(), o, quint16(10 * v));
        dan.AddPolozka(c, m.GetPocJed(), o, quint16(10 * v + 1));
        dan.AddPolozka(c, m.GetPocDal(), o, quint16(10 * v + 2));
        break;
    case 3013:
        if (informace & 0x04) {
            qint64 e = m.GetPocDal();
            qint64 f = qint64(m.hodnota) - m.GetPocDal();
            // In a current item a negative part isn't shown against a positive one. A value of
            // -100 made of -300 and 200 becomes -100 and 0; when the value itself is above zero,
            // both parts are 0. Past items keep their two parts as they are.
            if (o == 0 && e < 0 && f > 0) {
                f = 0;
                e = m.hodnota <= 0 ? m.hodnota : 0;
            }
            dan.AddPolozka(c, e, o, 0);
            dan.AddPolozka(c, f, o, 1);
        } else {
            dan.AddPolozka(c, m.hodnota, o, 0);
        }
        break;
    case 3011:
        dan.AddPolozka(c, m.hodnota, o, v);
        break;
    default:
        break;
    }
}

// Finds the amount that represents an item in the overview, since the field holding it depends on
// the method and the code, and then books it. Methods are tested before code ranges, so an item
// matching both takes the amount of its method.
void CBoZdrojPrehVyuctFin::ProcessPolozkaPracovnika(const CBoMzdaS& m, const CAoObdobi& obdobi,
                                                    quint8 kanal,
                                                    const CAoDistribuceNakladu& rozdeleni)
{
    const quint8 vypocet = GetSlozkyBehu().GetVypocet(m.kod);
    const bool minule = m.GetOdkud() != 0;
    // A negative payout is an overpayment.
    const bool preplatek = vypocet == Vypocet::SRAZKY_VYPLATA && m.kod == 5099 && m.GetPocJed() < 0;
    // From here on the overpayment is treated as code 4004, both for the amount and for the rows,
    // and so stays out of the payouts.
    const quint16 c = preplatek ? 4004 : m.kod;
    // No value and zero mean different things: without a value the item isn't booked, while zero
    // still goes through BookKod. The insurance and discount codes stay without a value because
    // the relations have already booked them.
    std::optional<qint64> castka;
    if (vypocet == kFinDanePojisteni)
        castka.reset();
    else if (c == 3016 || c == 3019 || c == 3025 || c == 3100 || c == 3101 || c == 3105 ||
             c == 3106)
        castka.reset();
    else if (IsVypocet(vypocet, VypocetSkupina::Zaloha) || vypocet == Vypocet::POHLED_PENZPRAC ||
             vypocet == Vypocet::POHLED_ZIVPPRAC || vypocet == Vypocet::SRAZKY_KC ||
             vypocet == Vypocet::SRAZKY_HOTOVOST || vypocet == Vypocet::SRAZKY_SRAZKAOSR)
        castka = m.hodnota;
    else if (vypocet == Vypocet::ZALOHY_MINUS)
        castka = -qint64(m.hodnota);
    else if (vypocet == Vypocet::POHLED_PENZZAMT || vypocet == Vypocet::POHLED_ZIVPZAMT)
        castka = DeleniZaokr(m.GetPocJed(), 100);
    else if (vypocet == Vypocet::SRAZKY_VYPLATA)
        castka = preplatek ? m.GetPocJed() : m.hodnota;
    else if (c >= 3000 && c <= 3002)
        castka = minule ? 0 : m.GetSazba();
    else if ((c >= 3008 && c <= 3013) || c == 3070 || c == 3075 || c == 3076)
        castka = 0;
    else if (c == 3014)
        castka = minule ? 0 : m.GetPocJed();
    else if ((c >= 3030 && c <= 3033) || c / 1000 == 5)
        castka = m.hodnota;
    if (!castka)
        return;
    // The rows depend on the calculation method too, so for an overpayment the method of 4004 is
    // looked up; with that of the payout the code would miss its branch in GetRadkyKodu.
    Radky radky;
    // The overpayment takes the rows of its own code.
    GetRadkyKodu(c, preplatek ? GetSlozkyBehu().GetVypocet(c) : vypocet, kanal, radky);
    BookKod(obdobi, c, minule, CheckedInt32(*castka), GetKlicPolozky(m), &rozdeleni, radky);
}

// Books the health insurance of one relation under the insurer. Each figure comes as current, past
// and total in three neighbouring rows, spread over cost keys by the weights that
// ProcessPolozkaPomeru has collected, so the items must have been walked before.
void CBoZdrojPrehVyuctFin::BookHealth(CBoPomerMes& mesic, const CAoObdobi& obdobi,
                                      const CAoNakladyKodu& zaklady,
                                      const CAoDistribuceNakladu& rozdeleni,
                                      const CAoDistribuceNakladu& vychozi)
{
    const std::list<CBoMzdaS>& vysledky = m_stroj->GetPomerDanpoj(mesic);
    const auto plus = [](std::array<qint64, 3> a, const std::array<qint64, 3>& b) {
        for (std::size_t i = 0; i < 3; ++i)
            a[i] += b[i];
        return a;
    };
    // The countable income takes both amounts of the minimum-base item in every selection.
    const std::array<qint64, 3> h1 =
        plus(plus(finSumy(vysledky, 3025, [](const CBoMzdaS& m) { return m.GetPocJed(); }),
                  finSumy(vysledky, 3027, [](const CBoMzdaS& m) { return m.GetPocJed(); })),
             finSumy(vysledky, 3027, [](const CBoMzdaS& m) { return m.GetSazba(); }));
    // h5 is the employee's premium and h6 the employer's. They are kept out of the list below
    // because their rows are written together with the sum of both.
    const std::array<qint64, 3> h5 = finFigura(mesic, &CBoPomerMes::GetZdrPojHodnota);
    const std::array<qint64, 3> h6 = finFigura(mesic, &CBoPomerMes::GetZdrPojOrgHodnota);
    // The corrections of the employee's and the employer's premium are the 3025 item's
    // `sazba` and `pocdal`, as the social ones are those of 3016.
    const std::pair<std::array<qint64, 3>, quint16> figury[] = {
        {h1, 1},
        {finFigura(mesic, &CBoPomerMes::GetZdrPojOrgSazba), 10},
        {finFigura(mesic, &CBoPomerMes::GetZdrPojOrgStred), 13},
        {finFigura(mesic, &CBoPomerMes::GetZdrPojOrgCinnost), 16},
        {finFigura(mesic, &CBoPomerMes::GetZdrPojSazba), 22},
        {finFigura(mesic, &CBoPomerMes::GetZdrPojPocDal), 28}};
    // The number in the list is the first row of its three: the entry with 13 fills rows 13, 14
    // and 15 with current, past and total. The weight kinds 1, 2 and 3 follow the same order.
    for (const auto& [f, radek] : figury)
        for (int i = 0; i < 3; ++i)
            m_tabulky.AddSplit(kFinTabZdrav, obdobi, m_pojistovna, 3025, zaklady, quint16(i + 1),
                               CheckedInt32(f[std::size_t(i)]), quint16(radek + i), rozdeleni,
                               vychozi);
    // The premiums spread by their weights: the whole 13.5 % of the base, the employee's third
    // and the employer's rest.
    for (int i = 0; i < 3; ++i) {
        const std::size_t j = std::size_t(i);
        // One call fills the whole premium (rows 31 to 33), the employee's part (19 to 21) and the
        // employer's part (25 to 27), so the parts and the whole are spread together. It is also
        // handed rows 15 and 18, the totals of the two separate bases booked just above, so this
        // loop should stay second.
        m_tabulky.AddSplitHealth3(obdobi, m_pojistovna, 3025, zaklady, quint16(i + 1),
                                  CheckedInt32(h5[j] + h6[j]), quint16(31 + i), rozdeleni, vychozi,
                                  15, 18, CheckedInt32(h5[j]), quint16(19 + i), CheckedInt32(h6[j]),
                                  quint16(25 + i));
    }
}

// Returns 1 or 0 for a relation. A 3100 item with an amount followed by a 3105 item gives 0, since
// a later item replaces the result of an earlier one and doesn't add to it.
qint32 CBoZdrojPrehVyuctFin::GetPocetSlev(CBoPomerMes& mesic) const
{
    // The last current discount item decides: a discount counts, an extraordinary one does not.
    qint32 pocet = 0;
    for (const CBoMzdaS& m : m_stroj->GetPomerDanpoj(mesic))
        if (m.GetOdkud() == 0 && (m.kod == 3100 || m.kod == 3105))
            pocet = m.kod == 3100 && m.GetPocJed() != 0 ? 1 : 0;
    return pocet;
}

// Walks the items of a relation month once to book their amounts and collect the weights, then
// spreads the premiums by those weights. The three Book calls at the end therefore can't be moved
// above the item loops.
void CBoZdrojPrehVyuctFin::ProcessPomer(CBoPomerMes& mesic, const CAoObdobi& obdobi)
{
    CAoDistribuceNakladu rozdeleni;
    BuildRozdeleniPomeru(rozdeleni, &m_stroj->GetPomerMzdyDalsi(mesic));
    CAoDistribuceNakladu vychozi;
    BuildRozdeleniPomeru(vychozi, nullptr);
    // Three separate sets of weights, for the social, pension and health base, because an item may
    // count towards one base and not towards another.
    CAoNakladyKodu zaklady(&m_kontext, &GetSlozkyBehu());
    CAoNakladyKodu duchodove(&m_kontext, &GetSlozkyBehu());
    CAoNakladyKodu zdravotni(&m_kontext, &GetSlozkyBehu());
    // A month without its relation record gives 0, a value that doesn't exclude the sick pay from
    // the refund.
    const qint32 plzak = mesic.GetPomer() ? qint32(mesic.GetPomer()->GetPlzakKod()) : 0;
    for (const CBoMzdaS& m : m_stroj->GetPomerMzdy(mesic))
        ProcessPolozkaPomeru(m, obdobi, rozdeleni, plzak, mesic, zaklady, duchodove, zdravotni);
    for (const CBoMzdaS& m : m_stroj->GetPomerDanpoj(mesic))
        ProcessPolozkaPomeru(m, obdobi, rozdeleni, plzak, mesic, zaklady, duchodove, zdravotni);
    for (const CBoNeprS& m : m_stroj->GetPomerNeprit(mesic))
        ProcessPolozkaPomeru(m, obdobi, rozdeleni, plzak, mesic, zaklady, duchodove, zdravotni);
    for (const CBoMzdaS& m : m_stroj->GetPomerMzdyDalsi(mesic))
        ProcessPolozkaPomeru(m, obdobi, rozdeleni, plzak, mesic, zaklady, duchodove, zdravotni);
    // The FKSP base and levy of the wage items and absences, when the year has a levy.
    const quint16 sazbaFksp = CBoZdroj::GetKontext().GetStavDefault().GetProcPlFksp(obdobi.rok, 0);
    const auto fksp = [&](const CBoMzdaS& m) {
        const qint32 zaklad = CBoPomerMes::GetZakladFkspPolozky(m);
        // Items without a base are skipped, and so is everything in a year with a zero rate. The
        // base and the levy of the year are then simply missing from the table.
        if (sazbaFksp == 0 || zaklad == 0)
            return;
        const qint32 odvod = ComputePrispevekFkspSazbou(zaklad, sazbaFksp, false, true);
        const bool podle = IsRozdeleniPodlePomeru(m.kod);
        for (const auto& [radek, castka] : {std::pair<quint16, qint32>{1, zaklad}, {3, odvod}})
            m_tabulky.Tabulka(kFinTabFksp)
                .AddWithKey(obdobi, m_prijemceFksp, castka, radek, GetKlicPolozky(m), m_klicPomeru,
                            m_klicPracovnika, m_klicSestavy, podle ? &rozdeleni : nullptr, podle,
                            false);
        // The same amounts are added to the totals of the run. Row 303 receives the levies item by
        // item here and the employee's correction in CorrectPracovnik; WriteRoundingDifferences
        // compares it with the levy on row 301.
        m_pomocna.AddTotal(obdobi, m_prijemceFksp, 301, zaklad, false);
        m_pomocna.AddTotal(obdobi, m_prijemceFksp, 303, odvod, false);
    };
    for (const CBoMzdaS& m : m_stroj->GetPomerMzdy(mesic))
        fksp(m);
    for (const CBoNeprS& m : m_stroj->GetPomerNeprit(mesic))
        fksp(m);
    BookSocial(mesic, obdobi, zaklady, rozdeleni, vychozi, 3016, kFinTabSocial);
    BookSocial(mesic, obdobi, duchodove, rozdeleni, vychozi, 3019, kFinTabDuchod);
    BookHealth(mesic, obdobi, zdravotni, rozdeleni, vychozi);
}

// Collects a relation's base and employer premium, spread over cost keys, into a table that lives
// through the whole run. kodDane chooses the insurance: 3016 or 3019. It builds its own weights,
// as those of ProcessPomer don't outlive that call.
void CBoZdrojPrehVyuctFin::ProcessPomerZaklad(CBoPomerMes& mesic, const CAoObdobi& obdobi,
                                              CAoTabKodu& tabulka, quint16 kodDane)
{
    CAoDistribuceNakladu rozdeleni;
    BuildRozdeleniPomeru(rozdeleni, &m_stroj->GetPomerMzdyDalsi(mesic));
    CAoDistribuceNakladu vychozi;
    BuildRozdeleniPomeru(vychozi, nullptr);
    CAoNakladyKodu zaklady(&m_kontext, &GetSlozkyBehu());
    const FinPojisteni& f = finPojisteni(kodDane);
    // An item counts by its own origin when the month has the base item of that origin.
    const auto pridej = [&](const CBoMzdaS& m) {
        if (GetSlozkyBehu().GetVypocet(m.kod) == kFinDanePojisteni)
            return;
        // The accessor receives the origin of the item and returns the part of the item in the
        // employer's base; items with no part are left out, so they take no share in the
        // spreading.
        const qint32 castka = (mesic.*f.polozka)(m.GetOdkud(), m, GetSlozkyBehu());
        if (castka == 0)
            return;
        const bool podle = IsRozdeleniPodlePomeru(m.kod);
        zaklady.AddWithKey(3, castka, GetKlicPolozky(m), m_klicPomeru, m_klicPracovnika,
                           m_klicSestavy, podle ? &rozdeleni : nullptr, podle);
        tabulka.AddTotal(obdobi, m_sprava, 3, castka, false);
    };
    for (const CBoMzdaS& m : m_stroj->GetPomerMzdy(mesic))
        pridej(m);
    for (const CBoMzdaS& m : m_stroj->GetPomerDanpoj(mesic))
        pridej(m);
    for (const CBoNeprS& m : m_stroj->GetPomerNeprit(mesic))
        pridej(m);
    for (const CBoMzdaS& m : m_stroj->GetPomerMzdyDalsi(mesic))
        pridej(m);
    const qint64 zaklad = (mesic.*f.zaklad)(true, true, 0);
    const qint64 pojistne = (mesic.*f.pojistneOrg)(true, true, 0);
    // Row 12 is the base and row 27 the employer's premium, both as totals of current and past
    // items. The row numbers are fixed, since WriteRoundingDifferences computes the premium from
    // 12 and compares it with 27.
    for (const auto& [radek, castka] :
         {std::pair<quint16, qint64>{12, zaklad}, std::pair<quint16, qint64>{27, pojistne}}) {
        CAoRozdeleni casti;
        zaklady.DistributeByCosts(kodDane, casti, 3, CheckedInt32(castka), rozdeleni, vychozi);
        tabulka.AddParts(obdobi, m_sprava, radek, casti, false);
    }
}

// Books the social or the pension insurance of a relation: six figures with three rows each, the
// premium of both payers, and the shares in the office's overall totals. The rows are the same for
// both insurances; only the table differs.
void CBoZdrojPrehVyuctFin::BookSocial(CBoPomerMes& mesic, const CAoObdobi& obdobi,
                                      const CAoNakladyKodu& zaklady,
                                      const CAoDistribuceNakladu& rozdeleni,
                                      const CAoDistribuceNakladu& vychozi, quint16 kodDane,
                                      int tabulka)
{
    const FinPojisteni& f = finPojisteni(kodDane);
    struct Figura
    {
        std::array<qint64, 3> sumy;
        qint32 radek;
    };
    // The order of this list is used below: entry 2 is the employee's premium and entry 4 the
    // employer's. An entry inserted before them would change what is added up as the whole
    // premium.
    const Figura figury[] = {
        {finFigura(mesic, f.prijem), 1},       {finFigura(mesic, f.zaklad), 10},
        {finFigura(mesic, f.pojistne), 19},    {finFigura(mesic, f.opravy), 22},
        {finFigura(mesic, f.pojistneOrg), 25}, {finFigura(mesic, f.opravyOrg), 28}};
    const auto rozdelit = [&](int t, quint16 druh, qint64 castka, quint16 radek) {
        m_tabulky.AddSplit(t, obdobi, m_sprava, kodDane, zaklady, druh, CheckedInt32(castka), radek,
                           rozdeleni, vychozi);
    };
    for (const Figura& figura : figury)
        for (int i = 0; i < 3; ++i)
            rozdelit(tabulka, quint16(i + 1), figura.sumy[std::size_t(i)],
                     quint16(figura.radek + i));
    // Index 2 is the total of the current and past amounts. Row 33 holds both payers' premiums;
    // with 650 from the employee and 2500 from the employer it is 3150.
    const qint64 pojistne = figury[2].sumy[2] + figury[4].sumy[2];
    rozdelit(tabulka, 3, pojistne, 33);
    // Both premiums into the insurance totals: the premium, after the discount, to pay over
    // and paid.
    for (const quint16 radek : {1, 6, 12, 13})
        rozdelit(kFinTabCelkem, 3, pojistne, radek);
    // Discounts and the head count belong to the social insurance. The pension insurance ends
    // here; without this exit they would be booked twice, as the method runs once for each
    // insurance.
    if (kodDane != 3016)
        return;
    // The discounts (whole crowns of the hundredths stored) and the relation's share of the
    // employee's head count for the discount.
    const qint64 sleva = mesic.GetSlevaSoc(true, false, 0);
    const qint64 mimoradna = mesic.GetMimSlevaSoc(true, false, 0);
    const qint64 vracena = mesic.GetOpravaSlevySoc(true, false, 0);
    const qint64 vracenaMim = mesic.GetOpravaMimSlevySoc(true, false, 0);
    // Each amount goes to its own row and to rows 6, 12 and 13, the premium after the discount,
    // the levy and the payment. It is added with the sign it comes with. Both kinds of returned
    // discount share row 2.
    for (const auto& [castka, radek] :
         {std::pair<qint64, quint16>{sleva, 4}, {mimoradna, 5}, {vracena, 2}, {vracenaMim, 2}})
        for (const quint16 r : {radek, quint16(6), quint16(12), quint16(13)})
            rozdelit(kFinTabCelkem, 3, castka, r);
    // An employee counts as 1000, divided among the relations with a discount: two relations get
    // 500 each, three get 333 each. The test for zero protects the division. AddPremiumTotalRows
    // prints this row in a value format of its own.
    const bool maSlevu = mesic.MaSlevuSoc(true, false, 0);
    rozdelit(kFinTabCelkem, 3, (maSlevu && m_pocetSlev > 0) ? 1000 / m_pocetSlev : 0, 3);
}

// Books one relation item in two ways. An ordinary item goes to its rows in full and adds its
// parts to the premium weights; a sick-pay compensation skips that and is divided into settlement,
// refund and cost. The increase of the health base is checked for both.
void CBoZdrojPrehVyuctFin::ProcessPolozkaPomeru(const CBoMzdaS& m, const CAoObdobi& obdobi,
                                                const CAoDistribuceNakladu& rozdeleni, qint32 plzak,
                                                CBoPomerMes& mesic, CAoNakladyKodu& zaklady,
                                                CAoNakladyKodu& duchodove,
                                                CAoNakladyKodu& zdravotni)
{
    const quint16 c = m.kod;
    const quint8 vypocet = GetSlozkyBehu().GetVypocet(c);
    const bool minule = m.GetOdkud() != 0;
    const keyNaklady klic = GetKlicPolozky(m);
    Radky radky;
    GetRadkyKodu(c, vypocet, 0, radky);
    const bool nahrada = vypocet == kFinNahradaPN || finVyrovnani(c);
    // The compensation is left out here because its rows take different amounts, the full or only
    // the eligible one. Booking it by BookKod as well would count it twice in the row of its code.
    if (vypocet != kFinDanePojisteni && !nahrada) {
        BookKod(obdobi, c, minule, m.hodnota, klic, &rozdeleni, radky);
        // The item's parts of the social, the pension and the health base, and of the health
        // bases that the employee and the employer pay alone, each when the relation month has
        // the base item of the item's origin.
        const bool podlePomeru = IsRozdeleniPodlePomeru(c);
        // Each part is recorded under a total kind and under the current or past one. The three
        // health calls use separate triples: 1 to 3 for the common base, 4 to 6 and 7 to 9 for the
        // bases borne by one side.
        const auto pridat = [&](CAoNakladyKodu& cil, quint16 celkem, quint16 bezne,
                                quint16 minulych, qint32 castka) {
            if (castka == 0)
                return;
            for (const quint16 druh : {celkem, minule ? minulych : bezne})
                cil.AddWithKey(druh, castka, klic, m_klicPomeru, m_klicPracovnika, m_klicSestavy,
                               podlePomeru ? &rozdeleni : nullptr, podlePomeru);
        };
        const CBoSlozkyStav& slozky = GetSlozkyBehu();
        const quint8 odkud = m.GetOdkud();
        pridat(zaklady, 3, 1, 2, mesic.GetPolozkaSocPojOrg(odkud, m, slozky));
        pridat(duchodove, 3, 1, 2, mesic.GetPolozkaDuchPojOrg(odkud, m, slozky));
        pridat(zdravotni, 3, 1, 2, mesic.GetPolozkaZdrPojOrg(odkud, m, slozky));
        pridat(zdravotni, 6, 4, 5, mesic.GetPolozkaZdrPojOrgA(obdobi, odkud, m, slozky));
        pridat(zdravotni, 9, 7, 8, mesic.GetPolozkaZdrPojOrgB(obdobi, odkud, m, slozky));
    }
    BookZvyseniZakladu(m, vypocet, obdobi);
    // Sickness benefits and the sick-pay compensation in the insurance totals of the office.
    const bool podle = IsRozdeleniPodlePomeru(c);
    // The codes are rows of the office's totals; a negative one takes the amount off that row. The
    // benefits thus raise row 11 and lower the levy and the payment in rows 12 and 13.
    const auto celkem = [&](qint32 castka, const CAoSeznamKodu& kody) {
        m_tabulky.Tabulka(kFinTabCelkem)
            .AddWithKeyCodes(obdobi, m_sprava, castka, kody, klic, m_klicPomeru, m_klicPracovnika,
                             m_klicSestavy, podle ? &rozdeleni : nullptr, podle, false);
    };
    // Of the 2000 codes the hundreds 4, 5 and 8 reduce what is paid to the office. The test is
    // separate from the compensation below, whose settlement codes lie in the hundreds 6 and 7.
    const int stovky = (c % 1000) / 100;
    if (c / 1000 == 2 && (stovky == 4 || stovky == 5 || stovky == 8))
        celkem(m.hodnota, {11, -12, -13});
    if (!nahrada)
        return;
    // The sick-pay compensation: in full to its settlement rows, the part eligible for the
    // refund of one half to the compensation rows, the half as refund and the rest as cost.
    const qint32 plna = m.hodnota;
    // With plzak 6 or 10 nothing can be refunded: the eligible amount and its half are 0, while
    // the settlement rows still get the full amount.
    const qint32 narok = (plzak == 6 || plzak == 10) ? 0 : m.hodnota;
    const qint32 polovina = qint32(DeleniZaokr(narok, 2));
    // The eligible amount and its half, of a non-wage compensation or of a wage one; the half
    // comes off the premium to pay over.
    const bool mimomzdova = c / 1000 == 2 && (stovky == 2 || stovky == 7);
    celkem(narok, {qint16(mimomzdova ? 9 : 7)});
    celkem(polovina, {qint16(mimomzdova ? 10 : 8), -12, -13});
    // The office's totals for the run, matching the rows booked above. They are summed over
    // employees, so that WriteRoundingDifferences can halve the sum and compare it with the sum of
    // the halves.
    m_pomocna.AddTotal(obdobi, m_sprava, mimomzdova ? 9 : 7, narok, false);
    m_pomocna.AddTotal(obdobi, m_sprava, mimomzdova ? 10 : 8, polovina, false);
    const bool podlePomeru = IsRozdeleniPodlePomeru(c);
    const auto radkyKnize = [&](const std::set<qint32>& cile, qint32 castka) {
        m_tabulky.AddItemWithKeyForItems(cile, castka, klic, m_klicPomeru, m_klicPracovnika,
                                         m_klicSestavy, podlePomeru ? &rozdeleni : nullptr,
                                         podlePomeru, obdobi);
    };
    // Joins the total rows with the current or the past ones by the origin of the item, as BookKod
    // does for ordinary items.
    const auto sada = [&](const Radky& r) {
        std::set<qint32> s = r.celkem;
        const std::set<qint32>& cast = minule ? r.minule : r.bezne;
        s.insert(cast.begin(), cast.end());
        return s;
    };
    // The row of the code itself takes its key from KlicMeze, which is also how AddCostGroups
    // builds the ranges of the compensation groups. The two have to use the same key, or the
    // single codes wouldn't be listed there.
    radkyKnize({KlicMeze(c, 0)}, plna);
    Radky vyrovnani;
    GetRadkyVyrovnani(c, vypocet, vyrovnani);
    radkyKnize(sada(vyrovnani), plna);
    Radky nahrady;
    GetRadkyNahrady(c, vypocet, nahrady);
    radkyKnize(sada(nahrady), narok);
    std::set<qint32> refundace;
    std::set<qint32> naklad;
    GetRadkyPoloviny(c, vypocet, refundace, naklad);
    radkyKnize(refundace, polovina);
    // The cost is the eligible amount less the refund, not a second rounded half, so the two add
    // up exactly even for an odd amount.
    radkyKnize(naklad, narok - polovina);
}

// Books the amount by which the health insurance base was raised, to a row of the causing code, to
// the overall row 3900 and to one of 3901 to 3903 by who bears it. Items that cause no increase
// leave the amount at zero and end early.
void CBoZdrojPrehVyuctFin::BookZvyseniZakladu(const CBoMzdaS& m, quint8 vypocet,
                                              const CAoObdobi& obdobi)
{
    qint32 celkem = 0;
    // The part of the increase: 1 shared as the premium is, 2 the employee's alone, 3 the
    // employer's alone, 0 none.
    int cast = 0;
    const quint16 c = m.kod;
    if (vypocet == kFinDanePojisteni || vypocet == Vypocet::INT_NEPL_MINZK ||
        vypocet == Vypocet::INT_NEPL_MINNE) {
        // For the additional tax on insurance the amount is stored in hundredths and the division
        // cuts the fraction off: 12345 gives 123. The two absence methods hold it in whole units.
        celkem = vypocet == kFinDanePojisteni ? m.GetSazba() / 100 : m.GetSazba();
        const bool zamestnavatel = (m.informace & 0x0010) != 0;
        const bool zamestnanec = (m.informace & 0x0400) != 0;
        // The flags decide who bears the increase: neither gives 1 (shared), the employee's alone
        // 2, the employer's alone 3. Both flags at once give 0, and then only the overall row 3900
        // is booked.
        cast = zamestnavatel ? (zamestnanec ? 0 : 3) : (zamestnanec ? 2 : 1);
    } else if (c >= 3000 && c <= 3002) {
        celkem = m.GetPocDal();
        cast = 1;
    } else if (c == 3027) {
        // A past item carries the amount in a different field from a current one.
        celkem = m.GetOdkud() != 0 ? m.GetSazba() : m.GetPocJed();
        cast = 1;
    }
    if (celkem == 0)
        return;
    const bool minule = m.GetOdkud() != 0;
    const keyNaklady bezKlice{};
    // The row of the causing code lies 320000 above it, so 3027 becomes 323027. This falls in the
    // range 300000 to 399000 printed under heading 910, and FormatPopis gets back to 3027 by the
    // remainder of 10000.
    m_tabulky.AddItemWithKeyForItems({320000 + qint32(c)}, celkem, bezKlice, m_klicPomeru,
                                     m_klicPracovnika, m_klicSestavy, nullptr, false, obdobi);
    // This local function hides the method of the same name: it books into the tables of the
    // employee and writes nothing to the store.
    const auto zapsat = [&](quint16 kod) {
        Radky radky;
        GetRadkyKodu(kod, GetSlozkyBehu().GetVypocet(kod), 0, radky);
        BookKod(obdobi, kod, minule, celkem, bezKlice, nullptr, radky);
    };
    zapsat(3900);
    if (cast != 0)
        zapsat(quint16(3900 + cast));
}

// Writes the employee's tables to the store and empties them. The offsets keep tables with a
// common base apart: withholding tax 50, pension 40, insurance totals 80. Row 27 of the pension at
// office number 1 is 10000 + 100 + 40 + 27 = 10167.
void CBoZdrojPrehVyuctFin::Finish()
{
    CBoZdroj::Finish();
    // Without an open employee there is no id to write the values under, so nothing is written;
    // the tables are still reset.
    if (m_stroj && m_stroj->IsOtevren()) {
        WriteComponentValues();
        const qint32 id = m_stroj->GetPracovnikId();
        const auto zapis = [&](int tabulka, std::size_t index, qint32 zaklad, qint32 posun) {
            WriteOfficeValues(m_tabulky.Tabulka(tabulka), index, zaklad, posun, id);
        };
        zapis(kFinTabZalohova, kFinIndexUrady, kFinZakladDane, 0);
        zapis(kFinTabSrazkova, kFinIndexUrady, kFinZakladDane, 50);
        zapis(kFinTabCelkem, kFinIndexSpravy, kFinZakladSocial, 80);
        zapis(kFinTabSocial, kFinIndexSpravy, kFinZakladSocial, 0);
        zapis(kFinTabDuchod, kFinIndexSpravy, kFinZakladSocial, 40);
        zapis(kFinTabZdrav, kFinIndexPojistovny, kFinZakladZdrav, 0);
        zapis(kFinTabFksp, kFinIndexFksp, kFinZakladFksp, 0);
        zapis(kFinTabPojistitel, kFinIndexPojistitele, kFinZakladPojistitel, 0);
    }
    // Detaching the context is what ProcessMonth tests for when it attaches it again. It has to
    // come after the tables have been written.
    m_tabulky.Reset(nullptr);
}

// Writes the rows of codes and groups, one value for each cost key, month and code. The cost key
// is stored as the number of its column, which WriteColumns later explains with texts; a key
// without a number has no column to stand in and is skipped.
void CBoZdrojPrehVyuctFin::WriteComponentValues()
{
    const auto& cisla = m_kontext.cislovaniKlicu.GetCisla();
    for (const auto& [klic, castky] : m_tabulky.Polozky().GetPodleKlicu()) {
        const auto sloupec = cisla.find(klic);
        if (sloupec == cisla.end())
            continue;
        for (const auto& [obdobiPolozka, castka] : castky) {
            Zapis z;
            z.pracovnik = m_stroj->GetPracovnikId();
            z.mesic = qint16(obdobiPolozka.klic1);
            z.kod = obdobiPolozka.klic2;
            z.skupina = qint16(sloupec->second);
            z.hodnota = castka;
            zapsat(z);
        }
    }
}

// Writes one office table with row codes built from the base, the office's number, the offset and
// the row. The employee is passed in because the firm's own values are written by the same method
// with 0. Amounts of an office or a key without a running number are skipped.
void CBoZdrojPrehVyuctFin::WriteOfficeValues(const CAoTabKodu& tabulka, std::size_t index,
                                             qint32 zaklad, qint32 posun, qint32 pracovnik)
{
    const auto& cisla = m_kontext.cislovaniKlicu.GetCisla();
    const auto& organizace = m_kontext.cislovani[index].GetCisla();
    for (const auto& [klic, bunky] : tabulka.GetPodleKlicu()) {
        const auto sloupec = cisla.find(klic);
        if (sloupec == cisla.end())
            continue;
        for (const auto& [obdobiPolozka, castky] : bunky) {
            const auto org = organizace.find(obdobiPolozka.klic2);
            if (org == organizace.end())
                continue;
            for (const auto& [radek, castka] : castky.GetMapa()) {
                Zapis z;
                z.pracovnik = pracovnik;
                z.mesic = qint16(obdobiPolozka.klic1);
                z.kod = zaklad + 100 * org->second + posun + radek;
                z.skupina = qint16(sloupec->second);
                z.hodnota = castka;
                // The code is recorded as used, and HasDataRozsah looks for it in this set.
                // Without this the value would be stored, but the ranges tested for the headings
                // would seem empty.
                m_kontext.polozky.insert(z.kod);
                zapsat(z);
            }
        }
    }
}

// Both ends belong to the range. The set is ordered, so the search starts at the first code not
// below the lower end. Codes that AddRadek would refuse don't count as data, so they can't bring
// up a heading with no rows under it.
bool CBoZdrojPrehVyuctFin::HasDataRozsah(qint32 od, qint32 po) const
{
    for (auto it = m_kontext.polozky.lower_bound(od); it != m_kontext.polozky.end() && *it <= po;
         ++it)
        if (IsPrijatyKod(*it))
            return true;
    return false;
}

// Spacer rows have the codes 10 to 19; another code, such as 0 for no spacer, is refused. Spacers
// take a number from the same counter as the other rows, which keeps them in place in the printed
// order.
bool CBoZdrojPrehVyuctFin::AddOddelovac(SeznamRadku& s, qint32 kod, bool priznak)
{
    if (!priznak || kod < 10 || kod > 19)
        return false;
    s.emplace(m_kontext.pocitadloRadku++, CAoPrehVyuctPopis(kod, kFinMezera, kFinMezera, {}));
    return true;
}

// The lower end of each range belongs to it, the upper one doesn't: 950 and 7000 are refused,
// 10000 is accepted. A new family of rows needs its range here, otherwise AddRadek drops its rows.
bool CBoZdrojPrehVyuctFin::IsPrijatyKod(qint32 kod)
{
    const auto v = [kod](qint32 od, qint32 po) { return kod >= od && kod < po; };
    return v(900, 950) || v(1000, 7000) || v(10000, 40000) || v(50000, 80000) ||
           v(100000, 199000) || v(200000, 209000) || v(300000, 399000) || v(400000, 499000);
}

// The single way in for captioned rows. A row is added when it is wanted, its code is accepted
// and, if asked for, it has data; headings are added without that last test, as their codes carry
// no values. The spacer follows only an added row, and the result tells callers whether to close a
// section.
bool CBoZdrojPrehVyuctFin::AddRadek(SeznamRadku& s, qint32 kod, quint16 formatHod,
                                    quint16 formatRad, const QString& popis, qint32 mezera,
                                    bool zobrazit, bool kontrola)
{
    const bool prijat = IsPrijatyKod(kod);
    if (!zobrazit || !prijat || (kontrola && !HasData(kod)))
        return false;
    s.emplace(m_kontext.pocitadloRadku++, CAoPrehVyuctPopis(kod, formatHod, formatRad, popis));
    AddOddelovac(s, mezera, mezera != 0);
    return true;
}

bool CBoZdrojPrehVyuctFin::AddRadekText(SeznamRadku& s, qint32 kod, quint16 formatHod,
                                        quint16 formatRad, int popisId, qint32 mezera,
                                        bool zobrazit, bool kontrola)
{
    return AddRadek(s, kod, formatHod, formatRad, finText(popisId), mezera, zobrazit, kontrola);
}

// Lists the used codes of a range. The captions are left empty, and FormatPopis replaces them with
// the component's abbreviation. The spacer is added even if no row was.
bool CBoZdrojPrehVyuctFin::AddRadkyRozsah(SeznamRadku& s, qint32 od, qint32 po, qint32 mezera)
{
    bool pridano = false;
    for (auto it = m_kontext.polozky.lower_bound(od); it != m_kontext.polozky.end() && *it <= po;
         ++it)
        pridano |= AddRadek(s, *it, kFinCastka, kFinRadZkratka, {}, 0, true, true);
    AddOddelovac(s, mezera, mezera != 0);
    return pridano;
}

// Prints the single codes of a definition and then its current, past and total rows. The total
// appears only after both other rows, as with just one of them it would repeat the same figure.
bool CBoZdrojPrehVyuctFin::AddDefinitionRows(SeznamRadku& s, const CAoPrehVyuctRadek& d)
{
    const qint32 mesic = d.hodnoty[0];
    const qint32 minule = d.hodnoty[1];
    const qint32 celkem = d.hodnoty[5];
    bool rozsah = false;
    if ((d.kodOd != 0 || d.kodDo != 0) && HasDataRozsah(d.kodOd, d.kodDo))
        rozsah = AddRadkyRozsah(s, d.kodOd, d.kodDo, d.format);
    else if ((mesic && HasData(mesic)) || (minule && HasData(minule)) ||
             (celkem && HasData(celkem)))
        AddOddelovac(s, 10, true);
    // A key missing from the definition counts as printed only when there is no total. The result
    // below therefore tests the keys again, so that such a row isn't reported as added.
    const bool m = mesic != 0
                       ? AddRadekText(s, mesic, kFinCastka, kFinRadMesic, d.popis, 0, true, true)
                       : celkem == 0;
    const bool p = minule != 0
                       ? AddRadekText(s, minule, kFinCastka, kFinRadMinule, d.popis, 0, true, true)
                       : celkem == 0;
    const bool c =
        celkem != 0 && AddRadekText(s, celkem, kFinCastka, kFinRadCelkem, d.popis, 0, m && p, true);
    const bool pridano = (mesic != 0 && m) || (minule != 0 && p) || c;
    if (pridano)
        AddOddelovac(s, d.format, true);
    return rozsah || pridano;
}

// Collects the used codes of a range that really feed one of the definition's rows. It is needed
// where groups share a range: statutory deductions, other deductions and payouts are all searched
// in 5000 to 5099 and differ only by the rows GetRadkyKodu gives them.
bool CBoZdrojPrehVyuctFin::FindKodySkupiny(std::vector<qint32>& kody,
                                           const CAoPrehVyuctRadek& d) const
{
    const std::size_t pred = kody.size();
    for (auto it = m_kontext.polozky.lower_bound(d.kodOd);
         it != m_kontext.polozky.end() && *it <= d.kodDo; ++it) {
        // The code is narrowed to 16 bits below, so a larger one must not get through, as it would
        // turn into a different component.
        if (!IsPrijatyKod(*it) || *it > 0xFFFF)
            continue;
        const quint16 kod = quint16(*it);
        Radky r;
        // Channel 0 is enough for the search: it brings the family's total row, which is the same
        // for the channels 0 to 6.
        GetRadkyKodu(kod, GetSlozkyBehu().GetVypocet(kod), 0, r);
        const auto ma = [](const std::set<qint32>& s, qint32 k) { return k != 0 && s.count(k); };
        if (ma(r.bezne, d.hodnoty[0]) || ma(r.minule, d.hodnoty[1]) ||
            std::any_of(d.hodnoty.begin() + 2, d.hodnoty.end(),
                        [&](qint32 k) { return ma(r.celkem, k); }))
            kody.push_back(*it);
    }
    return kody.size() > pred;
}

// The variant for definitions with up to five partial rows and a total, used for channels of
// payment and for refunds. Each column can have its own caption format. predchozi tells that the
// caller has already printed rows which the total belongs to.
bool CBoZdrojPrehVyuctFin::AddWideDefinitionRows(SeznamRadku& s, const CAoPrehVyuctRadek& d,
                                                 const std::array<quint16, 6>* formaty,
                                                 bool predchozi)
{
    std::vector<qint32> kody;
    bool rozsah = false;
    if ((d.kodOd != 0 || d.kodDo != 0) && FindKodySkupiny(kody, d)) {
        for (const qint32 k : kody)
            rozsah |= AddRadek(s, k, kFinCastka, kFinRadZkratka, {}, 0, true, true);
        AddOddelovac(s, d.format, d.format != 0);
    } else {
        // Without listed codes a spacer is placed before the rows, but only if at least one of
        // them will have data.
        bool nejaky = false;
        for (const qint32 k : d.hodnoty)
            nejaky |= k != 0 && HasData(k);
        if (nejaky)
            AddOddelovac(s, 10, true);
    }
    const auto format = [&](std::size_t i) {
        return formaty && (*formaty)[i] != 0 ? (*formaty)[i] : kFinRadCelkemJen;
    };
    // A missing key counts as added when the range's rows were, none at all without a total.
    std::array<bool, 5> skutecne{};
    std::array<bool, 5> pocita{};
    for (std::size_t i = 0; i < 5; ++i) {
        skutecne[i] = d.hodnoty[i] != 0 &&
                      AddRadekText(s, d.hodnoty[i], kFinCastka, format(i), d.popis, 0, true, true);
        pocita[i] = d.hodnoty[5] != 0 && (d.hodnoty[i] != 0 ? skutecne[i] : rozsah);
    }
    bool celkem = false;
    if (d.hodnoty[5] != 0) {
        // With current and past keys defined, the total needs both rows, as in AddDefinitionRows.
        // Without them one printed partial row is enough, or the earlier rows of the caller, which
        // lets a definition holding nothing but a total be printed.
        const bool zobrazit = (d.hodnoty[0] == 0 && d.hodnoty[1] == 0)
                                  ? (pocita[2] || pocita[3] || pocita[4] || predchozi)
                                  : (pocita[0] && pocita[1]);
        celkem = AddRadekText(s, d.hodnoty[5], kFinCastka, format(5), d.popis, 0, zobrazit, true);
    }
    const bool radky =
        celkem || std::any_of(skutecne.begin(), skutecne.end(), [](bool b) { return b; });
    if (radky)
        AddOddelovac(s, d.format, true);
    return rozsah || radky;
}

// Prints several ranges under a common heading. The heading has to go in before the rows, as the
// counter sets the order, so the data are looked for first. The definitions are all walked even
// after one has added rows.
bool CBoZdrojPrehVyuctFin::AddGroup(const std::vector<CAoPrehVyuctRadek>& definice, SeznamRadku& s,
                                    qint32 kod, const QString& nadpis)
{
    bool data = false;
    for (const CAoPrehVyuctRadek& d : definice)
        data |= HasDataRozsah(d.kodOd, d.kodDo);
    if (!nadpis.isEmpty() && data)
        AddRadek(s, kod, kFinNadpis, kFinRadNadpis, nadpis, 10, true, false);
    bool pridano = false;
    for (const CAoPrehVyuctRadek& d : definice)
        pridano |= AddDefinitionRows(s, d);
    return pridano;
}

// The same for one definition. When it has no range, as the overpayments do, the heading depends
// on the data of its row keys instead.
bool CBoZdrojPrehVyuctFin::AddSingleGroup(const CAoPrehVyuctRadek& d, SeznamRadku& s, qint32 kod,
                                          const QString& nadpis)
{
    bool data = (d.kodOd != 0 || d.kodDo != 0) && HasDataRozsah(d.kodOd, d.kodDo);
    if (d.kodOd == 0 && d.kodDo == 0)
        for (const qint32 k : d.hodnoty)
            data |= k != 0 && HasData(k);
    if (!nadpis.isEmpty() && data)
        AddRadek(s, kod, kFinNadpis, kFinRadNadpis, nadpis, 10, true, false);
    return AddDefinitionRows(s, d);
}

// The heading depends on the row keys and not on the range, since the range may be shared: a used
// code of the payouts would otherwise bring up the heading of the deductions too.
bool CBoZdrojPrehVyuctFin::AddWideGroup(const CAoPrehVyuctRadek& d, SeznamRadku& s, qint32 kod,
                                        const QString& nadpis,
                                        const std::array<quint16, 6>* formaty)
{
    bool data = false;
    for (const qint32 k : d.hodnoty)
        data |= k != 0 && HasData(k);
    if (!nadpis.isEmpty() && data)
        AddRadek(s, kod, kFinNadpis, kFinRadNadpis, nadpis, 10, true, false);
    return AddWideDefinitionRows(s, d, formaty, false);
}

// Sets the order of the printed report: costs, compensations, benefits, bases, then offices,
// payments, overpayments and the FKSP. Moving a call moves the section, because each added row
// takes the next number of the counter. The calls only read which codes have been used, so the
// firm's values must be written before.
void CBoZdrojPrehVyuctFin::AddCostGroups(SeznamRadku& s)
{
    // Closes a section with a stronger spacer, but only if the section has printed something, so
    // empty sections leave no gap.
    const auto mezera = [&](bool b) { AddOddelovac(s, 11, b); };
    const auto k3 = [](qint32 c) {
        return std::array<qint32, 3>{KlicKodu(c, 0), KlicKodu(c, 1), KlicKodu(c, 2)};
    };
    const auto soucet = [&](qint32 c, qint32 sp, int popis) {
        const auto k = k3(c);
        return finSoucet(k[0], k[1], k[2], sp, popis);
    };
    mezera(AddSingleGroup(finSkupina(1100, 1199, 1100, 28110), s, 900,
                          QStringLiteral("Naturální náklady")));
    AddDefinitionRows(s, soucet(1100, 11, 36220));
    mezera(AddGroup({finSkupina(1000, 1099, 1000, 28100), finSkupina(1200, 1399, 1200, 28120),
                     finSkupina(1400, 1499, 1400, 28140), finSkupina(1500, 1699, 1500, 28150),
                     finSkupina(1700, 1799, 1700, 28170), finSkupina(2000, 2099, 2000, 28200),
                     finSkupina(2100, 2199, 2100, 28210), finSkupina(2600, 2699, 2600, 28260)},
                    s, 901, QStringLiteral("Mzdové náklady")));
    AddDefinitionRows(s, soucet(1000, 11, 36221));
    // The compensation block, used once for the wage and once for the non-wage ones: settlement
    // rows by code, then the eligible amounts, the refund (5), the cost of the compensation (6)
    // and the final cost of the category (7). The result of the eligible amounts is passed on, so
    // the totals follow them.
    const auto nahrady = [&](qint32 a, qint32 b, qint32 kod, const char* nadpis, qint32 h88,
                             int popis88, qint32 h80, std::array<int, 3> popisy) {
        mezera(AddGroup(
            {finSkupina(KlicMeze(a, 0), KlicMeze(a + 99, 0), a + 6000,
                        a == 2000   ? 28201
                        : a == 2200 ? 28221
                                    : 0),
             finSkupina(KlicMeze(b, 0), KlicMeze(b + 99, 0), b + 6000, b == 2600 ? 28261 : 28271)},
            s, kod, QString::fromUtf8(nadpis)));
        const bool p = AddDefinitionRows(s, finSoucet(KlicSkupiny(h88, 0), KlicSkupiny(h88, 1),
                                                      KlicSkupiny(h88, 2), 0, popis88));
        AddWideDefinitionRows(s, CAoPrehVyuctRadek(0, 0, 0, 0, KlicSkupiny(h80, 5), 0, popisy[0]),
                              nullptr, p);
        AddWideDefinitionRows(s, CAoPrehVyuctRadek(0, 0, 0, 0, KlicSkupiny(h80, 6), 11, popisy[1]),
                              nullptr, p);
        AddWideDefinitionRows(s, CAoPrehVyuctRadek(0, 0, 0, 0, KlicSkupiny(h80, 7), 11, popisy[2]),
                              nullptr, p);
    };
    nahrady(2000, 2600, 902, "Mzdové náhrady za prac.nesch.", 8800, 36237, 8000,
            {36239, 36241, 36243});
    mezera(AddGroup({finSkupina(1800, 1899, 1800, 28180), finSkupina(2900, 2999, 2900, 28290)}, s,
                    903, QStringLiteral("OON náklady")));
    AddDefinitionRows(s, soucet(1800, 11, 36222));
    mezera(AddGroup({finSkupina(1900, 1999, 1900, 28190), finSkupina(2200, 2299, 2200, 28220),
                     finSkupina(2700, 2799, 2700, 28270)},
                    s, 905, QStringLiteral("Mimomzdové náklady")));
    AddDefinitionRows(s, soucet(1900, 11, 36223));
    nahrady(2200, 2700, 906, "Mimomzdové náhrady za prac.nesch.", 8900, 36238, 8200,
            {36240, 36242, 36244});
    mezera(AddGroup({finSkupina(2300, 2399, 2300, 28230), finSkupina(2400, 2499, 2400, 28240),
                     finSkupina(2500, 2599, 2500, 28250), finSkupina(2800, 2899, 2800, 28280)},
                    s, 907, QStringLiteral("Nemocenské dávky")));
    AddDefinitionRows(s, soucet(2400, 11, 36224));
    mezera(AddSingleGroup(CAoPrehVyuctRadek(3000, 3002, 0, 0, KlicKodu(3000, 2), 10, 36225), s, 908,
                          QStringLiteral("Další zdanitelné příjmy")));
    mezera(AddSingleGroup(CAoPrehVyuctRadek(3030, 3033, KlicKodu(3033, 0), KlicKodu(3033, 1),
                                            KlicKodu(3033, 2), 10, 36226),
                          s, 909, QStringLiteral("Zahraniční daně")));
    AddOddelovac(s, 10,
                 AddSingleGroup(CAoPrehVyuctRadek(300000, 399000, KlicKodu(3900, 0),
                                                  KlicKodu(3900, 1), KlicKodu(3900, 2), 10, 36227),
                                s, 910, QStringLiteral("Zvýšení základu zdr.poj.")));
    bool zvyseni = false;
    for (const auto& [kod, popis] :
         {std::pair<qint32, int>{3901, 36228}, {3902, 36229}, {3903, 36230}})
        zvyseni |= AddDefinitionRows(s, soucet(kod, 10, popis));
    mezera(zvyseni);
    mezera(AddSocialSection(s));
    mezera(AddHealthSection(s));
    mezera(AddTaxSection(s, false));
    mezera(AddTaxSection(s, true));
    // The formats by position in the definition: places 2, 3 and 4 are the partial rows and 5 the
    // total. The first set names the payer of the contribution, the second the channel; 0 marks a
    // place without a key.
    static const std::array<quint16, 6> kOdvody{0, 0, 7, 8, 0, 12};
    static const std::array<quint16, 6> kCesty{0, 0, 9, 10, 11, 12};
    const auto siroka = [](qint32 od, qint32 po, qint32 c5, qint32 c6, qint32 c7, qint32 c9,
                           int popis) {
        return CAoPrehVyuctRadek(od, po, 0, 0, c5, c6, c7, c9, 10, popis);
    };
    // The contributions are printed twice under one heading, first by payer and then by channel.
    // Both parts end in the same total key.
    const bool odvody = AddWideGroup(
        siroka(4000, 4099, KlicKodu(4020, 4), KlicKodu(4021, 5), 0, KlicKodu(4021, 9), 36231), s,
        911, QStringLiteral("Odvody na penz./živ.poj."), &kOdvody);
    const bool odvodyCesty =
        AddWideDefinitionRows(s,
                              siroka(0, 0, KlicKodu(4020, 6), KlicKodu(4020, 7), KlicKodu(4020, 8),
                                     KlicKodu(4021, 9), 36231),
                              &kCesty, false);
    mezera(odvody || odvodyCesty);
    // One section per family of payments: advances, statutory deductions, other deductions and
    // payouts. The suffixes 4, 5 and 6 are cash, postal order and bank as booked by GetRadkyKodu,
    // and 9 is the total.
    const auto cesty = [&](qint32 od, qint32 po, qint32 c, int popis, qint32 kod,
                           const char* nadpis) {
        mezera(AddWideGroup(
            siroka(od, po, KlicKodu(c, 4), KlicKodu(c, 5), KlicKodu(c, 6), KlicKodu(c, 9), popis),
            s, kod, QString::fromUtf8(nadpis), &kCesty));
    };
    cesty(4000, 4099, 4000, 36232, 912, "Zálohy na mzdu");
    cesty(5000, 5099, 5000, 36233, 913, "Zákonné srážky");
    cesty(5000, 5099, 5020, 36234, 914, "Srážky");
    cesty(5000, 5099, 5099, 36235, 915, "Výplaty");
    mezera(AddSingleGroup(
        CAoPrehVyuctRadek(0, 0, KlicKodu(4004, 0), KlicKodu(4004, 1), 0, 0, 0, 0, 10, 36236), s,
        916, QStringLiteral("Přeplatky")));
    mezera(AddFkspSection(s));
}

// Joins the identification code, the name and the place with commas and leaves out the empty ones.
// An organisation with none of them, or a run without the data source, gets the common substitute
// text instead of a blank heading.
QString CBoZdrojPrehVyuctFin::GetTextOrganizace(qint32 id) const
{
    if (!m_data)
        return finText(6528);
    const CAoOrganizace& o = m_data->GetOrganAdresa(id).organizace;
    if (o.nazev.isEmpty() && o.misto.isEmpty() && o.ico_kod.isEmpty())
        return finText(6528);
    QString text = o.ico_kod;
    for (const QString& cast : {o.nazev, o.misto})
        if (!cast.isEmpty())
            text = text.isEmpty() ? cast : text + QStringLiteral(", ") + cast;
    return text;
}

std::vector<std::pair<qint32, qint32>>
CBoZdrojPrehVyuctFin::SeradOrganizace(std::size_t index) const
{
    // By identification code, name and id, without regard to case.
    std::vector<std::pair<QStringList, std::pair<qint32, qint32>>> klice;
    // The running number travels with the organisation: sorting changes the order of the sections
    // but not the row codes, which were already written with that number. Without the data source
    // the id alone decides.
    for (const auto& [org, cislo] : m_kontext.cislovani[index].GetCisla()) {
        QStringList klic{QString(), QString(), QString::number(org)};
        if (m_data) {
            const CAoOrganizace& o = m_data->GetOrganAdresa(org).organizace;
            klic[0] = o.ico_kod;
            klic[1] = o.nazev;
        }
        klice.emplace_back(klic, std::pair(org, cislo));
    }
    std::sort(klice.begin(), klice.end(),
              [](const auto& a, const auto& b) { return CompareKlicNoCase(a.first, b.first) < 0; });
    std::vector<std::pair<qint32, qint32>> v;
    for (const auto& k : klice)
        v.push_back(k.second);
    return v;
}

// The calls are joined with |=, which evaluates the right side each time. A short-circuiting ||
// would stop printing offices after the first one with rows.
bool CBoZdrojPrehVyuctFin::AddSocialSection(SeznamRadku& s)
{
    bool pridano = false;
    for (const auto& [urad, cislo] : SeradOrganizace(kFinIndexSpravy))
        pridano |= AddSocialOfficeBlock(s, urad, cislo);
    return pridano;
}

bool CBoZdrojPrehVyuctFin::AddHealthSection(SeznamRadku& s)
{
    bool pridano = false;
    for (const auto& [pojistovna, cislo] : SeradOrganizace(kFinIndexPojistovny)) {
        const qint32 o = kFinZakladZdrav + 100 * cislo;
        // The heading is refused when rows 1 to 33 have no data, and the rows are then not tried
        // at all.
        if (AddRadek(s, o, kFinNadpis, kFinRadNadpis,
                     QStringLiteral("Zdravotní poj. - ") + GetTextOrganizace(pojistovna), 10,
                     HasDataRozsah(o + 1, o + 33), false))
            pridano |= AddHealthRows(s, cislo);
    }
    return pridano;
}

// Prints the health rows of one insurer by the numbers BookHealth assigned. Each group of three
// has the total without a data test, because it is wanted just when both the current and the past
// row were printed.
bool CBoZdrojPrehVyuctFin::AddHealthRows(SeznamRadku& s, qint32 index)
{
    const qint32 o = kFinZakladZdrav + 100 * index;
    const auto trojice = [&](qint32 k, const char* a, const char* b, const char* c) {
        const bool x = AddRadek(s, o + k, kFinCastka, 2, QString::fromUtf8(a), 0, true, true);
        const bool y = AddRadek(s, o + k + 1, kFinCastka, 2, QString::fromUtf8(b), 0, true, true);
        const bool z =
            AddRadek(s, o + k + 2, kFinCastka, 2, QString::fromUtf8(c), 0, x && y, false);
        return x || y || z;
    };
    bool prvni =
        trojice(1, "Započitatelný příjem", "Započit.příjem; minulost", "Započit.příjem; celkem");
    prvni |= trojice(10, "Vyměřovací základ", "Vyměřov.základ; minulost", "Vyměřov.základ; celkem");
    prvni |= trojice(13, "*)Vyměřovací základ pracov.", "*)Vym.základ pracov.; minulost",
                     "*)Vym.základ pracov.; celkem");
    prvni |= trojice(16, "*)Vyměřovací základ zaměst/tel", "*)Vym.základ zaměst.; minulost",
                     "*)Vym.základ zaměst.; celkem");
    AddOddelovac(s, 10, prvni);
    bool druhe = trojice(19, "Pojistné za pracovníky", "Pojistné pracov; minulost",
                         "Pojistné pracov; celkem");
    druhe |= trojice(22, "*)Opravy poj.za pracovníky", "*)Opravy poj.prac; minulost",
                     "*)Opravy poj.prac; celkem");
    druhe |= trojice(25, "Pojistné za zaměst/tele", "Pojistné zaměst; minulost",
                     "Pojistné zaměst; celkem");
    druhe |= trojice(28, "*)Opravy poj.za zaměst/tele", "*)Opravy poj.zam; minulost",
                     "*)Opravy poj.zam; celkem");
    AddOddelovac(s, 10, druhe);
    const bool treti =
        trojice(31, "Zdravotní pojistné", "Zdravotní poj.; minulost", "Zdravotní poj.; celkem");
    AddOddelovac(s, 10, treti);
    return prvni || druhe || treti;
}

// Prints one of the two taxes for each office. Some rows appear even without an amount and some
// only from a certain year on, judged by the last month of the report.
bool CBoZdrojPrehVyuctFin::AddTaxSection(SeznamRadku& s, bool srazkova)
{
    const int rok = GetObdobiDo().GetRok();
    bool pridano = false;
    for (const auto& [urad, cislo] : SeradOrganizace(kFinIndexUrady)) {
        const qint32 o = kFinZakladDane + 100 * cislo;
        // The data of either tax bring up the office in both sections, so an office with advance
        // tax alone still shows its withholding section with the fixed rows.
        const bool data = HasDataRozsah(o + 1, o + 36) || HasDataRozsah(o + 51, o + 62);
        const QString nadpis =
            (srazkova ? QStringLiteral("Daň srážková - ") : QStringLiteral("Daň zálohová - ")) +
            GetTextOrganizace(urad);
        if (!AddRadek(s, srazkova ? o + 50 : o, kFinNadpis, kFinRadNadpis, nadpis, 10, data, false))
            continue;
        // A line of a value, or one always shown (from a year on, when given).
        const auto radek = [&](qint32 k, const char* popis, bool kontrola, int odRoku = 0,
                               bool zobrazit = true) {
            // The year is an additional condition: a row fixed from 2005 is missing from a report
            // that ends in 2004 and present, even if empty, in a later one.
            return AddRadek(s, o + k, kFinCastka, 2, QString::fromUtf8(popis), 0,
                            zobrazit && rok >= odRoku, kontrola);
        };
        const auto mezera = [&](bool b) { AddOddelovac(s, 10, b); };
        if (srazkova) {
            radek(51, "Srážková daň", false);
            radek(52, "Daň srážková zadaná", true);
            radek(53, "Daň sráž.zadaná předch.", true);
            radek(54, "Daň srážková (% z částky)", true);
            mezera(true);
            radek(55, "Sráž.daně celkem v měs.", true);
            radek(56, "Sráž.daně celkem z min. měs.", true);
            radek(57, "Sráž.daně celkem", false);
            mezera(true);
            radek(58, "Sráž.daně odvod", false);
            mezera(true);
            const bool a9 = radek(59, "Sráž.daně přeplatek", true);
            const bool a10 = radek(60, "Sráž.daně vráceno", true);
            // The sum of overpayment and refund is printed when at least one of them is. The same
            // pattern returns in the advance tax for rows 27, 32 and 35.
            const bool a11 = radek(61, "Sráž.daně(př.+vr.)", true, 0, a9 || a10);
            mezera(a9 || a10 || a11);
            radek(62, "Sráž.odvod(přepl.+vrác.)", false);
            mezera(true);
            pridano = true;
            continue;
        }
        bool b = radek(1, "Daň zálohová", true);
        b |= radek(2, "Měs.sleva na dani(sníž.)", false, 2006);
        b |= radek(3, "Zál.daně/po slevě(sníž.)", false, 2006);
        b |= radek(4, "Měs.sleva na dani(zvýh.)", false, 2005);
        b |= radek(5, "Zál.daně/po slevě(zvýh.)", false, 2005);
        mezera(b);
        radek(6, "Daň zál.zadaná", true);
        radek(7, "Daň zál.zadaná předch.", true);
        radek(8, "Zál.daně/po slevě v měs.", true);
        radek(9, "Zál.daně/po slevě z min. měs.", true);
        radek(10, "Zál.daně/po slevě celkem", false);
        mezera(true);
        b = radek(11, "Roční zúčt.daň po slevě", true);
        b |= radek(12, "Roční zúčt.dopl.bonus", true, 2005);
        b |= radek(13, "Dopl.bonus zadaný", true, 2005);
        b |= radek(14, "Dopl.bonus zadaný předch.", true, 2005);
        b |= radek(15, "Zál. daně povinnost v měs.", true);
        b |= radek(16, "Zál. daně povinnost z min. měs.", true);
        b |= radek(17, "Zál. daně povinnost celkem", false, 2005);
        mezera(b);
        b = radek(18, "Měs.daňový bonus (zvýh.)", false, 2005);
        b |= radek(19, "Měs.daň.bonus zadaný", true, 2005);
        b |= radek(20, "Měs.daň.bonus zadaný předch.", true);
        mezera(b);
        radek(21, "Zál. daně celkem v měs.", true);
        radek(22, "Zál. daně celkem z min. měs.", true);
        radek(23, "Zál. daně celkem", false);
        mezera(true);
        radek(24, "Zál. daně odvod", false);
        mezera(true);
        const bool a25 = radek(25, "Daň zál/po slevě přeplatek", true);
        const bool a26 = radek(26, "Daň zál/po slevě vráceno", true);
        const bool a27 = radek(27, "Zál.daně/po slevě(př.+vr.)", true, 0, a25 || a26);
        mezera(a25 || a26 || a27);
        const bool a28 = radek(28, "Roční zúčt.přeplatek", true);
        const bool a29 = radek(29, "Roční zúčt.vráceno", true);
        const bool a30 = radek(30, "Bonus dopl.přeplatek", true, 2005);
        const bool a31 = radek(31, "Bonus dopl.vráceno", true, 2005);
        const bool a32 =
            radek(32, "Zál. daně povinnost(př.+vr.)", true, 0, a28 || a29 || a30 || a31);
        mezera(a28 || a29 || a30 || a31 || a32);
        const bool a33 = radek(33, "Bonus měs.přeplatek", true, 2005);
        const bool a34 = radek(34, "Bonus měs.vráceno", true, 2005);
        const bool a35 = radek(35, "Zál. daně(př.+vr.)", true, 0, a33 || a34);
        mezera(a33 || a34 || a35);
        radek(36, "Zál. odvod(přepl.+vrác.)", false);
        mezera(true);
        pridano = true;
    }
    return pridano;
}

// Prints the three blocks of a social office: sickness insurance in rows 1 to 33, pension in 41 to
// 73 and the totals in 81 to 93. They share the heading code and differ by its text. A block
// without data gets neither heading nor rows.
bool CBoZdrojPrehVyuctFin::AddSocialOfficeBlock(SeznamRadku& s, qint32 urad, qint32 index)
{
    const qint32 o = kFinZakladSocial + 100 * index;
    const QString nazev = GetTextOrganizace(urad);
    bool pridano = false;
    const auto blok = [&](qint32 od, qint32 po, const char* popis, auto radky) {
        if (AddRadek(s, o, kFinNadpis, kFinRadNadpis, QString::fromUtf8(popis) + nazev, 10,
                     HasDataRozsah(o + od, o + po), false))
            pridano |= radky();
    };
    blok(1, 33, "Nemocenské poj. - ", [&] { return AddSicknessRows(s, index, 0); });
    blok(41, 73, "Důchodové poj. - ", [&] { return AddSicknessRows(s, index, 40); });
    blok(81, 93, "Celkem poj. - ", [&] { return AddPremiumTotalRows(s, index); });
    return pridano;
}

// Serves both insurances through the offset: row 27 is 27 for the sickness insurance and 67 for
// the pension. For the employer's premium and its corrections only the totals, 27 and 30, are
// printed.
bool CBoZdrojPrehVyuctFin::AddSicknessRows(SeznamRadku& s, qint32 index, qint32 posun)
{
    const qint32 o = kFinZakladSocial + 100 * index + posun;
    const auto radek = [&](qint32 k, const char* popis, bool zobrazit, bool kontrola) {
        return AddRadek(s, o + k, kFinCastka, 2, QString::fromUtf8(popis), 0, zobrazit, kontrola);
    };
    const auto trojice = [&](qint32 k, const char* a, const char* b, const char* c) {
        const bool x = radek(k, a, true, true);
        const bool y = radek(k + 1, b, true, true);
        const bool z = radek(k + 2, c, x && y, false);
        return x || y || z;
    };
    bool prvni =
        trojice(1, "Započitatelný příjem", "Započit.příjem; minulost", "Započit.příjem; celkem");
    prvni |= trojice(10, "Vyměřovací základ", "Vyměřov.základ; minulost", "Vyměřov.základ; celkem");
    AddOddelovac(s, 10, prvni);
    bool druhe = trojice(19, "Pojistné za pracovníky", "Pojistné pracov; minulost",
                         "Pojistné pracov; celkem");
    druhe |= trojice(22, "*)Opravy poj.za pracovníky", "*)Opravy poj.prac; minulost",
                     "*)Opravy poj.prac; celkem");
    druhe |= radek(27, "Pojistné zaměst; celkem", true, true);
    druhe |= radek(30, "*)Opravy poj.zam; celkem", true, true);
    AddOddelovac(s, 10, druhe);
    const bool posledni =
        radek(33, posun == 0 ? "Nemocenské poj.; celkem" : "Důchodové poj.; celkem", true, true);
    AddOddelovac(s, 10, posledni);
    return prvni || druhe || posledni;
}

// Rows 81 to 93, captioned from the list by position, so the list must keep its 13 entries in the
// order of the row numbers. The last two, levy and payment, are set apart by the spacer after row
// 11.
bool CBoZdrojPrehVyuctFin::AddPremiumTotalRows(SeznamRadku& s, qint32 index)
{
    const qint32 o = kFinZakladSocial + 100 * index + 80;
    static const char* const popisy[] = {
        "Pojistné celkem",         "Vrácená sleva",           "Počet zam.pro slevu",
        "Sleva na pojistném",      "Mimořádná sleva",         "Pojistné po slevě",
        "Náhr.mzd.za prac.nesch.", "1/2 Náhr.mzd.za prac.n.", "Náhr.mim.za prac.nesch.",
        "1/2 Náhr.mim.za prac.n.", "Dávky nemocenského poj.", "Odvod pojistného celkem",
        "Platba pojistného celkem"};
    bool prvni = false;
    bool druhe = false;
    for (qint32 k = 1; k <= 13; ++k) {
        // Row 3 is the head count, which BookSocial stores with 1000 for one employee, so it gets
        // a value format different from the amounts.
        const bool r = AddRadek(s, o + k, k == 3 ? 3 : kFinCastka, 2,
                                QString::fromUtf8(popisy[k - 1]), 0, true, true);
        (k <= 11 ? prvni : druhe) |= r;
        if (k == 11)
            AddOddelovac(s, 10, prvni);
    }
    AddOddelovac(s, 10, druhe);
    return prvni || druhe;
}

// Completes a caption by its row format. Format 3 takes the component's abbreviation when the row
// has no text of its own; the remainder by 10000 gives the component for shifted codes as well,
// such as 3027 for 323027. Spacers have no format here and get an empty text.
QString CBoZdrojPrehVyuctFin::FormatPopis(const CAoPrehVyuctPopis& r) const
{
    const QString celkem = finText(1255);
    switch (r.format2) {
    case 3:
        return r.text.isEmpty() ? GetSlozkyBehu().GetZkratka(quint16(r.kod % 10000)) : r.text;
    case 4:
        return r.text + celkem + finText(1253);
    case 5:
        return r.text + celkem + finText(1254);
    case 6:
    case 12:
        return r.text + celkem;
    case 7:
        return r.text + celkem + finText(1952);
    case 8:
        return r.text + celkem + finText(1953);
    case 9:
        return r.text + finText(1954);
    case 10:
        return r.text + finText(1955);
    case 11:
        return r.text + finText(1956);
    case 1:
    case 2:
        return r.text;
    default:
        return {};
    }
}

QString CBoZdrojPrehVyuctFin::GetTextDimenze(const keyNaklady& klic, int uroven, qint32 kod) const
{
    // Parts 1 to 3 are read as given; any other level is read from part 0. A part of zero means no
    // assignment and gets the substitute text without a lookup.
    const qint32 v = klic.Cast(uroven >= 1 && uroven <= 3 ? uroven : 0);
    if (v == 0)
        return finText(6528);
    if (!m_data)
        return {};
    switch (kod) {
    case CAoUrovneSkupin::kDivize:
        return m_data->GetDivizeText(v);
    case CAoUrovneSkupin::kZdroje:
        return m_data->GetZdrojText(v);
    case CAoUrovneSkupin::kStrediska:
        return m_data->GetStredText(v);
    case CAoUrovneSkupin::kCinnosti:
        return m_data->GetCinnostText(v);
    case CAoUrovneSkupin::kZakazky:
        return m_data->GetZakazkaText(v);
    default:
        return {};
    }
}

void CBoZdrojPrehVyuctFin::WriteColumnCaptions()
{
    // Levels are counted from 1 in GetLevel, but their order is stored from 0.
    for (qint32 i = 0; i < m_kontext.urovne.GetPocet(); ++i) {
        Zapis z;
        z.poradi = i;
        z.kod = m_kontext.urovne.GetLevel(i + 1);
        z.popis = finText(int(CAoUrovneSkupin::GetCaptionId(z.kod)));
        z.formatRad = kFinRadSloupce;
        z.druh = Zapis::kRadek;
        zapsat(z);
    }
}

// Writes a record for each column and level with the value of that part of the key and its text.
// It has to run after the firm's values, since these may still register the report's own key as a
// column.
void CBoZdrojPrehVyuctFin::WriteColumns()
{
    for (const auto& [klic, cislo] : m_kontext.cislovaniKlicu.GetCisla())
        for (qint32 i = 0; i < m_kontext.urovne.GetPocet(); ++i) {
            Zapis z;
            z.druh = Zapis::kSloupec;
            z.poradi = i;
            z.kod = m_kontext.urovne.GetLevel(i + 1);
            z.skupina = qint16(cislo);
            z.hodnota = klic.Cast(i);
            z.popis = GetTextDimenze(klic, i, z.kod);
            zapsat(z);
        }
}

void CBoZdrojPrehVyuctFin::WriteRows(const SeznamRadku& s)
{
    for (const auto& [poradi, r] : s) {
        Zapis z;
        z.poradi = poradi;
        z.kod = r.kod;
        z.popis = FormatPopis(r);
        z.formatRad = qint16(r.format2);
        z.formatHod = qint16(r.format1);
        z.druh = Zapis::kRadek;
        zapsat(z);
    }
}

// The employer's premium on an office's summed base, with the same yearly rates as in
// CorrectPracovnik but rounded up by the Ceil helpers. The base is widened to 64 bits before it is
// multiplied, because 1000000 times 2500 already exceeds 32 bits.
qint32 GetPojistneZamestnavatel(qint32 zaklad, const CAoObdobi& mesic)
{
    const qint64 sazba = mesic.rok < 2009 ? 2600 : 2500;
    return CheckedInt32(CeilKorunyInt64(CeilKorunyHal(qint64(zaklad) * sazba) / 100));
}

// The same rounding with the pension rate, which is the same for every month.
qint32 CBoZdrojPrehVyuctFin::PensionPremium(qint32 zaklad, const CAoObdobi& mesic)
{
    Q_UNUSED(mesic);
    return CheckedInt32(CeilKorunyInt64(CeilKorunyHal(qint64(zaklad) * 2150) / 100));
}

// Writes a value of the firm as a whole, with no employee set. A zero difference isn't written, so
// it doesn't make its code count as used; any other is recorded in the set so that its row can be
// printed.
void CBoZdrojPrehVyuctFin::ZapisFirmy(const CAoObdobi& mesic, qint32 kod, qint16 sloupec,
                                      qint32 castka)
{
    if (castka == 0)
        return;
    Zapis z;
    z.mesic = qint16(GetObdobiKod(mesic));
    z.kod = kod;
    z.skupina = sloupec;
    z.hodnota = castka;
    m_kontext.polozky.insert(kod);
    zapsat(z);
}

void CBoZdrojPrehVyuctFin::WriteTaxStatementValues()
{
    // The tax state of each month holds its amounts in hundredths; the overview's lines are
    // whole crowns as the computed items are.
    // The firm's column exists for its own values whether or not an employee's amounts went
    // there.
    m_kontext.cislovaniKlicu.Register(m_klicSestavy);
    // The tables are local, as those of the employees have been emptied by now; the results are
    // written directly at the end.
    CAoTabKodu zalohova;
    CAoTabKodu srazkova;
    const CBoStavMes& stav = CBoZdroj::GetKontext().GetStavMes();
    const CAoObdobi& od = GetObdobiOd();
    const CAoObdobi& po = GetObdobiDo();
    const auto pridej = [&](const CAoObdobi& m, qint32 urad, const CAoDanSouhrn& dan) {
        for (quint16 k = 1; k <= 36; ++k)
            zalohova.Add(m, urad, k, m_klicSestavy, CheckedInt32(dan.Get(quint16(35200 + k))),
                         false);
        for (quint16 k = 1; k <= 12; ++k)
            srazkova.Add(m, urad, k, m_klicSestavy, CheckedInt32(dan.Get(quint16(35236 + k))),
                         false);
    };
    // Overpayments in every month, the withholding tax's in the first only; refunds in the
    // period's last month, also when it is its only one.
    for (int pruchod = 0; pruchod < 2; ++pruchod)
        for (CAoObdobi m = od; !po.IsBefore(m); m.Next()) {
            const bool prvni = m.IsEqual(od);
            const bool posledni = m.IsEqual(po);
            // The mark tells the summary the place of the month in the period: 200 for the only
            // month, 100 for the first, 0 for the last, otherwise the month's number. From January
            // to March the marks are 100, 2 and 0.
            const quint16 znacka = prvni && posledni ? 200 : prvni ? 100 : posledni ? 0 : m.mesic;
            const CAoStavMes* mesic = stav.Find(GetObdobiKod(m));
            // The second pass handles refunds and goes on only with marks 0 and 200, which are the
            // last month and the only one. Months without a stored state are skipped in both
            // passes.
            if (!mesic || (pruchod == 1 && znacka != 0 && znacka != 200))
                continue;
            for (const CAoStavDan& d : mesic->items) {
                if (d.druh_org != 4)
                    continue;
                CAoDanSouhrn dan;
                if (pruchod == 0) {
                    const std::array<qint32, 5> v = GetPreplatkyBehu(d, m_cast1 != 0, m_cast2 != 0);
                    // The codes are the lines of CAoDanSouhrn: 35225 is row 25 of the advance tax,
                    // while 35245 is row 9 of the withholding tax, as its lines start after 35236.
                    // The fifth amount is that withholding one, taken in the first month only.
                    const quint16 kody[5] = {35225, 35228, 35233, 35230, 35245};
                    for (std::size_t k = 0; k < 5; ++k)
                        if (v[k] != 0 && (k < 4 || prvni))
                            dan.AddPolozka(kody[k], v[k], 0, znacka);
                } else if (m_cast2 != 0) {
                    const std::array<qint32, 5> v = GetVracenoBehu(d);
                    // Refunds occupy the row after their overpayment: 35226 after 35225, 35246
                    // after 35245. They are booked only if the second part of the run is set and
                    // the amount is positive.
                    const quint16 kody[5] = {35226, 35229, 35234, 35231, 35246};
                    for (std::size_t k = 0; k < 5; ++k)
                        if (v[k] > 0)
                            dan.AddPolozka(kody[k], v[k], 0, 0);
                }
                pridej(m, d.key, dan);
            }
        }
    // Employee 0 marks the values as the firm's own. An office that got no running number while
    // the employees were walked is skipped in the writing.
    WriteOfficeValues(zalohova, kFinIndexUrady, kFinZakladDane, 0, 0);
    WriteOfficeValues(srazkova, kFinIndexUrady, kFinZakladDane, 50, 0);
}

// Levies and premiums are due on the office's sums, while the rows hold amounts rounded per
// employee. The difference is written month by month as a value of the firm in its own column, so
// that the printed total agrees: employees' premiums of 1003 against 1001 on the sum give -2.
void CBoZdrojPrehVyuctFin::WriteRoundingDifferences()
{
    const qint16 sloupec = qint16(m_kontext.cislovaniKlicu.Register(m_klicSestavy));
    const CAoObdobi& od = GetObdobiOd();
    const CAoObdobi& po = GetObdobiDo();
    const auto radky = [](qint32 o, std::initializer_list<qint32> k) {
        std::vector<qint32> v;
        for (const qint32 x : k)
            v.push_back(o + x);
        return v;
    };
    for (CAoObdobi m = od; !po.IsBefore(m); m.Next()) {
        const quint16 sazbaFksp = CBoZdroj::GetKontext().GetStavDefault().GetProcPlFksp(m.rok, 0);
        for (const auto& [prijemce, i] : m_kontext.cislovani[kFinIndexFksp].GetCisla()) {
            // The levy on the summed base of the payee less the levies already booked, including
            // the corrections per employee.
            const qint32 odvod = ComputePrispevekFkspSazbou(m_pomocna.SumTotal(m, prijemce, 301),
                                                            sazbaFksp, true, false);
            ZapisFirmy(m, kFinZakladFksp + 100 * i + 3, sloupec,
                       odvod - m_pomocna.SumTotal(m, prijemce, 303));
        }
        for (const auto& [urad, i] : m_kontext.cislovani[kFinIndexSpravy].GetCisla()) {
            const qint32 o = kFinZakladSocial + 100 * i;
            // The premiums on the office's summed bases against the employees' premiums.
            const qint32 d1 = GetPojistneZamestnavatel(m_pojistneSoc.SumTotal(m, urad, 12), m) -
                              m_pojistneSoc.SumTotal(m, urad, 27);
            // A changed premium has to move each row that contains it: the employer's total (27),
            // the insurance total (33), the premium (81), the premium after the discount (86), the
            // levy (92) and the payment (93). For the pension the first two become 67 and 73.
            for (const qint32 kod : radky(o, {27, 33, 81, 86, 92, 93}))
                ZapisFirmy(m, kod, sloupec, d1);
            const qint32 d2 = PensionPremium(m_pojistneDuch.SumTotal(m, urad, 12), m) -
                              m_pojistneDuch.SumTotal(m, urad, 27);
            for (const qint32 kod : radky(o, {67, 73, 81, 86, 92, 93}))
                ZapisFirmy(m, kod, sloupec, d2);
            // The refundable halves of the office's compensations against the employees'.
            const qint64 a7 = m_pomocna.SumTotal(m, urad, 7);
            const qint64 a9 = m_pomocna.SumTotal(m, urad, 9);
            const qint32 g = CheckedInt32(DeleniZaokr(a7, 2));
            const qint32 h = CheckedInt32(DeleniZaokr(a7 + a9, 2));
            // The halves are formed as in CorrectPracovnik, the non-wage one as the rest. If
            // eligible wage amounts of 300 have 148 booked as their half, the difference is 2.
            const qint32 da = g - m_pomocna.SumTotal(m, urad, 8);
            const qint32 db = (h - g) - m_pomocna.SumTotal(m, urad, 10);
            for (const auto& [d, radek, stovka] :
                 {std::tuple<qint32, qint32, qint32>{da, 88, 8000}, {db, 90, 8200}}) {
                if (d == 0)
                    continue;
                // A higher refund is added to the half in row 88 or 90 and to the refund row, and
                // taken off the levy, the payment and both cost rows. The signs match the
                // corrections per employee.
                ZapisFirmy(m, o + radek, sloupec, d);
                ZapisFirmy(m, o + 92, sloupec, -d);
                ZapisFirmy(m, o + 93, sloupec, -d);
                ZapisFirmy(m, KlicSkupiny(stovka, 5), sloupec, d);
                ZapisFirmy(m, KlicSkupiny(stovka, 7), sloupec, -d);
                ZapisFirmy(m, KlicSkupiny(stovka, 6), sloupec, -d);
            }
        }
    }
}

// Prints base, head count and levy of each payee. A payee without data in rows 1 to 3 is passed
// over, and the search goes on with the next.
bool CBoZdrojPrehVyuctFin::AddFkspSection(SeznamRadku& s)
{
    bool pridano = false;
    for (const auto& [prijemce, cislo] : SeradOrganizace(kFinIndexFksp)) {
        const qint32 o = kFinZakladFksp + 100 * cislo;
        if (!AddRadek(s, o, kFinNadpis, kFinRadNadpis,
                      QStringLiteral("Odvod FKSP - ") + GetTextOrganizace(prijemce), 10,
                      HasDataRozsah(o + 1, o + 3), false))
            continue;
        bool radky = false;
        for (const auto& [k, popis] : {std::pair<qint32, const char*>{1, "Základ pro výp.odvodu"},
                                       {2, "Počet zam/nců"},
                                       {3, "Odvod (Kč)"}})
            radky |= AddRadek(s, o + k, kFinCastka, 2, QString::fromUtf8(popis), 0, true, true);
        AddOddelovac(s, 10, radky);
        pridano |= radky;
    }
    return pridano;
}

// The order is essential: the firm's values come first because they register columns and used
// codes, then the columns are described, and the rows are chosen last from the codes used. Nothing
// is written without the report service, without the data source or for an inactive source.
void CBoZdrojPrehVyuctFin::FlushData()
{
    CBoZdroj::FlushData();
    if (!m_sestavy || !m_data || !IsActive())
        return;
    WriteTaxStatementValues();
    WriteRoundingDifferences();
    WriteColumnCaptions();
    WriteColumns();
    SeznamRadku radky;
    AddCostGroups(radky);
    WriteRows(radky);
}

// The single exit to the store. The kind of the record selects the table; a record whose kind
// wasn't set to column or row is stored as a value.
void CBoZdrojPrehVyuctFin::zapsat(const Zapis& z)
{
    if (!m_uloziste || !m_sestavy)
        return;
    const qint32 firma = m_sestavy->GetFirmaId();
    if (z.druh == Zapis::kSloupec)
        m_uloziste->InsertPrehVyuctFinText(kKodData, firma, z.poradi, z.kod, z.skupina, z.popis,
                                           z.hodnota);
    else if (z.druh == Zapis::kRadek)
        m_uloziste->InsertPrehVyuctFinRadek(kKodData, firma, z.poradi, z.kod, z.popis, z.formatRad,
                                            z.formatHod);
    else
        m_uloziste->InsertPrehVyuctFinHodnota(kKodData, firma, z.pracovnik, z.mesic, z.kod,
                                              z.skupina, z.hodnota);
}

// Makes the source known under its data code; a new object is created for each request.
void RegisterZdrojPrehVyuctFin(CBoZdrojeTovarna& tovarna)
{
    tovarna.Register(CBoZdrojPrehVyuctFin::kKodData, [](const CBoZdrojeTovarna::Vstup& vstup) {
        return std::make_unique<CBoZdrojPrehVyuctFin>(vstup.sestavy, vstup.param, vstup.definice);
    });
}
