// The annual settlement form under the offscreen platform on the firm "Pila" of January 2010
// with Jana Nováková's own record of 2009 (ZuctRokFixture.h): the clerk types a gift, the
// settlement is recomputed, "Provést zúčtování..." makes the settlement item through its sheet,
// and the computation sheet prints into a PDF file that is read back.

#include "forms/CUiKZuctrokFrm.h"

#include "KlikRadku.h"
#include "ZuctRokFixture.h"
#include "common/CAoObdobi.h"
#include "common/CAoProhlaseniPolozka.h"
#include "common/CAoRodinaS.h"
#include "common/MesicniPriznaky.h"
#include "common/Transliterace.h"
#include "forms/CAoKZuctRokData.h"
#include "forms/CBoKFirDataWiz.h"
#include "forms/CBoKSetflagWiz.h"
#include "forms/CUiCalendarList.h"
#include "forms/CUiKRodprisDlg.h"
#include "forms/CUiKRzdPlatceDlg.h"
#include "forms/CUiKRzdPrijemDlg.h"
#include "forms/CUiKSetflagDlg.h"
#include "forms/CUiKZuctRokPsh.h"
#include "forms/CUiRpDetiVyberDlg.h"
#include "forms/CUiXKontrolaPpg.h"
#include "forms/CZuctRokTisk.h"
#include "forms/IKontrolaPristup.h"
#include "payroll/base/CBoDanRokUdaje.h"
#include "platform/StringTable.h"
#include "support/PsaniDoPole.h"
#include "ui/CUiXPrintingDialog.h"
#include "ui/CZuPreviewView.h"
#include "ui/ComboItems.h"
#include "ui/DlgItem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

using F = CUiKZuctrokFrm;

class ZuctrokFrmTest : public ZuctRokTest
{
protected:
    // The fixture's year 2009 with its settlement item made and stored, as the sheet makes it.
    void sZuctovanim2009()
    {
        rok2009();
        CAoKZuctRokData data;
        data.InitNew(kZuctovani, CBoFormKontext(casovyStav));
        ASSERT_EQ(data.Save(nullptr), 0);
    }
    static QString text(QWidget* okno, int id)
    {
        auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(okno, id));
        return pole ? pole->text() : QStringLiteral("<none>");
    }
    static void psat(QWidget* okno, int id, const QString& hodnota)
    {
        PsatDoPole(qobject_cast<QLineEdit*>(GetDlgItem(okno, id)), hodnota, id);
    }
    static void kliknout(QWidget* okno, int id)
    {
        auto* tlacitko = qobject_cast<QAbstractButton*>(GetDlgItem(okno, id));
        ASSERT_NE(tlacitko, nullptr) << id;
        QTest::mouseClick(tlacitko, Qt::LeftButton);
    }
    static QString slozka()
    {
        const QString s = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
        QDir().mkpath(s);
        return s;
    }
    void otevrit(F& form)
    {
        form.resize(1100, 1500);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.OnInitialUpdate();
        form.GetKontroler().SetZpravy(&zpravy);
        QApplication::setActiveWindow(&form);
    }
    // The text of a PDF file as pdftotext reads it.
    static QString pdfText(const QString& soubor)
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-layout"), soubor, QStringLiteral("-")});
        if (!p.waitForFinished(20000))
            return {};
        // The print device drops the diacritics outside a Czech locale: compared without them.
        return RemoveDiakritika(QString::fromUtf8(p.readAllStandardOutput()));
    }

    // Hands the first visible modal window of type T to `akce` once it is open.
    template <typename T> static QTimer* naOkno(QWidget* rodic, std::function<void(T*)> akce)
    {
        auto* cekani = new QTimer(rodic);
        cekani->setInterval(20);
        QObject::connect(cekani, &QTimer::timeout, [cekani, akce] {
            auto* okno = dynamic_cast<T*>(QApplication::activeModalWidget());
            if (!okno || !okno->isVisible())
                return;
            cekani->stop();
            QApplication::setActiveWindow(okno);
            akce(okno);
        });
        cekani->start();
        return cekani;
    }
    // Clicks a check box or radio button on its box, with the keys held.
    static void zaskrtnout(QWidget* okno, int id, Qt::KeyboardModifiers klavesy = {})
    {
        auto* b = qobject_cast<QAbstractButton*>(GetDlgItem(okno, id));
        ASSERT_NE(b, nullptr) << id;
        ASSERT_TRUE(b->isVisible()) << id;
        QTest::mouseClick(b, Qt::LeftButton, klavesy, QPoint(6, b->height() / 2));
    }

    SrazkaZpravy zpravy;
};

// Records what the form asks of the main window.
class ZaznamMenu : public IKontrolaPristup
{
public:
    int GetActiveViewAccess() const override { return 0; }
    void EnableMainMenu(bool povolit) override { stavy.push_back(povolit); }
    std::vector<bool> stavy;
};

} // namespace

// The gift of 1 000 typed: the base falls to 401 000, the tax to 15 % = 60 150, after the
// credits 60 150 - 24 840 - 10 680 = 24 630 against 26 780 of advances, a refund of 2 150.
// "Provést zúčtování..." confirmed stores the item 3013 with the difference -2 150 and
// enables the delete button; the printed sheet holds the title, the taxpayer and the amounts.
TEST_F(ZuctrokFrmTest, TheClerkMakesTheSettlementAndPrintsItsComputation)
{
    rok2009();
    stroj().SetStav(CBoMzdyStroj::kStavHotovo);
    F form(2009, CBoFormKontext(casovyStav));
    otevrit(form);
    EXPECT_EQ(form.GetTemplateId(), F::kIdd2006);
    auto* rok = qobject_cast<QLabel*>(GetDlgItem(&form, F::kIdRok));
    ASSERT_NE(rok, nullptr);
    EXPECT_EQ(rok->text(), QStringLiteral("2009"));
    EXPECT_EQ(text(&form, F::kIdDan), QStringLiteral("60300"));
    EXPECT_EQ(text(&form, F::kIdRozdil), QStringLiteral("2000"));
    auto* znamenko = qobject_cast<QLabel*>(GetDlgItem(&form, F::kIdZnamenko));
    ASSERT_NE(znamenko, nullptr);
    EXPECT_EQ(znamenko->text(), QStringLiteral("+"));
    EXPECT_FALSE(GetDlgItem(&form, F::kIdOdpocetDaru)->isVisible());
    // One child: its row, the next one offering a new child, the third hidden.
    EXPECT_TRUE(GetDlgItem(&form, F::kIdUlevy[1][0])->isVisible());
    EXPECT_FALSE(GetDlgItem(&form, F::kIdUlevy[2][0])->isVisible());
    EXPECT_TRUE(GetDlgItem(&form, F::kIdProvest)->isEnabled());
    EXPECT_FALSE(GetDlgItem(&form, F::kIdSmazat)->isEnabled());
    bool povolen = true;
    bool zaskrtnut = false;
    ASSERT_TRUE(form.OnUpdateCommand(F::kCmdTiskSUkazkou, povolen, zaskrtnut));
    EXPECT_FALSE(povolen);

    psat(&form, F::kIdDar, QStringLiteral("1000"));
    EXPECT_EQ(stroj().GetDanRok(2009)->dar, 1000);
    EXPECT_EQ(text(&form, F::kIdOdpocetDaru), QStringLiteral("1000"));
    EXPECT_TRUE(GetDlgItem(&form, F::kIdOdpocetDaru)->isVisible());
    EXPECT_EQ(text(&form, F::kIdZakladDane), QStringLiteral("401000"));
    EXPECT_EQ(text(&form, F::kIdDan), QStringLiteral("60150"));
    EXPECT_EQ(text(&form, F::kIdRozdil), QStringLiteral("2150"));

    // The settlement sheet opens modally; its OK stores the item.
    bool potvrzeno = false;
    QTimer::singleShot(0, [&potvrzeno] {
        auto* sheet = dynamic_cast<CUiKZuctRokPsh*>(QApplication::activeModalWidget());
        if (!sheet)
            return;
        kliknout(sheet, 1);
        potvrzeno = true;
    });
    kliknout(&form, F::kIdProvest);
    ASSERT_TRUE(potvrzeno);
    ASSERT_EQ(zuctovani().size(), 1u);
    EXPECT_EQ(zuctovani().front()->hodnota, -2150);
    EXPECT_EQ(zuctovani().front()->odkud, 0);
    EXPECT_TRUE(GetDlgItem(&form, F::kIdSmazat)->isEnabled());
    ASSERT_TRUE(form.OnUpdateCommand(F::kCmdTiskSUkazkou, povolen, zaskrtnut));
    EXPECT_TRUE(povolen);
    EXPECT_TRUE(form.grab().save(slozka() + QStringLiteral("/zulpas-zuctrok-form.png")));

    const QString pdf = slozka() + QStringLiteral("/zulpas-vypocet-dane.pdf");
    QFile::remove(pdf);
    ASSERT_NE(form.GetTisk(), nullptr);
    form.GetTisk()->SetPdf(pdf);
    ASSERT_TRUE(form.OnCommand(F::kCmdTisk));
    EXPECT_EQ(form.GetTisk()->GetVytisknuto(), 1);
    const QString vytisk = pdfText(pdf);
    const auto obsahuje = [&vytisk](const QString& text) {
        return vytisk.contains(RemoveDiakritika(text));
    };
    // The ministry's form of 2009, "vzor č. 14".
    EXPECT_TRUE(obsahuje(QStringLiteral("VÝPOČET DANĚ"))) << vytisk.toStdString();
    EXPECT_TRUE(obsahuje(QStringLiteral("25 5460/1 MFin 5460/1 - vzor č. 14")));
    EXPECT_TRUE(obsahuje(QStringLiteral("Jana Nováková")));
    // Line 12 the tax, 21 the advances after the credits, 4 the gift on the rows of their
    // numbers; the refund on line 31 a).
    EXPECT_TRUE(vytisk.contains(QRegularExpression(QStringLiteral("12\\. .* 60 150\\n"))));
    EXPECT_TRUE(vytisk.contains(QRegularExpression(QStringLiteral("21\\. .* 26 780\\n"))));
    EXPECT_TRUE(vytisk.contains(QRegularExpression(QStringLiteral("4\\. .* 1 000\\n"))));
    EXPECT_TRUE(
        vytisk.contains(QRegularExpression(QStringLiteral("a\\) - preplatek .* 2 150\\n"))));
}

// An amount box the clerk empties holds 0 (no refusal), and 0 shows as an empty box: the gift
// and the union dues, and the pension once its check box is ticked.
TEST_F(ZuctrokFrmTest, AnEmptiedAmountIsZero)
{
    stroj().AddDanRokVlastni(2007, true);
    stroj().SetStav(CBoMzdyStroj::kStavHotovo);
    F form(2007, CBoFormKontext(casovyStav));
    otevrit(form);
    EXPECT_EQ(text(&form, F::kIdDar), QString());
    EXPECT_EQ(text(&form, 3185), QString());
    zaskrtnout(&form, F::kIdDuchodVolba);
    ASSERT_TRUE(GetDlgItem(&form, F::kIdDuchod)->isVisible());

    constexpr int kIdOdbory = 3185;
    const struct
    {
        int id;
        qint32 CAoDanRok::*pole;
    } castky[] = {{F::kIdDar, &CAoDanRok::dar},
                  {kIdOdbory, &CAoDanRok::odbory},
                  {F::kIdDuchod, &CAoDanRok::duchod}};
    for (const auto& c : castky) {
        SCOPED_TRACE(c.id);
        psat(&form, c.id, QStringLiteral("1200"));
        EXPECT_EQ(stroj().GetDanRok(2007)->*c.pole, 1200);
        psat(&form, c.id, QString());
        EXPECT_EQ(stroj().GetDanRok(2007)->*c.pole, 0);
        EXPECT_EQ(text(&form, c.id), QString());
    }
    EXPECT_TRUE(zpravy.kody.isEmpty()) << zpravy.kody.size();
    EXPECT_FALSE(GetDlgItem(&form, F::kIdOdpocetDaru)->isVisible());
}

// Without a settlement item the sheet is not printed: the print job says so and writes no
// file, and print with preview is greyed while print and preview stay available.
TEST_F(ZuctrokFrmTest, WithoutASettlementItemNothingIsPrinted)
{
    rok2009();
    const QString pdf = slozka() + QStringLiteral("/zulpas-bez-zuctovani.pdf");
    QFile::remove(pdf);
    CZuctRokTisk tisk(stroj(), CBoFormKontext(casovyStav));
    tisk.SetPdf(pdf);
    EXPECT_EQ(tisk.Tisk(2009, nullptr), IZuctRokTisk::Vysledek::BezZuctovani);
    EXPECT_FALSE(QFile::exists(pdf));

    F form(2009, CBoFormKontext(casovyStav));
    otevrit(form);
    bool povolen = true;
    bool zaskrtnut = false;
    ASSERT_TRUE(form.OnUpdateCommand(F::kCmdTiskSUkazkou, povolen, zaskrtnut));
    EXPECT_FALSE(povolen);
    ASSERT_TRUE(form.OnUpdateCommand(F::kCmdTisk, povolen, zaskrtnut));
    EXPECT_TRUE(povolen);
}

// The template follows the settlement year: before 2005 no settlement buttons, waiver, exam
// fees or credit lines; 2005 adds the child credit lines; from 2006 everything. The pension
// box is usable before 2008, the waiver from 2008.
TEST_F(ZuctrokFrmTest, TheTemplateAndItsLinesFollowTheYear)
{
    struct Pripad
    {
        quint16 rok;
        int idd;
        bool provest, bonus, duchod, bezSlevy;
    };
    for (const Pripad& p : {Pripad{2004, F::kIddDo2004, false, false, true, false},
                            Pripad{2005, F::kIdd2005, false, true, true, false},
                            Pripad{2007, F::kIdd2006, true, true, true, false},
                            Pripad{2009, F::kIdd2006, true, true, false, true}}) {
        SCOPED_TRACE(p.rok);
        stroj().AddDanRokVlastni(p.rok, true);
        F form(p.rok, CBoFormKontext(casovyStav));
        otevrit(form);
        EXPECT_EQ(form.GetTemplateId(), p.idd);
        EXPECT_EQ(GetDlgItem(&form, F::kIdProvest) != nullptr, p.provest);
        EXPECT_EQ(GetDlgItem(&form, F::kIdBonus) != nullptr, p.bonus);
        EXPECT_EQ(GetDlgItem(&form, F::kIdDuchodVolba)->isVisible(), p.duchod);
        QWidget* bezSlevy = GetDlgItem(&form, F::kIdBezSlevy);
        EXPECT_EQ(bezSlevy && bezSlevy->isVisible(), p.bezSlevy);
    }
}

// The delete button opens the month's settlement item in delete mode: leaving the sheet
// otherwise keeps the item, "Smazat" removes it and the button greys again.
TEST_F(ZuctrokFrmTest, OnlySmazatRemovesTheSettlementItem)
{
    ASSERT_NO_FATAL_FAILURE(sZuctovanim2009());
    ASSERT_EQ(zuctovani().size(), 1u);
    F form(2009, CBoFormKontext(casovyStav));
    otevrit(form);
    ASSERT_TRUE(GetDlgItem(&form, F::kIdSmazat)->isEnabled());

    // Acts on the sheet once it is open: Escape, or a click on its "Smazat".
    const auto smazat = [](bool potvrdit) {
        auto* cekani = new QTimer;
        cekani->setInterval(20);
        QObject::connect(cekani, &QTimer::timeout, [cekani, potvrdit] {
            auto* sheet = dynamic_cast<CUiKZuctRokPsh*>(QApplication::activeModalWidget());
            if (!sheet || !sheet->isVisible())
                return;
            cekani->stop();
            cekani->deleteLater();
            if (!potvrdit) {
                QTest::keyClick(sheet, Qt::Key_Escape);
                return;
            }
            for (QAbstractButton* b : sheet->findChildren<QAbstractButton*>())
                if (b->isVisible() && b->text().remove(u'&') == QStringLiteral("Smazat")) {
                    QTest::mouseClick(b, Qt::LeftButton);
                    return;
                }
            sheet->reject();
            ADD_FAILURE() << "no Smazat button";
        });
        cekani->start();
    };
    smazat(false);
    kliknout(&form, F::kIdSmazat);
    EXPECT_EQ(zuctovani().size(), 1u);
    smazat(true);
    kliknout(&form, F::kIdSmazat);
    EXPECT_TRUE(zuctovani().empty());
    EXPECT_FALSE(GetDlgItem(&form, F::kIdSmazat)->isEnabled());
}

// The settlement sheet of an existing item opens as the month's list would open it: read-only
// where the rights to the item (code 3013 of the month itself) allow no change, though the
// view itself may be edited; with full access it opens editable.
TEST_F(ZuctrokFrmTest, TheSettlementSheetFollowsTheRightsToItsItem)
{
    ASSERT_NO_FATAL_FAILURE(sZuctovanim2009());
    class PristupKPolozce : public IKontrolaPristup
    {
    public:
        int GetActiveViewAccess() const override { return 0; }
        int GetItemEditAccess(CBoMzdyStroj*, quint8 odkud, quint16 kod, quint8,
                              quint32) const override
        {
            dotazy.append(QStringLiteral("%1/%2").arg(odkud).arg(kod));
            return pristup;
        }
        int pristup = 0;
        mutable QStringList dotazy;
    } prava;
    IKontrolaPristup* dosavadni = GetKontrolaPristup();
    SetKontrolaPristup(&prava);
    F form(2009, CBoFormKontext(casovyStav));
    otevrit(form);
    ASSERT_TRUE(GetDlgItem(&form, F::kIdProvest)->isEnabled());
    for (const int pravo : {1, 0}) {
        SCOPED_TRACE(pravo);
        prava.pristup = pravo;
        prava.dotazy.clear();
        std::optional<bool> jenCist;
        naOkno<CUiKZuctRokPsh>(&form, [&jenCist](CUiKZuctRokPsh* sheet) {
            const QList<CUiXKontrolaPpg*>& stranky = *sheet->GetPageList();
            jenCist = !stranky.isEmpty() &&
                      std::all_of(stranky.begin(), stranky.end(), [](const CUiXKontrolaPpg* p) {
                          return p->GetKontroler()->IsReadOnly();
                      });
            sheet->reject();
        });
        kliknout(&form, F::kIdProvest);
        ASSERT_TRUE(jenCist.has_value());
        EXPECT_EQ(*jenCist, pravo != 0);
        EXPECT_EQ(prava.dotazy, QStringList{QStringLiteral("0/3013")});
    }
    SetKontrolaPristup(dosavadni);
}

// While the sheet prints, the status window names the job; its "Storno" clicked before the
// page stops the job: nothing is printed and no file is left, and the next status window
// starts without the cancellation.
TEST_F(ZuctrokFrmTest, StornoInTheStatusWindowStopsThePrint)
{
    ASSERT_NO_FATAL_FAILURE(sZuctovanim2009());
    F form(2009, CBoFormKontext(casovyStav));
    otevrit(form);
    const QString pdf = slozka() + QStringLiteral("/zulpas-vypocet-storno.pdf");
    QFile::remove(pdf);
    form.GetTisk()->SetPdf(pdf);
    QString dokument;
    QTimer::singleShot(0, [&dokument] {
        for (QWidget* okno : QApplication::topLevelWidgets())
            if (auto* stav = dynamic_cast<CUiXPrintingDialog*>(okno); stav && stav->isVisible()) {
                auto* text =
                    qobject_cast<QLabel*>(GetDlgItem(stav, CUiXPrintingDialog::kIdDokument));
                dokument = text ? text->text() : QString();
                kliknout(stav, 2);
            }
    });
    EXPECT_EQ(form.GetTisk()->Tisk(2009, &form), IZuctRokTisk::Vysledek::Zruseno);
    EXPECT_EQ(dokument, QStringLiteral("Výpočet daně"));
    EXPECT_EQ(form.GetTisk()->GetVytisknuto(), 0);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(form.isEnabled());
    EXPECT_TRUE(CUiXPrintingDialog::IsUserAbort());

    EXPECT_EQ(form.GetTisk()->Tisk(2009, &form), IZuctRokTisk::Vysledek::Hotovo);
    EXPECT_TRUE(QFile::exists(pdf));
}

// Print goes to the default printer without asking; where there is none the print dialog asks
// where to print, as the preview's print does: a PDF file typed there gets the sheet, and a
// cancelled dialog prints nothing and says nothing.
TEST_F(ZuctrokFrmTest, WithoutADefaultPrinterThePrintAsksWhereToPrint)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a default printer";
    ASSERT_NO_FATAL_FAILURE(sZuctovanim2009());
    F form(2009, CBoFormKontext(casovyStav));
    otevrit(form);
    const QString pdf = slozka() + QStringLiteral("/zulpas-vypocet-dialog.pdf");
    QFile::remove(pdf);
    bool zruseno = false;
    naOkno<QPrintDialog>(&form, [&zruseno](QPrintDialog* dialog) {
        zruseno = true;
        dialog->reject();
    });
    ASSERT_TRUE(form.OnCommand(F::kCmdTisk));
    EXPECT_TRUE(zruseno);
    EXPECT_EQ(form.GetTisk()->GetVytisknuto(), 0);

    naOkno<QPrintDialog>(&form, [&pdf](QPrintDialog* dialog) {
        auto* soubor = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        auto* tlacitka = dialog->findChild<QDialogButtonBox*>();
        if (!soubor || !tlacitka) {
            dialog->reject();
            return;
        }
        soubor->setFocus();
        soubor->selectAll();
        QTest::keyClicks(soubor, pdf);
        QTest::mouseClick(tlacitka->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    ASSERT_TRUE(form.OnCommand(F::kCmdTisk));
    EXPECT_EQ(form.GetTisk()->GetVytisknuto(), 1);
    EXPECT_TRUE(QFile::exists(pdf));
}

// A disability relief that no payer's record gives is entered for the settlement alone: the
// row's button opens the month dialog, "Oprava" and January to March clicked and confirmed
// put the months into the settlement's own record, and the row shows the credit of the 2009
// statute, 3 x 210 (2 520 a year) = 630, with the correction mark.
TEST_F(ZuctrokFrmTest, ADisabilityReliefIsCorrectedForTheSettlementByClicking)
{
    rok2009();
    F form(2009, CBoFormKontext(casovyStav));
    otevrit(form);
    const auto& radek = F::kIdUlevy[CBoKZuctrokWiz::kSlotInvalidita12];
    bool potvrzeno = false;
    auto* cekani = new QTimer(&form);
    cekani->setInterval(20);
    QObject::connect(cekani, &QTimer::timeout, [cekani, &potvrzeno] {
        auto* dlg = dynamic_cast<CUiKSetflagDlg*>(QApplication::activeModalWidget());
        if (!dlg || !dlg->isVisible())
            return;
        cekani->stop();
        auto* oprava =
            qobject_cast<QAbstractButton*>(GetDlgItem(dlg, CUiKSetflagDlg::kIdVolbaOprava));
        ASSERT_NE(oprava, nullptr);
        QTest::mouseClick(oprava, Qt::LeftButton, {}, QPoint(6, oprava->height() / 2));
        for (int mesic = 1; mesic <= 3; ++mesic) {
            auto* box =
                qobject_cast<QAbstractButton*>(GetDlgItem(dlg, CBoKSetflagWiz::GetIdMesice(mesic)));
            ASSERT_NE(box, nullptr);
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        }
        kliknout(dlg, CUiXKontrolaDlg::kIdOk);
        potvrzeno = true;
    });
    cekani->start();
    kliknout(&form, radek[0]);
    cekani->stop();
    ASSERT_TRUE(potvrzeno);
    const CAoDanRok* zuctovaci = stroj().GetDanRokPlatce(2009, CAoDanRok::kPlatceZuctovani);
    ASSERT_NE(zuctovaci, nullptr);
    ASSERT_EQ(zuctovaci->polozky.size(), 1u);
    EXPECT_EQ(zuctovaci->polozky.front().kod, CBoKZuctrokWiz::kKodInvalidita12);
    EXPECT_EQ(zuctovaci->polozky.front().obdobi, 0x15); // value 1 in January to March
    EXPECT_EQ(stroj().GetDanRok(2009)->FindPolozka(CBoKZuctrokWiz::kKodInvalidita12), nullptr);
    EXPECT_EQ(text(&form, 3121), QStringLiteral("630"));
    auto* znacka = qobject_cast<QLabel*>(GetDlgItem(&form, radek[3]));
    ASSERT_NE(znacka, nullptr);
    EXPECT_FALSE(znacka->text().isEmpty());
    EXPECT_EQ(form.GetMesice(radek[2])->GetShown()[0] & 3, 1);
}

// The first visible row after a scroll-bar message; the last position leaves one empty row.
// The result says whether the bar has to move to it.
TEST(ZuctrokScrollRowsTest, TheFirstRowMovesWithinTheList)
{
    struct Pripad
    {
        int kod;
        qint32 pozice, prvni, pocet, stranka, vysledek;
    };
    const Pripad pripady[] = {
        {F::kLineDown, 0, 2, 5, 3, 3},   // 5 children: line down to 5 - 3 + 1 = 3
        {F::kLineDown, 0, 3, 5, 3, 3},   // and no further
        {F::kLineDown, 0, 0, 1, 3, 0},   // 1 child does not scroll
        {F::kPageDown, 0, 0, 1, 3, 0},   // nor by a page
        {F::kPageUp, 0, 2, 5, 3, 0},     // page up from 2 stops at 0
        {F::kPageDown, 0, 0, 6, 3, 3},   // page down from 0 with 6 entries
        {F::kPageDown, 0, 3, 6, 3, 4},   // and from 3 to the bound 4
        {F::kLineUp, 0, 0, 6, 3, 0},     // line up at the top
        {F::kThumbTrack, 2, 0, 6, 3, 2}, // the thumb takes its position
        {8, 2, 1, 6, 3, 1},              // other codes change nothing
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.kod << " " << p.prvni << " " << p.pocet);
        qint32 prvni = p.prvni;
        EXPECT_EQ(F::ScrollRows(p.kod, p.pozice, p.prvni, prvni, p.pocet, p.stranka),
                  p.vysledek != p.prvni);
        EXPECT_EQ(prvni, p.vysledek);
    }
}

// The child row of a child already entered opens that child's dialog in its settlement form:
// its name, the months from the incomes as pictures (all twelve) and the rows hidden while
// the result is chosen. "Oprava" with January and, Shift held, June clicked keeps January to
// June for the settlement alone. By hand (2009): the child credit 6 x 890 = 5 340; the tax
// 60 300 - 24 840 - 5 340 = 30 120 against the advances after the monthly credits 26 780,
// an underpayment of 3 340.
TEST_F(ZuctrokFrmTest, TheChildRowCorrectsTheMonthsOfTheChildEntered)
{
    rok2009();
    quint16 cislo = 0;
    ASSERT_EQ(stroj().AddReliefItem(cislo,
                                    CAoRodinaS(0, QStringLiteral("0503151231"),
                                               COleDateTime(2005, 3, 15, 0, 0, 0), 1, 0,
                                               QStringLiteral("Novák"), QStringLiteral("Jan"), {},
                                               {}, CAoRodinaS::kDite, CAoObdobi(3, 2023), 0),
                                    false, false),
              0);
    stroj().GetDanRok(2009)->polozky.front().cislo_prisl = qint16(cislo);
    F form(2009, CBoFormKontext(casovyStav));
    otevrit(form);
    EXPECT_EQ(text(&form, 3151), QStringLiteral("10680"));
    bool potvrzeno = false;
    naOkno<CUiKRodprisDlg>(&form, [&potvrzeno](CUiKRodprisDlg* dlg) {
        EXPECT_EQ(dlg->GetTemplateId(), CUiKRodprisDlg::kIddZuctovaniDite);
        EXPECT_EQ(text(dlg, CUiKRodprisDlg::kIdPrijmeni), QStringLiteral("Novák"));
        for (int i = 0; i < 12; ++i) {
            auto* obrazek =
                qobject_cast<QLabel*>(GetDlgItem(dlg, CUiKRodprisDlg::kIdPrvniVysledek + i));
            ASSERT_NE(obrazek, nullptr);
            EXPECT_EQ(obrazek->text(), QStringLiteral("✓")) << i;
        }
        EXPECT_FALSE(GetDlgItem(dlg, CUiKRodprisDlg::kIdPrvniUplatnit)->isVisible());
        EXPECT_FALSE(GetDlgItem(dlg, CUiKRodprisDlg::kIdUplatnitVse)->isVisible());
        zaskrtnout(dlg, CUiKRodprisDlg::kIdOprava);
        EXPECT_TRUE(GetDlgItem(dlg, CUiKRodprisDlg::kIdPrvniUplatnit)->isVisible());
        zaskrtnout(dlg, CUiKRodprisDlg::kIdPrvniUplatnit);
        zaskrtnout(dlg, CUiKRodprisDlg::kIdPrvniUplatnit + 5, Qt::ShiftModifier);
        EXPECT_EQ(dlg->GetMaskaMesicu(), 0x555); // value 1 in January to June
        EXPECT_TRUE(dlg->grab().save(slozka() + QStringLiteral("/zulpas-zuctrok-dite.png")));
        kliknout(dlg, CUiXKontrolaDlg::kIdOk);
        potvrzeno = true;
    });
    kliknout(&form, F::kIdUlevy[CBoKZuctrokWiz::kSlotDeti][0]);
    ASSERT_TRUE(potvrzeno);
    EXPECT_EQ(stroj().m_rodina.size(), 1u);
    CAoDanRok* zuctovaci = stroj().GetDanRokPlatce(2009, CAoDanRok::kPlatceZuctovani);
    ASSERT_NE(zuctovaci, nullptr);
    const CAoProhlaseniPolozka* oprava =
        zuctovaci->FindPolozkaKod2(CBoKZuctrokWiz::kKodDite, qint16(cislo));
    ASSERT_NE(oprava, nullptr);
    EXPECT_EQ(oprava->obdobi, 0x555);
    // The payer's record keeps the months the incomes give.
    EXPECT_EQ(stroj().GetDanRok(2009)->polozky.front().obdobi, kCelyRok1);
    EXPECT_EQ(text(&form, 3151), QStringLiteral("5340"));
    EXPECT_EQ(text(&form, F::kIdRozdil), QStringLiteral("3340"));
    auto* znamenko = qobject_cast<QLabel*>(GetDlgItem(&form, F::kIdZnamenko));
    ASSERT_NE(znamenko, nullptr);
    EXPECT_EQ(znamenko->text(), QStringLiteral("-"));
}

// The spouse row with two spouses that the year does not claim offers them in the children's
// picker, the later one on top; the ZTP/P values are the spouse kinds 11 and 12, as the first
// candidate is a spouse. "Vybrat" waits for a row; the clicked spouse shows her detail (a birth
// month above 50 is a woman), and chosen she opens in the member's dialog. Escape in the
// picker opens nothing.
TEST_F(ZuctrokFrmTest, TheSpouseRowOffersTheUnclaimedSpousesInThePicker)
{
    rok2009();
    quint16 prvni = 0;
    quint16 druha = 0;
    // 8057120005: 8057120000 leaves 6 over 11, the check digit 5; 7901050003 likewise (8, 3).
    ASSERT_EQ(stroj().AddReliefItem(prvni,
                                    CAoRodinaS(0, QStringLiteral("8057120005"),
                                               COleDateTime(1980, 7, 12, 0, 0, 0), 2, 0,
                                               QStringLiteral("Malá"), QStringLiteral("Eva"), {},
                                               {}, CAoRodinaS::kManzelZtpp, CAoObdobi(), 0),
                                    false, false),
              0);
    ASSERT_EQ(stroj().AddReliefItem(druha,
                                    CAoRodinaS(0, QStringLiteral("7901050003"),
                                               COleDateTime(1979, 1, 5, 0, 0, 0), 1, 0,
                                               QStringLiteral("Velký"), QStringLiteral("Jan"), {},
                                               {}, CAoRodinaS::kManzel, CAoObdobi(), 0),
                                    false, false),
              0);
    const std::size_t clenu = stroj().m_rodina.size();
    F form(2009, CBoFormKontext(casovyStav));
    otevrit(form);

    bool storno = false;
    naOkno<CUiRpDetiVyberDlg>(&form, [&storno](CUiRpDetiVyberDlg* vyber) {
        QTest::keyClick(vyber, Qt::Key_Escape);
        storno = !vyber->isVisible() && vyber->result() == CUiRpBaseVyberDlg::kStorno;
    });
    bool otevreno = false;
    QTimer* nic = naOkno<CUiKRodprisDlg>(&form, [&otevreno](CUiKRodprisDlg* dlg) {
        otevreno = true;
        kliknout(dlg, CUiXKontrolaDlg::kIdCancel);
    });
    kliknout(&form, F::kIdUlevy[CBoKZuctrokWiz::kSlotManzel][0]);
    QTest::qWait(100);
    EXPECT_TRUE(storno);
    EXPECT_FALSE(otevreno) << "Escape in the picker is no request for a new spouse";
    nic->stop();

    QStringList radky;
    QString pohlavi;
    bool ztppHodnoty = false;
    bool vybratBezRadku = true;
    naOkno<CUiRpDetiVyberDlg>(&form, [&](CUiRpDetiVyberDlg* vyber) {
        auto* seznam = qobject_cast<QTreeWidget*>(GetDlgItem(vyber, CUiRpDetiVyberDlg::kIdSeznam));
        ASSERT_NE(seznam, nullptr);
        for (int i = 0; i < seznam->topLevelItemCount(); ++i)
            radky.append(seznam->topLevelItem(i)->text(0) + u'|' +
                         seznam->topLevelItem(i)->text(1));
        auto* vybrat = GetDlgItem(vyber, CUiRpBaseVyberDlg::kVybrat);
        vybratBezRadku = vybrat->isEnabled();
        auto* ztpp = qobject_cast<QComboBox*>(GetDlgItem(vyber, CUiRpDetiVyberDlg::kIdZtpp));
        ztppHodnoty = FindComboItemDataLong(ztpp, 11) >= 0 && FindComboItemDataLong(ztpp, 12) >= 0;
        ASSERT_EQ(seznam->topLevelItemCount(), 2);
        klikRadku(seznam, 1);
        pohlavi = qobject_cast<QComboBox*>(GetDlgItem(vyber, CUiRpDetiVyberDlg::kIdPohlavi))
                      ->currentText();
        EXPECT_EQ(ztpp->currentText(), platform::tr(6038));
        kliknout(vyber, CUiRpBaseVyberDlg::kVybrat);
    });
    QString prijmeni = QStringLiteral("<not opened>");
    naOkno<CUiKRodprisDlg>(&form, [&prijmeni](CUiKRodprisDlg* dlg) {
        prijmeni = text(dlg, CUiKRodprisDlg::kIdPrijmeni);
        kliknout(dlg, CUiXKontrolaDlg::kIdCancel);
    });
    kliknout(&form, F::kIdUlevy[CBoKZuctrokWiz::kSlotManzel][0]);
    EXPECT_EQ(radky, (QStringList{QStringLiteral("Jan Velký|790105/0003"),
                                  QStringLiteral("Eva Malá|805712/0005")}));
    EXPECT_FALSE(vybratBezRadku);
    EXPECT_TRUE(ztppHodnoty);
    EXPECT_EQ(pohlavi, platform::tr(6518));
    EXPECT_EQ(prijmeni, QStringLiteral("Malá"));
    EXPECT_EQ(stroj().m_rodina.size(), clenu);
}

// The payer rows: the employer's own income (row 0) opens read-only; another payer's row
// opens its dialog, where a typed tax number is kept; the row offering a new payer opens an
// empty dialog whose cancelling leaves no payer behind.
TEST_F(ZuctrokFrmTest, ThePayerRowsOpenTheirIncomeDialogs)
{
    rok2009();
    quint8 platce = 0;
    CBoPrijemPlatce u;
    u.platce = QStringLiteral("Obchod a.s.");
    u.obdobi = SetMesicniPriznaky(0, 1, 3, 1);
    ASSERT_EQ(stroj().AddPrijemPlatce(platce, 2009, u, false, false), 0);
    F form(2009, CBoFormKontext(casovyStav));
    otevrit(form);
    EXPECT_EQ(text(&form, F::kIdPlatci[1][1]), QStringLiteral("Obchod a.s."));

    bool vlastni = false;
    naOkno<CUiKRzdPrijemDlg>(&form, [&vlastni](CUiKRzdPrijemDlg* dlg) {
        vlastni = dlg->GetKontroler().IsReadOnly();
        EXPECT_FALSE(GetDlgItem(dlg, CUiXKontrolaDlg::kIdOk)->isEnabled());
        kliknout(dlg, 2);
    });
    kliknout(&form, F::kIdPlatci[0][0]);
    EXPECT_TRUE(vlastni);

    bool zmeneno = false;
    naOkno<CUiKRzdPlatceDlg>(&form, [&zmeneno](CUiKRzdPlatceDlg* dlg) {
        EXPECT_FALSE(dlg->GetKontroler().IsReadOnly());
        EXPECT_EQ(text(dlg, CUiKRzdZakladDlg::kIdPlatce), QStringLiteral("Obchod a.s."));
        psat(dlg, CUiKRzdZakladDlg::kIdDic, QStringLiteral("CZ25512345"));
        kliknout(dlg, CUiXKontrolaDlg::kIdOk);
        zmeneno = true;
    });
    kliknout(&form, F::kIdPlatci[1][0]);
    ASSERT_TRUE(zmeneno);
    ASSERT_NE(stroj().GetDanRokPlatce(2009, platce), nullptr);
    EXPECT_EQ(stroj().GetDanRokPlatce(2009, platce)->dic_platce, QStringLiteral("CZ25512345"));

    const std::size_t zaznamu = stroj().m_danRoky.size();
    bool novy = false;
    naOkno<CUiKRzdPlatceDlg>(&form, [&novy](CUiKRzdPlatceDlg* dlg) {
        novy = text(dlg, CUiKRzdZakladDlg::kIdPlatce).isEmpty();
        kliknout(dlg, 2);
    });
    ASSERT_TRUE(GetDlgItem(&form, F::kIdPlatci[2][0])->isVisible());
    kliknout(&form, F::kIdPlatci[2][0]);
    EXPECT_TRUE(novy);
    EXPECT_EQ(stroj().m_danRoky.size(), zaznamu);
}

// The firm's data keep a short name ("Pila") and the name of its own organisation: the
// employer's income row of the settlement bears the organisation's name.
TEST_F(ZuctrokFrmTest, TheEmployersRowBearsTheFirmsOrganisationName)
{
    {
        CBoKFirDataWiz firma(nullptr, 0, CAoParamKontextDDX({}, CBoFormKontext(casovyStav)));
        firma.LoadFromStav(casovyStav);
        firma.GetOrganizace().GetOrganizace().nazev = QStringLiteral("Pila Praskačka s.r.o.");
        ASSERT_EQ(firma.Save(1), 0);
        ASSERT_EQ(casovyStav.GetFirmaNazev(), QStringLiteral("Pila"));
    }
    rok2009();
    F form(2009, CBoFormKontext(casovyStav));
    otevrit(form);
    EXPECT_EQ(text(&form, F::kIdPlatci[0][1]), QStringLiteral("Pila Praskačka s.r.o."));
}

// The preview of the computation sheet: the page number reads with " z " and the sheet's one
// page, and the main window's menu is greyed while the preview is open and given back after.
TEST_F(ZuctrokFrmTest, ThePreviewCountsItsPagesAndLocksTheMainMenu)
{
    ASSERT_NO_FATAL_FAILURE(sZuctovanim2009());
    ZaznamMenu menu;
    IKontrolaPristup* puvodni = GetKontrolaPristup();
    SetKontrolaPristup(&menu);
    F form(2009, CBoFormKontext(casovyStav));
    otevrit(form);
    QString stranky;
    std::vector<bool> behem;
    auto* cekani = new QTimer(&form);
    cekani->setInterval(20);
    QObject::connect(cekani, &QTimer::timeout, [&] {
        auto* nahled = dynamic_cast<CZuPreviewView*>(QApplication::activeModalWidget());
        if (!nahled || nahled->GetPageCountText().isEmpty())
            return;
        cekani->stop();
        stranky = nahled->GetPageCountText();
        behem = menu.stavy;
        QTest::keyClick(nahled, Qt::Key_Escape);
    });
    cekani->start();
    ASSERT_TRUE(form.OnCommand(F::kCmdUkazka));
    SetKontrolaPristup(puvodni);
    EXPECT_EQ(stranky, QStringLiteral(" z 1"));
    EXPECT_EQ(behem, std::vector<bool>{false});
    EXPECT_EQ(menu.stavy, (std::vector<bool>{false, true}));
}
