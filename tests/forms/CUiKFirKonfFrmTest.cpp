/*
 * Exercises the firm's five-switch setting, first through the controller alone and then through
 * the page with real mouse clicks. The fixture inserts one row; ulozeno changes it by SQL and
 * reloads it, so memory and row agree before a test acts. Results are read back from the database
 * as one "word/period" text, so a write that reached only memory would be noticed. Access rights
 * and the guided step come from a stub that is registered for the length of each test.
 */
#include "forms/CUiKFirKonfFrm.h"

#include "db/CDaoZulpasDataCasti.h"
#include "db/DataServicesFixture.h"
#include "forms/IKontrolaPristup.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoCasovyStav.h"
#include "support/KontextTestu.h"
#include "support/StavProgramu.h"
#include "ui/DlgItem.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Answers the access questions from two plain fields, so a test can change its rights midway
// without registering another object. The tests use 0 for editing and 1 for read-only.
class FirKonfPristup : public IKontrolaPristup
{
public:
    int GetActiveViewAccess() const override { return m_pristup; }
    bool IsGuidedStep() const override { return m_krok; }
    int m_pristup = 0;
    bool m_krok = false;
};

// The open firm's configuration row, made by the data layer, with the information word and the
// decisive period stored through SQL and read into the period state as a login does.
class FirKonfTest : public DataServicesTest
{
protected:
    void SetUp() override
    {
        DataServicesTest::SetUp();
        SetKontrolaPristup(&pristup);
        casovyStav.SetFirma(kFirma, 0);
        Ulozit([this] { data.InsertStavKonfig(kFirma, 3, 2010); });
    }
    void TearDown() override
    {
        // The registered object is a member of this fixture, so the pointer has to be withdrawn
        // before the fixture is destroyed.
        SetKontrolaPristup(nullptr);
        DataServicesTest::TearDown();
    }

    // The UPDATE has no WHERE clause and relies on the fixture's single row. A failed ASSERT here
    // leaves only this helper; the calling test carries on.
    void ulozeno(qint32 informace, int rozobdob)
    {
        Exec(QStringLiteral("UPDATE STAV_KONFIG SET informace = %1, rozobdob_ppv = %2")
                 .arg(informace)
                 .arg(rozobdob));
        ASSERT_EQ(data.LoadStavKonfig(kFirma, casovyStav), 1);
    }

    // Both columns come back in one string, so a single comparison covers the pair: word 30 with
    // period 6 reads "30/6".
    QString radek()
    {
        return Value(QStringLiteral("SELECT informace || '/' || rozobdob_ppv FROM STAV_KONFIG "
                                    "WHERE firma_id = %1")
                         .arg(kFirma))
            .toString();
    }

    static QCheckBox* box(QWidget* view, int id)
    {
        return qobject_cast<QCheckBox*>(GetDlgItem(view, id));
    }

    FirKonfPristup pristup;
    StavProgramu casovyStav{&DataCelek(data)};
};

TEST_F(FirKonfTest, TheControllerSplitsAndRebuildsTheWordKeepingTheHiddenBits)
{
    // 29 = bits 0, 2, 3 and 4; the decisive period stays with bit 4.
    ulozeno(29, 6);
    CBoKFirKonfWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    // Index n of m_prepinac stands for bit n: 29 = 1 + 4 + 8 + 16 gives 1, 0, 1, 1, 1.
    wiz.LoadKonfig(casovyStav);
    EXPECT_EQ(wiz.m_informace, 29);
    const qint32 ocekavane[] = {1, 0, 1, 1, 1};
    for (int bit = 0; bit < CBoKFirKonfWiz::kPocetPrepinacu; ++bit)
        EXPECT_EQ(wiz.m_prepinac[bit], ocekavane[bit]) << bit;

    // Bit 0 off, bit 1 on: 29 - 1 + 2 = 30.
    wiz.m_prepinac[0] = 0;
    wiz.m_prepinac[1] = 1;
    EXPECT_EQ(wiz.Validate(0), 0);
    ASSERT_EQ(wiz.Save(0), 0);
    EXPECT_EQ(radek(), "30/6");
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetKonfig().informace, 30);

    // Bit 4 off clears the decisive period in memory and in the row.
    wiz.m_prepinac[4] = 0;
    // 30 - 16 = 14, and the period 6 drops to 0 along with its bit.
    ASSERT_EQ(wiz.Save(0), 0);
    EXPECT_EQ(radek(), "14/0");
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetKonfig().rozobdob_ppv, 0);

    // Bits above the five switches are not written back.
    ulozeno(64 + 5, 0);
    // 64 + 5 sets bits 0, 2 and 6. Only the five switches go into the rebuilt word, so 4 + 1 = 5
    // is stored.
    wiz.LoadKonfig(casovyStav);
    ASSERT_EQ(wiz.Save(0), 0);
    EXPECT_EQ(radek(), "5/0");

    // A read-only controller writes nothing, and cleared results are all zero.
    wiz.m_prepinac[1] = 1;
    // With switch 1 on, a write would store 5 + 2 = 7; the row staying at 5 shows that Save
    // returned 0 without writing.
    wiz.SetReadOnly(true);
    ASSERT_EQ(wiz.Save(0), 0);
    EXPECT_EQ(radek(), "5/0");
    wiz.ClearResults();
    EXPECT_EQ(wiz.m_informace, 0);
    EXPECT_EQ(wiz.GetSlozeneInformace(), 0);
}

TEST_F(FirKonfTest, ThePageShowsTheStoredSwitchesAndAClickIsSavedOnLeaving)
{
    ulozeno(5, 0);
    CUiKFirKonfFrm view{CBoFormKontext(casovyStav)};
    view.resize(700, 300);
    view.show();
    view.OnInitialUpdate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_TRUE(box(&view, CUiKFirKonfFrm::kIdSouhlas)->isChecked());
    EXPECT_FALSE(box(&view, CUiKFirKonfFrm::kIdOzp)->isChecked());
    EXPECT_TRUE(box(&view, CUiKFirKonfFrm::kIdSapHr)->isChecked());
    // A child of a window that is not shown also reports itself invisible, so this check has
    // meaning only after show().
    EXPECT_FALSE(box(&view, CUiKFirKonfFrm::kIdOmezeneUtvary)->isVisible());
    EXPECT_FALSE(box(&view, CUiKFirKonfFrm::kIdRozhodneObdobi)->isVisible());

    // Unchanged: leaving writes nothing new and the row keeps 5.
    EXPECT_TRUE(view.ValidateAndSave());
    EXPECT_EQ(radek(), "5/0");

    QTest::mouseClick(box(&view, CUiKFirKonfFrm::kIdOzp), Qt::LeftButton);
    QTest::mouseClick(box(&view, CUiKFirKonfFrm::kIdSouhlas), Qt::LeftButton);
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(view.grab().save(slozka + QStringLiteral("/zulpas-firkonf.png")));
    EXPECT_TRUE(view.ValidateAndSave());
    // 5 - 1 + 2 = 6.
    EXPECT_EQ(radek(), "6/0");
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetKonfig().informace, 6);
}

TEST_F(FirKonfTest, AGuidedStepSavesUnchangedAndReadOnlyAccessSavesNothing)
{
    // The row differs from memory, so a write shows: memory holds 5, the row 0.
    ulozeno(5, 0);
    Exec(QStringLiteral("UPDATE STAV_KONFIG SET informace = 0"));
    {
        // The rights are set before the page is built. If this page saved, the row would take the
        // 5 held in memory instead of keeping 0.
        pristup.m_pristup = 1;
        CUiKFirKonfFrm view{CBoFormKontext(casovyStav)};
        view.show();
        view.OnInitialUpdate();
        EXPECT_FALSE(box(&view, CUiKFirKonfFrm::kIdSouhlas)->isEnabled());
        QTest::mouseClick(box(&view, CUiKFirKonfFrm::kIdOzp), Qt::LeftButton);
        EXPECT_TRUE(view.ValidateAndSave());
        EXPECT_EQ(radek(), "0/0");
    }
    pristup.m_pristup = 0;
    pristup.m_krok = true;
    CUiKFirKonfFrm view{CBoFormKontext(casovyStav)};
    view.show();
    view.OnInitialUpdate();
    // Nothing was clicked, yet the guided step writes the word from memory, which turns the row
    // from 0 into 5.
    EXPECT_TRUE(view.ValidateAndSave());
    EXPECT_EQ(radek(), "5/0");
}

} // namespace
