// The wage-item controller and its exchange-record import on an employee saved through the
// payroll engine (March 2009, one relation with a monthly wage of 20 000 Kč): the checks in
// their order, the inputs kept by the calculation method's layout, and items handed to the
// engine, which computes the month again.

#include "forms/CBoKMzdaWiz.h"

#include "../payroll/engine/CelyMesicFixture.h"
#include "common/Datum.h"
#include "forms/CAoKontrolaPrvek.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

constexpr quint16 kOdmena = 1100;         // a bonus of a fixed amount (method 4, KCS)
constexpr quint16 kCtvrtletni = 1200;     // a quarterly bonus (method 42, KCS_CTVRTL)
constexpr quint16 kInterval = 1300;       // a monthly amount valid for days (method 34, KCS_MESINT)
constexpr quint16 kRocni = 1400;          // a yearly amount (method 147, KCS_ROKINT)
constexpr quint16 kValuta = 1500;         // an amount in a foreign currency (method 41, VALUTA)
constexpr quint16 kDohoda = 1810;         // agreement work paid by hours (method 138, KCS_ODDOHODA)
constexpr quint16 kDovolenaHodiny = 2600; // holiday pay-out by days and hours (35)

class CBoKMzdaWizTest : public CelyMesicFixture
{
protected:
    CBoMzdyStroj& mesic()
    {
        return spocitej(3, 2009, {Pomer{}}, [](CBoMzdyStroj&) {
            const CAoObdobi obdobi(3, 2009);
            // The built-in field layouts, which the catalogue registers as it loads.
            CBoCasovyStav::GetSlozkyStav().AddVestaveneRozlozeni();
            definuj(kOdmena, 4, 0x01 | 0x08 | 0x10 | 0x40, obdobi);
            definuj(kCtvrtletni, 42, 0x01 | 0x08 | 0x10 | 0x40, obdobi);
            definuj(kInterval, 34, 0x01 | 0x08 | 0x10 | 0x40, obdobi);
            definuj(kRocni, 147, 0x01 | 0x08 | 0x10 | 0x40, obdobi);
            definuj(kDovolenaHodiny, 35, 0x01 | 0x08 | 0x10 | 0x40, obdobi);
            definuj(kValuta, 41, 0x01 | 0x08 | 0x10 | 0x40, obdobi);
            definuj(kDohoda, 138, 0x01 | 0x08 | 0x10 | 0x40, obdobi);
        });
    }

    static CBoMzdaS* polozkaKodu(CBoMzdyStroj& s, quint16 kod)
    {
        return s.GetPracMes()->FindPomer(1)->FindPolozka(0, kod, 1);
    }

    // A wage-item record: fields 0 to 2 belong to the reader; 3 the relation, 4 the code,
    // 6 hours, 8 the method's count, 9 an amount in hundredths, 10 a percentage, 14 the flag.
    static QStringList veta(const QString& kod, const QString& pole8, const QString& pole9,
                            const QString& pole10 = QString(), const QString& pole14 = "1")
    {
        QStringList v{"@19", "",    "1",    ":1", kod, "", "",    "",
                      pole8, pole9, pole10, "",   "",  "", pole14};
        while (v.size() < 20)
            v.append(QString());
        return v;
    }
};

TEST_F(CBoKMzdaWizTest, ChecksInTheirOrder)
{
    mesic();
    CBoKMzdaWiz wiz(nullptr, 0, {});
    // No relation 7: the relation check comes before everything else.
    wiz.NewItem(2100, 7, nullptr);
    EXPECT_EQ(wiz.Validate(0), 15490);
    EXPECT_EQ(wiz.Save(0), 15490);

    wiz.NewItem(kOdmena, 1, nullptr);
    wiz.SetDeleteMode(true);
    EXPECT_EQ(wiz.Validate(0), 15516);
    EXPECT_EQ(wiz.Save(0), 15516);

    // Absence codes, 6031 and code 0 are not wage items; 1xxx, 2600, 2901 and 6030 are.
    struct Kod
    {
        quint16 kod;
        bool mzdy;
    };
    for (const Kod k :
         {Kod{2100, false}, Kod{2900, false}, Kod{2904, false}, Kod{6031, false}, Kod{0, false},
          Kod{1100, true}, Kod{2600, true}, Kod{2901, true}, Kod{6030, true}})
        EXPECT_EQ(CBoKMzdaWiz::IsKodMzdy(k.kod), k.mzdy) << k.kod;
    wiz.NewItem(2100, 1, nullptr);
    EXPECT_EQ(wiz.Validate(0), 15553);
    wiz.NewItem(1999, 1, nullptr); // a wage code the catalogue does not know
    EXPECT_EQ(wiz.Validate(0), 15553);

    wiz.NewItem(kCtvrtletni, 1, nullptr);
    EXPECT_EQ(wiz.Validate(0), 15488);
    wiz.m_ctvrtleti = 4;
    EXPECT_EQ(wiz.Validate(0), 0);

    wiz.SetReadOnly(true);
    wiz.m_ctvrtleti = 0;
    EXPECT_EQ(wiz.Validate(0), 0);
}

TEST_F(CBoKMzdaWizTest, InputsGoWhereTheMethodKeepsThem)
{
    mesic();
    CBoKMzdaWiz wiz(nullptr, 0, {});
    wiz.NewItem(kOdmena, 1, nullptr);
    // Method 4 keeps the amount in `sazba`, in hundredths rounded half away from zero.
    wiz.StoreInput(CBoKMzdaWiz::kCastka, 0, 12.345);
    EXPECT_EQ(wiz.m_sazba, 1235);
    wiz.StoreInput(CBoKMzdaWiz::kCastka, 0, -12.345);
    EXPECT_EQ(wiz.m_sazba, -1235);

    // Method 34 keeps the validity in the high half of `pocjed` and the hours in the low one.
    wiz.NewItem(kInterval, 1, nullptr);
    wiz.m_pocjed = 0x00AB00CD;
    wiz.StoreInput(CBoKMzdaWiz::kPlatnost, 5 | (15 << 8), 0.0);
    EXPECT_EQ(wiz.m_pocjed, (((15 << 8) | 5) << 16) | 0xCD);

    // A stored 7 of quarters reads as 7 mod 5 = 2.
    wiz.SetInput(CBoKMzdaWiz::kCtvrtleti, 7);
    EXPECT_EQ(wiz.m_ctvrtleti, 2);
}

// The bonus of 5 000 Kč raises the gross wage to 25 000 Kč: social 6.5 % = 1 625, health
// 4.5 % = 1 125 (13.5 % = 3 375, the employee's third).
TEST_F(CBoKMzdaWizTest, NewItemIsAddedAndTheMonthComputedAgain)
{
    CBoMzdyStroj& s = mesic();
    CBoKMzdaWiz wiz(nullptr, 0, {});
    wiz.NewItem(kOdmena, 1, nullptr);
    wiz.m_castka = 5000.0;
    wiz.ApplyInputs();
    ASSERT_EQ(wiz.Validate(0), 0);
    ASSERT_EQ(wiz.Save(0), 0);
    const CBoMzdaS* p = polozkaKodu(s, kOdmena);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->sazba, 500000);
    CBoPracMes& m = *s.GetPracMes();
    EXPECT_EQ(hodnota(m, 3004), 25000);
    EXPECT_EQ(hodnota(m, 3016), 1625);
    EXPECT_EQ(hodnota(m, 3025), 1125);

    // Changing it to 1 000 Kč: gross 21 000, social 6.5 % = 1 365, health 4.5 % = 945.
    CBoKMzdaWiz zmena(nullptr, 0, {});
    zmena.LoadItem(polozkaKodu(s, kOdmena), 1, nullptr);
    EXPECT_DOUBLE_EQ(zmena.m_castka, 5000.0);
    zmena.m_castka = 1000.0;
    zmena.ApplyInputs();
    ASSERT_EQ(zmena.Validate(0), 0);
    ASSERT_EQ(zmena.Save(0), 0);
    EXPECT_EQ(hodnota(m, 3004), 21000);
    EXPECT_EQ(hodnota(m, 3016), 1365);
    EXPECT_EQ(hodnota(m, 3025), 945);

    // Removing it brings the month back to 20 000: social 1 300, health 900.
    CBoKMzdaWiz zruseni(nullptr, 0, {});
    zruseni.LoadItem(polozkaKodu(s, kOdmena), 1, nullptr);
    zruseni.SetDeleteMode(true);
    ASSERT_EQ(zruseni.Validate(0), 0);
    ASSERT_EQ(zruseni.Save(0), 0);
    EXPECT_EQ(polozkaKodu(s, kOdmena), nullptr);
    EXPECT_EQ(hodnota(m, 3004), 20000);
    EXPECT_EQ(hodnota(m, 3016), 1300);
}

TEST_F(CBoKMzdaWizTest, ImportedRecords)
{
    CBoMzdyStroj& s = mesic();
    const auto importuj = [&](const QStringList& v) {
        CBoKMzdaWiz wiz(nullptr, 0, {});
        wiz.ImportVeta(v, nullptr);
        int kod = wiz.Validate(0);
        if (kod == 0)
            kod = wiz.Save(0);
        return kod;
    };
    // Removing an item of a code the month does not have is refused and changes nothing.
    EXPECT_EQ(importuj(veta(QString::number(kOdmena), "", "", "", "x")), 15516);
    EXPECT_EQ(polozkaKodu(s, kOdmena), nullptr);
    // An unknown relation and a code that is not a wage item.
    QStringList cizi = veta(QString::number(kOdmena), "", "100000");
    cizi[3] = ":7";
    EXPECT_EQ(importuj(cizi), 15490);
    EXPECT_EQ(importuj(veta("2100", "", "100000")), 15553);

    // The yearly amount 1 000.00 gives the rate 1 000 / 12 = 83.33 and the validity 515 the
    // days 5 to 15.
    CBoKMzdaWiz rocni(nullptr, 0, {});
    rocni.ImportVeta(veta(QString::number(kRocni), "515", "100000"), nullptr);
    EXPECT_DOUBLE_EQ(rocni.m_sazbaKc, 83.33);
    EXPECT_EQ(rocni.m_platnostOd, 5);
    EXPECT_EQ(rocni.m_platnostDo, 15);

    // A bonus of 5 000 Kč, then "A" changes it to 2 000 Kč and "X" removes it by its amount.
    ASSERT_EQ(importuj(veta(QString::number(kOdmena), "", "500000", "", "0")), 0);
    ASSERT_NE(polozkaKodu(s, kOdmena), nullptr);
    EXPECT_EQ(polozkaKodu(s, kOdmena)->informace & 0x80, 0);
    ASSERT_EQ(importuj(veta(QString::number(kOdmena), "", "200000", "", "A")), 0);
    EXPECT_EQ(polozkaKodu(s, kOdmena)->sazba, 200000);
    // Gross 20 000 + 2 000 = 22 000: social 6.5 % = 1 430, health 4.5 % = 990.
    EXPECT_EQ(hodnota(*s.GetPracMes(), 3004), 22000);
    EXPECT_EQ(hodnota(*s.GetPracMes(), 3016), 1430);
    EXPECT_EQ(hodnota(*s.GetPracMes(), 3025), 990);
    EXPECT_EQ(importuj(veta(QString::number(kOdmena), "", "100000", "", "X")), 15516);
    ASSERT_NE(polozkaKodu(s, kOdmena), nullptr);
    ASSERT_EQ(importuj(veta(QString::number(kOdmena), "", "200000", "", "X")), 0);
    EXPECT_EQ(polozkaKodu(s, kOdmena), nullptr);

    // A quarterly bonus with percentage 0 stores 100 % (10 000 hundredths).
    ASSERT_EQ(importuj(veta(QString::number(kCtvrtletni), "2", "300000", "0")), 0);
    const CBoMzdaS* ctvrt = polozkaKodu(s, kCtvrtletni);
    ASSERT_NE(ctvrt, nullptr);
    EXPECT_EQ(ctvrt->sazba, 300000);
    // Quarters 2 in the low half of `pocjed`, 100 % = 10 000 in its high half.
    EXPECT_EQ(ctvrt->pocjed, (10000 << 16) | 2);
    EXPECT_EQ(ctvrt->informace & 0x80, 0x80);
}

TEST(CBoKMzdaRulesTest, BuiltInFiguresByDate)
{
    // Hundredths of a percent: from July 2004 25 %, before it 10 %, 2000 to 2003 50 %, before
    // 2000 100 %, after 2004 none.
    struct Pripad
    {
        COleDateTime den;
        qint32 procento;
    };
    for (const Pripad& p :
         {Pripad{InitDatum(2004, 7, 1), 2500}, Pripad{InitDatum(2004, 3, 1), 1000},
          Pripad{InitDatum(2003, 5, 1), 5000}, Pripad{InitDatum(1999, 5, 1), 10000},
          Pripad{InitDatum(2005, 1, 1), 0}})
        EXPECT_EQ(CBoKMzdaWiz::GetProcDalsiPlat(p.den), p.procento) << p.den.GetYear();
    EXPECT_EQ(CBoKMzdaWiz::GetLimitDohody(2006), 6000);
    EXPECT_EQ(CBoKMzdaWiz::GetLimitDohody(2007), 9000);
}

TEST_F(CBoKMzdaWizTest, TariffClassNormalised)
{
    mesic();
    CBoKMzdaWiz wiz(nullptr, 0, {});
    wiz.m_tabulka = 7;
    wiz.m_trida = 7 * 256 + 5;
    wiz.m_stupen = 3;
    wiz.NormalizeTarif();
    EXPECT_EQ(wiz.m_trida, 0);
    EXPECT_EQ(wiz.m_stupen, 0);
    wiz.m_tabulka = 2;
    wiz.m_trida = 2 * 256;
    wiz.NormalizeTarif();
    EXPECT_EQ(wiz.m_trida, 2 * 256 + 1);
    EXPECT_EQ(wiz.m_stupen, 1);
}

TEST_F(CBoKMzdaWizTest, CallbacksKeepTheirInputs)
{
    mesic();
    CBoKMzdaWiz wiz(nullptr, 0, {});
    // The yearly amount 1 000 Kč gives the monthly rate 1 000 / 12 = 83.33, 83 whole crowns;
    // the method keeps the amount in `sazba` and the rate in `pocdal`.
    wiz.NewItem(kRocni, 1, nullptr);
    CAoKontrolaPrvek castka(4027);
    castka.m_text = "1000";
    wiz.OnCastka(CAoKontrolaData::kSmerSave, castka, 10, KontrolaPole(&wiz.m_castka));
    EXPECT_DOUBLE_EQ(wiz.m_castka, 1000.0);
    EXPECT_DOUBLE_EQ(wiz.m_sazbaKc, 83.0);
    EXPECT_EQ(wiz.m_sazba, 100000);
    EXPECT_EQ(wiz.m_pocdal, 8300);

    // Typing the hours of a holiday pay-out switches the computed hours off, and the flag bit
    // 0x2 follows that option, not the class-and-step one.
    wiz.NewItem(kDovolenaHodiny, 1, nullptr);
    wiz.m_automaticky = true;
    wiz.m_tridaZPomeru = true;
    wiz.m_trvale = false;
    EXPECT_EQ(wiz.GetInformace(true), 0x2);
    CAoKontrolaPrvek hodiny(4021);
    hodiny.m_text = "480";
    wiz.OnHodiny(CAoKontrolaData::kSmerSave, hodiny, 5, KontrolaPole(&wiz.m_hodiny));
    EXPECT_EQ(wiz.m_hodiny, 480);
    EXPECT_FALSE(wiz.m_automaticky);
    EXPECT_EQ(wiz.GetInformace(true), 0);
    EXPECT_EQ(wiz.m_pocjed, 480);

    // An edited item whose origin 5 is not below the month 3 of 3/2009 belongs to March 2008.
    CBoMzdaS stara = celyPolozka(kOdmena, 0, 100);
    stara.odkud = 5;
    wiz.LoadItem(&stara, 1, nullptr);
    const COleDateTime m = wiz.GetMesicPolozky();
    EXPECT_EQ(m.GetYear(), 2008);
    EXPECT_EQ(m.GetMonth(), 3);
    stara.odkud = 0;
    wiz.LoadItem(&stara, 1, nullptr);
    EXPECT_EQ(wiz.GetMesicPolozky().GetYear(), 2009);
}

// Agreement work is limited to 9 000 minutes a year from 2007 (150 hours); the employee has no
// agreement relation, so nothing counts towards it yet, and the typed hours are added.
TEST_F(CBoKMzdaWizTest, AgreementWorkHasItsYearlyLimit)
{
    mesic();
    CBoKMzdaWiz wiz(nullptr, 0, {});
    wiz.NewItem(kDohoda, 1, nullptr);
    EXPECT_FALSE(wiz.m_dohoda);
    EXPECT_EQ(wiz.m_rokLimit, 9000);
    EXPECT_EQ(wiz.m_rokPolozka, 0);
    EXPECT_EQ(wiz.m_rokBez, 0);
    EXPECT_EQ(wiz.m_rokCelkem, 0);
    CAoKontrolaPrvek hodiny(4021);
    hodiny.m_text = "600";
    wiz.OnHodiny(CAoKontrolaData::kSmerSave, hodiny, 5, KontrolaPole(&wiz.m_hodiny));
    EXPECT_EQ(wiz.m_rokPolozka, 600);
    EXPECT_EQ(wiz.m_rokCelkem, 600);

    // A bonus has no limit.
    wiz.NewItem(kOdmena, 1, nullptr);
    EXPECT_EQ(wiz.m_rokLimit, 0);
}

// A currency record: field 9 the amount in the currency in hundredths, field 19 the currency
// by its code; the amount in crowns is not taken from the record.
TEST_F(CBoKMzdaWizTest, ImportedCurrencyItem)
{
    mesic();
    CBoCasovyStav::GetValutyStav().AddValuta(5, QStringLiteral("EUR"), QStringLiteral("Euro"),
                                             false);
    QStringList v = veta(QString::number(kValuta), "", "12345");
    v[19] = QStringLiteral("EUR");
    CBoKMzdaWiz wiz(nullptr, 0, {});
    wiz.ImportVeta(v, nullptr);
    // Method 41 keeps the foreign amount in `pocdal` and the currency in the object number.
    EXPECT_EQ(wiz.m_pocdal, 12345);
    EXPECT_EQ(wiz.m_cisloObj, 5);
    EXPECT_DOUBLE_EQ(wiz.m_castka, 0.0);
    EXPECT_EQ(wiz.m_sazba, 0);
}

} // namespace
