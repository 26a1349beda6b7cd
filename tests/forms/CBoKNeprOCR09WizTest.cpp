// The family-member care controller of the 2009 rules on a data set made by the program: an
// employee saved through the payroll engine and opened again, a care absence entered through
// the controller or imported from an interval record, checked, saved and the month recomputed.
// The care benefit is paid for at most 9 calendar days of one case, 16 for a lone worker who
// cares for a child permanently (187/2006 Sb., § 40); the days after are an unpaid period.

#include "forms/CBoKNeprOCR09Wiz.h"

#include "common/Datum.h"
#include "common/DatumInline.h"
#include "forms/CAoKontrolaPrvek.h"
#include "payroll/core/CBoInterval09.h"
#include "payroll/engine/CelyMesicFixture.h"
#include "support/KontextTestu.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

class CBoKNeprOCR09WizTest : public CelyMesicFixture
{
protected:
    static constexpr quint16 kOsetrovne = 2306; // care benefit under the 2009 rules (method 192)

    // One stored part of the care absence: its days and its rate (6000 benefit, 0 unpaid).
    struct Cast
    {
        COleDateTime od;
        COleDateTime do_;
        qint32 sazba;
    };

    CBoMzdyStroj& mesic(quint8 m, quint16 rok)
    {
        CBoMzdyStroj& s = spocitej(m, rok, {Pomer{}});
        definuj(kOsetrovne, 192, 0, CAoObdobi(m, rok));
        return s;
    }

    void otevri(CBoMzdyStroj& s)
    {
        CBoInterval09* interval = nullptr;
        ASSERT_EQ(s.GetNeprInterval09(interval, kOsetrovne, 1, nullptr), 0);
        wiz.SetInterval(interval);
        wiz.AfterLoad();
    }

    static std::vector<Cast> casti(CBoMzdyStroj& s)
    {
        std::vector<Cast> vysledek;
        for (const CBoNeprS& n : s.m_mesic.FindPomer(1)->m_neprit)
            if (n.odkud == 0 && n.kod == kOsetrovne)
                vysledek.push_back({n.zacatek, n.konec, n.sazba});
        return vysledek;
    }

    // The controller is made before the fixture opens its period state, and works in it.
    void SetUp() override
    {
        CelyMesicFixture::SetUp();
        wiz.SetKontext(CBoFormKontext(*m_stav));
    }

    CBoKNeprOCR09Wiz wiz{nullptr, 0, CAoParamKontextDDX({}, CBoFormKontext())};
};

struct DelkaPripad
{
    bool osamely;
    std::vector<std::pair<int, qint32>> casti; // last day in March and rate of each part
};

} // namespace

// Care from Monday 2 March to Monday 16 March 2009 (15 days) without a care type: the engine
// pays the benefit for the first 9 days (2 to 10 March) and leaves the rest (11 to 16 March)
// unpaid; a lone worker draws it for 16 days, so for all 15. Either way the wage of 20 000 Kč
// is paid for the 11 of 22 working days worked (17 to 31 March): 20 000 x 11 / 22 = 10 000.
TEST_F(CBoKNeprOCR09WizTest, TheBenefitDaysAreSplitFromTheUnpaidRest)
{
    const DelkaPripad pripady[] = {
        {false, {{10, 6000}, {16, 0}}},
        {true, {{16, 6000}}},
    };
    for (const DelkaPripad& p : pripady) {
        SCOPED_TRACE(p.osamely);
        CBoMzdyStroj& s = mesic(3, 2009);
        otevri(s);
        EXPECT_EQ(wiz.m_typOcr, -1);
        EXPECT_LT(wiz.ZmenDatumOd(InitDatum(2009, 3, 2)), 15000);
        EXPECT_LT(wiz.ZmenDatumDo(InitDatum(2009, 3, 16)), 15000);
        EXPECT_EQ(wiz.ZmenOsamely(p.osamely), 0);
        EXPECT_EQ(wiz.ZmenDoklad(1111111), 0);
        ASSERT_EQ(wiz.Validate(1), 0);
        ASSERT_EQ(wiz.Save(1), 0);
        const std::vector<Cast> ulozene = casti(s);
        ASSERT_EQ(ulozene.size(), p.casti.size());
        int od = 2;
        for (std::size_t i = 0; i < ulozene.size(); ++i) {
            EXPECT_TRUE(IsDatumEqual(ulozene[i].od, InitDatum(2009, 3, quint16(od))));
            EXPECT_TRUE(
                IsDatumEqual(ulozene[i].do_, InitDatum(2009, 3, quint16(p.casti[i].first))));
            EXPECT_EQ(ulozene[i].sazba, p.casti[i].second);
            od = p.casti[i].first + 1;
        }
        EXPECT_EQ(polozka(s.m_mesic, 1, kPlat)->hodnota, 10000);
        s.ResetPracovnik();
    }
}

// Drawing the benefit for 7 days after 3 days of care before: 10 days are over 9 (15247) but
// within the lone worker's 16; an unpaid period of 20 days has no limit.
TEST_F(CBoKNeprOCR09WizTest, TheBenefitDaysAreLimited)
{
    CBoMzdyStroj& s = mesic(3, 2009);
    otevri(s);
    EXPECT_LT(wiz.ZmenDatumOd(InitDatum(2009, 3, 2)), 15000);
    EXPECT_LT(wiz.ZmenKalendarniDny(7), 15000);
    EXPECT_EQ(wiz.ZmenDnyPred(3), 0);
    EXPECT_EQ(wiz.ZmenTypOcr(6000), 0);
    EXPECT_EQ(wiz.ZmenDoklad(1111111), 0);
    EXPECT_EQ(wiz.ZmenOsamely(false), 0);
    EXPECT_EQ(wiz.Validate(1), 15247);
    QString text;
    wiz.GetMessageText(text, 15247, {});
    EXPECT_EQ(text, QStringLiteral("Počet kalendářních dnů nesmí překročit MAXIMUM 9 DNÍ\n(16 DNÍ "
                                   "pro OSAMĚLÉ pracovníky, pečující trvale o nezletilé dítě)!"));
    EXPECT_EQ(wiz.ZmenOsamely(true), 0);
    EXPECT_EQ(wiz.Validate(1), 0);
    EXPECT_EQ(wiz.ZmenOsamely(false), 0);
    EXPECT_EQ(wiz.ZmenTypOcr(0), 0);
    EXPECT_LT(wiz.ZmenKalendarniDny(20), 15000);
    EXPECT_EQ(wiz.Validate(1), 0);
    // Reloaded, the form shows what the interval holds.
    wiz.AfterLoad();
    EXPECT_EQ(wiz.m_typOcr, 0);
    EXPECT_EQ(wiz.m_dnyPred, 3);
    EXPECT_TRUE(IsDatumEqual(wiz.m_datumDo, InitDatum(2009, 3, 21)));
}

// A care type the form does not offer is refused with its message and never reaches the
// interval, typed or imported; the refused record stores nothing.
TEST_F(CBoKNeprOCR09WizTest, ACareTypeOutsideTheOfferIsRefused)
{
    CBoMzdyStroj& s = mesic(3, 2009);
    otevri(s);
    EXPECT_EQ(wiz.ZmenTypOcr(6000), 0);
    EXPECT_EQ(wiz.ZmenTypOcr(5000), CBoKNeprOCR09Wiz::kChybaTypOcr);
    EXPECT_EQ(wiz.m_typOcr, 6000);
    EXPECT_EQ(wiz.GetInterval()->m_sazba, 6000u);
    QString text;
    wiz.GetMessageText(text, CBoKNeprOCR09Wiz::kChybaTypOcr, {});
    EXPECT_EQ(text, QStringLiteral("Typ ošetřovného není v nabídce! Zadejte <nespecifikováno>, "
                                   "pobírání dávek (6000) nebo neplacenou dobu (0)."));
    wiz.ClearResults();

    CBoKNeprOCR09Wiz importovany(nullptr, 0, ParamKontextu(*m_stav));
    const CAoVeta veta{"20",       "", "", ":1", "2306", "", "20090302",
                       "20090316", "", "", "",   "5000", "", "1111111"};
    EXPECT_EQ(importovany.ImportInterval(veta), CBoKNeprOCR09Wiz::kChybaTypOcr);
    ASSERT_NE(importovany.GetInterval(), nullptr);
    EXPECT_EQ(importovany.GetInterval()->m_sazbaZadana, 0);
    EXPECT_EQ(importovany.m_typOcr, -1);
    importovany.ClearResults();
    EXPECT_TRUE(casti(s).empty());
}

// Interval records: without field 11 the care type stays unspecified and the engine splits
// the benefit days (2 to 10 March) from the rest; with "0" the whole absence is unpaid.
TEST_F(CBoKNeprOCR09WizTest, AnIntervalRecordIsImportedAndSaved)
{
    CBoMzdyStroj& s = mesic(3, 2009);
    const CAoVeta bezTypu{"20", "", "", ":1", "2306", "",        "20090302", "20090316",
                          "",   "", "", "#",  "",     "1111111", "",         "4"};
    ASSERT_LT(wiz.ImportInterval(bezTypu), 15000);
    EXPECT_EQ(wiz.m_typOcr, -1);
    EXPECT_EQ(wiz.GetInterval()->m_sazbaZadana, 0);
    EXPECT_EQ(wiz.GetInterval()->m_stredisko, 4);
    ASSERT_EQ(wiz.Validate(1), 0);
    ASSERT_EQ(wiz.Save(1), 0);
    std::vector<Cast> ulozene = casti(s);
    ASSERT_EQ(ulozene.size(), 2u);
    EXPECT_TRUE(IsDatumEqual(ulozene[0].do_, InitDatum(2009, 3, 10)));
    EXPECT_EQ(ulozene[0].sazba, 6000);
    EXPECT_EQ(ulozene[1].sazba, 0);
    wiz.ClearResults();

    // The same days again as an unpaid period, a new case after the first.
    const CAoVeta neplacene{"20",       "", "", ":1", "2306", "", "20090323",
                            "20090327", "", "", "",   "0",    "", "2222222"};
    CBoKNeprOCR09Wiz druhy(nullptr, 0, ParamKontextu(*m_stav));
    ASSERT_LT(druhy.ImportInterval(neplacene), 15000);
    EXPECT_EQ(druhy.m_typOcr, 0);
    ASSERT_EQ(druhy.Validate(1), 0);
    ASSERT_EQ(druhy.Save(1), 0);
    ulozene = casti(s);
    ASSERT_EQ(ulozene.size(), 3u);
    EXPECT_TRUE(IsDatumEqual(ulozene[2].od, InitDatum(2009, 3, 23)));
    EXPECT_EQ(ulozene[2].sazba, 0);
}

// The care-type combo of the care method: unspecified, drawing the benefit, unpaid.
TEST_F(CBoKNeprOCR09WizTest, TheCareTypeComboOffersThreeTypes)
{
    CBoMzdyStroj& s = mesic(3, 2009);
    otevri(s);
    CAoKontrolaOkno okno;
    okno.AddPrvek(4230);
    EXPECT_EQ(wiz.SetupControl(&okno, 4230, 53), 1);
    const CAoKontrolaPrvek& prvek = *okno.FindPrvek(4230);
    EXPECT_EQ(prvek.m_polozky, QStringList({QStringLiteral("<nespecifikováno>"),
                                            QStringLiteral("Ošetřovné - Pobírání dávek"),
                                            QStringLiteral("Ošetřovné - Neplacená doba")}));
    EXPECT_EQ(prvek.m_data, QList<qint32>({-1, 6000, 0}));
}

// The messages of an exceeded first or last day name the day, its working time and the time
// the other absences of that day leave (here 4 and 6 of 8 hours, as the interval found them).
TEST_F(CBoKNeprOCR09WizTest, TheExceededDaysAreNamed)
{
    CBoMzdyStroj& s = mesic(3, 2009);
    otevri(s);
    EXPECT_LT(wiz.ZmenDatumOd(InitDatum(2009, 3, 2)), 15000);
    EXPECT_LT(wiz.ZmenDatumDo(InitDatum(2009, 3, 6)), 15000);
    CBoInterval09& i = *wiz.GetInterval();
    ASSERT_EQ(i.m_casyDne[0], 480);
    ASSERT_EQ(i.m_casyDne[2], 480);
    i.m_casyDne[1] = 240;
    i.m_casyDne[3] = 360;
    QString text;
    wiz.GetMessageText(text, 10125, {});
    EXPECT_EQ(text, QStringLiteral("Překročen úvazek první den! Ke dni  2. 3.2009 z celkového "
                                   "úvazku   8:00 hodin zbývá pouze   4:00 hodin.\nPřejete si "
                                   "tuto změnu provést? "));
    wiz.GetMessageText(text, 15209, {});
    EXPECT_EQ(text, QStringLiteral("Překročen úvazek poslední den! Ke dni  6. 3.2009 z celkového "
                                   "úvazku   8:00 hodin zbývá pouze   6:00 hodin! "));
    wiz.GetMessageText(text, 15210, {});
    EXPECT_EQ(text, QStringLiteral("Překročen úvazek první i poslední den! Ke dni  2. 3.2009 z "
                                   "celkového úvazku   8:00 hodin\nzbývá pouze   4:00 hodin,\nke "
                                   "dni  6. 3.2009 z celkového úvazku   8:00 hodin\nzbývá pouze  "
                                   " 6:00 hodin!"));
}
