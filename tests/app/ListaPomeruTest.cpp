// The bars of the employee's and the relation's pages on a laptop screen of 1366 x 768 with a
// desktop font a size larger than the program's own: every button of both bars stands in the
// window, none is put behind the bar's "»" menu. The page's bar goes to a row of its own when
// the two do not fit side by side, and back beside the main bar when they do again.

#include "UrednikTest.h"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using namespace urednik;

class ListaPomeruTest : public UrednikTest
{
protected:
    void TearDown() override
    {
        QApplication::setFont(m_font);
        UrednikTest::TearDown();
    }

    // What of the window's bars the clerk does not reach: the "»" of a bar shown, or a
    // button that lies outside the window.
    QStringList skryte()
    {
        QStringList vysledek;
        for (QToolBar* lista : okno()->findChildren<QToolBar*>()) {
            if (!lista->isVisible())
                continue;
            for (QToolButton* b : lista->findChildren<QToolButton*>())
                if (b->objectName() == QLatin1String("qt_toolbar_ext_button") && b->isVisible())
                    vysledek << lista->objectName() + QStringLiteral(": »");
            for (QAction* a : lista->actions()) {
                QWidget* w = lista->widgetForAction(a);
                if (a->isSeparator() || !a->isVisible() || !w)
                    continue;
                const QRect r(w->mapTo(okno(), QPoint(0, 0)), w->size());
                if (!w->isVisible() || !okno()->rect().contains(r))
                    vysledek << lista->objectName() + QStringLiteral(": ") + a->text();
            }
        }
        return vysledek;
    }

    QFont m_font = QApplication::font();
};

TEST_F(ListaPomeruTest, EveryButtonOfTheRelationsPagesIsShownAt1366x768)
{
    QFont vetsi = m_font;
    vetsi.setPointSizeF(m_font.pointSizeF() * 1.25);
    QApplication::setFont(vetsi);
    okno()->resize(1366, 768);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon"), false));
    // The relation's basic data, working time, pay, holiday and its tax and insurance.
    for (const int pohled : {44138, 44136, 44485, 44484, 44139, 44144}) {
        okno()->UpdateCommandStates();
        QAction* akce = okno()->FindAction(pohled);
        ASSERT_NE(akce, nullptr) << pohled;
        ASSERT_TRUE(akce->isEnabled()) << pohled;
        akce->trigger();
        vyckat([&] { return GetAppStav().GetActiveView() == pohled; });
        QCoreApplication::processEvents();
        const QStringList chyby = skryte();
        EXPECT_TRUE(chyby.isEmpty()) << pohled << ": " << chyby.join(u'|').toStdString();
    }
    snimek(okno(), QStringLiteral("lista-pomeru"));

    // A wide window takes both bars in one row again.
    okno()->resize(2400, 768);
    QCoreApplication::processEvents();
    EXPECT_FALSE(okno()->toolBarBreak(okno()->findChild<QToolBar*>(QStringLiteral("pohled"))));
    EXPECT_TRUE(skryte().isEmpty());
}

} // namespace
