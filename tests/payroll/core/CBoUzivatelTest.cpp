/*
 * Checks a user object that SetUzivatel fills in one go and that then answers for rights, numbered
 * note lines, language texts and report selections. Two marks steer the follow-up work: IsZmeneno
 * says the selections have to be read again, IsUkazateleZmeneno makes the next SetUzivatel prepare
 * the indicators and is cleared by it. The tests before the last one work in memory on the
 * helper's values. The last one runs against a database and shows that writing a note line also
 * updates the user's own row.
 */
#include "payroll/core/CBoUzivatel.h"

#include "../PayrollTestSupport.h"
#include "platform/StringTable.h"

#include <gtest/gtest.h>

namespace {

// The id is non-zero so that SetUzivatel sees a user with an id; the indicator test sets it to 0
// where it needs one without.
CBoUzivatelHodnoty uzivatel(quint8 prava, const QString& poznamka = {}, quint8 jazyk = 1)
{
    CBoUzivatelHodnoty h;
    h.uuzivatel_id = 7;
    h.uzivjmeno = QStringLiteral("novak");
    h.uzivfunkce = prava;
    h.jazyk = jazyk;
    h.poznamka = poznamka;
    return h;
}

} // namespace

TEST(CBoUzivatelTest, UnrestrictedUsersByRightsByte)
{
    struct Case
    {
        quint8 prava;
        bool neomezeny;
    };
    // Bit 0x40 turns the answer round for some rights only: 0x01 is unrestricted but 0x41 is not,
    // 0x02 is restricted but 0x42 is not, while 0x04 stays unrestricted as 0x44.
    const Case cases[] = {{0x41, false}, {0x01, true}, {0x42, true}, {0x02, false},
                          {0x04, true},  {0x44, true}, {0x10, true}, {0x50, false},
                          {0x20, true},  {0x08, true}, {0x00, false}};
    CBoUzivatel u;
    for (const Case& c : cases) {
        u.SetUzivatel(uzivatel(c.prava));
        EXPECT_EQ(u.IsNeomezeny(), c.neomezeny) << int(c.prava);
    }
}

TEST(CBoUzivatelTest, NoteLines)
{
    CBoUzivatel u;
    EXPECT_EQ(u.GetPrvniRadek(), QString());

    u.SetUzivatel(uzivatel(2, QStringLiteral("3 t\n4 u\n")));
    EXPECT_EQ(u.GetPrvniRadek(), "3 t");
    EXPECT_EQ(u.GetRadek(4), "4 u");
    EXPECT_EQ(u.GetRadek(5), QString());

    u.SetUzivatel(uzivatel(2, QStringLiteral("12 a\n7 b\n12 c\n")));
    // The first line numbered 12 is replaced in place and the later "12 c" goes, so the number is
    // held once after the write. A number not found, such as 9 below, is appended at the end.
    u.SetRadek(QStringLiteral("12 x"));
    EXPECT_EQ(u.GetPoznamka(), "12 x\n7 b\n");
    u.SetRadek(QStringLiteral("9 nove"));
    EXPECT_EQ(u.GetPoznamka(), "12 x\n7 b\n9 nove\n");
    // Goes by position, not by number: the line "12 x" is replaced although the new one is
    // numbered 1.
    u.SetPrvniRadek(QStringLiteral("1 prvni"));
    EXPECT_EQ(u.GetPoznamka(), "1 prvni\n7 b\n9 nove\n");

    // A note that is not in the line form is dropped when a line is written.
    u.SetUzivatel(uzivatel(2, QStringLiteral("abc")));
    EXPECT_EQ(u.GetPrvniRadek(), QString());
    u.SetRadek(QStringLiteral("5 y"));
    EXPECT_EQ(u.GetPoznamka(), "5 y\n");

    EXPECT_EQ(GetCisloRadku(QStringLiteral("17 text")), 17);
    EXPECT_EQ(GetCisloRadku(QStringLiteral("-2 text")), -2);
    // The number has to open the line; without one the result is 0.
    EXPECT_EQ(GetCisloRadku(QStringLiteral("text 17")), 0);
    QString slova;
    AppendSlovo(slova, QStringLiteral("a"));
    AppendSlovo(slova, QStringLiteral("b"));
    EXPECT_EQ(slova, "a b ");
}

TEST(CBoUzivatelTest, LoginAndResetKeepTheReportSelectionsToBeReadAgain)
{
    CBoUzivatel u;
    EXPECT_TRUE(u.IsZmeneno());
    EXPECT_TRUE(u.IsUkazateleZmeneno());
    u.SetZmeneno(false);
    CBoUzivatelHodnoty h = uzivatel(4);
    // A separate id for the report data; GetSestavyId gives this 3, not the user's own 7.
    h.sestavy_id = 3;
    u.SetUzivatel(h);
    EXPECT_TRUE(u.IsZmeneno());
    EXPECT_FALSE(u.IsUkazateleZmeneno());
    EXPECT_EQ(u.GetSestavyId(), 3);

    u.GetNastaveni()[12] = CAoSestParam();
    u.SetZmeneno(false);
    u.ResetProLogin(9);
    EXPECT_EQ(u.GetId(), 9);
    EXPECT_EQ(u.GetJmeno(), QString());
    EXPECT_EQ(u.GetPrava(), 0);
    EXPECT_TRUE(u.IsZmeneno());
    EXPECT_NE(u.FindNastaveni(12), nullptr); // the maps stay until they are read again
    EXPECT_EQ(u.FindNastaveni2(12), nullptr);
}

// The first user set after the indicators were marked prepares them once; a user without an id
// (neither his own nor a report-data one) prepares nothing. Releasing reaches the document's
// set; without hooks both do nothing.
TEST(CBoUzivatelTest, SettingAUserPreparesTheIndicatorsOnceWhenMarked)
{
    CBoUzivatel u;
    // Called before SetUkazatele has supplied the hooks, so both must cope with missing ones.
    u.InitUkazatele();
    u.ClearUkazatele();
    int pripraveno = 0;
    int uvolneno = 0;
    u.SetUkazatele([&] { ++pripraveno; }, [&] { ++uvolneno; });
    CBoUzivatelHodnoty bezId = uzivatel(4);
    bezId.uuzivatel_id = 0;
    // The mark is cleared even though nothing was prepared, which is why it is set by hand before
    // the next user.
    u.SetUzivatel(bezId);
    EXPECT_EQ(pripraveno, 0);
    EXPECT_FALSE(u.IsUkazateleZmeneno());

    u.SetUkazateleZmeneno(true);
    u.SetUzivatel(uzivatel(4));
    EXPECT_EQ(pripraveno, 1);
    EXPECT_FALSE(u.IsUkazateleZmeneno());
    u.SetUzivatel(uzivatel(4));
    EXPECT_EQ(pripraveno, 1);

    u.SetUkazateleZmeneno(true);
    CBoUzivatelHodnoty jenSestavy = bezId;
    // The report-data id alone is enough to have the indicators prepared.
    jenSestavy.sestavy_id = 3;
    u.SetUzivatel(jenSestavy);
    EXPECT_EQ(pripraveno, 2);
    u.ClearUkazatele();
    EXPECT_EQ(uvolneno, 1);
}

TEST(CBoUzivatelTest, LanguageTablesFollowTheUsersLanguage)
{
    const platform::StringTables& tabulky = platform::StringTables::compiled();
    CBoUzivatel u;
    u.SetUzivatel(uzivatel(2, {}, 1));
    u.LoadJazyk();
    // Language 1 needs no table, so there is no module even after loading.
    EXPECT_EQ(u.GetJazykModul(), nullptr);
    for (quint8 jazyk : {2, 3}) {
        u.SetUzivatel(uzivatel(2, {}, jazyk));
        u.LoadJazyk();
        const platform::Language l =
            jazyk == 2 ? platform::Language::English : platform::Language::German;
        // Without texts of the language the program's own texts stay in use.
        EXPECT_EQ(u.GetJazykModul() != nullptr, tabulky.table(l).size() > 0);
        u.FreeJazyk();
        EXPECT_EQ(u.GetJazykModul(), nullptr);
    }
}

TEST(CBoUzivatelTest, FunctionByteAndRestrictionMaskOfTheUpgrade)
{
    CBoUzivatel u;
    u.SetUzivatel(uzivatel(0x41));
    ASSERT_FALSE(u.IsNeomezeny());
    u.SetUzivFunkce(0x01);
    // The mask is stored beside the function byte and does not change it: 0x01 stays unrestricted
    // with the mask 0x30.
    u.SetUzivFunkceOmez(0x30);
    EXPECT_TRUE(u.IsNeomezeny());
    EXPECT_EQ(u.GetHodnoty().uzivfunkce, 0x01);
    EXPECT_EQ(u.GetHodnoty().uzivfunkce_omez, 0x30);
    EXPECT_EQ(u.GetId(), 7); // the rest of the login stays
}

TEST_F(PeriodStateTest, NoteLinesAreStoredInTheUsersRowAtOnce)
{
    sql("INSERT INTO UZIVATEL (firma_id, uuzivatel_id, uzivjmeno, poznamka) VALUES "
        "(1, 7, 'novak', 'stara')");
    sql("INSERT INTO UZIVATEL (firma_id, uuzivatel_id, uzivjmeno, poznamka) VALUES "
        "(1, 8, 'jiny', '3 t\n')");
    m_stav->SetFirma(1, 7);
    CBoUzivatel& u = CBoCasovyStav::ProgramovyStav()->GetUzivatel();
    // The stored note "stara" has no line number, so this first write drops it and the row holds
    // the new line alone.
    u.SetRadek(QStringLiteral("12 x"));
    // Reads the table and not the object, so a change kept only in memory would fail here.
    const auto poznamka = [this](int id) {
        return value(QStringLiteral("SELECT poznamka FROM UZIVATEL WHERE uuzivatel_id=%1").arg(id))
            .toString();
    };
    EXPECT_EQ(poznamka(7), QStringLiteral("12 x\n"));
    u.SetPrvniRadek(QStringLiteral("1 a"));
    u.SetRadek(QStringLiteral("4 b"));
    EXPECT_EQ(poznamka(7), QStringLiteral("1 a\n4 b\n"));
    EXPECT_EQ(poznamka(8), QStringLiteral("3 t\n"));
    EXPECT_EQ(u.GetPoznamka(), QStringLiteral("1 a\n4 b\n"));
}
