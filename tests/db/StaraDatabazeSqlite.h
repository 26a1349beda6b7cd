#pragma once

// An older database as a reader would hand it over, here the tables and rows of an SQLite file
// (no tool of this machine writes a file of the older engine): each table's columns with the
// program's value types read from their declarations, the rows with their stored values.

#include "DaoTestSupport.h"
#include "db/upgrade/CStaraDatabaze.h"

#include <QSqlQuery>
#include <QSqlRecord>

// The tables named in `vynechat` are not handed over.
class StaraDatabazeSqlite : public CStaraDatabaze
{
public:
    explicit StaraDatabazeSqlite(const QString& soubor) : m_spojeni(soubor) {}
    QSqlQuery dotaz(const QString& sql)
    {
        QSqlQuery q(m_spojeni.db());
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        return q;
    }
    QStringList Tabulky() override
    {
        QStringList tabulky;
        QSqlQuery q = dotaz(QStringLiteral(
            "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
            "ORDER BY name"));
        while (q.next())
            if (!vynechat.contains(q.value(0).toString()))
                tabulky.append(q.value(0).toString());
        return tabulky;
    }
    QList<CDaoColumnInfo> Sloupce(const QString& tabulka) override
    {
        using T = CDaoColumnType;
        QList<CDaoColumnInfo> sloupce;
        QSqlQuery q = dotaz(
            QStringLiteral("SELECT name, upper(type) FROM pragma_table_info('%1')").arg(tabulka));
        while (q.next()) {
            const QString typ = q.value(1).toString();
            CDaoColumnInfo s{q.value(0).toString(), T::Long, 0};
            if (typ.startsWith(QLatin1String("VARCHAR")))
                s = {s.name, T::Text, typ.section(u'(', 1).section(u')', 0, 0).toInt()};
            else if (typ.startsWith(QLatin1String("DATE")))
                s.type = T::DateTime;
            else if (typ == QLatin1String("BOOLEAN"))
                s.type = T::Bool;
            else if (typ == QLatin1String("REAL") || typ.startsWith(QLatin1String("DOUBLE")))
                s.type = T::Double;
            else if (typ == QLatin1String("TEXT") || typ.contains(QLatin1String("CHAR")))
                s.type = T::Memo;
            else if (typ == QLatin1String("BLOB"))
                s.type = T::Binary;
            sloupce.append(s);
        }
        return sloupce;
    }
    void CtiRadky(const QString& tabulka,
                  const std::function<void(const QVariantList&)>& radek) override
    {
        QSqlQuery q = dotaz(QStringLiteral("SELECT * FROM [%1]").arg(tabulka));
        const int sloupcu = q.record().count();
        while (q.next()) {
            QVariantList hodnoty;
            for (int i = 0; i < sloupcu; ++i)
                hodnoty.append(q.value(i));
            radek(hodnoty);
        }
    }

    QStringList vynechat;

private:
    SideConnection m_spojeni;
};
