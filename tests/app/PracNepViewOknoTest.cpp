// The absence records list ("Nemoci údaje") of the running program: Adam Absolon of the firm of
// three with his salary of January 2010. A sickness typed into the benefit list from 4 January
// shows among his absence records; opened there and closed, its claim is previewed and printed
// (the decisive period of a relation begun on 1 January ends on 3 January); an interval typed
// with its component's Ctrl letter becomes a series of two monthly records, opened whole,
// changed and deleted with the keys.

#include "UrednikTest.h"
#include "app/CUiSeznamySestavaDoc.h"
#include "forms/CUiKPracNepritDlg.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "support/PdfText.h"
#include "support/TempFolder.h"
#include "ui/CZuPreviewView.h"
#include "ui/DlgItem.h"
#include "views/CUiPracNepView.h"
#include "views/CUiSeznamyView.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QTest>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

namespace prac_nep_okno {

using namespace urednik;

class PracNepViewOknoTest : public UrednikTest
{
protected:
    void SetUp() override
    {
        UrednikTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(otevritSPlatem());
        // Wide enough for the list's bar to show its print buttons.
        okno()->resize(1800, 1000);
    }

    // Ill from Monday 4 to Sunday 24 January 2010 (or to `doDne`), typed into the benefit list.
    void nemoc(const QString& doDne = QStringLiteral("24.1.2010"))
    {
        ASSERT_NO_FATAL_FAILURE(vlozitNemoc09(*m_ruce, okno(), QStringLiteral("4.1.2010"), doDne));
        ASSERT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    }

    CUiPracNepView* seznam()
    {
        zobrazit(okno(), CUiPracNepView::kView);
        return dynamic_cast<CUiPracNepView*>(okno()->GetViewWidget());
    }

    static QStringList radkySeznamu(const QTreeWidget* s)
    {
        QStringList r;
        for (int i = 0; i < s->topLevelItemCount(); ++i) {
            QStringList sloupce;
            for (int j = 0; j < s->columnCount(); ++j)
                sloupce << s->topLevelItem(i)->text(j).trimmed();
            r << sloupce.join(u'|');
        }
        return r;
    }

    // The row that begins on the day, clicked with the mouse.
    void kliknout(CUiPracNepView* s, const QString& zacatek)
    {
        QTreeWidgetItem* radek = nullptr;
        for (int i = 0; i < s->topLevelItemCount() && !radek; ++i)
            if (s->topLevelItem(i)->text(0).trimmed() == zacatek)
                radek = s->topLevelItem(i);
        ASSERT_NE(radek, nullptr) << radkySeznamu(s).join(u'\n').toStdString();
        s->scrollToItem(radek);
        QApplication::setActiveWindow(okno());
        QTest::mouseClick(s->viewport(), Qt::LeftButton, {}, s->visualItemRect(radek).center());
        ASSERT_EQ(s->currentItem(), radek);
    }

    // Enter on the picked row (or the key given, a letter with Ctrl for a new interval of the
    // code bound to it) opens the interval dialog, handed to `krok`.
    void otevrit(CUiPracNepView* s, const std::function<void(CUiKPracNepritDlg*)>& krok,
                 Qt::Key klavesa = Qt::Key_Return,
                 Qt::KeyboardModifiers modifikatory = Qt::NoModifier)
    {
        otevritKlavesou<CUiKPracNepritDlg>(*m_ruce, okno(), s, krok, klavesa, modifikatory);
    }

    QString textPole(QWidget* dlg, int id)
    {
        auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(dlg, id));
        return pole ? pole->text().trimmed() : QString();
    }
};

// The sickness's records show in the list, bound to January and so read only and never
// deleted from here. Opened and closed, the record is the one the print commands take: the
// preview shows the claim's two sides (" z 2"), the print writes them, and a print limited to
// page 2 writes that page alone and leaves the page filter empty.
TEST_F(PracNepViewOknoTest, ASicknessOfTheMonthPrintsItsClaimFromTheList)
{
    ASSERT_NO_FATAL_FAILURE(nemoc());
    CUiPracNepView* s = seznam();
    ASSERT_NE(s, nullptr);
    const QStringList radky = radkySeznamu(s);
    ASSERT_FALSE(radky.isEmpty());
    ASSERT_TRUE(radky.front().startsWith(QStringLiteral("4. 1.2010|")))
        << radky.join(u'\n').toStdString();
    snimek(s, QStringLiteral("prac-nep-nemoc"));
    ASSERT_NO_FATAL_FAILURE(kliknout(s, QStringLiteral("4. 1.2010")));
    okno()->UpdateCommandStates();
    EXPECT_FALSE(okno()->FindAction(CZulpasList::kCmdDelete)->isEnabled());
    EXPECT_TRUE(okno()->FindAction(CZulpasList::kCmdEdit)->isEnabled());

    ASSERT_NO_FATAL_FAILURE(otevrit(s, [&](CUiKPracNepritDlg* dlg) {
        EXPECT_TRUE(dlg->GetKontroler().IsReadOnly());
        EXPECT_EQ(textPole(dlg, CUiKPracNepritDlg::kIdZacatek), QStringLiteral("4. 1.2010"));
        snimek(dlg, QStringLiteral("prac-nep-nemoc-dialog"));
        m_ruce->pozdeji([dlg] { dlg->reject(); });
    }));
    EXPECT_NE(s->GetLokator(), 0);

    int stran = -1;
    QString pocet;
    m_ruce->odpoved = [&](QWidget* modalni) {
        auto* nahled = dynamic_cast<CZuPreviewView*>(modalni);
        if (!nahled || stran >= 0)
            return false;
        auto* strany = nahled->findChild<QPrintPreviewWidget*>();
        if (!strany || strany->pageCount() == 0)
            return true;
        stran = strany->pageCount();
        pocet = nahled->GetPageCountText();
        m_ruce->pozdeji([nahled] { nahled->reject(); });
        return true;
    };
    ASSERT_NO_FATAL_FAILURE(zvolit(CUiPracNepView::kCmdPreview));
    vyckat([&] { return stran >= 0 && !QApplication::activeModalWidget(); });
    m_ruce->odpoved = nullptr;
    EXPECT_EQ(stran, 2);
    EXPECT_EQ(pocet, QStringLiteral(" z 2"));

    auto* sestava = dynamic_cast<CUiSeznamySestavaDoc*>(s->GetSestava());
    ASSERT_NE(sestava, nullptr);
    TempFolder slozka;
    const QString cesta = slozka.file(QStringLiteral("zadost.pdf"));
    sestava->SetTiskDoSouboru(cesta);
    ASSERT_NO_FATAL_FAILURE(zvolit(CUiPracNepView::kCmdPrint));
    vyckat([&] { return QFile::exists(cesta) && !QApplication::activeModalWidget(); });
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    ASSERT_EQ(PdfPocetStran(cesta), 2);
    const QString predni = PdfTextStrany(cesta, 1);
    // Employed from 1 January, ill from the 4th: the decisive period is 1 to 3 January.
    for (const QString& text :
         {QStringLiteral("Absolon"), QStringLiteral("1. 1.2010"), QStringLiteral("3. 1.2010")})
        EXPECT_TRUE(predni.contains(text)) << text.toStdString() << "\n" << predni.toStdString();
    EXPECT_FALSE(predni.contains(QStringLiteral("31. 1.2010"))) << predni.toStdString();

    const QString druha = slozka.file(QStringLiteral("druha.pdf"));
    sestava->SetTiskDoSouboru(druha);
    ASSERT_EQ(s->GetStrankyFiltr().Parse(QStringLiteral("2")), 0);
    ASSERT_NO_FATAL_FAILURE(zvolit(CUiPracNepView::kCmdPrint));
    vyckat([&] { return QFile::exists(druha) && !QApplication::activeModalWidget(); });
    EXPECT_EQ(sestava->VytisknutoStran(), 1);
    ASSERT_EQ(PdfPocetStran(druha), 1);
    EXPECT_TRUE(PdfTextStrany(druha, 1).contains(QStringLiteral("Prohlasujeme")));
    EXPECT_TRUE(s->GetStrankyFiltr().Intervals().empty());
}

// Ctrl and the letter of unpaid leave 2500 open a new interval of it: 20 January to 10 February
// becomes two monthly records of one series, two rows. Either row opens the whole interval;
// its end moved to 15 February is stored as the series anew; Delete with Yes removes both.
TEST_F(PracNepViewOknoTest, AnIntervalTypedIntoTheListIsStoredChangedAndDeleted)
{
    constexpr quint16 kNeplacene = 2500;
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetText(
        kNeplacene, QString(),
        CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().GetNazev(kNeplacene), QString(),
        QChar(u'j'));
    CUiPracNepView* s = seznam();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->topLevelItemCount(), 0);
    EXPECT_GE(s->GetShortcutCount(), 1);

    ASSERT_NO_FATAL_FAILURE(otevrit(
        s,
        [&](CUiKPracNepritDlg* dlg) {
            EXPECT_EQ(dlg->GetKontroler().m_kod, kNeplacene);
            psat(dlg, CUiKPracNepritDlg::kIdZacatek, QStringLiteral("20.1.2010"));
            psat(dlg, CUiKPracNepritDlg::kIdKonec, QStringLiteral("10.2.2010"));
            EXPECT_EQ(textPole(dlg, CUiKPracNepritDlg::kIdDny), QStringLiteral("22"));
            m_ruce->stisknout(tlacitko(dlg, CUiXKontrolaDlg::kIdOk));
        },
        Qt::Key_J, Qt::ControlModifier));
    ASSERT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    // 12 days in January, 10 in February; each a record of the series.
    const QString nazev = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().GetNazev(kNeplacene);
    EXPECT_EQ(radkySeznamu(s),
              QStringList({QStringLiteral("20. 1.2010|31. 1.2010|%1|12|0|<nezadáno>|").arg(nazev),
                           QStringLiteral("1. 2.2010|10. 2.2010|%1|10|0|<nezadáno>|").arg(nazev)}));
    EXPECT_EQ(stroj().m_pracNeprit.size(), 2u);
    EXPECT_NE(s->GetLokator(), 0);

    ASSERT_NO_FATAL_FAILURE(kliknout(s, QStringLiteral("1. 2.2010")));
    ASSERT_NO_FATAL_FAILURE(otevrit(s, [&](CUiKPracNepritDlg* dlg) {
        EXPECT_FALSE(dlg->GetKontroler().IsReadOnly());
        EXPECT_EQ(textPole(dlg, CUiKPracNepritDlg::kIdZacatek), QStringLiteral("20. 1.2010"));
        EXPECT_EQ(textPole(dlg, CUiKPracNepritDlg::kIdKonec), QStringLiteral("10. 2.2010"));
        psat(dlg, CUiKPracNepritDlg::kIdKonec, QStringLiteral("15.2.2010"));
        m_ruce->stisknout(tlacitko(dlg, CUiXKontrolaDlg::kIdOk));
    }));
    s = dynamic_cast<CUiPracNepView*>(okno()->GetViewWidget());
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->topLevelItemCount(), 2) << radkySeznamu(s).join(u'\n').toStdString();
    EXPECT_EQ(s->topLevelItem(1)->text(1).trimmed(), QStringLiteral("15. 2.2010"));
    EXPECT_EQ(s->topLevelItem(1)->text(3).trimmed(), QStringLiteral("15"));

    ASSERT_NO_FATAL_FAILURE(kliknout(s, QStringLiteral("20. 1.2010")));
    okno()->UpdateCommandStates();
    ASSERT_TRUE(okno()->FindAction(CZulpasList::kCmdDelete)->isEnabled());
    m_ruce->zpravy.clear();
    s->setFocus();
    QTest::keyClick(s, Qt::Key_Delete);
    vyckat([&] { return !m_ruce->zpravy.isEmpty() && !QApplication::activeModalWidget(); });
    EXPECT_EQ(m_ruce->zpravy,
              QStringList{QStringLiteral("Opravdu si přejete záznam/položku smazat?")});
    EXPECT_EQ(s->topLevelItemCount(), 0);
    EXPECT_TRUE(stroj().m_pracNeprit.empty());
}

// A sickness of 4 to 14 January typed first as an interval into "Nepřítomnosti pracovníka"
// (Ctrl and the letter of 2300), his relation chosen or left "<nezadáno>", then as item 2300 of
// the same days into "Náhrady a dávky": the month's item takes the interval's record over, so
// the list holds one record of the sickness, of his relation and bound to January, and not a
// second beside it.
TEST_F(PracNepViewOknoTest, AMonthsSicknessTakesOverTheIntervalTypedForItsDays)
{
    constexpr quint16 kNemoc = 2300;
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetText(
        kNemoc, QString(), CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().GetNazev(kNemoc),
        QString(), QChar(u'n'));
    for (const bool sPomerem : {true, false}) {
        SCOPED_TRACE(sPomerem ? "relation chosen" : "relation left out");
        CUiPracNepView* s = seznam();
        ASSERT_NE(s, nullptr);
        ASSERT_NO_FATAL_FAILURE(otevrit(
            s,
            [&](CUiKPracNepritDlg* dlg) {
                EXPECT_EQ(dlg->GetKontroler().m_kod, kNemoc);
                psat(dlg, CUiKPracNepritDlg::kIdZacatek, QStringLiteral("4.1.2010"));
                psat(dlg, CUiKPracNepritDlg::kIdKonec, QStringLiteral("14.1.2010"));
                auto* pomer =
                    qobject_cast<QComboBox*>(GetDlgItem(dlg, CUiKPracNepritDlg::kIdPomer));
                EXPECT_NE(pomer, nullptr);
                if (sPomerem && pomer && pomer->count() > 1)
                    vybrat(dlg, CUiKPracNepritDlg::kIdPomer, pomer->itemText(1));
                m_ruce->stisknout(tlacitko(dlg, CUiXKontrolaDlg::kIdOk));
            },
            Qt::Key_N, Qt::ControlModifier));
        ASSERT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
        ASSERT_EQ(stroj().m_pracNeprit.size(), 1u);
        EXPECT_EQ(stroj().m_pracNeprit.front().cislo_pp, sPomerem ? 1 : 0);
        EXPECT_EQ(stroj().m_pracNeprit.front().mesic, 0);

        ASSERT_NO_FATAL_FAILURE(nemoc(QStringLiteral("14.1.2010")));

        s = seznam();
        ASSERT_NE(s, nullptr);
        const QStringList radky = radkySeznamu(s);
        ASSERT_EQ(radky.size(), 1) << radky.join(u'\n').toStdString();
        EXPECT_TRUE(radky.front().startsWith(QStringLiteral("4. 1.2010|14. 1.2010|")))
            << radky.front().toStdString();
        ASSERT_EQ(stroj().m_pracNeprit.size(), 1u);
        // 4 to 14 January, 11 calendar days, of relation 1, bound to January 2010 (period code
        // 1 + 100 x 10).
        const CAoPracNepritS& zaznam = stroj().m_pracNeprit.front();
        EXPECT_EQ(zaznam.pocet_dny, 11);
        EXPECT_EQ(zaznam.cislo_pp, 1);
        EXPECT_EQ(zaznam.mesic, 1001);
        EXPECT_EQ(zaznam.cisdoklad, QStringLiteral("1234567"));

        // The month's item deleted again, which takes its record with it, for the next case.
        ASSERT_NO_FATAL_FAILURE(smazat(ukazat(CUiSeznamyView::kNahrady), QStringLiteral("Nemoc")));
        ASSERT_TRUE(stroj().m_pracNeprit.empty());
        m_ruce->zpravy.clear();
    }
}
} // namespace prac_nep_okno
