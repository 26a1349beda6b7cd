/*
 * Writes relation rows through the health overview store into a test database and reads them back
 * as pages, counts, sums and insurer lists. The fixture opens the store for data code 90 before a
 * test and closes it afterwards; the zapis helper writes under that code and the jmena helper
 * reads one page of it. The tests share the report user from the base fixture, which the store
 * puts into the rows it writes, so reads are limited to that user and data code. Further tests
 * cover a refused insert, a full column round trip and Czech name order.
 */
#include "reports/stores/CDBSestavyPrehlZdrp.h"

#include "SestavyFirmyFixture.h"
#include "db/CDaoZulpasDataCasti.h"
#include "payroll/core/CBoUzivatel.h"
#include "reports/stores/CDBSestavy.h"

#include <QStringList>
#include <tuple>

namespace {

// Firm 1, report user 7, and the health overview store begun for data code 90.
class PrehlZdrpTest : public SestavyFirmyTest
{
protected:
    void SetUp() override
    {
        // A fatal assertion in the base SetUp only leaves that function. The macro makes this one
        // return as well, so m_stav is not dereferenced after a failed start.
        ASSERT_NO_FATAL_FAILURE(SestavyFirmyTest::SetUp());
        m_sestavy.Init(DataCelek(m_data), *m_stav);
        m_prehled.BeginPrehlZdrp(90);
    }

    void TearDown() override
    {
        // The store closes before the base fixture is torn down, the reverse of the order in
        // SetUp.
        m_prehled.ClosePrehlZdrp();
        SestavyFirmyTest::TearDown();
    }

    // Relation number 0 stands for the employee's own row, higher numbers for single relations.
    // Fields not set here keep the defaults of PrehlZdrpZapis.
    void zapis(qint32 pracovnik, quint16 pomer, qint32 pojistovna, const QString& jmeno,
               qint32 prijem, bool ucast = true, bool zdr = true)
    {
        PrehlZdrpZapis r;
        r.firmaId = 1;
        r.pracovnikId = pracovnik;
        r.pomerId = pomer;
        r.zdrpojistId = pojistovna;
        r.ucastPoj = ucast;
        r.zdrPoj = zdr;
        r.uplneJmeno = jmeno;
        r.rodneCislo = QStringLiteral("8001011234");
        r.koefPoj = 2;
        r.zapPrijem = prijem;
        // 4.5 % and 9 % of the income.
        r.pojistZam = prijem * 45 / 1000;
        // Multiplying comes first because 90 / 1000 alone is 0 in integers; 10000 gives 900. The
        // product must fit into 32 bits, so prijem may be at most 23860929.
        r.pojistOrg = prijem * 90 / 1000;
        m_prehled.InsertPrehlZdrp(90, r);
    }

    QStringList jmena(int strana)
    {
        std::vector<CAoPrehlZdrpRadek> radky;
        m_prehled.ReadPrehlZdrp(90, 111, true, true, radky, strana, 45);
        QStringList result;
        for (const CAoPrehlZdrpRadek& r : radky)
            result << r.uplne_jmeno;
        return result;
    }

    CDBSestavy m_sestavy;
    // Must stay declared after m_sestavy, since members are initialised in declaration order and
    // this one is built from it. It is bound before SetUp calls Init.
    CDBSestavyPrehlZdrp m_prehled{m_sestavy};
};

} // namespace

TEST_F(PrehlZdrpTest, PagesOfFortyFiveRowsByNameThenRelation)
{
    // 100 relation rows of insurer 111 and the employees' own rows (relation 0), which no
    // reader takes; written in reverse so that the order comes from the reader.
    for (int i = 100; i >= 1; --i) {
        // Padding to three digits makes text order equal to number order; without it "10" would
        // sort before "2".
        const QString jmeno = QStringLiteral("Zaměstnanec %1").arg(i, 3, 10, QLatin1Char('0'));
        zapis(i, 1, 111, jmeno, 10000);
        // Has the same name as the relation row, so a reader that took it would end page 1 at
        // employee 023 instead of 045.
        zapis(i, 0, 111, jmeno, 10000);
    }
    const QStringList prvni = jmena(1);
    ASSERT_EQ(prvni.size(), 45);
    EXPECT_EQ(prvni.front(), QStringLiteral("Zaměstnanec 001"));
    EXPECT_EQ(prvni.back(), QStringLiteral("Zaměstnanec 045"));
    // Page 3 skips (3 - 1) x 45 = 90 rows: the 10 rows 91 to 100 remain.
    const QStringList treti = jmena(3);
    ASSERT_EQ(treti.size(), 10);
    EXPECT_EQ(treti.front(), QStringLiteral("Zaměstnanec 091"));
    // Page 4 would skip 135 of the 100 rows; a page past the end is empty, not an error.
    EXPECT_TRUE(jmena(4).isEmpty());
}

TEST_F(PrehlZdrpTest, CountsSumsAndInsurersOfRelationRows)
{
    zapis(1, 1, 111, QStringLiteral("Adam"), 20000);
    zapis(1, 2, 111, QStringLiteral("Adam"), 10000);
    // If this row were taken too, the income sum below would be 60000 instead of 30000.
    zapis(1, 0, 111, QStringLiteral("Adam"), 30000);
    // Not insured, so the filter leaves it out: the count for 111 stays 2 and the income does not
    // become 35000.
    zapis(2, 1, 111, QStringLiteral("Bára"), 5000, false);
    zapis(3, 1, 222, QStringLiteral("Cyril"), 7000);
    std::vector<qint32> pojistovny;
    m_prehled.ListPrehlZdrpPojistovny(90, pojistovny);
    EXPECT_EQ(pojistovny, (std::vector<qint32>{111, 222}));

    qint32 koef = -1;
    qint32 pocet = -1;
    // Insured relation rows of 111: Adam's two, coefficient 2 each.
    m_prehled.CountPrehlZdrp(90, 111, true, true, koef, pocet);
    EXPECT_EQ(pocet, 2);
    EXPECT_EQ(koef, 4);
    // An insurer without rows: count and sum 0.
    m_prehled.CountPrehlZdrp(90, 333, true, true, koef, pocet);
    // Both variables still hold 2 and 4 from the previous call, so the zeros prove that the store
    // overwrites them when nothing matches.
    EXPECT_EQ(pocet, 0);
    EXPECT_EQ(koef, 0);

    // Income 20000 + 10000; employee's 900 + 450; employer's 1800 + 900.
    qint32 prijem = -1;
    qint32 zam = -1;
    qint32 org = -1;
    m_prehled.SumPrehlZdrp(90, 111, true, true, prijem, zam, org);
    EXPECT_EQ(prijem, 30000);
    EXPECT_EQ(zam, 1350);
    EXPECT_EQ(org, 2700);
    // Without the health flag no query runs and the sums are 0.
    m_prehled.SumPrehlZdrp(90, 111, true, false, prijem, zam, org);
    EXPECT_EQ(prijem, 0);
    EXPECT_EQ(org, 0);
}

TEST_F(PrehlZdrpTest, WriterKeysByReportUserAndCutsTheBirthNumber)
{
    PrehlZdrpZapis r;
    r.firmaId = 1;
    r.pracovnikId = 4;
    r.pomerId = 1;
    r.zdrpojistId = 111;
    r.ucastPoj = true;
    r.zdrPoj = true;
    r.uplneJmeno = QStringLiteral("Dana");
    r.rodneCislo = QStringLiteral("8001011234567"); // 13 characters: 11 are stored
    m_prehled.InsertPrehlZdrp(90, r);
    std::vector<CAoPrehlZdrpRadek> radky;
    m_prehled.ReadPrehlZdrp(90, 111, true, true, radky, 1, 45);
    ASSERT_EQ(radky.size(), 1u);
    EXPECT_EQ(radky.front().rodne_cislo, QStringLiteral("80010112345"));
    // The record is given no user number, yet the row is found under user 7. The description left
    // unset is stored as NULL.
    EXPECT_EQ(m_sestavy.QueryCount(CDaoSqlText(
                  "SELECT COUNT(*) as pocet FROM ZSEST_PREHL_ZDRP WHERE uzivatel_id=7 AND "
                  "popis_prac_pom IS NULL")),
              1);
}

TEST_F(PrehlZdrpTest, ARowTheDatabaseRefusesIsShownAndTheRowsAfterItAreWritten)
{
    // The index leaves out the data code and the income, so a second row for the same user,
    // employee and relation collides even when its amount differs.
    sql(QStringLiteral("CREATE UNIQUE INDEX zdrp_jednou ON ZSEST_PREHL_ZDRP (uzivatel_id, "
                       "pracovnik_id, pomer_id)"));
    zapis(4, 1, 111, QStringLiteral("Dana"), 20000);
    zapis(4, 1, 111, QStringLiteral("Dana"), 30000); // the same key again: refused
    zapis(5, 1, 111, QStringLiteral("Eva"), 25000);
    ASSERT_EQ(m_handler.errors.size(), 1);
    // The report shows the statement that failed.
    EXPECT_TRUE(m_handler.errors.front().statement.startsWith(
        QStringLiteral("INSERT INTO ZSEST_PREHL_ZDRP (firma_id,uzivatel_id,pracovnik_id,")))
        << m_handler.errors.front().statement.toStdString();
    m_handler.errors.clear();
    EXPECT_EQ(jmena(1), (QStringList{QStringLiteral("Dana"), QStringLiteral("Eva")}));
    // Dana's row is the first one written.
    EXPECT_EQ(m_sestavy.QueryCount(CDaoSqlText(
                  "SELECT COUNT(*) as pocet FROM ZSEST_PREHL_ZDRP WHERE pracovnik_id=4 AND "
                  "zap_prijem=20000")),
              1);
}

TEST_F(PrehlZdrpTest, TheUsersRowsOfTheDataCodeReadBackWithEveryColumn)
{
    // Every column with a value of its own.
    const PrehlZdrpZapis r{.firmaId = 1,
                           .pracovnikId = 4,
                           .pomerId = 2,
                           .zdrpojistId = 111,
                           .ucastPoj = true,
                           .zdrPoj = true,
                           .maxPoj = true,
                           .druhCinnosti = 3,
                           .maldoh = 1,
                           .platiStat = 1500,
                           .popisPracPom = QStringLiteral("Účetní"),
                           .uplneJmeno = QStringLiteral("Dana Nová"),
                           .rodneCislo = QStringLiteral("8001011234"),
                           .ppomStav = -1,
                           .koefPoj = 50,
                           .koefDen = 15,
                           .zapPrijem = 20000,
                           .pojistZam = 900,
                           .pojistOrg = 1800,
                           .infoOrg = 0x41};
    // Another user's row and another data code's row stay out.
    sql(QStringLiteral("INSERT INTO ZSEST_PREHL_ZDRP (firma_id, uzivatel_id, pracovnik_id, "
                       "pomer_id, kod_data) VALUES (1, 8, 5, 1, 90)"));
    m_prehled.InsertPrehlZdrp(90, r);
    m_prehled.InsertPrehlZdrp(91, r);

    std::vector<PrehlZdrpZapis> radky;
    m_prehled.ReadPrehlZdrpVse(90, radky);
    ASSERT_EQ(radky.size(), 1u);
    // Ties the fields into a tuple of references so that two records compare in one step. A field
    // added to the record must be added here too, or its round trip goes unchecked.
    const auto sloupce = [](const PrehlZdrpZapis& z) {
        return std::tie(z.firmaId, z.pracovnikId, z.pomerId, z.zdrpojistId, z.ucastPoj, z.zdrPoj,
                        z.maxPoj, z.druhCinnosti, z.maldoh, z.platiStat, z.popisPracPom,
                        z.uplneJmeno, z.rodneCislo, z.ppomStav, z.koefPoj, z.koefDen, z.zapPrijem,
                        z.pojistZam, z.pojistOrg, z.infoOrg);
    };
    EXPECT_EQ(sloupce(radky.front()), sloupce(r));
}

// Names in Czech order, "Č" after "C" and "Ch" after "H", across the page boundary; equal names
// by relation.
TEST_F(PrehlZdrpTest, NamesAreInCzechOrderAcrossThePages)
{
    const char* jmena[] = {"Novotný Jan", "Černý Petr", "Chalupa Ivo", "Cibulka Eva",
                           "Hora Jiří",   "Řezník Ota", "Rada Jan"};
    qint32 id = 0;
    for (const char* j : jmena)
        zapis(++id, 1, 111, QString::fromUtf8(j), 10000);
    // Employee 2 is the second name in the array, so this gives Černý Petr a second relation and
    // makes eight rows: pages of 3, 3 and 2.
    zapis(2, 2, 111, QStringLiteral("Černý Petr"), 10000);
    std::vector<CAoPrehlZdrpRadek> radky;
    QStringList poradi;
    for (int strana = 1; strana <= 3; ++strana) {
        // The vector is reused without clearing; the expected list holds only if each read
        // replaces the previous page.
        m_prehled.ReadPrehlZdrp(90, 111, true, true, radky, strana, 3);
        for (const CAoPrehlZdrpRadek& r : radky)
            poradi << r.uplne_jmeno.section(u' ', 0, 0);
        poradi << QStringLiteral("|");
    }
    // Plain code point order would put Chalupa before Cibulka and move Černý behind Rada.
    EXPECT_EQ(poradi, (QStringList{"Cibulka", "Černý", "Černý", "|", "Hora", "Chalupa", "Novotný",
                                   "|", "Rada", "Řezník", "|"}));
}
