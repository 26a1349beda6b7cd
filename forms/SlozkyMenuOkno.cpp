/*
 * Turns the item tree built by CBoSlozkyMenu into a QMenu, runs it modally and reports the picked
 * command. Both public functions go through vybratZMenu and differ in where the menu opens and how
 * the result is delivered: one calls a handler, the other returns the command.
 */
#include "forms/SlozkyMenuOkno.h"

#include "forms/CBoSlozkyMenu.h"
#include "payroll/core/CBoFormKontext.h"

#include <QMenu>
#include <QPoint>
#include <QWidget>
#include <vector>

namespace {

// Recurses for each popup entry with the same callback, so a pick at any depth reaches the caller.
void naplnitSlozkyMenu(QMenu& menu, const std::vector<CAoSlozkyMenuPolozka>& polozky,
                       const std::function<void(int)>& vybrano)
{
    for (const CAoSlozkyMenuPolozka& polozka : polozky) {
        if (polozka.oddelovac) {
            menu.addSeparator();
        } else if (polozka.popup) {
            naplnitSlozkyMenu(*menu.addMenu(polozka.text), polozka.polozky, vybrano);
        } else {
            const int prikaz = polozka.prikaz;
            QAction* akce = menu.addAction(polozka.text);
            akce->setData(prikaz);
            QObject::connect(akce, &QAction::triggered, &menu,
                             [vybrano, prikaz] { vybrano(prikaz); });
        }
    }
}

// The menu of the catalogue's offered components, tracked at `kde`; the picked command or 0.
int vybratZMenu(const CBoFormKontext& kontext, QWidget* vlastnik, const QPoint& kde,
                CBoSlozkyMenu::Ucel ucel, qint32 hodnota, int od, int do_)
{
    if (!kontext.GetCasovyStav() || !vlastnik)
        return 0;
    std::vector<CAoSlozkyMenuPolozka> koren;
    // A result of 0 ends here, before any menu is created or shown.
    if (CBoSlozkyMenu(kontext.GetSlozkyStav(), ucel, hodnota).BuildSlozkyMenu(koren, od, do_) == 0)
        return 0;
    QMenu menu(vlastnik);
    int vybrano = 0;
    // The callback runs while exec is still blocking, so the local holds the picked command, or
    // its initial 0, once exec returns.
    naplnitSlozkyMenu(menu, koren, [&vybrano](int prikaz) { vybrano = prikaz; });
    menu.exec(kde);
    return vybrano;
}

} // namespace

void ZobrazitSlozkyMenu(const CBoFormKontext& kontext, QWidget* tlacitko,
                        const std::function<void(int)>& vybrano, CBoSlozkyMenu::Ucel ucel,
                        qint32 hodnota, int od, int do_)
{
    if (!tlacitko)
        return;
    // The handler is called after vybratZMenu has returned, when the menu is already destroyed,
    // and is not called for 0.
    if (const int prikaz =
            vybratZMenu(kontext, tlacitko, tlacitko->mapToGlobal(QPoint(tlacitko->width(), 1)),
                        ucel, hodnota, od, do_))
        vybrano(prikaz);
}

int VybratSlozkuKVlozeni(const CBoFormKontext& kontext, QWidget* vlastnik, const QPoint& kde,
                         int od, int do_)
{
    return vybratZMenu(kontext, vlastnik, kde, CBoSlozkyMenu::Ucel::Vlozeni, 0, od, do_);
}
