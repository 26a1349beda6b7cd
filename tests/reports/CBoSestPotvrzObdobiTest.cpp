// The certificates' kept pages: a page drawn again while kept is not read again, a fifth page
// replaces the kept page farthest from it, and the employment certificate builds its two pages
// as a pair.

#include "reports/CBoSestPotvrzObdobi.h"

#include "common/CAoSestParam.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoTiskInfo.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

// A certificate of `stran` pages whose build records the page it was asked for (its first key)
// and can be told to fail.
class ZaznamPotvrzeni : public CBoSestPotvrzObdobi
{
public:
    ZaznamPotvrzeni(int druh, int stran, const QString& volby)
        : CBoSestPotvrzObdobi(druh, nullptr, param(volby)), m_stran(stran)
    {
    }

    int BuildPages() override
    {
        for (int i = 1; i <= m_stran; ++i)
            m_definice.AddStrana(1, i, {i, 0, 0}, {}, 0);
        return m_stran;
    }

    void BuildStrana(CAoSestStrana& strana) override
    {
        if (m_selhat)
            throw std::runtime_error("čtení selhalo");
        m_postaveno.push_back(strana.m_klic1[0]);
        strana.TextLeft(0, 0, QString::number(strana.m_klic1[0]));
    }

    void kreslit(int n)
    {
        CAoTiskInfo info;
        info.m_nCurPage = n;
        info.m_right = 2100;
        DrawPage(info);
    }

    std::vector<int> m_postaveno;
    bool m_selhat = false;

private:
    static CAoSestParam param(const QString& volby)
    {
        CAoSestParam p;
        p.lst_param = volby;
        return p;
    }

    int m_stran;
};

} // namespace

TEST(CBoSestPotvrzObdobiTest, FourPagesAreKeptAndTheFarthestIsReplaced)
{
    // Kind 78 prints single pages.
    ZaznamPotvrzeni s(78, 6, QString());
    s.PreparePages(1);
    ASSERT_FALSE(s.IsPoDvou());
    for (int n : {1, 2, 3, 4, 2, 3})
        s.kreslit(n);
    EXPECT_EQ(s.m_postaveno, (std::vector<int>{1, 2, 3, 4}));
    // Page 5 lies above all four: the lowest, page 1, gives way; page 1 again then lies below
    // them all and takes the highest, page 5.
    s.kreslit(5);
    EXPECT_EQ(s.FindCachedStrana(1), nullptr);
    s.kreslit(1);
    EXPECT_EQ(s.FindCachedStrana(5), nullptr);
    ASSERT_NE(s.FindCachedStrana(1), nullptr);
    EXPECT_EQ(s.FindCachedStrana(1)->Prvky().size(), 1u);
    EXPECT_EQ(s.m_postaveno, (std::vector<int>{1, 2, 3, 4, 5, 1}));
    // Kept now 1, 2, 3, 4: page 6 replaces 1 again. A page in the middle takes the farther end:
    // with 2, 3, 4, 6 kept, page 5 is 3 from 2 and 1 from 6, so 2 goes.
    s.kreslit(6);
    EXPECT_EQ(s.FindCachedStrana(1), nullptr);
    s.kreslit(5);
    EXPECT_EQ(s.FindCachedStrana(2), nullptr);
    EXPECT_NE(s.FindCachedStrana(6), nullptr);
    // A page outside the list draws nothing and builds nothing.
    s.kreslit(9);
    EXPECT_EQ(s.m_postaveno, (std::vector<int>{1, 2, 3, 4, 5, 1, 6, 5}));
}

TEST(CBoSestPotvrzObdobiTest, TheEmploymentCertificateBuildsItsPagesInPairs)
{
    // Both pages ticked (lines 0 and 1 read 0): pairs 1-2 and 3-4.
    ZaznamPotvrzeni s(76, 4, QStringLiteral("0\n0"));
    s.PreparePages(1);
    ASSERT_TRUE(s.IsPoDvou());
    s.kreslit(4);
    EXPECT_EQ(s.m_postaveno, (std::vector<int>{3, 4}));
    s.kreslit(3);
    EXPECT_EQ(s.m_postaveno, (std::vector<int>{3, 4}));
    // Only one page ticked: single pages, though the kind is the employment certificate.
    ZaznamPotvrzeni jedna(76, 4, QStringLiteral("0\n1"));
    jedna.PreparePages(1);
    EXPECT_FALSE(jedna.IsPoDvou());
    jedna.kreslit(4);
    EXPECT_EQ(jedna.m_postaveno, (std::vector<int>{4}));
}

// A pair whose second page gave way to another page is built again when that page is asked for:
// it is not left out of the print.
TEST(CBoSestPotvrzObdobiTest, ThePageOfABrokenPairIsBuiltAgain)
{
    ZaznamPotvrzeni s(76, 8, QStringLiteral("0\n0"));
    s.PreparePages(1);
    ASSERT_TRUE(s.IsPoDvou());
    // Kept 1 to 4; the pair 7-8 takes the places of 1 and 2; the pair 5-6 then takes those of 8
    // (farther from 5 than 3) and of 3 (farther from 6 than 7): 7 stays without its 8.
    for (int n : {1, 3, 7, 5})
        s.kreslit(n);
    ASSERT_NE(s.FindCachedStrana(7), nullptr);
    ASSERT_EQ(s.FindCachedStrana(8), nullptr);
    s.kreslit(8);
    ASSERT_NE(s.FindCachedStrana(8), nullptr);
    EXPECT_EQ(s.FindCachedStrana(8)->Prvky().size(), 1u);
    EXPECT_EQ(s.m_postaveno.back(), 8);
}

TEST(CBoSestPotvrzObdobiTest, APageThatCannotBeReadIsNotKept)
{
    ZaznamPotvrzeni s(76, 2, QStringLiteral("0\n0"));
    s.PreparePages(1);
    s.m_selhat = true;
    EXPECT_THROW(s.kreslit(1), std::runtime_error);
    EXPECT_EQ(s.FindCachedStrana(1), nullptr);
    EXPECT_EQ(s.FindCachedStrana(2), nullptr);
    s.m_selhat = false;
    s.kreslit(2);
    EXPECT_EQ(s.m_postaveno, (std::vector<int>{1, 2}));
}
