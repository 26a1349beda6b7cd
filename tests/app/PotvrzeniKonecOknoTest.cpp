// The certificates of an ended employment started from the report lists of the running
// program. The firm "Pila" of three employees, each on 20 000 a month from January 2010 with a
// forty-hour week, whose January to March the clerk closes with the month-closing wizard; in
// January, before the months are closed, Adam Absolon's relation is given its end on 31 March
// 2010 through the relation form and two deductions that the month closing carries on: a
// maintenance (5002, "Výživné") of 1 000 a month and a loan (5006) of 10 000 repaid by 1 000 a
// month, both in cash; in March, before it is closed, a sickness over the weekend of 27 and 28
// March through the absence form.
//
// By hand (2010): the sickness falls on two days off, so no working hour is lost and no
// compensation is due (the first three days of a sickness are unpaid); each month of each
// employee stays social 6.5 % of 20 000 = 1 300, health 4.5 % = 900, tax 15 % of 26 800 =
// 4 020 less the credit 2 070 = 1 950, net 20 000 - 1 300 - 900 - 1 950 = 15 850. The
// deductions are taken from the amount paid out, not from the net wage.

#include "UzavreneMesiceFixture.h"
#include "app/CAoZulRegData.h"
#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CBoSrazkaS.h"
#include "common/Datum.h"
#include "db/DaoTestSupport.h"
#include "db/recordsets/CAoPotvrzHlav.h"
#include "forms/CBoKPracNepritWiz.h"
#include "forms/CUiKNeprNemoc09Dlg.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPotvrzeni.h"
#include "ui/CUiSestVybObdOdDo.h"
#include "ui/CUiSestVybObdPrijSSP.h"
#include "ui/CUiVyberELDP09.h"
#include "ui/CUiVyberZapList.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

constexpr int kKonecRocni = 44147;
constexpr quint16 kKonecPotvrzeni313 = 76;
constexpr quint16 kKonecPriloha313 = 79;
constexpr quint16 kKonecKodData313 = 76;
constexpr quint16 kKonecPotvrzeniUP = 95;
constexpr quint16 kKonecDavkyMesicni = 85;
constexpr quint16 kKonecDavkyCtvrtleti = 86;
constexpr quint16 kKonecDavkyRok = 87;
constexpr quint16 kKonecPrijmyRoky = 47;
constexpr quint16 kKonecPrijmyMesic = 48;
constexpr quint16 kKonecPrijmySSPRok = 24;
constexpr quint16 kKonecNemDavky09 = 91;
constexpr quint16 kKonecNemDavky = 13;
constexpr quint16 kKonecZadostNem = 83;
constexpr quint16 kKonecCistyProUver = 27;
constexpr quint16 kKonecSoudniDotaz = 102;
constexpr quint16 kKonecVyzivne = 5002;
constexpr quint16 kKonecPujcka = 5006;

class PotvrzeniKonecOknoTest : public UzavreneMesiceFixture
{
protected:
    void upravitLeden() override
    {
        ASSERT_NO_FATAL_FAILURE(ukoncitPomer(COleDateTime(2010, 3, 31, 0, 0, 0)));
        CBoMzdyStroj& s = stroj();
        // The two deductions, permanent items paid in cash.
        CBoSrazkaS vyzivne;
        vyzivne.kod = kKonecVyzivne;
        vyzivne.sazba = 1000;
        vyzivne.informace = 0x80;
        ASSERT_EQ(s.AddSrazka(vyzivne, nullptr, true, false), 0);
        CBoSrazkaS pujcka;
        pujcka.kod = kKonecPujcka;
        pujcka.sazba = 1000;
        pujcka.pocjed = 10000;
        pujcka.informace = 0x80;
        ASSERT_EQ(s.AddSrazka(pujcka, nullptr, true, false), 0);
        ASSERT_NO_FATAL_FAILURE(ulozit());
    }

    // In March, the relation's last month, the sickness as the absence form stores it, and the
    // month computed again.
    void predUzavrenim(const CAoObdobi& mesic) override
    {
        if (!mesic.IsEqual(CAoObdobi(3, 2010)))
            return;
        CBoMzdyStroj& s = stroj();
        if (s.IsOtevren())
            s.ClosePracovnik();
        ASSERT_EQ(s.OpenPracovnik(m_pracovnici[0]), 0);
        CBoKPracNepritWiz nemoc(nullptr, 0, CAoParamKontextDDX({}, kontext()));
        nemoc.SetDefaults();
        nemoc.m_kod = 2300;
        nemoc.m_cisloPp = 1;
        nemoc.m_zacat = COleDateTime(2010, 3, 27, 0, 0, 0);
        nemoc.m_konec = COleDateTime(2010, 3, 28, 0, 0, 0);
        nemoc.m_pocetDny = 2;
        ASSERT_EQ(nemoc.Validate(0), 0);
        ASSERT_EQ(nemoc.Save(0), 0);
        ASSERT_EQ(s.PrepocitatMesic(*s.GetPracMes()), 0);
        s.GetVarovani().clear();
        s.SetStav(CBoMzdyStroj::kStavHotovo);
        ASSERT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
    }

    // The report created from "Roční sestavy" for the firm, its dialogs answered by `odpovedi`,
    // and exported: the texts of its pages.
    QStringList potvrzeni(quint16 kod, const std::vector<ModalAnswers::Answer>& odpovedi = {})
    {
        return vytvoritAExportovat(kod, odpovedi, kKonecRocni);
    }

    // The work tables read through the program's report store.
    CDBSestavy& sestavy()
    {
        if (!m_sestavy) {
            m_sestavy = std::make_unique<CDBSestavy>();
            m_sestavy->Init(*CBoCasovyStav::ProgramovyStav()->GetData(),
                            *CBoCasovyStav::ProgramovyStav());
        }
        return *m_sestavy;
    }

    // The head row and the rows of the first relation of `pracovnik` that the certificate of
    // data code `kodData` wrote.
    struct Radky313
    {
        CAoPotvrzHlav hlava;
        CAoP313Vedl vedl;
        std::vector<CAoP313Nesch> nesch;
        std::vector<CAoP313Pohl> pohl;
    };
    Radky313 radky313(quint16 kodData, qint32 pracovnik)
    {
        Radky313 r;
        CDBSestavyPotvrzeni(sestavy()).ReadPotvrzHlav(kodData, pracovnik, 1, &r.hlava);
        CDBSestavyPotvrzeni(sestavy()).ReadP313(kodData, pracovnik, 1, &r.vedl, r.nesch, r.pohl);
        return r;
    }

    // The first column of the first row of `dotaz` over the data set, as text.
    QString sql(const QString& dotaz)
    {
        return SideConnection(doc().GetRegData()->GetDatabaseName()).value(dotaz).toString();
    }

    // The answer to the dialog of a period from ... to: the months offered recorded as their
    // codes in `od` and `po`, a screenshot taken, and the clerk confirms.
    static ModalAnswers::Answer potvrditOdDo(int& od, int& po)
    {
        return [&od, &po](QWidget* okno) {
            auto* dialog = qobject_cast<CUiSestVybObdOdDo*>(okno);
            ASSERT_NE(dialog, nullptr) << okno->metaObject()->className();
            od = dialog->OdCombo()->currentData().toInt();
            po = dialog->DoCombo()->currentData().toInt();
            urednik::snimek(dialog, QStringLiteral("potvrzeni-od-do-volby"));
            QTest::mouseClick(dialog->PotvrditButton(), Qt::LeftButton);
        };
    }

    // The answer to the dialog of the reports made at the end of employment: what it offers is
    // recorded, a screenshot taken, and the clerk confirms with "OK".
    ModalAnswers::Answer potvrditZapList(const QString& snimek)
    {
        return [this, snimek](QWidget* okno) {
            auto* dialog = qobject_cast<CUiVyberZapList*>(okno);
            ASSERT_NE(dialog, nullptr) << okno->metaObject()->className();
            m_od = dialog->OdCombo()->currentText();
            m_do = dialog->DoCombo()->currentText();
            m_vsichni = dialog->VsichniRadio()->isChecked();
            urednik::snimek(dialog, snimek);
            QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
        };
    }

    std::unique_ptr<CDBSestavy> m_sestavy;
    QString m_od;
    QString m_do;
    bool m_vsichni = true;
};

// The employment certificate, made in April for the employees whose relation ended in the
// window of the last 12 months (the dialog's first choice, as offered): Absolon alone, his
// relation from 1 January to 31 March 2010. Its rows, by hand:
// - the incapacity of the last 380 days before 31 March: the sickness 27 to 28 March, 2 days;
// - the deductions running in March, the relation's last month, over the months January to
//   March: the maintenance, 1 000 a month, 3 x 1 000 = 3 000 deducted, nothing typed as
//   deducted before; the loan of 10 000 with its instalment of 1 000, 3 x 1 000 = 3 000 repaid
//   and 10 000 - 3 000 = 7 000 left after March.
TEST_F(PotvrzeniKonecOknoTest, TheEmploymentCertificateOfTheEndedRelation)
{
    const QStringList strany =
        potvrzeni(kKonecPotvrzeni313, {potvrditZapList(QStringLiteral("potvrzeni-313-volby"))});
    EXPECT_FALSE(m_vsichni);
    EXPECT_EQ(m_do, QStringLiteral("2010 Duben")) << m_do.toStdString();

    const Radky313 radky = radky313(kKonecKodData313, m_pracovnici[0]);
    const CAoPotvrzHlav& hlava = radky.hlava;
    const CAoP313Vedl& vedl = radky.vedl;
    const std::vector<CAoP313Nesch>& nesch = radky.nesch;
    const std::vector<CAoP313Pohl>& pohl = radky.pohl;
    EXPECT_EQ(GetDatumInt(hlava.zamest_od), 20100101);
    EXPECT_EQ(GetDatumInt(hlava.zamest_do), 20100331);
    EXPECT_EQ(hlava.rodne_cislo, QStringLiteral("8001010006"));
    EXPECT_EQ(vedl.pomer, 0);
    ASSERT_EQ(nesch.size(), 1u);
    EXPECT_EQ(GetDatumInt(nesch[0].od), 20100327);
    EXPECT_EQ(GetDatumInt(nesch[0].doDne), 20100328);
    EXPECT_EQ(nesch[0].pocet_dnu, 2);
    ASSERT_EQ(pohl.size(), 2u);
    EXPECT_EQ(pohl[0].tabulka, 0);
    EXPECT_EQ(pohl[0].bezne_mesicni, 1000);
    EXPECT_EQ(pohl[0].splatka, 1000);
    EXPECT_EQ(pohl[0].srazeno, 0);
    EXPECT_EQ(pohl[0].splaceno, 3000);
    EXPECT_EQ(pohl[1].tabulka, 1);
    EXPECT_EQ(pohl[1].splatka, 1000);
    EXPECT_EQ(pohl[1].celkem, 7000);
    EXPECT_EQ(pohl[1].splaceno, 3000);
    // Nobody else ended a relation.
    EXPECT_EQ(radky313(kKonecKodData313, m_pracovnici[1]).hlava.zamest_od.GetStatus(),
              COleDateTime::null);

    ASSERT_FALSE(strany.isEmpty()) << m_zpravy.join(u'|').toStdString();
    const QString vse = strany.join(u'|');
    obsahuje(vse,
             {dukaz::bez("Absolon"),
              QStringLiteral("zamestnan od 1. 1.2010 Do 31. 3.2010 v pracovnim pomeru"),
              QStringLiteral("celkem dnu 2 Od Do Pocet dnu Druh 27. 3.2010 28. 3.2010 2 Nemoc"),
              // The maintenance: monthly 1 000, 3 000 deducted so far.
              QStringLiteral("1. 3.2010 Vyzivne 1000 3000"),
              // The loan: 7 000 left, the instalment 1 000, 3 000 repaid.
              QStringLiteral("7000 1000 3000")});
    EXPECT_FALSE(vse.contains(dukaz::bez("Bílý"))) << vse.toStdString();

    // The attachment reads the same rows: the incapacity period with its days.
    const QStringList priloha =
        potvrzeni(kKonecPriloha313, {potvrditZapList(QStringLiteral("priloha-313-volby"))});
    ASSERT_FALSE(priloha.isEmpty()) << m_zpravy.join(u'|').toStdString();
    obsahuje(priloha.join(u'|'),
             {dukaz::bez("Absolon"), QStringLiteral("27. 3.2010"), QStringLiteral("28. 3.2010")});
}

// The labour-office confirmation over the same choice: Absolon's relation, employed 1 January
// to 31 March 2010 and insured from the insurance start that the relation keeps, Monday 4
// January, the first working day (1 January a holiday, 2 and 3 January a weekend), to the end
// of the relation (the sickness does not interrupt the insurance). The average net monthly
// earnings of March, the relation's last month, by hand from its average hourly earnings, the
// probable one of the months so far (40 000 of January and February over their 160 + 160 =
// 320 hours worked, 1 January being a public holiday not worked: 125.00), over the month of
// 21.74 days of 8 hours, 173.92 hours: gross 125.00 x 173.92 = 21 740; the employee's social
// 6.5 % = 1 413.10, 1 414, and health 4.5 % = 978.30, 979; the tax base 21 740 + 25 % 5 435 +
// the employer's health of 13.5 % 2 934.90 (2 935) less its third 979 = 1 956, 29 131, rounded
// up to 29 200, 15 % = 4 380 less the credit 2 070 = 2 310; net 21 740 - 1 414 - 979 - 2 310 =
// 17 037, in words "sedmnácttisíc třicet sedm".
TEST_F(PotvrzeniKonecOknoTest, TheLabourOfficeConfirmationOfTheEndedRelation)
{
    const QStringList strany =
        potvrzeni(kKonecPotvrzeniUP, {potvrditZapList(QStringLiteral("potvrzeni-up-volby"))});
    const Radky313 radky = radky313(kKonecPotvrzeniUP, m_pracovnici[0]);
    const std::vector<CAoP313Nesch>& obdobi = radky.nesch;
    EXPECT_EQ(GetDatumInt(radky.hlava.zamest_do), 20100331);
    ASSERT_EQ(obdobi.size(), 1u);
    EXPECT_EQ(GetDatumInt(obdobi[0].od), 20100104);
    EXPECT_EQ(GetDatumInt(obdobi[0].doDne), 20100331);
    EXPECT_TRUE(radky.pohl.empty());

    ASSERT_EQ(strany.size(), 1) << m_zpravy.join(u'|').toStdString();
    obsahuje(strany[0], {dukaz::bez("Absolon"), QStringLiteral("Zamestnani trvalo od"),
                         QStringLiteral("1. 1.2010"), QStringLiteral("do 31. 3.2010"),
                         QStringLiteral("od 4. 1.2010 do: 31. 3.2010"),
                         QStringLiteral("cinil Kc 17 037 , slovy sedmnacttisic tricet sedm")});
}

// The income documents for state social support, each over its period as offered in April:
// the three months January to March (85), the first quarter (86) and the year 2010 (87). Each
// month of each employee, by hand: taxable income 20 000, premiums 1 300 + 900 = 2 200, tax
// 1 950, no sickness benefit or compensation; the quarter and the year (its closed months)
// three times that: 60 000, 6 600 and 5 850. Printed as the income less premiums and tax
// (code a1): 15 850 a month, 47 550 the quarter and the year; the year's document gives the
// premiums apart (code ap), 6 600.
TEST_F(PotvrzeniKonecOknoTest, TheStateSocialSupportIncomeDocuments)
{
    struct Pripad
    {
        quint16 kod;
        int pohled;
        QStringList texty;
    };
    const Pripad pripady[] = {
        {kKonecDavkyMesicni,
         SocPojFormulareFixture::kFormulare,
         {QStringLiteral("Doklad o vysi mesicnich prijmu"), QStringLiteral("a1 15 850"),
          QStringLiteral("ab 0"), QStringLiteral("b1 0")}},
        {kKonecDavkyCtvrtleti,
         kKonecRocni,
         {QStringLiteral("Doklad o vysi ctvrtletniho prijmu"), QStringLiteral("a1 47 550"),
          QStringLiteral("1. ctvrtleti 2010 1/1 31/3 ab 0 b 0")}},
        {kKonecDavkyRok,
         kKonecRocni,
         {QStringLiteral("Doklad o vysi rocniho prijmu"), QStringLiteral("a1 47 550"),
          QStringLiteral("Kalendarni rok: 2010 b 0 1/1 31/3 ap 6 600 am 0")}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.kod);
        QString dialog;
        const QStringList strany = vytvoritAExportovat(
            p.kod, {[&dialog, &p](QWidget* okno) {
                dialog = QString::fromLatin1(okno->metaObject()->className());
                urednik::snimek(okno, QStringLiteral("davky-ssp-%1-volby").arg(p.kod));
                QTest::keyClick(okno, Qt::Key_Return);
            }},
            p.pohled);
        EXPECT_FALSE(dialog.isEmpty());
        ASSERT_FALSE(strany.isEmpty()) << m_zpravy.join(u'|').toStdString();
        const QString vse = strany.join(u'|');
        // A page per employee, each with the texts; the monthly one has three months.
        ASSERT_EQ(strany.size(), 3) << vse.toStdString();
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            obsahuje(strany[i], {dukaz::bez(kOsoby[i].prijmeni)});
            obsahuje(strany[i], p.texty);
        }
        if (p.kod == kKonecDavkyMesicni) {
            EXPECT_EQ(strany[0].count(QStringLiteral("a1 15 850")), 3) << strany[0].toStdString();
        }
    }
}

// The income confirmation with a yearly income table, over the months the period dialog offers
// (January to March 2010, the closed months; the clerk confirms them): a line for 2010 per
// employee, by hand 3 x 20 000 = 60 000 gross and 3 x 15 850 = 47 550 net, no sickness
// benefit and no compensation; two employees a page.
TEST_F(PotvrzeniKonecOknoTest, TheIncomeConfirmationSumsTheMonthsOfItsYear)
{
    int od = 0;
    int po = 0;
    const QStringList strany = potvrzeni(kKonecPrijmyRoky, {potvrditOdDo(od, po)});
    EXPECT_EQ(od, GetObdobiKod(CAoObdobi(1, 2010)));
    EXPECT_EQ(po, GetObdobiKod(CAoObdobi(3, 2010)));
    // The work table: a row per employee and year.
    EXPECT_EQ(sql(QStringLiteral("SELECT group_concat(pracovnik_id || ':' || rok || ':' || "
                                 "prijem_hrmes || ':' || prijem_cistmes || ':' || dnp_pohyblive "
                                 "|| ':' || nahrzp, ' ') FROM (SELECT * FROM ZSEST_PRIJEM_SSP "
                                 "WHERE kod_lst = %1 ORDER BY pracovnik_id, rok)")
                      .arg(kKonecPrijmyRoky)),
              QStringLiteral("%1:2010:60000:47550:0:0 %2:2010:60000:47550:0:0 "
                             "%3:2010:60000:47550:0:0")
                  .arg(m_pracovnici[0])
                  .arg(m_pracovnici[1])
                  .arg(m_pracovnici[2]));
    ASSERT_EQ(strany.size(), 2) << m_zpravy.join(u'|').toStdString();
    const QString vse = strany.join(u'|');
    EXPECT_EQ(vse.count(QStringLiteral("Nahrady ve valute 2010 60 000 47 550 0 0")), 3)
        << vse.toStdString();
    for (const TriPracovniciTest::Osoba& o : kOsoby)
        obsahuje(vse, {dukaz::bez(o.prijmeni), QString::fromLatin1(o.rodneCislo).insert(6, u'/')});
}

// The monthly income confirmation for state social support takes the month in use, April
// 2010, without asking: the two employees whose relation goes on, each 20 000 in April (22
// working days, all worked), 15 850 net of premiums and tax, no benefit; Absolon, whose
// relation ended in March, has no April month and no confirmation.
TEST_F(PotvrzeniKonecOknoTest, TheMonthlyIncomeConfirmationOfTheMonthInUse)
{
    const QStringList strany = vytvoritAExportovat(kKonecPrijmyMesic);
    EXPECT_EQ(sql(QStringLiteral("SELECT group_concat(pracovnik_id || ':' || rok || ':' || "
                                 "ctvrtleti || ':' || prijem_cistmes || ':' || dnp_pohyblive, ' ') "
                                 "FROM (SELECT * FROM ZSEST_PRIJEM_SSP WHERE kod_lst = %1 ORDER "
                                 "BY pracovnik_id)")
                      .arg(kKonecPrijmyMesic)),
              QStringLiteral("%1:2010:4:15850:0 %2:2010:4:15850:0")
                  .arg(m_pracovnici[1])
                  .arg(m_pracovnici[2]));
    ASSERT_EQ(strany.size(), 1) << m_zpravy.join(u'|').toStdString();
    EXPECT_EQ(
        strany[0].count(QStringLiteral("snizene o odvedene pojistne a zalohy na dan: 15 850")), 2)
        << strany[0].toStdString();
    obsahuje(strany[0], {dukaz::bez("Bílý"), dukaz::bez("Černý"),
                         QStringLiteral("platcem nemocenskych davek je sprava")});
    EXPECT_FALSE(strany[0].contains(dukaz::bez("Absolon"))) << strany[0].toStdString();
}

// The same firm whose third employee, Cyril Černý, is besides sick from Monday 22 to Friday 26
// March 2010.
class PotvrzeniNemocOknoTest : public PotvrzeniKonecOknoTest
{
protected:
    // The clerk opens Černý in the main window and types the sickness into his month's absence
    // list by its code 2300; the month is computed and stored.
    void predUzavrenim(const CAoObdobi& mesic) override
    {
        ASSERT_NO_FATAL_FAILURE(PotvrzeniKonecOknoTest::predUzavrenim(mesic));
        if (!mesic.IsEqual(CAoObdobi(3, 2010)))
            return;
        okno()->resize(1280, 1000);
        okno()->activateWindow();
        ASSERT_NO_FATAL_FAILURE(nacistPracovnika(QString::fromUtf8(kOsoby[2].prijmeni)));
        CUiSeznamyView* nepritomnosti = ukazat(44141);
        ASSERT_NE(nepritomnosti, nullptr);
        ASSERT_NO_FATAL_FAILURE(vlozit(nepritomnosti, QStringLiteral("2300"), [&](QWidget* w) {
            if (!dynamic_cast<CUiKNeprNemoc09Dlg*>(w))
                return false;
            urednik::psat(w, CUiKNeprNemoc09Dlg::kIdOd, QStringLiteral("22.3.2010"));
            urednik::psat(w, CUiKNeprNemoc09Dlg::kIdDo, QStringLiteral("26.3.2010"));
            urednik::psat(w, CUiKNeprNemoc09Dlg::kIdDoklad, QStringLiteral("7654321"));
            urednik::snimek(w, QStringLiteral("nemoc-brezen"));
            m_ruce->stisknout(urednik::tlacitko(w, CUiXKontrolaDlg::kIdOk));
            return true;
        }));
    }
};

// The lists of sickness benefits of March, made from "Měsíční přehledy" once the clerk has gone
// back to the past month ("Návrat do Minulosti"). By hand, the 2010 rules: the employer pays
// no compensation for the first three days (22 to 24 March, 3 x 8 = 24 hours) and 60 % of the
// reduced average hourly earnings for the working days from the fourth (25 and 26 March, 16
// hours). The average is the probable one of the months so far, January and February: 40 000
// over their 160 + 160 = 320 hours worked (1 January, a public holiday, is no time worked),
// 125.00; below the first reduction limit of 2010 (138.43) it counts at 90 %, 112.50; 60 % of
// it is 67.50, and 16 x 67.50 = 1 080.
// The list of the rules from 2009 gives the sickness with both parts and the total; the older
// list has nothing of 2010 to give.
TEST_F(PotvrzeniNemocOknoTest, TheSicknessBenefitListsOfThePastMonth)
{
    zvolit(44441);
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobiVUziti(), CAoObdobi(3, 2010));
    const QStringList strany = vytvoritAExportovat(kKonecNemDavky09, {}, kMesicniPrehledy);
    // The work table: low byte of the days the days, high byte the paid days; the earnings in
    // whole crowns and ten-thousandths, the reduced base in hundredths, the rate per ten
    // thousand.
    EXPECT_EQ(sql(QStringLiteral("SELECT group_concat(pracovnik_id || ':' || kod || ':' || nepr_od "
                                 "|| ':' || nepr_do || ':' || dny || ':' || minuty || ':' || "
                                 "zap_vyd || ':' || zap_des || ':' || vym_zaklad || ':' || sazba "
                                 "|| ':' || castka, ' ') FROM (SELECT * FROM ZSEST_NEM_DAVKY_09 "
                                 "ORDER BY nepr_od)")),
              QStringLiteral("%1:2030:2010-03-22:2010-03-24:3:1440:125:0:11250:0:0 "
                             "%1:2030:2010-03-25:2010-03-26:514:960:125:0:11250:6000:1080")
                  .arg(m_pracovnici[2]));
    ASSERT_EQ(strany.size(), 1) << m_zpravy.join(u'|').toStdString();
    obsahuje(strany[0],
             {QStringLiteral("Prehled nahrad za pracovni neschopnost od roku 2009"),
              QStringLiteral("Za obdobi:Brezen 2010"),
              QStringLiteral("7654321 Utvar1 Cerny Cyril 22.03. 26.03. 5 dny(u) 125,00"),
              QStringLiteral("22.03. 24.03. 3 dny(u) 24:00 112,50 0"),
              QStringLiteral("25.03. 26.03. 2 dny(u) 2 dny(u) 16:00 112,50 67,50 60,00 % 1 080"),
              QStringLiteral("Celkem Kc 1 080"), QStringLiteral("820303/0011")});

    const QStringList starsi = vytvoritAExportovat(kKonecNemDavky, {}, kMesicniPrehledy);
    ASSERT_EQ(starsi.size(), 1) << m_zpravy.join(u'|').toStdString();
    obsahuje(starsi[0], {QStringLiteral("Prehled nemocenskych davek"),
                         QStringLiteral("Za obdobi:Brezen 2010"), QStringLiteral("Celkem Kc 0")});
    EXPECT_FALSE(starsi[0].contains(dukaz::bez("Černý"))) << starsi[0].toStdString();
}

// The same firm from January 2009, its months closed to March 2010, so that its incomes span
// two years; each month of 2009 is, as in 2010, 20 000 gross and 15 850 net (the same rates,
// the same credit).
class PotvrzeniDvaRokyOknoTest : public PotvrzeniKonecOknoTest
{
protected:
    PotvrzeniDvaRokyOknoTest()
    {
        m_rok = 2009;
        m_mesicu = 15;
    }
};

// The income confirmation with its yearly table over the months offered, January 2009 to March
// 2010: a line per year, 2009 with 12 x 20 000 = 240 000 gross and 12 x 15 850 = 190 200 net,
// 2010 with 60 000 and 47 550.
TEST_F(PotvrzeniDvaRokyOknoTest, TheIncomeConfirmationHasALinePerYear)
{
    int od = 0;
    int po = 0;
    const QStringList strany = potvrzeni(kKonecPrijmyRoky, {potvrditOdDo(od, po)});
    EXPECT_EQ(od, GetObdobiKod(CAoObdobi(1, 2009)));
    EXPECT_EQ(po, GetObdobiKod(CAoObdobi(3, 2010)));
    EXPECT_EQ(sql(QStringLiteral("SELECT group_concat(rok || ':' || prijem_hrmes || ':' || "
                                 "prijem_cistmes, ' ') FROM (SELECT * FROM ZSEST_PRIJEM_SSP WHERE "
                                 "kod_lst = %1 AND pracovnik_id = %2 ORDER BY rok)")
                      .arg(kKonecPrijmyRoky)
                      .arg(m_pracovnici[0])),
              QStringLiteral("2009:240000:190200 2010:60000:47550"));
    ASSERT_EQ(strany.size(), 2) << m_zpravy.join(u'|').toStdString();
    const QString vse = strany.join(u'|');
    EXPECT_EQ(vse.count(QStringLiteral("2009 240 000 190 200 0 0 2010 60 000 47 550 0 0")), 3)
        << vse.toStdString();
}

// The pension record sheets chosen from "Roční sestavy" in April 2010: the dialog offers
// 2010's months, and under them it names where the sheets of 2009, whose months the firm has,
// are made: "Období" → "Archiv Rok 2009".
TEST_F(PotvrzeniDvaRokyOknoTest, TheRecordSheetsNameTheArchiveOfTheYearBefore)
{
    constexpr quint16 kEldp09 = 84;
    QStringList nabidka;
    QString archiv;
    potvrzeni(kEldp09, {[&](QWidget* okno) {
                  auto* dialog = qobject_cast<CUiVyberELDP09*>(okno);
                  ASSERT_NE(dialog, nullptr) << okno->metaObject()->className();
                  QComboBox* od = dialog->OdCombo();
                  for (int i = 0; i < od->count(); ++i)
                      nabidka << od->itemText(i);
                  if (dialog->ArchivText()->isVisible())
                      archiv = dialog->ArchivText()->text();
                  QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
              }});
    ASSERT_FALSE(nabidka.isEmpty());
    for (const QString& mesic : nabidka)
        EXPECT_TRUE(mesic.contains(QStringLiteral("2010"))) << mesic.toStdString();
    EXPECT_EQ(archiv, QStringLiteral("Listy za rok 2009 vytvoříte v archivu toho roku: nabídka "
                                     "„Období“ → „Archiv Rok 2009“."));
}

// The yearly income confirmation for state social support offers the two years whose incomes
// closing the months stored, the newer first; the clerk picks 2009 with the arrow key. The
// relations ran through the whole of 2009: its interval is 1 January to 31 December, and its
// net income 12 x 15 850 = 190 200.
TEST_F(PotvrzeniDvaRokyOknoTest, TheYearlyStateSupportConfirmationOfThePreviousYear)
{
    QStringList nabidka;
    const QStringList strany =
        potvrzeni(kKonecPrijmySSPRok, {[&nabidka](QWidget* okno) {
                      auto* dialog = qobject_cast<CUiSestVybObdPrijSSP*>(okno);
                      ASSERT_NE(dialog, nullptr) << okno->metaObject()->className();
                      for (int i = 0; i < dialog->ObdobiCombo()->count(); ++i)
                          nabidka << dialog->ObdobiCombo()->itemText(i);
                      dialog->ObdobiCombo()->setFocus();
                      QTest::keyClick(dialog->ObdobiCombo(), Qt::Key_Down);
                      urednik::snimek(dialog, QStringLiteral("prijmy-ssp-rok-volby"));
                      QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
                  }});
    EXPECT_EQ(nabidka, QStringList({QStringLiteral(" rok 2010 "), QStringLiteral(" rok 2009 ")}));
    ASSERT_EQ(strany.size(), 1) << m_zpravy.join(u'|').toStdString();
    EXPECT_EQ(strany[0].count(QStringLiteral("za kalendarni rok 2009 ( 1. 1.2009 - 31.12.2009 )")),
              3)
        << strany[0].toStdString();
    EXPECT_EQ(strany[0].count(QStringLiteral("zalohy na dan: 190 200")), 3)
        << strany[0].toStdString();
}

// The confirmation of the average net monthly income for a loan over January to March, as the
// period dialog offers them. Černý's March, by hand: the salary for 144 of its 184 hours,
// 20 000 x 144 / 184 = 15 652.17, 15 652, and the compensation of 1 080 (taxed, not insured);
// social 6.5 % of 15 652 = 1 017.38, 1 018; health 13.5 % = 2 113.02, 2 114, his third 705; the
// tax base 15 652 + 1 080 + the employer's 25 % 3 913 + 2 114 - 705 = 1 409, 22 054, rounded up
// to 22 100, 15 % = 3 315 less 2 070 = 1 245; paid net 16 732 - 1 018 - 705 - 1 245 = 13 764.
// The definition's default counts the settled net wage without the compensation (which the
// option "including benefits" would add): 13 764 - 1 080 = 12 684. The average (15 850 +
// 15 850 + 12 684) / 3 = 14 794.67, 14 795; the others 15 850.
TEST_F(PotvrzeniNemocOknoTest, TheLoanConfirmationAveragesTheMonthsWithTheSickness)
{
    int od = 0;
    int po = 0;
    const QStringList strany = potvrzeni(kKonecCistyProUver, {potvrditOdDo(od, po)});
    EXPECT_EQ(od, GetObdobiKod(CAoObdobi(1, 2010)));
    EXPECT_EQ(po, GetObdobiKod(CAoObdobi(3, 2010)));
    ASSERT_EQ(strany.size(), 1) << m_zpravy.join(u'|').toStdString();
    EXPECT_EQ(strany[0].count(QStringLiteral("( 1. 1.2010 - 31. 3.2010 ) cinil: 15 850")), 2)
        << strany[0].toStdString();
    EXPECT_EQ(strany[0].count(QStringLiteral("( 1. 1.2010 - 31. 3.2010 ) cinil: 14 795")), 1)
        << strany[0].toStdString();
}

// The court inquiry of the same months for the sick employee, Černý: March with the salary of
// 15 652 and the compensation of 1 080 in the benefits' row, the tax 1 245, the premiums 1 018
// and 705 and the net 13 764 worked out above, beside the two whole months; the five sick
// working days as days not worked of the first kind. A day counts as worked while its absence
// does not exceed what the absences leave of its plan: January keeps its 21 (its holiday in the
// plan), February its 20, and March's 23 scheduled days lose the five sick days 22 to 26 March,
// whose plan the sickness takes whole: 23 - 5 = 18. The average net income (15 850 + 15 850 +
// 13 764) / 3 = 15 154.67, 15 155.
TEST_F(PotvrzeniNemocOknoTest, TheCourtInquiryOfTheSickEmployee)
{
    const QStringList strany = potvrzeni(kKonecSoudniDotaz);
    ASSERT_EQ(strany.size(), 3) << m_zpravy.join(u'|').toStdString();
    obsahuje(strany[2], {dukaz::bez("Černý"), QStringLiteral("Pocet odpracovanych dnu 21 20 18"),
                         QStringLiteral("N: 0 N: 0 N: 5"),
                         QStringLiteral("vcetne 20 000 20 000 15 652 naturalni mzdy"),
                         QStringLiteral("Davky nemocenskeho pojisteni 0 0 1 080"),
                         QStringLiteral("fyzickych osob 1 950 1 950 1 245"),
                         QStringLiteral("socialni zabezpeceni a 1 300 1 300 1 018"),
                         QStringLiteral("zdravotni pojisteni 900 900 705"),
                         QStringLiteral("Cista mzda (plat) 15 850 15 850 13 764"),
                         QStringLiteral("uvedene mesice cinni 15 155 Kc")});
}

// The document of monthly incomes for assistance in material need over January to March, as
// offered: Černý's March row holds the salary 15 652 as taxable income, the compensation 1 080
// (the employer-paid period of incapacity, kept apart from the taxable income), the premiums
// 1 018 + 705 = 1 723 and the tax 1 245; printed as a1 = 15 652 - 1 723 - 1 245 = 12 684 and
// ab = 1 080, with January and February a1 15 850 and ab 0.
TEST_F(PotvrzeniNemocOknoTest, TheMonthlyIncomeDocumentOfTheSickEmployee)
{
    const QStringList strany =
        vytvoritAExportovat(kKonecDavkyMesicni, {[](QWidget* okno) {
                                auto* dialog = qobject_cast<CUiSestVybObdOdDo*>(okno);
                                ASSERT_NE(dialog, nullptr) << okno->metaObject()->className();
                                QTest::mouseClick(dialog->PotvrditButton(), Qt::LeftButton);
                            }});
    EXPECT_EQ(sql(QStringLiteral("SELECT group_concat(dateOd || ':' || zdanit_prij_zavcin || ':' "
                                 "|| nahrada_mzdy || ':' || prij_pracnesch || ':' || davky_nempoj "
                                 "|| ':' || odpocet_soczab || ':' || odpocet_dane_zprijmu, ' ') "
                                 "FROM (SELECT * FROM ZSEST_POTVDAV_SSP WHERE pracovnik_id = %1 "
                                 "ORDER BY dateOd)")
                      .arg(m_pracovnici[2])),
              QStringLiteral("2010-01-01:20000:0:0:0:2200:1950 2010-02-01:20000:0:0:0:2200:1950 "
                             "2010-03-01:15652:0:1080:0:1723:1245"));
    ASSERT_EQ(strany.size(), 3) << m_zpravy.join(u'|').toStdString();
    obsahuje(strany[2],
             {dukaz::bez("Černý"), QStringLiteral("a1 12 684"), QStringLiteral("ab 1 080")});
    EXPECT_EQ(strany[2].count(QStringLiteral("a1 15 850")), 2) << strany[2].toStdString();
}

// The data of the sickness-benefit claim of March, from "Formuláře, hlášení" with the past
// month in use: only Černý was sick. By hand: the decisive period is the twelve calendar
// months before the month the sickness began, here from the start of his insurance that the
// relation keeps, 4 January 2010, to 28 February 2010; its counted income January 20 000 and
// February 20 000, together 40 000, no excluded days.
TEST_F(PotvrzeniNemocOknoTest, TheSicknessClaimOfThePastMonth)
{
    zvolit(44441);
    const QStringList strany = vytvoritAExportovat(kKonecZadostNem);
    EXPECT_EQ(sql(QStringLiteral("SELECT group_concat(pracovnik_id, ' ') FROM ZSEST_ZAD_NEM")),
              QString::number(m_pracovnici[2]));
    ASSERT_FALSE(strany.isEmpty()) << m_zpravy.join(u'|').toStdString();
    obsahuje(strany[0],
             {QStringLiteral("Pila Brno s.r.o."), QStringLiteral("8 2 0 3 0 3 0 0 1 1 Cerny"),
              QStringLiteral("Je u nas zamestnan/a od: 1. 1.2010"),
              QStringLiteral("Rozhodne obdobi od3): 4. 1.2010 do: 28. 2.2010"),
              QStringLiteral("Leden 2010 20 000 0 Unor 2010 20 000 0 Celkem 40 000 0")});
    EXPECT_FALSE(strany.join(u'|').contains(dukaz::bez("Absolon")));
}

} // namespace
