#include "../payroll/PayrollTestSupport.h"
#include "db/CDaoZulpasDataCasti.h"
#include "reports/CBoExport.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/CBoZdroj.h"
#include "reports/stores/CDBSestavy.h"

#include <memory>

namespace {

// A source of firm 1 over a period, on a fresh data set with the period state open.
class ZdrojClenoveTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        ASSERT_GE(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        m_sestavy.InitBasic(DataCelek(m_data), *m_stav);
    }

    std::unique_ptr<CBoZdroj> zdroj(const CAoObdobi& od, const CAoObdobi& po)
    {
        CAoZdrojParam param;
        param.stav = m_stav.get();
        const CBoMesicKontext kontextBehu = CBoMesicKontext::VUziti(*m_stav);
        param.kontext = &kontextBehu;
        param.typ_lst = CBoZdroj::kTypBezStavu;
        param.obdobi_od = od;
        param.obdobi_do = po;
        return std::make_unique<CBoZdroj>(&m_sestavy, param);
    }

    CDBSestavy m_sestavy;
};

// An export writer that tells when it is destroyed.
class HlidanyExport : public CBoExport
{
public:
    HlidanyExport(CDBSestavy& data, CBoExportTxtInfo& info, bool& zniceno)
        : CBoExport(CAoSestParam(), data, info), m_zniceno(zniceno)
    {
    }
    ~HlidanyExport() override { m_zniceno = true; }

private:
    bool& m_zniceno;
};

} // namespace

TEST_F(ZdrojClenoveTest, MonthsOfTheSourcesPeriodInASubPeriod)
{
    struct Pripad
    {
        CAoObdobi od;
        CAoObdobi po;
        qint32 kod;
        int mesice;
    };
    const Pripad pripady[] = {
        // The whole period: March to May is 3 months.
        {CAoObdobi(3, 2009), CAoObdobi(5, 2009), 0, 3},
        // Only the low 16 bits name the sub-period: 0x10000 is the whole period too.
        {CAoObdobi(3, 2009), CAoObdobi(5, 2009), 0x10000, 3},
        // First quarter of February to December: February and March (2 and 3 kept) = 2.
        {CAoObdobi(2, 2009), CAoObdobi(12, 2009), 25, 2},
        // First half of February to December: 2 .. min(12, 6) = 6, so 5 months.
        {CAoObdobi(2, 2009), CAoObdobi(12, 2009), 21, 5},
        // Second half of March to May: 3 raised to 7, 5 raised to 7: 1 month, though the
        // period has no month of the half.
        {CAoObdobi(3, 2009), CAoObdobi(5, 2009), 22, 1},
        // The year over November 2008 to February 2009: 11 and 2 stay, (2009-2008) x 12 +
        // 2 - 11 + 1 = 4.
        {CAoObdobi(11, 2008), CAoObdobi(2, 2009), 20, 4},
        // Fourth quarter of November 2008 to February 2009: 11 stays, 2 raised to 10:
        // 12 + 10 - 11 + 1 = 12.
        {CAoObdobi(11, 2008), CAoObdobi(2, 2009), 28, 12},
        // A single month, April, of January to December: 4 - 4 + 1 = 1.
        {CAoObdobi(1, 2009), CAoObdobi(12, 2009), 4, 1},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.od.mesic << "/" << p.od.rok << "-" << p.po.mesic << "/"
                                        << p.po.rok << " code " << p.kod);
        EXPECT_EQ(zdroj(p.od, p.po)->GetPocetMesicu(p.kod), p.mesice);
    }
}

TEST(ZdrojFormatMesiceTest, RunsOfMonthsBecomeRanges)
{
    // Bits 0 to 11 are January to December.
    EXPECT_EQ(CBoZdroj::FormatMesice(0x0000), u"");
    EXPECT_EQ(CBoZdroj::FormatMesice(0x0017), u"1-3,5"); // 1, 2, 3 and 5
    EXPECT_EQ(CBoZdroj::FormatMesice(0x0FFF), u"1-12");
    EXPECT_EQ(CBoZdroj::FormatMesice(0x0801), u"1,12");
    EXPECT_EQ(CBoZdroj::FormatMesice(0x0C02), u"2,11-12"); // 2, then 11 and 12
    EXPECT_EQ(CBoZdroj::FormatMesice(0x0040), u"7");
    // Bits above the twelve months are no months.
    EXPECT_EQ(CBoZdroj::FormatMesice(0xF000), u"");
}

TEST_F(ZdrojClenoveTest, EvaluatorIsBoundAndTheExportWriterDiesWithTheSource)
{
    auto z = zdroj(CAoObdobi(1, 2009), CAoObdobi(3, 2009));
    EXPECT_EQ(z->GetNavesti().GetZdroj(), z.get());
    EXPECT_EQ(z->GetExport(), nullptr);

    CBoExportTxtInfo info(1, 1, 0);
    bool prvniZnicen = false;
    bool druhyZnicen = false;
    z->SetExport(std::make_unique<HlidanyExport>(m_sestavy, info, prvniZnicen));
    ASSERT_NE(z->GetExport(), nullptr);
    // A second writer replaces the first, which goes at once.
    z->SetExport(std::make_unique<HlidanyExport>(m_sestavy, info, druhyZnicen));
    EXPECT_TRUE(prvniZnicen);
    EXPECT_FALSE(druhyZnicen);
    z.reset();
    EXPECT_TRUE(druhyZnicen);
}
