// A batch holding a record of every kind the batch import applies, for an employee new to the
// firm and one it has: staged from its file and applied, the stored rows are those the records
// ask for; applied in another program killed midway and then applied again, it ends as one
// run that nobody stopped.

#include "TriPracovniciFixture.h"
#include "app/CAoZulRegData.h"
#include "support/ZabitiPrikazu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>
#include <QUuid>
#include <cstdio>

class ImportDavkyCelaTest : public TriPracovniciTest
{
protected:
    // One value of a query on the data set; %1 in it is the firm.
    QString Hodnota(QString sql)
    {
        sql.replace(QStringLiteral("%1"), QString::number(m_firma));
        return SideConnection(doc().GetRegData()->GetDatabaseName()).value(sql).toString();
    }
    QString Soubor(const QString& nazev, const QByteArray& obsah)
    {
        const QString cesta = m_folder.file(nazev);
        QFile f(cesta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
        return cesta;
    }
};

namespace {

// Answers "No" to the question whether to recompute every employee after the import: the batch's
// own rows are what the tests look at.
class DavkaBezPrepoctu : public QObject
{
public:
    DavkaBezPrepoctu()
    {
        m_casovac.setInterval(10);
        QObject::connect(&m_casovac, &QTimer::timeout, this, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                if (QAbstractButton* ne = box->button(QMessageBox::No))
                    ne->click();
        });
        m_casovac.start();
    }

private:
    QTimer m_casovac;
};

// The firm's employee tables, its units and cost objects, the batch header and the staging
// tables, row by row in a fixed order, every value with its type.
QStringList davkaVypis(const QString& databaze)
{
    QStringList radky;
    const QString nazev = QStringLiteral("vypis-") + QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nazev);
        db.setDatabaseName(databaze);
        EXPECT_TRUE(db.open());
        QStringList tabulky;
        QSqlQuery t(db);
        EXPECT_TRUE(t.exec(QStringLiteral(
            "SELECT m.name FROM sqlite_master m WHERE m.type = 'table' AND (m.name IN "
            "('UTVAR', 'STRED_CINZAK', 'IMP_DAVKA') OR m.name LIKE 'IMP\\_%' ESCAPE '\\' OR "
            "EXISTS (SELECT 1 FROM pragma_table_info(m.name) c WHERE c.name IN "
            "('pracovnik_id', 'ppracovnik_id'))) ORDER BY m.name")));
        while (t.next())
            tabulky.append(t.value(0).toString());
        for (const QString& tabulka : tabulky) {
            QSqlQuery q(db);
            EXPECT_TRUE(q.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(tabulka)));
            QStringList obsah;
            // The record copies every value of the row: the columns are taken once.
            const QSqlRecord zaznam = q.record();
            while (q.next()) {
                QStringList hodnoty;
                for (int i = 0; i < zaznam.count(); ++i) {
                    const QString sloupec = zaznam.fieldName(i);
                    hodnoty.append(
                        sloupec + u'=' +
                        (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString()));
                }
                obsah.append(tabulka + u':' + hodnoty.join(u'|'));
            }
            obsah.sort();
            radky += obsah;
        }
    }
    QSqlDatabase::removeDatabase(nazev);
    return radky;
}

// The batch: a unit and a cost centre of the firm, the new employee 104 with the records that
// make him, and the firm's Adam Absolon (101) with the records that change him.
const char kCelaDavka[] =
    "@101||Dílna|D01|Ruční práce||Vedoucí|||\n"
    "@102||Montáž|M01|100|Středisko montáže||||\n"
    "@1||104|8505050004|Dvořák|Dílna||||Dvořák|David|Ing.||#|Praha||3|20||Praha|Vinohrady|15|"
    "1|Vinohradská|12000|Praha 2|||1|||||||||\n"
    "@2||104|3|#|#|#|#|#|#|#|#|#|1234567805|0800|0308|8505050004||\n"
    "@3||104|||SŠ|0|777123456|1|||0|Pozn. osobní|Předchozí s.r.o.|Poznámka|\n"
    "@31||104|Brno||22|1|Lidická|60200||||\n"
    "@5||104|111|Brno|1234567890|0|\n"
    "@6||104|||\n"
    "@7||104|2010|111111111111|333333333333|000000000000|000000000000|000000000000|0|0|0|0|0|"
    "0|0|0|0|\n"
    "@8||104|1|0|0|0|\n"
    "@9||104|2010|0554120006|Dvořáková|Eva|||0|12|2027|111111111111|1|\n"
    "@17||104|(1) Pracovní poměr| 1. 1.2010||1|1|1|1|0|0|#|||#|0|0||0|0|||||||20|0|0|0|0|0|0|"
    "1|\n"
    "@18||104|(1) Pracovní poměr|1|1|480|480|#||||"
    "#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|"
    "#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|\n"
    "@19||104|(1) Pracovní poměr|1000||0|0|0|2500000|0||||1||#|#|\n"
    "@21||104|5010||0|150000|0|0|#|#|#||||1|3|#|#|#|#|#|#|#|#|#|19-2000145399|0800|0558|1010||#|"
    "#|#|\n"
    "@1||101|8001010006|Absolon|#|#|#|#|Absolon|Adam|Bc.||#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|"
    "#|#|#|#|#|\n"
    "@3||101|||ZŠ|0|603111222|1|||0||||\n"
    "@31||101|Olomouc||7|1|Dlouhá|77900||||\n"
    "@7||101|2010|111111111111|222222222222|000000000000|000000000000|000000000000|0|0|0|0|0|"
    "0|0|0|0|\n"
    "@9||101|2010|0353010009|Absolonová|Jana|||0|12|2027|111111111111|1|\n"
    "@18||101|(1) Pracovní poměr|1|1|480|240|#||||"
    "#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|"
    "#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|\n"
    "@19||101|(1) Pracovní poměr|1000||0|0|0|1800000|0||||1||#|#|\n"
    "@21||101|5015||0|20000|0|0|#|#|#||||1|1|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|#|\n"
    // Staged but never rebuilt: the accepted personal number; not staged at all: an absence.
    "@51||104|0104|\n"
    "@20||104|(1) Pracovní poměr|1200||4. 1.2010|8. 1.2010|#|#|0|0|0|0|0||||0|\n";

} // namespace

TEST_F(ImportDavkyCelaTest, EveryRecordOfTheBatchIsStoredAsWorkedOutByHand)
{
    qint32 sap = -1;
    const qint32 davka = doc().ReadImpDavkaFile(Soubor("cela.txt", kCelaDavka), {}, sap, true);
    ASSERT_GT(davka, 0) << m_zpravy.join(u'\n').toStdString();
    EXPECT_EQ(sap, 0);
    // Every line is staged in the table of its type, the record 51 too; the absence (20) is
    // not staged and leaves no trace.
    EXPECT_EQ(
        Hodnota(QStringLiteral(
                    "SELECT (SELECT count(*) FROM IMP_01_PRAC WHERE davka_id = %1) || (SELECT "
                    "count(*) FROM IMP_02_ZP_VYPLATY WHERE davka_id = %1) || (SELECT count(*) "
                    "FROM IMP_03_OSDATA WHERE davka_id = %1) || (SELECT count(*) FROM "
                    "IMP_05_ZDR_POJ WHERE davka_id = %1) || (SELECT count(*) FROM "
                    "IMP_06_SOC_POJ WHERE davka_id = %1) || (SELECT count(*) FROM "
                    "IMP_07_PRIJMY_PROHL WHERE davka_id = %1) || (SELECT count(*) FROM "
                    "IMP_08_PROHL_MES WHERE davka_id = %1) || (SELECT count(*) FROM "
                    "IMP_09_DITE WHERE davka_id = %1) || (SELECT count(*) FROM IMP_17_POMER "
                    "WHERE davka_id = %1) || (SELECT count(*) FROM IMP_18_UVAZEK WHERE "
                    "davka_id = %1) || (SELECT count(*) FROM IMP_19_MZDA WHERE davka_id = %1) "
                    "|| (SELECT count(*) FROM IMP_21_SRAZKA WHERE davka_id = %1) || (SELECT "
                    "count(*) FROM IMP_31_PR_ADRESA WHERE davka_id = %1) || (SELECT count(*) "
                    "FROM IMP_101_UTVAR WHERE davka_id = %1) || (SELECT count(*) FROM "
                    "IMP_102_STRCZ WHERE davka_id = %1)")
                    .replace(QStringLiteral("%1"), QString::number(davka))),
        QStringLiteral("212112121222211"));

    const QString logCesta = m_folder.file("cela.log");
    {
        DavkaBezPrepoctu ne;
        ASSERT_TRUE(doc().ImportDavka(davka, sap, logCesta));
    }
    QFile log(logCesta);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    // Every record applied: 23 lines "OK", none refused.
    EXPECT_EQ(text.count(QStringLiteral(">>>OK:")), 23) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral(">>>Error"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral(">>>Warning"))) << text.toStdString();

    const QString adam = QString::number(m_pracovnici[0]);
    const QString david = Hodnota("SELECT ppracovnik_id FROM PRAC WHERE firma_id = %1 AND "
                                  "osobni_cislo = '104'");
    ASSERT_FALSE(david.isEmpty());
    const auto radek = [&](const QString& sql) {
        return Hodnota(
            QString(sql).replace(QStringLiteral("$A"), adam).replace(QStringLiteral("$D"), david));
    };

    // 101: the unit "Dílna" of record 101 with its accounting code and note; 102: the cost
    // centre (kind 100) "Montáž" in the firm's first division, the centre naming none.
    EXPECT_EQ(radek("SELECT ucetni_kod || '|' || poznamka FROM UTVAR WHERE firma_id = %1 AND "
                    "utvnazev = 'Dílna'"),
              QStringLiteral("D01|Ruční práce"));
    EXPECT_EQ(radek("SELECT druh || '|' || ucetni_kod || '|' || poznamka || '|' || (divize_id = "
                    "(SELECT min(divize_id) FROM DIVIZE_STRED WHERE firma_id = %1)) FROM "
                    "STRED_CINZAK WHERE firma_id = %1 AND nazev = 'Montáž'"),
              QStringLiteral("100|M01|Středisko montáže|1"));

    // 1 (new, 104): David's month belongs to the unit "Dílna" of field 5, which record 101 of
    // the same batch made: its id stands in the month's assignment item 6100.
    EXPECT_EQ(radek("SELECT d.hodnota = u.uutvar_id FROM DAN d, UTVAR u WHERE d.pracovnik_id = "
                    "$D AND d.kod = 6100 AND u.firma_id = %1 AND u.utvnazev = 'Dílna'"),
              QStringLiteral("1"));
    // The birth number of field 3 gives the birth date 5 May 1985; names, title
    // and place of birth from fields 9 to 14, one child brought up (field 28); the permanent
    // address of fields 19 to 25.
    EXPECT_EQ(radek("SELECT rodne_cislo || '|' || rodne_prijmeni || '|' || prijmeni || '|' || "
                    "jmeno || '|' || titul_pred || '|' || misto_narozeni || '|' || "
                    "datum_narozeni || '|' || vychov_deti FROM PRAC WHERE ppracovnik_id = $D"),
              QStringLiteral("8505050004|Dvořák|Dvořák|David|Ing.|Praha|1985-05-05|1"));
    EXPECT_EQ(radek("SELECT obec || '|' || cast_obce || '|' || cisdom_hod || '|' || cisdom_typ "
                    "|| '|' || ulice || '|' || psc || '|' || nazev_posty FROM ADRESA WHERE "
                    "pracovnik_id = $D AND trv_adr_prac = 1"),
              QStringLiteral("Praha|Vinohrady|15|1|Vinohradská|12000|Praha 2"));
    // 1 (known, 101): only the title before the name (field 11) is given; the fields "#" keep
    // what Adam had, his surname at birth and the place of birth left empty.
    EXPECT_EQ(radek("SELECT rodne_prijmeni || '|' || prijmeni || '|' || jmeno || '|' || "
                    "titul_pred || '|' || ifnull(misto_narozeni, '-') || '|' || vychov_deti "
                    "FROM PRAC WHERE ppracovnik_id = $A"),
              QStringLiteral("Absolon|Absolon|Adam|Bc.|-|0"));

    // 2: the net wage goes to the bank (mode 3) of fields 13 to 16, so the pay-out item 5099
    // names the account.
    EXPECT_EQ(radek("SELECT s.zpusob || '|' || b.ucet || '|' || b.ustav || '|' || b.konsymb || "
                    "'|' || b.varsymb FROM SRAZKA s JOIN BANK_SPOJ b ON b.bspoj_id = s.bspoj_id "
                    "WHERE s.pracovnik_id = $D AND s.kod = 5099"),
              QStringLiteral("3|1234567805|0800|0308|8505050004"));

    // 3: education text, telephone and its kind, further data, previous employer and note.
    EXPECT_EQ(radek("SELECT osd_jkov || '|' || osd_telefon1 || '|' || osd_telefon1_typ || '|' "
                    "|| osdata || '|' || predchozi || '|' || poznamka FROM OSDATA WHERE "
                    "pracovnik_id = $D"),
              QStringLiteral("SŠ|777123456|1|Pozn. osobní|Předchozí s.r.o.|Poznámka"));
    EXPECT_EQ(radek("SELECT osd_jkov || '|' || osd_telefon1 || '|' || osd_telefon1_typ FROM "
                    "OSDATA WHERE pracovnik_id = $A"),
              QStringLiteral("ZŠ|603111222|1"));

    // 31: the contact (temporary) address, which the person record points to.
    EXPECT_EQ(radek("SELECT a.obec || '|' || a.cisdom_hod || '|' || a.ulice || '|' || a.psc "
                    "FROM ADRESA a JOIN OSDATA o ON o.prech_adr = a.adresa_id WHERE "
                    "o.pracovnik_id = $D AND a.trv_adr_prac = 0"),
              QStringLiteral("Brno|22|Lidická|60200"));
    EXPECT_EQ(radek("SELECT a.obec || '|' || a.cisdom_hod || '|' || a.ulice || '|' || a.psc "
                    "FROM ADRESA a JOIN OSDATA o ON o.prech_adr = a.adresa_id WHERE "
                    "o.pracovnik_id = $A AND a.trv_adr_prac = 0"),
              QStringLiteral("Olomouc|7|Dlouhá|77900"));

    // 5: the insurer of code 111 in Brno is the firm's VZP; its id stands in the month's
    // assignment item 6100, and the insured number "1234567890" is packed there as text,
    // four characters to a number, low byte first: "1234" = 0x34333231 = 875770417, "5678" =
    // 0x38373635 = 943142453, "90" = 0x3039 = 12345.
    EXPECT_EQ(radek("SELECT (d.pocjed = o.org_id) || '|' || d.cislo_stred || '|' || "
                    "d.cislo_cinnost || '|' || d.cislo_zakazka FROM DAN d, ORGANIZACE o WHERE "
                    "d.pracovnik_id = $D AND d.kod = 6100 AND o.firma_id = %1 AND o.druh = 2 "
                    "AND o.ico_kod = '111'"),
              QStringLiteral("1|875770417|943142453|12345"));
    // 6: no organisation named: the month's item 6101 names none.
    EXPECT_EQ(radek("SELECT hodnota FROM DAN WHERE pracovnik_id = $D AND kod = 6101"),
              QStringLiteral("0"));

    // 7: this employer's record of 2010 with the months of field 4 (state 1 in every month:
    // binary 01 twelve times = 0x555555 = 5592405); Adam had no record, so only 2010 is made.
    EXPECT_EQ(radek("SELECT group_concat(rok || ':' || obdobi) FROM PRIJMY WHERE pracovnik_id "
                    "= $A AND cislo_platce = 1"),
              QStringLiteral("2010:5592405"));
    EXPECT_EQ(radek("SELECT obdobi FROM PRIJMY WHERE pracovnik_id = $D AND rok = 2010 AND "
                    "cislo_platce = 1"),
              QStringLiteral("5592405"));
    // 7 and 8, the declaration (item 1): Adam's signed in every month (state 2: 0xAAAAAA =
    // 11184810); David's state 3 of field 5 in every month (0xFFFFFF = 16777215), which the
    // state 1 of January from record 8 cannot lower (of a state below 2 and one of 2 or 3 the
    // latter is kept).
    EXPECT_EQ(radek("SELECT obdobi FROM PROHLASENI WHERE pracovnik_id = $A AND rok = 2010 AND "
                    "kod = 1"),
              QStringLiteral("11184810"));
    EXPECT_EQ(radek("SELECT obdobi FROM PROHLASENI WHERE pracovnik_id = $D AND rok = 2010 AND "
                    "kod = 1"),
              QStringLiteral("16777215"));

    // 9: the child with the birth date and sex of her birth number (month 53 and 54: a girl
    // born in March 2003 and April 2005), claimed until December 2027, and her item 2 in the
    // declaration of 2010 with the months of field 12 (0x555555), all of them signed.
    EXPECT_EQ(radek("SELECT r.rodcislo_ico || '|' || r.prijmeni_nazev || '|' || r.jmeno || '|' "
                    "|| r.datum_narozeni || '|' || r.sniz_danmes || '.' || r.sniz_danrok || '|' "
                    "|| p.obdobi FROM RODINA r JOIN PROHLASENI p ON p.pracovnik_id = "
                    "r.pracovnik_id AND p.cislo_prisl = r.cislo_prisl AND p.kod = 2 WHERE "
                    "r.pracovnik_id = $A"),
              QStringLiteral("0353010009|Absolonová|Jana|2003-03-01|12.2027|5592405"));
    EXPECT_EQ(radek("SELECT r.rodcislo_ico || '|' || r.prijmeni_nazev || '|' || r.jmeno || '|' "
                    "|| r.datum_narozeni || '|' || r.sniz_danmes || '.' || r.sniz_danrok || '|' "
                    "|| p.obdobi FROM RODINA r JOIN PROHLASENI p ON p.pracovnik_id = "
                    "r.pracovnik_id AND p.cislo_prisl = r.cislo_prisl AND p.kod = 2 WHERE "
                    "r.pracovnik_id = $D"),
              QStringLiteral("0554120006|Dvořáková|Eva|2005-04-12|12.2027|5592405"));

    // 17: David's relation from 1 January 2010, named by field 3, of kind 1 (from 2009 on
    // the kind is druh07), with 20 days of holiday this year (field 27).
    EXPECT_EQ(radek("SELECT count(*) || '|' || pompopis || '|' || praczac || '|' || druh07 || "
                    "'|' || narokdovol FROM PPOMER WHERE pracovnik_id = $D"),
              QStringLiteral("1|(1) Pracovní poměr|2010-01-01|1|20"));

    // 18: the working-time item 6000 of the relation's month: the full daily load 480 minutes
    // in its base value, the actual one in its rate (Adam's half day: 240), and the kinds 1
    // and 1 of fields 4 and 5 packed in bits 8 to 15 and 16 to 23 (0x10100 = 65792).
    EXPECT_EQ(radek("SELECT hodnota || '|' || sazba || '|' || pocjed FROM MZDA WHERE "
                    "pracovnik_id = $A AND cislo_pp = 1 AND kod = 6000 AND mesic = 1001"),
              QStringLiteral("480|240|65792"));
    EXPECT_EQ(radek("SELECT hodnota || '|' || sazba || '|' || pocjed FROM MZDA WHERE "
                    "pracovnik_id = $D AND cislo_pp = 1 AND kod = 6000 AND mesic = 1001"),
              QStringLiteral("480|480|65792"));

    // 19: the wage item 1000 of the rate of field 9 in hundredths (25,000.00 and 18,000.00),
    // permanent (field 14: flag 0x80).
    EXPECT_EQ(radek("SELECT sazba || '|' || (informace & 128) FROM MZDA WHERE pracovnik_id = $D "
                    "AND cislo_pp = 1 AND kod = 1000 AND mesic = 1001"),
              QStringLiteral("2500000|128"));
    EXPECT_EQ(radek("SELECT sazba || '|' || (informace & 128) FROM MZDA WHERE pracovnik_id = $A "
                    "AND cislo_pp = 1 AND kod = 1000 AND mesic = 1001"),
              QStringLiteral("1800000|128"));

    // 21: the deductions of method 91, the monthly amount of field 6 read as an amount (the
    // number divided by 100: 150000 -> 1500, 20000 -> 200), permanent; David's rent is paid to
    // the landlord's account of fields 26 to 30 (mode 3), Adam's union fee by mode 1.
    EXPECT_EQ(radek("SELECT s.sazba || '|' || (s.informace & 128) || '|' || s.zpusob || '|' || "
                    "b.ucet || '|' || b.ustav || '|' || b.konsymb || '|' || b.varsymb FROM "
                    "SRAZKA s JOIN BANK_SPOJ b ON b.bspoj_id = s.bspoj_id WHERE s.pracovnik_id = "
                    "$D AND s.kod = 5010"),
              QStringLiteral("1500|128|3|19-2000145399|0800|0558|1010"));
    EXPECT_EQ(radek("SELECT sazba || '|' || (informace & 128) || '|' || zpusob FROM SRAZKA "
                    "WHERE pracovnik_id = $A AND kod = 5015"),
              QStringLiteral("200|128|1"));

    // Every staged row is processed, and so the batch is closed; the row of record 51, which
    // nothing applies, stays as it was and does not keep the batch open.
    for (const char* tabulka :
         {"IMP_01_PRAC", "IMP_02_ZP_VYPLATY", "IMP_03_OSDATA", "IMP_05_ZDR_POJ", "IMP_06_SOC_POJ",
          "IMP_07_PRIJMY_PROHL", "IMP_08_PROHL_MES", "IMP_09_DITE", "IMP_17_POMER", "IMP_18_UVAZEK",
          "IMP_19_MZDA", "IMP_21_SRAZKA", "IMP_31_PR_ADRESA", "IMP_101_UTVAR", "IMP_102_STRCZ"})
        EXPECT_EQ(Hodnota(QStringLiteral("SELECT count(*) FROM %2 WHERE davka_id = %1 AND "
                                         "zpracovano = 0")
                              .arg(davka)
                              .arg(QLatin1String(tabulka))),
                  QStringLiteral("0"))
            << tabulka;
    EXPECT_EQ(
        Hodnota(QStringLiteral("SELECT zpracovano FROM IMP_DAVKA WHERE davka_id = %1").arg(davka)),
        QStringLiteral("1"));
    EXPECT_EQ(
        Hodnota(
            QStringLiteral("SELECT zpracovano FROM IMP_51_PRAC WHERE davka_id = %1").arg(davka)),
        QStringLiteral("0"));
}

// ---- the batch applied in another program, killed midway, then applied again ----

namespace {

const char* const kDavkaKoren = "ZULPAS_DAVKA_KOREN";
const char* const kDavkaCislo = "ZULPAS_DAVKA_CISLO";
const char* const kDavkaPrikaz = "ZULPAS_DAVKA_PRIKAZ";
const char* const kDavkaCommit = "ZULPAS_DAVKA_COMMIT";

// The program started on the data set of the folder (its settings and data folders beside each
// other), "Vedoucí" logged in to the firm.
class DavkaProgram
{
public:
    void spustit(const QString& koren)
    {
        qputenv(platform::SettingsStore::kRootVariable, (koren + u"/settings").toUtf8());
        qputenv(DataSetFolder::kRootVariable, (koren + u"/data").toUtf8());
        ASSERT_NO_FATAL_FAILURE(SpustitNaDataSetu(m_instance, m_zpravy, QStringLiteral("Vedoucí"),
                                                  QStringLiteral("tajne"), koren));
        ASSERT_NE(CBoCasovyStav::ProgramovyStav()->GetFirmaId(), 0);
        // Never the data set the copy was made from.
        ASSERT_TRUE(doc().GetRegData()->GetDatabaseName().startsWith(koren))
            << doc().GetRegData()->GetDatabaseName().toStdString();
    }
    CZulpas40Doc& doc() { return *m_instance->GetDocument(); }
    void ukoncit() { m_instance.reset(); }

private:
    QStringList m_zpravy;
    std::unique_ptr<CZulpas40Instance> m_instance;
};

void kopirovatSlozku(const QString& odkud, const QString& kam)
{
    QDir().mkpath(kam);
    const QDir zdroj(odkud);
    for (const QFileInfo& polozka :
         zdroj.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString cil = kam + u'/' + polozka.fileName();
        if (polozka.isDir())
            kopirovatSlozku(polozka.filePath(), cil);
        else
            ASSERT_TRUE(QFile::copy(polozka.filePath(), cil)) << cil.toStdString();
    }
}

} // namespace

// The other program: applies the batch the environment names to the data set of its folder,
// killed before the statement or the commit the environment names; prints what it ran when
// nothing killed it.
TEST(ImportDavkyJinyProgram, DISABLED_PouzitDavku)
{
    const QString koren = qEnvironmentVariable(kDavkaKoren);
    ASSERT_FALSE(koren.isEmpty());
    DavkaProgram program;
    ASSERT_NO_FATAL_FAILURE(program.spustit(koren));
    ZabitiPrikazu zabijeni;
    zabijeni.prikaz = qEnvironmentVariableIntValue(kDavkaPrikaz);
    zabijeni.commit = qEnvironmentVariableIntValue(kDavkaCommit);
    void* spojeni =
        program.doc().GetData<CDaoZulpasDataPrihlaseni>().GetDatabase().GetSqliteHandle();
    zabijeni.sledovat(spojeni);
    zabijeni.aktivni = true;
    DavkaBezPrepoctu ne;
    EXPECT_TRUE(program.doc().ImportDavka(qEnvironmentVariableIntValue(kDavkaCislo), 0,
                                          koren + u"/davka.log"));
    zabijeni.aktivni = false;
    zabijeni.prestat(spojeni);
    std::printf("prikazu %d commitu %d", zabijeni.prikazu, zabijeni.commitu);
    for (const int prikaz : zabijeni.commity)
        std::printf(" %d", prikaz);
    std::printf("\n");
    std::fflush(stdout);
    program.ukoncit();
}

class ImportDavkyZabitiTest : public ImportDavkyCelaTest
{
protected:
    // The batch staged, and the program ended so that its data set can be copied.
    void pripravit()
    {
        qint32 sap = -1;
        m_davka = doc().ReadImpDavkaFile(Soubor("cela.txt", kCelaDavka), {}, sap, true);
        ASSERT_GT(m_davka, 0) << m_zpravy.join(u'\n').toStdString();
        m_instance.reset();
    }

    // A copy of the data set made before the first application, registered at its own place.
    QString kopie(const QString& nazev)
    {
        const QString koren = m_folder.file(nazev);
        kopirovatSlozku(m_folder.file("settings"), koren + u"/settings");
        kopirovatSlozku(m_folder.file("data"), koren + u"/data");
        qputenv(platform::SettingsStore::kRootVariable, (koren + u"/settings").toUtf8());
        qputenv(DataSetFolder::kRootVariable, (koren + u"/data").toUtf8());
        CAoZulRegData reg(QStringLiteral("ZULPAS"));
        reg.SetDataNazev(QStringLiteral("DATA_START"));
        EXPECT_TRUE(reg.Load());
        reg.SetDatabaseName(DataSetFolder::databasePath(QStringLiteral("DATA_START")));
        EXPECT_TRUE(reg.Save(true));
        return koren;
    }

    // Runs the other program on the copy; true when it ended by the kill.
    bool jiny(const QString& koren, int prikaz, int commit, QByteArray* vystup = nullptr)
    {
        return SpustitZabijenyProgram(
            QStringLiteral("ImportDavkyJinyProgram.*"),
            {{QString::fromLatin1(kDavkaKoren), koren},
             {QString::fromLatin1(kDavkaCislo), QString::number(m_davka)},
             {QString::fromLatin1(kDavkaPrikaz), QString::number(prikaz)},
             {QString::fromLatin1(kDavkaCommit), QString::number(commit)}},
            vystup);
    }

    // The batch applied (again) in this program; what the data set holds then.
    QStringList dokoncit(const QString& koren)
    {
        DavkaProgram program;
        program.spustit(koren);
        if (::testing::Test::HasFatalFailure())
            return {};
        {
            DavkaBezPrepoctu ne;
            EXPECT_TRUE(program.doc().ImportDavka(m_davka, 0, koren + u"/znovu.log"));
        }
        program.ukoncit();
        return vypis(koren);
    }

    static QStringList vypis(const QString& koren)
    {
        return davkaVypis(koren + u"/data/DATA_START/zulpas.db");
    }

    static QString vypisHodnota(const QString& koren, const char* sql)
    {
        return SideConnection(koren + u"/data/DATA_START/zulpas.db")
            .value(QString::fromUtf8(sql))
            .toString();
    }

    qint32 m_davka = 0;
};

TEST_F(ImportDavkyZabitiTest, AKilledApplicationRunAgainEndsAsOneUninterruptedRun)
{
    ASSERT_NO_FATAL_FAILURE(pripravit());
    // One run nobody stops, in the other program, counts the statements and commits.
    const QString cela = kopie("cela");
    QByteArray vystup;
    ASSERT_FALSE(jiny(cela, 0, 0, &vystup));
    int prikazu = 0, commitu = 0;
    ASSERT_EQ(std::sscanf(vystup.mid(vystup.indexOf("prikazu")).constData(),
                          "prikazu %d commitu %d", &prikazu, &commitu),
              2)
        << vystup.toStdString();
    ASSERT_GT(prikazu, 100);
    // The units, the cost centre, each of the two employees and the batch's close.
    ASSERT_GE(commitu, 5);
    const QList<QByteArray> slova =
        vystup.mid(vystup.indexOf("prikazu")).split('\n').value(0).split(' ');
    ASSERT_EQ(slova.size(), 4 + commitu) << vystup.toStdString();
    QList<int> commity{0};
    for (int i = 4; i < slova.size(); ++i)
        commity.append(slova[i].toInt());
    const QStringList ocekavano = vypis(cela);
    ASSERT_TRUE(ocekavano.contains(
        QStringLiteral(
            "IMP_DAVKA:firma_id=%1|davka_id=%2|nazev=Dávka č. 1|zpracovano=1|saphr=0|reg_datum=")
            .arg(m_firma)
            .arg(m_davka) +
        vypisHodnota(cela, "SELECT reg_datum FROM IMP_DAVKA")));

    const auto overit = [&](const QString& koren, const std::string& kde) {
        SCOPED_TRACE(kde);
        // What the kill left: an employee is there with his rows processed, or neither.
        EXPECT_EQ(vypisHodnota(koren, "SELECT count(*) FROM PRAC WHERE osobni_cislo = '104'"),
                  vypisHodnota(koren, "SELECT count(*) FROM IMP_01_PRAC WHERE pnr = '104' AND "
                                      "zpracovano = 1"));
        EXPECT_EQ(vypisHodnota(koren, "SELECT count(*) FROM OSDATA o JOIN PRAC p ON "
                                      "p.ppracovnik_id = o.pracovnik_id WHERE p.osobni_cislo = "
                                      "'101' AND o.osd_jkov = 'ZŠ'"),
                  vypisHodnota(koren, "SELECT count(*) FROM IMP_03_OSDATA WHERE pnr = '101' AND "
                                      "zpracovano = 1"));
        // Applied again, it ends as the run nobody stopped.
        const QStringList konec = dokoncit(koren);
        if (konec != ocekavano) {
            QStringList rozdil;
            for (const QString& r : konec)
                if (!ocekavano.contains(r))
                    rozdil << u"+ " + r;
            for (const QString& r : ocekavano)
                if (!konec.contains(r))
                    rozdil << u"- " + r;
            ADD_FAILURE() << rozdil.join(u'\n').toStdString();
        }
    };
    int kolo = 0;
    // Killed before each commit, and so right after the one before it (after the first
    // employee's commit among them)...
    for (int commit = 1; commit <= commitu; ++commit) {
        const QString koren = kopie(QStringLiteral("kolo%1").arg(++kolo));
        ASSERT_TRUE(jiny(koren, 0, commit)) << commit;
        overit(koren, "before commit " + std::to_string(commit));
    }
    // ...in the middle of the writes of each commit, those of each employee's records among
    // them...
    for (int commit = 1; commit <= commitu; ++commit) {
        const int prikaz = (commity[commit - 1] + commity[commit]) / 2;
        const QString koren = kopie(QStringLiteral("kolo%1").arg(++kolo));
        ASSERT_TRUE(jiny(koren, prikaz, 0)) << prikaz;
        overit(koren, "before statement " + std::to_string(prikaz) + " of commit " +
                          std::to_string(commit));
    }
    // ...and at points spread over the whole run.
    for (int cast = 1; cast <= 9; ++cast) {
        const int prikaz = prikazu * cast / 10;
        const QString koren = kopie(QStringLiteral("kolo%1").arg(++kolo));
        ASSERT_TRUE(jiny(koren, prikaz, 0)) << prikaz;
        overit(koren, "before statement " + std::to_string(prikaz));
    }
}
