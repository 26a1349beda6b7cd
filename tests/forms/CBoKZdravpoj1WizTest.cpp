#include "forms/CBoKZdravpoj1Wiz.h"

#include "ZdravpojFixture.h"
#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "forms/CBoKZdravpoj2Wiz.h"
#include "payroll/core/CBoPracMes.h"
#include "support/KontextTestu.h"

#include <gtest/gtest.h>
#include <list>
#include <utility>

namespace {

COleDateTime den(int rok, int mesic, int d)
{
    return COleDateTime(rok, mesic, d, 0, 0, 0);
}

CAoPracPomerS pomer(const COleDateTime& od, const COleDateTime& do_)
{
    CAoPracPomerS p;
    p.praczac = od;
    p.prackon = do_;
    return p;
}

// Both relation searches over March 2010, against the relations' starts and ends worked out
// by hand: a relation that covers the month wholly stops either search; one that goes on past
// the month stops the end search only.
TEST(ZdravpojDatumyTest, TheRelationSearchesFindTheLatestEndAndTheEarliestStart)
{
    const CAoObdobi brezen(3, 2010);
    const COleDateTime nic = InitDatumNull();
    const struct
    {
        const char* nazev;
        std::list<CAoPracPomerS> pomery;
        qint32 konec; // 0: the search fails
        qint32 nastup;
    } pripady[] = {
        {"two ending, one of them begun in the month",
         {pomer(den(2009, 5, 1), den(2010, 3, 10)), pomer(den(2010, 3, 5), den(2010, 3, 20))},
         20100320,
         20100305},
        {"one ending and one covering the month",
         {pomer(den(2009, 5, 1), den(2010, 3, 10)), pomer(den(2009, 1, 1), nic)},
         0,
         0},
        {"two beginning, one going on",
         {pomer(den(2010, 3, 15), nic), pomer(den(2010, 3, 22), den(2010, 3, 28))},
         0,
         20100315},
        {"ended before, begins after",
         {pomer(den(2009, 1, 1), den(2010, 2, 28)), pomer(den(2010, 4, 1), nic)},
         0,
         0},
    };
    for (const auto& p : pripady) {
        COleDateTime konec = InitDatumNull();
        COleDateTime nastup = InitDatumNull();
        EXPECT_EQ(CBoKZdravpoj1Wiz::FindDatumUkonceni(p.pomery, konec, brezen), p.konec != 0)
            << p.nazev;
        EXPECT_EQ(GetDatumInt(konec), p.konec) << p.nazev;
        EXPECT_EQ(CBoKZdravpoj1Wiz::FindDatumNastupu(p.pomery, nastup, brezen), p.nastup != 0)
            << p.nazev;
        EXPECT_EQ(GetDatumInt(nastup), p.nastup) << p.nazev;
    }
}

using Zdravpoj1WizTest = ZdravpojTest;

// Without a change the first page shows the current insurer with a bold caption; the
// registration line follows the relations: begun in the month on the 15th "Přihlášen dne:"
// 15.1.; ending on the 20th "Odhlásit dne:" 20.1. The second page is empty.
TEST_F(Zdravpoj1WizTest, WithoutAChangeThePageShowsTheCurrentInsurerAndItsRegistration)
{
    vztah().praczac = den(2010, 1, 15);
    CBoKZdravpoj1Wiz w(0, ParamKontextu(casovyStav));
    w.LoadPracovnik(&stroj());
    EXPECT_EQ(w.GetPojistovna(), prvni);
    EXPECT_EQ(w.m_organizace.nazev, QStringLiteral("Pojišťovna 901"));
    EXPECT_EQ(w.m_cisloPojistence, QStringLiteral("123"));
    EXPECT_EQ(w.m_popisek, QStringLiteral("Pojišťovna platná pro tento měsíc"));
    EXPECT_FALSE(w.IsZmenaVMesici());
    EXPECT_EQ(w.m_registrace, CBoKZdravpoj1Wiz::kPrihlasen);
    EXPECT_EQ(GetDatumInt(w.m_datumRegistrace), 20100115);

    vztah().prackon = den(2010, 1, 20);
    w.LoadPracovnik(&stroj());
    EXPECT_EQ(w.m_registrace, CBoKZdravpoj1Wiz::kOdhlasit);
    EXPECT_EQ(GetDatumInt(w.m_datumRegistrace), 20100120);

    CBoKZdravpoj2Wiz zmena(0, ParamKontextu(casovyStav));
    zmena.LoadPracovnik(&stroj());
    EXPECT_EQ(zmena.GetPojistovna(), 0);
    EXPECT_TRUE(zmena.m_popisek.isEmpty());
    EXPECT_EQ(zmena.m_datumZmeny.GetStatus(), COleDateTime::null);
}

// A change valid from January: the first page shows the previous month's insurer,
// "Odhlášen dne:" on 31 December 2009 (no relation ran in December); the second page the new
// insurer "pro tento měsíc" from the relation's start, 1.1.2010.
TEST_F(Zdravpoj1WizTest, AChangeFromThisMonthMovesThePagesToTheMonthBefore)
{
    ASSERT_TRUE(stroj().SetZdravPojZmena(druha, QStringLiteral("456"), true, true, false));
    CBoKZdravpoj1Wiz w(0, ParamKontextu(casovyStav));
    w.LoadPracovnik(&stroj());
    EXPECT_TRUE(w.IsZmenaVMesici());
    EXPECT_TRUE(w.IsNovaPojistovnaVMesici());
    EXPECT_EQ(w.GetPojistovna(), prvni);
    EXPECT_EQ(w.m_popisek, QStringLiteral("Pojišťovna platná minulý měsíc"));
    EXPECT_EQ(w.m_registrace, CBoKZdravpoj1Wiz::kOdhlasen);
    EXPECT_EQ(GetDatumInt(w.m_datumRegistrace), 20091231);

    CBoKZdravpoj2Wiz zmena(0, ParamKontextu(casovyStav));
    zmena.LoadPracovnik(&stroj());
    EXPECT_EQ(zmena.GetPojistovna(), druha);
    EXPECT_EQ(zmena.m_organizace.nazev, QStringLiteral("Pojišťovna 902"));
    EXPECT_EQ(zmena.m_cisloPojistence, QStringLiteral("456"));
    EXPECT_EQ(zmena.m_druhPojistence, 1);
    EXPECT_TRUE(zmena.IsTentoMesic());
    EXPECT_EQ(zmena.m_popisek, QStringLiteral("Pojišťovna platná pro tento měsíc"));
    EXPECT_EQ(GetDatumInt(zmena.m_datumZmeny), 20100101);
}

// A change from the following month: the first page stays on the current insurer; the
// second shows "od následujícího měsíce" from 1 February 2010 (the relation covers February).
// Correcting the first page then rewrites the current insurer and keeps the change.
TEST_F(Zdravpoj1WizTest, AChangeFromNextMonthLeavesTheCurrentInsurerToCorrect)
{
    ASSERT_TRUE(stroj().SetZdravPojZmena(druha, QStringLiteral("456"), false, false, false));
    CBoKZdravpoj2Wiz zmena(0, ParamKontextu(casovyStav));
    zmena.LoadPracovnik(&stroj());
    EXPECT_FALSE(zmena.IsTentoMesic());
    EXPECT_EQ(zmena.m_popisek, QStringLiteral("Pojišťovna platná od následujícího měsíce"));
    EXPECT_EQ(GetDatumInt(zmena.m_datumZmeny), 20100201);

    CBoKZdravpoj1Wiz w(0, ParamKontextu(casovyStav));
    w.LoadPracovnik(&stroj());
    EXPECT_FALSE(w.IsZmenaVMesici());
    EXPECT_EQ(w.m_popisek, QStringLiteral("Pojišťovna platná pro tento měsíc"));
    w.SetPojistovna(druha);
    EXPECT_EQ(w.m_organizace.nazev, QStringLiteral("Pojišťovna 902"));
    w.m_cisloPojistence = QStringLiteral("98765432101");
    w.m_druhPojistence = 1;
    ASSERT_EQ(w.Save(1), 0);
    const CBoPracMes* mesic = stroj().GetPracMes();
    qint32 kod = 0;
    QString cislo;
    bool cizinec = false;
    bool konec = false;
    bool zacatek = false;
    mesic->GetZdrPojStav1(0, kod, cislo, cizinec, konec, zacatek);
    EXPECT_EQ(kod, druha);
    EXPECT_EQ(cislo, QStringLiteral("9876543210"));
    EXPECT_TRUE(cizinec);
    EXPECT_EQ(zdravpoj::GetZmena(&stroj()).pojistovna, druha);

    // A read-only page writes nothing.
    CBoKZdravpoj1Wiz jenCist(0, ParamKontextu(casovyStav));
    jenCist.LoadPracovnik(&stroj());
    jenCist.SetReadOnly(true);
    jenCist.SetPojistovna(prvni);
    ASSERT_EQ(jenCist.Save(1), 0);
    mesic->GetZdrPojStav1(0, kod, cislo, cizinec, konec, zacatek);
    EXPECT_EQ(kod, druha);
}

} // namespace
