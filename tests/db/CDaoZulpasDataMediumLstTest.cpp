/*
 * Creates, reads, renames and deletes media entries through the data object, then reads the tables
 * back with plain SQL. One entry spans several tables: its own row in SESTAVY_LST, a settings row
 * per user in SESTAVY_ULST and, for kind 1, data rows in SESTAVY_UDATA. The code allotted at
 * creation ties these rows together. Tests add the users before the first entry, since the
 * per-user rows are written at creation.
 */
#include "MediaTestSupport.h"

namespace {

using MediumLstTest = MediaTest;

// The last argument is the kind and picks the range: kind 2 starts at 15000, kind 3 at 16000 and
// kind 1 at 17000.
TEST_F(MediumLstTest, EachKindTakesTheFirstFreeCodeOfItsRange)
{
    addUsers();
    EXPECT_EQ(data.CreateMediumLst(7, "Spořitelna", "KPC\nSP", "/tmp/out", 2), 1);
    EXPECT_EQ(data.CreateMediumLst(8, "Pošta", "TXT\n", {}, 2), 1);
    EXPECT_EQ(data.CreateMediumLst(3, "Banka", "KPC\nPL", {}, 3), 1);
    EXPECT_EQ(data.CreateMediumLst(4, "Účetnictví", "TXT\nUC", {}, 1), 1);
    // Kind 4 has no range, so the result is 0 and the row list below holds just the four earlier
    // entries.
    EXPECT_EQ(data.CreateMediumLst(5, "Nic", "TXT\n", {}, 4), 0);
    // Kind 1 differs from the others: its kod_data repeats its own code 17000, where kinds 2 and 3
    // store 7.
    EXPECT_EQ(rows("SELECT subjekt_id, typ_lst, kod_lst, kod_data, trideni, druh, skupina, "
                   "informace, oddelovac_pol, oddelovac_rad, typcrlf_rad, nazev, soubor "
                   "FROM SESTAVY_LST ORDER BY kod_lst"),
              (QStringList{"7|2|15000|7|03.plt|1|5|0|0|-|0|Spořitelna|KPC\nSP",
                           "8|2|15001|7|03.plt|1|5|0|0|-|0|Pošta|TXT\n",
                           "3|3|16000|7|03.plt|1|5|0|0|-|0|Banka|KPC\nPL",
                           "4|1|17000|17000|02.fin|1|5|0|0|-|0|Účetnictví|TXT\nUC"}));

    // A freed code is found again, since the search starts at the low end.
    data.DeleteMediumLst(7, 2);
    EXPECT_EQ(data.CreateMediumLst(9, "Penzijní fond", "TXT\n", {}, 2), 1);
    // 15000 was freed while 15001 is still held, so medium 9 gets 15000 and medium 10 has to step
    // over to 15002.
    EXPECT_EQ(value("SELECT kod_lst FROM SESTAVY_LST WHERE subjekt_id = 9").toInt(), 15000);
    EXPECT_EQ(data.CreateMediumLst(10, "Další", "TXT\n", {}, 2), 1);
    EXPECT_EQ(value("SELECT kod_lst FROM SESTAVY_LST WHERE subjekt_id = 10").toInt(), 15002);
    EXPECT_TRUE(handler.errors.isEmpty());
}

TEST_F(MediumLstTest, EveryUserOfTheFirmGetsSettingsAndAccountingMediaDataRows)
{
    addUsers();
    ASSERT_EQ(data.CreateMediumLst(7, "Spořitelna", "KPC\nSP", "/tmp/out", 2), 1);
    ASSERT_EQ(data.CreateMediumLst(4, "Účetnictví", "TXT\nUC", "/tmp/uc", 1), 1);
    // Two entries times two users give four rows, each with its own copy of the entry's path.
    EXPECT_EQ(
        rows("SELECT uzivatel_id, kod_lst, tisknout, tridit, papir, pg_margins, "
             "filtr_zobr, exp_cesta, lst_param, txt_param, msg_param FROM SESTAVY_ULST "
             "ORDER BY kod_lst, uzivatel_id"),
        (QStringList{"11|15000|3|5|1|0|0|/tmp/out|-|-|-", "12|15000|3|5|1|0|0|/tmp/out|-|-|-",
                     "11|17000|3|5|1|0|0|/tmp/uc|-|-|-", "12|17000|3|5|1|0|0|/tmp/uc|-|-|-"}));
    // The kind 2 entry adds nothing here; both rows carry the accounting entry's code 17000.
    EXPECT_EQ(rows("SELECT uzivatel_id, kod_data, mesic_od, mesic_do, rok FROM SESTAVY_UDATA "
                   "ORDER BY uzivatel_id"),
              (QStringList{"11|17000|0|0|0", "12|17000|0|0|0"}));
}

TEST_F(MediumLstTest, AFullRangeWritesNothing)
{
    addUsers();
    // Occupies 15000 to 15999, the 1000 codes of kind 2, for firm 1.
    exec("WITH RECURSIVE k(n) AS (SELECT 15000 UNION ALL SELECT n + 1 FROM k WHERE n < 15999) "
         "INSERT INTO SESTAVY_LST (firma_id, kod_lst, typ_lst, subjekt_id) "
         "SELECT 1, n, 2, n FROM k");
    EXPECT_EQ(data.CreateMediumLst(7, "Spořitelna", "KPC\nSP", {}, 2), 0);
    EXPECT_EQ(count("SESTAVY_LST"), 1000);
    EXPECT_EQ(count("SESTAVY_ULST"), 0);
    // Another firm's range is its own.
    aktualni.firma = 2;
    EXPECT_EQ(data.CreateMediumLst(7, "Spořitelna", "KPC\nSP", {}, 2), 1);
    EXPECT_EQ(count("SESTAVY_ULST", "firma_id = 2"), 1);
}

TEST_F(MediumLstTest, ReadRenameAndDelete)
{
    addUsers();
    // Medium 7 gets an entry of kind 2 and one of kind 3, so the later calls must match the kind
    // as well as the medium.
    ASSERT_EQ(data.CreateMediumLst(7, "Spořitelna", "KPC\nSP", "/tmp/out", 2), 1);
    ASSERT_EQ(data.CreateMediumLst(7, "Banka", "KPC\nPL", "/tmp/pl", 3), 1);

    QString nazev = "x", soubor = "x", cesta = "x";
    data.ReadMediumLst(7, &nazev, &soubor, &cesta, 2);
    EXPECT_EQ(std::tuple(nazev, soubor, cesta),
              std::tuple(QString("Spořitelna"), QString("KPC\nSP"), QString("/tmp/out")));

    // An apostrophe is part of the value; every user's row takes the path.
    data.RenameMediumLst(7, "O'Brien", "TXT\nOB", "/data/o'b", 2);
    // A null pointer skips that output.
    data.ReadMediumLst(7, &nazev, &soubor, nullptr, 2);
    EXPECT_EQ(std::tuple(nazev, soubor), std::tuple(QString("O'Brien"), QString("TXT\nOB")));
    EXPECT_EQ(rows("SELECT DISTINCT exp_cesta FROM SESTAVY_ULST WHERE kod_lst = 15000"),
              QStringList{"/data/o'b"});
    EXPECT_EQ(value("SELECT nazev FROM SESTAVY_LST WHERE typ_lst = 3").toString(), "Banka");

    // No entry: the outputs stay.
    nazev = "beze změny";
    data.ReadMediumLst(8, &nazev, nullptr, nullptr, 2);
    EXPECT_EQ(nazev, "beze změny");

    // Deleting the entry of a medium that has none deletes nothing from the user rows.
    data.DeleteMediumLst(8, 2);
    EXPECT_EQ(count("SESTAVY_ULST"), 4);
    // Takes code 15000 with its two user rows; the same medium's kind 3 entry under 16000 keeps
    // both of its own.
    data.DeleteMediumLst(7, 2);
    EXPECT_EQ(count("SESTAVY_LST"), 1);
    EXPECT_EQ(count("SESTAVY_ULST", "kod_lst = 15000"), 0);
    EXPECT_EQ(count("SESTAVY_ULST", "kod_lst = 16000"), 2);
    EXPECT_TRUE(handler.errors.isEmpty());
}

TEST_F(MediumLstTest, DeletingAnAccountingMediumEntryRemovesItsDataRows)
{
    addUsers();
    ASSERT_EQ(data.CreateMediumLst(4, "Účetnictví", "TXT\nUC", {}, 1), 1);
    ASSERT_EQ(data.CreateMediumLst(5, "Rozpočet", "TXT\nRO", {}, 1), 1);
    data.DeleteMediumLst(4, 1);
    // Medium 5 holds 17001. Had the data rows of the deleted entry stayed, 17000 would be listed
    // too.
    EXPECT_EQ(rows("SELECT DISTINCT kod_data FROM SESTAVY_UDATA"), QStringList{"17001"});
    EXPECT_EQ(rows("SELECT DISTINCT kod_lst FROM SESTAVY_ULST"), QStringList{"17001"});
}

} // namespace
