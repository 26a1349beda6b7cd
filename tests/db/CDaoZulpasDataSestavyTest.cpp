/*
 * Exercises the report part of the data layer against a test database: the built-in catalogue, its
 * registration for a firm's users, user-made reports, and the settings, texts, columns, filters
 * and data state stored with them. The tests share a fixture that adds four users in two firms,
 * then call the data layer and read the tables back with plain SQL. Much of what they check is
 * reach: whether a call changes the current user's row, the rows of users holding a role, or those
 * of the whole firm. Who is logged in comes from the shared session state, which some tests alter
 * before a call, so the order of steps inside a test matters.
 */
#include "db/CDaoZulpasDataSestavy.h"

#include "KonfiguraceTestSupport.h"
#include "common/CAoUSestSloupec.h"
#include "common/Datum.h"
#include "platform/StringTable.h"

namespace {

// The expected row counts below are multiples of the users seeded here, so adding a user to firm 1
// shifts many of them. The user of firm 2 must never turn up in the results; its presence shows
// that registration filters by firm.
class SestavyTest : public KonfiguraceTest
{
protected:
    void SetUp() override
    {
        // The base set-up runs first because the insert below needs the database it prepares.
        KonfiguraceTest::SetUp();
        // User 7 (the logged-in one) and 9 may make reports for others, 8 may not.
        exec("INSERT INTO UZIVATEL (firma_id, uuzivatel_id, uzivjmeno, uzivfunkce) VALUES "
             "(1, 7, 'ADAM', 4), (1, 8, 'BERTA', 0), (1, 9, 'CYRIL', 6), (2, 1, 'JINY', 4)");
    }

    // Builds a fresh catalogue in memory without touching the tables. With skupiny false the
    // entries carry no trideni, which later tests use to tell a second registration from the
    // first.
    CDaoVestaveneSestavy katalog(bool skupiny)
    {
        CDaoVestaveneSestavy map;
        data.FillBuiltinSestavy(map, skupiny);
        return map;
    }

    void register_(bool skupiny)
    {
        std::vector<qint32> uzivatele;
        // Registration also hands back the users it served. Comparing the whole vector checks both
        // the order and the absence of user 1 from firm 2.
        EXPECT_EQ(data.RegisterBuiltinSestavy(katalog(skupiny), uzivatele), 1);
        EXPECT_EQ(uzivatele, (std::vector<qint32>{7, 8, 9}));
    }

    QString text(const QString& sql) { return value(sql).toString(); }
};

TEST_F(SestavyTest, TheBuiltInCatalogue)
{
    const CDaoVestaveneSestavy map = katalog(true);
    // Pins the catalogue size that the registration tests multiply by the number of users. The
    // at() calls that follow throw on a missing code, so they check presence as well as content.
    EXPECT_EQ(map.size(), 90u);
    EXPECT_EQ(map.at(12).lst_param, platform::tr(6020));
    // Checks the resource text itself, since the line above would also pass if both sides were the
    // same wrong string. Each parameter value ends with a newline, the last one included.
    EXPECT_TRUE(map.at(12).lst_param.startsWith(QStringLiteral("2\n1\n4\n32\n")));
    EXPECT_EQ(map.at(5).lst_param, QStringLiteral("65\n100\n30\n6\n"));
    EXPECT_EQ(map.at(16).lst_param, QStringLiteral("5000\n"));
    EXPECT_EQ(map.at(12).trideni, QStringLiteral("01.vyp"));
    EXPECT_EQ(map.at(99).trideni, QStringLiteral("03.fin"));
    EXPECT_EQ(map.at(41).typ_lst, 7);
    EXPECT_EQ(map.at(41).informace, 4);
    EXPECT_EQ(map.at(42).tridit, 2);
    EXPECT_EQ(map.at(102).druh, 17);
    EXPECT_FALSE(map.count(19) || map.count(34) || map.count(26));
    EXPECT_TRUE(katalog(false).at(12).trideni.isEmpty());
    // These codes have no group even when groups are asked for, so an empty result is not limited
    // to the flag being false.
    for (quint16 kod : {26, 35, 36, 74, 101})
        EXPECT_TRUE(GetSestavaSkupina(kod, true).isEmpty()) << kod;
    EXPECT_EQ(GetSestavaSkupina(89, true), QStringLiteral("10.ssp"));

    // Adding a code that is already in the map changes nothing: the first entry keeps kod_data 1
    // and the second, with 2, is dropped.
    CDaoVestaveneSestavy dvakrat;
    CDaoZulpasDataSestavy::AddBuiltinSestava(dvakrat, false, 500, 1, 5322, 0, 1, 1, 1, 1, 1, {}, 0);
    CDaoZulpasDataSestavy::AddBuiltinSestava(dvakrat, false, 500, 2, 5323, 0, 1, 1, 1, 1, 1, {}, 0);
    EXPECT_EQ(dvakrat.at(500).kod_data, 1);
}

TEST_F(SestavyTest, RegisteringTwiceAddsNothingAndKeepsTheUsersSettings)
{
    register_(true);
    // Reports may share a kod_data, so data rows are counted by distinct data codes and not by the
    // 90 reports. Codes 3 and 4 both use data code 2 and give each user one row for it.
    const int dataKody = value("SELECT count(DISTINCT kod_data) FROM SESTAVY_LST").toInt();
    EXPECT_EQ(count("SESTAVY_LST"), 90);
    EXPECT_EQ(count("SESTAVY_ULST"), 90 * 3);
    EXPECT_EQ(count("SESTAVY_UDATA"), dataKody * 3);
    EXPECT_EQ(count("SESTAVY_UDATA", "kod_data=2 AND uzivatel_id=8"), 1); // codes 3 and 4
    EXPECT_EQ(text("SELECT trideni FROM SESTAVY_LST WHERE kod_lst=12"), QStringLiteral("01.vyp"));

    // Prepares three differences for the second run: a changed definition, a changed user setting
    // and a user without any rows.
    exec("UPDATE SESTAVY_LST SET nazev='Přejmenováno' WHERE kod_lst=3");
    exec("UPDATE SESTAVY_ULST SET tridit=9 WHERE kod_lst=3 AND uzivatel_id=8");
    exec("INSERT INTO UZIVATEL (firma_id, uuzivatel_id, uzivjmeno) VALUES (1, 10, 'DANA')");
    std::vector<qint32> uzivatele;
    // The second run uses a catalogue without groups. Definitions are refreshed from it, so the
    // name returns and trideni becomes NULL, while user 8 keeps tridit 9 and user 10 receives a
    // full set of rows with the catalogue's default parameters.
    data.RegisterBuiltinSestavy(katalog(false), uzivatele);
    EXPECT_EQ(count("SESTAVY_LST"), 90);
    EXPECT_EQ(count("SESTAVY_ULST"), 90 * 4);
    EXPECT_EQ(count("SESTAVY_UDATA"), dataKody * 4);
    EXPECT_EQ(text("SELECT nazev FROM SESTAVY_LST WHERE kod_lst=3"), platform::tr(5324));
    EXPECT_TRUE(value("SELECT trideni FROM SESTAVY_LST WHERE kod_lst=12").isNull());
    EXPECT_EQ(value("SELECT tridit FROM SESTAVY_ULST WHERE kod_lst=3 AND uzivatel_id=8").toInt(),
              9);
    EXPECT_EQ(text("SELECT lst_param FROM SESTAVY_ULST WHERE kod_lst=12 AND uzivatel_id=10"),
              platform::tr(6020));

    data.RegisterBuiltinSestava(1, {7}, katalog(false), 19); // not in the catalogue
    EXPECT_EQ(count("SESTAVY_LST"), 90);
    EXPECT_TRUE(handler.errors.isEmpty());
}

TEST_F(SestavyTest, AWordProcessorReportGoesToTheUsersWithTheRoleOnly)
{
    // The final true limits the rows to users with the role, here 7 and 9; the next test passes
    // false and all three users get one.
    ASSERT_TRUE(data.InsertUzivSestava(11000, 11000, 8, QStringLiteral("Dopis"),
                                       QStringLiteral("09"), 15, 0, 9, 0, 9, true));
    EXPECT_EQ(count("SESTAVY_ULST", "kod_lst=11000"), 2);
    EXPECT_EQ(count("SESTAVY_UDATA", "kod_data=11000 AND uzivatel_id<>8"), 2);
    EXPECT_EQ(count("SESTAVY_UDATA", "uzivatel_id=8"), 0);
    EXPECT_EQ(text("SELECT oddelovac_pol FROM SESTAVY_LST WHERE kod_lst=11000"),
              QStringLiteral("9"));

    QString nazev, trideni;
    // informace starts at 1 so that the 0 expected after loading proves the value was written.
    quint8 druh = 0, tridit = 0;
    quint16 oddelovac = 0, informace = 1;
    ASSERT_EQ(data.LoadSestavaLst(1, 11000, nazev, trideni, druh, tridit, oddelovac, informace), 1);
    EXPECT_EQ(nazev, QStringLiteral("Dopis"));
    EXPECT_EQ(druh, 15);
    EXPECT_EQ(oddelovac, 9);
    EXPECT_EQ(informace, 0);
    // Switches the session to the user who got no row for this report. The load then finds nothing
    // and leaves nazev as it was, although the definition exists.
    stav.uzivatel = 8;
    nazev.clear();
    EXPECT_EQ(data.LoadSestavaLst(1, 11000, nazev, trideni, druh, tridit, oddelovac, informace), 0);
    EXPECT_TRUE(nazev.isEmpty());

    // The same code a second time is refused by the database: reported, nothing half-written.
    exec("INSERT INTO UZIVATEL (firma_id, uuzivatel_id, uzivjmeno, uzivfunkce) VALUES "
         "(1, 11, 'EMIL', 4)");
    // User 11 holds the role and has no rows yet, which makes him the probe: had the failed insert
    // kept any user row, it would show up under his number.
    EXPECT_THROW(
        data.InsertUzivSestava(11000, 11000, 8, QStringLiteral("Znovu"), {}, 15, 0, 0, 0, 9, true),
        CDaoProgramEnd);
    EXPECT_EQ(count("SESTAVY_ULST", "uzivatel_id=11"), 0);
}

TEST_F(SestavyTest, UserReportsAreChangedAndDeletedWithTheirRows)
{
    ASSERT_TRUE(
        data.InsertUzivSestava(5003, 5003, 4, QStringLiteral("Přehled"), {}, 1, 2, 0, 3, 4, false));
    EXPECT_EQ(count("SESTAVY_ULST", "kod_lst=5003 AND tridit=2"), 3);
    // Gives the report a filter and a column so that the deletion further down has dependent rows
    // to remove.
    data.InsertSestavaFiltr(1, CAoFiltrPolozka(5003, 1, 1, 0, 0, 0, 1000, 0, 0, 0, 0));
    data.InsertSestavaSloupec(5003,
                              CAoUSestSloupec(1, 0, 1000, 0, 1, 10, 10, {}, {}, 0, 0, 0, {}, {}));
    // The last argument decides the reach of the update: with 4 the new tridit goes to all three
    // users, with 6 to the current one alone.
    ASSERT_TRUE(data.UpdateUzivSestava(5003, 4, QStringLiteral("Nový"), QStringLiteral("b"), 1, 5,
                                       0, 3, 4));
    EXPECT_EQ(count("SESTAVY_ULST", "kod_lst=5003 AND tridit=5"), 3);
    ASSERT_TRUE(data.UpdateUzivSestava(5003, 4, QStringLiteral("Nový"), QStringLiteral("b"), 1, 6,
                                       0, 3, 6));
    EXPECT_EQ(count("SESTAVY_ULST", "kod_lst=5003 AND tridit=6"), 1); // the current user only

    // This report has a data code different from its own code, 77 against 10000, which matters for
    // what deletion leaves behind.
    ASSERT_TRUE(
        data.InsertUzivSestava(10000, 77, 6, QStringLiteral("Návrhář"), {}, 6, 0, 0, 0, 7, true));
    EXPECT_EQ(data.DeleteSestava(5003), 1);
    EXPECT_EQ(data.DeleteSestava(10000), 1);
    // Counts cannot be negative, so a sum of zero proves that each of the tables is empty of these
    // rows.
    EXPECT_EQ(count("SESTAVY_LST") + count("SESTAVY_ULST") + count("SESTAVY_FILTR") +
                  count("SESTAVY_UZIV") + count("SESTAVY_UDATA", "kod_data=5003"),
              0);
    // Deleting report 10000 leaves the data rows of code 77 in place, one for each of the two
    // users with the role.
    EXPECT_EQ(count("SESTAVY_UDATA", "kod_data=77"), 2);
}

TEST_F(SestavyTest, TheReportListDescribesEachReport)
{
    register_(false);
    exec("UPDATE SESTAVY_LST SET nazev='Jiný název' WHERE kod_lst=12");
    // Months are stored as years since 2000 times 100 plus the month: 803 is March 2008 and 711 is
    // November 2007. A range within one year prints the year once, a range across years prints
    // both, an end that is zero or equal to the start gives the month's name, and a zero start
    // gives no text.
    const struct
    {
        quint16 kod_data;
        int od, do_;
        const char* obdobi;
    } pripady[] = {
        {1, 803, 805, "3- 5/2008"},
        {3, 711, 802, "11/2007- 2/2008"},
        {4, 805, 0, "Květen 2008"},
        {5, 805, 805, "Květen 2008"},
        {6, 0, 805, ""},
    };
    for (const auto& p : pripady)
        exec(QStringLiteral("UPDATE SESTAVY_UDATA SET mesic_od=%1, mesic_do=%2, "
                            "vytvor_dat='2009-03-05' WHERE kod_data=%3")
                 .arg(p.od)
                 .arg(p.do_)
                 .arg(p.kod_data));
    CAoSestParamMap sestavy, word;
    // A leftover entry is planted so that the empty map afterwards shows the load clears its
    // output.
    word[1] = CAoSestParam();
    EXPECT_EQ(data.LoadSestavy(1, 7, sestavy, word), 90);
    EXPECT_EQ(sestavy.size(), 90u);
    EXPECT_TRUE(word.empty());
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.kod_data);
        // The map is keyed by report code while the cases are given by data code, hence the
        // search. Any report sharing the data code will do, since the period comes from the data
        // row.
        const auto it = std::find_if(sestavy.begin(), sestavy.end(), [&](const auto& e) {
            return e.second.kod_data == p.kod_data;
        });
        ASSERT_NE(it, sestavy.end());
        const QStringList radky = it->second.popis.split(u'\n');
        ASSERT_EQ(radky.size(), 5);
        EXPECT_EQ(radky[1], FormatDatum(datum(2009, 3, 5)));
        EXPECT_EQ(radky[2], QString::fromUtf8(p.obdobi));
    }
    // The full list describes report 12 by its resource string despite the renamed row, whereas
    // loading that single report, at the end of this test, shows the stored name.
    EXPECT_TRUE(sestavy.at(12).popis.startsWith(platform::tr(5335) + u'\n'));
    EXPECT_EQ(sestavy.at(1).obdobiDo, CAoObdobi(5, 2008));

    // Without a user every user's rows come back, one entry per report.
    EXPECT_EQ(data.LoadSestavy(1, std::nullopt, sestavy, word), 90 * 3);
    EXPECT_EQ(sestavy.size(), 90u);

    CAoSestParamMap jedna;
    EXPECT_EQ(data.LoadSestava(1, 7, 12, jedna, word), 1);
    EXPECT_TRUE(jedna.at(12).popis.startsWith(QStringLiteral("Jiný název\n")));
}

TEST_F(SestavyTest, ParameterTextsAreSplitIntoTheirColumns)
{
    // A text column holds 255 characters. User 7's 255 fit and leave msg_param NULL; user 8's
    // 256th character, the m, spills into msg_param. The 300-character list parameter is cut to
    // 255 instead.
    data.InsertSestavaULst(1, 7, 300, 1, 1, 1, {}, QString(300, u'l'), QString(255, u't'));
    data.InsertSestavaULst(1, 8, 300, 1, 1, 1, {}, {}, QString(255, u't') + u'm');
    EXPECT_TRUE(value("SELECT msg_param FROM SESTAVY_ULST WHERE uzivatel_id=7").isNull());
    EXPECT_EQ(text("SELECT msg_param FROM SESTAVY_ULST WHERE uzivatel_id=8"), QStringLiteral("m"));
    EXPECT_EQ(value("SELECT length(lst_param) FROM SESTAVY_ULST WHERE uzivatel_id=7").toInt(), 255);

    QString dotaz;
    // Each block of 255 characters gets its own letter, so a wrong split is visible: a, b, c and d
    // fill four columns, 4 * 255 = 1020, and the remaining 80 letters e are dropped.
    for (int i = 0; i < 1100; ++i)
        dotaz += QChar(u'a' + i / 255);
    data.SaveSestavaText(300, 7, dotaz);
    QString c1, c2, c3, c4 = QStringLiteral("nezměněno");
    data.LoadSestavaTexty(300, 7, &c1, &c2, &c3, nullptr);
    // A null pointer skips that column, so the four parts can be fetched in separate calls. The
    // text already in c4 would spoil the comparison if it were not replaced.
    data.LoadSestavaTexty(300, 7, nullptr, nullptr, nullptr, &c4);
    EXPECT_EQ(c1 + c2 + c3 + c4, dotaz.left(1020));
    data.LoadSestavaTexty(301, 7, &c1, nullptr, nullptr, nullptr); // no row: untouched
    EXPECT_EQ(c1, dotaz.left(255));

    // This call stores the three numbers but keeps the texts, so lst_param still holds the second
    // block of the query. The call after it, with both flags reversed, replaces the texts in both
    // users' rows and clears msg_param.
    data.SaveSestavaNastaveni(300, 4, 5, 6, true, QStringLiteral("x"), QStringLiteral("y"), false);
    EXPECT_EQ(text("SELECT tridit || tisknout || pg_margins || lst_param FROM SESTAVY_ULST "
                   "WHERE uzivatel_id=7"),
              QStringLiteral("456") + dotaz.mid(255, 255));
    data.SaveSestavaNastaveni(300, 1, 2, 3, false, QStringLiteral("x"), QStringLiteral("y"), true);
    EXPECT_EQ(count("SESTAVY_ULST", "lst_param='x' AND txt_param='y' AND msg_param IS NULL"), 2);

    // The reach of the save depends on the typ_lst held in the session for this report, not on an
    // argument: 6 updates both users' rows, 8 just one.
    stav.nastaveni[300].typ_lst = 6;
    data.SaveNovaSestavaNastaveni(300, 7, 0, 0, false, QStringLiteral("q"), {});
    EXPECT_EQ(count("SESTAVY_ULST", "tridit=7"), 2);
    stav.nastaveni[300].typ_lst = 8;
    data.SaveNovaSestavaNastaveni(300, 8, 0, 0, false, QStringLiteral("q"), {});
    EXPECT_EQ(count("SESTAVY_ULST", "tridit=8"), 1);

    // Reaches both users' rows. The later update sets user 7's tisknout to 2, so the single 77
    // counted below belongs to user 8.
    data.SetSestavaTisknout(300, 77);
    data.SetSestavaFiltrZobr(1, 8, 300, 1);
    data.SetSestavaTridit(1, 8, 300, 3);
    data.UpdateSestavaULst(1, 7, 300, 2, 2, 2);
    EXPECT_EQ(count("SESTAVY_ULST", "tisknout=77"), 1);
    EXPECT_EQ(count("SESTAVY_ULST", "uzivatel_id=8 AND filtr_zobr=1 AND tridit=3"), 1);
    EXPECT_EQ(count("SESTAVY_ULST", "uzivatel_id=7 AND tisknout=2 AND papir=2"), 1);
}

TEST_F(SestavyTest, DataStateIsRecordedPerUserOrForEveryUser)
{
    for (qint32 uzivatel : {7, 8})
        for (quint16 kod : {13, 20, 25000})
            data.InsertSestavaUData(1, uzivatel, kod);
    CDaoSestavaData stavDat{13, datum(2009, 4, 10), 903, 903, 2009};
    // With a year given, both users' rows of code 13 receive the state and the date.
    data.UpdateSestavaData(stavDat);
    EXPECT_EQ(count("SESTAVY_UDATA", "kod_data=13 AND rok=2009 AND vytvor_dat IS NOT NULL"), 2);
    stavDat.kod_data = 20;
    // With rok at zero, one row of code 20 takes the months and its date stays NULL, although the
    // structure still carries one.
    stavDat.rok = 0;
    data.UpdateSestavaData(stavDat);
    EXPECT_EQ(count("SESTAVY_UDATA", "kod_data=20 AND mesic_od=903 AND vytvor_dat IS NULL"), 1);
    stavDat.kod_data = 25000;
    // Code 25000 gets no months from this call, yet the text update that follows does write to one
    // of its rows.
    data.UpdateSestavaData(stavDat);
    EXPECT_EQ(count("SESTAVY_UDATA", "kod_data=25000 AND mesic_od<>0"), 0);
    data.UpdateSestavaDataText(QStringLiteral("stav"), stavDat);
    EXPECT_EQ(count("SESTAVY_UDATA", "kod_data=25000 AND vytvor_txt='stav'"), 1);
    stavDat.kod_data = 13;
    data.UpdateSestavaDataText(QStringLiteral("jen můj"), stavDat);
    EXPECT_EQ(count("SESTAVY_UDATA", "kod_data=13 AND vytvor_txt IS NOT NULL"), 1);
    // 300 characters outside the basic plane (two UTF-16 units each): the 255 whole ones of
    // the column's width are kept, none split; the run's own state says the same.
    QString znaky;
    for (int i = 0; i < 300; ++i)
        znaky += QString::fromUcs4(U"\U0001F4B0", 1);
    data.UpdateSestavaDataText(znaky, stavDat);
    const QString ulozeny =
        text("SELECT vytvor_txt FROM SESTAVY_UDATA WHERE kod_data=13 AND uzivatel_id=7");
    // 255 characters of two units each make 510 units. Cutting at 255 units would keep half as
    // many and break a pair.
    EXPECT_EQ(ulozeny, znaky.left(510));
    data.UpdateStavDatText(znaky.left(20), 13, datum(2009, 4, 10), 903, 903, 2009);
    EXPECT_EQ(text("SELECT vytvor_txt FROM SESTAVY_UDATA WHERE kod_data=13 AND uzivatel_id=7"),
              znaky.left(20));

    // Removes the code for both users: of the six rows inserted, four remain.
    data.DeleteSestavaUData(1, 13);
    EXPECT_EQ(count("SESTAVY_UDATA"), 4);
}

TEST_F(SestavyTest, ColumnsAndFiltersOfAUserReport)
{
    const CAoUSestSloupec a(1, 0x11, 1000, 0, 2, 10, 12, QStringLiteral("Mzda"), {}, 1, 2, 3,
                            QStringLiteral("mzda"), {});
    const CAoUSestSloupec b(2, 0, -5, 3, 1, 8, 8, QStringLiteral("Jméno"), QStringLiteral("x"), 0,
                            0, 0, {}, QStringLiteral("jmeno"));
    // Inserted in the reverse of their poradi, a with 2 and b with 1, so that the load has to sort
    // them.
    data.InsertSestavaSloupec(5000, a);
    data.InsertSestavaSloupec(5000, b);
    std::vector<CAoUSestSloupec> sloupce;
    EXPECT_EQ(data.LoadSestavaSloupce(5000, sloupce), 2);
    ASSERT_EQ(sloupce.size(), 2u);
    EXPECT_TRUE(sloupce[0].IsEqual(b));
    EXPECT_EQ(sloupce[0].poradi, 1);
    EXPECT_TRUE(sloupce[1].IsEqual(a));
    EXPECT_TRUE(value("SELECT text_obsahu FROM SESTAVY_UZIV WHERE poradi=2").isNull());

    CAoUSestSloupec presunuty = a;
    presunuty.poradi = 5;
    presunuty.sirka = 20;
    // The old column identifies the row to change and the new one supplies its values, including
    // the new position.
    data.UpdateSestavaSloupec(5000, a, presunuty);
    data.DeleteSestavaSloupec(5000, b);
    sloupce.clear();
    EXPECT_EQ(data.LoadSestavaSloupce(5000, sloupce), 1);
    EXPECT_TRUE(sloupce[0].IsEqual(presunuty));
    EXPECT_EQ(sloupce[0].poradi, 5);
    EXPECT_EQ(data.LoadSestavaSloupce(5001, sloupce), 0);

    for (quint8 typ : {2, 1, 3})
        EXPECT_EQ(data.InsertSestavaFiltr(
                      1, CAoFiltrPolozka(5000, 1, typ, 1, 2, 3, 1000 + typ, 1, 9, 0x10, 1250)),
                  0);
    // The first three values match the type 2 filter inserted above, so that row is rewritten and
    // no fourth one appears.
    CAoFiltrPolozka zmena(5000, 1, 2, 4, 0, 0, 2000, 2000, 2999, 0, 0);
    data.UpdateSestavaFiltr(1, zmena);
    CAoFiltrPolozky typ1, typ2;
    EXPECT_EQ(data.LoadSestavaFiltry(5000, 1, typ1, typ2), 3); // type 3 counts, lands nowhere
    ASSERT_EQ(typ1.size(), 1u);
    EXPECT_EQ(typ1[0], CAoFiltrPolozka(5000, 1, 1, 1, 2, 3, 1001, 1, 9, 0x10, 1250));
    ASSERT_EQ(typ2.size(), 1u);
    EXPECT_EQ(typ2[0], zmena);
    data.DeleteSestavaFiltr(1, typ1[0]);
    CAoFiltrPolozkyByTyp podleTypu;
    // Grouping by type keeps type 3, which the two-list load counts but does not return. Types 2
    // and 3 remain after the deletion.
    EXPECT_EQ(data.LoadSestavaFiltryByTyp(5000, 1, podleTypu), 2);
    EXPECT_EQ(podleTypu.size(), 2u);
    EXPECT_EQ(podleTypu[3].size(), 1u);
}

TEST_F(SestavyTest, DefinitionFieldsChangeOnlyForARealReport)
{
    data.InsertSestavaLst(1, 60, 60, 0, QStringLiteral("Rekapitulace"), QStringLiteral("03.fin"),
                          QStringLiteral("rekap.txt"), 1, 2, 0, 0, 0);
    data.SetSestavaInformace(60, 3);
    data.SetSestavaTrideni(60, QStringLiteral("99"));
    // Code 0 stands for no report: the call must leave the value 3 set above untouched.
    data.SetSestavaInformace(0, 7);
    data.UpdateSestavaLstNazev(1, 60, 61, QStringLiteral("Nová"), {});
    // ifnull is needed because joining a NULL would turn the whole text into NULL; the dash
    // therefore shows that trideni ended up NULL. The file name survives the renaming.
    EXPECT_EQ(text("SELECT informace || '/' || ifnull(trideni, '-') || '/' || nazev || '/' || "
                   "kod_data || '/' || soubor FROM SESTAVY_LST"),
              QStringLiteral("3/-/Nová/61/rekap.txt"));
    EXPECT_EQ(data.ExistsSestavaLst(1, 60), 1);
    EXPECT_EQ(data.ExistsSestavaLst(2, 60), 0);
}

} // namespace
