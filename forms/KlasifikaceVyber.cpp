/*
 * Runs the modal picker over a classification file and hands back the confirmed entry. VybratNuts
 * goes through VybratKlasifikaci with its own file and derives the district code from the chosen
 * one. Output arguments change only when the result is true.
 */
#include "forms/KlasifikaceVyber.h"

#include "common/AdresarProgramu.h"
#include "forms/CUiKHCisXMLDlg.h"
#include "payroll/rules/KodyKlasifikace.h"
#include "platform/StringTable.h"

#include <QApplication>
#include <QMessageBox>

namespace {

constexpr int kTextFinancniUradRucne = 62182;

} // namespace

bool VybratKlasifikaci(const CBoFormKontext& kontext, QWidget* parent, const QString& cesta,
                       const QString& kod, const QString& chyba, KlasifikaceVyber& vyber,
                       KlasifikaceDruh druh)
{
    CUiKHCisXMLDlg dlg(kod, cesta, false, kontext, parent);
    // Tested before the dialog is shown, so a missing file leads to the message and never to an
    // empty picker.
    if (!dlg.IsLoaded()) {
        // The load message as it stands, then where the file belongs: the program does not ship
        // the authorities' files, so a clerk on a fresh machine meets this first.
        QString text = chyba + QStringLiteral("\n\n") + GetRadaCiselniku(cesta);
        if (druh == KlasifikaceDruh::FinancniUrady)
            text += u'\n' + platform::tr(kTextFinancniUradRucne);
        QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text,
                        QMessageBox::Ok, parent);
        box.exec();
        return false;
    }
    // The element names must be set before exec, because the tax-office list has a single name
    // element, which serves as text, abbreviation and search text alike.
    if (druh == KlasifikaceDruh::FinancniUrady) {
        const QString nazev = QStringLiteral("NAZEV");
        dlg.SetElementNames(QStringLiteral("NO_FO"), nazev, nazev, nazev, false);
    }
    if (dlg.exec() != CUiXKontrolaDlg::kIdOk)
        return false;
    const CBoKHCisXMLWiz& data = dlg.GetKontroler();
    // Copied out because the controller belongs to the dialog, which is destroyed on return.
    vyber = {data.m_kod, data.m_text, data.m_zkratka};
    return true;
}

bool VybratNuts(const CBoFormKontext& kontext, QWidget* parent, QString& nuts, QString& lau1)
{
    const QString soubor = QStringLiteral("czNuts.xml");
    KlasifikaceVyber vyber;
    if (!VybratKlasifikaci(kontext, parent, GetCestaKlasifikace(soubor), nuts,
                           QStringLiteral("Chyba při načítání XML souboru ") + soubor, vyber))
        return false;
    // The picker reads its starting code from nuts itself, so the choice arrives in a separate
    // structure and nuts is overwritten only now.
    nuts = vyber.kod;
    lau1 = PrevedKodOkresu(vyber.kod);
    return true;
}
