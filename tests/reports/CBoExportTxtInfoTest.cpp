#include "reports/CBoExportTxtInfo.h"

#include "support/TempFolder.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

TEST(CBoExportTxtInfoTest, SavedPrinterTargetOrItsDefault)
{
    struct Pripad
    {
        const char* ulozeny;
        int cil;
        int tiskarna;
        int sirka;
    };
    // Default: LPT1, dot-matrix, 80 columns; a saved text that names no port or is not three
    // numbers is no target to print to.
    const Pripad pripady[] = {
        {"4 1 136", CBoExportTxtInfo::kLpt3, 1, 136},
        {" 3  0   96 ", CBoExportTxtInfo::kLpt2, 0, 96},
        {"", CBoExportTxtInfo::kLpt1, 0, 80},
        {"2 1", CBoExportTxtInfo::kLpt1, 0, 80},
        {"0 1 80", CBoExportTxtInfo::kLpt1, 0, 80},
        {"x 1 80", CBoExportTxtInfo::kLpt1, 0, 80},
        {"3 1 0", CBoExportTxtInfo::kLpt1, 0, 80},
    };
    for (const Pripad& pripad : pripady) {
        const CBoExportTxtInfo info(12, 0, 2, QString::fromLatin1(pripad.ulozeny));
        EXPECT_EQ(info.m_stav, CBoExportTxtInfo::kPotvrzeno) << pripad.ulozeny;
        EXPECT_EQ(info.m_cil, pripad.cil) << pripad.ulozeny;
        EXPECT_EQ(info.m_tiskarna, pripad.tiskarna) << pripad.ulozeny;
        EXPECT_EQ(info.m_sirka, pripad.sirka) << pripad.ulozeny;
    }
    // Mode 1 waits for the dialog whatever was saved.
    const CBoExportTxtInfo dialog(12, 0, 1, QStringLiteral("4 1 136"));
    EXPECT_EQ(dialog.m_stav, CBoExportTxtInfo::kNepotvrzeno);
    EXPECT_EQ(dialog.m_cil, CBoExportTxtInfo::kSoubor);
}

TEST(CBoExportTxtInfoTest, TheDialogConfirmsOrCancelsOnce)
{
    int otevreno = 0;
    CBoExportTxtInfo info(5, 0, 1, {}, [&otevreno](CBoExportTxtInfo& nastaveni) {
        ++otevreno;
        nastaveni.m_cil = CBoExportTxtInfo::kXml;
        return true;
    });
    info.DoExportDialog();
    info.DoExportDialog();
    EXPECT_EQ(otevreno, 1);
    EXPECT_EQ(info.m_stav, CBoExportTxtInfo::kPotvrzeno);
    EXPECT_EQ(info.m_cil, CBoExportTxtInfo::kXml);

    CBoExportTxtInfo zruseno(5, 0, 1, {}, [](CBoExportTxtInfo&) { return false; });
    zruseno.DoExportDialog();
    EXPECT_EQ(zruseno.m_stav, CBoExportTxtInfo::kZruseno);
    // Nobody to ask: nothing is exported unconfirmed.
    CBoExportTxtInfo bezDialogu(5, 0, 1);
    bezDialogu.DoExportDialog();
    EXPECT_EQ(bezDialogu.m_stav, CBoExportTxtInfo::kZruseno);
    // Saved settings need no dialog.
    CBoExportTxtInfo ulozene(5, 0, 2, {}, [&otevreno](CBoExportTxtInfo&) {
        ++otevreno;
        return false;
    });
    ulozene.DoExportDialog();
    EXPECT_EQ(ulozene.m_stav, CBoExportTxtInfo::kPotvrzeno);
    EXPECT_EQ(otevreno, 1);
}

TEST(CBoExportTxtInfoTest, FilePathStaysInsideTheFolderAndPortsByName)
{
    TempFolder slozka;
    CBoExportTxtInfo info(5, 0, 1);
    info.m_adresar = QDir(slozka.path()).filePath(QStringLiteral("export/2009"));
    EXPECT_EQ(info.GetFilePath(QStringLiteral("a.txt"), false), info.m_adresar + "/a.txt");
    EXPECT_FALSE(QFileInfo::exists(info.m_adresar));
    // A name made of separators and parent references stays one file in the folder.
    EXPECT_EQ(info.GetFilePath(QStringLiteral("../../etc/passwd"), true),
              info.m_adresar + "/_._.._etc_passwd");
    EXPECT_TRUE(QFileInfo(info.m_adresar).isDir());

    for (const int port : {2, 3, 4}) {
        info.m_cil = port;
        EXPECT_EQ(info.GetFilePath(QStringLiteral("a.txt"), true),
                  QStringLiteral("LPT%1").arg(port - 1));
    }
}

TEST(CleanExportFileNameTest, LeavesAPlainNameInItsFolder)
{
    const std::pair<const char*, const char*> pripady[] = {
        {"Rekapitulace_Leden.PDF", "Rekapitulace_Leden.PDF"},
        {"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
        {"..", "__"},
        {"...", "___"},
        {"..a", "_.a"},
        {".skryty", "_skryty"},
        {"x..y", "x..y"},
        {"tab\there\nline", "tab_here_line"},
        {"", "_"},
    };
    for (const auto& [nazev, cisty] : pripady)
        EXPECT_EQ(CleanExportFileName(QString::fromUtf8(nazev)), QString::fromUtf8(cisty)) << nazev;
    EXPECT_EQ(CleanExportFileName(QStringLiteral("Výplatní listiny")),
              QStringLiteral("Výplatní listiny"));
}
