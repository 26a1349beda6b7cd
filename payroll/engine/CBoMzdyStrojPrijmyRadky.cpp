// The taxable-income figures of a computed month: the month's PRIJMY_MES row and the upkeep
// of the yearly income row of the employer (payer 1); the month's row of incomes for state
// social support (PRIJMY_SSP).

#include "common/CAoObdobiInline.h"
#include "common/CAoPrijmySSPS.h"
#include "common/Money.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoStavMes.h"
#include "platform/COleDateTimeInline.h"

#include <algorithm>

namespace {

// The quotient rounded away from zero to a whole number.
qint64 prijmyRadkyNahoru(qint64 citatel, qint64 jmenovatel)
{
    const qint64 q = citatel / jmenovatel;
    return citatel % jmenovatel != 0 ? q + (citatel < 0 ? -1 : 1) : q;
}

// The employer's two thirds of the 13.5 % health premium, in hundredths.
qint64 prijmyRadkyZdravotni(qint64 zaklad)
{
    const qint64 t = prijmyRadkyNahoru(zaklad * 1350, 10000);
    return (t - prijmyRadkyNahoru(t, 3)) * 100;
}

} // namespace

void CBoMzdyStroj::UlozPrijmyMes(const CBoPracMes& mesic, bool minulost)
{
    const CBoSlozkyStav& slozky = GetKontext().GetSlozkyStav();
    const CAoObdobi p = mesic.GetObdobi();
    const quint16 y = p.rok;
    const int m = p.mesic;
    CAoDanRok* r = GetDanRok(y);

    qint64 np = 0, npoj = 0, zp = 0, zpoj = 0, zal = 0, sp = 0, spoj = 0, srz = 0, ps = 0, ds = 0,
           db = 0, pz = 0, zz = 0;
    qint64 aPenz = 0, aZiv = 0, aHyp = 0, j = 0, k = 0, l = 0, mz = 0;
    bool z = false;
    bool d = false;
    const auto pocita = [m](const CBoMzdaS& polozka) {
        return polozka.odkud == 0 || polozka.odkud >= m;
    };

    for (const CBoPomerMes& pm : mesic.m_pomery) {
        // The month's own item 6000 decides over the relation record where it overrides it.
        const bool t = pm.IsPoplatnik();
        d = d || t;
        // Up to 2008 by the relation's participation; from 2009 by the month's marks, a
        // pension-only month apart from the month in sickness insurance.
        const bool od2009 = y >= 2009;
        const bool soc = od2009 ? pm.IsMesicNemoc() : pm.IsUcastSoc(p);
        const bool jenDuch = od2009 && !soc && pm.IsMesicJenDuchodove();
        const bool zdr = od2009 ? pm.IsMesicZdr() : pm.IsUcastZdr();
        const auto pridat = [&](const CBoMzdaS& polozka) {
            if (!pocita(polozka))
                return;
            const quint8 trida = slozky.GetDanTrida(polozka.kod);
            if (trida == 1 || trida == 4 || trida == 6) {
                if (!t)
                    np += polozka.hodnota;
            } else if (trida == 2) {
                j += polozka.hodnota;
                if (soc && slozky.IsDanZapocet08(polozka.kod))
                    k += polozka.hodnota;
                else if (jenDuch && slozky.IsDanZapocet08(polozka.kod))
                    l += polozka.hodnota;
                if (zdr && slozky.IsDanZapocet10(polozka.kod))
                    mz += polozka.hodnota;
            }
        };
        for (const CBoMzdaS& polozka : pm.m_mzdy)
            pridat(polozka);
        for (const CBoNeprS& polozka : pm.m_neprit)
            pridat(polozka);
    }
    z = j != 0;

    for (const CBoMzdaS& polozka : mesic.m_dane) {
        switch (polozka.kod) {
        case 3004:
            if (polozka.hodnota != 0) {
                zp += polozka.hodnota + polozka.pocdal / 100;
                z = true;
            } else {
                sp += polozka.sazba + polozka.pocdal / 100;
            }
            break;
        case 3005:
        case 3006:
        case 3007:
            if (y < 2008)
                break;
            if (polozka.hodnota != 0) {
                zpoj += polozka.hodnota;
                z = true;
            } else {
                (d ? spoj : npoj) += polozka.sazba;
            }
            (z ? zpoj : d ? spoj : npoj) += polozka.pocdal;
            break;
        case 3008:
            if (polozka.hodnota != 0) {
                zal += polozka.hodnota;
                z = true;
            }
            break;
        case 3009:
            srz += polozka.hodnota;
            break;
        case 3010:
            if (polozka.hodnota != 0 && (polozka.informace & 0x40))
                zal += polozka.hodnota;
            break;
        case 3011:
            if (polozka.hodnota != 0 && (polozka.informace & 0x40))
                srz += polozka.hodnota;
            break;
        case 3039:
            aHyp += qint64(polozka.hodnota) * 100;
            break;
        case 3070:
            ps -= polozka.hodnota;
            break;
        case 3075:
            ds -= polozka.hodnota;
            break;
        case 3076:
            db -= polozka.hodnota;
            break;
        default:
            break;
        }
    }
    if (y < 2008) {
        for (const CBoMzdaS& polozka : mesic.m_zarazeni) {
            if (polozka.kod < 6006 || polozka.kod > 6008)
                continue;
            if (polozka.cislo_zdroj != 0) {
                zpoj += qint64(polozka.cislo_zdroj) * 100;
                z = true;
            } else {
                (d ? spoj : npoj) += qint64(polozka.cislo_zakazka) * 100;
            }
        }
    }
    for (const CBoSrazkaS& polozka : mesic.m_zalohy) {
        switch (slozky.GetVypocet(polozka.kod)) {
        case Vypocet::POHLED_PENZPRAC:
            if (polozka.hodnota != 0 && !(polozka.informace & 0x04))
                aPenz += polozka.hodnota;
            break;
        case Vypocet::POHLED_ZIVPPRAC:
            if (polozka.hodnota != 0)
                aZiv += polozka.hodnota;
            break;
        case Vypocet::POHLED_PENZZAMT:
            pz += RoundKoruny(polozka.pocjed);
            break;
        case Vypocet::POHLED_ZIVPZAMT:
            zz += RoundKoruny(polozka.pocjed);
            break;
        default:
            break;
        }
    }

    qint64 pr = 0;
    if (y >= 2009)
        pr = prijmyRadkyNahoru(k * 2500, 10000) * 100 + prijmyRadkyNahoru(l * 2150, 10000) * 100 +
             prijmyRadkyZdravotni(mz);
    else if (y == 2008)
        pr = prijmyRadkyNahoru(k * 2600, 100) + prijmyRadkyZdravotni(mz);

    // The previous year's settlement paid out in this month; like the other upkeep of the
    // yearly rows only while this year's row exists.
    if (CAoDanRok* r0 = r ? GetDanRok(quint16(y - 1)) : nullptr) {
        const CBoStavMes& stavMes = GetKontext().GetStavMes();
        const auto zaznamenat = [&](const CAoObdobi& q) {
            const quint16 kod = GetObdobiKod(q);
            if (r0->mesic_zuctovani == 0 || r0->mesic_zuctovani >= kod) {
                r0->mesic_zuctovani = kod;
                const COleDateTime* vyplata = stavMes.GetDatumVyuct(q);
                r0->den_zuctovani = vyplata && vyplata->GetStatus() == COleDateTime::valid
                                        ? quint8(vyplata->GetDay())
                                        : 0;
            }
        };
        for (const CBoMzdaS& polozka : mesic.m_dane) {
            if (polozka.kod != 3013)
                continue;
            if (polozka.odkud == 0) {
                if (r0->zal_zuctovat)
                    zaznamenat(p);
                continue;
            }
            const CAoObdobi q(polozka.odkud, polozka.odkud < m ? y : quint16(y - 1));
            if ((polozka.informace & 0x01) && r0->zal_zuctovat) {
                zaznamenat(q);
            } else if (r0->mesic_zuctovani == GetObdobiKod(q)) {
                r0->mesic_zuctovani = 0;
                r0->den_zuctovani = 0;
            }
        }
    }

    // The month's row is the month's own figures and is stored whether or not the year's record
    // exists: the rebuilds of an earlier year's months (whose computation makes no record)
    // remove or overwrite that year's rows, and a month left out there would lose its income
    // from the year's certificate and settlement, or keep stale figures.
    SetPrijemMes(GetObdobiKod(p), CAoDanRok::kPlatceZamestnavatel,
                 {CheckedInt32(np), CheckedInt32(npoj), CheckedInt32(zp + j),
                  CheckedInt32(zpoj + pr), CheckedInt32(zal), CheckedInt32(sp), CheckedInt32(spoj),
                  CheckedInt32(srz), CheckedInt32(ps), 0, CheckedInt32(ds), CheckedInt32(db),
                  CheckedInt32(pz), CheckedInt32(zz)});

    // The yearly row is made by the month-end chain of the month before; without it there is
    // nothing to keep up.
    if (!r)
        return;
    if (r->mesic_zuctovani == 0)
        r->AddPojisteni(qint32(aPenz), qint32(aZiv), qint32(aHyp));
    if (m == 12 && !minulost) {
        const CAoDanRok* r0 = GetDanRok(quint16(y - 1));
        r->zal_zuctovat =
            r0 && r0->zal_zuctovat && r0->mesic_zuctovani != 0 && r0->den_zuctovani != 0;
        r->mesic_zuctovani = 0;
        r->den_zuctovani = 0;
    }
    const qint32 stav = GetStavPomeruObdobi(p);
    qint32 znak = 0;
    if (stav == -1 || stav == -3)
        znak = z ? 1 : 0;
    else if (stav >= 0)
        znak = z && y > 2004 ? 3 : 2;
    const int posun = 2 * (m - 1);
    r->obdobi = (r->obdobi & ~(3 << posun)) | (znak << posun);
}

void CBoMzdyStroj::ObnovPrijmyRoku(const std::optional<CAoObdobi>& od)
{
    if (!m_otevren)
        return;
    const CBoMesicKontext& kontext = GetKontext();
    const CAoObdobi aktualni = m_mesic.GetObdobi();
    CAoObdobi q;
    if (od) {
        q = *od;
    } else {
        q = CAoObdobi(1, aktualni.mesic == 1 ? quint16(aktualni.rok - 1) : aktualni.rok);
        const CAoObdobi okno = kontext.GetObdobiOd12();
        if (okno.IsAfter(q))
            q = okno;
    }
    while (q.IsBefore(aktualni) && !kontext.IsObdobiDostupne(q))
        q = q.GetNext();

    // Without the year's row there is nothing to clear; the months still write their rows.
    if (CAoDanRok* r = GetDanRok(q.rok)) {
        r->nez_prijem = r->nez_pojistne = r->zal_prijem = r->zal_pojistne = r->zaloha = 0;
        r->sraz_prijem = r->sraz_pojistne = r->srazka = r->popl_sleva = r->popl_bonus = 0;
        r->deti_sleva = r->deti_bonus = r->penzppr = r->kzivppr = r->hypodpoc = 0;
        if (r->mesic_zuctovani == 0)
            r->penzpoj = r->kzivpoj = r->hypodpoc = 0;
    }
    for (; q.IsBefore(aktualni); q = q.GetNext()) {
        // A month the employee has no relation in is passed over, never stored stale.
        CBoPracMes mesic(q);
        if (!LoadPracMes(mesic, q))
            continue;
        UlozPrijmyMes(mesic, true);
        ClearMinuleMesice();
    }
    SavePracovnik();
}

void CBoMzdyStroj::PridejPrijmySSP(const CBoPracMes& mesic, bool)
{
    // The month's assessment base, its income less the tax and the employee's premiums, the
    // sickness-insurance benefits and the wage compensation for incapacity.
    qint64 zaklad = 0, cisty = 0, davky = 0, nahrady = 0;
    if (!mesic.SumCistyPrijem(GetKontext().GetSlozkyStav(), zaklad, cisty, davky, nahrady))
        return;
    const CAoPrijmySSPS novy(mesic.GetObdobi(), 0, 0, 0, 0);
    auto it = FindPrijmySSP(novy.mesic);
    if (it == m_prijmySSP.end()) {
        const auto za = std::find_if(m_prijmySSP.begin(), m_prijmySSP.end(),
                                     [&](const CAoPrijmySSPS& r) { return r.IsAfter(novy); });
        it = m_prijmySSP.insert(za, novy);
    }
    it->vzspoj += qint32(zaklad);
    it->prijem += qint32(cisty);
    it->dnp += qint32(davky);
    it->nahrzp += qint32(nahrady);
}

void CBoMzdyStroj::ObnovPrijmySSP(const std::optional<CAoObdobi>& od)
{
    if (!m_otevren)
        return;
    const CBoMesicKontext& kontext = GetKontext();
    const CAoObdobi aktualni = m_mesic.GetObdobi();
    const CAoObdobi zacatek = kontext.GetCasovyStav().GetObdobiZacatekZpracovani();
    CAoObdobi q = od ? *od : kontext.GetObdobiOd12();
    const auto prvniCtvrtleti = [](const CAoObdobi& o) { return o.mesic % 3 == 1; };
    // A rebuilt quarter is rebuilt whole: the walk begins with a quarter (or the firm's start).
    while (!prvniCtvrtleti(q) && !q.IsEqual(zacatek) && q.mesic >= 1 && q.mesic <= 12)
        q = q.GetNext();
    while (q.IsBefore(aktualni) && !kontext.IsObdobiDostupne(q))
        q = q.GetNext();
    const auto odebratCtvrtleti = [this](const CAoObdobi& o) {
        const int ctvrtleti = (o.mesic - 1) / 3 + 1;
        for (auto it = FindPrijmySSPCtvrtleti(o.rok, ctvrtleti); it != m_prijmySSP.end();
             it = FindPrijmySSPCtvrtleti(o.rok, ctvrtleti))
            OdeberNaPozici(m_prijmySSP, it);
    };
    if (q.mesic >= 1 && q.mesic <= 12)
        odebratCtvrtleti(q);
    for (; q.IsBefore(aktualni); q = q.GetNext()) {
        if (prvniCtvrtleti(q))
            odebratCtvrtleti(q);
        // A month the employee has no relation in adds nothing, never a stale month's figures.
        CBoPracMes mesic(q);
        if (!LoadPracMes(mesic, q))
            continue;
        PridejPrijmySSP(mesic, true);
        ClearMinuleMesice();
    }
    SavePracovnik();
}
