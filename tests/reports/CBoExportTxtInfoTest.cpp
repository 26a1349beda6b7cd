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
        int hustota;
        const char* esc;
    };
    // Default: LPT1, dot-matrix, 80 characters; a saved line of another report, one that names
    // no port or is not four numbers is no target to print to.
    const char* kEscP80 = "1B 40 1B 32 1B 50";
    const Pripad pripady[] = {
        {"12 4 0 2 ", CBoExportTxtInfo::kLpt3, 0, 2, "1B 40 1B 32 1B 0F"},
        {" 12  3 0   1", CBoExportTxtInfo::kLpt2, 0, 1, "1B 40 1B 32 1B 67"},
        {"", CBoExportTxtInfo::kLpt1, 0, 0, kEscP80},
        {"12 2 1", CBoExportTxtInfo::kLpt1, 0, 0, kEscP80},
        {"12 0 1 0 ", CBoExportTxtInfo::kLpt1, 0, 0, kEscP80},
        {"13 3 1 0 ", CBoExportTxtInfo::kLpt1, 0, 0, kEscP80},
        {"x 3 1 0", CBoExportTxtInfo::kLpt1, 0, 0, kEscP80},
    };
    for (const Pripad& pripad : pripady) {
        const CBoExportTxtInfo info(12, 0, 2, QString::fromLatin1(pripad.ulozeny));
        EXPECT_EQ(info.m_stav, CBoExportTxtInfo::kPotvrzeno) << pripad.ulozeny;
        EXPECT_EQ(info.m_cil, pripad.cil) << pripad.ulozeny;
        EXPECT_EQ(info.m_tiskarna, pripad.tiskarna) << pripad.ulozeny;
        EXPECT_EQ(info.m_hustota, pripad.hustota) << pripad.ulozeny;
        EXPECT_EQ(info.GetEscSekvence(), QString::fromLatin1(pripad.esc)) << pripad.ulozeny;
    }
    // The default target's parts as the port gets them.
    const CBoExportTxtInfo vychozi(12, 0, 2);
    EXPECT_EQ(vychozi.m_escFormat, QStringLiteral("1B 40 1B 32 "));
    EXPECT_EQ(vychozi.m_escCast1, QStringLiteral("1B 50 "));
    EXPECT_EQ(vychozi.m_escCast2, QString());
    // The line that keeps a target: report 12 on LPT2, laser printer, 120 characters.
    CBoExportTxtInfo laser(12, 0, 1);
    EXPECT_EQ(laser.SetTarget(CBoExportTxtInfo::kLpt2, {}, {}, 1, 2), 0);
    EXPECT_EQ(laser.GetRadekUlozeni(), QStringLiteral("12 3 1 2 "));
    EXPECT_EQ(CBoExportTxtInfo(12, 0, 2, laser.GetRadekUlozeni()).GetEscSekvence(),
              laser.GetEscSekvence());
    // Mode 1 waits for the dialog whatever was saved.
    const CBoExportTxtInfo dialog(12, 0, 1, QStringLiteral("12 4 1 2"));
    EXPECT_EQ(dialog.m_stav, CBoExportTxtInfo::kNepotvrzeno);
    EXPECT_EQ(dialog.m_cil, CBoExportTxtInfo::kSoubor);
}

TEST(CBoExportTxtInfoTest, PrinterDefaultsAreTheControlBytesOfKindAndDensity)
{
    // PCL: reset, A4, top margin, symbol set; then the margin, the font and the pitch of 11,
    // 15 or 16.66 characters an inch, one command running over both density parts.
    const QString pcl = QStringLiteral("1B 45 1B 26 6C 32 36 41 1B 26 6C 32 45 1B 28 39 45");
    const std::pair<int, QString> pripady[] = {
        {0, pcl + " 1B 26 61 30 4C 1B 28 73 30 70 35 2E 30 30 68 32 34 2E 30 76 30 73 30 62 35 "
                  "54 1B 26 6C 36 44 1B 28 73 31 31 48"},
        {1, pcl + " 1B 26 61 30 4C 1B 28 73 30 70 35 2E 30 30 68 30 73 30 62 34 31 30 32 54 1B "
                  "26 6C 36 44 1B 28 73 31 35 48"},
        {2, pcl + " 1B 26 61 30 4C 1B 28 73 30 70 35 2E 30 30 68 30 73 30 62 34 31 30 32 54 1B "
                  "26 6C 36 44 1B 28 73 31 36 2E 36 36 48"},
    };
    for (const auto& [hustota, esc] : pripady) {
        CBoExportTxtInfo info(7, 0, 1);
        EXPECT_EQ(info.SetTarget(CBoExportTxtInfo::kLpt1, {}, {}, 1, hustota), 0);
        EXPECT_EQ(info.GetEscSekvence(), esc) << hustota;
    }
    // An unset kind and density of a port are the dot-matrix printer at 80 characters; a
    // file target has no control bytes.
    CBoExportTxtInfo info(7, 0, 1);
    info.SetTarget(CBoExportTxtInfo::kLpt3, {}, {}, -1, -1);
    EXPECT_EQ(info.m_tiskarna, 0);
    EXPECT_EQ(info.m_hustota, 0);
    EXPECT_EQ(info.GetEscSekvence(), QStringLiteral("1B 40 1B 32 1B 50"));
    EXPECT_EQ(info.SetTarget(CBoExportTxtInfo::kSoubor, QStringLiteral("A.TXT"),
                             QStringLiteral("/tmp"), 0, 0),
              0);
    EXPECT_EQ(info.GetEscSekvence(), QString());
}

TEST(CBoExportTxtInfoTest, SettingsAreCheckedBeforeAnExportRuns)
{
    struct Pripad
    {
        int cil;
        const char* soubor;
        const char* adresar;
        const char* format;
        const char* stranky;
        int kod;
    };
    const Pripad pripady[] = {
        {CBoExportTxtInfo::kSoubor, "A.TXT", "/exp", "", "", 0},
        {CBoExportTxtInfo::kSoubor, "", "", "", "", 250}, // the name is asked for first
        {CBoExportTxtInfo::kSoubor, "A.TXT", "", "", "", 251},
        {CBoExportTxtInfo::kXml, "", "/exp", "", "", 250},
        {CBoExportTxtInfo::kPdf, "A.PDF", "", "", "", 251},
        {CBoExportTxtInfo::kDisketa, "A.TXT", "", "", "", 0},
        {CBoExportTxtInfo::kDisketa, "", "/a", "", "", 250},
        {CBoExportTxtInfo::kLpt1, "", "", "1B 4", "", 252},
        {CBoExportTxtInfo::kLpt1, "", "", "1b 4f  0a", "", 0}, // lower case, runs of blanks
        {CBoExportTxtInfo::kLpt2, "", "", "1B 4G", "", 252},
        {CBoExportTxtInfo::kLpt3, "", "", "", "", 0},
        {CBoExportTxtInfo::kLpt1, "", "", "", "2-x", 15531},
        {CBoExportTxtInfo::kSoubor, "A.TXT", "/exp", "", "3-", 15532},
        {CBoExportTxtInfo::kLpt1, "", "", "1B 4", "2-x", 252}, // control bytes before pages
    };
    for (const Pripad& p : pripady) {
        CBoExportTxtInfo info(7, 0, 1);
        EXPECT_EQ(info.SetSettings(
                      p.cil, QString::fromLatin1(p.soubor), QString::fromLatin1(p.adresar), 0, 0,
                      QString::fromLatin1(p.format), {}, {}, QString::fromLatin1(p.stranky)),
                  p.kod)
            << p.cil << " " << p.format << " " << p.stranky;
    }
}

TEST(CBoExportTxtInfoTest, PagesNameFileAndFolder)
{
    CBoExportTxtInfo info(7, 0, 1);
    ASSERT_EQ(info.SetSettings(CBoExportTxtInfo::kSoubor, QStringLiteral("A.TXT"),
                               QStringLiteral("/exp"), 0, 0, {}, {}, {}, QStringLiteral("2,4-5")),
              0);
    EXPECT_FALSE(info.IsStranaVybrana(1));
    EXPECT_TRUE(info.IsStranaVybrana(2));
    EXPECT_FALSE(info.IsStranaVybrana(3));
    EXPECT_TRUE(info.IsStranaVybrana(5));
    EXPECT_EQ(info.GetFolder(), QStringLiteral("/exp"));
    EXPECT_EQ(info.GetFilePath(info.m_soubor, false), QStringLiteral("/exp/A.TXT"));
    info.SetFileName(QStringLiteral("B.TXT"));
    EXPECT_EQ(info.m_soubor, QStringLiteral("B.TXT"));
    // A port keeps what the caller gave; all pages go out without a choice.
    info.SetTarget(CBoExportTxtInfo::kLpt1, QStringLiteral("LISTKY.TXT"), {}, 0, 0);
    info.SetFileName(QStringLiteral("C.TXT"));
    EXPECT_EQ(info.m_soubor, QStringLiteral("LISTKY.TXT"));
    EXPECT_TRUE(info.IsStranaVybrana(1));
    // Each port on its own device; an empty device keeps the default.
    EXPECT_EQ(info.GetPortDevice(), QStringLiteral("/dev/lp0"));
    info.SetPortDevice(CBoExportTxtInfo::kLpt1, QStringLiteral("/tmp/tiskarna"));
    info.SetPortDevice(CBoExportTxtInfo::kLpt1, QString());
    EXPECT_EQ(info.GetPortDevice(), QStringLiteral("/tmp/tiskarna"));
    info.SetTarget(CBoExportTxtInfo::kLpt3, {}, {}, 0, 0);
    EXPECT_EQ(info.GetPortDevice(), QStringLiteral("/dev/lp2"));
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

TEST(CBoExportTxtInfoTest, NumberedMediumFilesKeepTheTailTheUserChanged)
{
    CBoExportTxtInfo info(7, 0, 1);
    info.SetTarget(CBoExportTxtInfo::kSoubor, QStringLiteral("KB0102.TXT"), QStringLiteral("/exp"),
                   0, 0);
    const QString prosty = QStringLiteral("KB0102.KPC");
    const QString cislovany = QStringLiteral("KB0104.KPC");
    // The stored name shares "KB0102." with the plain name: its "TXT" follows the number.
    EXPECT_EQ(info.GetNumberedFilePath(QStringLiteral("KB0102.TXT"), prosty, cislovany, false),
              QStringLiteral("/exp/KB0104.TXT"));
    EXPECT_EQ(info.GetNumberedFilePath(prosty, prosty, cislovany, false),
              QStringLiteral("/exp/KB0104.KPC"));
    // Nothing in common: the numbered name whole.
    EXPECT_EQ(info.GetNumberedFilePath(QStringLiteral("X.TXT"), prosty, cislovany, false),
              QStringLiteral("/exp/KB0104.KPC"));
    // Without a medium the name is its own plain and numbered name.
    EXPECT_EQ(info.GetNumberedFilePath(QStringLiteral("A.TXT"), QStringLiteral("A.TXT"),
                                       QStringLiteral("A.TXT"), false),
              QStringLiteral("/exp/A.TXT"));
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
