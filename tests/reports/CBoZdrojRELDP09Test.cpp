// The 2009 record sheets of one employee: months of the employee's relations, as the sheet
// source hands them over month by month, merged into lines and written as numbered sheets into
// the work tables of a real SQLite file, read back line by line.

#include "reports/CBoZdrojRELDP09.h"

#include "SestavyFirmyFixture.h"
#include "bench/BenchSqlite.h"
#include "common/CAoPracPomerS.h"
#include "common/CAoSestParam.h"
#include "common/DatumInline.h"
#include "db/CDaoDataSetSettings.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataCasti.h"
#include "payroll/core/CBoUzivatel.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyReldp09.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariantList>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

using namespace Eldp09;

namespace {

constexpr qint32 kSprava = 400;
constexpr qint32 kPracovnik = 5;
const COleDateTime kKonecRoku = InitDatum(2010, 12, 31);

CAoPracPomerS pomer(quint16 cislo, quint8 druh07, const COleDateTime& od,
                    const COleDateTime& konec = InitDatumNull())
{
    CAoPracPomerS p(cislo);
    p.druh07 = druh07;
    p.praczac = od;
    p.prackon = konec;
    return p;
}

class CBoZdrojRELDP09Test : public SestavyFirmyTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SestavyFirmyTest::SetUp());
        m_sestavy.Init(DataCelek(m_data), *m_stav);
        m_uloziste = std::make_unique<CDBSestavyReldp09>(m_sestavy);
        m_uloziste->OpenReldp09();
        CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef().m_pracovnikId = kPracovnik;
    }

    void TearDown() override
    {
        m_uloziste.reset();
        CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef().m_pracovnikId = 0;
        SestavyFirmyTest::TearDown();
    }

    // The relation's insured activity from `od` to `do_`, handed over month by month with the
    // monthly base (whole crowns) and the month marks and days given.
    void cinnost(CBoZdrojRELDP09& zdroj, const CAoPracPomerS& p, quint8 druh,
                 const COleDateTime& od, const COleDateTime& do_, qint32 zaklad, quint8 maly = 0,
                 bool ucast = true)
    {
        for (int m = od.GetMonth(); m <= do_.GetMonth(); ++m) {
            CAoEldpObdobi klic;
            klic.druh = druh;
            klic.zacatek_pp = p.praczac;
            klic.cislo_pp = p.cislo_pp;
            klic.maly_rozsah = maly;
            CAoEldpRadek radek;
            radek.od = m == od.GetMonth() ? od : InitDatum(2010, m, 1);
            radek.do_ = m == do_.GetMonth() ? do_ : InitDatum(2010, m, GetPocetDnuMesice(2010, m));
            klic.prvni_den = radek.od;
            CAoEldpMesic mes;
            mes.zaklad = zaklad;
            mes.ucast = ucast;
            radek.mesice[static_cast<quint16>(m)] = mes;
            zdroj.PridejObdobi(p.praczac, p.prackon, InitDatumNull(), p, klic, radek, 1,
                               kKonecRoku);
        }
    }

    void davka(CBoZdrojRELDP09& zdroj, const CAoPracPomerS& p, quint8 druh, const COleDateTime& od,
               const COleDateTime& do_, qint16 vylouceno)
    {
        CAoEldpObdobi klic;
        klic.druh = druh;
        klic.cislo_pp = p.cislo_pp;
        CAoEldpRadek radek;
        radek.od = od;
        radek.do_ = do_;
        CAoEldpMesic mes;
        mes.vylouc_doby = vylouceno;
        radek.mesice[static_cast<quint16>(od.GetMonth())] = mes;
        zdroj.PridejDavku(InitDatumNull(), p, klic, radek, 1, kKonecRoku);
    }

    // "sheet.line kod type from-to days base excluded" of every written line.
    QStringList zapsat(CBoZdrojRELDP09& zdroj)
    {
        CAoReldp09Prac osoba;
        osoba.eldp_rok = 2010;
        osoba.prijmeni = QStringLiteral("Nováková");
        zdroj.ZapisListky(*m_uloziste, CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef(), osoba,
                          kSprava, {});
        QStringList radky;
        std::vector<qint32> stranky;
        CDBSestavyReldp09(m_sestavy).ListReldp09Stranky(kPracovnik, kSprava, stranky);
        for (qint32 s : stranky) {
            std::vector<qint32> cisla;
            CDBSestavyReldp09(m_sestavy).ListReldp09Radky(kPracovnik, kSprava, s, cisla);
            for (qint32 c : cisla) {
                CAoReldp09Poj r;
                CDBSestavyReldp09(m_sestavy).LoadReldp09PojSoucet(kPracovnik, kSprava, s, c, r);
                const auto datum = [](const COleDateTime& d) {
                    return d.GetStatus() == COleDateTime::valid
                               ? QStringLiteral("%1.%2.").arg(d.GetDay()).arg(d.GetMonth())
                               : QStringLiteral("-");
                };
                radky << QStringLiteral("%1.%2 %3 t%4 %5-%6 d%7 z%8 v%9%10")
                             .arg(s)
                             .arg(c)
                             .arg(r.kod)
                             .arg(r.eldp_typ)
                             .arg(datum(r.cinn_od), datum(r.cinn_do))
                             .arg(r.dny)
                             .arg(r.vymer_zaklad[0])
                             .arg(r.vylouc_doby[0])
                             .arg(r.mesice[12] ? QStringLiteral(" s1-12") : QString());
            }
        }
        return radky;
    }

    qint32 pocetOsob()
    {
        std::vector<qint32> pracovnici;
        CDBSestavyReldp09(m_sestavy).ListReldp09Pracovnici(kSprava, pracovnici);
        return static_cast<qint32>(pracovnici.size());
    }

    CDBSestavy m_sestavy;

    // The store the source writes through, open for the test.
    std::unique_ptr<CDBSestavyReldp09> m_uloziste;
};

} // namespace

TEST(CBoZdrojRELDP09Dny, CalendarDaysWithinOneYear)
{
    struct Pripad
    {
        COleDateTime od;
        COleDateTime do_;
        qint32 dny;
    };
    const Pripad pripady[] = {
        {InitDatum(2010, 1, 1), InitDatum(2010, 12, 31), 365},
        {InitDatum(2012, 1, 1), InitDatum(2012, 12, 31), 366},
        {InitDatum(2010, 3, 15), InitDatum(2010, 3, 15), 1},
        // 2 days of January, 28 of February, 2 of March.
        {InitDatum(2010, 1, 30), InitDatum(2010, 3, 2), 32},
        {InitDatum(2009, 12, 1), InitDatum(2010, 1, 31), 0},
        {InitDatum(2010, 5, 1), InitDatum(2010, 4, 30), 0},
        {InitDatumNull(), InitDatum(2010, 4, 30), 0},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(CBoZdrojRELDP09::PocetDnu(p.od, p.do_), p.dny)
            << p.od.GetDay() << "." << p.od.GetMonth() << "." << p.od.GetYear();
}

TEST(CBoZdrojRELDP09Typ, SheetTypeFromTheRelationEnd)
{
    const COleDateTime konec = InitDatum(2010, 6, 30);
    const COleDateTime pozde = InitDatum(2011, 1, 31);
    EXPECT_EQ(CBoZdrojRELDP09::UrciTypEldp(0, InitDatumNull(), kKonecRoku, false), 1);
    EXPECT_EQ(CBoZdrojRELDP09::UrciTypEldp(0, konec, kKonecRoku, false), 2);
    EXPECT_EQ(CBoZdrojRELDP09::UrciTypEldp(0, pozde, kKonecRoku, false), 1);
    EXPECT_EQ(CBoZdrojRELDP09::UrciTypEldp(1, konec, kKonecRoku, true), 0);
    EXPECT_EQ(CBoZdrojRELDP09::UrciTypEldp(51, konec, kKonecRoku, false), 51);
    EXPECT_EQ(CBoZdrojRELDP09::UrciTypEldp(2, InitDatumNull(), kKonecRoku, true), 0);
    EXPECT_EQ(CBoZdrojRELDP09::UrciTypEldp(92, konec, kKonecRoku, true), 92);
    EXPECT_EQ(CBoZdrojRELDP09::UrciTypEldp(3, pozde, kKonecRoku, true), 0);
    EXPECT_EQ(CBoZdrojRELDP09::UrciTypEldp(74, konec, kKonecRoku, false), 0);
}

TEST(CBoZdrojRELDP09Volby, TheSheetsCheckBoxesSplitByKindsAndFilterByType)
{
    // The parameter page's lines: 0 slanted-form correction, 1 two copies of the form,
    // 2 split by kinds, 3 filter by sheet type, 4 test page, 5 two sheets on A4.
    struct Pripad
    {
        const char* lst;
        bool rozdelit;
        bool filtr;
    };
    const Pripad pripady[] = {
        {"1\n0\n1\n1\n0\n0\n", true, true},
        {"1\n1\n0\n0\n0\n1\n", false, false},
        {"0\n0\n0\n1\n", false, true},
        {"1\n0\n1\n0\n", true, false},
        {"", false, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.lst);
        CAoSestParam definice;
        definice.lst_param = QString::fromLatin1(p.lst);
        const CBoZdrojRELDP09 beh(nullptr, CAoZdrojParam(), &definice, CBoZdrojRELDP09::Volby{});
        EXPECT_EQ(beh.GetVolby().rozdelitDruhy, p.rozdelit);
        EXPECT_EQ(beh.GetVolby().filtrTyp, p.filtr);
        // The on-screen sheet view takes the split alone; it never filters by type.
        const CBoZdrojRELDP09 pohled(nullptr, CAoZdrojParam(), &definice, CAoObdobi(1, 2010),
                                     CAoObdobi(12, 2010), 1);
        EXPECT_EQ(pohled.GetVolby().rozdelitDruhy, p.rozdelit);
        EXPECT_FALSE(pohled.GetVolby().filtrTyp);
    }
}

TEST_F(CBoZdrojRELDP09Test, AYearOfOneRelationIsOneLine)
{
    CBoZdrojRELDP09 zdroj({});
    const CAoPracPomerS p = pomer(1, 1, InitDatum(2005, 3, 1));
    cinnost(zdroj, p, EldpDruh::kCinnost, InitDatum(2010, 1, 1), kKonecRoku, 20000);
    // Twelve months of 20 000 crowns; every month carries a base, so none is marked.
    EXPECT_EQ(zapsat(zdroj), QStringList{QStringLiteral("1.1 1++ t1 1.1.-31.12. d365 z240000 v0")});
    EXPECT_EQ(pocetOsob(), 1);
}

TEST_F(CBoZdrojRELDP09Test, ThePensionLineTakesTheBasesOfTheYear)
{
    CBoZdrojRELDP09 zdroj({});
    const CAoPracPomerS p = pomer(1, 1, InitDatum(2005, 3, 1));
    cinnost(zdroj, p, EldpDruh::kCinnost, InitDatum(2010, 1, 1), InitDatum(2010, 5, 31), 20000);
    cinnost(zdroj, p, EldpDruh::kCinnostDuchod, InitDatum(2010, 6, 1), kKonecRoku, 20000);
    // January to May 31+28+31+30+31 = 151 days, June to December 214 days of which none are
    // deducted: the 5 x 20 000 of the first line move to the pension line (12 x 20 000).
    EXPECT_EQ(zapsat(zdroj),
              (QStringList{QStringLiteral("1.1 1++ t1 1.1.-31.5. d151 z0 v0"),
                           QStringLiteral("1.2 1D+ t1 1.6.-31.12. d214 z240000 v0")}));
}

TEST_F(CBoZdrojRELDP09Test, ARelationThatContinuesTheDayAfterJoinsTheLine)
{
    CBoZdrojRELDP09 zdroj({});
    const CAoPracPomerS prvni = pomer(1, 1, InitDatum(2009, 2, 1), InitDatum(2010, 3, 31));
    const CAoPracPomerS druhy = pomer(2, 2, InitDatum(2010, 4, 1));
    cinnost(zdroj, prvni, EldpDruh::kCinnost, InitDatum(2010, 1, 1), InitDatum(2010, 3, 31), 18000);
    cinnost(zdroj, druhy, EldpDruh::kCinnost, InitDatum(2010, 4, 1), kKonecRoku, 25000);
    // 3 x 18 000 + 9 x 25 000 = 279 000; the type follows the second relation, which goes on.
    EXPECT_EQ(zapsat(zdroj), QStringList{QStringLiteral("1.1 1++ t1 1.1.-31.12. d365 z279000 v0")});
}

TEST_F(CBoZdrojRELDP09Test, AGapOfADayStartsASecondGroup)
{
    CBoZdrojRELDP09 zdroj({});
    const CAoPracPomerS prvni = pomer(1, 1, InitDatum(2009, 2, 1), InitDatum(2010, 3, 31));
    const CAoPracPomerS druhy = pomer(2, 2, InitDatum(2010, 4, 2));
    cinnost(zdroj, prvni, EldpDruh::kCinnost, InitDatum(2010, 1, 1), InitDatum(2010, 3, 31), 18000);
    cinnost(zdroj, druhy, EldpDruh::kCinnost, InitDatum(2010, 4, 2), kKonecRoku, 25000);
    // The first relation ended in the year (type 2) and its group moves the digit on; 2 April
    // to 31 December is 29 + 31 + 30 + 31 + 31 + 30 + 31 + 30 + 31 = 274 days.
    EXPECT_EQ(zapsat(zdroj),
              (QStringList{QStringLiteral("1.1 1++ t2 1.1.-31.3. d90 z54000 v0"),
                           QStringLiteral("1.2 2++ t1 2.4.-31.12. d274 z225000 v0")}));
}

TEST_F(CBoZdrojRELDP09Test, ParallelRelationsOfTheSecondGroupGetLetters)
{
    for (const bool rozdelit : {false, true}) {
        SCOPED_TRACE(rozdelit);
        m_uloziste->OpenReldp09();
        CBoZdrojRELDP09::Volby volby;
        volby.rozdelitDruhy = rozdelit;
        CBoZdrojRELDP09 zdroj(volby);
        const CAoPracPomerS a = pomer(1, 7, InitDatum(2008, 1, 1));
        const CAoPracPomerS b = pomer(2, 8, InitDatum(2008, 1, 1));
        cinnost(zdroj, a, EldpDruh::kCinnost, InitDatum(2010, 1, 1), InitDatum(2010, 6, 30), 3000);
        cinnost(zdroj, b, EldpDruh::kCinnost, InitDatum(2010, 1, 1), InitDatum(2010, 6, 30), 4000);
        // The second line begins before the first ended: a sheet of its own either way; the
        // employee's first line is sheet 1 also when the lines are split by kinds.
        EXPECT_EQ(zapsat(zdroj),
                  (QStringList{QStringLiteral("1.1 A++ t1 1.1.-30.6. d181 z18000 v0"),
                               QStringLiteral("2.1 B++ t1 1.1.-30.6. d181 z24000 v0")}));
    }
}

TEST_F(CBoZdrojRELDP09Test, BenefitsAndBasesWithoutPeriodFollowTheActivity)
{
    CBoZdrojRELDP09 zdroj({});
    const CAoPracPomerS p = pomer(1, 1, InitDatum(2009, 2, 1), InitDatum(2010, 8, 10));
    cinnost(zdroj, p, EldpDruh::kCinnost, InitDatum(2010, 1, 1), InitDatum(2010, 8, 10), 20000);
    // Sickness benefit from the 11th, after the end of insurance, into September; a second
    // one after a gap is dropped.
    davka(zdroj, p, EldpDruh::kNemoc, InitDatum(2010, 8, 11), InitDatum(2010, 8, 31), 21);
    davka(zdroj, p, EldpDruh::kNemoc, InitDatum(2010, 9, 1), InitDatum(2010, 9, 12), 12);
    davka(zdroj, p, EldpDruh::kNemoc, InitDatum(2010, 10, 5), InitDatum(2010, 10, 9), 5);
    // A base paid in November without insured days.
    zdroj.PridejZaklad(InitDatumNull(), p, 6000, 1, kKonecRoku);
    // 1 January to 10 August: 212 + 10 = 222 days; 11 August to 12 September 21 + 12 = 33.
    EXPECT_EQ(zapsat(zdroj), (QStringList{QStringLiteral("1.1 1++ t2 1.1.-10.8. d222 z160000 v0"),
                                          QStringLiteral("1.2 1N+ t2 11.8.-12.9. d33 z0 v33"),
                                          QStringLiteral("1.3 1P+ t2 --- d0 z6000 v0")}));
}

TEST_F(CBoZdrojRELDP09Test, FourLinesFillASheetAndOpenTheNext)
{
    CBoZdrojRELDP09 zdroj({});
    // Four relations of the first kinds, each beginning two days after the last one ended:
    // four groups with the digits 1 to 4, three lines on the first sheet.
    const CAoPracPomerS p1 = pomer(1, 1, InitDatum(2009, 2, 1), InitDatum(2010, 2, 28));
    const CAoPracPomerS p2 = pomer(2, 1, InitDatum(2010, 3, 2), InitDatum(2010, 5, 31));
    const CAoPracPomerS p3 = pomer(3, 2, InitDatum(2010, 6, 2), InitDatum(2010, 8, 31));
    const CAoPracPomerS p4 = pomer(4, 3, InitDatum(2010, 9, 2));
    cinnost(zdroj, p1, EldpDruh::kCinnost, InitDatum(2010, 1, 1), InitDatum(2010, 2, 28), 10000);
    cinnost(zdroj, p2, EldpDruh::kCinnost, InitDatum(2010, 3, 2), InitDatum(2010, 5, 31), 11000);
    cinnost(zdroj, p3, EldpDruh::kCinnost, InitDatum(2010, 6, 2), InitDatum(2010, 8, 31), 12000);
    cinnost(zdroj, p4, EldpDruh::kCinnost, InitDatum(2010, 9, 2), kKonecRoku, 13000);
    // Days: 31 + 28 = 59; 30 + 30 + 31 = 91; 29 + 31 + 31 = 91; 29 + 31 + 30 + 31 = 121.
    EXPECT_EQ(zapsat(zdroj),
              (QStringList{QStringLiteral("1.1 1++ t2 1.1.-28.2. d59 z20000 v0"),
                           QStringLiteral("1.2 2++ t2 2.3.-31.5. d91 z33000 v0"),
                           QStringLiteral("1.3 3++ t2 2.6.-31.8. d91 z36000 v0"),
                           QStringLiteral("2.1 4++ t1 2.9.-31.12. d121 z52000 v0")}));
}

TEST_F(CBoZdrojRELDP09Test, WithoutAWritableLineNoPersonRow)
{
    CBoZdrojRELDP09::Volby volby;
    volby.eldp_typ = 2;
    volby.filtrTyp = true;
    CBoZdrojRELDP09 zdroj(volby);
    const CAoPracPomerS p = pomer(1, 1, InitDatum(2005, 3, 1));
    cinnost(zdroj, p, EldpDruh::kCinnost, InitDatum(2010, 1, 1), kKonecRoku, 20000);
    EXPECT_TRUE(zapsat(zdroj).isEmpty());
    EXPECT_EQ(pocetOsob(), 0);
}

TEST(CBoZdrojRELDP09Deleni, TheMonthSplitsAtThePensionDates)
{
    const COleDateTime o10 = InitDatum(2010, 3, 1);
    const COleDateTime u10 = InitDatum(2010, 3, 31);
    const COleDateTime o09 = InitDatum(2009, 3, 1);
    const COleDateTime u09 = InitDatum(2009, 3, 31);
    const COleDateTime nic = InitDatumNull();
    struct Pripad
    {
        const char* popis;
        COleDateTime o, u, E, P;
        bool pozdni;
        // "S-U|V-W|base in the first part|stop", days.months
        const char* vysledek;
    };
    const Pripad pripady[] = {
        {"no pension dates", o10, u10, nic, nic, true, "1.3-31.3|-|1|0"},
        {"entitlement on the 15th", o10, u10, InitDatum(2010, 3, 15), nic, true,
         "1.3-14.3|15.3-31.3|0|0"},
        {"entitlement before the month", o10, u10, InitDatum(2010, 1, 1), nic, true,
         "-|1.3-31.3|1|0"},
        {"drawn from the 10th, entitlement later", o10, u10, InitDatum(2010, 6, 1),
         InitDatum(2010, 3, 10), true, "1.3-9.3|10.3-31.3|0|0"},
        // Up to 2009 a drawn pension ends what the sheet records.
        {"2009, drawn from the 10th", o09, u09, InitDatum(2009, 1, 1), InitDatum(2009, 3, 10),
         false, "-|1.3-9.3|1|1"},
        {"2009, drawn before the month", o09, u09, InitDatum(2009, 1, 1), InitDatum(2009, 1, 1),
         false, "-|-|1|1"},
        {"2009, entitlement and drawing inside", o09, u09, InitDatum(2009, 3, 10),
         InitDatum(2009, 3, 20), false, "1.3-9.3|10.3-19.3|0|1"},
        {"2009, drawing inside before the entitlement", o09, u09, InitDatum(2009, 8, 1),
         InitDatum(2009, 3, 20), false, "1.3-19.3|-|1|1"},
    };
    const auto usek = [](const COleDateTime& a, const COleDateTime& b) {
        if (a.GetStatus() != COleDateTime::valid)
            return QStringLiteral("-");
        return QStringLiteral("%1.%2-%3.%4")
            .arg(a.GetDay())
            .arg(a.GetMonth())
            .arg(b.GetDay())
            .arg(b.GetMonth());
    };
    for (const Pripad& p : pripady) {
        const auto d = CBoZdrojRELDP09::RozdelCast(p.o, p.u, p.E, p.P, p.pozdni, false);
        EXPECT_EQ(QStringLiteral("%1|%2|%3|%4")
                      .arg(usek(d.S, d.U), usek(d.V, d.W))
                      .arg(d.zakladPrvni ? 1 : 0)
                      .arg(d.stop ? 1 : 0),
                  QString::fromUtf8(p.vysledek))
            << p.popis;
    }
}

TEST(CBoZdrojRELDP09Davky, BenefitPeriodsByClassAndPensionDates)
{
    const COleDateTime s = InitDatum(2010, 8, 11);
    const COleDateTime t = InitDatum(2010, 8, 31);
    const COleDateTime nic = InitDatumNull();
    struct Pripad
    {
        quint16 kod;
        COleDateTime E, P;
        // "kind from-to" of each period.
        const char* vysledek;
    };
    const Pripad pripady[] = {
        {2400, nic, nic, "101 11-31"},
        {2405, nic, nic, "101 11-31"},
        {2406, nic, nic, "103 11-31"},
        {2450, nic, nic, "102 11-31"},
        // Benefits of other kinds (here an unpaid leave code) make no period.
        {2500, nic, nic, ""},
        {2400, InitDatum(2010, 8, 20), nic, "101 11-19 111 20-31"},
        {2450, nic, InitDatum(2010, 8, 25), "102 11-24 112 25-31"},
        {2406, InitDatum(2010, 1, 1), nic, "113 11-31"},
        {2400, InitDatum(2011, 1, 1), InitDatum(2010, 5, 1), "111 11-31"},
    };
    for (const Pripad& p : pripady) {
        QStringList casti;
        for (const auto& c : CBoZdrojRELDP09::RozdelDavku(p.kod, s, t, p.E, p.P))
            casti << QStringLiteral("%1 %2-%3").arg(c.druh).arg(c.od.GetDay()).arg(c.do_.GetDay());
        EXPECT_EQ(casti.join(u' '), QString::fromUtf8(p.vysledek)) << p.kod;
    }
}

TEST(CBoZdrojRELDP09Deleni, WithoutAnEntitlementDateOnlyTheDrawnPensionSplits)
{
    // A pension drawn from 10 March 2010 and no entitlement date: the split is at the 10th,
    // never at the missing date.
    const auto d =
        CBoZdrojRELDP09::RozdelCast(InitDatum(2010, 3, 1), InitDatum(2010, 3, 31), InitDatumNull(),
                                    InitDatum(2010, 3, 10), true, false);
    EXPECT_TRUE(IsDatumEqual(d.U, InitDatum(2010, 3, 9)));
    EXPECT_TRUE(IsDatumEqual(d.V, InitDatum(2010, 3, 10)));
    EXPECT_TRUE(IsDatumEqual(d.W, InitDatum(2010, 3, 31)));
    EXPECT_FALSE(d.zakladPrvni);
}

namespace {

// The rows of the user's work table, each as its column values, for the raw inserts.
std::vector<QVariantList> reldp09Radky(QSqlDatabase& db, const QString& tabulka,
                                       QStringList& sloupce)
{
    QSqlQuery q(db);
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT * FROM %1 WHERE uzivatel_id=7").arg(tabulka)));
    sloupce.clear();
    const QSqlRecord zaznam = q.record();
    for (int i = 0; i < zaznam.count(); ++i)
        sloupce << zaznam.fieldName(i);
    std::vector<QVariantList> radky;
    while (q.next()) {
        QVariantList hodnoty;
        for (int i = 0; i < zaznam.count(); ++i)
            hodnoty << q.value(i);
        radky.push_back(hodnoty);
    }
    return radky;
}

} // namespace

// Not a timed test: the 2009 sheets of 10 000 employees with twelve months each (one relation,
// a base every month) collected and written as a run does (a transaction per block of
// employees, a savepoint per employee), against raw prepared inserts of the same rows in one
// transaction; run by hand with --gtest_also_run_disabled_tests to see the ratio.
TEST_F(CBoZdrojRELDP09Test, DISABLED_BenchmarkTenThousandYearsAgainstRawInserts)
{
    constexpr qint32 kPracovniku = 10000;
    const CAoPracPomerS p = pomer(1, 1, InitDatum(2005, 3, 1));
    CAoReldp09Prac osoba;
    osoba.eldp_rok = 2010;
    osoba.prijmeni = QStringLiteral("Nováková");
    osoba.jmeno = QStringLiteral("Jana");
    osoba.rodne_cislo = QStringLiteral("8551011234");
    CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    QElapsedTimer hodiny;
    hodiny.start();
    {
        // One source for the run, as the run keeps it from employee to employee.
        CBoZdrojRELDP09 zdroj({});
        std::optional<CDaoTransScopeGuard> blok;
        for (qint32 id = 1; id <= kPracovniku; ++id) {
            if (!blok)
                blok.emplace(m_data.GetTransScope());
            stroj.m_pracovnikId = id;
            cinnost(zdroj, p, EldpDruh::kCinnost, InitDatum(2010, 1, 1), kKonecRoku, 20000 + id);
            CDaoTransScopeGuard pracovnik(m_data.GetTransScope());
            zdroj.ZapisListky(*m_uloziste, stroj, osoba, kSprava, {});
            pracovnik.Commit();
            // As the end of an employee leaves the source.
            zdroj.GetPomery().clear();
            if (id % CDaoDataSetSettings::kDavkaVyuctovaniDefault == 0) {
                blok->Commit();
                blok.reset();
            }
        }
        if (blok)
            blok->Commit();
    }
    const qint64 behZdroje = hodiny.restart();
    // The same rows through SQLite's own interface into a fresh data set, before the raw
    // inserts below add theirs.
    const char* const tabulkySqlite[] = {"ZSEST_RELDP09_PRAC", "ZSEST_RELDP09_POJ"};
    const bench::SqliteCas sqlite =
        bench::sqliteZaklad(m_path, m_folder.file(QStringLiteral("sqlite.db")), tabulkySqlite);
    hodiny.restart();
    QSqlDatabase db = m_data.GetDatabase().connection();
    qint64 radku = 0;
    qint64 surove = 0;
    db.transaction();
    for (const QString& tabulka :
         {QStringLiteral("ZSEST_RELDP09_PRAC"), QStringLiteral("ZSEST_RELDP09_POJ")}) {
        QStringList sloupce;
        const std::vector<QVariantList> radky = reldp09Radky(db, tabulka, sloupce);
        hodiny.restart();
        const int uzivatel = int(sloupce.indexOf(QStringLiteral("uzivatel_id")));
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(tabulka, sloupce.join(u','),
                           QStringList(sloupce.size(), QStringLiteral("?")).join(u',')));
        for (QVariantList hodnoty : radky) {
            hodnoty[uzivatel] = 8;
            for (int j = 0; j < hodnoty.size(); ++j)
                q.bindValue(j, hodnoty[j]);
            ASSERT_TRUE(q.exec());
        }
        surove += hodiny.elapsed();
        radku += qint64(radky.size());
        EXPECT_EQ(radky.size(), std::size_t(kPracovniku)) << tabulka.toStdString();
    }
    hodiny.restart();
    db.commit();
    surove += hodiny.elapsed();
    std::printf("2009 sheets %lld ms (%lld rows), raw inserts %lld ms, ratio %.2f\n",
                static_cast<long long>(behZdroje), static_cast<long long>(radku),
                static_cast<long long>(surove),
                surove > 0 ? double(behZdroje) / double(surove) : 0.0);
    bench::vypsatPomerSqlite("2009 sheets", double(behZdroje), sqlite);
}
