#include "ui/VyberTiskarny.h"

#include <QDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

bool VybratTiskarnu(QPrinter& tiskarna, QWidget* okno)
{
    const QPrinterInfo vychozi = QPrinterInfo::defaultPrinter();
    if (!vychozi.isNull()) {
        tiskarna.setPrinterName(vychozi.printerName());
        return true;
    }
    QPrintDialog dialog(&tiskarna, okno);
    return dialog.exec() == QDialog::Accepted;
}
