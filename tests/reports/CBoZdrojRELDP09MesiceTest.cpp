// The 2009 record sheets of a report run over a firm whose March 2010 the program computed and
// stored: the lines are read back from the work tables.
//
// Worked by hand (sheet year 2010, the run over March 2010: 31 days, 23 working days):
//   Nový starts on 8 March, open-ended, monthly salary 20 000: 18 of the 23 working days,
//     20 000 x 18 / 23 = 15 652.17 -> salary 15 652, the base; one activity line 8.3.-31.3.,
//     8..31 = 24 days; the employment goes on (type 1).
//   Konečný works since 2005 and leaves on 20 March, sick (code 2400) from 15 to 31 March:
//     worked 1-12 March, 10 working days, 20 000 x 10 / 23 = 8 695.65 -> 8 696, the base;
//     an activity line 1.3.-20.3., 20 days, with the 6 sick days 15-20 March excluded; the
//     employment ended in the run (type 2). The sickness after the end (21-31 March) is a
//     benefit part of 11 days, but in the month of the end, whose base covers the month, its
//     excluded days are dropped (all days of the part excluded and a base), so it has no
//     content and no line.

#include "VyplatniceFixture.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "reports/CBoZdrojRELDP09.h"
#include "reports/CBoZdrojeTovarna.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

constexpr quint16 kLstEldp09 = 84;
constexpr qint32 kEldpSprava = 50;

struct EldpZamestnanec
{
    const char* prijmeni;
    const char* rodneCislo;
    COleDateTime zacatek;
    COleDateTime konec = InitDatumNull();
    // A sickness-benefit absence from `nemocOd` to the end of the month; empty for none.
    COleDateTime nemocOd = InitDatumNull();
    // The pension entitlement; empty for none.
    COleDateTime duchodNarok = InitDatumNull();
};

class CBoZdrojRELDP09MesiceTest : public VyplatniceFixture
{
protected:
    void SetUp() override
    {
        VyplatniceFixture::SetUp();
        datumyVyplat();
        definice(kLstEldp09, CBoZdrojRELDP09::kKodData);
        // Sickness benefit counts as an excluded period (summation bit 0x4) and, on a
        // pension line, as a deducted one (0x20).
        CBoSlozkyStav& katalog = CBoCasovyStav::GetSlozkyStav();
        CAoPopisSlozka popis;
        katalog.FindPopis(2400, popis);
        popis.vypocet = 61;
        popis.infsumace |= 0x4 | 0x20;
        katalog.SetPopis(2400, popis);
    }

    qint32 zamestnanec(const EldpZamestnanec& z)
    {
        CBoMzdyStroj& s = CBoCasovyStav::GetMzdyStroj();
        s.NovyPracovnik();
        s.m_pracovnik.prijmeni = QString::fromUtf8(z.prijmeni);
        s.m_pracovnik.jmeno = QStringLiteral("Jan");
        s.m_pracovnik.rodne_cislo = QString::fromUtf8(z.rodneCislo);
        s.m_pracovnik.nema_rodcis = 0;
        s.m_pracovnik.duchod_nar = z.duchodNarok;
        s.m_pomery.clear();
        CAoPracPomerS pomer(1);
        pomer.praczac = z.zacatek;
        pomer.prackon = z.konec;
        pomer.SetNemPojZac(z.zacatek);
        pomer.SetZdrPojZac(z.zacatek);
        s.m_pomery.push_back(pomer);
        s.CreatePomerMesice(s.m_mesic);
        CBoPomerMes& mes = *s.m_mesic.FindPomer(1);
        mes.AddPolozka(celyPolozka(kPlat, 0, 20000 * 100));
        mes.AddPolozka(celyPolozka(6000, 480, 480, 0x0200));
        if (z.nemocOd.GetStatus() == COleDateTime::valid) {
            CBoNeprS n(celyPolozka(2400, 0));
            n.zacatek = z.nemocOd;
            n.konec = InitDatum(2010, 3, 31);
            mes.AddNeprit(n);
        }
        s.m_mesic.InsertPolozka(celyPolozka(6100, kUtvar, kUtvar));
        EXPECT_TRUE(s.SetZdravPoj(111, QString::fromUtf8(z.rodneCislo), false, false));
        s.m_mesic.InsertPolozka(celyPolozka(6101, 0));
        EXPECT_TRUE(s.m_mesic.SetZarazeniUcet(QString::fromUtf8(z.rodneCislo), kEldpSprava));
        s.m_mesic.InsertSrazkaPodleKodu(CBoSrazkaS(celyPolozka(5099, 0)));
        s.SetStav(CBoMzdyStroj::kStavHotovo);
        EXPECT_TRUE(s.SavePracovnik());
        const qint32 id = s.GetPracovnikId();
        s.ClosePracovnik();
        EXPECT_EQ(s.OpenPracovnik(id), 0);
        EXPECT_EQ(s.GetPracMes()->ComputeMzda(*s.GetKrokyVypoctu(), 0), 0);
        EXPECT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
        m_ids.insert(id);
        return id;
    }

    // "type from-to days base excluded" of every line of the employee.
    QStringList radky(qint32 pracovnik)
    {
        QStringList vysledek;
        std::vector<qint32> stranky;
        m_sestavy.ListReldp09Stranky(pracovnik, kEldpSprava, stranky);
        for (qint32 s : stranky) {
            std::vector<qint32> cisla;
            m_sestavy.ListReldp09Radky(pracovnik, kEldpSprava, s, cisla);
            for (qint32 c : cisla) {
                CAoReldp09Poj r;
                m_sestavy.LoadReldp09PojSoucet(pracovnik, kEldpSprava, s, c, r);
                const auto datum = [](const COleDateTime& d) {
                    return QStringLiteral("%1.%2.").arg(d.GetDay()).arg(d.GetMonth());
                };
                vysledek << QStringLiteral("t%1 %2-%3 d%4 z%5 v%6")
                                .arg(r.eldp_typ)
                                .arg(datum(r.cinn_od), datum(r.cinn_do))
                                .arg(r.dny)
                                .arg(r.vymer_zaklad[0])
                                .arg(r.vylouc_doby[0]);
            }
        }
        return vysledek;
    }
};

TEST_F(CBoZdrojRELDP09MesiceTest, TheComputedMonthsBecomeTheSheetLines)
{
    const qint32 novy = zamestnanec({"Nový", "8001011234", InitDatum(2010, 3, 8)});
    const qint32 konecny = zamestnanec({"Konečný", "7512310019", InitDatum(2005, 1, 1),
                                        InitDatum(2010, 3, 20), InitDatum(2010, 3, 15)});
    spustit({kLstEldp09});

    EXPECT_EQ(radky(novy), QStringList{QStringLiteral("t1 8.3.-31.3. d24 z15652 v0")});
    EXPECT_EQ(radky(konecny), QStringList{QStringLiteral("t2 1.3.-20.3. d20 z8696 v6")});
    std::vector<qint32> pracovnici;
    m_sestavy.ListReldp09Pracovnici(kEldpSprava, pracovnici);
    EXPECT_EQ(pracovnici.size(), 2u);
    CAoReldp09Prac osoba;
    m_sestavy.LoadReldp09Prac(konecny, kEldpSprava, osoba);
    EXPECT_EQ(osoba.prijmeni, QStringLiteral("Konečný"));
    EXPECT_EQ(osoba.rodne_cislo, QStringLiteral("7512310019"));
    EXPECT_EQ(osoba.eldp_rok, 2010);
    EXPECT_EQ(osoba.stat, QStringLiteral("CZ"));
}

TEST_F(CBoZdrojRELDP09MesiceTest, APensionEntitlementInTheMonthSplitsTheLine)
{
    // Entitled from 15 March 2010, a whole month's salary 20 000: 1.3.-14.3. (14 days) before
    // the entitlement and 15.3.-31.3. (17 days) from it, the whole base with the second.
    const qint32 id = zamestnanec({"Starý", "5001011234", InitDatum(2005, 1, 1), InitDatumNull(),
                                   InitDatumNull(), InitDatum(2010, 3, 15)});
    spustit({kLstEldp09});
    EXPECT_EQ(radky(id), (QStringList{QStringLiteral("t1 1.3.-14.3. d14 z0 v0"),
                                      QStringLiteral("t1 15.3.-31.3. d17 z20000 v0")}));
}

TEST_F(CBoZdrojRELDP09MesiceTest, TheDefaultFactoryMakesTheSource)
{
    EXPECT_NE(CBoZdrojeTovarna::Vychozi().Find(CBoZdrojRELDP09::kKodData, 1), nullptr);
}

} // namespace
