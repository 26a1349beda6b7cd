// The merge of a later month's correction items into a past month.

#include "../PayrollTestSupport.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "support/StavProgramu.h"

#include <QString>
#include <gtest/gtest.h>
#include <list>
#include <optional>

namespace {

constexpr qint32 rozdilyI8Pulky(quint32 vysoka, quint32 nizka)
{
    return qint32((vysoka << 16) | nizka);
}

CBoMzdaS rozdilyI8Polozka(quint8 odkud, quint16 kod, quint8 cislo, quint16 informace,
                          qint32 hodnota, qint32 sazba = 0, qint32 pocjed = 0, qint32 pocdal = 0)
{
    CBoMzdaS p;
    p.odkud = odkud;
    p.kod = kod;
    p.cislo = cislo;
    p.informace = informace;
    p.hodnota = hodnota;
    p.sazba = sazba;
    p.pocjed = pocjed;
    p.pocdal = pocdal;
    return p;
}

using RozdilySeznam = std::list<CBoMzdaS>;

void rozdilyI8Vloz(RozdilySeznam& seznam, const CBoMzdaS& p)
{
    InsertMzda(seznam, p);
}

class RozdilyI8Test : public testing::Test
{
protected:
    void definuj(quint16 kod, quint8 vypocet)
    {
        CAoPopisSlozka popis;
        popis.vypocet = vypocet;
        stav.GetSlozkyStav().SetPopis(kod, popis);
    }

    StavProgramu stav{nullptr};
    // The target month's context, whose catalogue gives the merge rules of the wage items.
    const CBoMesicKontext kontext = CBoMesicKontext::Aktualni(stav);
    RozdilySeznam cil;
    RozdilySeznam zdroj;
};

TEST_F(RozdilyI8Test, OnlyCorrectionsOfTheMonthAreFolded)
{
    rozdilyI8Vloz(cil, rozdilyI8Polozka(0, 1000, 1, 0, 100));
    rozdilyI8Vloz(zdroj, rozdilyI8Polozka(0, 1000, 1, 0x01, 7));  // own item of the later month
    rozdilyI8Vloz(zdroj, rozdilyI8Polozka(2, 1000, 1, 0x01, 11)); // another month's correction
    const RozdilySeznam puvodni = cil;
    CBoMzdyStroj::ZapoctiRozdilyMzdy(&kontext, cil, zdroj, 3);
    ASSERT_EQ(cil.size(), 1u);
    EXPECT_EQ(cil.front().hodnota, 100);
    // Nothing of origin 3 at all: the first item lies above it.
    zdroj.clear();
    rozdilyI8Vloz(zdroj, rozdilyI8Polozka(4, 1000, 1, 0x01, 11));
    CBoMzdyStroj::ZapoctiRozdilyMzdy(&kontext, cil, zdroj, 3);
    EXPECT_TRUE(cil.front().IsEqualAll(puvodni.front()));
}

TEST_F(RozdilyI8Test, AdditionsCancellationsAndNewItems)
{
    definuj(1000, 4);
    rozdilyI8Vloz(cil, rozdilyI8Polozka(0, 1000, 1, 0x80, 100, 200, 3, 9));
    rozdilyI8Vloz(cil, rozdilyI8Polozka(0, 1000, 2, 0, 50));
    rozdilyI8Vloz(cil, rozdilyI8Polozka(0, 1100, 1, 0, 70));
    rozdilyI8Vloz(cil, rozdilyI8Polozka(1, 1000, 1, 0, 5)); // the past month's own correction
    CBoMzdaS pricti = rozdilyI8Polozka(3, 1000, 1, 0x01 | 0x80, 10, 20, 2, 4);
    pricti.SetSazby(1, 2, 3);
    pricti.cislo_obj = 44;
    rozdilyI8Vloz(zdroj, pricti);
    rozdilyI8Vloz(zdroj, rozdilyI8Polozka(3, 1000, 2, 0x00, -50)); // cancels
    rozdilyI8Vloz(zdroj, rozdilyI8Polozka(3, 1050, 1, 0x00, -8));  // cancels what is not there
    rozdilyI8Vloz(zdroj, rozdilyI8Polozka(3, 1200, 1, 0x01, 30));  // new
    CBoMzdyStroj::ZapoctiRozdilyMzdy(&kontext, cil, zdroj, 3);

    std::vector<std::tuple<int, int, int, int>> klice;
    for (const CBoMzdaS& p : cil)
        klice.emplace_back(p.odkud, p.kod, p.cislo, p.hodnota);
    const std::vector<std::tuple<int, int, int, int>> ocekavane = {
        {0, 1000, 1, 110}, {0, 1050, 1, -8}, {0, 1100, 1, 70}, {0, 1200, 1, 30}, {1, 1000, 1, 5}};
    EXPECT_EQ(klice, ocekavane);
    const CBoMzdaS& j = cil.front();
    EXPECT_EQ(j.sazba, 220);
    EXPECT_EQ(j.pocjed, 5);
    EXPECT_EQ(j.pocdal, 4); // taken from the correction for this method
    EXPECT_EQ(j.sazba_hod, 2);
    EXPECT_EQ(j.cislo_obj, 44);
    EXPECT_EQ(j.informace, 0x80); // the add mark is cleared
    for (const CBoMzdaS& p : cil)
        EXPECT_EQ(p.informace & 0x01, 0);
}

TEST_F(RozdilyI8Test, APastMonthsOwnCorrectionIsNoCounterpart)
{
    // The search stops at the past month's correction of February with the same code and
    // number; it stays a correction, and the merged item is added as the month's own.
    rozdilyI8Vloz(cil, rozdilyI8Polozka(0, 1000, 1, 0, 100));
    rozdilyI8Vloz(cil, rozdilyI8Polozka(2, 1500, 1, 0, 40));
    rozdilyI8Vloz(zdroj, rozdilyI8Polozka(3, 1500, 1, 0x01, 9));
    CBoMzdyStroj::ZapoctiRozdilyMzdy(&kontext, cil, zdroj, 3);
    std::vector<std::tuple<int, int, int>> klice;
    for (const CBoMzdaS& p : cil)
        klice.emplace_back(p.odkud, p.kod, p.hodnota);
    const std::vector<std::tuple<int, int, int>> ocekavane = {
        {0, 1000, 100}, {0, 1500, 9}, {2, 1500, 40}};
    EXPECT_EQ(klice, ocekavane);
}

TEST_F(RozdilyI8Test, TwoCorrectionsOfOneItem)
{
    rozdilyI8Vloz(cil, rozdilyI8Polozka(0, 1000, 1, 0, 100));
    // Two corrections with the same key cannot sit in one ordered list; the second arrives
    // with the key of the first but after it in the source.
    zdroj.push_back(rozdilyI8Polozka(3, 1000, 1, 0x01, 10));
    zdroj.push_back(rozdilyI8Polozka(3, 1000, 1, 0x01, 20));
    CBoMzdyStroj::ZapoctiRozdilyMzdy(&kontext, cil, zdroj, 3);
    // The first is added; the position has moved past the item, so the second is new and
    // InsertMzda finds its key taken: nothing more is inserted.
    ASSERT_EQ(cil.size(), 1u);
    EXPECT_EQ(cil.front().hodnota, 110);
}

TEST_F(RozdilyI8Test, FieldRulesByCode)
{
    struct Pripad
    {
        quint16 kod;
        qint32 hodnota, sazba, pocjed, pocdal;
        qint32 stred, cinnost;
        quint32 zdroj;
    };
    // Target values 100 / 200 / 300 / 400, cost words 10 / 20 / 30; correction 1 / 2 / 3 / 4,
    // cost words 1 / 2 / 3.
    const Pripad pripady[] = {
        {3000, 101, 202, 303, 404, 1, 2, 3}, // all summed, cost words of the correction
        {3003, 101, 2, 303, 4, 1, 2, 3},
        {3005, 101, 202, 303, 404, 11, 22, 33}, // cost words summed too
        {3014, 1, 202, 3, 4, 1, 2, 3},
        {3015, 1, 202, 3, 4, 11, 2, 3},
        {3017, 1, 2, 3, 4, 1, 2, 3},
        {3036, 101, 202, 3, 4, 1, 2, 3},
        {3100, 1, 202, 3, 4, 1, 22, 33},
        {3050, 101, 202, 303, 4, 1, 2, 3}, // any other 3xxx
        {6006, 101, 202, 303, 404, 11, 22, 33},
        {6015, 1, 2, 3, 4, 1, 2, 3}, // replaced, only the rates summed
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.kod);
        cil.clear();
        zdroj.clear();
        CBoMzdaS j = rozdilyI8Polozka(0, p.kod, 1, 0, 100, 200, 300, 400);
        j.SetCislaNakladu(30, 10, 20, 0);
        j.SetSazby(5, 6, 7);
        CBoMzdaS i = rozdilyI8Polozka(5, p.kod, 1, 0x01, 1, 2, 3, 4);
        i.SetCislaNakladu(3, 1, 2, 0);
        i.SetSazby(1, 1, 1);
        rozdilyI8Vloz(cil, j);
        rozdilyI8Vloz(zdroj, i);
        CBoMzdyStroj::ZapoctiRozdilyMzdy(&kontext, cil, zdroj, 5);
        ASSERT_EQ(cil.size(), 1u);
        const CBoMzdaS& v = cil.front();
        EXPECT_EQ(v.hodnota, p.hodnota);
        EXPECT_EQ(v.sazba, p.sazba);
        EXPECT_EQ(v.pocjed, p.pocjed);
        EXPECT_EQ(v.pocdal, p.pocdal);
        EXPECT_EQ(v.cislo_stred, p.stred);
        EXPECT_EQ(v.cislo_cinnost, p.cinnost);
        EXPECT_EQ(v.cislo_zdroj, p.zdroj);
        EXPECT_EQ(v.sazba_mes, 6);
        EXPECT_EQ(v.sazba_hod, 7);
        EXPECT_EQ(v.sazba_ext, 8);
    }
}

TEST_F(RozdilyI8Test, HalfwordSumsWrapEachHalf)
{
    definuj(1001, 9);  // KCS_ODUKOL: units as two counts
    definuj(1002, 32); // TARIF_MES: the low count added under the correction's high half
    for (const quint16 kod : {1001, 1002, 6050}) {
        rozdilyI8Vloz(cil, rozdilyI8Polozka(0, kod, 1, 0, 0, 0, rozdilyI8Pulky(1, 65535)));
        rozdilyI8Vloz(zdroj, rozdilyI8Polozka(7, kod, 1, 0x01, 0, 0, rozdilyI8Pulky(2, 1)));
    }
    CBoMzdyStroj::ZapoctiRozdilyMzdy(&kontext, cil, zdroj, 7);
    ASSERT_EQ(cil.size(), 3u);
    auto it = cil.begin();
    EXPECT_EQ(it->pocjed, rozdilyI8Pulky(3, 0));
    ++it;
    EXPECT_EQ(it->pocjed, rozdilyI8Pulky(2, 0));
    ++it;
    EXPECT_EQ(it->pocjed, rozdilyI8Pulky(3, 0));
}

TEST_F(RozdilyI8Test, AbsencesAddTheirDayCounts)
{
    std::list<CBoNeprS> ciln;
    std::list<CBoNeprS> zdrojn;
    CBoNeprS j(rozdilyI8Polozka(0, 2400, 1, 0, 100, 6000, rozdilyI8Pulky(3, 65535), 5));
    j.zacatek = InitDatum(2010, 3, 1);
    j.prac_dny = 3;
    j.predkal_dny = 10;
    CBoNeprS i(rozdilyI8Polozka(4, 2400, 1, 0x01, 20, 0, rozdilyI8Pulky(1, 1), 2));
    i.zacatek = InitDatum(2010, 3, 2);
    i.prac_dny = 2;
    i.predkal_dny = -1;
    i.predprac_dny = 4;
    InsertMzda(ciln, j);
    InsertMzda(zdrojn, i);
    CBoMzdyStroj::ZapoctiRozdilyNepr(ciln, zdrojn, 4);
    ASSERT_EQ(ciln.size(), 1u);
    const CBoNeprS& v = ciln.front();
    EXPECT_EQ(v.odkud, 0);
    EXPECT_EQ(v.hodnota, 120);
    EXPECT_EQ(v.sazba, 6000);
    EXPECT_EQ(v.pocjed, rozdilyI8Pulky(4, 0));
    EXPECT_EQ(v.pocdal, 7);
    EXPECT_EQ(v.prac_dny, 5);
    EXPECT_EQ(v.predkal_dny, 9);
    EXPECT_EQ(v.predprac_dny, 4);
    EXPECT_TRUE(IsDatumEqual(v.zacatek, InitDatum(2010, 3, 2))); // the correction's dates
}

TEST_F(RozdilyI8Test, MonthsFoldEveryListOfRelationsInBoth)
{
    CBoMzdyStroj stroj;
    stroj.m_pomery.emplace_back(1);
    stroj.m_pomery.emplace_back(2);
    stroj.m_pomery.emplace_back(3);
    CBoPracMes minuly(CAoObdobi(3, 2010));
    CBoPracMes pozdejsi(CAoObdobi(6, 2010));
    for (CAoPracPomerS& pomer : stroj.m_pomery) {
        if (pomer.cislo_pp != 3)
            minuly.AddPomerMes(&pomer);
        if (pomer.cislo_pp != 2)
            pozdejsi.AddPomerMes(&pomer);
    }
    pozdejsi.InsertPolozka(rozdilyI8Polozka(3, 3010, 1, 0x01, 40));
    pozdejsi.InsertPolozka(rozdilyI8Polozka(3, 6006, 1, 0x01, 41));
    for (CBoPomerMes& pm : pozdejsi.m_pomery) {
        pm.AddPolozka(rozdilyI8Polozka(3, 1000, 1, 0x01, 1));
        pm.AddPolozka(rozdilyI8Polozka(3, 2000, 1, 0x01, 2));
        pm.AddPolozka(rozdilyI8Polozka(3, 3015, 1, 0x01, 3));
        pm.AddPolozka(rozdilyI8Polozka(3, 6001, 1, 0x01, 4));
        pm.AddNeprit(CBoNeprS(rozdilyI8Polozka(3, 2400, 1, 0x01, 5)));
    }
    stroj.ZapoctiRozdily(minuly, pozdejsi, false);
    EXPECT_EQ(minuly.FindPolozka(0, 3010, 1)->hodnota, 40);
    EXPECT_EQ(minuly.FindPolozka(0, 6006, 1)->hodnota, 41);
    const CBoPomerMes* jedna = minuly.FindPomer(1);
    EXPECT_EQ(jedna->m_mzdy.size(), 2u);
    EXPECT_EQ(jedna->m_vysledky.size(), 1u);
    EXPECT_EQ(jedna->m_polozky.size(), 1u);
    EXPECT_EQ(jedna->m_neprit.size(), 1u);
    // Relation 2 has no month in the later month, relation 3 none in the past one.
    EXPECT_TRUE(minuly.FindPomer(2)->m_mzdy.empty());
    EXPECT_EQ(minuly.FindPomer(3), nullptr);
    EXPECT_FALSE(pozdejsi.m_dane.empty());
    EXPECT_EQ(stroj.m_mesic.m_pomery.size(), 0u);

    EXPECT_EQ(&minuly.GetPomerPolozky6(stroj.m_pomery.front()), &jedna->m_polozky);
    stroj.ZapoctiRozdily(minuly, pozdejsi, true);
    EXPECT_TRUE(pozdejsi.m_dane.empty());
    EXPECT_TRUE(pozdejsi.m_pomery.empty());
    EXPECT_TRUE(pozdejsi.GetObdobi().IsEqual(CAoObdobi(6, 2010)));
}

TEST_F(RozdilyI8Test, ALaterMonthWithoutCorrectionsOfTheMonthChangesNothing)
{
    CBoMzdyStroj stroj;
    stroj.m_pomery.emplace_back(1);
    CBoPracMes minuly(CAoObdobi(3, 2010));
    CBoPracMes pozdejsi(CAoObdobi(6, 2010));
    minuly.AddPomerMes(&stroj.m_pomery.front()).AddPolozka(rozdilyI8Polozka(0, 1000, 1, 0, 100));
    CBoPomerMes& pozdejsiPomer = pozdejsi.AddPomerMes(&stroj.m_pomery.front());
    // June's own items and a correction of February: nothing of March.
    pozdejsiPomer.AddPolozka(rozdilyI8Polozka(0, 1000, 1, 0, 500));
    pozdejsiPomer.AddPolozka(rozdilyI8Polozka(2, 1000, 1, 0x01, 9));
    pozdejsi.InsertPolozka(rozdilyI8Polozka(0, 3010, 1, 0, 30));
    stroj.ZapoctiRozdily(minuly, pozdejsi, false);
    const CBoPomerMes* brezen = minuly.FindPomer(1);
    ASSERT_EQ(brezen->m_mzdy.size(), 1u);
    EXPECT_EQ(brezen->m_mzdy.front().hodnota, 100);
    EXPECT_TRUE(brezen->m_polozky.empty());
    EXPECT_TRUE(minuly.m_dane.empty());

    // A correction of March in the relation's month items alone (the last list) is folded as a
    // new item; February's correction still is not.
    pozdejsiPomer.AddPolozka(rozdilyI8Polozka(3, 6001, 1, 0x01, 4));
    stroj.ZapoctiRozdily(minuly, pozdejsi, true);
    ASSERT_EQ(brezen->m_polozky.size(), 1u);
    EXPECT_EQ(brezen->m_polozky.front().hodnota, 4);
    EXPECT_EQ(brezen->m_polozky.front().odkud, 0);
    ASSERT_EQ(brezen->m_mzdy.size(), 1u);
    EXPECT_EQ(brezen->m_mzdy.front().hodnota, 100);
    EXPECT_TRUE(pozdejsi.m_pomery.empty()); // emptied as asked
}

} // namespace

// Past months built from the data set take in the corrections that the later months hold.
class RozdilyI8MinulostTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        m_stav->ResetBezFirmy();
        m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 6, 2009, 0, 0, 0, 0, 0, 0);
        mzda(903, 0, 1000, 100, 0);
        mzda(904, 3, 1000, 20, 0x01); // April adds 20 to March's wage
        mzda(905, 3, 1200, 5, 0x00);  // May cancels a March item that is not there
        stroj.m_otevren = true;
        stroj.m_pracovnikId = 7;
        CAoPracPomerS& pomer = stroj.m_pomery.emplace_back(1);
        pomer.praczac = InitDatum(2008, 1, 1);
        stroj.m_mesic.SetObdobi(CAoObdobi(6, 2009));
        stroj.m_mesic.AddPomerMes(&pomer).AddPolozka(rozdilyI8Polozka(3, 1000, 1, 0x01, 7));
    }

    // A wage row of relation 1.
    void mzda(quint16 mesic, quint8 odkud, quint16 kod, qint32 hodnota, quint16 informace)
    {
        radek(QStringLiteral("MZDA (cislo_pp, "), QStringLiteral("1, "), mesic, odkud, kod, hodnota,
              informace);
    }

    // A tax row of the employee.
    void dan(quint16 mesic, quint8 odkud, quint16 kod, qint32 hodnota, quint16 informace)
    {
        radek(QStringLiteral("DAN ("), QString(), mesic, odkud, kod, hodnota, informace);
    }

    void radek(const QString& tabulka, const QString& pomer, quint16 mesic, quint8 odkud,
               quint16 kod, qint32 hodnota, quint16 informace)
    {
        sql(QStringLiteral("INSERT INTO %1firma_id, pracovnik_id, mesic, odkud, kod, cislo, "
                           "hodnota, informace) VALUES (%2 0, 7, %3, %4, %5, 1, %6, %7)")
                .arg(tabulka, pomer)
                .arg(mesic)
                .arg(odkud)
                .arg(kod)
                .arg(hodnota)
                .arg(informace));
    }

    static qint32 vlastni(const std::list<CBoMzdaS>& polozky, quint16 kod)
    {
        for (const CBoMzdaS& p : polozky)
            if (p.odkud == 0 && p.kod == kod)
                return p.hodnota;
        return -1;
    }

    static qint32 hodnota(const CBoPracMes& mesic, quint16 kod)
    {
        return vlastni(mesic.m_pomery.front().m_mzdy, kod);
    }

    CBoMzdyStroj stroj;
};

TEST_F(RozdilyI8MinulostTest, HistoryOfAPastMonthFoldsTheLaterCorrections)
{
    CBoPracMes zaklad(CAoObdobi(3, 2009));
    CBoPracMes prace;
    CBoPracMes pomocny;
    stroj.SestavHistorii(zaklad, prace, &pomocny);
    EXPECT_EQ(hodnota(zaklad, 1000), 100); // the stored month stays as stored
    EXPECT_EQ(hodnota(prace, 1000), 120);
    EXPECT_EQ(hodnota(prace, 1200), 5);

    CBoPracMes cil;
    CBoPracMes druhy;
    ASSERT_TRUE(stroj.GetMinulyMesSouhrn(cil, druhy, CAoObdobi(3, 2009)));
    EXPECT_EQ(hodnota(cil, 1000), 100);
    EXPECT_EQ(hodnota(druhy, 1000), 120);

    // The selected past period also shows the current month's correction; the history copy
    // it is compared with does not.
    stroj.SetMinuleObdobi(CAoObdobi(3, 2009), true, 0);
    EXPECT_EQ(hodnota(stroj.m_historie2, 1000), 120);
    EXPECT_EQ(hodnota(stroj.m_minulyMesic, 1000), 127);
}

TEST_F(RozdilyI8MinulostTest, AMonthReadWithItsHistoryIsTheOneTheHistoryLeaves)
{
    // March as stored (1000: 100) with April's correction (+20) and May's item that has no
    // counterpart in March (1200: 5, taken as a new item).
    CBoPracMes cil(CAoObdobi(3, 2009));
    ASSERT_TRUE(stroj.LoadHistorii(cil, CAoObdobi(3, 2009)));
    EXPECT_EQ(hodnota(cil, 1000), 120);
    EXPECT_EQ(hodnota(cil, 1200), 5);

    // The current period is no past month: the target stays as it was.
    CBoPracMes prazdny(CAoObdobi(6, 2009));
    EXPECT_FALSE(stroj.LoadHistorii(prazdny, CAoObdobi(6, 2009)));
    EXPECT_TRUE(prazdny.m_pomery.empty());
}

TEST_F(RozdilyI8MinulostTest, APastPeriodReadForItsItemsAloneHasTheSameTaxesAndNoRelationRows)
{
    // February hands its item 6002 on to a March linked to it.
    mzda(902, 0, 6002, 15000, 0);
    // March's taxable income (1000) with April's +200 and May's new advance tax (50); the
    // current month June holds a row of each kind of its own and corrects March's income by
    // +70.
    dan(903, 0, 3004, 1000, 0);
    dan(904, 3, 3004, 200, 0x01);
    dan(905, 3, 3008, 50, 0);
    dan(906, 0, 3004, 9000, 0);
    mzda(906, 0, 1000, 800, 0);
    stroj.m_mesic.InsertPolozka(rozdilyI8Polozka(3, 3004, 1, 0x01, 70));
    for (const bool jenPolozky : {false, true}) {
        SCOPED_TRACE(jenPolozky ? "items alone" : "in full");
        stroj.ClearCache();
        stroj.ClearUUData(0);
        stroj.m_jenPolozkyMesicu = jenPolozky;
        CBoPracMes cerven(CAoObdobi(6, 2009));
        ASSERT_TRUE(stroj.LoadMes(cerven));
        // The current month: its taxes always, its relation rows and its participation lists
        // (relation 1 takes part in both insurances) in full only.
        EXPECT_EQ(vlastni(cerven.m_dane, 3004), 9000);
        ASSERT_EQ(cerven.m_pomery.size(), 1u);
        EXPECT_EQ(hodnota(cerven, 1000), jenPolozky ? -1 : 800);
        EXPECT_EQ(cerven.m_ucastSoc.size(), jenPolozky ? 0u : 1u);
        EXPECT_EQ(cerven.m_ucastZdr.size(), jenPolozky ? 0u : 1u);
        stroj.SetMinuleObdobi(CAoObdobi(3, 2009), true, 0);
        // The user indicators (the firm has none: empty sets) of the current month, and of
        // every past month read in full only.
        EXPECT_NE(stroj.GetUUMesData(906), nullptr);
        for (const quint16 kod : {quint16(903), quint16(905)})
            EXPECT_EQ(stroj.GetUUMesData(kod) == nullptr, jenPolozky) << kod;
        // The taxes in both: March as stored; with April's +200 and May's new item; the shown
        // month with June's correction of 70 as well.
        EXPECT_EQ(vlastni(stroj.m_historie1.m_dane, 3004), 1000);
        EXPECT_EQ(vlastni(stroj.m_historie1.m_dane, 3008), -1);
        EXPECT_EQ(vlastni(stroj.m_historie2.m_dane, 3004), 1200);
        EXPECT_EQ(vlastni(stroj.m_historie2.m_dane, 3008), 50);
        EXPECT_EQ(vlastni(stroj.m_minulyMesic.m_dane, 3004), 1270);
        EXPECT_EQ(vlastni(stroj.m_minulyMesic.m_dane, 3008), 50);
        ASSERT_EQ(stroj.m_minulyMesic.m_pomery.size(), 1u);
        const std::optional<CBoMzdaS>& unorova =
            stroj.m_minulyMesic.m_pomery.front().m_pMzda6002Pred;
        if (jenPolozky) {
            // No wage row of the data set in the relation months.
            EXPECT_TRUE(stroj.m_historie1.m_pomery.front().m_mzdy.empty());
            EXPECT_TRUE(stroj.m_historie2.m_pomery.front().m_mzdy.empty());
            EXPECT_EQ(hodnota(stroj.m_minulyMesic, 1200), -1);
            EXPECT_FALSE(unorova);
            continue;
        }
        // In full, the wages too: March as stored; with April's +20 and May's new item; the
        // shown month with June's correction of 7 as well.
        EXPECT_EQ(hodnota(stroj.m_historie1, 1000), 100);
        EXPECT_EQ(hodnota(stroj.m_historie1, 1200), -1);
        EXPECT_EQ(hodnota(stroj.m_historie2, 1000), 120);
        EXPECT_EQ(hodnota(stroj.m_historie2, 1200), 5);
        EXPECT_EQ(hodnota(stroj.m_minulyMesic, 1000), 127);
        EXPECT_EQ(hodnota(stroj.m_minulyMesic, 1200), 5);
        ASSERT_TRUE(unorova);
        EXPECT_EQ(unorova->hodnota, 15000);
    }
}
