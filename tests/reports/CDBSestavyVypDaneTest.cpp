/*
 * Checks the store of tax computation rows by writing employees through it and reading them back.
 * The fixture binds the store to a report context and begins it before each test, and the tests
 * then insert rows, list the employee ids and fetch single rows by id. Rows may only be written
 * between begin and close, so the rerun test closes the store before beginning it again.
 */
#include "reports/stores/CDBSestavyVypDane.h"

#include "SestavyFirmyFixture.h"
#include "db/CDaoZulpasDataCasti.h"
#include "payroll/core/CBoUzivatel.h"
#include "platform/COleDateTimeInline.h"
#include "reports/stores/CDBSestavy.h"

#include <vector>

namespace {

// Firm 1, report user 7, the tax computation store begun.
class VypDaneTest : public SestavyFirmyTest
{
protected:
    void SetUp() override
    {
        // A fatal assertion in the base SetUp leaves only that function; the macro makes this one
        // return too, before m_data and m_stav are used.
        ASSERT_NO_FATAL_FAILURE(SestavyFirmyTest::SetUp());
        m_sestavy.Init(DataCelek(m_data), *m_stav);
        m_vypocty.BeginVypDane();
    }

    void TearDown() override
    {
        // Closed first, while the base fixture's data set is still up.
        m_vypocty.CloseVypDane();
        SestavyFirmyTest::TearDown();
    }

    void zapis(qint32 pracovnik, const QString& jmeno)
    {
        CAoVypDaneRadek r;
        r.pracovnik_id = pracovnik;
        r.uplne_jmeno = jmeno;
        r.obdobi = QStringLiteral("2009");
        r.text_popl = QStringLiteral("Poplatník\nAdresa");
        r.text_castky = QStringLiteral("100\n200\n");
        m_vypocty.InsertVypDane(r);
    }

    CDBSestavy m_sestavy;
    // Built from m_sestavy, so it must stay declared after it: members are initialised in
    // declaration order.
    CDBSestavyVypDane m_vypocty{m_sestavy};
};

} // namespace

TEST_F(VypDaneTest, EmployeesAreListedByNameAndRowsReadBackWhole)
{
    zapis(3, QStringLiteral("Cyril"));
    zapis(1, QStringLiteral("Adam"));
    CAoVypDaneRadek dlouhy;
    dlouhy.pracovnik_id = 2;
    dlouhy.uplne_jmeno = QStringLiteral("Bára");
    dlouhy.obdobi = QStringLiteral("20091"); // five characters: the first four stay
    dlouhy.zuctovani = COleDateTime(2010, 2, 15, 0, 0, 0);
    dlouhy.text_popl = QString(300, u'p'); // kept whole: the sheet prints every line
    m_vypocty.InsertVypDane(dlouhy);

    std::vector<qint32> pracovnici;
    m_vypocty.ListVypDanePracovnici(pracovnici);
    // Written as 3, 1, 2; by name Adam (1), Bára (2), Cyril (3).
    EXPECT_EQ(pracovnici, (std::vector<qint32>{1, 2, 3}));

    CAoVypDaneRadek r;
    // The id set here is the key of the look-up; the other members are filled in the same object.
    r.pracovnik_id = 2;
    m_vypocty.ReadVypDane(r);
    EXPECT_EQ(r.uplne_jmeno, QStringLiteral("Bára"));
    EXPECT_EQ(r.obdobi, QStringLiteral("2009"));
    EXPECT_EQ(r.text_popl, QString(300, u'p'));
    EXPECT_EQ(r.zuctovani.GetDay(), 15);

    // An employee without a row: the row stays as it was.
    CAoVypDaneRadek chybi;
    chybi.pracovnik_id = 9;
    chybi.uplne_jmeno = QStringLiteral("beze změny");
    m_vypocty.ReadVypDane(chybi);
    EXPECT_EQ(chybi.uplne_jmeno, QStringLiteral("beze změny"));
    // The date was never set, so a status other than valid shows that the failed look-up did not
    // write one.
    EXPECT_NE(chybi.zuctovani.GetStatus(), COleDateTime::valid);
}

TEST_F(VypDaneTest, ANewRunReplacesEveryRowOfTheReportUser)
{
    zapis(1, QStringLiteral("Adam"));
    zapis(2, QStringLiteral("Bára"));
    m_vypocty.CloseVypDane();
    m_vypocty.BeginVypDane();
    zapis(3, QStringLiteral("Cyril"));
    std::vector<qint32> pracovnici;
    m_vypocty.ListVypDanePracovnici(pracovnici);
    // Employees 1 and 2 are gone although the new run wrote neither of them: beginning clears the
    // earlier rows, not just those with the same id.
    EXPECT_EQ(pracovnici, std::vector<qint32>{3});
}
