// The texts of a wage item or deduction on a posting line: its code-list entry and its note.

#include "payroll/rules/CAoUcetniTextyPolozky.h"

#include "common/CBoSrazkaS.h"
#include "db/DataServicesFixture.h"

#include <gtest/gtest.h>

namespace {

class CAoUcetniTextyPolozkyTest : public DataServicesTest
{
protected:
    void SetUp() override
    {
        DataServicesTest::SetUp();
        Exec(QString::fromUtf8(
            "INSERT INTO UZIV_CISELNIK (firma_id, uzc_kod, uzc_ciselnik, uzc_text, uzc_stat, "
            "zruseno) VALUES (1, 2817, 11, 'Výkon;VK', '', 0), (2, 2818, 11, 'Jiná firma', '', "
            "0)"));
    }
};

CBoMzdaS textyPolozkyMzda(quint16 cisloObj)
{
    CBoMzdaS mzda;
    mzda.kod = 1000;
    mzda.cislo = 1;
    mzda.cislo_obj = cisloObj;
    return mzda;
}

} // namespace

TEST_F(CAoUcetniTextyPolozkyTest, TheEntryOfTheItemsIdentifierAndTheItemsNote)
{
    const CBoMzdaS mzda = textyPolozkyMzda(2817);
    const CAoUcetniTextyPolozky zMzdy(&data, kFirma, &mzda);
    EXPECT_EQ(zMzdy.ciselnik, QString::fromUtf8("Výkon;VK"));
    EXPECT_EQ(zMzdy.text, QString());

    // A deduction passed as a wage item still gives its note.
    CBoSrazkaS srazka(textyPolozkyMzda(2817));
    srazka.poznamka = QString::fromUtf8("Exekuce\nÚřad\n\n");
    const CBoMzdaS* polozka = &srazka;
    const CAoUcetniTextyPolozky zeSrazky(&data, kFirma, polozka);
    EXPECT_EQ(zeSrazky.ciselnik, QString::fromUtf8("Výkon;VK"));
    EXPECT_EQ(zeSrazky.text, srazka.poznamka);
}

TEST_F(CAoUcetniTextyPolozkyTest, AMissingEntryOrItemGivesEmptyTexts)
{
    const struct
    {
        qint32 firma;
        quint16 cisloObj;
    } cases[] = {
        {kFirma, 2818}, // the entry of another firm
        {kFirma, 2900}, // no such entry
        {kFirma, 0},    // no entry given
        {2, 2817},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cisloObj);
        const CBoMzdaS mzda = textyPolozkyMzda(c.cisloObj);
        EXPECT_EQ(CAoUcetniTextyPolozky(&data, c.firma, &mzda).ciselnik, QString());
    }

    CBoSrazkaS srazka(textyPolozkyMzda(2817));
    srazka.poznamka = QStringLiteral("x\n\n\n");
    const CAoUcetniTextyPolozky bezPolozky(&data, kFirma, nullptr);
    EXPECT_TRUE(bezPolozky.ciselnik.isEmpty() && bezPolozky.text.isEmpty());
    const CAoUcetniTextyPolozky prazdne;
    EXPECT_TRUE(prazdne.ciselnik.isEmpty() && prazdne.text.isEmpty());
    // Without a data set only the note is known.
    const CAoUcetniTextyPolozky bezDat(nullptr, kFirma, &srazka);
    EXPECT_EQ(bezDat.ciselnik, QString());
    EXPECT_EQ(bezDat.text, srazka.poznamka);
}
