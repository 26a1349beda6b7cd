#pragma once

// The keys under which the financial settlement overview keeps its sums, and the codes of its
// rows: pure arithmetic, the same in every run. A slot is one value column of a key (taken
// modulo 256); a key stays in its space for codes below 10000 and slots 0 to 9.

#include <QtGlobal>

constexpr qint32 MakeKlicKod(qint32 zaklad, qint32 kod, quint8 slot)
{
    return zaklad + qint32(slot) * 10000 + kod;
}

constexpr qint32 MakeKlicSkupina(qint32 zaklad, qint32 kod, quint8 slot)
{
    return zaklad + (kod / 100) * 100 + qint32(slot);
}

// One value of a code or of a named total.
constexpr qint32 KlicKodu(qint32 kod, quint8 slot)
{
    return MakeKlicKod(100000, kod, slot);
}
// One value of the hundred-group of a code (1234 and 1299 share group 1200).
constexpr qint32 KlicSkupiny(qint32 kod, quint8 slot)
{
    return MakeKlicSkupina(200000, kod, slot);
}
constexpr qint32 KlicKoduZ(qint32 kod, quint8 slot)
{
    return MakeKlicKod(300000, kod, slot);
}
// A code shifted into the fourth space: the bounds of the code ranges of some rows.
constexpr qint32 KlicMeze(qint32 kod, quint8 slot)
{
    return MakeKlicKod(400000, kod, slot);
}

constexpr qint32 MakeKodRadku(qint32 zaklad, qint32 blok, qint32 radek)
{
    return zaklad + blok * 100 + qint32(quint8(radek));
}

constexpr qint32 KodRadku10(qint32 blok, qint32 radek)
{
    return MakeKodRadku(10000, blok, radek);
}
constexpr qint32 KodRadku10B(qint32 blok, qint32 radek)
{
    return MakeKodRadku(10000, blok, radek + 40);
}
constexpr qint32 KodRadku10C(qint32 blok, qint32 radek)
{
    return MakeKodRadku(10000, blok, radek + 80);
}
constexpr qint32 KodRadku20(qint32 blok, qint32 radek)
{
    return MakeKodRadku(20000, blok, radek);
}
constexpr qint32 KodRadku30(qint32 blok, qint32 radek)
{
    return MakeKodRadku(30000, blok, radek);
}
constexpr qint32 KodRadku30B(qint32 blok, qint32 radek)
{
    return MakeKodRadku(30000, blok, radek + 50);
}
constexpr qint32 KodRadku50(qint32 blok, qint32 radek)
{
    return MakeKodRadku(50000, blok, radek);
}
constexpr qint32 KodRadku60(qint32 blok, qint32 radek)
{
    return MakeKodRadku(60000, blok, radek);
}
constexpr qint32 KodRadku70(qint32 blok, qint32 radek)
{
    return MakeKodRadku(70000, blok, radek);
}

// The named keys that the overview's rows read.
namespace KliceVyuctovani {
// The bounds of the compensation ranges filed a second time under their code plus 6000.
inline constexpr qint32 kMezNahradKratkodobych[2] = {KlicMeze(2000, 0), KlicMeze(2099, 0)};
inline constexpr qint32 kMezNahradMimomzdovych[2] = {KlicMeze(2200, 0), KlicMeze(2299, 0)};
inline constexpr qint32 kMezNahradJednorazovych[2] = {KlicMeze(2600, 0), KlicMeze(2699, 0)};
inline constexpr qint32 kMezNahradJednorMimomzd[2] = {KlicMeze(2700, 0), KlicMeze(2799, 0)};
// Overpayments (4004), pension contributions (4020, 4021) and the refund and cost halves of
// the compensations in incapacity (groups 8000 and 8200, slots 5 to 7).
inline constexpr qint32 kPreplatky[2] = {KlicKodu(4004, 0), KlicKodu(4004, 1)};
inline constexpr qint32 kOdvodyPenz[4] = {KlicKodu(4020, 4), KlicKodu(4021, 5), KlicKodu(4020, 6),
                                          KlicKodu(4020, 7)};
inline constexpr qint32 kRefundaceNahrad = KlicSkupiny(8000, 5);
inline constexpr qint32 kNakladNahrad = KlicSkupiny(8000, 6);
inline constexpr qint32 kNakladyMzdoveNahrady = KlicSkupiny(8000, 7);
inline constexpr qint32 kRefundaceMimomzd = KlicSkupiny(8200, 5);
inline constexpr qint32 kNakladMimomzd = KlicSkupiny(8200, 6);
inline constexpr qint32 kNakladyMimomzdNahrady = KlicSkupiny(8200, 7);
inline constexpr qint32 kDalsiZdanitelne = KlicKodu(3000, 2);
} // namespace KliceVyuctovani
