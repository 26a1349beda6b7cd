// Sickness benefits of the older rules paid by the relation month, and the compensation for
// loss of earnings after a work injury less the benefits of the same case.

#include "common/CAoObdobi.h"
#include "common/Datum.h"
#include "common/Money.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/RedukovaneZaklady.h"
#include "platform/COleDateTimeInline.h"

namespace {

bool davkyPlatne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

quint8 davkyVypocet(const CBoMesicKontext* kontext, quint16 kod)
{
    return kontext ? kontext->GetSlozkyStav().GetVypocet(kod) : 0;
}

bool davkyKodDavky(quint16 kod)
{
    return (kod >= 2400 && kod <= 2406) || kod == 2450;
}

// Up in magnitude: the whole quotient of a non-negative numerator.
qint64 davkyNahoru(qint64 citatel, qint64 jmenovatel)
{
    if (jmenovatel <= 0)
        return 0;
    if (citatel >= 0)
        return (citatel + jmenovatel - 1) / jmenovatel;
    return -((-citatel + jmenovatel - 1) / jmenovatel);
}

// A first day worked in part is paid pro rata under the older laws' markers (bits 0x1000 and
// 0x2000, with or without 0x0400), which the older sickness codes carry by their start year.
bool davkyPrvniDenPomerne(const CBoNeprS& n)
{
    return n.IsPriznak1000() || n.IsPriznak1400();
}

} // namespace

qint64 CBoPomerMes::GetRedukovanyZaklad(const CBoNeprS& neprit)
{
    qint64 e = neprit.GetZapVydelek();
    if (e < 0)
        e = 0;
    // The daily base enters rounded up to whole crowns; the reduced base is whole crowns too.
    e = davkyNahoru(e, 10000) * 10000;
    const CAoObdobi obdobi = GetObdobiDatumu(neprit.zacatek);
    if (neprit.informace & 0x0800)
        return ComputeRedukovanyZaklad09(obdobi, e);
    return ComputeRedukovanyZaklad(obdobi, e);
}

qint32 CBoPomerMes::GetDenniDavka(const CBoNeprS& neprit)
{
    if (neprit.sazba <= 0)
        return 0;
    // crowns x per ten thousand: whole crowns are 10^4 of it.
    return qint32(davkyNahoru(GetRedukovanyZaklad(neprit) * neprit.sazba, 10000));
}

qint32 CBoPomerMes::GetDavkaZaDny(const CBoNeprS& neprit, bool sKracenim) const
{
    if (neprit.sazba <= 0)
        return 0;
    // X kept exactly as a numerator over `jednotka` crowns.
    qint64 x = GetRedukovanyZaklad(neprit) * neprit.sazba;
    qint64 jednotka = 10000;
    if (sKracenim) {
        x *= neprit.proc_kratit;
        jednotka *= 10000;
    }
    const qint64 denni = davkyNahoru(x, jednotka);
    qint64 dny = (quint32(neprit.pocjed) >> 16);
    qint64 prvni = 0;
    if (neprit.minzac != -1) {
        const qint32 h = GetHodinyDne(neprit.zacatek, neprit.kod);
        if (h > 0) {
            if (davkyPrvniDenPomerne(neprit))
                prvni = davkyNahoru(qint64(neprit.minzac) * x, qint64(h) * jednotka);
            --dny;
        }
    }
    return CheckedInt32(denni * dny + prvni);
}

qint32 CBoPomerMes::SpoctiDavkuPolozky(CBoNeprS& neprit, bool priznak, const CAoObdobi& obdobi)
{
    if ((neprit.informace & 0x0060) == 0) {
        // The month's item 6003 as the lookup gives it, computed when missing or not fixed:
        // by the rule of the month's sickness flag (four decimals or two), and with the
        // earnings of the month the absence begins in counted only up to its start.
        qint64 zaklad = CBoNeprS::kBezVydelku;
        CBoMzdaS* p = FindMzdaSazba(false, &zaklad, obdobi, priznak, true);
        if (!p || (p->informace & 0x0002) == 0)
            ComputeMzdaSazba(p, &zaklad, obdobi, priznak, &neprit, true);
        neprit.SetZapVydelek(zaklad);
    }
    if (obdobi.GetRok() >= 2010 || (neprit.informace & 0x0204) || neprit.doklad_cislo < 0)
        return 0;
    return GetDavkaZaDny(neprit, true);
}

void CBoPomerMes::SpoctiDavky(const CAoObdobi& obdobi, bool priznak)
{
    if (m_neprit.empty())
        return;
    qint64 c = 0;
    if (m_pNavazNepr && m_pNavazNepr->kod >= 2400 && m_pNavazNepr->kod <= 2450)
        c = m_pNavazNepr->GetZapVydelek();

    // An item before the month is passed over; one ending after it ends the walk.
    auto mimo = [&](const CBoNeprS& n, bool& konec) {
        konec = davkyPlatne(n.konec) && IsDatumAfterObdobi(n.konec, obdobi);
        return davkyPlatne(n.zacatek) && IsDatumBeforeObdobi(n.zacatek, obdobi);
    };

    bool ztrata = false;
    for (CBoNeprS& n : m_neprit) {
        bool konec = false;
        if (mimo(n, konec))
            continue;
        if (konec)
            break;
        if (davkyKodDavky(n.kod)) {
            if (n.informace & 0x0040) {
                n.SetZapVydelek(c);
                n.hodnota = SpoctiDavkuPolozky(n, priznak, obdobi);
            } else {
                n.hodnota = SpoctiDavkuPolozky(n, priznak, obdobi);
                c = n.GetZapVydelek();
            }
            qint32 dny = 0;
            if (n.hodnota != 0) {
                dny = qint32(quint32(n.pocjed) >> 16);
                if (n.zacatek.GetYear() > 2007 && n.minzac != -1)
                    --dny;
            }
            n.SetDnyProplacene(dny);
        } else if (n.kod == 2407) {
        } else if (n.kod >= 2500 && n.kod <= 2504) {
            n.hodnota = 0;
            n.sazba = 0;
        } else if (davkyVypocet(FindKontext(), n.kod) == Vypocet::INT_ZTR06_MINZ) {
            ztrata = true;
        }
    }
    if (!ztrata)
        return;

    qint32 a = -1;
    if (m_pNavazNepr && (m_pNavazNepr->kod == 2402 || m_pNavazNepr->kod == 2404))
        a = m_pNavazNepr->cislo_stred;

    for (CBoNeprS& i : m_neprit) {
        bool konec = false;
        if (mimo(i, konec))
            continue;
        if (konec)
            break;
        if (davkyVypocet(FindKontext(), i.kod) != Vypocet::INT_ZTR06_MINZ)
            continue;
        qint64 s = 0;
        for (const CBoNeprS& b : m_neprit) {
            if (b.cislo_obj != i.cislo_obj || (b.kod != 2402 && b.kod != 2404))
                continue;
            if (IsDatumGreaterDo(i.zacatek, b.konec))
                continue;
            if (IsDatumLessDo(i.konec, b.zacatek))
                break;
            s += GetDavkaZaDny(b, false);
        }
        if (i.informace & 0x0020)
            a = i.zapvyd < 0 ? -1 : i.zapvyd * 100 + i.zapdes / 100;
        else if ((i.informace & 0x0040) == 0)
            a = -1;
        const qint32 k = RoundKoruny(GetNahradaZaMinuty(i.pocjed & 0xFFFF, obdobi, &a));
        i.SetZapVydelek(a < 0 ? -1 : qint64(a / 100) * 10000 + qint64(a % 100) * 100);
        i.doklad_cislo = CheckedInt32(s);
        i.hodnota = CheckedInt32(k - s);
        i.sazba = k;
    }
}
