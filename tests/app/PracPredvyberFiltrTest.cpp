#include "app/PracPredvyberFiltr.h"

#include "app/CAoPracVyberFiltr.h"

#include <gtest/gtest.h>

// The sheet edits the kind of the processed year: Druh07 from 2009, Druh before; the other
// kind and every other value come back as they went.
TEST(PracPredvyberFiltrTest, TheKindOfTheYearGoesToItsOwnSetting)
{
    for (const bool po2008 : {false, true}) {
        SCOPED_TRACE(po2008);
        CAoPracVyberFiltr filtr;
        filtr.m_druh = 4;
        filtr.m_druh07 = 12;
        filtr.m_jmeno = QStringLiteral("Nov");
        filtr.m_osCisla = QStringLiteral("12\r\n45");
        filtr.m_utvar = 5;
        filtr.m_tridit = 3;
        filtr.m_negVyber = CAoPracVyberFiltr::kNegUtvar;
        CBoPracPredvyber::Hodnoty hodnoty = PredvyberZFiltru(filtr, po2008);
        EXPECT_EQ(hodnoty.druh, po2008 ? 12 : 4);
        hodnoty.druh = 0;
        PredvyberDoFiltru(hodnoty, po2008, filtr);
        EXPECT_EQ(filtr.m_druh, po2008 ? 4 : 0);
        EXPECT_EQ(filtr.m_druh07, po2008 ? 0 : 12);
        EXPECT_EQ(filtr.m_jmeno, QStringLiteral("Nov"));
        EXPECT_EQ(filtr.m_osCisla, QStringLiteral("12\r\n45"));
        EXPECT_EQ(filtr.m_utvar, 5);
        EXPECT_EQ(filtr.m_tridit, 3);
        // The sheet's "Útvar" box and the selection's unit criterion are the same bit.
        EXPECT_EQ(filtr.m_negVyber, quint32(CBoPracPredvyber::kNegUtvar));
    }
}
