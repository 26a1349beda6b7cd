// The employer's compensation in a sickness of March 2010 posted to the accounts: two employees
// of a wage of 20 000 Kč with average hourly earnings of 120.50 Kč fall ill on Monday 22 March,
// and the program computes their Marches; turnover media, one paying the liabilities through
// the bank.

#include "NemocnyFixture.h"
#include "UcetnictviFixture.h"

#include <gtest/gtest.h>
#include <map>

namespace {

class UcetnictviNahradyTest : public NemocnyZaklad<UcetnictviFixture>
{
protected:
    // The rows of a run on a turnover medium (`bezny` 3: paid through the bank 221) summed by
    // their pair of accounts.
    std::map<QString, qint32> poUctech(quint8 bezny)
    {
        const qint32 beznyMd = ucet(1, "221", "100", "Bankovní účet");
        const quint16 kod = medium(2, bezny, false, m_ucty["221/100"],
                                   [beznyMd](CAoUcetniMedium& m) { m.bezny_ucet_md = beznyMd; });
        spustitUcetni(kod);
        std::map<QString, qint32> s;
        for (const RadekUcetni& r : radky())
            s[r.md + u' ' + r.dal] += r.castka;
        return s;
    }
};

// Days 22 to 24 March wait; the employer compensates 25, 26, 29, 30 and 31 March, 5 working
// days of 8 h. Below the first reduction threshold 90 % of the average counts, and the
// compensation is 60 % of that: 120.50 x 0.9 = 108.45, x 0.6 = 65.07 an hour, 40 h =
// 2 602.80 -> 2 603 Kč each, taxed, not insured. The salary pays the 15 of 23 working days
// before the sickness: 20 000 x 15 / 23 = 13 043.48 -> 13 043. Each employee:
//   social 6.5 % of 13 043 = 847.80 -> 848, the employer's 25 % = 3 260.75 -> 3 261;
//   health 13.5 % = 1 760.81 -> 1 761, the employee's third 587, the employer 1 174;
//   tax base 13 043 + 2 603 + 3 261 + 1 174 = 20 081 -> 20 100, 15 % = 3 015 - 2 070 = 945;
//   net 13 043 + 2 603 - 848 - 587 - 945 = 13 266.
// The office's base 26 086 x 25 % = 6 521.50 -> 6 522 is what the employees' items make.
// Half of the compensations, 5 206 / 2 = 2 603 Kč, is refunded by the office and, through the
// bank, drawn from the social premium paid: 2 x (848 + 3 261) - 2 603 = 5 615. Each employee's
// half of 2 603 rounds to 1 302, so their postings make -2 604 and the office's correction +1
// brings both items to -2 603.
TEST_F(UcetnictviNahradyTest, TheOfficesCorrectionBringsTheDrawnHalfToHalfTheCompensations)
{
    ucet(1, "336", "100", "Závazek");
    m_ucty["336/110"] = ucet(1, "336", "110", "Sociální pojištění - refundace");
    m_ucty["336/120"] = ucet(1, "336", "120", "Sociální pojištění - čerpání");
    m_ucty["648/100"] = ucet(2, "648", "100", "Náhrady z pojistného");
    prirad(kNahradaPN, "521/100", "331/100");
    prirad(6124, "336/120", "336/100");
    prirad(6125, "336/110", "648/100");
    nemocny("Novák", nemocBrezen(), kNemDavOssz, 1, 12050);
    nemocny("Svoboda", nemocBrezen(), kNemDavOssz, 1, 12050);
    EXPECT_EQ(poUctech(0),
              (std::map<QString, qint32>{{QStringLiteral("331/100 221/100"), 2653200},
                                         {QStringLiteral("331/100 336/100"), 169600},
                                         {QStringLiteral("331/100 336/200"), 117400},
                                         {QStringLiteral("331/100 342/100"), 189000},
                                         {QStringLiteral("336/110 648/100"), -260300},
                                         {QStringLiteral("521/100 331/100"), 3129200},
                                         {QStringLiteral("524/100 336/100"), 652200},
                                         {QStringLiteral("524/100 336/200"), 234800}}));
    EXPECT_EQ(poUctech(3).at(QStringLiteral("336/100 221/100")), 561500);
}

} // namespace
