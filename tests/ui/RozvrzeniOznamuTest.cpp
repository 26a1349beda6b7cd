// The notices of the social security administration, made from the March 2010 the program
// computed and stored for employees who start and leave in it, printed as the
// report view prints them on a firm and a department with long names: no text drawn over
// another, clipped by its cell, or a label of the program shortened.

#include "../reports/OznamyCSSZFixture.h"
#include "RozvrzeniFixture.h"
#include "common/Datum.h"
#include "common/DatumInline.h"

#include <gtest/gtest.h>

namespace {

constexpr qint32 kOsszRozvrzeni = 50;

// Four employees who start on 16 March 2010 and two who leave on 31 March, all assigned to the
// district office.
class RozvrzeniOznamuTest : public DlouheNazvy<OznamyCSSZFixture>,
                            public ::testing::WithParamInterface<quint16>
{
protected:
    void SetUp() override
    {
        DlouheNazvy::SetUp();
        sql(QStringLiteral("INSERT INTO ORGANIZACE (firma_id, org_id, druh, nazev, misto, dic) "
                           "VALUES (1, 50, 3, 'Okresní správa sociálního zabezpečení', "
                           "'Žďár nad Sázavou', '123456789012')"));
        datumyVyplat();
        qint64 cislo = 8001010001;
        for (int i = 0; i < 6; ++i) {
            CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
            s.NovyPracovnik();
            s.m_pracovnik.prijmeni = QStringLiteral("Novotná-Procházková%1").arg(i);
            s.m_pracovnik.jmeno = QStringLiteral("Marie Alžběta");
            s.m_pracovnik.rodne_cislo = QString::fromLatin1(rodneCislo(cislo));
            s.m_pracovnik.nema_rodcis = 0;
            CAoPracPomerS pomer(1);
            pomer.praczac = i < 4 ? InitDatum(2010, 3, 16) : InitDatum(2005, 1, 1);
            if (i >= 4)
                pomer.prackon = InitDatum(2010, 3, 31);
            pomer.SetNemPojZac(pomer.praczac);
            pomer.SetZdrPojZac(pomer.praczac);
            ulozitPojistence(pomer, kOsszRozvrzeni, 2010);
        }
    }
};

// The notices of the start and the end, on plain paper (81) and printed into their form (90).
TEST_P(RozvrzeniOznamuTest, PrintsWithoutOverlapsOrCutTexts)
{
    zkontrolovat(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Oznamy, RozvrzeniOznamuTest, ::testing::Values(81, 90));

// The same March settled and paid out: the pension record sheets of the two who left, on plain
// paper (84) and printed into their form (93).
class RozvrzeniListuDuchodovehoPojisteniTest : public RozvrzeniOznamuTest
{
protected:
    void SetUp() override
    {
        RozvrzeniOznamuTest::SetUp();
        uzavritBrezen();
    }
};

TEST_P(RozvrzeniListuDuchodovehoPojisteniTest, PrintsWithoutOverlapsOrCutTexts)
{
    zkontrolovat(GetParam());
}

INSTANTIATE_TEST_SUITE_P(EvidencniListy, RozvrzeniListuDuchodovehoPojisteniTest,
                         ::testing::Values(84, 93));

} // namespace
