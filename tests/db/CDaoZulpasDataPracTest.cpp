/*
 * Checks the services that store, load, search, update and delete employees, on a real SQLite
 * database. The tests write through the data object, mostly inside Ulozit, and then read the
 * tables with plain SQL, so an error made alike in writing and reading cannot hide itself. Loads
 * hand their result to a StrojFake, which the tests inspect. Triggers are used both to make a
 * statement fail and to record which columns an update sets. The handler collects the reported
 * errors and program ends, which separates failures that return to the caller from those that end
 * the program.
 */
#include "DataServicesFixture.h"
#include "common/CAoObdobiInline.h"
#include "common/Datum.h"
#include "common/DatumInline.h"
#include "db/CDaoException.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <unordered_map>

namespace {

// The employee's tables that deleting an employee empties, in no particular order.
const char* const kTabulkyPracovnika[] = {"PRAC_RELDP09_DATA_POJ",
                                          "PRAC_RELDP09_DATA_PRAC",
                                          "PRAC_RELDP_DATA",
                                          "PRAC_RELDP_LISTEK",
                                          "POJISTITEL",
                                          "PPOMER_MES",
                                          "PPOMER_SUM",
                                          "PPOMER_DOV",
                                          "PPOMER_OZP",
                                          "PPOMER_PRAXE",
                                          "PPOMER_DOV_ROK",
                                          "PPOMER",
                                          "UVAZEK",
                                          "NEPRIT",
                                          "MZDA",
                                          "HLASENI_ZP",
                                          "DAN",
                                          "SRAZKA",
                                          "PRIJMY_SSP",
                                          "PRIJMY_MES",
                                          "PRIJMY",
                                          "PROHLASENI",
                                          "RODINA",
                                          "PRAC_NEPRIT",
                                          "ADRESA",
                                          "OSDATA"};

class PracTest : public DataServicesTest
{
protected:
    // Stores an employee with nothing but these four texts set. The result is the new id, or -1
    // when the database refuses the row.
    qint32 Pracovnik(const QString& prijmeni, const QString& rodneCislo, const QString& osobniCislo,
                     const QString& rodnePrijmeni = {})
    {
        CAoPracovnik p;
        p.prijmeni = prijmeni;
        p.rodne_cislo = rodneCislo;
        p.osobni_cislo = osobniCislo;
        p.rodne_prijmeni = rodnePrijmeni;
        qint32 id = 0;
        Ulozit([&] { id = data.InsertPrac(kFirma, p); });
        return id;
    }
    // NULL is returned as the text <NULL>, so it can be told from an empty text, which a plain
    // toString would not allow. The column goes into the statement as it is, so an expression such
    // as length(jmeno) works too.
    QString Sloupec(const QString& column, qint32 id)
    {
        return Value(QStringLiteral("SELECT coalesce(%1, '<NULL>') FROM PRAC WHERE "
                                    "ppracovnik_id=%2")
                         .arg(column)
                         .arg(id))
            .toString();
    }
    // A row of the table for the employee: its NOT NULL columns 1, the firm and the employee.
    void RadekPracovnika(const QString& table, qint32 pracovnik)
    {
        QStringList columns{QStringLiteral("firma_id"), QStringLiteral("pracovnik_id")};
        QStringList values{QStringLiteral("1"), QString::number(pracovnik)};
        SideConnection side(path);
        // The mandatory columns are read from the schema, so the helper works for all the tables
        // in the list and keeps working when one of them gains a NOT NULL column.
        const QVariant povinne = side.value(
            QStringLiteral("SELECT group_concat(name) FROM pragma_table_info('%1') WHERE "
                           "\"notnull\"=1 AND name NOT IN ('firma_id', 'pracovnik_id')")
                .arg(table));
        // A table with no further mandatory column gives an empty list. Without SkipEmptyParts the
        // split would return one empty name and break the INSERT.
        for (const QString& column : povinne.toString().split(u',', Qt::SkipEmptyParts)) {
            columns.append(column);
            // 1 does for number and text columns alike, because SQLite converts it to the type of
            // the column.
            values.append(QStringLiteral("1"));
        }
        side.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(table, columns.join(u','), values.join(u',')));
    }
};

TEST_F(PracTest, AMasterRowIsInsertedCutLoadedAndUpdatedWhole)
{
    CAoPracovnik p;
    p.logicky_zrusen = 1;
    p.person_info = 0x41;
    p.prijmeni = QStringLiteral("Nováková");
    // One character more than the column keeps: 31 go in and 30 are stored. The birth number below
    // is likewise cut from 11 characters to 10.
    p.jmeno = QString(31, u'J');
    p.rodne_cislo = QStringLiteral("85515012345");
    p.titul_pred = QStringLiteral("Ing.");
    p.stat_narozeni = 513;
    p.datum_narozeni = InitDatum(1985, 1, 15);
    p.zapocet_roku = 4;
    p.zapocet_dnu = 120;
    p.osobni_cislo = QStringLiteral("0042");
    p.pocitane_obdobi = CAoObdobi(3, 2009);
    p.zdrav_kod = 2049;
    p.duchod_vek = 62;
    qint32 id = 0;
    Ulozit([&] { id = data.InsertPrac(kFirma, p); });
    ASSERT_GT(id, 0);
    EXPECT_EQ(Sloupec(QStringLiteral("length(jmeno)"), id), QStringLiteral("30"));
    EXPECT_EQ(Sloupec(QStringLiteral("rodne_cislo"), id), QStringLiteral("8551501234"));
    EXPECT_EQ(Sloupec(QStringLiteral("pocitane_obdobi"), id), QStringLiteral("903"));
    // A date that was never set is stored as NULL, and so is the empty title after it.
    EXPECT_EQ(Sloupec(QStringLiteral("zapocet_datum"), id), QStringLiteral("<NULL>"));
    EXPECT_EQ(Sloupec(QStringLiteral("titul_za"), id), QStringLiteral("<NULL>"));

    StrojFake stroj;
    data.LoadPrac(kFirma, id, stroj);
    // The count shows that the load handed over the employee exactly once.
    ASSERT_EQ(stroj.pracovnikNastaven, 1);
    const CAoPracovnik& nacteny = stroj.pracovnik;
    EXPECT_EQ(nacteny.logicky_zrusen, 1);
    EXPECT_EQ(nacteny.person_info, 0x41);
    EXPECT_EQ(nacteny.jmeno, QString(30, u'J'));
    EXPECT_EQ(nacteny.titul_pred, QStringLiteral("Ing."));
    EXPECT_EQ(nacteny.stat_narozeni, 513);
    EXPECT_TRUE(IsDatumEqual(nacteny.datum_narozeni, p.datum_narozeni));
    // A NULL date is loaded as a COleDateTime whose status is not valid, so the status must be
    // checked before the value is used.
    EXPECT_NE(nacteny.zapocet_datum.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(nacteny.zapocet_roku, 4);
    EXPECT_EQ(nacteny.zapocet_dnu, 120);
    EXPECT_TRUE(nacteny.pocitane_obdobi.IsEqual(CAoObdobi(3, 2009)));
    EXPECT_EQ(nacteny.zdrav_kod, 2049);
    EXPECT_EQ(nacteny.duchod_vek, 62);

    // p still holds the overlong texts of the insert, so they are replaced with values that fit
    // before the update.
    p.prijmeni = QStringLiteral("Dvořáková");
    p.jmeno = QString(30, u'K');
    p.rodne_cislo = QStringLiteral("8551501234");
    p.datum_narozeni = InitDatumNull();
    p.pocitane_obdobi = CAoObdobi(12, 2010);
    // The update gets the new values and the loaded ones, and returns the number of rows it
    // changed. The loaded object must still describe the stored row, because the update compares
    // against it.
    Ulozit([&] { EXPECT_EQ(data.UpdatePrac(kFirma, id, p, nacteny), 1); });
    EXPECT_EQ(Sloupec(QStringLiteral("jmeno"), id), QString(30, u'K'));
    EXPECT_EQ(Sloupec(QStringLiteral("prijmeni"), id), QStringLiteral("Dvořáková"));
    // A date can also be taken back: the null date turns the stored value into NULL.
    EXPECT_EQ(Sloupec(QStringLiteral("datum_narozeni"), id), QStringLiteral("<NULL>"));
    EXPECT_EQ(Sloupec(QStringLiteral("pocitane_obdobi"), id), QStringLiteral("1012"));
}

// An update sets only what the row's stored values do not already hold: an index column left
// as it was is not rewritten (an "UPDATE OF" trigger on it stays quiet), and the row stores
// what the whole update would, also where a column holds the other empty form of its value
// (an empty text for NULL, NULL for a number's 0), which the whole update writes anew.
TEST_F(PracTest, AnUpdateSetsWhatChangedAndStoresWhatTheWholeUpdateWould)
{
    CAoPracovnik p;
    p.prijmeni = QStringLiteral("Nováková");
    p.rodne_cislo = QStringLiteral("8551011234");
    p.osobni_cislo = QStringLiteral("0042");
    p.titul_pred = QStringLiteral("Ing.");
    p.zapocet_roku = 4;
    p.pocitane_obdobi = CAoObdobi(3, 2009);
    qint32 id = 0;
    Ulozit([&] { id = data.InsertPrac(kFirma, p); });
    ASSERT_GT(id, 0);
    // SQLite fires an UPDATE OF trigger when the column is named in the SET list, even if its
    // value stays the same. The log therefore shows which columns the statement set and not which
    // ones changed, and that is what this test is after.
    Exec(QStringLiteral("CREATE TABLE zasahy (sloupec TEXT)"));
    for (const char* sloupec : {"osobni_cislo", "rodne_cislo", "titul_za", "zapocet_dnu"})
        Exec(QStringLiteral("CREATE TRIGGER zasah_%1 AFTER UPDATE OF %1 ON PRAC BEGIN "
                            "INSERT INTO zasahy VALUES ('%1'); END")
                 .arg(QLatin1String(sloupec)));
    // Sorted by name, since the order in which several triggers fire is not fixed. With an empty
    // log group_concat gives NULL, which arrives as an empty string.
    const auto zasahy = [&] {
        return Value(QStringLiteral("SELECT group_concat(sloupec) FROM (SELECT sloupec FROM "
                                    "zasahy ORDER BY sloupec)"))
            .toString();
    };
    // The whole row as text in the form column=value, so a change in a column nobody thought of
    // fails the comparison as well.
    const auto radek = [&] {
        return UlozeneRadky(QStringLiteral("PRAC"), QStringLiteral("ppracovnik_id=%1").arg(id));
    };
    // Loads afresh before each change, so the old values passed to UpdatePrac are those of the row
    // as it stands and differ from the new ones only by what zmena does.
    const auto zmenit = [&](const std::function<void(CAoPracovnik&)>& zmena) {
        StrojFake stroj;
        data.LoadPrac(kFirma, id, stroj);
        CAoPracovnik zmeneny = stroj.pracovnik;
        zmena(zmeneny);
        Ulozit([&] { EXPECT_EQ(data.UpdatePrac(kFirma, id, zmeneny, stroj.pracovnik), 1); });
    };
    const QString vlozeny = radek();
    // These guard the replacements below: QString::replace does nothing when the text is not
    // found, and the expected row would then be wrong without a hint. The space at the end keeps
    // 903 or 0 from matching the start of a longer number.
    ASSERT_TRUE(vlozeny.contains(QStringLiteral("pocitane_obdobi=903 "))) << vlozeny.toStdString();
    ASSERT_TRUE(vlozeny.contains(QStringLiteral("titul_za=NULL "))) << vlozeny.toStdString();
    ASSERT_TRUE(vlozeny.contains(QStringLiteral("zapocet_dnu=0 "))) << vlozeny.toStdString();

    // The period computed alone: no index column, no empty column touched.
    zmenit([](CAoPracovnik& z) { z.pocitane_obdobi = CAoObdobi(4, 2010); });
    EXPECT_EQ(zasahy(), QString());
    // The expected row is carried on from step to step, so each comparison also covers what the
    // earlier steps left.
    QString cekany = vlozeny;
    cekany.replace(QStringLiteral("pocitane_obdobi=903 "), QStringLiteral("pocitane_obdobi=1004 "));
    EXPECT_EQ(radek(), cekany);

    // Another program left an empty text, or a NULL number: the update stores NULL and 0 there,
    // as the whole update (every column set) does.
    int mesic = 4;
    for (const char* jinyTvar : {"titul_za=''", "zapocet_dnu=NULL"}) {
        SCOPED_TRACE(jinyTvar);
        Exec(QStringLiteral("UPDATE PRAC SET ") + QLatin1String(jinyTvar));
        // The direct UPDATE above fires the triggers too, so the log is emptied before the update
        // under test.
        Exec(QStringLiteral("DELETE FROM zasahy"));
        ++mesic;
        zmenit([&](CAoPracovnik& z) { z.pocitane_obdobi = CAoObdobi(mesic, 2010); });
        // The loop runs through months 5 and 6, so 1004 becomes 1005 and then 1006. The pattern
        // 100%1 fits one-digit months only: October 2010 is stored as 1010.
        cekany.replace(QStringLiteral("pocitane_obdobi=100%1 ").arg(mesic - 1),
                       QStringLiteral("pocitane_obdobi=100%1 ").arg(mesic));
        // cekany still says titul_za=NULL and zapocet_dnu=0, so equality proves that the other
        // empty form was replaced.
        EXPECT_EQ(radek(), cekany);
        // All four watched columns were set although the caller changed just the period: here the
        // whole row was written.
        EXPECT_EQ(zasahy(), QStringLiteral("osobni_cislo,rodne_cislo,titul_za,zapocet_dnu"));
    }

    // A changed index column is set, the other one left.
    Exec(QStringLiteral("DELETE FROM zasahy"));
    zmenit([](CAoPracovnik& z) {
        z.osobni_cislo = QStringLiteral("0043");
        z.zapocet_roku = 5;
    });
    // zapocet_roku has no trigger, so its change does not appear in the log; the comparison of the
    // row below covers it.
    EXPECT_EQ(zasahy(), QStringLiteral("osobni_cislo"));
    cekany.replace(QStringLiteral("osobni_cislo='0042' "), QStringLiteral("osobni_cislo='0043' "));
    cekany.replace(QStringLiteral("zapocet_roku=4 "), QStringLiteral("zapocet_roku=5 "));
    EXPECT_EQ(radek(), cekany);
    EXPECT_EQ(handler.programEnds, 0);
    EXPECT_TRUE(handler.errors.isEmpty());
}

// While the upgrade's statement trace is open an employee opened is named there by the id
// alone, and a changed row is written without its values: no name or birth number reaches it.
TEST_F(PracTest, TheStatementTraceHoldsTheEmployeesIdAndNoPersonalData)
{
    const qint32 id =
        Pracovnik(QStringLiteral("Nováková"), QStringLiteral("8551011234"), QStringLiteral("0042"));
    ASSERT_GT(id, 0);
    // The trace is opened after the insert, so it covers the load and the update alone.
    data.OpenTrace(QStringLiteral("stopa.txt"), true);
    StrojFake stroj;
    data.LoadPrac(kFirma, id, stroj);
    CAoPracovnik zmeneny = stroj.pracovnik;
    zmeneny.prijmeni = QStringLiteral("Dvořáková");
    zmeneny.rodne_cislo = QStringLiteral("8551019876");
    Ulozit([&] { EXPECT_EQ(data.UpdatePrac(kFirma, id, zmeneny, stroj.pracovnik), 1); });
    // Closed before it is read, so that nothing still waiting in a buffer is missed. The checks
    // for absent texts would otherwise pass too easily.
    data.CloseTrace();
    // Proves that the update took place, so the name is not missing from the trace merely because
    // nothing was written.
    EXPECT_EQ(Sloupec(QStringLiteral("prijmeni"), id), QStringLiteral("Dvořáková"));

    // The file name was given without a directory, and the trace is found beside the database.
    QFile stopa(QFileInfo(path).dir().filePath(QStringLiteral("stopa.txt")));
    ASSERT_TRUE(stopa.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(stopa.readAll());
    // The trace must contain something before the absence of names means anything; an empty file
    // would pass the loop below.
    EXPECT_TRUE(text.contains(QStringLiteral("pracovnik %1").arg(id))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("UPDATE"))) << text.toStdString();
    // Both the old and the new values are searched for, since a statement could show either, in
    // its condition or in its SET list.
    for (const char* osobni : {"Nováková", "Dvořáková", "8551011234", "8551019876", "0042"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(osobni))) << osobni << text.toStdString();
}

TEST_F(PracTest, AMissingEmployeeLoadsEmptyAndARefusedInsertGivesMinusOne)
{
    StrojFake stroj;
    // A leftover value in the receiver: it must be gone afterwards, because a load that finds no
    // row still delivers an empty employee.
    stroj.pracovnik.prijmeni = QStringLiteral("stale");
    data.LoadPrac(kFirma, 5, stroj);
    EXPECT_EQ(stroj.pracovnikNastaven, 1);
    EXPECT_TRUE(stroj.pracovnik.prijmeni.isEmpty());

    OdmitatVlozeni(QStringLiteral("PRAC"));
    // The refusal is reported once to the handler and returned as -1, so a caller must check the
    // id before using it.
    EXPECT_EQ(Pracovnik(QStringLiteral("Novák"), {}, {}), -1);
    EXPECT_EQ(handler.errors.size(), 1);
}

TEST_F(PracTest, NumbersAreCheckedAgainstTheOtherEmployees)
{
    // The four employees overlap on purpose: the first two share a birth number but only the first
    // has a birth surname, the first and the last share personal number 1, and the third has no
    // numbers at all.
    const qint32 a = Pracovnik(QStringLiteral("A"), QStringLiteral("8001011234"),
                               QStringLiteral("1"), QStringLiteral("Malá"));
    const qint32 b =
        Pracovnik(QStringLiteral("B"), QStringLiteral("8001011234"), QStringLiteral("2"));
    const qint32 c = Pracovnik(QStringLiteral("C"), {}, {});
    const qint32 d = Pracovnik(QStringLiteral("D"), {}, QStringLiteral("1"));

    // The id given is left out of the search, so an employee does not collide with his own number.
    // With 0 nobody is left out, and the same number counts 2.
    EXPECT_EQ(data.CountPracOsobniCislo(kFirma, a, QStringLiteral("1")), 1);
    EXPECT_EQ(data.CountPracOsobniCislo(kFirma, 0, QStringLiteral("1")), 2);
    EXPECT_EQ(data.CountPracOsobniCislo(kFirma, b, QStringLiteral("2")), 0);
    // An empty number matches the employees who have none, here just the third.
    EXPECT_EQ(data.CountPracOsobniCislo(kFirma, 0, {}), 1);
    EXPECT_EQ(data.FindPracByOsobniCislo(kFirma, a, QStringLiteral("1")), d);
    // Of two holders, the first stored.
    EXPECT_EQ(data.FindPracByOsobniCislo(kFirma, 0, QStringLiteral("1")), a);
    // 0 means not found, both for another firm and for a number nobody has.
    EXPECT_EQ(data.FindPracByOsobniCislo(kFirma + 1, 0, QStringLiteral("1")), 0);
    EXPECT_EQ(data.FindPracByOsobniCislo(kFirma, 0, QStringLiteral("3")), 0);

    // Without the last argument the birth surname plays no part in the search.
    EXPECT_EQ(data.FindPracByRodneCislo(kFirma, a, QStringLiteral("8001011234")), b);
    const QString mala = QStringLiteral("Malá");
    EXPECT_EQ(data.FindPracByRodneCislo(kFirma, b, QStringLiteral("8001011234"), &mala), a);
    // The only holder of this surname is the employee left out, so nothing is found although the
    // second one has the same birth number.
    EXPECT_EQ(data.FindPracByRodneCislo(kFirma, a, QStringLiteral("8001011234"), &mala), 0);
    // A given empty birth surname matches the employees without one.
    const QString zadne;
    // A pointer to an empty text is not the same as no pointer: the first demands an empty
    // surname, the second ignores it.
    EXPECT_EQ(data.FindPracByRodneCislo(kFirma, a, QStringLiteral("8001011234"), &zadne), b);

    // The list starts with a foreign id to show that the call replaces its content instead of
    // adding to it.
    QList<qint32> ids{99};
    EXPECT_EQ(data.ListPracByRodneCislo(kFirma, 0, QStringLiteral("8001011234"), ids), 2);
    EXPECT_EQ(ids, QList<qint32>({a, b}));
    // The quotes belong to the text being compared, so no row matches. The list from the call
    // before must be emptied.
    EXPECT_EQ(data.ListPracByRodneCislo(kFirma, 0, QStringLiteral("8001011234' OR '1'='1"), ids),
              0);
    EXPECT_TRUE(ids.isEmpty());
    // The employee without numbers really was stored, so the count of 1 for an empty number rests
    // on an actual row.
    EXPECT_GT(c, 0);
}

TEST_F(PracTest, DeletingAnEmployeeEmptiesTheEmployeeTablesButKeepsTheConnections)
{
    const qint32 smazany = Pracovnik(QStringLiteral("Smazaný"), {}, {});
    const qint32 zustava = Pracovnik(QStringLiteral("Zůstává"), {}, {});
    // Both employees get a row in each of the tables, so a delete that forgot the condition on the
    // employee would fail as surely as one that forgot a table.
    for (const char* table : kTabulkyPracovnika) {
        RadekPracovnika(QString::fromLatin1(table), smazany);
        RadekPracovnika(QString::fromLatin1(table), zustava);
    }
    Exec(QStringLiteral("INSERT INTO BANK_SPOJ (firma_id, pracovnik_id, ucet) VALUES (1, %1, '1')")
             .arg(smazany));

    Ulozit([&] { data.DeletePrac(kFirma, smazany); });
    for (const char* table : kTabulkyPracovnika) {
        SCOPED_TRACE(table);
        EXPECT_EQ(Pocet(QString::fromLatin1(table), QStringLiteral("pracovnik_id=%1").arg(smazany)),
                  0);
        // The other employee's row must still be there.
        EXPECT_EQ(Pocet(QString::fromLatin1(table), QStringLiteral("pracovnik_id=%1").arg(zustava)),
                  1);
    }
    EXPECT_EQ(Pocet(QStringLiteral("PRAC")), 1);
    // The BANK_SPOJ row outlives its employee and keeps the id of someone who is no longer in
    // PRAC, so code reading that table must expect this.
    EXPECT_EQ(Pocet(QStringLiteral("BANK_SPOJ")), 1);
}

TEST_F(PracTest, AFailedDeleteLeavesTheEmployeeWhole)
{
    const qint32 pracovnik = Pracovnik(QStringLiteral("Novák"), {}, {});
    for (const char* table : kTabulkyPracovnika)
        RadekPracovnika(QString::fromLatin1(table), pracovnik);
    // Makes the delete fail at the PRAC row itself, while the dependent tables have no such
    // trigger and could be emptied.
    Exec(QStringLiteral("CREATE TRIGGER drzet BEFORE DELETE ON PRAC BEGIN "
                        "SELECT RAISE(ABORT, 'kept'); END"));

    // Called without Ulozit, so the delete has to manage its own transaction. On failure it ends
    // the program by exception, and the depth of 0 shows that no transaction is left open.
    EXPECT_THROW(data.DeletePrac(kFirma, pracovnik), CDaoProgramEnd);
    EXPECT_EQ(handler.programEnds, 1);
    EXPECT_EQ(data.GetTransScope().GetDepth(), 0);
    for (const char* table : kTabulkyPracovnika) {
        SCOPED_TRACE(table);
        // With a single employee stored, a plain count is enough: one row in each table means that
        // nothing was lost.
        EXPECT_EQ(Pocet(QString::fromLatin1(table)), 1);
    }
}

TEST_F(PracTest, ThePeriodComputedIsMarkedForOneOrAllEmployees)
{
    const qint32 a = Pracovnik(QStringLiteral("A"), {}, {});
    const qint32 b = Pracovnik(QStringLiteral("B"), {}, {});
    Ulozit([&] { data.SetPocitaneObdobiPrac(kFirma, a, CAoObdobi(8, 2009)); });
    EXPECT_EQ(Sloupec(QStringLiteral("pocitane_obdobi"), a), QStringLiteral("908"));
    // An employee whose period was never set holds 0, not NULL, and marking the first one leaves
    // this row alone.
    EXPECT_EQ(Sloupec(QStringLiteral("pocitane_obdobi"), b), QStringLiteral("0"));
    Ulozit([&] { data.SetPocitaneObdobi(kFirma, CAoObdobi(1, 2010)); });
    // January 2010 is stored as 1001. The call without an employee overwrites the first one's 908
    // as well.
    EXPECT_EQ(Pocet(QStringLiteral("PRAC"), QStringLiteral("pocitane_obdobi=1001")), 2);

    // A database error reaches the caller, without the end of the program.
    Exec(QStringLiteral("CREATE TRIGGER drzet BEFORE UPDATE ON PRAC BEGIN "
                        "SELECT RAISE(ABORT, 'kept'); END"));
    // Unlike the failed delete, this one throws a plain CDaoException and leaves the decision to
    // the caller.
    EXPECT_THROW(data.SetPocitaneObdobi(kFirma, CAoObdobi(2, 2010)), CDaoException);
    EXPECT_EQ(handler.programEnds, 0);
    // The caller must also roll back after the exception, and the test does so here in that role.
    data.GetTransScope().RollbackTrans();
}

TEST_F(PracTest, TheComputedMonthsOfTheFirmAreEachEmployeesOwn)
{
    const qint32 a = Pracovnik(QStringLiteral("A"), {}, {});
    const qint32 b = Pracovnik(QStringLiteral("B"), {}, {});
    Ulozit([&] { data.SetPocitaneObdobiPrac(kFirma, a, CAoObdobi(8, 2009)); });
    // A NULL month leaves the two-column read to the whole rows' reading, which gives the
    // employee's own answer as well.
    for (const bool bezMesice : {false, true}) {
        if (bezMesice)
            Exec(QStringLiteral("UPDATE PRAC SET pocitane_obdobi=NULL WHERE ppracovnik_id=%1")
                     .arg(b));
        const std::unordered_map<qint32, CAoObdobi> obdobi = data.GetPocitanaObdobi(kFirma);
        ASSERT_EQ(obdobi.size(), 2u);
        EXPECT_TRUE(obdobi.at(a).IsEqual(CAoObdobi(8, 2009)));
        // The map for the firm must agree with the question about one employee, also where the
        // period is 0 or NULL.
        EXPECT_TRUE(obdobi.at(b).IsEqual(data.GetPocitaneObdobi(kFirma, b)));
        // No computed month must read as an early period, so that a comparison with a real month
        // comes out as earlier.
        EXPECT_FALSE(obdobi.at(b).IsAfter(CAoObdobi(1, 2000)));
        EXPECT_TRUE(data.GetPocitanaObdobi(kFirma + 1).empty());
    }
}

TEST_F(PracTest, TheNameLinesGiveFullNameNumberNamesAndTitles)
{
    CAoPracovnik p;
    // The spaces around the surname are deliberate. The full name in the first line is trimmed,
    // while the surname's own line gives it as stored.
    p.prijmeni = QStringLiteral(" Novák ");
    p.jmeno = QStringLiteral("Jan");
    p.osobni_cislo = QStringLiteral("17");
    qint32 bezTitulu = 0, sTituly = 0;
    // The same object is stored twice, the second time with titles, so the two results differ in
    // the titles alone.
    Ulozit([&] {
        bezTitulu = data.InsertPrac(kFirma, p);
        p.titul_pred = QStringLiteral("Ing.");
        p.titul_za = QStringLiteral("Ph.D.");
        sTituly = data.InsertPrac(kFirma, p);
    });
    // Five lines, each ended by a line break: full name, personal number, surname, first name,
    // titles. An employee without titles still gets the last line, empty, so a reader can rely on
    // the positions.
    EXPECT_EQ(data.GetPracJmenoRadky(kFirma, bezTitulu),
              QStringLiteral("Novák Jan\n17\n Novák \nJan\n\n"));
    // The two titles are joined by a comma and a space, and they follow the name in the first line
    // as well as standing alone in the last.
    EXPECT_EQ(data.GetPracJmenoRadky(kFirma, sTituly),
              QStringLiteral("Novák Jan Ing., Ph.D.\n17\n Novák \nJan\nIng., Ph.D.\n"));
    // This id follows the last one stored and belongs to nobody. The answer is then an empty text
    // and not five empty lines.
    EXPECT_TRUE(data.GetPracJmenoRadky(kFirma, sTituly + 1).isEmpty());
}

} // namespace
