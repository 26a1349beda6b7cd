// The annual tax settlement of 2010 made in January 2011 for an employee who worked for another
// payer until October: the other payer's confirmation (the advances actually withheld and the
// bonuses it paid), the spouse with a ZTP/P card in some months, the studies of the first half
// year, a mortgage shared for half a year and the deductions typed into the settlement page as the
// clerk copies them from the employee's papers; the sheet's lines, the refund and January's pay
// slip that pays it out.

#include "PrvniRokFixture.h"
#include "UrednikVstup.h"
#include "app/CUiAppStav.h"
#include "common/CAoObdobi.h"
#include "common/CBoMzdaS.h"
#include "forms/CUiKHypotekaDlg.h"
#include "forms/CUiKRodprisDlg.h"
#include "forms/CUiKRzdPlatceDlg.h"
#include "forms/CUiKRzdZakladDlg.h"
#include "forms/CUiKZuctRok1Ppg.h"
#include "forms/CUiKZuctRok2Ppg.h"
#include "forms/CUiKZuctRokPsh.h"
#include "forms/CUiKZuctrokFrm.h"
#include "forms/CZuctRokTisk.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "ui/DlgItem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace dva_platci {

using namespace prvni_rok;

// Tomáš Horák, born on 14 March 1988 (8803140104 mod 11 = 0), a student until June 2010 (the
// studies' relief is his until he is 26), full time from 1 November 2010, his declaration
// signed, his daughter Anna (born on 20 June 2008) claimed.
const Osoba kHorak{
    QStringLiteral("880314/0104"),
    QStringLiteral("1"),
    QStringLiteral("Horák"),
    QStringLiteral("Tomáš"),
    {{QStringLiteral("Horáková"), QStringLiteral("Anna"), QStringLiteral("085620/1236")}},
    true,
    QString(),
    QStringLiteral("1.11.2010")};

// The edits of the settlement page that the form's header keeps to itself.
constexpr int kIdOdbory = 3185;
constexpr int kIdPenzpoj = 3170;
constexpr int kIdKzivpoj = 3178;

class ZuctovaniDvouPlatcuTest : public PrvniRokTest
{
protected:
    static QString text(QWidget* okno, int id)
    {
        auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(okno, id));
        return pole ? pole->text().remove(u' ') : QStringLiteral("<none>");
    }

    // The page's button clicked: it opens the modal window of the kind `Formular`, which `krok`
    // fills and closes.
    template <class Formular>
    void vyplnit(QWidget* stranka, int id, const std::function<void(Formular*)>& krok)
    {
        m_ruce->zpravy.clear();
        QAbstractButton* b = tlacitko(stranka, id);
        ASSERT_NE(b, nullptr) << id;
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << id;
        urednik::otevritAkci<Formular>(
            *m_ruce, [b] { QTest::mouseClick(b, Qt::LeftButton); }, krok);
    }

    // The month boxes of the relief dialog's row starting at `prvni`, months `od` to `do`,
    // ticked with the mouse.
    static void zaskrtnout(QWidget* dialog, int prvni, int od, int doMesice)
    {
        for (int m = od; m <= doMesice; ++m) {
            auto* box = qobject_cast<QCheckBox*>(GetDlgItem(dialog, prvni + m - 1));
            ASSERT_NE(box, nullptr) << m;
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
            EXPECT_TRUE(box->isChecked()) << m;
        }
    }

    // The employee hired in November 2010 at `plat` a month, November and December paid out,
    // and in January 2011 his settlement page of 2010 opened with the request ticked.
    void zacit(const Osoba& osoba, const QString& plat, CUiKZuctrokFrm*& form)
    {
        ASSERT_NO_FATAL_FAILURE(zalozitFirmu(QStringLiteral("Listopad"), CAoObdobi(11, 2010)));
        ASSERT_NO_FATAL_FAILURE(zadatPracovnika(osoba, false));
        ASSERT_NO_FATAL_FAILURE(urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), plat));
        ASSERT_NO_FATAL_FAILURE(vyuctovat());
        ASSERT_NO_FATAL_FAILURE(vyuctovat());
        ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(1, 2011));
        okno()->resize(1280, 1000);
        okno()->activateWindow();
        ASSERT_NO_FATAL_FAILURE(otevritZuctovani(osoba.prijmeni, form));
        ASSERT_EQ(form->GetRok(), 2010);
    }

    // The other payer's confirmation of January to October typed into the row offering a new
    // payer: income, premiums, advances and one more amount (`idNavic`).
    void jinyPlatce(CUiKZuctrokFrm* form, const QString& prijem, const QString& pojistne,
                    const QString& zaloha, int idNavic, const QString& navic)
    {
        ASSERT_NO_FATAL_FAILURE(vyplnit<CUiKRzdPlatceDlg>(
            form, CUiKZuctrokFrm::kIdPlatci[1][0], [&](CUiKRzdPlatceDlg* dlg) {
                psat(dlg, CUiKRzdZakladDlg::kIdPlatce, QStringLiteral("Lesy Brno s.r.o."));
                psat(dlg, CUiKRzdZakladDlg::kIdDic, QStringLiteral("CZ25512345"));
                vybrat(dlg, CUiKRzdZakladDlg::kIdMesicDo, QStringLiteral("Říjen"));
                psat(dlg, CUiKRzdZakladDlg::kIdZalPrijem, prijem);
                psat(dlg, CUiKRzdZakladDlg::kIdZalPojistne, pojistne);
                psat(dlg, CUiKRzdZakladDlg::kIdZaloha, zaloha);
                psat(dlg, idNavic, navic);
                m_ruce->stisknout(tlacitko(dlg, CUiXKontrolaDlg::kIdOk));
            }));
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    }

    // The wife, 805512/0007 (born on 12 May 1980, 8055120007 mod 11 = 0), claimed from the
    // month `od`, with the ZTP/P card from the month `ztppOd` (none when 0).
    void manzelka(CUiKZuctrokFrm* form, int od, int ztppOd)
    {
        ASSERT_NO_FATAL_FAILURE(vyplnit<CUiKRodprisDlg>(
            form, CUiKZuctrokFrm::kIdUlevy[CBoKZuctrokWiz::kSlotManzel][0],
            [&](CUiKRodprisDlg* dlg) {
                psat(dlg, CUiKRodprisDlg::kIdPrijmeni, QStringLiteral("Horáková"));
                psat(dlg, CUiKRodprisDlg::kIdJmeno, QStringLiteral("Eva"));
                psat(dlg, CUiKRodprisDlg::kIdRodCislo, QStringLiteral("805512/0007"));
                zaskrtnout(dlg, CUiKRodprisDlg::kIdPrvniUplatnit, od, 12);
                if (ztppOd != 0)
                    zaskrtnout(dlg, CUiKRodprisDlg::kIdPrvniZtpp, ztppOd, 12);
                m_ruce->stisknout(tlacitko(dlg, CUiXKontrolaDlg::kIdOk));
            }));
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    }

    // The computation sheet printed from the page's tool bar into the file `nazev`: its text.
    QString vytisknout(CUiKZuctrokFrm* form, const QString& nazev)
    {
        const QString pdf = m_folder.file(nazev);
        EXPECT_NE(form->GetTisk(), nullptr);
        if (!form->GetTisk())
            return {};
        form->GetTisk()->SetPdf(pdf);
        m_ruce->zpravy.clear();
        zvolit(CUiKZuctrokFrm::kCmdTisk);
        vyckat([&pdf] { return QFile::exists(pdf) && !QApplication::activeModalWidget(); });
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
        return strankyPdf(pdf).join(u'\n');
    }
};

} // namespace dva_platci

using namespace dva_platci;

TEST_F(ZuctovaniDvouPlatcuTest, TheOtherPayersBonusesAndTheSpousesCardReachTheRefundAndThePaySlip)
{
    using F = CUiKZuctrokFrm;
    // Horák at 20 000 a month. November and December 2010 by hand:
    //   employer's premiums 25 % and 9 % of 20 000          5 000 and 1 800
    //   super-gross base 26 800, advance 15 %                           4 020
    //   basic relief 2 070, child relief 967: withheld 4 020 - 3 037 =    983
    CUiKZuctrokFrm* form = nullptr;
    ASSERT_NO_FATAL_FAILURE(zacit(kHorak, QStringLiteral("20000"), form));

    // 1. The other payer's confirmation of 2010, January to October at 9 000 a month, his daughter
    // claimed there: income 90 000, premiums 34 % = 30 600; each month's advance of 15 % of
    // 12 100 (12 060 in whole hundreds up) = 1 815 was all taken by the basic relief of 2 070,
    // so nothing was withheld, and the child relief of 967 a month was paid as a bonus:
    // 10 x 967 = 9 670 (the confirmation's advances actually withheld 0, bonuses paid 9 670).
    ASSERT_NO_FATAL_FAILURE(jinyPlatce(form, QStringLiteral("90000"), QStringLiteral("30600"),
                                       QStringLiteral("0"), CUiKRzdZakladDlg::kIdDetiBonus,
                                       QStringLiteral("9670")));

    // 2. The wife, with no income since July, holding the ZTP/P card in November and
    // December.
    ASSERT_NO_FATAL_FAILURE(manzelka(form, 7, 11));

    // 3. His studies, January to June.
    ASSERT_NO_FATAL_FAILURE(vyplnit<CUiKRodprisDlg>(
        form, F::kIdUlevy[CBoKZuctrokWiz::kSlotStudium][0], [this](CUiKRodprisDlg* dlg) {
            psat(dlg, CUiKRodprisDlg::kIdSkola, QStringLiteral("Vysoká škola lesnická"));
            // The settlement's own months of the studies, a correction of what the payers
            // recorded (nothing).
            QAbstractButton* oprava = tlacitko(dlg, CUiKRodprisDlg::kIdOprava);
            EXPECT_NE(oprava, nullptr);
            if (oprava)
                QTest::mouseClick(oprava, Qt::LeftButton, {}, QPoint(6, oprava->height() / 2));
            zaskrtnout(dlg, CUiKRodprisDlg::kIdPrvniUplatnit, 1, 6);
            m_ruce->stisknout(tlacitko(dlg, CUiXKontrolaDlg::kIdOk));
        }));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();

    // 4. The deductions from his papers: gifts 1 200, union fees 2 500, pension insurance
    // 7 000, life insurance 3 000.
    psat(form, F::kIdDar, QStringLiteral("1200"));
    psat(form, kIdOdbory, QStringLiteral("2500"));
    psat(form, kIdPenzpoj, QStringLiteral("7000"));
    psat(form, kIdKzivpoj, QStringLiteral("3000"));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();

    // 5. The mortgage loan he and his wife took in July: the bank's confirmation gives 90 000
    // of interest paid in the six months, the two of them share it.
    ASSERT_NO_FATAL_FAILURE(
        vyplnit<CUiKHypotekaDlg>(form, F::kIdHypoteka, [this](CUiKHypotekaDlg* dlg) {
            psat(dlg, CUiKHypotekaDlg::kIdSmlouva, QStringLiteral("HU-2010-0715"));
            psat(dlg, CUiKHypotekaDlg::kIdBanka, QStringLiteral("Hypoteční banka"));
            QAbstractButton* vypocet = tlacitko(dlg, CUiKHypotekaDlg::kIdVypocet);
            EXPECT_NE(vypocet, nullptr);
            if (vypocet)
                QTest::mouseClick(vypocet, Qt::LeftButton, {}, QPoint(6, vypocet->height() / 2));
            psat(dlg, CUiKHypotekaDlg::kIdRocniCastka, QStringLiteral("90000"));
            psat(dlg, CUiKHypotekaDlg::kIdMesicu, QStringLiteral("6"));
            psat(dlg, CUiKHypotekaDlg::kIdUcastniku, QStringLiteral("2"));
            m_ruce->stisknout(tlacitko(dlg, CUiXKontrolaDlg::kIdOk));
        }));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();

    // The settlement of 2010 by hand (income tax act as in force in 2010):
    //   income 90 000 + 2 x 20 000 = 130 000; premiums 30 600 + 2 x 6 800 = 44 200
    //   base 174 200
    //   gifts 1 200 (at least 1 000, at most 10 % of 174 200)                     1 200
    //   union fees 2 500, at most 1.5 % of the income 130 000 = 1 950               1 950
    //   pension insurance 7 000 less 6 000                                          1 000
    //   life insurance                                                              3 000
    //   mortgage interest: his half of 90 000 = 45 000, within his half of the
    //     household's limit for six months, 300 000 x 6 / 12 / 2 = 75 000         45 000
    //   deductions 52 150; base 122 050, in whole hundreds down                   122 000
    //   tax 15 %                                                                   18 300
    //   reliefs: basic 24 840; spouse July to October 4 x 2 070 and with the card
    //     November and December 2 x 4 140 = 16 560; studies 6 x 335 = 2 010: 43 410,
    //     used as far as the tax goes, 18 300: tax after them                          0
    //   child relief 12 x 967 = 11 604, nothing left of the tax: all of it a bonus
    //     (the income reaches six minimum wages, 48 000)                          11 604
    //   advances 2 x 4 020 = 8 040, monthly reliefs 2 x 2 070 = 4 140: 3 900;
    //     child reliefs 2 x 967 = 1 934: withheld                                   1 966
    //   bonuses paid: the other payer's                                            9 670
    //   result 0 + 9 670 - 1 966 - 11 604 = -3 900: a refund of                    3 900
    EXPECT_EQ(text(form, F::kIdZakladDane), QStringLiteral("122000"));
    EXPECT_EQ(text(form, F::kIdDan), QStringLiteral("18300"));
    EXPECT_EQ(text(form, F::kIdBonus), QStringLiteral("11604"));
    EXPECT_EQ(text(form, F::kIdRozdil), QStringLiteral("3900"));

    // 6. "Provést zúčtování..." and the sheet's lines read before it is confirmed.
    std::map<int, QString> prvni;
    std::map<int, QString> druha;
    ASSERT_NO_FATAL_FAILURE(
        vyplnit<CUiKZuctRokPsh>(form, F::kIdProvest, [&](CUiKZuctRokPsh* sheet) {
            // Each page shown in turn, as the clerk reads it.
            QTabWidget* stranky = sheet->GetTabs();
            for (int i = 0; i < stranky->count(); ++i) {
                stranky->setCurrentIndex(i);
                QCoreApplication::processEvents();
            }
            QWidget* s = nullptr;
            QWidget* vypocet = nullptr;
            for (int i = 0; i < stranky->count(); ++i) {
                if (dynamic_cast<CUiKZuctRok1Ppg*>(stranky->widget(i)))
                    s = stranky->widget(i);
                if (dynamic_cast<CUiKZuctRok2Ppg*>(stranky->widget(i)))
                    vypocet = stranky->widget(i);
            }
            EXPECT_NE(s, nullptr);
            if (s)
                for (const int id :
                     {CUiKZuctRok1Ppg::kIdDilciZaklad, CUiKZuctRok1Ppg::kIdUroky,
                      CUiKZuctRok1Ppg::kIdDary, CUiKZuctRok1Ppg::kIdOdbory,
                      CUiKZuctRok1Ppg::kIdPenzijni, CUiKZuctRok1Ppg::kIdZivotni,
                      CUiKZuctRok1Ppg::kIdNezdanCelkem, CUiKZuctRok1Ppg::kIdZakladDane,
                      CUiKZuctRok1Ppg::kIdPoplatnik, CUiKZuctRok1Ppg::kIdManzel,
                      CUiKZuctRok1Ppg::kIdStudent, CUiKZuctRok1Ppg::kIdSlevyCelkem,
                      CUiKZuctRok1Ppg::kIdZvyhodneniCelkem})
                    prvni[id] = text(s, id);
            s = vypocet;
            EXPECT_NE(s, nullptr);
            if (s)
                for (const int id :
                     {CUiKZuctRok2Ppg::kIdDan, CUiKZuctRok2Ppg::kIdSlevaUplatnena,
                      CUiKZuctRok2Ppg::kIdDanPoSleve, CUiKZuctRok2Ppg::kIdSlevaDetiUplatnena,
                      CUiKZuctRok2Ppg::kIdDanPoSleveDeti, CUiKZuctRok2Ppg::kIdBonus,
                      CUiKZuctRok2Ppg::kIdZalohy, CUiKZuctRok2Ppg::kIdMesicniSlevy,
                      CUiKZuctRok2Ppg::kIdZalohyPoSleve, CUiKZuctRok2Ppg::kIdMesicniSlevyDeti,
                      CUiKZuctRok2Ppg::kIdZalohyPoSleveDeti, CUiKZuctRok2Ppg::kIdVyplaceneBonusy,
                      CUiKZuctRok2Ppg::kIdRozdil})
                    druha[id] = text(s, id);
            m_ruce->stisknout(tlacitko(sheet, CUiXKontrolaDlg::kIdOk));
        }));
    const std::map<int, QString> prvniRucne = {
        {CUiKZuctRok1Ppg::kIdDilciZaklad, QStringLiteral("174200")},
        {CUiKZuctRok1Ppg::kIdUroky, QStringLiteral("45000")},
        {CUiKZuctRok1Ppg::kIdDary, QStringLiteral("1200")},
        {CUiKZuctRok1Ppg::kIdOdbory, QStringLiteral("1950")},
        {CUiKZuctRok1Ppg::kIdPenzijni, QStringLiteral("1000")},
        {CUiKZuctRok1Ppg::kIdZivotni, QStringLiteral("3000")},
        {CUiKZuctRok1Ppg::kIdNezdanCelkem, QStringLiteral("52150")},
        {CUiKZuctRok1Ppg::kIdZakladDane, QStringLiteral("122000")},
        {CUiKZuctRok1Ppg::kIdPoplatnik, QStringLiteral("24840")},
        {CUiKZuctRok1Ppg::kIdManzel, QStringLiteral("16560")},
        {CUiKZuctRok1Ppg::kIdStudent, QStringLiteral("2010")},
        {CUiKZuctRok1Ppg::kIdSlevyCelkem, QStringLiteral("43410")},
        {CUiKZuctRok1Ppg::kIdZvyhodneniCelkem, QStringLiteral("11604")}};
    EXPECT_EQ(prvni, prvniRucne);
    const std::map<int, QString> druhaRucne = {
        {CUiKZuctRok2Ppg::kIdDan, QStringLiteral("18300")},
        {CUiKZuctRok2Ppg::kIdSlevaUplatnena, QStringLiteral("18300")},
        {CUiKZuctRok2Ppg::kIdDanPoSleve, QStringLiteral("0")},
        {CUiKZuctRok2Ppg::kIdSlevaDetiUplatnena, QStringLiteral("0")},
        {CUiKZuctRok2Ppg::kIdDanPoSleveDeti, QStringLiteral("0")},
        {CUiKZuctRok2Ppg::kIdBonus, QStringLiteral("11604")},
        {CUiKZuctRok2Ppg::kIdZalohy, QStringLiteral("8040")},
        {CUiKZuctRok2Ppg::kIdMesicniSlevy, QStringLiteral("4140")},
        {CUiKZuctRok2Ppg::kIdZalohyPoSleve, QStringLiteral("3900")},
        {CUiKZuctRok2Ppg::kIdMesicniSlevyDeti, QStringLiteral("1934")},
        {CUiKZuctRok2Ppg::kIdZalohyPoSleveDeti, QStringLiteral("1966")},
        {CUiKZuctRok2Ppg::kIdVyplaceneBonusy, QStringLiteral("9670")},
        {CUiKZuctRok2Ppg::kIdRozdil, QStringLiteral("3900")}};
    EXPECT_EQ(druha, druhaRucne);
    // The month's item holds the whole difference and, as its second count, the tax part that
    // the employer's settlement of advances reports as refunded (line 31 a) below): 1 966.
    CBoPracMes* leden = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef().GetPracMes();
    ASSERT_NE(leden, nullptr);
    const CBoMzdaS* polozka = leden->FindPolozka(0, 3013, 1);
    ASSERT_NE(polozka, nullptr);
    EXPECT_EQ(polozka->hodnota, -3900);
    EXPECT_EQ(polozka->pocdal, -1966);

    // 7. The computation sheet printed from the page's tool bar into a file read back.
    const QString vytisk = vytisknout(form, QStringLiteral("vypocet-dane-2010.pdf"));
    // Its lines by hand, as the form of 2010 numbers them; with a child claimed, line 22 stays
    // empty and lines 26 to 31 settle the tax and the bonus apart:
    //   21 advances withheld after all monthly reliefs 8 040 - 4 140 - 1 934 = 1 966;
    //   24 the child relief used of the tax after line 20: 0; 25 bonus 11 604 - 0;
    //   27 1 966 - 0 = 1 966 overpaid; 29 11 604 - 9 670 = 1 934 of bonus still due;
    //   30 1 966 + 1 934 = 3 900; 31 a) tax refunded 1 966, b) bonus paid 1 934.
    for (const char* radek : {"za zdanovaci obdobi 2010",
                              "Tomas Horak",
                              "1. Uhrn prijmu od vsech platcu 130 000",
                              "odst. 13 zakona) 44 200",
                              "(r. 1 + r. 2) 174 200",
                              "hodnota daru 1 200",
                              "uroky z uveru (uveru) 45 000",
                              "penzijni pripojisteni 1 000",
                              "zivotni pojisteni 3 000",
                              "odborove organizace 1 950",
                              "Nezdanitelne castky celkem 52 150",
                              "(zaokrouhleny na cele stovky Kc dolu) 122 000",
                              "12. Vypoctena dan 18 300",
                              "na poplatnika 24 840",
                              "na manzelku 16 560",
                              "ZTP/P 0",
                              "na budouci povolani 2 010",
                              "35ba zakona celkem 43 410",
                              "(castka musi byt >= 0) 0",
                              "(po sleve na dani) 1 966",
                              "23. Narok celkem 11 604",
                              "z toho sleva na dani 0",
                              "(r. 23 r. 24) 11 604",
                              "(r. 20 r. 24) 0",
                              "(r. 21 r. 26) + 1 966",
                              "od vsech platcu 9 670",
                              "(r. 25 r. 28) + 1 934",
                              "(r. 27 + r. 29) + 3 900",
                              "a) - preplatek na dani po sleve 1 966",
                              "b) - doplatek na danovem bonusu 1 934"})
        obsahuje(vytisk, QString::fromUtf8(radek), "computation");

    // 8. January 2011's pay slip pays the refund with the salary. January by hand, the 2011
    // rules, the daughter's claim ended with 2010:
    //   employee's premiums 6.5 % and 4.5 % of 20 000           1 300 and 900
    //   advance 15 % of 26 800 = 4 020 less the basic relief of 2011, 1 970   2 050
    //   net 20 000 - 2 200 - 2 050 = 15 750, with the refund 3 900           19 650
    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Horák")));
    const QStringList listek = urednik::radkyListku(okno());
    EXPECT_EQ(bunka(listek, QStringLiteral("Hrubá mzda"), 3), QStringLiteral("19 650"))
        << listek.join(u'\n').toStdString();
    // The refund stands on the slip as its own line of the tax, negative, beside the month's
    // advance withheld.
    EXPECT_EQ(bunka(listek, QStringLiteral("Sražená záloha"), 3), QStringLiteral("2 050"));
    EXPECT_EQ(bunka(listek, QStringLiteral("Roční zúčtování daně"), 3), QStringLiteral("-3 900"));
    // His holiday: 2010 brought 21 days worked in November and 22 in December, 43, under 60:
    // 43 / 21 = 2 twelfths of 20 days = 3.33, 3.5 to the half day; with the 20 days of 2011.
    EXPECT_EQ(bunka(listek, QStringLiteral("Nemoc"), 3), QStringLiteral("23,5 dne"));
}

// The same employee without children at 30 000 a month, the other payer's confirmation typed
// with the advances before the reliefs and the reliefs it granted, as the payer's dialog asks,
// and his wife claimed for the whole year.
TEST_F(ZuctovaniDvouPlatcuTest, TheOtherPayersReliefsTypedBesideItsAdvancesAreGrantedOnce)
{
    using F = CUiKZuctrokFrm;
    Osoba bezDeti = kHorak;
    bezDeti.deti.clear();
    CUiKZuctrokFrm* form = nullptr;
    ASSERT_NO_FATAL_FAILURE(zacit(bezDeti, QStringLiteral("30000"), form));

    // January to October at 30 000: income 300 000, premiums 34 % = 102 000; each month's
    // advance 15 % of 40 200 = 6 030, 60 300 in all, of which the basic relief 10 x 2 070 =
    // 20 700 was granted.
    ASSERT_NO_FATAL_FAILURE(jinyPlatce(form, QStringLiteral("300000"), QStringLiteral("102000"),
                                       QStringLiteral("60300"), CUiKRzdZakladDlg::kIdPoplSleva,
                                       QStringLiteral("20700")));
    ASSERT_NO_FATAL_FAILURE(manzelka(form, 1, 0));

    // By hand: income 300 000 + 2 x 30 000 = 360 000, premiums 102 000 + 2 x 10 200 = 122 400,
    // base 482 400; tax 15 % = 72 360; reliefs basic 24 840 and spouse 12 x 2 070 = 24 840:
    // tax after them 22 680. Advances 60 300 + 2 x 6 030 = 72 360, monthly reliefs 20 700 +
    // 2 x 2 070 = 24 840: withheld 47 520. Difference 22 680 - 47 520 = -24 840, the spouse's
    // relief refunded (the other payer's 20 700 is not granted a second time).
    EXPECT_EQ(text(form, F::kIdZakladDane), QStringLiteral("482400"));
    EXPECT_EQ(text(form, F::kIdDan), QStringLiteral("72360"));
    EXPECT_EQ(text(form, F::kIdZalohy), QStringLiteral("72360"));
    EXPECT_EQ(text(form, F::kIdRozdil), QStringLiteral("24840"));
    ASSERT_NO_FATAL_FAILURE(vyplnit<CUiKZuctRokPsh>(form, F::kIdProvest, [this](CUiKZuctRokPsh* s) {
        m_ruce->stisknout(tlacitko(s, CUiXKontrolaDlg::kIdOk));
    }));

    // Without a child the sheet settles on line 22: 47 520 withheld against 22 680 of tax.
    const QString vytisk = vytisknout(form, QStringLiteral("vypocet-dane-bez-deti.pdf"));
    for (const char* radek :
         {"na manzelku 24 840", "35ba zakona celkem 49 680", "(castka musi byt >= 0) 22 680",
          "(po sleve na dani) 47 520", "je-li r. 21 < 20 + 24 840"})
        obsahuje(vytisk, QString::fromUtf8(radek), "computation");

    // January 2011: premiums 1 950 and 1 350 of 30 000, advance 6 030 less 1 970 = 4 060,
    // net 30 000 - 3 300 - 4 060 = 22 640, with the refund 47 480.
    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Horák")));
    const QStringList listek = urednik::radkyListku(okno());
    EXPECT_EQ(bunka(listek, QStringLiteral("Roční zúčtování daně"), 3), QStringLiteral("-24 840"))
        << listek.join(u'\n').toStdString();
    EXPECT_EQ(bunka(listek, QStringLiteral("Hrubá mzda"), 3), QStringLiteral("47 480"));
}
