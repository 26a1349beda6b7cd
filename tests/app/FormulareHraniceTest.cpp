// Where the employee forms meet what can go wrong in the running program: a removal that the
// payroll engine refuses after the clerk confirmed it, the engine's message list longer than
// an 8-bit index reaches, and the stored personnel file that "Otevřít soubor" opens.

#include "UrednikTest.h"
#include "UrednikVstup.h"
#include "app/CUiAppStav.h"
#include "app/CZulpas40Main.h"
#include "common/CAoIdPracPomer.h"
#include "forms/CUiKPersonFrm.h"
#include "forms/CUiKZpracDlg.h"
#include "forms/CUiXKontrolaDlg.h"
#include "forms/CUiXKontrolaFrm.h"
#include "support/TempFolder.h"
#include "ui/DlgItem.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

namespace formulare_hranice {

class FormulareHraniceTest : public UrednikTest
{
protected:
    // The hands confirm message boxes only; other windows wait for odpovidatDialogum.
    FormulareHraniceTest() : UrednikTest({.hlidat = false}) {}

    // Each dialog met from now on is answered once, by clicking the button whose id `dialog`
    // gives for it.
    void odpovidatDialogum(std::function<int(QWidget*)> dialog)
    {
        m_ruce->odpoved = [this, dialog = std::move(dialog),
                           odpovezene = QList<QWidget*>()](QWidget* okno) mutable {
            auto* d = qobject_cast<QDialog*>(okno);
            if (!d || qobject_cast<QMessageBox*>(okno) || odpovezene.contains(d))
                return false;
            odpovezene.append(d);
            m_ruce->stisknout(urednik::tlacitko(d, dialog(d)));
            return true;
        };
    }

    // The place of the employee's entry in the selection; -1 when it has none.
    qsizetype misto(qint32 pracovnik)
    {
        const auto& poradi = doc().GetVyber().GetPoradi();
        for (qsizetype i = 0; i < qsizetype(poradi.size()); ++i)
            if (std::abs(poradi[size_t(i)].GetPracId()) == pracovnik)
                return i;
        return -1;
    }
};

// "Zrušení pracovníka" confirmed in its dialog and its question, but refused by the payroll
// engine when it removes: the period became a closed past one (December 2009) between the
// question and the removal, so the engine answers "V minulosti nelze rušit pracovníka!". The
// clerk is told, the employee stays stored and his entry stays in the selection.
TEST_F(FormulareHraniceTest, ARemovalTheEngineRefusesIsToldAndKeepsTheSelection)
{
    const qint32 absolon = m_pracovnici.value(0);
    ASSERT_GT(absolon, 0);
    ASSERT_GE(misto(absolon), 0);
    doc().GetVyber().SetCurrent(misto(absolon));
    okno()->UpdateCommandStates();
    ASSERT_TRUE(okno()->FindAction(44249)->isEnabled());
    bool minule = false;
    odpovidatDialogum([](QWidget* d) {
        EXPECT_NE(dynamic_cast<CUiKZpracDlg*>(d), nullptr);
        return CUiXKontrolaDlg::kIdOk;
    });
    m_ruce->predOdpovedi = [&](const QString& text) {
        if (text == QStringLiteral("Požadujete skutečně zrušit pracovníka?") && !minule) {
            minule = true;
            CBoCasovyStav::ProgramovyStav()->SelectMinuleObdobi(CAoObdobi(12, 2009));
        }
    };
    okno()->FindAction(44249)->trigger();
    vyckat([&] { return !QApplication::activeModalWidget(); });
    CBoCasovyStav::ProgramovyStav()->ResetObdobi();
    ASSERT_TRUE(minule) << m_ruce->zpravy.join(u'|').toStdString();
    const QStringList vse = m_ruce->zpravy + m_zpravy;
    EXPECT_TRUE(vse.contains(QStringLiteral("V minulosti nelze rušit pracovníka!")))
        << vse.join(u'|').toStdString();
    EXPECT_GE(misto(absolon), 0) << "the entry stays in the selection";
    EXPECT_EQ(doc().GetVyber().GetCount(), 3);
    ASSERT_FALSE(stroj().IsOtevren());
    EXPECT_EQ(stroj().OpenPracovnik(absolon), 0) << "the employee is still stored";
    EXPECT_EQ(stroj().m_pracovnik.prijmeni, QStringLiteral("Absolon"));
}

// The engine's message list read through the document past the 255 an 8-bit index reaches:
// the 257th message is the 257th, not the first again, and emptying the list empties all 300.
TEST_F(FormulareHraniceTest, TheEngineMessagesAreReadPastTheEightBitIndex)
{
    for (int i = 0; i < 300; ++i)
        stroj().PridejVarovani(10000 + i);
    EXPECT_EQ(doc().GetZprava(0), 10000);
    EXPECT_EQ(doc().GetZprava(255), 10255);
    EXPECT_EQ(doc().GetZprava(256), 10256);
    EXPECT_EQ(doc().GetZprava(299), 10299);
    EXPECT_EQ(doc().GetZprava(300), 0);
    doc().ClearZpravy();
    EXPECT_EQ(doc().GetZprava(0), 0);
    EXPECT_EQ(doc().GetZprava(256), 0);
}

// ">> Otevřít soubor" of the personnel data view opens the chosen personnel file only when it
// is a document that exists: the clerk is asked first and the file is opened; a program or a
// file that is not there is refused with "Nelze otevřít soubor ..." before any question.
struct Soubor
{
    const char* nazev;
    // Made in the temporary folder: a text document, a program, or nothing.
    enum
    {
        Dokument,
        Program,
        Chybi
    } druh;
    bool otevren;
};

class OtevritSouborTest : public FormulareHraniceTest, public ::testing::WithParamInterface<Soubor>
{
};

TEST_P(OtevritSouborTest, OnlyAnExistingDocumentIsOpened)
{
    const Soubor& s = GetParam();
    TempFolder slozka;
    QString cesta;
    switch (s.druh) {
    case Soubor::Dokument:
        cesta = slozka.file("smlouva.txt");
        break;
    case Soubor::Program:
        cesta = slozka.file("spustit.sh");
        break;
    case Soubor::Chybi:
        cesta = slozka.file("neni.txt");
        break;
    }
    if (s.druh != Soubor::Chybi) {
        QFile f(cesta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        if (s.druh == Soubor::Program) {
            ASSERT_TRUE(f.setPermissions(f.permissions() | QFileDevice::ExeOwner));
        }
    }
    okno()->resize(1280, 1000);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon"), false));
    okno()->FindAction(44138)->trigger();
    vyckat([] { return GetAppStav().GetActiveView() == 44138; });
    auto* form = dynamic_cast<CUiKPersonFrm*>(okno()->GetViewWidget());
    ASSERT_NE(form, nullptr);
    vyckat([form] { return form->isVisible() && form->height() > 0; });
    QStringList otazky;
    QStringList otevrene;
    form->SetVyberSouboru([&](QString& vybrana) {
        vybrana = cesta;
        return true;
    });
    form->SetPotvrzeni([&](const QString& c) {
        otazky.append(c);
        return true;
    });
    form->SetOtevreni([&](const QString& c) {
        otevrene.append(c);
        return true;
    });
    QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(form, CUiKPersonFrm::kIdOsobniData)),
                      Qt::LeftButton);
    auto* otevrit = qobject_cast<QPushButton*>(GetDlgItem(form, CUiKPersonFrm::kIdOtevritSoubor));
    ASSERT_NE(otevrit, nullptr);
    ASSERT_TRUE(otevrit->isEnabled());
    m_ruce->zpravy.clear();
    m_zpravy.clear();
    QTest::mouseClick(otevrit, Qt::LeftButton);
    vyckat([] { return !QApplication::activeModalWidget(); });
    const QStringList vse = m_ruce->zpravy + m_zpravy;
    if (s.otevren) {
        EXPECT_EQ(otazky, QStringList{cesta});
        EXPECT_EQ(otevrene, QStringList{cesta});
        EXPECT_TRUE(vse.isEmpty()) << vse.join(u'|').toStdString();
    } else {
        EXPECT_TRUE(otazky.isEmpty());
        EXPECT_TRUE(otevrene.isEmpty());
        ASSERT_EQ(vse.size(), 1) << vse.join(u'|').toStdString();
        EXPECT_TRUE(vse[0].startsWith(QStringLiteral("Nelze otevřít soubor ") + cesta))
            << vse[0].toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Tri, OtevritSouborTest,
                         ::testing::Values(Soubor{"dokument", Soubor::Dokument, true},
                                           Soubor{"program", Soubor::Program, false},
                                           Soubor{"chybi", Soubor::Chybi, false}),
                         [](const ::testing::TestParamInfo<Soubor>& info) {
                             return std::string(info.param.nazev);
                         });

// Each relation form opened from its command, outside the new-employee sequence and with no
// relation given to its view, shows the open employee's relation, his only one (number 1), so
// that what the clerk types reaches it.
class FormularPomeruTest : public FormulareHraniceTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(FormularPomeruTest, TheFormShowsTheEmployeesRelation)
{
    const int pohled = GetParam();
    okno()->resize(1280, 1000);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon"), false));
    okno()->UpdateCommandStates();
    QAction* akce = okno()->FindAction(pohled);
    ASSERT_NE(akce, nullptr);
    ASSERT_TRUE(akce->isEnabled());
    akce->trigger();
    vyckat([pohled] { return GetAppStav().GetActiveView() == pohled; });
    ASSERT_EQ(GetAppStav().GetActiveView(), pohled);
    auto* form = dynamic_cast<CUiXKontrolaFrm*>(okno()->GetViewWidget());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetStepParam(), 1);
}

INSTANTIATE_TEST_SUITE_P(Ctyri, FormularPomeruTest, ::testing::Values(44139, 44484, 44136, 44485));

} // namespace formulare_hranice
