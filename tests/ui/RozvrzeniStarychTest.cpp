// The built-in reports of the months before 2009 (the social insurance overviews, the register
// of the insured, the pension record sheet's entry form and the confirmation of taxable income
// in their forms of those years) and of 2009 (the attachment on the extraordinary premium
// discount, the year's tax returns), printed as the report view prints them on a firm and a
// department with long names: no text drawn over another, clipped by its cell, or a label of
// the program shortened.

#include "../reports/PojistenciLetFixture.h"
#include "../reports/SocialFixture.h"
#include "RozvrzeniFixture.h"
#include "reports/CZulpasZdrojeSestav.h"

#include <gtest/gtest.h>

namespace {

// January 2008: employees of two offices of social security, enough for a second page.
class RozvrzeniDo2008Test : public DlouheNazvy<SocialFixture>,
                            public ::testing::WithParamInterface<quint16>
{
protected:
    void SetUp() override
    {
        DlouheNazvy::SetUp();
        mesic(1, 2008);
        qint64 cislo = 8001010001;
        for (int i = 0; i < 30; ++i) {
            const QByteArray prijmeni = QStringLiteral("Novotná-Procházková%1").arg(i).toUtf8();
            const QByteArray rc = rodneCislo(cislo);
            pojistenec({prijmeni.constData(), rc.constData(), 20000 + 1000 * i,
                        i % 2 == 0 ? kSocialSpravaA : kSocialSpravaB});
        }
    }

    // The run over the fixture's month.
    void spustitSestavu(quint16 kod) override
    {
        CZulpasZdrojeSestav beh(*m_stav, &m_sestavy, *m_beh);
        beh.AddZdroj(kod);
        beh.RunForVyber(m_obdobi, m_ids, 0, 0, 1, 1);
        beh.ReleaseZdroje();
    }
};

TEST_P(RozvrzeniDo2008Test, PrintsWithoutOverlapsOrCutTexts)
{
    zkontrolovat(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Do2008, RozvrzeniDo2008Test, ::testing::Values(1, 2, 14, 38, 39, 43, 44));

// The months from December 2008 to January 2010 computed and closed by the program, the
// extraordinary discounts of January to July 2009 claimed in August: the attachment of August's
// premium overview, on plain paper (96) and printed into its form (97).
class RozvrzeniSlevy2009Test : public DlouheNazvy<PojistenciLetFixture>,
                               public ::testing::WithParamInterface<quint16>
{
protected:
    void spustitSestavu(quint16 kod) override { spustitV(kod, CAoObdobi(8, 2009)); }
};

TEST_P(RozvrzeniSlevy2009Test, PrintsWithoutOverlapsOrCutTexts)
{
    zkontrolovat(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Slevy2009, RozvrzeniSlevy2009Test, ::testing::Values(96, 97));

// The same months, the year's filings made in January 2010 over the closed 2009: the employer's
// yearly return of the advance tax (65), its attachment of the employees by place of work (66)
// and the return of the tax withheld at the special rate (70).
class RozvrzeniVyuctovani2009Test : public RozvrzeniSlevy2009Test
{
protected:
    void spustitSestavu(quint16 kod) override { spustitV(kod, CAoObdobi(1, 2010)); }
};

TEST_P(RozvrzeniVyuctovani2009Test, PrintsWithoutOverlapsOrCutTexts)
{
    zkontrolovat(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Vyuctovani2009, RozvrzeniVyuctovani2009Test,
                         ::testing::Values(65, 66, 70));

// Bílá a resident of Slovakia (item 5 of the firm's country list) as her yearly tax record of
// 2009 names it with her Slovak tax number and address, entered in January 2010: the
// attachment of the non-resident taxpayers.
class RozvrzeniNerezidentuTest : public RozvrzeniVyuctovani2009Test
{
protected:
    void SetUp() override
    {
        RozvrzeniVyuctovani2009Test::SetUp();
        m_stav->AddTransRef();
        m_data.InsertUzivCiselnik(1, 2, 5, QStringLiteral("Slovensko"), QStringLiteral("SK"),
                                  QString(), 0);
        m_stav->CommitTrans();
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        ASSERT_EQ(s.OpenPracovnik(id("Bílá")), 0);
        s.m_pracovnik.obcan_kod = 2 * 256 + 5;
        if (!s.GetDanRok(2009))
            s.AddDanRokVlastni(2009, false);
        ASSERT_NE(s.GetDanRok(2009), nullptr);
        qint32 adresa = 0;
        ASSERT_EQ(s.AddAdresa(adresa, 703, QStringLiteral("Banská Bystrica"),
                              QStringLiteral("Radvaň"), 1234, 0,
                              QStringLiteral("Tajovského nábrežie"), 56, QChar(),
                              QStringLiteral("97401"), QString(), false, false),
                  0);
        s.GetDanRok(2009)->SetRezident(QStringLiteral("1234567890"), 2 * 256 + 5, adresa);
        ASSERT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
    }
};

TEST_F(RozvrzeniNerezidentuTest, TheAttachmentOfTheNonResidents)
{
    zkontrolovat(67);
}

} // namespace
