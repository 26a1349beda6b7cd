// Cost objects, divisions and units of the data-access object, and the unit administration, on
// a new SQLite data set.

#include "DaoSluzbyTestSupport.h"
#include "common/CItemList.h"
#include "common/CListRows.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoDivizeHodnoty.h"
#include "db/CDaoStredCinnZakHodnoty.h"
#include "db/CDaoUtvarHodnoty.h"
#include "db/CDaoValutyTexty.h"
#include "db/CDaoZulpasDataFirma.h"

#include <functional>
#include <vector>

namespace {

// Builds a cost object of whatever kind is passed, not just a centre. A null date leaves that end
// of the validity open.
CDaoStredCinnZakHodnoty stredisko(quint8 druh, const QString& nazev,
                                  const COleDateTime& od = InitDatumNull(),
                                  const COleDateTime& do_ = InitDatumNull())
{
    CDaoStredCinnZakHodnoty h;
    h.druh = druh;
    h.nazev = nazev;
    h.platnost_od = od;
    h.platnost_do = do_;
    return h;
}

// User 0 means no responsible user, and group 0 means the unit is in neither of the groups 1 and 2
// that the tests tell apart.
CDaoUtvarHodnoty utvar(const QString& nazev, qint32 uzivatel = 0, quint8 skupina = 0)
{
    CDaoUtvarHodnoty h;
    h.utvnazev = nazev;
    h.uzivatel_id = uzivatel;
    h.vyuctgr = skupina;
    return h;
}

// Keeps the order of the items, so comparing the result checks sorting as well as content.
QStringList comboTexts(const CItemList& combo)
{
    QStringList texts;
    for (int i = 0; i < combo.Count(); ++i)
        texts.append(combo.Text(i));
    return texts;
}

QStringList rowTexts(const CListRows& list, int row)
{
    return list.Rows().value(row).texts;
}

class UtvaryTest : public SluzbyDataSetTest
{
protected:
    // Returns the new key from inside the committed block. With cache set to false the row exists
    // in the table alone, which lets a test prove that a later call really reads the database.
    qint32 insertStred(const CDaoStredCinnZakHodnoty& h, bool cache = true)
    {
        qint32 id = 0;
        committed([&] { id = data.InsertStredCinnZak(cache, 1, h); });
        return id;
    }
    qint32 insertUtvar(const CDaoUtvarHodnoty& h, bool cache = true)
    {
        qint32 id = 0;
        committed([&] { id = data.InsertUtvar(cache, 1, h); });
        return id;
    }
    // Adds one payroll item to the given table. The extra columns and values are pasted straight
    // behind the fixed ones, so both strings must begin with a comma, as in ", cislo_stred" and ",
    // 5". They must also match in number and order.
    void item(const char* table, quint16 mesic, qint32 kod, qint32 cislo, const QString& columns,
              const QString& values)
    {
        // Gives each inserted row its own worker number, so rows that agree in month and code
        // still differ. The counter is static and keeps running across tests, so no test may rely
        // on its value.
        static int pracovnik = 0;
        exec(QStringLiteral("INSERT INTO %1 (firma_id, pracovnik_id, cislo_pp, mesic, odkud, kod, "
                            "cislo%2) VALUES (1, %3, 1, %4, 0, %5, %6%7)")
                 .arg(QLatin1String(table), columns)
                 .arg(++pracovnik)
                 .arg(mesic)
                 .arg(kod)
                 .arg(cislo)
                 .arg(values));
    }
    // Works like item() for the DAN table, which is filled without cislo_pp and with cislo fixed
    // at 1. Its worker counter is separate from the one in item().
    void dan(quint16 mesic, qint32 kod, const QString& columns, const QString& values)
    {
        static int pracovnik = 0;
        exec(QStringLiteral("INSERT INTO DAN (firma_id, pracovnik_id, mesic, odkud, kod, cislo%1) "
                            "VALUES (1, %2, %3, 0, %4, 1%5)")
                 .arg(columns)
                 .arg(++pracovnik)
                 .arg(mesic)
                 .arg(kod)
                 .arg(values));
    }
};

} // namespace

// ---- cost objects ----

TEST_F(UtvaryTest, CostObjectRoundTripWithNullDivisionAndPlaceTexts)
{
    CDaoStredCinnZakHodnoty h = stredisko(CDaoZulpasDataFirma::kDruhStred, QStringLiteral("Dílna"),
                                          InitDatum(2008, 1, 1), InitDatum(2010, 12, 31));
    h.ucetni_kod = QStringLiteral("311;A");
    h.stat_nuts = QStringLiteral("CZ064");
    h.druh_zar = 7;
    h.bezny_md = 12345;
    h.bezny_dal = -5;
    // The note is stored unchanged with both lines. The cached entry additionally holds a part
    // taken from the second line: "Brno" arrives in poznamka_nm, while poznamka_no stays empty.
    h.poznamka = QStringLiteral("poznámka\r\nFU5459:NM:Brno");
    const qint32 id = insertStred(h);
    ASSERT_GT(id, 0);
    // A cost object without a division is stored with NULL, not 0. Loading turns the NULL back
    // into 0.
    EXPECT_EQ(value(QStringLiteral("SELECT divize_id IS NULL FROM STRED_CINZAK")).toInt(), 1);

    CDaoStredCinnZakHodnoty back;
    // Starts from 99 so that the 0 expected below proves the load writes the field even when the
    // column is NULL.
    back.divize_id = 99;
    ASSERT_EQ(data.LoadStredCinnZak(1, id, &back), 1);
    EXPECT_EQ(back.druh, CDaoZulpasDataFirma::kDruhStred);
    EXPECT_EQ(back.nazev, h.nazev);
    EXPECT_EQ(back.ucetni_kod, h.ucetni_kod);
    EXPECT_EQ(back.stat_nuts, h.stat_nuts);
    EXPECT_EQ(back.druh_zar, 7);
    EXPECT_EQ(back.divize_id, 0);
    EXPECT_TRUE(IsDatumEqual(back.platnost_od, h.platnost_od));
    EXPECT_TRUE(IsDatumEqual(back.platnost_do, h.platnost_do));
    EXPECT_EQ(back.bezny_md, 12345);
    EXPECT_EQ(back.bezny_dal, -5);
    EXPECT_EQ(back.poznamka, h.poznamka);
    EXPECT_EQ(data.LoadStredCinnZak(1, id + 1, &back), 0);
    EXPECT_EQ(back.nazev, h.nazev) << "a missing row leaves the outputs alone";

    // The insert cached the entry.
    EXPECT_EQ(data.GetStredText(id), QStringLiteral("Dílna"));
    EXPECT_EQ(data.GetStredUcetniKod(id), QStringLiteral("311;A"));
    // Takes the part of the accounting code before the semicolon, so "311;A" gives "311".
    EXPECT_EQ(data.GetStredUcetniKodCast(id), QStringLiteral("311"));
    EXPECT_EQ(data.GetStredDruhZar(id), 7);
    ASSERT_NE(data.FindStred(id), nullptr);
    EXPECT_EQ(data.FindStred(id)->poznamka_nm, QStringLiteral("Brno"));
    EXPECT_EQ(data.FindStred(id)->poznamka_no, QString());
    EXPECT_EQ(data.FindZdroj(id), nullptr) << "one cache per kind";
}

TEST_F(UtvaryTest, LookupReadsAMissOnceAndCachesIt)
{
    // Raw SQL bypasses the cache. Row 7 is a centre of firm 1, and row 8 has the same kind but
    // belongs to firm 2.
    exec("INSERT INTO STRED_CINZAK (firma_id, strcinzak_id, druh, nazev, divize_id) "
         "VALUES (1, 7, 100, 'Sklad', 3), (2, 8, 100, 'Cizí', 0)");
    // The Get call looks in the cache alone and finds nothing. The Lookup call after it reads the
    // table and keeps the entry, so the same Get then succeeds and the division is known too.
    EXPECT_EQ(data.GetStredText(7), QString());
    EXPECT_EQ(data.LookupStredText(7), QStringLiteral("Sklad"));
    EXPECT_EQ(data.GetStredText(7), QStringLiteral("Sklad"));
    EXPECT_EQ(data.GetStredDivizeId(7), 3);
    EXPECT_EQ(data.LookupStredText(8), QString()) << "another firm's row";
    EXPECT_EQ(data.LookupCinnostText(7), QString()) << "the row is of another kind";
    EXPECT_EQ(data.LookupStredDivizeId(12), 0);
}

TEST_F(UtvaryTest, UpdateKeepsTheKindAndDeleteUncaches)
{
    const qint32 id = insertStred(stredisko(CDaoZulpasDataFirma::kDruhCinnost, "Montáž"));
    // Carries a different kind from the stored row on purpose. The update must ignore it: the kind
    // stays 101 and the entry stays in the activity cache, with nothing added to the centre cache.
    CDaoStredCinnZakHodnoty zmena = stredisko(CDaoZulpasDataFirma::kDruhStred, "Servis");
    zmena.divize_id = 4;
    data.UpdateStredCinnZak(true, 1, id, zmena);
    EXPECT_EQ(value("SELECT druh || nazev || divize_id FROM STRED_CINZAK").toString(),
              QStringLiteral("101Servis4"))
        << "committed by its own scope, kind unchanged";
    EXPECT_EQ(data.GetCinnostText(id), QStringLiteral("Servis"));
    EXPECT_EQ(data.FindStred(id), nullptr);

    // This update has no parameter for the division, so the 4 written before must survive, giving
    // "Útvarový4". The cached accounting code changes along with the row.
    data.UpdateStredZUtvaru(true, 1, id, "Útvarový", "500", "CZ0", 2, InitDatumNull(),
                            InitDatumNull());
    EXPECT_EQ(value("SELECT nazev || divize_id FROM STRED_CINZAK").toString(),
              QStringLiteral("Útvarový4"));
    EXPECT_EQ(data.GetCinnostUcetniKod(id), QStringLiteral("500"));

    data.DeleteStredCinnZak(true, 1, id);
    EXPECT_EQ(value("SELECT COUNT(*) FROM STRED_CINZAK").toInt(), 0);
    EXPECT_EQ(data.GetCinnostText(id), QString());
}

TEST_F(UtvaryTest, FindByNameGivesTheLowerIdAndFirstIdTheLowest)
{
    const qint32 first = insertStred(stredisko(CDaoZulpasDataFirma::kDruhZakazka, "Stejná"));
    const qint32 second = insertStred(stredisko(CDaoZulpasDataFirma::kDruhZakazka, "Stejná"));
    ASSERT_LT(first, second);
    EXPECT_EQ(data.FindZakazkaId(QStringLiteral("Stejná")), first);
    EXPECT_EQ(data.FindZakazkaId(QStringLiteral("stejná")), 0) << "case-sensitive";
    EXPECT_EQ(data.GetPrvniZakazkaId(), first);
    // Orders exist by now but no centre does, so the first id is determined per kind and is 0 when
    // the kind has no rows.
    EXPECT_EQ(data.GetPrvniStredId(), 0);
}

TEST_F(UtvaryTest, CombosOfferValidEntriesAndTheSelectedOne)
{
    const qint32 platny = insertStred(stredisko(CDaoZulpasDataFirma::kDruhZdroj, "Platný"), false);
    // Ended on the last day of 2008, before the period in use, while the next source starts on 1
    // April 2009, after it. That leaves one valid source for the first fill.
    const qint32 prosly = insertStred(stredisko(CDaoZulpasDataFirma::kDruhZdroj, "Prošlý",
                                                InitDatumNull(), InitDatum(2008, 12, 31)),
                                      false);
    insertStred(stredisko(CDaoZulpasDataFirma::kDruhZdroj, "Budoucí", InitDatum(2009, 4, 1)),
                false);
    insertStred(stredisko(CDaoZulpasDataFirma::kDruhStred, "Středisko"), false);

    CItemList combo;
    EXPECT_EQ(data.FillComboZdroj(&combo, 1, 0), platny) << "exactly one item added";
    EXPECT_EQ(comboTexts(combo), QStringList{"Platný"});
    EXPECT_EQ(combo.Code(0), quint32(platny));

    combo.ResetContent();
    // An expired entry is still offered when it is the selected one. Two items are added, so the
    // result is 0 instead of a key.
    EXPECT_EQ(data.FillComboZdroj(&combo, 1, prosly), 0);
    EXPECT_EQ(comboTexts(combo), (QStringList{"Platný", "Prošlý"}));

    // The period in use decides: in May 2009 the future source is valid too.
    stav.vUziti = CAoObdobi(5, 2009);
    CItemList list;
    EXPECT_EQ(data.FillListBoxZdroj(&list, 1, 0), 0);
    EXPECT_EQ(list.Count(), 2);

    combo.ResetContent();
    // Combines the kinds in one list. The expired source is missing again because nothing is
    // selected, and three added items give 0.
    EXPECT_EQ(data.FillComboStredCinnZak(&combo, 1, 0), 0);
    EXPECT_EQ(comboTexts(combo), (QStringList{"Platný", "Budoucí", "Středisko"}))
        << "sources first, then centres";
}

// Rows are inserted out of order on purpose. The list puts centres first, then orders, then
// sources, which differs from the combined combo, where sources lead.
TEST_F(UtvaryTest, ConfigurationListIsSortedByKindAndName)
{
    CDaoStredCinnZakHodnoty zdroj = stredisko(CDaoZulpasDataFirma::kDruhZdroj, "Zdroj");
    zdroj.poznamka = QStringLiteral("a\r\nb");
    const qint32 zdrojId = insertStred(zdroj);
    insertStred(stredisko(CDaoZulpasDataFirma::kDruhStred, "B"));
    insertStred(stredisko(CDaoZulpasDataFirma::kDruhStred, "A"));
    insertStred(stredisko(CDaoZulpasDataFirma::kDruhZakazka, "Zakázka"));

    CListRows list(3);
    // The four numbers after the list are images chosen by kind: the source row shows 1 and the
    // centre row shows 2. The result is the number of rows filled.
    EXPECT_EQ(data.FillListStredCinnZak(&list, 1, 2, 3, 4), 4);
    EXPECT_EQ(rowTexts(list, 0)[0], QStringLiteral("A"));
    EXPECT_EQ(rowTexts(list, 1)[0], QStringLiteral("B"));
    EXPECT_EQ(rowTexts(list, 2)[0], QStringLiteral("Zakázka"));
    // The line break in the note is shown as "; " so that it fits on one row.
    EXPECT_EQ(rowTexts(list, 3), (QStringList{"Zdroj", "", "a; b"}));
    EXPECT_EQ(list.ItemData(3), zdrojId);
    EXPECT_EQ(list.Image(3), 1);
    EXPECT_EQ(list.Image(0), 2);

    EXPECT_EQ(data.FillListStredCinnZak(nullptr, 1, 2, 3, 4), 0) << "every row refused";
}

TEST_F(UtvaryTest, DeleteCheckLooksAtTheCurrentMonthsItems)
{
    // With a single centre the answer is 0 whatever refers to it. A second centre must exist
    // before the checks below can test the references themselves.
    const qint32 id = insertStred(stredisko(CDaoZulpasDataFirma::kDruhStred, "Jediné"));
    EXPECT_EQ(data.CanDeleteStredCinnZak(1, id), 0) << "the last centre stays";
    insertStred(stredisko(CDaoZulpasDataFirma::kDruhStred, "Druhé"));
    EXPECT_EQ(data.CanDeleteStredCinnZak(1, id), 1);
    EXPECT_EQ(data.CanDeleteStredCinnZak(1, 999), 1) << "a missing cost object";

    // One payroll item and the expected answer: 1 when the cost object may be deleted, 0 when the
    // item blocks it.
    struct Case
    {
        const char* table;
        quint16 mesic;
        qint32 kod;
        qint32 cislo;
        int expected;
    };
    // Each of the first three cases misses one condition: the month, the item number or the code
    // range. The last meets them all in the other table and blocks the delete.
    const Case cases[] = {
        {"MZDA", 902, 1000, 1, 1}, // last month
        {"MZDA", 903, 1000, 2, 1}, // another item number
        {"MZDA", 903, 7000, 1, 1}, // outside the codes
        {"NEPRIT", 903, 2000, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.table).arg(c.kod).arg(c.cislo).toStdString());
        // Both tables are emptied before each case, since an item left from an earlier one could
        // decide the answer.
        exec("DELETE FROM MZDA");
        exec("DELETE FROM NEPRIT");
        item(c.table, c.mesic, c.kod, c.cislo, QStringLiteral(", cislo_stred"),
             QStringLiteral(", %1").arg(id));
        EXPECT_EQ(data.CanDeleteStredCinnZak(1, id), c.expected);
    }
    // The last case left a blocking item. Without removing it, the following check could not
    // return 1.
    exec("DELETE FROM NEPRIT");
    // Code 3020 does not block, but 6101 below does. The id is that of a centre although it stands
    // in the order column, so the check does not depend on the kind matching the column.
    dan(903, 3020, QStringLiteral(", cislo_zakazka"), QStringLiteral(", %1").arg(id));
    EXPECT_EQ(data.CanDeleteStredCinnZak(1, id), 1);
    dan(903, 6101, QStringLiteral(", cislo_zakazka"), QStringLiteral(", %1").arg(id));
    EXPECT_EQ(data.CanDeleteStredCinnZak(1, id), 0);
    EXPECT_TRUE(handler.errors.isEmpty());
}

// ---- divisions ----

TEST_F(UtvaryTest, DivisionsCacheOnlyWhenTheTableHasRows)
{
    EXPECT_EQ(data.GetDivizeIdProStred(0), 0);
    CItemList combo;
    EXPECT_EQ(data.FillComboDivize(&combo, 1, 0), 0);
    EXPECT_FALSE(data.m_divizeLoaded) << "an empty table is read again next time";

    CDaoDivizeHodnoty h;
    h.diviznazev = QStringLiteral("Sever");
    h.platnost_od = InitDatum(2001, 1, 1);
    qint32 id = 0;
    // Inserted without touching the cache, so the fill that follows has to read the table again.
    // It finds one division, returns its key and marks the divisions as loaded.
    committed([&] { id = data.InsertDivizeStred(false, 1, h); });
    EXPECT_EQ(value("SELECT platnost_do IS NULL FROM DIVIZE_STRED").toInt(), 1);
    EXPECT_EQ(data.FillComboDivize(&combo, 1, 0), id);
    EXPECT_TRUE(data.m_divizeLoaded);
    // Centre 0 gave 0 while no division existed. With a single division in the table it now gives
    // that division.
    EXPECT_EQ(data.GetDivizeIdProStred(0), id);

    CDaoStredCinnZakHodnoty stred = stredisko(CDaoZulpasDataFirma::kDruhStred, "V divizi");
    stred.divize_id = id;
    // The centre is not cached here, so finding its division below requires a read from the table.
    const qint32 stredId = insertStred(stred, false);
    EXPECT_EQ(data.CountStredDivize(1, id), 1);
    EXPECT_EQ(data.GetDivizeIdProStred(stredId), id) << "read on a miss";

    h.diviznazev = QStringLiteral("Jih");
    h.ucetni_kod = QStringLiteral("9;8");
    data.UpdateDivizeStred(true, 1, id, h);
    EXPECT_EQ(data.GetDivizeText(id), QStringLiteral("Jih"));
    EXPECT_EQ(data.GetDivizeUcetniKodCast(id), QStringLiteral("9"));
    EXPECT_EQ(data.FindDivizeId(QStringLiteral("Jih")), id);

    CListRows list(3);
    EXPECT_EQ(data.FillListDivize(&list, 5), 1);
    EXPECT_EQ(rowTexts(list, 0), (QStringList{"Jih", "9;8", ""}));

    // Removes the division and its cache entry but does not touch the centres. The centre still
    // holds the deleted id, which is why the count below remains 1.
    data.DeleteDivizeStred(true, 1, id);
    EXPECT_EQ(data.FindDivize(id), nullptr);
    EXPECT_EQ(data.CountStredDivize(1, id), 1) << "its centres stay";
}

// ---- units ----

TEST_F(UtvaryTest, UnitInsertStoresNullCostObjectsAndCreatesPaymentRows)
{
    CDaoUtvarHodnoty h = utvar(QStringLiteral("Výroba"), 5, 1);
    h.personal_id = 11;
    h.prohlizet_id = 12;
    h.omezproh_id = 13;
    h.referzp_id = 14;
    h.zdroj_id = 21;
    h.zeme_cislo = 3;
    const qint32 id = insertUtvar(h, false);
    ASSERT_GT(id, 0);
    // Joins two flags into one text: 1 because the centre is NULL, 0 because the source is 21,
    // together "10".
    EXPECT_EQ(value("SELECT (stred_id IS NULL) || (zdroj_id IS NULL) FROM UTVAR").toString(),
              QStringLiteral("10"));
    EXPECT_GT(
        value(QStringLiteral("SELECT COUNT(*) FROM PLATBY_UTVARY WHERE utvar_id = %1").arg(id))
            .toInt(),
        0)
        << "payment rows also without cache update";
    EXPECT_EQ(data.FindUtvar(id), nullptr);

    CDaoUtvarHodnoty back;
    ASSERT_EQ(data.LoadUtvar(1, id, &back), 1);
    EXPECT_EQ(back.utvnazev, h.utvnazev);
    EXPECT_EQ(back.personal_id, 11);
    EXPECT_EQ(back.prohlizet_id, 12);
    EXPECT_EQ(back.omezproh_id, 13);
    EXPECT_EQ(back.referzp_id, 14);
    EXPECT_EQ(back.zdroj_id, 21);
    EXPECT_EQ(back.stred_id, 0);
    EXPECT_EQ(back.vyuctgr, 1);

    // The lookup brings the uncached unit into the cache. The Get and Find calls below rely on it,
    // so this line has to come before them.
    EXPECT_EQ(data.LookupUtvarText(id), QStringLiteral("Výroba"));
    EXPECT_EQ(data.GetUtvarStred(id), 0);
    EXPECT_EQ(data.GetUtvarZdroj(id), 21);
    EXPECT_EQ(data.GetUtvarZeme(id), 3);
    EXPECT_EQ(data.FindUtvarIdPodleZeme(3), id);
    EXPECT_TRUE(data.IsUtvarSkupina1(id));
    // The single unit belongs to group 1, so there is none outside that group.
    EXPECT_FALSE(data.IsBezSkupiny1());

    h.stred_id = 8;
    h.utvnazev = QStringLiteral("Výroba 2");
    data.UpdateUtvar(true, 1, id, h);
    // The name "Výroba 2" followed by the centre 8 reads as "Výroba 28".
    EXPECT_EQ(value("SELECT utvnazev || stred_id FROM UTVAR").toString(),
              QStringLiteral("Výroba 28"));
    EXPECT_EQ(data.GetUtvarStred(id), 8);

    // Deletes the unit together with its payment rows and its cache entry. The two counts and the
    // failed find check one part each.
    data.DeleteUtvar(true, 1, id);
    EXPECT_EQ(value("SELECT COUNT(*) FROM PLATBY_UTVARY").toInt(), 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM UTVAR").toInt(), 0);
    EXPECT_EQ(data.FindUtvar(id), nullptr);
}

TEST_F(UtvaryTest, FailedUnitDeleteLeavesThePaymentRows)
{
    const qint32 id = insertUtvar(utvar(QStringLiteral("Sklad")));
    const int platby = value("SELECT COUNT(*) FROM PLATBY_UTVARY").toInt();
    ASSERT_GT(platby, 0);
    exec("ALTER TABLE UTVAR RENAME TO UTVAR_JINAK"); // the unit's delete must fail
    EXPECT_THROW(data.DeleteUtvar(true, 1, id), CDaoProgramEnd);
    EXPECT_EQ(handler.programEnds, 1);
    // The same number of payment rows as before shows that the delete is all or nothing. Depth 0
    // shows that the transaction scope was closed although an exception left the call.
    EXPECT_EQ(value("SELECT COUNT(*) FROM PLATBY_UTVARY").toInt(), platby);
    EXPECT_EQ(data.GetTransScope().GetDepth(), 0);
}

TEST_F(UtvaryTest, UnitFillersFollowScopeGroupAndResponsibleUser)
{
    data.m_omezeniUtvar = 3; // the user sees the units he is responsible for
    // The four units cover users 3 and 5 and groups 0, 1 and 2, so each fill below can be told
    // apart by the names it returns. None is cached on insert.
    const qint32 moje = insertUtvar(utvar(QStringLiteral("Moje"), 3), false);
    const qint32 cizi = insertUtvar(utvar(QStringLiteral("Cizí"), 5), false);
    const qint32 skupina1 = insertUtvar(utvar(QStringLiteral("Záloha"), 3, 1), false);
    const qint32 skupina2 = insertUtvar(utvar(QStringLiteral("Dvojka"), 5, 2), false);

    CItemList combo;
    EXPECT_EQ(data.FillComboUtvar(&combo, 1, 0, 0), 0);
    EXPECT_EQ(comboTexts(combo), (QStringList{"Moje", "Záloha"}));
    combo.ResetContent();
    // A selected unit is offered even though another user is responsible for it.
    data.FillComboUtvar(&combo, 1, 0, cizi);
    EXPECT_EQ(comboTexts(combo), (QStringList{"Moje", "Cizí", "Záloha"}));
    combo.ResetContent();
    // Here the user passed in decides, not the restriction to user 3 set above, so both units of
    // user 5 appear.
    EXPECT_EQ(data.FillComboUtvarUzivatel(&combo, 1, 5), 0);
    EXPECT_EQ(comboTexts(combo), (QStringList{"Cizí", "Dvojka"}));

    combo.ResetContent();
    EXPECT_EQ(data.FillComboUtvarSkupina(&combo, 1, 0, skupina1, false), moje)
        << "the selected unit of group 1 fails the group test";
    combo.ResetContent();
    // The selected unit of user 5 passes despite the restriction, because group 2 counts as
    // outside group 1. Being selected lifts the user restriction but not the group test.
    data.FillComboUtvarSkupina(&combo, 1, 0, skupina2, false);
    EXPECT_EQ(comboTexts(combo), (QStringList{"Moje", "Dvojka"}));
    combo.ResetContent();
    EXPECT_EQ(data.FillComboUtvarSkupina(&combo, 1, 0, 0, true), skupina1);

    combo.ResetContent();
    EXPECT_EQ(data.FillComboUtvarUzivSkupina(&combo, 1, 5, false), cizi) << "group 2 never passes";
    EXPECT_EQ(data.CountUtvaryJinychUzivatelu(3), 2);
    EXPECT_EQ(data.CountUtvary(1, 5), 2);
    // User 0 stands for all users, so all four units are counted.
    EXPECT_EQ(data.CountUtvary(1, 0), 4);
}

// ---- unit administration ----

namespace {

// Supplies fixed country and currency texts in place of real data. Country 5 has no city and
// country 6 has one, so both forms of the list column can be checked. Other countries return false
// and leave the outputs untouched.
class Valuty : public CDaoValutyTexty
{
public:
    bool GetZemeText(qint16 zeme, QString& nazev, QString& mesto) const override
    {
        if (zeme == 5) {
            nazev = QStringLiteral("Rakousko");
            return true;
        }
        if (zeme == 6) {
            nazev = QStringLiteral("Spolková republika Německo");
            mesto = QStringLiteral("Berlín");
            return true;
        }
        return false;
    }
    qint16 FindZemeValuta(qint16) const override { return 978; }
    QString GetValutaText(qint16 valuta) const override
    {
        return valuta == 978 ? QStringLiteral("EUR") : QString();
    }
};

} // namespace

TEST_F(UtvaryTest, UnitListShowsUsersAssignmentsAndCountries)
{
    exec("INSERT INTO UZIVATEL (firma_id, uuzivatel_id, uzivjmeno, uzivfunkce) "
         "VALUES (1, 3, 'novak', 2)");
    CDaoUtvarHodnoty rakousko = utvar(QStringLiteral("A Vídeň"), 3);
    rakousko.zeme_cislo = 5;
    CDaoUtvarHodnoty nemecko = utvar(QStringLiteral("B Berlín"));
    nemecko.zeme_cislo = 6;
    CDaoUtvarHodnoty domaci = utvar(QStringLiteral("C Praha"));
    domaci.zeme_cislo = 1;
    domaci.poznamka = QStringLiteral("x\r\ny");
    const qint32 a = insertUtvar(rakousko);
    const qint32 b = insertUtvar(nemecko);
    insertUtvar(domaci);
    // Two rows of the current month name the first unit in sazba, so its list row shows 2. For the
    // second unit, one row is a month older and the other uses hodnota; neither is counted, and a
    // zero count is shown as an empty text.
    dan(903, 6100, QStringLiteral(", sazba"), QStringLiteral(", %1").arg(a));
    dan(903, 6100, QStringLiteral(", sazba"), QStringLiteral(", %1").arg(a));
    dan(902, 6100, QStringLiteral(", sazba"), QStringLiteral(", %1").arg(b));
    dan(903, 6100, QStringLiteral(", hodnota"), QStringLiteral(", %1").arg(b));

    Valuty valuty;
    CListRows list(5);
    EXPECT_EQ(data.FillListUtvary(&list, 2, &valuty), 3);
    EXPECT_EQ(rowTexts(list, 0),
              (QStringList{"A Vídeň", "", "novak", "2", "[EUR] Rakousko             "}));
    // The country name is cut to 20 characters, so "Spolková republika Německo" ends at "N". A
    // shorter name such as "Rakousko" is filled up with blanks. The city follows in brackets when
    // there is one.
    EXPECT_EQ(rowTexts(list, 1),
              (QStringList{"B Berlín", "", "", "", "[EUR] Spolková republika N [Berlín]"}));
    EXPECT_EQ(rowTexts(list, 2), (QStringList{"C Praha", "", "", "", "x; y"}));
    EXPECT_EQ(list.ItemData(0), a);

    EXPECT_EQ(data.SetListUtvarRow(&list, b, 2, 1, nullptr), 1);
    EXPECT_EQ(rowTexts(list, 1), (QStringList{"B Berlín", "", "", "0", ""}))
        << "a refreshed row counts 0; without the currency state the note shows";
    // An unknown unit gives 0 and leaves the existing rows as they were.
    EXPECT_EQ(data.SetListUtvarRow(&list, 999, 2, 1, &valuty), 0);
    EXPECT_EQ(rowTexts(list, 1)[0], QStringLiteral("B Berlín"));

    EXPECT_EQ(data.CountZarazeniUtvar(1, b, false), 0);
    EXPECT_EQ(data.CountZarazeniUtvar(1, b, true), 1);
    EXPECT_EQ(data.CanDeleteUtvar(1, b), 0) << "named in a past month and in a value";
    EXPECT_EQ(data.CanDeleteUtvar(1, 999), 1);
}

TEST_F(UtvaryTest, HandOverGoesToTheFirstOtherAdministrator)
{
    const qint32 id = insertUtvar(utvar(QStringLiteral("Útvar"), 7));
    // No users exist yet, so nobody can take over the unit. It is left with user 0 instead of
    // keeping the departing user 7.
    committed([&] { data.PrevedUtvaryUzivatele(1, 7, false); });
    EXPECT_EQ(value("SELECT uzivatel_id FROM UTVAR").toInt(), 0) << "no administrator";

    exec("INSERT INTO UZIVATEL (firma_id, uuzivatel_id, uzivjmeno, uzivfunkce) "
         "VALUES (1, 7, 'sam', 4), (1, 8, 'spravce', 6), (1, 9, 'druhy', 4)");
    // Restores the owner that the first hand-over cleared, because otherwise there would be
    // nothing for the next call to move.
    exec("UPDATE UTVAR SET uzivatel_id = 7");
    committed([&] { data.PrevedUtvaryUzivatele(1, 7, false); });
    EXPECT_EQ(value("SELECT uzivatel_id FROM UTVAR").toInt(), 8);
    // With true the move goes the other way: the unit held by user 8 since the last call returns
    // to user 7.
    committed([&] { data.PrevedUtvaryUzivatele(1, 7, true); });
    EXPECT_EQ(value("SELECT uzivatel_id FROM UTVAR").toInt(), 7);
    EXPECT_EQ(data.GetUtvarText(id), QStringLiteral("Útvar")) << "the cache is left alone";

    QString jmeno;
    EXPECT_EQ(data.FindJinyAdministrator(1, 8, &jmeno), 7);
    EXPECT_EQ(jmeno, QStringLiteral("sam"));
    // Nothing is found, so the name must still be "sam" from the call before. The output is
    // written on success alone.
    EXPECT_EQ(data.FindJinyAdministrator(2, 7, &jmeno), 0) << "another firm's users do not count";
    EXPECT_EQ(jmeno, QStringLiteral("sam"));
    EXPECT_EQ(data.GetUzivatelJmeno(1, 9), QStringLiteral("druhy"));
    EXPECT_TRUE(data.GetUzivatelJmeno(1, 10).isEmpty());
}

TEST_F(UtvaryTest, CountryTextOfAUnitComesFromTheTables)
{
    exec("INSERT INTO ZEME_PLATKOEF (firma_id, zzeme_cislo, zeme_nazev, mesto_nazev, "
         "valuta_cislo) VALUES (1, 5, 'Rakousko', 'Vídeň', 978)");
    exec("INSERT INTO VALUTA_KURZ (firma_id, vvaluta_cislo, valuta_nazev, valuta_zkod) "
         "VALUES (1, 978, 'euro', 'EUR')");
    CDaoUtvarHodnoty h = utvar(QStringLiteral("Vídeň"));
    h.zeme_cislo = 5;
    const qint32 id = insertUtvar(h);
    // Preset to -1, so 978 must come from the country's row. It is reset before the query for the
    // unknown unit, where -1 has to remain.
    qint16 valuta = -1;
    EXPECT_EQ(data.GetUtvarZemeText(1, id, &valuta), QStringLiteral("(Rakousko, Vídeň)"));
    EXPECT_EQ(valuta, 978);
    valuta = -1;
    EXPECT_EQ(data.GetUtvarZemeText(1, 999, &valuta), QString());
    EXPECT_EQ(valuta, -1);

    QString zkod = QStringLiteral("?");
    EXPECT_EQ(data.GetValutaZkod(1, 978, &zkod), 0);
    EXPECT_EQ(zkod, QStringLiteral("EUR"));
    zkod = QStringLiteral("?");
    // The result is 0 for a missing currency as well as for a found one, so it does not tell the
    // two apart. The difference lies in the output: "EUR" when found, the preset "?" otherwise.
    EXPECT_EQ(data.GetValutaZkod(1, 1, &zkod), 0);
    EXPECT_EQ(zkod, QStringLiteral("?"));
}

// A new cost object, division or unit the database refuses is shown with its table, gives 0
// and leaves nothing behind, while the transaction goes on: the next row of the same
// transaction is stored and numbered after the refused one's attempt.
TEST_F(UtvaryTest, ARefusedNewRowIsShownGivesZeroAndTheTransactionGoesOn)
{
    const QString siroky(256, u'ř'); // one character wider than every name column
    // Pairs a table with the insert that fills it, so the same steps run for all three kinds of
    // row. Each insert takes the name, because its width decides whether the row is refused.
    struct Pripad
    {
        const char* tabulka;
        std::function<qint32(const QString&)> vlozit;
    };
    const std::vector<Pripad> pripady = {
        {"STRED_CINZAK",
         [&](const QString& nazev) {
             return data.InsertStredCinnZak(true, 1, stredisko(100, nazev));
         }},
        {"DIVIZE_STRED",
         [&](const QString& nazev) {
             CDaoDivizeHodnoty h;
             h.diviznazev = nazev;
             return data.InsertDivizeStred(true, 1, h);
         }},
        {"UTVAR", [&](const QString& nazev) { return data.InsertUtvar(true, 1, utvar(nazev)); }},
    };
    for (const Pripad& pripad : pripady) {
        SCOPED_TRACE(pripad.tabulka);
        const QString tabulka = QString::fromLatin1(pripad.tabulka);
        // Errors accumulate in the handler across the loop. Clearing them makes the expected count
        // of 1 apply to this table alone.
        handler.errors.clear();
        // Starts at -1 and the accepted key at 0, so neither expected result can be left over from
        // the initial value.
        qint32 odmitnuty = -1;
        qint32 prijaty = 0;
        // Both inserts share one transaction. The second one succeeding shows that the refusal did
        // not end it, and the row count of 1 shows that the refused row left nothing behind.
        committed([&] {
            odmitnuty = pripad.vlozit(siroky);
            prijaty = pripad.vlozit(QStringLiteral("Řezárna"));
        });
        EXPECT_EQ(odmitnuty, 0);
        ASSERT_EQ(handler.errors.size(), 1);
        EXPECT_EQ(handler.errors[0].statement, u'[' + tabulka + u']');
        EXPECT_GT(prijaty, 0);
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabulka)).toInt(), 1);
        EXPECT_EQ(data.GetTransScope().GetDepth(), 0);
    }
    // Only the accepted unit got its payment rows.
    EXPECT_EQ(value("SELECT COUNT(DISTINCT utvar_id) FROM PLATBY_UTVARY").toInt(), 1);
}
