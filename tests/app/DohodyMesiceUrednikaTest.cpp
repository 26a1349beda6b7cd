// One agreement of a person in a month, made as the clerk makes it: the firm set up through
// "Nová firma", the person through "Nový pracovník" with the agreement as his relation, its
// reward typed by its code into the wage list and an incapacity into the compensations; the
// month computed by the program and read from its lists, its pay slip and the insurers'
// overviews. Every figure is worked out by hand from the rules of its year.

#include "PrvniRokFixture.h"
#include "common/CAoObdobi.h"
#include "forms/CUiKMzdaDlg.h"
#include "forms/CUiKNeprNemoc09Dlg.h"
#include "forms/CUiKProhlaseniFrm.h"
#include "forms/CUiXKontrolaDlg.h"
#include "forms/OrgdataOvladace.h"
#include "views/CUiSeznamyView.h"

#include <QDomDocument>
#include <QDomElement>
#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace dohody_mesice {

using namespace prvni_rok;

const QString kDpp = QStringLiteral("dohoda o provedení práce");
const QString kDppCinnost = QStringLiteral("X - Dohoda o provedení práce");
const QString kDpc = QStringLiteral("dohoda o pracovní činnosti");
const QString kDpcCinnost = QStringLiteral("A - dohoda o pracovní činnosti");

// Petr Král on an agreement from 1 January of `rok` (to `konec` when given); without his
// declaration signed the box of the withholding tax of a small income is ticked.
Osoba kral(int rok, const QString& druh, const QString& cinnost, bool podepsal,
           const QString& konec = {}, const QString& prumer = {})
{
    return Osoba{QStringLiteral("790101/0106"),
                 QStringLiteral("5"),
                 QStringLiteral("Král"),
                 QStringLiteral("Petr"),
                 {},
                 podepsal,
                 QString(),
                 QStringLiteral("1.1.%1").arg(rok),
                 druh,
                 cinnost,
                 podepsal ? CUiKProhlaseniFrm::kIdZalohova : CUiKProhlaseniFrm::kIdSrazkova,
                 konec,
                 prumer};
}

// The month as the lists show it: the employee's social and health premiums, the health
// base after the minimum, the withholding tax, the advance before the relief ("?" where
// the list has no such row) and the amount paid out.
struct MesicDohody
{
    QString socialni, zdravotni, zakladZdr, srazkova, zaloha, vyplata;
};

class DohodyMesiceTest : public PrvniRokTest
{
protected:
    // The firm processed from January of `rok`, the person entered, the agreement's reward
    // of the month typed by its code into his wage list.
    void zadat(int rok, const Osoba& osoba, const QString& kod, const QString& odmena,
               const std::function<void()>& poFirme = {})
    {
        ASSERT_NO_FATAL_FAILURE(zalozitFirmu(QStringLiteral("Leden"), CAoObdobi(1, rok)));
        if (poFirme) {
            ASSERT_NO_FATAL_FAILURE(poFirme());
        }
        ASSERT_NO_FATAL_FAILURE(zadatPracovnika(osoba, false));
        ASSERT_NO_FATAL_FAILURE(
            vlozitJednorazove<CUiKMzdaDlg>(44140, kod, CUiKMzdaDlg::kIdTrvale, [&](QWidget* w) {
                psat(w, CUiKMzdaDlg::kIdCastka, odmena);
            }));
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    }

    QStringList seznam(int pohled)
    {
        ukazat(pohled);
        return radky(okno()->GetViewWidget());
    }

    void porovnat(const MesicDohody& m)
    {
        const QStringList dane = seznam(44133);
        const QStringList srazky = seznam(44134);
        porovnatBunky({
            {&dane, QStringLiteral("Sociální pojištění"), 6, m.socialni},
            {&dane, QStringLiteral("Zdravotní pojištění"), 6, m.zdravotni},
            {&dane, QStringLiteral("Zdravotní pojištění"), 1, m.zakladZdr},
            {&dane, QStringLiteral("Srážková daň zvláštní sazbou"), 6, m.srazkova},
            {&dane, QStringLiteral("Daň zálohová (Záloha na daň ze závislé činnosti)"), 6,
             m.zaloha},
            {&srazky, QStringLiteral("Částka k výplatě"), 2, m.vyplata},
        });
    }

    // The text of an overview of the month made from "Výběr sestav".
    QString prehled(quint16 kod, const QString& nazev)
    {
        return pdf(kFormulare, kod, nazev).join(u'\n');
    }
};

// One month of a single agreement: the year, the person, the reward's code and amount, the
// figures worked out by hand and the lines the month's overviews must hold.
struct Pripad
{
    const char* popis;
    int rok;
    Osoba osoba;
    QString kod, odmena;
    MesicDohody mesic;
    QStringList zp, cssz;
};

const Pripad kPripady[] = {
    // January 2011, an agreement to complete a job of 4 900, no declaration: no insurance
    // before 2012; a month's income from this payer of 5 000 at
    // most is taxed by the withholding tax (income tax act 2011, section 6 (4)), 15 % of
    // 4 900 = 735, rounded down to whole crowns (section 36). Net 4 900 - 735 = 4 165.
    {"Dpp4900Withheld",
     2011,
     kral(2011, kDpp, kDppCinnost, false),
     QStringLiteral("1802"),
     QStringLiteral("4900"),
     {QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("735"),
      QStringLiteral("?"), QStringLiteral("4 165")},
     {},
     {}},
    // January 2010, an agreement to perform work of 2 100, no declaration: it reaches the
    // decisive income of 2 000, so social 6.5 % = 136.50 -> 137. Health: his only income is
    // below the minimum base of 8 000; the employer's part of 13.5 % of 2 100 is 283.50 ->
    // 284 less its third 95 = 189, the whole premium of 8 000 is 1 080, so he pays 891. The
    // withholding tax from 2 100 + 25 % 525 + 189 = 2 814: 15 % = 422.10 -> 422. Net 2 100 -
    // 137 - 891 - 422 = 650. The health insurer's base 8 000 and premium 1 080.
    {"Dpc2100Withheld",
     2010,
     kral(2010, kDpc, kDpcCinnost, false),
     QStringLiteral("1800"),
     QStringLiteral("2100"),
     {QStringLiteral("137"), QStringLiteral("891"), QStringLiteral("8 000"), QStringLiteral("422"),
      QStringLiteral("?"), QStringLiteral("650")},
     {QStringLiteral("Uhrn vymerovacich zakladu zamestnancu pojistenych u VZP: 8 000 "),
      QStringLiteral("soucet pojistneho zamestnancu pojistenych u ZP: 1 080 ")},
     {}},
    // January 2011, an agreement to perform work of 3 000 ended on Friday 14 January, his
    // declaration signed: social 195; the minimum health base for the 14 of 31 days, 8 000 x
    // 14 / 31 = 3 612.90 -> 3 613, 13.5 % = 487.76 -> 488, the employer's part of 3 000 405
    // less its third 135 = 270, his 218. The advance from 3 000 + 750 + 270 = 4 020, in whole
    // hundreds up 4 100, 15 % = 615, which the relief of 1 970 takes away. Net 3 000 - 195 -
    // 218 = 2 587. The overviews: the health insurer's base 3 613 and premium 488; the social
    // security office's base 3 000 and premium 195 + 25 % 750 = 945.
    {"Dpc3000ToThe14th",
     2011,
     kral(2011, kDpc, kDpcCinnost, true, QStringLiteral("14.1.2011")),
     QStringLiteral("1800"),
     QStringLiteral("3000"),
     {QStringLiteral("195"), QStringLiteral("218"), QStringLiteral("3 613"), QStringLiteral("?"),
      QStringLiteral("615"), QStringLiteral("2 587")},
     {QStringLiteral("Pocet zamestnancu pojistenych u VZP: 1 "),
      QStringLiteral("Uhrn vymerovacich zakladu zamestnancu pojistenych u VZP: 3 613 "),
      QStringLiteral("soucet pojistneho zamestnancu pojistenych u ZP: 488 ")},
     {QStringLiteral("1. Pojistne na nemocenske a duchodove pojisteni 3 000 Kc 945 Kc")}},
};

void PrintTo(const Pripad& p, std::ostream* os)
{
    *os << p.popis;
}

class DohodaSamaTest : public DohodyMesiceTest, public ::testing::WithParamInterface<Pripad>
{
};

TEST_P(DohodaSamaTest, IsInsuredAndTaxedByTheRulesOfItsYear)
{
    const Pripad& p = GetParam();
    ASSERT_NO_FATAL_FAILURE(zadat(p.rok, p.osoba, p.kod, p.odmena));
    ASSERT_NO_FATAL_FAILURE(porovnat(p.mesic));
    if (!p.zp.isEmpty()) {
        const QString zp = prehled(4, QStringLiteral("vzp-01.PDF"));
        for (const QString& text : p.zp)
            EXPECT_TRUE(zp.contains(text)) << text.toStdString() << '\n' << zp.toStdString();
    }
    if (!p.cssz.isEmpty()) {
        const QString cssz = prehled(80, QStringLiteral("cssz-01.PDF"));
        for (const QString& text : p.cssz)
            EXPECT_TRUE(cssz.contains(text)) << text.toStdString() << '\n' << cssz.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Pripady, DohodaSamaTest, ::testing::ValuesIn(kPripady),
                         [](const ::testing::TestParamInfo<Pripad>& info) {
                             return std::string(info.param.popis);
                         });

TEST_F(DohodyMesiceTest, TheSickHolderOfAnAgreementIsPaidTheHoursTypedForHisMissedShifts)
{
    // An agreement to perform work from 1 January 2011 with no schedule, its reward 4 000, his
    // probable average typed as 100.00 an hour, his declaration signed; ill from Monday 10 to
    // Thursday 20 January, the clerk typing the hours of the shifts he missed: 12 in the
    // first three working days, 16 after them.
    ASSERT_NO_FATAL_FAILURE(zadat(2011,
                                  kral(2011, kDpc, kDpcCinnost, true, {}, QStringLiteral("100")),
                                  QStringLiteral("1800"), QStringLiteral("4000")));
    ASSERT_NO_FATAL_FAILURE(urednik::vlozitNemoc09(
        *m_ruce, okno(), QStringLiteral("10.1.2011"), QStringLiteral("20.1.2011"), [](QWidget* w) {
            urednik::psat(w, CUiKNeprNemoc09Dlg::kIdHodiny1, QStringLiteral("12:00"));
            urednik::psat(w, CUiKNeprNemoc09Dlg::kIdHodiny2, QStringLiteral("16:00"));
        }));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();

    // By hand (Labour Code 2011, section 192: the first 21 calendar days are the employer's,
    // the first three working days unpaid, then 60 % of the reduced average): the waiting
    // part Monday 10 to Wednesday 12, the paid part Thursday 13 to Thursday 20. 100.00 is
    // below the first reduction limit of 2011 (825 x 0.175 = 144.38), so 90 %, 90.00; 60 % of
    // it 54.00 x 16 h = 864. The compensation is no insurance base: social 6.5 % of 4 000 =
    // 260; the minimum health base less the 11 days of the incapacity, 8 000 x 20 / 31 =
    // 5 161.29 -> 5 161, 13.5 % = 696.74 -> 697, the employer's 540 less its third 180 = 360,
    // his 337. The advance from 4 864 + 1 000 + 360 = 6 224, in whole hundreds up 6 300, 15 %
    // = 945, taken away by the relief of 1 970. Net 4 864 - 260 - 337 = 4 267.
    const QStringList nahrady = seznam(CUiSeznamyView::kNahrady);
    EXPECT_TRUE(nahrady.contains(QStringLiteral("Náhrada odměny z dohody za dobu prac.nesch.|10. "
                                                "1.2011|12. 1.2011|0,00 %|12:00|0|")))
        << nahrady.join(u'\n').toStdString();
    EXPECT_TRUE(nahrady.contains(QStringLiteral("Náhrada odměny z dohody za dobu prac.nesch.|13. "
                                                "1.2011|20. 1.2011|60,00 %|16:00|864|")))
        << nahrady.join(u'\n').toStdString();
    ASSERT_NO_FATAL_FAILURE(
        porovnat(MesicDohody{QStringLiteral("260"), QStringLiteral("337"), QStringLiteral("5 161"),
                             QStringLiteral("?"), QStringLiteral("945"), QStringLiteral("4 267")}));
    // The social security office's overview deducts half the compensation: 260 + 25 % of
    // 4 000 = 1 260, less 864 / 2 = 432, 828 to pay.
    const QString cssz = prehled(80, QStringLiteral("cssz-01.PDF"));
    for (const char* text : {"1. Pojistne na nemocenske a duchodove pojisteni 4 000 Kc 1 260 Kc",
                             "4. Nahrady mzdy 864 Kc 432 Kc", "(r. 3 - r. 4) 828 Kc"})
        EXPECT_TRUE(cssz.contains(QLatin1String(text))) << text << '\n' << cssz.toStdString();
}

// The same agreement with his sickness crossing the month's end: ill from Monday 24 January
// to Wednesday 9 February 2011, typed whole in January with the hours of his missed shifts of
// January, 12 in the first three working days and 12 after them; January closed through
// "Výplata vyúčtování..."; in February the clerk opens the part the closing carried over and
// types its 28 hours.
// By hand (Labour Code 2011, section 192: the first 21 calendar days are the employer's, 24
// January to 13 February, so the whole incapacity; the first three working days unpaid, then
// 60 % of the reduced average; 100.00 below the first reduction limit of 2011, 90 % = 90.00, 60
// % of it 54.00 an hour):
// January: waiting 24 to 26 January, 12 h, nothing; paid 27 to 31 January, 12 h x 54.00 = 648.
// Social 6.5 % of 4 000 = 260. The minimum health base less the 8 days of the incapacity (24
// to 31 January), 8 000 x 23 / 31 = 5 935.48, 5 935; 13.5 % = 801.23, 802; the employer's 13.5
// % of 4 000 = 540 less its third, 360; his 442. The advance from 4 648 + 1 000 + 360 = 6 008,
// 6 100, 15 % = 915, taken by the relief of 1 970. Net 4 648 - 260 - 442 = 3 946.
// February: no waiting days again (1 February is day 9 of the incapacity); 28 h x 54.00 =
// 1 512. Social 260; the minimum base less the 9 days 1 to 9 February, 8 000 x 19 / 28 =
// 5 428.57, 5 429; 13.5 % = 732.92, 733; the employer's 360, his 373. The advance from 5 512 +
// 1 000 + 360 = 6 872, 6 900, 15 % = 1 035, taken by the relief. Net 5 512 - 260 - 373 = 4 879.
// The social security office's overview deducts half the compensation: 1 260 less 756 = 504.
TEST_F(DohodyMesiceTest, TheSickHoldersCarriedHoursArePaidInTheNextMonthWithoutWaiting)
{
    ASSERT_NO_FATAL_FAILURE(
        zadat(2011, kral(2011, kDpc, kDpcCinnost, true, {}, QStringLiteral("100")),
              QStringLiteral("1800"), QStringLiteral("4000"), [this] {
                  // The employer's variable symbol with the social security
                  // office, which the record sheets carry.
                  ukazat(44163);
                  psat(okno()->GetViewWidget(), orgdata::kIdDic, QStringLiteral("4455667788"));
              }));
    ASSERT_NO_FATAL_FAILURE(urednik::vlozitNemoc09(
        *m_ruce, okno(), QStringLiteral("24.1.2011"), QStringLiteral("9.2.2011"), [](QWidget* w) {
            urednik::psat(w, CUiKNeprNemoc09Dlg::kIdHodiny1, QStringLiteral("12:00"));
            urednik::psat(w, CUiKNeprNemoc09Dlg::kIdHodiny2, QStringLiteral("12:00"));
        }));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    const QStringList leden = seznam(CUiSeznamyView::kNahrady);
    EXPECT_TRUE(leden.contains(QStringLiteral("Náhrada odměny z dohody za dobu prac.nesch.|27. "
                                              "1.2011|31. 1.2011|60,00 %|12:00|648|")))
        << leden.join(u'\n').toStdString();
    ASSERT_NO_FATAL_FAILURE(
        porovnat(MesicDohody{QStringLiteral("260"), QStringLiteral("442"), QStringLiteral("5 935"),
                             QStringLiteral("?"), QStringLiteral("915"), QStringLiteral("3 946")}));

    ASSERT_NO_FATAL_FAILURE(vyuctovat());
    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Král")));
    ASSERT_NO_FATAL_FAILURE(vlozitJednorazove<CUiKMzdaDlg>(
        44140, QStringLiteral("1800"), CUiKMzdaDlg::kIdTrvale,
        [&](QWidget* w) { psat(w, CUiKMzdaDlg::kIdCastka, QStringLiteral("4000")); }));
    auto* nahrady = urednik::ukazat(okno(), CUiSeznamyView::kNahrady);
    ASSERT_NO_FATAL_FAILURE(kliknoutRadek(nahrady, QStringLiteral("Nemoc")));
    ASSERT_NO_FATAL_FAILURE(urednik::otevritKlavesou<CUiKNeprNemoc09Dlg>(
        *m_ruce, okno(), nahrady,
        [this](CUiKNeprNemoc09Dlg* w) {
            urednik::psat(w, CUiKNeprNemoc09Dlg::kIdHodiny2, QStringLiteral("28:00"));
            m_ruce->stisknout(urednik::tlacitko(w, CUiXKontrolaDlg::kIdOk));
        },
        Qt::Key_Return));
    const QStringList unor = seznam(CUiSeznamyView::kNahrady);
    EXPECT_EQ(unor.filter(QStringLiteral("Náhrada odměny z dohody za dobu prac.nesch.")),
              QStringList{QStringLiteral("Náhrada odměny z dohody za dobu prac.nesch.|1. "
                                         "2.2011|9. 2.2011|60,00 %|28:00|1 512|")})
        << unor.join(u'\n').toStdString();
    ASSERT_NO_FATAL_FAILURE(porovnat(
        MesicDohody{QStringLiteral("260"), QStringLiteral("373"), QStringLiteral("5 429"),
                    QStringLiteral("?"), QStringLiteral("1 035"), QStringLiteral("4 879")}));
    const QString cssz = prehled(80, QStringLiteral("cssz-02.PDF"));
    for (const char* text : {"1. Pojistne na nemocenske a duchodove pojisteni 4 000 Kc 1 260 Kc",
                             "4. Nahrady mzdy 1 512 Kc 756 Kc", "(r. 3 - r. 4) 504 Kc"})
        EXPECT_TRUE(cssz.contains(QLatin1String(text))) << text << '\n' << cssz.toStdString();

    // February closed, the record sheet of 2011 made in March: the days of the incapacity
    // excluded from both months, 8 + 9 = 17, and the rewards his base, 4 000 + 4 000 (the
    // compensation is no base).
    ASSERT_NO_FATAL_FAILURE(vyuctovat());
    QDomDocument listy;
    QDomElement radek;
    ASSERT_NO_FATAL_FAILURE(radekJedinehoListu(listy, radek));
    EXPECT_EQ(radek.attribute(QStringLiteral("to")), QStringLiteral("2011-02-28"));
    EXPECT_EQ(radek.attribute(QStringLiteral("dex")), QStringLiteral("17"));
    EXPECT_EQ(radek.attribute(QStringLiteral("inc")), QStringLiteral("8000"));
}

} // namespace dohody_mesice
