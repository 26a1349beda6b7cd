#pragma once

// The clerk's hands on the report lists of "Výběr sestav": a report's row picked with the arrow
// keys, created for the whole firm and exported to PDF with the file name typed into the export
// settings dialog; the texts of the pages read back.

#include "../reports/ExportZaznam.h"
#include "PrekryvOkna.h"
#include "UrednikRuce.h"
#include "app/CZulpas40Main.h"
#include "platform/CodePage.h"
#include "support/ModalAnswers.h"
#include "ui/CUiExportTiskDlg.h"
#include "ui/CZuPreviewView.h"
#include "views/CUiVSestavView.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTreeWidgetItem>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace urednik {

// The report list of the view shown in the main window.
inline CUiVSestavView* vyberSestav(CZulpas40Main* okno, int pohled)
{
    okno->resize(1280, 1000);
    okno->activateWindow();
    zobrazit(okno, pohled);
    auto* view = dynamic_cast<CUiVSestavView*>(okno->GetViewWidget());
    EXPECT_NE(view, nullptr);
    return view;
}

// The report's row chosen with the arrow keys from the top of the list.
inline void kliknoutSestavu(CUiVSestavView* view, quint16 kod)
{
    const std::vector<quint16> kody = view->GetKodyRadku();
    const auto it = std::find(kody.begin(), kody.end(), kod);
    ASSERT_NE(it, kody.end()) << kod;
    QTreeWidgetItem* radek = view->topLevelItem(int(it - kody.begin()));
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Home);
    for (int i = 0; i < view->topLevelItemCount() && view->currentItem() != radek; ++i)
        QTest::keyClick(view, Qt::Key_Down);
    ASSERT_EQ(view->currentItem(), radek);
}

// "Vytvoření sestavy" for the whole firm on the report's row; `odpovedi` answer the windows
// the run opens, in their order.
inline void vytvoritSestavu(CUiVSestavView* view, quint16 kod,
                            const std::vector<ModalAnswers::Answer>& odpovedi = {})
{
    ASSERT_NO_FATAL_FAILURE(kliknoutSestavu(view, kod));
    ModalAnswers okna(20000);
    for (const ModalAnswers::Answer& odpoved : odpovedi)
        okna.then(odpoved);
    ASSERT_TRUE(view->OnCommand(CUiVSestavView::kCmdVytvoritFirma));
    EXPECT_TRUE(okna.allGiven());
}

// The clerk's answer to the export settings dialog: the file's name and folder typed in,
// then "Export".
inline ModalAnswers::Answer zadatSouborExportu(const QString& soubor)
{
    return [soubor](QWidget* okno) {
        auto* dialog = qobject_cast<CUiExportTiskDlg*>(okno);
        ASSERT_NE(dialog, nullptr) << okno->metaObject()->className();
        // The dialog fits the laptop screen, nothing in it hidden or out of reach.
        const QStringList chyby = prekryv::chyby(dialog) + prekryv::chybyObrazovky(dialog);
        EXPECT_TRUE(chyby.isEmpty()) << chyby.join(u'\n').toStdString();
        const QFileInfo cil(soubor);
        const auto psat = [dialog](int id, const QString& text) {
            auto* pole = dialog->findChild<QLineEdit*>(QString::number(id));
            ASSERT_NE(pole, nullptr) << id;
            pole->setFocus();
            pole->selectAll();
            QTest::keyClicks(pole, text);
        };
        ASSERT_NO_FATAL_FAILURE(psat(CUiExportTiskDlg::kIdcSoubor, cil.fileName()));
        ASSERT_NO_FATAL_FAILURE(psat(CUiExportTiskDlg::kIdcAdresar, cil.absolutePath()));
        QTest::mouseClick(
            dialog->findChild<QPushButton*>(QString::number(CUiExportTiskDlg::kIdcExport)),
            Qt::LeftButton);
    };
}

// Enter on the created report's row previews it: the number of pages the preview shows, and
// the text of its page counter in `pocitadlo`; the preview closed again.
inline int nahlednoutSestavu(CUiVSestavView* view, quint16 kod, QString* pocitadlo = nullptr)
{
    kliknoutSestavu(view, kod);
    int stran = 0;
    ModalAnswers nahled(20000);
    nahled.then([&stran, pocitadlo](QWidget* okno) {
        auto* preview = qobject_cast<CZuPreviewView*>(okno);
        ASSERT_NE(preview, nullptr) << okno->metaObject()->className();
        // The preview's buttons within the laptop screen.
        const QStringList chyby = prekryv::chybyObrazovky(preview);
        EXPECT_TRUE(chyby.isEmpty()) << chyby.join(u'\n').toStdString();
        auto* strany = preview->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(strany, nullptr);
        vyckat([strany] { return strany->pageCount() > 0; }, 3000);
        stran = strany->pageCount();
        if (pocitadlo)
            *pocitadlo = preview->GetPageCountText();
        preview->reject();
    });
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_TRUE(nahled.allGiven());
    return stran;
}

// The report exported from its row into `soubor` by the export command `prikaz`: the clerk
// names the file and its folder in the export settings dialog, confirms it and closes the
// message that names the file.
inline void exportovatDoSouboru(CUiVSestavView* view, quint16 kod, const QString& soubor,
                                const QStringList& zpravy, int prikaz)
{
    kliknoutSestavu(view, kod);
    QFile::remove(soubor);
    ModalAnswers odpovedi(20000);
    odpovedi.then(zadatSouborExportu(soubor)).then([](QWidget* okno) { okno->close(); });
    EXPECT_TRUE(view->OnCommand(prikaz));
    EXPECT_TRUE(odpovedi.allGiven()) << zpravy.join(u'|').toStdString();
}

// The report exported to PDF from its row into `soubor`; the texts of its pages, without
// diacritics.
inline QStringList exportovatSestavu(CUiVSestavView* view, quint16 kod, const QString& soubor,
                                     const QStringList& zpravy)
{
    exportovatDoSouboru(view, kod, soubor, zpravy, CUiVSestavView::kCmdExportPdf);
    QStringList strany;
    const int pocet = QFile::exists(soubor) ? dukaz::pocetStranPdf(soubor) : 0;
    for (int n = 1; n <= pocet; ++n)
        strany << dukaz::textStrany(soubor, n);
    return strany;
}

// The personal numbers that the header row of a recapitulation by employees, exported as a
// sheet into `soubor`, names: none when the report held nobody (no sheet is written then).
inline QStringList osobniCislaRekapitulace(const QString& soubor)
{
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QStringList radky = platform::decode(f.readAll(), platform::CodePage::Windows1250)
                                  .split(QStringLiteral("\r\n"));
    for (const QString& radek : radky)
        if (radek.startsWith(QStringLiteral("Osobní číslo"))) {
            QStringList bunky = radek.split(u'\t', Qt::SkipEmptyParts);
            bunky.removeFirst();
            for (QString& b : bunky)
                b = b.trimmed();
            bunky.removeAll(QStringLiteral("Celkem"));
            return bunky;
        }
    return {QStringLiteral("no header: ") + radky.join(u'|')};
}

// The recapitulation by employees (row `kod` of the list `pohled`) created by the command on
// its row, exported as a sheet into `soubor` and read back: the personal numbers it names.
inline QStringList vytvoritRekapitulaci(CZulpas40Main* okno, int pohled, quint16 kod, int prikaz,
                                        const QString& soubor, const QStringList& zpravy)
{
    CUiVSestavView* view = vyberSestav(okno, pohled);
    if (!view)
        return {QStringLiteral("no report list")};
    kliknoutSestavu(view, kod);
    EXPECT_TRUE(okno->RunCommand(prikaz));
    exportovatDoSouboru(view, kod, soubor, zpravy, CUiVSestavView::kCmdExportXls);
    return osobniCislaRekapitulace(soubor);
}

} // namespace urednik
