// A report run that the clerk cancels in its walk, after a complete run of the same report over
// the same firm: the source empties its work table when it opens, so no row of the earlier run
// (perhaps of another period) is left for the print and the exports to give as this run's. One
// source of each kind, each over the small firm of its own fixture, which gives it rows.

#include "DpzvFixture.h"
#include "NemocnyFixture.h"
#include "OznamyCSSZFixture.h"
#include "SocialFixture.h"
#include "UcetnictviFixture.h"
#include "ZdrPojFixture.h"
#include "common/CAoObdobi.h"
#include "reports/CBoZdrojRegistrCSSZ.h"
#include "reports/CBoZdrojSlevaSP.h"
#include "reports/CBoZdrojUcetnictvi.h"
#include "reports/CBoZdrojVypocetDane.h"
#include "reports/CBoZdrojZadostNem.h"
#include "reports/CBoZdrojZdanitPrijmy.h"
#include "reports/CBoZdrojeTovarna.h"
#include "reports/CZulpasZdrojeSestav.h"
#include "support/ZaznamZruseni.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>

namespace {

// A run of the report `m_kodLst` over the fixture's employees in `m_obdobiBehu`, with the
// progress (and its Storno) given; by the program's factory of sources unless `m_tovarnaBehu`
// holds one.
template <class Fixture> class BehZdroje : public Fixture
{
protected:
    void spustitBeh(CBoPrubehSeZrusenim* prubeh)
    {
        CZulpasZdrojeSestav beh(*this->m_stav, &this->m_sestavy, *this->m_beh);
        if (m_tovarnaBehu)
            beh.SetTovarna(*m_tovarnaBehu);
        beh.SetPrubeh(prubeh);
        beh.AddZdroj(m_kodLst);
        beh.RunForVyber(m_obdobiBehu, this->m_ids, 0, 0, 1, 1);
        beh.ReleaseZdroje();
    }

    quint16 m_kodLst = 0;
    CAoObdobi m_obdobiBehu = CAoObdobi(3, 2010);
    std::optional<CBoZdrojeTovarna> m_tovarnaBehu;
};

// Each kind below: its work table, and the data and report definition that give its source
// rows.

class SocialniPojisteni : public BehZdroje<SocialFixture>
{
protected:
    static constexpr const char* kTabulka = "ZSEST_SOCIAL";
    void pripravit()
    {
        mesic(3, 2007);
        pojistenec({"Novák", "8001011234", 20000, kSocialSpravaA});
        m_kodLst = kSocialLst;
        m_obdobiBehu = m_obdobi;
    }
};

class ZdravotniPojisteni : public BehZdroje<ZdrPojFixture>
{
protected:
    static constexpr const char* kTabulka = "ZSEST_ZDRAV";
    void pripravit()
    {
        pojistovny();
        pojistenec({"Novák", "Jan", "8001011234", 20000, kZpVzp, "", false});
        m_kodLst = kLstPrehledZP;
    }
};

class RegistrPojistencu : public BehZdroje<OznamyCSSZFixture>
{
protected:
    static constexpr const char* kTabulka = "ZSEST_REGISTRCSSZ";
    void pripravit()
    {
        m_kodLst = 43;
        m_obdobiBehu = CAoObdobi(6, 2008);
        sql(QStringLiteral("INSERT INTO ORGANIZACE (firma_id, org_id, druh, nazev, misto) "
                           "VALUES (1, 50, 3, 'OSSZ', 'Kladno')"));
        definice(m_kodLst, CBoZdrojRegistrCSSZ::kKodData);
        m_stav->SetKonfigObdobi(1, 2008, 1, 2008, 6, 2008, 0, 0, 0, 0, 0, 0);
        definuj(kPlat, 1, 0x01 | 0x08 | 0x10 | 0x40, m_obdobiBehu);
        CBoMzdyStroj& s = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        s.NovyPracovnik();
        s.m_pracovnik.prijmeni = QStringLiteral("Nový");
        s.m_pracovnik.jmeno = QStringLiteral("Jan");
        s.m_pracovnik.rodne_cislo = QStringLiteral("8002021115");
        s.m_pracovnik.nema_rodcis = 0;
        CAoPracPomerS pomer(1);
        pomer.praczac = InitDatum(2008, 6, 16);
        pomer.SetNemPojZac(pomer.praczac);
        pomer.SetZdrPojZac(pomer.praczac);
        ulozitPojistence(pomer, 50, 2008);
        // Without a dialog: every relation with the initial choice.
        RegisterZdrojRegistrCSSZ(m_tovarnaBehu.emplace(), nullptr);
    }
};

class SlevaPojistneho : public BehZdroje<VyplatniceFixture>
{
protected:
    static constexpr const char* kTabulka = "ZSEST_SLEVY_SOCP";
    void pripravit()
    {
        m_kodLst = 45;
        datumyVyplat();
        definice(m_kodLst, CBoZdrojSlevaSP::kKodData);
        zamestnanec({"Novák", "Jan", "1", 20000});
    }
};

class ZdanitelnePrijmy : public BehZdroje<DpzvFixture>
{
protected:
    static constexpr const char* kTabulka = "ZSEST_DAN_PRIJMY";
    void pripravit()
    {
        m_kodLst = 14;
        datumyDpzv(false);
        definice(m_kodLst, CBoZdrojZdanitPrijmy::kKodData);
        zamestnanec({"Novák", "Jan", "3", 20000});
        urady();
    }
};

class VypocetDane : public BehZdroje<DpzvFixture>
{
protected:
    static constexpr const char* kTabulka = "ZSEST_VYP_DANE";
    void pripravit()
    {
        m_kodLst = 15;
        datumyDpzv(false);
        definice(m_kodLst, CBoZdrojVypocetDane::kKodData);
        // As the parameter sheet saves line 1: the settlement item not demanded where the
        // year's row names its settlement month.
        m_stav->AddTransRef();
        m_data.SaveSestavaNastaveni(m_kodLst, 1, 0, 0, false, QString(), QStringLiteral("1"),
                                    false);
        m_stav->CommitTrans();
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().LoadNastaveni(-1);
        zuctovany2009(zamestnanec({"Novák", "Jan", "3", 20000}));
    }
};

class ZadostONemocenske : public BehZdroje<NemocnyFixture>
{
protected:
    static constexpr const char* kTabulka = "ZSEST_ZAD_NEM";
    // Each claim is written as it is made: a Storno keeps those of the run before it, so the
    // earlier run's rows are told apart by a mark in this column.
    static constexpr const char* kZnacka = "trideni";
    void pripravit()
    {
        m_kodLst = 83;
        definice(m_kodLst, CBoZdrojZadostNem::kKodData);
        nemocny("Nováková", {nemocCast(1, InitDatum(2010, 3, 22), InitDatum(2010, 3, 31), true)});
    }
};

// The accounting batch keeps the postings of the employees done before the Storno.
class UcetniDavka : public BehZdroje<UcetnictviFixture>
{
protected:
    static constexpr const char* kTabulka = "ZSEST_DAVKA_UCETNI";
    static constexpr const char* kZnacka = "radek_text";
    void pripravit()
    {
        m_kodLst = medium(2);
        dvaZamestnanci();
        RegisterZdrojUcetnictvi(m_tovarnaBehu.emplace());
    }
};

template <class Druh> class ZrusenyBehZdroje : public Druh
{
protected:
    qint32 radku()
    {
        return this
            ->value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE firma_id=1 AND "
                                   "uzivatel_id=7")
                        .arg(QString::fromLatin1(Druh::kTabulka)))
            .toInt();
    }
};

using DruhyZdroju =
    ::testing::Types<SocialniPojisteni, ZdravotniPojisteni, RegistrPojistencu, SlevaPojistneho,
                     ZdanitelnePrijmy, VypocetDane, ZadostONemocenske, UcetniDavka>;
TYPED_TEST_SUITE(ZrusenyBehZdroje, DruhyZdroju);

TYPED_TEST(ZrusenyBehZdroje, LeavesNoRowsOfTheEarlierRun)
{
    ASSERT_NO_FATAL_FAILURE(this->pripravit());
    this->spustitBeh(nullptr);
    const qint32 celkem = this->radku();
    ASSERT_GT(celkem, 0);
    if constexpr (requires { TypeParam::kZnacka; })
        this->sql(QStringLiteral("UPDATE %1 SET %2='dřívější'")
                      .arg(QLatin1String(TypeParam::kTabulka), QLatin1String(TypeParam::kZnacka)));
    // The clerk's Storno at the walk's first look.
    QStringList zaznam;
    ZaznamZruseni storno(zaznam, 1, ZaznamZruseni::Pocitat::Dotazy);
    this->spustitBeh(&storno);
    ASSERT_TRUE(zaznam.contains(QStringLiteral("cancel")));
    if constexpr (requires { TypeParam::kZnacka; }) {
        EXPECT_LE(this->radku(), celkem);
        EXPECT_EQ(this->value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2='dřívější'")
                                  .arg(QLatin1String(TypeParam::kTabulka),
                                       QLatin1String(TypeParam::kZnacka)))
                      .toInt(),
                  0);
    } else {
        EXPECT_EQ(this->radku(), 0);
    }
}

// The annual tax computations of a run stopped after its first employee: the earlier run's
// rows are gone and none of the stopped run's stays, not even the computed employee's, so no
// part of a run is later printed or exported as if it were the whole.
class ZrusenyVypocetDane : public ZrusenyBehZdroje<VypocetDane>
{
};

TEST_F(ZrusenyVypocetDane, AStopAfterTheFirstEmployeeKeepsNoneOfItsRows)
{
    ASSERT_NO_FATAL_FAILURE(pripravit());
    zuctovany2009(zamestnanec({"Svoboda", "Petr", "3", 25000}));
    spustitBeh(nullptr);
    ASSERT_EQ(radku(), 2);
    QStringList zaznam;
    ZaznamZruseni storno(zaznam, 2, ZaznamZruseni::Pocitat::Dotazy);
    spustitBeh(&storno);
    ASSERT_TRUE(zaznam.contains(QStringLiteral("cancel"))) << zaznam.join(u' ').toStdString();
    EXPECT_EQ(radku(), 0);
}

} // namespace

// The social- and health-insurance overviews of a run stopped after its first employee: their
// rows are written together when the run ends, so none of the stopped run's stays, not even
// the first employee's, which an overview printed or exported afterwards would give as the
// firm's whole month.
class DruhySocial : public SocialniPojisteni
{
protected:
    void druhy() { pojistenec({"Svoboda", "8102021235", 25000, kSocialSpravaA}); }
};

class DruhyZdravotni : public ZdravotniPojisteni
{
protected:
    void druhy() { pojistenec({"Svoboda", "Petr", "8102021235", 25000, kZpVzp, "", false}); }
};

template <class Druh> class ZrusenyPoPrvnim : public ZrusenyBehZdroje<Druh>
{
};

using PrehledyPojisteni = ::testing::Types<DruhySocial, DruhyZdravotni>;
TYPED_TEST_SUITE(ZrusenyPoPrvnim, PrehledyPojisteni);

TYPED_TEST(ZrusenyPoPrvnim, AStopAfterTheFirstEmployeeKeepsNoneOfItsRows)
{
    ASSERT_NO_FATAL_FAILURE(this->pripravit());
    this->druhy();
    this->spustitBeh(nullptr);
    ASSERT_EQ(this->radku(), 2);
    QStringList zaznam;
    ZaznamZruseni storno(zaznam, 2, ZaznamZruseni::Pocitat::Dotazy);
    this->spustitBeh(&storno);
    ASSERT_TRUE(zaznam.contains(QStringLiteral("cancel"))) << zaznam.join(u' ').toStdString();
    EXPECT_EQ(this->radku(), 0);
}
