/*
 * Reads one relation's assessment bases and contribution shares for a month out of the result
 * items in m_vysledky, and writes limited amounts back into them. The sum getters add chosen
 * fields of the origin-0 items; where a period is passed, its year (before 2008, 2008, or later)
 * decides which fields count and whether contributions join. OmezPolozku and RozdelPolozku change
 * the first matching item in place, and RozdelPolozku also draws down rooms owned by the caller,
 * so successive calls can share one limit. The last method thins out a caller's array of day
 * marks.
 */
#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <algorithm>

namespace {

// Adds the chosen value fields of the month's own result items of the code.
template <class Pole>
qint64 pomerZakladySuma(const std::list<CBoMzdaS>& vysledky, quint16 kod, Pole pole)
{
    qint64 suma = 0;
    for (const CBoMzdaS& polozka : vysledky) {
        // The whole list is walked, so the result does not depend on the order of the items; a
        // code that is absent gives 0.
        if (polozka.odkud == 0 && polozka.kod == kod)
            suma += pole(polozka);
    }
    return suma;
}

template <class Pole> qint64 pomerZakladyPrispevky(const std::list<CBoMzdaS>& vysledky, Pole pole)
{
    qint64 suma = 0;
    // The three share getters below use the same code range and differ only in the field they
    // pick.
    for (quint16 kod = 3000; kod <= 3002; ++kod)
        suma += pomerZakladySuma(vysledky, kod, pole);
    return suma;
}

// The full form of a base: all six value fields of the items.
qint64 pomerZakladyPlny(const std::list<CBoMzdaS>& vysledky, quint16 kod)
{
    return pomerZakladySuma(vysledky, kod, [](const CBoMzdaS& p) {
        // The cast of the first operand makes the whole addition 64-bit, so large fields cannot
        // overflow before they reach the sum.
        return qint64(p.hodnota) + p.sazba + p.pocjed + p.pocdal + p.cislo_stred + p.cislo_cinnost;
    });
}

// Returns a pointer into the list so that the caller can change the item in place. It stops at the
// first match, while the sums above take in repeated items too.
CBoMzdaS* pomerZakladyPrvni(std::list<CBoMzdaS>& vysledky, quint16 kod)
{
    for (CBoMzdaS& polozka : vysledky) {
        if (polozka.odkud == 0 && polozka.kod == kod)
            return &polozka;
    }
    return nullptr;
}

// Takes x from the room: with `omezit` no more than the room holds (never below 0).
qint64 pomerZakladyVezmi(qint64& misto, qint64 x, bool omezit)
{
    // With a room of 500 and x of 800, `omezit` returns 500 and leaves 0; without it the result is
    // 800 and the room drops to -300.
    const qint64 pred = misto;
    misto -= x;
    if (misto < 0 && omezit) {
        misto = 0;
        return std::max<qint64>(pred, 0);
    }
    return x;
}

} // namespace

// Leaves out `sazba` and `cislo_stred`, which the full form used from 2009 adds as well.
qint64 CBoPomerMes::GetZaklad2008(quint16 kod) const
{
    return pomerZakladySuma(m_vysledky, kod, [](const CBoMzdaS& p) {
        return qint64(p.hodnota) + p.pocjed + p.pocdal + p.cislo_cinnost;
    });
}

qint64 CBoPomerMes::GetZakladCast(quint16 kod) const
{
    return pomerZakladySuma(m_vysledky, kod,
                            [](const CBoMzdaS& p) { return qint64(p.pocdal) + p.cislo_cinnost; });
}

qint64 CBoPomerMes::GetZakladCasti(quint16 kod, bool sezbytkem) const
{
    return pomerZakladySuma(m_vysledky, kod, [sezbytkem](const CBoMzdaS& p) {
        qint64 castka = qint64(p.sazba) + p.pocjed + p.pocdal + p.cislo_stred;
        if (sezbytkem)
            castka += qint64(p.hodnota) + p.cislo_cinnost;
        return castka;
    });
}

qint64 CBoPomerMes::GetPodilPrispevkuSoc() const
{
    return pomerZakladyPrispevky(m_vysledky, [](const CBoMzdaS& p) { return qint64(p.pocjed); });
}

qint64 CBoPomerMes::GetPodilPrispevkuDuch() const
{
    return pomerZakladyPrispevky(m_vysledky, [](const CBoMzdaS& p) { return qint64(p.sazba); });
}

qint64 CBoPomerMes::GetPodilPrispevkuZdr() const
{
    return pomerZakladyPrispevky(m_vysledky, [](const CBoMzdaS& p) { return qint64(p.pocdal); });
}

qint64 CBoPomerMes::GetZakladSocPrisp(const CAoObdobi& obdobi, bool sPrispevky) const
{
    // Up to 2008 the base part is 0 and just the contribution share can remain; GetZakladSoc
    // handles those years itself and calls here only from 2009.
    const qint64 zaklad = obdobi.GetRok() > 2008 ? pomerZakladyPlny(m_vysledky, 3015) : 0;
    return zaklad + (sPrispevky ? GetPodilPrispevkuSoc() : 0);
}

qint64 CBoPomerMes::GetZakladDuchPrisp(const CAoObdobi& obdobi, bool sPrispevky) const
{
    const qint64 zaklad = obdobi.GetRok() > 2008 ? pomerZakladyPlny(m_vysledky, 3018) : 0;
    return zaklad + (sPrispevky ? GetPodilPrispevkuDuch() : 0);
}

qint64 CBoPomerMes::GetZakladZdrPrisp(const CAoObdobi& obdobi, bool sPrispevky) const
{
    const qint64 zaklad = obdobi.GetRok() > 2008 ? pomerZakladyPlny(m_vysledky, 3021) : 0;
    return zaklad + (sPrispevky ? GetPodilPrispevkuZdr() : 0);
}

qint64 CBoPomerMes::GetZakladSoc(const CAoObdobi& obdobi, bool sPrispevky) const
{
    if (obdobi.GetRok() > 2008)
        return GetZakladSocPrisp(obdobi, sPrispevky);
    // In 2008 the contributions are added once for the employee, not per relation.
    qint64 zaklad = GetZaklad2008(3015);
    // With a base of 20000 and a share of 500 the result is 20500 for 2007 but 20000 for 2008,
    // whatever `sPrispevky` says.
    if (obdobi.GetRok() < 2008 && sPrispevky)
        zaklad += GetPodilPrispevkuSoc();
    return zaklad;
}

qint64 CBoPomerMes::GetZakladZdr(const CAoObdobi& obdobi, bool sPrispevky) const
{
    // Follows the same three year ranges as GetZakladSoc, with item 3021 and the `pocdal` share.
    if (obdobi.GetRok() > 2008)
        return GetZakladZdrPrisp(obdobi, sPrispevky);
    qint64 zaklad = GetZaklad2008(3021);
    if (obdobi.GetRok() < 2008 && sPrispevky)
        zaklad += GetPodilPrispevkuZdr();
    return zaklad;
}

qint64 CBoPomerMes::GetZakladZdrOrg(const CAoObdobi& obdobi) const
{
    return obdobi.GetRok() > 2008 ? pomerZakladyPlny(m_vysledky, 3023) : GetZaklad2008(3023);
}

qint64 CBoPomerMes::GetZakladZdrPrac(const CAoObdobi& obdobi) const
{
    return obdobi.GetRok() > 2008 ? pomerZakladyPlny(m_vysledky, 3022) : GetZaklad2008(3022);
}

bool CBoPomerMes::IsMesicJenDuchodoveTuzemske() const
{
    const CBoMzdaS* p = FindPolozka6000();
    // A missing item 6000 means false, and both flag words must agree before the insurance state
    // of the relation is asked for.
    if (!p || (p->infoauto & 0x01) != 0 || (p->informace & 0x0200) == 0)
        return false;
    return IsPojSoc() && !IsPojNemoc();
}

bool CBoPomerMes::IsMesicZdrTuzemske() const
{
    const CBoMzdaS* p = FindPolozka6000();
    // Same test as in IsMesicJenDuchodoveTuzemske, with the next higher bit of each flag word.
    if (!p || (p->infoauto & 0x02) != 0 || (p->informace & 0x0400) == 0)
        return false;
    return IsUcastZdr();
}

qint64 CBoPomerMes::OmezPolozku(quint16 kod, bool& nalezeno, bool omezit, qint64 limit)
{
    CBoMzdaS* polozka = pomerZakladyPrvni(m_vysledky, kod);
    if (!polozka)
        return 0;
    // The flag is only ever raised here, so the caller must initialise it and can collect it over
    // several calls.
    nalezeno = true;
    qint64 castka = polozka->pocjed;
    // A `pocjed` of 1000 with a limit of 700 gives 700, and a negative limit gives 0. Without
    // `omezit` the amount passes unchanged, even when negative.
    if (omezit)
        castka = std::clamp<qint64>(limit, 0, std::max<qint64>(polozka->pocjed, 0));
    polozka->sazba = qint32(castka);
    return castka;
}

// Splits `pocjed` into the `pocdal` part, the `cislo_cinnost` part and the rest, each taken from
// its own room. With 1000, 300 and 200 against rooms of 400 (`misto1`), 300 and 100 under
// `omezit`, the parts are 300, 100 and 400 out of 500, so `sazba` becomes 800.
qint64 CBoPomerMes::RozdelPolozku(quint16 kod, bool& nalezeno, bool omezit, qint64& misto1,
                                  qint64& misto2, qint64& misto3)
{
    CBoMzdaS* polozka = pomerZakladyPrvni(m_vysledky, kod);
    if (!polozka)
        return 0;
    nalezeno = true;
    const qint64 c = polozka->pocdal;
    const qint64 a = polozka->cislo_cinnost;
    const qint64 b = polozka->pocjed;
    qint64 d = 0;
    // A room that is already negative is skipped under `omezit`; passing it on would reset it to 0
    // and lose the overdrawn amount.
    if (c > 0 && (misto2 >= 0 || !omezit))
        d = pomerZakladyVezmi(misto2, c, omezit);
    qint64 e = 0;
    if (a > 0 && (misto3 >= 0 || !omezit))
        e = pomerZakladyVezmi(misto3, a, omezit);
    // The two parts may exceed `pocjed`; the rest then counts as 0 and `misto1` is left alone.
    qint64 f = b - c - a;
    if (f <= 0 || (misto1 < 0 && omezit))
        f = 0;
    else
        f = pomerZakladyVezmi(misto1, f, omezit);
    polozka->sazba = qint32(d + f + e);
    polozka->cislo_stred = qint32(d);
    polozka->cislo_zakazka = quint32(e);
    return d + f + e;
}

void CBoPomerMes::OznacDnyMinZaklad(const CAoObdobi& obdobi, bool minuly,
                                    std::array<quint8, 31>& znacky) const
{
    // When the minimum base does not apply, the caller's marks stay exactly as they were passed
    // in.
    if (!IsMinZP(minuly))
        return;
    // A day keeps its mark only where the relation does not run normally: outside the
    // relation's span, or in an absence for which the minimum base is not owed.
    std::array<bool, 31> mimo{};
    COleDateTime datum = InitDatum(obdobi.GetRok(), obdobi.GetMesic(), 1);
    // Without an end the relation runs to the month's last day.
    COleDateTime konec = m_pomer ? m_pomer->prackon : COleDateTime();
    if (m_pomer && konec.GetStatus() != COleDateTime::valid)
        konec = InitDatum(obdobi.GetRok(), obdobi.GetMesic(),
                          quint16(GetPocetDnuMesice(obdobi.GetRok(), obdobi.GetMesic())));
    // All 31 slots are walked even in a shorter month. The date then runs into the next month,
    // which lies past `konec` when the relation has no end.
    for (std::size_t i = 0; i < mimo.size(); ++i, AddDny(datum, 1)) {
        if (!m_pomer) {
            mimo[i] = true;
            continue;
        }
        mimo[i] = IsDatumLessOd(datum, m_pomer->praczac) || IsDatumGreaterDo(datum, konec);
    }
    // Must stay a named object of this scope, because `slozky` may refer to it until the absences
    // have been read.
    const CBoSlozkyStav prazdny;
    const CBoSlozkyStav& slozky = FindKontext() ? GetKontext().GetSlozkyStav() : prazdny;
    // An absence marks the days of this month only: one running into the next month must not
    // mark the same day numbers at this month's start, and one without an end runs to the
    // month's last day.
    const COleDateTime posledni =
        InitDatum(obdobi.GetRok(), obdobi.GetMesic(),
                  quint16(GetPocetDnuMesice(obdobi.GetRok(), obdobi.GetMesic())));
    for (const auto& [od, do_] : GetNeprBezMinZakladu(obdobi, slozky, false)) {
        const COleDateTime konecUseku = IsDatumLessDo(do_, posledni) ? do_ : posledni;
        for (COleDateTime d = od; !IsDatumGreaterOd(d, konecUseku); AddDny(d, 1))
            mimo[std::size_t(d.GetDay() - 1)] = true;
    }
    // Marks other than 1 become 0 too, so afterwards the array holds just 0 and 1.
    for (std::size_t i = 0; i < znacky.size(); ++i)
        znacky[i] = (znacky[i] == 1 && mimo[i]) ? 1 : 0;
}
