// The progress window under a real run of the data layer: the reset of the wage-component
// settings of a firm in a data set made by the program.

#include "db/CDaoSlozkyKatalog.h"
#include "db/KonfiguraceTestSupport.h"
#include "ui/CZulpasProgDlg.h"

#include <QDialog>
#include <QGuiApplication>
#include <QMainWindow>

namespace {

class ProgDlgRunKatalog : public CDaoSlozkyKatalog
{
public:
    int CountPopisVRozsahu(quint16, quint16) const override { return 2; }
    QString GetNazev(quint16 kod) const override { return QStringLiteral("Složka %1").arg(kod); }
    QString GetZkratka(quint16 kod) const override { return QStringLiteral("Z%1").arg(kod); }
    qint16 GetDefaultInformace(quint16) const override { return 0x2; }
    qint32 GetDefaultInfSumaceZaklad(quint16) const override { return 0x1; }
    qint32 GetDefaultInfSumaceObdobi(const CAoObdobi&, quint16) const override { return 0; }
    qint32 GetDefaultInfSumace100(const CAoObdobi&, quint16) const override { return 0; }
    qint32 GetDefaultInfSumace200(const CAoObdobi&, quint16) const override { return 0; }
    qint32 GetDefaultInfSumace1000(const CAoObdobi&, quint16) const override { return 0; }
    qint32 GetDefaultInfSumace400(const CAoObdobi&, quint16) const override { return 0; }
    qint32 GetDefaultInfKategor(quint16) const override { return 0; }
    void Reload() override {}
};

class ProgDlgRunTest : public KonfiguraceTest
{
};

TEST_F(ProgDlgRunTest, TheWindowFollowsTheResetOfTheComponentSettings)
{
    exec("INSERT INTO POPIS_SLOZKA_H (firma_id, psloz_kod, danzapocet, informace, infsumace, "
         "infkategor, default_sazba) VALUES (1, 1000, 0, 255, 7, 9, 55), "
         "(1, 2210, 0, 0, 0, 1, 0)");
    QMainWindow main;
    main.show();
    ProgDlgRunKatalog katalog;
    CZulpasProgDlg progress;
    EXPECT_EQ(data.ResetNastaveniSlozek(katalog, progress), 1);
    // The run showed the window over the main window and went through both components.
    ASSERT_NE(progress.GetWindow(), nullptr);
    EXPECT_EQ(progress.GetWindow()->windowTitle(), progress.GetCaption());
    EXPECT_TRUE(progress.GetCaption().contains(QStringLiteral("Firma s.r.o.")));
    EXPECT_EQ(progress.GetUpper(), 2);
    // One step per component, though the window's own default step is 10.
    EXPECT_EQ(progress.GetStep(), 1);
    EXPECT_EQ(progress.GetPos(), 2);
    EXPECT_EQ(progress.GetMessage(), QStringLiteral("Složka 2210"));
    EXPECT_FALSE(main.isEnabled());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(value(QStringLiteral("SELECT informace FROM POPIS_SLOZKA_H WHERE firma_id=1 AND "
                                   "psloz_kod=2210"))
                  .toInt(),
              2);
}

} // namespace
