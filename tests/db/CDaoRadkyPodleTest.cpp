// Rows chosen by columns other than the whole key, written, read and deleted through a row
// binding: a medium's report-list entries by their kind and medium, and the fee rows of a
// collecting medium, a table the schema gives no key, by their natural columns.

#include "db/CDaoRadkyPodle.h"

#include "MediaTestSupport.h"
#include "common/CAoPoplatek.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/MzdaRadek.h"
#include "db/recordsets/CiselnikRecordsets.h"
#include "db/recordsets/SestavyRecordsets.h"

#include <stdexcept>

namespace {

using CDaoRadkyPodleTest = MediaTest;

struct TextyVybranehoZaznamu
{
    QString nazev;
    QString soubor;
};

struct VazbaTextuZaznamu
{
    // One operator serves both directions: Update takes the values to write through it and Nacti
    // fills a row through it. The row's type is deduced, so a const row and one being filled both
    // fit, and a column added here is written and read alike.
    template <class P, class R> void operator()(P& p, R& r) const
    {
        CDaoVazbaRadku::TextDoSirky(p, "nazev", r.nazev);
        p("soubor", r.soubor);
    }
};

// The values that choose a row follow the order of the column list below: {1, 2, 7} is firma_id 1,
// typ_lst 2 and subjekt_id 7. CreateMediumLst takes them in another order, medium first and kind
// last.
const auto& vybraneZaznamyMedia()
{
    return RadkyPodle<TextyVybranehoZaznamu, VazbaTextuZaznamu, "SESTAVY_LST",
                      "firma_id typ_lst subjekt_id">();
}

struct SazbaVybranehoPoplatku
{
    qint32 sazba = 0;
    COleDateTime platnost_do;
};

struct VazbaSazby
{
    template <class P, class R> void operator()(P& p, R& r) const
    {
        p("sazba", r.sazba);
        p("platnost_do", r.platnost_do);
    }
};

// These four columns together have to pick out one row. Their values come in this order, {1, start
// date, 200, 5}, while the poplatek helper in the test takes band and medium first.
const auto& vybranePoplatky()
{
    return RadkyPodle<SazbaVybranehoPoplatku, VazbaSazby, "POPLATKY",
                      "firma_id platnost_od castka_do smedium_id">();
}

TEST_F(CDaoRadkyPodleTest, EntriesChosenByKindAndMediumAreWrittenReadAndDeletedAlone)
{
    addUsers();
    ASSERT_EQ(data.CreateMediumLst(7, "Spořitelna", "KPC\nSP", {}, 2), 1);
    ASSERT_EQ(data.CreateMediumLst(8, "Pošta", "TXT\n", {}, 2), 1);
    ASSERT_EQ(data.CreateMediumLst(7, "Banka", "KPC\nPL", {}, 3), 1);
    // The firm of a new entry comes from aktualni, not from an argument. The next entry so gets
    // firma_id 2 with the same kind and medium as the first, and only the firm tells them apart.
    // The update below still reaches firm 1, because its choice names the firm itself.
    aktualni.firma = 2;
    ASSERT_EQ(data.CreateMediumLst(7, "Jiná firma", "TXT\n", {}, 2), 1);

    // The name is cut to its 255 characters (Czech letters count one each), the file text
    // written as it stands; the other entries keep theirs.
    const QString dlouhy = QString(300, u'ř');
    data.GetTransScope().AddTransRef();
    vybraneZaznamyMedia().Update(data, {1, 2, 7}, {dlouhy, "TXT\nNOVY"});
    data.GetTransScope().CommitTrans();
    EXPECT_EQ(
        rows("SELECT firma_id, typ_lst, subjekt_id, length(nazev), soubor FROM SESTAVY_LST "
             "ORDER BY firma_id, typ_lst, subjekt_id"),
        (QStringList{"1|2|7|255|TXT\nNOVY", "1|2|8|5|TXT\n", "1|3|7|5|KPC\nPL", "2|2|7|10|TXT\n"}));

    // Read back through the same binding.
    CDaoSestavyLst rs(&data.GetDatabase());
    vybraneZaznamyMedia().Open(data, rs, {1, 2, 7});
    ASSERT_FALSE(rs.IsEOF());
    const TextyVybranehoZaznamu precteny = vybraneZaznamyMedia().Nacti(rs);
    EXPECT_EQ(precteny.nazev, dlouhy.left(255));
    EXPECT_EQ(precteny.soubor, "TXT\nNOVY");
    rs.MoveNext();
    EXPECT_TRUE(rs.IsEOF());
    rs.Close();

    // Nothing chosen, nothing written.
    data.GetTransScope().AddTransRef();
    vybraneZaznamyMedia().Update(data, {1, 2, 9}, {"Nikdo", "TXT\n"});
    // Unlike the update for medium 9, this finds a row, the one of kind 3. Four entries become
    // three, and the two others of medium 7 stay.
    vybraneZaznamyMedia().Delete(data, {1, 3, 7});
    data.GetTransScope().CommitTrans();
    EXPECT_EQ(count("SESTAVY_LST", "nazev = 'Nikdo'"), 0);
    EXPECT_EQ(rows("SELECT firma_id, typ_lst, subjekt_id FROM SESTAVY_LST "
                   "ORDER BY firma_id, typ_lst, subjekt_id"),
              (QStringList{"1|2|7", "1|2|8", "2|2|7"}));
    EXPECT_TRUE(handler.errors.isEmpty());
}

TEST_F(CDaoRadkyPodleTest, FeeRowsOfNoKeyAreChosenByTheirStartBandAndMedium)
{
    const auto poplatek = [](qint32 castkaDo, qint32 medium, int rok) {
        return CAoPoplatek(castkaDo, medium, 1200, 0, InitDatum(rok, 1, 1), InitDatumNull());
    };
    // Four of these five rows differ from the second, the one updated below, in one column each:
    // start 2001, band 500, medium 6, firm 2. A choice that dropped one of its four columns would
    // change two rows.
    data.InsertPoplatek(1, poplatek(200, 5, 2001));
    data.InsertPoplatek(1, poplatek(200, 5, 2002));
    data.InsertPoplatek(1, poplatek(500, 5, 2002));
    data.InsertPoplatek(1, poplatek(200, 6, 2002));
    data.InsertPoplatek(2, poplatek(200, 5, 2002));

    // The date chooses as the binding writes it.
    data.GetTransScope().AddTransRef();
    vybranePoplatky().Update(data, {1, HodnotaDatumu(InitDatum(2002, 1, 1)), 200, 5},
                             {1500, InitDatum(2009, 12, 31)});
    data.GetTransScope().CommitTrans();
    EXPECT_EQ(rows("SELECT firma_id, platnost_od, castka_do, smedium_id, sazba, platnost_do "
                   "FROM POPLATKY ORDER BY firma_id, smedium_id, platnost_od, castka_do"),
              (QStringList{"1|2001-01-01|200|5|1200|-", "1|2002-01-01|200|5|1500|2009-12-31",
                           "1|2002-01-01|500|5|1200|-", "1|2002-01-01|200|6|1200|-",
                           "2|2002-01-01|200|5|1200|-"}));

    CDaoPoplatek rs(&data.GetDatabase());
    vybranePoplatky().Open(data, rs, {1, HodnotaDatumu(InitDatum(2002, 1, 1)), 200, 5});
    ASSERT_FALSE(rs.IsEOF());
    const SazbaVybranehoPoplatku precteny = vybranePoplatky().Nacti(rs);
    EXPECT_EQ(precteny.sazba, 1500);
    EXPECT_EQ(FormatDatumISO(precteny.platnost_do), "2009-12-31");
    rs.Close();

    // An open end is read as a null date.
    vybranePoplatky().Open(data, rs, {1, HodnotaDatumu(InitDatum(2001, 1, 1)), 200, 5});
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(vybranePoplatky().Nacti(rs).platnost_do.GetStatus(), COleDateTime::null);
    rs.Close();

    data.GetTransScope().AddTransRef();
    // Two columns choose here, and no row binding is needed, since no row's values are passed.
    // Three rows of firm 1 and medium 5 go at once: band 200 from 2001 and from 2002, and band
    // 500.
    DeleteRadkyPodle<"POPLATKY", "firma_id smedium_id">(data, {1, 5});
    data.GetTransScope().CommitTrans();
    EXPECT_EQ(rows("SELECT firma_id, smedium_id FROM POPLATKY ORDER BY firma_id"),
              (QStringList{"1|6", "2|5"}));
    EXPECT_TRUE(handler.errors.isEmpty());
}

TEST_F(CDaoRadkyPodleTest, ChoicesThatDoNotFitTheSchemaOrTheirColumnsAreRefusedBeforeAnyWrite)
{
    EXPECT_THROW(CDaoRadkyPodle("SESTAVY_LST", {"firma_id", "neni"}, {"nazev"}), std::logic_error);
    // A choice of no columns would put no condition on the rows, so it is refused like an unknown
    // column or table.
    EXPECT_THROW(CDaoRadkyPodle("SESTAVY_LST", {}, {"nazev"}), std::logic_error);
    EXPECT_THROW(CDaoRadkyPodle("NENI_TABULKA", {"firma_id"}, {}), std::logic_error);

    addUsers();
    ASSERT_EQ(data.CreateMediumLst(7, "Spořitelna", "KPC\nSP", {}, 2), 1);
    // The number of values is checked against the three choosing columns: two are too few here,
    // four too many in the delete. Both lists begin with the stored entry's own values, so a write
    // that ignored the mismatch would show in its name or its absence.
    EXPECT_THROW(vybraneZaznamyMedia().Update(data, {1, 2}, {"Jiný", "TXT\n"}), std::logic_error);
    EXPECT_THROW(vybraneZaznamyMedia().Delete(data, {1, 2, 7, 0}), std::logic_error);
    EXPECT_EQ(rows("SELECT nazev FROM SESTAVY_LST"), QStringList{"Spořitelna"});
    EXPECT_FALSE(data.GetTransScope().IsTransactionOpen());
}

} // namespace
