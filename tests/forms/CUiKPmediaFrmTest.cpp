#include "forms/CUiKPmediaFrm.h"

#include "MediaFixture.h"
#include "forms/CBoKOrgdataWiz.h"
#include "forms/CBoPmediaNastaveni.h"
#include "forms/CUiKSmediaFrm.h"
#include "platform/SettingsStore.h"
#include "support/DatabazeVBehu.h"
#include "support/KontextTestu.h"
#include "support/TempFolder.h"
#include "ui/CUiListCtrlEx.h"
#include "ui/DlgItem.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A data set with users of firm 1; the page writes the medium through its own controller.
class PmediaFrmTest : public MediaFrmTest
{
protected:
    // A new medium of format 4 over the archive folder: the clerk types its name and extension
    // and presses "Export struktury >>"; `text` is the message box then shown.
    void exportovat(const QString& archiv, const QString& nazev, const QString& pripona,
                    QString& text)
    {
        CUiKPmediaFrm zdroj{CBoFormKontext(casovyStav)};
        zdroj.SetArchivSlozka(archiv);
        zdroj.OtevritNovy(4);
        zdroj.resize(900, 640);
        zdroj.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&zdroj));
        zdroj.OnInitialUpdate();
        napsat(&zdroj, CUiKPmediaFrm::kIdNazev, nazev);
        napsat(&zdroj, CUiKPmediaFrm::kIdPripona, pripona);
        // The message box is answered once it is shown.
        QTimer hlidac;
        QObject::connect(&hlidac, &QTimer::timeout, [&text] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                text = box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        hlidac.start(20);
        QTest::mouseClick(prvek<QPushButton>(&zdroj, CUiKPmediaFrm::kIdExport), Qt::LeftButton);
    }
};

TEST_F(PmediaFrmTest, ANewMediumTypedAndGivenABodyItemIsStoredOnLeaving)
{
    CUiKPmediaFrm view{CBoFormKontext(casovyStav)};
    // The item dialog confirms a body field "Castka" with the proposed number.
    QList<qint32> navrzene;
    view.SetPolozkaDialog([&](CAoVetnaPolozka& p, bool nova, qint32 dalsi) {
        navrzene.append(dalsi);
        if (nova) {
            p.Set(p.m_lMediumId, p.m_bSkupina, quint8(dalsi), 100, 1, 12, 20, 2, {},
                  QStringLiteral("Castka"), CAoVetnaPolozka::kPlatebniMedium);
        } else {
            p.poradi = 1;
        }
        return true;
    });
    view.SetVyberAdresare([](const QString&) { return QStringLiteral("/tmp/citi"); });
    view.OtevritNovy(2);
    view.resize(900, 640);
    view.show();
    view.OnInitialUpdate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    // Format 2: caption "Platební médium: CITIBANK", format fixed, separator 1, mode 1.
    EXPECT_EQ(prvek<QGroupBox>(&view, CUiKPmediaFrm::kIdSkupinovyRamec)->title(),
              QStringLiteral("Platební médium: CITIBANK"));
    EXPECT_FALSE(prvek<QComboBox>(&view, CBoKPmediaWiz::kIdTypMedia)->isEnabled());
    EXPECT_EQ(view.GetKontroler().m_oddelovac, 1);
    EXPECT_EQ(view.GetKontroler().m_rezimPredani, 1);
    // With start 0 the stop and next edits are read-only; the day count is hidden in mode 1.
    EXPECT_TRUE(prvek<QLineEdit>(&view, CUiKPmediaFrm::kIdSouborStop)->isReadOnly());
    EXPECT_FALSE(prvek<QLineEdit>(&view, CUiKPmediaFrm::kIdPocetDnu)->isVisible());

    napsat(&view, CUiKPmediaFrm::kIdNazev, QStringLiteral("Citi"));
    napsat(&view, CUiKPmediaFrm::kIdMena, QStringLiteral("CZK"));
    napsat(&view, CUiKPmediaFrm::kIdPripona, QStringLiteral("TXT"));
    napsat(&view, CUiKPmediaFrm::kIdNazevKlienta, QStringLiteral("Firma"));
    napsat(&view, CUiKPmediaFrm::kIdCisloPobocky, QStringLiteral("01"));
    napsat(&view, CUiKPmediaFrm::kIdPridelenyKod, QStringLiteral("K1"));
    QTest::mouseClick(prvek<QPushButton>(&view, CUiKPmediaFrm::kIdAdresar), Qt::LeftButton);
    EXPECT_EQ(prvek<QLineEdit>(&view, CUiKPmediaFrm::kIdExpCesta)->text(), "/tmp/citi");

    // Two body items: the dialog is offered 1, then 2.
    QTest::mouseClick(prvek<QPushButton>(&view, CUiKPmediaFrm::kIdDetail), Qt::LeftButton);
    QTest::mouseClick(prvek<QPushButton>(&view, CUiKPmediaFrm::kIdDetail), Qt::LeftButton);
    EXPECT_EQ(navrzene, (QList<qint32>{1, 2}));
    ASSERT_EQ(view.GetSeznam()->topLevelItemCount(), 2);
    EXPECT_EQ(view.GetSeznam()->topLevelItem(1)->text(0), "DETAIL");
    EXPECT_EQ(view.GetSeznam()->topLevelItem(1)->text(1), "2");
    // The new row is selected; removing it leaves one item and selects the row before it.
    EXPECT_EQ(view.GetSeznam()->GetVyberId(), 2 + 65536 * 2);
    QTest::mouseClick(prvek<QPushButton>(&view, CUiKPmediaFrm::kIdZrusit), Qt::LeftButton);
    EXPECT_EQ(view.GetSeznam()->topLevelItemCount(), 1);

    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(view.grab().save(slozka + QStringLiteral("/zulpas-pmedia.png")));

    EXPECT_EQ(view.GetKontroler().Validate(0), 0);
    EXPECT_EQ(view.GetKontrolaMapa()->FindEmptyRequired(), 0);
    ASSERT_TRUE(view.ValidateAndSave());
    const qint32 id = view.GetKontroler().m_medium.pmedium_id;
    ASSERT_NE(id, 0);
    // info_medium = format 2 + 16 x separator 1 = 18; hand-over mode 1 is 0.
    EXPECT_EQ(rows(QStringLiteral("SELECT mena, nazev_klienta, info_medium, datum_predani FROM "
                                  "PLATEBNI_MEDIUM")),
              QStringList{"CZK|Firma|18|0"});
    EXPECT_EQ(rows(QStringLiteral("SELECT pmedium_id, skupina, poradi, nadpis FROM DETAIL_MEDIA")),
              QStringList{QStringLiteral("%1|2|1|Castka").arg(id)});
}

TEST_F(PmediaFrmTest, FormatSevenHidesTheClientFieldsAndAnEmptyNameKeepsThePage)
{
    CUiKPmediaFrm view{CBoFormKontext(casovyStav)};
    view.OtevritNovy(7);
    view.show();
    view.OnInitialUpdate();
    for (int id : {CUiKPmediaFrm::kIdNazevKlienta, CUiKPmediaFrm::kIdCisloPobocky,
                   CUiKPmediaFrm::kIdPridelenyKod})
        EXPECT_FALSE(prvek<QLineEdit>(&view, id)->isVisible()) << id;
    // The refusal may come as a message box: it is answered, and its text kept.
    auto text = std::make_shared<QString>();
    QTimer::singleShot(0, [text] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            *text = box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    EXPECT_FALSE(view.ValidateAndSave());
    EXPECT_EQ(count(QStringLiteral("PLATEBNI_MEDIUM")), 0);
}

TEST_F(PmediaFrmTest, ExportAndImportButtonsCarryTheDefinitionThroughAFile)
{
    TempFolder archiv;
    QString text;
    ASSERT_NO_FATAL_FAILURE(
        exportovat(archiv.path(), QStringLiteral("GEM"), QStringLiteral("DAT"), text));
    const QString cesta = archiv.file(QStringLiteral("GEM.TXT"));
    EXPECT_EQ(text,
              QStringLiteral("Struktura platebního média byla exportována do souboru:\n") + cesta);

    CUiKPmediaFrm cil{CBoFormKontext(casovyStav)};
    cil.SetVyberSouboru([cesta] { return cesta; });
    cil.OtevritNovy(4);
    cil.resize(900, 640);
    cil.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cil));
    cil.OnInitialUpdate();
    QTest::mouseClick(prvek<QPushButton>(&cil, CUiKPmediaFrm::kIdImport), Qt::LeftButton);
    EXPECT_EQ(prvek<QLineEdit>(&cil, CUiKPmediaFrm::kIdNazev)->text(), "GEM");
    EXPECT_EQ(prvek<QLineEdit>(&cil, CUiKPmediaFrm::kIdPripona)->text(), "DAT");
    EXPECT_TRUE(cil.GetKontroler().IsModified());
}

// The archive folder holds a data set's database "GEM.TXT", open in a run, and the clerk names
// the medium "GEM": its definition would go to that file. The export writes nothing, warns
// which file is the open data set's database, and the file stays the database.
TEST_F(PmediaFrmTest, TheDefinitionExportDoesNotReplaceTheDatabaseOfAnOpenDataSet)
{
    TempFolder archiv;
    const DatabazeVBehu sada(archiv.file(QStringLiteral("GEM.TXT")));
    QString text;
    ASSERT_NO_FATAL_FAILURE(
        exportovat(archiv.path(), QStringLiteral("GEM"), QStringLiteral("TXT"), text));
    EXPECT_EQ(text, sada.Odmitnuti());
    EXPECT_TRUE(sada.JeDatabaze());
}

TEST_F(PmediaFrmTest, TheLayoutMenuFollowsSelectionAndRightsAndFiltersNeedASavedMedium)
{
    CUiKPmediaFrm view{CBoFormKontext(casovyStav)};
    view.SetPolozkaDialog([](CAoVetnaPolozka& p, bool, qint32 dalsi) {
        p.Set(p.m_lMediumId, p.m_bSkupina, quint8(dalsi), 100, 0, 12, 20, 2, {},
              QStringLiteral("Ucet"), CAoVetnaPolozka::kPlatebniMedium);
        return true;
    });
    view.SetVyberAdresare([](const QString&) { return QStringLiteral("/tmp/gem"); });
    QStringList polozky;
    view.SetSpustitMenu([&polozky](QMenu& menu) {
        polozky.clear();
        for (const QAction* a : menu.actions()) {
            if (!a->isSeparator())
                polozky << a->text() + (a->isEnabled() ? "" : " (sedá)");
        }
    });
    qint32 otevreno = -1;
    view.SetOtevritFiltry([&otevreno](qint32 id) { otevreno = id; });
    view.OtevritNovy(4);
    view.resize(900, 640);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.OnInitialUpdate();

    const auto pravyKlik = [&view] {
        QWidget* plocha = view.GetSeznam()->viewport();
        QContextMenuEvent udalost(QContextMenuEvent::Mouse, plocha->rect().center(),
                                  plocha->mapToGlobal(plocha->rect().center()));
        QCoreApplication::sendEvent(plocha, &udalost);
    };
    pravyKlik();
    EXPECT_EQ(polozky, QStringList({"Větné položky (sedá)", "Opravit (sedá)", "Zrušit (sedá)",
                                    "Nová položka - závěrečné věty", "Nová položka",
                                    "Nová položka - úvodní věty"}));
    QTest::mouseClick(prvek<QPushButton>(&view, CUiKPmediaFrm::kIdDetail), Qt::LeftButton);
    pravyKlik();
    EXPECT_EQ(polozky.mid(1, 2), QStringList({"Opravit", "Zrušit"}));

    // Copying all rows takes the focus on the list.
    view.GetSeznam()->setFocus();
    ASSERT_TRUE(view.OnCommand(CUiKPmediaFrm::kCmdKopirovatVse));
    EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("Ucet")));

    // Not saved yet: the clerk is told, and no list opens.
    auto text = std::make_shared<QString>();
    QTimer hlidac;
    QObject::connect(&hlidac, &QTimer::timeout, [text] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            *text = box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    hlidac.start(20);
    ASSERT_TRUE(view.OnCommand(CUiKPmediaFrm::kCmdFiltry));
    EXPECT_TRUE(text->contains(QStringLiteral("uložte"))) << text->toStdString();
    EXPECT_EQ(otevreno, -1);

    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    napsat(&view, CUiKPmediaFrm::kIdNazev, QStringLiteral("GEM"));
    napsat(&view, CUiKPmediaFrm::kIdPripona, QStringLiteral("DAT"));
    napsat(&view, CUiKPmediaFrm::kIdMena, QStringLiteral("CZK"));
    napsat(&view, CUiKPmediaFrm::kIdNazevKlienta, QStringLiteral("Firma"));
    napsat(&view, CUiKPmediaFrm::kIdCisloPobocky, QStringLiteral("01"));
    napsat(&view, CUiKPmediaFrm::kIdPridelenyKod, QStringLiteral("K1"));
    QTest::mouseClick(prvek<QPushButton>(&view, CUiKPmediaFrm::kIdAdresar), Qt::LeftButton);
    text->clear();
    ASSERT_TRUE(view.ValidateAndSave()) << text->toStdString();
    view.OnCommand(CUiKPmediaFrm::kCmdFiltry);
    EXPECT_EQ(otevreno, view.GetKontroler().m_medium.pmedium_id);
    EXPECT_NE(otevreno, 0);

    // A read-only page greys removing and adding.
    view.GetKontroler().SetReadOnly(true);
    pravyKlik();
    EXPECT_EQ(polozky, QStringList({"Větné položky (sedá)", "Opravit", "Zrušit (sedá)",
                                    "Nová položka - závěrečné věty (sedá)", "Nová položka (sedá)",
                                    "Nová položka - úvodní věty (sedá)"}));
}

// The bank list of a firm without banks holds its blank row alone: that row says where banks
// are entered. Once a bank is stored, the blank row is the plain "<nezadáno>" again.
TEST_F(PmediaFrmTest, TheBankListOfAFirmWithoutBanksSaysWhereBanksAreEntered)
{
    const auto polozky = [](QComboBox* combo) {
        QStringList texty;
        for (int i = 0; i < combo->count(); ++i)
            texty << combo->itemText(i);
        return texty;
    };
    {
        CUiKPmediaFrm view{CBoFormKontext(casovyStav)};
        view.OtevritNovy(2);
        view.show();
        view.OnInitialUpdate();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        auto* banka = prvek<QComboBox>(&view, CBoKPmediaWiz::kIdBanka);
        ASSERT_NE(banka, nullptr);
        EXPECT_EQ(polozky(banka), QStringList{QStringLiteral(
                                      "<nezadáno> – banky se zadávají v Číselníky → Banky")});
        EXPECT_EQ(banka->currentIndex(), 0);
    }

    CBoKOrgdataWiz bankaWiz(nullptr, 0, ParamKontextu(casovyStav));
    bankaWiz.InitNew(CBoKOrgdataWiz::kDruhBanka, QStringLiteral("Banka Jistota"));
    bankaWiz.GetOrganizace().ico_kod = QStringLiteral("0800");
    bankaWiz.GetOrganizace().zkratka = QStringLiteral("BJ");
    bankaWiz.GetOrganizace().misto = QStringLiteral("Praha");
    bankaWiz.GetAdresa().obec = QStringLiteral("Praha");
    ASSERT_EQ(bankaWiz.Validate(1), 0);
    ASSERT_EQ(bankaWiz.Save(1), 0);

    CUiKPmediaFrm view{CBoFormKontext(casovyStav)};
    view.OtevritNovy(2);
    view.show();
    view.OnInitialUpdate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_EQ(
        polozky(prvek<QComboBox>(&view, CBoKPmediaWiz::kIdBanka)),
        (QStringList{QStringLiteral("<nezadáno>"), QStringLiteral("(0800) Banka Jistota Praha")}));
}

// The folder button of a medium whose folder is not set starts in the data set's folder, not
// in the program's working folder; a folder chosen once is where the next medium of the same
// kind starts, while a collecting medium keeps its own.
TEST_F(PmediaFrmTest, TheFolderPickerStartsInTheDataSetAndRemembersTheLastFolderOfItsKind)
{
    // The user's settings of this test alone: folders remembered by other tests do not count.
    TempFolder nastaveni;
    const QByteArray puvodni = qgetenv(platform::SettingsStore::kRootVariable);
    qputenv(platform::SettingsStore::kRootVariable, nastaveni.path().toUtf8());
    const std::shared_ptr<void> obnovit(
        nullptr, [puvodni](void*) { qputenv(platform::SettingsStore::kRootVariable, puvodni); });
    TempFolder vystup;
    QStringList starty;
    const auto zvolit = [&](auto& view, int tlacitko) {
        view.SetVyberAdresare([&](const QString& od) {
            starty << od;
            return vystup.path();
        });
        view.OtevritNovy(2);
        view.show();
        view.OnInitialUpdate();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        QTest::mouseClick(prvek<QPushButton>(&view, tlacitko), Qt::LeftButton);
    };
    {
        CUiKPmediaFrm prvni{CBoFormKontext(casovyStav)};
        zvolit(prvni, CUiKPmediaFrm::kIdAdresar);
        EXPECT_EQ(prvek<QLineEdit>(&prvni, CUiKPmediaFrm::kIdExpCesta)->text(), vystup.path());
    }
    {
        CUiKPmediaFrm druhe{CBoFormKontext(casovyStav)};
        zvolit(druhe, CUiKPmediaFrm::kIdAdresar);
    }
    {
        CUiKSmediaFrm sberne{CBoFormKontext(casovyStav)};
        zvolit(sberne, CUiKSmediaFrm::kIdAdresar);
    }
    const QString dataSet = QFileInfo(path).absolutePath();
    EXPECT_EQ(starty, (QStringList{dataSet, vystup.path(), dataSet}));
}

} // namespace
