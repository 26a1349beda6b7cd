// The user-indicator value sets of an employee month against the stored rows.

#include "db/CBoUUKodHodnota.h"

#include "ZamestnanciTestSupport.h"
#include "db/CDaoZulpasDataCasti.h"

#include <map>

namespace {

class CBoUUKodHodnotaTest : public DataSetTest
{
protected:
    std::map<quint8, qint32> ulozene(quint16 cisloPp)
    {
        CBoUUKodHodnota sada;
        // A leftover text, put in so that the check after Load shows the set's old texts are
        // dropped.
        sada.texty[1] = QStringLiteral("zbytek");
        sada.Load(DataCelek(m_data), kFirma, kPracovnik, cisloPp, 903);
        EXPECT_TRUE(sada.texty.empty());
        return sada.cisla;
    }
};

TEST_F(CBoUUKodHodnotaTest, SavingWritesOnlyTheDifferences)
{
    CBoUUKodHodnota reference;
    reference.cisla = {{1, 100}, {2, 7}, {3, 4}};
    zapis([&] {
        reference.SaveChanges(DataCelek(m_data), CBoUUKodHodnota(), kFirma, kPracovnik, 1, 903);
    });
    ASSERT_EQ(ulozene(1), reference.cisla);

    // A row whose value the save leaves alone keeps a marker it would otherwise lose.
    zapis([&] { m_data.UpdateUzivDataPomer(kFirma, kPracovnik, 1, 903, 1, 101); });
    CBoUUKodHodnota nova;
    // Against reference, 1 is equal and gets no write, 2 is absent and its row goes, 3 turns from
    // 4 to 5, and 4 is new. The comparison is with the set passed in, not with the table, so the
    // stored 101 stays.
    nova.cisla = {{1, 100}, {3, 5}, {4, -2}};
    nova.texty[3] = QStringLiteral("5,00");
    zapis([&] { nova.SaveChanges(DataCelek(m_data), reference, kFirma, kPracovnik, 1, 903); });
    EXPECT_EQ(ulozene(1), (std::map<quint8, qint32>{{1, 101}, {3, 5}, {4, -2}}));
    EXPECT_TRUE(ulozene(0).empty());

    zapis([&] {
        // An empty set saved over nova removes the rows of 1, 3 and 4; row 1 goes too, though it
        // holds 101 where nova has 100.
        CBoUUKodHodnota().SaveChanges(DataCelek(m_data), nova, kFirma, kPracovnik, 1, 903);
    });
    EXPECT_TRUE(ulozene(1).empty());
}

TEST_F(CBoUUKodHodnotaTest, EmployeeAndRelationSetsAreKeptApart)
{
    CAoUUMesData mesic;
    mesic.pracovnik.cisla = {{1, 10}};
    mesic.pomery[2].cisla = {{1, 20}};
    zapis([&] {
        mesic.pracovnik.SaveChanges(DataCelek(m_data), CBoUUKodHodnota(), kFirma, kPracovnik, 0,
                                    903);
        mesic.pomery[2].SaveChanges(DataCelek(m_data), CBoUUKodHodnota(), kFirma, kPracovnik, 2,
                                    903);
    });
    EXPECT_EQ(ulozene(0), (std::map<quint8, qint32>{{1, 10}}));
    EXPECT_EQ(ulozene(2), (std::map<quint8, qint32>{{1, 20}}));

    mesic.pomery[2].texty[1] = QStringLiteral("20");
    mesic.Clear();
    EXPECT_TRUE(mesic.pracovnik.cisla.empty());
    // Clear empties the relation's set but keeps its entry under 2. The size is asserted first
    // because operator[] below would itself add a missing key.
    ASSERT_EQ(mesic.pomery.size(), 1u);
    EXPECT_TRUE(mesic.pomery[2].cisla.empty());
    EXPECT_TRUE(mesic.pomery[2].texty.empty());
}

} // namespace
