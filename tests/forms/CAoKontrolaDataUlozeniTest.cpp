// A controller's save whose write the data layer refuses, as the form windows run it.

#include "../db/DaoTestSupport.h"
#include "common/CAoParamDDX.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/CDaoZulpasDataVytvor.h"
#include "db/recordsets/NewDataSet.h"
#include "db/recordsets/PracRecordsets.h"
#include "forms/CAoKontrolaData.h"
#include "forms/KontrolaKody.h"
#include "platform/PrivateFolder.h"
#include "support/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Stores an employee's title straight through the data layer, as the controllers of master
// data write their rows.
class TitulWiz : public CAoKontrolaData
{
public:
    explicit TitulWiz(CDaoZulpasDataPrihlaseni& data)
        : CAoKontrolaData(nullptr, 0, CAoParamDDX()), m_data(data)
    {
    }

    void SetDefaults() override {}
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno*, int, int) override { return 0; }
    int Save(int) override
    {
        CDaoPrac prac(nullptr);
        CDaoRowMapper(m_data, CDaoRowMapper::Scope::Own)
            .Save(prac, CDaoRowValues().Long("firma_id", 1).Long("ppracovnik_id", 1),
                  CDaoRowValues().Text("titul_za", m_titul));
        return 0;
    }

    QString m_titul;

private:
    CDaoZulpasDataPrihlaseni& m_data;
};

// A data set made by the program at `path`, opened on the desktop kind.
struct OtevrenaSada
{
    explicit OtevrenaSada(const QString& path)
    {
        CreateDataSetDatabase(path);
        openDataSet(data, settings, path);
    }

    TestSettings settings;
    CDaoZulpasDataVlastnik celek = VytvorZulpasData();
    CDaoZulpasDataPrihlaseni& data = *DataCast<CDaoZulpasDataPrihlaseni>(celek.get());
};

} // namespace

TEST(KontrolaDataUlozeniTest, ARefusedWriteIsShownAndTheFormStaysWithItsValues)
{
    RecordingHandler handler;
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("zulpas.db"));
    OtevrenaSada sada(path);

    TitulWiz wiz(sada.data);
    wiz.m_titul = QString(11, u'T'); // the column holds 10 characters
    EXPECT_EQ(wiz.SaveShown(1), kKodBezZpravy);
    ASSERT_EQ(handler.errors.size(), 1);
    EXPECT_TRUE(handler.errors[0].errorText.contains(QStringLiteral("PRAC.titul_za")))
        << handler.errors[0].errorText.toStdString();
    EXPECT_EQ(handler.programEnds, 0);
    EXPECT_EQ(wiz.m_titul, QString(11, u'T'));
    EXPECT_EQ(SideConnection(path).value("SELECT count(*) FROM PRAC").toInt(), 0);

    wiz.m_titul = QStringLiteral("CSc.");
    EXPECT_EQ(wiz.SaveShown(1), 0);
    EXPECT_EQ(SideConnection(path).value("SELECT titul_za FROM PRAC").toString(),
              QStringLiteral("CSc."));
}

// The same save on a data set whose disk is full: the clerk is told that the disk is full and
// where, the program goes on (it ended at the rollback SQLite had made already), the form
// keeps its values and the data set is as it was; once there is room the save goes in.
TEST(KontrolaDataUlozeniTest, ASaveOnAFullDiskNamesTheDiskAndTheProgramGoesOn)
{
    RecordingHandler handler;
    TempFolder folder;
    const QString slozka = folder.file(QStringLiteral("disk"));
    ASSERT_TRUE(QDir().mkpath(slozka));
    SmallDisk disk(slozka, 16384);
    if (!disk.IsValid())
        GTEST_SKIP() << "no memory file system can be mounted here";
    const QString path = QDir(slozka).filePath(QStringLiteral("zulpas.db"));
    OtevrenaSada sada(path);

    TitulWiz wiz(sada.data);
    wiz.m_titul = QStringLiteral("CSc.");
    ASSERT_TRUE(disk.LeaveFree(0));
    EXPECT_EQ(wiz.SaveShown(1), kKodBezZpravy);
    ASSERT_EQ(handler.errors.size(), 1);
    EXPECT_EQ(handler.errors[0].errorText, platform::DiskFullText(slozka));
    EXPECT_EQ(handler.programEnds, 0);
    EXPECT_EQ(wiz.m_titul, QStringLiteral("CSc."));
    EXPECT_EQ(SideConnection(path).value("SELECT count(*) FROM PRAC").toInt(), 0);

    ASSERT_TRUE(disk.LeaveFree(4 << 20));
    EXPECT_EQ(wiz.SaveShown(1), 0);
    EXPECT_EQ(SideConnection(path).value("SELECT titul_za FROM PRAC").toString(),
              QStringLiteral("CSc."));
}
