// A firm that starts in October: the clerk sets "Pila" up from October 2010 through the
// windows, enters a full-time employee with a child who falls ill in November, a part-time one
// with a maintenance deduction and a man on an agreement to complete a job paid in November,
// pays October to December out with every monthly output, makes the year's filings in January
// 2011 and restores the archive into a new data set from the login form (docs/first-year.md,
// "A firm from October"). Every figure is worked out by hand beside it from the rules of 2010.

#include "PrvniRokFixture.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>

namespace od_rijna {

using namespace prvni_rok;

// Tomáš Marek, full time, his declaration signed, his daughter Eliška claimed.
const Osoba kMarek{
    QStringLiteral("780512/0103"),
    QStringLiteral("1"),
    QStringLiteral("Marek"),
    QStringLiteral("Tomáš"),
    {{QStringLiteral("Marková"), QStringLiteral("Eliška"), QStringLiteral("065704/0109")}},
    true,
    QString(),
    QStringLiteral("1.10.2010")};
// Lenka Nová, 20 hours of the firm's 40-hour week, her declaration signed, no child.
const Osoba kNova{QStringLiteral("825821/0103"),
                  QStringLiteral("2"),
                  QStringLiteral("Nová"),
                  QStringLiteral("Lenka"),
                  {},
                  true,
                  QStringLiteral("50"),
                  QStringLiteral("1.10.2010")};
// Jiří Pokorný, on an agreement to complete a job for November, no declaration signed: his
// small income is taxed by withholding.
const Osoba kPokorny{QStringLiteral("900101/0106"),
                     QStringLiteral("3"),
                     QStringLiteral("Pokorný"),
                     QStringLiteral("Jiří"),
                     {},
                     false,
                     QString(),
                     QStringLiteral("1.11.2010"),
                     QStringLiteral("dohoda o provedení práce"),
                     QStringLiteral("X - Dohoda o provedení práce"),
                     CUiKProhlaseniFrm::kIdSrazkova,
                     QStringLiteral("30.11.2010")};

class RokOdRijnaTest : public PrvniRokTest
{
protected:
    // The bank's folder, which holds the clerk's own files beside the medium.
    QString slozkaBanky() const { return m_folder.file(QStringLiteral("banka")); }

    // The clerk's own files in the bank's folder and their contents.
    std::map<QString, QByteArray> soubory() const
    {
        std::map<QString, QByteArray> vysledek;
        for (const QString& nazev : {QStringLiteral("VYPIS-09.TXT"), QStringLiteral("PILA.BAK"),
                                     QStringLiteral("stare/PILA.TXT")}) {
            QFile f(QDir(slozkaBanky()).filePath(nazev));
            vysledek[nazev] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(chybí)");
        }
        return vysledek;
    }
};

TEST_F(RokOdRijnaTest, AFirmFromOctoberPaysOutTheQuarterFilesTheYearAndRestoresIntoANewDataSet)
{
    // The firm processed from October 2010; the social security office's variable symbol
    // typed on its page, as the year's road does.
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu(QStringLiteral("Říjen"), CAoObdobi(10, 2010)));
    m_ruce->zpravy.clear();
    ASSERT_NO_FATAL_FAILURE(ukazat(44163));
    psat(okno()->GetViewWidget(), orgdata::kIdDic, QStringLiteral("4455667788"));
    ASSERT_NO_FATAL_FAILURE(ukazat(44132));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();

    // A at 28 000 a month.
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(kMarek, false));
    ASSERT_NO_FATAL_FAILURE(
        urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("28000")));

    // B at half of the full time: the monthly rate is the full-time rate, 24 000, and the line
    // under it says what it gives for her month, 24 000 x 50 % = 12 000.
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(kNova, false));
    {
        CUiSeznamyView* mzdy = urednik::ukazat(okno(), CUiSeznamyView::kMzdy);
        ASSERT_NE(mzdy, nullptr);
        QString radek;
        m_ruce->zpravy.clear();
        EXPECT_TRUE(
            urednik::vlozitKodem(*m_ruce, okno(), mzdy, QStringLiteral("1000"), [&](QWidget* w) {
                if (!dynamic_cast<CUiKMzdaDlg*>(w))
                    return false;
                psat(w, CUiKMzdaDlg::kIdHodnota, QStringLiteral("24000"));
                auto* popis = qobject_cast<QLabel*>(GetDlgItem(w, CUiKMzdaDlg::kIdSazbaUvazku));
                radek = popis ? popis->text() : QString();
                m_ruce->stisknout(tlacitko(w, CUiXKontrolaDlg::kIdOk));
                return true;
            }));
        EXPECT_EQ(radek, QStringLiteral("Sazba je za plný pracovní úvazek; při úvazku poměru "
                                        "50 % dá za celý měsíc 12 000 Kč."));
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    }
    // Her maintenance of 1 500 a month.
    ASSERT_NO_FATAL_FAILURE(ukazat(44134));
    ASSERT_NO_FATAL_FAILURE(vlozitSlozku(dynamic_cast<CUiSeznamyView*>(okno()->GetViewWidget()),
                                         QStringLiteral("5002"), CUiKSrazkaSrPpg::kIdSrazka,
                                         QStringLiteral("1500")));

    // The bank's folder holds the clerk's own files before the medium is first written there;
    // every month's medium leaves them as they were.
    for (const auto& [nazev, obsah] :
         {std::pair{QStringLiteral("VYPIS-09.TXT"), QByteArray("vypis zari 2010\r\n")},
          std::pair{QStringLiteral("PILA.BAK"), QByteArray("stary prikaz\r\n")},
          std::pair{QStringLiteral("stare/PILA.TXT"), QByteArray("  47728621    1 000,00")}}) {
        const QString cesta = QDir(slozkaBanky()).filePath(nazev);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(cesta).path()));
        QFile f(cesta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
    }
    const std::map<QString, QByteArray> vlastni = soubory();
    ASSERT_NO_FATAL_FAILURE(definovatMedium());

    // October 2010 by hand: 21 weekdays, 168 hours (28 October, a holiday, counted as for a
    // monthly salary).
    //   A: gross 28 000; social 6.5 % = 1 820; health 13.5 % = 3 780, his third 1 260, the
    //     employer 2 520; the employer's social 25 % = 7 000; super-gross 28 000 + 7 000 +
    //     2 520 = 37 520, in whole hundreds up 37 600, advance 15 % = 5 640; less the
    //     taxpayer's relief 2 070 and the child's 967 (2010): 2 603; net 28 000 - 1 820 -
    //     1 260 - 2 603 = 22 317, in cash.
    //   B: 24 000 x 84 / 168 hours = 12 000; social 780; health 1 620, her third 540, the
    //     employer 1 080; super-gross 12 000 + 3 000 + 1 080 = 16 080 -> 16 100, advance 2 415,
    //     less 2 070: 345; net 12 000 - 780 - 540 - 345 = 10 335, less the maintenance 1 500:
    //     8 835 in cash.
    //   Cash 22 317 + 8 835 = 31 152. Advances 5 640 + 2 415 = 8 055, paid over 2 603 + 345 =
    //   2 948. Social: base 40 000, employees 1 820 + 780 = 2 600, employer 25 % = 10 000,
    //   total 12 600, no compensation. Health: base 40 000, employees 1 260 + 540 = 1 800,
    //   total 3 780 + 1 620 = 5 400. Orders 2 948 + 12 600 + 5 400 = 20 948. Hours worked:
    //   the 21 weekdays less 28 October, a public holiday not worked, 160 + 80 = 240.
    const Osobni marekCely{
        QStringLiteral("28 000"), QStringLiteral("22 317"), QStringLiteral("5 640"),
        QStringLiteral("1 820"),  QStringLiteral("1 260"),  QStringLiteral("22 317"),
        QStringLiteral("28 000"), QStringLiteral("1 260"),  QStringLiteral("3 780")};
    const Osobni nova{QStringLiteral("12 000"), QStringLiteral("10 335"), QStringLiteral("2 415"),
                      QStringLiteral("780"),    QStringLiteral("540"),    QStringLiteral("8 835"),
                      QStringLiteral("12 000"), QStringLiteral("540"),    QStringLiteral("1 620")};
    const Clovek a{QStringLiteral("Marek Tomas"), QStringLiteral("7805120103"), QStringLiteral("1"),
                   marekCely};
    const Clovek b{QStringLiteral("Nova Lenka"), QStringLiteral("8258210103"), QStringLiteral("2"),
                   nova};
    Mesic rijen{.mesic = 10,
                .nazev = QStringLiteral("Rijen 2010"),
                .dvorak = {},
                .novakova = {},
                .vyplataCelkem = QStringLiteral("31 152"),
                .danZalohova = QStringLiteral("8 055"),
                .danOdvod = QStringLiteral("2 948"),
                .socZaklad = QStringLiteral("40 000"),
                .socZamestnanci = QStringLiteral("2 600"),
                .socZamestnavatel = QStringLiteral("10 000"),
                .socCelkem = QStringLiteral("12 600"),
                .nahrady = QStringLiteral("0"),
                .polovina = QStringLiteral("0"),
                .socKUhrade = QStringLiteral("12 600"),
                .zdrZaklad = QStringLiteral("40 000"),
                .zdrZamestnanci = QStringLiteral("1 800"),
                .zdrCelkem = QStringLiteral("5 400"),
                .prikazyCelkem = QStringLiteral("20 948"),
                .odpracovano = QStringLiteral("240:00")};
    ASSERT_NO_FATAL_FAILURE(vystupy(rijen, {a, b}));
    EXPECT_EQ(soubory(), vlastni);
    // The holiday right of three months (Labour Code 2010, sections 212 and 213): the 21 days
    // of October and the 22 and 23 that November and December bring pass the test of 60 days
    // worked, 20 days x 3/12 = 5 days for each; B's is in days as a full-timer's.
    EXPECT_EQ(zbyvaDovolene(QStringLiteral("Marek")), QStringLiteral("5 dnů"));
    EXPECT_EQ(zbyvaDovolene(QStringLiteral("Nová")), QStringLiteral("5 dnů"));
    ASSERT_NO_FATAL_FAILURE(vyuctovat());

    // November: A ill from Monday 8 to Friday 19 November; C on his agreement from 1 to 30
    // November, paid 5 000 for the job ("Dohody (Kč)", code 1802, this month only).
    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Marek")));
    ASSERT_NO_FATAL_FAILURE(ukazat(44141));
    ASSERT_NO_FATAL_FAILURE(vlozitNemoc(dynamic_cast<CUiSeznamyView*>(okno()->GetViewWidget()),
                                        QStringLiteral("8.11.2010"), QStringLiteral("19.11.2010"),
                                        QStringLiteral("7654321")));
    ASSERT_NO_FATAL_FAILURE(zadatPracovnika(kPokorny, false));
    ASSERT_NO_FATAL_FAILURE(vlozitJednorazove<CUiKMzdaDlg>(
        44140, QStringLiteral("1802"), CUiKMzdaDlg::kIdTrvale,
        [&](QWidget* w) { psat(w, CUiKMzdaDlg::kIdCastka, QStringLiteral("5000")); }));
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();

    // November 2010 by hand: 22 weekdays, 176 hours; 17 November, a holiday, counted as for a
    // monthly salary.
    //   A: ill 8-19 November, 10 weekdays (17 November among them), so paid for 12 days,
    //     96 hours: 28 000 x 96 / 176 = 15 272.73 -> 15 273. The wage compensation (Labour
    //     Code 2010, section 192): none for the first three days (8-10), 60 % of the reduced
    //     average for days 4 to 14 of the incapacity, here 11-19 November: 7 shifts (the
    //     holiday is paid to a monthly salary, so it counts), 56 hours. His average is the
    //     probable one of October, 28 000 over its 160 hours worked (28 October, a public
    //     holiday, is no time worked) = 175.00 an hour; reduced by the limits of 2010 (the first
    //     138.43 at 90 %, the rest up to the second at 60 %): 124.587 + 21.942 = 146.53;
    //     56 x 0.60 x 146.53 = 4 923.41 -> 4 923. From day 15 the insurer would pay.
    //     Social 6.5 % of 15 273 = 992.75 -> 993; health 13.5 % = 2 061.86 -> 2 062, his third
    //     687.33 -> 688, the employer 1 374; the employer's social 25 % = 3 818.25 -> 3 819.
    //     The compensation is taxed with the wage: 15 273 + 4 923 + 3 819 + 1 374 = 25 389 ->
    //     25 400, advance 3 810, less 2 070 + 967: 773. Net 15 273 + 4 923 - 993 - 688 - 773 =
    //     17 742, in cash.
    //   B as in October.
    //   C: 5 000 on an agreement to complete a job, which in 2010 takes part in neither the
    //     sickness and pension nor the health insurance; no declaration and at most 5 000 in
    //     the month, so the withholding tax of 15 % (income tax act, section 6 (4)): 750; net
    //     and cash 4 250.
    //   Cash 17 742 + 8 835 + 4 250 = 30 827. Advances 3 810 + 2 415 = 6 225, paid over 773 +
    //   345 = 1 118; the withholding tax 750 besides. Social: base 15 273 + 12 000 = 27 273,
    //   employees 993 + 780 = 1 773, employer 25 % = 6 818.25 -> 6 819, total 8 592; the
    //   compensation 4 923, of which the employer keeps half (2009 and 2010), 2 462 up: 6 130
    //   to pay. Health: base 27 273, employees 688 + 540 = 1 228, total 2 062 + 1 620 = 3 682.
    //   Orders 1 118 + 750 + 6 130 + 3 682 = 11 680. Hours worked 96 (17 November fell in his
    //   sickness) + B's 21 weekdays without the holiday, 84: 180.
    Osobni marekNemocny{QStringLiteral("15 273"), QStringLiteral("17 742"),
                        QStringLiteral("3 810"),  QStringLiteral("993"),
                        QStringLiteral("688"),    QStringLiteral("17 742"),
                        QStringLiteral("15 273"), QStringLiteral("688"),
                        QStringLiteral("2 062"),  QStringLiteral("4 923")};
    const Clovek c{QStringLiteral("Pokorny Jiri"),
                   QStringLiteral("9001010106"),
                   QStringLiteral("3"),
                   {QStringLiteral("5 000"),
                    QStringLiteral("4 250"),
                    QStringLiteral("750"),
                    {},
                    {},
                    QStringLiteral("4 250"),
                    {},
                    {},
                    {}},
                   QStringLiteral("Srazkova dan zvlastni s... 15,00 %")};
    Mesic listopad = rijen;
    listopad.mesic = 11;
    listopad.nazev = QStringLiteral("Listopad 2010");
    listopad.vyplataCelkem = QStringLiteral("30 827");
    listopad.danZalohova = QStringLiteral("6 225");
    listopad.danOdvod = QStringLiteral("1 118");
    listopad.socZaklad = QStringLiteral("27 273");
    listopad.socZamestnanci = QStringLiteral("1 773");
    listopad.socZamestnavatel = QStringLiteral("6 819");
    listopad.socCelkem = QStringLiteral("8 592");
    listopad.nahrady = QStringLiteral("4 923");
    listopad.polovina = QStringLiteral("2 462");
    listopad.socKUhrade = QStringLiteral("6 130");
    listopad.zdrZaklad = QStringLiteral("27 273");
    listopad.zdrZamestnanci = QStringLiteral("1 228");
    listopad.zdrCelkem = QStringLiteral("3 682");
    listopad.prikazyCelkem = QStringLiteral("11 680");
    listopad.odpracovano = QStringLiteral("180:00");
    listopad.danSrazkova = QStringLiteral("750");
    ASSERT_NO_FATAL_FAILURE(vystupy(listopad, {{a.jmeno, a.rc, a.cislo, marekNemocny}, b, c}));
    EXPECT_EQ(soubory(), vlastni);
    // A sickness is no work for the holiday (Labour Code 2010, section 348 (1) counts only
    // one from an injury at work): A has 21 days of October, 12 of November (22 less the 10
    // weekdays of his sickness) and the 23 December brings, 56, under 60, so the holiday for
    // days worked (section 214): 56 / 21 = 2 twelfths, 20 x 2 / 12 = 3.33 days, 3.5 to the
    // nearest half day. The compensation's row shows its 7 shifts as 56:00 hours. An agreement
    // earns no holiday (section 77 (2)).
    QStringList listekA;
    EXPECT_EQ(zbyvaDovolene(QStringLiteral("Marek"), &listekA), QStringLiteral("3,5 dne"));
    EXPECT_EQ(listekA.filter(QStringLiteral("4 923")).join(u'\n').count(QStringLiteral("56:00")), 1)
        << listekA.join(u'\n').toStdString();
    EXPECT_EQ(zbyvaDovolene(QStringLiteral("Nová")), QStringLiteral("5 dnů"));
    EXPECT_EQ(zbyvaDovolene(QStringLiteral("Pokorný")), QString());
    ASSERT_NO_FATAL_FAILURE(vyuctovat());

    // December 2010: 23 weekdays, 24 December a public holiday not worked; C's agreement
    // ended in November. Every figure is October's but the hours, 176 + 88 = 264.
    Mesic prosinec = rijen;
    prosinec.mesic = 12;
    prosinec.nazev = QStringLiteral("Prosinec 2010");
    prosinec.odpracovano = QStringLiteral("264:00");
    ASSERT_NO_FATAL_FAILURE(vystupy(prosinec, {a, b}));
    EXPECT_EQ(soubory(), vlastni);
    ASSERT_NO_FATAL_FAILURE(vyuctovat());
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(1, 2011));

    // The pension record sheets of 2010, as the administration's XML and validated by its
    // schema. By hand: A, a yearly sheet (kind 01), insured from Friday 1 October, his first
    // day, to 31 December: 31 + 30 + 31 = 92 days, 12 of them excluded (the incapacity of
    // 8-19 November); base 28 000 + 15 273 + 28 000 = 71 273. B: 92 days, none excluded,
    // 3 x 12 000 = 36 000. C took part in no insurance: no sheet.
    QDomDocument listy;
    ASSERT_NO_FATAL_FAILURE(listyEldp(listy));
    const QDomNodeList sheets = listy.documentElement().elementsByTagName(QStringLiteral("eldp09"));
    ASSERT_EQ(sheets.size(), 2);
    const char* const ocekavane[][5] = {{"7805120103", "2010-10-01", "92", "12", "71273"},
                                        {"8258210103", "2010-10-01", "92", "0", "36000"}};
    for (int i = 0; i < 2; ++i) {
        const QDomElement e = sheets.at(i).toElement();
        const QDomElement radek =
            e.firstChildElement(QStringLiteral("items")).firstChildElement(QStringLiteral("t1"));
        SCOPED_TRACE(ocekavane[i][0]);
        EXPECT_EQ(e.attribute(QStringLiteral("typ")), QStringLiteral("01"));
        EXPECT_EQ(e.firstChildElement(QStringLiteral("client")).attribute(QStringLiteral("bno")),
                  QLatin1String(ocekavane[i][0]));
        EXPECT_EQ(radek.attribute(QStringLiteral("fro")), QLatin1String(ocekavane[i][1]));
        EXPECT_EQ(radek.attribute(QStringLiteral("to")), QStringLiteral("2010-12-31"));
        EXPECT_EQ(radek.attribute(QStringLiteral("din")), QLatin1String(ocekavane[i][2]));
        EXPECT_EQ(radek.attribute(QStringLiteral("dex")), QLatin1String(ocekavane[i][3]));
        EXPECT_EQ(radek.attribute(QStringLiteral("inc")), QLatin1String(ocekavane[i][4]));
    }

    // The employer's settlement of the advance tax of 2010, by hand: the tax withheld after
    // the reliefs, October and December 2 603 + 345 = 2 948, November 773 + 345 = 1 118; in
    // all 2 948 + 1 118 + 2 948 = 7 014 withheld and paid over, no bonus.
    const QString vyuctovani =
        pdf(kFormulare, 65, QStringLiteral("vyuctovani-zalohove.PDF")).join(u'\n');
    for (const char* vzor : {"10\\. rijen \\d{1,2}\\. ?\\d{1,2}\\.2010 2 948 2 948",
                             "11\\. listopad \\d{1,2}\\. ?\\d{1,2}\\.2010 1 118 1 118",
                             "12\\. prosinec \\d{1,2}\\. ?1\\.2011 2 948 2 948"})
        EXPECT_TRUE(vyuctovani.contains(QRegularExpression(QString::fromLatin1(vzor))))
            << vzor << '\n'
            << vyuctovani.toStdString();
    obsahuje(vyuctovani, QStringLiteral("13. UHRN 7 014 7 014 0 0 0"), "settlement");
    obsahuje(vyuctovani, QStringLiteral("(sl. 9 r. 13 v casti I.) 7 014"), "settlement");
    // The settlement of the withholding tax: C's 750 of November.
    const QString srazkova =
        pdf(kFormulare, 70, QStringLiteral("vyuctovani-srazkove.PDF")).join(u'\n');
    obsahuje(srazkova, QStringLiteral("13. UHRN 750"), "withholding");
    obsahuje(srazkova, QStringLiteral("(sl. 9 r. 13 v oddilu II.) 750"), "withholding");

    // A's annual settlement of 2010: he asks for it, his only income of the year being this
    // employer's from October. By hand: income 28 000 + 15 273 + 4 923 + 28 000 = 76 196; the
    // employer's premiums 9 520 + (3 819 + 1 374) + 9 520 = 24 233; base 100 429, in whole
    // hundreds down 100 400; tax 15 % = 15 060; the taxpayer's yearly credit 24 840 takes it
    // all; the child credit counts every month at whose start the child (born in 2006) met
    // its conditions (income tax act 2010, sections 35c and 38l), all twelve, not only the
    // months of this employment: 12 x 967 = 11 604, all a bonus (the income reaches six
    // minimum wages, 48 000). The months' tax before the reliefs 5 640 + 3 810 + 5 640 =
    // 15 090; withheld 2 603 + 773 + 2 603 = 5 979, no bonus paid. Difference (0 - 11 604) -
    // 5 979 = -17 583: 17 583 overpaid, paid back in January 2011.
    CUiKZuctrokFrm* zuctovani = nullptr;
    ASSERT_NO_FATAL_FAILURE(
        zuctovat(QStringLiteral("Marek"),
                 {QStringLiteral("100400"), QStringLiteral("15060"), QStringLiteral("11604"),
                  QStringLiteral("15090"), QStringLiteral("17583"), QStringLiteral("+")},
                 zuctovani));
    ASSERT_NO_FATAL_FAILURE(ukazat(44133));
    const QStringList daneLeden = radky(okno()->GetViewWidget());
    // January's settlement item: the tax of 5 979 and, with the bonus, 17 583 paid back.
    EXPECT_EQ(
        daneLeden.filter(QRegularExpression(QStringLiteral("^Roční zúčtování daně\\|"))).value(0),
        QStringLiteral("Roční zúčtování daně|0|Vypočteno|-5 979|-17 583||-17 583|"))
        << daneLeden.join(u'\n').toStdString();

    // The archive of January 2011, restored into a new data set from the login form: December
    // is found there as it was paid out.
    const QString archiv = archivovat(QStringLiteral("20110100.ZUW"));
    ASSERT_TRUE(QFile::exists(archiv));
    const QString bezFirmy = obnovitDoNoveSady(archiv, QStringLiteral("OBNOVA"),
                                               m_folder.file(QStringLiteral("obnova/zulpas.db")),
                                               QStringLiteral("Pila-2010"));
    ASSERT_FALSE(HasFailure());
    EXPECT_TRUE(bezFirmy.contains(QStringLiteral("„Obnovit z archivu...“")))
        << bezFirmy.toStdString();
    EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaNazev(), QStringLiteral("Pila"));
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetAktualniObdobi(), CAoObdobi(1, 2011));
    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Marek")));
    ASSERT_NO_FATAL_FAILURE(ukazat(44140));
    EXPECT_EQ(urednik::bunka(radky(okno()->GetViewWidget()), QStringLiteral("Základní plat"), 4),
              QStringLiteral("28 000"));
    const QString vObnove =
        pdf(kFormulare, 65, QStringLiteral("vyuctovani-v-obnove.PDF")).join(u'\n');
    EXPECT_TRUE(vObnove.contains(
        QRegularExpression(QStringLiteral("12\\. prosinec \\d{1,2}\\. ?1\\.2011 2 948 2 948"))))
        << vObnove.toStdString();
    obsahuje(vObnove, QStringLiteral("13. UHRN 7 014 7 014 0 0 0"), "new data set");
    // The new clerk gave his name once, at the first output that names him; the restored data
    // set keeps it, so nobody asked again.
    EXPECT_EQ(m_ruce->dotazuNaJmeno, 1);
}

} // namespace od_rijna
