// Tax and insurance of employees whose data differ from the usual full-time wage, made as the
// clerk makes them: the firm set up through the new-firm sequence, the employee through "Nový
// pracovník", the reliefs ticked on the declaration page, the month's items typed into the wage
// list; the month's figures read from the lists the clerk reads. Rates of 2010 and 2011: social
// 6.5 % the employee, 25 % the employer; health 13.5 % of the base, a third of it the
// employee's, each premium rounded up to a crown; the tax base the gross with the employer's
// premiums, rounded up to a hundred, 15 %; the taxpayer's relief 2 070 a month in 2010 and
// 1 970 in 2011.

#include "PrvniRokFixture.h"
#include "UrednikRuce.h"
#include "UrednikVstup.h"
#include "forms/CUiKPracovFrm.h"
#include "forms/CUiKProhlaseniFrm.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "platform/COleDateTime.h"
#include "ui/CUiVyberZmenyZP.h"
#include "views/CUiVSestavView.h"

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace dan_poj_pripady {

using namespace prvni_rok;

// The month's figures the clerk reads: the social and health bases, each premium of the
// employee, the tax base and the amount paid out.
struct Cisla
{
    QString socZaklad, socialni, zdrZaklad, zdravotni, prijem, vyplata;
};

class DanPojPripadyTest : public PrvniRokTest
{
protected:
    QStringList seznam(int pohled)
    {
        ukazat(pohled);
        return radky(okno()->GetViewWidget());
    }

    void porovnat(const Cisla& m)
    {
        const QStringList dane = seznam(44133);
        const QStringList srazky = seznam(44134);
        porovnatBunky({
            {&dane, QStringLiteral("Vyměřovací základ pro sociální pojištění"), 1, m.socZaklad},
            {&dane, QStringLiteral("Sociální pojištění"), 6, m.socialni},
            {&dane, QStringLiteral("Vyměřovací základ pro zdravotní pojištění"), 1, m.zdrZaklad},
            {&dane, QStringLiteral("Zdravotní pojištění"), 6, m.zdravotni},
            {&dane, QStringLiteral("Zdanitelný příjem"), 2, m.prijem},
            {&srazky, QStringLiteral("Částka k výplatě"), 2, m.vyplata},
        });
    }

    // The open employee's declaration shown from the menu, `box` ticked (or, with `zaskrtnout`
    // false, unticked) with a click and the page left for the wage list.
    void zaskrtnoutUlevu(int box, bool zaskrtnout = true)
    {
        ASSERT_NO_FATAL_FAILURE(ukazat(44142));
        auto* form = dynamic_cast<CUiKProhlaseniFrm*>(okno()->GetViewWidget());
        ASSERT_NE(form, nullptr);
        auto* b = qobject_cast<QCheckBox*>(GetDlgItem(form, box));
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isVisible()) << box;
        ASSERT_EQ(b->isChecked(), !zaskrtnout) << box;
        QApplication::setActiveWindow(okno());
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, b->height() / 2));
        EXPECT_EQ(b->isChecked(), zaskrtnout) << box;
        m_ruce->zpravy.clear();
        ASSERT_NO_FATAL_FAILURE(ukazat(44140));
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    }

    // The open employee's old-age pension drawn from the day given, typed on his employee page.
    void zadatDuchod(int den, int mesic, int rok)
    {
        const QString od = QStringLiteral("%1.%2.%3").arg(den).arg(mesic).arg(rok);
        ASSERT_NO_FATAL_FAILURE(ukazat(CUiKPracovFrm::kCmd));
        auto* stranka = dynamic_cast<CUiKPracovFrm*>(okno()->GetViewWidget());
        ASSERT_NE(stranka, nullptr);
        m_ruce->zpravy.clear();
        psat(stranka, CUiKPracovFrm::kIdDuchodSplnil, od);
        psat(stranka, CUiKPracovFrm::kIdDuchodPobiraOd, od);
        ASSERT_NO_FATAL_FAILURE(
            vybrat(stranka, CUiKPracovFrm::kIdDruhDuchodu, QStringLiteral("starobní")));
        ASSERT_NO_FATAL_FAILURE(ukazat(44140));
        const CBoMzdyStroj& stroj = CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef();
        EXPECT_EQ(stroj.m_pracovnik.duchod_pob, COleDateTime(rok, mesic, den, 0, 0, 0));
    }
};

// A man employed full time from the first day of the firm's first month, his declaration
// signed: the `n`-th of the men of the test.
Osoba muz(int n, const QString& zacatek)
{
    static const char* const kRodnaCisla[] = {"600312/0002", "610415/0008", "620518/0003"};
    static const char* const kPrijmeni[] = {"Veselý", "Smutný", "Tichý"};
    Osoba o{QString::fromLatin1(kRodnaCisla[n]),
            QString::number(7 + n),
            QString::fromUtf8(kPrijmeni[n]),
            QStringLiteral("Karel"),
            {},
            true,
            QString()};
    o.zacatek = zacatek;
    return o;
}

// Josef Starý, born 5 November 1945, from `zacatek` at the share `uvazek` of the full time
// (empty for the full time), his declaration signed.
Osoba starsi(const QString& zacatek, const QString& uvazek)
{
    Osoba o{QStringLiteral("451105/123"),
            QStringLiteral("20"),
            QStringLiteral("Starý"),
            QStringLiteral("Josef"),
            {},
            true,
            uvazek};
    o.zacatek = zacatek;
    return o;
}

// A company car for private use, 1 % of its price of 450 000 a month, typed as the in-kind
// benefit of January 2010 beside the salary 20 000: taxed and, with the item "ke zdanění a
// pojištění", insured, but never paid out.
// Veselý, 1108 (taxed and insured): the bases 20 000 + 4 500 = 24 500; social 6.5 % =
// 1 592.50 -> 1 593, the employer's 25 % = 6 125; health 13.5 % = 3 307.50 -> 3 308, the
// employee's 4.5 % = 1 102.50 -> 1 103, the employer's 3 308 - 1 103 = 2 205. The tax base
// 24 500 + 6 125 + 2 205 = 32 830, up to 32 900, 15 % = 4 935, less 2 070 = 2 865; net 20 000
// - 1 593 - 1 103 - 2 865 = 14 439.
// Smutný, 1100 (taxed only): the bases 20 000; social 1 300, the employer's 5 000; health
// 2 700, the employee's 900, the employer's 1 800; the tax base 24 500 + 5 000 + 1 800 =
// 31 300, 15 % = 4 695, less 2 070 = 2 625; net 20 000 - 1 300 - 900 - 2 625 = 15 175.
// The month's overviews of the firm: the bases 24 500 + 20 000 = 44 500; health 3 308 +
// 2 700 = 6 008; social 31.5 % of each base, 7 718 + 6 300 = 14 018.
TEST_F(DanPojPripadyTest, ACompanyCarIsTaxedAndInsuredButNotPaidOut)
{
    const std::pair<QString, Cisla> pripady[] = {
        {QStringLiteral("1108"),
         {QStringLiteral("24 500"), QStringLiteral("1 593"), QStringLiteral("24 500"),
          QStringLiteral("1 103"), QStringLiteral("32 830"), QStringLiteral("14 439")}},
        {QStringLiteral("1100"),
         {QStringLiteral("20 000"), QStringLiteral("1 300"), QStringLiteral("20 000"),
          QStringLiteral("900"), QStringLiteral("31 300"), QStringLiteral("15 175")}},
    };
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu());
    for (int i = 0; i < 2; ++i) {
        ASSERT_NO_FATAL_FAILURE(zadatPracovnika(muz(i, QStringLiteral("1.1.2010")), false));
        ASSERT_NO_FATAL_FAILURE(
            urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("20000")));
        ASSERT_NO_FATAL_FAILURE(
            urednik::vlozitMzdu(*m_ruce, okno(), pripady[i].first, QStringLiteral("4500")));
    }
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(pripady[i].first.toStdString());
        ASSERT_NO_FATAL_FAILURE(nacist(muz(i, {}).prijmeni));
        porovnat(pripady[i].second);
    }
    const QString zp = pdf(kFormulare, 4, QStringLiteral("zp-01.PDF")).join(u'\n');
    for (const QString& radek : {QStringLiteral("zakladu zamestnancu pojistenych u VZP: 44 500"),
                                 QStringLiteral("pojistenych u ZP: 6 008")})
        EXPECT_TRUE(zp.contains(radek)) << radek.toStdString() << "\n" << zp.toStdString();
    const QString cssz = pdf(kFormulare, 80, QStringLiteral("cssz-01.PDF")).join(u'\n');
    EXPECT_TRUE(cssz.contains(
        QStringLiteral("1. Pojistne na nemocenske a duchodove pojisteni 44 500 Kc 14 018 Kc")))
        << cssz.toStdString();
}

// Reliefs of disabled employees ticked on their declarations, the salary 20 000 of January
// 2010: social 1 300, health 900 (the whole 2 700, the employer's 1 800), the tax base 20 000 +
// 5 000 + 1 800 = 26 800, 15 % = 4 020, less the taxpayer's 2 070 = 1 950 and less the monthly
// relief of the disability: the first or second degree 210 -> 1 740, net 17 800 - 1 740 =
// 16 060; the third degree 420 -> 1 530, net 16 270; the ZTP/P card 1 345 -> 605, net 17 195.
TEST_F(DanPojPripadyTest, EachDisabilityReliefLowersTheAdvanceByItsMonthlyAmount)
{
    const std::pair<int, QString> pripady[] = {
        {CUiKProhlaseniFrm::kIdInvalidita12, QStringLiteral("16 060")},
        {CUiKProhlaseniFrm::kIdInvalidita3, QStringLiteral("16 270")},
        {CUiKProhlaseniFrm::kIdZtpp, QStringLiteral("17 195")},
    };
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu());
    for (int i = 0; i < 3; ++i) {
        ASSERT_NO_FATAL_FAILURE(zadatPracovnika(muz(i, QStringLiteral("1.1.2010")), false));
        ASSERT_NO_FATAL_FAILURE(zaskrtnoutUlevu(pripady[i].first));
        ASSERT_NO_FATAL_FAILURE(
            urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("20000")));
    }
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(pripady[i].first);
        ASSERT_NO_FATAL_FAILURE(nacist(muz(i, {}).prijmeni));
        porovnat({QStringLiteral("20 000"), QStringLiteral("1 300"), QStringLiteral("20 000"),
                  QStringLiteral("900"), QStringLiteral("26 800"), pripady[i].second});
    }
    // January paid out, the confirmation of taxable income of the third degree's employee: the
    // base 26 800, the advance 1 530 and the relief's month with its degree.
    ASSERT_NO_FATAL_FAILURE(vyuctovat());
    const QString potvrzeni = pdf(kRocni, 14, QStringLiteral("prijmy-01.PDF"))
                                  .filter(QStringLiteral("Karel Smutny"))
                                  .value(0);
    for (const QString& radek :
         {QStringLiteral("(r. 2 + r. 4 + r. 5 + r. 6 + r. 7) 26 800"),
          QStringLiteral("(r. 9 + r. 10 + r. 11) 1 530"), QStringLiteral("1 invalidita 3. stupne")})
        EXPECT_TRUE(potvrzeni.contains(radek)) << radek.toStdString() << "\n"
                                               << potvrzeni.toStdString();
}

// Josef Starý, born 5 November 1945, at half of the firm's week from 1 January 2010, the
// salary 6 000: 3 000 in January. His old-age pension is drawn from Saturday 16 January 2010,
// as typed on his employee page ("Důchod splnil:", "pobírá od:", "Druh důchodu:"). From that
// day the state pays his health insurance as well, so the minimum base 8 000 counts only the
// 15 days before it: 8 000 x 15 / 31 = 3 870.97 -> 3 871, the top-up 871. Health 4.5 % x
// 3 871 + 9 % x 871 = 174.20 + 78.39 = 252.59 -> 253. Social 6.5 % x 3 000 = 195 (a working
// pensioner pays his pension and sickness premium in full), the employer's 25 % = 750. The
// tax base 3 000 + 750 + 270 (13.5 % x 3 000 = 405 less his third 135) = 4 020, up to 4 100,
// 15 % = 615, all of it taken by the taxpayer's relief of 2010 (2 070), which the pension does
// not take away; net 3 000 - 195 - 253 = 2 552.
TEST_F(DanPojPripadyTest, AnOldAgePensionersMinimumBaseEndsWhenHisPensionBeginsAndHeKeepsTheRelief)
{
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu());
    Osoba stary = starsi(QStringLiteral("1.1.2010"), QStringLiteral("50"));
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(stary, false));
    ASSERT_NO_FATAL_FAILURE(zadatDuchod(16, 1, 2010));
    ASSERT_NO_FATAL_FAILURE(
        urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("6000")));
    porovnat({QStringLiteral("3 000"), QStringLiteral("195"), QStringLiteral("3 000"),
              QStringLiteral("253"), QStringLiteral("4 020"), QStringLiteral("2 552")});
    EXPECT_EQ(bunka(seznam(44133), QStringLiteral("Zdravotní pojištění"), 1),
              QStringLiteral("3 871"));
}

// Josef Starý again, drawing his old-age pension since 1 January 2009, full time at 20 000 in
// January 2011: his declaration signed without the taxpayer's relief, which the clerk unticks.
// Social 1 300, health 900, the tax base 20 000 + 5 000 + 1 800 = 26 800, 15 % = 4 020, the
// advance in full; net 17 800 - 4 020 = 13 780. January paid out, his confirmation of taxable
// income gives the base 26 800, the advance 4 020 and January as a month of the signed
// declaration.
TEST_F(DanPojPripadyTest, APensionersDeclarationWithoutTheTaxpayersReliefTakesTheWholeAdvance)
{
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu(QStringLiteral("Leden"), CAoObdobi(1, 2011)));
    Osoba stary = starsi(QStringLiteral("1.1.2011"), QString());
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(stary, false));
    ASSERT_NO_FATAL_FAILURE(zadatDuchod(1, 1, 2009));
    ASSERT_NO_FATAL_FAILURE(zaskrtnoutUlevu(CUiKProhlaseniFrm::kIdPoplatnik, false));
    ASSERT_NO_FATAL_FAILURE(
        urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("20000")));
    porovnat({QStringLiteral("20 000"), QStringLiteral("1 300"), QStringLiteral("20 000"),
              QStringLiteral("900"), QStringLiteral("26 800"), QStringLiteral("13 780")});
    ASSERT_NO_FATAL_FAILURE(vyuctovat());
    const QString potvrzeni = pdf(kRocni, 14, QStringLiteral("prijmy-01.PDF"))
                                  .filter(QStringLiteral("Josef Stary"))
                                  .value(0);
    for (const QString& radek :
         {QStringLiteral("- na tyto mesice zdanovaciho obdobi (ciselne oznaceni)3) 1 1."),
          QStringLiteral("(r. 2 + r. 4 + r. 5 + r. 6 + r. 7) 26 800"),
          QStringLiteral("(r. 9 + r. 10 + r. 11) 4 020")})
        EXPECT_TRUE(potvrzeni.contains(radek)) << radek.toStdString() << "\n"
                                               << potvrzeni.toStdString();
}

// Karel Veselý at VZP from 1 June 2010, the firm's first month, 20 000 a month; June paid out,
// in July the clerk adds the insurer OZP with "Nový..." on his health insurance page, his
// change at the start of the third quarter. The insurers' notices printed for the days of June
// and July: VZP's sheet of June registers him on 1 June and deregisters him on 30 June, the
// last day before the change; OZP's sheet of July registers him on 1 July. July's premium is
// OZP's: 13.5 % x 20 000 = 2 700.
TEST_F(DanPojPripadyTest, AChangeOfInsurerFromJulyIsNotifiedToBothInsurers)
{
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu(QStringLiteral("Červen"), CAoObdobi(6, 2010)));
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(muz(0, QStringLiteral("1.6.2010")), false));
    ASSERT_NO_FATAL_FAILURE(
        urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("20000")));
    ASSERT_NO_FATAL_FAILURE(vyuctovat());

    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Veselý")));
    ASSERT_NO_FATAL_FAILURE(pridatOzp());
    ASSERT_NO_FATAL_FAILURE(ukazat(44140));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    EXPECT_EQ(bunka(seznam(44133), QStringLiteral("Zdravotní pojišťovna"), 1),
              QStringLiteral("(207) OZP"));

    // The notices' report created for the days from 1 June to 31 July.
    ASSERT_NO_FATAL_FAILURE(ukazat(kFormulare));
    auto* view = dynamic_cast<CUiVSestavView*>(okno()->GetViewWidget());
    ASSERT_NE(view, nullptr);
    ASSERT_NO_FATAL_FAILURE(urednik::kliknoutSestavu(view, 28));
    bool zvoleno = false;
    m_ruce->odpoved = [&](QWidget* w) {
        auto* dny = qobject_cast<CUiVyberZmenyZP*>(w);
        if (!dny || zvoleno)
            return false;
        zvoleno = true;
        auto* obdobi = qobject_cast<QRadioButton*>(GetDlgItem(dny, CUiVyberZmenyZP::kIdcObdobi));
        EXPECT_NE(obdobi, nullptr);
        if (obdobi)
            QTest::mouseClick(obdobi, Qt::LeftButton, {}, QPoint(5, obdobi->height() / 2));
        psat(dny, CUiVyberZmenyZP::kIdcOd, QStringLiteral("1.6.2010"));
        psat(dny, CUiVyberZmenyZP::kIdcDo, QStringLiteral("31.7.2010"));
        m_ruce->stisknout(tlacitko(dny, CUiVyberZmenyZP::kIdcOk));
        return true;
    };
    ASSERT_NO_FATAL_FAILURE(zvolit(CUiVSestavView::kCmdVytvoritFirma));
    vyckat([] { return QApplication::activeModalWidget() == nullptr; }, 20000);
    m_ruce->odpoved = nullptr;
    ASSERT_TRUE(zvoleno);
    const QStringList listy =
        strankyPdf(exportovat(CUiVSestavView::kCmdExportPdf, 28, QStringLiteral("zmeny.PDF")));
    const QString vzp = listy.filter(QStringLiteral("Kod 111 mesic/rok Cerven 2010")).value(0);
    const QString ozp = listy.filter(QStringLiteral("Kod 207 mesic/rok Cervenec 2010")).value(0);
    for (const auto& [list, radek] :
         {std::pair{vzp, QStringLiteral("P 6003120002 Vesely Karel 1 6 2010")},
          std::pair{vzp, QStringLiteral("O 6003120002 Vesely Karel 30 6 2010")},
          std::pair{ozp, QStringLiteral("P 6003120002 Vesely Karel 1 7 2010")}})
        EXPECT_EQ(list.count(radek), 1) << radek.toStdString() << "\n"
                                        << listy.join(u'\n').toStdString();
    const QString prehled = pdf(kFormulare, 4, QStringLiteral("zp-07.PDF")).join(u'\n');
    for (const QString& radek : {QStringLiteral("Pocet zamestnancu pojistenych u OZP: 1"),
                                 QStringLiteral("pojistenych u ZP: 2 700")})
        EXPECT_TRUE(prehled.contains(radek)) << radek.toStdString() << "\n"
                                             << prehled.toStdString();
}

} // namespace dan_poj_pripady
