// The rebuild of a data set of 9.00 from the data-set settings: the seven report work tables,
// the two tables of the stored 2009 record sheets and their three saved queries dropped and made
// again empty in their 9.00 shape, after the question and the copy, in one transaction; only on
// a data set of 9.00 or 9.01. On a real SQLite file the test brings to 9.00 itself.

#include "KonverzeTestData.h"
#include "db/upgrade/UpgradeDatabase.h"

#include <QDir>

namespace {

// The nine tables in the order the rebuild makes them, with their numbers of columns.
const std::pair<const char*, int> kPrestavbaTabulky[] = {
    {"ZSEST_POTVDAV_SSP", 19},     {"ZSEST_RELDP09_PRAC", 19},     {"ZSEST_RELDP09_POJ", 63},
    {"ZSEST_NEM_DAVKY_09", 25},    {"ZSEST_ZAD_NEM", 20},          {"ZSEST_ZAD_NEM_NESCH", 11},
    {"ZSEST_ZAD_NEM_ROZHOBD", 11}, {"PRAC_RELDP09_DATA_PRAC", 20}, {"PRAC_RELDP09_DATA_POJ", 64},
};

// Answers the question as told and keeps what the rebuild shows.
struct PrestavbaZpravy : ZpravyKonverze
{
    bool AskQuestion(int id) override
    {
        otazky.append(id);
        return ano;
    }
    void ShowMessage(int id, const QStringList& h) override
    {
        ZpravyKonverze::ShowMessage(id, h);
        hodnoty.append(h.join(u'|'));
    }
    bool ano = true;
    QList<int> otazky;
    QStringList hodnoty;
};

// A data set of 9.00: the batch tables the queries read, the sickness benefit application's
// work table in an older layout with a row, the stored 2009 insurance lines with a row, and a
// batch query of another text.
struct Prestavba900 : KonverzeData
{
    Prestavba900()
    {
        zakladniTabulky();
        tabulka("UZIV_RELDP_DAVKA",
                "firma_id:L ddavka_reldp_id:L uzivatel_id:L vydano_dat:D info_davka:L");
        tabulka("PRAC_RELDP_LISTEK",
                "firma_id:L davka_reldp_id:L uzivatel_id:L pracovnik_id:L eldprok:I");
        tabulka("ZSEST_ZAD_NEM", "firma_id:L uplne_jmeno:T50");
        tabulka("PRAC_RELDP09_DATA_POJ", "firma_id:L davka_reldp_id:L stranka:L");
        exec("INSERT INTO STAV_DATABAZE VALUES (900)");
        exec("INSERT INTO FIRMA VALUES (1)");
        exec("INSERT INTO ZSEST_ZAD_NEM VALUES (1, 'Novák')");
        exec("INSERT INTO PRAC_RELDP09_DATA_POJ VALUES (1, 4, 1)");
        exec("CREATE VIEW [VYBERRELDPDAVKA] AS SELECT firma_id FROM UZIV_RELDP_DAVKA");
    }

    // The objects of the data set as "type name sql", in name order.
    QStringList schema()
    {
        return rows("SELECT type || ' ' || name || ' ' || ifnull(sql, '') FROM sqlite_master "
                    "ORDER BY name");
    }
    QStringList kopie() const
    {
        return QDir(folder.path()).entryList({QStringLiteral("ZALOHAx*")}, QDir::Files);
    }
};

} // namespace

// Asked and copied first, the rebuild drops what is there (rows included), passes over what is
// not, and makes all nine tables and three queries in their 9.00 form: numbers required with
// the default 0, dates and texts optional, no index; the batch queries answer over rows put in
// afterwards, the batch under its two names. The title shows 9.00 twice; the version stays.
TEST(KonverzePrestavba900Test, TheNineTablesAndThreeQueriesAreMadeAgainEmpty)
{
    RecordingHandler handler;
    Prestavba900 d;
    PrestavbaZpravy zpravy;
    EXPECT_TRUE(RebuildDatabase(d.database, 900, 900, 900, true, zpravy));

    EXPECT_EQ(zpravy.otazky, QList<int>{kKonverzeOtazka});
    EXPECT_EQ(zpravy.zpravy, (QList<int>{kKonverzeZaloha, kKonverzeUkoncena}));
    EXPECT_EQ(d.kopie().size(), 1);
    EXPECT_EQ(zpravy.faze, (QStringList{QStringLiteral("(9.00) na verzi  (9.00)|Rušení tabulek, "
                                                       "relací..."),
                                        QStringLiteral("(9.00) na verzi  (9.00)|Vytváření "
                                                       "tabulek..."),
                                        QStringLiteral("(9.00) na verzi  (9.00)|Vytváření "
                                                       "pohledů..."),
                                        QStringLiteral("(9.00) na verzi  (9.00)|Aktualizace "
                                                       "tabulek...")}));
    QStringList tabulky;
    for (const auto& [nazev, sloupcu] : kPrestavbaTabulky) {
        SCOPED_TRACE(nazev);
        tabulky.append(QString::fromLatin1(nazev));
        EXPECT_EQ(d.pocetSloupcu(nazev), sloupcu);
        EXPECT_EQ(d.rows(QStringLiteral("SELECT count(*) FROM [%1]").arg(QLatin1String(nazev))),
                  QStringList{QStringLiteral("0")});
        // Numbers (Long, Integer, Byte, Boolean) required with 0; dates and texts not.
        EXPECT_EQ(d.rows(QStringLiteral("SELECT count(*) FROM pragma_table_info('%1') WHERE "
                                        "type IN ('INT', 'SMALLINT', 'TINYINT', 'BOOLEAN') AND "
                                        "NOT (\"notnull\" = 1 AND dflt_value = '0')")
                             .arg(QLatin1String(nazev))),
                  QStringList{QStringLiteral("0")});
        EXPECT_EQ(d.rows(QStringLiteral("SELECT count(*) FROM pragma_table_info('%1') WHERE "
                                        "(type = 'DATETIME' OR type LIKE 'VARCHAR%') AND "
                                        "(\"notnull\" = 1 OR dflt_value IS NOT NULL)")
                             .arg(QLatin1String(nazev))),
                  QStringList{QStringLiteral("0")});
        EXPECT_EQ(d.rows(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = "
                                        "'index' AND tbl_name = '%1'")
                             .arg(QLatin1String(nazev))),
                  QStringList{QStringLiteral("0")});
    }
    EXPECT_EQ(zpravy.detaily, tabulky);
    EXPECT_EQ(d.rows("SELECT name FROM pragma_table_info('ZSEST_RELDP09_POJ') WHERE cid = 62"),
              QStringList{QStringLiteral("doby_odecet12")});
    EXPECT_EQ(d.rows("SELECT name FROM pragma_table_info('PRAC_RELDP09_DATA_POJ') WHERE cid = 63"),
              QStringList{QStringLiteral("doby_odecet12")});
    EXPECT_EQ(d.sloupec("ZSEST_POTVDAV_SSP", "rodne_cislo"),
              QStringLiteral("rodne_cislo VARCHAR(12) 0 -"));
    EXPECT_EQ(d.sloupec("ZSEST_POTVDAV_SSP", "ctvrtleti"), QStringLiteral("ctvrtleti TINYINT 1 0"));
    EXPECT_EQ(d.sloupec("ZSEST_RELDP09_POJ", "s1_12"), QStringLiteral("s1_12 BOOLEAN 1 0"));
    EXPECT_EQ(d.sloupec("ZSEST_ZAD_NEM", "uplne_jmeno"),
              QStringLiteral("uplne_jmeno VARCHAR(255) 0 -"));
    EXPECT_EQ(d.verze(), 900);

    // Batch 4 of firm 1 and user 1 with its 2009 sheets of two employees (one of them with a
    // line) and an older sheet: the batch queries give the batch once with the latest year of
    // each kind of sheet, the data query the one sheet that has a line.
    d.exec("INSERT INTO UZIV_RELDP_DAVKA VALUES (1, 4, 1, '2010-02-15', 2)");
    d.exec("INSERT INTO PRAC_RELDP_LISTEK VALUES (1, 4, 1, 7, 2008)");
    d.exec("INSERT INTO PRAC_RELDP09_DATA_PRAC (firma_id, uzivatel_id, pracovnik_id, "
           "davka_reldp_id, sprava_id, eldp_rok, prijmeni) VALUES (1, 1, 7, 4, 3, 2009, 'Novák'), "
           "(1, 1, 8, 4, 3, 2010, 'Malá')");
    d.exec("INSERT INTO PRAC_RELDP09_DATA_POJ (firma_id, uzivatel_id, pracovnik_id, pomer_id, "
           "davka_reldp_id, sprava_id, stranka, radek, dny) VALUES (1, 1, 7, 1, 4, 3, 1, 1, 365)");
    EXPECT_EQ(d.rows("SELECT firma_id, davka_reldp_id, uzivatel_id, info_davka, eldprok FROM "
                     "VYBERRELDPDAVKA"),
              QStringList{QStringLiteral("1 4 1 2 2008")});
    EXPECT_EQ(d.rows("SELECT firma_id, davka_reldp_id, uzivatel_id, info_davka, eldp_rok FROM "
                     "VYBERRELDP09DAVKA"),
              QStringList{QStringLiteral("1 4 1 2 2010")});
    EXPECT_EQ(d.rows("SELECT ddavka_reldp_id, pracovnik_id, prijmeni, pomer_id, dny, "
                     "doby_odecet12 FROM VYBERRELDP09DATA"),
              QStringList{QStringLiteral("4 7 Novák 1 365 0")});

    // Run again, the rows put in are gone.
    EXPECT_TRUE(RebuildDatabase(d.database, 900, 900, 900, true, zpravy));
    for (const char* tabulka : {"PRAC_RELDP09_DATA_PRAC", "PRAC_RELDP09_DATA_POJ"})
        EXPECT_EQ(d.rows(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(tabulka))),
                  QStringList{QStringLiteral("0")});
    EXPECT_EQ(d.rows("SELECT count(*) FROM UZIV_RELDP_DAVKA"), QStringList{QStringLiteral("1")});
    EXPECT_TRUE(handler.errors.isEmpty());
}

// Refused with its version outside 9.00-9.01 (the later tables have their own shape, with keys
// and relations), declined by the clerk: nothing is copied or changed. A data set of 9.01 is
// taken.
TEST(KonverzePrestavba900Test, OnlyADataSetOfNineHundredOrNineHundredOneIsRebuiltWhenAgreed)
{
    RecordingHandler handler;
    struct Pripad
    {
        int verze;
        bool ano;
        QList<int> zpravy;
        QString hodnota; // of the first message
        bool prestavena;
    };
    const Pripad pripady[] = {
        {806, true, {kKonverzeJen900}, QStringLiteral("8.06"), false},
        {902, true, {kKonverzeJen900}, QStringLiteral("9.02"), false},
        {1000, true, {kKonverzeJen900}, QStringLiteral("10.00"), false},
        {900, false, {}, QString(), false},
        {901, true, {kKonverzeZaloha, kKonverzeUkoncena}, QString(), true},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.verze);
        Prestavba900 d;
        const QStringList pred = d.schema();
        PrestavbaZpravy zpravy;
        zpravy.ano = p.ano;
        EXPECT_EQ(RebuildDatabase(d.database, p.verze, 900, 900, true, zpravy), p.prestavena);
        EXPECT_EQ(zpravy.zpravy, p.zpravy);
        EXPECT_EQ(d.kopie().size(), p.prestavena ? 1 : 0);
        EXPECT_EQ(d.rows("SELECT count(*) FROM ZSEST_ZAD_NEM"),
                  QStringList{QString::number(p.prestavena ? 0 : 1)});
        if (!p.prestavena) {
            EXPECT_EQ(d.schema(), pred);
        }
        if (!p.hodnota.isEmpty()) {
            EXPECT_EQ(zpravy.hodnoty.value(0), p.hodnota);
        }
    }
    EXPECT_TRUE(handler.errors.isEmpty());
}

// A drop the engine refuses (a view stands under a table's name) stops the rebuild with the
// triage's message; the transaction goes back whole: the table dropped before it (the sickness
// benefit application's) and its row are there again, nothing new was made, and the end is
// told as always.
TEST(KonverzePrestavba900Test, AFailingStatementStopsTheRebuildAndLeavesTheDataSetAsItWas)
{
    RecordingHandler handler;
    Prestavba900 d;
    d.exec("CREATE VIEW [PRAC_RELDP09_DATA_PRAC] AS SELECT firma_id FROM FIRMA");
    const QStringList pred = d.schema();
    PrestavbaZpravy zpravy;
    EXPECT_TRUE(RebuildDatabase(d.database, 900, 900, 900, true, zpravy));
    EXPECT_EQ(zpravy.zpravy,
              (QList<int>{kKonverzeZaloha, CKonverzeAccessDB::kZpravaChyba, kKonverzeUkoncena}));
    EXPECT_EQ(d.schema(), pred);
    EXPECT_EQ(d.rows("SELECT uplne_jmeno FROM ZSEST_ZAD_NEM"),
              QStringList{QStringLiteral("Novák")});
    EXPECT_EQ(d.rows("SELECT davka_reldp_id FROM PRAC_RELDP09_DATA_POJ"),
              QStringList{QStringLiteral("4")});
    // The copy was written first and holds the data set as it was.
    ASSERT_EQ(d.kopie().size(), 1);
    EXPECT_EQ(SideConnection(d.folder.file(d.kopie().first()))
                  .value(QStringLiteral("SELECT uplne_jmeno FROM ZSEST_ZAD_NEM"))
                  .toString(),
              QStringLiteral("Novák"));
}
