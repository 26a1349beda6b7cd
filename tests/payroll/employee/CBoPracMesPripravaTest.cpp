#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPomerMesRozhodnuti.h"
#include "payroll/core/CBoPomerMesRozhodnutiPomeru.h"
#include "payroll/core/CBoPracMes.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>
#include <utility>

namespace {

CAoPojPPInfo pripravaInfo(quint16 cislo, quint8 kod1, quint8 kod2, quint8 kod3)
{
    CAoPojPPInfo info;
    info.cisloPp = cislo;
    info.kod1 = kod1;
    info.kod2 = kod2;
    info.kod3 = kod3;
    return info;
}

CBoMzdaS pripravaPolozka(quint8 odkud, quint16 kod, qint32 sazba = 0)
{
    return CBoMzdaS(0, sazba, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, odkud, kod, 0);
}

// Relation months that answer from tables set by the test and write down every question in
// the order it was asked. A participating relation takes over the running shares, as a real
// relation month does.
class PripravaRozhodnuti : public CBoPomerMesRozhodnuti
{
public:
    void PrepareUcast(CBoPomerMes& pomerMes, const CAoObdobi&) override
    {
        log << QStringLiteral("prep%1").arg(pomerMes.GetCisloPomeru());
    }
    CAoPojPPInfo GetUcastSoc(CBoPomerMes& pomerMes, const std::vector<CBoUcastPomeru>& seznam, bool,
                             qint32& p0, qint32& p1, qint32& p2, CBoPracMes&) override
    {
        return odpoved(QStringLiteral("soc"), soc, pomerMes, seznam, p0, p1, p2);
    }
    CAoPojPPInfo GetUcastZdr(CBoPomerMes& pomerMes, const std::vector<CBoUcastPomeru>& seznam, bool,
                             qint32& p0, qint32& p1, qint32& p2, CBoPracMes&) override
    {
        return odpoved(QStringLiteral("zdr"), zdr, pomerMes, seznam, p0, p1, p2);
    }
    void SetUcastSoc1(CBoPomerMes& pomerMes, bool ucast, const CAoObdobi&) override
    {
        log << QStringLiteral("soc1:%1=%2").arg(pomerMes.GetCisloPomeru()).arg(ucast);
    }
    void SetUcastSoc2(CBoPomerMes& pomerMes, bool ucast, const CAoObdobi&) override
    {
        log << QStringLiteral("soc2:%1=%2").arg(pomerMes.GetCisloPomeru()).arg(ucast);
    }
    void SetUcastZdr(CBoPomerMes& pomerMes, bool ucast, const CAoObdobi&) override
    {
        log << QStringLiteral("zdr:%1=%2").arg(pomerMes.GetCisloPomeru()).arg(ucast);
    }
    void InitPojistDatumy(CBoPomerMes& pomerMes, const CAoObdobi&, CBoPracMes&, bool minuly,
                          bool tichy) override
    {
        log << QStringLiteral("init%1:%2%3").arg(pomerMes.GetCisloPomeru()).arg(minuly).arg(tichy);
    }
    CAoPojPPInfo GetUcast2008(int seznam, CBoPomerMes& pomerMes, CBoPracMes&, int) override
    {
        log << QStringLiteral("2008/%1:%2").arg(seznam).arg(pomerMes.GetCisloPomeru());
        const auto it = ucast2008.find({seznam, pomerMes.GetCisloPomeru()});
        return it == ucast2008.end() ? CAoPojPPInfo() : it->second;
    }
    qint64 GetZakladPrispevku(const CBoPomerMes&, const CAoObdobi&, const CBoPracMes&, int) override
    {
        return 0;
    }
    qint64 GetZakladPrispevku09(const CBoPomerMes&, const CAoObdobi&, const CBoPracMes&,
                                int) override
    {
        return 0;
    }
    qint64 GetZakladVyloucenyPrispevku(const CBoPomerMes&, const CAoObdobi&, const CBoPracMes&,
                                       int) override
    {
        return 0;
    }
    qint64 GetVymZaklad2008(const CBoPracMes&) override { return 0; }
    qint64 GetVymZakladDo2007(const CBoPracMes&) override { return 0; }

    std::map<quint16, CAoPojPPInfo> soc;
    std::map<quint16, CAoPojPPInfo> zdr;
    std::map<std::pair<int, quint16>, CAoPojPPInfo> ucast2008;
    QStringList log;

private:
    CAoPojPPInfo odpoved(const QString& druh, const std::map<quint16, CAoPojPPInfo>& tabulka,
                         CBoPomerMes& pomerMes, const std::vector<CBoUcastPomeru>& seznam,
                         qint32& p0, qint32& p1, qint32& p2)
    {
        log << QStringLiteral("%1%2[%3]:%4/%5/%6")
                   .arg(druh)
                   .arg(pomerMes.GetCisloPomeru())
                   .arg(seznam.size())
                   .arg(p0)
                   .arg(p1)
                   .arg(p2);
        const auto it = tabulka.find(pomerMes.GetCisloPomeru());
        if (it == tabulka.end())
            return CAoPojPPInfo();
        CAoPojPPInfo info = it->second;
        if ((info.kod1 == 1 || info.kod2 == 1) && info.kod3 == 1) {
            info.podil3000 = std::exchange(p0, 0);
            info.podil3001 = std::exchange(p1, 0);
            info.podil3002 = std::exchange(p2, 0);
        }
        return info;
    }
};

// An employee month with three relations; relation 2 gives no participation record in either
// list, relation 1 takes part in both kinds of social insurance, relation 3 only in pension
// insurance and in health insurance without its participation being established.
class CBoPracMesPripravaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (CAoPracPomerS& pomer : m_pomery) {
            pomer.praczac = InitDatum(2009, 1, 1);
            m_mesic.AddPomerMes(&pomer);
        }
        m_rozhodnuti.soc[1] = pripravaInfo(1, 1, 1, 1);
        m_rozhodnuti.soc[3] = pripravaInfo(3, 0, 1, 1);
        m_rozhodnuti.zdr[1] = pripravaInfo(1, 255, 1, 1);
        m_rozhodnuti.zdr[3] = pripravaInfo(3, 255, 1, 0);
        m_mesic.InsertPolozka(pripravaPolozka(0, 3000, 500));
        m_mesic.InsertPolozka(pripravaPolozka(0, 3001, 200));
        m_mesic.InsertPolozka(pripravaPolozka(0, 3002, 70));
        m_mesic.InsertPolozka(pripravaPolozka(4, 3000, 999)); // a correction: not counted
    }

    static std::vector<quint16> cisla(const CBoPracMes::Ucasti& seznam)
    {
        std::vector<quint16> vysledek;
        for (const CBoUcastPomeru& ucast : seznam) {
            EXPECT_EQ(ucast.pomerMes->GetCisloPomeru(), ucast.info.cisloPp);
            vysledek.push_back(ucast.info.cisloPp);
        }
        return vysledek;
    }

    CAoPracPomerS m_pomery[3] = {CAoPracPomerS(1), CAoPracPomerS(2), CAoPracPomerS(3)};
    CBoPracMes m_mesic{CAoObdobi(3, 2009)};
    PripravaRozhodnuti m_rozhodnuti;
};

TEST_F(CBoPracMesPripravaTest, SocialListIsDecidedInTwoPassesAndTheFirstRelationTakesTheShares)
{
    m_mesic.BuildUcastSoc(false, true, m_rozhodnuti);

    EXPECT_EQ(cisla(m_mesic.m_ucastSoc), (std::vector<quint16>{1, 3}));
    const CAoPojPPInfo& prvni = m_mesic.m_ucastSoc[0].info;
    EXPECT_EQ(prvni.podil3000, 500);
    EXPECT_EQ(prvni.podil3001, 200);
    EXPECT_EQ(prvni.podil3002, 70);
    EXPECT_EQ(m_mesic.m_ucastSoc[1].info.podil3000, 0);
    // The first pass records non-participation and passes the list as it grows, without
    // shares; the second passes the whole first list and the month's own taxable parts, and
    // records what was decided.
    EXPECT_EQ(m_rozhodnuti.log,
              (QStringList{"soc1:1=0", "soc1[0]:0/0/0", "soc1:2=0", "soc2[1]:0/0/0", "soc1:3=0",
                           "soc3[1]:0/0/0", "soc1[2]:500/200/70", "soc1:1=1", "soc2:1=1",
                           "soc3[2]:0/0/0", "soc1:3=0", "soc2:3=1"}));
}

TEST_F(CBoPracMesPripravaTest, FirstPassOnlyAndWithoutRecordingDecisions)
{
    m_mesic.m_ucastSoc.push_back({pripravaInfo(9, 1, 1, 1), nullptr});
    m_mesic.BuildUcastSoc(true, false, m_rozhodnuti);

    EXPECT_EQ(cisla(m_mesic.m_ucastSoc), (std::vector<quint16>{1, 3}));
    EXPECT_EQ(m_mesic.m_ucastSoc[0].info.podil3000, 0);
    EXPECT_EQ(m_rozhodnuti.log, (QStringList{"soc1[0]:0/0/0", "soc2[1]:0/0/0", "soc3[1]:0/0/0"}));
}

TEST_F(CBoPracMesPripravaTest,
       HealthListRecordsOnlyInTheSecondPassWhetherParticipationIsEstablished)
{
    m_mesic.BuildUcastZdr(false, true, m_rozhodnuti);

    EXPECT_EQ(cisla(m_mesic.m_ucastZdr), (std::vector<quint16>{1, 3}));
    EXPECT_EQ(m_mesic.m_ucastZdr[0].info.podil3000, 500);
    EXPECT_EQ(m_rozhodnuti.log,
              (QStringList{"zdr1[0]:0/0/0", "zdr2[1]:0/0/0", "zdr3[1]:0/0/0", "zdr1[2]:500/200/70",
                           "zdr:1=1", "zdr3[2]:0/0/0", "zdr:3=0"}));
}

TEST_F(CBoPracMesPripravaTest, ARelationWithoutASecondRecordDropsOutOfTheList)
{
    // Relation 3 answers only while the list is being built for the first time.
    struct JenPrvniPruchod : PripravaRozhodnuti
    {
        CAoPojPPInfo GetUcastSoc(CBoPomerMes& pomerMes, const std::vector<CBoUcastPomeru>& seznam,
                                 bool jenPrvni, qint32& p0, qint32& p1, qint32& p2,
                                 CBoPracMes& mesic) override
        {
            if (pomerMes.GetCisloPomeru() == 3 && seznam.size() == 2)
                return CAoPojPPInfo();
            return PripravaRozhodnuti::GetUcastSoc(pomerMes, seznam, jenPrvni, p0, p1, p2, mesic);
        }
    } rozhodnuti;
    rozhodnuti.soc = m_rozhodnuti.soc;

    m_mesic.BuildUcastSoc(false, true, rozhodnuti);

    EXPECT_EQ(cisla(m_mesic.m_ucastSoc), (std::vector<quint16>{1}));
    EXPECT_FALSE(rozhodnuti.log.contains("soc2:3=1"));
    EXPECT_EQ(rozhodnuti.log.filter("soc1:3").size(), 1); // only the first pass's record
}

struct PripravaMesicPripad
{
    CAoObdobi obdobi;
    CAoObdobi aktualni;
    bool tichy;
    size_t soc;     // entries of the social list afterwards
    size_t zdr;     // of the health list
    size_t seznam1; // of the first 2008 list
    int zapisy;     // decisions recorded in insurance dates
};

class CBoPracMesPripravaMesicTest : public CBoPracMesPripravaTest,
                                    public ::testing::WithParamInterface<PripravaMesicPripad>
{
};

TEST_P(CBoPracMesPripravaMesicTest, PreparesTheListsOfTheYear)
{
    const PripravaMesicPripad& p = GetParam();
    m_mesic.SetObdobi(p.obdobi);
    m_rozhodnuti.ucast2008[{1, 2}] = pripravaInfo(2, 1, 255, 255);
    m_rozhodnuti.ucast2008[{3, 3}] = pripravaInfo(3, 1, 255, 255);
    // A list from an earlier preparation, which a month that is not prepared keeps.
    m_mesic.m_ucastSoc.push_back({pripravaInfo(9, 1, 1, 1), nullptr});

    m_mesic.PrepareMesic(p.tichy, m_rozhodnuti, p.aktualni);

    EXPECT_EQ(m_mesic.m_ucastSoc.size(), p.soc);
    EXPECT_EQ(m_mesic.m_ucastZdr.size(), p.zdr);
    EXPECT_EQ(m_mesic.m_ucast2008Seznam1.size(), p.seznam1);
    EXPECT_EQ(m_mesic.m_ucast2008Seznam2.size(), 0u);
    EXPECT_EQ(m_mesic.m_ucast2008Seznam3.size(), p.seznam1);
    EXPECT_EQ(m_rozhodnuti.log.filter(QRegularExpression("^(soc1|soc2|zdr):")).size(), p.zapisy);
    // Every relation prepares its participation first, in every year.
    EXPECT_EQ(m_rozhodnuti.log.mid(0, 3), (QStringList{"prep1", "prep2", "prep3"}));
}

INSTANTIATE_TEST_SUITE_P(
    PripravaRoky, CBoPracMesPripravaMesicTest,
    ::testing::Values(
        // The current month, and a past month of the current year: decided and recorded
        // (three first-pass records, two times two social and two health decisions).
        PripravaMesicPripad{{3, 2009}, {3, 2009}, false, 2, 2, 0, 9},
        PripravaMesicPripad{{3, 2010}, {11, 2010}, false, 2, 2, 0, 9},
        // Quiet: the lists are built, the dates untouched.
        PripravaMesicPripad{{3, 2009}, {3, 2009}, true, 2, 2, 0, 0},
        // A past month of an earlier year keeps its lists.
        PripravaMesicPripad{{12, 2009}, {1, 2010}, false, 1, 0, 0, 0},
        // 2008: only the three 2008 lists; 2007: nothing.
        PripravaMesicPripad{{5, 2008}, {5, 2008}, false, 1, 0, 1, 0},
        PripravaMesicPripad{{5, 2007}, {5, 2007}, false, 1, 0, 0, 0}));

TEST_F(CBoPracMesPripravaTest, The2008ListsNameTheirFirstRelation)
{
    m_mesic.SetObdobi(CAoObdobi(6, 2008));
    m_rozhodnuti.ucast2008[{1, 3}] = pripravaInfo(3, 1, 255, 255);
    m_rozhodnuti.ucast2008[{1, 2}] = pripravaInfo(2, 0, 255, 255);
    m_rozhodnuti.ucast2008[{2, 1}] = pripravaInfo(7, 1, 255, 255); // names no relation here

    m_mesic.PrepareUcastSeznamy(0, m_rozhodnuti);

    ASSERT_EQ(m_mesic.m_ucast2008Seznam1.size(), 2u);
    EXPECT_EQ(m_mesic.GetPomer2008Seznam1(), &m_pomery[1]); // list order is relation order
    EXPECT_EQ(m_mesic.GetPomer2008Seznam2(), nullptr);
    EXPECT_EQ(m_mesic.GetPomer2008Seznam3(), nullptr);
    EXPECT_TRUE(m_mesic.m_ucastSoc.empty());
}

TEST_F(CBoPracMesPripravaTest, ListsOfAYearFrom2009RecordDecisionsOnlyWhenAsked)
{
    m_mesic.m_ucast2008Seznam1.push_back(pripravaInfo(1, 1, 255, 255));

    m_mesic.PrepareUcastSeznamy(0, m_rozhodnuti);
    EXPECT_EQ(cisla(m_mesic.m_ucastSoc), (std::vector<quint16>{1, 3}));
    EXPECT_EQ(cisla(m_mesic.m_ucastZdr), (std::vector<quint16>{1, 3}));
    EXPECT_TRUE(m_mesic.m_ucast2008Seznam1.empty());
    EXPECT_TRUE(m_rozhodnuti.log.filter(QRegularExpression("^(soc1|soc2|zdr):")).isEmpty());

    m_mesic.PrepareUcastSeznamy(1, m_rozhodnuti);
    EXPECT_EQ(m_rozhodnuti.log.filter(QRegularExpression("^(soc1|soc2|zdr):")).size(), 9);
}

TEST_F(CBoPracMesPripravaTest, InsuranceDatesAreSetUpInListOrderThenInStartOrder)
{
    m_pomery[0].praczac = InitDatum(2005, 3, 1);
    m_pomery[1].praczac = InitDatumNull();
    m_pomery[2].praczac = InitDatum(2004, 1, 1);
    CAoPracPomerS ctvrty(4);
    ctvrty.praczac = InitDatum(2004, 1, 1);
    m_mesic.AddPomerMes(&ctvrty);

    m_mesic.CreateMesic(true, m_rozhodnuti, CAoObdobi(4, 2009));

    // Of the two relations begun the same day only the first is set up again.
    EXPECT_EQ(m_rozhodnuti.log, (QStringList{"init1:11", "init2:11", "init3:11", "init4:11",
                                             "init3:11", "init1:11", "init2:11"}));
}

TEST_F(CBoPracMesPripravaTest, ComputedInsuranceItemsAreDroppedUnlessQuiet)
{
    for (quint16 kod : {3014, 3015, 3016, 3020, 3021, 3027, 3028})
        m_mesic.AddMzdaPomer(1, pripravaPolozka(0, kod));
    m_mesic.AddMzdaPomer(1, pripravaPolozka(2, 3016));
    auto kody = [this] {
        std::vector<int> vysledek;
        for (const CBoMzdaS& p : m_mesic.FindPomer(1)->m_vysledky)
            vysledek.push_back(p.odkud * 10000 + p.kod);
        return vysledek;
    };

    m_mesic.DropSocPolozky(true);
    m_mesic.DropZdrPolozky(true);
    EXPECT_EQ(kody().size(), 8u);

    m_mesic.DropSocPolozky(false);
    EXPECT_EQ(kody(), (std::vector<int>{3014, 3021, 3027, 3028, 23016}));
    m_mesic.DropZdrPolozky(false);
    EXPECT_EQ(kody(), (std::vector<int>{3014, 3028, 23016}));
}

} // namespace

TEST_F(CBoPracMesPripravaTest, ParameterItemsMarkTheDecisionsOfTheListsUnlessQuiet)
{
    // Relation 2 has no record in either list and stale marks; relation 3 carries another flag.
    const quint16 informace[3] = {0, 0x0600, 0x0401};
    for (int i = 0; i < 3; ++i) {
        CBoMzdaS param = pripravaPolozka(0, 6000);
        param.informace = informace[i];
        m_mesic.FindPomer(quint16(i + 1))->AddPolozka(param);
    }
    auto znacky = [this] {
        std::vector<quint16> vysledek;
        for (quint16 cislo = 1; cislo <= 3; ++cislo)
            vysledek.push_back(m_mesic.FindPomer(cislo)->FindPolozka6000()->informace);
        return vysledek;
    };

    // Quiet: the lists are built and no mark goes, but what the lists decide is marked where
    // it was not (a month never computed before would otherwise stay without its premiums):
    // relation 1 gains both marks, relation 3 the social one.
    m_mesic.PrepareMesic(true, m_rozhodnuti, CAoObdobi(3, 2009));
    EXPECT_EQ(m_mesic.m_ucastSoc.size(), 2u);
    EXPECT_EQ(znacky(), (std::vector<quint16>{0x0600, 0x0600, 0x0601}));

    // Relation 1 is decided in both lists; relation 3 in the social list by its pension
    // participation alone, while its health participation is not established.
    m_mesic.PrepareMesic(false, m_rozhodnuti, CAoObdobi(3, 2009));
    EXPECT_EQ(znacky(), (std::vector<quint16>{0x0600, 0, 0x0201}));

    // A relation whose records are not established loses its marks.
    m_rozhodnuti.soc[1] = pripravaInfo(1, 1, 1, 0);
    m_rozhodnuti.zdr[1] = pripravaInfo(1, 255, 0, 1);
    m_mesic.MarkUcastPomeru(false);
    EXPECT_EQ(znacky(), (std::vector<quint16>{0x0600, 0, 0x0201})); // the lists decide, not asked
    m_mesic.PrepareMesic(false, m_rozhodnuti, CAoObdobi(3, 2009));
    EXPECT_EQ(znacky(), (std::vector<quint16>{0, 0, 0x0201}));
}

namespace {

// The relation months' own rule, asked the first pass's questions in full.
class PripravaUplnyPrvniPruchod : public CBoPomerMesRozhodnutiPomeru
{
public:
    CAoPojPPInfo GetUcastSocPrvni(CBoPomerMes& pomerMes, const std::vector<CBoUcastPomeru>& seznam,
                                  qint32& podil3000, qint32& podil3001, qint32& podil3002,
                                  CBoPracMes& mesic) override
    {
        return CBoPomerMesRozhodnuti::GetUcastSocPrvni(pomerMes, seznam, podil3000, podil3001,
                                                       podil3002, mesic);
    }
    CAoPojPPInfo GetUcastZdrPrvni(CBoPomerMes& pomerMes, const std::vector<CBoUcastPomeru>& seznam,
                                  qint32& podil3000, qint32& podil3001, qint32& podil3002,
                                  CBoPracMes& mesic) override
    {
        return CBoPomerMesRozhodnuti::GetUcastZdrPrvni(pomerMes, seznam, podil3000, podil3001,
                                                       podil3002, mesic);
    }
};

// June 2009 of an employee with relations that began long before, in the month, on the first
// of the next month and of the month after, and one that ended in April; each with its wage.
struct PripravaPetPomeru
{
    PripravaPetPomeru()
    {
        const qint32 zacatky[5] = {20080101, 20090615, 20090701, 20090801, 20081101};
        for (int i = 0; i < 5; ++i) {
            pomery[i].praczac = InitDatumFromInt(zacatky[i]);
            pomery[i].priorit = quint16(5 - i);
        }
        pomery[4].prackon = InitDatumFromInt(20090430);
        for (CAoPracPomerS& pomer : pomery) {
            CBoPomerMes& pomerMes = mesic.AddPomerMes(&pomer);
            pomerMes.AddPolozka(
                CBoMzdaS(20000, 20000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1000, 1));
        }
    }
    CAoPracPomerS pomery[5] = {CAoPracPomerS(1), CAoPracPomerS(2), CAoPracPomerS(3),
                               CAoPracPomerS(4), CAoPracPomerS(5)};
    CBoPracMes mesic{CAoObdobi(6, 2009)};
};

std::vector<quint16> pripravaCisla(const CBoPracMes::Ucasti& seznam)
{
    std::vector<quint16> cisla;
    for (const CBoUcastPomeru& u : seznam)
        cisla.push_back(u.info.cisloPp);
    return cisla;
}

// What the lists hold of each entry: the relation month's number and the whole record.
QStringList pripravaSeznam(const CBoPracMes::Ucasti& seznam)
{
    QStringList radky;
    for (const CBoUcastPomeru& u : seznam) {
        const CAoPojPPInfo& i = u.info;
        radky << QStringLiteral("%1:%2 %3%4%5 %6 %7 %8 %9 %10 %11 %12/%13/%14 %15")
                     .arg(u.pomerMes ? u.pomerMes->GetCisloPomeru() : 0)
                     .arg(i.cisloPp)
                     .arg(i.kod1)
                     .arg(i.kod2)
                     .arg(i.kod3)
                     .arg(i.hodnotaPp)
                     .arg(i.druh)
                     .arg(i.poloha)
                     .arg(i.zaklad)
                     .arg(i.dny)
                     .arg(GetDatumInt(i.datumZac) * 100000000LL + GetDatumInt(i.datumKon))
                     .arg(i.podil3000)
                     .arg(i.podil3001)
                     .arg(i.podil3002)
                     .arg(i.hodnota4);
    }
    return radky;
}

} // namespace

// The rule of the relation months answers the first pass only with whether a relation has a
// record at all; the lists, and the insurance dates recorded from them, come out as when the
// first pass asks in full.
TEST(CBoPracMesPripravaPravidloTest, TheShortFirstPassGivesTheListsOfTheFullOne)
{
    for (const int priznak : {0, 1}) {
        SCOPED_TRACE(priznak);
        PripravaPetPomeru kratky;
        CBoPomerMesRozhodnutiPomeru pravidlo;
        kratky.mesic.PrepareUcastSeznamy(priznak, pravidlo);
        PripravaPetPomeru uplny;
        PripravaUplnyPrvniPruchod uplnePravidlo;
        uplny.mesic.PrepareUcastSeznamy(priznak, uplnePravidlo);

        // Relations 1 to 3 have begun by July and 5 has ended: each has a record; 4 begins
        // only in August and has none.
        EXPECT_EQ(pripravaCisla(kratky.mesic.m_ucastSoc), (std::vector<quint16>{1, 2, 3, 5}));
        EXPECT_EQ(pripravaSeznam(kratky.mesic.m_ucastSoc), pripravaSeznam(uplny.mesic.m_ucastSoc));
        EXPECT_EQ(pripravaSeznam(kratky.mesic.m_ucastZdr), pripravaSeznam(uplny.mesic.m_ucastZdr));
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(GetDatumInt(kratky.pomery[i].nempzac), GetDatumInt(uplny.pomery[i].nempzac));
            EXPECT_EQ(GetDatumInt(kratky.pomery[i].duchzac), GetDatumInt(uplny.pomery[i].duchzac));
            EXPECT_EQ(GetDatumInt(kratky.pomery[i].zdrpzac), GetDatumInt(uplny.pomery[i].zdrpzac));
        }
    }
}
