/*
 * Sorts each employee month's wages, absences and headcounts into the numbered rows of a
 * statistical report and stores them when the run ends. ProcessMonth first sets the month, the
 * employee's placement and then each relation's placement as shared state, which the collecting
 * methods and their helpers read, so it has to run before them. The collectors pass their values
 * through AddRadek, which files them in memory by activity kind, row and month together with a
 * rule for combining the months. Nothing reaches the database until Zapsat, which FlushData calls
 * at a normal end and the destructor after a cancelled run.
 */
#include "reports/CBoZdrojP104.h"

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoSestParam.h"
#include "common/CBoMzdaS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "common/Invalidita.h"
#include "common/Money.h"
#include "common/TextUtils.h"
#include "common/VypocetCisla.h"
#include "db/CDaoException.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/DaoErrorReport.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/stores/CDBSestavyP104.h"

#include <QDate>
#include <algorithm>
#include <initializer_list>
#include <list>

namespace {

// Report variables of the relation month: full-time equivalents on the period's last day and
// on average, the average of persons shared between relations, and the persons on record.
constexpr qint32 kP104StavKonec = 12318;
constexpr qint32 kP104PrumerPrepocteny = 12081;
constexpr qint32 kP104PrumerFyzicky = 12413;
constexpr qint32 kP104EvidencniPocet = 17115;

// Kinds of combining a row's months: average over the months with values, over the report's
// months, sum.
constexpr qint32 kP104Prumer = 0;
constexpr qint32 kP104PrumerObdobi = 1;
constexpr qint32 kP104Soucet = 2;

// Bits of the component's statistics mask.
constexpr quint32 kP104Osobni = 0x1;
constexpr quint32 kP104Vedeni = 0x2;
constexpr quint32 kP104Zvlastni = 0x8;
constexpr quint32 kP104Prespocetne = 0x10;
constexpr quint32 kP104Tarif = 0x20;
constexpr quint32 kP104Prescas = 0x40;
constexpr quint32 kP104PriplatekPrescas = 0x800;
constexpr quint32 kP104Ostatni = 0x2000;
constexpr quint32 kP104Odmeny = 0x8000;
constexpr quint32 kP104Ostatni604 = 0x800000;
constexpr quint32 kP104OON = 0x1000000;
constexpr quint32 kP104Ispv = 0x10000000;

// The relation is left out of rows 340 to 343 with this flag.
constexpr quint16 kP104Vynechat = 0x20;

// The compensations of wages, salaries and agreement rewards during sick leave and their
// adjustments, which the statistics do not count as absences.
bool p104NahradaNemoci(quint16 kod)
{
    static const std::initializer_list<quint16> kody = {2607, 2608, 2609, 2610, 2611, 2612,
                                                        2613, 2614, 2620, 2621, 2622, 2623,
                                                        2707, 2709, 2711, 2713};
    return std::find(kody.begin(), kody.end(), kod) != kody.end();
}

// Components calculated this way are kept out of both the absence pass and the compensation pass,
// whatever their code.
bool p104Vypocet190(const CBoSlozkyStav& slozky, quint16 kod)
{
    return slozky.GetVypocet(kod) == Vypocet::INT_NES07_MINZK;
}

} // namespace

// Opening the tables here empties them, so creating the source already discards the previous
// figures; without a report service no table is touched.
CBoZdrojP104::CBoZdrojP104(CDBSestavy* sestavy, const CAoZdrojParam& param,
                           const CAoSestParam* definice)
    : CBoZdroj(sestavy, param)
{
    const QString text = definice ? definice->lst_param : QString();
    // The position in the parameter text decides the role of a source: the first and third count
    // as main, the second and fourth have rows of their own for wages outside the main sources,
    // and the fifth has only its headcount row 105.
    for (int i = 0; i < 5; ++i)
        m_zdroje[std::size_t(i)] = GetSubStringLong(text, i, QLatin1Char('\n'), 0);
    if (m_sestavy) {
        CDBSestavyP104 tabulky(*m_sestavy);
        tabulky.OpenP104();
        tabulky.OpenP104Tar();
    }
}

CBoZdrojP104::~CBoZdrojP104()
{
    // A Storno skips the run's finishing step: the employees processed before it keep their
    // figures, as the tables were emptied when the source opened them.
    if (m_zapsano || !m_sestavy || !IsActive())
        return;
    // Destructors are noexcept by default, so a database exception leaving this one would
    // terminate the program; it is reported instead.
    try {
        Zapsat();
    } catch (const CDaoException& e) {
        ReportDaoError(e, __func__, __FILE__, __LINE__);
    }
}

void CBoZdrojP104::Zapsat()
{
    // Set before the write, so that a write that throws is not tried a second time by the
    // destructor.
    m_zapsano = true;
    m_p104.WriteData(GetObdobiOd(), GetObdobiDo(), *m_sestavy);
}

// Source 0, meaning none was found at any level, is let through and later counts as a main one.
bool CBoZdrojP104::IsZdrojPovolen(qint32 zdroj) const
{
    return zdroj == 0 || std::find(m_zdroje.begin(), m_zdroje.end(), zdroj) != m_zdroje.end();
}

bool CBoZdrojP104::IsHlavni(qint32 zdroj) const
{
    return zdroj == 0 || zdroj == m_zdroje[0] || zdroj == m_zdroje[2];
}

// The nearest placement wins: the item's own source, then the relation's, then the employee's.
// With 0 on the item, 0 on the relation and 5 on the employee the result is 5. The last two are
// valid only while ProcessMonth is on that relation.
qint32 CBoZdrojP104::GetZdrojPolozky(const CBoMzdaS& mzda) const
{
    if (mzda.GetCisloZdroj() != 0)
        return qint32(mzda.GetCisloZdroj());
    return m_pomerZdroj != 0 ? m_pomerZdroj : m_pracZdroj;
}

// Gives 0 when the item has no cost centre or there is no master data, which makes AddRadek fall
// back to the relation.
qint32 CBoZdrojP104::GetMzdaDruhZar(const CBoMzdaS& mzda) const
{
    return m_data && mzda.GetCisloStred() != 0 ? m_data->GetStredDruhZar(mzda.GetCisloStred()) : 0;
}

qint32 CBoZdrojP104::GetDruhZarPomeru() const
{
    return m_pomerDruhZar != 0 ? m_pomerDruhZar : m_pracDruhZar;
}

// Pass a null item for values that belong to the relation as a whole, such as headcounts; they
// take the activity kind of the relation or, failing that, of the employee. The value is stamped
// with m_obdobi, so that must already hold the month being processed.
void CBoZdrojP104::AddRadek(const CBoMzdaS* mzda, quint16 radek, qint64 hodnota, qint32 druh)
{
    qint32 druhZar = mzda ? GetMzdaDruhZar(*mzda) : 0;
    if (druhZar == 0)
        druhZar = GetDruhZarPomeru();
    m_p104.AddHodnota(druhZar, radek, CAoP104Hodnota(m_obdobi, hodnota, druh));
}

// Unlike the ordinary rows, the tariff grid is kept by employee and step and is not split by
// activity kind.
void CBoZdrojP104::AddTarif(quint16 radek, qint32 pracovnik, int stupen, qint64 hodnota)
{
    m_p104.AddTarifStupen(radek, pracovnik, stupen, hodnota);
}

// A relation without a month yields 0, which CollectStavy relies on, as it does not check for a
// missing month itself.
qint64 CBoZdrojP104::Navesti(qint32 id, CBoPomerMes* mesic)
{
    if (!mesic)
        return 0;
    CAoArgNavesti arg;
    arg.stroj = m_stroj;
    arg.pomerMes = mesic;
    return CBoUzivNavesti::VariantToLong(GetNavesti().GetHodnotaPomerSoucet(id, arg));
}

bool CBoZdrojP104::ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy,
                                qint32 cast1, qint32 cast2)
{
    CBoPracMes* prac = ProcessMonthPracMes(kontext, argument, zalohy, cast1, cast2);
    if (!prac)
        return false;
    // A month paid on the second pay date only when the run takes it, the others likewise.
    const bool druhyTermin = m_stroj->IsVyplataPriznak();
    if ((cast1 == 0 && druhyTermin) || (cast2 == 0 && !druhyTermin))
        return false;
    const CAoObdobi obdobi = GetObdobiBehu();
    // AddRadek stamps every value with this month, so it is set before any collector runs.
    m_obdobi = MakeObdobiKod(quint8(obdobi.GetMesic()), obdobi.GetRok());
    const CAoZarazeniUcet zarazeni = GetZarazeniUcet(*m_stroj);
    m_pracZdroj = zarazeni.zdroj;
    m_pracDruhZar = m_data && zarazeni.stred != 0 ? m_data->GetStredDruhZar(zarazeni.stred) : 0;
    // The organisational unit only fills what the employee's own placement left at 0. For the
    // activity kind the unit's cost centre takes precedence over the kind set on the unit itself.
    if (const qint32 utvar = prac->GetUtvar(); utvar != 0 && m_data) {
        if (m_pracZdroj == 0)
            m_pracZdroj = m_data->GetUtvarZdroj(utvar);
        if (m_pracDruhZar == 0) {
            const qint32 stred = m_data->GetUtvarStred(utvar);
            m_pracDruhZar =
                stred != 0 ? m_data->GetStredDruhZar(stred) : m_data->GetUtvarDruhZar(utvar);
        }
    }
    for (const CAoPracPomerS& zaznam : m_stroj->m_pomery) {
        Pomer p;
        p.zaznam = &zaznam;
        p.mesic = prac->FindPomer(zaznam.cislo_pp);
        // A relation with no month in this period gets no placement of its own; the three item
        // collectors skip it, while CollectStavy still files zeros under the employee's placement.
        const CAoZarazeniUcet pz = GetPomerZarazeni(*m_stroj, zaznam.cislo_pp);
        m_pomerZdroj = p.mesic ? pz.zdroj : 0;
        m_pomerDruhZar = p.mesic && m_data && pz.stred != 0 ? m_data->GetStredDruhZar(pz.stred) : 0;
        p.seznam = {zaznam.IsKzamSkupina1(), zaznam.IsKzamSkupina2(), zaznam.IsKzamSkupina3(),
                    zaznam.IsKzamSkupina4(), zaznam.IsKzamSkupina5(), zaznam.IsKzamSkupina6(),
                    zaznam.IsKzamSkupina7(), zaznam.IsKzamSkupina8()};
        // Groups 1 to 4 form block a and groups 5 to 8 block b. The two are tested separately, so
        // a relation flagged in both is counted in the rows of both.
        p.a = p.seznam[0] || p.seznam[1] || p.seznam[2] || p.seznam[3];
        p.b = p.seznam[4] || p.seznam[5] || p.seznam[6] || p.seznam[7];
        p.volny = (zaznam.GetZapocTrvale() & kP104Vynechat) == 0;
        CollectMzdy(p);
        CollectNepritomnosti(p);
        CollectNahrady(p);
        CollectStavy(p);
    }
    // Cleared so that the last relation's placement cannot leak into a later lookup that falls
    // back through these fields.
    m_pomerZdroj = 0;
    m_pomerDruhZar = 0;
    return true;
}

// Meant for items whose source is not a main one. Such a source is never 0, so an unset slot
// holding 0 cannot match. Passing 0 as r4 means the fourth source has no row of its own and its
// items go to the remaining row.
void CBoZdrojP104::AddMimoHlavni(const CBoMzdaS& mzda, qint32 zdroj, quint16 r2, quint16 r4,
                                 quint16 jine, qint64 v)
{
    if (zdroj == m_zdroje[1])
        AddRadek(&mzda, r2, v, kP104Soucet);
    else if (r4 != 0 && zdroj == m_zdroje[3])
        AddRadek(&mzda, r4, v, kP104Soucet);
    else
        AddRadek(&mzda, jine, v, kP104Soucet);
}

// Files the relation's wage items by code range, source, statistics bits and group; codes outside
// 1000 to 1899 are passed over here. In the last month of the report it also files headcounts, and
// if that month is September it places the relation in the tariff grid.
void CBoZdrojP104::CollectMzdy(const Pomer& p)
{
    if (!p.mesic)
        return;
    const CAoObdobi& po = GetObdobiDo();
    const CAoObdobi obdobi = GetObdobiBehu();
    // For a report ending in September 2023 only the run of 9/2023 qualifies; for 8/2023 the
    // headcount h stays 0 and is not even evaluated.
    const bool konec = obdobi.GetRok() == po.GetRok() && obdobi.GetMesic() == po.GetMesic();
    const bool zari = konec && po.GetMesic() == 9;
    const qint64 h = konec ? Navesti(kP104StavKonec, p.mesic) : 0;
    const qint64 t = zari ? h : 0;
    const CBoMzdaS* tarif = nullptr;
    const auto radek = [&](const CBoMzdaS& m, quint16 r, qint64 v) {
        AddRadek(&m, r, v, kP104Soucet);
    };
    for (const CBoMzdaS& m : m_stroj->GetPomerMzdy(*p.mesic)) {
        const qint32 zdroj = GetZdrojPolozky(m);
        if (!IsZdrojPovolen(zdroj))
            continue;
        const quint16 c = m.kod;
        const qint64 v = m.hodnota;
        const quint32 maska = GetSlozkyBehu().GetInfStat104(c);
        const bool hlavni = IsHlavni(zdroj);
        const bool src3 = zdroj != 0 && zdroj == m_zdroje[2];
        if (c >= 1000 && c <= 1799) {
            // These rows take the item from any permitted source, while the rows under hlavni take
            // it from the main sources only.
            for (const quint16 r : {503, 517, 107})
                radek(m, r, v);
            if (!hlavni)
                AddMimoHlavni(m, zdroj, 118, 119, 120, v);
            if (hlavni) {
                radek(m, 108, v);
                if (src3)
                    radek(m, 132, v);
                if (maska & kP104Tarif) {
                    radek(m, 109, v);
                    if (p.a)
                        radek(m, 304, v);
                    if (p.b)
                        radek(m, 321, v);
                    // The first tariff item of a main source decides the class and step after the
                    // loop. The pointer is read there, so the wage list must outlive the loop and
                    // stay unchanged in it.
                    if (!tarif)
                        tarif = &m;
                }
                // Each qualifying item of the period's last month adds the headcount once.
                const auto skupina = [&](quint32 bit, quint16 r, quint16 ra, quint16 rb,
                                         quint16 rKonec) {
                    // Any one of the given bits is enough, and a row number of 0 means that the
                    // group has no such row.
                    if (!(maska & bit))
                        return;
                    radek(m, r, v);
                    if (p.a && ra != 0)
                        radek(m, ra, v);
                    if (p.b && rb != 0)
                        radek(m, rb, v);
                    if (konec && rKonec != 0)
                        AddRadek(&m, rKonec, h, kP104Prumer);
                };
                skupina(kP104Osobni, 111, 306, 323, 601);
                skupina(kP104Odmeny, 112, 307, 324, 0);
                skupina(kP104Vedeni, 113, 308, 325, 602);
                skupina(kP104Zvlastni, 114, 309, 326, 603);
                skupina(kP104Prespocetne, 131, 351, 0, 0);
                // Both overtime bits go in one call, so an item carrying both is added to row 116
                // once and not twice.
                skupina(kP104Prescas | kP104PriplatekPrescas, 116, 311, 328, 0);
                skupina(kP104Ostatni, 117, 312, 329, 0);
                // This bit contributes a headcount only; it has no wage row here.
                if ((maska & kP104Ostatni604) && konec)
                    AddRadek(&m, 604, h, kP104Prumer);
            }
            // Row 505 takes the block's wages from every permitted source, rows 303, 341 and 352
            // only from main ones.
            if (p.a) {
                radek(m, 505, v);
                if (hlavni) {
                    radek(m, 303, v);
                    if (p.volny)
                        radek(m, 341, v);
                    if (src3)
                        radek(m, 352, v);
                }
            }
            // The two arrays run in parallel with the group flags: an item of a relation in group
            // 4 goes to 521 and, from a main source, also to 354. Keep their order in step when
            // changing either.
            const quint16 seznamA[4] = {507, 509, 511, 521};
            const quint16 seznamAHlavni[4] = {314, 316, 318, 354};
            for (std::size_t i = 0; i < 4; ++i)
                if (p.seznam[i]) {
                    radek(m, seznamA[i], v);
                    if (hlavni)
                        radek(m, seznamAHlavni[i], v);
                }
            if (p.b) {
                radek(m, 513, v);
                if (hlavni) {
                    radek(m, 320, v);
                    if (p.volny)
                        radek(m, 343, v);
                    if (src3)
                        radek(m, 356, v);
                }
            }
            // Index i stands for group 5 + i, so group 6 goes to row 333; these groups have no row
            // covering all sources.
            const quint16 seznamB[4] = {331, 333, 335, 339};
            for (std::size_t i = 0; i < 4; ++i)
                if (hlavni && p.seznam[4 + i])
                    radek(m, seznamB[i], v);
        } else if (c >= 1800 && c <= 1899) {
            for (const quint16 r : {514, 517, 121})
                radek(m, r, v);
            // The fourth source has no row for this code range, so its items end up in row 128.
            if (!hlavni)
                AddMimoHlavni(m, zdroj, 127, 0, 128, v);
            if (hlavni) {
                radek(m, 122, v);
                if (src3)
                    radek(m, 133, v);
                // Code 1805 is reported in row 124 alone and is therefore kept out of rows 123 and
                // 126 even when its mask has those bits.
                if ((maska & kP104OON) && c != 1805)
                    radek(m, 123, v);
                if (c == 1805)
                    radek(m, 124, v);
                if ((maska & kP104Ispv) && c != 1805)
                    radek(m, 126, v);
            }
            if (p.a)
                radek(m, 515, v);
            if (p.b)
                radek(m, 516, v);
        }
    }
    if (!zari)
        return;
    int trida = 0;
    int stupen = 0;
    if (tarif) {
        // The upper 16 bits of the item's unit count carry the tariff placement: class in the low
        // byte, step in the four bits above it. An upper half of 0x030A gives class 10 and step 3.
        // The cast to unsigned keeps a sign bit from being shifted in.
        const quint32 kod = quint32(tarif->GetPocJed()) >> 16;
        trida = int(kod & 0xFF);
        // Without a tariff item the relation's own class and step serve, but only if its source is
        // a main one; otherwise both stay 0 and the range check below drops the relation.
        stupen = int((kod >> 8) & 0x0F);
    } else if (IsHlavni(m_pomerZdroj != 0 ? m_pomerZdroj : m_pracZdroj)) {
        trida = int(p.zaznam->GetPlatovaTrida() & 0xFF);
        stupen = int(p.zaznam->GetPlatovyStupen());
    }
    if (trida < 1 || trida > 16 || stupen < 1 || stupen > 16)
        return;
    // Each block has 16 consecutive rows, so class 12 becomes row 412 for block b and 429 for
    // block a. The limit of 16 keeps the first block from running into the second.
    if (p.b)
        AddTarif(quint16(400 + trida), m_stroj->GetPracovnikId(), stupen, t);
    if (p.a)
        AddTarif(quint16(417 + trida), m_stroj->GetPracovnikId(), stupen, t);
}

// Shared by absences and by the compensations found among wage items. It feeds the same totals as
// a wage item, but rows 110, 305 and 322 take the place of the breakdown by statistics bits. The
// caller must already have checked that the source is permitted.
void CBoZdrojP104::AddNepritRadky(const Pomer& p, const CBoMzdaS& m)
{
    const qint32 zdroj = GetZdrojPolozky(m);
    const qint64 v = m.hodnota;
    const bool hlavni = IsHlavni(zdroj);
    const bool src3 = zdroj != 0 && zdroj == m_zdroje[2];
    const auto radek = [&](quint16 r) { AddRadek(&m, r, v, kP104Soucet); };
    for (const quint16 r : {503, 517, 107})
        radek(r);
    if (!hlavni)
        AddMimoHlavni(m, zdroj, 118, 119, 120, v);
    if (hlavni) {
        radek(108);
        radek(110);
        if (p.a) {
            radek(303);
            radek(305);
            if (p.volny)
                radek(341);
            if (src3) {
                radek(132);
                radek(352);
            }
        }
        const quint16 seznamA[4] = {314, 316, 318, 354};
        for (std::size_t i = 0; i < 4; ++i)
            if (p.seznam[i])
                radek(seznamA[i]);
        if (p.b) {
            radek(320);
            radek(322);
            if (p.volny)
                radek(343);
            if (src3)
                radek(356);
        }
        const quint16 seznamB[4] = {331, 333, 335, 339};
        for (std::size_t i = 0; i < 4; ++i)
            if (p.seznam[4 + i])
                radek(seznamB[i]);
    }
    if (p.a)
        radek(505);
    const quint16 seznam[4] = {507, 509, 511, 521};
    for (std::size_t i = 0; i < 4; ++i)
        if (p.seznam[i])
            radek(seznam[i]);
    if (p.b)
        radek(513);
}

void CBoZdrojP104::CollectNepritomnosti(const Pomer& p)
{
    if (!p.mesic)
        return;
    // In December the maternity and parental leaves that last over its last day: the
    // relation's share of the employee's relations on that leave.
    const CAoObdobi obdobi = GetObdobiBehu();
    const COleDateTime posledni = InitDatum(obdobi.GetRok(), 12, 31);
    for (const CBoNeprS& n : m_stroj->GetPomerNeprit(*p.mesic)) {
        const quint16 c = n.kod;
        if (!IsZdrojPovolen(GetZdrojPolozky(n)))
            continue;
        if (obdobi.GetMesic() == 12 && (c == 2350 || c == 2450 || c == 2500) &&
            IsDatumLessEqualOd(n.zacatek, posledni) && n.konec.GetStatus() == COleDateTime::valid &&
            IsDatumGreaterEqualOd(n.konec, posledni)) {
            // Code 2500 is filed for either sex, the other two codes only where pohlavi is 2; 0
            // means that no row applies.
            const quint16 radek = c == 2500 ? 205 : m_stroj->m_pracovnik.pohlavi == 2 ? 204 : 0;
            // Three decimal places make a whole person 1000, so an employee with two relations on
            // the same leave contributes 500 from each and is still counted as one.
            if (radek != 0)
                AddRadek(&n, radek, GetNepritPodil(*m_stroj, p.zaznam->cislo_pp, posledni, c, 3),
                         kP104Prumer);
        }
        // Only codes 2000 to 2199 and 2600 to 2699 pass. The leave codes 2350, 2450 and 2500 stop
        // here, so they appear in the December rows without adding money to the wage totals.
        const quint16 stovky = (c / 100) % 10;
        if (c / 1000 != 2 || (stovky != 0 && stovky != 1 && stovky != 6))
            continue;
        if (p104NahradaNemoci(c) || p104Vypocet190(GetSlozkyBehu(), c))
            continue;
        AddNepritRadky(p, n);
    }
}

void CBoZdrojP104::CollectNahrady(const Pomer& p)
{
    if (!p.mesic)
        return;
    // The compensations derived from absences stand among the relation month's wage items.
    for (const CBoMzdaS& m : m_stroj->GetPomerMzdy(*p.mesic)) {
        const quint16 c = m.kod;
        // CollectMzdy ignores this code range, so although both methods walk the same list no item
        // is counted twice.
        if (c < 2600 || c > 2699 || p104NahradaNemoci(c) || p104Vypocet190(GetSlozkyBehu(), c))
            continue;
        if (IsZdrojPovolen(GetZdrojPolozky(m)))
            AddNepritRadky(p, m);
    }
}

// Files the relation's average headcounts. These have no wage item behind them, so source and
// activity kind come from the relation or the employee.
void CBoZdrojP104::CollectStavy(const Pomer& p)
{
    const qint32 zdroj = m_pomerZdroj != 0 ? m_pomerZdroj : m_pracZdroj;
    if (!IsZdrojPovolen(zdroj))
        return;
    const qint64 f = Navesti(kP104PrumerPrepocteny, p.mesic);
    const qint64 fyz = Navesti(kP104PrumerFyzicky, p.mesic);
    const bool hlavni = IsHlavni(zdroj);
    const bool src3 = zdroj != 0 && zdroj == m_zdroje[2];
    // Unless told otherwise a headcount is averaged over all months of the report, so a relation
    // lasting one month of three weighs a third.
    const auto radek = [&](quint16 r, qint64 v, qint32 druh = kP104PrumerObdobi) {
        AddRadek(nullptr, r, v, druh);
    };
    // Files a zero when the condition fails, so the row still has an entry for this month.
    const auto kdyz = [&](quint16 r, bool podminka) { radek(r, podminka ? f : 0); };
    radek(102, f);
    radek(106, fyz);
    kdyz(103, hlavni);
    // The test for 0 matters here: without it a relation with no source would match an unset slot,
    // which also holds 0.
    kdyz(104, zdroj != 0 && zdroj == m_zdroje[1]);
    kdyz(105, zdroj != 0 && zdroj == m_zdroje[4]);
    kdyz(130, src3);
    const CAoObdobi obdobi = GetObdobiBehu();
    // The persons on record are taken in December only: all of them, those with pohlavi 2, and
    // those with a recorded invalidity.
    if (obdobi.GetMesic() == 12) {
        const qint64 n = Navesti(kP104EvidencniPocet, p.mesic);
        radek(201, n, kP104Prumer);
        radek(202, m_stroj->m_pracovnik.pohlavi == 2 ? n : 0, kP104Prumer);
        radek(203, GetInvalidita(m_stroj->m_pracovnik) != 0 ? n : 0, kP104Prumer);
    }
    radek(501, f);
    radek(502, fyz);
    if (p.a) {
        radek(504, f);
        kdyz(302, hlavni);
        kdyz(340, hlavni && p.volny);
        kdyz(350, src3);
    }
    const quint16 seznam[4] = {506, 508, 510, 520};
    const quint16 seznamHlavni[4] = {313, 315, 317, 353};
    for (std::size_t i = 0; i < 4; ++i)
        if (p.seznam[i]) {
            radek(seznam[i], f);
            kdyz(seznamHlavni[i], hlavni);
        }
    if (p.b) {
        radek(512, f);
        kdyz(319, hlavni);
        kdyz(342, hlavni && p.volny);
        kdyz(355, src3);
    }
    const quint16 seznamB[4] = {330, 332, 334, 338};
    // Filed for every relation that gets this far, with zero outside its group, whereas the rows
    // of groups 1 to 4 above are filed only for members.
    for (std::size_t i = 0; i < 4; ++i)
        kdyz(seznamB[i], hlavni && p.seznam[4 + i]);
}

// The base class finishes first, then the collected rows are written. Zapsat marks them as
// written, which leaves the destructor nothing to do.
void CBoZdrojP104::FlushData()
{
    CBoZdroj::FlushData();
    if (m_sestavy && IsActive())
        Zapsat();
}

// Splits one person evenly among the relations that have an absence of this code on the given day,
// scaled by a power of ten. The result is 0 if the asked relation is not among them or there is no
// employee month.
qint32 GetNepritPodil(CBoMzdyStroj& stroj, qint32 cisloPomeru, const COleDateTime& den, quint16 kod,
                      int desetin)
{
    CBoPracMes* prac = stroj.GetPracMes();
    if (!prac)
        return 0;
    const auto maNeprit = [&](qint32 cislo) {
        CBoPomerMes* mesic = prac->FindPomer(cislo);
        if (!mesic)
            return false;
        const std::list<CBoNeprS>& neprit = stroj.GetPomerNeprit(*mesic);
        return std::any_of(neprit.begin(), neprit.end(), [&](const CBoNeprS& n) {
            return n.kod == kod && IsDatumLessEqualOd(n.zacatek, den) &&
                   !IsDatumLessDo(n.konec, den);
        });
    };
    // Besides answering the plain case, this keeps the divisor above zero: a relation that passes
    // is counted again in the loop, provided it is one of the engine's relations.
    if (!maNeprit(cisloPomeru))
        return 0;
    qint64 pocet = 0;
    for (const CAoPracPomerS& pomer : stroj.m_pomery)
        pocet += maNeprit(pomer.cislo_pp) ? 1 : 0;
    qint64 cely = 1;
    for (int i = 0; i < desetin; ++i)
        cely *= 10;
    // With three decimals and three relations on leave each gets 1000 / 3, rounded to 333, so the
    // shares may add up to slightly less or more than a whole.
    return CheckedInt32(DeleniZaokr(cely, pocet));
}

void RegisterZdrojeStatistiky(CBoZdrojeTovarna& tovarna)
{
    // The source is built only when the factory calls this maker, and building it empties the
    // report tables.
    tovarna.Register(CBoZdrojP104::kKodData, [](const CBoZdrojeTovarna::Vstup& vstup) {
        return std::make_unique<CBoZdrojP104>(vstup.sestavy, vstup.param, vstup.definice);
    });
}
