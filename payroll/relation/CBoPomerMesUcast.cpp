/*
 * Answers yes/no and percentage questions about one relation month from two sources: the month's
 * item 6000 and, failing that, the flags of the relation in `m_pomer`. Some methods accept the
 * item only when its override bit is set, while others let it decide as soon as it exists, so
 * check which lookup a method uses before changing it. Each test reads current data and stores
 * nothing, so no call order is needed between them.
 */
#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/DruhPomeru.h"
#include "payroll/core/CBoPomerMes.h"

namespace {

// Bits of the item 6000 that carry the month's participation settings.
constexpr quint16 kPomerMesPrepis = 0x0002; // the item overrides the relation's settings
constexpr quint16 kPomerMesSoc = 0x0004;
constexpr quint16 kPomerMesZdr = 0x0008;
constexpr quint16 kPomerMesDan = 0x0010;
constexpr quint16 kPomerMesMinZP = 0x0020;
constexpr quint16 kPomerMesBezBonusu = 0x0040;
constexpr quint16 kPomerMesNem = 0x0100;
constexpr quint16 kPomerMesSocRozhodnuto = 0x0200;

bool pomerMesBit(quint16 slovo, quint16 bit)
{
    return (slovo & bit) != 0;
}

} // namespace

namespace {

// A missing relation reads as a word of zeros, so the inverted tests below answer true for it and
// the direct ones false.
quint16 pomerMesPriznaky(const CAoPracPomerS* pomer)
{
    return pomer ? pomer->GetPriznakyUcasti() : 0;
}

// The item 6000 when it overrides the relation's settings; null otherwise.
const CBoMzdaS* pomerMesPrepis(const CBoPomerMes& mes)
{
    const CBoMzdaS* polozka = mes.FindPolozka6000();
    return polozka && pomerMesBit(polozka->informace, kPomerMesPrepis) ? polozka : nullptr;
}

} // namespace

// The polarity differs by source: a set bit in the item means yes, a set bit in the relation's
// word means no. The positions differ too. Relation flags 0x0005 make this and IsPojSoc false but
// leave IsUcastZdr true.
bool CBoPomerMes::IsPoplatnik() const
{
    if (const CBoMzdaS* p = pomerMesPrepis(*this))
        return pomerMesBit(p->informace, kPomerMesDan);
    return !pomerMesBit(pomerMesPriznaky(m_pomer), 0x0004);
}

bool CBoPomerMes::IsPojSoc() const
{
    if (const CBoMzdaS* p = pomerMesPrepis(*this))
        return pomerMesBit(p->informace, kPomerMesSoc);
    return !pomerMesBit(pomerMesPriznaky(m_pomer), 0x0001);
}

bool CBoPomerMes::IsPojNemoc() const
{
    if (const CBoMzdaS* p = pomerMesPrepis(*this))
        return pomerMesBit(p->informace, kPomerMesNem);
    return !pomerMesBit(pomerMesPriznaky(m_pomer), 0x0020);
}

bool CBoPomerMes::IsUcastZdr() const
{
    if (const CBoMzdaS* p = pomerMesPrepis(*this))
        return pomerMesBit(p->informace, kPomerMesZdr);
    return !pomerMesBit(pomerMesPriznaky(m_pomer), 0x0002);
}

// From 2009 both pension and sickness participation are required. A relation with pension alone
// fails here and is reported by IsUcastJenDuchodove instead, so the two are never true together.
bool CBoPomerMes::IsUcastSoc(const CAoObdobi& obdobi) const
{
    if (!IsObdobiOd2009(obdobi))
        return IsPojSoc();
    return IsPojSoc() && IsPojNemoc();
}

bool CBoPomerMes::IsUcastJenDuchodove(const CAoObdobi& obdobi) const
{
    return IsObdobiOd2009(obdobi) && IsPojSoc() && !IsPojNemoc();
}

bool CBoPomerMes::IsMesicNemocTuzemske() const
{
    const CBoMzdaS* p = FindPolozka6000();
    // The month needs its own item here; the relation's flags cannot replace it, though IsPojNemoc
    // may still fall back to them when the item does not override.
    if (!p || pomerMesBit(p->infoauto, 0x01))
        return false;
    return pomerMesBit(p->informace, kPomerMesSocRozhodnuto) && IsPojNemoc();
}

bool CBoPomerMes::IsMinZP(bool minuly) const
{
    // An existing item decides even without its override bit, and then `minuly` has no effect.
    // Without an item, `minuly` forces false.
    if (const CBoMzdaS* p = FindPolozka6000())
        return pomerMesBit(p->informace, kPomerMesMinZP);
    return !minuly && !pomerMesBit(pomerMesPriznaky(m_pomer), 0x0008);
}

bool CBoPomerMes::IsPomerBonus(bool minuly) const
{
    if (const CBoMzdaS* p = FindPolozka6000())
        return !pomerMesBit(p->informace, kPomerMesBezBonusu);
    return !minuly && !pomerMesBit(pomerMesPriznaky(m_pomer), 0x0010);
}

qint32 CBoPomerMes::GetProcMM(bool minuly) const
{
    if (const CBoMzdaS* p = FindPolozka6000()) {
        // The low 16 bits hold the part missing to 10000, so 2500 gives 7500. Larger values than
        // 10000 yield 0 rather than a negative result. The mask is needed because GetTarifKod
        // reads its code from the upper half.
        const qint32 doplnek = p->pocdal & 0xFFFF;
        return doplnek > 10000 ? 0 : 10000 - doplnek;
    }
    if (minuly || !m_pomer)
        return 0;
    return m_pomer->GetProcMinMzdy();
}

bool CBoPomerMes::IsZahrPojSoc() const
{
    // Under an override the item's bit counts only together with participation; without one the
    // relation's flag decides alone.
    if (const CBoMzdaS* p = pomerMesPrepis(*this))
        return IsPojSoc() && pomerMesBit(p->infoauto, 0x01);
    return m_pomer && m_pomer->IsPriznak40();
}

bool CBoPomerMes::IsZahrPojZdr() const
{
    if (const CBoMzdaS* p = pomerMesPrepis(*this))
        return IsUcastZdr() && pomerMesBit(p->infoauto, 0x02);
    return m_pomer && m_pomer->IsPriznak80();
}

bool CBoPomerMes::IsNahradaSvatek() const
{
    if (const CBoMzdaS* p = FindPolozka6000())
        return pomerMesBit(p->infoauto, 0x80);
    return pomerMesBit(pomerMesPriznaky(m_pomer), 0x1000);
}

namespace {

// The discount settings: `infoauto` of an overriding item 6000, else the relation's flag.
bool pomerMesSleva(const CBoPomerMes& mes, quint16 bitPolozky, quint16 bitPomeru)
{
    // An overriding item settles the answer even when its bit is clear; the relation's flag is not
    // consulted as a second chance.
    if (const CBoMzdaS* p = pomerMesPrepis(mes))
        return pomerMesBit(p->infoauto, bitPolozky);
    return pomerMesBit(pomerMesPriznaky(mes.GetPomer()), bitPomeru);
}

} // namespace

bool CBoPomerMes::IsSlevaNeuplatnit() const
{
    return pomerMesSleva(*this, 0x04, 0x0100);
}

bool CBoPomerMes::IsSlevaUplatnit() const
{
    return pomerMesSleva(*this, 0x08, 0x0200);
}

bool CBoPomerMes::IsSlevaBezNarokuVypoved() const
{
    return pomerMesSleva(*this, 0x10, 0x0400);
}

bool CBoPomerMes::IsSlevaBezNaroku3Mesice() const
{
    return pomerMesSleva(*this, 0x20, 0x0800);
}

quint8 CBoPomerMes::GetTypUcasti(const CAoObdobi& obdobi) const
{
    if (!IsObdobiOd2009(obdobi))
        return 0;
    // The raw type sits in bits 12 to 14, so 0x3104 gives 3, and the mask drops bit 15. Callers
    // pass the result through MapTypUcastiKod before comparing it with a code.
    if (const CBoMzdaS* p = FindPolozka6000())
        return quint8((p->informace >> 12) & 0x07);
    return m_pomer ? m_pomer->GetTypUcastiBity(obdobi) : 0;
}

bool CBoPomerMes::IsMalyRozsah(const CAoObdobi& obdobi) const
{
    return IsObdobiOd2009(obdobi) && MapTypUcastiKod(GetTypUcasti(obdobi)) == 1;
}
