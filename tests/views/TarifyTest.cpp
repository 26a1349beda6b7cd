#include "ParamFixture.h"
#include "common/CListRows.h"
#include "forms/CAoImportLog.h"
#include "payroll/base/CBoTTarifStav.h"
#include "tests/app/ZaznamPrubehu.h"
#include "views/CBoTarifyImport.h"
#include "views/TarifyTabulky.h"

#include <QBuffer>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// A record 260: the kind, class name, grade label, valid-from date and twelve amounts (missing
// ones empty), each field closed by "|".
QString veta260(const QString& typ, const QString& nazev, const QString& stupen,
                const QString& datum, const QList<int>& castky)
{
    QString radek =
        QStringLiteral("@260|x|") + typ + u'|' + nazev + u'|' + stupen + u'|' + datum + u'|';
    for (int i = 0; i < 12; ++i)
        radek += (i < castky.size() ? QString::number(castky[i]) : QString()) + u'|';
    return radek;
}

// Ten grades from 10 000 by 500 up to 14 500.
const QList<int> kDesetStupnu = {10000, 10500, 11000, 11500, 12000,
                                 12500, 13000, 13500, 14000, 14500};

class TarifyTest : public ParamTest
{
protected:
    CBoTarifyImport::Vysledek Importovat(const QStringList& radky)
    {
        QFile soubor(Soubor(QStringLiteral("tarify.txt"), radky));
        EXPECT_TRUE(soubor.open(QIODevice::ReadOnly));
        return CBoTarifyImport(data, CBoFormKontext(casovyStav)).Import(soubor, log);
    }

    QString Praxe(qint16 tridaId)
    {
        QStringList roky;
        for (int i = 1; i <= 16; ++i)
            roky << Value(QStringLiteral("SELECT tt_stpraxe%1 FROM TARIFNI_TRIDA_H WHERE "
                                         "trida_id = %2")
                              .arg(i, 2, 10, QLatin1Char('0'))
                              .arg(tridaId))
                        .toString();
        return roky.join(u',');
    }

    CAoImportLog log;
};

TEST(TarifyVyberTest, ViewsListTheTableOfTheirDecreeByMonth)
{
    struct Pripad
    {
        int viewId;
        CAoObdobi obdobi;
        CAoTarifVyber vyber;
    };
    const CAoObdobi brezen(3, 2009), duben(4, 2009), cerven(6, 2009), cervenec(7, 2009);
    const Pripad pripady[] = {
        {44112, brezen, {0, 0}},
        {44117, brezen, {0, 25}},
        {44118, brezen, {0, 8}},
        {44122, brezen, {0, 40}},
        {44123, brezen, {1, 0}},
        {44127, brezen, {4, 0}},
        // The decree of April 2009 moved the second table to variant 103 ...
        {44124, brezen, {1, 102}},
        {44124, duben, {1, 103}},
        // ... and its third table became a kind of its own.
        {44125, brezen, {1, 103}},
        {44125, duben, {7, 0}},
        // Those of July 2009 moved two more.
        {44504, cerven, {7, 0}},
        {44504, cervenec, {1, 104}},
        {44503, cerven, {7, 0}},
        {44503, cervenec, {2, 102}},
        {44126, cervenec, {2, 0}},
        // A view of no tariff table keeps kind 0 and the variant before.
        {44174, cervenec, {0, 17}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.viewId << " " << int(p.obdobi.mesic));
        EXPECT_EQ(VyberTarifniTabulky(p.viewId, p.obdobi, 17), p.vyber);
    }
    EXPECT_TRUE(IsTarifView(44503));
    EXPECT_FALSE(IsTarifView(44174));
}

TEST(TarifyVyberTest, ClassAndIncreaseAreReadFromTheClassName)
{
    struct Pripad
    {
        const char* nazev;
        int trida;
        int zvyseni;
    };
    const Pripad pripady[] = {
        {"Platová třída 12", 12, 0}, {"Třída 3 +10%", 3, 10}, {"Tarifní třída 5+25%", 5, 25},
        {"Třída bez čísla", 0, 0},   {"Třída 260", 4, 0}, // 260 modulo 256
        {"Třída 2 + 8%", 2, 0},                           // the part after "+" starts with a blank
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const QString nazev = QString::fromUtf8(p.nazev);
        EXPECT_EQ(CBoTarifyImport::ParseTarifTrida(nazev), p.trida);
        EXPECT_EQ(CBoTarifyImport::ParseTarifZvyseni(nazev), p.zvyseni);
    }
}

TEST_F(TarifyTest, TheGradeLabelStChoosesThePracticeYearsOfTenOrTwelveGrades)
{
    QList<int> dvanact = kDesetStupnu;
    dvanact << 15000;
    const auto vysledek = Importovat({veta260("0", "Třída 1", "St.", "20090101", kDesetStupnu),
                                      veta260("0", "Třída 2", "St.", "20090101", dvanact),
                                      // A blank after the label is kept, so it is another label.
                                      veta260("0", "Třída 3", "St. ", "20090101", kDesetStupnu),
                                      veta260("0", "Třída 4", "Stupeň", "1.1.2009", kDesetStupnu)});
    EXPECT_EQ(vysledek.ulozeno, 4);
    EXPECT_EQ(vysledek.chyba, 0);
    EXPECT_TRUE(log.GetRadky().isEmpty());
    EXPECT_EQ(Praxe(1), "3,6,9,12,15,18,21,24,27,0,0,0,0,0,0,0");
    EXPECT_EQ(Praxe(2), "1,2,4,6,9,12,15,19,23,27,32,0,0,0,0,0");
    EXPECT_EQ(Praxe(3), "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(Praxe(4), "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    // Texts, kind, variant and date as the record gave them, language 1.
    EXPECT_EQ(Pocet("TARIFNI_TRIDA_T", "trida_id = 3 AND tt_nazev = 'Třída 3' AND "
                                       "tt_stupen = 'St. ' AND jazyk = 1"),
              1);
    EXPECT_EQ(Pocet("TARIFNI_TRIDA_H", "trida_id = 4 AND trida_typ = 0 AND trida_zvys = 0 AND "
                                       "tt_stupen10 = 14500 AND tt_stupen11 = 0 AND "
                                       "platnost_od LIKE '2009-01-01%'"),
              1);
}

TEST_F(TarifyTest, KindsAboveSixBecomeTwoAndIncreasesAreStoredAsVariants)
{
    Importovat({veta260("9", "Třída 7", "St.", "20090101", kDesetStupnu),
                veta260("0", "Třída 3 +10%", "St.", "20090101", kDesetStupnu)});
    // Kind 2, class 7: key 2 x 256 + 7.
    EXPECT_EQ(Pocet("TARIFNI_TRIDA_H", "trida_id = 519 AND trida_typ = 2"), 1);
    EXPECT_EQ(Pocet("TARIFNI_TRIDA_H", "trida_id = 3 AND trida_zvys = 10"), 1);
}

TEST_F(TarifyTest, AFaultyLineEndsTheReadingAndWhatCameBeforeStays)
{
    QString kratka = veta260("0", "Třída 2", "St.", "20090101", kDesetStupnu);
    kratka.chop(1); // 17 fields: the last amount's field is missing
    kratka = kratka.left(kratka.lastIndexOf(u'|') + 1);
    const auto vysledek =
        Importovat({veta260("0", "Třída 1", "St.", "20090101", kDesetStupnu), kratka,
                    veta260("0", "Třída 3", "St.", "20090101", kDesetStupnu)});
    EXPECT_EQ(vysledek.ulozeno, 1);
    EXPECT_EQ(vysledek.chyba, 15474);
    ASSERT_EQ(log.GetRadky().size(), 2);
    EXPECT_EQ(log.GetRadky()[0], ">>>Error:   \tChybný počet parametrů v řádce (-1)!");
    EXPECT_EQ(log.GetRadky()[1], ">>>Error:   \t" + kratka);
    EXPECT_EQ(Pocet("TARIFNI_TRIDA_H"), 1);

    // Another record kind ends the reading the same way.
    log = CAoImportLog();
    const auto cizi = Importovat({"@231|20090331||Euro|1|EUR|26500000|"});
    EXPECT_EQ(cizi.chyba, 15475);
    EXPECT_EQ(log.GetRadky().value(0), ">>>Error:   \tNeznámý typ sekce!");
}

TEST_F(TarifyTest, ARecordWithoutAValidDateIsRefusedWithItsLine)
{
    // No date, a date of zeros, a text, 31 April, a year before 1900 and an eight-character
    // text that is not all digits: none gives the date of validity as written.
    for (const char* datum :
         {"", "00000000", "x", "20090431", "31.4.2009", "18991231", "2009013a"}) {
        SCOPED_TRACE(datum);
        log = CAoImportLog();
        const QString vadna = veta260("0", "Třída 2", "St.", datum, kDesetStupnu);
        const int pred = Pocet("TARIFNI_TRIDA_H");
        CBoTarifyImport::Vysledek vysledek;
        ASSERT_NO_THROW(vysledek = Importovat({vadna}));
        EXPECT_EQ(vysledek.ulozeno, 0);
        EXPECT_EQ(vysledek.chyba, CBoTarifyImport::kChybaDatum);
        ASSERT_EQ(log.GetRadky().size(), 2);
        EXPECT_EQ(log.GetRadky()[0], ">>>Error:   \tChybné datum platnosti v řádce!");
        EXPECT_EQ(log.GetRadky()[1], ">>>Error:   \t" + vadna);
        EXPECT_EQ(Pocet("TARIFNI_TRIDA_H"), pred);
        EXPECT_EQ(Pocet("TARIFNI_TRIDA_H", "trida_id = 2"), 0);
    }
    // The program goes on: a valid record is stored afterwards.
    EXPECT_EQ(Importovat({veta260("0", "Třída 2", "St.", "20090101", kDesetStupnu)}).ulozeno, 1);
}

TEST_F(TarifyTest, AFailedWriteKeepsWhatCameBeforeAndTheTablesAreReadAgain)
{
    Exec("CREATE TRIGGER odmitnout_tridu_2 BEFORE INSERT ON TARIFNI_TRIDA_H "
         "WHEN NEW.trida_id = 2 BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_ANY_THROW(Importovat({veta260("0", "Třída 1", "St.", "20090101", kDesetStupnu),
                                 veta260("0", "Třída 2", "St.", "20090101", kDesetStupnu),
                                 veta260("0", "Třída 3", "St.", "20090101", kDesetStupnu)}));
    EXPECT_EQ(Pocet("TARIFNI_TRIDA_H"), 1);
    // The period state holds what the tables hold: class 1 only.
    const CBoTTarifStav& tarify = CBoCasovyStav::ProgramovyStav()->GetTarifStav();
    EXPECT_NE(tarify.GetInfo(CAoObdobi(3, 2009), 1, 0), nullptr);
    EXPECT_EQ(tarify.GetInfo(CAoObdobi(3, 2009), 2, 0), nullptr);
    EXPECT_EQ(tarify.GetInfo(CAoObdobi(3, 2009), 3, 0), nullptr);
}

TEST_F(TarifyTest, ClassesOutsideOneToTwentyAreSkippedWithoutTrace)
{
    const auto vysledek = Importovat({veta260("0", "Třída 25", "St.", "20090101", kDesetStupnu),
                                      veta260("0", "Třída 0", "St.", "20090101", kDesetStupnu)});
    EXPECT_EQ(vysledek.ulozeno, 0);
    EXPECT_EQ(vysledek.chyba, 0);
    EXPECT_TRUE(log.GetRadky().isEmpty());
    EXPECT_EQ(Pocet("TARIFNI_TRIDA_H"), 0);
}

// The progress window names each class read and stands where the reading is: a skipped class
// is no step, and the faulty line that ends the reading shows its own.
TEST_F(TarifyTest, TheProgressNamesEachClassAndRunsOverTheFilesLength)
{
    const QString prvni = veta260("0", "Třída 1", "St.", "20090101", kDesetStupnu);
    const QString preskocena = veta260("0", "Třída 25", "St.", "20090101", kDesetStupnu);
    QString kratka = veta260("0", "Třída 2", "St.", "20090101", kDesetStupnu);
    kratka = kratka.left(kratka.chopped(1).lastIndexOf(u'|') + 1); // 17 fields
    QFile soubor(Soubor(QStringLiteral("tarify.txt"), {prvni, preskocena, kratka}));
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
    const int delka = int(soubor.size());
    QStringList zaznam;
    ZaznamKrokuPrubehu prubeh(zaznam);
    const auto vysledek =
        CBoTarifyImport(data, CBoFormKontext(casovyStav)).Import(soubor, log, &prubeh);
    EXPECT_EQ(vysledek.chyba, 15474);
    // One byte a character in the file's code page; the line ends in CR LF.
    const int poPrvni = int(prvni.size()) + 2;
    EXPECT_EQ(
        zaznam,
        QStringList({QStringLiteral("range 0 %1").arg(delka), "msg Import tarifní třídy (Třída 1)",
                     QStringLiteral("step %1").arg(poPrvni), "msg Import tarifní třídy (Třída 2)",
                     QStringLiteral("step %1").arg(delka - poPrvni)}));
}

TEST_F(TarifyTest, RowsShowTheValidTableWithTheIncreaseOfTheVariant)
{
    NastavitMesic(CAoObdobi(4, 2009));
    QList<int> bezPrvniho = kDesetStupnu;
    bezPrvniho[0] = 0;
    Importovat({veta260("0", "Třída 1", "St.", "20090101", kDesetStupnu),
                // Grade 1 without an amount: the class is not listed.
                veta260("0", "Třída 2", "St.", "20090101", bezPrvniho),
                veta260("0", "Třída 3", "St.", "20090101", {20000, 21000}),
                // Valid only from May: not in April's list.
                veta260("0", "Třída 4", "St.", "20090501", kDesetStupnu),
                veta260("1", "Třída 1", "St.", "20090101", {9000})});
    const CBoTTarifStav& tarify = CBoCasovyStav::ProgramovyStav()->GetTarifStav();

    CListRows zaklad(16);
    EXPECT_EQ(FillTarifyRows(tarify, CAoObdobi(4, 2009), {0, 0}, zaklad), 2);
    ASSERT_EQ(zaklad.RowCount(), 2);
    EXPECT_EQ(zaklad.Rows()[0].texts.mid(0, 6),
              QStringList({"Třída 1", "0", "0,00", "10", "10 000", "10 500"}));
    EXPECT_EQ(zaklad.Text(0, 13), "14 500");
    EXPECT_EQ(zaklad.Text(0, 14), "");
    EXPECT_EQ(zaklad.ItemData(0), 0x10001);
    // Class 3 right below class 1: the gap of class 2 is closed.
    EXPECT_EQ(zaklad.Text(1, 0), "Třída 3");
    EXPECT_EQ(zaklad.Text(1, 3), "2");
    EXPECT_EQ(zaklad.ItemData(1), 0x10003);

    // Variant 25 adds to every grade 25 % of the highest one rounded up to tens: class 1
    // 14 500 x 0,25 = 3 625 -> 3 630; class 3 21 000 x 0,25 = 5 250.
    CListRows zvysene(16);
    FillTarifyRows(tarify, CAoObdobi(4, 2009), {0, 25}, zvysene);
    EXPECT_EQ(zvysene.Text(0, 0), "Třída 1(+25%)");
    EXPECT_EQ(zvysene.Text(0, 4), "13 630");
    EXPECT_EQ(zvysene.Text(0, 13), "18 130");
    EXPECT_EQ(zvysene.Text(1, 4), "25 250");

    // A variant of its own without its table falls back to the base table, unchanged.
    CListRows vlastni(16);
    FillTarifyRows(tarify, CAoObdobi(4, 2009), {1, 103}, vlastni);
    ASSERT_EQ(vlastni.RowCount(), 1);
    EXPECT_EQ(vlastni.Text(0, 0), "Třída 1");
    EXPECT_EQ(vlastni.Text(0, 4), "9 000");
}

} // namespace
