#pragma once

// What the tests of the upgrade steps share: the recorder of the upgrade's windows and a data
// set of an older version on a real SQLite file, built through the schema layer.

#include "DaoTestSupport.h"
#include "db/CDaoODBCWorkspace.h"
#include "db/upgrade/CErSchema.h"
#include "db/upgrade/CKonverzeAccessDB.h"
#include "db/upgrade/KonverzeSloupce.h"
#include "db/upgrade/ZakladVerze500.h"

#include <QSqlQuery>
#include <QSqlRecord>

// Keeps the messages (ids and error numbers), the phases as "from/to part of the title|text"
// and the details the upgrade shows.
struct ZpravyKonverze : CKonverzeZpravy
{
    bool AskQuestion(int) override { return true; }
    void ShowMessage(int id, const QStringList& hodnoty) override
    {
        zpravy.append(id);
        kody.append(hodnoty.value(2));
    }
    void ShowProgress(const QString& titulek, const QString& text) override
    {
        faze.append(titulek.right(23) + u'|' + text);
    }
    void ShowDetail(const QString& text) override { detaily.append(text); }
    QList<int> zpravy;
    QStringList faze, detaily, kody;
};

// The rows of a query, each as its values joined by blanks ("-" for a missing value).
inline QStringList KonverzeRadky(CDaoODBCDatabase& database, const QString& sql)
{
    QSqlQuery q = database.Run(CDaoSqlText(sql));
    QStringList vysledek;
    const int sloupcu = q.record().count();
    while (q.next()) {
        QStringList hodnoty;
        for (int i = 0; i < sloupcu; ++i)
            hodnoty.append(q.value(i).isNull() ? QStringLiteral("-") : q.value(i).toString());
        vysledek.append(hodnoty.join(u' '));
    }
    return vysledek;
}

// An empty data set opened by the program's connection; the tests add the tables of their
// version ("name:kind" columns, see KonverzeSloupce.h) and its rows.
struct KonverzeData
{
    KonverzeData()
    {
        path = folder.file(QStringLiteral("DATA1.db"));
        CDaoODBCDatabase::Create(path);
        database.Open(path, false, false);
    }

    void tabulka(const char* nazev, const char* sloupce, bool nova = true)
    {
        CErTableDef t;
        KonverzeTabulkaSloupce(CErDatabase(&database), t, nazev, sloupce, nova);
    }
    // The version row and what the preparations before the first step read: the firms, the
    // user code lists and the report data rows.
    void zakladniTabulky()
    {
        tabulka("STAV_DATABAZE", "verze:L");
        tabulka("FIRMA", "ffirma_id:L");
        tabulka("UZIV_CISELNIK", "firma_id:L uzc_kod:L uzc_ciselnik:L uzc_stat:L? zruseno:L "
                                 "uzc_text:T50");
        tabulka("SESTAVY_UDATA", "firma_id:L uzivatel_id:L kod_data:I vytvor_dat:D vyuct_dat:D "
                                 "mesic_od:L mesic_do:L rok:L");
    }
    // The wage components' descriptions and the report definitions that name components, as
    // the component moves read and write them.
    void slozkoveTabulky()
    {
        tabulka("POPIS_SLOZKA", "firma_id:L ppsloz_kod:I");
        tabulka("POPIS_SLOZKA_H",
                "firma_id:L psloz_kod:I vypocet:B danzapocet:B sazbaproc:L informace:L "
                "infsumace:L infstatist:L infkategor:L rozp_kapitola:I rozp_paragraf:I "
                "rozp_polozka:I rozp_podpoloz:I rozp_zazpoloz:I rozp_ucelzdroj:I "
                "rozp_kompetent:I rozp_akce:I default_sazba:L default_pocjed:L default_str:L "
                "default_cin:L default_zak:L default_info:L default_org:L dal_ucet_kod:L "
                "dat_ucet_kod:L");
        tabulka("POPIS_SLOZKA_T", "firma_id:L psloz_kod:I jazyk:I nazev:T70 zkratka:T35 "
                                  "zkrklav:T10 mnemo:T10 popis:T255");
        tabulka("SESTAVY_UZIV", "firma_id:L navesti_id:L format:I kod_detail:I");
        tabulka("SESTAVY_FILTR", "firma_id:L kod_polozky:I");
        tabulka("NAVESTI_FILTR", "firma_id:L kod_polozky:I kod_begin:I kod_end:I");
    }
    // A component of firm 1 with its three descriptions and the calculation kind.
    void slozka(int kod, int vypocet = 0)
    {
        exec(QStringLiteral("INSERT INTO POPIS_SLOZKA VALUES (1, %1)").arg(kod));
        exec(QStringLiteral("INSERT INTO POPIS_SLOZKA_H (firma_id, psloz_kod, vypocet) VALUES "
                            "(1, %1, %2)")
                 .arg(kod)
                 .arg(vypocet));
        exec(QStringLiteral("INSERT INTO POPIS_SLOZKA_T (firma_id, psloz_kod, jazyk, nazev, "
                            "zkratka) VALUES (1, %1, 1, 'Srážka %1', 'Zkr %1')")
                 .arg(kod));
    }
    // The codes of the table's rows, in order, joined by blanks.
    QStringList kody(const char* tabulka, const char* sloupec = "kod")
    {
        return rows(QStringLiteral("SELECT group_concat(%2, ' ') FROM (SELECT %2 FROM %1 "
                                   "ORDER BY %2)")
                        .arg(QLatin1String(tabulka), QLatin1String(sloupec)));
    }
    void exec(const QString& sql) { database.Execute(CDaoSqlText(sql)); }
    void exec(const char* sql) { exec(QString::fromUtf8(sql)); }
    // The rows of a query, each as its values joined by blanks ("-" for a missing value).
    QStringList rows(const QString& sql) { return KonverzeRadky(database, sql); }
    QStringList rows(const char* sql) { return rows(QString::fromUtf8(sql)); }
    // A column as "name type notnull default".
    QString sloupec(const char* tabulka, const char* nazev)
    {
        return rows(QStringLiteral("SELECT name, type, \"notnull\", dflt_value FROM "
                                   "pragma_table_info('%1') WHERE name = '%2'")
                        .arg(QLatin1String(tabulka), QLatin1String(nazev)))
            .value(0);
    }
    int pocetSloupcu(const char* tabulka)
    {
        return rows(QStringLiteral("SELECT count(*) FROM pragma_table_info('%1')")
                        .arg(QLatin1String(tabulka)))
            .value(0)
            .toInt();
    }
    int verze() { return rows("SELECT verze FROM STAV_DATABAZE").value(0).toInt(); }

    TempFolder folder;
    QString path;
    CDaoODBCWorkspace workspace;
    CDaoODBCDatabase database{&workspace};
};

// The data set of 5.00 with rows that the steps move: a firm with its code-list item 0 (so
// that the preparations before the first step change nothing), addresses, an organisation, an
// employee with a relation, wage and tax items of components the steps renumber.
inline void KonverzeZakladSRadky(const QString& soubor)
{
    CDaoODBCWorkspace workspace;
    CDaoODBCDatabase::Create(soubor);
    CDaoODBCDatabase db(&workspace);
    db.Open(soubor, false, false);
    CreateZakladVerze500(db);
    for (const char* sql :
         {"INSERT INTO FIRMA (ffirma_id, firnazev, verze) VALUES (1, 'Pila', 500)",
          "INSERT INTO UZIV_CISELNIK VALUES (1, 0, 0, '< nezadáno >', NULL, 0), (1, 256, 1, 'Česká "
          "republika', NULL, 0)",
          "INSERT INTO ADRESA (firma_id, adresa_id, org_id, psc) VALUES (1, 1, 1, 11000), (1, 2, "
          "1, 0)",
          "INSERT INTO ORGANIZACE (firma_id, org_id, druh, nazev, ico_kod, dic) VALUES (1, 1, 1, "
          "'Pila', '12345678', 'CZ12345678')",
          "INSERT INTO PRAC (firma_id, ppracovnik_id, prijmeni, jmeno) VALUES (1, 7, 'Nováková', "
          "'Eva')",
          "INSERT INTO PPOMER (pracovnik_id, firma_id, cislo_pp, druh, soc_zdr_dan) VALUES (7, 1, "
          "1, 1, "
          "0)",
          "INSERT INTO POPIS_SLOZKA VALUES (1, 3008), (1, 3050)",
          "INSERT INTO POPIS_SLOZKA_H (firma_id, psloz_kod, vypocet, danzapocet, sazbaproc, "
          "informace, infsumace, infstatist, infkategor) VALUES (1, 3008, 0, 0, 0, 0, 0, 0, 0), "
          "(1, 3050, 0, 0, 0, 0, 0, 0, 0)",
          "INSERT INTO POPIS_SLOZKA_T (firma_id, jazyk, psloz_kod, nazev, zkratka) VALUES (1, 1, "
          "3008, 'Sleva', 'Sl'), (1, 1, 3050, 'Bonus', 'Bo')",
          "INSERT INTO MZDA (firma_id, pracovnik_id, cislo_pp, mesic, odkud, kod, cislo, hodnota, "
          "informace) VALUES (1, 7, 1, 412, 0, 1000, 1, 2000000, 0), (1, 7, 1, 412, 0, 3008, 1, "
          "60000, 4), (1, 7, 1, 412, 0, 3008, 2, 30000, 0), (1, 7, 1, 412, 0, 3050, 1, 1500, 0)",
          "INSERT INTO DAN (firma_id, pracovnik_id, mesic, odkud, kod, cislo, hodnota) VALUES (1, "
          "7, 412, 0, 3024, 1, 10), (1, 7, 412, 0, 3016, 1, 2500)"})
        db.Execute(CDaoSqlText(QString::fromUtf8(sql)));
    db.Close();
}
