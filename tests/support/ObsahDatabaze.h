#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

// Every row of every table of the database, each value with its storage class, so that two
// data sets compare equal only when they hold the same values of the same types. The lock rows
// of the runs are left out: each login takes its own under a new run id.
inline QStringList obsahDatabaze(const QString& databaze)
{
    QStringList radky;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("obsah-test"));
        db.setDatabaseName(databaze);
        if (db.open()) {
            QSqlQuery tabulky(db);
            tabulky.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                        "name <> 'STAV_SEMAFOR' ORDER BY name"));
            QStringList nazvy;
            while (tabulky.next())
                nazvy.append(tabulky.value(0).toString());
            for (const QString& nazev : nazvy) {
                QSqlQuery sloupce(db);
                sloupce.exec(QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(nazev));
                QStringList vyrazy;
                while (sloupce.next())
                    vyrazy.append(QStringLiteral("typeof([%1]) || ':' || quote([%1])")
                                      .arg(sloupce.value(0).toString()));
                QSqlQuery data(db);
                data.exec(QStringLiteral("SELECT %1 FROM [%2] ORDER BY 1")
                              .arg(vyrazy.join(QStringLiteral(" || '|' || ")), nazev));
                QStringList tabulka;
                while (data.next())
                    tabulka.append(nazev + u'|' + data.value(0).toString());
                tabulka.sort();
                radky.append(tabulka);
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("obsah-test"));
    return radky;
}

// The rows of `po` that `pred` lacks ("+row") and those of `pred` that `po` lacks ("-row"):
// empty when two dumps are equal, and short to read when they are not.
inline QStringList rozdilObsahu(const QStringList& pred, const QStringList& po)
{
    QStringList rozdil;
    for (const QString& r : po)
        if (!pred.contains(r))
            rozdil << u'+' + r;
    for (const QString& r : pred)
        if (!po.contains(r))
            rozdil << u'-' + r;
    return rozdil;
}
