// The last absence of the month whose component is summed with given bits: its start, its end
// and its code, on relation months computed through the payroll engine.

#include "reports/variables/NepritomnostiMaska.h"

#include "../payroll/engine/CelyMesicFixture.h"
#include "common/CAoPracNepritS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"

namespace {

class NepritomnostiMaskaTest : public CelyMesicFixture
{
protected:
    void SetUp() override
    {
        CelyMesicFixture::SetUp();
        CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().AddVestaveneRozlozeni();
    }

    const CAoObdobi m_brezen{3, 2009};
};

} // namespace

TEST_F(NepritomnostiMaskaTest, TheLastMatchingItemInListOrder)
{
    CBoMzdyStroj& s = spocitej(3, 2009, 20000);
    sectene(kNemoc);
    const CBoSlozkyStav& slozky = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
    const CBoNeprS pozdejsi = nemocCast(1, InitDatum(2009, 3, 20), InitDatum(2009, 3, 25), true);
    const CBoNeprS drivejsi = nemocCast(2, InitDatum(2009, 3, 2), InitDatum(2009, 3, 5), true);
    // Neither an item begun in February nor a correction item of March counts.
    const CBoNeprS unor = nemocCast(3, InitDatum(2009, 2, 25), InitDatum(2009, 3, 10), true);
    CBoNeprS oprava = nemocCast(4, InitDatum(2009, 3, 28), InitDatum(2009, 3, 30), true);
    oprava.odkud = 2;
    const std::list<CBoNeprS> neprit{pozdejsi, drivejsi, unor, oprava};

    COleDateTime datum;
    ASSERT_TRUE(FindKonecNepritomnosti(neprit, 0x08, m_brezen, slozky, datum));
    // The later item in the list ends on 5 March, although 25 March is the later date.
    EXPECT_EQ(datum, InitDatum(2009, 3, 5));
    ASSERT_TRUE(FindDatumNepritomnostiPomer(*s.m_mesic.FindPomer(1), neprit, 0x08, m_brezen, slozky,
                                            datum));
    EXPECT_EQ(datum, InitDatum(2009, 3, 2));

    // Without bit 0x40000000 in the component's mask nothing matches a mask that holds it.
    ASSERT_EQ(slozky.GetInfSumace(kNemoc) & 0x40000000, 0u);
    EXPECT_FALSE(FindKonecNepritomnosti(neprit, 0x40000008, m_brezen, slozky, datum));
    EXPECT_FALSE(datum.IsValidDate());
    EXPECT_FALSE(FindKonecNepritomnosti(neprit, 0x08, CAoObdobi(4, 2009), slozky, datum));
}

// Codes of the last matching absence, with 0x10000 marking an unpaid one: a compensation
// without an amount, a benefit without a rate or with flag 4.
TEST_F(NepritomnostiMaskaTest, CodesMarkTheUnpaidAbsence)
{
    spocitej(3, 2009, 20000);
    sectene(kNemoc);
    sectene(kNahradaPN);
    const CBoSlozkyStav& slozky = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
    ASSERT_TRUE(CAoPracNepritS::IsKodNahrada(kNahradaPN));
    ASSERT_TRUE(CAoPracNepritS::IsKodDavka(kNemoc));

    CBoNeprS nahrada = nepritomnost(kNahradaPN, 1, InitDatum(2009, 3, 2), InitDatum(2009, 3, 4));
    CBoNeprS davka = nemocCast(1, InitDatum(2009, 3, 5), InitDatum(2009, 3, 31), false);
    davka.sazba = 50000;
    struct Pripad
    {
        const char* popis;
        qint32 castkaNahrady;
        qint32 sazbaDavky;
        quint16 priznakDavky;
        bool sDavkou;
        qint32 kod;
    };
    const Pripad pripady[] = {
        // 2030 + 65 536 = 67 566
        {"compensation without an amount", 0, 0, 0, false, 67566},
        {"compensation with an amount", 120000, 0, 0, false, 2030},
        {"benefit with a rate", 0, 50000, 0, true, 2300},
        // 2300 + 65 536 = 67 836
        {"benefit without a rate", 0, 0, 0, true, 67836},
        {"benefit with flag 4", 0, 50000, 0x0004, true, 67836},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        nahrada.hodnota = p.castkaNahrady;
        davka.sazba = p.sazbaDavky;
        davka.informace = quint16(0x0002 | p.priznakDavky);
        std::list<CBoNeprS> neprit{nahrada};
        if (p.sDavkou)
            neprit.push_back(davka);
        qint32 kod = -1;
        EXPECT_TRUE(FindKodNepritomnosti(neprit, 0x08, m_brezen, slozky, kod));
        EXPECT_EQ(kod, p.kod);
    }

    // To the month's end: the compensation ending on 4 March does not count, the benefit
    // ending on 31 March does.
    nahrada.hodnota = 120000;
    davka.sazba = 50000;
    davka.informace = 0x0002;
    qint32 kod = -1;
    EXPECT_FALSE(FindKodNepritomnostiDoKonce({nahrada}, 0x08, m_brezen, slozky, kod));
    EXPECT_EQ(kod, 0);
    EXPECT_TRUE(FindKodNepritomnostiDoKonce({davka, nahrada}, 0x08, m_brezen, slozky, kod));
    EXPECT_EQ(kod, 2300);
}

// An item that goes on with the exclusion carried over from the previous month gives no new
// start while the carried exclusion still lasts in the month; once it ended before the month
// the item starts an exclusion of its own.
TEST_F(NepritomnostiMaskaTest, AContinuationOfTheCarriedExclusionGivesNoStart)
{
    CBoMzdyStroj& s = spocitej(3, 2009, 20000);
    sectene(kNemoc);
    const CBoSlozkyStav& slozky = CBoCasovyStav::ProgramovyStav()->GetSlozkyStav();
    CBoPomerMes& mes = *s.m_mesic.FindPomer(1);
    const CBoNeprS dalsi = nemocCast(1, InitDatum(2009, 3, 1), InitDatum(2009, 3, 31), true);
    COleDateTime datum;

    mes.m_pNavazNeprSum = nemocCast(1, InitDatum(2009, 2, 10), InitDatum(2009, 3, 31), true);
    EXPECT_FALSE(FindDatumNepritomnostiPomer(mes, {dalsi}, 0x08, m_brezen, slozky, datum));
    EXPECT_FALSE(datum.IsValidDate());
    // Its end is still found.
    EXPECT_TRUE(FindKonecNepritomnosti({dalsi}, 0x08, m_brezen, slozky, datum));

    // An exclusion of 20 to 22 March not joined to the carried one of 10 February to 15 March.
    mes.m_pNavazNeprSum->konec = InitDatum(2009, 3, 15);
    const CBoNeprS oddelena = nemocCast(2, InitDatum(2009, 3, 20), InitDatum(2009, 3, 22), true);
    ASSERT_TRUE(FindDatumNepritomnostiPomer(mes, {oddelena}, 0x08, m_brezen, slozky, datum));
    EXPECT_EQ(datum, InitDatum(2009, 3, 20));

    mes.m_pNavazNeprSum = nemocCast(1, InitDatum(2009, 2, 10), InitDatum(2009, 2, 28), true);
    ASSERT_TRUE(FindDatumNepritomnostiPomer(mes, {dalsi}, 0x08, m_brezen, slozky, datum));
    EXPECT_EQ(datum, InitDatum(2009, 3, 1));
}
