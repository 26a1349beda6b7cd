// One person in two firms of one data set, entered as the clerk enters him: an employee of
// "Pila" with his declaration signed there, and on an agreement to complete a job in "Drevo",
// the second firm made with "Nová firma" in the same data set. Each firm's January 2010 is
// computed by the program and read from its lists; January is paid out in "Pila" alone, and
// "Drevo", still in January, keeps its figures.

#include "PrvniRokFixture.h"
#include "app/CZulpas40Doc.h"
#include "common/CAoObdobi.h"
#include "forms/CUiKMzdaDlg.h"
#include "forms/CUiKProhlaseniFrm.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QLatin1String>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

namespace jeden_clovek_dve_firmy {

using namespace prvni_rok;

// Tomáš Horák, born on 14 March 1988 (8803140104 mod 11 = 0), full time in "Pila" from 1
// January 2010 with his declaration signed.
const Osoba kZamestnanec{QStringLiteral("880314/0104"),
                         QStringLiteral("1"),
                         QStringLiteral("Horák"),
                         QStringLiteral("Tomáš"),
                         {},
                         true,
                         QString()};

// The same man on an agreement to complete a job in "Drevo" from 1 January 2010; he signs no
// declaration there (he has signed it in "Pila"), so the box of the withholding tax of a
// small income is ticked.
const Osoba kDohodar{QStringLiteral("880314/0104"),
                     QStringLiteral("1"),
                     QStringLiteral("Horák"),
                     QStringLiteral("Tomáš"),
                     {},
                     false,
                     QString(),
                     QStringLiteral("1.1.2010"),
                     QStringLiteral("dohoda o provedení práce"),
                     QStringLiteral("X - Dohoda o provedení práce"),
                     CUiKProhlaseniFrm::kIdSrazkova};

// The month as the lists show it: the employee's social and health premiums, the
// withholding tax, the advance before the relief ("?" where the list has no such row) and
// the amount paid out.
struct MesicFirmy
{
    QString socialni, zdravotni, srazkova, zaloha, vyplata;
};

class JedenClovekDveFirmyTest : public PrvniRokTest
{
protected:
    // The program closed and started again, the head of `firma` logged in with `heslo`; when
    // `cizi` is given, the login form first gets that password (another firm's) and must
    // refuse it and stay open.
    void prihlasit(const QString& firma, const QString& heslo, const QString& cizi = {})
    {
        m_instance.reset();
        const int pokusu = cizi.isEmpty() ? 1 : 2;
        int loginu = 0;
        m_ruce->zpravy.clear();
        m_ruce->odpoved = [&](QWidget* modalni) {
            auto* login = dynamic_cast<CUiKLoginDlg*>(modalni);
            if (!login || loginu == pokusu || !login->isVisible())
                return false;
            ++loginu;
            vybrat(login, CUiKLoginDlg::kIdFirma, firma);
            psat(login, CUiKLoginDlg::kIdJmeno, QStringLiteral("Vedoucí"));
            psat(login, CUiKLoginDlg::kIdHeslo, loginu < pokusu ? cizi : heslo);
            m_ruce->stisknout(tlacitko(login, CUiKLoginDlg::kIdOk));
            return true;
        };
        ASSERT_NO_FATAL_FAILURE(spustit());
        vyckat([] { return CBoCasovyStav::ProgramovyStav()->GetFirmaId() != 0; });
        m_ruce->odpoved = nullptr;
        ASSERT_EQ(loginu, pokusu);
        if (!cizi.isEmpty()) {
            ASSERT_EQ(m_ruce->zpravy.size(), 1);
            EXPECT_TRUE(m_ruce->zpravy[0].startsWith(QStringLiteral("Špatně zadané jméno")))
                << m_ruce->zpravy[0].toStdString();
        }
        ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaNazev(), firma);
        okno()->resize(1280, 1000);
        okno()->activateWindow();
        UsaditUdalosti();
    }

    QStringList seznam(int pohled)
    {
        ukazat(pohled);
        return radky(okno()->GetViewWidget());
    }

    // The employee opened from the firm's list and his month compared with `m`.
    void porovnat(const MesicFirmy& m)
    {
        ASSERT_NO_FATAL_FAILURE(nacist(kZamestnanec.prijmeni));
        const QStringList dane = seznam(44133);
        const QStringList srazky = seznam(44134);
        porovnatBunky({
            {&dane, QStringLiteral("Sociální pojištění"), 6, m.socialni},
            {&dane, QStringLiteral("Zdravotní pojištění"), 6, m.zdravotni},
            {&dane, QStringLiteral("Srážková daň zvláštní sazbou"), 6, m.srazkova},
            {&dane, QStringLiteral("Daň zálohová (Záloha na daň ze závislé činnosti)"), 6,
             m.zaloha},
            {&srazky, QStringLiteral("Částka k výplatě"), 2, m.vyplata},
        });
    }
};

// "Pila": the salary of 20 000. Social 6.5 % = 1 300, health 4.5 % = 900; the employer's 25 %
// = 5 000 and 9 % = 1 800 make the super-gross wage 26 800 (a multiple of a hundred already);
// 15 % = 4 020 before the taxpayer's credit of 2 070 (income tax act 2010, section 35ba), so
// the advance withheld is 1 950. Net 20 000 - 1 300 - 900 - 1 950 = 15 850.
const MesicFirmy kPila{QStringLiteral("1 300"), QStringLiteral("900"), QStringLiteral("?"),
                       QStringLiteral("4 020"), QStringLiteral("15 850")};

// "Drevo": the reward of 4 000 for the agreement to complete a job, which before 2012 is
// neither sickness nor health insured. A month's income of 5 000 at most from a payer where
// the declaration is not signed is taxed by the withholding tax (income tax act 2010,
// section 6 (4)): 15 % of 4 000 = 600, whole crowns. No credit: the declaration is signed in
// "Pila" alone. Net 4 000 - 600 = 3 400.
const MesicFirmy kDrevo{QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("600"),
                        QStringLiteral("?"), QStringLiteral("3 400")};

TEST_F(JedenClovekDveFirmyTest, EachFirmTaxesItsOwnIncomeAndPayingOutOneLeavesTheOtherOpen)
{
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu());
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(kZamestnanec, false));
    ASSERT_NO_FATAL_FAILURE(
        urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("20000")));

    ASSERT_NO_FATAL_FAILURE(
        zalozitDalsiFirmu(QStringLiteral("Drevo"), 2010, QStringLiteral("Drevo-2010")));
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(kDohodar, false));
    ASSERT_NO_FATAL_FAILURE(vlozitJednorazove<CUiKMzdaDlg>(
        44140, QStringLiteral("1802"), CUiKMzdaDlg::kIdTrvale,
        [&](QWidget* w) { psat(w, CUiKMzdaDlg::kIdCastka, QStringLiteral("4000")); }));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    {
        SCOPED_TRACE("Drevo before");
        ASSERT_NO_FATAL_FAILURE(porovnat(kDrevo));
    }

    ASSERT_NO_FATAL_FAILURE(prihlasit(QStringLiteral("Pila"), QStringLiteral("Pila-2010")));
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(1, 2010));
    {
        SCOPED_TRACE("Pila");
        ASSERT_NO_FATAL_FAILURE(porovnat(kPila));
    }
    // The insurers' overviews of "Pila" hold its employee alone, with no income of "Drevo":
    // health 13.5 % of 20 000 = 2 700; social 25 % + 6.5 % = 31.5 % of 20 000 = 6 300.
    const QString zp = pdf(kFormulare, 4, QStringLiteral("vzp-01.PDF")).join(u'\n');
    for (const char* text : {"Pocet zamestnancu pojistenych u VZP: 1 ",
                             "Uhrn vymerovacich zakladu zamestnancu pojistenych u VZP: 20 000 ",
                             "soucet pojistneho zamestnancu pojistenych u ZP: 2 700 "})
        EXPECT_TRUE(zp.contains(QLatin1String(text))) << text << '\n' << zp.toStdString();
    const QString cssz = pdf(kFormulare, 80, QStringLiteral("cssz-01.PDF")).join(u'\n');
    EXPECT_TRUE(cssz.contains(
        QLatin1String("1. Pojistne na nemocenske a duchodove pojisteni 20 000 Kc 6 300 Kc")))
        << cssz.toStdString();
    // The list of employees of "Pila" shows him alone, by his employment there.
    ASSERT_NO_FATAL_FAILURE(ukazat(44132));
    auto* lide = dynamic_cast<QTreeWidget*>(okno()->GetViewWidget());
    ASSERT_NE(lide, nullptr);
    ASSERT_EQ(lide->topLevelItemCount(), 1);
    EXPECT_TRUE(lide->topLevelItem(0)->text(0).contains(kZamestnanec.prijmeni) ||
                lide->topLevelItem(0)->text(1).contains(kZamestnanec.prijmeni));
    // His holiday in "Pila": four weeks of his five-day week, 20 days for the year (labour code
    // section 213), none taken.
    EXPECT_EQ(zbyvaDovolene(kZamestnanec.prijmeni), QStringLiteral("20 dnů"));
    // The employees' export of "Pila" ("&Export pracovníků") writes its own employee once and
    // nothing of his agreement in "Drevo".
    m_ruce->zpravy.clear();
    ASSERT_NO_FATAL_FAILURE(zvolit(CZulpas40Doc::kPrikazExportPracovniku));
    vyckat([&] { return !m_ruce->zpravy.isEmpty() && !QApplication::activeModalWidget(); }, 15000);
    QFile export_(QDir(slozkaSady()).filePath(QStringLiteral("EXP02_Pila_PRAC.TXT")));
    ASSERT_TRUE(export_.open(QIODevice::ReadOnly)) << m_ruce->zpravy.join(u'|').toStdString();
    const QByteArray obsah = export_.readAll();
    EXPECT_EQ(obsah.count("\n@1||"), 1) << obsah.toStdString();
    EXPECT_TRUE(obsah.contains("\n@1||1|8803140104|")) << obsah.toStdString();
    EXPECT_FALSE(obsah.contains("Dohoda")) << obsah.toStdString();
    ASSERT_NO_FATAL_FAILURE(vyuctovat());

    // "Drevo" still works on January, its figures as they were. Pila's password, which its
    // head knows, does not open "Drevo", whose head has the same name.
    ASSERT_NO_FATAL_FAILURE(prihlasit(QStringLiteral("Drevo"), QStringLiteral("Drevo-2010"),
                                      QStringLiteral("Pila-2010")));
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(1, 2010));
    {
        SCOPED_TRACE("Drevo after");
        ASSERT_NO_FATAL_FAILURE(porovnat(kDrevo));
    }
    // An agreement earns no holiday (labour code section 77 (2)): his slip in "Drevo" shows
    // none, nothing of his 20 days in "Pila".
    EXPECT_EQ(zbyvaDovolene(kDohodar.prijmeni), QString());

    // February to April of "Drevo": a reward above 5 000 is taxed in advance, still without
    // the credits of the declaration signed elsewhere; 5 000 itself is withheld again.
    struct Odmena
    {
        const char* mesic;
        QString castka;
        MesicFirmy ocekavano;
    };
    const Odmena odmeny[] = {
        // 6 050 > 5 000: the advance of section 38h. Not insured, so the base is 6 050,
        // rounded up to whole hundreds 6 100; 15 % = 915, no credit. Net 6 050 - 915 = 5 135.
        {"February",
         QStringLiteral("6050"),
         {QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("915"),
          QStringLiteral("5 135")}},
        // 5 000 is "up to 5 000": withheld, 15 % = 750. Net 5 000 - 750 = 4 250.
        {"March",
         QStringLiteral("5000"),
         {QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("750"), QStringLiteral("?"),
          QStringLiteral("4 250")}},
        // 5 001, a crown above the limit: the advance on 5 100 (rounded up to whole hundreds),
        // 15 % = 765. Net 5 001 - 765 = 4 236.
        {"April",
         QStringLiteral("5001"),
         {QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("765"),
          QStringLiteral("4 236")}},
    };
    for (const Odmena& o : odmeny) {
        SCOPED_TRACE(o.mesic);
        ASSERT_NO_FATAL_FAILURE(vyuctovat());
        ASSERT_NO_FATAL_FAILURE(nacist(kDohodar.prijmeni));
        ASSERT_NO_FATAL_FAILURE(vlozitJednorazove<CUiKMzdaDlg>(
            44140, QStringLiteral("1802"), CUiKMzdaDlg::kIdTrvale,
            [&](QWidget* w) { psat(w, CUiKMzdaDlg::kIdCastka, o.castka); }));
        ASSERT_NO_FATAL_FAILURE(porovnat(o.ocekavano));
    }

    // "Pila" pays out the rest of 2010 at the same salary.
    ASSERT_NO_FATAL_FAILURE(prihlasit(QStringLiteral("Pila"), QStringLiteral("Pila-2010")));
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(2, 2010));
    // The employer's variable symbol that the social security office gave "Pila", typed on
    // the office's page of "Konfigurace" for its record sheets.
    m_ruce->zpravy.clear();
    ASSERT_NO_FATAL_FAILURE(ukazat(44163));
    psat(okno()->GetViewWidget(), orgdata::kIdDic, QStringLiteral("4455667788"));
    ASSERT_NO_FATAL_FAILURE(ukazat(44132));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    for (int mesic = 2; mesic <= 12; ++mesic)
        ASSERT_NO_FATAL_FAILURE(vyuctovat()) << mesic;

    // Its pension record sheet of 2010, the only one (the agreement in "Drevo" is no
    // insurance of "Pila"): a yearly sheet from 4 January, the first day he worked (1 January a
    // holiday, 2 and 3 a weekend; the sickness insurance act of 2010, section 10), to 31
    // December: 365 - 3 = 362 days, none excluded, the base 12 x 20 000 = 240 000.
    QDomDocument listy;
    QDomElement radek;
    ASSERT_NO_FATAL_FAILURE(radekJedinehoListu(listy, radek));
    const QDomElement list = listy.documentElement().firstChildElement(QStringLiteral("eldp09"));
    EXPECT_EQ(list.attribute(QStringLiteral("typ")), QStringLiteral("01"));
    EXPECT_EQ(list.firstChildElement(QStringLiteral("client")).attribute(QStringLiteral("bno")),
              QStringLiteral("8803140104"));
    EXPECT_EQ(radek.attribute(QStringLiteral("fro")), QStringLiteral("2010-01-04"));
    EXPECT_EQ(radek.attribute(QStringLiteral("to")), QStringLiteral("2010-12-31"));
    EXPECT_EQ(radek.attribute(QStringLiteral("din")), QStringLiteral("362"));
    EXPECT_EQ(radek.attribute(QStringLiteral("dex")), QStringLiteral("0"));
    EXPECT_EQ(radek.attribute(QStringLiteral("inc")), QStringLiteral("240000"));

    // Its settlement of the advance tax of 2010: 1 950 withheld and paid over each month, in
    // all 12 x 1 950 = 23 400; nothing of the tax withheld in "Drevo".
    const QString vyuctovani =
        pdf(kFormulare, 65, QStringLiteral("vyuctovani-zalohove.PDF")).join(u'\n');
    for (const char* vzor : {"1\\. leden \\d{1,2}\\. ?\\d{1,2}\\.2010 1 950 1 950",
                             "12\\. prosinec \\d{1,2}\\. ?1\\.2011 1 950 1 950", "23 400"})
        EXPECT_TRUE(vyuctovani.contains(QRegularExpression(QString::fromLatin1(vzor))))
            << vzor << '\n'
            << vyuctovani.toStdString();
}

} // namespace jeden_clovek_dve_firmy
