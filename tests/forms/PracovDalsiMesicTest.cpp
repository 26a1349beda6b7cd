// Between the two closings of January 2010 (the first settlement paid, the month not closed) a
// new employee of a department of group 1 is entered by the clerk in February, the month that
// group is paid in next, while the firm stays in January.

#include "PomerFixture.h"
#include "common/CAoObdobi.h"
#include "db/CDaoZulpasDataPracovnik.h"
#include "db/DaoTestSupport.h"
#include "forms/CBoKPracovWiz.h"
#include "forms/CBoKUtvarWiz.h"
#include "forms/CBoKXPuvazWiz.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoUzivatel.h"
#include "support/KontextTestu.h"

#include <QList>
#include <functional>
#include <gtest/gtest.h>

namespace {

const CAoObdobi kLeden(1, 2010);
const CAoObdobi kUnor(2, 2010);

class PracovDalsiMesicTest : public PomerTest
{
protected:
    void SetUp() override
    {
        PomerTest::SetUp();
        CBoKUtvarWiz wiz(nullptr, 0, ParamKontextu(casovyStav));
        wiz.m_nazev = QStringLiteral("Dílna");
        wiz.m_uzivatel = casovyStav.GetUzivatelRef().GetId();
        wiz.m_zeme = 1;
        wiz.m_vyuctGr = 1;
        ASSERT_EQ(wiz.Validate(0), 0);
        ASSERT_EQ(wiz.Save(0), 0);
        skupina1 = wiz.m_id;
        ASSERT_TRUE(casovyStav.IsUtvarSkupina1(skupina1));
        // What the first settlement of the month leaves.
        casovyStav.SetMeziUzaverkami(true);
    }

    // Jana Nováková typed into the employee form of the clerk's "Nový pracovník" in the
    // department `utvarPracovnice`; the form's result.
    int zadat(qint32 utvarPracovnice, const std::function<void(CBoKPracovWiz&)>& uprava = {})
    {
        stroj().NovyPracovnikUrednika();
        CBoKPracovWiz w(nullptr, 0, ParamKontextu(casovyStav));
        w.ClearForNew();
        vyplnitPracovnici(w);
        w.m_utvar = utvarPracovnice;
        if (uprava)
            uprava(w);
        if (const int kontrola = w.Validate(0); kontrola != 0)
            return kontrola;
        return w.Save(0);
    }

    // The relation from `zacatek` and its 40-hour week with a full load, as the sequence's
    // relation and working-time steps store them.
    void pomerSUvazkem(const COleDateTime& zacatek)
    {
        ASSERT_NO_FATAL_FAILURE(dalsiPomer(1, 1, zacatek));
        ASSERT_NO_FATAL_FAILURE(uvazekTydne(2400));
    }

    // The working-time form of the first relation saved with a week of `minut` minutes as
    // regime, load and working time.
    void uvazekTydne(int minut)
    {
        CBoKXPuvazWiz uvazek(nullptr, 0, ParamKontextu(casovyStav));
        ASSERT_EQ(uvazek.LoadPomer(stroj(), stroj().GetPomer(1)), 0);
        uvazek.m_rozvrh = 1;
        uvazek.m_rezimMinut = minut;
        uvazek.m_uvazekMinut = minut;
        uvazek.m_pracDobaPolozka = 0;
        uvazek.m_pracDobaMinut = minut;
        ASSERT_EQ(uvazek.Validate(0), 0);
        ASSERT_EQ(uvazek.Save(0), 0);
    }

    // Jana entered by the clerk in the group-1 department with her relation from 1 February,
    // stored in February and let go: the employee whose month has moved on while the firm is
    // in January. Her id.
    qint32 ulozenaVUnoru()
    {
        EXPECT_EQ(zadat(skupina1), 0);
        pomerSUvazkem(COleDateTime(2010, 2, 1, 0, 0, 0));
        stroj().SetStav(CBoMzdyStroj::kStavHotovo);
        const qint32 id = stroj().UlozitAZavrit();
        EXPECT_GT(id, 0);
        ocekavatLeden();
        return id;
    }

    // Petr Novák (850512/0008: 850512000 = 11 x 77319272 + 8), personal number 102, entered in
    // the firm's other department and stored in January with his relation from 1 January.
    qint32 ulozenyVLednu()
    {
        EXPECT_EQ(zadat(utvar,
                        [](CBoKPracovWiz& w) {
                            w.m_rodneCislo = QStringLiteral("8505120008");
                            w.m_pohlavi = 1;
                            w.m_osobniCislo = QStringLiteral("102");
                            w.m_rodnePrijmeni = w.m_prijmeni = QStringLiteral("Novák");
                            w.m_jmeno = QStringLiteral("Petr");
                        }),
                  0);
        pomerSUvazkem(COleDateTime(2010, 1, 1, 0, 0, 0));
        stroj().SetStav(CBoMzdyStroj::kStavHotovo);
        const qint32 id = stroj().UlozitAZavrit();
        EXPECT_GT(id, 0);
        return id;
    }

    void ocekavatUnor()
    {
        EXPECT_EQ(casovyStav.GetAktualni(), kUnor);
        EXPECT_TRUE(casovyStav.IsDalsiMesic());
        EXPECT_TRUE(stroj().IsObdobiPosunuto());
        EXPECT_EQ(stroj().m_mesic.GetObdobi(), kUnor);
    }

    // The employee's items of the code in the month (period code), "hodnota|sazba" each.
    QString polozky(const QString& tabulka, qint32 id, int kod, int mesic)
    {
        return Value(QStringLiteral("SELECT group_concat(hodnota || '|' || sazba, ',') FROM %1 "
                                    "WHERE pracovnik_id = %2 AND kod = %3 AND mesic = %4")
                         .arg(tabulka)
                         .arg(id)
                         .arg(kod)
                         .arg(mesic))
            .toString();
    }

    void ocekavatLeden()
    {
        EXPECT_EQ(casovyStav.GetAktualni(), kLeden);
        EXPECT_FALSE(casovyStav.IsDalsiMesic());
        EXPECT_FALSE(stroj().IsObdobiPosunuto());
    }

    qint32 skupina1 = 0;
};

// The employee is entered and stored in February; January, where the firm still is, gets his
// department, accounting and working-time items alone, so that its lists show him. Closing him
// brings the firm back to January.
TEST_F(PracovDalsiMesicTest, ANewEmployeeOfGroupOneIsStoredInTheNextMonth)
{
    ASSERT_EQ(zadat(skupina1), 0);
    EXPECT_EQ(casovyStav.GetAktualni(), kUnor);
    EXPECT_TRUE(casovyStav.IsDalsiMesic());
    EXPECT_EQ(stroj().m_mesic.GetObdobi(), kUnor);
    EXPECT_EQ(stroj().m_pracovnik.pocitane_obdobi, kUnor);
    ASSERT_NO_FATAL_FAILURE(pomerSUvazkem(COleDateTime(2010, 2, 1, 0, 0, 0)));
    stroj().SetStav(CBoMzdyStroj::kStavHotovo);
    ASSERT_TRUE(stroj().SavePracovnik());
    const qint32 id = stroj().GetPracovnikId();
    ASSERT_GT(id, 0);

    // Period codes: month + 100 x (year mod 100), so 1002 for February and 1001 for January.
    EXPECT_EQ(prac(QStringLiteral("pocitane_obdobi"), id), "1002");
    // 6100: the department at the start of the month and now, both the group-1 one.
    const QString utvarDilna = QStringLiteral("%1|%1").arg(skupina1);
    EXPECT_EQ(polozky(QStringLiteral("DAN"), id, 6100, 1002), utvarDilna);
    EXPECT_EQ(polozky(QStringLiteral("DAN"), id, 6100, 1001), utvarDilna);
    // 6101: no cost objects chosen, one item each month.
    EXPECT_EQ(polozky(QStringLiteral("DAN"), id, 6101, 1002), "0|0");
    EXPECT_EQ(polozky(QStringLiteral("DAN"), id, 6101, 1001), "0|0");
    // 6000: regime 2400 / 5 = 480 and load 2400 / 5 = 480 minutes a day.
    EXPECT_EQ(polozky(QStringLiteral("MZDA"), id, 6000, 1002), "480|480");
    EXPECT_EQ(polozky(QStringLiteral("MZDA"), id, 6000, 1001), "480|480");
    // The January rows carry the group mark the first settlement's selection reads: the
    // employee is among the group-1 employees of January, not among those the closing pays.
    QList<qint32> skupinaA;
    QList<qint32> skupinaB;
    CDaoZulpasDataPracovnik& vyber = *casovyStav.GetData<CDaoZulpasDataPracovnik>();
    vyber.LoadPracovnikIdList(kLeden, skupinaA, false, true, false);
    vyber.LoadPracovnikIdList(kLeden, skupinaB, false, false, true);
    EXPECT_TRUE(skupinaA.contains(id));
    EXPECT_FALSE(skupinaB.contains(id));

    stroj().ClosePracovnik();
    ocekavatLeden();
    EXPECT_EQ(stroj().m_mesic.GetObdobi(), kLeden);
}

// A department of another group, or the same employee entered by an import (NovyPracovnik),
// stays in January with the firm and writes no other month.
TEST_F(PracovDalsiMesicTest, OtherDepartmentsAndImportsStayInTheFirmsMonth)
{
    ASSERT_EQ(zadat(utvar), 0);
    ocekavatLeden();
    EXPECT_EQ(stroj().m_pracovnik.pocitane_obdobi, kLeden);
    stroj().ResetPracovnik();

    stroj().NovyPracovnik();
    CBoKPracovWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.ClearForNew();
    vyplnitPracovnici(w);
    w.m_utvar = skupina1;
    ASSERT_EQ(w.Save(0), 0);
    ocekavatLeden();
    ASSERT_NO_FATAL_FAILURE(pomerSUvazkem(COleDateTime(2010, 1, 1, 0, 0, 0)));
    stroj().SetStav(CBoMzdyStroj::kStavHotovo);
    ASSERT_TRUE(stroj().SavePracovnik());
    const qint32 id = stroj().GetPracovnikId();
    EXPECT_EQ(prac(QStringLiteral("pocitane_obdobi"), id), "1001");
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM DAN WHERE pracovnik_id = %1 AND mesic "
                                   "<> 1001")
                        .arg(id))
                  .toInt(),
              0);
    stroj().ClosePracovnik();
    ocekavatLeden();
}

// Every way the clerk's employee leaves the engine unsaved gives the firm its month back: the
// sequence broken off (reset), or closed; a form the check refuses never moves it.
TEST_F(PracovDalsiMesicTest, TheFirmIsBackInItsMonthOnEveryWayOut)
{
    // No birth surname: 15001, refused before the employee reaches the engine.
    stroj().NovyPracovnikUrednika();
    CBoKPracovWiz w(nullptr, 0, ParamKontextu(casovyStav));
    w.ClearForNew();
    vyplnitPracovnici(w);
    w.m_utvar = skupina1;
    w.m_rodnePrijmeni.clear();
    EXPECT_EQ(w.Validate(0), 15001);
    ocekavatLeden();

    ASSERT_EQ(zadat(skupina1), 0);
    ASSERT_EQ(casovyStav.GetAktualni(), kUnor);
    stroj().ResetPracovnik();
    ocekavatLeden();
    EXPECT_EQ(Pocet(QStringLiteral("PRAC")), 0);

    // Closed before the sequence reached a state that stores: nothing is written.
    ASSERT_EQ(zadat(skupina1), 0);
    ASSERT_EQ(casovyStav.GetAktualni(), kUnor);
    stroj().ClosePracovnik();
    ocekavatLeden();
    EXPECT_EQ(Pocet(QStringLiteral("PRAC")), 0);

    // A save refused for its values (a relation no form lets through: it ends before it
    // begins) stores nothing and keeps the employee a month ahead; dropping him then brings
    // the firm back.
    ASSERT_EQ(zadat(skupina1), 0);
    ASSERT_NO_FATAL_FAILURE(pomerSUvazkem(COleDateTime(2010, 2, 1, 0, 0, 0)));
    stroj().GetPomer(1)->prackon = COleDateTime(2010, 1, 15, 0, 0, 0);
    stroj().SetStav(CBoMzdyStroj::kStavHotovo);
    RecordingHandler chyby;
    EXPECT_FALSE(stroj().SavePracovnik());
    EXPECT_EQ(chyby.errors.size(), 1);
    EXPECT_EQ(Pocet(QStringLiteral("PRAC")), 0);
    EXPECT_EQ(casovyStav.GetAktualni(), kUnor);
    stroj().ResetPracovnik();
    ocekavatLeden();
}

// A loop that opens employees for its own work (a report's sources, the pay run, an import)
// opens the stored employee with the firm's month: it finds him a month ahead and is refused
// as before, and the firm's month does not move under it.
TEST_F(PracovDalsiMesicTest, ALoopOpeningTheEmployeeNeverMovesTheMonth)
{
    const qint32 id = ulozenaVUnoru();
    ASSERT_FALSE(HasFailure());
    for (const bool jenProCteni : {true, false}) {
        EXPECT_EQ(stroj().OpenPracovnik(id, jenProCteni), CBoMzdyStroj::kChybaObdobi);
        ocekavatLeden();
        EXPECT_FALSE(stroj().IsOtevren());
    }
}

// The clerk opens the stored Jana for work: the firm is in February with her, the month she is
// worked in; her working time changed there is stored in February alone, and letting her go
// brings the firm back to January.
TEST_F(PracovDalsiMesicTest, TheClerkWorksOnTheStoredEmployeeInHerMonth)
{
    const qint32 id = ulozenaVUnoru();
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(stroj().OpenPracovnikUrednika(id), 0);
    ocekavatUnor();
    EXPECT_TRUE(stroj().IsOtevren());
    // A 32-hour week: 1920 / 5 = 384 minutes a day.
    ASSERT_NO_FATAL_FAILURE(uvazekTydne(1920));
    stroj().ClosePracovnik();
    ocekavatLeden();
    EXPECT_EQ(stroj().m_mesic.GetObdobi(), kLeden);
    EXPECT_EQ(polozky(QStringLiteral("MZDA"), id, 6000, 1002), "384|384");
    // January keeps the working time written when she was entered: 2400 / 5 = 480.
    EXPECT_EQ(polozky(QStringLiteral("MZDA"), id, 6000, 1001), "480|480");
    EXPECT_EQ(prac(QStringLiteral("pocitane_obdobi"), id), "1002");

    // Opened again and dropped unsaved (reset): the firm is in January too.
    ASSERT_EQ(stroj().OpenPracovnikUrednika(id), 0);
    ocekavatUnor();
    stroj().ResetPracovnik();
    ocekavatLeden();
    EXPECT_FALSE(stroj().IsOtevren());
}

// Choosing another employee lets the one a month ahead go first: the firm is in January
// before the other is read, and he opens there, by the clerk or by a loop, moved by neither.
TEST_F(PracovDalsiMesicTest, AnotherEmployeeChosenOpensInTheFirmsMonth)
{
    const qint32 jana = ulozenaVUnoru();
    const qint32 petr = ulozenyVLednu();
    ASSERT_FALSE(HasFailure());
    for (const bool urednik : {true, false}) {
        ASSERT_EQ(stroj().OpenPracovnikUrednika(jana), 0);
        ocekavatUnor();
        EXPECT_EQ(urednik ? stroj().OpenPracovnikUrednika(petr) : stroj().OpenPracovnik(petr), 0);
        ocekavatLeden();
        EXPECT_EQ(stroj().GetPracovnikId(), petr);
        EXPECT_EQ(stroj().m_mesic.GetObdobi(), kLeden);
        stroj().ClosePracovnik();
    }
}

// Only between the two closings is she opened a month ahead: once the month is closed (the flag
// clear) the clerk's open of her is refused as any other, and the month stays.
TEST_F(PracovDalsiMesicTest, OutsideTheClosingsTheClerksOpenIsRefused)
{
    const qint32 id = ulozenaVUnoru();
    ASSERT_FALSE(HasFailure());
    casovyStav.SetMeziUzaverkami(false);
    EXPECT_EQ(stroj().OpenPracovnikUrednika(id), CBoMzdyStroj::kChybaObdobi);
    ocekavatLeden();
    EXPECT_FALSE(stroj().IsOtevren());
}

} // namespace
