// A closed month corrected after its payment, on the clerk's road: "Pila" with January 2010
// closed works in February; "Návrat do Minulosti" takes the clerk back to January, where Adam
// Absolon is given a bonus of 1 000 beside his salary of 20 000, and back in February the
// difference is carried into the month worked on; February is closed in its turn. The papers
// of the two months then count the correction once.

#include "UrednikRuce.h"
#include "UrednikVstup.h"
#include "UzavreneMesiceFixture.h"
#include "common/CAoObdobi.h"
#include "db/DaoTestSupport.h"
#include "payroll/core/CBoCasovyStav.h"
#include "reports/CAoSestPrvek.h"
#include "support/PdfText.h"
#include "support/TempFolder.h"
#include "views/CUiVyplListekFixView.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

constexpr int kRocniSestavy = 44147; // "Roční sestavy"
constexpr quint16 kEldp09 = 84;
constexpr quint16 kMzdovyList = 18;
constexpr quint16 kVyplatniListky = 12;

class OpravaMinulostiOknoTest : public UzavreneMesiceFixture
{
protected:
    OpravaMinulostiOknoTest() : UzavreneMesiceFixture(2010, 1) {}

    // Back in January the clerk gives Absolon a bonus of `premie` crowns (code 1700), typed into
    // the wage list and its item form as the clerk types it; the way back to February carries
    // the difference.
    void opravitLeden(const QString& premie)
    {
        ASSERT_NO_FATAL_FAILURE(zpetDo(CAoObdobi(1, 2010)));
        ASSERT_NO_FATAL_FAILURE(
            urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1700"), premie));
        ASSERT_NO_FATAL_FAILURE(vratitSeDoUnora());
    }

    // Absolon opened and "Návrat do Minulosti" chosen, which takes the clerk to `mesic`, the
    // month closed last.
    void zpetDo(const CAoObdobi& mesic)
    {
        nacistPracovnika(QStringLiteral("Absolon"));
        zvolit(44441);
        ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), mesic);
    }

    // The record sheets of the year made from "Roční sestavy", the selection confirmed as it
    // is offered.
    void vytvoritListy()
    {
        vytvoritAExportovat(kEldp09,
                            {[this](QWidget* w) { m_ruce->stisknout(urednik::tlacitko(w, 1)); }},
                            kRocniSestavy);
    }

    // Back in the open month `otevreny`, the clerk closes it and makes the record sheets in
    // the next.
    void uzavritAVytvoritListy(const CAoObdobi& otevreny)
    {
        zvolit(44441);
        ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), otevreny);
        ASSERT_EQ(urednik::vyuctovat(*m_ruce, okno()), 1);
        ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), otevreny.GetNext());
        vytvoritListy();
    }

    // Absolon's sheet lines as "from to days" and, for each of the first `mesicu` months,
    // " excluded days:base".
    QString radkyListu(int mesicu)
    {
        QString sloupce = QStringLiteral("cinn_od || ' ' || cinn_do || ' ' || dny");
        for (int i = 1; i <= mesicu; ++i)
            sloupce += QStringLiteral(" || ' ' || vylouc_doby%1 || ':' || vymer_zaklad%1").arg(i);
        return sql(QStringLiteral("SELECT group_concat(%1, '|') FROM ZSEST_RELDP09_POJ WHERE "
                                  "pracovnik_id = %2")
                       .arg(sloupce)
                       .arg(m_pracovnici[0]));
    }

    void vratitSeDoUnora()
    {
        zvolit(44441);
        ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), CAoObdobi(2, 2010));
        m_zpravy.clear();
    }

    // Every line named is on the open employee's pay slip in the main window.
    void obsahujeRadky(const QStringList& ocekavane)
    {
        const QStringList listek = urednik::radkyListku(okno());
        for (const QString& radek : ocekavane)
            EXPECT_TRUE(listek.contains(radek)) << radek.toStdString() << "\n"
                                                << listek.join(u'\n').toStdString();
    }

    // The first column of the first row of `dotaz` over the data set, as text.
    QString sql(const QString& dotaz)
    {
        return SideConnection(doc().GetRegData()->GetDatabaseName()).value(dotaz).toString();
    }
};

// The pay slip of January made there once the bonus is typed, from "Formuláře, hlášení": the
// corrected items and net wage beside what was paid out, and a row that says which is which.
// By hand, 2010: January paid at 20 000, net 20 000 - 6.5 % 1 300 - 4.5 % 900 - the advance
// (15 % of 20 000 x 1.34 = 26 800, 4 020, less the relief 2 070) 1 950 = 15 850. With the
// bonus 21 000: insurance 1 365 + 945; the advance's base 28 140 rounded up to whole hundreds
// 28 200, 15 % 4 230 - 2 070 = 2 160; net 21 000 - 1 365 - 945 - 2 160 = 16 530. The slip says
// the net wage paid 15 850 and the change after payment 16 530 - 15 850 = 680; "Celkem k
// výplatě" stays the 15 850 paid out.
TEST_F(OpravaMinulostiOknoTest, ThePaySlipOfTheCorrectedMonthSaysWhatWasPaid)
{
    nacistPracovnika(QStringLiteral("Absolon"));
    zvolit(44441);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), CAoObdobi(1, 2010));
    const auto listekAbsolona = [this] {
        for (const QString& strana : vytvoritAExportovat(kVyplatniListky))
            if (strana.contains(QStringLiteral("Absolon")))
                return strana;
        return QString();
    };
    const QString pred = listekAbsolona();
    ASSERT_FALSE(pred.isEmpty()) << m_zpravy.join(u'|').toStdString();
    EXPECT_FALSE(pred.contains(QStringLiteral("Vyplacena cista mzda"))) << pred.toStdString();

    // Back from the report list to Absolon's items.
    nacistPracovnika(QStringLiteral("Absolon"));
    ASSERT_NO_FATAL_FAILURE(
        urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1700"), QStringLiteral("1000")));
    const QString po = listekAbsolona();
    for (const char* text : {"Cista mzda 16 530", "Celkem k vyplate 15 850",
                             "Vyplacena cista mzda 15 850 Oprava po vyplate 680"})
        EXPECT_TRUE(po.contains(QLatin1String(text))) << text << "\n" << po.toStdString();
    ASSERT_NO_FATAL_FAILURE(vratitSeDoUnora());
}

// The same January in the fixed-grid pay slip ("Výplatní lístek - pevný formát"), shown and
// printed: the grid's net wage is the corrected 16 530 (the working above), its payout the
// 15 850 paid out, and the rows below the frame say the net wage paid 15 850 and the change
// after payment 680. The window scrolls far enough to show them.
TEST_F(OpravaMinulostiOknoTest, TheFixedGridPaySlipOfTheCorrectedMonthSaysWhatWasPaid)
{
    nacistPracovnika(QStringLiteral("Absolon"));
    zvolit(44441);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), CAoObdobi(1, 2010));
    ASSERT_NO_FATAL_FAILURE(
        urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1700"), QStringLiteral("1000")));
    ASSERT_NO_FATAL_FAILURE(urednik::zobrazit(okno(), CUiVyplListekFixView::kView));
    auto* listek = dynamic_cast<CUiVyplListekFixView*>(okno()->GetViewWidget());
    ASSERT_NE(listek, nullptr);
    QStringList texty;
    for (const CAoSestPrvek& p : listek->Strana().Prvky())
        if (!p.Text().isEmpty())
            texty << p.Text();
    const QString t = texty.join(u'|');
    for (const char* text :
         {"čistý plat|16 530", "Vyplacená čistá mzda|15 850|Oprava po výplatě|680"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(text))) << text << "\n" << t.toStdString();
    // Row 29 ends 30 lines below the top; in a low window, scrolled down, it shows whole.
    okno()->resize(okno()->width(), 400);
    QCoreApplication::processEvents();
    ASSERT_LT(listek->viewport()->height(), 400);
    const int konec = 30 * listek->VyskaRadku() * listek->logicalDpiY() / 254;
    EXPECT_GE(listek->verticalScrollBar()->maximum() + listek->viewport()->height(), konec);

    TempFolder slozka;
    const QString cesta = slozka.file(QStringLiteral("pevny.pdf"));
    listek->SetTiskDoSouboru(cesta);
    ASSERT_NO_FATAL_FAILURE(zvolit(CUiVyplListekFixView::kCmdPrint));
    urednik::vyckat([&] { return QFile::exists(cesta) && !QApplication::activeModalWidget(); });
    ASSERT_EQ(listek->VytisknutoStran(), 1);
    const QString tisk = PdfTextStrany(cesta, 1);
    for (const char* text :
         {"cisty plat 16 530", "Vyplacena cista mzda 15 850", "Oprava po vyplate 680"})
        EXPECT_TRUE(tisk.contains(QLatin1String(text))) << text << "\n" << tisk.toStdString();
    ASSERT_NO_FATAL_FAILURE(vratitSeDoUnora());
}

// January's 20 000 corrected by the bonus to 21 000 after its payment; February 20 000 with
// the difference of January. The record sheet of January and February: the base as filed, January
// 20 000 and February 20 000 + 1 000 of January's correction, 41 000, counted once.
TEST_F(OpravaMinulostiOknoTest, TheRecordSheetCountsTheCorrectionOnce)
{
    ASSERT_NO_FATAL_FAILURE(opravitLeden(QStringLiteral("1000")));
    ASSERT_EQ(urednik::vyuctovat(*m_ruce, okno()), 1);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(3, 2010));
    vytvoritListy();
    EXPECT_EQ(sql(QStringLiteral("SELECT group_concat(vymer_zaklad1 || ':' || vymer_zaklad2, ' ') "
                                 "FROM ZSEST_RELDP09_POJ WHERE pracovnik_id = %1")
                      .arg(m_pracovnici[0])),
              QStringLiteral("20000:21000"));
}

// The personal wage record ("Mzdový list") of January and February after the same
// correction: each month as it was paid, withheld and filed, the correction once, in the row of
// corrections of 2010/01 that February settled. By hand: the salary 20 000 in each month, the
// bonus 1 000 of January in February's corrections; the social insurance base 20 000 in each
// month and 1 000 corrected; the advance withheld 15 % of 20 000 x
// 1.34 = 26 800, 4 020, less the relief 2 070 = 1 950 in each month; January corrected to
// 21 000: 28 140, rounded up to whole hundreds 28 200, 4 230 - 2 070 = 2 160, so February paid
// over 2 160 - 1 950 = 210 more for January.
TEST_F(OpravaMinulostiOknoTest, TheWageRecordShowsTheMonthAsPaidAndTheCorrectionOnce)
{
    ASSERT_NO_FATAL_FAILURE(opravitLeden(QStringLiteral("1000")));
    ASSERT_EQ(urednik::vyuctovat(*m_ruce, okno()), 1);
    vytvoritAExportovat(kMzdovyList, {}, kRocniSestavy);
    const auto radky = [this](qint32 skupina, qint32 kod) {
        return sql(QStringLiteral("SELECT group_concat(ifnull(oprava, '') || ':' || mes1 || ':' || "
                                  "mes2 || ':' || celkem, ' | ') FROM (SELECT * FROM "
                                  "ZSEST_MLMESICE WHERE pracovnik_id = %1 AND pomer_id = %2 AND "
                                  "kod = %3 ORDER BY ifnull(oprava, ''))")
                       .arg(m_pracovnici[0])
                       .arg(skupina)
                       .arg(kod));
    };
    constexpr qint32 kDan = 65536;
    // The salary (1000), the bonus (1700) and the social insurance base (30033) of relation 1.
    EXPECT_EQ(radky(1, 1000), QStringLiteral(":20 000:20 000:40 000"));
    EXPECT_EQ(radky(1, 1700), QStringLiteral("2010/01: :1 000:1 000"));
    EXPECT_EQ(radky(1, 30033), QStringLiteral(":20 000:20 000:40 000 | 2010/01: :1 000:1 000"));
    // "Sražená záloha" and "Odvedená záloha" of the income tax.
    EXPECT_EQ(radky(kDan, 30028), QStringLiteral(":1 950:1 950:3 900"));
    EXPECT_EQ(radky(kDan, 30029), QStringLiteral(":1 950:1 950:3 900 | 2010/01: :210:210"));
}

// The premium overview of February after the same correction, from "Formuláře, hlášení": the
// bonus of January counts in the month that paid it. By hand, 2010: the bases of the three
// employees 3 x 20 000 and January's 1 000, 61 000; the employer's 25 % of them 15 250, the
// employees' 6.5 % 3 x 1 300 and Absolon's difference for January 1 365 - 1 300 = 65, in all
// 15 250 + 3 965 = 19 215.
TEST_F(OpravaMinulostiOknoTest, ThePremiumOverviewOfTheOpenMonthCountsTheCorrection)
{
    ASSERT_NO_FATAL_FAILURE(opravitLeden(QStringLiteral("1000")));
    const QStringList strany = vytvoritAExportovat(kPrehled);
    ASSERT_EQ(strany.size(), 1) << m_zpravy.join(u'|').toStdString();
    obsahuje(strany.front(), {QStringLiteral("2/2010"), QStringLiteral("61 000 Kc 19 215 Kc"),
                              QStringLiteral("Pojistne celkem 19 215 Kc")});
}

// A holiday the clerk learns of late: back in January, Absolon's holiday from Monday 11 to
// Wednesday 13 January is typed into the absence list; February carries the difference.
// By hand (Labour Code 262/2006 in its 2010 wording, sections 222 and 355): January's fund
// 21 days, 168 h, 1 January a public holiday inside it; the holiday 3 shifts, 24 h, at the
// probable average of the first month, 20 000 over the 160 h January has to be worked = 125.00:
// 3 000. The salary for 144 h, 20 000 x 144 / 168 = 17 142.86, 17 143, 2 857 less than paid;
// gross 20 143. Social 6.5 % 1 309.30, 1 310 (10 more); health 13.5 % 2 719.31, 2 720, the
// employee's third 906.67, 907 (7 more); the employer's 25 % 5 035.75, 5 036, and 2 720 - 907 =
// 1 813; the super-gross 26 992, rounded up to 27 000, 15 % 4 050 - 2 070 = 1 980 (30 more);
// net 20 143 - 1 310 - 907 - 1 980 = 15 946, 96 above the 15 850 paid out. February: its own
// 20 000 and 15 850, the corrections of January beside them, the advance withheld 1 950 + 30 =
// 1 980 and 15 850 + 96 = 15 946 paid out; of the 20 days 3 are taken, 17 left.
TEST_F(OpravaMinulostiOknoTest, AHolidayAddedToTheClosedMonthIsPaidThereAndCarriedOn)
{
    ASSERT_NO_FATAL_FAILURE(zpetDo(CAoObdobi(1, 2010)));
    ASSERT_NO_FATAL_FAILURE(urednik::vlozitDovolenou(*m_ruce, okno(), QStringLiteral("11.1.2010"),
                                                     QStringLiteral("13.1.2010")));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    obsahujeRadky({QStringLiteral("Odpracováno|136:00|Prům. výdělek|125,00"),
                   QStringLiteral("Základní plat|20 000|144:00|17 143"),
                   QStringLiteral("Dovolená  3[d]|[11-13]|24:00|3 000"),
                   QStringLiteral("Hrubá mzda|20 143|Čistá mzda|15 946"),
                   QStringLiteral("Sociální pojištění|20 143||1 310"),
                   QStringLiteral("Zdravotní pojištění|20 143||907"),
                   QStringLiteral("Sražená záloha|||1 980"),
                   QStringLiteral("Vyplacená čistá mzda|15 850|Oprava po výplatě|96")});
    ASSERT_NO_FATAL_FAILURE(vratitSeDoUnora());

    nacistPracovnika(QStringLiteral("Absolon"));
    obsahujeRadky({QStringLiteral("Nemoc||Zbývá z nároku|17 dnů"),
                   QStringLiteral("Základní plat|20 000|160:00|20 000"),
                   QStringLiteral("Základní plat|Opr:1/10|(-) 24:00|-2 857"),
                   QStringLiteral("Dovolená  3[d]|Opr:1/10|24:00|3 000"),
                   QStringLiteral("Hrubá mzda|20 000|Čistá mzda|15 850"),
                   QStringLiteral("Sociální pojištění|Oprava|1/2010|10"),
                   QStringLiteral("Zdravotní pojištění|Oprava|1/2010|7"),
                   QStringLiteral("Daň zálohová|Oprava|1/2010|30"),
                   QStringLiteral("Sražená záloha|||1 980"),
                   QStringLiteral("Hotovost-Osobně|||15 946")});
}

} // namespace

namespace {

// The same firm with its whole year 2010 closed, working in January 2011: back in December
// 2010 the clerk gives Absolon the bonus of 1 000, which January 2011 pays as a correction.
class OpravaProsinceTest : public OpravaMinulostiOknoTest
{
protected:
    OpravaProsinceTest() { m_mesicu = 12; }
};

// The correction of December is accounted in January 2011, as the message on the way back says,
// so it is taxed and insured with January's own 20 000 under the rules of 2011, and the
// confirmation of taxable income of 2010 keeps the year as it was paid. By hand: January 2011
// taxable 20 000 + 1 000 = 21 000; social 6.5 % 1 365; health 13.5 % 2 835, the employee's
// third 945; the super-gross 21 000 x 1.34 = 28 140, rounded up to 28 200, 15 % 4 230, less
// the taxpayer's relief of 2011, 23 640 / 12 = 1 970 (Act 346/2010), 2 260; paid out 21 000 -
// 1 365 - 945 - 2 260 = 16 430. 2010: 12 x 20 000 = 240 000 and 12 x 1 950 = 23 400 withheld.
TEST_F(OpravaProsinceTest, ADecemberCorrectionIsPaidAndTaxedInTheNewYear)
{
    constexpr quint16 kPotvrzeniLoni = 22; // the confirmation of taxable income of last year
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(1, 2011));
    ASSERT_NO_FATAL_FAILURE(zpetDo(CAoObdobi(12, 2010)));
    ASSERT_NO_FATAL_FAILURE(
        urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1700"), QStringLiteral("1000")));
    zvolit(44441);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), CAoObdobi(1, 2011));

    nacistPracovnika(QStringLiteral("Absolon"));
    obsahujeRadky({QStringLiteral("Prémie v Kč|Opr:12/10||1 000"),
                   QStringLiteral("Daň zálohová|28 140||4 230"),
                   QStringLiteral("Měsíční sleva na dani (ze snížení)|||-1 970"),
                   QStringLiteral("Sražená záloha|||2 260"),
                   QStringLiteral("Sociální pojištění|21 000||1 365"),
                   QStringLiteral("Zdravotní pojištění|21 000||945"),
                   QStringLiteral("Hotovost-Osobně|||16 430")});

    QString potvrzeni;
    for (const QString& strana : vytvoritAExportovat(kPotvrzeniLoni, {}, kRocniSestavy))
        if (strana.contains(QStringLiteral("Absolon")))
            potvrzeni = strana;
    obsahuje(
        potvrzeni,
        {QStringLiteral("za obdobi . . . . . . . . . . . . . 2010"),
         QStringLiteral("1. Uhrn zuctovanych prijmu ze zavisle cinnosti a funkcnich pozitku "
                        "240 000"),
         QStringLiteral("9. Skutecne srazena zaloha na dan z prijmu uvedenych na r. 2 23 400")});
}

} // namespace

namespace {

// The firm with January to March 2010 closed, working in April: back in March the clerk types
// Absolon's sickness of ten days, which April accounts as a correction.
class OpravaBreznaTest : public OpravaMinulostiOknoTest
{
protected:
    OpravaBreznaTest() { m_mesicu = 3; }
};

// The sickness from Monday 8 to Wednesday 17 March 2010 typed into closed March, April closed
// and the record sheet of 2010 made in May. By hand: insured from 4 January (his first shift:
// 1 January a holiday, 2 and 3 January a weekend) to 30 April, 28 + 28 + 31 + 30 = 117 days;
// the incapacity's 10 calendar days excluded in March. March has 23 shifts (no holiday; Easter
// Monday is 5 April), 8 of them sick (8 to 12 and 15 to 17 March), so the salary is 20 000 x
// 15 / 23 = 13 043.48, 13 043 (the compensation is no base), 6 957 less than paid. March is
// filed as paid, 20 000, and April settles the change: 20 000 - 6 957 = 13 043. The year's base
// 3 x 20 000 + 13 043 = 73 043, the corrected months' 20 000 + 20 000 + 13 043 + 20 000.
TEST_F(OpravaBreznaTest, TheRecordSheetKeepsTheSicknessOfTheCorrectedMonth)
{
    ASSERT_NO_FATAL_FAILURE(zpetDo(CAoObdobi(3, 2010)));
    ASSERT_NO_FATAL_FAILURE(urednik::vlozitNemoc09(*m_ruce, okno(), QStringLiteral("8.3.2010"),
                                                   QStringLiteral("17.3.2010")));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    ASSERT_NO_FATAL_FAILURE(uzavritAVytvoritListy(CAoObdobi(4, 2010)));
    EXPECT_EQ(radkyListu(4),
              QStringLiteral("2010-01-04 2010-04-30 117 0:20000 0:20000 10:20000 0:13043"));
}

} // namespace

namespace {

// The bonus of 1 000 typed back into closed December 2010 and paid in January 2011, January
// closed and the record sheet of 2011 made in February. By hand: the sheet's line runs from 1
// January 2011 to 31 January, 31 days, none excluded; the base the 20 000 of January and the
// 1 000 it settled for December, 21 000, filed with January's premiums (the 2010 sheet keeps
// December's 20 000 as paid).
TEST_F(OpravaProsinceTest, TheNewYearsRecordSheetHoldsTheCorrectionItPaid)
{
    ASSERT_NO_FATAL_FAILURE(zpetDo(CAoObdobi(12, 2010)));
    ASSERT_NO_FATAL_FAILURE(
        urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1700"), QStringLiteral("1000")));
    ASSERT_NO_FATAL_FAILURE(uzavritAVytvoritListy(CAoObdobi(1, 2011)));
    EXPECT_EQ(radkyListu(1), QStringLiteral("2011-01-01 2011-01-31 31 0:21000"));
}

} // namespace
