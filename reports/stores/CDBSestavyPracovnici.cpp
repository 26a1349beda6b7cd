// The employees a report's work table holds, for the exports that go employee by employee.

#include "common/TextUtils.h"
#include "db/CDaoODBCRecordset.h"
#include "db/CDaoSqlText.h"
#include "reports/stores/CDBSestavy.h"

std::map<qint32, CDBSestavy::SestavaPracovnik>
CDBSestavy::ListSestavaPracovnici(const QString& tabulka, const QString& sloupce,
                                  const QString& podminka, const QString& seskupeni)
{
    // The table, columns, condition and grouping are the program's own per report; the firm
    // and the user are the service's filter.
    CDaoSqlText sql(QStringLiteral("SELECT ") + sloupce + QStringLiteral(" FROM ") + tabulka +
                    QStringLiteral(" WHERE ") + m_uzivFiltr);
    if (!podminka.isEmpty())
        sql += QStringLiteral(" AND ") + podminka;
    if (!seskupeni.isEmpty())
        sql += QStringLiteral(" GROUP BY ") + seskupeni;
    const bool sJmenem = sloupce.contains(QStringLiteral("uplne_jmeno"));
    const bool sUtvarem = sloupce.contains(QStringLiteral("nazev_utvaru"));
    std::map<qint32, SestavaPracovnik> pracovnici;
    CDaoODBCRecordset rs(m_database);
    rs.OpenSQL(sql);
    QString jmeno;
    QString utvar;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        qint32 id = 0;
        rs.GetFieldLong(QStringLiteral("pracovnik_id"), id);
        if (sJmenem)
            rs.GetFieldString(QStringLiteral("uplne_jmeno"), jmeno);
        if (sUtvarem)
            rs.GetFieldString(QStringLiteral("nazev_utvaru"), utvar);
        const QString klic =
            GetSubString(jmeno, 0, QLatin1Char('\n')) + QLatin1Char('.') + QString::number(id);
        pracovnici.try_emplace(id, SestavaPracovnik{klic, utvar, jmeno});
    }
    return pracovnici;
}
