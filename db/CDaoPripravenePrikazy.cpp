/*
 * Runs write statements and returns the changed row count. Kind 1 databases run them themselves;
 * otherwise each SQL text is prepared once per connection and rerun with new values, typed rows
 * first becoming variants.
 */
#include "db/CDaoPripravenePrikazy.h"

#include "db/CDaoException.h"
#include "db/CDaoODBCDatabase.h"

#include <QSqlError>

int CDaoPripravenePrikazy::ProvedTypove(CDaoODBCDatabase& databaze, const QString& text,
                                        const CDaoRadekZapisu& hodnoty)
{
    if (databaze.GetDatabaseKind() == 1)
        return databaze.RunWriteTyped(text, hodnoty);
    return Proved(databaze, text, VariantyZapisu(hodnoty));
}

int CDaoPripravenePrikazy::Proved(CDaoODBCDatabase& databaze, const QString& text,
                                  const QVariantList& hodnoty)
{
    if (databaze.GetDatabaseKind() == 1)
        return databaze.RunWrite(text, hodnoty);
    const QSqlDatabase spojeni = databaze.connection();
    // A prepared query belongs to its connection, so another connection name empties the cache.
    if (spojeni.connectionName() != m_spojeni) {
        m_prikazy.clear();
        m_spojeni = spojeni.connectionName();
    }
    auto prikaz = m_prikazy.find(text);
    if (prikaz == m_prikazy.end()) {
        QSqlQuery novy(spojeni);
        // A failed prepare throws before the insert, so the cache holds only prepared queries.
        if (!novy.prepare(text))
            throw CDaoException::fromSqlError(novy.lastError(), QStringLiteral("QSQLITE"));
        prikaz = m_prikazy.insert(text, novy);
    }
    QSqlQuery& query = *prikaz;
    databaze.CountStatement();
    for (qsizetype i = 0; i < hodnoty.size(); ++i)
        query.bindValue(int(i), hodnoty[i]);
    if (!query.exec())
        throw CDaoException::fromSqlError(query.lastError(), QStringLiteral("QSQLITE"));
    // Read before finish(), which makes the query inactive and the count -1; the statement stays
    // prepared.
    const int zmeneno = query.numRowsAffected();
    query.finish();
    return zmeneno;
}
