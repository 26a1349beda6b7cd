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
//     benefit period of its own: an "N" line 21.3.-31.3., 11 days, no base, its 11 days
//     excluded. The month's base belongs to the activity line, so it does not cover the benefit
//     (the same benefit in the months after the end gives such a line as well).

#include "ExportZaznam.h"
#include "PrvkyStrany.h"
#include "VyplatniceFixture.h"
#include "common/CAoAdresa.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "reports/CBoSestParametry.h"
#include "reports/CBoSestRELDP09.h"
#include "reports/CBoZdrojRELDP09.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/CZulpasSestavy.h"
#include "reports/CZulpasZdrojeSestav.h"
#include "reports/VolbyZdroju.h"
#include "reports/stores/CDBSestavyReldp09.h"
#include "support/TempFolder.h"

#include <QDate>
#include <QFile>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr quint16 kLstEldp09 = 84;
// Konečný's lines worked out above.
const QStringList kKonecnyRadky{QStringLiteral("t2 1.3.-20.3. d20 z8696 v6"),
                                QStringLiteral("t2 21.3.-31.3. d11 z0 v11")};
constexpr qint32 kEldpSprava = 50;

struct EldpZamestnanec
{
    const char* prijmeni;
    const char* rodneCislo;
    COleDateTime zacatek;
    COleDateTime konec = InitDatumNull();
    // A sickness-benefit absence from `nemocOd` to `nemocDo` (below); empty for none.
    COleDateTime nemocOd = InitDatumNull();
    // The pension entitlement; empty for none.
    COleDateTime duchodNarok = InitDatumNull();
    // The absence's code (sickness benefit 2400, maternity 2450).
    quint16 nepritKod = 2400;
    // The monthly salary of a second relation of the same start running beside the first; 0
    // for none.
    qint32 platDruheho = 0;
    // The state of the permanent address and of birth; 0 for none.
    quint16 statAdresy = 0;
    // Insured for pension alone, outside the sickness insurance (the premium 3019).
    bool jenDuchodove = false;
    COleDateTime nemocDo = InitDatum(2010, 3, 31);
};

class CBoZdrojRELDP09MesiceTest : public VyplatniceFixture
{
protected:
    void SetUp() override
    {
        VyplatniceFixture::SetUp();
        datumyVyplat();
        definice(kLstEldp09, CBoZdrojRELDP09::kKodData);
        definujDavky();
    }

    // In the catalogue of the current period: sickness benefit counts as an excluded period
    // (summation bit 0x4) and, on a pension line, as a deducted one (0x20).
    static void definujDavky()
    {
        CBoSlozkyStav& katalog = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
        CAoPopisSlozka popis;
        katalog.FindPopis(2400, popis);
        popis.vypocet = 61;
        popis.infsumace |= 0x4 | 0x20;
        katalog.SetPopis(2400, popis);
        // Maternity benefit likewise counts as an excluded period.
        katalog.FindPopis(2450, popis);
        popis.vypocet = 61;
        popis.infsumace |= 0x4 | 0x20;
        katalog.SetPopis(2450, popis);
    }

    qint32 zamestnanec(const EldpZamestnanec& z)
    {
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        s.NovyPracovnik();
        s.m_pracovnik.prijmeni = QString::fromUtf8(z.prijmeni);
        s.m_pracovnik.jmeno = QStringLiteral("Jan");
        s.m_pracovnik.rodne_cislo = QString::fromUtf8(z.rodneCislo);
        s.m_pracovnik.nema_rodcis = 0;
        s.m_pracovnik.duchod_nar = z.duchodNarok;
        if (z.statAdresy != 0) {
            s.m_pracovnik.misto_narozeni = QStringLiteral("Bratislava");
            s.m_pracovnik.stat_narozeni = qint16(z.statAdresy);
            s.m_adresy.clear();
            s.m_adresy.push_back(CAoAdresa(0, z.statAdresy, QStringLiteral("Bratislava"), QString(),
                                           5, 1, QStringLiteral("Dunajská"), 0, QChar(), QString(),
                                           QString(), true, 1));
        }
        s.m_pomery.clear();
        CAoPracPomerS pomer(1);
        pomer.praczac = z.zacatek;
        pomer.prackon = z.konec;
        pomer.SetNemPojZac(z.zacatek);
        pomer.SetZdrPojZac(z.zacatek);
        if (z.jenDuchodove) {
            CAoPracPomerS::PriznakyUcasti ucast;
            ucast.nemocenske = false;
            pomer.SetPriznakyUcasti(ucast);
        }
        s.m_pomery.push_back(pomer);
        if (z.platDruheho != 0) {
            CAoPracPomerS druhy = pomer;
            druhy.cislo_pp = 2;
            s.m_pomery.push_back(druhy);
        }
        s.CreatePomerMesice(s.m_mesic);
        CBoPomerMes& mes = *s.m_mesic.FindPomer(1);
        mes.AddPolozka(celyPolozka(kPlat, 0, 20000 * 100));
        mes.AddPolozka(celyPolozka(6000, 480, 480, 0x0200));
        if (z.platDruheho != 0) {
            CBoPomerMes& druhy = *s.m_mesic.FindPomer(2);
            druhy.AddPolozka(celyPolozka(kPlat, 0, z.platDruheho * 100));
            druhy.AddPolozka(celyPolozka(6000, 480, 480, 0x0200));
        }
        if (z.nemocOd.GetStatus() == COleDateTime::valid) {
            CBoNeprS n(celyPolozka(z.nepritKod, 0));
            n.zacatek = z.nemocOd;
            n.konec = z.nemocDo;
            mes.AddNeprit(n);
        }
        if (m_dalsiNeprit)
            m_dalsiNeprit(mes);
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

    // "type from-to days base excluded" of every line of the employee, in the work tables or,
    // with a batch, in the stored batch.
    QStringList radky(qint32 pracovnik, qint32 davka = 0)
    {
        QStringList vysledek;
        std::vector<qint32> stranky;
        if (davka)
            CDBSestavyReldp09(m_sestavy).ListDavkaStranky(davka, pracovnik, kEldpSprava, stranky);
        else
            CDBSestavyReldp09(m_sestavy).ListReldp09Stranky(pracovnik, kEldpSprava, stranky);
        for (qint32 s : stranky) {
            std::vector<qint32> cisla;
            if (davka)
                CDBSestavyReldp09(m_sestavy).ListDavkaRadky(davka, pracovnik, kEldpSprava, s,
                                                            cisla);
            else
                CDBSestavyReldp09(m_sestavy).ListReldp09Radky(pracovnik, kEldpSprava, s, cisla);
            for (qint32 c : cisla) {
                CAoReldp09Poj r;
                if (davka)
                    CDBSestavyReldp09(m_sestavy).LoadReldp09Poj(davka, pracovnik, kEldpSprava, s, c,
                                                                r);
                else
                    CDBSestavyReldp09(m_sestavy).LoadReldp09PojSoucet(pracovnik, kEldpSprava, s, c,
                                                                      r);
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

    // A run of the sheets whose selection `volby` answers.
    void spustitSVolbami(IVolbyZdroju& volby)
    {
        CBoZdrojeTovarna tovarna = CBoZdrojeTovarna::Vychozi();
        RegisterZdrojReldp09(tovarna, &volby);
        CZulpasZdrojeSestav beh(*m_stav, &m_sestavy, *m_beh);
        beh.SetTovarna(tovarna);
        // The report view names the chosen employees before it adds the sources.
        beh.SetPracovnici(m_ids);
        beh.AddZdroj(kLstEldp09);
        beh.RunForVyber(CAoObdobi(3, 2010), m_ids, 0, 0, 1, 1);
        beh.ReleaseZdroje();
    }

    // Nový, who starts on 8 March, and Konečný, who leaves on 20 March after sickness.
    std::pair<qint32, qint32> nastupAOdchod()
    {
        const qint32 novy = zamestnanec({"Nový", "8001011234", InitDatum(2010, 3, 8)});
        const qint32 konecny = zamestnanec({"Konečný", "7512310019", InitDatum(2005, 1, 1),
                                            InitDatum(2010, 3, 20), InitDatum(2010, 3, 15)});
        return {novy, konecny};
    }

    // Further absences of the next employee, typed into the relation month before it is
    // computed.
    std::function<void(CBoPomerMes&)> m_dalsiNeprit;

    std::vector<qint32> pracovniciDavky(qint32 davka)
    {
        std::vector<qint32> pracovnici;
        CDBSestavyReldp09(m_sestavy).ListDavkaPracovnici(davka, kEldpSprava, pracovnici);
        return pracovnici;
    }
};

// The selection of a run as a clerk would make it: records what the source offered and hands
// back the choices set here.
class EldpVolby : public IVolbyZdroju
{
public:
    bool ZvolitIntervalZmenZP(COleDateTime&, COleDateTime&) override { return true; }
    qint32 ZvolitObdobiPrijSSP(const QString&, const std::map<qint32, QString>&) override
    {
        return 0;
    }
    bool ZvolitReldp09(qint32 pracovnik, CAoVolbyReldp09& v) override
    {
        ++dotazu;
        nabidnutyPracovnik = pracovnik;
        nabidnuto = v;
        v.filtrUzivatel = filtrUzivatel;
        v.filtrVse = filtrVse;
        v.pomery = pomery;
        if (od.mesic != 0)
            v.od = od;
        return !zrusit;
    }

    int dotazu = 0;
    qint32 nabidnutyPracovnik = -1;
    CAoVolbyReldp09 nabidnuto;
    bool filtrUzivatel = false;
    bool filtrVse = false;
    bool zrusit = false;
    std::set<quint16> pomery;
    // The first month of the run as the clerk sets it; none keeps the proposed one.
    CAoObdobi od;
};

TEST_F(CBoZdrojRELDP09MesiceTest, TheComputedMonthsBecomeTheSheetLines)
{
    const qint32 novy = zamestnanec({"Nový", "8001011234", InitDatum(2010, 3, 8)});
    const qint32 konecny = zamestnanec({"Konečný", "7512310019", InitDatum(2005, 1, 1),
                                        InitDatum(2010, 3, 20), InitDatum(2010, 3, 15)});
    spustit({kLstEldp09});

    EXPECT_EQ(radky(novy), QStringList{QStringLiteral("t1 8.3.-31.3. d24 z15652 v0")});
    EXPECT_EQ(radky(konecny), kKonecnyRadky);
    std::vector<qint32> pracovnici;
    CDBSestavyReldp09(m_sestavy).ListReldp09Pracovnici(kEldpSprava, pracovnici);
    EXPECT_EQ(pracovnici.size(), 2u);
    CAoReldp09Prac osoba;
    CDBSestavyReldp09(m_sestavy).LoadReldp09Prac(konecny, kEldpSprava, osoba);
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

TEST_F(CBoZdrojRELDP09MesiceTest, MaternityAndBenefitsAfterAnEarlierEndAreExcludedPeriods)
{
    // Maternity benefit (2450) the whole of March inside the employment: no salary, so no base;
    // every one of the 31 days is excluded (maternity before its date), the month is not marked
    // as without insurance (31 excluded days of a benefit class, not small scope).
    const qint32 matka = zamestnanec({"Matka", "8555011234", InitDatum(2005, 1, 1), InitDatumNull(),
                                      InitDatum(2010, 3, 1), InitDatumNull(), 2450});
    // The employment ended on 20 February; sickness benefit the whole of March after the end:
    // no insured part in March, one benefit line "N" 1.3.-31.3., 31 days, all excluded, no
    // base. A group that only a benefit opens keeps no relation end, so a run over March alone
    // gives type 1; in a run over the year the February part opens the group with its end and
    // the sheet is type 2.
    const qint32 nemocny = zamestnanec({"Nemocný", "7001011234", InitDatum(2005, 1, 1),
                                        InitDatum(2010, 2, 20), InitDatum(2010, 3, 1)});
    spustit({kLstEldp09});
    EXPECT_EQ(radky(matka), QStringList{QStringLiteral("t1 1.3.-31.3. d31 z0 v31")});
    EXPECT_EQ(radky(nemocny), QStringList{QStringLiteral("t1 1.3.-31.3. d31 z0 v31")});
}

// Two absences on one day: a benefit of the new kind (2300, not an excluded period in this
// firm's catalogue) from Friday 12 to Monday 15 March, and a sickness (2400, an excluded
// period) typed from that Monday with 0 hours on its first day, as for an illness that began
// after the shift. The sickness is not a full absence on the 15th (its 0 hours against the
// day's 8), yet it counts under the benefit flag that the earlier item of the day set.
// Worked by hand (no shift calendar, so every day counts as a whole one for the benefit
// classes): excluded = the 15th (2400 under the flag of 2300) + 16..31 March (2400 in full,
// 16 days) = 17; 2300 itself adds nothing. The salary is paid for the 9 working days 1-11
// March: 20 000 x 9 / 23 = 7 826.09 -> 7 826, the base, so the month is not marked and nothing
// is subtracted: one line 1.3.-31.3., 31 days, 17 excluded.
TEST_F(CBoZdrojRELDP09MesiceTest, ANotFullAbsenceCountsUnderTheFlagsOfTheDaysEarlierItems)
{
    CBoSlozkyStav& katalog = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
    CAoPopisSlozka popis;
    katalog.FindPopis(2300, popis);
    popis.infsumace &= ~quint32(0x4 | 0x20);
    katalog.SetPopis(2300, popis);
    const auto nepritomnost = [](CBoPomerMes& mes, quint16 kod, const COleDateTime& od,
                                 qint16 minZac, const COleDateTime& do_) {
        CBoMzdaS hodnoty;
        hodnoty.cislo_obj = mes.GetNoveCisloObj(kod);
        mes.PridejNepr(od, minZac, do_, -1, -1, 0, 0, 10000, hodnoty, 0, 0, 0, 0x0001, QString(), 0,
                       kod, 0);
    };
    m_dalsiNeprit = [&](CBoPomerMes& mes) {
        nepritomnost(mes, 2300, InitDatum(2010, 3, 12), -1, InitDatum(2010, 3, 15));
        nepritomnost(mes, 2400, InitDatum(2010, 3, 15), 0, InitDatum(2010, 3, 31));
    };
    const qint32 id = zamestnanec({"Souběžný", "7001011234", InitDatum(2005, 1, 1)});
    spustit({kLstEldp09});
    EXPECT_EQ(radky(id), QStringList{QStringLiteral("t1 1.3.-31.3. d31 z7826 v17")});
}

TEST_F(CBoZdrojRELDP09MesiceTest, AForeignAddressAndStateOfBirthTakeTheStatesShortName)
{
    // Slovakia (703) in the firm's list of states with the short name "SK".
    m_stav->AddTransRef();
    m_data.InsertUzivCiselnik(1, 703 / 256, 703 % 256, QStringLiteral("Slovensko"),
                              QStringLiteral("SK"), QString(), 0);
    m_stav->CommitTrans();
    ASSERT_EQ(m_data.GetUzivCiselnikZkratka(1, 703), QStringLiteral("SK"));
    const qint32 id = zamestnanec({"Cizinec", "8001011234", InitDatum(2005, 1, 1), InitDatumNull(),
                                   InitDatumNull(), InitDatumNull(), 2400, 0, 703});
    spustit({kLstEldp09});
    CAoReldp09Prac osoba;
    CDBSestavyReldp09(m_sestavy).LoadReldp09Prac(id, kEldpSprava, osoba);
    // A foreign address without postal code gets "999 99" and no post office.
    EXPECT_EQ(osoba.stat, QStringLiteral("SK"));
    EXPECT_EQ(osoba.psc, QStringLiteral("999 99"));
    EXPECT_TRUE(osoba.posta.isEmpty());
    EXPECT_EQ(osoba.obec, QStringLiteral("Bratislava"));
    EXPECT_EQ(osoba.ulice, QStringLiteral("Dunajská"));
    EXPECT_EQ(osoba.misto_narozeni, QStringLiteral("Bratislava, SK"));
}

TEST_F(CBoZdrojRELDP09MesiceTest, ParallelRelationsGetALineEach)
{
    // Two relations since 2005 side by side, the whole month worked in each: salaries 20 000
    // and 12 000 are the bases of their own lines, 1.3.-31.3., 31 days each.
    const qint32 id = zamestnanec({"Souběžný", "6001011234", InitDatum(2005, 1, 1), InitDatumNull(),
                                   InitDatumNull(), InitDatumNull(), 2400, 12000});
    spustit({kLstEldp09});
    QStringList r = radky(id);
    r.sort();
    EXPECT_EQ(r, (QStringList{QStringLiteral("t1 1.3.-31.3. d31 z12000 v0"),
                              QStringLiteral("t1 1.3.-31.3. d31 z20000 v0")}));
}

TEST_F(CBoZdrojRELDP09MesiceTest, TheSheetsOfARunAreStoredAsABatchAndReadBackAsIssued)
{
    // An apostrophe in a surname reaches the batch as a value, never as SQL text.
    const qint32 oneil = zamestnanec({"O'Neil", "8001011234", InitDatum(2010, 3, 8)});
    const qint32 konecny = zamestnanec({"Konečný", "7512310019", InitDatum(2005, 1, 1),
                                        InitDatum(2010, 3, 20), InitDatum(2010, 3, 15)});
    spustit({kLstEldp09});
    const QString dnes = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));

    const qint32 davka =
        CDBSestavyReldp09(m_sestavy).UlozitDavkuReldp09(CDBSestavyReldp09::kDavkaTisk);
    ASSERT_GT(davka, 0);
    COleDateTime vydano;
    CDBSestavyReldp09(m_sestavy).GetDavkaVydano(davka, vydano);
    EXPECT_EQ(vydano.GetStatus(), COleDateTime::valid);
    std::vector<qint32> spravy;
    CDBSestavyReldp09(m_sestavy).ListDavkaSpravy(davka, spravy);
    EXPECT_EQ(spravy, std::vector<qint32>{kEldpSprava});
    // By surname: Konečný before O'Neil.
    EXPECT_EQ(pracovniciDavky(davka), (std::vector<qint32>{konecny, oneil}));
    CAoReldp09Prac osoba;
    CDBSestavyReldp09(m_sestavy).LoadReldp09Prac(davka, oneil, kEldpSprava, osoba);
    EXPECT_EQ(osoba.prijmeni, QStringLiteral("O'Neil"));
    EXPECT_EQ(osoba.eldp_rok, 2010);
    // The stored lines give the totals of the lines they came from.
    EXPECT_EQ(radky(konecny, davka), kKonecnyRadky);
    EXPECT_EQ(radky(oneil, davka), radky(oneil));

    std::vector<CDBSestavyReldp09::ReldpSeznamRadek> davky;
    std::map<qint32, quint16> roky;
    EXPECT_EQ(CDBSestavyReldp09(m_sestavy).FillDavkaRows09(davky, roky), 1);
    ASSERT_EQ(davky.size(), 1u);
    EXPECT_EQ(davky[0].davka, davka);
    EXPECT_EQ(davky[0].vydano, dnes);
    EXPECT_EQ(davky[0].text, QStringLiteral("při tisku"));
    EXPECT_EQ(roky[davka], 2009);
    std::vector<CDBSestavyReldp09::ReldpSeznamRadek> listky;
    EXPECT_EQ(CDBSestavyReldp09(m_sestavy).FillListekRows09(konecny, listky, roky), 1);
    ASSERT_EQ(listky.size(), 1u);
    EXPECT_EQ(listky[0].text, QStringLiteral(" 3/2010 -  3/2010"));

    EXPECT_TRUE(CDBSestavyReldp09(m_sestavy).ExistsReldp09Poj(konecny, 1, kEldpSprava, 2010, true));
    EXPECT_TRUE(
        CDBSestavyReldp09(m_sestavy).ExistsReldp09Poj(konecny, 1, kEldpSprava, 2010, false));
    EXPECT_FALSE(
        CDBSestavyReldp09(m_sestavy).ExistsReldp09Poj(konecny, 1, kEldpSprava, 2009, true));
    EXPECT_FALSE(
        CDBSestavyReldp09(m_sestavy).ExistsReldp09Poj(konecny, 2, kEldpSprava, 2010, true));
    EXPECT_FALSE(
        CDBSestavyReldp09(m_sestavy).ExistsReldp09Poj(konecny, 1, kEldpSprava + 1, 2010, false));

    // An export batch is told apart; the newer rows stand first.
    const qint32 druha =
        CDBSestavyReldp09(m_sestavy).UlozitDavkuReldp09(CDBSestavyReldp09::kDavkaExport);
    ASSERT_GT(druha, davka);
    davky.clear();
    EXPECT_EQ(CDBSestavyReldp09(m_sestavy).FillDavkaRows09(davky, roky), 2);
    ASSERT_EQ(davky.size(), 2u);
    EXPECT_EQ(davky[0].text == QStringLiteral("při exportu") ? davky[0].davka : davky[1].davka,
              druha);
}

TEST_F(CBoZdrojRELDP09MesiceTest, DeletingSheetsKeepsTheBatchUntilTheBatchIsDeleted)
{
    const auto [novy, konecny] = nastupAOdchod();
    spustit({kLstEldp09});
    const qint32 davka =
        CDBSestavyReldp09(m_sestavy).UlozitDavkuReldp09(CDBSestavyReldp09::kDavkaTisk);
    ASSERT_GT(davka, 0);

    EXPECT_TRUE(CDBSestavyReldp09(m_sestavy).DeletePracDavka09(davka, konecny, true));
    EXPECT_EQ(pracovniciDavky(davka), std::vector<qint32>{novy});
    EXPECT_TRUE(radky(konecny, davka).isEmpty());
    EXPECT_FALSE(
        CDBSestavyReldp09(m_sestavy).ExistsReldp09Poj(konecny, 1, kEldpSprava, 2010, false));
    COleDateTime vydano;
    CDBSestavyReldp09(m_sestavy).GetDavkaVydano(davka, vydano);
    EXPECT_EQ(vydano.GetStatus(), COleDateTime::valid);
    // The work tables are not touched.
    EXPECT_EQ(radky(konecny), kKonecnyRadky);

    EXPECT_TRUE(CDBSestavyReldp09(m_sestavy).DeleteDavka09(davka, true));
    CDBSestavyReldp09(m_sestavy).GetDavkaVydano(davka, vydano);
    EXPECT_EQ(vydano.GetStatus(), COleDateTime::null);
    EXPECT_TRUE(pracovniciDavky(davka).empty());
    std::vector<CDBSestavyReldp09::ReldpSeznamRadek> davky;
    std::map<qint32, quint16> roky;
    EXPECT_EQ(CDBSestavyReldp09(m_sestavy).FillDavkaRows09(davky, roky), 0);
    EXPECT_EQ(m_sestavy.QueryCount(
                  CDaoSqlText(QStringLiteral("SELECT COUNT(*) as pocet FROM UZIV_RELDP_DAVKA"))),
              0);
}

TEST_F(CBoZdrojRELDP09MesiceTest, EmptyWorkTablesMakeNoBatch)
{
    zamestnanec({"Nový", "8001011234", InitDatum(2010, 3, 8)});
    EXPECT_EQ(CDBSestavyReldp09(m_sestavy).UlozitDavkuReldp09(CDBSestavyReldp09::kDavkaTisk), 0);
    EXPECT_EQ(m_sestavy.QueryCount(
                  CDaoSqlText(QStringLiteral("SELECT COUNT(*) as pocet FROM UZIV_RELDP_DAVKA"))),
              0);
}

TEST_F(CBoZdrojRELDP09MesiceTest, TheBatchFiltersSkipTheRelationsAlreadyStored)
{
    const auto [novy, konecny] = nastupAOdchod();
    spustit({kLstEldp09});
    const qint32 davka =
        CDBSestavyReldp09(m_sestavy).UlozitDavkuReldp09(CDBSestavyReldp09::kDavkaTisk);
    ASSERT_TRUE(CDBSestavyReldp09(m_sestavy).DeletePracDavka09(davka, novy, true));

    // Only Konečný's sheet is in a batch: with either filter he gets no line again.
    for (const bool uzivatel : {true, false}) {
        SCOPED_TRACE(uzivatel);
        EldpVolby volby;
        volby.filtrUzivatel = uzivatel;
        volby.filtrVse = !uzivatel;
        spustitSVolbami(volby);
        EXPECT_EQ(volby.dotazu, 1);
        EXPECT_TRUE(radky(konecny).isEmpty());
        EXPECT_EQ(radky(novy), QStringList{QStringLiteral("t1 8.3.-31.3. d24 z15652 v0")});
    }
    // Without a filter both come back.
    EldpVolby bezFiltru;
    spustitSVolbami(bezFiltru);
    EXPECT_EQ(radky(konecny), kKonecnyRadky);
}

// Two months computed one after the other, February and March 2010, and a run over both:
//   Voják is insured for pension alone (outside the sickness insurance), 20 000 Kč a month:
//     the premium is 3019's, whose bases make the sheet's, 2 x 20 000 = 40 000; one line
//     1.2.-31.3., 28 + 31 = 59 days, type 1.
//   Konečný leaves on 20 February, sick (2400) from Monday 15 February to 31 March. February
//     has 20 working days; he worked 1-12 February, 10 of them: 20 000 x 10 / 20 = 10 000, the
//     base of the activity line 1.2.-20.2. (20 days, the sick days 15-20 February, 6,
//     excluded). After the end the sickness is a benefit period 21.2.-28.2. that March, a
//     month after the end of the relation, continues: one line 21.2.-31.3., 8 + 31 = 39 days,
//     all excluded, no base; the sheet is type 2 (the employment ended in the run).
TEST_F(CBoZdrojRELDP09MesiceTest, PensionOnlyBasesAndAMonthAfterTheEndOverTwoComputedMonths)
{
    m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 2, 2010, 0, 0, 0, 0, 0, 0);
    definuj(kPlat, 1, 0x01 | 0x08 | 0x10 | 0x40, CAoObdobi(2, 2010));
    definujDavky();
    EldpZamestnanec vojak{"Voják", "7001011236", InitDatum(2005, 1, 1)};
    vojak.jenDuchodove = true;
    const qint32 duchodove = zamestnanec(vojak);
    // The sickness entered month by month, as the absence form splits it.
    EldpZamestnanec odchod{"Konečný", "7512310019", InitDatum(2005, 1, 1), InitDatum(2010, 2, 20),
                           InitDatum(2010, 2, 15)};
    odchod.nemocDo = InitDatum(2010, 2, 28);
    const qint32 konecny = zamestnanec(odchod);
    // February closed; March entered (Voják's salary again, Konečný's sickness on, both
    // relations' working time) and computed.
    CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
    for (const qint32 id : {duchodove, konecny}) {
        ASSERT_EQ(s.OpenPracovnik(id), 0);
        CBoVyuctovaniPracovnika vystup;
        QString chyba;
        ASSERT_EQ(s.ZpracujPracovnika(vystup, &chyba), 1) << chyba.toStdString();
        s.ClosePracovnik();
    }
    m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 3, 2010, 0, 0, 0, 0, 0, 0);
    for (const qint32 id : {duchodove, konecny}) {
        ASSERT_EQ(s.OpenPracovnik(id), 0);
        CBoPomerMes& mes = *s.m_mesic.FindPomer(1);
        if (id == duchodove) {
            mes.AddPolozka(celyPolozka(kPlat, 0, 20000 * 100));
        } else {
            CBoNeprS nemoc(celyPolozka(2400, 0));
            nemoc.zacatek = InitDatum(2010, 3, 1);
            nemoc.konec = InitDatum(2010, 3, 31);
            mes.AddNeprit(nemoc);
        }
        mes.AddPolozka(celyPolozka(6000, 480, 480, 0x0200));
        ASSERT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
        ASSERT_EQ(s.OpenPracovnik(id), 0);
        ASSERT_EQ(s.GetPracMes()->ComputeMzda(*s.GetKrokyVypoctu(), 0), 0);
        ASSERT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
    }
    EldpVolby volby;
    volby.od = CAoObdobi(2, 2010);
    spustitSVolbami(volby);
    EXPECT_EQ(radky(duchodove), QStringList{QStringLiteral("t1 1.2.-31.3. d59 z40000 v0")});
    EXPECT_EQ(radky(konecny), (QStringList{QStringLiteral("t2 1.2.-20.2. d20 z10000 v6"),
                                           QStringLiteral("t2 21.2.-31.3. d39 z0 v39")}));
}

TEST_F(CBoZdrojRELDP09MesiceTest, TheSelectionOffersTheSheetYearAndACancelWritesNothing)
{
    const qint32 novy = zamestnanec({"Nový", "8001011234", InitDatum(2010, 3, 8)});
    EldpVolby volby;
    spustitSVolbami(volby);
    // One employee: the dialog offers that employee's relations; the months of the sheet
    // year that the period state keeps, March proposed as from and to.
    EXPECT_EQ(volby.nabidnutyPracovnik, novy);
    EXPECT_EQ(volby.nabidnuto.od, CAoObdobi(3, 2010));
    EXPECT_EQ(volby.nabidnuto.po, CAoObdobi(3, 2010));
    EXPECT_FALSE(volby.nabidnuto.nabidka.empty());
    for (const CAoObdobi& o : volby.nabidnuto.nabidka)
        EXPECT_EQ(o.rok, 2010);
    EXPECT_NE(std::find(volby.nabidnuto.nabidka.begin(), volby.nabidnuto.nabidka.end(),
                        CAoObdobi(3, 2010)),
              volby.nabidnuto.nabidka.end());
    EXPECT_EQ(radky(novy).size(), 1);

    EldpVolby zrusene;
    zrusene.zrusit = true;
    spustitSVolbami(zrusene);
    EXPECT_TRUE(radky(novy).isEmpty());
}

// In March 2010 the months offered are 2010's; the firm's data begin in January 2008, so the
// sheets of 2009 are due from its archive, which the selection names. In the archive of 2009
// itself the months offered are 2009's and nothing is named; nor for a firm whose data begin
// in 2010, which has no year before.
TEST_F(CBoZdrojRELDP09MesiceTest, TheSelectionNamesTheArchiveOfTheYearBefore)
{
    zamestnanec({"Nový", "8001011234", InitDatum(2009, 3, 8)});
    EldpVolby volby;
    spustitSVolbami(volby);
    for (const CAoObdobi& o : volby.nabidnuto.nabidka)
        EXPECT_EQ(o.rok, 2010);
    EXPECT_EQ(volby.nabidnuto.archivRok, 2009);

    m_stav->SelectHistorieObdobi(CAoObdobi(12, 2009));
    EldpVolby vArchivu;
    spustitSVolbami(vArchivu);
    m_stav->ResetObdobiHistorie();
    ASSERT_FALSE(vArchivu.nabidnuto.nabidka.empty());
    for (const CAoObdobi& o : vArchivu.nabidnuto.nabidka)
        EXPECT_EQ(o.rok, 2009);
    EXPECT_EQ(vArchivu.nabidnuto.archivRok, 0);

    m_stav->SetKonfigObdobi(1, 2010, 1, 2010, 3, 2010, 0, 0, 0, 0, 0, 0);
    EldpVolby novaFirma;
    spustitSVolbami(novaFirma);
    EXPECT_EQ(novaFirma.nabidnuto.archivRok, 0);
}

// The printed sheets: the form at its origin (15, 20); a point (x, d) of the form stands at
// (15 + x, 20 - d) on the page, data 1.5 mm below a box's top, right-aligned 2.5 mm inside.
CAoSestParam eldpTisk(int druh, const QString& parametry = {})
{
    CAoSestParam p;
    p.druh = static_cast<quint8>(druh);
    p.kod_data = CBoZdrojRELDP09::kKodData;
    p.lst_param = parametry;
    p.vytvor_dat = InitDatum(2010, 4, 2);
    return p;
}

std::vector<CAoSestPrvek> eldpTexty(const std::vector<CAoSestPrvek>& prvky, int x, int y)
{
    std::vector<CAoSestPrvek> r;
    for (const CAoSestPrvek& p : prvky)
        if (p.X() == x && p.Y() == y && p.Kind() >= -3 && p.Kind() <= -1)
            r.push_back(p);
    return r;
}

TEST_F(CBoZdrojRELDP09MesiceTest, TheSheetsPrintFromTheWorkTablesAndFromTheirBatch)
{
    const auto [novy, konecny] = nastupAOdchod();
    spustit({kLstEldp09});
    CBoSestRELDP09 tisk(CBoSestRELDP09::kDruhPrace, &m_sestavy, eldpTisk(84));
    // One page per sheet, by surname: Konečný, then Nový.
    ASSERT_EQ(tisk.PreparePages(1), 2);
    const CAoSestStrana& prvni = tisk.Definice().GetStrana(0);
    EXPECT_EQ(prvni.m_klic1, (CAoSestStrana::Klic{kEldpSprava, konecny, 1}));
    EXPECT_EQ(prvni.m_varianta, 2);
    EXPECT_EQ(tisk.Definice().GetStrana(1).m_klic1[1], novy);

    const std::vector<CAoSestPrvek> strana = prvky::Nakreslit(tisk, 1);
    using prvky::textNa;
    // Title (490, 2); year centred in 870..1090 at the head row 90; type "02" in 1350..1430.
    EXPECT_EQ(textNa(strana, -1, 505, 18), QStringLiteral("Evidenční list důchodového pojištění"));
    EXPECT_EQ(textNa(strana, -3, 995, -85), QStringLiteral("2010"));
    EXPECT_EQ(textNa(strana, -3, 1405, -85), QStringLiteral("02"));
    // Surname 2 mm inside 15..595 at row 300, birth number in groups of 3, 3 and 4.
    EXPECT_EQ(textNa(strana, -1, 50, -295), QStringLiteral("Konečný"));
    EXPECT_EQ(textNa(strana, -3, 1800, -295), QStringLiteral("751 231 0019"));
    // Line 1 (row 595): 1.3.-20.3., 20 days, base 8 696, 6 excluded days; line 2 (row 680): the
    // sickness after the end, 21.3.-31.3., 11 days excluded, no base.
    EXPECT_EQ(textNa(strana, -3, 15 + 315, -590), QStringLiteral("1.3."));
    EXPECT_EQ(textNa(strana, -3, 15 + 490, -590), QStringLiteral("20.3."));
    EXPECT_EQ(textNa(strana, -3, 15 + 640, -590), QStringLiteral("20"));
    EXPECT_EQ(textNa(strana, -2, 1788, -590), QStringLiteral("8 696"));
    EXPECT_EQ(textNa(strana, -2, 1483, -590), QStringLiteral("6"));
    EXPECT_TRUE(textNa(strana, -3, 80, -675).endsWith(QStringLiteral("N+")));
    EXPECT_EQ(textNa(strana, -3, 15 + 315, -675), QStringLiteral("21.3."));
    EXPECT_EQ(textNa(strana, -2, 1483, -675), QStringLiteral("11"));
    EXPECT_TRUE(eldpTexty(strana, 1788, -675).empty());
    // Totals (row 850): 6 + 11 = 17 excluded days, the base 8 696; the date of issue.
    EXPECT_EQ(textNa(strana, -2, 1483, -845), QStringLiteral("17"));
    EXPECT_EQ(textNa(strana, -2, 1788, -845), QStringLiteral("8 696"));
    EXPECT_EQ(textNa(strana, -3, 15 + 177, 20 - 1160), FormatDatum(InitDatum(2010, 4, 2)));
    // The month of the line has a base, so no month is marked.
    EXPECT_EQ(std::count_if(strana.begin(), strana.end(),
                            [](const CAoSestPrvek& p) {
                                return p.Kind() == -4 && p.A() == 15 && p.B() == 22;
                            }),
              0);

    // The same sheets from the batch they were stored in.
    const qint32 davka =
        CDBSestavyReldp09(m_sestavy).UlozitDavkuReldp09(CDBSestavyReldp09::kDavkaTisk);
    ASSERT_GT(davka, 0);
    CBoSestRELDP09 zDavky(CBoSestRELDP09::kDruhDavka, &m_sestavy, eldpTisk(45));
    zDavky.SetDavka(davka);
    ASSERT_EQ(zDavky.PreparePages(1), 2);
    const std::vector<CAoSestPrvek> ulozena = prvky::Nakreslit(zDavky, 1);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{
             {50, -295}, {1788, -590}, {1483, -675}, {1483, -845}, {995, -85}})
        EXPECT_EQ(textNa(ulozena, -2, x, y) + textNa(ulozena, -3, x, y) + textNa(ulozena, -1, x, y),
                  textNa(strana, -2, x, y) + textNa(strana, -3, x, y) + textNa(strana, -1, x, y))
            << x << " " << y;
    // Its issue date is the batch's.
    COleDateTime vydano;
    CDBSestavyReldp09(m_sestavy).GetDavkaVydano(davka, vydano);
    EXPECT_EQ(textNa(ulozena, -3, 15 + 177, 20 - 1160), FormatDatum(vydano));
    // One employee's sheets of the batch alone.
    CBoSestRELDP09 jeden(CBoSestRELDP09::kDruhDavka, &m_sestavy, eldpTisk(45));
    jeden.SetDavka(davka, novy);
    ASSERT_EQ(jeden.PreparePages(1), 1);
    EXPECT_EQ(jeden.Definice().GetStrana(0).m_klic1[1], novy);

    // Read back from a PDF file.
    TempFolder dir;
    const QString cesta = dir.filePath(QStringLiteral("eldp.pdf"));
    prvky::TisknoutPdf(tisk, cesta, 2);
    EXPECT_EQ(dukaz::pocetStranPdf(cesta), 2);
    const QString text = dukaz::textStrany(cesta, 1);
    for (const char* hledany : {"Evidenční list důchodového pojištění", "Konečný", "751 231 0019",
                                "8 696", "21.3.", "ČSSZ - 89 387 2"})
        EXPECT_TRUE(text.contains(dukaz::bez(hledany))) << hledany << "\n" << text.toStdString();
    EXPECT_TRUE(dukaz::textStrany(cesta, 2).contains(dukaz::bez("Nový")));
    // Kept in the build folder to be looked at.
    QFile::remove(QStringLiteral("CBoSestRELDP09Test.pdf"));
    QFile::copy(cesta, QStringLiteral("CBoSestRELDP09Test.pdf"));
}

TEST_F(CBoZdrojRELDP09MesiceTest, PairsPutTwoSheetsOnAPageAndPrePrintedFormsTakeOnlyTheData)
{
    nastupAOdchod();
    spustit({kLstEldp09});
    // Line 5 "1": two sheets a page, the second 143 mm lower.
    CBoSestRELDP09 dvojice(CBoSestRELDP09::kDruhPrace, &m_sestavy,
                           eldpTisk(84, QStringLiteral("1\n0\n\n\n0\n1")));
    ASSERT_EQ(dvojice.PreparePages(1), 1);
    EXPECT_EQ(dvojice.Definice().GetStrana(0).m_varianta, 2 + 10 * 1);
    const std::vector<CAoSestPrvek> strana = prvky::Nakreslit(dvojice, 1);
    EXPECT_EQ(prvky::textNa(strana, -1, 50, -295), QStringLiteral("Konečný"));
    EXPECT_EQ(prvky::textNa(strana, -1, 50, -295 - 1430), QStringLiteral("Nový"));

    // The sample on blank paper and onto a pre-printed form whose crosses sit 2.5 mm left
    // and 1 mm lower, as the clerk sets them on the report's parameter pages: the six check
    // boxes (the sample and "two sheets on A4" on) and then "doleva" 25, "dolu" 10.
    CBoSestRELDP09 vzor(CBoSestRELDP09::kDruhPrace, &m_sestavy,
                        eldpTisk(84, QStringLiteral("1\n0\n\n\n1")));
    CAoSestParam predtiskParam = eldpTisk(93);
    {
        CBoSestParametry listy(93, predtiskParam, 0x04, 0);
        CBoSestParametry::Stranka21& s = listy.GetStranka21();
        s.volby = {1, 0, 0, 0, 1, 1};
        s.smerX = 1;
        s.posunX = 25;
        s.smerY = 0;
        s.posunY = 10;
        predtiskParam.lst_param = listy.GetLstParam();
    }
    CBoSestRELDP09 predtisk(CBoSestRELDP09::kDruhPracePredtisk, &m_sestavy, predtiskParam);
    ASSERT_EQ(vzor.PreparePages(1), 1);
    ASSERT_EQ(predtisk.PreparePages(1), 1);
    EXPECT_EQ(predtisk.GetPosunKrizkuX(), -25);
    EXPECT_EQ(predtisk.GetPosunKrizkuY(), -10);
    // To the right and upwards the offsets are positive.
    CBoSestRELDP09 nahoru(CBoSestRELDP09::kDruhPracePredtisk, &m_sestavy,
                          eldpTisk(93, QStringLiteral("1\n0\n0\n0\n0\n0\n0\n30\n1\n15\n")));
    EXPECT_EQ(nahoru.GetPosunKrizkuX(), 30);
    EXPECT_EQ(nahoru.GetPosunKrizkuY(), 15);
    const std::vector<CAoSestPrvek> cela = prvky::Nakreslit(vzor, 1);
    const std::vector<CAoSestPrvek> data = prvky::Nakreslit(predtisk, 1);
    // Sample data in both: the person, the line's base 10 000 and the totals of three lines.
    for (const std::vector<CAoSestPrvek>* p : {&cela, &data}) {
        EXPECT_EQ(prvky::textNa(*p, -1, 50, -295), QStringLiteral("Vzorová"));
        EXPECT_EQ(prvky::textNa(*p, -2, 1788, -590), QStringLiteral("10 000"));
        EXPECT_EQ(prvky::textNa(*p, -2, 1788, -845), QStringLiteral("30 000"));
        EXPECT_EQ(prvky::textNa(*p, -3, 15 + 640, -590), QStringLiteral("366"));
    }
    // No background on the pre-printed form: no title, no frame.
    EXPECT_TRUE(prvky::textNa(data, -1, 505, 18).isEmpty());
    EXPECT_EQ(std::count_if(data.begin(), data.end(),
                            [](const CAoSestPrvek& p) { return p.Kind() == -10; }),
              0);
    // January's cross of the first line: the cell 728..753 from 605 down, its diagonal from
    // (15 + 733, 20 - 615); 13 crosses of two strokes on each of three lines.
    EXPECT_NE(prvky::najit(cela, -4, 748, -595), nullptr);
    EXPECT_NE(prvky::najit(data, -4, 748 - 25, -595 - 10), nullptr);
    EXPECT_EQ(prvky::najit(data, -4, 748, -595), nullptr);
    // The second line's crosses 8.5 mm lower.
    EXPECT_NE(prvky::najit(cela, -4, 748, -595 - 85), nullptr);
    const auto krizky = [](const std::vector<CAoSestPrvek>& p) {
        return std::count_if(p.begin(), p.end(), [](const CAoSestPrvek& e) {
            return e.Kind() == -4 && e.A() == 15 && std::abs(e.B()) == 22;
        });
    };
    EXPECT_EQ(krizky(cela), 13 * 2 * 3);
    EXPECT_EQ(krizky(data), 13 * 2 * 3);
}

TEST_F(CBoZdrojRELDP09MesiceTest, APrintToThePrinterFromTheAnnualViewsMayBecomeABatch)
{
    const qint32 konecny = nastupAOdchod().second;
    spustit({kLstEldp09});
    CZulpasSestavy tisk([this](quint16 kod, const CAoSestParam& param) {
        return std::make_unique<CBoSestRELDP09>(kod, &m_sestavy, param);
    });
    tisk.AddSestava(84, eldpTisk(84));
    tisk.BeginPrinting(nullptr);
    ASSERT_EQ(tisk.CountPages(), 2);
    const auto davky = [this] {
        return m_sestavy.QueryCount(
            CDaoSqlText(QStringLiteral("SELECT COUNT(*) as pocet FROM UZIV_RELDP_DAVKA")));
    };
    QStringList otazky;
    const auto ano = [&otazky](const QString& t) {
        otazky << t;
        return true;
    };
    // The preview or a file, another view, or No: nothing is stored.
    EXPECT_EQ(UlozitDavkuPoTisku(tisk, m_sestavy, 44147, false, ano), 0);
    EXPECT_EQ(UlozitDavkuPoTisku(tisk, m_sestavy, 44188, true, ano), 0);
    EXPECT_TRUE(otazky.isEmpty());
    EXPECT_EQ(
        UlozitDavkuPoTisku(tisk, m_sestavy, 44178, true, [](const QString&) { return false; }), 0);
    EXPECT_EQ(davky(), 0);
    // Yes after a print to the printer from the annual reports: one batch "při tisku".
    const qint32 davka = UlozitDavkuPoTisku(tisk, m_sestavy, 44147, true, ano);
    EXPECT_GT(davka, 0);
    EXPECT_EQ(otazky,
              QStringList{QStringLiteral("Mají se tištěné evidenční listy označit jako dávka?")});
    EXPECT_EQ(davky(), 1);
    EXPECT_EQ(pracovniciDavky(davka).size(), 2u);
    EXPECT_EQ(radky(konecny, davka), kKonecnyRadky);
    tisk.EndPrinting();
}

TEST_F(CBoZdrojRELDP09MesiceTest, TheDefaultFactoryMakesTheSource)
{
    EXPECT_NE(CBoZdrojeTovarna::Vychozi().Find(CBoZdrojRELDP09::kKodData, 1), nullptr);
}

} // namespace
