#pragma once

#include "db/CDaoHodnotaZapisu.h"

#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

class CDaoODBCDatabase;

// Statements prepared once on an open connection and run again with new values. They belong
// to the connection they were prepared on: another connection (the data set was closed and
// opened again) starts afresh.
class CDaoPripravenePrikazy
{
public:
    // Runs the statement with the values bound in order and returns the number of rows it
    // changed. Raises CDaoException on a failure.
    int Proved(CDaoODBCDatabase& databaze, const QString& text, const QVariantList& hodnoty);
    // The same with the values by their own types.
    int ProvedTypove(CDaoODBCDatabase& databaze, const QString& text,
                     const CDaoRadekZapisu& hodnoty);

private:
    QString m_spojeni;
    QHash<QString, QSqlQuery> m_prikazy;
};
