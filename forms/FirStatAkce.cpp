/*
 * Carries out the two kinds of setting behind the page buttons and fills the table of button rows.
 * The code-list action compares first and writes only after it has found no referring records and
 * the user has said Yes, whereas the group action starts at once and reports at the end. The work
 * itself is done by CBoKFirStatWiz; the functions here decide what is asked and shown, and both
 * actions end in a message unless the user declines.
 */
#include "forms/FirStatAkce.h"

#include "ui/CZulpasProgDlg.h"

#include <QMessageBox>
#include <QString>
#include <exception>
#include <optional>

std::array<NastavRadek, kPocetNastavRadku> FirStatRadky(std::initializer_list<NastavRadek> aktivni)
{
    std::array<NastavRadek, kPocetNastavRadku> radky{};
    for (int i = 0; i < kPocetNastavRadku; ++i)
        radky[std::size_t(i)] = {
            kPrvniNastavTlacitko + i, QStringLiteral("Nastavení č.%1:").arg(i + 1),
            QStringLiteral("Provede nastavení ..."), QStringLiteral("Nastavit"), false};
    // The button id picks the row: kPrvniNastavTlacitko + 2 replaces the third row, which is
    // numbered 3 by default. The index is not checked, so ids must stay within the
    // kPocetNastavRadku buttons of the page.
    for (const NastavRadek& radek : aktivni)
        radky[std::size_t(radek.idTlacitka - kPrvniNastavTlacitko)] = radek;
    return radky;
}

void FirStatCiselniky(QWidget* stranka, CBoKFirStatWiz::Edice edice, const CBoFormKontext& kontext)
{
    CBoKFirStatWiz::RozdilCiselniku rozdil;
    try {
        rozdil = CBoKFirStatWiz::PorovnatCiselniky(edice, kontext);
    } catch (const std::exception& chyba) {
        QMessageBox::critical(stranka, QString(), QString::fromUtf8(chyba.what()));
        return;
    }
    // Records keep item ids: rewriting the text of an item they refer to would change what
    // they say without a word.
    if (rozdil.odkazy > 0) {
        QMessageBox::warning(
            stranka, QString(),
            QStringLiteral("Nastavení nelze provést: %1 záznamů pracovníků a pracovních poměrů "
                           "odkazuje na položky uživatelských číselníků, jejichž význam by se "
                           "změnil.")
                .arg(rozdil.odkazy));
        return;
    }
    QMessageBox otazka(QMessageBox::Question, QString(),
                       QStringLiteral("Nastavení přepíše uživatelské číselníky: %1 položek se "
                                      "změní, %2 přibude a %3 bude odstraněno nebo zrušeno.\n"
                                      "Přejete si nastavení provést?")
                           .arg(rozdil.zmeneno)
                           .arg(rozdil.pridano)
                           .arg(rozdil.odstraneno),
                       QMessageBox::Yes | QMessageBox::No, stranka);
    // No is the default button, so pressing Enter at once does not start the overwriting.
    otazka.setDefaultButton(QMessageBox::No);
    if (otazka.exec() != QMessageBox::Yes)
        return;
    try {
        // Lives only inside the try block, so the wait cursor is gone before either message box
        // opens.
        NastavCekani cekani;
        CBoKFirStatWiz::NastavCiselniky(edice, kontext);
    } catch (const std::exception& chyba) {
        // The differences were written in one transaction: the lists stay as they were.
        QMessageBox::critical(stranka, QString(), QString::fromUtf8(chyba.what()));
        return;
    }
    QMessageBox zprava(QMessageBox::NoIcon, QString(),
                       QStringLiteral("Aktualizace uživatelského\nčíselníku byla provedena"),
                       QMessageBox::Ok, stranka);
    zprava.exec();
}

void FirStatSkupiny(QWidget* stranka, CBoKFirStatWiz::Sloupec sloupec, const CAoSlozPrepStat& zdroj,
                    const QString& pro, const CBoFormKontext& kontext)
{
    std::optional<int> nastaveno;
    {
        // The inner block ends the progress window before the result is shown.
        CZulpasProgDlg progress;
        nastaveno = CBoKFirStatWiz::NastavSkupiny(sloupec, zdroj, progress, kontext);
    }
    // An empty result means failure; a count of 0 is a success and is reported as 0 components.
    if (!nastaveno) {
        QMessageBox::warning(stranka, QString(),
                             QStringLiteral("Nastavení skupin pro %1 se nezdařilo, složky zůstaly "
                                            "beze změny.")
                                 .arg(pro));
        return;
    }
    QMessageBox zprava(
        QMessageBox::NoIcon, QString(),
        QStringLiteral("Skupiny pro %1 jsou nastaveny u %2 složek.").arg(pro).arg(*nastaveno),
        QMessageBox::Ok, stranka);
    zprava.exec();
}
