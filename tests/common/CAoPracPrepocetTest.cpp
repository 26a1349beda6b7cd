#include "common/CAoPracPrepocet.h"

#include "common/CAoObdobiInline.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <initializer_list>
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

namespace {

// The engine and the period state as a log: the period in use, the months the state offers
// (from March 2009) and every computation with the month it computed.
class PrepocetZaznam : public CAoPrepocetStroj
{
public:
    bool IsOtevren() const override { return otevren; }
    CAoObdobi GetObdobiMesice() const override { return aktualni; }
    void ComputeMzda() override { log.push_back(QStringLiteral("V ") + vUziti().Format()); }
    void PrepocetVse() override { log.push_back(QStringLiteral("vse")); }
    void PrepocetOdObdobi(const CAoObdobi& od, quint8 flag) override
    {
        log.push_back(QStringLiteral("od ") + od.Format() + QString::number(flag));
    }
    CAoObdobi GetObdobi() const override { return vUziti(); }
    bool IsObdobiDostupne(const CAoObdobi& obdobi) const override
    {
        return !obdobi.IsBefore(CAoObdobi(3, 2009));
    }
    void SelectMinuleObdobi(const CAoObdobi& obdobi) override { minule = obdobi; }
    void ResetObdobi() override { minule = CAoObdobi(); }
    bool SetObdobi(const CAoObdobi& obdobi) override
    {
        minule = obdobi == aktualni ? CAoObdobi() : obdobi;
        return true;
    }
    CAoObdobi vUziti() const { return minule.rok ? minule : aktualni; }

    bool otevren = true;
    CAoObdobi aktualni{6, 2009};
    CAoObdobi minule;
    QStringList log;
};

} // namespace

TEST(CAoPracPrepocetTest, MonthsAreRecomputedOldestFirstAndThePeriodInUseIsKept)
{
    struct Pripad
    {
        CAoObdobi od;
        QStringList ocekavano;
    };
    const Pripad pripady[] = {
        // Before the first offered month: starts at March.
        {CAoObdobi(1, 2009),
         {QStringLiteral("V  3/2009"), QStringLiteral("V  4/2009"), QStringLiteral("V  5/2009"),
          QStringLiteral("V  6/2009")}},
        {CAoObdobi(5, 2009), {QStringLiteral("V  5/2009"), QStringLiteral("V  6/2009")}},
        // After the current month: only the current month.
        {CAoObdobi(8, 2009), {QStringLiteral("V  6/2009")}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.od.Format().toStdString());
        PrepocetZaznam stroj;
        stroj.minule = CAoObdobi(4, 2009);
        CAoPracMMinPrep pozadavek(p.od);
        EXPECT_EQ(pozadavek.Execute(stroj), 1);
        EXPECT_EQ(stroj.log, p.ocekavano);
        EXPECT_EQ(stroj.GetObdobi(), CAoObdobi(4, 2009));
    }
}

TEST(CAoPracPrepocetTest, NothingHappensWithoutAnOpenEmployee)
{
    PrepocetZaznam stroj;
    stroj.otevren = false;
    CAoPracMMinPrep od(CAoObdobi(1, 2009));
    CAoPracPrepObdobi obdobi(CAoObdobi(1, 2009), 1);
    CAoPracPrMinVse vse;
    CAoPracPrepocet mesic;
    for (CAoPracPrepocet* pozadavek :
         std::initializer_list<CAoPracPrepocet*>{&od, &obdobi, &vse, &mesic})
        EXPECT_EQ(pozadavek->Execute(stroj), 0);
    EXPECT_TRUE(stroj.log.isEmpty());

    stroj.otevren = true;
    EXPECT_EQ(obdobi.Execute(stroj), 1);
    EXPECT_EQ(vse.Execute(stroj), 1);
    EXPECT_EQ(mesic.Execute(stroj), 1);
    EXPECT_EQ(stroj.log, (QStringList{QStringLiteral("od  1/2009") + QStringLiteral("1"),
                                      QStringLiteral("vse"), QStringLiteral("V  6/2009")}));
}
