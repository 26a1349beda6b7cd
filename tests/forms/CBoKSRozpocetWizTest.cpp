// The budget controller and its dialog on a data set made by the program: an accounting unit
// and the user code lists stored through the data layer, budgets entered through the
// controller and the dialog and read back from STRED_ROZPOCET.

#include "forms/CBoKSRozpocetWiz.h"

#include "../payroll/engine/CelyMesicFixture.h"
#include "VychoziOdpovedi.h"
#include "common/CAoObdobi.h"
#include "db/CDaoStredCinnZakHodnoty.h"
#include "db/CDaoZulpasData.h"
#include "forms/CUiKSRozpocetDlg.h"
#include "ui/DlgItem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using RDlg = CUiKSRozpocetDlg;

void rozpocetPsat(QWidget* dlg, int id, const QString& text)
{
    auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(dlg, id));
    ASSERT_NE(pole, nullptr) << id;
    QApplication::setActiveWindow(dlg);
    pole->setFocus();
    QTest::mouseClick(pole, Qt::LeftButton);
    pole->selectAll();
    QTest::keyClick(pole, Qt::Key_Delete);
    for (const QChar znak : text) {
        if (znak.unicode() < 128)
            QTest::keyClick(pole, znak.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, pole, Qt::Key_unknown, QString(znak), Qt::NoModifier);
    }
    QTest::keyClick(pole, Qt::Key_Tab);
}

QString rozpocetPopisek(QWidget* dlg, int n)
{
    auto* popisek = qobject_cast<QLabel*>(GetDlgItem(dlg, RDlg::kIdPrvniPopisek + 2 * (n - 1)));
    return popisek ? popisek->text() : QStringLiteral("<none>");
}

QLineEdit* rozpocetHodnota(QWidget* dlg, int n)
{
    return qobject_cast<QLineEdit*>(GetDlgItem(dlg, RDlg::kIdPrvniHodnota + 2 * (n - 1)));
}

class RozpocetTest : public CelyMesicFixture
{
protected:
    // The firm's data begin in January 2008 and it works in 2009; one cost centre "Dílna"
    // valid from 1 January 2008.
    void SetUp() override
    {
        CelyMesicFixture::SetUp();
        m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 1, 2009, 0, 0, 0, 0, 0, 0);
        CDaoStredCinnZakHodnoty dilna;
        dilna.druh = CDaoZulpasData::kDruhStred;
        dilna.nazev = QStringLiteral("Dílna");
        dilna.platnost_od = InitDatum(2008, 1, 1);
        m_stav->AddTransRef();
        m_dilna = m_data.InsertStredCinnZak(true, 1, dilna);
        m_stav->CommitTrans();
        ASSERT_GT(m_dilna, 0);
    }

    QString ulozene()
    {
        return value(QStringLiteral("SELECT group_concat(r, ';') FROM (SELECT strcinzak_id || '/' "
                                    "|| rok || '/' || druh || '/' || rozp_data1 || '/' || "
                                    "rozp_data4 AS r FROM STRED_ROZPOCET ORDER BY rozpocet_id)"))
            .toString();
    }

    qint32 m_dilna = 0;
};

} // namespace

// A new budget of the unit takes its type and validity and is the approved one; a second one
// of the same unit and year is a change. 12.3456 is stored as 12 346 thousandths (half away
// from zero). No unit and a year before the data's first year are refused.
TEST_F(RozpocetTest, BudgetsAreDerivedCheckedAndStored)
{
    CBoKSRozpocetWiz wiz(nullptr, 0, CAoParamDDX());
    const CAoObdobi rok2009(1, 2009);
    wiz.SetNovy(&rok2009, m_dilna);
    EXPECT_EQ(wiz.m_typ, 100);
    EXPECT_EQ(GetDatumInt(wiz.m_platiOd), 20080101);
    EXPECT_EQ(wiz.m_rok, 2009);
    EXPECT_EQ(wiz.m_druh, 0);
    wiz.m_desetinne[0] = 12.3456;
    wiz.m_cele[0] = 100;
    ASSERT_EQ(wiz.Validate(0), 0);
    ASSERT_EQ(wiz.Save(0), 0);
    EXPECT_GT(wiz.m_id, 0);
    EXPECT_EQ(ulozene(), QStringLiteral("%1/2009/0/12346/100").arg(m_dilna));

    CBoKSRozpocetWiz zmena(nullptr, 0, CAoParamDDX());
    zmena.SetNovy(&rok2009, m_dilna);
    EXPECT_EQ(zmena.m_druh, 1);
    zmena.m_desetinne[0] = -0.0005; // half a thousandth below zero: -1
    ASSERT_EQ(zmena.Save(0), 0);
    EXPECT_EQ(ulozene(), QStringLiteral("%1/2009/0/12346/100;%1/2009/1/-1/0").arg(m_dilna));

    CBoKSRozpocetWiz chyby(nullptr, 0, CAoParamDDX());
    chyby.SetNovy(&rok2009, 0);
    EXPECT_EQ(chyby.Validate(0), CBoKSRozpocetWiz::kChybaJednotka);
    const CAoObdobi rok2007(12, 2007);
    chyby.SetNovy(&rok2007, m_dilna);
    EXPECT_EQ(chyby.Validate(0), CBoKSRozpocetWiz::kChybaRok);
    QString text;
    chyby.GetMessageText(text, CBoKSRozpocetWiz::kChybaRok, {});
    EXPECT_EQ(text, "Období rozpočtu nemůže být před počátkem používání systému!");
    chyby.SetReadOnly(true);
    EXPECT_EQ(chyby.Validate(0), 0);
}

// The values are captioned by the items of user code list 19 by their numbers: item 1 "Mzdy",
// item 2 "Odvody" cancelled (its field read-only), item 5 "Ostatní"; values 3, 4 and 6 to 15
// keep "TextN:". The unit is chosen with the keyboard, the values typed (a text that is not a
// number refused), and the confirmed budget stored; opened again it keeps its unit, and
// read-only it cannot be confirmed.
TEST_F(RozpocetTest, TheDialogCaptionsTheValuesAndStoresTheBudget)
{
    m_data.InsertUzivCiselnik(1, 19, 1, QStringLiteral("Mzdy"), QString(), QString(), 0);
    m_data.InsertUzivCiselnik(1, 19, 2, QStringLiteral("Odvody"), QString(), QString(), 1);
    m_data.InsertUzivCiselnik(1, 19, 5, QStringLiteral("Ostatní"), QString(), QString(), 0);
    m_data.ReloadUzivCiselniky(1);
    const CAoObdobi rok2009(1, 2009);
    RDlg dlg(&rok2009, 0, nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.windowTitle(), "Rozpočet");
    EXPECT_EQ(rozpocetPopisek(&dlg, 1), "Mzdy:");
    EXPECT_EQ(rozpocetPopisek(&dlg, 2), "Odvody:");
    EXPECT_EQ(rozpocetPopisek(&dlg, 3), "Text3:");
    EXPECT_EQ(rozpocetPopisek(&dlg, 5), "Ostatní:");
    EXPECT_EQ(rozpocetPopisek(&dlg, 15), "Text15:");
    EXPECT_TRUE(rozpocetHodnota(&dlg, 2)->isReadOnly());
    EXPECT_FALSE(rozpocetHodnota(&dlg, 3)->isReadOnly());
    EXPECT_FALSE(rozpocetHodnota(&dlg, 5)->isReadOnly());

    auto* jednotka = qobject_cast<QComboBox*>(GetDlgItem(&dlg, RDlg::kIdJednotka));
    ASSERT_NE(jednotka, nullptr);
    ASSERT_TRUE(jednotka->isEnabled());
    QApplication::setActiveWindow(&dlg);
    jednotka->setFocus();
    QTest::keyClick(jednotka, Qt::Key_Down);
    EXPECT_EQ(jednotka->currentText(), "Dílna");
    EXPECT_EQ(qobject_cast<QComboBox*>(GetDlgItem(&dlg, RDlg::kIdTyp))->currentText(), "Středisko");
    EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(&dlg, RDlg::kIdPlatiOd))->text().trimmed(),
              "1. 1.2008");
    rozpocetPsat(&dlg, RDlg::kIdPrvniHodnota, "12,5");
    {
        VychoziOdpovedi odpovedi;
        rozpocetPsat(&dlg, RDlg::kIdPrvniHodnota + 6, "sto");
        QTest::qWait(50);
        EXPECT_EQ(odpovedi.texty, QStringList{"Políčko je určeno pro zadání čísla!"});
    }
    rozpocetPsat(&dlg, RDlg::kIdPrvniHodnota + 6, "100");
    rozpocetPsat(&dlg, RDlg::kIdPoznamka, "plán");
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(dlg.grab().save(slozka + QStringLiteral("/zulpas-rozpocet.png")));
    QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(&dlg, CUiXKontrolaDlg::kIdOk)),
                      Qt::LeftButton);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    // 12.5 x 1000 = 12 500 thousandths; value 4 is field 2352.
    EXPECT_EQ(ulozene(), QStringLiteral("%1/2009/0/12500/100").arg(m_dilna));
    const qint32 id = dlg.GetKontroler().m_id;

    RDlg znovu(id, 0, nullptr);
    znovu.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&znovu));
    EXPECT_FALSE(GetDlgItem(&znovu, RDlg::kIdJednotka)->isEnabled()); // approved: kept
    EXPECT_EQ(rozpocetHodnota(&znovu, 1)->text().trimmed(), "12,5");
    EXPECT_TRUE(GetDlgItem(&znovu, CUiXKontrolaDlg::kIdOk)->isEnabled());

    RDlg cteni(id, RDlg::kRezimCteni, nullptr);
    cteni.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cteni));
    EXPECT_FALSE(GetDlgItem(&cteni, CUiXKontrolaDlg::kIdOk)->isEnabled());
    EXPECT_TRUE(cteni.GetKontroler().IsReadOnly());
    EXPECT_EQ(rozpocetHodnota(&cteni, 4)->text().trimmed(), "100");
}
