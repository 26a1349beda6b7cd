#include "forms/CBoKRodprisWiz.h"

#include "ProhlaseniFixture.h"
#include "common/CAoRodinaS.h"
#include "common/MesicniPriznaky.h"

#include <gtest/gtest.h>

namespace {

using RodprisTest = ProhlaseniTest;

// A new child as the clerk fills it in the declaration of April 2010.
void vyplnitDite(CBoKRodprisWiz& w, const QString& rodCislo)
{
    w.m_strRodCislo = rodCislo;
    w.m_strPrijmeni = QStringLiteral("Nováková");
    w.m_strJmeno = QStringLiteral("Eva");
}

// A new child: the birth number 055601/0004 carries 1 June 2005 and a girl (month + 50); the
// claim runs from the declaration's April to the proposed December, value 1, or 2 with the
// ZTP/P card, which the saved record keeps as kind 2. Stored, it comes back from the database.
TEST_F(RodprisTest, ANewChildIsStoredWithItsClaim)
{
    struct Pripad
    {
        qint32 ztpp;
        quint8 druh;
        int hodnota;
    };
    for (const Pripad p : {Pripad{0, CAoRodinaS::kDite, 1}, Pripad{1, CAoRodinaS::kDiteZtpp, 2}}) {
        SCOPED_TRACE(p.ztpp);
        stroj().m_rodina.clear();
        CBoKRodprisWiz w(nullptr, 0, {});
        w.InitProhlaseni(nullptr, nullptr, CAoRodinaS::kDite, CAoObdobi(4, 2010));
        EXPECT_EQ(w.m_bUplatnit, 1);
        EXPECT_EQ(w.m_konec, COleDateTime(2010, 12, 1, 0, 0, 0));
        vyplnitDite(w, QStringLiteral("0556010004"));
        w.m_bZtpp = p.ztpp;
        w.AfterLoad();
        EXPECT_EQ(w.m_datumNarozeni, COleDateTime(2005, 6, 1, 0, 0, 0));
        EXPECT_EQ(w.m_nPohlavi, CBoKRodprisWiz::kPohlaviZena);
        const int h = p.hodnota;
        EXPECT_EQ(mesice(w.m_nMaska), (Mesice{0, 0, 0, h, h, h, h, h, h, h, h, h}));
        ASSERT_EQ(w.Validate(0), 0);
        ASSERT_EQ(w.Save(0), 0);
        ASSERT_NE(w.GetCislo(), 0);
        EXPECT_EQ(w.IsUplatnit(), 1);
        EXPECT_EQ(w.GetMesicDo(), 12);

        stroj().SetStav(CBoMzdyStroj::kStavHotovo);
        ASSERT_TRUE(stroj().SavePracovnik());
        const qint32 id = stroj().GetPracovnikId();
        stroj().ClosePracovnik();
        ASSERT_EQ(stroj().OpenPracovnik(id), 0);
        const auto pos = stroj().FindPolozkaId(w.GetCislo());
        ASSERT_NE(pos, stroj().m_rodina.end());
        EXPECT_EQ(pos->pomer, p.druh);
        EXPECT_EQ(pos->rodcislo_ico, QStringLiteral("0556010004"));
        EXPECT_EQ(pos->prijmeni_nazev, QStringLiteral("Nováková"));
        EXPECT_EQ(pos->pohlavi, CBoKRodprisWiz::kPohlaviZena);
        EXPECT_EQ(pos->sniz_dan.mesic, 12);
        EXPECT_EQ(pos->sniz_dan.rok, 2010);
    }
}

// A child without a surname is refused by the engine's check (15002) and nothing is stored.
TEST_F(RodprisTest, AChildWithoutASurnameIsRefused)
{
    CBoKRodprisWiz w(nullptr, 0, {});
    w.InitProhlaseni(nullptr, nullptr, CAoRodinaS::kDite, CAoObdobi(4, 2010));
    vyplnitDite(w, QStringLiteral("0506010010"));
    w.m_strPrijmeni.clear();
    w.AfterLoad();
    EXPECT_EQ(w.Validate(0), 15002);
    EXPECT_TRUE(stroj().m_rodina.empty());
}

// The claim's last month against the processed year 2010: none or a past year gives neither
// a claim nor a month; a later year claims to December; the year itself to its month.
TEST_F(RodprisTest, TheClaimEndGivesTheLastMonth)
{
    struct Pripad
    {
        COleDateTime konec;
        qint32 uplatnit;
        int mesicDo;
    };
    const Pripad pripady[] = {
        {InitDatumNull(), 0, 0},
        {COleDateTime(2009, 5, 1, 0, 0, 0), 0, 0},
        {COleDateTime(2011, 2, 1, 0, 0, 0), 1, 12},
        {COleDateTime(2010, 8, 1, 0, 0, 0), 1, 8},
    };
    for (const Pripad& p : pripady) {
        CBoKRodprisWiz w(nullptr, 0, {});
        w.m_bUplatnit = 1;
        w.m_konec = p.konec;
        EXPECT_EQ(w.IsUplatnit(), p.uplatnit) << p.mesicDo;
        EXPECT_EQ(w.GetMesicDo(), p.mesicDo);
    }
}

// A school keeps its postcode in the record's titles-after field and has no birth date of its
// own; the claim to August 2010 gives April to August claimed and the rest of the year off.
TEST_F(RodprisTest, ASchoolIsStoredWithItsAddress)
{
    CBoKRodprisWiz w(nullptr, 0, {});
    w.InitProhlaseni(nullptr, nullptr, CAoRodinaS::kSkola, CAoObdobi(4, 2010));
    w.m_strPrijmeni = QStringLiteral("Gymnázium");
    w.m_strJmeno = QStringLiteral("Brno");
    w.m_strPsc = QStringLiteral("60200");
    w.m_konec = COleDateTime(2010, 8, 1, 0, 0, 0);
    w.AfterLoad();
    EXPECT_EQ(mesice(w.m_nMaska), (Mesice{0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0}));
    ASSERT_EQ(w.Validate(0), 0);
    ASSERT_EQ(w.Save(0), 0);
    const auto pos = stroj().FindPolozkaId(w.GetCislo());
    ASSERT_NE(pos, stroj().m_rodina.end());
    EXPECT_EQ(pos->pomer, CAoRodinaS::kSkola);
    EXPECT_EQ(pos->titul_za, QStringLiteral("60200"));
    EXPECT_EQ(pos->jmeno, QStringLiteral("Brno"));

    // Opened again, it shows what was stored.
    CBoKRodprisWiz znovu(nullptr, 0, {});
    znovu.InitProhlaseni(nullptr, &*pos, 0, CAoObdobi(4, 2010));
    EXPECT_EQ(znovu.m_nDruh, CAoRodinaS::kSkola);
    EXPECT_EQ(znovu.m_strPsc, QStringLiteral("60200"));
    EXPECT_EQ(znovu.GetMesicDo(), 8);
}

} // namespace
