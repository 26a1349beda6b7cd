// The record of counted practice of a report run over a firm whose March 2010 the program
// computed and stored: the earlier-practice records of each relation with their texts.

#include "reports/CBoZdrojPraxe.h"

#include "PotvrzeniFixture.h"
#include "common/CAoPomerPraxS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "reports/stores/CDBSestavyPraxe.h"

#include <gtest/gtest.h>

namespace {

class CBoZdrojPraxeTest : public PotvrzeniFixture
{
protected:
    // An employee with two relations of two practice records each, his March computed.
    qint32 sPraxi()
    {
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        s.NovyPracovnik();
        s.m_pracovnik.prijmeni = QStringLiteral("Malá");
        s.m_pracovnik.jmeno = QStringLiteral("Eva");
        s.m_pracovnik.titul_pred = QStringLiteral("Ing.");
        s.m_pracovnik.osobni_cislo = QStringLiteral("42");
        s.m_pomery.clear();
        for (quint16 cislo : {1, 2}) {
            CAoPracPomerS p(cislo);
            p.praczac = InitDatum(2005, 1, 1);
            p.pompopis = cislo == 1 ? QStringLiteral("Hlavní") : QStringLiteral("Vedlejší");
            p.funkce = QStringLiteral("Účetní");
            p.platova_trida = 0x0109; // class 9 in the low byte
            p.platovy_stupen = 4;
            s.m_pomery.push_back(p);
        }
        s.CreatePomerMesice(s.m_mesic);
        for (quint16 cislo : {1, 2}) {
            CBoPomerMes& mes = *s.m_mesic.FindPomer(cislo);
            mes.AddPolozka(celyPolozka(kPlat, 0, 1000000));
            mes.AddPolozka(celyPolozka(6000, 480, 240, 0x0200));
        }
        s.m_mesic.InsertPolozka(celyPolozka(6100, kUtvar, kUtvar));
        s.m_mesic.InsertSrazkaPodleKodu(CBoSrazkaS(celyPolozka(5099, 0)));
        const qint32 id = UlozitOtevritSpocitat(s);
        EXPECT_TRUE(s.SavePracovnik());
        // The practice records as the data service stores those of the practice form.
        m_stav->AddTransRef();
        for (const CAoPracPomerS& p : s.m_pomery)
            for (quint16 i : {1, 2}) {
                CAoPomerPraxS praxe(i, QStringLiteral("Dřívější zaměstnavatel"), QString(),
                                    QString(), InitDatum(quint16(1990 + 2 * i + p.cislo_pp), 1, 1),
                                    InitDatum(quint16(1990 + 2 * i + p.cislo_pp), 12, 31), 0, 0,
                                    quint16(300 + i), 1);
                praxe.znacka = 1; // marked as the form marks a period to be stored
                m_data.InsertPomerPraxe(1, id, p, praxe);
            }
        m_stav->CommitTrans();
        s.ClosePracovnik();
        m_ids.insert(id);
        return id;
    }
};

} // namespace

TEST_F(CBoZdrojPraxeTest, EachRelationsRecordsAreNumberedWithTheTextsBesideThem)
{
    const qint32 id = sPraxi();
    definice(49, CBoZdrojPraxe::kKodData);
    spustitPotvrzeni(49, nullptr);
    std::vector<CAoPraxeRadek> radky;
    CDBSestavyPraxe(m_sestavy).LoadPraxe(radky);
    ASSERT_EQ(radky.size(), 4u);
    const std::pair<quint16, qint16> klice[] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(radky[i].pracovnik_id, id);
        EXPECT_EQ(radky[i].pomer_id, klice[i].first);
        EXPECT_EQ(radky[i].poradi, klice[i].second);
    }
    // Relation 1's second record: 1 January to 31 December 1995 (1990 + 2 x 2 + 1), 302 days.
    EXPECT_EQ(radky[1].praxe_zac, InitDatum(1995, 1, 1));
    EXPECT_EQ(radky[1].praxe_kon, InitDatum(1995, 12, 31));
    EXPECT_EQ(radky[1].delka_dny, 302);
    EXPECT_EQ(radky[1].kratit_vzdel, 1);
    // Personal number, name with titles, relation / function, department, class, grade and the
    // education that has no record.
    EXPECT_EQ(radky[0].uplne_jmeno,
              QString::fromUtf8("42\nIng. Eva Malá\nHlavní / Účetní\nVýroba\n9\n4\n\n"));
    EXPECT_EQ(radky[2].uplne_jmeno.section(QLatin1Char('\n'), 2, 2),
              QString::fromUtf8("Vedlejší / Účetní"));
    EXPECT_EQ(radky[0].trideni, QString::fromUtf8("Malá\nEva\n42\n"));

    // A second run replaces the rows instead of adding to them.
    spustitPotvrzeni(49, nullptr);
    CDBSestavyPraxe(m_sestavy).LoadPraxe(radky);
    EXPECT_EQ(radky.size(), 4u);
}

// One relation's rows by their order, appended to what the list holds: relation 2's rows are
// not among relation 1's, and a second reading adds them again.
TEST_F(CBoZdrojPraxeTest, TheRowsOfOneRelationAreAppendedInOrder)
{
    const qint32 id = sPraxi();
    definice(49, CBoZdrojPraxe::kKodData);
    spustitPotvrzeni(49, nullptr);
    std::vector<CAoPraxeRadek> radky;
    CDBSestavyPraxe(m_sestavy).ReadPPomerPraxe(id, 1, radky);
    ASSERT_EQ(radky.size(), 2u);
    EXPECT_EQ(radky[0].poradi, 1);
    EXPECT_EQ(radky[1].poradi, 2);
    EXPECT_EQ(radky[1].praxe_zac, InitDatum(1995, 1, 1));
    CDBSestavyPraxe(m_sestavy).ReadPPomerPraxe(id, 2, radky);
    ASSERT_EQ(radky.size(), 4u);
    EXPECT_EQ(radky[2].pomer_id, 2);
    EXPECT_EQ(radky[3].poradi, 2);
    CDBSestavyPraxe(m_sestavy).ReadPPomerPraxe(id + 1, 1, radky);
    EXPECT_EQ(radky.size(), 4u);
}

// The database refuses relation 1's second record: the refusal is shown and the employee's
// other three records are still written.
TEST_F(CBoZdrojPraxeTest, ARefusedRecordIsShownAndTheOtherRecordsAreWritten)
{
    sPraxi();
    definice(49, CBoZdrojPraxe::kKodData);
    sql(QStringLiteral("CREATE TRIGGER praxe_odmitnout BEFORE INSERT ON ZSEST_PPOMER_PRAXE WHEN "
                       "NEW.pomer_id = 1 AND NEW.poradi = 2 BEGIN SELECT RAISE(ABORT, 'refused'); "
                       "END"));
    m_handler.errors.clear();
    EXPECT_NO_THROW(spustitPotvrzeni(49, nullptr));
    EXPECT_FALSE(m_handler.errors.empty());
    m_handler.errors.clear();
    std::vector<CAoPraxeRadek> radky;
    CDBSestavyPraxe(m_sestavy).LoadPraxe(radky);
    ASSERT_EQ(radky.size(), 3u);
    EXPECT_EQ(radky[0].poradi, 1);
    EXPECT_EQ(radky[1].pomer_id, 2);
    EXPECT_EQ(radky[2].pomer_id, 2);
}
