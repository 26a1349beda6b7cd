// The employer's certificates for the health insurers and of the social insurance bases, made
// by their report sources from the March 2010 the program computed and stored.

#include "reports/CBoZdrojPotvrzPojisteni.h"

#include "ZdrPojFixture.h"
#include "db/recordsets/CAoPotvrzHlav.h"
#include "payroll/core/CAoStavKonfig.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPotvrz.h"
#include "reports/stores/CDBSestavyPotvrzeni.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

constexpr quint16 kLstZP = 78;
constexpr quint16 kLstSP = 77;

class CBoZdrojPotvrzPojisteniTest : public ZdrPojFixture
{
protected:
    void SetUp() override
    {
        ZdrPojFixture::SetUp();
        pojistovny();
    }
};

using Pojistovna = CBoZdrojPotvrzZP::Pojistovna;

} // namespace

TEST_F(CBoZdrojPotvrzPojisteniTest, EachEmployeeHasASheetOfHisInsurersBaseAndPremium)
{
    // March 2010: the health-insurance base is the wage, the employee's premium 4.5 % of it:
    // Novák 20 000 and 900, Albu 30 000 and 1 350.
    const qint32 novak =
        pojistenec({"Novák", "Jan", "8001011234", 20000, kZpVzp, "8001011234", false});
    const qint32 albu = pojistenec({"Albu", "Maria", "8552150011", 30000, kZpOzp, "", true});
    definice(kLstZP, CBoZdrojPotvrzZP::kKodData);
    spustit({kLstZP});

    const std::vector<std::array<qint32, 3>> stranky =
        CDBSestavyPotvrz(m_sestavy).ListPotvrzStranky(false, 0);
    // By the sort texts: Albu before Novák.
    ASSERT_EQ(stranky.size(), 2u);
    EXPECT_EQ(stranky[0], (std::array<qint32, 3>{albu, 0, 1}));
    EXPECT_EQ(stranky[1], (std::array<qint32, 3>{novak, 0, 1}));
    CAoPotvrzZPRadek r;
    ASSERT_TRUE(CDBSestavyPotvrz(m_sestavy).LoadPotvrzZP(novak, 0, 1, r));
    EXPECT_EQ(r.zdravA_kod, QStringLiteral("(111) Všeobecná"));
    EXPECT_EQ(r.zdravA_zak, 20000);
    EXPECT_EQ(r.zdravA_poj, 900);
    EXPECT_EQ(r.zdravB_kod, QString());
    EXPECT_EQ(r.zdravB_zak, 0);
    EXPECT_EQ(r.zdravB_poj, 0);
    ASSERT_TRUE(CDBSestavyPotvrz(m_sestavy).LoadPotvrzZP(albu, 0, 1, r));
    EXPECT_EQ(r.zdravA_kod, QStringLiteral("(207) Oborová"));
    EXPECT_EQ(r.zdravA_zak, 30000);
    EXPECT_EQ(r.zdravA_poj, 1350);
    // The head of the employee as a whole, with the insured person's number of the month.
    CAoPotvrzHlav h;
    CDBSestavyPotvrzeni(m_sestavy).ReadPotvrzHlav(CBoZdrojPotvrzZP::kKodData, novak, 0, &h);
    EXPECT_EQ(h.pracovnik_id, novak);
    EXPECT_EQ(h.uplne_jmeno, QStringLiteral("Jan Novák"));
    EXPECT_EQ(h.cislo_prukaz, QStringLiteral("8001011234"));
    EXPECT_NE(h.zamest_od.GetStatus(), COleDateTime::valid);
    // Only the employee's own sheets: one.
    EXPECT_EQ(CDBSestavyPotvrz(m_sestavy).ListPotvrzStranky(false, novak).size(), 1u);
}

TEST_F(CBoZdrojPotvrzPojisteniTest, WithoutAnInsurerTheSheetNamesNoIdentityCard)
{
    // An employee with an identity card whose March has no health insurer: the insured
    // person's field stays empty (the form then prints the birth number), the month counts
    // under no insurer.
    const qint32 id =
        pojistenec({"Novák", "Jan", "8001011234", 20000, kZpVzp, "8001011234", false});
    CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_EQ(s.OpenPracovnik(id), 0);
    s.m_pracovnik.prukaz_obc = QStringLiteral("AB123456");
    auto& zarazeni = s.GetPracMes()->m_zarazeni;
    zarazeni.erase(std::remove_if(zarazeni.begin(), zarazeni.end(),
                                  [](const CBoMzdaS& p) {
                                      return p.kod == 6100 && (p.cislo == 1 || p.cislo == 2);
                                  }),
                   zarazeni.end());
    ASSERT_TRUE(s.SavePracovnik());
    s.ClosePracovnik();
    definice(kLstZP, CBoZdrojPotvrzZP::kKodData);
    spustit({kLstZP});
    CAoPotvrzHlav h;
    CDBSestavyPotvrzeni(m_sestavy).ReadPotvrzHlav(CBoZdrojPotvrzZP::kKodData, id, 0, &h);
    EXPECT_EQ(h.pracovnik_id, id);
    EXPECT_EQ(h.cislo_prukaz, QString());
    CAoPotvrzZPRadek r;
    ASSERT_TRUE(CDBSestavyPotvrz(m_sestavy).LoadPotvrzZP(id, 0, 1, r));
    EXPECT_EQ(r.zdravA_kod, QString());
}

TEST(CBoZdrojPotvrzZPStranky, InsurersGoToTheSheetsByTheirLastMonths)
{
    const auto text = [](qint32 org) { return QString::number(org); };
    struct Pripad
    {
        const char* popis;
        std::map<qint32, Pojistovna> pojistovny;
        // Per sheet: A, B ("" none).
        std::vector<std::pair<const char*, const char*>> stranky;
    };
    const Pripad pripady[] = {
        {"one insurer all year", {{111, {1001, 1012, 240000, 10800}}}, {{"111", ""}}},
        {"P to June, Q from July",
         {{111, {1001, 1006, 1, 1}}, {207, {1007, 1012, 2, 2}}},
         {{"111", "207"}}},
        // P in January to March and again October to December: its last month is December.
        {"P, Q, P again", {{111, {1001, 1012, 6, 6}}, {207, {1004, 1009, 6, 6}}}, {{"207", "111"}}},
        {"the same last month by id",
         {{300, {1001, 1006, 1, 1}}, {200, {1003, 1006, 1, 1}}},
         {{"200", "300"}}},
        {"three insurers",
         {{111, {1001, 1004, 1, 1}}, {207, {1005, 1008, 1, 1}}, {211, {1009, 1012, 1, 1}}},
         {{"111", "207"}, {"211", ""}}},
    };
    for (const Pripad& p : pripady) {
        const std::vector<CAoPotvrzZPRadek> s =
            CBoZdrojPotvrzZP::RozdelitStranky(p.pojistovny, text);
        ASSERT_EQ(s.size(), p.stranky.size()) << p.popis;
        for (std::size_t i = 0; i < s.size(); ++i) {
            EXPECT_EQ(s[i].pomer_pg, qint16(i + 1)) << p.popis;
            EXPECT_EQ(s[i].zdravA_kod, QString::fromLatin1(p.stranky[i].first)) << p.popis;
            EXPECT_EQ(s[i].zdravB_kod, QString::fromLatin1(p.stranky[i].second)) << p.popis;
        }
    }
    // The sums go with their insurer: A the December one's 240 000 and 10 800.
    const auto jedna =
        CBoZdrojPotvrzZP::RozdelitStranky({{111, {1001, 1012, 240000, 10800}}}, text);
    EXPECT_EQ(jedna[0].zdravA_zak, 240000);
    EXPECT_EQ(jedna[0].zdravA_poj, 10800);
}

TEST_F(CBoZdrojPotvrzPojisteniTest, TheSocialBasesAreSummedWithTheOfficeAndItsVariableSymbol)
{
    // March 2010: the social-insurance base is the wage, the employee's premium 6.5 %: 20 000
    // and 1 300. The firm's office carries its own symbol in its tax-number column.
    sql(QStringLiteral("INSERT INTO ORGANIZACE (firma_id, org_id, druh, nazev, dic) VALUES "
                       "(1, 50, 3, 'OSSZ Praha 4', '7788990011')"));
    CBoCasovyStav::ProgramovyStav()->GetKonfig().soc_sprava = 50;
    const qint32 novak =
        pojistenec({"Novák", "Jan", "8001011234", 20000, kZpVzp, "8001011234", false});
    definice(kLstSP, CBoZdrojPotvrzSP::kKodData);
    spustit({kLstSP});
    const std::vector<std::array<qint32, 3>> stranky =
        CDBSestavyPotvrz(m_sestavy).ListPotvrzStranky(true, 0);
    ASSERT_EQ(stranky.size(), 1u);
    EXPECT_EQ(stranky[0], (std::array<qint32, 3>{novak, 0, 0}));
    CAoPotvrzSPRadek r;
    ASSERT_TRUE(CDBSestavyPotvrz(m_sestavy).LoadPotvrzSP(novak, 0, 0, r));
    EXPECT_EQ(r.soc_kod, QStringLiteral("OSSZ Praha 4"));
    EXPECT_EQ(r.soc_zak, 20000);
    EXPECT_EQ(r.soc_poj, 1300);
    CAoPotvrzHlav h;
    CDBSestavyPotvrzeni(m_sestavy).ReadPotvrzHlav(CBoZdrojPotvrzSP::kKodData, novak, 0, &h);
    EXPECT_EQ(h.cislo_prukaz.section(QLatin1Char('\n'), 1, 1), QStringLiteral("7788990011"));
}

TEST_F(CBoZdrojPotvrzPojisteniTest, ARunForUnitsCertifiesOnlyTheirEmployees)
{
    // Novák's month carries department 5: a run made for department 6 alone certifies nobody,
    // one made for department 5 holds his sheet in both certificates.
    const qint32 novak =
        pojistenec({"Novák", "Jan", "8001011234", 20000, kZpVzp, "8001011234", false});
    definice(kLstZP, CBoZdrojPotvrzZP::kKodData);
    definice(kLstSP, CBoZdrojPotvrzSP::kKodData);
    const auto spustitPro = [&](qint32 utvar) {
        CZulpasZdrojeSestav beh(*m_stav, &m_sestavy, *m_beh);
        beh.GetKriteria() = {3, utvar};
        beh.AddZdroj(kLstZP);
        beh.AddZdroj(kLstSP);
        beh.RunForVyber(CAoObdobi(3, 2010), m_ids, 0, 0, 1, 1);
        beh.ReleaseZdroje();
    };

    spustitPro(kUtvar + 1);
    EXPECT_TRUE(CDBSestavyPotvrz(m_sestavy).ListPotvrzStranky(false, novak).empty());
    EXPECT_TRUE(CDBSestavyPotvrz(m_sestavy).ListPotvrzStranky(true, novak).empty());

    spustitPro(kUtvar);
    EXPECT_EQ(CDBSestavyPotvrz(m_sestavy).ListPotvrzStranky(false, novak).size(), 1u);
    EXPECT_EQ(CDBSestavyPotvrz(m_sestavy).ListPotvrzStranky(true, novak).size(), 1u);
    for (const quint16 kodData : {CBoZdrojPotvrzZP::kKodData, CBoZdrojPotvrzSP::kKodData}) {
        CAoPotvrzHlav h;
        CDBSestavyPotvrzeni(m_sestavy).ReadPotvrzHlav(kodData, novak, 0, &h);
        EXPECT_EQ(h.pracovnik_id, novak) << kodData;
    }
}

TEST_F(CBoZdrojPotvrzPojisteniTest, ThePremiumsOf2008And2009AreThoseTheMonthWasComputedWith)
{
    // March of the year computed while it is the month in use and certified: a wage of 20 000
    // is the base of both insurances. 2008: the employee pays social insurance of 8 % = 1 600
    // and a third of the health premium of 13.5 %, 2 700 / 3 = 900; the 2008 computation keeps
    // both on the employee month, not on its relations. 2009: social 6.5 % = 1 300, health
    // 4.5 % = 900, on the relation month.
    struct Pripad
    {
        quint16 rok;
        qint32 socialni;
        qint32 zdravotni;
    };
    for (const Pripad p : {Pripad{2008, 1600, 900}, Pripad{2009, 1300, 900}}) {
        const CAoObdobi brezen(3, p.rok);
        m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 3, p.rok, 0, 0, 0, 0, 0, 0);
        definuj(kPlat, 1, 0x01 | 0x08 | 0x10 | 0x40, brezen);
        PojistenecZP z{"Novák", "Jan", "8001011234", 20000, kZpVzp, "8001011234", false};
        z.rok = p.rok;
        m_ids.clear();
        const qint32 id = pojistenec(z);
        definice(kLstZP, CBoZdrojPotvrzZP::kKodData);
        definice(kLstSP, CBoZdrojPotvrzSP::kKodData);
        CZulpasZdrojeSestav beh(*m_stav, &m_sestavy, *m_beh);
        beh.AddZdroj(kLstZP);
        beh.AddZdroj(kLstSP);
        beh.RunForVyber(brezen, m_ids, 0, 0, 1, 1);
        beh.ReleaseZdroje();
        CAoPotvrzZPRadek zp;
        ASSERT_TRUE(CDBSestavyPotvrz(m_sestavy).LoadPotvrzZP(id, 0, 1, zp)) << p.rok;
        EXPECT_EQ(zp.zdravA_kod, QStringLiteral("(111) Všeobecná")) << p.rok;
        EXPECT_EQ(zp.zdravA_zak, 20000) << p.rok;
        EXPECT_EQ(zp.zdravA_poj, p.zdravotni) << p.rok;
        CAoPotvrzSPRadek sp;
        ASSERT_TRUE(CDBSestavyPotvrz(m_sestavy).LoadPotvrzSP(id, 0, 0, sp)) << p.rok;
        EXPECT_EQ(sp.soc_zak, 20000) << p.rok;
        EXPECT_EQ(sp.soc_poj, p.socialni) << p.rok;
    }
}
