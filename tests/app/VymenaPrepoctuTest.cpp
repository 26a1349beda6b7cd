// The month of an employee the exchange import adds or changes is computed as each record's
// save asks, in the order of the records: the tax years the first computation of the month
// makes and the practice a computation credits, read back from the database.

#include "TriPracovniciFixture.h"
#include "common/CAoPomerPraxS.h"
#include "common/CAoPracPomerS.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "support/ModalAnswers.h"

#include <QFile>
#include <QMessageBox>
#include <QTest>

namespace {

// The records of a new employee of January 2010, by their ids: his master record, a pay-out
// record carrying nothing of its own, his personal record, his insurer and his year 2010.
QStringList prepocetVety(const QString& cislo, const QString& rodneCislo, QList<int> vety)
{
    QStringList radky;
    for (const int id : vety) {
        switch (id) {
        case 1:
            radky << QStringLiteral("@1||%1|%2|Nový|Útvar1||||Nový|Norbert|||||0|1|0|31.12.2010|"
                                    "Brno||12|1|||||0|0||0|0|0||||0|")
                         .arg(cislo, rodneCislo);
            break;
        case 2:
            radky << QStringLiteral("@2||%1|0|#|#|#|#|#|#|#|#|#|#|#|#|#|#|").arg(cislo);
            break;
        case 3:
            radky << QStringLiteral("@3||%1|0|0||0||0||0|0||||").arg(cislo);
            break;
        case 5:
            radky << QStringLiteral("@5||%1|111|Praha|%2|0|").arg(cislo, rodneCislo);
            break;
        case 7:
            radky << QStringLiteral("@7||%1|2010|#|#|#|#|#|2000000|220000|196500|#|207000|0|0|#|#|")
                         .arg(cislo);
            break;
        default:
            break;
        }
    }
    return radky;
}

struct PrepocetPripad
{
    const char* cislo;
    const char* rodneCislo;
    QList<int> vety;
};

} // namespace

class VymenaPrepoctuTest : public TriPracovniciTest
{
protected:
    // The insurer record names the general health insurer.
    void doplnitFirmu(CDaoZulpasDataPrihlaseni& data, CBoCasovyStav&) override
    {
        ZalozitVzp(data, m_firma);
    }
    QString sql(const QString& dotaz)
    {
        return SideConnection(doc().GetRegData()->GetDatabaseName()).value(dotaz).toString();
    }
    // Adam's education and the practice reduction his relation stored, "education/years".
    QString ulozenaPraxe()
    {
        return sql(QStringLiteral("SELECT o.osd_vzdel_kod || '/' || p.kratit_vzdel FROM OSDATA o "
                                  "JOIN PPOMER_PRAXE p ON p.pracovnik_id = o.pracovnik_id WHERE "
                                  "o.pracovnik_id = %1")
                       .arg(m_pracovnici[0]));
    }
    // Adam's relation in salary class 9, with 800 days of earlier practice (1 January 2001 to
    // 11 March 2003).
    void tridaDevetSPraxi()
    {
        CBoMzdyStroj& s = stroj();
        ASSERT_EQ(s.OpenPracovnik(m_pracovnici[0]), 0);
        CAoPracPomerS& pomer = s.m_pomery.front();
        pomer.platova_trida = 9;
        CAoPomerPraxS praxe;
        praxe.praxe_zac = InitDatum(2001, 1, 1);
        praxe.praxe_kon = InitDatum(2003, 3, 11);
        praxe.znacka = 1;
        pomer.AddPraxe(praxe);
        s.SetStav(CBoMzdyStroj::kStavHotovo);
        ASSERT_TRUE(s.SavePracovnik());
        s.ClosePracovnik();
    }
    // The file imported; a file with employees' master records offers the recomputation, which
    // is declined.
    bool importovat(const QStringList& vety, bool nabidka = true)
    {
        const QString cesta = m_folder.file("prepocet.txt");
        ZapsatRadky1250(cesta, vety);
        return importovatBezPrepoctu(cesta, nabidka);
    }
};

// The first computation of the January month of an employee without a yearly record makes
// his records of 2010 and of 2009 (a month from January to March still settles the year
// before) and signs the declaration for the months from January on: value 3 in each of the
// twelve two-bit months, 0xFFFFFF = 16777215. It runs with the pay-out record's save, before
// the employee is stored (records 1, 2, 3), before a record that writes his year (record 7
// of 2010, which finds the year made and keeps its declaration), and before the insurer
// record's own (records 1, 2, 3, 5).
TEST_F(VymenaPrepoctuTest, TheMonthsFirstComputationMakesItsYearsWhateverRecordsFollow)
{
    const PrepocetPripad pripady[] = {
        {"201", "8504040006", {1, 2, 3}},
        {"202", "8504040017", {1, 2, 7}},
        {"203", "8504040028", {1, 2, 3, 5}},
    };
    for (const PrepocetPripad& pripad : pripady) {
        const QString cislo = QString::fromLatin1(pripad.cislo);
        m_zpravy.clear();
        ASSERT_TRUE(
            importovat(prepocetVety(cislo, QString::fromLatin1(pripad.rodneCislo), pripad.vety)))
            << pripad.cislo;
        // A new employee without his relation's records is logged as stopped at the step he
        // reached, and that is the file's only error.
        QFile log(m_folder.file("prepocet.log"));
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        const QStringList chyby = QString::fromUtf8(log.readAll())
                                      .split(QStringLiteral("\r\n"))
                                      .filter(QStringLiteral(">>>Error"));
        ASSERT_EQ(chyby.size(), 1) << pripad.cislo << " " << chyby.join(u'|').toStdString();
        EXPECT_TRUE(chyby[0].contains(QStringLiteral("Vložení dat pracovníka bylo přerušeno")))
            << chyby[0].toStdString();
        const QString pracovnik =
            sql(QStringLiteral("SELECT ppracovnik_id FROM PRAC WHERE osobni_cislo = '%1' AND "
                               "firma_id = %2")
                    .arg(cislo)
                    .arg(m_firma));
        ASSERT_FALSE(pracovnik.isEmpty()) << pripad.cislo;
        EXPECT_EQ(sql(QStringLiteral("SELECT group_concat(r, '|') FROM (SELECT rok || '/' || "
                                     "cislo_platce AS r FROM PRIJMY WHERE pracovnik_id = %1 "
                                     "ORDER BY rok, cislo_platce)")
                          .arg(pracovnik)),
                  QStringLiteral("2009/1|2010/1"))
            << pripad.cislo;
        EXPECT_EQ(sql(QStringLiteral("SELECT group_concat(r, '|') FROM (SELECT rok || ':' || kod "
                                     "|| ':' || obdobi AS r FROM PROHLASENI WHERE pracovnik_id = "
                                     "%1 ORDER BY rok, kod)")
                          .arg(pracovnik)),
                  QStringLiteral("2010:1:16777215"))
            << pripad.cislo;
    }
}

// Salary class 9 does not credit 6 years of practice for the education letters A to C and
// none for T. Adam's education A is stored without a recompute; then the pay-out record
// recomputes his month, which reduces his practice by 6 years, and the personal record changes
// his education to T with no recompute after it. The pay-out record's recompute sees the
// education before that change: the stored reduction stays 6 (0 if it saw T).
TEST_F(VymenaPrepoctuTest, ThePayOutRecordsRecomputeSeesTheEducationBeforeThePersonalRecord)
{
    ASSERT_NO_FATAL_FAILURE(tridaDevetSPraxi());
    // The firm's education items: A is 3585, T 3597.
    ASSERT_TRUE(importovat({QStringLiteral("@3||101|A|0||0||0||0|0||||")}, false));
    ASSERT_EQ(ulozenaPraxe(), QStringLiteral("3585/0"));
    ASSERT_TRUE(importovat({QStringLiteral("@2||101|0|#|#|#|#|#|#|#|#|#|#|#|#|#|#|"),
                            QStringLiteral("@3||101|T|0||0||0||0|0||||")},
                           false));
    EXPECT_TRUE(m_zpravy.filter(QStringLiteral("problém")).isEmpty())
        << m_zpravy.join(u'|').toStdString();
    EXPECT_EQ(ulozenaPraxe(), QStringLiteral("3597/6"));
}

// The same pay-out record and education change, followed by the insurer record, whose save
// recomputes the month once more and so sees T (reduction 0), or by the social insurance
// record, which recomputes nothing (the pay-out record's recompute stays the last, with A:
// reduction 6). Each case starts from education A with the reduction cleared by a recompute
// of its own (record 2 alone, A is 6 years' reduction).
TEST_F(VymenaPrepoctuTest, ThePayOutRecordsRecomputeIsTheLastOneUnlessTheInsurerRecordFollows)
{
    ASSERT_NO_FATAL_FAILURE(tridaDevetSPraxi());
    const QString vyplata = QStringLiteral("@2||101|0|#|#|#|#|#|#|#|#|#|#|#|#|#|#|");
    const struct
    {
        QString posledni;
        const char* ocekavano;
    } pripady[] = {
        {QStringLiteral("@5||101|111|Praha|8001010006|0|"), "3597/0"},
        {QStringLiteral("@6||101|713|Brno|"), "3597/6"},
    };
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.posledni.toStdString());
        ASSERT_TRUE(importovat({QStringLiteral("@3||101|A|0||0||0||0|0||||"), vyplata}, false));
        ASSERT_EQ(ulozenaPraxe(), QStringLiteral("3585/6"));
        m_zpravy.clear();
        ASSERT_TRUE(importovat(
            {vyplata, QStringLiteral("@3||101|T|0||0||0||0|0||||"), pripad.posledni}, false));
        EXPECT_TRUE(m_zpravy.filter(QStringLiteral("problém")).isEmpty())
            << m_zpravy.join(u'|').toStdString();
        EXPECT_EQ(ulozenaPraxe(), QString::fromLatin1(pripad.ocekavano));
    }
}
