// The maternity controller of the 2009 rules on a data set made by the program: an employee
// saved through the payroll engine and opened again, a maternity absence entered through the
// controller or imported from an interval record, checked, saved and the month recomputed.
// The benefit periods are those of the sickness-insurance act (187/2006 Sb., § 33): 28 weeks,
// 37 for more children born at once; 22 and 31 weeks for an adopted child.

#include "forms/CBoKNeprMAT09Wiz.h"

#include "common/Datum.h"
#include "common/DatumInline.h"
#include "forms/CAoKontrolaPrvek.h"
#include "payroll/core/CBoInterval09.h"
#include "payroll/engine/CelyMesicFixture.h"
#include "support/KontextTestu.h"

#include <gtest/gtest.h>

namespace {

class CBoKNeprMAT09WizTest : public CelyMesicFixture
{
protected:
    static constexpr quint16 kMaterska = 2350; // maternity under the 2009 rules (method 194)

    CBoMzdyStroj& mesic(quint8 m, quint16 rok)
    {
        CBoMzdyStroj& s = spocitej(m, rok, {Pomer{}});
        definuj(kMaterska, 194, 0, CAoObdobi(m, rok));
        return s;
    }

    // A controller over a new maternity absence of relation 1, loaded as the dialog loads it.
    void otevri(CBoMzdyStroj& s)
    {
        CBoInterval09* interval = nullptr;
        ASSERT_EQ(s.GetNeprInterval09(interval, kMaterska, 1, nullptr), 0);
        wiz.SetInterval(interval);
        wiz.AfterLoad();
    }

    // The controller is made before the fixture opens its period state, and works in it.
    void SetUp() override
    {
        CelyMesicFixture::SetUp();
        wiz.SetKontext(CBoFormKontext(*m_stav));
    }

    CBoKNeprMAT09Wiz wiz{nullptr, 0, CAoParamKontextDDX({}, CBoFormKontext())};
};

} // namespace

// A new maternity absence offers 28 weeks (196 days). From Monday 2 March 2009: 22 weeks are
// 154 days, the last 2 August (March 2 + 153 days: 29 + 30 + 31 + 30 + 31 = 151 to 31 July,
// then 2 more); 28 weeks 196 days to 13 September (to 31 August 182, then 13); "Počet dnů"
// changes nothing.
TEST_F(CBoKNeprMAT09WizTest, TheWeeksSetTheDaysAndTheEnd)
{
    CBoMzdyStroj& s = mesic(3, 2009);
    otevri(s);
    EXPECT_EQ(wiz.m_kalendarniDny, 196);
    EXPECT_EQ(wiz.m_tydny, 28);
    EXPECT_LT(wiz.ZmenDatumOd(InitDatum(2009, 3, 2)), 15000);
    EXPECT_LT(wiz.ZmenTydny(22), 15000);
    wiz.AfterLoad();
    EXPECT_EQ(wiz.m_kalendarniDny, 154);
    EXPECT_EQ(wiz.m_tydny, 22);
    EXPECT_TRUE(IsDatumEqual(wiz.m_datumDo, InitDatum(2009, 8, 2)));
    EXPECT_LT(wiz.ZmenTydny(28), 15000);
    wiz.AfterLoad();
    EXPECT_EQ(wiz.m_kalendarniDny, 196);
    EXPECT_TRUE(IsDatumEqual(wiz.m_datumDo, InitDatum(2009, 9, 13)));
    EXPECT_EQ(wiz.ZmenTydny(0), 0);
    wiz.AfterLoad();
    EXPECT_EQ(wiz.m_kalendarniDny, 196);
    EXPECT_TRUE(IsDatumEqual(wiz.m_datumDo, InitDatum(2009, 9, 13)));
}

// The week counts shown again for a length: 37 and 31 weeks only for a start before 2008 or
// none; a length that is no whole benefit period shows "Počet dnů".
TEST_F(CBoKNeprMAT09WizTest, TheWeeksShownDependOnTheStart)
{
    CBoMzdyStroj& s = mesic(3, 2009);
    otevri(s);
    EXPECT_LT(wiz.ZmenKalendarniDny(259), 15000);
    wiz.AfterLoad();
    EXPECT_EQ(wiz.m_tydny, 37); // no start yet
    EXPECT_LT(wiz.ZmenDatumOd(InitDatum(2009, 3, 1)), 15000);
    wiz.AfterLoad();
    EXPECT_EQ(wiz.m_kalendarniDny, 259);
    EXPECT_EQ(wiz.m_tydny, 0);
    // The same length of an absence that began in 2007 (carried from then).
    wiz.GetInterval()->m_zacatek = InitDatum(2007, 5, 14);
    wiz.AfterLoad();
    EXPECT_EQ(wiz.m_tydny, 37);
    wiz.GetInterval()->m_zacatek = InitDatum(2009, 3, 1);
    EXPECT_LT(wiz.ZmenKalendarniDny(200), 15000);
    wiz.AfterLoad();
    EXPECT_EQ(wiz.m_tydny, 0);
}

// The weeks combo: "Počet dnů" with 0, then the five benefit periods with their weeks; the
// cost-object combos as in every absence form.
TEST_F(CBoKNeprMAT09WizTest, TheWeeksComboOffersTheBenefitPeriods)
{
    CAoKontrolaOkno okno;
    okno.AddPrvek(4083);
    EXPECT_EQ(wiz.SetupControl(&okno, 4083, 54), 1);
    const CAoKontrolaPrvek& prvek = *okno.FindPrvek(4083);
    EXPECT_EQ(prvek.m_polozky,
              QStringList({QStringLiteral("Počet dnů"), QStringLiteral("14 týdnů"),
                           QStringLiteral("22 týdnů"), QStringLiteral("28 týdnů"),
                           QStringLiteral("31 týdnů"), QStringLiteral("37 týdnů")}));
    EXPECT_EQ(prvek.m_data, QList<qint32>({0, 14, 22, 28, 31, 37}));
    // A filled combo is left alone.
    EXPECT_EQ(wiz.SetupControl(&okno, 4083, 54), 0);
    // The cost centres begin with "not entered".
    okno.AddPrvek(4069);
    EXPECT_EQ(wiz.SetupControl(&okno, 4069, 53), 1);
    ASSERT_FALSE(okno.FindPrvek(4069)->m_polozky.isEmpty());
    EXPECT_EQ(okno.FindPrvek(4069)->m_polozky.front(), QStringLiteral("<nezadáno>"));
    EXPECT_EQ(okno.FindPrvek(4069)->m_data.front(), 0);
}

// The date of birth: before the month worked in 15253, outside the interval 15255; inside it
// is kept with the absence. Maternity from Tuesday 17 March 2009 for 196 days (to 28 September),
// the certificate 7654321, the birth on 20 March: the March part runs from the 17th to the
// 31st; the wage of 20 000 Kč is paid for the 11 of 22 working days worked (2 to 16 March):
// 20 000 x 11 / 22 = 10 000 Kč.
TEST_F(CBoKNeprMAT09WizTest, AMaternityIsEnteredWithTheBirthDate)
{
    CBoMzdyStroj& s = mesic(3, 2009);
    otevri(s);
    EXPECT_EQ(wiz.ZmenDatumPorodu(InitDatum(2009, 2, 27)), 15253);
    EXPECT_LT(wiz.ZmenDatumOd(InitDatum(2009, 3, 17)), 15000);
    EXPECT_EQ(wiz.ZmenDatumPorodu(InitDatum(2009, 3, 16)), 15255);
    EXPECT_EQ(wiz.ZmenDatumPorodu(InitDatum(2009, 3, 20)), 0);
    EXPECT_EQ(wiz.ZmenDoklad(7654321), 0);
    wiz.AfterLoad();
    EXPECT_TRUE(IsDatumEqual(wiz.m_datumDo, InitDatum(2009, 9, 28)));
    ASSERT_EQ(wiz.Validate(1), 0);
    ASSERT_EQ(wiz.Save(1), 0);
    EXPECT_EQ(wiz.GetInterval()->m_kod, 0);

    const CBoNeprS* cast = nepr(s.m_mesic, kMaterska, 1);
    ASSERT_NE(cast, nullptr);
    EXPECT_TRUE(IsDatumEqual(cast->zacatek, InitDatum(2009, 3, 17)));
    EXPECT_TRUE(IsDatumEqual(cast->konec, InitDatum(2009, 3, 31)));
    EXPECT_EQ(cast->doklad_cislo, 7654321);
    EXPECT_EQ(polozka(s.m_mesic, 1, kPlat)->hodnota, 10000);

    // Opened again, the absence shows its birth date and its whole length.
    CBoNeprS* ulozena = s.m_mesic.FindPomer(1)->FindNepr(0, kMaterska, 1);
    ASSERT_NE(ulozena, nullptr);
    CBoInterval09* znovu = nullptr;
    ASSERT_EQ(s.GetNeprInterval09(znovu, kMaterska, 1, ulozena), 0);
    CBoKNeprMAT09Wiz druhy(nullptr, 0, ParamKontextu(*m_stav));
    druhy.SetInterval(znovu);
    druhy.AfterLoad();
    EXPECT_TRUE(IsDatumEqual(druhy.m_datumPorodu, InitDatum(2009, 3, 20)));
    EXPECT_TRUE(IsDatumEqual(druhy.m_datumOd, InitDatum(2009, 3, 17)));
    EXPECT_EQ(druhy.m_doklad, 7654321);
    druhy.ClearResults();
}

// Without a certificate the full check asks 10120 once; the engine holds the question.
TEST_F(CBoKNeprMAT09WizTest, AMissingCertificateIsAsked)
{
    CBoMzdyStroj& s = mesic(3, 2009);
    otevri(s);
    EXPECT_LT(wiz.ZmenDatumOd(InitDatum(2009, 3, 17)), 15000);
    s.ClearVarovani();
    EXPECT_EQ(wiz.Validate(1), 1);
    ASSERT_EQ(s.GetVarovani().size(), 1u);
    EXPECT_EQ(s.GetVarovani()[0], 10120);
    QString text;
    wiz.GetMessageText(text, 10120, {});
    EXPECT_EQ(text, QStringLiteral("Není zadáno číslo dokladu! Úmyslně nezadáno?"));
    s.ClearVarovani();
}

// An interval record with the start only: the default 28 weeks give the end 28 September (17
// March + 195 days: 14 to 31 March, 167 to 31 August, then 28); the certificate and the cost
// centre come with it, the interval continues a preceding absence. Checked and saved as the
// record dispatcher does, it makes the March part.
TEST_F(CBoKNeprMAT09WizTest, AnIntervalRecordIsImportedAndSaved)
{
    CBoMzdyStroj& s = mesic(3, 2009);
    const CAoVeta veta{"20", "", "", ":1", "2350", "",        "20090317", "",
                       "",   "", "", "",   "",     "7654321", "",         "3"};
    ASSERT_LT(wiz.ImportInterval(veta), 15000);
    ASSERT_NE(wiz.GetInterval(), nullptr);
    EXPECT_EQ(wiz.m_navazuje, 1);
    EXPECT_EQ(wiz.GetInterval()->m_nenavazuje, 0);
    EXPECT_EQ(wiz.GetInterval()->m_kalDny, 196);
    EXPECT_TRUE(IsDatumEqual(wiz.GetInterval()->m_konec, InitDatum(2009, 9, 28)));
    EXPECT_EQ(wiz.GetInterval()->m_dokladCislo, 7654321u);
    ASSERT_EQ(wiz.Validate(1), 0);
    ASSERT_EQ(wiz.Save(1), 0);
    const CBoNeprS* cast = nepr(s.m_mesic, kMaterska, 1);
    ASSERT_NE(cast, nullptr);
    EXPECT_EQ(cast->cislo_stred, 3);
    EXPECT_TRUE(IsDatumEqual(cast->konec, InitDatum(2009, 3, 31)));
    EXPECT_EQ(polozka(s.m_mesic, 1, kPlat)->hodnota, 10000);

    // A record of another employee's relation leaves no interval.
    CBoKNeprMAT09Wiz jiny(nullptr, 0, ParamKontextu(*m_stav));
    EXPECT_EQ(jiny.ImportInterval({"20", "", "", ":7", "2350", "", "20090317"}), 0);
    EXPECT_EQ(jiny.Validate(1), 15490);
}
