// Batch files of another personnel system read into a new batch of a new SQLite data set: the
// records staged as they came, the other system's rows handed to the converter, one
// transaction for the whole reading.

#include "exchange/CBoImpDavkaSoubor.h"

#include "db/DataServicesFixture.h"
#include "db/TestProgress.h"

#include <QFile>
#include <QStringEncoder>

namespace {

class ImpDavkaSouborTest : public DataServicesTest
{
protected:
    QString Soubor(const QString& nazev, const QByteArray& obsah)
    {
        const QString cesta = folder.file(nazev);
        QFile soubor(cesta);
        EXPECT_TRUE(soubor.open(QIODevice::WriteOnly));
        soubor.write(obsah);
        return cesta;
    }
    static QByteArray Windows(const QString& text)
    {
        QStringEncoder encoder("windows-1250");
        return encoder.encode(text);
    }

    // The converter records the rows it is given; kind "0001" stages something and pairs the
    // numbers of fields 1 and 10.
    CBoImpDavkaSoubor Cteni()
    {
        CBoImpDavkaSoubor cteni(data, kFirma, QStringLiteral("Pila"));
        cteni.SetSapPrevod(
            [this](qint32 davka, const CAoVeta& pole, CBoImpDavkaSoubor::SapStav& stav) {
                prevedeno.append(pole.join(u','));
                if (pole[0] != QLatin1String("0001"))
                    return 0;
                stav.pary.emplace(pole[1], pole.value(10));
                return data.InsertImp31PrAdresa(kFirma, davka, CAoVeta{"@31", "", pole[1], "Obec"});
            });
        cteni.SetProgress(&prubeh);
        return cteni;
    }

    QStringList prevedeno;
    TestProgress prubeh;
};

} // namespace

TEST_F(ImpDavkaSouborTest, RecordsAreStagedAndTheOtherSystemsRowsConvertedUpToTheEndOfTheBlock)
{
    const QString hlavni = Soubor(
        "davka.txt", Windows(QStringLiteral("@1||104|7801011234|Dvořák|\r\n"
                                            "@20||104|x|\n"
                                            "@17 | |104| R1 |20100101|\n"
                                            "@1|||7801011234|\n"
                                            "eof\n"
                                            "nic|104|\n"
                                            " sof\n"
                                            "SOF\n"
                                            "sof\n"
                                            "@19\t\t104\tR1\t1000\n"
                                            "0001\t104\t20101231\t20100101\t\t\t\t\t\t\tP104\n"
                                            "####\t104\n"
                                            "0009\t104\n"
                                            "eof\n"
                                            "@6||104|1520|\n")));
    const CBoImpDavkaSoubor::Vysledek vysledek = Cteni().ReadImpDavkaFile(hlavni, {}, false);
    ASSERT_GT(vysledek.davka, 0) << vysledek.chyba.toStdString();
    EXPECT_EQ(vysledek.sap, 1);
    EXPECT_TRUE(vysledek.chyba.isEmpty());

    EXPECT_EQ(Value("SELECT nazev || '/' || saphr FROM IMP_DAVKA").toString(),
              QStringLiteral("Dávka č. 1/1"));
    EXPECT_EQ(Value("SELECT rodne_cislo || '/' || rodne_prijmeni FROM IMP_01_PRAC").toString(),
              QStringLiteral("7801011234/Dvořák"));
    EXPECT_EQ(Pocet("IMP_01_PRAC"), 1); // the record without a personal number is skipped
    EXPECT_EQ(Pocet("IMP_20_NEPRIT"), 0);
    // Fields are trimmed; inside the block a record is cut at tabs.
    EXPECT_EQ(Value("SELECT pomer_nazev || '/' || zacatek FROM IMP_17_POMER").toString(),
              QStringLiteral("R1/20100101"));
    EXPECT_EQ(Value("SELECT pomer_nazev || '/' || kod FROM IMP_19_MZDA").toString(),
              QStringLiteral("R1/1000"));
    // Nothing after the block's end is read.
    EXPECT_EQ(Pocet("IMP_06_SOC_POJ"), 0);
    EXPECT_EQ(prevedeno, (QStringList{"0001,104,20101231,20100101,,,,,,,P104", "0009,104"}));
    EXPECT_EQ(Pocet("IMP_31_PR_ADRESA"), 1);
    EXPECT_EQ(data.GetImpPnrOk(kFirma, "104"), QStringLiteral("P104"));
    EXPECT_EQ(prubeh.kurzor, 0);
}

TEST_F(ImpDavkaSouborTest, AByteOrderMarkSwitchesToUtf8AndASecondFileIsReadOnlyAfterABlock)
{
    const QString hlavni = Soubor("utf8.txt", QByteArray("\xEF\xBB\xBF") +
                                                  QStringLiteral("@1||104|7801011234|Dvořák|\n"
                                                                 "sof\n"
                                                                 "eof\n")
                                                      .toUtf8());
    const QString druhy = Soubor("plat.txt", QStringLiteral("sof\n"
                                                            "@6\t\t104\t1520\n"
                                                            "0001\t105\t0\t0\n"
                                                            "eof\n"
                                                            "0001\t106\n")
                                                 .toUtf8());
    const CBoImpDavkaSoubor::Vysledek vysledek = Cteni().ReadImpDavkaFile(hlavni, druhy, false);
    ASSERT_GT(vysledek.davka, 0);
    EXPECT_EQ(Value("SELECT rodne_prijmeni FROM IMP_01_PRAC").toString(), QStringLiteral("Dvořák"));
    // The second file's records are not staged; its rows are converted up to "eof".
    EXPECT_EQ(Pocet("IMP_06_SOC_POJ"), 0);
    EXPECT_EQ(prevedeno, QStringList{"0001,105,0,0"});

    // Without a block in the main file the second one is not read.
    prevedeno.clear();
    const QString bezBloku = Soubor("bez.txt", "@1||107|7801011234|\n");
    EXPECT_GT(Cteni().ReadImpDavkaFile(bezBloku, druhy, false).davka, 0);
    EXPECT_TRUE(prevedeno.isEmpty());
    EXPECT_EQ(Pocet("IMP_DAVKA", "saphr = 0"), 1);
}

TEST_F(ImpDavkaSouborTest, AReadingThatStagesNothingOrFailsLeavesNoBatch)
{
    // Only unknown record types: the header is taken back.
    const QString nic = Soubor("nic.txt", "@20||104|x|\n@4||104|\n\n");
    EXPECT_EQ(Cteni().ReadImpDavkaFile(nic, {}, false).davka, 0);
    EXPECT_EQ(Pocet("IMP_DAVKA"), 0);

    // A record its table refuses (a birth number of eleven characters) stops the reading and
    // takes back what the file staged before it.
    const QString chybny = Soubor("chybny.txt", "@6||104|1520|\n@1||104|78010112345|\n");
    const CBoImpDavkaSoubor::Vysledek vysledek = Cteni().ReadImpDavkaFile(chybny, {}, false);
    EXPECT_EQ(vysledek.davka, 0);
    EXPECT_EQ(vysledek.radek, 2);
    EXPECT_TRUE(vysledek.chyba.contains(chybny)) << vysledek.chyba.toStdString();
    EXPECT_EQ(Pocet("IMP_DAVKA") + Pocet("IMP_06_SOC_POJ") + Pocet("IMP_01_PRAC"), 0);
    EXPECT_EQ(handler.programEnds, 0);

    // A file that cannot be opened.
    const CBoImpDavkaSoubor::Vysledek chybi =
        Cteni().ReadImpDavkaFile(folder.file("neni.txt"), {}, false);
    EXPECT_EQ(chybi.davka, 0);
    EXPECT_TRUE(chybi.chyba.contains(QStringLiteral("neni.txt")));
    EXPECT_EQ(Pocet("IMP_DAVKA"), 0);
    EXPECT_EQ(prubeh.kurzor, 0);
}

TEST_F(ImpDavkaSouborTest, TheOtherSystemsRowsBecomeStagingRowsAndTheirPairsAreKept)
{
    // March 2009 is the processed period of the fixture's firm.
    const QString hlavni = Soubor(
        "sap.txt", Windows(QStringLiteral("sof\n"
                                          "0002\t500\t99991231\t19800101\t\t\t\t\t\t\tDvořák\t"
                                          "\t\tJan\n"
                                          "0032\t500\t99991231\t20090101\t\t\t\t\t\t\tP7\t\t\t"
                                          "120000\n"
                                          "eof\n")));
    CDaoImpVychozi vychozi;
    CBoImpDavkaSoubor cteni(data, kFirma, QStringLiteral("Pila"), vychozi);
    const CBoImpDavkaSoubor::Vysledek vysledek = cteni.ReadImpDavkaFile(hlavni, {}, false);
    ASSERT_GT(vysledek.davka, 0) << vysledek.chyba.toStdString();
    EXPECT_EQ(
        Value("SELECT prijmeni || '/' || jmeno FROM IMP_01_PRAC WHERE pnr = '500'").toString(),
        QStringLiteral("Dvořák/Jan"));
    EXPECT_EQ(Value("SELECT kod || '/' || sazba_kc FROM IMP_19_MZDA").toString(),
              QStringLiteral("1100/1200"));
    EXPECT_EQ(data.GetImpPnrOk(kFirma, "500"), QStringLiteral("P7"));
    EXPECT_EQ(Value("SELECT saphr FROM IMP_DAVKA").toInt(), 1);
}
