// The monthly items that the clerk's first walk through the lists leaves out, entered in the
// running program as the clerk enters them: the absences of the 2009 care and maternity rules,
// a deduction paid to another address or to an account, an entered tax, the day hours of the
// month's working time and the fund and hours worked typed by hand. Each goes through its
// window into the month of an employee of a firm made by the new-firm set-up, and the month is
// recomputed with it.

#include "SrazkaVstup.h"
#include "UrednikTest.h"
#include "UrednikVstup.h"
#include "app/CUiAppStav.h"
#include "app/CZulpas40Main.h"
#include "common/CAoAdresa.h"
#include "common/CAoBankSpojeni.h"
#include "common/CAoPomerKalendarS.h"
#include "common/CBoNeprS.h"
#include "common/CBoSrazkaS.h"
#include "forms/CBoKSlozPopis1Wiz.h"
#include "forms/CBoKXPuvazWiz.h"
#include "forms/CBoSlozPopisZapis.h"
#include "forms/CUiKDanpojDlg.h"
#include "forms/CUiKMesKalendDlg.h"
#include "forms/CUiKMzdaDlg.h"
#include "forms/CUiKNeprDlg.h"
#include "forms/CUiKNeprMAT09Dlg.h"
#include "forms/CUiKNeprOCR09Dlg.h"
#include "forms/CUiKOdpracDlg.h"
#include "forms/CUiKSlozPopisPsh.h"
#include "forms/CUiKSrazkaCilPpg.h"
#include "forms/CUiKSrazkaPsh.h"
#include "forms/CUiKTurnusDlg.h"
#include "forms/CUiKXPuvazFrm.h"
#include "ui/DlgItem.h"
#include "views/CUiSeznamyView.h"
#include "views/CUiSlozInsDlg.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace mesicni_polozky {

using namespace urednik;

void snimekOkna(QWidget* w, const QString& nazev)
{
    snimek(w, QStringLiteral("mesicni-polozky-") + nazev);
}

// A whole number of crowns as the lists show it ("21 229" or "-1 500").
int castka(const QString& text)
{
    return QString(text).remove(u' ').remove(QChar(0xA0)).toInt();
}

// Adam Absolon of the firm of three, with a forty-hour week and the monthly salary of 20 000
// typed into the wage list; January 2010 has 21 working days of 8 hours, the holiday of
// 1 January counted in, 168 hours.
class MesicniPolozkyTest : public UrednikTest
{
protected:
    void SetUp() override
    {
        UrednikTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(otevritSPlatem());
        ASSERT_EQ(platRadek(), QStringLiteral("Základní plat|Kč/měsíc|20 000|168:00|20 000|"));
    }

    void doplnitPomer(CBoMzdyStroj& s) override { tydenCtyricetHodin(s); }

    // The salary's row of the wage list.
    QString platRadek()
    {
        ukazat(CUiSeznamyView::kMzdy);
        const QStringList plat =
            radky(okno()->GetViewWidget()).filter(QStringLiteral("Základní plat|"));
        return plat.value(0);
    }

    // The row "Částka k výplatě" of the deduction list, split into its columns: the net wage in
    // the third, the amount paid out in the sixth.
    QStringList vyplata()
    {
        ukazat(CUiSeznamyView::kSrazky);
        const QStringList radek =
            radky(okno()->GetViewWidget()).filter(QStringLiteral("Částka k výplatě|"));
        EXPECT_EQ(radek.size(), 1) << radky(okno()->GetViewWidget()).join(u'\n').toStdString();
        return radek.value(0).split(u'|');
    }

    // The absences stored in the first relation's month, "code from to" each.
    QStringList nepritomnosti()
    {
        QStringList vysledek;
        for (const CBoNeprS& n : stroj().GetPracMes()->FindPomer(1)->m_neprit)
            vysledek << QString::number(n.kod) + u' ' + n.zacatek.Format(u"%d.%m.%Y") + u' ' +
                            n.konec.Format(u"%d.%m.%Y");
        return vysledek;
    }
};

// ---------------------------------------------------------------------------------------------
// Absences of the 2009 rules whose dialogs the first walk does not open: the code typed into the
// absence list, the dates into the dialog of its kind. Both are benefits of the insurance that
// the employer does not pay, so the month stores the one record as typed and the salary loses
// the hours of the working days inside it.
struct Nepritomnost
{
    const char* nazev;
    const char* kod;
    const char* od;
    const char* doDne;
    // The stored record, "code from to".
    const char* ulozeno;
    // The salary's row after the absence.
    const char* plat;
};

class Nepritomnost09Test : public MesicniPolozkyTest,
                           public ::testing::WithParamInterface<Nepritomnost>
{
};

TEST_P(Nepritomnost09Test, TheAbsenceIsTypedIntoItsDialogAndTheSalaryFollows)
{
    const Nepritomnost& n = GetParam();
    const QString kod = QString::fromLatin1(n.kod);
    CUiSeznamyView* nahrady = ukazat(CUiSeznamyView::kNahrady);
    ASSERT_NO_FATAL_FAILURE(vlozit(nahrady, kod, [&](QWidget* w) {
        const bool ocr = dynamic_cast<CUiKNeprOCR09Dlg*>(w) != nullptr;
        const bool mat = dynamic_cast<CUiKNeprMAT09Dlg*>(w) != nullptr;
        if (!ocr && !mat)
            return false;
        EXPECT_EQ(ocr, kod == QStringLiteral("2306"));
        psat(w, CUiKNeprOCR09Dlg::kIdOd, QString::fromLatin1(n.od));
        psat(w, CUiKNeprOCR09Dlg::kIdDo, QString::fromLatin1(n.doDne));
        psat(w, CUiKNeprOCR09Dlg::kIdDoklad, QStringLiteral("1234567"));
        snimekOkna(w, QString::fromLatin1(n.nazev));
        m_ruce->stisknout(tlacitko(w, CUiXKontrolaDlg::kIdOk));
        return true;
    }));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_EQ(nepritomnosti(), QStringList{QString::fromUtf8(n.ulozeno)})
        << radky(okno()->GetViewWidget()).join(u'\n').toStdString();
    EXPECT_EQ(platRadek(), QString::fromUtf8(n.plat));
}

// Care from Monday 11 to Friday 15 January 2010: 5 working days, 40 h away of the 168 h;
// 20 000 x 128 / 168 = 15 238.10, 15 238.
// Maternity from Monday 4 January 2010 to the month's end: the working days 4 to 29 January,
// four whole weeks of 5 days, 160 h; 8 h remain, those of the holiday of 1 January;
// 20 000 x 8 / 168 = 952.38, 952.
INSTANTIATE_TEST_SUITE_P(
    Dvakrat, Nepritomnost09Test,
    ::testing::Values(Nepritomnost{"osetrovne", "2306", "11.1.2010", "15.1.2010",
                                   "2306 11.01.2010 15.01.2010",
                                   "Základní plat|Kč/měsíc|20 000|128:00|15 238|"},
                      Nepritomnost{"materska", "2350", "4.1.2010", "31.1.2010",
                                   "2350 04.01.2010 31.01.2010",
                                   "Základní plat|Kč/měsíc|20 000|8:00|952|"}),
    [](const ::testing::TestParamInfo<Nepritomnost>& info) {
        return std::string(info.param.nazev);
    });

// ---------------------------------------------------------------------------------------------
// A deduction of 1 000 Kč (code 5002) paid to the employee's other address or to a bank
// account: the amount on the sheet's first page, the method on its payment page and the
// address or account typed there. The engine keeps the address or the account with the
// employee and the deduction points at it; the amount paid out is the net wage less 1 000.
struct Platba
{
    const char* nazev;
    const char* zpusob;
    // Control id and text typed on the payment page, in the order typed.
    QList<std::pair<int, const char*>> pole;
    qint32 kodZpusobu;
};

class PlatbaSrazkyTest : public MesicniPolozkyTest, public ::testing::WithParamInterface<Platba>
{
};

TEST_P(PlatbaSrazkyTest, TheDeductionIsPaidWhereTyped)
{
    const Platba& p = GetParam();
    CUiSeznamyView* srazky = ukazat(CUiSeznamyView::kSrazky);
    ASSERT_NO_FATAL_FAILURE(vlozit(srazky, QStringLiteral("5002"), [&](QWidget* w) {
        QList<std::pair<int, QString>> pole;
        for (const auto& [id, text] : p.pole)
            pole.append({id, QString::fromUtf8(text)});
        CUiKSrazkaPsh* arch =
            vyplnitSrazku(w, QStringLiteral("1000"), QString::fromUtf8(p.zpusob), pole);
        if (!arch)
            return false;
        snimekOkna(arch, QString::fromLatin1(p.nazev));
        m_ruce->stisknout(tlacitko(arch, CUiXKontrolaDlg::kIdOk));
        return true;
    }));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    const CBoSrazkaS* srazka = stroj().GetPracMes()->FindSrazkaPodleKodu(0, 5002, 1);
    ASSERT_NE(srazka, nullptr);
    EXPECT_EQ(srazka->zpusob, p.kodZpusobu);
    if (p.kodZpusobu == 3) {
        const CAoBankSpojeni* spojeni = stroj().GetBankSpojeni(srazka->cil);
        ASSERT_NE(spojeni, nullptr);
        EXPECT_EQ(spojeni->ucet, QStringLiteral("19-2000145399"));
        EXPECT_EQ(spojeni->ustav, QStringLiteral("0800"));
    } else {
        const CAoAdresa* adresa = stroj().GetAdresa(srazka->cil);
        ASSERT_NE(adresa, nullptr);
        EXPECT_EQ(adresa->obec, QStringLiteral("Jihlava"));
        EXPECT_EQ(adresa->ulice, QStringLiteral("Nová"));
        EXPECT_EQ(adresa->cisdom_hod, 7);
    }
    const QStringList radek = vyplata();
    ASSERT_GE(radek.size(), 6);
    EXPECT_EQ(castka(radek[5]), castka(radek[2]) - 1000) << radek.join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Dvakrat, PlatbaSrazkyTest,
                         ::testing::Values(Platba{"adresa",
                                                  "Na jinou adresu pracovníka",
                                                  {{CUiKSrazkaCilPpg::kIdObec, "Jihlava"},
                                                   {CUiKSrazkaCilPpg::kIdUlice, "Nová"},
                                                   {CUiKSrazkaCilPpg::kIdCisDom, "7"}},
                                                  2},
                                           Platba{"ucet",
                                                  "Na bankovní účet",
                                                  {{CUiKSrazkaCilPpg::kIdUcet, "19-2000145399"},
                                                   {CUiKSrazkaCilPpg::kIdUstav, "0800"}},
                                                  3}),
                         [](const ::testing::TestParamInfo<Platba>& info) {
                             return std::string(info.param.nazev);
                         });

// ---------------------------------------------------------------------------------------------
// An entered tax of 1 500 Kč (code 3010) typed into the tax list: the item is stored with its
// amount and withheld on top of the advance the month computes, so the net wage and the amount
// paid out fall by 1 500.
TEST_F(MesicniPolozkyTest, AnEnteredTaxIsWithheldFromTheNet)
{
    const QStringList pred = vyplata();
    ASSERT_GE(pred.size(), 6);
    CUiSeznamyView* dane = ukazat(CUiSeznamyView::kDane);
    ASSERT_NO_FATAL_FAILURE(vlozit(dane, QStringLiteral("3010"), [&](QWidget* w) {
        if (!dynamic_cast<CUiKDanpojDlg*>(w))
            return false;
        psat(w, CUiKDanpojDlg::kIdCastka, QStringLiteral("1500"));
        snimekOkna(w, QStringLiteral("zadana-dan"));
        m_ruce->stisknout(tlacitko(w, CUiXKontrolaDlg::kIdOk));
        return true;
    }));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    const CBoMzdaS* dan = stroj().GetPracMes()->FindPolozka(0, 3010, 1);
    ASSERT_NE(dan, nullptr);
    EXPECT_EQ(dan->hodnota, 1500);
    const QStringList po = vyplata();
    ASSERT_GE(po.size(), 6);
    EXPECT_EQ(castka(po[2]), castka(pred[2]) - 1500) << po.join(u'|').toStdString();
    EXPECT_EQ(castka(po[5]), castka(pred[5]) - 1500) << po.join(u'|').toStdString();
}

// ---------------------------------------------------------------------------------------------
// An item's sequence number is one byte. With 255 deductions 5002 and 255 entered taxes 3010 in
// the month, the next one typed into its window would wrap to an unnumbered item and the one
// after it collide with number 1: each is refused with a message, and the month keeps its 255
// items; the deduction's new payee address is not stored either.
TEST_F(MesicniPolozkyTest, TheItemAfterTheLastSequenceNumberOfItsCodeIsRefused)
{
    const QString zprava =
        QStringLiteral("Položku nelze přidat: pracovník má v měsíci již 255 položek této složky.");
    for (int i = 1; i <= 255; ++i) {
        CBoSrazkaS srazka;
        srazka.kod = 5002;
        srazka.sazba = 1;
        ASSERT_EQ(stroj().AddSrazka(srazka, nullptr, false, false), 0) << i;
        CBoMzdaS dan;
        dan.kod = 3010;
        dan.hodnota = 1;
        ASSERT_EQ(stroj().AddMzda(dan, nullptr, false, false), 0) << i;
    }
    const std::size_t adres = stroj().m_adresy.size();
    const auto pocet = [&](quint16 kod, bool srazky) {
        CBoPracMes& m = *stroj().GetPracMes();
        const auto kodu = [kod](const auto& seznam) {
            return std::count_if(seznam.begin(), seznam.end(),
                                 [kod](const CBoMzdaS& p) { return p.kod == kod; });
        };
        return int(srazky ? kodu(m.m_srazky) : kodu(m.m_dane));
    };
    ASSERT_EQ(pocet(5002, true), 255);
    ASSERT_EQ(pocet(3010, false), 255);

    ASSERT_NO_FATAL_FAILURE(vlozit(ukazat(CUiSeznamyView::kSrazky), QStringLiteral("5002"),
                                   [&](QWidget* w) { return srazkaNaAdresu(*m_ruce, w); }));
    EXPECT_EQ(m_ruce->zpravy, QStringList{zprava});
    EXPECT_EQ(pocet(5002, true), 255);
    EXPECT_EQ(stroj().GetPracMes()->FindSrazkaPodleKodu(0, 5002, 255)->sazba, 1);
    EXPECT_EQ(stroj().m_adresy.size(), adres);

    m_ruce->zpravy.clear();
    ASSERT_NO_FATAL_FAILURE(
        vlozit(ukazat(CUiSeznamyView::kDane), QStringLiteral("3010"), [&](QWidget* w) {
            if (!dynamic_cast<CUiKDanpojDlg*>(w))
                return false;
            psat(w, CUiKDanpojDlg::kIdCastka, QStringLiteral("1500"));
            m_ruce->stisknout(tlacitko(w, CUiXKontrolaDlg::kIdOk));
            return true;
        }));
    EXPECT_EQ(m_ruce->zpravy, QStringList{zprava});
    EXPECT_EQ(pocet(3010, false), 255);
    EXPECT_EQ(stroj().GetPracMes()->FindPolozka(0, 3010, 255)->hodnota, 1);
    EXPECT_EQ(stroj().GetPracMes()->FindPolozka(0, 3010, 1)->hodnota, 1);
}

// ---------------------------------------------------------------------------------------------
// The bonus 1100 gets the shortcut letter "O" in its component sheet; the wage list that the
// main window shows then inserts it with Ctrl+O: the wage item's form opens for 1100.
TEST_F(MesicniPolozkyTest, AShortcutLetterOfTheComponentSheetInsertsFromTheWageList)
{
    constexpr quint16 kOdmena = 1100;
    CAoPopisSlozka definice;
    ASSERT_TRUE(CBoCasovyStav::ProgramovyStav()->GetSlozkyStav().FindPopis(kOdmena, definice));
    {
        CUiKSlozPopisPsh sheet(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), kOdmena,
                               definice, CUiKSlozPopisPsh::kIdTitulek, 0, okno(), kontext());
        sheet.show();
        psat(&sheet.GetStranka1(), CBoKSlozPopis1Wiz::kIdKlavesa, QStringLiteral("O"));
        QTest::mouseClick(qobject_cast<QAbstractButton*>(GetDlgItem(&sheet, 1)), Qt::LeftButton);
        ASSERT_EQ(sheet.result(), 1);
        ASSERT_TRUE(CBoSlozPopisZapis(sheet.GetStranky()).UlozitSlozku());
    }

    CUiSeznamyView* mzdy = ukazat(CUiSeznamyView::kMzdy);
    ASSERT_NE(mzdy, nullptr);
    quint16 vkladany = 0;
    m_ruce->odpoved = [&](QWidget* w) {
        auto* dlg = dynamic_cast<CUiKMzdaDlg*>(w);
        if (!dlg || vkladany)
            return false;
        vkladany = dlg->GetKontroler().m_kod;
        m_ruce->zamitnout(dlg);
        return true;
    };
    // The sheet took the activation; the clerk is back in the main window.
    QApplication::setActiveWindow(okno());
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno()));
    mzdy->setFocus();
    QTest::keyClick(mzdy, Qt::Key_O, Qt::ControlModifier);
    vyckat([&] { return vkladany != 0 && !QApplication::activeModalWidget(); });
    m_ruce->odpoved = nullptr;
    EXPECT_EQ(vkladany, kOdmena);
}

// ---------------------------------------------------------------------------------------------
// The month's work load typed into the working-time form's month calendar: the clerk switches
// the relation to the rota schedule, opens "Kalendář..." and gives Saturday 2 January 6:15. The
// relation's calendar keeps 375 minutes for the day (6 x 60 + 15), and the salary's hours follow
// the month's fund, 168:00 + 6:15 = 174:15; the salary stays 20 000, the whole month being worked.
TEST_F(MesicniPolozkyTest, TheDayHoursOfTheMonthCalendarEnterTheFund)
{
    zvolit(44136);
    vyckat([] { return GetAppStav().GetActiveView() == 44136; });
    ASSERT_EQ(GetAppStav().GetActiveView(), 44136);
    auto* uvazky = dynamic_cast<CUiKXPuvazFrm*>(okno()->GetViewWidget());
    ASSERT_NE(uvazky, nullptr);
    vyckat([uvazky] { return uvazky->isVisible() && uvazky->height() > 0; });
    // The month's own day hours belong to a rota schedule.
    m_ruce->zpravy.clear();
    ASSERT_NO_FATAL_FAILURE(
        vybrat(uvazky, CUiKXPuvazFrm::kIdRozvrh, QStringLiteral("Turnus režim")));
    ASSERT_TRUE(GetDlgItem(uvazky, CUiKXPuvazFrm::kIdKalendar)->isVisible());
    ASSERT_TRUE(GetDlgItem(uvazky, CUiKXPuvazFrm::kIdKalendar)->isEnabled());
    bool hotovo = false;
    m_ruce->odpoved = [&](QWidget* w) {
        if (hotovo || !dynamic_cast<CUiKMesKalendDlg*>(w))
            return false;
        hotovo = true;
        // Friday the 1st is cell 4, Saturday the 2nd cell 5.
        psat(w, CUiKMesKalendDlg::kIdPrvniBunka + 5, QStringLiteral("6:15"));
        snimekOkna(w, QStringLiteral("kalendar"));
        m_ruce->stisknout(tlacitko(w, CUiXKontrolaDlg::kIdOk));
        return true;
    };
    QApplication::setActiveWindow(okno());
    QTest::mouseClick(tlacitko(uvazky, CUiKXPuvazFrm::kIdKalendar), Qt::LeftButton);
    vyckat([&] { return hotovo && !QApplication::activeModalWidget(); });
    m_ruce->odpoved = nullptr;
    ASSERT_TRUE(hotovo) << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    const CAoPomerKalendarS* kalendar = stroj().GetPracMes()->FindPomer(1)->GetKalendar();
    ASSERT_NE(kalendar, nullptr);
    EXPECT_EQ(kalendar->minden[1], 375);
    EXPECT_EQ(kalendar->minden[2], 0) << "Sunday the 3rd stays free";
    EXPECT_EQ(kalendar->minden[3], 480) << "Monday the 4th keeps its 8 hours";
    EXPECT_EQ(platRadek(), QStringLiteral("Základní plat|Kč/měsíc|20 000|174:15|20 000|"));
}

// The working-time page as the clerk leaves it for a rota of 12-hour shifts: "Turnus režim",
// then "Turnus..." with a 7-day rota from Monday 4 January, 12:00, 12:00, a day off, 11:00,
// 4:00 and two days off, laid over the whole month by "Tento měsíc" (so Friday the 1st is rota
// day 5). January 2010 then holds four Mondays, Tuesdays and Thursdays and five Fridays of his:
// 4 x 12 + 4 x 12 + 4 x 11 + 5 x 4 = 160 h, of which the 4 h of Friday 1 January, a public
// holiday, are not worked: 156 h to be worked. No decisive period of his (the last quarter of
// 2009), so the probable average is the salary over them: 20 000 / 156 = 128.205, 128.21.
class TurnusTest : public MesicniPolozkyTest
{
protected:
    void SetUp() override
    {
        MesicniPolozkyTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(zadatTurnus());
        EXPECT_EQ(platRadek(),
                  QStringLiteral("Základní plat|Kč/měsíc|20 000|%1|20 000|").arg(m_fond));
    }

    // The first Monday of the month, the rota's first day, and the hours of the month's shifts.
    QString m_pondeli = QStringLiteral("4");
    QString m_fond = QStringLiteral("160:00");

    void zadatTurnus()
    {
        zvolit(44136);
        vyckat([] { return GetAppStav().GetActiveView() == 44136; });
        ASSERT_EQ(GetAppStav().GetActiveView(), 44136);
        auto* uvazky = dynamic_cast<CUiKXPuvazFrm*>(okno()->GetViewWidget());
        ASSERT_NE(uvazky, nullptr);
        vyckat([uvazky] { return uvazky->isVisible() && uvazky->height() > 0; });
        m_ruce->zpravy.clear();
        ASSERT_NO_FATAL_FAILURE(
            vybrat(uvazky, CUiKXPuvazFrm::kIdRozvrh, QStringLiteral("Turnus režim")));
        bool hotovo = false;
        m_ruce->odpoved = [&](QWidget* w) {
            if (hotovo || !dynamic_cast<CUiKTurnusDlg*>(w))
                return false;
            hotovo = true;
            psat(w, CUiKTurnusDlg::kIdDelka, QStringLiteral("7"));
            psat(w, CUiKTurnusDlg::kIdZacatek, m_pondeli);
            const QStringList dny{QStringLiteral("12:00"),
                                  QStringLiteral("12:00"),
                                  QString(),
                                  QStringLiteral("11:00"),
                                  QStringLiteral("4:00"),
                                  QString(),
                                  QString()};
            for (int i = 0; i < dny.size(); ++i)
                psat(w, CUiKTurnusDlg::kIdPrvniDen + i, dny[i]);
            m_ruce->stisknout(tlacitko(w, CUiKTurnusDlg::kIdTentoMesic));
            return true;
        };
        QApplication::setActiveWindow(okno());
        QTest::mouseClick(tlacitko(uvazky, CUiKXPuvazFrm::kIdTurnus), Qt::LeftButton);
        vyckat([&] { return hotovo && !QApplication::activeModalWidget(); });
        m_ruce->odpoved = nullptr;
        ASSERT_TRUE(hotovo) << m_ruce->zpravy.join(u'|').toStdString();
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    }

    // Every line of the pay slip `ocekavane` names is on Absolon's pay slip.
    void listekObsahuje(const QStringList& ocekavane)
    {
        urednik::listekObsahuje(okno(), ocekavane);
    }
};

// Holiday from Thursday 14 to Monday 18 January typed by its code. By hand (Labour Code
// 262/2006 in its 2010 wording):
// - The holiday takes his shifts of 14, 15 and 18 January, 11 + 4 + 12 = 27 h (section 213: a
//   day of holiday is a shift of his schedule), three days; 20 - 3 = 17 left. The compensation
//   (section 222) 27 x 128.21 = 3 461.67, 3 462.
// - The salary is reduced once, by the holiday's hours: 20 000 x (160 - 27) / 160 = 16 625;
//   gross 20 087; worked 160 - 4 - 27 = 129 h, not worked 31 h. Social 6.5 % = 1 305.66,
//   1 306; health 13.5 % = 2 711.75, 2 712, his third 904; the employer's 25 % = 5 021.75,
//   5 022, and 2 712 - 904 = 1 808; super-gross 20 087 + 6 830 = 26 917, up to 27 000, 15 % =
//   4 050, less the taxpayer's 2 070 = 1 980; net 20 087 - 1 306 - 904 - 1 980 = 15 897.
TEST_F(TurnusTest, AHolidayOnTheRotasLongAndShortShiftsTakesTheirHours)
{
    ASSERT_NO_FATAL_FAILURE(
        vlozitDovolenou(*m_ruce, okno(), QStringLiteral("14.1.2010"), QStringLiteral("18.1.2010")));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    listekObsahuje({QStringLiteral("Odpracováno|129:00|Prům. výdělek|128,21"),
                    QStringLiteral("Neodpracováno|31:00|Dovolená čerpáno|3 dny"),
                    QStringLiteral("Nemoc||Zbývá z nároku|17 dnů"),
                    QStringLiteral("Základní plat|20 000|133:00|16 625"),
                    QStringLiteral("Dovolená  3[d]|[14-18]|27:00|3 462"),
                    QStringLiteral("Hrubá mzda|20 087|Čistá mzda|15 897"),
                    QStringLiteral("Daň zálohová|26 917||4 050"),
                    QStringLiteral("Sociální pojištění|20 087||1 306"),
                    QStringLiteral("Zdravotní pojištění|20 087||904")});
}

// Holiday typed from Friday 1 January, a public holiday on his 4-hour shift, to Monday 4
// January, his 12-hour shift. A public holiday is no day of holiday (the page's "Dovolená ve
// svátek" left clear), so the holiday is one day, 12 h, 12 x 128.21 = 1 538.52, 1 539; the
// public holiday stays paid by the salary: 20 000 x (160 - 12) / 160 = 18 500; gross 20 039;
// worked 160 - 4 - 12 = 144 h; 19 days left. Social 6.5 % = 1 302.54, 1 303; health 13.5 % =
// 2 705.27, 2 706, his third 902; the employer's 25 % = 5 009.75, 5 010, and 2 706 - 902 =
// 1 804; super-gross 26 853, up to 26 900, 15 % = 4 035 - 2 070 = 1 965; net 20 039 - 1 303 -
// 902 - 1 965 = 15 869.
TEST_F(TurnusTest, APublicHolidayInsideTheRotasHolidayIsNoDayOfIt)
{
    ASSERT_NO_FATAL_FAILURE(
        vlozitDovolenou(*m_ruce, okno(), QStringLiteral("1.1.2010"), QStringLiteral("4.1.2010")));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    listekObsahuje({QStringLiteral("Odpracováno|144:00|Prům. výdělek|128,21"),
                    QStringLiteral("Neodpracováno|16:00|Dovolená čerpáno|1 den"),
                    QStringLiteral("Nemoc||Zbývá z nároku|19 dnů"),
                    QStringLiteral("Základní plat|20 000|148:00|18 500"),
                    QStringLiteral("Dovolená  1[d]|[1-4]|12:00|1 539"),
                    QStringLiteral("Hrubá mzda|20 039|Čistá mzda|15 869")});
}

// January's holiday of 14 to 18 January closed, then Tuesday 2 to Thursday 4 February typed in
// February. By hand: the rota runs on into February from Monday the 1st, four of each of his
// shift days: 4 x 12 + 4 x 12 + 4 x 11 + 4 x 4 = 156 h, no public holiday; the average stays
// the probable one, 20 000 / 156 = 128.21. The holiday takes Tuesday 12 h and Thursday 11 h
// (Wednesday is his day off), 23 h, two days: 23 x 128.21 = 2 948.83, 2 949; the salary
// 20 000 x (156 - 23) / 156 = 17 051.28, 17 051; gross 20 000. Of January's 17 days left, 15
// remain. Social 1 300, health 900, super-gross 26 800, 15 % = 4 020 - 2 070 = 1 950; net
// 20 000 - 1 300 - 900 - 1 950 = 15 850.
TEST_F(TurnusTest, TheRotaAndTheHolidayLeftGoOnIntoTheNextMonth)
{
    ASSERT_NO_FATAL_FAILURE(
        vlozitDovolenou(*m_ruce, okno(), QStringLiteral("14.1.2010"), QStringLiteral("18.1.2010")));
    ASSERT_EQ(vyuctovat(*m_ruce, okno()), 1) << m_ruce->zpravy.join(u'|').toStdString();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    ASSERT_NO_FATAL_FAILURE(
        vlozitDovolenou(*m_ruce, okno(), QStringLiteral("2.2.2010"), QStringLiteral("4.2.2010")));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    listekObsahuje({QStringLiteral("|Útvar1|||Únor 2010"),
                    QStringLiteral("Fond  16 dnů|156:00|Plat základ|20 000"),
                    QStringLiteral("Odpracováno|133:00|Prům. výdělek|128,21"),
                    QStringLiteral("Neodpracováno|23:00|Dovolená čerpáno|2 dny"),
                    QStringLiteral("Nemoc||Zbývá z nároku|15 dnů"),
                    QStringLiteral("Základní plat|20 000|133:00|17 051"),
                    QStringLiteral("Dovolená  2[d]|[2-4]|23:00|2 949"),
                    QStringLiteral("Hrubá mzda|20 000|Čistá mzda|15 850")});
}

// The same rota in 2011, from Monday 3 January: five Mondays, four Tuesdays, Thursdays and
// Fridays, 5 x 12 + 4 x 12 + 4 x 11 + 4 x 4 = 168 h, no public holiday on a shift (1 January
// is a Saturday); the probable average 20 000 / 168 = 119.048, 119.05.
class Turnus2011Test : public TurnusTest
{
protected:
    Turnus2011Test()
    {
        m_rok = 2011;
        m_pondeli = QStringLiteral("3");
        m_fond = QStringLiteral("168:00");
    }
};

// Holiday from Thursday 13 to Monday 17 January 2011 (Labour Code 262/2006 in its 2011
// wording, the same sections 213 and 222 as in 2010): 11 + 4 + 12 = 27 h, three days, 17 left;
// 27 x 119.05 = 3 214.35, 3 214; the salary 20 000 x 141 / 168 = 16 785.71, 16 786; gross
// 20 000. Social 1 300, health 900; super-gross 26 800, 15 % = 4 020, less the taxpayer's
// relief of 2011, 23 640 / 12 = 1 970 (section 35ba (1) (a) of the Income Tax Act in its 2011
// wording): 2 050; net 20 000 - 1 300 - 900 - 2 050 = 15 750.
TEST_F(Turnus2011Test, AHolidayOnTheRotasShiftsIn2011)
{
    ASSERT_NO_FATAL_FAILURE(
        vlozitDovolenou(*m_ruce, okno(), QStringLiteral("13.1.2011"), QStringLiteral("17.1.2011")));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    listekObsahuje({QStringLiteral("Odpracováno|141:00|Prům. výdělek|119,05"),
                    QStringLiteral("Neodpracováno|27:00|Dovolená čerpáno|3 dny"),
                    QStringLiteral("Nemoc||Zbývá z nároku|17 dnů"),
                    QStringLiteral("Základní plat|20 000|141:00|16 786"),
                    QStringLiteral("Dovolená  3[d]|[13-17]|27:00|3 214"),
                    QStringLiteral("Hrubá mzda|20 000|Čistá mzda|15 750"),
                    QStringLiteral("Sražená záloha|||2 050")});
}

// The same holiday of 14 to 18 January with "1/2 dne" chosen for its last day, Monday's 12-hour
// shift. By hand: half a day is half of that day's shift, 6 h, so 11 + 4 + 6 = 21 h, 2.5 days,
// 17.5 left; 21 x 128.21 = 2 692.41, 2 692; the salary 20 000 x 139 / 160 = 17 375; gross
// 20 067. Social 6.5 % = 1 304.36, 1 305; health 13.5 % = 2 709.05, 2 710, his third 903.33,
// 904; the employer's 25 % = 5 016.75, 5 017, and 2 710 - 904 = 1 806; super-gross 26 890, up
// to 26 900, 15 % = 4 035 - 2 070 = 1 965; net 20 067 - 1 305 - 904 - 1 965 = 15 893.
TEST_F(TurnusTest, AHalfDayOnTheRotasLongShiftIsHalfOfThatShift)
{
    ASSERT_NO_FATAL_FAILURE(vlozitNepritomnost(
        *m_ruce, okno(), QStringLiteral("2000"), QStringLiteral("14.1.2010"),
        QStringLiteral("18.1.2010"),
        [](QWidget* w) { vybrat(w, CUiKNeprDlg::kIdPosledniDen, QStringLiteral("1/2 dne")); }));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    listekObsahuje({QStringLiteral("Odpracováno|135:00|Prům. výdělek|128,21"),
                    QStringLiteral("Neodpracováno|25:00|Dovolená čerpáno|2,5 dne"),
                    QStringLiteral("Nemoc||Zbývá z nároku|17,5 dne"),
                    QStringLiteral("Základní plat|20 000|139:00|17 375"),
                    QStringLiteral("Dovolená  2,5[d]|[14-18]|21:00|2 692"),
                    QStringLiteral("Hrubá mzda|20 067|Čistá mzda|15 893")});
}

// January's holiday of 14 to 18 January, then February and March closed on the rota, and in
// April a holiday from Tuesday 6 to Thursday 8 April. By hand (Labour Code 262/2006 in its 2010
// wording, sections 351 to 356: the salary for the time worked of the last quarter over its
// hours worked, the holiday's compensation and the public holiday's hours not counted):
// - January: the salary 16 625 for 129 h worked; February 20 000 for 156 h (4 x 12 + 4 x 12 +
//   4 x 11 + 4 x 4); March, from Monday the 1st, five Mondays and Tuesdays, four Thursdays and
//   Fridays, 60 + 60 + 44 + 16 = 180 h, 20 000. April's average: (16 625 + 20 000 + 20 000) /
//   (129 + 156 + 180) = 56 625 / 465 = 121.774, 121.77.
// - April: five Thursdays and Fridays, four Mondays and Tuesdays, 55 + 20 + 48 + 48 = 171 h;
//   the holiday takes Tuesday 12 h and Thursday 11 h, 23 h, two days, 23 x 121.77 = 2 800.71,
//   2 801; the salary 20 000 x 148 / 171 = 17 309.94, 17 310; gross 20 111; 17 - 2 = 15 left;
//   worked 171 - 12 (Easter Monday 5 April, his 12-hour shift) - 23 = 136 h. Social 6.5 % =
//   1 307.22, 1 308; health 13.5 % = 2 714.99, 2 715, his third 905; the employer's 25 % =
//   5 027.75, 5 028, and 2 715 - 905 = 1 810; super-gross 26 949, up to 27 000, 15 % = 4 050 -
//   2 070 = 1 980; net 20 111 - 1 308 - 905 - 1 980 = 15 918.
TEST_F(TurnusTest, TheNextQuartersAverageTakesTheRotasHoursWorked)
{
    ASSERT_NO_FATAL_FAILURE(
        vlozitDovolenou(*m_ruce, okno(), QStringLiteral("14.1.2010"), QStringLiteral("18.1.2010")));
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(vyuctovat(*m_ruce, okno()), 1) << i << m_ruce->zpravy.join(u'|').toStdString();
    ASSERT_NO_FATAL_FAILURE(otevritPracovnika(QStringLiteral("Absolon")));
    ASSERT_NO_FATAL_FAILURE(
        vlozitDovolenou(*m_ruce, okno(), QStringLiteral("6.4.2010"), QStringLiteral("8.4.2010")));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    listekObsahuje({QStringLiteral("|Útvar1|||Duben 2010"),
                    QStringLiteral("Odpracováno|136:00|Prům. výdělek|121,77"),
                    QStringLiteral("Nemoc||Zbývá z nároku|15 dnů"),
                    QStringLiteral("Základní plat|20 000|148:00|17 310"),
                    QStringLiteral("Dovolená  2[d]|[6-8]|23:00|2 801"),
                    QStringLiteral("Hrubá mzda|20 111|Čistá mzda|15 918")});
}

} // namespace mesicni_polozky
