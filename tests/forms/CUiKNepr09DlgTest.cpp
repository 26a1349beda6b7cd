// The absence dialogs of the 2009 rules over the payroll engine's 2009 interval engine: a
// sickness typed into its window and committed into the open employee's month, the controls
// that wait for the dates, the projection list's labels, and the opener that picks the dialog.

#include "DovolOkna.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "forms/CUiKNeprMAT09Dlg.h"
#include "forms/CUiKNeprNemoc09Dlg.h"
#include "forms/CUiKNeprOCR09Dlg.h"
#include "forms/NeprOtevreni.h"
#include "payroll/core/CAoIntervalCast.h"
#include "payroll/core/CBoInterval09.h"
#include "payroll/engine/CelyMesicFixture.h"
#include "platform/StringTable.h"
#include "support/OtevreneOdkazy.h"
#include "support/SlozkaNapovedy.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

class CUiKNepr09DlgTest : public CelyMesicFixture
{
protected:
    // The month of relation 1 with the quarter's average earnings of 120 Kč an hour.
    CBoMzdyStroj& mesic(quint8 m, quint16 rok)
    {
        return spocitej(m, rok, {Pomer{}}, [](CBoMzdyStroj& stroj) {
            stroj.m_mesic.FindPomer(1)->AddPolozka(celyPolozka(6002, 12000, 0, 0x0002));
        });
    }

    CBoInterval09& interval(CBoMzdyStroj& s, quint16 kod)
    {
        CBoInterval09* i = nullptr;
        EXPECT_EQ(s.GetNeprInterval09(i, kod, 1, nullptr), 0);
        return *i;
    }
};

// Sickness from Monday 23 March to 30 April 2009 with the certificate 1234567, average 120 Kč
// an hour: the reduced base 120 < 137.55, 90 % = 108.00; the employer pays from the 4th to the
// 14th day 60 % of 108.00 = 64.80 an hour; in March 26, 27, 30 and 31 March, 4 days x 8 h =
// 32 h x 64.80 = 2 073.60, 2 074 Kč; 23 to 25 March are the three waiting days. The wage: a fund
// of 22 days = 10 560 minutes, 7 working days sick: 20 000 x 7 200 / 10 560 = 13 636.36, 13 636.
TEST_F(CUiKNepr09DlgTest, ASicknessTypedInTheWindowIsCommittedIntoTheMonth)
{
    CBoMzdyStroj& s = mesic(3, 2009);
    CUiKNeprNemoc09Dlg dlg(interval(s, kNemoc), CBoFormKontext(*m_stav), nullptr);
    EXPECT_EQ(dlg.GetTemplateId(), 14096);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_TRUE(dlg.windowTitle().startsWith(QStringLiteral("Zadání intervalu nepřítomnosti / ")));
    // The two dates stand side by side in boxes of one width, the end after the start.
    const QWidget* od = GetDlgItem(&dlg, CUiKNeprNemoc09Dlg::kIdOd);
    const QWidget* doDne = GetDlgItem(&dlg, CUiKNeprNemoc09Dlg::kIdDo);
    EXPECT_EQ(doDne->width(), od->width());
    EXPECT_EQ(doDne->y(), od->y());
    EXPECT_GT(doDne->x(), od->x() + od->width());
    // A new absence carries no mark that it starts afresh, so the continuation box opens ticked;
    // it joins a previous absence only where one ends the day before.
    auto* navazuje = qobject_cast<QCheckBox*>(GetDlgItem(&dlg, CUiKNeprNemoc09Dlg::kIdNavazuje));
    ASSERT_NE(navazuje, nullptr);
    EXPECT_TRUE(navazuje->isChecked());
    // Without dates the hours are hidden and the days before the start greyed.
    EXPECT_FALSE(GetDlgItem(&dlg, CUiKNeprNemoc09Dlg::kIdHodiny1)->isVisible());
    EXPECT_TRUE(dovolEdit(&dlg, CUiKNeprNemoc09Dlg::kIdKalendarniPred)->isReadOnly());
    // The print button waits for the opener's flag; the automatic-number box stays hidden.
    EXPECT_FALSE(GetDlgItem(&dlg, CUiXKontrolaDlg::kIdPriloha)->isVisible());
    EXPECT_FALSE(GetDlgItem(&dlg, CUiKNeprNemoc09Dlg::kIdDokladAuto)->isVisible());
    EXPECT_TRUE(GetDlgItem(&dlg, CUiKNeprNemoc09Dlg::kIdDoklad)->isVisible());
    EXPECT_FALSE(GetDlgItem(&dlg, CUiKNeprNemoc09Dlg::kIdDokladText)->isVisible());
    auto* ucast = qobject_cast<QLabel*>(GetDlgItem(&dlg, CUiKNeprNemoc09Dlg::kIdUcast));
    ASSERT_NE(ucast, nullptr);
    EXPECT_EQ(ucast->text(), QStringLiteral("ANO, účast na nemocenském pojištění"));
    EXPECT_EQ(ucast->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    dovolPsat(&dlg, CUiKNeprNemoc09Dlg::kIdOd, FormatDatum(InitDatum(2009, 3, 23)));
    dovolPsat(&dlg, CUiKNeprNemoc09Dlg::kIdDo, FormatDatum(InitDatum(2009, 4, 30)));
    dovolPsat(&dlg, CUiKNeprNemoc09Dlg::kIdDoklad, QStringLiteral("1234567"));
    EXPECT_EQ(dovolEdit(&dlg, CUiKNeprNemoc09Dlg::kIdDny)->text(), "39"); // 9 + 30 days
    EXPECT_FALSE(dovolEdit(&dlg, CUiKNeprNemoc09Dlg::kIdKalendarniPred)->isReadOnly());
    EXPECT_EQ(dovolEdit(&dlg, 4082)->text(), "108");

    // The window row runs to the end of March, the parts of March below it.
    QTreeWidget* list = dlg.GetPrumet();
    ASSERT_GE(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->columnCount(), 5);
    EXPECT_EQ(list->topLevelItem(0)->text(0), FormatDatum(InitDatum(2009, 3, 23)));
    EXPECT_EQ(list->topLevelItem(0)->text(1), FormatDatum(InitDatum(2009, 3, 31)));
    EXPECT_EQ(list->topLevelItem(0)->text(2), "   9");
    EXPECT_EQ(list->topLevelItem(1)->text(4),
              QStringLiteral("Náhrada prvních 14 dní prac.neschopnosti"));
    dovolSnimek(&dlg, QStringLiteral("zulpas-nemoc-2009.png"));
    // No compensation hours entered: the fields are empty, not a time of -1 minute.
    EXPECT_EQ(dovolEdit(&dlg, CUiKNeprNemoc09Dlg::kIdHodiny1)->text(), "");

    {
        DovolOdpovedi odpovedi({true, true, true});
        dovolKlik(&dlg, CUiXKontrolaDlg::kIdOk);
    }
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    CBoPracMes& m = s.m_mesic;
    const CBoNeprS* placeno = nepr(m, kNahradaPN, 2);
    ASSERT_NE(placeno, nullptr);
    EXPECT_EQ(placeno->prac_dny, 4);
    EXPECT_EQ(placeno->hodnota, 2074);
    EXPECT_EQ(polozka(m, 1, kPlat)->hodnota, 13636);
}

// A sickness confirmed without the certificate's number asks the sickness check's question
// with its text: "No" keeps the window open with the focus in "Doklad", "Yes" confirms it.
TEST_F(CUiKNepr09DlgTest, ConfirmingWithoutTheCertificateAsksWhy)
{
    CBoMzdyStroj& s = mesic(3, 2009);
    CUiKNeprNemoc09Dlg dlg(interval(s, kNemoc), CBoFormKontext(*m_stav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    dovolPsat(&dlg, CUiKNeprNemoc09Dlg::kIdOd, FormatDatum(InitDatum(2009, 3, 23)));
    dovolPsat(&dlg, CUiKNeprNemoc09Dlg::kIdDo, FormatDatum(InitDatum(2009, 4, 30)));
    const QString otazka = platform::tr(CUiKNeprNemoc09Dlg::kZpravaDoklad);
    ASSERT_TRUE(otazka.startsWith(QStringLiteral("Není zadáno číslo dokladu!")));
    {
        DovolOdpovedi odpovedi({false});
        dovolKlik(&dlg, CUiXKontrolaDlg::kIdOk);
        EXPECT_EQ(odpovedi.texty, QStringList{otazka});
    }
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.focusWidget(), GetDlgItem(&dlg, CUiKNeprNemoc09Dlg::kIdDoklad));
    {
        DovolOdpovedi odpovedi({true});
        dovolKlik(&dlg, CUiXKontrolaDlg::kIdOk);
        // Asked once again, not once for each confirmation so far.
        EXPECT_EQ(odpovedi.texty, QStringList{otazka});
    }
    EXPECT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
}

// The compensation hours appear once both dates are entered, and only in a relation whose
// pay-law code gives it the hour pair: not under the codes 6, 7, 9 and 10.
TEST_F(CUiKNepr09DlgTest, TheCompensationHoursNeedARelationEntitledToThem)
{
    const std::pair<quint16, bool> pripady[] = {{0, true},  {6, false},  {7, false},
                                                {9, false}, {10, false}, {11, true}};
    for (const auto& [zakon, hodiny] : pripady) {
        SCOPED_TRACE(zakon);
        CBoMzdyStroj& s = mesic(3, 2009);
        s.GetPomer(1)->plzak_kod = zakon;
        // The engine's questions about the dates are answered Yes.
        DovolOdpovedi odpovedi({true, true, true});
        CUiKNeprNemoc09Dlg dlg(interval(s, kNemoc), CBoFormKontext(*m_stav), nullptr);
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        EXPECT_FALSE(GetDlgItem(&dlg, CUiKNeprNemoc09Dlg::kIdHodiny1)->isVisible());
        dovolPsat(&dlg, CUiKNeprNemoc09Dlg::kIdOd, FormatDatum(InitDatum(2009, 3, 23)));
        dovolPsat(&dlg, CUiKNeprNemoc09Dlg::kIdDo, FormatDatum(InitDatum(2009, 3, 27)));
        EXPECT_EQ(GetDlgItem(&dlg, CUiKNeprNemoc09Dlg::kIdHodiny1)->isVisible(), hodiny);
        EXPECT_EQ(GetDlgItem(&dlg, CUiKNeprNemoc09Dlg::kIdHodiny2)->isVisible(), hodiny);
        dlg.reject();
    }
}

// Escape in a field the clerk has typed into closes the form with nothing stored and no
// message: the field the focus leaves as the window closes is not handed to the controller,
// whose results the cancel has cleared.
TEST_F(CUiKNepr09DlgTest, EscapeInATypedFieldClosesWithoutAMessage)
{
    CBoMzdyStroj& s = mesic(3, 2009);
    const std::size_t pred = s.GetPracMes()->FindPomer(1)->m_neprit.size();
    DovolOdpovedi odpovedi;
    CUiKNeprNemoc09Dlg dlg(interval(s, kNemoc), CBoFormKontext(*m_stav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    QWidget* doklad = GetDlgItem(&dlg, CUiKNeprNemoc09Dlg::kIdDoklad);
    QTest::mouseClick(doklad, Qt::LeftButton);
    QTest::keyClicks(doklad, "12");
    QTest::keyClick(doklad, Qt::Key_Escape);
    QTest::qWait(50);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), CUiXKontrolaDlg::kIdCancel);
    EXPECT_TRUE(odpovedi.texty.isEmpty()) << odpovedi.texty.join(u'|').toStdString();
    EXPECT_EQ(s.GetPracMes()->FindPomer(1)->m_neprit.size(), pred);
}

// The print button stores the absence first: without its dates the check refuses it and the
// form stays open; with them the form ends for the print.
TEST_F(CUiKNepr09DlgTest, ThePrintButtonChecksTheAbsenceFirst)
{
    CBoMzdyStroj& s = mesic(3, 2009);
    definuj(2310, 192, 0, CAoObdobi(3, 2009));
    DovolOdpovedi odpovedi({true, true, true, true, true, true});
    CUiKNeprOCR09Dlg dlg(interval(s, 2310), CBoFormKontext(*m_stav), nullptr);
    dlg.SetPriloha(true);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    dovolKlik(&dlg, CUiXKontrolaDlg::kIdPriloha);
    QTest::qWait(50);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_FALSE(odpovedi.texty.isEmpty());
    dovolPsat(&dlg, CUiKNeprOCR09Dlg::kIdOd, FormatDatum(InitDatum(2009, 3, 9)));
    dovolPsat(&dlg, CUiKNeprOCR09Dlg::kIdDo, FormatDatum(InitDatum(2009, 3, 13)));
    dovolKlik(&dlg, CUiXKontrolaDlg::kIdPriloha);
    QTest::qWait(50);
    EXPECT_EQ(dlg.result(), CUiXKontrolaDlg::kIdPriloha);
}

// The care and maternity dialogs: their templates, the days before the start and the birth date
// waiting for both dates, the report box of the care dialog hidden, and the print button shown
// when the opener asks for it.
TEST_F(CUiKNepr09DlgTest, CareAndMaternityWaitForTheDates)
{
    CBoMzdyStroj& s = mesic(3, 2009);
    definuj(2310, 192, 0, CAoObdobi(3, 2009));
    definuj(2320, 194, 0, CAoObdobi(3, 2009));
    // The engine's questions about the dates are answered Yes.
    DovolOdpovedi odpovedi({true, true, true, true, true, true});
    {
        CUiKNeprOCR09Dlg dlg(interval(s, 2310), CBoFormKontext(*m_stav), nullptr);
        dlg.SetPriloha(true);
        EXPECT_EQ(dlg.GetTemplateId(), 14100);
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        EXPECT_TRUE(GetDlgItem(&dlg, CUiXKontrolaDlg::kIdPriloha)->isVisible());
        EXPECT_FALSE(GetDlgItem(&dlg, CUiKNeprOCR09Dlg::kIdHlaseni)->isVisible());
        EXPECT_TRUE(dovolEdit(&dlg, CUiKNeprOCR09Dlg::kIdDnyPred)->isReadOnly());
        dovolPsat(&dlg, CUiKNeprOCR09Dlg::kIdOd, FormatDatum(InitDatum(2009, 3, 9)));
        dovolPsat(&dlg, CUiKNeprOCR09Dlg::kIdDo, FormatDatum(InitDatum(2009, 3, 13)));
        EXPECT_FALSE(dovolEdit(&dlg, CUiKNeprOCR09Dlg::kIdDnyPred)->isReadOnly());
        dlg.reject();
    }
    {
        CUiKNeprMAT09Dlg dlg(interval(s, 2320), CBoFormKontext(*m_stav), nullptr);
        EXPECT_EQ(dlg.GetTemplateId(), 14102);
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        EXPECT_FALSE(GetDlgItem(&dlg, CUiXKontrolaDlg::kIdPriloha)->isVisible());
        EXPECT_TRUE(dovolEdit(&dlg, CUiKNeprMAT09Dlg::kIdDatumPorodu)->isReadOnly());
        dovolPsat(&dlg, CUiKNeprMAT09Dlg::kIdOd, FormatDatum(InitDatum(2009, 3, 2)));
        dovolPsat(&dlg, CUiKNeprMAT09Dlg::kIdDo, FormatDatum(InitDatum(2009, 3, 31)));
        EXPECT_FALSE(dovolEdit(&dlg, CUiKNeprMAT09Dlg::kIdDatumPorodu)->isReadOnly());
        dlg.reject();
    }
}

// The labels of the 2009 parts: sickness by the part's kind, care by the part's rate.
TEST_F(CUiKNepr09DlgTest, PartLabelsFollowTheMethodAndThePart)
{
    mesic(3, 2009);
    definuj(2310, 192, 0, CAoObdobi(3, 2009));
    definuj(2320, 194, 0, CAoObdobi(3, 2009));
    struct Pripad
    {
        quint16 kod;
        qint16 druh;
        quint32 sazba;
        const char* popis;
    };
    const Pripad pripady[] = {
        {kNemoc, 1, 6000, "Náhrada prvních 14 dní prac.neschopnosti"},
        {kNemoc, 2, 6000, "Pobírání dávek - nemocenské"},
        {2310, 1, 6000, "Ošetřovné - Pobírání dávek"},
        {2310, 1, 0, "Ošetřovné - Neplacená doba"},
        {2310, 2, 5000, ""},
        {2320, 1, 7000, "Pobírání dávek - peněžitá pomoc v mateřství"},
        {kNahradaPN, 2, 6000, "Pracovní neschopnost"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        CUiNepr09PrumetList list(p.kod, CBoFormKontext(*m_stav));
        CAoIntervalCast cast;
        cast.druh = p.druh;
        cast.sazba = p.sazba;
        EXPECT_EQ(list.GetPopisCasti(cast), QString::fromUtf8(p.popis));
    }
}

// The opener routes a 2009 sickness to its dialog and the holiday to the older one; Storno
// commits nothing, and a relation the employee does not have opens no dialog.
TEST_F(CUiKNepr09DlgTest, TheOpenerChoosesTheDialogByTheMethod)
{
    CBoMzdyStroj& s = mesic(3, 2009);
    const std::pair<quint16, const char*> pripady[] = {{kNemoc, "CUiKNeprNemoc09Dlg"},
                                                       {kDovolena, "CUiKNeprDlg"}};
    for (const auto& [kod, trida] : pripady) {
        SCOPED_TRACE(trida);
        int sablona = 0;
        QTimer::singleShot(50, [&sablona] {
            auto* dlg = dynamic_cast<CUiXKontrolaDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            sablona = dlg->GetTemplateId();
            dlg->reject();
        });
        EXPECT_EQ(OtevriNepritomnost(s, kod, 1, nullptr, false, nullptr, CBoFormKontext(*m_stav)),
                  CUiXKontrolaDlg::kIdCancel);
        EXPECT_EQ(sablona, kod == kNemoc ? 14096 : 14054);
        EXPECT_EQ(nepr(s.m_mesic, kod, 1), nullptr);
    }
    EXPECT_NE(OtevriNepritomnost(s, kDovolena, 9, nullptr, false, nullptr, CBoFormKontext(*m_stav)),
              0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// F1 in an absence dialog, opened as the wage list opens it, shows the help topic of the
// absence's calculation method: sickness of the 2009 rules, method 191, topic 191 + 133072 =
// 133263; holiday of the older rules' dialog, method 64, topic 64 + 133072 = 133136. A topic
// without a page falls back to the main window's topic 131173.
TEST_F(CUiKNepr09DlgTest, F1InAnAbsenceDialogOpensTheHelpTopicOfItsMethod)
{
    CBoMzdyStroj& s = mesic(3, 2009);
    const struct
    {
        quint16 kod;
        QStringList stranky;
        QString otevrena;
    } pripady[] = {
        {kNemoc, {"133263.html", "133136.html", "131173.html", "index.html"}, "133263.html"},
        {kDovolena, {"133263.html", "133136.html", "131173.html", "index.html"}, "133136.html"},
        {kNemoc, {"133136.html", "131173.html", "index.html"}, "131173.html"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.otevrena.toStdString());
        SlozkaNapovedy slozka(p.stranky);
        OtevreneOdkazy prohlizec;
        QTimer::singleShot(50, [] {
            auto* dlg = dynamic_cast<CUiXKontrolaDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            QWidget* pole = GetDlgItem(dlg, CUiKNeprNemoc09Dlg::kIdOd);
            ASSERT_NE(pole, nullptr);
            pole->setFocus();
            QTest::keyClick(pole, Qt::Key_F1);
            dlg->reject();
        });
        EXPECT_EQ(OtevriNepritomnost(s, p.kod, 1, nullptr, false, nullptr, CBoFormKontext(*m_stav)),
                  CUiXKontrolaDlg::kIdCancel);
        EXPECT_EQ(prohlizec.odkazy, QList<QUrl>{QUrl::fromLocalFile(slozka.cesta(p.otevrena))});
    }
}

} // namespace

// Ticking "Generuj hlášení (K)" of a sickness by a click on its box marks it with the bold one
// of the dialog's two fonts; unticking it gives the plain one back.
TEST_F(CUiKNepr09DlgTest, ATickedReportBoxIsBold)
{
    CBoMzdyStroj& s = mesic(3, 2009);
    CBoInterval09& i = interval(s, kNemoc);
    CUiKNeprNemoc09Dlg dlg(i, CBoFormKontext(*m_stav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    dovolPsat(&dlg, CUiKNeprNemoc09Dlg::kIdOd, FormatDatum(InitDatum(2009, 3, 23)));
    dovolPsat(&dlg, CUiKNeprNemoc09Dlg::kIdDo, FormatDatum(InitDatum(2009, 3, 27)));
    dovolTucnePriZaskrtnuti(&dlg, CUiKNeprNemoc09Dlg::kIdHlaseni, i.m_hlaseniK);
    dlg.reject();
}
