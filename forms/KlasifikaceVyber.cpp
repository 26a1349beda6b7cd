#include "forms/KlasifikaceVyber.h"

#include "forms/AdresarProgramu.h"
#include "forms/CUiKHCisXMLDlg.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

QString GetCestaKlasifikace(const QString& soubor)
{
    const QDir slozka(GetAdresarProgramu());
    const QString cesta = slozka.filePath(soubor);
    if (QFileInfo::exists(cesta))
        return cesta;
    const QStringList jmena = slozka.entryList(QDir::Files);
    for (const QString& jmeno : jmena)
        if (jmeno.compare(soubor, Qt::CaseInsensitive) == 0)
            return slozka.filePath(jmeno);
    return cesta;
}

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
