/*
 * Checks how a firm's configuration row is inserted, loaded and saved. Loading goes through a
 * receiver that gets the periods first and the settings second, and the tests compare both parts
 * with expected values. Several save methods write the same row, each its own group of columns, so
 * the tests change columns outside the group too and check that these stay as they were. A second
 * firm's row often stands beside the first to show that writes are limited to one firm.
 */
#include "KonfiguraceTestSupport.h"
#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "db/CAoStavKonfigHodnoty.h"
#include "db/CDaoStavKonfigPrijemce.h"
#include "db/CDaoTransScopeGuard.h"

#include <optional>
#include <stdexcept>
#include <utility>

namespace {

// What the loader handed over, and in which order.
class Prijemce : public CDaoStavKonfigPrijemce
{
public:
    // Fails the test if the settings have already arrived, which fixes the order of the two calls
    // for each load.
    void SetKonfigObdobi(const CDaoStavKonfigObdobi& o) override
    {
        EXPECT_FALSE(hodnoty.has_value()); // the periods come first
        obdobi = o;
    }
    void SetKonfig(const CAoStavKonfigHodnoty& h) override { hodnoty = h; }

    // Both stay empty until the loader calls, which tells a missing row apart from a row full of
    // zeros.
    std::optional<CDaoStavKonfigObdobi> obdobi;
    std::optional<CAoStavKonfigHodnoty> hodnoty;
};

// One list of the 26 compared columns: the twenty settings that SaveKonfig writes and the six
// office references. A column added to the structure has to be added here too, or expectKonfig
// will not notice a difference in it.
#define KONFIG_SLOUPCE(X)                                                                          \
    X(slozka_mkod)                                                                                 \
    X(denvyplpred)                                                                                 \
    X(vpocmesvpred)                                                                                \
    X(denvyplaty)                                                                                  \
    X(vpocmesv)                                                                                    \
    X(denzaloh)                                                                                    \
    X(informace)                                                                                   \
    X(zpusvyplaty)                                                                                 \
    X(zpusodmen)                                                                                   \
    X(pracuvazek)                                                                                  \
    X(dovjenodpr)                                                                                  \
    X(narokdovol)                                                                                  \
    X(zaklddovol)                                                                                  \
    X(zvysdovol)                                                                                   \
    X(jazyk)                                                                                       \
    X(fin_urad)                                                                                    \
    X(soc_sprava)                                                                                  \
    X(zdr_pojist)                                                                                  \
    X(poj_kooper)                                                                                  \
    X(org_plfksp)                                                                                  \
    X(zps_odvody)                                                                                  \
    X(nekratit_pvq)                                                                                \
    X(skutecne_ppv)                                                                                \
    X(neprepoc_ppv)                                                                                \
    X(kontrola_dob)                                                                                \
    X(rozobdob_ppv)

void expectKonfig(const CAoStavKonfigHodnoty& actual, const CAoStavKonfigHodnoty& expected)
{
// The cast to int makes 8-bit values print as numbers instead of characters, and the streamed name
// tells which column differed.
#define EXPECT_SLOUPEC(c) EXPECT_EQ(int(actual.c), int(expected.c)) << #c;
    KONFIG_SLOUPCE(EXPECT_SLOUPEC)
#undef EXPECT_SLOUPEC
}

class StavKonfigTest : public KonfiguraceTest
{
protected:
    // The receiver is made anew for each call, so nothing from an earlier load can pass for a
    // result. The expected return value is 1 for a row handed over and 0 for none.
    Prijemce load(qint32 firma, int expected = 1)
    {
        Prijemce p;
        EXPECT_EQ(data.LoadStavKonfig(firma, p), expected);
        return p;
    }
};

} // namespace

TEST_F(StavKonfigTest, ANewFirmsRowHasTheDefaultsAndStartsAtItsFirstMonth)
{
    data.InsertStavKonfig(3, 4, 2010);
    Prijemce p = load(3);
    // Stops the test here if either part is missing, because dereferencing an empty optional below
    // would be undefined.
    ASSERT_TRUE(p.obdobi && p.hodnoty);
    CDaoStavKonfigObdobi obdobi;
    // The start of data, the start of the year range and the month being calculated all begin at
    // 4/2010, the month passed to the insert. Fields not set here keep the structure's defaults
    // and are compared as well.
    obdobi.mesdatazac = obdobi.meszacatek = obdobi.pocitanymes = 4;
    obdobi.rokdatazac = obdobi.rokzacatek = obdobi.pocitanyrok = 2010;
    EXPECT_EQ(*p.obdobi, obdobi); // not closed, no jobs

    CAoStavKonfigHodnoty h;
    h.denvyplaty = 10; // in the following month
    h.denzaloh = 25;
    h.narokdovol = 40;
    h.zaklddovol = 40;
    h.zvysdovol = 10;
    h.jazyk = 1;
    expectKonfig(*p.hodnoty, h);

    // No pay-run employee and no offices are referenced.
    EXPECT_EQ(count("STAV_KONFIG",
                    "firma_id=3 AND vyuctprac IS NULL AND fin_urad IS NULL AND "
                    "soc_sprava IS NULL AND zdr_pojist IS NULL AND zps_odvody IS NULL AND "
                    "poj_kooper IS NULL AND org_plfksp IS NULL"),
              1);

    // A second insert for the firm is refused by the key and dropped without a message.
    data.InsertStavKonfig(3, 9, 2011);
    // Still one row, and its month is still 4 and not 9: the second insert neither added a row nor
    // overwrote the first.
    EXPECT_EQ(count("STAV_KONFIG", "firma_id=3"), 1);
    EXPECT_EQ(load(3).obdobi->pocitanymes, 4);
    EXPECT_TRUE(handler.errors.isEmpty());
    EXPECT_EQ(handler.programEnds, 0);
}

// A period code is the last two digits of the year times 100 plus the month, so 12/2099 becomes
// 9912. The century is not stored, which is why years outside 2000 to 2099 must be refused before
// anything is written.
TEST_F(StavKonfigTest, AStartMonthThePeriodCodeCannotHoldIsRefused)
{
    // 1/1990 would be coded 9001 and read back as 1/2090; 1/2100 as 1/2000.
    for (const auto& [mesic, rok] :
         {std::pair<quint8, quint16>{1, 1990}, {12, 1999}, {1, 2100}, {13, 2010}}) {
        SCOPED_TRACE(rok);
        try {
            data.InsertStavKonfig(3, mesic, rok);
            // Reached only if the insert did not throw. It records a failure and lets the loop go
            // on with the remaining months.
            ADD_FAILURE() << "stored";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      QStringLiteral("Měsíc %1/%2 nelze zpracovat: program vede mzdy jen za "
                                     "měsíce let 2000 až 2099.")
                          .arg(mesic)
                          .arg(rok));
        }
        // The refusal must come before the write, so no row may exist after the exception. This
        // also keeps the firm's key free for the next pair and for the valid insert after the
        // loop.
        EXPECT_EQ(count("STAV_KONFIG", "firma_id=3"), 0);
    }
    // The edges of the code are taken.
    data.InsertStavKonfig(3, 1, 2000);
    data.InsertStavKonfig(4, 12, 2099);
    EXPECT_EQ(load(3).obdobi->pocitanyrok, 2000);
    EXPECT_EQ(load(4).obdobi->pocitanyrok, 2099);
    // The latest period must survive the way into the code and back.
    EXPECT_EQ(ObdobiFromKod(MakeObdobiKod(12, 2099)), CAoObdobi(12, 2099));
}

TEST_F(StavKonfigTest, SavingTheConfigurationWritesItsTwentySettingsOnly)
{
    data.InsertStavKonfig(1, 1, 2009);
    data.InsertStavKonfig(2, 1, 2009);
    // Gives the office columns and the pending job values other than their defaults, so that a
    // save which reset or overwrote them would be caught by the comparison below.
    exec("UPDATE STAV_KONFIG SET fin_urad=11, soc_sprava=12, zdr_pojist=13, poj_kooper=14, "
         "org_plfksp=15, zps_odvody=16, vyuctkde=24, vyuctprac=77 WHERE firma_id=1");
    const Prijemce pred = load(1);

    // Starts from the loaded row and then changes all twenty settings, each to a value unlike the
    // inserted default. A setting left out of the save would come back with its old value.
    CAoStavKonfigHodnoty k = *pred.hodnoty;
    k.informace = 0x1F;
    k.jazyk = 3;
    k.slozka_mkod = 1;
    k.dovjenodpr = 1;
    k.denvyplaty = 15;
    k.vpocmesv = 1;
    k.denvyplpred = 5;
    k.vpocmesvpred = 1;
    k.denzaloh = 20;
    k.zpusvyplaty = 6;
    k.zpusodmen = 3;
    k.pracuvazek = 41;
    k.narokdovol = 30;
    k.zaklddovol = 25;
    k.zvysdovol = 7;
    k.nekratit_pvq = 1;
    k.skutecne_ppv = 1;
    k.neprepoc_ppv = 1;
    k.rozobdob_ppv = 6;
    k.kontrola_dob = 1;
    // jine carries office values that must be ignored, while k keeps the loaded ones and serves as
    // the expected result.
    CAoStavKonfigHodnoty jine = k; // the offices are not the card's to write
    jine.fin_urad = jine.soc_sprava = jine.zdr_pojist = 99;
    {
        // SaveKonfig runs inside a scope opened by the caller, and the write lasts only because of
        // the Commit before the guard is destroyed.
        CDaoTransScopeGuard scope(data.GetTransScope());
        data.SaveKonfig(1, jine);
        scope.Commit();
    }

    const Prijemce po = load(1);
    expectKonfig(*po.hodnoty, k);
    EXPECT_EQ(*po.obdobi, *pred.obdobi); // periods and the pending job untouched
    EXPECT_EQ(po.obdobi->vyuctprac, 77);
    EXPECT_EQ(load(2).hodnoty->denvyplaty, 10); // the other firm's row is untouched
}

TEST_F(StavKonfigTest, SavingTheConfigurationStaysInTheCallersTransaction)
{
    data.InsertStavKonfig(1, 1, 2009);
    // The inserted row is committed first so that the rollback below undoes the save alone.
    // Otherwise there might be no row left to read 10 from.
    commit();
    CAoStavKonfigHodnoty k = *load(1).hodnoty;
    k.denvyplaty = 28;
    {
        CDaoTransScopeGuard scope(data.GetTransScope());
        data.SaveKonfig(1, k);
        // Left without Commit: the caller's scope rolls the write back.
    }
    EXPECT_EQ(value("SELECT denvyplaty FROM STAV_KONFIG WHERE firma_id=1").toInt(), 10);
}

TEST_F(StavKonfigTest, TheYearClosedFlagIsWrittenToTheFirmsRow)
{
    data.InsertStavKonfig(1, 1, 2009);
    data.InsertStavKonfig(2, 1, 2009);
    data.SaveUzavrenRok(1, true);
    EXPECT_EQ(value("SELECT uzavrenrok FROM STAV_KONFIG WHERE firma_id=1").toInt(), 1);
    // The flag is checked both in the column and through the loader, and firm 2 must stay at 0.
    // Writing false afterwards shows that a closed year can be opened again.
    EXPECT_EQ(load(1).obdobi->uzavrenrok, 1);
    EXPECT_EQ(load(2).obdobi->uzavrenrok, 0);
    data.SaveUzavrenRok(1, false);
    EXPECT_EQ(load(1).obdobi->uzavrenrok, 0);
}

TEST_F(StavKonfigTest, TheSettingsCardAndTheOfficesWriteOnlyTheirColumns)
{
    data.InsertStavKonfig(1, 1, 2009);
    data.InsertStavKonfig(2, 1, 2009);
    CAoStavKonfigHodnoty k = *load(1).hodnoty;
    k.informace = 0x10;
    k.rozobdob_ppv = 2;
    // denvyplaty is changed in the structure but must stay 10 in the table, since
    // SaveKonfigInformace takes informace and rozobdob_ppv from k and leaves this one out.
    k.denvyplaty = 15; // not a column of the settings card
    data.SaveKonfigInformace(1, k);
    // The six numbers go in the order of the query below, with zps_odvody last. Its 0 is stored as
    // NULL, the form in which a new firm's row also holds "no office".
    data.SaveKonfigUrady(1, {41, 31, 21, 61, 131, 0});
    const CAoStavKonfigHodnoty ulozene = *load(1).hodnoty;
    EXPECT_EQ(ulozene.informace, 0x10);
    EXPECT_EQ(ulozene.rozobdob_ppv, 2);
    EXPECT_EQ(ulozene.denvyplaty, 10);
    // Only the last column is wrapped in coalesce. If one of the others were NULL, the whole
    // concatenation would be NULL and the comparison would fail.
    EXPECT_EQ(
        value("SELECT fin_urad||'/'||soc_sprava||'/'||zdr_pojist||'/'||poj_kooper||'/'||"
              "org_plfksp||'/'||coalesce(zps_odvody,'null') FROM STAV_KONFIG WHERE firma_id=1")
            .toString(),
        QStringLiteral("41/31/21/61/131/null"));
    EXPECT_EQ(load(2).hodnoty->informace, 0);
    // The column is NULL for this firm, and the loader gives it back as 0.
    EXPECT_EQ(load(2).hodnoty->fin_urad, 0);
}

TEST_F(StavKonfigTest, AMissingOrUnreadableRowHandsNothingOver)
{
    data.InsertStavKonfig(1, 1, 2009);
    // A firm without a row gives 0 and neither receiver method is called.
    Prijemce chybi = load(2, 0);
    EXPECT_FALSE(chybi.obdobi || chybi.hodnoty);

    // Without the table the query itself fails. The caller sees the same 0 as for a missing row,
    // and the error handler is not told.
    exec("DROP TABLE STAV_KONFIG");
    Prijemce chyba = load(1, 0);
    EXPECT_FALSE(chyba.obdobi || chyba.hodnoty);
    EXPECT_TRUE(handler.errors.isEmpty()); // the loader's failure is its caller's to handle
    EXPECT_EQ(handler.programEnds, 0);
}

TEST_F(StavKonfigTest, JobColumnsReadAsStoredAndNullAsZero)
{
    struct Case
    {
        const char* name;
        const char* values; // vyuctkde, vyuctmzdl, vyuctprac, konvpkde, konvpprac
        // The values follow the column order of the INSERT below: three month and year pairs, the
        // closed flag, then the five job columns.
        CDaoStavKonfigObdobi expected;
    };
    const Case cases[] = {
        {"null", "NULL, NULL, NULL, NULL, NULL", {3, 2008, 1, 2007, 11, 2009, 1, 0, 0, 0, 0, 0}},
        {"pending", "24, 1, 77, 42, 5", {3, 2008, 1, 2007, 11, 2009, 1, 24, 1, 77, 42, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The firm can have one row only, so the previous case's row has to go before the next
        // insert.
        exec("DELETE FROM STAV_KONFIG");
        exec(QStringLiteral("INSERT INTO STAV_KONFIG (firma_id, mesdatazac, rokdatazac, "
                            "meszacatek, rokzacatek, pocitanymes, pocitanyrok, uzavrenrok, "
                            "vyuctkde, vyuctmzdl, vyuctprac, konvpkde, konvpprac) VALUES "
                            "(1, 3, 2008, 1, 2007, 11, 2009, 1, %1)")
                 .arg(QLatin1String(c.values)));
        EXPECT_EQ(*load(1).obdobi, c.expected);
    }
}
