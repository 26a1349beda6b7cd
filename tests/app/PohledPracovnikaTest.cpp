// The employee's master record in the running program: the commands of its tool bar and its
// fields at the main window's starting size.

#include "TriPracovniciFixture.h"
#include "app/CUiAppStav.h"
#include "app/CZulpas40Main.h"
#include "forms/CUiKPracovFrm.h"
#include "ui/DlgItem.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QList>
#include <QRect>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

constexpr int kPohledPracovnik = 44082;

class PohledPracovnikaTest : public TriPracovniciTest
{
protected:
    // Adam's master record shown in a main window of the size the program starts with.
    CUiKPracovFrm* ukazat()
    {
        CZulpas40Main* okno = m_instance->GetMainWindow();
        EXPECT_EQ(stroj().OpenPracovnik(m_pracovnici[0]), 0);
        CUiAppStav& appStav = doc().GetAppStavRef();
        appStav.SetViewMode(CUiAppStav::kModeBrowse);
        EXPECT_TRUE(appStav.SwitchView(0, kPohledPracovnik));
        okno->resize(1024, 720);
        okno->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(okno));
        okno->UpdateCommandStates();
        QCoreApplication::processEvents();
        return dynamic_cast<CUiKPracovFrm*>(okno->GetViewWidget());
    }
};

} // namespace

// The view's bar is registered as "&Nový poměr", "Ulož změny" | "&Storno" | "&Tisk dokumentů" |
// "&Předání...". The commands with no action yet (a new relation, document printing) are left
// out rather than shown as empty buttons, and leave no doubled separator; "Ulož změny" is a
// working button with its text.
TEST_F(PohledPracovnikaTest, TheBarShowsOnlyCommandsWithATextAndAnAction)
{
    ASSERT_NE(ukazat(), nullptr);
    CZulpas40Main* okno = m_instance->GetMainWindow();
    QToolBar* lista = okno->findChild<QToolBar*>(QStringLiteral("pohled"));
    ASSERT_NE(lista, nullptr);
    QStringList tlacitka;
    for (QAction* akce : lista->actions()) {
        if (akce->isSeparator())
            tlacitka << QStringLiteral("|");
        else
            tlacitka << akce->text();
        EXPECT_TRUE(akce->isSeparator() || !akce->text().isEmpty());
    }
    EXPECT_EQ(tlacitka, QStringList({QStringLiteral("Ulož změny"), QStringLiteral("|"),
                                     QStringLiteral("&Storno"), QStringLiteral("|"),
                                     QStringLiteral("&Předání...")}));
    QAction* ulozit = okno->FindAction(44020);
    ASSERT_NE(ulozit, nullptr);
    EXPECT_TRUE(ulozit->isEnabled());
    QWidget* tlacitko = lista->widgetForAction(ulozit);
    ASSERT_NE(tlacitko, nullptr);
    EXPECT_TRUE(tlacitko->isVisible());
}

// At 1024 x 720 every field of the record keeps at least its minimum size, lies whole inside
// the form and overlaps no other field; no label is cut short.
TEST_F(PohledPracovnikaTest, TheFieldsDoNotOverlapAtTheStartingSize)
{
    CUiKPracovFrm* formular = ukazat();
    ASSERT_NE(formular, nullptr);
    EXPECT_EQ(m_instance->GetMainWindow()->size(), QSize(1024, 720));
    const QString slozka = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    ASSERT_TRUE(QDir().mkpath(slozka));
    EXPECT_TRUE(m_instance->GetMainWindow()->grab().save(
        slozka + QStringLiteral("/zulpas-pracovnik-1024x720.png")));
    struct Pole
    {
        int id;
        QRect obdelnik;
    };
    QList<Pole> pole;
    for (QWidget* w : formular->findChildren<QWidget*>()) {
        const int id = GetDlgCtrlID(w);
        if (id <= 0 || !w->isVisibleTo(formular))
            continue;
        EXPECT_GE(w->height(), w->minimumSizeHint().height()) << id;
        EXPECT_GE(w->width(), w->minimumSizeHint().width()) << id;
        const QRect obdelnik(w->mapTo(formular, QPoint(0, 0)), w->size());
        EXPECT_TRUE(formular->rect().contains(obdelnik)) << id;
        pole.append({id, obdelnik});
    }
    ASSERT_GT(pole.size(), 30);
    // The labels and check boxes are not cut short either.
    for (QWidget* w : formular->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(formular) || !(qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w)))
            continue;
        EXPECT_GE(w->width(), w->minimumSizeHint().width())
            << GetDlgCtrlID(w) << " " << w->property("text").toString().toStdString();
    }
    for (qsizetype i = 0; i < pole.size(); ++i)
        for (qsizetype j = i + 1; j < pole.size(); ++j)
            EXPECT_FALSE(pole[i].obdelnik.intersects(pole[j].obdelnik))
                << pole[i].id << " and " << pole[j].id;
}
