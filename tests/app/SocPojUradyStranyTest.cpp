// The social security office's forms of January 2009 from "Výběr sestav" of the running
// program for a firm with two offices: the firm "Pila" has, besides its three employees, more
// of them at the Brno office and one, Vlček, at the Blansko office, each working a forty-hour
// week on 20 000 a month. The list of insured relations holds 45 rows a page, so the Brno
// office's list fills exactly one page with 45 relations and needs a second for the 46th.
//
// By hand (employer 25 %, employee 6.5 % in 2009):
//   Brno, 45 relations: 900 000; 225 000 + 45 x 1 300 = 58 500, in all 283 500;
//   Brno, 46 relations: 920 000; 230 000 + 59 800 = 289 800;
//   Blansko, one relation: 20 000; 5 000 + 1 300 = 6 300.

#include "SocPojFormulareFixture.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "forms/CBoKSocpojWiz.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

class SocPojUradyStranyTest : public SocPojFormulareFixture
{
protected:
    // `brno` relations at the Brno office in all.
    explicit SocPojUradyStranyTest(int brno) : SocPojFormulareFixture(2009), m_brno(brno) {}

    void doplnitFirmu(CDaoZulpasDataPrihlaseni& data, CBoCasovyStav& stav) override
    {
        SocPojFormulareFixture::doplnitFirmu(data, stav);
        CAoOrganizace o;
        o.druh = CBoKSocpojWiz::kDruhSprava;
        o.ico_kod = QStringLiteral("707");
        o.nazev = QStringLiteral("OSSZ Blansko");
        o.misto = QStringLiteral("Blansko");
        CAoAdresa a;
        a.obec = QStringLiteral("Blansko");
        a.ulice = QStringLiteral("Wanklovo nám.");
        a.cisdom_hod = 1;
        a.psc = QStringLiteral("67801");
        m_blansko = ZalozitOrganizaci(data, m_firma, o, a);
        ASSERT_NE(m_blansko, 0);
        // Born on 1 January 1985, the birth numbers divisible by eleven.
        qint64 rodneCislo = 8501010000;
        while (rodneCislo % 11 != 0)
            ++rodneCislo;
        const int dalsich = m_brno - 3;
        for (int k = 1; k <= dalsich + 1; ++k) {
            rodneCislo += 11;
            const bool posledni = k == dalsich + 1;
            ASSERT_NO_FATAL_FAILURE(ulozitPracovnika(
                stav, QString::number(200 + k),
                posledni ? QStringLiteral("Vlček")
                         : QStringLiteral("Novotný%1").arg(k, 2, 10, QLatin1Char('0')),
                QStringLiteral("Jan"), QString::number(rodneCislo)));
        }
    }

    qint32 uradPracovnika(int i) const override { return i < m_brno ? m_ossz : m_blansko; }

    // The texts of the list's pages, and each page's count of relation rows.
    QStringList seznam(std::vector<int>& radku)
    {
        const QStringList strany = vytvoritAExportovat(kSeznamPojistencu);
        radku.clear();
        for (const QString& s : strany)
            radku.push_back(int(s.count(QStringLiteral(" Pracovni pomer 20 000 1 300"))));
        return strany;
    }

    const int m_brno;
    qint32 m_blansko = 0;
};

class SocPojCelaStranaTest : public SocPojUradyStranyTest
{
protected:
    SocPojCelaStranaTest() : SocPojUradyStranyTest(45) {}
};

class SocPojStranaNavicTest : public SocPojUradyStranyTest
{
protected:
    SocPojStranaNavicTest() : SocPojUradyStranyTest(46) {}
};

void obsahujeNaStrane(const QString& strana, const QStringList& texty)
{
    for (const QString& t : texty)
        EXPECT_TRUE(strana.contains(t)) << t.toStdString() << "\n" << strana.toStdString();
}

// 45 relations of Brno fill its one page with the totals under them; Blansko's page follows.
// The premium overview is a page per office in the order of their ids; both previewed page by
// page in the program.
TEST_F(SocPojCelaStranaTest, FortyFiveRelationsFillOnePageAndEachOfficeHasItsOwn)
{
    std::vector<int> radku;
    const QStringList strany = seznam(radku);
    ASSERT_EQ(strany.size(), 2) << m_zpravy.join(u'|').toStdString();
    EXPECT_EQ(radku, (std::vector<int>{45, 1}));
    obsahujeNaStrane(strany[0], {QStringLiteral("OSSZ Brno-mesto"),
                                 QStringLiteral("pojistenych zamestnancu:45 900 000 58 500"),
                                 QStringLiteral("1/2")});
    obsahujeNaStrane(strany[1], {QStringLiteral("OSSZ Blansko"),
                                 QStringLiteral("pojistenych zamestnancu:1 20 000 1 300"),
                                 QStringLiteral("2/2")});

    const QStringList prehled = vytvoritAExportovat(kPrehled);
    ASSERT_EQ(prehled.size(), 2) << m_zpravy.join(u'|').toStdString();
    obsahujeNaStrane(prehled[0], {QStringLiteral("CSSZ 89 542 4 - I/2009"),
                                  QStringLiteral("a) 900 000 Kc 283 500 Kc")});
    obsahujeNaStrane(prehled[1], {QStringLiteral("CSSZ 89 542 4 - I/2009"),
                                  QStringLiteral("a) 20 000 Kc 6 300 Kc")});

    CUiVSestavView* formulare = urednik::vyberSestav(okno(), kFormulare);
    ASSERT_NE(formulare, nullptr);
    EXPECT_EQ(nahlednout(formulare, kPrehled, QStringLiteral("cssz-prehled-dva-urady-2009")), 2);
    formulare = urednik::vyberSestav(okno(), kFormulare);
    ASSERT_NE(formulare, nullptr);
    EXPECT_EQ(nahlednout(formulare, kSeznamPojistencu, QStringLiteral("cssz-seznam-45-2009")), 2);
}

// The 46th relation of Brno starts a second page of the office, which carries the totals;
// Blansko's page comes after both.
TEST_F(SocPojStranaNavicTest, TheFortySixthRelationStartsASecondPageWithTheTotals)
{
    std::vector<int> radku;
    const QStringList strany = seznam(radku);
    ASSERT_EQ(strany.size(), 3) << m_zpravy.join(u'|').toStdString();
    EXPECT_EQ(radku, (std::vector<int>{45, 1, 1}));
    EXPECT_FALSE(strany[0].contains(QStringLiteral("pojistenych zamestnancu:")))
        << strany[0].toStdString();
    // In Czech order of the names: Černý third, after Absolon and Bílý, and the last of the
    // Novotnýs on the second page.
    obsahujeNaStrane(strany[0], {QStringLiteral("8102020003 Bily Bedrich 1 (1) Pracovni pomer "
                                                "20 000 1 300 8203030011 Cerny Cyril"),
                                 QStringLiteral("1/3")});
    obsahujeNaStrane(strany[1], {QStringLiteral("OSSZ Brno-mesto"), QStringLiteral("Novotny43 Jan"),
                                 QStringLiteral("pojistenych zamestnancu:46 920 000 59 800"),
                                 QStringLiteral("2/3")});
    obsahujeNaStrane(strany[2], {QStringLiteral("OSSZ Blansko"), QStringLiteral("Vlcek Jan"),
                                 QStringLiteral("pojistenych zamestnancu:1 20 000 1 300"),
                                 QStringLiteral("3/3")});

    const QStringList prehled = vytvoritAExportovat(kPrehled);
    ASSERT_EQ(prehled.size(), 2) << m_zpravy.join(u'|').toStdString();
    obsahujeNaStrane(prehled[0], {QStringLiteral("a) 920 000 Kc 289 800 Kc")});
    CUiVSestavView* formulare = urednik::vyberSestav(okno(), kFormulare);
    ASSERT_NE(formulare, nullptr);
    EXPECT_EQ(nahlednout(formulare, kSeznamPojistencu, QStringLiteral("cssz-seznam-46-2009")), 3);
}

} // namespace
