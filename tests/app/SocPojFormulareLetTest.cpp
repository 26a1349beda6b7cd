// The social security office's forms of the years before 2010 from "Výběr sestav" of the running
// program, on the firm "Pila" whose three employees begin in January 2007, 2008 or 2009 (a
// forty-hour week, 20 000 a month each, the Brno office): the clerk picks the report with the
// arrow keys, creates it for the whole firm and exports it to PDF, which is read back.
//
// By hand, bases 3 x 20 000 = 60 000:
// - 2009 (employer 25 %, employee 6.5 %): 15 000 + 3 x 1 300 = 18 900, nothing to subtract;
// - 2007 and 2008 (employer 26 %, employee 8 %): the employees 3 x 1 600 = 4 800, the employer
//   15 600, in all 20 400; no benefits, so the difference is 20 400 too.

#include "SocPojFormulareFixture.h"
#include "ui/CUiVyberRegistrCSSZ.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <utility>

namespace {

// Each text is on the page.
void obsahujeVseNaStrane(const QString& strana, const QStringList& texty)
{
    for (const QString& t : texty)
        EXPECT_TRUE(strana.contains(t)) << t.toStdString() << "\n" << strana.toStdString();
}

constexpr quint16 kRegistr = 43;            // the register of insured persons (to 2008)
constexpr quint16 kRegistrHodnoty = 44;     // its values only
constexpr quint16 kPrilohaSlevHodnoty = 97; // the August-2009 attachment's values only
constexpr quint16 kMimoradneSlevy = 98;     // the list of the extraordinary discount
constexpr int kNavratDoMinulosti = 44441;   // "Období" → "Návrat do Minulosti"

class SocPojFormulare2009Test : public SocPojFormulareFixture
{
protected:
    SocPojFormulare2009Test() : SocPojFormulareFixture(2009) {}
};

class SocPojFormulare2008Test : public SocPojFormulareFixture
{
protected:
    SocPojFormulare2008Test() : SocPojFormulareFixture(2008) {}
};

class SocPojFormulare2007Test : public SocPojFormulareFixture
{
protected:
    SocPojFormulare2007Test() : SocPojFormulareFixture(2007) {}
};

// January 2009 takes edition I/2009 of the premium overview, its values-only variant prints the
// same figures without the form, and the list of insured relations gives each relation's base
// and the employee's premium.
TEST_F(SocPojFormulare2009Test, TheOverviewOfJanuaryIsEditionI2009WithItsListOfRelations)
{
    const QStringList prehled = vytvoritAExportovat(kPrehled);
    ASSERT_EQ(prehled.size(), 1) << m_zpravy.join(u'|').toStdString();
    obsahujeVseNaStrane(prehled[0],
                        {QStringLiteral("Prehled o vysi pojistneho a vyplacenych davkach"),
                         QStringLiteral("CSSZ 89 542 4 - I/2009"), QStringLiteral("1/2009"),
                         QStringLiteral("Pila Brno s.r.o. 12345678"),
                         QStringLiteral("a) 60 000 Kc 18 900 Kc"),
                         QStringLiteral("1/2 zuctovanych nahrad mzdy 18 900 Kc"),
                         QStringLiteral("Rozdil mezi pojistnym a vyplacenymi davkami 18 900")});
    EXPECT_FALSE(prehled[0].contains(QStringLiteral("89 542 6")));

    const QStringList hodnoty = vytvoritAExportovat(kPrehledHodnoty);
    ASSERT_EQ(hodnoty.size(), 1) << m_zpravy.join(u'|').toStdString();
    obsahujeVseNaStrane(hodnoty[0], {QStringLiteral("60 000"), QStringLiteral("18 900")});
    EXPECT_FALSE(hodnoty[0].contains(QStringLiteral("89 542 4")));

    const QStringList seznam = vytvoritAExportovat(kSeznamPojistencu);
    ASSERT_EQ(seznam.size(), 1) << m_zpravy.join(u'|').toStdString();
    QStringList radky{QStringLiteral("Za obdobi:Leden 2009"),
                      QStringLiteral("pojistenych zamestnancu:3 60 000 3 900")};
    for (const TriPracovniciTest::Osoba& o : kOsoby)
        radky << QStringLiteral("%1 %2 %3 1 (1) Pracovni pomer 20 000 1 300")
                     .arg(QString::fromLatin1(o.rodneCislo), dukaz::bez(o.prijmeni),
                          dukaz::bez(o.jmeno));
    obsahujeVseNaStrane(seznam[0], radky);
    // Each previewed in the program: a page apiece.
    for (const auto& [kod, soubor] : {std::pair{kPrehledHodnoty, "cssz-prehled-hodnoty-leden-2009"},
                                      std::pair{kSeznamPojistencu, "cssz-seznam-leden-2009"}}) {
        CUiVSestavView* formulare = urednik::vyberSestav(okno(), kFormulare);
        ASSERT_NE(formulare, nullptr);
        EXPECT_EQ(nahlednout(formulare, kod, QString::fromLatin1(soubor)), 1) << soubor;
    }
}

// January 2008: the small organisation's overview of edition I/2008 lists each employee's base
// with the premiums of the month, and the office's overview the same totals.
TEST_F(SocPojFormulare2008Test, TheSmallOrganisationsAndTheOfficesOverviewsOfJanuary)
{
    const QStringList mala = vytvoritAExportovat(kMalaOrganizace);
    ASSERT_EQ(mala.size(), 1) << m_zpravy.join(u'|').toStdString();
    QStringList texty{
        QStringLiteral("PREHLED O VYMEROVACICH ZAKLADECH A POJISTNEM MALE ORGANIZACE"),
        QStringLiteral("Prehled za mesic Leden 2008"),
        QStringLiteral("Zamestnanci 60 000 CELKEM"),
        QStringLiteral("Uhrn pojistneho od zamestnancu **) 4 800"),
        QStringLiteral("za zamestnance male organizace **) 15 600"),
        QStringLiteral("Pojistne celkem 20 400"),
        QStringLiteral("CSSZ - 89 542 3 I/2008")};
    for (const TriPracovniciTest::Osoba& o : kOsoby)
        texty << QStringLiteral("%1 %2 %3 20 000 1 0 0")
                     .arg(QString::fromLatin1(o.rodneCislo), dukaz::bez(o.prijmeni),
                          dukaz::bez(o.jmeno));
    obsahujeVseNaStrane(mala[0], texty);

    const QStringList uradu = vytvoritAExportovat(kPrehledUradu);
    ASSERT_EQ(uradu.size(), 1) << m_zpravy.join(u'|').toStdString();
    obsahujeVseNaStrane(
        uradu[0], {QStringLiteral("PREHLED O VYSI POJISTNEHO A VYPLACENYCH DAVKACH OSSZ Brno-mesto "
                                  "Leden 2008"),
                   QStringLiteral("za zamestnance a za zamestnavatele 60 000 3 20 400"),
                   QStringLiteral("C. ROZDIL MEZI POJISTNYM A VYPLACENYMI DAVKAMI 20 400"),
                   QStringLiteral("CSSZ/084/97")});
    // The small organisation's overview previewed in the program: one page.
    CUiVSestavView* formulare = urednik::vyberSestav(okno(), kFormulare);
    ASSERT_NE(formulare, nullptr);
    EXPECT_EQ(nahlednout(formulare, kMalaOrganizace, QStringLiteral("cssz-mala-organizace-2008")),
              1);
    formulare = urednik::vyberSestav(okno(), kFormulare);
    ASSERT_NE(formulare, nullptr);
    EXPECT_EQ(nahlednout(formulare, kPrehledUradu, QStringLiteral("cssz-prehled-uradu-2008")), 1);
}

// January 2008: the register of insured persons, created with the dialog's registration
// confirmed by a click, is a page of the registration form per relation: the birth number whole
// in its boxes, the start on 1 January 2008, five days and 40 hours a week, the firm and the
// Brno office; its values-only kind prints the same values without the form, and the form is
// previewed page by page.
TEST_F(SocPojFormulare2008Test, TheRegisterOfInsuredPersonsIsAFormPerRelation)
{
    const auto potvrdit = [](QWidget* okno) {
        ASSERT_NE(qobject_cast<CUiVyberRegistrCSSZ*>(okno), nullptr)
            << okno->metaObject()->className();
        QAbstractButton* ok = urednik::tlacitko(okno, CUiVyberRegistrCSSZ::kIdcOk);
        ASSERT_NE(ok, nullptr);
        QTest::mouseClick(ok, Qt::LeftButton);
    };
    const QStringList formular = vytvoritAExportovat(kRegistr, {potvrdit});
    ASSERT_EQ(formular.size(), 3) << m_zpravy.join(u'|').toStdString();
    const QStringList hodnoty = vytvoritAExportovat(kRegistrHodnoty, {potvrdit});
    ASSERT_EQ(hodnoty.size(), 3) << m_zpravy.join(u'|').toStdString();
    const char* rodnaCisla[] = {"800 101 0006", "810 202 0003", "820 303 0011"};
    for (int i = 0; i < 3; ++i) {
        const TriPracovniciTest::Osoba& o = kOsoby[i];
        const QStringList udaje{
            QStringLiteral("%1 %2").arg(dukaz::bez(o.prijmeni), dukaz::bez(o.jmeno)),
            QString::fromLatin1(rodnaCisla[i]), QStringLiteral("Pila Brno s.r.o., Brno"),
            QStringLiteral("Lesni 7 12345678"), QStringLiteral("5/40.00 1. 1.2008")};
        obsahujeVseNaStrane(formular[i],
                            QStringList(udaje)
                                << QStringLiteral("Prihlaska k nemocenskemu pojisteni - odhlaska")
                                << QStringLiteral("Nazev OSSZ (PSSZ) Brno"));
        obsahujeVseNaStrane(hodnoty[i], udaje);
        EXPECT_FALSE(hodnoty[i].contains(QStringLiteral("Prihlaska"))) << i;
    }
    CUiVSestavView* formulare = urednik::vyberSestav(okno(), kFormulare);
    ASSERT_NE(formulare, nullptr);
    EXPECT_EQ(nahlednout(formulare, kRegistr, QStringLiteral("cssz-registr-2008")), 3);
    formulare = urednik::vyberSestav(okno(), kFormulare);
    ASSERT_NE(formulare, nullptr);
    EXPECT_EQ(nahlednout(formulare, kRegistrHodnoty, QStringLiteral("cssz-registr-hodnoty-2008")),
              3);
}

// January 2007: the small organisation's overview of edition II/97, with the pay day's box and
// without the minimum base's column, and the office's overview.
TEST_F(SocPojFormulare2007Test, TheSmallOrganisationsOverviewOfEditionII97)
{
    const QStringList mala = vytvoritAExportovat(kMalaOrganizace);
    ASSERT_EQ(mala.size(), 1) << m_zpravy.join(u'|').toStdString();
    QStringList texty{QStringLiteral("Prehled za mesic Leden 2007 Den urceny pro vyplatu mezd"),
                      QStringLiteral("Zamestnanci Suma: 60 000"),
                      QStringLiteral("Uhrn pojistneho od zamestnancu **) 4 800"),
                      QStringLiteral("za zamestnance male organizace **) 15 600"),
                      QStringLiteral("Pojistne suma 20 400"),
                      QStringLiteral("CSSZ - 89 451 1 II/97")};
    for (const TriPracovniciTest::Osoba& o : kOsoby)
        texty << QStringLiteral("%1 %2 %3 20 000 1 0 0")
                     .arg(QString::fromLatin1(o.rodneCislo), dukaz::bez(o.prijmeni),
                          dukaz::bez(o.jmeno));
    obsahujeVseNaStrane(mala[0], texty);
    EXPECT_FALSE(mala[0].contains(QStringLiteral("MVZ")));

    const QStringList uradu = vytvoritAExportovat(kPrehledUradu);
    ASSERT_EQ(uradu.size(), 1) << m_zpravy.join(u'|').toStdString();
    obsahujeVseNaStrane(uradu[0],
                        {QStringLiteral("Leden 2007"),
                         QStringLiteral("za zamestnance a za zamestnavatele 60 000 3 20 400"),
                         QStringLiteral("CSSZ/084/97")});
    // Both previewed in the program, a page each.
    for (const auto& [kod, soubor] : {std::pair{kMalaOrganizace, "cssz-mala-organizace-2007"},
                                      std::pair{kPrehledUradu, "cssz-prehled-uradu-2007"}}) {
        CUiVSestavView* formulare = urednik::vyberSestav(okno(), kFormulare);
        ASSERT_NE(formulare, nullptr);
        EXPECT_EQ(nahlednout(formulare, kod, QString::fromLatin1(soubor)), 1) << soubor;
    }
}

// The clerk closes January to July 2009 with the month-closing wizard; closing July works out
// the extraordinary discounts of January to July, which August claims. Each employee's discount
// of a month: 27 100 - 20 000 = 7 100, 3.3 % = 234.30, rounded up 235 Kč (below 25 % of the
// employer's 5 000). So each month of the attachment has 3 employees and 3 x 235 = 705 Kč, in all
// 21 and 7 x 705 = 4 935 Kč; August's overview subtracts its own discount 705 and the
// extraordinary 4 935 from 18 900: 13 260; the list of August's discounts gives each employee
// 20 000, 7 100, 235 and the totals 3, 60 000, 21 300 and 705.
TEST_F(SocPojFormulare2009Test, AugustClaimsTheExtraordinaryDiscountsOfTheMonthsClosedBefore)
{
    for (int i = 0; i < 7; ++i)
        ASSERT_EQ(urednik::vyuctovat(*m_ruce, okno()), 1) << i;
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(8, 2009));

    const QStringList priloha = vytvoritAExportovat(kPrilohaSlev);
    ASSERT_EQ(priloha.size(), 1) << m_zpravy.join(u'|').toStdString();
    QStringList mesice{QStringLiteral("za kalendarni mesic srpen 2009"),
                       QStringLiteral("Celkem 21 4 935 Kc"),
                       QStringLiteral("CSSZ 89 540 0 III/2009")};
    for (const char* mesic : {"leden", "unor", "brezen", "duben", "kveten", "cerven", "cervenec"})
        mesice << QStringLiteral("%1 2009 3 705 Kc").arg(QString::fromLatin1(mesic));
    obsahujeVseNaStrane(priloha[0], mesice);
    // Previewed in the program, the attachment and the overview of August are a page each.
    CUiVSestavView* formulare = urednik::vyberSestav(okno(), kFormulare);
    ASSERT_NE(formulare, nullptr);
    EXPECT_EQ(nahlednout(formulare, kPrilohaSlev, QStringLiteral("cssz-priloha-srpen-2009")), 1);
    // Its values only: the same months and totals without the form.
    const QStringList prilohaHodnoty = vytvoritAExportovat(kPrilohaSlevHodnoty);
    ASSERT_EQ(prilohaHodnoty.size(), 1) << m_zpravy.join(u'|').toStdString();
    obsahujeVseNaStrane(prilohaHodnoty[0],
                        {QStringLiteral("21"), QStringLiteral("4 935"), QStringLiteral("705")});
    EXPECT_FALSE(prilohaHodnoty[0].contains(QStringLiteral("89 540 0")))
        << prilohaHodnoty[0].toStdString();
    EXPECT_EQ(prilohaHodnoty[0].count(QStringLiteral("705")), 7) << prilohaHodnoty[0].toStdString();
    formulare = urednik::vyberSestav(okno(), kFormulare);
    ASSERT_NE(formulare, nullptr);
    EXPECT_EQ(nahlednout(formulare, kPrilohaSlevHodnoty,
                         QStringLiteral("cssz-priloha-hodnoty-srpen-2009")),
              1);

    const QStringList prehled = vytvoritAExportovat(kPrehled);
    ASSERT_EQ(prehled.size(), 1) << m_zpravy.join(u'|').toStdString();
    obsahujeVseNaStrane(
        prehled[0],
        {QStringLiteral("8/2009"), QStringLiteral("60 000 Kc 18 900 Kc"),
         QStringLiteral("3. Pojistne celkem 18 900 Kc"),
         QStringLiteral("4. Uhrn slev na pojistnem podle 21a zakona 3 705 Kc"),
         QStringLiteral("5. Mimoradna sleva na pojistnem 4 935 Kc"),
         QStringLiteral("6. Rozdil mezi pojistnym celkem a slevami na pojistnem 13 260 Kc"),
         QStringLiteral("CSSZ 89 542 5 III/2009")});
    formulare = urednik::vyberSestav(okno(), kFormulare);
    ASSERT_NE(formulare, nullptr);
    EXPECT_EQ(nahlednout(formulare, kPrehled, QStringLiteral("cssz-prehled-srpen-2009")), 1);

    const QStringList slevy = vytvoritAExportovat(kSlevy, {}, kMesicniPrehledy);
    ASSERT_EQ(slevy.size(), 1) << m_zpravy.join(u'|').toStdString();
    QStringList radky{QStringLiteral("Za obdobi:Srpen 2009"),
                      QStringLiteral("CELKEM zamestnancu: 3 60 000 21 300 705 0 705")};
    for (const TriPracovniciTest::Osoba& o : kOsoby)
        radky << QStringLiteral("%1 %2 %3 20 000 7 100 235 235 0 235")
                     .arg(QString::fromLatin1(o.rodneCislo), dukaz::bez(o.prijmeni),
                          dukaz::bez(o.jmeno));
    obsahujeVseNaStrane(slevy[0], radky);
    CUiVSestavView* prehledy = urednik::vyberSestav(okno(), kMesicniPrehledy);
    ASSERT_NE(prehledy, nullptr);
    EXPECT_EQ(nahlednout(prehledy, kSlevy, QStringLiteral("cssz-slevy-srpen-2009")), 1);

    // Back in July ("Období" → "Návrat do Minulosti"), the list of the extraordinary discount
    // gives the July discount that August claims: each employee 20 000, decisive base 7 100,
    // 3.3 % = 235 applied, no correction; in all 3, 60 000, 21 300, 705, 0 and 705.
    ASSERT_NO_FATAL_FAILURE(urednik::zvolit(okno(), kNavratDoMinulosti));
    urednik::vyckat([] { return CBoCasovyStav::ProgramovyStav()->GetMinuleObdobi().rok != 0; });
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetObdobiVUziti(), CAoObdobi(7, 2009));
    const QStringList mimoradne = vytvoritAExportovat(kMimoradneSlevy, {}, kMesicniPrehledy);
    ASSERT_EQ(mimoradne.size(), 1) << m_zpravy.join(u'|').toStdString();
    QStringList cervenec{QStringLiteral("Za obdobi:Cervenec 2009"),
                         QStringLiteral("CELKEM zamestnancu: 3 60 000 21 300 705 0 705")};
    for (const TriPracovniciTest::Osoba& o : kOsoby)
        cervenec << QStringLiteral("%1 %2 %3 20 000 7 100 235 235 0 235")
                        .arg(QString::fromLatin1(o.rodneCislo), dukaz::bez(o.prijmeni),
                             dukaz::bez(o.jmeno));
    obsahujeVseNaStrane(mimoradne[0], cervenec);
    prehledy = urednik::vyberSestav(okno(), kMesicniPrehledy);
    ASSERT_NE(prehledy, nullptr);
    EXPECT_EQ(nahlednout(prehledy, kMimoradneSlevy, QStringLiteral("cssz-mimoradne-cervenec-2009")),
              1);
}

} // namespace
