#include "../payroll/PayrollTestSupport.h"
#include "db/recordsets/ZsestReldpRecordsets.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoUzivatel.h"
#include "reports/stores/CAoEldp04Zaznam.h"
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
        m_sestavy.InitBasic(m_data, *m_stav);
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
    m_sestavy.OpenEldp04RadkyPrac(1, 2008);
    ASSERT_NE(m_sestavy.GetEldp04(), nullptr);
    EXPECT_TRUE(m_sestavy.GetEldp04()->IsOpen());
    EXPECT_EQ(radky("firma_id=1 AND uzivatel_id=7 AND pracovnik_id=1 AND eldpRok=2008"), 0);
    EXPECT_EQ(radky("1=1"), 4);
    m_sestavy.CloseEldp04Radky();
}

TEST_F(Eldp04Test, YearZeroEmptiesEveryYearOfTheReportUser)
{
    m_sestavy.OpenEldp04Radky(0);
    EXPECT_EQ(radky("firma_id=1 AND uzivatel_id=7"), 0);
    EXPECT_EQ(radky("1=1"), 2);
    // A year empties only that year.
    sql("INSERT INTO ZSEST_ELDP2004 (firma_id, uzivatel_id, pracovnik_id, pomer_id, eldpRok, "
        "eldpKod, eldpPgn) VALUES (1, 7, 1, 1, 2007, 1, 1), (1, 7, 1, 1, 2008, 1, 1)");
    m_sestavy.OpenEldp04Radky(2007);
    EXPECT_EQ(radky("firma_id=1 AND uzivatel_id=7"), 1);
    m_sestavy.CloseEldp04Radky();
}

TEST_F(Eldp04Test, ALineWrittenThroughTheBindingIsStoredAsTheRecordsetStoresIt)
{
    m_sestavy.OpenEldp04Radky(0);
    CAoEldp04Zaznam radek;
    radek.pracovnik = 3;
    radek.pomer = 2;
    radek.rodne_cislo = QStringLiteral("800101/1234");
    radek.uplne_jmeno = QStringLiteral("Nováková Jana");
    radek.misto_narozeni = QStringLiteral("Brno");
    radek.adresa1_3 = QStringLiteral("Dlouhá 5\nPraha");
    radek.eldpRok = 2008;
    radek.eldpTyp = 1;
    radek.eldpOd = COleDateTime(2008, 1, 1, 0, 0, 0);
    radek.eldpDo = COleDateTime(2008, 12, 31, 0, 0, 0);
    radek.eldpPoj = QStringLiteral("ZP");
    radek.eldpKod = 1;
    radek.eldpPgn = 2;
    radek.eldpDny[0] = QStringLiteral("31");
    radek.eldpDny[11] = QStringLiteral("x");
    radek.zaklVym[0] = 25000;
    radek.zaklVym[5] = -1;
    radek.zaklVym[11] = 2147483647;
    m_sestavy.InsertEldp04(radek);

    // The same line appended through the table's recordset for report user 8.
    CDaoSestEldp04 rs(&m_data.GetDatabase());
    rs.m_strFilter = CDaoSqlText("1=0");
    rs.Open();
    CBoCasovyStav& stav = *CBoCasovyStav::GetCasovyStav();
    stav.AddTransRef();
    stav.BeginTrans();
    rs.AddNew();
    rs.m_firma_id = 1;
    rs.m_uzivatel_id = 8;
    rs.m_pracovnik_id = 3;
    rs.m_pomer_id = 2;
    rs.m_rodne_cislo = radek.rodne_cislo;
    rs.m_uplne_jmeno = radek.uplne_jmeno;
    rs.m_misto_narozeni = radek.misto_narozeni;
    rs.m_adresa1_3 = radek.adresa1_3;
    rs.m_eldpRok = 2008;
    rs.m_eldpTyp = 1;
    rs.m_eldpOd = radek.eldpOd;
    rs.m_eldpDo = radek.eldpDo;
    rs.m_eldpPoj = radek.eldpPoj;
    rs.m_eldpKod = 1;
    rs.m_eldpPgn = 2;
    rs.m_eldpDnyM01 = QStringLiteral("31");
    rs.m_eldpDnyM12 = QStringLiteral("x");
    rs.m_zaklVym01 = 25000;
    rs.m_zaklVym06 = -1;
    rs.m_zaklVym12 = 2147483647;
    rs.Update();
    stav.CommitTrans();
    rs.Close();

    // Every column with its stored type, the report user apart.
    const QString sloupce =
        value(
            QStringLiteral("SELECT group_concat('quote(' || name || ') || typeof(' || name || ')', "
                           "' || ''|'' || ') FROM pragma_table_info('ZSEST_ELDP2004') "
                           "WHERE name <> 'uzivatel_id'"))
            .toString();
    const auto radekUzivatele = [&](int uzivatel) {
        return value(
                   QStringLiteral(
                       "SELECT %1 FROM ZSEST_ELDP2004 WHERE uzivatel_id = %2 AND pracovnik_id = 3")
                       .arg(sloupce)
                       .arg(uzivatel))
            .toString();
    };
    const QString binding = radekUzivatele(7);
    EXPECT_TRUE(binding.contains(QStringLiteral("'2008-12-31'text"))) << binding.toStdString();
    EXPECT_TRUE(binding.contains(QStringLiteral("2147483647integer"))) << binding.toStdString();
    EXPECT_TRUE(binding.contains(QStringLiteral("NULLnull"))) << binding.toStdString();
    EXPECT_EQ(binding, radekUzivatele(8));
    m_sestavy.CloseEldp04Radky();
}
