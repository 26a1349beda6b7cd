// The insurance statements' sources over the firm of 2008 to 2010 whose months the program
// computed and closed, with the events of those years entered in their months as the clerk
// enters them:
//   Kowalski, a Polish citizen since 2005, 25 000 Kč, office 50, insured with the general
//     insurer 111 as a foreigner under his own number 7507071236;
//   Egerová starts on Wednesday 1 April 2009, 18 000 Kč, office 50, insured with the trade
//     insurer 207;
//   Adam is sick from Monday 6 to Friday 24 April 2009, his average hourly earnings of the
//     quarter 120 Kč;
//   Černý changes in June 2009 to the trade insurer 207 from July;
//   Bílá goes on maternity leave (the code of 2009) from Monday 5 October 2009 to 18 April
//     2010, 28 weeks;
//   Dvořák's relation ends on 30 June 2009 (the fixture's);
//   in May 2009 the clerk enters by hand Kowalski's notice to his insurer of kind 7 (a
//     foreigner), from 4 May 2009, the number left for the program to make ("#");
//   in October 2009 the clerk enters that the state pays Bílá's health insurance during her
//     maternity (item 3014, category 2: a woman drawing the maternity benefit).
// Every figure below is worked out from the rules of its year.

#include "PojistenciLetFixture.h"
#include "PrvkyStrany.h"
#include "RadkyNemDavek.h"
#include "common/CAoHlaseniZPS.h"
#include "common/CAoObdobiInline.h"
#include "common/CBoNeprS.h"
#include "common/DatumInline.h"
#include "db/recordsets/ZsestCSSZ.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "reports/CBoSestPrehlZdrPoj09.h"
#include "reports/CBoZdrojNemDavky.h"
#include "reports/CBoZdrojOznamSocp.h"
#include "reports/CBoZdrojPotvDavSSP.h"
#include "reports/CBoZdrojPrehlSocp.h"
#include "reports/CBoZdrojRegistrCSSZ.h"
#include "reports/CBoZdrojSocPoj.h"
#include "reports/CBoZdrojZdrPoj.h"
#include "reports/CBoZdrojZmenyZP.h"
#include "reports/VolbyZdroju.h"
#include "reports/stores/CDBSestavyOznamSocp.h"
#include "reports/stores/CDBSestavyPotvrz.h"
#include "reports/stores/CDBSestavyPrehlSocp.h"
#include "reports/stores/CDBSestavyPrehlZdrp.h"
#include "reports/stores/CDBSestavyRegistrCSSZ.h"
#include "reports/stores/CDBSestavySocial.h"
#include "reports/stores/CDBSestavyZdrav.h"
#include "reports/stores/CDBSestavyZmenyZP.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

constexpr quint16 kUdalostiLstOznameni = 71;
constexpr quint16 kUdalostiLstRegistr = 72;
constexpr quint16 kUdalostiLstZmenyZP = 73;
constexpr quint16 kUdalostiLstPrehlSocp = 74;
constexpr quint16 kUdalostiLstPrehlZdrp = 75;
constexpr quint16 kUdalostiLstNemDavky = 76;
constexpr quint16 kUdalostiLstSocial = 77;
constexpr quint16 kUdalostiLstZdrav = 78;
constexpr quint16 kUdalostiMaterska = 2350;  // maternity under the 2009 rules (method 194)
constexpr quint16 kUdalostiPlatiStat = 3014; // the state pays the health insurance

// The clerk's options of the notices: the action chosen, the rest as the dialog offers it.
class UdalostiVolby : public IVolbyZdroju
{
public:
    bool ZvolitIntervalZmenZP(COleDateTime&, COleDateTime&) override { return true; }
    qint32 ZvolitObdobiPrijSSP(const QString&, const std::map<qint32, QString>&) override
    {
        return m_obdobiSSP;
    }
    bool ZvolitOznamSocp(qint32, const CAoObdobi&, const CAoObdobi&,
                         CAoVolbyOznamSocp& volby) override
    {
        volby = CAoVolbyOznamSocp::Vychozi();
        volby.akce = m_akce;
        volby.polozky[0] = true;
        return true;
    }
    bool ZvolitRegistrCSSZ(qint32, const CAoObdobi&, const CAoObdobi&,
                           CAoVolbyRegistrCSSZ& volby) override
    {
        volby = m_registr;
        return true;
    }
    quint8 m_akce = 1;
    qint32 m_obdobiSSP = 0;
    CAoVolbyRegistrCSSZ m_registr;
};

class PojistenciUdalostiTest : public PojistenciLetFixture
{
protected:
    void SetUp() override
    {
        PojistenciLetFixture::SetUp();
        if (HasFatalFailure())
            return;
        definice(kUdalostiLstOznameni, CBoZdrojOznamSocp::kKodData);
        definice(kUdalostiLstRegistr, CBoZdrojRegistrCSSZ::kKodData);
        definice(kUdalostiLstZmenyZP, CBoZdrojZmenyZP::kKodData);
        definice(kUdalostiLstPrehlSocp, CBoZdrojPrehlSocp::kKodData);
        definice(kUdalostiLstPrehlZdrp, CBoZdrojPrehlZdrPoj09::kKodData);
        definice(kUdalostiLstNemDavky, CBoZdrojNemDavky09::kKodData);
        definice(kUdalostiLstSocial, CBoZdrojSocPoj::kKodData);
        definice(kUdalostiLstZdrav, CBoZdrojZdrPoj::kKodData);
    }

    void zalozit() override
    {
        const CAoObdobi prosinec(12, 2008);
        definuj(kNemoc, 191, 0, prosinec);
        // The compensation is taxed but not insured.
        definuj(kNahradaPN, 190, 0x01 | 0x40, prosinec);
        definuj(kUdalostiMaterska, 194, 0, prosinec);
        // Poland in the firm's code list of citizenships.
        m_stav->AddTransRef();
        m_data.InsertUzivCiselnik(1, 2, 5, QStringLiteral("Polsko"), QStringLiteral("PL"),
                                  QString(), 0);
        m_stav->CommitTrans();
        PojistenciLetFixture::zalozit();
        Pojistenec kowalski;
        kowalski.prijmeni = "Kowalski";
        kowalski.rodneCislo = "7507071236";
        kowalski.mzda = 25000;
        kowalski.obcan = 2 * 256 + 5;
        kowalski.cisloCizince = "7507071236";
        kowalski.jmeno = "Piotr";
        pojistenec(kowalski);
    }

    void udalostiMesice(const CAoObdobi& obdobi) override
    {
        if (obdobi == CAoObdobi(4, 2009)) {
            Pojistenec egerova;
            egerova.prijmeni = "Egerová";
            egerova.rodneCislo = "8655151230";
            egerova.mzda = 18000;
            egerova.zacatek = InitDatum(2009, 4, 1);
            egerova.pojistovna = kZpOborova;
            egerova.pohlavi = 2;
            egerova.jmeno = "Eva";
            pojistenec(egerova);
            ASSERT_NO_FATAL_FAILURE(upravit("Adam", [](CBoMzdyStroj& s) {
                // As the average form stores an average the clerk types.
                EXPECT_EQ(s.SetPrumerPomeru(s.FindPomer(1), 12000, nullptr), 0);
                zadejNemoc09(s, InitDatum(2009, 4, 6), InitDatum(2009, 4, 24));
            }));
        } else if (obdobi == CAoObdobi(10, 2009)) {
            ASSERT_NO_FATAL_FAILURE(upravit("Bílá", [](CBoMzdyStroj& s) {
                // As the 2009 absence form stores it: a new case with its certificate,
                // split into the months by the engine.
                CBoPomerMes& mes = *s.m_mesic.FindPomer(1);
                CBoMzdaS hodnoty;
                hodnoty.informace = 0x0002; // not a continuation
                hodnoty.sazba = -1;
                hodnoty.cislo_obj = mes.GetNoveCisloObj(kUdalostiMaterska);
                CBoNeprS& n = mes.PridejNepr(InitDatum(2009, 10, 5), -1, InitDatum(2010, 4, 18), -1,
                                             -1, 7654321, 0, 10000, hodnoty, 0, 0, 0, 0, QString(),
                                             0, kUdalostiMaterska, 0);
                EXPECT_EQ(s.RozdelitNepritomnost09(mes, n, s.m_mesic), 0);
            }));
            ASSERT_NO_FATAL_FAILURE(upravit("Bílá", [](CBoMzdyStroj& s) {
                s.m_mesic.InsertPolozka(celyPolozka(kUdalostiPlatiStat, 0, 2, kTrvala));
            }));
        } else if (obdobi == CAoObdobi(5, 2009)) {
            ASSERT_NO_FATAL_FAILURE(upravit("Kowalski", [](CBoMzdyStroj& s) {
                // As the notice form stores a notice entered in it.
                CAoHlaseniZPS h;
                h.informace = 0x01;
                h.mesic = GetObdobiKod(CAoObdobi(5, 2009));
                h.mesic_zad = h.mesic;
                h.datum = InitDatum(2009, 5, 4);
                h.kod = 0x0107; // kind 7, its start
                h.cislo_pojist = QStringLiteral("#");
                h.cizin_pojist = 1;
                h.zdravpoj_id = kZpVseobecna;
                s.AddReport(h);
            }));
        } else if (obdobi == CAoObdobi(6, 2009)) {
            ASSERT_NO_FATAL_FAILURE(upravit("Černý", [](CBoMzdyStroj& s) {
                EXPECT_TRUE(s.SetZdravPojZmena(kZpOborova, QStringLiteral("7003031236"), false,
                                               false, false));
            }));
        }
    }

    // The employee opened in the current month, changed by `zmena`, computed and stored.
    template <class Zmena> void upravit(const char* prijmeni, Zmena zmena)
    {
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        ASSERT_EQ(s.OpenPracovnik(id(prijmeni)), 0);
        zmena(s);
        EXPECT_EQ(s.GetPracMes()->ComputeMzda(*s.GetKrokyVypoctu(), 0), 0);
        EXPECT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
    }

    // The rows of the health-insurer change notices: "insurer code number date" each.
    QStringList zmenyZP(qint16 mesic)
    {
        QStringList vysledek;
        for (const qint32 pojistovna : {kZpVseobecna, kZpOborova}) {
            std::vector<CAoZmenaZP> zmeny;
            CDBSestavyZmenyZP(m_sestavy).ReadZmenyZP(pojistovna, mesic, zmeny, 0);
            for (const CAoZmenaZP& z : zmeny)
                vysledek << QStringLiteral("%1 %2 %3 %4")
                                .arg(z.zdravpoj_id)
                                .arg(z.kod_zmeny, z.rodne_cislo, FormatDatum(z.datum));
        }
        return vysledek;
    }

    // "surname insurer base employee employer" of the health overview's rows.
    QStringList prehledZP()
    {
        std::vector<PrehlZdrpZapis> r;
        CDBSestavyPrehlZdrp(m_sestavy).ReadPrehlZdrpVse(CBoZdrojPrehlZdrPoj09::kKodData, r);
        QStringList radky;
        for (const PrehlZdrpZapis& z : r)
            radky << QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(z.uplneJmeno.section(u' ', 0, 0))
                         .arg(z.zdrpojistId)
                         .arg(z.zapPrijem)
                         .arg(z.pojistZam)
                         .arg(z.pojistOrg);
        return radky;
    }

    // "surname office base employee employer coefficient" of the social overview's rows.
    QStringList prehledSocp()
    {
        std::vector<PrehlSocpZapis> r;
        CDBSestavyPrehlSocp(m_sestavy).ReadPrehlSocpVse(CBoZdrojPrehlSocp::kKodData, r);
        QStringList radky;
        for (const PrehlSocpZapis& z : r)
            radky << QStringLiteral("%1 %2 %3 %4 %5 %6")
                         .arg(z.uplneJmeno.section(u' ', 0, 0))
                         .arg(z.socspravaId)
                         .arg(z.nemppoj_zap_prijem)
                         .arg(z.nemppoj_pojist_zam)
                         .arg(z.nemppoj_pojist_org)
                         .arg(z.koefPoj);
        return radky;
    }

    QStringList nemDavky(qint32 sprava) { return RadkyNemDavek09(m_sestavy, sprava); }
};

// The notices of start or end of employment: in April the new employee's start (the run's
// defaults: start notices with every item but the end); in June, with the clerk choosing the
// end, Dvořák's end on 30 June; a change notice of November has every employee with the
// health insurer of the month, Černý's new one, and Kowalski's Polish citizenship.
TEST_F(PojistenciUdalostiTest, TheStartAndTheEndOfEmploymentGetTheirNotices)
{
    UdalostiVolby volby;
    CBoZdrojeTovarna tovarna;
    RegisterZdrojOznamSocp(tovarna, &volby);
    spustitV(kUdalostiLstOznameni, CAoObdobi(4, 2009), &tovarna);
    std::vector<std::pair<qint32, quint16>> k;
    CDBSestavyOznamSocp(m_sestavy).ListOznamSocp(k);
    ASSERT_EQ(k, (std::vector<std::pair<qint32, quint16>>{{id("Egerová"), 1}}));
    CAoOznamSocp o;
    ASSERT_TRUE(CDBSestavyOznamSocp(m_sestavy).LoadOznamSocp(id("Egerová"), 1, o));
    EXPECT_EQ(o.act_akce_kod, 1);
    EXPECT_EQ(o.job_fro, InitDatum(2009, 4, 1));
    EXPECT_EQ(o.job_to.GetStatus(), COleDateTime::null);
    EXPECT_EQ(o.bno_rodne_cislo, QStringLiteral("8655151230"));
    EXPECT_EQ(o.mal_pohlavi_kod, QStringLiteral("Ž"));
    EXPECT_EQ(o.ossznazev, QStringLiteral("Praha-západ"));
    EXPECT_EQ(o.cnr_kod_zdrpoj, QStringLiteral("207"));

    volby.m_akce = 2;
    spustitV(kUdalostiLstOznameni, CAoObdobi(6, 2009), &tovarna);
    CDBSestavyOznamSocp(m_sestavy).ListOznamSocp(k);
    ASSERT_EQ(k, (std::vector<std::pair<qint32, quint16>>{{id("Dvořák"), 1}}));
    ASSERT_TRUE(CDBSestavyOznamSocp(m_sestavy).LoadOznamSocp(id("Dvořák"), 1, o));
    EXPECT_EQ(o.act_akce_kod, 2);
    EXPECT_EQ(o.job_fro, InitDatum(2005, 1, 1));
    EXPECT_EQ(o.job_to, InitDatum(2009, 6, 30));

    volby.m_akce = 3;
    spustitV(kUdalostiLstOznameni, CAoObdobi(11, 2009), &tovarna);
    QStringList zmeny;
    CDBSestavyOznamSocp(m_sestavy).ListOznamSocp(k);
    for (const auto& [pracovnik, pomer] : k) {
        ASSERT_TRUE(CDBSestavyOznamSocp(m_sestavy).LoadOznamSocp(pracovnik, pomer, o));
        zmeny << QStringLiteral("%1 %2 %3 %4")
                     .arg(o.sur_prijmeni, o.mal_pohlavi_kod, o.cnt_obcan_kod, o.cnr_kod_zdrpoj);
    }
    zmeny.sort();
    EXPECT_EQ(zmeny,
              (QStringList{QStringLiteral("Adam M  111"), QStringLiteral("Bílá Ž  111"),
                           QStringLiteral("Egerová Ž  207"), QStringLiteral("Kowalski M PL 111"),
                           QStringLiteral("Černý M  207")}));
}

// The register of insured persons of December 2008 (its last year): every relation of the
// month, each with its whole birth number, its sex and its office.
TEST_F(PojistenciUdalostiTest, TheRegisterOfDecember2008HasEveryRelation)
{
    spustitV(kUdalostiLstRegistr, CAoObdobi(12, 2008));
    std::vector<std::pair<qint32, quint16>> k;
    CDBSestavyRegistrCSSZ(m_sestavy).ListRegistrCSSZ(k);
    QStringList radky;
    for (const auto& [pracovnik, pomer] : k) {
        CAoRegistrCSSZ r;
        ASSERT_TRUE(CDBSestavyRegistrCSSZ(m_sestavy).LoadRegistrCSSZ(pracovnik, pomer, r));
        radky << QStringLiteral("%1 %2 %3 %4")
                     .arg(r.sur_prijmeni, r.bno_rodne_cislo, r.mal_pohlavi_kod, r.urad);
    }
    EXPECT_EQ(radky, (QStringList{QStringLiteral("Adam 8001011234 M Praha-západ"),
                                  QStringLiteral("Bílá 8551021235 Ž Kladno"),
                                  QStringLiteral("Černý 7003031236 M Kladno"),
                                  QStringLiteral("Dvořák 6904041237 M Praha-západ"),
                                  QStringLiteral("Kowalski 7507071236 M Praha-západ")}));
    // A change notice with the sex and the citizenship chosen by the clerk: Kowalski's
    // Polish citizenship from the firm's code list.
    UdalostiVolby volby;
    volby.m_registr.akce = 3;
    volby.m_registr.polozky[2] = true;
    volby.m_registr.polozky[9] = true;
    CBoZdrojeTovarna tovarna;
    RegisterZdrojRegistrCSSZ(tovarna, &volby);
    spustitV(kUdalostiLstRegistr, CAoObdobi(12, 2008), &tovarna);
    CAoRegistrCSSZ kowalski;
    ASSERT_TRUE(CDBSestavyRegistrCSSZ(m_sestavy).LoadRegistrCSSZ(id("Kowalski"), 1, kowalski));
    EXPECT_EQ(kowalski.act_akce_kod, 3);
    EXPECT_EQ(kowalski.cnt_obcan_kod, QStringLiteral("PL"));
    EXPECT_EQ(kowalski.bno_rodne_cislo, QStringLiteral("7507071236"));
    // In 2009 the register is not made any more.
    spustitV(kUdalostiLstRegistr, CAoObdobi(4, 2009));
    CDBSestavyRegistrCSSZ(m_sestavy).ListRegistrCSSZ(k);
    EXPECT_TRUE(k.empty());
}

// The health insurers' notices of each month, each to its insurer: in April the trade insurer
// gets Egerová's registration ("0P") from 1 April; in June the general insurer gets Dvořák's
// deregistration at the end of his relation and Černý's at the end of his insurance with it
// ("9O", both 30 June); in July the trade insurer gets Černý's registration from 1 July; in
// May the notice the clerk entered for Kowalski.
TEST_F(PojistenciUdalostiTest, TheInsurersGetTheStartTheEndAndTheChangeOfInsurer)
{
    const struct
    {
        quint8 mesic;
        QStringList radky;
    } pripady[] = {
        {4, {"207 0P 8655151230  1. 4.2009"}},
        // Kowalski's notice entered by hand: kind 7 of a citizen of a member state (Poland)
        // whose number the program makes, "0E"; "M" for a man and his birth date 7 July 1975
        // (from his birth number 750707/1236) as day, month and year.
        {5, {"111 0E M07071975  4. 5.2009"}},
        // In Czech order of the names: Černý before Dvořák.
        {6, {"111 9O 7003031236 30. 6.2009", "111 9O 6904041237 30. 6.2009"}},
        {7, {"207 0P 7003031236  1. 7.2009"}},
        {8, {}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.mesic);
        spustitV(kUdalostiLstZmenyZP, CAoObdobi(p.mesic, 2009));
        EXPECT_EQ(zmenyZP(qint16(900 + p.mesic)), p.radky);
    }
}

// The health-insurance premium overview, its rows by insurer, 13.5 % of the base rounded up,
// the employee one third of it rounded up (the rules of 2009):
//   20 000: 2 700 -> 900 + 1 800;  15 000: 2 025 -> 675 + 1 350;  30 000: 4 050 -> 1 350 + 2 700;
//   25 000: 3 375 -> 1 125 + 2 250;  18 000: 2 430 -> 810 + 1 620.
// Adam's April: the monthly wage for 7 of the 22 working days of April (Easter Monday
// included), 20 000 x 7 / 22 = 6 363.64 -> 6 364; 13.5 % = 859.14 -> 860, 287 + 573; the
// minimum base is reduced by the days of incapacity, so it adds nothing.
// Bílá's October: 15 000 x 2 / 22 = 1 363.64 -> 1 364 for 1 and 2 October; 13.5 % = 184.14 ->
// 185, 62 + 123; from 5 October the state pays for her too, so no minimum base applies. In
// November on maternity all month: no income, 0.
TEST_F(PojistenciUdalostiTest, TheHealthOverviewGivesEachInsurerItsInsuredMonthByMonth)
{
    const QString stejne[] = {"Bílá 111 15000 675 1350", "Kowalski 111 25000 1125 2250",
                              "Egerová 207 18000 810 1620"};
    const struct
    {
        quint8 mesic;
        QStringList radky;
    } pripady[] = {
        {4,
         {"Adam 111 6364 287 573", stejne[0], "Černý 111 30000 1350 2700",
          "Dvořák 111 20000 900 1800", stejne[1], stejne[2]}},
        {6,
         {"Adam 111 20000 900 1800", stejne[0], "Černý 111 30000 1350 2700",
          "Dvořák 111 20000 900 1800", stejne[1], stejne[2]}},
        {7,
         {"Adam 111 20000 900 1800", stejne[0], "Černý 207 30000 1350 2700", stejne[1], stejne[2]}},
        {11,
         {"Adam 111 20000 900 1800", "Bílá 111 0 0 0", "Černý 207 30000 1350 2700", stejne[1],
          stejne[2]}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.mesic);
        spustitV(kUdalostiLstPrehlZdrp, CAoObdobi(p.mesic, 2009));
        EXPECT_EQ(prehledZP(), p.radky);
    }
    // The July sums of each insurer: 20 000 + 15 000 + 25 000 = 60 000, 900 + 675 + 1 125 =
    // 2 700, 1 800 + 1 350 + 2 250 = 5 400; 30 000 + 18 000 = 48 000, 2 160, 4 320.
    spustitV(kUdalostiLstPrehlZdrp, CAoObdobi(7, 2009));
    std::vector<qint32> pojistovny;
    CDBSestavyPrehlZdrp(m_sestavy).ListPrehlZdrpPojistovny(CBoZdrojPrehlZdrPoj09::kKodData,
                                                           pojistovny);
    EXPECT_EQ(pojistovny, (std::vector<qint32>{kZpVseobecna, kZpOborova}));
    QStringList soucty;
    for (const qint32 pojistovna : pojistovny) {
        qint32 prijem = 0, zam = 0, org = 0;
        CDBSestavyPrehlZdrp(m_sestavy).SumPrehlZdrp(CBoZdrojPrehlZdrPoj09::kKodData, pojistovna,
                                                    true, true, prijem, zam, org);
        soucty << QStringLiteral("%1 %2 %3").arg(prijem).arg(zam).arg(org);
    }
    EXPECT_EQ(soucty, (QStringList{"60000 2700 5400", "48000 2160 4320"}));

    // The state's category of Bílá from October, which the clerk entered: category 2 ("D") in
    // the rows of October and November, none before; the printed list of November shows it
    // in the state column of her line, the second of the general insurer's part.
    const auto kategorie = [this](quint8 mesic) {
        spustitV(kUdalostiLstPrehlZdrp, CAoObdobi(mesic, 2009));
        std::vector<PrehlZdrpZapis> r;
        CDBSestavyPrehlZdrp(m_sestavy).ReadPrehlZdrpVse(CBoZdrojPrehlZdrPoj09::kKodData, r);
        for (const PrehlZdrpZapis& z : r)
            if (z.uplneJmeno.startsWith(QStringLiteral("Bílá")))
                return z.platiStat;
        return -1;
    };
    EXPECT_EQ(kategorie(9), 0);
    EXPECT_EQ(kategorie(10), 2);
    EXPECT_EQ(kategorie(11), 2);
    CAoSestParam param;
    param.druh = CBoSestPrehlZdrPoj09::kDruh;
    param.kod_data = CBoZdrojPrehlZdrPoj09::kKodData;
    param.obdobiOd = param.obdobiDo = CAoObdobi(11, 2009);
    CBoSestPrehlZdrPoj09 seznam(CBoSestPrehlZdrPoj09::kDruh, &m_sestavy, param);
    ASSERT_GE(seznam.PreparePages(1), 1);
    const auto strana = prvky::Nakreslit(seznam, 1);
    EXPECT_EQ(prvky::textNa(strana, -1, 215, -360).section(u' ', 0, 0), QStringLiteral("Bílá"));
    EXPECT_EQ(prvky::textNa(strana, -3, 862, -360), QStringLiteral("D"));
    EXPECT_EQ(prvky::textNa(strana, -3, 862, -310), QString()); // Adam
}

// The social-insurance premium overview, a row per relation of each office, the employee's
// 6.5 % rounded up (the rules of 2009): Adam's April 6 364 -> 413.66 -> 414; Egerová from 1
// April the whole month, 18 000 -> 1 170; Kowalski, insured in the Czech Republic like any
// employee, 25 000 -> 1 625. Bílá's October 1 364 -> 88.66 -> 89; on maternity all November:
// no base and no premium, but insured the whole month.
TEST_F(PojistenciUdalostiTest, TheSocialOverviewCountsTheSickTheNewAndTheForeignEmployee)
{
    spustitV(kUdalostiLstPrehlSocp, CAoObdobi(4, 2009));
    EXPECT_EQ(prehledSocp(),
              (QStringList{"Adam 50 6364 414 0 100", "Bílá 60 15000 975 0 100",
                           "Černý 60 30000 1950 0 100", "Dvořák 50 20000 1300 0 100",
                           "Kowalski 50 25000 1625 0 100", "Egerová 50 18000 1170 0 100"}));
    // The Prague office's bases: 6 364 + 20 000 + 25 000 + 18 000 = 69 364.
    qint32 nem = 0, duch = 0;
    EXPECT_TRUE(CDBSestavyPrehlSocp(m_sestavy).SumPrehlSocpPrijmy(CBoZdrojPrehlSocp::kKodData,
                                                                  kUradPraha, 0, true, nem, duch));
    EXPECT_EQ(nem, 69364);
    spustitV(kUdalostiLstPrehlSocp, CAoObdobi(10, 2009));
    EXPECT_EQ(prehledSocp().at(1), QStringLiteral("Bílá 60 1364 89 0 100"));
    spustitV(kUdalostiLstPrehlSocp, CAoObdobi(11, 2009));
    EXPECT_EQ(
        prehledSocp(),
        (QStringList{"Adam 50 20000 1300 0 100", "Bílá 60 0 0 0 100", "Černý 60 30000 1950 0 100",
                     "Kowalski 50 25000 1625 0 100", "Egerová 50 18000 1170 0 100"}));
}

// The sickness-benefit lists of 2009. April at Adam's office (the rules of 2009: the first three
// days unpaid, the employer's compensation from the 4th to the 14th calendar day, 60 % of the
// reduced average hourly earnings, the office's benefit from the 15th day):
//   6 to 8 April: 3 days, 3 shifts, 24 h (1 440 min), nothing paid;
//   9 to 19 April: 11 days, 7 shifts (Easter Monday, on which the wage would not be reduced,
//     is paid too), 56 h (3 360 min); 120 Kč lies below the first threshold of 2009 (150.53),
//     90 % counts: 108.00 Kč, 60 % of it 64.80 Kč, 56 h x 64.80 = 3 628.80 -> 3 629 Kč;
//   20 to 24 April: the office's sickness benefit, 5 days, its base worked out by the office.
// Other offices have nothing in April.
TEST_F(PojistenciUdalostiTest, TheSicknessAndTheMaternityOf2009AreListedForTheirOffices)
{
    spustitV(kUdalostiLstNemDavky, CAoObdobi(4, 2009));
    EXPECT_EQ(
        nemDavky(kUradPraha),
        (QStringList{"2030| 6. 4.2009| 8. 4.2009|1234567|3|3|0|1440|120.0000|10800|0|0|0",
                     "2030| 9. 4.2009|19. 4.2009|1234567|11|7|7|3360|120.0000|10800|6000|3629|0",
                     "2300|20. 4.2009|24. 4.2009|1234567|5|0|0|0|-1.0000|0|0|0|0"}));
    EXPECT_TRUE(nemDavky(kUradKladno).isEmpty());
    // In May the sickness is over.
    spustitV(kUdalostiLstNemDavky, CAoObdobi(5, 2009));
    EXPECT_TRUE(nemDavky(kUradPraha).isEmpty());
    // Bílá's maternity at the Kladno office, in the maternity group (2), a row for each month's
    // part: 5 to 31 October 27 days, November 30 days; its benefit is the office's to work out.
    spustitV(kUdalostiLstNemDavky, CAoObdobi(10, 2009));
    EXPECT_EQ(nemDavky(kUradKladno),
              QStringList{"2350| 5.10.2009|31.10.2009|7654321|27|0|0|0|-1.0000|0|0|0|2"});
    spustitV(kUdalostiLstNemDavky, CAoObdobi(11, 2009));
    EXPECT_EQ(nemDavky(kUradKladno),
              QStringList{"2350| 1.11.2009|30.11.2009|7654321|30|0|0|0|-1.0000|0|0|0|2"});
}

// The quarterly income confirmations for the benefit offices of state social support, from
// the computed months (the rules of 2009: employee's premiums 6.5 % and 4.5 % as above; the tax
// advance 15 % of the wage with the employer's premiums of 25 % and 9 % (the health premium
// less the employee's third), rounded up to hundreds, less the taxpayer's relief 2 070):
//   Adam, 2nd quarter: wages 6 364 + 20 000 + 20 000 = 46 364, the wage compensation of his
//     incapacity 3 629 apart; premiums 414 + 287 + 2 x 2 200 = 5 101; tax April
//     6 364 + 3 629 + 1 591 + 573 = 12 157 -> 12 200 x 15 % = 1 830 < 2 070: 0; May and June
//     20 000 + 5 000 + 1 800 = 26 800 -> 4 020 - 2 070 = 1 950 each: 3 900;
//   Egerová from 1 April: 3 x 18 000 = 54 000; 3 x (1 170 + 810) = 5 940;
//     18 000 + 4 500 + 1 620 = 24 120 -> 24 200 -> 3 630 - 2 070 = 1 560, x 3 = 4 680;
//   Bílá, 4th quarter on maternity from 5 October: 1 364 of October alone; 89 + 62 = 151;
//     1 364 + 341 + 123 = 1 828 -> 1 900 -> 285 < 2 070: 0; the maternity benefit is the
//     office's and is not the firm's to confirm.
TEST_F(PojistenciUdalostiTest, TheQuarterlyIncomeConfirmationsForTheBenefitOffices)
{
    UdalostiVolby volby;
    CBoZdrojeTovarna tovarna;
    RegisterZdrojePotvDavSSP(tovarna, nullptr, &volby);
    definice(CBoZdrojPotvDavSSP::kCtvrtletni, CBoZdrojPotvDavSSP::kCtvrtletni);
    const auto potvrzeni = [&](const char* prijmeni) {
        std::vector<CAoPotvDavSSPRadek> radky;
        CDBSestavyPotvrz(m_sestavy).LoadPotvDavSSP(id(prijmeni), CBoZdrojPotvDavSSP::kCtvrtletni,
                                                   radky);
        QStringList text;
        for (const CAoPotvDavSSPRadek& r : radky)
            text << QStringLiteral("%1-%2 %3|%4|%5|%6|%7|%8")
                        .arg(FormatDatum(r.dateOd), FormatDatum(r.dateDo))
                        .arg(r.zdanit_prij_zavcin)
                        .arg(r.nahrada_mzdy)
                        .arg(r.prij_pracnesch)
                        .arg(r.davky_nempoj)
                        .arg(r.odpocet_soczab)
                        .arg(r.odpocet_dane_zprijmu);
        return text;
    };
    volby.m_obdobiSSP = 2009 * 65536 + 2;
    spustitV(CBoZdrojPotvDavSSP::kCtvrtletni, CAoObdobi(1, 2010), &tovarna);
    EXPECT_EQ(potvrzeni("Adam"), QStringList{" 1. 4.2009-30. 6.2009 46364|0|3629|0|5101|3900"});
    EXPECT_EQ(potvrzeni("Egerová"), QStringList{" 1. 4.2009-30. 6.2009 54000|0|0|0|5940|4680"});
    volby.m_obdobiSSP = 2009 * 65536 + 4;
    spustitV(CBoZdrojPotvDavSSP::kCtvrtletni, CAoObdobi(1, 2010), &tovarna);
    EXPECT_EQ(potvrzeni("Bílá"), QStringList{" 1.10.2009-31.12.2009 1364|0|0|0|151|0"});
}

// The overviews of the older layout. The social-insurance overview of December 2008 (the rules
// of 2008: the employee's 8 % rounded up) has for each employee his row with the base and the
// premium and then his relation's row with the base alone; the birth numbers whole, as the
// master record shows them:
//   20 000 -> 1 600;  15 000 -> 1 200;  30 000 -> 2 400;  25 000 -> 2 000.
// The health-insurance overview of 2009 has a row per relation with its insurer, the premiums
// as in the premium overview above, and the abbreviations of the sicknesses and maternity that
// begin in the month as the reason (each part of the maternity leave is an absence of its
// month, so November names it again).
TEST_F(PojistenciUdalostiTest, TheOverviewsOfTheOlderLayoutByEmployeeAndByInsurer)
{
    spustitV(kUdalostiLstSocial, CAoObdobi(12, 2008));
    std::vector<CAoSocialRadek> socialni;
    CDBSestavySocial(m_sestavy).ReadSocialVse(CBoZdrojSocPoj::kKodData, socialni);
    QStringList radky;
    for (const CAoSocialRadek& r : socialni)
        radky << QStringLiteral("%1 %2 %3 %4 %5 %6")
                     .arg(r.uplne_jmeno.section(u' ', 0, 0))
                     .arg(r.cislo_pp)
                     .arg(r.socsprava_id)
                     .arg(r.rodne_cislo)
                     .arg(r.zap_prijem)
                     .arg(r.pojistne_zam);
    EXPECT_EQ(
        radky,
        (QStringList{"Adam 0 50 800101/1234 20000 1600", "Adam 1 50 800101/1234 20000 0",
                     "Bílá 0 60 855102/1235 15000 1200", "Bílá 1 60 855102/1235 15000 0",
                     "Černý 0 60 700303/1236 30000 2400", "Černý 1 60 700303/1236 30000 0",
                     "Dvořák 0 50 690404/1237 20000 1600", "Dvořák 1 50 690404/1237 20000 0",
                     "Kowalski 0 50 750707/1236 25000 2000", "Kowalski 1 50 750707/1236 25000 0"}));

    // The abbreviations of the firm's catalogue.
    CBoSlozkyStav& katalog = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
    katalog.SetText(kNemoc, QString(), QStringLiteral("Nemoc"), QStringLiteral("NEM"), QChar());
    katalog.SetText(kUdalostiMaterska, QString(), QStringLiteral("Mateřství"),
                    QStringLiteral("PPM"), QChar());
    const struct
    {
        quint8 mesic;
        const char* adam;
        const char* bila;
    } pripady[] = {
        {4, "Adam 111 6364 287 573 NEM", "Bílá 111 15000 675 1350 "},
        {10, "Adam 111 20000 900 1800 ", "Bílá 111 1364 62 123 PPM"},
        {11, "Adam 111 20000 900 1800 ", "Bílá 111 0 0 0 PPM"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.mesic);
        spustitV(kUdalostiLstZdrav, CAoObdobi(p.mesic, 2009));
        std::vector<CAoZdravRadek> zdravotni;
        CDBSestavyZdrav(m_sestavy).ReadZdrav(CBoZdrojZdrPoj::kKodData, zdravotni);
        QStringList zdr;
        for (const CAoZdravRadek& r : zdravotni)
            zdr << QStringLiteral("%1 %2 %3 %4 %5 %6")
                       .arg(r.uplne_jmeno.section(u' ', 0, 0))
                       .arg(r.zdravpoj_id)
                       .arg(r.zap_prijem)
                       .arg(r.pojistne_zam)
                       .arg(r.pojist_org)
                       .arg(r.duvod);
        ASSERT_GE(zdr.size(), 2);
        EXPECT_EQ(zdr[0], QString::fromUtf8(p.adam));
        EXPECT_EQ(zdr[1], QString::fromUtf8(p.bila));
        // Egerová at the trade insurer from her first month.
        EXPECT_EQ(zdr.last(), QStringLiteral("Egerová 207 18000 810 1620 "));
    }
}

} // namespace
