// The accounting batch of a year's last quarter: a firm whose October, November and December
// 2010 the program computed, each month closed by the month-closing job and paid out on the
// 12th of the next month, posted to a chart of accounts on media of each record format and
// one in the bank mode.
//
// Each month by the rules of 2010, in crowns (as the March of CBoZdrojUcetnictviTest):
//   Novák 20 000, Svoboda 30 000, wages 50 000;
//   employee social 6.5 %: 1 300 + 1 950 = 3 250; health 4.5 %: 900 + 1 350 = 2 250;
//   tax advance 15 % of the super-gross wage (26 800 and 40 200) less the relief 2 070:
//   1 950 + 3 960 = 5 910; paid out 15 850 + 22 740 = 38 590 (3 250 + 2 250 + 5 910 +
//   38 590 = 50 000);
//   employer social 25 % 12 500, health 9 % 4 500; the office's base 50 000 x 25 % is the same
//   12 500, so no correction.
// December, the quarter's and the year's last month, adds the firm's items:
//   liability insurance 0.42 % of the quarter's base 3 x 50 000 = 150 000: 630 (6110);
//   FKSP 2 % of December's 50 000: 1 000 (6112);
//   the year's levy for not employing disabled persons, stored as 5 000 050 hundredths:
//   50 000.5 rounded half away from zero, 50 001 (6111).
// November, no quarter's end, has the FKSP alone.

#include "TichyPrubeh.h"
#include "UcetnictviFixture.h"
#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoOrganizace.h"
#include "common/DatumInline.h"
#include "payroll/core/CAoStavMes.h"
#include "payroll/core/CBoStavDefault.h"
#include "payroll/core/CBoStavMes.h"
#include "payroll/core/CBoStavZps.h"
#include "payroll/jobs/CBoPrepocetZpracovani.h"

#include <gtest/gtest.h>
#include <map>
#include <tuple>
#include <vector>

namespace {

class UcetniKonecRokuTest : public UcetnictviFixture
{
protected:
    void SetUp() override
    {
        UcetnictviFixture::SetUp();
        m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 10, 2010, 0, 0, 0, 0, 0, 0);
        definuj(kPlat, 1, 0x01 | 0x08 | 0x10 | 0x40, CAoObdobi(10, 2010));
        ASSERT_NO_FATAL_FAILURE(vyplaty(10));
        m_novak = zamestnanecKvartalu("Novák", "1", 20000);
        m_svoboda = zamestnanecKvartalu("Svoboda", "2", 30000);
        ASSERT_NO_FATAL_FAILURE(uzavrit());
        ASSERT_NO_FATAL_FAILURE(vyplaty(11));
        ASSERT_NO_FATAL_FAILURE(uzavrit());
        ASSERT_NO_FATAL_FAILURE(vyplaty(12));
        ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(12, 2010));

        CBoStavDefault& defaulty = CBoCasovyStav::ProgramovyStav()->GetStavDefault();
        CAoStavZpsSum::Hodnoty ozp =
            CBoCasovyStav::ProgramovyStav()->GetStavZps().GetRokHodnoty(2010);
        ozp.rplatbakc_kc = 5000050;
        m_stav->AddTransRef();
        defaulty.SetProcenta(true, 2010, defaulty.GetProcNahrSv(2010, 0),
                             defaulty.GetProcPrekOrg(2010, 0), 42, 200,
                             defaulty.GetProcDalsiP(2010, 0));
        CBoCasovyStav::ProgramovyStav()->GetStavZps().SetRok(true, 2010, ozp);
        m_stav->CommitTrans();

        m_ucty["524/200"] = ucet(1, "524", "200", "Zákonné pojištění odpovědnosti");
        m_ucty["524/300"] = ucet(1, "524", "300", "Příděl FKSP");
        m_ucty["524/400"] = ucet(1, "524", "400", "Odvod za neplnění podílu OZP");
        m_ucty["379/100"] = ucet(2, "379", "100", "Jiné závazky");
        m_ucty["419/100"] = ucet(2, "419", "100", "FKSP");
        m_ucty["379/100md"] = ucet(1, "379", "100", "Jiné závazky");
        m_ucty["419/100md"] = ucet(1, "419", "100", "FKSP");
        uctyRoku();
    }

    // The components and their accounts, in the catalogue of the month in use.
    void uctyRoku()
    {
        prirad(kPlat, "521/100", "331/100");
        prirad(3016, "331/100md", "336/100");
        prirad(3025, "331/100md", "336/200");
        prirad(3008, "331/100md", "342/100");
        prirad(3070, "331/100md", "342/100");
        prirad(5099, "331/100md", "221/100");
        prirad(6006, "524/100", "336/100");
        prirad(6008, "524/100", "336/200");
        prirad(6110, "524/200", "379/100");
        prirad(6111, "524/400", "379/100");
        prirad(6112, "524/300", "419/100");
        prirad(6120, "379/100md", "221/100");
        prirad(6121, "379/100md", "221/100");
        prirad(6122, "419/100md", "221/100");
    }

    // The month's advances on the 25th, its settlement paid out on the 12th of the next month.
    void vyplaty(quint8 mesic)
    {
        CAoStavMes::Hodnoty h;
        h.vypzal = InitDatum(2010, mesic, 25);
        h.vyuct = mesic == 12 ? InitDatum(2011, 1, 12) : InitDatum(2010, mesic + 1, 12);
        m_stav->AddTransRef();
        CBoCasovyStav::ProgramovyStav()->GetStavMes().SetMesic(true, quint16(1000 + mesic), h);
        m_stav->CommitTrans();
    }

    // The employee's October entered, stored and computed; the wage, the working time and the
    // assignment go on into the following months.
    qint32 zamestnanecKvartalu(const char* prijmeni, const char* osobniCislo, qint32 mzda)
    {
        constexpr quint16 trvala = 0x80;
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        s.NovyPracovnik();
        s.m_pracovnik.prijmeni = QString::fromUtf8(prijmeni);
        s.m_pracovnik.jmeno = QStringLiteral("Jan");
        s.m_pracovnik.osobni_cislo = QString::fromUtf8(osobniCislo);
        s.m_pracovnik.nema_rodcis = 1;
        CAoPracPomerS pomer(1);
        pomer.praczac = InitDatum(2005, 1, 1);
        pomer.SetNemPojZac(pomer.praczac);
        pomer.SetZdrPojZac(pomer.praczac);
        s.m_pomery = {pomer};
        s.CreatePomerMesice(s.m_mesic);
        CBoPomerMes& mes = *s.m_mesic.FindPomer(1);
        mes.AddPolozka(celyPolozka(kPlat, 0, mzda * 100, trvala));
        mes.AddPolozka(celyPolozka(6000, 480, 480, 0x0200 | trvala));
        s.m_mesic.InsertPolozka(celyPolozka(6100, kUtvar, kUtvar, trvala));
        s.m_mesic.InsertSrazkaPodleKodu(CBoSrazkaS(celyPolozka(5099, 0)));
        s.AddDanRokVlastni(2010, true);
        s.GetDanRok(2010)->polozky.push_back({1, 1, 0, SetMesicniPriznaky(0, 1, 12, 3)});
        const qint32 id = UlozitOtevritSpocitat(s);
        EXPECT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
        m_ids.insert(id);
        return id;
    }

    void uzavrit()
    {
        CAoObdobi dalsi = CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi();
        dalsi.Next();
        TichyPrubeh prubeh;
        m_stav->RunVyuctovani(CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef(), prubeh,
                              InitDatum(dalsi.GetRok(), dalsi.GetMesic(), 12));
        ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), dalsi);
    }

    // The accounting run of the medium's report in the month: December is the current one,
    // November the past period the clerk selects.
    void spustitV(quint16 kodLst, quint8 mesic, CBoPrubehSeZrusenim* prubeh = nullptr)
    {
        const CAoObdobi obdobi(mesic, 2010);
        m_stav->SelectMinuleObdobi(
            obdobi.IsEqual(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi()) ? CAoObdobi()
                                                                                 : obdobi);
        uctyRoku();
        m_mesic = mesic;
        CBoZdrojeTovarna tovarna;
        RegisterZdrojUcetnictvi(tovarna);
        CZulpasZdrojeSestav beh(*m_stav, &m_sestavy, *m_beh);
        beh.SetPrubeh(prubeh);
        beh.SetTovarna(tovarna);
        beh.AddZdroj(kodLst);
        beh.RunForVyber(obdobi, m_ids, 0, 0, 1, 1);
        beh.ReleaseZdroje();
        m_stav->SelectMinuleObdobi(CAoObdobi());
    }

    // The batch summed by account and side (a debit row's account, a credit row's account).
    std::map<QString, qint64> podleUctuAStrany()
    {
        std::map<QString, qint64> s;
        for (const RadekUcetni& r : radky())
            s[r.md + u' ' + r.klic] += r.castka;
        return s;
    }

    qint32 m_novak = 0;
    qint32 m_svoboda = 0;
};

// The turnover rows of December, by hand above, in key order (debit account, then credit).
const std::vector<std::tuple<const char*, const char*, qint32>> kProsinecObratove{
    {"331/100", "221/100", 3859000}, {"331/100", "336/100", 325000},
    {"331/100", "336/200", 225000},  {"331/100", "342/100", 591000},
    {"521/100", "331/100", 5000000}, {"524/100", "336/100", 1250000},
    {"524/100", "336/200", 450000},  {"524/200", "379/100", 63000},
    {"524/300", "419/100", 100000},  {"524/400", "379/100", 5000100}};

TEST_F(UcetniKonecRokuTest, DecemberByTurnoverPostsTheMonthWithTheQuartersAndTheYearsItems)
{
    spustitV(medium(2), 12);
    const std::vector<RadekUcetni> r = radky();
    ASSERT_EQ(r.size(), kProsinecObratove.size());
    qint64 md331 = 0;
    qint64 dal331 = 0;
    for (size_t i = 0; i < r.size(); ++i) {
        const auto& [md, dal, castka] = kProsinecObratove[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(r[i].md, QString::fromLatin1(md));
        EXPECT_EQ(r[i].dal, QString::fromLatin1(dal));
        EXPECT_EQ(r[i].castka, castka);
        EXPECT_EQ(r[i].cislo, qint32(i + 1));
        EXPECT_EQ(r[i].doklad, QStringLiteral("M%1").arg(i + 1, 4, 10, QLatin1Char('0')));
        EXPECT_EQ(r[i].znam, QStringLiteral("+"));
        EXPECT_EQ(r[i].den, QStringLiteral("2010-12-31"));
        EXPECT_EQ(r[i].splatnost, QStringLiteral("2011-01-12"));
        // Firm-level postings carry no employee.
        EXPECT_TRUE(r[i].osobniCislo.isEmpty());
        if (r[i].md.startsWith(QLatin1String("331")))
            md331 += r[i].castka;
        if (r[i].dal.startsWith(QLatin1String("331")))
            dal331 += r[i].castka;
    }
    // The employees' account balances: what was withheld and paid equals the wages.
    EXPECT_EQ(md331, 5000000);
    EXPECT_EQ(dal331, 5000000);
    EXPECT_EQ(r[7].text, QStringLiteral("Zákonné pojištění odpovědnosti\tJiné závazky\t"));
}

TEST_F(UcetniKonecRokuTest, DecemberByMovementAndByDoubleEntryBalancesToTheHundredth)
{
    // Every posting is a debit row and a credit row of the same amount; summed by account and
    // side from the turnover rows above. Debits and credits each 16 863 100 hundredths.
    const std::map<QString, qint64> ocekavane{
        {QStringLiteral("331/100 MD"), 5000000},  {QStringLiteral("521/100 MD"), 5000000},
        {QStringLiteral("524/100 MD"), 1700000},  {QStringLiteral("524/200 MD"), 63000},
        {QStringLiteral("524/300 MD"), 100000},   {QStringLiteral("524/400 MD"), 5000100},
        {QStringLiteral("221/100 DAL"), 3859000}, {QStringLiteral("331/100 DAL"), 5000000},
        {QStringLiteral("336/100 DAL"), 1575000}, {QStringLiteral("336/200 DAL"), 675000},
        {QStringLiteral("342/100 DAL"), 591000},  {QStringLiteral("379/100 DAL"), 5063100},
        {QStringLiteral("419/100 DAL"), 100000}};
    for (const quint16 format : {1, 3}) {
        SCOPED_TRACE(format);
        spustitV(medium(format), 12);
        EXPECT_EQ(podleUctuAStrany(), ocekavane);
        const std::vector<RadekUcetni> r = radky();
        qint64 md = 0;
        qint64 dal = 0;
        for (size_t i = 0; i < r.size(); ++i) {
            (r[i].klic == QLatin1String("MD") ? md : dal) += r[i].castka;
            // A row's debit and credit columns name the same account of its side.
            EXPECT_EQ(r[i].md, r[i].dal) << i;
            EXPECT_EQ(r[i].cislo, qint32(i + 1)) << i;
        }
        EXPECT_EQ(md, 16863100);
        EXPECT_EQ(dal, 16863100);
        if (format == 3) {
            // Double entry: each posting's debit row comes right before its credit row.
            ASSERT_EQ(r.size(), 2 * kProsinecObratove.size());
            for (size_t i = 0; i < kProsinecObratove.size(); ++i) {
                const auto& [mdUcet, dalUcet, castka] = kProsinecObratove[i];
                EXPECT_EQ(r[2 * i].md, QString::fromLatin1(mdUcet)) << i;
                EXPECT_EQ(r[2 * i].klic, QStringLiteral("MD")) << i;
                EXPECT_EQ(r[2 * i + 1].md, QString::fromLatin1(dalUcet)) << i;
                EXPECT_EQ(r[2 * i + 1].klic, QStringLiteral("DAL")) << i;
                EXPECT_EQ(r[2 * i].castka, castka) << i;
                EXPECT_EQ(r[2 * i + 1].castka, castka) << i;
            }
        }
    }
}

TEST_F(UcetniKonecRokuTest, NovemberHasNoQuarterOrYearItemsAndACancelledRunKeepsWhatItPosted)
{
    // November, selected as the past period: the month's postings and its FKSP of 1 000, no
    // liability insurance (not a quarter's last month) and no levy (not December); dated the
    // month's last day and due on its pay-out, 12 December.
    const quint16 kod = medium(2);
    spustitV(kod, 11);
    std::map<QString, qint32> podleUctu;
    for (const RadekUcetni& r : radky()) {
        podleUctu[r.md + u' ' + r.dal] += r.castka;
        EXPECT_EQ(r.den, QStringLiteral("2010-11-30"));
        EXPECT_EQ(r.splatnost, QStringLiteral("2010-12-12"));
    }
    std::map<QString, qint32> ocekavane;
    for (const auto& [md, dal, castka] : kProsinecObratove)
        ocekavane[QString::fromLatin1(md) + u' ' + QString::fromLatin1(dal)] = castka;
    ocekavane.erase(QStringLiteral("524/200 379/100"));
    ocekavane.erase(QStringLiteral("524/400 379/100"));
    EXPECT_EQ(podleUctu, ocekavane);

    // December's run, cancelled after the first employee, writes Novák's postings and the
    // firm's items of what it collected; November's batch is gone, not given as December's.
    // By hand, in crowns: Novák's month (20 000) pays out 15 850, social 1 300, health 900,
    // tax 1 950; the employer's social 25 % 5 000 (the office's base 20 000 x 25 % the same, no
    // correction) and health 9 % 1 800; the liability insurance 0.42 % of his quarter
    // 3 x 20 000 = 60 000: 252; the FKSP 2 % of 20 000: 400; the year's levy, stored, 50 001.
    class Zruseni : public CBoPrubehSeZrusenim
    {
    public:
        void Create(int, const QString&) override {}
        void SetMessage(const QString&) override {}
        void SetRange(int, int) override {}
        void StepIt() override {}
        void BeginWaitCursor() override {}
        void EndWaitCursor() override {}
        bool CheckCancel() override { return true; }
    } zruseni;
    spustitV(kod, 12, &zruseni);
    podleUctu.clear();
    for (const RadekUcetni& r : radky()) {
        podleUctu[r.md + u' ' + r.dal] += r.castka;
        EXPECT_EQ(r.den, QStringLiteral("2010-12-31"));
    }
    EXPECT_EQ(podleUctu, (std::map<QString, qint32>{{QStringLiteral("331/100 221/100"), 1585000},
                                                    {QStringLiteral("331/100 336/100"), 130000},
                                                    {QStringLiteral("331/100 336/200"), 90000},
                                                    {QStringLiteral("331/100 342/100"), 195000},
                                                    {QStringLiteral("521/100 331/100"), 2000000},
                                                    {QStringLiteral("524/100 336/100"), 500000},
                                                    {QStringLiteral("524/100 336/200"), 180000},
                                                    {QStringLiteral("524/200 379/100"), 25200},
                                                    {QStringLiteral("524/300 419/100"), 40000},
                                                    {QStringLiteral("524/400 379/100"), 5000100}}));
}

TEST_F(UcetniKonecRokuTest, InTheBankModeDecemberPaysEachLiabilityFromTheBank)
{
    // The bank mode posts each item's credit account against the bank's 221, dated and due
    // on the pay day, 12 January 2011, never a negative row. By hand, in crowns:
    //   221 (the payout 38 590 and the firm's payments 6120 630, 6121 50 001, 6122 1 000):
    //   90 221; 331 the wages 50 000; 336/100 social 3 250 + 12 500 = 15 750; 336/200 health
    //   2 250 + 4 500 = 6 750; 342 the tax 5 910; 379 the liability insurance 630 and the levy
    //   50 001 = 50 631; 419 the FKSP 1 000.
    for (const char* synt : {"336", "342"})
        for (const char* anal : {"100", "200"})
            ucet(1, synt, anal, "Závazek");
    const qint32 beznyMd = ucet(1, "221", "100", "Bankovní účet");
    spustitV(medium(2, 3, false, m_ucty["221/100"],
                    [beznyMd](CAoUcetniMedium& m) { m.bezny_ucet_md = beznyMd; }),
             12);
    const std::vector<std::pair<const char*, qint32>> ocekavane{
        {"221/100", 9022100}, {"331/100", 5000000}, {"336/100", 1575000}, {"336/200", 675000},
        {"342/100", 591000},  {"379/100", 5063100}, {"419/100", 100000}};
    const std::vector<RadekUcetni> r = radky();
    ASSERT_EQ(r.size(), ocekavane.size());
    for (size_t i = 0; i < r.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r[i].md, QString::fromLatin1(ocekavane[i].first));
        EXPECT_EQ(r[i].dal, QStringLiteral("221/100"));
        EXPECT_EQ(r[i].castka, ocekavane[i].second);
        EXPECT_EQ(r[i].cislo, qint32(i + 1));
        EXPECT_EQ(r[i].den, QStringLiteral("2011-01-12"));
        EXPECT_EQ(r[i].splatnost, QStringLiteral("2011-01-12"));
    }
}

} // namespace
