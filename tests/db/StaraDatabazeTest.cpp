// An older desktop database file taken into a new data set: the tables and rows the reader
// hands over copied with their values bound, the upgrade chain run from the version the file
// stores, and the new data set left in place only when it is complete.

#include "DaoTestSupport.h"
#include "StaraDatabazeSqlite.h"
#include "db/CDaoODBCWorkspace.h"
#include "db/upgrade/CKonverzeAccessDB.h"
#include "db/upgrade/CStaraDatabaze.h"
#include "db/upgrade/CStaraDatabazeMdb.h"
#include "db/upgrade/ZakladVerze500.h"
#include "support/CiziSoubory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <map>
#include <stdexcept>

namespace {

struct StaraZpravy : CKonverzeZpravy
{
    bool AskQuestion(int) override { return true; }
    void ShowMessage(int id, const QStringList&) override { zpravy.append(id); }
    void ShowProgress(const QString&, const QString&) override {}
    QList<int> zpravy;
};

CDaoColumnInfo sloupec(const char* nazev, CDaoColumnType typ, int sirka = 0)
{
    return {QString::fromLatin1(nazev), typ, sirka};
}

// What a reader hands over of an older database: the tables that the chain's preparations
// read, at the stored version given, with the values in their stored form.
class StaraZdroj : public CStaraDatabaze
{
public:
    explicit StaraZdroj(QVariant verze)
    {
        using T = CDaoColumnType;
        pridat("STAV_DATABAZE", {sloupec("verze", T::Long)}, {{verze}});
        pridat("FIRMA", {sloupec("ffirma_id", T::Long), sloupec("firnazev", T::Text, 50)},
               {{1, QStringLiteral("Pila O'Neil")}, {2, QVariant()}});
        pridat("UZIV_CISELNIK",
               {sloupec("firma_id", T::Long), sloupec("uzc_kod", T::Long),
                sloupec("uzc_ciselnik", T::Long), sloupec("uzc_stat", T::Long),
                sloupec("zruseno", T::Long), sloupec("uzc_text", T::Text, 50)},
               {{2, 0, 0, 0, 0, QStringLiteral("vlastní")}});
        pridat("SESTAVY_UDATA",
               {sloupec("firma_id", T::Long), sloupec("uzivatel_id", T::Long),
                sloupec("kod_data", T::Short), sloupec("vytvor_dat", T::DateTime),
                sloupec("vyuct_dat", T::DateTime), sloupec("mesic_od", T::Long),
                sloupec("mesic_do", T::Long), sloupec("rok", T::Long)},
               {{1, 1, 13, QStringLiteral("2009-01-01"), QStringLiteral("2009-02-03 10:15:00"), 1,
                 2, 2009}});
        pridat("ZSEST_VYUCT_ZMENY",
               {sloupec("firma_id", T::Long), sloupec("schvaleno", T::Bool),
                sloupec("castka", T::Currency), sloupec("podil", T::Double)},
               {{1, 1, qint64(123456789), 0.25}, {2, 0, QVariant(), QVariant()}});
    }
    void pridat(const char* nazev, QList<CDaoColumnInfo> sloupce, QList<QVariantList> radky)
    {
        poradi.append(QString::fromLatin1(nazev));
        tabulky[QString::fromLatin1(nazev)] = {std::move(sloupce), std::move(radky)};
    }
    QStringList Tabulky() override { return poradi; }
    QList<CDaoColumnInfo> Sloupce(const QString& t) override { return tabulky.at(t).first; }
    void CtiRadky(const QString& t, const std::function<void(const QVariantList&)>& radek) override
    {
        for (const QVariantList& r : tabulky.at(t).second) {
            if (t == selhat)
                throw std::runtime_error("the file ends inside the table");
            radek(r);
        }
    }

    QStringList poradi;
    std::map<QString, std::pair<QList<CDaoColumnInfo>, QList<QVariantList>>> tabulky;
    QString selhat;
};

class StaraDatabazeTest : public ::testing::Test
{
protected:
    QString cil() const { return folder.file(QStringLiteral("PREVZATA.db")); }
    // Whatever is left in the folder: only the new data set, or nothing.
    QStringList soubory() const
    {
        return QDir(QFileInfo(cil()).path()).entryList(QDir::Files | QDir::Hidden);
    }
    QStringList radky(const QString& sql)
    {
        CDaoODBCDatabase db(&workspace);
        db.Open(cil(), false, true);
        QSqlQuery q = db.Run(CDaoSqlText(sql));
        QStringList vysledek;
        const int sloupcu = q.record().count();
        while (q.next()) {
            QStringList hodnoty;
            for (int i = 0; i < sloupcu; ++i)
                hodnoty.append(q.value(i).isNull() ? QStringLiteral("-") : q.value(i).toString());
            vysledek.append(hodnoty.join(u' '));
        }
        db.Close();
        return vysledek;
    }

    RecordingHandler handler;
    TempFolder folder;
    CDaoODBCWorkspace workspace;
    StaraZpravy zpravy;
    QString chyba;
};

} // namespace

// A database of 9.08 becomes a data set of 9.10: its rows with the texts, dates (a day alone,
// a day with its time), Booleans as 1/0, ten-thousandths of the currency and empty values as
// they were handed over, its tables declared with the program's types, the chain's
// preparations done (item 0 for firm 1, the report data of 13 kept).
TEST_F(StaraDatabazeTest, AnOlderDatabaseBecomesADataSetAtTheProgramsVersion)
{
    StaraZdroj zdroj(908);
    ASSERT_TRUE(PrevzitStarouDatabazi(zdroj, cil(), 910, zpravy, chyba)) << chyba.toStdString();
    EXPECT_TRUE(zpravy.zpravy.isEmpty());
    EXPECT_EQ(soubory(), QStringList{QStringLiteral("PREVZATA.db")});
    EXPECT_EQ(radky(QStringLiteral("SELECT verze FROM STAV_DATABAZE")), QStringList{"910"});
    EXPECT_EQ(radky(QStringLiteral("SELECT ffirma_id, firnazev FROM FIRMA ORDER BY 1")),
              (QStringList{"1 Pila O'Neil", "2 -"}));
    EXPECT_EQ(radky(QStringLiteral("SELECT vytvor_dat, vyuct_dat, rok FROM SESTAVY_UDATA WHERE "
                                   "kod_data=13")),
              QStringList{"2009-01-01 2009-02-03 10:15:00 2009"});
    EXPECT_EQ(radky(QStringLiteral("SELECT schvaleno, castka, podil FROM ZSEST_VYUCT_ZMENY ORDER "
                                   "BY firma_id")),
              (QStringList{"1 123456789 0.25", "0 - -"}));
    EXPECT_EQ(radky(QStringLiteral("SELECT group_concat(firma_id || ':' || uzc_kod, ' ') FROM "
                                   "(SELECT * FROM UZIV_CISELNIK ORDER BY firma_id)")),
              QStringList{"1:0 2:0"});
    EXPECT_EQ(radky(QStringLiteral("SELECT group_concat(name || ' ' || type, ', ') FROM "
                                   "pragma_table_info('ZSEST_VYUCT_ZMENY')")),
              QStringList{"firma_id INT, schvaleno BOOLEAN, castka BIGINT, podil DOUBLE"});
    EXPECT_EQ(radky(QStringLiteral("SELECT type FROM pragma_table_info('FIRMA') WHERE "
                                   "name='firnazev'")),
              QStringList{"VARCHAR(50)"});
}

// Whatever stops the road leaves nothing behind and says why: a chain that cannot reach the
// program's version (a 7.04 database lacks what the step to 8.00 reads; its triage message is
// shown), a table that cannot be read to its end, no version, a data set already there.
TEST_F(StaraDatabazeTest, AnUnfinishedRoadLeavesNoDataSetAndTellsWhy)
{
    {
        StaraZdroj zdroj(704);
        EXPECT_FALSE(PrevzitStarouDatabazi(zdroj, cil(), 1000, zpravy, chyba));
        EXPECT_EQ(chyba, QStringLiteral("Převod starší databáze verze 704 nebyl dokončen."));
        EXPECT_EQ(zpravy.zpravy, QList<int>{CKonverzeAccessDB::kZpravaChyba});
        EXPECT_TRUE(soubory().isEmpty());
    }
    {
        StaraZdroj zdroj(908);
        zdroj.selhat = QStringLiteral("SESTAVY_UDATA");
        EXPECT_FALSE(PrevzitStarouDatabazi(zdroj, cil(), 910, zpravy, chyba));
        EXPECT_EQ(chyba, QStringLiteral("the file ends inside the table"));
        EXPECT_TRUE(soubory().isEmpty());
    }
    {
        StaraZdroj zdroj{QVariant()};
        EXPECT_FALSE(PrevzitStarouDatabazi(zdroj, cil(), 910, zpravy, chyba));
        EXPECT_EQ(chyba, QStringLiteral("Starší databáze neuvádí svou verzi."));
        EXPECT_TRUE(soubory().isEmpty());
    }
    {
        QFile existujici(cil());
        ASSERT_TRUE(existujici.open(QIODevice::WriteOnly));
        existujici.write("jiná data");
        existujici.close();
        StaraZdroj zdroj(908);
        EXPECT_FALSE(PrevzitStarouDatabazi(zdroj, cil(), 910, zpravy, chyba));
        EXPECT_EQ(chyba, QStringLiteral("Datový soubor %1 již existuje.").arg(cil()));
        ASSERT_TRUE(existujici.open(QIODevice::ReadOnly));
        EXPECT_EQ(existujici.readAll(), QByteArray("jiná data"));
    }
}

// mdbtools' reader refuses what is no older database: a file of other content and a missing
// file, each with the message that names it.
TEST_F(StaraDatabazeTest, TheMdbReaderRefusesAFileThatIsNoOlderDatabase)
{
    const QString text = folder.file(QStringLiteral("DATA.MDB"));
    QFile soubor(text);
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.write(QByteArray(4096, 'x'));
    soubor.close();
    for (const QString& cesta : {text, folder.file(QStringLiteral("CHYBI.MDB"))}) {
        CStaraDatabazeMdb mdb;
        EXPECT_FALSE(mdb.Otevrit(cesta, chyba));
        EXPECT_EQ(chyba,
                  QStringLiteral("Soubor %1 nelze přečíst jako starší databázi.").arg(cesta));
        EXPECT_TRUE(mdb.Tabulky().isEmpty());
    }
}

// The library's texts in the stored form: yes kept as -1 or 1 is 1, a currency amount in
// ten-thousandths (12.34 → 123 400, -0.5 → -5 000, 7 → 70 000), a decimal comma read, a day at
// midnight without its time, an empty value null.
TEST(StaraDatabazeHodnoty, TheLibrarysTextsBecomeStoredValues)
{
    using T = CDaoColumnType;
    const struct
    {
        T typ;
        const char* text;
        QVariant hodnota;
    } pripady[] = {
        {T::Bool, "-1", 1},
        {T::Bool, "1", 1},
        {T::Bool, "0", 0},
        {T::Bool, "", 0},
        {T::Currency, "12.3400", qint64(123400)},
        {T::Currency, "-0.5", qint64(-5000)},
        {T::Currency, "7", qint64(70000)},
        {T::Long, "-123456", qint64(-123456)},
        {T::Double, "0,25", 0.25},
        {T::DateTime, "2009-01-01 00:00:00", QStringLiteral("2009-01-01")},
        {T::DateTime, "2009-02-03 10:15:00", QStringLiteral("2009-02-03 10:15:00")},
        {T::Text, "O'Neil", QStringLiteral("O'Neil")},
        {T::Text, "", QVariant()},
        {T::Long, "", QVariant()},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.text);
        EXPECT_EQ(CStaraDatabazeMdb::HodnotaZTextu(p.typ, QString::fromUtf8(p.text)), p.hodnota);
    }
    EXPECT_THROW(CStaraDatabazeMdb::HodnotaZTextu(T::Currency, QStringLiteral("12,x")),
                 std::runtime_error);
}

// An older desktop database is told by the engine's name in its header (Jet and ACE files);
// a data set of this program, a short file, another file and a missing one are none.
TEST_F(StaraDatabazeTest, AnOlderDatabaseIsToldByItsHeader)
{
    const auto soubor = [&](const char* nazev, const QByteArray& obsah) {
        const QString cesta = folder.file(QString::fromLatin1(nazev));
        QFile f(cesta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
        return cesta;
    };
    const auto hlava = [](const char* stroj) {
        QByteArray h(2048, '\0');
        h.replace(4, 15, stroj);
        return h;
    };
    EXPECT_TRUE(JeStarsiDatabaze(soubor("JET.MDB", hlava("Standard Jet DB"))));
    EXPECT_TRUE(JeStarsiDatabaze(soubor("ACE.ACCDB", hlava("Standard ACE DB"))));
    EXPECT_FALSE(JeStarsiDatabaze(soubor("KRATKY.MDB", hlava("Standard Jet DB").left(18))));
    EXPECT_FALSE(JeStarsiDatabaze(soubor("JINY.MDB", QByteArray(2048, 'x'))));
    const QString nova = folder.file(QStringLiteral("NOVA.db"));
    CDaoODBCDatabase::Create(nova);
    EXPECT_FALSE(JeStarsiDatabaze(nova));
    EXPECT_FALSE(JeStarsiDatabaze(folder.file(QStringLiteral("CHYBI.MDB"))));
}

// An older database of each version as the program's own steps left it, its tables alone (a
// reader hands over neither saved queries, indexes nor relations, which the older engine keeps
// apart, and which the steps drop and make again), becomes a data set of 10.00 through the
// chain with its rows kept; what an earlier takeover killed midway left beside it goes.
TEST_F(StaraDatabazeTest, AnOlderDatabaseOfEachVersionIsBroughtToTenByTheChain)
{
    for (const int verze : {500, 704, 910}) {
        SCOPED_TRACE(verze);
        const QString stara = folder.file(QStringLiteral("STARA%1.db").arg(verze));
        {
            CDaoODBCDatabase::Create(stara);
            CDaoODBCDatabase db(&workspace);
            db.Open(stara, false, false);
            CreateZakladVerze500(db);
            CKonverzeAccessDB konverze(db, zpravy);
            ASSERT_TRUE(konverze.Convert(500, verze));
            for (const char* sql :
                 {"INSERT INTO FIRMA (ffirma_id, firnazev) VALUES (1, 'Pila')",
                  "INSERT INTO UZIV_CISELNIK (firma_id, uzc_kod, uzc_ciselnik, uzc_text, zruseno) "
                  "VALUES (1, 0, 0, '< nezadáno >', 0), (1, 256, 1, 'Česká republika', 0)",
                  "INSERT INTO PRAC (firma_id, ppracovnik_id, prijmeni) VALUES (1, 7, 'Nováková')"})
                db.Execute(CDaoSqlText(QString::fromUtf8(sql)));
            db.Close();
        }
        StaraDatabazeSqlite zdroj(stara);
        zdroj.vynechat = {QStringLiteral("ER_RELACE")};
        zpravy.zpravy.clear();
        QFile::remove(cil());
        // What a takeover killed midway left: the rows it had copied, with its scratch data set.
        for (const char* zbytek : {".5d0c7e21-9a4b-4c3d-8e2f-1a2b3c4d5e6f.new",
                                   ".5d0c7e21-9a4b-4c3d-8e2f-1a2b3c4d5e6f.new-wal",
                                   ".5d0c7e21-9a4b-4c3d-8e2f-1a2b3c4d5e6f.new.vzor"}) {
            QFile f(cil() + QLatin1String(zbytek));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        // Somebody else's files beside it, also of names like those, stay as they are.
        const QString jmeno = QFileInfo(cil()).fileName();
        const CiziSoubory cizi(QFileInfo(cil()).absolutePath(),
                               {jmeno + QStringLiteral(".1234.new"),
                                jmeno + QStringLiteral(".kopie.new.vzor"),
                                QStringLiteral("zaloha/") + jmeno +
                                    QStringLiteral(".5d0c7e21-9a4b-4c3d-8e2f-1a2b3c4d5e6f.new")});
        ASSERT_TRUE(PrevzitStarouDatabazi(zdroj, cil(), 1000, zpravy, chyba))
            << chyba.toStdString();
        EXPECT_EQ(cizi.Zmenene(), QStringList());
        // Firm 1 has no settings row: the way through 8.00 tells it (the triage's message).
        EXPECT_EQ(zpravy.zpravy, verze < 800 ? QList<int>{15560} : QList<int>());
        EXPECT_EQ(radky(QStringLiteral("SELECT verze FROM STAV_DATABAZE")), QStringList{"1000"});
        EXPECT_EQ(radky(QStringLiteral("SELECT ffirma_id, firnazev FROM FIRMA")),
                  QStringList{"1 Pila"});
        EXPECT_EQ(radky(QStringLiteral("SELECT prijmeni FROM PRAC")), QStringList{"Nováková"});
        // Nothing of the work is left beside the data set, only the new file and the others'.
        EXPECT_EQ(
            soubory().filter(QRegularExpression(QStringLiteral("^PREVZATA\\.db(\\..*)?$"))),
            (QStringList{QStringLiteral("PREVZATA.db"), QStringLiteral("PREVZATA.db.1234.new"),
                         QStringLiteral("PREVZATA.db.kopie.new.vzor")}));
    }
}
