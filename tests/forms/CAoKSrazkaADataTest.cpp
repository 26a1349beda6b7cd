// The address-and-bank block of the forms: its one-line texts, the address and the bank
// connection read from exchange records, the bank chosen against the typed bank code, and the
// save of a block that keeps no employee's lists, in the firm "Pila" of January 2010.

#include "forms/CAoKSrazkaAData.h"

#include "SrazkaFixture.h"
#include "common/CAoVeta.h"
#include "db/CDaoZulpasDataFirma.h"
#include "forms/CAoKSrazkaOData.h"
#include "forms/CAoKontrolaData.h"
#include "support/StavProgramu.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The controller the block reports to: nothing of its own.
class Kontroler : public CAoKontrolaData
{
public:
    explicit Kontroler(const CBoFormKontext& kontext)
        : CAoKontrolaData(nullptr, 0, CAoParamKontextDDX({}, kontext))
    {
    }
    void SetDefaults() override {}
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno*, int, int) override { return 0; }
};

class SrazkaADataTest : public SrazkaTest
{
protected:
    int radku(const char* tabulka)
    {
        return Value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabulka))).toInt();
    }
};

TEST(SrazkaADataTextyTest, OneLineTexts)
{
    CAoKSrazkaAData a;
    // A new block is empty: every text empty, no country, a descriptive house number.
    EXPECT_EQ(a.stat_kod, 512);
    EXPECT_EQ(a.cisdom_typ, 1);
    for (const QString& text :
         {a.FormatUlice(), a.FormatObec(), a.FormatAdresa(false, CBoFormKontext()),
          a.FormatUcetVS(), a.FormatUcet(), a.FormatSymboly()})
        EXPECT_TRUE(text.isEmpty()) << text.toStdString();

    // A municipality alone ends with the blank before the missing house number.
    a.obec = QStringLiteral("Brno");
    EXPECT_EQ(a.FormatUlice(), QStringLiteral("Brno "));
    a.cast_obce = QStringLiteral("Líšeň");
    a.ulice = QStringLiteral("Holzova");
    a.cisdom_hod = 12;
    a.cisor.m_wCislo = 3;
    a.cisor.m_cPismeno = u'a';
    a.psc = QStringLiteral("62800");
    EXPECT_EQ(a.FormatUlice(), QStringLiteral("Brno, Líšeň, Holzova 12/3a"));
    EXPECT_EQ(a.FormatObec(), QStringLiteral("62800"));
    a.nazev_posty = QStringLiteral("Brno 28");
    EXPECT_EQ(a.FormatAdresa(false, CBoFormKontext()),
              QStringLiteral("Brno, Líšeň, Holzova 12/3a, 62800 Brno 28"));

    // The symbols without an account give nothing; an empty constant or specific symbol drops
    // its part.
    a.varsymb = QStringLiteral("77");
    a.konsymb = QStringLiteral("0558");
    EXPECT_TRUE(a.FormatUcet().isEmpty());
    EXPECT_TRUE(a.FormatSymboly().isEmpty());
    a.ucet = QStringLiteral("19-123457");
    a.ustav = QStringLiteral("0100");
    EXPECT_EQ(a.FormatUcet(), QStringLiteral("19-123457/0100 KS:0558"));
    EXPECT_EQ(a.FormatUcetVS(), QStringLiteral("19-123457/0100 VS:77"));
    EXPECT_EQ(a.FormatSymboly(), QStringLiteral("VS:77"));
    a.konsymb.clear();
    a.specsymb = QStringLiteral("9");
    EXPECT_EQ(a.FormatUcet(), QStringLiteral("19-123457/0100"));
    EXPECT_EQ(a.FormatSymboly(), QStringLiteral("VS:77, SS:9"));
}

// The country is written as the text code of the firm's country list; a record carrying it
// gives the country back, with an empty municipality the address text is ", " and its short
// name, and a text code that no country has leaves no country.
TEST_F(SrazkaADataTest, ImportedAddressTakesItsCountryByTheTextCode)
{
    data.LoadUzivCiselniky(CBoCasovyStav::ProgramovyStav()->GetFirmaId());
    const quint16 cesko = data.FindUzivCiselnikVkod(2, QStringLiteral("CZ"));
    ASSERT_NE(cesko, 512);
    const QString zkratka =
        data.GetUzivCiselnikZkratka(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), cesko);
    ASSERT_FALSE(zkratka.isEmpty());

    // Fields 3 to 11: municipality, part, house number, kind, street, postcode, post office,
    // orientation number, country.
    CAoVeta veta{"@31", "", "101", "Brno", "", "0", "2", "Holzova", "62800", "Brno 28", "3a", "CZ"};
    CAoKSrazkaAData a;
    a.ImportAdresa(veta, 3, false, true, CBoFormKontext(casovyStav));
    EXPECT_EQ(a.stat_kod, cesko);
    // House number 0 becomes 1; the kind 2 is an evidence number.
    EXPECT_EQ(a.cisdom_hod, 1);
    EXPECT_EQ(a.cisdom_typ, 2);
    EXPECT_EQ(a.m_bEvidencni, 1);
    EXPECT_EQ(a.cisor.m_wCislo, 3);
    EXPECT_EQ(a.cisor.m_cPismeno, u'a');
    EXPECT_FALSE(a.m_bBanka);

    // "#" keeps the country; without the country asked for, field 11 is not read.
    veta[11] = QStringLiteral("#");
    a.ImportAdresa(veta, 3, false, true, CBoFormKontext(casovyStav));
    EXPECT_EQ(a.stat_kod, cesko);
    veta[11] = QStringLiteral("QQ");
    a.ImportAdresa(veta, 3, false, false, CBoFormKontext(casovyStav));
    EXPECT_EQ(a.stat_kod, cesko);
    a.ImportAdresa(veta, 3, false, true, CBoFormKontext(casovyStav));
    EXPECT_EQ(a.stat_kod, 512);

    CAoKSrazkaAData jenStat;
    jenStat.stat_kod = cesko;
    EXPECT_EQ(jenStat.FormatAdresa(true, CBoFormKontext(casovyStav)),
              QStringLiteral(", ") + zkratka);
    EXPECT_TRUE(jenStat.FormatAdresa(false, CBoFormKontext(casovyStav)).isEmpty());
}

// A bank record reads the constant symbol before the variable one; the bank chosen earlier
// whose code is no longer the typed one is dropped.
TEST_F(SrazkaADataTest, ImportedBankAndTheBankCheckedAgainstItsCode)
{
    CAoKSrazkaAData a;
    a.ImportBankSpojeni(CAoVeta{"@2", "", "101", "19-123457", "0100", "0308", "1234", "99"}, 3);
    EXPECT_EQ(a.ucet, QStringLiteral("19-123457"));
    EXPECT_EQ(a.ustav, QStringLiteral("0100"));
    EXPECT_EQ(a.konsymb, QStringLiteral("0308"));
    EXPECT_EQ(a.varsymb, QStringLiteral("1234"));
    EXPECT_EQ(a.specsymb, QStringLiteral("99"));
    EXPECT_FALSE(a.m_bAdresa);
    EXPECT_TRUE(a.m_bBanka);

    // The fixture's organisations carry the code 11223344.
    const qint32 banka = organizace(5, QStringLiteral("Banka"), false, false);
    ASSERT_NE(banka, 0);
    a.ustav = QStringLiteral("11223344");
    a.banka_id = banka;
    a.CheckBanka(CBoFormKontext(casovyStav));
    EXPECT_EQ(a.banka_id, banka);
    a.ustav = QStringLiteral("0800");
    a.CheckBanka(CBoFormKontext(casovyStav));
    EXPECT_EQ(a.banka_id, 0);
    EXPECT_TRUE(a.m_bBankyStare);
}

// The blocks read the organisation, the firm's list of states and its banks in the context they
// are handed, and the bank connection is saved in the controller's context, whatever period
// state the program holds (another one, without a data set).
TEST_F(SrazkaADataTest, TheBlocksWorkInTheContextTheyAreHanded)
{
    const qint32 org = organizace(8, QStringLiteral("Věřitel"), true, true);
    const qint32 banka = organizace(5, QStringLiteral("Banka"), false, false);
    ASSERT_NE(org, 0);
    ASSERT_NE(banka, 0);
    data.LoadUzivCiselniky(CBoCasovyStav::ProgramovyStav()->GetFirmaId());
    const quint16 cesko = data.FindUzivCiselnikVkod(2, QStringLiteral("CZ"));
    const QString zkratka =
        data.GetUzivCiselnikZkratka(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), cesko);
    ASSERT_FALSE(zkratka.isEmpty());
    const CBoFormKontext kontext(casovyStav);
    Kontroler kontroler(kontext);
    StavProgramu jiny(nullptr);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);

    CAoKSrazkaAData a;
    a.LoadOrganizace(org, kontext);
    EXPECT_EQ(a.obec, QStringLiteral("Praha"));
    EXPECT_EQ(a.ucet, QStringLiteral("123456789"));
    CAoKSrazkaOData o;
    o.LoadOrganizace(org, kontext);
    EXPECT_EQ(o.nazev, QStringLiteral("Věřitel"));
    a.stat_kod = cesko;
    EXPECT_EQ(a.FormatAdresa(true, kontext), QStringLiteral("Praha, Dlouhá 5, 11000, ") + zkratka);
    // The chosen bank's code is 11223344: with the typed 0800 it is no longer the chosen one.
    a.banka_id = banka;
    a.LoadBanka(kontext);
    EXPECT_EQ(a.m_nazevBanky, QStringLiteral("Banka"));
    a.ustav = QStringLiteral("0800");
    a.CheckBanka(kontext);
    EXPECT_EQ(a.banka_id, 0);

    const int spojeni = radku("BANK_SPOJ");
    a.bspoj_id = 0;
    EXPECT_EQ(a.Save(kontroler), 0);
    EXPECT_EQ(radku("BANK_SPOJ"), spojeni + 1);
}

// One half of the block at a time: without a part id the organisation's stored address or bank
// connection; with one the address keeps its texts and takes only the id, the bank connection
// takes the texts of that row, also for another organisation.
TEST_F(SrazkaADataTest, OneHalfOfTheBlockLoadsByTheOrganisationOrByThePartsId)
{
    const qint32 org = organizace(8, QStringLiteral("Věřitel"), true, true);
    const qint32 bezUctu = organizace(8, QStringLiteral("Druhý"), false, false);
    ASSERT_NE(org, 0);
    ASSERT_NE(bezUctu, 0);
    const CBoFormKontext kontext(casovyStav);

    CAoKSrazkaAData a;
    a.SetAdresaIds(false, false);
    a.LoadOrganizaceCast(org, 0, true, kontext);
    EXPECT_TRUE(a.m_bAdresa);
    EXPECT_EQ(a.obec, QStringLiteral("Praha"));
    EXPECT_NE(a.adresa_id, 0);
    EXPECT_TRUE(a.ucet.isEmpty());
    a.LoadOrganizaceCast(org, 0, false, kontext);
    EXPECT_TRUE(a.m_bBanka);
    EXPECT_EQ(a.ucet, QStringLiteral("123456789"));
    const qint32 spojeni = a.bspoj_id;
    ASSERT_NE(spojeni, 0);

    a.LoadOrganizaceCast(org, 4711, true, kontext);
    EXPECT_EQ(a.adresa_id, 4711);
    EXPECT_EQ(a.obec, QStringLiteral("Praha"));

    CAoKSrazkaAData b;
    b.LoadOrganizaceCast(bezUctu, 0, false, kontext);
    EXPECT_EQ(b.bspoj_id, 0);
    EXPECT_TRUE(b.ucet.isEmpty());
    b.LoadOrganizaceCast(bezUctu, spojeni, false, kontext);
    EXPECT_EQ(b.bspoj_id, spojeni);
    EXPECT_EQ(b.ucet, QStringLiteral("123456789"));
    EXPECT_EQ(b.ustav, QStringLiteral("0800"));
}

// Saved without the payroll engine, the block writes its bank connection only; the address
// is left to the form that owns it.
TEST_F(SrazkaADataTest, SaveWritesTheBankConnectionButNoAddress)
{
    Kontroler kontroler{CBoFormKontext(casovyStav)};
    CAoKSrazkaAData a;
    a.obec = QStringLiteral("Brno");
    a.ucet = QStringLiteral("19-123457");
    a.ustav = QStringLiteral("0100");
    const int adres = radku("ADRESA");
    const int spojeni = radku("BANK_SPOJ");
    EXPECT_EQ(a.Save(kontroler), 0);
    EXPECT_EQ(radku("ADRESA"), adres);
    EXPECT_EQ(radku("BANK_SPOJ"), spojeni + 1);
    EXPECT_NE(a.bspoj_id, 0);
}

} // namespace
