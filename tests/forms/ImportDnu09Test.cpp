// The record imports of the absences under the 2009 rules (days of a month, intervals) through
// the care, maternity and sickness controllers, on a data set made by the program: March 2009
// (Sunday the 1st), a five-day week of 8 hours, the employee "Jana Nováková" with one relation.

#include "common/Datum.h"
#include "common/DatumInline.h"
#include "forms/CAoImportLog.h"
#include "forms/CBoKNeprMAT09Wiz.h"
#include "forms/CBoKNeprNemoc09Wiz.h"
#include "forms/CBoKNeprOCR09Wiz.h"
#include "forms/ImportVysledek09.h"
#include "forms/Nepr09Spolecne.h"
#include "payroll/core/CBoInterval09.h"
#include "payroll/engine/CelyMesicFixture.h"
#include "support/KontextTestu.h"

#include <QBuffer>
#include <gtest/gtest.h>
#include <list>
#include <map>
#include <vector>

namespace {

class ImportDnu09Test : public CelyMesicFixture
{
protected:
    static constexpr quint16 kOsetrovne = 2306;
    static constexpr quint16 kMaterska = 2350;

    CBoMzdyStroj& mesic()
    {
        CBoMzdyStroj& s = spocitej(3, 2009, {Pomer{}});
        definuj(kOsetrovne, 192, 0, CAoObdobi(3, 2009));
        definuj(kMaterska, 194, 0, CAoObdobi(3, 2009));
        s.m_pracovnik.jmeno = QStringLiteral("Jana");
        return s;
    }

    // Record 60 of relation `pomer` and component `kod` with the given days' fields.
    static CAoVeta zaznam(const QString& pomer, quint16 kod, const std::map<int, QString>& dny)
    {
        CAoVeta veta{QStringLiteral("@60"), QString(), QString(), pomer,
                     QString::number(kod),  QString()};
        for (int d = 1; d <= 31; ++d) {
            const auto it = dny.find(d);
            veta.append(it != dny.end() ? it->second : QString());
        }
        return veta;
    }

    // The stored absence items of the component in relation 1.
    static std::vector<CBoNeprS> ulozene(CBoMzdyStroj& s, quint16 kod)
    {
        std::vector<CBoNeprS> vysledek;
        for (const CBoNeprS& n : s.m_mesic.FindPomer(1)->m_neprit)
            if (n.odkud == 0 && n.kod == kod)
                vysledek.push_back(n);
        return vysledek;
    }

    // A care absence of 23 and 24 March entered through the form.
    void zadejOsetrovne()
    {
        CBoKNeprOCR09Wiz wiz(nullptr, 0, ParamKontextu(*m_stav));
        CBoInterval09* interval = nullptr;
        ASSERT_EQ(CBoCasovyStav::ProgramovyStav()->GetMzdyStrojRef().GetNeprInterval09(
                      interval, kOsetrovne, 1, nullptr),
                  0);
        wiz.SetInterval(interval);
        wiz.AfterLoad();
        ASSERT_LT(wiz.ZmenDatumOd(InitDatum(2009, 3, 23)), 15000);
        ASSERT_LT(wiz.ZmenDatumDo(InitDatum(2009, 3, 24)), 15000);
        ASSERT_EQ(wiz.ZmenDoklad(1111111), 0);
        ASSERT_EQ(wiz.Validate(1), 0);
        ASSERT_EQ(wiz.Save(1), 0);
    }

    const QString radek = QStringLiteral("řádek 7");
};

QString ok(const QString& text)
{
    return QString::fromUtf16(CAoImportLog::kOk) + text;
}

QString varovani(const QString& text)
{
    return QString::fromUtf16(CAoImportLog::kVarovani) + text;
}

QString chyba(const QString& text)
{
    return QString::fromUtf16(CAoImportLog::kChyba) + text;
}

const QString kPlny = QStringLiteral("480");

} // namespace

// Care from Monday 2 to Friday 6 March, nothing on the weekend, work on Monday 9: for these
// codes the weekend days are non-working days inside the absence, each warned of with the
// record's line, and the interval ends on the last of them (Sunday 8). Without a document
// number the check asks 10120. The entered care absence of 23 March is replaced. (The day
// and month text "07.03." ends with its own dot, before the message's full stop.)
TEST_F(ImportDnu09Test, ACareAbsenceRunsOverTheWeekend)
{
    CBoMzdyStroj& s = mesic();
    zadejOsetrovne();
    ASSERT_EQ(ulozene(s, kOsetrovne).size(), 1u);

    QBuffer soubor;
    soubor.open(QIODevice::WriteOnly);
    CAoImportLog log(&soubor);
    CBoKNeprOCR09Wiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    const CAoVeta veta = zaznam(
        QStringLiteral(":1"), kOsetrovne,
        {{2, kPlny}, {3, kPlny}, {4, kPlny}, {5, kPlny}, {6, QStringLiteral("480 Ošetřování")}});
    EXPECT_FALSE(wiz.ImportDny(veta, radek, log));
    const QStringList ocekavane = {
        varovani(QStringLiteral("Interval obsahuje nepracovní den 07.03..")),
        varovani(radek),
        varovani(QStringLiteral("Interval obsahuje nepracovní den 08.03..")),
        varovani(radek),
        varovani(QStringLiteral("Není zadáno číslo dokladu! Úmyslně nezadáno?")),
        ok(QStringLiteral("Interval  2. 3.2009 -  8. 3.2009 byl vložen pracovníkovi Jana "
                          "Nováková.")),
        ok(radek),
    };
    EXPECT_EQ(log.GetRadky(), ocekavane);
    EXPECT_EQ(QString::fromUtf8(soubor.data()),
              ocekavane.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));

    // One case of 7 days, all within the 9 days of the benefit.
    const std::vector<CBoNeprS> casti = ulozene(s, kOsetrovne);
    ASSERT_EQ(casti.size(), 1u);
    EXPECT_TRUE(IsDatumEqual(casti[0].zacatek, InitDatum(2009, 3, 2)));
    EXPECT_TRUE(IsDatumEqual(casti[0].konec, InitDatum(2009, 3, 8)));
    EXPECT_EQ(casti[0].sazba, 6000);
}

// Days 2 to 4 whole and Thursday 5 with 120 of its 480 minutes: the interval may end with a
// partial day, so it ends on the 5th with 120 minutes of absence on it (360 worked). Mark "X"
// on a day without working time ends an absence there, and an absence that runs to the end
// of the month is closed on the 31st.
TEST_F(ImportDnu09Test, PartialAndLastDaysCloseTheIntervals)
{
    CBoMzdyStroj& s = mesic();
    CAoImportLog log;
    CBoKNeprOCR09Wiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    const CAoVeta veta = zaznam(QStringLiteral(":1"), kOsetrovne,
                                {{2, kPlny},
                                 {3, kPlny},
                                 {4, kPlny},
                                 {5, QStringLiteral("120")},
                                 {13, kPlny},
                                 {14, QStringLiteral("x")},
                                 {30, kPlny},
                                 {31, kPlny}});
    EXPECT_FALSE(wiz.ImportDny(veta, QString(), log));
    const std::vector<CBoNeprS> casti = ulozene(s, kOsetrovne);
    ASSERT_EQ(casti.size(), 3u);
    EXPECT_TRUE(IsDatumEqual(casti[0].zacatek, InitDatum(2009, 3, 2)));
    EXPECT_TRUE(IsDatumEqual(casti[0].konec, InitDatum(2009, 3, 5)));
    EXPECT_EQ(casti[0].minkon, 120);
    EXPECT_TRUE(IsDatumEqual(casti[1].zacatek, InitDatum(2009, 3, 13)));
    EXPECT_TRUE(IsDatumEqual(casti[1].konec, InitDatum(2009, 3, 13)));
    EXPECT_TRUE(IsDatumEqual(casti[2].zacatek, InitDatum(2009, 3, 30)));
    EXPECT_TRUE(IsDatumEqual(casti[2].konec, InitDatum(2009, 3, 31)));
    // Three intervals stored, each with its OK line; no line text was given.
    EXPECT_EQ(log.GetRadky().filter(QString::fromUtf16(CAoImportLog::kOk)).size(), 3);
    EXPECT_TRUE(log.GetRadky().filter(QString::fromUtf16(CAoImportLog::kChyba)).isEmpty());
}

// More absence than the day's working time (600 of 480 minutes on Tuesday 10 March) refuses
// the record with 15245 before anything is removed: the entered care absence stays. A record
// of another employee's relation is refused with 15490.
TEST_F(ImportDnu09Test, ARefusedRecordLeavesTheMonthAsItWas)
{
    CBoMzdyStroj& s = mesic();
    zadejOsetrovne();
    CAoImportLog log;
    CBoKNeprOCR09Wiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    EXPECT_TRUE(wiz.ImportDny(
        zaznam(QStringLiteral(":1"), kOsetrovne, {{2, kPlny}, {10, QStringLiteral("600")}}), radek,
        log));
    EXPECT_EQ(log.GetRadky(),
              QStringList({chyba(QStringLiteral("Překročení úvazku! Dne 10. 3.2009 z celkového "
                                                "úvazku   8:00, pokus o zadání nepřítomnosti  "
                                                "10:00 hodin!")),
                           chyba(radek)}));
    const std::vector<CBoNeprS> casti = ulozene(s, kOsetrovne);
    ASSERT_EQ(casti.size(), 1u);
    EXPECT_TRUE(IsDatumEqual(casti[0].zacatek, InitDatum(2009, 3, 23)));

    CAoImportLog jiny;
    EXPECT_TRUE(wiz.ImportDny(zaznam(QStringLiteral(":7"), kOsetrovne, {{2, kPlny}}), radek, jiny));
    EXPECT_EQ(jiny.GetRadky(),
              QStringList({chyba(QStringLiteral(
                               "Nejednoznačné označení pracovního poměru nebo poměr nenalezen!")),
                           chyba(radek)}));
    EXPECT_EQ(ulozene(s, kOsetrovne).size(), 1u);
}

// A record without minutes removes the entered absences of its component and writes nothing.
TEST_F(ImportDnu09Test, ARecordWithoutMinutesRemovesTheEnteredAbsences)
{
    CBoMzdyStroj& s = mesic();
    zadejOsetrovne();
    CAoImportLog log;
    CBoKNeprOCR09Wiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    EXPECT_FALSE(wiz.ImportDny(zaznam(QStringLiteral(":1"), kOsetrovne, {}), radek, log));
    EXPECT_TRUE(log.GetRadky().isEmpty());
    EXPECT_TRUE(ulozene(s, kOsetrovne).empty());
}

// The sickness and maternity controllers carry the same import: a sickness of 2 to 6 March
// (the employer's compensation follows from it) and a maternity from 16 March to the end of
// the month.
TEST_F(ImportDnu09Test, SicknessAndMaternityArriveByDays)
{
    CBoMzdyStroj& s = mesic();
    CAoImportLog log;
    CBoKNeprNemoc09Wiz nemoc(nullptr, 0, ParamKontextu(*m_stav));
    EXPECT_FALSE(nemoc.ImportDny(
        zaznam(
            QStringLiteral(":1"), kNemoc,
            {{2, kPlny}, {3, kPlny}, {4, kPlny}, {5, kPlny}, {6, kPlny}, {9, QStringLiteral("0")}}),
        QString(), log));
    std::vector<CBoNeprS> casti = ulozene(s, kNemoc);
    ASSERT_FALSE(casti.empty());
    EXPECT_TRUE(IsDatumEqual(casti.front().zacatek, InitDatum(2009, 3, 2)));
    EXPECT_TRUE(IsDatumEqual(casti.back().konec, InitDatum(2009, 3, 8)));

    std::map<int, QString> dny;
    for (int d = 16; d <= 31; ++d)
        dny[d] = QStringLiteral("N");
    for (const int d : {16, 17, 18, 19, 20, 23, 24, 25, 26, 27, 30, 31})
        dny[d] = kPlny;
    CBoKNeprMAT09Wiz materska(nullptr, 0, ParamKontextu(*m_stav));
    EXPECT_FALSE(materska.ImportDny(zaznam(QStringLiteral(":1"), kMaterska, dny), QString(), log));
    casti = ulozene(s, kMaterska);
    ASSERT_EQ(casti.size(), 1u);
    EXPECT_TRUE(IsDatumEqual(casti[0].zacatek, InitDatum(2009, 3, 16)));
    EXPECT_TRUE(IsDatumEqual(casti[0].konec, InitDatum(2009, 3, 31)));
}

// Interval records through the record import: a maternity record with an empty certificate is
// checked with the question 10120 and stored with it noted; a care record of a care type the
// form does not offer is refused with its line and stores nothing.
TEST_F(ImportDnu09Test, AnIntervalRecordThatPassesItsCheckIsStored)
{
    CBoMzdyStroj& s = mesic();
    CAoImportLog log;
    CBoKNeprMAT09Wiz materska(nullptr, 0, ParamKontextu(*m_stav));
    EXPECT_FALSE(ImportujInterval09(
        materska,
        CAoVeta{"@20", "", "", ":1", "2350", "", "20090316", "20090331", "", "", "", "", "", ""},
        radek, log));
    EXPECT_EQ(
        log.GetRadky(),
        QStringList({varovani(QStringLiteral("Není zadáno číslo dokladu! Úmyslně nezadáno?"))}));
    ASSERT_EQ(ulozene(s, kMaterska).size(), 1u);

    CAoImportLog odmitnuti;
    CBoKNeprOCR09Wiz osetrovne(nullptr, 0, ParamKontextu(*m_stav));
    EXPECT_TRUE(ImportujInterval09(osetrovne,
                                   CAoVeta{"@20", "", "", ":1", "2306", "", "20090302", "20090306",
                                           "", "", "", "5000", "", "1111111"},
                                   radek, odmitnuti));
    EXPECT_EQ(odmitnuti.GetRadky(),
              QStringList({chyba(QStringLiteral("Typ ošetřovného není v nabídce! Zadejte "
                                                "<nespecifikováno>, pobírání dávek (6000) nebo "
                                                "neplacenou dobu (0).")),
                           chyba(radek)}));
    EXPECT_TRUE(ulozene(s, kOsetrovne).empty());
    EXPECT_EQ(osetrovne.GetInterval(), nullptr);
}

// In the new employee's steps, after the holiday page and before the work-load page (engine
// state 9), a record that names no relation goes to the first relation whose month has no
// work-load item 6000 yet, not to the last relation that has a month.
TEST_F(ImportDnu09Test, ARecordWithoutARelationGoesToTheRelationStillWithoutAWorkLoad)
{
    CBoMzdyStroj& s = spocitej(3, 2009, {Pomer{1}, Pomer{2}});
    definuj(kOsetrovne, 192, 0, CAoObdobi(3, 2009));
    std::list<CBoMzdaS>& polozky = s.m_mesic.FindPomer(1)->m_polozky;
    std::erase_if(polozky, [](const CBoMzdaS& p) { return p.kod == 6000; });
    ASSERT_EQ(s.m_mesic.FindPomer(1)->FindPolozka6000(), nullptr);
    ASSERT_NE(s.m_mesic.FindPomer(2)->FindPolozka6000(), nullptr);

    CBoKNeprOCR09Wiz wiz(nullptr, 0, ParamKontextu(*m_stav));
    const CAoVeta veta = zaznam(QStringLiteral("$"), kOsetrovne, {{2, kPlny}});
    quint16 cislo = 0;
    s.SetStav(9);
    ASSERT_TRUE(nepr09::NajdiPomer(wiz.GetKontext(), veta, cislo));
    EXPECT_EQ(cislo, 1);
    // Outside those steps two relations in force leave such a record's relation ambiguous.
    s.SetStav(CBoMzdyStroj::kStavHotovo);
    EXPECT_FALSE(nepr09::NajdiPomer(wiz.GetKontext(), veta, cislo));
}
