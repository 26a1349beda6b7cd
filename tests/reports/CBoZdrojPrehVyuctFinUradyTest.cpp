// The financial overview over the firm with two tax offices: the production's Novák (20 000)
// pays his taxes to office A, the store's Bartoš (30 000) to office B. Each office has its own
// running number in the order the employees brought them (A 0, B 1), so its lines are
// 30000 + 100 x number + line; the blocks are printed in the order of the offices' names.
//
// Advance tax after the relief, by hand: 26 800 x 15 % = 4 020 - 2 070 = 1 950 for office A,
// 40 200 x 15 % = 6 030 - 2 070 = 3 960 for office B.

#include "DpzvFixture.h"
#include "db/CDaoODBCRecordset.h"
#include "reports/CBoZdrojPrehVyuctFin.h"

#include <gtest/gtest.h>

namespace {

constexpr quint16 kLstFinUrady = 99;

class CBoZdrojPrehVyuctFinUradyTest : public DpzvFixture
{
protected:
    void SetUp() override
    {
        DpzvFixture::SetUp();
        definice(kLstFinUrady, CBoZdrojPrehVyuctFin::kKodData);
        zamestnanec({"Novák", "Jan", "3", 20000});
        zamestnanec({"Bartoš", "Petr", "5", 30000, 0, true, 0, 0, 0, 0, 0, kUtvarB});
        urady();
        spustit({kLstFinUrady});
    }

    QStringList sloupec(const QString& sql)
    {
        CDaoODBCRecordset rs(&m_data.GetDatabase());
        rs.OpenSQL(CDaoSqlText(sql));
        QStringList v;
        for (; !rs.IsEOF(); rs.MoveNext())
            v << rs.GetFieldValue(0).toString();
        return v;
    }
};

} // namespace

TEST_F(CBoZdrojPrehVyuctFinUradyTest, EachTaxOfficeHasItsOwnLinesAndBlocks)
{
    const auto celkem = [&](qint32 kod) {
        return sloupec(QStringLiteral("SELECT hodnota_numb FROM VSEST_CELKVYUCTFIN WHERE "
                                      "kod_data=99 AND kod=%1")
                           .arg(kod))
            .join(u',');
    };
    EXPECT_EQ(celkem(30003), QStringLiteral("1950"));
    EXPECT_EQ(celkem(30103), QStringLiteral("3960"));
    EXPECT_EQ(celkem(30024), QStringLiteral("1950"));
    EXPECT_EQ(celkem(30124), QStringLiteral("3960"));
    // The advance-tax section, then the withholding-tax section, office A first in each.
    EXPECT_EQ(sloupec(QStringLiteral("SELECT popis_text FROM ZSEST_PREHVYUCTFIN WHERE "
                                     "kod_data=99 AND format_rad=1 AND kod BETWEEN 30000 AND "
                                     "39999 ORDER BY poradi")),
              (QStringList{QStringLiteral("Daň zálohová - FÚ Brno I, Brno"),
                           QStringLiteral("Daň zálohová - FÚ Jihlava, Brno"),
                           QStringLiteral("Daň srážková - FÚ Brno I, Brno"),
                           QStringLiteral("Daň srážková - FÚ Jihlava, Brno")}));
}
