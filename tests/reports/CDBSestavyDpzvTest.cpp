// The work tables of the employer's annual tax settlements written and read back on the data
// set's SQLite file: what each row writes, what the readers merge and lay over, and the time of
// a large run's rows against raw inserts.

#include "reports/stores/CDBSestavyDpzv.h"

#include "SestavyFirmyFixture.h"
#include "bench/BenchSqlite.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataZaklad.h"
#include "payroll/core/CBoUzivatel.h"
#include "reports/stores/CDBSestavy.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <cstdio>

namespace {

using DpzvG = CDBSestavyDpzv::keyDpzvG;
using DpzvM = CDBSestavyDpzv::keyDpzvM;
using DpzvE = CDBSestavyDpzv::keyDpzvE;

class DpzvStoreTest : public SestavyFirmyTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SestavyFirmyTest::SetUp());
        uzivatel(7);
    }

    void uzivatel(qint32 id)
    {
        prihlasitUzivatele(id);
        m_sestavy.Init(DataCelek(m_data), *m_stav);
    }

    static CAoDpzv2VetaO mesic(qint16 m, qint32 urad, qint32 k02, qint32 k03, qint32 odvedeno)
    {
        CAoDpzv2VetaO o(DpzvM(m, urad, 0));
        o.d_srazeno = InitDatum(2010, quint16(m % 100 + 1), 12);
        o.kc_dpzi02 = k02;
        o.kc_dpzi03 = k03;
        o.kc_odvedeno = odvedeno;
        return o;
    }

    CDBSestavy m_sestavy;
};

TEST_F(DpzvStoreTest, TheRowsOfTheSettlementOfEmploymentIncomeAndTheirReaders)
{
    CDBSestavyDpzv::DpzvD2Zapisy z;
    z.rok = 2010;
    // Two employees in March: 1 950 and 3 000 withheld, one of them remitting -50 net; the
    // office's row lays its columns 3 and remitted over them. February has the office row only.
    z.vetyO.push_back({11, mesic(1003, 5, 1950, 1950, 1950)});
    CAoDpzv2VetaO zaporny = mesic(1003, 5, 3000, 3000, -5000);
    zaporny.kc_dpzi05a = 8000; // column 8: 3000 - 8000 < 0
    z.vetyO.push_back({12, zaporny});
    z.vetyO.push_back({0, mesic(1003, 5, 0, 4950, 4900)});
    z.vetyO.push_back({0, mesic(1002, 5, 0, 700, 700)});
    // A header without a valid period is not written.
    CAoDpzv2VetaD d(DpzvG(5, 0));
    d.PridejMesic(1003, 100, 0);
    z.vetyD = {d, CAoDpzv2VetaD(DpzvG(5, 1))};
    CAoDpzv2VetaB b(DpzvG(5, 0));
    b.naz_vykonu = QString(50, QLatin1Char('V')); // cut to the form's 40 characters
    b.poc_zam = 1;
    z.vetyB = {{11, b}, {12, b}};
    CAoDpzv2VetaC c(DpzvG(5, 0));
    c.k_stat = QStringLiteral("SK");
    c.prijmeni = QString(50, QLatin1Char('P')); // kept whole
    c.mes_zuct[2] = 1;
    c.kc_prijmy = 20000;
    z.vetyC = {{11, c}};
    CAoDpzv2VetaE e1(DpzvE(1001, 1003, 1, 5, 0));
    e1.PridejOpravu(InitDatum(2010, 2, 12), InitDatum(2010, 4, 12), 300);
    CAoDpzv2VetaE e2(DpzvE(1001, 1003, 1, 5, 0));
    e2.PridejOpravu(InitDatum(2010, 2, 15), InitDatum(2010, 4, 10), 200);
    z.vetyE = {{11, e1}, {12, e2}};
    CAoDpzv2VetaG g(DpzvM(1003, 5, 0));
    g.PridejPreplatky(-300, 100);
    z.vetyG = {g};
    CDBSestavyDpzv(m_sestavy).InsertDpzvD2(z);

    std::vector<CAoTLong<DpzvG>> pary;
    CDBSestavyDpzv(m_sestavy).ReadPocetFuorgVyuctgrRok(2010, CDBSestavyDpzv::DpzvTabulka::D2VetaO,
                                                       pary);
    ASSERT_EQ(pary.size(), 1u);
    EXPECT_EQ(pary[0].GetCislo(), 4);

    std::vector<CAoDpzv2VetaO> o;
    CDBSestavyDpzv(m_sestavy).ReadDpzv2VetaO(2010, DpzvG(5, 0), o);
    ASSERT_EQ(o.size(), 2u);
    EXPECT_EQ(o[0].mesic, 1003);
    EXPECT_EQ(o[0].kc_dpzi02, 4950); // the employees'
    EXPECT_EQ(o[0].kc_dpzi03, 4950); // the office's
    // Column 8 per row: 1 950 and 3 000 - 8 000 = -5 000; their sum -3 050 reads as 0.
    EXPECT_EQ(o[0].kc_dpzi08, 0);
    EXPECT_EQ(o[0].kc_odvedeno, 4900); // the office's
    EXPECT_EQ(o[1].mesic, 1002);       // a month of the office row alone comes last
    EXPECT_EQ(o[1].kc_dpzi03, 700);
    EXPECT_EQ(o[1].kc_dpzi02, 0);

    std::vector<CAoDpzv2VetaD> hlavicky;
    CDBSestavyDpzv(m_sestavy).ReadDpzv2VetaD(2010, DpzvG(5, 0), hlavicky);
    ASSERT_EQ(hlavicky.size(), 1u);
    EXPECT_EQ(hlavicky[0].poc_zam[2], 1);
    CDBSestavyDpzv(m_sestavy).ReadDpzv2VetaD(2010, DpzvG(5, 1), hlavicky);
    EXPECT_TRUE(hlavicky.empty());

    std::vector<CAoDpzv2VetaB> mista;
    CDBSestavyDpzv(m_sestavy).ReadDpzv2VetaB(2010, DpzvG(5, 0), mista);
    ASSERT_EQ(mista.size(), 1u);
    EXPECT_EQ(mista[0].naz_vykonu, QString(40, QLatin1Char('V')));
    EXPECT_EQ(mista[0].poc_zam, 2);

    std::vector<CAoDpzv2VetaC> cizinci;
    CDBSestavyDpzv(m_sestavy).ReadDpzv2VetaC(2010, DpzvG(5, 0), cizinci);
    ASSERT_EQ(cizinci.size(), 1u);
    EXPECT_EQ(cizinci[0].prijmeni, QString(50, QLatin1Char('P')));
    EXPECT_EQ(cizinci[0].mes_zuct[2], 1);
    EXPECT_EQ(cizinci[0].kc_prijmy, 20000);

    // Two rows of the same months and kind merge: the later dates and the sum.
    std::vector<CAoDpzv2VetaE> opravy;
    CDBSestavyDpzv(m_sestavy).ReadDpzv2VetaE(2010, DpzvG(5, 0), opravy);
    ASSERT_EQ(opravy.size(), 1u);
    EXPECT_EQ(opravy[0].kc_castka, 500);
    EXPECT_TRUE(IsDatumEqual(opravy[0].d_puvsraz, InitDatum(2010, 2, 15)));
    EXPECT_TRUE(IsDatumEqual(opravy[0].d_dodsraz, InitDatum(2010, 4, 12)));

    std::vector<CAoDpzv2VetaG> preplatky;
    CDBSestavyDpzv(m_sestavy).ReadDpzv2VetaG(2010, DpzvG(5, 0), preplatky);
    ASSERT_EQ(preplatky.size(), 1u);
    EXPECT_EQ(preplatky[0].uhrnprepl_s, -200);
    EXPECT_EQ(preplatky[0].uhrnprepl_b, 0);

    // Another user's run neither deletes these rows nor sees them.
    uzivatel(8);
    CDBSestavyDpzv(m_sestavy).OpenDpzvD2();
    CDBSestavyDpzv(m_sestavy).ReadPocetFuorgVyuctgrRok(2010, CDBSestavyDpzv::DpzvTabulka::D2VetaO,
                                                       pary);
    EXPECT_TRUE(pary.empty());
    uzivatel(7);
    CDBSestavyDpzv(m_sestavy).ReadPocetFuorgVyuctgrRok(2010, CDBSestavyDpzv::DpzvTabulka::D2VetaO,
                                                       pary);
    EXPECT_EQ(pary.size(), 1u);
}

// The record readers of the identities, the headers and the overpayments whose table the
// database cannot read: the failure is shown and the list is emptied, the sheet or document
// going on without them (the list held an earlier office's rows).
TEST_F(DpzvStoreTest, AnUnreadableTableOfIdentitiesHeadersOrOverpaymentsReadsAsNoRows)
{
    CDBSestavyDpzv::DpzvD2Zapisy z;
    z.rok = 2010;
    CAoDpzv2VetaD d(DpzvG(5, 0));
    d.PridejMesic(1003, 100, 0);
    z.vetyD = {d};
    CAoDpzv2VetaC c(DpzvG(5, 0));
    c.k_stat = QStringLiteral("SK");
    c.mes_zuct[2] = 1;
    z.vetyC = {{11, c}};
    CAoDpzv2VetaG g(DpzvM(1003, 5, 0));
    g.PridejPreplatky(-300, 100);
    z.vetyG = {g};
    CDBSestavyDpzv(m_sestavy).InsertDpzvD2(z);
    const CDBSestavyDpzv cteni(m_sestavy);
    std::vector<CAoDpzv2VetaC> vc;
    std::vector<CAoDpzv2VetaD> vd;
    std::vector<CAoDpzv2VetaG> vg;
    cteni.ReadDpzv2VetaC(2010, DpzvG(5, 0), vc);
    cteni.ReadDpzv2VetaD(2010, DpzvG(5, 0), vd);
    cteni.ReadDpzv2VetaG(2010, DpzvG(5, 0), vg);
    ASSERT_EQ(vc.size() + vd.size() + vg.size(), 3u);
    for (const char* tabulka : {"ZSEST_DPZVD2_VETAC", "ZSEST_DPZVD2_VETAD", "ZSEST_DPZVD2_VETAG"})
        sql(QStringLiteral("ALTER TABLE %1 RENAME TO %1_X").arg(QLatin1String(tabulka)));
    m_handler.errors.clear();
    EXPECT_NO_THROW(cteni.ReadDpzv2VetaC(2010, DpzvG(5, 0), vc));
    EXPECT_NO_THROW(cteni.ReadDpzv2VetaD(2010, DpzvG(5, 0), vd));
    EXPECT_NO_THROW(cteni.ReadDpzv2VetaG(2010, DpzvG(5, 0), vg));
    EXPECT_TRUE(vc.empty());
    EXPECT_TRUE(vd.empty());
    EXPECT_TRUE(vg.empty());
    EXPECT_EQ(m_handler.errors.size(), 3);
    m_handler.errors.clear();
}

// A run of 10 000 employees over twelve months: the monthly rows of the settlement of tax on
// employment income written as the run's finishing step writes them, against raw prepared
// inserts of the same rows.
TEST_F(DpzvStoreTest, DISABLED_BenchmarkAgainstRawInserts)
{
    constexpr int kPracovniku = 10000;
    CDBSestavyDpzv::DpzvD2Zapisy z;
    z.rok = 2010;
    for (int p = 1; p <= kPracovniku; ++p)
        for (qint16 m = 1001; m <= 1012; ++m)
            z.vetyO.push_back({p, mesic(m, 5 + p % 2, 1950, 1950, 1950)});
    QElapsedTimer hodiny;
    hodiny.start();
    CDBSestavyDpzv(m_sestavy).InsertDpzvD2(z);
    const qint64 radky = hodiny.restart();
    // The same rows through SQLite's own interface into a fresh data set, before the raw
    // inserts below add theirs.
    const char* const tabulkySqlite[] = {"ZSEST_DPZVD2_VETAO"};
    const bench::SqliteCas sqlite =
        bench::sqliteZaklad(m_path, m_folder.file(QStringLiteral("sqlite.db")), tabulkySqlite);
    hodiny.restart();
    {
        QSqlDatabase db = m_data.GetDatabase().connection();
        db.transaction();
        QSqlQuery q(db);
        q.prepare(QStringLiteral(
            "INSERT INTO ZSEST_DPZVD2_VETAO (firma_id,uzivatel_id,pracovnik_id,rok,vyuctgr,"
            "fuorg_id,mesic,d_srazeno,kc_dpzi02,kc_dpzi03,kc_dpzi04,kc_dpzi05,kc_dpzi05a,"
            "kc_dpzi05b,kc_dpzi06,kc_dpzi07,kc_dpzi08,d_odvedeno,kc_odvedeno) VALUES "
            "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
        for (const auto& [p, o] : z.vetyO) {
            const QVariantList hodnoty = {
                1, 8, p, 2010, 0, o.fuorg_id, o.mesic, QStringLiteral("2010-02-12"), 1950, 1950,
                0, 0, 0, 0,    0, 0,          1950,    QStringLiteral("2010-02-12"), 1950};
            for (int j = 0; j < hodnoty.size(); ++j)
                q.bindValue(j, hodnoty[j]);
            ASSERT_TRUE(q.exec());
        }
        db.commit();
    }
    const qint64 surove = hodiny.elapsed();
    std::printf("settlement rows %lld ms, raw inserts %lld ms, ratio %.2f\n",
                static_cast<long long>(radky), static_cast<long long>(surove),
                surove > 0 ? double(radky) / double(surove) : 0.0);
    bench::vypsatPomerSqlite("settlement rows", double(radky), sqlite);
    std::vector<CAoTLong<DpzvG>> pary;
    CDBSestavyDpzv(m_sestavy).ReadPocetFuorgVyuctgrRok(2010, CDBSestavyDpzv::DpzvTabulka::D2VetaO,
                                                       pary);
    ASSERT_EQ(pary.size(), 2u);
    EXPECT_EQ(pary[0].GetCislo() + pary[1].GetCislo(), kPracovniku * 12);
}

} // namespace
