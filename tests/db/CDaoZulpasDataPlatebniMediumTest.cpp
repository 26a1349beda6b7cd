/*
 * Checks how a payment medium is saved together with the records that depend on it. An insert
 * writes the medium and registers an entry in SESTAVY_LST, which holds soubor1 and soubor2 joined
 * into one text, with rows for the users in SESTAVY_ULST. Those user rows decide what the map and
 * the list show, while a load by id ignores them. The tests start from the filled sample of
 * medium() and compare whole records through stored().
 */
#include "MediaTestSupport.h"
#include "common/CAoPlatebniMedium.h"

namespace {

class PlatebniMediumTest : public MediaTest
{
protected:
    void SetUp() override
    {
        MediaTest::SetUp();
        // The users must be there before a medium is inserted, because the tests rely on the user
        // rows that come with its entry.
        addUsers();
    }

    // The id is left unset, as the insert assigns and returns it. An empty text, a zero and a
    // negative date are included so that the round trip covers them too.
    static CAoPlatebniMedium medium()
    {
        CAoPlatebniMedium m;
        m.banka_id = 40;
        m.nazev = "Komerční banka";
        m.info_medium = 0x37;
        m.pol_cis1 = 1;
        m.pol_cis2 = 2;
        m.pol_cis3 = 6;
        m.cislo_pobocky = "0100";
        m.nazev_klienta = "Firma s.r.o.";
        m.prideleny_kod = "ABC";
        m.pol_txt1 = "V";
        m.pol_txt2 = "-";
        m.pol_txt3 = "/";
        m.soub_cis1 = 2;
        m.soub_cis2 = 5;
        m.soub_cis3 = 0;
        m.soub_txt1 = "P";
        m.soub_txt2 = "_";
        m.soub_txt3 = {};
        m.soubor2 = "LAT";
        m.mena = "CZK";
        m.soubor1 = "TXT";
        m.exp_cesta = "/tmp/kb";
        m.soubor_start = 1;
        m.soubor_stop = 500;
        m.soubor_next = 300;
        m.datum_predani = -1;
        m.ustav = "0100";
        return m;
    }

    // Leaves out pmedium_id, so a record built in memory can equal its stored form. A field added
    // to the medium has to be added here as well, or the round trips will not check it.
    static auto stored(const CAoPlatebniMedium& m)
    {
        return std::tuple(m.banka_id, m.nazev, m.info_medium, m.pol_cis1, m.pol_cis2, m.pol_cis3,
                          m.cislo_pobocky, m.nazev_klienta, m.prideleny_kod, m.pol_txt1, m.pol_txt2,
                          m.pol_txt3, m.soub_cis1, m.soub_cis2, m.soub_cis3, m.soub_txt1,
                          m.soub_txt2, m.soub_txt3, m.soubor2, m.mena, m.soubor1, m.exp_cesta,
                          m.soubor_start, m.soubor_stop, m.soubor_next, m.datum_predani, m.ustav);
    }
};

TEST_F(PlatebniMediumTest, InsertLoadAndUpdateRoundTrip)
{
    const CAoPlatebniMedium novy = medium();
    const qint32 id = data.InsertPlatebniMedium(novy);
    ASSERT_NE(id, 0);
    // The entry gets type 3 and, as the first one, code 16000; soubor1 comes before the line feed
    // and soubor2 after it.
    EXPECT_EQ(rows("SELECT typ_lst, kod_lst, soubor FROM SESTAVY_LST"),
              QStringList{"3|16000|TXT\nLAT"});

    CAoPlatebniMedium loaded;
    loaded.pmedium_id = id;
    ASSERT_EQ(data.LoadPlatebniMedium(loaded), 1);
    EXPECT_EQ(stored(loaded), stored(novy));

    CAoPlatebniMedium changed = loaded;
    changed.nazev = "KB";
    changed.soubor2 = {};
    changed.exp_cesta = "/data/kb";
    changed.soubor_next = 0;
    changed.mena = "EUR";
    changed.pol_txt2 = {};
    changed.soub_cis3 = 16;
    changed.datum_predani = 101;
    data.UpdatePlatebniMedium(changed);
    CAoPlatebniMedium reloaded;
    reloaded.pmedium_id = id;
    ASSERT_EQ(data.LoadPlatebniMedium(reloaded), 1);
    // The second record started with nothing but its id, so no value can be left over from the
    // earlier load.
    EXPECT_EQ(stored(reloaded), stored(changed));
    // The file text is line 1, a line feed and line 2, also with an empty line 2.
    EXPECT_EQ(value("SELECT soubor FROM SESTAVY_LST").toString(), "TXT\n");

    CAoPlatebniMedium missing;
    missing.pmedium_id = id + 1;
    missing.nazev = "beze změny";
    EXPECT_EQ(data.LoadPlatebniMedium(missing), 0);
    // A load that finds no row returns 0 and must leave the caller's record as it was.
    EXPECT_EQ(missing.nazev, "beze změny");
    EXPECT_TRUE(handler.errors.isEmpty());
}

// The texts are written cut to their columns' widths (client name 25, bank code 255, item and
// file parts 15), counted in characters, on insert and on update alike.
TEST_F(PlatebniMediumTest, TextsAreCutToTheirColumnsOnInsertAndUpdate)
{
    CAoPlatebniMedium m = medium();
    // These are 28 characters, of which 25 stay: the twenty letters and "12345". In UTF-8 each
    // letter takes two bytes, so a cut by bytes would keep only twelve of them.
    m.nazev_klienta = QString(20, u'ž') + "12345678";
    m.soub_txt1 = "Výplatní-páska-01";
    const qint32 id = data.InsertPlatebniMedium(m);
    ASSERT_NE(id, 0);
    EXPECT_EQ(rows("SELECT nazev_klienta, soub_txt1 FROM PLATEBNI_MEDIUM"),
              QStringList{QString(20, u'ž') + "12345|Výplatní-páska-"});

    m.pmedium_id = id;
    m.pol_txt3 = "čtvrtletní-výkaz";
    m.ustav = QString(300, u'9');
    // The record in memory still has the uncut client name, so the update has to shorten it again.
    data.UpdatePlatebniMedium(m);
    CAoPlatebniMedium loaded;
    loaded.pmedium_id = id;
    ASSERT_EQ(data.LoadPlatebniMedium(loaded), 1);
    EXPECT_EQ(loaded.pol_txt3, "čtvrtletní-výka");
    EXPECT_EQ(loaded.ustav, QString(255, u'9'));
    EXPECT_EQ(loaded.nazev_klienta, QString(20, u'ž') + "12345");
    EXPECT_TRUE(handler.errors.isEmpty());
}

TEST_F(PlatebniMediumTest, SingleLoadIgnoresTheUserListAndMapDoNot)
{
    CAoPlatebniMedium druhe = medium();
    druhe.nazev = "Air Bank";
    const qint32 prvni = data.InsertPlatebniMedium(medium());
    const qint32 druheId = data.InsertPlatebniMedium(druhe);
    // Code 16000 is the entry of the medium inserted first, so user 12 is left with the second one
    // alone.
    exec("DELETE FROM SESTAVY_ULST WHERE uzivatel_id = 12 AND kod_lst = 16000");
    aktualni.uzivatel = 12;

    CAoPlatebniMedium loaded;
    loaded.pmedium_id = prvni;
    ASSERT_EQ(data.LoadPlatebniMedium(loaded), 1);
    EXPECT_EQ(std::tuple(loaded.nazev, loaded.exp_cesta),
              std::tuple(QString("Komerční banka"), QString("/tmp/kb")));

    // Key 77 matches no medium and must be gone afterwards, which shows that the map is cleared
    // before it is filled.
    std::map<qint32, CAoPlatebniMedium> media{{77, CAoPlatebniMedium()}};
    data.LoadPlatebniMedia(media);
    ASSERT_EQ(media.size(), 1u);
    EXPECT_EQ(stored(media.at(druheId)), stored(druhe));

    auto view = list(2);
    EXPECT_EQ(data.FillListPlatebniMedia(view.get(), 3), 1);
    EXPECT_EQ(texts(*view, 0), (QStringList{"Air Bank", "300"}));
}

TEST_F(PlatebniMediumTest, ListLeavesANextFileOfZeroEmpty)
{
    CAoPlatebniMedium bezCisla = medium();
    bezCisla.soubor_next = 0;
    const qint32 id = data.InsertPlatebniMedium(bezCisla);
    auto view = list(2);
    ASSERT_EQ(data.FillListPlatebniMedia(view.get(), 3), 1);
    EXPECT_EQ(texts(*view, 0), (QStringList{"Komerční banka", ""}));
    EXPECT_EQ(view->ItemData(0), id);
    // The image index is the one passed to the fill call.
    EXPECT_EQ(view->Image(0), 3);
}

TEST_F(PlatebniMediumTest, DeleteRemovesLayoutFiltersAndEntry)
{
    const qint32 id = data.InsertPlatebniMedium(medium());
    const qint32 other = data.InsertPlatebniMedium(medium());
    // Inside this loop the name medium is an id and hides the fixture's function of the same name.
    for (const qint32 medium : {id, other}) {
        exec(QString("INSERT INTO FILTR_PMEDIA (firma_id, pmedium_id, zpusob) VALUES (1, %1, 0)")
                 .arg(medium));
        exec(QString("INSERT INTO DETAIL_MEDIA (firma_id, pmedium_id, skupina, poradi) "
                     "VALUES (1, %1, 2, 1)")
                 .arg(medium));
    }
    data.DeletePlatebniMedium(id);
    for (const char* table : {"FILTR_PMEDIA", "DETAIL_MEDIA", "PLATEBNI_MEDIUM"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(count(table, "pmedium_id = " + QString::number(id)), 0);
        // Each medium had one row in every one of these tables, so the single row left belongs to
        // the other medium.
        EXPECT_EQ(count(table), 1);
    }
    EXPECT_EQ(rows("SELECT subjekt_id FROM SESTAVY_LST"), QStringList{QString::number(other)});
    // The remaining entry keeps both of its user rows; those of the deleted entry went with it.
    EXPECT_EQ(count("SESTAVY_ULST"), 2);
}

} // namespace
