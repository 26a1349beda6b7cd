/*
 * Sets a QPrinter to the system's default printer and, where Qt reports none, lets the print
 * dialog set it up; the result tells whether a printer was chosen.
 */
#include "ui/VyberTiskarny.h"

#include <QDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

bool VychoziTiskarna(QPrinter& tiskarna)
{
    const QPrinterInfo vychozi = QPrinterInfo::defaultPrinter();
    if (vychozi.isNull())
        return false;
    tiskarna.setPrinterName(vychozi.printerName());
    return true;
}

bool VybratTiskarnu(QPrinter& tiskarna, QWidget* okno)
{
    if (VychoziTiskarna(tiskarna))
        return true;
    QPrintDialog dialog(&tiskarna, okno);
    return dialog.exec() == QDialog::Accepted;
}
