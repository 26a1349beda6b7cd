// The record sheets of the form valid to 2008 from a firm whose February 2008 the program
// computed and stored (Eldp04Fixture.h has the figures worked by hand): the work table's rows,
// the sheet image and the printed sheets.

#include "Eldp04Fixture.h"
#include "PrvkyStrany.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoNeprS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "reports/CAoEldp04Listek.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CAoTistenyText.h"
#include "reports/CBoSestEldp04.h"
#include "reports/CBoSestRELDP09.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/CZulpasSestavy.h"
#include "reports/CZulpasZdrojeSestav.h"
#include "reports/VolbyZdroju.h"
#include "reports/stores/CDBSestavyEldp04.h"
#include "reports/stores/CDBSestavyReldp09.h"
#include "support/RozvrzeniFormulare.h"

#include <QRectF>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

namespace {

using CBoZdrojELDP04Test = Eldp04Fixture;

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

TEST_F(CBoZdrojELDP04Test, AForeignCountryOfBirthFollowsThePlaceOfBirthByItsName)
{
    // The country list as the firm keeps it: Czechia (item 1) and Germany (item 14).
    m_data.InsertUzivCiselnik(1, 2, 1, QStringLiteral("Česko"), QStringLiteral("CZ;203;CZ;061"),
                              QString(), 0);
    m_data.InsertUzivCiselnik(1, 2, 14, QStringLiteral("Německo"), QStringLiteral("DE;276;DE;004"),
                              QString(), 0);
    constexpr qint16 kCesko = 2 * 256 + 1;
    constexpr qint16 kNemecko = 2 * 256 + 14;
    Eldp04Zamestnanec v{"Drážďanský", "8001011234", InitDatum(2005, 1, 1)};
    v.mistoNarozeni = "Drážďany";
    v.statNarozeni = kNemecko;
    const qint32 vDrazdanech = zamestnanec(v);
    Eldp04Zamestnanec bez{"Bezmístný", "8002021236", InitDatum(2005, 1, 1)};
    bez.statNarozeni = kNemecko;
    const qint32 bezMista = zamestnanec(bez);
    Eldp04Zamestnanec doma{"Brněnský", "8003031232", InitDatum(2005, 1, 1)};
    doma.mistoNarozeni = "Brno";
    doma.statNarozeni = kCesko;
    const qint32 vBrne = zamestnanec(doma);
    spustit();

    EXPECT_EQ(sloupec(vDrazdanech, "misto_narozeni"), QStringLiteral("Drážďany Německo"));
    EXPECT_EQ(sloupec(bezMista, "misto_narozeni"), QStringLiteral("Německo"));
    EXPECT_EQ(sloupec(vBrne, "misto_narozeni"), QStringLiteral("Brno"));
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
    EXPECT_FALSE(CDBSestavyEldp04(m_sestavy).ReadEldp04Listek(84, konecny, 2008, 0, jiny, 0));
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
    // The sheet page's number "1" between the typewriter probe and the technical code.
    EXPECT_EQ(textNa(strana, -2, 540, -120), QStringLiteral("1"));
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
    EXPECT_EQ(prvky::textNa(strana, -2, 540, -120), QStringLiteral("2"));
    EXPECT_EQ(prvky::textNa(strana, -2, 540, -1590), QStringLiteral("2"));
    EXPECT_EQ(prvky::textNa(strana, -3, 1060, -115), QStringLiteral("2004"));
    EXPECT_EQ(prvky::textNa(strana, -3, 1060, -1585), QStringLiteral("2004"));
    // Every month mark of the sample is set, the thirteenth too.
    EXPECT_EQ(prvky::textNa(strana, -3, 70 + 648, -535), QStringLiteral("X"));
    EXPECT_EQ(prvky::textNa(strana, -3, 70 + 648 + 600, -535), QStringLiteral("X"));
}

// The sheet page's number of the sample's two copies as the print device draws it: bold
// 9 points, right-aligned 10 mm below each copy's origin (−20, the second copy 147 mm lower),
// clear of the typewriter probe's second line beside which it stands.
TEST_F(CBoZdrojELDP04Test, TheSheetPagesNumberAgainstItsLayout)
{
    using namespace rozvrzeni_formulare::zkratky;
    CBoSestEldp04 vzor(CBoSestEldp04::kDruhPrace, &m_sestavy,
                       eldp04Tisk(38, QStringLiteral("1\n1\n\n\n1")));
    ASSERT_EQ(vzor.PreparePages(1), 1);
    prvky::Nakreslit(vzor, 1);
    const std::vector<CAoTistenyText> nakreslene =
        rozvrzeni_formulare::Nakreslit({&vzor.Definice().GetStrana(0)});
    const std::vector<rozvrzeni_formulare::Text> tabulka = {
        {"2", 540, -120, R, 9, true},
        {"2", 540, -1590, R, 9, true},
    };
    const QStringList rozdily = rozvrzeni_formulare::Rozdily(nakreslene, tabulka);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
    std::vector<QRectF> cisla;
    std::vector<QRectF> sondy;
    for (const CAoTistenyText& t : nakreslene) {
        if (t.text == QStringLiteral("2") && t.zarovnani == R)
            cisla.push_back(t.inkoust);
        if (t.text == QStringLiteral("HHHHHHHHHHHHHH"))
            sondy.push_back(t.inkoust);
    }
    ASSERT_EQ(cisla.size(), 2u);
    ASSERT_EQ(sondy.size(), 4u);
    for (const QRectF& c : cisla)
        for (const QRectF& h : sondy)
            EXPECT_FALSE(c.intersects(h));
}

// The printed sheets kept as a batch: every line of the work table becomes a sheet row with
// its line, and the batch prints and reads again as the work table did.
TEST_F(CBoZdrojELDP04Test, APrintedRunKeptAsABatchReadsAndPrintsAgain)
{
    zamestnanec({"Celý", "8001011234", InitDatum(2005, 1, 1)});
    const qint32 konecny = zamestnanec({"Konečný", "7512310019", InitDatum(2005, 1, 1),
                                        InitDatum(2008, 2, 15), InitDatum(2008, 2, 11)});
    spustit();
    CBoSestEldp04 tisk(CBoSestEldp04::kDruhPrace, &m_sestavy, eldp04Tisk(38));
    ASSERT_EQ(tisk.PreparePages(1), 2);
    // Nothing drawn yet, nothing to keep.
    EXPECT_FALSE(tisk.MuzeUlozitDavku(true));
    prvky::Nakreslit(tisk, 1);
    prvky::Nakreslit(tisk, 2);
    EXPECT_TRUE(tisk.MuzeUlozitDavku(true));
    EXPECT_FALSE(tisk.MuzeUlozitDavku(false));

    const qint32 davka = CDBSestavyEldp04(m_sestavy).UlozitDavkuReldp04(
        CDBSestavyReldp09::kDavkaTisk, tisk.GetVykresleneListy());
    ASSERT_NE(davka, 0);
    // Celý's line and Konečný's two.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PRAC_RELDP_LISTEK WHERE "
                                   "davka_reldp_id=%1")
                        .arg(davka))
                  .toInt(),
              3);
    EXPECT_EQ(value(QStringLiteral("SELECT info_davka FROM UZIV_RELDP_DAVKA WHERE "
                                   "ddavka_reldp_id=%1")
                        .arg(davka))
                  .toInt(),
              1);
    CAoEldp04Listek l;
    ASSERT_TRUE(CDBSestavyEldp04(m_sestavy).ReadEldp04Listek(45, konecny, 2008, davka, l, 0));
    ASSERT_EQ(l.radky.size(), 2u);
    EXPECT_EQ(l.radky[0].zaklad, 5714);
    EXPECT_EQ(l.radky[1].kod, QStringLiteral("0N+"));
    EXPECT_EQ(l.typ, 2);

    CAoSestParam param = eldp04Tisk(45);
    param.expInfo.m_hodnota = davka;
    CBoSestEldp04 zDavky(CBoSestEldp04::kDruhDavka, &m_sestavy, param);
    ASSERT_EQ(zDavky.PreparePages(1), 2);
    EXPECT_FALSE(zDavky.MuzeUlozitDavku(true));
    const std::vector<CAoSestPrvek> strana = prvky::Nakreslit(zDavky, 2);
    EXPECT_EQ(prvky::textNa(strana, -2, 1755, -535), QStringLiteral("5 714"));
    // Another batch number has no sheet.
    param.expInfo.m_hodnota = davka + 1;
    CBoSestEldp04 jina(CBoSestEldp04::kDruhDavka, &m_sestavy, param);
    EXPECT_EQ(jina.PreparePages(1), 0);
}

// The clerk prints only the second page (Konečný's sheet) to the printer from the annual reports
// and answers Yes: the batch keeps the sheet that was printed, not Celý's, which stays to be
// handed over.
TEST_F(CBoZdrojELDP04Test, APrintedPageRangeKeepsOnlyThePrintedSheetsAsABatch)
{
    const qint32 cely = zamestnanec({"Celý", "8001011234", InitDatum(2005, 1, 1)});
    const qint32 konecny = zamestnanec({"Konečný", "7512310019", InitDatum(2005, 1, 1),
                                        InitDatum(2008, 2, 15), InitDatum(2008, 2, 11)});
    spustit();
    CZulpasSestavy tisk([this](quint16 kod, const CAoSestParam& param) {
        return std::make_unique<CBoSestEldp04>(kod, &m_sestavy, param);
    });
    tisk.AddSestava(38, eldp04Tisk(38));
    tisk.BeginPrinting(nullptr);
    ASSERT_EQ(tisk.CountPages(), 2);
    CAoTiskInfo info;
    info.m_nCurPage = 2;
    ASSERT_TRUE(tisk.PrintPage(info));
    const qint32 davka =
        UlozitDavkuPoTisku(tisk, m_sestavy, 44147, true, [](const QString&) { return true; });
    ASSERT_NE(davka, 0);
    const auto radkuDavky = [&](qint32 pracovnik) {
        return value(QStringLiteral("SELECT count(*) FROM PRAC_RELDP_DATA d JOIN "
                                    "PRAC_RELDP_LISTEK l ON l.llistek_reldp_id = "
                                    "d.listek_reldp_id WHERE l.davka_reldp_id=%1 AND "
                                    "l.pracovnik_id=%2")
                         .arg(davka)
                         .arg(pracovnik))
            .toInt();
    };
    EXPECT_EQ(radkuDavky(konecny), 2);
    EXPECT_EQ(radkuDavky(cely), 0);
    tisk.EndPrinting();
}

namespace {

// The selection as a clerk would make it: records what the source offered and hands back the
// choices set here.
class Eldp04Volby : public IVolbyZdroju
{
public:
    bool ZvolitIntervalZmenZP(COleDateTime&, COleDateTime&) override { return true; }
    qint32 ZvolitObdobiPrijSSP(const QString&, const std::map<qint32, QString>&) override
    {
        return 0;
    }
    bool ZvolitEldp04(qint32 pracovnik, CAoVolbyReldp09& v) override
    {
        ++dotazu;
        nabidnutyPracovnik = pracovnik;
        v.eldp_typ = typ;
        v.filtrTyp = filtrTyp;
        v.oprava = oprava;
        v.filtrUzivatel = filtrUzivatel;
        return !zrusit;
    }

    int dotazu = 0;
    qint32 nabidnutyPracovnik = -1;
    quint8 typ = 0;
    bool filtrTyp = false;
    bool zrusit = false;
    bool filtrUzivatel = false;
    COleDateTime oprava = InitDatumNull();
};

} // namespace

TEST_F(CBoZdrojELDP04Test, TheSelectionDecidesTheTypeTheCorrectionAndWhatIsChosen)
{
    const qint32 cely = zamestnanec({"Celý", "8001011234", InitDatum(2005, 1, 1)});
    const qint32 konecny = zamestnanec({"Konečný", "7512310019", InitDatum(2005, 1, 1),
                                        InitDatum(2008, 2, 15), InitDatum(2008, 2, 11)});
    // Type 0 keeps no correction date even when one was typed; two employees: no one offered.
    Eldp04Volby volby;
    volby.oprava = InitDatum(2008, 1, 10);
    spustit(&volby);
    EXPECT_EQ(volby.dotazu, 1);
    EXPECT_EQ(volby.nabidnutyPracovnik, 0);
    EXPECT_EQ(sloupec(cely, "eldpOprZeDne"), QString());

    // Type 51 (correcting, employment goes on) with the type filter: Celý's sheet is chosen
    // and carries the correction date; Konečný's ended lines are written but not chosen.
    volby.typ = 51;
    volby.filtrTyp = true;
    spustit(&volby);
    EXPECT_EQ(radky(cely), QStringList{QStringLiteral("t51 p0000 k0: 2008-02-01-2008-02-29")});
    EXPECT_EQ(sloupec(cely, "eldpOprZeDne"), QStringLiteral("2008-01-10"));
    EXPECT_EQ(radky(konecny),
              (QStringList{QStringLiteral("t0 p0000 k0: 2008-02-01-2008-02-15"),
                           QStringLiteral("t0 p0000 k101: 2008-02-16-2008-02-29")}));
    EXPECT_EQ(sloupec(konecny, "rodne_prijmeni", "eldpKod=0"), QStringLiteral("\n1\n"));
    // Not chosen: no sheet to print or read.
    EXPECT_TRUE(listek(konecny, 0).isEmpty());

    // A cancelled selection empties the user's rows and writes none.
    volby.zrusit = true;
    spustit(&volby);
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM ZSEST_ELDP2004")).toInt(), 0);
}

// The batch list views: the older batch among the user's batches and the employee's sheets,
// and deleted for one employee or whole.
TEST_F(CBoZdrojELDP04Test, AnOlderBatchIsListedAndDeleted)
{
    const qint32 cely = zamestnanec({"Celý", "8001011234", InitDatum(2005, 1, 1)});
    const qint32 konecny = zamestnanec({"Konečný", "7512310019", InitDatum(2005, 1, 1),
                                        InitDatum(2008, 2, 15), InitDatum(2008, 2, 11)});
    spustit();
    const qint32 davka = CDBSestavyEldp04(m_sestavy).UlozitDavkuReldp04(
        CDBSestavyReldp09::kDavkaExport, {{cely, 2008}, {konecny, 2008}});
    ASSERT_NE(davka, 0);
    std::vector<CDBSestavyReldp09::ReldpSeznamRadek> radky;
    std::map<qint32, quint16> roky;
    EXPECT_EQ(CDBSestavyReldp09(m_sestavy).FillDavkaRows04(radky, roky), 1);
    ASSERT_EQ(radky.size(), 1u);
    EXPECT_EQ(radky[0].davka, davka);
    EXPECT_EQ(radky[0].text, QStringLiteral("při exportu"));
    EXPECT_EQ(roky[davka], 2004);
    radky.clear();
    EXPECT_EQ(CDBSestavyReldp09(m_sestavy).FillListekRows04(konecny, radky, roky), 1);
    // Both lines lie in February 2008.
    EXPECT_EQ(radky[0].text,
              CAoObdobi(2, 2008).Format() + QStringLiteral(" - ") + CAoObdobi(2, 2008).Format());
    // No 2009 batch shows among them.
    radky.clear();
    EXPECT_EQ(CDBSestavyReldp09(m_sestavy).FillDavkaRows09(radky, roky), 0);

    const auto radkuDavky = [&] {
        return value(QStringLiteral("SELECT count(*) FROM PRAC_RELDP_DATA d JOIN "
                                    "PRAC_RELDP_LISTEK l ON l.llistek_reldp_id = "
                                    "d.listek_reldp_id WHERE l.davka_reldp_id=%1")
                         .arg(davka))
            .toInt();
    };
    EXPECT_EQ(radkuDavky(), 3);
    ASSERT_TRUE(CDBSestavyReldp09(m_sestavy).DeletePracDavka04(davka, konecny));
    EXPECT_EQ(radkuDavky(), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PRAC_RELDP_DATA")).toInt(), 1);
    CAoEldp04Listek l;
    EXPECT_TRUE(CDBSestavyEldp04(m_sestavy).ReadEldp04Listek(45, cely, 2008, davka, l, 0));
    ASSERT_TRUE(CDBSestavyReldp09(m_sestavy).DeleteDavka04(davka));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PRAC_RELDP_LISTEK")).toInt(), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM UZIV_RELDP_DAVKA")).toInt(), 0);
}

// With the option "Filtrovat podle uživatelem odeslaných dávek" a line already kept in one of
// the user's batches is written but not chosen; the employee not sent yet is chosen.
TEST_F(CBoZdrojELDP04Test, ALineAlreadySentInABatchIsWrittenButNotChosen)
{
    const qint32 cely = zamestnanec({"Celý", "8001011234", InitDatum(2005, 1, 1)});
    spustit();
    ASSERT_NE(CDBSestavyEldp04(m_sestavy).UlozitDavkuReldp04(CDBSestavyReldp09::kDavkaTisk,
                                                             {{cely, 2008}}),
              0);
    const qint32 novy = zamestnanec({"Nový", "8501011234", InitDatum(2005, 1, 1)});
    Eldp04Volby volby;
    volby.filtrUzivatel = true;
    spustit(&volby);
    EXPECT_EQ(radky(cely), QStringList{QStringLiteral("t0 p0000 k0: 2008-02-01-2008-02-29")});
    EXPECT_EQ(sloupec(cely, "rodne_prijmeni"), QStringLiteral("\n1\n"));
    EXPECT_EQ(radky(novy), QStringList{QStringLiteral("t1 p0000 k0: 2008-02-01-2008-02-29")});
}
