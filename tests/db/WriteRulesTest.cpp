/*
 * Checks the rules that writes to the data set obey, by attempting a write and then reading the
 * stored rows back with plain SQL. Text widths are taken from the schema and counted in
 * characters. Composed statements and the row mapper refuse a text that is too wide, while the
 * employee insert and update cut it and go on. Updates and deletes need a condition, and an update
 * made from a stale record is refused. Where a test runs a composed statement itself, it opens a
 * transaction reference first and commits it even after the refusal.
 */
#include "DataServicesFixture.h"
#include "db/CDaoException.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/TextWidthRule.h"
#include "db/recordsets/PracRecordsets.h"

#include <functional>
#include <type_traits>

namespace {

// U+1F600, one character in two UTF-16 units.
const QString kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80");

// Pracovnik stores an employee through the program's own insert and returns the new key; Prijmeni
// reads the surname by SQL, so the checks see what the table holds and not what an object
// remembers.
class WriteRulesTest : public DataServicesTest
{
protected:
    qint32 Pracovnik(const QString& prijmeni)
    {
        CAoPracovnik p;
        p.prijmeni = prijmeni;
        p.osobni_cislo = QStringLiteral("1");
        qint32 id = 0;
        Ulozit([&] { id = data.InsertPrac(kFirma, p); });
        return id;
    }
    QString Prijmeni(qint32 id)
    {
        return Value(QStringLiteral("SELECT prijmeni FROM PRAC WHERE ppracovnik_id=%1").arg(id))
            .toString();
    }

    // It is built on no database: the tests pass it to name the table of a composed statement or a
    // mapper write, and nothing is read through it here.
    CDaoPrac prac{nullptr};
};

} // namespace

// SQL text is made from a QString only on purpose; a value passed where a statement is
// expected does not compile.
static_assert(!std::is_convertible_v<QString, CDaoSqlText>);
static_assert(!std::is_convertible_v<const char*, CDaoSqlText>);
static_assert(std::is_constructible_v<CDaoSqlText, QString>);

TEST(TextWidthRuleTest, WidthsComeFromTheSchemaAndCountCharacters)
{
    // Names are accepted with or without brackets.
    EXPECT_EQ(TextColumnWidth(u"[PRAC]", u"[prijmeni]"), 35);
    EXPECT_EQ(TextColumnWidth(u"PRAC", u"jmeno"), 30);
    // A column without a text width gives 0, the same as an unknown table, so 0 means that there
    // is no width to check.
    EXPECT_EQ(TextColumnWidth(u"PRAC", u"firma_id"), 0);
    EXPECT_EQ(TextColumnWidth(u"NO_SUCH_TABLE", u"jmeno"), 0);
    // An empty answer means the text fits; 35 characters are still within the limit and 36,
    // further down, are not.
    EXPECT_TRUE(CheckTextWidth(u"PRAC", u"prijmeni", QString(35, u'X')).isEmpty());
    // 34 letters and an emoji are 35 characters, though 36 UTF-16 units.
    EXPECT_TRUE(
        CheckTextWidth(u"PRAC", u"prijmeni", QString(QString(34, u'X') + kEmoji)).isEmpty());
    const QString reason = CheckTextWidth(u"[PRAC]", u"[prijmeni]", QString(36, u'X'));
    EXPECT_TRUE(reason.contains(QStringLiteral("PRAC.prijmeni"))) << reason.toStdString();
    EXPECT_TRUE(reason.contains(QStringLiteral("35"))) << reason.toStdString();
}

// A name asked for again in the same characters, changed meanwhile, gets the width of what
// it says now: PRAC's "jmeno" is 30, "titul" is no column of it (0), "Jmeno" is "jmeno".
TEST(TextWidthRuleTest, ANameChangedInPlaceGetsItsOwnWidth)
{
    QString sloupec = QStringLiteral("jmeno");
    // A literal's characters are not the string's own, so the first replace would move the text to
    // a new buffer. Detached first, replacements of equal length stay at the same address.
    sloupec.detach();
    const QChar* znaky = sloupec.constData();
    EXPECT_EQ(TextColumnWidth(u"PRAC", sloupec), 30);
    sloupec.replace(0, 5, QStringLiteral("titul"));
    // The unchanged address is the precondition of the check below: a width remembered by address
    // and length alone would answer 30 again instead of 0.
    ASSERT_EQ(sloupec.constData(), znaky);
    EXPECT_EQ(TextColumnWidth(u"PRAC", sloupec), 0);
    sloupec.replace(0, 5, QStringLiteral("Jmeno"));
    ASSERT_EQ(sloupec.constData(), znaky);
    EXPECT_EQ(TextColumnWidth(u"PRAC", sloupec), 30);
}

TEST_F(WriteRulesTest, ComposedUpdateRefusesATextWiderThanItsColumn)
{
    const qint32 id = Pracovnik(QStringLiteral("Novák"));
    CDaoSqlText statement;
    data.BeginUpdate(prac, statement);
    // The refusal is expected from RunSQL and not from here; this call stands outside the try
    // block, so an exception at this point would fail the test.
    data.AddSetString(statement, {}, QStringLiteral("[prijmeni]"), QString(36, u'X'));
    data.BeginWhere(statement);
    data.AddWhereLong(statement, {}, QStringLiteral("[ppracovnik_id]"), id);
    data.GetTransScope().AddTransRef();
    try {
        data.RunSQL(statement);
        FAIL() << "a surname of 36 characters must be refused";
    } catch (const CDaoException& e) {
        EXPECT_EQ(e.GetFirstErrorCode(), 3163);
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("prijmeni")));
    }
    // Closes the reference opened before the try block; the surname read afterwards shows that the
    // refused statement changed nothing.
    data.GetTransScope().CommitTrans();
    EXPECT_EQ(Prijmeni(id), QStringLiteral("Novák"));
}

TEST_F(WriteRulesTest, ComposedInsertRefusesATextWiderThanItsColumnInsteadOfStoringIt)
{
    CDaoSqlText columns;
    CDaoSqlText values;
    data.BeginInsert(prac, columns, values);
    data.AddInsertLong(columns, values, QStringLiteral(","), QStringLiteral("[firma_id]"), kFirma);
    // The last column is given the closing bracket where the others are given a comma; this ends
    // both the column list and the value list.
    data.AddInsertString(columns, values, QStringLiteral(")"), QStringLiteral("[jmeno]"),
                         QString(31, u'J'));
    data.GetTransScope().AddTransRef();
    // Unlike RunSQL, this call does not throw: it returns false and the reason goes to the
    // handler.
    EXPECT_FALSE(data.TryExecuteInsert(columns, values));
    data.GetTransScope().CommitTrans();
    // An assertion, because the next check indexes the first error.
    ASSERT_EQ(handler.errors.size(), 1);
    EXPECT_TRUE(handler.errors[0].errorText.contains(QStringLiteral("PRAC.jmeno")))
        << handler.errors[0].errorText.toStdString();
    EXPECT_EQ(Pocet(QStringLiteral("PRAC")), 0);
}

TEST_F(WriteRulesTest, EmployeeInsertAndUpdateCutTextsToTheirColumns)
{
    // The insert cuts the surname to its 35 characters, on a whole character.
    const qint32 id = Pracovnik(QString(34, u'X') + kEmoji + u'Y');
    // The surname had 34 letters, an emoji and a Y, 36 characters in all. Cut to 35 it ends with
    // the whole emoji and takes 36 UTF-16 units; a cut at 35 units would split the emoji.
    EXPECT_EQ(Prijmeni(id), QString(34, u'X') + kEmoji);

    // The update cuts the same way and the program goes on.
    StrojFake stroj;
    data.LoadPrac(kFirma, id, stroj);
    CAoPracovnik p = stroj.pracovnik;
    // 33 letters, two emoji and a letter are 36 characters, and the last letter has to go.
    // Counting UTF-16 units would already stop after the first emoji, at 33 + 2 = 35.
    p.prijmeni = QString(33, u'Z') + kEmoji + kEmoji + u'Z';
    p.titul_za = QString(11, u'T');
    // The update receives both the changed record and the one that was read, and returns the
    // number of rows written.
    Ulozit([&] { EXPECT_EQ(data.UpdatePrac(kFirma, id, p, stroj.pracovnik), 1); });
    EXPECT_EQ(handler.programEnds, 0);
    EXPECT_TRUE(handler.errors.isEmpty());
    EXPECT_EQ(Prijmeni(id), QString(33, u'Z') + kEmoji + kEmoji);
    EXPECT_EQ(Value(QStringLiteral("SELECT titul_za FROM PRAC WHERE ppracovnik_id=%1").arg(id))
                  .toString(),
              QString(10, u'T'));
}

TEST_F(WriteRulesTest, MapperWritesRefuseATextWiderThanItsColumnAndTheProgramGoesOn)
{
    const qint32 id = Pracovnik(QStringLiteral("Novák"));
    CDaoRowMapper mapper(data, CDaoRowMapper::Scope::Own);
    // The key decides which way Save goes: id exists and is updated, id + 100 does not and would
    // be inserted. The width rule has to hold on both ways.
    const struct
    {
        const char* what;
        qint32 pracovnik;
    } cases[] = {{"update of an existing row", id}, {"insert of a new row", id + 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            mapper.Save(prac,
                        CDaoRowValues().Long("firma_id", kFirma).Long("ppracovnik_id", c.pracovnik),
                        CDaoRowValues().Text("titul_za", QString(11, u'T')));
            // This records the failure without leaving the test, so the second case still runs.
            ADD_FAILURE() << "a title of 11 characters must be refused";
        } catch (const CDaoException& e) {
            EXPECT_EQ(e.GetFirstErrorCode(), CDaoException::kFieldTooSmall);
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("PRAC.titul_za")))
                << e.what();
        }
    }
    EXPECT_EQ(handler.programEnds, 0);
    // One row means that the refused insert left nothing behind, not even a row without the title.
    EXPECT_EQ(Pocet(QStringLiteral("PRAC")), 1);
    EXPECT_EQ(Pocet(QStringLiteral("PRAC"), QStringLiteral("titul_za IS NOT NULL")), 0);
}

TEST_F(WriteRulesTest, UpdateOrDeleteWithoutAConditionDoesNotRun)
{
    Pracovnik(QStringLiteral("Novák"));
    Pracovnik(QStringLiteral("Svoboda"));
    struct Case
    {
        const char* statement;
    };
    // A WHERE alone is not enough: nothing after it, or just blanks and a semicolon, counts as no
    // condition.
    const Case cases[] = {
        {"UPDATE [PRAC] SET [prijmeni]='X'"},
        {"UPDATE [PRAC] SET [prijmeni]='X' WHERE "},
        {"DELETE FROM [PRAC]"},
        {"DELETE FROM [PRAC] WHERE  ; "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement);
        CDaoSqlText statement(QString::fromUtf8(c.statement));
        data.GetTransScope().AddTransRef();
        EXPECT_THROW(data.RunSQL(statement), CDaoException);
        data.GetTransScope().CommitTrans();
    }
    EXPECT_EQ(Pocet(QStringLiteral("PRAC"), QStringLiteral("prijmeni<>'X'")), 2);

    // A recordset's delete by an empty filter is refused and shown; the rows stay.
    CDaoPrac rs(&data.GetDatabase());
    // The recordset's delete reports through its result and the handler instead of throwing.
    EXPECT_FALSE(rs.DeleteByFilter());
    EXPECT_FALSE(handler.errors.isEmpty());
    EXPECT_EQ(Pocet(QStringLiteral("PRAC")), 2);
}

TEST_F(WriteRulesTest, SumsAreReadAs64BitValues)
{
    // The yearly wages of 10,000 employees in hundredths exceed 2^31.
    Exec(QStringLiteral("CREATE TABLE SOUCTY (castka BIGINT)"));
    // One value fits into 32 bits, but the sum, 3 x 1,500,000,000 = 4,500,000,000, exceeds even
    // the unsigned 32-bit range.
    for (int i = 0; i < 3; ++i)
        Exec(QStringLiteral("INSERT INTO SOUCTY VALUES (1500000000)"));
    EXPECT_EQ(data.GetSum(CDaoSqlText(QStringLiteral(" FROM SOUCTY")), QStringLiteral("castka")),
              4500000000LL);
}

TEST_F(WriteRulesTest, AnEmployeesRowChangedByAnotherUserSinceItWasReadIsRefused)
{
    // Rows of the open employee's lists, updated with the record as it was read. Another
    // program changes a written column in between: the update is refused and its change stays;
    // read again, the same update is written.
    const qint32 id = Pracovnik(QStringLiteral("Novák"));
    CAoAdresa adresa;
    adresa.obec = QStringLiteral("Brno");
    CAoBankSpojeni spojeni;
    spojeni.ucet = QStringLiteral("123456");
    qint32 adresaId = 0;
    qint32 spojeniId = 0;
    // This must run before the cases are built, because their SQL texts take the two new keys at
    // that moment.
    Ulozit([&] {
        adresaId = data.InsertAdresaPrac(kFirma, id, adresa);
        spojeniId = data.InsertBankSpojPrac(kFirma, id, spojeni);
    });
    const struct
    {
        const char* what;
        QString otherChange;
        QString stored;
        std::function<void(const StrojFake& read)> update;
    } cases[] = {
        {"address",
         QStringLiteral("UPDATE ADRESA SET obec='Jinde' WHERE adresa_id=%1").arg(adresaId),
         QStringLiteral("SELECT obec FROM ADRESA WHERE adresa_id=%1").arg(adresaId),
         [&](const StrojFake& read) {
             // The change is made on a copy; the record as read goes along as the last argument,
             // for the update to compare with the stored row.
             CAoAdresa zmena = read.adresy.front();
             zmena.obec = QStringLiteral("Ostrava");
             data.UpdateAdresa(kFirma, zmena, &read.adresy.front());
         }},
        {"bank connection",
         QStringLiteral("UPDATE BANK_SPOJ SET ucet='999' WHERE bspoj_id=%1").arg(spojeniId),
         QStringLiteral("SELECT ucet FROM BANK_SPOJ WHERE bspoj_id=%1").arg(spojeniId),
         [&](const StrojFake& read) {
             CAoBankSpojeni zmena = read.spojeni_.front();
             zmena.ucet = QStringLiteral("Ostrava");
             data.UpdateBankSpoj(kFirma, zmena, &read.spojeni_.front());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = [&] {
            StrojFake stroj;
            data.LoadAdresyPrac(kFirma, id, stroj);
            data.LoadBankSpojPrac(kFirma, id, stroj);
            return stroj;
        };
        // Read before the other program's change, so this record is stale by the time it is used.
        const StrojFake before = read();
        ASSERT_EQ(before.adresy.size(), 1);
        ASSERT_EQ(before.spojeni_.size(), 1);
        Exec(c.otherChange);
        const QVariant theirs = Value(c.stored);
        try {
            // If the update throws, Commit is never reached and the guard leaves the scope
            // uncommitted.
            CDaoTransScopeGuard scope(data.GetTransScope());
            c.update(before);
            scope.Commit();
            ADD_FAILURE() << "the other program's change was overwritten";
        } catch (const CDaoException& e) {
            EXPECT_EQ(e.GetFirstErrorCode(), CDaoException::kRowChanged);
        }
        // Compared with the value read right after the other change, which shows that the refused
        // update overwrote nothing.
        EXPECT_EQ(Value(c.stored), theirs);

        // The new read is a temporary that lives until the update returns, so the pointers into
        // its lists stay valid throughout the call.
        Ulozit([&] { c.update(read()); });
        EXPECT_EQ(Value(c.stored).toString(), QStringLiteral("Ostrava"));
    }
    EXPECT_EQ(handler.programEnds, 0);
}
