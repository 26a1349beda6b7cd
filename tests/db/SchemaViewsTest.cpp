/*
 * Checks what the data set's joined views return through the program's recordset classes, with a
 * small set of rows built so that a wrong join changes the result. The fixture creates a data set
 * file, opens it and inserts its rows before a test body runs. A test then sets filter and sort on
 * a recordset, opens it, steps through with MoveNext and compares the member fields with literals.
 * Many rows are there to be left out, so the checks for the end of the rows matter as much as the
 * field values.
 */
#include "DaoTestSupport.h"
#include "db/CDaoODBCDatabase.h"
#include "db/recordsets/FirmaRecordsets.h"
#include "db/recordsets/MediaRecordsets.h"
#include "db/recordsets/NewDataSet.h"
#include "db/recordsets/SestavyRecordsets.h"
#include "db/recordsets/UcetniRecordsets.h"
#include "db/recordsets/VyberPracovnikuRecordsets.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace {

// A small firm: two departments with their users, three employees and their department and
// accounting assignments of March 2009 (period key 903), report definitions and media.
class SchemaViewsTest : public ::testing::Test
{
protected:
    // The file has to exist with its tables before Open, and the connection has to be open before
    // the inserts. gtest builds a new fixture object for each test, so rows changed in one test do
    // not reach another.
    void SetUp() override
    {
        CreateDataSetDatabase(m_path);
        m_database.Open(m_path, false, false);
        // The literals hold UTF-8 Czech letters. Read as Latin-1, 'Výroba' would be stored garbled
        // and would not match the QStringLiteral it is compared with.
        for (const char* statement : kFixture)
            m_database.Execute(CDaoSqlText(QString::fromUtf8(statement)));
    }

    // One element is one statement. Adjacent literals join into one string, so the comma after a
    // statement's last literal is what separates it from the next; without it two INSERTs would
    // run together. Ids differ from column to column (21, 23, 25, 27 for department 5, 22, 24, 26,
    // 28 for department 8), so that a view reading the wrong column gives a wrong number. A
    // changed row can affect several tests.
    static constexpr const char* kFixture[] = {
        "INSERT INTO [FIRMA] ([ffirma_id], [firnazev]) VALUES (1, 'Firma A'), (2, 'Firma B')",
        "INSERT INTO [UZIVATEL] ([firma_id], [uuzivatel_id], [uzivjmeno], [sestavy_id])"
        " VALUES (1, 11, 'novak', 501), (1, 12, 'svoboda', 502), (2, 31, 'cerny', 503)",
        "INSERT INTO [UTVAR] ([firma_id], [uutvar_id], [utvnazev], [uzivatel_id], [personal_id],"
        " [prohlizet_id], [omezproh_id], [referzp_id], [zdroj_id], [stred_id], [cinn_id],"
        " [zakaz_id], [zeme_cislo], [vyuctgr])"
        " VALUES (1, 5, 'Výroba', 11, 21, 23, 25, 27, 51, 52, 53, 54, 203, 1),"
        " (1, 8, 'Sklad', 12, 22, 24, 26, 28, 81, 82, 83, 84, 203, 2)",
        "INSERT INTO [PRAC] ([firma_id], [ppracovnik_id], [prijmeni], [jmeno], [osobni_cislo],"
        " [logicky_neuplny], [pocitane_obdobi]) VALUES (1, 100, 'Novotná', 'Eva', '0100', 0, 903),"
        " (1, 200, 'Král', 'Jiří', '0200', 1, 903), (1, 300, 'Malý', 'Petr', '0300', 0, 903)",
        "INSERT INTO [PPOMER] ([firma_id], [pracovnik_id], [cislo_pp], [pompopis], [kzam])"
        " VALUES (1, 100, 1, 'Hlavní', '2422'), (1, 100, 2, 'Dohoda', '9999'),"
        " (1, 200, 1, 'Hlavní', '1111'), (1, 300, 1, 'Hlavní', '1111')",
        // Employee 100: department 5, transferred to 8, both assignments.
        "INSERT INTO [DAN] ([firma_id], [pracovnik_id], [mesic], [odkud], [kod], [cislo],"
        " [sazba], [hodnota], [informace], [cislo_stred], [cislo_cinnost])"
        " VALUES (1, 100, 903, 0, 6100, 1, 5, 8, 16384, NULL, NULL),"
        " (1, 100, 903, 0, 6101, 1, NULL, NULL, 0, 77, 78),"
        // A correction item and a second item of the same code are no assignments.
        " (1, 100, 904, 3, 6100, 1, 5, 5, 0, NULL, NULL),"
        " (1, 100, 904, 0, 6100, 2, 5, 5, 0, NULL, NULL),"
        // Employee 200: department assignment without the accounting one.
        " (1, 200, 903, 0, 6100, 1, 5, 5, 0, NULL, NULL),"
        // Employee 300: a department that does not exist.
        " (1, 300, 903, 0, 6100, 1, 9, 9, 0, NULL, NULL),"
        " (1, 300, 903, 0, 6101, 1, NULL, NULL, 0, 1, 1)",
        "INSERT INTO [ORGANIZACE] ([firma_id], [org_id], [druh], [nazev], [ico_kod], [dic],"
        " [misto]) VALUES (1, 40, 1, 'Firma A s.r.o.', '12345678', 'CZ12345678', 'Brno'),"
        " (1, 41, 4, 'Finanční úřad', '', '', 'Brno')",
        // Reports: 10 has the settings and data rows of user 11; 11 lacks user 11's data row.
        "INSERT INTO [SESTAVY_LST] ([firma_id], [kod_lst], [kod_data], [nazev], [typ_lst],"
        " [subjekt_id]) VALUES (1, 10, 2, 'Výplatní listiny', 0, 0), (1, 11, 3, 'Rekapitulace', 0, "
        "0),"
        " (1, 17000, 17000, 'Účetní médium', 1, 1), (1, 16000, 7, 'Platební médium', 3, 1),"
        " (1, 15000, 7, 'Sběrné médium', 2, 1), (2, 17000, 17000, 'Cizí médium', 1, 1)",
        "INSERT INTO [SESTAVY_ULST] ([firma_id], [uzivatel_id], [kod_lst], [exp_cesta], "
        "[sestavy_id])"
        " VALUES (1, 11, 10, '/exp/a', 601), (1, 11, 11, '/exp/b', 602), (1, 12, 10, '/exp/c', "
        "603),"
        " (1, 11, 17000, '/ucto', 604), (1, 11, 16000, '/banka', 605), (1, 12, 15000, '/sber', "
        "606),"
        " (2, 11, 17000, '/cizi', 607)",
        "INSERT INTO [SESTAVY_UDATA] ([firma_id], [uzivatel_id], [kod_data], [rok])"
        " VALUES (1, 11, 2, 2009), (1, 12, 3, 2009)",
        "INSERT INTO [UCETNI_MEDIUM] ([firma_id], [umedium_id], [doklad_druh])"
        " VALUES (1, 1, 'MZ'), (1, 2, 'XX')",
        "INSERT INTO [PLATEBNI_MEDIUM] ([firma_id], [pmedium_id], [mena]) VALUES (1, 1, 'CZK')",
        "INSERT INTO [SBERNE_MEDIUM] ([firma_id], [smedium_id], [soubor_next])"
        " VALUES (1, 1, 7)",
    };

    // No failure is reported: a dialog would stand in for it.
    void TearDown() override { EXPECT_TRUE(m_handler.errors.isEmpty()); }

    RecordingHandler m_handler;
    // Declared before m_path, whose initializer calls m_folder.file(). Members are destroyed in
    // reverse order, so m_database goes before the folder that holds its file.
    TempFolder m_folder;
    QString m_path = m_folder.file(QStringLiteral("zulpas.db"));
    CDaoODBCDatabase m_database{nullptr};
};

// Replaces the whole filter with a condition such as [firma_id]=1. The column is a parameter
// because some views name the firm ffirma_id and others firma_id. Callers set it before Open.
void filterFirm(CDaoODBCRecordset& recordset, const char* column, int firm)
{
    recordset.m_strFilter = CDaoSqlText(QStringLiteral("[%1]=").arg(QLatin1String(column)));
    recordset.m_strFilter.appendValue(firm);
}

TEST_F(SchemaViewsTest, SteppingViewHasOneRowPerEmployeeAndMonthWithADepartment)
{
    CDaoKrokujAllPrac krokuj(&m_database);
    filterFirm(krokuj, "ffirma_id", 1);
    // SQL promises no row order without a sort, and the rows are compared below as an ordered
    // list.
    krokuj.m_strSort = QStringLiteral("[ppracovnik_id]");
    krokuj.Open();
    std::vector<std::tuple<qint32, qint32, qint16, qint16>> rows;
    // The fields are copied on each pass because MoveNext moves the same recordset object on to
    // another row. An extra row, say from employee 100's items of 904, would show up as a further
    // tuple and fail the comparison.
    for (; !krokuj.IsEOF(); krokuj.MoveNext())
        rows.emplace_back(krokuj.m_ppracovnik_id, krokuj.m_uutvar_id, krokuj.m_vyuct_cast,
                          krokuj.m_prac_neuplny);
    // Employee 100 once although he has two relations; 200 without the accounting item;
    // 300's department does not exist.
    const std::vector<std::tuple<qint32, qint32, qint16, qint16>> expected = {{100, 5, 16384, 0},
                                                                              {200, 5, 0, 1}};
    EXPECT_EQ(rows, expected);
}

TEST_F(SchemaViewsTest, SelectionViewHasOneRowPerRelationWithBothAssignments)
{
    CDaoVyberPracovniky vyber(&m_database);
    filterFirm(vyber, "ffirma_id", 1);
    // Sorting by relation within the employee puts relation 1 of employee 100 first and relation 2
    // second, which the checks below rely on.
    vyber.m_strSort = QStringLiteral("[ppracovnik_id], [cislo_pp]");
    vyber.Open();
    ASSERT_FALSE(vyber.IsEOF());
    EXPECT_EQ(vyber.m_ppracovnik_id, 100);
    EXPECT_EQ(vyber.m_cislo_pp, 1);
    EXPECT_EQ(vyber.m_firnazev, QStringLiteral("Firma A"));
    EXPECT_EQ(vyber.GetCeleJmeno(), QStringLiteral("Novotná Eva"));
    // The department and its user, and the transfer department and its users.
    EXPECT_EQ(vyber.m_uutvar_id, 5);
    EXPECT_EQ(vyber.m_utvnazev, QStringLiteral("Výroba"));
    EXPECT_EQ(vyber.m_uuzivatel_id, 11);
    EXPECT_EQ(vyber.m_uzivjmeno, QStringLiteral("novak"));
    EXPECT_EQ(vyber.m_personal_id, 21);
    EXPECT_EQ(vyber.m_referzp_id, 27);
    EXPECT_EQ(vyber.m_utvar_zdroj, 51);
    EXPECT_EQ(vyber.m_utvar_zakaz, 54);
    // Both departments come from one item of code 6100: its sazba 5 is the department and its
    // hodnota 8 the transfer department.
    EXPECT_EQ(vyber.m_utpres_id, 8);
    EXPECT_EQ(vyber.m_uprnazev, QStringLiteral("Sklad"));
    EXPECT_EQ(vyber.m_uziv_pres, 12);
    EXPECT_EQ(vyber.m_pers_pres, 22);
    EXPECT_EQ(vyber.m_refz_pres, 28);
    EXPECT_EQ(vyber.m_upres_stred, 82);
    // The accounting assignment of the same month and the department item's information.
    EXPECT_EQ(vyber.m_cislo_stred, 77);
    EXPECT_EQ(vyber.m_cislo_cinnost, 78);
    // 16384 is the informace of item 6100. Item 6101 of the same month has 0 there, so a 0 here
    // would mean the wrong item was read.
    EXPECT_EQ(vyber.m_vyuct_cast, 16384);
    EXPECT_EQ(vyber.m_pompopis, QStringLiteral("Hlavní"));
    EXPECT_EQ(vyber.m_kzam, 2422);
    vyber.MoveNext();
    ASSERT_FALSE(vyber.IsEOF());
    EXPECT_EQ(vyber.m_ppracovnik_id, 100);
    EXPECT_EQ(vyber.m_cislo_pp, 2);
    vyber.MoveNext();
    // The end after two rows shows that employee 200, without item 6101, and employee 300, whose
    // department 9 is missing, are both left out.
    EXPECT_TRUE(vyber.IsEOF());
}

TEST_F(SchemaViewsTest, ReportListNeedsTheUsersSettingsAndDataRows)
{
    CDaoSestavyVyber vyber(&m_database);
    filterFirm(vyber, "firma_id", 1);
    vyber.m_strSort = QStringLiteral("[kod_lst], [uuzivatel_id]");
    vyber.Open();
    std::vector<std::pair<qint16, qint32>> rows;
    for (; !vyber.IsEOF(); vyber.MoveNext())
        rows.emplace_back(vyber.m_kod_lst, vyber.m_uuzivatel_id);
    // Report 10 uses data code 2, for which user 11 has a row and user 12 has not. Report 11 uses
    // code 3, where it is the other way round, so matching data rows without regard to the user
    // would let more pairs in.
    EXPECT_EQ(rows, (std::vector<std::pair<qint16, qint32>>{{10, 11}}));

    // The loop left the recordset at its end. Opening it again returns to the first row, with the
    // filter and sort still set in its members.
    vyber.Close();
    vyber.Open();
    ASSERT_FALSE(vyber.IsEOF());
    EXPECT_EQ(vyber.m_nazev, QStringLiteral("Výplatní listiny"));
    EXPECT_EQ(vyber.m_exp_cesta, QStringLiteral("/exp/a"));
    EXPECT_EQ(vyber.m_rok, 2009);
    EXPECT_EQ(vyber.m_sestavy_id, 601);
    // 501 is the sestavy_id of the user's own row, while 601 above is that of the user's settings
    // for the report.
    EXPECT_EQ(vyber.m_usestavy_id, 501);
}

TEST_F(SchemaViewsTest, MediaViewsJoinTheMediumsReportDefinitionOfTheSameFirm)
{
    CDaoVyberUCMedia uc(&m_database);
    filterFirm(uc, "firma_id", 1);
    uc.Open();
    ASSERT_FALSE(uc.IsEOF());
    EXPECT_EQ(uc.m_umedium_id, 1);
    EXPECT_EQ(uc.m_uzivatel_id, 11);
    EXPECT_EQ(uc.m_nazev, QStringLiteral("Účetní médium"));
    EXPECT_EQ(uc.m_exp_cesta, QStringLiteral("/ucto"));
    EXPECT_EQ(uc.m_kod_lst, 17000);
    EXPECT_EQ(uc.m_sestavy_id, 604);
    // Medium 2 has no report definition; the other firm's rows of code 17000 are not mixed in.
    uc.MoveNext();
    EXPECT_TRUE(uc.IsEOF());

    // The three media share id 1 and their report definitions share subjekt_id 1, so the kind of
    // report has to tell them apart: '/banka' belongs to code 16000 alone. No data rows exist for
    // these reports, so unlike the report list these views must do without them.
    CDaoVyberPLMedia pl(&m_database);
    filterFirm(pl, "firma_id", 1);
    pl.Open();
    ASSERT_FALSE(pl.IsEOF());
    EXPECT_EQ(pl.m_mena, QStringLiteral("CZK"));
    EXPECT_EQ(pl.m_exp_cesta, QStringLiteral("/banka"));
    pl.MoveNext();
    EXPECT_TRUE(pl.IsEOF());

    CDaoVyberSBMedia sb(&m_database);
    filterFirm(sb, "firma_id", 1);
    sb.Open();
    ASSERT_FALSE(sb.IsEOF());
    // This medium's settings row belongs to user 12, where the other two belong to user 11.
    EXPECT_EQ(sb.m_uzivatel_id, 12);
    EXPECT_EQ(sb.m_soubor_next, 7);
    EXPECT_EQ(sb.m_nazev, QStringLiteral("Sběrné médium"));
    sb.MoveNext();
    EXPECT_TRUE(sb.IsEOF());
}

TEST_F(SchemaViewsTest, FirmListHasEveryFirmWithItsOwnOrganisation)
{
    CDaoVyberFirmy firmy(&m_database);
    firmy.m_strSort = QStringLiteral("[ffirma_id]");
    firmy.Open();
    ASSERT_FALSE(firmy.IsEOF());
    EXPECT_EQ(firmy.m_ffirma_id, 1);
    EXPECT_EQ(firmy.m_nazev, QStringLiteral("Firma A s.r.o."));
    EXPECT_EQ(firmy.m_ico_kod, QStringLiteral("12345678"));
    EXPECT_EQ(firmy.m_org_id, 40);
    // Firm 1 also has organisation 41 of druh 4. If the view took that one in too, this step would
    // land on firm 1 again.
    firmy.MoveNext();
    ASSERT_FALSE(firmy.IsEOF());
    EXPECT_EQ(firmy.m_ffirma_id, 2);
    EXPECT_EQ(firmy.m_firnazev, QStringLiteral("Firma B"));
    // Firm 2 has no organisation row but must still be listed; its organisation name then reads as
    // empty, not as the name left from firm 1.
    EXPECT_TRUE(firmy.m_nazev.isEmpty());
    firmy.MoveNext();
    EXPECT_TRUE(firmy.IsEOF());
}

} // namespace
