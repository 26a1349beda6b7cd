// The data fixes an employee gets after the data set was upgraded from an older version, on
// employees saved and computed by the engine.

#include "CelyMesicFixture.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPomerDovRok.h"
#include "common/CAoPomerPraxS.h"
#include "common/DatumInline.h"
#include "db/CDaoProgress.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoStavMes.h"
#include "payroll/jobs/CBoKonverzeMzdyStroj.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <initializer_list>

namespace {

class KonverzeTestProgress : public CDaoProgress
{
public:
    void Create(int, const QString&) override {}
    void SetMessage(const QString&) override {}
    void SetRange(int, int) override {}
    void StepIt() override {}
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
};

class CBoMzdyStrojKonverzeTest : public CelyMesicFixture
{
protected:
    CAoPracPomerS& pomer(CBoMzdyStroj& s, quint16 cislo = 1)
    {
        for (CAoPracPomerS& p : s.m_pomery)
            if (p.cislo_pp == cislo)
                return p;
        ADD_FAILURE() << "no relation " << cislo;
        return s.m_pomery.front();
    }
    static const CBoNeprS* nahrada(const CBoPracMes& mesic) { return nepr(mesic, kNahradaPN, 1); }

    // A DAN row of 2010 as an older version stored it, with sequence number 1.
    struct DanRadek2010
    {
        quint8 mesic;
        quint8 odkud;
        quint16 kod;
        qint32 hodnota;
        qint32 pocdal;
        quint16 informace;
        qint32 cislo_stred;
    };
    static quint16 klic2010(quint8 mesic) { return GetObdobiKod(CAoObdobi(mesic, 2010)); }
    void vlozDan2010(qint32 id, std::initializer_list<DanRadek2010> radky)
    {
        for (const DanRadek2010& r : radky)
            sql(QStringLiteral("INSERT INTO DAN (firma_id, pracovnik_id, mesic, odkud, kod, "
                               "cislo, hodnota, sazba, pocjed, pocdal, informace, cislo_stred) "
                               "VALUES (1, %1, %2, %3, %4, 1, %5, 0, 0, %6, %7, %8)")
                    .arg(id)
                    .arg(klic2010(r.mesic))
                    .arg(r.odkud)
                    .arg(r.kod)
                    .arg(r.hodnota)
                    .arg(r.pocdal)
                    .arg(r.informace)
                    .arg(r.cislo_stred));
    }
    QVariant dan2010(qint32 id, quint8 mesic, quint8 odkud, quint16 kod, const char* sloupec)
    {
        return value(QStringLiteral("SELECT %1 FROM DAN WHERE pracovnik_id=%2 AND mesic=%3 AND "
                                    "odkud=%4 AND kod=%5 AND cislo=1")
                         .arg(QLatin1String(sloupec))
                         .arg(id)
                         .arg(klic2010(mesic))
                         .arg(odkud)
                         .arg(kod));
    }
};

} // namespace

// A sickness insurance start before 1996 is moved to the start of work unless the relation
// keeps its own start (permanent flag 0x40); 1996 and later and an empty start stay.
TEST_F(CBoMzdyStrojKonverzeTest, TheFixOfFiveTwoMovesOnlyOldSicknessStarts)
{
    struct Pripad
    {
        COleDateTime nempzac;
        quint16 trvale;
        COleDateTime ocekavano;
    };
    const COleDateTime prace = InitDatum(1990, 3, 1);
    const std::vector<Pripad> pripady = {
        {InitDatum(1995, 1, 1), 0, prace},
        {InitDatum(1996, 1, 1), 0, InitDatum(1996, 1, 1)},
        {InitDatumNull(), 0, InitDatumNull()},
        {InitDatum(1995, 1, 1), 0x40, InitDatum(1995, 1, 1)},
    };
    CBoMzdyStroj& s = spocitej(3, 2010, 20000);
    for (const Pripad& p : pripady) {
        CAoPracPomerS& r = pomer(s);
        r.praczac = prace;
        r.nempzac = p.nempzac;
        r.zapoc_trvale = p.trvale;
        s.Konverze502();
        EXPECT_TRUE(IsDatumEqual(r.nempzac, p.ocekavano));
    }
}

// Kinds of the table up to 2008 become the kinds of 2009: 57 is 7 with flag 50 (7 → 24, which
// also leaves sickness insurance, bit 0x20), 21 → 40, 0 → 1.
TEST_F(CBoMzdyStrojKonverzeTest, TheFirstRunOfNineHundredRecodesTheKindsOfRelation)
{
    Pomer a, b, c;
    b.cislo = 2;
    c.cislo = 3;
    CBoMzdyStroj& s = spocitej(3, 2010, {a, b, c});
    pomer(s, 1).druh = 57;
    pomer(s, 2).druh = 21;
    pomer(s, 3).druh = 0;
    for (CAoPracPomerS& p : s.m_pomery)
        p.zapoc_mesice = 0;
    s.Konverze900Prvni();
    EXPECT_EQ(pomer(s, 1).druh, 7);
    EXPECT_EQ(pomer(s, 1).druh07, 24);
    EXPECT_EQ(pomer(s, 1).zapoc_mesice & 0x20, 0x20);
    EXPECT_EQ(pomer(s, 2).druh07, 40);
    EXPECT_EQ(pomer(s, 2).zapoc_mesice & 0x20, 0);
    EXPECT_EQ(pomer(s, 3).druh07, 1);
}

// A relation without previous employment gets one period: the firm, the job, from the start of
// work; ending 31 December 2005 it counts 365 days (1 January to 31 December, both included).
// A relation that has a period keeps its list.
TEST_F(CBoMzdyStrojKonverzeTest, TheFixOfEightTwoAddsThePeriodOfTheRelationItself)
{
    Pomer a, b;
    b.cislo = 2;
    CBoMzdyStroj& s = spocitej(3, 2010, {a, b});
    CAoPracPomerS& prvni = pomer(s, 1);
    prvni.praczac = InitDatum(2005, 1, 1);
    prvni.prackon = InitDatum(2005, 12, 31);
    prvni.funkce = QStringLiteral("Účetní");
    prvni.praxe.clear();
    CAoPracPomerS& druhy = pomer(s, 2);
    druhy.praxe.clear();
    CAoPomerPraxS drivejsi;
    drivejsi.zamestnavatel = QStringLiteral("Jiná firma");
    drivejsi.praxe_zac = InitDatum(2000, 1, 1);
    drivejsi.praxe_kon = InitDatum(2004, 12, 31);
    druhy.AddPraxe(drivejsi);

    s.Konverze802();

    ASSERT_EQ(prvni.praxe.size(), 1u);
    const CAoPomerPraxS& p = prvni.praxe.front();
    EXPECT_EQ(p.cislo, 1);
    EXPECT_EQ(p.zamestnavatel, QStringLiteral("Firma"));
    EXPECT_EQ(p.pozice, QStringLiteral("Účetní"));
    EXPECT_TRUE(IsDatumEqual(p.praxe_zac, InitDatum(2005, 1, 1)));
    EXPECT_TRUE(IsDatumEqual(p.praxe_kon, InitDatum(2999, 12, 31)));
    EXPECT_EQ(p.kraceni_kod, 5732);
    EXPECT_EQ(p.delka_dny, 365);
    ASSERT_EQ(druhy.praxe.size(), 1u);
    EXPECT_EQ(druhy.praxe.front().zamestnavatel, QStringLiteral("Jiná firma"));
}

// The special tariff 'f' (low byte 102) becomes 3072 in months from April 2009; March keeps it.
TEST_F(CBoMzdyStrojKonverzeTest, TheSecondRunOfNineTwoRecodesTheSpecialTariffFromApril2009)
{
    for (const auto& [mesic, ocekavano] :
         std::vector<std::pair<quint8, quint16>>{{3, 0x0166}, {4, 3072}}) {
        CBoMzdyStroj& s = spocitej(mesic, 2009, 20000);
        pomer(s).tarzv_kod = 0x0166;
        s.Konverze902();
        EXPECT_EQ(pomer(s).tarzv_kod, ocekavano) << int(mesic);
        s.ResetPracovnik();
    }
}

// From January 2010 a state-insured person's base of December 2009 (5 013 Kč) becomes the
// base of 2010 (5 355 Kč); another base stays, and December 2009 keeps it. A court-ordered
// claim (method 135) kept back (0x0010 | 0x0020) loses its rate; one with 0x0010 alone keeps
// it. A retirement date entered by hand (2) stays.
TEST_F(CBoMzdyStrojKonverzeTest, TheFixOfTenHundredRaisesTheStateBaseAndClearsKeptBackRates)
{
    struct Pripad
    {
        quint8 mesic;
        quint16 rok;
        qint32 ocekavano;
    };
    for (const Pripad& p : {Pripad{1, 2010, 5355}, Pripad{12, 2009, 5013}}) {
        CBoMzdyStroj& s = spocitej(p.mesic, p.rok, {Pomer{}}, [](CBoMzdyStroj& stroj) {
            CBoMzdaS stat = celyPolozka(3014, 0);
            stat.pocjed = 5013;
            stroj.m_mesic.InsertPolozka(stat);
            CBoMzdaS jiny = celyPolozka(3014, 0, 0, 0, 2);
            jiny.pocjed = 4000;
            stroj.m_mesic.InsertPolozka(jiny);
            CBoSrazkaS zadrzena(celyPolozka(kExekuce, 0, 500, 0x0030));
            stroj.m_mesic.AddSrazka(zadrzena);
            CBoSrazkaS jina(celyPolozka(kExekuce, 0, 700, 0x0010, 2));
            stroj.m_mesic.AddSrazka(jina);
        });
        s.m_pracovnik.duchod_vyp = 2;
        s.m_pracovnik.duchod_nar = InitDatum(2030, 5, 1);
        s.Konverze1000();
        std::map<quint8, qint32> zaklady;
        for (const CBoMzdaS& m : s.m_mesic.m_dane)
            if (m.kod == 3014 && m.odkud == 0)
                zaklady[m.cislo] = m.pocjed;
        EXPECT_EQ(zaklady[1], p.ocekavano) << int(p.mesic);
        EXPECT_EQ(zaklady[2], 4000);
        std::map<quint8, qint32> sazby;
        for (const CBoSrazkaS& m : s.m_mesic.m_srazky)
            if (m.kod == kExekuce)
                sazby[m.cislo] = m.sazba;
        EXPECT_EQ(sazby[1], 0);
        EXPECT_EQ(sazby[2], 700);
        EXPECT_TRUE(IsDatumEqual(s.m_pracovnik.duchod_nar, InitDatum(2030, 5, 1)));
        s.ResetPracovnik();
    }
}

// The recalculation after an upgrade from 8.01 drives the engine's fixes: the relation that
// had no previous employment has its period in the data set after the run.
TEST_F(CBoMzdyStrojKonverzeTest, TheRecalculationAfterAnUpgradeSavesTheFixedEmployee)
{
    // The firm's employee list names each employee with his department (item 6100).
    sql("INSERT INTO UTVAR (firma_id, uutvar_id, utvnazev, uzivatel_id, personal_id, "
        "prohlizet_id, omezproh_id, referzp_id) VALUES (1, 5, 'Výroba', 0, 0, 0, 0, 0)");
    CBoMzdyStroj& s = spocitej(3, 2010, {Pomer{}}, [](CBoMzdyStroj& stroj) {
        stroj.m_mesic.InsertPolozka(celyPolozka(6100, 5, 5));
    });
    const qint32 id = s.GetPracovnikId();
    s.ClosePracovnik();
    sql("DELETE FROM PPOMER_PRAXE");
    CBoKonverzeMzdyStroj konverze(s);
    KonverzeTestProgress progress;
    EXPECT_EQ(m_stav->PrepocetPracovniku(konverze, progress, 41, 801, 1000), 0);
    EXPECT_EQ(
        value(QStringLiteral(
                  "SELECT count(*) FROM PPOMER_PRAXE WHERE pracovnik_id=%1 AND kraceni_kod=5732")
                  .arg(id))
            .toInt(),
        1);
    EXPECT_FALSE(s.IsOtevren());
}

// The counters of the window's months take the statistical absence pair, which this program
// keeps as none: February's row that held only those two figures is removed, a row with other
// figures keeps them with the pair cleared.
TEST_F(CBoMzdyStrojKonverzeTest, TheFixOfSixFourClearsTheAbsencePairOfTheWindowsMonths)
{
    CBoMzdyStroj& s = spocitej(2, 2010, 20000);
    vyuctuj(s, 2, 2010);
    CAoPracPomerS& r = pomer(s);
    const quint16 unor = GetObdobiKod(CAoObdobi(2, 2010));
    const quint16 leden = GetObdobiKod(CAoObdobi(1, 2010));
    CAoPomerSumS jenDvojice(unor);
    jenDvojice.mzvd_kratitnh = 5;
    jenDvojice.mzvp_kratitnh = 7;
    r.sumRadky[unor] = jenDvojice;
    CAoPomerSumS dalsi(leden);
    dalsi.mzvd_kratitnh = 5;
    dalsi.rokh_odpracov = 9600;
    r.sumRadky[leden] = dalsi;
    s.Konverze604();
    EXPECT_EQ(pomer(s).sumRadky.count(unor), 0u);
    ASSERT_EQ(pomer(s).sumRadky.count(leden), 1u);
    EXPECT_EQ(pomer(s).sumRadky[leden].mzvd_kratitnh, 0);
    EXPECT_EQ(pomer(s).sumRadky[leden].rokh_odpracov, 9600);
    EXPECT_EQ(
        value(QStringLiteral("SELECT count(*) FROM PPOMER_SUM WHERE mesic=%1").arg(unor)).toInt(),
        0);
}

// An employee carried over from a data set last computed in December 1999, a month this
// program no longer computes, cannot be saved whole; the fix still writes its relations'
// counters, and only them: the period of the master record stays as stored.
TEST_F(CBoMzdyStrojKonverzeTest, TheFixOfSixFourWritesTheRelationsAloneOfAnEmployeeNotSavedWhole)
{
    CBoMzdyStroj& s = spocitej(2, 2010, 20000);
    vyuctuj(s, 2, 2010);
    const qint32 id = s.GetPracovnikId();
    const quint16 leden = GetObdobiKod(CAoObdobi(1, 2010));
    CAoPomerSumS radek(leden);
    radek.mzvd_kratitnh = 5;
    radek.rokh_odpracov = 9600;
    pomer(s).sumRadky[leden] = radek;
    ASSERT_TRUE(s.SavePracovnik());
    s.m_pracovnik.pocitane_obdobi = CAoObdobi(12, 1999);
    s.m_pracovnikRef.pocitane_obdobi = CAoObdobi(12, 1999);
    s.Konverze604();
    // The employee's own save at the start of the fix is refused, and the clerk is told why.
    ASSERT_EQ(m_handler.errors.size(), 1);
    EXPECT_TRUE(m_handler.errors.front().errorText.contains(QStringLiteral("12/1999")));
    m_handler.errors.clear();
    const QString sloupec =
        QStringLiteral("SELECT %1 FROM PPOMER_SUM WHERE pracovnik_id=%2 AND mesic=%3");
    EXPECT_EQ(value(sloupec.arg("mzvd_kratitnh").arg(id).arg(leden)).toInt(), 0);
    EXPECT_EQ(value(sloupec.arg("rokh_odpracov").arg(id).arg(leden)).toInt(), 9600);
    // What the relations' save took as written is the next comparison's base.
    EXPECT_EQ(s.m_pomeryRef.front().sumRadky[leden].mzvd_kratitnh, 0);
}

// The fix of 9.06 stores the relation rows' contribution figures the same way: February 2010's
// row, missing from a data set that predates the columns, is written for an employee whose whole
// save is refused. The social base of February is the wage, 20 000, as item 3016 holds it.
TEST_F(CBoMzdyStrojKonverzeTest, TheFixOfNineSixWritesTheRelationsAloneOfAnEmployeeNotSavedWhole)
{
    CBoMzdyStroj& s = spocitej(2, 2010, 20000);
    vyuctuj(s, 2, 2010);
    const qint32 id = s.GetPracovnikId();
    const quint16 unor = GetObdobiKod(CAoObdobi(2, 2010));
    sql(QStringLiteral("DELETE FROM PPOMER_MES WHERE mesic=%1").arg(unor));
    pomer(s).mesRadky.erase(unor);
    s.m_pomeryRef.front().mesRadky.erase(unor);
    s.m_pracovnik.pocitane_obdobi = CAoObdobi(12, 1999);
    s.m_pracovnikRef.pocitane_obdobi = CAoObdobi(12, 1999);
    s.Konverze906();
    m_handler.errors.clear();
    EXPECT_EQ(value(QStringLiteral(
                        "SELECT spoj_odvodzakl FROM PPOMER_MES WHERE pracovnik_id=%1 AND mesic=%2")
                        .arg(id)
                        .arg(unor))
                  .toInt(),
              20000);
}

// January 2010 holds the taxable income 3004 (20 000, pocdal 500) and the employer's social
// premium amount 3005 (3 000, centre 5). February corrects January's 3004 the old way: the
// difference 1 000 in hodnota but pocdal as the new full value 700. March removes January's
// 3005 with the amount negated but its centre left 0. Rewritten: February's correction keeps
// hodnota 1 000 and gets pocdal 700 - 500 = 200; March's removal carries the centre negated,
// -5. January's own rows are not written.
TEST_F(CBoMzdyStrojKonverzeTest, TheFixOfEightSixRewritesLaterCorrectionsAsDifferences)
{
    CBoMzdyStroj& s = spocitej(4, 2010, 20000);
    const qint32 id = s.GetPracovnikId();
    vlozDan2010(id, {{1, 0, 3004, 20000, 500, 0, 0},
                     {1, 0, 3005, 3000, 0, 0, 5},
                     {2, 1, 3004, 1000, 700, 1, 0},
                     {3, 1, 3005, -3000, 0, 0, 0}});
    s.KonverzeRozdilu806();
    EXPECT_EQ(dan2010(id, 2, 1, 3004, "hodnota").toInt(), 1000);
    EXPECT_EQ(dan2010(id, 2, 1, 3004, "pocdal").toInt(), 200);
    EXPECT_EQ(dan2010(id, 2, 1, 3004, "informace").toInt() & 1, 1);
    EXPECT_EQ(dan2010(id, 3, 1, 3005, "hodnota").toInt(), -3000);
    EXPECT_EQ(dan2010(id, 3, 1, 3005, "cislo_stred").toInt(), -5);
    EXPECT_EQ(dan2010(id, 1, 0, 3004, "pocdal").toInt(), 500);
    EXPECT_EQ(dan2010(id, 1, 0, 3005, "hodnota").toInt(), 3000);
}

// January 2010 holds the taxable income 3004 (20 000, pocdal 500) booked to centre 7;
// February removes it the old way, with the amounts negated and no centre. Rewritten, the
// removal is January's item with its seven amounts negated: the taxable income keeps its
// centre as it stood (only the employer's premium amounts carry their cost objects as
// differences).
TEST_F(CBoMzdyStrojKonverzeTest, TheFixOfEightSixKeepsTheCentreOfARemovedTaxableIncome)
{
    CBoMzdyStroj& s = spocitej(4, 2010, 20000);
    const qint32 id = s.GetPracovnikId();
    vlozDan2010(id, {{1, 0, 3004, 20000, 500, 0, 7}, {2, 1, 3004, -20000, -500, 0, 0}});
    s.KonverzeRozdilu806();
    EXPECT_EQ(dan2010(id, 2, 1, 3004, "hodnota").toInt(), -20000);
    EXPECT_EQ(dan2010(id, 2, 1, 3004, "pocdal").toInt(), -500);
    EXPECT_EQ(dan2010(id, 2, 1, 3004, "informace").toInt() & 1, 0);
    EXPECT_EQ(dan2010(id, 2, 1, 3004, "cislo_stred").toInt(), 7);
}

// February 2009 is computed with a sickness from Monday 9 to Friday 27 February: the engine
// writes the employer's compensation under 2030. The month is paid out; the data set of an
// older version marked February as a month whose ordinary employments were paid sick pay
// under the second set of codes (flag 0x0002). The first run of 9.02 writes February's
// compensation rows under 2230, with their numbers; nothing of 2030 is left in February.
TEST_F(CBoMzdyStrojKonverzeTest, TheFirstRunOfNineTwoRecodesPastSickPayByTheMonthsFlags)
{
    definuj(2230, 190, 0x01 | 0x40, CAoObdobi(1, 2009));
    CBoMzdyStroj& s = spocitej(2, 2009, {Pomer{}}, [](CBoMzdyStroj& stroj) {
        CBoPomerMes& mes = *stroj.m_mesic.FindPomer(1);
        mes.AddPolozka(celyPolozka(6002, 12000, 0, 0x0002));
        mes.AddNeprit(nemocCast(1, InitDatum(2009, 2, 9), InitDatum(2009, 2, 22), true));
        mes.AddNeprit(nemocCast(2, InitDatum(2009, 2, 23), InitDatum(2009, 2, 27), false));
    });
    const qint32 id = s.GetPracovnikId();
    const quint16 unor = GetObdobiKod(CAoObdobi(2, 2009));
    const auto pocet = [&](quint16 kod) {
        return value(QStringLiteral("SELECT count(*) FROM NEPRIT WHERE pracovnik_id=%1 AND "
                                    "mesic=%2 AND kod=%3 AND odkud=0")
                         .arg(id)
                         .arg(unor)
                         .arg(kod))
            .toInt();
    };
    vyuctuj(s, 2, 2009);
    const int nahrady = pocet(2030);
    ASSERT_GT(nahrady, 0);
    ASSERT_EQ(pocet(2230), 0);

    CAoStavMes::Hodnoty h =
        CBoCasovyStav::ProgramovyStav()->GetStavMes().GetHodnoty(CAoObdobi(2, 2009));
    h.informace |= 0x0002;
    CBoCasovyStav::ProgramovyStav()->GetStavMes().SetMesic(true, unor, h);
    s.Konverze902Prvni();

    EXPECT_EQ(pocet(2030), 0);
    EXPECT_EQ(pocet(2230), nahrady);
    EXPECT_EQ(value(QStringLiteral("SELECT min(cislo) FROM NEPRIT WHERE pracovnik_id=%1 AND "
                                   "mesic=%2 AND kod=2230")
                        .arg(id)
                        .arg(unor))
                  .toInt(),
              1);
}

// The current month's sick pay is recoded whatever its origin: the difference item March holds
// for February's sick pay takes the code March's flag A gives (2230), like March's own item.
TEST_F(CBoMzdyStrojKonverzeTest, TheFirstRunOfNineTwoRecodesTheCurrentMonthsSickPayOfEveryOrigin)
{
    definuj(2230, 190, 0x01 | 0x40, CAoObdobi(1, 2009));
    CBoMzdyStroj& s = spocitej(3, 2009, {Pomer{}}, [](CBoMzdyStroj& stroj) {
        CBoPomerMes& mes = *stroj.m_mesic.FindPomer(1);
        mes.AddPolozka(celyPolozka(6002, 12000, 0, 0x0002));
        mes.AddNeprit(nemocCast(1, InitDatum(2009, 3, 9), InitDatum(2009, 3, 20), true));
    });
    CBoPomerMes& mes = *s.m_mesic.FindPomer(1);
    const CBoNeprS* nahrada0 = nahrada(s.m_mesic);
    ASSERT_NE(nahrada0, nullptr);
    CBoNeprS rozdil = *nahrada0;
    rozdil.odkud = 2;
    mes.m_neprit.push_back(rozdil);

    const quint16 brezen = GetObdobiKod(CAoObdobi(3, 2009));
    CAoStavMes::Hodnoty h =
        CBoCasovyStav::ProgramovyStav()->GetStavMes().GetHodnoty(CAoObdobi(3, 2009));
    h.informace |= 0x0002;
    CBoCasovyStav::ProgramovyStav()->GetStavMes().SetMesic(true, brezen, h);
    s.Konverze902Prvni();

    const auto pocet = [&](quint16 kod, quint8 odkud) {
        return std::count_if(mes.m_neprit.begin(), mes.m_neprit.end(),
                             [&](const CBoNeprS& n) { return n.kod == kod && n.odkud == odkud; });
    };
    EXPECT_EQ(pocet(2030, 0), 0);
    EXPECT_EQ(pocet(2030, 2), 0);
    EXPECT_GT(pocet(2230, 0), 0);
    EXPECT_EQ(pocet(2230, 2), 1);
}

// An agreement relation (kind 2 of the table up to 2008, an agreement in 2009) in January
// 2009 that takes part in sickness insurance keeps only the first participation bit. The
// employee's premium items of origin 0 go to the relation that carries the insurance: 3017
// (500 Kč) to its social and 3026 (300 Kč) to its health items; 3024 and 3027 are dropped; an
// item 3017 of origin 4 stays where it is.
TEST_F(CBoMzdyStrojKonverzeTest, TheSecondRunOfNineHundredMovesThePremiumItemsOntoTheRelation)
{
    CBoMzdyStroj& s = spocitej(1, 2009, 20000);
    CAoPracPomerS& r = pomer(s);
    r.zapoc_mucast = 0x0006;
    for (CAoPracPomerS& p : s.m_pomery)
        EXPECT_FALSE(p.IsDohoda(CAoObdobi(1, 2009)));
    CBoPracMes& m = s.m_mesic;
    m.m_dane.remove_if([](const CBoMzdaS& p) { return p.kod == 3017 || p.kod == 3026; });
    for (const auto& [kod, odkud, hodnota] :
         std::vector<std::tuple<quint16, quint8, qint32>>{{3017, 0, 50000},
                                                          {3017, 4, 7000},
                                                          {3024, 0, 10000},
                                                          {3026, 0, 30000},
                                                          {3027, 0, 2000}}) {
        CBoMzdaS p = celyPolozka(kod, hodnota);
        p.odkud = odkud;
        InsertMzda(m.m_dane, p);
    }
    s.Konverze900();

    const auto zamestnanec = [&](quint16 kod, quint8 odkud) {
        return std::count_if(m.m_dane.begin(), m.m_dane.end(),
                             [&](const CBoMzdaS& p) { return p.kod == kod && p.odkud == odkud; });
    };
    EXPECT_EQ(zamestnanec(3017, 0), 0);
    EXPECT_EQ(zamestnanec(3024, 0), 0);
    EXPECT_EQ(zamestnanec(3026, 0), 0);
    EXPECT_EQ(zamestnanec(3027, 0), 0);
    EXPECT_EQ(zamestnanec(3017, 4), 1);
    const CBoPomerMes& pm = *m.FindPomer(1);
    const auto vztah = [&](quint16 kod) -> qint32 {
        for (const CBoMzdaS& p : pm.m_vysledky)
            if (p.kod == kod && p.odkud == 0)
                return p.hodnota;
        return -1;
    };
    EXPECT_EQ(vztah(3017), 50000);
    EXPECT_EQ(vztah(3026), 30000);
    // An employment keeps its participation bits.
    EXPECT_EQ(pomer(s).zapoc_mucast & 0x0007, 0x0006);
}

// January 2009 held a sickness from 12 to 31 January (20 days, summed under bit 0x20) and was
// paid out; the older version kept no benefit days. The second run of 9.00 counts them into
// January's month counters of the relation: 20 days, none in the protection period.
TEST_F(CBoMzdyStrojKonverzeTest, TheSecondRunOfNineHundredCountsThePastMonthsBenefitDays)
{
    CBoMzdyStroj& s = spocitej(1, 2009, {Pomer{}}, [](CBoMzdyStroj& stroj) {
        sectene(kNemoc, 0x20);
        CBoPomerMes& mes = *stroj.m_mesic.FindPomer(1);
        mes.AddPolozka(celyPolozka(6002, 12000, 0, 0x0002));
        mes.AddNeprit(nemocCast(1, InitDatum(2009, 1, 12), InitDatum(2009, 1, 25), true));
        mes.AddNeprit(nemocCast(2, InitDatum(2009, 1, 26), InitDatum(2009, 1, 31), false));
    });
    vyuctuj(s, 1, 2009);
    const quint16 leden = GetObdobiKod(CAoObdobi(1, 2009));
    pomer(s).sumRadky.erase(leden);
    s.Konverze900();
    ASSERT_EQ(pomer(s).sumRadky.count(leden), 1u);
    EXPECT_EQ(pomer(s).sumRadky[leden].rokd_davkynem, 20);
    EXPECT_EQ(pomer(s).sumRadky[leden].rokd_lhutaoch, 0);
}

// January 2009 holds a sickness from Monday 5 to Friday 16 January under the older code 2400.
// The second run of 9.00 takes its interval from the older rules' engine and writes it again
// under 2300 by the rules of 2009: nothing of 2400 is left, the parts of 2300 run from 5 to 16
// January without a gap, and the employer's compensation 2030 is computed for them.
TEST_F(CBoMzdyStrojKonverzeTest, TheSecondRunOfNineHundredWritesOlderSicknessUnderTheNewCode)
{
    CBoMzdyStroj& s = spocitej(1, 2009, {Pomer{}}, [](CBoMzdyStroj& stroj) {
        definuj(2400, Vypocet::INT_DAV_MINZ, 0);
        CBoPomerMes& mes = *stroj.m_mesic.FindPomer(1);
        mes.AddPolozka(celyPolozka(6002, 12000, 0, 0x0002));
        CBoNeprS n = nepritomnost(2400, 1, InitDatum(2009, 1, 5), InitDatum(2009, 1, 16));
        n.cislo = 1;
        mes.AddNeprit(n);
    });
    s.Konverze900();
    const CBoPomerMes& pm = *s.m_mesic.FindPomer(1);
    std::vector<const CBoNeprS*> casti;
    for (const CBoNeprS& n : pm.m_neprit) {
        EXPECT_NE(n.kod, 2400);
        if (n.odkud == 0 && n.kod == kNemoc)
            casti.push_back(&n);
    }
    ASSERT_FALSE(casti.empty());
    EXPECT_TRUE(IsDatumEqual(casti.front()->zacatek, InitDatum(2009, 1, 5)));
    EXPECT_TRUE(IsDatumEqual(casti.back()->konec, InitDatum(2009, 1, 16)));
    for (size_t i = 1; i < casti.size(); ++i) {
        COleDateTime dalsi = casti[i - 1]->konec;
        AddDny(dalsi, 1);
        EXPECT_TRUE(IsDatumEqual(casti[i]->zacatek, dalsi)) << i;
    }
    EXPECT_NE(nahrada(s.m_mesic), nullptr);
}

// January and February 2009 computed with 20 000 Kč and paid out; March is the current month.
// The older version kept no accounted bases of January (its rows 6015 to 6019 are gone, the
// relation's and the employee's). The rebuild writes January's rows again from January's
// bases: the social base 20 000 Kč in 6015 of the relation and of the employee; February,
// whose accounted bases were right, is not written, and no month gets differences of January.
TEST_F(CBoMzdyStrojKonverzeTest, TheRebuildOfTheAccountedBasesWritesAMonthThatLacksThem)
{
    CBoMzdyStroj& s = spocitej(1, 2009, 20000);
    vyuctuj(s, 1, 2009);
    UlozitOtevritSpocitat(s);
    vyuctuj(s, 2, 2009);
    const qint32 id = s.GetPracovnikId();
    const auto radky = [&](quint8 mesic, const QString& podminka) {
        return value(QStringLiteral("SELECT count(*) FROM MZDA WHERE pracovnik_id=%1 AND "
                                    "mesic=%2 AND kod BETWEEN 6015 AND 6019 AND %3")
                         .arg(id)
                         .arg(GetObdobiKod(CAoObdobi(mesic, 2009)))
                         .arg(podminka))
            .toInt();
    };
    ASSERT_GT(radky(1, QStringLiteral("odkud=0")), 0);
    const auto danRadky = [&](quint8 mesic) {
        return value(QStringLiteral("SELECT group_concat(kod || ':' || odkud || ':' || pocjed || "
                                    "':' || sazba || ':' || pocdal || ':' || cislo_zdroj) FROM "
                                    "(SELECT * FROM DAN WHERE pracovnik_id=%1 AND mesic=%2 AND "
                                    "kod BETWEEN 6015 AND 6019 ORDER BY odkud, kod)")
                         .arg(id)
                         .arg(GetObdobiKod(CAoObdobi(mesic, 2009))))
            .toString();
    };
    // One relation: the employee's totals are the relation's bases; it pays sickness
    // insurance, so the pension-only base 6016 holds only the wages.
    const QString lednovePrijmy =
        QStringLiteral("6015:0:20000:0:20000:20000,6016:0:0:0:20000:0,6017:0:20000:0:20000:20000,"
                       "6018:0:0:0:20000:0,6019:0:0:0:20000:0");
    EXPECT_EQ(danRadky(1), lednovePrijmy);
    const QString unorDanPred = danRadky(2);
    sql(QStringLiteral("DELETE FROM DAN WHERE pracovnik_id=%1 AND mesic=%2 AND kod BETWEEN "
                       "6015 AND 6019")
            .arg(id)
            .arg(GetObdobiKod(CAoObdobi(1, 2009))));
    const QString unorPred =
        value(QStringLiteral("SELECT group_concat(kod || ':' || pocjed || ':' || sazba) FROM "
                             "MZDA WHERE pracovnik_id=%1 AND mesic=%2 AND kod BETWEEN 6015 AND "
                             "6019")
                  .arg(id)
                  .arg(GetObdobiKod(CAoObdobi(2, 2009))))
            .toString();
    sql(QStringLiteral("DELETE FROM MZDA WHERE pracovnik_id=%1 AND mesic=%2 AND kod BETWEEN "
                       "6015 AND 6019")
            .arg(id)
            .arg(GetObdobiKod(CAoObdobi(1, 2009))));
    s.ResetPracovnik();
    ASSERT_EQ(s.OpenPracovnik(id), 0);

    s.ObnovZuctovaneZaklady();

    EXPECT_EQ(value(QStringLiteral("SELECT pocjed FROM MZDA WHERE pracovnik_id=%1 AND mesic=%2 "
                                   "AND kod=6015 AND odkud=0")
                        .arg(id)
                        .arg(GetObdobiKod(CAoObdobi(1, 2009))))
                  .toInt(),
              20000);
    EXPECT_EQ(danRadky(1), lednovePrijmy);
    EXPECT_EQ(danRadky(2), unorDanPred);
    EXPECT_EQ(radky(2, QStringLiteral("odkud=1")), 0);
    EXPECT_EQ(radky(3, QStringLiteral("odkud IN (1, 2)")), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(kod || ':' || pocjed || ':' || sazba) "
                                   "FROM MZDA WHERE pracovnik_id=%1 AND mesic=%2 AND kod BETWEEN "
                                   "6015 AND 6019")
                        .arg(id)
                        .arg(GetObdobiKod(CAoObdobi(2, 2009))))
                  .toString(),
              unorPred);
}

// As above with January's wage raised afterwards to 22 000 Kč in March: March carries the
// raise as corrections of January. The older version kept no differences of the accounted
// bases among them. The rebuild folds March's corrections into January and posts the
// difference of January's accounted social base, 22 000 - 20 000 = 2 000 Kč, as March's
// correction of 6015 of origin 1 - one item, as often as the rebuild runs - and the other four
// bases' corrections as the pay run's own carry wrote them; the employee's totals alike.
TEST_F(CBoMzdyStrojKonverzeTest, TheRebuildOfTheAccountedBasesPostsTheDifferencesOfALaterRaise)
{
    CBoMzdyStroj& s = spocitej(1, 2009, 20000);
    vyuctuj(s, 1, 2009);
    UlozitOtevritSpocitat(s);
    vyuctuj(s, 2, 2009);
    const qint32 id = s.GetPracovnikId();
    m_stav->SelectMinuleObdobi(CAoObdobi(1, 2009));
    s.SetMinuleObdobi(CAoObdobi(1, 2009), true, 1);
    s.m_minulyMesic.m_pomery.front().FindPolozka(0, kPlat, 1)->sazba = 22000 * 100;
    ASSERT_EQ(s.PrepocitatMesic(s.m_minulyMesic), 0);
    m_stav->ResetObdobi();
    s.PrenesZmenyMinulosti(true);
    UlozitOtevritSpocitat(s);
    const QString brezen = QString::number(GetObdobiKod(CAoObdobi(3, 2009)));
    const QString kde =
        QStringLiteral("pracovnik_id=%1 AND mesic=%2 AND odkud=1 AND kod=6015").arg(id).arg(brezen);
    ASSERT_GT(value(QStringLiteral("SELECT count(*) FROM MZDA WHERE pracovnik_id=%1 AND "
                                   "mesic=%2 AND odkud=1 AND kod=%3")
                        .arg(id)
                        .arg(brezen)
                        .arg(kPlat))
                  .toInt(),
              0);
    // The rows the pay run's own carry wrote, to be written again alike.
    const auto zaklady = [&] {
        return value(QStringLiteral("SELECT group_concat(kod || ':' || hodnota || ':' || sazba || "
                                    "':' || pocjed || ':' || pocdal || ':' || cislo_zdroj || ':' "
                                    "|| cislo_stred, ' ') FROM (SELECT * FROM MZDA WHERE "
                                    "pracovnik_id=%1 AND mesic=%2 AND odkud=1 AND kod BETWEEN "
                                    "6015 AND 6019 ORDER BY kod)")
                         .arg(id)
                         .arg(brezen))
            .toString();
    };
    const QString carry = zaklady();
    // The employee's own totals carry the same corrections.
    const auto danZaklady = [&] {
        return value(QStringLiteral("SELECT group_concat(kod || ':' || hodnota || ':' || sazba || "
                                    "':' || pocjed || ':' || pocdal || ':' || cislo_zdroj || ':' "
                                    "|| cislo_stred, ' ') FROM (SELECT * FROM DAN WHERE "
                                    "pracovnik_id=%1 AND mesic=%2 AND odkud=1 AND kod BETWEEN "
                                    "6015 AND 6019 ORDER BY kod)")
                         .arg(id)
                         .arg(brezen))
            .toString();
    };
    const QString danCarry = danZaklady();
    const QString danKde =
        QStringLiteral("pracovnik_id=%1 AND mesic=%2 AND odkud=1 AND kod=6015").arg(id).arg(brezen);
    EXPECT_EQ(value(QStringLiteral("SELECT sazba FROM DAN WHERE ") + danKde).toInt(), 2000);
    for (const char* tabulka : {"MZDA", "DAN"})
        sql(QStringLiteral("DELETE FROM %1 WHERE pracovnik_id=%2 AND mesic=%3 AND kod BETWEEN "
                           "6015 AND 6019 AND odkud=1")
                .arg(QLatin1String(tabulka))
                .arg(id)
                .arg(brezen));

    for (int beh = 0; beh < 2; ++beh) {
        s.ResetPracovnik();
        ASSERT_EQ(s.OpenPracovnik(id), 0);
        s.ObnovZuctovaneZaklady();
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM MZDA WHERE ") + kde).toInt(), 1)
            << beh;
        EXPECT_EQ(value(QStringLiteral("SELECT sazba FROM MZDA WHERE ") + kde).toInt(), 2000)
            << beh;
        EXPECT_EQ(zaklady(), carry) << beh;
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM DAN WHERE ") + danKde).toInt(), 1)
            << beh;
        EXPECT_EQ(value(QStringLiteral("SELECT sazba FROM DAN WHERE ") + danKde).toInt(), 2000)
            << beh;
        EXPECT_EQ(danZaklady(), danCarry) << beh;
    }
}

// The settlement of December 2009 (700, kept as full values: 0x0004) is corrected in January
// 2010 to 900; January's own settlement 1 000 is corrected in February to 1 500 and in March to
// 1 800, both as full values. Rewritten as differences: February's correction 1 500 - 1 000 =
// 500, March's 1 800 - 1 500 = 300. The correction of December finds no month of the same year
// and stays 900; a correction without the bit (March's of February) stays as it is.
TEST_F(CBoMzdyStrojKonverzeTest, TheFirstRunOfEightHundredKeepsSettlementCorrectionsAsDifferences)
{
    CBoMzdyStroj& s = spocitej(4, 2010, 20000);
    const qint32 id = s.GetPracovnikId();
    const auto klic = [](quint8 m, quint16 r) { return GetObdobiKod(CAoObdobi(m, r)); };
    sql(QStringLiteral("INSERT INTO DAN (firma_id, pracovnik_id, mesic, odkud, kod, cislo, "
                       "hodnota, sazba, pocjed, pocdal, informace) VALUES "
                       "(1, %1, %2, 0, 3013, 1, 0, 0, 0, 700, 4), "
                       "(1, %1, %3, 12, 3013, 1, 0, 0, 0, 900, 4), "
                       "(1, %1, %3, 0, 3013, 1, 0, 0, 0, 1000, 4), "
                       "(1, %1, %4, 1, 3013, 1, 0, 0, 0, 1500, 4), "
                       "(1, %1, %4, 0, 3013, 1, 0, 0, 0, 400, 4), "
                       "(1, %1, %5, 1, 3013, 1, 0, 0, 0, 1800, 4), "
                       "(1, %1, %5, 2, 3013, 1, 0, 0, 0, 650, 0)")
            .arg(id)
            .arg(klic(12, 2009))
            .arg(klic(1, 2010))
            .arg(klic(2, 2010))
            .arg(klic(3, 2010)));
    s.Konverze800RocniZuct();
    const auto pocdal = [&](quint8 m, quint16 r, quint8 odkud) {
        return value(QStringLiteral("SELECT pocdal FROM DAN WHERE pracovnik_id=%1 AND mesic=%2 "
                                    "AND odkud=%3 AND kod=3013 AND cislo=1")
                         .arg(id)
                         .arg(klic(m, r))
                         .arg(odkud))
            .toInt();
    };
    EXPECT_EQ(pocdal(2, 2010, 1), 500);
    EXPECT_EQ(pocdal(3, 2010, 1), 300);
    EXPECT_EQ(pocdal(1, 2010, 12), 900);
    EXPECT_EQ(pocdal(3, 2010, 2), 650);
    EXPECT_EQ(pocdal(1, 2010, 0), 1000);
}

// A sickness benefit of January 2008 (2401, method 61) that directly continues the sickness
// carried over from December 2007 is marked as continuing an absence of 2007 (0x2400); the same
// benefit after a carried-over absence begun in 2008 and not marked is left as it is.
TEST_F(CBoMzdyStrojKonverzeTest, EightHundredMarksBenefitsThatContinueAnAbsenceOf2007)
{
    for (const auto& [zacatek, oznaceno] : std::vector<std::pair<COleDateTime, bool>>{
             {InitDatum(2007, 12, 10), true}, {InitDatum(2008, 1, 1), false}}) {
        CBoMzdyStroj& s = spocitej(1, 2008, 20000);
        definuj(2400, Vypocet::INT_DAV_MINZ, 0, CAoObdobi(1, 2008));
        definuj(2401, Vypocet::INT_DAV_MINZ, 0, CAoObdobi(1, 2008));
        CBoPomerMes& pm = *s.m_mesic.FindPomer(1);
        CBoNeprS predchozi = nepritomnost(2400, 1, zacatek, InitDatum(2008, 1, 1));
        pm.m_pNavazNepr = predchozi;
        CBoNeprS davka = nepritomnost(2401, 1, InitDatum(2008, 1, 2), InitDatum(2008, 1, 15));
        davka.cislo = 1;
        pm.AddNeprit(davka);
        s.Konverze800NepritMesic(s.m_mesic, false);
        const CBoNeprS* n = nepr(s.m_mesic, 2401, 1);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ((n->informace & 0x2400) == 0x2400, oznaceno) << zacatek.GetYear();
        s.ResetPracovnik();
    }
}

// January 2008 computed with 20 000 Kč and paid out; February is the current month. The older
// version's income row of January and January's base sums are gone. The second run of 8.00
// builds them again from January: taxable income 20 000 Kč, the advance before the credit
// 15 % of 20 000 x 1.35 = 27 000, 4 050 Kč, the taxpayer's credit 2 070 Kč (24 840 a year);
// the social base sum 20 000. In February
// the state-insured base of 2007 (5 035) becomes that of 2008 (5 013), another base stays; a
// relation begun on Saturday 5 January 2008 takes part in sickness insurance from Monday 7
// January; the car benefit 1100 becomes 1108 with its other figures.
TEST_F(CBoMzdyStrojKonverzeTest, TheSecondRunOfEightHundredRebuildsTheYearAndConvertsTheMonth)
{
    CBoMzdyStroj& s = spocitej(1, 2008, 20000);
    vyuctuj(s, 1, 2008);
    const qint32 id = s.GetPracovnikId();
    const quint16 leden = GetObdobiKod(CAoObdobi(1, 2008));
    CAoPracPomerS& r = pomer(s);
    ASSERT_EQ(r.mesRadky.count(leden), 1u);
    r.mesRadky[leden].spoj_sumavzakl = 0;
    s.m_prijmyMes.clear();
    s.m_prijmySSP.clear();
    ASSERT_TRUE(s.SavePracovnik());
    ASSERT_EQ(value(QStringLiteral("SELECT count(*) FROM PRIJMY_MES WHERE pracovnik_id=%1").arg(id))
                  .toInt(),
              0);

    CBoPracMes& m = s.m_mesic;
    for (const qint32 zaklad : {5035, 4000}) {
        CBoMzdaS p = celyPolozka(3014, 0);
        p.pocjed = zaklad;
        p.cislo = zaklad == 5035 ? 1 : 2;
        InsertMzda(m.m_dane, p);
    }
    CBoMzdaS autoPolozka = celyPolozka(1100, 1500, 300000);
    m.FindPomer(1)->AddPolozka(autoPolozka);
    r.praczac = InitDatum(2008, 1, 5);
    r.zapoc_trvale = 0;

    s.Konverze800();

    const auto prijmy = [&](const char* sloupec) {
        return value(QStringLiteral("SELECT %1 FROM PRIJMY_MES WHERE pracovnik_id=%2 AND mesic=%3 "
                                    "AND cislo_platce=1")
                         .arg(QLatin1String(sloupec))
                         .arg(id)
                         .arg(leden))
            .toInt();
    };
    EXPECT_EQ(prijmy("zal_prijem"), 20000);
    EXPECT_EQ(prijmy("zaloha"), 4050);
    EXPECT_EQ(prijmy("popl_sleva"), 2070);
    // The state-social-support row of January again: the base 20 000 and the net income
    // 20 000 - 1 600 (8 %) - 900 (4.5 %) - (4 050 - 2 070) = 15 520.
    EXPECT_EQ(value(QStringLiteral("SELECT vzspoj || '/' || prijem FROM PRIJMY_SSP WHERE "
                                   "pracovnik_id=%1 AND mesic=%2")
                        .arg(id)
                        .arg(leden))
                  .toString(),
              QStringLiteral("20000/15520"));
    EXPECT_EQ(value(QStringLiteral("SELECT spoj_sumavzakl FROM PPOMER_MES WHERE pracovnik_id=%1 "
                                   "AND mesic=%2")
                        .arg(id)
                        .arg(leden))
                  .toInt(),
              20000);
    std::vector<qint32> zaklady;
    for (const CBoMzdaS& p : m.m_dane)
        if (p.kod == 3014 && p.odkud == 0)
            zaklady.push_back(p.pocjed);
    EXPECT_EQ(zaklady, (std::vector<qint32>{5013, 4000}));
    EXPECT_TRUE(IsDatumEqual(pomer(s).nempzac, InitDatum(2008, 1, 7)));
    CBoPomerMes& pm = *m.FindPomer(1);
    EXPECT_EQ(pm.FindPolozka(0, 1100, 1), nullptr);
    const CBoMzdaS* novy = pm.FindPolozka(0, 1108, 1);
    ASSERT_NE(novy, nullptr);
    EXPECT_EQ(novy->sazba, 300000);
}

// January 2007, the first month of a quarter. The second run of 7.00: the state-insured base
// of 2006 (4 709) becomes that of 2007 (5 035), another base stays; the relation's salary-class
// type 7 counts as 1 from 2007 and goes into the high nibble of the tariff position of a
// tariff item (class 5, grade 3: 0x0305 becomes 0x1305), not of one the clerk fixed (0x0002);
// two days of returned holiday of the month raise this year's paid and returned counters, one
// day of an earlier month's origin last year's; the fixed average 120 Kč stays fixed; the
// month row sums the monthly wage 20 000 Kč (the rows keep whole crowns) for the averages.
TEST_F(CBoMzdyStrojKonverzeTest, TheSecondRunOfSevenHundredConvertsTheCurrentMonth)
{
    constexpr quint16 kTarif = 1010;
    constexpr quint16 kVraceni = 2150;
    CBoMzdyStroj& s = spocitej(1, 2007, {Pomer{}}, [&](CBoMzdyStroj& stroj) {
        definuj(kTarif, Vypocet::TARIF_MES, 0x01 | 0x08 | 0x10 | 0x40, CAoObdobi(1, 2007));
        definuj(kVraceni, Vypocet::DOVVR_DNY_KC, 0, CAoObdobi(1, 2007));
        // The wage counts for the averages (0x20).
        definuj(kPlat, 1, 0x01 | 0x08 | 0x10 | 0x20 | 0x40, CAoObdobi(1, 2007));
        CBoPomerMes& mes = *stroj.m_mesic.FindPomer(1);
        mes.AddPolozka(celyPolozka(6002, 12000, 0, 0x0004));
    });
    CAoPracPomerS& r = pomer(s);
    r.platova_trtyp = 7;
    r.AddDovRok(CAoPomerDovRok(2007));
    r.proplpocmes = r.vracpocmes = r.l_proplpocmes = r.l_vracpocmes = 0;
    CBoPracMes& m = s.m_mesic;
    for (const qint32 zaklad : {4709, 4000}) {
        CBoMzdaS p = celyPolozka(3014, 0, 0, 0, zaklad == 4709 ? 1 : 2);
        p.pocjed = zaklad;
        InsertMzda(m.m_dane, p);
    }
    CBoPomerMes& pm = *m.FindPomer(1);
    const qint32 pozice = qint32((0x0305u << 16) | 480u);
    CBoMzdaS tarif = celyPolozka(kTarif, 0, 0, 0, 1);
    tarif.pocjed = pozice;
    pm.AddPolozka(tarif);
    CBoMzdaS pevny = celyPolozka(kTarif, 0, 0, 0x0002, 2);
    pevny.pocjed = pozice;
    pm.AddPolozka(pevny);
    CBoNeprS vraceno = nepritomnost(kVraceni, 0, InitDatum(2007, 1, 15), InitDatum(2007, 1, 16));
    vraceno.cislo = 1;
    vraceno.sazba = 2;
    pm.AddNeprit(vraceno);
    CBoNeprS loni = vraceno;
    loni.odkud = 12;
    loni.sazba = 1;
    pm.AddNeprit(loni);

    s.Konverze700();

    std::vector<qint32> zaklady;
    for (const CBoMzdaS& p : m.m_dane)
        if (p.kod == 3014 && p.odkud == 0)
            zaklady.push_back(p.pocjed);
    EXPECT_EQ(zaklady, (std::vector<qint32>{5035, 4000}));
    CBoPomerMes& po = *m.FindPomer(1);
    ASSERT_NE(po.FindPolozka(0, kTarif, 1), nullptr);
    EXPECT_EQ(quint32(po.FindPolozka(0, kTarif, 1)->pocjed) >> 16, 0x1305u);
    // The computation itself fills the fixed item; the type is not put into it.
    ASSERT_NE(po.FindPolozka(0, kTarif, 2), nullptr);
    EXPECT_NE(quint32(po.FindPolozka(0, kTarif, 2)->pocjed) >> 16, 0x1305u);
    EXPECT_EQ(pomer(s).proplpocmes, 2);
    EXPECT_EQ(pomer(s).vracpocmes, 2);
    EXPECT_EQ(pomer(s).l_proplpocmes, 1);
    EXPECT_EQ(pomer(s).l_vracpocmes, 1);
    const CBoMzdaS* prumer = po.FindPolozka(0, 6002, 1);
    ASSERT_NE(prumer, nullptr);
    EXPECT_EQ(prumer->hodnota, 12000);
    EXPECT_NE(prumer->informace & 0x0004, 0);
    const quint16 leden = GetObdobiKod(CAoObdobi(1, 2007));
    ASSERT_EQ(pomer(s).mesRadky.count(leden), 1u);
    EXPECT_EQ(pomer(s).mesRadky[leden].prum_sumames, 20000);
}

// The relation records in the layout of 7.00 (current year 2007). Relation 1: kind 53 (3 with
// the old flag 50), pay law 5 with class 4 - salary-class type 2, pay law 2821, class 0x0204;
// tariff 14 becomes 3174; the participation word 0x2001 gives 0x001E (bits 0x0002, 0x0004,
// 0x0008 from the clear bits 0x0002, 0x0004, 0x1000, 0x0010 from 0x2000), the permanent word
// the old flag 0x0400 with its kept 0x0080, the holiday word the flag 0x0001 with bits 0x0006 of
// the year's holiday row. Its row of 2006 is closed (0x0001) and loses an end of holiday in
// 2007. Relation 2: pay law 9 keeps its code and type (4), class 3 becomes 4 × 256 + 3.
TEST_F(CBoMzdyStrojKonverzeTest, TheFirstRunOfSevenHundredConvertsTheRelationRecords)
{
    Pomer a, b;
    b.cislo = 2;
    CBoMzdyStroj& s = spocitej(1, 2007, {a, b});
    CAoPracPomerS& p1 = pomer(s, 1);
    p1.druh = 53;
    p1.plzak_kod = 0x0B05;
    p1.platova_trida = 4;
    p1.tarzv_kod = 0x0C0E;
    p1.zapoc_mesice = 0x2001;
    p1.zapoc_trvale = 0x0080;
    p1.dovRoky.try_emplace(2007, CAoPomerDovRok(2007)).first->second.flg_dovolena = 0x0006;
    CAoPomerDovRok r2006(2006);
    r2006.flg_dovolena = 0x0001;
    r2006.pdovzac = InitDatum(2006, 7, 1);
    r2006.pdovkon = InitDatum(2007, 1, 5);
    p1.AddDovRok(r2006);
    CAoPracPomerS& p2 = pomer(s, 2);
    p2.plzak_kod = 0x0B09;
    p2.platova_trtyp = 4;
    p2.platova_trida = 3;

    s.Konverze700Prvni();

    const CAoPracPomerS& n1 = pomer(s, 1);
    EXPECT_EQ(n1.druh, 3);
    EXPECT_EQ(n1.platova_trtyp, 2);
    EXPECT_EQ(n1.plzak_kod, 2821);
    EXPECT_EQ(n1.platova_trida, 0x0204);
    EXPECT_EQ(n1.tarzv_kod, 3174);
    EXPECT_EQ(n1.zapoc_mesice, 0x001E);
    EXPECT_EQ(n1.zapoc_trvale, 0x0480);
    EXPECT_EQ(n1.flg_dovolena, 0x0007);
    const CAoPomerDovRok& h = n1.dovRoky.at(2006);
    EXPECT_EQ(h.uzavreno, 1);
    EXPECT_EQ(h.flg_dovolena, 0x0001);
    EXPECT_TRUE(IsDatumEqual(h.pdovzac, InitDatum(2006, 7, 1)));
    EXPECT_EQ(h.pdovkon.GetStatus(), COleDateTime::null);
    const CAoPracPomerS& n2 = pomer(s, 2);
    EXPECT_EQ(n2.plzak_kod, 0x0B09);
    EXPECT_EQ(n2.platova_trtyp, 4);
    EXPECT_EQ(n2.platova_trida, 0x0403);
}

// The employer's pension contribution (method 87) of 500 Kč with both old flags ends with the
// fixed amount 200, no rate and no value; its bank connection becomes one of its own, stored
// with an identifier of its own, the employee's connection staying as it was. A claim whose
// connection is not the employee's keeps its reference. The premium 3016 without flags moves
// its 777 into the social base's 3015 of the month; the working-time item 6000 fixed by the
// clerk (0x0004) gains 0x0100 and carries the old tariff 14 in bits 16 to 23.
TEST_F(CBoMzdyStrojKonverzeTest, TheFirstRunOfSevenHundredConvertsClaimsAndBases)
{
    constexpr quint16 kPenzijni = 4010;
    CBoMzdyStroj& s = spocitej(1, 2007, {Pomer{}}, [](CBoMzdyStroj& stroj) {
        definuj(kPenzijni, Vypocet::POHLED_PENZZAMT, 0, CAoObdobi(1, 2007));
        qint32 id = 0;
        ASSERT_EQ(stroj.AddBankSpojeni(id, QStringLiteral("123456789"), QStringLiteral("0100"),
                                       QString(), QString(), QString(), 0, QString(), QString(),
                                       QString(), false),
                  0);
    });
    ASSERT_EQ(s.m_bankSpojeni.size(), 1u);
    const qint32 puvodni = s.m_bankSpojeni.front().bspoj_id;
    ASSERT_GT(puvodni, 0);
    CBoSrazkaS claim;
    claim.kod = kPenzijni;
    claim.cislo = 1;
    claim.pocjed = 500;
    claim.informace = 0x0030;
    claim.zpusob = 3;
    claim.cil = puvodni;
    InsertMzda(s.m_mesic.m_srazky, claim);
    CBoSrazkaS cizi = claim;
    cizi.cislo = 2;
    cizi.informace = 0;
    cizi.cil = 999;
    InsertMzda(s.m_mesic.m_srazky, cizi);
    CAoPracPomerS& r = pomer(s);
    r.tarzv_kod = 0x0C0E;
    CBoPomerMes& pm = *s.m_mesic.FindPomer(1);
    CBoMzdaS* premie = pm.FindPolozka(0, 3016, 1);
    ASSERT_NE(premie, nullptr);
    premie->sazba = 777;
    premie->informace = quint16(premie->informace & ~0x0070);
    CBoMzdaS* uvazek = pm.FindPolozka(0, 6000, 1);
    ASSERT_NE(uvazek, nullptr);
    uvazek->informace |= 0x0004;
    const quint32 nizsi = quint32(uvazek->pocdal) & 0xFFFF;
    // The health base item of the month is there already with a rate only: the month's base
    // is not written into it.
    CBoMzdaS* zdr = pm.FindPolozka(0, 3021, 1);
    ASSERT_NE(zdr, nullptr);
    zdr->pocjed = 0;
    zdr->hodnota = 0;
    zdr->sazba = 123;

    s.Konverze700Prvni();

    const auto najdi = [&](quint8 cislo) -> const CBoSrazkaS* {
        for (const CBoSrazkaS& d : s.m_mesic.m_srazky)
            if (d.kod == kPenzijni && d.cislo == cislo)
                return &d;
        return nullptr;
    };
    const CBoSrazkaS* d = najdi(1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->pocdal, 200);
    EXPECT_EQ(d->sazba, 0);
    EXPECT_EQ(d->hodnota, 0);
    EXPECT_EQ(d->informace & 0x0030, 0);
    EXPECT_GT(d->cil, 0);
    EXPECT_NE(d->cil, puvodni);
    EXPECT_EQ(s.m_bankSpojeni.size(), 2u);
    EXPECT_EQ(value(QStringLiteral("SELECT ucet FROM BANK_SPOJ WHERE bspoj_id=%1").arg(d->cil))
                  .toString(),
              QStringLiteral("123456789"));
    ASSERT_NE(najdi(2), nullptr);
    EXPECT_EQ(najdi(2)->cil, 999);
    CBoPomerMes& po = *s.m_mesic.FindPomer(1);
    ASSERT_NE(po.FindPolozka(0, 3015, 1), nullptr);
    EXPECT_EQ(po.FindPolozka(0, 3015, 1)->pocdal, 777);
    EXPECT_EQ(po.FindPolozka(0, 3016, 1)->sazba, 0);
    const CBoMzdaS* z = po.FindPolozka(0, 3021, 1);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->pocjed, 0);
    EXPECT_EQ(z->sazba, 123);
    const CBoMzdaS* u = po.FindPolozka(0, 6000, 1);
    EXPECT_NE(u->informace & 0x0100, 0);
    EXPECT_EQ(quint32(u->pocdal), (0x0Eu << 16) | nizsi);
}
