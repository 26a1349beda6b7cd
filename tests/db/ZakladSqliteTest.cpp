// The benchmarks' baseline: the rows a run wrote, read back from its database and inserted
// through SQLite's own interface into a fresh database of the same schema, are the same rows.

#include "bench/BenchSada.h"
#include "bench/BenchSqlite.h"
#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoOrganizace.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataFirma.h"

#include <QSqlQuery>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

class ZakladSqliteTest : public ::testing::Test
{
protected:
    // A firm and two organisations with their addresses and bank accounts, stored through the
    // program.
    void SetUp() override
    {
        QSqlQuery q(m_sada.spojeni());
        ASSERT_TRUE(q.exec(QStringLiteral(
            "INSERT INTO [FIRMA] ([ffirma_id], [firnazev]) VALUES (1, 'Firma Šťastná')")));
        CAoAdresa adresa;
        adresa.Set(203, QStringLiteral("Brno"), {}, 12, 1, QStringLiteral("Údolní"), 0, QChar(),
                   QStringLiteral("60200"), QStringLiteral("Brno 2"), true);
        CAoBankSpojeni banka;
        banka.SetUcet(QStringLiteral("123456789"), QStringLiteral("0100"), QStringLiteral("77"), {},
                      {});
        CDaoTransScopeGuard zapis(m_sada.data().GetTransScope());
        for (const QString& nazev : {QStringLiteral("Žižkova pila"), QStringLiteral("FÚ Brno I")}) {
            const CAoOrganizace o(0, 0, QString(), nazev, nazev, QStringLiteral("Brno"), QString(),
                                  QString(), 512);
            ASSERT_GT(m_sada.data().InsertOrganizace(1, true, true, o, 0, adresa, banka), 0);
        }
        zapis.Commit();
    }

    qint64 radku(const char* tabulka)
    {
        QSqlQuery q(m_sada.spojeni());
        q.exec(QStringLiteral("SELECT count(*) FROM [%1]").arg(QString::fromLatin1(tabulka)));
        return q.next() ? q.value(0).toLongLong() : -1;
    }

    TempFolder m_slozka;
    const QString m_cesta = m_slozka.file(QStringLiteral("beh.db"));
    bench::Sada m_sada{m_cesta};
};

TEST_F(ZakladSqliteTest, EveryTableOfTheCopyHoldsTheRunsRows)
{
    const QString kopie = m_slozka.file(QStringLiteral("kopie.db"));
    const bench::SqliteCas cas = bench::sqliteZaklad(m_cesta, kopie);
    const QStringList puvodni = bench::sqliteVypis(m_cesta);
    EXPECT_EQ(bench::sqliteVypis(kopie), puvodni);
    // One firm, two organisations, each with an address and a bank account at least.
    EXPECT_GE(cas.radku, 1 + 2 * 3);
    EXPECT_TRUE(puvodni.contains(QStringLiteral("ORGANIZACE: 2")));
}

TEST_F(ZakladSqliteTest, OnlyTheNamedTablesAreTimedAndTheRestIsThereAsBefore)
{
    const char* const merene[] = {"ORGANIZACE", "ADRESA"};
    const QString kopie = m_slozka.file(QStringLiteral("kopie.db"));
    const bench::SqliteCas cas = bench::sqliteZaklad(m_cesta, kopie, merene);
    EXPECT_EQ(cas.radku, radku("ORGANIZACE") + radku("ADRESA"));
    EXPECT_EQ(bench::sqliteVypis(kopie), bench::sqliteVypis(m_cesta));
    // The copy is written as the program writes its data sets: in the write-ahead journal.
    const bench::SqliteSpojeni db(kopie, true);
    bench::SqlitePrikaz denik(db.db(), "PRAGMA journal_mode");
    ASSERT_TRUE(denik.krok());
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(denik.get(), 0)), "wal");
}

TEST_F(ZakladSqliteTest, ATableTheRunDoesNotHaveIsNamedInTheFailure)
{
    const char* const merene[] = {"ZSEST_NEZNAMA"};
    try {
        bench::sqliteZaklad(m_cesta, m_slozka.file(QStringLiteral("kopie.db")), merene);
        FAIL() << "an unknown table was copied";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("ZSEST_NEZNAMA"), std::string::npos) << e.what();
    }
}

} // namespace
