// The collecting medium page under the offscreen platform: typed into, a payee chosen, a fee
// row added and removed, through to the stored rows.

#include "forms/CUiKSmediaFrm.h"

#include "MediaFixture.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "ui/CUiListCtrlEx.h"
#include "ui/DlgItem.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {

class SmediaFrmTest : public MediaFrmTest
{
protected:
    void SetUp() override
    {
        MediaFrmTest::SetUp();
        // A pension fund with a valid account (2000145399: weighted sum 121 = 11 x 11) and a
        // firm without one.
        exec(QStringLiteral("INSERT INTO ORGANIZACE (firma_id, org_id, druh, nazev, misto) VALUES "
                            "(1, 60, 7, 'Fond', 'Praha'), (1, 61, 8, 'Bez uctu', 'Brno')"));
        exec(QStringLiteral("INSERT INTO BANK_SPOJ (firma_id, bspoj_id, org_id, ucet, ustav) "
                            "VALUES (1, 600, 60, '2000145399', '0800')"));
    }
};

TEST_F(SmediaFrmTest, ANewPostMediumIsTypedGivenAPayeeAndAFeeAndStored)
{
    CUiKSmediaFrm view{CBoFormKontext(casovyStav)};
    QList<quint8> druhy;
    view.SetVyberOrganizace([&druhy](quint8 druh) {
        druhy << druh;
        return druh == 7 ? 60 : 61;
    });
    view.SetVyberAdresare([](const QString&) { return QStringLiteral("/tmp/posta"); });
    view.SetPoplatekDialog([&view](CBoKSmediaWiz::Poplatky::iterator) -> std::optional<qint32> {
        CBoKSmediaWiz& d = view.GetKontroler();
        COleDateTime od;
        od.SetDate(1999, 1, 1);
        d.m_poplatky.Insert(CAoPoplatek(2000, 0, 1550, 0, od, COleDateTime()));
        return 2000;
    });
    // The menu's entry to choose, by its place.
    int volba = -1;
    view.SetSpustitMenu([&volba](QMenu& menu) {
        if (volba >= 0 && volba < menu.actions().size())
            menu.actions().at(volba)->trigger();
    });
    view.OtevritNovy(2);
    view.resize(1100, 700);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.OnInitialUpdate();

    EXPECT_EQ(prvek<QGroupBox>(&view, CUiKSmediaFrm::kIdRamec)->title(),
              "Sběrné médium pro Českou poštu");
    // Kind 2: no MD/DAL codes; without fees no new fee row and no list.
    EXPECT_FALSE(prvek<QLineEdit>(&view, CUiKSmediaFrm::kIdKodMd)->isVisible());
    EXPECT_FALSE(prvek<QPushButton>(&view, CUiKSmediaFrm::kIdPridat)->isEnabled());
    EXPECT_FALSE(view.GetSeznam()->isEnabled());
    // The collecting account is the payee's: shown, not editable.
    EXPECT_TRUE(prvek<QLineEdit>(&view, CUiKSmediaFrm::kIdUctu[0][0])->isReadOnly());

    napsat(&view, CUiKSmediaFrm::kIdNazev, QStringLiteral("POSTA"));
    napsat(&view, CUiKSmediaFrm::kIdSoubTxt1, QStringLiteral("SIPO"));
    napsat(&view, CUiKSmediaFrm::kIdPripona, QStringLiteral("TXT"));
    napsat(&view, CUiKSmediaFrm::kIdKlient, QStringLiteral("Firma"));
    napsat(&view, CUiKSmediaFrm::kIdCisloKlienta, QStringLiteral("77"));
    QTest::mouseClick(prvek<QPushButton>(&view, CUiKSmediaFrm::kIdAdresar), Qt::LeftButton);

    // The payee menu's third entry: pension funds, kind 7.
    volba = 2;
    QTest::mouseClick(prvek<QPushButton>(&view, CUiKSmediaFrm::kIdPrijemce), Qt::LeftButton);
    EXPECT_EQ(druhy, QList<quint8>({7}));
    EXPECT_EQ(prvek<QLineEdit>(&view, CUiKSmediaFrm::kIdUctu[0][0])->text(), "2000145399");
    EXPECT_TRUE(prvek<QLineEdit>(&view, CUiKSmediaFrm::kIdPrijemceText)->text().startsWith("Fond"));

    // Fees on: a row of 1.1.1999 added, listed, removed and added again.
    // On its box: a check box takes clicks on its box and label only.
    QTest::mouseClick(prvek<QCheckBox>(&view, CUiKSmediaFrm::kIdZaPoplatky), Qt::LeftButton, {},
                      QPoint(8, 10));
    EXPECT_TRUE(prvek<QCheckBox>(&view, CUiKSmediaFrm::kIdZaPoplatky)->isChecked());
    EXPECT_EQ(view.GetKontroler().m_zaPoplatky, 1);
    ASSERT_TRUE(prvek<QPushButton>(&view, CUiKSmediaFrm::kIdPridat)->isEnabled());
    QTest::mouseClick(prvek<QPushButton>(&view, CUiKSmediaFrm::kIdPridat), Qt::LeftButton);
    ASSERT_EQ(view.GetSeznam()->topLevelItemCount(), 1);
    EXPECT_EQ(view.GetSeznam()->topLevelItem(0)->text(0), "2000");

    // The fee page shows its own switch; the collecting account's controls are hidden.
    prvek<QTabBar>(&view, CUiKSmediaFrm::kIdZalozky)->setCurrentIndex(1);
    EXPECT_TRUE(prvek<QCheckBox>(&view, CUiKSmediaFrm::kIdJinyPoplatky)->isVisible());
    EXPECT_FALSE(prvek<QLineEdit>(&view, CUiKSmediaFrm::kIdUctu[0][0])->isVisible());

    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(view.grab().save(slozka + QStringLiteral("/zulpas-smedia.png")));

    ASSERT_TRUE(view.ValidateAndSave());
    const qint32 id = view.GetKontroler().m_medium.smedium_id;
    ASSERT_NE(id, 0);
    // Kind 2 with fees (0x10) and at the settlement (0x40): 0x52 = 82; payee 60.
    EXPECT_EQ(rows(QStringLiteral("SELECT info_medium, prijem_id, nazev_klienta FROM "
                                  "SBERNE_MEDIUM")),
              QStringList{"82|60|Firma"});
    EXPECT_EQ(rows(QStringLiteral("SELECT castka_do, sazba, smedium_id FROM POPLATKY")),
              QStringList{QStringLiteral("2000|1550|%1").arg(id)});
}

TEST_F(SmediaFrmTest, TurningFeesOffEmptiesTheFeeListAndClearsTheFeeAccountsOnAgainRefillsIt)
{
    CUiKSmediaFrm view{CBoFormKontext(casovyStav)};
    view.SetPoplatekDialog([&view](CBoKSmediaWiz::Poplatky::iterator) -> std::optional<qint32> {
        view.GetKontroler().m_poplatky.Insert(
            CAoPoplatek(3000, 0, 900, 0, InitDatum(1999, 1, 1), COleDateTime()));
        return 3000;
    });
    view.OtevritNovy(1);
    view.resize(1100, 700);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.OnInitialUpdate();

    auto* poplatky = prvek<QCheckBox>(&view, CUiKSmediaFrm::kIdZaPoplatky);
    QTest::mouseClick(poplatky, Qt::LeftButton, {}, QPoint(8, 10));
    QTest::mouseClick(prvek<QPushButton>(&view, CUiKSmediaFrm::kIdPridat), Qt::LeftButton);
    ASSERT_EQ(view.GetSeznam()->topLevelItemCount(), 1);
    prvek<QTabBar>(&view, CUiKSmediaFrm::kIdZalozky)->setCurrentIndex(1);
    QTest::mouseClick(prvek<QCheckBox>(&view, CUiKSmediaFrm::kIdJinyPoplatky), Qt::LeftButton, {},
                      QPoint(8, 10));
    ASSERT_EQ(view.GetKontroler().m_jinyUcetPoplatku, 1);

    QTest::mouseClick(poplatky, Qt::LeftButton, {}, QPoint(8, 10));
    QCoreApplication::processEvents();
    EXPECT_EQ(view.GetSeznam()->topLevelItemCount(), 0);
    EXPECT_EQ(view.GetKontroler().m_jinyUcetPoplatku, 0);
    EXPECT_FALSE(prvek<QCheckBox>(&view, CUiKSmediaFrm::kIdJinyPoplatky)->isChecked());
    // The row stays in the scale: switching fees on again shows it.
    QTest::mouseClick(poplatky, Qt::LeftButton, {}, QPoint(8, 10));
    QCoreApplication::processEvents();
    ASSERT_EQ(view.GetSeznam()->topLevelItemCount(), 1);
    EXPECT_EQ(view.GetSeznam()->topLevelItem(0)->text(0), "3000");
}

} // namespace
