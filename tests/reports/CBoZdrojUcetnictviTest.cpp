// The accounting postings of a report run over a firm whose March 2010 the program computed and
// stored: the batch of the medium in ZSEST_DAVKA_UCETNI.
//
// The month by the rules of 2010 (VyplatniceFixture), in crowns: Novák 20 000, Svoboda 30 000.
//   employee social 6.5 %: 1 300 + 1 950 = 3 250; employee health 4.5 %: 900 + 1 350 = 2 250;
//   tax advance 15 % of the super-gross wage less the relief 2 070 (posted as the advance
//   4 020 / 6 030 and the relief -2 070 each): 1 950 + 3 960 = 5 910;
//   paid out 15 850 + 22 740 = 38 590;
//   employer social 25 %: 5 000 + 7 500 = 12 500; employer health 9 %: 1 800 + 2 700 = 4 500.
// The employees' account 331 balances: 3 250 + 2 250 + 5 910 + 38 590 = 50 000 of wages.

#include "reports/CBoZdrojUcetnictvi.h"

#include "UcetnictviFixture.h"
#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganizace.h"
#include "common/CAoSestParam.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoDivizeHodnoty.h"
#include "db/CDaoStredCinnZakHodnoty.h"
#include "db/recordsets/ZsestFinStatRecordsets.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CAoStavMes.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoStavDefault.h"
#include "payroll/core/CBoStavMes.h"
#include "payroll/core/CBoStavZps.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/stores/CDBSestavyPlatby.h"

#include <QSqlQuery>
#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

namespace {

class CBoZdrojUcetnictviTest : public UcetnictviFixture
{
protected:
    void TearDown() override
    {
        m_zdroj.reset();
        m_kontextBehu.reset();
        UcetnictviFixture::TearDown();
    }

    // A source over the month in use without a definition (the default medium), for the
    // operations a run calls item by item; a new one replaces the one before.
    CBoZdrojUcetnictvi& zdrojBezDefinice()
    {
        m_zdroj.reset();
        m_kontextBehu = std::make_unique<CBoMesicKontext>(CBoMesicKontext::VUziti(*m_stav));
        CAoZdrojParam param;
        param.stav = m_stav.get();
        param.kontext = m_kontextBehu.get();
        m_zdroj = std::make_unique<CBoZdrojUcetnictvi>(&m_sestavy, param, &m_definice);
        return *m_zdroj;
    }

    CAoSestParam m_definice;
    std::unique_ptr<CBoMesicKontext> m_kontextBehu;
    std::unique_ptr<CBoZdrojUcetnictvi> m_zdroj;
};

TEST_F(CBoZdrojUcetnictviTest, ByTurnoverEachPairOfAccountsIsOneRowSummedOverTheEmployees)
{
    const quint16 kod = medium(2);
    dvaZamestnanci();
    spustitUcetni(kod);
    const std::vector<RadekUcetni> r = radky();
    // In key order: debit synthetic part, then the credit account; amounts by hand above.
    const std::vector<std::tuple<const char*, const char*, qint32>> ocekavane{
        {"331/100", "221/100", 3859000}, {"331/100", "336/100", 325000},
        {"331/100", "336/200", 225000},  {"331/100", "342/100", 591000},
        {"521/100", "331/100", 5000000}, {"524/100", "336/100", 1250000},
        {"524/100", "336/200", 450000}};
    ASSERT_EQ(r.size(), ocekavane.size());
    qint64 md331 = 0;
    for (size_t i = 0; i < r.size(); ++i) {
        const auto& [md, dal, castka] = ocekavane[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(r[i].md, QString::fromLatin1(md));
        EXPECT_EQ(r[i].dal, QString::fromLatin1(dal));
        EXPECT_EQ(r[i].castka, castka);
        EXPECT_EQ(r[i].cislo, qint32(i + 1));
        EXPECT_EQ(r[i].doklad, QStringLiteral("M%1").arg(i + 1, 4, 10, QLatin1Char('0')));
        EXPECT_TRUE(r[i].klic.isEmpty()); // a turnover row carries no turnover key
        EXPECT_EQ(r[i].znam, QStringLiteral("+"));
        // Due on the settlement's pay-out, dated the last day of the month.
        EXPECT_EQ(r[i].splatnost, QStringLiteral("2010-04-12"));
        EXPECT_EQ(r[i].den, QStringLiteral("2010-03-31"));
        if (r[i].md.startsWith(QLatin1String("331")))
            md331 += r[i].castka;
    }
    EXPECT_EQ(md331, 5000000);
    EXPECT_EQ(r[4].text, QStringLiteral("Mzdové náklady\tZaměstnanci\t"));
}

} // namespace

namespace {

TEST_F(CBoZdrojUcetnictviTest, ByMovementEachPostingIsADebitAndACreditRow)
{
    // Only the wages have accounts here: 20 000 + 30 000 = 50 000 on 521 and on 331. With
    // "credit side negative" the credit row is a debit row of -50 000 under the debit key.
    jenMzdy();
    dvaZamestnanci();
    spustitUcetni(medium(1));
    std::vector<RadekUcetni> r = radky();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].md, QStringLiteral("521/100"));
    EXPECT_EQ(r[0].dal, QStringLiteral("521/100"));
    EXPECT_EQ(r[0].klic, QStringLiteral("MD"));
    EXPECT_EQ(r[0].castka, 5000000);
    EXPECT_EQ(r[0].text, QStringLiteral("Mzdové náklady"));
    EXPECT_EQ(r[1].md, QStringLiteral("331/100"));
    EXPECT_EQ(r[1].dal, QStringLiteral("331/100"));
    EXPECT_EQ(r[1].klic, QStringLiteral("DAL"));
    EXPECT_EQ(r[1].castka, 5000000);
    EXPECT_EQ(r[1].text, QStringLiteral("Zaměstnanci"));

    CAoUcetniMedium m;
    m.umedium_id = m_medium;
    m_stav->AddTransRef();
    ASSERT_EQ(m_data.LoadUcetniMedium(m), 1);
    m.SetInfo(3, 1, false, true, false, 0, 0, 0);
    m_data.UpdateUcetniMedium(m, QStringLiteral("Účetnictví"));
    m_stav->CommitTrans();
    spustitUcetni(kodMedia());
    r = radky();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].md, QStringLiteral("331/100"));
    EXPECT_EQ(r[0].klic, QStringLiteral("MD"));
    EXPECT_EQ(r[0].castka, -5000000);
    EXPECT_EQ(r[0].znam, QStringLiteral("-"));
    EXPECT_EQ(r[1].md, QStringLiteral("521/100"));
    EXPECT_EQ(r[1].castka, 5000000);
}

} // namespace

namespace {

TEST_F(CBoZdrojUcetnictviTest, AnItemisedAccountGetsARowPerEmployeeBeforeTheSummedPostings)
{
    // 521 itemised with the personal number: each employee's wage is a row of its own, written
    // as it arises (Novák 20 000 first), named by the component; the rest is summed as before.
    CBoSlozkyStav& katalog = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
    katalog.SetText(kPlat, QStringLiteral("PL"), QStringLiteral("Plat"), QString(), QChar());
    m_ucty["521/900"] = ucet(1, "521", "900", "Mzdy jednotlivě", 0x02 | 0x20);
    prirad(kPlat, "521/900", "331/100");
    dvaZamestnanci();
    spustitUcetni(medium(2));
    const std::vector<RadekUcetni> r = radky();
    ASSERT_EQ(r.size(), 8u);
    EXPECT_EQ(r[0].md, QStringLiteral("521/900"));
    EXPECT_EQ(r[0].castka, 2000000);
    EXPECT_EQ(r[0].osobniCislo, QStringLiteral("1"));
    EXPECT_TRUE(r[0].text.endsWith(QStringLiteral("Plat"))) << r[0].text.toStdString();
    EXPECT_EQ(r[1].md, QStringLiteral("521/900"));
    EXPECT_EQ(r[1].castka, 3000000);
    EXPECT_EQ(r[1].osobniCislo, QStringLiteral("2"));
    EXPECT_EQ(r[2].md, QStringLiteral("331/100"));
    EXPECT_EQ(r[2].dal, QStringLiteral("221/100"));
    EXPECT_EQ(r[2].castka, 3859000);
    EXPECT_TRUE(r[2].osobniCislo.isEmpty());
}

TEST_F(CBoZdrojUcetnictviTest, ANewRunReplacesOnlyTheBatchOfItsMedium)
{
    const quint16 prvni = medium(2);
    const qint32 prvniMedium = m_medium;
    const quint16 druhy = medium(2);
    const qint32 druhyMedium = m_medium;
    const qint32 novak = zamestnanec({.prijmeni = "Novák", .jmeno = "Jan", .osobniCislo = "1"});
    zamestnanec({.prijmeni = "Svoboda", .jmeno = "Petr", .osobniCislo = "2", .mzda = 30000});
    spustitUcetni(prvni);
    spustitUcetni(druhy);
    m_ids = {novak};
    m_medium = prvniMedium;
    spustitUcetni(prvni);
    std::vector<RadekUcetni> r = radky();
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[4].md, QStringLiteral("521/100"));
    EXPECT_EQ(r[4].castka, 2000000); // Novák's 20 000 alone
    EXPECT_EQ(r[0].castka, 1585000);
    m_medium = druhyMedium;
    r = radky();
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[4].castka, 5000000); // the other medium keeps both employees
}

TEST_F(CBoZdrojUcetnictviTest, TheFourthLineOfTheDefinitionSwitchesTheSplitByRelations)
{
    for (const auto& [text, zapnuto] :
         std::vector<std::pair<const char*, bool>>{{"a\nb\nc\n1", true},
                                                   {"\n\n\n01\n", true},
                                                   {"\n\n\n2", false},
                                                   {"\n\n\n", false},
                                                   {"1\n1\n1", false}}) {
        CAoSestParam definice;
        definice.lst_param = QString::fromLatin1(text);
        CAoZdrojParam param;
        param.stav = m_stav.get();
        const CBoMesicKontext kontextBehu = CBoMesicKontext::VUziti(*m_stav);
        param.kontext = &kontextBehu;
        CBoZdrojUcetnictvi zdroj(&m_sestavy, param, &definice);
        EXPECT_EQ(zdroj.IsPoPomerech(), zapnuto) << text;
    }
}

} // namespace
namespace {

TEST_F(CBoZdrojUcetnictviTest, TheFirmLevelItemsArePostedFromTheOfficesSums)
{
    // Two wages of 20 001 in March 2010, a quarter's last month, with the liability insurance
    // at 0.42 % and the FKSP at 2 % of the year. By hand, in crowns:
    //   employer social per employee 25 % of 20 001 = 5 000.25, rounded up 5 001, together
    //   10 002; on the office's base 40 002: 10 000.5 -> 10 001, a correction of -1, so the
    //   row 524/336 holds 10 001;
    //   liability insurance 40 002 x 0.42 % = 168.0084 -> 169 (6110; its payment 6120 is not
    //   posted outside the bank mode);
    //   FKSP 2 % of 40 002 = 800.04 -> 800 (6112).
    CBoStavDefault& defaulty = CBoCasovyStav::ProgramovyStav()->GetStavDefault();
    m_stav->AddTransRef();
    defaulty.SetProcenta(true, 2010, defaulty.GetProcNahrSv(2010, 0),
                         defaulty.GetProcPrekOrg(2010, 0), 42, 200,
                         defaulty.GetProcDalsiP(2010, 0));
    m_stav->CommitTrans();
    m_ucty["524/200"] = ucet(1, "524", "200", "Zákonné pojištění odpovědnosti");
    m_ucty["524/300"] = ucet(1, "524", "300", "Příděl FKSP");
    m_ucty["379/100"] = ucet(2, "379", "100", "Jiné závazky");
    m_ucty["419/100"] = ucet(2, "419", "100", "FKSP");
    prirad(6110, "524/200", "379/100");
    prirad(6112, "524/300", "419/100");
    m_ucty["379/100md"] = ucet(1, "379", "100", "Jiné závazky");
    prirad(6120, "379/100md", "221/100");
    zamestnanec({.prijmeni = "Novák", .jmeno = "Jan", .osobniCislo = "1", .mzda = 20001});
    zamestnanec({.prijmeni = "Svoboda", .jmeno = "Petr", .osobniCislo = "2", .mzda = 20001});
    spustitUcetni(medium(2));
    std::map<QString, qint32> podleUctu;
    for (const RadekUcetni& r : radky())
        podleUctu[r.md + u' ' + r.dal] += r.castka;
    EXPECT_EQ(podleUctu[QStringLiteral("524/100 336/100")], 1000100);
    EXPECT_EQ(podleUctu[QStringLiteral("524/200 379/100")], 16900);
    EXPECT_EQ(podleUctu[QStringLiteral("524/300 419/100")], 80000);
    EXPECT_EQ(podleUctu.count(QStringLiteral("379/100 221/100")), 0u);
    EXPECT_EQ(podleUctu[QStringLiteral("521/100 331/100")], 4000200);
}

} // namespace

namespace {

TEST_F(CBoZdrojUcetnictviTest, TheMediumsSettingsChooseThePostingsOfAnItem)
{
    // Novák's wage of 20 000 alone (521 to 331), the current account 221 and the connecting
    // account 395 on the medium. With a budget debit account the "souhrnně" posting is the
    // budget kind, still 521 to 331; "nákladově" posts 521 against the current account
    // negated, then 521 against the current account again (two kinds, two rows); without the
    // budget flag "nákladově" posts nothing. Double entry writes a debit and a credit row.
    bezUctuKromeMzdy();
    const qint32 beznyMd = ucet(1, "221", "100", "Bankovní účet");
    m_ucty["521/rozp"] = ucet(1, "521", "110", "Platy", 0x80);
    zamestnanec({.prijmeni = "Novák", .jmeno = "Jan", .osobniCislo = "1"});
    struct Pripad
    {
        quint16 format;
        quint8 bezny;
        bool rozpocet;
        std::vector<std::tuple<const char*, const char*, qint32, const char*>> radky;
    };
    const std::vector<Pripad> pripady{
        {2, 0, false, {{"521/100", "331/100", 2000000, ""}}},
        {2, 1, false, {{"521/100", "331/100", 2000000, ""}}},
        {2, 1, true, {{"521/110", "331/100", 2000000, ""}}},
        {2, 2, false, {}},
        {2, 2, true, {{"521/110", "221/100", -2000000, ""}, {"521/110", "221/100", 2000000, ""}}},
        {3,
         0,
         false,
         {{"521/100", "521/100", 2000000, "MD"}, {"331/100", "331/100", 2000000, "DAL"}}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.format << " " << int(p.bezny) << " " << p.rozpocet);
        prirad(kPlat, p.rozpocet ? "521/rozp" : "521/100", "331/100");
        CAoUcetniMedium m;
        const quint16 kod = medium(p.format, p.bezny, false, m_ucty["221/100"]);
        m.umedium_id = m_medium;
        m_stav->AddTransRef();
        ASSERT_EQ(m_data.LoadUcetniMedium(m), 1);
        m.bezny_ucet_md = beznyMd;
        m_data.UpdateUcetniMedium(m, QStringLiteral("Účetnictví"));
        m_stav->CommitTrans();
        spustitUcetni(kod);
        const std::vector<RadekUcetni> r = radky();
        ASSERT_EQ(r.size(), p.radky.size());
        for (size_t i = 0; i < r.size(); ++i) {
            const auto& [md, dal, castka, klic] = p.radky[i];
            EXPECT_EQ(r[i].md, QString::fromLatin1(md)) << i;
            EXPECT_EQ(r[i].dal, QString::fromLatin1(dal)) << i;
            EXPECT_EQ(r[i].castka, castka) << i;
            EXPECT_EQ(r[i].klic, QString::fromLatin1(klic)) << i;
        }
    }
}

} // namespace

namespace {

TEST_F(CBoZdrojUcetnictviTest, ADistributedWageIsSplitOverTheRelationsCostCentres)
{
    // Novák's wage of 20 001 (2 000 100 hundredths) with the distribution flag, on a cost
    // account with the cost centre, over the relation's shares of 30 % on centre S1 and 40 % on
    // centre S2. By hand: S1 600 030, S2 800 040, the rest of 600 030 goes without a centre.
    // S1's division has the code "D1;1 bez střediska", whose second part reads as its leading
    // 1 and takes the centre off its postings: S1's part and the rest are one posting of
    // 1 200 060 without a centre.
    bezUctuKromeMzdy();
    m_ucty["521/nakl"] = ucet(1, "521", "200", "Mzdy střediska", 0x01 | 0x04);
    prirad(kPlat, "521/nakl", "331/100");
    CBoSlozkyStav& katalog = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
    CAoPopisSlozka plat;
    katalog.FindPopis(kPlat, plat);
    plat.informace |= 0x10;
    katalog.SetPopis(kPlat, plat);
    definuj(6040, 250);

    m_stav->AddTransRef();
    CDaoDivizeHodnoty divize;
    divize.diviznazev = QStringLiteral("Divize 1");
    divize.ucetni_kod = QStringLiteral("D1;1 bez střediska");
    const qint32 d1 = m_data.InsertDivizeStred(true, 1, divize);
    CDaoStredCinnZakHodnoty stred;
    stred.druh = 100;
    stred.nazev = QStringLiteral("Dílna");
    stred.ucetni_kod = QStringLiteral("S1");
    stred.divize_id = d1;
    const qint32 s1 = m_data.InsertStredCinnZak(true, 1, stred);
    stred.nazev = QStringLiteral("Sklad");
    stred.ucetni_kod = QStringLiteral("S2;x");
    stred.divize_id = 0;
    const qint32 s2 = m_data.InsertStredCinnZak(true, 1, stred);
    m_stav->CommitTrans();
    ASSERT_NE(s1, 0);
    ASSERT_NE(s2, 0);

    const qint32 novak =
        zamestnanec({.prijmeni = "Novák", .jmeno = "Jan", .osobniCislo = "1", .mzda = 20001});
    CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_EQ(stroj.OpenPracovnik(novak), 0);
    CBoPomerMes& mes = *stroj.GetPracMes()->FindPomer(1);
    for (const auto& [id, podil] : {std::pair{s1, 3000}, std::pair{s2, 4000}}) {
        CBoMzdaS p = celyPolozka(6040, 0, podil, 0, quint8(id == s1 ? 1 : 2));
        p.cislo_stred = id;
        mes.AddPolozka(p);
    }
    ASSERT_TRUE(stroj.SavePracovnik());
    stroj.ClosePracovnik();

    spustitUcetni(medium(2));
    const std::vector<RadekUcetni> r = radky();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].stredisko, QString());
    EXPECT_EQ(r[0].castka, 1200060);
    EXPECT_EQ(r[1].stredisko, QStringLiteral("S2;x"));
    EXPECT_EQ(r[1].castka, 800040);
    EXPECT_EQ(r[0].md, QStringLiteral("521/200"));
    EXPECT_EQ(r[1].md, QStringLiteral("521/200"));
}

} // namespace

namespace {

TEST_F(CBoZdrojUcetnictviTest, TheBankModeBalancesCollectByThePayeeOffice)
{
    // Without a payment configuration each payee is the office named, or organisation 0 when
    // none is: the advance tax of an unnamed office, the pension insurance under the social
    // insurance of office 41, the health insurance of insurer 111; a deduction changes none.
    CBoZdrojUcetnictvi& zdroj = zdrojBezDefinice();
    CBoZdrojUcetnictvi::Kontext k;
    zdroj.AddSaldoUradu(-15000, 3008, k);
    k.socSprava = 41;
    zdroj.AddSaldoUradu(2150, 3019, k);
    zdroj.AddSaldoUradu(-3000, 6006, k);
    k.zdrPojistovna = 111;
    zdroj.AddSaldoUradu(900, 3025, k);
    zdroj.AddSaldoUradu(500, 5002, k);
    EXPECT_EQ(zdroj.GetSaldoZalohy(), (std::map<qint32, qint32>{{0, -15000}}));
    EXPECT_EQ(zdroj.GetSaldoSoc(), (std::map<qint32, qint32>{{41, -850}}));
    EXPECT_EQ(zdroj.GetSaldoZdr(), (std::map<qint32, qint32>{{111, 900}}));
    EXPECT_TRUE(zdroj.GetSaldoSrazkova().empty());

    // A deduction's payee item has no payee; the amount is the one handed over.
    const CBoSrazkaS s = zdroj.MakePlatbaUradu(celyPolozka(5002, 700), 700, k);
    EXPECT_EQ(s.kod, 5002);
    EXPECT_EQ(s.hodnota, 700);
    EXPECT_EQ(s.zpusob, 0);
    EXPECT_EQ(s.cil, 0);
}

} // namespace

namespace {

TEST_F(CBoZdrojUcetnictviTest, DecemberPostsTheYearsDisabledPersonsLevyAndTheQuarterlyMinimum)
{
    // Novák's December 2010 alone, liability insurance at 0.42 %: the quarter's base is the
    // 20 000 of December (October and November were not computed), 84 crowns, raised to the
    // minimum of 100. The year's levy for not employing disabled persons stored as 1 234 567
    // hundredths is 12 346 crowns (rounded half away from zero). Outside the bank mode only
    // the costs (6110, 6111) are posted, not their payments (6120, 6121).
    m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 12, 2010, 0, 0, 0, 0, 0, 0);
    m_mesic = 12;
    CAoStavMes::Hodnoty h;
    h.vypzal = InitDatum(2010, 12, 27);
    h.vyuct = InitDatum(2011, 1, 12);
    CBoStavDefault& defaulty = CBoCasovyStav::ProgramovyStav()->GetStavDefault();
    CAoStavZpsSum::Hodnoty ozp = CBoCasovyStav::ProgramovyStav()->GetStavZps().GetRokHodnoty(2010);
    ozp.rplatbakc_kc = 1234567;
    m_stav->AddTransRef();
    CBoCasovyStav::ProgramovyStav()->GetStavMes().SetMesic(true, 1012, h);
    defaulty.SetProcenta(true, 2010, defaulty.GetProcNahrSv(2010, 0),
                         defaulty.GetProcPrekOrg(2010, 0), 42, 0, defaulty.GetProcDalsiP(2010, 0));
    CBoCasovyStav::ProgramovyStav()->GetStavZps().SetRok(true, 2010, ozp);
    m_stav->CommitTrans();
    m_ucty["524/200"] = ucet(1, "524", "200", "Zákonné pojištění odpovědnosti");
    m_ucty["524/400"] = ucet(1, "524", "400", "Odvod za neplnění podílu OZP");
    m_ucty["379/100"] = ucet(2, "379", "100", "Jiné závazky");
    m_ucty["379/100md"] = ucet(1, "379", "100", "Jiné závazky");
    prirad(6110, "524/200", "379/100");
    prirad(6111, "524/400", "379/100");
    prirad(6120, "379/100md", "221/100");
    prirad(6121, "379/100md", "221/100");
    zamestnanec({.prijmeni = "Novák", .jmeno = "Jan", .osobniCislo = "1"});
    const quint16 kod = medium(2);
    CZulpasZdrojeSestav beh(*m_stav, &m_sestavy, *m_beh);
    CBoZdrojeTovarna tovarna;
    RegisterZdrojUcetnictvi(tovarna);
    beh.SetTovarna(tovarna);
    beh.AddZdroj(kod);
    beh.RunForVyber(CAoObdobi(12, 2010), m_ids, 0, 0, 1, 1);
    beh.ReleaseZdroje();
    std::map<QString, qint32> podleUctu;
    QString den;
    for (const RadekUcetni& r : radky()) {
        podleUctu[r.md + u' ' + r.dal] += r.castka;
        den = r.den;
    }
    EXPECT_EQ(podleUctu[QStringLiteral("524/200 379/100")], 10000);
    EXPECT_EQ(podleUctu[QStringLiteral("524/400 379/100")], 1234600);
    EXPECT_EQ(podleUctu.count(QStringLiteral("379/100 221/100")), 0u);
    EXPECT_EQ(podleUctu[QStringLiteral("521/100 331/100")], 2000000);
    EXPECT_EQ(den, QStringLiteral("2010-12-31"));
}

} // namespace

namespace {

TEST_F(CBoZdrojUcetnictviTest, ADeductionsAccountIsExtendedByItsPayeesAccountingCode)
{
    // 379 "údaje ve srážce": a payee paid by way 4 (an organisation) takes the row "Na adresu",
    // whose synthetic kind 3 is the organisation's accounting code; the payee's note names the
    // analytic part (kind 2). The key carries both expansions after the stored parts.
    m_stav->AddTransRef();
    const qint32 org = m_data.InsertOrganizace(
        1, false, false,
        CAoOrganizace(3, 0, QStringLiteral("SOUD12"), QStringLiteral("OS"),
                      QStringLiteral("Okresní soud"), QStringLiteral("Praha"), {}, {}, 203),
        0, CAoAdresa(), CAoBankSpojeni());
    const qint32 ucet379 = m_data.InsertUcet(1, 2, 0, 0, QString(), QStringLiteral("379+"),
                                             QStringLiteral("1+"), QStringLiteral("Srážky"), 3, 0,
                                             quint8((3 << 4) | 2), 0, {}, {}, {}, {}, {}, {});
    m_stav->CommitTrans();
    ASSERT_NE(org, 0);
    CBoZdrojUcetnictvi& zdroj = zdrojBezDefinice();
    CBoSrazkaS srazka(celyPolozka(5002, 3000));
    srazka.zpusob = 4;
    srazka.cil = org;
    srazka.poznamka = QStringLiteral("12 C 34/2008\nnabyl moci");
    CBoZdrojUcetnictvi::Kontext k;
    zdroj.BuildZapis(k, 300000, 0, zdroj.GetUcetMd(m_ucty["331/100md"]), zdroj.GetUcetDal(ucet379),
                     srazka, {}, InitDatum(2010, 4, 12), InitDatum(2010, 3, 31), &srazka, nullptr,
                     QString(), false, false, true, 101);
    ASSERT_EQ(zdroj.GetDavka().GetUctovani().size(), 1u);
    const QStringList klic = zdroj.GetDavka().GetUctovani().begin()->first;
    EXPECT_EQ(klic.value(11), QStringLiteral("379+"));
    EXPECT_EQ(klic.value(12), QStringLiteral("SOUD12"));
    EXPECT_EQ(klic.value(13), QStringLiteral("1+"));
    EXPECT_EQ(klic.value(14), QStringLiteral("12 C 34/2008"));
    EXPECT_EQ(zdroj.GetDavka().GetUctovani().begin()->second.first, 300000);
}

// A deduction for a payee paid by postal order (way 4), outside the bank mode, of an employee
// of department 7: its credit account 379 extends by the deduction's data and is not posted on
// the row "Na bankovní účet" only. Without the department's payment configuration for
// deductions the row "Na adresu" decides and the deduction is posted; with it, that
// configuration is the payment's and the row "Na bankovní účet" refuses the posting.
TEST_F(CBoZdrojUcetnictviTest, ADeductionsPaymentConfigurationDecidesWhetherItIsPosted)
{
    m_stav->AddTransRef();
    m_ucty["379/100"] =
        m_data.InsertUcet(1, 2, 0, 0, QString(), QStringLiteral("379"), QStringLiteral("100"),
                          QStringLiteral("Srážky"), 3, 0, 0, 0x80, {}, {}, {}, {}, {}, {});
    m_stav->CommitTrans();
    prirad(5002, "331/100md", "379/100");
    CBoZdrojUcetnictvi::Kontext k;
    k.utvar = 7;
    for (const bool konfigurace : {false, true}) {
        SCOPED_TRACE(konfigurace);
        if (konfigurace) {
            m_stav->AddTransRef();
            m_data.InsertPlatbaUtvar(1, k.utvar, 5000, 1, 0, 0, 0, 0, 0, 0, 0, 0);
            m_stav->CommitTrans();
        }
        CDBSestavyPlatby(m_sestavy).GetPlatbyKonfig().Clear();
        m_data.LoadPlatbyKonfig(CDBSestavyPlatby(m_sestavy).GetPlatbyKonfig());
        CBoZdrojUcetnictvi& zdroj = zdrojBezDefinice();
        CBoSrazkaS srazka(celyPolozka(5002, 3000));
        srazka.zpusob = 4;
        zdroj.PostMzda(k, srazka, &srazka);
        // Posted: on 331 and on 379, the two sides of the default movement format.
        EXPECT_EQ(zdroj.GetDavka().GetUctovani().size(), konfigurace ? 0u : 2u);
    }
}

} // namespace

namespace {

TEST_F(CBoZdrojUcetnictviTest, InTheBankModeEachPaymentIsPostedWithItsBankDataAndDates)
{
    ASSERT_NO_FATAL_FAILURE(firmaSHlavnimUctem());
    m_stav->AddTransRef();
    CAoBankSpojeni uctuUradu;
    uctuUradu.ucet = QStringLiteral("77628031");
    uctuUradu.ustav = QStringLiteral("0710");
    CAoOrganizace urad(0, 0, QString(), QStringLiteral("FÚ"),
                       QStringLiteral("Finanční úřad Brno I"), QStringLiteral("Brno"), QString(),
                       QString(), 512);
    const qint32 fu = m_data.InsertOrganizace(1, false, true, urad, 0, CAoAdresa(), uctuUradu);
    // The advance tax paid from the main account five working days after the pay day; the
    // health insurance not paid.
    m_data.InsertPlatbaKonfig(1, 3000, 1, 5, 2, 0, fu, 0, 0, 0, 0);
    m_data.InsertPlatbaKonfig(1, 3500, 3, 0, 0, 0, 0, 0, 0, 0, 0);
    m_stav->CommitTrans();
    ASSERT_NE(fu, 0);
    CBoCasovyStav::ProgramovyStav()->GetKonfig().fin_urad = fu;
    CDBSestavyPlatby(m_sestavy).GetPlatbyKonfig().Clear();
    m_data.LoadPlatbyKonfig(CDBSestavyPlatby(m_sestavy).GetPlatbyKonfig());
    // The liabilities are debited against the bank: their accounts on the debit side too.
    for (const char* synt : {"336", "342"})
        for (const char* anal : {"100", "200"})
            ucet(1, synt, anal, "Závazek");

    zamestnanec({.prijmeni = "Novák", .jmeno = "Jan", .osobniCislo = "1"});
    const qint32 beznyMd = ucet(1, "221", "100", "Bankovní účet");
    spustitUcetni(medium(2, 3, false, m_ucty["221/100"],
                         [beznyMd](CAoUcetniMedium& m) { m.bezny_ucet_md = beznyMd; }));
    // Novák's March: the payout 15 850 (221), the wage 20 000 (331), social insurance
    // 1 300 + 5 000 (336/100) and the advance tax 4 020 less the relief 2 070 (342), each
    // against the bank account; the health insurance is not paid, so not posted.
    QSqlQuery q(m_data.GetDatabase().connection());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT mducet_synt, dalucet_synt, castka_mddal, splatnost, "
                                      "doklad_den, banka_text FROM ZSEST_DAVKA_UCETNI "
                                      "ORDER BY doklad_cislo")));
    std::vector<std::tuple<QString, QString, qint32, QString, QString, QString>> r;
    while (q.next())
        r.emplace_back(q.value(0).toString(), q.value(1).toString(), q.value(2).toInt(),
                       q.value(3).toDateTime().toString(QStringLiteral("yyyy-MM-dd")),
                       q.value(4).toDateTime().toString(QStringLiteral("yyyy-MM-dd")),
                       q.value(5).toString());
    ASSERT_EQ(r.size(), 4u);
    const QString vyplata = QStringLiteral("2010-04-12");
    const std::vector<std::tuple<const char*, qint32>> ucty{
        {"221", 1585000}, {"331", 2000000}, {"336", 630000}, {"342", 195000}};
    for (std::size_t i = 0; i < r.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(std::get<0>(r[i]), QString::fromLatin1(std::get<0>(ucty[i])));
        EXPECT_EQ(std::get<1>(r[i]), QStringLiteral("221"));
        EXPECT_EQ(std::get<2>(r[i]), std::get<1>(ucty[i]));
        // The document date is the payment's date, the pay day.
        EXPECT_EQ(std::get<4>(r[i]), vyplata);
    }
    // The tax is due five working days after Monday 12 April 2010; its bank text names the
    // tax office's account 77628031/0710 and the priority 2, a line each.
    EXPECT_EQ(std::get<3>(r[3]), QStringLiteral("2010-04-19"));
    EXPECT_EQ(std::get<5>(r[3]),
              QStringLiteral("77628031\n\n77628031\n0710\n\n\n\n\n\n\n\n\n\n2\n"));
    // The other payments are due on the pay day and name no account but their priority.
    EXPECT_EQ(std::get<3>(r[0]), vyplata);
    EXPECT_EQ(std::get<5>(r[0]), QStringLiteral("\n\n\n\n\n\n\n\n\n\n\n\n\n0\n"));
}

} // namespace
