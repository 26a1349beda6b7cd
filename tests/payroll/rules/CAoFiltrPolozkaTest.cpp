/*
 * Checks a filter item that decides whether a wage component code passes, either by the code
 * itself or by its social, health and tax participation, and then the containers built on such
 * items. The helpers build items with a fixed list code, position and type, and write component
 * descriptions into the program-wide catalogue, which the tests read back through m_stav. Later
 * tests follow the items outwards: to display texts, to exchange records and back, and to database
 * rows. Saving compares a working map with a saved one, so those tests must refresh the saved map
 * before they edit the working one. The last test loads a label whose filter refers to another
 * label and checks that copies of the nested sets are independent.
 */
#include "../PayrollTestSupport.h"
#include "db/CDaoException.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/rules/CAoFiltryNavesti.h"
#include "payroll/rules/CAoMapTypVecFiltr.h"
#include "platform/StringTable.h"

#include <tuple>
#include <vector>

namespace {

// Builds on the period state fixture, which supplies m_stav and the database helpers. The items
// from podleKodu have filter type 1 and those from podleZapoctu type 2; both belong to label 2000
// at position 1, so a test needing another position must set it itself.
class FiltrPolozkaTest : public PeriodStateTest
{
protected:
    // The base SetUp has to run first because m_stav is used right after it. Firm 1 must match the
    // firm_id=1 condition in radky, or the row counts would miss what Save writes.
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        m_stav->SetFirma(1, 0);
    }

    // A component with social and health participation as given, tax kind and rate.
    void slozka(quint16 kod, bool soc, bool zdr, quint8 danKod, qint16 sazba)
    {
        // The tax kind sits in the low three bits, below the participation bits 0x08 and 0x10, so
        // danKod must stay under 8. For example, social and health with tax kind 1 give 0x08 +
        // 0x10 + 1 = 0x19.
        CAoPopisSlozka popis;
        popis.danzapocet = danKod | (soc ? 0x08 : 0) | (zdr ? 0x10 : 0);
        popis.sazbaproc = sazba;
        // The description goes into the program state's catalogue, not through m_stav; the
        // participation tests depend on slozky() seeing it there.
        CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetPopis(kod, popis);
    }

    const CBoSlozkyStav& slozky() const { return m_stav->GetSlozkyStavRef(); }

    // Selection 0 goes by category and kind, 1 by a single code and 2 by the range od to po.
    // Participation and rate stay 0, so the code decides alone.
    static CAoFiltrPolozka podleKodu(qint16 typVyberu, quint8 kategorie, quint8 druh,
                                     quint16 kod = 0, quint16 od = 0, quint16 po = 0)
    {
        return CAoFiltrPolozka(CAoFiltrPolozka::kVlastnikNavesti, 2000, 1, 1, typVyberu, kategorie,
                               druh, kod, od, po, 0, 0);
    }

    // The mask holds pairs of yes and no bits: 1 and 2 for social, 4 and 8 for health. The tax
    // kinds follow: 16 for kind 0, 32 for kind 1, 64 for kind 3, 128 for kind 4 and 256 for kind
    // 6. The rate is in hundredths of a percent, and 0 means that the rate is not compared.
    static CAoFiltrPolozka podleZapoctu(qint32 zapocty, qint32 sazba = 0)
    {
        return CAoFiltrPolozka(CAoFiltrPolozka::kVlastnikNavesti, 2000, 1, 2, 0, 0, 0, 0, 0, 0,
                               zapocty, sazba);
    }

    // The table name and condition are pasted into the SQL as they are, so they must be literals
    // from the tests. The default condition 1=1 counts every row of firm 1.
    int radky(const QString& tabulka, const QString& podminka = QStringLiteral("1=1"))
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE firma_id=1 AND %2")
                         .arg(tabulka, podminka))
            .toInt();
    }
};

} // namespace

TEST_F(FiltrPolozkaTest, SelectionByCategoryKindCodeAndRange)
{
    // filter, code, passes
    const std::vector<std::tuple<CAoFiltrPolozka, quint16, bool>> cases = {
        {podleKodu(0, 1, 100), 1000, true},
        {podleKodu(0, 1, 100), 1999, true},
        {podleKodu(0, 1, 100), 2000, false},
        {podleKodu(0, 1, 100), 999, false},
        {podleKodu(0, 1, 2), 1200, true},
        {podleKodu(0, 1, 2), 1299, true},
        {podleKodu(0, 1, 2), 1199, false},
        {podleKodu(0, 1, 2), 1300, false},
        {podleKodu(0, 3, 0), 3000, true},
        {podleKodu(0, 3, 0), 3999, true},
        {podleKodu(0, 3, 5), 3500, true},
        {podleKodu(0, 3, 5), 3400, false},
        {podleKodu(0, 2, 100), 2550, true},
        {podleKodu(0, 6, 0), 6000, false},
        {podleKodu(0, 6, 0), 6999, false},
        {podleKodu(0, 0, 0), 500, false},
        {podleKodu(1, 0, 0, 1234), 1234, true},
        {podleKodu(1, 0, 0, 1234), 1235, false},
        {podleKodu(2, 0, 0, 0, 1100, 1199), 1100, true},
        {podleKodu(2, 0, 0, 0, 1100, 1199), 1199, true},
        {podleKodu(2, 0, 0, 0, 1100, 1199), 1200, false},
        {podleKodu(3, 1, 100, 1000, 1000, 1999), 1000, false},
    };
    // Category 1 with kind 100 covers 1000 to 1999, while kind 2 narrows it to 1200 to 1299;
    // category 3 uses kind 0 for its whole thousand. Range ends are inclusive. Categories 0 and 6
    // match none of the codes tried, and the unknown selection 3 rejects 1000 although its
    // category, code and range would all fit.
    for (const auto& [filtr, kod, ocekavano] : cases)
        EXPECT_EQ(filtr.IsSplnena(slozky(), kod, true, true, true), ocekavano)
            << "vyber " << filtr.typ_vyberu << " kategorie " << int(filtr.kategorie) << " druh "
            << int(filtr.druh) << " kod " << kod;
}

TEST_F(FiltrPolozkaTest, SelectionByParticipation)
{
    // Codes 1200 and 1300 differ in nothing but the rate, 15 % against 19 %, so a differing result
    // between them can come from the rate comparison alone. Code 9999 is left without a
    // description on purpose of the unknown-code cases.
    slozka(1000, true, true, 1, 0);
    slozka(1100, false, false, 0, 0);
    slozka(1200, false, false, 4, 1500);
    slozka(1300, false, false, 4, 1900);
    slozka(1400, false, false, 6, 1500);
    slozka(1500, false, false, 3, 0);
    // filter, code, social, health, tax flag of the relation, passes
    const std::vector<std::tuple<CAoFiltrPolozka, quint16, bool, bool, bool, bool>> cases = {
        {podleZapoctu(2), 1000, false, true, true, true}, // the relation does not take part
        {podleZapoctu(2), 1000, true, true, true, false},
        {podleZapoctu(1), 1000, true, true, true, true},
        {podleZapoctu(1), 1100, true, true, true, false},
        {podleZapoctu(1 | 4), 1000, true, false, true, false},
        {podleZapoctu(1 | 8), 1000, true, false, true, true},
        {podleZapoctu(128, 1500), 1200, true, true, true, true},
        {podleZapoctu(128, 1500), 1300, true, true, true, false},
        {podleZapoctu(128), 1200, true, true, true, true},
        {podleZapoctu(128), 1300, true, true, true, true},
        {podleZapoctu(128), 1200, true, true, false, false}, // tax kind counts as 0
        {podleZapoctu(128 | 16), 1200, true, true, false, true},
        {podleZapoctu(256, 1500), 1400, true, true, true, true},
        {podleZapoctu(256), 1200, true, true, true, false},
        {podleZapoctu(32), 1000, true, true, true, true},
        {podleZapoctu(16), 1000, true, true, true, false},
        {podleZapoctu(16), 9999, true, true, true, true}, // unknown code: tax kind 0
        {podleZapoctu(8), 9999, true, true, true, true},
        {podleZapoctu(2 | 64), 1500, true, true, true, true}, // kind 3 leaves the result
        {podleZapoctu(1 | 64), 1500, true, true, true, false},
        {podleZapoctu(0), 1000, false, false, false, true},
    };
    // A participation counts as yes when both the component and the relation take part. With mask
    // 1 | 8 and code 1000, the component has both insurances but the relation has no health one,
    // so social is yes, health is no and the item passes; mask 1 | 4 fails on the same input. Mask
    // 0 sets no condition.
    for (const auto& [filtr, kod, soc, zdr, dan, ocekavano] : cases)
        EXPECT_EQ(filtr.IsSplnena(slozky(), kod, soc, zdr, dan), ocekavano)
            << "zapocty " << filtr.zapocty << " sazba " << filtr.sazba_pr << " kod " << kod
            << " soc " << soc << " zdr " << zdr << " dan " << dan;
}

// The second argument of GetText picks the text: 1 for how the item selects, 2 for the selection
// in more detail, 3 for the chosen values. Combinations without a text give an empty string. The
// strings are compared exactly, down to the space after a comma.
TEST_F(FiltrPolozkaTest, Texts)
{
    using platform::tr;
    EXPECT_EQ(podleKodu(0, 1, 100).GetText(slozky(), 1), "Výběr položky podle kódu");
    EXPECT_EQ(podleZapoctu(1).GetText(slozky(), 1), "Výběr položky podle zápočtu");
    EXPECT_EQ(podleKodu(2, 0, 0).GetText(slozky(), 2), "Výběr položky dle intervalu");
    EXPECT_EQ(podleKodu(7, 0, 0).GetText(slozky(), 2), QString());

    // Mask 10 is 2 + 8, no social and no health, and the rate 1250 prints as 12.50. Below, 258 is
    // 256 + 2, which has a text 2 but no text 3, and 265 is 256 + 8 + 1. Mask 3 asks for social
    // both ways at once and has no text.
    const CAoFiltrPolozka sazba = podleZapoctu(10, 1250);
    EXPECT_EQ(sazba.GetText(slozky(), 3), "SOC[N], ZDR[N], Sazba: 12.50%");
    EXPECT_EQ(sazba.GetText(slozky(), 2), "Výběr podle zápočtu soc. a zdrav. poj.");
    EXPECT_EQ(podleZapoctu(258).GetText(slozky(), 3), QString());
    EXPECT_EQ(podleZapoctu(258).GetText(slozky(), 2), tr(6665));
    EXPECT_EQ(podleZapoctu(258).GetText(slozky(), 2), "Výběr podle zápočtu soc. poj. a daně");
    EXPECT_EQ(podleZapoctu(5).GetText(slozky(), 3), "SOC[A],ZDR[A]");
    EXPECT_EQ(podleZapoctu(265).GetText(slozky(), 3), "SOC[A], ZDR[N], DAN[SUP]");
    EXPECT_EQ(podleZapoctu(265).GetText(slozky(), 2), tr(6667));
    EXPECT_EQ(podleZapoctu(3).GetText(slozky(), 2), QString());
    // The hundredths are padded with a zero, so a rate of 5 reads 0.05 and not 0.5.
    EXPECT_EQ(podleZapoctu(16, 5).GetText(slozky(), 3), "DAN[NE], Sazba: 0.05%");

    // Kind 100 gives the name of the category alone, while category 1 with kind 3 joins the
    // category and kind names with a dash.
    EXPECT_EQ(podleKodu(0, 2, 100).GetText(slozky(), 3), "Náhrady a dávky");
    EXPECT_EQ(podleKodu(0, 1, 3).GetText(slozky(), 3), "Časová mzda - přesčasy");
    EXPECT_EQ(podleKodu(0, 2, 9).GetText(slozky(), 3), "Náhrady z OON");
    EXPECT_EQ(podleKodu(0, 3, 2).GetText(slozky(), 3), QString());
    EXPECT_EQ(podleKodu(1, 4, 0, 100).GetText(slozky(), 3), "Zálohy");
    EXPECT_EQ(podleKodu(2, 0, 0, 0, 1100, 1199).GetText(slozky(), 3), "1100-1199");
    EXPECT_EQ(CAoFiltrPolozka::GetKategorieText(6), QString());
    EXPECT_EQ(CAoFiltrPolozka::GetDruhText(10, 1), QString());

    // The expected name is read from the same catalogue, so the check covers where the text comes
    // from and not its wording.
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetPopis(1234, CAoPopisSlozka());
    EXPECT_EQ(podleKodu(1, 1, 0, 1234).GetText(slozky(), 3),
              CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().GetNazev(1234));
}

TEST_F(FiltrPolozkaTest, ParticipationFlagsAndEquality)
{
    CAoFiltrPolozka f;
    // The arguments follow the order of the bits: the second, fourth and eighth are true, which
    // sets 2, 8 and 128, together 138.
    f.SetZapocty(false, true, false, true, false, false, false, true, false);
    EXPECT_EQ(f.zapocty, 2 | 8 | 128);
    EXPECT_TRUE(f.IsSocN() && f.IsZdrN() && f.IsDanZvl());
    EXPECT_FALSE(f.IsSocA() || f.IsZdrA() || f.IsDanNe() || f.IsDanZakl() || f.IsDanRocni() ||
                 f.IsDanSup());

    // IsEqual leaves the position out but compares text and owner, whereas operator== also sees
    // the position. Each later change starts from a b that would otherwise be equal, or still
    // differs in position only.
    CAoFiltrPolozka a = podleZapoctu(10, 1250);
    CAoFiltrPolozka b = a;
    b.poradi = 7;
    EXPECT_TRUE(a.IsEqual(b)); // the position does not count
    EXPECT_FALSE(a == b);
    b.text = QStringLiteral("x");
    EXPECT_FALSE(a.IsEqual(b));
    b = a;
    b.vlastnik = CAoFiltrPolozka::kVlastnikSestava;
    EXPECT_FALSE(a.IsEqual(b));
    b.SetAll(2000, 2, 0, 0, 0, 0, 0, 0, 10, 1250);
    // The owner was switched above and is not among the arguments of SetAll, so it has to be put
    // back before the two can be equal.
    b.vlastnik = a.vlastnik;
    EXPECT_TRUE(a.IsEqual(b));
}

TEST_F(FiltrPolozkaTest, ExchangeRecordsCarryTheNameOfAReferredLabel)
{
    sql("INSERT INTO NAVESTI_UZIV (firma_id, kod_navesti, nazev) VALUES (1, 2014, 'Prémie')");
    const CAoFiltrPolozka odkaz(CAoFiltrPolozka::kVlastnikNavesti, 2000, 2, 3, 0, 0, 0, 2014, 0, 0,
                                0, 0);
    // A type 3 item refers to another label by code, here 2014. The record carries that label's
    // name in place of the code, so the row in NAVESTI_UZIV has to exist before formatting.
    const QString veta = odkaz.FormatVeta(*m_stav);
    EXPECT_EQ(veta, "@282||2|3|0|0|0|0|0|Prémie|0|0|\r\n");

    const std::map<QString, QString> navesti = {
        {QStringLiteral("Prémie"), QStringLiteral("Prémie 2")}};
    CAoFiltrPolozka nactena;
    // The list code comes from the call, 2100 here, since the record leaves that field empty. The
    // name lands in text and kod_polozky stays 0. Trimming removes the line end before the split.
    nactena.ReadVeta(1, 2100, veta.trimmed().split(u'|'), nullptr);
    EXPECT_EQ(nactena.text, "Prémie");
    EXPECT_EQ(nactena.kod_polozky, 0);
    EXPECT_EQ(std::tuple(nactena.kod_lst, nactena.poradi, nactena.typ_filtru),
              std::tuple(quint16(2100), quint8(2), quint8(3)));
    // With a map of names, the name read is replaced by its mapped value; passing null above kept
    // it as written.
    nactena.ReadVeta(1, 2100, veta.trimmed().split(u'|'), &navesti);
    EXPECT_EQ(nactena.text, "Prémie 2");

    // A report filter: every field back, the code as a number.
    const CAoFiltrPolozka sestava(5000, 4, 2, 0, 0, 0, 0, 0, 0, 10, 1250);
    // The rate stands before the participation mask in the record, the reverse of the
    // constructor's order: 1250 comes first, then 10.
    const QString vetaSestavy = sestava.FormatVeta(*m_stav);
    EXPECT_EQ(vetaSestavy, "@202||4|2|0|0|0|1250|10|0|0|0|\r\n");
    const CAoFiltrPolozka interval(5000, 5, 1, 2, 1, 3, 0, 1100, 1199, 0, 0);
    CAoFiltrPolozka zpet;
    zpet.ReadVeta(0, 5000, interval.FormatVeta(*m_stav).trimmed().split(u'|'), &navesti);
    // Full equality includes the position 5 and the owner, so nothing may be lost on the way there
    // and back.
    EXPECT_EQ(zpet, interval);
    // Empty fields read as 0.
    zpet.ReadVeta(0, 5000, QStringList{QStringLiteral("@202"), {}, QStringLiteral("1")}, nullptr);
    // The list ends after the position, so the fields beyond it read as 0 too. The object still
    // held the interval from the previous step, which shows that reading overwrites old values.
    EXPECT_EQ(zpet, CAoFiltrPolozka(5000, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0));
}

TEST_F(FiltrPolozkaTest, NextPositionOfAType)
{
    CAoMapTypVecFiltr mapa;
    for (quint8 i = 1; i <= 3; ++i)
        mapa.pracovni[1].Add(podleKodu(1, 0, 0, 1000 + i));
    // podleKodu hands over position 1 for all three items, yet the next one is 4, so the result
    // does not rest on the positions passed in. A type without items starts at 1.
    EXPECT_EQ(mapa.GetDalsiPoradi(1), 4);
    EXPECT_EQ(mapa.GetDalsiPoradi(2), 1);
    ASSERT_NE(mapa.GetVector(1), nullptr);
    // Asking for the next position of type 2 has not made a vector for it.
    EXPECT_EQ(mapa.GetVector(2), nullptr);
    mapa.Clear();
    EXPECT_EQ(mapa.GetDalsiPoradi(1), 1);
}

TEST_F(FiltrPolozkaTest, SavingTheWorkingMapAgainstTheSavedOne)
{
    // Unlike podleKodu, this takes the position and type, because the rows are later looked up by
    // both.
    const auto filtr = [](quint8 poradi, quint8 typ, quint16 kod) {
        return CAoFiltrPolozka(CAoFiltrPolozka::kVlastnikNavesti, 2000, poradi, typ, 1, 0, 0, kod,
                               0, 0, 0, 0);
    };
    CAoMapTypVecFiltr mapa;
    for (quint8 i = 1; i <= 3; ++i)
        mapa.pracovni[1].Add(filtr(i, 1, 1000 + i));
    mapa.pracovni[101].Add(filtr(1, 101, 2000));
    mapa.Save(*m_stav);
    EXPECT_EQ(radky("NAVESTI_FILTR"), 4);

    // Stands for the state after loading: the saved map mirrors the four rows in the table, and
    // the edits below touch the working map alone.
    mapa.ulozene = mapa.pracovni;
    CBoVecFiltr upraveny;
    upraveny.Add(filtr(1, 1, 1001));
    upraveny.Add(filtr(2, 1, 1500));
    mapa.pracovni[1] = upraveny; // the second changes, the third goes
    mapa.pracovni.erase(101);    // a type the form no longer has
    mapa.pracovni[2].Add(
        CAoFiltrPolozka(CAoFiltrPolozka::kVlastnikNavesti, 2000, 1, 2, 0, 0, 0, 0, 0, 0, 10, 0));
    mapa.Save(*m_stav);
    // Of the four rows, the third of type 1 and the one of type 101 go and one of type 2 is added:
    // 4 - 2 + 1 = 3.
    EXPECT_EQ(radky("NAVESTI_FILTR"), 3);
    EXPECT_EQ(radky("NAVESTI_FILTR", "typ_filtru=1 AND poradi=2 AND kod_polozky=1500"), 1);
    EXPECT_EQ(radky("NAVESTI_FILTR", "typ_filtru=2 AND zapocty=10"), 1);
    EXPECT_EQ(radky("NAVESTI_FILTR", "typ_filtru=101"), 0);

    // Report filters go to their own table.
    CAoMapTypVecFiltr sestava;
    sestava.pracovni[1].Add(CAoFiltrPolozka(5000, 1, 1, 1, 0, 0, 1000, 0, 0, 0, 0));
    sestava.Save(*m_stav);
    EXPECT_EQ(radky("SESTAVY_FILTR", "kod_lst=5000 AND kod_polozky=1000"), 1);
    // The copy must come before the edit, so that Save finds 1000 in one map and 1001 in the
    // other.
    sestava.ulozene = sestava.pracovni;
    sestava.pracovni[1][0].kod_polozky = 1001;
    sestava.Save(*m_stav);
    EXPECT_EQ(radky("SESTAVY_FILTR", "kod_lst=5000 AND kod_polozky=1001"), 1);
    sestava.ulozene = sestava.pracovni;
    // An empty working map against a filled saved one means deletion, not that there is nothing to
    // do.
    sestava.pracovni.clear();
    sestava.Save(*m_stav);
    EXPECT_EQ(radky("SESTAVY_FILTR"), 0);
}

TEST_F(FiltrPolozkaTest, AFailingSaveLeavesTheRowsAsTheyWere)
{
    CAoMapTypVecFiltr mapa;
    mapa.pracovni[1].Add(podleKodu(1, 0, 0, 1000));
    mapa.Save(*m_stav);
    ASSERT_EQ(radky("NAVESTI_FILTR"), 1);

    // Type 0 is written first, then the database refuses the new filter of type 1.
    sql("CREATE TRIGGER odmitnout BEFORE INSERT ON NAVESTI_FILTR WHEN NEW.typ_filtru = 1 "
        "BEGIN SELECT RAISE(ABORT, 'odmítnuto'); END");
    mapa.ulozene = mapa.pracovni;
    mapa.pracovni[1].Add(podleKodu(1, 0, 0, 1001));
    // Set by hand because podleKodu gives position 1, which the first item of this type already
    // has.
    mapa.pracovni[1][1].poradi = 2;
    mapa.pracovni[0].Add(
        CAoFiltrPolozka(CAoFiltrPolozka::kVlastnikNavesti, 2000, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    // The refused write is reported (a failed row write ends the program) and nothing of the
    // save stays.
    EXPECT_THROW(mapa.Save(*m_stav), CDaoProgramEnd);
    EXPECT_EQ(m_handler.errors.size(), 1);
    m_handler.errors.clear();
    commit(); // whatever were still open would be kept now
    EXPECT_EQ(radky("NAVESTI_FILTR"), 1);
    // In SQLite, RAISE(ABORT) undoes just the refused statement. The type 0 row written before it
    // disappears because the save as a whole is rolled back.
    EXPECT_EQ(radky("NAVESTI_FILTR", "typ_filtru=0"), 0);
}

TEST_F(FiltrPolozkaTest, LabelFilterSetsLoadAndCopyDeep)
{
    sql("INSERT INTO NAVESTI_UZIV (firma_id, kod_navesti, nazev) VALUES (1, 2000, 'a'), "
        "(1, 2001, 'b')");
    sql("INSERT INTO NAVESTI_FILTR (firma_id, kod_navesti, poradi, typ_filtru, typ_vyberu, "
        "kategorie, druh, kod_polozky, kod_begin, kod_end, zapocty, sazba_pr) VALUES "
        "(1, 2000, 1, 1, 1, 0, 0, 1000, 0, 0, 0, 0), (1, 2000, 1, 3, 0, 0, 0, 2001, 0, 0, 0, 0), "
        "(1, 2001, 1, 1, 1, 0, 0, 1500, 0, 0, 0, 0)");
    auto sada = std::make_unique<CAoFiltryNavesti>();
    // The type 3 row of label 2000 names label 2001 in kod_polozky, so loading one label also
    // brings in the filters of the other as a nested set under type 3. Hence 1500 is expected
    // there and 1000 in the outer set.
    m_data.LoadNavestiFiltr(2000, 1, *sada, false);
    ASSERT_EQ(sada->GetFiltry().count(1), 1u);
    EXPECT_EQ(sada->GetFiltry().at(1)[0].kod_polozky, 1000);
    EXPECT_TRUE(sada->GetFiltry().at(1)[0].IsNavesti());
    const CAoFiltryNavesti* vnorena = sada->FindVnorene(3);
    ASSERT_NE(vnorena, nullptr);
    ASSERT_EQ(vnorena->GetFiltry().count(1), 1u);
    EXPECT_EQ(vnorena->GetFiltry().at(1)[0].kod_polozky, 1500);

    CAoFiltryNavesti kopie(*sada);
    sada.reset(); // the copy owns sets of its own
    ASSERT_NE(kopie.FindVnorene(3), nullptr);
    EXPECT_EQ(kopie.FindVnorene(3)->GetFiltry().at(1)[0].kod_polozky, 1500);
    // Assign has to copy the nested sets as well: kopie is cleared next, and druha must still find
    // its own set of type 3.
    CAoFiltryNavesti druha;
    druha.Assign(kopie);
    kopie.Clear();
    EXPECT_EQ(kopie.FindVnorene(3), nullptr);
    EXPECT_TRUE(kopie.GetFiltry().empty());
    ASSERT_NE(druha.FindVnorene(3), nullptr);
}
