// Every view, menu entry and bar button of the running program reaches something: each view of
// the document's table has its window, each button a view's bar names has its command, and each
// entry of the main menu is offered, not greyed, in at least one of the program's views (its
// first row chosen, the first employee open). The entries that the README's "What the program
// does not do yet" names as not built are the only exceptions; the table below quotes the
// README's text of each, which the README must still hold, and an exception that is reached
// after all is reported, so that the table and the README shrink with the program.

#include "UrednikTest.h"
#include "app/CUiAppStav.h"
#include "app/CZulpas40Doc.h"
#include "app/CZulpas40Main.h"
#include "support/TestData.h"
#include "support/UsazeniUdalosti.h"
#include "ui/CZulpasList.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTreeWidget>
#include <array>
#include <gtest/gtest.h>

namespace dosazitelnost {

// What the README names as not built: the command and the README's own words for it.
struct Nepostaveno
{
    int prikaz;
    const char* vReadme;
};
// None at present: each command the README named has been built. A command added here needs
// the README's words for it, and the walk fails once it becomes reachable.
constexpr std::array<Nepostaveno, 0> kNepostavene{};

QString readmeNepostavene()
{
    QFile soubor(QDir(testDataFolder()).filePath(QStringLiteral("../../README.md")));
    if (!soubor.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(soubor.readAll());
    const qsizetype od = text.indexOf(QStringLiteral("## What the program does not do yet"));
    return od < 0 ? QString() : text.mid(od).simplified();
}

// Entries offered only in a state that the walk below does not make, each with that state:
// they are greyed here for a reason of the moment, not always.
struct JinyStav
{
    int od;
    int po;
    const char* stav;
};
constexpr JinyStav kJinyStav[] = {
    {44019, 44019, "a guided sequence runs"},
    {44441, 44441, "a month before the current one holds data"},
    {44054, 44063, "the data reach back into the year"},
    {44308, 44332, "a page kept per year is shown, for a year the data reach"},
    {44095, 44096, "an organisation was opened from its list"},
    {44281, 44281, "a clerk kept to his own units has an employee open"},
    // A report row of a report screen, of a report that has data, a period choice or an export.
    {44258, 44262, "a report of the kind is chosen"},
    {44263, 44265, "a report that exports is chosen"},
    {44269, 44277, "a report of the pay-out parts or of the firm is chosen"},
    {44279, 44280, "a user report is chosen"},
    {44482, 44482, "a report of the data-warehouse feed is chosen"},
    {44486, 44486, "a report that exports is chosen"},
};

bool jeVJinemStavu(int prikaz)
{
    for (const JinyStav& j : kJinyStav)
        if (prikaz >= j.od && prikaz <= j.po)
            return true;
    return false;
}

bool jeVyjimka(int prikaz)
{
    for (const Nepostaveno& n : kNepostavene)
        if (n.prikaz == prikaz)
            return true;
    return false;
}

void akceMenu(QMenu* menu, QList<QAction*>& akce)
{
    for (QAction* a : menu->actions()) {
        if (a->menu())
            akceMenu(a->menu(), akce);
        else if (!a->isSeparator() && a->data().toInt() != 0)
            akce << a;
    }
}

class DosazitelnostTest : public UrednikTest
{
protected:
    CZulpas40Doc& doc() const { return *m_instance->GetDocument(); }

    // The views of the table that have a window, but not the sequences' pages of a new record.
    QList<int> pohledy() const
    {
        QList<int> ids;
        for (const CUiAppStav::Registrace& r : GetAppStav().GetRegistrace())
            if (doc().IsViewAvailable(r.viewId) && !ids.contains(r.viewId))
                ids << r.viewId;
        return ids;
    }
};

// The README still names each exception in its own words.
TEST_F(DosazitelnostTest, TheExceptionsAreTheReadmesEntries)
{
    const QString readme = readmeNepostavene();
    ASSERT_FALSE(readme.isEmpty());
    for (const Nepostaveno& n : kNepostavene)
        EXPECT_TRUE(readme.contains(QString::fromUtf8(n.vReadme).simplified())) << n.vReadme;
}

// Each view of the document's table has a window, and each button of a view's bar an action.
TEST_F(DosazitelnostTest, EveryViewHasItsWindowAndEveryButtonItsCommand)
{
    QStringList bezOkna;
    QStringList bezAkce;
    for (const CUiAppStav::Registrace& r : GetAppStav().GetRegistrace()) {
        if (!doc().IsViewAvailable(r.viewId) && !jeVyjimka(r.viewId))
            bezOkna << QStringLiteral("%1 %2").arg(r.viewId).arg(r.viewClass);
        for (const int prikaz : doc().GetViewToolbar(r.viewId))
            if (prikaz != 0 && !okno()->FindAction(prikaz) && !jeVyjimka(prikaz))
                bezAkce << QStringLiteral("%1 on %2").arg(prikaz).arg(r.viewId);
    }
    bezAkce.removeDuplicates();
    EXPECT_TRUE(bezOkna.isEmpty()) << bezOkna.join(u'\n').toStdString();
    EXPECT_TRUE(bezAkce.isEmpty()) << bezAkce.join(u'\n').toStdString();
}

// Each menu entry is enabled in some view of the program, with the first employee open and
// the first row of a list chosen (and marked); none is greyed everywhere, but those offered only
// in a state named above.
TEST_F(DosazitelnostTest, EveryMenuEntryIsOfferedSomewhere)
{
    okno()->resize(1366, 900);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    QList<QAction*> akce;
    for (QAction* a : okno()->menuBar()->actions())
        if (a->menu())
            akceMenu(a->menu(), akce);
    ASSERT_FALSE(akce.isEmpty());
    QSet<int> nabidnute;
    const auto zaznamenat = [&] {
        okno()->UpdateCommandStates();
        for (QAction* a : akce)
            if (a->isEnabled() && a->isVisible())
                nabidnute.insert(a->data().toInt());
    };
    zaznamenat();
    // The views that other views open are reached from them; here each is shown by itself.
    m_ruce->odpoved = [](QWidget* w) {
        if (auto* d = qobject_cast<QDialog*>(w); d && !qobject_cast<QMessageBox*>(w)) {
            d->reject();
            return true;
        }
        return false;
    };
    int ukazano = 0;
    for (const int pohled : pohledy()) {
        SCOPED_TRACE(pohled);
        if (!GetAppStav().CanLeaveView())
            break;
        ++ukazano;
        GetAppStav().OpenForm(pohled);
        UsaditUdalosti();
        // The first row chosen, and marked where the rows carry marks.
        if (auto* seznam = dynamic_cast<QTreeWidget*>(okno()->GetViewWidget());
            seznam && seznam->topLevelItemCount() > 0) {
            QTreeWidgetItem* prvni = seznam->topLevelItem(0);
            seznam->setCurrentItem(prvni);
            if (prvni->flags() & Qt::ItemIsUserCheckable)
                prvni->setCheckState(0, Qt::Checked);
        }
        zaznamenat();
    }
    m_ruce->odpoved = nullptr;
    EXPECT_EQ(ukazano, pohledy().size());
    QStringList sede;
    QStringList dosazene;
    for (QAction* a : akce) {
        const int prikaz = a->data().toInt();
        if (jeVyjimka(prikaz)) {
            if (nabidnute.contains(prikaz))
                dosazene << QString::number(prikaz);
            continue;
        }
        if (!nabidnute.contains(prikaz) && !jeVJinemStavu(prikaz))
            sede << QStringLiteral("%1 %2").arg(prikaz).arg(a->text());
    }
    sede.removeDuplicates();
    EXPECT_TRUE(sede.isEmpty()) << sede.join(u'\n').toStdString();
    EXPECT_TRUE(dosazene.isEmpty())
        << "no longer an exception: " << dosazene.join(u' ').toStdString();
}

} // namespace dosazitelnost
