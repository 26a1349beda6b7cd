#include "forms/KlasifikaceVyber.h"

#include "forms/CUiKHCisXMLDlg.h"

#include <QApplication>
#include <QMessageBox>

bool VybratKlasifikaci(QWidget* parent, const QString& cesta, const QString& kod,
                       const QString& chyba, KlasifikaceVyber& vyber, KlasifikaceDruh druh)
{
    CUiKHCisXMLDlg dlg(kod, cesta, false, parent);
    if (!dlg.IsLoaded()) {
        QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), chyba,
                        QMessageBox::Ok, parent);
        box.exec();
        return false;
    }
    if (druh == KlasifikaceDruh::FinancniUrady) {
        const QString nazev = QStringLiteral("NAZEV");
        dlg.SetElementNames(QStringLiteral("NO_FO"), nazev, nazev, nazev, false);
    }
    if (dlg.exec() != CUiXKontrolaDlg::kIdOk)
        return false;
    const CBoKHCisXMLWiz& data = dlg.GetKontroler();
    vyber = {data.m_kod, data.m_text, data.m_zkratka};
    return true;
}
