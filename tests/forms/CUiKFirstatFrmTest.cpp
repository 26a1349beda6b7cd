/*
 * Drives the page through its real widgets and compares what it shows and stores with expected
 * values. The tests first seed rows with the fixture's helpers, then open the page with otevrit,
 * type or pick values and call ValidateAndSave. Three of them then read the year's row back
 * through ulozeno as one string joined with '|'. A stub access object is registered for the length
 * of each test, and its flag puts the page into or out of a guided step.
 */
#include "forms/CUiKFirstatFrm.h"

#include "FirstatFixture.h"
#include "forms/IKontrolaPristup.h"
#include "platform/StringTable.h"
#include "support/PsaniDoPole.h"
#include "ui/DlgItem.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

class FirstatPristup : public IKontrolaPristup
{
public:
    int GetActiveViewAccess() const override { return 0; }
    bool IsGuidedStep() const override { return m_krok; }
    // Off unless a test turns it on; gtest builds a new fixture for each test, so the setting
    // cannot leak into the next one.
    bool m_krok = false;
};

class FirstatFrmTest : public FirstatTest
{
protected:
    void SetUp() override
    {
        FirstatTest::SetUp();
        SetKontrolaPristup(&pristup);
    }
    void TearDown() override
    {
        // The registered pointer leads to a member of this fixture, so it is withdrawn before the
        // fixture is destroyed.
        SetKontrolaPristup(nullptr);
        FirstatTest::TearDown();
    }

    // Rows have to be seeded before this call, because the page is filled by the time it returns.
    // The caller owns the page, which goes away at the end of the test body, while the access
    // object is still registered.
    std::unique_ptr<CUiKFirstatFrm> otevrit()
    {
        auto view = std::make_unique<CUiKFirstatFrm>(CBoFormKontext(casovyStav));
        view->resize(700, 600);
        view->show();
        view->OnInitialUpdate();
        return view;
    }

    static QLineEdit* edit(QWidget* view, int id)
    {
        return qobject_cast<QLineEdit*>(GetDlgItem(view, id));
    }
    static QComboBox* combo(QWidget* view, int id)
    {
        return qobject_cast<QComboBox*>(GetDlgItem(view, id));
    }

    static void napsat(QWidget* view, int id, const QString& text)
    {
        PsatDoPole(edit(view, id), text, id);
    }

    FirstatPristup pristup;
};

TEST_F(FirstatFrmTest, TheShownYearIsEditedAndStoredWhenThePageIsLeft)
{
    radek(2010);
    pravniFormy();
    auto view = otevrit();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    EXPECT_EQ(view->GetObdobi(), CAoObdobi(1, 2010));
    EXPECT_EQ(edit(view.get(), CBoKFirstatWiz::kIdIcz)->text(), "600001");
    // The combos are compared with entries of the string table, so the test does not repeat their
    // wording.
    EXPECT_EQ(combo(view.get(), CBoKFirstatWiz::kIdVlastnictvi)->currentText(),
              platform::tr(11763));
    EXPECT_EQ(combo(view.get(), CBoKFirstatWiz::kIdKolektivniSmlouva)->currentText(),
              platform::tr(11771));
    // Cancelled legal forms are not offered: "s.r.o." and "a.s." only.
    QComboBox* formy = combo(view.get(), CBoKFirstatWiz::kIdPravniForma);
    EXPECT_EQ(formy->count(), 2);
    EXPECT_EQ(formy->currentText(), "s.r.o.");

    // A typed NUTS code shows its LAU1 code at once.
    napsat(view.get(), CBoKFirstatWiz::kIdNuts, QStringLiteral("CZ0102"));
    EXPECT_EQ(qobject_cast<QLabel*>(GetDlgItem(view.get(), CUiKFirstatFrm::kIdLau1))->text(),
              "CZ0100");
    napsat(view.get(), CBoKFirstatWiz::kIdIcz, QStringLiteral("600009"));
    napsat(view.get(), CUiKFirstatFrm::kIdRozpocZam, QStringLiteral("20"));
    // The next item of the legal forms: "a.s." (id 9 * 256 + 2 = 2306).
    formy->setFocus();
    QTest::keyClick(formy, Qt::Key_Down);
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(view->grab().save(slozka + QStringLiteral("/zulpas-firstat.png")));
    EXPECT_TRUE(view->ValidateAndSave());
    // Four of the thirteen values come from the edits above: 2306 for the legal form, CZ0102,
    // 600009 and 20.
    EXPECT_EQ(ulozeno(2010), "2|1|3|9|3702|5|2306|CZ0102|62010|600009|20|3400000|56000");
}

TEST_F(FirstatFrmTest, AStoredCancelledLegalFormStaysShown)
{
    radek(2010);
    pravniFormy();
    Exec(QStringLiteral("UPDATE STAV_STAT SET stat_prfor = %1").arg(9 * 256 + 3));
    // The loaded copy of the row gets the same value as the table, 9 * 256 + 3 = 2307, so both
    // agree when the page opens.
    CBoCasovyStav::ProgramovyStav()->GetStavStat().Find(2010)->kody.stat_prfor = 9 * 256 + 3;
    auto view = otevrit();
    QComboBox* formy = combo(view.get(), CBoKFirstatWiz::kIdPravniForma);
    // The two forms on offer plus the cancelled one that this row holds.
    EXPECT_EQ(formy->count(), 3);
    EXPECT_EQ(formy->currentText(), "státní podnik");
}

TEST_F(FirstatFrmTest, TheYearCommandsShowAnEarlierYearWithTheValuesShownLast)
{
    radek(2010);
    pravniFormy();
    auto view = otevrit();
    // Both start opposite to the values expected next, and each later call expects them flipped
    // again, so a call that wrote nothing would fail.
    bool povoleno = true, zaskrtnuto = false;
    view->OnUpdateRok(CUiKFirstatFrm::kCmdRokAktualni, povoleno, zaskrtnuto);
    EXPECT_FALSE(povoleno);
    EXPECT_TRUE(zaskrtnuto);

    // 44310 = two years back: 2008 has no row, so the 2010 values are offered and saved.
    view->OnRok(44310);
    EXPECT_EQ(view->GetObdobi(), CAoObdobi(1, 2008));
    view->OnUpdateRok(CUiKFirstatFrm::kCmdRokAktualni, povoleno, zaskrtnuto);
    EXPECT_TRUE(povoleno);
    EXPECT_FALSE(zaskrtnuto);
    view->OnUpdateRok(44310, povoleno, zaskrtnuto);
    EXPECT_FALSE(povoleno);
    EXPECT_TRUE(zaskrtnuto);
    EXPECT_EQ(edit(view.get(), CBoKFirstatWiz::kIdIcz)->text(), "600001");
    EXPECT_TRUE(view->ValidateAndSave());
    EXPECT_EQ(ulozeno(2008), ulozeno(2010));
    // Two empty results would also pass the comparison above.
    EXPECT_FALSE(ulozeno(2008).isEmpty());
}

TEST_F(FirstatFrmTest, InTheGuidedSetUpTheBudgetWaitsAndThePageSavesUnchanged)
{
    const qint32 firma = novaFirma();
    pristup.m_krok = true;
    auto view = otevrit();
    for (int id : {CUiKFirstatFrm::kIdRozpocZam, CUiKFirstatFrm::kIdRozpocPlat,
                   CUiKFirstatFrm::kIdRozpocMimo})
        EXPECT_TRUE(edit(view.get(), id)->isReadOnly()) << id;
    EXPECT_FALSE(edit(view.get(), CBoKFirstatWiz::kIdIcz)->isReadOnly());
    EXPECT_TRUE(view->ValidateAndSave());
    // Nothing was typed: seven zeros, three empty texts and the three budget values at zero.
    EXPECT_EQ(ulozeno(2010), "0|0|0|0|0|0|0||||0|0|0");
    EXPECT_EQ(data.GetVerzeFirmy(firma), 412);
}

} // namespace
