// The parameter sheet of a report as the clerk reaches it from the report screen: which pages a
// report gets, what the sheet hands back for what was clicked, what the screen stores, the
// report lock that keeps the access page to one user, and a sheet reopened showing the same.

#include "ui/CUiSestParametry.h"

#include "../payroll/PayrollTestSupport.h"
#include "SestavHost.h"
#include "common/CItemList.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoStredCinnZakHodnoty.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/CDaoZulpasDataVytvor.h"
#include "db/VestaveneSestavy.h"
#include "payroll/core/CBoUzivatel.h"
#include "payroll/core/CBoValutyStav.h"
#include "platform/StringTable.h"
#include "reports/CBoSestParametry.h"
#include "support/ModalAnswers.h"
#include "support/UsazeniUdalosti.h"
#include "ui/DlgItem.h"
#include "views/CUiVSestavView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>

namespace {

// ---- the pages of a report ----
TEST(SestParametrySlozeni, FollowTheReportCodeListTypeAndDataCode)
{
    struct Pripad
    {
        quint16 kod;
        quint8 typ;
        quint16 kodData;
        quint8 tridit;
        quint8 prava;
        bool pristup;
        std::vector<int> stranky;
    };
    const Pripad pripady[] = {
        {27, 0, 27, 0, 0x04, true, {1}},                     // no rule: the common page alone
        {12, 0, 12, 1, 0x04, true, {1, 3, 4, 5}},            // pay slips
        {33, 0, 33, 1, 0, false, {1, 2}},                    // payout list
        {84, 0, 84, 0, 0, false, {1, 12, 21, 32}},           // rules 7 and 8, page 12 once
        {56, 0, 56, 0, 0, false, {1, 12, 9, 35}},            // recapitulation with units
        {76, 0, 76, 0, 0, false, {1, 29, 38}},               // employer's confirmation
        {99, 0, 99, 0, 0, false, {1, 12, 36, 35}},           // accounting
        {5001, 5, 5001, 0, 0x04, true, {1, 12, 13, 20, 19}}, // user report with the right
        {5001, 5, 5001, 0, 0x02, true, {1, 12, 13, 19}},     // and without it
        {5002, 4, 5002, 1, 0x02, true, {1, 12, 13, 19, 20}}, // overview, lock free
        {5002, 4, 5002, 1, 0x02, false, {1, 12, 13, 19}},    // lock held by another
        {5002, 4, 5002, 8, 0x04, true, {1, 12, 34, 20}},     // spreadsheet overview
        {300, 2, 300, 0, 0, false, {1, 14, 12}},             // payment medium
        {301, 0, 64, 0, 0, false, {1, 26}},                  // tax settlement data
        {10001, 6, 25000, 0, 0x04, true, {1, 12, 20, 18}},   // designer
        {11001, 8, 11001, 0, 0x04, true, {1, 30}},           // word processor
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.kod);
        EXPECT_EQ(CBoSestParametry::Slozeni(p.kod, p.typ, p.kodData, p.tridit, p.prava, p.pristup),
                  p.stranky);
    }
}

CAoSestParam definice(quint8 typ, quint16 kodData, qint32 tisknout, qint32 okraje,
                      quint16 informace, quint8 tridit)
{
    CAoSestParam p;
    p.typ_lst = typ;
    p.kod_data = kodData;
    p.tisknout = tisknout;
    p.pg_margins = okraje;
    p.informace = informace;
    p.tridit = tridit;
    p.lst_param = QStringLiteral("01\n7\n");
    p.txt_param = QStringLiteral("Text\n");
    return p;
}

// A sheet confirmed as it opened hands back what it was given, bit by bit, and says it changed
// nothing; bits the sheet does not know of come back cleared, which is a change.
TEST(SestParametryHodnoty, AnUnchangedSheetGivesBackWhatItRead)
{
    struct Pripad
    {
        quint16 kod;
        quint8 typ;
        qint32 tisknout;
        qint32 okraje;
        quint16 informace;
        quint8 tridit;
    };
    const Pripad pripady[] = {
        // auto monthly/tax/yearly, no header, upper case, conversion 3 (text export of code 12)
        {12, 0, 0x0002 | 0x0004 | 0x0008 | 0x4000 | 0x8000 | 0x0060, 0, 0x20, 4},
        // deductions overview: variant 2 in the high half
        {9, 0, (2 << 16) | 0x0002, 0, 0, 3},
        // list of paid employees: its page's four boxes; print shift 3 mm left, 5 mm up
        {33, 0, 0x0F00, 0x01050103, 0x40, 2},
        // recapitulation: landscape and "Celkem"
        {5, 0, 0x0180, 0x00000010, 0, 0},
        // report 43: no logos
        {43, 0, 0x0400, 0, 0, 0},
        // user overview: landscape, summary page and rows, group values, designer's flag
        {5001, 4, 0x0080 | 0x0100 | 0x0200 | 0x0400 | 0x1000 | 0x2000, 0x00020001, 0, 1},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.kod);
        CAoSestParam d = definice(p.typ, p.kod, p.tisknout, p.okraje, p.informace, p.tridit);
        // Only the pay slip's message and the user report's own page (which has no window
        // here) give a text parameter; a report whose pages write no list lines has none.
        if (p.kod != 12 && p.typ != 4)
            d.txt_param.clear();
        if (p.kod == 43 || p.typ == 4)
            d.lst_param.clear();
        // The page of the paid employees writes its four lines and no text parameter.
        if (p.kod == 33) {
            d.lst_param = QStringLiteral("0\n1\n1\n1\n");
            d.txt_param.clear();
        }
        // The deductions overview's page writes its nine numbers.
        if (p.kod == 9)
            d.lst_param = QStringLiteral("65\n100\n60\n15\n40\n25\n40\n15\n25\n");
        // The recapitulation's page writes its ten lines.
        if (p.kod == 5)
            d.lst_param = QStringLiteral("0\n0\n0\n6\n0\n0\n0\n1\n0\n0\n");
        // The pay slip's pages write their 28 lines.
        if (p.kod == 12)
            d.lst_param = QStringLiteral("2\n1\n4\n32\n36\n80\n23\n45\n50\n50\n25\n0\n0\n1\n27\n"
                                         "30\n27\n\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n");
        CBoSestParametry s(p.kod, d, 0x04, 0);
        EXPECT_EQ(s.GetTisknout(), p.tisknout);
        EXPECT_EQ(s.GetPgMargins(), p.okraje);
        EXPECT_EQ(s.GetTridit(),
                  p.tridit == 0 && CBoSestParametry::MaSeznamTrideni(p.kod) ? 1 : p.tridit);
        EXPECT_EQ(s.GetLstParam(), d.lst_param);
        EXPECT_EQ(s.GetTxtParam(), d.txt_param);
        EXPECT_EQ(s.IsZmeneno(), p.tridit == 0 && CBoSestParametry::MaSeznamTrideni(p.kod));
    }
    // Bit 0x0001 is no option of the sheet; the logo bit is none of report 27.
    CBoSestParametry neznamy(27, definice(0, 27, 0x0401, 0, 0, 0), 0x04, 0);
    EXPECT_EQ(neznamy.GetTisknout(), 0);
    EXPECT_TRUE(neznamy.IsZmeneno());
    // A report with no page of lines gives both texts empty: stored texts are a change.
    EXPECT_EQ(neznamy.GetLstParam(), QString());
    EXPECT_EQ(neznamy.GetTxtParam(), QString());
    // The notice option replaces bits 5-7 only: 0x0113 with "on all pages" (2 << 5 = 0x40).
    CAoSestParam bezTextu = definice(0, 27, 0, 0, 0x0113, 0);
    bezTextu.lst_param.clear();
    bezTextu.txt_param.clear();
    CBoSestParametry oou(27, bezTextu, 0x04, 0);
    EXPECT_FALSE(oou.IsZmeneno());
    oou.GetStranka1().oou = 2;
    EXPECT_TRUE(oou.IsZmeneno());
    EXPECT_EQ(oou.UpdateInformace(), 0x0153);
}

// The lines of the payout list's, the payment orders' and the payroll sheet's pages: an empty
// text gives each page its defaults; a page confirmed as read writes its lines in its own
// number format.
TEST(SestParametryRadky, EachPageReadsItsLinesAndWritesThemBack)
{
    struct Pripad
    {
        quint16 kod;
        const char* cteno;
        const char* zapsano;
    };
    const Pripad pripady[] = {
        // code 33: cash, address and bank read "set unless 0"
        {33, "", "0\n1\n1\n1\n"},
        // code 16: cash set, address and bank numbers with default 0
        {16, "", "0\n1\n0\n0\n"},
        {16, "01000\n0\n2\n", "1000\n0\n2\n0\n"},
        {32, "100\n1\n0\n1\n", "100\n1\n0\n1\n"},
        // payment orders: "0" as the due date reads as empty
        {10, "0\n17\n1\n500000\n", "\n17\n1\n500000\n"},
        {10, "", "\n0\n0\n0\n"},
        // payroll sheet: portrait, even; "1" on lines 2 and 3 drops the note and the data
        {18, "", "0\n0\n0\n0\n"},
        {18, "1\n0\n1\n0\n", "1\n0\n1\n0\n"},
        // pension record sheet: line 0 on unless "0", the others only when "1"
        {38, "", "1\n0\n0\n0\n0\n0\n"},
        {84, "0\n1\n2\n1\n\n1\n1\n15\n0\n20\n", "0\n1\n0\n1\n0\n1\n1\n15\n0\n20\n"},
        // benefit applications: 2 and 1 per page by default; "0" as the issue date is empty
        {24, "", "2\n\n"},
        {85, "", "1\n\n"},
        {86, "0\n0\n", "0\n\n"},
        {22, "x\n1. 2. 2010\n", "\n1. 2. 2010\n"},
        {17, "", "0\n"},
        {17, "30\n", "30\n"},
        // recapitulation: columns 6 for 0 or missing, earlier format and tariff components set
        {5, "", "0\n0\n0\n6\n0\n0\n0\n1\n0\n0\n"},
        {52, "65\n100\n30\n8\n41\n3\n1\n0\n2\n1\n", "65\n100\n30\n8\n41\n1\n1\n0\n1\n1\n"},
        // deductions overview: nine numbers; one missing reads 0
        {9, "65\n100\n60\n15\n40\n25\n40\n15\n", "65\n100\n60\n15\n40\n25\n40\n15\n0\n"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::to_string(p.kod) + " " + p.cteno);
        CAoSestParam d;
        d.lst_param = QString::fromUtf8(p.cteno);
        d.txt_param = QStringLiteral("x\n");
        CBoSestParametry s(p.kod, d, 0x04, 0);
        EXPECT_EQ(s.GetLstParam(), QString::fromUtf8(p.zapsano));
    }
    // A payment medium (list type 2): any number other than 0 is a ticked box.
    for (const auto& [cteno, zapsano] : {std::pair{"1\n0\n500\n7\n20\n", "1\n0\n500\n1\n20\n"},
                                         std::pair{"", "0\n0\n0\n0\n0\n"}}) {
        CAoSestParam medium;
        medium.typ_lst = 2;
        medium.kod_data = 300;
        medium.lst_param = QString::fromUtf8(cteno);
        EXPECT_EQ(CBoSestParametry(300, medium, 0x04, 0).GetLstParam(), QString::fromUtf8(zapsano));
    }
    // Insurance statements: "0" as the due date is empty; the clerk's six lines of code 64.
    CAoSestParam vykaz;
    vykaz.lst_param = QStringLiteral("0\n");
    vykaz.txt_param = QStringLiteral("1\n");
    CBoSestParametry deset(2, vykaz, 0x04, 0);
    EXPECT_EQ(deset.GetLstParam(), QStringLiteral("\n"));
    EXPECT_EQ(deset.GetTxtParam(), QStringLiteral("1\n0\n"));
    vykaz.txt_param = QStringLiteral("Jana Nováková\nNováková\nJana\n");
    EXPECT_EQ(CBoSestParametry(64, vykaz, 0x04, 0).GetTxtParam(),
              QStringLiteral("Jana Nováková\nNováková\nJana\n\n\n\n"));
    // The employer's confirmation: an empty text ticks all twelve items (written "0"); its
    // free text of two lines travels as one line with a tab; the clerk's lines follow it.
    CAoSestParam potvrzeni;
    potvrzeni.lst_param = QStringLiteral("1\n0\n\n5\n");
    potvrzeni.txt_param = QStringLiteral("Mzda\tvyplacena\nJana Nováková\nNováková\n");
    CBoSestParametry sedmdesat(76, potvrzeni, 0x04, 0);
    EXPECT_EQ(sedmdesat.GetLstParam(), QStringLiteral("1\n0\n0\n1\n0\n0\n0\n0\n0\n0\n0\n0\n"));
    EXPECT_EQ(sedmdesat.GetStranka29().jinaSdeleni, QStringLiteral("Mzda\nvyplacena"));
    EXPECT_EQ(sedmdesat.GetTxtParam(),
              QStringLiteral("Mzda\tvyplacena\nJana Nováková\nNováková\n\n\n\n\n"));
    // Code 79 shows no pages' choice: the first page printed, the second not.
    CBoSestParametry devet(79, potvrzeni, 0x04, 0);
    EXPECT_EQ(devet.GetLstParam(), QStringLiteral("0\n1\n0\n1\n0\n0\n0\n0\n0\n0\n0\n0\n"));
    EXPECT_EQ(devet.GetTxtParam(), QStringLiteral("Mzda\tvyplacena\n"));
    // The accounting units of report 56: four types, a type not offered kept. Report 99: the
    // corrections' four unit ids and two boxes, then the four types from line 6.
    CAoSestParam jednotky;
    jednotky.txt_param = QStringLiteral("110\n\n101\n7\n");
    EXPECT_EQ(CBoSestParametry(56, jednotky, 0x04, 0).GetTxtParam(),
              QStringLiteral("110\n0\n101\n7\n"));
    CBoSestParametry ucetni(99, jednotky, 0x04, 0);
    EXPECT_TRUE(ucetni.JeStrankaOkna(35));
    EXPECT_TRUE(ucetni.JeStrankaOkna(36));
    EXPECT_EQ(ucetni.GetTxtParam(), QStringLiteral("110\n0\n101\n7\n0\n0\n0\n0\n0\n0\n"));
    CAoSestParam korekce;
    korekce.txt_param = QStringLiteral("1\n2\n3\n4\n1\n5\n102\n\n105\n103\n");
    EXPECT_EQ(CBoSestParametry(99, korekce, 0x04, 0).GetTxtParam(),
              QStringLiteral("1\n2\n3\n4\n1\n1\n102\n0\n105\n103\n"));
    {
        CBoSestParametry s(56, jednotky, 0x04, 0);
        CUiSestParametry sheet(s, CBoFormKontext{});
        ModalAnswers odpovedi;
        odpovedi.then([&](QWidget* okno) {
            QTabBar* lista = okno->findChild<QTabWidget*>()->tabBar();
            ASSERT_EQ(lista->tabText(3), QStringLiteral("Účetní jednotky"));
            QTest::mouseClick(lista, Qt::LeftButton, {}, lista->tabRect(3).center());
            const auto combo = [okno](int id) {
                return qobject_cast<QComboBox*>(GetDlgItem(okno, id));
            };
            EXPECT_EQ(combo(6439)->currentText(), QStringLiteral("Zdroj"));
            EXPECT_EQ(combo(6440)->currentText(), QStringLiteral("<nezadáno>"));
            EXPECT_EQ(combo(6442)->currentIndex(), -1); // type 7 is not offered
            combo(6440)->setFocus();
            QTest::keyClick(combo(6440), Qt::Key_Down); // "Zdroj"
            qobject_cast<QDialog*>(okno)->accept();
        });
        ASSERT_EQ(sheet.exec(), QDialog::Accepted);
        // Row 4's type 7 is not offered: saved as none.
        EXPECT_EQ(s.GetTxtParam(), QStringLiteral("110\n110\n101\n0\n"));
    }
    // The funding sources of report 75 without data code 49: only "<Nezadáno>"; the stored
    // sources are not offered and are saved as none, the one chosen is stored.
    {
        CAoSestParam zdroje;
        zdroje.kod_data = 75;
        zdroje.lst_param = QStringLiteral("3\n4\n");
        CBoSestParametry s(75, zdroje, 0x04, 0);
        CUiSestParametry sheet(s, CBoFormKontext{});
        ModalAnswers odpovedi;
        odpovedi.then([&](QWidget* okno) {
            QTabBar* lista = okno->findChild<QTabWidget*>()->tabBar();
            ASSERT_EQ(lista->tabText(1), QStringLiteral("Nastavení zdrojů"));
            QTest::mouseClick(lista, Qt::LeftButton, {}, lista->tabRect(1).center());
            auto* prvni = qobject_cast<QComboBox*>(GetDlgItem(okno, 6390));
            ASSERT_NE(prvni, nullptr);
            EXPECT_EQ(prvni->count(), 1);
            EXPECT_EQ(prvni->currentIndex(), -1);
            EXPECT_EQ(qobject_cast<QComboBox*>(GetDlgItem(okno, 6392))->currentIndex(), 0);
            qobject_cast<QDialog*>(okno)->accept();
        });
        ASSERT_EQ(sheet.exec(), QDialog::Accepted);
        EXPECT_EQ(s.GetLstParam(), QStringLiteral("0\n0\n0\n0\n0\n"));
    }
    // The designer's definitions show no access page here.
    CAoSestParam designer;
    designer.typ_lst = 6;
    designer.kod_data = 25000;
    EXPECT_FALSE(CBoSestParametry(10001, designer, 0x04, 0).JeStrankaOkna(20));
    CAoSestParam prazdny;
    CBoSestParametry sedm(18, prazdny, 0x04, 0);
    EXPECT_EQ(sedm.GetStranka7().poznamka, 1);
    EXPECT_EQ(sedm.GetStranka7().osobni, 1);
    // The payout list's page has no text parameter.
    prazdny.txt_param = QStringLiteral("x\n");
    EXPECT_EQ(CBoSestParametry(16, prazdny, 0, 0).GetTxtParam(), QString());
}

// The pages of the payout list and of the payment orders typed and clicked, confirmed, and a
// sheet opened on what they handed back showing the same.
TEST(SestParametryOkno, PayoutListAndPaymentOrderPagesReopenEqual)
{
    const auto tabem = [](QWidget* okno, int index) {
        QTabBar* lista = okno->findChild<QTabWidget*>()->tabBar();
        QTest::mouseClick(lista, Qt::LeftButton, {}, lista->tabRect(index).center());
    };
    const auto stranka = [](QWidget* okno, int id) { return GetDlgItem(okno, id); };
    CAoSestParam d;
    d.lst_param = QStringLiteral("100\n1\n0\n1\n");
    d.tisknout = 0x0200;
    d.tridit = 1;
    QString lst;
    qint32 tisknout = 0;
    {
        CBoSestParametry s(32, d, 0x04, 0);
        CUiSestParametry sheet(s, CBoFormKontext{});
        ModalAnswers odpovedi;
        odpovedi.then([&](QWidget* okno) {
            tabem(okno, 1);
            EXPECT_EQ(okno->findChild<QTabWidget*>()->tabText(1),
                      QStringLiteral("Parametry výplatní listiny s výčetkou"));
            auto* bankovka = qobject_cast<QComboBox*>(stranka(okno, 6172));
            ASSERT_NE(bankovka, nullptr);
            EXPECT_EQ(bankovka->currentText(), QStringLiteral("100"));
            EXPECT_FALSE(stranka(okno, 6189)->isVisible()); // code 32: no pay-out methods
            // The lower banknote chosen with the keyboard, the double rows ticked.
            bankovka->setFocus();
            QTest::keyClick(bankovka, Qt::Key_Up);
            auto* dvoj = qobject_cast<QCheckBox*>(stranka(okno, 6184));
            QTest::mouseClick(dvoj, Qt::LeftButton, {}, QPoint(6, dvoj->height() / 2));
            qobject_cast<QDialog*>(okno)->accept();
        });
        ASSERT_EQ(sheet.exec(), QDialog::Accepted);
        lst = s.GetLstParam();
        tisknout = s.GetTisknout();
    }
    EXPECT_EQ(lst, QStringLiteral("50\n1\n0\n1\n"));
    EXPECT_EQ(tisknout, 0x0A00);
    d.lst_param = lst;
    d.tisknout = tisknout;
    {
        CBoSestParametry s(32, d, 0x04, 0);
        EXPECT_FALSE(s.IsZmeneno());
        CUiSestParametry sheet(s, CBoFormKontext{});
        ModalAnswers odpovedi;
        odpovedi.then([&](QWidget* okno) {
            tabem(okno, 1);
            EXPECT_EQ(qobject_cast<QComboBox*>(stranka(okno, 6172))->currentText(),
                      QStringLiteral("50"));
            EXPECT_TRUE(qobject_cast<QCheckBox*>(stranka(okno, 6184))->isChecked());
            EXPECT_TRUE(qobject_cast<QCheckBox*>(stranka(okno, 6177))->isChecked());
            qobject_cast<QDialog*>(okno)->accept();
        });
        ASSERT_EQ(sheet.exec(), QDialog::Accepted);
        EXPECT_FALSE(s.IsZmeneno());
    }

    // Payment orders: a stored "0" due date shows empty; what is typed comes back.
    CAoSestParam prikazy;
    prikazy.lst_param = QStringLiteral("0\n10\n0\n0\n");
    CBoSestParametry s(10, prikazy, 0x04, 0);
    CUiSestParametry sheet(s, CBoFormKontext{});
    ModalAnswers odpovedi;
    odpovedi.then([&](QWidget* okno) {
        tabem(okno, 1);
        auto* splatnost = qobject_cast<QLineEdit*>(stranka(okno, 6143));
        ASSERT_NE(splatnost, nullptr);
        EXPECT_TRUE(splatnost->text().isEmpty());
        QTest::keyClicks(splatnost, QStringLiteral("15. den"));
        auto* formular = qobject_cast<QComboBox*>(stranka(okno, 6145));
        formular->setFocus();
        QTest::keyClick(formular, Qt::Key_Down);
        auto* castka = qobject_cast<QLineEdit*>(stranka(okno, 6144));
        castka->selectAll();
        QTest::keyClicks(castka, QStringLiteral("250000"));
        okno->grab().save(QStringLiteral("CUiSestParametryPrikazy.png"));
        qobject_cast<QDialog*>(okno)->accept();
    });
    ASSERT_EQ(sheet.exec(), QDialog::Accepted);
    EXPECT_EQ(s.GetLstParam(), QStringLiteral("15. den\n10\n1\n250000\n"));
}

// The deductions overview's page: the built-in layout restored by its button, parts of the left
// column over 80 % refused with their message (the clerk stays on the page), 80 % accepted.
TEST(SestParametryOkno, TheDeductionsLayoutRestoresItsDefaultsAndRefusesWidthsOver80)
{
    CAoSestParam d;
    d.lst_param = QStringLiteral("66\n");
    CBoSestParametry s(9, d, 0x04, 0);
    CUiSestParametry sheet(s, CBoFormKontext{});
    QString zprava;
    bool zustal = false;
    ModalAnswers odpovedi;
    odpovedi
        .then([&](QWidget* okno) {
            QTabBar* lista = okno->findChild<QTabWidget*>()->tabBar();
            ASSERT_EQ(lista->count(), 2);
            EXPECT_EQ(lista->tabText(1), QStringLiteral("Nastavení přehledu srážek"));
            QTest::mouseClick(lista, Qt::LeftButton, {}, lista->tabRect(1).center());
            const auto pole = [okno](int id) {
                return qobject_cast<QLineEdit*>(GetDlgItem(okno, id));
            };
            EXPECT_EQ(pole(6205)->text(), QStringLiteral("66"));
            EXPECT_EQ(pole(6207)->text(), QStringLiteral("0"));
            QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(okno, 6214)), Qt::LeftButton);
            QStringList texty;
            for (int id = 6205; id <= 6213; ++id)
                texty << pole(id)->text();
            EXPECT_EQ(texty.join(QLatin1Char(' ')), QStringLiteral("65 100 60 15 40 25 40 15 25"));
            for (const auto& [id, text] : {std::pair{6208, "30"}, {6209, "30"}, {6210, "21"}}) {
                pole(id)->selectAll();
                QTest::keyClicks(pole(id), QString::fromLatin1(text));
            }
            QPushButton* ok = nullptr;
            for (QPushButton* b : okno->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("OK") || b->text() == QStringLiteral("&OK"))
                    ok = b;
            ASSERT_NE(ok, nullptr);
            QTest::mouseClick(ok, Qt::LeftButton); // refused
            zustal = okno->isVisible();
            pole(6210)->selectAll();
            QTest::keyClicks(pole(6210), QStringLiteral("20"));
            QTest::mouseClick(ok, Qt::LeftButton);
        })
        .then([&](QWidget* okno) {
            auto* box = qobject_cast<QMessageBox*>(okno);
            ASSERT_NE(box, nullptr);
            zprava = box->text();
            box->accept();
        });
    ASSERT_EQ(sheet.exec(), QDialog::Accepted);
    EXPECT_TRUE(zustal);
    EXPECT_EQ(zprava, QStringLiteral("Součet obou šířek sloupců nesmí být větší než 80%!"));
    EXPECT_EQ(s.GetLstParam(), QStringLiteral("65\n100\n60\n30\n30\n20\n40\n15\n25\n"));
}

// Stored widths that break a rule of their page are said as the page (the sheet's second tab)
// opens, and the page shows them as stored: the deductions layout's right column 30 + 30 + 30
// over 80 %, the pay slip export's header parts f + g (50 + 45) over 90 % and its columns
// i + j (50 + 41) of 91 % and more.
TEST(SestParametryOkno, StoredWidthsThatBreakARuleAreSaidAsTheirPageOpens)
{
    struct Pripad
    {
        quint16 kod;
        const char16_t* lst;
        const char16_t* zprava;
        int pole;
        const char16_t* hodnota;
    };
    const Pripad pripady[] = {
        {9, u"65\n100\n60\n15\n40\n25\n30\n30\n30\n",
         u"Součet obou šířek sloupců nesmí být větší než 80%!", 6213, u"30"},
        {12, u"2\n1\n4\n32\n36\n80\n50\n45\n50\n50\n25\n0\n",
         u"Součet obou šířek sloupců nesmí být větší než 90%!", 6304, u"50"},
        {12, u"2\n1\n4\n32\n36\n80\n23\n45\n50\n50\n41\n0\n",
         u"Součet obou šířek sloupců nesmí být větší než 90%!", 6308, u"41"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(QString::fromUtf16(p.lst).toStdString());
        CAoSestParam d;
        d.lst_param = QString::fromUtf16(p.lst);
        CBoSestParametry s(p.kod, d, 0x04, 0);
        CUiSestParametry sheet(s, CBoFormKontext{});
        QString zprava;
        QString hodnota;
        ModalAnswers odpovedi;
        odpovedi
            .then([&](QWidget* okno) {
                QTabBar* lista = okno->findChild<QTabWidget*>()->tabBar();
                QTest::mouseClick(lista, Qt::LeftButton, {}, lista->tabRect(1).center());
            })
            .then([&](QWidget* okno) {
                auto* box = qobject_cast<QMessageBox*>(okno);
                ASSERT_NE(box, nullptr);
                zprava = box->text();
                box->accept();
            })
            .then([&](QWidget* okno) {
                hodnota = qobject_cast<QLineEdit*>(GetDlgItem(okno, p.pole))->text();
                qobject_cast<QDialog*>(okno)->reject();
            });
        EXPECT_EQ(sheet.exec(), QDialog::Rejected);
        EXPECT_TRUE(odpovedi.allGiven());
        EXPECT_EQ(zprava, QString::fromUtf16(p.zprava));
        EXPECT_EQ(hodnota, QString::fromUtf16(p.hodnota));
    }
}

// The pay slip export's header widths f + g are checked right after the sort list, before the
// fields that follow it: with f + g = 50 + 45 over 90 % and h) = 10 below its 20, OK says the
// widths' rule, not h)'s range, and the clerk stays on the page.
TEST(SestParametryOkno, ThePaySlipHeaderWidthsAreCheckedBeforeTheFieldsAfterTheSortList)
{
    CAoSestParam d;
    d.lst_param = QStringLiteral("2\n1\n4\n32\n36\n80\n23\n45\n50\n50\n25\n0\n");
    CBoSestParametry s(12, d, 0x04, 0);
    CUiSestParametry sheet(s, CBoFormKontext{});
    QString zprava;
    bool zustal = false;
    ModalAnswers odpovedi;
    odpovedi
        .then([&](QWidget* okno) {
            QTabBar* lista = okno->findChild<QTabWidget*>()->tabBar();
            QTest::mouseClick(lista, Qt::LeftButton, {}, lista->tabRect(1).center());
            for (const auto& [id, text] : {std::pair{6304, "50"}, {6306, "10"}}) {
                auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(okno, id));
                pole->selectAll();
                QTest::keyClicks(pole, QString::fromLatin1(text));
            }
            QPushButton* ok = nullptr;
            for (QPushButton* b : okno->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("OK") || b->text() == QStringLiteral("&OK"))
                    ok = b;
            ASSERT_NE(ok, nullptr);
            QTest::mouseClick(ok, Qt::LeftButton);
            zustal = okno->isVisible();
            qobject_cast<QDialog*>(okno)->reject();
        })
        .then([&](QWidget* okno) {
            auto* box = qobject_cast<QMessageBox*>(okno);
            ASSERT_NE(box, nullptr);
            zprava = box->text();
            box->accept();
        });
    EXPECT_EQ(sheet.exec(), QDialog::Rejected);
    EXPECT_TRUE(odpovedi.allGiven());
    EXPECT_TRUE(zustal);
    EXPECT_EQ(zprava, QStringLiteral("Součet obou šířek sloupců nesmí být větší než 90%!"));
}

// The pay slip's three pages share its 28 lines: an unopened page gives its lines back, the
// placement page shows a stored "2" as both boxes with "one per page" greyed, and unticking
// "for envelopes" and then "one per page" brings the second slip's default place.
TEST(SestParametryOkno, PaySlipPagesShareTheirLinesAndKeepAnUnopenedPagesLines)
{
    // Lines 0-11 page 3, 12-16 page 5, 17-26 page 4, 27 page 5.
    const QString ulozeno =
        QStringLiteral("2\n1\n4\n32\n36\n80\n23\n45\n50\n50\n25\n3\n2\n20\n27\n30\n27\n"
                       "Zpracovala Jana Nováková\n2\n14\n1\n0\n1\n0\n0\n1\n5\n0\n");
    CAoSestParam d;
    d.lst_param = ulozeno;
    d.txt_param = QStringLiteral("Zpráva");
    d.tridit = 1;
    CBoSestParametry s(12, d, 0x04, 0);
    EXPECT_EQ(s.GetLstParam(), ulozeno);
    EXPECT_EQ(s.GetTxtParam(), QStringLiteral("Zpráva"));
    EXPECT_FALSE(s.IsZmeneno());
    CUiSestParametry sheet(s, CBoFormKontext{});
    ModalAnswers odpovedi;
    odpovedi.then([&](QWidget* okno) {
        QTabBar* lista = okno->findChild<QTabWidget*>()->tabBar();
        ASSERT_EQ(lista->count(), 4);
        QTest::mouseClick(lista, Qt::LeftButton, {}, lista->tabRect(3).center());
        const auto box = [okno](int id) { return qobject_cast<QCheckBox*>(GetDlgItem(okno, id)); };
        EXPECT_TRUE(box(6147)->isChecked());
        EXPECT_TRUE(box(6148)->isChecked());
        EXPECT_FALSE(box(6147)->isEnabled());
        EXPECT_FALSE(GetDlgItem(okno, 6291)->isVisible());
        QTest::mouseClick(box(6148), Qt::LeftButton, {}, QPoint(6, box(6148)->height() / 2));
        EXPECT_TRUE(box(6147)->isEnabled());
        QTest::mouseClick(box(6147), Qt::LeftButton, {}, QPoint(6, box(6147)->height() / 2));
        // Two slips a page again: C = 31, D = 27.
        EXPECT_TRUE(GetDlgItem(okno, 6291)->isVisible());
        EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(okno, 6291))->text(), QStringLiteral("31"));
        EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(okno, 6292))->text(), QStringLiteral("27"));
        okno->grab().save(QStringLiteral("CUiSestParametryVyplatnice.png"));
        qobject_cast<QDialog*>(okno)->accept();
    });
    ASSERT_EQ(sheet.exec(), QDialog::Accepted);
    // Line 12 now "0" (two slips), 13-16 the page's values with C and D set; pages 3 and 4
    // were not opened and give back their lines.
    EXPECT_EQ(s.GetLstParam(),
              QStringLiteral("2\n1\n4\n32\n36\n80\n23\n45\n50\n50\n25\n3\n0\n20\n27\n31\n27\n"
                             "Zpracovala Jana Nováková\n2\n14\n1\n0\n1\n0\n0\n1\n5\n0\n"));
}

// The pension record sheet's two pages and the benefit application's pages clicked and typed,
// then reopened on what they handed back.
TEST(SestParametryOkno, RecordSheetAndBenefitPagesReopenEqual)
{
    const auto upravit = [](quint16 kod, const QString& lst,
                            const std::function<void(QWidget*)>& krok) {
        CAoSestParam d;
        d.lst_param = lst;
        CBoSestParametry s(kod, d, 0x04, 0);
        CUiSestParametry sheet(s, CBoFormKontext{});
        ModalAnswers odpovedi;
        odpovedi.then([&](QWidget* okno) {
            krok(okno);
            qobject_cast<QDialog*>(okno)->accept();
        });
        EXPECT_EQ(sheet.exec(), QDialog::Accepted);
        return s.GetLstParam();
    };
    const auto tabem = [](QWidget* okno, const QString& popis) {
        QTabBar* lista = okno->findChild<QTabWidget*>()->tabBar();
        for (int i = 0; i < lista->count(); ++i)
            if (lista->tabText(i) == popis)
                QTest::mouseClick(lista, Qt::LeftButton, {}, lista->tabRect(i).center());
    };
    const auto klik = [](QWidget* okno, int id) {
        auto* b = qobject_cast<QAbstractButton*>(GetDlgItem(okno, id));
        ASSERT_NE(b, nullptr) << id;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    };
    // Code 84: pages 12, 21 and 32.
    const QString evidencni = upravit(84, QString(), [&](QWidget* okno) {
        tabem(okno, QStringLiteral("Parametry evidenčního listu"));
        EXPECT_TRUE(qobject_cast<QCheckBox*>(GetDlgItem(okno, 6099))->isChecked());
        klik(okno, 6099);
        klik(okno, 6365);
        tabem(okno, QStringLiteral("Parametry evidenčního listu 2"));
        auto* posun = qobject_cast<QLineEdit*>(GetDlgItem(okno, 1045));
        posun->selectAll();
        QTest::keyClicks(posun, QStringLiteral("25"));
        qobject_cast<QComboBox*>(GetDlgItem(okno, 1041))->setCurrentIndex(1);
    });
    EXPECT_EQ(evidencni, QStringLiteral("0\n0\n0\n0\n0\n1\n0\n0\n1\n25\n"));
    upravit(84, evidencni, [&](QWidget* okno) {
        tabem(okno, QStringLiteral("Parametry evidenčního listu"));
        EXPECT_FALSE(qobject_cast<QCheckBox*>(GetDlgItem(okno, 6099))->isChecked());
        EXPECT_TRUE(qobject_cast<QCheckBox*>(GetDlgItem(okno, 6365))->isChecked());
        tabem(okno, QStringLiteral("Parametry evidenčního listu 2"));
        EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(okno, 1045))->text(), QStringLiteral("25"));
        EXPECT_EQ(qobject_cast<QComboBox*>(GetDlgItem(okno, 1041))->currentIndex(), 1);
    });
    // Code 24: pages 22 and 24.
    const QString davky = upravit(24, QString(), [&](QWidget* okno) {
        tabem(okno, QStringLiteral("Parametry žádosti o dávky SSP"));
        EXPECT_TRUE(qobject_cast<QRadioButton*>(GetDlgItem(okno, 6194))->isChecked());
        klik(okno, 6193);
        tabem(okno, QStringLiteral("Datum vyhotovení"));
        QTest::keyClicks(qobject_cast<QLineEdit*>(GetDlgItem(okno, 6200)),
                         QStringLiteral("31.1.2010"));
    });
    EXPECT_EQ(davky, QStringLiteral("0\n31.1.2010\n"));
    // Code 79: the employer's confirmation without the pages' choice; two lines typed into the
    // free text come back as one line with a tab.
    {
        CAoSestParam d;
        CBoSestParametry s(79, d, 0x04, 0);
        CUiSestParametry sheet(s, CBoFormKontext{});
        ModalAnswers odpovedi;
        odpovedi.then([&](QWidget* okno) {
            tabem(okno, QStringLiteral("Potvrzení zaměstnavatele"));
            EXPECT_FALSE(GetDlgItem(okno, 6395)->isEnabled());
            EXPECT_FALSE(GetDlgItem(okno, 6396)->isVisible());
            EXPECT_FALSE(GetDlgItem(okno, 6398)->isVisible());
            EXPECT_TRUE(GetDlgItem(okno, 6397)->isVisible());
            klik(okno, 6374);
            auto* text = qobject_cast<QPlainTextEdit*>(GetDlgItem(okno, 6321));
            text->setFocus();
            QTest::keyClicks(text, QStringLiteral("Mzda"));
            QTest::keyClick(text, Qt::Key_Return);
            QTest::keyClicks(text, QStringLiteral("vyplacena"));
            qobject_cast<QDialog*>(okno)->accept();
        });
        ASSERT_EQ(sheet.exec(), QDialog::Accepted);
        EXPECT_EQ(s.GetLstParam(), QStringLiteral("0\n1\n0\n0\n0\n0\n0\n0\n0\n0\n0\n1\n"));
        EXPECT_EQ(s.GetTxtParam(), QStringLiteral("Mzda\tvyplacena\n"));
    }
    // Code 2: the insurance statements' page, its texts in both parameters.
    CAoSestParam vykaz;
    vykaz.lst_param = QStringLiteral("0\n");
    for (int kolo = 0; kolo < 2; ++kolo) {
        CBoSestParametry s(2, vykaz, 0x04, 0);
        CUiSestParametry sheet(s, CBoFormKontext{});
        ModalAnswers odpovedi;
        odpovedi.then([&](QWidget* okno) {
            tabem(okno, QStringLiteral("Výkazy o pojištění"));
            auto* splatnost = qobject_cast<QLineEdit*>(GetDlgItem(okno, 6143));
            if (kolo == 0) {
                EXPECT_TRUE(splatnost->text().isEmpty());
                klik(okno, 6234);
                klik(okno, 6235);
                QTest::keyClicks(splatnost, QStringLiteral("15. 2."));
            } else {
                EXPECT_TRUE(qobject_cast<QRadioButton*>(GetDlgItem(okno, 6234))->isChecked());
                EXPECT_TRUE(qobject_cast<QCheckBox*>(GetDlgItem(okno, 6235))->isChecked());
                EXPECT_EQ(splatnost->text(), QStringLiteral("15. 2."));
            }
            qobject_cast<QDialog*>(okno)->accept();
        });
        ASSERT_EQ(sheet.exec(), QDialog::Accepted);
        EXPECT_EQ(s.GetLstParam(), QStringLiteral("15. 2.\n"));
        EXPECT_EQ(s.GetTxtParam(), QStringLiteral("1\n1\n"));
        vykaz.lst_param = s.GetLstParam();
        vykaz.txt_param = s.GetTxtParam();
    }
    upravit(24, davky, [&](QWidget* okno) {
        tabem(okno, QStringLiteral("Parametry žádosti o dávky SSP"));
        EXPECT_TRUE(qobject_cast<QRadioButton*>(GetDlgItem(okno, 6193))->isChecked());
        tabem(okno, QStringLiteral("Datum vyhotovení"));
        EXPECT_EQ(qobject_cast<QLineEdit*>(GetDlgItem(okno, 6200))->text(),
                  QStringLiteral("31.1.2010"));
    });
}

// The recapitulation's page: a stored budget unit its list does not offer selects nothing and,
// the page once shown, is saved as none (0); "Původní nastavení " gives the layout's four
// numbers and leaves the boxes; columns 0 are refused.
TEST(SestParametryOkno, TheRecapitulationDropsAUnitItsListDoesNotOffer)
{
    CAoSestParam d;
    d.kod_data = 62;
    d.lst_param = QStringLiteral("0\n0\n0\n0\n41\n1\n");
    CBoSestParametry s(62, d, 0x04, 0);
    CUiSestParametry sheet(s, CBoFormKontext{});
    QString zprava;
    ModalAnswers odpovedi;
    odpovedi
        .then([&](QWidget* okno) {
            QTabBar* lista = okno->findChild<QTabWidget*>()->tabBar();
            ASSERT_EQ(lista->tabText(2), QStringLiteral("Nastavení rekapitulace"));
            QTest::mouseClick(lista, Qt::LeftButton, {}, lista->tabRect(2).center());
            auto* jednotka = qobject_cast<QComboBox*>(GetDlgItem(okno, 6225));
            ASSERT_NE(jednotka, nullptr);
            EXPECT_EQ(jednotka->count(), 1); // "<Nezadáno>" alone
            EXPECT_EQ(jednotka->currentIndex(), -1);
            const auto pole = [okno](int id) {
                return qobject_cast<QLineEdit*>(GetDlgItem(okno, id));
            };
            EXPECT_EQ(pole(6221)->text(), QStringLiteral("6"));
            QTest::mouseClick(qobject_cast<QPushButton*>(GetDlgItem(okno, 6222)), Qt::LeftButton);
            EXPECT_EQ(pole(6219)->text(), QStringLiteral("65"));
            EXPECT_EQ(pole(6218)->text(), QStringLiteral("100"));
            EXPECT_EQ(pole(6220)->text(), QStringLiteral("30"));
            EXPECT_TRUE(qobject_cast<QCheckBox*>(GetDlgItem(okno, 6226))->isChecked());
            pole(6221)->selectAll();
            QTest::keyClicks(pole(6221), QStringLiteral("0"));
            QTest::mouseClick(lista, Qt::LeftButton, {}, lista->tabRect(0).center()); // refused
            EXPECT_EQ(lista->currentIndex(), 2);
            pole(6221)->selectAll();
            QTest::keyClicks(pole(6221), QStringLiteral("12"));
            qobject_cast<QDialog*>(okno)->accept();
        })
        .then([&](QWidget* okno) {
            zprava = qobject_cast<QMessageBox*>(okno)->text();
            qobject_cast<QMessageBox*>(okno)->accept();
        });
    ASSERT_EQ(sheet.exec(), QDialog::Accepted);
    EXPECT_EQ(zprava, QStringLiteral("Zadejte celé číslo od 1 do 20."));
    // Lines 0-3 the defaults with 12 columns typed, line 4 the unit none, line 5 the detailed
    // breakdown stored as 1, line 6 the earlier format (read set from a missing line) as 0,
    // line 7 the tariff (missing reads as 1), lines 8 and 9 clear.
    EXPECT_EQ(s.GetLstParam(), QStringLiteral("65\n100\n30\n12\n0\n1\n0\n1\n0\n0\n"));
}

// The payroll sheet (report 18) shows its inner pages across on the first page, and its front
// page across too unless page 7 keeps it upright (line 0).
TEST(SestParametryOkno, ThePayrollSheetsPagesLieAcrossUnlessItsFrontPageIsUpright)
{
    for (const auto& [lst, prvni] : {std::pair{"0\n", 0x25AD}, {"1\n", 0x25AF}}) {
        CAoSestParam d;
        d.kod_data = 18;
        d.lst_param = QString::fromLatin1(lst);
        CBoSestParametry s(18, d, 0x04, 0);
        CUiSestParametry sheet(s, CBoFormKontext{});
        QString ikony;
        ModalAnswers odpovedi;
        odpovedi.then([&](QWidget* okno) {
            for (int id = 6152; id <= 6154; ++id)
                if (auto* ikona = qobject_cast<QLabel*>(GetDlgItem(okno, id)))
                    ikony += ikona->text();
            qobject_cast<QDialog*>(okno)->reject();
        });
        sheet.exec();
        EXPECT_EQ(ikony, QString(QChar(prvni)) + QChar(0x25AD) + QChar(0x25AD)) << lst;
    }
}

// The recapitulation by country offers "<Nezadáno>" and the firm's countries in their number
// order, each with the number as its item data.
TEST(SestParametryHodnoty, TheRecapitulationByCountryListsTheFirmsCountries)
{
    CBoValutyStav valuty;
    valuty.AddZeme(7, QStringLiteral("Rakousko"), QStringLiteral("Vídeň"), 0, false);
    valuty.AddZeme(3, QStringLiteral("Německo"), QStringLiteral("Berlín"), 0, false);
    for (const quint16 kodData : {62, 63, 50}) {
        CAoSestParam d;
        d.kod_data = kodData;
        CBoSestParametry s(kodData, d, 0x04, 0, {nullptr, 1, 1, &valuty, QString()});
        CItemList seznam;
        s.NaplnitRozpocet(seznam);
        QStringList polozky;
        for (const CItemList::Item& p : seznam.Items())
            polozky << QString::number(p.code) + u':' + p.text.section(u' ', 0, 0);
        EXPECT_EQ(polozky.join(u'|'), kodData == 50
                                          ? QStringLiteral("0:<Nezadáno>")
                                          : QStringLiteral("0:<Nezadáno>|3:Německo|7:Rakousko"))
            << kodData;
    }
}

// The tax settlement pages without a window: an empty text gives each page its defaults, each
// page reads its own layout, and page 33's only line is stored inverted.
// The word-processor page's parts of the employee form: as many as the text has lines, four
// at most, each on with a number other than 0; written always as four lines.
TEST(SestParametryRadky, TheWordProcessorPageReadsAtMostFourPartsAndWritesFour)
{
    const struct
    {
        const char* txt;
        std::array<bool, 4> pristupne;
        const char* zapsany;
    } pripady[] = {
        {"", {false, false, false, false}, "0\n0\n0\n0\n"},
        {"1\n0\n1\n", {true, false, true, false}, "1\n0\n1\n0\n"},
        {"0\n2\n0\n-1\n1\n1\n", {false, true, false, true}, "0\n1\n0\n1\n"},
        // A last line without its line break is not read.
        {"1\n1", {true, false, false, false}, "1\n0\n0\n0\n"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.txt);
        CBoSestParametry::Stranka30 s;
        CBoSestParametry::CistStranku30(QStringLiteral("C:/sablony/a.docx\n/vystup\n"),
                                        QString::fromLatin1(p.txt), s);
        EXPECT_EQ(s.pristupne, p.pristupne);
        EXPECT_EQ(s.sablona, QStringLiteral("C:/sablony/a.docx"));
        EXPECT_EQ(s.slozka, QStringLiteral("/vystup"));
        EXPECT_EQ(CBoSestParametry::ZapsatStranku30Txt(s), QString::fromLatin1(p.zapsany));
        EXPECT_EQ(CBoSestParametry::ZapsatStranku30Lst(s),
                  QStringLiteral("C:/sablony/a.docx\n/vystup\n"));
    }
}

TEST(SestParametryRadky, TaxSettlementPagesReadTheirOwnLayout)
{
    const auto prazdne = [](int pocet) { return QString(pocet, QLatin1Char('\n')); };
    const auto sestava = [](quint16 kod, quint16 kodData, const QString& lst) {
        CAoSestParam d;
        d.kod_data = kodData;
        d.lst_param = lst;
        return std::make_unique<CBoSestParametry>(kod, d, 0x04, 0);
    };
    // Full page: income changes, 6344 and 6345 off, reliefs and tax-kind changes on, both
    // places "Sídlo firmy" (0); 26 row texts and 12 month texts empty.
    EXPECT_EQ(sestava(301, 64, QString())->GetLstParam(),
              QStringLiteral("0\n0\n1\n1\n1\n1\n1\n1\n0\n0\n0\n0\n") + prazdne(38));
    // Short page: 6334, 6335, 6345 off, 6340 and 6341 on; lines 5-11 and 26 row texts empty.
    EXPECT_EQ(sestava(302, 65, QString())->GetLstParam(),
              QStringLiteral("0\n0\n1\n1\n0\n") + prazdne(7 + 26));
    // The short page reads the tax-kind changes from lines 2 and 3 and 6345 from line 4.
    const auto kratka = sestava(302, 65, QStringLiteral("1\n1\n0\n0\n1\n"));
    const CBoSestParametry::Stranka26& k = kratka->GetStranka26();
    EXPECT_EQ(k.zmeny[0] + k.zmeny[1], 2);
    EXPECT_EQ(k.zmeny[6] + k.zmeny[7], 0);
    EXPECT_EQ(k.vyplataCelkem, 1);
    EXPECT_EQ(kratka->GetLstParam(), QStringLiteral("1\n1\n0\n0\n1\n") + prazdne(33));

    // Full page: row 1's amount on line 12 and its date on line 13, January on line 38 and
    // December on line 49; a place line that is no number reads 0.
    QStringList radky(50);
    radky[2] = QStringLiteral("0");
    radky[8] = QStringLiteral("3");
    radky[9] = QStringLiteral("x");
    radky[12] = QStringLiteral("1 500");
    radky[13] = QStringLiteral("15.2.2026");
    radky[37] = QStringLiteral("900");
    radky[38] = QStringLiteral("Leden");
    radky[49] = QStringLiteral("Prosinec");
    const auto plna = sestava(301, 64, radky.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    const CBoSestParametry::Stranka26& p = plna->GetStranka26();
    EXPECT_EQ(p.castky[0], QStringLiteral("1 500"));
    EXPECT_EQ(p.datumy[0], QStringLiteral("15.2.2026"));
    EXPECT_EQ(p.datumy[12], QStringLiteral("900"));
    EXPECT_EQ(p.mesice[0], QStringLiteral("Leden"));
    EXPECT_EQ(p.mesice[11], QStringLiteral("Prosinec"));
    EXPECT_EQ(p.misto, 3);
    EXPECT_EQ(p.obec, 0);
    EXPECT_EQ(p.zmeny[2], 0);
    EXPECT_EQ(p.zmeny[3], 1); // the empty line 3 gives its default
    EXPECT_EQ(plna->GetLstParam(),
              QStringLiteral("0\n0\n0\n1\n1\n1\n1\n1\n3\n0\n0\n0\n1 500\n15.2.2026\n") +
                  prazdne(23) + QStringLiteral("900\nLeden\n") + prazdne(10) +
                  QStringLiteral("Prosinec\n"));

    // Page 33 (code 15): 0, empty or no number is ticked and written "0"; any other number is
    // not ticked and written "1".
    for (const auto& [cteno, zapsano, zaskrtnuto] :
         {std::tuple{"", "0\n", 1}, std::tuple{"0\n", "0\n", 1}, std::tuple{"x\n", "0\n", 1},
          std::tuple{"5\n", "1\n", 0}, std::tuple{"1\n", "1\n", 0}}) {
        SCOPED_TRACE(cteno);
        const auto dan = sestava(15, 0, QString::fromUtf8(cteno));
        EXPECT_EQ(dan->GetStranka33(), zaskrtnuto);
        EXPECT_EQ(dan->GetLstParam(), QString::fromUtf8(zapsano));
    }
}

// The tax settlement pages clicked and typed, confirmed, and a sheet opened on what they handed
// back showing the same; a text longer than the definition stores is refused on the page.
// The pages of one field or two: each set with the keyboard or the mouse on a sheet opened
// from empty texts, confirmed, and shown again by a sheet opened on what came back.
TEST(SestParametryOkno, TheSmallPagesReopenEqual)
{
    const struct
    {
        quint16 kod;
        quint8 typ;
        const char* zalozka;
        int id;
        const char* text; // typed into a line edit; null: the check box clicked
    } pripady[] = {
        {17, 0, "Nastavení informací o změnách", 6155, "14"},
        {15, 0, "Výpočet daně z příjmu", 6395, nullptr},
        {64, 0, "Jméno, Příjmení, Telefon pracovníka, který agendu vyřizuje", 6459, "Dvorak"},
        {300, 1, "Nastavení platebního média", 6198, "250"},
        {300, 1, "Nastavení platebního média", 6346, nullptr},
    };
    const auto zalozka = [](QWidget* okno, const QString& popis) {
        QTabBar* lista = okno->findChild<QTabWidget*>()->tabBar();
        for (int i = 0; i < lista->count(); ++i)
            if (lista->tabText(i) == popis) {
                QTest::mouseClick(lista, Qt::LeftButton, {}, lista->tabRect(i).center());
                return true;
            }
        return false;
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.zalozka);
        SCOPED_TRACE(p.id);
        CAoSestParam d;
        d.typ_lst = p.typ;
        bool puvodne = false;
        QString lst, txt;
        {
            CBoSestParametry s(p.kod, d, 0x04, 0);
            CUiSestParametry sheet(s, CBoFormKontext{});
            ModalAnswers odpovedi;
            odpovedi.then([&](QWidget* okno) {
                ASSERT_TRUE(zalozka(okno, QString::fromUtf8(p.zalozka)));
                QWidget* prvek = GetDlgItem(okno, p.id);
                ASSERT_NE(prvek, nullptr);
                if (auto* pole = qobject_cast<QLineEdit*>(prvek)) {
                    pole->setFocus();
                    pole->selectAll();
                    QTest::keyClicks(pole, QString::fromUtf8(p.text));
                } else {
                    auto* box = qobject_cast<QCheckBox*>(prvek);
                    ASSERT_NE(box, nullptr);
                    puvodne = box->isChecked();
                    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
                }
                qobject_cast<QDialog*>(okno)->accept();
            });
            ASSERT_EQ(sheet.exec(), QDialog::Accepted);
            ASSERT_TRUE(odpovedi.allGiven());
            lst = s.GetLstParam();
            txt = s.GetTxtParam();
        }
        d.lst_param = lst;
        d.txt_param = txt;
        CBoSestParametry s(p.kod, d, 0x04, 0);
        CUiSestParametry sheet(s, CBoFormKontext{});
        ModalAnswers znovu;
        znovu.then([&](QWidget* okno) {
            ASSERT_TRUE(zalozka(okno, QString::fromUtf8(p.zalozka)));
            QWidget* prvek = GetDlgItem(okno, p.id);
            if (auto* pole = qobject_cast<QLineEdit*>(prvek))
                EXPECT_EQ(pole->text(), QString::fromUtf8(p.text));
            else if (auto* box = qobject_cast<QCheckBox*>(prvek))
                EXPECT_EQ(box->isChecked(), !puvodne);
            else
                ADD_FAILURE() << "no control";
            qobject_cast<QDialog*>(okno)->reject();
        });
        sheet.exec();
        EXPECT_TRUE(znovu.allGiven());
    }
}

TEST(SestParametryOkno, TaxSettlementPagesReopenEqual)
{
    const auto otevrit = [](quint16 kod, quint16 kodData, const QString& lst,
                            const std::function<void(QWidget*)>& krok) {
        CAoSestParam d;
        d.kod_data = kodData;
        d.lst_param = lst;
        CBoSestParametry s(kod, d, 0x04, 0);
        CUiSestParametry sheet(s, CBoFormKontext{});
        ModalAnswers odpovedi;
        odpovedi.then([&](QWidget* okno) {
            QTabBar* lista = okno->findChild<QTabWidget*>()->tabBar();
            ASSERT_EQ(lista->count(), 2);
            QTest::mouseClick(lista, Qt::LeftButton, {}, lista->tabRect(1).center());
            krok(okno);
            qobject_cast<QDialog*>(okno)->accept();
        });
        EXPECT_EQ(sheet.exec(), QDialog::Accepted);
        return s.GetLstParam();
    };
    const auto klik = [](QWidget* okno, int id) {
        auto* b = qobject_cast<QAbstractButton*>(GetDlgItem(okno, id));
        ASSERT_NE(b, nullptr) << id;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    };
    const auto zaskrtnuto = [](QWidget* okno, int id) {
        return qobject_cast<QCheckBox*>(GetDlgItem(okno, id))->isChecked();
    };
    const auto pole = [](QWidget* okno, int id) {
        return qobject_cast<QLineEdit*>(GetDlgItem(okno, id));
    };
    const auto prazdne = [](int pocet) { return QString(pocet, QLatin1Char('\n')); };

    // The full page from an empty text.
    const QString plna = otevrit(301, 64, QString(), [&](QWidget* okno) {
        EXPECT_EQ(okno->findChild<QTabWidget*>()->tabText(1),
                  QStringLiteral("Nastavení vyúčtování daně"));
        for (const int id : {6334, 6335, 6344, 6345})
            EXPECT_FALSE(zaskrtnuto(okno, id)) << id;
        for (const int id : {6336, 6337, 6338, 6339, 6340, 6341})
            EXPECT_TRUE(zaskrtnuto(okno, id)) << id;
        auto* misto = qobject_cast<QComboBox*>(GetDlgItem(okno, 6342));
        ASSERT_NE(misto, nullptr);
        EXPECT_EQ(misto->count(), 9);
        EXPECT_EQ(misto->currentText(), QStringLiteral("Sídlo firmy"));
        EXPECT_EQ(qobject_cast<QComboBox*>(GetDlgItem(okno, 6343))->currentText(),
                  QStringLiteral("Sídlo firmy"));
        klik(okno, 6334);
        klik(okno, 6340);
        misto->setFocus();
        QTest::keyClick(misto, Qt::Key_Down);
        QTest::keyClick(misto, Qt::Key_Down);
        QTest::keyClicks(pole(okno, 6351), QStringLiteral("1500"));
        QTest::keyClicks(pole(okno, 6371), QStringLiteral("15.2.2026"));
        QTest::keyClicks(pole(okno, 6475), QStringLiteral("12"));
        // The rows and months that do not fit scroll into view.
        auto* rolovani = okno->findChild<QScrollArea*>();
        ASSERT_NE(rolovani, nullptr);
        rolovani->ensureWidgetVisible(pole(okno, 6475));
        EXPECT_GT(rolovani->verticalScrollBar()->value(), 0);
        okno->grab().save(QStringLiteral("CUiSestParametryVyuctovani.png"));
    });
    // Lines 0-11, row 1's amount and date, rows 2-13 empty, January-November empty, December.
    EXPECT_EQ(plna, QStringLiteral("1\n0\n1\n1\n1\n1\n0\n1\n2\n0\n0\n0\n1500\n15.2.2026\n") +
                        prazdne(24 + 11) + QStringLiteral("12\n"));
    EXPECT_EQ(plna, otevrit(301, 64, plna, [&](QWidget* okno) {
                  EXPECT_TRUE(zaskrtnuto(okno, 6334));
                  EXPECT_FALSE(zaskrtnuto(okno, 6340));
                  EXPECT_EQ(qobject_cast<QComboBox*>(GetDlgItem(okno, 6342))->currentText(),
                            QStringLiteral("Název útvaru"));
                  EXPECT_EQ(pole(okno, 6351)->text(), QStringLiteral("1500"));
                  EXPECT_EQ(pole(okno, 6371)->text(), QStringLiteral("15.2.2026"));
                  EXPECT_EQ(pole(okno, 6475)->text(), QStringLiteral("12"));
              }));

    // The short page: no reliefs, places or months; row 13's date is its last line.
    const QString kratka = otevrit(302, 65, QString(), [&](QWidget* okno) {
        for (const int id : {6336, 6339, 6342, 6344, 6464})
            EXPECT_EQ(GetDlgItem(okno, id), nullptr) << id;
        EXPECT_TRUE(zaskrtnuto(okno, 6341));
        klik(okno, 6341);
        klik(okno, 6345);
        QTest::keyClicks(pole(okno, 6383), QStringLiteral("31.12."));
    });
    EXPECT_EQ(kratka,
              QStringLiteral("0\n0\n1\n0\n1\n") + prazdne(7 + 25) + QStringLiteral("31.12.\n"));
    EXPECT_EQ(kratka, otevrit(302, 65, kratka, [&](QWidget* okno) {
                  EXPECT_FALSE(zaskrtnuto(okno, 6341));
                  EXPECT_TRUE(zaskrtnuto(okno, 6345));
                  EXPECT_EQ(pole(okno, 6383)->text(), QStringLiteral("31.12."));
              }));

    // Page 33: ticked from an empty text, unticked written "1", and so shown again.
    const QString dan = otevrit(15, 0, QString(), [&](QWidget* okno) {
        EXPECT_EQ(okno->findChild<QTabWidget*>()->tabText(1),
                  QStringLiteral("Výpočet daně z příjmu"));
        EXPECT_TRUE(zaskrtnuto(okno, 6395));
        klik(okno, 6395);
    });
    EXPECT_EQ(dan, QStringLiteral("1\n"));
    EXPECT_EQ(dan,
              otevrit(15, 0, dan, [&](QWidget* okno) { EXPECT_FALSE(zaskrtnuto(okno, 6395)); }));

    // Texts past the room of the stored text: the message, the clerk stays on the page, and
    // nothing is taken until the texts fit.
    CAoSestParam d;
    d.kod_data = 64;
    CBoSestParametry s(301, d, 0x04, 0);
    CUiSestParametry sheet(s, CBoFormKontext{});
    QString zprava;
    ModalAnswers odpovedi;
    odpovedi
        .then([&](QWidget* okno) {
            QTabBar* lista = okno->findChild<QTabWidget*>()->tabBar();
            QTest::mouseClick(lista, Qt::LeftButton, {}, lista->tabRect(1).center());
            // 50 line feeds, 12 one-digit lines and 13 amounts of 15 characters: 257.
            for (int r = 0; r < 13; ++r)
                QTest::keyClicks(pole(okno, 6351 + r), QStringLiteral("123 456 789,00K"));
            qobject_cast<QDialog*>(okno)->accept();
            EXPECT_TRUE(okno->isVisible());
            EXPECT_EQ(lista->currentIndex(), 1);
            QTest::keyClick(pole(okno, 6363), Qt::Key_Backspace);
            QTest::keyClick(pole(okno, 6363), Qt::Key_Backspace);
            qobject_cast<QDialog*>(okno)->accept();
        })
        .then([&](QWidget* okno) {
            zprava = qobject_cast<QMessageBox*>(okno)->text();
            qobject_cast<QMessageBox*>(okno)->accept();
        });
    ASSERT_EQ(sheet.exec(), QDialog::Accepted);
    EXPECT_EQ(zprava, platform::tr(61850));
    EXPECT_EQ(s.GetLstParam().size(), 255);
    EXPECT_EQ(s.GetStranka26().castky[12], QStringLiteral("123 456 789,0"));
}

// ---- the sheet from the report screen ----
constexpr quint16 kPrehled = 5001;  // a user overview, list type 4
constexpr quint16 kBezStranek = 27; // a monthly report no page rule names
constexpr qint32 kJa = 7;
constexpr qint32 kKolega = 8;
constexpr qint32 kNovy = 9;

class SestParametryTest : public PeriodStateTest
{
protected:
    void SetUp() override
    {
        PeriodStateTest::SetUp();
        sql(QStringLiteral("INSERT INTO [FIRMA] ([ffirma_id], [firnazev]) VALUES (1, 'Firma A')"));
        for (const auto& [id, jmeno, prava] :
             {std::tuple{kJa, "novak", 4}, {kKolega, "svoboda", 2}, {kNovy, "dvorak", 2}})
            sql(QStringLiteral("INSERT INTO [UZIVATEL] ([firma_id], [uuzivatel_id], [uzivjmeno], "
                               "[uzivfunkce]) VALUES (1, %1, '%2', %3)")
                    .arg(id)
                    .arg(QString::fromLatin1(jmeno))
                    .arg(prava));
        m_stav->SetFirma(1, kJa);
        ASSERT_GE(m_stav->OpenFirma(1, QStringLiteral("Firma A"), QString(), 1000, 0), 0);
        CBoUzivatelHodnoty uzivatel;
        uzivatel.uuzivatel_id = kJa;
        uzivatel.uzivfunkce = 0x04;
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(uzivatel);
        registrovat(kPrehled, 4, 4, 0x02, QStringLiteral("01\n"));
        registrovat(kBezStranek, 0, 2, 0, QStringLiteral("01\n5\n"));
        CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetZmeneno(true);
    }

    void TearDown() override
    {
        m_view.reset();
        PeriodStateTest::TearDown();
    }

    void registrovat(quint16 kod, quint8 typ, quint8 skupina, quint8 tisknout, const QString& lst)
    {
        CDaoVestavenaSestava s;
        s.kod_data = kod;
        s.typ_lst = typ;
        s.druh = 4;
        s.skupina = skupina;
        s.nazevId = 5581;
        s.tisknout = tisknout;
        s.lst_param = lst;
        m_stav->AddTransRef();
        m_data.RegisterSestava(1, {kJa, kKolega}, kod, s);
        m_stav->CommitTrans();
    }

    void otevrit(int viewId)
    {
        m_host.viewId = viewId;
        m_view = std::make_unique<CUiVSestavView>(&m_host, CBoFormKontext(*m_stav));
        m_host.view = m_view.get();
        CUiVSestavView::Sluzby sluzby;
        sluzby.zrusitSestavu = [this](quint16 kod) { return m_data.DeleteSestava(kod) == 1; };
        sluzby.formular = [this](quint16 kod, quint8 skupina, bool novy) {
            m_formular
                << QStringLiteral("%1/%2/%3").arg(kod).arg(skupina).arg(novy ? "new" : "edit");
        };
        m_view->SetSluzby(std::move(sluzby));
        m_view->resize(700, 200);
        m_view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_view.get()));
        m_view->OnInitialUpdate();
    }

    void kliknout(quint16 kod)
    {
        const std::vector<quint16> kody = m_view->GetKodyRadku();
        const auto it = std::find(kody.begin(), kody.end(), kod);
        ASSERT_NE(it, kody.end()) << kod;
        QTreeWidgetItem* radek = m_view->topLevelItem(int(it - kody.begin()));
        QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {},
                          m_view->visualItemRect(radek).center());
    }

    // The stored settings of a user's row: "tisknout pg_margins lst_param|txt_param".
    QString ulst(quint16 kod, qint32 uzivatel)
    {
        return value(QStringLiteral("SELECT tisknout || ' ' || pg_margins || ' ' || "
                                    "IFNULL(lst_param,'') || '|' || IFNULL(txt_param,'') FROM "
                                    "SESTAVY_ULST WHERE firma_id=1 AND kod_lst=%1 AND "
                                    "uzivatel_id=%2")
                         .arg(kod)
                         .arg(uzivatel))
            .toString();
    }

    static void tab(QWidget* okno, const QString& popis)
    {
        auto* zalozky = okno->findChild<QTabWidget*>();
        ASSERT_NE(zalozky, nullptr);
        QTabBar* lista = zalozky->tabBar();
        for (int i = 0; i < lista->count(); ++i)
            if (lista->tabText(i) == popis) {
                QTest::mouseClick(lista, Qt::LeftButton, {}, lista->tabRect(i).center());
                return;
            }
        ADD_FAILURE() << "no tab " << popis.toStdString();
    }

    static QStringList taby(QWidget* okno)
    {
        QStringList popisy;
        auto* zalozky = okno->findChild<QTabWidget*>();
        for (int i = 0; zalozky && i < zalozky->count(); ++i)
            popisy << zalozky->tabText(i);
        return popisy;
    }

    template <class T> static T* prvek(QWidget* okno, int id)
    {
        auto* p = qobject_cast<T*>(GetDlgItem(okno, id));
        EXPECT_NE(p, nullptr) << id;
        return p;
    }

    static void klik(QWidget* okno, int id)
    {
        QAbstractButton* b = prvek<QAbstractButton>(okno, id);
        if (b)
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }

    static void napsat(QWidget* okno, int id, const QString& text)
    {
        QLineEdit* pole = prvek<QLineEdit>(okno, id);
        if (!pole)
            return;
        pole->setFocus();
        QTest::mouseDClick(pole, Qt::LeftButton);
        pole->selectAll();
        QTest::keyClick(pole, Qt::Key_Backspace);
        QTest::keyClicks(pole, text);
    }

    static void ok(QWidget* okno)
    {
        for (QPushButton* b : okno->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("OK") || b->text() == QStringLiteral("&OK")) {
                QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
        ADD_FAILURE() << "no OK button";
    }

    // Another run of the program, a connection of its own to the same file, with the report
    // lock held by the colleague.
    CDaoZulpasDataVlastnik zamekKolegy()
    {
        CDaoZulpasDataVlastnik celekKolegy = VytvorZulpasData();
        auto* jiny = DataCast<CDaoZulpasDataPrihlaseni>(celekKolegy.get());
        jiny->SetSettings(&m_settings);
        EXPECT_EQ(jiny->OpenWorkspace(false), 1);
        EXPECT_EQ(jiny->OpenDatabase(), 1);
        jiny->GetTransScope().AddTransRef();
        EXPECT_EQ(jiny->AcquireSemafor(1, kKolega, CBoCasovyStav::kSemaforSestavy, 0,
                                       CDaoZulpasDataPrihlaseni::kSerialNum,
                                       QStringLiteral("{5e1a0000-0000-0000-0000-00000000beh2}")),
                  1);
        jiny->GetTransScope().CommitTrans();
        return celekKolegy;
    }

    int pocet(const QString& tabulka, quint16 kod)
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE firma_id=1 AND kod_lst=%2")
                         .arg(tabulka)
                         .arg(kod))
            .toInt();
    }

    static std::function<void(QWidget*)> odpovedet(QMessageBox::StandardButton tlacitko,
                                                   QString* text = nullptr)
    {
        return [tlacitko, text](QWidget* okno) {
            auto* box = qobject_cast<QMessageBox*>(okno);
            ASSERT_NE(box, nullptr);
            if (text)
                *text = box->text();
            QAbstractButton* b = box->button(tlacitko);
            ASSERT_NE(b, nullptr);
            QTest::mouseClick(b, Qt::LeftButton);
        };
    }

    SestavHost m_host;
    std::unique_ptr<CUiVSestavView> m_view;
    // What the form was opened for: "id/group/new" or "id/group/edit".
    QStringList m_formular;
};

// The clerk ticks the monthly creation, types a shift the byte cannot hold (refused, he stays
// on the page), corrects it, sets the summary and the orientation, confirms: his row takes it,
// his colleague's stays, and the sheet opened again shows what he set.
TEST_F(SestParametryTest, WhatIsClickedIsStoredForTheUserAndTheSheetReopensEqual)
{
    ASSERT_NO_FATAL_FAILURE(otevrit(CUiVSestavView::kViewUzivatelske));
    kliknout(kPrehled);
    ASSERT_EQ(m_view->GetCommandState(CUiVSestavView::kCmdParametry), 1);
    QStringList stranky;
    bool odmitnuto = false;
    ModalAnswers odpovedi;
    odpovedi
        .then([&](QWidget* okno) {
            stranky = taby(okno);
            klik(okno, 6181); // yearly: was off
            napsat(okno, 6185, QStringLiteral("300"));
            tab(okno, QStringLiteral("Nastavení uživatelské sestavy")); // refused
            odmitnuto =
                taby(okno).size() > 1 && okno->findChild<QTabWidget*>()->currentIndex() == 0;
            napsat(okno, 6185, QStringLiteral("12"));
            prvek<QComboBox>(okno, 6174)->setCurrentIndex(1); // upwards
            napsat(okno, 6186, QStringLiteral("4"));
            tab(okno, QStringLiteral("Nastavení uživatelské sestavy"));
            klik(okno, 6262);
            klik(okno, 6263);
            klik(okno, 6142);
            tab(okno, QStringLiteral("Vzhled stránek"));
            klik(okno, 6217);
            okno->grab().save(QStringLiteral("CUiSestParametryTest.png"));
            ok(okno);
        })
        .then([](QWidget* zprava) {
            auto* box = qobject_cast<QMessageBox*>(zprava);
            ASSERT_NE(box, nullptr);
            if (box) {
                EXPECT_TRUE(box->text().contains(QStringLiteral("255")));
                box->accept();
            }
        });
    m_view->OnCommand(CUiVSestavView::kCmdParametry);
    EXPECT_TRUE(odpovedi.allGiven());
    EXPECT_TRUE(odmitnuto);
    EXPECT_EQ(stranky,
              (QStringList{QStringLiteral("Společné parametry"), QStringLiteral("Vzhled stránek"),
                           QStringLiteral("Nastavení uživatelské sestavy"),
                           QStringLiteral("Nastavení přístupu")}));
    // 0x0002 monthly (stored) + 0x0008 yearly + 0x0080 landscape + 0x0100 summary page
    // + 0x0200 only the summary page + 0x1000 group values = 0x138A = 5002; shift 12 mm right,
    // 4 mm up: 0x01040000 + 12 = 17039372. No page of an overview writes a list text, so the
    // stored one goes; the other user's row stays as it was.
    EXPECT_EQ(ulst(kPrehled, kJa), QStringLiteral("5002 17039372 |"));
    EXPECT_EQ(ulst(kPrehled, kKolega), QStringLiteral("2 0 01\n|"));
    // The sheet let the report lock go.
    EXPECT_EQ(value(QStringLiteral("SELECT IFNULL(SUM(semaf_flag),0) FROM STAV_SEMAFOR WHERE "
                                   "semaf_type=400"))
                  .toInt(),
              0);

    // Opened again: every page shows what was stored; Storno changes nothing.
    kliknout(kPrehled);
    ModalAnswers znovu;
    znovu.then([&](QWidget* okno) {
        EXPECT_TRUE(prvek<QCheckBox>(okno, 6178)->isChecked());
        EXPECT_TRUE(prvek<QCheckBox>(okno, 6181)->isChecked());
        EXPECT_FALSE(prvek<QCheckBox>(okno, 6176)->isChecked());
        EXPECT_EQ(prvek<QLineEdit>(okno, 6185)->text(), QStringLiteral("12"));
        EXPECT_EQ(prvek<QComboBox>(okno, 6173)->currentIndex(), 0);
        EXPECT_EQ(prvek<QLineEdit>(okno, 6186)->text(), QStringLiteral("4"));
        EXPECT_EQ(prvek<QComboBox>(okno, 6174)->currentIndex(), 1);
        tab(okno, QStringLiteral("Nastavení uživatelské sestavy"));
        EXPECT_TRUE(prvek<QCheckBox>(okno, 6262)->isChecked());
        EXPECT_TRUE(prvek<QCheckBox>(okno, 6263)->isChecked());
        EXPECT_FALSE(prvek<QCheckBox>(okno, 6264)->isChecked());
        EXPECT_TRUE(prvek<QCheckBox>(okno, 6142)->isChecked());
        // Taking the summary page away takes "only the summary page" with it.
        klik(okno, 6262);
        EXPECT_FALSE(prvek<QCheckBox>(okno, 6263)->isChecked());
        EXPECT_FALSE(prvek<QCheckBox>(okno, 6263)->isEnabled());
        tab(okno, QStringLiteral("Vzhled stránek"));
        EXPECT_TRUE(prvek<QRadioButton>(okno, 6217)->isChecked());
        EXPECT_FALSE(prvek<QLabel>(okno, 6151)->isVisible());
        EXPECT_TRUE(prvek<QLabel>(okno, 6150)->isVisible());
        qobject_cast<QDialog*>(okno)->reject();
    });
    m_view->OnCommand(CUiVSestavView::kCmdParametry);
    EXPECT_TRUE(znovu.allGiven());
    EXPECT_EQ(ulst(kPrehled, kJa), QStringLiteral("5002 17039372 |"));
}

// A report no page rule names: the common page alone, and no page gives it parameter texts, so
// a confirmed sheet stores both texts empty.
TEST_F(SestParametryTest, AReportWithoutPagesStoresEmptyParameterTexts)
{
    sql(QStringLiteral("UPDATE SESTAVY_ULST SET txt_param='Zpráva\n' WHERE kod_lst=27"));
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetZmeneno(true);
    ASSERT_NO_FATAL_FAILURE(otevrit(CUiVSestavView::kViewMesicni));
    kliknout(kBezStranek);
    ModalAnswers odpovedi;
    odpovedi.then([&](QWidget* okno) {
        EXPECT_EQ(taby(okno), QStringList{QStringLiteral("Společné parametry")});
        // The sheet's caption carries its title and the context-help button.
        EXPECT_EQ(okno->windowTitle(), platform::tr(5581));
        EXPECT_TRUE(okno->windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
        // Its sort list holds the one entry, disabled; no logo box for this report.
        EXPECT_FALSE(prvek<QComboBox>(okno, 6183)->isEnabled());
        EXPECT_EQ(prvek<QComboBox>(okno, 6183)->currentText(), platform::tr(5582));
        EXPECT_FALSE(prvek<QCheckBox>(okno, 6195)->isVisible());
        EXPECT_FALSE(prvek<QRadioButton>(okno, 6325)->isVisible());
        klik(okno, 6178);
        ok(okno);
    });
    m_view->OnCommand(CUiVSestavView::kCmdParametry);
    EXPECT_TRUE(odpovedi.allGiven());
    EXPECT_EQ(ulst(kBezStranek, kJa), QStringLiteral("2 0 |"));
    // The list shows the report as created automatically.
    const std::vector<quint16> kody = m_view->GetKodyRadku();
    ASSERT_EQ(kody.size(), 1u);
    EXPECT_EQ(m_view->topLevelItem(0)->text(1), QString(QChar(0x25C6)));
}

// The corrections' accounting (code 99): a cost centre chosen with the keyboard and a box ticked
// on the units' page, a type on the types' page behind it; a stored job order the firm no
// longer has shows as nothing chosen and is saved as none; the sheet reopens showing the same.
TEST_F(SestParametryTest, TheCorrectionsUnitsReopenEqual)
{
    auto& data = *CBoCasovyStav::ProgramovyStav()->GetData<CDaoZulpasDataPrihlaseni>();
    CDaoStredCinnZakHodnoty h;
    h.druh = 100;
    h.nazev = QStringLiteral("Dílna");
    h.platnost_od = InitDatum(2000, 1, 1);
    qint32 dilna = 0;
    {
        CDaoTransScopeGuard scope(data.GetTransScope());
        dilna = data.InsertStredCinnZak(false, 1, h);
        scope.Commit();
    }
    ASSERT_NE(dilna, 0);
    const auto otevrit = [&](const QString& txt, const std::function<void(QWidget*)>& krok) {
        CAoSestParam d;
        d.txt_param = txt;
        CBoSestParametry s(99, d, 0x04, 0,
                           CUiVSestavView::KontextParametru(CBoFormKontext(*m_stav)));
        CUiSestParametry sheet(s, CBoFormKontext(*m_stav));
        ModalAnswers odpovedi;
        odpovedi.then([&](QWidget* okno) {
            QTabBar* lista = okno->findChild<QTabWidget*>()->tabBar();
            ASSERT_EQ(lista->count(), 4);
            ASSERT_EQ(lista->tabText(2), QStringLiteral("Korekce - účetní jednotky"));
            QTest::mouseClick(lista, Qt::LeftButton, {}, lista->tabRect(2).center());
            QWidget* korekce = sheet.GetStranka(36);
            ASSERT_NE(korekce, nullptr);
            krok(korekce);
            QTest::mouseClick(lista, Qt::LeftButton, {}, lista->tabRect(3).center());
            QWidget* typy = sheet.GetStranka(35);
            ASSERT_NE(typy, nullptr);
            krok(typy);
            qobject_cast<QDialog*>(okno)->accept();
        });
        EXPECT_EQ(sheet.exec(), QDialog::Accepted);
        return s.GetTxtParam();
    };
    const auto seznam = [](QWidget* stranka, int id) {
        return qobject_cast<QComboBox*>(GetDlgItem(stranka, id));
    };
    // Job order 77 is no unit of the firm.
    const QString txt = otevrit(QStringLiteral("0\n0\n0\n77\n"), [&](QWidget* stranka) {
        if (GetDlgItem(stranka, 6476)) {
            QComboBox* stredisko = seznam(stranka, 6440);
            ASSERT_NE(stredisko, nullptr);
            EXPECT_EQ(stredisko->currentIndex(), -1);
            stredisko->setFocus();
            QTest::keyClick(stredisko, Qt::Key_Down);
            EXPECT_EQ(stredisko->currentText(), QStringLiteral("Dílna"));
            EXPECT_EQ(seznam(stranka, 6442)->currentIndex(), -1);
            auto* odvody = qobject_cast<QCheckBox*>(GetDlgItem(stranka, 6477));
            QTest::mouseClick(odvody, Qt::LeftButton, {}, QPoint(6, odvody->height() / 2));
        } else {
            // The corrections' types: "Zdroj" is 102 here.
            QComboBox* prvni = seznam(stranka, 6439);
            prvni->setCurrentIndex(prvni->findText(platform::tr(7060)));
        }
    });
    EXPECT_EQ(txt, QStringLiteral("0\n%1\n0\n0\n0\n1\n102\n0\n0\n0\n").arg(dilna));
    EXPECT_EQ(txt, otevrit(txt, [&](QWidget* stranka) {
                  if (GetDlgItem(stranka, 6476)) {
                      EXPECT_EQ(seznam(stranka, 6440)->currentText(), QStringLiteral("Dílna"));
                      EXPECT_TRUE(qobject_cast<QCheckBox*>(GetDlgItem(stranka, 6477))->isChecked());
                      EXPECT_FALSE(
                          qobject_cast<QCheckBox*>(GetDlgItem(stranka, 6476))->isChecked());
                  } else {
                      EXPECT_EQ(seznam(stranka, 6439)->currentText(), platform::tr(7060));
                  }
              }));
}

// The labour office's confirmation (code 95): each of the fifteen lists offers the firm's reasons
// that are not cancelled; a stored reason that was cancelled since shows as nothing chosen and
// is stored as none (0), what is chosen with the keyboard is stored by its code (kind 6 × 256 +
// number) and shows again.
TEST_F(SestParametryTest, TheReasonsOfTheLabourOfficesConfirmationReopenEqual)
{
    auto& data = *CBoCasovyStav::ProgramovyStav()->GetData<CDaoZulpasDataPrihlaseni>();
    {
        CDaoTransScopeGuard scope(data.GetTransScope());
        data.InsertUzivCiselnik(1, 6, 1, QStringLiteral("Porušení povinností"), {}, {}, 0);
        data.InsertUzivCiselnik(1, 6, 2, QStringLiteral("Zrušený důvod"), {}, {}, 1);
        data.InsertUzivCiselnik(1, 6, 3, QStringLiteral("Nadbytečnost"), {}, {}, 0);
        data.InsertUzivCiselnik(1, 7, 1, QStringLiteral("Jiný číselník"), {}, {}, 0);
        scope.Commit();
    }
    data.LoadUzivCiselniky(1);
    const auto duvod = [](QWidget* okno, int id) {
        return qobject_cast<QComboBox*>(GetDlgItem(okno, id));
    };
    const auto otevrit = [&](const QString& lst, const std::function<void(QWidget*)>& krok) {
        CAoSestParam d;
        d.lst_param = lst;
        CBoSestParametry s(95, d, 0x04, 0,
                           CUiVSestavView::KontextParametru(CBoFormKontext(*m_stav)));
        CUiSestParametry sheet(s, CBoFormKontext(*m_stav));
        ModalAnswers odpovedi;
        odpovedi.then([&](QWidget* okno) {
            QTabBar* lista = okno->findChild<QTabWidget*>()->tabBar();
            ASSERT_EQ(lista->tabText(1), QStringLiteral("Potvrzení zaměstnavatele pro účely "
                                                        "posouzení nároku na podporu v "
                                                        "nezaměstnanosti"));
            QTest::mouseClick(lista, Qt::LeftButton, {}, lista->tabRect(1).center());
            krok(okno);
            qobject_cast<QDialog*>(okno)->accept();
        });
        EXPECT_EQ(sheet.exec(), QDialog::Accepted);
        return s.GetLstParam();
    };
    // 6 × 256 + 1 = 1537 (offered), 1538 (cancelled).
    const QString lst = otevrit(QStringLiteral("1537\n1538\n"), [&](QWidget* okno) {
        QComboBox* prvni = duvod(okno, 6443);
        ASSERT_NE(prvni, nullptr);
        EXPECT_EQ(prvni->count(), 2);
        EXPECT_EQ(prvni->currentText(), QStringLiteral("Porušení povinností"));
        EXPECT_EQ(duvod(okno, 6444)->currentIndex(), -1);
        EXPECT_EQ(duvod(okno, 6457)->currentIndex(), -1);
        prvni->setFocus();
        QTest::keyClick(prvni, Qt::Key_Down);
        duvod(okno, 6457)->setFocus();
        QTest::keyClick(duvod(okno, 6457), Qt::Key_Down);
    });
    // 1539 = 6 × 256 + 3; the cancelled 1538 and lines 2-13 none; line 14 the first reason.
    QString cekano = QStringLiteral("1539\n");
    for (int i = 1; i < 14; ++i)
        cekano += QStringLiteral("0\n");
    EXPECT_EQ(lst, cekano + QStringLiteral("1537\n"));
    EXPECT_EQ(lst, otevrit(lst, [&](QWidget* okno) {
                  EXPECT_EQ(duvod(okno, 6443)->currentText(), QStringLiteral("Nadbytečnost"));
                  EXPECT_EQ(duvod(okno, 6444)->currentIndex(), -1);
                  EXPECT_EQ(duvod(okno, 6457)->currentText(),
                            QStringLiteral("Porušení povinností"));
              }));
}

// Another user's run holds the report lock (a second connection to the same file): the sheet
// shows no access page. Once it is let go, the access page gives a third user the report.
TEST_F(SestParametryTest, TheAccessPageIsOneUsersWhileHeHoldsTheReportLock)
{
    auto jiny = zamekKolegy();
    EXPECT_TRUE(
        CBoSestParametry::IsZamekJineho(CUiVSestavView::KontextParametru(CBoFormKontext(*m_stav))));

    ASSERT_NO_FATAL_FAILURE(otevrit(CUiVSestavView::kViewUzivatelske));
    kliknout(kPrehled);
    QStringList stranky;
    ModalAnswers odpovedi;
    odpovedi.then([&](QWidget* okno) {
        stranky = taby(okno);
        qobject_cast<QDialog*>(okno)->reject();
    });
    m_view->OnCommand(CUiVSestavView::kCmdParametry);
    EXPECT_TRUE(odpovedi.allGiven());
    EXPECT_FALSE(stranky.contains(QStringLiteral("Nastavení přístupu")));

    // The other run ends: its lock goes with it.
    jiny.reset();
    EXPECT_FALSE(
        CBoSestParametry::IsZamekJineho(CUiVSestavView::KontextParametru(CBoFormKontext(*m_stav))));
    kliknout(kPrehled);
    ModalAnswers pristup;
    pristup.then([&](QWidget* okno) {
        tab(okno, QStringLiteral("Nastavení přístupu"));
        auto* bez = prvek<QListWidget>(okno, 6161);
        auto* s = prvek<QListWidget>(okno, 6160);
        ASSERT_TRUE(bez && s);
        // The logged-in user is in neither list.
        ASSERT_EQ(bez->count(), 1);
        ASSERT_EQ(s->count(), 1);
        EXPECT_EQ(bez->item(0)->text(), QStringLiteral("dvorak"));
        EXPECT_EQ(s->item(0)->text(), QStringLiteral("svoboda"));
        QTest::mouseClick(bez->viewport(), Qt::LeftButton, {},
                          bez->visualItemRect(bez->item(0)).center());
        klik(okno, 6001);
        ok(okno);
    });
    m_view->OnCommand(CUiVSestavView::kCmdParametry);
    EXPECT_TRUE(pristup.allGiven());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM SESTAVY_ULST WHERE kod_lst=%1 AND "
                                   "uzivatel_id=%2")
                        .arg(kPrehled)
                        .arg(kNovy))
                  .toInt(),
              1);
}

// A user working with another user's report list prints and exports but sets no parameters:
// the command is off and, run anyway, opens nothing.
TEST_F(SestParametryTest, AUserOfAnotherUsersListSetsNoParameters)
{
    CBoUzivatelHodnoty uzivatel = CBoCasovyStav::ProgramovyStav()->GetUzivatel().GetHodnoty();
    uzivatel.sestavy_id = kKolega;
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetUzivatel(uzivatel);
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetZmeneno(true);
    ASSERT_NO_FATAL_FAILURE(otevrit(CUiVSestavView::kViewUzivatelske));
    kliknout(kPrehled);
    EXPECT_EQ(m_view->GetCommandState(CUiVSestavView::kCmdParametry), 0);
    bool otevreno = false;
    ModalAnswers odpovedi(300);
    odpovedi.then([&](QWidget* okno) {
        otevreno = true;
        qobject_cast<QDialog*>(okno)->reject();
    });
    m_view->OnCommand(CUiVSestavView::kCmdParametry);
    UsaditUdalosti();
    EXPECT_FALSE(otevreno);
}

// The pay slip's message of exactly 510 characters typed on its page is stored whole, split
// over the two text columns.
TEST_F(SestParametryTest, APaySlipMessageOf510CharactersIsStoredWhole)
{
    registrovat(12, 0, 2, 0, QStringLiteral("2\n1\n4\n32\n36\n80\n23\n45\n50\n50\n25\n0\n"));
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetZmeneno(true);
    ASSERT_NO_FATAL_FAILURE(otevrit(CUiVSestavView::kViewMesicni));
    kliknout(12);
    QString zprava;
    for (int i = 0; zprava.size() < 510; ++i)
        zprava += QStringLiteral("Výplata %1. ").arg(i);
    zprava = zprava.left(509);
    ModalAnswers odpovedi;
    odpovedi.then([&](QWidget* okno) {
        tab(okno, QStringLiteral("Text na výplatním lístku"));
        auto* pole = qobject_cast<QPlainTextEdit*>(GetDlgItem(okno, 6310));
        ASSERT_NE(pole, nullptr);
        pole->setPlainText(zprava);
        pole->moveCursor(QTextCursor::End);
        pole->setFocus();
        QTest::keyClicks(pole, QStringLiteral("!?")); // the 511th character is not taken
        ok(okno);
    });
    m_view->OnCommand(CUiVSestavView::kCmdParametry);
    EXPECT_TRUE(odpovedi.allGiven());
    EXPECT_EQ(value(QStringLiteral("SELECT length(txt_param) || ' ' || length(msg_param) FROM "
                                   "SESTAVY_ULST WHERE kod_lst=12 AND uzivatel_id=7"))
                  .toString(),
              QStringLiteral("255 255"));
    EXPECT_EQ(value(QStringLiteral("SELECT txt_param || msg_param FROM SESTAVY_ULST WHERE "
                                   "kod_lst=12 AND uzivatel_id=7"))
                  .toString(),
              zprava + QLatin1Char('!'));
}

// Removing a user report: refused while the colleague's run holds the report lock, kept when
// the clerk says No, gone with the settings of every user when he says Yes.
TEST_F(SestParametryTest, AUserReportIsRemovedAfterTheQuestionWhileNobodyElseHoldsTheLock)
{
    ASSERT_NO_FATAL_FAILURE(otevrit(CUiVSestavView::kViewUzivatelske));
    kliknout(kPrehled);
    ASSERT_EQ(m_view->GetCommandState(CUiVSestavView::kCmdZrusitSestavu), 1);
    auto jiny = zamekKolegy();
    QString zprava;
    {
        ModalAnswers odpovedi;
        odpovedi.then(odpovedet(QMessageBox::Ok, &zprava));
        m_view->OnCommand(CUiVSestavView::kCmdZrusitSestavu);
        EXPECT_TRUE(odpovedi.allGiven());
    }
    EXPECT_EQ(zprava, QStringLiteral("Nelze provést, se sestavami pracuje jiný uživatel!"));
    EXPECT_EQ(pocet(QStringLiteral("SESTAVY_LST"), kPrehled), 1);
    jiny.reset();
    {
        ModalAnswers odpovedi;
        odpovedi.then(odpovedet(QMessageBox::No, &zprava));
        m_view->OnCommand(CUiVSestavView::kCmdZrusitSestavu);
        EXPECT_TRUE(odpovedi.allGiven());
    }
    EXPECT_EQ(
        zprava,
        QStringLiteral("Opravdu chcete uživatelskou sestavu %1 zrušit ?").arg(platform::tr(5581)));
    EXPECT_EQ(pocet(QStringLiteral("SESTAVY_ULST"), kPrehled), 2);
    {
        ModalAnswers odpovedi;
        odpovedi.then(odpovedet(QMessageBox::Yes));
        m_view->OnCommand(CUiVSestavView::kCmdZrusitSestavu);
        EXPECT_TRUE(odpovedi.allGiven());
    }
    EXPECT_EQ(pocet(QStringLiteral("SESTAVY_LST"), kPrehled), 0);
    EXPECT_EQ(pocet(QStringLiteral("SESTAVY_ULST"), kPrehled), 0);
    EXPECT_TRUE(m_view->GetKodyRadku().empty());
}

// Who may remove definitions: the rights of the view, never in the
// views of the built-in reports.
TEST_F(SestParametryTest, DefinitionsAreRemovedOnlyWithTheRightsOfTheView)
{
    ASSERT_NO_FATAL_FAILURE(otevrit(CUiVSestavView::kViewUzivatelske));
    kliknout(kPrehled);
    CBoUzivatel& uzivatel = CBoCasovyStav::ProgramovyStav()->GetUzivatel();
    for (const auto& [prava, stav] : {std::pair{0x04, 1}, {0x02, 1}, {0x08, 0}, {0x00, 0}}) {
        SCOPED_TRACE(prava);
        uzivatel.SetUzivFunkce(quint8(prava));
        EXPECT_EQ(m_view->GetCommandState(CUiVSestavView::kCmdZrusitSestavu), stav);
    }
    uzivatel.SetUzivFunkce(0x04);
    m_host.viewId = CUiVSestavView::kViewMesicni;
    EXPECT_EQ(m_view->GetCommandState(CUiVSestavView::kCmdZrusitSestavu), 0);
}

// A new user report takes the first id no definition of the firm uses (5001 is the fixture's
// overview, so 5000), a query the first of its own range; nothing opens while the colleague
// holds the report lock. Editing opens the selected report, in the user views only.
TEST_F(SestParametryTest, NewAndEditedUserReportsOpenTheirFormUnlessAnotherUserHoldsTheLock)
{
    ASSERT_NO_FATAL_FAILURE(otevrit(CUiVSestavView::kViewUzivatelske));
    ASSERT_EQ(m_view->GetCommandState(CUiVSestavView::kCmdNovaSestava), 1);
    auto jiny = zamekKolegy();
    QString zprava;
    {
        ModalAnswers odpovedi;
        odpovedi.then(odpovedet(QMessageBox::Ok, &zprava));
        m_view->OnCommand(CUiVSestavView::kCmdNovaSestava);
        EXPECT_TRUE(odpovedi.allGiven());
    }
    EXPECT_EQ(zprava, platform::tr(6821));
    EXPECT_TRUE(m_formular.isEmpty());
    jiny.reset();
    m_view->OnCommand(CUiVSestavView::kCmdNovaSestava);
    kliknout(kPrehled);
    m_view->OnCommand(CUiVSestavView::kCmdOpravitSestavu);
    m_host.viewId = CUiVSestavView::kViewDotazy;
    m_view->OnCommand(CUiVSestavView::kCmdNovaSestava);
    EXPECT_EQ(m_formular, (QStringList{QStringLiteral("5000/4/new"), QStringLiteral("5001/4/edit"),
                                       QStringLiteral("12000/6/new")}));
    m_host.viewId = CUiVSestavView::kViewMesicni;
    EXPECT_EQ(m_view->GetCommandState(CUiVSestavView::kCmdNovaSestava), 0);
    EXPECT_EQ(m_view->GetCommandState(CUiVSestavView::kCmdOpravitSestavu), 0);
}

// "Vytvoření nové uživ. sestavy" in the word-processor view: the page of the new definition
// alone under its own title, refused without a name; named, with its template, folder and two
// parts of the employee form moved across, it is stored under the first free id of the range
// with that id as data code, for the clerk and the users who manage reports; its parameter
// sheet shows the page as stored. While a colleague holds the report lock nothing opens.
TEST_F(SestParametryTest, ANewWordProcessorReportIsEnteredOnItsPageAndReopensEqual)
{
    ASSERT_NO_FATAL_FAILURE(otevrit(CUiVSestavView::kViewWord));
    ASSERT_EQ(m_view->GetCommandState(CUiVSestavView::kCmdNovaSestava), 1);
    QString titulek;
    QStringList stranky, vlevo;
    QString odmitnuti;
    bool skupinaVidet = false;
    const auto presunout = [](QWidget* okno, const QString& text) {
        auto* seznam = prvek<QListWidget>(okno, 6161);
        const QList<QListWidgetItem*> polozky = seznam->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(polozky.size(), 1) << text.toStdString();
        QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {},
                          seznam->visualItemRect(polozky.front()).center());
        klik(okno, 6001);
    };
    ModalAnswers odpovedi;
    odpovedi
        .then([&](QWidget* okno) {
            titulek = okno->windowTitle();
            stranky = taby(okno);
            skupinaVidet = prvek<QLineEdit>(okno, 6350)->isVisible();
            auto* moznosti = prvek<QListWidget>(okno, 6161);
            for (int i = 0; moznosti && i < moznosti->count(); ++i)
                vlevo << moznosti->item(i)->text();
            EXPECT_EQ(prvek<QListWidget>(okno, 6160)->count(), 0);
            ok(okno); // no name yet: refused
            napsat(okno, 6166, QStringLiteral("Smlouva"));
            napsat(okno, 6350, QStringLiteral("Personalistika"));
            napsat(okno, 6139, QStringLiteral("/sablony/smlouva.docx"));
            napsat(okno, 6349, QStringLiteral("/vystup"));
            presunout(okno, QStringLiteral("Pracovní poměr"));
            presunout(okno, QStringLiteral("Výplatní lístek"));
            okno->grab().save(QStringLiteral("CUiSestParametryTest_word.png"));
            ok(okno);
        })
        .then(odpovedet(QMessageBox::Ok, &odmitnuti));
    m_view->OnCommand(CUiVSestavView::kCmdNovaSestava);
    EXPECT_TRUE(odpovedi.allGiven());
    EXPECT_EQ(titulek, QStringLiteral("Vložení nové sestavy textového editoru"));
    EXPECT_EQ(stranky, QStringList{QStringLiteral("Nastavení textového editoru")});
    EXPECT_TRUE(skupinaVidet);
    vlevo.sort();
    EXPECT_EQ(
        vlevo,
        (QStringList{QStringLiteral("Osobní (základní) údaje"), QStringLiteral("Personální údaje"),
                     QStringLiteral("Pracovní poměr"), QStringLiteral("Výplatní lístek")}));
    EXPECT_EQ(odmitnuti, platform::tr(15428));
    // Range 11000-11999, nothing used yet: 11000, its own data code; type 8, kind 15, group 9.
    EXPECT_EQ(value(QStringLiteral("SELECT kod_data || '/' || typ_lst || '/' || druh || '/' || "
                                   "skupina || '/' || nazev || '/' || trideni FROM SESTAVY_LST "
                                   "WHERE firma_id=1 AND kod_lst=11000"))
                  .toString(),
              QStringLiteral("11000/8/15/9/Smlouva/Personalistika"));
    // Template and folder on list lines 0-1, the parts of the form (personal data, relation,
    // personnel data, pay slip) on text lines 0-3.
    EXPECT_EQ(ulst(11000, kJa),
              QStringLiteral("0 0 /sablony/smlouva.docx\n/vystup\n|0\n1\n0\n1\n"));
    EXPECT_EQ(pocet(QStringLiteral("SESTAVY_ULST"), 11000), 1);
    const std::vector<quint16> kody = m_view->GetKodyRadku();
    ASSERT_NE(std::find(kody.begin(), kody.end(), 11000), kody.end());

    // Its parameter sheet: the page as stored, the group name hidden; Storno keeps it.
    kliknout(11000);
    ModalAnswers znovu;
    znovu.then([&](QWidget* okno) {
        EXPECT_EQ(taby(okno), (QStringList{QStringLiteral("Společné parametry"),
                                           QStringLiteral("Nastavení textového editoru")}));
        tab(okno, QStringLiteral("Nastavení textového editoru"));
        EXPECT_EQ(prvek<QLineEdit>(okno, 6166)->text(), QStringLiteral("Smlouva"));
        EXPECT_FALSE(prvek<QLineEdit>(okno, 6350)->isVisible());
        EXPECT_EQ(prvek<QLineEdit>(okno, 6139)->text(), QStringLiteral("/sablony/smlouva.docx"));
        EXPECT_EQ(prvek<QLineEdit>(okno, 6349)->text(), QStringLiteral("/vystup"));
        QStringList vpravo;
        for (int i = 0; i < prvek<QListWidget>(okno, 6160)->count(); ++i)
            vpravo << prvek<QListWidget>(okno, 6160)->item(i)->text();
        vpravo.sort();
        EXPECT_EQ(vpravo, (QStringList{QStringLiteral("Pracovní poměr"),
                                       QStringLiteral("Výplatní lístek")}));
        qobject_cast<QDialog*>(okno)->reject();
    });
    m_view->OnCommand(CUiVSestavView::kCmdParametry);
    EXPECT_TRUE(znovu.allGiven());

    // A colleague at the report definitions: refused before any page opens.
    auto jiny = zamekKolegy();
    QString zprava;
    ModalAnswers zamceno;
    zamceno.then(odpovedet(QMessageBox::Ok, &zprava));
    m_view->OnCommand(CUiVSestavView::kCmdNovaSestava);
    EXPECT_TRUE(zamceno.allGiven());
    EXPECT_EQ(zprava, platform::tr(6821));
    EXPECT_EQ(pocet(QStringLiteral("SESTAVY_LST"), 11001), 0);
}

// A user overview written into a spreadsheet template (sort code 8): its page shows the
// template, folder and worksheet of the list text, the name read-only and the group name
// hidden; a worksheet typed is stored on line 2 and the sheet opened again shows it.
TEST_F(SestParametryTest, TheSpreadsheetPageOfAUserOverviewReopensEqual)
{
    sql(QStringLiteral("UPDATE SESTAVY_ULST SET tridit=8, lst_param='/sablony/mzdy.xlsx\n/vystup\n"
                       "List1\n' WHERE kod_lst=%1")
            .arg(kPrehled));
    CBoCasovyStav::ProgramovyStav()->GetUzivatel().SetZmeneno(true);
    ASSERT_NO_FATAL_FAILURE(otevrit(CUiVSestavView::kViewUzivatelske));
    kliknout(kPrehled);
    QStringList stranky;
    ModalAnswers odpovedi;
    odpovedi.then([&](QWidget* okno) {
        stranky = taby(okno);
        tab(okno, QStringLiteral("Nastavení tabulkového procesoru"));
        EXPECT_TRUE(prvek<QLineEdit>(okno, 6166)->isReadOnly());
        EXPECT_FALSE(prvek<QLineEdit>(okno, 6166)->text().isEmpty());
        EXPECT_FALSE(prvek<QLineEdit>(okno, 6350)->isVisible());
        EXPECT_EQ(prvek<QLineEdit>(okno, 6139)->text(), QStringLiteral("/sablony/mzdy.xlsx"));
        EXPECT_EQ(prvek<QLineEdit>(okno, 6349)->text(), QStringLiteral("/vystup"));
        EXPECT_EQ(prvek<QLineEdit>(okno, 6351)->text(), QStringLiteral("List1"));
        napsat(okno, 6351, QStringLiteral("Mzdy"));
        ok(okno);
    });
    m_view->OnCommand(CUiVSestavView::kCmdParametry);
    EXPECT_TRUE(odpovedi.allGiven());
    EXPECT_TRUE(stranky.contains(QStringLiteral("Nastavení tabulkového procesoru")))
        << stranky.join(u'|').toStdString();
    EXPECT_FALSE(stranky.contains(QStringLiteral("Nastavení uživatelské sestavy")));
    EXPECT_EQ(ulst(kPrehled, kJa), QStringLiteral("2 0 /sablony/mzdy.xlsx\n/vystup\nMzdy\n|"));

    kliknout(kPrehled);
    ModalAnswers znovu;
    znovu.then([&](QWidget* okno) {
        tab(okno, QStringLiteral("Nastavení tabulkového procesoru"));
        EXPECT_EQ(prvek<QLineEdit>(okno, 6351)->text(), QStringLiteral("Mzdy"));
        EXPECT_EQ(prvek<QLineEdit>(okno, 6139)->text(), QStringLiteral("/sablony/mzdy.xlsx"));
        qobject_cast<QDialog*>(okno)->reject();
    });
    m_view->OnCommand(CUiVSestavView::kCmdParametry);
    EXPECT_TRUE(znovu.allGiven());
}

} // namespace
