// The result row of a relation month: key order, group setters, values and texts by code.

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPomerMesS.h"
#include "common/CAoPomerMesSuma.h"
#include "common/KlicMesice.h"
#include "common/Language.h"
#include "common/Money.h"

#include <cstdlib>

namespace {

struct PomerMesSKod
{
    int kod;
    int nazev;
    int jednotka;
};

constexpr int kPomerMesSCastka = 3111;
constexpr int kPomerMesSDny = 3140;
constexpr int kPomerMesSHodiny = 3117;

// Codes 1 to 29 in order; code 15 has neither a name nor a unit.
constexpr PomerMesSKod kPomerMesSKody[] = {
    {1, 5514, kPomerMesSCastka},  {2, 5515, kPomerMesSCastka},  {3, 5516, kPomerMesSCastka},
    {4, 5517, kPomerMesSCastka},  {5, 5518, kPomerMesSCastka},  {6, 5519, kPomerMesSCastka},
    {7, 5520, kPomerMesSCastka},  {8, 5521, kPomerMesSCastka},  {9, 5522, kPomerMesSCastka},
    {10, 5460, kPomerMesSDny},    {11, 5461, kPomerMesSDny},    {12, 5462, kPomerMesSCastka},
    {13, 5463, kPomerMesSCastka}, {14, 5464, kPomerMesSDny},    {15, 0, 0},
    {16, 5465, kPomerMesSDny},    {17, 5466, kPomerMesSDny},    {18, 5467, kPomerMesSDny},
    {19, 5468, kPomerMesSDny},    {20, 5469, kPomerMesSHodiny}, {21, 5470, kPomerMesSHodiny},
    {22, 5471, kPomerMesSHodiny}, {23, 5472, kPomerMesSCastka}, {24, 5473, kPomerMesSCastka},
    {25, 5474, kPomerMesSCastka}, {26, 5475, kPomerMesSCastka}, {27, 5476, kPomerMesSCastka},
    {28, 5477, kPomerMesSCastka}, {29, 5478, kPomerMesSCastka},
};

const PomerMesSKod* pomerMesSKod(int kod)
{
    return kod >= 1 && kod <= 29 ? &kPomerMesSKody[kod - 1] : nullptr;
}

} // namespace

CAoPomerMesS::CAoPomerMesS(quint16 klic, qint32 h1, qint32 h2, qint32 h3, qint32 h4, qint32 h5,
                           qint32 h6, qint32 h7, qint32 h8, qint32 h9, quint8 h10, quint8 h11,
                           qint32 h12, qint64 h13, quint8 h14, quint8 h15, quint8 h16, quint8 h17,
                           quint8 h18, quint8 h19, qint16 h20, qint16 h21, qint16 h22, qint32 h23,
                           qint32 h24, qint32 h25, qint32 h26, qint32 h27, qint32 h28, qint32 h29)
    : mesic(klic), spoj_sumavzakl(h1), dpoj_sumavzakl(h2), zpoj_sumavzakl(h3), spoj_odvodzakl(h4),
      dpoj_odvodzakl(h5), zpoj_odvodzakl(h6), spoj_sumasuper(h7), dpoj_sumasuper(h8),
      zpoj_sumasuper(h9), zapv_rozhoddny(h10), zapv_rozsobned(h11), zapv_vydelek(h12),
      rodd_zapocvyd(h13), rodd_posledden(h14), prum_rozhodzac(h15), prum_mesicdny(h16),
      prum_rozhoddny(h17), prum_uvazekdny(h18), prum_odpracdny(h19), prum_hrezimhod(h20),
      prum_uvazekhod(h21), prum_rozhodhod(h22), prum_vydelek(h23), prum_sumames(h24),
      prum_sumafix(h25), prum_plusq1(h26), prum_plusq2(h27), prum_plusq3(h28), prum_plusq4(h29)
{
}

bool CAoPomerMesS::IsPred(quint16 klic) const
{
    return IsKlicMesicePred(mesic, klic);
}

void CAoPomerMesS::SetKlicPo(quint16 predchozi)
{
    mesic = KlicMesicePo(mesic, predchozi);
}

bool CAoPomerMesS::IsVRozsahu(quint16 od, quint16 doKlic) const
{
    return IsKlicMesiceVRozsahu(mesic, od, doKlic);
}

bool CAoPomerMesS::IsVRozsahu(const CAoObdobi& od, const CAoObdobi& doObdobi) const
{
    return IsKlicMesiceVRozsahu(mesic, od, doObdobi);
}

bool CAoPomerMesS::IsVRozsahu(quint16 rok, int odMesice, int doMesice) const
{
    return IsKlicMesiceVRozsahu(mesic, rok, odMesice, doMesice);
}

bool CAoPomerMesS::IsVCtvrtleti(quint16 rok, int ctvrtleti) const
{
    const int m = GetMesicFromKod(mesic);
    return GetRokFromKod(mesic) == rok && m >= 1 && m <= 12 && (m - 1) / 3 + 1 == ctvrtleti;
}

bool CAoPomerMesS::IsMesicCtvrtleti(quint16 rok, int ctvrtleti, int pozice) const
{
    return IsVCtvrtleti(rok, ctvrtleti) && GetMesicFromKod(mesic) % 3 == pozice;
}

void CAoPomerMesS::SetVymZaklady(qint32 spoj, qint32 dpoj, qint32 zpoj)
{
    spoj_sumavzakl = spoj;
    dpoj_sumavzakl = dpoj;
    zpoj_sumavzakl = zpoj;
}

void CAoPomerMesS::SetOdvodZaklady(qint32 spoj, qint32 dpoj, qint32 zpoj)
{
    spoj_odvodzakl = spoj;
    dpoj_odvodzakl = dpoj;
    zpoj_odvodzakl = zpoj;
}

void CAoPomerMesS::SetSuperZaklady(qint32 spoj, qint32 dpoj, qint32 zpoj)
{
    spoj_sumasuper = spoj;
    dpoj_sumasuper = dpoj;
    zpoj_sumasuper = zpoj;
}

void CAoPomerMesS::SetNemZaklad(quint8 rozhoddny, quint8 rozsobned, qint32 vydelek)
{
    zapv_rozhoddny = rozhoddny;
    zapv_rozsobned = rozsobned;
    zapv_vydelek = vydelek;
}

void CAoPomerMesS::SetMatZaklad(qint64 zapocvyd, quint8 posledden)
{
    rodd_zapocvyd = zapocvyd;
    rodd_posledden = posledden;
}

void CAoPomerMesS::SetPrumer(const CAoPomerMesS& h)
{
    prum_rozhodzac = h.prum_rozhodzac;
    prum_mesicdny = h.prum_mesicdny;
    prum_rozhoddny = h.prum_rozhoddny;
    prum_uvazekdny = h.prum_uvazekdny;
    prum_odpracdny = h.prum_odpracdny;
    prum_hrezimhod = h.prum_hrezimhod;
    prum_uvazekhod = h.prum_uvazekhod;
    prum_rozhodhod = h.prum_rozhodhod;
    prum_vydelek = h.prum_vydelek;
    prum_sumames = h.prum_sumames;
    prum_sumafix = h.prum_sumafix;
    SetPlusQ(h.prum_plusq1, h.prum_plusq2, h.prum_plusq3, h.prum_plusq4);
}

void CAoPomerMesS::SetPlusQ(qint32 q1, qint32 q2, qint32 q3, qint32 q4)
{
    prum_plusq1 = q1;
    prum_plusq2 = q2;
    prum_plusq3 = q3;
    prum_plusq4 = q4;
}

void CAoPomerMesS::SetBezPlusQ(const CAoPomerMesS& h)
{
    const qint32 q1 = prum_plusq1, q2 = prum_plusq2, q3 = prum_plusq3, q4 = prum_plusq4;
    SetVse(h);
    SetPlusQ(q1, q2, q3, q4);
}

void CAoPomerMesS::SetVse(const CAoPomerMesS& h)
{
    SetVymZaklady(h.spoj_sumavzakl, h.dpoj_sumavzakl, h.zpoj_sumavzakl);
    SetOdvodZaklady(h.spoj_odvodzakl, h.dpoj_odvodzakl, h.zpoj_odvodzakl);
    SetSuperZaklady(h.spoj_sumasuper, h.dpoj_sumasuper, h.zpoj_sumasuper);
    SetNemZaklad(h.zapv_rozhoddny, h.zapv_rozsobned, h.zapv_vydelek);
    SetMatZaklad(h.rodd_zapocvyd, h.rodd_posledden);
    SetPrumer(h);
}

qint32 CAoPomerMesS::GetHodnota(int kod) const
{
    switch (kod) {
    case 1:
        return spoj_sumavzakl;
    case 2:
        return dpoj_sumavzakl;
    case 3:
        return zpoj_sumavzakl;
    case 4:
        return spoj_odvodzakl;
    case 5:
        return dpoj_odvodzakl;
    case 6:
        return zpoj_odvodzakl;
    case 7:
        return spoj_sumasuper;
    case 8:
        return dpoj_sumasuper;
    case 9:
        return zpoj_sumasuper;
    case 10:
        return zapv_rozhoddny;
    case 11:
        return zapv_rozsobned;
    case 12:
        return zapv_vydelek;
    case 13:
        return rodd_zapocvyd < 0 ? -1 : qint32(rodd_zapocvyd / 10000);
    case 14:
        return rodd_posledden;
    case 15:
        return prum_rozhodzac;
    case 16:
        return prum_mesicdny;
    case 17:
        return prum_rozhoddny;
    case 18:
        return prum_uvazekdny;
    case 19:
        return prum_odpracdny;
    case 20:
        return prum_hrezimhod;
    case 21:
        return prum_uvazekhod;
    case 22:
        return prum_rozhodhod;
    case 23:
        return prum_vydelek;
    case 24:
        return prum_sumames;
    case 25:
        return prum_sumafix;
    case 26:
        return prum_plusq1;
    case 27:
        return prum_plusq2;
    case 28:
        return prum_plusq3;
    case 29:
        return prum_plusq4;
    default:
        return 0;
    }
}

qint64 CAoPomerMesS::GetHodnota64(int kod) const
{
    return kod == 13 ? rodd_zapocvyd : 0;
}

QString CAoPomerMesS::FormatHodnota(int kod) const
{
    if (kod == 13)
        return FormatHodnota64Kodu(13, rodd_zapocvyd);
    return FormatKodu(kod, GetHodnota(kod));
}

int CAoPomerMesS::NazevKodu(int kod)
{
    const PomerMesSKod* k = pomerMesSKod(kod);
    return k ? k->nazev : 0;
}

int CAoPomerMesS::KodZNazvu(int id)
{
    if (id == 0)
        return 0;
    for (const PomerMesSKod& k : kPomerMesSKody)
        if (k.nazev == id)
            return k.kod;
    return 0;
}

QString CAoPomerMesS::JednotkaKodu(int kod)
{
    const PomerMesSKod* k = pomerMesSKod(kod);
    QString text;
    if (k && k->jednotka)
        LoadStringJazyk(text, k->jednotka, 1);
    return text;
}

QString CAoPomerMesS::FormatKodu(int kod, qint32 hodnota)
{
    switch (kod) {
    case 10:
    case 11:
    case 16:
    case 17:
    case 18:
    case 19:
        return QString::number(hodnota);
    case 13:
        return FormatHodnota64Kodu(13, hodnota);
    case 14:
        return hodnota > 0 ? QString::number(hodnota) : QString();
    case 15:
        return QString();
    case 20:
    case 21:
    case 22: {
        // Minutes as hours and hundredths of an hour, the hours truncated toward zero.
        const int setiny = std::abs(hodnota) % 60 * 100 / 60;
        QString hodiny = QString::number(hodnota / 60);
        if (hodnota < 0 && hodnota / 60 == 0)
            hodiny.prepend(QLatin1Char('-'));
        return hodiny + QLatin1Char(',') +
               QStringLiteral("%1").arg(setiny, 2, 10, QLatin1Char('0'));
    }
    default:
        return kod >= 1 && kod <= 29 ? FormatCastka(hodnota) : QString();
    }
}

QString CAoPomerMesS::FormatHodnota64Kodu(int kod, qint64 hodnota)
{
    if (kod != 13 || hodnota == 0)
        return QString();
    if (hodnota < 0)
        return QLatin1Char('-') + FormatCastkaCurrency(-hodnota);
    return FormatCastkaCurrency(hodnota);
}
