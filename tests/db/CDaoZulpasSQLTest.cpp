/*
 * Compares the SQL that CDaoZulpasSQL composes with the expected texts; no statement is executed
 * here. Begin and Add calls write bracketed names, literals and placeholders into a CDaoSqlText,
 * which also collects the bound values in placeholder order, and PrepareStatement or FinishInsert
 * turns that into the final text. The database kind, read from the settings, selects the dialect:
 * 1 for Jet, 6 for Oracle, 10 for MS SQL. The last tests cover connect strings, the two-character
 * coding of minutes and the texts of variants.
 */
#include "db/CDaoZulpasSQL.h"

#include "DaoTestSupport.h"
#include "common/Datum.h"
#include "common/DatumInline.h"

namespace {

// A recordset that only names its table.
class NamedTable : public CDaoODBCRecordset
{
public:
    // The base gets no database, which is enough here because the statement heads take just the
    // table name from GetDefaultSQL().
    explicit NamedTable(const QString& name) : CDaoODBCRecordset(nullptr), m_name(name) {}
    QString GetDefaultSQL() const override { return m_name; }

private:
    QString m_name;
};

class ComposerTest : public ::testing::Test
{
protected:
    // Every call returns the same composer switched to another kind, so a reference obtained
    // earlier changes its dialect too. Take the kind first and compose afterwards.
    CDaoZulpasSQL& sql(qint32 kind)
    {
        settings.provider = kind;
        m_sql.SetSettings(&settings);
        return m_sql;
    }

    // Declared before m_sql, so it is destroyed after the composer that was given its address.
    TestSettings settings;
    CDaoZulpasSQL m_sql;
    NamedTable ppomer{QStringLiteral("[PPOMER]")};
};

// The composer adds a blank of its own after a separator, so this one leaves two blanks after AND
// in the expected texts.
const QString kAnd = QStringLiteral(" AND ");

} // namespace

// Follows one UPDATE from the first call to the prepared text. Preparation removes the brackets
// and the trailing blank, then adds three blanks, with a semicolon before them for kinds 1 and 10
// but not for 6.
TEST_F(ComposerTest, UpdateExampleComposesAndPreparesForEveryKind)
{
    struct Case
    {
        qint32 kind;
        const char* prepared;
    };
    const Case cases[] = {
        {1, "UPDATE PPOMER SET priorit=2, funkce=NULL  WHERE firma_id=12 AND  pracovnik_id=345 "
            "AND  cislo_pp=1;   "},
        {6, "UPDATE PPOMER SET priorit=2, funkce=NULL  WHERE firma_id=12 AND  pracovnik_id=345 "
            "AND  cislo_pp=1   "},
        {10, "UPDATE PPOMER SET priorit=2, funkce=NULL  WHERE firma_id=12 AND  pracovnik_id=345 "
             "AND  cislo_pp=1;   "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CDaoZulpasSQL& s = sql(c.kind);
        CDaoSqlText statement;
        s.BeginUpdate(ppomer, statement);
        // The separator argument is written after the term it is passed with: "," here gives
        // "[priorit]=2, ". The last term of a list therefore passes an empty one.
        s.AddSetWord(statement, QStringLiteral(","), QStringLiteral("[priorit]"), 2);
        s.AddSetString(statement, {}, QStringLiteral("[funkce]"), {});
        s.BeginWhere(statement);
        s.AddWhereLong(statement, kAnd, QStringLiteral("[firma_id]"), 12);
        s.AddWhereLong(statement, kAnd, QStringLiteral("[pracovnik_id]"), 345);
        s.AddWhereWord(statement, {}, QStringLiteral("[cislo_pp]"), 1);
        EXPECT_EQ(statement.text(),
                  QStringLiteral("UPDATE [PPOMER] SET [priorit]=2, [funkce]=NULL  WHERE "
                                 "[firma_id]=12 AND  [pracovnik_id]=345 AND  [cislo_pp]=1 "));
        s.PrepareStatement(statement);
        EXPECT_EQ(statement.text(), QString::fromLatin1(c.prepared));
        // Numbers are written as literals and the empty string as NULL, so nothing is left to
        // bind.
        EXPECT_TRUE(statement.values().isEmpty());
    }
}

TEST_F(ComposerTest, StatementHeadsNameTheTableAndTheAliases)
{
    CDaoZulpasSQL& s = sql(1);
    NamedTable mzda(QStringLiteral("[MZDA]"));
    CDaoSqlText statement;
    s.BeginDelete(mzda, statement);
    EXPECT_EQ(statement.text(), "DELETE FROM [MZDA]");
    // The statement is reused without clear(): each head replaces the previous text instead of
    // being appended to it.
    s.BeginCount(mzda, statement);
    EXPECT_EQ(statement.text(), "SELECT COUNT(*) as pocet FROM [MZDA]");
    s.BeginSum(mzda, statement, QStringLiteral("[castka]"));
    EXPECT_EQ(statement.text(), "SELECT SUM([castka]) as celkem FROM [MZDA]");
    s.BeginGetId(mzda, statement, QStringLiteral("MAX([cislo])"));
    EXPECT_EQ(statement.text(), "SELECT MAX([cislo]) as GetId FROM [MZDA]");
}

TEST_F(ComposerTest, TextsAreBoundAndKeepEveryCharacter)
{
    // Quotes, semicolons and SQL words stay in the bound values and never become part of the
    // statement text, so they need no escaping. SET and WHERE texts share one value list, and its
    // order must match the question marks.
    CDaoZulpasSQL& s = sql(1);
    CDaoSqlText statement;
    s.AddSetString(statement, QStringLiteral(","), QStringLiteral("[prijmeni]"),
                   QStringLiteral("O'Brien\"; DROP TABLE PRAC"));
    s.AddWhereString(statement, {}, QStringLiteral("[jmeno]"), QStringLiteral("'''"));
    EXPECT_EQ(statement.text(), "[prijmeni]=?, [jmeno]=? ");
    EXPECT_EQ(statement.values(),
              QVariantList({QStringLiteral("O'Brien\"; DROP TABLE PRAC"), QStringLiteral("'''")}));
}

TEST_F(ComposerTest, EmptyValuesBecomeNullForms)
{
    // One kind is enough here; the texts that differ by dialect have their own tests.
    CDaoZulpasSQL& s = sql(10);
    const COleDateTime empty = InitDatumNull();
    const QString c = QStringLiteral("[c]");
    struct Case
    {
        std::function<void(CDaoSqlText&)> build;
        const char* text;
    };
    // The last argument of the OrNull calls is the value that stands for NULL: 5 against 5 gives
    // NULL, 0 against 5 gives 0. A Word keeps 40000, while the same number as qint16 is 40000 -
    // 65536 = -25536. A BETWEEN puts its bounds in ascending order, 7 and 3 giving 3 AND 7, and
    // shrinks to "=" when they are equal.
    const Case cases[] = {
        {[&](CDaoSqlText& t) { s.AddSetString(t, {}, c, {}); }, "[c]=NULL "},
        {[&](CDaoSqlText& t) { s.AddWhereString(t, {}, c, {}); }, "[c] IS NULL "},
        {[&](CDaoSqlText& t) { s.AddWhereNotString(t, {}, c, {}); }, "[c] IS  NOT NULL "},
        {[&](CDaoSqlText& t) { s.AddWhereDatum(t, {}, c, empty); }, "[c] IS NULL "},
        {[&](CDaoSqlText& t) { s.AddSetDatum(t, {}, c, empty); }, "[c]=NULL "},
        {[&](CDaoSqlText& t) { s.AddSetShortOrNull(t, {}, c, 5, 5); }, "[c]=NULL "},
        {[&](CDaoSqlText& t) { s.AddSetShortOrNull(t, {}, c, 0, 5); }, "[c]=0 "},
        {[&](CDaoSqlText& t) { s.AddWhereLongOrNull(t, {}, c, 0, 0); }, "[c] IS NULL "},
        {[&](CDaoSqlText& t) { s.AddWhereWord(t, {}, c, 40000); }, "[c]=40000 "},
        {[&](CDaoSqlText& t) { s.AddWhereShort(t, {}, c, qint16(40000)); }, "[c]=-25536 "},
        {[&](CDaoSqlText& t) { s.AddWhereDouble(t, {}, c, 12.5); }, "[c]=12.5 "},
        {[&](CDaoSqlText& t) { s.AddSetExpression(t, {}, c, QStringLiteral("ABS([c])")); },
         "[c]=ABS([c]) "},
        {[&](CDaoSqlText& t) { s.AddWhereBetweenLong(t, {}, c, 7, 3); }, "[c] BETWEEN 3 AND 7 "},
        {[&](CDaoSqlText& t) { s.AddWhereBetweenLong(t, {}, c, 4, 4); }, "[c]=4 "},
        {[&](CDaoSqlText& t) { s.AddWhereBetweenDatum(t, {}, c, empty, empty); }, "[c] IS NULL "},
        {[&](CDaoSqlText& t) { s.AddWhereMoreShort(t, kAnd, c, 3); }, "[c]>3 AND  "},
    };
    for (const Case& test : cases) {
        // A new statement for each case, since the Add calls append to what is already there.
        CDaoSqlText statement;
        test.build(statement);
        EXPECT_EQ(statement.text(), QString::fromLatin1(test.text));
    }
}

TEST_F(ComposerTest, DateRangeWithOneEmptyBoundEmptiesTheStatement)
{
    CDaoZulpasSQL& s = sql(1);
    // The text in front of the condition is there to show that it goes as well. Two empty dates
    // give IS NULL, but a single empty bound discards the whole statement, so a caller has to test
    // isEmpty() before running it.
    CDaoSqlText statement(QStringLiteral("SELECT * FROM [NEPRIT] WHERE "));
    s.AddWhereBetweenDatum(statement, {}, QStringLiteral("[datum_od]"), InitDatum(2009, 3, 1),
                           InitDatumNull());
    EXPECT_TRUE(statement.isEmpty());
}

TEST_F(ComposerTest, DatesAreWrittenInTheDialectOfTheKind)
{
    const COleDateTime first = InitDatum(2009, 3, 1);
    const COleDateTime last = InitDatum(2009, 3, 31);
    struct Case
    {
        qint32 kind;
        const char* min;
        const char* between;
    };
    // Kind 1 writes the ISO form with leading zeros, kinds 6 and 10 write day and month without
    // them. Oracle also gets the matching format mask.
    const Case cases[] = {
        {1, "[d]>= date('2009-03-01') ", "[d] BETWEEN date('2009-03-01') AND date('2009-03-31')  "},
        {6, "[d]>=TO_DATE('1.3.2009','DD.MM.YYYY') ",
         "[d] BETWEEN TO_DATE('1.3.2009','DD.MM.YYYY') AND TO_DATE('31.3.2009','DD.MM.YYYY') "},
        {10, "[d]>='1.3.2009' ", "[d] BETWEEN '1.3.2009' AND '31.3.2009' "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CDaoZulpasSQL& s = sql(c.kind);
        CDaoSqlText statement;
        s.AddWhereMinDatum(statement, {}, QStringLiteral("[d]"), first);
        EXPECT_EQ(statement.text(), QString::fromLatin1(c.min));
        statement.clear();
        // The bounds are passed in reverse, 31 March before 1 March, and still come out in
        // ascending order.
        s.AddWhereBetweenDatum(statement, {}, QStringLiteral("[d]"), last, first);
        EXPECT_EQ(statement.text(), QString::fromLatin1(c.between));
    }
}

// Conditions are written one after another into the same statement: an empty value in the
// middle leaves its null form and nothing of the comparison it replaced, and the values bound
// before and after it keep their places.
TEST_F(ComposerTest, ConditionsInARowKeepTheirOwnFormsAndBoundValues)
{
    const COleDateTime empty = InitDatumNull();
    const COleDateTime day(2009, 3, 1, 0, 0, 0);
    const QString d = QStringLiteral("[d]");
    struct Case
    {
        qint32 kind;
        const char* text;
    };
    const Case cases[] = {
        {1, "[a]=? AND [d]= date('2009-03-01') AND [d] IS NULL AND [n] IS NULL AND [b]=? "},
        {10, "[a]=? AND [d]='1.3.2009' AND [d] IS NULL AND [n] IS NULL AND [b]=? "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CDaoZulpasSQL& s = sql(c.kind);
        CDaoSqlText statement;
        // This separator has no trailing blank; the composer supplies it, which gives a single
        // blank after AND.
        s.AddWhereString(statement, QStringLiteral(" AND"), QStringLiteral("[a]"),
                         QStringLiteral("první"));
        s.AddWhereDatum(statement, QStringLiteral(" AND"), d, day);
        s.AddWhereDatum(statement, QStringLiteral(" AND"), d, empty);
        // The value equals the one that stands for NULL, both 0, so the condition is written as IS
        // NULL.
        s.AddWhereLongOrNull(statement, QStringLiteral(" AND"), QStringLiteral("[n]"), 0, 0);
        s.AddWhereString(statement, {}, QStringLiteral("[b]"), QStringLiteral("druhý"));
        EXPECT_EQ(statement.text(), QString::fromUtf8(c.text));
        // Dates are written into the text as literals, so just the two strings are bound, in the
        // order of their question marks.
        EXPECT_EQ(statement.values(),
                  QVariantList({QStringLiteral("první"), QStringLiteral("druhý")}));
    }
}

TEST_F(ComposerTest, OracleDatesWithTimeOfDay)
{
    CDaoZulpasSQL& s = sql(6);
    CDaoSqlText statement;
    // A date with a time of day needs the longer mask; hours are written in the 24-hour form.
    s.AddSetDatum(statement, QStringLiteral(","), QStringLiteral("[a]"),
                  COleDateTime(2009, 3, 1, 12, 30, 0));
    // 30 December 1899 is day zero of COleDateTime, so this value is a bare time of day: the date
    // part and its mask are left out. The hour has no leading zero, minutes and seconds have one.
    s.AddSetDatum(statement, {}, QStringLiteral("[b]"), COleDateTime(1899, 12, 30, 8, 5, 9));
    EXPECT_EQ(statement.text(), "[a]=TO_DATE('1.3.2009 12:30:00','DD.MM.YYYY HH24:MI:SS'), "
                                "[b]=TO_DATE('8:05:09','HH24:MI:SS') ");
}

TEST_F(ComposerTest, LiteralsOfBooleansDoublesAndUnknownKinds)
{
    CDaoVariant boolean;
    boolean.vt = CDaoVariant::VT_BOOL;
    // The variant form of true is -1, yet the literal has to be 1.
    boolean.integer = -1;
    CDaoVariant real;
    m_sql.SetVariantDouble(real, 12.5);
    CDaoVariant date;
    // FormatLiteral returns 1 when it wrote a value and 0 when it wrote NULL. Under kind 0
    // booleans and dates have no literal and come out as NULL, while a double is written the same
    // way for every kind tested.
    for (qint32 kind : {1, 6, 10, 0}) {
        SCOPED_TRACE(kind);
        CDaoZulpasSQL& s = sql(kind);
        s.SetVariantDatum(date, InitDatum(2009, 3, 1));
        CDaoSqlText text;
        EXPECT_EQ(s.FormatLiteral(text, boolean), kind == 0 ? 0 : 1);
        EXPECT_EQ(text.text(), kind == 0 ? QStringLiteral("NULL") : QStringLiteral("1"));
        text.clear();
        EXPECT_EQ(s.FormatLiteral(text, real), 1);
        EXPECT_EQ(text.text(), "12.5");
        text.clear();
        EXPECT_EQ(s.FormatLiteral(text, date), kind == 0 ? 0 : 1);
        s.SetVariantDatum(date, InitDatumNull());
        text.clear();
        // A null date gives NULL and 0 whatever the kind, unlike the real date checked just
        // before.
        EXPECT_EQ(s.FormatLiteral(text, date), 0);
        EXPECT_EQ(text.text(), "NULL");
    }
}

TEST_F(ComposerTest, FinishInsertClosesTheColumnList)
{
    NamedTable dan(QStringLiteral("[DAN]"));
    for (qint32 kind : {1, 6}) {
        CDaoZulpasSQL& s = sql(kind);
        CDaoSqlText columns;
        CDaoSqlText values;
        // Column names and values grow side by side in two statements, so one AddInsert call must
        // serve both to keep them in step.
        s.BeginInsert(dan, columns, values);
        s.AddInsertLong(columns, values, QStringLiteral(","), QStringLiteral("[firma_id]"), 5);
        s.AddInsertString(columns, values, QStringLiteral(","), QStringLiteral("[text]"),
                          QStringLiteral("a'b"));
        // The last column passes ")" as its separator, which closes both lists. The expression is
        // written as it stands, neither quoted nor bound.
        s.AddInsertExpression(columns, values, QStringLiteral(")"), QStringLiteral("[poradi]"),
                              QStringLiteral("NULL"));
        CDaoSqlText statement;
        // Joins the two lists, carries over the bound value and also prepares the text: the
        // brackets are gone and kind 1 has its semicolon without a call of PrepareStatement.
        s.FinishInsert(statement, columns, values);
        EXPECT_EQ(
            statement.text(),
            kind == 1
                ? QStringLiteral("INSERT INTO DAN (firma_id,text,poradi) VALUES (5, ?, NULL);   ")
                : QStringLiteral("INSERT INTO DAN (firma_id,text,poradi) VALUES (5, ?, NULL)   "));
        EXPECT_EQ(statement.values(), QVariantList({QStringLiteral("a'b")}));
    }
}

TEST_F(ComposerTest, PreparationEndsWithExactlyOneSemicolonWhereTheKindWantsIt)
{
    struct Case
    {
        qint32 kind;
        bool serverSemicolon;
        const char* prepared;
    };
    // The flag decides just for kind 10. Kind 1 gets its semicolon with either setting, and kind 6
    // has none even when the flag is true.
    const Case cases[] = {{1, true, "DELETE FROM T;   "},
                          {10, true, "DELETE FROM T;   "},
                          {6, true, "DELETE FROM T   "},
                          {10, false, "DELETE FROM T   "},
                          {1, false, "DELETE FROM T;   "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Semicolons and blanks already at the end are removed first, so "; ; " cannot add up to
        // several.
        CDaoSqlText statement(QStringLiteral("DELETE FROM [T]; ; "));
        sql(c.kind).PrepareStatement(statement, c.serverSemicolon);
        EXPECT_EQ(statement.text(), QString::fromLatin1(c.prepared));
    }
}

// A statement with bound values is prepared again with the same text for every row it
// writes: each preparation gives the text of its own statement, never one prepared before.
TEST_F(ComposerTest, EachPreparationOfABoundStatementGivesItsOwnText)
{
    // The third entry repeats the first after a different one, so a prepared text that was
    // remembered wrongly would show here.
    const struct
    {
        const char* composed; // the value's placeholder follows
        const char* prepared; // the brackets gone, one semicolon and three blanks
    } cases[] = {
        {"UPDATE [DAN] SET [text]=? WHERE [firma_id]=",
         "UPDATE DAN SET text=? WHERE firma_id=?;   "},
        {"UPDATE [DAN] SET [poradi]=? WHERE [firma_id]=",
         "UPDATE DAN SET poradi=? WHERE firma_id=?;   "},
        {"UPDATE [DAN] SET [text]=? WHERE [firma_id]=",
         "UPDATE DAN SET text=? WHERE firma_id=?;   "},
    };
    const auto prepared = [&](const QString& composed) {
        CDaoSqlText statement(composed);
        // Appends the question mark to the text and 5 to the values. Preparation must leave that
        // list alone, as the check after it confirms.
        statement.appendValue(5);
        sql(1).PrepareStatement(statement);
        EXPECT_EQ(statement.values(), QVariantList({5}));
        return statement.text();
    };
    for (const auto& c : cases)
        EXPECT_EQ(prepared(QString::fromLatin1(c.composed)), QString::fromLatin1(c.prepared));
    // Many more texts than the program's statements, each its own, then the first again.
    for (int i = 0; i < 600; ++i) {
        // For i = 7 the text "UPDATE [T] SET [c7]=?" has to become "UPDATE T SET c7=?;" and three
        // blanks.
        EXPECT_EQ(prepared(QStringLiteral("UPDATE [T] SET [c%1]=").arg(i)),
                  QStringLiteral("UPDATE T SET c%1=?;   ").arg(i));
    }
    EXPECT_EQ(prepared(QString::fromLatin1(cases[0].composed)),
              QString::fromLatin1(cases[0].prepared));
}

TEST_F(ComposerTest, FragmentsByKind)
{
    const QString x = QStringLiteral("[osobni_cislo]");
    struct Case
    {
        qint32 kind;
        const char *mid, *left, *right, *choice, *padded, *pad;
    };
    // A padded part is filled with zeros on the left to width 12 and then cut to its first 4
    // characters: "1234567890" becomes "001234567890" and gives "0012". Padding to 5 turns "42"
    // into "00042". For kinds 1 and 6 a negative start counts from the end, which is how the right
    // part is taken. Kind 0 has no dialect, so each fragment is empty.
    const Case cases[] = {
        {1, "substr([osobni_cislo],2,3)", "substr([osobni_cislo],1,4)",
         "substr([osobni_cislo],-3,3)", "CASE [k] WHEN 1 THEN 'a' WHEN 2 THEN 'b' ELSE 'c' END",
         "substr(substr('0000000000'||[osobni_cislo],-12),1,4)",
         "substr('00000'||[osobni_cislo],-5)"},
        {6, "SUBSTR([osobni_cislo],2,3)", "SUBSTR([osobni_cislo],1,4)",
         "SUBSTR([osobni_cislo],-3,3)", "DECODE([k],1,'a',2,'b','c')",
         "SUBSTR(LPAD([osobni_cislo],12,'0'),LENGTH(LPAD([osobni_cislo],12,'0'))-12+1, 4)",
         "LPAD([osobni_cislo],5,'0')"},
        {10, "SUBSTRING([osobni_cislo],2,3)", "LEFT([osobni_cislo],4)", "RIGHT([osobni_cislo],3)",
         "CASE [k] WHEN 1 THEN 'a' WHEN 2 THEN 'b' ELSE 'c' END",
         "LEFT(RIGHT('0000000000'+[osobni_cislo],12),4)", "RIGHT('00000'+[osobni_cislo],5)"},
        {0, "", "", "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CDaoZulpasSQL& s = sql(c.kind);
        // Positions count from 1, so 2 and 3 select the second to fourth characters.
        EXPECT_EQ(s.FormatMid(x, 2, 3), QString::fromLatin1(c.mid));
        EXPECT_EQ(s.FormatLeft(x, 4), QString::fromLatin1(c.left));
        EXPECT_EQ(s.FormatRight(x, 3), QString::fromLatin1(c.right));
        EXPECT_EQ(s.FormatChoice(QStringLiteral("[k]"), 1, QStringLiteral("'a'"), 2,
                                 QStringLiteral("'b'"), QStringLiteral("'c'")),
                  QString::fromLatin1(c.choice));
        EXPECT_EQ(s.FormatPaddedPart(x, 12, 4), QString::fromLatin1(c.padded));
        EXPECT_EQ(s.FormatPadLeft(x, 5), QString::fromLatin1(c.pad));
        // The LIKE wildcards are the same for every kind in the table, kind 0 included.
        EXPECT_EQ(s.GetWildcardAny(), "%");
        EXPECT_EQ(s.GetWildcardOne(), "_");
    }
}

TEST_F(ComposerTest, KindTextAndConnectStrings)
{
    EXPECT_EQ(sql(1).GetDatabaseKindText(), "DAO:  MS Jet");
    EXPECT_EQ(sql(6).GetDatabaseKindText(), "ODBC: Oracle");
    EXPECT_EQ(sql(10).GetDatabaseKindText(), "ODBC: MS SQL");
    // A kind without a name of its own keeps just the "ODBC: " prefix.
    EXPECT_EQ(sql(3).GetDatabaseKindText(), "ODBC: ");
    // A composer that was never given settings reports kind 0.
    CDaoZulpasSQL bare;
    EXPECT_EQ(bare.GetDatabaseKind(), 0);

    // The password arrives encoded and goes through this function before it enters the connect
    // string. Upper-casing makes the call visible in the result.
    m_sql.SetPasswordDecryptor([](const QString& hex) { return hex.toUpper(); });
    m_sql.BuildConnectString(10, "mzdy", "zulpas", "dsn1", "srv", "tajne");
    EXPECT_EQ(m_sql.GetConnectString(),
              "ODBC;DSN=dsn1;UID=zulpas;PWD=TAJNE;SERVER=srv;DATABASE=mzdy;APP=Zulpas12345;");
    // A semicolon would end the PWD entry early, so the decoded password is put in braces and its
    // own closing brace is doubled. The string for Oracle has no DATABASE entry.
    m_sql.BuildConnectString(6, "mzdy", "zulpas", "dsn1", "srv", "a;b}");
    EXPECT_EQ(m_sql.GetConnectString(),
              "ODBC;DSN=dsn1;UID=zulpas;PWD={A;B}}};SERVER=srv;APP=Zulpas12345;");
    // For kind 1 the database name is the whole connect string; user and password are not used.
    m_sql.BuildConnectString(1, "/data/mzdy.db", "zulpas", {}, {}, "x");
    EXPECT_EQ(m_sql.GetConnectString(), "/data/mzdy.db");
    // Kind 0 builds nothing and leaves the previous string in place.
    m_sql.BuildConnectString(0, "other", "zulpas", {}, {}, "x");
    EXPECT_EQ(m_sql.GetConnectString(), "/data/mzdy.db");
}

TEST(MinutesTest, EncodeAndDecode)
{
    // Each value becomes two characters, hours and then minutes, with A standing for 10. 90 is
    // 1:30 and gives "1U", 1439 is 23:59 and gives "Ny", 3599 is 59:59 and gives "yy".
    const quint16 minutes[] = {90, 0, 1439, 3599};
    QString text;
    CDaoZulpasSQL::EncodeMinutes(text, minutes, 4);
    EXPECT_EQ(text, "1U00Nyyy");
    quint16 decoded[4] = {};
    CDaoZulpasSQL::DecodeMinutes(text, decoded, 4);
    EXPECT_EQ(QList<quint16>(decoded, decoded + 4), QList<quint16>(minutes, minutes + 4));

    // The sevens mark what the decoder leaves untouched.
    quint16 odd[3] = {7, 7, 7};
    // Four characters hold two values although three are asked for, so the text may be shorter
    // than the count.
    CDaoZulpasSQL::DecodeMinutes(QStringLiteral("Zz{1"), odd, 3);
    EXPECT_EQ(odd[0], 35 * 60 + 60); // "Z" reads 35, "z" 60
    // The minutes are added to what the slot holds: the 7 stays and the second character adds 1.
    EXPECT_EQ(odd[1], 8);            // a first character above "z" stores nothing
    EXPECT_EQ(odd[2], 7);            // no characters left
}

TEST(VariantTextTest, KindIndependentTexts)
{
    CDaoZulpasSQL s;
    QString text;
    CDaoVariant v;
    s.SetVariantString(v, QStringLiteral("O'Brien"));
    // This function takes no composer and so knows no kind. A string comes out bare with its
    // apostrophe unchanged, whereas a date is put in quotes.
    FormatVariantText(text, v);
    EXPECT_EQ(text, "O'Brien");
    // The return value true reports that the empty string was stored as NULL.
    EXPECT_TRUE(s.SetVariantString(v, {}));
    FormatVariantText(text, v);
    EXPECT_EQ(text, "NULL");
    s.SetVariantDatum(v, InitDatum(2009, 3, 1));
    FormatVariantText(text, v);
    EXPECT_EQ(text, "'1.3.2009'");
    s.SetVariantDouble(v, -0.25);
    FormatVariantText(text, v);
    EXPECT_EQ(text, "-0.25");
    s.SetVariantShort(v, -3);
    FormatVariantText(text, v);
    EXPECT_EQ(text, "-3");
    v.Clear();
    // Clear() leaves a zero behind, which reads as FALSE once the type is boolean.
    v.vt = CDaoVariant::VT_BOOL;
    FormatVariantText(text, v);
    EXPECT_EQ(text, "FALSE");
    text = QStringLiteral("kept");
    // A type the function does not handle, here a reference to an integer, leaves the target text
    // as it was. A caller that reuses a string would then see its old content.
    v.vt = CDaoVariant::VT_I4 | CDaoVariant::VT_BYREF;
    FormatVariantText(text, v);
    EXPECT_EQ(text, "kept");
}
