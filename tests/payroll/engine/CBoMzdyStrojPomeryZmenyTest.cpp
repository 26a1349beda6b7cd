// Adding, changing and removing a relation through the payroll engine: the relation records,
// their holiday rows, the relation months, the employee's credited practice and the steps of
// the guided sequence.

#include "../PayrollTestSupport.h"
#include "common/CAoObdobiInline.h"
#include "common/DatumInline.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoSlozkyStav.h"

namespace {

// Day first, as in the cases; InitDatum takes the year first, so the order is turned round here
// and not at each call.
COleDateTime zmenyDen(int d, int m, int r)
{
    return InitDatum(quint16(r), quint16(m), quint16(d));
}

// Fills in what the checked path requires. Without the name in pompopis a checked AddPomer ends
// with 15051, and tests about other things would stop there.
CAoPracPomerS zmenyPomer(const COleDateTime& od, const COleDateTime& do_)
{
    CAoPracPomerS p;
    p.praczac = od;
    p.prackon = do_;
    p.druh = 1;
    p.druh07 = 1;
    p.pompopis = QStringLiteral("Skladník");
    return p;
}

// Packs a date into one integer: year in the low 16 bits, month from bit 16, day from bit 24. 5
// March 2010 becomes 0x050307DA. The highest day, 31, still leaves the sign bit clear.
qint32 zmenyBaleneDatum(int d, int m, int r)
{
    return qint32(quint32(r) | (quint32(m) << 16) | (quint32(d) << 24));
}

// A firm with data from January 2005 processing March 2010.
class PomeryZmenyTest : public PeriodStateTest
{
protected:
    // The base part has to come first, since obdobi() works through m_stav, which belongs to the
    // base fixture.
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        obdobi(3, 2010);
    }

    // Sets the firm's processed period and the engine's month together. They are stored
    // separately, and a test that moved only one would have dates judged against two different
    // months.
    void obdobi(quint8 mesic, quint16 rok)
    {
        m_stav->SetKonfigObdobi(1, 2005, 1, 2005, mesic, rok, 0, 0, 0, 0, 0, 0);
        m_stroj.m_mesic.SetObdobi(CAoObdobi(mesic, rok));
    }

    // Puts a relation in as if read from storage: into the list and into the current month,
    // without building the year holiday rows as AddPomer does. The reference is to the engine's
    // own record, so later changes can be read through it.
    CAoPracPomerS& nacist(const CAoPracPomerS& p) { return *m_stroj.AddPomerNacteny(p); }

    CBoMzdyStroj m_stroj;
    // Holiday values handed to the add and update calls. A test sets just the fields it is about.
    CBoMzdyStroj::PomerDovolena m_dovolena;
};

TEST_F(PomeryZmenyTest, FirstRelationOfANewEmployee)
{
    // The id -1 marks an employee not stored yet. Together with state 6 it puts the engine at the
    // start of the sequence for a new employee.
    m_stroj.m_pracovnikId = -1;
    m_stroj.SetStav(6);
    m_dovolena.letosni = 40;
    m_dovolena.letzakl = 40;
    m_dovolena.lonska = 6;
    m_dovolena.volba01 = true;
    m_dovolena.volba08 = true;
    // The range is given the wrong way round on purpose, from December back to March.
    m_dovolena.dovolenaOd = zmenyDen(31, 12, 2010);
    m_dovolena.dovolenaDo = zmenyDen(1, 3, 2010);
    // Receives the number given to the relation; 0 on entry, and still 0 after a refused add.
    quint16 cislo = 0;
    ASSERT_EQ(m_stroj.AddPomer(cislo, zmenyPomer(zmenyDen(1, 3, 2010), InitDatumNull()), m_dovolena,
                               true),
              0);
    EXPECT_EQ(cislo, 1);
    EXPECT_EQ(m_stroj.GetStav(), 7);
    EXPECT_EQ(m_stroj.GetKrokPomer(), 1);
    // The credit sheet stands on the day before the start with no practice; the credit is
    // carried to the year's end over the new relation (1.3. to 31.12.2010, 306 days).
    const CAoPracovnik& prac = m_stroj.m_pracovnik;
    EXPECT_TRUE(IsDatumEqual(prac.zap_puv_datum, zmenyDen(28, 2, 2010)));
    EXPECT_EQ(prac.zap_puv_roku, 0);
    EXPECT_EQ(prac.zap_puv_dnu, 0);
    EXPECT_TRUE(IsDatumEqual(prac.zapocet_datum, zmenyDen(31, 12, 2010)));
    EXPECT_EQ(prac.zapocet_roku, 0);
    EXPECT_EQ(prac.zapocet_dnu, 306);

    const CAoPracPomerS& p = *m_stroj.GetPomer(1);
    // Checked with ASSERT because at() below would throw if the year's row were missing.
    ASSERT_EQ(p.dovRoky.count(2010), 1u);
    const CAoPomerDovRok& rok = p.dovRoky.at(2010);
    EXPECT_EQ(rok.letosni, 40);
    EXPECT_EQ(rok.letuvaz, 40);
    EXPECT_EQ(rok.lonska, 6);
    // Each option flag becomes its own bit: volba01 gives 0x01 and volba08 gives 0x08.
    EXPECT_EQ(rok.flg_dovolena, 0x01 | 0x08);
    EXPECT_TRUE(IsDatumEqual(rok.pdovzac, zmenyDen(1, 3, 2010))); // the range put in order
    // Adding in 2010 also creates the row of the year before, already marked closed.
    EXPECT_EQ(p.dovRoky.at(2009).uzavreno, 1);
    ASSERT_NE(m_stroj.m_mesic.FindPomer(1), nullptr);
    // The month points to the same record as the relation list, not to a copy. A change to the
    // relation is therefore seen from both, and removal has to clear both.
    EXPECT_EQ(m_stroj.m_mesic.FindPomer(1)->GetPomer(), &p);
}

TEST_F(PomeryZmenyTest, CheckedAddChangesNothingOnAnError)
{
    quint16 cislo = 0;
    CAoPracPomerS bezNazvu = zmenyPomer(zmenyDen(1, 3, 2010), InitDatumNull());
    // The empty name is the only fault, so the 15051 can come from nothing else.
    bezNazvu.pompopis.clear();
    EXPECT_EQ(m_stroj.AddPomer(cislo, bezNazvu, m_dovolena, true), 15051);
    EXPECT_EQ(cislo, 0);
    // The check runs before the first change: no record, no number, and the state does not move.
    EXPECT_TRUE(m_stroj.m_pomery.empty());
    EXPECT_EQ(m_stroj.GetStav(), CBoMzdyStroj::kStavHotovo);
}

// A caller that runs no check of its own (an import, a direct save) still cannot store a
// relation that starts on a day that does not exist or ends before it starts.
TEST_F(PomeryZmenyTest, ImpossibleRelationDatesAreRefusedAlsoWithoutTheCheck)
{
    COleDateTime tricatehoUnora = zmenyDen(1, 2, 2010);
    // InitDatum is used for a real date first, then SetDate is given a day that does not exist,
    // which leaves the object with status invalid rather than null.
    tricatehoUnora.SetDate(2010, 2, 30);
    // Makes sure the case really holds an invalid date; with a null one the test would only repeat
    // the missing start.
    ASSERT_EQ(tricatehoUnora.GetStatus(), COleDateTime::invalid);
    const struct
    {
        const char* nazev;
        COleDateTime od;
        COleDateTime doDne;
        qint32 chyba;
    } pripady[] = {
        {"start on 30 February", tricatehoUnora, InitDatumNull(), 15050},
        {"end the day before the start", zmenyDen(11, 3, 2010), zmenyDen(10, 3, 2010), 15052},
    };
    // A stored relation for the update half of each case; it must come out of both cases
    // unchanged.
    CAoPracPomerS& ulozeny = nacist(zmenyPomer(zmenyDen(1, 1, 2005), InitDatumNull()));
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.nazev);
        // The same error is expected with the check off and on, so these two rules cannot hang on
        // the check flag.
        for (const bool kontrola : {false, true}) {
            SCOPED_TRACE(kontrola);
            quint16 cislo = 0;
            EXPECT_EQ(
                m_stroj.AddPomer(cislo, zmenyPomer(pripad.od, pripad.doDne), m_dovolena, kontrola),
                pripad.chyba);
            EXPECT_EQ(cislo, 0);
            EXPECT_EQ(m_stroj.m_pomery.size(), 1u);
            EXPECT_EQ(m_stroj.m_mesic.m_pomery.size(), 1u);
            EXPECT_EQ(m_stroj.GetStav(), CBoMzdyStroj::kStavHotovo);

            // Works on a copy. Writing into the stored record would destroy the old dates before
            // UpdatePomer could refuse the new ones.
            CAoPracPomerS zmena = ulozeny;
            zmena.praczac = pripad.od;
            zmena.prackon = pripad.doDne;
            EXPECT_EQ(m_stroj.UpdatePomer(ulozeny, zmena, m_dovolena, kontrola, true),
                      pripad.chyba);
            // A refused update leaves the old start and the open end, so no half of the change is
            // written.
            EXPECT_TRUE(IsDatumEqual(ulozeny.praczac, zmenyDen(1, 1, 2005)));
            EXPECT_EQ(ulozeny.prackon.GetStatus(), COleDateTime::null);
        }
    }
    // The shortest relation, one day, is a relation like any other.
    quint16 cislo = 0;
    // The end may equal the start; only an earlier end is refused. It becomes number 2, since the
    // failed attempts used up none.
    EXPECT_EQ(m_stroj.AddPomer(cislo, zmenyPomer(zmenyDen(10, 3, 2010), zmenyDen(10, 3, 2010)),
                               m_dovolena, false),
              0);
    EXPECT_EQ(cislo, 2);
}

TEST_F(PomeryZmenyTest, NewRelationOfAnExistingEmployee)
{
    nacist(zmenyPomer(zmenyDen(1, 1, 2005), InitDatumNull()));
    m_stroj.m_pracovnik.SetZapocetPuvodni(zmenyDen(31, 12, 2004), 3, 0);
    // Nine years are the 3 of the credit sheet plus 2005 to 2010. The credit already stands at the
    // end of the processed year.
    m_stroj.m_pracovnik.SetZapocet(zmenyDen(31, 12, 2010), 9, 0);
    quint16 cislo = 0;
    ASSERT_EQ(m_stroj.AddPomer(cislo, zmenyPomer(zmenyDen(1, 3, 2010), InitDatumNull()), m_dovolena,
                               false),
              0);
    EXPECT_EQ(cislo, 2);
    // An employee already stored goes to state 8 after the add, where a new one goes to 7. The two
    // sequences run side by side from here on.
    EXPECT_EQ(m_stroj.GetStav(), 8);
    EXPECT_EQ(m_stroj.GetKrokPomer(), 2);
    // The credit stays: its date is not before the year's practice date.
    EXPECT_EQ(m_stroj.m_pracovnik.zapocet_roku, 9);
    EXPECT_TRUE(IsDatumEqual(m_stroj.m_pracovnik.zap_puv_datum, zmenyDen(31, 12, 2004)));
}

TEST_F(PomeryZmenyTest, SicknessFlagFollowsTheSocialFlagBefore2009)
{
    obdobi(6, 2008);
    CAoPracPomerS p = zmenyPomer(zmenyDen(1, 6, 2008), InitDatumNull());
    p.zapoc_mesice = 0x01;
    quint16 cislo = 0;
    m_stroj.AddPomer(cislo, p, m_dovolena, false);
    // The 0x20 bit is added by AddPomer although only 0x01 was passed in.
    EXPECT_EQ(m_stroj.GetPomer(cislo)->zapoc_mesice, 0x01 | 0x20);

    obdobi(6, 2009);
    p.zapoc_mesice = 0x01;
    // Set back to 0 so that this add does not start from the number of the previous one.
    cislo = 0;
    m_stroj.AddPomer(cislo, p, m_dovolena, false);
    EXPECT_EQ(m_stroj.GetPomer(cislo)->zapoc_mesice, 0x01);
}

TEST_F(PomeryZmenyTest, RegistrationStartMovedLaterDropsTheRowsBeforeIt)
{
    obdobi(8, 2010);
    CAoPracPomerS p = zmenyPomer(zmenyDen(1, 1, 2009), InitDatumNull());
    p.evidzac = zmenyDen(1, 3, 2010);
    // One row of each of the three kinds for February to July 2010. February lies before the old
    // registration start, March to May between the old and the new one.
    for (quint8 m = 2; m <= 7; ++m) {
        const quint16 kod = MakeObdobiKod(m, 2010);
        CAoPomerMesS mes;
        mes.mesic = kod;
        p.AddMesRadek(mes);
        CAoPomerSumS sum;
        sum.mesic = kod;
        p.AddSumRadek(sum);
        CAoPomerDovS dov;
        dov.mesic = kod;
        p.AddDovRadek(dov);
    }
    CAoPracPomerS& ulozeny = nacist(p);
    // The copy keeps the old start in the stored record, which UpdatePomer needs to work out which
    // months lie between the two dates.
    CAoPracPomerS zmena = ulozeny;
    zmena.evidzac = zmenyDen(1, 6, 2010);
    ASSERT_EQ(m_stroj.UpdatePomer(ulozeny, zmena, m_dovolena, true, false), 0);
    std::vector<quint16> zbyva;
    for (const auto& [kod, radek] : ulozeny.mesRadky)
        zbyva.push_back(kod);
    // March, April and May go. February stays, because only months from the old start up to the
    // new one are dropped, not everything before the new one.
    EXPECT_EQ(zbyva, (std::vector<quint16>{1002, 1006, 1007}));
    // The sum rows and holiday rows follow the month rows. If one kind were left behind, the
    // relation would have sums for months it no longer shows.
    EXPECT_EQ(ulozeny.sumRadky.size(), 3u);
    EXPECT_EQ(ulozeny.dovRadky.count(1004), 0u);
    EXPECT_TRUE(IsDatumEqual(ulozeny.evidzac, zmenyDen(1, 6, 2010)));
    EXPECT_EQ(ulozeny.cislo_pp, 1);
}

TEST_F(PomeryZmenyTest, EndingTheLastRelationClearsTheMonthsEnteredItems)
{
    // The calculation methods are looked up in the program's shared state and not in the engine,
    // so they must be in place before the update. Codes not described here, such as 4000 and 5001,
    // take part without an entry.
    CBoSlozkyStav& slozky = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
    const struct
    {
        quint16 kod;
        quint8 vypocet;
    } metody[] = {{4010, Vypocet::ZALOHY_DATMINUS},  {4011, Vypocet::ZALOHY_DATPLUS},
                  {4012, Vypocet::ZALOHY_DATPLUS},   {4013, Vypocet::ZALOHY_PLUS},
                  {4014, Vypocet::ZALOHY_PLUS_KRAT}, {5003, Vypocet::SRAZKY_SRAZKAOSR}};
    for (const auto& m : metody) {
        CAoPopisSlozka popis;
        popis.vypocet = m.vypocet;
        slozky.SetPopis(m.kod, popis);
    }
    // The value and pocjed are set apart because some methods keep an item for its value and
    // others for the date packed into pocjed.
    const auto srazka = [&](quint16 kod, qint32 hodnota, qint32 pocjed = 0) {
        CBoSrazkaS s;
        s.kod = kod;
        s.hodnota = hodnota;
        s.pocjed = pocjed;
        m_stroj.m_mesic.AddSrazka(s);
    };
    srazka(4000, 100);
    srazka(4010, 0);
    // Extraordinary advances keep their pay-out date where the advance form puts it: the one
    // paid on 5 March stays, the one of 700 without a date goes.
    srazka(4011, 500, zmenyBaleneDatum(5, 3, 2010));
    srazka(4012, 700);
    srazka(4013, 5);
    srazka(4014, 0);
    srazka(5001, 0);
    srazka(5002, 10);
    srazka(5003, 0);
    srazka(5098, 0);
    srazka(5099, 0);

    // The employee's only relation, so ending it before March leaves the month with no running
    // relation, which is what triggers the clearing.
    CAoPracPomerS& p = nacist(zmenyPomer(zmenyDen(1, 1, 2009), InitDatumNull()));
    CBoPomerMes& pm = *m_stroj.m_mesic.FindPomer(p.cislo_pp);
    CBoMzdaS mzda;
    // An item of the month itself; its origin, odkud, keeps the default, which is found as 0
    // below.
    mzda.kod = 1000;
    mzda.hodnota = 20000;
    pm.AddPolozka(mzda);
    mzda.odkud = 2; // a correction carried from February stays
    pm.AddPolozka(mzda);
    CAoPracPomerS zmena = p;
    // The end lies in January and the engine's month is March, so the relation no longer reaches
    // the current month.
    zmena.prackon = zmenyDen(31, 1, 2010);
    ASSERT_EQ(m_stroj.UpdatePomer(p, zmena, m_dovolena, false, true), 0);
    // Same code, different origin: the item entered for March is removed and the one from month 2
    // is not. Clearing by code alone would lose the correction.
    EXPECT_EQ(pm.FindPolozka(0, 1000, 0), nullptr);
    EXPECT_NE(pm.FindPolozka(2, 1000, 0), nullptr);

    std::vector<quint16> zalohy;
    for (const CBoSrazkaS& s : m_stroj.m_mesic.m_zalohy)
        zalohy.push_back(s.kod);
    // What counts depends on the method. 4010 stays in spite of its zero value, 4011 for its date,
    // 4013 for its value 5. The plain advance 4000 goes although it holds 100, 4012 has no date
    // and 4014 is zero.
    EXPECT_EQ(zalohy, (std::vector<quint16>{4010, 4011, 4013}));
    std::vector<quint16> srazky;
    for (const CBoSrazkaS& s : m_stroj.m_mesic.m_srazky)
        srazky.push_back(s.kod);
    // Among the deductions only 5001 goes, a zero without a special method. 5002 has a value, and
    // 5003, 5098 and 5099 stay even at zero.
    EXPECT_EQ(srazky, (std::vector<quint16>{5002, 5003, 5098, 5099}));
}

TEST_F(PomeryZmenyTest, EndingOneOfTwoRelationsKeepsTheItems)
{
    CBoSrazkaS zaloha;
    zaloha.kod = 4000;
    zaloha.hodnota = 100;
    // The same advance of 100 that is cleared when the last relation ends, so the difference can
    // only come from the second relation.
    m_stroj.m_mesic.AddSrazka(zaloha);
    // Still runs in March, so the employee keeps a relation in the month and the entered items
    // still belong to something.
    nacist(zmenyPomer(zmenyDen(1, 1, 2005), InitDatumNull()));
    CAoPracPomerS& p = nacist(zmenyPomer(zmenyDen(1, 1, 2009), InitDatumNull()));
    CAoPracPomerS zmena = p;
    zmena.prackon = zmenyDen(31, 1, 2010);
    m_stroj.UpdatePomer(p, zmena, m_dovolena, false, true);
    EXPECT_EQ(m_stroj.m_mesic.m_zalohy.size(), 1u);
}

TEST_F(PomeryZmenyTest, HolidayPageStepsAndFlags)
{
    m_stroj.SetStav(7);
    CAoPracPomerS& p = nacist(zmenyPomer(zmenyDen(1, 3, 2010), InitDatumNull()));
    m_dovolena.volba01 = true;
    m_dovolena.volba10 = true;
    m_dovolena.letosni = 30;
    ASSERT_EQ(m_stroj.UpdatePomerDovolena(p, 40, 30, 10, m_dovolena, true), 0);
    // State 7, reached by adding a new employee's first relation, moves to 9 when this page is
    // saved with its step.
    EXPECT_EQ(m_stroj.GetStav(), 9);
    EXPECT_EQ(m_stroj.GetKrokPomer(), 1);
    EXPECT_EQ(p.narokdovol, 40);
    EXPECT_EQ(p.flg_dovolena, 0x01 | 0x10);
    // The flags are written twice, to the relation and to the row of the current year, and both
    // must agree after this call.
    EXPECT_EQ(p.dovRoky.at(2010).flg_dovolena, 0x01 | 0x10);
    EXPECT_EQ(p.dovRoky.at(2010).letuvaz, 30);

    // Without the step: no 0x10 in the year's row and the state stays.
    m_dovolena.volba10 = false;
    m_stroj.SetStav(8);
    m_stroj.UpdatePomerDovolenaBezKroku(p, 40, 30, 10, m_dovolena, false);
    EXPECT_EQ(m_stroj.GetStav(), 8);
    // The step can be made separately from saving the values. It leads from 8 to 10, the
    // counterpart of 7 to 9 for a new relation of a stored employee.
    m_stroj.SetKrokDovolenaHotova();
    EXPECT_EQ(m_stroj.GetStav(), 10);
}

TEST_F(PomeryZmenyTest, LastYearsHolidayOfAYearsRow)
{
    CAoPracPomerS& p = nacist(zmenyPomer(zmenyDen(1, 1, 2009), InitDatumNull()));
    // Only the year of the period picks the row: May 2010 writes to the row of 2010.
    ASSERT_EQ(m_stroj.UpdatePomerDovRok(p, CAoObdobi(5, 2010), 8, 6), 0);
    EXPECT_EQ(p.dovRoky.at(2010).l_lonsuznana, 8);
    EXPECT_EQ(p.dovRoky.at(2010).l_lonspreved, 6);
    // The loaded relation had no year rows, so the row was created here, and this call adds none
    // for 2009, unlike AddPomer.
    EXPECT_EQ(p.dovRoky.size(), 1u);
}

TEST_F(PomeryZmenyTest, PayPageEndsTheGuidedSequence)
{
    // The final state depends on four inputs: whether the employee is stored, the state before,
    // whether the relation began before the current month, and the holiday flags. In state 11 an
    // unsaved employee ends at 50, or at 59 for an earlier start with no flag. State 12 ends at
    // 63, or at 60 for an earlier start.
    struct Pripad
    {
        const char* nazev;
        qint32 pracovnik;
        quint8 stav;
        COleDateTime zacatek;
        quint16 flgDovolena;
        quint8 konec;
    };
    const Pripad pripady[] = {
        {"new employee starting this month", -1, 11, zmenyDen(1, 3, 2010), 0, 50},
        {"new employee started earlier, no holiday flag", -1, 11, zmenyDen(1, 1, 2010), 0, 59},
        {"new employee started earlier, holiday flag", -1, 11, zmenyDen(1, 1, 2010), 1, 50},
        {"new relation", 10, 12, zmenyDen(1, 3, 2010), 0, 63},
        {"new relation started earlier", 10, 12, zmenyDen(1, 1, 2010), 0, 60},
        {"not in the sequence", 10, 100, zmenyDen(1, 1, 2010), 0, 100},
        {"state 11 of an employee already stored", 10, 11, zmenyDen(1, 3, 2010), 0, 11},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        CBoMzdyStroj stroj;
        // The start is judged against this month; without it the cases of March and January could
        // not be told apart.
        stroj.m_mesic.SetObdobi(CAoObdobi(3, 2010));
        stroj.m_pracovnikId = c.pracovnik;
        stroj.SetStav(c.stav);
        CAoPracPomerS p = zmenyPomer(c.zacatek, InitDatumNull());
        p.flg_dovolena = c.flgDovolena;
        CAoPracPomerS& ulozeny = *stroj.AddPomerNacteny(p);
        CBoMzdyStroj::PomerPlat plat;
        plat.praxe_roku = 1;
        // More than a year of days, to be carried over: 370 - 365 = 5 days, and 1 year becomes 2.
        plat.praxe_dnu = 370;
        plat.platova_trida = 7;
        ASSERT_EQ(stroj.UpdatePomerPlat(ulozeny, plat, false, true), 0);
        // Other combinations leave the state alone, such as 100, or 11 with a stored employee.
        EXPECT_EQ(stroj.GetStav(), c.konec);
        EXPECT_EQ(ulozeny.praxe_roku, 2);
        EXPECT_EQ(ulozeny.praxe_dnu, 5);
        EXPECT_EQ(ulozeny.platova_trida, 7);
    }
}

TEST_F(PomeryZmenyTest, RemovingTheRelationDuringTheSequence)
{
    struct Pripad
    {
        quint8 stav;
        quint8 potom;
        // The step number expected after the removal. It starts at 1 in each case, so a 0 shows
        // that it was reset.
        qint16 krok;
    };
    // Removing in state 9 goes back to 6, from where the relation can be entered anew, and keeps
    // the step. From 8 and 62 the sequence is given up: state 100 and step 0. Outside the
    // sequence, at 100, nothing moves.
    for (const Pripad& c :
         {Pripad{9, 6, 1}, Pripad{62, 100, 0}, Pripad{8, 100, 0}, Pripad{100, 100, 1}}) {
        SCOPED_TRACE(int(c.stav));
        CBoMzdyStroj stroj;
        stroj.m_mesic.SetObdobi(CAoObdobi(3, 2010));
        CAoPracPomerS& p =
            *stroj.AddPomerNacteny(zmenyPomer(zmenyDen(1, 3, 2010), InitDatumNull()));
        stroj.SetStav(c.stav);
        stroj.SetKrokPomer(1);
        // With all three flags off the only relation can be removed; the next test shows the same
        // removal refused once a check is asked for.
        ASSERT_EQ(stroj.DeletePomer(&p, false, false, false), 0);
        EXPECT_EQ(stroj.GetStav(), c.potom);
        EXPECT_EQ(stroj.GetKrokPomer(), c.krok);
        EXPECT_TRUE(stroj.m_pomery.empty());
        // The month has to let go of the relation too, as it refers to the record that has just
        // been erased.
        EXPECT_TRUE(stroj.m_mesic.m_pomery.empty());
    }
}

TEST_F(PomeryZmenyTest, RemovalChecksStopIt)
{
    CAoPracPomerS& p = nacist(zmenyPomer(zmenyDen(1, 3, 2010), InitDatumNull()));
    // Either of the last two flags is enough to bring in the rule that the only relation cannot be
    // removed. The count below shows that nothing was erased.
    EXPECT_EQ(m_stroj.DeletePomer(&p, false, false, true), 15059);
    EXPECT_EQ(m_stroj.DeletePomer(&p, false, true, false), 15059);
    EXPECT_EQ(m_stroj.GetPocetPomeru(), 1);
}

TEST_F(PomeryZmenyTest, RemovingARelationWithoutPastDataTakesItsPracticeAway)
{
    // The credit sheet ends 2004; relation 1 since 2005, relation 2 added this month; the
    // credit stands at the end of 2010 counting both.
    m_stroj.m_pracovnik.SetZapocetPuvodni(zmenyDen(31, 12, 2004), 3, 0);
    m_stroj.m_pracovnik.SetZapocet(zmenyDen(31, 12, 2004), 3, 0);
    // Ends on the day before relation 2 begins, so the practice runs on with no gap and no
    // overlap.
    nacist(zmenyPomer(zmenyDen(1, 1, 2005), zmenyDen(28, 2, 2010)));
    quint16 cislo = 0;
    m_stroj.AddPomer(cislo, zmenyPomer(zmenyDen(1, 3, 2010), InitDatumNull()), m_dovolena, false);
    EXPECT_TRUE(IsDatumEqual(m_stroj.m_pracovnik.zapocet_datum, zmenyDen(31, 12, 2010)));
    // 3 years from the sheet, five full years 2005 to 2009, then 59 + 306 = 365 days of 2010 over
    // both relations: 3 + 5 + 1 = 9.
    EXPECT_EQ(m_stroj.m_pracovnik.zapocet_roku, 9);

    // Another relation remains, so the rule about the only relation does not stop this removal
    // even with the last flag set.
    ASSERT_EQ(m_stroj.DeletePomer(m_stroj.GetPomer(cislo), false, false, true), 0);
    // Back to the practice at the end of relation 1: 3 years + 1.1.2005 to 28.2.2010.
    EXPECT_TRUE(IsDatumEqual(m_stroj.m_pracovnik.zapocet_datum, zmenyDen(28, 2, 2010)));
    EXPECT_EQ(m_stroj.m_pracovnik.zapocet_roku, 8);
    // January and February 2010 give 31 + 28 = 59 days. The credit is worked out again up to the
    // end of relation 1, so its date moves back as well as its amount.
    EXPECT_EQ(m_stroj.m_pracovnik.zapocet_dnu, 59);
}

} // namespace
