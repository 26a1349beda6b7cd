/*
 * Settles tax withheld at the special rate by comparing two states of each employee month and
 * splitting the amounts into the month's own row and corrections of earlier months. ProcessMonth
 * fills per-employee maps and, alongside them, the office tables inherited from the base class.
 * Finish moves the maps into run-wide lists under the employee's id, and FlushData appends the
 * office summaries and writes everything in one call. The array m_mesicPlatny links the months:
 * once a month is marked as changed, later items that originate in it become corrections, so
 * months must be processed in ascending order.
 */
#include "reports/CBoZdrojDpzvS2.h"

#include "common/CAoObdobi.h"
#include "common/CBoMzdaS.h"
#include "common/Money.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoStavMes.h"
#include "reports/CBoZdrojDpzvB2.h"
#include "reports/CBoZdrojDpzvZ2.h"
#include "reports/CBoZdrojZdanitPrijmy.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/stores/CDBSestavyDpzv.h"
#include "reports/stores/CDBSestavyPlatby.h"

#include <algorithm>
#include <memory>

namespace {

constexpr quint16 kDpzvS2Kod = 3001; // payment code of tax withheld at the special rate

qint32 dpzvS2Kladne(qint64 x)
{
    return CheckedInt32(std::max<qint64>(x, 0));
}

} // namespace

CAoDpzvS2Sumy CAoDpzvS2Sumy::Secti(const std::list<CBoMzdaS>& dane, bool vlastni,
                                   const std::array<quint8, 12>& maska)
{
    CAoDpzvS2Sumy s;
    for (const CBoMzdaS& p : dane) {
        const quint8 odkud = p.odkud;
        // The upper bound is tested before the array is read: odkud 3 looks at element 2, while
        // odkud 13 is refused without touching the mask.
        const bool pocita = odkud == 0 ? vlastni : (odkud <= 12 && maska[odkud - 1] != 0);
        if (!pocita)
            continue;
        switch (p.kod) {
        case 3004:
            s.s3004 += p.sazba;
            s.priznak = (p.informace & 0x4) != 0;
            break;
        case 3009:
            s.t9 += p.hodnota;
            break;
        case 3011:
        // Both codes share the two sums, and flag 0x40 alone decides which one receives the
        // amount.
        case 3012:
            ((p.informace & 0x40) != 0 ? s.t40 : s.tk) += p.hodnota;
            break;
        default:
            break;
        }
    }
    return s;
}

CBoZdrojDpzvS2::CBoZdrojDpzvS2(CDBSestavy* sestavy, const CAoZdrojParam& param,
                               const CAoSestParam* definice)
    : CBoZdrojDpzvd2(sestavy, param, definice)
{
    if (m_sestavy)
        CDBSestavyDpzv(*m_sestavy).OpenDpzvS2();
    // Lines 0 to 4 of the definition's parameter text.
    m_volba[2] = IsVolba(0);
    m_volba[3] = IsVolba(1);
    m_volba[0] = IsVolba(2);
    m_volba[1] = IsVolba(3);
    m_volba[4] = IsVolba(4);
}

bool CBoZdrojDpzvS2::ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy,
                                  qint32 cast1, qint32 cast2)
{
    if (!CBoZdroj::ProcessMonth(kontext, argument, zalohy, cast1, cast2))
        return false;
    if (!m_stroj || !m_stroj->IsOtevren())
        return false;
    CBoMzdyStroj& stroj = *m_stroj;
    const bool priznak = stroj.IsVyplataPriznak();
    // Keeps the payout parts apart: with cast1 at 0 a flagged employee is skipped, with cast2 at 0
    // an unflagged one.
    if ((cast1 == 0 && priznak) || (cast2 == 0 && !priznak))
        return false;
    // Two states of the same month are needed, and their roles are not interchangeable: m supplies
    // the amounts to settle, r is what m is compared with.
    CBoPracMes* m = stroj.GetPracMes(true);
    CBoPracMes* r = stroj.GetPracMes();
    if (!m || !r)
        return false;
    const CAoObdobi p = GetObdobiBehu();
    const qint16 klicP = qint16(GetObdobiKod(p));
    // Group 1 has its own payout date, row keys and office table; setting element 4 of the options
    // puts everybody into group 0.
    const quint8 g = (m_volba[4] == 0 && stroj.IsVyplataPriznak(true)) ? 1 : 0;
    const qint32 utvar = m->GetUtvar();
    const qint32 fz = CDBSestavyPlatby(*m_sestavy).GetFuorgZalohova(utvar);
    const qint32 fs = CDBSestavyPlatby(*m_sestavy).GetFuorgSrazkova(utvar);
    // The date is looked up, then passed to DoplnDatumVyplaty to be completed, and only a valid
    // result is moved by the department's number of working days.
    COleDateTime d = GetDatumVyplatyKodu(p, kDpzvS2Kod, g == 1);
    DoplnDatumVyplaty(d, kDpzvS2Kod, g == 1);
    if (d.GetStatus() == COleDateTime::valid)
        d = AddPracovniDny(d, CDBSestavyPlatby(*m_sestavy).GetPosunDnuPlatby(kDpzvS2Kod, utvar));

    const std::array<quint8, 12> prazdna{};
    // With the empty mask a and b hold the month's own items alone, which is what the change test
    // compares. The sums v and w also take in items from earlier months still marked as valid.
    const CAoDpzvS2Sumy a = CAoDpzvS2Sumy::Secti(m->m_dane, true, prazdna);
    const CAoDpzvS2Sumy b = CAoDpzvS2Sumy::Secti(r->m_dane, true, prazdna);
    const CAoDpzvS2Sumy v = CAoDpzvS2Sumy::Secti(m->m_dane, true, m_mesicPlatny);
    const CAoDpzvS2Sumy w = CAoDpzvS2Sumy::Secti(r->m_dane, true, m_mesicPlatny);
    // Each difference counts only if its option is on: with element 2 set, s3004 of 100 in m
    // against 150 in r marks the month as changed.
    const bool zmenen = (m_volba[0] && a.priznak && !b.priznak) ||
                        (m_volba[1] && !a.priznak && b.priznak) ||
                        (m_volba[2] && a.s3004 < b.s3004) || (m_volba[3] && a.s3004 > b.s3004);

    const CDBSestavyDpzv::keyDpzvM klic(klicP, fz, g);
    CAoDpzvS2VetaO& veta = m_tabVetaO.try_emplace(klic, klic).first->second;
    if (zmenen) {
        // The sums v and w were taken before this mark is cleared. From the next month on, items
        // originating here are missing from v and are picked up by the correction loop instead:
        // with March cleared, April's items with odkud 3 become corrections.
        m_mesicPlatny[size_t(p.mesic - 1)] = 0;
        veta.kc_dpzi01 = CheckedInt32(w.t9 + w.t40);
    } else {
        veta.kc_dpzi01 = CheckedInt32(v.t9 + v.t40);
    }
    veta.kc_dpzi02 = CheckedInt32(v.t9 + v.t40);
    veta.kc_dpzi03 = 0;
    // One signed sum fills two fields that cannot be negative: tk of -300 gives 0 here and 300 in
    // the next one.
    veta.kc_dpzi04 = dpzvS2Kladne(v.tk);
    veta.kc_dpzi05 = dpzvS2Kladne(-v.tk);
    veta.kc_dpzi06 = 0;
    veta.kc_dpzi07 = 0;
    veta.kc_dpzi08 = 0;
    veta.kc_dpzi09 = CheckedInt32(v.t9 + v.t40);

    for (const CBoMzdaS& i : m->m_dane) {
        const auto post = [&](qint32 urad, qint64 castka, quint16 druh) {
            if (g == 1)
                AddMesic1(p, urad, i.kod, castka, i.odkud, druh);
            else
                AddMesic0(p, urad, i.kod, castka, i.odkud, druh);
        };
        const quint16 druh40 = (i.informace & 0x40) == 0 ? 1 : 0;
        switch (i.kod) {
        case 3008:
        case 3070:
        case 3075:
        case 3076:
            post(fz, i.hodnota, 0);
            break;
        case 3010:
            post(fz, i.hodnota, druh40);
            break;
        case 3013: {
            // Item 3013 with flag 0x4 consists of pocdal and the rest. In the month's own item a
            // negative first part absorbs a positive second one: hodnota -50 with pocdal -100
            // gives -100 and 50, posted as -50 and 0.
            qint64 y = i.hodnota;
            qint64 z = 0;
            if ((i.informace & 0x4) != 0) {
                y = i.pocdal;
                z = qint64(i.hodnota) - i.pocdal;
                if (i.odkud == 0 && y < 0 && z > 0) {
                    y = std::min<qint64>(y + z, 0);
                    z = 0;
                }
            }
            post(fz, y, 0);
            post(fz, z, 1);
            break;
        }
        case 3011:
        case 3012:
            post(fs, i.hodnota, druh40);
            break;
        case 3009:
            post(fs, i.hodnota, 0);
            break;
        default:
            break;
        }
    }
    AddPreplatkyPolozek(p, fz, fs, g, m->m_dane);

    // Items of an earlier month found changed become corrections of that month.
    for (int mes = 1; mes < p.mesic; ++mes) {
        if (m_mesicPlatny[size_t(mes - 1)] != 0)
            continue;
        // The mask admits a single origin month, and the argument false shuts out the current
        // month's own items.
        std::array<quint8, 12> jen{};
        jen[size_t(mes - 1)] = 1;
        const CAoDpzvS2Sumy c = CAoDpzvS2Sumy::Secti(m->m_dane, false, jen);
        // The two sums are corrected separately by their sign: t9 of 500 and t40 of -200 give one
        // correction of kind 1 and one of kind 2. With equal signs both land in the same row,
        // since the key is the same.
        for (const qint64 x : {c.t9, c.t40}) {
            if (x == 0)
                continue;
            const CDBSestavyDpzv::keyDpzvE k(qint16(MakeObdobiKod(quint8(mes), p.rok)), klicP,
                                             x > 0 ? 1 : 2, fz, g);
            m_tabVetaE.try_emplace(k, k).first->second.PridejOpravu(d, d, CheckedInt32(x));
        }
    }
    return true;
}

void CBoZdrojDpzvS2::Finish()
{
    CBoZdroj::Finish();
    const qint32 id = m_stroj ? m_stroj->GetPracovnikId() : 0;
    // The rows are created for every processed month, so those without data are dropped here; a
    // correction exists only for a non-zero amount and needs no such test.
    for (const auto& [klic, veta] : m_tabVetaO)
        if (veta.MaData())
            m_zapisyO.push_back({id, veta});
    // The keys hold no employee, so rows left in the map would be mixed with those of the next
    // one.
    m_tabVetaO.clear();
    for (const auto& [klic, veta] : m_tabVetaE)
        m_zapisyE.push_back({id, veta});
    m_tabVetaE.clear();
}

void CBoZdrojDpzvS2::FlushData()
{
    // Must precede the loop, which reads the office tables that the netting works on.
    VyrovnatPreplatky(GetKontext().GetStavMes());
    for (const quint8 g : {quint8(0), quint8(1)}) {
        for (const auto& [klic, suma] : g == 0 ? m_tabMesic0 : m_tabMesic1) {
            CAoDpzvS2VetaO veta(
                CDBSestavyDpzv::keyDpzvM(qint16(klic.GetHodnota()), klic.GetCislo(), g));
            veta.kc_dpzi02 = CheckedInt32(suma.GetSrazBezPredch());
            veta.kc_dpzi09 = CheckedInt32(suma.GetSrazCelkemKladne());
            // The id 0 sets an office's summary row apart from the rows of employees.
            m_zapisyO.push_back({0, veta});
        }
    }
    CDBSestavyDpzv(*m_sestavy).WriteDpzvS2(m_zapisyO, m_zapisyE);
}

void RegisterZdrojeDpzv(CBoZdrojeTovarna& tovarna)
{
    // The tax documents' sources are registered through here too, so a caller needs this one call
    // for both sets.
    RegisterZdrojeDanovychDokladu(tovarna);
    tovarna.Register(CBoZdrojDpzvB2::kKodData, [](const CBoZdrojeTovarna::Vstup& vstup) {
        return std::make_unique<CBoZdrojDpzvB2>(vstup.sestavy, vstup.param);
    });
    tovarna.Register(CBoZdrojDpzvZ2::kKodData, [](const CBoZdrojeTovarna::Vstup& vstup) {
        return std::make_unique<CBoZdrojDpzvZ2>(vstup.sestavy, vstup.param, vstup.definice);
    });
    tovarna.Register(CBoZdrojDpzvS2::kKodData, [](const CBoZdrojeTovarna::Vstup& vstup) {
        return std::make_unique<CBoZdrojDpzvS2>(vstup.sestavy, vstup.param, vstup.definice);
    });
}
