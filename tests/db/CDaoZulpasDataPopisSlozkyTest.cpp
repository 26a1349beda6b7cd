// Wage-component definitions and texts, the texts of other languages and the monthly
// overpayment rows, on a new SQLite data set.

#include "DaoSluzbyTestSupport.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoPopisSlozkaHodnoty.h"
#include "db/CDaoPopisSlozkaTexty.h"
#include "db/CDaoPopisSlozkaZmena.h"
#include "db/CDaoSlozkyCil.h"
#include "db/CDaoStavMesDanHodnoty.h"
#include "db/CDaoZulpasDataFirma.h"

#include <map>

namespace {

// The catalogue as the loads fill it.
class Katalog : public CDaoSlozkyCil
{
public:
    // SetText fills this by brace initialisation, so the member order must stay that of its
    // arguments after the code.
    struct Text
    {
        QString mnemo, nazev, zkratka;
        QChar zkrklav;
    };
    // The call order is kept beside the map because a std::map sorts its keys itself. A test of
    // the order in which a load delivers the codes has to look at the vector.
    void SetPopis(quint16 kod, const CDaoPopisSlozkaHodnoty& popis) override
    {
        poradi.push_back(kod);
        popisy[kod] = popis;
    }
    void SetText(quint16 kod, const QString& mnemo, const QString& nazev, const QString& zkratka,
                 QChar zkrklav) override
    {
        texty[kod] = {mnemo, nazev, zkratka, zkrklav};
    }
    void AddVestaveneRozlozeni() override { ++rozlozeni; }
    // A code that was not delivered answers 0 and gets no entry. operator[] would add one and
    // change what a later size or lookup shows.
    quint16 GetInformace(quint16 kod) const override
    {
        const auto found = popisy.find(kod);
        return found == popisy.end() ? 0 : found->second.informace;
    }
    // 0x0009 is bits 0 and 3, the same for any code. The reset test needs it to tell the default's
    // bits from the kept ones.
    quint16 GetDefaultInformace(quint16) const override { return 0x0009; }

    std::vector<quint16> poradi;
    std::map<quint16, CDaoPopisSlozkaHodnoty> popisy;
    std::map<quint16, Text> texty;
    // Counts the calls, so that a load adding the layout twice would show as 2.
    int rozlozeni = 0;
};

// Values for a round trip through the database. The small numbers from infkategor to default_org
// run from 4 to 13 without a repeat and the texts all differ, so two columns swapped in a
// statement would come back as a wrong value. Both account codes are left unset, and tests that
// need accounts set them on a copy.
CDaoPopisSlozkaHodnoty definice()
{
    CDaoPopisSlozkaHodnoty p;
    p.vypocet = 12;
    p.danzapocet = 0x19;
    p.sazbaproc = 1500;
    // The top bit is set on purpose: 0x8009 is 32777, more than a signed 16-bit number holds, so a
    // column or conversion that is too narrow shows up.
    p.informace = 0x8009;
    // The same for 32 bits: the value is above the largest signed 32-bit number.
    p.infsumace = 0x80000001;
    p.infkategor = 4;
    p.infstatist = 5;
    p.infstat104 = 6;
    p.default_info = 7;
    p.default_sazba = 8;
    p.default_pocjed = 9;
    p.default_str = 10;
    p.default_cin = 11;
    p.default_zak = 12;
    p.default_org = 13;
    p.rozp_kapitola = QStringLiteral("KAP");
    p.rozp_kompetent = QStringLiteral("ORJ");
    p.rozp_paragraf = QStringLiteral("ODPA");
    p.rozp_podpoloz = QStringLiteral("PPO");
    p.rozp_polozka = QStringLiteral("POL");
    p.rozp_ucelzdroj = QStringLiteral("UCL");
    p.rozp_zazpoloz = QStringLiteral("ZP");
    p.rozp_akce = QStringLiteral("ORG");
    return p;
}

class PopisSlozkyTest : public SluzbyDataSetTest
{
protected:
    // The texts are built from the code (1000 gives M1000, Název 1000 and Zk1000), so an expected
    // text can be read off the code. A language other than 1 leaves two text rows, since the
    // insert adds the row of language 1 as well.
    void insert(quint16 kod, quint8 jazyk = 1, const CDaoPopisSlozkaHodnoty& p = definice())
    {
        committed([&] {
            data.InsertPopisSlozka(1, kod, p,
                                   {jazyk, QStringLiteral("M%1").arg(kod),
                                    QStringLiteral("Název %1").arg(kod),
                                    QStringLiteral("Zk%1").arg(kod), QChar(u'K')});
        });
    }
    // Looks up by code and language without the firm, which is enough while the tests store for
    // firm 1 alone. A NULL and an empty text compare equal once they are a QString, so the tests
    // ask for NULL in SQL instead.
    QString text(quint16 kod, quint8 jazyk, const char* column = "nazev")
    {
        return value(QStringLiteral("SELECT %1 FROM POPIS_SLOZKA_T WHERE psloz_kod = %2 AND "
                                    "jazyk = %3")
                         .arg(QLatin1String(column))
                         .arg(kod)
                         .arg(jazyk))
            .toString();
    }
    // Callers mask the result with 0xFFFF. The check then holds whether a set top bit is stored as
    // 32768 or as -32768.
    qint32 informace(quint16 kod)
    {
        return value(QStringLiteral("SELECT informace FROM POPIS_SLOZKA_H WHERE psloz_kod = %1")
                         .arg(kod))
            .toInt();
    }
};

} // namespace

TEST_F(PopisSlozkyTest, InsertInAnotherLanguageWritesTheCzechRowTooAndLoadsBack)
{
    insert(1000, 2);
    EXPECT_EQ(value("SELECT COUNT(*) FROM POPIS_SLOZKA").toInt(), 1);
    // The inner SELECT fixes the order in which group_concat meets the rows. A NULL in any of the
    // joined columns would make that row's text NULL and drop it from the list, so the two entries
    // also show that nothing is missing.
    EXPECT_EQ(value("SELECT group_concat(jazyk || nazev || zkrklav, '|') FROM (SELECT * FROM "
                    "POPIS_SLOZKA_T ORDER BY jazyk)")
                  .toString(),
              QStringLiteral("1Název 1000K|2Název 1000K"));
    EXPECT_EQ(value("SELECT COUNT(*) FROM POPIS_SLOZKA_T WHERE popis IS NULL").toInt(), 2);
    // IS NULL yields 1 or 0, so the sum is 2 only when both accounts are NULL.
    EXPECT_EQ(
        value("SELECT (dal_ucet_kod IS NULL) + (dat_ucet_kod IS NULL) FROM POPIS_SLOZKA_H").toInt(),
        2)
        << "accounts of 0 are stored as NULL";

    // Code 900 is stored after 1000, so the order of insertion and the order by code differ and
    // the check of poradi can tell them apart.
    CDaoPopisSlozkaHodnoty p = definice();
    p.dat_ucet_kod = 311;
    insert(900, 1, p);
    Katalog katalog;
    data.LoadPopisSlozkaH(1, katalog);
    EXPECT_EQ(katalog.poradi, (std::vector<quint16>{900, 1000})) << "ordered by code";
    const CDaoPopisSlozkaHodnoty& back = katalog.popisy[1000];
    EXPECT_EQ(back.vypocet, 12);
    EXPECT_EQ(back.danzapocet, 0x19);
    EXPECT_EQ(back.sazbaproc, 1500);
    EXPECT_EQ(back.informace, 0x8009);
    EXPECT_EQ(back.infsumace, 0x80000001u);
    EXPECT_EQ(back.infkategor, 4u);
    EXPECT_EQ(back.infstatist, 5u);
    EXPECT_EQ(back.infstat104, 6u);
    // The NULL written for an account of 0 is read back as 0, so users of the catalogue meet no
    // separate empty state.
    EXPECT_EQ(back.dat_ucet_kod, 0);
    EXPECT_EQ(back.dal_ucet_kod, 0);
    EXPECT_EQ(back.default_info, 7);
    EXPECT_EQ(back.default_org, 13);
    EXPECT_EQ(back.rozp_kapitola, QStringLiteral("KAP"));
    EXPECT_EQ(back.rozp_kompetent, QStringLiteral("ORJ"));
    EXPECT_EQ(back.rozp_zazpoloz, QStringLiteral("ZP"));
    EXPECT_EQ(back.rozp_akce, QStringLiteral("ORG"));
    EXPECT_EQ(katalog.popisy[900].dat_ucet_kod, 311);

    // Code 900 was stored in language 1 alone, so only 1000 has a row in language 2 and the
    // catalogue must end up with one text.
    data.LoadPopisSlozkaT(1, 2, katalog);
    ASSERT_EQ(katalog.texty.size(), 1u) << "only the language asked for";
    EXPECT_EQ(katalog.texty[1000].mnemo, QStringLiteral("M1000"));
    EXPECT_EQ(katalog.texty[1000].zkratka, QStringLiteral("Zk1000"));
    EXPECT_EQ(katalog.texty[1000].zkrklav, QChar(u'K'));
    // Counted over both loads above: together they add the built-in layout once.
    EXPECT_EQ(katalog.rozlozeni, 1);
}

TEST_F(PopisSlozkyTest, UpdateInALanguageWithoutRowsInsertsItFirst)
{
    // Stored in language 1 only, so the update below finds no text row for language 3.
    insert(2000);
    CDaoPopisSlozkaHodnoty p = definice();
    p.vypocet = 99;
    p.dal_ucet_kod = 518;
    // The definition is shared by the languages while the texts belong to one. The numbers change
    // for the whole code, and the given name goes to language 3 and leaves the row of language 1
    // alone.
    data.UpdatePopisSlozka(1, 2000, p, {3, "D", "Lohn", "L", QChar()});
    EXPECT_EQ(value("SELECT vypocet || '/' || dal_ucet_kod FROM POPIS_SLOZKA_H").toString(),
              QStringLiteral("99/518"));
    EXPECT_EQ(text(2000, 3), QStringLiteral("Lohn"));
    // A null QChar, meaning no shortcut letter, is stored as NULL and not as a character.
    EXPECT_EQ(value("SELECT zkrklav IS NULL FROM POPIS_SLOZKA_T WHERE jazyk = 3").toInt(), 1);
    EXPECT_EQ(text(2000, 1), QStringLiteral("Název 2000"));

    // This call takes no language and so reaches both rows, 1 and 3. They end up identical, which
    // is why the query below can do without an ORDER BY.
    data.UpdatePopisSlozkaTexty(1, 2000, QStringLiteral("Mzda"), QStringLiteral("Mz"), QChar(u'Z'));
    EXPECT_EQ(
        value("SELECT group_concat(nazev || zkratka || zkrklav) FROM POPIS_SLOZKA_T").toString(),
        QStringLiteral("MzdaMzZ,MzdaMzZ"))
        << "every language";
}

TEST_F(PopisSlozkyTest, InsertFromTheStringTableSplitsTheEntry)
{
    // The name comes from string table entry 21000, while the mnemonic is the caller's argument.
    // The entry supplies no shortcut letter, so that column must be NULL.
    committed(
        [&] { data.InsertPopisSlozkaRes(1, 1000, definice(), 1, QStringLiteral("ZP"), 21000); });
    EXPECT_EQ(text(1000, 1), QStringLiteral("Základní plat"));
    EXPECT_EQ(text(1000, 1, "mnemo"), QStringLiteral("ZP"));
    EXPECT_EQ(value("SELECT zkrklav IS NULL FROM POPIS_SLOZKA_T").toInt(), 1);
}

TEST_F(PopisSlozkyTest, InformationBitsChangeOnlyWhenNeeded)
{
    insert(1000);
    struct Case
    {
        quint16 start;
        bool nastavit;
        quint16 bit;
        qint32 expected;
    };
    // Worked through: 0x0009 with 0x0002 set is 0x000B, and with 0x0001 cleared 0x0008. The first
    // and third cases ask for a state the row already has and must leave the value alone. The last
    // two show that bit 15 is handled like the others.
    const Case cases[] = {
        {0x0009, true, 0x0008, 0x0009},  // already set
        {0x0009, true, 0x0002, 0x000B},  //
        {0x0009, false, 0x0004, 0x0009}, // not set
        {0x0009, false, 0x0001, 0x0008}, //
        {0x8000, true, 0x8000, 0x8000},  // the top bit
        {0x8001, false, 0x8000, 0x0001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        // Writing the start value for each case keeps the cases independent of their order.
        data.SetPopisSlozkaInformace(1000, 1, c.start);
        committed([&] {
            if (c.nastavit)
                data.SetPopisSlozkaInfoBit(1000, 1, c.bit);
            else
                data.ClearPopisSlozkaInfoBit(1000, 1, c.bit);
        });
        EXPECT_EQ(informace(1000) & 0xFFFF, c.expected);
    }

    // The row holds 0x0001 from the last case while the catalogue says 0xABF7, so the result shows
    // which one is used. 0xABF7 without its low six bits is 0xABC0, and adding the default 0x0009
    // gives 0xABC9: the kept bits come from the catalogue.
    Katalog katalog;
    katalog.popisy[1000].informace = 0xABF7;
    committed([&] { data.ResetPopisSlozkaInformace(1000, 1, katalog); });
    EXPECT_EQ(informace(1000) & 0xFFFF, 0xABC9) << "bits 6 to 15 kept, the default added";
}

TEST_F(PopisSlozkyTest, RangeChangeTouchesItsCodesAndClearsZeroAccounts)
{
    // All the rows start with both accounts filled, so a NULL found later can only come from a
    // range change.
    CDaoPopisSlozkaHodnoty s_ucty = definice();
    s_ucty.dat_ucet_kod = 311;
    s_ucty.dal_ucet_kod = 331;
    // 999 and 2000 lie just outside the range 1000 to 1999 used below, and 1000 and 1999 are its
    // ends, so an error of one at either end would show.
    for (const quint16 kod : {999, 1000, 1500, 1999, 2000})
        insert(kod, 1, s_ucty);

    CDaoPopisSlozkaHodnoty nove = definice();
    nove.infstatist = 77;
    CDaoPopisSlozkaZmena statistika;
    statistika.infstatist = true;
    // A range of one code. Only infstatist is flagged, yet nove carries accounts of 0, and these
    // act as well.
    data.ChangePopisSlozkaRange(1, statistika, 1500, 1500, nove);
    EXPECT_EQ(value("SELECT group_concat(psloz_kod) FROM POPIS_SLOZKA_H WHERE infstatist = 77")
                  .toString(),
              QStringLiteral("1500"));
    EXPECT_EQ(value("SELECT COUNT(*) FROM POPIS_SLOZKA_H WHERE dat_ucet_kod IS NULL AND "
                    "dal_ucet_kod IS NULL")
                  .toInt(),
              1)
        << "zero accounts clear the range's accounts whatever the flags";

    // Information change with the posting bit: the accounts are written.
    nove.dat_ucet_kod = 500;
    nove.dal_ucet_kod = 600;
    CDaoPopisSlozkaZmena info;
    info.informace = true;
    info.maska1 = 0x00FF;
    info.bity1 = 0x0008;
    // The bounds are given in reverse and still cover 1000 to 1999 with both ends. In informace
    // the masked bits are replaced and the others stay: 0x8009 without 0x00FF is 0x8000, and with
    // 0x0008 it is 0x8008, which is 32776. Code 1500 gets its accounts back here after the first
    // change cleared them.
    data.ChangePopisSlozkaRange(1, info, 1999, 1000, nove);
    EXPECT_EQ(value("SELECT group_concat(psloz_kod || ':' || (informace & 65535) || ':' || "
                    "dat_ucet_kod "
                    "|| ':' || dal_ucet_kod) FROM (SELECT * FROM POPIS_SLOZKA_H ORDER BY "
                    "psloz_kod)")
                  .toString(),
              QStringLiteral("999:32777:311:331,1000:32776:500:600,1500:32776:500:600,"
                             "1999:32776:500:600,2000:32777:311:331"));

    // Without the posting bit a non-zero account is not written.
    info.bity1 = 0;
    // The new account 700 must not arrive: the row keeps the 500 written while the bit was set.
    nove.dat_ucet_kod = 700;
    data.ChangePopisSlozkaRange(1, info, 1000, 1000, nove);
    EXPECT_EQ(value("SELECT dat_ucet_kod FROM POPIS_SLOZKA_H WHERE psloz_kod = 1000").toInt(), 500);

    // No flag is set although the range spans all five rows and the debit account is 0. With a
    // flag, as in the first change, that zero would have cleared the accounts.
    CDaoPopisSlozkaZmena nic;
    nove.dat_ucet_kod = 0;
    data.ChangePopisSlozkaRange(1, nic, 0, 9999, nove);
    EXPECT_EQ(value("SELECT COUNT(*) FROM POPIS_SLOZKA_H WHERE dat_ucet_kod IS NULL").toInt(), 0)
        << "no flag, nothing written";
    EXPECT_TRUE(handler.errors.isEmpty());
}

TEST_F(PopisSlozkyTest, UsageCountsAndDelete)
{
    insert(3010, 2);
    // The code comes first here and in DeletePopisSlozka, but last in the counting calls. The
    // arguments are all integers, so the compiler would not report a swap.
    EXPECT_EQ(data.ExistsPopisSlozka(3010, 1), 1);
    EXPECT_EQ(data.CountPopisSlozkaTJazyk(1, 2), 1);
    EXPECT_EQ(data.CountPopisSlozkaT(1, 3, 3010), 0);
    // The code's own definition and text rows do not count as usage.
    EXPECT_EQ(data.CountPopisSlozkaUsage(1, 3010), 0);
    exec("INSERT INTO DAN (firma_id, pracovnik_id, mesic, odkud, kod, cislo) "
         "VALUES (1, 1, 903, 0, 3010, 1)");
    EXPECT_EQ(data.CountPopisSlozkaUsage(1, 3010), 1);
    // The DAN row still carries the code and the delete goes ahead all the same. Whether a code is
    // in use is for the caller to ask beforehand with CountPopisSlozkaUsage.
    committed([&] { data.DeletePopisSlozka(3010, 1); });
    EXPECT_EQ(data.ExistsPopisSlozka(3010, 1), 0);
    EXPECT_EQ(value("SELECT (SELECT COUNT(*) FROM POPIS_SLOZKA_T) + (SELECT COUNT(*) FROM "
                    "POPIS_SLOZKA_H)")
                  .toInt(),
              0);
}

// ---- texts of other languages ----

TEST_F(PopisSlozkyTest, BuiltInCodesAreTheListedOnes)
{
    // Maps a code to the id of its string table entry, here 6126 to 26126. The size is pinned, so
    // adding or dropping a built-in code means changing this number too.
    const std::map<quint16, int> mapa = CDaoZulpasDataFirma::GetVestaveneTextySlozek();
    EXPECT_EQ(mapa.size(), 373u);
    EXPECT_EQ(mapa.at(6126), 26126);
    EXPECT_EQ(mapa.count(1023), 0u);
    EXPECT_EQ(mapa.count(2713), 1u);
}

TEST_F(PopisSlozkyTest, LanguageRowsTakeBuiltInTextsAndKeepProtectedOnes)
{
    for (const quint16 kod : {1000, 1041, 3041, 5017, 6050})
        insert(kod);
    // The English library: texts of two built-in codes, one without a shortcut.
    const auto anglicky = [](QString& text, int id) {
        // The ids are those of the string table: 21000 belongs to code 1000 and 25017 to code
        // 5017. The lines of an entry are the name, the short name, the shortcut letter and a
        // longer description.
        if (id == 21000)
            text = QStringLiteral("Basic salary\nBasic\nB\nThe basic salary");
        else if (id == 25017)
            text = QStringLiteral("Deduction\nDed.\n\n");
        else
            return false;
        // Reached for the two known ids only; false tells the fill that this library has no such
        // text.
        return true;
    };
    committed([&] { data.FillPopisSlozkaJazyky(1, 2, anglicky); });
    EXPECT_EQ(data.CountPopisSlozkaTJazyk(1, 2), 5);
    EXPECT_EQ(text(1000, 2), QStringLiteral("Basic salary"));
    EXPECT_EQ(text(1000, 2, "zkratka"), QStringLiteral("Basic"));
    EXPECT_EQ(text(1000, 2, "zkrklav"), QStringLiteral("B"));
    // The mnemonic is not part of an entry, so the new row takes it from the row of language 1.
    EXPECT_EQ(text(1000, 2, "mnemo"), QStringLiteral("M1000"));
    EXPECT_EQ(text(5017, 2), QStringLiteral("Deduction"));
    EXPECT_EQ(value("SELECT zkrklav IS NULL FROM POPIS_SLOZKA_T WHERE psloz_kod = 5017 AND "
                    "jazyk = 2")
                  .toInt(),
              1);
    EXPECT_EQ(text(6050, 2), QStringLiteral("Název 6050")) << "not built in: the Czech text";

    // Gives all rows of language 2 the same foreign name, so the second fill shows which rows it
    // rewrites. 1000, 3041 and 6050 get their text again, while 1041 and 5017 keep what they hold.
    exec("UPDATE POPIS_SLOZKA_T SET nazev = 'vlastní' WHERE jazyk = 2");
    committed([&] { data.FillPopisSlozkaJazyky(1, 2, anglicky); });
    EXPECT_EQ(text(1000, 2), QStringLiteral("Basic salary"));
    EXPECT_EQ(text(1041, 2), QStringLiteral("vlastní"));
    // Kept although the library does offer a text for this code.
    EXPECT_EQ(text(5017, 2), QStringLiteral("vlastní"));
    EXPECT_EQ(text(3041, 2), QStringLiteral("Název 3041"));
    EXPECT_EQ(text(6050, 2), QStringLiteral("Název 6050"));
    // Still five: the second fill replaces rows and adds none.
    EXPECT_EQ(data.CountPopisSlozkaTJazyk(1, 2), 5);
}

TEST_F(PopisSlozkyTest, LanguageRowsFallBackToTheProgramsOwnTexts)
{
    insert(1000);
    // Called without a library. The result is the program's entry and not "Název 1000" from the
    // stored row of language 1, so the entry goes first.
    committed([&] { data.FillPopisSlozkaJazyky(1, 3); });
    EXPECT_EQ(text(1000, 3), QStringLiteral("Základní plat"))
        << "no German text: the program's own entry";
}

// ---- monthly overpayment rows ----

TEST_F(PopisSlozkyTest, OverpaymentRowIsInsertedThenUpdated)
{
    // The period is stored as (year - 2000) * 100 + month, so March 2009 is 903. One NULL among
    // the fifteen amounts would make their whole sum NULL, so the 0 expected below also proves
    // that all of them were written.
    committed([&] { data.InsertStavMesDanPrazdny(1, CAoObdobi(3, 2009), 44, 3); });
    EXPECT_EQ(value("SELECT mesic || '/' || druh_org || '/' || (preplslv + prepldan + preplrok + "
                    "preplmes + prepldansr + preplslvpo1 + prepldanpo1 + preplrokpo1 + "
                    "preplmespo1 + prepldansrpo1 + vraceno_slv + vraceno_dan + vraceno_rok + "
                    "vraceno_mes + vraceno_dansr) || '/' || (vracdat_slv IS NULL AND vracdat_dan "
                    "IS NULL AND vracdat_rok IS NULL AND vracdat_mes IS NULL AND vracdat_dansr "
                    "IS NULL) FROM STAV_MES_DAN")
                  .toString(),
              QStringLiteral("903/3/0/1"));

    CDaoStavMesDanHodnoty radek;
    radek.fuorg_id = 45;
    radek.druh_org = 4;
    radek.prepldan = 150000;
    radek.vraceno_dansr = 2500;
    radek.vracdat_mes = InitDatum(2009, 4, 15);
    // No row exists for 45 yet, so the first save inserts. The second finds that row and updates
    // it, which leaves two rows in total with the empty one of 44.
    committed([&] { data.SaveStavMesDan(1, 903, radek); });
    radek.prepldan = 160000;
    committed([&] { data.SaveStavMesDan(1, 903, radek); });
    EXPECT_EQ(value("SELECT COUNT(*) FROM STAV_MES_DAN").toInt(), 2);
    // The date that was set is stored as year-month-day text, and one left unset as NULL.
    EXPECT_EQ(value("SELECT prepldan || '/' || vraceno_dansr || '/' || vracdat_mes || '/' || "
                    "(vracdat_slv IS NULL) FROM STAV_MES_DAN WHERE fuorg_id = 45")
                  .toString(),
              QStringLiteral("160000/2500/2009-04-15/1"));

    // Removes the row of 45; the empty row of 44 in the same month must survive.
    committed([&] { data.DeleteStavMesDan(1, 903, radek); });
    EXPECT_EQ(value("SELECT COUNT(*) FROM STAV_MES_DAN").toInt(), 1);
}
