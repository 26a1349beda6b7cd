#include "payroll/rules/CAoFiltryNavesti.h"

#include "../PayrollTestSupport.h"
#include "db/CDaoFiltrNavestiPolozka.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The evaluation of a label's filter tree for one component code, with every participation
// flag set as the label form asks.
class FiltryNavestiTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        m_stav->SetFirma(1, 0);
    }

    static CDaoFiltrNavestiPolozka kod(quint8 typ, qint16 kodPolozky)
    {
        CDaoFiltrNavestiPolozka p;
        p.typ_filtru = typ;
        p.typ_vyberu = 1;
        p.kod_polozky = kodPolozky;
        return p;
    }
    static CDaoFiltrNavestiPolozka rozsah(quint8 typ, qint16 od, qint16 po)
    {
        CDaoFiltrNavestiPolozka p;
        p.typ_filtru = typ;
        p.typ_vyberu = 2;
        p.kod_begin = od;
        p.kod_end = po;
        return p;
    }
    // A whole class (kind 100 for classes 1 and 2) or one sub-group of it.
    static CDaoFiltrNavestiPolozka skupina(quint8 typ, quint8 kategorie, quint8 druh)
    {
        CDaoFiltrNavestiPolozka p;
        p.typ_filtru = typ;
        p.typ_vyberu = 0;
        p.kategorie = kategorie;
        p.druh = druh;
        return p;
    }
    static CDaoFiltrNavestiPolozka zapocty(qint32 maska)
    {
        CDaoFiltrNavestiPolozka p;
        p.typ_filtru = 2;
        p.zapocty = maska;
        return p;
    }

    // The codes of `kody` the set accepts.
    std::vector<quint16> prijate(const CAoFiltryNavesti& filtry,
                                 const std::vector<quint16>& kody) const
    {
        std::vector<quint16> vysledek;
        for (quint16 k : kody)
            if (filtry.Accepts(m_stav->GetSlozkyStavRef(), nullptr, k, true, true, true))
                vysledek.push_back(k);
        return vysledek;
    }
};

using Kody = std::vector<quint16>;

TEST_F(FiltryNavestiTest, AnEmptyGroupAcceptsEveryCode)
{
    const CAoFiltryNavesti prazdna;
    EXPECT_EQ(prijate(prazdna, {1000, 2999, 6100, 9999}), Kody({1000, 2999, 6100, 9999}));
    EXPECT_EQ(CAoFiltryNavesti::TestFiltrSkupina(prazdna, m_stav->GetSlozkyStavRef(), nullptr, 1000,
                                                 false, false, false),
              1);
}

TEST_F(FiltryNavestiTest, OwnItemsInclusionTypesMustAllHoldAndNoExclusionMayMatch)
{
    struct Pripad
    {
        const char* nazev;
        std::vector<CDaoFiltrNavestiPolozka> polozky;
        Kody prijate;
    };
    const Kody kody = {1000, 1500, 2000, 2110, 3000};
    const Pripad pripady[] = {
        // 1000 is excluded by the range, 2000 not included.
        {"code 1000 but not 1000-1999", {kod(1, 1000), rozsah(101, 1000, 1999)}, {}},
        // Items of one type are alternatives.
        {"1000 or 2000", {kod(1, 1000), kod(1, 2000)}, {1000, 2000}},
        // Class 2 (every kind) without 2110.
        {"class 2 but not 2110", {skupina(1, 2, 100), kod(101, 2110)}, {2000}},
        // Two inclusion types: the range and the participation in tax kind "none"; with no
        // catalogue entry every code has tax kind 0, so the second type holds for all.
        {"1000-1999 and no tax", {rozsah(1, 1000, 1999), zapocty(0x010)}, {1000, 1500}},
        // ... and a participation type that no code holds rejects the range too.
        {"1000-1999 and tax base", {rozsah(1, 1000, 1999), zapocty(0x020)}, {}},
        // Exclusions alone leave everything else in.
        {"all but 1500 and class 3", {kod(101, 1500), skupina(101, 3, 0)}, {1000, 2000, 2110}},
    };
    for (const Pripad& pripad : pripady) {
        SCOPED_TRACE(pripad.nazev);
        CAoFiltryNavesti filtry;
        for (const CDaoFiltrNavestiPolozka& p : pripad.polozky)
            filtry.AddPolozka(p);
        EXPECT_EQ(prijate(filtry, kody), pripad.prijate);
    }
}

TEST_F(FiltryNavestiTest, ReferredLabelsOfTypeThreeAreAlternativesAndOfTypeHundredThreeExclusions)
{
    // Own items: class 1. Two referred labels of type 3: 1100 only, then 1000-1199; the first
    // rejects 1000, the second accepts it, so the group does.
    CAoFiltryNavesti filtry;
    filtry.AddPolozka(skupina(1, 1, 100));
    filtry.GetVnorene(3).AddPolozka(kod(1, 1100));
    filtry.GetVnorene(3).AddPolozka(rozsah(1, 1000, 1199));
    ASSERT_EQ(filtry.GetPodskupiny().size(), 2u);
    EXPECT_EQ(prijate(filtry, {1000, 1100, 1200, 2000}), Kody({1000, 1100}));

    // An exclusion label taking 1100 out.
    filtry.GetVnorene(103).AddPolozka(kod(1, 1100));
    EXPECT_EQ(prijate(filtry, {1000, 1100, 1200}), Kody({1000}));

    // The copy is deep and keeps the order of the nested groups.
    const CAoFiltryNavesti kopie(filtry);
    filtry.Clear();
    EXPECT_EQ(prijate(filtry, {1100, 7000}), Kody({1100, 7000}));
    EXPECT_EQ(prijate(kopie, {1000, 1100, 1200}), Kody({1000}));
}

TEST_F(FiltryNavestiTest, OnlyTheLastRunOfAnExclusionTypeDecides)
{
    // Nested groups of types 103 and then 104: a change of type clears the exclusion found
    // before, so 1000 (taken out by the first run only) is accepted again.
    CAoFiltryNavesti filtry;
    filtry.GetVnorene(104).AddPolozka(kod(1, 2000));
    filtry.GetVnorene(103).AddPolozka(kod(1, 1000));
    ASSERT_EQ(filtry.GetPodskupiny().front().first, 103);
    EXPECT_EQ(prijate(filtry, {1000, 2000, 3000}), Kody({1000, 3000}));
}

} // namespace
