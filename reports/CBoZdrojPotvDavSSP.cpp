/*
 * Sums an employee's pay and absence items into seven totals and writes them with the dates they
 * cover, a row per month for kind 85 and a single row for kinds 86 and 87. The constructor settles
 * the period, BeginPracovnik loads the name data and clears the totals, ProcessMonth adds a month,
 * and Finish writes the quarterly or yearly row. The monthly kind clears the totals at each month,
 * while the other two let them grow until Finish.
 */
#include "reports/CBoZdrojPotvDavSSP.h"

#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoPracovnik.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "reports/CAoZdrojParam.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/VolbyZdroju.h"
#include "reports/stores/CDBSestavy.h"

#include <algorithm>

namespace {

// " rok %d  %d.čtvrtletí": the year and the quarter a choice stands for.
constexpr int kTextCtvrtleti = 6236;

constexpr quint8 kSspMetodaNeschopnost = 190;

// Gives the hundreds digit, by which the sums sort the codes: 2707 gives 7 and 1108 gives 1.
int sspStovky(quint16 kod)
{
    return (kod % 1000) / 100;
}

bool sspPlatne(const COleDateTime& d)
{
    return d.GetStatus() == COleDateTime::valid;
}

COleDateTime sspPrvniDen(const CAoObdobi& o)
{
    return InitDatum(o.rok, o.mesic, 1);
}

COleDateTime sspPosledniDen(const CAoObdobi& o)
{
    return InitDatum(o.rok, o.mesic, quint16(GetPocetDnu(o.mesic, o.rok)));
}

// An empty date counts as the latest.
const COleDateTime& sspMin(const COleDateTime& a, const COleDateTime& b)
{
    return IsDatumLessDo(b, a) ? b : a;
}

const COleDateTime& sspMax(const COleDateTime& a, const COleDateTime& b)
{
    return IsDatumGreaterDo(b, a) ? b : a;
}

// The span start and end moved by a relation from `zacatek` to `konec` within F to L.
void sspZacatek(COleDateTime& od, const COleDateTime& zacatek, const COleDateTime& f)
{
    // The earliest start wins but never goes before F. With F on 1 May, a start on 20 May gives 20
    // May, a second on 10 May moves it to 10 May, and a third on 2 April stops at 1 May.
    od = sspPlatne(od) ? sspMax(sspMin(zacatek, od), f) : sspMax(zacatek, f);
}

void sspKonec(COleDateTime& po, const COleDateTime& konec, const COleDateTime& l)
{
    // The mirror of sspZacatek: the latest end wins but is cut at L. With no span yet, a relation
    // without an end gives L itself.
    po = sspPlatne(po) ? sspMin(sspMax(konec, po), l) : sspMin(konec, l);
}

bool sspKod2(quint16 kod)
{
    return kod >= 2000 && kod <= 2999;
}

} // namespace

CBoZdrojPotvDavSSP::CBoZdrojPotvDavSSP(CDBSestavy* sestavy, const CAoZdrojParam& param,
                                       IVolbaObdobi* volba, IVolbyZdroju* volby)
    : CBoZdroj(sestavy, param)
{
    if (sestavy) {
        m_uloziste.emplace(*sestavy);
        m_uloziste->OpenPotvDavSSP(druh());
    }
    m_prvniDen = m_posledniDen = m_od = m_do = InitDatumNull();
    reset();
    CBoCasovyStav* stav = m_param.stav;
    const CBoMesicKontext* kontext = FindKontext();
    if (!stav || !kontext)
        return;
    const CAoObdobi a = stav->GetObdobiDatZacatek();
    const CAoObdobi c = kontext->GetAktualniObdobi();
    if (!c.IsAfter(a))
        return;
    const bool uloha = stav->GetFazeZpracovani() != 0;
    CAoObdobi od;
    CAoObdobi po;
    if (druh() == kMesicni) {
        std::vector<CAoObdobi> mesice;
        for (CAoObdobi m = a; !m.IsAfter(c); m.Next())
            mesice.push_back(m);
        // At most three months back, but not before the first one: data from 3/2024 with 5/2024
        // current gives n = 2 and a start in 3/2024, older data a start in 2/2024. The end is
        // 4/2024 in both cases.
        const int n = c.GetRozdilMesicu(a);
        // While a pay run is under way the document is made for the last month before it.
        od = uloha ? c.GetPrev() : c.GetMinusMesice(std::min(n, 3));
        po = c.GetPrev();
        // Only a confirmed dialog (1) gives the months; "Storno" cancels the run.
        if (!uloha && volba && volba->ZvolitTriMesice(mesice, m_param.nazev, od, po, c) != 1) {
            od.Clear();
            po.Clear();
        }
    } else {
        const bool ctvrtleti = druh() == kCtvrtletni;
        qint32 klic = ctvrtleti ? VychoziCtvrtleti(c) : VychoziRok(c);
        if (!uloha && volby)
            klic = volby->ZvolitObdobiPrijSSPPotvrzene(
                m_param.nazev, ctvrtleti ? NabidkaCtvrtleti(a, c) : NabidkaRoku(a, c));
        // Key 0 stands for no choice and leaves od and po as they were constructed. The two days
        // set here stay for the whole run, as reset() leaves them alone and Finish needs them for
        // each employee.
        if (klic != 0) {
            std::tie(od, po) = ctvrtleti ? ObdobiCtvrtleti(klic, a, c) : ObdobiRoku(klic, a, c);
            m_prvniDen = sspPrvniDen(od);
            m_posledniDen = sspPosledniDen(po);
        }
    }
    SetObdobi(od, po);
    // A period left unchosen processes no month.
    if (!m_param.IsObdobiPlatne())
        SetZruseno();
}

// Steps through the quarters by their last month and goes on while that month lies before the
// current one. The body runs before the test, so the first quarter is offered in any case. Data
// from 2/2024 with 8/2024 current gives months 3 and 6, that is quarters 1 and 2.
std::map<qint32, QString> CBoZdrojPotvDavSSP::NabidkaCtvrtleti(const CAoObdobi& a,
                                                               const CAoObdobi& c)
{
    std::map<qint32, QString> nabidka;
    CAoObdobi p = a;
    // Rounds up to the quarter's last month: 5 gives (5 + 2) / 3 = 2 and so 6, while 12 stays 12.
    p.mesic = quint8(((p.mesic + 2) / 3) * 3);
    do {
        nabidka[qint32(p.rok) * 65536 + GetCtvrtleti(p.mesic)] = platform::formatPrintf(
            platform::tr(kTextCtvrtleti), {int(p.rok), int(GetCtvrtleti(p.mesic))});
        p = p.GetPlusMesice(3);
    } while (p.IsBefore(c));
    return nabidka;
}

std::map<qint32, QString> CBoZdrojPotvDavSSP::NabidkaRoku(const CAoObdobi& a, const CAoObdobi& c)
{
    std::map<qint32, QString> nabidka;
    CAoObdobi p(12, a.rok);
    do {
        nabidka[p.rok] = QStringLiteral(" rok %1 ").arg(p.rok);
        p.NextRok();
    } while (p.IsBefore(c));
    return nabidka;
}

// Takes the month before the current one and, unless it closes a quarter, goes back to the month
// before its quarter began. For 5/2024 that is April, whose quarter starts in month 4, so March
// and quarter 1 of 2024; for 2/2024 it is quarter 4 of 2023.
qint32 CBoZdrojPotvDavSSP::VychoziCtvrtleti(const CAoObdobi& c)
{
    CAoObdobi d = c.GetPrev();
    if (d.mesic % 3 != 0)
        d = CAoObdobi(quint8((GetCtvrtleti(d.mesic) - 1) * 3 + 1), d.rok).GetPrev();
    return qint32(d.rok) * 65536 + GetCtvrtleti(d.mesic);
}

// A year counts as complete only when the month before the current one is December: 1/2025 gives
// 2024, and 5/2024 gives 2023.
qint32 CBoZdrojPotvDavSSP::VychoziRok(const CAoObdobi& c)
{
    const CAoObdobi d = c.GetPrev();
    return d.mesic == 12 ? d.rok : d.rok - 1;
}

// Takes the key apart again as year and quarter. With data from 2/2024 and 3/2024 current, quarter
// 1 of 2024 would run from month 1 to 3 and is cut to February alone.
std::pair<CAoObdobi, CAoObdobi> CBoZdrojPotvDavSSP::ObdobiCtvrtleti(qint32 klic, const CAoObdobi& a,
                                                                    const CAoObdobi& c)
{
    const quint16 rok = quint16(klic / 65536);
    const int q = klic % 65536;
    int prvni = 3 * (q - 1) + 1;
    int posledni = prvni + 2;
    if (rok == a.rok && q == GetCtvrtleti(a.mesic))
        prvni = a.mesic;
    if (rok == c.rok)
        posledni = std::min(posledni, std::max(c.mesic - 1, 1));
    return {CAoObdobi(quint8(prvni), rok), CAoObdobi(quint8(posledni), rok)};
}

std::pair<CAoObdobi, CAoObdobi> CBoZdrojPotvDavSSP::ObdobiRoku(qint32 rok, const CAoObdobi& a,
                                                               const CAoObdobi& c)
{
    int prvni = 1;
    int posledni = 12;
    if (rok == a.rok)
        prvni = a.mesic;
    // In January c.mesic - 1 is 0, which is no month, so the end is held at 1.
    if (rok == c.rok)
        posledni = std::max(c.mesic - 1, 1);
    return {CAoObdobi(quint8(prvni), quint16(rok)), CAoObdobi(quint8(posledni), quint16(rok))};
}

void CBoZdrojPotvDavSSP::reset()
{
    m_znacka = 0;
    m_od = m_do = InitDatumNull();
    m_castecne = m_bezPomeru = false;
    m_sumy.fill(0);
}

bool CBoZdrojPotvDavSSP::maHodnoty() const
{
    return std::any_of(m_sumy.begin(), m_sumy.end(), [](qint64 s) { return s != 0; });
}

// Clears before the engine is checked, so an employee whose data is not open does not inherit the
// name or totals of the one before.
void CBoZdrojPotvDavSSP::BeginPracovnik(qint32 argument)
{
    CBoZdroj::BeginPracovnik(argument);
    m_radek = CAoPotvDavSSPRadek();
    reset();
    CBoCasovyStav* stav = m_param.stav;
    const CBoMzdyStroj* stroj = stav ? &stav->GetMzdyStrojRef() : nullptr;
    if (!stroj || !stroj->IsOtevren())
        return;
    const CAoPracovnik& p = stroj->m_pracovnik;
    m_radek.jmeno = p.jmeno;
    m_radek.prijmeni = p.prijmeni;
    m_radek.rod_prijm = p.rodne_prijmeni;
    m_radek.titul = p.titul_pred;
    if (!p.titul_pred.isEmpty())
        m_radek.titul += QLatin1Char(' ');
    m_radek.titul += p.titul_za;
    m_radek.rodne_cislo = p.rodne_cislo;
}

// Adds the items counted by IsDanZapocet40 that belong to no other total. The car codes 1100 and
// 1108 drop out through their hundreds digit, and the codes excluded from the 2000s go to
// SumNahradaMzdy, SumPrijPracNesch or SumDavkyNemPoj. A code moved in one of these lists has to be
// moved in the other too, or it is counted twice or lost.
qint64 CBoZdrojPotvDavSSP::SumZdanitPrijem(const CBoSlozkyStav& slozky, const CBoPomerMes& m,
                                           const CAoObdobi& obdobi)
{
    qint64 suma = 0;
    for (const CBoMzdaS& x : m.m_mzdy) {
        if (x.kod >= 1000 && x.kod <= 1999 && sspStovky(x.kod) != 1 && slozky.IsDanZapocet40(x.kod))
            suma += x.hodnota;
        if (sspKod2(x.kod) && sspStovky(x.kod) != 8 && !(x.kod >= 2607 && x.kod <= 2614) &&
            !(x.kod >= 2620 && x.kod <= 2623) && x.kod != 2707 && x.kod != 2709 && x.kod != 2711 &&
            x.kod != 2713 && slozky.IsDanZapocet40(x.kod))
            suma += x.hodnota;
    }
    for (const CBoNeprS& n : m.m_neprit) {
        // An absence beginning after the month ends the walk.
        if (sspPlatne(n.zacatek) && obdobi.IsBeforeDatum(n.zacatek) &&
            !obdobi.IsEqualDatum(n.zacatek))
            break;
        const int s = sspStovky(n.kod);
        if (s != 3 && s != 4 && s != 5 && slozky.GetVypocet(n.kod) != kSspMetodaNeschopnost &&
            slozky.IsDanZapocet40(n.kod))
            suma += n.hodnota;
    }
    return suma;
}

qint64 CBoZdrojPotvDavSSP::SumUzivVozidla(const CBoPomerMes& m)
{
    qint64 suma = 0;
    for (const CBoMzdaS& x : m.m_mzdy)
        if (x.kod == 1100 || x.kod == 1108)
            suma += x.hodnota;
    return suma;
}

qint64 CBoZdrojPotvDavSSP::SumNahradaMzdy(const CBoSlozkyStav& slozky, const CBoPomerMes& m)
{
    static constexpr quint16 kody[] = {2608, 2610, 2612, 2614, 2620, 2621, 2622, 2623};
    qint64 suma = 0;
    for (const CBoMzdaS& x : m.m_mzdy)
        if (std::find(std::begin(kody), std::end(kody), x.kod) != std::end(kody) &&
            slozky.IsDanZapocet40(x.kod))
            suma += x.hodnota;
    return suma;
}

qint64 CBoZdrojPotvDavSSP::SumPrijPracNesch(const CBoSlozkyStav& slozky, const CBoPomerMes& m)
{
    static constexpr quint16 kody[] = {2607, 2609, 2611, 2613, 2707, 2709, 2711, 2713};
    qint64 suma = 0;
    for (const CBoNeprS& n : m.m_neprit)
        if (slozky.GetVypocet(n.kod) == kSspMetodaNeschopnost && slozky.IsDanZapocet40(n.kod))
            suma += n.hodnota;
    for (const CBoMzdaS& x : m.m_mzdy)
        if (std::find(std::begin(kody), std::end(kody), x.kod) != std::end(kody) &&
            slozky.IsDanZapocet40(x.kod))
            suma += x.hodnota;
    return suma;
}

qint64 CBoZdrojPotvDavSSP::SumDavkyNemPoj(const CBoPomerMes& m)
{
    qint64 suma = 0;
    for (const CBoNeprS& n : m.m_neprit) {
        const int s = sspStovky(n.kod);
        if (s == 3 || s == 4 || s == 5)
            suma += n.hodnota;
    }
    for (const CBoMzdaS& x : m.m_mzdy)
        if (sspKod2(x.kod) && sspStovky(x.kod) == 8)
            suma += x.hodnota;
    return suma;
}

qint64 CBoZdrojPotvDavSSP::SumOdpocetSocZab(const CBoPracMes& m)
{
    qint64 suma = 0;
    for (const CBoMzdaS& x : m.m_dane)
        if (x.kod == 3016 || x.kod == 3019 || x.kod == 3025)
            suma += x.hodnota;
    return suma;
}

// Item 3013 carries two amounts: bit 0x0004 of informace picks pocdal instead of hodnota.
qint64 CBoZdrojPotvDavSSP::SumOdpocetDane(const CBoPracMes& m)
{
    static constexpr quint16 kody[] = {3008, 3009, 3010, 3011, 3012, 3070, 3075};
    qint64 suma = 0;
    for (const CBoMzdaS& x : m.m_dane) {
        if (std::find(std::begin(kody), std::end(kody), x.kod) != std::end(kody))
            suma += x.hodnota;
        else if (x.kod == 3013)
            suma += (x.informace & 0x0004) != 0 ? x.pocdal : x.hodnota;
    }
    return suma;
}

bool CBoZdrojPotvDavSSP::ProcessMonth(const CBoMesicKontext& kontext, qint32 argument,
                                      qint32 zalohy, qint32 cast1, qint32 cast2)
{
    CBoPracMes* prac = ProcessMonthPracMes(kontext, argument, zalohy, cast1, cast2);
    if (!prac)
        return false;
    const CAoObdobi obdobi = GetObdobiBehu();
    const qint32 stav = m_stroj->GetStavPomeruObdobi(obdobi);
    // States -1, -2 and -3 are taken as no relation in the month, 0 as a full month and other
    // values as a part of it, for which the monthly span is built from the relations' own dates.
    m_bezPomeru = stav == -1 || stav == -2 || stav == -3;
    m_castecne = stav != 0 && !m_bezPomeru;
    if (druh() == kMesicni) {
        m_sumy.fill(0);
        m_prvniDen = sspPrvniDen(obdobi);
        m_posledniDen = sspPosledniDen(obdobi);
        m_od = m_do = InitDatumNull();
        if (!m_castecne) {
            m_od = m_prvniDen;
            m_do = m_posledniDen;
        }
        CAoObdobi vyplata;
        m_stroj->GetObdobiVyplaty(vyplata);
        m_znacka = vyplata == obdobi.GetNext() ? 100 : 0;
    } else if (druh() == kCtvrtletni) {
        // Set by the first processed month and then kept, so the later months of the quarter do
        // not touch it.
        if (m_znacka == 0)
            m_znacka = GetCtvrtleti(obdobi.mesic);
    } else {
        m_znacka = 0;
    }
    const CBoSlozkyStav& slozky = GetSlozkyBehu();
    for (const CAoPracPomerS& pomer : m_stroj->m_pomery) {
        const CBoPomerMes* m = prac->FindPomer(pomer.cislo_pp);
        if (!m)
            continue;
        const qint8 s = pomer.GetStavObdobi(obdobi);
        if (s == -2)
            continue;
        if (druh() == kMesicni && m_castecne && s >= 1 && s <= 3) {
            sspZacatek(m_od, pomer.praczac, m_prvniDen);
            sspKonec(m_do, pomer.prackon, m_posledniDen);
        }
        m_sumy[0] += SumZdanitPrijem(slozky, *m, obdobi);
        m_sumy[1] += SumUzivVozidla(*m);
        m_sumy[2] += SumNahradaMzdy(slozky, *m);
        m_sumy[3] += SumPrijPracNesch(slozky, *m);
        m_sumy[4] += SumDavkyNemPoj(*m);
    }
    // These two come from the employee's month and not from a relation, so they are added once,
    // after the loop; inside it two relations would double them.
    m_sumy[5] += SumOdpocetSocZab(*prac);
    m_sumy[6] += SumOdpocetDane(*prac);
    if (m_bezPomeru && !maHodnoty()) {
        if (druh() == kMesicni)
            reset();
        return true;
    }
    if (druh() == kMesicni && maHodnoty()) {
        zapsat();
        reset();
    }
    return true;
}

// m_sumy is 64 bits wide while the row's fields take 32, so a total beyond the range is held at
// its limit instead of wrapping. The row is a copy, so m_radek keeps the name data for the next
// month.
void CBoZdrojPotvDavSSP::zapsat()
{
    CAoPotvDavSSPRadek r = m_radek;
    r.ctvrtleti = m_znacka;
    r.dateOd = m_od;
    r.dateDo = m_do;
    const auto suma = [](qint64 s) {
        return static_cast<qint32>(std::clamp<qint64>(s, INT32_MIN, INT32_MAX));
    };
    r.zdanit_prij_zavcin = suma(m_sumy[0]);
    r.prij_uziv_vozidla = suma(m_sumy[1]);
    r.nahrada_mzdy = suma(m_sumy[2]);
    r.prij_pracnesch = suma(m_sumy[3]);
    r.davky_nempoj = suma(m_sumy[4]);
    r.odpocet_soczab = suma(m_sumy[5]);
    r.odpocet_dane_zprijmu = suma(m_sumy[6]);
    // Written as it is made: a Storno later in the run keeps the documents made before it.
    if (m_uloziste)
        m_uloziste->WritePotvDavSSP(druh(), {{m_stroj->GetPracovnikId(), r}});
}

// Writes the single row of the quarterly and yearly kinds. The span is worked out here from each
// relation's state in the first and in the last month of the period, as ProcessMonth leaves m_od
// and m_do alone for these kinds.
void CBoZdrojPotvDavSSP::Finish()
{
    CBoZdroj::Finish();
    if (IsActive() && maHodnoty() && druh() != kMesicni && m_stroj && m_stroj->IsOtevren()) {
        const CAoObdobi mesicOd = CAoObdobi::InitFromDatum(m_prvniDen);
        const CAoObdobi mesicDo = CAoObdobi::InitFromDatum(m_posledniDen);
        for (const CAoPracPomerS& pomer : m_stroj->m_pomery) {
            const qint8 s1 = pomer.GetStavObdobi(mesicOd);
            const qint8 s2 = pomer.GetStavObdobi(mesicDo);
            // A relation in state 1 or 3, or one at -2 that has another state by the last month,
            // offers its own start. State 0 or 2 sets the first day, which a later relation can't
            // move, as sspZacatek keeps the earliest.
            if (s1 == 1 || s1 == 3 || (s1 == -2 && s2 != -2))
                sspZacatek(m_od, pomer.praczac, m_prvniDen);
            else if (s1 == 0 || s1 == 2)
                m_od = m_prvniDen;
            // The same for the end: in a period of April to June, a relation in state 0 in April
            // and -1 in June offers its prackon, say 20 May, and another relation can only move
            // the end later.
            if (s2 == 0 || s2 == 1)
                m_do = m_posledniDen;
            else if (s2 == 2 || s2 == 3 || (s2 == -1 && s1 != -1))
                sspKonec(m_do, pomer.prackon, m_posledniDen);
        }
        zapsat();
    }
    reset();
    m_radek = CAoPotvDavSSPRadek();
}

// The factories keep plain copies of the two pointers, so the providers must live as long as
// sources are made. A single class serves the three codes, and druh() tells them apart.
void RegisterZdrojePotvDavSSP(CBoZdrojeTovarna& tovarna, IVolbaObdobi* volba, IVolbyZdroju* volby)
{
    for (const quint16 kod : {CBoZdrojPotvDavSSP::kMesicni, CBoZdrojPotvDavSSP::kCtvrtletni,
                              CBoZdrojPotvDavSSP::kRocni})
        tovarna.Register(kod, [volba, volby](const CBoZdrojeTovarna::Vstup& vstup) {
            return std::make_unique<CBoZdrojPotvDavSSP>(vstup.sestavy, vstup.param, volba, volby);
        });
}
