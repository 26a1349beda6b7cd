#include "KontrolaOknaTestForm.h"
#include "common/CAoParamDDX.h"
#include "forms/CAoKontrolaMapa.h"
#include "forms/CAoKontrolaPrvek.h"
#include "payroll/core/CBoFormKontext.h"

namespace {

// The controls of a form held in memory, as an import fills them: a label before the count.
TEST(CAoKontrolaMapaFormWindowsTest, TheLabelOfAnUnlockedControlIsShownAgain)
{
    // The form works with no data set open.
    const CBoFormKontext kontext;
    CAoKontrolaOkno okno;
    okno.SetKontext(&kontext);
    CAoKontrolaPrvek& popis = okno.AddPrvek(-1);
    okno.AddPrvek(1001);
    okno.AddPrvek(1002);
    KontrolaOknaTestMapa mapa(&okno, nullptr, 0, CAoParamDDX());
    RegisterKontrolaOknaTestRules(mapa);

    mapa.SetLocked(1001, true);
    mapa.ExchangeAll(false);
    EXPECT_EQ(popis.m_nStav, 3);
    mapa.SetLocked(1001, false);
    mapa.ExchangeAll(false);
    EXPECT_EQ(okno.FindPrvek(1001)->m_nStav, 0);
    EXPECT_EQ(popis.m_nStav, 0);

    // The rules in the order they were added, for the windows to read them back in turn.
    EXPECT_EQ(mapa.GetRuleOrder(), (QList<int>{1001, 1002, 1003, 1004, 1005, 1006, 1007}));
}

} // namespace
