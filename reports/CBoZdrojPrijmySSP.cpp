/*
 * Builds the income rows of one employee for a year, a quarter or a month, together with the text
 * of the period they cover. The year and quarter sources pick their period on construction, sum
 * the stored monthly incomes and derive the dates from the employment relations; the month source
 * takes its amounts from the calculated month instead. Each Finish must pass ZacitFinish before it
 * reads the employee, then appends at most one row to m_radky. The rows gather over the run and
 * are saved by the shared FlushData.
 */
#include "reports/CBoZdrojPrijmySSP.h"

#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoPrijmySSPS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "reports/CAoZdrojParam.h"
#include "reports/CBoUzivNavesti.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/PrijmySSPRadek.h"
#include "reports/VolbyZdroju.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPrijemSSP.h"

#include <algorithm>
#include <map>

namespace {

// " rok %d  %d.čtvrtletí": the year and the quarter a choice stands for.
constexpr int kTextCtvrtleti = 6236;

constexpr qint32 kPrijmyUtvar = 12116;

// A date without valid status is an open end: the callers read a missing start as begun before the
// period and a missing end as still running.
bool prijPlatne(const COleDateTime& d)
{
    return d.GetStatus() == COleDateTime::valid;
}

COleDateTime prijPosledni(const CAoObdobi& o)
{
    return InitDatum(o.rok, o.mesic, quint16(GetPocetDnu(o.mesic, o.rok)));
}

// Year x 4 + quarter of a date; an empty date counts as year 0.
int prijCtvrtleti(const COleDateTime& d)
{
    // The quarter counts from 0 here, so neighbouring quarters differ by 1 even across a year: 15
    // May 2023 gives 2023 * 4 + 1 = 8093, December 2022 gives 8091 and January 2023 gives 8092.
    return prijPlatne(d) ? d.GetYear() * 4 + (d.GetMonth() - 1) / 3 : 0;
}

// Here q runs from 1 to 4, unlike the 0 to 3 inside prijCtvrtleti.
COleDateTime prijKonecCtvrtleti(int rok, int q)
{
    return prijPosledni(CAoObdobi(quint8(3 * q), quint16(rok)));
}

// The chosen key of a period dialog over the stored incomes' periods; without periods or
// without a provider the default.
qint32 prijZvolit(CDBSestavy* sestavy, IVolbyZdroju* volby, bool ctvrtleti, const QString& titul,
                  qint32 vychozi)
{
    CBoCasovyStav* stav = sestavy ? sestavy->GetCasovyStav() : nullptr;
    // In any phase but 0 nothing is asked and the default stands.
    if (!stav || stav->GetFazeZpracovani() != 0 || !sestavy)
        return vychozi;
    // The keys come back as the choice: a plain year, or year * 65536 + quarter, so that the map
    // sorts quarters by time.
    std::map<qint32, QString> nabidka;
    if (ctvrtleti)
        CDBSestavyPrijemSSP(*sestavy).LoadPrijmySSPCtvrtleti(nabidka);
    else
        CDBSestavyPrijemSSP(*sestavy).LoadPrijmySSPRoky(nabidka);
    if (nabidka.empty() || !volby)
        return vychozi;
    // The texts are composed here from the keys, replacing whatever the load stored as text.
    for (auto& [k, text] : nabidka)
        text = ctvrtleti
                   ? platform::formatPrintf(platform::tr(kTextCtvrtleti), {k / 65536, k % 65536})
                   : QStringLiteral(" rok %1 ").arg(k);
    // Only the first line of the title heads the dialog. The caller takes a result of 0 as a
    // cancelled choice.
    return volby->ZvolitObdobiPrijSSPPotvrzene(titul.section(QLatin1Char('\n'), 0, 0), nabidka);
}

} // namespace

void CBoZdrojPrijmySSPZaklad::FlushData()
{
    CBoZdroj::FlushData();
    if (m_sestavy && IsActive())
        CDBSestavyPrijemSSP(*m_sestavy).SavePrijemSSP(m_param.id, m_radky);
}

// Reads the employee through m_stroj, so the sources call it only after ZacitFinish has succeeded.
QString CBoZdrojPrijmySSPZaklad::GetUtvar()
{
    CAoArgNavesti arg;
    arg.stroj = m_stroj;
    return GetNavesti().GetHodnotaPracovnik(kPrijmyUtvar, arg).ToText();
}

// A list with fewer than two units counts as no selection, even while the filter is on.
bool CBoZdrojPrijmySSPZaklad::BezVyberuJednotek() const
{
    const std::vector<qint32>* vyber = m_param.vyberJednotek;
    return m_filtrJednotek == 0 || !vyber || vyber->size() < 2;
}

bool CBoZdrojPrijmySSPZaklad::ZacitFinish()
{
    CBoZdroj::Finish();
    const CBoMesicKontext* kontext = FindKontext();
    // The qualified call runs the base class step with the remembered arguments, not an override.
    // The employee is tested after it, and a false result means no row.
    return kontext && CBoZdroj::ProcessMonth(*kontext, m_argument, m_zalohy, m_cast1, m_cast2) &&
           m_stroj && m_stroj->IsOtevren();
}

// ---- the year ----

std::pair<CAoObdobi, CAoObdobi> CBoZdrojPrijmySSP::ObdobiRoku(int rok, const CAoObdobi& c)
{
    // The current year ends with the month before the current one, held at January: in May 2024
    // the year 2024 gives January to April, in January 2024 it gives January alone, and 2023 gives
    // all twelve months.
    CAoObdobi po(12, quint16(rok));
    if (rok == c.rok)
        po = CAoObdobi(quint8(std::max(c.mesic - 1, 1)), c.rok);
    return {CAoObdobi(1, quint16(rok)), po};
}

CBoZdrojPrijmySSP::CBoZdrojPrijmySSP(CDBSestavy* sestavy, const CAoZdrojParam& param,
                                     IVolbyZdroju* volby)
    : CBoZdrojPrijmySSPZaklad(sestavy, param)
{
    ZvolitObdobi(volby, false);
}

CBoZdrojPrijmySSP::Interval CBoZdrojPrijmySSP::SpocitatInterval(
    int rok, const COleDateTime& f, const COleDateTime& l,
    const std::vector<std::pair<COleDateTime, COleDateTime>>& pomery,
    const std::vector<quint16>& mesiceSPrijmem)
{
    // Starts inverted, from the first day of the next year to the last day of the previous one, so
    // that the first relation that counts replaces both ends.
    Interval i{InitDatum(quint16(rok + 1), 1, 1), InitDatum(quint16(rok - 1), 12, 31)};
    const CAoObdobi od = CAoObdobi::InitFromDatum(f);
    const CAoObdobi po = CAoObdobi::InitFromDatum(l);
    for (const auto& [zacatek, konec] : pomery) {
        const CAoObdobi mz = CAoObdobi::InitFromDatum(zacatek);
        // Relations are matched by whole months: one starting on the 20th of the last month still
        // counts, and so does one that ended on the 2nd of the first.
        if (prijPlatne(zacatek) && mz.IsAfter(po))
            continue;
        if (prijPlatne(konec) && CAoObdobi::InitFromDatum(konec).IsBefore(od))
            continue;
        // The earliest start wins but is never taken before f; a missing start gives f itself.
        if (!prijPlatne(zacatek) || zacatek <= i.od)
            i.od = prijPlatne(zacatek) && zacatek > f ? zacatek : f;
        // The latest end wins, capped at l; a relation without an end gives l.
        if (prijPlatne(konec) && konec >= i.po)
            i.po = konec < l ? konec : l;
        if (!prijPlatne(konec) && l >= i.po)
            i.po = l;
    }
    // Each quarter once: a second month of the same quarter changes nothing.
    bool ctvrtleti[5] = {};
    for (const quint16 mesic : mesiceSPrijmem) {
        const int q = (mesic - 1) / 3 + 1;
        if (q < 1 || q > 4 || ctvrtleti[q])
            continue;
        ctvrtleti[q] = true;
        const COleDateTime q1 = InitDatum(quint16(rok), quint16(3 * q - 2), 1);
        const COleDateTime q2 = prijKonecCtvrtleti(rok, q);
        // Compares quarters, not days. A relation ended on 15 February 2023 with income in May
        // moves the end to 30 June (8092 < 8093), while income in March leaves 15 February. With
        // no relation at all, income in May and November gives 1 April to 31 December.
        if (prijCtvrtleti(i.po) < prijCtvrtleti(q2))
            i.po = q2;
        if (prijCtvrtleti(q1) < prijCtvrtleti(i.od))
            i.od = q1;
    }
    return i;
}

void CBoZdrojPrijmySSP::Finish()
{
    if (!ZacitFinish())
        return;
    const int rok = GetObdobiOd().rok;
    const COleDateTime f = InitDatum(GetObdobiOd().rok, GetObdobiOd().mesic, 1);
    const COleDateTime l = prijPosledni(GetObdobiDo());
    // The inputs go into the members' buffers, whose room stays from employee to employee.
    std::vector<std::pair<COleDateTime, COleDateTime>>& pomery = m_pomeryVstupu;
    pomery.clear();
    for (const CAoPracPomerS& p : m_stroj->m_pomery)
        pomery.emplace_back(p.praczac, p.prackon);
    bool nalezen = false;
    qint64 prijem = 0;
    qint64 dnp = 0;
    qint64 nahrzp = 0;
    std::vector<quint16>& mesice = m_mesiceVstupu;
    mesice.clear();
    for (const CAoPrijmySSPS& z : m_stroj->m_prijmySSP) {
        // The code's year and month read inline: decoding the record into a period cost more
        // than the sums it is read for.
        if (GetRokFromKod(z.mesic) != rok)
            continue;
        // A stored record is enough for a row, even when its amounts are all zero; without one the
        // employee gets none.
        nalezen = true;
        prijem += z.prijem;
        dnp += z.dnp;
        nahrzp += z.nahrzp;
        // A month with nothing but nahrzp adds to the sum but does not stretch the interval.
        if (z.prijem != 0 || z.dnp != 0)
            mesice.push_back(GetMesicFromKod(z.mesic));
    }
    if (!nalezen)
        return;
    // The interval is a function of these inputs alone; a date by its value and status.
    std::vector<double>& vstup = m_vstup;
    vstup.clear();
    const auto pridatDatum = [&vstup](const COleDateTime& d) {
        vstup.push_back(d.GetValue());
        vstup.push_back(double(d.GetStatus()));
    };
    vstup.push_back(rok);
    pridatDatum(f);
    pridatDatum(l);
    for (const auto& [zacatek, konec] : pomery) {
        pridatDatum(zacatek);
        pridatDatum(konec);
    }
    // Both lists vary in length, so the mark keeps the end of the dates apart from the start of
    // the months.
    vstup.push_back(-1.0); // the months follow
    for (const quint16 mesic : mesice)
        vstup.push_back(mesic);
    // Employees with the same dates and months in succession reuse the formatted text. Every input
    // of SpocitatInterval must be in this key, or a row could carry the previous employee's
    // period.
    if (vstup != m_posledniVstup) {
        const Interval i = SpocitatInterval(rok, f, l, pomery, mesice);
        m_posledniObdobi = PrijmySSPObdobi(FormatDatum(i.od), FormatDatum(i.po));
        // The swap keeps the room of both buffers; the old key left in vstup is cleared for the
        // next employee.
        std::swap(m_posledniVstup, vstup);
    }
    m_radky.push_back(NovyRadekPrijmuSSP(*m_stroj, qint16(rok), 0, qint32(prijem), qint32(dnp),
                                         qint32(nahrzp), GetUtvar(), m_posledniObdobi));
}

// ---- the quarter ----

std::pair<CAoObdobi, CAoObdobi> CBoZdrojPrijmySSPctvrt::ObdobiCtvrtleti(int rok, int q,
                                                                        const CAoObdobi& c)
{
    // For the current year the end is cut to the month before the current one: in May 2024 quarter
    // 2 gives April alone, while quarter 1 keeps January to March because April is not before
    // March.
    CAoObdobi po(quint8(3 * q), quint16(rok));
    if (rok == c.rok) {
        const CAoObdobi pred(quint8(std::max(c.mesic - 1, 1)), c.rok);
        if (pred.IsBefore(po))
            po = pred;
    }
    return {CAoObdobi(quint8(3 * q - 2), quint16(rok)), po};
}

CBoZdrojPrijmySSPctvrt::CBoZdrojPrijmySSPctvrt(CDBSestavy* sestavy, const CAoZdrojParam& param,
                                               IVolbyZdroju* volby)
    : CBoZdrojPrijmySSPZaklad(sestavy, param)
{
    ZvolitObdobi(volby, true);
}

void CBoZdrojPrijmySSPZaklad::ZvolitObdobi(IVolbyZdroju* volby, bool ctvrtleti)
{
    CBoCasovyStav* stav = m_param.stav;
    const CBoMesicKontext* kontext = FindKontext();
    // Without a state or a context the period is left as it was.
    if (!stav || !kontext)
        return;
    const CAoObdobi c = kontext->GetAktualniObdobi();
    // While a job runs the period of the month before; without stored incomes the current one.
    const CAoObdobi z = stav->GetFazeZpracovani() != 0 ? c.GetPrev() : c;
    // The default must have the same form as the dialog keys, as both are decoded below: quarter 4
    // of 2023 is 2023 * 65536 + 4 = 132579332.
    const qint32 vychozi = ctvrtleti ? qint32(z.rok) * 65536 + GetCtvrtleti(z.mesic) : z.rok;
    const qint32 klic = prijZvolit(m_sestavy, volby, ctvrtleti, m_param.nazev, vychozi);
    if (klic == 0) {
        SetZruseno();
        return;
    }
    const auto [od, po] =
        ctvrtleti ? CBoZdrojPrijmySSPctvrt::ObdobiCtvrtleti(klic / 65536, klic % 65536, c)
                  : CBoZdrojPrijmySSP::ObdobiRoku(klic, c);
    // The Finish methods take their year and quarter back from this period.
    SetObdobi(od, po);
}

void CBoZdrojPrijmySSPctvrt::Finish()
{
    if (!ZacitFinish())
        return;
    const QString utvar = GetUtvar();
    const int rok = GetObdobiOd().rok;
    const int q = GetCtvrtleti(GetObdobiOd().mesic);
    const COleDateTime m1 = InitDatum(quint16(rok), quint16(3 * q - 2), 1);
    const COleDateTime l = prijPosledni(GetObdobiDo());
    // Both ends start just outside the period, s on the day after it and e on the day before the
    // quarter, so that any relation reaching into it moves them inwards.
    COleDateTime s = PlusDny(l, 1);
    COleDateTime e = PlusDny(m1, -1);
    for (const CAoPracPomerS& p : m_stroj->m_pomery) {
        const bool zacal =
            !prijPlatne(p.praczac) || !CAoObdobi::InitFromDatum(p.praczac).IsAfter(GetObdobiDo());
        // For quarter 2 of 2023, a relation from 10 May without an end moves s from 1 July to 10
        // May and e from 31 March to 30 June; one begun in 2020 gives 1 April.
        if (zacal && (!prijPlatne(p.praczac) || s > p.praczac))
            s = prijPlatne(p.praczac) && p.praczac > m1 ? p.praczac : m1;
        if (prijPlatne(p.prackon) &&
            !CAoObdobi::InitFromDatum(p.prackon).IsBefore(
                CAoObdobi(quint8(3 * q - 2), quint16(rok))) &&
            e < p.prackon)
            e = p.prackon < l ? p.prackon : l;
        if (!prijPlatne(p.prackon) && e < l)
            e = l;
    }
    const COleDateTime q2 = prijKonecCtvrtleti(rok, q);
    bool nalezen = false;
    qint64 prijem = 0;
    qint64 dnp = 0;
    qint64 nahrzp = 0;
    for (const CAoPrijmySSPS& z : m_stroj->m_prijmySSP) {
        if (GetRokFromKod(z.mesic) != rok || GetCtvrtleti(GetMesicFromKod(z.mesic)) != q)
            continue;
        nalezen = true;
        prijem += z.prijem;
        dnp += z.dnp;
        nahrzp += z.nahrzp;
        // Income moves the end only if it still lies before this quarter; a relation that ended
        // within the quarter keeps its own last day.
        if ((z.prijem != 0 || z.dnp != 0) && prijCtvrtleti(e) < prijCtvrtleti(q2))
            e = q2;
    }
    if (!nalezen)
        return;
    m_radky.push_back(NovyRadekPrijmuSSP(*m_stroj, qint16(rok), quint8(q), qint32(prijem),
                                         qint32(dnp), qint32(nahrzp), utvar,
                                         PrijmySSPObdobi(FormatDatum(s), FormatDatum(e))));
}

// ---- the month ----

void CBoZdrojPrijmySSPmes::Finish()
{
    if (!ZacitFinish())
        return;
    const QString utvar = GetUtvar();
    const CAoObdobi& o = GetObdobiOd();
    const QString a = FormatDatum(InitDatum(o.rok, o.mesic, 1));
    const QString b = FormatDatum(prijPosledni(o));
    const CBoPracMes* prac = m_stroj->GetPracMes(true);
    qint64 zaklad = 0, cisty = 0, davky = 0, nahrady = 0;
    // No row without a calculated month or when the summing reports failure. The call also fills
    // zaklad, which the row does not use.
    if (!prac || !prac->SumCistyPrijem(GetSlozkyBehu(), zaklad, cisty, davky, nahrady))
        return;
    // The net income, the benefits and the compensations go where the other two sources put
    // prijem, dnp and nahrzp; the third argument is the month here, the quarter there and 0 for a
    // year.
    m_radky.push_back(NovyRadekPrijmuSSP(*m_stroj, qint16(o.rok), o.mesic, qint32(cisty),
                                         qint32(davky), qint32(nahrady), utvar,
                                         PrijmySSPObdobi(a, b)));
}

void RegisterZdrojePrijmySSP(CBoZdrojeTovarna& tovarna, IVolbyZdroju* volby)
{
    // The makers keep the bare volby pointer, so it must outlive their use; null is allowed and
    // leads to the default period. The month source asks nothing and does not get it.
    tovarna.Register(CBoZdrojPrijmySSP::kKodData, [volby](const CBoZdrojeTovarna::Vstup& vstup) {
        return std::make_unique<CBoZdrojPrijmySSP>(vstup.sestavy, vstup.param, volby);
    });
    tovarna.Register(
        CBoZdrojPrijmySSPctvrt::kKodData, [volby](const CBoZdrojeTovarna::Vstup& vstup) {
            return std::make_unique<CBoZdrojPrijmySSPctvrt>(vstup.sestavy, vstup.param, volby);
        });
    tovarna.Register(CBoZdrojPrijmySSPmes::kKodData, [](const CBoZdrojeTovarna::Vstup& vstup) {
        return std::make_unique<CBoZdrojPrijmySSPmes>(vstup.sestavy, vstup.param);
    });
}
