#include "PracovFixture.h"
#include "forms/CBoKFirStatWiz.h"
#include "forms/CBoKPracovWiz.h"
#include "support/StavProgramu.h"

#include <gtest/gtest.h>

namespace {

using Edice = CBoKFirStatWiz::Edice;

// A firm made by the set-up holds the ISPV edition of its user code lists.
class EdiceCiselnikuTest : public PracovTest
{
protected:
    // An employee whose health state is the given item of kind 1 (id 256 + number).
    void ulozitPracovnika(quint16 zdravStav)
    {
        ASSERT_NO_FATAL_FAILURE(zadatPracovnici([zdravStav](CBoKPracovWiz& w) {
            w.m_zdravStav = zdravStav;
            w.GetAdresa().obec = QStringLiteral("Brno");
            w.GetAdresa().cisdom_hod = 12;
            w.GetAdresa().psc = QStringLiteral("60200");
        }));
        stroj().SetStav(CBoMzdyStroj::kStavHotovo);
        ASSERT_TRUE(stroj().SavePracovnik());
        stroj().ClosePracovnik();
    }
    QString polozky()
    {
        return Value(QStringLiteral(
                         "SELECT group_concat(uzc_kod || ':' || ifnull(uzc_stat, '') || ':' || "
                         "zruseno) FROM (SELECT * FROM UZIV_CISELNIK ORDER BY "
                         "uzc_kod)"))
            .toString();
    }
};

TEST_F(EdiceCiselnikuTest, TheComparisonCountsWithoutWriting)
{
    // The stored edition again: nothing to add, change or remove.
    const QString pred = polozky();
    const auto stejna = CBoKFirStatWiz::PorovnatCiselniky(Edice::Ispv, CBoFormKontext(casovyStav));
    EXPECT_EQ(stejna.pridano + stejna.zmeneno + stejna.odstraneno + stejna.odkazy, 0);
    EXPECT_EQ(data.GetTransScope().GetDepth(), 0);

    // A user's own item (kind 3, number 101) is not in any edition: one removal.
    Ulozit([this] {
        data.InsertUzivCiselnik(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), 3, 101,
                                QStringLiteral("Vlastní"), {}, {}, 0);
    });
    ASSERT_EQ(Pocet("UZIV_CISELNIK", "uzc_kod = 869"), 1);
    const QString sVlastni = polozky();
    const auto vlastni = CBoKFirStatWiz::PorovnatCiselniky(Edice::Ispv, CBoFormKontext(casovyStav));
    EXPECT_EQ(vlastni.odstraneno, 1);
    EXPECT_EQ(vlastni.pridano + vlastni.zmeneno + vlastni.odkazy, 0);
    EXPECT_TRUE(polozky() == sVlastni);
    EXPECT_FALSE(polozky() == pred);
}

// The comparison and the edition work on the firm of the context they are handed, whatever
// period state the program holds (another one, without a data set): the user's own item
// (kind 3, number 101, id 869) is counted and then removed.
TEST_F(EdiceCiselnikuTest, TheEditionWorksInTheContextHanded)
{
    Ulozit([this] {
        data.InsertUzivCiselnik(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), 3, 101,
                                QStringLiteral("Vlastní"), {}, {}, 0);
    });
    const CBoFormKontext kontext(casovyStav);
    StavProgramu jiny(nullptr);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav(), &jiny);
    const auto rozdil = CBoKFirStatWiz::PorovnatCiselniky(Edice::Ispv, kontext);
    EXPECT_EQ(rozdil.odstraneno, 1);
    EXPECT_EQ(rozdil.pridano + rozdil.zmeneno + rozdil.odkazy, 0);
    CBoKFirStatWiz::NastavCiselniky(Edice::Ispv, kontext);
    EXPECT_EQ(Pocet("UZIV_CISELNIK", "uzc_kod = 869"), 0);
}

TEST_F(EdiceCiselnikuTest, RecordsReferringToAnItemWhoseCodeChangesAreCounted)
{
    // Health state item 1 "dobrý zdravotní stav" has the code "0" in ISPV and in PAM-ID.
    ulozitPracovnika(256 + 1);
    EXPECT_EQ(CBoKFirStatWiz::PorovnatCiselniky(Edice::PamId, CBoFormKontext(casovyStav)).odkazy,
              0);
    // Item 4 has the code "3" in ISPV and "1" in PAM-ID: the employee's record would change
    // its meaning.
    stroj().ResetPracovnik();
    CBoKFirStatWiz::RozdilCiselniku r;
    ASSERT_NO_FATAL_FAILURE(ulozitPracovnika(256 + 4));
    r = CBoKFirStatWiz::PorovnatCiselniky(Edice::PamId, CBoFormKontext(casovyStav));
    EXPECT_EQ(r.odkazy, 1);
    EXPECT_GT(r.zmeneno, 0);
}

} // namespace
