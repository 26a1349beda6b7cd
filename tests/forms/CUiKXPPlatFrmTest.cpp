#include "forms/CUiKXPPlatFrm.h"

#include "PomerOknoFixture.h"
#include "common/AdresarProgramu.h"
#include "support/TempFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using namespace pomer_okno;

class XPPlatFrmTest : public PomerTest
{
protected:
    void TearDown() override
    {
        SetAdresarCiselniku(QString());
        PomerTest::TearDown();
    }
    // The pay page of a new relation shown.
    static void ukazat(CUiKXPPlatFrm& view)
    {
        view.resize(900, 900);
        view.show();
        view.OnInitialUpdate();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
};

// The job data typed on the pay page reach the stored relation; without a salary table the
// tariff fields are read-only and the share of teaching is never shown.
TEST_F(XPPlatFrmTest, JobDataAreTypedAndStored)
{
    novyPomer();
    Pohledy pohledy;
    pohledy.pomer = 1;
    CUiKXPPlatFrm view(CBoFormKontext(casovyStav), nullptr, pohledy.Get());
    ASSERT_NO_FATAL_FAILURE(ukazat(view));

    EXPECT_EQ(qobject_cast<QComboBox*>(GetDlgItem(&view, CUiKXPPlatFrm::kIdTabulka))->currentText(),
              "<Tabulka nezadána> ");
    EXPECT_FALSE(Povolene(&view, CUiKXPPlatFrm::kIdTrida));
    EXPECT_FALSE(Povolene(&view, CUiKXPPlatFrm::kIdStupen));
    EXPECT_FALSE(Povolene(&view, CUiKXPPlatFrm::kIdPouzitZadanou));
    EXPECT_FALSE(Viditelne(&view, CUiKXPPlatFrm::kIdRozsahPed));
    EXPECT_TRUE(Povolene(&view, CUiKXPPlatFrm::kIdUvazek));
    EXPECT_TRUE(Povolene(&view, CUiKXPPlatFrm::kIdPraxe));
    EXPECT_TRUE(
        qobject_cast<QCheckBox*>(GetDlgItem(&view, CUiKXPPlatFrm::kIdZakonnePoj))->isChecked());

    Psat(&view, CUiKXPPlatFrm::kIdFunkce, QStringLiteral("Účetní"));
    Psat(&view, CUiKXPPlatFrm::kIdKzam, QStringLiteral("41211"));
    // Only digits are taken for the CZ-ICSE status.
    Psat(&view, CUiKXPPlatFrm::kIdCzIcse, QStringLiteral("1a21"));
    EXPECT_EQ(Text(&view, CUiKXPPlatFrm::kIdCzIcse), "121");
    // 2 years and 30 days.
    Psat(&view, CUiKXPPlatFrm::kIdPraxeZadana, QStringLiteral("2/30"));
    auto* odbory = qobject_cast<QCheckBox*>(GetDlgItem(&view, CUiKXPPlatFrm::kIdBezOdbory));
    QApplication::setActiveWindow(&view);
    odbory->setFocus();
    QTest::keyClick(odbory, Qt::Key_Space);
    EXPECT_TRUE(odbory->isChecked());
    Snimek(&view, QStringLiteral("zulpas-pomer-plat.png"));

    {
        Odpovedi odpovedi;
        ASSERT_TRUE(view.ValidateAndSave());
        EXPECT_TRUE(odpovedi.texty.isEmpty()) << odpovedi.texty.join(u'\n').toStdString();
    }
    const qint32 id = ulozitAOtevrit();
    // No union contributions: bit 0x0100 of the attribute word.
    EXPECT_EQ(ppomer(QStringLiteral("funkce || '|' || kzam || '|' || icse || '|' || praxe_roku "
                                    "|| '|' || praxe_dnu || '|' || (zapoc_trvale & 256)"),
                     id),
              "Účetní|41211|121|2|30|256");

    // "Údaje o úvazku..." keeps the initial setting's first part: 0x21.
    QTest::mouseClick(qobject_cast<QAbstractButton*>(GetDlgItem(&view, CUiKXPPlatFrm::kIdUvazek)),
                      Qt::LeftButton);
    EXPECT_EQ(pohledy.parametry.value(44136), 0x21);
    EXPECT_EQ(pohledy.prikazy, QList<int>({44224}));
    // "Údaje o praxi..." shows the practice records.
    QTest::mouseClick(qobject_cast<QAbstractButton*>(GetDlgItem(&view, CUiKXPPlatFrm::kIdPraxe)),
                      Qt::LeftButton);
    EXPECT_EQ(pohledy.prikazy, QList<int>({44224, 44472}));
}

// The clerk picks the health-care table ("Tabulky 143/1992 Sb., pro VZP"), its class "T 01",
// ticks the arrow beside "Praxe (zadaná):" and types 12 years of practice: the step follows,
// 7 (the steps begin after 1, 2, 4, 6, 9 and 12 years), and is stored with the relation.
TEST_F(XPPlatFrmTest, TheStepFollowsThePracticeTyped)
{
    novyPomer();
    Pohledy pohledy;
    pohledy.pomer = 1;
    CUiKXPPlatFrm view(CBoFormKontext(casovyStav), nullptr, pohledy.Get());
    ASSERT_NO_FATAL_FAILURE(ukazat(view));
    auto* tabulka = qobject_cast<QComboBox*>(GetDlgItem(&view, CUiKXPPlatFrm::kIdTabulka));
    auto* trida = qobject_cast<QComboBox*>(GetDlgItem(&view, CUiKXPPlatFrm::kIdTrida));
    auto* stupen = qobject_cast<QComboBox*>(GetDlgItem(&view, CUiKXPPlatFrm::kIdStupen));
    ASSERT_NE(tabulka, nullptr);
    ASSERT_NE(trida, nullptr);
    ASSERT_NE(stupen, nullptr);
    const int zdravotnictvi =
        tabulka->findText(QStringLiteral("Tabulky 143/1992"), Qt::MatchStartsWith);
    ASSERT_GE(zdravotnictvi, 0);
    ASSERT_NO_FATAL_FAILURE(
        Vybrat(&view, CUiKXPPlatFrm::kIdTabulka, zdravotnictvi - tabulka->currentIndex()));
    QTest::keyClick(tabulka, Qt::Key_Tab);
    const int t01 = trida->findText(QStringLiteral("T 01"), Qt::MatchStartsWith);
    ASSERT_GE(t01, 0) << trida->count();
    ASSERT_NO_FATAL_FAILURE(Vybrat(&view, CUiKXPPlatFrm::kIdTrida, t01 - trida->currentIndex()));
    QTest::keyClick(trida, Qt::Key_Tab);
    auto* zadana =
        qobject_cast<QAbstractButton*>(GetDlgItem(&view, CUiKXPPlatFrm::kIdPouzitZadanou));
    ASSERT_NE(zadana, nullptr);
    QTest::mouseClick(zadana, Qt::LeftButton);
    Psat(&view, CUiKXPPlatFrm::kIdPraxeZadana, QStringLiteral("12/0"));
    EXPECT_TRUE(stupen->currentText().contains(QStringLiteral("7")))
        << stupen->currentText().toStdString();
    {
        Odpovedi odpovedi;
        ASSERT_TRUE(view.ValidateAndSave());
    }
    const qint32 id = ulozitAOtevrit();
    EXPECT_EQ(ppomer(QStringLiteral("platovy_stupen || '|' || praxe_roku"), id), "7|12");
}

// A classification file that cannot be loaded is reported and nothing changes; in the guided
// sequence the two buttons to other views are disabled.
TEST_F(XPPlatFrmTest, MissingClassificationFilesAreReported)
{
    novyPomer();
    TempFolder slozka;
    ASSERT_TRUE(slozka.isValid());
    SetAdresarCiselniku(slozka.path());
    pristup.krok = 'd';
    Pohledy pohledy;
    pohledy.pomer = 1;
    CUiKXPPlatFrm view(CBoFormKontext(casovyStav), nullptr, pohledy.Get());
    view.show();
    view.OnInitialUpdate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_TRUE(view.GetKontroler().IsModified());
    EXPECT_FALSE(GetDlgItem(&view, CUiKXPPlatFrm::kIdUvazek)->isEnabled());
    EXPECT_FALSE(GetDlgItem(&view, CUiKXPPlatFrm::kIdPraxe)->isEnabled());

    Odpovedi odpovedi;
    QTest::mouseClick(
        qobject_cast<QAbstractButton*>(GetDlgItem(&view, CUiKXPPlatFrm::kIdKzamVyber)),
        Qt::LeftButton);
    QTest::mouseClick(
        qobject_cast<QAbstractButton*>(GetDlgItem(&view, CUiKXPPlatFrm::kIdCzIcseVyber)),
        Qt::LeftButton);
    ASSERT_EQ(odpovedi.texty.size(), 2);
    // 2010 uses the job classification of edition 5 or the older file; either way the load
    // message gives the full path in the code-list folder on its second line. Both messages then
    // say that the program does not ship the file and name the folder it goes into.
    const QString slozkaCiselniku = QDir(slozka.path()).path();
    const QStringList kzam = odpovedi.texty.at(0).split(u'\n');
    ASSERT_EQ(kzam.size(), 4) << odpovedi.texty.at(0).toStdString();
    EXPECT_EQ(kzam.at(0), "Chyba při načítání XML souboru");
    EXPECT_TRUE(kzam.at(1).startsWith(slozkaCiselniku + u'/'));
    EXPECT_TRUE(kzam.at(1).endsWith(QStringLiteral(".xml")));
    EXPECT_EQ(kzam.at(3), QStringLiteral("Číselníky úřadů program nedodává: soubor %1 uložte do "
                                         "složky %2.")
                              .arg(QFileInfo(kzam.at(1)).fileName(), slozkaCiselniku));
    EXPECT_EQ(odpovedi.texty.at(1),
              QStringLiteral("Chyba při načítání XML souboru klasicse.xml\n\nČíselníky úřadů "
                             "program nedodává: soubor klasicse.xml uložte do složky ") +
                  slozkaCiselniku + u'.');
    EXPECT_TRUE(view.GetKontroler().m_kzam.isEmpty());
}

} // namespace
