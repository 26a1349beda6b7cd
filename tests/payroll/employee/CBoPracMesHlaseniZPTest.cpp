#include "common/CAoHlaseniZPS.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/base/KlicePolozek.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <list>
#include <string>
#include <utility>
#include <vector>

namespace {

COleDateTime hzDen(int den, int mesic, int rok = 2010)
{
    return InitDatum(quint16(rok), quint16(mesic), quint16(den));
}

qint32 hzBaleneDatum(int den, int mesic, int rok = 2010)
{
    return qint32(quint32(rok) | (quint32(mesic) << 16) | (quint32(den) << 24));
}

// What a notice says, without its running number.
struct HzObsah
{
    quint16 kod;
    COleDateTime datum;
    qint32 pojistovna;
    quint16 mesic;
    quint16 mesicZad;
    quint8 zruseno = 0;

    bool operator==(const HzObsah& o) const
    {
        return kod == o.kod && IsDatumEqual(datum, o.datum) && pojistovna == o.pojistovna &&
               mesic == o.mesic && mesicZad == o.mesicZad && zruseno == o.zruseno;
    }
};

std::ostream& operator<<(std::ostream& os, const HzObsah& h)
{
    return os << std::hex << "0x" << h.kod << std::dec << " " << FormatDatum(h.datum).toStdString()
              << " zp " << h.pojistovna << " m " << h.mesic << "/" << h.mesicZad << " z "
              << int(h.zruseno);
}

// An employee month of March 2010 (the current period) with its relations, the month's health
// insurer (item 6100) and the relations whose health insurance the month decided.
class CBoPracMesHlaseniZPTest : public ::testing::Test
{
protected:
    static constexpr qint32 kStara = 111;
    static constexpr qint32 kNova = 222;

    CBoPracMesHlaseniZPTest()
    {
        m_kontext.aktualni = CAoObdobi(3, 2010);
        m_kontext.vUziti = CAoObdobi(3, 2010);
    }

    CAoPracPomerS& pomer(const COleDateTime& od, const COleDateTime& do_ = InitDatumNull())
    {
        CAoPracPomerS& p = m_pomery.emplace_back(quint16(m_pomery.size() + 1));
        p.praczac = od;
        p.prackon = do_;
        return p;
    }

    void pripravit()
    {
        for (CAoPracPomerS& p : m_pomery) {
            CBoPomerMes& pm = m_mesic.AddPomerMes(&p);
            CBoUcastPomeru ucast;
            ucast.info.kod2 = 1;
            ucast.info.cisloPp = p.cislo_pp;
            ucast.pomerMes = &pm;
            m_mesic.m_ucastZdr.push_back(ucast);
        }
    }

    void pojistovna(quint8 cislo, qint32 kod, quint16 informace = 0,
                    const QString& cisloPojistence = QStringLiteral("8001011234"))
    {
        quint32 w1 = 0, w2 = 0, w3 = 0;
        PackText10(cisloPojistence, w1, w2, w3);
        CBoMzdaS p(0, 0, kod, 0, 0, 0, 0, 0, informace, 0, 0, 0, qint32(w1), qint32(w2), w3, 0,
                   6100, cislo);
        m_mesic.InsertPolozka(p);
    }

    // The registration with the old insurer made in January.
    void prihlasenOdLedna(qint32 kod = kStara)
    {
        CAoHlaseniZPS h;
        h.kod = 0x106;
        h.datum = hzDen(4, 1);
        h.zdravpoj_id = kod;
        h.mesic = 1001;
        h.mesic_zad = 1001;
        h.cislo_pojist = QStringLiteral("8001011234");
        m_stroj.AddReport(h);
    }

    void rebuild(qint32 potlacit = 0) { m_mesic.RebuildHlaseniZP(m_stroj, potlacit, m_kontext); }

    std::vector<HzObsah> obsah() const
    {
        std::vector<HzObsah> v;
        for (const CAoHlaseniZPS& h : m_stroj.m_hlaseni)
            v.push_back({h.kod, h.datum, h.zdravpoj_id, h.mesic, h.mesic_zad, h.zruseno});
        std::sort(v.begin(), v.end(), [](const HzObsah& a, const HzObsah& b) {
            if (a.datum != b.datum)
                return a.datum < b.datum;
            return a.kod < b.kod;
        });
        return v;
    }

    // Rebuilding twice gives the same contents; returns them.
    std::vector<HzObsah> dvakrat()
    {
        rebuild();
        const std::vector<HzObsah> prvni = obsah();
        rebuild();
        EXPECT_EQ(obsah(), prvni);
        return prvni;
    }

    CBoMzdyStroj m_stroj;
    std::list<CAoPracPomerS> m_pomery;
    CBoPracMes m_mesic{CAoObdobi(3, 2010)};
    CBoPracMes::HlaseniZPKontext m_kontext;
};

// A case of the month's day walk of an employee registered with the old insurer since January:
// his relations, whether the new insurer applies from this month, the notices expected.
struct HzPripad
{
    const char* nazev;
    std::vector<std::pair<COleDateTime, COleDateTime>> pomery;
    bool novaPojistovna;
    std::vector<HzObsah> ocekavane;
};

std::ostream& operator<<(std::ostream& os, const HzPripad& p)
{
    return os << p.nazev;
}

class CBoPracMesHlaseniZPDnyTest : public CBoPracMesHlaseniZPTest,
                                   public ::testing::WithParamInterface<HzPripad>
{
public:
    static std::vector<HzPripad> pripady()
    {
        const HzObsah leden{0x106, hzDen(4, 1), kStara, 1001, 1001};
        return {
            // One relation ends on the last day of February and the next begins on 1 March: no
            // day is covered by both, so the end is deregistered on 28 February (the day before
            // the walked month) and the start registered on 1 March.
            {"RelationEndingTheDayBeforeTheNextBegins",
             {{hzDen(4, 1), hzDen(28, 2)}, {hzDen(1, 3), InitDatumNull()}},
             false,
             {leden,
              {0x206, hzDen(28, 2), kStara, 1003, 1003},
              {0x106, hzDen(1, 3), kStara, 1003, 1003}}},
            // The new insurer from this month and the relation ending on 20 March: the
            // deregistration on the 20th is the new insurer's, as every day after the first is.
            {"ChangeOfInsurerThisMonthAndTheRelationEndingInIt",
             {{hzDen(4, 1), hzDen(20, 3)}},
             true,
             {leden,
              {0x206, hzDen(28, 2), kStara, 1002, 1003},
              {0x106, hzDen(1, 3), kNova, 1003, 1003},
              {0x206, hzDen(20, 3), kNova, 1003, 1003}}},
        };
    }
};

} // namespace

TEST_P(CBoPracMesHlaseniZPDnyTest, NoticesOfTheDaysWalked)
{
    const HzPripad& pripad = GetParam();
    for (const auto& [od, do_] : pripad.pomery)
        pomer(od, do_);
    pojistovna(1, kStara);
    if (pripad.novaPojistovna)
        pojistovna(2, kNova, 0x04);
    pripravit();
    prihlasenOdLedna();
    EXPECT_EQ(dvakrat(), pripad.ocekavane);
}

INSTANTIATE_TEST_SUITE_P(Pripady, CBoPracMesHlaseniZPDnyTest,
                         ::testing::ValuesIn(CBoPracMesHlaseniZPDnyTest::pripady()),
                         [](const ::testing::TestParamInfo<HzPripad>& info) {
                             return std::string(info.param.nazev);
                         });

// A relation beginning on 10 March registers the employee on that day; one ending on 20 March
// deregisters on that day. The look-ahead month adds nothing while the relation runs on.
TEST_F(CBoPracMesHlaseniZPTest, RegistrationAndDeregistrationFromTheRelations)
{
    pomer(hzDen(10, 3));
    pojistovna(1, kStara, 0, QString());
    pripravit();
    const std::vector<HzObsah> ocekavane = {{0x106, hzDen(10, 3), kStara, 1003, 1003}};
    EXPECT_EQ(dvakrat(), ocekavane);
    EXPECT_EQ(m_stroj.m_hlaseni.front().cislo_pojist, "#");
    EXPECT_EQ(m_stroj.m_hlaseni.front().cizin_pojist1, 255);
}

TEST_F(CBoPracMesHlaseniZPTest, RelationEndingInTheMonth)
{
    pomer(hzDen(4, 1), hzDen(20, 3));
    pojistovna(1, kStara);
    pripravit();
    prihlasenOdLedna();
    const std::vector<HzObsah> ocekavane = {{0x106, hzDen(4, 1), kStara, 1001, 1001},
                                            {0x206, hzDen(20, 3), kStara, 1003, 1003}};
    EXPECT_EQ(dvakrat(), ocekavane);
    EXPECT_EQ(m_stroj.m_hlaseni.back().cislo_pojist, "8001011234");
}

// A foreigner (flag 0x02 of the insurer item) is registered by kind 7.
TEST_F(CBoPracMesHlaseniZPTest, ForeignerRegistersByKind7)
{
    pomer(hzDen(10, 3), hzDen(25, 3));
    pojistovna(1, kStara, 0x02);
    pripravit();
    const std::vector<HzObsah> ocekavane = {{0x107, hzDen(10, 3), kStara, 1003, 1003},
                                            {0x207, hzDen(25, 3), kStara, 1003, 1003}};
    EXPECT_EQ(dvakrat(), ocekavane);
    EXPECT_EQ(m_stroj.m_hlaseni.back().cizin_pojist, 1);
}

// One relation ends on the day the other begins: neither a deregistration nor a registration.
TEST_F(CBoPracMesHlaseniZPTest, RelationsMeetingOnOneDayMakeNoNotice)
{
    pomer(hzDen(4, 1), hzDen(10, 3));
    pomer(hzDen(10, 3));
    pojistovna(1, kStara);
    pripravit();
    prihlasenOdLedna();
    EXPECT_EQ(dvakrat().size(), 1u);
}

// Insurer 2 with flag 0x04 applies from this month: the old insurer's deregistration on the
// last day of February belongs to February, the new registration to March.
TEST_F(CBoPracMesHlaseniZPTest, ChangeOfInsurerThisMonth)
{
    pomer(hzDen(4, 1));
    pojistovna(1, kStara);
    pojistovna(2, kNova, 0x04);
    pripravit();
    prihlasenOdLedna();
    const std::vector<HzObsah> ocekavane = {{0x106, hzDen(4, 1), kStara, 1001, 1001},
                                            {0x206, hzDen(28, 2), kStara, 1002, 1003},
                                            {0x106, hzDen(1, 3), kNova, 1003, 1003}};
    EXPECT_EQ(dvakrat(), ocekavane);
}

// Insurer 2 without flag 0x04 applies from the next month: deregistration on 31 March, and the
// look-ahead registers with the new insurer on 1 April in April.
TEST_F(CBoPracMesHlaseniZPTest, ChangeOfInsurerNextMonth)
{
    pomer(hzDen(4, 1));
    pojistovna(1, kStara);
    pojistovna(2, kNova);
    pripravit();
    prihlasenOdLedna();
    const std::vector<HzObsah> ocekavane = {{0x106, hzDen(4, 1), kStara, 1001, 1001},
                                            {0x206, hzDen(31, 3), kStara, 1003, 1003},
                                            {0x106, hzDen(1, 4), kNova, 1004, 1004}};
    EXPECT_EQ(dvakrat(), ocekavane);
}

// A relation that begins on 1 April: the look-ahead registers the employee in April.
TEST_F(CBoPracMesHlaseniZPTest, RelationBeginningNextMonth)
{
    pomer(hzDen(1, 4));
    pojistovna(1, kStara);
    pripravit();
    const std::vector<HzObsah> ocekavane = {{0x106, hzDen(1, 4), kStara, 1004, 1004}};
    EXPECT_EQ(dvakrat(), ocekavane);
}

// March 2008: an agreement kind whose relation began before the next month is not looked at
// there, whether an agreement on work activity (kind 3) or an irregular help (kind 5): its
// insurance of April is decided when April is computed. An employment (kind 1) ending on
// 30 April is deregistered by the look-ahead.
TEST_F(CBoPracMesHlaseniZPTest, LookAheadSkipsAnAgreementBegunBefore2008)
{
    m_kontext.aktualni = m_kontext.vUziti = CAoObdobi(3, 2008);
    m_mesic.SetObdobi(CAoObdobi(3, 2008));
    CAoPracPomerS& p = pomer(hzDen(4, 1, 2008), hzDen(30, 4, 2008));
    pojistovna(1, kStara);
    pripravit();
    CAoHlaseniZPS h;
    h.kod = 0x106;
    h.datum = hzDen(4, 1, 2008);
    h.zdravpoj_id = kStara;
    h.mesic = h.mesic_zad = 801;
    m_stroj.AddReport(h);
    const HzObsah leden{0x106, hzDen(4, 1, 2008), kStara, 801, 801};

    for (quint8 druh : {3, 5}) {
        SCOPED_TRACE(int(druh));
        p.druh = druh;
        EXPECT_EQ(dvakrat(), std::vector<HzObsah>{leden});
    }
    p.druh = 1;
    const std::vector<HzObsah> pomerPrace = {leden, {0x206, hzDen(30, 4, 2008), kStara, 804, 804}};
    EXPECT_EQ(dvakrat(), pomerPrace);
}

// A pensioner from 15 March (category 2 of item 3014) and a dependent child whose period ends
// on 20 March: the start and the end of the categories while registered.
TEST_F(CBoPracMesHlaseniZPTest, StateInsuredCategories)
{
    pomer(hzDen(4, 1));
    pojistovna(1, kStara);
    pripravit();
    prihlasenOdLedna();
    CAoHlaseniZPS dite;
    dite.kod = 0x101;
    dite.datum = hzDen(4, 1);
    dite.zdravpoj_id = kStara;
    dite.mesic = dite.mesic_zad = 1001;
    m_stroj.AddReport(dite);
    // First period: category 2 from 15 March; second: category 1 to 20 March.
    m_mesic.InsertPolozka(CBoMzdaS(0, 0x0102, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, hzBaleneDatum(15, 3), 0,
                                   quint32(hzBaleneDatum(20, 3)), 0, 3014, 1));
    const std::vector<HzObsah> ocekavane = {{0x101, hzDen(4, 1), kStara, 1001, 1001},
                                            {0x106, hzDen(4, 1), kStara, 1001, 1001},
                                            {0x102, hzDen(15, 3), kStara, 1003, 1003},
                                            {0x201, hzDen(20, 3), kStara, 1003, 1003}};
    EXPECT_EQ(dvakrat(), ocekavane);
}

TEST_F(CBoPracMesHlaseniZPTest, PastMonthOrSuppressLeavesNoticesAlone)
{
    pomer(hzDen(10, 3));
    pojistovna(1, kStara);
    pripravit();
    rebuild(1);
    EXPECT_TRUE(m_stroj.m_hlaseni.empty());
    m_kontext.aktualni = CAoObdobi(4, 2010);
    rebuild();
    EXPECT_TRUE(m_stroj.m_hlaseni.empty());
}

// Notices of the form survive every rebuild; one marked "Nehlásit" is kept cancelled and
// revived when the rebuild makes it again; without a relation to notify the automatic ones of
// this month and later go, cancelled ones stay.
TEST_F(CBoPracMesHlaseniZPTest, FormNoticesAndCancelledNotices)
{
    pomer(hzDen(10, 3));
    pojistovna(1, kStara);
    pripravit();
    CAoHlaseniZPS formular;
    formular.kod = 0x104;
    formular.datum = hzDen(2, 3);
    formular.zdravpoj_id = kStara;
    formular.informace = 0x01;
    formular.mesic = formular.mesic_zad = 1003;
    m_stroj.AddReport(formular);
    CAoHlaseniZPS nehlasit;
    nehlasit.kod = 0x106;
    nehlasit.datum = hzDen(10, 3);
    nehlasit.zdravpoj_id = kStara;
    nehlasit.informace = 0x02;
    nehlasit.mesic = nehlasit.mesic_zad = 1003;
    m_stroj.AddReport(nehlasit);
    CAoHlaseniZPS zrusene = nehlasit;
    zrusene.informace = 0;
    zrusene.kod = 0x206;
    zrusene.datum = hzDen(31, 3);
    zrusene.zruseno = 1;
    m_stroj.AddReport(zrusene);

    rebuild();
    const std::vector<HzObsah> ocekavane = {{0x104, hzDen(2, 3), kStara, 1003, 1003},
                                            {0x106, hzDen(10, 3), kStara, 1003, 1003},
                                            {0x206, hzDen(31, 3), kStara, 1003, 1003, 1}};
    EXPECT_EQ(obsah(), ocekavane);
    EXPECT_EQ(m_stroj.m_hlaseni.size(), 3u);

    // No relation to notify: only the form's notice, the cancelled notice and the "Nehlásit"
    // notice (cancelled now) remain.
    m_pomery.front().zapoc_mesice = 0x02;
    rebuild();
    const std::vector<HzObsah> zbyva = {{0x104, hzDen(2, 3), kStara, 1003, 1003},
                                        {0x106, hzDen(10, 3), kStara, 1003, 1003, 1},
                                        {0x206, hzDen(31, 3), kStara, 1003, 1003, 1}};
    EXPECT_EQ(obsah(), zbyva);
}

// Automatic notices of an earlier month stay; those of this month go when nothing is notified.
TEST_F(CBoPracMesHlaseniZPTest, NoRelationToNotifyDropsAutomaticNotices)
{
    pomer(hzDen(10, 3));
    pojistovna(1, kStara);
    pripravit();
    prihlasenOdLedna();
    CAoHlaseniZPS stare;
    stare.kod = 0x206;
    stare.datum = hzDen(5, 3);
    stare.zdravpoj_id = kStara;
    stare.mesic = stare.mesic_zad = 1003;
    m_stroj.AddReport(stare);
    m_pomery.front().zapoc_mesice = 0x02;
    rebuild();
    const std::vector<HzObsah> ocekavane = {{0x106, hzDen(4, 1), kStara, 1001, 1001}};
    EXPECT_EQ(obsah(), ocekavane);
}

// Sickness benefits paid past the end of a relation on 10 March: the benefit chain from 5 to
// 25 March (two absences, the second continuing the first) is notified from the 11th to its
// end; a chain that runs to the month's end without the continuation mark gets no end notice.
TEST_F(CBoPracMesHlaseniZPTest, BenefitsAfterTheEndOfARelation)
{
    CBoSlozkyStav slozky;
    CAoPopisSlozka davka;
    davka.infsumace = 0x20;
    slozky.SetPopis(2400, davka);
    slozky.SetPopis(2401, davka);
    m_kontext.slozky = &slozky;

    pomer(hzDen(4, 1), hzDen(10, 3));
    pojistovna(1, kStara);
    pripravit();
    prihlasenOdLedna();
    auto neprit = [this](quint16 kod, quint8 cislo, const COleDateTime& od, const COleDateTime& do_,
                         quint16 informace) {
        CBoNeprS n(CBoMzdaS(0, 0, 0, 0, 0, 0, 0, 0, informace, 0, 0, 0, 0, 0, 0, 0, kod, cislo));
        n.zacatek = od;
        n.konec = do_;
        m_mesic.AddNeprit(1, n);
    };
    neprit(2400, 1, hzDen(5, 3), hzDen(14, 3), 0);
    neprit(2401, 1, hzDen(15, 3), hzDen(25, 3), 0x40);
    const std::vector<HzObsah> ocekavane = {{0x106, hzDen(4, 1), kStara, 1001, 1001},
                                            {0x206, hzDen(10, 3), kStara, 1003, 1003},
                                            {0x108, hzDen(11, 3), kStara, 1003, 1003},
                                            {0x208, hzDen(25, 3), kStara, 1003, 1003}};
    EXPECT_EQ(dvakrat(), ocekavane);

    // Without a catalogue no benefit is recognised.
    m_kontext.slozky = nullptr;
    rebuild();
    EXPECT_EQ(obsah().size(), 2u);

    // A chain to 31 March without the continuation mark has no end.
    m_kontext.slozky = &slozky;
    m_mesic.m_pomery.front().m_neprit.back().konec = hzDen(31, 3);
    rebuild();
    const std::vector<HzObsah> otevrene = {{0x106, hzDen(4, 1), kStara, 1001, 1001},
                                           {0x206, hzDen(10, 3), kStara, 1003, 1003},
                                           {0x108, hzDen(11, 3), kStara, 1003, 1003}};
    EXPECT_EQ(obsah(), otevrene);
}
