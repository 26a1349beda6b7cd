// The step from 9.00 to 9.02 on a real SQLite file that the test brings to 9.00 itself through
// the schema layer: the 2009 report work tables, the stored record sheets with their keys and
// indexes, the three batch queries over them, the four relations, the cost objects' index and
// relation defined again, and what happens when one of these objects is there already.

#include "KonverzeTestData.h"
#include "db/CDaoException.h"

#include <initializer_list>
#include <string_view>

namespace {

// A data set of version 9.00: the firm, an employee, a cost object with the older kind index
// and relation, a pension-insurance record batch with its sheets of 2008 and 2009, and the
// sickness benefit application's work tables in an older layout.
struct Data900 : KonverzeData
{
    Data900()
    {
        zakladniTabulky();
        tabulka("PRAC", "firma_id:L ppracovnik_id:L prijmeni:T50");
        tabulka("STRED_CINZAK", "firma_id:L stred_id:L druh_zar:L nazev:T50");
        tabulka("UZIV_RELDP_DAVKA",
                "firma_id:L ddavka_reldp_id:L uzivatel_id:L vydano_dat:D info_davka:L");
        tabulka("PRAC_RELDP_LISTEK",
                "firma_id:L davka_reldp_id:L uzivatel_id:L pracovnik_id:L eldprok:I");
        for (const char* t : {"ZSEST_ZAD_NEM", "ZSEST_ZAD_NEM_NESCH", "ZSEST_ZAD_NEM_ROZHOBD"})
            tabulka(t, "firma_id:L uplne_jmeno:T50");
        CErDatabase db(&database);
        {
            CErTableDef t;
            db.OpenTableDef(t, QStringLiteral("STRED_CINZAK"));
            CErIndex index = CErTableDef::MakeIndex(QStringLiteral("XIF5STRED_CINZAK"));
            index.AddField(index.MakeField(QStringLiteral("firma_id")));
            t.CreateIndex(index);
            t.Close();
        }
        relace("zariz_strcz", "UZIV_CISELNIK", "STRED_CINZAK", {"firma_id"});
        exec("INSERT INTO STAV_DATABAZE VALUES (900)");
        exec("INSERT INTO FIRMA VALUES (1)");
        exec("INSERT INTO UZIV_CISELNIK VALUES (1, 12, 5, NULL, 0, 'Soustruh')");
        exec("INSERT INTO PRAC VALUES (1, 7, 'Novák')");
        exec("INSERT INTO STRED_CINZAK VALUES (1, 3, 12, 'Dílna')");
        exec("INSERT INTO UZIV_RELDP_DAVKA VALUES (1, 4, 1, '2010-02-15', 2)");
        exec("INSERT INTO PRAC_RELDP_LISTEK VALUES (1, 4, 1, 7, 2008), (1, 4, 1, 8, 2009)");
    }

    void relace(const char* nazev, const char* tabulka, const char* cizi,
                std::initializer_list<const char*> pole)
    {
        CErRelation r;
        r.m_strName = QString::fromLatin1(nazev);
        r.m_strTable = QString::fromLatin1(tabulka);
        r.m_strForeignTable = QString::fromLatin1(cizi);
        r.m_lAttributes = 2;
        for (const char* p : pole)
            r.AddField(QString::fromLatin1(p), QString::fromLatin1(p));
        CErDatabase(&database).CreateRelation(r);
    }
    // Every column of the table as "name type notnull default", in order.
    QString sloupce(const char* tabulka)
    {
        return rows(QStringLiteral("SELECT name, type, \"notnull\", dflt_value FROM "
                                   "pragma_table_info('%1') ORDER BY cid")
                        .arg(QLatin1String(tabulka)))
            .join(QStringLiteral(", "));
    }
    // The table's indexes as "name unique fields", by name.
    QStringList indexy(const char* tabulka)
    {
        return rows(QStringLiteral("SELECT il.name, il.\"unique\", (SELECT group_concat(name, ' ') "
                                   "FROM (SELECT name FROM pragma_index_info(il.name) ORDER BY "
                                   "seqno)) FROM pragma_index_list('%1') il ORDER BY il.name")
                        .arg(QLatin1String(tabulka)));
    }
    QStringList relace()
    {
        return rows("SELECT nazev, tabulka, cizi_tabulka, atributy, pole FROM ER_RELACE ORDER BY "
                    "nazev");
    }
};

// The four relations as the step makes them (referenced=foreign pairs).
const QStringList kRelace902{
    "prac_ma_reldp_prac PRAC PRAC_RELDP09_DATA_PRAC 2 firma_id=firma_id;ppracovnik_id=pracovnik_id",
    "prac_reldp_prac_poj PRAC_RELDP09_DATA_PRAC PRAC_RELDP09_DATA_POJ 2 "
    "firma_id=firma_id;uzivatel_id=uzivatel_id;pracovnik_id=pracovnik_id;"
    "davka_reldp_id=davka_reldp_id;sprava_id=sprava_id",
    "uziv_reldp_prac UZIV_RELDP_DAVKA PRAC_RELDP09_DATA_PRAC 2 "
    "firma_id=firma_id;ddavka_reldp_id=davka_reldp_id;uzivatel_id=uzivatel_id",
    "zariz_strcz UZIV_CISELNIK STRED_CINZAK 2 firma_id=firma_id;uzc_kod=druh_zar"};

} // namespace

TEST(KonverzeNa902Test, ADataSetOfNineHundredGainsTheRecordSheetsTheirKeysQueriesAndRelations)
{
    RecordingHandler handler;
    Data900 data;
    ZpravyKonverze zpravy;
    CKonverzeAccessDB konverze(data.database, zpravy);
    QList<int> ulozene;
    konverze.SetPoKroku([&](int) { ulozene.append(data.verze()); });
    ASSERT_TRUE(konverze.Convert(900, 902));
    EXPECT_TRUE(zpravy.zpravy.isEmpty()) << zpravy.kody.join(u',').toStdString();
    EXPECT_EQ(ulozene, QList<int>{902});
    const QString titulek = QStringLiteral("(9.00) na verzi  (9.02)|");
    EXPECT_EQ(zpravy.faze,
              (QStringList{titulek + "Rušení tabulek, relací...", titulek + "Vytváření tabulek...",
                           titulek + "Vytváření indexů...", titulek + "Vytváření pohledů...",
                           titulek + "Aktualizace tabulek...", titulek + "Vytváření relací..."}));
    EXPECT_EQ(zpravy.detaily,
              (QStringList{"ZSEST_POTVDAV_SSP", "ZSEST_RELDP09_PRAC", "ZSEST_RELDP09_POJ",
                           "ZSEST_NEM_DAVKY_09", "ZSEST_ZAD_NEM", "ZSEST_ZAD_NEM_NESCH",
                           "ZSEST_ZAD_NEM_ROZHOBD", "PRAC_RELDP09_DATA_PRAC",
                           "PRAC_RELDP09_DATA_POJ", "STRED_CINZAK", "PRAC_RELDP09_DATA_PRAC"}));

    // Numbers and Booleans required with the default 0, dates and texts optional.
    EXPECT_EQ(data.sloupce("ZSEST_POTVDAV_SSP"),
              QStringLiteral(
                  "firma_id INT 1 0, uzivatel_id INT 1 0, pracovnik_id INT 1 0, kod_lst SMALLINT 1 "
                  "0, jmeno "
                  "VARCHAR(255) 0 -, prijmeni VARCHAR(255) 0 -, rod_prijm VARCHAR(255) 0 -, titul "
                  "VARCHAR(50) 0 -, rodne_cislo VARCHAR(12) 0 -, dateOd DATETIME 0 -, dateDo "
                  "DATETIME 0 -, "
                  "ctvrtleti TINYINT 1 0, zdanit_prij_zavcin INT 1 0, prij_uziv_vozidla INT 1 0, "
                  "nahrada_mzdy INT 1 0, prij_pracnesch INT 1 0, davky_nempoj INT 1 0, "
                  "odpocet_soczab INT 1 "
                  "0, odpocet_dane_zprijmu INT 1 0"));
    EXPECT_EQ(
        data.sloupce("PRAC_RELDP09_DATA_PRAC"),
        QStringLiteral(
            "firma_id INT 1 0, uzivatel_id INT 1 0, pracovnik_id INT 1 0, davka_reldp_id INT 1 0, "
            "sprava_id INT 1 0, eldp_rok SMALLINT 1 0, eldp_oprava DATETIME 0 -, prijmeni "
            "VARCHAR(255) "
            "0 -, jmeno VARCHAR(255) 0 -, titul VARCHAR(50) 0 -, rodne_prijmeni VARCHAR(255) 0 -, "
            "datum_narozeni DATETIME 0 -, rodne_cislo VARCHAR(12) 0 -, ulice VARCHAR(255) 0 -, "
            "cislo_domu VARCHAR(50) 0 -, obec VARCHAR(255) 0 -, posta VARCHAR(50) 0 -, psc "
            "VARCHAR(10) "
            "0 -, stat VARCHAR(2) 0 -, misto_narozeni VARCHAR(255) 0 -"));
    EXPECT_EQ(
        data.sloupce("PRAC_RELDP09_DATA_POJ"),
        QStringLiteral(
            "firma_id INT 1 0, uzivatel_id INT 1 0, pracovnik_id INT 1 0, pomer_id INT 1 0, "
            "davka_reldp_id INT 1 0, sprava_id INT 1 0, eldp_typ SMALLINT 1 0, stranka INT 1 0, "
            "radek "
            "INT 1 0, kod VARCHAR(3) 0 -, maly_rozsah BOOLEAN 1 0, cinn_od DATETIME 0 -, cinn_do "
            "DATETIME 0 -, dny SMALLINT 1 0, vyd_cinn_od DATETIME 0 -, s1 BOOLEAN 1 0, s2 BOOLEAN "
            "1 0, "
            "s3 BOOLEAN 1 0, s4 BOOLEAN 1 0, s5 BOOLEAN 1 0, s6 BOOLEAN 1 0, s7 BOOLEAN 1 0, s8 "
            "BOOLEAN 1 0, s9 BOOLEAN 1 0, s10 BOOLEAN 1 0, s11 BOOLEAN 1 0, s12 BOOLEAN 1 0, s1_12 "
            "BOOLEAN 1 0, vylouc_doby1 SMALLINT 1 0, vymer_zaklad1 INT 1 0, doby_odecet1 SMALLINT "
            "1 0, "
            "vylouc_doby2 SMALLINT 1 0, vymer_zaklad2 INT 1 0, doby_odecet2 SMALLINT 1 0, "
            "vylouc_doby3 "
            "SMALLINT 1 0, vymer_zaklad3 INT 1 0, doby_odecet3 SMALLINT 1 0, vylouc_doby4 SMALLINT "
            "1 "
            "0, vymer_zaklad4 INT 1 0, doby_odecet4 SMALLINT 1 0, vylouc_doby5 SMALLINT 1 0, "
            "vymer_zaklad5 INT 1 0, doby_odecet5 SMALLINT 1 0, vylouc_doby6 SMALLINT 1 0, "
            "vymer_zaklad6 INT 1 0, doby_odecet6 SMALLINT 1 0, vylouc_doby7 SMALLINT 1 0, "
            "vymer_zaklad7 INT 1 0, doby_odecet7 SMALLINT 1 0, vylouc_doby8 SMALLINT 1 0, "
            "vymer_zaklad8 INT 1 0, doby_odecet8 SMALLINT 1 0, vylouc_doby9 SMALLINT 1 0, "
            "vymer_zaklad9 INT 1 0, doby_odecet9 SMALLINT 1 0, vylouc_doby10 SMALLINT 1 0, "
            "vymer_zaklad10 INT 1 0, doby_odecet10 SMALLINT 1 0, vylouc_doby11 SMALLINT 1 0, "
            "vymer_zaklad11 INT 1 0, doby_odecet11 SMALLINT 1 0, vylouc_doby12 SMALLINT 1 0, "
            "vymer_zaklad12 INT 1 0, doby_odecet12 SMALLINT 1 0"));
    // The work tables: the record sheet's parts without the batch column (19 and 63), the
    // benefits list (25); the application's three tables anew in this layout (20, 11, 11).
    EXPECT_EQ(data.pocetSloupcu("ZSEST_RELDP09_PRAC"), 19);
    EXPECT_EQ(data.pocetSloupcu("ZSEST_RELDP09_POJ"), 63);
    EXPECT_EQ(data.pocetSloupcu("ZSEST_NEM_DAVKY_09"), 25);
    EXPECT_EQ(data.pocetSloupcu("ZSEST_ZAD_NEM"), 20);
    EXPECT_EQ(data.pocetSloupcu("ZSEST_ZAD_NEM_NESCH"), 11);
    EXPECT_EQ(data.pocetSloupcu("ZSEST_ZAD_NEM_ROZHOBD"), 11);
    EXPECT_EQ(data.rows("SELECT name FROM pragma_table_info('ZSEST_ZAD_NEM') WHERE cid IN (5, 19)"),
              (QStringList{"uplne_jmeno", "trideni"}));

    // The keys are unique indexes of the tables made earlier in the step.
    EXPECT_EQ(data.indexy("PRAC_RELDP09_DATA_PRAC"),
              (QStringList{"XIF1PRAC_RELDP09_DATA_PRAC 0 firma_id davka_reldp_id uzivatel_id",
                           "XIF2PRAC_RELDP09_DATA_PRAC 0 firma_id pracovnik_id",
                           "XPKPRAC_RELDP09_DATA_PRAC 1 firma_id uzivatel_id pracovnik_id "
                           "davka_reldp_id sprava_id"}));
    EXPECT_EQ(data.indexy("PRAC_RELDP09_DATA_POJ"),
              (QStringList{"XIF1PRAC_RELDP09_DATA_POJ 0 firma_id uzivatel_id pracovnik_id",
                           "XPKPRAC_RELDP09_DATA_POJ 1 firma_id uzivatel_id pracovnik_id "
                           "davka_reldp_id sprava_id pomer_id stranka radek"}));
    EXPECT_EQ(data.indexy("STRED_CINZAK"), QStringList{"XIF5STRED_CINZAK 0 firma_id druh_zar"});
    EXPECT_EQ(data.relace(), kRelace902);
    // The rows of the tables the step kept.
    EXPECT_EQ(data.rows("SELECT * FROM STRED_CINZAK"), QStringList{"1 3 12 Dílna"});
    EXPECT_EQ(data.rows("SELECT * FROM PRAC"), QStringList{"1 7 Novák"});

    // The batch queries. The older sheets' batch: the latest issue, information and year.
    EXPECT_EQ(data.rows("SELECT name FROM sqlite_master WHERE type = 'view' ORDER BY name"),
              (QStringList{"VYBERRELDP09DATA", "VYBERRELDP09DAVKA", "VYBERRELDPDAVKA"}));
    EXPECT_EQ(data.rows("SELECT * FROM VYBERRELDPDAVKA"), QStringList{"1 4 1 2010-02-15 2 2009"});
    EXPECT_TRUE(data.rows("SELECT * FROM VYBERRELDP09DAVKA").isEmpty());
    // A 2009 sheet of employee 7 in batch 4 with one insurance line: the batch query and the
    // joined query show it with the batch's columns; a second line of the same key is refused.
    data.exec("INSERT INTO PRAC_RELDP09_DATA_PRAC (firma_id, uzivatel_id, pracovnik_id, "
              "davka_reldp_id, sprava_id, eldp_rok, prijmeni) VALUES (1, 1, 7, 4, 220, 2009, "
              "'Novák')");
    const char* radek = "INSERT INTO PRAC_RELDP09_DATA_POJ (firma_id, uzivatel_id, pracovnik_id, "
                        "pomer_id, davka_reldp_id, sprava_id, stranka, radek, kod, s1, "
                        "vymer_zaklad1) VALUES (1, 1, 7, 1, 4, 220, 1, 1, '1', 1, 2500000)";
    data.exec(radek);
    EXPECT_THROW(data.exec(radek), CDaoException);
    EXPECT_EQ(data.rows("SELECT * FROM VYBERRELDP09DAVKA"), QStringList{"1 4 1 2010-02-15 2 2009"});
    EXPECT_EQ(data.rows("SELECT firma_id, ddavka_reldp_id, vydano_dat, pracovnik_id, sprava_id, "
                        "eldp_rok, prijmeni, pomer_id, kod, maly_rozsah, s1, s2, vymer_zaklad1, "
                        "doby_odecet12 FROM VYBERRELDP09DATA"),
              QStringList{"1 4 2010-02-15 7 220 2009 Novák 1 1 0 1 0 2500000 0"});
}

TEST(KonverzeNa902Test, ObjectsThatAreThereAlreadyAreKeptToldOrFailTheStep)
{
    RecordingHandler handler;
    enum class Zmena
    {
        Sql,
        Relace
    };
    const struct
    {
        const char* pripad;
        Zmena druh;
        const char* sql;
        bool dosazeno;
        QStringList kody;
    } pripady[] = {
        // A report table of the step is kept as it is, without a message.
        {"table", Zmena::Sql, "CREATE TABLE ZSEST_POTVDAV_SSP (firma_id INT)", true, {}},
        // No cost objects, no index and no relation of theirs: the drops pass unseen.
        {"no cost objects", Zmena::Sql, "DROP TABLE STRED_CINZAK", true, {}},
        // An index name in use: shown, the later indexes of its group are left out.
        {"index",
         Zmena::Sql,
         "CREATE INDEX XPKPRAC_RELDP09_DATA_PRAC ON PRAC (firma_id)",
         true,
         {"3284"}},
        // A saved query of that name keeps its text.
        {"query", Zmena::Sql, "CREATE VIEW VYBERRELDPDAVKA AS SELECT 5 AS pet", true, {}},
        // A relation of that name: the step fails without a message and goes back whole.
        {"relation", Zmena::Relace, "", false, {}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pripad);
        Data900 data;
        if (p.druh == Zmena::Relace)
            data.relace("uziv_reldp_prac", "UZIV_RELDP_DAVKA", "PRAC_RELDP09_DATA_PRAC",
                        {"firma_id"});
        else
            data.exec(p.sql);
        if (std::string_view(p.pripad) == "no cost objects")
            data.exec("DELETE FROM ER_RELACE");
        ZpravyKonverze zpravy;
        CKonverzeAccessDB konverze(data.database, zpravy);
        EXPECT_EQ(konverze.Convert(900, 902), p.dosazeno);
        EXPECT_EQ(data.verze(), p.dosazeno ? 902 : 900);
        EXPECT_EQ(zpravy.kody, p.kody);
        const std::string_view pripad(p.pripad);
        if (pripad == "table") {
            EXPECT_EQ(data.sloupce("ZSEST_POTVDAV_SSP"), QStringLiteral("firma_id INT 0 -"));
            EXPECT_EQ(data.relace(), kRelace902);
        } else if (pripad == "no cost objects") {
            EXPECT_EQ(data.indexy("STRED_CINZAK"), QStringList());
            EXPECT_EQ(data.relace(), kRelace902);
        } else if (pripad == "index") {
            EXPECT_EQ(data.indexy("PRAC_RELDP09_DATA_PRAC"), QStringList());
            EXPECT_EQ(data.indexy("PRAC_RELDP09_DATA_POJ"), QStringList());
            EXPECT_EQ(data.indexy("STRED_CINZAK"),
                      QStringList{"XIF5STRED_CINZAK 0 firma_id druh_zar"});
            EXPECT_EQ(data.relace(), kRelace902);
        } else if (pripad == "query") {
            EXPECT_EQ(data.rows("SELECT * FROM VYBERRELDPDAVKA"), QStringList{"5"});
            EXPECT_EQ(data.rows("SELECT * FROM VYBERRELDP09DAVKA"), QStringList());
        } else {
            // Nothing of the step is left: the older application tables, index and relations.
            EXPECT_EQ(data.pocetSloupcu("ZSEST_ZAD_NEM"), 2);
            EXPECT_EQ(data.pocetSloupcu("PRAC_RELDP09_DATA_PRAC"), 0);
            EXPECT_EQ(data.indexy("STRED_CINZAK"), QStringList{"XIF5STRED_CINZAK 0 firma_id"});
            EXPECT_EQ(data.relace(),
                      (QStringList{"uziv_reldp_prac UZIV_RELDP_DAVKA PRAC_RELDP09_DATA_PRAC 2 "
                                   "firma_id=firma_id",
                                   "zariz_strcz UZIV_CISELNIK STRED_CINZAK 2 firma_id=firma_id"}));
            EXPECT_EQ(data.rows("SELECT name FROM sqlite_master WHERE type = 'view'"),
                      QStringList());
        }
    }
}
