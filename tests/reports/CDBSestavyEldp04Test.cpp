#include "../payroll/PayrollTestSupport.h"
#include "db/recordsets/ZsestReldpRecordsets.h"
#include "payroll/core/CBoUzivatel.h"
#include "reports/stores/CDBSestavy.h"

namespace {

// Firm 1, report user 7; sheet lines of employees 1 and 2 in 2007 and 2008, one line of
// user 8 and one of firm 2.
class Eldp04Test : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        CBoUzivatelHodnoty uzivatel;
        uzivatel.uuzivatel_id = 7;
        CBoCasovyStav::GetUzivatel().SetUzivatel(uzivatel);
        m_sestavy.InitBasic(m_data);
        sql("INSERT INTO ZSEST_ELDP2004 (firma_id, uzivatel_id, pracovnik_id, pomer_id, eldpRok, "
            "eldpKod, eldpPgn) VALUES (1, 7, 1, 1, 2007, 1, 1), (1, 7, 1, 1, 2008, 1, 1), "
            "(1, 7, 2, 1, 2008, 1, 1), (1, 8, 1, 1, 2008, 1, 1), (2, 7, 1, 1, 2008, 1, 1)");
    }

    int radky(const char* podminka)
    {
        return value(QStringLiteral("SELECT count(*) FROM ZSEST_ELDP2004 WHERE %1")
                         .arg(QLatin1String(podminka)))
            .toInt();
    }

    CDBSestavy m_sestavy;
};

} // namespace

TEST_F(Eldp04Test, AnEmployeesYearIsEmptiedAlone)
{
    m_sestavy.OpenEldp04Pracovnik(1, 2008);
    ASSERT_NE(m_sestavy.GetEldp04(), nullptr);
    EXPECT_TRUE(m_sestavy.GetEldp04()->IsOpen());
    EXPECT_EQ(radky("firma_id=1 AND uzivatel_id=7 AND pracovnik_id=1 AND eldpRok=2008"), 0);
    EXPECT_EQ(radky("1=1"), 4);
    m_sestavy.CloseEldp04();
}

TEST_F(Eldp04Test, YearZeroEmptiesEveryYearOfTheReportUser)
{
    m_sestavy.OpenEldp04(0);
    EXPECT_EQ(radky("firma_id=1 AND uzivatel_id=7"), 0);
    EXPECT_EQ(radky("1=1"), 2);
    // A year empties only that year.
    sql("INSERT INTO ZSEST_ELDP2004 (firma_id, uzivatel_id, pracovnik_id, pomer_id, eldpRok, "
        "eldpKod, eldpPgn) VALUES (1, 7, 1, 1, 2007, 1, 1), (1, 7, 1, 1, 2008, 1, 1)");
    m_sestavy.OpenEldp04(2007);
    EXPECT_EQ(radky("firma_id=1 AND uzivatel_id=7"), 1);
    m_sestavy.CloseEldp04();
}
