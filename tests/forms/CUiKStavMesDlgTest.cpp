#include "forms/CUiKStavMesDlg.h"

#include "FirNastavFixture.h"
#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "forms/KontrolaKody.h"
#include "payroll/core/CAoStavMes.h"
#include "payroll/core/CBoStavMes.h"
#include "support/KontextTestu.h"
#include "support/PsaniDoPole.h"
#include "support/StavProgramu.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const CAoObdobi kStavMesBrezen(3, 2010);

QLineEdit* stavMesPole(QWidget* dlg, int id)
{
    return qobject_cast<QLineEdit*>(GetDlgItem(dlg, id));
}

QComboBox* stavMesCombo(QWidget* dlg, int id)
{
    return qobject_cast<QComboBox*>(GetDlgItem(dlg, id));
}

void stavMesPsat(QWidget* dlg, int id, const QString& text)
{
    PsatDoPole(stavMesPole(dlg, id), text);
}

// The firm's March 2010 with its month row written through the month table: paid out on
// 9 April, 10.5 % and 12 % of the living-cost compensation, the information word with bit 0,
// the categories 1 and 3, bit 6 and bit 7 set (1 + 2 + 8 + 64 + 128 = 203).
class StavMesTest : public FirNastavTest
{
protected:
    void SetUp() override
    {
        FirNastavTest::SetUp();
        CAoStavMes::Hodnoty h;
        h.informace = 203;
        h.vyuct = InitDatum(2010, 4, 9);
        h.proczivnakl_norm = 1050;
        h.proczivnakl_sml = 1200;
        Ulozit([&] {
            CBoCasovyStav::ProgramovyStav()->GetStavMes().SetMesic(true,
                                                                   GetObdobiKod(kStavMesBrezen), h);
        });
    }

    const CAoStavMes& mesic() { return *casovyStav.FindStavMes(kStavMesBrezen); }

    QString radek()
    {
        return Value(QStringLiteral("SELECT informace || '/' || proczivnakl_norm || '/' || "
                                    "proczivnakl_sml FROM STAV_MES WHERE firma_id = %1")
                         .arg(kFirma))
            .toString();
    }
};

TEST_F(StavMesTest, TheControllerReadsTheBitsAndWritesThemBackRounded)
{
    ASSERT_EQ(radek(), "203/1050/1200");
    CBoKStavMesWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.LoadStavMes(kStavMesBrezen, mesic());
    EXPECT_FALSE(wiz.IsReadOnly());
    EXPECT_EQ(wiz.m_procNorm, 10.5);
    EXPECT_EQ(wiz.m_procSml, 12.0);
    const quint8 kategorie[] = {1, 0, 1, 0};
    for (int i = 0; i < CBoKStavMesWiz::kPocetKategorii; ++i)
        EXPECT_EQ(wiz.m_kategorie[i], kategorie[i]) << i;
    EXPECT_EQ(wiz.m_sleva, 0);

    // Range: 100 and 0 pass, 100.01 and -0.01 do not.
    for (const auto& [procento, kod] :
         {std::pair{100.0, 0}, {0.0, 0}, {100.01, 15320}, {-0.01, 15320}}) {
        wiz.m_procSml = procento;
        EXPECT_EQ(wiz.Validate(1), kod) << procento;
    }

    // Categories 2 and 4 and the switch: bit 0 and bit 7 stay, bit 6 is cleared:
    // 1 + 4 + 16 + 32 + 128 = 181. 12.125 % is 1212.5 hundredths, half away from zero 1213.
    wiz.m_kategorie[0] = 0;
    wiz.m_kategorie[1] = 1;
    wiz.m_kategorie[2] = 0;
    wiz.m_kategorie[3] = 1;
    wiz.m_sleva = 1;
    wiz.m_procNorm = 12.125;
    wiz.m_procSml = 0.0;
    ASSERT_EQ(wiz.Save(1), 0);
    EXPECT_EQ(radek(), "181/1213/0");
    EXPECT_EQ(mesic().GetHodnoty().informace, 181);

    // A month the table does not hold writes nothing.
    CBoKStavMesWiz jiny(nullptr, 0, ParamKontextu(casovyStav));
    jiny.LoadStavMes(CAoObdobi(2, 2010), mesic());
    jiny.m_procNorm = 1.0;
    ASSERT_EQ(jiny.Save(1), 0);
    EXPECT_EQ(radek(), "181/1213/0");
}

// Handed the form context of its data set, the controller decides the read-only months by that
// firm's current March 2010, while the program holds another period state, one without a data
// set or a period.
TEST_F(StavMesTest, TheReadOnlyMonthsFollowTheContextItIsHanded)
{
    StavProgramu jiny(nullptr);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);
    const CBoFormKontext kontext(casovyStav);
    CBoKStavMesWiz loni(nullptr, 0, ParamKontextu(casovyStav));
    loni.SetKontext(kontext);
    loni.LoadStavMes(CAoObdobi(3, 2009), mesic());
    EXPECT_TRUE(loni.IsReadOnly());
    CBoKStavMesWiz letos(nullptr, 0, ParamKontextu(casovyStav));
    letos.SetKontext(kontext);
    letos.LoadStavMes(kStavMesBrezen, mesic());
    EXPECT_FALSE(letos.IsReadOnly());
}

// 33.999 % is 3399.9 hundredths, rounded to 3400; 52.5 % is 5250. The loaded categories 1 and
// 3 and bits 0 and 7 stay, bit 6 goes: 203 - 64 = 139.
TEST_F(StavMesTest, PercentagesRoundToHundredthsOfAPercent)
{
    CBoKStavMesWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.LoadStavMes(kStavMesBrezen, mesic());
    wiz.m_procNorm = 33.999;
    wiz.m_procSml = 52.5;
    ASSERT_EQ(wiz.Validate(1), 0);
    ASSERT_EQ(wiz.Save(1), 0);
    EXPECT_EQ(radek(), "139/3400/5250");
}

TEST_F(StavMesTest, AMonthBeyondTheReadOnlyLimitIsNotSaved)
{
    // March 2009 is twelve months before the current March 2010.
    CBoKStavMesWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
    wiz.LoadStavMes(CAoObdobi(3, 2009), mesic());
    EXPECT_TRUE(wiz.IsReadOnly());
    CUiKStavMesDlg dlg(CAoObdobi(3, 2009), mesic(), CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    EXPECT_FALSE(GetDlgItem(&dlg, CUiXKontrolaDlg::kIdOk)->isEnabled());
}

TEST_F(StavMesTest, TheDialogShowsTheMonthAndATypedPercentageReachesTheRow)
{
    CUiKStavMesDlg dlg(kStavMesBrezen, mesic(), CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    dlg.activateWindow();
    EXPECT_EQ(stavMesPole(&dlg, CUiKStavMesDlg::kIdVyuct)->text().trimmed(), "9. 4.2010");
    EXPECT_TRUE(stavMesPole(&dlg, CUiKStavMesDlg::kIdVyuct)->isReadOnly());
    EXPECT_EQ(stavMesPole(&dlg, CUiKStavMesDlg::kIdProcNorm)->text(), "10,5");
    EXPECT_EQ(stavMesCombo(&dlg, CUiKStavMesDlg::kIdKategorie1)->currentText(),
              "Náhrady mimomzdové");
    EXPECT_EQ(stavMesCombo(&dlg, CUiKStavMesDlg::kIdKategorie2)->currentText(),
              "Náhrady krátkodobé");
    EXPECT_EQ(stavMesCombo(&dlg, CUiKStavMesDlg::kIdKategorie3)->currentText(),
              "Náhrady mimomzdové");
    EXPECT_EQ(stavMesCombo(&dlg, CUiKStavMesDlg::kIdKategorie4)->currentText(),
              "Náhrady krátkodobé");
    // Not a month of 2009: the discount switch is disabled.
    EXPECT_FALSE(GetDlgItem(&dlg, CUiKStavMesDlg::kIdSleva)->isEnabled());

    // A percentage over 100 keeps the dialog open with its message.
    stavMesPsat(&dlg, CUiKStavMesDlg::kIdProcNorm, QStringLiteral("100,01"));
    QString text;
    QTimer::singleShot(0, [&text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(&dlg, CUiXKontrolaDlg::kIdOk)),
                      Qt::LeftButton);
    EXPECT_EQ(text, "Hodnota musí být v rozmezí 0 - 100% !");
    EXPECT_TRUE(dlg.isVisible());
    // The closed message box hands the activation back to the dialog.
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));

    // Rounded by the digits typed: 1,005 and 0,145 times 100 are 100.4999… and 14.4999….
    stavMesPsat(&dlg, CUiKStavMesDlg::kIdProcNorm, QStringLiteral("1,005"));
    stavMesPsat(&dlg, CUiKStavMesDlg::kIdProcSml, QStringLiteral("0,145"));
    QComboBox* kategorie = stavMesCombo(&dlg, CUiKStavMesDlg::kIdKategorie2);
    kategorie->setFocus();
    QTest::keyClick(kategorie, Qt::Key_Down);
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(dlg.grab().save(slozka + QStringLiteral("/zulpas-stavmes.png")));
    QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(&dlg, CUiXKontrolaDlg::kIdOk)),
                      Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    ASSERT_EQ(dlg.CommitData(), 0);
    // Category 2 added (4), bit 6 cleared: 203 - 64 + 4 = 143.
    EXPECT_EQ(radek(), "143/101/15");
}

TEST_F(StavMesTest, TheUpgradeRoadHidesDatesAndPercentagesAnd2009OffersTheSwitch)
{
    {
        CUiKStavMesDlg dlg(mesic(), CBoFormKontext(casovyStav), nullptr);
        dlg.show();
        EXPECT_FALSE(GetDlgItem(&dlg, CUiKStavMesDlg::kIdVyuct)->isVisible());
        EXPECT_FALSE(GetDlgItem(&dlg, CUiKStavMesDlg::kIdProcSml)->isVisible());
        EXPECT_TRUE(GetDlgItem(&dlg, CUiKStavMesDlg::kIdKategorie1)->isVisible());
        EXPECT_FALSE(GetDlgItem(&dlg, CUiKStavMesDlg::kIdSleva)->isEnabled());
        EXPECT_EQ(dlg.GetKontroler().m_kategorie[2], 1);
    }
    // A year of 1990 is no valid period either.
    {
        CUiKStavMesDlg dlg(CAoObdobi(5, 1990), mesic(), CBoFormKontext(casovyStav), nullptr);
        dlg.show();
        EXPECT_FALSE(GetDlgItem(&dlg, CUiKStavMesDlg::kIdProcNorm)->isVisible());
    }
    CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = CAoObdobi(12, 2009);
    CUiKStavMesDlg dlg(CAoObdobi(8, 2009), mesic(), CBoFormKontext(casovyStav), nullptr);
    dlg.show();
    EXPECT_TRUE(GetDlgItem(&dlg, CUiKStavMesDlg::kIdSleva)->isEnabled());
    EXPECT_TRUE(GetDlgItem(&dlg, CUiKStavMesDlg::kIdVyuct)->isVisible());
}

} // namespace
