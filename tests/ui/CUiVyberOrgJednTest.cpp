/*
 * Covers how a report's preset code selects a kind of organisational unit, how the units of that
 * kind are listed, and how the dialog returns the chosen ones. The mapping is tested through
 * static functions alone. The rest runs on a firm the fixture stores, with valid and expired
 * units, plus countries kept in the period state. Unit names are compared as string lists, while
 * the dialog's result is compared with the ids returned by the inserts.
 */
#include "ui/CUiVyberOrgJedn.h"

#include "../payroll/PayrollTestSupport.h"
#include "common/CItemList.h"
#include "common/Datum.h"
#include "db/CDaoDivizeHodnoty.h"
#include "db/CDaoStredCinnZakHodnoty.h"
#include "db/CDaoUtvarHodnoty.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/core/CBoValutyStav.h"
#include "platform/COleDateTime.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// One overload reads the list widget, the other the plain item list, so both are checked against
// the same kind of string list.
QStringList texty(const QListWidget* list)
{
    QStringList vysledek;
    for (int i = 0; i < list->count(); ++i)
        vysledek << list->item(i)->text();
    return vysledek;
}

QStringList texty(const CItemList& list)
{
    QStringList vysledek;
    for (int i = 0; i < list.Count(); ++i)
        vysledek << list.Text(i);
    return vysledek;
}

// Firm 1 with departments, cost objects of each kind, a division and countries, stored by
// the data layer; one department and one cost centre are no longer valid.
class VyberOrgJednTest : public PeriodStateTest
{
protected:
    // The base class has to run first: m_stav and the database used here are its work. The
    // ORGANIZACE row for firm 1 is inserted before OpenFirma() opens that firm.
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        sql("INSERT INTO ORGANIZACE (firma_id, org_id, druh, nazev) VALUES (1, 10, 1, 'Firma')");
        ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        // Processing March 2009: units ended in 2000 are no longer valid.
        m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 3, 2009, 0, 0, 0, 0, 0, 0);
        // This date lies before the processing month, March 2009, so units ending on it count as
        // expired.
        const COleDateTime konec2000(2000, 12, 31, 0, 0, 0);
        // The inserts up to CommitTrans() form one transaction.
        m_stav->AddTransRef();
        m_vyroba = utvar(QStringLiteral("Výroba"));
        m_sklad = utvar(QStringLiteral("Sklad"));
        utvar(QStringLiteral("Zrušený"), konec2000);
        m_stred = stred(CDaoZulpasDataFirma::kDruhStred, QStringLiteral("Středisko A"));
        stred(CDaoZulpasDataFirma::kDruhStred, QStringLiteral("Staré středisko"), konec2000);
        stred(CDaoZulpasDataFirma::kDruhZdroj, QStringLiteral("Dotace"));
        stred(CDaoZulpasDataFirma::kDruhCinnost, QStringLiteral("Montáž"));
        stred(CDaoZulpasDataFirma::kDruhZakazka, QStringLiteral("Zakázka 7"));
        CDaoDivizeHodnoty divize;
        divize.diviznazev = QStringLiteral("Divize Sever");
        m_data.InsertDivizeStred(true, 1, divize);
        // Countries are not inserted through m_data like the other units but added to the currency
        // state of the program's period state, numbered 4 and 9.
        CBoValutyStav& valuty = CBoCasovyStav::ProgramovyStav()->GetValutyStav();
        valuty.AddZeme(4, QStringLiteral("Německo"), QStringLiteral("Berlín"), 0, true);
        valuty.AddZeme(9, QStringLiteral("Polsko"), QString(), 0, true);
        m_stav->CommitTrans();
    }

    // A null end date, the default, leaves the department valid without limit. The new row's id is
    // returned.
    qint32 utvar(const QString& nazev, const COleDateTime& platnostDo = InitDatumNull())
    {
        CDaoUtvarHodnoty hodnoty;
        hodnoty.utvnazev = nazev;
        hodnoty.platnost_do = platnostDo;
        return m_data.InsertUtvar(true, 1, hodnoty);
    }

    // One table holds cost centres, sources, activities and orders; druh tells them apart, so the
    // same helper stores all four.
    qint32 stred(quint8 druh, const QString& nazev,
                 const COleDateTime& platnostDo = InitDatumNull())
    {
        CDaoStredCinnZakHodnoty hodnoty;
        hodnoty.druh = druh;
        hodnoty.nazev = nazev;
        hodnoty.platnost_do = platnostDo;
        return m_data.InsertStredCinnZak(true, 1, hodnoty);
    }

    // Ids assigned on insert, kept because the dialog returns ids and not names.
    qint32 m_vyroba = 0;
    qint32 m_sklad = 0;
    qint32 m_stred = 0;
};

} // namespace

TEST(CBoVyberOrgJednTest, PresetCodesOfTheReportsChooseTheKind)
{
    // Report id -> preset code -> kind; 49 (the P1-04 statistics) and unknown codes have no
    // units to offer.
    const std::tuple<quint16, qint32, qint32> pripady[] = {
        {5, 0, 3},     {29, 0, 3},    {30, 0, 3},    {50, 0, 3},    {6, 100, 4}, {52, 100, 4},
        {7, 102, 5},   {59, 102, 5},  {8, 101, 6},   {58, 101, 6},  {51, 1, 51}, {53, 1, 51},
        {60, 110, 60}, {61, 110, 60}, {62, 120, 62}, {63, 120, 62}, {75, 2, 49}, {12, 140, 3},
    };
    // Each row checks both steps: report 52 gives preset 100, and preset 100 gives kind 4. The
    // report id is printed when a check fails.
    for (const auto& [kodLst, predvolba, druh] : pripady) {
        EXPECT_EQ(CBoVyberOrgJedn::PredvolbaSestavy(kodLst), predvolba) << kodLst;
        EXPECT_EQ(CBoVyberOrgJedn::DruhPredvolby(predvolba), druh) << kodLst;
    }
    // Preset -1 falls back to kind 3, as preset 0 does, whereas the unknown preset 3 gives kind 0,
    // which has no units.
    EXPECT_EQ(CBoVyberOrgJedn::DruhPredvolby(-1), 3);
    EXPECT_EQ(CBoVyberOrgJedn::DruhPredvolby(3), 0);
    EXPECT_FALSE(CBoVyberOrgJedn::MaJednotky(49));
    EXPECT_FALSE(CBoVyberOrgJedn::MaJednotky(0));
}

TEST_F(VyberOrgJednTest, EachKindListsItsValidUnits)
{
    const std::pair<qint32, QStringList> pripady[] = {
        {CBoVyberOrgJedn::kUtvary, {"Výroba", "Sklad"}},
        {CBoVyberOrgJedn::kStrediska, {"Středisko A"}},
        {CBoVyberOrgJedn::kZdroje, {"Dotace"}},
        {CBoVyberOrgJedn::kCinnosti, {"Montáž"}},
        {CBoVyberOrgJedn::kZakazky, {"Zakázka 7"}},
        {CBoVyberOrgJedn::kDivize, {"Divize Sever"}},
    };
    for (const auto& [druh, ocekavane] : pripady) {
        // Preset 140 opens with kind 3; SetDruh() then replaces it, so one preset serves all the
        // cases.
        CBoVyberOrgJedn vyber(140, m_stav.get());
        vyber.SetDruh(druh);
        CItemList list;
        // This entry is missing from every expected list, so the comparison also proves that
        // filling empties the list first.
        list.AddItem(QStringLiteral("předchozí"), 1);
        EXPECT_TRUE(vyber.NaplnitJednotky(list));
        QStringList serazene = texty(list);
        // Both sides are sorted because the order of the units is not what is tested here. The
        // expected list needs a copy, as the loop binding is const.
        serazene.sort();
        QStringList ocekavaneSerazene = ocekavane;
        ocekavaneSerazene.sort();
        EXPECT_EQ(serazene, ocekavaneSerazene) << druh;
    }
    // Countries come from the period state, every one of them, keyed by their number.
    CBoVyberOrgJedn zeme(120, m_stav.get());
    // Preset 120 maps to kind 62, the countries.
    CItemList list;
    EXPECT_TRUE(zeme.NaplnitJednotky(list));
    ASSERT_EQ(list.Count(), 2);
    // A kind without units leaves the list as it was.
    CBoVyberOrgJedn statistika(2, m_stav.get());
    // Preset 2 maps to kind 49. The call returns false and the two countries from the step above
    // remain.
    EXPECT_FALSE(statistika.NaplnitJednotky(list));
    EXPECT_EQ(list.Count(), 2);
}

TEST_F(VyberOrgJednTest, ChoosingUnitsByMouseAndKeyboardGivesTheirIds)
{
    // Preset 0 maps to kind 3, the departments.
    CUiVyberOrgJedn dlg(0, m_stav.get());
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    EXPECT_EQ(dlg.DruhCombo()->currentText(), QStringLiteral("Útvary"));
    // Sorted by name: "Sklad" before "Výroba"; the invalid department is not offered.
    ASSERT_EQ(texty(dlg.JednotkyList()), (QStringList{"Sklad", "Výroba"}));
    // Clicks the lower row first. Neither click holds a modifier key, yet both rows stay selected,
    // so a plain click adds to the selection.
    for (int radek : {1, 0}) {
        const QRect oblast = dlg.JednotkyList()->visualItemRect(dlg.JednotkyList()->item(radek));
        // The item's rectangle is in viewport coordinates, so the click goes to the viewport and
        // not to the list itself.
        QTest::mouseClick(dlg.JednotkyList()->viewport(), Qt::LeftButton, {}, oblast.center());
    }
    dlg.grab().save(QStringLiteral("CUiVyberOrgJednTest.png"));
    QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // In the order of the list, not of the clicks.
    EXPECT_EQ(dlg.GetVysledek(), (std::vector<qint32>{m_sklad, m_vyroba}));
    EXPECT_EQ(dlg.GetDruh(), CBoVyberOrgJedn::kUtvary);
}

TEST_F(VyberOrgJednTest, StatisticsOpenWithNoKindUntilOneIsChosen)
{
    CUiVyberOrgJedn dlg(CBoVyberOrgJedn::PredvolbaSestavy(75), m_stav.get());
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    // Report 75 leads to preset 2 and kind 49, which has no entry in the combo, so nothing is
    // selected and no units are listed.
    EXPECT_EQ(dlg.DruhCombo()->currentIndex(), -1);
    EXPECT_EQ(dlg.JednotkyList()->count(), 0);

    // The kinds in their order; the keyboard moves to cost centres (third) and then to the
    // countries (last).
    dlg.DruhCombo()->setFocus();
    // From index -1 the first press selects entry 0, so three presses reach entry 2.
    QTest::keyClick(dlg.DruhCombo(), Qt::Key_Down);
    QTest::keyClick(dlg.DruhCombo(), Qt::Key_Down);
    QTest::keyClick(dlg.DruhCombo(), Qt::Key_Down);
    EXPECT_EQ(dlg.DruhCombo()->currentText(), QStringLiteral("Střediska"));
    // The expired cost centre is left out here as well.
    EXPECT_EQ(texty(dlg.JednotkyList()), QStringList{"Středisko A"});
    QTest::keyClick(dlg.DruhCombo(), Qt::Key_End);
    EXPECT_EQ(dlg.DruhCombo()->currentText(), QStringLiteral("Země"));
    // Changing the kind replaces the units: the cost centre is gone and the two countries take its
    // place.
    EXPECT_EQ(dlg.JednotkyList()->count(), 2);
    // Confirming without a selection gives no units, with the chosen kind.
    QTest::keyClick(dlg.JednotkyList(), Qt::Key_Return);
    // Return pressed in the list confirms the dialog, just as the OK button does.
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(dlg.GetVysledek().empty());
    EXPECT_EQ(dlg.GetDruh(), CBoVyberOrgJedn::kZeme);
}
