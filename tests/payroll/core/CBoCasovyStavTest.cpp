/*
 * Exercises the program-wide period state: opening a firm loads its tables into the state, and the
 * rules on periods, locks and transactions then work on what was loaded. Three periods steer most
 * of the rules: the month being processed, the first month with data and the start of processing.
 * A past or history period can be selected on top of them, which changes the period in use and the
 * read-only flag but not the month being processed. Tests read the results through m_stav or
 * through ProgramovyStav(), which give the same object.
 */
#include "../PayrollTestSupport.h"
#include "common/AdresarProgramu.h"
#include "common/CAoAutomatPrac.h"
#include "common/COleTimeSpan.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/CDaoZulpasDataVytvor.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CAoStavZpsSum.h"
#include "payroll/core/CBoStavMes.h"
#include "payroll/core/CBoStavStat.h"
#include "payroll/core/CBoStavZps.h"
#include "payroll/core/CBoUzivatel.h"

#include <QDir>
#include <QUuid>

namespace {

CAoObdobi P(quint8 mesic, quint16 rok)
{
    return CAoObdobi(mesic, rok);
}

// The periods of a firm whose first data period and processing start are given, processing
// the month `aktualni`.
void setObdobi(CBoCasovyStav& stav, const CAoObdobi& aktualni, const CAoObdobi& data,
               const CAoObdobi& zacatek)
{
    // The order here differs from the helper's own parameters: first data period, processing
    // start, then current month. The six zeros leave the closed year, the pending job and the
    // conversion unset, so the phase of processing is 0.
    stav.SetKonfigObdobi(data.mesic, data.rok, zacatek.mesic, zacatek.rok, aktualni.mesic,
                         aktualni.rok, 0, 0, 0, 0, 0, 0);
}

// Starts with firm 1 open in March 2009 and both data and processing beginning in March 2007, so
// the window of twelve months is not cut short unless a test sets other periods.
class PeriodRulesTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        // Being fatal, a failed open here makes GoogleTest skip the test body. The periods are set
        // by hand afterwards, as no configuration row is inserted for the firm.
        ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        setObdobi(*m_stav, P(3, 2009), P(3, 2007), P(3, 2007));
    }
};

} // namespace

TEST_F(PeriodStateTest, AFreshStateHasNoFirmAndIsReadOnly)
{
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav(), m_stav.get());
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), 0);
    EXPECT_TRUE(m_stav->IsJenProCteni());
    // Working without a firm is a state of its own: it lifts the read-only flag the new object
    // starts with and gives the user the full rights 0xFF.
    m_stav->ResetBezFirmy();
    EXPECT_FALSE(m_stav->IsJenProCteni());
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetUzivatel().GetPrava(), 0xFF);
    EXPECT_TRUE(CBoCasovyStav::ProgramovyStav()->GetUzivatel().IsZmeneno());
    // Destroying the object also clears the program-wide pointer, so this must stay last: the
    // calls above would go through a null pointer after it.
    m_stav.reset();
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav(), nullptr);
}

TEST_F(PeriodStateTest, OpeningAFirmLoadsItsStateTables)
{
    // Two decoys surround the wanted row: another druh of the same firm and the same druh of
    // another firm. GetOrgId has to match both columns.
    sql("INSERT INTO ORGANIZACE (firma_id, druh, nazev, ico_kod, dic) VALUES "
        "(1, 2, 'VZP', '', ''), (1, 1, 'Firma s.r.o.', '12345678', 'CZ12345678'), "
        "(2, 1, 'Jina', '', '')");
    // Months are stored as a code, the year within the century times 100 plus the month: 9 * 100 +
    // 3 = 903 is March 2009. With vyuctpred filled and vyuct null the month counts as lying
    // between its two closings.
    sql("INSERT INTO STAV_MES (firma_id, mesic, vypzal, vyuctpred, vyuct, uzav_dan, informace, "
        "proczivnakl_norm, proczivnakl_sml) VALUES (1, 903, NULL, '2009-04-03', NULL, 0, 0, 0, 0)");
    sql("INSERT INTO STAV_STAT (firma_id, rok, stat_kzam5, stat_okres, stat_prfor, stat_nuts) "
        "VALUES (1, 2009, 6, 3100, 112, 'CZ010')");
    // One year is spread over several rows: stan_pdoba 0 holds the year's own figures, 800 the
    // item for 8 hours a day. Loading has to join them into one object with its items.
    sql("INSERT INTO STAV_OZP (firma_id, rok, stan_pdoba, meszacat, meskonec, mzda1az3q_pm, "
        "pocetprac_fpd, odprachod_ph) VALUES (1, 2009, 0, 1, 3, 2289600, 4, 0), "
        "(1, 2009, 800, 1, 3, NULL, 4, 48000)");
    // The dates are inserted out of order on purpose, because the loaded list is expected sorted
    // by date. 1 May belongs to firm 2 and must not become a holiday of firm 1.
    sql("INSERT INTO SVATEK (firma_id, datum, velikonoce) VALUES (1, '2009-12-26', 0), "
        "(1, '2009-04-13', 1), (1, '2009-01-01', 0), (2, '2009-05-01', 0)");
    sql("INSERT INTO STAV_KONFIG (firma_id, meszacatek, rokzacatek, mesdatazac, rokdatazac, "
        "pocitanymes, pocitanyrok, uzavrenrok, denvyplaty, denvyplpred, vpocmesv, denzaloh, "
        "zaklddovol, informace, rozobdob_ppv, fin_urad, vyuctkde, vyuctmzdl, vyuctprac) VALUES "
        "(1, 1, 2008, 1, 2008, 3, 2009, 1, 12, 5, 0, 25, 40, 1, 6, 77, NULL, NULL, NULL)");

    EXPECT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QStringLiteral("C 1234"), 1000, 3),
              CBoCasovyStav::kBezZpracovani);
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), 1);
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetOrgId(),
              value("SELECT org_id FROM ORGANIZACE WHERE firma_id=1 AND druh=1").toInt());
    EXPECT_FALSE(m_stav->IsJenProCteni());
    EXPECT_TRUE(m_stav->IsMeziUzaverkamiFlag()); // March has its preliminary date only
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), P(3, 2009));
    EXPECT_EQ(m_stav->GetObdobiDatZacatek(), P(1, 2008));
    EXPECT_EQ(m_stav->GetUzavrenRok(), 1);
    const CAoStavKonfig& konfig = CBoCasovyStav::ProgramovyStav()->GetKonfig();
    EXPECT_EQ(konfig.denvyplaty, 12);
    EXPECT_EQ(konfig.zaklddovol, 40);
    EXPECT_EQ(konfig.fin_urad, 77);
    EXPECT_EQ(konfig.rozobdob_ppv, 0);                 // kept only with the information bit 0x10
    EXPECT_FALSE(m_stav->GetZpracovani().has_value()); // null job columns make no job

    // The state's statistics are looked up by year; the stat_kzam5 value 6 of the row also selects
    // the code list, hence klaskzam6.xml.
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetStavStat().GetStatOkres(2009), 3100);
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetStavStat().GetKlasifikaceFile(2009),
              "klaskzam6.xml");
    const CAoStavZpsSum* ozp = CBoCasovyStav::ProgramovyStav()->GetStavZps().Find(2009);
    ASSERT_NE(ozp, nullptr);
    EXPECT_EQ(ozp->meskonec, 3);
    ASSERT_NE(ozp->items.Find(800), nullptr);
    EXPECT_EQ(ozp->items.Find(800)->hodiny.odprachod_ph, 48000);

    QStringList svatky;
    for (const CAoSvatek& s : CBoCasovyStav::ProgramovyStav()->GetKonfig().GetSvatky())
        svatky << FormatDatumISO(s.datum);
    EXPECT_EQ(svatky, (QStringList{"2009-01-01", "2009-04-13", "2009-12-26"}));
    EXPECT_TRUE(CBoCasovyStav::ProgramovyStav()->GetKonfig().IsSvatek(InitDatum(2009, 4, 13)));
    EXPECT_FALSE(CBoCasovyStav::ProgramovyStav()->GetKonfig().IsSvatek(InitDatum(2009, 5, 1)));

    CAoAutomatPrac automat;
    m_stav->FillOrganizaceInfo(automat);
    m_stav->FillStavInfo(automat);
    EXPECT_EQ(automat.GetText(CAoAutomatPrac::ZulfirNazev), "Firma s.r.o.");
    EXPECT_EQ(automat.GetText(CAoAutomatPrac::ZulfirIc), "12345678");
    EXPECT_EQ(automat.GetText(CAoAutomatPrac::ZulfirRejstrik), "C 1234");
    // The founding day is filled with the first day of the month being processed. The 5 in the
    // next check is the row's denvyplpred, not the denvyplaty of 12.
    EXPECT_EQ(automat.GetText(CAoAutomatPrac::ZulfirDenVzniku), FormatDatum(InitDatum(2009, 3, 1)));
    EXPECT_EQ(automat.GetText(CAoAutomatPrac::ZulfirDenVyuct1), "5");

    // The setter writes through to the configuration row at once; the query below finds the new
    // value without a commit() in the test.
    m_stav->SetUzavrenRok(0);
    EXPECT_EQ(value("SELECT uzavrenrok FROM STAV_KONFIG WHERE firma_id=1").toInt(), 0);

    // The data-access object sees the open firm and the period in use.
    ASSERT_NE(m_data.GetCasovyStav(), nullptr);
    EXPECT_EQ(m_data.GetCasovyStav()->GetFirmaId(), 1);
    // Selecting a past period is enough for the data object to report it, since it asks the state
    // instead of keeping a period of its own.
    m_stav->SelectMinuleObdobi(P(1, 2009));
    EXPECT_EQ(m_data.GetCasovyStav()->GetObdobi(), P(1, 2009));
}

TEST_F(PeriodStateTest, ReopeningTheSameFirmOnlyAnswersThePhase)
{
    setObdobi(*m_stav, P(3, 2009), P(1, 2008), P(1, 2008));
    ASSERT_EQ(m_stav->OpenFirmaZaklad(1, QStringLiteral("Firma"), 1000), 0);
    sql("INSERT INTO STAV_MES (firma_id, mesic) VALUES (1, 903)");
    // For the firm already open this call returns the phase and loads nothing, so the row inserted
    // just before stays unknown to the state. Rows written past the state are therefore not picked
    // up this way; a different firm id does switch the firm.
    EXPECT_EQ(m_stav->OpenFirmaZaklad(1, QStringLiteral("Firma"), 1000), 0);
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetStavMes().Find(903), nullptr);
    EXPECT_EQ(m_stav->OpenFirmaZaklad(2, QStringLiteral("Jina"), 1000), 0);
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), 2);
}

TEST_F(PeriodStateTest, AMonthStateThatCannotBeReadFailsTheOpen)
{
    setObdobi(*m_stav, P(3, 2009), P(1, 2008), P(1, 2008));
    // Only the tax table belonging to the month states is removed, and that is enough to make the
    // whole open answer -1.
    sql("DROP TABLE STAV_MES_DAN");
    EXPECT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), -1);
    EXPECT_TRUE(m_stav->IsJenProCteni()); // the flags keep their previous values
    // The failed read was provoked, so the errors the handler collected for it are discarded.
    m_handler.errors.clear();
}

TEST_F(PeriodStateTest, PendingJobsOfTheConfigurationRow)
{
    struct Case
    {
        quint8 vyuct, konv;
        int faze;
        bool konverze;
    };
    // A pending job hides a conversion: with 2 and 41 together only the job is reported, in phase
    // 1. The 41 counts as a conversion when the job code is 0, and the phase then stays 0.
    const Case cases[] = {{0, 0, 0, false}, {2, 41, 1, false}, {21, 0, 2, false}, {0, 41, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vyuct);
        // Each case starts from a freshly set firm, so no job of the previous case can carry over.
        m_stav->SetFirma(1, 0);
        m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 3, 2009, 0, c.vyuct, 0, 77, c.konv, 5);
        EXPECT_EQ(m_stav->GetFazeZpracovani(), c.faze);
        EXPECT_EQ(m_stav->GetKonverze().has_value(), c.konverze);
        // Without a job the optional is empty and must not be dereferenced.
        if (c.vyuct) {
            EXPECT_EQ(m_stav->GetZpracovani()->pracovnik, 77);
        }
    }
}

TEST_F(PeriodRulesTest, WindowOfTwelveMonths)
{
    struct Case
    {
        CAoObdobi aktualni, data, od12, odRoku;
    };
    // In January both starts go back to January of the previous year, so the window is 13 months
    // long there. From March 2009 it is 12 months, April 2008 to March 2009. The last case shows
    // the limit: April 2008 lies before the first data in September 2008, so September is
    // returned.
    const Case cases[] = {
        {P(1, 2009), P(3, 2007), P(1, 2008), P(1, 2008)},
        {P(3, 2009), P(3, 2007), P(4, 2008), P(1, 2009)},
        {P(12, 2009), P(3, 2007), P(1, 2009), P(1, 2009)},
        {P(3, 2009), P(9, 2008), P(9, 2008), P(1, 2009)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aktualni.Format().toStdString());
        setObdobi(*m_stav, c.aktualni, c.data, c.data);
        EXPECT_EQ(m_stav->GetObdobiOd12(), c.od12);
        EXPECT_EQ(m_stav->GetObdobiOdRoku(), c.odRoku);
    }
    // Where data and processing start differ, the later one is the beginning: September 2008 wins
    // over January 2008. It also replaces January for the year 2008, while January 2009 is past it
    // and stays.
    setObdobi(*m_stav, P(3, 2009), P(9, 2008), P(1, 2008));
    EXPECT_EQ(m_stav->GetObdobiZacatek(), P(9, 2008));
    EXPECT_EQ(m_stav->GetLedenRoku(2008), P(9, 2008));
    EXPECT_EQ(m_stav->GetLedenRoku(2009), P(1, 2009));
}

TEST_F(PeriodRulesTest, ReadOnlyRuleOfPastPeriods)
{
    EXPECT_TRUE(m_stav->IsObdobiJenProCteni(P(2, 2008)));  // 13 months back
    EXPECT_FALSE(m_stav->IsObdobiJenProCteni(P(4, 2008))); // 11 months back
    // The first data period is closed to changes when processing began before it, here in January
    // 2008. Once both start in April 2008, as below, the same month can be edited.
    setObdobi(*m_stav, P(3, 2009), P(4, 2008), P(1, 2008));
    EXPECT_TRUE(m_stav->IsObdobiJenProCteni(P(4, 2008))); // the first data period
    setObdobi(*m_stav, P(3, 2009), P(4, 2008), P(4, 2008));
    EXPECT_FALSE(m_stav->IsObdobiJenProCteni(P(4, 2008)));

    // SelectMinuleObdobi does not check the range as SetObdobi does: February 2008 is taken
    // although the data now begin in April 2008. It sets the read-only flag by the rule tested
    // above, so June 2008, nine months back, clears it again.
    m_stav->SelectMinuleObdobi(P(2, 2008));
    EXPECT_TRUE(m_stav->IsJenProCteni());
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), P(2, 2008));
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetRok(), 2008);
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), P(3, 2009));
    m_stav->SelectMinuleObdobi(P(6, 2008));
    EXPECT_FALSE(m_stav->IsJenProCteni());
}

TEST_F(PeriodRulesTest, SwitchingThePeriodInUse)
{
    EXPECT_TRUE(m_stav->SetObdobi(P(1, 2009)));
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), P(1, 2009));
    // A refused period leaves the earlier selection as it was, which the next line confirms.
    // Callers must look at the returned value to know whether the switch took place.
    EXPECT_FALSE(m_stav->SetObdobi(P(4, 2009))); // after the current period
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobi(), P(1, 2009));
    EXPECT_FALSE(m_stav->SetObdobi(P(2, 2007)));        // before the first data period
    EXPECT_FALSE(m_stav->IsObdobiDostupne(P(1, 2009))); // already selected
    // Choosing the month being processed is not stored as a past period: the selection is emptied
    // to 0/0 and the state becomes editable.
    EXPECT_TRUE(m_stav->SetObdobi(P(3, 2009)));
    EXPECT_EQ(m_stav->GetMinuleObdobi(), CAoObdobi());
    EXPECT_FALSE(m_stav->IsJenProCteni());

    // Without a selected past period a reset changes nothing.
    EXPECT_EQ(m_stav->ResetObdobi(), CAoObdobi());
    EXPECT_FALSE(m_stav->IsJenProCteni());
}

TEST_F(PeriodRulesTest, HistoryModeRestoresTheReadOnlyFlagWhenLeft)
{
    m_stav->SelectHistorieObdobi(P(5, 2007));
    EXPECT_TRUE(m_stav->IsJenProCteni());
    EXPECT_EQ(m_stav->GetRokHistorie(), 2007);
    // The second selection happens while the state is already read-only. The flag to restore must
    // remain the one from before the first selection, otherwise leaving the history would keep the
    // state locked.
    m_stav->SelectHistorieObdobi(P(9, 2007));
    // A normal switch of period works inside the history mode too. It changes the period in use
    // but not the history year, and it is the period returned when the mode is left.
    EXPECT_TRUE(m_stav->SetObdobi(P(10, 2008)));
    EXPECT_EQ(m_stav->GetRokHistorie(), 2007);
    EXPECT_EQ(m_stav->ResetObdobiHistorie(), P(10, 2008));
    EXPECT_FALSE(m_stav->IsJenProCteni());
    EXPECT_EQ(m_stav->GetRokHistorie(), 0);
}

// The window is counted from the current month, or from the following one between the closings:
// March 2009 opens it from April 2008, April 2009 from May 2008. The start of processing is a
// second lower limit.
TEST_F(PeriodRulesTest, OneMonthBackWindowFollowsTheClosings)
{
    EXPECT_TRUE(m_stav->IsObdobiVOkne(P(4, 2008)));
    EXPECT_FALSE(m_stav->IsObdobiVOkne(P(3, 2008)));
    m_stav->SetMeziUzaverkami(true); // the window moves with the next month
    EXPECT_FALSE(m_stav->IsObdobiVOkne(P(4, 2008)));
    EXPECT_TRUE(m_stav->IsObdobiVOkne(P(5, 2008)));
    // August 2008 is later than both April and May, so the limit decides here whether or not the
    // mark set above is still on.
    setObdobi(*m_stav, P(3, 2009), P(3, 2007), P(8, 2008));
    EXPECT_FALSE(m_stav->IsObdobiVOkne(P(7, 2008))); // before the processing start
    EXPECT_TRUE(m_stav->IsObdobiVOkne(P(8, 2008)));
}

// Moved one month ahead for an employee worked on in the next month, the current period comes
// back with the shifted mark cleared; a past period selected meanwhile that is the month it
// comes back to is left, an earlier one stays selected. Without the mark nothing moves.
TEST_F(PeriodRulesTest, TheMonthMovedAheadComesBack)
{
    // Called without a move ahead, this must not take a month off: March stays March.
    m_stav->VratitZDalsihoMesice();
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), P(3, 2009));

    const struct
    {
        CAoObdobi minule; // 0/0: none selected
        CAoObdobi poNavratu;
    } pripady[] = {
        {CAoObdobi(), CAoObdobi()},
        {P(3, 2009), CAoObdobi()},
        {P(2, 2009), P(2, 2009)},
    };
    for (const auto& p : pripady) {
        m_stav->PosunoutNaDalsiMesic();
        EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), P(4, 2009));
        EXPECT_TRUE(m_stav->IsDalsiMesic());
        if (p.minule.rok != 0)
            m_stav->SelectMinuleObdobi(p.minule);
        // While April is current, March counts as a past period. After the return March is current
        // again, so keeping it selected would make the current month its own past period; February
        // remains a real one.
        m_stav->VratitZDalsihoMesice();
        EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), P(3, 2009))
            << p.minule.mesic;
        EXPECT_FALSE(m_stav->IsDalsiMesic());
        EXPECT_EQ(m_stav->GetMinuleObdobi(), p.poNavratu) << p.minule.mesic;
        // Clears the February of the last case, or of any case added after it, so that the next
        // pass starts without a selection.
        m_stav->ResetObdobi();
    }
}

TEST_F(PeriodRulesTest, LocksHeldByThisRun)
{
    // Each of these lock numbers has its own place in the set of held locks. A number outside the
    // known ones, such as the 500 below, is ignored when marked and reads as not held.
    for (qint16 druh : {1, 10, 100, 200, 300, 400, 1000})
        m_stav->MarkSemafor(druh);
    EXPECT_TRUE(m_stav->HasSemafor(400));
    m_stav->UnmarkSemafor(1000);
    EXPECT_TRUE(m_stav->HasSemafor(400)); // 400 and 1000 have bits of their own
    EXPECT_FALSE(m_stav->HasSemafor(1000));
    m_stav->MarkSemafor(500);
    EXPECT_FALSE(m_stav->HasSemafor(500));

    EXPECT_EQ(m_stav->CreateRunGuid(), 0);
    const QString guid = m_stav->GetRunGuidText();
    // The length is 32 hexadecimal digits, 4 hyphens and 2 braces. QUuid writes small letters, so
    // the comparison below converts its text to capitals first.
    EXPECT_EQ(guid.size(), 38);
    EXPECT_TRUE(guid.startsWith(u'{') && guid.endsWith(u'}'));
    EXPECT_EQ(guid, guid.toUpper());
    EXPECT_EQ(QUuid::fromString(guid).toString(QUuid::WithBraces).toUpper(), guid);
    // The text follows every new GUID of the run, and the firm's change, which leaves none.
    EXPECT_EQ(m_stav->CreateRunGuid(), 0);
    const QString dalsi = m_stav->GetRunGuidText();
    EXPECT_NE(dalsi, guid);
    EXPECT_EQ(QUuid::fromString(dalsi).toString(QUuid::WithBraces).toUpper(), dalsi);
    // Changing the firm drops the GUID of the run, so a text read earlier no longer belongs to the
    // state and a new one has to be created.
    m_stav->SetFirma(1, 0);
    EXPECT_EQ(m_stav->GetRunGuidText(), QStringLiteral("{00000000-0000-0000-0000-000000000000}"));
}

TEST_F(PeriodRulesTest, ExclusiveLockOnlyWhileNoOtherRunIsLoggedIn)
{
    m_stav->SetFirma(1, 0);
    qint32 vysledek = 0;
    // The two lock calls answer differently: this one returns 0 for a call without error and puts
    // the outcome into its argument, while LockFirmaExclusive returns 1 when the lock is held and
    // 0 when it was refused.
    EXPECT_EQ(m_stav->LockFirmaLogin(vysledek), 0);
    EXPECT_EQ(vysledek, 1);
    EXPECT_TRUE(m_stav->HasSemafor(10));

    // Another run, of user 2, logs in to the firm on a connection of its own, and out again.
    TestSettings jineNastaveni;
    CDaoZulpasDataVlastnik jinyCelek = VytvorZulpasData();
    // The reference points into the object owned by jinyCelek, so the owner has to live until the
    // end of the test. The settings are declared before it and are thus destroyed after it.
    CDaoZulpasDataPrihlaseni& jiny = *DataCast<CDaoZulpasDataPrihlaseni>(jinyCelek.get());
    // A fatal check inside the helper leaves just the helper; this wrapper carries the failure
    // over and stops the test before an unopened connection is used.
    ASSERT_NO_FATAL_FAILURE(OpenDesktopDataSet(jiny, jineNastaveni, m_path));
    const auto jinyPrihlasen = [&](bool prihlasen) {
        // Every login or logout runs in its own scope and is committed at once, since the first
        // connection has to see it in its next lock attempt.
        CDaoTransScopeGuard scope(jiny.GetTransScope());
        if (prihlasen)
            jiny.AcquireSemafor(1, 2, 10, 0, CDaoZulpasDataPrihlaseni::kSerialNum,
                                QStringLiteral("{B}"));
        else
            jiny.ReleaseSemafor(1, 2, 10);
        scope.Commit();
    };
    jinyPrihlasen(true);
    EXPECT_EQ(m_stav->LockFirmaExclusive(), 0);
    EXPECT_FALSE(m_stav->HasSemafor(100));

    jinyPrihlasen(false);
    // The own login lock, number 10, is still held here, so it does not stand in the way; it is
    // the login of another run that does.
    EXPECT_EQ(m_stav->LockFirmaExclusive(), 1);
    EXPECT_TRUE(m_stav->HasSemafor(100));
    jinyPrihlasen(true);
    EXPECT_EQ(m_stav->LockFirmaExclusive(), 1); // held: no new attempt
    // Unlike the call before, this one checks the other logins again although the lock is held.
    // Finding user 2 it answers 0 and gives up the mark of lock 100.
    EXPECT_EQ(m_stav->ReassertFirmaExclusive(), 0);
    EXPECT_FALSE(m_stav->HasSemafor(100));
}

TEST_F(PeriodStateTest, MinutesAsHours)
{
    EXPECT_EQ(m_stav->FormatMinuty(0), "0");
    EXPECT_EQ(m_stav->FormatMinuty(120), "2");
    // Minutes become decimal hours: -90 / 60 = -1.5 is written with two places and a comma, and 66
    // / 60 = 1.1 gives 1,10. Whole hours such as 120 minutes carry no decimals.
    EXPECT_EQ(m_stav->FormatMinuty(-90), "-1,50");
    EXPECT_EQ(m_stav->FormatMinuty(66), "1,10");
    COleTimeSpan span;
    span.SetMinuty(61);
    // 61 / 60 is 1.0166..., which would read 1,01 if the rest were cut off. The text has to agree
    // with the one COleTimeSpan makes under the same configuration.
    EXPECT_EQ(m_stav->FormatMinuty(61),
              span.FormatHodiny(CBoCasovyStav::ProgramovyStav()->GetKonfig().GetParamDDX()));
    EXPECT_NE(m_stav->FormatMinuty(61), "1,01");
}

TEST_F(PeriodStateTest, HolidaysOfAMonthAsIntervals)
{
    CAoStavKonfig& konfig = CBoCasovyStav::ProgramovyStav()->GetKonfig();
    // Adding 26, 24, 25 in this order checks that the intervals come out by date and not by
    // insertion.
    for (int den : {26, 24, 25})
        konfig.AddSvatek(InitDatum(2009, 12, den), 0);
    konfig.AddSvatek(InitDatum(2009, 11, 17), 0);
    konfig.AddSvatek(InitDatum(2010, 1, 1), 0);
    konfig.AddSvatek(InitDatum(2010, 1, 1), 1); // a date held already keeps its entry

    const auto texty = [](const std::vector<CAoIntervalSvatku>& intervaly) {
        QStringList result;
        // Cutting five characters drops the year and its hyphen, so the 01-01 expected below is
        // the holiday of 2010.
        for (const auto& [od, do_] : intervaly)
            result << FormatDatumISO(od.datum).mid(5) + "/" + FormatDatumISO(do_.datum).mid(5);
        return result;
    };
    std::vector<CAoIntervalSvatku> intervaly;
    // The first flag adds New Year's Day, which follows December directly. It appears once, though
    // it was added twice, and 17 November is left out as another month.
    m_stav->GetSvatkyMesice(intervaly, P(12, 2009), true, false);
    EXPECT_EQ(texty(intervaly),
              (QStringList{"12-24/12-24", "12-25/12-25", "12-26/12-26", "01-01/01-01"}));
    // The second flag appends the unbroken run of 24 to 26 December as one interval, after the
    // single days and not in place of them.
    m_stav->GetSvatkyMesice(intervaly, P(12, 2009), false, true);
    EXPECT_EQ(texty(intervaly),
              (QStringList{"12-24/12-24", "12-25/12-25", "12-26/12-26", "12-24/12-26"}));
    // The vector still holds four intervals from the call before; it must come back empty, so the
    // method clears it before filling.
    m_stav->GetSvatkyMesice(intervaly, P(9, 2009), true, true);
    EXPECT_TRUE(intervaly.empty());
}

TEST_F(PeriodStateTest, JobClassificationNamesComeFromTheYearsCodeList)
{
    setObdobi(*m_stav, P(3, 2009), P(1, 2008), P(1, 2008));
    // The 5 among the codes matches the number in klaskzam5.xml, the list expected for 2009.
    CBoCasovyStav::ProgramovyStav()->GetStavStat().SetCodes(false, 2009,
                                                            {0, 0, 0, 0, 4608, 5, 2304});
    ASSERT_TRUE(QDir().mkpath(GetAdresarCiselniku()));
    const QString soubor = QDir(GetAdresarCiselniku()).filePath(QStringLiteral("klaskzam5.xml"));
    // A missing file gives an empty name and the miss is not remembered: the same state object
    // finds the names once the file exists.
    EXPECT_EQ(m_stav->GetKlasZamNazev(QStringLiteral("2")), QString()); // no file yet

    QFile file(soubor);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<KLAS><P KOD=\"2\" TEXT=\"Specialist\">"
               "<P KOD=\"21\" TEXT=\"Vědci\"/></P></KLAS>");
    // Closing flushes the buffered text, so the lookup below reads the complete file.
    file.close();
    // Code 21 is nested inside the element of code 2, so the search has to go below the top level.
    // An unknown code and an empty one both give an empty name.
    EXPECT_EQ(m_stav->GetKlasZamNazev(QStringLiteral("21")), QString::fromUtf8("Vědci"));
    EXPECT_EQ(m_stav->GetKlasZamNazev(QStringLiteral("9")), QString());
    EXPECT_EQ(m_stav->GetKlasZamNazev(QString()), QString());
    // The list is removed so that a later run of this test again starts with no file.
    QFile::remove(soubor);
}

TEST_F(PeriodStateTest, MonthStateRowOfAPeriod)
{
    sql("INSERT INTO STAV_MES (firma_id, mesic, informace) VALUES (1, 903, 4)");
    setObdobi(*m_stav, P(3, 2009), P(1, 2008), P(1, 2008));
    ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
    CAoStavMes* brezen = m_stav->FindStavMes(P(3, 2009));
    ASSERT_NE(brezen, nullptr);
    EXPECT_EQ(brezen->informace, 4);
    // Both month and year must match: April 2009 has no row, and March 2008 would be code 803, not
    // 903. A missing month gives null, which callers have to check.
    EXPECT_EQ(m_stav->FindStavMes(P(4, 2009)), nullptr);
    EXPECT_EQ(m_stav->FindStavMes(P(3, 2008)), nullptr);
    // The row is the one the period state holds: a change through it is what the state reads.
    brezen->SetInformaceBits(false, 0x20, true);
    // The bit is added to those already there: 4 | 0x20 = 0x24.
    EXPECT_EQ(m_stav->GetStavMesHodnoty(P(3, 2009)).informace, 0x24);
}

TEST_F(PeriodStateTest, IdleRollbackEndsOnlyWorkBegunOutsideAScope)
{
    CDaoSqlText insert(
        QStringLiteral("INSERT INTO [STAV_MES] ([firma_id], [mesic]) VALUES (1, 901)"));
    m_data.ExecuteSQL(insert); // no scope open: the transaction stays open after it
    m_stav->RollbackIfIdle();
    // Had the rollback left the insert pending, this commit() would write it; the count of 0
    // proves that it was gone before.
    commit();
    EXPECT_EQ(value("SELECT COUNT(*) FROM STAV_MES").toInt(), 0);

    m_stav->AddTransRef();
    CDaoSqlText second(
        QStringLiteral("INSERT INTO [STAV_MES] ([firma_id], [mesic]) VALUES (1, 902)"));
    m_data.ExecuteSQL(second);
    m_stav->RollbackIfIdle(); // inside a scope: nothing
    // Committing ends the scope begun with AddTransRef. The one row counted is that of 902, which
    // the idle rollback had to leave alone.
    m_stav->CommitTrans();
    EXPECT_EQ(value("SELECT COUNT(*) FROM STAV_MES").toInt(), 1);
}

TEST_F(PeriodStateTest, ClosingTheDataSetLeavesNoFirmOpen)
{
    sql("INSERT INTO STAV_MES (firma_id, mesic) VALUES (1, 903)");
    setObdobi(*m_stav, P(3, 2009), P(1, 2008), P(1, 2008));
    ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
    ASSERT_NE(m_stav->FindStavMes(P(3, 2009)), nullptr);
    // The database is closed before the data object. The state then lets go of the firm and its
    // month rows, so a row found earlier has to be looked up again instead of being kept as a
    // pointer.
    m_data.CloseDatabase();
    m_data.Close();
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), 0);
    EXPECT_EQ(m_stav->FindStavMes(P(3, 2009)), nullptr);
}
