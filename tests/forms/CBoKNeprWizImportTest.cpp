// The two exchange-record imports of the absence controller of the older rules, on employees
// saved through the payroll engine and opened again: the records are written to a file, read
// back line by line and imported, the log is written to a file and read back; the absences
// and the pay they bring are worked out by hand.

#include "common/CAoPomerDovRok.h"
#include "common/Datum.h"
#include "forms/CAoImportLog.h"
#include "forms/CBoKNeprWiz.h"
#include "forms/ImportZaznamu.h"
#include "payroll/core/CBoInterval.h"
#include "payroll/core/CBoStavDefault.h"
#include "payroll/engine/CelyMesicFixture.h"

#include <QFile>
#include <QTemporaryDir>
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
    static void zadejDovolenou(CBoMzdyStroj& s, const COleDateTime& od, const COleDateTime& do_)
    {
        CBoKNeprWiz wiz(nullptr, 0, CAoParamDDX());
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

    QTemporaryDir m_slozka;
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
    CBoKNeprWiz wiz(nullptr, 0, CAoParamDDX());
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
        CBoKNeprWiz wiz(nullptr, 0, CAoParamDDX());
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
    CBoKNeprWiz wiz(nullptr, 0, CAoParamDDX());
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
