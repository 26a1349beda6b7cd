// The built-in reports of a month printed as the report view prints them, on a firm, a
// department and employees with long names: on no page is a text drawn over another, clipped
// by its cell, or a label of the program shortened.

#include "../reports/ZdrPojFixture.h"
#include "RozvrzeniStran.h"
#include "reports/CBoSestHPrikaz.h"
#include "reports/CBoSestZdrPoj.h"
#include "reports/CBoSestava.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/CZulpasSestavy.h"
#include "reports/SestavyVyplatnic.h"
#include "reports/SestavyZdrPoj.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// The firm and its department renamed to long names, as a fixture's set-up does.
template <class Fixture> class DlouheNazvy : public Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        const QString firma =
            QStringLiteral("Stavební a obchodní družstvo Vysočina Žďár nad Sázavou, s. r. o.");
        this->sql(
            QStringLiteral("UPDATE FIRMA SET firnazev = '%1' WHERE ffirma_id = 1").arg(firma));
        this->sql(QStringLiteral("UPDATE UTVAR SET utvnazev = 'Útvar Útvar1 - výroba a montáže "
                                 "ocelových konstrukcí' WHERE uutvar_id = %1")
                      .arg(Fixture::kUtvar));
        ASSERT_GE(this->m_stav->OpenFirma(1, firma, QString(), 1000, 0), 0);
        Fixture::definujSlozkyBrezna();
    }

    // The report of the code as the built-in definition registers it, printed; the faults.
    QStringList chyby(quint16 kod, quint16 kodData, const QString& parametry)
    {
        this->definice(kod, kodData, parametry);
        this->spustit({kod});
        CBoSestavyTovarna tovarna = CBoSestavyTovarna::Vychozi();
        RegisterSestavyVyplatnic(tovarna, &this->m_sestavy);
        RegisterSestavyZdrPoj(tovarna, &this->m_sestavy);
        RegisterSestavyHPrikazu(tovarna, &this->m_sestavy, [](const QString&) {});
        CZulpasSestavy sestavy(
            [&](quint16 k, const CAoSestParam& param) { return tovarna.CreateSestava(k, param); });
        const CAoSestParam* param = this->m_stav->FindUzivNastaveni(kod);
        EXPECT_NE(param, nullptr);
        if (!param)
            return {QStringLiteral("no definition")};
        sestavy.AddSestava(kod, *param);
        TempFolder slozka;
        const rozvrzeni::Strany strany =
            rozvrzeni::Tisknout(sestavy, slozka.file(QStringLiteral("sestava.pdf")));
        EXPECT_GE(strany.size(), 1u) << kod;
        return rozvrzeni::Chyby(strany);
    }
};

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
            while (cislo % 11 != 0)
                ++cislo;
            const QByteArray prijmeni = QStringLiteral("Novotná-Procházková%1").arg(i).toUtf8();
            const QByteArray rc = QByteArray::number(cislo++);
            const qint32 id = pojistenec({prijmeni.constData(), "Marie Alžběta", rc.constData(),
                                          20000 + 1000 * i, kZpVzp, rc.constData(), false});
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

TEST_F(RozvrzeniPrikazuTest, TheCollectivePaymentOrder)
{
    const QStringList c = chyby(10, 7, QStringLiteral("\n1\n0\n"));
    EXPECT_TRUE(c.isEmpty()) << c.join(QLatin1Char('\n')).toStdString();
}

TEST_F(RozvrzeniSestavTest, TheHealthInsurersList)
{
    const QStringList c = chyby(kLstPrehledZP, CBoZdrojZdrPoj::kKodData, {});
    EXPECT_TRUE(c.isEmpty()) << c.join(QLatin1Char('\n')).toStdString();
}

} // namespace
