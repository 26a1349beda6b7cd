// The compute entry of the relation month: its steps in their fixed order. Every computation
// first removes or resets what it recomputes, so computing again gives the same items; items
// carried from other months are never touched.

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPracPomerS.h"
#include "common/Money.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPomerMesRozhodnutiPomeru.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/relation/PomerPlatovyStupen.h"

namespace {

// Removes the first own item of the code and number (0 any) from a list.
bool spoctiOdeber(std::list<CBoMzdaS>& seznam, quint16 kod, quint8 cislo)
{
    for (auto it = seznam.begin(); it != seznam.end(); ++it) {
        if (it->odkud == 0 && it->kod == kod && (cislo == 0 || it->cislo == cislo)) {
            seznam.erase(it);
            return true;
        }
    }
    return false;
}

// The period of a date word of items 6002 and 6003 (year in the low half, month in bits 16
// to 23); the empty period for 0.
CAoObdobi spoctiObdobiSlova(qint32 slovo)
{
    const quint32 s = quint32(slovo);
    return CAoObdobi(quint8((s >> 16) & 0xFF), quint16(s & 0xFFFF));
}

bool spoctiStare(const CBoMesicKontext* kontext, const CBoMzdaS& p)
{
    constexpr quint16 vse = 0x0002 | 0x0100 | 0x0008 | 0x0020;
    if ((p.informace & vse) != vse || !kontext)
        return false;
    const CAoObdobi od = spoctiObdobiSlova(p.cislo_stred);
    return !od.IsBefore(kontext->GetObdobiOd12());
}

// Whether the relation has a target item (net or gross) among its current own wage items, the
// only case in which the pricing reports a target kind.
bool spoctiMaCil(const CBoPomerMes& mes, const CAoObdobi& obdobi)
{
    if (!mes.FindKontext() || !mes.GetPomer() || mes.GetPomer()->GetStavObdobi(obdobi) == -2)
        return false;
    for (const CBoMzdaS& m : mes.m_mzdy) {
        if (m.odkud != 0)
            break;
        switch (mes.GetKontext().GetSlozkyStav().GetVypocet(m.kod)) {
        case Vypocet::VYSLEDEK_CISTA:
        case Vypocet::VYSLEDEK_PRIJEM:
        case Vypocet::VYSLVALUTA_CISTA:
        case Vypocet::VYSLVALUTA_PRIJEM:
            return true;
        default:
            break;
        }
    }
    return false;
}

bool spoctiPrepocitat(const CBoMzdaS& p)
{
    return (p.informace & 0x0300) != 0 && (p.informace & 0x0028) != 0x0028;
}

} // namespace

qint32 CBoPomerMes::Spocti(CBoPracMes& pracMes, const CAoObdobi& obdobi, int, bool minuly,
                           qint32 cilovaCastka, quint8& druhCile, qint32 drzet)
{
    const qint8 stav = m_pomer ? m_pomer->GetStavObdobi(obdobi) : qint8(-2);
    // A relation that has not begun gets no working-time fund.
    bool fond = true;
    if (stav == -2) {
        fond = false;
        spoctiOdeber(m_polozky, 6001, 1);
        SmazSocPolozky(drzet != 0);
        SmazZdrPolozky(drzet != 0);
    }
    bool nemoc = true;

    ProplatDovolenouPredlonskou(obdobi, minuly, pracMes);
    // The relation's tariff step for the month; a past month is priced with the step the
    // relation holds now, as its stored practice is today's and not that month's.
    if (m_pomer && !minuly && FindKontext())
        ObnovTarif(*m_pomer, GetKontext().GetTarifStav(), obdobi);

    // Stale averages: a computed one whose reference period is still inside the window goes
    // unless it was fixed or kept.
    if (CBoMzdaS* p = GetMzdaPlat(); p && spoctiStare(FindKontext(), *p)) {
        if (p->informace & 0x0044)
            p->informace &= quint16(~(0x0100 | 0x0008 | 0x0002));
        else
            spoctiOdeber(m_polozky, 6002, p->cislo);
    }
    if (CBoMzdaS* p = GetMzdaSazba()) {
        nemoc = (p->informace & 0x0800) != 0;
        if (spoctiStare(FindKontext(), *p)) {
            if (p->informace & 0x0004)
                p->informace &= quint16(~(0x0800 | 0x0100 | 0x0008 | 0x0002));
            else
                spoctiOdeber(m_polozky, 6003, p->cislo);
        }
    }

    spoctiOdeber(m_polozky, 6001, 2);
    OdeberNahradyPN(obdobi);
    OdeberNahradyDanPoj();
    if (!minuly && !drzet)
        SmazRefundaceVojSluzby();
    SpoctiFond(obdobi, fond);
    qint32 refundaceA = 0;
    qint32 refundaceB = 0;
    NaplnKalendar(refundaceA, refundaceB, obdobi, true, minuly);
    if (refundaceA != 0)
        AddMzda(0, 0, refundaceA, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2702, 0, 0, 1);
    if (refundaceB != 0)
        AddMzda(0, 0, refundaceB, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2703, 0, 0, 1);

    const double pomer = GetPomerUvazku();

    const bool neprepocitat = FindKontext() && GetKontext().GetKonfig().neprepoc_ppv != 0;
    if (!neprepocitat) {
        CBoMzdaS* p = nullptr;
        for (CBoMzdaS& m : m_polozky) {
            if (m.odkud == 0 && m.kod == 6002) {
                p = &m;
                break;
            }
        }
        if (p && spoctiPrepocitat(*p)) {
            const bool pevne = (p->informace & 0x0004) != 0;
            const qint32 castka = p->hodnota;
            const bool drzetPevne = (p->informace & 0x0010) != 0;
            // The stored reference period and its options: the refill computes from the
            // stored month rows of the period that follows them.
            const CAoObdobi konec =
                (p->informace & 0x0002) ? spoctiObdobiSlova(p->cislo_cinnost) : CAoObdobi();
            const bool vlastni = (p->informace & 0x0040) != 0;
            const int mesicu = int(p->cislo_zdroj & 0xFF);
            const int odstup = int((p->cislo_zdroj >> 16) & 0xFF);
            if (p->informace & 0x0100) {
                if (p->informace & 0x0040) {
                    p->hodnota = p->sazba = p->pocjed = p->pocdal = 0;
                    p->relace_info = 0;
                    p->infoauto = 0;
                    p->cislo_stred = p->cislo_cinnost = 0;
                    p->cislo_zakazka = 0;
                } else {
                    spoctiOdeber(m_polozky, 6002, p->cislo);
                    p = nullptr;
                }
            }
            FillMzdaPlat(p, obdobi, konec, vlastni, mesicu, odstup, false, minuly);
            if (pevne)
                SetMzdaPlatPevne(castka, drzetPevne);
        }
    }

    CBoMzdaS* p6003 = nullptr;
    for (CBoMzdaS& m : m_polozky) {
        if (m.odkud == 0 && m.kod == 6003) {
            p6003 = &m;
            break;
        }
    }
    if (p6003 && obdobi.GetRok() > 2008) {
        spoctiOdeber(m_polozky, 6003, p6003->cislo);
    } else if (p6003 && spoctiPrepocitat(*p6003)) {
        nemoc = (p6003->informace & 0x0800) != 0;
        const bool pevne = (p6003->informace & 0x0004) != 0;
        const bool drzetPevne = (p6003->informace & 0x0010) != 0;
        const qint64 hodnota =
            p6003->hodnota < 0 ? -1
                               : qint64(p6003->hodnota) * 10000 + (quint32(p6003->pocdal) & 0xFFFF);
        if (p6003->informace & 0x0100)
            spoctiOdeber(m_polozky, 6003, p6003->cislo);
        FillMzdaSazba(obdobi, nemoc);
        if (pevne)
            SetMzdaSazbaPevne(hodnota, drzetPevne);
    }

    const SoucetCasu casy = SumaCasu(obdobi, minuly);
    qint32 cil = cilovaCastka;
    quint8 druh = druhCile;
    const qint32 vysledek =
        SpoctiMzdyACtvrtleti(obdobi, pomer, cil, druh, casy.odpracovano, casy.odpracovanoNepl,
                             casy.odpracovanoNeodpr, casy.fond, casy.normohodiny, minuly);
    // The pricing hands out its working value of the kind also without a target item.
    if (spoctiMaCil(*this, obdobi))
        druhCile = druh;

    if (obdobi.GetRok() <= 2008)
        NastavDataUcasti(obdobi, &pracMes, minuly, drzet != 0);
    SpoctiNahrady(pracMes, obdobi, pomer);
    SpoctiCerpaniDovolene(pracMes, obdobi, minuly);
    SpoctiCastkyNepritomnosti(obdobi, minuly);
    SpoctiProcentaPrumeru(obdobi, pomer, casy.odpracovano, casy.odpracovanoNepl,
                          casy.odpracovanoNeodpr, casy.fond, casy.normohodiny, minuly);
    SpoctiNahradyPrumerem(obdobi, minuly);
    SpoctiDoplatky(obdobi, pomer, casy.jina1600, casy.auto1600, casy.jina1022, casy.auto1022,
                   minuly);
    SpoctiVymZaklady(obdobi);
    // The participation of the month follows the bases just formed: the absences priced next
    // (the compensation of an incapacity is due only to the insured) read it.
    if (FindKontext()) {
        CBoPomerMesRozhodnutiPomeru rozhodnuti;
        pracMes.PrepareMesic(drzet != 0, rozhodnuti, GetKontext().GetAktualniObdobi());
    }

    // The absences of the month after the bases: the compensation of the employer period of
    // an incapacity, then its pricing; the bases again so that they take in those amounts.
    RozdelNahradyPN(obdobi);
    RozdelNahradyDanPoj(obdobi, pomer);
    SpoctiVymZaklady(obdobi);

    SpoctiDavky(obdobi, nemoc);
    return std::max(vysledek, 0);
}
