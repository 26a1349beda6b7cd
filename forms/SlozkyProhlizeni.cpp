/*
 * Runs a read-only definition sheet in a loop, one pass for each list row shown. A pass reads the
 * code from the row, looks up its definition and opens the sheet. A record button moves the
 * selection by one row and starts the next pass; any other end stops the browsing.
 */
#include "forms/SlozkyProhlizeni.h"

#include "forms/CUiKSlozPopisPsh.h"
#include "forms/CUiXKontrolaDlg.h"
#include "payroll/base/CAoPopisSlozka.h"
#include "payroll/core/CBoFormKontext.h"
#include "payroll/core/CBoSlozkyStav.h"
#include "ui/ListView.h"

#include <QTreeWidget>

void ProhlizetDefiniceSlozek(const CBoFormKontext& kontext, QTreeWidget* seznam, int& stranka,
                             QWidget* rodic)
{
    const QList<QTreeWidgetItem*> vybrane = seznam->selectedItems();
    int radek = vybrane.isEmpty() ? -1 : seznam->indexOfTopLevelItem(vybrane.front());
    while (radek >= 0) {
        const auto kod = quint16(GetListItemData(seznam, radek));
        CAoPopisSlozka definice;
        // Set before the look-up, so that they stand wherever FindPopis does not overwrite them.
        definice.vypocet = 0;
        definice.danzapocet = 0x40;
        kontext.GetSlozkyStav().FindPopis(kod, definice);
        CUiKSlozPopisPsh sheet(kontext.GetObdobi(), kod, definice, CUiKSlozPopisPsh::kIdTitulek,
                               stranka, rodic, kontext);
        sheet.SetReadOnly(true);
        const int vysledek = sheet.exec();
        if (vysledek != CUiXKontrolaDlg::kIdDalsi && vysledek != CUiXKontrolaDlg::kIdPredchozi)
            return;
        // Not reached when the sheet ends without a record button, so stranka then keeps its
        // earlier value.
        stranka = sheet.GetActiveIndex();
        const int dalsi = vysledek == CUiXKontrolaDlg::kIdDalsi ? radek + 1 : radek - 1;
        // With 5 rows, next from row 4 gives 5 and previous from row 0 gives -1; both end the
        // browsing.
        if (seznam->topLevelItemCount() < 2 || dalsi < 0 || dalsi >= seznam->topLevelItemCount()) {
            stranka = 0;
            return;
        }
        radek = dalsi;
        seznam->clearSelection();
        QTreeWidgetItem* polozka = seznam->topLevelItem(radek);
        seznam->setCurrentItem(polozka);
        polozka->setSelected(true);
        seznam->scrollToItem(polozka, QAbstractItemView::PositionAtCenter);
        seznam->setFocus();
    }
}
