#include "common/CAoPracPrepocet.h"

#include <gtest/gtest.h>
#include <memory>

TEST(CAoPracPrepocetTest, OnlyThePeriodRequestShowsAText)
{
    const CAoPracPrepObdobi obdobi(CAoObdobi(3, 2009), 1);
    const CAoPracPrepocet& pozadavek = obdobi;
    EXPECT_EQ(pozadavek.GetText(QStringLiteral("Alfa")),
              QStringLiteral("Čekejte, probíhá přepočet pracovníků firmy Alfa..., za období "
                             "Březen 2009"));
    EXPECT_EQ(obdobi.GetAktualni(), 1);
    EXPECT_EQ(obdobi.GetObdobi(), CAoObdobi(3, 2009));

    const std::unique_ptr<CAoPracPrepocet> ostatni[] = {
        std::make_unique<CAoPracPrepocet>(), std::make_unique<CAoPracPrMinVse>(),
        std::make_unique<CAoPracMMinPrep>(CAoObdobi(1, 2007))};
    for (const auto& p : ostatni)
        EXPECT_TRUE(p->GetText(QStringLiteral("Alfa")).isEmpty());
    EXPECT_EQ(CAoPracMMinPrep(CAoObdobi(1, 2007)).GetObdobi(), CAoObdobi(1, 2007));
}
