/*
 * Writes accounts and accounting media through the fixture's data object, or by raw SQL, and reads
 * them back through its loaders and through direct queries. The accounts test carries one pair of
 * maps through insert, repeated load, update and delete, so its steps depend on their order. The
 * media tests join three tables: the medium, its report list entry and the current user's entry
 * with the export path. Two tests end by checking that the error handler stayed empty.
 */
#include "KonfiguraceTestSupport.h"
#include "common/CAoUcetniMedium.h"
#include "common/CListRows.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/UcetniRows.h"

namespace {

using UcetniTest = KonfiguraceTest;

// Fills the arguments the tests do not vary, so a case differs in side, synthetic account and
// text. The fixed 501, 3 and "s1" come back as cislo, ucet_infow and ucet_syn1.
qint32 vlozUcet(CDaoZulpasDataPrihlaseni& data, quint8 druh, const QString& synt,
                const QString& text)
{
    return data.InsertUcet(1, druh, 501, 3, QStringLiteral("5"), synt, QStringLiteral("100"), text,
                           2, 1, 0, 1, QStringLiteral("s1"), {}, {}, QStringLiteral("a1"), {}, {});
}

TEST_F(UcetniTest, AccountsRoundTripIntoTheirSide)
{
    // One text carries several fields separated by line feeds. Loading splits it by position: the
    // first piece becomes text0 and the fifth, "podpol", becomes text4.
    const QString text = QStringLiteral("Mzdové náklady\nkap\npar\npol\npodpol\n501");
    const qint32 md = vlozUcet(data, 1, QStringLiteral("521"), text);
    const qint32 dal = vlozUcet(data, 2, QStringLiteral("331"), QStringLiteral("Zaměstnanci"));
    EXPECT_GT(md, 0);
    EXPECT_GT(dal, md);

    CDaoUcty maDati, dalStrana;
    data.LoadUcetniOsnova(1, maDati, dalStrana);
    data.LoadUcetniOsnova(1, maDati, dalStrana); // merged, not doubled
    ASSERT_EQ(maDati.size(), 1u);
    ASSERT_EQ(dalStrana.size(), 1u);
    const CAoUcet& ucet = maDati.at(md);
    EXPECT_EQ(ucet.text0, QStringLiteral("Mzdové náklady"));
    EXPECT_EQ(ucet.text4, QStringLiteral("podpol"));
    EXPECT_EQ(ucet.cislo, 501);
    EXPECT_EQ(ucet.ucet_synt, QStringLiteral("521"));
    EXPECT_EQ(ucet.ucet_infow, 3);
    EXPECT_EQ(ucet.ucet_syn1, QStringLiteral("s1"));
    EXPECT_TRUE(dalStrana.count(dal));

    // Passes an empty analytic account and empty code texts. The column must become NULL, and the
    // former "s1" must read back as an empty string.
    data.UpdateUcet(1, md, 1, 0, QStringLiteral("5"), QStringLiteral("522"), {}, text, 0, 0, 0, 0,
                    {}, {}, {}, {}, {}, {});
    EXPECT_TRUE(
        value(QStringLiteral("SELECT ucet_anal FROM UCETNI_OSNOVA WHERE ucet_kod=%1").arg(md))
            .isNull());
    // Loads into the maps that still hold the old entry, so 521 turning into 522 shows that a
    // reload overwrites existing keys.
    data.LoadUcetniOsnova(1, maDati, dalStrana);
    EXPECT_EQ(maDati.at(md).ucet_synt, QStringLiteral("522"));
    EXPECT_EQ(maDati.at(md).ucet_syn1, QString());

    data.DeleteUcet(1, dal);
    EXPECT_EQ(count("UCETNI_OSNOVA"), 1);
    EXPECT_TRUE(handler.errors.isEmpty());
}

TEST_F(UcetniTest, MediaOfTheCurrentUserAreListedAndLoaded)
{
    exec("INSERT INTO UCETNI_MEDIUM (firma_id, umedium_id, korekce_zdr, bezny_ucet_md, "
         "info_medium, doklad_cis2, soub_txt1, domaci_mena) VALUES "
         "(1, 4, NULL, NULL, 3, 2, 'TWIST', 'CZK'), (1, 5, 12, 13, 1, 0, 'SAP', NULL)");
    // subjekt_id ties a list entry to its medium, and kod_lst ties it to the user's row. Entry
    // 17001 is inserted second but listed first, because its name sorts lower.
    exec("INSERT INTO SESTAVY_LST (firma_id, kod_lst, kod_data, typ_lst, subjekt_id, nazev, "
         "trideni, soubor) VALUES (1, 17000, 17000, 1, 4, 'Výstup B', '02.fin', 'TXT'), "
         "(1, 17001, 17001, 1, 5, 'Výstup A', '02.fin', 'DAT')");
    exec("INSERT INTO SESTAVY_ULST (firma_id, uzivatel_id, kod_lst, exp_cesta) VALUES "
         "(1, 7, 17000, '/exp/'), (1, 7, 17001, NULL), (1, 8, 17001, '/jiny/')");

    CListRows list(2);
    ASSERT_EQ(data.FillUcetniMediaList(&list, 6), 2);
    EXPECT_EQ(list.Text(0, 0), QStringLiteral("Výstup A"));
    EXPECT_EQ(list.ItemData(0), 5);
    EXPECT_EQ(list.Text(0, 1), QStringLiteral("DAT"));
    EXPECT_EQ(list.Text(1, 1), QStringLiteral("/exp/TXT"));

    CAoUcetniMedium medium;
    medium.umedium_id = 4;
    // Preset to -1 so that the 0 read later must come from the NULL column and not from a default.
    medium.korekce_zdr = -1;
    ASSERT_EQ(data.LoadUcetniMedium(medium), 1);
    EXPECT_EQ(medium.korekce_zdr, 0);
    EXPECT_EQ(medium.bezny_ucet_md, 0);
    EXPECT_EQ(medium.info_medium, 3);
    EXPECT_EQ(medium.doklad_cis2, 2);
    EXPECT_EQ(medium.soub_txt1, QStringLiteral("TWIST"));
    EXPECT_EQ(medium.soubor, QStringLiteral("TXT"));
    EXPECT_EQ(medium.exp_cesta, QStringLiteral("/exp/"));

    // User 8 has a row for entry 17001 but none for 17000, the entry of medium 4, so the same load
    // now finds nothing.
    stav.uzivatel = 8;
    EXPECT_EQ(data.LoadUcetniMedium(medium), 0);
    CListRows bezSloupcu(1);
    EXPECT_EQ(data.FillUcetniMediaList(&bezSloupcu, 6), 0);
}

TEST_F(UcetniTest, AMediumIsWrittenWithItsReportListEntry)
{
    exec("INSERT INTO UZIVATEL (firma_id, uuzivatel_id, uzivjmeno) VALUES (1, 7, 'ADAM')");
    CAoUcetniMedium medium;
    medium.korekce_str = 5;
    medium.info_medium = 3;
    medium.soub_txt1 = QStringLiteral("TWIST");
    medium.soubor = QStringLiteral("TXT");
    medium.exp_cesta = QStringLiteral("/exp/");
    medium.umedium_id = data.InsertUcetniMedium(medium, QStringLiteral("Výstup (TWIST)"));
    ASSERT_GT(medium.umedium_id, 0);
    EXPECT_EQ(count("SESTAVY_LST", "typ_lst=1 AND nazev='Výstup (TWIST)'"), 1);

    medium.korekce_str = 0; // stored as NULL, read back as 0
    medium.bezny_ucet_md = 311;
    medium.domaci_mena = QStringLiteral("CZK");
    data.UpdateUcetniMedium(medium, QStringLiteral("Výstup (TWIST) nový"));
    EXPECT_TRUE(value("SELECT korekce_str FROM UCETNI_MEDIUM").isNull());
    CAoUcetniMedium nactene;
    nactene.umedium_id = medium.umedium_id;
    ASSERT_EQ(data.LoadUcetniMedium(nactene), 1);
    // Compares whole objects, including the file name and export path, which are kept outside
    // UCETNI_MEDIUM.
    EXPECT_EQ(nactene, medium);

    // The second detail names the next medium number, so exactly one row must survive the delete.
    exec(QStringLiteral("INSERT INTO DETAIL_MEDIA (firma_id, detail_id, umedium_id) VALUES "
                        "(1, 1, %1), (1, 2, %2)")
             .arg(medium.umedium_id)
             .arg(medium.umedium_id + 1));
    data.DeleteUcetniMedium(medium.umedium_id);
    EXPECT_EQ(count("UCETNI_MEDIUM") + count("SESTAVY_LST") + count("SESTAVY_ULST"), 0);
    EXPECT_EQ(count("DETAIL_MEDIA"), 1);
    EXPECT_TRUE(handler.errors.isEmpty());
}

} // namespace
