#include "common/CAoObdobi.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <gtest/gtest.h>

namespace {

CBoMzdaS PrehledPolozka(quint8 odkud, quint16 kod, qint32 hodnota, qint32 sazba = 0,
                        quint16 informace = 0)
{
    return CBoMzdaS(hodnota, sazba, 0, 0, 0, 0, 0, 0, informace, 0, 0, 0, 0, 0, 0, odkud, kod, 1);
}

CBoNeprS PrehledNepr(quint8 odkud, quint16 kod, qint32 hodnota, qint32 sazba, quint16 informace,
                     const COleDateTime& od)
{
    CBoNeprS n(PrehledPolozka(odkud, kod, hodnota, sazba, informace));
    n.zacatek = od;
    n.konec = od;
    return n;
}

class PrehledyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        definuj(1000, Vypocet::KCS_MES, 0x18);
        definuj(1120, Vypocet::KCS_MES, 0x18);
        definuj(1300, Vypocet::DANE_DOPL_POJ, 0x10);
        definuj(2100, Vypocet::KCS_MES, 0x18);
        definuj(2200, Vypocet::INT_NEPL_MINZK, 0);
    }
    void definuj(quint16 kod, quint8 vypocet, quint8 danzapocet)
    {
        CAoPopisSlozka popis;
        popis.vypocet = vypocet;
        popis.danzapocet = danzapocet;
        m_slozky.SetPopis(kod, popis);
    }

    CBoSlozkyStav m_slozky;
    CAoPracPomerS m_pomer{1};
    CBoPomerMes m_mes{&m_pomer};
    const CAoObdobi m_obdobi{6, 2009};
};

TEST_F(PrehledyTest, SocialOverviewOfLaterMonthsItems)
{
    m_mes.AddPolozka(PrehledPolozka(0, 1000, 50000)); // the month's own: not in the overview
    m_mes.AddPolozka(PrehledPolozka(6, 1000, 1000));  // a correction from June
    m_mes.AddPolozka(PrehledPolozka(8, 1120, 200));   // from August
    m_mes.AddPolozka(PrehledPolozka(5, 1000, 70000)); // from May: before the month
    m_mes.AddNeprit(PrehledNepr(7, 2100, 30, 0, 0, InitDatum(2009, 6, 3)));
    qint64 suma = 5;
    m_mes.GetZakladSocPrehled(m_obdobi, m_slozky, suma);
    EXPECT_EQ(suma, 5 + 1000 + 200 + 30);

    // A foster parent's relation counts only code 1120, whatever its origin, and no absences.
    m_pomer.plzak_kod = 7;
    m_mes.AddPolozka(PrehledPolozka(0, 1120, 4000));
    suma = 0;
    m_mes.GetZakladSocPrehled(m_obdobi, m_slozky, suma);
    EXPECT_EQ(suma, 200 + 4000);

    // Without social insurance the sum is 0.
    m_pomer.zapoc_mesice = 0x0001;
    m_mes.GetZakladSocPrehled(m_obdobi, m_slozky, suma);
    EXPECT_EQ(suma, 0);
}

TEST_F(PrehledyTest, HealthOverviewWithUnpaidLeaveParts)
{
    // Method 58: sazba in hundredths, truncated to crowns; the worker's alone by 0x0400.
    m_mes.AddPolozka(PrehledPolozka(6, 1300, 999, 12345, 0x0400));
    m_mes.AddPolozka(PrehledPolozka(6, 1000, 1000));
    // Method 76 with both flags: into the base, into neither part.
    m_mes.AddNeprit(PrehledNepr(6, 2200, 0, 500, 0x0410, InitDatum(2009, 6, 10)));
    // Method 76 with the employer's flag alone.
    CBoNeprS zamestnavatel = PrehledNepr(6, 2200, 0, 70, 0x0010, InitDatum(2009, 6, 11));
    zamestnavatel.SetCislo(2);
    m_mes.AddNeprit(zamestnavatel);
    // Another method counts by its component whatever its origin; a later absence does not.
    m_mes.AddNeprit(PrehledNepr(0, 2100, 40, 0, 0, InitDatum(2009, 6, 12)));
    m_mes.AddNeprit(PrehledNepr(0, 2100, 90000, 0, 0, InitDatum(2009, 7, 1)));
    qint64 zaklad = 0, prac = 0, zam = 0;
    m_mes.GetZakladZdrPrehled(m_obdobi, m_slozky, zaklad, prac, zam);
    EXPECT_EQ(zaklad, 1000 + 123 + 500 + 70 + 40);
    EXPECT_EQ(prac, 123);
    EXPECT_EQ(zam, 70);

    m_pomer.zapoc_mesice = 0x0002; // no health insurance
    m_mes.GetZakladZdrPrehled(m_obdobi, m_slozky, zaklad, prac, zam);
    EXPECT_EQ(zaklad + prac + zam, 0);
}

} // namespace
