#include "forms/CUiKRzdPlatceDlg.h"

#include "DovolOkna.h"
#include "ProhlaseniFixture.h"
#include "forms/CUiKRodprisDlg.h"
#include "forms/CUiKRzdPrijemDlg.h"
#include "forms/CUiRpDetiVyberDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QTabBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

class RzdPlatceDlgTest : public ProhlaseniTest
{
protected:
    static bool vidno(QWidget* okno, int id)
    {
        QWidget* prvek = GetDlgItem(okno, id);
        return prvek && prvek->isVisibleTo(okno);
    }
    static void vybrat(QWidget* okno, int id, int kroku)
    {
        auto* combo = qobject_cast<QComboBox*>(GetDlgItem(okno, id));
        ASSERT_NE(combo, nullptr);
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < kroku; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
        QTest::keyClick(combo, Qt::Key_Tab);
    }
    // Another payer of 2010, "Obchod a.s.", with incomes and a declaration signed in March to
    // May.
    void platceSProhlasenim(quint8& platce)
    {
        CBoPrijemPlatce u;
        u.platce = QStringLiteral("Obchod a.s.");
        u.obdobi = SetMesicniPriznaky(0, 3, 5, 1);
        ASSERT_EQ(stroj().AddPrijemPlatce(platce, 2010, u, false, false), 0);
        ASSERT_EQ(stroj().StoreRocniPolozka(stroj().FindDanRokPlatcePos(2010, platce), 1, 0, 0,
                                            SetMesicniPriznaky(0, 3, 5, 2), false, false),
                  0);
    }
};

// A new payer of 2010: January is offered as the first month and everything below the months
// is hidden until the last month is chosen (March); then the basic tab shows with the income
// months signed. The clerk types the payer and the amounts and confirms; the record keeps
// them, the premiums in hundredths. The extended tab hides the incomes and shows invalidity.
TEST_F(RzdPlatceDlgTest, TheClerkEntersANewPayersIncome)
{
    DovolOdpovedi odpovedi({false});
    CUiKRzdPlatceDlg dlg(nullptr, 2010, CBoFormKontext(casovyStav));
    const quint8 platce = dlg.GetKontroler().m_cPlatce;
    ASSERT_NE(stroj().GetDanRokPlatce(2010, platce), nullptr);
    QTimer::singleShot(0, [&dlg] {
        QApplication::setActiveWindow(&dlg);
        EXPECT_EQ(qobject_cast<QComboBox*>(GetDlgItem(&dlg, 8164))->currentText(), "Leden");
        EXPECT_FALSE(vidno(&dlg, CUiKRzdZakladDlg::kIdZalPrijem));
        EXPECT_FALSE(vidno(&dlg, CUiKRzdZakladDlg::kIdZalozky));
        dovolPsat(&dlg, CUiKRzdZakladDlg::kIdPlatce, QStringLiteral("Stavby s.r.o., Brno"));
        dovolPsat(&dlg, CUiKRzdZakladDlg::kIdDic, QStringLiteral("CZ25512345"));
        vybrat(&dlg, CUiKRzdZakladDlg::kIdMesicDo, 2);
        EXPECT_TRUE(vidno(&dlg, CUiKRzdZakladDlg::kIdZalPrijem));
        EXPECT_TRUE(vidno(&dlg, CUiKRzdZakladDlg::kIdZalozky));
        EXPECT_FALSE(vidno(&dlg, 8129));
        dovolPsat(&dlg, CUiKRzdZakladDlg::kIdZalPrijem, QStringLiteral("90000"));
        dovolPsat(&dlg, CUiKRzdZakladDlg::kIdZalPojistne, QStringLiteral("30600"));
        dovolPsat(&dlg, CUiKRzdZakladDlg::kIdZaloha, QStringLiteral("9000"));
        // Beside the advances the note that they are the sum before the reliefs, which the
        // other payer's confirmation gives in a row of its own.
        EXPECT_TRUE(vidno(&dlg, CUiKRzdZakladDlg::kIdZalohaVysvetleni));
        auto* vysvetleni =
            qobject_cast<QLabel*>(GetDlgItem(&dlg, CUiKRzdZakladDlg::kIdZalohaVysvetleni));
        ASSERT_NE(vysvetleni, nullptr);
        EXPECT_EQ(vysvetleni->text(),
                  QStringLiteral("zálohy před slevami na dani (§35ba, §35c), ne sražené zálohy "
                                 "po slevách"));
        dovolSnimek(&dlg, QStringLiteral("zulpas-rzd-platce.png"));

        dlg.GetZalozky()->setCurrentIndex(1);
        EXPECT_FALSE(vidno(&dlg, CUiKRzdZakladDlg::kIdZalPrijem));
        EXPECT_TRUE(vidno(&dlg, 8129));
        dlg.GetZalozky()->setCurrentIndex(0);
        EXPECT_EQ(dovolEdit(&dlg, CUiKRzdZakladDlg::kIdZalPrijem)->text(), "90000");
        dovolKlik(&dlg, 1);
    });
    ASSERT_EQ(dlg.exec(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    EXPECT_TRUE(odpovedi.texty.isEmpty()) << odpovedi.texty.join(u'|').toStdString();
    CAoDanRok* rok = stroj().GetDanRokPlatce(2010, platce);
    ASSERT_NE(rok, nullptr);
    EXPECT_EQ(rok->platce, QStringLiteral("Stavby s.r.o., Brno"));
    EXPECT_EQ(rok->dic_platce, QStringLiteral("CZ25512345"));
    EXPECT_EQ(rok->zal_prijem, 90000);
    EXPECT_EQ(rok->zal_pojistne, 3060000);
    EXPECT_EQ(rok->zaloha, 9000);
    EXPECT_EQ(mesice(rok->obdobi), (Mesice{1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(mesice(rok->FindPolozka(1)->obdobi), (Mesice{2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// Cancelling a new payer's dialog removes the record it made; the delete button of an
// existing payer removes its record and ends with 6.
TEST_F(RzdPlatceDlgTest, CancelAndDeleteRemoveThePayer)
{
    quint8 platce = 0;
    {
        CUiKRzdPlatceDlg dlg(nullptr, 2010, CBoFormKontext(casovyStav));
        platce = dlg.GetKontroler().m_cPlatce;
        QTimer::singleShot(0, [&dlg] { dovolKlik(&dlg, 2); });
        dlg.exec();
    }
    EXPECT_EQ(stroj().GetDanRokPlatce(2010, platce), nullptr);

    CBoPrijemPlatce u;
    u.platce = QStringLiteral("Obchod a.s.");
    u.obdobi = SetMesicniPriznak(0, 2, 1);
    ASSERT_EQ(stroj().AddPrijemPlatce(platce, 2010, u, false, false), 0);
    CUiKRzdPlatceDlg dlg(stroj().GetDanRokPlatce(2010, platce), 2010, CBoFormKontext(casovyStav));
    QTimer::singleShot(0, [&dlg] { dovolKlik(&dlg, CUiKRzdZakladDlg::kIdSmazat); });
    EXPECT_EQ(dlg.exec(), CUiKRzdZakladDlg::kVysledekSmazano);
    EXPECT_EQ(stroj().GetDanRokPlatce(2010, platce), nullptr);
}

// The employer's own income is shown read-only: it cannot be confirmed, and its declaration
// button leaves the record as it was.
TEST_F(RzdPlatceDlgTest, TheOwnIncomeIsShownOnly)
{
    stroj().AddDanRokVlastni(2010, true);
    CAoDanRok* vlastni = stroj().GetDanRokPlatce(2010, CAoDanRok::kPlatceZamestnavatel);
    ASSERT_NE(vlastni, nullptr);
    vlastni->obdobi = SetMesicniPriznak(0, 4, 1);
    const qint32 pred = vlastni->FindPolozka(1) ? vlastni->FindPolozka(1)->obdobi : -1;
    CUiKRzdPrijemDlg dlg(*vlastni, CBoFormKontext(casovyStav));
    EXPECT_TRUE(dlg.GetKontroler().IsReadOnly());
    QTimer::singleShot(0, [&dlg] {
        EXPECT_FALSE(GetDlgItem(&dlg, 1)->isEnabled());
        EXPECT_EQ(GetDlgItem(&dlg, CUiKRzdZakladDlg::kIdSmazat), nullptr);
        EXPECT_TRUE(vidno(&dlg, CUiKRzdZakladDlg::kIdSrazPrijem));
        dlg.OnTlacitko(0);
        dovolKlik(&dlg, 2);
    });
    dlg.exec();
    EXPECT_EQ(vlastni->FindPolozka(1) ? vlastni->FindPolozka(1)->obdobi : -1, pred);
}

// A new child for another payer whose declaration is signed in March to May only: the family
// member's dialog offers just those months; "set all" claims them, April with the ZTP/P card.
// Confirmed, the child is recorded with its claim ending in May and the payer's entry holds
// March 1, April 2, May 1; cancelling the payer's dialog keeps the entry.
TEST_F(RzdPlatceDlgTest, AChildIsClaimedInTheMonthsOfThePayersDeclaration)
{
    quint8 platce = 0;
    ASSERT_NO_FATAL_FAILURE(platceSProhlasenim(platce));
    const auto pos = stroj().FindDanRokPlatcePos(2010, platce);
    CUiKRzdPlatceDlg dlg(&*pos, 2010, CBoFormKontext(casovyStav));
    bool vyplneno = false;
    QTimer::singleShot(0, [&dlg, &vyplneno] {
        QApplication::setActiveWindow(&dlg);
        ASSERT_TRUE(vidno(&dlg, 8149));
        QTimer::singleShot(50, [&vyplneno] {
            auto* rodina = dynamic_cast<CUiKRodprisDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(rodina, nullptr);
            QApplication::setActiveWindow(rodina);
            EXPECT_FALSE(GetDlgItem(rodina, CUiKRodprisDlg::kIdPrvniUplatnit)->isEnabled());
            EXPECT_TRUE(GetDlgItem(rodina, CUiKRodprisDlg::kIdPrvniUplatnit + 2)->isEnabled());
            dovolPsat(rodina, CUiKRodprisDlg::kIdPrijmeni, QStringLiteral("Novak"));
            dovolPsat(rodina, CUiKRodprisDlg::kIdJmeno, QStringLiteral("Petr"));
            dovolPsat(rodina, CUiKRodprisDlg::kIdRodCislo, QStringLiteral("0506010010"));
            dovolKlik(rodina, CUiKRodprisDlg::kIdUplatnitVse);
            dovolKlik(rodina, CUiKRodprisDlg::kIdPrvniZtpp + 3);
            EXPECT_EQ(mesice(rodina->GetMaskaMesicu()),
                      (Mesice{0, 0, 1, 2, 1, 0, 0, 0, 0, 0, 0, 0}));
            dovolSnimek(rodina, QStringLiteral("zulpas-rzd-dite.png"));
            vyplneno = true;
            dovolKlik(rodina, CUiXKontrolaDlg::kIdOk);
        });
        dovolKlik(&dlg, 8149);
        EXPECT_TRUE(dovolEdit(&dlg, 8146)->text().contains(QStringLiteral("Novak")));
        dovolKlik(&dlg, 2);
    });
    dlg.exec();
    ASSERT_TRUE(vyplneno);
    ASSERT_EQ(stroj().m_rodina.size(), 1u);
    const CAoRodinaS& dite = stroj().m_rodina.front();
    EXPECT_EQ(dite.pomer, CAoRodinaS::kDite);
    EXPECT_EQ(dite.sniz_dan.rok, 2010);
    EXPECT_EQ(dite.sniz_dan.mesic, 5);
    CAoDanRok* rok = stroj().GetDanRokPlatce(2010, platce);
    ASSERT_NE(rok, nullptr);
    const CAoProhlaseniPolozka* polozka =
        rok->FindPolozkaKod2(CBoKRzdPrijemWiz::kDite, qint16(dite.cislo_prisl));
    ASSERT_NE(polozka, nullptr);
    EXPECT_EQ(mesice(polozka->obdobi), (Mesice{0, 0, 1, 2, 1, 0, 0, 0, 0, 0, 0, 0}));
}

// A child recorded before is offered in the children's picker; Escape there cancels the row:
// no member's dialog opens and the payer gets no entry for the child.
TEST_F(RzdPlatceDlgTest, EscapeInTheChildrensPickerOpensNothing)
{
    quint8 platce = 0;
    ASSERT_NO_FATAL_FAILURE(platceSProhlasenim(platce));
    const auto pos = stroj().FindDanRokPlatcePos(2010, platce);
    CAoRodinaS dite;
    dite.pomer = CAoRodinaS::kDite;
    dite.prijmeni_nazev = QStringLiteral("Novák");
    dite.jmeno = QStringLiteral("Jan");
    const quint16 cislo = stroj().AddRodina(dite)->cislo_prisl;
    CUiKRzdPlatceDlg dlg(&*pos, 2010, CBoFormKontext(casovyStav));
    int nabidnuto = -1;
    bool otevreno = false;
    QTimer::singleShot(0, [&] {
        QApplication::setActiveWindow(&dlg);
        QTimer::singleShot(50, [&] {
            auto* vyber = dynamic_cast<CUiRpDetiVyberDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(vyber, nullptr);
            auto* seznam =
                qobject_cast<QTreeWidget*>(GetDlgItem(vyber, CUiRpDetiVyberDlg::kIdSeznam));
            nabidnuto = seznam ? seznam->topLevelItemCount() : -1;
            QTimer::singleShot(50, [&] {
                otevreno = dynamic_cast<CUiKRodprisDlg*>(QApplication::activeModalWidget());
                if (otevreno)
                    dovolKlik(QApplication::activeModalWidget(), CUiXKontrolaDlg::kIdCancel);
            });
            QTest::keyClick(vyber, Qt::Key_Escape);
        });
        dovolKlik(&dlg, 8149);
        QTest::qWait(150);
        dovolKlik(&dlg, 2);
    });
    dlg.exec();
    EXPECT_EQ(nabidnuto, 1);
    EXPECT_FALSE(otevreno);
    ASSERT_EQ(stroj().m_rodina.size(), 1u);
    CAoDanRok* rok = stroj().GetDanRokPlatce(2010, platce);
    ASSERT_NE(rok, nullptr);
    EXPECT_EQ(rok->FindPolozkaKod2(CBoKRzdPrijemWiz::kDite, qint16(cislo)), nullptr);
}

} // namespace
