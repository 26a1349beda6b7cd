// The rows of a block of employees read ahead: each employee's select answered from the block
// gives the rows, values and order of his own select, rows changed after the block was read
// (also by another employee's save, also undone by a rollback) come from the database again,
// and the block ends with its transaction.

#include "db/CDaoBlokPracovniku.h"

#include "ZamestnanciTestSupport.h"
#include "common/CAoPracPomerS.h"
#include "common/CBoMzdaS.h"
#include "db/CDaoException.h"
#include "db/CDaoHodnota.h"
#include "db/CDaoODBCDatabase.h"
#include "db/CDaoSqlText.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/CDaoZulpasDataVytvor.h"
#include "db/recordsets/CDaoPPomer.h"
#include "db/recordsets/CiselnikRecordsets.h"
#include "db/recordsets/MesicniPolozkyRecordsets.h"
#include "db/recordsets/PracRecordsets.h"

#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sqlite3.h>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr quint16 kLeden = 901;
constexpr quint16 kUnor = 902;
constexpr quint16 kBrezen = 903;

// Which select of one employee's rows a case opens.
struct BlokDotaz
{
    const char* nazev;
    std::function<std::unique_ptr<CDaoODBCRecordset>(CDaoZulpasDataPrihlaseni&, qint32 pracovnik)>
        otevri;
};

template <class Recordset>
std::unique_ptr<CDaoODBCRecordset> blokMesic(CDaoZulpasDataPrihlaseni& data, qint32 pracovnik,
                                             quint16 mesic)
{
    auto rs = std::make_unique<Recordset>(&data.GetDatabase());
    data.OpenByPracovnikMesic(*rs, 1, pracovnik, mesic);
    return rs;
}

const BlokDotaz kBlokDotazy[] = {
    {"MZDA of March",
     [](CDaoZulpasDataPrihlaseni& d, qint32 p) { return blokMesic<CDaoMzda>(d, p, kBrezen); }},
    {"MZDA of February",
     [](CDaoZulpasDataPrihlaseni& d, qint32 p) { return blokMesic<CDaoMzda>(d, p, kUnor); }},
    {"MZDA of January",
     [](CDaoZulpasDataPrihlaseni& d, qint32 p) { return blokMesic<CDaoMzda>(d, p, kLeden); }},
    {"DAN of March",
     [](CDaoZulpasDataPrihlaseni& d, qint32 p) { return blokMesic<CDaoDan>(d, p, kBrezen); }},
    {"PPOMER",
     [](CDaoZulpasDataPrihlaseni& d, qint32 p) -> std::unique_ptr<CDaoODBCRecordset> {
         auto rs = std::make_unique<CDaoPPomer>(&d.GetDatabase());
         d.OpenByPracovnik(*rs, 1, p);
         return rs;
     }},
    {"PRAC",
     [](CDaoZulpasDataPrihlaseni& d, qint32 p) -> std::unique_ptr<CDaoODBCRecordset> {
         auto rs = std::make_unique<CDaoPrac>(&d.GetDatabase());
         d.OpenByPPracovnik(*rs, 1, p);
         return rs;
     }},
};

class BlokPracovnikuTest : public DataSetTest
{
protected:
    // Employees 100 to 103 and 200. 103 has a relation and nothing in the month tables. The
    // rows go in out of their index order (codes falling, employees and months interleaved),
    // so that a block read in another order than the employee's own select shows.
    void SetUp() override
    {
        DataSetTest::SetUp();
        for (const qint32 p : {100, 101, 102, 103, 200}) {
            sql(QStringLiteral("INSERT INTO PRAC (firma_id, ppracovnik_id, prijmeni, "
                               "pocitane_obdobi) VALUES (1, %1, 'P%1', 903)")
                    .arg(p));
            for (const int pp : {2, 1})
                sql(QStringLiteral("INSERT INTO PPOMER (firma_id, pracovnik_id, cislo_pp, "
                                   "pompopis) VALUES (1, %1, %2, 'Poměr %2')")
                        .arg(p)
                        .arg(pp));
        }
        for (const quint16 kod : {6001, 1200, 1000}) {
            for (const quint16 mesic : {kBrezen, kLeden, kUnor}) {
                for (const qint32 p : {102, 200, 100, 101}) {
                    if (p == 101 && mesic == kUnor)
                        continue; // no rows in one month of the previous ones
                    polozka("MZDA", p, mesic, kod, 2, 10 * p + kod);
                    polozka("MZDA", p, mesic, kod, 1, 20 * p + kod);
                    polozka("DAN", p, mesic, quint16(kod + 2000), 1, p);
                }
            }
        }
    }

    void polozka(const char* tabulka, qint32 pracovnik, quint16 mesic, quint16 kod, int cislo,
                 qint32 hodnota)
    {
        // DAN has no relation number.
        const bool pomer = qstrcmp(tabulka, "DAN") != 0;
        sql(QStringLiteral("INSERT INTO %1 (firma_id, pracovnik_id, %2mesic, odkud, kod, cislo, "
                           "hodnota) VALUES (1, %3, %4%5, 0, %6, %7, %8)")
                .arg(QString::fromLatin1(tabulka), pomer ? QStringLiteral("cislo_pp, ") : QString())
                .arg(pracovnik)
                .arg(pomer ? QStringLiteral("1, ") : QString())
                .arg(mesic)
                .arg(kod)
                .arg(cislo)
                .arg(hodnota));
    }

    // Every row the select gives, in its order: each value with its type, and the row id.
    QStringList radky(const BlokDotaz& dotaz, qint32 pracovnik)
    {
        std::unique_ptr<CDaoODBCRecordset> rs = dotaz.otevri(m_data, pracovnik);
        const int sloupcu = int(rs->DescribeColumns().size()) + 1;
        QStringList vysledek;
        for (; !rs->IsEOF(); rs->MoveNext()) {
            QStringList radek;
            for (int i = 0; i < sloupcu; ++i) {
                const QVariant v = rs->GetFieldValue(i);
                radek << QString::fromLatin1(v.typeName()) + u':' +
                             (v.isNull() ? QStringLiteral("NULL") : v.toString());
            }
            vysledek << radek.join(u',');
        }
        return vysledek;
    }

    // What the database holds now, past any block.
    QStringList zDatabaze(const BlokDotaz& dotaz, qint32 pracovnik)
    {
        CDaoODBCDatabase& databaze = m_data.GetDatabase();
        CDaoZdrojRadku* zdroj = databaze.GetZdrojRadku();
        databaze.SetZdrojRadku(nullptr);
        const QStringList vysledek = radky(dotaz, pracovnik);
        databaze.SetZdrojRadku(zdroj);
        return vysledek;
    }

    // Every employee's rows of each select, as the database gives them.
    std::map<std::pair<const BlokDotaz*, qint32>, QStringList>
    ulozeneRadky(std::initializer_list<const BlokDotaz*> dotazy)
    {
        std::map<std::pair<const BlokDotaz*, qint32>, QStringList> ulozene;
        for (const BlokDotaz* dotaz : dotazy)
            for (const qint32 p : m_blok)
                ulozene[{dotaz, p}] = zDatabaze(*dotaz, p);
        return ulozene;
    }

    // Each employee's rows of the select as he reads them himself, the block's employees all.
    std::map<qint32, QStringList> radkyBloku(const BlokDotaz& dotaz)
    {
        std::map<qint32, QStringList> vysledek;
        for (const qint32 p : m_blok)
            vysledek[p] = radky(dotaz, p);
        return vysledek;
    }

    qint64 prikazu() const { return m_data.GetDatabase().GetStatementCount(); }

    const QList<qint32> m_blok{100, 101, 102, 103};
};

TEST_F(BlokPracovnikuTest, EachEmployeeGetsTheRowsOfHisOwnSelectFromOneSelectOfTheBlock)
{
    for (const BlokDotaz& dotaz : kBlokDotazy) {
        SCOPED_TRACE(dotaz.nazev);
        std::map<qint32, QStringList> ocekavane = radkyBloku(dotaz);
        ASSERT_FALSE(ocekavane[100].isEmpty());

        CDaoTransScopeGuard transakce(m_data.GetTransScope());
        m_data.GetTransScope().BeginTrans();
        CDaoBlokPracovniku blok(m_data.GetDatabase(), 1, m_blok);
        const qint64 pred = prikazu();
        for (const qint32 p : m_blok) {
            SCOPED_TRACE(p);
            EXPECT_EQ(radky(dotaz, p), ocekavane[p]);
        }
        // One select for the block; every employee, also one without rows, from it.
        EXPECT_EQ(prikazu() - pred, 1);
        EXPECT_EQ(radky(dotaz, 101), ocekavane[101]);
        EXPECT_EQ(prikazu() - pred, 1);
    }
    EXPECT_TRUE(radky(kBlokDotazy[0], 103).isEmpty());
    EXPECT_TRUE(radky(kBlokDotazy[1], 101).isEmpty());
}

// The block's select names its employees by one bound list: a block of another size, out of
// the employees' order, reads with the text prepared for the first, and gets the same rows.
TEST_F(BlokPracovnikuTest, ABlockOfAnotherSizeReadsWithTheSelectPreparedForTheFirst)
{
    const BlokDotaz& dotaz = kBlokDotazy[0];
    std::map<qint32, QStringList> ocekavane = radkyBloku(dotaz);
    CDaoODBCDatabase& databaze = m_data.GetDatabase();
    CDaoTransScopeGuard transakce(m_data.GetTransScope());
    m_data.GetTransScope().BeginTrans();
    qint64 pripraveno = 0;
    for (const QList<qint32>& pracovnici :
         {QList<qint32>{100, 101}, QList<qint32>{102, 100, 101}}) {
        CDaoBlokPracovniku blok(databaze, 1, pracovnici);
        const qint64 pred = databaze.GetPrepareCount();
        for (const qint32 p : pracovnici) {
            SCOPED_TRACE(p);
            EXPECT_EQ(radky(dotaz, p), ocekavane[p]);
        }
        pripraveno += databaze.GetPrepareCount() - pred;
    }
    EXPECT_EQ(pripraveno, 1);
}

// A list that names an employee twice still gives him his own rows once, from his first place:
// twice over, his save would insert the yearly rows again and fail on their key.
TEST_F(BlokPracovnikuTest, AnEmployeeTheBlockNamesTwiceGetsHisOwnRowsOnce)
{
    for (const BlokDotaz& dotaz : kBlokDotazy) {
        SCOPED_TRACE(dotaz.nazev);
        std::map<qint32, QStringList> ocekavane = radkyBloku(dotaz);
        ASSERT_FALSE(ocekavane[100].isEmpty());

        CDaoTransScopeGuard transakce(m_data.GetTransScope());
        m_data.GetTransScope().BeginTrans();
        const QList<qint32> dvakrat{100, 101, 100, 102};
        CDaoBlokPracovniku blok(m_data.GetDatabase(), 1, dvakrat);
        for (const qint32 p : dvakrat) {
            SCOPED_TRACE(p);
            EXPECT_EQ(radky(dotaz, p), ocekavane[p]);
        }
    }
}

TEST_F(BlokPracovnikuTest, AnEmployeeOrFirmOutsideTheBlockIsReadFromTheDatabase)
{
    const QStringList mimo = radky(kBlokDotazy[0], 200);
    ASSERT_FALSE(mimo.isEmpty());
    CDaoTransScopeGuard transakce(m_data.GetTransScope());
    m_data.GetTransScope().BeginTrans();
    CDaoBlokPracovniku blok(m_data.GetDatabase(), 1, m_blok);
    radky(kBlokDotazy[0], 100);
    const qint64 pred = prikazu();
    EXPECT_EQ(radky(kBlokDotazy[0], 200), mimo);
    EXPECT_EQ(prikazu() - pred, 1);

    CDaoMzda jinaFirma(&m_data.GetDatabase());
    m_data.OpenByPracovnikMesic(jinaFirma, 2, 100, kBrezen);
    EXPECT_TRUE(jinaFirma.IsEOF());
    EXPECT_EQ(prikazu() - pred, 2);
}

// The block answers a select by the employee's value bound to it, whatever the value's type: a
// whole number wider than an employee's id (which cut to 32 bits would be a block employee's)
// and a text read what the database gives for them.
TEST_F(BlokPracovnikuTest, AnEmployeeBoundAsAnotherValueGetsWhatTheDatabaseGives)
{
    const struct
    {
        const char* what;
        QVariant pracovnik;
        bool rows;
    } cases[] = {
        {"a whole number", QVariant(qlonglong(100)), true},
        {"an int", QVariant(int(101)), true},
        {"wider than 32 bits", QVariant((qlonglong(1) << 32) + 100), false},
        {"a text", QVariant(QStringLiteral("102")), true},
        {"a real", QVariant(100.0), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const BlokDotaz dotaz{"MZDA of March", [&c](CDaoZulpasDataPrihlaseni& d, qint32) {
                                  auto rs = std::make_unique<CDaoMzda>(&d.GetDatabase());
                                  CDaoSqlText filtr(
                                      QStringLiteral("[firma_id]=? AND [pracovnik_id]=? AND "
                                                     "[mesic]=? "));
                                  filtr.bindValue(qlonglong(1));
                                  filtr.bindValue(c.pracovnik);
                                  filtr.bindValue(qlonglong(kBrezen));
                                  rs->m_strFilter = filtr;
                                  rs->Open();
                                  return std::unique_ptr<CDaoODBCRecordset>(std::move(rs));
                              }};
        const QStringList ocekavane = radky(dotaz, 0);
        EXPECT_EQ(!ocekavane.isEmpty(), c.rows);
        CDaoTransScopeGuard transakce(m_data.GetTransScope());
        m_data.GetTransScope().BeginTrans();
        CDaoBlokPracovniku blok(m_data.GetDatabase(), 1, m_blok);
        radky(kBlokDotazy[0], 103);
        EXPECT_EQ(radky(dotaz, 0), ocekavane);
    }
}

TEST_F(BlokPracovnikuTest, RowsWrittenAfterTheBlockWasReadComeFromTheDatabase)
{
    CDaoTransScopeGuard transakce(m_data.GetTransScope());
    m_data.GetTransScope().BeginTrans();
    CDaoBlokPracovniku blok(m_data.GetDatabase(), 1, m_blok);
    std::map<std::pair<int, qint32>, QStringList> pred;
    for (int d = 0; d < int(std::size(kBlokDotazy)); ++d)
        for (const qint32 p : m_blok)
            pred[{d, p}] = radky(kBlokDotazy[d], p);

    // The save of employee 100 writes rows of the others, each another way: an added row
    // through the engine's own writer, a changed value, a deleted row, the employee's record
    // (his key is the row id) and a relation moved to an employee outside the block.
    m_data.InsertMzda(1, 101, kBrezen, 1,
                      CBoMzdaS(777, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1500, 1));
    sql(QStringLiteral("UPDATE DAN SET hodnota=5 WHERE pracovnik_id=102 AND mesic=903"));
    sql(QStringLiteral("DELETE FROM MZDA WHERE pracovnik_id=102 AND kod=1000 AND mesic=901"));
    sql(QStringLiteral("UPDATE PRAC SET prijmeni='Nový' WHERE ppracovnik_id=103"));
    sql(QStringLiteral("UPDATE PPOMER SET pracovnik_id=200, cislo_pp=3 WHERE pracovnik_id=103 "
                       "AND cislo_pp=2"));

    const std::set<std::pair<int, qint32>> zmenene{
        {0, 101}, {3, 102}, {2, 102}, {5, 103}, {4, 103}};
    for (int d = 0; d < int(std::size(kBlokDotazy)); ++d) {
        SCOPED_TRACE(kBlokDotazy[d].nazev);
        for (const qint32 p : m_blok) {
            SCOPED_TRACE(p);
            const QStringList ted = radky(kBlokDotazy[d], p);
            EXPECT_EQ(ted, zDatabaze(kBlokDotazy[d], p));
            const std::pair<int, qint32> klic(d, p);
            EXPECT_EQ(ted != pred[klic], zmenene.count(klic) > 0);
        }
    }
    // Rows of employees and tables nobody wrote still come from the block.
    const qint64 pocet = prikazu();
    radky(kBlokDotazy[0], 100);
    radky(kBlokDotazy[3], 101);
    radky(kBlokDotazy[5], 102);
    EXPECT_EQ(prikazu(), pocet);
}

// The program's own writes of an employee's rows (an update and a delete by the key, a delete
// by the key's leading columns), also those whose triggers write another employee's rows of
// the same table the same way, leave every changed row to be read from the database again,
// whether the block read the table before the write or not.
TEST_F(BlokPracovnikuTest, RowsTheProgramsOwnWritesChangeComeFromTheDatabase)
{
    CBoMzdaS mzda;
    mzda.SetZaklad(0, 5, 0, 0, 0);
    mzda.SetKod(1200);
    mzda.SetCislo(1);
    CBoMzdaS nova = mzda;
    nova.SetKod(1300);
    struct Zapis
    {
        const char* nazev;
        const char* spoustec; // made before the block, undone with the case
        std::function<void(CDaoZulpasDataPrihlaseni&)> zapsat;
        std::set<std::pair<int, qint32>> zmenene; // of kBlokDotazy, by the employee
    };
    const Zapis zapisy[] = {
        {"a wage row updated by its key",
         nullptr,
         [&](CDaoZulpasDataPrihlaseni& d) { d.UpdateMzda(1, 102, kBrezen, 1, mzda); },
         {{0, 102}}},
        {"an employee's wage rows deleted by the leading key",
         nullptr,
         [](CDaoZulpasDataPrihlaseni& d) { d.DeleteMzdaPrac(1, 100); },
         {{0, 100}, {1, 100}, {2, 100}}},
        {"a relation updated by its key",
         nullptr,
         [](CDaoZulpasDataPrihlaseni& d) { d.UpdatePomer(1, 103, CAoPracPomerS(2)); },
         {{4, 103}}},
        {"tax rows deleted, a trigger deleting another employee's",
         "CREATE TRIGGER dalsi AFTER DELETE ON DAN WHEN OLD.pracovnik_id=101 BEGIN "
         "DELETE FROM DAN WHERE pracovnik_id=102 AND mesic=903; END",
         [](CDaoZulpasDataPrihlaseni& d) { d.DeleteDanPrac(1, 101); },
         {{3, 101}, {3, 102}}},
        {"a wage row inserted, a trigger inserting another employee's",
         "CREATE TRIGGER dalsi AFTER INSERT ON MZDA WHEN NEW.pracovnik_id=101 BEGIN "
         "INSERT INTO MZDA (firma_id, pracovnik_id, cislo_pp, mesic, odkud, kod, cislo, hodnota) "
         "VALUES (1, 100, 1, 903, 0, 4242, 1, 1); END",
         [&](CDaoZulpasDataPrihlaseni& d) { d.InsertMzda(1, 101, kBrezen, 1, nova); },
         {{0, 101}, {0, 100}}},
    };
    for (const Zapis& zapis : zapisy) {
        SCOPED_TRACE(zapis.nazev);
        for (const bool cistPredem : {true, false}) {
            SCOPED_TRACE(cistPredem ? "read before the write" : "written before any read");
            CDaoTransScopeGuard transakce(m_data.GetTransScope());
            m_data.GetTransScope().BeginTrans();
            if (zapis.spoustec)
                sql(QString::fromUtf8(zapis.spoustec));
            std::map<std::pair<int, qint32>, QStringList> pred;
            for (int d = 0; d < int(std::size(kBlokDotazy)); ++d)
                for (const qint32 p : m_blok)
                    pred[{d, p}] = zDatabaze(kBlokDotazy[d], p);
            CDaoBlokPracovniku blok(m_data.GetDatabase(), 1, m_blok);
            if (cistPredem) {
                for (int d = 0; d < int(std::size(kBlokDotazy)); ++d)
                    for (const qint32 p : m_blok)
                        ASSERT_EQ(radky(kBlokDotazy[d], p), pred[std::make_pair(d, p)]);
            }
            zapis.zapsat(m_data);
            for (int d = 0; d < int(std::size(kBlokDotazy)); ++d) {
                SCOPED_TRACE(kBlokDotazy[d].nazev);
                for (const qint32 p : m_blok) {
                    SCOPED_TRACE(p);
                    const std::pair<int, qint32> klic(d, p);
                    const QStringList ted = radky(kBlokDotazy[d], p);
                    EXPECT_EQ(ted, zDatabaze(kBlokDotazy[d], p));
                    EXPECT_EQ(ted != pred[klic], zapis.zmenene.count(klic) > 0);
                }
            }
        }
    }
}

// A block learns where a table's employee columns lie when it first reads the table: rows
// written before that come as the write left them, and a row written after it, also one of
// the table written last before the read, comes from the database again, while the rows of
// the employees nobody wrote since still come from the block.
TEST_F(BlokPracovnikuTest, RowsWrittenBeforeAndAfterTheBlockFirstReadTheirTableAreAsStored)
{
    const BlokDotaz& brezen = kBlokDotazy[0];
    const BlokDotaz& dane = kBlokDotazy[3];
    const BlokDotaz& pomery = kBlokDotazy[4];
    const BlokDotaz* const dotazy[] = {&brezen, &dane, &pomery};
    CDaoTransScopeGuard transakce(m_data.GetTransScope());
    m_data.GetTransScope().BeginTrans();
    std::map<std::pair<const BlokDotaz*, qint32>, QStringList> pred;
    for (const BlokDotaz* dotaz : dotazy)
        for (const qint32 p : m_blok)
            pred[{dotaz, p}] = zDatabaze(*dotaz, p);
    CDaoBlokPracovniku blok(m_data.GetDatabase(), 1, m_blok);
    const auto porovnat = [&](const std::set<std::pair<const BlokDotaz*, qint32>>& zmenene) {
        for (const BlokDotaz* dotaz : dotazy) {
            SCOPED_TRACE(dotaz->nazev);
            for (const qint32 p : m_blok) {
                SCOPED_TRACE(p);
                const std::pair<const BlokDotaz*, qint32> klic(dotaz, p);
                const QStringList ted = radky(*dotaz, p);
                EXPECT_EQ(ted, zDatabaze(*dotaz, p));
                EXPECT_EQ(ted != pred[klic], zmenene.count(klic) > 0);
                pred[klic] = ted;
            }
        }
    };
    // Before any read through the block: a changed tax row of 102, a relation of 101 moved to
    // 103, and last a deleted wage row of 100.
    sql(QStringLiteral("UPDATE DAN SET hodnota=7 WHERE pracovnik_id=102 AND mesic=903"));
    sql(QStringLiteral("UPDATE PPOMER SET pracovnik_id=103, cislo_pp=5 WHERE pracovnik_id=101 "
                       "AND cislo_pp=2"));
    sql(QStringLiteral("DELETE FROM MZDA WHERE pracovnik_id=100 AND mesic=903 AND kod=1200"));
    porovnat({{&dane, 102}, {&pomery, 101}, {&pomery, 103}, {&brezen, 100}});
    // After the reads: the wage table again, then the relations.
    polozka("MZDA", 101, kBrezen, 1300, 1, 13);
    sql(QStringLiteral("UPDATE PPOMER SET pompopis='Jiný' WHERE pracovnik_id=102"));
    porovnat({{&brezen, 101}, {&pomery, 102}});
    const qint64 pocet = prikazu();
    radky(brezen, 102);
    radky(dane, 101);
    radky(pomery, 100);
    EXPECT_EQ(prikazu(), pocet);
}

// Rows written before the block first read their table, where the block did not know yet
// where its employee columns lie, and then undone by a savepoint without a word, come from the
// database again: a few rows written, or more than the block keeps track of one by one. The
// tables' columns, once read, serve every later block of the open: each case has its own.
class BlokPredPrvnimCtenimTest : public BlokPracovnikuTest
{
protected:
    void zapsatAVratit(bool mnoho)
    {
        const BlokDotaz& brezen = kBlokDotazy[0];
        const BlokDotaz& dane = kBlokDotazy[3];
        CDaoTransScopeGuard transakce(m_data.GetTransScope());
        m_data.GetTransScope().BeginTrans();
        std::map<std::pair<const BlokDotaz*, qint32>, QStringList> puvodni;
        for (const BlokDotaz* dotaz : {&brezen, &dane})
            for (const qint32 p : m_blok)
                puvodni[{dotaz, p}] = zDatabaze(*dotaz, p);
        CDaoBlokPracovniku blok(m_data.GetDatabase(), 1, m_blok);
        {
            CDaoSavepointGuard jednotka(m_data.GetTransScope());
            sql(QStringLiteral("UPDATE DAN SET hodnota=7 WHERE pracovnik_id=102 AND mesic=903"));
            // Many: three thousand wage rows of an employee outside the block first.
            if (mnoho)
                sql(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM "
                                   "n WHERE i<3000) INSERT INTO MZDA (firma_id, pracovnik_id, "
                                   "cislo_pp, mesic, odkud, kod, cislo, hodnota) SELECT 1, 200, "
                                   "1, 903, 0, 1400, i, i FROM n"));
            polozka("MZDA", 101, kBrezen, 1300, 1, 13);
            const QStringList mzdy = puvodni[{&brezen, 101}];
            const QStringList dan = puvodni[{&dane, 102}];
            EXPECT_EQ(radky(brezen, 101).size(), mzdy.size() + 1);
            EXPECT_NE(radky(dane, 102), dan);
            for (const qint32 p : {100, 102})
                radky(brezen, p);
            radky(dane, 101);
        }
        for (const BlokDotaz* dotaz : {&brezen, &dane}) {
            SCOPED_TRACE(dotaz->nazev);
            for (const qint32 p : m_blok) {
                SCOPED_TRACE(p);
                const std::pair<const BlokDotaz*, qint32> klic(dotaz, p);
                EXPECT_EQ(radky(*dotaz, p), puvodni[klic]);
            }
        }
    }
};

TEST_F(BlokPredPrvnimCtenimTest, AFewRowsWrittenAndUndoneAreReadAgain)
{
    zapsatAVratit(false);
}

TEST_F(BlokPredPrvnimCtenimTest, ManyRowsWrittenAndUndoneAreReadAgain)
{
    zapsatAVratit(true);
}

// A block for a walk that only reads tells how many rows an employee's select it has read
// gives (0 for an employee without any, who then needs no select), hands each employee's rows
// over once and reads them from the database when they are asked for again, and knows nothing
// of rows written since; without the mode it tells nothing.
TEST_F(BlokPracovnikuTest, AReadingWalksBlockCountsTheRowsAndHandsThemOverOnce)
{
    CDaoTransScopeGuard transakce(m_data.GetTransScope());
    m_data.GetTransScope().BeginTrans();
    const BlokDotaz& brezen = kBlokDotazy[0];
    std::map<qint32, QStringList> ulozene;
    for (const qint32 p : m_blok)
        ulozene[p] = zDatabaze(brezen, p);
    {
        CDaoBlokPracovniku bezRezimu(m_data.GetDatabase(), 1, m_blok);
        radky(brezen, 100);
        EXPECT_EQ(bezRezimu.PocetRadkuPracovnika("MZDA", "pracovnik_id", 1, 103, kBrezen), -1);
    }
    CDaoBlokPracovniku blok(m_data.GetDatabase(), 1, m_blok);
    blok.SetPocitatRadky(true);
    // Nothing is known before the block has read the table.
    EXPECT_EQ(blok.PocetRadkuPracovnika("MZDA", "pracovnik_id", 1, 101, kBrezen), -1);
    EXPECT_EQ(radky(brezen, 100), ulozene[100]);
    // Employee 101 has six rows in March (three codes, each under two numbers), 103 nothing;
    // another month, another table or another firm is not known, nor an employee outside.
    EXPECT_EQ(blok.PocetRadkuPracovnika("MZDA", "pracovnik_id", 1, 101, kBrezen), 6);
    EXPECT_EQ(blok.PocetRadkuPracovnika("MZDA", "pracovnik_id", 1, 103, kBrezen), 0);
    EXPECT_EQ(blok.PocetRadkuPracovnika("MZDA", "pracovnik_id", 1, 101, kUnor), -1);
    EXPECT_EQ(blok.PocetRadkuPracovnika("DAN", "pracovnik_id", 1, 101, kBrezen), -1);
    EXPECT_EQ(blok.PocetRadkuPracovnika("MZDA", "pracovnik_id", 2, 101, kBrezen), -1);
    EXPECT_EQ(blok.PocetRadkuPracovnika("MZDA", "pracovnik_id", 1, 200, kBrezen), -1);
    // The rows served once; asked again they come from the database, as they are.
    const qint64 pocet = prikazu();
    EXPECT_EQ(radky(brezen, 101), ulozene[101]);
    EXPECT_EQ(prikazu(), pocet);
    EXPECT_EQ(blok.PocetRadkuPracovnika("MZDA", "pracovnik_id", 1, 101, kBrezen), -1);
    EXPECT_EQ(radky(brezen, 101), ulozene[101]);
    EXPECT_GT(prikazu(), pocet);
    // A row written for 102 makes his count unknown.
    EXPECT_EQ(blok.PocetRadkuPracovnika("MZDA", "pracovnik_id", 1, 102, kBrezen), 6);
    m_data.InsertMzda(1, 102, kBrezen, 1,
                      CBoMzdaS(777, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1500, 1));
    EXPECT_EQ(blok.PocetRadkuPracovnika("MZDA", "pracovnik_id", 1, 102, kBrezen), -1);
    EXPECT_EQ(radky(brezen, 102), zDatabaze(brezen, 102));
}

// A walk may ask of the block's employees in another order than the block's, and of its months
// in any order: each answer is the employee's own, counted and handed over as his own select
// gives it, with no select of its own; so is each answer of a walk that does not count.
TEST_F(BlokPracovnikuTest, AWalkAskingOutOfTheBlocksOrderGetsEachEmployeesOwnRows)
{
    CDaoTransScopeGuard transakce(m_data.GetTransScope());
    m_data.GetTransScope().BeginTrans();
    const BlokDotaz& brezen = kBlokDotazy[0];
    const BlokDotaz& unor = kBlokDotazy[1];
    const BlokDotaz& leden = kBlokDotazy[2];
    const BlokDotaz& dan = kBlokDotazy[3];
    std::map<std::pair<const BlokDotaz*, qint32>, QStringList> ulozene =
        ulozeneRadky({&brezen, &unor, &leden, &dan});
    {
        CDaoBlokPracovniku blok(m_data.GetDatabase(), 1, m_blok);
        blok.SetPocitatRadky(true);
        blok.SetMesice(kLeden, kBrezen);
        EXPECT_EQ(radky(brezen, 102), (ulozene[{&brezen, 102}]));
        const qint64 pocet = prikazu();
        // Six rows of each employee and month (three codes under two numbers each), none of
        // 101 in February and none of 103 at all; 102's March rows were handed over.
        struct Pripad
        {
            qint32 pracovnik;
            quint16 mesic;
            qsizetype radku;
        };
        const Pripad pripady[] = {
            {103, kUnor, 0},   {102, kUnor, 6},    {101, kUnor, 0},  {100, kUnor, 6},
            {101, kBrezen, 6}, {102, kBrezen, -1}, {100, kLeden, 6}, {103, kBrezen, 0},
            {101, kLeden, 6},  {100, kBrezen, 6},  {102, kLeden, 6}, {103, kLeden, 0},
        };
        for (const Pripad& pripad : pripady) {
            SCOPED_TRACE(std::to_string(pripad.pracovnik) + " in " + std::to_string(pripad.mesic));
            EXPECT_EQ(blok.PocetRadkuPracovnika("MZDA", "pracovnik_id", 1, pripad.pracovnik,
                                                pripad.mesic),
                      pripad.radku);
        }
        for (const BlokDotaz* dotaz : {&unor, &brezen, &leden}) {
            for (const qint32 p : {103, 101, 100, 102}) {
                if (dotaz == &brezen && p == 102)
                    continue;
                SCOPED_TRACE(std::string(dotaz->nazev) + " of " + std::to_string(p));
                EXPECT_EQ(radky(*dotaz, p), (ulozene[{dotaz, p}]));
            }
        }
        EXPECT_EQ(prikazu(), pocet);
    }
    CDaoBlokPracovniku blok(m_data.GetDatabase(), 1, m_blok);
    EXPECT_EQ(radky(dan, 101), (ulozene[{&dan, 101}]));
    const qint64 pocet = prikazu();
    for (const qint32 p : {103, 102, 100, 101, 102}) {
        SCOPED_TRACE(std::string(dan.nazev) + " of " + std::to_string(p));
        EXPECT_EQ(radky(dan, p), (ulozene[{&dan, p}]));
    }
    EXPECT_EQ(prikazu(), pocet);
}

// A reading walk goes through each employee's months one after another: told the walk's first
// and last month, the block reads them all at the first one asked for in one select of the
// table, and each gives every employee the rows of his own select of the month, in its order;
// a month outside them is read by itself.
TEST_F(BlokPracovnikuTest, AReadingWalksBlockReadsItsMonthsInOneSelect)
{
    CDaoTransScopeGuard transakce(m_data.GetTransScope());
    m_data.GetTransScope().BeginTrans();
    const BlokDotaz& unor = kBlokDotazy[1];
    const BlokDotaz& leden = kBlokDotazy[2];
    std::map<std::pair<const BlokDotaz*, qint32>, QStringList> ulozene =
        ulozeneRadky({&leden, &unor});
    CDaoBlokPracovniku blok(m_data.GetDatabase(), 1, m_blok);
    blok.SetPocitatRadky(true);
    blok.SetMesice(kLeden, kUnor);
    EXPECT_EQ(radky(leden, 100), (ulozene[{&leden, 100}]));
    const qint64 pocet = prikazu();
    // 101 has no rows in February, 103 none at all, 100 six; March comes after the walk's
    // last month, and January of another year is not the walk's.
    EXPECT_EQ(blok.PocetRadkuPracovnika("MZDA", "pracovnik_id", 1, 101, kUnor), 0);
    EXPECT_EQ(blok.PocetRadkuPracovnika("MZDA", "pracovnik_id", 1, 103, kUnor), 0);
    EXPECT_EQ(blok.PocetRadkuPracovnika("MZDA", "pracovnik_id", 1, 100, kUnor), 6);
    EXPECT_EQ(blok.PocetRadkuPracovnika("MZDA", "pracovnik_id", 1, 100, kBrezen), -1);
    EXPECT_EQ(blok.PocetRadkuPracovnika("MZDA", "pracovnik_id", 1, 100, kLeden + 100), -1);
    for (const BlokDotaz* dotaz : {&leden, &unor}) {
        for (const qint32 p : m_blok) {
            if (dotaz == &leden && p == 100)
                continue;
            SCOPED_TRACE(std::string(dotaz->nazev) + " of " + std::to_string(p));
            EXPECT_EQ(radky(*dotaz, p), (ulozene[{dotaz, p}]));
        }
    }
    EXPECT_EQ(prikazu(), pocet);
}

// The block reads each row's employee and month from the select's own columns where it lists
// them, and after them where it does not: either way each employee gets the rows, values and
// columns of his own select, in a walk month by month and in one that reads its months at once.
TEST_F(BlokPracovnikuTest, ASelectListingItsKeysOrNotGetsTheRowsOfItsOwn)
{
    const auto popis = [](const QStringList& sloupce,
                          const std::vector<std::vector<CDaoHodnota>>& radky) {
        QStringList vysledek{sloupce.join(u',')};
        for (const std::vector<CDaoHodnota>& radek : radky) {
            QStringList hodnoty;
            for (const CDaoHodnota& h : radek) {
                const QVariant v = h.JakoVariant();
                hodnoty << QString::fromLatin1(v.typeName()) + u':' +
                               (v.isNull() ? QStringLiteral("NULL") : v.toString());
            }
            vysledek << hodnoty.join(u',');
        }
        return vysledek;
    };
    const auto prikaz = [](const QString& sloupce, qint32 pracovnik, quint16 mesic) {
        CDaoSqlText text(QStringLiteral("SELECT ") + sloupce +
                         QStringLiteral(" FROM [MZDA] WHERE [firma_id]=? AND [pracovnik_id]=? "
                                        "AND [mesic]=?"));
        text.bindValue(1);
        text.bindValue(pracovnik);
        text.bindValue(mesic);
        return text;
    };
    CDaoODBCDatabase& databaze = m_data.GetDatabase();
    CDaoTransScopeGuard transakce(m_data.GetTransScope());
    m_data.GetTransScope().BeginTrans();
    for (const char* seznam :
         {"[kod],[hodnota]", "[pracovnik_id],[kod],[hodnota]", "[mesic],[hodnota],[kod]",
          "[hodnota], [PRACOVNIK_ID] ,[cislo],[Mesic]", "[kod],[mesic] ,[pracovnik_id]"}) {
        const QString sloupce = QString::fromLatin1(seznam);
        std::map<std::pair<qint32, quint16>, QStringList> ocekavane;
        for (const qint32 p : m_blok) {
            for (const quint16 mesic : {kLeden, kUnor}) {
                QStringList nazvy;
                std::vector<std::vector<CDaoHodnota>> radky;
                databaze.RunRead(prikaz(sloupce, p, mesic), nazvy, radky);
                ocekavane[{p, mesic}] = popis(nazvy, radky);
            }
        }
        ASSERT_EQ(ocekavane[std::pair(100, kLeden)].size(), 7);
        for (const bool poMesicich : {false, true}) {
            SCOPED_TRACE(std::string(seznam) + (poMesicich ? ", months at once" : ""));
            CDaoBlokPracovniku blok(databaze, 1, m_blok);
            if (poMesicich) {
                blok.SetPocitatRadky(true);
                blok.SetMesice(kLeden, kUnor);
            }
            const qint64 pred = prikazu();
            for (const quint16 mesic : {kLeden, kUnor}) {
                for (const qint32 p : m_blok) {
                    SCOPED_TRACE(std::to_string(p) + " in " + std::to_string(mesic));
                    QStringList nazvy;
                    std::vector<std::vector<CDaoHodnota>> radky;
                    ASSERT_TRUE(blok.RadkyHodnot(prikaz(sloupce, p, mesic), nazvy, radky));
                    EXPECT_EQ(popis(nazvy, radky), (ocekavane[{p, mesic}]));
                }
            }
            // One select a month, or one for both (and the comparison of the plans).
            EXPECT_EQ(prikazu() - pred, poMesicich ? 3 : 2);
        }
    }
}

// Whether a range of months is looked up as the month is, the first block of a reading walk
// compares once for the schema: the blocks after it read their months by the one select alone,
// and after a change of the schema the next block compares again. Each gets the rows of the
// employees' own selects.
TEST_F(BlokPracovnikuTest, AReadingWalkComparesTheMonthsPlansOncePerSchema)
{
    const BlokDotaz& unor = kBlokDotazy[1];
    const BlokDotaz& leden = kBlokDotazy[2];
    std::map<std::pair<const BlokDotaz*, qint32>, QStringList> ulozene =
        ulozeneRadky({&leden, &unor});
    ASSERT_FALSE((ulozene[{&unor, 100}]).isEmpty());
    // The statements a block's walk through both months runs.
    const auto prochazka = [&] {
        CDaoTransScopeGuard transakce(m_data.GetTransScope());
        m_data.GetTransScope().BeginTrans();
        CDaoBlokPracovniku blok(m_data.GetDatabase(), 1, m_blok);
        blok.SetPocitatRadky(true);
        blok.SetMesice(kLeden, kUnor);
        const qint64 pred = prikazu();
        for (const BlokDotaz* dotaz : {&leden, &unor}) {
            for (const qint32 p : m_blok) {
                SCOPED_TRACE(std::string(dotaz->nazev) + " of " + std::to_string(p));
                EXPECT_EQ(radky(*dotaz, p), (ulozene[{dotaz, p}]));
            }
        }
        return prikazu() - pred;
    };
    // The months' select, and the month's plan and the range's.
    EXPECT_EQ(prochazka(), 3);
    EXPECT_EQ(prochazka(), 1);
    EXPECT_EQ(prochazka(), 1);
    sql(QStringLiteral("CREATE INDEX zulpas_test_mesic ON MZDA (mesic)"));
    EXPECT_EQ(prochazka(), 3);
    EXPECT_EQ(prochazka(), 1);
}

// A table without a row of the block's firm gives every employee no rows and the columns of
// his own select; once it holds a row of the firm, that row's employee gets it.
TEST_F(BlokPracovnikuTest, ATableWithoutARowOfTheFirmGivesEachEmployeeNoRowsAndHisColumns)
{
    sql(QStringLiteral("INSERT INTO RODINA (firma_id, pracovnik_id, cislo_prisl, jmeno) VALUES "
                       "(2, 100, 1, 'Jiná firma')"));
    const auto prikaz = [](qint32 pracovnik) {
        CDaoSqlText text(QStringLiteral("SELECT [jmeno],[cislo_prisl] FROM [RODINA] WHERE "
                                        "[firma_id]=? AND [pracovnik_id]=?"));
        text.bindValue(1);
        text.bindValue(pracovnik);
        return text;
    };
    CDaoODBCDatabase& databaze = m_data.GetDatabase();
    for (const bool sRadkem : {false, true}) {
        SCOPED_TRACE(sRadkem ? "with a row of the firm" : "without");
        if (sRadkem)
            sql(QStringLiteral("INSERT INTO RODINA (firma_id, pracovnik_id, cislo_prisl, jmeno) "
                               "VALUES (1, 102, 3, 'Dcera')"));
        CDaoTransScopeGuard transakce(m_data.GetTransScope());
        CDaoBlokPracovniku blok(databaze, 1, m_blok);
        ASSERT_TRUE(blok.IsPlatny());
        const qint64 pred = prikazu();
        for (const qint32 p : m_blok) {
            SCOPED_TRACE(p);
            QStringList sloupce;
            std::vector<std::vector<CDaoHodnota>> radky;
            ASSERT_TRUE(blok.RadkyHodnot(prikaz(p), sloupce, radky));
            EXPECT_EQ(sloupce,
                      (QStringList{QStringLiteral("jmeno"), QStringLiteral("cislo_prisl")}));
            if (sRadkem && p == 102) {
                ASSERT_EQ(radky.size(), 1u);
                ASSERT_EQ(radky[0].size(), 2u);
                EXPECT_EQ(radky[0][0].JakoVariant(), QVariant(QStringLiteral("Dcera")));
                EXPECT_EQ(radky[0][1].JakoVariant(), QVariant(qlonglong(3)));
            } else {
                EXPECT_TRUE(radky.empty());
            }
        }
        EXPECT_EQ(prikazu() - pred, 1);
    }
}

// The tables a block watches are read once for an open and version of the schema: a table
// made again between two blocks, its employee column now elsewhere, is watched where that
// column lies now.
TEST_F(BlokPracovnikuTest, ATableMadeAgainBetweenTwoBlocksIsWatchedWhereItsEmployeeColumnLies)
{
    const BlokDotaz& pomery = kBlokDotazy[4];
    {
        CDaoTransScopeGuard transakce(m_data.GetTransScope());
        m_data.GetTransScope().BeginTrans();
        CDaoBlokPracovniku blok(m_data.GetDatabase(), 1, m_blok);
        ASSERT_FALSE(radky(pomery, 101).isEmpty());
    }
    // PPOMER again, with the employee column last instead of first, and named in capitals: the
    // block still knows the table as one of employees' rows.
    QStringList sloupce;
    {
        QSqlQuery q = m_data.GetDatabase().Run(
            CDaoSqlText(QStringLiteral("SELECT name FROM pragma_table_info('PPOMER')")));
        while (q.next())
            sloupce << q.value(0).toString();
    }
    ASSERT_EQ(sloupce.indexOf(QStringLiteral("pracovnik_id")), 0);
    sloupce.removeAll(QStringLiteral("pracovnik_id"));
    sloupce << QStringLiteral("pracovnik_id AS PRACOVNIK_ID");
    sql(QStringLiteral("ALTER TABLE PPOMER RENAME TO PPOMER_PUVODNI"));
    sql(QStringLiteral("CREATE TABLE PPOMER AS SELECT %1 FROM PPOMER_PUVODNI")
            .arg(sloupce.join(u',')));

    CDaoTransScopeGuard transakce(m_data.GetTransScope());
    m_data.GetTransScope().BeginTrans();
    CDaoBlokPracovniku blok(m_data.GetDatabase(), 1, m_blok);
    const QStringList pred = radky(pomery, 101);
    ASSERT_EQ(pred.size(), 2);
    const qint64 pocet = prikazu();
    EXPECT_EQ(radky(pomery, 102), zDatabaze(pomery, 102));
    EXPECT_EQ(prikazu(), pocet + 1); // the read past the block alone
    sql(QStringLiteral("UPDATE PPOMER SET pompopis='Jiný' WHERE pracovnik_id=101 AND cislo_pp=1"));
    const QStringList ted = radky(pomery, 101);
    EXPECT_NE(ted, pred);
    EXPECT_EQ(ted, zDatabaze(pomery, 101));
}

TEST_F(BlokPracovnikuTest, RowsAGoneSavepointUndidAreReadAgain)
{
    const QStringList puvodni = radky(kBlokDotazy[0], 102);
    CDaoTransScopeGuard transakce(m_data.GetTransScope());
    m_data.GetTransScope().BeginTrans();
    CDaoBlokPracovniku blok(m_data.GetDatabase(), 1, m_blok);
    {
        // The employee's own work writes his row, the block is read with it, and the work is
        // undone without a write SQLite would tell of.
        CDaoSavepointGuard jednotka(m_data.GetTransScope());
        polozka("MZDA", 102, kBrezen, 1100, 1, 1);
        EXPECT_EQ(radky(kBlokDotazy[0], 102).size(), puvodni.size() + 1);
    }
    EXPECT_EQ(radky(kBlokDotazy[0], 102), puvodni);
}

TEST_F(BlokPracovnikuTest, TheBlockAnswersOnlyInsideTheTransactionItWasReadIn)
{
    const QStringList ocekavane = radky(kBlokDotazy[0], 100);
    CDaoBlokPracovniku blok(m_data.GetDatabase(), 1, m_blok);
    // Outside a transaction every select runs.
    qint64 pred = prikazu();
    radky(kBlokDotazy[0], 100);
    radky(kBlokDotazy[0], 101);
    EXPECT_EQ(prikazu() - pred, 2);
    {
        CDaoTransScopeGuard transakce(m_data.GetTransScope());
        m_data.GetTransScope().BeginTrans();
        pred = prikazu();
        EXPECT_EQ(radky(kBlokDotazy[0], 100), ocekavane);
        radky(kBlokDotazy[0], 101);
        EXPECT_EQ(prikazu() - pred, 1);
        m_data.InsertMzda(1, 200, kBrezen, 1, CBoMzdaS());
        transakce.Commit();
    }
    EXPECT_FALSE(blok.IsPlatny());
    // The commit ended it: a later transaction reads for itself.
    CDaoTransScopeGuard dalsi(m_data.GetTransScope());
    m_data.GetTransScope().BeginTrans();
    pred = prikazu();
    EXPECT_EQ(radky(kBlokDotazy[0], 100), ocekavane);
    EXPECT_EQ(prikazu() - pred, 1);
}

TEST_F(BlokPracovnikuTest, ASelectOfATableNobodyWroteRunsOncePerValues)
{
    for (const int kod : {11, 12, 13})
        sql(QStringLiteral("INSERT INTO UZIV_CISELNIK (firma_id, uzc_kod, uzc_ciselnik, uzc_text) "
                           "VALUES (1, %1, 1, 'Text %1')")
                .arg(kod));
    const auto ciselnik = [&](quint16 kod) {
        CDaoUzivCiselnik rs(&m_data.GetDatabase());
        m_data.OpenByUzcKod(rs, 1, kod);
        QStringList texty;
        for (; !rs.IsEOF(); rs.MoveNext())
            texty << rs.GetFieldValue(QStringLiteral("uzc_text")).toString();
        return texty;
    };
    EXPECT_EQ(ciselnik(11), QStringList{QStringLiteral("Text 11")});
    CDaoTransScopeGuard transakce(m_data.GetTransScope());
    m_data.GetTransScope().BeginTrans();
    CDaoBlokPracovniku blok(m_data.GetDatabase(), 1, m_blok);
    const qint64 pred = prikazu();
    EXPECT_EQ(ciselnik(12), QStringList{QStringLiteral("Text 12")});
    EXPECT_EQ(ciselnik(13), QStringList{QStringLiteral("Text 13")});
    EXPECT_EQ(ciselnik(12), QStringList{QStringLiteral("Text 12")});
    EXPECT_EQ(ciselnik(13), QStringList{QStringLiteral("Text 13")});
    EXPECT_EQ(prikazu() - pred, 2);
    // Written (one statement), the table is read from the database from then on, also for
    // values read before.
    sql(QStringLiteral("UPDATE UZIV_CISELNIK SET uzc_text='Nový' WHERE uzc_kod=11"));
    EXPECT_EQ(ciselnik(11), QStringList{QStringLiteral("Nový")});
    EXPECT_EQ(ciselnik(12), QStringList{QStringLiteral("Text 12")});
    EXPECT_EQ(prikazu() - pred, 5);
}

// A report run asks for the department of each employee, also of those without one: a
// department the block's transaction found missing is not looked for again (no statement, no
// answer of the block) until somebody writes the table; outside a transaction, for another key
// or firm, or after the commit nothing is known.
TEST_F(BlokPracovnikuTest, ADepartmentFoundMissingIsNotLookedForAgainUntilTheTableIsWritten)
{
    m_stav.firma = kFirma;
    CDaoODBCDatabase& databaze = m_data.GetDatabase();
    const auto cteni = [&] { return prikazu() + databaze.GetServedCount(); };
    CDaoBlokPracovniku blok(databaze, 1, m_blok);
    blok.ZapamatovatChybejici("UTVAR", kFirma, 9);
    EXPECT_FALSE(blok.IsZnamoChybejici("UTVAR", kFirma, 9));
    {
        CDaoTransScopeGuard transakce(m_data.GetTransScope());
        m_data.GetTransScope().BeginTrans();
        EXPECT_EQ(m_data.LookupUtvarText(9), QString());
        qint64 pred = cteni();
        EXPECT_EQ(m_data.LookupUtvarText(9), QString());
        EXPECT_EQ(m_data.LookupUtvarText(9), QString());
        EXPECT_EQ(cteni() - pred, 0);
        // Another department is looked for.
        EXPECT_EQ(m_data.LookupUtvarText(8), QString());
        EXPECT_EQ(cteni() - pred, 1);
        EXPECT_FALSE(blok.IsZnamoChybejici("UTVAR", 2, 9));
        EXPECT_FALSE(blok.IsZnamoChybejici("PRAC", kFirma, 9));
        // Added, the department is found.
        sql(QStringLiteral("INSERT INTO UTVAR (firma_id, uutvar_id, utvnazev, uzivatel_id, "
                           "personal_id, prohlizet_id, omezproh_id, referzp_id) VALUES "
                           "(1, 9, 'Sklad', 0, 0, 0, 0, 0)"));
        EXPECT_FALSE(blok.IsZnamoChybejici("UTVAR", kFirma, 8));
        EXPECT_EQ(m_data.LookupUtvarText(9), QStringLiteral("Sklad"));
        transakce.Commit();
    }
    EXPECT_FALSE(blok.IsZnamoChybejici("UTVAR", kFirma, 8));
}

TEST_F(BlokPracovnikuTest, OnlyOneBlockAnswersAtATimeAndItLeavesTheConnectionAsItWas)
{
    CDaoTransScopeGuard transakce(m_data.GetTransScope());
    m_data.GetTransScope().BeginTrans();
    {
        CDaoBlokPracovniku prvni(m_data.GetDatabase(), 1, m_blok);
        CDaoBlokPracovniku druhy(m_data.GetDatabase(), 1, {200});
        EXPECT_TRUE(prvni.IsPlatny());
        EXPECT_FALSE(druhy.IsPlatny());
        EXPECT_EQ(m_data.GetDatabase().GetZdrojRadku(), &prvni);
    }
    EXPECT_EQ(m_data.GetDatabase().GetZdrojRadku(), nullptr);
    // Its hooks went with it: writes and the commit reach no block.
    polozka("MZDA", 100, kBrezen, 1100, 1, 1);
    transakce.Commit();
    EXPECT_EQ(radky(kBlokDotazy[0], 100).size(), 7);

    // A block whose database was closed and opened again answers nothing there.
    CDaoBlokPracovniku zavreny(m_data.GetDatabase(), 1, m_blok);
    m_data.Close();
    ASSERT_EQ(m_data.OpenWorkspace(false), 1);
    ASSERT_EQ(m_data.OpenDatabase(), 1);
    EXPECT_EQ(m_data.GetDatabase().GetZdrojRadku(), nullptr);
    EXPECT_EQ(radky(kBlokDotazy[0], 100).size(), 7);
}

TEST_F(BlokPracovnikuTest, ABlockOutlivingItsDatabaseTouchesItNoMore)
{
    // A block whose data set is closed (and opened again, with a database object of its own)
    // answers nothing more, and its end leaves the new one alone.
    {
        CDaoBlokPracovniku blok(m_data.GetDatabase(), 1, m_blok);
        ASSERT_TRUE(blok.IsPlatny());
        m_data.Close();
        EXPECT_FALSE(blok.IsPlatny());
        ASSERT_EQ(m_data.OpenWorkspace(false), 1);
        ASSERT_EQ(m_data.OpenDatabase(), 1);
        CDaoBlokPracovniku novy(m_data.GetDatabase(), 1, m_blok);
        EXPECT_TRUE(novy.IsPlatny());
    }
    EXPECT_EQ(m_data.GetDatabase().GetZdrojRadku(), nullptr);

    // A block whose data set (and with it the database object) is gone before the block: its
    // end reaches nothing of it.
    TestSettings nastaveni;
    nastaveni.name = m_path;
    CDaoZulpasDataVlastnik jinaCelek = VytvorZulpasData();
    auto* jina = DataCast<CDaoZulpasDataPrihlaseni>(jinaCelek.get());
    jina->SetSettings(&nastaveni);
    ASSERT_EQ(jina->OpenWorkspace(false), 1);
    ASSERT_EQ(jina->OpenDatabase(), 1);
    jina->SetCasovyStav(&m_stav);
    auto prezivsi = std::make_unique<CDaoBlokPracovniku>(jina->GetDatabase(), 1, m_blok);
    auto neprijata = std::make_unique<CDaoBlokPracovniku>(jina->GetDatabase(), 1, m_blok);
    EXPECT_TRUE(prezivsi->IsPlatny());
    EXPECT_FALSE(neprijata->IsPlatny());
    jinaCelek.reset();
    EXPECT_FALSE(prezivsi->IsPlatny());
    neprijata.reset();
    prezivsi.reset();
}

} // namespace

namespace {

// Denies the reads of the schema's texts, so that no statement over them can be prepared.
int bezSchematu(void*, int akce, const char* tabulka, const char* sloupec, const char*, const char*)
{
    return akce == SQLITE_READ && tabulka && qstrnicmp(tabulka, "sqlite_", 7) == 0 && sloupec &&
                   qstricmp(sloupec, "sql") == 0
               ? SQLITE_DENY
               : SQLITE_OK;
}

} // namespace

// A block that cannot read the list of the tables it watches would answer for tables whose
// writes it does not see: it fails with the database's error, and no block answers.
TEST_F(BlokPracovnikuTest, ABlockThatCannotListTheTablesFails)
{
    // A connection of its own, on which the list's statement was never prepared.
    m_data.Close();
    ASSERT_EQ(m_data.OpenWorkspace(false), 1);
    ASSERT_EQ(m_data.OpenDatabase(), 1);
    auto* spojeni = static_cast<sqlite3*>(m_data.GetDatabase().GetSqliteHandle());
    ASSERT_NE(spojeni, nullptr);
    CDaoTransScopeGuard transakce(m_data.GetTransScope());
    m_data.GetTransScope().BeginTrans();
    sqlite3_set_authorizer(spojeni, &bezSchematu, nullptr);
    try {
        CDaoBlokPracovniku blok(m_data.GetDatabase(), 1, m_blok);
        ADD_FAILURE() << "the block was made without the list of its tables";
    } catch (const CDaoException& e) {
        EXPECT_EQ(e.GetFirstErrorCode(), SQLITE_AUTH) << e.what();
    }
    sqlite3_set_authorizer(spojeni, nullptr, nullptr);
    EXPECT_EQ(m_data.GetDatabase().GetZdrojRadku(), nullptr);

    // Allowed again, the block is made and answers.
    CDaoBlokPracovniku blok(m_data.GetDatabase(), 1, m_blok);
    EXPECT_TRUE(blok.IsPlatny());
    EXPECT_EQ(m_data.GetDatabase().GetZdrojRadku(), &blok);
}
