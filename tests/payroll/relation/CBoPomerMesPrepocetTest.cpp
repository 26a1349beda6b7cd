// The time summaries recomputed on their own. May 2010 has 21 weekdays: a fund of 10 080
// minutes at 480 a day.

#include "../PayrollTestSupport.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/base/Vypocet.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"

#include <gtest/gtest.h>

namespace {

class PomerMesPrepocetTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        m_stav->SetKonfigObdobi(1, 2010, 1, 2010, 5, 2010, 0, 0, 0, 0, 0, 0);
        m_pomer.praczac = InitDatum(2005, 1, 1);
    }

    void uvazek(int zdroj)
    {
        m_mes.AddMzda(480, 480, zdroj << 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6000, 0, 0, 0);
    }

    void hodiny(quint16 kod, quint8 vypocet, qint32 pocjed)
    {
        CAoPopisSlozka p;
        p.vypocet = vypocet;
        CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetPopis(kod, p);
        m_mes.AddMzda(0, 0, pocjed, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kod, 0, 0, 1);
    }

    qint32 odpracovano() const
    {
        qint32 w = -1;
        m_mes.GetOdpracovano(&w, nullptr, nullptr, nullptr, nullptr, nullptr);
        return w;
    }

    const CBoMzdaS* prescasy() const
    {
        return m_mes.GetPrescasy(nullptr, nullptr, nullptr, nullptr);
    }

    CAoObdobi m_obdobi{5, 2010};
    CAoPracPomerS m_pomer{1};
    CBoPomerMes m_mes{&m_pomer};
};

} // namespace

TEST_F(PomerMesPrepocetTest, WorkedTimeBySource)
{
    struct Pripad
    {
        int zdroj;
        qint32 odpracovano;
    };
    // 600 minutes of hour items and a correction of +60.
    const Pripad pripady[] = {
        {0, 10080 + 60}, // the fund; hour items do not count, corrections do
        {1, 600 + 60},   // the entered hours
        {50, 600},       // the entered hours regardless of the fund
    };
    for (const Pripad& p : pripady) {
        m_mes = CBoPomerMes{&m_pomer};
        uvazek(p.zdroj);
        hodiny(1005, Vypocet::KCS_ODHOD, 600);
        hodiny(1128, Vypocet::RCASUKOL_HODPLUS, 60);
        m_mes.PrepocitejCasy(m_obdobi, false, 0, true);
        EXPECT_EQ(odpracovano(), p.odpracovano) << p.zdroj;
        EXPECT_EQ(prescasy(), nullptr) << p.zdroj;
    }
}

// The overtime summary is created only when asked or when one was there, and goes when the
// month has no overtime.
TEST_F(PomerMesPrepocetTest, OvertimeSummary)
{
    uvazek(0);
    hodiny(1006, Vypocet::KCS_PRHOD, 120);
    m_mes.PrepocitejCasy(m_obdobi, false, 0, false);
    EXPECT_EQ(prescasy(), nullptr);
    m_mes.PrepocitejCasy(m_obdobi, false, 0, true);
    ASSERT_NE(prescasy(), nullptr);
    EXPECT_EQ(prescasy()->hodnota, 120);
    // Present before: it is made again without the flag.
    m_mes.PrepocitejCasy(m_obdobi, false, 0, false);
    ASSERT_NE(prescasy(), nullptr);
    EXPECT_EQ(prescasy()->hodnota, 120);
    m_mes.m_mzdy.clear();
    m_mes.PrepocitejCasy(m_obdobi, false, 0, true);
    EXPECT_EQ(prescasy(), nullptr);
    EXPECT_EQ(odpracovano(), 10080);
}
