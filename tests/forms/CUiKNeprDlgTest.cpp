// The absence dialog of the older rules over the payroll engine's interval engine: the template
// chosen by the component's calculation method, a holiday typed into the window and committed
// into the open employee's month, and the projection list of the absence.

#include "forms/CUiKNeprDlg.h"

#include "DovolOkna.h"
#include "common/CAoPomerDovRok.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "forms/CUiNeprPrumetList.h"
#include "payroll/core/CBoInterval.h"
#include "payroll/engine/CelyMesicFixture.h"
#include "platform/StringTable.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

class CUiKNeprDlgTest : public CelyMesicFixture
{
protected:
    // March 2010 of relation 1 with the quarter's average of 120 Kč an hour and 20 days of
    // holiday granted for the year, saved and opened again.
    CBoMzdyStroj& brezen2010()
    {
        return spocitej(3, 2010, {Pomer{}}, [](CBoMzdyStroj& stroj) {
            stroj.m_mesic.FindPomer(1)->AddPolozka(celyPolozka(6002, 12000, 0, 0x0002));
            CAoPomerDovRok narok(2010);
            narok.letosni = narok.letuvaz = 20;
            narok.dvanact = 12;
            narok.flg_dovolena = 0x02;
            stroj.m_pomery.front().dovRoky.try_emplace(2010, narok);
        });
    }

    CBoInterval& interval(CBoMzdyStroj& s, quint16 kod)
    {
        CBoInterval* i = nullptr;
        EXPECT_EQ(s.GetNeprInterval(i, kod, 1, nullptr), 0);
        return *i;
    }

    // The dialog shown with the absence typed from Wednesday 10 to Thursday 11 March 2010.
    static void zadatDvaDny(CUiKNeprDlg& dlg)
    {
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        dovolPsat(&dlg, CUiKNeprDlg::kIdOd, FormatDatum(InitDatum(2010, 3, 10)));
        dovolPsat(&dlg, CUiKNeprDlg::kIdDo, FormatDatum(InitDatum(2010, 3, 11)));
    }

    // Chooses the combo's entry with the item data by the keyboard.
    static void vyber(QWidget* okno, int id, int data)
    {
        auto* combo = qobject_cast<QComboBox*>(GetDlgItem(okno, id));
        ASSERT_NE(combo, nullptr) << id;
        const int cil = combo->findData(data);
        ASSERT_GE(cil, 0);
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < cil; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
        QTest::keyClick(combo, Qt::Key_Tab);
    }
};

// The working days of an absence are its days that count for the component in the relation's
// calendar: Friday 12 to Monday 15 March 2010 are 4 calendar days and 2 working days.
TEST_F(CUiKNeprDlgTest, TheWorkingDaysOfTheAbsenceLeaveOutTheWeekend)
{
    CBoMzdyStroj& s = brezen2010();
    CBoInterval& i = interval(s, kDovolena);
    CUiKNeprDlg dlg(i, CBoFormKontext(*m_stav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    dovolPsat(&dlg, CUiKNeprDlg::kIdOd, FormatDatum(InitDatum(2010, 3, 12)));
    dovolPsat(&dlg, CUiKNeprDlg::kIdDo, FormatDatum(InitDatum(2010, 3, 15)));
    EXPECT_EQ(dovolEdit(&dlg, CUiKNeprDlg::kIdDny)->text(), "4");
    EXPECT_EQ(dovolEdit(&dlg, CUiKNeprDlg::kIdPracovni)->text(), "2");
}

// Two days of holiday, Wednesday 10 and Thursday 11 March 2010, both whole days. The holiday is
// paid from the quarter's average: 2 days x 8 h = 16 h x 120 Kč = 1 920 Kč. The wage: a fund of
// 23 working days x 480 = 11 040 minutes, 21 days worked = 10 080 minutes, 20 000 x 10 080 /
// 11 040 = 18 260.87, rounded 18 261.
TEST_F(CUiKNeprDlgTest, AHolidayTypedInTheWindowIsCommittedIntoTheMonth)
{
    CBoMzdyStroj& s = brezen2010();
    CBoInterval& i = interval(s, kDovolena);
    CUiKNeprDlg dlg(i, CBoFormKontext(*m_stav), nullptr);
    EXPECT_EQ(dlg.GetTemplateId(), 14054);
    EXPECT_FALSE(dlg.IsNavigace()); // a new absence: no record buttons
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_TRUE(dlg.windowTitle().startsWith(QStringLiteral("Zadání intervalu nepřítomnosti / ")));

    dovolPsat(&dlg, CUiKNeprDlg::kIdOd, FormatDatum(InitDatum(2010, 3, 10)));
    dovolPsat(&dlg, CUiKNeprDlg::kIdDo, FormatDatum(InitDatum(2010, 3, 11)));
    EXPECT_EQ(dovolEdit(&dlg, CUiKNeprDlg::kIdDny)->text(), "2");
    EXPECT_EQ(dovolEdit(&dlg, CUiKNeprDlg::kIdPracovni)->text(), "2");
    EXPECT_TRUE(dovolEdit(&dlg, CUiKNeprDlg::kIdPracovni)->isReadOnly());
    if (GetDlgItem(&dlg, CUiKNeprDlg::kIdPrvniDen)->isVisible())
        vyber(&dlg, CUiKNeprDlg::kIdPrvniDen, 2);
    if (GetDlgItem(&dlg, CUiKNeprDlg::kIdPosledniDen)->isVisible())
        vyber(&dlg, CUiKNeprDlg::kIdPosledniDen, 2);

    // The list shows the absence's span in March as its first row.
    CUiNeprPrumetList* list = dlg.GetPrumet();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->columnCount(), 5); // no reduction column for a holiday
    ASSERT_GE(list->topLevelItemCount(), 1);
    const QTreeWidgetItem* okno = list->topLevelItem(0);
    EXPECT_EQ(okno->text(0), FormatDatum(InitDatum(2010, 3, 10)));
    EXPECT_EQ(okno->text(1), FormatDatum(InitDatum(2010, 3, 11)));
    EXPECT_EQ(okno->text(2), "   2");
    EXPECT_EQ(okno->text(3), "   2");
    EXPECT_EQ(list->currentItem(), okno);
    dovolSnimek(&dlg, QStringLiteral("zulpas-nepritomnost-dovolena.png"));

    {
        DovolOdpovedi odpovedi({true, true, true});
        dovolKlik(&dlg, CUiXKontrolaDlg::kIdOk);
    }
    EXPECT_FALSE(dlg.isVisible());
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);

    CBoPracMes& m = s.m_mesic;
    const CBoNeprS* dovolena = nepr(m, kDovolena, 1);
    ASSERT_NE(dovolena, nullptr);
    EXPECT_TRUE(IsDatumEqual(dovolena->zacatek, InitDatum(2010, 3, 10)));
    EXPECT_TRUE(IsDatumEqual(dovolena->konec, InitDatum(2010, 3, 11)));
    EXPECT_EQ(dovolena->pocjed, (2 << 16) | 960); // 2 days, 2 x 480 minutes
    EXPECT_EQ(dovolena->hodnota, 1920);
    EXPECT_EQ(polozka(m, 1, kPlat)->hodnota, 18261);
}

// The holiday's average stands in a read-only box narrower than its text: the box shows the
// text from its start ("Platný pro toto čtvrtletí ..."), not its end cut at the left.
TEST_F(CUiKNeprDlgTest, TheAveragesTextReadsFromItsStart)
{
    CBoMzdyStroj& s = brezen2010();
    CUiKNeprDlg dlg(interval(s, kDovolena), CBoFormKontext(*m_stav), nullptr);
    ASSERT_NO_FATAL_FAILURE(zadatDvaDny(dlg));
    const QLineEdit* prumer = nullptr;
    for (const QLineEdit* edit : dlg.findChildren<QLineEdit*>())
        if (edit->isVisible() && edit->text().startsWith(QStringLiteral("Platný pro toto")))
            prumer = edit;
    ASSERT_NE(prumer, nullptr);
    const bool vejdeSe = prumer->fontMetrics().horizontalAdvance(prumer->text()) <
                         prumer->contentsRect().width() - 8;
    EXPECT_TRUE(vejdeSe || prumer->cursorPosition() == 0)
        << prumer->text().toStdString() << " " << prumer->width();
}

// Storno gives the interval engine back to the payroll engine and writes nothing.
TEST_F(CUiKNeprDlgTest, CancelledAbsenceLeavesTheMonthAsItWas)
{
    CBoMzdyStroj& s = brezen2010();
    CBoInterval& i = interval(s, kDovolena);
    CUiKNeprDlg dlg(i, CBoFormKontext(*m_stav), nullptr);
    ASSERT_NO_FATAL_FAILURE(zadatDvaDny(dlg));
    dovolKlik(&dlg, CUiXKontrolaDlg::kIdCancel);
    EXPECT_EQ(dlg.result(), CUiXKontrolaDlg::kIdCancel);
    EXPECT_EQ(nepr(s.m_mesic, kDovolena, 1), nullptr);
    EXPECT_FALSE(i.IsPripraven());
}

// An amount in whole crowns whose hundredths the computation cannot hold (21 474 837 Kč and
// more, up to what 32 bits hold), and texts beyond 32 bits, are refused at the field with its
// message and the focus there; the window stays open and a sound amount is then taken.
TEST_F(CUiKNeprDlgTest, AnAmountBeyondTheComputationsRangeIsRefusedAtItsField)
{
    CBoMzdyStroj& s = brezen2010();
    constexpr quint16 kKcNahrada = 2472; // method 75: compensation typed in crowns
    definuj(kKcNahrada, 75, 0, CAoObdobi(3, 2010));
    CBoInterval& i = interval(s, kKcNahrada);
    CUiKNeprDlg dlg(i, CBoFormKontext(*m_stav), nullptr);
    ASSERT_EQ(dlg.GetTemplateId(), 14056);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    dovolPsat(&dlg, CUiKNeprDlg::kIdOd, FormatDatum(InitDatum(2010, 3, 10)));
    dovolPsat(&dlg, CUiKNeprDlg::kIdDo, FormatDatum(InitDatum(2010, 3, 11)));
    constexpr int kIdCastka = 4228;
    for (const char* text :
         {"21474837", "-21474837", "2147483647", "21474836,48", "-99999999999", "1e30"}) {
        SCOPED_TRACE(text);
        DovolOdpovedi odpovedi;
        dovolPsat(&dlg, kIdCastka, QString::fromUtf8(text));
        dovolKlik(&dlg, CUiXKontrolaDlg::kIdOk);
        EXPECT_TRUE(dlg.isVisible());
        ASSERT_FALSE(odpovedi.texty.isEmpty());
        for (const QString& zprava : odpovedi.texty)
            EXPECT_EQ(zprava, platform::tr(6987));
        EXPECT_EQ(dlg.focusWidget(), dovolEdit(&dlg, kIdCastka));
    }
    dovolPsat(&dlg, kIdCastka, QStringLiteral("500"));
    {
        DovolOdpovedi odpovedi({true, true, true});
        dovolKlik(&dlg, CUiXKontrolaDlg::kIdOk);
    }
    ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
    ASSERT_EQ(dlg.CommitData(), 0);
    const CBoNeprS* nahrada = nepr(s.m_mesic, kKcNahrada, 1);
    ASSERT_NE(nahrada, nullptr);
    EXPECT_EQ(nahrada->sazba, 50000);
}

// The template follows the calculation method, and for sickness and maternity also the code;
// a method without a form of its own shows only the cost objects and no projection list.
TEST_F(CUiKNeprDlgTest, TheTemplateFollowsTheComponentsMethod)
{
    struct Pripad
    {
        quint16 kod;
        quint8 metoda;
        int sablona;
        bool seznam;
    };
    const Pripad pripady[] = {
        {2400, 61, 14053, true},  {2402, 61, 14067, true},   {2404, 61, 14067, true},
        {2406, 61, 14053, true},  {2450, 62, 14057, true},   {2451, 62, 14052, false},
        {2460, 63, 14063, false}, {2461, 199, 14063, false}, {2470, 65, 14064, true},
        {2471, 73, 14058, true},  {2472, 163, 14056, true},  {2473, 198, 14060, true},
        {2474, 79, 14059, true},  {2475, 67, 14067, true},   {2476, 70, 14051, false},
    };
    brezen2010();
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.kod);
        definuj(p.kod, p.metoda, 0, CAoObdobi(3, 2010));
        EXPECT_EQ(CUiKNeprDlg::GetDialogId(p.kod, CBoFormKontext(*m_stav)), p.sablona);
    }
    EXPECT_EQ(CUiKNeprDlg::GetDialogId(kDovolena, CBoFormKontext(*m_stav)), 14054);
    EXPECT_EQ(CUiKNeprDlg::GetDialogId(kNeplacene, CBoFormKontext(*m_stav)), 14059);

    CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    CBoInterval& i = interval(s, 2476);
    CUiKNeprDlg dlg(i, CBoFormKontext(*m_stav), nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.GetPrumet(), nullptr);
    const QList<int> poradi = dlg.GetKontrolaMapa()->GetRuleOrder();
    EXPECT_EQ(poradi, (QList<int>{CUiKNeprDlg::kIdZdroj, CUiKNeprDlg::kIdStredisko,
                                  CUiKNeprDlg::kIdCinnost, CUiKNeprDlg::kIdZakazka}));
    dlg.reject();
}

// The pair of daily-base radios is open only for a sickness benefit (method 61) that continues
// a benefit begun in 2007 and whose code is one of the benefits 2400 to 2406 that a month after
// 2007 may reduce to 90 %; a new sickness of 2010, a benefit of another method and a user code
// of method 61 outside that range keep it locked. Once open it stays open whichever base the
// clerk picks, so he can change his mind.
TEST_F(CUiKNeprDlgTest, TheDailyBaseChoiceIsOpenOnlyForASicknessContinuedFrom2007)
{
    struct Pripad
    {
        quint16 kod;
        quint8 metoda;
        bool navazuje;
        bool volba;
    };
    const Pripad pripady[] = {
        {2400, 61, false, false},
        {2400, 61, true, true},
        {2450, 62, true, false},
        {2410, 61, true, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.kod << " " << p.navazuje);
        CBoMzdyStroj& s = brezen2010();
        definuj(p.kod, p.metoda, 0, CAoObdobi(3, 2010));
        CBoInterval& i = interval(s, p.kod);
        CUiKNeprDlg dlg(i, CBoFormKontext(*m_stav), nullptr);
        ASSERT_NO_FATAL_FAILURE(zadatDvaDny(dlg));
        if (p.navazuje)
            dovolKlik(&dlg, CUiKNeprDlg::kIdNavazuje2007);
        ASSERT_EQ(i.IsNavazuje2007(), p.navazuje);
        for (const int id : {CUiKNeprDlg::kIdVolbaSnizeny, CUiKNeprDlg::kIdVolbaPlny})
            EXPECT_EQ(GetDlgItem(&dlg, id)->isVisible(), p.volba) << id;
        if (p.volba) {
            // A click on the radio's indicator, as its text is empty.
            const auto kliknout = [&](int id) {
                QWidget* volba = GetDlgItem(&dlg, id);
                QTest::mouseClick(volba, Qt::LeftButton, {}, QPoint(6, volba->height() / 2));
            };
            kliknout(CUiKNeprDlg::kIdVolbaPlny);
            EXPECT_FALSE(i.m_snizenyZaklad);
            EXPECT_TRUE(GetDlgItem(&dlg, CUiKNeprDlg::kIdVolbaSnizeny)->isVisible());
            kliknout(CUiKNeprDlg::kIdVolbaSnizeny);
            EXPECT_TRUE(i.m_snizenyZaklad);
        }
        dlg.reject();
    }
}

} // namespace

// Unpaid leave asks who pays its health insurance. The list offers the four ways in the order
// "Neplatit", "Platit 1/3 pracovník, 2/3 organizace", "Platit vše pracovník (13,5%)", "Platit
// vše organizace (13,5%)"; choosing "Neplatit" with the keys gives the interval kind 3, whose
// stored absence carries both payer bits (0x0010 and 0x0400), and "Platit vše pracovník" kind 2
// (only 0x0400).
TEST_F(CUiKNeprDlgTest, TheUnpaidLeavesInsuranceChoiceStoresWhoPays)
{
    struct Pripad
    {
        const char* text;
        quint8 druh;
        quint16 bity;
    };
    const Pripad pripady[] = {{"Neplatit", 3, 0x0410}, {"Platit vše pracovník (13,5%)", 2, 0x0400}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.text);
        CBoMzdyStroj& s = brezen2010();
        CBoInterval& i = interval(s, kNeplacene);
        CUiKNeprDlg dlg(i, CBoFormKontext(*m_stav), nullptr);
        ASSERT_EQ(dlg.GetTemplateId(), 14059);
        ASSERT_NO_FATAL_FAILURE(zadatDvaDny(dlg));
        auto* pojisteni = qobject_cast<QComboBox*>(GetDlgItem(&dlg, 4080));
        ASSERT_NE(pojisteni, nullptr);
        QStringList texty;
        for (int r = 0; r < pojisteni->count(); ++r)
            texty << pojisteni->itemText(r);
        EXPECT_EQ(texty,
                  (QStringList{"Neplatit", "Platit 1/3 pracovník, 2/3 organizace",
                               "Platit vše pracovník (13,5%)", "Platit vše organizace (13,5%)"}));
        const int cil = pojisteni->findText(QString::fromUtf8(p.text));
        ASSERT_GE(cil, 0);
        pojisteni->setFocus();
        QTest::keyClick(pojisteni, Qt::Key_Home);
        for (int r = 0; r < cil; ++r)
            QTest::keyClick(pojisteni, Qt::Key_Down);
        QTest::keyClick(pojisteni, Qt::Key_Tab);
        EXPECT_EQ(i.m_druh, p.druh);
        {
            DovolOdpovedi odpovedi({true, true, true});
            dovolKlik(&dlg, CUiXKontrolaDlg::kIdOk);
        }
        ASSERT_EQ(dlg.result(), CUiXKontrolaDlg::kIdOk);
        ASSERT_EQ(dlg.CommitData(), 0);
        const CBoNeprS* volno = nepr(s.m_mesic, kNeplacene, 1);
        ASSERT_NE(volno, nullptr);
        EXPECT_EQ(volno->informace & 0x0410, p.bity);
    }
}

// A holiday of no calendar days is refused at the field with the engine's message as its text:
// "Počet kalendářních dnů musí být kladný!"; the absence keeps its two days.
TEST_F(CUiKNeprDlgTest, NoCalendarDaysAreRefusedWithTheirMessage)
{
    CBoMzdyStroj& s = brezen2010();
    CBoInterval& i = interval(s, kDovolena);
    CUiKNeprDlg dlg(i, CBoFormKontext(*m_stav), nullptr);
    ASSERT_NO_FATAL_FAILURE(zadatDvaDny(dlg));
    ASSERT_FALSE(dovolEdit(&dlg, CUiKNeprDlg::kIdDny)->isReadOnly());
    DovolOdpovedi odpovedi;
    dovolPsat(&dlg, CUiKNeprDlg::kIdDny, QStringLiteral("0"));
    QTest::qWait(50);
    EXPECT_EQ(odpovedi.texty,
              QStringList{QStringLiteral("Počet kalendářních dnů musí být kladný!")});
    EXPECT_EQ(i.m_kalendarniDny, 2);
}

// A sickness benefit of 2010 (method 61). The single-parent care box belongs to component 2406
// only; the rate list offers the rates of the code as whole percents; ticking "Generuj hlášení
// (K)" by a click on its box puts the bold one of the dialog's two fonts on it, unticking the
// plain one again.
TEST_F(CUiKNeprDlgTest, TheSicknessFormShowsItsChoicesAsTheClerkReadsThem)
{
    for (const quint16 kod : {quint16(2400), quint16(2406)}) {
        SCOPED_TRACE(kod);
        CBoMzdyStroj& s = brezen2010();
        definuj(kod, 61, 0, CAoObdobi(3, 2010));
        CBoInterval& i = interval(s, kod);
        CUiKNeprDlg dlg(i, CBoFormKontext(*m_stav), nullptr);
        ASSERT_NO_FATAL_FAILURE(zadatDvaDny(dlg));
        EXPECT_EQ(GetDlgItem(&dlg, CUiKNeprDlg::kIdOsamely)->isVisible(), kod == 2406);
        if (kod == 2400) {
            auto* sazby = qobject_cast<QComboBox*>(GetDlgItem(&dlg, CBoKNeprWiz::kIdSazba));
            ASSERT_NE(sazby, nullptr);
            QStringList texty;
            for (int r = 0; r < sazby->count(); ++r)
                texty.append(sazby->itemText(r));
            EXPECT_EQ(texty, (QStringList{QStringLiteral(" "), QStringLiteral("    0 %"),
                                          QStringLiteral("  25 %"), QStringLiteral("  60 %"),
                                          QStringLiteral("  66 %"), QStringLiteral("  72 %")}));
            dovolTucnePriZaskrtnuti(&dlg, 4091, i.m_hlaseniK);
        }
        dlg.reject();
        s.ResetPracovnik();
    }
}
