/*
 * Describes the repair buttons in a fixed table of rows and runs the chosen repair behind a
 * warning. The table goes to the base class, OnTlacitko gets the pressed id, asks, and passes the
 * work to the controller. A run can stop in two ways: the restore returns false, which ends
 * without a message from this page, or an exception arrives, whose text is shown.
 */
#include "forms/CUiKFirnastFrm.h"

#include "platform/StringTable.h"
#include "ui/CZulpasProgDlg.h"

#include <QMessageBox>
#include <array>
#include <exception>

namespace {

// The literal ids must equal the constants that OnTlacitko switches on: r[0] with 5055 is
// kIdObnovit, r[9] with 5064 is kIdSestavy.
std::array<NastavRadek, kPocetNastavRadku> radky()
{
    const QString obnovit = QStringLiteral("Obnovit nastavení");
    const QString nastavit = QStringLiteral("Nastavit");
    const QString aktualizovat = QStringLiteral("Aktualizovat");
    std::array<NastavRadek, kPocetNastavRadku> r{};
    r[0] = {5055, QStringLiteral("Nastavení složek č.1"),
            QStringLiteral("Provede obnovení původního nastavení zápočtů složek do přesčasů, "
                           "minimální mzdy, základní mzdy podle zákoníku práce"),
            obnovit, true};
    r[1] = {5056, QStringLiteral("Nastavení složek č.2"),
            QStringLiteral("Provede nastavení složek \"Částka odpovídající pojistnému "
                           "zaměstnavatele\", umožňující zadávání pomocí menu"),
            nastavit, true};
    r[2] = {5057, QStringLiteral("Nastavení složek č.3"),
            QStringLiteral("Provede vypnutí účetní vlastnosti složek \"Účtovat s obráceným "
                           "znaménkem (MD-DAL = DAL-MD)\", používané při vytváření účetních "
                           "výstupů"),
            nastavit, true};
    // Rows 3 to 7 carry no text and end in false, unlike the rows with an action. Their ids come
    // from the index, and OnTlacitko has no case for them.
    for (int i = 3; i < 8; ++i)
        r[std::size_t(i)] = {kPrvniNastavTlacitko + i, {}, {}, {}, false};
    r[8] = {5063, QStringLiteral("Aktualizace třídění sestav"),
            QStringLiteral("Provede aktualizaci třídění seznamu sestav pro všechny uživatele"),
            aktualizovat, true};
    r[9] = {5064, QStringLiteral("Aktualizace sestav"),
            QStringLiteral("Provede aktualizaci seznamu sestav pro všechny uživatele"),
            aktualizovat, true};
    return r;
}

} // namespace

CUiKFirnastFrm::CUiKFirnastFrm(const CBoFormKontext& kontext, QWidget* parent)
    : CUiKNastavRadkyFrm<CBoKFirnastWiz>(kIdd, radky(), kontext, parent)
{
}

void CUiKFirnastFrm::NastavSlozkyPojistne()
{
    // The guard is a local object, so the wait cursor ends with the method, also when the
    // controller throws, and is gone before OnTlacitko shows the error.
    NastavCekani cekani;
    GetKontroler().NastavSlozkyPojistne();
}

void CUiKFirnastFrm::VypniObracenouUcetni()
{
    NastavCekani cekani;
    GetKontroler().VypniObracenouUcetni();
}

void CUiKFirnastFrm::OnTlacitko(int id)
{
    QMessageBox otazka(QMessageBox::Warning, QString(), platform::tr(kOtazkaArchiv),
                       QMessageBox::Ok | QMessageBox::Cancel, this);
    // With Cancel as the default, a stray Enter does not start the work.
    otazka.setDefaultButton(QMessageBox::Cancel);
    if (otazka.exec() != QMessageBox::Ok)
        return;
    try {
        switch (id) {
        // The braces end the guard and the progress window before the closing message appears.
        case kIdObnovit: {
            NastavCekani cekani;
            CZulpasProgDlg progress;
            // A failed restore keeps the stored settings and gives up without the end message.
            if (!GetKontroler().ObnovNastaveniSlozek(progress))
                return;
            break;
        }
        case kIdPojistne:
            NastavSlozkyPojistne();
            break;
        case kIdObracene:
            VypniObracenouUcetni();
            break;
        case kIdTrideniSestav:
        case kIdSestavy: {
            NastavCekani cekani;
            // Both report buttons share this call: 5063 passes true for the sorting, 5064 passes
            // false for the list itself.
            GetKontroler().AktualizujSestavy(id == kIdTrideniSestav);
            break;
        }
        default:
            // Nothing ran, so the closing message is skipped.
            return;
        }
    } catch (const std::exception& chyba) {
        // The work ran in one transaction: nothing of it is kept.
        QMessageBox::critical(this, QString(), QString::fromUtf8(chyba.what()));
        return;
    }
    QMessageBox::information(this, QString(), platform::tr(kKonecKonverze));
}
