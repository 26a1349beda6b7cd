// The selection of the older record sheets as the clerk makes it: the run over one employee of
// February 2008 (two relations side by side, computed by the program) asks in the dialog, where
// the type is picked with the keyboard and the second relation unticked before OK is clicked;
// the work table then holds what was chosen.

#include "../reports/Eldp04Fixture.h"
#include "common/DatumInline.h"
#include "ui/CUiVolbyZdroju.h"
#include "ui/CUiVyberELDP09.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using Eldp04VyberOknoTest = Eldp04Fixture;

} // namespace

TEST_F(Eldp04VyberOknoTest, TheTypePickedAndTheRelationUntickedInTheDialogReachTheWorkTable)
{
    const qint32 soubezny = zamestnanec({"Souběžný", "8001011234", InitDatum(2005, 1, 1),
                                         InitDatumNull(), InitDatumNull(), InitDatumNull(), 12000});
    QStringList typy;
    QStringList pomery;
    bool opravaPovolena = true;
    bool zodpovezeno = false;
    QTimer casovac;
    casovac.setInterval(10);
    QObject::connect(&casovac, &QTimer::timeout, [&] {
        auto* dlg = qobject_cast<CUiVyberELDP04*>(QApplication::activeModalWidget());
        if (!dlg || zodpovezeno)
            return;
        zodpovezeno = true;
        for (int i = 0; i < dlg->TypCombo()->count(); ++i)
            typy << dlg->TypCombo()->itemData(i).toString();
        // Down eight entries: 1, 2, 3, 51, 52, 53, 71, 72.
        dlg->TypCombo()->setFocus();
        for (int i = 0; i < 8; ++i)
            QTest::keyClick(dlg->TypCombo(), Qt::Key_Down);
        QApplication::processEvents();
        opravaPovolena = dlg->OpravaEdit()->isEnabled();
        // The second relation unticked with the space bar.
        QTreeWidget* seznam = dlg->Seznam();
        for (int i = 0; i < seznam->topLevelItemCount(); ++i)
            pomery << seznam->topLevelItem(i)->text(1).trimmed();
        seznam->setFocus();
        seznam->setCurrentItem(seznam->topLevelItem(1));
        QTest::keyClick(seznam, Qt::Key_Space);
        const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
        QDir().mkpath(slozka);
        dlg->grab().save(slozka + QStringLiteral("/eldp04-vyber.png"));
        QTest::mouseClick(dlg->OkButton(), Qt::LeftButton);
    });
    casovac.start();
    CUiVolbyZdroju volby{CBoFormKontext(*m_stav)};
    spustit(&volby);
    casovac.stop();
    ASSERT_TRUE(zodpovezeno);
    // Thirteen types, the retroactive ones among them; the date of a corrected sheet is not
    // asked for a retroactive type.
    EXPECT_EQ(typy.join(u','), QStringLiteral("0,1,2,3,51,52,53,71,72,73,91,92,93"));
    EXPECT_FALSE(opravaPovolena);
    // Both relations since 1 January 2005 were offered.
    EXPECT_EQ(pomery, (QStringList{QStringLiteral("1. 1.2005"), QStringLiteral("1. 1.2005")}));
    // The first relation's sheet has type 72; the second's own sheet (relations side by side
    // get separate sheets) is written but not chosen.
    EXPECT_EQ(radky(soubezny), (QStringList{QStringLiteral("t72 p0000 k0: 2008-02-01-2008-02-29"),
                                            QStringLiteral("t0 p0100 k0: 2008-02-01-2008-02-29")}));
    EXPECT_EQ(listek(soubezny, 0).size(), 1);
    EXPECT_TRUE(listek(soubezny, 0x0100).isEmpty());
}
