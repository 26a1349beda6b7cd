/*
 * Checks how the engine turns health codes and dated registrations into a disability category, and
 * how it sums the stored monthly rows of relations into a yearly total. Two helpers build the
 * input records, and each engine test fills its own engine directly in memory. The summing tests
 * set the engine's current month before the pass, because that month decides where the pass stops.
 */
#include "common/CAoObdobiInline.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CAoStavZpsSum.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/OdvodOZP.h"

#include <gtest/gtest.h>

namespace {

CAoPojistitelS ozpRegistrace(qint16 druh, qint16 zdrav, const COleDateTime& od,
                             const COleDateTime& do_)
{
    CAoPojistitelS r;
    r.druh_cssz = druh;
    r.zdrav_kod = zdrav;
    r.plati_od = od;
    r.plati_do = do_;
    return r;
}

TEST(MzdyStrojOzpTest, CategoryOfAHealthCode)
{
    // The last pair, 0x0105, expects the same category as plain 5, so the high byte must not
    // affect the result.
    const std::pair<qint32, quint8> pripady[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 1},
                                                 {5, 1}, {6, 2}, {7, 2}, {8, 0}, {0x0105, 1}};
    for (const auto& [kod, kategorie] : pripady)
        EXPECT_EQ(GetKategorieOzp(kod), kategorie) << kod;
}

TEST(MzdyStrojOzpTest, RegistrationFromTheTenthCountsForPartOfTheMonthAndItsDays)
{
    CBoMzdyStroj stroj;
    stroj.m_pracovnik.zdrav_kod = 1;
    // Kind 2 is the one that counts here. The null end date leaves the registration open, so it
    // still covers April.
    stroj.m_pojistitele.push_back(ozpRegistrace(2, 6, InitDatum(2009, 3, 10), InitDatumNull()));
    // Registrations of another kind are ignored.
    stroj.m_pojistitele.push_back(ozpRegistrace(1, 5, InitDatumNull(), InitDatumNull()));
    const CAoObdobi brezen(3, 2009);
    EXPECT_EQ(stroj.GetKategorieOzp(), 0);
    // The whole-month query needs cover from the first day: 1 to 9 March are uncovered, so the
    // employee's own code 1 decides and gives 0.
    EXPECT_EQ(stroj.GetKategorieOzpObdobi(brezen), 0);
    EXPECT_EQ(stroj.GetKategorieOzpCastObdobi(brezen), 2);
    EXPECT_EQ(stroj.GetKategorieOzpDne(InitDatum(2009, 3, 9)), 0);
    EXPECT_EQ(stroj.GetKategorieOzpDne(InitDatum(2009, 3, 10)), 2);
    EXPECT_EQ(stroj.GetKategorieOzpObdobi(CAoObdobi(4, 2009)), 2);
    EXPECT_EQ(stroj.GetKategorieOzpCastObdobi(CAoObdobi(2, 2009)), 0);
}

CAoPracPomerS ozpPomer(quint16 cislo, const COleDateTime& zacatek)
{
    CAoPracPomerS pomer(cislo);
    pomer.praczac = zacatek;
    for (quint8 m = 1; m <= 12; ++m) {
        CAoPomerOzpS radek(MakeObdobiKod(m, 2009));
        radek.stan_pdoba = 480;
        radek.pocetprac_fpd = 37;
        // Hours grow with the month, so a total shows which months were added: January to March
        // give 100 + 200 + 300 = 600.
        radek.odprachod_ph = 100 * m;
        radek.odpraczps_ph = 10;
        radek.neonemztp_ph = 1;
        pomer.AddOzpRadek(radek);
    }
    return pomer;
}

TEST(MzdyStrojOzpTest, StoredRowPassAddsTheMonthsBeforeTheCurrentOne)
{
    CBoMzdyStroj stroj;
    stroj.m_mesic.SetObdobi(CAoObdobi(4, 2009));
    stroj.m_pomery.push_back(ozpPomer(1, InitDatum(2008, 1, 1)));
    // Begins in June: nothing for January to March.
    stroj.m_pomery.push_back(ozpPomer(2, InitDatum(2009, 6, 1)));
    // Logically incomplete: adds nothing.
    CAoPracPomerS neuplny = ozpPomer(3, InitDatum(2008, 1, 1));
    neuplny.logicky_neuplny = 1;
    stroj.m_pomery.push_back(neuplny);

    CAoStavZpsSum rok;
    rok.Init(2009);
    stroj.AddOzpRokZRadku(CAoObdobi(1, 2009), rok, false);
    EXPECT_EQ(rok.meszacat, 1);
    EXPECT_EQ(rok.meskonec, 3);
    // Totals are grouped by the row's stan_pdoba, 480 in each row built here.
    const CAoStavZpsSPD* polozka = rok.items.Find(480);
    ASSERT_NE(polozka, nullptr);
    // January to March of relation 1 only: one person each month, worked 100 + 200 + 300
    // plus the disabled part, the severe disability sickness as total and part.
    EXPECT_EQ(polozka->pocetprac_fpd, 300);
    EXPECT_EQ(polozka->hodiny.odprachod_ph, 600 + 30);
    EXPECT_EQ(polozka->hodiny.odpraczps_ph, 30);
    EXPECT_EQ(polozka->hodiny.neonemhod_ph, 3);
    EXPECT_EQ(polozka->hodiny.neonemztp_ph, 3);
}

TEST(MzdyStrojOzpTest, StoredRowPassOfAPastYearEndsInDecember)
{
    CBoMzdyStroj stroj;
    stroj.m_mesic.SetObdobi(CAoObdobi(2, 2010));
    stroj.m_pomery.push_back(ozpPomer(1, InitDatum(2008, 1, 1)));
    CAoStavZpsSum rok;
    rok.Init(2009);
    stroj.AddOzpRokZRadku(CAoObdobi(5, 2009), rok, false);
    EXPECT_EQ(rok.meszacat, 5);
    EXPECT_EQ(rok.meskonec, 12);
    // May to December is 8 months at 100 each, giving 800; the 37 stored in each row does not
    // enter this count.
    EXPECT_EQ(rok.items.Find(480)->pocetprac_fpd, 800);
}

} // namespace
