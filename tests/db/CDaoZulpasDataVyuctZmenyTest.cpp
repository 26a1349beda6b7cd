/*
 * Exercises the list of recalculation messages kept in ZSEST_VYUCT_ZMENY together with the report
 * state kept in SESTAVY_UDATA. BeginVyuctZmeny opens a list, AddVyuctZmena and AddVyuctZmenaPrac
 * append to it and EndVyuctZmeny closes it; rows appended outside that span are dropped. Begin
 * resets the user's report state and End fills it again from the payroll state in stav. The tests
 * prepare stav and the tables, run such cycles and read the rows back with plain SQL.
 */
#include "KonfiguraceTestSupport.h"
#include "common/CAoObdobiInline.h"

namespace {

// List kind 37 with report data kind 28, as the recalculation of all employees uses them.
constexpr quint16 kSeznam = 37;
constexpr quint16 kData = 28;

// Each seeded message differs from company 1, user 7, kind 37 in at most one key, so a delete with
// too wide a condition shows up as a missing row.
class VyuctZmenyTest : public KonfiguraceTest
{
protected:
    void SetUp() override
    {
        KonfiguraceTest::SetUp();
        // Messages of an earlier run: the user's own of kinds 37 and 17, another user's of 37.
        exec("INSERT INTO ZSEST_VYUCT_ZMENY (firma_id, uzivatel_id, pracovnik_id, text, kod_lst) "
             "VALUES (1, 7, 0, 'stará', 37), (1, 7, 0, 'jiný druh', 17), "
             "(1, 8, 0, 'cizí', 37), (2, 7, 0, 'jiná firma', 37)");
        // Both users get a state row, because udata() later reads user 8 as the untouched
        // neighbour of user 7.
        data.InsertSestavaUData(1, 7, kData);
        data.InsertSestavaUData(1, 8, kData);
        stav.pracovnik.ppracovnik_id = 42;
        // The blanks around the surname must not reach the name column: the rows are expected to
        // start with "Novák Jan Ing.".
        stav.pracovnik.prijmeni = QStringLiteral(" Novák ");
        stav.pracovnik.jmeno = QStringLiteral("Jan");
        stav.pracovnik.titul_pred = QStringLiteral("Ing.");
        stav.pracovnik.rodne_cislo = QStringLiteral("8001011234");
    }

    // The texts of the rows, in the order they were written.
    QStringList texty(const char* where)
    {
        // The inner SELECT fixes the order before group_concat joins the texts. A message
        // containing '|' would be split in two, so the test messages must not use it.
        const QString texts = value(QStringLiteral("SELECT group_concat(text, '|') FROM (SELECT "
                                                   "text FROM ZSEST_VYUCT_ZMENY WHERE %1 ORDER "
                                                   "BY rowid)")
                                        .arg(QLatin1String(where)))
                                  .toString();
        // With no matching row group_concat gives NULL, which has to become an empty list and not
        // a list of one empty text.
        return texts.isEmpty() ? QStringList() : texts.split(u'|');
    }

    // One column of the user's single row of the data kind.
    QVariant udata(const char* column, int uzivatel = 7)
    {
        return value(QStringLiteral("SELECT %1 FROM SESTAVY_UDATA WHERE firma_id=1 AND "
                                    "uzivatel_id=%2 AND kod_data=%3")
                         .arg(QLatin1String(column))
                         .arg(uzivatel)
                         .arg(kData));
    }
};

TEST_F(VyuctZmenyTest, TheClearFlagDeletesOnlyTheUsersOwnMessagesOfTheKind)
{
    data.BeginVyuctZmeny(kSeznam, kData, false);
    data.EndVyuctZmeny(kData);
    EXPECT_EQ(texty("uzivatel_id=7 AND firma_id=1 AND kod_lst=37"), QStringList{"stará"});

    data.BeginVyuctZmeny(kSeznam, kData, true);
    data.AddVyuctZmenaPrac(kSeznam, 5, "a", "b", "nová", datum(2009, 3, 1));
    data.EndVyuctZmeny(kData);
    EXPECT_EQ(texty("uzivatel_id=7 AND firma_id=1 AND kod_lst=37"), QStringList{"nová"});
    EXPECT_EQ(texty("NOT (uzivatel_id=7 AND firma_id=1 AND kod_lst=37)"),
              (QStringList{"jiný druh", "cizí", "jiná firma"}));
    EXPECT_TRUE(handler.errors.isEmpty());
}

TEST_F(VyuctZmenyTest, AppendsOutsideABegunListWriteAndShowNothing)
{
    // No list is open yet, so the append is ignored without an error.
    data.AddVyuctZmena(kSeznam, QStringLiteral("před"), datum(2009, 3, 1));
    data.AddVyuctZmenaPrac(kSeznam, 5, "a", "b", "před", datum(2009, 3, 1));
    // The clear flag also removes the seeded message, so the count of 0 below means that no append
    // wrote a row.
    data.BeginVyuctZmeny(kSeznam, kData, true);
    data.EndVyuctZmeny(kData);
    data.AddVyuctZmena(kSeznam, QStringLiteral("po"), datum(2009, 3, 1));
    EXPECT_EQ(count("ZSEST_VYUCT_ZMENY", "uzivatel_id=7 AND firma_id=1 AND kod_lst=37"), 0);
    EXPECT_TRUE(handler.errors.isEmpty());
}

TEST_F(VyuctZmenyTest, RowsCarryTheEmployeeTheNamesAndTheCutTexts)
{
    data.BeginVyuctZmeny(kSeznam, kData, true);
    // No employee open in the payroll engine: a message of no employee.
    data.AddVyuctZmena(kSeznam, QStringLiteral("bez pracovníka"), datum(2009, 3, 1));
    // From here on AddVyuctZmena takes the id 42, the name and the birth number from
    // stav.pracovnik.
    stav.otevreny = true;
    data.AddVyuctZmena(kSeznam, QStringLiteral("otevřený"), datum(2009, 3, 2));
    data.AddVyuctZmenaPrac(kSeznam, 0, {}, {}, QString(300, u'x'), datum(2009, 3, 3));
    // 250 characters, a line break and "druh" make 255, so the final "ý" is cut off.
    data.AddVyuctZmenaPrac(kSeznam, 9, QString(250, u'j'), QStringLiteral("druhý"), "dlouhé",
                           datum(2009, 3, 4));
    data.EndVyuctZmeny(kData);

    // Line breaks are shown as '/'. The arg() call consumes "%1" and leaves a pattern such as
    // 'bez%', which finds a row by the start of its text.
    const QString select = QStringLiteral(
        "SELECT pracovnik_id || '|' || replace(uplne_jmeno, char(10), '/') || '|' || "
        "length(text) || '|' || substr(zmena_od, 1, 10) FROM ZSEST_VYUCT_ZMENY WHERE "
        "uzivatel_id=7 AND firma_id=1 AND kod_lst=37 AND text LIKE '%1%'");
    EXPECT_EQ(value(select.arg("bez")).toString(), QStringLiteral("0|//|14|2009-03-01"));
    EXPECT_EQ(value(select.arg("otev")).toString(),
              QStringLiteral("42|Novák Jan Ing./8001011234/|8|2009-03-02"));
    EXPECT_EQ(value(select.arg("xxx")).toString(), QStringLiteral("0|//|255|2009-03-03"));
    // The name column "first\nsecond\n" keeps its first 255 characters.
    EXPECT_EQ(value(select.arg("dlou")).toString(),
              QStringLiteral("9|") + QString(250, u'j') + QStringLiteral("/druh|6|2009-03-04"));
}

TEST_F(VyuctZmenyTest, TheReportDataStateIsClearedAtTheBeginAndSetAtTheEnd)
{
    // Without a WHERE the row of user 8 gets the same values, which the check on that user relies
    // on.
    exec("UPDATE SESTAVY_UDATA SET vytvor_dat='2009-01-05', vyuct_dat='2009-01-10', "
         "mesic_od=901, mesic_do=901, rok=2009");
    stav.vUziti = CAoObdobi(2, 2009); // a past period is displayed
    stav.vyuctovani[GetObdobiKod(CAoObdobi(2, 2009))] = datum(2009, 3, 12);

    // The state is reset even though the flag keeps the old messages.
    data.BeginVyuctZmeny(kSeznam, kData, false);
    EXPECT_TRUE(udata("vytvor_dat").isNull());
    EXPECT_TRUE(udata("vyuct_dat").isNull());
    // A NULL operand would make the whole concatenation NULL, so "000" proves three zeros.
    EXPECT_EQ(udata("mesic_od || mesic_do || rok").toString(), QStringLiteral("000"));
    EXPECT_EQ(udata("rok", 8).toInt(), 2009); // another user's state stays

    EXPECT_EQ(data.EndVyuctZmeny(kData), 0);
    EXPECT_FALSE(udata("vytvor_dat").isNull());
    EXPECT_EQ(udata("substr(vyuct_dat, 1, 10)").toString(), QStringLiteral("2009-03-12"));
    // The displayed period supplies both bounds: February 2009 is written as 902.
    EXPECT_EQ(udata("mesic_od || ' ' || mesic_do || ' ' || rok").toString(),
              QStringLiteral("902 902 2009"));
}

} // namespace
