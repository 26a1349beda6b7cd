// The time summaries of the relation month recomputed on their own, for the employee month
// that needs the worked time and overtime without pricing the month again.

#include "common/CAoObdobi.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"

namespace {

quint8 prepocetVypocet(const CBoMesicKontext* kontext, quint16 kod)
{
    // Without a context the method is 0, so the hours are still passed on, but under no method
    // looked up from the code.
    return kontext ? kontext->GetSlozkyStav().GetVypocet(kod) : quint8(0);
}

// The hours of the current own items by their calculation methods.
SoucetHodin prepocetSecti(const CBoPomerMes& mes)
{
    SoucetHodin s;
    for (const CBoMzdaS& m : mes.m_mzdy) {
        // Items with odkud 0 must stand at the front of the list: the walk ends at the first other
        // one, and a current item behind it would be missed. prepocetSouhrn relies on the same
        // order.
        if (m.odkud != 0)
            break;
        s.Pridej(m.kod, prepocetVypocet(mes.FindKontext(), m.kod), m.pocjed);
    }
    return s;
}

// The current summary 6001 of the number; null without one.
CBoMzdaS* prepocetSouhrn(CBoPomerMes& mes, quint8 cislo)
{
    for (CBoMzdaS& m : mes.m_polozky) {
        if (m.odkud != 0)
            break;
        // The result points into the list itself, so the caller can change the summary in place,
        // but must not use the pointer after removing that item.
        if (m.kod == 6001 && m.cislo == cislo)
            return &m;
    }
    return nullptr;
}

} // namespace

void CBoPomerMes::PrepocitejCasy(const CAoObdobi& obdobi, bool minuly, int, bool vytvorit)
{
    if (CBoMzdaS* prescasy = prepocetSouhrn(*this, 2)) {
        // A copy is passed so that the argument stays valid while the list item it describes is
        // removed.
        RemoveMzda(CBoMzdaS(*prescasy));
        // Having removed the overtime summary, the method must be allowed to create it again
        // below, even if the caller passed false.
        vytvorit = true;
    }
    SpoctiFond(obdobi, vytvorit);
    qint32 refundaceA = 0;
    qint32 refundaceB = 0;
    NaplnKalendar(refundaceA, refundaceB, obdobi, true, minuly);

    using H = VypocetHodiny;
    const SoucetHodin s = prepocetSecti(*this);
    qint32 h = s.Get(H::Odpracovano);
    qint32 w = 0;
    qint32 fond = 0;
    qint32 plny = 0;
    GetOdpracovano(&w, &fond, nullptr, &plny, nullptr, nullptr);
    quint8 rozvrh = 0;
    quint8 zdroj = 0;
    GetUvazek(&rozvrh, nullptr, nullptr, &zdroj);
    // For sources 1 and 3 the worked time comes from the item hours instead. With source 3, 9600
    // worked, 600 under Dohoda and 120 under PrescasZCasu, h is 10200 and w becomes 0 - 120 +
    // 10200 = 10080.
    if (zdroj == 1 || zdroj == 3)
        w = 0;
    if (zdroj == 3 || zdroj == 50)
        h += s.Get(H::Dohoda);
    w += s.Get(H::OpravaCasu) - s.Get(H::PrescasZCasu);
    if ((zdroj == 1 || zdroj == 3) && h != 0)
        w += h;
    // This replaces w completely, so the corrections added above do not count here.
    if (zdroj == 50 && s.IsOdpracovane())
        w = h;
    // Summary 1 is only updated; if it is not found, the worked time is not stored here.
    if (CBoMzdaS* souhrn = prepocetSouhrn(*this, 1)) {
        souhrn->hodnota = w;
        souhrn->sazba = fond;
        souhrn->cislo_stred = plny;
    }

    // PrescasZCasu was subtracted from the worked time above and is added here, so those hours
    // move to overtime and are not counted twice.
    const qint32 ot = s.Get(H::Prescas) + s.Get(H::OpravaPrescasu) + s.Get(H::PrescasZCasu);
    const qint32 n = s.Get(H::Nadhodiny);
    const qint32 o2 = s.Get(H::PrescasDruhy);
    const qint32 n2 = s.Get(H::NadhodinyDruhe);
    // Looked up again, because the item found at the start has been removed.
    CBoMzdaS* prescasy = prepocetSouhrn(*this, 2);
    if (ot != 0 || n != 0 || o2 != 0 || n2 != 0) {
        if (prescasy) {
            prescasy->hodnota = ot;
            prescasy->sazba = n;
            prescasy->pocjed = o2;
            prescasy->cislo_stred = n2;
            prescasy->informace = 0;
            prescasy->relace_info = 0;
            prescasy->infoauto = 0;
            prescasy->cislo_zakazka = 0;
        } else if (vytvorit) {
            // The values go to the same fields as in the branch above; 6001 and the final 2 are
            // the code and number by which prepocetSouhrn finds the item next time.
            AddMzda(ot, n, o2, 0, 0, 0, 0, 0, 0, 0, 0, n2, 0, 0, 6001, 0, 0, 2);
        }
    } else if (prescasy && prescasy->cislo_cinnost == 0) {
        RemoveMzda(CBoMzdaS(*prescasy));
    }
}
