// The wage-item controller and its exchange-record import on an employee saved through the
// payroll engine (March 2009, one relation with a monthly wage of 20 000 Kč): the checks in
// their order, the inputs kept by the calculation method's layout, and items handed to the
// engine, which computes the month again.

#include "forms/CBoKMzdaWiz.h"

#include "../payroll/engine/CelyMesicFixture.h"
#include "common/CAoObdobiInline.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CiselnikRows.h"
#include "forms/CAoKontrolaPrvek.h"
#include "payroll/base/CBoTTarifStav.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "payroll/core/CBoStavDefault.h"
#include "payroll/core/CBoValutyStav.h"
#include "support/KontextTestu.h"
#include "support/StavProgramu.h"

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
constexpr quint16 kTarif = 1600;          // the tariff salary (method 32, TARIF_MES)
constexpr quint16 kTarifZaklad = 1610;    // the tariff without the category (120, TARIFZA_MES)
constexpr quint16 kTarifZvyseni = 1620;   // the category's increase alone (121, TARIFZV_MES)
constexpr quint16 kTarifNejvyssi = 1630;  // the class's highest step (136, TARPR_MESINT)
constexpr quint16 kTarifHodinovy = 1640;  // the hourly tariff (151, TARIF_CASODHOD)
constexpr quint16 kDalsiPlat = 1700;      // the additional salary (123, KCS_RDALSIPL)
constexpr quint16 kDoMinimalni = 1710;    // the top-up to the minimum wage (57, KCS_DOMINMZDY)
constexpr quint16 kTarifMinimalni = 1720; // the top-up by the tariff (150, TARIF_DOMINMZDY)
constexpr quint16 kValutaHodiny = 1520;   // hours paid in a foreign currency (154, VAL_PRHOD)
constexpr quint16 kDoplatekZp = 1730;     // the health insurance paid on top (58, DANE_DOPL_POJ)
constexpr quint16 kEuro = 5;

class CBoKMzdaWizTest : public CelyMesicFixture
{
protected:
    CBoMzdyStroj& mesic(const Pomer& pomer = Pomer{})
    {
        return spocitej(3, 2009, {pomer}, [](CBoMzdyStroj&) {
            const CAoObdobi obdobi(3, 2009);
            // The built-in field layouts, which the catalogue registers as it loads.
            CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
            definuj(kOdmena, 4, 0x01 | 0x08 | 0x10 | 0x40, obdobi);
            definuj(kCtvrtletni, 42, 0x01 | 0x08 | 0x10 | 0x40, obdobi);
            definuj(kInterval, 34, 0x01 | 0x08 | 0x10 | 0x40, obdobi);
            definuj(kRocni, 147, 0x01 | 0x08 | 0x10 | 0x40, obdobi);
            definuj(kDovolenaHodiny, 35, 0x01 | 0x08 | 0x10 | 0x40, obdobi);
            definuj(kValuta, 41, 0x01 | 0x08 | 0x10 | 0x40, obdobi);
            definuj(kDohoda, 138, 0x01 | 0x08 | 0x10 | 0x40, obdobi);
            definuj(kTarif, 32, 0x01 | 0x08 | 0x10 | 0x40, obdobi);
            definuj(kTarifZaklad, 120, 0x01 | 0x08 | 0x10 | 0x40, obdobi);
            definuj(kTarifZvyseni, 121, 0x01 | 0x08 | 0x10 | 0x40, obdobi);
            definuj(kTarifNejvyssi, 136, 0x01 | 0x08 | 0x10 | 0x40, obdobi);
            definuj(kTarifHodinovy, 151, 0x01 | 0x08 | 0x10 | 0x40, obdobi);
            definuj(kDalsiPlat, 123, 0x01 | 0x08 | 0x10 | 0x40, obdobi);
            definuj(kDoMinimalni, 57, 0x01 | 0x08 | 0x10 | 0x40, obdobi);
            definuj(kTarifMinimalni, 150, 0x01 | 0x08 | 0x10 | 0x40, obdobi);
            definuj(kValutaHodiny, 154, 0x01 | 0x08 | 0x10 | 0x40, obdobi);
            definuj(kDoplatekZp, 58, 0x01 | 0x08 | 0x10 | 0x40, obdobi);
        });
    }

    // Class 5 of pay-scale table 0 with four steps of 15 000, 16 000, 17 000 and 18 000 Kč
    // (category 0) valid in the month; the relation is in its step 2 with the category 10
    // (an increase of 10 %), which its month's item 6000 carries too.
    void tarify(CBoMzdyStroj& s)
    {
        CBoTTarifStav& tarify = CBoCasovyStav::ProgramovyStav()->GetTarifStav();
        tarify.SetObdobi(CAoObdobi(3, 2009), CAoObdobi(1, 2008));
        tarify.AddText(5, QStringLiteral("5. třída"), QStringLiteral("stupeň"));
        CDaoTarifRadek radek;
        radek.tridaId = 5;
        radek.hodnoty.stupne = {15000, 16000, 17000, 18000};
        tarify.SetCurrent(radek);
        CAoPracPomerS& pomer = *s.FindPomer(1);
        pomer.platova_trida = 5;
        pomer.platovy_stupen = 2;
        pomer.tarzv_kod = 12 * 256 + 10;
        s.GetPracMes()->FindPomer(1)->FindPolozka6000()->pocdal = 10 << 16;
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
    CBoKMzdaWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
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

// The item's method and its checks come from the catalogue of the context the controller is
// handed, whatever period state the program holds (another one, without a catalogue, where the
// code would be unknown: 15553).
TEST_F(CBoKMzdaWizTest, TheItemIsCheckedInTheContextItIsHanded)
{
    mesic();
    CBoKMzdaWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    wiz.SetKontext(CBoFormKontext(*m_stav));
    StavProgramu jiny(nullptr);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);
    wiz.NewItem(kCtvrtletni, 1, nullptr);
    EXPECT_EQ(wiz.GetVypocet(), 42);
    EXPECT_EQ(wiz.Validate(0), 15488);
}

TEST_F(CBoKMzdaWizTest, InputsGoWhereTheMethodKeepsThem)
{
    mesic();
    CBoKMzdaWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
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
    CBoKMzdaWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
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
    CBoKMzdaWiz zmena(nullptr, 0, ParamKontextu(*m_stav));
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
    CBoKMzdaWiz zruseni(nullptr, 0, ParamKontextu(*m_stav));
    zruseni.LoadItem(polozkaKodu(s, kOdmena), 1, nullptr);
    zruseni.SetDeleteMode(true);
    ASSERT_EQ(zruseni.Validate(0), 0);
    ASSERT_EQ(zruseni.Save(0), 0);
    EXPECT_EQ(polozkaKodu(s, kOdmena), nullptr);
    EXPECT_EQ(hodnota(m, 3004), 20000);
    EXPECT_EQ(hodnota(m, 3016), 1300);
}

// A quarterly bonus of 4 000 Kč paid in March for four quarters counts a quarter of it,
// 4 000 / 4 = 1 000 Kč, towards the average-earnings base of each of the four quarters: the
// relation month's credits 6020 to 6023, each a permanent item number 1 of object 1.
TEST_F(CBoKMzdaWizTest, AQuarterlyBonusCreditsTheAverageBaseOfEachOfItsQuarters)
{
    CBoMzdyStroj& s = mesic();
    CBoKMzdaWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    wiz.NewItem(kCtvrtletni, 1, nullptr);
    wiz.m_castka = 4000.0;
    wiz.m_procento = 100.0;
    wiz.m_ctvrtleti = 4;
    wiz.ApplyInputs();
    ASSERT_EQ(wiz.Validate(0), 0);
    ASSERT_EQ(wiz.Save(0), 0);
    for (const quint16 kod : {6020, 6021, 6022, 6023}) {
        SCOPED_TRACE(kod);
        const CBoMzdaS* zapocet = polozkaKodu(s, kod);
        ASSERT_NE(zapocet, nullptr);
        EXPECT_EQ(zapocet->hodnota, 1000);
        EXPECT_EQ(zapocet->cislo, 1);
        EXPECT_EQ(zapocet->cislo_obj, 1);
        EXPECT_EQ(zapocet->informace, 0x0080);
    }
}

TEST_F(CBoKMzdaWizTest, ImportedRecords)
{
    CBoMzdyStroj& s = mesic();
    const auto importuj = [&](const QStringList& v) {
        CBoKMzdaWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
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
    CBoKMzdaWiz rocni(nullptr, 0, ParamKontextu(*m_stav));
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

// An agreement item named by its mnemonic (field 4 holds 0): field 9 150000 is 1 500.00 Kč,
// field 6 the minutes; field 14 "#" keeps the component's permanent default. "A" then takes the
// item over, and "#" or an empty field keeps its values; with no item to take over the same
// record adds a new one with 0 for the empty field.
TEST_F(CBoKMzdaWizTest, ImportedRecordTakesTheItemOverOrAddsOne)
{
    CBoMzdyStroj& s = mesic();
    CBoSlozkyStav& katalog = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
    katalog.SetText(kDohoda, QStringLiteral("DOH"), QStringLiteral("Dohoda"), QString(), QChar());
    QStringList v = veta("0", "", "150000", "", "#");
    v[5] = QStringLiteral("DOH");
    v[6] = QStringLiteral("600");
    CBoKMzdaWiz nova(nullptr, 0, ParamKontextu(*m_stav));
    nova.ImportVeta(v, nullptr);
    EXPECT_EQ(nova.m_kod, kDohoda);
    EXPECT_DOUBLE_EQ(nova.m_castka, 1500.0);
    EXPECT_EQ(nova.m_hodiny, 600);
    EXPECT_EQ(nova.m_trvale != 0, katalog.IsInformace80(kDohoda));
    ASSERT_EQ(nova.Validate(0), 0);
    ASSERT_EQ(nova.Save(0), 0);
    ASSERT_NE(polozkaKodu(s, kDohoda), nullptr);

    QStringList zmena = veta(QString::number(kDohoda), "", "", "", " A");
    zmena[6] = QStringLiteral("#");
    CBoKMzdaWiz prevzata(nullptr, 0, ParamKontextu(*m_stav));
    prevzata.ImportVeta(zmena, nullptr);
    EXPECT_EQ(prevzata.m_pPolozka, polozkaKodu(s, kDohoda));
    EXPECT_FALSE(prevzata.m_novy);
    EXPECT_DOUBLE_EQ(prevzata.m_castka, 1500.0);
    EXPECT_EQ(prevzata.m_hodiny, 600);

    zmena[4] = QString::number(kOdmena);
    CBoKMzdaWiz pridana(nullptr, 0, ParamKontextu(*m_stav));
    pridana.ImportVeta(zmena, nullptr);
    EXPECT_EQ(pridana.m_pPolozka, nullptr);
    EXPECT_TRUE(pridana.m_novy);
    EXPECT_EQ(pridana.m_sazba, 0);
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
    CBoKMzdaWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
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
    CBoKMzdaWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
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

// Who pays the health insurance on top is kept in two bits: "Neplatit" (3) sets both 0x10 and
// 0x400, "Platit 1/3 pracovník, 2/3 organizace" (0) neither; the check keeps the item's bits.
TEST_F(CBoKMzdaWizTest, HealthInsurancePayerBitsGoWithTheCommit)
{
    CBoMzdyStroj& s = mesic();
    CBoKMzdaWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    wiz.NewItem(kDoplatekZp, 1, nullptr);
    wiz.m_trvale = false;
    wiz.m_platce = 3;
    EXPECT_EQ(wiz.GetInformace(false), 0);
    ASSERT_EQ(wiz.Validate(0), 0);
    ASSERT_EQ(wiz.Save(0), 0);
    CBoMzdaS* p = polozkaKodu(s, kDoplatekZp);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->informace & 0x410, 0x410);

    CBoKMzdaWiz zmena(nullptr, 0, ParamKontextu(*m_stav));
    zmena.LoadItem(p, 1, nullptr);
    EXPECT_EQ(zmena.m_platce, 3);
    zmena.m_platce = 0;
    EXPECT_EQ(zmena.GetInformace(false) & 0x410, 0x410);
    ASSERT_EQ(zmena.Save(0), 0);
    EXPECT_EQ(polozkaKodu(s, kDoplatekZp)->informace & 0x410, 0);

    // "Platit vše pracovník (13,5%)" (2) is 0x400 alone, "Platit vše organizace" (1) 0x10.
    zmena.m_platce = 2;
    EXPECT_EQ(zmena.GetInformace(true) & 0x410, 0x400);
    zmena.m_platce = 1;
    EXPECT_EQ(zmena.GetInformace(true) & 0x410, 0x10);
}

// Cancelling the dialog puts every field back to its default.
TEST_F(CBoKMzdaWizTest, CancelResetsEveryField)
{
    CBoMzdyStroj& s = mesic();
    CBoKMzdaWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    wiz.LoadItem(s.GetPracMes()->FindPomer(1)->FindPolozka(0, 1000, 1), 1, nullptr);
    wiz.m_castka = 5.0;
    wiz.m_trvale = false;
    wiz.m_tridaZPomeru = true;
    wiz.m_obnovitTridy = false;
    wiz.SetDeleteMode(true);
    EXPECT_EQ(wiz.ClearResults(), 0);
    EXPECT_TRUE(wiz.m_novy);
    EXPECT_FALSE(wiz.IsDeleteMode());
    EXPECT_EQ(wiz.m_pPolozka, nullptr);
    EXPECT_EQ(wiz.m_cisloPp, 0);
    EXPECT_EQ(wiz.m_kod, 0);
    EXPECT_EQ(wiz.m_sazba, 0);
    EXPECT_DOUBLE_EQ(wiz.m_castka, 0.0);
    EXPECT_TRUE(wiz.m_trvale);
    EXPECT_FALSE(wiz.m_tridaZPomeru);
    EXPECT_TRUE(wiz.m_obnovitTridy);
    EXPECT_EQ(wiz.m_kategorieKod, 0x0C00);
}

// Agreement work is limited to 9 000 minutes a year from 2007 (150 hours); the employee has no
// agreement relation, so nothing counts towards it yet, and the typed hours are added.
TEST_F(CBoKMzdaWizTest, AgreementWorkHasItsYearlyLimit)
{
    mesic();
    CBoKMzdaWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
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
    CBoCasovyStav::ProgramovyStav()->GetValutyStav().AddValuta(5, QStringLiteral("EUR"),
                                                               QStringLiteral("Euro"), false);
    QStringList v = veta(QString::number(kValuta), "", "12345");
    v[19] = QStringLiteral("EUR");
    CBoKMzdaWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    wiz.ImportVeta(v, nullptr);
    // Method 41 keeps the foreign amount in `pocdal` and the currency in the object number.
    EXPECT_EQ(wiz.m_pocdal, 12345);
    EXPECT_EQ(wiz.m_cisloObj, 5);
    EXPECT_DOUBLE_EQ(wiz.m_castka, 0.0);
    EXPECT_EQ(wiz.m_sazba, 0);
}

} // namespace

namespace {

// A combo of the form with the item data given, the item at `index` chosen.
CAoKontrolaPrvek vybrano(int id, const QList<qint32>& data, int index)
{
    CAoKontrolaPrvek prvek(id);
    for (qint32 d : data) {
        prvek.m_polozky.append(QString::number(d));
        prvek.m_data.append(d);
    }
    prvek.m_nIndex = index;
    return prvek;
}

// The tariff methods take their amounts from class 5 in step 2 with the category 10: step 2
// pays 16 000 Kč, and the category adds 10 % of the highest step 18 000 = 1 800 Kč.
TEST_F(CBoKMzdaWizTest, TariffItemsArePreFilledFromTheRelation)
{
    CBoMzdyStroj& s = mesic();
    tarify(s);
    struct Pripad
    {
        quint16 kod;
        double castka;
        quint8 stupen;
    };
    for (const Pripad& p : {Pripad{kTarif, 16000.0 + 1800.0, 2}, Pripad{kTarifZaklad, 16000.0, 2},
                            Pripad{kTarifZvyseni, 1800.0, 2},
                            // the highest step 18 000 with the increase, in step 1
                            Pripad{kTarifNejvyssi, 18000.0 + 1800.0, 1}}) {
        SCOPED_TRACE(p.kod);
        CBoKMzdaWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
        wiz.NewItem(p.kod, 1, nullptr);
        EXPECT_EQ(wiz.m_tabulka, 0);
        EXPECT_EQ(wiz.m_trida, 5);
        EXPECT_EQ(wiz.m_stupen, p.stupen);
        EXPECT_EQ(wiz.m_kategorie, 10);
        EXPECT_EQ(wiz.m_kategorieKod, 12 * 256 + 10);
        EXPECT_FALSE(wiz.m_tridaZPomeru);
        EXPECT_DOUBLE_EQ(wiz.m_castka, p.castka);
        // The amount in hundredths in `sazba`, the class with its step in the high half of
        // `pocjed`: class 5 in bits 0-7, the step in bits 8-11.
        EXPECT_EQ(wiz.m_sazba, qint32(p.castka * 100));
        EXPECT_EQ(wiz.m_pocjed >> 16, 5 | (p.stupen << 8));
    }
    // The hourly tariff: one hundredth of the tariff 17 800, 178.00 Kč an hour.
    CBoKMzdaWiz hodinovy(nullptr, 0, ParamKontextu(*m_stav));
    hodinovy.NewItem(kTarifHodinovy, 1, nullptr);
    EXPECT_DOUBLE_EQ(hodinovy.m_sazbaKc, 178.0);
    EXPECT_EQ(hodinovy.m_sazba, 17800);

    // The new tariff item is added to the month: gross 20 000 + 17 800 = 37 800, social 6.5 %
    // = 2 457, health 4.5 % = 1 701.
    CBoKMzdaWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    wiz.NewItem(kTarif, 1, nullptr);
    ASSERT_EQ(wiz.Validate(0), 0);
    ASSERT_EQ(wiz.Save(0), 0);
    const CBoMzdaS* p = polozkaKodu(s, kTarif);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->sazba, 1780000);
    CBoPracMes& m = *s.GetPracMes();
    EXPECT_EQ(hodnota(m, 3004), 37800);
    EXPECT_EQ(hodnota(m, 3016), 2457);
    EXPECT_EQ(hodnota(m, 3025), 1701);
}

TEST_F(CBoKMzdaWizTest, ChangingTheTariffRefreshesTheAmountAndTheBoxes)
{
    CBoMzdyStroj& s = mesic();
    tarify(s);
    CBoKMzdaWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    wiz.NewItem(kTarif, 1, nullptr);
    CAoKontrolaOkno okno;
    okno.AddPrvek(4237);
    okno.AddPrvek(4033);
    okno.AddPrvek(4032);
    // The pay-scale tables offered in 2009, "no table" (7) first.
    EXPECT_EQ(wiz.SetupControl(&okno, 4237, 55), 1);
    ASSERT_FALSE(okno.FindPrvek(4237)->m_data.isEmpty());
    EXPECT_EQ(okno.FindPrvek(4237)->m_data.front(), 7);
    // The classes of table 0 and the steps of class 5 with an amount, once each.
    EXPECT_EQ(wiz.SetupControl(&okno, 4033, 54), 1);
    EXPECT_EQ(okno.FindPrvek(4033)->m_polozky, QStringList{QStringLiteral("5. třída")});
    EXPECT_EQ(okno.FindPrvek(4033)->m_data, QList<qint32>{5});
    EXPECT_EQ(wiz.SetupControl(&okno, 4033, 54), 0);
    EXPECT_EQ(okno.FindPrvek(4033)->m_polozky.size(), 1);
    wiz.SetupControl(&okno, 4032, 55);
    EXPECT_EQ(okno.FindPrvek(4032)->m_data.mid(0, 4), (QList<qint32>{1, 2, 3, 4}));

    // Step 3: 17 000 + 1 800 = 18 800 Kč.
    CAoKontrolaPrvek stupen = vybrano(4032, {1, 2, 3, 4}, 2);
    wiz.OnStupen(CAoKontrolaData::kSmerSave, stupen, 55, KontrolaPole(&wiz.m_stupen));
    EXPECT_EQ(wiz.m_stupen, 3);
    EXPECT_DOUBLE_EQ(wiz.m_castka, 18800.0);
    EXPECT_EQ(wiz.m_sazba, 1880000);
    EXPECT_EQ(wiz.m_pocjed >> 16, 5 | (3 << 8));

    // Table 7 has no classes: class and step go and the class box is filled anew (empty); the
    // amount is the clerk's to type, and what he types is kept.
    CAoKontrolaPrvek tabulka = vybrano(4237, {0, 7}, 1);
    wiz.OnTabulka(CAoKontrolaData::kSmerSave, tabulka, 55, KontrolaPole(&wiz.m_tabulka));
    EXPECT_EQ(wiz.m_tabulka, 7);
    EXPECT_EQ(wiz.m_trida, 0);
    EXPECT_EQ(wiz.m_stupen, 0);
    EXPECT_EQ(wiz.SetupControl(&okno, 4033, 54), 1);
    EXPECT_TRUE(okno.FindPrvek(4033)->m_polozky.isEmpty());
    CAoKontrolaPrvek castka(4027);
    castka.m_text = "21500";
    wiz.OnCastka(CAoKontrolaData::kSmerSave, castka, 10, KontrolaPole(&wiz.m_castka));
    wiz.OnStupen(CAoKontrolaData::kSmerSave, stupen, 55, KontrolaPole(&wiz.m_stupen));
    EXPECT_DOUBLE_EQ(wiz.m_castka, 21500.0);
    EXPECT_EQ(wiz.m_sazba, 2150000);

    // Back to the relation's class and step: class 5, step 2, 17 800 Kč.
    CAoKontrolaPrvek zPomeru(4031);
    zPomeru.m_nIndex = 1;
    wiz.OnTridaZPomeru(CAoKontrolaData::kSmerSave, zPomeru, 80, KontrolaPole(&wiz.m_tridaZPomeru));
    EXPECT_EQ(wiz.m_trida, 5);
    EXPECT_EQ(wiz.m_stupen, 2);
    EXPECT_DOUBLE_EQ(wiz.m_castka, 17800.0);
    EXPECT_EQ(wiz.GetInformace(true) & 0x2, 0x2);
}

// A tariff record names the class of table 0 by its text and the step: class 5, step 3 gives
// 17 000 + 1 800 = 18 800 Kč, whatever amount the record carries. The monthly tariff item is
// committed with the class of the relation, so the month prices it by the relation's step 2:
// 16 000 + 1 800 = 17 800 Kč.
TEST_F(CBoKMzdaWizTest, ImportedTariffRecord)
{
    CBoMzdyStroj& s = mesic();
    tarify(s);
    QStringList v = veta(QString::number(kTarif), "", "100000");
    v[15] = QStringLiteral("5. třída");
    v[16] = QStringLiteral("3");
    v[17] = QStringLiteral("0");
    CBoKMzdaWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    wiz.ImportVeta(v, nullptr);
    EXPECT_EQ(wiz.m_trida, 5);
    EXPECT_EQ(wiz.m_stupen, 3);
    EXPECT_EQ(wiz.m_sazba, 1880000);
    EXPECT_EQ(wiz.m_pocjed >> 16, 5 | (3 << 8));
    EXPECT_EQ(wiz.GetInformace(true) & 0x2, 0x2);
    ASSERT_EQ(wiz.Validate(0), 0);
    ASSERT_EQ(wiz.Save(0), 0);
    const CBoMzdaS* p = polozkaKodu(s, kTarif);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->informace & 0x2, 0x2);
    EXPECT_EQ(p->sazba, 1780000);
    EXPECT_EQ(p->pocjed >> 16, 5 | (2 << 8));

    // A class the tariff does not know becomes class 1 (step 3 of it has no amount).
    v[15] = QStringLiteral("9. třída");
    CBoKMzdaWiz neznama(nullptr, 0, ParamKontextu(*m_stav));
    neznama.ImportVeta(v, nullptr);
    EXPECT_EQ(neznama.m_trida, 1);
    EXPECT_DOUBLE_EQ(neznama.m_castka, 0.0);
}

// A record of the minimum-wage top-up by the tariff keeps the class it names: class 5 in step
// 3 is kept in the high half of `pocjed` (5 + 3 x 256), its tariff 17 000 + 1 800 = 18 800 Kč
// in `pocdal` and the record's 50 % in `sazba`, and the item stored in the month has the class.
TEST_F(CBoKMzdaWizTest, AnImportedTariffTopUpKeepsItsClass)
{
    CBoMzdyStroj& s = mesic();
    tarify(s);
    QStringList v = veta(QString::number(kTarifMinimalni), "", "", "5000");
    v[15] = QStringLiteral("5. třída");
    v[16] = QStringLiteral("3");
    v[17] = QStringLiteral("0");
    CBoKMzdaWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    wiz.ImportVeta(v, nullptr);
    EXPECT_EQ(wiz.m_pocjed >> 16, 5 | (3 << 8));
    EXPECT_EQ(wiz.m_pocdal, 1880000);
    EXPECT_EQ(wiz.m_sazba, 5000);
    ASSERT_EQ(wiz.Validate(0), 0);
    ASSERT_EQ(wiz.Save(0), 0);
    const CBoMzdaS* p = polozkaKodu(s, kTarifMinimalni);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->pocjed >> 16, 5 | (3 << 8));
}

// Holiday paid out by days and hours: 2 days (4 half days) of the relation's 8 hours a day
// are 16 hours, 960 minutes.
TEST_F(CBoKMzdaWizTest, HolidayDaysGiveTheirHours)
{
    mesic();
    CBoKMzdaWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    wiz.NewItem(kDovolenaHodiny, 1, nullptr);
    CAoKontrolaPrvek dny(4019);
    dny.m_text = QStringLiteral("2");
    wiz.OnDny(CAoKontrolaData::kSmerSave, dny, 27, KontrolaPole(&wiz.m_dny));
    EXPECT_EQ(wiz.m_dny, 4);
    EXPECT_EQ(wiz.m_hodiny, 960);
    // The days in `sazba`, the hours in `pocjed`.
    EXPECT_EQ(wiz.m_sazba, 4);
    EXPECT_EQ(wiz.m_pocjed, 960);

    // Hours typed by hand, then computed again: 1 day is 480 minutes.
    CAoKontrolaPrvek hodiny(4021);
    hodiny.m_text = QStringLiteral("5:00");
    wiz.OnHodiny(CAoKontrolaData::kSmerSave, hodiny, 19, KontrolaPole(&wiz.m_hodiny));
    EXPECT_EQ(wiz.m_pocjed, 300);
    EXPECT_FALSE(wiz.m_automaticky);
    dny.m_text = QStringLiteral("1");
    wiz.OnDny(CAoKontrolaData::kSmerSave, dny, 27, KontrolaPole(&wiz.m_dny));
    CAoKontrolaPrvek automaticky(4002);
    automaticky.m_nIndex = 1;
    wiz.OnAutomaticky(CAoKontrolaData::kSmerSave, automaticky, 80,
                      KontrolaPole(&wiz.m_automaticky));
    EXPECT_EQ(wiz.m_pocjed, 480);
    EXPECT_EQ(wiz.GetInformace(true) & 0x2, 0x2);
}

// The additional salary of a half-time relation with a monthly wage of 20 000 Kč: 20 000 x
// 240 / 480 = 10 000 Kč at the year's 12.50 %, cut to whole percent (12), counted for two
// quarters, rounded up to 100 Kč and checked against the entitlement.
TEST_F(CBoKMzdaWizTest, AdditionalSalaryPreFilled)
{
    Pomer polovicni;
    polovicni.sjednany = 240;
    polovicni.druh = 1;
    mesic(polovicni);
    CBoSlozkyStav& katalog = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
    CAoPopisSlozka plat;
    ASSERT_TRUE(katalog.FindPopis(kPlat, plat));
    plat.infsumace |= 0x40; // the monthly wage makes up the monthly salary
    katalog.SetPopis(kPlat, plat);
    CBoCasovyStav::ProgramovyStav()->GetStavDefault().SetProcenta(false, 2009, 0, 0, 0, 0, 1250);

    CBoKMzdaWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    wiz.NewItem(kDalsiPlat, 1, nullptr);
    EXPECT_DOUBLE_EQ(wiz.m_castka, 10000.0);
    EXPECT_DOUBLE_EQ(wiz.m_procento, 12.0);
    EXPECT_EQ(wiz.m_ctvrtleti, 2);
    EXPECT_EQ(wiz.GetInformace(true) & 0x6, 0x6);
    // The amount in `sazba`; the quarters in the low half of `pocjed`, 12 % in its high half.
    EXPECT_EQ(wiz.m_sazba, 1000000);
    EXPECT_EQ(wiz.m_pocjed, (1200 << 16) | 2);
    EXPECT_EQ(wiz.Validate(0), 0);

    // A record of the additional salary without an amount is filled the same way.
    CBoKMzdaWiz zVety(nullptr, 0, ParamKontextu(*m_stav));
    zVety.ImportVeta(veta(QString::number(kDalsiPlat), "", ""), nullptr);
    EXPECT_DOUBLE_EQ(zVety.m_castka, 10000.0);
    EXPECT_DOUBLE_EQ(zVety.m_procento, 12.0);
    EXPECT_EQ(zVety.m_ctvrtleti, 2);
    EXPECT_EQ(zVety.m_sazba, 1000000);
    EXPECT_EQ(zVety.GetInformace(true) & 0x6, 0x6);
}

// The top-up to the minimum wage starts from the relation's share of the minimum wage: the
// month's item 6000 takes 25.00 % off, leaving 75 %.
TEST_F(CBoKMzdaWizTest, MinimumWageShareFromTheMonth)
{
    CBoMzdyStroj& s = mesic();
    s.GetPracMes()->FindPomer(1)->FindPolozka6000()->pocdal = 2500;
    CBoKMzdaWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    wiz.NewItem(kDoMinimalni, 1, nullptr);
    EXPECT_DOUBLE_EQ(wiz.m_procento, 75.0);
    EXPECT_EQ(wiz.m_sazba, 7500);
}

// The euro at 26.50 Kč in March 2009: 123.45 EUR are 3 271.425 Kč, 3 271.43 to the hundredth.
TEST_F(CBoKMzdaWizTest, ForeignCurrencyConvertedAtTheMonthsRate)
{
    mesic();
    CBoValutyStav& valuty = CBoCasovyStav::ProgramovyStav()->GetValutyStav();
    valuty.AddValuta(kEuro, QStringLiteral("EUR"), QStringLiteral("Euro"), false);
    valuty.SetValutaMes(kEuro, GetObdobiKod(CAoObdobi(3, 2009)), 0, 26500000, false);

    CBoMzdaS stara = celyPolozka(kValuta, 0);
    stara.pocdal = 12345;
    stara.cislo_obj = kEuro;
    CBoKMzdaWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    wiz.LoadItem(&stara, 1, nullptr);
    EXPECT_EQ(wiz.m_mena, kEuro);
    EXPECT_EQ(wiz.m_menaKod, QStringLiteral("EUR"));
    EXPECT_EQ(wiz.m_menaNazev, QStringLiteral("Euro"));
    wiz.AfterLoad();
    EXPECT_DOUBLE_EQ(wiz.m_kurz, 26.5);
    EXPECT_DOUBLE_EQ(wiz.m_castka, 3271.43);
    wiz.ApplyInputs();
    EXPECT_EQ(wiz.m_sazba, 327143);
    EXPECT_EQ(wiz.m_pocdal, 12345);

    // Hours paid in the currency: the rate 10 EUR an hour is 265 Kč.
    CBoKMzdaWiz hodiny(nullptr, 0, ParamKontextu(*m_stav));
    hodiny.NewItem(kValutaHodiny, 1, nullptr);
    hodiny.m_mena = kEuro;
    hodiny.m_valutaCastka = 10.0;
    hodiny.AfterLoad();
    EXPECT_DOUBLE_EQ(hodiny.m_sazbaKc, 265.0);

    // An unknown currency shows crowns and leaves the amount as it is.
    hodiny.m_mena = 9;
    hodiny.AfterLoad();
    EXPECT_EQ(hodiny.m_menaKod, QStringLiteral("Kč/Hal"));
    EXPECT_EQ(hodiny.m_menaNazev, QStringLiteral("Kč/Hal"));
    EXPECT_DOUBLE_EQ(hodiny.m_sazbaKc, 10.0);

    // The currency box: nothing chosen, then the firm's currencies.
    CAoKontrolaOkno okno;
    okno.AddPrvek(4004);
    EXPECT_EQ(wiz.SetupControl(&okno, 4004, 54), 1);
    EXPECT_EQ(okno.FindPrvek(4004)->m_data, (QList<qint32>{0, kEuro}));
    EXPECT_EQ(okno.FindPrvek(4004)->m_polozky.front(), QStringLiteral("<nezadáno>"));
}

} // namespace
