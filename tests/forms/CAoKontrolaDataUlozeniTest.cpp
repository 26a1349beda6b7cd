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

} // namespace

TEST(KontrolaDataUlozeniTest, ARefusedWriteIsShownAndTheFormStaysWithItsValues)
{
    RecordingHandler handler;
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("zulpas.db"));
    CreateDataSetDatabase(path);
    TestSettings settings;
    CDaoZulpasDataVlastnik celek = VytvorZulpasData();
    CDaoZulpasDataPrihlaseni& data = *DataCast<CDaoZulpasDataPrihlaseni>(celek.get());
    openDataSet(data, settings, path);

    TitulWiz wiz(data);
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
