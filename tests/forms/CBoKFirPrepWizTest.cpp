// The recalculations of the recalculation page without its window: the sums of an employee
// month, and the rebuild of the month tax state on a data set with an employee saved by the
// payroll engine.

#include "forms/CBoKFirPrepWiz.h"

#include "PreplatkyDaneFixture.h"
#include "common/CAoPracPrepocet.h"
#include "forms/CBoPreplatkyDanePrepocet.h"
#include "forms/IFirPrepoctyDokument.h"
#include "forms/PreplatkyDaneSumy.h"
#include "support/KontextTestu.h"

#include <gtest/gtest.h>

namespace {

// One item of a month for the sums.
struct SumyPolozka
{
    quint16 kod;
    qint32 hodnota;
    qint32 pocjed;
    qint32 pocdal;
    quint16 informace;
    quint8 odkud;
};

struct SumyPripad
{
    const char* nazev;
    SumyPolozka polozka;
    std::array<qint32, 4> dan;
    qint32 srazkova;
    qint32 socialni;
    qint32 zdravotni;
};

// Each expected value worked out from the table of the accumulation.
const SumyPripad kSumyPripady[] = {
    {"advance tax: every family", {3008, 1000, 0, 0, 0, 0}, {1000, 1000, 1000, 1000}, 0, 0, 0},
    {"credit: every family", {3070, -300, 0, 0, 0, 0}, {-300, -300, -300, -300}, 0, 0, 0},
    {"child credit: every family", {3075, -100, 0, 0, 0, 0}, {-100, -100, -100, -100}, 0, 0, 0},
    // h 900, pj 100, pd 50: 900-100-50 = 750 twice, 900-100 = 800, 900.
    {"tax by amount", {3010, 900, 100, 50, 0, 0}, {750, 750, 800, 900}, 0, 0, 0},
    // pd -500, h - pd = 300: b = -500 + 300 = -200 (not above 0), r = 0.
    {"own settlement refund", {3013, -200, 0, -500, 0x04, 0}, {0, -200, -200, -200}, 0, 0, 0},
    // pd -500, h - pd = 700: b + r = 200 is above 0, so b = 0 and r = 0.
    {"refund covered", {3013, 200, 0, -500, 0x04, 0}, {0, 0, 0, 0}, 0, 0, 0},
    // Of another origin the parts stay: b = -500, b + r = -200.
    {"settlement of a past month", {3013, -200, 0, -500, 0x04, 3}, {0, -500, -200, -200}, 0, 0, 0},
    {"settlement without the split", {3013, -350, 0, -500, 0, 0}, {0, -350, -350, -350}, 0, 0, 0},
    {"tax bonus", {3076, -500, 0, 0, 0, 0}, {0, 0, 0, -500}, 0, 0, 0},
    {"withholding 3009", {3009, 150, 0, 0, 0, 0}, {0, 0, 0, 0}, 150, 0, 0},
    {"withholding 3011", {3011, 160, 0, 0, 0, 0}, {0, 0, 0, 0}, 160, 0, 0},
    {"withholding 3012", {3012, 170, 0, 0, 0, 0}, {0, 0, 0, 0}, 170, 0, 0},
    {"social 3016", {3016, 650, 0, 0, 0, 0}, {0, 0, 0, 0}, 0, 650, 0},
    {"pension 3019", {3019, 50, 0, 0, 0, 0}, {0, 0, 0, 0}, 0, 50, 0},
    {"health 3025", {3025, 450, 0, 0, 0, 0}, {0, 0, 0, 0}, 0, 0, 450},
    {"other codes are ignored", {3040, 999, 0, 0, 0, 0}, {0, 0, 0, 0}, 0, 0, 0},
};

TEST(PreplatkyDaneSumyTest, EachItemAddsToItsFamilies)
{
    for (const SumyPripad& p : kSumyPripady) {
        SCOPED_TRACE(p.nazev);
        CBoPracMes mesic;
        const SumyPolozka& z = p.polozka;
        mesic.m_dane.push_back(CBoMzdaS(z.hodnota, 0, z.pocjed, z.pocdal, 0, 0, 0, 0, z.informace,
                                        0, 0, 0, 0, 0, 0, z.odkud, z.kod, 1));
        const PreplatkyDaneSumy s = SectiPreplatkyDane(mesic);
        EXPECT_EQ(s.dan, p.dan);
        EXPECT_EQ(s.srazkova, p.srazkova);
        EXPECT_EQ(s.socialni, p.socialni);
        EXPECT_EQ(s.zdravotni, p.zdravotni);
    }
}

using FirPrepWizTest = PreplatkyDaneTest;

TEST_F(FirPrepWizTest, TheTaxStateIsRebuiltFromTheStoredMonths)
{
    ulozeneMesice();
    CBoKFirPrepWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    QStringList denik;
    wiz.SetProgressFactory([&] { return std::make_unique<TestProgress>(denik); });
    ASSERT_EQ(wiz.Prepocet(CBoKFirPrepWiz::kIdPreplatky), QString());

    // In crowns, the rows keep hundredths. January, first settlement: the families made running
    // (-2000, -2020, -2050, -2090), the employee's 1000 added to each (-1000, -1020, -1050, -1090)
    // and settled: slv stays, dan -1020 + 1000 = -20, rok -1050 + 1000 + 20 = -30, mes -1090 + 1000
    // + 20 + 30 = -40. Social 650 and health 450 lower the offices' overpayments -2000 and -1000.
    EXPECT_EQ(radek(901, kFinUrad), "-100000/-2000/-3000/-4000/-50000 0/0/0/0/0");
    EXPECT_EQ(radek(901, kSprava), "0/0/0/0/-135000 0/0/0/0/0");
    EXPECT_EQ(radek(901, kPojistovna), "0/0/0/0/-55000 0/0/0/0/0");
    // February carried from January with running sums (-1000, -1020, -1050, -1090) and no
    // employee at the pay date of January; settled back to -1000/-20/-30/-40. Its po1 group
    // is cleared when March is prepared, February having no first settlement.
    EXPECT_EQ(radek(902, kFinUrad), "-100000/-2000/-3000/-4000/-50000 0/0/0/0/0");
    EXPECT_EQ(radek(902, kSprava), "0/0/0/0/-135000 0/0/0/0/0");
    // March receives February's pay-date employee: 1200 advance tax and the settlement refund
    // -200 (families 1200, 1000, 1000, 1000) on -1000, -1020, -1050, -1090 give 200, -20,
    // -50, -90; settled: the due slv becomes 0, rok -50 + 20 = -30, mes -90 + 20 + 30 = -40.
    // Withholding 150 on -500 gives -350; social -1350 + 700 = -650; health -550 + 500 = -50.
    EXPECT_EQ(radek(903, kFinUrad), "0/-2000/-3000/-4000/-35000 0/-2000/-3000/-4000/-35000");
    EXPECT_EQ(radek(903, kSprava), "0/0/0/0/-65000 0/0/0/0/-65000");
    EXPECT_EQ(radek(903, kPojistovna), "0/0/0/0/-5000 0/0/0/0/-5000");
    // The period state holds what was stored.
    const CAoStavMes* brezen = CBoCasovyStav::ProgramovyStav()->GetStavMes().Find(903);
    ASSERT_NE(brezen, nullptr);
    const CAoStavDan* urad = brezen->FindDan(kFinUrad);
    ASSERT_NE(urad, nullptr);
    EXPECT_EQ(urad->prepldansr, -35000);

    // One pass per settlement part: January both (its first settlement paid on 5 February,
    // the pay date 12 February), February only the pay date (12 March). The employee has no
    // first name.
    const QString pracovnik =
        QStringLiteral("(%1) Zpracovává pracovník - Nováková  [Výroba]").arg(m_pracovnik);
    EXPECT_EQ(denik,
              (QStringList{"create 6560 Pekárna",
                           "Přepočet všech pracovníků, Leden 2009(  5. 2.2009 )", "range 0-1",
                           pracovnik, "step", "Přepočet všech pracovníků, Leden 2009( 12. 2.2009 )",
                           "range 0-0", "Přepočet všech pracovníků, Únor 2009( 12. 3.2009 )",
                           "range 0-1", pracovnik, "step"}));
    EXPECT_FALSE(CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef().IsOtevren());
}

TEST_F(FirPrepWizTest, AFailedRebuildLeavesTheTaxStateAsItWas)
{
    ulozeneMesice();
    // January's advance tax of -10 000 crowns, -1 000 000 hundredths, would take the office's
    // family below the 32-bit range.
    sql("UPDATE STAV_MES_DAN SET preplslv = -2147000000 WHERE mesic = 901 AND fuorg_id = 77");
    sql(QStringLiteral("UPDATE DAN SET hodnota = -10000 WHERE mesic = 901 AND kod = 3008"));
    CBoCasovyStav::ProgramovyStav()->GetStavMes().Clear();
    ASSERT_TRUE(StavTabulky::LoadStavMes(CBoCasovyStav::ProgramovyStav()->GetStavMes()));
    const QString pred = radek(901, kSprava) + radek(901, kFinUrad);

    CBoKFirPrepWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    wiz.SetProgressFactory([] { return std::make_unique<TestProgress>(); });
    const QString chyba = wiz.Prepocet(CBoKFirPrepWiz::kIdPreplatky);
    EXPECT_TRUE(chyba.contains(QStringLiteral("preplslv"))) << chyba.toStdString();

    // The social-security office had its 650 booked before the failure: gone again.
    EXPECT_EQ(radek(901, kSprava) + radek(901, kFinUrad), pred);
    EXPECT_EQ(radek(902, kFinUrad), QString());
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetStavMes().Find(901)->FindDan(kSprava)->prepldansr,
              -200000);
    EXPECT_FALSE(CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef().IsOtevren());
}

TEST_F(FirPrepWizTest, TheRebuildStartsAtTheFirstAvailableMonthOfTheYear)
{
    CBoPreplatkyDanePrepocet prepocet(*m_stav);
    EXPECT_EQ(prepocet.GetPrvniMesic(), CAoObdobi(1, 2009));
    // In January the year before is walked, but not before the first month of the data.
    m_stav->SetKonfigObdobi(6, 2008, 6, 2008, 1, 2009, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(prepocet.GetPrvniMesic(), CAoObdobi(6, 2008));
    // With the current month as the first month of the data nothing lies before it.
    m_stav->SetKonfigObdobi(1, 2009, 1, 2009, 1, 2009, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(prepocet.GetPrvniMesic(), CAoObdobi(1, 2009));
    const QString pred = radek(901, kFinUrad);
    TestProgress progress;
    prepocet.Run(progress);
    EXPECT_EQ(radek(901, kFinUrad), pred);
    EXPECT_EQ(progress.zaznam.count(QStringLiteral("step")), 0);
}

TEST_F(FirPrepWizTest, TheSpareRowsDoNothingAndThePageStoresNothing)
{
    CBoKFirPrepWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    QStringList denik;
    wiz.SetProgressFactory([&] { return std::make_unique<TestProgress>(denik); });
    for (const int id :
         {CBoKFirPrepWiz::kIdRezerva1, CBoKFirPrepWiz::kIdRezerva2, CBoKFirPrepWiz::kIdRezerva3})
        EXPECT_EQ(wiz.Prepocet(id), QString());
    EXPECT_TRUE(denik.isEmpty());
    EXPECT_EQ(wiz.Validate(0), 0);
    EXPECT_EQ(wiz.Save(0), 0);
}

TEST_F(FirPrepWizTest, TheSicknessRecalculationComputesAndSavesEveryEmployee)
{
    CBoKFirPrepWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    QStringList denik;
    wiz.SetProgressFactory([&] { return std::make_unique<TestProgress>(denik); });
    ASSERT_EQ(wiz.Prepocet(CBoKFirPrepWiz::kIdNemocenske), QString());
    EXPECT_EQ(denik.mid(0, 3), (QStringList{QStringLiteral("create 6560 Pekárna"),
                                            QStringLiteral("Přepočet všech pracovníků"),
                                            QStringLiteral("range 0-1")}));
    EXPECT_TRUE(denik.contains(
        QStringLiteral("(%1) Zpracovává pracovník - Nováková  [Výroba]").arg(m_pracovnik)));
    EXPECT_EQ(denik.last(), "step");
    EXPECT_FALSE(CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef().IsOtevren());
    EXPECT_FALSE(m_stav->HasSemafor(CBoCasovyStav::kSemaforPracovnik));
}

TEST_F(FirPrepWizTest, TheIncomeRecalculationsWalkEveryEmployeeInOneScope)
{
    for (const int id :
         {CBoKFirPrepWiz::kIdDanAktualni, CBoKFirPrepWiz::kIdDanMinuly, CBoKFirPrepWiz::kIdSsp}) {
        SCOPED_TRACE(id);
        CBoKFirPrepWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
        QStringList denik;
        wiz.SetProgressFactory([&] { return std::make_unique<TestProgress>(denik); });
        ASSERT_EQ(wiz.Prepocet(id), QString());
        EXPECT_TRUE(denik.contains(
            QStringLiteral("(%1) Zpracovává pracovník - Nováková  [Výroba]").arg(m_pracovnik)))
            << denik.join(u'\n').toStdString();
        EXPECT_EQ(denik.count(QStringLiteral("step")), 1);
        EXPECT_EQ(m_data.GetTransScope().GetDepth(), 0);
        EXPECT_FALSE(CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef().IsOtevren());
    }
}

// The document's recomputations as the page asks for them.
class PrepocetDokument : public IFirPrepoctyDokument
{
public:
    bool ComputePracovnici(int flag) override
    {
        volani << QStringLiteral("pritomnost %1").arg(flag);
        return true;
    }
    bool ComputePracovniciZmena(CAoPracPrepocet& pozadavek) override
    {
        volani << (dynamic_cast<CAoPracPrMinVse*>(&pozadavek) ? QStringLiteral("minulost vse")
                                                              : QStringLiteral("minulost jina"));
        return true;
    }

    QStringList volani;
};

TEST_F(FirPrepWizTest, TheEmployeeRecomputationsAreTheDocuments)
{
    PrepocetDokument dokument;
    SetFirPrepoctyDokument(&dokument);
    CBoKFirPrepWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    EXPECT_EQ(wiz.Prepocet(CBoKFirPrepWiz::kIdPritomnost), QString());
    EXPECT_EQ(wiz.Prepocet(CBoKFirPrepWiz::kIdMinulost), QString());
    SetFirPrepoctyDokument(nullptr);
    // The whole history is asked for with the request without period bounds.
    EXPECT_EQ(dokument.volani, (QStringList{"pritomnost 0", "minulost vse"}));
}

} // namespace
