// The health-insurance overview of a report run over a firm whose March 2010 the program
// itself computed and stored: each insured relation's month becomes a row of the overview.
//
// The premiums from the rules of 2010: 13.5 % of the assessment base (the relation's
// income), rounded up to whole crowns; the employee pays one third of it, the employer the rest:
//   20 000: 13.5 % = 2 700, employee 900, employer 1 800;
//   30 000: 13.5 % = 4 050, employee 1 350, employer 2 700.

#include "reports/CBoZdrojZdrPoj.h"

#include "ZdrPojFixture.h"
#include "common/CBoMzdaS.h"
#include "common/DatumInline.h"
#include "reports/stores/CDBSestavyZdrav.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

class CBoZdrojZdrPojTest : public ZdrPojFixture
{
};

TEST_F(CBoZdrojZdrPojTest, EveryInsuredRelationBecomesARowOfTheOverview)
{
    // Novák: his insurance number as the insurer keeps it; Albu, a foreigner without a number:
    // the substitute "Z" (a woman: month part 52 is above 50) and her birth date 15.2.1985;
    // Hora without a number, not a foreigner: his birth number, whole.
    pojistenec({"Novák", "Jan", "8001011234", 20000, kZpVzp, "8001011234", false});
    pojistenec({"Albu", "Maria", "8552150011", 30000, kZpOzp, "", true});
    pojistenec({"Hora", "Petr", "7512310019", 20000, kZpVzp, "", false});
    // Not health insured: no premiums and no special participation, so no row.
    pojistenec({"Bez", "Pojištění", "6501010008", 20000, kZpVzp, "6501010008", false, 0,
                InitDatumNull(), 0x02});
    spustit({kLstPrehledZP});
    // Insured since 2005, so the whole month (state 0), one person's share (100), no reasons.
    EXPECT_EQ(radky(), (QStringList{QStringLiteral("1|8001011234|111|20000|900|1800|1|100|0|"),
                                    QStringLiteral("1|Z15021985|207|30000|1350|2700|1|100|0|"),
                                    QStringLiteral("1|7512310019|111|20000|900|1800|1|100|0|")}));
    // A second run replaces the rows of the first.
    spustit({kLstPrehledZP});
    EXPECT_EQ(radky().size(), 3);
}

TEST_F(CBoZdrojZdrPojTest, AForeignerWithoutABirthNumberIsKnownByTheTypedDateOfBirth)
{
    // Ionescu, a foreigner with neither an insurance number nor a birth number, born 5.3.1980
    // as typed on his form: "M" (no month part above 50 to make it a woman's) and the date as
    // ddmmyyyy, "05031980".
    // Krall, a foreigner whose form gives 7.9.1979 beside a birth number of 790907: the typed
    // date holds ("M" from the birth number: month part 09 is below 50).
    PojistenecZP ionescu{"Ionescu", "Andrei", "", 30000, kZpOzp, "", true};
    ionescu.narozeni = InitDatum(1980, 3, 5);
    pojistenec(ionescu);
    PojistenecZP krall{"Krall", "Otto", "7909070016", 20000, kZpVzp, "", true};
    krall.narozeni = InitDatum(1979, 9, 7);
    pojistenec(krall);
    spustit({kLstPrehledZP});
    std::vector<CAoZdravRadek> r;
    CDBSestavyZdrav(m_sestavy).ReadZdrav(CBoZdrojZdrPoj::kKodData, r);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].rodne_cislo, "M05031980");
    EXPECT_EQ(r[1].rodne_cislo, "M07091979");
}

TEST_F(CBoZdrojZdrPojTest, ConcurrentRelationsShareOneInsuredPerson)
{
    // Two relations insured the whole month: each is half a person (50). The employer's bases
    // add up to 30 000: 13.5 % = 4 050, employee 1 350, employer 2 700 over both rows.
    const qint32 id =
        pojistenec({"Malý", "Ivan", "7001011113", 20000, kZpVzp, "7001011113", false, 10000});
    spustit({kLstPrehledZP});
    std::vector<CAoZdravRadek> r;
    CDBSestavyZdrav(m_sestavy).ReadZdrav(CBoZdrojZdrPoj::kKodData, r);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].pracovnik_id, id);
    EXPECT_EQ(r[0].cislo_pp, 1);
    EXPECT_EQ(r[1].cislo_pp, 2);
    EXPECT_EQ(r[0].koef_poj, 50);
    EXPECT_EQ(r[1].koef_poj, 50);
    EXPECT_EQ(r[0].zap_prijem, 20000);
    EXPECT_EQ(r[1].zap_prijem, 10000);
    EXPECT_EQ(r[0].pojistne_zam + r[1].pojistne_zam, 1350);
    EXPECT_EQ(r[0].pojist_org + r[1].pojist_org, 2700);
}

TEST_F(CBoZdrojZdrPojTest, AStartInTheMonthIsAPartOfAPerson)
{
    // Insured from 16 March: 16 of 31 days, 100 x 16 / 31 = 51.6 -> 52; the month state
    // "begins" (1).
    pojistenec({"Nový", "Adam", "9002021115", 20000, kZpVzp, "9002021115", false, 0,
                InitDatum(2010, 3, 16)});
    spustit({kLstPrehledZP});
    std::vector<CAoZdravRadek> r;
    CDBSestavyZdrav(m_sestavy).ReadZdrav(CBoZdrojZdrPoj::kKodData, r);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].koef_poj, 52);
    EXPECT_EQ(r[0].ppom_stav, 1);
    EXPECT_TRUE(r[0].ucast_poj);
}

// The categories for which the state pays: the word of the last item 3014; a byte whose
// validity (from, to: packed dates year | month << 16 | day << 24) leaves March 2010 out is
// cleared: the low byte by the cost-centre and amount fields, the high one by the activity
// and job-order fields.
TEST(CBoZdrojZdrPojPlatiStat, ValidityClearsItsByte)
{
    const auto datum = [](quint32 rok, quint32 mesic) {
        return qint32(rok | (mesic << 16) | (1u << 24));
    };
    struct Pripad
    {
        qint32 stredOd, hodnotaDo, cinnostOd, zakazkaDo;
        qint32 vysledek;
    };
    const Pripad pripady[] = {
        {0, 0, 0, 0, 0x0A0B},                            // no validity: both bytes
        {datum(2010, 4), 0, 0, 0, 0x0A00},               // low byte's category starts in April
        {datum(2009, 1), datum(2010, 2), 0, 0, 0x0A00},  // ended in February
        {datum(2009, 1), datum(2010, 3), 0, 0, 0x0A0B},  // ends in March: counts
        {0, 0, datum(2010, 5), 0, 0x000B},               // high byte's category starts in May
        {0, 0, datum(2008, 1), datum(2009, 12), 0x000B}, // high byte's category ended in 2009
        {datum(1990, 1), datum(1990, 6), 0, 0, 0x0A0B},  // 1990 and before: no test
        {datum(2010, 4), 0, datum(2010, 4), 0, 0},       // both start later
    };
    for (const Pripad& p : pripady) {
        CBoMzdaS polozka;
        polozka.kod = 3014;
        polozka.sazba = 0x0A0B;
        polozka.cislo_stred = p.stredOd;
        polozka.hodnota = p.hodnotaDo;
        polozka.cislo_cinnost = p.cinnostOd;
        polozka.cislo_zakazka = quint32(p.zakazkaDo);
        std::list<CBoMzdaS> seznam{polozka};
        EXPECT_EQ(CBoZdrojZdrPoj::GetPlatiStat(seznam, CAoObdobi(3, 2010)), p.vysledek)
            << p.stredOd << " " << p.hodnotaDo << " " << p.cinnostOd << " " << p.zakazkaDo;
    }
    // The last item wins; other codes do not count.
    CBoMzdaS prvni;
    prvni.kod = 3014;
    prvni.sazba = 0x0101;
    CBoMzdaS druha = prvni;
    druha.sazba = 0x0202;
    CBoMzdaS jina = prvni;
    jina.kod = 3015;
    jina.sazba = 0x0303;
    EXPECT_EQ(CBoZdrojZdrPoj::GetPlatiStat({prvni, druha, jina}, CAoObdobi(3, 2010)), 0x0202);
    EXPECT_EQ(CBoZdrojZdrPoj::GetPlatiStat({}, CAoObdobi(3, 2010)), 0);
}

} // namespace

// The printed overview reads the run back per insurer: the insurers by their code, then each
// insurer's totals and its rows.
TEST_F(CBoZdrojZdrPojTest, TheOverviewIsReadBackPerInsurer)
{
    // The insurer 207 has the lower code, so it comes first although its id is higher.
    sql(QStringLiteral("INSERT INTO ORGANIZACE (firma_id, org_id, druh, nazev, ico_kod) VALUES "
                       "(1, 111, 2, 'Všeobecná', '111'), (1, 207, 2, 'Oborová', '105')"));
    const quint16 kod = CBoZdrojZdrPoj::kKodData;
    std::vector<qint32> pojistovny{99};
    qint32 pocet = -1;
    qint32 zaklady = -1;
    qint32 pojistne = -1;
    std::vector<CAoZdravRadek> radky(1);
    // Before any run: nothing.
    CDBSestavyZdrav(m_sestavy).GetZdravPojistovny(kod, -1, pojistovny, 0);
    EXPECT_TRUE(pojistovny.empty());
    CDBSestavyZdrav(m_sestavy).SumZdravPojistovna(kod, kZpVzp, 0, pocet, zaklady, pojistne);
    EXPECT_EQ(pocet + zaklady + pojistne, 0);
    CDBSestavyZdrav(m_sestavy).GetZdravRadky(kod, radky, kZpVzp, 0);
    EXPECT_TRUE(radky.empty());

    pojistenec({"Novák", "Jan", "8001011234", 20000, kZpVzp, "8001011234", false});
    pojistenec({"Albu", "Maria", "8552150011", 30000, kZpOzp, "", true});
    const qint32 hora = pojistenec({"Čapek", "Petr", "7512310019", 20000, kZpVzp, "", false});
    spustit({kLstPrehledZP});
    CDBSestavyZdrav(m_sestavy).GetZdravPojistovny(kod, -1, pojistovny, 0);
    EXPECT_EQ(pojistovny, (std::vector<qint32>{kZpOzp, kZpVzp}));
    CDBSestavyZdrav(m_sestavy).GetZdravPojistovny(kod, -1, pojistovny, hora);
    EXPECT_EQ(pojistovny, (std::vector<qint32>{kZpVzp}));
    // With the same code, by the name's bytes in code page 1250: "Dolní" (D, 0x44) before
    // "Česká" (Č, 0xC8), where the Czech alphabet would put Č first.
    sql(QStringLiteral("UPDATE ORGANIZACE SET ico_kod = '105', nazev = CASE org_id WHEN 111 THEN "
                       "'Dolní' ELSE 'Česká' END WHERE org_id IN (111, 207)"));
    CDBSestavyZdrav(m_sestavy).GetZdravPojistovny(kod, -1, pojistovny, 0);
    EXPECT_EQ(pojistovny, (std::vector<qint32>{kZpVzp, kZpOzp}));
    sql(QStringLiteral("UPDATE ORGANIZACE SET ico_kod = CASE org_id WHEN 111 THEN '111' ELSE "
                       "'105' END, nazev = CASE org_id WHEN 111 THEN 'Všeobecná' ELSE 'Oborová' "
                       "END WHERE org_id IN (111, 207)"));
    // 111: two persons (coefficients 100 + 100), bases 2 x 20 000, premiums 2 x 2 700.
    CDBSestavyZdrav(m_sestavy).SumZdravPojistovna(kod, kZpVzp, 0, pocet, zaklady, pojistne);
    EXPECT_EQ(pocet, 2);
    EXPECT_EQ(zaklady, 40000);
    EXPECT_EQ(pojistne, 5400);
    CDBSestavyZdrav(m_sestavy).SumZdravPojistovna(kod, kZpVzp, hora, pocet, zaklady, pojistne);
    EXPECT_EQ(pocet, 1);
    EXPECT_EQ(zaklady, 20000);
    EXPECT_EQ(pojistne, 2700);
    // The rows of 111 by name in Czech order: Čapek before Novák.
    CDBSestavyZdrav(m_sestavy).GetZdravRadky(kod, radky, kZpVzp, 0);
    ASSERT_EQ(radky.size(), 2u);
    EXPECT_EQ(radky[0].rodne_cislo, QStringLiteral("7512310019"));
    EXPECT_EQ(radky[1].rodne_cislo, QStringLiteral("8001011234"));
    EXPECT_EQ(radky[1].pojistne_zam, 900);
    EXPECT_EQ(radky[1].pojist_org, 1800);
}
