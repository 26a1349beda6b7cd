// Checks of the relation forms in the payroll engine against the current period of a firm:
// errors stop, doubtful changes queue Yes/No questions in the engine's pending warnings.

#include "../PayrollTestSupport.h"
#include "common/CAoObdobiInline.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoMzdyStroj.h"

#include <vector>

namespace {

COleDateTime kontrolaDen(int d, int m, int r)
{
    return InitDatum(quint16(r), quint16(m), quint16(d));
}

CAoPracPomerS kontrolaPomer(const COleDateTime& od, const COleDateTime& do_)
{
    CAoPracPomerS p;
    p.praczac = od;
    p.prackon = do_;
    p.pompopis = QStringLiteral("Mzdová účetní");
    return p;
}

// A firm with data from January 2005 processing March 2010, and an engine whose current
// month is March 2010.
class PomeryKontrolaTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        obdobi(3, 2010);
    }

    void obdobi(quint8 mesic, quint16 rok)
    {
        m_stav->SetKonfigObdobi(1, 2005, 1, 2005, mesic, rok, 0, 0, 0, 0, 0, 0);
        m_stroj.m_mesic.SetObdobi(CAoObdobi(mesic, rok));
    }

    CAoPracPomerS& pridat(const CAoPracPomerS& p)
    {
        CAoPracPomerS& ulozeny = *m_stroj.InsertPomer(p);
        m_stroj.m_mesic.AddPomerMes(&ulozeny);
        return ulozeny;
    }

    qint32 datumy(const CAoPracPomerS* pomer, const COleDateTime* zacatek,
                  const COleDateTime* konec, const COleDateTime* vypoved = nullptr)
    {
        return m_stroj.CheckPomerDatumy(pomer, false, 0, nullptr, nullptr, nullptr, zacatek, konec,
                                        vypoved);
    }

    CBoMzdyStroj m_stroj;
};

TEST_F(PomeryKontrolaTest, OneYearWindow)
{
    obdobi(6, 2010);
    EXPECT_FALSE(m_stroj.IsDatumVOknuRoku(kontrolaDen(1, 6, 2009)));
    EXPECT_TRUE(m_stroj.IsDatumVOknuRoku(kontrolaDen(2, 6, 2009)));
    EXPECT_FALSE(m_stroj.IsDatumVOknuRoku(kontrolaDen(31, 5, 2009)));
    // The first period of the data moves the window's start.
    m_stav->SetKonfigObdobi(1, 2010, 1, 2010, 6, 2010, 0, 0, 0, 0, 0, 0);
    EXPECT_FALSE(m_stroj.IsDatumVOknuRoku(kontrolaDen(2, 6, 2009)));
    EXPECT_TRUE(m_stroj.IsDatumVOknuRoku(kontrolaDen(2, 1, 2010)));
}

TEST_F(PomeryKontrolaTest, RequiredValuesOfANewRelation)
{
    const quint8 druh = 1;
    const QString nazev = QStringLiteral("Účetní");
    const QString prazdny;
    const COleDateTime zacatek = kontrolaDen(1, 3, 2010);
    EXPECT_EQ(m_stroj.CheckPomerDatumy(nullptr, true, 0, &druh, nullptr, &nazev, &zacatek, nullptr,
                                       nullptr),
              15066);
    EXPECT_EQ(m_stroj.CheckPomerDatumy(nullptr, true, 0, &druh, &druh, nullptr, &zacatek, nullptr,
                                       nullptr),
              15051);
    EXPECT_EQ(m_stroj.CheckPomerDatumy(nullptr, false, 0, nullptr, nullptr, &prazdny, &zacatek,
                                       nullptr, nullptr),
              15051);
    EXPECT_EQ(
        m_stroj.CheckPomerDatumy(nullptr, true, 0, &druh, &druh, &nazev, nullptr, nullptr, nullptr),
        15050);
    const COleDateTime prazdne = InitDatumNull();
    EXPECT_EQ(datumy(nullptr, &prazdne, nullptr), 15050);
    // Without `uplny` and without a start, no start check runs.
    EXPECT_EQ(datumy(nullptr, nullptr, nullptr), 0);
    // An end before the start is refused before any other date check.
    const COleDateTime konec = kontrolaDen(10, 3, 2010);
    const COleDateTime pozdejsiZacatek = kontrolaDen(11, 3, 2010);
    EXPECT_EQ(datumy(nullptr, &pozdejsiZacatek, &konec), 15052);
    EXPECT_TRUE(m_stroj.m_varovani.empty());
}

TEST_F(PomeryKontrolaTest, CompleteCheckNormalisesThePractice)
{
    CAoPracPomerS hodnoty = kontrolaPomer(kontrolaDen(1, 3, 2010), InitDatumNull());
    hodnoty.praxe_roku = 2;
    hodnoty.praxe_dnu = 400;
    const quint8 druh = 1;
    EXPECT_EQ(m_stroj.CheckPomer(nullptr, true, &druh, &druh, hodnoty), 0);
    EXPECT_EQ(hodnoty.praxe_roku, 3);
    EXPECT_EQ(hodnoty.praxe_dnu, 35);
}

TEST_F(PomeryKontrolaTest, NewRelationStartingInThePast)
{
    const COleDateTime zacatek = kontrolaDen(1, 1, 2010);
    EXPECT_EQ(datumy(nullptr, &zacatek, nullptr), 1);
    EXPECT_EQ(m_stroj.GetHlaseni(0), 10050);
    EXPECT_EQ(m_stroj.GetHlaseni(1), 0);
}

TEST_F(PomeryKontrolaTest, StartMovedIntoTheNextMonthWithAdvances)
{
    CAoPracPomerS& p = pridat(kontrolaPomer(kontrolaDen(1, 3, 2010), InitDatumNull()));
    const COleDateTime novy = kontrolaDen(1, 4, 2010);
    EXPECT_EQ(datumy(&p, &novy, nullptr), 0);

    CBoSrazkaS zaloha;
    zaloha.kod = 4000;
    zaloha.hodnota = 1500;
    m_stroj.m_mesic.AddSrazka(zaloha);
    EXPECT_EQ(datumy(&p, &novy, nullptr), 15062);
    // Within the month the advance does not matter.
    const COleDateTime vMesici = kontrolaDen(20, 3, 2010);
    EXPECT_EQ(datumy(&p, &vMesici, nullptr), 0);
}

TEST_F(PomeryKontrolaTest, StartOfAPastRelationMoved)
{
    CAoPracPomerS& p = pridat(kontrolaPomer(kontrolaDen(1, 6, 2009), InitDatumNull()));
    const COleDateTime pozdeji = kontrolaDen(1, 7, 2009);
    EXPECT_EQ(datumy(&p, &pozdeji, nullptr), 15055);
    // Earlier, with the old start inside the window: question 10050, and the premium discount
    // of 2009 is touched (10224).
    const COleDateTime drive = kontrolaDen(1, 5, 2009);
    EXPECT_EQ(datumy(&p, &drive, nullptr), 2);
    EXPECT_EQ(m_stroj.m_varovani, (std::vector<qint32>{10050, 10224}));
}

TEST_F(PomeryKontrolaTest, AgeOfFifteen)
{
    // Born 1 May 1995: 15 years old on 1 May 2010.
    m_stroj.m_pracovnik.rodne_cislo = QStringLiteral("9505011234");
    const COleDateTime narozeniny = kontrolaDen(1, 5, 2010);
    EXPECT_EQ(datumy(nullptr, &narozeniny, nullptr), 0);
    const COleDateTime denPred = kontrolaDen(30, 4, 2010);
    EXPECT_EQ(datumy(nullptr, &denPred, nullptr), 1);
    EXPECT_EQ(m_stroj.GetHlaseni(0), 10053);
}

// A birth number from which no birth date follows says nothing about the age; asking whether
// a person under 15 is employed would come up for every start date.
TEST_F(PomeryKontrolaTest, NoAgeQuestionWithoutABirthDate)
{
    const COleDateTime zacatek = kontrolaDen(1, 4, 2010);
    for (const QString& rc : {QString(), QStringLiteral("ABC"), QStringLiteral("0000001234")}) {
        SCOPED_TRACE(rc.toStdString());
        m_stroj.m_pracovnik.rodne_cislo = rc;
        EXPECT_EQ(datumy(nullptr, &zacatek, nullptr), 0);
    }
    EXPECT_TRUE(m_stroj.m_varovani.empty());
}

TEST_F(PomeryKontrolaTest, EndDates)
{
    CAoPracPomerS& p = pridat(kontrolaPomer(kontrolaDen(1, 1, 2008), kontrolaDen(31, 12, 2009)));
    const COleDateTime drive = kontrolaDen(30, 11, 2009);
    EXPECT_EQ(datumy(&p, nullptr, &drive), 15054);
    EXPECT_TRUE(m_stroj.m_varovani.empty());

    // Clearing the stored end: 10058, and 10224 since the stored end lies in 2009.
    const COleDateTime prazdne = InitDatumNull();
    EXPECT_EQ(datumy(&p, nullptr, &prazdne), 2);
    EXPECT_EQ(m_stroj.m_varovani, (std::vector<qint32>{10058, 10224}));
}

TEST_F(PomeryKontrolaTest, EndOfARunningRelationPutIntoAClosedMonth)
{
    CAoPracPomerS& p = pridat(kontrolaPomer(kontrolaDen(1, 1, 2008), InitDatumNull()));
    const COleDateTime unor = kontrolaDen(15, 2, 2010);
    EXPECT_EQ(datumy(&p, nullptr, &unor), 1);
    EXPECT_EQ(m_stroj.m_varovani, (std::vector<qint32>{10059}));
    // The last day of February: the day after lies in the current month.
    m_stroj.m_varovani.clear();
    const COleDateTime konecUnora = kontrolaDen(28, 2, 2010);
    EXPECT_EQ(datumy(&p, nullptr, &konecUnora), 0);
}

TEST_F(PomeryKontrolaTest, NoticeDateOf2009)
{
    obdobi(1, 2010);
    CAoPracPomerS& p = pridat(kontrolaPomer(kontrolaDen(1, 1, 2008), InitDatumNull()));
    const COleDateTime vypoved = kontrolaDen(15, 12, 2009);
    EXPECT_EQ(datumy(&p, nullptr, nullptr, &vypoved), 1);
    EXPECT_EQ(m_stroj.GetHlaseni(0), 10225);
    // The same date again is no change.
    p.pracvyp = vypoved;
    m_stroj.m_varovani.clear();
    EXPECT_EQ(datumy(&p, nullptr, nullptr, &vypoved), 0);
    // 2010 dates only: nothing to ask.
    const COleDateTime leden = kontrolaDen(15, 1, 2010);
    p.pracvyp = InitDatumNull();
    EXPECT_EQ(datumy(&p, nullptr, nullptr, &leden), 0);
}

TEST_F(PomeryKontrolaTest, PriorCodeFolding)
{
    m_stroj.m_varovani = {10050, 10053};
    struct Pripad
    {
        qint32 predchozi;
        qint32 vysledek;
    };
    for (const Pripad& c : {Pripad{15051, 15051}, Pripad{10050, 2}, Pripad{14989, 2},
                            Pripad{14990, 0}, Pripad{7, 7}, Pripad{300, 0}, Pripad{0, 0}}) {
        SCOPED_TRACE(c.predchozi);
        EXPECT_EQ(m_stroj.CheckPomerUvazek(nullptr, true, c.predchozi), c.vysledek);
        EXPECT_EQ(m_stroj.CheckPomerDovolena(nullptr, true, c.predchozi), c.vysledek);
    }
    // An error handed on stops the date check before it looks at anything.
    const COleDateTime prazdne = InitDatumNull();
    EXPECT_EQ(m_stroj.CheckPomerDatumy(nullptr, true, 15066, nullptr, nullptr, nullptr, &prazdne,
                                       nullptr, nullptr),
              15066);
}

TEST_F(PomeryKontrolaTest, RemovingTheOnlyRelation)
{
    CAoPracPomerS& p = pridat(kontrolaPomer(kontrolaDen(1, 3, 2010), InitDatumNull()));
    EXPECT_EQ(m_stroj.CheckZruseniPomeru(p, false), 15059);
    EXPECT_EQ(m_stroj.m_varovani, (std::vector<qint32>{10051}));
    EXPECT_EQ(m_stroj.CheckZruseniPomeru(p, true), 2);
}

TEST_F(PomeryKontrolaTest, RemovingARelationWithPastData)
{
    pridat(kontrolaPomer(kontrolaDen(1, 1, 2005), InitDatumNull()));
    CAoPracPomerS& p = pridat(kontrolaPomer(kontrolaDen(1, 1, 2008), InitDatumNull()));
    // February, a kept past month, shows working time of the relation: it has past data.
    CBoPracMes odpracovany(CAoObdobi(2, 2010));
    odpracovany.AddPomerMes(&p);
    odpracovany.FindPomer(p.cislo_pp)
        ->AddPolozka(CBoMzdaS(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6000, 1));
    odpracovany.SetUvazekPomeru(p.cislo_pp, 1.0);
    m_stroj.m_cache.emplace(GetObdobiKod(CAoObdobi(2, 2010)), odpracovany);
    EXPECT_FALSE(m_stroj.IsPomerBezMinulosti(p));
    EXPECT_EQ(m_stroj.CheckZruseniPomeru(p, false), 15057);
    p.prackon = kontrolaDen(31, 12, 2009);
    EXPECT_EQ(m_stroj.CheckZruseniPomeru(p, false), 15058);
    // Ended before the 12-month window, after the credit sheet's date: 10052.
    p.prackon = kontrolaDen(31, 1, 2009);
    m_stroj.m_pracovnik.zap_puv_datum = kontrolaDen(31, 12, 2004);
    EXPECT_EQ(m_stroj.CheckZruseniPomeru(p, false), 1);
    EXPECT_EQ(m_stroj.GetHlaseni(0), 10052);
    EXPECT_TRUE(m_stroj.m_varovani.size() == 1);
    // An agreement's working-time item without a weekly load still marks the month accounted.
    m_stroj.m_cache.begin()->second.SetUvazekPomeru(p.cislo_pp, 0.0);
    EXPECT_FALSE(m_stroj.IsPomerBezMinulosti(p));

    // February read into the cache without working time of the relation: no past data.
    m_stroj.m_cache.clear();
    CBoPracMes unor(CAoObdobi(2, 2010));
    unor.AddPomerMes(&p);
    m_stroj.m_cache.emplace(GetObdobiKod(CAoObdobi(2, 2010)), unor);
    p.prackon = InitDatumNull();
    EXPECT_TRUE(m_stroj.IsPomerBezMinulosti(p));
}

// The practice at a relation's end, for ends inside the 12-month window (April 2009 on).
TEST_F(PomeryKontrolaTest, PracticeAtTheEndOfARelation)
{
    m_stroj.m_pracovnik.SetZapocet(kontrolaDen(31, 12, 2008), 2, 0);
    pridat(kontrolaPomer(kontrolaDen(1, 1, 2008), kontrolaDen(31, 12, 2009)));
    pridat(kontrolaPomer(kontrolaDen(1, 1, 2008), kontrolaDen(31, 3, 2009)));
    pridat(kontrolaPomer(kontrolaDen(1, 1, 2010), InitDatumNull()));
    int roky = 0;
    int dny = 0;
    ASSERT_TRUE(m_stroj.GetPraxeKKonciPomeru(m_stroj.FindPomer(1), roky, dny));
    EXPECT_EQ(roky, 3);
    EXPECT_EQ(dny, 0);
    EXPECT_FALSE(m_stroj.GetPraxeKKonciPomeru(m_stroj.FindPomer(2), roky, dny));
    EXPECT_FALSE(m_stroj.GetPraxeKKonciPomeru(m_stroj.FindPomer(3), roky, dny));
    EXPECT_FALSE(m_stroj.GetPraxeKKonciPomeru(m_stroj.FindPomer(9), roky, dny));
}

TEST_F(PomeryKontrolaTest, NoRemovalWhileAPastPeriodIsSelected)
{
    CAoPracPomerS& p = pridat(kontrolaPomer(kontrolaDen(1, 3, 2010), InitDatumNull()));
    m_stav->SelectMinuleObdobi(CAoObdobi(2, 2010));
    EXPECT_EQ(m_stroj.CheckZruseniPomeru(p, true), 15070);
    EXPECT_TRUE(m_stroj.m_varovani.empty());
    m_stav->ResetObdobi();
}

} // namespace
