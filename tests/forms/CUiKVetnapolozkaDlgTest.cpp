// The dialog "Větná položka" typed into under the offscreen platform, through to the item of
// the layout group.

#include "forms/CUiKVetnapolozkaDlg.h"

#include "support/PsaniDoPole.h"
#include "ui/DlgItem.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using VetnapolozkaW = CBoKVetnapolozkaWiz;

QLineEdit* vetnaEdit(QWidget* dlg, int id)
{
    return qobject_cast<QLineEdit*>(GetDlgItem(dlg, id));
}

void vetnaPsat(QWidget* dlg, int id, const QString& text)
{
    PsatDoPole(vetnaEdit(dlg, id), text);
}

void vetnaOk(QWidget* dlg)
{
    QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(dlg, CUiXKontrolaDlg::kIdOk)),
                      Qt::LeftButton);
}

// Answers every message box that comes up while it lives with its Ok button, keeping the texts.
class VetnaOdpovedi
{
public:
    VetnaOdpovedi()
    {
        QObject::connect(&m_casovac, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texty << box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        m_casovac.start(20);
    }

    QStringList texty;

private:
    QTimer m_casovac;
};

void vetnaSnimek(QWidget* okno, const QString& nazev)
{
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(okno->grab().save(slozka + u'/' + nazev));
}

TEST(VetnapolozkaDlgTest, AConstantItemIsTypedAtTheEndOfItsGroup)
{
    // A body group of 4 items of a collecting medium: the new item is proposed as number 5.
    CUiKVetnapolozkaDlg dlg(2, 5, 7, CAoVetnaPolozka::kSberneMedium, CBoFormKontext{}, nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.windowTitle(), "Větná položka");
    auto* skupina = qobject_cast<QComboBox*>(GetDlgItem(&dlg, VetnapolozkaW::kIdSkupina));
    ASSERT_NE(skupina, nullptr);
    EXPECT_FALSE(skupina->isEnabled());
    EXPECT_EQ(skupina->currentText(), "Položka běžné věty");
    EXPECT_EQ(vetnaEdit(&dlg, VetnapolozkaW::kIdPoradi)->text(), "5");
    // Collecting media have no separator option; no label yet means no format.
    EXPECT_TRUE(GetDlgItem(&dlg, VetnapolozkaW::kIdBezOddelovace)->isHidden());
    EXPECT_FALSE(GetDlgItem(&dlg, VetnapolozkaW::kIdFormat)->isEnabled());
    // No column width: the column alignment waits for one.
    EXPECT_FALSE(GetDlgItem(&dlg, VetnapolozkaW::kIdZarovnaniSloupce)->isEnabled());

    // Without a label the dialog says so ("Návěští:") and stays open on the label.
    {
        VetnaOdpovedi odpovedi;
        vetnaOk(&dlg);
        EXPECT_EQ(odpovedi.texty, QStringList{QStringLiteral("Údaj je nutné zadat: Návěští")});
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(dlg.focusWidget(), GetDlgItem(&dlg, VetnapolozkaW::kIdNavesti))
            << odpovedi.texty.join(u'|').toStdString();
    }
    // The message box took the activation; the clerk's click brings the dialog back.
    QApplication::setActiveWindow(&dlg);

    // The first label, "Textová konstanta", chosen by keyboard.
    auto* navesti = qobject_cast<QComboBox*>(GetDlgItem(&dlg, VetnapolozkaW::kIdNavesti));
    navesti->setFocus();
    QTest::keyClick(navesti, Qt::Key_Home);
    ASSERT_EQ(navesti->currentText(), "Textová konstanta");
    EXPECT_FALSE(vetnaEdit(&dlg, VetnapolozkaW::kIdKonstanta)->isReadOnly());
    EXPECT_TRUE(vetnaEdit(&dlg, VetnapolozkaW::kIdPrefix)->isReadOnly());
    EXPECT_TRUE(
        qobject_cast<QCheckBox*>(GetDlgItem(&dlg, VetnapolozkaW::kIdPevnaDelka))->isChecked());

    // Six characters into a length of 0 make the length 6.
    vetnaPsat(&dlg, VetnapolozkaW::kIdKonstanta, "ABCDEF");
    EXPECT_EQ(vetnaEdit(&dlg, VetnapolozkaW::kIdDelka)->text(), "6");
    vetnaPsat(&dlg, VetnapolozkaW::kIdNadpis, "Kod");
    vetnaPsat(&dlg, VetnapolozkaW::kIdSirkaSloupce, "12");
    EXPECT_TRUE(GetDlgItem(&dlg, VetnapolozkaW::kIdZarovnaniSloupce)->isEnabled());
    vetnaSnimek(&dlg, "zulpas-vetnapolozka.png");

    // A number too big for the order is refused with the framework's message.
    {
        VetnaOdpovedi odpovedi;
        vetnaPsat(&dlg, VetnapolozkaW::kIdPoradi, "256");
        vetnaOk(&dlg);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_TRUE(odpovedi.texty.contains("Políčko je určeno pro zadání čísla!"))
            << odpovedi.texty.join(u'|').toStdString();
    }
    // 7 in a group of 4 is corrected to 5.
    {
        VetnaOdpovedi odpovedi;
        vetnaPsat(&dlg, VetnapolozkaW::kIdPoradi, "7");
        vetnaOk(&dlg);
        EXPECT_EQ(odpovedi.texty,
                  QStringList{"Zadané pořadí položky je větší, než další možné číslo položky!"});
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(vetnaEdit(&dlg, VetnapolozkaW::kIdPoradi)->text(), "5");
    }
    vetnaOk(&dlg);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);

    const CAoVetnaPolozka& nova = dlg.GetKontroler().GetNovaPolozka();
    EXPECT_EQ(nova.m_lMediumId, 7);
    EXPECT_EQ(nova.m_bSkupina, 2);
    EXPECT_EQ(nova.poradi, 5);
    EXPECT_EQ(nova.m_lNavesti, 1);
    EXPECT_EQ(nova.m_sText, "ABCDEF");
    EXPECT_EQ(nova.m_wSirka, 6);
    EXPECT_EQ(nova.m_wSirkaOp, 12);
    EXPECT_EQ(nova.m_sNadpis, "Kod");
    // Fixed length 0x2, column alignment 1 << 2 = 0x4, export alignment 1 << 4 = 0x10.
    EXPECT_EQ(nova.m_wPriznaky, 0x16);
}

TEST(VetnapolozkaDlgTest, AnEditedItemTurnedEmptyAndWithoutFixedLength)
{
    // A payment-medium item, number 2 of 4, label "Měna" with prefix "M:" and fixed length.
    CAoVetnaPolozka polozka(40, 9, 2, 2, 12, 0x2 | (2 << 4), 8, 0, 1, QStringLiteral("M:"),
                            QStringLiteral("Měna"), CAoVetnaPolozka::kPlatebniMedium);
    CUiKVetnapolozkaDlg dlg(polozka, 5, CBoFormKontext{}, nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_FALSE(GetDlgItem(&dlg, VetnapolozkaW::kIdBezOddelovace)->isHidden());
    EXPECT_EQ(vetnaEdit(&dlg, VetnapolozkaW::kIdPrefix)->text(), "M:");
    EXPECT_TRUE(vetnaEdit(&dlg, VetnapolozkaW::kIdKonstanta)->isReadOnly());
    auto* zarovnani =
        qobject_cast<QComboBox*>(GetDlgItem(&dlg, VetnapolozkaW::kIdZarovnaniExportu));
    EXPECT_EQ(zarovnani->currentText(), "Nuly vlevo");

    // Fixed length off: spaces on the right, and the alignment closed.
    QWidget* pevna = GetDlgItem(&dlg, VetnapolozkaW::kIdPevnaDelka);
    pevna->setFocus();
    QTest::keyClick(pevna, Qt::Key_Space);
    EXPECT_FALSE(qobject_cast<QCheckBox*>(pevna)->isChecked());
    EXPECT_EQ(zarovnani->currentText(), "Mezery vpravo");
    EXPECT_FALSE(zarovnani->isEnabled());

    // "Prázdná položka" empties the prefix and closes both texts.
    auto* navesti = qobject_cast<QComboBox*>(GetDlgItem(&dlg, VetnapolozkaW::kIdNavesti));
    const int prazdna = navesti->findData(VetnapolozkaW::kNavestiPrazdna);
    ASSERT_GE(prazdna, 0);
    navesti->setFocus();
    while (navesti->currentIndex() < prazdna)
        QTest::keyClick(navesti, Qt::Key_Down);
    EXPECT_EQ(navesti->currentText(), "Prázdná položka");
    EXPECT_EQ(vetnaEdit(&dlg, VetnapolozkaW::kIdPrefix)->text(), "");
    EXPECT_TRUE(vetnaEdit(&dlg, VetnapolozkaW::kIdPrefix)->isReadOnly());
    EXPECT_TRUE(vetnaEdit(&dlg, VetnapolozkaW::kIdKonstanta)->isReadOnly());

    // Number 5 of 4 is corrected to 4.
    {
        VetnaOdpovedi odpovedi;
        vetnaPsat(&dlg, VetnapolozkaW::kIdPoradi, "5");
        vetnaOk(&dlg);
        EXPECT_EQ(odpovedi.texty,
                  QStringList{"Zadané pořadí položky je větší, než číslo poslední položky!"});
        EXPECT_EQ(vetnaEdit(&dlg, VetnapolozkaW::kIdPoradi)->text(), "4");
    }
    vetnaOk(&dlg);
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    EXPECT_EQ(polozka.poradi, 4);
    EXPECT_EQ(polozka.m_lNavesti, VetnapolozkaW::kNavestiPrazdna);
    EXPECT_EQ(polozka.m_sText, "");
    // The label switched fixed length on again; export alignment 3 << 4 = 0x30, column 1 << 2.
    EXPECT_EQ(polozka.m_wPriznaky, 0x2 | 0x4 | 0x30);
    EXPECT_EQ(polozka.m_lDetailId, 40);
}

} // namespace
