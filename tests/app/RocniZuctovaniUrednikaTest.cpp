// The tax forms in the running program. The annual tax settlement of 2009, as the clerk makes
// it in January 2010 for an employee who worked for another payer in 2009: the other payer's
// confirmation and the child typed into the settlement form, the computation read from the
// form, the settlement item made with "Provést zúčtování..." and the computation sheet printed
// from the form's tool bar into a PDF file that is read back. And the declaration signed in
// April with two children, whose reliefs the month's tax then shows.

#include "PrekryvOkna.h"
#include "UrednikTest.h"
#include "UrednikVstup.h"
#include "app/CUiAppStav.h"
#include "app/CUiSeznamySestavaDoc.h"
#include "app/CZulpas40Main.h"
#include "common/CAoDanRok.h"
#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoProhlaseniPolozka.h"
#include "common/CAoRodinaS.h"
#include "common/CBoMzdaS.h"
#include "common/Transliterace.h"
#include "forms/CBoKXPuvazWiz.h"
#include "forms/CUiArchivVyplat2Ppg.h"
#include "forms/CUiArchivVyplatPsh.h"
#include "forms/CUiKMzdaDlg.h"
#include "forms/CUiKProhlaseniFrm.h"
#include "forms/CUiKRodprisDlg.h"
#include "forms/CUiKRzdPlatceDlg.h"
#include "forms/CUiKZuctRokPsh.h"
#include "forms/CUiKZuctrokFrm.h"
#include "forms/CZuctRokTisk.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "support/UsazeniUdalosti.h"
#include "ui/CZuPreviewView.h"
#include "ui/DlgItem.h"
#include "views/CUiSeznamyView.h"
#include "views/CUiSlozInsDlg.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QWizard>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <typeinfo>
#include <vector>

namespace rocni_zuctovani {

using namespace urednik;

QString text(QWidget* okno, int id)
{
    auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(okno, id));
    return pole ? pole->text() : QStringLiteral("<none>");
}

QString slozka()
{
    const QString s = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    QDir().mkpath(s);
    return s;
}

// The text of a PDF file as pdftotext reads it, without diacritics (the print device drops
// them outside a Czech locale).
QString pdfText(const QString& soubor)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), soubor, QStringLiteral("-")});
    if (!p.waitForFinished(20000))
        return {};
    return RemoveDiakritika(QString::fromUtf8(p.readAllStandardOutput()));
}

// The three employees of January 2010, each with his own yearly records of 2009, asking for
// the settlement, and of 2010, as the program keeps them for an employee whose settlement of
// the previous year the firm makes.
class RocniZuctovaniTest : public UrednikTest
{
protected:
    // Each relation with the working regime of a full forty-hour week, as the relation's
    // working-time form stores it.
    void doplnitPomer(CBoMzdyStroj& s) override
    {
        s.AddDanRokVlastni(2009, true);
        s.AddDanRokVlastni(2010, true);
        tydenCtyricetHodin(s);
    }

    // Clicks a button of the form; `dialog` answers the window it opens and returns true once
    // it pressed the button that ends it.
    void kliknoutSOknem(QWidget* formular, int id, const std::function<bool(QWidget*)>& dialog)
    {
        bool hotovo = false;
        m_ruce->odpoved = [&](QWidget* modalni) {
            if (!hotovo && dialog(modalni)) {
                hotovo = true;
                return true;
            }
            return false;
        };
        m_ruce->zpravy.clear();
        QAbstractButton* b = tlacitko(formular, id);
        ASSERT_NE(b, nullptr) << id;
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << id;
        QTest::mouseClick(b, Qt::LeftButton);
        vyckat([&] { return hotovo && !QApplication::activeModalWidget(); }, 15000);
        m_ruce->odpoved = nullptr;
        EXPECT_TRUE(hotovo) << id;
    }

    // "Výplata vyúčtování..." from the menu: the sheet's "Provést" chosen and finished; the
    // month is closed and the next one becomes current.
    void vyuctovat()
    {
        const CAoObdobi dalsi = CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi().GetNext();
        urednik::vyuctovat(*m_ruce, okno());
        ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), dalsi);
    }

    // Insert in the list: the code typed into the quick entry box, then the amount into the
    // item's form, each confirmed with OK.
    void vlozitMzdu(const QString& kod, const QString& castka)
    {
        auto* seznam = dynamic_cast<CUiSeznamyView*>(okno()->GetViewWidget());
        ASSERT_NE(seznam, nullptr);
        EXPECT_TRUE(vlozitKodem(seznam, kod, [&](QWidget* modalni) {
            auto* mzda = dynamic_cast<CUiKMzdaDlg*>(modalni);
            if (!mzda)
                return false;
            psat(mzda, CUiKMzdaDlg::kIdHodnota, castka);
            m_ruce->stisknout(tlacitko(mzda, CUiXKontrolaDlg::kIdOk));
            return true;
        }));
    }

    // The settlement items (3013) of the month worked on.
    std::vector<const CBoMzdaS*> zuctovani()
    {
        std::vector<const CBoMzdaS*> nalezene;
        if (const CBoPracMes* mesic = stroj().GetPracMes())
            for (const CBoMzdaS& p : mesic->m_dane)
                if (p.kod == 3013)
                    nalezene.push_back(&p);
        return nalezene;
    }
};

} // namespace rocni_zuctovani

using namespace rocni_zuctovani;

TEST_F(RocniZuctovaniTest, TheClerkSettlesThePreviousYearAndPrintsTheComputation)
{
    using F = CUiKZuctrokFrm;
    okno()->resize(1280, 1000);
    okno()->activateWindow();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    // In January 2010 the settlement of the year before is worked on.
    ASSERT_NO_FATAL_FAILURE(zvolit(F::kCmd));
    vyckat([] { return GetAppStav().GetActiveView() == F::kCmd; });
    auto* form = dynamic_cast<F*>(okno()->GetViewWidget());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetRok(), 2009);
    UsaditUdalosti();

    // 1. The other payer's confirmation of 2009 from the row offering a new payer: 5 000 a
    // month all year, the premiums the employer paid on it (34 %) and the advances withheld,
    // without any credit applied by that payer; the confirmation carries no tax number.
    ASSERT_NO_FATAL_FAILURE(kliknoutSOknem(form, F::kIdPlatci[1][0], [this](QWidget* w) {
        auto* dlg = dynamic_cast<CUiKRzdPlatceDlg*>(w);
        if (!dlg)
            return false;
        psat(dlg, CUiKRzdZakladDlg::kIdPlatce, QStringLiteral("Lesy Brno s.r.o."));
        vybrat(dlg, CUiKRzdZakladDlg::kIdMesicDo, QStringLiteral("Prosinec"));
        psat(dlg, CUiKRzdZakladDlg::kIdZalPrijem, QStringLiteral("60000"));
        psat(dlg, CUiKRzdZakladDlg::kIdZalPojistne, QStringLiteral("20400"));
        psat(dlg, CUiKRzdZakladDlg::kIdZaloha, QStringLiteral("12060"));
        m_ruce->stisknout(tlacitko(dlg, CUiXKontrolaDlg::kIdOk));
        return true;
    }));
    // The payer's tax number is not on the confirmation: the program asks, the clerk goes on.
    EXPECT_EQ(m_ruce->zpravy,
              QStringList{QStringLiteral("Není zadáno DIČ - daňové identifikační číslo plátce!")});
    EXPECT_TRUE(m_zpravy.isEmpty()) << m_zpravy.join(u'|').toStdString();
    EXPECT_EQ(text(form, F::kIdPlatci[1][1]), QStringLiteral("Lesy Brno s.r.o."));

    // 2. The son claimed for the whole year, entered in the settlement form itself:
    // 050315/1231, a boy born on 15 March 2005 (50315123 mod 11 = 1, the check digit).
    ASSERT_NO_FATAL_FAILURE(
        kliknoutSOknem(form, F::kIdUlevy[CBoKZuctrokWiz::kSlotDeti][0], [this](QWidget* w) {
            auto* dlg = dynamic_cast<CUiKRodprisDlg*>(w);
            if (!dlg)
                return false;
            psat(dlg, CUiKRodprisDlg::kIdPrijmeni, QStringLiteral("Absolon"));
            psat(dlg, CUiKRodprisDlg::kIdJmeno, QStringLiteral("Jan"));
            psat(dlg, CUiKRodprisDlg::kIdRodCislo, QStringLiteral("050315/1231"));
            QAbstractButton* oprava = tlacitko(dlg, CUiKRodprisDlg::kIdOprava);
            QTest::mouseClick(oprava, Qt::LeftButton, {}, QPoint(6, oprava->height() / 2));
            QTest::mouseClick(tlacitko(dlg, CUiKRodprisDlg::kIdUplatnitVse), Qt::LeftButton);
            EXPECT_EQ(dlg->GetMaskaMesicu(), 0x555555); // value 1 in every month
            dlg->grab().save(slozka() + QStringLiteral("/rocni-zuctovani-dite.png"));
            m_ruce->stisknout(tlacitko(dlg, CUiXKontrolaDlg::kIdOk));
            return true;
        }));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_TRUE(
        text(form, F::kIdUlevy[CBoKZuctrokWiz::kSlotDeti][1]).contains(QStringLiteral("Absolon")));

    // The settlement of 2009 by hand:
    //   tax base: income 60 000 + premiums 20 400 = 80 400 (whole hundreds)
    //   tax 15 % of 80 400                                                      12 060
    //   basic credit 24 840, used as far as the tax goes: 12 060, tax after it       0
    //   child credit 12 x 890 = 10 680, nothing left of the tax: all of it a bonus
    //     (the income 60 000 reaches six minimum wages, 6 x 8 000 = 48 000)    10 680
    //   advances withheld 12 060, no monthly credits or bonuses paid
    //   result: (0 - 10 680) - 12 060 = -22 740, a refund of                   22 740
    EXPECT_EQ(text(form, F::kIdZakladDane), QStringLiteral("80400"));
    EXPECT_EQ(text(form, F::kIdDan), QStringLiteral("12060"));
    EXPECT_EQ(text(form, F::kIdBonus), QStringLiteral("10680"));
    EXPECT_EQ(text(form, F::kIdZalohy), QStringLiteral("12060"));
    EXPECT_EQ(text(form, F::kIdRozdil), QStringLiteral("22740"));
    auto* znamenko = qobject_cast<QLabel*>(GetDlgItem(form, F::kIdZnamenko));
    ASSERT_NE(znamenko, nullptr);
    EXPECT_EQ(znamenko->text(), QStringLiteral("+"));

    // 3. "Provést zúčtování..." and its sheet confirmed: the item 3013 of January holds the
    // difference, the refund negative.
    ASSERT_NO_FATAL_FAILURE(kliknoutSOknem(form, F::kIdProvest, [this](QWidget* w) {
        auto* sheet = dynamic_cast<CUiKZuctRokPsh*>(w);
        if (!sheet)
            return false;
        // The sheet fits the laptop screen: its first page whole, OK and Storno on the screen.
        const QStringList chyby = prekryv::chyby(sheet) + prekryv::chybyObrazovky(sheet);
        EXPECT_TRUE(chyby.isEmpty()) << chyby.join(u'\n').toStdString();
        m_ruce->stisknout(tlacitko(sheet, CUiXKontrolaDlg::kIdOk));
        return true;
    }));
    ASSERT_EQ(zuctovani().size(), 1u);
    EXPECT_EQ(zuctovani().front()->hodnota, -22740);
    EXPECT_TRUE(GetDlgItem(form, F::kIdSmazat)->isEnabled());
    EXPECT_TRUE(okno()->grab().save(slozka() + QStringLiteral("/rocni-zuctovani-form.png")));

    // 4. The computation sheet from the form's tool bar; the default printer writes the file.
    const QString pdf = m_folder.file(QStringLiteral("vypocet-dane.pdf"));
    QFile::remove(pdf);
    ASSERT_NE(form->GetTisk(), nullptr);
    form->GetTisk()->SetPdf(pdf);
    m_ruce->zpravy.clear();
    ASSERT_NO_FATAL_FAILURE(zvolit(F::kCmdTisk));
    vyckat([&pdf] { return QFile::exists(pdf) && !QApplication::activeModalWidget(); });
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    const QString vytisk = pdfText(pdf);
    // The ministry's form of 2009, "vzor č. 14".
    EXPECT_TRUE(vytisk.contains(RemoveDiakritika(QStringLiteral("VÝPOČET DANĚ"))))
        << vytisk.toStdString();
    EXPECT_TRUE(vytisk.contains(RemoveDiakritika(QStringLiteral("vzor č. 14"))));
    EXPECT_TRUE(vytisk.contains(QStringLiteral("2009")));
    EXPECT_TRUE(vytisk.contains(QStringLiteral("Absolon")));
    EXPECT_TRUE(vytisk.contains(QStringLiteral("12 060")));
    EXPECT_TRUE(vytisk.contains(QStringLiteral("10 680")));
    EXPECT_TRUE(vytisk.contains(QStringLiteral("22 740"))) << vytisk.toStdString();

    // 5. The same sheet from the tax list: the settlement's row picked, previewed with the item
    // report command (" z 1") and printed with the list's print command (the window wide
    // enough for the list's bar to show its print buttons).
    okno()->resize(1800, 1000);
    CUiSeznamyView* dane = ukazat(CUiSeznamyView::kDane);
    ASSERT_NE(dane, nullptr);
    int radek = -1;
    for (int i = 0; i < dane->topLevelItemCount() && radek < 0; ++i)
        if (dane->GetRadek(i).kod == 3013)
            radek = i;
    ASSERT_GE(radek, 0);
    QTreeWidgetItem* polozka = dane->topLevelItem(radek);
    dane->scrollToItem(polozka);
    QApplication::setActiveWindow(okno());
    QTest::mouseClick(dane->viewport(), Qt::LeftButton, {}, dane->visualItemRect(polozka).center());
    ASSERT_EQ(dane->currentItem(), polozka);
    QString pocet;
    m_ruce->odpoved = [&](QWidget* modalni) {
        auto* nahled = dynamic_cast<CZuPreviewView*>(modalni);
        if (!nahled || !pocet.isEmpty())
            return false;
        pocet = nahled->GetPageCountText();
        m_ruce->pozdeji([nahled] { nahled->reject(); });
        return true;
    };
    ASSERT_NO_FATAL_FAILURE(zvolit(CUiSeznamyView::kCmdItemReport));
    vyckat([&] { return !pocet.isEmpty() && !QApplication::activeModalWidget(); });
    m_ruce->odpoved = nullptr;
    EXPECT_EQ(pocet, QStringLiteral(" z 1"));
    auto* sestava = dynamic_cast<CUiSeznamySestavaDoc*>(dane->GetSestava());
    ASSERT_NE(sestava, nullptr);
    const QString zListu = m_folder.file(QStringLiteral("vypocet-dane-seznam.pdf"));
    sestava->SetTiskDoSouboru(zListu);
    ASSERT_NO_FATAL_FAILURE(zvolit(CUiSeznamyView::kCmdPrint));
    vyckat([&] { return QFile::exists(zListu) && !QApplication::activeModalWidget(); });
    EXPECT_EQ(sestava->VytisknutoStran(), 1);
    const QString zeSeznamu = pdfText(zListu);
    EXPECT_TRUE(zeSeznamu.contains(RemoveDiakritika(QStringLiteral("VÝPOČET DANĚ"))))
        << zeSeznamu.toStdString();
    EXPECT_TRUE(zeSeznamu.contains(QStringLiteral("22 740"))) << zeSeznamu.toStdString();
}

// The settlement typed into the month's tax list by its code, 3013: the settlement sheet of
// 2009 opens on its computation page, and confirmed it makes the month's settlement item. The
// employee had no income in 2009 (the own record of the year is empty), so there is nothing to
// settle: the item holds a difference of 0.
TEST_F(RocniZuctovaniTest, TheSettlementCodeTypedIntoTheTaxListOpensTheSettlementSheet)
{
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    CUiSeznamyView* dane = ukazat(CUiSeznamyView::kDane);
    ASSERT_NE(dane, nullptr);
    ASSERT_TRUE(zuctovani().empty());
    QString titulek;
    QString stranka;
    EXPECT_TRUE(vlozitKodem(dane, QStringLiteral("3013"), [&](QWidget* w) {
        auto* sheet = dynamic_cast<CUiKZuctRokPsh*>(w);
        if (!sheet)
            return false;
        titulek = sheet->windowTitle();
        stranka = sheet->GetTabs()->tabText(sheet->GetTabs()->currentIndex());
        m_ruce->stisknout(tlacitko(sheet, CUiXKontrolaDlg::kIdOk));
        return true;
    }));
    EXPECT_TRUE(titulek.endsWith(QStringLiteral(" ( 2009 ) "))) << titulek.toStdString();
    EXPECT_EQ(stranka, QStringLiteral("Výpočet daně"));
    ASSERT_EQ(zuctovani().size(), 1u);
    EXPECT_EQ(zuctovani().front()->odkud, 0);
    EXPECT_EQ(zuctovani().front()->hodnota, 0);
}

// The settlement of 2009 is prepared in January to March 2010: in January its page takes the
// request and offers "Provést zúčtování..."; after January to March are closed, in April, the
// page (now of 2010, settled in 2011) only shows the year, and a click on the request changes
// nothing.
TEST_F(RocniZuctovaniTest, TheSettlementPageIsReadOnlyAfterMarch)
{
    using F = CUiKZuctrokFrm;
    okno()->resize(1280, 1000);
    okno()->activateWindow();
    const auto stranka = [this](quint16 rok) -> F* {
        if (::testing::Test::HasFatalFailure())
            return nullptr;
        zvolit(F::kCmd);
        vyckat([] { return GetAppStav().GetActiveView() == F::kCmd; });
        UsaditUdalosti();
        auto* form = dynamic_cast<F*>(okno()->GetViewWidget());
        EXPECT_NE(form, nullptr);
        EXPECT_EQ(form ? form->GetRok() : 0, rok);
        return form;
    };
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    F* leden = stranka(2009);
    ASSERT_NE(leden, nullptr);
    auto* zada = qobject_cast<QCheckBox*>(GetDlgItem(leden, F::kIdZuctovat));
    ASSERT_NE(zada, nullptr);
    EXPECT_TRUE(zada->isEnabled());
    EXPECT_TRUE(tlacitko(leden, F::kIdProvest)->isEnabled());

    for (int i = 0; i < 3; ++i)
        ASSERT_NO_FATAL_FAILURE(vyuctovat());
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(4, 2010));
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    F* duben = stranka(2010);
    ASSERT_NE(duben, nullptr);
    EXPECT_FALSE(tlacitko(duben, F::kIdProvest)->isEnabled());
    zada = qobject_cast<QCheckBox*>(GetDlgItem(duben, F::kIdZuctovat));
    ASSERT_NE(zada, nullptr);
    const bool pred = zada->isChecked();
    QTest::mouseClick(zada, Qt::LeftButton, {}, QPoint(5, zada->height() / 2));
    EXPECT_EQ(zada->isChecked(), pred);
    EXPECT_TRUE(duben->GetKontroler().IsReadOnly());
}

// A child typed into the declaration's subject dialog, claimed until the end of 2010.
struct DiteDubna
{
    QString prijmeni;
    QString jmeno;
    QString rodneCislo;
};

// Adam Absolon does not sign the declaration in January; January to March are paid out and
// closed; in April he signs it and claims his two children with the rows' buttons: the
// declaration's months April to December carry the signature (value 3, signed with the relief
// on the taxpayer) and each child value 1. His April salary then shows the reliefs in the
// month's tax.
TEST_F(RocniZuctovaniTest, TheClerkSignsTheDeclarationInAprilWithTwoChildren)
{
    okno()->resize(1280, 1000);
    okno()->activateWindow();
    // In January he does not sign it: taxed in advance, without reliefs.
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    ASSERT_NO_FATAL_FAILURE(ukazat(44142));
    auto* leden = dynamic_cast<CUiKProhlaseniFrm*>(okno()->GetViewWidget());
    ASSERT_NE(leden, nullptr);
    auto* zalohova = qobject_cast<QCheckBox*>(GetDlgItem(leden, CUiKProhlaseniFrm::kIdZalohova));
    ASSERT_NE(zalohova, nullptr);
    QTest::mouseClick(zalohova, Qt::LeftButton, {}, QPoint(5, zalohova->height() / 2));
    ASSERT_TRUE(zalohova->isChecked());
    // The months are closed while the declaration is shown: it is stored first and the
    // employee selection takes its place.
    for (int i = 0; i < 3; ++i)
        ASSERT_NO_FATAL_FAILURE(vyuctovat());
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(4, 2010));
    EXPECT_EQ(GetAppStav().GetActiveView(), 44132);
    EXPECT_FALSE(stroj().IsOtevren());
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    ASSERT_NO_FATAL_FAILURE(ukazat(44142));
    auto* prohlaseni = dynamic_cast<CUiKProhlaseniFrm*>(okno()->GetViewWidget());
    ASSERT_NE(prohlaseni, nullptr);
    auto* podepsal =
        qobject_cast<QCheckBox*>(GetDlgItem(prohlaseni, CUiKProhlaseniFrm::kIdPodepsal));
    ASSERT_NE(podepsal, nullptr);
    ASSERT_FALSE(podepsal->isChecked());
    m_ruce->zpravy.clear();
    QTest::mouseClick(podepsal, Qt::LeftButton, {}, QPoint(5, podepsal->height() / 2));
    EXPECT_TRUE(podepsal->isChecked());

    // 050315/1231: a boy born on 15 March 2005 (50315123 mod 11 = 1, the check digit);
    // 085620/1236: a girl born on 20 June 2008 (month 56 = 50 + 6; 85620123 mod 11 = 6).
    const DiteDubna deti[] = {
        {QStringLiteral("Absolon"), QStringLiteral("Jan"), QStringLiteral("050315/1231")},
        {QStringLiteral("Absolonová"), QStringLiteral("Eva"), QStringLiteral("085620/1236")}};
    for (int i = 0; i < 2; ++i) {
        int dialogu = 0;
        m_ruce->odpoved = [&](QWidget* modalni) {
            auto* dialog = dynamic_cast<CUiKRodprisDlg*>(modalni);
            if (!dialog || dialogu > 0)
                return false;
            ++dialogu;
            psat(dialog, CUiKRodprisDlg::kIdPrijmeni, deti[i].prijmeni);
            psat(dialog, CUiKRodprisDlg::kIdJmeno, deti[i].jmeno);
            psat(dialog, CUiKRodprisDlg::kIdRodCislo, deti[i].rodneCislo);
            auto* konec = qobject_cast<QLineEdit*>(GetDlgItem(dialog, CUiKRodprisDlg::kIdKonec));
            if (konec && konec->text().trimmed().isEmpty())
                psat(dialog, CUiKRodprisDlg::kIdKonec, QStringLiteral("12/2010"));
            m_ruce->stisknout(tlacitko(dialog, CUiXKontrolaDlg::kIdOk));
            return true;
        };
        QAbstractButton* radek = tlacitko(prohlaseni, CUiKProhlaseniFrm::kIdTlacitka[i]);
        ASSERT_NE(radek, nullptr);
        QTest::mouseClick(radek, Qt::LeftButton);
        vyckat([&] { return dialogu == 1 && !QApplication::activeModalWidget(); });
        m_ruce->odpoved = nullptr;
        EXPECT_EQ(dialogu, 1);
    }
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_TRUE(okno()->grab().save(slozka() + QStringLiteral("/prohlaseni-duben.png")));

    // Month m holds bits 2m - 2 and 2m - 1: January to March value 1 (not signed, advance
    // tax) are 0x15; April to December are bits 6 to 23, all set for value 3 (0xFFFFC0), the
    // lower bit of each pair for value 1 (0x555540).
    CAoDanRok* rok = stroj().GetDanRok(2010);
    ASSERT_NE(rok, nullptr);
    const CAoProhlaseniPolozka* podpis = rok->FindPolozkaKod2(1, 0);
    ASSERT_NE(podpis, nullptr);
    EXPECT_EQ(podpis->obdobi & 0xFFFFFF, 0xFFFFD5);
    ASSERT_EQ(stroj().m_rodina.size(), 2u);
    for (const CAoRodinaS& dite : stroj().m_rodina) {
        const CAoProhlaseniPolozka* uleva = rok->FindPolozkaKod2(2, qint16(dite.cislo_prisl));
        ASSERT_NE(uleva, nullptr) << dite.jmeno.toStdString();
        EXPECT_EQ(uleva->obdobi & 0xFFFFFF, 0x555540) << dite.jmeno.toStdString();
    }

    // April 2010 by hand, from the 2010 rules, the whole month worked:
    //   gross, the monthly salary                           25 000
    //   employer's insurance 25 % and 9 % of 25 000          6 250 and 2 250
    //   super-gross base 25 000 + 6 250 + 2 250 = 33 500 (whole hundreds already)
    //   advance tax 15 % of 33 500                           5 025
    //   basic relief                                         2 070 -> 2 955
    //   child relief 2 x 967 = 1 934, not above 2 955: no bonus
    ASSERT_NO_FATAL_FAILURE(ukazat(44140));
    ASSERT_NO_FATAL_FAILURE(vlozitMzdu(QStringLiteral("1000"), QStringLiteral("25000")));
    ASSERT_NO_FATAL_FAILURE(ukazat(44133));
    const QStringList dane = radky(okno()->GetViewWidget());
    EXPECT_EQ(bunka(dane, QStringLiteral("Zdanitelný příjem"), 2), QStringLiteral("33 500"))
        << dane.join(u'\n').toStdString();
    EXPECT_EQ(bunka(dane, QStringLiteral("Daň zálohová (Záloha na daň ze závislé činnosti)"), 6),
              QStringLiteral("5 025"));
    EXPECT_EQ(bunka(dane, QStringLiteral("Měsíční sleva na dani (ze snížení)"), 6),
              QStringLiteral("-2 070"));
    EXPECT_EQ(bunka(dane, QStringLiteral("Měsíční sleva na dani (na dítě)"), 6),
              QStringLiteral("-1 934"));
    EXPECT_EQ(dane.filter(QStringLiteral("Měsíční daňové zvýhodnění na dítě|")).size(), 2);
    EXPECT_TRUE(dane.filter(QStringLiteral("bonus"), Qt::CaseInsensitive).isEmpty());
}
