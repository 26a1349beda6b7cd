#include "forms/SlozkyMenuOkno.h"

#include "forms/CBoSlozkyMenu.h"
#include "payroll/core/CBoCasovyStav.h"

#include <QMenu>
#include <QPoint>
#include <QWidget>
#include <vector>

namespace {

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
int vybratZMenu(QWidget* vlastnik, const QPoint& kde, CBoSlozkyMenu::Ucel ucel, int od, int do_)
{
    if (!CBoCasovyStav::GetCasovyStav() || !vlastnik)
        return 0;
    std::vector<CAoSlozkyMenuPolozka> koren;
    if (CBoSlozkyMenu(CBoCasovyStav::GetSlozkyStav(), ucel).BuildSlozkyMenu(koren, od, do_) == 0)
        return 0;
    QMenu menu(vlastnik);
    int vybrano = 0;
    naplnitSlozkyMenu(menu, koren, [&vybrano](int prikaz) { vybrano = prikaz; });
    menu.exec(kde);
    return vybrano;
}

} // namespace

void ZobrazitSlozkyMenu(QWidget* tlacitko, const std::function<void(int)>& vybrano, int od, int do_)
{
    if (!tlacitko)
        return;
    if (const int prikaz =
            vybratZMenu(tlacitko, tlacitko->mapToGlobal(QPoint(tlacitko->width(), 1)),
                        CBoSlozkyMenu::Ucel::Sloupec, od, do_))
        vybrano(prikaz);
}

int VybratSlozkuKVlozeni(QWidget* vlastnik, const QPoint& kde, int od, int do_)
{
    return vybratZMenu(vlastnik, kde, CBoSlozkyMenu::Ucel::Vlozeni, od, do_);
}
