/*
 * Checks by table which export and split commands a report offers, and which database read
 * supplies its employees. The export answers depend on the report code, its type and the list it
 * is shown in, while the split answers depend on the code alone. The last test ties the two halves
 * together by walking the report codes and requiring a read wherever a split per employee is
 * offered, with two exceptions. The functions are called directly, so the cases need no fixture
 * and share no state.
 */
#include "reports/CBoExportTabulky.h"

#include "db/CDaoSqlText.h"
#include "reports/stores/SestavyDotaz.h"

#include <QVariantList>
#include <gtest/gtest.h>
#include <optional>

TEST(CBoExportTabulkyTest, ExportCommandsFollowTheReportAndTheListItIsIn)
{
    struct Pripad
    {
        quint16 kod;
        quint8 typ;
        int kategorie;
        bool txt;
        bool xml;
    };
    // Code 200 with type 1 appears twice on purpose: list 44149 gives it the text export, while 0
    // as the list gives it none, so the list alone decides there.
    static const Pripad kPripady[] = {
        {50, 0, 0, true, false},      // a recapitulation
        {200, 4, 0, true, true},      // a user report of type 4
        {200, 1, 44149, true, false}, // any report of the payment media list
        {200, 1, 0, false, false},    {80, 0, 0, false, false}, // XML only from a list
        {80, 0, 44148, true, true},   {65, 0, 0, false, true},
        {64, 0, 0, false, false},     {75, 0, 44474, true, false},
    };
    for (const Pripad& p : kPripady) {
        // The type is a quint8, which a stream prints as a character; the cast makes the trace
        // show a number.
        SCOPED_TRACE(testing::Message() << p.kod << " " << int(p.typ) << " " << p.kategorie);
        EXPECT_EQ(CanExportTxt(p.kod, p.typ, p.kategorie), p.txt);
        EXPECT_EQ(CanExportXml(p.kod, p.typ, p.kategorie), p.xml);
    }
    EXPECT_TRUE(CanExportXls(63, 0, 0, 0));
    EXPECT_TRUE(CanExportXls(200, 4, 8, 0));
    // Differs from the line before only in the type, 5 instead of 4, so the type alone causes the
    // refusal.
    EXPECT_FALSE(CanExportXls(200, 5, 8, 0));
    EXPECT_TRUE(CanExportXls(200, 1, 8, 44179));
    // The last argument can also withdraw the export: type 4 passes with 0 and is refused with
    // 44149.
    EXPECT_FALSE(CanExportXls(200, 4, 8, 44149));
    EXPECT_FALSE(CanExportXls(64, 0, 0, 0));
}

TEST(CBoExportTabulkyTest, SplittingOfAReport)
{
    EXPECT_FALSE(CanSplitPerSkupina(13));
    EXPECT_TRUE(CanSplitPerPracovnik(13));
    for (const quint16 kod : {quint16(0), quint16(101)}) {
        EXPECT_FALSE(CanSplitPerPracovnik(kod));
        EXPECT_FALSE(CanSplitPerSkupina(kod));
    }
    // Code 100 allows both splits and 101 neither, which pins the upper edge of the range.
    EXPECT_TRUE(CanSplitPerSkupina(100));
    EXPECT_TRUE(CanSplitPerPracovnik(100));
}

// The read each report's employees come from, with its condition's value bound.
TEST(CBoExportTabulkyTest, ThePerEmployeeReadOfAReportNamesItsTableColumnsConditionAndGroups)
{
    struct Pripad
    {
        quint16 kod;
        const char* text;
        // The single value expected to be bound to the placeholder; -1 marks a read without a
        // condition, where the value list must be empty.
        int hodnota;
    };
    // Some reads group by a column they do not select, such as socsprava_id in code 1, so an
    // employee with two such ids comes back as two rows.
    static const Pripad kPripady[] = {
        {22,
         "SELECT pracovnik_id, uplne_jmeno FROM ZSEST_DAN_PRIJMY WHERE kod_lst=? GROUP BY "
         "pracovnik_id, uplne_jmeno",
         22},
        {1,
         "SELECT pracovnik_id, uplne_jmeno FROM ZSEST_SOCIAL WHERE kod_data=? AND cislo_pp <> 0 "
         "GROUP BY pracovnik_id, uplne_jmeno, socsprava_id",
         1},
        // Reports made from the rows of another report's data code.
        {79,
         "SELECT pracovnik_id, uplne_jmeno, nazev_utvaru FROM ZSEST_POTVRZ_HLAV WHERE kod_data=? "
         "GROUP BY pracovnik_id, uplne_jmeno, nazev_utvaru",
         76},
        {82,
         "SELECT pracovnik_id, uplne_jmeno FROM ZSEST_PREHL_SOCP WHERE kod_data=? GROUP BY "
         "pracovnik_id, uplne_jmeno, socsprava_id",
         80},
        {100,
         "SELECT pracovnik_id, uplne_jmeno FROM ZSEST_PREHL_ZDRP WHERE kod_data=? GROUP BY "
         "pracovnik_id, uplne_jmeno, zdrpojist_id",
         90},
        {3,
         "SELECT pracovnik_id, uplne_jmeno FROM ZSEST_ZDRAV WHERE kod_data=? GROUP BY "
         "pracovnik_id, uplne_jmeno, zdravpoj_id",
         2},
        {12,
         "SELECT pracovnik_id, text_pr as uplne_jmeno, text_ut as nazev_utvaru FROM "
         "VSEST_VYPL_LISTKY_SORT WHERE typ=? GROUP BY pracovnik_id, text_pr, text_ut",
         1},
        {13,
         "SELECT pracovnik_id, uplne_jmeno FROM ZSEST_NEM_DAVKY GROUP BY pracovnik_id, "
         "uplne_jmeno",
         -1},
    };
    for (const Pripad& p : kPripady) {
        SCOPED_TRACE(p.kod);
        const std::optional<SestavyDotaz> dotaz = GetSestavaDotaz(p.kod);
        // Must be an ASSERT, because the optional is dereferenced next.
        ASSERT_TRUE(dotaz.has_value());
        const CDaoSqlText sql = dotaz->Text();
        EXPECT_EQ(sql.text(), QString::fromLatin1(p.text));
        EXPECT_EQ(sql.values(), p.hodnota < 0 ? QVariantList() : QVariantList{p.hodnota});
    }
    EXPECT_FALSE(GetSestavaDotaz(5).has_value());
    // Every report cut per employee has a read whose table and columns the schema knows (a
    // column it lacks would raise), but the record sheets that have no work table.
    for (quint16 kod = 0; kod <= 101; ++kod) {
        SCOPED_TRACE(kod);
        // Declared outside the macro so the check below can see it; if the call throws, it stays
        // empty and a code with a split fails there too.
        std::optional<SestavyDotaz> dotaz;
        EXPECT_NO_THROW(dotaz = GetSestavaDotaz(kod));
        // Codes 19 and 34 are excused only from having a read; the call for them must still not
        // throw.
        if (CanSplitPerPracovnik(kod) && kod != 19 && kod != 34) {
            EXPECT_TRUE(dotaz.has_value());
        }
    }
}
