/*
 * Runs the two static set-up calls of CBoKFirStatWiz against the database of a test firm.
 * NastavSkupiny asks a CAoSlozPrepStat source for the word of a component code, stores it in the
 * chosen column of POPIS_SLOZKA_H and reloads the catalogue; NastavCiselniky puts the code lists
 * of one edition into UZIV_CISELNIK. The tests take a snapshot of a table as one string, make the
 * call and compare, and they read the catalogue through the program's period state to see that
 * memory follows the database.
 */
#include "forms/CBoKFirStatWiz.h"

#include "NastavFirmaFixture.h"
#include "db/CDaoZulpasDataFirma.h"
#include "db/TestProgress.h"
#include "forms/CAoSlozPrepStat.h"

namespace {

using FirStatTest = NastavFirmaTest;
using Sloupec = CBoKFirStatWiz::Sloupec;
using Edice = CBoKFirStatWiz::Edice;

// A source whose words are easy to check by hand: three times the code.
class TrojnasobekKodu : public CAoSlozPrepStat
{
public:
    // The unsigned factor keeps the product in 32 bits: the largest code, 65535, gives 196605,
    // which 16 bits could not hold.
    quint32 GetHodnota(quint16 kod) const override { return 3u * kod; }
};

class FirStatSlova : public FirStatTest
{
protected:
    // Joins code and word of each definition, such as "1100:3300 2210:6630", so that one
    // comparison covers the whole column. The argument goes into the SQL text as it is and must be
    // a column name. A row whose word is NULL drops out of the string, because || with NULL gives
    // NULL and group_concat skips it.
    QString slova(const QString& sloupec)
    {
        // The sorted subquery gives group_concat its rows in code order; without it equal data
        // could give different strings.
        return Value(QStringLiteral("SELECT group_concat(psloz_kod || ':' || %1, ' ') FROM "
                                    "(SELECT psloz_kod, %1 FROM POPIS_SLOZKA_H ORDER BY psloz_kod)")
                         .arg(sloupec))
            .toString();
    }
    QString polozky()
    {
        return Value("SELECT group_concat(uzc_kod || ':' || uzc_text, '|') FROM (SELECT "
                     "uzc_kod, uzc_text FROM UZIV_CISELNIK ORDER BY uzc_kod)")
            .toString();
    }
};

TEST_F(FirStatSlova, TheWalkWritesEveryDefinitionAndOnlyItsColumn)
{
    // One odd value in the other column: a walk that wrote or cleared infstat104 as well would
    // change the snapshot taken below.
    Exec("UPDATE POPIS_SLOZKA_H SET infstat104 = 77 WHERE psloz_kod = 1100");
    const qint32 pocet = Pocet("POPIS_SLOZKA_H");
    // With no definitions the count comparisons below would pass as 0 = 0 and prove nothing.
    ASSERT_GT(pocet, 0);
    const QString stat104 = slova("infstat104");

    TestProgress progress;
    ASSERT_TRUE(CBoKFirStatWiz::NastavSkupiny(Sloupec::InfStatist, TrojnasobekKodu(), progress,
                                              CBoFormKontext(casovyStav)));
    // 1100 x 3 = 3300, 2210 x 3 = 6630; every row, none left with another word.
    EXPECT_EQ(sloupec("infstatist", 1100), 3300);
    EXPECT_EQ(sloupec("infstatist", 2210), 6630);
    EXPECT_EQ(Pocet("POPIS_SLOZKA_H", "infstatist = 3 * psloz_kod"), pocet);
    EXPECT_EQ(slova("infstat104"), stat104);
    // The catalogue holds what is stored, and the cursor is back.
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().GetInfStatist(1100), 3300u);
    EXPECT_EQ(progress.kurzor, 0);
    EXPECT_TRUE(progress.zaznam.contains(QStringLiteral("Změna nastavení")));

    // The same source on the other column shows that the Sloupec argument alone decides where the
    // words go.
    ASSERT_TRUE(CBoKFirStatWiz::NastavSkupiny(Sloupec::InfStat104, TrojnasobekKodu(), progress,
                                              CBoFormKontext(casovyStav)));
    EXPECT_EQ(sloupec("infstat104", 1100), 3300);
    EXPECT_EQ(Pocet("POPIS_SLOZKA_H", "infstat104 = 3 * psloz_kod"), pocet);
}

TEST_F(FirStatSlova, SurveysThatShareTheColumnOverwriteEachOtherAndP104StaysApart)
{
    TestProgress progress;
    Exec("UPDATE POPIS_SLOZKA_H SET infstat104 = 5");
    ASSERT_TRUE(CBoKFirStatWiz::NastavSkupiny(Sloupec::InfStatist, CAoSlozPrepROPO(), progress,
                                              CBoFormKontext(casovyStav)));
    const QString ispv = slova("infstatist");
    // ISROPO writes the very words of ISPV: both come from the same source.
    ASSERT_TRUE(CBoKFirStatWiz::NastavSkupiny(Sloupec::InfStatist, CAoSlozPrepROPO(), progress,
                                              CBoFormKontext(casovyStav)));
    EXPECT_EQ(slova("infstatist"), ispv);

    ASSERT_TRUE(CBoKFirStatWiz::NastavSkupiny(Sloupec::InfStatist, CAoSlozPrepPAMID(), progress,
                                              CBoFormKontext(casovyStav)));
    // Kept before the ISP run, so that the second PAM-ID run can be held against a column ISP has
    // not yet written.
    const QString pamId = slova("infstatist");
    ASSERT_TRUE(CBoKFirStatWiz::NastavSkupiny(Sloupec::InfStatist, CAoSlozPrepISP(), progress,
                                              CBoFormKontext(casovyStav)));
    ASSERT_TRUE(CBoKFirStatWiz::NastavSkupiny(Sloupec::InfStatist, CAoSlozPrepPAMID(), progress,
                                              CBoFormKontext(casovyStav)));
    // PAM-ID after ISP leaves nothing of ISP behind.
    EXPECT_EQ(slova("infstatist"), pamId);
    // None of the three touched the P 1-04 words.
    EXPECT_EQ(Pocet("POPIS_SLOZKA_H", "infstat104 <> 5"), 0);
}

TEST_F(FirStatSlova, AFirmWithoutDefinitionsChangesNothingAndReloadsTheCatalogue)
{
    Exec("DELETE FROM POPIS_SLOZKA_T");
    Exec("DELETE FROM POPIS_SLOZKA_H");
    Exec("DELETE FROM POPIS_SLOZKA");
    // The deletes went past the catalogue, which still knows 1100. Its absence after the call can
    // therefore only come from the reload.
    ASSERT_TRUE(CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().ExistsSlozka(1100));
    TestProgress progress;
    // An empty walk still counts as success and returns true.
    ASSERT_TRUE(CBoKFirStatWiz::NastavSkupiny(Sloupec::InfStatist, CAoSlozPrepPAMID(), progress,
                                              CBoFormKontext(casovyStav)));
    EXPECT_EQ(Pocet("POPIS_SLOZKA_H"), 0);
    EXPECT_FALSE(CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().ExistsSlozka(1100));
    EXPECT_EQ(progress.kurzor, 0);
}

TEST_F(FirStatSlova, EveryCodeListEditionDropsTheUsersItemsAndIspvAfterPamIdIsTheIspvEdition)
{
    // The new firm's lists are the ISPV edition.
    const QString ispv = polozky();
    // An item the user added: kind 3, running number 101 (id 3 x 256 + 101 = 869).
    const auto pridat = [this] {
        Ulozit([this] {
            data.InsertUzivCiselnik(firma, 3, 101, QStringLiteral("Vlastní"), {}, {}, 0);
        });
        // A failed ASSERT leaves only this lambda, not the test that calls it.
        ASSERT_EQ(Pocet("UZIV_CISELNIK", "uzc_kod = 869"), 1);
    };
    for (Edice edice : {Edice::Isropo, Edice::PamId}) {
        // Added anew in each pass, since the edition set before has already dropped it.
        pridat();
        CBoKFirStatWiz::NastavCiselniky(edice, CBoFormKontext(casovyStav));
        EXPECT_EQ(Pocet("UZIV_CISELNIK", "uzc_kod = 869"), 0);
        EXPECT_TRUE(polozky() != ispv);
        // Item 0 "<nezadáno>" of kind 3 is there in every edition.
        EXPECT_EQ(Value("SELECT uzc_text FROM UZIV_CISELNIK WHERE uzc_kod = 768").toString(),
                  "<nezadáno>");
    }
    // The lists hold the PAM-ID edition here, the last of the loop. The ISPV snapshot was taken
    // before the first added item, so equality also means that no user item is left.
    CBoKFirStatWiz::NastavCiselniky(Edice::Ispv, CBoFormKontext(casovyStav));
    EXPECT_TRUE(polozky() == ispv);
    // Again: nothing to change, the same rows.
    CBoKFirStatWiz::NastavCiselniky(Edice::Ispv, CBoFormKontext(casovyStav));
    EXPECT_TRUE(polozky() == ispv);
}

} // namespace
