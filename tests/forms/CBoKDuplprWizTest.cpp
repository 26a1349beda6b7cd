#include "forms/CBoKDuplprWiz.h"

#include "DuplprFixture.h"
#include "support/KontextTestu.h"

#include <gtest/gtest.h>

namespace {

using DuplprW = CBoKDuplprWiz;

// The person to insert fills the left column; the first stored employee the right one, read
// from the data set (the engine stays as it was); three of them read "3".
TEST_F(DuplprTest, TheFirstStoredEmployeeStandsBesideThePerson)
{
    const QList<qint32> ids = triPracovnice();
    CAoAdresa adresa;
    adresa.Set(512, QStringLiteral("Ostrava"), QString(), 5, 1, QStringLiteral("Dlouhá"), 0,
               QChar(), QStringLiteral("70000"), QString(), true);
    DuplprW w(nullptr, 0, ParamKontextu(casovyStav));
    ASSERT_EQ(w.LoadDuplicita(novy(), &adresa, ids), 0);
    EXPECT_FALSE(stroj().IsOtevren());
    EXPECT_EQ(w.m_pocet, 3);
    EXPECT_EQ(w.m_pocetText, QStringLiteral("3"));
    EXPECT_EQ(w.m_index, 1);
    EXPECT_EQ(w.m_novy.prijmeni, QStringLiteral("Nová"));
    EXPECT_EQ(w.m_novy.titulPred, QStringLiteral("Mgr."));
    EXPECT_EQ(w.m_novy.rodnePrijmeni, QStringLiteral("Stará"));
    EXPECT_TRUE(w.m_novy.adresa1.startsWith(QStringLiteral("Dlouhá")))
        << w.m_novy.adresa1.toStdString();
    EXPECT_TRUE(w.m_novy.adresa2.contains(QStringLiteral("Ostrava")));
    EXPECT_EQ(w.m_existujici.prijmeni, QStringLiteral("Nováková"));
    EXPECT_EQ(w.m_existujici.jmeno, QStringLiteral("Jana"));
    EXPECT_EQ(w.m_existujici.rodneCislo, QStringLiteral("8555120002"));
    EXPECT_EQ(w.m_existujici.mistoNarozeni, QStringLiteral("Jihlava"));
    EXPECT_TRUE(w.m_existujici.adresa1.startsWith(QStringLiteral("Lesní 11")))
        << w.m_existujici.adresa1.toStdString();
    EXPECT_TRUE(w.m_existujici.adresa2.contains(QStringLiteral("Brno")));
    EXPECT_EQ(w.GetVybrany(), ids[0]);
}

// The moves of the index over three entries, from the first and from the last.
TEST_F(DuplprTest, TheIndexMovesWithinTheEntries)
{
    DuplprW w(nullptr, 0, ParamKontextu(casovyStav));
    ASSERT_EQ(w.LoadDuplicita(novy(), nullptr, triPracovnice()), 0);
    const struct
    {
        qint32 od;
        DuplprW::Posun posun;
        qint32 pozice;
        qint32 kam;
    } pripady[] = {
        {1, DuplprW::kRadekZpet, 0, 1},   {1, DuplprW::kRadekVpred, 0, 2},
        {1, DuplprW::kStranaVpred, 0, 3}, {3, DuplprW::kRadekVpred, 0, 3},
        {3, DuplprW::kStranaZpet, 0, 1},  {3, DuplprW::kRadekZpet, 0, 2},
        {1, DuplprW::kPozice, 2, 2},      {2, DuplprW::kTazeni, 3, 3},
        {2, DuplprW::kTazeni, 7, 2},      {2, DuplprW::kJiny, 3, 2},
    };
    for (const auto& p : pripady) {
        w.m_index = p.od;
        EXPECT_EQ(w.GetPosun(p.posun, p.pozice), p.kam) << p.od << " " << p.posun;
    }
}

// A changed index brings its employee into the right-hand column at the next load.
TEST_F(DuplprTest, ALoadShowsTheEmployeeAtTheIndex)
{
    const QList<qint32> ids = triPracovnice();
    DuplprW w(nullptr, 0, ParamKontextu(casovyStav));
    ASSERT_EQ(w.LoadDuplicita(novy(), nullptr, ids), 0);
    w.m_index = 3;
    w.AfterLoad();
    EXPECT_EQ(w.m_existujici.prijmeni, QStringLiteral("Dvořáková"));
    EXPECT_EQ(w.GetVybrany(), ids[2]);
    w.m_index = 2;
    w.AfterLoad();
    EXPECT_EQ(w.m_existujici.jmeno, QStringLiteral("Petra"));
    EXPECT_EQ(w.GetVybrany(), ids[1]);
}

// An id that names no employee is reported; cancelling returns to the defaults.
TEST_F(DuplprTest, AMissingEmployeeAndCancel)
{
    DuplprW w(nullptr, 0, ParamKontextu(casovyStav));
    EXPECT_EQ(w.LoadDuplicita(novy(), nullptr, {987654}), 15490);
    EXPECT_EQ(w.GetVybrany(), 0);
    ASSERT_EQ(w.LoadDuplicita(novy(), nullptr,
                              {ulozit(QStringLiteral("Malá"), QStringLiteral("Ida"), 1)}),
              0);
    EXPECT_EQ(w.m_pocet, 1);
    w.ClearResults();
    EXPECT_EQ(w.m_index, 1);
    EXPECT_EQ(w.m_pocet, 1);
    EXPECT_TRUE(w.GetIds().isEmpty());
    EXPECT_TRUE(w.m_existujici.prijmeni.isEmpty());
}

} // namespace
