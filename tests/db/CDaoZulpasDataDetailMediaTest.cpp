/*
 * Checks how the fields of a medium's layout move between DETAIL_MEDIA and three vectors for
 * header, detail and footer. Rows are written either directly with SQL or by the fields' own
 * DbInsert, DbUpdate and DbDelete through a CDaoMediaStore, and are read back with
 * LoadDetailMedia. The medium's kind decides which id column a row uses, so equal medium ids of
 * different kinds must stay apart. SaveChanges is tested by comparing an edited vector with the
 * one loaded before it.
 */
#include "MediaTestSupport.h"
#include "common/CAoVetnaPolozka.h"
#include "common/CBoVector.h"
#include "db/CDaoMediaStore.h"
#include "db/CDaoZulpasDataCasti.h"

namespace {

class DetailMediaTest : public MediaTest
{
protected:
    // The fields' positions as "group.position:label", header, detail and footer in turn.
    static QStringList poradi(const CBoVector<CAoVetnaPolozka>& hlavicka,
                              const CBoVector<CAoVetnaPolozka>& detail,
                              const CBoVector<CAoVetnaPolozka>& pata)
    {
        QStringList result;
        // The order comes from the vectors but the group number from the field itself, so a field
        // filed in the wrong vector shows up as a misplaced entry.
        for (const auto* vector : {&hlavicka, &detail, &pata}) {
            for (const CAoVetnaPolozka& polozka : *vector)
                result.append(QString("%1.%2:%3")
                                  .arg(polozka.m_bSkupina)
                                  .arg(polozka.poradi)
                                  .arg(polozka.m_lNavesti));
        }
        return result;
    }
};

TEST_F(DetailMediaTest, LayoutLoadsByGroupInPositionOrder)
{
    // The rows are inserted out of order on purpose. Those of medium 8 and of firm 2 must not be
    // loaded.
    exec("INSERT INTO DETAIL_MEDIA (firma_id, smedium_id, skupina, poradi, navesti) VALUES "
         "(1, 7, 2, 2, 22), (1, 7, 3, 1, 31), (1, 7, 1, 2, 12), (1, 7, 4, 1, 41), "
         "(1, 7, 2, 1, 21), (1, 7, 1, 1, 11), (1, 8, 1, 1, 99), (2, 7, 1, 1, 98)");
    // Same firm and medium id, but in the payment medium's column, so it may appear only when kind
    // 3 is asked for.
    exec("INSERT INTO DETAIL_MEDIA (firma_id, pmedium_id, skupina, poradi, navesti) VALUES "
         "(1, 7, 1, 1, 97)");
    CBoVector<CAoVetnaPolozka> hlavicka, detail, pata;
    // The count is of rows read, not of fields filed: the row of group 4 is counted but goes into
    // none of the vectors, so 6 is returned and five fields are listed.
    EXPECT_EQ(data.LoadDetailMedia(1, 7, hlavicka, detail, pata, 1), 6);
    EXPECT_EQ(poradi(hlavicka, detail, pata),
              (QStringList{"1.1:11", "1.2:12", "2.1:21", "2.2:22", "3.1:31"}));
    EXPECT_EQ(hlavicka[0].m_lMediumId, 7);
    EXPECT_EQ(hlavicka[0].m_lDruhMedia, 1);

    // The vectors are not emptied first.
    EXPECT_EQ(data.LoadDetailMedia(1, 7, hlavicka, detail, pata, 1), 6);
    // Five fields from each of the two loads.
    EXPECT_EQ(hlavicka.GetSize() + detail.GetSize() + pata.GetSize(), 10u);

    CBoVector<CAoVetnaPolozka> h, d, p;
    EXPECT_EQ(data.LoadDetailMedia(1, 7, h, d, p, 3), 1);
    EXPECT_EQ(h[0].m_lNavesti, 97);
    // Kind 2 reads the umedium_id column, which no row here uses, and kind 4 has no column at all.
    // Both give 0.
    EXPECT_EQ(data.LoadDetailMedia(1, 7, h, d, p, 2), 0);
    EXPECT_EQ(data.LoadDetailMedia(1, 7, h, d, p, 4), 0);
}

TEST_F(DetailMediaTest, FieldsWriteThemselvesIntoTheColumnOfTheirKind)
{
    CDaoMediaStore store(DataCelek(data));
    // The arguments run in the order of the columns queried below, with the field's own id and the
    // medium before them and the kind last. For example 0x16D is read back as 365, and kind 3 puts
    // medium 4 into pmedium_id.
    const CAoVetnaPolozka platebni(0, 4, 2, 1, 213, 0x16D, 12, 30, 9, "VS", "Označení", 3);
    const CAoVetnaPolozka ucetni(0, 5, 1, 1, 1, 0x001, 4, 10, 0, "HDR", {}, 2);
    const CAoVetnaPolozka sberna(0, 6, 3, 1, 93, 0, 0, 0, 0, {}, {}, 1);
    data.GetTransScope().AddTransRef();
    EXPECT_EQ(platebni.DbInsert(store), 0);
    EXPECT_EQ(ucetni.DbInsert(store), 0);
    EXPECT_EQ(sberna.DbInsert(store), 0);
    // Kind 9 belongs to no column: the insert still answers 0 but writes nothing, which is why the
    // query below finds three rows and not four.
    EXPECT_EQ(CAoVetnaPolozka(0, 6, 3, 2, 1, 0, 0, 0, 0, {}, {}, 9).DbInsert(store), 0);
    data.GetTransScope().CommitTrans();
    EXPECT_EQ(rows("SELECT firma_id, pmedium_id, smedium_id, umedium_id, skupina, poradi, "
                   "navesti, info, sirka_exp, sirka_op, format_typ, format_str, nadpis "
                   "FROM DETAIL_MEDIA ORDER BY detail_id"),
              (QStringList{"1|4|-|-|2|1|213|365|12|30|9|VS|Označení",
                           "1|-|-|5|1|1|1|1|4|10|0|HDR|-", "1|-|6|-|3|1|93|0|0|0|0|-|-"}));

    CBoVector<CAoVetnaPolozka> h, d, p;
    ASSERT_EQ(data.LoadDetailMedia(1, 4, h, d, p, 3), 1);
    CAoVetnaPolozka expected = platebni;
    // The field was created with id 0 and the database gave the row its number, so the id is
    // copied before the comparison.
    expected.m_lDetailId = d[0].m_lDetailId;
    EXPECT_TRUE(d[0].IsEqual(expected));

    // An update goes to the row of the field as loaded; without one to the field's own row.
    CAoVetnaPolozka moved = d[0];
    // With its own id cleared, the field can reach its row only through the loaded field passed to
    // DbUpdate.
    moved.m_lDetailId = 0;
    moved.poradi = 3;
    moved.m_sNadpis = "označení";
    moved.DbUpdate(store, &d[0]);
    // d[0] still holds the values from before the first update, so the new position and heading
    // are set again to agree with the row.
    CAoVetnaPolozka again = d[0];
    again.m_wSirkaOp = 44;
    again.m_sNadpis = "označení";
    again.poradi = 3;
    again.DbUpdate(store);
    EXPECT_EQ(rows("SELECT poradi, sirka_op, nadpis FROM DETAIL_MEDIA WHERE pmedium_id = 4"),
              QStringList{"3|44|označení"});

    d[0].DbDelete(store);
    EXPECT_EQ(count("DETAIL_MEDIA"), 2);
    EXPECT_TRUE(handler.errors.isEmpty());
    EXPECT_FALSE(data.GetTransScope().IsTransactionOpen());
}

TEST_F(DetailMediaTest, SavingAGroupWritesOnlyWhatDiffersFromTheGroupAsLoaded)
{
    CDaoMediaStore store(DataCelek(data));
    // A payment medium's body of three fields, labels 11, 12 and 13.
    const auto ulozene = [&] {
        // Fresh vectors are needed on every call, because loading appends to what is already
        // there.
        CBoVector<CAoVetnaPolozka> h, d, p;
        data.LoadDetailMedia(1, 4, h, d, p, 3);
        return d;
    };
    const auto ulozit = [&](const CBoVector<CAoVetnaPolozka>& upravene,
                            const CBoVector<CAoVetnaPolozka>& nactene) {
        data.GetTransScope().AddTransRef();
        SaveChanges(upravene, nactene, store);
        data.GetTransScope().CommitTrans();
    };
    CBoVector<CAoVetnaPolozka> nove;
    for (quint8 i = 1; i <= 3; ++i)
        nove.Add(
            CAoVetnaPolozka(0, 4, 2, i, 10 + i, 0, 5, 20, 0, {}, QStringLiteral("Sloupec"), 3));
    // An empty loaded vector makes every field new, so three rows are inserted.
    ulozit(nove, {});
    CBoVector<CAoVetnaPolozka> nactene = ulozene();
    ASSERT_EQ(nactene.GetSize(), 3u);
    // Keeping the second row's id lets the later checks tell a reused row from one deleted and
    // inserted again.
    const QString id2 = QString::number(nactene[1].m_lDetailId);
    const auto tabulka = [&] {
        return rows("SELECT detail_id, poradi, navesti, nadpis FROM DETAIL_MEDIA WHERE "
                    "pmedium_id = 4 ORDER BY poradi");
    };
    const QStringList pred = tabulka();

    // Nothing changed: nothing is written.
    ulozit(nactene, nactene);
    EXPECT_EQ(tabulka(), pred);

    // The second field removed: its row takes the former third field (numbered 2 now), and
    // the third row goes.
    CBoVector<CAoVetnaPolozka> upravene = nactene;
    // Fields are paired with loaded rows by index, not by id. After the removal the former third
    // field stands at index 1 and is written into the second row although it carries the third
    // row's id.
    upravene.RemoveAt(1);
    upravene[1].poradi = 2;
    ulozit(upravene, nactene);
    EXPECT_EQ(tabulka(), (QStringList{pred[0], id2 + QStringLiteral("|2|13|Sloupec")}));

    // A heading that differs only in case is a change; a field appended is one insert.
    nactene = ulozene();
    upravene = nactene;
    upravene[0].m_sNadpis = QStringLiteral("sloupec");
    upravene.Add(CAoVetnaPolozka(0, 4, 2, 3, 93, 0, 0, 0, 0, {}, {}, 3));
    ulozit(upravene, nactene);
    const QStringList po = tabulka();
    ASSERT_EQ(po.size(), 3);
    EXPECT_TRUE(po[0].endsWith(QStringLiteral("|1|11|sloupec")));
    EXPECT_EQ(po[1], id2 + QStringLiteral("|2|13|Sloupec"));
    EXPECT_TRUE(po[2].endsWith(QStringLiteral("|3|93|-")));
    EXPECT_TRUE(handler.errors.isEmpty());
}

} // namespace
