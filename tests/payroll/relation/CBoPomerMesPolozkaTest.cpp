/*
 * Checks that FindPolozka searches the list where an item of that code is kept, absences included,
 * and then matches origin, code and number. It returns a pointer to the stored item itself, or
 * null when nothing matches.
 */
#include "payroll/core/CBoPomerMes.h"

#include <gtest/gtest.h>

namespace {

CBoMzdaS pomerMesPolozka(quint8 odkud, quint16 kod, quint8 cislo, qint32 hodnota)
{
    CBoMzdaS m;
    m.odkud = odkud;
    m.kod = kod;
    m.cislo = cislo;
    m.hodnota = hodnota;
    return m;
}

} // namespace

TEST(RelationMonthItemLookupTest, TheCodesGroupChoosesTheList)
{
    CBoPomerMes mes;
    mes.AddPolozka(pomerMesPolozka(0, 1100, 1, 11));
    mes.AddPolozka(pomerMesPolozka(0, 1100, 2, 12));
    mes.AddPolozka(pomerMesPolozka(3, 1100, 1, 13));
    mes.AddNeprit(CBoNeprS(pomerMesPolozka(0, 2100, 1, 21)));
    mes.AddPolozka(pomerMesPolozka(0, 3016, 1, 31));
    mes.AddPolozka(pomerMesPolozka(0, 6000, 1, 61));

    struct Pripad
    {
        quint8 odkud;
        quint16 kod;
        quint8 cislo;
        qint32 hodnota; // 0: none
    };
    // All three keys must fit together: number 2 of 1100 exists for origin 0 only, so {3, 1100, 2}
    // finds nothing. Since 0 stands for "none", every stored item needs a nonzero value.
    const Pripad pripady[] = {
        {0, 1100, 0, 11}, // number 0: the first of the code and origin
        {0, 1100, 2, 12}, {3, 1100, 0, 13}, {3, 1100, 2, 0},  {0, 1100, 3, 0},
        {0, 2100, 0, 21}, {0, 3016, 1, 31}, {0, 6000, 0, 61}, {0, 1200, 0, 0},
        {0, 4001, 0, 0},  {0, 5099, 0, 0},  {0, 7000, 0, 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << int(p.odkud) << "/" << p.kod << "/" << int(p.cislo));
        const CBoMzdaS* m = mes.FindPolozka(p.odkud, p.kod, p.cislo);
        if (p.hodnota == 0) {
            EXPECT_EQ(m, nullptr);
        } else {
            // A fatal check, because the next line dereferences the pointer; a failure ends the
            // whole test, not just this case.
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->hodnota, p.hodnota);
        }
    }
    // The item found is the one in the list.
    mes.FindPolozka(0, 2100, 1)->hodnota = 99;
    EXPECT_EQ(mes.m_neprit.front().hodnota, 99);
}
