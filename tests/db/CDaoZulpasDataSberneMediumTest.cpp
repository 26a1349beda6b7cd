/*
 * Exercises collection media against a test database: storing, loading, listing and deleting them,
 * and the fee scales that hang on them. Most tests start from one fully filled record, insert it,
 * and load it back by the id that the insert returned. Loading one medium gives its own members,
 * while loading the whole map also adds bank texts and the fee table. Related tables are checked
 * along with the medium itself, because a medium owns a row in the report list, settings rows of
 * users, filters, details and fees. Several tests finish by checking that no transaction was left
 * open.
 */
#include "MediaTestSupport.h"
#include "common/CAoPoplatek.h"
#include "common/CAoSberneMedium.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoMediaStore.h"
#include "db/CDaoZulpasDataCasti.h"

namespace {

class SberneMediumTest : public MediaTest
{
protected:
    void SetUp() override
    {
        MediaTest::SetUp();
        addUsers();
        // The current organization is the row inserted next; its town, Brno, turns up again in the
        // payee that a load creates.
        aktualni.org = 50;
        exec("INSERT INTO ORGANIZACE (firma_id, org_id, druh, nazev, misto) VALUES "
             "(1, 50, 1, 'Firma', 'Brno')");
        // These are the accounts that medium() refers to: 500 as bezny, 501 as debet and 502 as
        // cpopl.
        exec("INSERT INTO BANK_SPOJ (firma_id, bspoj_id, ucet, ustav, konsymb) VALUES "
             "(1, 500, '123456789', '0800', NULL), (1, 501, '2001', '0300', '0558'), "
             "(1, 502, '3003', '2700', NULL)");
    }

    // A medium with every member set and a payee, so that loading creates none.
    static CAoSberneMedium medium()
    {
        CAoSberneMedium m;
        m.nazev = "Spořitelna";
        m.exp_cesta = "/tmp/sporitelna";
        m.soubor1 = "KPC";
        m.soubor2 = "SP";
        m.nazev_klienta = "Firma s.r.o.";
        m.cislo_klienta = "12345";
        m.telefon = "555 123 456";
        m.soubor_start = 1;
        m.soubor_stop = 99;
        m.soubor_next = 7;
        m.soub_cis1 = 11;
        m.soub_cis2 = 12;
        m.soub_cis3 = 5;
        m.soub_txt1 = "PL";
        m.soub_txt2 = "-";
        m.soub_txt3 = "_";
        // The day members hold negative as well as positive numbers, so the round trip also proves
        // that the sign is kept.
        m.datum_predani = -2;
        m.datum_transakce = 1;
        m.datum_prevodu = 105;
        m.datum_popprev = -103;
        m.prior_prevodu = 14;
        m.prior_popprev = 100;
        m.datum_splatnosti = 3;
        m.bezny_bkspoj_id = 500;
        m.debet_bkspoj_id = 501;
        m.cpopl_bkspoj_id = 502;
        // Zero stands for no account here.
        m.dpopl_bkspoj_id = 0;
        m.info_medium = 0x274;
        m.par_kod_obr11 = "11";
        m.par_kod_obr32 = "32";
        m.crc = 4711;
        m.prijem_id = 70;
        // The zeros among the accounting members are deliberate: they are stored as NULL and must
        // come back as 0.
        m.ucet_dal = 0;
        m.ucet_md = 8;
        m.ucetni_zdr = 1;
        m.ucetni_str = 0;
        m.ucetni_cin = 3;
        m.ucetni_zak = 0;
        return m;
    }

    // Leaves out smedium_id, soubor and the bank texts, which differ between a record before its
    // insert and the same one loaded. A member added to the comparison must take the same place in
    // both tuples, or unlike members are compared.
    static void expectSameStoredMembers(const CAoSberneMedium& a, const CAoSberneMedium& b)
    {
        EXPECT_EQ(std::tuple(a.nazev, a.exp_cesta, a.soubor1, a.soubor2, a.nazev_klienta,
                             a.cislo_klienta, a.telefon, a.soub_txt1, a.soub_txt2, a.soub_txt3,
                             a.par_kod_obr11, a.par_kod_obr32),
                  std::tuple(b.nazev, b.exp_cesta, b.soubor1, b.soubor2, b.nazev_klienta,
                             b.cislo_klienta, b.telefon, b.soub_txt1, b.soub_txt2, b.soub_txt3,
                             b.par_kod_obr11, b.par_kod_obr32));
        EXPECT_EQ(std::tuple(a.soubor_start, a.soubor_stop, a.soubor_next, a.soub_cis1, a.soub_cis2,
                             a.soub_cis3, a.datum_predani, a.datum_transakce, a.datum_prevodu,
                             a.datum_popprev, a.prior_prevodu, a.prior_popprev, a.datum_splatnosti),
                  std::tuple(b.soubor_start, b.soubor_stop, b.soubor_next, b.soub_cis1, b.soub_cis2,
                             b.soub_cis3, b.datum_predani, b.datum_transakce, b.datum_prevodu,
                             b.datum_popprev, b.prior_prevodu, b.prior_popprev,
                             b.datum_splatnosti));
        EXPECT_EQ(std::tuple(a.bezny_bkspoj_id, a.debet_bkspoj_id, a.cpopl_bkspoj_id,
                             a.dpopl_bkspoj_id, a.info_medium, a.crc, a.prijem_id, a.ucet_dal,
                             a.ucet_md, a.ucetni_zdr, a.ucetni_str, a.ucetni_cin, a.ucetni_zak),
                  std::tuple(b.bezny_bkspoj_id, b.debet_bkspoj_id, b.cpopl_bkspoj_id,
                             b.dpopl_bkspoj_id, b.info_medium, b.crc, b.prijem_id, b.ucet_dal,
                             b.ucet_md, b.ucetni_zdr, b.ucetni_str, b.ucetni_cin, b.ucetni_zak));
    }

    // EXPECT_NE is used because the ASSERT macros return without a value and so cannot stand in a
    // function that returns the id.
    qint32 insert(const CAoSberneMedium& m)
    {
        const qint32 id = data.InsertSberneMedium(m);
        EXPECT_NE(id, 0);
        return id;
    }
};

TEST_F(SberneMediumTest, InsertLoadAndUpdateRoundTrip)
{
    CAoSberneMedium stored = medium();
    const qint32 id = insert(stored);
    // The id is known from the return value alone, so a caller has to put it into smedium_id
    // before loading the record.
    EXPECT_EQ(stored.smedium_id, 0); // the record keeps its own id
    EXPECT_EQ(rows("SELECT ucet_dal, ucetni_str, ucetni_zak, prijem_id FROM SBERNE_MEDIUM"),
              QStringList{"-|-|-|70"});
    // The insert also makes a report list row: it takes the number 15000 in an empty table and
    // keeps soubor1 and soubor2 as two lines of one text.
    EXPECT_EQ(rows("SELECT typ_lst, kod_lst, soubor FROM SESTAVY_LST WHERE subjekt_id = " +
                   QString::number(id)),
              QStringList{"2|15000|KPC\nSP"});

    CAoSberneMedium loaded;
    loaded.smedium_id = id;
    ASSERT_EQ(data.LoadSberneMedium(loaded), 1);
    expectSameStoredMembers(loaded, stored);
    EXPECT_EQ(loaded.soubor, "KPC\nSP");
    EXPECT_TRUE(loaded.bezny_ucet.isEmpty()); // bank texts come with the full load only

    CAoSberneMedium changed = loaded;
    changed.nazev = "Česká spořitelna";
    // changed.soubor still holds "KPC\nSP" from the load. That "CS" comes back as soubor2 shows
    // that the update builds the stored text from the two separate members.
    changed.soubor2 = "CS";
    changed.exp_cesta = "/data";
    changed.telefon = {};
    changed.soubor_next = 8;
    changed.datum_prevodu = -5;
    changed.prior_popprev = 0;
    // Goes from 8 to 0, so the update has to turn a stored number into NULL; ucetni_str goes the
    // other way, from NULL to 9.
    changed.ucet_md = 0;
    changed.ucetni_str = 9;
    changed.par_kod_obr32 = "33";
    data.UpdateSberneMedium(changed);
    CAoSberneMedium reloaded;
    reloaded.smedium_id = id;
    ASSERT_EQ(data.LoadSberneMedium(reloaded), 1);
    expectSameStoredMembers(reloaded, changed);
    EXPECT_EQ(value("SELECT count(*) FROM SBERNE_MEDIUM WHERE ucet_md IS NULL").toInt(), 1);
    EXPECT_TRUE(handler.errors.isEmpty());
}

TEST_F(SberneMediumTest, FileTextKeepsTwoLines)
{
    const qint32 id = insert(medium());
    // A third line is ignored on loading, and the next update writes back two lines, so "THIRD" is
    // lost from the table.
    exec("UPDATE SESTAVY_LST SET soubor = 'EXT\nSTEM\nTHIRD'");
    CAoSberneMedium loaded;
    loaded.smedium_id = id;
    ASSERT_EQ(data.LoadSberneMedium(loaded), 1);
    EXPECT_EQ(std::tuple(loaded.soubor1, loaded.soubor2),
              std::tuple(QString("EXT"), QString("STEM")));
    data.UpdateSberneMedium(loaded);
    EXPECT_EQ(value("SELECT soubor FROM SESTAVY_LST").toString(), "EXT\nSTEM");
}

TEST_F(SberneMediumTest, OnlyUsersWithASettingsRowSeeTheMedium)
{
    const qint32 id = insert(medium());
    // The medium itself stays in place; without the settings row, user 12 finds it neither by its
    // id nor in the full load.
    exec("DELETE FROM SESTAVY_ULST WHERE uzivatel_id = 12");
    aktualni.uzivatel = 12;
    CAoSberneMedium loaded;
    loaded.smedium_id = id;
    // A marker text: a load that finds nothing returns 0 and must leave the record as it was.
    loaded.nazev = "beze změny";
    EXPECT_EQ(data.LoadSberneMedium(loaded), 0);
    EXPECT_EQ(loaded.nazev, "beze změny");
    std::map<qint32, CAoSberneMedium> media;
    data.LoadSbernaMedia(media);
    EXPECT_TRUE(media.empty());
}

TEST_F(SberneMediumTest, FullLoadAddsBankTextsAndFeeTable)
{
    CAoSberneMedium druhe = medium();
    druhe.nazev = "Pošta";
    // Without a debit account the medium must still be loaded, with an empty debet_ucet.
    druhe.debet_bkspoj_id = 0;
    const qint32 prvni = insert(medium());
    const qint32 druheId = insert(druhe);
    // The first two rows make up the scale of 2002: 1200 up to 200, then 1000 for every further
    // 50000. The third row alone gives the scale of 2001: 900 up to 300, then 900 for every
    // further 100.
    exec(QString("INSERT INTO POPLATKY (firma_id, smedium_id, platnost_od, platnost_do, "
                 "castka_do, castka_dalsi, sazba) VALUES "
                 "(1, %1, '2002-09-01', NULL, 200, 0, 1200), "
                 "(1, %1, '2002-09-01', NULL, 0, 50000, 1000), "
                 "(1, %1, '2001-01-01', '2002-08-31', 300, 100, 900), "
                 "(1, %1, '2001-01-01', NULL, 0, 0, 5)")
             .arg(prvni));

    std::map<qint32, CAoSberneMedium> media;
    // An entry under a foreign key shows that the load empties the map first: two media remain,
    // not three.
    media[99] = CAoSberneMedium();
    data.LoadSbernaMedia(media);
    ASSERT_EQ(media.size(), 2u);
    const CAoSberneMedium& m = media.at(prvni);
    EXPECT_EQ(std::tuple(m.bezny_ucet, m.bezny_ustav, m.debet_ucet, m.debet_ustav),
              std::tuple(QString("123456789"), QString("0800"), QString("2001"), QString("0300")));
    EXPECT_EQ(std::tuple(media.at(druheId).debet_ucet, media.at(druheId).nazev),
              std::tuple(QString(), QString("Pošta")));

    // A row with both amounts gives a step rule and a band, a row with neither nothing; the
    // scale of 2001 ends on 31 August 2002, when the scale of September 2002 takes over.
    const auto den = [](int y, int mo, int d) { return COleDateTime(y, mo, d, 0, 0, 0); };
    // A step that has begun counts in full. In 2001, 301 costs 900 + 900 = 1800, and 401 is 101
    // over the band, so two steps give 2700. From September 2002, 50200 is exactly one step over
    // 200 and costs 1200 + 1000 = 2200. A day before the first scale costs 0, and the last scale
    // has no end.
    const std::vector<std::tuple<COleDateTime, qint32, qint32>> cases = {
        {den(2000, 12, 31), 100, 0},     {den(2002, 8, 31), 300, 900},
        {den(2002, 8, 31), 301, 1800},   {den(2002, 8, 31), 401, 2700},
        {den(2002, 9, 1), 200, 1200},    {den(2002, 9, 1), 50200, 2200},
        {den(2002, 9, 1), 100200, 3200}, {den(2030, 1, 1), 1, 1200},
    };
    for (const auto& [datum, castka, poplatek] : cases)
        EXPECT_EQ(m.GetPoplatek(datum, castka), poplatek)
            << FormatDatumISO(datum).toStdString() << " " << castka;
    // Four rows make two periods, one for each start date. The row with neither amount has no end
    // date, yet the period of 2001 still ends on 31 August 2002.
    ASSERT_EQ(m.GetPoplatky().GetObdobi().size(), 2u);
    EXPECT_EQ(FormatDatumISO(m.GetPoplatky().GetObdobi().begin()->second.platnost_do),
              QString("2002-08-31"));
    EXPECT_TRUE(media.at(druheId).GetPoplatky().IsEmpty());
}

TEST_F(SberneMediumTest, AMediumWithoutPayeeGetsOneOnce)
{
    CAoSberneMedium bezPrijemce = medium();
    // A zero payee makes the load write as well as read: it creates an organization and links it
    // to the medium.
    bezPrijemce.prijem_id = 0;
    const qint32 id = insert(bezPrijemce);

    CAoSberneMedium loaded;
    loaded.smedium_id = id;
    ASSERT_EQ(data.LoadSberneMedium(loaded), 1);
    ASSERT_NE(loaded.prijem_id, 0);
    const QString org = QString::number(loaded.prijem_id);
    // The new organization has kind 8, takes its name from the medium and its town from the
    // current organization.
    EXPECT_EQ(rows("SELECT druh, info_org, nazev, misto, zkratka, ico_kod, stat_kod, okres_kod "
                   "FROM ORGANIZACE WHERE org_id = " +
                   org),
              QStringList{"8|0|Spořitelna|Brno|-|-|512|512"});
    // The medium's current account now belongs to the new payee, and the medium row remembers the
    // payee's id.
    EXPECT_EQ(value("SELECT org_id FROM BANK_SPOJ WHERE bspoj_id = 500").toString(), org);
    EXPECT_EQ(value("SELECT prijem_id FROM SBERNE_MEDIUM").toString(), org);

    std::map<qint32, CAoSberneMedium> media;
    // The second load finds the stored payee and uses it again, so there is still one organization
    // of kind 8.
    data.LoadSbernaMedia(media);
    EXPECT_EQ(media.at(id).prijem_id, loaded.prijem_id);
    EXPECT_EQ(count("ORGANIZACE", "druh = 8"), 1);
    // Creating the payee needs writes inside a load, so the scope must be back at depth 0
    // afterwards.
    EXPECT_EQ(data.GetTransScope().GetDepth(), 0);
    EXPECT_FALSE(data.GetTransScope().IsTransactionOpen());
}

TEST_F(SberneMediumTest, DeleteRemovesEverythingThatHangsOnTheMedium)
{
    const qint32 id = insert(medium());
    // The second medium gets the same dependent rows and proves that the delete is limited to one
    // id.
    const qint32 other = insert(medium());
    // Inside the loop the variable hides the fixture's medium(), so both inserts have to come
    // before it.
    for (const qint32 medium : {id, other}) {
        exec(QString("INSERT INTO FILTR_MEDIA (firma_id, smedium_id, zpusob) VALUES (1, %1, 0)")
                 .arg(medium));
        exec(QString("INSERT INTO POPLATKY (firma_id, smedium_id, platnost_od, castka_do, sazba) "
                     "VALUES (1, %1, '2002-09-01', 200, 1200)")
                 .arg(medium));
        exec(QString("INSERT INTO DETAIL_MEDIA (firma_id, smedium_id, skupina, poradi) "
                     "VALUES (1, %1, 1, 1)")
                 .arg(medium));
    }
    data.DeleteSberneMedium(id);
    const QString where = "smedium_id = " + QString::number(id);
    for (const char* table : {"FILTR_MEDIA", "POPLATKY", "DETAIL_MEDIA", "SBERNE_MEDIUM"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(count(table, where), 0);
        EXPECT_EQ(count(table), 1);
    }
    // What remains belongs to the other medium: its report list row and two settings rows.
    EXPECT_EQ(count("SESTAVY_LST"), 1);
    EXPECT_EQ(count("SESTAVY_ULST"), 2);
}

TEST_F(SberneMediumTest, SavingDropsFiltersOfNoMedium)
{
    const qint32 id = insert(medium());
    // Filters with medium 0 belong to no medium. An update removes them in its own firm, while the
    // one in firm 2 stays.
    exec(QString("INSERT INTO FILTR_MEDIA (firma_id, smedium_id, zpusob) VALUES "
                 "(1, 0, 0), (1, %1, 0), (2, 0, 0)")
             .arg(id));
    CAoSberneMedium loaded;
    loaded.smedium_id = id;
    ASSERT_EQ(data.LoadSberneMedium(loaded), 1);
    data.UpdateSberneMedium(loaded);
    EXPECT_EQ(rows("SELECT firma_id, smedium_id FROM FILTR_MEDIA ORDER BY firma_id"),
              (QStringList{"1|" + QString::number(id), "2|0"}));
}

TEST_F(SberneMediumTest, AMediumTheReportListCannotTakeIsNotKept)
{
    // Takes every number from 15000 to 15999 with type 2, the type a medium's report list row has,
    // which leaves no number for a new one.
    exec("WITH RECURSIVE k(n) AS (SELECT 15000 UNION ALL SELECT n + 1 FROM k WHERE n < 15999) "
         "INSERT INTO SESTAVY_LST (firma_id, kod_lst, typ_lst, subjekt_id) "
         "SELECT 1, n, 2, 0 FROM k");
    // Called directly, since the insert helper expects an id other than 0. The failed insert must
    // take back the medium row as well.
    EXPECT_EQ(data.InsertSberneMedium(medium()), 0);
    EXPECT_EQ(count("SBERNE_MEDIUM"), 0);
    EXPECT_EQ(data.GetTransScope().GetDepth(), 0);
}

TEST_F(SberneMediumTest, ListShowsAccountsAndNextFileWithTheImageOfTheType)
{
    CAoSberneMedium posta = medium();
    posta.nazev = "A pošta";
    posta.info_medium = 0x12;
    // A missing account gives an empty cell, while a next file number of 0 is still written as
    // "0".
    posta.cpopl_bkspoj_id = 0;
    posta.soubor_next = 0;
    CAoSberneMedium jiny = medium();
    jiny.nazev = "B jiný";
    jiny.info_medium = 0x07;
    const qint32 id = insert(posta);
    insert(jiny);
    auto view = list(4);
    const int images[4] = {10, 11, 12, 13};
    ASSERT_EQ(data.FillListSbernaMedia(view.get(), images), 2);
    EXPECT_EQ(texts(*view, 0), (QStringList{"A pošta", "123456789/0800", "", "0"}));
    EXPECT_EQ(texts(*view, 1), (QStringList{"B jiný", "123456789/0800", "3003/2700", "7"}));
    EXPECT_EQ(view->ItemData(0), id);
    // The type in info_medium picks the image: 0x12 gets images[1], which is 11, and 0x07 gets 0,
    // which is none of the four passed in.
    EXPECT_EQ(view->Image(0), 11);
    EXPECT_EQ(view->Image(1), 0);
}

TEST_F(SberneMediumTest, FeeRowsWriteThemselvesByTheirKey)
{
    const qint32 id = insert(medium());
    CDaoMediaStore store(DataCelek(data));
    CAoPoplatek pasmo(200, 0, 1200, 0, InitDatumNull(), InitDatumNull());
    CAoPoplatek dalsi(0, 0, 1000, 50000, InitDatum(2002, 9, 1), InitDatumNull());
    // Both inserts share one transaction; the updates and the delete further down are called
    // without opening a scope here.
    data.GetTransScope().AddTransRef();
    pasmo.DbInsert(store, id);
    dalsi.DbInsert(store, id);
    data.GetTransScope().CommitTrans();
    // The insert completes the record itself: it fills in the medium's id and replaces the null
    // start with 1 January 1910. Later updates find the row by these values.
    EXPECT_EQ(pasmo.smedium_id, id);
    EXPECT_EQ(FormatDatumISO(pasmo.platnost_od), "1910-01-01");
    EXPECT_EQ(rows("SELECT platnost_od, castka_do, sazba, castka_dalsi, platnost_do "
                   "FROM POPLATKY ORDER BY castka_do"),
              (QStringList{"2002-09-01|0|1000|50000|-", "1910-01-01|200|1200|0|-"}));

    // An update writes the fee, the further amount and the end, never the key.
    CAoPoplatek zmena = pasmo;
    zmena.sazba = 1500;
    zmena.platnost_do = InitDatum(2009, 12, 31);
    zmena.DbUpdate(store);
    // castka_do is part of the key, so this second update looks for a row with 999 and finds none.
    // The row with 200 keeps its 1500, and no error is reported.
    zmena.castka_do = 999;
    zmena.sazba = 1;
    zmena.DbUpdate(store);
    EXPECT_EQ(rows("SELECT castka_do, sazba, platnost_do FROM POPLATKY WHERE castka_do = 200"),
              QStringList{"200|1500|2009-12-31"});

    CBoVector<CAoPoplatek> seznam;
    // Loading fees appends, unlike the loads that replace their target: one record already there
    // and two loaded make three, while the result counts the loaded ones.
    seznam.Add(CAoPoplatek());
    EXPECT_EQ(data.LoadPoplatky(1, id, seznam), 2);
    ASSERT_EQ(seznam.GetSize(), 3u);
    EXPECT_EQ(seznam[1].smedium_id + seznam[2].smedium_id, 2 * id);
    EXPECT_EQ(data.LoadPoplatky(1, id + 1, seznam), 0);

    // The key of this row has castka_do 0, so the row with 200 stays.
    dalsi.DbDelete(store);
    EXPECT_EQ(rows("SELECT castka_do FROM POPLATKY"), QStringList{"200"});
    EXPECT_TRUE(handler.errors.isEmpty());
    EXPECT_FALSE(data.GetTransScope().IsTransactionOpen());
}

TEST_F(SberneMediumTest, FeeScaleOf2002AndRateScaling)
{
    const qint32 id = insert(medium());
    const qint32 other = insert(medium());
    // A medium without any fee rows does not get the scale of 2002.
    data.InsertPoplatky2002(1, id);
    EXPECT_EQ(count("POPLATKY"), 0);

    exec(QString("INSERT INTO POPLATKY (firma_id, smedium_id, platnost_od, platnost_do, "
                 "castka_do, sazba, castka_dalsi) VALUES "
                 "(1, %1, '2001-01-01', NULL, 300, 9, 0), "
                 "(1, %1, '2000-01-01', '2000-12-31', 100, 7, 0), "
                 "(1, %2, '2001-01-01', NULL, 300, 9, 0)")
             .arg(id)
             .arg(other));
    // Multiplies the rates by 100, 9 to 900 and 7 to 700, in ended rows too, but leaves the other
    // medium at 9.
    data.ScalePoplatkySazba(1, id);
    EXPECT_EQ(
        rows("SELECT smedium_id = " + QString::number(id) + ", sazba FROM POPLATKY ORDER BY rowid"),
        (QStringList{"1|900", "1|700", "0|9"}));

    data.InsertPoplatky2002(1, id);
    // The open row is closed on 31 August 2002, the day before the new scale starts, and the row
    // that ended in 2000 keeps its end. Four rows are added: bands up to 200, 5000 and 50000, and
    // a step row of 1000 for every further 50000.
    EXPECT_EQ(rows("SELECT platnost_od, platnost_do, castka_do, sazba, castka_dalsi "
                   "FROM POPLATKY WHERE smedium_id = " +
                   QString::number(id) + " ORDER BY rowid"),
              (QStringList{"2001-01-01|2002-08-31|300|900|0", "2000-01-01|2000-12-31|100|700|0",
                           "2002-09-01|-|200|1200|0", "2002-09-01|-|5000|2000|0",
                           "2002-09-01|-|50000|2600|0", "2002-09-01|-|0|1000|50000"}));
    EXPECT_EQ(rows("SELECT platnost_do FROM POPLATKY WHERE smedium_id = " + QString::number(other)),
              QStringList{"-"});
}

} // namespace
