// The tax office's forms and the quarterly statistics started from the report lists of the
// running program over the firm "Pila" whose January to March 2010 the clerk closed
// (UzavreneMesiceFixture), the tax office of Brno entered on the firm's office page. Bílý earns
// 10 000 a month and has declared two children; Černý earns 4 000 and has signed no
// declaration. Each report is created for the whole firm and exported to PDF (the statistics
// to their text file), which is read back.
//
// By hand, each month of 2010: Absolon on 20 000: the super-gross wage 26 800, 15 % = 4 020
// less the taxpayer's credit 2 070 = 1 950 of advance tax. Bílý on 10 000: 13 400, 15 % =
// 2 010, used up by the credit; his children's advantage 2 x 967 = 1 934 is paid out whole as
// the monthly bonus (his income is above half the minimum wage, 4 000, and the bonus below the
// cap of 4 350). Černý's 4 000 without a declaration is taxed at the special rate: 4 000 x 1.34
// = 5 360, 15 % = 804 withheld. The office gets 1 950 - 1 934 = 16 of advance tax a month.
// Over January to March: advances 3 x 1 950 = 5 850, bonuses 3 x 1 934 = 5 802, paid over
// 3 x 16 = 48; withholding 3 x 804 = 2 412. The months are paid on the 10th of the next month,
// a Saturday moved to the Friday before: 10. 2., 10. 3. and 9. 4.2010.

#include "UzavreneMesiceFixture.h"
#include "VyberSestav.h"
#include "common/CAoDanRok.h"
#include "common/CAoProhlaseniPolozka.h"
#include "common/CBoMzdaS.h"
#include "common/MesicniPriznaky.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "forms/CBoKOrganizaceWiz.h"
#include "forms/CUiKOrgFrm.h"
#include "forms/OrgdataOvladace.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "support/KontextTestu.h"
#include "support/ModalAnswers.h"
#include "ui/CUiExportTiskDlg.h"
#include "ui/DlgItem.h"
#include "views/CUiVSestavView.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr int kDanRocniSestavy = 44147;
constexpr quint16 kDanVyuctovaniVzor12 = 64;
constexpr quint16 kDanVyuctovani = 65;
constexpr quint16 kDanPriloha1 = 66;
constexpr quint16 kDanOpravyDane = 68;
constexpr quint16 kDanOpravyBonusu = 69;
constexpr quint16 kDanSrazkova = 70;
constexpr quint16 kDanPrilohaSrazkove = 71;
constexpr quint16 kDanBonusyMesicni = 72;
constexpr quint16 kDanBonusyRocni = 73;
constexpr quint16 kDanP104 = 75;

class DanoveFormulareOknoTest : public UzavreneMesiceFixture
{
protected:
    void doplnitFirmu(CDaoZulpasDataPrihlaseni& data, CBoCasovyStav& stav) override
    {
        UzavreneMesiceFixture::doplnitFirmu(data, stav);
        if (HasFatalFailure())
            return;
        // The tax office entered on the firm's office page: saved, it becomes the firm's.
        CBoKOrganizaceWiz urad(nullptr, 0, ParamKontextu(stav));
        urad.InitNew(CBoKOrgdataWiz::kDruhFinancniUrad);
        urad.GetOrganizace().misto = QStringLiteral("Brno");
        urad.GetAdresa().ucet = QStringLiteral("77628031");
        urad.GetAdresa().ustav = QStringLiteral("0710");
        urad.GetAdresa().obec = QStringLiteral("Brno");
        urad.GetAdresa().ulice = QStringLiteral("Příkop");
        urad.GetAdresa().cisdom_hod = 6;
        urad.GetAdresa().psc = QStringLiteral("60200");
        ASSERT_EQ(urad.Validate(1), 0);
        ASSERT_EQ(urad.Save(1), 0);
        ASSERT_NE(urad.GetOrganizace().org_id, 0);
        ASSERT_EQ(CBoKOrganizaceWiz::GetReference(CBoKOrgdataWiz::kDruhFinancniUrad,
                                                  CBoFormKontext(stav)),
                  urad.GetOrganizace().org_id);
    }

    // Absolon: resident in Slovakia (number 21 of the firm's built-in list of countries), as
    // his yearly record of 2010 names with his foreign tax number. Bílý: his salary 10 000 and
    // two children declared for the whole year. Černý: his salary 4 000 and no month of 2010
    // signed in his declaration.
    void upravitLeden() override
    {
        ASSERT_NO_FATAL_FAILURE(upravit(0, 2000000, [](CAoDanRok& rok) {
            rok.SetRezident(QStringLiteral("1234567890"), 2 * 256 + 21, 0);
        }));
        ASSERT_NO_FATAL_FAILURE(upravit(1, 1000000, [](CAoDanRok& rok) {
            for (const quint8 dite : {quint8(1), quint8(2)})
                rok.polozky.push_back({2, dite, 0, SetMesicniPriznaky(0, 1, 12, 1)});
        }));
        ASSERT_NO_FATAL_FAILURE(upravit(2, 400000, [](CAoDanRok& rok) {
            for (CAoProhlaseniPolozka& polozka : rok.polozky)
                if (polozka.kod == 1)
                    polozka.obdobi = 0;
        }));
    }

    // The `i`-th employee's salary (in hundredths) and declaration changed, the month computed
    // and stored.
    void upravit(int i, qint32 plat, const std::function<void(CAoDanRok&)>& prohlaseni)
    {
        CBoMzdyStroj& s = stroj();
        ASSERT_EQ(s.OpenPracovnik(m_pracovnici[i]), 0);
        for (CBoMzdaS& p : s.GetPracMes()->FindPomer(1)->m_mzdy)
            if (p.kod == 1000)
                p.sazba = plat;
        CAoDanRok* rok = s.GetDanRok(2010);
        ASSERT_NE(rok, nullptr);
        prohlaseni(*rok);
        ASSERT_EQ(s.PrepocitatMesic(*s.GetPracMes()), 0);
        s.GetVarovani().clear();
        ASSERT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
    }

    // In April the clerk corrects the `i`-th employee's March salary (in hundredths) through
    // the past period and computes April, which takes the differences as items of origin March.
    void opravitBrezen(int i, qint32 plat)
    {
        CBoMzdyStroj& s = stroj();
        ASSERT_EQ(s.OpenPracovnik(m_pracovnici[i]), 0);
        CBoCasovyStav& stav = *CBoCasovyStav::ProgramovyStav();
        stav.SelectMinuleObdobi(CAoObdobi(3, 2010));
        CBoPracMes& brezen = *s.GetPracMes();
        ASSERT_EQ(brezen.GetObdobi(), CAoObdobi(3, 2010));
        CBoMzdaS* mzda = brezen.FindPomer(1)->FindPolozka(0, 1000, 1);
        ASSERT_NE(mzda, nullptr);
        CBoMzdaS hodnoty = *mzda;
        hodnoty.sazba = plat;
        ASSERT_EQ(s.SetMzda(*mzda, hodnoty, &brezen, true, false), 0);
        stav.ResetObdobi();
        ASSERT_EQ(s.PrepocitatMesic(*s.GetPracMes()), 0);
        s.GetVarovani().clear();
        s.SetStav(CBoMzdyStroj::kStavHotovo);
        ASSERT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
    }

    // On the report's row the clerk opens "Parametry..." and ticks the kind of change that
    // makes a month a corrected one (check box `zmena` of the settlement's page).
    void zapnoutZmenu(quint16 kod, int zmena)
    {
        CUiVSestavView* view = urednik::vyberSestav(okno(), kFormulare);
        ASSERT_NE(view, nullptr);
        ASSERT_NO_FATAL_FAILURE(urednik::kliknoutSestavu(view, kod));
        ModalAnswers odpovedi(20000);
        odpovedi.then([zmena](QWidget* okno) {
            // The page that holds the check box brought to the front by clicks on the tabs.
            auto* zmenit = qobject_cast<QCheckBox*>(GetDlgItem(okno, zmena));
            auto* zalozky = okno->findChild<QTabWidget*>();
            for (int i = 0; zalozky && i < zalozky->count() && !(zmenit && zmenit->isVisible());
                 ++i) {
                QTabBar* lista = zalozky->tabBar();
                QTest::mouseClick(lista, Qt::LeftButton, {}, lista->tabRect(i).center());
                zmenit = qobject_cast<QCheckBox*>(GetDlgItem(okno, zmena));
            }
            ASSERT_NE(zmenit, nullptr) << okno->metaObject()->className();
            ASSERT_TRUE(zmenit->isVisible());
            ASSERT_FALSE(zmenit->isChecked());
            QTest::mouseClick(zmenit, Qt::LeftButton, {}, QPoint(6, zmenit->height() / 2));
            EXPECT_TRUE(zmenit->isChecked());
            auto* tlacitka = okno->findChild<QDialogButtonBox*>();
            ASSERT_NE(tlacitka, nullptr);
            QTest::mouseClick(tlacitka->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        EXPECT_TRUE(view->OnCommand(CUiVSestavView::kCmdParametry));
        EXPECT_TRUE(odpovedi.allGiven());
    }

    // A report without rows: created from its row, its export tells the clerk that nothing
    // was exported; the message's text.
    QString prazdnyExport(quint16 kod)
    {
        CUiVSestavView* view = urednik::vyberSestav(okno(), kFormulare);
        if (!view)
            return {};
        urednik::vytvoritSestavu(view, kod);
        urednik::kliknoutSestavu(view, kod);
        const QFileInfo cil(m_folder.file(QStringLiteral("prazdny-%1.PDF").arg(kod)));
        // The message box is confirmed by the clerk's hands, which keep its text: answering it
        // here too would race them for it.
        m_ruce->zpravy.clear();
        ModalAnswers odpovedi(20000);
        odpovedi.then([&cil](QWidget* okno) {
            auto* dialog = qobject_cast<CUiExportTiskDlg*>(okno);
            ASSERT_NE(dialog, nullptr) << okno->metaObject()->className();
            for (const auto& [id, text] :
                 {std::pair{CUiExportTiskDlg::kIdcSoubor, cil.fileName()},
                  std::pair{CUiExportTiskDlg::kIdcAdresar, cil.absolutePath()}}) {
                auto* pole = dialog->findChild<QLineEdit*>(QString::number(id));
                ASSERT_NE(pole, nullptr) << id;
                pole->setFocus();
                pole->selectAll();
                QTest::keyClicks(pole, text);
            }
            QTest::mouseClick(
                dialog->findChild<QPushButton*>(QString::number(CUiExportTiskDlg::kIdcExport)),
                Qt::LeftButton);
        });
        EXPECT_TRUE(view->OnCommand(CUiVSestavView::kCmdExportPdf));
        EXPECT_TRUE(odpovedi.allGiven());
        EXPECT_FALSE(QFile::exists(cil.absoluteFilePath()));
        EXPECT_EQ(m_ruce->zpravy.size(), 1) << m_ruce->zpravy.join(u'|').toStdString();
        return m_ruce->zpravy.value(0);
    }
};

TEST_F(DanoveFormulareOknoTest, TheSettlementOfAdvanceTaxAndItsFirstAttachment)
{
    const QStringList strany = vytvoritAExportovat(kDanVyuctovani);
    ASSERT_EQ(strany.size(), 4) << m_zpravy.join(u'|').toStdString();
    // Sheet 1: the office, the period, the payer, three employees in each month.
    obsahuje(strany[0],
             {QStringLiteral("Financnimu uradu v, ve, pro Brno"),
              QStringLiteral("od 0 1 0 1 2 0 1 0 do 3 1 0 3 2 0 1 0"),
              QStringLiteral("P i l a B r n o s . r . o ."),
              QStringLiteral("B r n o , L e s n i 7"), QStringLiteral("zamestnanci 3 3 3")});
    // Part I: each month's advances due and withheld on its pay day, the bonuses they were
    // lowered by (column 5a); the year's totals.
    obsahuje(strany[1], {QStringLiteral("1. leden 10. 2.2010 1 950 1 950 0 0 1 934"),
                         QStringLiteral("2. unor 10. 3.2010 1 950 1 950 0 0 1 934"),
                         QStringLiteral("3. brezen 9. 4.2010 1 950 1 950 0 0 1 934"),
                         QStringLiteral("13. UHRN 5 850 5 850 0 0 5 802")});
    // The bonuses paid (5b), column 8 (2 + 4 + 7 - 5 - 5a - 6) and what was paid over.
    obsahuje(strany[2],
             {QStringLiteral("1 934 0 0 16 10. 2.2010 16"),
              QStringLiteral("1 934 0 0 16 9. 4.2010 16"), QStringLiteral("5 802 0 0 48 48")});
    // Part II: row 1 the year's advances; rows 7 to 9 as paid.
    // Part II: row 1 the year's advances, row 3a the bonuses paid.
    obsahuje(strany[3], {QStringLiteral("(sl. 2 r. 13 v casti I.) 5 850"),
                         QStringLiteral("danovem bonusu 5 802 podle")});

    // Attachment 1: the one place of work with its three employees.
    const QStringList priloha = vytvoritAExportovat(kDanPriloha1);
    ASSERT_EQ(priloha.size(), 2) << m_zpravy.join(u'|').toStdString();
    obsahuje(priloha[0],
             {QStringLiteral("Priloha c. 1 / list cislo ..1.. / listu celkem ....2...."),
              QStringLiteral("1. Pila Brno s.r.o. 3 Brno"),
              QStringLiteral("25 5490/1 MFin 5490/1 - vzor c. 9")});

    // The blank older edition 12 of the form, made from the firm's own report list: four
    // sheets with nothing of the firm's but the report's year.
    const QStringList prazdny = vytvoritAExportovat(kDanVyuctovaniVzor12);
    ASSERT_EQ(prazdny.size(), 4) << m_zpravy.join(u'|').toStdString();
    obsahuje(prazdny[0], {QStringLiteral("25 5459 MFin 5459 - vzor c. 12"),
                          QStringLiteral("kalendarniho mesice roku 2010")});
    EXPECT_FALSE(prazdny[0].contains(QStringLiteral("P i l a"))) << prazdny[0].toStdString();
}

TEST_F(DanoveFormulareOknoTest, TheSettlementOfWithholdingTaxAndItsAttachment)
{
    const QStringList strany = vytvoritAExportovat(kDanSrazkova);
    ASSERT_EQ(strany.size(), 4) << m_zpravy.join(u'|').toStdString();
    // The payer sheet names the account the withheld tax went to, with the prefix of the
    // withholding tax.
    obsahuje(strany[0], {QStringLiteral("VYUCTOVANI DANE vybirane srazkou"),
                         QStringLiteral("od 0 1 0 1 2 0 1 0 do 3 1 0 3 2 0 1 0"),
                         QStringLiteral("7720 77628031")});
    obsahuje(strany[1],
             {QStringLiteral("1. leden 804 804 0 0"), QStringLiteral("3. brezen 804 804 0 0"),
              QStringLiteral("13. UHRN 2 412 2 412 0 0")});
    // Section III in the form's own digits: due 2 412, paid 2 412, no difference.
    obsahuje(strany[3], {QStringLiteral("(sl. 8 r. 13 v oddilu II. minus sl. 6 r. 13 v oddilu II.) "
                                        "2412 2. Na dani bylo odvedeno (sl. 9 r. 13 v oddilu II.) "
                                        "2412 3.")});

    // The attachment lists corrections of earlier months' withholding: there are none.
    EXPECT_EQ(prazdnyExport(kDanPrilohaSrazkove),
              QStringLiteral("Export sestavy <Příloha k Vyúčtování daně vybírané srážkou podle "
                             "zvláštní sazby daně z příjmu fyzických osob> nebyl proveden."));
}

// Attachment 2 lists Absolon, resident in Slovakia, with his address, birth date and birth
// number, and his months January to March ("1-3"): income 3 x 20 000 = 60 000, insurance
// 3 x (1 300 + 900) = 6 600, the base 3 x 26 800 = 80 400 and the advances after the credit
// 3 x 1 950 = 5 850.
TEST_F(DanoveFormulareOknoTest, TheNonResidentTaxpayerInTheSecondAttachment)
{
    const QStringList strany = vytvoritAExportovat(67);
    ASSERT_EQ(strany.size(), 4) << m_zpravy.join(u'|').toStdString();
    obsahuje(strany[0],
             {QStringLiteral("25 5530 MFin 5530 - vzor c. 6"), QStringLiteral("pro Brno")});
    obsahuje(strany[1], {QStringLiteral("1. SK Absolon Adam Brno 12 1. 1.1980")});
    obsahuje(strany[2], {QStringLiteral("1. 1234567890 8001010006 60 000 1-3 6 600 80 400 5 850")});
}

// In April the clerk corrects March: Absolon's salary 20 000 becomes 30 000, Bílý's 10 000
// becomes 20 000, Černý's 4 000 becomes 3 000; April is computed and closed, paid on Monday
// 10 May. By hand: Absolon's corrected March 30 000 x 1.34 = 40 200, 15 % = 6 030 less the
// credit 2 070 = 3 960, 2 010 more than withheld; Bílý's 26 800, 15 % = 4 020 less the credit
// 2 070 and his children's 1 934 = 16 more, and the monthly bonus of 1 934 paid in March was
// not due; Černý's corrected 3 000 x 1.34 = 4 020, 15 % = 603, 201 less than the 804 withheld.
// With the changes of income ticked on the parameter pages (the settlement's page serves its
// attachments), attachment 3 lists the advances of March (withheld on 9 April) corrected in
// April by 2 010 + 16 = 2 026, attachment 4 the monthly bonus of March corrected by 1 934, and
// the withholding attachment March corrected in April by -201.
TEST_F(DanoveFormulareOknoTest, TheCorrectionsOfMarchMadeInAprilInTheAttachments)
{
    ASSERT_NO_FATAL_FAILURE(opravitBrezen(0, 3000000));
    ASSERT_NO_FATAL_FAILURE(opravitBrezen(1, 2000000));
    ASSERT_NO_FATAL_FAILURE(opravitBrezen(2, 300000));
    ASSERT_EQ(urednik::vyuctovat(*m_ruce, okno()), 1);

    ASSERT_NO_FATAL_FAILURE(zapnoutZmenu(kDanOpravyDane, 6334));
    ASSERT_NO_FATAL_FAILURE(zapnoutZmenu(kDanPrilohaSrazkove, 6335));

    const QStringList opravy = vytvoritAExportovat(kDanOpravyDane);
    ASSERT_FALSE(opravy.isEmpty()) << m_zpravy.join(u'|').toStdString();
    obsahuje(opravy[0],
             {QStringLiteral("Priloha c. 3"), QStringLiteral("25 5490 MFin 5490 - vzor c. 10"),
              QStringLiteral("Z Brezen 2010 9. 4.2010 Duben 10. 5.2010 2 026")});
    const QStringList bonusy = vytvoritAExportovat(kDanOpravyBonusu);
    ASSERT_FALSE(bonusy.isEmpty()) << m_zpravy.join(u'|').toStdString();
    obsahuje(bonusy[0],
             {QStringLiteral("Priloha c. 4"), QStringLiteral("25 5531 MFin 5531 - vzor c. 5"),
              QStringLiteral("M Brezen 2010 9. 4.2010 Duben 10. 5.2010 1 934")});
    const QStringList srazkove = vytvoritAExportovat(kDanPrilohaSrazkove);
    ASSERT_FALSE(srazkove.isEmpty()) << m_zpravy.join(u'|').toStdString();
    obsahuje(srazkove[0], {QStringLiteral("25 5466/A MFin 5466/A - vzor c. 8"),
                           QStringLiteral("Brezen 2010 Duben 10. 5.2010 -201")});
}

// The bonus requests. The monthly one is for the month in use, April, computed as March: the
// bonuses 1 934 (row 1), all of it covered by the advances after the credits, 1 950 (row 2),
// nothing from the employer's own funds (row 3). The yearly one is for the settlement year
// 2009, in which nobody was settled: every row 0. Without a correction of an earlier month the
// attachments of the corrections have no rows: their export says so and writes no file.
TEST_F(DanoveFormulareOknoTest, TheBonusRequestsAndTheAttachmentsWithoutRows)
{
    const QStringList mesicni = vytvoritAExportovat(kDanBonusyMesicni);
    ASSERT_EQ(mesicni.size(), 1) << m_zpravy.join(u'|').toStdString();
    obsahuje(mesicni[0],
             {QStringLiteral("na mesicnich danovych bonusech"), QStringLiteral("Duben roku: 2010"),
              QStringLiteral("vsem opravnenym zamestnancum 1 934 Kc"),
              QStringLiteral("objemu zaloh na dan 1 934 Kc"),
              QStringLiteral("vlastnich nancnich prostredku 0 Kc")});
    const QStringList rocni = vytvoritAExportovat(kDanBonusyRocni);
    ASSERT_EQ(rocni.size(), 1) << m_zpravy.join(u'|').toStdString();
    obsahuje(rocni[0], {QStringLiteral("na doplatku na danovem bonusu z rocniho zuctovani"),
                        QStringLiteral("Za zdanovaci obdobi3) 2009"),
                        QStringLiteral("vsem opravnenym zamestnancum 0 Kc")});

    for (const quint16 kod : {quint16(68), quint16(69)}) {
        SCOPED_TRACE(kod);
        const QString zprava = prazdnyExport(kod);
        EXPECT_TRUE(zprava.startsWith(
            QStringLiteral("Export sestavy <Příloha č. %1 k Vyúčtování").arg(kod - 65)))
            << zprava.toStdString();
        EXPECT_TRUE(zprava.endsWith(QStringLiteral("nebyl proveden."))) << zprava.toStdString();
    }
}

// The tax offices' code list does not ship with the program: the clerk types the office's
// number by hand on the firm's tax office page (after a first settlement made without it), and
// the settlement's electronic filing names that office as its target.
TEST_F(DanoveFormulareOknoTest, TheOfficesNumberTypedByHandIsTheTargetOfTheElectronicFiling)
{
    ASSERT_EQ(vytvoritAExportovat(kDanVyuctovani).size(), 4) << m_zpravy.join(u'|').toStdString();

    ASSERT_NO_FATAL_FAILURE(zvolit(44155));
    auto* stranka = dynamic_cast<CUiKOrgFin1Frm*>(okno()->GetViewWidget());
    ASSERT_NE(stranka, nullptr);
    vyckat([stranka] { return stranka->isVisible(); }, 2000);
    urednik::psat(stranka, orgdata::kIdCisloFU, QStringLiteral("451"));
    ASSERT_TRUE(stranka->ValidateAndSave());

    CUiVSestavView* view = urednik::vyberSestav(okno(), kFormulare);
    ASSERT_NE(view, nullptr);
    const QString slozka = m_folder.file(QStringLiteral("epo"));
    ASSERT_TRUE(QDir().mkpath(slozka));
    // The folder has no statements' folder yet: the clerk is asked whether to make it, says
    // Yes, and closes the message that names the year's folder.
    urednik::kliknoutSestavu(view, kDanVyuctovani);
    QString otazka;
    // The clerk's hands leave these windows to the answers below, so that the question is
    // answered here and in its turn.
    m_ruce->odpoved = [](QWidget*) { return true; };
    ModalAnswers odpovedi(20000);
    odpovedi
        .then(urednik::zadatSouborExportu(QDir(slozka).filePath(QStringLiteral("VYUCTOVANI.XML"))))
        .then([&otazka](QWidget* okno) {
            auto* box = qobject_cast<QMessageBox*>(okno);
            ASSERT_NE(box, nullptr) << okno->metaObject()->className();
            otazka = box->text();
            box->button(QMessageBox::Yes)->click();
        })
        .then([](QWidget* okno) { okno->close(); });
    EXPECT_TRUE(view->OnCommand(CUiVSestavView::kCmdExportXml));
    m_ruce->odpoved = nullptr;
    EXPECT_TRUE(odpovedi.allGiven()) << m_zpravy.join(u'|').toStdString();
    EXPECT_EQ(
        otazka,
        QStringLiteral("Zadaný adresář pro export\n<<%1>> neexistuje, přejete si ho vytvořit?")
            .arg(QDir::toNativeSeparators(QDir(slozka).filePath(QStringLiteral("EXPORT_EPO")))));
    // One filing of the office in the year's folder.
    const QDir rok(QDir(slozka).filePath(QStringLiteral("EXPORT_EPO/2010")));
    const QStringList soubory = rok.entryList(QDir::Files);
    ASSERT_EQ(soubory.size(), 1) << soubory.join(u' ').toStdString()
                                 << m_zpravy.join(u'|').toStdString();
    QFile soubor(rok.filePath(soubory.front()));
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
    QDomDocument dokument;
    ASSERT_TRUE(dokument.setContent(&soubor));
    const QDomElement vetaD =
        dokument.documentElement().firstChildElement().firstChildElement(QStringLiteral("VetaD"));
    ASSERT_FALSE(vetaD.isNull());
    EXPECT_EQ(vetaD.attribute(QStringLiteral("c_ufo_cil")), QStringLiteral("451"));
}

// The quarterly statistics P 1-04 from "Roční sestavy" for January to March, exported as its
// text files. By hand: three relations of a full working time each month, averaged over the
// quarter, 3 full-time equivalents and 3 persons; the wages 3 x (20 000 + 10 000 + 4 000) =
// 102 000 crowns; the figures are thousands with three decimals.
TEST_F(DanoveFormulareOknoTest, TheQuarterlyStatisticsOfTheClosedQuarter)
{
    CUiVSestavView* view = urednik::vyberSestav(okno(), kDanRocniSestavy);
    ASSERT_NE(view, nullptr);
    ASSERT_NO_FATAL_FAILURE(urednik::vytvoritSestavu(view, kDanP104));
    const QString soubor = m_folder.file(QStringLiteral("P_1-04.TXT"));
    ASSERT_NO_FATAL_FAILURE(urednik::exportovatDoSouboru(view, kDanP104, soubor, m_zpravy,
                                                         CUiVSestavView::kCmdExportXls));
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << m_zpravy.join(u'|').toStdString();
    const QStringList radky = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    for (const char* radek : {"102\t3,000", "106\t3,000", "107\t102,000", "108\t102,000"})
        EXPECT_TRUE(radky.contains(QString::fromLatin1(radek))) << radek << "\n"
                                                                << radky.join(u'|').toStdString();
}

} // namespace
