// The sort text of the pay slips' saved query, run by SQLite over the lines of three slips.

#include "../payroll/PayrollTestSupport.h"
#include "db/recordsets/ZsestFinStatRecordsets.h"
#include "payroll/core/CBoUzivatel.h"
#include "reports/stores/CDBSestavy.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

class VyplListkySortTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        ASSERT_EQ(m_stav->OpenFirma(1, QStringLiteral("Firma"), QString(), 1000, 0), 0);
        CBoUzivatelHodnoty u;
        u.uuzivatel_id = 7;
        CBoCasovyStav::GetUzivatel().SetUzivatel(u);
        m_sestavy.Init(m_data, *m_stav);
    }

    // A slip: its header line (division and department 30 wide, the cost centre), its name
    // line and two printed lines.
    void listek(qint32 pracovnik, const char* divize, const char* utvar, const char* stredisko,
                const char* jmeno)
    {
        const QString hlavicka = QString::fromUtf8(divize).leftJustified(30) + QLatin1Char('\n') +
                                 QString::fromUtf8(utvar).leftJustified(30) + QLatin1Char('\n') +
                                 QString::fromUtf8(stredisko) + QStringLiteral("\n\n");
        m_sestavy.AddVyplListkyRow(pracovnik, 0, 1, hlavicka);
        m_sestavy.AddVyplListkyRow(pracovnik, 0, 2, QString::fromUtf8(jmeno));
        m_sestavy.AddVyplListkyRow(pracovnik, 1, 5, QStringLiteral("Mzda"));
        m_sestavy.AddVyplListkyRow(pracovnik, 2, 5, QStringLiteral("K výplatě"));
    }

    // The employees in the order of the saved query's rows sorted by the mode's text.
    std::vector<qint32> poradi(quint8 trideni)
    {
        CDaoSestVyplListkySort rs(m_sestavy.GetDatabase());
        // The sort holds expressions, which a recordset's sort order does not take: it goes
        // into the statement.
        rs.OpenSQL(CDaoSqlText(QStringLiteral("SELECT * FROM [VSEST_VYPL_LISTKY_SORT] WHERE ") +
                               m_sestavy.GetUzivFiltr() + QStringLiteral(" ORDER BY ") +
                               m_sestavy.FormatVyplListkySort(trideni)));
        std::vector<qint32> vysledek;
        std::vector<int> radky;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            if (vysledek.empty() || vysledek.back() != rs.m_pracovnik_id)
                vysledek.push_back(rs.m_pracovnik_id);
            if (rs.m_pracovnik_id == 11)
                radky.push_back(rs.m_radek * 10 + rs.m_typ);
        }
        // Within a slip its lines by row, then kind.
        EXPECT_EQ(radky, (std::vector<int>{1, 2, 15, 25})) << int(trideni);
        return vysledek;
    }

    CDBSestavy m_sestavy;
};

} // namespace

TEST_F(VyplListkySortTest, EachModeSortsByItsPartsOfTheHeaderLineAndTheName)
{
    m_sestavy.OpenVyplListky(true);
    listek(11, "Divize 2", "Údržba", "S1", "Adam Petr");
    listek(12, "Divize 1", "Sklad", "S2", "Zeman Jan");
    listek(13, "Divize 3", "Sklad", "S3", "Bílý Karel");
    m_sestavy.CloseVyplListky();
    struct Pripad
    {
        quint8 trideni;
        std::vector<qint32> poradi;
    };
    // Departments Sklad (12 and 13) before Údržba in SQLite's order of the UTF-8 bytes, the
    // tie broken by the name (mode 0) or the cost centre (mode 3); cost centres S1 < S2 < S3;
    // divisions 1 < 2 < 3; names Adam < Bílý < Zeman.
    const Pripad pripady[] = {
        {0, {13, 12, 11}}, {1, {11, 13, 12}}, {2, {11, 12, 13}}, {3, {12, 13, 11}},
        {4, {12, 11, 13}}, {5, {13, 12, 11}}, {6, {11, 12, 13}}, {9, {13, 12, 11}},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(poradi(p.trideni), p.poradi) << int(p.trideni);
}
