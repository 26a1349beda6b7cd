/*
 * Covers the payment settings kept at two levels: the firm's rows in PLATBY_KONFIG and the units'
 * rows in PLATBY_UTVARY, where a method, due day or priority of 100 defers to the firm. The tests
 * write rows through the fixture's data object and read them back by plain SQL, by single loads
 * with optional outputs, by loading a whole CBoPlatbyKonfig and as texts of filled lists. Tests
 * that expect account texts call addFirmAccounts first, because method 1 resolves to the main
 * account of the current organisation, whatever connection the row stores.
 */
#include "MediaTestSupport.h"
#include "common/CBoPlatbyKonfig.h"
#include "common/PlatbyKody.h"

namespace {

class PlatbyTest : public MediaTest
{
protected:
    // The firm's own organisation 50 with its main account 500, and a second account 501.
    void addFirmAccounts()
    {
        // Method 1 is expected to give account 500, the one connection whose org_id is this
        // organisation; 501 has no owner and 600 belongs to the payee 60.
        aktualni.org = 50;
        exec("INSERT INTO ORGANIZACE (firma_id, org_id, druh, nazev, misto) VALUES "
             "(1, 50, 1, 'Firma', 'Brno'), (1, 60, 4, 'Finanční úřad', 'Brno')");
        exec("INSERT INTO BANK_SPOJ (firma_id, bspoj_id, org_id, ucet, ustav, konsymb) VALUES "
             "(1, 500, 50, '19-123457', '0100', NULL), (1, 501, NULL, '2001', '0300', '0558'), "
             "(1, 600, 60, '7711', '0710', NULL)");
    }
};

TEST_F(PlatbyTest, FirmRowRoundTripWithOptionalOutputs)
{
    // After the firm and the payment code come method, due day, priority, connection, organisation
    // and the four accounting ids. Outputs of the same type get different values, so two swapped
    // columns would show. The address is not among the arguments, and its column is expected as
    // "-".
    data.InsertPlatbaKonfig(1, 3000, 2, -3, 14, 501, 60, 1, 2, 3, 4);
    EXPECT_EQ(rows("SELECT firma_id, platba_kod, platba_zpusob, splat_dny, platba_priorita, "
                   "bspoj_id, org_id, adresa_id, ucetni_zdr, ucetni_str, ucetni_cin, ucetni_zak "
                   "FROM PLATBY_KONFIG"),
              QStringList{"1|3000|2|-3|14|501|60|-|1|2|3|4"});

    quint8 zpusob = 0;
    qint16 dny = 0, priorita = 0;
    qint32 bspoj = 0, org = 0, zdr = 0, str = 0, cin = 0, zak = 0;
    ASSERT_EQ(data.LoadPlatbaKonfig(1, 3000, &zpusob, &dny, &priorita, &bspoj, &org, &zdr, &str,
                                    &cin, &zak),
              1);
    EXPECT_EQ(std::tuple(zpusob, dny, priorita, bspoj, org, zdr, str, cin, zak),
              std::tuple(quint8(2), qint16(-3), qint16(14), 501, 60, 1, 2, 3, 4));

    data.UpdatePlatbaKonfig(1, 3000, 3, 5, 0, 0, 0, 0, 0, 0, 7);
    // Only the asked outputs are written; a missing row leaves them as they were.
    zpusob = 99;
    // The row now holds method 3 and zak 7, so the 99 must survive the null pointer passed in its
    // place, while this -1 must be overwritten.
    zak = -1;
    EXPECT_EQ(data.LoadPlatbaKonfig(1, 3000, nullptr, &dny, nullptr, nullptr, nullptr, nullptr,
                                    nullptr, nullptr, &zak),
              1);
    EXPECT_EQ(std::tuple(zpusob, dny, zak), std::tuple(quint8(99), qint16(5), 7));
    EXPECT_EQ(data.LoadPlatbaKonfig(1, 3001, &zpusob, &dny, nullptr, nullptr, nullptr, nullptr,
                                    nullptr, nullptr, nullptr),
              0);
    EXPECT_EQ(data.LoadPlatbaKonfig(2, 3000, &zpusob, nullptr, nullptr, nullptr, nullptr, nullptr,
                                    nullptr, nullptr, nullptr),
              0);
    // Two loads were given this pointer and found no row, one for an unknown code and one for the
    // same code under another firm.
    EXPECT_EQ(zpusob, 99);

    // Ids stored as NULL by other programs read as 0.
    exec("UPDATE PLATBY_KONFIG SET org_id = NULL, bspoj_id = NULL");
    // Both variables still hold 501 and 60 from the first load, so the zeros below prove that a
    // NULL is written as 0 and not skipped.
    EXPECT_EQ(data.LoadPlatbaKonfig(1, 3000, nullptr, nullptr, nullptr, &bspoj, &org, nullptr,
                                    nullptr, nullptr, nullptr),
              1);
    EXPECT_EQ(std::tuple(bspoj, org), std::tuple(0, 0));
    EXPECT_TRUE(handler.errors.isEmpty());
}

TEST_F(PlatbyTest, NewUnitGetsSixteenRowsThatDeferToTheFirmAndLosesThemWithTheUnit)
{
    data.InsertPlatbyUtvar(1, 5, 100, 100, 100, 0, 0, 0, 0, 0, 0);
    data.InsertPlatbyUtvar(1, 8, 100, 100, 100, 0, 0, 0, 0, 0, 0);
    QStringList expected;
    for (const CAoPlatbaKod& platba : kPlatbyKody)
        expected.append(QString::number(platba.kod) + "|100|100|100|0");
    // Sorting by rowid checks the order of insertion too: one row for each entry of kPlatbyKody,
    // in the order of that table.
    EXPECT_EQ(rows("SELECT platba_kod, platba_zpusob, splat_dny, platba_priorita, org_id "
                   "FROM PLATBY_UTVARY WHERE utvar_id = 5 ORDER BY rowid"),
              expected);

    // A due day of -100 must come back with its sign; it is the positive 100 that defers to the
    // firm.
    data.UpdatePlatbaUtvar(1, 5, 3500, 2, -100, 3, 501, 60, 0, 9, 0, 0);
    qint16 dny = 0;
    qint32 str = 0;
    ASSERT_EQ(data.LoadPlatbaUtvar(1, 5, 3500, nullptr, &dny, nullptr, nullptr, nullptr, nullptr,
                                   &str, nullptr, nullptr),
              1);
    EXPECT_EQ(std::tuple(dny, str), std::tuple(qint16(-100), 9));
    EXPECT_EQ(data.LoadPlatbaUtvar(1, 6, 3500, nullptr, &dny, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, nullptr, nullptr),
              0);

    data.DeletePlatbyUtvar(1, 5);
    EXPECT_EQ(count("PLATBY_UTVARY", "utvar_id = 5"), 0);
    // The delete is bound to the unit as well as the firm, so the sixteen rows of unit 8 remain.
    EXPECT_EQ(count("PLATBY_UTVARY", "utvar_id = 8"), 16);
}

TEST_F(PlatbyTest, AFailedUnitInsertLeavesNoRowsBehind)
{
    // A row of code 5000 is there already: the eleventh insert fails.
    exec("INSERT INTO PLATBY_UTVARY (firma_id, utvar_id, platba_kod, platba_zpusob) "
         "VALUES (1, 5, 5000, 1)");
    EXPECT_THROW(data.InsertPlatbyUtvar(1, 5, 100, 100, 100, 0, 0, 0, 0, 0, 0), CDaoProgramEnd);
    EXPECT_EQ(handler.programEnds, 1);
    // The surviving row has method 1, not 100, so it is the one put in beforehand; the ten rows
    // written before the failure were rolled back.
    EXPECT_EQ(rows("SELECT platba_kod, platba_zpusob FROM PLATBY_UTVARY"), QStringList{"5000|1"});
    // The exception must also unwind the nesting count and close the transaction, or later work on
    // the same data object would start inside a leftover one.
    EXPECT_EQ(data.GetTransScope().GetDepth(), 0);
    EXPECT_FALSE(data.GetTransScope().IsTransactionOpen());
}

TEST_F(PlatbyTest, LoadedConfigurationTakesTheAccountTextsByMethod)
{
    addFirmAccounts();
    CBoPlatbyKonfig konfig;
    // This entry has no row in the database, so it must vanish: a load replaces the contents of
    // the object and does not add to them.
    konfig.SetPlatbaFirmy(4000, {});
    data.LoadPlatbyKonfig(konfig);
    EXPECT_TRUE(konfig.GetPlatbyFirmy().empty());
    EXPECT_TRUE(konfig.GetPlatbyUtvaru().empty());

    data.InsertPlatbaKonfig(1, 3000, 1, 0, 0, 501, 60, 0, 0, 0, 0);
    data.InsertPlatbaKonfig(1, 3001, 2, 2, 5, 501, 0, 0, 0, 0, 0);
    data.InsertPlatbaKonfig(1, 3100, 2, 0, 0, 777, 0, 0, 0, 0, 0); // the account is gone
    data.InsertPlatbyUtvar(1, 5, 100, 100, 100, 0, 0, 0, 0, 0, 0);
    // The accounting id 4 does not count as a setting of its own, so this row is expected to be
    // left out.
    data.UpdatePlatbaUtvar(1, 5, 3000, 100, 100, 100, 0, 0, 0, 4, 0, 0);  // nothing of its own
    data.UpdatePlatbaUtvar(1, 5, 3001, 100, 100, 100, 0, 60, 0, 0, 0, 0); // a payee
    data.UpdatePlatbaUtvar(1, 5, 3100, 1, 100, 100, 501, 0, 0, 0, 0, 0);
    data.UpdatePlatbaUtvar(1, 5, 3500, 3, 100, 100, 501, 0, 0, 0, 0, 0);
    data.LoadPlatbyKonfig(konfig);

    ASSERT_EQ(konfig.GetPlatbyFirmy().size(), 3u);
    const CAoPlatbaKonfig* hlavni = konfig.FindPlatbaFirmy(3000);
    ASSERT_NE(hlavni, nullptr);
    EXPECT_EQ(std::tuple(hlavni->bspoj_id, hlavni->ucet, hlavni->ustav, hlavni->org_id),
              std::tuple(500, QString("19-123457"), QString("0100"), 60));
    const CAoPlatbaKonfig* jiny = konfig.FindPlatbaFirmy(3001);
    EXPECT_EQ(
        std::tuple(jiny->bspoj_id, jiny->ucet, jiny->ustav, jiny->splat_dny, jiny->platba_priorita),
        std::tuple(501, QString("2001"), QString("0300"), 2, quint16(5)));
    const CAoPlatbaKonfig* zruseny = konfig.FindPlatbaFirmy(3100);
    // A connection that no longer exists keeps its id and gets empty texts; the row itself is not
    // dropped.
    EXPECT_EQ(std::tuple(zruseny->bspoj_id, zruseny->ucet, zruseny->ustav),
              std::tuple(777, QString(), QString()));

    // Unit rows: only the three with something of their own; method 1 takes the main account
    // without its texts, method 3 its own connection with texts.
    EXPECT_EQ(konfig.GetPlatbyUtvaru().size(), 3u);
    // Thirteen of the sixteen unit rows are left out: this one and the twelve still as inserted.
    EXPECT_EQ(konfig.FindPlatbaUtvaru(3000, 5), nullptr);
    EXPECT_EQ(konfig.FindPlatbaUtvaru(3001, 5)->org_id, 60);
    const CAoPlatbaKonfig* utvarHlavni = konfig.FindPlatbaUtvaru(3100, 5);
    EXPECT_EQ(std::tuple(utvarHlavni->bspoj_id, utvarHlavni->ucet, utvarHlavni->ustav),
              std::tuple(500, QString(), QString()));
    const CAoPlatbaKonfig* neplatit = konfig.FindPlatbaUtvaru(3500, 5);
    EXPECT_EQ(std::tuple(neplatit->platba_zpusob, neplatit->bspoj_id, neplatit->ucet),
              std::tuple(quint8(3), 501, QString("2001")));
}

TEST_F(PlatbyTest, FirmListShowsMethodAccountDueDayAndPriority)
{
    addFirmAccounts();
    auto view = list(5);
    EXPECT_EQ(data.FillListPlatbyKonfig(view.get(), 2), 0);

    data.InsertPlatbaKonfig(1, 10002, 1, 0, 15, 0, 0, 0, 0, 0, 0);
    data.InsertPlatbaKonfig(1, 3001, 2, -2, 0, 501, 0, 0, 0, 0, 0);
    data.InsertPlatbaKonfig(1, 3000, 3, 4, 14, 0, 0, 0, 0, 0, 0);
    data.InsertPlatbaKonfig(1, 3100, 2, 3, 14, 0, 0, 0, 0, 0, 0);
    // An unknown code, method and priority give empty texts, yet the row is still listed.
    data.InsertPlatbaKonfig(1, 9999, 7, 0, 40, 0, 0, 0, 0, 0, 0);
    ASSERT_EQ(data.FillListPlatbyKonfig(view.get(), 2), 5);
    // Rows are ordered by payment code, not by insertion. The sign of the due day picks the
    // wording: -2 gives "[2] Před", 3 gives "[3] Po", and 0 is the pay day itself. The priority
    // shown is 15 less the stored value, so 0 gives 15 and 14 gives 1, while 15 stands for the
    // firm's own. Method 3 prints "Neplatit" in place of the stored due day 4 and priority 14.
    const QList<QStringList> expected{
        {"Zálohová daň", "Neplatit", "", "Neplatit", "Neplatit"},
        {"Srážková daň", "Z jiného účtu", "2001/0300  KS:0558", "[2] Před datem výplaty",
         "Priorita [15]"},
        {"Sociální pojištění", "Z jiného účtu", "", "[3] Po datu výplaty", "Priorita [1]"},
        {"", "", "", "V den výplaty", ""},
        {"Sběrná média - poplatky", "Z hlavního účtu", "19-123457/0100", "V den výplaty",
         "Priorita [FIRMA]"},
    };
    for (int row = 0; row < expected.size(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(texts(*view, row), expected[row]);
    }
    EXPECT_EQ(view->ItemData(1), 3001);

    // A list that takes no row gives 0.
    auto refusing = list(0);
    // The table still holds five rows, so the result counts the rows the list accepted, not the
    // rows read.
    EXPECT_EQ(data.FillListPlatbyKonfig(refusing.get(), 2), 0);
}

// A unit's row with a payee shows the payee's account (organisation 60 pays into 7711/0710).
TEST_F(PlatbyTest, UnitListShowsWhatDefersToTheFirm)
{
    addFirmAccounts();
    exec("INSERT INTO UTVAR (firma_id, uutvar_id, utvnazev) VALUES (1, 5, 'Výroba'), "
         "(1, 8, 'Sklad'), (1, 9, 'Správa')");
    data.InsertPlatbyUtvar(1, 5, 100, 100, 100, 0, 0, 0, 0, 0, 0);
    data.InsertPlatbyUtvar(1, 8, 1, -1, 100, 0, 60, 0, 0, 0, 0);
    data.InsertPlatbyUtvar(1, 9, 3, 2, 0, 0, 0, 0, 0, 0, 0);
    auto view = list(7);
    ASSERT_EQ(data.FillListPlatbyUtvary(view.get(), 1, 3500), 3);
    // The order follows the unit's id, as sorting by name would put "Sklad" first. A deferred
    // method leaves the account column empty.
    EXPECT_EQ(texts(*view, 0),
              (QStringList{"Zdravotní pojištění", "Výroba", "<podle nastavení FIRMY>", "",
                           "<podle nastavení FIRMY>", "Priorita [FIRMA]", ""}));
    EXPECT_EQ(texts(*view, 1),
              (QStringList{"Zdravotní pojištění", "Sklad", "Z hlavního účtu", "19-123457/0100",
                           "[1] Před datem výplaty", "Priorita [FIRMA]", "7711/0710"}));
    // Method 3 hides the stored due day 2 and priority 0 here as well.
    EXPECT_EQ(texts(*view, 2), (QStringList{"Zdravotní pojištění", "Správa", "Neplatit", "",
                                            "Neplatit", "Neplatit", ""}));
    // In this list the item data is the unit's id, while the firm's list carries the payment code.
    EXPECT_EQ(view->ItemData(1), 8);
}

} // namespace
