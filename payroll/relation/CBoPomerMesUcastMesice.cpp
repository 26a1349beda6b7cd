// Participation of the relation month by origin month, by year and by the month's marks, the
// settings kept on its item 6000, and the monthly tests by the participation type.

#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/DruhPomeru.h"
#include "payroll/core/CBoPomerMes.h"

#include <cmath>

namespace {

// These values repeat the ones in CBoPomerMesUcast.cpp, because both files read the same
// `informace` word; change them together. The `infoauto` masks belong to a different word, so
// 0x0002 means override in one and foreign health insurance in the other.
constexpr quint16 kUcastMesPrepis = 0x0002;
constexpr quint16 kUcastMesSoc = 0x0004;
constexpr quint16 kUcastMesZdr = 0x0008;
constexpr quint16 kUcastMesMinZP = 0x0020;
constexpr quint16 kUcastMesBezBonusu = 0x0040;
constexpr quint16 kUcastMesNem = 0x0100;
constexpr quint16 kUcastMesZnackaSoc = 0x0200;
constexpr quint16 kUcastMesZnackaZdr = 0x0400;
constexpr quint16 kUcastMesZahrSoc = 0x0001; // infoauto
constexpr quint16 kUcastMesZahrZdr = 0x0002; // infoauto
constexpr quint16 kUcastMesSvatek = 0x0080;  // infoauto

// The item 6000 of the origin month: the first of code 6000 among the items of that origin;
// the walk ends at the first item of a later origin.
const CBoMzdaS* ucastMesPolozkaOdkud(const CBoPomerMes& mes, quint8 odkud)
{
    for (const CBoMzdaS& polozka : mes.m_polozky) {
        // Stopping early relies on `m_polozky` being in ascending order of `odkud`; an item placed
        // behind a later origin would not be found. The returned pointer refers to an element of
        // that list, which the month keeps owning.
        if (polozka.odkud > odkud)
            break;
        if (polozka.odkud == odkud && polozka.kod == 6000)
            return &polozka;
    }
    return nullptr;
}

const CBoMzdaS* ucastMesPrepisOdkud(const CBoPomerMes& mes, quint8 odkud)
{
    const CBoMzdaS* polozka = ucastMesPolozkaOdkud(mes, odkud);
    return polozka && (polozka->informace & kUcastMesPrepis) != 0 ? polozka : nullptr;
}

bool ucastMesBit(quint32 slovo, quint32 bit)
{
    return (slovo & bit) != 0;
}

// The period an origin month stands for as seen from the month: an earlier month number lies
// in the same year, the same or a later one in the year before.
CAoObdobi ucastMesObdobiOdkud(const CAoObdobi& obdobi, quint8 odkud)
{
    // Origin 0 stands for the month itself.
    if (odkud == 0)
        return obdobi;
    CAoObdobi vysledek = obdobi;
    vysledek.mesic = odkud;
    // Seen from March 2010, origin 2 is February 2010, origin 3 is March 2009 and origin 11 is
    // November 2009. From January every origin from 1 to 12 falls in the previous year.
    if (odkud >= obdobi.GetMesic())
        vysledek.rok = quint16(obdobi.GetRok() - 1);
    return vysledek;
}

} // namespace

// Without an overriding item for that origin the answer is the one for the month as a whole, which
// itself may come from an override or from the relation.
bool CBoPomerMes::IsUcastZdrOdkud(quint8 odkud) const
{
    if (const CBoMzdaS* p = ucastMesPrepisOdkud(*this, odkud))
        return ucastMesBit(p->informace, kUcastMesZdr);
    return IsUcastZdr();
}

bool CBoPomerMes::IsPojSocOdkud(quint8 odkud) const
{
    if (const CBoMzdaS* p = ucastMesPrepisOdkud(*this, odkud))
        return ucastMesBit(p->informace, kUcastMesSoc);
    return IsPojSoc();
}

bool CBoPomerMes::IsPojNemocOdkud(quint8 odkud) const
{
    if (const CBoMzdaS* p = ucastMesPrepisOdkud(*this, odkud))
        return ucastMesBit(p->informace, kUcastMesNem);
    return IsPojNemoc();
}

bool CBoPomerMes::IsMinZPOdkud(bool bezPomeru, quint8 odkud) const
{
    // The plain lookup is used, not the overriding one, matching IsMinZP: any item 6000 of the
    // origin decides, and `bezPomeru` matters only in the fallback.
    if (const CBoMzdaS* p = ucastMesPolozkaOdkud(*this, odkud))
        return ucastMesBit(p->informace, kUcastMesMinZP);
    return IsMinZP(bezPomeru);
}

bool CBoPomerMes::IsPomerBonusOdkud(bool bezPomeru, quint8 odkud) const
{
    if (const CBoMzdaS* p = ucastMesPolozkaOdkud(*this, odkud))
        return !ucastMesBit(p->informace, kUcastMesBezBonusu);
    return IsPomerBonus(bezPomeru);
}

bool CBoPomerMes::IsJenDuchodoveOdkud(quint8 odkud) const
{
    return IsPojSocOdkud(odkud) && !IsPojNemocOdkud(odkud);
}

bool CBoPomerMes::IsUcastSocOdkud(const CAoObdobi& obdobi, quint8 odkud) const
{
    if (!IsObdobiOd2009(obdobi))
        return IsPojSocOdkud(odkud);
    return IsPojSocOdkud(odkud) && IsPojNemocOdkud(odkud);
}

// The period is moved to the origin month first, so that an origin from before 2009 is judged by
// its own date: January 2009 with origin 12 tests December 2008.
bool CBoPomerMes::IsUcastJenDuchodoveOdkud(const CAoObdobi& obdobi, quint8 odkud) const
{
    return IsObdobiOd2009(ucastMesObdobiOdkud(obdobi, odkud)) && IsJenDuchodoveOdkud(odkud);
}

quint8 CBoPomerMes::GetTypUcastiKod(const CAoObdobi& obdobi) const
{
    return MapTypUcastiKod(GetTypUcasti(obdobi));
}

// Stricter than IsMalyRozsah, which looks at the type alone; here the relation must also have both
// pension and sickness participation.
bool CBoPomerMes::IsMalyRozsahUcast(const CAoObdobi& obdobi) const
{
    return IsObdobiOd2009(obdobi) && IsUcastSoc(obdobi) && GetTypUcastiKod(obdobi) == 1;
}

bool CBoPomerMes::IsUcastSocBezVyjimky(const CAoObdobi& obdobi) const
{
    return IsUcastSoc(obdobi) && !IsZahrPojSoc();
}

bool CBoPomerMes::IsUcastJenDuchodoveBezVyjimky(const CAoObdobi& obdobi) const
{
    return IsUcastJenDuchodove(obdobi) && !IsZahrPojSoc();
}

bool CBoPomerMes::IsUcastZdrBezVyjimky() const
{
    return IsUcastZdr() && !IsZahrPojZdr();
}

// The minimum follows the health exception, so foreign health insurance switches it off while
// foreign social insurance does not.
bool CBoPomerMes::IsMinZPBezVyjimky(bool bezPomeru) const
{
    return IsMinZP(bezPomeru) && !IsZahrPojZdr();
}

// Returns the stored complement itself: where GetProcMM turns 2500 into 7500, this gives 2500. No
// cap at 10000 is applied to the item's value.
qint32 CBoPomerMes::GetProcMMDoplnek(bool bezPomeru) const
{
    if (const CBoMzdaS* p = FindPolozka6000())
        return p->pocdal & 0xFFFF;
    if (bezPomeru || !GetPomer())
        return 0;
    return GetPomer()->GetProcMm();
}

quint8 CBoPomerMes::GetTarifKod() const
{
    // The code occupies bits 16 to 23, above the percentage. With `pocdal` 0x000509C4 the code is
    // 5 and the low half is 2500.
    if (const CBoMzdaS* p = FindPolozka6000())
        return quint8((quint32(p->pocdal) >> 16) & 0xFF);
    return GetPomer() ? quint8(GetPomer()->GetTarzvKod() & 0xFF) : 0;
}

double CBoPomerMes::GetRozsahPedagog() const
{
    const CBoMzdaS* p = FindPolozka6000();
    // Stored in hundredths, so 2550 reads as 25.5. There is no fallback to the relation; without
    // an item the result is 0.
    return p ? p->sazba_hod / 100.0 : 0.0;
}

// ---- the month's marks ----

bool CBoPomerMes::IsMesicSoc() const
{
    const CBoMzdaS* p = FindPolozka6000();
    return p && ucastMesBit(p->informace, kUcastMesZnackaSoc);
}

bool CBoPomerMes::IsMesicNemoc() const
{
    return IsMesicSoc() && IsPojNemoc();
}

bool CBoPomerMes::IsMesicJenDuchodove() const
{
    return IsMesicSoc() && IsPojSoc() && !IsPojNemoc();
}

// IsMesicMinZP reads the same mark bit; the two differ only in whether participation or the
// minimum must also hold.
bool CBoPomerMes::IsMesicZdr() const
{
    const CBoMzdaS* p = FindPolozka6000();
    return p && ucastMesBit(p->informace, kUcastMesZnackaZdr) && IsUcastZdr();
}

bool CBoPomerMes::IsMesicMinZP() const
{
    const CBoMzdaS* p = FindPolozka6000();
    // The argument has no influence here, because IsMinZP ignores it once an item exists, and `p`
    // has just proved that.
    return p && ucastMesBit(p->informace, kUcastMesZnackaZdr) && IsMinZP(false);
}

namespace {

// Foreign insurance as the month's marks read it: the item's own bit, whatever its override.
bool ucastMesZahr(const CBoPomerMes& mes, quint16 bit)
{
    const CBoMzdaS* p = mes.FindPolozka6000();
    return p && ucastMesBit(p->infoauto, bit);
}

} // namespace

// This and IsMesicSocZahr split the marked months by one `infoauto` bit: a marked month satisfies
// exactly one of them, an unmarked month neither. IsZahrPojSoc would not serve for this, as it
// ignores the bit on an item without override.
bool CBoPomerMes::IsMesicSocTuzemske() const
{
    return IsMesicSoc() && !ucastMesZahr(*this, kUcastMesZahrSoc);
}

bool CBoPomerMes::IsMesicSocZahr() const
{
    return IsMesicSoc() && ucastMesZahr(*this, kUcastMesZahrSoc);
}

bool CBoPomerMes::IsMesicNemocZahr() const
{
    return IsMesicNemoc() && ucastMesZahr(*this, kUcastMesZahrSoc);
}

bool CBoPomerMes::IsMesicJenDuchodoveZahr() const
{
    return IsMesicJenDuchodove() && ucastMesZahr(*this, kUcastMesZahrSoc);
}

bool CBoPomerMes::IsMesicZdrZahr() const
{
    return IsMesicZdr() && ucastMesZahr(*this, kUcastMesZahrZdr);
}

// The split by foreign insurance uses the health bit here, not the social one, and again covers
// each marked month with a minimum exactly once.
bool CBoPomerMes::IsMesicMinZPTuzemske() const
{
    return IsMesicMinZP() && !ucastMesZahr(*this, kUcastMesZahrZdr);
}

bool CBoPomerMes::IsMesicMinZPZahr() const
{
    return IsMesicMinZP() && ucastMesZahr(*this, kUcastMesZahrZdr);
}

// ---- setters on the month's item 6000 ----

void CBoPomerMes::SetNahradaSvatek(bool zapnout)
{
    // Nothing is created when the month has no item 6000; the call then has no effect. With one,
    // only bit 0x80, which IsNahradaSvatek reads, changes and the neighbouring discount and
    // foreign insurance bits survive.
    if (CBoMzdaS* p = FindPolozka6000())
        p->infoauto = zapnout ? quint16(p->infoauto | kUcastMesSvatek)
                              : quint16(p->infoauto & ~kUcastMesSvatek);
}

void CBoPomerMes::SetRozsahPedagog(double procent)
{
    if (CBoMzdaS* p = FindPolozka6000())
        p->sazba_hod = qint32(std::round(procent * 100.0));
}

// Stores the value unscaled, unlike SetRozsahPedagog, and drops it silently when there is no item.
void CBoPomerMes::SetSazbaMes(qint32 hodnota)
{
    if (CBoMzdaS* p = FindPolozka6000())
        p->sazba_mes = hodnota;
}
