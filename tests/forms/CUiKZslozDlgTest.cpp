// The choice of components to remove: the code-list grammar, which codes a choice takes
// (listed or all but the listed, and only those the user may delete), and the dialog that
// collects the choice with the settlement flags usable only for a new choice of employees.

#include "forms/CUiKZslozDlg.h"

#include "PomerOknoFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace pomer_okno;

TEST(ZslozWizTest, TheCodeListGrammar)
{
    struct Pripad
    {
        const char* text;
        bool platny;
    };
    const Pripad pripady[] = {
        {"", true},
        {"1000:1010,1500", true},
        {"1000-1500", true},   // a code, a minus sign and a second code
        {"1000;1500", true},   // two codes separated by a semicolon
        {"1000:", true},       // a colon at the very end
        {"-2100+1000", true},  // signs before the items
        {"10a0", false},       // a letter inside a code
        {"1000,,1500", false}, // two commas in a row
        {"1000,-1500", false}, // two separators in a row
        {"1000:x", false},     // a letter after the colon
        {"1000:1010:1020", false},
        {"1000 1500", false},
        {":1000", false},
    };
    CBoKZslozWiz wiz(nullptr, 0, {});
    for (const Pripad& p : pripady) {
        EXPECT_EQ(CBoKZslozWiz::IsSeznamKodu(QString::fromLatin1(p.text)), p.platny) << p.text;
        wiz.m_kody = QString::fromLatin1(p.text);
        EXPECT_EQ(wiz.Validate(0), p.platny ? 0 : 16011) << p.text;
    }
    wiz.SetReadOnly(true);
    EXPECT_EQ(wiz.Validate(0), 0);
}

TEST(ZslozWizTest, TheCodesAChoiceTakesAndTheDeleteRight)
{
    CBoKZslozWiz wiz(nullptr, 0, {});
    // "1000:1010" and "1500" listed; the first item that covers a code decides, so 1005 stays
    // in the range and 2005 is excluded before the range that follows.
    wiz.m_kody = QStringLiteral("1000:1010,1500-1005-2005,2000:2010");
    wiz.m_filtrKodu = 1;
    for (const quint16 kod : {1000, 1004, 1005, 1010, 1500, 2000, 2010})
        EXPECT_TRUE(wiz.IsKodVybran(kod)) << kod;
    for (const quint16 kod : {999, 1011, 2005, 2100})
        EXPECT_FALSE(wiz.IsKodVybran(kod)) << kod;
    // All except the listed ones: a code that any item covers, excluded or not, is kept.
    wiz.m_filtrKodu = 0;
    for (const quint16 kod : {1000, 1005, 2005})
        EXPECT_FALSE(wiz.IsKodVybran(kod)) << kod;
    EXPECT_TRUE(wiz.IsKodVybran(2100));
    // An empty list lists nothing: all codes, or none with "only the listed".
    wiz.m_kody.clear();
    EXPECT_TRUE(wiz.IsKodVybran(3000));
    wiz.m_filtrKodu = 1;
    EXPECT_FALSE(wiz.IsKodVybran(3000));
    // An invalid list takes nothing.
    wiz.m_kody = QStringLiteral("10a0");
    wiz.m_filtrKodu = 0;
    EXPECT_FALSE(wiz.IsKodVybran(3000));

    // Only the components the user may delete: here every group but 4 (advances).
    wiz.m_kody = QStringLiteral("4000:5999");
    wiz.m_filtrKodu = 1;
    EXPECT_TRUE(wiz.SmiZrusit(4010));
    wiz.SetPravoZruseni([](quint16 kod) { return kod / 1000 == 4 ? 3 : 0; });
    EXPECT_FALSE(wiz.SmiZrusit(4010));
    EXPECT_TRUE(wiz.SmiZrusit(5010));
    EXPECT_FALSE(wiz.SmiZrusit(1000));
}

bool zslozPovolene(QWidget* dlg, int id)
{
    QWidget* prvek = GetDlgItem(dlg, id);
    return prvek && prvek->isEnabled();
}

void zslozKlik(QWidget* dlg, int id)
{
    auto* tlacitko = qobject_cast<QAbstractButton*>(GetDlgItem(dlg, id));
    ASSERT_NE(tlacitko, nullptr) << id;
    // On the box or the button's mark: a check box takes clicks on its mark and text only.
    QTest::mouseClick(tlacitko, Qt::LeftButton, {}, QPoint(6, tlacitko->height() / 2));
}

TEST(ZslozDlgTest, TheChoiceIsTypedAndAnInvalidCodeListRefused)
{
    CUiKZslozDlg dlg(CBoFormKontext{}, nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.windowTitle(), "Zrušení složek v seznamech pracovníka");
    EXPECT_EQ(qobject_cast<QPushButton*>(GetDlgItem(&dlg, CUiXKontrolaDlg::kIdOk))->text(),
              "Zrušit složky");
    // By the table's selection: the settlement flags are checked but cannot be changed.
    EXPECT_TRUE(
        qobject_cast<QRadioButton*>(GetDlgItem(&dlg, CUiKZslozDlg::kIdPodleTabulky))->isChecked());
    auto* prvni = qobject_cast<QCheckBox*>(GetDlgItem(&dlg, CUiKZslozDlg::kIdPrvniVyuct));
    EXPECT_TRUE(prvni->isChecked());
    EXPECT_FALSE(zslozPovolene(&dlg, CUiKZslozDlg::kIdPrvniVyuct));
    EXPECT_FALSE(zslozPovolene(&dlg, CUiKZslozDlg::kIdDruheVyuct));

    zslozKlik(&dlg, CUiKZslozDlg::kIdNovyVyber);
    EXPECT_TRUE(zslozPovolene(&dlg, CUiKZslozDlg::kIdPrvniVyuct));
    EXPECT_TRUE(zslozPovolene(&dlg, CUiKZslozDlg::kIdDruheVyuct));
    zslozKlik(&dlg, CUiKZslozDlg::kIdDruheVyuct);
    zslozKlik(&dlg, CUiKZslozDlg::kIdJenOsCisla);
    Psat(&dlg, CUiKZslozDlg::kIdOsobniCisla, "101,102");
    zslozKlik(&dlg, CUiKZslozDlg::kIdMzdy);     // wages
    zslozKlik(&dlg, CUiKZslozDlg::kIdMzdy + 5); // deductions
    EXPECT_TRUE(qobject_cast<QCheckBox*>(GetDlgItem(&dlg, CUiKZslozDlg::kIdMzdy))->isChecked());
    zslozKlik(&dlg, CUiKZslozDlg::kIdDalsiPomer);
    zslozKlik(&dlg, CUiKZslozDlg::kIdJenKody);

    // A letter in a code is refused as soon as the field is left.
    {
        Odpovedi odpovedi;
        Psat(&dlg, CUiKZslozDlg::kIdKody, "10a0");
        QTest::qWait(50);
        ASSERT_EQ(odpovedi.texty.size(), 1);
        EXPECT_TRUE(odpovedi.texty[0].startsWith("Chybně zadaný seznam kódů složek!"));
    }
    Psat(&dlg, CUiKZslozDlg::kIdKody, "1000:1010,5010");
    Snimek(&dlg, "zulpas-zsloz.png");
    zslozKlik(&dlg, CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);

    const CBoKZslozWiz& d = dlg.GetKontroler();
    EXPECT_EQ(d.m_vyberPracovniku, 1);
    EXPECT_EQ(d.m_prvniVyuctovani, 1);
    EXPECT_EQ(d.m_druheVyuctovani, 0);
    EXPECT_EQ(d.m_filtrOsCisel, 1);
    EXPECT_EQ(d.m_osobniCisla, "101,102");
    EXPECT_EQ(d.m_filtrKodu, 1);
    EXPECT_EQ(d.m_kody, "1000:1010,5010");
    EXPECT_EQ(d.m_mzdy, 1);
    EXPECT_EQ(d.m_nahrady, 0);
    EXPECT_EQ(d.m_srazky, 1);
    EXPECT_EQ(d.m_dalsiPomer, 1);
    EXPECT_EQ(d.m_dalsiPracovnik, 0);
    EXPECT_TRUE(d.SmiZrusit(1005));
    EXPECT_FALSE(d.SmiZrusit(2100));
}

} // namespace
