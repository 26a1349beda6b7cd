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

} // namespace

void ZobrazitSlozkyMenu(QWidget* tlacitko, const std::function<void(int)>& vybrano, int od, int do_)
{
    if (!CBoCasovyStav::GetCasovyStav() || !tlacitko)
        return;
    std::vector<CAoSlozkyMenuPolozka> koren;
    if (CBoSlozkyMenu(CBoCasovyStav::GetSlozkyStav()).BuildSlozkyMenu(koren, od, do_) == 0)
        return;
    QMenu menu(tlacitko);
    naplnitSlozkyMenu(menu, koren, vybrano);
    menu.exec(tlacitko->mapToGlobal(QPoint(tlacitko->width(), 1)));
}
