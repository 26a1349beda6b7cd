// "Export dat firmy..." in the running program: the firm's master data written as an exchange
// file, read back and compared with records written by hand.

#include "ImportListOdpoved.h"
#include "Radky1250.h"
#include "UrednikTest.h"
#include "app/CAoZulRegData.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/TestProgress.h"
#include "forms/CAoImportLog.h"
#include "forms/CBoKStrcinzakWiz.h"
#include "forms/CUiArchivImportPsh.h"
#include "forms/ImportZaznamu.h"
#include "platform/CodePage.h"
#include "support/ObsahDatabaze.h"
#include "support/ZaznamZruseni.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QWizard>
#include <algorithm>
#include <memory>

namespace {

// The unit and the cost object as another data set's export would bring them. The unit's
// country is left for the firm to choose (its first, named in the file written); the source
// takes the firm's first division.
const CAoVeta kExportFirmyUtvar{"@101", "",        "Dílna", "D;01", "Ruční práce | opravy",
                                "",     "Vedoucí", "",      ""};
const CAoVeta kExportFirmyZdroj{"@102", "", "Dotace", "Z;7", "110", "Z dotace", "", "", ""};

// The fields of a line as a reader that honours the escapes cuts them: a backslash takes the
// next character as text; the separator after the last field opens none.
QStringList exportFirmyPole(const QString& radek)
{
    QStringList pole;
    QString aktualni;
    for (qsizetype i = 0; i < radek.size(); ++i) {
        if (radek[i] == u'\\' && i + 1 < radek.size()) {
            aktualni += radek[++i];
        } else if (radek[i] == u'|') {
            pole.append(aktualni);
            aktualni.clear();
        } else {
            aktualni += radek[i];
        }
    }
    if (!aktualni.isEmpty())
        pole.append(aktualni);
    return pole;
}

} // namespace

class ExportFirmyOknoTest : public UrednikTest
{
protected:
    void doplnitFirmu(CDaoZulpasDataPrihlaseni& data, CBoCasovyStav& stav) override
    {
        ASSERT_NE(ZalozitOsszBrno(data, m_firma), 0);
        CAoImportLog log;
        ASSERT_EQ(ImportovatZaznamy<CBoKUtvarWiz>({kExportFirmyUtvar}, log, CBoFormKontext(stav)),
                  0)
            << log.GetRadky().join(u'\n').toStdString();
        ASSERT_EQ(
            ImportovatZaznamy<CBoKStrcinzakWiz>({kExportFirmyZdroj}, log, CBoFormKontext(stav)), 0)
            << log.GetRadky().join(u'\n').toStdString();
    }

    // A hand-made exchange file: its lines in the Windows code page, each ended by CR LF.
    static void zapsatSoubor(const QString& cesta, const QStringList& radky)
    {
        QFile soubor(cesta);
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
        soubor.write(
            platform::encode(QString(radky.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")),
                             platform::CodePage::Windows1250));
    }

    QString hodnota(const QString& dotaz)
    {
        return SideConnection(doc().GetRegData()->GetDatabaseName()).value(dotaz).toString();
    }
};

TEST_F(ExportFirmyOknoTest, TheFirmsMasterDataAreWrittenRecordByRecordIntoTheArchiveFolder)
{
    const QString slozka = m_folder.file("archiv");
    ASSERT_TRUE(QDir().mkpath(slozka));
    doc().GetRegData()->SetDatabaseArchiv(slozka);
    zvolit(CZulpas40Doc::kPrikazExportFirmy);
    vyckat([&] { return !m_zpravy.isEmpty(); }, 15000);
    // The firm "Pila" gives the file its name.
    const QString cesta = QDir(slozka).filePath(QStringLiteral("Pila.TXT"));
    ASSERT_EQ(m_zpravy, QStringList{QStringLiteral("Data firmy byla exportována do souboru:\n") +
                                    QDir::toNativeSeparators(cesta)});
    QFile soubor(cesta);
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
    const QByteArray bajty = soubor.readAll();
    // Windows code page, every line ended by CR LF.
    ASSERT_TRUE(bajty.endsWith("\r\n"));
    EXPECT_EQ(bajty.count("\r\n"), bajty.count('\n'));
    EXPECT_TRUE(
        bajty.contains(platform::encode(QStringLiteral("Dílna"), platform::CodePage::Windows1250)));
    QStringList radky =
        platform::decode(bajty, platform::CodePage::Windows1250).split(QStringLiteral("\r\n"));
    radky.removeLast();
    // The first line says that the file's texts are escaped (its "|" below): no record.
    ASSERT_FALSE(radky.isEmpty());
    EXPECT_EQ(radky.takeFirst(), QStringLiteral("#ZULPAS ESCAPE 1"));

    // The unit and the source as written by hand, the "|" of the note escaped, the unit's
    // country the firm's country number 1, the source's division the firm's first.
    const QString zeme =
        hodnota(QStringLiteral(
                    "SELECT zeme_nazev FROM ZEME_PLATKOEF WHERE zzeme_cislo = 1 AND firma_id = %1")
                    .arg(m_firma));
    const QString divize =
        hodnota(QStringLiteral("SELECT diviznazev FROM DIVIZE_STRED WHERE firma_id = %1 ORDER BY "
                               "ddivize_id LIMIT 1")
                    .arg(m_firma));
    EXPECT_TRUE(radky.contains(QStringLiteral("@101||Dílna|D;01|Ruční práce \\| opravy|") + zeme +
                               QStringLiteral("|Vedoucí|||")))
        << radky.filter(QStringLiteral("@101|")).join(u'\n').toStdString();
    EXPECT_TRUE(radky.contains(QStringLiteral("@102||Dotace|Z;7|110|Z dotace|") + divize +
                               QStringLiteral("|||")))
        << radky.filter(QStringLiteral("@102|")).join(u'\n').toStdString();
    // The social security office as founded: kind 3, its number, its address with the house
    // number of the default kind (1); no bank connection, no country text.
    EXPECT_TRUE(radky.contains(
        QStringLiteral("@100||3|OSSZ Brno-město|Brno|||713||Brno||5|1|Veveří|60200|||||||||")))
        << radky.filter(QStringLiteral("@100|")).join(u'\n').toStdString();

    // Records in their order, each kind with its field count; every component written as
    // definition and assignment, its code within 1000 to 6199 and its decade by the rule.
    const QList<int> poradi{100, 101, 102, 104, 103, 105};
    const QMap<int, int> pocty{{100, 23}, {101, 9}, {102, 9}, {103, 20}, {104, 28}, {105, 8}};
    int posledni = 0;
    QList<int> definice;
    QList<int> prirazeni;
    for (const QString& radek : std::as_const(radky)) {
        const QStringList p = exportFirmyPole(radek);
        const int druh = p[0].mid(1).toInt();
        ASSERT_TRUE(pocty.contains(druh)) << radek.toStdString();
        EXPECT_EQ(p.size(), pocty[druh]) << radek.toStdString();
        EXPECT_GE(poradi.indexOf(druh), posledni) << radek.toStdString();
        posledni = int(poradi.indexOf(druh));
        if (druh == 103 || druh == 105) {
            const int kod = p[2].toInt();
            EXPECT_TRUE(kod >= 1000 && kod <= 6199) << radek.toStdString();
            (druh == 103 ? definice : prirazeni).append(kod);
        }
        if (druh == 103) {
            // 1045 is of decade 4, 1095 and 3010 of none.
            const int konec = p[2].toInt() % 100;
            const int skupina = p[2].toInt() / 1000;
            const bool vlastni =
                (skupina == 1 || skupina == 2 || skupina == 5) && konec >= 40 && konec <= 90;
            EXPECT_EQ(p[3].toInt(), vlastni ? konec / 10 : 0) << radek.toStdString();
        }
    }
    EXPECT_FALSE(definice.isEmpty());
    EXPECT_EQ(definice, prirazeni);
    EXPECT_TRUE(std::is_sorted(definice.begin(), definice.end()));
    // Nothing but the file is left in the folder.
    EXPECT_EQ(QDir(slozka).entryList(QDir::Files), QStringList{QStringLiteral("Pila.TXT")});
}

// "Import dat firmy..." from the menu: the records of a hand-made file are checked first, the
// refused ones logged with their lines, the others stored; the same file again adds nothing.
TEST_F(ExportFirmyOknoTest, TheFirmImportStoresTheAcceptedRecordsAndLogsTheRefusedOnes)
{
    const QString vstup = m_folder.file("firma.txt");
    const QStringList radky{
        QStringLiteral("@101||Sklad|S;01|Hlavní sklad||Vedoucí|||"),
        QStringLiteral("@101||||||Vedoucí|||"),
        QStringLiteral("@102||Marketing|M;5|101|Činnost oddělení||||"),
        QStringLiteral("@107||Jih|J;1|Jižní divize|||"),
        QStringLiteral("@106||Svátek|28|9|2010|0|0|"),
        QStringLiteral("@100||6|Slavia pojišťovna a.s.|Praha|SLAVIA||60197501||Praha|Nové "
                       "Město|1|1|Ječná|12000|Praha 2|||19-2000145399|0800|3558|99999||"),
        // The savings bank takes accounts in its standard form only: the form refuses it.
        QStringLiteral("@100||6|Chybná pojišťovna|Brno|CHYBA||11111111||Brno||1|1||60200||||"
                       "123456789|0800|3558|99999||"),
        QString(),
        QStringLiteral("x"),
        QStringLiteral("@101||Krátká|"),
        QStringLiteral("@103||1045|4||1|1|0|0|0|0|0|0|1|0|Prémie|Prémie||||"),
        QStringLiteral("@104||M|1|0|1|0|0|0|0||521|100|Mzdové náklady|0|0|0|0|||||||Druhý "
                       "řádek||||"),
        QStringLiteral("@104||D|0|0|0|0|0|0|0|3|331|200|Zaměstnanci|0|0|0|0|||||||||||"),
        QStringLiteral("@105||1000||521|100|331|200|"),
    };
    ASSERT_NO_FATAL_FAILURE(zapsatSoubor(vstup, radky));
    int behu = 0;
    const auto importovat = [&] {
        ++behu;
        m_zpravy.clear();
        bool zadano = false;
        m_ruce->odpoved = urednik::odpovedImportu(
            *m_ruce, vstup, QStringLiteral("import-firmy"), zadano, [&](CUiArchivImportPsh& sheet) {
                EXPECT_EQ(sheet.button(QWizard::FinishButton)->text(),
                          QStringLiteral("Importovat"));
                // The page offers the file imported last.
                EXPECT_EQ(sheet.GetImportPage()->GetSoubor(), behu == 1 ? QString() : vstup);
            });
        zvolit(CZulpas40Doc::kPrikazImportFirmy);
        vyckat([&] { return !m_zpravy.isEmpty(); }, 15000);
        m_ruce->odpoved = nullptr;
    };
    // The premium of decade 4 takes the first free code of 1040 to 1049.
    QString volny;
    for (int kod = 1040; kod <= 1049 && volny.isEmpty(); ++kod)
        if (hodnota(QStringLiteral("SELECT count(*) FROM POPIS_SLOZKA_H WHERE firma_id = %1 AND "
                                   "psloz_kod = %2")
                        .arg(m_firma)
                        .arg(kod)) == u"0")
            volny = QString::number(kod);
    ASSERT_FALSE(volny.isEmpty());
    const QString puvodni1000 = hodnota(
        QStringLiteral("SELECT CASE WHEN informace & 8 THEN '' ELSE '-' END || dat_ucet_kod || "
                       "'|' || dal_ucet_kod FROM POPIS_SLOZKA_H WHERE firma_id = %1 AND "
                       "psloz_kod = 1000")
            .arg(m_firma));
    QStringList prubeh;
    doc().SetProgressFactory([&] { return std::make_unique<TestProgress>(prubeh); });
    ASSERT_NO_FATAL_FAILURE(importovat());
    // The window names the firm, then each record by the fields that name it (an
    // organisation by kind, name and accounting code; an account by its text line).
    ASSERT_GE(prubeh.size(), 3);
    EXPECT_EQ(
        prubeh.mid(0, 4),
        (QStringList{QStringLiteral("create 6219 Pila"), QStringLiteral("Import dat firmy..."),
                     QStringLiteral("range 0-15"), QStringLiteral("wait")}));
    EXPECT_EQ(prubeh.count(QStringLiteral("step")), 15);
    EXPECT_EQ(prubeh.last(), QStringLiteral("end wait"));
    for (const char* text :
         {"Importuje se řádka - Sklad", "Importuje se řádka - 6,Slavia pojišťovna a.s.,",
          "Importuje se řádka - Prémie", "Importuje se řádka - Mzdové náklady",
          "Importuje se řádka - 1000", "Importuje se řádka - Svátek"})
        EXPECT_TRUE(prubeh.contains(QString::fromUtf8(text))) << text;
    const QString logCesta = m_folder.file("firma.log");
    EXPECT_EQ(m_zpravy, QStringList{QStringLiteral("Během importu došlo k problémům!\n(viz ") +
                                    QDir::toNativeSeparators(logCesta) + u')'});
    QFile log(logCesta);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString ok = QStringLiteral(">>>OK:      \t");
    const QString chyba = QStringLiteral(">>>Error:   \t");
    const QStringList ocekavane{
        ok + radky[0],
        chyba + QStringLiteral("Není zadán název útvaru!"),
        chyba + radky[1],
        ok + radky[2],
        ok + radky[3],
        ok + radky[4],
        ok + radky[5],
        // 123456789 is of the standard form; its weighted sum 0·6 + 1·3 + 2·7 + 3·9 + 4·10 +
        // 5·5 + 6·8 + 7·4 + 8·2 + 9·1 = 210 leaves 1 over 11: the check digit is wrong.
        chyba + QStringLiteral("Číslo účtu pro ČS nemá správnou kontrolní číslici - předčíslí i "
                               "základní část čísla účtu musí být dělitelné 11 při vahách "
                               "mocnin 2. Zkontrolujte opsané číslice."),
        chyba + radky[6],
        chyba + QStringLiteral("Chybný počet parametrů v řádce (-6)!"),
        chyba + radky[9],
        ok + radky[10],
        ok + radky[11],
        ok + radky[12],
        ok + radky[13],
    };
    // The log is written as the program's other import logs are.
    EXPECT_EQ(QString::fromUtf8(log.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts),
              ocekavane);
    log.close();

    const auto radek = [&](const QString& dotaz) { return hodnota(dotaz.arg(m_firma)); };
    const auto zkontrolovat = [&] {
        EXPECT_EQ(radek(QStringLiteral("SELECT count(*) || '|' || ucetni_kod || '|' || poznamka "
                                       "FROM UTVAR WHERE firma_id = %1 AND utvnazev = 'Sklad'")),
                  QStringLiteral("1|S;01|Hlavní sklad"));
        EXPECT_EQ(radek(QStringLiteral("SELECT count(*) || '|' || druh || '|' || ucetni_kod || "
                                       "'|' || poznamka FROM STRED_CINZAK WHERE firma_id = %1 AND "
                                       "nazev = 'Marketing'")),
                  QStringLiteral("1|101|M;5|Činnost oddělení"));
        EXPECT_EQ(radek(QStringLiteral("SELECT count(*) || '|' || ucetni_kod || '|' || poznamka "
                                       "FROM DIVIZE_STRED WHERE firma_id = %1 AND diviznazev = "
                                       "'Jih'")),
                  QStringLiteral("1|J;1|Jižní divize"));
        EXPECT_EQ(radek(QStringLiteral("SELECT count(*) || '|' || velikonoce FROM SVATEK WHERE "
                                       "firma_id = %1 AND substr(datum, 1, 10) = '2010-09-28'")),
                  QStringLiteral("1|0"));
        EXPECT_EQ(radek(QStringLiteral("SELECT count(*) || '|' || druh || '|' || ico_kod || '|' "
                                       "|| misto FROM ORGANIZACE WHERE firma_id = %1 AND nazev = "
                                       "'Slavia pojišťovna a.s.'")),
                  QStringLiteral("1|6|60197501|Praha"));
        // The entries of the chart with their five text lines; component 1000 takes them
        // when its accounts may be chosen (information bit 0x08), else keeps its own.
        EXPECT_EQ(radek(QStringLiteral("SELECT count(*) || '|' || druh_uctu || '|' || ucet_infow "
                                       "|| '|' || replace(ucet_text, char(10), '/') FROM "
                                       "UCETNI_OSNOVA WHERE firma_id = %1 AND ucet_synt = '521' "
                                       "AND ucet_anal = '100'")),
                  QStringLiteral("1|1|5|Mzdové náklady/Druhý řádek////"));
        EXPECT_EQ(radek(QStringLiteral("SELECT count(*) || '|' || druh_uctu || '|' || ucet_skup "
                                       "FROM UCETNI_OSNOVA WHERE firma_id = %1 AND ucet_synt = "
                                       "'331' AND ucet_anal = '200'")),
                  QStringLiteral("1|2|3"));
        const QString ucty = radek(QStringLiteral(
            "SELECT (SELECT ucet_kod FROM UCETNI_OSNOVA WHERE firma_id = %1 AND ucet_synt = "
            "'521') || '|' || (SELECT ucet_kod FROM UCETNI_OSNOVA WHERE firma_id = %1 AND "
            "ucet_synt = '331')"));
        EXPECT_EQ(radek(QStringLiteral("SELECT CASE WHEN informace & 8 THEN '' ELSE '-' END || "
                                       "dat_ucet_kod || '|' || dal_ucet_kod FROM POPIS_SLOZKA_H "
                                       "WHERE firma_id = %1 AND psloz_kod = 1000")),
                  puvodni1000.startsWith(u'-') ? puvodni1000 : ucty);
        // The definition: method 1, tax class 1 without further bits, no rate, information
        // bit 0x01 from the record and not 0x80; once, under the free code of its decade.
        EXPECT_EQ(radek(QStringLiteral(
                      "SELECT count(*) || '|' || group_concat(h.psloz_kod) || '|' || "
                      "h.vypocet || '|' || h.danzapocet || '|' || h.sazbaproc || '|' || "
                      "(h.informace & 129) || '|' || t.zkratka FROM POPIS_SLOZKA_H h JOIN "
                      "POPIS_SLOZKA_T t ON t.firma_id = h.firma_id AND t.psloz_kod = "
                      "h.psloz_kod AND t.jazyk = 1 WHERE h.firma_id = %1 AND t.nazev = 'Prémie'")),
                  QStringLiteral("1|") + volny + QStringLiteral("|1|1|0|1|Prémie"));
        EXPECT_EQ(radek(QStringLiteral(
                      "SELECT count(*) FROM UTVAR WHERE firma_id = %1 AND utvnazev = 'Krátká'")),
                  QStringLiteral("0"));
    };
    zkontrolovat();
    // Exported again, the entries come back as the file brought them.
    doc().GetRegData()->SetDatabaseArchiv(m_folder.path());
    m_zpravy.clear();
    zvolit(CZulpas40Doc::kPrikazExportFirmy);
    vyckat([&] { return !m_zpravy.isEmpty(); }, 15000);
    QFile export_(m_folder.file("Pila.TXT"));
    ASSERT_TRUE(export_.open(QIODevice::ReadOnly)) << m_zpravy.join(u'|').toStdString();
    const QStringList zpet = platform::decode(export_.readAll(), platform::CodePage::Windows1250)
                                 .split(QStringLiteral("\r\n"));
    for (const int i : {11, 12})
        EXPECT_TRUE(zpet.contains(radky[i])) << radky[i].toStdString();
    // The same file again: updated by name, the holiday replaced, nothing added.
    ASSERT_NO_FATAL_FAILURE(importovat());
    zkontrolovat();
}

// An accounting assignment names its component by the code of the firm it came from and by
// its mnemonic code. A definition of the same file stored under another free code of its
// decade is the one the assignment changes: the firm's own component under the file's code
// keeps its accounts.
TEST_F(ExportFirmyOknoTest, AnAssignmentAfterItsDefinitionFindsTheCodeTheDefinitionTook)
{
    const auto importovat = [&](const QStringList& radky) {
        const QString vstup = m_folder.file("firma.txt");
        QFile soubor(vstup);
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly | QIODevice::Truncate));
        soubor.write(
            platform::encode(QString(radky.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")),
                             platform::CodePage::Windows1250));
        soubor.close();
        m_zpravy.clear();
        doc().ImportFirmaFile(vstup);
        EXPECT_EQ(m_zpravy, QStringList{}) << m_zpravy.join(u'\n').toStdString();
    };
    const auto radek = [&](const QString& dotaz) { return hodnota(dotaz.arg(m_firma)); };
    const QString uctySlozky = QStringLiteral(
        "SELECT group_concat(h.psloz_kod || ':' || h.dat_ucet_kod || ':' || h.dal_ucet_kod) FROM "
        "POPIS_SLOZKA_H h JOIN POPIS_SLOZKA_T t ON t.firma_id = h.firma_id AND t.psloz_kod = "
        "h.psloz_kod AND t.jazyk = 1 WHERE h.firma_id = %1 AND t.nazev = '%2'");

    // The firm's own premium 1045 with two accounts of its chart.
    ASSERT_NO_FATAL_FAILURE(importovat({
        QStringLiteral("@104||M|0|0|0|0|0|0|0||522|100|Náklady prémií|0|0|0|0|||||||||||"),
        QStringLiteral("@104||D|0|0|0|0|0|0|0||333|100|Prémie zaměstnanců|0|0|0|0|||||||||||"),
        QStringLiteral("@103||1045|0|VLASTNI|1|1|0|0|0|0|0|0|0|0|Vlastní prémie|Vlastní||"
                       "522 / 100|333 / 100|"),
    }));
    const QString md = radek(QStringLiteral(
        "SELECT ucet_kod FROM UCETNI_OSNOVA WHERE firma_id = %1 AND ucet_synt = '522'"));
    const QString dal = radek(QStringLiteral(
        "SELECT ucet_kod FROM UCETNI_OSNOVA WHERE firma_id = %1 AND ucet_synt = '333'"));
    ASSERT_FALSE(md.isEmpty());
    ASSERT_FALSE(dal.isEmpty());
    const QString vlastni = QStringLiteral("1045:") + md + u':' + dal;
    ASSERT_EQ(radek(uctySlozky.arg(QStringLiteral("%1"), QStringLiteral("Vlastní prémie"))),
              vlastni);

    // Another firm's premium 1045, of decade 4, and its assignment to no account: the premium
    // goes to a free code of 1040 to 1049, and the assignment clears that one's accounts.
    ASSERT_NO_FATAL_FAILURE(importovat({
        QStringLiteral("@103||1045|4|CIZI|1|1|0|0|0|0|0|0|0|0|Cizí prémie|Cizí||"
                       "522 / 100|333 / 100|"),
        QStringLiteral("@105||1045|CIZI|||||"),
    }));
    EXPECT_EQ(radek(uctySlozky.arg(QStringLiteral("%1"), QStringLiteral("Vlastní prémie"))),
              vlastni);
    const QString cizi = radek(uctySlozky.arg(QStringLiteral("%1"), QStringLiteral("Cizí prémie")));
    EXPECT_TRUE(cizi.endsWith(QStringLiteral(":0:0"))) << cizi.toStdString();
    EXPECT_NE(cizi.left(4), QStringLiteral("1045"));
}

// An organisation needs 22 fields and an account entry 24; another system's file may carry
// more after them, which the import passes over: both are stored, and the log has no error.
TEST_F(ExportFirmyOknoTest, FieldsAfterAnOrganisationsOrAccountsLastAreLeftUnread)
{
    const QString vstup = m_folder.file("delsi.txt");
    const QStringList radky{
        QStringLiteral("@100||6|Kooperativa a.s.|Praha|KOOP||47116617||Praha|Karlín|1|1|"
                       "Pobřežní|18600|Praha 8|||19-2000145399|0800|3558|99999||navíc|"),
        QStringLiteral("@104||M|0|0|0|0|0|0|0||524|300|Pojistné|0|0|0|0|||||||||||navíc|"),
    };
    ASSERT_NO_FATAL_FAILURE(ZapsatRadky1250(vstup, radky));
    m_zpravy.clear();
    doc().ImportFirmaFile(vstup);
    EXPECT_EQ(m_zpravy, QStringList{}) << m_zpravy.join(u'\n').toStdString();
    const auto radek = [&](const QString& dotaz) { return hodnota(dotaz.arg(m_firma)); };
    EXPECT_EQ(
        radek(QStringLiteral("SELECT count(*) || '|' || ico_kod || '|' || misto FROM "
                             "ORGANIZACE WHERE firma_id = %1 AND nazev = 'Kooperativa a.s.'")),
        QStringLiteral("1|47116617|Praha"));
    EXPECT_EQ(radek(QStringLiteral("SELECT count(*) || '|' || druh_uctu FROM UCETNI_OSNOVA WHERE "
                                   "firma_id = %1 AND ucet_synt = '524' AND ucet_anal = '300'")),
              QStringLiteral("1|1"));
    QFile log(m_folder.file("delsi.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_FALSE(text.contains(QStringLiteral("Error"))) << text.toStdString();
}

// Closed without Finish, the firm import imports nothing and reads the firm again: what another
// run changed while the sheet was open is what the program shows afterwards.
TEST_F(ExportFirmyOknoTest, ACancelledFirmImportReadsTheFirmAgain)
{
    bool zruseno = false;
    m_ruce->odpoved = [&](QWidget* modalni) {
        auto* sheet = dynamic_cast<CUiArchivImportPsh*>(modalni);
        if (!sheet || !sheet->isVisible())
            return false;
        if (!zruseno) {
            zruseno = true;
            SideConnection(doc().GetRegData()->GetDatabaseName())
                .exec(QStringLiteral("UPDATE FIRMA SET firnazev = 'Pila Nová' WHERE ffirma_id = %1")
                          .arg(m_firma));
            m_ruce->stisknout(sheet->button(QWizard::CancelButton));
        }
        return true;
    };
    m_zpravy.clear();
    zvolit(CZulpas40Doc::kPrikazImportFirmy);
    vyckat([&] { return zruseno && QApplication::activeModalWidget() == nullptr; }, 15000);
    m_ruce->odpoved = nullptr;
    ASSERT_TRUE(zruseno);
    EXPECT_EQ(CBoCasovyStav::ProgramovyStav()->GetFirmaNazev(), QStringLiteral("Pila Nová"));
    EXPECT_TRUE(m_zpravy.isEmpty()) << m_zpravy.join(u'\n').toStdString();
}

// The firm import's window has a Cancel, polled at each line of the check and at each record
// stored: pressed in either, the data set's rows stay as they were and the clerk is told;
// not pressed, the same file stores its records.
TEST_F(ExportFirmyOknoTest, ACancelledFirmImportLeavesTheDataSetAsItWasAndSaysSo)
{
    const QString vstup = m_folder.file("firma.txt");
    ASSERT_NO_FATAL_FAILURE(
        zapsatSoubor(vstup, {QStringLiteral("@101||Sklad|S;01|Hlavní sklad||Vedoucí|||"),
                             QStringLiteral("@101||Expedice|E;01|Expedice||Vedoucí|||"),
                             QStringLiteral("@102||Marketing|M;5|101|Činnost oddělení||||"),
                             QStringLiteral("@106||Svátek|28|9|2010|0|0|")}));
    const QString databaze = doc().GetRegData()->GetDatabaseName();
    const QStringList pred = obsahDatabaze(databaze);
    ASSERT_FALSE(pred.isEmpty());
    QStringList prubeh;
    int zrusitPo = 0;
    doc().SetProgressFactory([&] {
        return std::make_unique<ZaznamZruseni>(prubeh, zrusitPo, ZaznamZruseni::Pocitat::Dotazy);
    });
    const auto importovat = [&] {
        prubeh.clear();
        m_zpravy.clear();
        bool zadano = false;
        m_ruce->odpoved = urednik::odpovedImportu(*m_ruce, vstup, QStringLiteral("import-firmy"),
                                                  zadano, [](CUiArchivImportPsh&) {});
        zvolit(CZulpas40Doc::kPrikazImportFirmy);
        vyckat([&] { return zadano && QApplication::activeModalWidget() == nullptr; }, 15000);
        m_ruce->odpoved = nullptr;
    };
    const QString sklad = QStringLiteral("SELECT count(*) FROM UTVAR WHERE firma_id = %1 AND "
                                         "utvnazev IN ('Sklad', 'Expedice')")
                              .arg(m_firma);
    // The file's four lines and the empty one after its last line end are checked with a poll
    // each; the stored records poll before each of them: the 1st poll is at the first line, the
    // 7th after the first unit was stored in the import's transaction, the 9th before the last
    // record.
    for (const int k : {1, 7, 9}) {
        SCOPED_TRACE(k);
        zrusitPo = k;
        ASSERT_NO_FATAL_FAILURE(importovat());
        EXPECT_EQ(m_zpravy,
                  QStringList{QStringLiteral("Import dat byl zrušen; firma zůstala beze změny.")});
        ASSERT_FALSE(prubeh.isEmpty());
        EXPECT_EQ(prubeh.first(), QStringLiteral("create 6219 Pila"));
        EXPECT_TRUE(prubeh.contains(QStringLiteral("range 0 5")))
            << prubeh.join(u'|').toStdString();
        EXPECT_EQ(prubeh.last(), QStringLiteral("cancel"));
        EXPECT_EQ(prubeh.count(QStringLiteral("step")), std::min(k, 5));
        EXPECT_EQ(rozdilObsahu(pred, obsahDatabaze(databaze)), QStringList{});
    }

    zrusitPo = 0;
    ASSERT_NO_FATAL_FAILURE(importovat());
    EXPECT_FALSE(prubeh.contains(QStringLiteral("cancel")));
    EXPECT_EQ(hodnota(sklad), QStringLiteral("2"));
}
