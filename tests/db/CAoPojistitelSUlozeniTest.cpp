/*
 * Takes one POJISTITEL row of employee 7 through insert, save and delete, counting the stored rows
 * by an SQL condition after each step. One object serves all three, so each step works on the row
 * the step before left.
 */
#include "DataServicesFixture.h"
#include "common/CAoPojistitelS.h"
#include "db/CDaoUlozisteZaznamu.h"
#include "db/CDaoZulpasDataCasti.h"

namespace {

class PojistitelUlozeniTest : public DataServicesTest
{
protected:
    CDaoUlozisteZaznamu uloziste{DataCelek(data)};
};

TEST_F(PojistitelUlozeniTest, TheRegistrationStoresChangesAndRemovesItsRow)
{
    CAoPojistitelS pojistitel;
    pojistitel.cislo = 1;
    pojistitel.cislo_poj = QStringLiteral("A1");
    pojistitel.sazba = 250;
    Ulozit([&] { pojistitel.DbInsert(uloziste, 7); });
    EXPECT_EQ(Pocet(QStringLiteral("POJISTITEL"),
                    QStringLiteral("firma_id=1 AND pracovnik_id=7 AND cislo=1 AND sazba=250")),
              1);

    pojistitel.cislo_poj = QStringLiteral("B2");
    Ulozit([&] { pojistitel.DbSave(uloziste, 7); });
    EXPECT_EQ(Pocet(QStringLiteral("POJISTITEL"), QStringLiteral("cislo_poj='B2'")), 1);
    // With the B2 count above, a total of one shows that the save changed the A1 row instead of
    // adding a second.
    EXPECT_EQ(Pocet(QStringLiteral("POJISTITEL")), 1);

    Ulozit([&] { pojistitel.DbDelete(uloziste, 7); });
    EXPECT_EQ(Pocet(QStringLiteral("POJISTITEL")), 0);
}

} // namespace
