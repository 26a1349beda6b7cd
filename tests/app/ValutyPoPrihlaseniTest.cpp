// The firm's currencies and countries after a login: the clerk finds what an earlier session
// stored, a new currency takes the next number and the rate file lists them all.

#include "UrednikTest.h"
#include "app/CAoZulRegData.h"
#include "app/CZulpas40Main.h"
#include "common/CAoObdobi.h"
#include "forms/CBoKValutaWiz.h"
#include "forms/CBoKZemeWiz.h"
#include "forms/CUiArchivImportPsh.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoValutyStav.h"
#include "views/CUiPValutyView.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPoint>
#include <QPointer>
#include <QStatusBar>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

const CAoObdobi kLeden(1, 2010);

class ValutyPoPrihlaseniTest : public UrednikTest
{
protected:
    // The currency saved through its form's controller for January; its number.
    quint16 ulozitValutu(const QString& kod, const QString& nazev, double kurz)
    {
        CBoKValutaWiz wiz(nullptr, 0, CAoParamKontextDDX({}, kontext()));
        wiz.m_obdobi = kLeden;
        wiz.m_kod = kod;
        wiz.m_nazev = nazev;
        wiz.m_kurz = kurz;
        EXPECT_EQ(wiz.Validate(0), 0) << kod.toStdString();
        EXPECT_EQ(wiz.Save(0), 0) << kod.toStdString();
        return wiz.m_cislo;
    }
};

// The new firm's crown and Czech Republic are there after the login: the country's form shows
// the country's name, a new currency and a new country take the next numbers and are stored
// without a database fault. After the next login the same holds for what this session
// stored, and the rate file of January lists every currency.
TEST_F(ValutyPoPrihlaseniTest, TheFirmsCurrenciesAreThereAfterALogin)
{
    const CBoValutyStav& valuty = CBoCasovyStav::ProgramovyStav()->GetValutyStav();
    QString zkratka;
    QString nazev;
    EXPECT_TRUE(valuty.GetValutaText(1, zkratka, nazev));
    EXPECT_EQ(zkratka + u'|' + nazev, QStringLiteral("CZK|Koruna česká"));
    CBoKZemeWiz domaci(nullptr, 0, CAoParamKontextDDX({}, kontext()));
    domaci.LoadZeme(1, kLeden);
    EXPECT_EQ(domaci.m_nazev, QStringLiteral("Česká republika"));
    EXPECT_EQ(domaci.m_valuta, 1);
    EXPECT_EQ(domaci.Validate(0), 0);

    EXPECT_EQ(ulozitValutu(QStringLiteral("EUR"), QStringLiteral("euro"), 25.5), 2);
    CBoKZemeWiz zeme(nullptr, 0, CAoParamKontextDDX({}, kontext()));
    zeme.m_obdobi = kLeden;
    zeme.m_nazev = QStringLiteral("Německo");
    zeme.m_mesto = QStringLiteral("Berlín");
    zeme.m_valuta = 2;
    zeme.m_koef = 1.25;
    zeme.m_relace = 0.05;
    ASSERT_EQ(zeme.Validate(0), 0);
    ASSERT_EQ(zeme.Save(0), 0);
    EXPECT_EQ(zeme.m_cislo, 2);
    EXPECT_TRUE(m_handler.errors.isEmpty());

    // The rate file goes to the data set's archive folder.
    const QString archiv = m_folder.file(QStringLiteral("archiv"));
    ASSERT_TRUE(QDir().mkpath(archiv));
    {
        CAoZulRegData reg(QStringLiteral("ZULPAS"));
        reg.SetDataNazev(QStringLiteral("DATA_START"));
        ASSERT_TRUE(reg.Load());
        reg.SetDatabaseArchiv(archiv);
        ASSERT_TRUE(reg.Save(true));
    }
    urednik::Ruce::Volby volby;
    volby.popupy = true;
    ASSERT_NO_FATAL_FAILURE(prihlasitZnovu(volby));

    const CBoValutyStav& poPrihlaseni = CBoCasovyStav::ProgramovyStav()->GetValutyStav();
    EXPECT_TRUE(poPrihlaseni.GetValutaText(2, zkratka, nazev));
    EXPECT_EQ(zkratka + u'|' + nazev, QStringLiteral("EUR|euro"));
    CBoKZemeWiz stara(nullptr, 0, CAoParamKontextDDX({}, kontext()));
    stara.LoadZeme(2, kLeden);
    EXPECT_EQ(stara.m_nazev, QStringLiteral("Německo"));
    EXPECT_EQ(stara.m_mesto, QStringLiteral("Berlín"));
    EXPECT_EQ(stara.m_valuta, 2);
    EXPECT_EQ(ulozitValutu(QStringLiteral("USD"), QStringLiteral("dolar"), 18.25), 3);
    EXPECT_TRUE(m_handler.errors.isEmpty());

    // The clerk shows the currency list and exports the month's rates.
    okno()->resize(1280, 1000);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(urednik::zobrazit(okno(), CUiPValutyView::kViewValuty));
    auto* seznam = dynamic_cast<CUiPValutyView*>(okno()->GetViewWidget());
    ASSERT_NE(seznam, nullptr);
    EXPECT_EQ(seznam->topLevelItemCount(), 3);
    // The clerk picks "Export kurzů valut" from the list's context menu.
    bool vybrano = false;
    m_ruce->odpoved = [&](QWidget* w) {
        auto* menu = qobject_cast<QMenu*>(w);
        if (!menu || vybrano)
            return false;
        vybrano = true;
        m_ruce->vybratVMenu(menu, QStringLiteral("Export kurzů valut"));
        return true;
    };
    m_ruce->zpravy.clear();
    const QPoint bod = seznam->viewport()->rect().center();
    QContextMenuEvent udalost(QContextMenuEvent::Mouse, bod, seznam->viewport()->mapToGlobal(bod));
    QApplication::sendEvent(seznam->viewport(), &udalost);
    vyckat([this] { return !m_ruce->zpravy.isEmpty() && !QApplication::activeModalWidget(); });
    m_ruce->odpoved = nullptr;
    EXPECT_TRUE(vybrano);
    const QString cesta = QDir(archiv).filePath(QStringLiteral("KV012010.TXT"));
    EXPECT_EQ(m_ruce->zpravy,
              QStringList{QStringLiteral("Valutové kurzy byly exportovány do souboru:\n") + cesta});
    QFile soubor(cesta);
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly)) << cesta.toStdString();
    QStringDecoder dekoder("windows-1250");
    const QString text = dekoder.decode(soubor.readAll());
    // Each line: the record kind, the month's last day, the name, the pieces (10 to the
    // power 0), the code and the rate in millionths of a crown.
    EXPECT_EQ(text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts),
              QStringList({QStringLiteral("@231|20100131||Koruna česká|1|CZK|1000000|"),
                           QStringLiteral("@231|20100131||euro|1|EUR|25500000|"),
                           QStringLiteral("@231|20100131||dolar|1|USD|18250000|")}));
}

// The clerk imports a rate file from the currency list's context menu: the import wizard asks
// for the file and the validity range of its records. A January rate of the euro is passed
// over while the range typed starts in February, and taken once the range is left blank: the
// January rate becomes 26 crowns.
TEST_F(ValutyPoPrihlaseniTest, TheRateImportTakesTheValidityRangeTypedInTheWizard)
{
    ASSERT_EQ(ulozitValutu(QStringLiteral("EUR"), QStringLiteral("euro"), 25.5), 2);
    const QString cesta = m_folder.file(QStringLiteral("KV012010.TXT"));
    {
        QFile soubor(cesta);
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
        soubor.write("@231|20100131||euro|1|EUR|26000000|\r\n");
    }
    // The clerk's hands also answer the context menu.
    urednik::Ruce::Volby volby;
    volby.popupy = true;
    ASSERT_NO_FATAL_FAILURE(prihlasitZnovu(volby));
    okno()->resize(1280, 1000);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(urednik::zobrazit(okno(), CUiPValutyView::kViewValuty));
    // The import from the menu with the range typed; the euro's rate the list then shows.
    const auto importovat = [&](const QString& od) {
        auto* seznam = dynamic_cast<CUiPValutyView*>(okno()->GetViewWidget());
        EXPECT_NE(seznam, nullptr);
        if (!seznam)
            return QString();
        bool vybrano = false;
        bool zadano = false;
        m_ruce->odpoved = [&](QWidget* w) {
            if (auto* menu = qobject_cast<QMenu*>(w)) {
                if (vybrano)
                    return false;
                vybrano = true;
                m_ruce->vybratVMenu(menu, QStringLiteral("Import kurzů valut"));
                return true;
            }
            auto* sheet = dynamic_cast<CUiArchivImportPsh*>(w);
            if (!sheet || !sheet->isVisible() || zadano)
                return false;
            zadano = true;
            urednik::psat(sheet, CUiArchivImport2Ppg::kIdSoubor, cesta);
            urednik::psat(sheet, CUiArchivImport2Ppg::kIdPlatiOd, od);
            urednik::snimek(sheet, QStringLiteral("import-kurzu"));
            m_ruce->stisknout(sheet->button(QWizard::FinishButton));
            return true;
        };
        m_ruce->zpravy.clear();
        const QPoint bod = seznam->viewport()->rect().center();
        QContextMenuEvent udalost(QContextMenuEvent::Mouse, bod,
                                  seznam->viewport()->mapToGlobal(bod));
        QApplication::sendEvent(seznam->viewport(), &udalost);
        vyckat([&] { return zadano && !QApplication::activeModalWidget(); });
        m_ruce->odpoved = nullptr;
        if (QWidget* w = QApplication::activeModalWidget())
            ADD_FAILURE() << "DEBUG modal " << w->metaObject()->className() << " "
                          << w->windowTitle().toStdString();
        EXPECT_TRUE(zadano);
        seznam = dynamic_cast<CUiPValutyView*>(okno()->GetViewWidget());
        QString kurz;
        for (int i = 0; seznam && i < seznam->topLevelItemCount(); ++i)
            if (seznam->topLevelItem(i)->text(0) == QStringLiteral("EUR"))
                kurz = seznam->topLevelItem(i)->text(2);
        return kurz;
    };
    // A record outside the range goes to the log only: nothing to say, nothing to recompute.
    EXPECT_EQ(importovat(QStringLiteral("1.2.2010")), QStringLiteral("25,500000"));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    // Taken: the clerk is asked only for the recomputation.
    EXPECT_EQ(importovat(QString()), QStringLiteral("26,000000"));
    ASSERT_EQ(m_ruce->zpravy.size(), 1) << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_TRUE(m_ruce->zpravy[0].startsWith(QStringLiteral("Pro uplatnění importem")))
        << m_ruce->zpravy[0].toStdString();
}

// The entries of the country list's context menu put their prompts in the main window's status
// bar while the clerk's keys rest on them; the prompt is gone when the menu closes.
TEST_F(ValutyPoPrihlaseniTest, TheListsMenuEntriesShowTheirPromptsInTheStatusBar)
{
    okno()->resize(1280, 1000);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(urednik::zobrazit(okno(), CUiPValutyView::kViewZeme));
    auto* seznam = dynamic_cast<CUiPValutyView*>(okno()->GetViewWidget());
    ASSERT_NE(seznam, nullptr);
    urednik::Ruce::Volby volby;
    volby.popupy = true;
    m_ruce = std::make_unique<urednik::Ruce>(volby);
    QStringList vyzvy;
    bool hotovo = false;
    m_ruce->odpoved = [&](QWidget* w) {
        auto* menu = qobject_cast<QMenu*>(w);
        if (!menu || hotovo)
            return menu != nullptr;
        hotovo = true;
        m_ruce->pozdeji([&, menu = QPointer<QMenu>(menu)] {
            const auto najet = [&](const std::function<bool(QAction*)>& je) {
                for (int k = 0; k < menu->actions().size() &&
                                (!menu->activeAction() || !je(menu->activeAction()));
                     ++k)
                    QTest::keyClick(menu, Qt::Key_Down);
                vyzvy << okno()->statusBar()->currentMessage();
            };
            const auto prikaz = [](int id) { return [id](QAction* a) { return a->data() == id; }; };
            najet(prikaz(CUiPValutyView::kCmdImportKoeficientu));
            najet(prikaz(CUiPValutyView::kCmdExportKoeficientu));
            // The archive years' submenu opens on its first year.
            najet([](QAction* a) { return a->text() == QStringLiteral("Archiv"); });
            vyzvy.removeLast();
            QTest::keyClick(menu, Qt::Key_Right);
            QMenu* archiv = menu->activeAction()->menu();
            if (archiv && archiv->isVisible() && archiv->activeAction()) {
                vyzvy << okno()->statusBar()->currentMessage();
                QTest::keyClick(archiv, Qt::Key_Escape);
            }
            QTest::keyClick(menu, Qt::Key_Escape);
        });
        return true;
    };
    const QPoint bod = seznam->viewport()->rect().center();
    QContextMenuEvent udalost(QContextMenuEvent::Mouse, bod, seznam->viewport()->mapToGlobal(bod));
    QApplication::sendEvent(seznam->viewport(), &udalost);
    vyckat([&] { return hotovo && !QApplication::activePopupWidget(); });
    m_ruce->odpoved = nullptr;
    EXPECT_EQ(vyzvy, QStringList({QStringLiteral("Platové koeficienty - import"),
                                  QStringLiteral("Platové koeficienty - export"),
                                  QStringLiteral("Zpřístupní data uzavřeného roku")}));
    EXPECT_TRUE(okno()->statusBar()->currentMessage().isEmpty());
    // The menu entries that switch to the two lists carry their prompts too.
    for (const auto& [pohled, text] :
         {std::pair{CUiPValutyView::kViewValuty, QStringLiteral("Valuty")},
          std::pair{CUiPValutyView::kViewZeme, QStringLiteral("Země")}}) {
        QAction* akce = okno()->FindAction(pohled);
        ASSERT_NE(akce, nullptr) << pohled;
        EXPECT_EQ(akce->text(), text);
        EXPECT_EQ(akce->statusTip(), text);
    }
}

} // namespace
