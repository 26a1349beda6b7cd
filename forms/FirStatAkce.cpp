#include "forms/FirStatAkce.h"

#include "ui/CZulpasProgDlg.h"

#include <QMessageBox>
#include <QString>
#include <exception>

std::array<NastavRadek, kPocetNastavRadku> FirStatRadky(std::initializer_list<NastavRadek> aktivni)
{
    std::array<NastavRadek, kPocetNastavRadku> radky{};
    for (int i = 0; i < kPocetNastavRadku; ++i)
        radky[std::size_t(i)] = {
            kPrvniNastavTlacitko + i, QStringLiteral("Nastavení č.%1:").arg(i + 1),
            QStringLiteral("Provede nastavení ..."), QStringLiteral("Nastavit"), false};
    for (const NastavRadek& radek : aktivni)
        radky[std::size_t(radek.idTlacitka - kPrvniNastavTlacitko)] = radek;
    return radky;
}

void FirStatCiselniky(QWidget* stranka, CBoKFirStatWiz::Edice edice)
{
    try {
        NastavCekani cekani;
        CBoKFirStatWiz::NastavCiselniky(edice);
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

void FirStatSkupiny(CBoKFirStatWiz::Sloupec sloupec, const CAoSlozPrepStat& zdroj)
{
    CZulpasProgDlg progress;
    CBoKFirStatWiz::NastavSkupiny(sloupec, zdroj, progress);
}
