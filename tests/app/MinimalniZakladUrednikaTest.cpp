// The minimum health-insurance base of a part-time employee, made as the clerk makes it: the
// firm set up through the new-firm sequence, the employee at half of the firm's forty-hour week
// through "Nový pracovník", the salary typed into the wage list, a person whose insurance the
// state pays typed by the code 3014 into the tax and insurance list; the month's figures read
// from the lists and the health insurer's overview. The minimum base is the minimum wage of
// 2010 and 2011, 8 000, for the days of the month the employee is employed; the premium of the
// difference is the employee's alone (13.5 %), the rest of the premium shared 1 : 2 with the
// employer; each premium rounded up to a crown.

#include "PrvniRokFixture.h"
#include "UrednikRuce.h"
#include "UrednikVstup.h"
#include "forms/CUiKDanpojDlg.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace minimalni_zaklad {

using namespace prvni_rok;

class MinimalniZakladTest : public PrvniRokTest
{
protected:
    // The list of the view as the clerk reads it.
    QStringList seznam(int pohled)
    {
        ukazat(pohled);
        return radky(okno()->GetViewWidget());
    }

    // The employee's pay (her health base of the relation), the base of her health premium, the
    // top-up to the minimum, social premium, tax
    // base and net, each cell compared with the figure worked by hand; no top-up when `doplatek`
    // is empty.
    struct Mesic
    {
        QString plat, zdrZaklad, doplatek, zdravotni, socialni, prijem, vyplata;
    };

    void porovnat(const Mesic& m)
    {
        const QStringList mzdy = seznam(44140);
        const QStringList dane = seznam(44133);
        const QStringList srazky = seznam(44134);
        porovnatBunky({
            {&mzdy, QStringLiteral("Základní plat"), 4, m.plat},
            {&dane, QStringLiteral("Vyměřovací základ pro zdravotní pojištění"), 1, m.plat},
            {&dane, QStringLiteral("Zdravotní pojištění"), 1, m.zdrZaklad},
            {&dane, QStringLiteral("Zdravotní pojištění"), 6, m.zdravotni},
            {&dane, QStringLiteral("Sociální pojištění"), 6, m.socialni},
            {&dane, QStringLiteral("Zdanitelný příjem"), 2, m.prijem},
            {&srazky, QStringLiteral("Částka k výplatě"), 2, m.vyplata},
        });
        const QString doplatek =
            bunka(dane, QStringLiteral("Zdravotní pojištění - Minimální vyměřovací základ"), 1);
        EXPECT_EQ(doplatek, m.doplatek.isEmpty() ? QStringLiteral("?") : m.doplatek)
            << dane.join(u'\n').toStdString();
    }
};

// Jitka Dlouhá, at half of the firm's 40-hour week, her declaration signed.
Osoba dlouha(const QString& zacatek)
{
    Osoba o{QStringLiteral("856115/0103"),
            QStringLiteral("3"),
            QStringLiteral("Dlouhá"),
            QStringLiteral("Jitka"),
            {},
            true,
            QStringLiteral("50")};
    o.zacatek = zacatek;
    return o;
}

// January 2011, her employment begun on Monday 10 January, the salary 12 000 at half time.
// The fund: 21 working days (1 January a Saturday), 16 of them from the 10th, 4-hour shifts:
// 12 000 x 50 % x 64 / 84 = 4 571.43 -> 4 571. The minimum base for the 22 days of her
// employment of the 31: 8 000 x 22 / 31 = 5 677.42 -> 5 677, the top-up 5 677 - 4 571 = 1 106.
// Health: she pays a third of 13.5 % of 5 677 and the whole premium of the top-up, 4.5 % x
// 5 677 + 9 % x 1 106 = 255.47 + 99.54 = 355.01 -> 356; the whole premium 13.5 % x 5 677 =
// 766.40 -> 767. Social 6.5 % x 4 571 = 297.12 -> 298; the employer's 25 % = 1 142.75 -> 1 143.
// The tax base adds the employer's premiums on her pay: health 13.5 % x 4 571 = 617.09 -> 618,
// less her third 205.70 -> 206, 412; 4 571 + 1 143 + 412 = 6 126, up to 6 200, 15 % = 930, all
// taken by the relief of 2011 (1 970). Net 4 571 - 298 - 356 = 3 917.
// The insurer's overview of the month: one insured, the base 5 677, the premium 767.
TEST_F(MinimalniZakladTest, AStartOnTheTenthLowersTheMinimumForTheDaysBeforeIt)
{
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu(QStringLiteral("Leden"), CAoObdobi(1, 2011)));
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(dlouha(QStringLiteral("10.1.2011")), false));
    ASSERT_NO_FATAL_FAILURE(
        urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("12000")));
    porovnat({QStringLiteral("4 571"), QStringLiteral("5 677"), QStringLiteral("1 106"),
              QStringLiteral("356"), QStringLiteral("298"), QStringLiteral("6 126"),
              QStringLiteral("3 917")});

    const QString zp = pdf(kFormulare, 4, QStringLiteral("vzp-01.PDF")).join(u'\n');
    EXPECT_TRUE(zp.contains(QStringLiteral("Pocet zamestnancu pojistenych u VZP: 1")))
        << zp.toStdString();
    EXPECT_TRUE(
        zp.contains(QStringLiteral("Uhrn vymerovacich zakladu zamestnancu pojistenych u VZP: "
                                   "5 677")))
        << zp.toStdString();
    EXPECT_TRUE(zp.contains(QStringLiteral("Vyse pojistneho - soucet pojistneho zamestnancu "
                                           "pojistenych u ZP: 767")))
        << zp.toStdString();
}

// January 2010, a student whose insurance the state pays ("Nezaopatřené dítě", typed by the
// code 3014 into the tax and insurance list for the whole month): the minimum base does not
// apply to her. The salary 12 000 x 50 % = 6 000 is the health base; health 4.5 % x 6 000 =
// 270, the whole premium 810. Social 6.5 % = 390, the employer's 25 % = 1 500; the employer's
// health 810 - 270 = 540; the tax base 6 000 + 1 500 + 540 = 8 040, up to 8 100, 15 % = 1 215,
// taken by the relief of 2010 (2 070). Net 6 000 - 390 - 270 = 5 340.
TEST_F(MinimalniZakladTest, AStudentInsuredByTheStateHasNoMinimum)
{
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu());
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(dlouha(QStringLiteral("1.1.2010")), false));
    ASSERT_NO_FATAL_FAILURE(
        urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("12000")));
    CUiSeznamyView* dane = urednik::ukazat(okno(), CUiSeznamyView::kDane);
    ASSERT_NE(dane, nullptr);
    EXPECT_TRUE(
        urednik::vlozitKodem(*m_ruce, okno(), dane, QStringLiteral("3014"), [&](QWidget* w) {
            if (!dynamic_cast<CUiKDanpojDlg*>(w))
                return false;
            vybrat(w, CUiKDanpojDlg::kIdDuvod1, QStringLiteral("(G,F)"));
            psat(w, CUiKDanpojDlg::kIdOd1, QStringLiteral("1.1.2010"));
            psat(w, CUiKDanpojDlg::kIdDo1, QStringLiteral("31.1.2010"));
            m_ruce->stisknout(tlacitko(w, CUiXKontrolaDlg::kIdOk));
            return true;
        }));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    porovnat({QStringLiteral("6 000"),
              QStringLiteral("6 000"),
              {},
              QStringLiteral("270"),
              QStringLiteral("390"),
              QStringLiteral("8 040"),
              QStringLiteral("5 340")});
}

} // namespace minimalni_zaklad
