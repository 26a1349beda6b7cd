/*
 * Checks the firm's user code lists at two levels: rows of UZIV_CISELNIK in a SQLite data set, and
 * in-memory lists of items. The row tests write through the fixture's data object, then read the
 * table back with plain SQL, so a wrong write cannot be hidden by the class's own reading. The
 * list tests put, mark and remove items without touching the table, and the last two tests join
 * both levels by building new lists from stored rows and built-in ones. An id is kind x 256 +
 * number throughout, so kind 2, number 1 is 513.
 */
#include "KonfiguraceTestSupport.h"
#include "db/CDaoZulpasDataFirma.h"

#include <algorithm>
#include <string>

namespace {

using UzivCiselnikTest = KonfiguraceTest;

// Builds a list item whose id always agrees with its kind: kind 3, number 2 gives 0x302. The text
// code stays null, and the flag is 0 (active) unless the caller passes one.
CAoUzivCiselnik polozka(quint8 druh, quint8 cislo, const char* text, const char* stat = "",
                        quint8 zruseno = 0)
{
    return CAoUzivCiselnik(druh, CAoUzivCiselnik::MakeKod(druh, cislo), QString::fromUtf8(stat),
                           QString::fromUtf8(text), QString(), zruseno);
}

TEST_F(UzivCiselnikTest, ItemsAreInsertedChangedAndRemoved)
{
    data.InsertUzivCiselnik(1, 2, 1, QStringLiteral("česká"), QStringLiteral("CZ;203"),
                            QStringLiteral("203"), 0);
    data.InsertUzivCiselnik(1, 2, 2, QStringLiteral("slovenská"), QString(), QString(), 0);
    // The same item again is refused by the database and silently not stored.
    data.InsertUzivCiselnik(1, 2, 2, QStringLiteral("jiná"), QString(), QString(), 0);
    // The update finds the row by firm, kind and number and replaces all the other values, the
    // cancelled flag included.
    data.UpdateUzivCiselnik(1, 2, 1, QStringLiteral("Česká republika"), QStringLiteral("CZ"),
                            QString(), 1);
    data.DeleteUzivCiselnik(1, 2, 2);
    EXPECT_TRUE(handler.errors.isEmpty());
    EXPECT_EQ(count("UZIV_CISELNIK"), 1);
    // One string covers four columns. In SQL a NULL in any of them would make the whole string
    // NULL, so the text code is checked separately below.
    EXPECT_EQ(value("SELECT uzc_kod || ' ' || uzc_text || ' ' || uzc_stat || ' ' || zruseno "
                    "FROM UZIV_CISELNIK")
                  .toString(),
              QStringLiteral("513 Česká republika CZ 1"));
    // The null text code given to the update overwrote the stored 203; null does not mean "keep
    // the old value".
    EXPECT_TRUE(value("SELECT czm_vkod FROM UZIV_CISELNIK").isNull());
}

TEST_F(UzivCiselnikTest, ARefusedItemLeavesTheOthersOfTheSameTransactionStored)
{
    // The text column holds 255 characters; the refused item is left out, the run goes on.
    data.GetTransScope().AddTransRef();
    data.InsertUzivCiselnik(1, 2, 1, QStringLiteral("česká"), QString(), QString(), 0);
    // 256 characters, one more than the column takes.
    data.InsertUzivCiselnik(1, 2, 2, QString(256, u'x'), QString(), QString(), 0);
    // Refused for another reason: id 513 is already stored by the first insert of this
    // transaction.
    data.InsertUzivCiselnik(1, 2, 1, QStringLiteral("dvakrát"), QString(), QString(), 0);
    data.InsertUzivCiselnik(1, 2, 3, QStringLiteral("slovenská"), QString(), QString(), 0);
    data.GetTransScope().CommitTrans();
    EXPECT_TRUE(handler.errors.isEmpty());
    // The inner SELECT sorts the rows first, so that the joined string has a fixed order. Ids 514
    // and the second 513 must be missing from it.
    EXPECT_EQ(value("SELECT group_concat(uzc_kod || ' ' || uzc_text, ', ') FROM "
                    "(SELECT * FROM UZIV_CISELNIK ORDER BY uzc_kod)")
                  .toString(),
              QStringLiteral("513 česká, 515 slovenská"));
}

TEST_F(UzivCiselnikTest, AnItemTheDatabaseRefusesToRemoveIsCancelled)
{
    data.InsertUzivCiselnik(1, 13, 3, QStringLiteral("ženatý"), QString(), QString(), 0);
    // The trigger makes every delete from the table fail, although no record refers to the item.
    // This forces the path where the delete itself is refused.
    exec("CREATE TRIGGER chranit BEFORE DELETE ON UZIV_CISELNIK "
         "BEGIN SELECT RAISE(ABORT, 'used'); END");
    data.DeleteUzivCiselnik(1, 13, 3);
    // The row survives with its flag set to 1, and the refused delete is not reported as an error.
    EXPECT_EQ(value("SELECT zruseno FROM UZIV_CISELNIK").toInt(), 1);
    EXPECT_TRUE(handler.errors.isEmpty());
}

TEST_F(UzivCiselnikTest, AnItemIsFreeUnlessARecordRefersToIt)
{
    exec("INSERT INTO PRAC (firma_id, ppracovnik_id, zdrav_kod) VALUES (1, 1, 257), (2, 2, 258)");
    exec("INSERT INTO PPOMER (firma_id, pracovnik_id, cislo_pp, pprac_kod) VALUES (1, 1, 1, "
         "1025)");
    exec("INSERT INTO OSDATA (firma_id, pracovnik_id, osd_oborv_kod) VALUES (1, 1, 4097)");
    exec("INSERT INTO STRED_ROZPOCET (firma_id, rozpocet_id, zmena_kod) VALUES (1, 1, 5121)");
    exec("INSERT INTO STAV_STAT (firma_id, rok, stat_prfor) VALUES (1, 2009, 2305), "
         "(2, 2009, 2306)");
    const struct
    {
        quint16 kod;
        // 1 when the item may be deleted, 0 when it counts as used.
        int volny;
    } pripady[] = {
        {257, 0},  {258, 1},  // kind 1 of the firm's own employees only
        {1025, 0}, {1026, 1}, // kind 4 in the relations
        {4097, 0},            // kind 16 in the personal data
        {5121, 0},            // kind 20 in the budgets
        {2305, 0}, {2306, 1}, // kind 9 in the firm's own statistics rows only
        {4865, 0},            // kind 19 is always in use
        {2561, 1}, {65, 1},   // kinds 10 and 0 may always go
    };
    for (const auto& p : pripady) {
        // Names the id in a failure message, since all cases share one expectation.
        SCOPED_TRACE(p.kod);
        EXPECT_EQ(data.IsUzivCiselnikVolny(1, p.kod), p.volny);
    }
}

// The listed item of an id; the test fails when there is none.
const CAoUzivCiselnik& Najdi(const CAoUzivCiselnikList& list, quint16 kod)
{
    const auto it = std::find_if(list.begin(), list.end(),
                                 [kod](const CAoUzivCiselnik& p) { return p.GetKod() == kod; });
    // Throwing ends the test with the id in the message; going on would dereference the end of the
    // list.
    if (it == list.end())
        throw std::out_of_range("no item " + std::to_string(kod));
    return *it;
}

// For items that are expected to be absent, where Najdi would throw.
bool Ma(const CAoUzivCiselnikList& list, quint16 kod)
{
    return std::any_of(list.begin(), list.end(),
                       [kod](const CAoUzivCiselnik& p) { return p.GetKod() == kod; });
}

TEST_F(UzivCiselnikTest, ListsPutMarkAndRemove)
{
    CAoUzivCiselnikList list;
    CDaoZulpasDataFirma::PutUzivCiselnik(list, polozka(4, 1, "jiný druh", "C"));
    CDaoZulpasDataFirma::PutUzivCiselnik(list, polozka(3, 2, "druhý", "B"));
    CDaoZulpasDataFirma::PutUzivCiselnik(list, polozka(3, 1, "starý", "A", 1));
    CDaoZulpasDataFirma::MarkUzivCiselnikyRemove(list, 3);
    EXPECT_EQ(Najdi(list, 0x301).GetZruseno(), 1); // a cancelled item is not marked
    EXPECT_EQ(Najdi(list, 0x302).GetZruseno(), CAoUzivCiselnik::kCekajici);
    EXPECT_EQ(Najdi(list, 0x401).GetZruseno(), 0);
    // Putting an item back unmarks it and takes its flag; a present flag is kept.
    CDaoZulpasDataFirma::PutUzivCiselnik(list, polozka(3, 2, "nový", "BB", 0));
    // The put carries flag 0, but 0x301 is already in the list as cancelled and stays so; only its
    // text and statistical code are replaced.
    CDaoZulpasDataFirma::PutUzivCiselnik(list, polozka(3, 1, "nový", "AA", 0));
    EXPECT_EQ(Najdi(list, 0x302).GetZruseno(), 0);
    EXPECT_EQ(Najdi(list, 0x302).GetNazev(), QStringLiteral("nový"));
    EXPECT_EQ(Najdi(list, 0x301).GetZruseno(), 1);
    EXPECT_EQ(Najdi(list, 0x301).GetStat(), QStringLiteral("AA"));
    // The statistical code and flag of an id, only when the kind matches; the text stays.
    CDaoZulpasDataFirma::SetUzivCiselnikStat(list, 3, 0x302, QStringLiteral("S"), 1);
    // 0x301 belongs to kind 3, so this call with kind 4 must change nothing.
    CDaoZulpasDataFirma::SetUzivCiselnikStat(list, 4, 0x301, QStringLiteral("X"), 0);
    EXPECT_EQ(Najdi(list, 0x302).GetStat(), QStringLiteral("S"));
    EXPECT_EQ(Najdi(list, 0x302).GetZruseno(), 1);
    EXPECT_EQ(Najdi(list, 0x302).GetNazev(), QStringLiteral("nový"));
    EXPECT_EQ(Najdi(list, 0x301).GetStat(), QStringLiteral("AA"));
    // Clears the flag set above. Were 0x302 still cancelled, the next marking would skip it and it
    // would stay in the list.
    CDaoZulpasDataFirma::SetUzivCiselnikStat(list, 3, 0x302, QStringLiteral("BB"), 0);
    // Kind 0 marks the items of every kind: 0x302 and 0x401 go, while the cancelled 0x301 is
    // passed over and remains alone.
    CDaoZulpasDataFirma::MarkUzivCiselnikyRemove(list, 0);
    CDaoZulpasDataFirma::RemoveMarkedUzivCiselniky(list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front().GetKod(), 0x301);
}

TEST_F(UzivCiselnikTest, TheListsOfTheUpgradeTo800ReplaceTheOldEndReasons)
{
    // Ids 1546 and 1552 are numbers 10 and 16 of kind 6; 5377 to 5379 are numbers 1 to 3 of kind
    // 21, the last one in another firm.
    exec("INSERT INTO UZIV_CISELNIK (firma_id, uzc_kod, uzc_ciselnik, uzc_text, uzc_stat, "
         "zruseno) VALUES (1, 1546, 6, 'hrubé porušení', '22;x', 0), "
         "(1, 1552, 6, 'výpověď', '206', 0), (1, 5377, 21, 'starý důvod', '1', 0), "
         "(1, 5378, 21, 'zrušený důvod', '2', 1), (2, 5379, 21, 'jiná firma', '3', 0)");
    // Replaces the source of the built-in lists by one item each for kinds 21 and 22, so the
    // expected result does not depend on the real lists.
    data.SetVestaveneCiselniky([](quint8 druh, CAoUzivCiselnikList& list) {
        if (druh == 21)
            CDaoZulpasDataFirma::PutUzivCiselnik(list, polozka(21, 1, "vestavěný důvod", "1"));
        if (druh == 22)
            CDaoZulpasDataFirma::PutUzivCiselnik(list, polozka(22, 1, "vestavěný 22", "1"));
    });
    CAoUzivCiselnikList nova;
    // Starts with a leftover item to show that the method empties the list before filling it.
    CAoUzivCiselnikList stara{polozka(0, 1, "zbytek")};
    data.PrepareUzivCiselniky800(1, nova, stara);

    EXPECT_EQ(stara.size(), 4u); // the firm's kinds 6 and 21 as they were
    const CAoUzivCiselnik& nahrada = Najdi(nova, CAoUzivCiselnik::MakeKod(6, 11));
    EXPECT_EQ(nahrada.GetStat(), QStringLiteral("25"));
    EXPECT_EQ(nahrada.GetVkod(), QStringLiteral("25"));
    EXPECT_EQ(nahrada.GetNazev(), QStringLiteral("porušení povinnosti, zvlášť hrubým způsobem"));
    EXPECT_FALSE(Ma(nova, CAoUzivCiselnik::MakeKod(6, 30))); // only the first match
    // Item 0 of kind 21 is neither stored nor supplied by the callback; the method adds it itself.
    EXPECT_EQ(Najdi(nova, 5376).GetNazev(), QStringLiteral("<nezadáno>"));
    EXPECT_EQ(Najdi(nova, 5377).GetNazev(), QStringLiteral("vestavěný důvod"));
    EXPECT_EQ(Najdi(nova, 5378).GetZruseno(), 1); // cancelled: neither marked nor removed
    EXPECT_EQ(Najdi(nova, 5633).GetNazev(), QStringLiteral("vestavěný 22"));
    EXPECT_TRUE(Ma(nova, 1546)); // kind 6 items stay
    // 1546, 1547 and 1552 of kind 6, 5376 to 5378 of kind 21, and 5633 of kind 22.
    EXPECT_EQ(nova.size(), 7u);
}

TEST_F(UzivCiselnikTest, BuildersTakeTheirNumberRangesAndTheBuiltInLists)
{
    // Numbers 49, 50, 56 and 57 of kind 3 (768 + number), on both sides of each end of the range.
    exec("INSERT INTO UZIV_CISELNIK (firma_id, uzc_kod, uzc_ciselnik, uzc_text) VALUES "
         "(1, 817, 3, 'd49'), (1, 818, 3, 'd50'), (1, 824, 3, 'd56'), (1, 825, 3, 'd57')");
    CAoUzivCiselnikList nova;
    CAoUzivCiselnikList stara;
    // The program's own lists of kind 3: item 0 and the pension registrations 50-56; 50 and 56
    // take the built-in texts, 49 and 57 lie outside the range taken over.
    data.PrepareUzivCiselniky1000(1, nova, stara);
    EXPECT_EQ(nova.size(), 8u);
    EXPECT_EQ(Najdi(nova, 818).GetNazev(), QStringLiteral("Registr - nepobírá"));
    EXPECT_EQ(Najdi(nova, 824).GetNazev(),
              QStringLiteral("Registr - cizí invalidního 1. nebo 2.stupně"));
    EXPECT_FALSE(Ma(nova, 817) || Ma(nova, 825));
    // With a source that adds nothing, only the firm's own rows within the range can come through.
    data.SetVestaveneCiselniky([](quint8, CAoUzivCiselnikList&) {});
    data.PrepareUzivCiselniky1000(1, nova, stara);
    // Two items instead of eight also shows that the lists are emptied at the start of each run.
    EXPECT_EQ(nova.size(), 2u);
    EXPECT_TRUE(Ma(nova, 818) && Ma(nova, 824));
    EXPECT_EQ(nova, stara);
    // Of the stored numbers only 50 lies within 50 to 54; 56 is now left out.
    data.PrepareUzivCiselniky900(1, nova, stara); // kind 3 only from 50 to 54
    EXPECT_EQ(nova.size(), 1u);
}

} // namespace
