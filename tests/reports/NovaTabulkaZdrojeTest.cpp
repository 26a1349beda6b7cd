// A source and its work table added as docs/reports.md's "Adding a source and its work table"
// says, step by step, and run through the report run over the data set of fifty employees and
// three months (DukazSestavy.h); its rows are read back through its store.

#include "DukazSestavy.h"
#include "db/CDaoException.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoSqlText.h"
#include "db/recordsets/CDaoSestTabulka.h"
#include "db/recordsets/Schema.h"
#include "db/recordsets/ZsestPopis.h"
#include "reports/stores/SestavyTabulka.h"
#include "reports/stores/SestavyUloziste.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

using namespace dukaz;

// A data code of the codes with a source class that the data set of the fixture leaves free; the
// test's own makers hold the source.
constexpr quint16 kKodPrikladu = 99;

// Step 1: the table described once, its row struct and its binding.
struct PrikladZapis
{
    qint32 pracovnik = 0;
    quint8 mesic = 0;
    qint32 prijem = 0;
    QString jmeno;
};

struct VazbaPrikladu
{
    static constexpr const char* kTabulka = "ZSEST_PRIKLAD";
    using Zapis = PrikladZapis;
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& r, K&& k) const
    {
        p(Zsest::Long("firma_id"), k.firmaId);
        p(Zsest::Long("uzivatel_id"), k.uzivatelId);
        p(Zsest::Short("kod_data"), k.kodData);
        p(Zsest::Long("pracovnik_id"), r.pracovnik);
        p(Zsest::Byte("mesic"), r.mesic);
        p(Zsest::Long("prijem"), r.prijem);
        p(Zsest::Text("jmeno", 40), r.jmeno);
    }
};

// Step 3: the store over the run scope.
class CDBSestavyPrikladu
{
public:
    explicit CDBSestavyPrikladu(CDBSestavy& rozsah) : m_uloziste(rozsah) {}

    void Begin(quint16 kodData) { m_uloziste.Zacit(static_cast<qint16>(kodData)); }
    void Insert(quint16 kodData, const PrikladZapis& radek) { m_uloziste.Vlozit(radek, kodData); }
    void Close() { m_uloziste.Zavrit(); }
    // One row in the caller's transaction, a failure passed on.
    void Write(quint16 kodData, const PrikladZapis& radek) const
    {
        m_uloziste.ZapsatRadek(radek, kodData);
    }
    // Every employee's incomes by month: "month:income" joined by blanks, by employee. (A
    // store of the program composes its reads with Dotaz() and reads whole rows with Cist,
    // which look the table up in the program's schema.)
    std::map<qint32, QString> ReadPrijmy(quint16 kodData) const
    {
        std::map<qint32, QString> prijmy;
        CDaoSqlText sql("SELECT pracovnik_id, mesic, prijem FROM ZSEST_PRIKLAD WHERE ");
        sql += m_uloziste.Vyber(kodData);
        m_uloziste.Projit(sql, QStringLiteral("pracovnik_id, mesic"), [&](CDaoODBCRecordset& rs) {
            qint32 pracovnik = 0;
            quint8 mesic = 0;
            qint32 prijem = 0;
            rs.GetFieldLong(QStringLiteral("pracovnik_id"), pracovnik);
            rs.GetFieldByte(QStringLiteral("mesic"), mesic);
            rs.GetFieldLong(QStringLiteral("prijem"), prijem);
            QString& text = prijmy[pracovnik];
            if (!text.isEmpty())
                text += u' ';
            text += QStringLiteral("%1:%2").arg(mesic).arg(prijem);
        });
        return prijmy;
    }

private:
    SestavyUloziste<VazbaPrikladu> m_uloziste;
};

// Step 4: the source, which holds its store and writes a row per employee month handed.
class ZdrojPrikladu : public CBoZdroj
{
public:
    explicit ZdrojPrikladu(const CBoZdrojeTovarna::Vstup& vstup)
        : CBoZdroj(vstup.sestavy, vstup.param), m_uloziste(*vstup.sestavy)
    {
    }
    ~ZdrojPrikladu() override { m_uloziste.Close(); }
    void Init(const CAoSestParam* definice) override
    {
        CBoZdroj::Init(definice);
        m_uloziste.Begin(GetKodData());
    }
    bool ProcessMonth(const CBoMesicKontext& kontext, qint32 argument, qint32 zalohy, qint32 cast1,
                      qint32 cast2) override
    {
        if (!CBoZdroj::ProcessMonth(kontext, argument, zalohy, cast1, cast2) || !m_stroj)
            return false;
        PrikladZapis r;
        r.pracovnik = m_stroj->GetPracovnikId();
        r.mesic = quint8(kontext.GetObdobi().mesic);
        r.prijem = mzdaMesice(*m_stroj);
        r.jmeno = celeJmeno(*m_stroj);
        m_uloziste.Insert(GetKodData(), r);
        return true;
    }

private:
    CDBSestavyPrikladu m_uloziste;
};

class NovaTabulkaZdrojeTest : public DukazSestavyTest
{
protected:
    void SetUp() override
    {
        DukazSestavyTest::SetUp();
        // Step 2: the program's schema gets a table from `b.sestava<VazbaX>(...)`; the test's
        // table, which the program does not know, is made in the data set from the same
        // description as a new data set's schema makes its tables.
        SchemaTable tabulka;
        tabulka.name = QString::fromLatin1(VazbaPrikladu::kTabulka);
        tabulka.columns = Zsest::Sloupce<VazbaPrikladu>();
        sql(SqliteCreateTable(tabulka));
        // Step 5: the source's maker under its data code, with the definition of user 7 (period
        // kind 10: the quarter up to the period in use, January to March 2010).
        definice(kKodPrikladu, 10);
        m_tovarna.Register(kKodPrikladu, [](const CBoZdrojeTovarna::Vstup& vstup) {
            return std::make_unique<ZdrojPrikladu>(vstup);
        });
    }

    void spustit()
    {
        auto b = std::make_unique<CZulpasZdrojeSestav>(*m_stav, &m_sestavy, *m_stroj);
        b->SetTovarna(m_tovarna);
        b->SetPrubeh(&m_prubeh);
        b->AddZdroj(kKodPrikladu);
        b->PrepareRun(b->GetPosledniObdobi(), 1, 1, 1, 1, 0);
        b->ReleaseZdroje();
    }

    qint32 idPracovnika(int n)
    {
        return value(QStringLiteral("SELECT pracovnik_id FROM ZSEST_PRIKLAD WHERE jmeno='%1' "
                                    "LIMIT 1")
                         .arg(jmeno(n)))
            .toInt();
    }
};

TEST_F(NovaTabulkaZdrojeTest, TheRunWritesARowPerEmployeeMonthThatTheStoreReadsBack)
{
    spustit();
    // 50 employees x January to March.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM ZSEST_PRIKLAD WHERE firma_id=1 AND "
                                   "uzivatel_id=7 AND kod_data=99"))
                  .toInt(),
              150);
    const std::map<qint32, QString> prijmy = CDBSestavyPrikladu(m_sestavy).ReadPrijmy(kKodPrikladu);
    ASSERT_EQ(prijmy.size(), 50u);
    // Employee 7: 20 000 + 7 x 100 every month; employee 10: 21 000, raised by 1 000 from
    // February.
    EXPECT_EQ(prijmy.at(idPracovnika(7)), QStringLiteral("1:20700 2:20700 3:20700"));
    EXPECT_EQ(prijmy.at(idPracovnika(10)), QStringLiteral("1:21000 2:22000 3:22000"));
    // A month's wages: 50 x 20 000 + 100 x (1 + ... + 50) = 1 127 500; the ten raised employees
    // 10 000 more in February and in March: 3 x 1 127 500 + 2 x 10 000 = 3 402 500.
    EXPECT_EQ(value(QStringLiteral("SELECT sum(prijem) FROM ZSEST_PRIKLAD")).toLongLong(), 3402500);
    EXPECT_EQ(stav(kKodPrikladu), QStringLiteral("vytvoreno 1001-1003 2010"));

    // A second run begins by deleting the first one's rows.
    spustit();
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM ZSEST_PRIKLAD")).toInt(), 150);
}

TEST_F(NovaTabulkaZdrojeTest, ATextWiderThanTheDescribedColumnIsRefusedAndNothingWritten)
{
    PrikladZapis r;
    r.pracovnik = 1;
    r.mesic = 1;
    r.jmeno = QString(40, u'x');
    CDBSestavyPrikladu(m_sestavy).Write(kKodPrikladu, r);
    r.jmeno = QString(41, u'x');
    EXPECT_THROW(CDBSestavyPrikladu(m_sestavy).Write(kKodPrikladu, r), CDaoException);
    EXPECT_EQ(
        value(QStringLiteral("SELECT group_concat(length(jmeno)) FROM ZSEST_PRIKLAD")).toString(),
        QStringLiteral("40"));
}

} // namespace
