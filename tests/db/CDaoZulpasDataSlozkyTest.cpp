/*
 * Exercises the reset of wage component settings, the change messages for tariff salaries, and the
 * vacation entitlement texts. A fake catalogue with fixed defaults and a recording progress object
 * are passed into the data layer, and the tests then read the stored rows back with SQL. Each
 * component default is a different bit, so the sum in a row shows which defaults reached it. The
 * fixture refills the component table for every test, and the entitlement test needs no database
 * at all.
 */
#include "KonfiguraceTestSupport.h"
#include "TestProgress.h"
#include "db/CDaoSlozkyKatalog.h"
#include "db/NarokDovolene.h"

#include <stdexcept>

namespace {

class TestKatalog : public CDaoSlozkyKatalog
{
public:
    // The count answers for exactly one range, 1000 to 6199. A reset asking for other bounds would
    // get -1 and miss the expected "range 0-2" progress line.
    int CountPopisVRozsahu(quint16 od, quint16 do_) const override
    {
        return od == 1000 && do_ == 6199 ? 2 : -1;
    }
    // Throws for the code in selhatU, which lets a test break the reset at a chosen row. The
    // initial 0 matches none of the fixture's codes, so by default nothing fails.
    QString GetNazev(quint16 kod) const override
    {
        if (kod == selhatU)
            throw std::runtime_error("catalogue failure");
        return QStringLiteral("Složka %1").arg(kod);
    }
    QString GetZkratka(quint16 kod) const override { return QStringLiteral("Z%1").arg(kod); }
    qint16 GetDefaultInformace(quint16 kod) const override
    {
        return qint16(kod == 1000 ? 0x11 : 0x2);
    }
    qint32 GetDefaultInfSumaceZaklad(quint16) const override { return 0x1; }
    // The bit depends on the year, so finding 0x2 in a stored sum proves that the reset passed on
    // a 2009 period.
    qint32 GetDefaultInfSumaceObdobi(const CAoObdobi& o, quint16) const override
    {
        return o.rok == 2009 ? 0x2 : 0;
    }
    qint32 GetDefaultInfSumace100(const CAoObdobi&, quint16) const override { return 0x100; }
    qint32 GetDefaultInfSumace200(const CAoObdobi&, quint16 kod) const override
    {
        return kod == 2210 ? 0x200 : 0;
    }
    qint32 GetDefaultInfSumace1000(const CAoObdobi&, quint16) const override { return 0; }
    qint32 GetDefaultInfSumace400(const CAoObdobi&, quint16) const override { return 0x400; }
    qint32 GetDefaultInfKategor(quint16) const override { return 0; }
    void Reload() override { ++nacteni; }

    quint16 selhatU = 0;
    int nacteni = 0;
};

class SlozkyTest : public KonfiguraceTest
{
protected:
    void SetUp() override
    {
        KonfiguraceTest::SetUp();
        // Firm 1 has two codes inside 1000 to 6199 and one, 7000, outside. Firm 2 repeats code
        // 1000 so that a write missing the firm condition would be noticed.
        exec("INSERT INTO POPIS_SLOZKA_H (firma_id, psloz_kod, danzapocet, informace, infsumace, "
             "infkategor, default_sazba) VALUES (1, 1000, 0, 255, 7, 9, 55), "
             "(1, 2210, 0, 0, 0, 1, 0), (1, 7000, 0, 132, 0, 0, 0), (2, 1000, 0, 255, 7, 9, 0)");
    }

    // Joins the five columns a reset could touch into one string, so one comparison covers the
    // whole row. In SQL a NULL in one of them would make the whole result NULL.
    QString radek(int firma, int kod)
    {
        return value(QStringLiteral("SELECT danzapocet || ' ' || informace || ' ' || infsumace || "
                                    "' ' || infkategor || ' ' || default_sazba FROM "
                                    "POPIS_SLOZKA_H WHERE firma_id=%1 AND psloz_kod=%2")
                         .arg(firma)
                         .arg(kod))
            .toString();
    }

    TestKatalog katalog;
    TestProgress progress;
};

TEST_F(SlozkyTest, TheResetTakesTheDefaultsAndKeepsTheFirmsOwnBits)
{
    // Row 1000: 255 & 0x8c is 140, and with the default 0x11 that gives 157. Its sum is 0x1 + 0x2
    // + 0x100 + 0x400 = 1283, the category drops from 9 to 0, and the rate 55 stays.
    EXPECT_EQ(data.ResetNastaveniSlozek(katalog, progress), 1);
    // informace keeps 0x04, 0x08 and 0x80 (255 -> 0x8c) and takes the default.
    EXPECT_EQ(radek(1, 1000), QStringLiteral("0 157 1283 0 55"));
    // Code 2210 alone gets the extra 0x200, hence 1283 + 512 = 1795.
    EXPECT_EQ(radek(1, 2210), QStringLiteral("1 2 1795 0 0"));
    EXPECT_EQ(radek(1, 7000), QStringLiteral("0 134 1283 0 0")); // outside the range, reset too
    EXPECT_EQ(radek(2, 1000), QStringLiteral("0 255 7 9 0"));
    EXPECT_EQ(katalog.nacteni, 1);
    EXPECT_EQ(progress.kurzor, 0);
    EXPECT_EQ(progress.zaznam,
              (QStringList{"create 6252 Firma s.r.o.", "Změna nastavení složek...", "range 0-2",
                           "wait", "Složka 1000", "step", "Složka 2210", "step", "Složka 7000",
                           "step", "end wait"}));
}

TEST_F(SlozkyTest, AnInterruptedResetChangesNothing)
{
    // 7000 is the last row handled, so the two rows before it have already been processed when the
    // exception comes. Their old values below show that the reset is undone as a whole, and the
    // catalogue is not reloaded.
    katalog.selhatU = 7000;
    EXPECT_EQ(data.ResetNastaveniSlozek(katalog, progress), 0);
    EXPECT_EQ(radek(1, 1000), QStringLiteral("0 255 7 9 55"));
    EXPECT_EQ(radek(1, 2210), QStringLiteral("0 0 0 1 0"));
    EXPECT_EQ(katalog.nacteni, 0);
    EXPECT_EQ(progress.kurzor, 0);
}

TEST_F(SlozkyTest, TwoChangedTariffSalariesWriteTwoMessagesAnUnchangedOneNone)
{
    stav.otevreny = true;
    stav.pracovnik.ppracovnik_id = 42;
    stav.aktualni = CAoObdobi(4, 2009);
    // The two lists are matched by the first braces. Two entries differ in amount (1000/0/1 and
    // 1001/0/1), 1000/0/2 is equal, 1002 exists only before and 1003 only after. Entries found on
    // one side only give no message.
    const CDaoTarifniPlaty pred = {{{1000, 0, 1}, {1, 2000000}},
                                   {{1000, 0, 2}, {2, 1500000}},
                                   {{1001, 0, 1}, {1, 900000}},
                                   {{1002, 0, 1}, {1, 100}}};
    const CDaoTarifniPlaty po = {{{1000, 0, 1}, {1, 2123450}},
                                 {{1000, 0, 2}, {2, 1500000}},
                                 {{1001, 0, 1}, {1, 950000}},
                                 {{1003, 0, 1}, {1, 100}}};
    data.BeginVyuctZmeny(37, 28, true);
    data.LogZmenyTarifu(pred, po, katalog);
    data.EndVyuctZmeny(28);
    // Amounts are in hundredths, so 2123450 prints as 21 234,50 and 2000000 as 20 000 without
    // decimals, each padded to ten characters. The employee and the first day of the month come
    // from stav as set above.
    EXPECT_EQ(value("SELECT group_concat(pracovnik_id || ' ' || substr(zmena_od, 1, 10) || ' ' || "
                    "text, '|') FROM (SELECT * FROM ZSEST_VYUCT_ZMENY WHERE firma_id=1 AND "
                    "uzivatel_id=7 AND kod_lst=37 ORDER BY rowid)")
                  .toString(),
              QStringLiteral("42 2009-04-01 Změna Tarifního platu z     20 000 Kč na novou výši  "
                             "21 234,50 Kč (Z1000)|42 2009-04-01 Změna Tarifního platu z      "
                             "9 000 Kč na novou výši      9 500 Kč (Z1001)"));
}

TEST(NarokDovolene, TextsOfTheEntitlementAndTheQuestion)
{
    // The argument counts half days: 40 is 20 whole days, 41 is 20 and a half. With no whole day
    // the number is left out, and -3 gives -1 and a half because the division truncates towards
    // zero.
    EXPECT_EQ(FormatNarokDovolene(40), QStringLiteral(" 20  dny(dnů)"));
    EXPECT_EQ(FormatNarokDovolene(41), QStringLiteral(" 20 a půl dne"));
    EXPECT_EQ(FormatNarokDovolene(1), QStringLiteral("  půl dne"));
    EXPECT_EQ(FormatNarokDovolene(-1), QStringLiteral("  půl dne"));
    EXPECT_EQ(FormatNarokDovolene(-3), QStringLiteral(" -1 a půl dne"));
    EXPECT_TRUE(FormatNarokDovoleneDotaz(false, 40).contains(
        QStringLiteral("U VŠECH PRACOVNÍKŮ na přednastavenou hodnotu "
                       "[ 20  dny(dnů)]!")));
    EXPECT_TRUE(FormatNarokDovoleneDotaz(true, 41).contains(QStringLiteral("U VYBRANÝCH")));
}

} // namespace
