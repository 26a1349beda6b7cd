#include "views/CUiPomerKonecDlg.h"

#include "platform/StringTable.h"
#include "ui/DlgItem.h"
#include "views/CBoPomerKonec.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

CBoPomerKonec::Vstup pomerKonecVstup(quint16 rokZmeny, qint16 dovolena, bool plati = true,
                                     bool podepsano = true)
{
    CBoPomerKonec::Vstup vstup;
    vstup.zpracovavanyRok = 2010;
    vstup.obdobiZmeny = CAoObdobi(3, rokZmeny);
    vstup.prohlaseniPlati = plati;
    vstup.podepsanoPredem = podepsano;
    vstup.dovolena = dovolena;
    return vstup;
}

template <class T> T* pomerKonecPrvek(QWidget* okno, int id)
{
    auto* prvek = qobject_cast<T*>(GetDlgItem(okno, id));
    EXPECT_NE(prvek, nullptr) << id;
    return prvek;
}

} // namespace

// Needed when the holiday is to be settled outside the guided steps, or when a change period
// not after the processed year is given; never without both.
TEST(PomerKonecTest, TheDialogIsNeededForAHolidayBalanceOrAChangePeriod)
{
    CBoPomerKonec::Vstup vstup;
    vstup.zpracovavanyRok = 2010;
    EXPECT_FALSE(CBoPomerKonec::IsNeeded(vstup));
    vstup.dovolena = -3;
    EXPECT_TRUE(CBoPomerKonec::IsNeeded(vstup));
    vstup.krokovani = true;
    EXPECT_FALSE(CBoPomerKonec::IsNeeded(vstup));
    vstup.obdobiZmeny = CAoObdobi(5, 2010);
    EXPECT_TRUE(CBoPomerKonec::IsNeeded(vstup));
    vstup.obdobiZmeny = CAoObdobi(1, 2011);
    EXPECT_FALSE(CBoPomerKonec::IsNeeded(vstup));
}

// The texts of the unsigned choices follow the year of the change: 2000 Kč to 2000, 3000 Kč
// from 2001 to 2003, 5000 Kč from 2004; 15 % from 2008, at least 20 % before.
TEST(PomerKonecTest, TheUnsignedChoicesFollowTheYearOfTheChange)
{
    const struct
    {
        quint16 rok;
        int nepodepsal;
        int zalohove;
    } pripady[] = {{2000, 5994, 7073}, {2003, 5995, 7073}, {2004, 5996, 7073}, {2008, 5996, 7072}};
    for (const auto& p : pripady) {
        const CBoPomerKonec model(pomerKonecVstup(p.rok, 0));
        EXPECT_EQ(model.GetTextNepodepsal(), platform::tr(p.nepodepsal)) << p.rok;
        EXPECT_EQ(model.GetTextZalohove(), platform::tr(p.zalohove)) << p.rok;
    }
}

// A balance of -3 half days: "Vrátit přečerpanou dovolenou" with one and a half days; signed
// in advance: the taxpayer relief ticked. Switching to 5227 clears the reliefs, switching back
// ticks only the taxpayer's; the values come back after OK.
TEST(PomerKonecTest, TheWindowSwitchesTheReliefsWithTheDeclaration)
{
    CUiPomerKonecDlg dlg(pomerKonecVstup(2008, -3));
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    auto* proplatit = pomerKonecPrvek<QCheckBox>(&dlg, CUiPomerKonecDlg::kIdProplatit);
    EXPECT_EQ(proplatit->text(), platform::tr(6524));
    EXPECT_TRUE(proplatit->isVisible());
    // 3 half days are 1.5 days, "%3.1f" in the program's number form.
    const QString dnu = pomerKonecPrvek<QLabel>(&dlg, CUiPomerKonecDlg::kIdDnu)->text();
    EXPECT_TRUE(dnu == QStringLiteral("(1,5 dnů)") || dnu == QStringLiteral("(1.5 dnů)"))
        << dnu.toStdString();
    QCheckBox* slevy[4];
    for (int i = 0; i < 4; ++i)
        slevy[i] = pomerKonecPrvek<QCheckBox>(&dlg, CUiPomerKonecDlg::kIdSlevy[i]);
    EXPECT_TRUE(pomerKonecPrvek<QRadioButton>(&dlg, CUiPomerKonecDlg::kIdPodepsal)->isChecked());
    EXPECT_TRUE(slevy[0]->isChecked());
    EXPECT_TRUE(slevy[1]->isEnabled());
    QTest::mouseClick(slevy[2], Qt::LeftButton, {}, QPoint(8, slevy[2]->height() / 2));
    EXPECT_TRUE(slevy[2]->isChecked());

    auto* nepodepsal = pomerKonecPrvek<QRadioButton>(&dlg, CUiPomerKonecDlg::kIdNepodepsal);
    QTest::mouseClick(nepodepsal, Qt::LeftButton, {}, QPoint(8, nepodepsal->height() / 2));
    for (QCheckBox* sleva : slevy) {
        EXPECT_FALSE(sleva->isChecked());
        EXPECT_FALSE(sleva->isEnabled());
    }
    auto* podepsal = pomerKonecPrvek<QRadioButton>(&dlg, CUiPomerKonecDlg::kIdPodepsal);
    QTest::mouseClick(podepsal, Qt::LeftButton, {}, QPoint(8, podepsal->height() / 2));
    EXPECT_TRUE(slevy[0]->isChecked());
    EXPECT_FALSE(slevy[1]->isChecked());
    EXPECT_FALSE(slevy[2]->isChecked());
    QTest::mouseClick(proplatit, Qt::LeftButton, {}, QPoint(8, proplatit->height() / 2));
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(dlg.grab().save(slozka + QStringLiteral("/zulpas-zmena-pomeru.png")));

    QTest::mouseClick(pomerKonecPrvek<QPushButton>(&dlg, 1), Qt::LeftButton);
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    const CBoPomerKonec& h = dlg.GetHodnoty();
    EXPECT_EQ(h.m_proplatit, 1);
    EXPECT_EQ(h.m_volba, 0);
    EXPECT_EQ(h.m_vysledek, 0);
    EXPECT_EQ(h.m_slevy[0], 1);
    EXPECT_EQ(h.m_slevy[2], 0);
    EXPECT_EQ(h.m_zobrazit, 1);
}

// A zero balance hides the holiday controls; a declaration that does not apply leaves no
// choice and its controls shown but disabled; the guided steps hide the form box.
TEST(PomerKonecTest, ControlsAreHiddenOrDisabledByTheirRules)
{
    CBoPomerKonec::Vstup vstup = pomerKonecVstup(2009, 0, false, false);
    vstup.krokovani = true;
    CUiPomerKonecDlg dlg(vstup);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_FALSE(pomerKonecPrvek<QCheckBox>(&dlg, CUiPomerKonecDlg::kIdProplatit)->isVisible());
    EXPECT_FALSE(pomerKonecPrvek<QLabel>(&dlg, CUiPomerKonecDlg::kIdDnu)->isVisible());
    auto* podepsal = pomerKonecPrvek<QRadioButton>(&dlg, CUiPomerKonecDlg::kIdPodepsal);
    EXPECT_TRUE(podepsal->isVisible());
    EXPECT_FALSE(podepsal->isEnabled());
    EXPECT_FALSE(podepsal->isChecked());
    EXPECT_FALSE(pomerKonecPrvek<QCheckBox>(&dlg, CUiPomerKonecDlg::kIdZobrazit)->isVisible());
    EXPECT_EQ(dlg.GetHodnoty().m_vysledek, -1);
    EXPECT_EQ(dlg.GetHodnoty().m_zobrazit, 0);
}

// The window's title stands whole in its bar, also when the holiday and the declaration form
// box are hidden and the choices alone would leave the window narrow: the bar needs the title
// in its bold face and the room of the icon and the three buttons beside it.
TEST(PomerKonecTest, TheTitleFitsTheWindowAlsoWithoutTheHolidayAndTheFormBox)
{
    for (const bool krokovani : {false, true}) {
        CBoPomerKonec::Vstup vstup = pomerKonecVstup(2009, 0);
        vstup.krokovani = krokovani;
        CUiPomerKonecDlg dlg(vstup);
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        QFont tucne = dlg.font();
        tucne.setBold(true);
        const int titulek = QFontMetrics(tucne).horizontalAdvance(dlg.windowTitle());
        // An icon of 24 and three buttons of 32 pixels, with their margins.
        constexpr int kLista = 24 + 3 * 32 + 24;
        EXPECT_GE(dlg.width(), titulek + kLista) << krokovani;
    }
}
