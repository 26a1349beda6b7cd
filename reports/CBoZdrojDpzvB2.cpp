/*
 * Collects tax items by month and tax office and turns each such pair into one request row.
 * ProcessMonth posts the items of every employee month through AddHodnota into tables that live
 * for the whole run. FlushData first adds the stored overpayments and returned amounts with
 * AddPreplatky and then reads the tables, so it must run after the last month. The amounts are
 * told apart inside a CAoDanSouhrn by item code, origin and druh, which is why those three travel
 * with each posting.
 */
#include "reports/CBoZdrojDpzvB2.h"

#include "common/CAoObdobi.h"
#include "common/CBoMzdaS.h"
#include "common/Money.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoStavMes.h"
#include "reports/PreplatkyBehu.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyDpzv.h"
#include "reports/stores/CDBSestavyPlatby.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// State records with another druh_org are passed over in both loops of AddPreplatky.
constexpr quint8 kBonusDruhUradu = 4;

} // namespace

CBoZdrojDpzvB2::CBoZdrojDpzvB2(CDBSestavy* sestavy, const CAoZdrojParam& param)
    : CBoZdroj(sestavy, param)
{
    if (m_sestavy)
        CDBSestavyDpzv(*m_sestavy).VyprazdnitZadostBonusMR();
}

void CBoZdrojDpzvB2::AddHodnota(quint8 skupina, const CAoObdobi& obdobi, quint8 odkud, qint32 fuorg,
                                quint16 kod, qint64 castka, quint16 druh)
{
    // The table's operator[] below would create the entry, and FlushData writes a row for each
    // entry.
    if (castka == 0)
        return;
    Tabulka& t = skupina == 1 ? m_tabSkupina1 : m_tabSkupina0;
    t[CAoTLong<quint16>(GetObdobiKod(obdobi), fuorg)].AddPolozka(kod, castka, odkud, druh);
}

bool CBoZdrojDpzvB2::ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy,
                                  qint32 cast1, qint32 cast2)
{
    if (!ProcessMonthVyplaty(kontext, argument, zalohy, cast1, cast2))
        return false;
    const CBoPracMes* m = m_stroj->GetPracMes();
    if (!m)
        return false;
    const CAoObdobi p = GetObdobiBehu();
    const qint32 utvar = m->GetUtvar();
    // Advance tax and withheld tax can belong to different offices, so both are looked up for the
    // department and each item code below picks one of them.
    const qint32 a = CDBSestavyPlatby(*m_sestavy).GetFuorgZalohova(utvar);
    const qint32 s = CDBSestavyPlatby(*m_sestavy).GetFuorgSrazkova(utvar);
    for (const CBoMzdaS& i : m->m_dane) {
        const auto post = [&](qint32 urad, qint64 castka, quint16 druh) {
            AddHodnota(0, p, i.odkud, urad, i.kod, castka, druh);
        };
        const bool mesicni = (i.informace & 0x40) != 0;
        switch (i.kod) {
        case 3008:
        case 3070:
        case 3075:
        case 3076:
            post(a, i.hodnota, 0);
            break;
        case 3009:
        case 3012:
            post(s, i.hodnota, 0);
            break;
        // The amount is split into three parts that add up to it again: hodnota 1000 with pocjed
        // 200 and pocdal 100 posts 700, 200 and 100. They go under druh 0, 1 and 2 with flag 0x40,
        // and under 10, 11 and 12 without it.
        case 3010: {
            const quint16 t = mesicni ? 0 : 10;
            post(a, qint64(i.hodnota) - i.pocjed - i.pocdal, t);
            post(a, i.pocjed, t + 1);
            post(a, i.pocdal, t + 2);
            break;
        }
        case 3011:
            post(s, i.hodnota, mesicni ? 0 : 1);
            break;
        case 3013:
            // With flag 0x4 the item holds two parts, pocdal and the rest. In the month's own item
            // a negative first part is netted against a positive second one: hodnota -200 with
            // pocdal -500 gives -500 and 300, posted as -200 and 0. With hodnota 500 and pocdal
            // -300 the net is positive, so both become 0 and nothing is posted.
            if ((i.informace & 0x4) != 0) {
                qint64 dan = i.pocdal;
                qint64 bonus = qint64(i.hodnota) - i.pocdal;
                if (i.odkud == 0 && dan < 0 && bonus > 0) {
                    dan = std::min<qint64>(dan + bonus, 0);
                    bonus = 0;
                }
                post(a, dan, 0);
                post(a, bonus, 1);
            } else {
                post(a, i.hodnota, 0);
            }
            break;
        default:
            break;
        }
    }
    return true;
}

void CBoZdrojDpzvB2::AddPreplatky(const CBoStavMes& stav, const CAoObdobi& od, const CAoObdobi& po,
                                  qint32 cast1, qint32 cast2)
{
    // Both end months are included; when od lies after po the loop does not run.
    for (CAoObdobi m = od; !po.IsBefore(m); m.Next()) {
        const bool prvni = m.IsEqual(od);
        const bool posledni = m.IsEqual(po);
        // The druh marks the month's place in the period: January to March gives 100, 2 and 0, and
        // a period of a single month gives 200.
        const quint16 druh = prvni && posledni ? 200 : prvni ? 100 : posledni ? 0 : m.mesic;
        const CAoStavMes* mesic = stav.Find(GetObdobiKod(m));
        if (!mesic)
            continue;
        for (const CAoStavDan& dan : mesic->items) {
            if (dan.druh_org != kBonusDruhUradu)
                continue;
            const std::array<qint32, 5> v = GetPreplatkyBehu(dan, cast1 != 0, cast2 != 0);
            // The codes pair with the values of GetPreplatkyBehu by position, so the order of this
            // list must follow that array; it is not ascending.
            const quint16 kody[5] = {35225, 35228, 35233, 35230, 35245};
            // The fifth value, code 35245, is taken from the first month alone; the other four are
            // posted for every month.
            for (int k = 0; k < 5; ++k)
                if (k < 4 || prvni)
                    AddHodnota(0, m, 0, dan.key, kody[k], v[size_t(k)], druh);
        }
    }
    // Returned amounts belong to the second payout part and are left out when that part does not
    // run.
    if (cast2 == 0)
        return;
    for (CAoObdobi m = od; !po.IsBefore(m); m.Next()) {
        const CAoStavMes* mesic = stav.Find(GetObdobiKod(m));
        if (!mesic)
            continue;
        for (const CAoStavDan& dan : mesic->items) {
            if (dan.druh_org != kBonusDruhUradu)
                continue;
            const std::array<qint32, 5> v = GetVracenoBehu(dan);
            const quint16 kody[5] = {35226, 35229, 35234, 35231, 35246};
            // Here negative values are dropped as well as zeros, whereas the overpayments above
            // are posted with either sign.
            for (std::size_t k = 0; k < 5; ++k)
                if (v[k] > 0)
                    AddHodnota(0, m, 0, dan.key, kody[k], v[k], 0);
        }
    }
}

void CBoZdrojDpzvB2::FlushData()
{
    // Has to come before the tables are read, because it can add amounts to existing entries and
    // also create new ones.
    AddPreplatky(GetKontext().GetStavMes(), GetObdobiOd(), GetObdobiDo(), m_cast1, m_cast2);
    std::vector<CAoZadostBonusMR> radky;
    for (const quint8 g : {quint8(1), quint8(0)}) {
        for (const auto& [klic, s] : g == 1 ? m_tabSkupina1 : m_tabSkupina0) {
            // The table key carries the month code and the office; the group comes from the table
            // being read, so the same month and office in both groups give two rows.
            CAoZadostBonusMR r(
                CDBSestavyDpzv::keyDpzvM(qint16(klic.GetHodnota()), klic.GetCislo(), g));
            // The summary adds up in 64 bits while the row's fields are narrower, so each amount
            // passes through CheckedInt32.
            r.zal_prep_sl = CheckedInt32(s.Get(35225));
            r.zal_preplat = CheckedInt32(s.Get(35228));
            r.zal_prep_zc = CheckedInt32(s.Get(35230));
            r.zal_prep_ms = CheckedInt32(s.Get(35233));
            r.sra_preplat = CheckedInt32(s.Get(35245));
            r.zal_vrac_sl = CheckedInt32(s.Get(35226));
            r.zal_vraceno = CheckedInt32(s.Get(35229));
            r.zal_vrac_zc = CheckedInt32(s.Get(35231));
            r.zal_vrac_ms = CheckedInt32(s.Get(35234));
            r.sra_vraceno = CheckedInt32(s.Get(35246));
            r.zal_predb_r = CheckedInt32(s.GetZalohyRocni());
            r.zal_bonus_r = CheckedInt32(s.GetDoplBonus());
            r.zal_predb_m = CheckedInt32(s.GetPovinnostPV());
            r.zal_bonus_m = CheckedInt32(s.GetMesBonus());
            const CAoObdobi mesic = ObdobiFromKod(klic.GetHodnota());
            const COleDateTime zal = GetDatumVyplatyKodu(mesic, 3000, g == 1);
            // Without a valid payout date the row is still written and its date field keeps the
            // value it was constructed with.
            if (zal.GetStatus() == COleDateTime::valid)
                r.zal_dat_vyp = zal;
            const COleDateTime sra = GetDatumVyplatyKodu(mesic, 3001, g == 1);
            if (sra.GetStatus() == COleDateTime::valid)
                r.sra_dat_vyp = sra;
            radky.push_back(r);
        }
    }
    CDBSestavyDpzv(*m_sestavy).WriteZadostBonusMR(radky);
}
