// The pay slips as text for a line printer: slips of stored slip lines laid out by hand from
// the layout's widths, read back from LISTKYW.TXT.

#include "export/text/CBoVLExportTxt.h"

#include "SestavyExportTest.h"
#include "db/CDaoProgress.h"
#include "platform/CodePage.h"
#include "platform/StringTable.h"
#include "reports/CBoExportTxtInfo.h"
#include "reports/stores/CDBSestavyVyplListky.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

class CBoVLExportTxtTest : public SestavyExportTest
{
protected:
    // A slip of nine lines: title (division, department, centre, function, month), name,
    // frame, hours and days (left pair), wage (right pair), a right separator; the footer
    // lines: an unused one, gross and net (left pairs) and the amount paid (right columns).
    void listek(qint32 pracovnik, const QString& jmeno,
                const QString& titul = QStringLiteral("Div\nÚtvar A\nStř 1\nFunkce\n03/2010"))
    {
        ulozitListek(pracovnik, radkyListku(jmeno, titul));
    }
    // The lines (kind and text) of that slip.
    static std::vector<std::pair<quint8, QString>> radkyListku(const QString& jmeno,
                                                               const QString& titul)
    {
        return {
            {1, titul},
            {2, jmeno + QStringLiteral("\nOs.č. 1\nMzda")},
            {7, QString()},
            {4, QStringLiteral("Hodiny\n168\nDny\n21")},
            {8, QStringLiteral("Mzda\n20000\nKč\n")},
            {12, QString()},
            {8, QStringLiteral("X\n1\nY\n2")},
            {8, QStringLiteral("Hrubá\n20000\nČistá\n15850")},
            {9, QStringLiteral("K výplatě\n15850\nKč\n")},
        };
    }

    // The employee's slip of these lines (kind and text), numbered from 1.
    void ulozitListek(qint32 pracovnik, const std::vector<std::pair<quint8, QString>>& radky)
    {
        CDBSestavyVyplListky(m_sestavy).OpenVyplListky(false);
        quint8 n = 1;
        for (const auto& [typ, text] : radky)
            CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(pracovnik, n++, typ, text);
        CDBSestavyVyplListky(m_sestavy).CloseVyplListky();
    }

    // The slips of Adámek, Bílá and Cibulka.
    void triListky()
    {
        listek(101, QStringLiteral("Adámek Jan"));
        listek(102, QStringLiteral("Bílá Eva"));
        listek(103, QStringLiteral("Cibulka Petr"));
    }

    // The export written; the values that did not fit as the clerk is shown them.
    static std::vector<std::pair<QString, QString>> exportSNahradami(CBoVLExportTxt& vl)
    {
        std::vector<std::pair<QString, QString>> nahrady;
        vl.m_zobrazitNahrady = [&nahrady](const auto& n) { nahrady = n; };
        EXPECT_EQ(vl.ExportTxt(false, nullptr), 1) << vl.m_chyba.toStdString();
        return nahrady;
    }

    CAoSestParam parametry(const QString& lst = {}, const QString& zprava = {})
    {
        CAoSestParam param;
        param.kod_data = 8;
        param.lst_param = lst;
        param.txt_param = zprava;
        return param;
    }

    QString obsah(const QString& nazev = QStringLiteral("LISTKYW.TXT")) const
    {
        QFile f(QDir(m_slozka.path()).filePath(nazev));
        return f.open(QIODevice::ReadOnly)
                   ? platform::decode(f.readAll(), platform::CodePage::Windows1250)
                   : QString();
    }

    CBoExportTxtInfo nastaveni()
    {
        return CBoExportTxtInfo(16000, 8, 1, {}, [](CBoExportTxtInfo&) { return true; });
    }

    // The 32 lines of the slip above with the default geometry: W 80, header parts 18, 36
    // and 26, left and right areas of 40, columns 20 and 10; the body holds 25 lines.
    QStringList ocekavanyListek(const QString& jmeno) const
    {
        const QString s(80, u'-');
        const QString g = u'|' + QString(78, u'-') + u'|';
        QStringList r;
        r << s;
        // "|Výplatní lístek" and " " in 18; the firm's text (empty here) in 36; "Útvar A/Stř 1"
        // and "03/2010|" in 26.
        r << QStringLiteral("|Výplatní lístek  ") + QString(36, u' ') +
                 QStringLiteral("Útvar A/Stř 1     03/2010|");
        r << u'|' + QStringLiteral("Os.č. 1").leftJustified(17) + jmeno.leftJustified(36) +
                 QStringLiteral("Mzda") + QString(21, u' ') + u'|';
        r << g;
        // Pairs with values of at least 7: "Hodiny" + "   168 " in 20, "Dny" + "    21|" in
        // 20; on the right "Mzda" + " 20000 " in 20, "Kč" + "      |" in 19.
        r << QStringLiteral("|Hodiny          168 Dny              21|Mzda          20000 Kč") +
                 QString(16, u' ') + u'|';
        r << u'|' + QString(39, u' ') + u'|' + QString(38, u'-') + u'|';
        for (int i = 2; i < 25; ++i)
            r << u'|' + QString(39, u' ') + u'|' + QString(38, u' ') + u'|';
        r << g;
        r << QStringLiteral("|Hrubá         20000 Čistá         15850|K výplatě     15850 Kč") +
                 QString(16, u' ') + u'|';
        r << s;
        return r;
    }
};

TEST_F(CBoVLExportTxtTest, TheDefaultGeometryAndMessageBlock)
{
    CBoExportTxtInfo info = nastaveni();
    // A first number of 0: the defaults, noted before the success text.
    CBoVLExportTxt vl(parametry(QStringLiteral("0\n"), QStringLiteral("Děkujeme\r\nza práci.")),
                      m_sestavy, info, m_slozka.path());
    const CBoVLExportTxt::Rozmery& r = vl.GetRozmery();
    EXPECT_EQ(r.sirka, 80);
    EXPECT_EQ(r.hlavickaL, 18);
    EXPECT_EQ(r.hlavickaS, 36);
    EXPECT_EQ(r.hlavickaP, 26);
    EXPECT_EQ(r.levaOblast, 40);
    EXPECT_EQ(r.pravaOblast, 40);
    EXPECT_EQ(r.sloupecA, 20);
    EXPECT_EQ(r.sloupecB, 10);
    EXPECT_EQ(r.mezera, 5);
    // One wrapped message line and the (empty) processing text make two lines: the body
    // holds 32 - 4 - 2 - 3 = 23 lines.
    EXPECT_EQ(r.radkuZpravy, 2);
    EXPECT_EQ(r.kapacita, 23);
    EXPECT_EQ(vl.GetZprava(), QStringLiteral("Děkujeme za práci.\n\n"));
    EXPECT_TRUE(vl.m_uspech.startsWith(
        QStringLiteral("Export byl proveden s dodatečně nastavenými parametry.\r\n")));
    EXPECT_TRUE(vl.GetParam().lst_param.startsWith(QStringLiteral("2\n1\n4\n32\n36\n80\n")));
    // Words wrap at 80; a word longer than that goes in pieces of 80.
    const QString dlouhe(170, u'x');
    EXPECT_EQ(vl.ZalomitText(dlouhe), QString(80, u'x') + QStringLiteral("\n") + QString(80, u'x') +
                                          QStringLiteral("\n") + QString(10, u'x'));
    const QString slova = QString(50, u'a') + u' ' + QString(40, u'b') + QStringLiteral(" c");
    // A wrapped line keeps the blank that followed its last word.
    EXPECT_EQ(vl.ZalomitText(slova),
              QString(50, u'a') + QStringLiteral(" \n") + QString(40, u'b') + QStringLiteral(" c"));
}

TEST_F(CBoVLExportTxtTest, TwoSlipsAPageAndTheThirdAfterAFormFeed)
{
    triListky();
    CBoExportTxtInfo info = nastaveni();
    CBoVLExportTxt vl(parametry(QStringLiteral("2\n1\n4\n32\n36\n80\n23\n45\n50\n50\n25\n1\n")),
                      m_sestavy, info, m_slozka.path());
    ASSERT_EQ(vl.ExportTxt(false, nullptr), 1) << vl.m_chyba.toStdString();
    // Sorted by name (choice 1); four empty lines between the slips of a page.
    QStringList ocekavane = ocekavanyListek(QStringLiteral("Adámek Jan"));
    for (int i = 0; i < 4; ++i)
        ocekavane << QString();
    ocekavane << ocekavanyListek(QStringLiteral("Bílá Eva"));
    const QString text = obsah();
    const QStringList strany = text.split(u'\f');
    ASSERT_EQ(strany.size(), 3);
    // A form feed takes the place of the last line's end and goes out as "\f\r".
    EXPECT_EQ(strany[0], ocekavane.join(QStringLiteral("\r\n")));
    EXPECT_EQ(strany[1],
              u'\r' + ocekavanyListek(QStringLiteral("Cibulka Petr")).join(QStringLiteral("\r\n")));
    // The output ends with a form feed.
    EXPECT_EQ(strany[2], QStringLiteral("\r"));
}

// A tab inside a stored line's part is shown as a blank in every kind of field (the title's
// identification, the name line, the body's pairs, the footer's pairs and columns), on the slip
// of lines with tabs and on a slip without any in the same export: the same slips as with
// blanks there.
TEST_F(CBoVLExportTxtTest, ATabInAStoredLineIsABlankInEachOfItsFields)
{
    // Tabs in the title's division and department, both parts of the name line, the footer's
    // label and its amount.
    auto radky = radkyListku(QStringLiteral("Adámek\tJan"),
                             QStringLiteral("Div\nÚtvar\tA\nStř\t1\nFunkce\n03/2010"));
    radky[1].second = QStringLiteral("Adámek\tJan\nOs.č.\t1\nMzda");
    radky.back().second = QStringLiteral("K\tvýplatě\n158\t50\nKč\n");
    ulozitListek(101, radky);
    listek(102, QStringLiteral("Bílá Eva"));
    CBoExportTxtInfo info = nastaveni();
    CBoVLExportTxt vl(parametry(QStringLiteral("2\n1\n4\n32\n36\n80\n23\n45\n50\n50\n25\n1\n")),
                      m_sestavy, info, m_slozka.path());
    ASSERT_EQ(vl.ExportTxt(false, nullptr), 1) << vl.m_chyba.toStdString();
    QStringList prvni = ocekavanyListek(QStringLiteral("Adámek Jan"));
    // The amount "158 50 " in the footer's first column of 20 leaves four blanks after the
    // label, where "15850 " leaves five.
    ASSERT_TRUE(prvni[30].startsWith(QStringLiteral("|Hrubá         20000 Čistá         15850|"
                                                    "K výplatě     15850 Kč")));
    prvni[30].replace(QStringLiteral("K výplatě     15850 Kč"),
                      QStringLiteral("K výplatě    158 50 Kč"));
    QStringList ocekavane = prvni;
    for (int i = 0; i < 4; ++i)
        ocekavane << QString();
    ocekavane << ocekavanyListek(QStringLiteral("Bílá Eva"));
    EXPECT_EQ(obsah(), ocekavane.join(QStringLiteral("\r\n")) + QStringLiteral("\f\r"));
}

TEST_F(CBoVLExportTxtTest, ARunsNameSuffixNamesTheFileWithItsBlanksAsUnderscores)
{
    listek(101, QStringLiteral("Adámek Jan"));
    CBoExportTxtInfo info = nastaveni();
    CAoSestParam param = parametry();
    // Every blank of "Praha - sever; A" becomes "_", and nothing else of it changes.
    param.vytvor_txt = QStringLiteral("Praha - sever; A");
    CBoVLExportTxt vl(param, m_sestavy, info, m_slozka.path());
    ASSERT_EQ(vl.ExportTxt(false, nullptr), 1) << vl.m_chyba.toStdString();
    EXPECT_EQ(QDir(m_slozka.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("LISTKYW-Praha_-_sever;_A.TXT")});
    EXPECT_TRUE(
        obsah(QStringLiteral("LISTKYW-Praha_-_sever;_A.TXT")).startsWith(QString(80, u'-')));
}

TEST_F(CBoVLExportTxtTest, WithoutSlipsTheClerkIsToldAndNoFileIsWritten)
{
    CBoExportTxtInfo info = nastaveni();
    CBoVLExportTxt vl(parametry(), m_sestavy, info, m_slozka.path());
    QString zprava;
    vl.m_zpravaUzivateli = [&zprava](const QString& t) { zprava = t; };
    EXPECT_EQ(vl.ExportTxt(false, nullptr), 0);
    EXPECT_EQ(zprava, QStringLiteral("Databáze neobsahuje žádné výplatní lístky."));
    EXPECT_TRUE(QDir(m_slozka.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(CBoVLExportTxtTest, ALongSlipContinuesOnAPartThatRepeatsItsHeader)
{
    // Title, name, frame, 30 wage lines of the right area (one too long for its field), then
    // the three footer lines: lines 1 to 36.
    CDBSestavyVyplListky(m_sestavy).OpenVyplListky(false);
    quint8 n = 1;
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(
        7, n++, 1, QStringLiteral("Div\nÚtvar A\nStř 1\nFunkce\n03/2010"));
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(7, n++, 2,
                                                     QStringLiteral("Dlouhý Jan\nOs.č. 7\nMzda"));
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(7, n++, 7, QString());
    for (int k = 1; k <= 30; ++k)
        CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(
            7, n++, 8,
            k == 2 ? QStringLiteral("Mzda\n123456789012345678901234\nKč\n")
                   : QStringLiteral("R%1\n%2\nKč\n").arg(k).arg(k * 100));
    for (int k = 0; k < 3; ++k)
        CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(7, n++, 8, QStringLiteral("F\n1\nG\n2"));
    CDBSestavyVyplListky(m_sestavy).CloseVyplListky();

    CBoExportTxtInfo info = nastaveni();
    // The first slip of a page begins on line 3.
    CBoVLExportTxt vl(parametry(QStringLiteral("2\n3\n4\n32\n36\n80\n23\n45\n50\n50\n25\n0\n")),
                      m_sestavy, info, m_slozka.path());
    const std::vector<std::pair<QString, QString>> nahrady = exportSNahradami(vl);
    const QStringList radky = obsah().split(QStringLiteral("\r\n"));

    // The page label right-aligned in 80 on the first line, an empty line, then the slip.
    EXPECT_EQ(radky[0], u' ' + QStringLiteral("stránka:   1").rightJustified(79));
    EXPECT_EQ(radky[1], QString());
    const QString s(80, u'-');
    const QString g = u'|' + QString(78, u'-') + u'|';
    EXPECT_EQ(radky[2], s);
    // "R1" and "   100 " (a value of at least 7) in 20, "Kč" and "|" in 19. 25 body lines
    // fit; after 24 the part ends: the continuation line, the frame, the
    // footer and the border make 32 lines (2 to 33).
    EXPECT_EQ(radky[5], g);
    EXPECT_EQ(radky[6], u'|' + QString(39, u' ') + QStringLiteral("|R1") + QString(14, u' ') +
                            QStringLiteral("100 Kč") + QString(16, u' ') + u'|');
    // A value longer than its field is replaced by "#" and listed.
    EXPECT_EQ(radky[7], u'|' + QString(39, u' ') + u'|' + QString(20, u'#') + QStringLiteral("Kč") +
                            QString(16, u' ') + u'|');
    EXPECT_EQ(radky[29], u'|' + QString(39, u' ') + QStringLiteral("|R24") + QString(12, u' ') +
                             QStringLiteral("2400 Kč") + QString(16, u' ') + u'|');
    EXPECT_EQ(radky[30], QStringLiteral("|Pokračování...").leftJustified(79) + u'|');
    EXPECT_EQ(radky[31], g);
    EXPECT_EQ(radky[33], s);
    // The next part after four empty lines repeats the border, title, name and frame.
    for (int k = 34; k < 38; ++k)
        EXPECT_EQ(radky[k], QString()) << k;
    EXPECT_EQ(radky[38], s);
    EXPECT_EQ(radky[39], radky[3]);
    EXPECT_EQ(radky[40], radky[4]);
    EXPECT_EQ(radky[41], g);
    EXPECT_TRUE(radky[42].contains(QStringLiteral("|R25 ")));
    EXPECT_TRUE(radky[47].contains(QStringLiteral("|R30 ")));
    // 6 lines and 19 empty ones fill the 25; frame, footer and border close the part.
    EXPECT_EQ(radky[66], u'|' + QString(39, u' ') + u'|' + QString(38, u' ') + u'|');
    EXPECT_EQ(radky[67], g);
    EXPECT_EQ(radky[69], s + QStringLiteral("\f\r"));

    ASSERT_EQ(nahrady.size(), 1u);
    EXPECT_EQ(nahrady[0].first, QStringLiteral("Dlouhý Jan"));
    EXPECT_EQ(nahrady[0].second, QStringLiteral("123456789012345678901234 \n") + QString(20, u'#'));
}

// A frame fourth from the end gives a footer of two lines: the left pair and the right pair
// of the two lines before the last on the first, the last line's right columns under an empty
// left area on the second; the body is one line shorter for it.
TEST_F(CBoVLExportTxtTest, AFrameBeforeTheLastThreeLinesMakesAFooterOfTwoLines)
{
    CDBSestavyVyplListky(m_sestavy).OpenVyplListky(false);
    quint8 n = 1;
    for (const auto& [typ, text] : std::vector<std::pair<quint8, QString>>{
             {1, QStringLiteral("Div\nÚtvar A\nStř 1\nFunkce\n03/2010")},
             {2, QStringLiteral("Adámek Jan\nOs.č. 1\nMzda")},
             {7, QString()},
             {4, QStringLiteral("Hodiny\n168\nDny\n21")},
             {7, QString()},
             {4, QStringLiteral("Hrubá\n20000\nČistá\n15850")},
             {8, QStringLiteral("Mzda\n20000\nKč\n")},
             {9, QStringLiteral("K výplatě\n15850\nKč\n")},
         })
        CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(101, n++, typ, text);
    CDBSestavyVyplListky(m_sestavy).CloseVyplListky();
    CBoExportTxtInfo info = nastaveni();
    CBoVLExportTxt vl(parametry(QStringLiteral("2\n1\n4\n32\n36\n80\n23\n45\n50\n50\n25\n1\n")),
                      m_sestavy, info, m_slozka.path());
    ASSERT_EQ(vl.ExportTxt(false, nullptr), 1) << vl.m_chyba.toStdString();
    // The border, title, name and frame as on any slip; the left pair padded across the right
    // area; 24 body lines in all; the frame, the two footer lines (the footer's fields without
    // a least value width) and the border.
    QStringList ocekavane = ocekavanyListek(QStringLiteral("Adámek Jan")).mid(0, 4);
    ocekavane << QStringLiteral("|Hodiny          168 Dny              21|") + QString(38, u' ') +
                     u'|';
    for (int i = 1; i < 24; ++i)
        ocekavane << u'|' + QString(39, u' ') + u'|' + QString(38, u' ') + u'|';
    ocekavane << u'|' + QString(78, u'-') + u'|';
    ocekavane << QStringLiteral("|Hrubá         20000 Čistá         15850|Mzda          20000 Kč") +
                     QString(16, u' ') + u'|';
    ocekavane << u'|' + QString(39, u' ') + QStringLiteral("|K výplatě     15850 Kč") +
                     QString(16, u' ') + u'|';
    ocekavane << QString(80, u'-');
    ASSERT_EQ(ocekavane.size(), 32);
    EXPECT_EQ(obsah(), ocekavane.join(QStringLiteral("\r\n")) + QStringLiteral("\f\r"));
}

// The footer is laid out before the slip's body: its values that do not fit are still listed
// under the slip's own employee, not the one before. A line's fields are listed from the left.
TEST_F(CBoVLExportTxtTest, ValuesThatDoNotFitAreListedUnderTheirOwnEmployee)
{
    listek(101, QStringLiteral("Adámek Jan"));
    CDBSestavyVyplListky(m_sestavy).OpenVyplListky(false);
    quint8 n = 1;
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(
        102, n++, 1, QStringLiteral("Div\nÚtvar A\nStř 1\nFunkce\n03/2010"));
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(102, n++, 2,
                                                     QStringLiteral("Bílá Eva\nOs.č. 2\nMzda"));
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(102, n++, 7, QString());
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(
        102, n++, 8, QStringLiteral("A\n123456789012345678901234\nB\n98765432109876543210987654"));
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(102, n++, 8, QStringLiteral("F\n1\nG\n2"));
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(
        102, n++, 8, QStringLiteral("H\n12345678901234567890123456789\nI\n2"));
    CDBSestavyVyplListky(m_sestavy).AddVyplListkyRow(102, n++, 9, QStringLiteral("K\n1\nKč\n"));
    CDBSestavyVyplListky(m_sestavy).CloseVyplListky();
    CBoExportTxtInfo info = nastaveni();
    CBoVLExportTxt vl(parametry(QStringLiteral("2\n1\n4\n32\n36\n80\n23\n45\n50\n50\n25\n1\n")),
                      m_sestavy, info, m_slozka.path());
    const std::vector<std::pair<QString, QString>> nahrady = exportSNahradami(vl);
    // The footer's left pair "H" (a value of 30 in 20), then the right pair of the body line:
    // 25 in 20 and 27 in 19 (its closing bar left out of the value and kept in the field).
    const QString eva = QStringLiteral("Bílá Eva");
    const std::vector<std::pair<QString, QString>> ocekavane{
        {eva, QStringLiteral("12345678901234567890123456789 \n") + QString(20, u'#')},
        {eva, QStringLiteral("123456789012345678901234 \n") + QString(20, u'#')},
        {eva, QStringLiteral("98765432109876543210987654\n") + QString(19, u'#')},
    };
    EXPECT_EQ(nahrady, ocekavane);
    const QStringList radky = obsah().split(QStringLiteral("\r\n"));
    // Adámek's slip and four empty lines, then Bílá's border, title, name, frame and the line;
    // her footer after 25 body lines and the frame.
    EXPECT_EQ(radky[36 + 4], u'|' + QString(39, u' ') + u'|' + QString(38, u'#') + u'|');
    EXPECT_EQ(radky[36 + 30], u'|' + QString(20, u'#') + QStringLiteral("I") + QString(17, u' ') +
                                  QStringLiteral("2|K                 1 Kč") + QString(16, u' ') +
                                  u'|');
}

// A slip's second name line is written with its own fields, and the values that do not fit
// after it are listed under it; those before it under the slip's first name.
TEST_F(CBoVLExportTxtTest, ASecondNameLineIsItsOwnAndNamesTheValuesAfterIt)
{
    ulozitListek(301, {
                          {1, QStringLiteral("Div\nÚtvar A\nStř 1\nFunkce\n03/2010")},
                          {2, QStringLiteral("Černý Petr\nOs.č. 5\nMzda")},
                          {7, QString()},
                          {8, QStringLiteral("A\n123456789012345678901234\nB\n1")},
                          {2, QStringLiteral("Druhý Jan\nOs.č. 6\nPrémie")},
                          {8, QStringLiteral("C\n98765432109876543210987\nD\n2")},
                          {8, QStringLiteral("X\n1\nY\n2")},
                          {8, QStringLiteral("Hrubá\n20000\nČistá\n15850")},
                          {9, QStringLiteral("K výplatě\n15850\nKč\n")},
                      });
    CBoExportTxtInfo info = nastaveni();
    CBoVLExportTxt vl(parametry(QStringLiteral("2\n1\n4\n32\n36\n80\n23\n45\n50\n50\n25\n1\n")),
                      m_sestavy, info, m_slozka.path());
    const std::vector<std::pair<QString, QString>> nahrady = exportSNahradami(vl);
    // Each right pair's first value with its blank, 25 and 24 characters, in 20.
    const std::vector<std::pair<QString, QString>> ocekavane{
        {QStringLiteral("Černý Petr"),
         QStringLiteral("123456789012345678901234 \n") + QString(20, u'#')},
        {QStringLiteral("Druhý Jan"),
         QStringLiteral("98765432109876543210987 \n") + QString(20, u'#')},
    };
    EXPECT_EQ(nahrady, ocekavane);
    // The border, title, first name, frame, a right pair, the second name (a header line, not
    // one of the body's 25), the other right pair and 23 empty lines; the frame, footer, border.
    const QString s(80, u'-');
    const QString g = u'|' + QString(78, u'-') + u'|';
    const QString prazdnaLeva = u'|' + QString(39, u' ') + u'|';
    QStringList r;
    r << s;
    r << QStringLiteral("|Výplatní lístek  ") + QString(36, u' ') +
             QStringLiteral("Útvar A/Stř 1     03/2010|");
    r << QStringLiteral("|Os.č. 5") + QString(10, u' ') + QStringLiteral("Černý Petr") +
             QString(26, u' ') + QStringLiteral("Mzda") + QString(21, u' ') + u'|';
    r << g;
    r << prazdnaLeva + QString(20, u'#') + u'B' + QString(16, u' ') + QStringLiteral("1|");
    r << QStringLiteral("|Os.č. 6") + QString(10, u' ') + QStringLiteral("Druhý Jan") +
             QString(27, u' ') + QStringLiteral("Prémie") + QString(19, u' ') + u'|';
    r << prazdnaLeva + QString(20, u'#') + u'D' + QString(16, u' ') + QStringLiteral("2|");
    for (int i = 0; i < 23; ++i)
        r << prazdnaLeva + QString(38, u' ') + u'|';
    r << g;
    r << QStringLiteral("|Hrubá         20000 Čistá         15850|K výplatě     15850 Kč") +
             QString(16, u' ') + u'|';
    r << s;
    const QStringList strany = obsah().split(u'\f');
    ASSERT_EQ(strany.size(), 2);
    EXPECT_EQ(strany[0], r.join(QStringLiteral("\r\n")));
}

// With no room for the heading (0 % of the width), the heading and the employee's number
// before the name (a field of -1) cannot be shown on any slip: each slip lists both under its
// own employee, and every title line is the firm's text (36 blanks here) and the
// identification in 44.
TEST_F(CBoVLExportTxtTest, AHeadingWithoutRoomIsListedOnEverySlip)
{
    triListky();
    CBoExportTxtInfo info = nastaveni();
    CBoVLExportTxt vl(parametry(QStringLiteral("2\n1\n4\n32\n36\n80\n0\n45\n50\n50\n25\n1\n")),
                      m_sestavy, info, m_slozka.path());
    const std::vector<std::pair<QString, QString>> nahrady = exportSNahradami(vl);
    // The value of both is the blank, the field no "#" at all.
    std::vector<std::pair<QString, QString>> ocekavane;
    for (const char* jmeno : {"Adámek Jan", "Bílá Eva", "Cibulka Petr"})
        for (int k = 0; k < 2; ++k)
            ocekavane.emplace_back(QString::fromUtf8(jmeno), QStringLiteral(" \n"));
    EXPECT_EQ(nahrady, ocekavane);
    const QString titul =
        QString(36, u' ') + QStringLiteral("Útvar A/Stř 1") + QString(23, u' ') + u"03/2010|";
    const QStringList radky = obsah().split(QStringLiteral("\r\n"));
    // The slips of the first page at lines 0 and 36; the form feed after the second one's
    // border, the third one's border at once after it.
    const QString s(80, u'-');
    ASSERT_GT(radky.size(), 68);
    EXPECT_EQ(radky[1], titul);
    EXPECT_EQ(radky[37], titul);
    EXPECT_EQ(radky[67], s + QStringLiteral("\f\r") + s);
    EXPECT_EQ(radky[68], titul);
}

// The title's identification is two of the title line's parts by the report's choice (its
// 19th number), "first/second", or the first alone when the second is empty or none is chosen;
// in the 26 of the title's right part before the month and its bar.
TEST_F(CBoVLExportTxtTest, TheIdentificationIsTheChosenPartsOfTheTitle)
{
    listek(101, QStringLiteral("Adámek Jan"));
    // Bílá's title without a centre.
    listek(102, QStringLiteral("Bílá Eva"), QStringLiteral("Div\nÚtvar B\n\nFunkce\n03/2010"));
    const std::pair<int, const char*> pripady[] = {
        {0, "Útvar A/Stř 1"}, {1, "Útvar A/Funkce"}, {2, "Div/Stř 1"},
        {3, "Útvar A/Stř 1"}, {4, "Stř 1/Útvar A"},  {5, "Útvar A"},
    };
    for (const auto& [volba, identifikace] : pripady) {
        SCOPED_TRACE(volba);
        CBoExportTxtInfo info = nastaveni();
        CBoVLExportTxt vl(
            parametry(QStringLiteral("2\n1\n4\n32\n36\n80\n23\n45\n50\n50\n25\n1\n\n\n\n\n\n\n") +
                      QString::number(volba)),
            m_sestavy, info, m_slozka.path());
        ASSERT_EQ(vl.ExportTxt(false, nullptr), 1) << vl.m_chyba.toStdString();
        const QStringList radky = obsah().split(QStringLiteral("\r\n"));
        ASSERT_GT(radky.size(), 37);
        const QString zacatek = QStringLiteral("|Výplatní lístek  ") + QString(36, u' ');
        const QString text = QString::fromUtf8(identifikace);
        EXPECT_EQ(radky[1], zacatek + text + QString(26 - 8 - text.size(), u' ') + u"03/2010|");
        // Bílá's: the centre is empty where the choice takes it.
        const QString jejiText = volba == 0 || volba == 3 ? QStringLiteral("Útvar B")
                                 : volba == 2             ? QStringLiteral("Div")
                                 : volba == 4             ? QStringLiteral("/Útvar B")
                                                          : QString(text).replace(u'A', u'B');
        EXPECT_EQ(radky[37],
                  zacatek + jejiText + QString(26 - 8 - jejiText.size(), u' ') + u"03/2010|");
    }
}

} // namespace

namespace {

// What the export did with its own progress window.
class ZaznamPrubehuVL : public CDaoProgress
{
public:
    struct Zaznam
    {
        int titul = 0;
        QStringList texty;
        int od = -1;
        int po = -1;
        int kroku = 0;
        bool zavreno = false;
    };
    explicit ZaznamPrubehuVL(Zaznam& z) : m_z(z) {}
    ~ZaznamPrubehuVL() override { m_z.zavreno = true; }
    void Create(int titleId, const QString&) override { m_z.titul = titleId; }
    void SetMessage(const QString& text) override { m_z.texty.append(text); }
    void SetRange(int od, int po) override
    {
        m_z.od = od;
        m_z.po = po;
    }
    void StepIt() override { ++m_z.kroku; }
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}

private:
    Zaznam& m_z;
};

} // namespace

// The export opens a window of its own ("Čekejte, probíhá export výplatních lístků do
// souboru", 6831, with the line "Export výplatních lístků"), whose range is the stored slip
// lines (two slips of nine lines: 18), stepped once per line; the driver's window is left
// alone, and the window is closed before the replacements are shown. While a slip is written
// its line names the employee.
TEST_F(CBoVLExportTxtTest, TheExportStepsItsOwnProgressWindowOncePerSlipLine)
{
    listek(101, QStringLiteral("Adámek Jan"));
    listek(102, QStringLiteral("Bílá Eva"));
    CBoExportTxtInfo info = nastaveni();
    CBoVLExportTxt vl(parametry(QStringLiteral("2\n1\n4\n32\n36\n80\n23\n45\n50\n50\n25\n1\n")),
                      m_sestavy, info, m_slozka.path());
    ZaznamPrubehuVL::Zaznam vlastni;
    vl.m_vlastniPrubeh = [&vlastni]() -> std::unique_ptr<CDaoProgress> {
        return std::make_unique<ZaznamPrubehuVL>(vlastni);
    };
    ZaznamPrubehuVL::Zaznam ridice;
    ZaznamPrubehuVL okno(ridice);
    ASSERT_EQ(vl.ExportTxt(false, &okno), 1) << vl.m_chyba.toStdString();
    EXPECT_EQ(vlastni.titul, 6831);
    EXPECT_EQ(platform::tr(vlastni.titul),
              QStringLiteral("Čekejte, probíhá export výplatních lístků do souboru"));
    const QStringList texty = {QStringLiteral("Export výplatních lístků"),
                               QStringLiteral("Zpracovává se pracovník Adámek Jan"),
                               QStringLiteral("Zpracovává se pracovník Bílá Eva")};
    EXPECT_EQ(vlastni.texty, texty);
    EXPECT_EQ(vlastni.od, 0);
    EXPECT_EQ(vlastni.po, 18);
    EXPECT_EQ(vlastni.kroku, 18);
    EXPECT_TRUE(vlastni.zavreno);
    EXPECT_EQ(ridice.titul, 0);
    EXPECT_EQ(ridice.kroku, 0);
    // No slips: no window at all.
    CDBSestavyVyplListky(m_sestavy).OpenVyplListky(true);
    CDBSestavyVyplListky(m_sestavy).CloseVyplListky();
    ZaznamPrubehuVL::Zaznam prazdny;
    CBoExportTxtInfo info2 = nastaveni();
    CBoVLExportTxt bez(parametry(), m_sestavy, info2, m_slozka.path());
    bez.m_vlastniPrubeh = [&prazdny]() -> std::unique_ptr<CDaoProgress> {
        return std::make_unique<ZaznamPrubehuVL>(prazdny);
    };
    EXPECT_EQ(bez.ExportTxt(false, nullptr), 0);
    EXPECT_EQ(prazdny.titul, 0);
}
