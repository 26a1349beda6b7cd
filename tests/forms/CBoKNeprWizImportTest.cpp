// The two exchange-record imports of the absence controller of the older rules, on employees
// saved through the payroll engine and opened again: the records are written to a file, read
// back line by line and imported, the log is written to a file and read back; the absences
// and the pay they bring are worked out by hand.

#include "common/CAoPomerDovRok.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "forms/CAoImportLog.h"
#include "forms/CBoKNeprWiz.h"
#include "forms/ImportZaznamu.h"
#include "payroll/core/CBoInterval.h"
#include "payroll/core/CBoStavDefault.h"
#include "payroll/engine/CelyMesicFixture.h"
#include "support/KontextTestu.h"
#include "support/TempFolder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class CBoKNeprWizImportTest : public CelyMesicFixture
{
protected:
    // March 2010 of relation 1 (a monthly wage of 20 000 Kč, 8 hours a day) with the quarter's
    // average of 120 Kč an hour and 20 days of holiday for the year, saved and opened again.
    CBoMzdyStroj& brezen2010()
    {
        return spocitej(3, 2010, {Pomer{}}, [](CBoMzdyStroj& stroj) {
            stroj.m_pracovnik.jmeno = QStringLiteral("Jana");
            stroj.m_mesic.FindPomer(1)->AddPolozka(celyPolozka(6002, 12000, 0, 0x0002));
            CAoPomerDovRok narok(2010);
            narok.letosni = narok.letuvaz = 20;
            narok.dvanact = 12;
            narok.flg_dovolena = 0x02;
            stroj.m_pomery.front().dovRoky.try_emplace(2010, narok);
        });
    }

    // The records written to an exchange file, one a line with its fields separated by ";",
    // and read back.
    std::vector<CAoVeta> zapisACti(const QStringList& radky)
    {
        const QString cesta = m_slozka.filePath(QStringLiteral("nepritomnosti.txt"));
        {
            QFile soubor(cesta);
            EXPECT_TRUE(soubor.open(QIODevice::WriteOnly));
            for (const QString& radek : radky)
                soubor.write((radek + u"\r\n").toUtf8());
        }
        QFile soubor(cesta);
        EXPECT_TRUE(soubor.open(QIODevice::ReadOnly));
        std::vector<CAoVeta> vety;
        while (!soubor.atEnd()) {
            const QString radek = QString::fromUtf8(soubor.readLine()).trimmed();
            if (!radek.isEmpty())
                vety.push_back(radek.split(u';'));
        }
        return vety;
    }

    // A day record (60) of relation 1 for the code with the fields of days 1 to 31.
    static QString dny(quint16 kod, const std::map<int, QString>& pole)
    {
        QStringList v{QStringLiteral("@60"), QString(), QStringLiteral("1"), QStringLiteral(":1"),
                      QString::number(kod),  QString()};
        for (int d = 1; d <= 31; ++d)
            v.append(pole.contains(d) ? pole.at(d) : QString());
        return v.join(u';');
    }

    // The log of one import run written to a file and read back: its lines without CR LF.
    QStringList logZeSouboru(const std::function<void(CAoImportLog&)>& import)
    {
        const QString cesta = m_slozka.filePath(QStringLiteral("import.log"));
        {
            QFile soubor(cesta);
            EXPECT_TRUE(soubor.open(QIODevice::WriteOnly | QIODevice::Truncate));
            CAoImportLog log(&soubor);
            import(log);
        }
        QFile soubor(cesta);
        EXPECT_TRUE(soubor.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(soubor.readAll());
        EXPECT_TRUE(text.isEmpty() || text.endsWith(QStringLiteral("\r\n")));
        QStringList radky = text.split(QStringLiteral("\r\n"));
        radky.removeLast();
        return radky;
    }

    static QString ok(const QString& text) { return QStringLiteral(">>>OK:      \t") + text; }
    static QString chyba(const QString& text) { return QStringLiteral(">>>Error:   \t") + text; }
    static QString varovani(const QString& text) { return QStringLiteral(">>>Warning: \t") + text; }
    static QString vlozeno(const COleDateTime& od, const COleDateTime& do_)
    {
        return QStringLiteral("Interval ") + FormatDatum(od) + QStringLiteral(" - ") +
               FormatDatum(do_) + QStringLiteral(" byl vložen pracovníkovi Jana Nováková.");
    }

    // A holiday entered through the controller as the clerk does, whole days.
    void zadejDovolenou(CBoMzdyStroj& s, const COleDateTime& od, const COleDateTime& do_)
    {
        CBoKNeprWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
        CBoInterval* interval = nullptr;
        ASSERT_EQ(s.GetNeprInterval(interval, kDovolena, 1, nullptr), 0);
        wiz.SetInterval(interval);
        wiz.AfterLoad();
        ASSERT_LT(wiz.ZmenDatumOd(od), 15000);
        ASSERT_LT(wiz.ZmenDatumDo(do_), 15000);
        ASSERT_EQ(wiz.Validate(1), 0);
        ASSERT_EQ(wiz.Save(1), 0);
    }

    // The current absence items of the code in relation 1, in their order.
    static std::vector<const CBoNeprS*> polozkyKodu(const CBoPracMes& m, quint16 kod)
    {
        std::vector<const CBoNeprS*> polozky;
        for (const CBoNeprS& n : m.FindPomer(1)->m_neprit)
            if (n.odkud == 0 && n.kod == kod)
                polozky.push_back(&n);
        return polozky;
    }

    TempFolder m_slozka;
};

} // namespace

// A month of holiday days in March 2010 (1 March is a Monday) replaces the holiday entered
// before (10 and 11 March). Thursday 4, Friday 5 and Monday 8 with 480 minutes, the weekend
// between them empty: one holiday from the 4th to the 8th (a holiday runs over days without
// working time), closed by Tuesday 9 with no absence: 3 days x 8 h x 120 Kč = 2 880 Kč.
// Thursday 11 whole and Friday 12 with 240 of 480 minutes: the holiday ends on the 12th with
// half a day, 12 h x 120 = 1 440 Kč. Wednesday 31 whole runs to the month's end: 960 Kč.
// 5.5 days of the 23 working days (11 040 minutes) were holiday, 17.5 days = 8 400 minutes
// worked: the wage 20 000 x 8 400 / 11 040 = 15 217.39, 15 217 Kč.
TEST_F(CBoKNeprWizImportTest, TheDaysOfAMonthReplaceTheEnteredAbsences)
{
    CBoMzdyStroj& s = brezen2010();
    zadejDovolenou(s, InitDatum(2010, 3, 10), InitDatum(2010, 3, 11));
    ASSERT_EQ(polozkyKodu(s.m_mesic, kDovolena).size(), 1u);

    const QString h = QStringLiteral("480");
    const QString radek =
        dny(kDovolena, {{4, h}, {5, h}, {8, h}, {11, h}, {12, QStringLiteral("240")}, {31, h}});
    const std::vector<CAoVeta> vety = zapisACti({radek});
    ASSERT_EQ(vety.size(), 1u);
    CBoKNeprWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    bool problem = true;
    const QStringList log =
        logZeSouboru([&](CAoImportLog& l) { problem = wiz.ImportDny(vety[0], radek, l); });
    EXPECT_FALSE(problem);
    EXPECT_EQ(
        log, QStringList({ok(vlozeno(InitDatum(2010, 3, 4), InitDatum(2010, 3, 8))), ok(radek),
                          ok(vlozeno(InitDatum(2010, 3, 11), InitDatum(2010, 3, 12))), ok(radek),
                          ok(vlozeno(InitDatum(2010, 3, 31), InitDatum(2010, 3, 31))), ok(radek)}));

    CBoPracMes& m = s.m_mesic;
    const std::vector<const CBoNeprS*> dovolene = polozkyKodu(m, kDovolena);
    ASSERT_EQ(dovolene.size(), 3u);
    EXPECT_TRUE(IsDatumEqual(dovolene[0]->zacatek, InitDatum(2010, 3, 4)));
    EXPECT_TRUE(IsDatumEqual(dovolene[0]->konec, InitDatum(2010, 3, 8)));
    EXPECT_EQ(dovolene[0]->hodnota, 2880);
    EXPECT_TRUE(IsDatumEqual(dovolene[1]->zacatek, InitDatum(2010, 3, 11)));
    EXPECT_TRUE(IsDatumEqual(dovolene[1]->konec, InitDatum(2010, 3, 12)));
    EXPECT_EQ(dovolene[1]->hodnota, 1440);
    EXPECT_TRUE(IsDatumEqual(dovolene[2]->zacatek, InitDatum(2010, 3, 31)));
    EXPECT_EQ(dovolene[2]->hodnota, 960);
    EXPECT_EQ(polozka(m, 1, kPlat)->hodnota, 15217);
}

// A record whose 9th carries 600 minutes on a day of 480 is refused as a whole: the error and
// the line are logged, and the holiday entered before stays as it was, with the month's pay.
// The same for minutes on Saturday the 6th, a day without working time.
TEST_F(CBoKNeprWizImportTest, ABadDayLeavesTheStoredAbsencesAsTheyWere)
{
    CBoMzdyStroj& s = brezen2010();
    zadejDovolenou(s, InitDatum(2010, 3, 10), InitDatum(2010, 3, 11));
    const qint32 mzda = polozka(s.m_mesic, 1, kPlat)->hodnota;
    struct Pripad
    {
        int den;
        QString minuty;
        QString uvazek; // the day's working time and the minutes as the message gives them
        QString pokus;
    };
    const Pripad pripady[] = {{9, QStringLiteral("600"), QStringLiteral("8:00"), "10:00"},
                              {6, QStringLiteral("60"), QStringLiteral("0:00"), "1:00"}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.den);
        const QString h = QStringLiteral("480");
        const QString radek = dny(kDovolena, {{3, h}, {4, h}, {p.den, p.minuty}, {15, h}});
        const std::vector<CAoVeta> vety = zapisACti({radek});
        CBoKNeprWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
        bool problem = false;
        const QStringList log =
            logZeSouboru([&](CAoImportLog& l) { problem = wiz.ImportDny(vety[0], radek, l); });
        EXPECT_TRUE(problem);
        const COleDateTime den = InitDatum(2010, 3, p.den);
        EXPECT_EQ(log,
                  QStringList({chyba(QStringLiteral("Překročení úvazku! Dne ") + FormatDatum(den) +
                                     QStringLiteral(" z celkového úvazku ") + p.uvazek +
                                     QStringLiteral(", pokus o zadání nepřítomnosti ") + p.pokus +
                                     QStringLiteral(" hodin!")),
                               chyba(radek)}));
        const std::vector<const CBoNeprS*> dovolene = polozkyKodu(s.m_mesic, kDovolena);
        ASSERT_EQ(dovolene.size(), 1u);
        EXPECT_TRUE(IsDatumEqual(dovolene[0]->zacatek, InitDatum(2010, 3, 10)));
        EXPECT_TRUE(IsDatumEqual(dovolene[0]->konec, InitDatum(2010, 3, 11)));
        EXPECT_EQ(dovolene[0]->hodnota, 1920);
        EXPECT_EQ(polozka(s.m_mesic, 1, kPlat)->hodnota, mzda);
    }
}

// A record of no relation or of a code that is no absence is refused with its line; a record
// without minutes removes the entered absences of its code.
TEST_F(CBoKNeprWizImportTest, ARecordOfNoAbsenceIsRefusedAndAnEmptyOneRemoves)
{
    CBoMzdyStroj& s = brezen2010();
    zadejDovolenou(s, InitDatum(2010, 3, 10), InitDatum(2010, 3, 11));
    QString bezPomeru = dny(kDovolena, {{3, QStringLiteral("480")}});
    bezPomeru.replace(QStringLiteral(";:1;"), QStringLiteral(";:7;"));
    const QString mzda = dny(kPlat, {{3, QStringLiteral("480")}});
    const std::vector<CAoVeta> vety = zapisACti({bezPomeru, mzda});
    ASSERT_EQ(vety.size(), 2u);
    CBoKNeprWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    const QStringList log = logZeSouboru([&](CAoImportLog& l) {
        EXPECT_TRUE(wiz.ImportDny(vety[0], bezPomeru, l));
        EXPECT_TRUE(wiz.ImportDny(vety[1], mzda, l));
    });
    EXPECT_EQ(log,
              QStringList({chyba(QStringLiteral(
                               "Nejednoznačné označení pracovního poměru nebo poměr nenalezen!")),
                           chyba(bezPomeru), chyba(QStringLiteral("Neznámý kód složky: (1000)")),
                           chyba(mzda)}));
    EXPECT_EQ(polozkyKodu(s.m_mesic, kDovolena).size(), 1u);

    CAoImportLog prazdny;
    EXPECT_FALSE(wiz.ImportDny(zapisACti({dny(kDovolena, {})})[0], QString(), prazdny));
    EXPECT_TRUE(prazdny.GetRadky().isEmpty());
    EXPECT_TRUE(polozkyKodu(s.m_mesic, kDovolena).empty());
}

namespace {

// An interval record (20) of relation 1: fields 6 and 7 the dates, 8 and 9 the first and last
// day, 11 the rate, 12 the daily base in hundredths, 13 the document, 18 the action.
QString interval(const QString& pomer, quint16 kod, const QString& od, const QString& do_,
                 const std::map<int, QString>& dalsi = {})
{
    QStringList v(19, QString());
    v[0] = QStringLiteral("@20");
    v[2] = QStringLiteral("1");
    v[3] = pomer;
    v[4] = QString::number(kod);
    v[6] = od;
    v[7] = do_;
    for (const auto& [index, text] : dalsi)
        v[index] = text;
    return v.join(u';');
}

} // namespace

// November 2008, a sickness under the older rules from Monday 3 to Friday 14 November with a
// daily base of 611 Kč (field 12: 61100 hundredths) in a firm whose benefits it pays itself
// (a large organisation). From 2008 the daily base counts at 90 % up to 550 Kč and at 60 % up
// to 790 Kč: 495 + 61 x 0.6 = 531.60, up to 532. From September 2008 25 % for the first 3 days:
// 133, x 3 = 399; 60 % from the 4th: 319.20, up to 320, x 9 (6 to 14 November) = 2 880.
// The wage: 10 of the 20 working days sick, 20 000 x 10 / 20 = 10 000. The record before it
// names a wage component and is refused with its line; nothing of it is stored.
TEST_F(CBoKNeprWizImportTest, AnIntervalRecordOfASicknessIsStoredWithItsBenefit)
{
    CBoMzdyStroj& s = spocitej(11, 2008, {Pomer{}}, [](CBoMzdyStroj&) {
        definuj(2400, 61, 0, CAoObdobi(11, 2008)); // INT_DAV_MINZ
        CBoCasovyStav::ProgramovyStav()->GetStavDefault().SetVelkaOrg(false, 2008, 1);
    });
    const std::vector<CAoVeta> vety =
        zapisACti({interval(QStringLiteral(":1"), kPlat, QStringLiteral("20081103"),
                            QStringLiteral("20081114")),
                   interval(QStringLiteral(":1"), 2400, QStringLiteral("20081103"),
                            QStringLiteral("20081114"),
                            {{12, QStringLiteral("61100")}, {13, QStringLiteral("1234567")}})});
    ASSERT_EQ(vety.size(), 2u);
    int odmitnute = -1;
    const QStringList log = logZeSouboru([&](CAoImportLog& l) {
        odmitnute = ImportovatZaznamy<CBoKNeprWiz>(vety, l, CBoFormKontext(*m_stav));
    });
    EXPECT_EQ(odmitnute, 1);
    EXPECT_EQ(log, QStringList({chyba(QStringLiteral("Neznámý kód složky: (1000)")),
                                chyba(QStringLiteral("řádek 1"))}));

    CBoPracMes& m = s.m_mesic;
    const std::vector<const CBoNeprS*> casti = polozkyKodu(m, 2400);
    ASSERT_EQ(casti.size(), 2u);
    EXPECT_TRUE(IsDatumEqual(casti[0]->zacatek, InitDatum(2008, 11, 3)));
    EXPECT_TRUE(IsDatumEqual(casti[0]->konec, InitDatum(2008, 11, 5)));
    EXPECT_EQ(CBoPomerMes::GetRedukovanyZaklad(*casti[0]), 532);
    EXPECT_EQ(casti[0]->hodnota, 399);
    EXPECT_TRUE(IsDatumEqual(casti[1]->konec, InitDatum(2008, 11, 14)));
    EXPECT_EQ(casti[1]->hodnota, 2880);
    EXPECT_EQ(casti[1]->doklad_cislo, 1234567);
    EXPECT_EQ(polozka(m, 1, kPlat)->hodnota, 10000);
}

// A holiday record gives its first and last day as 2 (whole) or 1 (half). Over Wednesday 10
// and Thursday 11 March 2010 with a half first day: 1.5 days, 12 h x 120 Kč = 1 440 Kč. Over
// one day the last-day field is not applied: the day stays whole, 8 h = 960 Kč.
TEST_F(CBoKNeprWizImportTest, AHolidayRecordTakesItsHalfDays)
{
    struct Pripad
    {
        int doDne;
        qint16 minutyPrvni;
        qint32 hodnota;
    };
    const Pripad pripady[] = {{11, 240, 1440}, {10, -1, 960}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.doDne);
        CBoMzdyStroj& s = brezen2010();
        const QString konec = QStringLiteral("201003%1").arg(p.doDne);
        // Over one day the first day is given whole and the last day as a half.
        const std::map<int, QString> dny = p.doDne == 11
                                               ? std::map<int, QString>{{8, "1"}, {9, "2"}}
                                               : std::map<int, QString>{{8, "2"}, {9, "1"}};
        const std::vector<CAoVeta> vety = zapisACti(
            {interval(QStringLiteral(":1"), kDovolena, QStringLiteral("20100310"), konec, dny)});
        CBoKNeprWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
        wiz.LoadFromVeta(vety[0]);
        ASSERT_NE(wiz.GetInterval(), nullptr);
        EXPECT_EQ(wiz.GetInterval()->m_minutyPrvniDen, p.minutyPrvni);
        EXPECT_EQ(wiz.GetInterval()->m_minutyPosledniDen, -1);
        ASSERT_EQ(wiz.Validate(1), 0);
        ASSERT_EQ(wiz.Save(1), 0);
        const std::vector<const CBoNeprS*> dovolene = polozkyKodu(s.m_mesic, kDovolena);
        ASSERT_EQ(dovolene.size(), 1u);
        EXPECT_EQ(dovolene[0]->hodnota, p.hodnota);
        s.ResetPracovnik();
    }
}

// An insert record for a holiday that the month holds already within the dates of its
// relation reference (1 to 31 March) reads nothing further: the check warns that the
// component exists, and the holiday stays as it was, once.
TEST_F(CBoKNeprWizImportTest, AnInsertRecordOfAnEnteredAbsenceIsAWarning)
{
    CBoMzdyStroj& s = brezen2010();
    zadejDovolenou(s, InitDatum(2010, 3, 10), InitDatum(2010, 3, 11));
    const std::vector<CAoVeta> vety = zapisACti(
        {interval(QStringLiteral("/20100301/20100331"), kDovolena, QStringLiteral("20100315"),
                  QStringLiteral("20100316"), {{18, QStringLiteral("I")}})});
    CBoKNeprWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    EXPECT_EQ(wiz.ImportInterval(vety[0]), 0);
    EXPECT_EQ(wiz.m_existujici, 1);
    wiz.ClearResults();
    int odmitnute = -1;
    const QStringList log = logZeSouboru([&](CAoImportLog& l) {
        odmitnute = ImportovatZaznamy<CBoKNeprWiz>(vety, l, CBoFormKontext(*m_stav));
    });
    EXPECT_EQ(odmitnute, 0);
    EXPECT_EQ(log, QStringList({varovani(QStringLiteral("Zadaná složka již existuje"))}));
    const std::vector<const CBoNeprS*> dovolene = polozkyKodu(s.m_mesic, kDovolena);
    ASSERT_EQ(dovolene.size(), 1u);
    EXPECT_TRUE(IsDatumEqual(dovolene[0]->zacatek, InitDatum(2010, 3, 10)));
    EXPECT_TRUE(IsDatumEqual(dovolene[0]->konec, InitDatum(2010, 3, 11)));
    EXPECT_EQ(dovolene[0]->hodnota, 1920);
}

// Unpaid leave of a code from 2300 on (2510, INT_NEPL_MINNE) in March 2010: Friday 5 and
// Monday 8 with 480 minutes make one interval over the weekend, each weekend day written as a
// warning with the line; Tuesday 9 without minutes closes it on the 8th. Friday 19, then "X"
// on Saturday 20: the interval closes on the 19th and Monday 22 starts a new one, closed by
// the 23rd.
TEST_F(CBoKNeprWizImportTest, NonWorkingDaysOfALaterCodeAreWarnedAndXClosesTheInterval)
{
    CBoMzdyStroj& s = spocitej(3, 2010, {Pomer{}}, [](CBoMzdyStroj& stroj) {
        stroj.m_pracovnik.jmeno = QStringLiteral("Jana");
        definuj(2510, 79, 0, CAoObdobi(3, 2010)); // INT_NEPL_MINNE
    });
    const QString h = QStringLiteral("480");
    const QString radek = dny(2510, {{5, h}, {8, h}, {19, h}, {20, QStringLiteral("X")}, {22, h}});
    const std::vector<CAoVeta> vety = zapisACti({radek});
    CBoKNeprWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    const QStringList log =
        logZeSouboru([&](CAoImportLog& l) { EXPECT_FALSE(wiz.ImportDny(vety[0], radek, l)); });
    const auto nepracovni = [](int den) {
        return varovani(QStringLiteral("Interval obsahuje nepracovní den ") +
                        FormatDenMesic(InitDatum(2010, 3, den)) + u'.');
    };
    EXPECT_EQ(
        log, QStringList({nepracovni(6), varovani(radek), nepracovni(7), varovani(radek),
                          ok(vlozeno(InitDatum(2010, 3, 5), InitDatum(2010, 3, 8))), ok(radek),
                          ok(vlozeno(InitDatum(2010, 3, 19), InitDatum(2010, 3, 19))), ok(radek),
                          ok(vlozeno(InitDatum(2010, 3, 22), InitDatum(2010, 3, 22))), ok(radek)}));
    const std::vector<const CBoNeprS*> volno = polozkyKodu(s.m_mesic, 2510);
    ASSERT_EQ(volno.size(), 3u);
    EXPECT_TRUE(IsDatumEqual(volno[0]->konec, InitDatum(2010, 3, 8)));
    EXPECT_TRUE(IsDatumEqual(volno[1]->konec, InitDatum(2010, 3, 19)));
    EXPECT_TRUE(IsDatumEqual(volno[2]->zacatek, InitDatum(2010, 3, 22)));
}

// An edit record of a sickness continues the stored one: a field 12 of "#" leaves the daily
// base that was entered (611 Kč, 6 110 000 ten-thousandths), an empty field 12 drops it.
TEST_F(CBoKNeprWizImportTest, AnEditRecordKeepsOrDropsTheEnteredBase)
{
    spocitej(11, 2008, {Pomer{}}, [](CBoMzdyStroj&) {
        definuj(2400, 61, 0, CAoObdobi(11, 2008)); // INT_DAV_MINZ
        CBoCasovyStav::ProgramovyStav()->GetStavDefault().SetVelkaOrg(false, 2008, 1);
    });
    const QString od = QStringLiteral("20081103");
    const QString do_ = QStringLiteral("20081114");
    CAoImportLog log;
    ASSERT_EQ(
        ImportovatZaznamy<CBoKNeprWiz>(zapisACti({interval(QStringLiteral(":1"), 2400, od, do_,
                                                           {{12, QStringLiteral("61100")}})}),
                                       log, CBoFormKontext(*m_stav)),
        0);
    struct Pripad
    {
        QString pole12;
        bool zadan;
        qint64 vydelek;
    };
    const Pripad pripady[] = {{QStringLiteral("#"), true, 6110000}, {QString(), false, -1}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.pole12.toStdString());
        const std::vector<CAoVeta> vety =
            zapisACti({interval(QStringLiteral("/20081101/20081130"), 2400, od, do_,
                                {{12, p.pole12}, {18, QStringLiteral("E")}})});
        CBoKNeprWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
        ASSERT_EQ(wiz.ImportInterval(vety[0]), 0);
        ASSERT_NE(wiz.GetInterval(), nullptr);
        EXPECT_NE(wiz.GetInterval()->m_neprit, nullptr); // it continues the stored sickness
        EXPECT_EQ(wiz.GetInterval()->m_vydelekZadan, p.zadan);
        if (p.zadan) {
            EXPECT_EQ(wiz.GetInterval()->m_vydelek, p.vydelek);
        }
        wiz.ClearResults();
    }
}

// Wage compensation for a public holiday comes from imported data only for relations that
// take it so: without the switch a day record writes nothing and an interval record gets no
// interval, which its check refuses.
TEST_F(CBoKNeprWizImportTest, HolidayCompensationNeedsTheRelationsSwitch)
{
    CBoMzdyStroj& s = brezen2010();
    definuj(2105, 65, 0, CAoObdobi(3, 2010)); // INT_SV_MINZK
    zadejDovolenou(s, InitDatum(2010, 3, 10), InitDatum(2010, 3, 11));
    const QString radek = dny(2105, {{3, QStringLiteral("480")}});
    CBoKNeprWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    CAoImportLog log;
    EXPECT_FALSE(wiz.ImportDny(zapisACti({radek})[0], radek, log));
    EXPECT_TRUE(log.GetRadky().isEmpty());
    EXPECT_EQ(ImportovatZaznamy<CBoKNeprWiz>(
                  zapisACti({interval(QStringLiteral(":1"), 2105, QStringLiteral("20100303"),
                                      QStringLiteral("20100303"))}),
                  log, CBoFormKontext(*m_stav)),
              1);
    EXPECT_EQ(log.GetRadky(),
              QStringList({chyba(QStringLiteral(
                               "Nejednoznačné označení pracovního poměru nebo poměr nenalezen!")),
                           chyba(QStringLiteral("řádek 1"))}));
    EXPECT_EQ(polozkyKodu(s.m_mesic, kDovolena).size(), 1u);
}

// A sickness of the older rules takes no part time on its last day. Days of November 2008:
// Monday 3 with 240 of 480 minutes (the first day, 240 minutes worked), Tuesday 4 and
// Wednesday 5 whole, Thursday 6 with 240 minutes: the interval ends on Wednesday 5 and the
// partial Thursday starts a second one, closed by Friday 7 without minutes. The record carries
// no certificate number, so each interval's check asks about it: a warning with the line.
TEST_F(CBoKNeprWizImportTest, APartialDayEndsASicknessTheDayBefore)
{
    CBoMzdyStroj& s = spocitej(11, 2008, {Pomer{}}, [](CBoMzdyStroj& stroj) {
        stroj.m_pracovnik.jmeno = QStringLiteral("Jana");
        definuj(2400, 61, 0, CAoObdobi(11, 2008)); // INT_DAV_MINZ
        CBoCasovyStav::ProgramovyStav()->GetStavDefault().SetVelkaOrg(false, 2008, 1);
    });
    const QString h = QStringLiteral("480");
    const QString pul = QStringLiteral("240");
    const QString radek = dny(2400, {{3, pul}, {4, h}, {5, h}, {6, pul}});
    CBoKNeprWiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    const QStringList log = logZeSouboru(
        [&](CAoImportLog& l) { EXPECT_FALSE(wiz.ImportDny(zapisACti({radek})[0], radek, l)); });
    const QString doklad = varovani(QStringLiteral(
        "Není zadáno číslo dokladu! Úmyslně nezadáno, dávka nebude zatím proplácena?"));
    EXPECT_EQ(
        log, QStringList({doklad, varovani(radek),
                          ok(vlozeno(InitDatum(2008, 11, 3), InitDatum(2008, 11, 5))), ok(radek),
                          doklad, varovani(radek),
                          ok(vlozeno(InitDatum(2008, 11, 6), InitDatum(2008, 11, 6))), ok(radek)}));
    const std::vector<const CBoNeprS*> nemoc = polozkyKodu(s.m_mesic, 2400);
    ASSERT_FALSE(nemoc.empty());
    EXPECT_TRUE(IsDatumEqual(nemoc.front()->zacatek, InitDatum(2008, 11, 3)));
    EXPECT_TRUE(IsDatumEqual(nemoc.back()->zacatek, InitDatum(2008, 11, 6)));
    EXPECT_TRUE(IsDatumEqual(nemoc.back()->konec, InitDatum(2008, 11, 6)));
    // Days and minutes of absence: 240 + 480 + 480 = 1 200 over 3 days, then 240 on one.
    EXPECT_EQ(nemoc.front()->pocjed, (3 << 16) | 1200);
    EXPECT_EQ(nemoc.back()->pocjed, (1 << 16) | 240);
}
