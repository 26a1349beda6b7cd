// The premium discounts of 2009 through their sources, on a firm whose months from December
// 2008 to January 2010 the program itself computed and closed: four employees of two social
// security offices are stored in December 2008 and carried from month to month by the
// month-closing job, which also works out the extraordinary discounts of January to July when
// it closes July 2009 and carries them into August.
//
// The employees are the four of the fixture.
//
// The discount of a month of 2009 (the rules of 2009: limit 27 100 Kč, 3.3 % of the unused
// limit rounded up to whole crowns, at most 25 % of the employer's premium, which none of
// them reaches):
//   Adam   27 100 - 20 000 =  7 100, 3.3 % = 234.30 -> 235 Kč;
//   Bílá   27 100 - 15 000 = 12 100, 3.3 % = 399.30 -> 400 Kč;
//   Černý  30 000 is above the limit: none; Dvořák's relation does not last to 31 August 2009,
//   so he has no extraordinary discount, and from August no relation.
// The monthly discount counts from August 2009; the extraordinary one for each month of January
// to July 2009 is claimed in August; in 2010 the limit is 0 and nobody has a discount.

#include "ExportZaznam.h"
#include "PojistenciLetFixture.h"
#include "PrvkyStrany.h"
#include "reports/CAoSestStrana.h"
#include "reports/CBoSestPrehlSocp.h"
#include "reports/CBoSestPrilSlSocp.h"
#include "reports/CBoSestSlevaSP.h"
#include "reports/CBoZdrojPrehlSocp.h"
#include "reports/CBoZdrojSlevaSP.h"
#include "reports/stores/CDBSestavyPrehlSocp.h"
#include "reports/stores/CDBSestavySlevaSP.h"
#include "support/TempFolder.h"
#include "support/ZaznamZruseni.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

constexpr quint16 kLstPriloha = 61;
constexpr quint16 kLstMimoradne = 62;
constexpr quint16 kLstSlevy = 63;
constexpr quint16 kLstPrehled = 64;

class SlevyRoku2009Test : public PojistenciLetFixture
{
protected:
    void SetUp() override
    {
        PojistenciLetFixture::SetUp();
        definice(kLstPriloha, CBoZdrojPPrehlSP::kKodData);
        definice(kLstMimoradne, CBoZdrojMSlevaSP::kKodData);
        definice(kLstSlevy, CBoZdrojSlevaSP::kKodData);
        definice(kLstPrehled, CBoZdrojPrehlSocp::kKodData);
    }

    // "office name: count 33/count 25/no discount|base|decisive base|maximum|applied|
    // correction|base 33|decisive 33|discount 33|all-relations word|some-relation word" of
    // each row of the discount list of `kodData`, by office and name.
    QStringList slevy(quint16 kodData)
    {
        QStringList vysledek;
        std::vector<qint32> spravy;
        CDBSestavySlevaSP(m_sestavy).ListSlevaSPSpravy(kodData, spravy);
        for (const qint32 sprava : spravy) {
            std::vector<CAoSlevaSPRadek> radky;
            CDBSestavySlevaSP(m_sestavy).ReadSlevaSP(kodData, sprava, radky, 0, 10, false, false);
            for (const CAoSlevaSPRadek& r : radky)
                vysledek << QStringLiteral("%1 %2: %3/%4/%5|%6|%7|%8|%9|%10|%11|%12|%13|%14|%15")
                                .arg(sprava)
                                .arg(r.uplne_jmeno.section(u' ', 0, 0))
                                .arg(r.pocet_zames33)
                                .arg(r.pocet_zames25)
                                .arg(r.pocet_bezslev)
                                .arg(r.sumar_vymzakl)
                                .arg(r.vypoc_rzaklad)
                                .arg(r.maxim_slevasp)
                                .arg(r.uplat_slevasp)
                                .arg(r.oprav_slevasp)
                                .arg(r.vzakl_sleva33)
                                .arg(r.vypoc_sleva33)
                                .arg(r.sleva_sleva33)
                                .arg(r.sumar_poznvse, 0, 16)
                                .arg(r.sumar_poznjed, 0, 16);
        }
        return vysledek;
    }
};

// The attachment claims in August 2009 the extraordinary discounts of January to July: a row
// per office and month with the person who had one and its amount in hundredths; the printed
// form rounds the month and the total up to whole crowns. Any other month writes none.
TEST_F(SlevyRoku2009Test, TheAttachmentOfAugustClaimsEachOfficesMonthsOfJanuaryToJuly)
{
    spustitV(kLstPriloha, CAoObdobi(8, 2009));
    std::vector<PrilohaSocpZapis> radky;
    CDBSestavyPrilohaSocp(m_sestavy).ReadPrilohaSocp(radky);
    QStringList text;
    for (const auto& r : radky)
        text << QStringLiteral("%1 %2 %3 %4 %5")
                    .arg(r.socspravaId)
                    .arg(r.obdobi)
                    .arg(r.pocet)
                    .arg(r.sleva)
                    .arg(r.oprava);
    QStringList cekane;
    for (const qint32 sprava : {kUradPraha, kUradKladno})
        for (int mesic = 901; mesic <= 907; ++mesic)
            cekane << QStringLiteral("%1 %2 1 %3 0")
                          .arg(sprava)
                          .arg(mesic)
                          .arg(sprava == kUradPraha ? 23500 : 40000);
    EXPECT_EQ(text, cekane);

    // The form of the Prague office: each month one person and 235 Kč, in all 7 and
    // 7 x 235 = 1 645 Kč; Kladno 7 x 400 = 2 800 Kč.
    CAoSestParam param;
    param.druh = CBoSestPrilSlSocp::kDruhFormular;
    param.kod_data = CBoZdrojPPrehlSP::kKodData;
    param.obdobiOd = param.obdobiDo = CAoObdobi(8, 2009);
    param.lst_param = QStringLiteral("0\n");
    CBoSestPrilSlSocp formular(CBoSestPrilSlSocp::kDruhFormular, &m_sestavy, param);
    ASSERT_EQ(formular.PreparePages(1), 2);
    const auto hodnota = [](const std::vector<CAoSestPrvek>& e, int x, int y) {
        return prvky::textNa(e, -2, 15 + x, 20 + y);
    };
    const auto praha = prvky::Nakreslit(formular, 1);
    EXPECT_EQ(hodnota(praha, 1075, -830), QStringLiteral("1")); // January
    EXPECT_EQ(hodnota(praha, 1785, -830), QStringLiteral("235"));
    EXPECT_EQ(hodnota(praha, 1785, -1250), QStringLiteral("235")); // July
    EXPECT_EQ(hodnota(praha, 1075, -1340), QStringLiteral("7"));
    EXPECT_EQ(hodnota(praha, 1785, -1340), QStringLiteral("1 645"));
    const auto kladno = prvky::Nakreslit(formular, 2);
    EXPECT_EQ(hodnota(kladno, 1785, -900), QStringLiteral("400"));
    EXPECT_EQ(hodnota(kladno, 1785, -1340), QStringLiteral("2 800"));

    spustitV(kLstPriloha, CAoObdobi(9, 2009));
    CDBSestavyPrilohaSocp(m_sestavy).ReadPrilohaSocp(radky);
    EXPECT_TRUE(radky.empty());
}

// A row of the attachment the database refuses (Kladno's March) is shown, and the other
// thirteen rows of the run are written.
TEST_F(SlevyRoku2009Test, ARefusedRowOfTheAttachmentIsShownAndTheOthersAreWritten)
{
    sql(QStringLiteral("CREATE TRIGGER priloha_odmitnout BEFORE INSERT ON ZSEST_PRILOHA_SOCP "
                       "WHEN NEW.socsprava_id = %1 AND NEW.mim_obdobi_slv = 903 BEGIN "
                       "SELECT RAISE(ABORT, 'refused'); END")
            .arg(kUradKladno));
    spustitV(kLstPriloha, CAoObdobi(8, 2009));
    EXPECT_EQ(m_handler.errors.size(), 1);
    m_handler.errors.clear();
    std::vector<PrilohaSocpZapis> radky;
    CDBSestavyPrilohaSocp(m_sestavy).ReadPrilohaSocp(radky);
    ASSERT_EQ(radky.size(), 13u);
    for (const PrilohaSocpZapis& r : radky)
        EXPECT_FALSE(r.socspravaId == kUradKladno && r.obdobi == 903);
}

// A run of August 2009 stopped by the clerk's Storno leaves none of the earlier run's rows to
// print as its own.
TEST_F(SlevyRoku2009Test, AStoppedRunOfTheAttachmentLeavesNoEarlierRows)
{
    spustitV(kLstPriloha, CAoObdobi(8, 2009));
    std::vector<PrilohaSocpZapis> radky;
    CDBSestavyPrilohaSocp(m_sestavy).ReadPrilohaSocp(radky);
    ASSERT_EQ(radky.size(), 14u);
    QStringList zaznam;
    ZaznamZruseni storno(zaznam, 1, ZaznamZruseni::Pocitat::Dotazy);
    spustitV(kLstPriloha, CAoObdobi(8, 2009), nullptr, 0, &storno);
    ASSERT_TRUE(zaznam.contains(QStringLiteral("cancel"))) << zaznam.join(u' ').toStdString();
    CDBSestavyPrilohaSocp(m_sestavy).ReadPrilohaSocp(radky);
    EXPECT_TRUE(radky.empty());
}

// The list of the extraordinary discount: in a month of January to July 2009 a row per
// employee with a relation in the month, the discount equal to 3.3 % of the decisive base in
// the 33 group; Dvořák, whose relation ends before 31 August, has none (no-discount flag, and
// condition 4, bit 0x20, set in both words); Černý's base is above the limit. In August the
// extraordinary discount item is not the list's and no base is shown.
TEST_F(SlevyRoku2009Test, TheExtraordinaryDiscountListOfAMonthOfJanuaryToJuly)
{
    const struct
    {
        int mesic;
        QStringList radky;
    } pripady[] = {
        {3,
         {"50 Adam: 1/0/0|20000|7100|235|235|0|20000|7100|235|0|0",
          "50 Dvořák: 0/0/1|20000|0|0|0|0|0|0|0|20|20",
          "60 Bílá: 1/0/0|15000|12100|400|400|0|15000|12100|400|0|0",
          "60 Černý: 0/0/0|30000|0|0|0|0|0|0|0|0|0"}},
        // Dvořák's relation ended in June.
        {7,
         {"50 Adam: 1/0/0|20000|7100|235|235|0|20000|7100|235|0|0",
          "60 Bílá: 1/0/0|15000|12100|400|400|0|15000|12100|400|0|0",
          "60 Černý: 0/0/0|30000|0|0|0|0|0|0|0|0|0"}},
        {8,
         {"50 Adam: 0/0/0|0|0|0|0|0|0|0|0|0|0", "60 Bílá: 0/0/0|0|0|0|0|0|0|0|0|0|0",
          "60 Černý: 0/0/0|0|0|0|0|0|0|0|0|0|0"}},
    };
    // The program runs its reports on the months as stored, where the months of January to
    // July hold no discount: it was worked out when July closed and sits in August as their
    // corrections. The list reads each month with them all the same.
    for (const auto& p : pripady) {
        for (const qint32 vyber : {0, 1}) {
            SCOPED_TRACE(QStringLiteral("%1/%2").arg(p.mesic).arg(vyber).toStdString());
            spustitV(kLstMimoradne, CAoObdobi(quint8(p.mesic), 2009), nullptr, vyber);
            EXPECT_EQ(slevy(CBoZdrojMSlevaSP::kKodData), p.radky);
        }
    }
}

// The list of the monthly discount: from August 2009 the employees' discounts of the month in
// the 33 group; before August and in 2010 none, the rows showing the month's base; in 2008 the
// list is not made.
TEST_F(SlevyRoku2009Test, TheDiscountListFromAugust2009)
{
    const QStringList bezSlev{"50 Adam: 0/0/0|20000|0|0|0|0|0|0|0|0|0",
                              "60 Bílá: 0/0/0|15000|0|0|0|0|0|0|0|0|0",
                              "60 Černý: 0/0/0|30000|0|0|0|0|0|0|0|0|0"};
    const QStringList seSlevou{"50 Adam: 1/0/0|20000|7100|235|235|0|20000|7100|235|0|0",
                               "60 Bílá: 1/0/0|15000|12100|400|400|0|15000|12100|400|0|0",
                               "60 Černý: 0/0/0|30000|0|0|0|0|0|0|0|0|0"};
    const struct
    {
        CAoObdobi obdobi;
        QStringList radky;
    } pripady[] = {
        // Before 2009 the run leaves the source out: no list.
        {CAoObdobi(12, 2008), {}},      {CAoObdobi(7, 2009), bezSlev},
        {CAoObdobi(8, 2009), seSlevou}, {CAoObdobi(9, 2009), seSlevou},
        {CAoObdobi(1, 2010), bezSlev},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.obdobi.FormatNazevMesice(1, 1).toStdString());
        spustitV(kLstSlevy, p.obdobi);
        EXPECT_EQ(slevy(CBoZdrojSlevaSP::kKodData), p.radky);
    }
    // The printed list of September: a page per office of those with entitlement, each row
    // with its base, what the base lacks to the limit, the maximum and the claimed discount;
    // Černý's base falls in neither group ("<<") and adds nothing to the totals.
    spustitV(kLstSlevy, CAoObdobi(9, 2009));
    CAoSestParam param;
    param.druh = 94;
    param.kod_data = CBoZdrojSlevaSP::kKodData;
    param.obdobiOd = param.obdobiDo = CAoObdobi(9, 2009);
    CBoSestSlevaSP seznam(94, &m_sestavy, param);
    ASSERT_EQ(seznam.PreparePages(1), 2);
    TempFolder slozka;
    const QString cesta = slozka.filePath(QStringLiteral("slevy.pdf"));
    prvky::TisknoutPdf(seznam, cesta, 2);
    const QStringList cekane[] = {
        {QStringLiteral("Za obdobi:Zari 2009"), QStringLiteral("OSSZ Praha-zapad"),
         QStringLiteral("8001011234 Adam Jan 20 000 7 100 235 235 0 235"),
         QStringLiteral("CELKEM zamestnancu: 1 20 000 7 100 235 0 235")},
        {QStringLiteral("OSSZ Kladno"),
         QStringLiteral("8551021235 Bila Jan 15 000 12 100 400 400 0 400"),
         QStringLiteral("7003031236 Cerny Jan << 30 000 0 0 0 0 0"),
         QStringLiteral("CELKEM zamestnancu: 1 15 000 12 100 400 0 400")}};
    for (int i = 0; i < 2; ++i) {
        const QString strana = dukaz::textStrany(cesta, i + 1);
        for (const QString& t : cekane[i])
            EXPECT_TRUE(strana.contains(t)) << t.toStdString() << "\n" << strana.toStdString();
    }
}

// The premium overview of August 2009 (edition III/2009) from the rows of its source: the
// premium of each office (employer 25 % in 2009, employee 6.5 %), the monthly discount and the
// extraordinary discount of January to July, both in whole crowns:
//   Praha-západ: 20 000 -> 5 000 + 1 300 = 6 300; discount 235; extraordinary 1 645; 4 420 left;
//   Kladno: 45 000 -> 11 250 + 975 + 1 950 = 14 175; discount 400; extraordinary 2 800; 10 975.
TEST_F(SlevyRoku2009Test, TheOverviewOfAugust2009SubtractsBothDiscountsInWholeCrowns)
{
    spustitV(kLstPrehled, CAoObdobi(8, 2009));
    const struct
    {
        qint32 sprava;
        qint64 zaklad, pojistne, sleva, mimoradna, zbyva;
    } pripady[] = {{kUradPraha, 20000, 6300, 235, 1645, 4420},
                   {kUradKladno, 45000, 14175, 400, 2800, 10975}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.sprava);
        PrehlSocpPojistne pojistne;
        const CBoSestPrehlSocp::Soucty s = CBoSestPrehlSocp::NacistSoucty(
            m_sestavy, CBoZdrojPrehlSocp::kKodData, p.sprava, 0, pojistne);
        const CBoSestPrehlSocp::Castky c = CBoSestPrehlSocp::SpocitatCastky(s, CAoObdobi(8, 2009));
        EXPECT_EQ(c.zakladNemDuch, p.zaklad);
        EXPECT_EQ(c.pojistneCelkem, p.pojistne);
        EXPECT_EQ(c.sleva, p.sleva);
        EXPECT_EQ(c.mimoradnaSleva, p.mimoradna);
        EXPECT_EQ(c.poSlevach, p.zbyva);
    }

    // The printed form of edition III/2009, a page per office in the order of their ids.
    CAoSestParam param;
    param.druh = 80;
    param.kod_data = CBoZdrojPrehlSocp::kKodData;
    param.obdobiOd = param.obdobiDo = CAoObdobi(8, 2009);
    CBoSestPrehlSocp formular(80, &m_sestavy, param);
    ASSERT_EQ(formular.PreparePages(1), 2);
    TempFolder slozka;
    const QString cesta = slozka.filePath(QStringLiteral("prehled-srpen-2009.pdf"));
    prvky::TisknoutPdf(formular, cesta, 2);
    const QStringList strany{dukaz::textStrany(cesta, 1), dukaz::textStrany(cesta, 2)};
    const QStringList cekane[] = {
        {QStringLiteral("III/2009"), QStringLiteral("20 000"), QStringLiteral("6 300"),
         QStringLiteral("235"), QStringLiteral("1 645"), QStringLiteral("4 420")},
        {QStringLiteral("III/2009"), QStringLiteral("45 000"), QStringLiteral("14 175"),
         QStringLiteral("400"), QStringLiteral("2 800"), QStringLiteral("10 975")}};
    for (int i = 0; i < 2; ++i)
        for (const QString& t : cekane[i])
            EXPECT_TRUE(strany[i].contains(t)) << t.toStdString() << "\n"
                                               << strany[i].toStdString();
}

} // namespace
