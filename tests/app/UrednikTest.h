#pragma once

#include "LoginFormTestSupport.h"
#include "TriPracovniciFixture.h"
#include "UrednikRuce.h"
#include "UrednikVstup.h"
#include "app/CZulpas40Instance.h"
#include "app/CZulpas40Main.h"
#include "app/CZulpasCommandLineInfo.h"
#include "forms/CBoKXPuvazWiz.h"
#include "forms/CUiKMzdaDlg.h"
#include "forms/CUiKPraxeDlg.h"
#include "forms/CUiXKontrolaDlg.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "ui/CZulpasList.h"
#include "views/CUiSeznamyView.h"
#include "views/CUiVPraxeView.h"

#include <QApplication>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <functional>
#include <memory>

// The program started on the firm of three with a clerk's hands on its main window.
class UrednikTest : public TriPracovniciTest
{
protected:
    explicit UrednikTest(urednik::Ruce::Volby volby = {})
        : m_ruce(std::make_unique<urednik::Ruce>(volby))
    {
    }

    void TearDown() override
    {
        m_ruce.reset();
        TriPracovniciTest::TearDown();
    }

    CZulpas40Main* okno() const { return m_instance->GetMainWindow(); }

    void zvolit(int prikaz) { urednik::zvolit(okno(), prikaz); }

    CUiSeznamyView* ukazat(int pohled) { return urednik::ukazat(okno(), pohled); }

    static void vyckat(const std::function<bool()>& podminka, int ms = 5000)
    {
        urednik::vyckat(podminka, ms);
    }

    // The employee opened from the selection list, as the clerk opens him.
    void otevritPracovnika(const QString& prijmeni, bool klikem = true)
    {
        urednik::otevritPracovnika(
            okno(), prijmeni, [this] { return stroj().IsOtevren(); }, klikem);
        if (!HasFatalFailure()) {
            EXPECT_EQ(stroj().m_pracovnik.prijmeni, prijmeni);
        }
    }

    // The employee's row clicked in "Výběr pracovníků ke zpracování", then "Načtení
    // pracovníka" from its bar or menu.
    void nacistPracovnika(const QString& prijmeni)
    {
        urednik::zobrazit(okno(), 44132);
        auto* seznam = dynamic_cast<QTreeWidget*>(okno()->GetViewWidget());
        ASSERT_NE(seznam, nullptr);
        QTreeWidgetItem* radek = nullptr;
        for (int i = 0; i < seznam->topLevelItemCount() && !radek; ++i)
            if (seznam->topLevelItem(i)->text(0).startsWith(prijmeni))
                radek = seznam->topLevelItem(i);
        ASSERT_NE(radek, nullptr) << prijmeni.toStdString();
        seznam->scrollToItem(radek);
        QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {},
                          seznam->visualItemRect(radek).center());
        zvolit(44248);
        vyckat([&] { return stroj().IsOtevren() && stroj().m_pracovnik.prijmeni == prijmeni; });
        ASSERT_EQ(stroj().m_pracovnik.prijmeni, prijmeni);
    }

    // Adam Absolon opened in the main window with the monthly salary of 20 000 typed into the
    // wage list.
    void otevritSPlatem()
    {
        okno()->resize(1280, 1000);
        okno()->activateWindow();
        ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
        CUiSeznamyView* mzdy = ukazat(CUiSeznamyView::kMzdy);
        ASSERT_NE(mzdy, nullptr);
        ASSERT_TRUE(vlozitKodem(mzdy, QStringLiteral("1000"), [&](QWidget* w) {
            if (!dynamic_cast<CUiKMzdaDlg*>(w))
                return false;
            urednik::psat(w, CUiKMzdaDlg::kIdHodnota, QStringLiteral("20000"));
            m_ruce->stisknout(urednik::tlacitko(w, CUiXKontrolaDlg::kIdOk));
            return true;
        }));
        ASSERT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    }

    // Insert by the code, with the fixture's hands on its main window.
    bool vlozitKodem(CZulpasList* seznam, const QString& kod,
                     const std::function<bool(QWidget*)>& formular, int ms = 15000)
    {
        return urednik::vlozitKodem(*m_ruce, okno(), seznam, kod, formular, ms);
    }

    void vlozit(CZulpasList* seznam, const QString& kod,
                const std::function<bool(QWidget*)>& formular)
    {
        ASSERT_NE(seznam, nullptr);
        EXPECT_TRUE(vlozitKodem(seznam, kod, formular)) << kod.toStdString();
    }

    // The row of the list whose first column begins with the text, clicked with the mouse.
    QTreeWidgetItem* kliknoutRadek(CUiSeznamyView* seznam, const QString& zacatek)
    {
        for (int i = 0; i < seznam->topLevelItemCount(); ++i) {
            QTreeWidgetItem* radek = seznam->topLevelItem(i);
            if (!radek->text(0).trimmed().startsWith(zacatek))
                continue;
            seznam->scrollToItem(radek);
            QApplication::setActiveWindow(okno());
            QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {},
                              seznam->visualItemRect(radek).center());
            return radek;
        }
        return nullptr;
    }

    // Edit in the list: the row picked with the mouse, Enter opens its form, which `formular`
    // fills and confirms (true once it pressed the form's OK).
    void upravit(CUiSeznamyView* seznam, const QString& zacatek,
                 const std::function<bool(QWidget*)>& formular)
    {
        ASSERT_NE(seznam, nullptr);
        ASSERT_NE(kliknoutRadek(seznam, zacatek), nullptr)
            << zacatek.toStdString() << "\n"
            << urednik::radky(seznam).join(u'\n').toStdString();
        bool hotovo = false;
        m_ruce->odpoved = [&](QWidget* modalni) {
            if (!hotovo && formular(modalni)) {
                hotovo = true;
                return true;
            }
            return false;
        };
        m_ruce->zpravy.clear();
        seznam->setFocus();
        QTest::keyClick(seznam, Qt::Key_Return);
        vyckat([&] { return hotovo && !QApplication::activeModalWidget(); }, 15000);
        m_ruce->odpoved = nullptr;
        EXPECT_TRUE(hotovo) << zacatek.toStdString();
    }

    // Delete in the list: the row picked with the mouse, the Delete key, and the question
    // answered Yes.
    void smazat(CUiSeznamyView* seznam, const QString& zacatek)
    {
        ASSERT_NE(seznam, nullptr);
        ASSERT_NE(kliknoutRadek(seznam, zacatek), nullptr)
            << zacatek.toStdString() << "\n"
            << urednik::radky(seznam).join(u'\n').toStdString();
        m_ruce->zpravy.clear();
        seznam->setFocus();
        QTest::keyClick(seznam, Qt::Key_Delete);
        vyckat([&] { return !m_ruce->zpravy.isEmpty() && !QApplication::activeModalWidget(); });
        EXPECT_EQ(m_ruce->zpravy,
                  QStringList{QStringLiteral("Opravdu si přejete záznam/položku smazat?")});
    }

    // A period of earlier practice typed into the practice form opened with "Vložení" over the
    // practice list of the open employee's relation; `kraceni` the start of the reduction rule's
    // text, empty for the form's own choice.
    void vlozitPraxi(const QString& firma, const QString& od, const QString& do_,
                     const QString& kraceni)
    {
        bool hotovo = false;
        m_ruce->odpoved = [&](QWidget* modalni) {
            if (hotovo || !dynamic_cast<CUiKPraxeDlg*>(modalni))
                return false;
            hotovo = true;
            urednik::psat(modalni, CUiKPraxeDlg::kIdFirma, firma);
            urednik::psat(modalni, CUiKPraxeDlg::kIdOd, od);
            urednik::psat(modalni, CUiKPraxeDlg::kIdDo, do_);
            if (!kraceni.isEmpty())
                urednik::vybrat(modalni, CUiKPraxeDlg::kIdKraceni, kraceni);
            m_ruce->stisknout(urednik::tlacitko(modalni, CUiXKontrolaDlg::kIdOk));
            return true;
        };
        ASSERT_NO_FATAL_FAILURE(zvolit(CUiVPraxeView::kCmdVlozeni));
        vyckat([&] { return hotovo && !QApplication::activeModalWidget(); }, 15000);
        m_ruce->odpoved = nullptr;
        EXPECT_TRUE(hotovo);
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    }

    // The program closed and started again, the head logging in as before; the texts of the
    // message boxes the start showed. The clerk's hands come back with `volby`.
    QStringList prihlasitZnovu(urednik::Ruce::Volby volby = {})
    {
        return prihlasitJako(QStringLiteral("Vedoucí"), QStringLiteral("tajne"), volby);
    }

    // The same with another user of the firm logging in.
    QStringList prihlasitJako(const QString& uzivatel, const QString& heslo,
                              urednik::Ruce::Volby volby = {})
    {
        m_ruce.reset();
        m_instance.reset();
        CZulpasCommandLineInfo radek;
        radek.ParseArguments({QStringLiteral("/user"), uzivatel, QStringLiteral("/data"),
                              QStringLiteral("DATA_START")});
        m_instance = std::make_unique<CZulpas40Instance>();
        m_instance->SetMessageHook([this](const QString& text) { m_zpravy.append(text); });
        LoginFormClerk clerk(heslo);
        EXPECT_TRUE(m_instance->Init(radek, m_folder.path()));
        vyckat([&] {
            return CBoCasovyStav::ProgramovyStav()->GetFirmaId() == m_firma &&
                   !QApplication::activeModalWidget();
        });
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), m_firma);
        m_ruce = std::make_unique<urednik::Ruce>(volby);
        return clerk.zpravy;
    }

    std::unique_ptr<urednik::Ruce> m_ruce;
};
