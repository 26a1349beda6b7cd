// The compute entry of the relation month: its steps in their fixed order. Every computation
// first removes or resets what it recomputes, so computing again gives the same items; items
// carried from other months are never touched.

#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/Money.h"
#include "payroll/CAoStavKonfig.h"
#include "payroll/CBoCasovyStav.h"
#include "payroll/CBoPomerMes.h"
#include "payroll/CBoPracMes.h"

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

void spoctiOdeberRozsah(std::list<CBoMzdaS>& seznam, quint16 od, quint16 doKodu)
{
    seznam.remove_if(
        [&](const CBoMzdaS& p) { return p.odkud == 0 && p.kod >= od && p.kod <= doKodu; });
}

// The period of a date word of items 6002 and 6003 (year in the low half, month in bits 16
// to 23); the empty period for 0.
CAoObdobi spoctiObdobiSlova(qint32 slovo)
{
    const quint32 s = quint32(slovo);
    return CAoObdobi(quint8((s >> 16) & 0xFF), quint16(s & 0xFFFF));
}

bool spoctiStare(const CBoMzdaS& p)
{
    constexpr quint16 vse = 0x0002 | 0x0100 | 0x0008 | 0x0020;
    if ((p.informace & vse) != vse || !CBoCasovyStav::GetCasovyStav())
        return false;
    const CAoObdobi od = spoctiObdobiSlova(p.cislo_stred);
    return !od.IsBefore(CBoCasovyStav::GetCasovyStav()->GetObdobiOd12());
}

// The item's from and to periods when it keeps its reference period (0x0002); empty else.
void spoctiObdobiPolozky(const CBoMzdaS& p, CAoObdobi& od, CAoObdobi& doObdobi)
{
    od = CAoObdobi();
    doObdobi = CAoObdobi();
    if (p.informace & 0x0002) {
        od = spoctiObdobiSlova(p.cislo_stred);
        doObdobi = spoctiObdobiSlova(p.cislo_cinnost);
    }
}

bool spoctiPrepocitat(const CBoMzdaS& p)
{
    return (p.informace & 0x0300) != 0 && (p.informace & 0x0028) != 0x0028;
}

} // namespace

qint32 CBoPomerMes::Spocti(CBoPracMes& pracMes, const CAoObdobi& obdobi, int, bool minuly, qint32,
                           quint8&, qint32 drzet)
{
    const qint8 stav = m_pomer ? m_pomer->GetStavObdobi(obdobi) : qint8(-2);
    if (stav == -2) {
        spoctiOdeber(m_polozky, 6001, 1);
        if (!drzet) {
            spoctiOdeberRozsah(m_vysledky, 3015, 3020);
            spoctiOdeberRozsah(m_vysledky, 3021, 3027);
        }
    }
    bool nemoc = true;

    ProplatDovolenouPredlonskou(obdobi, minuly, pracMes);
    // The tariff rate of the relation for the period is refreshed by the relation record
    // (CAoPracPomerS::ObnovTarif), which the record does not offer yet.

    // Stale averages: a computed one whose reference period is still inside the window goes
    // unless it was fixed or kept.
    if (CBoMzdaS* p = GetMzdaPlat(); p && spoctiStare(*p)) {
        if (p->informace & 0x0044)
            p->informace &= quint16(~(0x0100 | 0x0008 | 0x0002));
        else
            spoctiOdeber(m_polozky, 6002, p->cislo);
    }
    if (CBoMzdaS* p = GetMzdaSazba()) {
        nemoc = (p->informace & 0x0800) != 0;
        if (spoctiStare(*p)) {
            if (p->informace & 0x0004)
                p->informace &= quint16(~(0x0800 | 0x0100 | 0x0008 | 0x0002));
            else
                spoctiOdeber(m_polozky, 6003, p->cislo);
        }
    }

    spoctiOdeber(m_polozky, 6001, 2);
    OdeberNahradyPN(obdobi);
    OdeberNahradyDanPoj();
    if (!minuly && !drzet) {
        spoctiOdeber(m_mzdy, 2702, 0);
        spoctiOdeber(m_mzdy, 2703, 0);
    }
    // The working-time fund into the time summary and the day arrays with the refunds of
    // military service (SpoctiFond, NaplnKalendar) belong to the working-time steps, which the
    // relation month does not have yet.

    const double pomer = GetPomerUvazku();

    const bool neprepocitat =
        CBoCasovyStav::GetCasovyStav() && CBoCasovyStav::GetKonfig().neprepoc_ppv != 0;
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
            ComputeMzdaPlat(p, nullptr, obdobi, true);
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
        if (p6003->informace & 0x0100) {
            spoctiOdeber(m_polozky, 6003, p6003->cislo);
            p6003 = nullptr;
        }
        ComputeMzdaSazba(p6003, nullptr, obdobi, true, nullptr, true);
        if (pevne)
            SetMzdaSazbaPevne(hodnota, drzetPevne);
    }

    // The time sums of the month, the pricing of the wage items with the target amount and
    // the quarter (SumaCasu, SpoctiMzdyACtvrtleti) belong to the wage pricing, which the
    // relation month does not have yet: no target amount is requested.
    const qint32 vysledek = 0;

    if (obdobi.GetRok() <= 2008)
        NastavDataUcasti(obdobi, &pracMes, minuly, drzet != 0);
    SpoctiNahrady(pracMes, obdobi, pomer);
    SpoctiCerpaniDovolene(pracMes, obdobi, minuly);
    // The absence amounts, the percentages of the average, the compensations by the average,
    // the top-ups (SpoctiCastkyNepritomnosti, SpoctiProcentaPrumeru, SpoctiNahradyPrumerem,
    // SpoctiDoplatky) and the insurance bases (SpoctiVymZaklady) are not part of the relation
    // month yet, nor is the month's year-dependent preparation (CBoPracMes::PrepareMesic).

    // The absences of the month after the bases: the compensation of the employer period of
    // an incapacity, then its pricing.
    RozdelNahradyPN(obdobi);
    RozdelNahradyDanPoj(obdobi, pomer);

    SpoctiDavky(obdobi, nemoc);
    return std::max(vysledek, 0);
}
