#pragma once

// A firm whose March 2010 the program computed for two employees, with the job codes the P1-04
// statistics sort them by: Novák, a teacher (job code 232110, staff list 1, group A), 20 000;
// Bartoš, a school's manager (121070, list 5, group B), 30 000; both full time for the whole
// month, without any funding source (so in the main group). The salary (1000) is marked as the
// salary tariff and as the personal bonus.

#include "VyplatniceFixture.h"
#include "db/recordsets/ZsestP104.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "reports/CBoZdrojP104.h"
#include "reports/stores/CDBSestavyP104.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

class P104Fixture : public VyplatniceFixture
{
protected:
    void SetUp() override
    {
        VyplatniceFixture::SetUp();
        m_novak = zamestnanec({"Novák", "Jan", "3", 20000});
        m_bartos = zamestnanec({"Bartoš", "Petr", "5", 30000});
        kzam(m_novak, "232110");
        kzam(m_bartos, "121070");
        CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().SetInfStat104(kPlat, 0x20 | 0x1);
    }

    void kzam(qint32 pracovnik, const char* kod)
    {
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        ASSERT_EQ(s.OpenPracovnik(pracovnik), 0);
        s.m_pomery.front().kzam = QString::fromLatin1(kod);
        ASSERT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
    }

    // The written row of facility kind 0.
    CAoP104Radek radek()
    {
        std::vector<CAoP104Radek> radky;
        std::vector<CAoP104TarRadek> tarify;
        CDBSestavyP104(m_sestavy).ReadP104(radky, tarify);
        EXPECT_EQ(radky.size(), 1u);
        EXPECT_TRUE(tarify.empty());
        return radky.empty() ? CAoP104Radek() : radky.front();
    }

    static qint32 hodnota(const CAoP104Radek& r, quint16 kod)
    {
        const auto& k = CAoP104Radek::Kody();
        return r.hodnoty.at(std::size_t(std::find(k.begin(), k.end(), kod) - k.begin()));
    }

    qint32 m_novak = 0;
    qint32 m_bartos = 0;
};
