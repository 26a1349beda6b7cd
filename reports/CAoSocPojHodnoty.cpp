/*
 * Derives, sums and balances the values of a social-insurance record and reads them out by row
 * position. The collected values have to be filled in first; Spocitej then overwrites the derived
 * ones, after which Add and AddRozdil combine finished records. Rounding happens while deriving,
 * so a sum of finished records can differ by a few units from a record derived from the summed
 * bases. Spocitej run after AddRozdil would replace the balanced premiums, so balancing comes
 * last.
 */
#include "reports/CAoSocPojHodnoty.h"

#include <cstdlib>

namespace {

template <std::size_t N> void socPridat(std::array<qint32, N>& cil, const std::array<qint32, N>& a)
{
    for (std::size_t i = 0; i < N; ++i)
        cil[i] += a[i];
}

// base x rate / 10000 rounded up in magnitude, in 64 bits.
qint32 socProcentoNahoru(qint64 zaklad, qint64 sazba)
{
    // The rate is in hundredths of a percent, 2500 being 25 %. Base 10001 gives 25002500, and the
    // 9999 added before the division makes it 2501 instead of 2500. Base -10001 gives -2501, so a
    // reversed base cancels its premium exactly.
    const qint64 soucin = zaklad * sazba;
    const qint64 velikost = (std::llabs(soucin) + 9999) / 10000;
    return qint32(soucin < 0 ? -velikost : velikost);
}

// Hundredths to whole units, up in magnitude.
qint32 socSetinyNahoru(qint32 setiny)
{
    // Adding 99 completes a started unit: 101 gives 2, 100 stays 1 and -101 gives -2.
    const qint32 velikost = (std::abs(setiny) + 99) / 100;
    return setiny < 0 ? -velikost : velikost;
}

} // namespace

// Sums derived fields as they stand, so each record keeps its own rounding: two premiums of 2501
// from bases of 10001 give 5002, while 25 % of the joint base 20002 would give 5001. The switch
// slevaPrepinac becomes a sum as well, which Spocitej only tests for being non-zero.
void CAoSocPojHodnoty::Add(const CAoSocPojHodnoty& j)
{
    socPridat(nemocMesic, j.nemocMesic);
    socPridat(duchodMesic, j.duchodMesic);
    socPridat(rozpis1, j.rozpis1);
    socPridat(rozpis2, j.rozpis2);
    socPridat(nemocMinulost, j.nemocMinulost);
    socPridat(duchodMinulost, j.duchodMinulost);
    // A new scalar field has to be listed here too, or the totals will miss it.
    for (auto [cil, zdroj] : {std::pair{&sleva, j.sleva},
                              {&mimoradnaSleva, j.mimoradnaSleva},
                              {&slevaSuma, j.slevaSuma},
                              {&mimoradnaSlevaSuma, j.mimoradnaSlevaSuma},
                              {&vracenaSleva1, j.vracenaSleva1},
                              {&vracenaSleva2, j.vracenaSleva2},
                              {&slevaPrepinac, j.slevaPrepinac},
                              {&slevaPocet, j.slevaPocet},
                              {&pocetProSlevu, j.pocetProSlevu},
                              {&nahradaZaklad, j.nahradaZaklad},
                              {&nahrada, j.nahrada},
                              {&zakladBezPuleNahrady, j.zakladBezPuleNahrady},
                              {&puleNahrady, j.puleNahrady},
                              {&davky, j.davky},
                              {&dalsi, j.dalsi}})
        *cil += zdroj;
}

// When this record is already counted in `s`, adding `c` less `s` makes the records add up to `c`:
// with 5001 in `c`, 5002 in `s` and 2501 here, the value becomes 2500. The blocks' bases and
// employee amounts, the earlier months, nahradaZaklad, nahrada and davky take no part.
void CAoSocPojHodnoty::AddRozdil(const CAoSocPojHodnoty& c, const CAoSocPojHodnoty& s)
{
    for (const Blok b : {kZamestnavatel, kCelkem}) {
        nemocMesic[b] += c.nemocMesic[b] - s.nemocMesic[b];
        duchodMesic[b] += c.duchodMesic[b] - s.duchodMesic[b];
    }
    for (std::size_t i = 0; i < rozpis1.size(); ++i) {
        rozpis1[i] += c.rozpis1[i] - s.rozpis1[i];
        rozpis2[i] += c.rozpis2[i] - s.rozpis2[i];
    }
    sleva += c.sleva - s.sleva;
    mimoradnaSleva += c.mimoradnaSleva - s.mimoradnaSleva;
    slevaSuma += c.slevaSuma - s.slevaSuma;
    mimoradnaSlevaSuma += c.mimoradnaSlevaSuma - s.mimoradnaSlevaSuma;
    vracenaSleva1 += c.vracenaSleva1 - s.vracenaSleva1;
    vracenaSleva2 += c.vracenaSleva2 - s.vracenaSleva2;
    slevaPrepinac += c.slevaPrepinac - s.slevaPrepinac;
    slevaPocet += c.slevaPocet - s.slevaPocet;
    pocetProSlevu += c.pocetProSlevu - s.pocetProSlevu;
    zakladBezPuleNahrady += c.zakladBezPuleNahrady - s.zakladBezPuleNahrady;
    puleNahrady += c.puleNahrady - s.puleNahrady;
    dalsi += c.dalsi - s.dalsi;
}

// Reads no derived field before setting it, so a repeated call with the same inputs and year gives
// the same result.
void CAoSocPojHodnoty::Spocitej(int rok)
{
    // Half the compensation, up in magnitude.
    puleNahrady = socSetinyNahoru(nahrada * 50);
    // Subtracting the rounded half keeps both parts adding up to nahradaZaklad; nahrada 101 makes
    // 5050 hundredths and so a half of 51.
    zakladBezPuleNahrady = nahradaZaklad - puleNahrady;
    sleva = socSetinyNahoru(slevaSuma);
    mimoradnaSleva = socSetinyNahoru(mimoradnaSlevaSuma);
    pocetProSlevu = slevaPrepinac != 0 ? slevaPocet : 0;

    // The employer's premium of the sickness-insured: 26 % before 2009, 25 % from 2009.
    const qint32 zaklad = nemocMesic[kZaklad] + nemocMinulost[kZaklad];
    // This and the earlier months' bases are joined and rounded once; kUprava is added after the
    // rounding, in whole units.
    nemocMesic[kZamestnavatel] =
        socProcentoNahoru(zaklad, rok < 2009 ? 2600 : 2500) + nemocMesic[kUprava];
    nemocMesic[kCelkem] =
        nemocMesic[kZamestnavatel] + nemocMesic[kPracovnik] + nemocMinulost[kPracovnik];
    // Its parts: sickness 3.3 % before 2009 and 2.3 % from 2009, state employment policy
    // 3.2 % before 2004 and 1.2 % from 2004, the rest pension.
    rozpis1[kZamNemoc] = socProcentoNahoru(zaklad, rok < 2009 ? 330 : 230);
    rozpis1[kZamSpz] = socProcentoNahoru(zaklad, rok < 2004 ? 320 : 120);
    // Taken as the remainder so that the three parts add up to the premium: base 10001 in 2009
    // without kUprava gives 2501 - 231 - 121 = 2149. Any kUprava falls wholly into this part.
    rozpis1[kZamDuchod] = nemocMesic[kZamestnavatel] - rozpis1[kZamNemoc] - rozpis1[kZamSpz];
    rozpis1[kOrgNemoc] = rozpis1[kPracNemoc] + rozpis1[kZamNemoc];
    rozpis1[kOrgDuchod] = rozpis1[kPracDuchod] + rozpis1[kZamDuchod];
    rozpis1[kOrgSpz] = rozpis1[kPracSpz] + rozpis1[kZamSpz];

    // The pension-only insured: 21.5 %.
    const qint32 duchod = duchodMesic[kZaklad] + duchodMinulost[kZaklad];
    duchodMesic[kZamestnavatel] = socProcentoNahoru(duchod, 2150) + duchodMesic[kUprava];
    duchodMesic[kCelkem] =
        duchodMesic[kZamestnavatel] + duchodMesic[kPracovnik] + duchodMinulost[kPracovnik];
    rozpis2[kZamNemoc] = 0;
    rozpis2[kZamSpz] = 0;
    // The pension part carries the whole premium here, kUprava included.
    rozpis2[kZamDuchod] = duchodMesic[kZamestnavatel];
    rozpis2[kOrgNemoc] = rozpis2[kPracNemoc];
    rozpis2[kOrgDuchod] = rozpis2[kPracDuchod] + rozpis2[kZamDuchod];
}

qint32 CAoSocPojHodnoty::GetHodnota(int pozice, bool od2009) const
{
    // Rows repeat by 30 within each hundred: 138 becomes 38 and then 8.
    pozice = (pozice % 100) % 30;
    if (!od2009) {
        if (pozice == 14)
            return nemocMesic[kZamestnavatel];
        return pozice == 17 ? nemocMesic[kCelkem] : 0;
    }
    const qint32 odvod = GetOdvod();
    switch (pozice) {
    case 8:
        return nemocMesic[kZamestnavatel];
    case 9:
        return nemocMesic[kCelkem];
    case 17:
        return duchodMesic[kZamestnavatel];
    case 18:
        return duchodMesic[kCelkem];
    case 19:
        return GetPojistneCelkem();
    case 24:
        return GetPojistnePoSleve();
    case 26:
        return puleNahrady;
    case 28:
        return odvod;
    // Row 28 gives the signed balance, this one only an amount to pay, so -300 reads as 0.
    case 29:
        return odvod < 0 ? 0 : odvod;
    default:
        return 0;
    }
}

qint32 CAoSocPojHodnoty::GetHodnotaSazby(int pozice) const
{
    pozice = (pozice % 100) % 20;
    // Rows 1 to 9 follow the order of the Rozpis enum, so reordering it would move the values: 125
    // becomes 25, then 5, and reads index 4, kZamDuchod.
    if (pozice >= 1 && pozice <= 9)
        return rozpis1[std::size_t(pozice - 1)];
    switch (pozice) {
    case 10:
        return rozpis2[kPracDuchod];
    case 11:
        return rozpis2[kZamDuchod];
    case 12:
        return rozpis2[kOrgDuchod];
    default:
        return 0;
    }
}
