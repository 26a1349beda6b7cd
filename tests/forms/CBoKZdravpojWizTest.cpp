#include "forms/CBoKZdravpojWiz.h"

#include "ZdravpojFixture.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoFormKontext.h"
#include "support/KontextTestu.h"
#include "support/StavProgramu.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

// The firm of SocpojTest with two health insurers of its own, 901 in Praha and 902 in Brno.
class ZdravpojWizTest : public ZdravpojZakladTest
{
protected:
    void SetUp() override
    {
        ZdravpojZakladTest::SetUp();
        prvni = pojistovna(QStringLiteral("901"), QStringLiteral("Praha"), QStringLiteral("Praha"));
        druha = pojistovna(QStringLiteral("902"), QStringLiteral("Brno"), QStringLiteral("Brno"));
    }

    QString p(qint32 id, const char* zbytek)
    {
        return QString::number(id) + QString::fromUtf8(zbytek);
    }
};

// A new employee's month has no insurer: the form refuses to go on without one (15273), then
// the choice becomes the current insurer, its number cut to 10 characters.
TEST_F(ZdravpojWizTest, TheFormViewSetsTheFirstInsurer)
{
    CBoKZdravpojWiz w(0, ParamKontextu(casovyStav));
    w.LoadPracovnik(&stroj());
    EXPECT_EQ(w.GetNactenaPojistovna(), 0);
    EXPECT_EQ(w.Validate(0), CBoKZdravpojWiz::kChybaBezPojistovny);
    w.VybratPojistovnu(prvni);
    EXPECT_EQ(w.m_organizace.nazev, QStringLiteral("Pojišťovna 901"));
    w.m_cisloPojistence = QStringLiteral("8555120002XY");
    ASSERT_EQ(w.Validate(0), 0);
    ASSERT_EQ(w.Save(1), 0);
    EXPECT_EQ(polozky(), QStringLiteral("%1/8555120002/0 -").arg(prvni));
}

// With a current insurer, another choice records a change valid from the processed month,
// which the form then shows; choosing the current insurer again removes the change.
TEST_F(ZdravpojWizTest, AnotherInsurerIsAChangeAndTheCurrentOneCancelsIt)
{
    ASSERT_TRUE(stroj().SetZdravPoj(prvni, QStringLiteral("123"), false, false));
    CBoKZdravpojWiz w(0, ParamKontextu(casovyStav));
    w.LoadPracovnik(&stroj());
    EXPECT_EQ(w.GetNactenaPojistovna(), prvni);
    EXPECT_EQ(w.m_cisloPojistence, QStringLiteral("123"));
    w.VybratPojistovnu(druha);
    w.m_druhPojistence = 1;
    ASSERT_EQ(w.Save(1), 0);
    EXPECT_EQ(polozky(), QStringLiteral("%1/123/0 %2/123/1 1").arg(prvni).arg(druha));

    CBoKZdravpojWiz znovu(0, ParamKontextu(casovyStav));
    znovu.LoadPracovnik(&stroj());
    EXPECT_EQ(znovu.GetNactenaPojistovna(), druha);
    EXPECT_EQ(znovu.m_druhPojistence, 1);
    znovu.VybratPojistovnu(prvni);
    znovu.m_druhPojistence = 0;
    ASSERT_EQ(znovu.Save(1), 0);
    EXPECT_EQ(polozky(), QStringLiteral("%1/123/0 -").arg(prvni));
}

// Import records: kind 5 changes the insurer (number and place find it; "#" at both takes the
// firm's default insurer, which equals the current one and so records no change); kind 45
// corrects the current insurer and leaves the item 6101 alone; field 6 "1" makes a foreigner,
// "300" (above a byte) a citizen.
TEST_F(ZdravpojWizTest, ImportRecordsChangeOrCorrectTheInsurer)
{
    ASSERT_TRUE(stroj().SetZdravPoj(prvni, QString(), false, false));
    ASSERT_TRUE(stroj().SetZarazeniUcet(QStringLiteral("777"), brno));
    CBoCasovyStav::ProgramovyStav()->GetKonfig().zdr_pojist = prvni;
    const struct
    {
        CAoVeta veta;
        const char* ocekavano;
    } pripady[] = {
        {{"@5", "101", "x", "#", "#", "#", "#"}, "%1//0 -"},
        {{"@5", "101", "x", "902", "Brno", "ABC", "1"}, "%1//0 %2/ABC/1 1"},
        {{"@5", "101", "x", "999", "Brno", "ABC", "300"}, "%1//0 %1/ABC/0 1"},
        {{"@45", "101", "x", "902", "Brno", "XYZ", "1"}, "%2/XYZ/1 %1/ABC/0 1"},
    };
    for (const auto& pr : pripady) {
        CBoKZdravpojWiz w(0, ParamKontextu(casovyStav));
        w.LoadVeta(pr.veta, 1, pr.veta.front() == QStringLiteral("@5") ? &stroj() : nullptr);
        ASSERT_EQ(w.Validate(1), 0);
        ASSERT_EQ(w.Save(1), 0);
        EXPECT_EQ(polozky(), QString::fromUtf8(pr.ocekavano).arg(prvni).arg(druha))
            << pr.veta.join(u'|').toStdString();
        EXPECT_EQ(urad(), brno);
        EXPECT_EQ(cislo(), QStringLiteral("777"));
    }
}

// Without any default insurer an unknown one is refused (15273).
TEST_F(ZdravpojWizTest, AnUnknownInsurerWithoutADefaultIsRefused)
{
    CBoCasovyStav::ProgramovyStav()->GetKonfig().zdr_pojist = 0;
    CBoKZdravpojWiz w(0, ParamKontextu(casovyStav));
    w.LoadVeta({"@5", "101", "x", "999", "Brno", "#", "#"}, 1, &stroj());
    EXPECT_EQ(w.Validate(1), CBoKZdravpojWiz::kChybaBezPojistovny);
}

// The import path without an engine gives an employee being entered (step 3) the firm's
// default office with an empty number; the steps move 3 -> 4 (insurer) -> 5 (office).
TEST_F(ZdravpojWizTest, AnEmployeeBeingEnteredGetsTheDefaultOffice)
{
    CBoCasovyStav::ProgramovyStav()->GetKonfig().soc_sprava = brno;
    stroj().SetStav(3);
    CBoKZdravpojWiz w(0, ParamKontextu(casovyStav));
    w.LoadVeta({"@5", "101", "x", "902", "Brno", "555", "#"}, 0, nullptr);
    EXPECT_EQ(w.GetSprava(), brno);
    ASSERT_EQ(w.Validate(1), 0);
    ASSERT_EQ(w.Save(1), 0);
    EXPECT_EQ(polozky(), QStringLiteral("%1/555/0 -").arg(druha));
    EXPECT_EQ(urad(), brno);
    EXPECT_EQ(stroj().GetStav(), 5);
}

// Handed the form context of the firm's period state while the program holds another one,
// without a data set or a configuration, the import of an employee being entered takes the
// context's default office, finds the insurer the record names among the context firm's
// organisations and, for "#", takes the context's default insurer.
TEST_F(ZdravpojWizTest, TheFormWorksInTheContextItIsHanded)
{
    casovyStav.GetKonfigZmeny().soc_sprava = brno;
    casovyStav.GetKonfigZmeny().zdr_pojist = prvni;
    stroj().SetStav(3);
    StavProgramu jiny(nullptr);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);
    const CBoFormKontext kontext(casovyStav);

    CBoKZdravpojWiz vychozi(0, ParamKontextu(casovyStav));
    vychozi.SetKontext(kontext);
    vychozi.LoadVeta({"@5", "101", "x", "#", "#", "#", "#"}, 0, nullptr);
    EXPECT_EQ(vychozi.GetNactenaPojistovna(), prvni);

    CBoKZdravpojWiz w(0, ParamKontextu(casovyStav));
    w.SetKontext(kontext);
    w.LoadVeta({"@5", "101", "x", "902", "Brno", "555", "#"}, 0, nullptr);
    EXPECT_EQ(w.GetSprava(), brno);
    EXPECT_EQ(w.GetNactenaPojistovna(), druha);
    ASSERT_EQ(w.Validate(1), 0);
    ASSERT_EQ(w.Save(1), 0);
    EXPECT_EQ(polozky(), QStringLiteral("%1/555/0 -").arg(druha));
    EXPECT_EQ(urad(), brno);
}
} // namespace
