/*
 * Runs addresses, bank connections, personal data and registrations through a CDaoUlozisteZaznamu
 * and checks the table rows that result. Each write goes through Ulozit, and the rows are read
 * after it returns. The records carry state from one call to the next: an insert leaves the new id
 * in an address or connection, and a save marks personal data as stored, so the steps of a test
 * depend on their order.
 */
#include "db/CDaoUlozisteZaznamu.h"

#include "DataServicesFixture.h"
#include "common/CAoPerson.h"
#include "common/CAoPojistitelS.h"
#include "db/CDaoZulpasDataCasti.h"

namespace {

class UlozisteTest : public DataServicesTest
{
protected:
    // The SQL conditions below spell this value out as pracovnik_id=7, so both must change
    // together.
    static constexpr qint32 kPracovnik = 7;

    CDaoUlozisteZaznamu uloziste{DataCelek(data)};
};

TEST_F(UlozisteTest, AnAddressWithoutContentIsDeletedOnSave)
{
    CAoAdresa adresa;
    adresa.obec = QStringLiteral("Brno");
    Ulozit([&] { EXPECT_GT(uloziste.DbInsert(kPracovnik, adresa), 0); });
    ASSERT_GT(adresa.adresa_id, 0);
    EXPECT_EQ(Pocet(QStringLiteral("ADRESA"),
                    QStringLiteral("pracovnik_id=7 AND firma_id=1 AND obec='Brno'")),
              1);

    adresa.obec = QStringLiteral("Jihlava");
    Ulozit([&] { uloziste.DbSave(adresa); });
    EXPECT_EQ(Pocet(QStringLiteral("ADRESA"), QStringLiteral("obec='Jihlava'")), 1);

    // The town decides here: with obec empty the save removes the row, although a street is given.
    adresa.obec.clear();
    adresa.ulice = QStringLiteral("Jen ulice");
    Ulozit([&] { uloziste.DbSave(adresa); });
    EXPECT_EQ(Pocet(QStringLiteral("ADRESA")), 0);
}

TEST_F(UlozisteTest, AConnectionTakesItsNewIdAndIsAlwaysUpdated)
{
    CAoBankSpojeni spojeni;
    spojeni.SetUcet(QStringLiteral("1"), QStringLiteral("0100"), {}, {}, {});
    Ulozit([&] { uloziste.DbInsert(kPracovnik, spojeni); });
    ASSERT_GT(spojeni.bspoj_id, 0);
    // Blanking the account keeps the row, unlike an address without a town: ucet becomes NULL and
    // banka_id 0.
    spojeni.SetUcet({}, {}, {}, {}, {});
    Ulozit([&] { uloziste.UpdateBankSpoj(spojeni); });
    EXPECT_EQ(Pocet(QStringLiteral("BANK_SPOJ"),
                    QStringLiteral("pracovnik_id=7 AND ucet IS NULL AND banka_id=0")),
              1);
    Ulozit([&] { uloziste.DeleteBankSpoj(spojeni); });
    EXPECT_EQ(Pocet(QStringLiteral("BANK_SPOJ")), 0);
}

TEST_F(UlozisteTest, PersonalDataAreInsertedOnceThenUpdated)
{
    CAoPerson person;
    person.osd_telefon1 = QStringLiteral("111");
    Ulozit([&] { uloziste.DbSave(kPracovnik, person); });
    EXPECT_TRUE(person.ulozeno);
    // The same object is saved again, now with ulozeno set; one row holding 222 shows an update,
    // not a second insert.
    person.osd_telefon1 = QStringLiteral("222");
    Ulozit([&] { uloziste.DbSave(kPracovnik, person); });
    EXPECT_EQ(Pocet(QStringLiteral("OSDATA")), 1);
    EXPECT_EQ(Value(QStringLiteral("SELECT osd_telefon1 FROM OSDATA WHERE pracovnik_id=7")),
              QStringLiteral("222"));
}

TEST_F(UlozisteTest, RegistrationsAreWrittenForTheOpenFirmsEmployee)
{
    CAoPojistitelS pojistitel;
    pojistitel.cislo = 1;
    pojistitel.cislo_poj = QStringLiteral("A1");
    Ulozit([&] { uloziste.InsertPojistitel(kPracovnik, pojistitel); });
    // No firm is passed to the insert, yet the row is expected under firma_id 1.
    EXPECT_EQ(Pocet(QStringLiteral("POJISTITEL"),
                    QStringLiteral("firma_id=1 AND pracovnik_id=7 AND cislo_poj='A1'")),
              1);
    Ulozit([&] { uloziste.DeletePojistitel(kPracovnik, pojistitel); });
    EXPECT_EQ(Pocet(QStringLiteral("POJISTITEL")), 0);
}

} // namespace
