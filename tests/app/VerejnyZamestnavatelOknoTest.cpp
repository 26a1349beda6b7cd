// A public employer's month entered in the running program as its clerk enters it: a tariff
// salary typed without a pay-scale table the program does not ship, the personal supplement as
// a percentage of it, and the month computed with both. Adam Absolon of the firm of three works
// a forty-hour week; January 2010 has 21 working days of 8 hours, the holiday of 1 January
// counted in, 168 hours.

#include "UrednikTest.h"
#include "UrednikVstup.h"
#include "app/CUiAppStav.h"
#include "common/CBoSrazkaS.h"
#include "forms/CBoKSrazkaWiz.h"
#include "forms/CUiKMzdaDlg.h"
#include "forms/CUiKSrazkaPsh.h"
#include "forms/CUiKSrazkaSrPpg.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoPracMes.h"
#include "ui/DlgItem.h"
#include "views/CUiSeznamyView.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace verejny_zamestnavatel {

using namespace urednik;

class VerejnyZamestnavatelTest : public UrednikTest
{
protected:
    void SetUp() override
    {
        UrednikTest::SetUp();
        if (HasFatalFailure())
            return;
        okno()->resize(1280, 1000);
        okno()->activateWindow();
        ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    }

    void doplnitPomer(CBoMzdyStroj& s) override { tydenCtyricetHodin(s); }

    // The item of `kod` typed into the wage list with no pay-scale table: the monthly amount
    // into "Měsíční sazba [Kč]", the percentage into "Sazba [%]" where the item has one.
    void vlozitBezTabulky(const QString& kod, const QString& castka, const QString& procento = {})
    {
        CUiSeznamyView* mzdy = ukazat(CUiSeznamyView::kMzdy);
        ASSERT_NE(mzdy, nullptr);
        EXPECT_TRUE(vlozitKodem(mzdy, kod, [&](QWidget* w) {
            if (!dynamic_cast<CUiKMzdaDlg*>(w))
                return false;
            // The relation has no tariff class, so the item opens without a table.
            auto* tabulka = qobject_cast<QComboBox*>(GetDlgItem(w, CUiKMzdaDlg::kIdTabulka));
            EXPECT_EQ(tabulka ? tabulka->currentText().trimmed() : QString(),
                      QStringLiteral("<Tabulka nezadána>"));
            psat(w, CUiKMzdaDlg::kIdHodnota, castka);
            if (!procento.isEmpty())
                psat(w, CUiKMzdaDlg::kIdProcento, procento);
            snimek(w, QStringLiteral("verejny-zamestnavatel-") + kod);
            m_ruce->stisknout(tlacitko(w, CUiXKontrolaDlg::kIdOk));
            return true;
        })) << kod.toStdString();
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    }

    // The rows of the wage list whose first column starts with `nazev`.
    QStringList radkyMezd(const QString& nazev)
    {
        ukazat(CUiSeznamyView::kMzdy);
        return radky(okno()->GetViewWidget()).filter(QRegularExpression(u'^' + nazev));
    }

    qint64 hodnota(quint16 kod)
    {
        qint64 suma = 0;
        for (const CBoMzdaS& m : stroj().GetPracMes()->m_dane)
            if (m.kod == kod && m.odkud == 0)
                suma += m.hodnota;
        return suma;
    }

    qint64 vyplata()
    {
        for (const CBoSrazkaS& s : stroj().GetPracMes()->m_srazky)
            if (s.kod == 5099 && s.odkud == 0)
                return s.hodnota;
        return -1;
    }
};

// "Tarifní plat" (1002) of 20 000 Kč typed without a table is kept and paid for the whole
// month; opened again, its form shows the amount typed. "Osobní příplatek (% z Tarifního
// platu)" (1020) of 10 % of the same 20 000 pays 2 000.
// Gross 22 000: social 6.5 % = 1 430; health 13.5 % = 2 970, the employee's third 990.
// Super-gross 22 000 x 1.34 = 29 480, up to 29 500; advance 15 % = 4 425, less the basic
// relief 2 070 = 2 355. Net 22 000 - 1 430 - 990 - 2 355 = 17 225.
TEST_F(VerejnyZamestnavatelTest, ATariffTypedWithoutATableAndItsSupplementInPercent)
{
    ASSERT_NO_FATAL_FAILURE(vlozitBezTabulky(QStringLiteral("1002"), QStringLiteral("20000")));
    EXPECT_EQ(radkyMezd(QStringLiteral("Tarifní plat")).value(0).split(u'|').value(4),
              QStringLiteral("20 000"))
        << radkyMezd(QStringLiteral("Tarifní plat")).join(u'\n').toStdString();
    QString zobrazeno;
    ASSERT_NO_FATAL_FAILURE(
        upravit(ukazat(CUiSeznamyView::kMzdy), QStringLiteral("Tarifní plat"), [&](QWidget* w) {
            if (!dynamic_cast<CUiKMzdaDlg*>(w))
                return false;
            auto* castka = qobject_cast<QLineEdit*>(GetDlgItem(w, CUiKMzdaDlg::kIdHodnota));
            zobrazeno = castka ? castka->text() : QString();
            m_ruce->stisknout(tlacitko(w, CUiXKontrolaDlg::kIdOk));
            return true;
        }));
    EXPECT_TRUE(zobrazeno.remove(u' ').remove(QChar(0xA0)).startsWith(QStringLiteral("20000")))
        << zobrazeno.toStdString();

    ASSERT_NO_FATAL_FAILURE(
        vlozitBezTabulky(QStringLiteral("1020"), QStringLiteral("20000"), QStringLiteral("10")));
    EXPECT_EQ(radkyMezd(QStringLiteral("Osobní příplatek")).value(0).split(u'|').value(4),
              QStringLiteral("2 000"))
        << radky(okno()->GetViewWidget()).join(u'\n').toStdString();

    EXPECT_EQ(hodnota(3004), 22000);
    EXPECT_EQ(hodnota(3016), 1430);
    EXPECT_EQ(hodnota(3025), 990);
    EXPECT_EQ(hodnota(3008), 4425);
    EXPECT_EQ(hodnota(3070), -2070);
    EXPECT_EQ(vyplata(), 17225);
}

// The personal supplement with 1 000 typed into "Měsíční sazba [Kč]" and "Sazba [%]" left
// empty would be 0 % of 1 000: the form refuses it with a message naming "Sazba [%]" and stays
// open with the 1 000 typed; with 10 % added it pays 10 % of 1 000 for the whole month, 100.
TEST_F(VerejnyZamestnavatelTest, ASupplementWithoutItsPercentageIsRefusedNamingTheField)
{
    CUiSeznamyView* mzdy = ukazat(CUiSeznamyView::kMzdy);
    ASSERT_NE(mzdy, nullptr);
    QStringList zpravy;
    QString castkaPotom;
    QString uvazek = QStringLiteral("<none>");
    EXPECT_TRUE(vlozitKodem(mzdy, QStringLiteral("1020"), [&](QWidget* w) {
        if (!dynamic_cast<CUiKMzdaDlg*>(w))
            return false;
        if (auto* popis = qobject_cast<QLabel*>(GetDlgItem(w, CUiKMzdaDlg::kIdSazbaUvazku)))
            uvazek = popis->text();
        if (m_ruce->zpravy.isEmpty()) {
            psat(w, CUiKMzdaDlg::kIdHodnota, QStringLiteral("1000"));
            m_ruce->stisknout(tlacitko(w, CUiXKontrolaDlg::kIdOk));
            return false;
        }
        zpravy = m_ruce->zpravy;
        auto* castka = qobject_cast<QLineEdit*>(GetDlgItem(w, CUiKMzdaDlg::kIdHodnota));
        castkaPotom = castka ? QString(castka->text()).remove(u' ').remove(QChar(0xA0)) : QString();
        psat(w, CUiKMzdaDlg::kIdProcento, QStringLiteral("10"));
        m_ruce->stisknout(tlacitko(w, CUiXKontrolaDlg::kIdOk));
        return true;
    }));
    ASSERT_EQ(zpravy.size(), 1) << zpravy.join(u'|').toStdString();
    EXPECT_TRUE(zpravy.value(0).contains(QStringLiteral("„Sazba [%]“")))
        << zpravy.value(0).toStdString();
    EXPECT_TRUE(castkaPotom.startsWith(QStringLiteral("1000"))) << castkaPotom.toStdString();
    // The tariff typed is that of a full-time job, which a part-timer's hours cut, as the
    // form says beside it.
    EXPECT_EQ(uvazek, QStringLiteral("Sazba je za plný pracovní úvazek."));
    EXPECT_EQ(radkyMezd(QStringLiteral("Osobní příplatek")).value(0).split(u'|').value(4),
              QStringLiteral("100"))
        << radky(okno()->GetViewWidget()).join(u'\n').toStdString();
}

// "Příplatek za vedení" (1514), the head's supplement (Labour Code 2010, section 124), is a
// monthly amount: typed as 3 000 into "Měsíční sazba [Kč]" beside the salary of 20 000, it
// pays 3 000 for the whole month. A week of unpaid leave, 11 to 15 January (5 shifts, 40 of
// the 168 hours), cuts it with the salary for the hours not worked: 3 000 x 128 / 168 =
// 2 285.71, 2 286; the salary 20 000 x 128 / 168 = 15 238.10, 15 238.
TEST_F(VerejnyZamestnavatelTest, TheManagementSupplementIsAMonthlyAmount)
{
    ASSERT_NO_FATAL_FAILURE(
        vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("20000")));
    ASSERT_NO_FATAL_FAILURE(
        vlozitMzdu(*m_ruce, okno(), QStringLiteral("1514"), QStringLiteral("3000")));
    EXPECT_EQ(radkyMezd(QStringLiteral("Příplatek za vedení")).value(0).split(u'|').value(4),
              QStringLiteral("3 000"))
        << radky(okno()->GetViewWidget()).join(u'\n').toStdString();
    EXPECT_EQ(hodnota(3004), 23000);

    ASSERT_NO_FATAL_FAILURE(vlozitNepritomnost(*m_ruce, okno(), QStringLiteral("2010"),
                                               QStringLiteral("11.1.2010"),
                                               QStringLiteral("15.1.2010")));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_EQ(radkyMezd(QStringLiteral("Příplatek za vedení")).value(0).split(u'|').value(4),
              QStringLiteral("2 286"))
        << radky(okno()->GetViewWidget()).join(u'\n').toStdString();
    EXPECT_EQ(hodnota(3004), 15238 + 2286);
}

// An enforcement order (5001, a court-ordered deduction) against a net wage of 8 010 Kč in
// January 2010: 9 000 Kč gross, social 585, health 405, the advance of the super-gross 12 100
// (1 815) used up by the basic relief. S = 3 126 + 4 598 = 7 724; two thirds of it, 5 149.33
// raised to 5 150, are protected; 8 010 - 5 150 = 2 860, rounded down to 2 859 divisible by
// three: a third of 953. A new order offers current maintenance first; choosing "Srážka ostatní"
// keeps the fields where they were. An ordinary claim of at most 2 000 a month takes the
// third, 953, as the sheet shows before it is confirmed; 8 010 - 953 = 7 057 is paid out.
TEST_F(VerejnyZamestnavatelTest, AnEnforcementOrderTakesTheThirdTheSheetShows)
{
    ASSERT_NO_FATAL_FAILURE(
        vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("9000")));
    ASSERT_EQ(vyplata(), 8010);
    QString druh, tretina, nezabavitelna;
    int poloha = -1, polohaPotom = -2;
    CUiSeznamyView* srazky = ukazat(CUiSeznamyView::kSrazky);
    ASSERT_NO_FATAL_FAILURE(vlozit(srazky, QStringLiteral("5001"), [&](QWidget* w) {
        auto* arch = dynamic_cast<CUiKSrazkaPsh*>(w);
        if (!arch)
            return false;
        QWidget* stranka = arch->GetTabs()->currentWidget();
        auto* druhy = qobject_cast<QComboBox*>(GetDlgItem(stranka, CBoKSrazkaWiz::kIdDruh));
        if (!druhy)
            return false;
        druh = druhy->currentText();
        poloha = druhy->mapTo(arch, QPoint()).y();
        vybrat(stranka, CBoKSrazkaWiz::kIdDruh, QStringLiteral("Srážka ostatní"));
        QApplication::processEvents();
        polohaPotom = druhy->mapTo(arch, QPoint()).y();
        vybrat(stranka, CBoKSrazkaWiz::kIdTrida, QStringLiteral("Výše maximální částky"));
        psat(stranka, CUiKSrazkaSrPpg::kIdSrazka, QStringLiteral("2000"));
        psat(stranka, CUiKSrazkaSrPpg::kIdCelkem, QStringLiteral("50000"));
        psat(stranka, 4163, QStringLiteral("1.12.2009")); // "Datum pořadí:"
        const auto text = [stranka](int id) {
            auto* pole = qobject_cast<QLineEdit*>(GetDlgItem(stranka, id));
            return pole ? QString(pole->text()).remove(u' ').remove(QChar(0xA0)) : QString();
        };
        nezabavitelna = text(4226);
        tretina = text(4167);
        snimek(arch, QStringLiteral("verejny-zamestnavatel-exekuce"));
        m_ruce->stisknout(tlacitko(arch, CUiXKontrolaDlg::kIdOk));
        return true;
    }));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_EQ(druh, QStringLiteral("Běžné výživné"));
    EXPECT_EQ(polohaPotom, poloha);
    EXPECT_TRUE(nezabavitelna.startsWith(QStringLiteral("5150"))) << nezabavitelna.toStdString();
    EXPECT_TRUE(tretina.startsWith(QStringLiteral("953"))) << tretina.toStdString();
    const CBoSrazkaS* exekuce = stroj().GetPracMes()->FindSrazkaPodleKodu(0, 5001, 1);
    ASSERT_NE(exekuce, nullptr);
    EXPECT_EQ(exekuce->hodnota, 953);
    EXPECT_EQ(vyplata(), 8010 - 953);
}

} // namespace verejny_zamestnavatel
