// The sickness-benefit lists of a report run over a firm whose March 2010 the program itself
// computed and stored with a sickness, and the rows of the list before 2009.
//
// The sickness of the 2010 rules (sickness insurance act and labour code, section 192): from
// Monday 22 March to 30 April 2010, the employee's average hourly earnings 120 Kč. The employer
// pays wage compensation from the 4th to the 14th calendar day; the first three days (22 to 24
// March) are waiting days without pay. The hourly earnings are reduced by the thresholds of
// 2010 (138.43, 207.55, 414.93): 120 lies below the first, 90 % counts, 108.00 Kč; the
// compensation is 60 % of it, 64.80 Kč an hour. March pays 25, 26, 29, 30 and 31 March: 5
// working days of 8 h, 40 h x 64.80 = 2 592 Kč; the calendar days 25 to 31 March are 7.

#include "reports/CBoZdrojNemDavky.h"

#include "NemocnyFixture.h"
#include "RadkyNemDavek.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoException.h"
#include "payroll/core/CAoStavKonfig.h"
#include "payroll/core/CBoInterval09.h"
#include "payroll/core/CBoMesicKontext.h"
#include "reports/stores/CDBSestavyNemDavky.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

constexpr quint16 kLstNemDavky09 = 91;
constexpr quint16 kLstNemDavky = 13;

class CBoZdrojNemDavkyTest : public NemocnyFixture
{
protected:
    void SetUp() override
    {
        NemocnyFixture::SetUp();
        definice(kLstNemDavky09, CBoZdrojNemDavky09::kKodData);
    }

    QStringList radky09(qint32 sprava = kNemDavOssz) { return RadkyNemDavek09(m_sestavy, sprava); }
};

} // namespace

// Both compensations of the employer's period are listed under the sickness of their chain,
// with the hourly earnings 120.0000 as the daily base and the reduced base 108.00; the sickness
// part itself is not listed beside them, and the parts from April are not in March's list.
TEST_F(CBoZdrojNemDavkyTest, TheEmployersCompensationIsListedUnderTheSicknessOfItsChain)
{
    nemocny("Nováková", nemocBrezen());
    spustit({kLstNemDavky09});
    EXPECT_EQ(radky09(),
              (QStringList{
                  // Waiting days 22 to 24 March: 3 days, 3 working days, 24 h, nothing paid.
                  QStringLiteral("2030|22. 3.2010|24. 3.2010|1234567|3|3|0|1440|120.0000|10800|0|"
                                 "0|0"),
                  // 25 to 31 March: 7 days, 5 working days paid, 40 h at 60 %, 2 592 Kč.
                  QStringLiteral("2030|25. 3.2010|31. 3.2010|1234567|7|5|5|2400|120.0000|10800|"
                                 "6000|2592|0")}));
    std::vector<CAoNemDavkaRadek09> radky;
    std::vector<CAoNemDavkaSkupina> skupiny;
    CDBSestavyNemDavky(m_sestavy).LoadNemDavky09(kNemDavOssz, radky, skupiny);
    ASSERT_EQ(radky.size(), 2u);
    // Listed as the sickness benefit of the chain, with the birth number whole.
    EXPECT_EQ(radky[0].text, CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().GetZkratka(kNemoc));
    EXPECT_EQ(radky[0].rodne_cislo.remove(QLatin1Char('/')), QStringLiteral("8001011234"));
    // One benefit period: 22 to 31 March, 10 days, 2 592 Kč.
    ASSERT_EQ(skupiny.size(), 1u);
    EXPECT_EQ(skupiny[0].pocet, 2);
    EXPECT_EQ(skupiny[0].dny, 10);
    EXPECT_EQ(skupiny[0].castka, 2592);
    EXPECT_TRUE(IsDatumEqual(skupiny[0].od, InitDatum(2010, 3, 22)));
    EXPECT_TRUE(IsDatumEqual(skupiny[0].po, InitDatum(2010, 3, 31)));
}

// A sickness that begins after the month has no row of March; an employee without sickness
// none at all, and each office lists its own employees.
TEST_F(CBoZdrojNemDavkyTest, OnlyTheMonthsBenefitsAreListedPerOffice)
{
    nemocny("Nováková", nemocBrezen());
    nemocny("Dvořák", {nemocCast(1, InitDatum(2010, 4, 6), InitDatum(2010, 4, 19), true)}, 60);
    nemocny("Zdravá", {}, 60);
    spustit({kLstNemDavky09});
    std::vector<qint32> spravy;
    CDBSestavyNemDavky(m_sestavy).LoadNemDavky09Spravy(spravy);
    EXPECT_EQ(spravy, (std::vector<qint32>{kNemDavOssz}));
    EXPECT_EQ(radky09().size(), 2);
    EXPECT_TRUE(radky09(60).isEmpty());
}

// Without a payment of the department's sickness insurance the rows carry the variable symbol
// of the firm's own office's bank connection.
TEST_F(CBoZdrojNemDavkyTest, WithoutADepartmentPaymentTheFirmsOfficeGivesTheVariableSymbol)
{
    sql(QStringLiteral("INSERT INTO BANK_SPOJ (firma_id, bspoj_id, org_id, pracovnik_id, ucet, "
                       "ustav, varsymb) VALUES (1, 1, 50, 0, '19-123457', '0100', '4712')"));
    CAoStavKonfigHodnoty konfig = CBoCasovyStav::ProgramovyStav()->GetKonfig();
    konfig.soc_sprava = kNemDavOssz;
    m_stav->SetKonfig(konfig);
    nemocny("Nováková", nemocBrezen());
    spustit({kLstNemDavky09});
    std::vector<CAoNemDavkaRadek09> radky;
    std::vector<CAoNemDavkaSkupina> skupiny;
    CDBSestavyNemDavky(m_sestavy).LoadNemDavky09(kNemDavOssz, radky, skupiny);
    ASSERT_EQ(radky.size(), 2u);
    for (const CAoNemDavkaRadek09& r : radky)
        EXPECT_EQ(r.varsymb, QStringLiteral("4712"));
}

// The database refuses Nováková's rows: the refusal is shown and Dvořáková's rows of the same
// run are still written. The run's half without the payout flag is not run: its employees give
// no rows, and the rows of the previous run are gone all the same.
TEST_F(CBoZdrojNemDavkyTest, ARefusedRowIsShownAndTheOtherEmployeesRowsAreWritten)
{
    const qint32 id = nemocny("Nováková", nemocBrezen());
    nemocny("Dvořáková", nemocBrezen());
    sql(QStringLiteral("CREATE TRIGGER davky_odmitnout BEFORE INSERT ON ZSEST_NEM_DAVKY_09 WHEN "
                       "NEW.pracovnik_id = %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
            .arg(id));
    m_handler.errors.clear();
    EXPECT_NO_THROW(spustit({kLstNemDavky09}));
    EXPECT_FALSE(m_handler.errors.empty());
    m_handler.errors.clear();
    EXPECT_EQ(radky09().size(), 2);
    EXPECT_EQ(
        value(
            QStringLiteral("SELECT COUNT(*) FROM ZSEST_NEM_DAVKY_09 WHERE pracovnik_id=%1").arg(id))
            .toInt(),
        0);
    sql(QStringLiteral("DROP TRIGGER davky_odmitnout"));
    spustit({kLstNemDavky09}, 1, 0);
    EXPECT_TRUE(radky09().isEmpty());
}

// Settlements are items without dates: a settlement of wage compensation of 1 500 Kč (a fixed
// amount entered as 150 000 hundredths) is listed from 2009 with no certificate and empty
// dates; before 2009 a settlement of benefits (2801, 900 Kč) has the unit count as its
// certificate. The older sickness benefit (method 61, code 2401) entered without the marks of
// the older laws is listed with the reduction flag; with the marks and the first-14-days bit
// with the 14-day flag instead. Neither has a daily base: the month has no item 6003.
TEST_F(CBoZdrojNemDavkyTest, SettlementsAndTheOlderBenefitsAreListedWithoutDates)
{
    const CAoObdobi brezen(3, 2010);
    definuj(2607, 4, 0, brezen);
    definuj(2401, 61, 0, brezen);
    definuj(2801, 4, 0, brezen);
    definice(kLstNemDavky, CBoZdrojNemDavky::kKodData);
    CBoNeprS stara = nepritomnost(2401, 2, InitDatum(2010, 3, 8), InitDatum(2010, 3, 12));
    stara.doklad_cislo = 77;
    stara.minzac = 120;
    stara.pocjed = 5 << 16;
    CBoNeprS cast14 = nepritomnost(2401, 3, InitDatum(2010, 3, 15), InitDatum(2010, 3, 16));
    cast14.informace = 0x1000 | 0x0800;
    cast14.pocjed = 2 << 16;
    nemocny("Nováková", {stara, cast14});
    CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    ASSERT_EQ(s.OpenPracovnik(*m_ids.begin()), 0);
    CBoPomerMes& mes = *s.m_mesic.FindPomer(1);
    mes.AddPolozka(celyPolozka(2607, 0, 150000));
    mes.AddPolozka(celyPolozka(2801, 0, 90000));
    ASSERT_EQ(s.GetPracMes()->ComputeMzda(*s.GetKrokyVypoctu(), 0), 0);
    ASSERT_TRUE(s.SavePracovnik());
    s.ClosePracovnik();
    spustit({kLstNemDavky09, kLstNemDavky});
    EXPECT_EQ(radky09(),
              (QStringList{QStringLiteral("2607|||-1|0|0|0|0|-1.0000|0|150000|1500|0")}));

    std::vector<CAoNemDavkaRadek> radky;
    std::vector<CAoNemDavkaSkupina> skupiny;
    CDBSestavyNemDavky(m_sestavy).LoadNemDavky(kNemDavOssz, radky, skupiny);
    QStringList vysledek;
    for (const CAoNemDavkaRadek& r : radky)
        vysledek << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10|%11")
                        .arg(r.kod)
                        .arg(FormatDatum(r.nepr_od), FormatDatum(r.nepr_do))
                        .arg(r.doklad)
                        .arg(r.dny)
                        .arg(r.minuty)
                        .arg(r.zap_vyd)
                        .arg(r.sazba)
                        .arg(r.castka)
                        .arg(r.cast14)
                        .arg(r.redu90);
    // In the key's order: the certificates 0 (2801, and 2401 of 15 March, whose -1 counts as 0)
    // before 77, the empty date before 15 March. The entered items keep their own rate and
    // start-time minutes (-1 when none is entered).
    EXPECT_EQ(vysledek, (QStringList{
                            QStringLiteral("2801|||0|0|0|-1|0|900|0|0"),
                            QStringLiteral("2401|15. 3.2010|16. 3.2010|-1|2|-1|-1|-1|0|1|0"),
                            QStringLiteral("2401| 8. 3.2010|12. 3.2010|77|5|120|-1|-1|0|0|1"),
                        }));
}

// Earnings given for the absence, 1 000 Kč, reduced by the relation's kind, with the thresholds
// of 2010. An employment (kind 1) by the hourly thresholds 138.43, 207.55, 414.93: 90 % x
// 138.43 + 60 % x 69.12 + 30 % x 207.38 = 124.587 + 41.472 + 62.214 = 228.273, 228.27; its
// compensation of 40 h at 60 %: 40 x 136.962 = 5 478.48, 5 478 Kč. An agreement on work
// activity (kind 9) by the daily thresholds 791, 1 186, 2 371: 90 % x 791 + 60 % x 209 = 711.90
// + 125.40 = 837.30, up to 838 whole crowns. Kinds 6 and 10 are not reduced.
TEST_F(CBoZdrojNemDavkyTest, AGivenBaseIsReducedByTheRelationsKind)
{
    std::vector<CBoNeprS> casti = nemocBrezen();
    casti[0].informace |= 0x0020;
    casti[0].zapvyd = 1000;
    casti[0].zapdes = 0;
    nemocny("Nováková", casti);
    spustit({kLstNemDavky09});
    const QStringList radky = radky09();
    ASSERT_EQ(radky.size(), 2);
    EXPECT_EQ(radky[1], QStringLiteral("2030|25. 3.2010|31. 3.2010|1234567|7|5|5|2400|1000.0000|"
                                       "22827|6000|5478|0"));

    struct Pripad
    {
        quint8 druh;
        double zaklad;
    };
    for (const Pripad& p :
         {Pripad{1, 228.27}, Pripad{9, 838.0}, Pripad{10, 1000.0}, Pripad{6, 1000.0}}) {
        SCOPED_TRACE(p.druh);
        m_ids.clear();
        const qint32 id = nemocny("Dvořák", casti, kNemDavOssz, p.druh);
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        ASSERT_EQ(s.OpenPracovnik(id), 0);
        CBoNeprS* cast = nullptr;
        for (CBoNeprS& n : s.m_mesic.FindPomer(1)->m_neprit) {
            if (n.kod == kNemoc && IsDatumEqual(n.zacatek, InitDatum(2010, 3, 22)))
                cast = &n;
        }
        ASSERT_NE(cast, nullptr);
        CBoInterval09* interval = nullptr;
        ASSERT_EQ(s.GetNeprInterval09(interval, kNemoc, 1, cast), 0);
        ASSERT_NE(interval, nullptr);
        CAoZdrojParam param;
        param.stav = m_stav.get();
        const CBoMesicKontext kontextBehu = CBoMesicKontext::VUziti(*m_stav);
        param.kontext = &kontextBehu;
        const CBoZdrojNemDavky09 zdroj(&m_sestavy, param, nullptr);
        EXPECT_NEAR(zdroj.GetDenniZaklad(*cast, *interval), p.zaklad, 0.001);
        s.ClosePracovnik();
    }
}

// Without a given base the daily base comes from the month's wage, 20 000 Kč at full time:
// kind 10 over 30 days, 666.6667, unreduced; kind 6 over the 23 working days of March 2010,
// 869.5652, unreduced; kind 9 over 30 days, reduced by the daily thresholds of 2010: below the
// first, 791, at 90 %: 600.00003, up to 600.0001 and up to whole crowns, 601.
TEST_F(CBoZdrojNemDavkyTest, TheDailyBaseOfAWageComesFromTheMonthByTheRelationsKind)
{
    struct Pripad
    {
        quint8 druh;
        double zaklad;
    };
    for (const Pripad& p : {Pripad{10, 666.6667}, Pripad{6, 869.5652}, Pripad{9, 601.0}}) {
        SCOPED_TRACE(p.druh);
        m_ids.clear();
        const qint32 id = nemocny("Dvořák", nemocBrezen(), kNemDavOssz, p.druh);
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        ASSERT_EQ(s.OpenPracovnik(id), 0);
        CBoNeprS* cast = nullptr;
        for (CBoNeprS& n : s.m_mesic.FindPomer(1)->m_neprit) {
            if (n.kod == kNemoc && IsDatumEqual(n.zacatek, InitDatum(2010, 3, 22)))
                cast = &n;
        }
        ASSERT_NE(cast, nullptr);
        CBoInterval09* interval = nullptr;
        ASSERT_EQ(s.GetNeprInterval09(interval, kNemoc, 1, cast), 0);
        ASSERT_NE(interval, nullptr);
        CAoZdrojParam param;
        param.stav = m_stav.get();
        const CBoMesicKontext kontextBehu = CBoMesicKontext::VUziti(*m_stav);
        param.kontext = &kontextBehu;
        const CBoZdrojNemDavky09 zdroj(&m_sestavy, param, nullptr);
        EXPECT_NEAR(zdroj.GetDenniZaklad(*cast, *interval), p.zaklad, 0.00005);
        s.ClosePracovnik();
    }
}
