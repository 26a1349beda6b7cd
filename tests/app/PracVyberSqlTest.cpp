/*
 * Runs the conditions and sort orders built from an employee selection filter against a small
 * SQLite table and compares the employee ids that come back. A test fills a filter, the fixture
 * turns it into a WHERE text with separate bound values plus an ORDER BY, executes both and
 * returns the ids in order. Other tests read the built text directly, send a filter through a
 * settings store and back, or sort an in-memory cache that needs no database. The expected lists
 * depend on the five fixture rows, so changing a row means working the lists out again.
 */
#include "app/PracVyberSql.h"

#include "app/CAoPracVyberFiltr.h"
#include "common/CAoDatabaseCache.h"
#include "common/CBoDatabaseCache.h"
#include "db/CDaoSqlComposer.h"
#include "platform/COleDateTimeInline.h"
#include "platform/SettingsStore.h"
#include "support/TempFolder.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// Gives the builders a fixed database kind. The fixture takes the default 1, and the SQL composed
// for it has to run on SQLite, because vyber() executes it there.
class PracVyberKomposer : public CDaoSqlComposer
{
public:
    explicit PracVyberKomposer(qint32 druh = 1) : m_druh(druh) {}
    qint32 GetDatabaseKind() const override { return m_druh; }

private:
    qint32 m_druh;
};

// A filter bound for one calendar day. The outcome of SetDate is not checked, so pass only dates
// that exist.
COleDateTime PracVyberDen(int rok, int mesic, int den)
{
    COleDateTime datum;
    datum.SetDate(rok, mesic, den);
    return datum;
}

// A table with the selection's columns and five employees, on which the conditions run.
class PracVyberSqlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A named connection leaves Qt's default connection alone. TearDown removes it by the same
        // name.
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("vyber"));
        m_db.setDatabaseName(m_folder.file(QStringLiteral("vyber.db")));
        ASSERT_TRUE(m_db.open());
        // The column names must match those the builders write in brackets. Dates are kept as
        // year-month-day text, whose text order is also date order; a NULL prackon stands for
        // employment without an end.
        exec("CREATE TABLE VYBER (ppracovnik_id INTEGER, prijmeni TEXT, jmeno TEXT, "
             "titul_pred TEXT, titul_za TEXT, rodne_cislo TEXT, osobni_cislo TEXT, "
             "utvnazev TEXT, druh INTEGER, druh07 INTEGER, uutvar_id INTEGER, "
             "cislo_zdroj INTEGER, cislo_stred INTEGER, cislo_cinnost INTEGER, "
             "cislo_zakazka INTEGER, praczac TEXT, prackon TEXT)");
        // The personal numbers 12, 3, 100, 7 and 45 sort differently as text and as numbers. The
        // doubled apostrophe stores the name as O'Brien.
        exec("INSERT INTO VYBER VALUES "
             "(1, 'Novák', 'Jan', '', '', '7001011234', '12', 'Sklad', 1, 11, 5, 0, 7, 0, 0, "
             "'2005-03-01', NULL),"
             "(2, 'Nováková', 'Eva', '', '', '7551011234', '3', 'Sklad', 2, 12, 5, 0, 0, 0, 0, "
             "'2009-01-15', '2009-06-30'),"
             "(3, 'Dvořák', 'Petr', '', '', '6001011234', '100', 'Dílna', 1, 11, 6, 0, 7, 0, 0, "
             "'2008-07-01', '2008-12-31'),"
             "(4, 'O''Brien', 'Sean', '', '', '8001011234', '7', 'Dílna', 1, 11, 6, 0, 0, 0, 0, "
             "'2009-02-01', NULL),"
             "(5, 'Svoboda', 'Karel', '', '', '9001011234', '45', 'Sklad', 3, 13, 5, 0, 0, 0, 0, "
             "'2001-01-01', '2009-01-31')");
    }

    void TearDown() override
    {
        m_db.close();
        // The member must let go of the connection before removeDatabase; Qt warns about a
        // connection still in use while a QSqlDatabase copy refers to it.
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("vyber"));
    }

    void exec(const char* sql)
    {
        QSqlQuery dotaz(m_db);
        // A failed ASSERT leaves only this helper, so SetUp would go on to its next statement, but
        // googletest then skips the test body.
        ASSERT_TRUE(dotaz.exec(QString::fromUtf8(sql))) << dotaz.lastError().text().toStdString();
    }

    // The ids the condition selects, in the order of the sort kind.
    QList<int> vyber(const CAoPracVyberFiltr& filtr, bool po2008 = true)
    {
        CDaoSqlText podminka;
        QString chyba;
        EXPECT_TRUE(BuildPracVyberWhere(m_komposer, filtr, po2008, podminka, &chyba))
            << chyba.toStdString();
        QString sql = QStringLiteral("SELECT ppracovnik_id FROM VYBER");
        // An empty condition must not leave a bare WHERE behind; without one all five employees
        // are returned.
        if (!podminka.isEmpty())
            sql += QStringLiteral(" WHERE ") + podminka.text();
        sql += QStringLiteral(" ORDER BY ") +
               BuildPracVyberOrder(m_komposer, filtr.m_tridit, filtr.m_descending != 0);
        QSqlQuery dotaz(m_db);
        EXPECT_TRUE(dotaz.prepare(sql)) << sql.toStdString();
        // Positional binding: the values have to come in the order in which their placeholders
        // stand in the text.
        for (const QVariant& hodnota : podminka.values())
            dotaz.addBindValue(hodnota);
        EXPECT_TRUE(dotaz.exec()) << dotaz.lastError().text().toStdString() << " "
                                  << sql.toStdString();
        QList<int> ids;
        while (dotaz.next())
            ids.append(dotaz.value(0).toInt());
        return ids;
    }

    TempFolder m_folder;
    QSqlDatabase m_db;
    PracVyberKomposer m_komposer;
};

} // namespace

// Checks the ORDER BY text of the sort kinds first, then the order SQLite really gives for some of
// them.
TEST_F(PracVyberSqlTest, SortKindsPutTheirKeyFirstAndDescendingTurnsTheFirstKey)
{
    // The name keys end every order here, so employees with an equal first key still come out in a
    // fixed order.
    const QString jmena =
        QStringLiteral("[prijmeni],[jmeno],[titul_pred],[titul_za],[rodne_cislo]");
    EXPECT_EQ(BuildPracVyberOrder(m_komposer, 0, false), jmena);
    EXPECT_EQ(BuildPracVyberOrder(m_komposer, 1, false), QStringLiteral("[utvnazev],") + jmena);
    EXPECT_EQ(BuildPracVyberOrder(m_komposer, 2, true),
              QStringLiteral("[osobni_cislo] DESC,") + jmena);
    // The date kinds 4 and 5 put the personal number between the date and the names; descending
    // turns the date alone.
    EXPECT_EQ(BuildPracVyberOrder(m_komposer, 4, false),
              QStringLiteral("[praczac],[osobni_cislo],") + jmena);
    EXPECT_EQ(BuildPracVyberOrder(m_komposer, 5, true),
              QStringLiteral("[prackon] DESC,[osobni_cislo],") + jmena);
    // Kind 0 has no key ahead of the names, so descending applies to all five name columns.
    EXPECT_EQ(BuildPracVyberOrder(m_komposer, 0, true),
              QStringLiteral("[prijmeni] DESC,[jmeno] DESC,[titul_pred] DESC,[titul_za] DESC,"
                             "[rodne_cislo] DESC"));
    // An unknown kind falls back to the plain name order.
    EXPECT_EQ(BuildPracVyberOrder(m_komposer, 9, false), jmena);
    // Kind 3 sorts the personal number as a number: "3" before "12" before "100".
    CAoPracVyberFiltr filtr;
    filtr.m_tridit = 3;
    EXPECT_EQ(vyber(filtr), (QList<int>{2, 4, 1, 5, 3}));
    filtr.m_tridit = 2; // as text
    // As text the numbers run 100, 12, 3, 45, 7, which are employees 3, 1, 2, 5, 4.
    EXPECT_EQ(vyber(filtr), (QList<int>{3, 1, 2, 5, 4}));
    filtr.m_tridit = 0;
    filtr.m_descending = 1;
    EXPECT_EQ(vyber(filtr), (QList<int>{5, 4, 2, 1, 3}));
}

TEST_F(PracVyberSqlTest, CriteriaNarrowTheSelectionAndEachCanBeNegated)
{
    CAoPracVyberFiltr filtr;
    EXPECT_FALSE(filtr.IsActive());
    // The name order is Dvořák, Novák, Nováková, O'Brien, Svoboda, that is 3, 1, 2, 4, 5. The
    // lists below are subsets in this order, not in order of id.
    EXPECT_EQ(vyber(filtr), (QList<int>{3, 1, 2, 4, 5}));

    // The match ignores case: "nov" finds both Novák and Nováková.
    filtr.m_jmeno = QStringLiteral("nov");
    EXPECT_EQ(vyber(filtr), (QList<int>{1, 2}));
    filtr.m_negVyber = CAoPracVyberFiltr::kNegJmeno;
    EXPECT_EQ(vyber(filtr), (QList<int>{3, 4, 5}));
    // Reset also clears the negation bits; otherwise the next criterion would start out reversed.
    filtr.Reset();

    // The typed slash does not prevent the match, although the column holds the number without
    // one.
    filtr.m_rCislo = QStringLiteral("700101/");
    EXPECT_EQ(vyber(filtr), (QList<int>{1}));
    filtr.Reset();

    // The kind column of the year: druh07 from 2009, druh before; negative means none.
    filtr.m_druh07 = 11;
    // Both kinds are set at once, and the year flag alone decides which is used: druh07 = 11 gives
    // 3, 1, 4 and druh = 2 gives 2.
    filtr.m_druh = 2;
    EXPECT_EQ(vyber(filtr, true), (QList<int>{3, 1, 4}));
    EXPECT_EQ(vyber(filtr, false), (QList<int>{2}));
    filtr.m_negVyber = CAoPracVyberFiltr::kNegDruh;
    EXPECT_EQ(vyber(filtr, true), (QList<int>{2, 5}));
    filtr.Reset();

    filtr.m_utvar = 5;
    filtr.m_stredisko = 7;
    EXPECT_EQ(vyber(filtr), (QList<int>{1}));
    // Only the criterion whose bit is set is reversed. Unit 5 still holds (1, 2, 5), and of these
    // 1 has centre 7 and drops out.
    filtr.m_negVyber = CAoPracVyberFiltr::kNegStredisko;
    EXPECT_EQ(vyber(filtr), (QList<int>{2, 5}));
    filtr.Reset();

    // A comma, a space and a semicolon all separate items, also when mixed.
    filtr.m_osCisla = QStringLiteral("12, 7;45");
    EXPECT_EQ(vyber(filtr), (QList<int>{1, 4, 5}));
    filtr.m_negVyber = CAoPracVyberFiltr::kNegOsCisla;
    EXPECT_EQ(vyber(filtr), (QList<int>{3, 2}));
    filtr.Reset();

    filtr.m_pkCisla = QStringLiteral("2 3");
    EXPECT_EQ(vyber(filtr), (QList<int>{3, 2}));
    filtr.m_negVyber = CAoPracVyberFiltr::kNegPkCisla;
    EXPECT_EQ(vyber(filtr), (QList<int>{1, 4, 5}));
}

TEST_F(PracVyberSqlTest, DateRangesOfStartEndAndEmployment)
{
    CAoPracVyberFiltr filtr;
    filtr.m_prZacat1 = PracVyberDen(2008, 1, 1);
    filtr.m_prZacat2 = PracVyberDen(2009, 1, 31);
    // Employee 4 started on 1 February 2009, one day past the upper bound.
    EXPECT_EQ(vyber(filtr), (QList<int>{3, 2}));
    // Started in the range and ended in 2009 ...
    filtr.m_prKonec1 = PracVyberDen(2009, 1, 1);
    filtr.m_prKonec2 = PracVyberDen(2009, 12, 31);
    EXPECT_EQ(vyber(filtr), (QList<int>{2}));
    // ... or either of the two.
    filtr.m_prZKAndOr = 1;
    EXPECT_EQ(vyber(filtr), (QList<int>{3, 2, 5}));
    // The bit reverses the start and end ranges together. Employee 1 has a NULL end and must still
    // be returned, which a bare NOT around a comparison with NULL would not do.
    filtr.m_negVyber = CAoPracVyberFiltr::kNegZacatekKonec;
    EXPECT_EQ(vyber(filtr), (QList<int>{1, 4}));
    filtr.Reset();

    // Employed on some day of February 2009: not the one that ended in 2008 nor in January,
    // and not the one that ended in June ... which still counts.
    filtr.m_prZamPOd = PracVyberDen(2009, 2, 1);
    filtr.m_prZamPDo = PracVyberDen(2009, 2, 28);
    // Employee 4 starts on the first day of the range and counts; employee 5 ended the day before
    // it and does not.
    EXPECT_EQ(vyber(filtr), (QList<int>{1, 2, 4}));
    filtr.m_negVyber = CAoPracVyberFiltr::kNegZamestnan;
    EXPECT_EQ(vyber(filtr), (QList<int>{3, 5}));
}

TEST_F(PracVyberSqlTest, ValuesFromOutsideAreBoundNeverSpliced)
{
    CAoPracVyberFiltr filtr;
    filtr.m_jmeno = QStringLiteral("x' OR 1=1 --");
    CDaoSqlText podminka;
    ASSERT_TRUE(BuildPracVyberWhere(m_komposer, filtr, true, podminka));
    EXPECT_FALSE(podminka.text().contains(QStringLiteral("OR 1=1")));
    // The whole typed text travels as one bound value.
    EXPECT_EQ(podminka.values().size(), 1);
    EXPECT_TRUE(vyber(filtr).isEmpty());

    // An apostrophe in a name is just a letter.
    filtr.m_jmeno = QStringLiteral("o'b");
    EXPECT_EQ(vyber(filtr), (QList<int>{4}));

    // A personal number list is bound item by item.
    filtr.Reset();
    filtr.m_osCisla = QStringLiteral("12) OR (1=1");
    ASSERT_TRUE(BuildPracVyberWhere(m_komposer, filtr, true, podminka));
    EXPECT_FALSE(podminka.text().contains(QStringLiteral("1=1")));
    // No item comes out as a plain 12, or employee 1 would be found.
    EXPECT_TRUE(vyber(filtr).isEmpty());

    // Record ids must be numbers: anything else is refused and named.
    filtr.Reset();
    filtr.m_pkCisla = QStringLiteral("2, 3 OR 1=1");
    QString chyba;
    EXPECT_FALSE(BuildPracVyberWhere(m_komposer, filtr, true, podminka, &chyba));
    EXPECT_EQ(chyba, QStringLiteral("OR"));
    // The text still held the condition built above, and a refusal leaves it empty. Since an empty
    // condition selects everybody, a caller has to look at the return value before using it.
    EXPECT_TRUE(podminka.isEmpty());
    filtr.m_pkCisla = QStringLiteral("-4");
    EXPECT_FALSE(BuildPracVyberWhere(m_komposer, filtr, true, podminka, &chyba));
    EXPECT_EQ(chyba, QStringLiteral("-4"));

    // A personal number longer than the column is refused too.
    CDaoSqlText seznam;
    // With 21 characters the number is refused, while an empty list is accepted and adds no
    // condition.
    EXPECT_FALSE(BuildPracVyberCisla(QString(21, u'1'), QStringLiteral("[osobni_cislo]"), false,
                                     false, seznam, &chyba));
    EXPECT_TRUE(
        BuildPracVyberCisla(QString(), QStringLiteral("[osobni_cislo]"), false, false, seznam));
    EXPECT_TRUE(seznam.isEmpty());
}

TEST_F(PracVyberSqlTest, TheFilterIsKeptInTheUsersProfile)
{
    platform::SettingsStore store(platform::SettingsScope::User, m_folder.path());
    const QString klic = QStringLiteral("Software\\Zukomar\\Test");
    CAoPracVyberFiltr filtr;
    filtr.m_jmeno = QStringLiteral("Nov");
    filtr.m_druh07 = 12;
    filtr.m_tridit = 4;
    filtr.m_negVyber = CAoPracVyberFiltr::kNegJmeno | CAoPracVyberFiltr::kNegPkCisla;
    filtr.m_prZamPOd = PracVyberDen(2009, 2, 1);
    EXPECT_FALSE(filtr.Save(store, klic, false)); // the profile may not be written
    EXPECT_FALSE(store.keyExists(klic + QStringLiteral("\\VYBER_PRAC")));
    ASSERT_TRUE(filtr.Save(store, klic, true));

    CAoPracVyberFiltr nacteny;
    nacteny.Load(store, klic);
    EXPECT_EQ(nacteny.m_jmeno, QStringLiteral("Nov"));
    EXPECT_EQ(nacteny.m_druh07, 12);
    // The kind never set comes back as -1, which means no criterion, and not as 0.
    EXPECT_EQ(nacteny.m_druh, -1);
    EXPECT_EQ(nacteny.m_tridit, 4);
    EXPECT_EQ(nacteny.m_negVyber, filtr.m_negVyber);
    EXPECT_EQ(nacteny.m_prZamPOd.GetDay(), 1);
    EXPECT_EQ(nacteny.m_prZamPOd.GetMonth(), 2);
    EXPECT_EQ(nacteny.m_prZamPDo.GetStatus(), COleDateTime::null);
    EXPECT_TRUE(nacteny.IsActive());

    // A sort kind out of range reads as 0.
    store.setDword(klic + QStringLiteral("\\VYBER_PRAC"), QStringLiteral("Tridit"), 9);
    nacteny.Load(store, klic);
    EXPECT_EQ(nacteny.m_tridit, 0);
}

// Covers the sort done in memory on rows already read, where the id's sign marks a further row of
// the same employee.
TEST(PracVyberSqlSortTest, PersonalNumbersSortAsNumbersWithFurtherRowsKeptBehindTheirEmployee)
{
    CBoDatabaseCache vyber;
    const auto pridat = [&](qint32 id, quint16 pomer, const char* cislo) {
        vyber.Add(CAoIdPracPomer(id, pomer, 1))->m_strOsobniCislo = QString::fromLatin1(cislo);
    };
    // Read sorted as text.
    pridat(3, 1, "100");
    // The second relation of employee 3, kept under the negated id.
    pridat(-3, 2, "100");
    pridat(1, 1, "12");
    pridat(2, 1, "3");
    pridat(5, 1, "A7");
    pridat(4, 1, "7");
    const auto poradi = [&] {
        QList<qint32> ids;
        for (const CAoIdPracPomerSort& klic : vyber.GetPoradi())
            ids.append(klic.GetPracId());
        return ids;
    };
    SortPracVyberCisla(vyber, false);
    // By value the order is 3, 7, 12, 100; "A7" is not a number and goes last.
    EXPECT_EQ(poradi(), (QList<qint32>{2, 4, 1, 3, -3, 5}));
    EXPECT_EQ(vyber.GetRow(3)->m_strOsobniCislo, QStringLiteral("100"));
    EXPECT_EQ(vyber.GetCurrent(), 0);
    SortPracVyberCisla(vyber, true);
    // Descending turns the numbers only: -3 stays behind 3, and "A7" stays last.
    EXPECT_EQ(poradi(), (QList<qint32>{3, -3, 1, 4, 2, 5}));
}

// Typed text is a value, never SQL; and the condition, put after a user's restriction as the
// selection does ("restriction AND condition"), never widens it: an "or" between the start and
// end ranges stays inside its parentheses, also when reversed.
TEST_F(PracVyberSqlTest, TypedTextStaysAValueAndARestrictionAlwaysHolds)
{
    CAoPracVyberFiltr filtr;
    filtr.m_jmeno = QStringLiteral("x' OR '1'='1");
    EXPECT_TRUE(vyber(filtr).isEmpty());
    filtr.m_negVyber = CAoPracVyberFiltr::kNegJmeno;
    // No name contains the typed text, so the reversed criterion lets all five through.
    EXPECT_EQ(vyber(filtr).size(), 5);
    filtr.Reset();

    // Started in February 2009: 4; ended from 2008 to January 2009: 3 and 5. Restricted to unit
    // 5 (employees 1, 2 and 5), "either" gives 5 alone, not 3 and 4 of unit 6; reversed, 1 and 2.
    filtr.m_prZacat1 = PracVyberDen(2009, 2, 1);
    filtr.m_prZacat2 = PracVyberDen(2009, 2, 28);
    filtr.m_prKonec1 = PracVyberDen(2008, 1, 1);
    filtr.m_prKonec2 = PracVyberDen(2009, 1, 31);
    filtr.m_prZKAndOr = 1;
    // Joins the restriction and the condition with a plain AND and adds no parentheses of its own,
    // so the builder has to supply them. The rows are sorted by id here, not by name.
    const auto omezene = [this](const CAoPracVyberFiltr& f) {
        CDaoSqlText podminka;
        EXPECT_TRUE(BuildPracVyberWhere(m_komposer, f, true, podminka));
        QSqlQuery dotaz(m_db);
        EXPECT_TRUE(dotaz.prepare(QStringLiteral("SELECT ppracovnik_id FROM VYBER WHERE "
                                                 "uutvar_id = 5 AND ") +
                                  podminka.text() + QStringLiteral(" ORDER BY 1")));
        for (const QVariant& hodnota : podminka.values())
            dotaz.addBindValue(hodnota);
        EXPECT_TRUE(dotaz.exec()) << dotaz.lastError().text().toStdString();
        QList<int> ids;
        while (dotaz.next())
            ids.append(dotaz.value(0).toInt());
        return ids;
    };
    // AND binds tighter than OR: without the parentheses the end range would stand on its own and
    // employee 3 of unit 6 would be returned beside 5.
    EXPECT_EQ(omezene(filtr), QList<int>{5});
    filtr.m_negVyber = CAoPracVyberFiltr::kNegZacatekKonec;
    EXPECT_EQ(omezene(filtr), (QList<int>{1, 2}));
}
