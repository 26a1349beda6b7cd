// The built-in reports of a month printed as the report view prints them, on a firm, a
// department and employees with long names: on no page is a text drawn over another, clipped
// by its cell, or a label of the program shortened.

#include "../reports/ZdrPojFixture.h"
#include "RozvrzeniFixture.h"
#include "platform/PrintfFormat.h"
#include "reports/CBoZdrojZdrPoj.h"
#include "reports/CZulpasZdrojeSestav.h"

#include <gtest/gtest.h>

namespace {

// Employees insured with an insurer of a long name, enough for a second page of the lists,
// half of them paid in cash and half to accounts.
class RozvrzeniSestavTest : public DlouheNazvy<ZdrPojFixture>
{
protected:
    void SetUp() override
    {
        DlouheNazvy::SetUp();
        sql(QStringLiteral(
            "INSERT INTO ORGANIZACE (firma_id, org_id, druh, nazev, zkratka, misto, ico_kod) "
            "VALUES (1, 111, 2, 'Všeobecná zdravotní pojišťovna České republiky', 'VZP', "
            "'Praha', '111')"));
        qint64 cislo = 8001010001;
        for (int i = 0; i < 48; ++i) {
            const QByteArray prijmeni = QStringLiteral("Novotná-Procházková%1").arg(i).toUtf8();
            const QByteArray rc = rodneCislo(cislo);
            PojistenecZP z{prijmeni.constData(),
                           "Marie Alžběta",
                           rc.constData(),
                           20000 + 1000 * i,
                           kZpVzp,
                           rc.constData(),
                           false};
            // Every other one started in the month, which the notice of changes to the insurer
            // lists; the others have worked since 2005.
            if (i % 2 == 0)
                z.zacatek = InitDatum(2010, 3, 1);
            const qint32 id = pojistenec(z);
            if (i % 2 == 1)
                naUcet(id, QStringLiteral("7700%1").arg(i));
        }
    }
};

TEST_F(RozvrzeniSestavTest, TheRecapitulation)
{
    const QStringList c = chyby(5, 3, {});
    EXPECT_TRUE(c.isEmpty()) << c.join(QLatin1Char('\n')).toStdString();
}

TEST_F(RozvrzeniSestavTest, ThePayoutListWithItsCount)
{
    const QStringList c = chyby(16, 12, QStringLiteral("5000"));
    EXPECT_TRUE(c.isEmpty()) << c.join(QLatin1Char('\n')).toStdString();
}

TEST_F(RozvrzeniSestavTest, ThePaySlips)
{
    const QStringList c = chyby(
        12, 8, QStringLiteral("2\n1\n4\n32\n36\n80\n23\n45\n50\n50\n25\n0\n0\n1\n27\n30\n27\n"));
    EXPECT_TRUE(c.isEmpty()) << c.join(QLatin1Char('\n')).toStdString();
}

// Payees without insurers, whose payments would need accounts of their own.
class RozvrzeniPrikazuTest : public DlouheNazvy<VyplatniceFixture>
{
protected:
    void SetUp() override
    {
        DlouheNazvy::SetUp();
        datumyVyplat();
        for (int i = 0; i < 14; ++i) {
            const QByteArray prijmeni = QStringLiteral("Novotná-Procházková%1").arg(i).toUtf8();
            naUcet(zamestnanec({prijmeni.constData(), "Marie Alžběta", "1", 20000 + 1000 * i, 0}),
                   QStringLiteral("77%1").arg(i));
        }
    }
};

// The order in each of its forms: 0 two collective orders a page, 1 and 3 the banks' own
// forms, 2 the collective and single orders.
class RozvrzeniFormularuPrikazuTest : public RozvrzeniPrikazuTest,
                                      public ::testing::WithParamInterface<int>
{
};

TEST_P(RozvrzeniFormularuPrikazuTest, TheCollectivePaymentOrder)
{
    const QStringList c = chyby(10, 7, QStringLiteral("\n1\n%1\n").arg(GetParam()));
    EXPECT_GE(m_stran, 1);
    EXPECT_TRUE(c.isEmpty()) << c.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Formulare, RozvrzeniFormularuPrikazuTest, ::testing::Values(0, 1, 2, 3));

// The control list of the orders, made by the run of the payments as the advances' run makes
// them.
class RozvrzeniKontrolyPrikazuTest : public RozvrzeniPrikazuTest
{
protected:
    void spustitSestavu(quint16 kod) override
    {
        definice(10, 7);
        CZulpasZdrojeSestav beh(*m_stav, &m_sestavy, *m_beh);
        beh.AddZdroj(10);
        beh.AddZdroj(kod);
        beh.RunForVyber(CAoObdobi(3, 2010), m_ids, 0, 1, 1, 1);
        beh.ReleaseZdroje();
    }
};

TEST_F(RozvrzeniKontrolyPrikazuTest, TheControlListOfTheOrders)
{
    zkontrolovat(11);
}

// Employees paid regular advances and an extraordinary one in the month, for the advances'
// payout list and the list of the extraordinary advances.
class RozvrzeniZalohTest : public DlouheNazvy<VyplatniceFixture>,
                           public ::testing::WithParamInterface<quint16>
{
protected:
    void SetUp() override
    {
        DlouheNazvy::SetUp();
        datumyVyplat();
        for (int i = 0; i < 30; ++i) {
            const QByteArray prijmeni = QStringLiteral("Novotná-Procházková%1").arg(i).toUtf8();
            Zamestnanec z{prijmeni.constData(), "Marie Alžběta", "1", 20000 + 1000 * i};
            z.zaloha = 5000 + 10 * i;
            z.mimoradna = 1000 + i;
            zamestnanec(z);
        }
    }
};

TEST_P(RozvrzeniZalohTest, PrintsWithoutOverlapsOrCutTexts)
{
    zkontrolovat(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Zalohy, RozvrzeniZalohTest, ::testing::Values(20, 21));

TEST_F(RozvrzeniSestavTest, TheHealthInsurersList)
{
    const QStringList c = chyby(3, CBoZdrojZdrPoj::kKodData, {});
    EXPECT_GE(m_stran, 1);
    EXPECT_TRUE(c.isEmpty()) << c.join(QLatin1Char('\n')).toStdString();
}

// The bank's answer to the change of its accounts read in as the exchange import reads it: each
// employee's account change logged in the information on changes of the bulk processing, under
// the employee's long name.
class RozvrzeniImportuCSTest : public RozvrzeniSestavTest
{
protected:
    void spustitSestavu(quint16) override
    {
        const CAoObdobi obdobi = CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi();
        const COleDateTime datum(obdobi.rok, obdobi.mesic, 1, 0, 0, 0);
        m_data.BeginVyuctZmeny(kSeznam, kData, true);
        int i = 0;
        for (const qint32 id : m_ids) {
            const QString stary = QStringLiteral("19-77000%1").arg(i, 4, 10, QLatin1Char('0'));
            const QString novy = QStringLiteral("2700%1").arg(i++, 6, 10, QLatin1Char('0'));
            m_data.AddVyuctZmenaPrac(
                kSeznam, id, m_data.GetPracovnikJmeno(id), QString::number(id),
                platform::formatPrintf(platform::tr(kZmenaUctu), {stary, novy}), datum);
        }
        m_data.EndVyuctZmeny(kData);
    }

    static constexpr quint16 kSeznam = 37;
    static constexpr quint16 kData = 28;
    static constexpr int kZmenaUctu = 5970;
};

TEST_F(RozvrzeniImportuCSTest, TheInformationOnChangesOfTheBulkProcessing)
{
    zkontrolovat(37);
}

// Every relation described as the new relation's wizard describes it ("(1) Pracovní poměr"),
// some employees with a second relation: the health insurer's overview of 2010 prints the
// description in its narrow column whole.
class RozvrzeniPopisuPomeruTest : public RozvrzeniSestavTest
{
protected:
    void SetUp() override
    {
        RozvrzeniSestavTest::SetUp();
        qint64 cislo = 7001010001;
        for (int i = 0; i < 4; ++i) {
            const QByteArray prijmeni = QStringLiteral("Dvořáková-Šťastná%1").arg(i).toUtf8();
            const QByteArray rc = rodneCislo(cislo);
            PojistenecZP z{prijmeni.constData(),
                           "Marie Alžběta",
                           rc.constData(),
                           15000,
                           kZpVzp,
                           rc.constData(),
                           false};
            z.mzda2 = 4000 + 100 * i;
            pojistenec(z);
        }
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        for (const qint32 id : m_ids) {
            ASSERT_EQ(s.OpenPracovnik(id), 0);
            for (CAoPracPomerS& pomer : s.m_pomery)
                pomer.pompopis = QStringLiteral("(%1) Pracovní poměr").arg(pomer.cislo_pp);
            ASSERT_TRUE(s.SavePracovnik());
            s.ClosePracovnik();
        }
    }
};

TEST_F(RozvrzeniPopisuPomeruTest, TheHealthInsurersOverviewPrintsTheRelationsDescriptionWhole)
{
    zkontrolovat(100);
    // Each description whole, on one line or (too long for the column) on two.
    int popisy = 0;
    for (const auto& [strana, texty] : m_strany)
        for (const CAoTistenyText& t : texty) {
            if (t.text.startsWith(u'(') && t.text.contains(QStringLiteral("Pracovní")))
                ++popisy;
            if (t.text.contains(QStringLiteral("Pracovní")) ||
                t.text.contains(QStringLiteral("poměr"))) {
                EXPECT_FALSE(t.Zkraceny()) << rozvrzeni::popis(strana, t).toStdString();
            }
        }
    // 48 + 4 employees, 4 of them with a second relation.
    EXPECT_EQ(popisy, 56);
}

// The built-in reports of the reports list that the fixture's month gives pages, each printed
// with its built-in data code, kind and parameters. Not here: the reports of other years or
// periods, of notices, certificates and filings for single employees (their own tests print
// them), and the sheets for the tax office's e-filing (files only).
class RozvrzeniVestavenychTest : public RozvrzeniSestavTest,
                                 public ::testing::WithParamInterface<quint16>
{
};

TEST_P(RozvrzeniVestavenychTest, PrintsWithoutOverlapsOrCutTexts)
{
    zkontrolovat(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Sestavy, RozvrzeniVestavenychTest,
                         ::testing::Values(3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 16, 18, 28, 31, 33, 41,
                                           42, 45, 46, 48, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60,
                                           61, 62, 63, 75, 77, 78, 80, 82, 91, 92, 94, 98, 99, 100,
                                           102));

} // namespace
