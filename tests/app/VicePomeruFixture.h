#pragma once

// An employee's relations as the clerk makes them, for the window tests of employees with more
// than one relation: "Nový poměr" on the master record, the relation opened from the list of
// employees, and the month read from the lists and the pay slip.

#include "PrvniRokFixture.h"
#include "app/CUiAppStav.h"
#include "forms/CUiKMzdaDlg.h"
#include "forms/CUiKXPomerFrm.h"
#include "forms/CUiKXPuvazFrm.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "ui/DlgItem.h"

#include <QAbstractButton>
#include <QStringList>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace vice_pomeru {

using namespace prvni_rok;

class VicePomeruTest : public PrvniRokTest
{
protected:
    // "Nový poměr" on the open employee's master record: the relation form filled (start,
    // end when given, the kind and the insurance activity as their lists begin), its steps
    // passed with "Pokračovat" and the last one storing the relation.
    void novyPomer(const QString& zacatek, const QString& konec, const QString& druh,
                   const QString& cinnost, const QString& uvazek = {}, int kategorie = -1)
    {
        ASSERT_NO_FATAL_FAILURE(ukazat(44082));
        ASSERT_NO_FATAL_FAILURE(zvolit(44247));
        vyckat([] { return GetAppStav().GetActiveView() == 44139; }, 2000);
        auto* pomer = dynamic_cast<CUiKXPomerFrm*>(okno()->GetViewWidget());
        ASSERT_NE(pomer, nullptr);
        psat(pomer, CUiKXPomerFrm::kIdZacatek, zacatek);
        if (!konec.isEmpty())
            psat(pomer, CUiKXPomerFrm::kIdKonec, konec);
        ASSERT_NO_FATAL_FAILURE(vybrat(pomer, CUiKXPomerFrm::kIdDruhPomeru, druh));
        ASSERT_NO_FATAL_FAILURE(vybrat(pomer, CUiKXPomerFrm::kIdCinnostPoj09, cinnost));
        if (kategorie >= 0) {
            auto* volba = qobject_cast<QAbstractButton*>(
                GetDlgItem(pomer, CUiKXPomerFrm::kIdKategorie[kategorie]));
            ASSERT_NE(volba, nullptr);
            QTest::mouseClick(volba, Qt::LeftButton, {}, QPoint(6, volba->height() / 2));
            ASSERT_TRUE(volba->isChecked());
        }
        for (const int dalsi : {44484, 44136, 44485, 44088, 44089}) {
            ASSERT_NO_FATAL_FAILURE(pokracovat(dalsi));
            EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
            if (dalsi == 44136 && !uvazek.isEmpty()) {
                // A shorter load: the short week, then its share of the full time.
                ASSERT_NO_FATAL_FAILURE(vybrat(okno()->GetViewWidget(), CUiKXPuvazFrm::kIdRozvrh,
                                               QStringLiteral("Týden-Zkrácený")));
                psat(okno()->GetViewWidget(), CUiKXPuvazFrm::kIdUvazekProcenta, uvazek);
            }
        }
        m_ruce->zpravy.clear();
        ASSERT_NO_FATAL_FAILURE(zvolit(44019));
        vyckat([] { return !GetAppStav().IsStepMode(); }, 2000);
        ASSERT_FALSE(GetAppStav().IsStepMode());
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    }

    // The employee's row of relation `poradi` (1 the first) picked in the list of employees
    // with the arrow keys and opened with Enter.
    void otevritPomer(const QString& prijmeni, int poradi)
    {
        ASSERT_NO_FATAL_FAILURE(ukazat(44132));
        auto* vyber = dynamic_cast<QTreeWidget*>(okno()->GetViewWidget());
        ASSERT_NE(vyber, nullptr);
        ASSERT_NO_FATAL_FAILURE(kliknoutRadek(vyber, prijmeni));
        vyber->setFocus();
        for (int i = 1; i < poradi; ++i)
            QTest::keyClick(vyber, Qt::Key_Down);
        QTest::keyClick(vyber, Qt::Key_Return);
        const CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        vyckat([&] { return stroj.IsOtevren() && stroj.m_pracovnik.prijmeni == prijmeni; });
        ASSERT_TRUE(stroj.IsOtevren());
        ASSERT_NO_FATAL_FAILURE(ukazat(44140));
        ASSERT_EQ(GetAppStav().GetViewParam(), poradi);
    }

    // The new employee's employment with its monthly salary, then an agreement of the kind
    // and activity given beside it, from 1 January (to `konec` when given), its reward of the
    // month typed by its code into the agreement's wage list; `kategorie` the position of the
    // employment category picked on the agreement's relation form, none when negative.
    void zadatSDohodou(const Osoba& osoba, const QString& plat, const QString& konec,
                       const QString& druh, const QString& cinnost, const QString& kod,
                       const QString& odmena, int kategorie = -1)
    {
        ASSERT_NO_FATAL_FAILURE(zalozitFirmu());
        ASSERT_NO_FATAL_FAILURE(zadatPracovnika(osoba, false));
        ASSERT_NO_FATAL_FAILURE(urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), plat));
        ASSERT_NO_FATAL_FAILURE(
            novyPomer(QStringLiteral("1.1.2010"), konec, druh, cinnost, QString(), kategorie));
        ASSERT_NO_FATAL_FAILURE(otevritPomer(osoba.prijmeni, 2));
        ASSERT_NO_FATAL_FAILURE(
            vlozitJednorazove<CUiKMzdaDlg>(44140, kod, CUiKMzdaDlg::kIdTrvale, [&](QWidget* w) {
                psat(w, CUiKMzdaDlg::kIdCastka, odmena);
            }));
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    }

    // The new employee's employment with the monthly salary `plat`, and after it (the month
    // paid out first when `vyplatit`) a new employment from `zacatek` at the share `uvazek`
    // of the full time (empty keeps the full time) with the monthly salary `plat2`.
    void zadatNovyPomer(const Osoba& osoba, const QString& plat, bool vyplatit,
                        const QString& zacatek, const QString& uvazek, const QString& plat2)
    {
        ASSERT_NO_FATAL_FAILURE(zalozitFirmu());
        ASSERT_NO_FATAL_FAILURE(zadatPracovnika(osoba, false));
        ASSERT_NO_FATAL_FAILURE(urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), plat));
        if (vyplatit) {
            ASSERT_NO_FATAL_FAILURE(vyuctovat());
            ASSERT_NO_FATAL_FAILURE(otevritPomer(osoba.prijmeni, 1));
        }
        ASSERT_NO_FATAL_FAILURE(novyPomer(zacatek, QString(), QStringLiteral("pracovní poměr"),
                                          QStringLiteral("1 - jeden"), uvazek));
        ASSERT_NO_FATAL_FAILURE(otevritPomer(osoba.prijmeni, 2));
        ASSERT_NO_FATAL_FAILURE(
            urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), plat2));
    }

    // The list of the view as the clerk reads it.
    QStringList seznam(int pohled)
    {
        ukazat(pohled);
        return radky(okno()->GetViewWidget());
    }

    // The employee's month as the open relation's lists show it, each cell compared with the
    // figure worked out by hand: the taxable income and the tax base, the advance before the
    // relief, the employee's social and health premiums summed over his relations, and the
    // amount paid out.
    struct Mesic
    {
        QString prijem, zaklad, zaloha, socialni, zdravotni, vyplata;
    };

    void porovnat(const Mesic& m)
    {
        const QStringList dane = seznam(44133);
        const QStringList srazky = seznam(44134);
        porovnatBunky({
            {&dane, QStringLiteral("Zdanitelný příjem"), 1, m.prijem},
            {&dane, QStringLiteral("Zdanitelný příjem"), 2, m.zaklad},
            {&dane, QStringLiteral("Daň zálohová (Záloha na daň ze závislé činnosti)"), 6,
             m.zaloha},
            {&dane, QStringLiteral("Sociální pojištění"), 6, m.socialni},
            {&dane, QStringLiteral("Zdravotní pojištění"), 6, m.zdravotni},
            {&srazky, QStringLiteral("Částka k výplatě"), 2, m.vyplata},
        });
    }

    // The remainder of the holiday ("Zbývá z nároku") of each relation, as the pay slip shows
    // them in the order of the relations.
    QStringList zbyva()
    {
        QStringList vysledek;
        for (const QString& r : urednik::radkyListku(okno())) {
            const QStringList sloupce = r.split(u'|');
            const qsizetype i = sloupce.indexOf(QStringLiteral("Zbývá z nároku"));
            if (i >= 0)
                vysledek << sloupce.value(i + 1);
        }
        return vysledek;
    }
};

} // namespace vice_pomeru
