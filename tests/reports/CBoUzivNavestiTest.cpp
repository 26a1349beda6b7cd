// Report variables of every family evaluated for a month computed through the payroll engine:
// March 2009, two relations of 20 000 Kč and 10 000 Kč a month for the full working time, the
// employee a woman born on 15 March 1970.

#include "reports/CBoUzivNavesti.h"

#include "../payroll/engine/CelyMesicFixture.h"
#include "common/CAoPerson.h"
#include "common/CAoPojistitelS.h"
#include "common/CAoUSestNavesti.h"
#include "common/CAoUzivCiselnik.h"
#include "common/CBoSrazkaS.h"
#include "common/DatumInline.h"
#include "db/CDaoUtvarHodnoty.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoStavStat.h"
#include "payroll/rules/KodyKlasifikace.h"
#include "reports/variables/PojistneRoku2008.h"
#include "reports/variables/StatKodyPomeru.h"

#include <algorithm>
#include <optional>

namespace {

COleDateTime nullDatum()
{
    COleDateTime d;
    d.SetStatus(COleDateTime::null);
    return d;
}

class CBoUzivNavestiTest : public CelyMesicFixture
{
protected:
    void SetUp() override
    {
        CelyMesicFixture::SetUp();
        // An evaluator of no source evaluates with the period state it is handed.
        m_navesti.SetCasovyStav(m_stav.get());
    }

    CBoMzdyStroj& spocitejDva()
    {
        // The value-field layouts of the methods, as loading the firm's catalogue gives them.
        CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
        Pomer prvni;
        Pomer druhy;
        druhy.cislo = 2;
        druhy.mzda = 10000;
        return spocitej(3, 2009, {prvni, druhy}, [](CBoMzdyStroj& s) {
            s.m_pracovnik.jmeno = QStringLiteral("Jana");
            s.m_pracovnik.rodne_cislo = QStringLiteral("7053150005");
            s.m_pracovnik.nema_rodcis = 0;
            s.m_pracovnik.datum_narozeni = InitDatum(1970, 3, 15);
        });
    }

    // Two relations of 20 000 Kč and 10 000 Kč a month, the second marked as an activity
    // outside the registered headcount.
    CBoMzdyStroj& spocitejDruhyMimoEvidenci()
    {
        CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
        Pomer druhy;
        druhy.cislo = 2;
        druhy.mzda = 10000;
        return spocitej(3, 2009, {Pomer{}, druhy},
                        [](CBoMzdyStroj& stroj) { stroj.m_pomery.back().zapoc_trvale |= 0x0004; });
    }

    // The value of the catalogue's variable for the row.
    CAoHodnotaNavesti hodnota(qint32 id, const CAoArgNavesti& a)
    {
        const CAoUSestNavesti::Polozka* p = m_katalog.FindPolozka(id);
        EXPECT_NE(p, nullptr) << id;
        if (!p)
            return {};
        CAoUSestNavesti::Polozka polozka = *p;
        polozka.id = id;
        return m_navesti.GetHodnota(polozka, a);
    }

    // The employee family's values of the ids, asked of it directly, each against its own.
    void porovnejPracovnika(const CAoArgNavesti& a,
                            std::initializer_list<std::pair<qint32, CAoHodnotaNavesti>> pripady)
    {
        for (const auto& [id, ocekavano] : pripady) {
            SCOPED_TRACE(id);
            const CAoHodnotaNavesti v = m_navesti.GetHodnotaPracovnik(id, a);
            EXPECT_TRUE(v == ocekavano) << v.ToVariant().toString().toStdString();
        }
    }

    CAoUSestNavesti m_katalog;
    CBoUzivNavesti m_navesti;
};

struct Pripad
{
    qint32 id;
    quint16 kod;
    quint16 rozsah;
    quint16 oprava;
    quint16 pomer; // 0 no relation month
    CAoHodnotaNavesti ocekavano;
};

} // namespace

// Each family through the one entry point, with the range gate: March lies in the first
// quarter and half-year, not in the second half-year nor in codes that name no month.
TEST_F(CBoUzivNavestiTest, FamiliesThroughTheRangeGate)
{
    CBoMzdyStroj& s = spocitejDva();
    const CAoHodnotaNavesti prazdna;
    const Pripad pripady[] = {
        // Firm: the period " 9 3", its first and last day, the constants.
        {12002, 0, 0, 0, 0, QStringLiteral(" 9 3")},
        {12100, 0, 0, 0, 0, InitDatum(2009, 3, 31)},
        {12476, 0, 0, 0, 0, InitDatum(2009, 3, 1)},
        {12130, 0, 0, 0, 0, QString()},
        {12179, 0, 0, 0, 0, qint32(1)},
        {12179, 0, 22, 0, 0, prazdna},
        {12179, 0, 23, 0, 0, prazdna},
        // Employee: names, the hidden and the cut birth number, sex, birth date, age 39 years
        // and 0 months in the birthday month.
        {12493, 0, 0, 0, 0, QStringLiteral("Nováková")},
        {12494, 0, 0, 0, 0, QStringLiteral("Jana")},
        {12101, 0, 0, 0, 0, QStringLiteral("7053150005")},
        {12004, 0, 0, 0, 0, QStringLiteral("705315")},
        {12005, 0, 0, 0, 0, QStringLiteral("XXXX")},
        {12344, 0, 0, 0, 0, QStringLiteral("Z")},
        {12216, 0, 0, 0, 0, QStringLiteral("Žena")},
        {12350, 0, 0, 0, 0, InitDatum(1970, 3, 15)},
        {12234, 0, 0, 0, 0, qint32(3900)},
        // Survey codes: no state entered is CZ, the year of birth as the birth date.
        {17033, 0, 0, 0, 0, QStringLiteral("CZ")},
        {17231, 0, 0, 0, 0, InitDatum(1970, 3, 15)},
        // The wages of both relations (20 000 + 10 000) by code, in the month, the quarter and
        // the half-year; none outside them, none among the corrections.
        {12203, 1000, 0, 0, 0, qint32(30000)},
        {12203, 1000, 25, 0, 0, qint32(30000)},
        {12203, 1000, 21, 0, 0, qint32(30000)},
        {12203, 1000, 22, 0, 0, prazdna},
        {12203, 1000, 4, 0, 0, prazdna},
        {12203, 1000, 0, 4, 0, qint32(0)},
        {12203, 1000, 0, 2, 0, qint32(30000)},
        // Summed relation values: over both relations, and for the second alone; a zero over
        // the quarter shows empty, a zero of the month itself stays 0.
        {12303, 1000, 0, 0, 0, qint32(30000)},
        {12303, 1000, 0, 0, 2, qint32(10000)},
        {12303, 1000, 25, 0, 0, qint32(30000)},
        {12303, 2100, 25, 0, 0, prazdna},
        {12303, 2100, 3, 0, 0, qint32(0)},
        {12303, 2100, 0, 0, 0, qint32(0)},
        // Relation attributes: number, begin (1 January 2005), no end, a whole month.
        {12181, 0, 0, 0, 2, qint32(2)},
        {12025, 0, 0, 0, 1, InitDatum(2005, 1, 1)},
        {12026, 0, 0, 0, 1, prazdna},
        {12149, 0, 0, 0, 1, qint32(0)},
        // No sickness: no support period used.
        {12472, 0, 0, 0, 1, prazdna},
        {12181, 0, 0, 0, 0, prazdna},
        // A constant column has no value of its own.
        {14000, 0, 0, 0, 0, prazdna},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.id << " code " << p.kod << " range " << p.rozsah
                                        << " correction " << p.oprava << " relation " << p.pomer);
        CAoArgNavesti a;
        a.stroj = &s;
        a.kod = p.kod;
        a.rozsah = p.rozsah;
        a.oprava = p.oprava;
        if (p.pomer != 0)
            a.pomerMes = s.GetPracMes()->FindPomer(p.pomer);
        const CAoHodnotaNavesti v = hodnota(p.id, a);
        EXPECT_TRUE(v == p.ocekavano) << v.ToVariant().toString().toStdString();
    }
}

// The survey's code of a person: the employee's number of at least seven digits.
TEST_F(CBoUzivNavestiTest, PersonCodeOfTheSurvey)
{
    CBoMzdyStroj& s = spocitejDva();
    CAoArgNavesti a;
    a.stroj = &s;
    const qint32 id = s.GetPracovnikId();
    ASSERT_GT(id, 0);
    ASSERT_LT(id, 10);
    EXPECT_TRUE(hodnota(17126, a) ==
                CAoHodnotaNavesti(QStringLiteral("000000") + QString::number(id)));
}

// The variables of one wage item: its amount, its code, and the correction selector.
TEST_F(CBoUzivNavestiTest, WageItemValues)
{
    CBoMzdyStroj& s = spocitejDva();
    const CBoMzdaS* plat = polozka(*s.GetPracMes(), 2, kPlat);
    ASSERT_NE(plat, nullptr);
    CAoArgNavesti a;
    a.stroj = &s;
    a.pomerMes = s.GetPracMes()->FindPomer(2);
    a.mzda = plat;
    EXPECT_TRUE(hodnota(13003, a) == CAoHodnotaNavesti(qint32(10000)));
    EXPECT_TRUE(hodnota(13013, a) == CAoHodnotaNavesti(QStringLiteral("1000")));
    // A correction from February is left out when only the month's own items count.
    CBoMzdaS oprava = *plat;
    oprava.odkud = 2;
    a.mzda = &oprava;
    a.oprava = 2;
    EXPECT_TRUE(hodnota(13003, a) == CAoHodnotaNavesti(qint32(0)));
    a.oprava = 4;
    EXPECT_TRUE(hodnota(13003, a) == CAoHodnotaNavesti(qint32(10000)));
}

// A component's settings as the item's row shows them: the credits to the insurances and the
// average as "ano" or "ne", the tax class by its text (none for class 3), and the eight budget
// texts of its definition; a code the catalogue lacks gives empty texts for the first three
// budget variables and the empty value for the others.
TEST_F(CBoUzivNavestiTest, WageItemComponentSettingsAndBudgetTexts)
{
    CBoMzdyStroj& s = spocitejDva();
    const CBoMzdaS* plat = polozka(*s.GetPracMes(), 2, kPlat);
    ASSERT_NE(plat, nullptr);
    CBoSlozkyStav& slozky = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
    CAoPopisSlozka popis;
    ASSERT_TRUE(slozky.FindPopis(kPlat, popis));
    // Social insurance (0x08) and the average (0x20), not health insurance (0x10); class 4.
    popis.danzapocet = 0x08 | 0x20 | 4;
    popis.rozp_kapitola = QStringLiteral("313");
    popis.rozp_kompetent = QStringLiteral("K3");
    popis.rozp_paragraf = QStringLiteral("3113");
    popis.rozp_podpoloz = QStringLiteral("0");
    popis.rozp_polozka = QStringLiteral("5011");
    popis.rozp_ucelzdroj = QStringLiteral("U2");
    popis.rozp_zazpoloz = QStringLiteral("Z1");
    popis.rozp_akce = QStringLiteral("A4");
    slozky.SetPopis(kPlat, popis);
    CAoArgNavesti a;
    a.stroj = &s;
    a.pomerMes = s.GetPracMes()->FindPomer(2);
    a.mzda = plat;
    const std::vector<std::pair<qint32, QString>> ocekavano = {
        {13014, QStringLiteral("ano")},  {13015, QStringLiteral("ne")},
        {13017, QStringLiteral("ano")},  {13016, QStringLiteral("Zvl. sazba")},
        {13064, QStringLiteral("313")},  {13065, QStringLiteral("3113")},
        {13066, QStringLiteral("5011")}, {13067, QStringLiteral("0")},
        {13068, QStringLiteral("Z1")},   {13069, QStringLiteral("U2")},
        {13070, QStringLiteral("K3")},   {13071, QStringLiteral("A4")}};
    for (const auto& [id, text] : ocekavano)
        EXPECT_TRUE(hodnota(id, a) == CAoHodnotaNavesti(text)) << id;
    // The classes by their texts; 3 has none.
    for (const auto& [trida, text] :
         std::vector<std::pair<quint8, QString>>{{0, QStringLiteral("Nedanit")},
                                                 {1, QStringLiteral("Zakl. sazba")},
                                                 {2, QStringLiteral("Roční sazba")},
                                                 {6, QStringLiteral("Zvl.saz.sup.")}}) {
        popis.danzapocet = trida;
        slozky.SetPopis(kPlat, popis);
        EXPECT_TRUE(hodnota(13016, a) == CAoHodnotaNavesti(text)) << int(trida);
    }
    popis.danzapocet = 3;
    slozky.SetPopis(kPlat, popis);
    EXPECT_TRUE(hodnota(13016, a) == CAoHodnotaNavesti());
    // A code the catalogue does not have.
    CBoMzdaS neznama = *plat;
    neznama.kod = 1995;
    ASSERT_FALSE(slozky.FindPopis(1995, popis));
    a.mzda = &neznama;
    EXPECT_TRUE(hodnota(13064, a) == CAoHodnotaNavesti(QString()));
    EXPECT_TRUE(hodnota(13066, a) == CAoHodnotaNavesti(QString()));
    EXPECT_TRUE(hodnota(13067, a) == CAoHodnotaNavesti());
    EXPECT_TRUE(hodnota(13071, a) == CAoHodnotaNavesti());
}

// The dispatchers called directly: without an engine the employee family says so in a text,
// the summed relation family gives 0; the firm family ignores the range.
TEST_F(CBoUzivNavestiTest, DirectCallsWithoutData)
{
    spocitejDva();
    const CAoArgNavesti bez;
    EXPECT_TRUE(m_navesti.GetHodnotaPracovnik(12493, bez) ==
                CAoHodnotaNavesti(QStringLiteral("Chyba nenalezen ukazatel na pracovníka")));
    // 12206 belongs to no evaluator of the employee family.
    CAoArgNavesti a;
    a.stroj = &CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    a.kod = 1000;
    EXPECT_TRUE(m_navesti.GetHodnotaPracovnik(12206, a).IsEmpty());
    EXPECT_TRUE(m_navesti.GetHodnotaPomerSoucet(12303, bez) == CAoHodnotaNavesti(qint32(0)));
    EXPECT_TRUE(m_navesti.GetHodnotaPomer(12181, bez) == CAoHodnotaNavesti(QString()));
    EXPECT_TRUE(m_navesti.GetHodnotaFirma(12179) == CAoHodnotaNavesti(qint32(1)));
    // The report's months: the first at least 1, the last at most 12 and not before the first.
    EXPECT_TRUE(m_navesti.GetHodnotaFirma(17226).IsEmpty());
    m_navesti.SetMesiceSestavy(0, 15);
    EXPECT_TRUE(m_navesti.GetHodnotaFirma(17226) == CAoHodnotaNavesti(QStringLiteral("1-12")));
    m_navesti.SetMesiceSestavy(5, 3);
    EXPECT_TRUE(m_navesti.GetHodnotaFirma(17226) == CAoHodnotaNavesti(QStringLiteral("5-5")));
}

// The tariff date of a relation: a null date (not the empty value) before any tariff, then
// the first day of the month in which its tariff sum last changed.
TEST_F(CBoUzivNavestiTest, TariffDateOfARelation)
{
    CBoMzdyStroj& s = spocitejDva();
    CAoArgNavesti a;
    a.stroj = &s;
    a.pomerMes = s.GetPracMes()->FindPomer(1);
    EXPECT_TRUE(hodnota(12329, a) == CAoHodnotaNavesti(nullDatum()));
    // The wage component counts as a tariff of the statistics (bit 32); the monthly wage
    // (method 1) gives its rate in whole crowns, 20 000, a change from 0.
    CBoSlozkyStav& katalog = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
    CAoPopisSlozka popis;
    ASSERT_TRUE(katalog.FindPopis(kPlat, popis));
    popis.infstatist |= 32;
    katalog.SetPopis(kPlat, popis);
    m_navesti.UpdateTarifInfo(s, *a.pomerMes);
    const CAoPlatTarifInfo* info = m_navesti.FindTarifInfo(1);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->tarif, 20000);
    EXPECT_TRUE(hodnota(12329, a) == CAoHodnotaNavesti(InitDatum(2009, 3, 1)));
}

// The parts of the permanent address, entered through the engine with the employee; without a
// second address, and with the pay in cash, their variables have no value (not an empty text).
// The country of the permanent address: the short name without its leading code ("203 CZE"
// gives "CZE"); a short name of digits only falls through to the item's second part.
TEST_F(CBoUzivNavestiTest, CountryOfThePermanentAddress)
{
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
    CDaoZulpasDataFirma& data = *CBoCasovyStav::ProgramovyStav()->GetData<CDaoZulpasDataFirma>();
    const qint32 firma = CBoCasovyStav::ProgramovyStav()->GetFirmaId();
    data.InsertUzivCiselnik(firma, 2, 7, QStringLiteral("Česko"), QStringLiteral(" 203 CZE ;x"), {},
                            0);
    data.InsertUzivCiselnik(firma, 2, 8, QStringLiteral("Slovensko"),
                            QStringLiteral("703;Slovensko ;SVK"), {}, 0);
    quint16 stat = CAoUzivCiselnik::MakeKod(2, 7);
    CBoMzdyStroj& s = spocitej(3, 2009, {Pomer{}}, [&stat](CBoMzdyStroj& stroj) {
        qint32 id = 0;
        EXPECT_EQ(stroj.AddAdresa(id, stat, QStringLiteral("Praha"), QString(), 15, 1,
                                  QStringLiteral("Dlouhá"), 7, QLatin1Char('a'),
                                  QStringLiteral("11000"), QStringLiteral("Praha 1"), true, false),
                  0);
    });
    CAoArgNavesti a;
    a.stroj = &s;
    EXPECT_TRUE(hodnota(12581, a) == CAoHodnotaNavesti(QStringLiteral("CZE")));
    s.FindAdresaTrvalaPos()->stat_kod = CAoUzivCiselnik::MakeKod(2, 8);
    EXPECT_TRUE(hodnota(12581, a) == CAoHodnotaNavesti(QStringLiteral("Slovensko")));
    // Nothing of the item is left: no value.
    data.InsertUzivCiselnik(firma, 2, 9, QStringLiteral("?"), QStringLiteral("12; ;3"), {}, 0);
    s.FindAdresaTrvalaPos()->stat_kod = CAoUzivCiselnik::MakeKod(2, 9);
    EXPECT_TRUE(hodnota(12581, a) == CAoHodnotaNavesti());
}

TEST_F(CBoUzivNavestiTest, PermanentAddressParts)
{
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
    CBoMzdyStroj& s = spocitej(3, 2009, {Pomer{}}, [](CBoMzdyStroj& stroj) {
        qint32 id = 0;
        EXPECT_EQ(stroj.AddAdresa(id, 512, QStringLiteral("Praha"), QString(), 15, 1,
                                  QStringLiteral("Dlouhá"), 7, QLatin1Char('a'),
                                  QStringLiteral("11000"), QStringLiteral(" Praha 1 ;oddělení"),
                                  true, false),
                  0);
    });
    CAoArgNavesti a;
    a.stroj = &s;
    const std::pair<qint32, CAoHodnotaNavesti> pripady[] = {
        {12142, QStringLiteral("Praha")},
        {12143, QStringLiteral("Dlouhá")},
        // The post office up to its first semicolon, without blanks around it.
        {12144, QStringLiteral("Praha 1")},
        {12145, QStringLiteral("15")},
        {12280, QStringLiteral("7a")},
        {12007, QStringLiteral("110 00")},
        {12211, QStringLiteral("11000")},
        {12220, CAoHodnotaNavesti()},
        {12227, CAoHodnotaNavesti()},
        // Paid in cash (way 0): no pay-out address nor bank connection.
        {12240, qint32(0)},
        {12241, CAoHodnotaNavesti()},
        {12251, CAoHodnotaNavesti()},
        // The tax resident: the year's tax record names no address, so the one-line address
        // is empty.
        {12647, QString()},
    };
    for (const auto& [id, ocekavano] : pripady) {
        SCOPED_TRACE(id);
        const CAoHodnotaNavesti v = hodnota(id, a);
        EXPECT_TRUE(v == ocekavano) << v.ToVariant().toString().toStdString();
    }
    // The parts of the resident's address fall back to the permanent address (variables the
    // catalogue does not offer, asked of the employee family directly).
    porovnejPracovnika(a, {{12649, QStringLiteral("Dlouhá")},
                           {12650, QStringLiteral("15")},
                           {12651, QStringLiteral("110 00")}});
}

// A permanent address of a village without a street whose house has no number and an
// orientation number of a letter alone: its block has two lines, so line 3 is an empty text.
// The pay-out goes by way 3 to the bank connection (no pay-out address), then by way 2 by
// postal order to the same address (no bank connection).
TEST_F(CBoUzivNavestiTest, AddressLinesAndThePayOutByItsWay)
{
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
    CBoMzdyStroj& s = spocitej(3, 2009, {Pomer{}}, [](CBoMzdyStroj& stroj) {
        qint32 adresa = 0;
        qint32 spojeni = 0;
        EXPECT_EQ(stroj.AddAdresa(adresa, 512, QStringLiteral("Lhota"), QString(), 0, 1, QString(),
                                  0, QLatin1Char('a'), QStringLiteral("25001"),
                                  QStringLiteral("Lhota"), true, false),
                  0);
        EXPECT_EQ(stroj.AddBankSpojeni(spojeni, QStringLiteral("19-123457"), QStringLiteral("0100"),
                                       QStringLiteral("77"), QStringLiteral("0308"),
                                       QStringLiteral("9"), 0, QString(), QString(), QString(),
                                       false),
                  0);
    });
    // The records as the employee was opened again, under the ids they were saved with.
    ASSERT_EQ(s.m_bankSpojeni.size(), 1U);
    const qint32 adresa = s.FindAdresaTrvalaPos()->adresa_id;
    CBoSrazkaS* vyplata = s.GetPracMes()->FindSrazkaPodleKodu(0, 5099, 0);
    ASSERT_NE(vyplata, nullptr);
    vyplata->zpusob = 3;
    vyplata->cil = s.m_bankSpojeni.front().bspoj_id;
    CAoArgNavesti a;
    a.stroj = &s;
    const CAoAdresa& trvala = *s.FindAdresaTrvalaPos();
    const QString blok = trvala.FormatBlok();
    ASSERT_EQ(blok.count(QLatin1Char('\n')), 1) << blok.toStdString();
    const std::pair<qint32, CAoHodnotaNavesti> pripady[] = {
        {12145, QStringLiteral("0")},
        {12280, QStringLiteral("0a")},
        {12146, blok.section(QLatin1Char('\n'), 0, 0)},
        {12147, QStringLiteral("250 01 Lhota")},
        {12148, QString()},
        {12240, qint32(3)},
        {12241, CAoHodnotaNavesti()},
        {12251, QStringLiteral("19-123457")},
        {12252, QStringLiteral("0100")},
        {12253, QStringLiteral("0308")},
        {12254, QStringLiteral("77")},
        {12255, QStringLiteral("9")},
    };
    for (const auto& [id, ocekavano] : pripady) {
        SCOPED_TRACE(id);
        const CAoHodnotaNavesti v = hodnota(id, a);
        EXPECT_TRUE(v == ocekavano) << v.ToVariant().toString().toStdString();
    }
    EXPECT_FALSE(hodnota(12146, a).ToText().isEmpty());
    vyplata->zpusob = 2;
    vyplata->cil = adresa;
    EXPECT_TRUE(hodnota(12241, a) == CAoHodnotaNavesti(QStringLiteral("Lhota")));
    EXPECT_TRUE(hodnota(12249, a) == CAoHodnotaNavesti(QStringLiteral("25001")));
    EXPECT_TRUE(hodnota(12251, a) == CAoHodnotaNavesti());
}

// The headcount forms of the results by code: the relation's own result while it counts in
// the headcount, 0 (a real 0 for the decimal form) for a relation marked as an activity outside
// the registered headcount, whose plain result stays. The wages: 20 000 Kč and 10 000 Kč.
TEST_F(CBoUzivNavestiTest, HeadcountFormsOfResultsByCode)
{
    CBoMzdyStroj& s = spocitejDruhyMimoEvidenci();
    const Pripad pripady[] = {
        {12538, 1000, 0, 0, 1, qint32(20000)}, {12303, 1000, 0, 0, 2, qint32(10000)},
        {12538, 1000, 0, 0, 2, qint32(0)},     {12694, 1000, 0, 0, 2, qint32(0)},
        {12547, 1000, 0, 0, 2, 0.0},           {-12538, 1000, 0, 0, 2, qint32(0)},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.id << " relation " << p.pomer);
        CAoArgNavesti a;
        a.stroj = &s;
        a.kod = p.kod;
        a.pomerMes = s.GetPracMes()->FindPomer(p.pomer);
        const CAoHodnotaNavesti v = hodnota(p.id, a);
        EXPECT_TRUE(v == p.ocekavano) << v.ToVariant().toString().toStdString();
    }
}

// The headcount and day counts of the two relations, each present all 31 days of March and
// scheduled on its 22 working days: every day is shared, so each relation holds half the
// headcount (500) and the employee, summed over both, the whole.
TEST_F(CBoUzivNavestiTest, HeadcountAndDayCountsOfRelations)
{
    CBoMzdyStroj& s = spocitejDva();
    const Pripad pripady[] = {
        {12080, 0, 0, 0, 2, qint32(500)},  {12080, 0, 0, 0, 0, qint32(1000)},
        {12312, 0, 0, 0, 1, qint32(3100)}, {12413, 0, 0, 0, 1, qint32(500)},
        {12413, 0, 0, 0, 0, qint32(1000)}, {13141, 0, 0, 0, 2, qint32(500)},
        {12590, 0, 0, 0, 1, qint32(2200)}, {12591, 0, 0, 0, 1, qint32(2200)},
        {12592, 0, 0, 0, 1, qint32(0)},    {12601, 0, 0, 0, 1, qint32(500)},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.id << " relation " << p.pomer);
        CAoArgNavesti a;
        a.stroj = &s;
        if (p.pomer != 0)
            a.pomerMes = s.GetPracMes()->FindPomer(p.pomer);
        const CAoHodnotaNavesti v = hodnota(p.id, a);
        EXPECT_TRUE(v == p.ocekavano) << v.ToVariant().toString().toStdString();
    }
}

namespace {

// Evaluates the employee-family ids for the open employee and compares each with its value.
void porovnej(CBoUzivNavesti& navesti, const CAoUSestNavesti& katalog, CBoMzdyStroj& s,
              std::initializer_list<std::pair<qint32, CAoHodnotaNavesti>> pripady,
              quint16 oprava = 0)
{
    for (const auto& [id, ocekavano] : pripady) {
        SCOPED_TRACE(id);
        const CAoUSestNavesti::Polozka* p = katalog.FindPolozka(id);
        ASSERT_NE(p, nullptr);
        CAoArgNavesti a;
        a.stroj = &s;
        a.oprava = oprava;
        const CAoHodnotaNavesti v = navesti.GetHodnota(*p, a);
        EXPECT_TRUE(v == ocekavano) << v.ToVariant().toString().toStdString();
    }
}

} // namespace

// The tax and insurance of March 2009 for 30 000 Kč of wages (20 000 + 10 000): the employee
// pays 6.5 % social (1 950) and 4.5 % health insurance (1 350), the employer 25 % (7 500) and
// 9 % (2 700); the tax base is the super-gross 30 000 + 10 200 = 40 200, the advance 15 % of it
// 6 030, less the taxpayer's discount 2 070 (24 840 / 12) 3 960; the net wage 30 000 - 1 950 -
// 1 350 - 3 960 = 22 740; the employer's costs 30 000 + 10 200 = 40 200. The declaration signed in
// the first quarter asks for the settlement of last year (its record is made with the request).
TEST_F(CBoUzivNavestiTest, TaxAndInsuranceOfTheMonth)
{
    CBoMzdyStroj& s = spocitejDva();
    porovnej(m_navesti, m_katalog, s,
             {
                 {12109, qint32(6030)},    {12093, qint32(6030)},  {12110, qint32(0)},
                 {12111, qint32(4020000)}, {12171, qint32(30000)}, {12609, qint32(2070)},
                 {12643, qint32(-2070)},   {12644, qint32(3960)},  {12606, qint32(3960)},
                 {12608, qint32(3960)},    {12604, qint32(0)},     {12083, qint32(0)},
                 {12236, qint32(1)},       {12235, qint32(1)},     {12659, qint32(0)},
                 {12237, qint32(0)},       {12215, qint32(0)},     {12192, qint32(1)},
                 {12091, qint32(0)},       {12291, qint32(1950)},  {12293, qint32(1350)},
                 {12292, qint32(7500)},    {12294, qint32(2700)},  {12289, qint32(9450)},
                 {12290, qint32(4050)},    {12286, qint32(30000)}, {12285, qint32(30000)},
                 {12108, qint32(22740)},   {12230, qint32(22740)}, {13107, qint32(0)},
                 {13106, qint32(22740)},   {12297, qint32(40200)}, {12256, QString()},
                 {13101, qint32(0)},       {12287, qint32(30000)}, {12288, qint32(30000)},
             });
    // The month's advance stays its own also when the column asks for the corrections only;
    // the tax of the corrections is none.
    porovnej(m_navesti, m_katalog, s, {{12093, qint32(6030)}, {12109, qint32(0)}}, 4);
    // Last year's gifts from the deductions entered in its tax record; without last year's
    // record neither gifts nor a settlement request.
    CAoDanRok* loni = s.GetDanRok(2008);
    ASSERT_NE(loni, nullptr);
    loni->SetOdpocty(0, 0, 0, 5000, 5000, 0, 0, 0, 0, false, false);
    porovnej(m_navesti, m_katalog, s, {{12091, qint32(5000)}, {12192, qint32(0)}});
    s.RemoveDanRok(s.FindDanRokPos(2008), false, false);
    porovnej(m_navesti, m_katalog, s, {{12091, qint32(0)}, {12192, qint32(0)}});
}

// The state of the relations against March 2009 and the headcounts: two relations running
// the whole month, each present every day, make one person.
TEST_F(CBoUzivNavestiTest, StandingAndHeadcountsOfTheEmployee)
{
    CBoMzdyStroj& s = spocitejDva();
    porovnej(m_navesti, m_katalog, s,
             {
                 {12150, qint32(0)},
                 {12463, qint32(1)},
                 {12461, qint32(0)},
                 {12465, qint32(0)},
                 {12470, qint32(0)},
                 {12471, qint32(0)},
                 {12119, qint32(1)},
                 {13144, qint32(0)},
                 {13145, qint32(0)},
                 {12409, qint32(1000)},
                 {12411, qint32(1000)},
                 {12410, qint32(1000)},
                 {12412, qint32(1000)},
                 {12431, qint32(1000)},
             });
}

// A relation ending on 30 March is not counted on the last day of the month, one ending on
// the 31st is; an agreement on work activity counts in the number of persons but not in the
// registered headcount.
TEST_F(CBoUzivNavestiTest, HeadcountOnTheLastDayOfTheMonth)
{
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
    struct Konec
    {
        quint16 den;
        bool dohoda;
        qint32 evidencni; // 12412
        qint32 pocet;     // 12431
    };
    for (const Konec k :
         {Konec{30, false, 0, 0}, Konec{31, false, 1000, 1000}, Konec{31, true, 0, 1000}}) {
        SCOPED_TRACE(testing::Message() << k.den << (k.dohoda ? " agreement" : ""));
        CBoMzdyStroj& s = spocitej(3, 2009, {Pomer{}}, [&](CBoMzdyStroj& stroj) {
            stroj.m_pomery.front().prackon = InitDatum(2009, 3, k.den);
            if (k.dohoda)
                stroj.m_pomery.front().druh = 3; // an agreement on work activity
        });
        porovnej(m_navesti, m_katalog, s,
                 {{12412, k.evidencni},
                  {12431, k.pocet},
                  {12471, qint32(1)},
                  {12465, qint32(1)},
                  {12150, qint32(2)}});
    }
}

// The departments of the assignment item 6100 (department 1 in its rate, department 2 in its
// amount, flag 0x0200 a transition) and the route between the cash desk "Pokladna" (POK), the
// departments of settlement group 1 (UST) and the others (ZAH).
TEST_F(CBoUzivNavestiTest, DepartmentsAndTheirRoute)
{
    CDaoZulpasDataFirma& data = *CBoCasovyStav::ProgramovyStav()->GetData<CDaoZulpasDataFirma>();
    const auto utvar = [&](const char* nazev, quint8 skupina) {
        CDaoUtvarHodnoty h;
        h.utvnazev = QString::fromUtf8(nazev);
        h.ucetni_kod = QStringLiteral("U1;X");
        h.vyuctgr = skupina;
        return data.InsertUtvar(true, CBoCasovyStav::ProgramovyStav()->GetFirmaId(), h);
    };
    const qint32 pok = utvar("Pokladna", 0);
    const qint32 ust = utvar("Ústředí", 1);
    const qint32 zah = utvar("Výroba", 0);
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
    CBoMzdyStroj& s = spocitej(3, 2009, {Pomer{}}, [&](CBoMzdyStroj& stroj) {
        stroj.m_mesic.InsertPolozka(celyPolozka(6100, zah, ust, 0x0200));
    });
    CBoMzdaS* prirazeni = s.GetPracMes()->FindPolozka(0, 6100, 0);
    ASSERT_NE(prirazeni, nullptr);
    porovnej(m_navesti, m_katalog, s,
             {{13111, QStringLiteral("Ústředí")},
              {13112, QStringLiteral("Výroba")},
              {13113, QStringLiteral("Výroba")},
              {13115, QStringLiteral("UST->ZAH")},
              {12138, QStringLiteral("<nezadáno>")},
              {12160, QString()}});
    struct Trasa
    {
        qint32 d1;
        qint32 d2;
        bool prechod;
        const char* text;
    };
    for (const Trasa t :
         {Trasa{pok, pok, false, "POK"}, Trasa{pok, pok, true, "<POK>"},
          Trasa{ust, ust, false, "UST"}, Trasa{zah, zah, true, "<ZAH>"},
          Trasa{pok, ust, true, "POK->UST"}, Trasa{pok, zah, false, "POK-ZAH"},
          Trasa{ust, pok, false, "UST-POK"}, Trasa{zah, pok, true, "ZAH->POK"},
          Trasa{ust, ust + 100, false, "UST-ZAH"}, Trasa{zah, ust, true, "ZAH->UST"},
          Trasa{zah, zah + 100, false, "ZAH-ZAH"}}) {
        SCOPED_TRACE(t.text);
        prirazeni->sazba = t.d1;
        prirazeni->hodnota = t.d2;
        prirazeni->informace = t.prechod ? 0x0200 : 0;
        porovnej(m_navesti, m_katalog, s, {{13115, QString::fromUtf8(t.text)}});
    }
    // The flag clear names department 1 as the department of the change.
    porovnej(m_navesti, m_katalog, s, {{13113, QStringLiteral("Výroba")}});
    // Without the item: no department names, the route not entered.
    s.GetPracMes()->m_zarazeni.remove_if([](const CBoMzdaS& p) { return p.kod == 6100; });
    porovnej(m_navesti, m_katalog, s,
             {{13111, QString()},
              {13115, QStringLiteral("<nezadáno>")},
              {12116, QStringLiteral("<nezadáno>")},
              {12003, QString()}});
}

namespace {

// Evaluates summed relation ids for the relation of the number (0: summed over the employee).
void porovnejPomer(CBoUzivNavesti& navesti, const CAoUSestNavesti& katalog, CBoMzdyStroj& s,
                   quint16 pomer,
                   std::initializer_list<std::pair<qint32, CAoHodnotaNavesti>> pripady)
{
    for (const auto& [id, ocekavano] : pripady) {
        SCOPED_TRACE(testing::Message() << id << " relation " << pomer);
        const CAoUSestNavesti::Polozka* p = katalog.FindPolozka(id);
        ASSERT_NE(p, nullptr);
        CAoArgNavesti a;
        a.stroj = &s;
        if (pomer != 0)
            a.pomerMes = s.GetPracMes()->FindPomer(pomer);
        const CAoHodnotaNavesti v = navesti.GetHodnota(*p, a);
        EXPECT_TRUE(v == ocekavano) << v.ToVariant().toString().toStdString();
    }
}

} // namespace

// Working time and headcounts of March 2009 (22 working days of 480 minutes, 31 days present):
// relation 1 full time, relation 2 half time (240 of 480 minutes a day). Each relation is
// present every day: the presence coefficient is 1000, converted by the agreed time 1000 and
// 500; shared by the two relations 500 and 250. Both count on the last day, each half of it.
TEST_F(CBoUzivNavestiTest, WorkingTimeAndHeadcountsOfRelations)
{
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
    Pomer polovicni;
    polovicni.cislo = 2;
    polovicni.mzda = 10000;
    polovicni.sjednany = 240;
    polovicni.druh = 1;
    CBoMzdyStroj& s = spocitej(3, 2009, {Pomer{}, polovicni});
    porovnejPomer(m_navesti, m_katalog, s, 1,
                  {{12162, qint32(10560)}, {12029, qint32(10560)}, {12030, qint32(0)},
                   {12141, qint32(0)},     {12478, qint32(10560)}, {12414, qint32(10560)},
                   {12686, qint32(10560)}, {12665, qint32(0)},     {12687, qint32(0)},
                   {12081, qint32(1000)},  {13143, qint32(500)},   {12318, qint32(1000)},
                   {13142, qint32(500)},   {12082, qint32(1)},     {12136, qint32(0)},
                   {12427, qint32(500)},   {12390, qint32(500)},   {12456, qint32(1)},
                   {12457, qint32(0)},     {12454, qint32(0)},     {12468, qint32(0)},
                   {12118, qint32(1)},     {12311, qint32(3100)},  {12035, qint32(0)},
                   {12422, qint32(0)},     {12340, qint32(0)}});
    // Half time: 22 x 240 worked; 3100 present days x 1200 / 2400 weekly minutes.
    porovnejPomer(m_navesti, m_katalog, s, 2,
                  {{12162, qint32(5280)},
                   {12081, qint32(500)},
                   {13143, qint32(250)},
                   {12136, qint32(1)},
                   {12393, qint32(1)},
                   {12311, qint32(1550)}});
    // The employee: the sums over both relations.
    porovnejPomer(m_navesti, m_katalog, s, 0,
                  {{12162, qint32(15840)},
                   {12081, qint32(1500)},
                   {12427, qint32(1000)},
                   {12082, qint32(2)},
                   {12136, qint32(1)}});
}

// The average hourly earnings for labour-law purposes: the stored average item (6002) of the
// current month's relation month; a relation without one gives 0, a negative average 0.
TEST_F(CBoUzivNavestiTest, AverageHourlyEarningsOfTheRelation)
{
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
    Pomer druhy;
    druhy.cislo = 2;
    druhy.mzda = 10000;
    CBoMzdyStroj& s = spocitej(3, 2009, {Pomer{}, druhy}, [](CBoMzdyStroj& stroj) {
        stroj.m_mesic.FindPomer(1)->AddPolozka(celyPolozka(6002, 12550, 0, 0x0002));
    });
    porovnejPomer(m_navesti, m_katalog, s, 1, {{12078, qint32(12550)}});
    porovnejPomer(m_navesti, m_katalog, s, 2, {{12078, qint32(0)}});
    s.m_mesic.FindPomer(2)->AddPolozka(celyPolozka(6002, -300, 0, 0x0002));
    porovnejPomer(m_navesti, m_katalog, s, 2, {{12078, qint32(0)}});
}

// April 2009 has Easter Monday (13 April) among its 22 weekdays (the firm's holidays of the
// year generated): the statistics' worked time leaves its 480 planned minutes out, the plain
// worked time keeps them.
TEST_F(CBoUzivNavestiTest, WorkedTimeWithoutThePublicHoliday)
{
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
    CBoCasovyStav::ProgramovyStav()->GetKonfig().GenerujSvatkyRoku(2009, true);
    CBoMzdyStroj& s = spocitej(4, 2009, {Pomer{}});
    porovnejPomer(m_navesti, m_katalog, s, 1,
                  {{12029, qint32(10560)}, {12478, qint32(10080)}, {12686, qint32(10080)}});
    // Day by day: Wednesday 1 April has its 480 minutes, Saturday 4 April none, and April has
    // no 31st; the shift calendar leaves the same to work.
    porovnejPomer(m_navesti, m_katalog, s, 1,
                  {{12500, qint32(480)},
                   {12503, qint32(0)},
                   {12530, qint32(0)},
                   {12550, qint32(480)},
                   {12553, qint32(0)},
                   {12580, qint32(0)}});
}

// April 2009 with Easter Monday (13 April, 480 planned minutes), holiday leave on Wednesday 1
// and Thursday 2 April (2 x 480) and unpaid leave on Friday 3 April (480): the survey's hours
// not worked with the holidays (12666) are 960 + 480 + 480 = 1 920 minutes. Those with pay
// (12667) take the compensated absences whose component is not marked for summation 8 (the
// holiday leave is marked, the unpaid leave is not compensated) and the holiday: 480.
TEST_F(CBoUzivNavestiTest, HoursNotWorkedWithThePublicHolidaysOfTheWageSurvey)
{
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
    CBoCasovyStav::ProgramovyStav()->GetKonfig().GenerujSvatkyRoku(2009, true);
    CBoMzdyStroj& s = spocitej(4, 2009, {Pomer{}}, [](CBoMzdyStroj& stroj) {
        CBoPomerMes& mes = *stroj.m_mesic.FindPomer(1);
        mes.AddPolozka(celyPolozka(6002, 12000, 0, 0x0002));
        mes.AddNeprit(nepritomnost(kDovolena, 1, InitDatum(2009, 4, 1), InitDatum(2009, 4, 2)));
        mes.AddNeprit(nepritomnost(kNeplacene, 1, InitDatum(2009, 4, 3), InitDatum(2009, 4, 3)));
    });
    porovnejPomer(m_navesti, m_katalog, s, 1, {{12666, qint32(1920)}, {12667, qint32(480)}});
}

// The unpaid days: unpaid leave of component 2500 (itself of the unpaid method 79) on Monday 6
// and Tuesday 7 April 2009 and of component 2020 (method 79) on Friday 3 April: three days,
// the days of 2500 counted once though both its code and its method name it.
TEST_F(CBoUzivNavestiTest, UnpaidDaysCountEachAbsenceOnce)
{
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
    definuj(2500, 79);
    CBoMzdyStroj& s = spocitej(4, 2009, {Pomer{}}, [](CBoMzdyStroj& stroj) {
        CBoPomerMes& mes = *stroj.m_mesic.FindPomer(1);
        mes.AddNeprit(nepritomnost(2500, 1, InitDatum(2009, 4, 6), InitDatum(2009, 4, 7)));
        mes.AddNeprit(nepritomnost(kNeplacene, 1, InitDatum(2009, 4, 3), InitDatum(2009, 4, 3)));
    });
    porovnejPomer(m_navesti, m_katalog, s, 1, {{12333, qint32(300)}});
}

// The same April 2009 for the summary of employees with disabilities and the wage survey:
// 22 days Monday to Friday less Easter Monday leave 21 working days of 480 minutes (10 080);
// the holiday leave (2 days) and the unpaid leave (1 day) leave 18 days worked (8 640).
// Day by day the planned time the absences leave with the day's holiday: 1 April 0 + 480,
// 3 April 0 (unpaid), Monday 6 April 480, Saturday 4 April and Easter Monday 0, no 31 April.
// The month: one employee (100), the regime's 10 080, worked 8 640, holiday 960, no obstacles
// or sickness. The survey: worked 8 640 without overtime; compensated absences 960 (the holiday
// leave) plus the Easter Monday's 480 = 1 440; absence 1 day (the unpaid leave) plus the
// 1 440 minutes of holiday and public holiday in days of 480 minutes (3): 4 days.
TEST_F(CBoUzivNavestiTest, DaysOfTheDisabledPersonsSummaryAndTheSurveysTimes)
{
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
    CBoCasovyStav::ProgramovyStav()->GetKonfig().GenerujSvatkyRoku(2009, true);
    CBoMzdyStroj& s = spocitej(4, 2009, {Pomer{}}, [](CBoMzdyStroj& stroj) {
        CBoPomerMes& mes = *stroj.m_mesic.FindPomer(1);
        mes.AddPolozka(celyPolozka(6002, 12000, 0, 0x0002));
        mes.AddNeprit(nepritomnost(kDovolena, 1, InitDatum(2009, 4, 1), InitDatum(2009, 4, 2)));
        mes.AddNeprit(nepritomnost(kNeplacene, 1, InitDatum(2009, 4, 3), InitDatum(2009, 4, 3)));
    });
    porovnejPomer(m_navesti, m_katalog, s, 1,
                  {{12610, qint32(480)},
                   {12612, qint32(0)},
                   {12613, qint32(0)},
                   {12615, qint32(480)},
                   {12622, qint32(0)},
                   {12639, qint32(480)},
                   {12640, qint32(0)},
                   {13118, qint32(100)},
                   {13119, qint32(10080)},
                   {13120, qint32(8640)},
                   {13121, qint32(960)},
                   {13122, qint32(0)},
                   {13123, qint32(0)},
                   {17132, qint32(8640)},
                   {17134, qint32(1440)},
                   {17219, qint32(400)}});
}

// The statistics' splits of the pay of March 2009: the monthly wage component counts as the
// tariff (32), a special supplement (8), the basic wage (0x20000000) and an additional salary
// (0x800000) and other personal costs (0x1000000). Relation 1 has 20 000 Kč; relation 2, an
// agreement on work activity, 10 000 Kč.
TEST_F(CBoUzivNavestiTest, PayByStatisticsMasks)
{
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
    Pomer dohoda;
    dohoda.cislo = 2;
    dohoda.mzda = 10000;
    CBoMzdyStroj& s = spocitej(3, 2009, {Pomer{}, dohoda},
                               [](CBoMzdyStroj& stroj) { stroj.m_pomery.back().druh = 3; });
    CBoSlozkyStav& katalog = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
    CAoPopisSlozka popis;
    ASSERT_TRUE(katalog.FindPopis(kPlat, popis));
    popis.infstatist = 32 | 8 | 0x20000000 | 0x800000 | 0x1000000;
    // The kind of the code table from 2009 is set on the open relation (the month was computed
    // with the kind of the table before 2009).
    s.m_pomery.back().SetDruhy(3, 7);
    katalog.SetPopis(kPlat, popis);
    porovnejPomer(m_navesti, m_katalog, s, 1,
                  {// Amounts by mask; the additional salaries ended with 2004.
                   {12052, qint32(20000)},
                   {12055, qint32(20000)},
                   {12063, qint32(20000)},
                   {12134, qint32(20000)},
                   {12056, qint32(0)},
                   {12075, qint32(0)},
                   {13114, qint32(20000)},
                   {12664, qint32(0)},
                   {12077, qint32(20000)},
                   // The granted tariffs and the first special supplement in whole crowns.
                   {12038, qint32(20000)},
                   {12169, qint32(20000)},
                   {12044, qint32(20000)},
                   {12046, qint32(0)},
                   {12050, qint32(2)},
                   // Gross totals: the wage group 1000-1099.
                   {12051, qint32(20000)},
                   {12415, qint32(20000)},
                   {12479, qint32(20000)},
                   {12480, qint32(20000)},
                   {12432, qint32(20000)},
                   {12335, qint32(0)}});
    // The agreement is left out of the headcount totals but counts in the totals of all.
    porovnejPomer(m_navesti, m_katalog, s, 2,
                  {{12051, qint32(0)},
                   {12479, qint32(10000)},
                   {12480, qint32(10000)},
                   {12664, qint32(10000)},
                   {12052, qint32(10000)}});
    // Summed over the employee: 2 per relation.
    porovnejPomer(m_navesti, m_katalog, s, 0, {{12050, qint32(4)}, {12052, qint32(30000)}});
    // The salary survey: relation 1 alone is in the headcount, so it holds the whole last day;
    // its premiums 4.5 % health (900) and 6.5 % social (1 300). The agreement has the code 2 of
    // a relation outside the headcount, but its salary is reported.
    porovnejPomer(m_navesti, m_katalog, s, 1,
                  {{17145, qint32(20000)},
                   {17144, qint32(20000)},
                   {17118, qint32(20000)},
                   {17146, qint32(0)},
                   {17160, qint32(0)},
                   {17154, qint32(20000)},
                   {17137, qint32(1)},
                   {18115, qint32(1000)},
                   {17115, qint32(1000)},
                   {17114, qint32(1000)},
                   {17218, qint32(3100)},
                   {17167, qint32(900)},
                   {17168, qint32(1300)},
                   {17166, qint32(0)},
                   {17012, qint32(1)}});
    porovnejPomer(m_navesti, m_katalog, s, 2,
                  {{17137, qint32(2)},
                   {18115, qint32(0)},
                   {17115, qint32(0)},
                   {17114, qint32(0)},
                   {17218, qint32(0)},
                   {17144, qint32(10000)},
                   {17012, qint32(1)}});
}

// March 2008 insured the employee's month as a whole: relation 1 (20 000 Kč) and relation 2
// (10 000 Kč) show their shares of the month's bases and premiums: the employee 8 % social
// (1 600 / 800) and 4.5 % health (900 / 450), the employer 26 % (5 200 / 2 600) and 9 %
// (1 800 / 900); the month's premiums on 30 000 are 2 400, 1 350, 7 800 and 2 700.
TEST_F(CBoUzivNavestiTest, PremiumsOfARelationIn2008AreItsSharesOfTheMonths)
{
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
    Pomer druhy;
    druhy.cislo = 2;
    druhy.mzda = 10000;
    CBoMzdyStroj& s = spocitej(3, 2008, {Pomer{}, druhy});
    porovnejPomer(m_navesti, m_katalog, s, 1,
                  {{12112, qint32(1600)},
                   {12113, qint32(5200)},
                   {12114, qint32(900)},
                   {12115, qint32(1800)},
                   {12184, qint32(6800)},
                   {12185, qint32(2700)},
                   {12095, qint32(20000)},
                   {12096, qint32(20000)}});
    porovnejPomer(m_navesti, m_katalog, s, 2,
                  {{12112, qint32(800)},
                   {12113, qint32(2600)},
                   {12114, qint32(450)},
                   {12115, qint32(900)},
                   {12095, qint32(10000)},
                   {12096, qint32(10000)}});
}

// March 2008, relations of 20 001 and 10 001 Kč: the month is insured as a whole on 30 002 Kč.
// Social: the employee pays 8 % of each relation's share rounded up, 1 600.08 → 1 601 and
// 800.08 → 801, together 2 402; the employer 26 % of the month's base once, 7 800.52 → 7 801.
// Health: 13.5 % = 4 050.27 → 4 051, the employee's third 1 350.33 → 1 351, the employer 2 700.
// The relation with the smaller base gets its own premiums: 801, 26 % of 10 001 = 2 600.26 →
// 2 601; 13.5 % = 1 350.14 → 1 351, its third 450.33 → 451, the employer 900. The larger one
// takes what the month's premiums leave: 2 402 − 801 = 1 601, 7 801 − 2 601 = 5 200,
// 1 351 − 451 = 900, 2 700 − 900 = 1 800. A relation number the month does not hold has no
// entry.
TEST_F(CBoUzivNavestiTest, PremiumsOf2008LeaveTheMonthsRoundingToTheLargerRelation)
{
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
    Pomer prvni;
    prvni.mzda = 20001;
    Pomer druhy;
    druhy.cislo = 2;
    druhy.mzda = 10001;
    CBoMzdyStroj& s = spocitej(3, 2008, {prvni, druhy});
    ASSERT_EQ(CelyMesicFixture::hodnota(*s.GetPracMes(), 3016), 2402);
    ASSERT_EQ(CelyMesicFixture::hodnota(*s.GetPracMes(), 3025), 1351);
    porovnejPomer(m_navesti, m_katalog, s, 1,
                  {{12096, qint32(20001)},
                   {12112, qint32(1601)},
                   {12113, qint32(5200)},
                   {12184, qint32(6801)},
                   {12095, qint32(20001)},
                   {12114, qint32(900)},
                   {12115, qint32(1800)},
                   {12185, qint32(2700)}});
    porovnejPomer(m_navesti, m_katalog, s, 2,
                  {{12096, qint32(10001)},
                   {12112, qint32(801)},
                   {12113, qint32(2601)},
                   {12095, qint32(10001)},
                   {12114, qint32(451)},
                   {12115, qint32(900)}});
    // Over both relations the month's premiums: 1 601 + 801 and 900 + 451.
    porovnejPomer(m_navesti, m_katalog, s, 0,
                  {{12112, qint32(2402)}, {12114, qint32(1351)}, {12096, qint32(30002)}});
    EXPECT_EQ(GetSocPojPracovnik2008(s, 7, false, 4), 0);
    EXPECT_EQ(GetZdrPojZaklad2008(s, 7, false, 4), 0);
    EXPECT_EQ(GetZdrPojZamestnavatel2008(s, 2, false, 4), 900);
}

// The premiums of relation 1 (20 000 Kč, March 2009): the employee 6.5 % social (1 300) and
// 4.5 % health (900), the employer 25 % (5 000) and 9 % (1 800) of the base 20 000; no
// separate pension premium. Summed over both relations (30 000 Kč) the employee pays 1 950.
TEST_F(CBoUzivNavestiTest, PremiumsOfARelation)
{
    CBoMzdyStroj& s = spocitejDva();
    porovnejPomer(m_navesti, m_katalog, s, 1,
                  {{12112, qint32(1300)},
                   {12114, qint32(900)},
                   {12113, qint32(5000)},
                   {12115, qint32(1800)},
                   {12184, qint32(6300)},
                   {12185, qint32(2700)},
                   {13108, qint32(2200)},
                   {12095, qint32(20000)},
                   {12096, qint32(20000)},
                   {12299, qint32(0)},
                   {12473, qint32(0)},
                   {12675, qint32(1)}});
    porovnejPomer(m_navesti, m_katalog, s, 0, {{12112, qint32(1950)}, {12113, qint32(7500)}});
    // The discount's conditions: both relations last to 31 August 2009; notice given on
    // 15 February for relation 2 (so from March no claim), none for relation 1.
    s.m_pomery.back().pracvyp = InitDatum(2009, 2, 15);
    porovnejPomer(m_navesti, m_katalog, s, 1,
                  {{12676, qint32(1)},
                   {12672, CAoHodnotaNavesti()},
                   {12677, qint32(0)},
                   // The regular discount begins with August 2009.
                   {12678, qint32(0)}});
    porovnejPomer(m_navesti, m_katalog, s, 2,
                  {{12672, InitDatum(2009, 2, 15)}, {12677, qint32(1)}});
}

// The relation's working time (full time 480 minutes a day, a five-day week: 2 400 a week),
// its length (1 January 2005 to 31 March 2009: 4 years and 89 days, 400 + 8 900 / 365 = 424
// hundredths), the holidays of a year row with 25 days of entitlement (50 half days), and the
// year totals of the month rows: 3 and 4 sick-benefit days in January and February.
TEST_F(CBoUzivNavestiTest, WorkingTimeHolidaysAndYearTotalsOfARelation)
{
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
    Pomer polovicni;
    polovicni.cislo = 2;
    polovicni.mzda = 10000;
    polovicni.sjednany = 240;
    polovicni.druh = 1;
    CBoMzdyStroj& s = spocitej(3, 2009, {Pomer{}, polovicni});
    CAoPracPomerS& pomer = s.m_pomery.front();
    // The year row that the computation keeps for the relation gets the entitlement.
    CAoPomerDovRok& dovolena = pomer.dovRoky[2009];
    dovolena.rok = 2009;
    dovolena.SetNarokZakl(0, 12, 50, 50, 50, 0, 0, 0);
    for (const auto& [mesic, dny] : {std::pair<quint16, qint16>{901, 3}, {902, 4}}) {
        CAoPomerSumS radek;
        radek.mesic = mesic;
        radek.rokd_davkynem = quint8(dny);
        pomer.InsertSumRadek(radek);
    }
    const auto pripadyRozsahu = [&](quint16 rozsah, qint32 ocekavano) {
        SCOPED_TRACE(rozsah);
        CAoArgNavesti a;
        a.stroj = &s;
        a.rozsah = rozsah;
        a.pomerMes = s.GetPracMes()->FindPomer(1);
        const CAoHodnotaNavesti v = hodnota(12446, a);
        EXPECT_TRUE(v == CAoHodnotaNavesti(ocekavano)) << v.ToVariant().toString().toStdString();
    };
    pripadyRozsahu(0, 700);
    pripadyRozsahu(2, 400);
    pripadyRozsahu(21, 700);
    pripadyRozsahu(22, 0);
    pripadyRozsahu(26, 0);
    porovnejPomer(m_navesti, m_katalog, s, 1,
                  {{12024, qint32(2400)},
                   {12258, qint32(480)},
                   {12195, qint32(2400)},
                   {12323, qint32(100)},
                   {13137, qint32(100)},
                   {13109, qint32(0)},
                   {13138, QStringLiteral("Týden-Plný")},
                   {12345, qint32(424)},
                   {12346, qint32(0)},
                   {12120, qint32(2500)},
                   {12127, qint32(2500)},
                   {12495, qint32(0)},
                   {12482, qint32(0)},
                   {12490, qint32(2500)}});
    porovnejPomer(m_navesti, m_katalog, s, 2,
                  {{12024, qint32(1200)},
                   {12323, qint32(50)},
                   {13109, qint32(1)},
                   {13138, QStringLiteral("Týden-Zkrácený")}});
}

// The wage-item variables of the months, the absences and the deductions: the monthly wage of
// relation 2, a holiday of 10 and 11 March 2009 (two whole days of 480 minutes), a fixed
// deduction paid in cash.
TEST_F(CBoUzivNavestiTest, WageItemMonthsAbsencesAndDeductions)
{
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
    Pomer druhy;
    druhy.cislo = 2;
    druhy.mzda = 10000;
    CBoMzdyStroj& s = spocitej(3, 2009, {Pomer{}, druhy}, [](CBoMzdyStroj& stroj) {
        CBoPomerMes& mes = *stroj.m_mesic.FindPomer(1);
        mes.AddNeprit(nepritomnost(kDovolena, 1, InitDatum(2009, 3, 10), InitDatum(2009, 3, 11)));
        CBoSrazkaS srazka(celyPolozka(kSrazka, 500));
        stroj.m_mesic.AddSrazka(srazka);
    });
    const CBoMzdaS* plat = polozka(*s.GetPracMes(), 2, kPlat);
    const CBoNeprS* dovolena = nepr(*s.GetPracMes(), kDovolena, 1);
    const CBoSrazkaS* srazka = nullptr;
    for (const CBoSrazkaS& p : s.GetPracMes()->m_srazky)
        if (p.kod == kSrazka)
            srazka = &p;
    ASSERT_NE(plat, nullptr);
    ASSERT_NE(dovolena, nullptr);
    ASSERT_NE(srazka, nullptr);
    const auto porovnejPolozku =
        [&](const CBoMzdaS& p, quint16 pomer,
            std::initializer_list<std::pair<qint32, CAoHodnotaNavesti>> pripady) {
            CAoArgNavesti a;
            a.stroj = &s;
            a.pomerMes = pomer ? s.GetPracMes()->FindPomer(pomer) : nullptr;
            a.mzda = &p;
            for (const auto& [id, ocekavano] : pripady) {
                SCOPED_TRACE(id);
                const CAoHodnotaNavesti v = hodnota(id, a);
                EXPECT_TRUE(v == ocekavano) << v.ToVariant().toString().toStdString();
            }
        };
    porovnejPolozku(*plat, 2,
                    {{13030, nullDatum()},
                     {13035, InitDatum(2009, 3, 1)},
                     {13031, nullDatum()},
                     {13034, qint32(0)},
                     {13072, qint32(0)},
                     {13055, QString()},
                     {13037, CAoHodnotaNavesti()},
                     {13085, CAoHodnotaNavesti()},
                     {13025, CAoHodnotaNavesti()}});
    // A correction from February of this year, and one from November of the year before.
    CBoMzdaS unor = *plat;
    unor.odkud = 2;
    CBoMzdaS listopad = *plat;
    listopad.odkud = 11;
    porovnejPolozku(unor, 2, {{13030, InitDatum(2009, 2, 1)}});
    porovnejPolozku(listopad, 2, {{13030, InitDatum(2008, 11, 1)}});
    // The holiday: its dates, two whole days, the first day's planned time; not a sickness
    // benefit, so no certificate number; the insurance paid by the usual shares.
    porovnejPolozku(*dovolena, 1,
                    {{13031, InitDatum(2009, 3, 10)},
                     {13032, InitDatum(2009, 3, 11)},
                     {13037, qint32(200)},
                     // Its length as the holiday's method counts it: 2 x 8 hours, "hhh:mm".
                     {13036, QStringLiteral(" 16:00")},
                     {13072, qint32(480)},
                     {13034, CAoHodnotaNavesti()},
                     {13084, qint32(0)},
                     {13055, QStringLiteral("1/3 pracovník, 2/3 organizace")}});
    // The deduction in cash.
    porovnejPolozku(*srazka, 0,
                    {{13049, QStringLiteral("Osobně - Hotovost")},
                     {13074, QStringLiteral("Nezadán (Hotově)")},
                     {13076, QString()}});
    // A pension-fund contribution of the employee (method 85) whose third text line names the
    // month by its marks: the relief identification puts March 2009 in ("+R00MM" gives
    // 200903), the variable symbol keeps the line as entered.
    definuj(4030, Vypocet::POHLED_PENZPRAC, 0, CAoObdobi(3, 2009));
    CBoSrazkaS penzijni(celyPolozka(4030, 500));
    penzijni.poznamka = QStringLiteral("Penzijní fond\nSmlouva 12\nVS+R00MM");
    porovnejPolozku(penzijni, 0,
                    {{13028, QStringLiteral("VS200903")}, {13076, QStringLiteral("VS+R00MM")}});
}

// The average for compensations (a fixed average item of 12 000 Kč) belongs to the first
// quarter in March, not to the second; the last day in the headcount is 0 for a relation present
// to the end of the report's last period, else the day as YYYYMMDD.
TEST_F(CBoUzivNavestiTest, QuarterAverageAndLastDayInTheHeadcount)
{
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
    Pomer konci;
    konci.cislo = 2;
    konci.mzda = 10000;
    CBoMzdyStroj& s = spocitej(3, 2009, {Pomer{}, konci}, [](CBoMzdyStroj& stroj) {
        stroj.m_mesic.FindPomer(1)->AddPolozka(celyPolozka(6002, 12000, 0, 0x0002));
        stroj.m_pomery.back().prackon = InitDatum(2009, 3, 10);
    });
    porovnejPomer(m_navesti, m_katalog, s, 1,
                  {{12336, qint32(12000)}, {12337, CAoHodnotaNavesti()}, {12438, qint32(0)}});
    porovnejPomer(m_navesti, m_katalog, s, 2, {{12438, qint32(20090310)}});
    // A report over March and April: present to 31 March is before its end.
    m_navesti.SetPosledniObdobi(2009, 4);
    porovnejPomer(m_navesti, m_katalog, s, 1, {{12438, qint32(20090331)}});
}

// The absences of relation 1 in March 2009: a holiday on 10 and 11 March (Tuesday and
// Wednesday), unpaid leave on Thursday 12 March and a sickness from Monday 16 to Friday 20
// March. The funds of the month: 22 working days of 480 minutes. The additional salary counts
// the days worked at least half their shift and the days of holiday leave: 14 + 2 = 16. The
// income tax's minimum wage is the monthly minimum of 1 January 2009, 8 000 Kč.
TEST_F(CBoUzivNavestiTest, AbsenceDaysAndFundsOfARelation)
{
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
    CBoMzdyStroj& s = spocitej(3, 2009, {Pomer{}}, [](CBoMzdyStroj& stroj) {
        CBoPomerMes& mes = *stroj.m_mesic.FindPomer(1);
        mes.AddNeprit(nepritomnost(kDovolena, 1, InitDatum(2009, 3, 10), InitDatum(2009, 3, 11)));
        mes.AddNeprit(nepritomnost(kNeplacene, 2, InitDatum(2009, 3, 12), InitDatum(2009, 3, 12)));
        mes.AddNeprit(nemocCast(1, InitDatum(2009, 3, 16), InitDatum(2009, 3, 20), true));
    });
    porovnejPomer(m_navesti, m_katalog, s, 1,
                  {{12349, qint32(200)},
                   // 8 working days of 480 minutes not worked, 14 worked.
                   {12330, qint32(1400)},
                   {12331, qint32(800)},
                   {12661, qint32(3840)},
                   {12141, qint32(3840)},
                   {12162, qint32(6720)},
                   {12333, qint32(100)},
                   {12332, qint32(500)},
                   {17210, qint32(500)},
                   {12407, qint32(10560)},
                   {12408, qint32(10560)},
                   {13135, qint32(10560)},
                   {13124, qint32(480)},
                   // The support period: the 5 days of this first sickness.
                   {12472, qint32(5)},
                   {12434, qint32(10560)},
                   {17135, qint32(960)},
                   {13100, qint32(1600)},
                   {12642, qint32(8000)}});
    porovnejPomer(m_navesti, m_katalog, s, 0, {{12641, qint32(8000)}});
}

// Before 2006 the income tax compared each relation with its own minimum wage for its load:
// there is no minimum wage of the tax to show.
TEST_F(CBoUzivNavestiTest, NoMinimumWageOfTheTaxBefore2006)
{
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
    CBoMzdyStroj& s = spocitej(3, 2005, 20000);
    porovnejPomer(m_navesti, m_katalog, s, 1, {{12642, CAoHodnotaNavesti()}});
    porovnejPomer(m_navesti, m_katalog, s, 0, {{12641, CAoHodnotaNavesti()}});
}

// The worked hours of the labour statistics count every relation of an employee who is in the
// registered headcount: the second relation, an activity outside the headcount, has no share
// of its own but its 22 working days of March 2009 of 480 minutes (no public holiday) count,
// 22 x 480 = 10 560 minutes.
TEST_F(CBoUzivNavestiTest, WorkedHoursOfAnEmployeeInTheHeadcount)
{
    CBoMzdyStroj& s = spocitejDruhyMimoEvidenci();
    porovnejPomer(m_navesti, m_katalog, s, 2,
                  {{12413, qint32(0)}, {12414, qint32(10560)}, {12686, qint32(0)}});
    porovnejPomer(m_navesti, m_katalog, s, 1, {{12414, qint32(10560)}});
}

// The exclusion from the headcount is looked for in the relation's month of the employee
// month the column chooses, whatever month object the row hands over, while the relation's
// other values are those of the handed month: a stray copy of the relation month with a
// sickness excluding from the headcount from 10 to 20 March 2009 and a working-time item naming
// the tariff raise 25 shows the raise (state administration) but no exclusion.
TEST_F(CBoUzivNavestiTest, TheExclusionIsLookedForInTheChosenMonth)
{
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
    CBoMzdyStroj& s = spocitej(3, 2009, {Pomer{}}, [](CBoMzdyStroj&) { sectene(kNemoc); });
    CBoPomerMes& vlastni = *s.GetPracMes()->FindPomer(1);
    CBoPomerMes kopie(vlastni, &s.m_pomery.front());
    const auto uvazek =
        std::ranges::find_if(kopie.m_polozky, [](const CBoMzdaS& p) { return p.kod == 6000; });
    ASSERT_NE(uvazek, kopie.m_polozky.end());
    uvazek->pocdal |= qint32(25) << 16;
    kopie.AddNeprit(nemocCast(1, InitDatum(2009, 3, 10), InitDatum(2009, 3, 20), true));
    CAoArgNavesti a;
    a.stroj = &s;
    a.pomerMes = &kopie;
    EXPECT_TRUE(hodnota(12020, a) == CAoHodnotaNavesti(qint32(1)));
    EXPECT_TRUE(hodnota(12327, a) == CAoHodnotaNavesti());
    // The same sickness in the relation's own month ends its exclusion on 20 March.
    vlastni.AddNeprit(nemocCast(1, InitDatum(2009, 3, 10), InitDatum(2009, 3, 20), true));
    EXPECT_TRUE(hodnota(12327, a) == CAoHodnotaNavesti(InitDatum(2009, 3, 20)));
}

// An item's absence data read the relation's month of the employee month the column chooses:
// a sickness from 16 to 20 March 2009 continues the one that ended on 15 March only when that
// earlier part is an absence of the relation's own month, not of a stray copy the row hands
// over.
TEST_F(CBoUzivNavestiTest, AnItemsContinuationIsLookedForInTheChosenMonth)
{
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
    CBoMzdyStroj& s = spocitej(3, 2009, {Pomer{}});
    CBoPomerMes& vlastni = *s.GetPracMes()->FindPomer(1);
    CBoPomerMes kopie(vlastni, &s.m_pomery.front());
    const CBoNeprS prvni = nemocCast(1, InitDatum(2009, 3, 10), InitDatum(2009, 3, 15), true);
    const CBoNeprS druha = nemocCast(2, InitDatum(2009, 3, 16), InitDatum(2009, 3, 20), false);
    kopie.AddNeprit(prvni);
    CAoArgNavesti a;
    a.stroj = &s;
    a.pomerMes = &kopie;
    a.mzda = &druha;
    EXPECT_TRUE(hodnota(13053, a) == CAoHodnotaNavesti(QStringLiteral("0")));
    vlastni.AddNeprit(prvni);
    EXPECT_TRUE(hodnota(13053, a) == CAoHodnotaNavesti(QStringLiteral("1")));
}

// The health base had no minimum to top it up to before 2008: the top-up of a month of 2007 is
// 0, a figure the column shows, not an empty value.
TEST_F(CBoUzivNavestiTest, NoTopUpOfTheHealthBaseBefore2008)
{
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
    CBoMzdyStroj& s = spocitej(3, 2007, 20000);
    porovnej(m_navesti, m_katalog, s, {{13101, qint32(0)}});
}

// The employer's premiums of 2008 are items of the employee month (from 2009 the relation
// months hold them): 26 % social and 9 % health insurance of 20 000 Kč, 5 200 and 1 800, with
// the employee's 8 % and 4.5 %, 1 600 and 900; the wage costs 20 000 + 5 200 + 1 800.
TEST_F(CBoUzivNavestiTest, EmployersPremiumsAndWageCostsOf2008)
{
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
    CBoMzdyStroj& s = spocitej(3, 2008, 20000);
    porovnej(m_navesti, m_katalog, s,
             {{12285, qint32(20000)},
              {12286, qint32(20000)},
              {12287, qint32(20000)},
              {12288, qint32(20000)},
              {12289, qint32(6800)},
              {12290, qint32(2700)},
              {12292, qint32(5200)},
              {12294, qint32(1800)},
              {12297, qint32(27000)}});
}

// A working pensioner born on 1 January 1946 (63 in March 2009): earnings over 8 200 Kč within
// two years (730 days) of the pension's entitlement exceed the limit.
TEST_F(CBoUzivNavestiTest, EarningsOfAWorkingPensioner)
{
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
    struct Pripad
    {
        qint32 mzda;
        COleDateTime narok;
        const char* ocekavano;
    };
    // 1 June 2008 is 303 days before 31 March 2009, 1 March 2007 761 days.
    for (const Pripad& p :
         {Pripad{20000, InitDatum(2008, 6, 1), "Ano"}, Pripad{8000, InitDatum(2008, 6, 1), "Ne"},
          Pripad{20000, InitDatum(2007, 3, 1), "Ne"}}) {
        SCOPED_TRACE(p.mzda);
        Pomer pomer;
        pomer.mzda = p.mzda;
        CBoMzdyStroj& s = spocitej(3, 2009, {pomer}, [&](CBoMzdyStroj& stroj) {
            stroj.m_pracovnik.datum_narozeni = InitDatum(1946, 1, 1);
            stroj.m_pracovnik.duchod_nar = p.narok;
        });
        porovnej(m_navesti, m_katalog, s, {{13102, QString::fromUtf8(p.ocekavano)}});
    }
}

// The pension and work-capacity codes of the employee: kind 822 a full disability pension
// ("P"), no pension "Z"; the degree of reduced capacity by the code's running number (4 the
// lighter, 3 the heavier); the entitlement date, none without one.
TEST_F(CBoUzivNavestiTest, PensionAndWorkCapacity)
{
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
    CBoMzdyStroj& s = spocitej(3, 2009, {Pomer{}}, [](CBoMzdyStroj& stroj) {
        stroj.m_pracovnik.duchod_kod = 822;
        stroj.m_pracovnik.zpsst_kod = 4;
        stroj.m_pracovnik.duchod_nar = InitDatum(2008, 6, 1);
    });
    porovnej(m_navesti, m_katalog, s,
             {{12662, QStringLiteral("P")}, {13117, qint32(1)}, {12014, InitDatum(2008, 6, 1)}});
    s.m_pracovnik.duchod_kod = 0;
    s.m_pracovnik.zpsst_kod = 3;
    s.m_pracovnik.duchod_nar = COleDateTime();
    s.m_pracovnik.duchod_nar.SetStatus(COleDateTime::null);
    porovnej(m_navesti, m_katalog, s,
             {{12662, QStringLiteral("Z")}, {13117, qint32(2)}, {12014, CAoHodnotaNavesti()}});
}

// A sickness under the 2009 rules from Wednesday 20 January to Wednesday 10 March 2010, entered
// in January and carried into February by the pay run of January. January holds its first
// part, 20 to 31 January: a new case of sickness (12032, 12417, 12418), of no injury (12419 to
// 12421), continuing nothing (13053 "0"). February's parts go on from the absence carried from
// January's last day (13053 "1"): no new case; no family care began in either month (12034).
TEST_F(CBoUzivNavestiTest, SicknessCasesAndTheirContinuation)
{
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
    CBoMzdyStroj& s = spocitej(1, 2010, {Pomer{}}, [](CBoMzdyStroj& stroj) {
        pokracujDal(stroj);
        stroj.m_mesic.FindPomer(1)->AddPolozka(celyPolozka(6002, 12000, 0, 0x0002));
    });
    zadejNemoc09(s, InitDatum(2010, 1, 20), InitDatum(2010, 3, 10));
    UlozitOtevritSpocitat(s);
    const auto navaznost = [&](const COleDateTime& od) {
        CAoArgNavesti a;
        a.stroj = &s;
        a.pomerMes = s.GetPracMes()->FindPomer(1);
        for (const CBoNeprS& n : a.pomerMes->m_neprit)
            if (n.odkud == 0 && n.kod == kNemoc && n.zacatek == od) {
                a.mzda = &n;
                return hodnota(13053, a);
            }
        return CAoHodnotaNavesti();
    };
    porovnejPomer(m_navesti, m_katalog, s, 1,
                  {{12032, qint32(1)},
                   {12034, qint32(0)},
                   {12417, qint32(1)},
                   {12418, qint32(1)},
                   {12419, qint32(0)},
                   {12420, qint32(0)},
                   {12421, qint32(0)},
                   // 20 to 31 January: 12 calendar days.
                   {12422, qint32(12)}});
    EXPECT_TRUE(navaznost(InitDatum(2010, 1, 20)) == CAoHodnotaNavesti(QStringLiteral("0")));

    vyuctuj(s, 1, 2010);
    ASSERT_EQ(s.PrepocitatMesic(*s.GetPracMes()), 0);
    porovnejPomer(m_navesti, m_katalog, s, 1,
                  {{12032, qint32(0)},
                   {12034, qint32(0)},
                   {12417, qint32(0)},
                   {12418, qint32(0)},
                   // All 28 days of February.
                   {12422, qint32(28)}});
    EXPECT_TRUE(navaznost(InitDatum(2010, 2, 1)) == CAoHodnotaNavesti(QStringLiteral("1")));
}

// An exclusion from the headcount: the sickness of 16 to 20 March 2009 of a component summed
// with bit 0x08. Its end is known without a report; its start only in a report's run, from its
// from-date. A month without an exclusion: the null date (0) in the run's last month, empty in
// an earlier one.
TEST_F(CBoUzivNavestiTest, ExclusionFromTheHeadcount)
{
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
    CBoMzdyStroj& s = spocitej(3, 2009, {Pomer{}}, [](CBoMzdyStroj& stroj) {
        sectene(kNemoc);
        stroj.m_mesic.FindPomer(1)->AddNeprit(
            nemocCast(1, InitDatum(2009, 3, 16), InitDatum(2009, 3, 20), true));
    });
    const CAoHodnotaNavesti prazdna;
    porovnejPomer(m_navesti, m_katalog, s, 1,
                  {{12326, prazdna}, {12654, prazdna}, {12327, InitDatum(2009, 3, 20)}});
    m_navesti.SetPrvniObdobi(2009, 2);
    m_navesti.SetPosledniObdobi(2009, 3);
    porovnejPomer(m_navesti, m_katalog, s, 1,
                  {{12326, InitDatum(2009, 3, 16)},
                   {12654, qint32(20090316)},
                   {12327, InitDatum(2009, 3, 20)}});

    CBoMzdyStroj& bez = spocitejDva();
    porovnejPomer(m_navesti, m_katalog, bez, 1,
                  {{12326, nullDatum()}, {12654, qint32(0)}, {12327, prazdna}});
    m_navesti.SetPosledniObdobi(2009, 4);
    porovnejPomer(m_navesti, m_katalog, bez, 1, {{12326, prazdna}, {12654, prazdna}});
}

// A relation whose exclusion of February goes on through the whole of March: in the run's last
// month it has no start of its own and, still excluded at the month's end, the empty value
// rather than the null date; its end is that of the March item.
TEST_F(CBoUzivNavestiTest, AnExclusionGoingOnToTheEndHasNoStart)
{
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
    CBoMzdyStroj& s = spocitej(3, 2009, {Pomer{}}, [](CBoMzdyStroj& stroj) {
        sectene(kNemoc);
        stroj.m_mesic.FindPomer(1)->AddNeprit(
            nemocCast(1, InitDatum(2009, 3, 1), InitDatum(2009, 3, 31), true));
    });
    s.m_mesic.FindPomer(1)->m_pNavazNeprSum =
        nemocCast(1, InitDatum(2009, 2, 10), InitDatum(2009, 3, 31), true);
    m_navesti.SetPrvniObdobi(2009, 1);
    m_navesti.SetPosledniObdobi(2009, 3);
    const CAoHodnotaNavesti prazdna;
    porovnejPomer(m_navesti, m_katalog, s, 1,
                  {{12326, prazdna}, {12654, prazdna}, {12327, InitDatum(2009, 3, 31)}});
}

// The top-up to the minimum health base: 5 000 Kč for the full working time of March 2009 lies
// 8 000 - 5 000 = 3 000 Kč under the month's minimum base (the minimum wage of 8 000 Kč for the
// 22 counting days of 22). The health base is raised to 8 000; before the raise it is the wage,
// as the social base is.
TEST_F(CBoUzivNavestiTest, TopUpToTheMinimumHealthBase)
{
    CBoMzdyStroj& s = spocitej(3, 2009, 5000);
    porovnej(m_navesti, m_katalog, s,
             {{13101, qint32(3000)},
              {12285, qint32(8000)},
              {12287, qint32(5000)},
              {12286, qint32(5000)},
              {12288, qint32(5000)}});
    // The same of the one relation.
    porovnejPomer(m_navesti, m_katalog, s, 1,
                  {{12095, qint32(8000)}, {12276, qint32(5000)}, {12277, qint32(5000)}});
}

// Up to 2008 the bases before the raise are the relation's own base items: 5 000 Kč of wage
// in March 2008 and March 2007 is the base of both insurances before any raise to a minimum.
TEST_F(CBoUzivNavestiTest, BasesBeforeTheRaiseUpTo2008)
{
    for (const quint16 rok : {quint16(2007), quint16(2008)}) {
        SCOPED_TRACE(rok);
        CBoMzdyStroj& s = spocitej(3, rok, 5000);
        porovnejPomer(m_navesti, m_katalog, s, 1, {{12276, qint32(5000)}, {12277, qint32(5000)}});
    }
}

// Averages and daily bases of wage items in March 2010, with the average earnings of 120 Kč an
// hour fixed for relation 1. The holiday (a compensation) reads that average in each of the
// three average variables and has no daily base or benefit; a maternity benefit entered with
// its own daily base of 700.50 Kč (bit 0x20) shows it where the benefit's own average counts,
// the average earnings elsewhere; the salary (not an absence code) gives 0 and no daily base.
TEST_F(CBoUzivNavestiTest, AveragesAndDailyBasesOfWageItems)
{
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
    CBoMzdyStroj& s = spocitej(3, 2010, {Pomer{}}, pridejDovolenou2010);
    CBoPomerMes* mes = s.GetPracMes()->FindPomer(1);
    ASSERT_NE(mes, nullptr);
    const CBoNeprS* dovolena = nepr(*s.GetPracMes(), kDovolena, 1);
    const CBoMzdaS* plat = polozka(*s.GetPracMes(), 1, kPlat);
    ASSERT_NE(dovolena, nullptr);
    ASSERT_NE(plat, nullptr);
    CBoNeprS materska = nepritomnost(2450, 1, InitDatum(2010, 3, 1), InitDatum(2010, 3, 31));
    materska.informace = 0x20;
    materska.zapvyd = 700;
    materska.zapdes = 5000;
    const auto porovnejPolozku =
        [&](const CBoMzdaS& p,
            std::initializer_list<std::pair<qint32, CAoHodnotaNavesti>> pripady) {
            CAoArgNavesti a;
            a.stroj = &s;
            a.pomerMes = mes;
            a.mzda = &p;
            for (const auto& [id, ocekavano] : pripady) {
                SCOPED_TRACE(testing::Message() << p.kod << " " << id);
                const CAoHodnotaNavesti v = hodnota(id, a);
                EXPECT_TRUE(v == ocekavano) << v.ToVariant().toString().toStdString();
            }
        };
    porovnejPolozku(
        *dovolena,
        {{13033, 120.0}, {13082, 120.0}, {13083, 120.0}, {13038, qint32(0)}, {13039, qint32(0)}});
    // Its daily base 700.50 Kč in hundredths.
    porovnejPolozku(materska,
                    {{13033, 700.5}, {13082, 120.0}, {13083, 120.0}, {13038, qint32(70050)}});
    porovnejPolozku(*plat, {{13033, qint32(0)},
                            {13083, qint32(0)},
                            {13038, CAoHodnotaNavesti()},
                            {13039, CAoHodnotaNavesti()}});
}

// A sickness under the older rules from Monday 3 to Friday 14 March 2008 with assessable daily
// earnings of 611 Kč, paid by the employer: a case begun before June 2008 pays nothing for its
// first 3 days (3 to 5 March) and 60 % from the 4th (6 to 14 March). The reduced daily base
// counts 90 % up to 550 Kč and 60 % above it: 495 + 61 × 0.6 = 531.60, up to 532; 60 % =
// 319.20, up to 320 Kč a day, 32 000 in hundredths. The benefit's average as entered is 611 Kč; the
// continuation variable reads the linked average record (150.50 Kč, entered by the clerk as
// the relation's second average) where the benefit is marked to continue one, else the
// relation's average of 120 Kč.
TEST_F(CBoUzivNavestiTest, DailyBenefitAndLinkedAverageOfASicknessOf2008)
{
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
    CBoMzdyStroj& s = spocitej(3, 2008, {Pomer{}}, [](CBoMzdyStroj& stroj) {
        definuj(2400, 61, 0, CAoObdobi(3, 2008));
        CBoPomerMes& mes = *stroj.m_mesic.FindPomer(1);
        mes.AddPolozka(celyPolozka(6002, 12000, 0, 0x0002));
        mes.AddPolozka(celyPolozka(6002, 15050, 0, 0x0002, 2));
    });
    zadejNemocStara(s, InitDatum(2008, 3, 3), InitDatum(2008, 3, 14));
    UlozitOtevritSpocitat(s);
    CBoPomerMes* mes = s.GetPracMes()->FindPomer(1);
    ASSERT_NE(mes, nullptr);
    const CBoNeprS* bezDavky = nullptr;
    const CBoNeprS* davka = nullptr;
    for (const CBoNeprS& n : mes->m_neprit) {
        if (n.odkud != 0 || n.kod != 2400)
            continue;
        if (IsDatumEqual(n.zacatek, InitDatum(2008, 3, 3)))
            bezDavky = &n;
        if (IsDatumEqual(n.zacatek, InitDatum(2008, 3, 6)))
            davka = &n;
    }
    ASSERT_NE(bezDavky, nullptr);
    ASSERT_NE(davka, nullptr);
    const auto porovnejPolozku = [&](const CBoMzdaS& p, qint32 id, const CAoHodnotaNavesti& o) {
        SCOPED_TRACE(testing::Message() << id << " informace " << p.informace);
        CAoArgNavesti a;
        a.stroj = &s;
        a.pomerMes = mes;
        a.mzda = &p;
        const CAoHodnotaNavesti v = hodnota(id, a);
        EXPECT_TRUE(v == o) << v.ToVariant().toString().toStdString();
    };
    porovnejPolozku(*bezDavky, 13039, qint32(0));
    porovnejPolozku(*davka, 13039, qint32(32000));
    porovnejPolozku(*davka, 13033, 611.0);
    CBoNeprS navazna = *davka;
    navazna.informace = quint16(navazna.informace | 0x40);
    porovnejPolozku(navazna, 13082, 150.5);
    navazna.informace = quint16(navazna.informace & ~0x40);
    porovnejPolozku(navazna, 13082, 120.0);
}

// The year's maximum assessment base of 2009, 1 130 640 Kč, with a salary of 1 200 000 Kč in
// March and no earlier month stored: 1 200 000 - 1 130 640 = 69 360 Kč of the social and of the
// health base lie above it; the employee pays no pension premium of its own (3019), so nothing
// of a pension base. March's bases, stored with the month, reach the maximum. A salary of
// 20 000 Kč stays below it.
TEST_F(CBoUzivNavestiTest, BasesAboveTheYearsMaximum)
{
    CBoMzdyStroj& s = spocitej(3, 2009, 1200000);
    porovnejPomer(m_navesti, m_katalog, s, 1,
                  {{12697, qint32(69360)},
                   {12698, qint32(0)},
                   {12699, qint32(69360)},
                   {12695, qint32(1)},
                   {12696, qint32(1)}});
    CBoMzdyStroj& nizky = spocitej(3, 2009, 20000);
    porovnejPomer(m_navesti, m_katalog, nizky, 1,
                  {{12697, qint32(0)}, {12699, qint32(0)}, {12695, qint32(0)}, {12696, qint32(0)}});
}

// The minimum wage of March 2009: 8 000 Kč for the full month worked; a salary of 5 000 Kč that
// counts towards it (summation bit 0x80) is topped up by 3 000 Kč; 9 000 Kč needs none.
TEST_F(CBoUzivNavestiTest, MinimumWageOfARelation)
{
    for (const auto& [mzda, doplatek] : {std::pair{5000, 3000}, std::pair{9000, 0}}) {
        SCOPED_TRACE(mzda);
        CBoMzdyStroj& s =
            spocitej(3, 2009, {Pomer{1, mzda}}, [](CBoMzdyStroj&) { sectene(kPlat, 0x80); });
        porovnejPomer(m_navesti, m_katalog, s, 1,
                      {{13104, qint32(mzda)}, {13105, qint32(8000)}, {13103, qint32(doplatek)}});
    }
}

// The practice computed from a previous employment of 1 January 2000 to 31 December 2004,
// credited in full: 366 + 365 + 365 + 365 + 366 = 1 827 days, 5 years of 365 days and 2 days.
TEST_F(CBoUzivNavestiTest, ComputedPracticeOfARelation)
{
    CBoMzdyStroj& s = spocitej(3, 2009, {Pomer{}}, [](CBoMzdyStroj& stroj) {
        // Entered as the practice list enters a new period.
        stroj.m_pomery.front().AddPraxe(true, 0, QStringLiteral("Pila Brno"),
                                        QStringLiteral("Účetní"), QString(), InitDatum(2000, 1, 1),
                                        InitDatum(2004, 12, 31), CAoPomerPraxS::kVzdelaniNezadano,
                                        CAoPomerPraxS::kKraceniPlne, 0, 0);
    });
    porovnejPomer(m_navesti, m_katalog, s, 1, {{12700, qint32(5)}, {12701, qint32(2)}});
}

// Cases that begin within March 2009: a work injury from Monday 9 to Friday 13 March (5
// calendar days: counted also among those of more than 3 days) and family care from Monday 16
// to Wednesday 18 March.
TEST_F(CBoUzivNavestiTest, InjuryAndFamilyCareBeginningInTheMonth)
{
    CBoMzdyStroj& s = spocitej(3, 2009, {Pomer{}}, [](CBoMzdyStroj& stroj) {
        CBoPomerMes& mes = *stroj.m_mesic.FindPomer(1);
        mes.AddNeprit(nepritomnost(2402, 1, InitDatum(2009, 3, 9), InitDatum(2009, 3, 13)));
        mes.AddNeprit(nepritomnost(2406, 1, InitDatum(2009, 3, 16), InitDatum(2009, 3, 18)));
    });
    porovnejPomer(m_navesti, m_katalog, s, 1,
                  {{12417, qint32(1)},
                   {12418, qint32(0)},
                   {12419, qint32(1)},
                   {12420, qint32(1)},
                   {12421, qint32(0)},
                   {12425, qint32(5)},
                   {12034, qint32(1)},
                   {12032, qint32(1)}});
}

// The premium discount of September 2009 for a relation of 20 000 Kč running the whole month:
// the discount base is the limit 27 100 less the base 20 000 = 7 100 Kč; the discount the
// smaller of 3.30 % of 7 100 = 234.30, rounded up to 235 Kč, and 25 % of the base, 5 000 Kč:
// 235 Kč, kept in hundredths. The relation's variables give the employee month's figures.
TEST_F(CBoUzivNavestiTest, PremiumDiscountOf2009)
{
    CBoMzdyStroj& s = spocitej(9, 2009, 20000);
    porovnej(m_navesti, m_katalog, s,
             {{12680, qint32(20000)}, {12681, qint32(7100)}, {12682, qint32(23500)}});
    porovnejPomer(m_navesti, m_katalog, s, 1,
                  {{12678, qint32(1)},
                   {12683, qint32(20000)},
                   {12684, qint32(7100)},
                   {12685, qint32(23500)}});
    // In March 2009 no discount is claimed yet.
    CBoMzdyStroj& brezen = spocitej(3, 2009, 20000);
    porovnej(m_navesti, m_katalog, brezen, {{12680, qint32(0)}, {12682, qint32(0)}});
}

// A work injury of 4 days, Wednesday 25 to Saturday 28 February 2009, viewed as a past month
// once March is the month worked on: counted among the injuries of more than 3 days only when
// March goes on with it (1 to 3 March under the same certificate: 4 + 3 days).
TEST_F(CBoUzivNavestiTest, AWorkInjuryOfMoreThanThreeDaysGoesOnIntoTheNextMonth)
{
    for (const bool pokracuje : {true, false}) {
        SCOPED_TRACE(pokracuje);
        CBoMzdyStroj& s = spocitej(2, 2009, {Pomer{}}, [](CBoMzdyStroj& stroj) {
            pokracujDal(stroj);
            CBoNeprS uraz = nepritomnost(2402, 1, InitDatum(2009, 2, 25), InitDatum(2009, 2, 28));
            uraz.doklad_cislo = 555;
            stroj.m_mesic.FindPomer(1)->AddNeprit(uraz);
        });
        vyuctuj(s, 2, 2009);
        if (pokracuje) {
            CBoNeprS dalsi = nepritomnost(2402, 2, InitDatum(2009, 3, 1), InitDatum(2009, 3, 3));
            dalsi.doklad_cislo = 555;
            s.m_mesic.FindPomer(1)->AddNeprit(dalsi);
        }
        UlozitOtevritSpocitat(s);
        m_stav->SelectMinuleObdobi(CAoObdobi(2, 2009));
        CBoPracMes* unor = s.GetPracMes(true);
        ASSERT_NE(unor, nullptr);
        ASSERT_EQ(unor->GetObdobi(), CAoObdobi(2, 2009));
        CAoArgNavesti a;
        a.stroj = &s;
        a.pomerMes = unor->FindPomer(1);
        ASSERT_NE(a.pomerMes, nullptr);
        EXPECT_TRUE(hodnota(12419, a) == CAoHodnotaNavesti(qint32(1)));
        EXPECT_TRUE(hodnota(12420, a) == CAoHodnotaNavesti(qint32(pokracuje ? 1 : 0)));
        m_stav->ResetObdobi();
        s.ClosePracovnik();
    }
}

// The person data of the employee: education by the code lists' short names, the JKOV text,
// phones with their kinds (kind 8 has no text), the soldier flag; and the validity of the
// disability decision at the end of March 2009: of the kind-2 records 1.1.2005-31.12.2006 and
// 1.1.2007 (open), the later, open one; a record beginning after March does not count.
TEST_F(CBoUzivNavestiTest, PersonDataAndTheDisabilityDecision)
{
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
    CDaoZulpasDataFirma& data = *CBoCasovyStav::ProgramovyStav()->GetData<CDaoZulpasDataFirma>();
    const qint32 firma = CBoCasovyStav::ProgramovyStav()->GetFirmaId();
    data.InsertUzivCiselnik(firma, 20, 3, QStringLiteral("Vysokoškolské"), QStringLiteral("V;7"),
                            {}, 0);
    data.InsertUzivCiselnik(firma, 21, 4, QStringLiteral("Ekonomie"), QStringLiteral("62;x"), {},
                            0);
    const auto rozhodnuti = [](qint16 druh, const COleDateTime& od, const COleDateTime& do_) {
        CAoPojistitelS r;
        r.druh_cssz = druh;
        r.plati_od = od;
        r.plati_do = do_;
        return r;
    };
    CBoMzdyStroj& s = spocitej(3, 2009, {Pomer{}}, [&](CBoMzdyStroj& stroj) {
        CAoPerson& o = stroj.m_person;
        o.osd_vzdel_kod = CAoUzivCiselnik::MakeKod(20, 3);
        o.osd_oborv_kod = CAoUzivCiselnik::MakeKod(21, 4);
        o.osd_jkov = QStringLiteral("7645T");
        o.osd_telefon1 = QStringLiteral("222 111 000");
        o.osd_telefon1_typ = 3;
        o.osd_telefon2 = QStringLiteral("602 000 111");
        o.osd_telefon2_typ = 8;
        o.osd_vojak = 1;
    });
    // The decisions as the engine holds them (not stored).
    s.m_pojistitele = {rozhodnuti(2, InitDatum(2005, 1, 1), InitDatum(2006, 12, 31)),
                       rozhodnuti(2, InitDatum(2007, 1, 1), InitDatumNull()),
                       rozhodnuti(1, InitDatum(2008, 1, 1), InitDatum(2010, 12, 31)),
                       rozhodnuti(2, InitDatum(2009, 4, 1), InitDatum(2011, 12, 31))};
    CAoArgNavesti a;
    a.stroj = &s;
    porovnejPracovnika(a, {{12009, QStringLiteral("V")},
                           {12132, QStringLiteral("V")},
                           {12010, QStringLiteral("62")},
                           {12213, QStringLiteral("7645T")},
                           {12353, QStringLiteral("222 111 000")},
                           {12354, QStringLiteral("602 000 111")},
                           {12355, QStringLiteral("Osobní mobilní telefon")},
                           {12356, QString()},
                           {12233, quint8(1)},
                           {13147, InitDatum(2007, 1, 1)}});
    EXPECT_FALSE(m_navesti.GetHodnotaPracovnik(13148, a).ToVariant().toDate().isValid());
    // With only the first record the decision is that one's, to its end.
    s.m_pojistitele.resize(1);
    EXPECT_TRUE(m_navesti.GetHodnotaPracovnik(13147, a) ==
                CAoHodnotaNavesti(InitDatum(2005, 1, 1)));
    EXPECT_TRUE(m_navesti.GetHodnotaPracovnik(13148, a) ==
                CAoHodnotaNavesti(InitDatum(2006, 12, 31)));
}

// The master data of relation 1 in March 2009 by the firm's code lists: its kind "0" (written
// "9" by the survey's variable), duration, qualification, start, end, activity and wage law
// (kind 2: state administration); the management flag (0x20), the status code 12 and the
// tariff raise; without a health-insurer registration the insurer's code has no value.
TEST_F(CBoUzivNavestiTest, MasterDataOfARelation)
{
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
    CDaoZulpasDataFirma& data = *CBoCasovyStav::ProgramovyStav()->GetData<CDaoZulpasDataFirma>();
    const qint32 firma = CBoCasovyStav::ProgramovyStav()->GetFirmaId();
    const auto polozka = [&](quint8 seznam, quint8 cislo, const char* text) {
        data.InsertUzivCiselnik(firma, seznam, cislo, QStringLiteral("položka"),
                                QString::fromUtf8(text), {}, 0);
        return CAoUzivCiselnik::MakeKod(seznam, cislo);
    };
    const quint16 druh = polozka(9, 3, "0;x");
    const quint16 doba = polozka(10, 1, "2;neurčitá");
    const quint16 kvalif = polozka(11, 4, "Q4");
    const quint16 nastup = polozka(13, 1, "N1");
    const quint16 konec = polozka(14, 2, "K2");
    const quint16 cinnost = polozka(15, 5, "C5");
    const quint16 zakon = quint16(CAoUzivCiselnik::MakeKod(16, 2));
    data.InsertUzivCiselnik(firma, 16, 2, QStringLiteral("zákon"), QStringLiteral("Z2"), {}, 0);
    CBoMzdyStroj& s = spocitej(3, 2009, {Pomer{}}, [&](CBoMzdyStroj& stroj) {
        CAoPracPomerS& p = stroj.m_pomery.front();
        p.pprac_kod = druh;
        p.tdoba_kod = doba;
        p.kvalif_kod = kvalif;
        p.nastup_kod = nastup;
        p.konec_kod = konec;
        p.prcin_kod = cinnost;
        p.plzak_kod = zakon;
        p.icse = 12;
        p.zapoc_trvale |= 0x20;
        p.tarzv_kod = 1;
    });
    porovnejPomer(m_navesti, m_katalog, s, 1,
                  {{12151, QStringLiteral("0")},
                   {12022, QStringLiteral("9")},
                   {12152, QStringLiteral("2")},
                   {12023, QStringLiteral("2")},
                   {12153, QStringLiteral("Q4")},
                   {12154, QStringLiteral("N1")},
                   {12656, QStringLiteral("K2")},
                   {12027, QStringLiteral("K2")},
                   {12324, QStringLiteral("C5")},
                   {12397, QStringLiteral("Z2")},
                   {12020, qint32(1)},
                   {12021, qint32(1)},
                   {12347, QStringLiteral("A")},
                   {12352, QStringLiteral("0012")},
                   {12178, qint32(1)},
                   {12028, QStringLiteral("0")},
                   {12190, QStringLiteral("0")},
                   {12135, QString()},
                   {12439, CAoHodnotaNavesti()}});
}

// The salary survey's codes of one relation in March 2009. Relation 1 (since 1 January 2005,
// open-ended) carries its own status code 31, a salary class 7 grade 3 without tariff items,
// state administration (relation kind 2) and item 6002 of 125 Kč; relation 2 (half time, 240
// of 480 minutes, fixed-term to 30 June 2009) the tariff-raise kind 25 in its item 6000.
TEST_F(CBoUzivNavestiTest, SurveyCodesOfARelation)
{
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
    CDaoZulpasDataFirma& data = *CBoCasovyStav::ProgramovyStav()->GetData<CDaoZulpasDataFirma>();
    const qint32 firma = CBoCasovyStav::ProgramovyStav()->GetFirmaId();
    data.InsertUzivCiselnik(firma, 12, 25, QStringLiteral("Státní správa"), QStringLiteral("S25"),
                            {}, 0);
    data.InsertUzivCiselnik(firma, 9, 1, QStringLiteral("Pracovní poměr"), QStringLiteral("1;x"),
                            {}, 0);
    data.InsertUzivCiselnik(firma, 2, 5, QStringLiteral("Slovensko"), QStringLiteral("SK;703"), {},
                            0);
    CDaoUtvarHodnoty hodnoty;
    hodnoty.utvnazev = QStringLiteral("Pobočka");
    hodnoty.stat_nuts = QStringLiteral("CZ0102\nPraha 2");
    const qint32 pobocka = data.InsertUtvar(true, firma, hodnoty);
    CBoCasovyStav::ProgramovyStav()->GetStavStat().SetTexts(
        false, 2009, {QStringLiteral("CZ0611"), {}, {}, {}, {}});
    Pomer polovicni;
    polovicni.cislo = 2;
    polovicni.mzda = 10000;
    polovicni.sjednany = 240;
    CBoMzdyStroj& s = spocitej(3, 2009, {Pomer{}, polovicni}, [](CBoMzdyStroj& stroj) {
        stroj.m_pracovnik.obcan_kod = CAoUzivCiselnik::MakeKod(2, 5);
        CAoPracPomerS& p1 = stroj.m_pomery.front();
        p1.kzam = QStringLiteral(" 2422 ");
        p1.icse = 31;
        p1.platova_trida = 7;
        p1.platovy_stupen = 3;
        p1.plzak_kod = 2;
        p1.pprac_kod = CAoUzivCiselnik::MakeKod(9, 1);
        stroj.m_pomery.back().prackon = InitDatum(2009, 6, 30);
        stroj.m_mesic.FindPomer(1)->AddPolozka(celyPolozka(6002, 12500, 0, 0x0002));
    });
    // The employee's state: the first field of its code-list item.
    porovnejPomer(m_navesti, m_katalog, s, 0, {{17033, QStringLiteral("SK")}});
    // The tariff-raise kind as the clerk sets it in the computed month's item 6000.
    s.GetPracMes()->FindPomer(2)->FindPolozka6000()->pocdal |= 25 << 16;
    const QString id = QString::number(s.GetPracovnikId()).rightJustified(7, u'0');
    const CAoHodnotaNavesti prazdna;
    // 17225: 4 years to 1 January 2009 and 89 days to 31 March: 400 + 8 900 / 365 = 424.
    // 17131: 5 x 480 and 5 x 240 minutes, at most the full 5 x 480.
    // 17690: no department of the month: the firm's CZ0611 renamed CZ0631.
    porovnejPomer(m_navesti, m_katalog, s, 1,
                  {{17013, QStringLiteral("2422")},
                   {17091, QStringLiteral("0031")},
                   {17125, qint32(1)},
                   {17127, qint32(7)},
                   {17128, qint32(3)},
                   {17130, QStringLiteral("10")},
                   {17131, qint32(2400)},
                   {17165, qint32(12500)},
                   {17216, qint32(0)},
                   {17225, qint32(424)},
                   {17690, QStringLiteral("CZ0631")},
                   {18126, CAoHodnotaNavesti(id + QStringLiteral("-01"))},
                   // No tariff: neither the tariff nor a bonus beside it.
                   {17138, prazdna},
                   {17139, prazdna}});
    porovnejPomer(m_navesti, m_katalog, s, 2,
                  {{17013, QString()},
                   {17091, QStringLiteral("1112")},
                   {17125, qint32(1)},
                   {17127, prazdna},
                   {17128, prazdna},
                   {17129, QStringLiteral("S25")},
                   {17130, QStringLiteral("0")},
                   {17131, qint32(1200)},
                   {17165, qint32(0)},
                   {18126, CAoHodnotaNavesti(id + QStringLiteral("-02"))}});
    // The firm's own district code of the survey is renamed as the relation's is.
    EXPECT_TRUE(m_navesti.GetHodnotaFirma(17179) == CAoHodnotaNavesti(QStringLiteral("CZ0631")));
    // The salary as a tariff of statistics mask 32 (20 000) with no bonus: the bonus shows 0
    // beside it; a salary that is also the personal bonus (mask 1) shows it.
    CBoSlozkyStav& katalog = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
    CAoPopisSlozka popis;
    ASSERT_TRUE(katalog.FindPopis(kPlat, popis));
    popis.infstatist = 32;
    katalog.SetPopis(kPlat, popis);
    porovnejPomer(m_navesti, m_katalog, s, 1,
                  {{17138, qint32(20000)}, {17139, qint32(0)}, {17143, qint32(0)}});
    popis.infstatist = 32 | 1;
    katalog.SetPopis(kPlat, popis);
    porovnejPomer(m_navesti, m_katalog, s, 1, {{17139, qint32(20000)}, {17140, qint32(0)}});
    // Status by kind when no code is given: flag 0x08, then open-ended.
    CAoPracPomerS& p1 = s.m_pomery.front();
    p1.icse = 0;
    p1.zapoc_trvale |= 0x08;
    porovnejPomer(m_navesti, m_katalog, s, 1, {{17091, QStringLiteral("1121")}});
    p1.zapoc_trvale &= ~0x08;
    p1.plzak_kod = 0;
    porovnejPomer(m_navesti, m_katalog, s, 1,
                  {{17091, QStringLiteral("1111")}, {17125, qint32(2)}});
    // The month's department with a place of work of its own: Prague 2 reads as Prague.
    s.GetPracMes()->InsertPolozka(celyPolozka(6100, pobocka, pobocka, 0x0200));
    porovnejPomer(m_navesti, m_katalog, s, 1, {{17690, QStringLiteral("CZ0100")}});
}

// The survey's weekly working time of a relation whose item 6000 gives the proportional
// kind 40: 240 of the regime's 480 minutes a day, the relation's own set day 450 minutes. By
// hand: the share 240 x 10 000 / 480 = 5 000, of the set week 5 x 450 = 2 250 gives 1 125,
// below the full week 2 250 (five times the agreed 240 would give 1 200).
TEST_F(CBoUzivNavestiTest, SurveysWeeklyTimeOfAProportionalRelation)
{
    Pomer podil;
    podil.sjednany = 240;
    podil.druh = 40;
    CBoMzdyStroj& s = spocitej(
        3, 2009, {podil}, [](CBoMzdyStroj& stroj) { stroj.m_pomery.front().stan_pdoba = 450; });
    porovnejPomer(m_navesti, m_katalog, s, 1, {{17131, qint32(1125)}});
}

// The working-time fund of the same relation, weekly and daily, is that weekly time too: 1 125
// minutes a week and 1 125 / 5 = 225 a day (five times the agreed 240 would give 1 200 and 240).
TEST_F(CBoUzivNavestiTest, TheWorkingTimeFundOfAProportionalRelation)
{
    Pomer podil;
    podil.sjednany = 240;
    podil.druh = 40;
    CBoMzdyStroj& s = spocitej(
        3, 2009, {podil}, [](CBoMzdyStroj& stroj) { stroj.m_pomery.front().stan_pdoba = 450; });
    porovnejPomer(m_navesti, m_katalog, s, 1, {{12024, qint32(1125)}, {12258, qint32(225)}});
}

// The place-of-work codes the survey knows: Prague's districts read as Prague, two regions'
// old district codes as their current ones; anything else as it stands.
TEST(PlaceOfWorkCodeTest, OldAndDistrictCodes)
{
    const std::pair<const char*, const char*> pripady[] = {
        {"CZ010", "CZ0100"},  {"CZ0101", "CZ0100"}, {"CZ010F", "CZ0100"}, {"CZ010G", "CZ010G"},
        {"CZ0611", "CZ0631"}, {"CZ0615", "CZ0635"}, {"CZ0616", "CZ0616"}, {"CZ0621", "CZ0641"},
        {"CZ0627", "CZ0647"}, {"CZ0628", "CZ0628"}, {"CZ0100", "CZ0100"}, {"", ""}};
    for (const auto& [kod, ocekavano] : pripady)
        EXPECT_EQ(PrevedKodOkresu(QString::fromLatin1(kod)), QString::fromLatin1(ocekavano)) << kod;
}

// The accounted gross wage of a relation month is its salary (relation 1: 20 000, relation 2:
// 10 000); over the employee the two add up to 30 000; the month's premiums are no part of it.
TEST_F(CBoUzivNavestiTest, AccountedGrossWageOfEachRelation)
{
    CBoMzdyStroj& s = spocitejDva();
    porovnejPomer(m_navesti, m_katalog, s, 1, {{12107, qint32(20000)}});
    porovnejPomer(m_navesti, m_katalog, s, 2, {{12107, qint32(10000)}});
    porovnejPomer(m_navesti, m_katalog, s, 0, {{12107, qint32(30000)}});
}

// The relation's averages for the labour office from its average hourly earnings 125.50 Kč
// (item 6002) at 480 minutes a day: 480 x 21.74 / 60 = 173.92 hours a month, so the gross month
// is 125.50 x 173.92 = 21 826.96, 21 827 Kč. The net month of 2009 with the signed declaration:
// the employee's 6.5 % (1 418.76, 1 419) and 4.5 % (982.22, 983) leave 19 425; the tax base adds
// the employer's 25 % (5 456.75, 5 457) and 9 % (13.5 % of 21 827 is 2 946.65, 2 947, less its
// third 983: 1 964) to 29 248, rounded up to 29 300, whose 15 % is 4 395; with the taxpayer's
// relief 2 070 the net month is 19 425 - 4 395 + 2 070 = 17 100 Kč, and an hour of it
// 17 100 / 173.92 = 98.32 Kč.
TEST_F(CBoUzivNavestiTest, AveragesOfTheRelationForTheLabourOffice)
{
    CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
    CBoMzdyStroj& s = spocitej(3, 2009, {Pomer{}}, [](CBoMzdyStroj& stroj) {
        stroj.m_mesic.FindPomer(1)->AddPolozka(celyPolozka(6002, 12550, 0, 0x0002));
    });
    porovnejPomer(m_navesti, m_katalog, s, 1,
                  {{12658, qint32(2182700)}, {12165, qint32(1710000)}, {12657, qint32(9832)}});
}
