#pragma once

#include <QString>
#include <QStringList>

// The INSERT, UPDATE or DELETE of rows of a table whose columns are fixed: the row's values
// come per call as a list in statement order (INSERT: the columns; UPDATE: the set columns,
// then the key; DELETE: the key). A value is a number, a text, a date (QDateTime) or NULL (an
// invalid QVariant); an empty text counts as NULL, as in every composed statement.
class CDaoZapisRadku
{
public:
    enum class Druh
    {
        Insert,
        Update,
        Delete, // the rows whose key columns (all or the leading ones) hold the values
    };

    CDaoZapisRadku(Druh druh, QString tabulka, QStringList sloupce, QStringList klic = {});

    Druh GetDruh() const { return m_druh; }
    const QString& GetTabulka() const { return m_tabulka; }
    const QStringList& GetSloupce() const { return m_sloupce; }
    const QStringList& GetKlic() const { return m_klic; }
    // The statement with "?" for every value, names without brackets.
    const QString& GetPripravenyText() const { return m_pripravenyText; }

private:
    Druh m_druh;
    QString m_tabulka;
    QStringList m_sloupce;
    QStringList m_klic;
    QString m_pripravenyText;
};
