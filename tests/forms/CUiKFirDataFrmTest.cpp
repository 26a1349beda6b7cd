#include "forms/CUiKFirDataFrm.h"

#include "FirDataFixture.h"
#include "VychoziOdpovedi.h"
#include "support/KontextTestu.h"
#include "support/PsaniDoPole.h"
#include "ui/DlgItem.h"

#include <QAbstractItemView>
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

QWidget* firDataPrvek(QWidget* view, int id)
{
    return GetDlgItem(view, id);
}

// Clicks into the edit, types the text and leaves it with Tab, as the clerk does.
void firDataPsat(QWidget* view, int id, const QString& text)
{
    PsatDoPole(qobject_cast<QLineEdit*>(firDataPrvek(view, id)), text, id);
}

QString firDataText(QWidget* view, int id)
{
    auto* pole = qobject_cast<QLineEdit*>(firDataPrvek(view, id));
    return pole ? pole->text() : QStringLiteral("<none>");
}

void firDataSnimek(QWidget* okno, const QString& nazev)
{
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(okno->grab().save(slozka + u'/' + nazev));
}

// The firm's page shown at the size the tests read it at.
void firDataUkazat(CUiKFirDataFrm& view)
{
    view.resize(900, 700);
    view.show();
    view.OnInitialUpdate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
}

using FirDataFrmTest = FirDataTest;

TEST_F(FirDataFrmTest, ANewFirmIsTypedIntoTheFirstStepAndCreatedOnLeaving)
{
    novaFirmaVKroku();
    CUiKFirDataFrm view{CBoFormKontext(casovyStav)};
    ASSERT_NO_FATAL_FAILURE(firDataUkazat(view));
    // During the set-up the state lists, the bank list and the period change are not offered,
    // the preset never.
    for (int id : {CUiKFirDataFrm::kIdOrgStat, CUiKFirDataFrm::kIdAdresaStat,
                   CUiKFirDataFrm::kIdBanka, CUiKFirDataFrm::kCmdZmenaObdobi,
                   CUiKFirDataFrm::kIdNastaveni, CUiKFirDataFrm::kIdAnglictina}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(firDataPrvek(&view, id)->isVisible());
    }
    auto* mesic = qobject_cast<QComboBox*>(firDataPrvek(&view, CUiKFirDataFrm::kIdZacatekMesic));
    ASSERT_NE(mesic, nullptr);
    EXPECT_TRUE(mesic->isEnabled());
    EXPECT_EQ(mesic->count(), 12);
    EXPECT_EQ(mesic->itemText(0), "Leden");
    // The orientation number waits for a street.
    const auto orient = [&view] {
        return qobject_cast<QLineEdit*>(firDataPrvek(&view, CUiKFirDataFrm::kIdOrient));
    };
    EXPECT_TRUE(orient()->isReadOnly());

    // Leaving the empty form is refused: it stays, nothing is created.
    {
        VychoziOdpovedi odpovedi;
        EXPECT_FALSE(view.ValidateAndSave());
    }
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), 0);

    firDataPsat(&view, CUiKFirDataFrm::kIdZkratka, QStringLiteral("Pila"));
    // The short name fills the empty organisation name.
    EXPECT_EQ(firDataText(&view, CUiKFirDataFrm::kIdNazev), "Pila");
    firDataPsat(&view, CUiKFirDataFrm::kIdCisloPrac, QStringLiteral("2"));
    QTest::mouseClick(mesic, Qt::LeftButton);
    QTest::keyClick(mesic->view(), Qt::Key_Down);
    QTest::keyClick(mesic->view(), Qt::Key_Down);
    QTest::keyClick(mesic->view(), Qt::Key_Return);
    QTest::keyClick(mesic, Qt::Key_Tab);
    firDataPsat(&view, CUiKFirDataFrm::kIdZacatekRok, QStringLiteral("2010"));
    // The processed period follows the start: March 2010.
    auto* obdobi = qobject_cast<QComboBox*>(firDataPrvek(&view, CUiKFirDataFrm::kIdMesic));
    EXPECT_EQ(obdobi->currentText(), "Březen");
    EXPECT_EQ(firDataText(&view, CUiKFirDataFrm::kIdRok), "2010");
    firDataPsat(&view, CUiKFirDataFrm::kIdMisto, QStringLiteral("Praskacka"));
    // The place fills the empty municipality; the company number the variable symbol.
    EXPECT_EQ(firDataText(&view, CUiKFirDataFrm::kIdObec), "Praskacka");
    firDataPsat(&view, CUiKFirDataFrm::kIdIco, QStringLiteral("12345678"));
    EXPECT_EQ(firDataText(&view, CUiKFirDataFrm::kIdVarsymb), "12345678");
    firDataPsat(&view, CUiKFirDataFrm::kIdUlice, QStringLiteral("Lesni"));
    EXPECT_FALSE(orient()->isReadOnly());
    firDataPsat(&view, CUiKFirDataFrm::kIdCisDom, QStringLiteral("12"));
    firDataPsat(&view, CUiKFirDataFrm::kIdUcet, QStringLiteral("19-2000145399"));
    firDataPsat(&view, CUiKFirDataFrm::kIdUstav, QStringLiteral("0710"));
    firDataSnimek(&view, QStringLiteral("zulpas-firdata-nova.png"));

    ASSERT_TRUE(view.ValidateAndSave());
    ASSERT_NE(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), 0);
    EXPECT_EQ(firma("firnazev || '|' || cislo_prac"), "Pila|2");
    EXPECT_EQ(konfig("meszacatek || '/' || rokzacatek || ' ' || pocitanymes || '/' || pocitanyrok"),
              "3/2010 3/2010");
    EXPECT_EQ(organizace("ORGANIZACE", "nazev || '|' || misto || '|' || ico_kod"),
              "Pila|Praskacka|12345678");
    EXPECT_EQ(organizace("ADRESA", "obec || '|' || ulice || '|' || cisdom_hod"),
              "Praskacka|Lesni|12");
    EXPECT_EQ(organizace("BANK_SPOJ", "ucet || '/' || ustav || ' VS ' || varsymb"),
              "19-2000145399/0710 VS 12345678");
    EXPECT_EQ(dokument.krok, 'Q');
}

// The clerk types the place and clicks on into the municipality, which the place has filled,
// to type it himself: his typing takes the place of the filled text, not its end. The postal
// code's box, labelled "Pošta:" like the post office's, says it is the postal code.
TEST_F(FirDataFrmTest, TheMunicipalityFilledFromThePlaceTakesTheClerksTypingInItsPlace)
{
    novaFirmaVKroku();
    CUiKFirDataFrm view{CBoFormKontext(casovyStav)};
    ASSERT_NO_FATAL_FAILURE(firDataUkazat(view));
    auto* misto = qobject_cast<QLineEdit*>(firDataPrvek(&view, CUiKFirDataFrm::kIdMisto));
    auto* obec = qobject_cast<QLineEdit*>(firDataPrvek(&view, CUiKFirDataFrm::kIdObec));
    ASSERT_NE(misto, nullptr);
    ASSERT_NE(obec, nullptr);
    QTest::mouseClick(misto, Qt::LeftButton);
    QTest::keyClicks(misto, QStringLiteral("Jihlava"));
    QTest::mouseClick(obec, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(obec->text(), "Jihlava");
    QTest::keyClicks(obec, QStringLiteral("Jihlava"));
    QTest::keyClick(obec, Qt::Key_Tab);
    EXPECT_EQ(obec->text(), "Jihlava");

    auto* psc = qobject_cast<QLineEdit*>(firDataPrvek(&view, CUiKFirDataFrm::kIdPsc));
    ASSERT_NE(psc, nullptr);
    EXPECT_EQ(psc->placeholderText(), "PSČ");
    EXPECT_TRUE(psc->toolTip().startsWith(QStringLiteral("PSČ")));
    auto* posta = qobject_cast<QLineEdit*>(firDataPrvek(&view, CUiKFirDataFrm::kIdPosta));
    ASSERT_NE(posta, nullptr);
    EXPECT_TRUE(posta->placeholderText().isEmpty());
}

TEST_F(FirDataFrmTest, AnEstablishedFirmShowsItsVersionAndKeepsItsStart)
{
    {
        CBoKFirDataWiz nova(nullptr, 0, ParamKontextu(casovyStav));
        nova.LoadFromStav(casovyStav);
        nova.m_zkratka = QStringLiteral("Pila");
        nova.m_zacatekMesic = nova.m_mesic = 3;
        nova.m_zacatekRok = nova.m_rok = 2010;
        nova.GetOrganizace().GetOrganizace().nazev = QStringLiteral("Pila s.r.o.");
        nova.GetOrganizace().GetOrganizace().misto = QStringLiteral("Praskacka");
        nova.GetOrganizace().GetAdresa().obec = QStringLiteral("Praskacka");
        nova.GetOrganizace().GetAdresa().cisdom_hod = 12;
        nova.GetOrganizace().GetAdresa().ucet = QStringLiteral("19-2000145399");
        nova.GetOrganizace().GetAdresa().ustav = QStringLiteral("0710");
        ASSERT_EQ(nova.Save(1), 0);
    }
    CUiKFirDataFrm view{CBoFormKontext(casovyStav)};
    ASSERT_NO_FATAL_FAILURE(firDataUkazat(view));
    // The data version of the program's data sets stamped by the set-up: 1000.
    EXPECT_EQ(firDataText(&view, CUiKFirDataFrm::kIdVerze), "10.00");
    EXPECT_FALSE(firDataPrvek(&view, CUiKFirDataFrm::kIdZacatekMesic)->isEnabled());
    EXPECT_TRUE(firDataPrvek(&view, CUiKFirDataFrm::kIdBanka)->isVisible());
    EXPECT_TRUE(firDataPrvek(&view, CUiKFirDataFrm::kCmdZmenaObdobi)->isVisible());
    EXPECT_FALSE(firDataPrvek(&view, CUiKFirDataFrm::kIdNastaveni)->isVisible());

    // An emptied short name is refused and the row keeps its name.
    firDataPsat(&view, CUiKFirDataFrm::kIdZkratka, QString());
    {
        VychoziOdpovedi odpovedi;
        EXPECT_FALSE(view.ValidateAndSave());
    }
    EXPECT_EQ(firma("firnazev"), "Pila");
    firDataPsat(&view, CUiKFirDataFrm::kIdZkratka, QStringLiteral("Pila Nova"));
    firDataPsat(&view, CUiKFirDataFrm::kIdRejstrik, QStringLiteral("C 99"));
    firDataSnimek(&view, QStringLiteral("zulpas-firdata.png"));
    {
        VychoziOdpovedi odpovedi;
        const bool ulozeno = view.ValidateAndSave();
        EXPECT_TRUE(ulozeno) << odpovedi.texty.join(u'|').toStdString();
    }
    EXPECT_EQ(firma("firnazev || '|' || zap_obchrej"), "Pila Nova|C 99");

    // The period change, cancelled in the choice or at the question, changes nothing.
    view.SetVyberObdobi([](const QList<CAoObdobi>& nabidka, const CAoObdobi& predvolba) {
        EXPECT_EQ(predvolba, CAoObdobi(3, 2010));
        Q_UNUSED(nabidka);
        return std::optional<CAoObdobi>(CAoObdobi(4, 2010));
    });
    QList<int> otazky;
    view.SetOtazka([&otazky](int otazka) {
        otazky.append(otazka);
        return otazky.size() == 1 ? false : true;
    });
    {
        VychoziOdpovedi odpovedi;
        QTest::mouseClick(
            qobject_cast<QPushButton*>(firDataPrvek(&view, CUiKFirDataFrm::kCmdZmenaObdobi)),
            Qt::LeftButton);
        EXPECT_EQ(odpovedi.texty, QStringList{"Požadovaná akce nebyla provedena!"});
    }
    EXPECT_EQ(otazky, QList<int>{10303});
    EXPECT_EQ(konfig("pocitanymes"), "3");
    EXPECT_EQ(dokument.prihlaseni, 0);
    // Yes to both: the firm moves and the clerk logs in again.
    otazky = {0};
    QTest::mouseClick(
        qobject_cast<QPushButton*>(firDataPrvek(&view, CUiKFirDataFrm::kCmdZmenaObdobi)),
        Qt::LeftButton);
    EXPECT_EQ(otazky, (QList<int>{0, 10303, 10304}));
    EXPECT_EQ(konfig("pocitanymes || '/' || pocitanyrok"), "4/2010");
    EXPECT_EQ(dokument.prihlaseni, 1);
}

} // namespace
