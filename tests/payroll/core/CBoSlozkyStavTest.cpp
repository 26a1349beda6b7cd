/*
 * Exercises CBoSlozkyStav as an in-memory catalogue keyed by component code, whose definitions,
 * texts, accounts and value-field layouts are stored separately. The first tests fill it through
 * setters and read derived answers back, the next ones query the layouts, and a further group
 * checks code and method classifications. The last tests fill it from database tables, directly
 * and through CBoSlozkyKatalog. Configuration and the period in use are attached by pointer, and
 * field look-ups need layouts registered first, by AddVestaveneRozlozeni or by Load.
 */
#include "payroll/core/CBoSlozkyStav.h"

#include "common/CAoObdobi.h"
#include "common/CBoObdobiVUziti.h"
#include "db/CDaoPopisSlozkaHodnoty.h"
#include "db/CDaoPopisSlozkaTexty.h"
#include "db/DataServicesFixture.h"
#include "db/TestProgress.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/rules/CBoSlozkyKatalog.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Sets just the method and the tax byte and leaves the rest at the defaults of the record. The
// default 0x40 has its low three bits clear, which GetDanTrida reads as class 0.
CAoPopisSlozka popisSVypoctem(quint8 vypocet, quint8 danzapocet = 0x40)
{
    CAoPopisSlozka popis;
    popis.vypocet = vypocet;
    popis.danzapocet = danzapocet;
    return popis;
}

// Answers with a fixed period, so a test can place the catalogue before or after a legal change.
// The catalogue gets its address, so the object has to stay alive while it is attached.
class ObdobiVUziti : public CBoObdobiVUziti
{
public:
    explicit ObdobiVUziti(CAoObdobi obdobi) : m_obdobi(obdobi) {}
    CAoObdobi GetObdobiVUziti() const override { return m_obdobi; }

private:
    CAoObdobi m_obdobi;
};

// The catalogue and the test share one configuration object through the pointer set in SetUp. A
// change made by zobrazitMnemo therefore shows in the next name look-up without another SetKonfig.
class CBoSlozkyStavTest : public testing::Test
{
protected:
    void SetUp() override { stav.SetKonfig(&konfig); }

    void zobrazitMnemo(bool ano) { konfig.slozka_mkod = ano ? 1 : 0; }

    // Declared before stav, so it is destroyed after it and the attached pointer stays valid for
    // the catalogue's whole life.
    CAoStavKonfigHodnoty konfig;
    CBoSlozkyStav stav;
};

} // namespace

TEST_F(CBoSlozkyStavTest, DisplayNamesFollowTheMnemonicOption)
{
    stav.SetText(1000, "MZ1", "Mzda", "Mz", u'M');
    stav.SetText(1001, "", "Prémie", "Pr", QChar());
    struct Case
    {
        quint16 kod;
        bool mkod;
        QString nazev, zkratka, menu;
    };
    // Code 1001 has no mnemonic, so its texts carry no prefix even with codes switched on. Code
    // 1002 has no text at all: its names are empty, yet the menu text still holds the bare marker.
    const Case cases[] = {
        {1000, true, "MZ1 Mzda", "MZ1 Mz", "&MZ1\tMzda"},
        {1000, false, "Mzda", "Mz", "&Mzda"},
        {1001, true, "Prémie", "Pr", "&Prémie"},
        {1002, true, "", "", "&"},
        {1002, false, "", "", "&"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kod << (c.mkod ? " with codes" : " names only"));
        zobrazitMnemo(c.mkod);
        EXPECT_EQ(stav.GetNazev(c.kod), c.nazev);
        EXPECT_EQ(stav.GetZkratka(c.kod), c.zkratka);
        EXPECT_EQ(stav.GetMenuText(c.kod), c.menu);
    }
}

TEST_F(CBoSlozkyStavTest, MenuTextMarksTheFirstOccurrenceOfTheLetter)
{
    stav.SetText(1000, "MZ1", "Mzda", "", u'd');
    stav.SetText(1001, "", "Mzda", "", u'x');
    zobrazitMnemo(false);
    EXPECT_EQ(stav.GetMenuText(1000), "Mz&da");
    EXPECT_EQ(stav.GetMenuText(1001), "&Mzda"); // the letter does not occur
    zobrazitMnemo(true);
    // The search covers the mnemonic as well as the name. With codes shown, the marker lands on
    // the d of MZd and the d in Mzda stays unmarked.
    stav.SetText(1000, "MZd", "Mzda", "", u'd');
    EXPECT_EQ(stav.GetMenuText(1000), "MZ&d\tMzda");
}

TEST_F(CBoSlozkyStavTest, ShortcutLettersKeepTheirFirstCode)
{
    stav.SetText(1000, "", "Mzda", "", u'M');
    stav.SetText(1001, "", "Mimořádná", "", u'M');
    stav.SetText(1002, "", "Prémie", "", QChar());
    // Removal takes the text away but leaves the letter entry, so the map can name a code that
    // FindText no longer finds. The second M does not take the letter over, and the null letter of
    // 1002 adds no entry.
    stav.RemoveSlozka(1000);
    const std::map<QChar, quint16> expected = {{u'M', 1000}};
    EXPECT_EQ(stav.GetPismena(), expected);
    CAoPopisSlozkaText text;
    EXPECT_FALSE(stav.FindText(1000, text));
    ASSERT_TRUE(stav.FindText(1001, text));
    EXPECT_EQ(text, CAoPopisSlozkaText("", "Mimořádná", "", u'M'));
}

TEST_F(CBoSlozkyStavTest, MnemonicLookUpIsExactAndIgnoresEmptyText)
{
    stav.SetText(1005, "", "Bez kódu", "", QChar());
    stav.SetText(1003, "ODM", "Odměna", "", QChar());
    // Two codes share a mnemonic here, and the look-up is expected to return the lower code, 1001,
    // although 1003 was stored first.
    stav.SetText(1001, "ODM", "Odměna 2", "", QChar());
    // Code 1005 is stored with an empty mnemonic, so a plain comparison would match it. The
    // expected 0 means that nothing was found.
    EXPECT_EQ(stav.FindKodByMnemo(""), 0);
    EXPECT_EQ(stav.FindKodByMnemo("ODM"), 1001);
    EXPECT_EQ(stav.FindKodByMnemo("odm"), 0);
    EXPECT_EQ(stav.GetMnemo(1003), "ODM");
    EXPECT_EQ(stav.GetMnemo(1004), "");
}

TEST_F(CBoSlozkyStavTest, DefinitionsAreCreatedOverwrittenAndRemoved)
{
    CAoPopisSlozka popis = popisSVypoctem(Vypocet::KCS_MES);
    popis.rozp_akce = "AKCE";
    stav.SetPopis(1000, popis);
    popis.vypocet = Vypocet::KCS_HOD;
    // The second call replaces the whole record under the same code, which the comparison of
    // complete records below confirms.
    stav.SetPopis(1000, popis);

    CAoPopisSlozka nalezeny;
    ASSERT_TRUE(stav.FindPopis(1000, nalezeny));
    EXPECT_EQ(nalezeny, popis);

    // The output record is given a recognisable method first, to show that a failed look-up leaves
    // it untouched. A caller must go by the return value, because old contents remain in the
    // record.
    CAoPopisSlozka nezmeneny = popisSVypoctem(Vypocet::KCS);
    EXPECT_FALSE(stav.FindPopis(1001, nezmeneny));
    EXPECT_EQ(nezmeneny.vypocet, Vypocet::KCS);

    stav.SetText(1000, "", "Mzda", "", QChar());
    // One call drops both the definition and the text, although they were stored by separate
    // setters.
    stav.RemoveSlozka(1000);
    EXPECT_FALSE(stav.ExistsSlozka(1000));
    EXPECT_EQ(stav.GetNazev(1000), "");
}

TEST_F(CBoSlozkyStavTest, NextFreeCodeSearchesTheRangeInOrder)
{
    // With 1000 and 1002 taken, the search starts at the lower limit, passes one code and stops at
    // 1001. Once that is taken too, the range is full and the output becomes 0.
    stav.SetPopis(1000, CAoPopisSlozka());
    stav.SetPopis(1002, CAoPopisSlozka());
    quint16 kod = 99;
    EXPECT_TRUE(stav.NextFreeKod(1000, 1002, kod));
    EXPECT_EQ(kod, 1001);
    stav.SetPopis(1001, CAoPopisSlozka());
    EXPECT_FALSE(stav.NextFreeKod(1000, 1002, kod));
    EXPECT_EQ(kod, 0);
    // Refilled with 99 so that the 0 expected next must have been written by this call. A lower
    // limit above the upper one counts as an empty range.
    kod = 99;
    EXPECT_FALSE(stav.NextFreeKod(1003, 1002, kod));
    EXPECT_EQ(kod, 0);
    // The upper limit is the largest quint16 value, and the search ends at its first free code
    // before reaching it.
    EXPECT_TRUE(stav.NextFreeKod(65534, 65535, kod));
    EXPECT_EQ(kod, 65534);
}

TEST_F(CBoSlozkyStavTest, AttributeGettersAnswerZeroWithoutDefinition)
{
    // 0x7E sets the flags 0x40, 0x20, 0x10 and 0x08, and its low three bits give class 6. One byte
    // thus feeds both the flag getters and the class getter.
    CAoPopisSlozka popis = popisSVypoctem(Vypocet::KCS_MES, 0x7E);
    popis.sazbaproc = 1500;
    popis.informace = 0xBF;
    popis.infsumace = 0x6001;
    popis.infkategor = 0x02;
    popis.infstatist = 7;
    popis.infstat104 = 9;
    popis.dat_ucet_kod = 11;
    popis.dal_ucet_kod = 12;
    stav.SetPopis(1000, popis);
    const CAoObdobi obdobi(1, 2009);

    EXPECT_EQ(stav.GetVypocet(1000), Vypocet::KCS_MES);
    EXPECT_TRUE(stav.IsDanZapocet08(1000));
    EXPECT_TRUE(stav.IsDanZapocet10(1000));
    EXPECT_TRUE(stav.IsDanZapocet20(1000));
    EXPECT_TRUE(stav.IsDanZapocet40(1000));
    EXPECT_EQ(stav.GetDanTrida(1000), 6);
    EXPECT_TRUE(stav.IsDanTrida(1000, 6));
    EXPECT_EQ(stav.GetSazbaProc(1000), 1500);
    EXPECT_TRUE(stav.IsInformace80(1000));
    EXPECT_EQ(stav.GetInformace(1000), 0xBF);
    // Returns the common bits, not a yes or no: 0x6001 and 0x4003 share 0x4001.
    EXPECT_EQ(stav.TestInfSumace(1000, 0x4003), 0x4001u);
    EXPECT_TRUE(stav.IsInfSumace2000(obdobi, 1000));
    EXPECT_TRUE(stav.IsInfSumace4000(obdobi, 1000));
    EXPECT_TRUE(stav.IsInfKategor02(1000));
    EXPECT_EQ(stav.GetInfStatist(1000), 7u);
    EXPECT_EQ(stav.GetInfStat104(1000), 9u);
    EXPECT_EQ(stav.GetUcetMd(1000), 11);
    EXPECT_EQ(stav.GetUcetDal(1000), 12);

    // The look-up record of a missing code has 0x40 set, the getters nevertheless answer 0.
    EXPECT_FALSE(stav.IsDanZapocet40(1001));
    EXPECT_EQ(stav.GetVypocet(1001), Vypocet::NEZADAN);
    EXPECT_EQ(stav.GetInformace(1001), 0);
    EXPECT_EQ(stav.GetUcetMd(1001), 0);
    EXPECT_FALSE(stav.IsDanTrida(1001, 1));
}

TEST_F(CBoSlozkyStavTest, TaxRateOnlyForAnnualAndSpecialClasses)
{
    // The same rate is stored in each round, so the zero for classes 0 and 1 comes from the
    // getter. Code that needs the stored rate itself has to read the definition through FindPopis.
    for (quint8 trida : {0, 1, 2, 4, 6}) {
        SCOPED_TRACE(int(trida));
        CAoPopisSlozka popis = popisSVypoctem(Vypocet::KCS, trida);
        popis.sazbaproc = 1500;
        stav.SetPopis(1000, popis);
        EXPECT_EQ(stav.GetSazbaProc(1000), trida == 0 || trida == 1 ? 0 : 1500);
    }
}

TEST_F(CBoSlozkyStavTest, QuarterlyMethodsNeverEnterAverageEarnings)
{
    for (quint8 vypocet :
         {quint8(Vypocet::KCS_CTVRTL), quint8(Vypocet::KCS_RDALSIPL), quint8(Vypocet::KCS_MES)}) {
        SCOPED_TRACE(int(vypocet));
        // Bit 0x20 is set in all three rounds, so a negative answer can come only from the method.
        // KCS_MES is the counterexample that keeps the bit effective.
        stav.SetPopis(1000, popisSVypoctem(vypocet, 0x20));
        EXPECT_EQ(stav.IsDanZapocet20(1000), vypocet == Vypocet::KCS_MES);
    }
}

TEST_F(CBoSlozkyStavTest, AbsenceKindFromListsOrSummation)
{
    struct Case
    {
        quint16 kod;
        bool definovana;
        quint32 infsumace;
        quint8 druh;
    };
    // Code 2006 yields 0 although its summation bit 0x01 is set, and 2010 yields 1 without it, so
    // for these codes the number decides. For 2007 the bit decides: value 1 gives kind 1, value
    // 0x2 gives 0.
    const Case cases[] = {
        {2006, true, 1, 0}, {2231, true, 1, 0},   {2010, true, 0, 1}, {2450, true, 0, 1},
        {2504, true, 0, 1}, {2011, true, 0, 3},   {2107, true, 0, 3}, {2011, false, 0, 0},
        {2007, true, 1, 1}, {2007, true, 0x2, 0}, {2502, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kod);
        // Code 2011 occurs both defined and undefined. Without the clearing, the definition from
        // the earlier row would survive and the undefined case would not be tested.
        stav.Clear();
        if (c.definovana) {
            CAoPopisSlozka popis;
            popis.infsumace = c.infsumace;
            stav.SetPopis(c.kod, popis);
        }
        EXPECT_EQ(stav.GetDruhAbsence(c.kod), c.druh);
    }
}

TEST_F(CBoSlozkyStavTest, BitSettersWorkOnStoredDefinitionsOnly)
{
    CAoPopisSlozka popis;
    popis.informace = 0x32;
    stav.SetPopis(1000, popis);
    // The mask functions return the new mask, so the steps chain: 0x5 toggled with 0x6 gives 0x3,
    // and clearing 0x1 leaves 0x2. The second mask runs through the same steps separately.
    EXPECT_EQ(stav.SetInfStatist(1000, 0x5), 0x5u);
    EXPECT_EQ(stav.ToggleInfStatist(1000, 0x6), 0x3u);
    EXPECT_EQ(stav.ClearInfStatist(1000, 0x1), 0x2u);
    EXPECT_EQ(stav.SetInfStat104(1000, 0x10), 0x10u);
    EXPECT_EQ(stav.ToggleInfStat104(1000, 0x11), 0x1u);
    EXPECT_EQ(stav.ClearInfStat104(1000, 0x1), 0u);
    // 141 is 0x8D. The stored 0x32 keeps 0x30, loses 0x02 and takes over 0x8D, which gives 0xBD.
    // Clearing 0x01 and 0x20 afterwards leaves 0x9C.
    stav.SetInformaceLow(1000, 141);
    EXPECT_EQ(stav.GetInformace(1000), 0xBD);
    stav.SetInformace01(1000, false);
    stav.SetInformace20(1000, false);
    EXPECT_EQ(stav.GetInformace(1000), 0x9C);

    // An undefined code gets 0 back even though bits were to be set, and no empty definition
    // appears as a side effect.
    EXPECT_EQ(stav.SetInfStatist(1001, 0x5), 0u);
    stav.SetInformace01(1001, true);
    EXPECT_FALSE(stav.ExistsSlozka(1001));
}

TEST_F(CBoSlozkyStavTest, GroupSettingsRewriteDefinedCodesOfTheRange)
{
    // Both records start out equal apart from bit 0x08 of informace, so a different account after
    // the call can be traced to that bit alone.
    CAoPopisSlozka a = popisSVypoctem(Vypocet::KCS_MES, 0x49);
    a.sazbaproc = 1500;
    a.informace = 0x81;
    a.infsumace = 0x0F;
    a.dat_ucet_kod = 5;
    a.dal_ucet_kod = 6;
    a.default_sazba = 77;
    a.rozp_akce = "A";
    CAoPopisSlozka b = a;
    b.informace = 0x89; // posted
    stav.SetPopis(1000, a);
    stav.SetPopis(1500, b);
    stav.SetPopis(2000, a); // outside the range

    // The six leading flags switch separate groups of settings on or off, and the two codes after
    // them limit the range. Values are passed for disabled groups too, such as 32 for infstat104,
    // so that the expectations can show they were ignored.
    stav.SetSkupina(true, false, true, false, true, false, 1000, 1999, 0x10, 0x10, 0x02, 0x02, 0x03,
                    0x40, 0x2, 31, 32, 41, 0, 50, 51, 52, 53, 54, 55, 56, "K", "O", "P", "PP",
                    "POL", "U", "Z", "AK");

    CAoPopisSlozka p;
    ASSERT_TRUE(stav.FindPopis(1000, p));
    // Bits 0x10 and 0x02 join the stored 0x81, whose other bits are kept.
    EXPECT_EQ(p.informace, 0x93);
    EXPECT_EQ(p.dat_ucet_kod, 5); // not posted: the stored account stays
    EXPECT_EQ(p.dal_ucet_kod, 0); // a zero argument clears it
    // The stored 0x0F loses 0x03 and gains 0x40, which gives 0x4C. Summation bits outside the two
    // arguments survive.
    EXPECT_EQ(p.infsumace, 0x4Cu);
    EXPECT_EQ(p.infstatist, 31u);
    EXPECT_EQ(p.infstat104, 0u);
    EXPECT_EQ(p.infkategor, 0x2u);
    EXPECT_EQ(p.default_info, 50);
    EXPECT_EQ(p.default_sazba, 77); // without the defaults flag
    EXPECT_EQ(p.default_str, 53);
    EXPECT_EQ(p.default_org, 56);
    EXPECT_EQ(p.rozp_akce, "A"); // without the budget flag
    // Method, tax byte and rate have no argument in the call, so a group change has to carry them
    // over from the stored record.
    EXPECT_EQ(p.vypocet, Vypocet::KCS_MES);
    EXPECT_EQ(p.danzapocet, 0x49);
    EXPECT_EQ(p.sazbaproc, 1500);

    ASSERT_TRUE(stav.FindPopis(1500, p));
    EXPECT_EQ(p.dat_ucet_kod, 41);
    ASSERT_TRUE(stav.FindPopis(2000, p));
    EXPECT_EQ(p, a);
    EXPECT_FALSE(stav.ExistsSlozka(1001)); // nothing is created
}

TEST_F(CBoSlozkyStavTest, GroupSettingsWithBudgetAndDefaults)
{
    stav.SetPopis(4000, CAoPopisSlozka());
    // The flags are the reverse of the previous test, so each of the six is seen both on and off.
    // Equal limits still cover one code, because the range includes both ends.
    stav.SetSkupina(false, true, false, true, false, true, 4000, 4000, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0,
                    8, 1, 2, 0, 60, 61, 0, 0, 0, 0, "K", "O", "P", "PP", "POL", "U", "Z", "AK");
    CAoPopisSlozka p;
    ASSERT_TRUE(stav.FindPopis(4000, p));
    EXPECT_EQ(p.informace, 0); // step 1 not applied
    EXPECT_EQ(p.dat_ucet_kod, 0);
    EXPECT_EQ(p.infstat104, 8u);
    EXPECT_EQ(p.default_sazba, 60);
    EXPECT_EQ(p.default_pocjed, 61);
    // All eight texts differ, so two swapped arguments in the long parameter list would show up
    // here.
    const QStringList texty = {p.rozp_kapitola, p.rozp_kompetent, p.rozp_paragraf, p.rozp_podpoloz,
                               p.rozp_polozka,  p.rozp_ucelzdroj, p.rozp_zazpoloz, p.rozp_akce};
    EXPECT_EQ(texty, QStringList({"K", "O", "P", "PP", "POL", "U", "Z", "AK"}));
}

// One account number can hold two entries, kind 1 found by FindUcetMd and kind 2 by FindUcetDal.
// Storing the same number and kind again replaces the entry.
TEST_F(CBoSlozkyStavTest, AccountsSplitByKind)
{
    CAoUcet md;
    md.text0 = "Mzdy";
    CAoUcet dal;
    dal.text0 = "Zaměstnanci";
    stav.SetUcet(521, 1, md);
    stav.SetUcet(521, 2, dal);
    ASSERT_NE(stav.FindUcetMd(521), nullptr);
    ASSERT_NE(stav.FindUcetDal(521), nullptr);
    EXPECT_EQ(stav.FindUcetMd(521)->text0, "Mzdy");
    EXPECT_EQ(stav.FindUcetDal(521)->text0, "Zaměstnanci");

    md.text0 = "Mzdové náklady";
    // The pointer is looked up again after the change instead of being kept from before, so the
    // test does not depend on where the entry is stored.
    stav.SetUcet(521, 1, md);
    EXPECT_EQ(stav.FindUcetMd(521)->text0, "Mzdové náklady");

    stav.RemoveUcet(521); // the debit account first
    EXPECT_EQ(stav.FindUcetMd(521), nullptr);
    EXPECT_NE(stav.FindUcetDal(521), nullptr);
    // One call removes a single entry, so a number used on both sides needs a second call before
    // the credit account disappears too.
    stav.RemoveUcet(521);
    EXPECT_EQ(stav.FindUcetDal(521), nullptr);
}

TEST_F(CBoSlozkyStavTest, ClearEmptiesEverything)
{
    stav.SetUcet(1, 1, CAoUcet());
    stav.SetText(1000, "", "Mzda", "", u'M');
    stav.SetPopis(1000, CAoPopisSlozka());
    stav.AddVestaveneRozlozeni();
    // Layouts go as well, so field look-ups need them registered again after this. Unlike
    // RemoveSlozka, clearing also empties the map of shortcut letters.
    stav.Clear();
    EXPECT_EQ(stav.FindUcetMd(1), nullptr);
    EXPECT_EQ(stav.GetNazev(1000), "");
    EXPECT_FALSE(stav.ExistsSlozka(1000));
    EXPECT_TRUE(stav.GetRozlozeni().empty());
    EXPECT_TRUE(stav.GetPismena().empty());
}

TEST_F(CBoSlozkyStavTest, GroupTitlesFromTheStringTable)
{
    struct Case
    {
        quint16 kod;
        QString skupina, podskupina;
    };
    // The two titles are independent: 1000 has both, 1100 has just the subgroup title and 6000
    // just the group title. An empty string stands for no title at that code.
    const Case cases[] = {
        {1000, "Mzdové složky", "Měsíční mzda"},
        {1100, "", "Naturální mzda"},
        {2010, "", "Náhr.mzd.krátkodobé"},
        {2900, "", "Náhrady z OON"},
        {6000, "Další údaje", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kod);
        EXPECT_EQ(CBoSlozkyStav::GetSkupinaText(c.kod), c.skupina);
        EXPECT_EQ(CBoSlozkyStav::GetPodskupinaText(c.kod), c.podskupina);
    }
}

TEST_F(CBoSlozkyStavTest, DefaultPeriodSummationBitDependsOnCodeMethodAndYear)
{
    struct Case
    {
        quint16 kod;
        quint8 vypocet;
        quint16 rok;
        quint32 bit;
    };
    // The year 2007 is a turning point in both directions: 1806 gains bit 0x80 and 1501 loses it,
    // while 1805 has none in either year. At 1000 the method decides, with PRHOD giving 0 and
    // KCS_MES giving 0x80.
    const Case cases[] = {
        {1805, Vypocet::KCS_MES, 2006, 0},    {1805, Vypocet::KCS_MES, 2007, 0},
        {1806, Vypocet::KCS_MES, 2006, 0},    {1806, Vypocet::KCS_MES, 2007, 0x80},
        {1501, Vypocet::KCS_MES, 2006, 0x80}, {1501, Vypocet::KCS_MES, 2007, 0},
        {1300, Vypocet::KCS_MES, 2009, 0},    {1000, Vypocet::PRHOD, 2009, 0},
        {1000, Vypocet::KCS_MES, 2009, 0x80}, {2000, Vypocet::KCS_MES, 2009, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kod << " " << c.rok);
        // Overwrites the definition left by the previous row with the same code, so the method of
        // the current row applies.
        stav.SetPopis(c.kod, popisSVypoctem(c.vypocet));
        EXPECT_EQ(stav.GetDefaultInfSumaceObdobi(CAoObdobi(1, c.rok), c.kod), c.bit);
        EXPECT_EQ(stav.IsVychoziSumaceObdobi80(CAoObdobi(1, c.rok), c.kod), c.bit != 0);
    }
    // An undefined code counts as method 0 for the default, but the test needs a definition.
    EXPECT_EQ(stav.GetDefaultInfSumaceObdobi(CAoObdobi(1, 2009), 1001), 0x80u);
    EXPECT_FALSE(stav.IsVychoziSumaceObdobi80(CAoObdobi(1, 2009), 1001));
}

// ---- value-field layouts ----

TEST(CBoSlozkyStavRozlozeniTest, MethodTextsNameOnlyTheKnownMethods)
{
    // The names are padded to 18 characters inside the brackets. INT_PROCNAHR_MINZK fills that
    // width exactly, while NEZADAN is followed by 11 spaces.
    EXPECT_EQ(GetVypocetText(0), "(NEZADAN           )");
    EXPECT_EQ(GetVypocetText(74), "(INT_PROCNAHR_MINZK)");
    EXPECT_EQ(GetVypocetText(250), "(NAKLADYSCZ_PROC   )");
    for (int bezNazvu : {89, 164, 169, 173, 189, 197, 200, 249, 251, 255})
        EXPECT_EQ(GetVypocetText(quint8(bezNazvu)), "") << bezNazvu;
    int pojmenovane = 0;
    // The counter is an int because a quint8 wraps from 255 to 0 and would never end this loop.
    // Method 0 has a text and is therefore part of the count.
    for (int vypocet = 0; vypocet <= 255; ++vypocet)
        pojmenovane += GetVypocetText(quint8(vypocet)).isEmpty() ? 0 : 1;
    EXPECT_EQ(pojmenovane, Vypocet::kPocet);
}

TEST(CBoSlozkyStavRozlozeniTest, EveryNamedMethodGetsItsLayoutAndTextId)
{
    CBoSlozkyStav stav;
    stav.AddVestaveneRozlozeni();
    // An equal count, together with a text for each registered method, means that the layouts and
    // the named methods are the same set. Adding a method therefore takes a name, a layout and a
    // new kPocet.
    ASSERT_EQ(int(stav.GetRozlozeni().size()), Vypocet::kPocet);
    for (const auto& [vypocet, rozlozeni] : stav.GetRozlozeni()) {
        SCOPED_TRACE(int(vypocet));
        EXPECT_FALSE(GetVypocetText(vypocet).isEmpty());
        // Methods 100 to 119 take their text numbers from a separate base: 103 gives 2303, while
        // 190 gives 2190.
        const int zaklad = vypocet >= 100 && vypocet <= 119 ? 2200 : 2000;
        EXPECT_EQ(rozlozeni.textId, zaklad + vypocet);
    }
    EXPECT_EQ(stav.GetRozlozeni().at(Vypocet::INTEVID_NEPL_MINNE).druh, 0);
    EXPECT_EQ(stav.GetRozlozeni().at(Vypocet::INT_NEPL_MINNE).druh, 2);
    EXPECT_EQ(stav.GetRozlozeni().at(Vypocet::SRAZKY_KC).druh, 16);
}

// Every input the methods' description names has a value field in the method's built-in
// layout, where the item form keeps it.
TEST(CBoSlozkyStavRozlozeniTest, EveryInputOfAMethodHasItsValueField)
{
    CBoSlozkyStav stav;
    stav.AddVestaveneRozlozeni();
    int vstupu = 0;
    for (const auto& [vypocet, rozlozeni] : stav.GetRozlozeni()) {
        for (quint32 vstup : GetVypocetPopis(vypocet).GetVstupy()) {
            EXPECT_NE(stav.GetDruhPole(vypocet, vstup), 0u) << int(vypocet) << " input " << vstup;
            ++vstupu;
        }
    }
    // Guards against an empty pass: if no method named any input, the loop above would check
    // nothing and still succeed.
    EXPECT_GT(vstupu, 0);
}

TEST(CBoSlozkyStavRozlozeniTest, RegistrationKeepsExistingLayouts)
{
    CBoSlozkyStav stav;
    // A pair holds the field mask first and its role second. This layout is registered before the
    // built-in ones, and role 2 still answers 0x40 after both bulk registrations and after a
    // direct attempt with 0x20.
    stav.AddRozlozeni(Vypocet::KCS, 1, {{0x40, 2}});
    stav.AddVestaveneRozlozeni();
    stav.AddVestaveneRozlozeni();
    EXPECT_EQ(stav.GetPoleDruhu2(Vypocet::KCS), 0x40u);
    stav.AddRozlozeni(Vypocet::KCS, 1, {{0x20, 2}});
    EXPECT_EQ(stav.GetPoleDruhu2(Vypocet::KCS), 0x40u);
    EXPECT_EQ(int(stav.GetRozlozeni().size()), Vypocet::kPocet);
}

TEST(CBoSlozkyStavRozlozeniTest, LookUpsByMaskAndRole)
{
    CBoSlozkyStav stav;
    stav.AddVestaveneRozlozeni();
    // Mask 8 occurs twice in the layout of method 190, with roles 8 and 0x100000. The index counts
    // the repetitions, so 1 means the second pair, and 2 runs past the end and gives 0.
    EXPECT_EQ(stav.GetDruhPole(190, 8), 8u);
    EXPECT_EQ(stav.GetDruhPoleN(190, 8, 1), 0x100000u);
    EXPECT_EQ(stav.GetDruhPoleN(190, 8, 2), 0u);
    EXPECT_EQ(stav.GetDruhPole(82, 0x20), 2u);
    EXPECT_EQ(stav.GetDruhPoleN(82, 0x20, 1), 1u);
    EXPECT_EQ(stav.GetDruhPole(103, 0), 0x200u); // the pair with mask 0
    EXPECT_EQ(stav.GetDruhPole(1, 0), 0u);
    // These look-ups go the other way, from a role to the mask of its field. A 0 means that the
    // layout has no such role.
    EXPECT_EQ(stav.GetPoleDruhu2(14), 0x40u);
    EXPECT_EQ(stav.GetPoleDruhu2(2), 0u);
    EXPECT_EQ(stav.GetPoleDruhu(Vypocet::KCS_MES, 0x20), 0x80000000u);
    // Role 0x10 also takes a pair of role 0x400000, whichever comes first.
    EXPECT_EQ(stav.GetPoleDruhu(Vypocet::INT_DAV_MINZ, 0x10), 0x1000u);
    EXPECT_EQ(stav.GetPoleDruhu(Vypocet::INT_DOV_MINZKPUL, 0x10), 0x20000u);
    // Method 0 has a layout but no pair for these masks, and method 89 has no layout at all. Both
    // cases answer 0, so a caller cannot tell them apart by the result.
    for (quint32 maska : {0u, 8u, 0x80000000u}) {
        EXPECT_EQ(stav.GetDruhPole(0, maska), 0u);
        EXPECT_EQ(stav.GetDruhPole(89, maska), 0u);
    }
    EXPECT_EQ(stav.GetPoleDruhu(0, 0x20), 0u);
    EXPECT_EQ(stav.GetPoleDruhu2(89), 0u);
    // The own layout of INTEVID_NEPL_MINNE next to the one of INT_NEPL_MINNE.
    EXPECT_EQ(stav.GetPoleDruhu2(Vypocet::INTEVID_NEPL_MINNE), 4u);
    EXPECT_EQ(stav.GetPoleDruhu2(Vypocet::INT_NEPL_MINNE), 4u);
}

TEST(CBoSlozkyStavRozlozeniTest, ReportVariableFields)
{
    CBoSlozkyStav stav;
    stav.AddVestaveneRozlozeni();
    // A report variable is resolved from the code to its method and from there to the method's
    // layout. Definitions and layouts are both needed before the look-ups below.
    stav.SetPopis(1000, popisSVypoctem(Vypocet::KCS_HOD));
    stav.SetPopis(2400, popisSVypoctem(Vypocet::INT_DAV_MINZ));
    stav.SetPopis(5099, popisSVypoctem(Vypocet::SRAZKY_VYPLATA));
    stav.SetPopis(3000, popisSVypoctem(Vypocet::DANE_ZALOHA));
    stav.SetPopis(2100, popisSVypoctem(Vypocet::INT_NAHR_MINZK));
    struct Case
    {
        quint16 kod;
        int navesti;
        quint32 druh, maska;
    };
    // Where several masks are tried, the mask of the last try is returned even if nothing matched.
    // Role 0 next to mask 0x2000 therefore means not found, and the role has to be checked before
    // the mask is used. Some codes, such as 6015, get their role without any definition.
    const Case cases[] = {
        {1000, 12204, 2, 0x200},         // rate Kč: 0x20 is not in the layout, 0x200 is
        {1000, 13003, 0x20, 0x80000000}, // Kč
        {1000, 12300, 0, 0x2000},        // number: tried and not found
        {1001, 12207, 0, 0x10000000},    // days of a code without layout: the last try
        {2400, 12433, 0x20, 0},          // decimal number of a benefit
        {5099, 12535, 1, 0},             // number of the amount to pay out
        {3000, 12200, 0x2000000, 0},     // fixed code
        {3000, 12204, 1, 0},
        {3000, 12205, 0, 0},
        {6015, 12586, 0x20000000, 0},
        {6062, 13006, 0x800000, 0},
        {2100, 12542, 0x10, 0x800}, // days: 2, 0x20000 and 0x1000 fail, 0x800 holds
        {1000, 99999, 0, 0},        // no such variable
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kod << " " << c.navesti);
        EXPECT_EQ(stav.GetDruhNavesti(c.kod, c.navesti), c.druh);
        EXPECT_EQ(stav.GetPoleNavesti(c.kod, c.navesti), c.maska);
    }
}

// ---- code classifications ----

TEST(CBoSlozkyStavTridyTest, InsuranceGroups)
{
    // Code 3014 is no tax group member under any of these heads, yet it stands alone in the group
    // of 3025. The two predicates are therefore not simple opposites.
    for (quint16 hlava : {0, 3016, 3019, 3025})
        EXPECT_FALSE(CBoSlozkyStav::IsDanovaSkupina(3014, hlava)) << hlava;
    EXPECT_TRUE(CBoSlozkyStav::IsSamostatnaVeSkupine(3014, 3025));
    EXPECT_FALSE(CBoSlozkyStav::IsSamostatnaVeSkupine(3014, 3016));
    EXPECT_TRUE(CBoSlozkyStav::IsSamostatnaVeSkupine(3016, 0));
    EXPECT_FALSE(CBoSlozkyStav::IsSamostatnaVeSkupine(3019, 3025));
    // Membership depends on the head passed in: 3105 belongs to 3016 but not to 3019. With 0 as
    // the head, 3020 still counts as a member, while an ordinary code such as 1000 as the head
    // matches nothing here.
    EXPECT_TRUE(CBoSlozkyStav::IsDanovaSkupina(3105, 3016));
    EXPECT_FALSE(CBoSlozkyStav::IsDanovaSkupina(3105, 3019));
    EXPECT_TRUE(CBoSlozkyStav::IsDanovaSkupina(3020, 0));
    EXPECT_TRUE(CBoSlozkyStav::IsDanovaSkupina(3027, 3025));
    EXPECT_FALSE(CBoSlozkyStav::IsDanovaSkupina(3016, 1000));

    struct Case
    {
        quint16 kod;
        bool samostatna;
    };
    const Case samostatne[] = {{1000, true}, {3021, false}, {3024, true}, {3015, false},
                               {3016, true}, {3017, false}, {3100, true}, {3026, false},
                               {3027, true}, {3014, true}};
    for (const Case& c : samostatne)
        EXPECT_EQ(CBoSlozkyStav::IsSamostatnaSlozka(c.kod), c.samostatna) << c.kod;

    // A head maps to itself, and the organisation codes map to the head of their group, 6007 to
    // 3019 and 6008 to 3025. Code 6009 just above them is no longer an insurance code.
    EXPECT_EQ(CBoSlozkyStav::GetHlavaSkupinyOrganizace(3016), 3016);
    EXPECT_EQ(CBoSlozkyStav::GetHlavaSkupinyOrganizace(6007), 3019);
    EXPECT_EQ(CBoSlozkyStav::GetHlavaSkupinyOrganizace(6008), 3025);
    EXPECT_TRUE(CBoSlozkyStav::IsKodPojisteniOrganizace(6006));
    EXPECT_FALSE(CBoSlozkyStav::IsKodPojisteniOrganizace(6009));
    EXPECT_TRUE(CBoSlozkyStav::IsHlavaSkupiny(3019));
    EXPECT_FALSE(CBoSlozkyStav::IsHlavaSkupiny(3018));
}

TEST(CBoSlozkyStavTridyTest, OrdinaryComponents)
{
    // The two lists meet at the edges of the special ranges: 3036 and 3039 are excluded while 3035
    // and 3040 are ordinary, and the same holds for 6072 with 6073 and 6126 with 6127.
    for (quint16 kod : {3036, 3039, 3062, 3106, 6000, 6023, 6050, 6064, 6072, 6105, 6112, 6126})
        EXPECT_FALSE(CBoSlozkyStav::IsBeznaSlozka(kod)) << kod;
    for (quint16 kod : {1000, 3035, 3040, 3064, 6009, 6057, 6073, 6106, 6127})
        EXPECT_TRUE(CBoSlozkyStav::IsBeznaSlozka(kod)) << kod;
}

TEST(CBoSlozkyStavTridyTest, IncomeGroups)
{
    struct Case
    {
        quint16 kod;
        bool prijmova, mimomzdova;
    };
    // 2030 and 2033 form a gap inside a range whose neighbours 2029 and 2034 are income. A code
    // may fall in neither group, as 2300 does, so one answer must not be derived from the other.
    // Codes far outside, such as 500 and 10000, count as income.
    const Case cases[] = {
        {1000, true, false}, {1100, false, false}, {1900, false, false}, {1800, true, false},
        {2029, true, false}, {2030, false, false}, {2033, false, false}, {2034, true, false},
        {2100, true, false}, {2230, false, true},  {2600, true, false},  {2700, false, true},
        {2900, true, false}, {2300, false, false}, {3000, false, false}, {6100, false, false},
        {7000, true, false}, {500, true, false},   {10000, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kod);
        EXPECT_EQ(CBoSlozkyStav::IsPrijmovaSkupina(c.kod), c.prijmova);
        EXPECT_EQ(CBoSlozkyStav::IsMimomzdovaNahrada(c.kod), c.mimomzdova);
    }
}

TEST(CBoSlozkyStavTridyTest, MethodPredicates)
{
    CBoSlozkyStav stav;
    stav.SetPopis(2301, popisSVypoctem(Vypocet::INT_KAR07_MINZK));
    stav.SetPopis(3013, popisSVypoctem(Vypocet::INT_KAR07_MINZK));
    stav.SetPopis(2001, popisSVypoctem(Vypocet::INT_NES07_MINZK));
    stav.SetPopis(2002, popisSVypoctem(Vypocet::INT_OCR07_MINZK));
    stav.SetPopis(2003, popisSVypoctem(Vypocet::INT_ZTR06_MINZ));
    stav.SetPopis(2004, popisSVypoctem(Vypocet::INT_ZTR07_MINZK));
    stav.SetPopis(2407, popisSVypoctem(Vypocet::INT_DAV_MINNE));
    stav.SetPopis(2405, popisSVypoctem(Vypocet::INT_DAV_MINZ));
    stav.SetPopis(2406, popisSVypoctem(Vypocet::INT_DAV_MINNE));
    stav.SetPopis(2005, popisSVypoctem(Vypocet::INT_KRATD_MINZKPUL));
    stav.SetPopis(2006, popisSVypoctem(Vypocet::INTNAHR_PLAT_MINZK));

    // Codes 2301 and 3013 carry the same method and get different answers, so this predicate
    // weighs the code as well as the method.
    EXPECT_FALSE(stav.IsDavka07NeboRocniZuctovani(2301));
    EXPECT_TRUE(stav.IsDavka07NeboRocniZuctovani(3013));
    EXPECT_TRUE(stav.IsDavka07NeboRocniZuctovani(2002));
    EXPECT_TRUE(stav.IsVypocetKar07(2301));
    // The three predicates widen step by step. The method of 2301 already passes the narrowest
    // one, that of 2002 passes from the second on, and that of 2001 passes just the third.
    EXPECT_TRUE(stav.IsVypocetDavKarNur07(2301));
    EXPECT_FALSE(stav.IsVypocetDavKarNur07(2002));
    EXPECT_TRUE(stav.IsVypocetDavOcrKarNur07(2002));
    EXPECT_FALSE(stav.IsVypocetDavOcrKarNur07(2001));
    EXPECT_TRUE(stav.IsVypocetNesDavOcrKarNur07(2001));
    EXPECT_TRUE(stav.IsVypocetZtr(2003));
    EXPECT_TRUE(stav.IsVypocetZtr(2004));
    EXPECT_TRUE(stav.IsVypocetZtr06(2003));
    EXPECT_FALSE(stav.IsVypocetZtr07(2003));
    EXPECT_TRUE(stav.IsNemocenskaDavka23(2399)); // class 23 without definition
    EXPECT_TRUE(stav.IsNemocenskaDavka23(2004));
    EXPECT_FALSE(stav.IsNemocenskaDavka23(2003));
    // 2407 and 2406 share one method, so the different results come from the code. Changing the
    // method of a component is not enough to move it between these cases.
    EXPECT_TRUE(stav.IsDavMinzKraceni(2407));
    EXPECT_FALSE(stav.IsDavMinzKraceni(2406));
    EXPECT_TRUE(stav.IsDavMinz24(2405));
    EXPECT_FALSE(stav.IsDavMinz24(2406));
    EXPECT_TRUE(stav.IsVypocetPul(2005));

    // Day kind 6 separates the two checks: it is refused for the wage replacement 2006 but
    // accepted for the benefit 2405. Kind 9 is refused for the benefit although 8 and 10 are
    // accepted.
    for (quint8 den : {5, 8})
        EXPECT_TRUE(stav.IsNahradaProDruhDne(den, 2006)) << int(den);
    EXPECT_FALSE(stav.IsNahradaProDruhDne(6, 2006));
    EXPECT_FALSE(stav.IsNahradaProDruhDne(5, 2003));
    for (quint8 den : {5, 6, 7, 8, 10})
        EXPECT_TRUE(stav.IsDavkaProDruhDne(den, 2405)) << int(den);
    EXPECT_FALSE(stav.IsDavkaProDruhDne(9, 2405));
    EXPECT_FALSE(stav.IsDavkaProDruhDne(5, 2006));
}

TEST(CBoSlozkyStavTridyTest, BenefitsOf2011DependOnThePeriodInUse)
{
    CBoSlozkyStav stav;
    // Without an attached period the answer is a plain no, so the call is allowed before
    // SetObdobiVUziti.
    EXPECT_FALSE(stav.IsDavka2011(2405)); // no period state
    ObdobiVUziti rok2010(CAoObdobi(12, 2010));
    stav.SetObdobiVUziti(&rok2010);
    EXPECT_FALSE(stav.IsDavka2011(2405));
    // December 2010 and January 2011 lie on either side of the change, so the same code 2405 flips
    // between adjacent months. The catalogue holds no definitions here, so the answer rests on
    // code and period.
    ObdobiVUziti rok2011(CAoObdobi(1, 2011));
    stav.SetObdobiVUziti(&rok2011);
    EXPECT_TRUE(stav.IsDavka2011(2405));
    EXPECT_TRUE(stav.IsDavka2011(2450));
    EXPECT_FALSE(stav.IsDavka2011(2408));
}

TEST(CBoSlozkyStavTridyTest, AmountInTheFinancialOverview)
{
    CBoSlozkyStav stav;
    // Gives a code of the 1000 range a sickness benefit method. Its amount is then left out, while
    // 1000 without a definition is counted.
    stav.SetPopis(1050, popisSVypoctem(Vypocet::INT_NES07_MINZK));
    struct Case
    {
        qint8 stav;
        quint8 odkud;
        quint16 kod;
        bool jine;
        qint32 castka;
    };
    // State -2 suppresses the amount but -1 does not. Origin 3 suppresses it unless the last
    // argument is set, and that argument does not rescue 3000. The amount passed in is 500 in all
    // rows, so a result is either the full amount or nothing.
    const Case cases[] = {
        {0, 0, 1000, false, 500}, {-2, 0, 1000, false, 0}, {-1, 0, 1000, false, 500},
        {0, 3, 1000, false, 0},   {0, 3, 1000, true, 500}, {0, 0, 1100, false, 0},
        {0, 0, 1800, false, 0},   {0, 0, 1050, false, 0},  {0, 0, 2600, false, 500},
        {0, 0, 2610, false, 0},   {0, 0, 2621, false, 0},  {0, 0, 2100, false, 500},
        {0, 0, 2200, false, 0},   {0, 0, 2900, false, 0},  {0, 0, 3000, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kod << " origin " << int(c.odkud));
        EXPECT_EQ(stav.GetCastkaDoPrehledu(c.stav, c.odkud, c.kod, 500, c.jine), c.castka);
    }
}

TEST(CBoSlozkyStavTridyTest, AmountInTheFinancialOverviewOfRelationAndItem)
{
    // These local types have just the functions that the overload calls. It can accept them only
    // as a template, so renaming one of these functions in the real classes would break their use
    // with it.
    struct Pomer
    {
        qint8 GetStavObdobi(const CAoObdobi& obdobi) const { return obdobi.rok < 2009 ? -2 : 0; }
    };
    struct Mzda
    {
        quint8 GetOdkud() const { return 0; }
        quint16 GetKod() const { return 1000; }
        // Answers -1 for other masks, so the expected 700 proves that the amount is read from
        // field 0x20.
        qint32 GetHodnota(quint32 maska) const { return maska == 0x20 ? 700 : -1; }
    };
    CBoSlozkyStav stav;
    EXPECT_EQ(stav.GetCastkaDoPrehledu(Pomer(), Mzda(), CAoObdobi(1, 2009), false), 700);
    EXPECT_EQ(stav.GetCastkaDoPrehledu(Pomer(), Mzda(), CAoObdobi(1, 2008), false), 0);
}

// ---- loading from the firm's tables ----

class CBoSlozkyStavLoadTest : public DataServicesTest
{
protected:
    // Stores one definition with its text in one language. The mnemonic is the letter M and the
    // code, and the short name is the first three letters of the name, so expected texts such as
    // M1002 Hod follow from the arguments.
    void definuj(quint16 kod, quint8 vypocet, quint16 informace, const QString& nazev,
                 quint8 jazyk = 1, QChar pismeno = QChar())
    {
        CDaoPopisSlozkaHodnoty popis;
        popis.vypocet = vypocet;
        // 0x59 is class 1 with flags 0x40, 0x10 and 0x08. The rate stored below is therefore
        // reported as 0 by GetSazbaProc after loading.
        popis.danzapocet = 0x59;
        popis.sazbaproc = 1500;
        popis.informace = informace;
        popis.infsumace = 0x41;
        popis.dat_ucet_kod = 7;
        popis.rozp_akce = "AKCE";
        CDaoPopisSlozkaTexty texty;
        texty.jazyk = jazyk;
        texty.mnemo = "M" + QString::number(kod);
        texty.nazev = nazev;
        texty.zkratka = nazev.left(3);
        texty.zkrklav = pismeno;
        Ulozit([&] { data.InsertPopisSlozka(kFirma, kod, popis, texty); });
    }
};

TEST_F(CBoSlozkyStavLoadTest, FillsDefinitionsTextsLayoutsAndAccounts)
{
    definuj(1002, Vypocet::KCS_HOD, 0x89, "Hodinová mzda", 1, u'H');
    definuj(1000, Vypocet::KCS_MES, 0x81, "Základní plat", 1, u'Z');
    definuj(2007, Vypocet::INT_NAHR_MINZK, 0x19, "Překážka");
    // Adds a text in language 2 for 1000 alone. The second load can then show both a translated
    // name and a missing one.
    Exec("INSERT INTO POPIS_SLOZKA_T (firma_id, jazyk, psloz_kod, nazev, zkratka, mnemo) "
         "VALUES (1, 2, 1000, 'Basic salary', 'Bas', 'M1000')");
    qint32 md = 0, dal = 0;
    Ulozit([&] {
        // The returned keys are kept because the loaded accounts are looked up by them, not by the
        // synthetic account number 521 or 331.
        md = data.InsertUcet(kFirma, 1, 0, 0, "52", "521", "100", "Mzdy", 0, 0, 0, 0, "", "", "",
                             "", "", "");
        dal = data.InsertUcet(kFirma, 2, 0, 0, "33", "331", "", "Zaměstnanci", 0, 0, 0, 0, "", "",
                              "", "", "", "");
    });
    // Stops here if a database error was recorded, so that a failed insert is not mistaken for a
    // loading error.
    ASSERT_TRUE(handler.errors.isEmpty());

    CAoStavKonfigHodnoty konfig;
    konfig.slozka_mkod = 1;
    CBoSlozkyStav stav;
    stav.SetKonfig(&konfig);
    stav.SetPopis(4000, CAoPopisSlozka()); // emptied by the load
    stav.Load(data, kFirma, 1);

    EXPECT_FALSE(stav.ExistsSlozka(4000));
    EXPECT_EQ(stav.GetVypocet(1000), Vypocet::KCS_MES);
    EXPECT_EQ(stav.GetVypocet(1002), Vypocet::KCS_HOD);
    EXPECT_EQ(stav.GetInformace(1002), 0x89);
    EXPECT_EQ(stav.GetSazbaProc(1000), 0); // class 1
    EXPECT_TRUE(stav.IsDanZapocet08(1000));
    EXPECT_EQ(stav.GetUcetMd(1000), 7);
    EXPECT_EQ(stav.GetDruhAbsence(2007), 1); // defined, summation bit 0x01
    CAoPopisSlozka popis;
    ASSERT_TRUE(stav.FindPopis(1000, popis));
    EXPECT_EQ(popis.rozp_akce, "AKCE");
    EXPECT_EQ(popis.infsumace, 0x41u);

    EXPECT_EQ(stav.GetNazev(1000), "M1000 Základní plat");
    EXPECT_EQ(stav.GetZkratka(1002), "M1002 Hod");
    EXPECT_EQ(stav.GetMenuText(1002), "M1002\t&Hodinová mzda");
    EXPECT_EQ(stav.FindKodByMnemo("M1002"), 1002);
    EXPECT_EQ(stav.GetNazev(2007), "M2007 Překážka");
    const std::map<QChar, quint16> pismena = {{u'H', 1002}, {u'Z', 1000}};
    EXPECT_EQ(stav.GetPismena(), pismena);

    // The layouts are present although this test did not register them, so Load does that too.
    EXPECT_EQ(int(stav.GetRozlozeni().size()), Vypocet::kPocet);
    EXPECT_EQ(stav.GetPoleNavesti(1002, 12204), 0x200u);

    ASSERT_NE(stav.FindUcetMd(md), nullptr);
    EXPECT_EQ(stav.FindUcetMd(md)->text0, "Mzdy");
    // The account kind decides which side an entry lands on, so the key of the debit account finds
    // nothing among the credit accounts.
    EXPECT_EQ(stav.FindUcetDal(md), nullptr);
    ASSERT_NE(stav.FindUcetDal(dal), nullptr);
    EXPECT_EQ(stav.FindUcetDal(dal)->ucet_synt, "331");

    // The texts of the user's language.
    stav.Load(data, kFirma, 2);
    EXPECT_EQ(stav.GetNazev(1000), "M1000 Basic salary");
    EXPECT_EQ(stav.GetNazev(1002), "");
    EXPECT_EQ(stav.GetVypocet(1002), Vypocet::KCS_HOD);
}

// The reset of the component settings over the firm's own catalogue: the progress counts the
// firm's definitions of 1000 to 6199, shows the firm's names, and the catalogue is loaded again
// afterwards, so it sees what the reset wrote (2210 taxed).
TEST_F(CBoSlozkyStavLoadTest, TheResetOfTheSettingsReadsAndReloadsTheFirmsCatalogue)
{
    definuj(1000, Vypocet::KCS_MES, 0x81, "Základní plat");
    definuj(2210, Vypocet::NEZADAN, 0, "Odměna");
    definuj(7000, Vypocet::NEZADAN, 0, "Mimo rozsah");
    CBoSlozkyStav stav;
    // The catalogue works on the stav passed in, so what Reload reads can be checked directly on
    // stav.
    CBoSlozkyKatalog katalog(stav, data, kFirma, 1);
    katalog.Reload();
    EXPECT_EQ(katalog.CountPopisVRozsahu(1000, 6199), 2);
    EXPECT_EQ(katalog.GetNazev(2210), QStringLiteral("Odměna"));
    CAoPopisSlozka popis;
    ASSERT_TRUE(stav.FindPopis(2210, popis));
    EXPECT_EQ(popis.danzapocet, 0x59);

    TestProgress progress;
    EXPECT_EQ(data.ResetNastaveniSlozek(katalog, progress), 1);
    // The upper limit 2 is the count of 1000 and 2210. Code 7000 lies outside the counted range,
    // yet its name still appears in the progress record below.
    EXPECT_TRUE(progress.zaznam.contains(QStringLiteral("range 0-2")));
    EXPECT_TRUE(progress.zaznam.contains(QStringLiteral("Mimo rozsah")));
    // The record is a copy filled by the look-up, so it has to be fetched again to see the reset.
    // For 2210 the tax byte changes from 0x59 to 1, while 1000 keeps 0x59.
    ASSERT_TRUE(stav.FindPopis(2210, popis));
    EXPECT_EQ(popis.danzapocet, 1);
    ASSERT_TRUE(stav.FindPopis(1000, popis));
    EXPECT_EQ(popis.danzapocet, 0x59);
}
