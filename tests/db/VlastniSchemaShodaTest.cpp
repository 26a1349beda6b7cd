#include "db/VlastniSchemaShoda.h"

#include "db/CDaoException.h"
#include "db/DaoTestSupport.h"
#include "support/TempFolder.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <new>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

// The worked example of the hash's authors: the key 00 01 .. 0f and the 15 bytes 00 01 .. 0e.
TEST(SipHash24Test, GivesTheAuthorsExample)
{
    unsigned char zprava[15];
    for (int i = 0; i < 15; ++i)
        zprava[i] = static_cast<unsigned char>(i);
    EXPECT_EQ(SipHash24(0x0706050403020100ULL, 0x0f0e0d0c0b0a0908ULL, zprava, sizeof zprava),
              0xa129ca6149be45e5ULL);
    // Another key gives another hash of the same bytes.
    EXPECT_NE(SipHash24(0x0706050403020101ULL, 0x0f0e0d0c0b0a0908ULL, zprava, sizeof zprava),
              0xa129ca6149be45e5ULL);
}

// The statements that run `prikazy` with the index's statement replaced by `jiny`, and then
// put the index's own statement back: what the statements change in the table, the index does
// not follow as its own statement would.
QStringList PodJinymIndexem(const QString& index, const QString& jiny, const QString& vlastni,
                            const QStringList& prikazy)
{
    const QString zmena = QStringLiteral("UPDATE sqlite_master SET sql = '%1' WHERE name = '%2'");
    QStringList vysledek{QStringLiteral("PRAGMA writable_schema = ON"), zmena.arg(jiny, index),
                         QStringLiteral("PRAGMA writable_schema = RESET")};
    vysledek += prikazy;
    vysledek += {QStringLiteral("PRAGMA writable_schema = ON"), zmena.arg(vlastni, index),
                 QStringLiteral("PRAGMA writable_schema = RESET")};
    return vysledek;
}

// A table of three columns (a number, a text, a blob) with a unique index over its number and
// a plain one over its text, each case's statements run on it, checked by the pass and by the
// engine's full check, which must agree on a damaged index.
TEST(ZkontrolovatTabulkuTest, FindsWhatTheEnginesFullCheckFindsInTheIndexesAndTheKinds)
{
    const QString jedinecny = QStringLiteral("CREATE UNIQUE INDEX U ON T (n)");
    const QString textovy = QStringLiteral("CREATE INDEX X ON T (t)");
    struct Pripad
    {
        const char* popis;
        QStringList prikazy;
        ShodaTabulky ocekavana;
    };
    const QList<Pripad> pripady = {
        {"as made", {}, ShodaTabulky::Sedi},
        {"nulls in the unique index",
         {QStringLiteral("INSERT INTO T VALUES (NULL, 'x', NULL)"),
          QStringLiteral("INSERT INTO T VALUES (NULL, 'x', NULL)")},
         ShodaTabulky::Sedi},
        {"an empty table", {QStringLiteral("DELETE FROM T")}, ShodaTabulky::Sedi},
        {"a row the index lacks",
         PodJinymIndexem(QStringLiteral("X"), textovy + QStringLiteral(" WHERE 0"), textovy,
                         {QStringLiteral("INSERT INTO T VALUES (9, 'novy', NULL)")}),
         ShodaTabulky::Nesouhlasi},
        {"an entry of a value the row no longer has",
         PodJinymIndexem(QStringLiteral("X"), textovy + QStringLiteral(" WHERE 0"), textovy,
                         {QStringLiteral("UPDATE T SET t = 'jiny' WHERE n = 2")}),
         ShodaTabulky::Nesouhlasi},
        {"a uniqueness broken",
         PodJinymIndexem(QStringLiteral("U"), QStringLiteral("CREATE INDEX U ON T (n)"), jedinecny,
                         {QStringLiteral("INSERT INTO T VALUES (2, 'd', NULL)")}),
         ShodaTabulky::Nesouhlasi},
        {"entries in another order",
         PodJinymIndexem(QStringLiteral("X"),
                         QStringLiteral("CREATE INDEX X ON T (t COLLATE NOCASE)"), textovy,
                         {QStringLiteral("INSERT INTO T VALUES (7, 'B', NULL)")}),
         ShodaTabulky::Nesouhlasi},
        {"a text in the number column",
         {QStringLiteral("INSERT INTO T VALUES ('sedm', 'e', NULL)")},
         ShodaTabulky::JinyDruh},
        {"a blob in the text column",
         {QStringLiteral("INSERT INTO T VALUES (8, x'41', NULL)")},
         ShodaTabulky::JinyDruh},
        {"a text in the blob column",
         {QStringLiteral("INSERT INTO T VALUES (8, 'f', 'g')")},
         ShodaTabulky::JinyDruh},
        {"no value in a required column",
         {QStringLiteral("INSERT INTO T VALUES (8, NULL, NULL)")},
         ShodaTabulky::JinyDruh},
        {"an index over an expression",
         {QStringLiteral("CREATE INDEX E ON T (n + 1)")},
         ShodaTabulky::Neovereno},
    };
    const std::vector<KontrolaSloupce> sloupce = {{QStringLiteral("n"), DruhSloupce::Cele, false},
                                                  {QStringLiteral("t"), DruhSloupce::Text, true},
                                                  {QStringLiteral("b"), DruhSloupce::Bajty, false}};
    for (const Pripad& pripad : pripady) {
        SCOPED_TRACE(pripad.popis);
        TempFolder slozka;
        const QString cesta = slozka.file(QStringLiteral("t.db"));
        {
            SideConnection spojeni(cesta);
            spojeni.exec(QStringLiteral("CREATE TABLE T (n INT, t VARCHAR(10), b BLOB)"));
            spojeni.exec(jedinecny);
            spojeni.exec(textovy);
            spojeni.exec(QStringLiteral("INSERT INTO T VALUES (1, 'a', x'00'), (2, 'b', NULL), "
                                        "(3, 'c', NULL), (-4, 'C', x'01')"));
            for (const QString& prikaz : pripad.prikazy)
                spojeni.exec(prikaz);
        }
        SideConnection spojeni(cesta);
        EXPECT_EQ(spojeni.value(QStringLiteral("PRAGMA quick_check")).toString(),
                  QStringLiteral("ok"));
        const bool celistvy = spojeni.value(QStringLiteral("PRAGMA integrity_check")).toString() ==
                              QStringLiteral("ok");
        EXPECT_EQ(celistvy, pripad.ocekavana != ShodaTabulky::Nesouhlasi);
        const std::optional<std::vector<ShodaTabulky>> shody =
            ZkontrolovatTabulky(cesta, {{QStringLiteral("T"), sloupce}});
        ASSERT_TRUE(shody);
        EXPECT_EQ(*shody, std::vector<ShodaTabulky>{pripad.ocekavana});
    }
}

} // namespace

namespace {

// Six passes over a real file, the third failing with an error that is no database error (or
// with something that is no exception at all): the check fails with its text and the program
// goes on; without a failure every pass runs once.
TEST(ProvestPruchodyTest, APassFailingWithAnyErrorIsTheChecksFailure)
{
    TempFolder slozka;
    const QString cesta = slozka.file(QStringLiteral("t.db"));
    SideConnection(cesta).exec(QStringLiteral("CREATE TABLE T (n INT)"));

    std::vector<int> probehlo(6, 0);
    std::mutex zamek;
    const auto pruchod = [&](std::size_t i, sqlite3* db) {
        ASSERT_NE(db, nullptr);
        std::lock_guard hlidac(zamek);
        ++probehlo[i];
    };
    EXPECT_TRUE(ProvestPruchody(cesta, probehlo.size(), pruchod));
    EXPECT_EQ(probehlo, std::vector<int>(6, 1));

    const std::function<void()> chyby[] = {
        [] { throw std::runtime_error("pass 3 failed"); },
        [] { throw std::bad_alloc(); },
        [] { throw 3; },
    };
    const QString texty[] = {QStringLiteral("pass 3 failed"), QStringLiteral("std::bad_alloc"),
                             QStringLiteral("unknown error")};
    for (std::size_t c = 0; c < std::size(chyby); ++c) {
        SCOPED_TRACE(c);
        const auto selhavajici = [&](std::size_t i, sqlite3*) {
            if (i == 2)
                chyby[c]();
        };
        try {
            ProvestPruchody(cesta, 6, selhavajici);
            ADD_FAILURE() << "the check did not fail";
        } catch (const CDaoException& e) {
            EXPECT_EQ(e.GetFirstErrorCode(), 3043);
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(texty[c])) << e.what();
        }
    }
}

} // namespace
