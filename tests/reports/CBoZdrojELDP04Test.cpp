// The record sheets of the form valid to 2008 from a firm whose February 2008 the program
// computed and stored: a report run fills the work table, and the sheet image is read back.
//
// Worked by hand (February 2008: 29 days, 21 working days, no holiday; a monthly salary of
// 20 000 Kč; 2008: social insurance 8 % of the employee, 26 % of the employer, so both premiums
// are above 0 and no day carries the "no premium" flag):
//   Celý works the whole month since 2005: one ordinary line 1.2.-29.2. (the month's first day,
//     his insurance began earlier), 29 days each flagged 0x0001 (inside and insured), the month
//     flag 0x01 (taking part); base 20 000; no end, so type 1.
//   Konečný leaves on 15 February, sick (2400, an excluded period by summation bit 0x04, and a
//     deducted one by the catalogue's 0x20) from 11 to 29 February. He works 1 and 4-8
//     February, 6 of the 21 working days: 20 000 x 6 / 21 = 5 714.29 -> 5 714, the base. Days
//     1-10 are 0x0001, days 11-15 0x0099 (insured 0x01, excluded 0x10, a deducted benefit 0x08
//     and, being whole days, 0x80): his ordinary line 1.2.-15.2. counts 15 days, 5 of them
//     excluded (nothing deducted on an ordinary line). After the end the sickness opens an
//     excluded line of kind 101 on 16 February, which the end of the month closes: 16.2.-29.2.,
//     14 days 0x0099, all excluded, no base. Both lines end within the run (15.2. on or before
//     29.2.): type 2.
//   Parallel: two relations side by side since 2005 (20 000 and 12 000) overlap, so the second
//     gets a sheet of its own: page words 0x0000 and 0x0100, codes "0++" and "1++".
//   Starý reaches the pension age on 11 February (no pension drawn): his ordinary line ends on
//     10 February (10 days, no base), and a pension-age line (kind 10, "D") runs 11.2.-29.2.
//     (19 days) with the month's whole base 20 000.

#include "reports/CBoZdrojELDP04.h"

#include "PrvkyStrany.h"
#include "VyplatniceFixture.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "reports/CAoEldp04Listek.h"
#include "reports/CBoSestEldp04.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/CZulpasZdrojeSestav.h"
#include "reports/VolbyZdroju.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

constexpr quint16 kLstEldp04 = 38;
constexpr qint32 kEldp04Sprava = 50;

struct Eldp04Zamestnanec
{
    const char* prijmeni;
    const char* rodneCislo;
    COleDateTime zacatek;
    COleDateTime konec = InitDatumNull();
    COleDateTime nemocOd = InitDatumNull(); // sickness 2400 to the end of February
    COleDateTime vekDuchodu = InitDatumNull();
    qint32 platDruheho = 0; // a second relation beside the first; 0 for none
};

class CBoZdrojELDP04Test : public VyplatniceFixture
{
protected:
    void SetUp() override
    {
        VyplatniceFixture::SetUp();
        m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 2, 2008, 0, 0, 0, 0, 0, 0);
        definuj(kPlat, 1, 0x01 | 0x08 | 0x10 | 0x40, CAoObdobi(2, 2008));
        definuj(2400, 61, 0, CAoObdobi(2, 2008));
        CBoSlozkyStav& katalog = CBoCasovyStav::GetSlozkyStav();
        CAoPopisSlozka popis;
        katalog.FindPopis(2400, popis);
        popis.infsumace |= 0x4;
        katalog.SetPopis(2400, popis);
        definice(kLstEldp04, CBoZdrojELDP04::kKodData);
    }

    qint32 zamestnanec(const Eldp04Zamestnanec& z)
    {
        CBoMzdyStroj& s = CBoCasovyStav::GetMzdyStroj();
        s.NovyPracovnik();
        s.m_pracovnik.prijmeni = QString::fromUtf8(z.prijmeni);
        s.m_pracovnik.jmeno = QStringLiteral("Jan");
        s.m_pracovnik.rodne_cislo = QString::fromUtf8(z.rodneCislo);
        s.m_pracovnik.nema_rodcis = 0;
        s.m_pracovnik.duchod_nar = z.vekDuchodu;
        s.m_pomery.clear();
        CAoPracPomerS pomer(1);
        pomer.praczac = z.zacatek;
        pomer.nastzam = z.zacatek;
        pomer.prackon = z.konec;
        pomer.SetNemPojZac(z.zacatek);
        pomer.SetZdrPojZac(z.zacatek);
        s.m_pomery.push_back(pomer);
        if (z.platDruheho != 0) {
            CAoPracPomerS druhy = pomer;
            druhy.cislo_pp = 2;
            s.m_pomery.push_back(druhy);
        }
        s.CreatePomerMesice(s.m_mesic);
        for (quint16 cislo = 1; cislo <= s.m_pomery.size(); ++cislo) {
            CBoPomerMes& mes = *s.m_mesic.FindPomer(cislo);
            mes.AddPolozka(celyPolozka(kPlat, 0, (cislo == 1 ? 20000 : z.platDruheho) * 100));
            mes.AddPolozka(celyPolozka(6000, 480, 480, 0x0200));
        }
        if (z.nemocOd.GetStatus() == COleDateTime::valid) {
            CBoNeprS n(celyPolozka(2400, 0));
            n.zacatek = z.nemocOd;
            n.konec = InitDatum(2008, 2, 29);
            s.m_mesic.FindPomer(1)->AddNeprit(n);
        }
        s.m_mesic.InsertPolozka(celyPolozka(6100, kUtvar, kUtvar));
        EXPECT_TRUE(s.SetZdravPoj(111, QString::fromUtf8(z.rodneCislo), false, false));
        s.m_mesic.InsertPolozka(celyPolozka(6101, 0));
        EXPECT_TRUE(s.m_mesic.SetZarazeniUcet(QString::fromUtf8(z.rodneCislo), kEldp04Sprava));
        s.m_mesic.InsertSrazkaPodleKodu(CBoSrazkaS(celyPolozka(5099, 0)));
        s.SetStav(CBoMzdyStroj::kStavHotovo);
        const qint32 id = UlozitOtevritSpocitat(s);
        EXPECT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
        m_ids.insert(id);
        return id;
    }

    void spustit(IVolbyZdroju* volby = nullptr)
    {
        CBoZdrojeTovarna tovarna = CBoZdrojeTovarna::Vychozi();
        RegisterZdrojEldp04(tovarna, volby);
        CZulpasZdrojeSestav beh(*m_stav, &m_sestavy, *m_beh);
        beh.SetTovarna(tovarna);
        beh.SetPracovnici(m_ids);
        beh.AddZdroj(kLstEldp04);
        beh.RunForVyber(CAoObdobi(2, 2008), m_ids, 0, 0, 1, 1);
        beh.ReleaseZdroje();
    }

    // "type page code: from-to" of the employee's rows in the work table, in their read order.
    QStringList radky(qint32 pracovnik)
    {
        const QString text =
            value(QStringLiteral(
                      "SELECT group_concat(x, '|') FROM (SELECT 't' || eldpTyp || ' p' || "
                      "printf('%04x', eldpPgn) || ' k' || eldpKod || ': ' || eldpOd || '-' || "
                      "eldpDo AS x FROM ZSEST_ELDP2004 WHERE firma_id=1 AND uzivatel_id=7 AND "
                      "pracovnik_id=%1 ORDER BY eldpPgn, eldpOd, eldpKod)")
                      .arg(pracovnik))
                .toString();
        return text.isEmpty() ? QStringList() : text.split(u'|');
    }

    QString sloupec(qint32 pracovnik, const char* nazev, const char* podminka = "1=1")
    {
        return value(QStringLiteral("SELECT %1 FROM ZSEST_ELDP2004 WHERE pracovnik_id=%2 AND %3")
                         .arg(QLatin1String(nazev))
                         .arg(pracovnik)
                         .arg(QLatin1String(podminka)))
            .toString();
    }

    // "code from-to dN vN zN oN" of every line of the page.
    QStringList listek(qint32 pracovnik, quint16 stranka, CAoEldp04Listek* vysledek = nullptr)
    {
        CAoEldp04Listek l;
        m_sestavy.ReadEldp04Listek(kLstEldp04, pracovnik, 2008, 0, l, stranka);
        QStringList r;
        const auto datum = [](const COleDateTime& d) {
            return d.GetStatus() == COleDateTime::valid
                       ? QStringLiteral("%1.%2.").arg(d.GetDay()).arg(d.GetMonth())
                       : QString();
        };
        for (const CAoEldp04Radek& x : l.radky)
            r << QStringLiteral("%1 %2-%3 d%4 v%5 z%6 o%7")
                     .arg(x.kod, datum(x.od), datum(x.do_))
                     .arg(x.dny)
                     .arg(x.vylouceno)
                     .arg(x.zaklad)
                     .arg(x.odecteno);
        if (vysledek)
            *vysledek = l;
        return r;
    }
};

// The text of a month with the same flag word on the given days (1-based), "0000" elsewhere.
QString dnyMesice(const char* slovo, int od, int do_)
{
    QString t;
    for (int d = 1; d <= 31; ++d)
        t += d >= od && d <= do_ ? QLatin1String(slovo) : QLatin1String("0000");
    return t;
}

} // namespace

TEST_F(CBoZdrojELDP04Test, TheComputedMonthBecomesTheRowsOfTheWorkTable)
{
    const qint32 cely = zamestnanec({"Celý", "8001011234", InitDatum(2005, 1, 1)});
    const qint32 konecny = zamestnanec({"Konečný", "7512310019", InitDatum(2005, 1, 1),
                                        InitDatum(2008, 2, 15), InitDatum(2008, 2, 11)});
    spustit();

    EXPECT_EQ(radky(cely), QStringList{QStringLiteral("t1 p0000 k0: 2008-02-01-2008-02-29")});
    // The ordinary line and the excluded line after the end; the code-200 line has no base.
    EXPECT_EQ(radky(konecny),
              (QStringList{QStringLiteral("t2 p0000 k0: 2008-02-01-2008-02-15"),
                           QStringLiteral("t2 p0000 k101: 2008-02-16-2008-02-29")}));
    EXPECT_EQ(sloupec(cely, "eldpPoj"), QStringLiteral("000100000000000000000000"));
    EXPECT_EQ(sloupec(cely, "eldpDnyM02"), dnyMesice("0100", 1, 29));
    EXPECT_EQ(sloupec(cely, "eldpDnyM01"), dnyMesice("0000", 1, 31));
    EXPECT_EQ(sloupec(cely, "zaklVym02"), QStringLiteral("20000"));
    EXPECT_EQ(sloupec(cely, "zaklVym03"), QStringLiteral("0"));
    EXPECT_EQ(sloupec(cely, "eldpRok"), QStringLiteral("2008"));
    EXPECT_EQ(sloupec(cely, "zacatek"), QStringLiteral("2005-01-01"));
    EXPECT_EQ(sloupec(cely, "uplne_jmeno"), QStringLiteral("Celý\nJan\n\n\n"));
    EXPECT_EQ(sloupec(cely, "rodne_cislo"), QStringLiteral("8001011234"));
    // Chosen: "0" on the second line.
    EXPECT_EQ(sloupec(cely, "rodne_prijmeni"), QStringLiteral("\n0\n"));
    EXPECT_EQ(sloupec(cely, "eldpOprZeDne"), QString());

    EXPECT_EQ(sloupec(konecny, "zaklVym02", "eldpKod=0"), QStringLiteral("5714"));
    EXPECT_EQ(sloupec(konecny, "eldpDnyM02", "eldpKod=0"),
              dnyMesice("0100", 1, 10).left(40) + dnyMesice("9900", 11, 15).mid(40, 20) +
                  dnyMesice("0000", 16, 31).mid(60));
    EXPECT_EQ(sloupec(konecny, "eldpDnyM02", "eldpKod=101"),
              dnyMesice("0000", 1, 15).left(60) + dnyMesice("9900", 16, 29).mid(60));
    EXPECT_EQ(sloupec(konecny, "zaklVym02", "eldpKod=101"), QStringLiteral("0"));
}

TEST_F(CBoZdrojELDP04Test, TheSheetImageCountsTheDaysOfTheRows)
{
    const qint32 cely = zamestnanec({"Celý", "8001011234", InitDatum(2005, 1, 1)});
    const qint32 konecny = zamestnanec({"Konečný", "7512310019", InitDatum(2005, 1, 1),
                                        InitDatum(2008, 2, 15), InitDatum(2008, 2, 11)});
    spustit();

    CAoEldp04Listek l;
    EXPECT_EQ(listek(cely, 0, &l), QStringList{QStringLiteral("0++ 1.2.-29.2. d29 v0 z20000 o0")});
    EXPECT_EQ(l.typ, 1);
    EXPECT_EQ(l.rok, 2008);
    EXPECT_EQ(l.prijmeni, QStringLiteral("Celý"));
    EXPECT_EQ(l.jmeno, QStringLiteral("Jan"));
    EXPECT_EQ(l.rodne_cislo, QStringLiteral("8001011234"));
    // Employed since 2005, before the sheet's year: printed.
    EXPECT_TRUE(IsDatumEqual(l.zamestnan_od, InitDatum(2005, 1, 1)));
    EXPECT_EQ(l.sluzba1.druh, 0);
    EXPECT_EQ(listek(konecny, 0, &l),
              (QStringList{QStringLiteral("0++ 1.2.-15.2. d15 v5 z5714 o0"),
                           QStringLiteral("0N+ 16.2.-29.2. d14 v14 z0 o0")}));
    EXPECT_EQ(l.typ, 2);
    // No second page, and another report kind reads nothing.
    EXPECT_TRUE(listek(konecny, 1).isEmpty());
    CAoEldp04Listek jiny;
    EXPECT_FALSE(m_sestavy.ReadEldp04Listek(84, konecny, 2008, 0, jiny, 0));
    EXPECT_TRUE(jiny.radky.empty());
}

TEST_F(CBoZdrojELDP04Test, OverlappingRelationsGetSheetsOfTheirOwn)
{
    const qint32 id = zamestnanec({"Souběžný", "6001011234", InitDatum(2005, 1, 1), InitDatumNull(),
                                   InitDatumNull(), InitDatumNull(), 12000});
    spustit();
    EXPECT_EQ(radky(id), (QStringList{QStringLiteral("t1 p0000 k0: 2008-02-01-2008-02-29"),
                                      QStringLiteral("t1 p0100 k0: 2008-02-01-2008-02-29")}));
    EXPECT_EQ(sloupec(id, "pomer_id", "eldpPgn=256"), QStringLiteral("2"));
    EXPECT_EQ(listek(id, 0x0000), QStringList{QStringLiteral("0++ 1.2.-29.2. d29 v0 z20000 o0")});
    EXPECT_EQ(listek(id, 0x0100), QStringList{QStringLiteral("1++ 1.2.-29.2. d29 v0 z12000 o0")});
}

TEST_F(CBoZdrojELDP04Test, ThePensionAgeSplitsTheLineAndTakesTheBase)
{
    const qint32 id = zamestnanec({"Starý", "4801011234", InitDatum(2005, 1, 1), InitDatumNull(),
                                   InitDatumNull(), InitDatum(2008, 2, 11)});
    spustit();
    EXPECT_EQ(radky(id), (QStringList{QStringLiteral("t1 p0000 k0: 2008-02-01-2008-02-10"),
                                      QStringLiteral("t1 p0000 k10: 2008-02-11-2008-02-29")}));
    EXPECT_EQ(sloupec(id, "zaklVym02", "eldpKod=0"), QStringLiteral("0"));
    EXPECT_EQ(sloupec(id, "zaklVym02", "eldpKod=10"), QStringLiteral("20000"));
    EXPECT_EQ(listek(id, 0), (QStringList{QStringLiteral("0++ 1.2.-10.2. d10 v0 z0 o0"),
                                          QStringLiteral("0D+ 11.2.-29.2. d19 v0 z20000 o0")}));
}

namespace {

CAoSestParam eldp04Tisk(int druh, const QString& parametry = {})
{
    CAoSestParam p;
    p.druh = static_cast<quint8>(druh);
    p.kod_data = CBoZdrojELDP04::kKodData;
    p.lst_param = parametry;
    return p;
}

} // namespace

// Kind 38 (with the form) at the origin (70, -20): data x = 70 + the form's x, y = -20 - d,
// uncorrected. Row 0 of section 2 at d 515, row 1 at d 600, the totals at d 765.
TEST_F(CBoZdrojELDP04Test, ThePrintedSheetsTakeTheirPagesAndFiguresFromTheWorkTable)
{
    zamestnanec({"Celý", "8001011234", InitDatum(2005, 1, 1)});
    const qint32 konecny = zamestnanec({"Konečný", "7512310019", InitDatum(2005, 1, 1),
                                        InitDatum(2008, 2, 15), InitDatum(2008, 2, 11)});
    spustit();

    CBoSestEldp04 tisk(CBoSestEldp04::kDruhPrace, &m_sestavy, eldp04Tisk(38));
    // One page per sheet page, by name: Celý, then Konečný.
    ASSERT_EQ(tisk.PreparePages(1), 2);
    EXPECT_EQ(tisk.Definice().GetStrana(1).m_klic1[0], konecny);
    EXPECT_EQ(tisk.Definice().GetStrana(1).m_klic2[0], 2008 * 65536);
    const std::vector<CAoSestPrvek> strana = prvky::Nakreslit(tisk, 2);
    using prvky::textNa;
    EXPECT_EQ(textNa(strana, -1, 560, -22), QStringLiteral("Evidenční list důchodového pojištění"));
    EXPECT_EQ(textNa(strana, -3, 1060, -115), QStringLiteral("2008"));
    EXPECT_EQ(textNa(strana, -3, 1470, -115), QStringLiteral("02"));
    EXPECT_EQ(textNa(strana, -1, 105, -240), QStringLiteral("Konečný"));
    // The birth number with blanks after its third and sixth character.
    EXPECT_EQ(textNa(strana, -3, 1860, -240), QStringLiteral("751 231 0019"));
    // The sheet page's number "1" right of the head.
    EXPECT_EQ(textNa(strana, -2, 129, -120), QStringLiteral("1"));
    EXPECT_EQ(textNa(strana, -3, 140, -535), QStringLiteral("0++"));
    EXPECT_EQ(textNa(strana, -3, 290, -535), QStringLiteral("1.2."));
    EXPECT_EQ(textNa(strana, -3, 465, -535), QStringLiteral("15.2."));
    EXPECT_EQ(textNa(strana, -2, 650, -535), QStringLiteral("15"));
    EXPECT_EQ(textNa(strana, -2, 1455, -535), QStringLiteral("5"));
    EXPECT_EQ(textNa(strana, -2, 1755, -535), QStringLiteral("5 714"));
    EXPECT_EQ(textNa(strana, -3, 140, -620), QStringLiteral("0N+"));
    EXPECT_EQ(textNa(strana, -2, 650, -620), QStringLiteral("14"));
    // A base of 0 and no deducted days print nothing.
    EXPECT_EQ(prvky::najit(strana, -2, 1755, -620), nullptr);
    EXPECT_EQ(prvky::najit(strana, -2, 1905, -535), nullptr);
    // Totals: 5 + 14 excluded days, the base.
    EXPECT_EQ(textNa(strana, -2, 1455, -785), QStringLiteral("19"));
    EXPECT_EQ(textNa(strana, -2, 1755, -785), QStringLiteral("5 714"));
    // No third row.
    EXPECT_EQ(prvky::najit(strana, -3, 140, -705), nullptr);
}

// Kind 39 prints the data alone at (65, 5), corrected by tan(0.4°) = 0.00698: the year at
// x 65 + 990 = 1055 moves 1055 x 0.00698 = 7.4 -> 7 to the right, at y 5 - 95 = -90 it moves
// 0.6 -> 1 up. Line 0 "0" of the parameters switches the correction off.
TEST_F(CBoZdrojELDP04Test, PrePrintedFormsTakeTheDataAloneCorrectedUnlessSwitchedOff)
{
    zamestnanec({"Celý", "8001011234", InitDatum(2005, 1, 1)});
    spustit();
    CBoSestEldp04 predtisk(CBoSestEldp04::kDruhPracePredtisk, &m_sestavy, eldp04Tisk(39));
    ASSERT_EQ(predtisk.PreparePages(1), 1);
    std::vector<CAoSestPrvek> strana = prvky::Nakreslit(predtisk, 1);
    EXPECT_EQ(prvky::textNa(strana, -3, 1062, -89), QStringLiteral("2008"));
    EXPECT_EQ(prvky::najit(strana, -1, 555, 3), nullptr);
    EXPECT_TRUE(std::none_of(strana.begin(), strana.end(), [](const CAoSestPrvek& p) {
        return p.Text() == QStringLiteral("Evidenční list důchodového pojištění");
    }));

    CBoSestEldp04 bez(CBoSestEldp04::kDruhPracePredtisk, &m_sestavy,
                      eldp04Tisk(39, QStringLiteral("0")));
    ASSERT_EQ(bez.PreparePages(1), 1);
    strana = prvky::Nakreslit(bez, 1);
    EXPECT_EQ(prvky::textNa(strana, -3, 1055, -90), QStringLiteral("2008"));
}

// The alignment print: one page of invented data, its page number "2"; in the two-copies mode
// the sheet stands a second time 147 mm lower.
TEST_F(CBoZdrojELDP04Test, TheSamplePrintsTwoCopiesOfInventedData)
{
    CBoSestEldp04 vzor(CBoSestEldp04::kDruhPrace, &m_sestavy,
                       eldp04Tisk(38, QStringLiteral("1\n1\n\n\n1")));
    ASSERT_TRUE(vzor.IsVzor());
    ASSERT_TRUE(vzor.IsDvaKrat());
    ASSERT_EQ(vzor.PreparePages(1), 1);
    const std::vector<CAoSestPrvek> strana = prvky::Nakreslit(vzor, 1);
    EXPECT_EQ(prvky::textNa(strana, -2, 129, -120), QStringLiteral("2"));
    EXPECT_EQ(prvky::textNa(strana, -2, 129, -1590), QStringLiteral("2"));
    EXPECT_EQ(prvky::textNa(strana, -3, 1060, -115), QStringLiteral("2004"));
    EXPECT_EQ(prvky::textNa(strana, -3, 1060, -1585), QStringLiteral("2004"));
    // Every month mark of the sample is set, the thirteenth too.
    EXPECT_EQ(prvky::textNa(strana, -3, 70 + 648, -535), QStringLiteral("X"));
    EXPECT_EQ(prvky::textNa(strana, -3, 70 + 648 + 600, -535), QStringLiteral("X"));
}
