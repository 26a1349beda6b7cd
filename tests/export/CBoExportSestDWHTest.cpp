// The data-warehouse feed checked on a recording executor of its calls, over the employees a
// report's work table holds as the health insurers' source stores them; and the desktop
// database, which has no procedures.

#include "export/dwh/CBoExportSestDWH.h"

#include "SestavyExportTest.h"
#include "db/CDaoProgress.h"
#include "db/recordsets/ZsestZdrav.h"
#include "export/CBoExportZapisovaceZakladni.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/stores/CDBSestavyZdrav.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Records the calls as "ZU_INIT_VL(1, 903)", "begin", "commit" and "rollback"; the call of
// number `selhat` (from 1) is refused.
class ZaznamVolani : public CBoDwhVolani
{
public:
    ZaznamVolani(QStringList& zaznam, int selhat) : m_zaznam(zaznam), m_selhat(selhat) {}
    void Zacit() override { m_zaznam << QStringLiteral("begin"); }
    bool Zavolat(const QString& procedura, const std::vector<qint32>& argumenty) override
    {
        QStringList cisla;
        for (const qint32 a : argumenty)
            cisla << QString::number(a);
        m_zaznam << procedura + QLatin1Char('(') + cisla.join(QStringLiteral(", ")) +
                        QLatin1Char(')');
        return ++m_volani != m_selhat;
    }
    bool Potvrdit() override
    {
        m_zaznam << QStringLiteral("commit");
        return true;
    }
    void Vratit() override { m_zaznam << QStringLiteral("rollback"); }

private:
    QStringList& m_zaznam;
    int m_selhat;
    int m_volani = 0;
};

// The steps and messages of the progress window.
class ZaznamKroku : public CDaoProgress
{
public:
    void Create(int, const QString&) override {}
    void SetMessage(const QString& text) override { zpravy << text; }
    void SetRange(int low, int high) override { rozsah = {low, high}; }
    void StepIt() override { ++kroky; }
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}

    QStringList zpravy;
    std::pair<int, int> rozsah;
    int kroky = 0;
};

class CBoExportSestDWHTest : public SestavyExportTest
{
protected:
    // Employees 12 (with two insurers' rows) and 7 in the insurers' list of the run.
    void zamestnanci()
    {
        std::vector<CAoZdravRadek> radky(3);
        radky[0].pracovnik_id = 12;
        radky[0].zdravpoj_id = 111;
        radky[0].uplne_jmeno = QStringLiteral("Novák Jan");
        radky[1].pracovnik_id = 12;
        radky[1].zdravpoj_id = 201;
        radky[1].uplne_jmeno = QStringLiteral("Novák Jan");
        radky[2].pracovnik_id = 7;
        radky[2].zdravpoj_id = 111;
        radky[2].uplne_jmeno = QStringLiteral("Bílá Eva");
        CDBSestavyZdrav(m_sestavy).WriteZdrav(2, radky);
    }

    int feed(quint16 kodLst, int selhat = 0)
    {
        CAoSestParam param;
        param.kod_data = 2;
        param.popis = QStringLiteral("Zdravotní pojištění");
        param.obdobiOd = CAoObdobi(3, 2009);
        param.obdobiDo = CAoObdobi(3, 2009);
        CBoExportTxtInfo info(kodLst, 0, 1);
        CBoExportSestDWH zapis(param, m_sestavy, info,
                               std::make_unique<ZaznamVolani>(m_zaznam, selhat));
        EXPECT_EQ(zapis.m_titul,
                  QStringLiteral("Export sestavy <Zdravotní pojištění> na databáze"));
        const int vysledek = zapis.WriteDwh(false, &m_prubeh, nullptr);
        m_chyba = zapis.m_chyba;
        return vysledek;
    }

    QStringList m_zaznam;
    ZaznamKroku m_prubeh;
    QString m_chyba;
};

} // namespace

TEST_F(CBoExportSestDWHTest, TheRunThenEachEmployeeInAscendingIdThenTheEndEachKeptOnItsOwn)
{
    zamestnanci();
    ASSERT_EQ(feed(3), 1) << m_chyba.toStdString();
    // Firm 1, user 7, March 2009 is 903; employee 12 once for his two rows.
    EXPECT_EQ(m_zaznam, (QStringList{"begin", "ZU_INIT_VL(1, 903)", "commit", "begin",
                                     "ZU_NAPLN_PRAC(1, 7, 903)", "commit", "begin",
                                     "ZU_NAPLN_LISTKY(1, 7, 7, 903)", "commit", "begin",
                                     "ZU_NAPLN_PRAC(1, 12, 903)", "commit", "begin",
                                     "ZU_NAPLN_LISTKY(1, 7, 12, 903)", "commit", "begin",
                                     "ZU_VL(1, 7, 903)", "commit"}));
    EXPECT_EQ(m_prubeh.rozsah, std::pair(0, 2));
    EXPECT_EQ(m_prubeh.kroky, 2);
    EXPECT_EQ(m_prubeh.zpravy,
              (QStringList{"(7) Zpracovává pracovník - Bílá Eva.7 [Zdravotní pojištění]",
                           "(12) Zpracovává pracovník - Novák Jan.12 [Zdravotní pojištění]"}));
}

TEST_F(CBoExportSestDWHTest, ARefusedCallKeepsTheCallsBeforeItAndCallsNothingMore)
{
    zamestnanci();
    // The first employee's call is refused: the run's opening call stays kept, nothing
    // follows, not even the closing call, and the progress still runs through both employees.
    EXPECT_EQ(feed(3, 2), 0);
    EXPECT_EQ(m_zaznam, (QStringList{"begin", "ZU_INIT_VL(1, 903)", "commit", "begin",
                                     "ZU_NAPLN_PRAC(1, 7, 903)", "rollback"}));
    EXPECT_EQ(m_prubeh.kroky, 2);
    EXPECT_EQ(m_chyba, QStringLiteral("Export sestavy <Zdravotní pojištění> nebyl proveden."));
    // The second employee's listing call refused: the first employee's calls stay.
    m_zaznam.clear();
    EXPECT_EQ(feed(3, 5), 0);
    EXPECT_EQ(m_zaznam.mid(m_zaznam.size() - 4),
              (QStringList{"commit", "begin", "ZU_NAPLN_LISTKY(1, 7, 12, 903)", "rollback"}));
    EXPECT_EQ(m_zaznam.count(QStringLiteral("commit")), 4);
    // A refused first call ends the feed at once.
    m_zaznam.clear();
    EXPECT_EQ(feed(3, 1), 0);
    EXPECT_EQ(m_zaznam, (QStringList{"begin", "ZU_INIT_VL(1, 903)", "rollback"}));
}

TEST_F(CBoExportSestDWHTest,
       WithoutEmployeesTheRunIsOpenedAndClosedAndAReportWithoutEmployeesCallsNothing)
{
    ASSERT_EQ(feed(3), 1);
    EXPECT_EQ(m_zaznam, (QStringList{"begin", "ZU_INIT_VL(1, 903)", "commit", "begin",
                                     "ZU_VL(1, 7, 903)", "commit"}));
    // The recapitulation cannot be fed employee by employee.
    m_zaznam.clear();
    EXPECT_EQ(feed(5), 0);
    EXPECT_TRUE(m_zaznam.isEmpty());
}

TEST_F(CBoExportSestDWHTest, TheDesktopDatabaseHasNoProceduresAndKeepsNothing)
{
    zamestnanci();
    CAoSestParam param;
    param.popis = QStringLiteral("Zdravotní pojištění");
    param.obdobiOd = CAoObdobi(3, 2009);
    CBoExportTxtInfo info(3, 0, 1);
    CBoExportZapisovaceZakladni zapisovace(m_slozka.path());
    const std::unique_ptr<CBoExport> zapis =
        zapisovace.Vytvor(CBoExportDruh::SestDWH, 3, param, m_sestavy, info);
    ASSERT_TRUE(zapis);
    const quint16 hloubka = m_data.GetTransScope().GetDepth();
    EXPECT_EQ(zapis->WriteDwh(false, nullptr, nullptr), 0);
    EXPECT_EQ(zapis->m_chyba, QStringLiteral("Export sestavy <Zdravotní pojištění> nebyl "
                                             "proveden.\nDatový sklad je dostupný jen v "
                                             "databázích na serveru; v této databázi se nic "
                                             "nepředalo."));
    // No transaction is left open.
    EXPECT_EQ(m_data.GetTransScope().GetDepth(), hloubka);
    // The writer names no file.
    EXPECT_TRUE(zapis->m_cesta.isEmpty());
}
