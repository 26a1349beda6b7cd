// The rows of the employee monthly lists on a month computed through the payroll engine: one
// employee with one relation paid 20 000 Kč a month, saved, opened again and computed.

#include "views/CBoSeznamyRadky.h"

#include "../payroll/engine/CelyMesicFixture.h"
#include "SeznamyFixture.h"
#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoOrganizace.h"
#include "common/CBoSrazkaS.h"
#include "common/DatumInline.h"
#include "db/CDaoZulpasDataFirma.h"
#include "payroll/core/CBoValutyStav.h"

#include <gtest/gtest.h>

namespace {

class SeznamyRadkyTest : public SeznamyFixture
{
protected:
    std::vector<SeznamyRadek> radky(int viewId, qint16 pomer = 1, quint16 volby = 0,
                                    quint8 prava = 0)
    {
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        CBoSeznamyRadky builder(CBoFormKontext(*CBoCasovyStav::ProgramovyStav()), s,
                                *s.GetPracMes());
        CBoSeznamyRadky::Vstup vstup;
        vstup.viewId = viewId;
        vstup.pomer = pomer;
        vstup.volby = volby;
        vstup.prava = prava;
        vstup.obdobiPohledu = CBoCasovyStav::ProgramovyStav()->GetObdobi();
        return builder.Radky(vstup);
    }

    static std::vector<quint16> kody(const std::vector<SeznamyRadek>& r)
    {
        std::vector<quint16> k;
        for (const SeznamyRadek& x : r)
            k.push_back(x.zaznam.kod);
        return k;
    }

    static const SeznamyRadek* najdi(const std::vector<SeznamyRadek>& r, quint16 kod,
                                     qint16 pomer = -1)
    {
        for (const SeznamyRadek& x : r)
            if (x.zaznam.kod == kod && (pomer < 0 || x.zaznam.pomer == pomer))
                return &x;
        return nullptr;
    }
    // The rows of a list that ends with the statement would leave the pointer dangling.
    static const SeznamyRadek* najdi(std::vector<SeznamyRadek>&& r, quint16 kod,
                                     qint16 pomer = -1) = delete;
};

// The tax list opens with the two authorities, lists the employee's own items, then each
// relation under its header with the relation's number on every row and indent 2.
TEST_F(SeznamyRadkyTest, TaxListBeginsWithTheAuthoritiesAndGroupsTheRelation)
{
    mesic(3, 2009);
    const std::vector<SeznamyRadek> r = radky(CBoSeznamyRadky::kDane);
    ASSERT_GE(r.size(), 3u);
    EXPECT_EQ(r[0].zaznam.kod, 10003);
    EXPECT_EQ(r[0].texty.value(0), "Správa sociálního zabezpečení");
    EXPECT_EQ(r[1].zaznam.kod, 10002);
    EXPECT_EQ(r[1].texty.value(0), "Zdravotní pojišťovna");
    // No organisation is assigned: the authority texts stay empty.
    EXPECT_EQ(r[0].texty.value(1), "");
    // 7 columns and "Oprava"
    for (const SeznamyRadek& x : r)
        EXPECT_EQ(x.texty.size(), 8) << x.zaznam.kod;

    const SeznamyRadek* hlavicka = najdi(r, CAoSeznamyRadek::kKodPomer);
    ASSERT_NE(hlavicka, nullptr);
    EXPECT_EQ(hlavicka->zaznam.pomer, 1);
    EXPECT_EQ(hlavicka->ikona, 363);
    EXPECT_EQ(hlavicka->texty.value(0), "Hlavní poměr");
    EXPECT_EQ(hlavicka->texty.value(2), FormatDatum(InitDatum(2005, 1, 1)));
    // A relation in sickness insurance takes part from 2009.
    EXPECT_EQ(hlavicka->texty.value(5), "ZAM. S ÚČASTÍ");
    const auto pozice = size_t(hlavicka - r.data());
    for (size_t i = 2; i < pozice; ++i) {
        EXPECT_EQ(r[i].zaznam.pomer, 0);
        EXPECT_EQ(r[i].odsazeni, 0);
    }
    // The employee's social insurance 3016: 6.5 % of 20 000 = 1 300 Kč in "Daň" from 2009.
    const SeznamyRadek* soc = najdi(r, 3016, 0);
    ASSERT_NE(soc, nullptr);
    EXPECT_EQ(soc->texty.value(0), "Sociální pojištění");
    EXPECT_EQ(soc->ikona, 398);
    EXPECT_EQ(soc->texty.value(6), "1 300 ");
    // From 2009 the employee row shows its base (pocjed, 20 000 Kč) as the rate column and
    // leaves the 2008 columns empty.
    EXPECT_EQ(soc->texty.value(1), "20 000 ");
    EXPECT_EQ(soc->texty.value(4), "");
    EXPECT_EQ(soc->texty.value(5), "");
    // The relation's row: the amount under "Základ daně", nothing under "Daň".
    const SeznamyRadek* socPomer = najdi(r, 3016, 1);
    ASSERT_NE(socPomer, nullptr);
    EXPECT_EQ(socPomer->texty.value(5), "1 300 ");
    EXPECT_EQ(socPomer->texty.value(6), "");
    // The relation's rows: each insurance group led by its head.
    std::vector<quint16> pomerove;
    for (size_t i = pozice + 1; i < r.size() && r[i].zaznam.pomer == 1; ++i) {
        EXPECT_EQ(r[i].odsazeni, 2);
        EXPECT_EQ(r[i].ikona, 363);
        pomerove.push_back(r[i].zaznam.kod);
    }
    for (const quint16 hlava : {quint16(3016), quint16(3019), quint16(3025)}) {
        const auto it = std::find_if(pomerove.begin(), pomerove.end(), [hlava](quint16 k) {
            return CBoSlozkyStav::IsDanovaSkupina(k, hlava);
        });
        if (it != pomerove.end()) {
            EXPECT_EQ(*it, hlava);
        }
    }
}

// The authority rows name the social security office of the month's item 6101 by its code and
// the health insurer of item 6100 by its code and short name; then their place and address.
TEST_F(SeznamyRadkyTest, AuthorityRowNamesTheOffice)
{
    const auto vlozit = [](quint8 druh, const char* nazev, const char* zkratka, const char* kod,
                           const char* misto) {
        CAoOrganizace o;
        o.druh = druh;
        o.nazev = QString::fromUtf8(nazev);
        o.zkratka = QString::fromUtf8(zkratka);
        o.ico_kod = QString::fromUtf8(kod);
        o.misto = QString::fromUtf8(misto);
        CAoAdresa a;
        a.obec = QString::fromUtf8(misto);
        const qint32 id =
            CBoCasovyStav::ProgramovyStav()->GetData<CDaoZulpasDataFirma>()->InsertOrganizace(
                CBoCasovyStav::ProgramovyStav()->GetFirmaId(), true, false, o, 0, a,
                CAoBankSpojeni());
        EXPECT_NE(id, 0);
        return id;
    };
    const qint32 urad = vlozit(3, "OSSZ Brno-venkov", "", "0712", "Brno");
    mesic(3, 2009, [urad](CBoMzdyStroj& s) { s.m_mesic.InsertPolozka(celyPolozka(6101, urad)); });
    std::vector<SeznamyRadek> r = radky(CBoSeznamyRadky::kDane);
    ASSERT_GE(r.size(), 2u);
    EXPECT_EQ(r[0].texty.value(1), "0712");
    EXPECT_EQ(r[0].texty.value(2), "Brno");
    EXPECT_TRUE(r[0].texty.value(3).contains(QStringLiteral("Brno")))
        << r[0].texty.value(3).toStdString();
    // No health insurer is assigned.
    EXPECT_EQ(r[1].texty.value(1), "");

    const qint32 pojistovna = vlozit(2, "Všeobecná zdravotní pojišťovna ČR", "VZP", "111", "Praha");
    // The month's department assignment names the health insurer in its `pocjed`.
    mesic(3, 2009, [pojistovna](CBoMzdyStroj& s) {
        CBoMzdaS zarazeni = celyPolozka(6100, 0);
        zarazeni.pocjed = pojistovna;
        s.m_mesic.InsertPolozka(zarazeni);
    });
    r = radky(CBoSeznamyRadky::kDane);
    ASSERT_GE(r.size(), 2u);
    EXPECT_EQ(r[1].texty.value(1), "(111) VZP");
    EXPECT_EQ(r[1].texty.value(2), "Praha");
}

// 2008 shows no participation texts. In 2009 a relation outside sickness insurance does not
// take part as an employment; its month still carries the social mark of item 6000 ("MĚS. S
// ÚČASTÍ") until the mark is taken away too ("BEZ ÚČASTI").
TEST_F(SeznamyRadkyTest, RelationHeaderParticipationByYear)
{
    mesic(3, 2008);
    const std::vector<SeznamyRadek> dane = radky(CBoSeznamyRadky::kDane);
    const SeznamyRadek* h = najdi(dane, CAoSeznamyRadek::kKodPomer);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->texty.value(4), "");
    EXPECT_EQ(h->texty.value(5), "");
    CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef().ResetPracovnik();

    CBoMzdyStroj& s =
        mesic(3, 2009, [](CBoMzdyStroj& s) { s.m_pomery.front().zapoc_mesice = 0x0020; });
    std::vector<SeznamyRadek> r = radky(CBoSeznamyRadky::kSlevy);
    h = najdi(r, CAoSeznamyRadek::kKodPomer);
    ASSERT_NE(h, nullptr);
    // The relief list has six columns and "Oprava"; participation in its column 4.
    EXPECT_EQ(h->texty.size(), 7);
    EXPECT_EQ(h->texty.value(4), "MĚS. S ÚČASTÍ");
    s.GetPracMes()->FindPomer(1)->FindPolozka6000()->informace &= ~0x0200;
    r = radky(CBoSeznamyRadky::kSlevy);
    h = najdi(r, CAoSeznamyRadek::kKodPomer);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->texty.value(4), "BEZ ÚČASTI");
}

// Which codes each list takes: 3015 and 3034 never at the employee level, the reliefs 3100 to
// 3106 only in their own list and 3102 to 3104 nowhere.
TEST_F(SeznamyRadkyTest, EmployeeLevelCodesGoToTheirList)
{
    CBoMzdyStroj& s = mesic(3, 2009);
    CBoPracMes& m = *s.GetPracMes();
    for (const quint16 kod : {3015, 3034, 3101, 3102, 3106})
        m.m_dane.push_back(celyPolozka(kod, 10));
    std::vector<quint16> dane;
    for (const SeznamyRadek& x : radky(CBoSeznamyRadky::kDane))
        if (x.zaznam.pomer == 0)
            dane.push_back(x.zaznam.kod);
    for (const quint16 kod : {3015, 3034, 3101, 3102, 3106})
        EXPECT_EQ(std::count(dane.begin(), dane.end(), kod), 0) << kod;
    const std::vector<quint16> slevy = kody(radky(CBoSeznamyRadky::kSlevy));
    EXPECT_EQ(std::count(slevy.begin(), slevy.end(), 3101), 1);
    EXPECT_EQ(std::count(slevy.begin(), slevy.end(), 3106), 1);
    EXPECT_EQ(std::count(slevy.begin(), slevy.end(), 3102), 0);
}

// The working-time row, "Neexistuje" for a missing average, no 6003 row from 2009.
TEST_F(SeznamyRadkyTest, AbsenceListStartsWithWorkingTimeAndAverages)
{
    mesic(3, 2009);
    const std::vector<SeznamyRadek> r = radky(CBoSeznamyRadky::kNahrady);
    ASSERT_GE(r.size(), 2u);
    EXPECT_EQ(r[0].zaznam.kod, 6000);
    // pay form 0 (monthly), a five-day week
    EXPECT_EQ(r[0].texty.value(5), "Měsíční");
    EXPECT_EQ(r[0].texty.value(6), "Týdenní plný");
    // March 2009: 22 working days of 8 hours = 176 hours; 22 days (44 halves).
    EXPECT_TRUE(r[0].texty.value(1).contains("176")) << r[0].texty.value(1).toStdString();
    EXPECT_TRUE(r[0].texty.value(2).contains("22")) << r[0].texty.value(2).toStdString();
    EXPECT_EQ(r[1].zaznam.kod, 6002);
    const std::vector<quint16> k = kody(r);
    EXPECT_EQ(std::count(k.begin(), k.end(), 6003), 0);
}

// The ZTP/P text of a child relief (method 103) changed with 2010.
TEST_F(SeznamyRadkyTest, DisabilityCardTextByYear)
{
    for (const auto& [rok, text] :
         {std::pair<quint16, const char*>{2009, "průkaz ZTP/P"},
          std::pair<quint16, const char*>{2010, "invalidita+průkaz ZTP/P"}}) {
        CBoMzdyStroj& s = mesic(3, rok, [rok = rok](CBoMzdyStroj&) {
            definuj(3036, 103, 0, CAoObdobi(3, rok));
            pojmenuj(3036, "Sleva na dítě ZTP/P");
        });
        CBoMzdaS sleva = celyPolozka(3036, 500);
        sleva.pocjed = 1;
        s.GetPracMes()->m_dane.push_back(sleva);
        const std::vector<SeznamyRadek> dane = radky(CBoSeznamyRadky::kDane);
        const SeznamyRadek* r = najdi(dane, 3036, 0);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->texty.value(1), QString::fromUtf8(text)) << rok;
        s.ResetPracovnik();
    }
}

TEST_F(SeznamyRadkyTest, MissingAverageReadsNeexistujeAnd2008HasAssessableEarnings)
{
    CBoMzdyStroj& s = mesic(3, 2008);
    CBoPomerMes& pm = *s.GetPracMes()->FindPomer(1);
    pm.m_polozky.remove_if([](const CBoMzdaS& p) { return p.kod == 6002 || p.kod == 6003; });
    CBoMzdaS vydelek = celyPolozka(6003, 123, 0, 0x02 | 0x04);
    vydelek.pocdal = 4500;
    vydelek.cislo_stred = CBoMzdyStroj::PackDatum3014(InitDatum(2007, 1, 1));
    pm.m_polozky.push_back(vydelek);
    const std::vector<SeznamyRadek> r = radky(CBoSeznamyRadky::kNahrady);
    ASSERT_GE(r.size(), 3u);
    EXPECT_EQ(r[1].zaznam.kod, 6002);
    EXPECT_EQ(r[1].texty, QStringList({slozky().GetNazev(6002), "Neexistuje", "", "", "", "", ""}));
    EXPECT_EQ(r[2].zaznam.kod, 6003);
    EXPECT_EQ(r[2].texty.value(3), "(denní)");
    EXPECT_EQ(r[2].texty.value(4), "(Řádný)");
    // 123 Kč and 4500 ten-thousandths: 123,4500
    EXPECT_TRUE(r[2].texty.value(5).startsWith("123,4500")) << r[2].texty.value(5).toStdString();
    EXPECT_EQ(r[2].texty.value(6), "(Zadaný)");
}

// The average row shows the average the relation uses, as its form does: a kept earlier
// average (sequence 2) in use stands there; once set aside, the one computed beside it.
TEST_F(SeznamyRadkyTest, TheAverageRowShowsTheAverageInUse)
{
    CBoMzdyStroj& s = mesic(3, 2009);
    CBoPomerMes& pm = *s.GetPracMes()->FindPomer(1);
    pm.m_polozky.remove_if([](const CBoMzdaS& p) { return p.kod == 6002; });
    pm.AddPolozka(celyPolozka(6002, 17000, 17000, 0x0002, 2));
    std::vector<SeznamyRadek> r = radky(CBoSeznamyRadky::kNahrady);
    ASSERT_GE(r.size(), 2u);
    EXPECT_EQ(r[1].zaznam.kod, 6002);
    EXPECT_EQ(r[1].zaznam.cislo, 2);
    // 17000 hundredths: 170,00 Kč an hour
    EXPECT_TRUE(r[1].texty.value(5).startsWith("170,00")) << r[1].texty.value(5).toStdString();

    pm.ParkMzdaPlat2();
    pm.AddPolozka(celyPolozka(6002, 15050, 15050, 0x0002, 1));
    r = radky(CBoSeznamyRadky::kNahrady);
    ASSERT_GE(r.size(), 2u);
    EXPECT_EQ(r[1].zaznam.cislo, 1);
    EXPECT_TRUE(r[1].texty.value(5).startsWith("150,50")) << r[1].texty.value(5).toStdString();
}

// A state-insured person's item shows its base only while its period meets the employee's
// employment in the month: a period that ended before the month shows the base 0.
TEST_F(SeznamyRadkyTest, TheStateInsuredBaseShowsOnlyWhileItsPeriodMeetsTheMonth)
{
    struct Pripad
    {
        COleDateTime od;
        COleDateTime konec;
        bool plati;
    };
    for (const Pripad& c : {Pripad{InitDatum(2009, 2, 1), InitDatum(2009, 4, 30), true},
                            Pripad{InitDatum(2008, 1, 1), InitDatum(2008, 12, 31), false}}) {
        CBoMzdyStroj& s = mesic(3, 2009, [](CBoMzdyStroj&) {
            definuj(3014, 112, 0, CAoObdobi(3, 2009));
            pojmenuj(3014, "Stát");
        });
        CBoMzdaS stat = celyPolozka(3014, CBoMzdyStroj::PackDatum3014(c.konec), 0x01);
        stat.cislo_stred = CBoMzdyStroj::PackDatum3014(c.od);
        stat.pocjed = 600000;
        ASSERT_NE(s.GetPracMes()->InsertPolozka(stat), nullptr);
        const std::vector<SeznamyRadek> dane = radky(CBoSeznamyRadky::kDane);
        const SeznamyRadek* r = najdi(dane, 3014, 0);
        ASSERT_NE(r, nullptr);
        const QString zaklad = r->texty.value(1);
        EXPECT_EQ(zaklad.contains(QStringLiteral("600")), c.plati) << zaklad.toStdString();
        s.ResetPracovnik();
    }
}

// A currency item (method 41) names its currency and the month's rate; currency 1 does not.
TEST_F(SeznamyRadkyTest, CurrencyWageItemShowsTheRate)
{
    constexpr quint16 kValuta = 1500;
    constexpr quint16 kEuro = 5;
    mesic(3, 2009, [](CBoMzdyStroj& s) {
        CBoValutyStav& valuty = CBoCasovyStav::ProgramovyStav()->GetValutyStav();
        valuty.AddValuta(kEuro, QStringLiteral("EUR"), QStringLiteral("Euro"), false);
        valuty.SetValutaMes(kEuro, GetObdobiKod(CAoObdobi(3, 2009)), 0, 26500000, false);
        definuj(kValuta, 41, 0x01, CAoObdobi(3, 2009));
        pojmenuj(kValuta, "Odměna v měně");
        CBoPomerMes& pm = *s.m_mesic.FindPomer(1);
        CBoMzdaS eur = celyPolozka(kValuta, 0, 10000, 0, 1);
        eur.cislo_obj = kEuro;
        eur.pocdal = 200;
        pm.AddPolozka(eur);
        CBoMzdaS kc = celyPolozka(kValuta, 0, 10000, 0, 2);
        kc.cislo_obj = 1;
        kc.pocdal = 200;
        pm.AddPolozka(kc);
    });
    const std::vector<SeznamyRadek> r = radky(CBoSeznamyRadky::kMzdy);
    std::vector<QString> nazvy;
    std::vector<QString> pocty;
    for (const SeznamyRadek& x : r)
        if (x.zaznam.kod == kValuta) {
            nazvy.push_back(x.texty.value(0));
            pocty.push_back(x.texty.value(3));
        }
    // "%.3f" of 26.5 with the decimal comma
    ASSERT_EQ(nazvy.size(), 2u);
    EXPECT_EQ(nazvy[0], "Odměna v měně (EUR=26,500Kč)");
    EXPECT_EQ(nazvy[1], "Odměna v měně");
    // The count names the currency too, but not currency 1: the same count, without the code.
    EXPECT_TRUE(pocty[0].contains(QStringLiteral(" EUR"))) << pocty[0].toStdString();
    EXPECT_EQ(QString(pocty[0]).remove(QStringLiteral(" EUR")), pocty[1]);
    const SeznamyRadek* plat = najdi(r, kPlat);
    ASSERT_NE(plat, nullptr);
    EXPECT_EQ(plat->texty.size(), 6);
    EXPECT_EQ(plat->texty.value(5), "");
}

// With every option bit the rows get three cost-object columns after "Oprava".
TEST_F(SeznamyRadkyTest, CostObjectColumnsFollowTheOptionWord)
{
    mesic(3, 2009);
    const std::vector<SeznamyRadek> vsechny = radky(CBoSeznamyRadky::kMzdy, 1, 7);
    const SeznamyRadek* plat = najdi(vsechny, kPlat);
    ASSERT_NE(plat, nullptr);
    EXPECT_EQ(plat->texty.size(), 9);
    const std::vector<SeznamyRadek> bezStredisek = radky(CBoSeznamyRadky::kMzdy, 1, 4);
    const SeznamyRadek* jen = najdi(bezStredisek, kPlat);
    ASSERT_NE(jen, nullptr);
    EXPECT_EQ(jen->texty.size(), 7);
}

// A cash deduction reads "Osobně - Hotovost"; one to a permanent address the employee has not
// got reads nothing.
TEST_F(SeznamyRadkyTest, DeductionPayee)
{
    CBoMzdyStroj& s = mesic(3, 2009);
    CBoPracMes& m = *s.GetPracMes();
    CBoSrazkaS hotove(celyPolozka(kSrazka, 100, 10000, 0, 1));
    hotove.zpusob = 0;
    m.m_srazky.push_back(hotove);
    CBoSrazkaS adresa(celyPolozka(kSrazka, 100, 10000, 0, 2));
    adresa.zpusob = 1;
    m.m_srazky.push_back(adresa);
    std::vector<QString> adresati;
    for (const SeznamyRadek& x : radky(CBoSeznamyRadky::kSrazky, 0)) {
        EXPECT_EQ(x.texty.size(), 7);
        if (x.zaznam.kod == kSrazka)
            adresati.push_back(x.texty.value(4));
    }
    EXPECT_EQ(adresati, std::vector<QString>({"Osobně - Hotovost", ""}));
}

TEST_F(SeznamyRadkyTest, OtherViewsAndMissingRelationsGiveNoRows)
{
    mesic(3, 2009);
    EXPECT_TRUE(radky(44085).empty());
    EXPECT_TRUE(radky(CBoSeznamyRadky::kMzdy, 7).empty());
    EXPECT_TRUE(radky(CBoSeznamyRadky::kNahrady, 7).empty());
}

// 1500 hundredths are 15 Kč: in 2008 with ",00", in 2009 without decimals.
TEST_F(SeznamyRadkyTest, AmountOfTheYear)
{
    EXPECT_TRUE(CBoSeznamyRadky::FormatCastkaRoku(1500, 2008).endsWith("15,00 "));
    const QString text = CBoSeznamyRadky::FormatCastkaRoku(1500, 2009);
    EXPECT_TRUE(text.endsWith("15 ")) << text.toStdString();
    EXPECT_FALSE(text.contains(u','));
}

} // namespace
