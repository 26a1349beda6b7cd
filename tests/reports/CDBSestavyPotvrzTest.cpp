// The certificates for the health insurers and of the social insurance bases: a run's pages
// per relation, read back one page at a time.

#include "reports/stores/CDBSestavyPotvrz.h"

#include "VyplatniceFixture.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoException.h"
#include "db/CDaoZulpasDataCasti.h"
#include "reports/stores/CDBSestavyPrijemSSP.h"

#include <gtest/gtest.h>

namespace {

using ZapisZP = CAoPotvrzZapis<CAoPotvrzZPRadek>;
using ZapisSP = CAoPotvrzZapis<CAoPotvrzSPRadek>;

class CDBSestavyPotvrzTest : public VyplatniceFixture
{
protected:
    CDBSestavyPotvrz m_potvrz{m_sestavy};
};

TEST_F(CDBSestavyPotvrzTest, ARunsPagesAreReadBackPerRelationAndPage)
{
    // Relation 1 of employee 4 on two pages (insurers 111 and 207 on the first), relation 2 on
    // one.
    m_potvrz.WritePotvrzZP(
        {{4, QStringLiteral("Adam"), {1, 1, "111", 20000, 2700, "207", 5000, 675}},
         {4, QStringLiteral("Adam"), {1, 2, "111", 18000, 2430, {}, 0, 0}},
         {4, QStringLiteral("Adam"), {2, 1, "201", 8000, 1080, {}, 0, 0}}});
    m_potvrz.WritePotvrzSP({{4, QStringLiteral("Adam"), {1, 1, "A", 20000, 5000}}});
    CAoPotvrzZPRadek zp;
    ASSERT_TRUE(m_potvrz.LoadPotvrzZP(4, 1, 1, zp));
    EXPECT_EQ(zp.zdravA_kod, QStringLiteral("111"));
    EXPECT_EQ(zp.zdravB_zak, 5000);
    EXPECT_EQ(zp.zdravB_poj, 675);
    ASSERT_TRUE(m_potvrz.LoadPotvrzZP(4, 1, 2, zp));
    EXPECT_EQ(zp.zdravA_zak, 18000);
    EXPECT_TRUE(zp.zdravB_kod.isEmpty());
    ASSERT_TRUE(m_potvrz.LoadPotvrzZP(4, 2, 1, zp));
    EXPECT_EQ(zp.zdravA_kod, QStringLiteral("201"));
    // No such page: the record is emptied, not left with the last page's values.
    EXPECT_FALSE(m_potvrz.LoadPotvrzZP(4, 2, 2, zp));
    EXPECT_TRUE(zp.zdravA_kod.isEmpty());
    EXPECT_EQ(zp.zdravA_zak, 0);
    CAoPotvrzSPRadek sp;
    ASSERT_TRUE(m_potvrz.LoadPotvrzSP(4, 1, 1, sp));
    EXPECT_EQ(sp.soc_kod, QStringLiteral("A"));
    EXPECT_EQ(sp.soc_poj, 5000);
    // The next run's open removes the rows of the firm and user; its rows follow.
    m_potvrz.OpenPotvrzZP();
    m_potvrz.WritePotvrzZP({{5, QStringLiteral("Bílá"), {1, 1, "111", 1000, 135, {}, 0, 0}}});
    EXPECT_FALSE(m_potvrz.LoadPotvrzZP(4, 1, 1, zp));
    EXPECT_TRUE(m_potvrz.LoadPotvrzZP(5, 1, 1, zp));
}

TEST_F(CDBSestavyPotvrzTest, ARefusedRowIsShownAndTheOtherRowsAreWritten)
{
    sql(QStringLiteral("CREATE TRIGGER potvrz_odmitnout BEFORE INSERT ON ZSEST_POTVRZ_SP WHEN "
                       "NEW.pracovnik_id = 5 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    m_handler.errors.clear();
    EXPECT_NO_THROW(m_potvrz.WritePotvrzSP({{5, QStringLiteral("Bílá"), {1, 1, "A", 2, 2}},
                                            {4, QStringLiteral("Adam"), {1, 1, "A", 1, 1}}}));
    EXPECT_FALSE(m_handler.errors.empty());
    CAoPotvrzSPRadek sp;
    EXPECT_FALSE(m_potvrz.LoadPotvrzSP(5, 1, 1, sp));
    ASSERT_TRUE(m_potvrz.LoadPotvrzSP(4, 1, 1, sp));
    EXPECT_EQ(sp.soc_zak, 1);
    m_handler.errors.clear();
}

} // namespace

namespace {

CAoPotvDavSSPRadek potvDav(const char* prijmeni, const char* jmeno, int mesic, qint32 prijem)
{
    CAoPotvDavSSPRadek r;
    r.prijmeni = QString::fromUtf8(prijmeni);
    r.jmeno = QString::fromUtf8(jmeno);
    r.rodne_cislo = QStringLiteral("8001011234");
    r.dateOd = InitDatum(2009, mesic, 1);
    r.dateDo = InitDatum(2009, mesic, 28);
    r.zdanit_prij_zavcin = prijem;
    return r;
}

TEST_F(CDBSestavyPotvrzTest, IncomeDocumentsArePerListCodeEmployeeAndPeriod)
{
    constexpr quint16 kMesicni = 85;
    constexpr quint16 kRocni = 87;
    m_potvrz.WritePotvDavSSP(kRocni, {{7, potvDav("Zelený", "Jan", 1, 1)}});
    // Dvořák's periods written out of order; Čapek before Dvořák in Czech order.
    m_potvrz.WritePotvDavSSP(kMesicni, {{4, potvDav("Dvořák", "Ivo", 3, 30000)},
                                        {4, potvDav("Dvořák", "Ivo", 2, 20000)},
                                        {5, potvDav("Čapek", "Karel", 2, 15000)}});
    std::vector<qint32> pracovnici;
    m_potvrz.LoadPotvDavSSPPracovnici(kMesicni, pracovnici);
    EXPECT_EQ(pracovnici, (std::vector<qint32>{5, 4}));
    std::vector<CAoPotvDavSSPRadek> radky;
    m_potvrz.LoadPotvDavSSP(4, kMesicni, radky);
    ASSERT_EQ(radky.size(), 2u);
    EXPECT_EQ(radky[0].zdanit_prij_zavcin, 20000);
    EXPECT_EQ(radky[1].dateOd, InitDatum(2009, 3, 1));
    CAoPotvDavSSPRadek prvni;
    ASSERT_TRUE(m_potvrz.LoadPotvDavSSPFirst(4, kMesicni, prvni));
    EXPECT_EQ(prvni.zdanit_prij_zavcin, 20000);
    EXPECT_EQ(prvni.rodne_cislo, QStringLiteral("8001011234"));
    // Nobody of another list: the record is emptied.
    EXPECT_FALSE(m_potvrz.LoadPotvDavSSPFirst(4, kRocni, prvni));
    EXPECT_TRUE(prvni.prijmeni.isEmpty());
    m_potvrz.LoadPotvDavSSPPracovnici(kRocni, pracovnici);
    EXPECT_EQ(pracovnici, (std::vector<qint32>{7}));
    // The second reset keeps the person and clears the period.
    CAoPotvDavSSPRadek r = potvDav("Dvořák", "Ivo", 3, 30000);
    r.ResetHodnoty();
    EXPECT_EQ(r.prijmeni, QStringLiteral("Dvořák"));
    EXPECT_EQ(r.zdanit_prij_zavcin, 0);
    EXPECT_EQ(r.dateOd, COleDateTime(0.0));
}

} // namespace

namespace {

// Each user keeps his own run of the confirmations: another user's runs of the same list codes
// and tables neither see nor replace them.
TEST_F(CDBSestavyPotvrzTest, AnotherUsersRunLeavesTheRowsAsTheyAre)
{
    constexpr quint16 kMesicni = 85;
    m_potvrz.WritePotvDavSSP(kMesicni, {{4, potvDav("Dvořák", "Ivo", 3, 30000)}});
    m_potvrz.WritePotvrzSP({{4, QStringLiteral("Adam"), {1, 1, "A", 20000, 5000}}});
    CAoPrijemSSPRadek prijem;
    prijem.pracovnik_id = 4;
    prijem.uplne_jmeno = QStringLiteral("Dvořák Ivo");
    prijem.rok = 2009;
    prijem.prijem_hrmes = 30000;
    CDBSestavyPrijemSSP(m_sestavy).SavePrijemSSP(24, {prijem});

    CBoUzivatelHodnoty druhy;
    druhy.uuzivatel_id = 8;
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(druhy);
    CDBSestavy cizi;
    cizi.Init(DataCelek(m_data), *m_stav);
    CDBSestavyPotvrz ciziPotvrz(cizi);
    std::vector<qint32> pracovnici{99};
    ciziPotvrz.LoadPotvDavSSPPracovnici(kMesicni, pracovnici);
    EXPECT_TRUE(pracovnici.empty());
    CAoPotvrzSPRadek sp;
    EXPECT_FALSE(ciziPotvrz.LoadPotvrzSP(4, 1, 1, sp));
    std::vector<CAoPrijemSSPRadek> radky;
    CDBSestavyPrijemSSP(cizi).LoadPrijemSSP(24, radky);
    EXPECT_TRUE(radky.empty());
    // His own runs, of nobody or of another employee.
    ciziPotvrz.OpenPotvDavSSP(kMesicni);
    ciziPotvrz.WritePotvrzSP({{5, QStringLiteral("Bílá"), {1, 1, "A", 1000, 250}}});
    CDBSestavyPrijemSSP(cizi).SavePrijemSSP(24, {});

    m_potvrz.LoadPotvDavSSPPracovnici(kMesicni, pracovnici);
    EXPECT_EQ(pracovnici, (std::vector<qint32>{4}));
    ASSERT_TRUE(m_potvrz.LoadPotvrzSP(4, 1, 1, sp));
    EXPECT_EQ(sp.soc_zak, 20000);
    EXPECT_FALSE(m_potvrz.LoadPotvrzSP(5, 1, 1, sp));
    CDBSestavyPrijemSSP(m_sestavy).LoadPrijemSSP(24, radky);
    ASSERT_EQ(radky.size(), 1u);
    EXPECT_EQ(radky[0].prijem_hrmes, 30000);
}

} // namespace
