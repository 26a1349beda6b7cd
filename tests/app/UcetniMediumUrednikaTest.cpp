// The accounting medium of a firm the clerk set up: the firm, its people and their month entered
// through the program's windows, the chart of accounts, the components' accounts, the cost
// objects and the medium stored through their forms' controllers, the medium's report created
// from "Výběr sestav" and its file exported; every posting read back from the batch and worked
// by hand, and compared with the payroll recapitulation of the same month.

#include "PrvniRokFixture.h"
#include "SrazkaVstup.h"
#include "common/CAoObdobi.h"
#include "db/CDaoZulpasDataZaklad.h"
#include "forms/CBoKDivizeStredWiz.h"
#include "forms/CBoKSlozPopis2Wiz.h"
#include "forms/CBoKStrcinzakWiz.h"
#include "forms/CBoKUcetmadatdalWiz.h"
#include "forms/CBoKUmediaWiz.h"
#include "forms/CUiKMzdaDlg.h"
#include "forms/CUiKProhlaseniFrm.h"
#include "forms/CUiKSlozPopis2Ppg.h"
#include "forms/CUiKSlozPopisPsh.h"
#include "forms/CUiKZpvyplFrm.h"
#include "payroll/core/CBoCasovyStav.h"
#include "support/KontextTestu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSqlQuery>
#include <QTabBar>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <map>

namespace ucetni_medium {

using namespace prvni_rok;

const QString kDpp = QStringLiteral("dohoda o provedení práce");
const QString kDppCinnost = QStringLiteral("X - Dohoda o provedení práce");

// A person on an agreement to complete a job from 1 January 2011 who signed no declaration:
// `srazkova` ticks the box of the withholding tax of a small income, else of the advance tax.
Osoba dohoda(const char* rodneCislo, const char* cislo, const char* prijmeni, const char* jmeno,
             bool srazkova)
{
    return Osoba{QString::fromLatin1(rodneCislo),
                 QString::fromLatin1(cislo),
                 QString::fromUtf8(prijmeni),
                 QString::fromUtf8(jmeno),
                 {},
                 false,
                 QString(),
                 QStringLiteral("1.1.2011"),
                 kDpp,
                 kDppCinnost,
                 srazkova ? CUiKProhlaseniFrm::kIdSrazkova : CUiKProhlaseniFrm::kIdZalohova};
}

class UcetniMediumTest : public PrvniRokTest
{
protected:
    static CBoCasovyStav& stav() { return *CBoCasovyStav::ProgramovyStav(); }

    // An account of the chart stored by the account dialog's controller; its id.
    // `stredisko` ticks "Nákladový účet" and "Středisko": its postings carry the code of the
    // cost centre of the item, the relation or the employee.
    static qint32 ucet(quint8 druh, const char* synt, const char* anal, const char* nazev,
                       bool stredisko = false)
    {
        CBoKUcetmadatdalWiz w(nullptr, 0, ParamKontextu(stav()));
        w.InitNew(druh);
        w.m_nakladovy = w.m_stredisko = stredisko ? 1 : 0;
        w.m_nazev = QString::fromUtf8(nazev);
        w.m_synteticka = QString::fromLatin1(synt);
        w.m_analyticka = QString::fromLatin1(anal);
        EXPECT_EQ(w.Validate(0), 0) << synt << '/' << anal;
        EXPECT_EQ(w.Save(0), 0) << synt << '/' << anal;
        EXPECT_NE(w.m_id, 0);
        return w.m_id;
    }

    // A division with one cost source, centre, activity and job order: the medium's
    // corrections name one of each; and the cost centres "Dílna" (code D1) and "Sklad" (S2).
    static std::map<quint8, qint32> nakladoveObjekty()
    {
        CBoKDivizeStredWiz divize(nullptr, 0, ParamKontextu(stav()));
        divize.m_nazev = QStringLiteral("Provoz");
        EXPECT_EQ(divize.Validate(0), 0);
        EXPECT_EQ(divize.Save(0), 0);
        std::map<quint8, qint32> ids;
        for (const quint8 druh : {CBoKStrcinzakWiz::kDruhZdroj, CBoKStrcinzakWiz::kDruhStred,
                                  CBoKStrcinzakWiz::kDruhCinnost, CBoKStrcinzakWiz::kDruhZakazka}) {
            CBoKStrcinzakWiz wiz(nullptr, 0, ParamKontextu(stav()));
            wiz.NovyDruh(druh);
            wiz.m_nazev = QStringLiteral("Objekt %1").arg(QChar(druh));
            wiz.m_divize = divize.m_id;
            EXPECT_EQ(wiz.Validate(0), 0) << druh;
            EXPECT_EQ(wiz.Save(0), 0) << druh;
            ids[druh] = wiz.m_id;
        }
        for (const auto& [nazev, kod] : {std::pair{"Dílna", "D1"}, std::pair{"Sklad", "S2"}}) {
            CBoKStrcinzakWiz wiz(nullptr, 0, ParamKontextu(stav()));
            wiz.NovyDruh(CBoKStrcinzakWiz::kDruhStred);
            wiz.m_nazev = QString::fromUtf8(nazev);
            wiz.m_ucetniKod = QString::fromLatin1(kod);
            wiz.m_divize = divize.m_id;
            EXPECT_EQ(wiz.Validate(0), 0) << kod;
            EXPECT_EQ(wiz.Save(0), 0) << kod;
        }
        return ids;
    }

    // The component definitions of its class: the component's row opened with Enter, its
    // accounting page's tab clicked, the debit and credit accounts picked by their texts, which
    // begin "synthetic / analytic", and the sheet confirmed with OK; `distribuce` ticks "Při
    // účtování provádět distribuci nákladů" as well.
    void prirad(quint16 kod, const QString& md, const QString& dal, bool distribuce = false)
    {
        SCOPED_TRACE(kod);
        // The list of the component's class: wages, taxes and insurance with the further
        // items, or advances and deductions.
        const int trida = kod / 1000;
        const int pohled = trida == 1 ? 44161 : trida == 3 || trida == 6 ? 44160 : 44165;
        ASSERT_NO_FATAL_FAILURE(ukazat(pohled));
        auto* seznam = dynamic_cast<QTreeWidget*>(okno()->GetViewWidget());
        ASSERT_NE(seznam, nullptr);
        // The row scrolled into view, then clicked.
        const QList<QTreeWidgetItem*> radky =
            seznam->findItems(QString::number(kod), Qt::MatchStartsWith, 0);
        ASSERT_FALSE(radky.isEmpty());
        seznam->scrollToItem(radky.front());
        QTest::mouseClick(seznam->viewport(), Qt::LeftButton, {},
                          seznam->visualItemRect(radky.front()).center());
        ASSERT_EQ(seznam->currentItem(), radky.front());
        int listu = 0;
        m_ruce->odpoved = [&](QWidget* w) {
            auto* sheet = dynamic_cast<CUiKSlozPopisPsh*>(w);
            if (!sheet || listu > 0)
                return false;
            ++listu;
            EXPECT_TRUE(QTest::qWaitForWindowExposed(sheet));
            QApplication::setActiveWindow(sheet);
            QTabWidget* zalozky = sheet->GetTabs();
            CUiKSlozPopis2Ppg* stranka = &sheet->GetStranka2();
            const int index = zalozky->indexOf(stranka);
            EXPECT_GE(index, 0);
            QTest::mouseClick(zalozky->tabBar(), Qt::LeftButton, {},
                              zalozky->tabBar()->tabRect(index).center());
            UsaditUdalosti();
            EXPECT_EQ(zalozky->currentIndex(), index);
            vybrat(stranka, CBoKSlozPopis2Wiz::kIdUcetMd, md);
            vybrat(stranka, CBoKSlozPopis2Wiz::kIdUcetDal, dal);
            auto* box =
                qobject_cast<QCheckBox*>(GetDlgItem(stranka, CBoKSlozPopis2Wiz::kIdDistribuce));
            EXPECT_NE(box, nullptr);
            if (box && box->isChecked() != distribuce)
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
            m_ruce->stisknout(tlacitko(sheet, CUiXKontrolaDlg::kIdOk));
            return true;
        };
        m_ruce->zpravy.clear();
        QApplication::setActiveWindow(okno());
        seznam->setFocus();
        QTest::keyClick(seznam, Qt::Key_Return);
        vyckat([&] { return listu == 1 && !QApplication::activeModalWidget(); });
        m_ruce->odpoved = nullptr;
        ASSERT_EQ(listu, 1);
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
        CAoPopisSlozka popis;
        ASSERT_TRUE(stav().GetSlozkyStav().FindPopis(kod, popis));
        EXPECT_NE(popis.dat_ucet_kod, 0);
        EXPECT_NE(popis.dal_ucet_kod, 0);
    }

    // The firm's chart of accounts: the cost accounts 521 and 524 (asking for the cost centre
    // when `strediska`), the employees' 331 on both sides, the insurers' 336, the tax office's
    // 342 (the advance 100, the withholding tax 200), the creditors' 379, the cash 211 and the
    // bank 221.
    static void osnova(bool strediska = false)
    {
        ucet(1, "521", "100", "Mzdové náklady", strediska);
        ucet(1, "524", "100", "Zákonné pojištění", strediska);
        ucet(1, "331", "100", "Zaměstnanci");
        for (const auto& [synt, anal, nazev] :
             {std::tuple{"331", "100", "Zaměstnanci"},
              std::tuple{"336", "100", "Sociální pojištění"},
              std::tuple{"336", "200", "Zdravotní pojištění"},
              std::tuple{"342", "100", "Záloha na daň"}, std::tuple{"342", "200", "Srážková daň"},
              std::tuple{"379", "100", "Věřitelé"}, std::tuple{"379", "200", "Spoření"},
              std::tuple{"211", "100", "Pokladna"}, std::tuple{"221", "100", "Banka"}})
            ucet(2, synt, anal, nazev);
    }

    struct Prirazeni
    {
        quint16 kod;
        const char* md;
        const char* dal;
    };

    // The salary (1000), the employee's premiums and advance with its relief, the payout
    // (5099) to `vyplata` and the employer's premiums on their accounts, with `dalsi` beside.
    void priraditMzdy(const char* vyplata, std::initializer_list<Prirazeni> dalsi = {})
    {
        std::vector<Prirazeni> vse{
            {1000, "521 / 100", "331 / 100"}, {3016, "331 / 100", "336 / 100"},
            {3025, "331 / 100", "336 / 200"}, {3008, "331 / 100", "342 / 100"},
            {3070, "331 / 100", "342 / 100"}, {5099, "331 / 100", vyplata},
            {6006, "524 / 100", "336 / 100"}, {6008, "524 / 100", "336 / 200"}};
        vse.insert(vse.end(), dalsi.begin(), dalsi.end());
        for (const Prirazeni& p : vse)
            ASSERT_NO_FATAL_FAILURE(
                prirad(p.kod, QString::fromLatin1(p.md), QString::fromLatin1(p.dal)));
    }

    // A TWIST medium by turnover into the folder "ucto", stored by the medium form's
    // controller; its report code in "Platební média" of "Výběr sestav".
    // `system` 4 makes it a NOTIA medium, whose file name the clerk types: "NOTIA.TXT".
    quint16 medium(const std::map<quint8, qint32>& objekty, quint8 system = 3)
    {
        CBoKUmediaWiz wiz(nullptr, 0, ParamKontextu(stav()));
        wiz.SetTypMedia(system);
        if (system == 4) {
            wiz.m_medium.soub_txt1 = QStringLiteral("NOTIA");
            wiz.m_medium.soubor = QStringLiteral("TXT");
        }
        m_ucto = m_folder.file(QStringLiteral("ucto"));
        EXPECT_TRUE(QDir().mkpath(m_ucto));
        wiz.m_medium.exp_cesta = m_ucto;
        wiz.m_medium.korekce_zdr = objekty.at(CBoKStrcinzakWiz::kDruhZdroj);
        wiz.m_medium.korekce_str = objekty.at(CBoKStrcinzakWiz::kDruhStred);
        wiz.m_medium.korekce_cin = objekty.at(CBoKStrcinzakWiz::kDruhCinnost);
        wiz.m_medium.korekce_zak = objekty.at(CBoKStrcinzakWiz::kDruhZakazka);
        EXPECT_EQ(wiz.Validate(0), 0);
        EXPECT_EQ(wiz.Save(0), 0);
        m_medium = wiz.m_medium.umedium_id;
        EXPECT_NE(m_medium, 0);
        QSqlQuery q(stav().GetData<CDaoZulpasDataZaklad>()->GetDatabase().connection());
        q.exec(QStringLiteral("SELECT kod_lst FROM SESTAVY_LST WHERE typ_lst=1 AND subjekt_id=%1")
                   .arg(m_medium));
        EXPECT_TRUE(q.next());
        return quint16(q.value(0).toInt());
    }

    // The batch rows of the medium summed by "debit account credit account", in hundredths.
    std::map<QString, qint64> poUctech()
    {
        QSqlQuery q(stav().GetData<CDaoZulpasDataZaklad>()->GetDatabase().connection());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT mducet_synt, mducet_anal, dalucet_synt, "
                                          "dalucet_anal, castka_mddal FROM ZSEST_DAVKA_UCETNI "
                                          "WHERE umedium_id=%1")
                               .arg(m_medium)));
        std::map<QString, qint64> s;
        while (q.next())
            s[q.value(0).toString() + u'/' + q.value(1).toString() + u' ' + q.value(2).toString() +
              u'/' + q.value(3).toString()] += q.value(4).toLongLong();
        return s;
    }

    // The batch rows of the medium as "debit credit centre" summed, in hundredths.
    std::map<QString, qint64> poStrediscich()
    {
        QSqlQuery q(stav().GetData<CDaoZulpasDataZaklad>()->GetDatabase().connection());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT mducet_synt, mducet_anal, dalucet_synt, "
                                          "dalucet_anal, stredisko, castka_mddal FROM "
                                          "ZSEST_DAVKA_UCETNI WHERE umedium_id=%1")
                               .arg(m_medium)));
        std::map<QString, qint64> s;
        while (q.next())
            s[q.value(0).toString() + u'/' + q.value(1).toString() + u' ' + q.value(2).toString() +
              u'/' + q.value(3).toString() + u' ' + q.value(4).toString()] +=
                q.value(5).toLongLong();
        return s;
    }

    static Osoba zamestnanec(const char* rodneCislo, const char* cislo, const char* prijmeni,
                             const char* jmeno, const char* stredisko)
    {
        Osoba o;
        o.rodneCislo = QString::fromLatin1(rodneCislo);
        o.osobniCislo = QString::fromLatin1(cislo);
        o.prijmeni = QString::fromUtf8(prijmeni);
        o.jmeno = QString::fromUtf8(jmeno);
        o.podepsal = true;
        o.zacatek = QStringLiteral("1.1.2011");
        o.stredisko = QString::fromUtf8(stredisko);
        return o;
    }

    // The monthly overview `kod` printed into `soubor` holds every line named.
    void rekapitulace(quint16 kod, const QString& soubor, std::initializer_list<const char*> radky)
    {
        const QString text = pdf(kMesicni, kod, soubor).join(u'\n');
        for (const char* radek : radky)
            EXPECT_TRUE(text.contains(QLatin1String(radek))) << radek << '\n' << text.toStdString();
    }

    // January 2011: Král's reward of 4 900 with the withholding box and Malý's 12 000 with the
    // advance box, typed as one-off items; the chart of accounts, and the rewards, the advance,
    // the withholding tax and the payout given their accounts.
    void dveDohody()
    {
        ASSERT_NO_FATAL_FAILURE(zalozitFirmu(QStringLiteral("Leden"), CAoObdobi(1, 2011)));
        for (const auto& [osoba, odmena] :
             {std::pair{dohoda("790101/0106", "5", "Král", "Petr", true), QStringLiteral("4900")},
              std::pair{dohoda("800202/0005", "6", "Malý", "Jan", false),
                        QStringLiteral("12000")}}) {
            ASSERT_NO_FATAL_FAILURE(zadatPracovnika(osoba, false));
            ASSERT_NO_FATAL_FAILURE(vlozitJednorazove<CUiKMzdaDlg>(
                44140, QStringLiteral("1802"), CUiKMzdaDlg::kIdTrvale,
                [&](QWidget* w) { psat(w, CUiKMzdaDlg::kIdCastka, odmena); }));
            EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
        }
        osnova();
        for (const Prirazeni& p :
             {Prirazeni{1802, "521 / 100", "331 / 100"}, Prirazeni{3008, "331 / 100", "342 / 100"},
              Prirazeni{3009, "331 / 100", "342 / 200"}, Prirazeni{5099, "331 / 100", "211 / 100"}})
            ASSERT_NO_FATAL_FAILURE(
                prirad(p.kod, QString::fromLatin1(p.md), QString::fromLatin1(p.dal)));
    }

    // The medium of report `kod` exported from "Platební média" with the name the program
    // offers: the file's lines.
    QStringList soubor(quint16 kod)
    {
        ukazat(kPlatebniMedia);
        const QString cesta = exportovat(CUiVSestavView::kCmdExport, kod);
        QFile f(cesta);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << cesta.toStdString();
        return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    }

    QString m_ucto;
    qint32 m_medium = 0;
};

// January 2011, two agreements to complete a job, neither declaration signed; no insurance on
// them before 2012.
//   Král 4 900 with the withholding box: a month's income from this payer of 5 000 at most is
//   taxed by the withholding tax (income tax act 2011, section 6 (4)): 15 % of 4 900 = 735,
//   rounded down to whole crowns (section 36); paid out 4 900 - 735 = 4 165.
//   Malý 12 000 with the advance box: the advance from 12 000, whole hundreds up 12 000, 15 %
//   = 1 800, no relief without the declaration; paid out 10 200.
// The accounts the clerk gives the components: the rewards 521/100 to 331/100, the advance
// 331/100 to 342/100, the withholding tax 331/100 to 342/200 (its own account of the tax
// office), the payout 331/100 to 211/100. By turnover each pair is one posting:
//   521/100 331/100  4 900 + 12 000 = 16 900
//   331/100 342/100  1 800
//   331/100 342/200    735 (the withholding tax on its account, not on the advance's)
//   331/100 211/100  4 165 + 10 200 = 14 365
// The employees' account 331 balances: 1 800 + 735 + 14 365 = 16 900.
TEST_F(UcetniMediumTest, TheWithholdingTaxIsPostedToItsOwnAccountBesideTheAdvance)
{
    ASSERT_NO_FATAL_FAILURE(dveDohody());
    const quint16 kod = medium(nakladoveObjekty());
    ASSERT_NO_FATAL_FAILURE(vytvorit(kPlatebniMedia, kod));
    EXPECT_EQ(poUctech(),
              (std::map<QString, qint64>{{QStringLiteral("521/100 331/100"), 1690000},
                                         {QStringLiteral("331/100 342/100"), 180000},
                                         {QStringLiteral("331/100 342/200"), 73500},
                                         {QStringLiteral("331/100 211/100"), 1436500}}));

    // The recapitulation of the same month holds the postings' totals: the rewards, the
    // advance, the withholding tax and the payout (the unit's column and the total).
    ASSERT_NO_FATAL_FAILURE(rekapitulace(
        5, QStringLiteral("rekapitulace-01.PDF"),
        {"Dohody (Kc) 16 900 16 900", "Zal. dane odvod 1 800 1 800", "Srazkova dan 735 735",
         "Sraz.dane odvod 735 735", "Castka k vyplate 14 365 14 365"}));
}

// The firm of the test above, its payout 331/100 to 211/100 of 4 165 + 10 200 = 14 365 Kč,
// held as 1 436 500 hundredths, exported by both default layouts:
//   TWIST: the amount "Částka v Kč" in whole crowns with a blank between thousands, brought to
//   15 by blanks on the left: 9 blanks and "14 365"; the fields separated by tabs.
//   NOTIA: the amount "Číslo", the number as it is held, 1436500, brought to 17 by blanks on the
//   right, behind the constant of the column "ZU_MZDY", whose empty text is 7 blanks; the accounts
//   follow the date without separators, the analytic parts brought to 4 by blanks on the left: "331
//   100211 100".
TEST_F(UcetniMediumTest, EachDefaultLayoutWritesTheAmountAsItsFormatSays)
{
    ASSERT_NO_FATAL_FAILURE(dveDohody());
    const std::map<quint8, qint32> objekty = nakladoveObjekty();

    const quint16 twist = medium(objekty);
    ASSERT_NO_FATAL_FAILURE(vytvorit(kPlatebniMedia, twist));
    const QStringList radkyTwist = soubor(twist);
    const auto vyplata = std::find_if(radkyTwist.begin(), radkyTwist.end(), [](const QString& r) {
        return r.startsWith(QStringLiteral("331\t100\t211\t100\t"));
    });
    ASSERT_NE(vyplata, radkyTwist.end()) << radkyTwist.join(u'|').toStdString();
    EXPECT_EQ(vyplata->split(u'\t').value(4), QStringLiteral("         14 365"));

    const quint16 notia = medium(objekty, 4);
    ASSERT_NO_FATAL_FAILURE(vytvorit(kPlatebniMedia, notia));
    const QStringList radkyNotia = soubor(notia);
    EXPECT_TRUE(std::any_of(radkyNotia.begin(), radkyNotia.end(), [](const QString& r) {
        return r.startsWith(QStringLiteral("       1436500          ")) &&
               r.contains(QStringLiteral("331 100211 100"));
    })) << radkyNotia.join(u'|').toStdString();
}

// January 2011, two employees entered through "Nový pracovník" with their centres picked on the
// relation's step: Novák 20 000 on Dílna (D1), Svoboda 30 000 on Sklad (S2), both declarations
// signed. By the rules of 2011:
//   social 6.5 %: 1 300 + 1 950 = 3 250; the employer's 25 %: 5 000 + 7 500;
//   health 13.5 %: 2 700 and 4 050, the employees' thirds 900 + 1 350 = 2 250, the employer's
//   1 800 + 2 700;
//   advance from 20 000 + 5 000 + 1 800 = 26 800: 4 020, and from 30 000 + 7 500 + 2 700 =
//   40 200: 6 030, less the relief of 1 970 each: 2 050 + 4 060 = 6 110;
//   paid out 20 000 - 1 300 - 900 - 2 050 = 15 750 and 30 000 - 1 950 - 1 350 - 4 060 =
//   22 640, 38 390 together.
// The cost accounts 521 and 524 ask for the centre: the relation's items (the salary, the
// employer's premiums) carry their relation's centre, each on its own posting; the accounts
// 331, 336, 342 and 211 ask for none.
TEST_F(UcetniMediumTest, EachCentresWagesAndPremiumsArePostedToItsCentre)
{
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu(QStringLiteral("Leden"), CAoObdobi(1, 2011)));
    const std::map<quint8, qint32> objekty = nakladoveObjekty();
    for (const auto& [osoba, mzda] :
         {std::pair{zamestnanec("750505/0008", "1", "Novák", "Jan", "Dílna"),
                    QStringLiteral("20000")},
          std::pair{zamestnanec("760606/0009", "2", "Svoboda", "Petr", "Sklad"),
                    QStringLiteral("30000")}}) {
        ASSERT_NO_FATAL_FAILURE(zadatPracovnika(osoba, false));
        ASSERT_NO_FATAL_FAILURE(urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), mzda));
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    }
    osnova(true);
    ASSERT_NO_FATAL_FAILURE(priraditMzdy("211 / 100"));
    const quint16 kod = medium(objekty);
    ASSERT_NO_FATAL_FAILURE(vytvorit(kPlatebniMedia, kod));
    EXPECT_EQ(poStrediscich(),
              (std::map<QString, qint64>{{QStringLiteral("521/100 331/100 D1"), 2000000},
                                         {QStringLiteral("521/100 331/100 S2"), 3000000},
                                         {QStringLiteral("524/100 336/100 D1"), 500000},
                                         {QStringLiteral("524/100 336/100 S2"), 750000},
                                         {QStringLiteral("524/100 336/200 D1"), 180000},
                                         {QStringLiteral("524/100 336/200 S2"), 270000},
                                         {QStringLiteral("331/100 336/100 "), 325000},
                                         {QStringLiteral("331/100 336/200 "), 225000},
                                         {QStringLiteral("331/100 342/100 "), 611000},
                                         {QStringLiteral("331/100 211/100 "), 3839000}}));
    // The recapitulation by accounting units has a column per centre beside the one without
    // (the employee's own items) and the total: the same wages and employer's premiums.
    ASSERT_NO_FATAL_FAILURE(rekapitulace(
        56, QStringLiteral("rekapitulace-jednotky-01.PDF"),
        {"Nazev strediska <nezadano> Dilna Sklad", "Zakladni plat 0 20 000 30 000 50 000",
         "Nemoc.poj.za zam./tele 0 5 000 7 500 12 500", "Pojistne za zam/tele 0 1 800 2 700 4 500",
         "Zal. dane odvod 6 110 0 0 6 110", "Castka k vyplate 38 390 0 0 38 390"}));
}

// January 2011, Novák 20 000 with his declaration signed (the month's figures as above: net
// 15 750), paid to his account 2000145399/0800; the clerk types on the deduction sheet a loan
// of 2 000 (code 5005) to the creditor's account 1234567899/0300 and his savings of 5 000
// (code 5009) to his second account 1234567899/0100. Paid out 15 750 - 2 000 - 5 000 = 8 750.
// The loan goes to the creditors' account 379/100, the savings to 379/200, the payout to the
// bank 221/100; the employees' account balances: 1 300 + 900 + 2 050 + 2 000 + 5 000 + 8 750 =
// 20 000.
TEST_F(UcetniMediumTest, ADeductionAndTheSplitNetArePostedEachToItsAccount)
{
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu(QStringLiteral("Leden"), CAoObdobi(1, 2011)));
    ASSERT_NO_FATAL_FAILURE(
        zadatPracovnika(zamestnanec("750505/0008", "1", "Novák", "Jan", ""), false));
    ASSERT_NO_FATAL_FAILURE(
        urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("20000")));
    ASSERT_NO_FATAL_FAILURE(urednik::zobrazit(okno(), CUiKZpvyplFrm::kCmd));
    QWidget* zpusob = okno()->GetViewWidget();
    ASSERT_NO_FATAL_FAILURE(
        vybrat(zpusob, CUiKZpvyplFrm::kIdZpusob, QStringLiteral("Na bankovní účet")));
    psat(zpusob, CUiKZpvyplFrm::kIdUcet, QStringLiteral("2000145399"));
    psat(zpusob, CUiKZpvyplFrm::kIdUstav, QStringLiteral("0800"));
    for (const auto& [kod, castka, ustav] :
         {std::tuple{"5005", "2000", "0300"}, std::tuple{"5009", "5000", "0100"}}) {
        CUiSeznamyView* srazky = urednik::ukazat(okno(), CUiSeznamyView::kSrazky);
        ASSERT_NE(srazky, nullptr);
        EXPECT_TRUE(urednik::vlozitKodem(
            *m_ruce, okno(), srazky, QString::fromLatin1(kod),
            [&](QWidget* w) {
                CUiKSrazkaPsh* arch = urednik::vyplnitSrazku(
                    w, QString::fromLatin1(castka), QStringLiteral("Na bankovní účet"),
                    {{CUiKSrazkaCilPpg::kIdUcet, QStringLiteral("1234567899")},
                     {CUiKSrazkaCilPpg::kIdUstav, QString::fromLatin1(ustav)}});
                if (arch)
                    m_ruce->stisknout(tlacitko(arch, CUiXKontrolaDlg::kIdOk));
                return arch != nullptr;
            }))
            << kod;
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    }
    osnova();
    ASSERT_NO_FATAL_FAILURE(priraditMzdy(
        "221 / 100", {{5005, "331 / 100", "379 / 100"}, {5009, "331 / 100", "379 / 200"}}));
    const quint16 kod = medium(nakladoveObjekty());
    ASSERT_NO_FATAL_FAILURE(vytvorit(kPlatebniMedia, kod));
    EXPECT_EQ(poUctech(), (std::map<QString, qint64>{{QStringLiteral("521/100 331/100"), 2000000},
                                                     {QStringLiteral("524/100 336/100"), 500000},
                                                     {QStringLiteral("524/100 336/200"), 180000},
                                                     {QStringLiteral("331/100 336/100"), 130000},
                                                     {QStringLiteral("331/100 336/200"), 90000},
                                                     {QStringLiteral("331/100 342/100"), 205000},
                                                     {QStringLiteral("331/100 379/100"), 200000},
                                                     {QStringLiteral("331/100 379/200"), 500000},
                                                     {QStringLiteral("331/100 221/100"), 875000}}));
    // The recapitulation's deductions and payout are the postings' amounts.
    ASSERT_NO_FATAL_FAILURE(
        rekapitulace(5, QStringLiteral("rekapitulace-01.PDF"),
                     {"Pujcka 2 000 2 000", "Sporeni 5 000 5 000", "Srazky na ucet 7 000 7 000",
                      "Castka k vyplate 8 750 8 750", "Vyplata na ucet 8 750 8 750"}));
}

// January 2011, Novák 20 000 (the figures as above: social 1 300, health 900, the advance
// 2 050, net 15 750; the employer's 5 000 and 1 800), its medium made, the month closed. Back
// in January ("Návrat do Minulosti") the clerk gives him a bonus of 1 000 (code 1700); January
// corrected to 21 000: social 6.5 % 1 365 (65 more), health 13.5 % 2 835, his third 945 (45
// more), the employer's 25 % 5 250 (250 more) and 1 890 (90 more); the advance from 21 000 +
// 5 250 + 1 890 = 28 140, in whole hundreds up 28 200, 15 % 4 230 - 1 970 = 2 260 (210 more);
// net 21 000 - 1 365 - 945 - 2 260 = 16 430 (680 more). February, 20 000 again, carries the
// differences once, and its medium made twice posts:
//   521/100 331/100 20 000 + 1 000 = 21 000;  331/100 336/100 1 300 + 65 = 1 365;
//   331/100 336/200 900 + 45 = 945;  331/100 342/100 2 050 + 210 = 2 260;
//   331/100 211/100 15 750 + 680 = 16 430;  524/100 336/100 5 000 + 250 = 5 250;
//   524/100 336/200 1 800 + 90 = 1 890.
TEST_F(UcetniMediumTest, ACorrectionOfTheClosedMonthIsPostedOnceInTheNext)
{
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu(QStringLiteral("Leden"), CAoObdobi(1, 2011)));
    ASSERT_NO_FATAL_FAILURE(
        zadatPracovnika(zamestnanec("750505/0008", "1", "Novák", "Jan", ""), false));
    ASSERT_NO_FATAL_FAILURE(
        urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("20000")));
    osnova();
    ASSERT_NO_FATAL_FAILURE(priraditMzdy("211 / 100", {{1700, "521 / 100", "331 / 100"}}));
    const quint16 kod = medium(nakladoveObjekty());
    ASSERT_NO_FATAL_FAILURE(vytvorit(kPlatebniMedia, kod));
    EXPECT_EQ(poUctech(),
              (std::map<QString, qint64>{{QStringLiteral("521/100 331/100"), 2000000},
                                         {QStringLiteral("524/100 336/100"), 500000},
                                         {QStringLiteral("524/100 336/200"), 180000},
                                         {QStringLiteral("331/100 336/100"), 130000},
                                         {QStringLiteral("331/100 336/200"), 90000},
                                         {QStringLiteral("331/100 342/100"), 205000},
                                         {QStringLiteral("331/100 211/100"), 1575000}}));
    ASSERT_NO_FATAL_FAILURE(vyuctovat());
    ASSERT_NO_FATAL_FAILURE(nacist(QStringLiteral("Novák")));
    zvolit(44441);
    ASSERT_EQ(stav().GetObdobi(), CAoObdobi(1, 2011));
    ASSERT_NO_FATAL_FAILURE(
        urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1700"), QStringLiteral("1000")));
    zvolit(44441);
    ASSERT_EQ(stav().GetObdobi(), CAoObdobi(2, 2011));
    const std::map<QString, qint64> unor{
        {QStringLiteral("521/100 331/100"), 2100000}, {QStringLiteral("524/100 336/100"), 525000},
        {QStringLiteral("524/100 336/200"), 189000},  {QStringLiteral("331/100 336/100"), 136500},
        {QStringLiteral("331/100 336/200"), 94500},   {QStringLiteral("331/100 342/100"), 226000},
        {QStringLiteral("331/100 211/100"), 1643000}};
    for (int beh = 0; beh < 2; ++beh) {
        SCOPED_TRACE(beh);
        ASSERT_NO_FATAL_FAILURE(vytvorit(kPlatebniMedia, kod));
        EXPECT_EQ(poUctech(), unor);
    }
}

// January 2011, Novák 20 000 without a centre of his own; the clerk types into his wage list
// "Distribuce nákladů" (code 6030) twice, 60 % on Dílna (D1) and 40 % on Sklad (S2), and gives
// the salary and the employer's premiums the distribution on their accounting page. By
// shares: the salary 20 000 x 60 % = 12 000 and x 40 % = 8 000; the employer's social 25 % =
// 5 000: 3 000 and 2 000; the employer's health 1 800 (13.5 % of 20 000 less the employee's
// third): 1 080 and 720; nothing left without a centre.
TEST_F(UcetniMediumTest, ADistributedSalaryIsPostedByTheShares)
{
    ASSERT_NO_FATAL_FAILURE(zalozitFirmu(QStringLiteral("Leden"), CAoObdobi(1, 2011)));
    const std::map<quint8, qint32> objekty = nakladoveObjekty();
    ASSERT_NO_FATAL_FAILURE(
        zadatPracovnika(zamestnanec("750505/0008", "1", "Novák", "Jan", ""), false));
    ASSERT_NO_FATAL_FAILURE(
        urednik::vlozitMzdu(*m_ruce, okno(), QStringLiteral("1000"), QStringLiteral("20000")));
    for (const auto& [podil, stredisko] : {std::pair{"60", "Dílna"}, std::pair{"40", "Sklad"}}) {
        ASSERT_NO_FATAL_FAILURE(vlozitJednorazove<CUiKMzdaDlg>(
            44140, QStringLiteral("6030"), CUiKMzdaDlg::kIdTrvale, [&](QWidget* w) {
                psat(w, CUiKMzdaDlg::kIdProcento, QString::fromLatin1(podil));
                vybrat(w, CUiKMzdaDlg::kIdStred, QString::fromUtf8(stredisko));
            }));
        EXPECT_TRUE(m_ruce->zpravy.isEmpty()) << m_ruce->zpravy.join(u'|').toStdString();
    }
    osnova(true);
    ASSERT_NO_FATAL_FAILURE(
        prirad(1000, QStringLiteral("521 / 100"), QStringLiteral("331 / 100"), true));
    ASSERT_NO_FATAL_FAILURE(
        prirad(6006, QStringLiteral("524 / 100"), QStringLiteral("336 / 100"), true));
    ASSERT_NO_FATAL_FAILURE(
        prirad(6008, QStringLiteral("524 / 100"), QStringLiteral("336 / 200"), true));
    const quint16 kod = medium(objekty);
    ASSERT_NO_FATAL_FAILURE(vytvorit(kPlatebniMedia, kod));
    EXPECT_EQ(poStrediscich(),
              (std::map<QString, qint64>{{QStringLiteral("521/100 331/100 D1"), 1200000},
                                         {QStringLiteral("521/100 331/100 S2"), 800000},
                                         {QStringLiteral("524/100 336/100 D1"), 300000},
                                         {QStringLiteral("524/100 336/100 S2"), 200000},
                                         {QStringLiteral("524/100 336/200 D1"), 108000},
                                         {QStringLiteral("524/100 336/200 S2"), 72000}}));
}

} // namespace ucetni_medium
