// The pay slips as text for a line printer, started from "Formuláře, hlášení" in the running
// program: Adam Absolon of the firm of three with the monthly salary of 20 000 typed into the
// wage list (January 2010), the pay slips created for the whole firm and exported with the
// text export command into the folder typed into the export settings dialog; LISTKYW.TXT read
// back.

#include "UrednikTest.h"
#include "VyberSestav.h"
#include "platform/CodePage.h"
#include "ui/CUiExportTiskDlg.h"
#include "ui/CUiMsgFileDlg.h"
#include "views/CUiVSestavView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace urednik;

constexpr int kListkyFormulare = 44145;
constexpr quint16 kListkySestava = 12;

class VyplatniListkyTextTest : public UrednikTest
{
protected:
    void doplnitPomer(CBoMzdyStroj& s) override { tydenCtyricetHodin(s); }
};

// With the report's own parameters (the defaults: two slips of 32 lines a page, 80 characters
// wide) the three employees' slips fill two pages: a form feed after the second slip and one
// at the end. Every framed line is 80 characters between its borders. Absolon's January by
// hand: insurance 6.5 % and 4.5 % of 20 000 = 1 300 and 900; tax 15 % of 26 800 = 4 020 less
// the relief 2 070 = 1 950; net 20 000 - 1 300 - 900 - 1 950 = 15 850.
TEST_F(VyplatniListkyTextTest, ThePaySlipsGoToTheTextFileFromTheReportList)
{
    ASSERT_NO_FATAL_FAILURE(otevritSPlatem());
    CUiVSestavView* view = vyberSestav(okno(), kListkyFormulare);
    ASSERT_NE(view, nullptr);
    ASSERT_NO_FATAL_FAILURE(vytvoritSestavu(view, kListkySestava));

    const QString slozka = m_folder.file(QStringLiteral("listky"));
    ASSERT_TRUE(QDir().mkpath(slozka));
    ASSERT_NO_FATAL_FAILURE(kliknoutSestavu(view, kListkySestava));
    bool nastaveno = false;
    QString hlaseni;
    m_ruce->odpoved = [&](QWidget* w) {
        if (auto* dialog = qobject_cast<CUiExportTiskDlg*>(w); dialog && !nastaveno) {
            nastaveno = true;
            auto* soubor =
                dialog->findChild<QLineEdit*>(QString::number(CUiExportTiskDlg::kIdcSoubor));
            EXPECT_TRUE(soubor && soubor->text() == QStringLiteral("LISTKYW.TXT"))
                << (soubor ? soubor->text().toStdString() : std::string());
            auto* adresar =
                dialog->findChild<QLineEdit*>(QString::number(CUiExportTiskDlg::kIdcAdresar));
            if (adresar) {
                adresar->setFocus();
                adresar->selectAll();
                QTest::keyClicks(adresar, slozka);
            }
            m_ruce->stisknout(
                dialog->findChild<QPushButton*>(QString::number(CUiExportTiskDlg::kIdcExport)));
            return true;
        }
        if (auto* zprava = qobject_cast<CUiMsgFileDlg*>(w)) {
            hlaseni = zprava->GetText();
            m_ruce->pozdeji([zprava = QPointer<QWidget>(zprava)] {
                if (zprava)
                    zprava->close();
            });
            return true;
        }
        return false;
    };
    m_ruce->zpravy.clear();
    ASSERT_TRUE(view->OnCommand(CUiVSestavView::kCmdExport));
    vyckat([&] { return !hlaseni.isEmpty() && !QApplication::activeModalWidget(); }, 20000);
    m_ruce->odpoved = nullptr;
    ASSERT_TRUE(nastaveno);
    ASSERT_FALSE(hlaseni.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();

    QFile f(QDir(slozka).filePath(QStringLiteral("LISTKYW.TXT")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << hlaseni.toStdString();
    const QString text = platform::decode(f.readAll(), platform::CodePage::Windows1250);
    EXPECT_TRUE(hlaseni.contains(QStringLiteral("LISTKYW.TXT"))) << hlaseni.toStdString();

    // Two pages and the closing form feed, each form feed sent as "\f\r" in place of the end
    // of the line before it.
    const QStringList strany = text.split(u'\f');
    ASSERT_EQ(strany.size(), 3);
    EXPECT_EQ(strany[2], QStringLiteral("\r"));
    const QStringList prvni = strany[0].split(QStringLiteral("\r\n"));
    ASSERT_EQ(prvni.size(), 32 + 4 + 32);
    ASSERT_TRUE(strany[1].startsWith(u'\r'));
    const QStringList druha = strany[1].mid(1).split(QStringLiteral("\r\n"));
    ASSERT_EQ(druha.size(), 32);
    for (int i = 32; i < 36; ++i)
        EXPECT_TRUE(prvni[i].isEmpty()) << i;
    // By department, then name: Absolon, Bílý, Černý.
    const QList<QStringList> listky{prvni.mid(0, 32), prvni.mid(36, 32), druha};
    const QStringList jmena{QStringLiteral("101              Absolon Adam"),
                            QStringLiteral("102              Bílý Bedřich"),
                            QStringLiteral("103              Černý Cyril")};
    const QString okraj(80, u'-');
    for (int n = 0; n < 3; ++n) {
        const QStringList& l = listky[n];
        EXPECT_EQ(l.front(), okraj) << n;
        EXPECT_EQ(l.back(), okraj) << n;
        for (int i = 1; i < 31; ++i) {
            EXPECT_EQ(l[i].size(), 80) << n << ":" << i << " " << l[i].toStdString();
            EXPECT_TRUE(l[i].startsWith(u'|') && l[i].endsWith(u'|')) << n << ":" << i;
        }
        // The title: "|Výplatní lístek" in the left part of 18, the month in the right one.
        EXPECT_TRUE(l[1].startsWith(QStringLiteral("|Výplatní lístek ")));
        EXPECT_TRUE(l[1].endsWith(QStringLiteral("Leden 2010|")));
        // The personal number in 17, the name from column 19.
        EXPECT_TRUE(l[2].startsWith(u'|' + jmena[n])) << l[2].toStdString();
        // The frame under the header, and over the footer after the 25 body lines.
        EXPECT_EQ(l[3], u'|' + QString(78, u'-') + u'|');
        EXPECT_EQ(l[29], l[3]);
    }
    // Absolon's right area, pairs of 20 and 19 characters with values of at least 7:
    // "Hrubá mzda" + "   20 000 ", "Čistá mzda" + "  15 850|".
    const QStringList& a = listky[0];
    EXPECT_EQ(a[4].right(40), QStringLiteral("|Hrubá mzda   20 000 Čistá mzda  15 850|"));
    EXPECT_EQ(a[7].right(40), QStringLiteral("|Superhrubá   26 800 Min.daň/poj       |"));
    const auto konci = [&a](const QString& popis, const QString& castka) {
        for (const QString& r : a)
            if (r.mid(41).startsWith(popis))
                return r.endsWith(u' ' + castka + u'|');
        return false;
    };
    EXPECT_TRUE(konci(QStringLiteral("Daň zálohová"), QStringLiteral("4 020")));
    EXPECT_TRUE(konci(QStringLiteral("Daň po"), QStringLiteral("1 950")));
    EXPECT_TRUE(konci(QStringLiteral("Sociální"), QStringLiteral("1 300")));
    EXPECT_TRUE(konci(QStringLiteral("Zdravotní"), QStringLiteral("900")));
    // The footer: the left pairs of 20 without values, and the cash paid in the right part.
    EXPECT_EQ(a[30], QStringLiteral("|Zálohy+Penz.př.     Srážky") + QString(13, u' ') +
                         QStringLiteral("|Hotovost-Osobně") + QString(17, u' ') +
                         QStringLiteral("15 850|"));
}

} // namespace
