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

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Each text is on the page.
void obsahujeVseNaStrane(const QString& strana, const QStringList& texty)
{
    for (const QString& t : texty)
        EXPECT_TRUE(strana.contains(t)) << t.toStdString() << "\n" << strana.toStdString();
}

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
}

} // namespace
