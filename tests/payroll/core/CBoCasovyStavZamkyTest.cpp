// The period state's lock wrappers on a server kind (the SQLite3 ODBC driver as the server):
// a lock taken halfway when the database call fails is rolled back, never committed.

#include "../../db/DaoTestSupport.h"
#include "db/CDaoSemaforDialekt.h"
#include "db/CDaoZulpasData.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/recordsets/NewDataSet.h"
#include "payroll/core/CBoCasovyStav.h"
#include "support/StavProgramu.h"

namespace {

// A run whose server session cannot be read: the failure comes after the hold was counted.
class RunWithoutSession : public CDaoZulpasData
{
protected:
    CDaoSemaforDialekt GetSemaforDialekt() const override
    {
        throw CDaoException(3146, QStringLiteral("ODBC"),
                            QStringLiteral("The server session cannot be read."));
    }
};

class LockWrapperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CreateDataSetDatabase(m_path);
        SideConnection(m_path).exec(
            "INSERT INTO STAV_SEMAFOR (firma_id, uzivatel_id, semaf_type, semaf_flag, "
            "server_sid, pracov_id) VALUES (1, 1, 1000, 0, 0, 0)");
        m_odbc = std::make_unique<OdbcDataSource>(m_folder, m_path);
        ASSERT_NO_FATAL_FAILURE(OpenOdbcDataSet(m_data, m_settings, m_path, *m_odbc));
        m_stav = std::make_unique<StavProgramu>(&m_data);
        m_stav->SetFirma(1, 1);
    }

    QString row()
    {
        return SideConnection(m_path)
            .value("SELECT semaf_flag || '/' || pracov_id FROM STAV_SEMAFOR")
            .toString();
    }

    RecordingHandler m_handler;
    TempFolder m_folder;
    QString m_path = m_folder.file(QStringLiteral("zulpas.db"));
    std::unique_ptr<OdbcDataSource> m_odbc;
    TestSettings m_settings;
    RunWithoutSession m_data;
    std::unique_ptr<CBoCasovyStav> m_stav;
};

} // namespace

TEST_F(LockWrapperTest, AFailedAcquireLeavesTheLockFree)
{
    qint32 vysledek = 0;
    EXPECT_EQ(m_stav->AcquireSemafor(1000, 55, vysledek), 1);
    EXPECT_FALSE(m_stav->HasSemafor(1000));
    EXPECT_EQ(m_data.GetTransScope().GetDepth(), 0);
    EXPECT_FALSE(m_data.GetTransScope().IsTransactionOpen());
    EXPECT_EQ(row(), QStringLiteral("0/0")) << "the half-taken lock was committed";
    EXPECT_TRUE(m_handler.errors.isEmpty());
}
