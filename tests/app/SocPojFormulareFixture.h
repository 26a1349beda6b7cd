#pragma once

// The firm "Pila" of three employees, each working a forty-hour week from 1 January of the
// fixture's year on the monthly salary of 20 000, insured with the district office of Brno; the
// engine computes and stores the month. The clerk creates the social security office's forms
// from "Formuláře, hlášení" of "Výběr sestav" and exports them to PDF, which is read back.

#include "UrednikTest.h"
#include "VyberSestav.h"
#include "ZalozeniDataSetu.h"
#include "common/CAoAdresa.h"
#include "common/CAoOrganizace.h"
#include "common/CBoMzdaS.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "support/ModalAnswers.h"
#include "ui/CUiVyberOznamSocp.h"
#include "ui/CZuPreviewView.h"
#include "views/CUiVSestavView.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QPrintPreviewWidget>
#include <QStringList>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <vector>

class SocPojFormulareFixture : public UrednikTest
{
protected:
    // "Formuláře, hlášení" of "Výběr sestav" and the codes of its reports.
    static constexpr int kFormulare = 44145;
    static constexpr int kMesicniPrehledy = 44146; // "Měsíční přehledy"
    static constexpr quint16 kSlevy = 94;          // the list of the premium discounts
    static constexpr quint16 kPrilohaSlev = 96;    // the August-2009 attachment
    static constexpr quint16 kMalaOrganizace = 1;  // the small organisation's overview (to 2008)
    static constexpr quint16 kPrehledUradu = 2;    // the office's overview "ČSSZ/084/97" (to 2008)
    static constexpr quint16 kPrehled = 80;        // the premium overview (from 2009)
    static constexpr quint16 kPrehledHodnoty = 92;
    static constexpr quint16 kOznameni = 81;
    static constexpr quint16 kOznameniHodnoty = 90;
    static constexpr quint16 kSeznamPojistencu = 82;

    // The firm and its relations begin in January of `rok`.
    explicit SocPojFormulareFixture(int rok = 2010) { m_rok = rok; }

    void doplnitPomer(CBoMzdyStroj& s) override { tydenCtyricetHodin(s); }

    // The district office, and the firm's own record as its data form keeps it.
    void doplnitFirmu(CDaoZulpasDataPrihlaseni& data, CBoCasovyStav&) override
    {
        m_ossz = ZalozitOsszBrno(data, m_firma);
        ASSERT_NE(m_ossz, 0);
        CAoOrganizace o;
        o.druh = CAoOrganizace::kFirma;
        o.ico_kod = QStringLiteral("12345678");
        o.nazev = QStringLiteral("Pila Brno s.r.o.");
        o.misto = QStringLiteral("Brno");
        CAoAdresa a;
        a.obec = QStringLiteral("Brno");
        a.ulice = QStringLiteral("Lesní");
        a.cisdom_hod = 7;
        a.psc = QStringLiteral("60300");
        ASSERT_NE(ZalozitOrganizaci(data, m_firma, o, a), 0);
    }

    void SetUp() override
    {
        UrednikTest::SetUp();
        if (HasFatalFailure())
            return;
        // The salary entered and the office assigned for each, the month computed and stored.
        for (int i = 0; i < m_pracovnici.size(); ++i) {
            CBoMzdyStroj& s = stroj();
            if (s.IsOtevren())
                s.ClosePracovnik();
            ASSERT_EQ(s.OpenPracovnik(m_pracovnici[i]), 0);
            ASSERT_TRUE(s.SetZarazeniUcet(m_rodnaCisla[i], uradPracovnika(i)));
            CBoMzdaS plat;
            plat.kod = 1000;
            plat.cislo = 1;
            plat.sazba = mesicniPlat();
            plat.informace = 0x80; // a permanent item: the month closing carries it on
            s.GetPracMes()->FindPomer(1)->AddPolozka(plat);
            ASSERT_EQ(s.PrepocitatMesic(*s.GetPracMes()), 0);
            s.GetVarovani().clear();
            s.SetStav(CBoMzdyStroj::kStavHotovo);
            ASSERT_TRUE(s.SavePracovnik());
            s.ClosePracovnik();
        }
    }

    // The monthly salary of each, in hundredths: 20 000.00.
    virtual qint32 mesicniPlat() const { return 2000000; }

    // The office of the `i`-th employee; the Brno office.
    virtual qint32 uradPracovnika(int i) const
    {
        Q_UNUSED(i);
        return m_ossz;
    }

    // The notice's options confirmed as offered: the start of employment in the month.
    static void potvrditVolby(QWidget* okno)
    {
        ASSERT_NE(qobject_cast<CUiVyberOznamSocp*>(okno), nullptr)
            << okno->metaObject()->className();
        QAbstractButton* ok = urednik::tlacitko(okno, CUiVyberOznamSocp::kIdcOk);
        ASSERT_NE(ok, nullptr);
        QTest::mouseClick(ok, Qt::LeftButton);
    }

    // The report created from its row of the report list `pohled` for the whole firm and
    // exported to PDF; its pages' texts.
    QStringList vytvoritAExportovat(quint16 kod,
                                    const std::vector<ModalAnswers::Answer>& odpovedi = {},
                                    int pohled = kFormulare)
    {
        CUiVSestavView* view = urednik::vyberSestav(okno(), pohled);
        if (!view)
            return {};
        urednik::vytvoritSestavu(view, kod, odpovedi);
        return urednik::exportovatSestavu(
            view, kod, m_folder.file(QStringLiteral("cssz-%1.PDF").arg(kod)), m_zpravy);
    }

    // Enter on the created report's row previews it in the main window's program: its pages
    // turned with the next-page button, a screenshot "<soubor>-strana-<n>.png" of each; the
    // number of pages shown.
    int nahlednout(CUiVSestavView* view, quint16 kod, const QString& soubor)
    {
        urednik::kliknoutSestavu(view, kod);
        if (HasFatalFailure())
            return 0;
        const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
        EXPECT_TRUE(QDir().mkpath(slozka));
        int stran = 0;
        int nafoceno = 0;
        ModalAnswers nahled(20000);
        nahled.then([&](QWidget* okno) {
            auto* preview = qobject_cast<CZuPreviewView*>(okno);
            ASSERT_NE(preview, nullptr) << okno->metaObject()->className();
            preview->resize(900, 1100);
            auto* strany = preview->findChild<QPrintPreviewWidget*>();
            ASSERT_NE(strany, nullptr);
            urednik::vyckat([strany] { return strany->pageCount() > 0; }, 3000);
            stran = strany->pageCount();
            QToolButton* dalsi = nullptr;
            for (QToolButton* tlacitko : preview->findChildren<QToolButton*>())
                if (tlacitko->defaultAction() &&
                    tlacitko->defaultAction()->text() == QLatin1String("Next page"))
                    dalsi = tlacitko;
            ASSERT_NE(dalsi, nullptr);
            for (int n = 1; n <= stran; ++n) {
                urednik::vyckat([strany, n] { return strany->currentPage() == n; }, 2000);
                EXPECT_EQ(strany->currentPage(), n);
                EXPECT_TRUE(preview->grab().save(
                    slozka + QStringLiteral("/%1-strana-%2.png").arg(soubor).arg(n)));
                ++nafoceno;
                QTest::mouseClick(dalsi, Qt::LeftButton);
            }
            preview->reject();
        });
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Return);
        EXPECT_TRUE(nahled.allGiven()) << m_zpravy.join(u'|').toStdString();
        EXPECT_EQ(nafoceno, stran);
        return stran;
    }

    qint32 m_ossz = 0;
};
