// What the months of the open employee take over from the months before them when a past
// period is selected, when the changes of the past are carried into the current month and when
// the pay run moves into the next month; and the year-end reminder of last year's leave.

#include "../DefiniceSlozky.h"
#include "../PayrollTestSupport.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/CBoZpracovaniStroj.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"

#include <gtest/gtest.h>

namespace {

// Employee 7 with relation 1 since January 2008; data from January 2008, current month June
// 2009. Stored averages (item 6002 of the relation): March 2009 333,00, April 444,00 and May
// 555,00.
class VazbyMinulostTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        m_stav->ResetBezFirmy();
        m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 6, 2009, 0, 0, 0, 0, 0, 0);
        prumer(903, 33300);
        prumer(904, 44400);
        prumer(905, 55500);
        stroj.m_otevren = true;
        stroj.m_pracovnikId = 7;
        CAoPracPomerS& pomer = stroj.m_pomery.emplace_back(1);
        pomer.praczac = InitDatum(2008, 1, 1);
        stroj.m_mesic.SetObdobi(CAoObdobi(6, 2009));
        stroj.m_mesic.AddPomerMes(&pomer);
    }

    void prumer(quint16 mesic, qint32 hodnota)
    {
        sql(QStringLiteral("INSERT INTO MZDA (firma_id, pracovnik_id, mesic, cislo_pp, odkud, kod, "
                           "cislo, hodnota) VALUES (0, 7, %1, 1, 0, 6002, 1, %2)")
                .arg(mesic)
                .arg(hodnota));
    }

    // A stored holiday (code 2100) of relation 1 from 20 to 30 April 2009 in the rows of the
    // month `mesic`, with the month of origin `odkud`.
    void dovolena(quint16 mesic, quint8 odkud)
    {
        sql(NepritRadekSql(0, 7, mesic, odkud, 1, 2100, 1, QStringLiteral("2009-04-20"),
                           QStringLiteral("2009-04-30")));
    }

    // The average the relation month took over from the month before it; -1 for none.
    static qint32 prevzato(const CBoPracMes& mesic)
    {
        const auto& p = mesic.m_pomery.front().m_pMzda6002Pred;
        return p ? p->hodnota : -1;
    }

    CBoMzdyStroj stroj;
};

TEST_F(VazbyMinulostTest, APastPeriodTakesOverFromTheMonthBeforeIt)
{
    m_stav->SelectMinuleObdobi(CAoObdobi(5, 2009));
    stroj.SetMinuleObdobi(CAoObdobi(5, 2009), true, 0);
    ASSERT_FALSE(stroj.m_minulyMesic.m_pomery.empty());
    ASSERT_FALSE(stroj.m_historie1.m_pomery.empty());
    EXPECT_EQ(prevzato(stroj.m_minulyMesic), 44400);
    EXPECT_EQ(prevzato(stroj.m_historie1), 44400);

    // Selecting an earlier month takes over from its own month before.
    stroj.SetMinuleObdobi(CAoObdobi(4, 2009), true, 0);
    EXPECT_EQ(prevzato(stroj.m_minulyMesic), 33300);
    EXPECT_EQ(prevzato(stroj.m_historie1), 33300);
}

// The first month of the data has no month before it: nothing is taken over.
TEST_F(VazbyMinulostTest, TheFirstMonthOfTheDataTakesOverNothing)
{
    prumer(801, 10000);
    m_stav->SelectMinuleObdobi(CAoObdobi(1, 2008));
    stroj.SetMinuleObdobi(CAoObdobi(1, 2008), true, 0);
    ASSERT_FALSE(stroj.m_minulyMesic.m_pomery.empty());
    EXPECT_EQ(prevzato(stroj.m_minulyMesic), -1);
}

// The change of May's average reaches the current month's takeover when May is the month
// carried last, also when the carry started in an earlier month.
TEST_F(VazbyMinulostTest, TheCarryFromTheLastMonthTakesOverIntoTheCurrentMonth)
{
    for (int od : {5, 4}) {
        stroj.m_mesic.m_pomery.front().m_pMzda6002Pred.reset();
        m_stav->SelectMinuleObdobi(CAoObdobi(od, 2009));
        stroj.SetMinuleObdobi(CAoObdobi(od, 2009), true, 0);
        if (od == 5)
            stroj.m_minulyMesic.m_pomery.front().FindPolozka(0, 6002, 1)->hodnota = 66600;
        m_stav->ResetObdobi();
        stroj.PrenesZmenyMinulosti(false);
        EXPECT_EQ(prevzato(stroj.m_mesic), od == 5 ? 66600 : 55500) << od;
        stroj.m_mesic.m_pomery.front().m_polozky.clear();
    }
}

// A holiday of April running to its last day, 20 to 30 April 2009, reaches May as the absence
// it continues: from April's own rows in both May months; as a correction of April stored in
// May or held by the current month only in the month shown, which the later months' items
// concern, while the first history month takes April as stored.
TEST_F(VazbyMinulostTest, AnAbsenceToTheLastDayOfTheMonthBeforeIsTakenOverWhereItStands)
{
    DefinujSlozku(2100, Vypocet::INT_DOV_MINZKPUL);
    enum class Kde
    {
        Duben,
        KorekceVKvetnu,
        KorekceVAktualnim
    };
    for (const Kde kde : {Kde::Duben, Kde::KorekceVKvetnu, Kde::KorekceVAktualnim}) {
        sql(QStringLiteral("DELETE FROM NEPRIT"));
        stroj.ClearCache();
        CBoPomerMes& aktualni = stroj.m_mesic.m_pomery.front();
        aktualni.m_neprit.clear();
        if (kde == Kde::KorekceVAktualnim) {
            CBoNeprS n(CBoMzdaS(0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 4, 2100, 1));
            n.zacatek = InitDatum(2009, 4, 20);
            n.konec = InitDatum(2009, 4, 30);
            n.minkon = -1;
            aktualni.AddNeprit(n);
        } else {
            dovolena(kde == Kde::Duben ? 904 : 905, kde == Kde::Duben ? 0 : 4);
        }
        m_stav->SelectMinuleObdobi(CAoObdobi(5, 2009));
        stroj.SetMinuleObdobi(CAoObdobi(5, 2009), true, 0);
        ASSERT_FALSE(stroj.m_minulyMesic.m_pomery.empty());
        ASSERT_FALSE(stroj.m_historie1.m_pomery.empty());
        const auto& ukazany = stroj.m_minulyMesic.m_pomery.front().m_pNavazNepr;
        ASSERT_TRUE(ukazany.has_value()) << int(kde);
        EXPECT_EQ(ukazany->kod, 2100);
        EXPECT_TRUE(IsDatumEqual(ukazany->zacatek, InitDatum(2009, 4, 20))) << int(kde);
        EXPECT_EQ(stroj.m_historie1.m_pomery.front().m_pNavazNepr.has_value(), kde == Kde::Duben)
            << int(kde);
        // The month as stored takes over April's 6002 beside it in every case.
        EXPECT_EQ(prevzato(stroj.m_historie1), 44400);
        m_stav->ResetObdobi();
        stroj.ClearMinuleMesice();
    }
}

TEST_F(VazbyMinulostTest, NoTakeOverWithoutACarry)
{
    stroj.m_mesic.m_pomery.front().m_pMzda6002Pred.reset();
    stroj.m_jenProCteni = true;
    m_stav->SelectMinuleObdobi(CAoObdobi(5, 2009));
    stroj.SetMinuleObdobi(CAoObdobi(5, 2009), true, 0);
    m_stav->ResetObdobi();
    stroj.PrenesZmenyMinulosti(false);
    EXPECT_EQ(prevzato(stroj.m_mesic), -1);
}

CBoMzdaS vazbyPolozka(quint16 kod, quint8 cislo, qint32 hodnota, qint32 sazba = 0,
                      quint16 informace = 0)
{
    return CBoMzdaS(hodnota, sazba, 0, 0, 0, 0, 0, 0, informace, 0, 0, 0, 0, 0, 0, 0, kod, cislo);
}

const char* const kVazbyFirma[] = {
    "INSERT INTO [FIRMA] ([ffirma_id], [firnazev]) VALUES (1, 'Firma A')",
    "INSERT INTO [UZIVATEL] ([firma_id], [uuzivatel_id], [uzivjmeno], [sestavy_id])"
    " VALUES (1, 7, 'novak', 1)",
    "INSERT INTO [UTVAR] ([firma_id], [uutvar_id], [utvnazev], [uzivatel_id], [personal_id],"
    " [prohlizet_id], [omezproh_id], [referzp_id]) VALUES (1, 5, 'Výroba', 7, 0, 0, 0, 0)",
    "INSERT INTO STAV_KONFIG (firma_id, meszacatek, rokzacatek, mesdatazac, rokdatazac, "
    "pocitanymes, pocitanyrok, uzavrenrok, denvyplaty, denvyplpred, vpocmesv, denzaloh, "
    "fin_urad, kontrola_dob, vyuctkde, vyuctmzdl, vyuctprac) VALUES "
    "(1, 1, 2008, 1, 2008, 9, 2009, 0, 12, 0, 0, 25, 77, 0, 0, 0, 0)",
};

// Firm 1 in September 2009 with a stored employee: one relation with a wage, an average and
// the department item.
class VazbyVyuctovaniTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        for (const char* statement : kVazbyFirma)
            sql(QString::fromUtf8(statement));
        m_stav->SetFirma(1, 7);
        ASSERT_GE(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        CBoMzdyStroj& s = stroj();
        s.NovyPracovnik();
        s.m_pracovnik.prijmeni = QStringLiteral("Nováková");
        s.m_pracovnik.jmeno = QStringLiteral("Jana");
        s.m_pracovnik.nema_rodcis = 1;
        CAoPracPomerS pomer(1);
        pomer.praczac = InitDatum(2005, 1, 1);
        pomer.pompopis = QStringLiteral("Hlavní");
        s.m_pomery = {pomer};
        s.CreatePomerMesice(s.m_mesic);
        s.m_mesic.FindPomer(1)->AddPolozka(vazbyPolozka(1000, 1, 90000));
        s.m_mesic.FindPomer(1)->AddPolozka(vazbyPolozka(6002, 1, 12345));
        s.m_mesic.InsertPolozka(vazbyPolozka(6100, 1, 5, 5));
        s.SetStav(CBoMzdyStroj::kStavHotovo);
        ASSERT_TRUE(s.SavePracovnik());
        m_id = s.GetPracovnikId();
    }

    void TearDown() override
    {
        if (CBoCasovyStav::ProgramovyStav())
            stroj().ResetPracovnik();
        PeriodStateTest::TearDown();
    }

    static CBoMzdyStroj& stroj() { return CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef(); }

    QStringList zpravy()
    {
        const QString t =
            value(QStringLiteral("SELECT group_concat(text, '|') FROM (SELECT text FROM "
                                 "ZSEST_VYUCT_ZMENY WHERE kod_lst=17 AND pracovnik_id=%1 "
                                 "ORDER BY rowid)")
                      .arg(m_id))
                .toString();
        return t.isEmpty() ? QStringList() : t.split(u'|');
    }

    qint32 m_id = 0;
};

TEST_F(VazbyVyuctovaniTest, TheNextMonthTakesOverFromTheComputedMonth)
{
    CBoMzdyStroj& s = stroj();
    CBoPracMes zdroj(s.m_mesic);
    // The computed month differs from the one entered: its average is what goes on.
    CBoPracMes vysledek(s.m_mesic);
    vysledek.FindPomer(1)->FindPolozka(0, 6002, 1)->hodnota = 54321;
    s.m_mesic.Clear();
    CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = CAoObdobi(10, 2009);
    s.m_mesic.SetObdobi(CAoObdobi(10, 2009));
    s.PrevodDoDalsihoMesice(zdroj, vysledek);
    CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi() = CAoObdobi(9, 2009);
    const CBoPomerMes* cil = s.m_mesic.FindPomer(1);
    ASSERT_NE(cil, nullptr);
    ASSERT_TRUE(cil->m_pMzda6002Pred.has_value());
    EXPECT_EQ(cil->m_pMzda6002Pred->hodnota, 54321);
}

// Last year's leave still to be taken counts the leave taken in the new month as the month's
// computation finds it: of 8 half-days (4 days) left, a day of holiday on Thursday 1 October
// leaves 3 days.
TEST_F(VazbyVyuctovaniTest, TheLeaveReminderCountsTheMonthsMovements)
{
    CBoMzdyStroj& s = stroj();
    DefinujSlozku(2100, Vypocet::INT_DOV_MINZKPUL, 0, CAoObdobi(10, 2009));
    s.m_pomery.front().GetDovRok(2009).lonska = 8;
    ASSERT_TRUE(s.SavePracovnik());
    s.SetPrevodPomeru(
        [](CBoMzdyStroj& stroj, CAoPracPomerS&, CBoPracMes&, const CBoPracMes&, qint8) {
            CBoNeprS dovolena;
            dovolena.kod = 2100;
            dovolena.cislo_obj = 1;
            dovolena.zacatek = InitDatum(2009, 10, 1);
            dovolena.konec = InitDatum(2009, 10, 1);
            stroj.m_mesic.FindPomer(1)->AddNeprit(dovolena);
        });
    CBoVyuctovaniPracovnika vystup;
    QString chyba;
    ASSERT_EQ(s.ZpracujPracovnika(vystup, &chyba), 1) << chyba.toStdString();
    s.SetPrevodPomeru({});
    // The holiday ends in the month, so the return from it is reminded too (the test's
    // catalogue gives the component no name).
    EXPECT_EQ(zpravy(),
              (QStringList{QStringLiteral("Nevyčerpaná loňská dovolená, v pracovním poměru Hlavní "
                                          "zbývá 3 dny loňské dovolené"),
                           QStringLiteral("návrat z  v pracovním poměru Hlavní")}));
}

} // namespace
