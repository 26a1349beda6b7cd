// The month item tables MZDA, DAN, SRAZKA and NEPRIT through the table operations, the saving
// of an item list against its reference copy, and the pieces of an absence across months.

#include "ZamestnanciTestSupport.h"
#include "common/CBoNeprNavazSeznam.h"
#include "common/DatumInline.h"
#include "common/SaveMzdyRozdil.h"
#include "db/CDaoMzdyZapis.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataPracovnik.h"

#include <list>

namespace {

// Checks that month items written through `m_data` come back whole, and that updates and deletes
// touch just the rows their keys name. The helpers build items with telling values, `zapis` runs
// the writes, and results are read either through the `Load…` calls or straight from the tables
// with `pocet` and `hodnota`, so a fault in a load can't hide one in a write. Later fixtures store
// a list through `SaveMzdyRozdil` and change it against that copy, or merge absence pieces and
// their later corrections into one list. Months are plain numbers, 903 for March 2009 and 1001 for
// January 2010, so they sort by date across a year's end.
constexpr quint16 kBrezen = 903;

// The parameters run code, number, value, origin, while the constructor takes the value first and
// `odkud`, `kod`, `cislo` last; swapping two of them still compiles, as all are integers.
CBoMzdaS polozka(quint16 kod, quint8 cislo = 1, qint32 hodnota = 100, quint8 odkud = 0)
{
    // Negative numbers, 0x8001 and values above 2147483647 are mixed in on purpose: a column or a
    // bind that narrows a number or changes its sign makes `IsEqualAll` fail after the round trip.
    return CBoMzdaS(hodnota, 1250, -7, (5 << 16) | 3, 25000, 15000, 2, 11, 0x0102, -3, 0x8001,
                    3000000000u, -12, 13, 4000000000u, odkud, kod, cislo);
}

// Builds an absence of code `kod` in March 2009 lasting from `den` to three days later, so the
// default runs from the 2nd to the 5th. `den` must stay at 28 or below to give a real end date.
CBoNeprS nepritomnost(quint16 kod, quint8 cislo, quint16 den = 2)
{
    CBoNeprS n(polozka(kod, cislo, 700));
    n.zacatek = InitDatum(2009, 3, den);
    n.minzac = 120;
    n.konec = InitDatum(2009, 3, quint16(den + 3));
    // The earnings go into two columns, split at ten thousand: 123456 is stored as `zapvyd` 12 and
    // `zapdes` 3456, which the round-trip test below reads directly.
    n.SetZapVydelek(123456);
    n.doklad_cislo = 4711;
    n.doklad_mater = 20090301;
    n.proc_kratit = 50;
    n.prac_dny = 3;
    n.predkal_dny = 4;
    n.predprac_dny = 2;
    n.doklad_list = QStringLiteral("DL 12");
    n.infstatis = 1;
    return n;
}

class MesicniPolozkyTest : public DataSetTest
{
};

TEST_F(MesicniPolozkyTest, MzdaRoundTripsPerRelationAndKeepsEveryColumn)
{
    const CBoMzdaS prvni = polozka(1000);
    // Differs from `prvni` in number, value and origin, so a load that mixed up the two relations
    // would fail the comparison.
    const CBoMzdaS druha = polozka(1000, 2, 300, 2);
    zapis([&] {
        m_data.InsertMzda(kFirma, kPracovnik, kBrezen, 1, prvni);
        m_data.InsertMzda(kFirma, kPracovnik, kBrezen, 2, druha);
        // The next month's row and employee 101's row are decoys: the load for March and
        // `kPracovnik` must still return exactly two items.
        m_data.InsertMzda(kFirma, kPracovnik, 904, 1, polozka(1100));
        m_data.InsertMzda(kFirma, 101, kBrezen, 1, polozka(1200));
    });
    m_data.LoadMzda(kFirma, kPracovnik, kBrezen, m_stroj);
    ASSERT_EQ(m_stroj.mzdy.size(), 2u);
    // Each loaded item comes paired with its relation number, which picks the expected item; the
    // check therefore doesn't depend on the order of the load.
    for (const auto& [pomer, nactena] : m_stroj.mzdy) {
        SCOPED_TRACE(pomer);
        EXPECT_TRUE(nactena.IsEqualAll(pomer == 1 ? prvni : druha));
    }
}

TEST_F(MesicniPolozkyTest, UpdateAndDeleteAddressOneItemByItsFullKey)
{
    zapis([&] {
        // Three rows share the code 1000 and differ pairwise in number or origin: (origin 0,
        // number 1), (0, 2) and (2, 1). Neither part of the key may be left out of the WHERE
        // clause.
        m_data.InsertMzda(kFirma, kPracovnik, kBrezen, 1, polozka(1000, 1, 100));
        m_data.InsertMzda(kFirma, kPracovnik, kBrezen, 1, polozka(1000, 2, 200));
        m_data.InsertMzda(kFirma, kPracovnik, kBrezen, 1, polozka(1000, 1, 300, 2));
    });
    zapis([&] {
        // Hits origin 0, number 1 and turns 100 into 111. The row with the value 300 has the same
        // code and number but origin 2, so it must stay.
        m_data.UpdateMzda(kFirma, kPracovnik, kBrezen, 1, polozka(1000, 1, 111));
        m_data.DeleteMzda(kFirma, kPracovnik, kBrezen, 1, polozka(1000, 2));
        // No row has this key: nothing changes and nothing is reported.
        m_data.UpdateMzda(kFirma, kPracovnik, kBrezen, 1, polozka(1999, 1, 5));
    });
    // The inner SELECT sorts before the values are joined. 200 is gone, 300 is untouched, and the
    // update for code 1999 has added no row.
    EXPECT_EQ(hodnota("SELECT group_concat(hodnota) FROM (SELECT hodnota FROM MZDA ORDER BY "
                      "odkud, cislo)")
                  .toString(),
              QStringLiteral("111,300"));
}

TEST_F(MesicniPolozkyTest, RelationAndEmployeeDeletesReachEveryMonthAndOrigin)
{
    zapis([&] {
        // Each relation gets a March row of origin 0 and an April row of origin 3, so a delete
        // limited to one month or one origin would leave something behind.
        for (quint16 pomer : {1, 2}) {
            m_data.InsertMzda(kFirma, kPracovnik, kBrezen, pomer, polozka(1000));
            m_data.InsertMzda(kFirma, kPracovnik, 904, pomer, polozka(1000, 1, 1, 3));
            m_data.InsertNeprit(kFirma, kPracovnik, kBrezen, pomer, nepritomnost(2400, 1));
        }
        // Employee 101 also has a relation 2. This row must outlive both the delete by relation
        // and the delete by employee.
        m_data.InsertMzda(kFirma, 101, kBrezen, 2, polozka(1000));
    });
    zapis([&] {
        m_data.DeleteMzdaPomer(kFirma, kPracovnik, 2);
        m_data.DeleteNepritPomer(kFirma, kPracovnik, 2);
    });
    // The one row left in relation 2 is employee 101's; relation 1 of `kPracovnik` keeps its March
    // and April rows.
    EXPECT_EQ(pocet("MZDA", "cislo_pp=2"), 1);
    EXPECT_EQ(pocet("MZDA", "cislo_pp=1"), 2);
    EXPECT_EQ(pocet("NEPRIT", "cislo_pp=2"), 0);
    zapis([&] {
        m_data.DeleteMzdaPrac(kFirma, kPracovnik);
        m_data.DeleteNepritPrac(kFirma, kPracovnik);
    });
    EXPECT_EQ(pocet("MZDA"), 1);
    EXPECT_EQ(pocet("NEPRIT"), 0);
}

TEST_F(MesicniPolozkyTest, CodeDeletesAndCodeUpdateWorkAcrossTheFirm)
{
    CBoMzdaS jina = polozka(1500, 1, 100, 1);
    // Marks the one row of code 1500 that has a foreign origin, so that the delete by origin and
    // information below has a single target.
    jina.informace = 7;
    zapis([&] {
        m_data.InsertMzda(kFirma, kPracovnik, kBrezen, 1, polozka(1500));
        m_data.InsertMzda(kFirma, 101, kBrezen, 1, polozka(1500, 2));
        m_data.InsertMzda(kFirma, 101, kBrezen, 1, jina);
        m_data.InsertMzda(kFirma, 101, kBrezen, 1, polozka(1600));
    });
    CBoMzdaS nova = polozka(1500, 1, 999);
    nova.cislo_zakazka = 77;
    // Takes no employee, month, number or origin: all three rows of code 1500 get the new value
    // and order number, although `nova` itself carries number 1 and origin 0. The row of code 1600
    // stays out.
    zapis([&] { m_data.UpdateMzdaKod(kFirma, nova); });
    EXPECT_EQ(pocet("MZDA", "kod=1500 AND hodnota=999 AND cislo_zakazka=77"), 3);
    // Removes rows whose origin is other than 0 and whose information is 7, here just `jina`. That
    // it is still found shows that the update by code left its origin and information alone.
    zapis([&] { m_data.DeleteMzdaKodJinyOdkudInformace(kFirma, 1500, 0, 7); });
    EXPECT_EQ(pocet("MZDA", "kod=1500"), 2);
    // Takes the two remaining rows of code 1500, both of origin 0 but of different employees; the
    // row of code 1600 is the one left.
    zapis([&] { m_data.DeleteMzdaKodOdkud(kFirma, 1500, 0); });
    EXPECT_EQ(pocet("MZDA"), 1);
}

TEST_F(MesicniPolozkyTest, DanRowsReachTheEmployeeMonthAndTheirFilteredLoads)
{
    zapis([&] {
        // The codes are chosen around the filters of the loads below: each filtered load must pick
        // two of the six, and 3000 and 3030 belong to neither.
        for (quint16 kod : {3000, 3004, 3007, 3030, 5099, 6100})
            m_data.InsertDan(kFirma, kPracovnik, kBrezen, polozka(kod));
        // These two go to MZDA, not DAN, so `LoadDan` must not count them; `LoadMzdaDanKody` has
        // to tell 3010 from 3100 among them.
        m_data.InsertMzda(kFirma, kPracovnik, kBrezen, 1, polozka(3010));
        m_data.InsertMzda(kFirma, kPracovnik, kBrezen, 1, polozka(3100));
    });
    m_data.LoadDan(kFirma, kPracovnik, kBrezen, m_stroj);
    ASSERT_EQ(m_stroj.dane.size(), 6u);
    EXPECT_TRUE(m_stroj.dane.front().IsEqualAll(polozka(3000)));

    // Sorts the codes, so the filtered loads are checked for what they return and not for its
    // order.
    const auto kody = [](const std::vector<CBoMzdaS>& polozky) {
        std::vector<quint16> result;
        for (const CBoMzdaS& p : polozky)
            result.push_back(p.kod);
        std::sort(result.begin(), result.end());
        return result;
    };
    // Each filtered load gets a fresh receiver, because `m_stroj` already holds the six items of
    // the full load.
    TestovaciStroj prijem;
    m_data.LoadDanPrijem(kFirma, kPracovnik, kBrezen, prijem);
    EXPECT_EQ(kody(prijem.dane), (std::vector<quint16>{3004, 3007}));
    TestovaciStroj zarazeni;
    m_data.LoadDanZarazeni(kFirma, kPracovnik, kBrezen, zarazeni);
    EXPECT_EQ(kody(zarazeni.dane), (std::vector<quint16>{5099, 6100}));
    TestovaciStroj danoveKody;
    m_data.LoadMzdaDanKody(kFirma, kPracovnik, kBrezen, danoveKody);
    ASSERT_EQ(danoveKody.mzdy.size(), 1u);
    EXPECT_EQ(danoveKody.mzdy.front().second.kod, 3010);
}

TEST_F(MesicniPolozkyTest, SrazkaKeepsTheTargetOfItsWayOfPaymentOnly)
{
    struct Pripad
    {
        quint8 zpusob;
        const char* sloupec; // the one target column that holds the id, or none
    };
    // The ways 4 and 5 share `org_id`, and way 1 has no target column at all, so the id 15 passed
    // with it has nowhere to go.
    const Pripad pripady[] = {
        {2, "adresa_id"}, {3, "bspoj_id"}, {4, "org_id"}, {5, "org_id"}, {1, nullptr}};
    quint8 cislo = 0;
    for (const Pripad& pripad : pripady) {
        SCOPED_TRACE(int(pripad.zpusob));
        // The same target id 15 is given for every way of payment. The growing number gives each
        // case its own key and lets the query below find its row.
        const CBoSrazkaS srazka(CAoObdobi(6, 2010), pripad.zpusob, 15, 500, 0,
                                QStringLiteral("a\nb\nc\n"), polozka(5000, ++cislo));
        zapis([&] { m_data.InsertSrazka(kFirma, kPracovnik, kBrezen, srazka); });
        const QString radek = QStringLiteral("cislo=%1 AND ").arg(cislo);
        for (const char* sloupec : {"adresa_id", "bspoj_id", "org_id"}) {
            // For way 3, `bspoj_id` must be 15 while `adresa_id` and `org_id` must be NULL;
            // checking all three columns catches an id written to one column too many.
            const bool cil = pripad.sloupec && qstrcmp(sloupec, pripad.sloupec) == 0;
            EXPECT_EQ(
                pocet("SRAZKA", radek + QLatin1String(sloupec) +
                                    (cil ? QStringLiteral("=15") : QStringLiteral(" IS NULL"))),
                1)
                << sloupec;
        }
    }
    m_data.LoadSrazka(kFirma, kPracovnik, kBrezen, m_stroj);
    ASSERT_EQ(m_stroj.srazky.size(), std::size(pripady));
    // Index 2 is the third case, way 4: the deductions come back in the order of their numbers,
    // which is the order of `pripady`.
    const CBoSrazkaS& organizace = m_stroj.srazky[2];
    EXPECT_EQ(organizace.zpusob, 4);
    EXPECT_EQ(organizace.cil, 15);
    EXPECT_EQ(organizace.posledni, CAoObdobi(6, 2010));
    EXPECT_EQ(organizace.poznamka, QStringLiteral("a\nb\nc\n"));
    // The last case, way 1, was saved with the target 15 but had no column to keep it in, so it
    // loads as 0.
    EXPECT_EQ(m_stroj.srazky[4].cil, 0);
}

TEST_F(MesicniPolozkyTest, ANoteTooLongForItsFieldIsRefusedAndTheProgramGoesOn)
{
    // The note holds 255 characters; the insert and the update refuse 256 with the field's
    // message, write nothing and leave the program running.
    CBoSrazkaS srazka(CAoObdobi(), 1, 0, 0, 0, QStringLiteral("pozn"), polozka(5010));
    zapis([&] { m_data.InsertSrazka(kFirma, kPracovnik, kBrezen, srazka); });
    // `dlouha` keeps the key of the stored row, so it suits the update; `nova` takes number 2, so
    // its insert can't fail on a duplicate key instead of on the length.
    CBoSrazkaS dlouha = srazka;
    dlouha.poznamka = QString(256, u'p');
    CBoSrazkaS nova = dlouha;
    nova.cislo = 2;
    const std::function<void()> zapisy[] = {
        [&] { m_data.UpdateSrazka(kFirma, kPracovnik, kBrezen, dlouha); },
        [&] { m_data.InsertSrazka(kFirma, kPracovnik, kBrezen, nova); },
    };
    for (const auto& zapisRadku : zapisy) {
        try {
            // The exception leaves this block before `Commit`, so the guard is destroyed
            // uncommitted. The counts after the loop show that the stored row and its note are as
            // they were.
            CDaoTransScopeGuard scope(m_data.GetTransScope());
            zapisRadku();
            scope.Commit();
            // Reached when the write did not throw; without it, an accepted note would pass
            // through the loop unnoticed.
            ADD_FAILURE() << "a note of 256 characters was written";
        } catch (const CDaoException& e) {
            EXPECT_EQ(e.GetFirstErrorCode(), CDaoException::kFieldTooSmall);
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("SRAZKA.poznamka")))
                << e.what();
        }
    }
    EXPECT_EQ(m_handler.programEnds, 0);
    EXPECT_EQ(pocet("SRAZKA"), 1);
    EXPECT_EQ(pocet("SRAZKA", "poznamka='pozn'"), 1);
}

TEST_F(MesicniPolozkyTest, SrazkaUpdateLeavesTheLoadedFurtherValueAlone)
{
    CBoSrazkaS srazka(CAoObdobi(), 3, 17, 0, 0, {}, polozka(5010));
    zapis([&] { m_data.InsertSrazka(kFirma, kPracovnik, kBrezen, srazka); });
    // An empty note and a further value of 0 are stored as NULL, not as an empty text and a zero.
    EXPECT_EQ(pocet("SRAZKA", "poznamka IS NULL AND exthod IS NULL"), 1);
    // Sets the column directly, as the update call can't be used for it: the point is that a later
    // `UpdateSrazka` with `exthod` 0 must keep 4242 and still write `hodnota`.
    sql(QStringLiteral("UPDATE SRAZKA SET exthod=4242"));
    srazka.hodnota = 1;
    srazka.exthod = 0;
    zapis([&] { m_data.UpdateSrazka(kFirma, kPracovnik, kBrezen, srazka); });
    m_data.LoadSrazka(kFirma, kPracovnik, kBrezen, m_stroj);
    ASSERT_EQ(m_stroj.srazky.size(), 1u);
    EXPECT_EQ(m_stroj.srazky[0].exthod, 4242);
    EXPECT_EQ(m_stroj.srazky[0].hodnota, 1);
    // Way 3 puts 17 into `bspoj_id`, so the bank connection 17 is in use and 18 is not. The
    // address 17 isn't either: the same number in another column must not count.
    EXPECT_EQ(m_data.IsBankSpojVSrazce(kFirma, kPracovnik, 17), 1);
    EXPECT_EQ(m_data.IsBankSpojVSrazce(kFirma, kPracovnik, 18), 0);
    EXPECT_EQ(m_data.IsAdresaVSrazce(kFirma, kPracovnik, 17), 0);
}

TEST_F(MesicniPolozkyTest, ADeductionUpdateSetsItsOrganisationOnlyWhereTheStoredOneDiffers)
{
    // An update that sets org_id is logged by a trigger on that column alone (such an update
    // also rewrites the row's entry in the organisations' index); each case's row is then read
    // back whole, as SQLite quotes its stored values.
    sql(QStringLiteral("CREATE TABLE platce_zapis (cislo INT)"));
    // SQLite fires an `UPDATE OF` trigger when the column is named in the SET list, even if its
    // value stays the same. The log therefore tells a skipped column from one rewritten with an
    // equal value, which the row alone can't show.
    sql(QStringLiteral("CREATE TRIGGER platce_zapis AFTER UPDATE OF org_id ON SRAZKA BEGIN "
                       "INSERT INTO platce_zapis VALUES (NEW.cislo); END"));
    // Every amount but `hodnota` is zero, so the expected row text below can be written out as
    // constants with three places to fill.
    const auto srazka = [](quint8 cislo, qint32 hodnota, quint8 zpusob, qint32 cil) {
        const CBoMzdaS mzda(hodnota, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5010, cislo);
        return CBoSrazkaS(CAoObdobi(), zpusob, cil, 0, 0, QString(), mzda);
    };
    const auto radek = [&](quint8 cislo) {
        // `quote` keeps the storage type visible: the number 15 reads as 15, the text as '15' in
        // quotes and a missing value as NULL. Without it, a text left in `org_id` could pass for
        // the number.
        return hodnota(QStringLiteral(
                           "SELECT quote(firma_id)||','||quote(pracovnik_id)||','||quote(mesic)"
                           "||','||quote(odkud)||','||quote(kod)||','||quote(cislo)||','||"
                           "quote(hodnota)||','||quote(minhod)||','||quote(exthod)||','||"
                           "quote(sazba)||','||quote(pocjed)||','||quote(pocdal)||','||"
                           "quote(sazba_mes)||','||quote(sazba_hod)||','||quote(sazba_ext)||','||"
                           "quote(cislo_obj)||','||quote(informace)||','||quote(infoauto)||','||"
                           "quote(cislo_zdroj)||','||quote(cislo_stred)||','||"
                           "quote(cislo_cinnost)||','||quote(cislo_zakazka)||','||quote(zpusob)"
                           "||','||quote(posledni_rok)||','||quote(posledni_mesic)||','||"
                           "quote(adresa_id)||','||quote(bspoj_id)||','||quote(org_id)||','||"
                           "quote(poznamka)||','||quote(relace_info) FROM SRAZKA WHERE cislo=%1")
                           .arg(cislo))
            .toString();
    };
    struct Pripad
    {
        const char* popis;
        quint8 zpusob;       // the way of payment inserted (4: to an organisation)
        const char* ulozeno; // org_id another program stores after the insert, if any
        quint8 noveZpusob;   // the way of payment of the update (to organisation 15 with 4)
        const char* platce;  // org_id after the update, as quoted
        bool nastaveno;      // the update set org_id
    };
    // The flag follows from comparing the stored value with the new one. The text '15' is turned
    // into the number by the column and equals 15, so nothing is set; 15.5 and 'x15' stay as they
    // are, differ from 15 and are replaced.
    const Pripad pripady[] = {
        {"the same organisation", 4, nullptr, 4, "15", false},
        {"no organisation before or after", 0, nullptr, 0, "NULL", false},
        {"the organisation as a text, stored as its number", 4, "'15'", 4, "15", false},
        {"another organisation stored by another program", 0, "99", 0, "NULL", true},
        {"an organisation newly named", 0, nullptr, 4, "15", true},
        {"an organisation dropped", 4, nullptr, 0, "NULL", true},
        {"a real number stored", 4, "15.5", 4, "15", true},
        {"a text stored that is no number", 4, "'x15'", 4, "15", true},
    };
    for (quint8 i = 0; i < std::size(pripady); ++i) {
        const Pripad& pripad = pripady[i];
        SCOPED_TRACE(pripad.popis);
        // Each case works on its own row, numbered from 1, so rows of earlier cases can't affect
        // it and the final count equals the number of cases.
        const quint8 cislo = quint8(i + 1);
        zapis([&] {
            m_data.InsertSrazka(kFirma, kPracovnik, kBrezen,
                                srazka(cislo, 100, pripad.zpusob, pripad.zpusob == 4 ? 15 : 0));
        });
        if (pripad.ulozeno)
            sql(QStringLiteral("UPDATE SRAZKA SET org_id=%1 WHERE cislo=%2")
                    .arg(QLatin1String(pripad.ulozeno))
                    .arg(cislo));
        // The direct UPDATE above names `org_id` as well and so fires the trigger; the log has to
        // be emptied here to count just the update under test.
        sql(QStringLiteral("DELETE FROM platce_zapis"));
        zapis([&] {
            // The value goes from 100 to 200 in every case, which proves that the rest of the row
            // is written even when the organisation is left out.
            m_data.UpdateSrazka(
                kFirma, kPracovnik, kBrezen,
                srazka(cislo, 200, pripad.noveZpusob, pripad.noveZpusob == 4 ? 15 : 0));
        });
        EXPECT_EQ(pocet(QStringLiteral("platce_zapis")), pripad.nastaveno ? 1 : 0);
        EXPECT_EQ(radek(cislo), QStringLiteral("1,100,903,0,5010,%1,200,0,NULL,0,0,0,0,0,0,0,0,0,"
                                               "0,0,0,0,%2,0,0,NULL,NULL,%3,NULL,0")
                                    .arg(cislo)
                                    .arg(pripad.noveZpusob)
                                    .arg(QLatin1String(pripad.platce)));
    }
    // No row of the key: neither update writes one, and nothing is reported.
    sql(QStringLiteral("DELETE FROM platce_zapis"));
    // Number 77 is beyond the eight rows inserted. It names organisation 15, so both the row
    // update and the setting of the organisation are tried on a missing key.
    zapis([&] { m_data.UpdateSrazka(kFirma, kPracovnik, kBrezen, srazka(77, 5, 4, 15)); });
    EXPECT_EQ(pocet(QStringLiteral("SRAZKA")), qint64(std::size(pripady)));
    EXPECT_EQ(pocet(QStringLiteral("platce_zapis")), 0);
}

TEST_F(MesicniPolozkyTest, NepritRoundTripsDatesEarningsAndDocumentSheet)
{
    // The second absence has no end, no document sheet and no earnings, the three values that need
    // a stored form for "none".
    CBoNeprS bezUdaju = nepritomnost(2401, 1, 10);
    bezUdaju.doklad_list.clear();
    bezUdaju.SetZapVydelek(CBoNeprS::kBezVydelku);
    bezUdaju.konec = InitDatumNull();
    zapis([&] {
        m_data.InsertNeprit(kFirma, kPracovnik, kBrezen, 1, nepritomnost(2400, 1));
        m_data.InsertNeprit(kFirma, kPracovnik, kBrezen, 1, bezUdaju);
    });
    EXPECT_EQ(pocet("NEPRIT", "zapvyd=12 AND zapdes=3456 AND zacatek='2009-03-02'"), 1);
    // Missing earnings are stored as -1 with a fraction of 0, so they stay distinct from earnings
    // of zero; the empty sheet and the null end become NULL.
    EXPECT_EQ(pocet("NEPRIT", "zapvyd=-1 AND zapdes=0 AND doklad_list IS NULL AND konec IS NULL"),
              1);
    m_data.LoadNeprit(kFirma, kPracovnik, kBrezen, m_stroj);
    ASSERT_EQ(m_stroj.neprit.size(), 2u);
    EXPECT_TRUE(m_stroj.neprit[0].second.IsEqualAll(nepritomnost(2400, 1)));
    // The comparison covers the way back too: NULL must load as a null date and an empty text, and
    // -1 as `kBezVydelku`.
    EXPECT_TRUE(m_stroj.neprit[1].second.IsEqualAll(bezUdaju));
    EXPECT_EQ(m_stroj.neprit[1].second.GetZapVydelek(), CBoNeprS::kBezVydelku);

    CBoNeprS zmena = nepritomnost(2400, 1);
    zmena.konec = InitDatum(2009, 3, 31);
    zmena.prac_dny = 20;
    zapis([&] { m_data.UpdateNeprit(kFirma, kPracovnik, kBrezen, 1, zmena); });
    EXPECT_EQ(pocet("NEPRIT", "konec='2009-03-31' AND prac_dny=20"), 1);
}

TEST_F(MesicniPolozkyTest, InactiveEmployeeTestsIgnoreTheCodesThatDoNotKeepAnEmployee)
{
    zapis([&] {
        // These rows lie after March, yet their codes don't count, so the tests must look at the
        // code and not just at the month.
        m_data.InsertMzda(kFirma, kPracovnik, 904, 1, polozka(6000));
        m_data.InsertMzda(kFirma, kPracovnik, 904, 1, polozka(6001));
        m_data.InsertDan(kFirma, kPracovnik, 904, polozka(6100));
        m_data.InsertDan(kFirma, kPracovnik, 904, polozka(6101));
        m_data.InsertSrazka(kFirma, kPracovnik, 904, CBoSrazkaS(polozka(5099)));
        // An ordinary wage code and an absence, but from February: they would keep the employee if
        // the month limit were missing.
        m_data.InsertMzda(kFirma, kPracovnik, 902, 1, polozka(1000));
        m_data.InsertNeprit(kFirma, kPracovnik, 902, 1, nepritomnost(2400, 1));
    });
    EXPECT_FALSE(m_data.ExistsDanOd(kFirma, kPracovnik, kBrezen));
    EXPECT_FALSE(m_data.ExistsMzdaOd(kFirma, kPracovnik, kBrezen));
    EXPECT_FALSE(m_data.ExistsNepritOd(kFirma, kPracovnik, kBrezen));
    EXPECT_FALSE(m_data.ExistsSrazkaOd(kFirma, kPracovnik, kBrezen));
    zapis([&] {
        // January 2010 is 1001, greater than 903, so a plain comparison of month numbers works
        // over the year's end.
        m_data.InsertMzda(kFirma, kPracovnik, 1001, 1, polozka(1000));
        m_data.InsertDan(kFirma, kPracovnik, 904, polozka(3004));
        m_data.InsertSrazka(kFirma, kPracovnik, 904, CBoSrazkaS(polozka(5000)));
        // Stored in March itself, while the other three rows are later: the month asked about
        // counts as well.
        m_data.InsertNeprit(kFirma, kPracovnik, kBrezen, 1, nepritomnost(2400, 1));
    });
    EXPECT_TRUE(m_data.ExistsDanOd(kFirma, kPracovnik, kBrezen));
    EXPECT_TRUE(m_data.ExistsMzdaOd(kFirma, kPracovnik, kBrezen));
    EXPECT_TRUE(m_data.ExistsNepritOd(kFirma, kPracovnik, kBrezen));
    EXPECT_TRUE(m_data.ExistsSrazkaOd(kFirma, kPracovnik, kBrezen));
}

TEST_F(MesicniPolozkyTest, TracedWritesLeaveTheirValuesOutAndStoreTheSameRows)
{
    // A traced statement is written to the trace without its values (they are the employees'
    // data); traced or not, the same rows are stored.
    CBoNeprS neprit = nepritomnost(2400, 1);
    neprit.konec = InitDatumNull();
    neprit.doklad_list.clear();
    const CBoSrazkaS srazka(CAoObdobi(1, 2010), 3, 17, 9, 0, QStringLiteral("pozn"), polozka(5000));
    // The first pass writes March without a trace and the second writes April with it; separate
    // months keep the two sets of rows apart, and both must load with the same values.
    for (const bool trasovat : {false, true}) {
        SCOPED_TRACE(trasovat);
        if (trasovat)
            m_data.OpenTrace(QStringLiteral("trace.txt"), true);
        const quint16 mesic = trasovat ? 904 : kBrezen;
        zapis([&] {
            m_data.InsertMzda(kFirma, kPracovnik, mesic, 1, polozka(1000, 1, 5));
            m_data.UpdateMzda(kFirma, kPracovnik, mesic, 1, polozka(1000, 1, 6));
            m_data.InsertDan(kFirma, kPracovnik, mesic, polozka(3004, 1, 5));
            m_data.UpdateDan(kFirma, kPracovnik, mesic, polozka(3004, 1, 7));
            m_data.InsertNeprit(kFirma, kPracovnik, mesic, 1, nepritomnost(2400, 1));
            m_data.UpdateNeprit(kFirma, kPracovnik, mesic, 1, neprit);
            // Inserted without a way of payment, target or note, then updated to all of them, so
            // the update has to fill columns the insert left empty.
            m_data.InsertSrazka(kFirma, kPracovnik, mesic, CBoSrazkaS(polozka(5000)));
            m_data.UpdateSrazka(kFirma, kPracovnik, mesic, srazka);
        });
        TestovaciStroj stroj;
        m_data.LoadMzda(kFirma, kPracovnik, mesic, stroj);
        m_data.LoadDan(kFirma, kPracovnik, mesic, stroj);
        m_data.LoadNeprit(kFirma, kPracovnik, mesic, stroj);
        m_data.LoadSrazka(kFirma, kPracovnik, mesic, stroj);
        ASSERT_EQ(stroj.mzdy.size(), 1u);
        EXPECT_TRUE(stroj.mzdy[0].second.IsEqualAll(polozka(1000, 1, 6)));
        ASSERT_EQ(stroj.dane.size(), 1u);
        EXPECT_TRUE(stroj.dane[0].IsEqualAll(polozka(3004, 1, 7)));
        ASSERT_EQ(stroj.neprit.size(), 1u);
        EXPECT_TRUE(stroj.neprit[0].second.IsEqualAll(neprit));
        ASSERT_EQ(stroj.srazky.size(), 1u);
        EXPECT_TRUE(stroj.srazky[0].IsEqualAll(srazka));
    }
    // The trace is closed before it is read, so the file holds all that was written to it.
    m_data.CloseTrace();
    QFile trace(m_folder.file(QStringLiteral("trace.txt")));
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(trace.readAll());
    // Proves that the statements did reach the trace. On an empty file the two checks for absent
    // values below would pass without meaning anything.
    EXPECT_TRUE(text.contains(QStringLiteral("INSERT INTO MZDA (firma_id,"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("VALUES (?,?,?"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("2009-03-02"))) << text.toStdString();
    // No quoted literal: neither a text nor a date is written into a statement.
    EXPECT_FALSE(text.contains(u'\'')) << text.toStdString();
    // Two rows, one from each pass: the traced statements bound their nulls and their target just
    // as the untraced ones did.
    EXPECT_EQ(pocet("NEPRIT", "konec IS NULL AND doklad_list IS NULL"), 2);
    EXPECT_EQ(pocet("SRAZKA", "bspoj_id=17 AND adresa_id IS NULL AND poznamka='pozn'"), 2);
}

// The department assignment of a month: `sazba` the department, `hodnota` the department of a
// transfer.
CBoMzdaS zarazeni(qint32 utvar, qint32 presun, quint16 informace = 0)
{
    return CBoMzdaS(presun, utvar, 0, 0, 0, 0, 0, 0, informace, 0, 0, 0, 0, 0, 0, 0, 6100, 1);
}

TEST_F(MesicniPolozkyTest, DepartmentTransfersCountForBothDepartmentsOfTheMonth)
{
    zapis([&] {
        // A transfer from department 9 to 7. Employee 102 has 9 in both places and so is no
        // transfer, and employee 103's row belongs to February; each department is therefore left
        // with a count of one.
        m_data.InsertDan(kFirma, 101, kBrezen, zarazeni(9, 7));
        m_data.InsertDan(kFirma, 102, kBrezen, zarazeni(9, 9));
        m_data.InsertDan(kFirma, 103, 902, zarazeni(7, 9));
    });
    EXPECT_EQ(m_data.CountUtvarPresuny(kFirma, 7), 1);
    EXPECT_EQ(m_data.CountUtvarPresuny(kFirma, 9), 1);
    // While the period is moved ahead the month before counts.
    m_stav.aktualni = CAoObdobi(4, 2009);
    m_stav.posunuto = true;
    EXPECT_EQ(m_data.CountUtvarPresuny(kFirma, 9), 1);
    m_stav.posunuto = false;
    EXPECT_EQ(m_data.CountUtvarPresuny(kFirma, 9), 0);
}

TEST_F(MesicniPolozkyTest, SettlementGroupBitIsSetOnceAndClearedOnce)
{
    zapis([&] {
        m_data.InsertDan(kFirma, 101, kBrezen, zarazeni(7, 7, 3));
        m_data.InsertDan(kFirma, 102, kBrezen, zarazeni(8, 8, 3));
        m_data.InsertDan(kFirma, 103, 902, zarazeni(7, 7, 3));
    });
    // Called outside `zapis`, so the method has to open and finish its own transaction; the depth
    // of 0 checked next shows that none is left open.
    m_data.SetUtvarVyuctGr(kFirma, 7, 1);
    m_data.SetUtvarVyuctGr(kFirma, 7, 1);
    EXPECT_EQ(m_data.GetTransScope().GetDepth(), 0);
    EXPECT_FALSE(m_data.GetTransScope().IsTransactionOpen());
    // 16387 is 3 + 16384: bit 0x4000 is added and the lower bits are kept. Calling twice must not
    // add it again, and department 8 and the February row must stay at 3.
    EXPECT_EQ(hodnota("SELECT informace FROM DAN WHERE pracovnik_id=101").toInt(), 16387);
    EXPECT_EQ(hodnota("SELECT informace FROM DAN WHERE pracovnik_id=102").toInt(), 3);
    EXPECT_EQ(hodnota("SELECT informace FROM DAN WHERE pracovnik_id=103").toInt(), 3);
    m_data.SetUtvarVyuctGr(kFirma, 7, 0);
    // The second clearing finds the bit already gone and must leave 3; a plain subtraction of
    // 16384 would go below zero.
    m_data.SetUtvarVyuctGr(kFirma, 7, 0);
    EXPECT_EQ(hodnota("SELECT informace FROM DAN WHERE pracovnik_id=101").toInt(), 3);
}

// ---- saving an item list against its reference copy ----

class UlozeniRozdiluTest : public DataSetTest
{
protected:
    void SetUp() override
    {
        DataSetTest::SetUp();
        InsertMzda(m_puvodni, polozka(1000, 1, 100));
        InsertMzda(m_puvodni, polozka(1100, 1, 200));
        InsertMzda(m_puvodni, polozka(1200, 1, 300));
        CDaoMzdyZapis zapisovac(DataCelek(m_data), kFirma, kPracovnik, kBrezen, 1);
        // Saving against an empty reference inserts every item. From here on the table equals
        // `m_puvodni`, which the tests rely on when they pass it as the reference copy.
        zapis([&] { SaveMzdyRozdil(m_puvodni, std::list<CBoMzdaS>(), zapisovac); });
        ASSERT_EQ(pocet("MZDA"), 3);
    }

    // Gives the whole table as one text sorted by code, such as "1000:100,1100:200,1200:300", so a
    // single comparison shows missing, extra and changed rows.
    QString hodnoty()
    {
        return hodnota("SELECT group_concat(kod || ':' || hodnota) FROM (SELECT kod, hodnota "
                       "FROM MZDA ORDER BY kod)")
            .toString();
    }

    // The reference copy, equal to the stored rows after `SetUp`. Tests edit a copy of it, since
    // the save finds its work by comparing the two lists and not by reading the table.
    std::list<CBoMzdaS> m_puvodni;
};

TEST_F(UlozeniRozdiluTest, InsertsNewItemsRewritesChangedOnesAndDeletesRemovedOnes)
{
    // A change made behind the save's back shows which rows the save rewrites.
    sql(QStringLiteral("UPDATE MZDA SET sazba=1 WHERE kod=1000"));
    std::list<CBoMzdaS> prace = m_puvodni;
    prace.front().hodnota = 150;             // 1000 changed
    prace.erase(std::next(prace.begin()));   // 1100 removed
    InsertMzda(prace, polozka(1050, 0, 55)); // new, numbered 1
    CDaoMzdyZapis zapisovac(DataCelek(m_data), kFirma, kPracovnik, kBrezen, 1);
    zapis([&] { SaveMzdyRozdil(prace, m_puvodni, zapisovac); });
    EXPECT_EQ(hodnoty(), QStringLiteral("1000:150,1050:55,1200:300"));
    // The 1 set directly is overwritten with the item's 1250 although just `hodnota` differed, so
    // a changed item is written as a whole row.
    EXPECT_EQ(pocet("MZDA", "kod=1000 AND sazba=1250"), 1); // rewritten from the item
    EXPECT_EQ(pocet("MZDA", "kod=1050 AND cislo=1"), 1);
}

TEST_F(UlozeniRozdiluTest, UnchangedItemsWriteNothing)
{
    sql(QStringLiteral("UPDATE MZDA SET sazba=1"));
    CDaoMzdyZapis zapisovac(DataCelek(m_data), kFirma, kPracovnik, kBrezen, 1);
    zapis([&] { SaveMzdyRozdil(m_puvodni, m_puvodni, zapisovac); });
    // All three rows keep the 1 set directly; had the save rewritten any of them, its `sazba`
    // would be 1250 again.
    EXPECT_EQ(pocet("MZDA", "sazba=1"), 3);
}

TEST_F(UlozeniRozdiluTest, ModesLimitTheSaveToWritesOrToDeletes)
{
    // Against the reference, 1000 is changed, 1300 is new, and 1100 and 1200 are missing, so each
    // mode has something to do and something to leave.
    std::list<CBoMzdaS> prace;
    InsertMzda(prace, polozka(1000, 1, 101));
    InsertMzda(prace, polozka(1300, 1, 400));
    CDaoMzdyZapis zapisovac(DataCelek(m_data), kFirma, kPracovnik, kBrezen, 1);
    // Mode 1 updates and inserts but leaves the removed items 1100 and 1200 in the table.
    zapis([&] { SaveMzdyRozdil(prace, m_puvodni, zapisovac, 1); });
    EXPECT_EQ(hodnoty(), QStringLiteral("1000:101,1100:200,1200:300,1300:400"));
    // Mode 2 deletes those two and writes nothing. The reference still lacks 1300, so an insert
    // tried here would meet the row stored by the first call.
    zapis([&] { SaveMzdyRozdil(prace, m_puvodni, zapisovac, 2); });
    EXPECT_EQ(hodnoty(), QStringLiteral("1000:101,1300:400"));
}

TEST_F(UlozeniRozdiluTest, AFailureInTheMiddleLeavesTheMonthAsItWas)
{
    // Announces the error to the fixture, as this test provokes one.
    m_chybyOcekavany = true;
    // Another program stored the row of the item the save is about to insert.
    sql(QStringLiteral("INSERT INTO MZDA (firma_id, pracovnik_id, cislo_pp, mesic, odkud, kod, "
                       "cislo, hodnota) VALUES (1, 100, 1, 903, 0, 1300, 1, 1)"));
    std::list<CBoMzdaS> prace = m_puvodni;
    prace.front().hodnota = 999;           // 1000 updated first
    prace.erase(std::next(prace.begin())); // then 1100 deleted
    InsertMzda(prace, polozka(1300));      // and 1300 inserted last: it fails
    CDaoMzdyZapis zapisovac(DataCelek(m_data), kFirma, kPracovnik, kBrezen, 1);
    // The update and the delete have already run when the insert meets the existing key. The old
    // values 100 and 200 in the final check show that both were undone together with it.
    EXPECT_THROW(zapis([&] { SaveMzdyRozdil(prace, m_puvodni, zapisovac); }), CDaoProgramEnd);
    EXPECT_EQ(m_handler.programEnds, 1);
    EXPECT_FALSE(m_data.GetTransScope().IsTransactionOpen());
    // 1300 keeps the value 1 of the other program's row, stored before the save began.
    EXPECT_EQ(hodnoty(), QStringLiteral("1000:100,1100:200,1200:300,1300:1"));
}

TEST_F(UlozeniRozdiluTest, EmployeeItemsAbsencesAndDeductionsTakeTheirOwnTables)
{
    std::list<CBoMzdaS> dane;
    InsertMzda(dane, polozka(3004));
    std::list<CBoNeprS> neprit;
    // Given as number 0, the absence is numbered on entering the list, which is why the row is
    // looked up with `cislo=1`.
    InsertMzda(neprit, nepritomnost(2400, 0));
    std::list<CBoSrazkaS> srazky;
    InsertMzda(srazky, CBoSrazkaS(CAoObdobi(), 3, 9, 0, 0, {}, polozka(5000)));
    // A writer without a relation puts wage items into DAN, while one with a relation puts them
    // into MZDA, as in the tests above; absences and deductions are told apart by their item type.
    CDaoMzdyZapis zamestnanec(DataCelek(m_data), kFirma, kPracovnik, kBrezen);
    CDaoMzdyZapis pomer(DataCelek(m_data), kFirma, kPracovnik, kBrezen, 2);
    zapis([&] {
        SaveMzdyRozdil(dane, {}, zamestnanec);
        SaveMzdyRozdil(srazky, {}, zamestnanec);
        SaveMzdyRozdil(neprit, {}, pomer);
    });
    EXPECT_EQ(pocet("DAN", "kod=3004"), 1);
    EXPECT_EQ(pocet("SRAZKA", "kod=5000 AND bspoj_id=9"), 1);
    EXPECT_EQ(pocet("NEPRIT", "kod=2400 AND cislo_pp=2 AND cislo=1"), 1);

    // Without a relation there is nowhere to put an absence.
    EXPECT_THROW(SaveMzdyRozdil(neprit, {}, zamestnanec), std::logic_error);
}

// ---- pieces of one absence across months ----

class NavazujiciNepritomnostTest : public DataSetTest
{
protected:
    void vloz(quint16 mesic, quint8 odkud, quint8 cislo, qint32 hodnota, quint16 informace,
              const COleDateTime& zacatek)
    {
        CBoNeprS n = nepritomnost(2400, cislo);
        // The origin names the month a correction belongs to, and 0 marks an ordinary piece. In a
        // row of 1002, origin 12 means 912 and origin 1 means 1001.
        n.odkud = odkud;
        n.hodnota = hodnota;
        n.informace = informace;
        // Two numbers packed into one, 2 in the upper half and 100 in the lower; the test of
        // corrections checks that each half is summed.
        n.pocjed = (2 << 16) | 100;
        n.zacatek = zacatek;
        zapis([&] { m_data.InsertNeprit(kFirma, kPracovnik, mesic, 1, n); });
    }

    std::vector<std::tuple<quint16, quint8, qint32>> nacti()
    {
        CBoNeprNavazSeznam seznam;
        m_data.LoadNepritNavaz(kFirma, kPracovnik, 1, 2400, seznam);
        std::vector<std::tuple<quint16, quint8, qint32>> result;
        for (const CBoNeprNavazS& p : seznam) {
            // A correction must come out under the month it corrects, so no piece in the finished
            // list may still carry an origin.
            EXPECT_EQ(p.odkud, 0);
            result.emplace_back(p.mesic, p.cislo, p.hodnota);
        }
        return result;
    }
};

TEST_F(NavazujiciNepritomnostTest, PiecesComeInMonthOrderAndLaterPiecesStayOut)
{
    // Stored in the wrong order on purpose, April before March, so the order of the result can't
    // come from the order of the inserts.
    vloz(904, 0, 1, 40, 0, InitDatum(2009, 4, 1));
    vloz(903, 0, 1, 30, 0, InitDatum(2009, 3, 20));
    vloz(903, 0, 2, 31, 0, InitDatum(2009, 4, 2)); // begins after its month
    using Kus = std::tuple<quint16, quint8, qint32>;
    EXPECT_EQ(nacti(), (std::vector<Kus>{{903, 1, 30}, {904, 1, 40}}));
}

TEST_F(NavazujiciNepritomnostTest, CorrectionsOfLaterMonthsAddRemoveOrJoin)
{
    vloz(912, 0, 1, 100, 0, InitDatum(2009, 12, 1));
    vloz(1001, 0, 1, 200, 0, InitDatum(2010, 1, 1));
    vloz(1001, 0, 2, 210, 0, InitDatum(2010, 1, 5));
    vloz(1002, 12, 1, 5, 0x0001, InitDatum(2009, 12, 1)); // adds to 912/1
    vloz(1002, 1, 2, -210, 0, InitDatum(2010, 1, 5));     // removes 1001/2
    vloz(1002, 1, 3, 7, 0x0001, InitDatum(2010, 1, 20));  // matches nothing: joins
    using Kus = std::tuple<quint16, quint8, qint32>;
    // 100 + 5 gives 105 for piece 912/1, and 210 cancelled by -210 takes 1001/2 out of the list
    // altogether. The unmatched piece 3 appears under 1001, the month it corrects, and not under
    // 1002 where it was stored.
    EXPECT_EQ(nacti(), (std::vector<Kus>{{912, 1, 105}, {1001, 1, 200}, {1001, 3, 7}}));

    CBoNeprNavazSeznam seznam;
    m_data.LoadNepritNavaz(kFirma, kPracovnik, 1, 2400, seznam);
    const CBoNeprNavazS& secteny = *seznam.begin();
    EXPECT_EQ(secteny.pocjed, (4 << 16) | 200); // halves summed one by one
    // 3 days of the piece and 3 of its correction, both from `nepritomnost`.
    EXPECT_EQ(secteny.prac_dny, 6);
    // The correction carried the bit 0x0001, the piece it was added to did not; the sum keeps the
    // piece's own state.
    EXPECT_EQ(secteny.informace & 0x0001, 0);
}

TEST(NavazujiciSeznamTest, UnnumberedPiecesOfOneMonthAreNumberedInTurn)
{
    CBoNeprNavazSeznam seznam;
    // Both pieces arrive with number 0 and are alike otherwise; they must become two entries, 1
    // and 2, and not be merged into one.
    for (int i = 0; i < 2; ++i)
        CDaoZulpasDataPracovnik::MergeNepritNavaz(CBoNeprNavazS(nepritomnost(2400, 0), 903),
                                                  seznam);
    // Number 1 now matches the first entry, so this piece is merged into it and the count stays at
    // two.
    CDaoZulpasDataPracovnik::MergeNepritNavaz(CBoNeprNavazS(nepritomnost(2400, 1), 903), seznam);
    ASSERT_EQ(seznam.GetCount(), 2u);
    EXPECT_EQ(seznam.begin()->cislo, 1);
    EXPECT_EQ(std::next(seznam.begin())->cislo, 2);
}

TEST(SrazkaCilTest, WayOfPaymentChoosesTheTarget)
{
    // The last three arguments are the address, the bank connection and the organisation, in that
    // order; their values 1, 2 and 3 show which one was taken. A way without a target, such as 6,
    // gives 0.
    EXPECT_EQ(CDaoZulpasDataPracovnik::GetSrazkaCil(2, 1, 2, 3), 1);
    EXPECT_EQ(CDaoZulpasDataPracovnik::GetSrazkaCil(3, 1, 2, 3), 2);
    EXPECT_EQ(CDaoZulpasDataPracovnik::GetSrazkaCil(5, 1, 2, 3), 3);
    EXPECT_EQ(CDaoZulpasDataPracovnik::GetSrazkaCil(6, 1, 2, 3), 0);
    EXPECT_EQ(CDaoZulpasDataPracovnik::GetSrazkaOrg(4, 9), 9);
    // The way back for a single column: an id is handed on when the way of payment belongs to that
    // column, and 0 otherwise, as way 3 pays to a bank connection and not to an address.
    EXPECT_EQ(CDaoZulpasDataPracovnik::GetSrazkaAdresa(3, 9), 0);
}

} // namespace
