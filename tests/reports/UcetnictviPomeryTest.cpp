// The insurance of 2007 and 2008 posted by employment relations: an employee of two relations,
// 20 001 Kč on cost centre S1 and 10 001 Kč on centre S2, whose March the program computed
// under the rules of the year; the accounting run with the split switched on (the definition's
// fourth line "1") and off.

#include "UcetnictviFixture.h"
#include "common/CAoSestParam.h"
#include "common/DatumInline.h"
#include "db/CDaoStredCinnZakHodnoty.h"
#include "payroll/core/CAoStavMes.h"
#include "payroll/core/CBoStavMes.h"

#include <gtest/gtest.h>
#include <map>

namespace {

class UcetnictviPomeryTest : public UcetnictviFixture
{
protected:
    // The employee's March of `rok` computed by the engine; the relations' working-time items
    // name their cost centres. With `volno` relation 1 has unpaid leave from the 10th to the
    // 20th whose health insurance the employee pays.
    void dvaPomery(quint16 rok, qint32 druhaMzda = 10001, bool volno = false)
    {
        m_stav->AddTransRef();
        CDaoStredCinnZakHodnoty stred;
        stred.druh = 100;
        stred.nazev = QStringLiteral("Dílna");
        stred.ucetni_kod = QStringLiteral("S1");
        const qint32 s1 = m_data.InsertStredCinnZak(true, 1, stred);
        stred.nazev = QStringLiteral("Sklad");
        stred.ucetni_kod = QStringLiteral("S2");
        const qint32 s2 = m_data.InsertStredCinnZak(true, 1, stred);
        m_stav->CommitTrans();
        ASSERT_NE(s1, 0);
        ASSERT_NE(s2, 0);
        Pomer prvni;
        prvni.mzda = 20001;
        Pomer druhy;
        druhy.cislo = 2;
        druhy.mzda = druhaMzda;
        CBoMzdyStroj& s = spocitej(3, rok, {prvni, druhy}, [&](CBoMzdyStroj& stroj) {
            if (volno) {
                CBoNeprS n =
                    nepritomnost(kNeplacene, 1, InitDatum(rok, 3, 10), InitDatum(rok, 3, 20));
                n.informace = 0x0400; // the employee pays
                stroj.m_mesic.FindPomer(1)->AddNeprit(n);
            }
            for (CBoPomerMes& mes : stroj.m_mesic.m_pomery)
                for (CBoMzdaS& p : mes.m_polozky)
                    if (p.kod == 6000)
                        p.cislo_stred = mes.GetPomer()->cislo_pp == 1 ? s1 : s2;
        });
        ASSERT_TRUE(s.SavePracovnik());
        m_ids = {s.GetPracovnikId()};
        s.ClosePracovnik();
        m_mesic = 3;
        m_rok = rok;
        CAoStavMes::Hodnoty h;
        h.vyuct = InitDatum(rok, 4, 12);
        m_stav->AddTransRef();
        CBoCasovyStav::ProgramovyStav()->GetStavMes().SetMesic(true, quint16((rok % 100) * 100 + 3),
                                                               h);
        m_stav->CommitTrans();

        // Only the insurance has accounts: the employer's on cost accounts by centre.
        for (const quint16 kod : {kPlat, quint16(3008), quint16(3070), quint16(5099)}) {
            CAoPopisSlozka popis;
            CBoSlozkyStav& katalog = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
            katalog.FindPopis(kod, popis);
            popis.dat_ucet_kod = popis.dal_ucet_kod = 0;
            katalog.SetPopis(kod, popis);
        }
        m_ucty["524/110"] = ucet(1, "524", "110", "Sociální pojištění", 0x01 | 0x04);
        m_ucty["524/120"] = ucet(1, "524", "120", "Zdravotní pojištění", 0x01 | 0x04);
        m_ucty["331/110"] = ucet(1, "331", "110", "Zaměstnanci", 0x01 | 0x04);
        prirad(6006, "524/110", "336/100");
        prirad(6008, "524/120", "336/200");
        prirad(3016, "331/110", "336/100");
        prirad(3025, "331/110", "336/200");
    }

    // The run on a turnover medium, split by relations or not; the batch summed by debit
    // account and cost centre.
    std::map<QString, qint32> spustitPomery(bool poPomerech)
    {
        const quint16 kod = medium(2);
        m_stav->AddTransRef();
        m_data.SaveSestavaNastaveni(kod, 1, 0, 0, false,
                                    poPomerech ? QStringLiteral("\n\n\n1") : QString(), QString(),
                                    false);
        m_stav->CommitTrans();
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().LoadNastaveni(-1);
        spustitUcetni(kod);
        std::map<QString, qint32> s;
        for (const RadekUcetni& r : radky()) {
            s[r.md + u' ' + r.stredisko] += r.castka;
        }
        return s;
    }
};

// March 2008: the engine insures the month as a whole on 30 002 Kč; the employee month
// carries the employer's social insurance 26 % = 7 800.52 -> 7 801 and the employer's health
// insurance 2 700 (13.5 % = 4 050.27 -> 4 051 less the employee's third 1 351).
// Split by the relations' bases, each rounded up:
//   social 26 % of 20 001 = 5 200.26 -> 5 201, of 10 001 = 2 600.26 -> 2 601; the rest
//   7 801 - 7 802 = -1 goes to the main relation (the larger, on S1): S1 5 200, S2 2 601;
//   health: total 13.5 % of 20 001 = 2 700.135 -> 2 701, the employee's third 900.33 -> 901,
//   the employer 1 800; of 10 001: 1 351, 451, the employer 900; the rest 0.
// Unsplit each item is one posting without a centre. The office's base 30 002 at 26 % is
// 7 801, as posted: no correction.
TEST_F(UcetnictviPomeryTest, In2008TheEmployersInsuranceIsSplitOverTheRelations)
{
    ASSERT_NO_FATAL_FAILURE(dvaPomery(2008));
    EXPECT_EQ(spustitPomery(false),
              (std::map<QString, qint32>{{QStringLiteral("524/110 "), 780100},
                                         {QStringLiteral("524/120 "), 270000}}));
    EXPECT_EQ(spustitPomery(true),
              (std::map<QString, qint32>{{QStringLiteral("524/110 S1"), 520000},
                                         {QStringLiteral("524/110 S2"), 260100},
                                         {QStringLiteral("524/120 S1"), 180000},
                                         {QStringLiteral("524/120 S2"), 90000}}));
    // Every row is dated the month's last day and due on its pay-out.
    for (const RadekUcetni& r : radky()) {
        EXPECT_EQ(r.den, QStringLiteral("2008-03-31"));
        EXPECT_EQ(r.splatnost, QStringLiteral("2008-04-12"));
    }
}

// March 2007: the engine insures each relation on its own; the employee month's items cover
// both: social 8 % 1 601 + 801 = 2 402, health the employee's third 901 + 451 = 1 352. The
// employer's items are the relations' own (26 %: 5 201 and 2 601; 9 %: 1 800 and 900); the
// office's base 30 002 at 26 % is 7 800.52 -> 7 801 against 7 802 posted: a correction of -1.
// Unsplit the employee's premiums are one posting each without a centre; split, each
// relation takes 8 % of its base rounded up (1 601, 801) and its health third (901, 451),
// nothing left over. Either way they are posted once, not again from the relations.
TEST_F(UcetnictviPomeryTest, In2007TheEmployeesInsuranceIsSplitOverTheRelations)
{
    ASSERT_NO_FATAL_FAILURE(dvaPomery(2007));
    const std::map<QString, qint32> zamestnavatel{{QStringLiteral("524/110 "), -100},
                                                  {QStringLiteral("524/110 S1"), 520100},
                                                  {QStringLiteral("524/110 S2"), 260100},
                                                  {QStringLiteral("524/120 S1"), 180000},
                                                  {QStringLiteral("524/120 S2"), 90000}};
    std::map<QString, qint32> bez = zamestnavatel;
    bez[QStringLiteral("331/110 ")] = 240200 + 135200;
    EXPECT_EQ(spustitPomery(false), bez);
    std::map<QString, qint32> po = zamestnavatel;
    po[QStringLiteral("331/110 S1")] = 160100 + 90100;
    po[QStringLiteral("331/110 S2")] = 80100 + 45100;
    EXPECT_EQ(spustitPomery(true), po);
}

// March 2008 with unpaid leave on relation 1 (20 001 Kč) whose health insurance the employee
// pays, beside relation 2 of 15 001 Kč: the engine gives relation 1 a health base A of
// 14 268 with 2 839 of it on which the employee pays the employer's part as well (C), and the
// employee month an employer's health insurance of 2 379.
//   relation 1: T = 13.5 % of 14 268 = 1 926.18 -> 1 927; E = (1 927 x 10 000 / 3 + 900 x 2 839)
//   / 10 000 = 897.84 -> 898; the employer 1 927 - 898 = 1 029;
//   relation 2: T = 2 025.135 -> 2 026; E = 675.33 -> 676; the employer 1 350;
//   the rest 2 379 - 1 029 - 1 350 = 0 on the main relation 2 (the larger social base).
// Without C relation 1 would take 1 284 and the main relation a rest of -255.
// Social: 26 % of 11 429 = 2 971.54 -> 2 972, of 15 001 = 3 900.26 -> 3 901; the rest
// 6 872 - 6 873 = -1 on relation 2.
TEST_F(UcetnictviPomeryTest, TheEmployersHealthShareCountsTheBaseTheEmployeePaysInFull)
{
    ASSERT_NO_FATAL_FAILURE(dvaPomery(2008, 15001, true));
    EXPECT_EQ(spustitPomery(true),
              (std::map<QString, qint32>{{QStringLiteral("524/110 S1"), 297200},
                                         {QStringLiteral("524/110 S2"), 390000},
                                         {QStringLiteral("524/120 S1"), 102900},
                                         {QStringLiteral("524/120 S2"), 135000}}));
}

} // namespace
