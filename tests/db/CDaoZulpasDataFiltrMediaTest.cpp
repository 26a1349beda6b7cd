/*
 * Covers the filters of collecting media (FILTR_MEDIA) and of payment media (FILTR_PMEDIA) on
 * their way into the database and back. The filters store, update and delete themselves through a
 * CDaoMediaStore, while the data layer loads them as a list for one medium or as a map keyed by
 * filter id. The map loads can be limited to filters whose method word zpusob is 0. Several
 * results depend on the current firm, which one test switches and must switch back.
 */
#include "MediaTestSupport.h"
#include "common/CAoFiltrMedia.h"
#include "common/CAoFiltrPMedia.h"
#include "db/CDaoMediaStore.h"
#include "db/CDaoZulpasDataCasti.h"

namespace {

class FiltrMediaTest : public MediaTest
{
protected:
    // Every organisational filter has a different number, 5 to 10, so that two swapped columns
    // would show in the stored row.
    static CAoFiltrMedia filtr(qint32 medium, qint32 zpusob)
    {
        return CAoFiltrMedia(0, medium, zpusob, "19-1234*", "777", "0308", "9", "Spoření", "0800",
                             5, 6, 7, 8, 9, 10, 0);
    }
    static CAoFiltrPMedia pfiltr(qint32 medium, qint32 zpusob)
    {
        return CAoFiltrPMedia(0, medium, zpusob, "2001", "1", "2", "3", "Výplaty", "0300", 0);
    }
    // Stores the filter through its own operation, as the filter list saves a new one.
    qint32 store(CAoFiltrMedia f, qint32 medium)
    {
        CDaoMediaStore mediaStore(DataCelek(data));
        // The database numbers the row: the insert answers 0 and the id is read back.
        EXPECT_EQ(f.DbInsert(mediaStore, medium), 0);
        // The row just inserted has the highest number, so the maximum is its id.
        const qint32 id = value("SELECT max(filtr_id) FROM FILTR_MEDIA").toInt();
        EXPECT_NE(id, 0);
        return id;
    }
};

TEST_F(FiltrMediaTest, CollectingMediumFiltersRoundTrip)
{
    CBoVector<CAoFiltrMedia> seznam;
    EXPECT_EQ(data.LoadFiltrMediaList(1, 7, seznam), 0);
    EXPECT_TRUE(seznam.IsEmpty());

    const qint32 prvni = store(filtr(0, 3), 7); // takes the medium it is stored for
    // This filter already names medium 8 and keeps it. The medium passed to the insert counts only
    // when the filter's own is 0.
    const qint32 druhy = store(filtr(8, 128), 7);
    EXPECT_EQ(rows("SELECT firma_id, smedium_id, zpusob, cislo_uctu, varsymb, konsymb, specsymb, "
                   "popis, cislo_pobocky, filtr_utvar, filtr_zdr, filtr_divize, filtr_str, "
                   "filtr_cin, filtr_zak, sloz_ukod, sloz_pkod FROM FILTR_MEDIA ORDER BY filtr_id"),
              (QStringList{"1|7|3|19-1234*|777|0308|9|Spoření|0800|5|6|7|8|9|10|-|-",
                           "1|8|128|19-1234*|777|0308|9|Spoření|0800|5|6|7|8|9|10|-|-"}));

    // The second filter was stored under medium 8, so the list for medium 7 has one entry.
    ASSERT_EQ(data.LoadFiltrMediaList(1, 7, seznam), 1);
    const CAoFiltrMedia& loaded = seznam[0];
    EXPECT_TRUE(loaded.IsEqual([&] {
        CAoFiltrMedia expected = filtr(7, 3);
        expected.filtr_id = prvni;
        return expected;
    }()));
    EXPECT_EQ(loaded.cislo, 0);

    // Key 99 is there to prove that the load empties the map first: two stored filters must give
    // two entries, not three.
    std::map<qint32, CAoFiltrMedia> mapa{{99, CAoFiltrMedia()}};
    data.LoadAllFiltrMedia(mapa, false);
    EXPECT_EQ(mapa.size(), 2u);
    data.LoadAllFiltrMedia(mapa, true);
    EXPECT_EQ(mapa.size(), 0u); // neither method word is 0
    // This load takes no firm and follows the current one. Firm 1 has to be restored, because the
    // later loads and checks rely on it.
    aktualni.firma = 2;
    data.LoadAllFiltrMedia(mapa, false);
    EXPECT_TRUE(mapa.empty());
    aktualni.firma = 1;

    // An update writes the row of the filter as loaded, whatever id the edited one carries.
    CDaoMediaStore mediaStore(DataCelek(data));
    // A copy, while loaded still refers to the unchanged entry in the list and so keeps the id
    // that decides which row is updated.
    CAoFiltrMedia edited = loaded;
    edited.filtr_id = druhy;
    edited.zpusob = 0;
    edited.varsymb = {};
    // A 0 here is stored as 0, whereas the emptied symbol becomes NULL, shown as a dash in the
    // rows below.
    edited.filtr_zak = 0;
    edited.DbUpdate(mediaStore, loaded);
    EXPECT_EQ(
        rows("SELECT filtr_id, zpusob, varsymb, filtr_zak FROM FILTR_MEDIA "
             "ORDER BY filtr_id"),
        (QStringList{QString::number(prvni) + "|0|-|0", QString::number(druhy) + "|128|777|10"}));
    // After the update one filter has method word 0, so the limited load that was empty before now
    // finds it.
    data.LoadAllFiltrMedia(mapa, true);
    ASSERT_EQ(mapa.size(), 1u);
    EXPECT_EQ(mapa.begin()->first, prvni);

    loaded.DbDelete(mediaStore);
    EXPECT_EQ(count("FILTR_MEDIA"), 1);
    EXPECT_TRUE(handler.errors.isEmpty());
    EXPECT_FALSE(data.GetTransScope().IsTransactionOpen());
}

TEST_F(FiltrMediaTest, TextsAreCutToTheirColumns)
{
    CAoFiltrMedia dlouhy = filtr(7, 0);
    // Fourteen characters are cut to 10 and the thirty of the description to 20, without an error.
    dlouhy.varsymb = "12345678901234";
    dlouhy.popis = QString(30, u'x');
    store(dlouhy, 7);
    EXPECT_EQ(rows("SELECT varsymb, length(popis) FROM FILTR_MEDIA"), QStringList{"1234567890|20"});
}

TEST_F(FiltrMediaTest, PaymentMediumFiltersRoundTrip)
{
    CDaoMediaStore mediaStore(DataCelek(data));
    // The first filter has no medium and takes 4 from its insert. The second already has 4 and
    // keeps it although 9 is passed.
    CAoFiltrPMedia prvni = pfiltr(0, 0);
    CAoFiltrPMedia druhy = pfiltr(4, 100);
    // On the desktop kind the database numbers the rows (from 1) and each insert answers 0.
    EXPECT_EQ(prvni.DbInsert(mediaStore, 4), 0);
    EXPECT_EQ(druhy.DbInsert(mediaStore, 9), 0);
    EXPECT_EQ(data.InsertFiltrPMedia(1, pfiltr(5, 0)), 0);
    EXPECT_EQ(rows("SELECT filtr_id FROM FILTR_PMEDIA ORDER BY filtr_id"),
              (QStringList{"1", "2", "3"}));
    EXPECT_EQ(rows("SELECT firma_id, pmedium_id, zpusob, cislo_uctu, varsymb, konsymb, "
                   "specsymb, popis, cislo_pobocky FROM FILTR_PMEDIA ORDER BY filtr_id"),
              (QStringList{"1|4|0|2001|1|2|3|Výplaty|0300", "1|4|100|2001|1|2|3|Výplaty|0300",
                           "1|5|0|2001|1|2|3|Výplaty|0300"}));

    CBoVector<CAoFiltrPMedia> seznam;
    EXPECT_EQ(data.LoadFiltrPMediaList(1, 4, seznam), 2);
    std::map<qint32, CAoFiltrPMedia> mapa;
    // Of medium 4's two filters only the first has method word 0, which leaves one entry and makes
    // its id easy to pick.
    data.LoadFiltrPMediaMap(4, mapa, true);
    ASSERT_EQ(mapa.size(), 1u);
    const qint32 id = mapa.begin()->first;
    data.LoadFiltrPMediaMap(4, mapa, false);
    EXPECT_EQ(mapa.size(), 2u);
    // This load spans the media: it finds the filters with method word 0 of media 4 and 5 and
    // leaves out the one with 100.
    data.LoadAllFiltrPMedia(mapa, true);
    EXPECT_EQ(mapa.size(), 2u);

    CAoFiltrPMedia edited = seznam[0];
    // An update may move a filter to another medium. The row is found through the loaded filter
    // passed as the second argument.
    edited.pmedium_id = 6;
    edited.popis = "Zálohy";
    edited.DbUpdate(mediaStore, seznam[0]);
    qint32 medium = 0, zpusob = -1;
    QString popis = "x", pobocka = "x";
    ASSERT_EQ(data.LoadFiltrPMedia(1, id, &medium, &zpusob, nullptr, nullptr, nullptr, nullptr,
                                   &popis, &pobocka),
              1);
    EXPECT_EQ(std::tuple(medium, zpusob, popis, pobocka),
              std::tuple(6, 0, QString("Zálohy"), QString("0300")));
    // The id exists, but not in firm 2, so the result is 0 and the medium read before stays in
    // place.
    EXPECT_EQ(data.LoadFiltrPMedia(2, id, &medium, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, nullptr),
              0);
    EXPECT_EQ(medium, 6);

    seznam[1].DbDelete(mediaStore);
    EXPECT_EQ(count("FILTR_PMEDIA"), 2);
    EXPECT_TRUE(handler.errors.isEmpty());
}

} // namespace
