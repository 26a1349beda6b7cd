#include "forms/CBoKSocpojWiz.h"

#include "SocpojFixture.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoPracMes.h"
#include "support/KontextTestu.h"
#include "support/StavProgramu.h"

#include <gtest/gtest.h>

namespace {

using SocpojWizTest = SocpojTest;

// A new employee's month has an item 6101 without an office or a number; the chosen office
// brings its number, name and one-line address (street line "Brno, Veveří 5", then postcode
// with the post office "60200 Brno 2").
TEST_F(SocpojWizTest, LoadsTheEmptyItemAndShowsTheChosenOffice)
{
    CBoKSocpojWiz w(0, ParamKontextu(casovyStav));
    w.LoadPracovnik(&stroj());
    EXPECT_EQ(w.m_cisloPojistence, QString());
    EXPECT_EQ(w.GetSprava(), 0);
    EXPECT_EQ(w.m_adresaText, QString());

    w.VybratSpravu(brno);
    EXPECT_EQ(w.GetSprava(), brno);
    EXPECT_EQ(w.m_organizace.ico_kod, QStringLiteral("713"));
    EXPECT_EQ(w.m_organizace.nazev, QStringLiteral("OSSZ Brno-město"));
    EXPECT_EQ(w.m_adresaText, QStringLiteral("Brno, Veveří 5, 60200 Brno 2"));

    // Nothing chosen clears the office and its texts.
    w.VybratSpravu(0);
    EXPECT_EQ(w.GetSprava(), 0);
    EXPECT_EQ(w.m_organizace.nazev, QString());
    EXPECT_EQ(w.m_adresaText, QString());
}

// The number is packed into three words, 4 + 4 + 2 characters, the first character in the
// lowest byte, the rest zero, and a number longer than 10 characters is cut:
// "1234" = 0x34333231 = 875770417, "5678" = 0x38373635 = 943142453, "90" = 0x3039 = 12345;
// "A1B" = 0x00423141 = 4337985.
TEST_F(SocpojWizTest, SavesTheOfficeAndThePackedNumberIntoTheStoredItem)
{
    const struct
    {
        const char* zadano;
        const char* ulozeno;
        const char* polozka;
    } pripady[] = {
        {"1234567890ABC", "1234567890", "%1:875770417:943142453:12345"},
        {"A1B", "A1B", "%1:4337985:0:0"},
        {"", "", "%1:0:0:0"},
    };
    for (const auto& p : pripady) {
        CBoKSocpojWiz w(0, ParamKontextu(casovyStav));
        w.LoadPracovnik(&stroj());
        w.VybratSpravu(brno);
        w.m_cisloPojistence = QString::fromUtf8(p.zadano);
        ASSERT_EQ(w.Validate(0), 0);
        ASSERT_EQ(w.Save(0), 0);
        const qint32 id = ulozitAOtevrit();
        EXPECT_EQ(ulozenaPolozka(id), QString::fromUtf8(p.polozka).arg(brno)) << p.zadano;
        EXPECT_EQ(cislo(), QString::fromUtf8(p.ulozeno)) << p.zadano;
        CBoKSocpojWiz znovu(0, ParamKontextu(casovyStav));
        znovu.LoadPracovnik(&stroj());
        EXPECT_EQ(znovu.GetSprava(), brno);
        EXPECT_EQ(znovu.m_cisloPojistence, QString::fromUtf8(p.ulozeno));
    }
}

// In the guided sequence the step needs an office (15274) and moves the step state from 4 to
// 5; outside it an empty office is accepted and saved as 0.
TEST_F(SocpojWizTest, TheGuidedStepNeedsAnOfficeAndMovesOn)
{
    stroj().SetStav(4);
    pristup.krok = 'd';
    CBoKSocpojWiz w(0, ParamKontextu(casovyStav));
    EXPECT_EQ(w.Validate(0), CBoKSocpojWiz::kChybaBezSpravy);
    w.VybratSpravu(praha);
    w.VybratSpravu(0);
    EXPECT_EQ(w.Validate(0), CBoKSocpojWiz::kChybaBezSpravy);
    w.VybratSpravu(praha);
    w.m_cisloPojistence = QStringLiteral("8555120002");
    ASSERT_EQ(w.Validate(0), 0);
    ASSERT_EQ(w.Save(0), 0);
    EXPECT_EQ(stroj().GetStav(), 5);
    EXPECT_EQ(urad(), praha);
    EXPECT_EQ(cislo(), QStringLiteral("8555120002"));

    pristup.krok = 0;
    CBoKSocpojWiz bezKroku(0, ParamKontextu(casovyStav));
    bezKroku.LoadPracovnik(&stroj());
    bezKroku.VybratSpravu(0);
    ASSERT_EQ(bezKroku.Validate(0), 0);
    ASSERT_EQ(bezKroku.Save(0), 0);
    EXPECT_EQ(urad(), 0);
    EXPECT_EQ(cislo(), QStringLiteral("8555120002"));
    EXPECT_EQ(stroj().GetStav(), 5);
}

// Resetting the form drops the employee being entered only in the guided sequence.
TEST_F(SocpojWizTest, ResetInTheGuidedStepDropsTheNewEmployee)
{
    CBoKSocpojWiz w(0, ParamKontextu(casovyStav));
    w.m_cisloPojistence = QStringLiteral("123");
    EXPECT_EQ(w.ClearResults(), 0);
    EXPECT_EQ(w.m_cisloPojistence, QString());
    EXPECT_TRUE(stroj().IsOtevren());

    stroj().SetStav(4);
    pristup.krok = 'd';
    EXPECT_EQ(w.ClearResults(), 0);
    EXPECT_FALSE(stroj().IsOtevren());
    EXPECT_EQ(Pocet(QStringLiteral("PRAC")), 0);
}

// An import record of kind 6 names the office by number (field 3) and place (field 4); one
// that matches no office takes the firm's default office, and a default of 0 leaves none. The
// record carries no insured person's number: the stored one stays.
TEST_F(SocpojWizTest, AnImportRecordSetsTheOfficeAndKeepsTheStoredNumber)
{
    ASSERT_TRUE(stroj().SetZarazeniUcet(QStringLiteral("8555120002"), 0));
    CBoCasovyStav::ProgramovyStav()->GetKonfig().soc_sprava = praha;
    const struct
    {
        CAoVeta veta;
        qint32* ocekavano;
    } pripady[] = {
        {{"@1", "6", "101", "713", "Brno"}, &brno},
        {{"@2", "6", "101", "713", "Ostrava"}, &praha},
        {{"@3", "6", "101", "999", "Brno"}, &praha},
        {{"@4", "6", "101", "#", "#"}, &praha},
    };
    for (const auto& p : pripady) {
        CBoKSocpojWiz w(0, ParamKontextu(casovyStav));
        w.LoadVeta(p.veta);
        ASSERT_EQ(w.Validate(1), 0);
        ASSERT_EQ(w.Save(1), 0);
        EXPECT_EQ(urad(), *p.ocekavano) << p.veta.join(u'|').toStdString();
        EXPECT_EQ(cislo(), QStringLiteral("8555120002")) << p.veta.join(u'|').toStdString();
    }

    CBoCasovyStav::ProgramovyStav()->GetKonfig().soc_sprava = 0;
    CBoKSocpojWiz w(0, ParamKontextu(casovyStav));
    w.LoadVeta({"@5", "6", "101", "999", "Brno"});
    ASSERT_EQ(w.Save(1), 0);
    EXPECT_EQ(urad(), 0);
}

// Handed the form context of its data set, an import record finds its office among that
// firm's offices, or takes that firm's configured one, while the program holds another period
// state, one without a data set or a configuration.
TEST_F(SocpojWizTest, AnImportRecordTakesTheOfficeOfTheContextItIsHanded)
{
    CBoCasovyStav::ProgramovyStav()->GetKonfig().soc_sprava = praha;
    StavProgramu jiny(nullptr);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);
    CBoKSocpojWiz w(0, ParamKontextu(casovyStav));
    w.SetKontext(CBoFormKontext(casovyStav));
    w.LoadVeta({"@1", "6", "101", "713", "Brno"});
    EXPECT_EQ(w.GetSprava(), brno);
    w.LoadVeta({"@2", "6", "101", "999", "Brno"});
    EXPECT_EQ(w.GetSprava(), praha);
}

// A read-only controller neither refuses nor writes.
TEST_F(SocpojWizTest, ReadOnlyWritesNothing)
{
    stroj().SetStav(4);
    pristup.krok = 'd';
    CBoKSocpojWiz w(0, ParamKontextu(casovyStav));
    w.SetReadOnly(true);
    w.VybratSpravu(brno);
    EXPECT_EQ(w.Validate(0), 0);
    EXPECT_EQ(w.Save(0), 0);
    EXPECT_EQ(urad(), 0);
    EXPECT_EQ(stroj().GetStav(), 4);
}

} // namespace
