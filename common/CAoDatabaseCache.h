#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// One row of the employee list as the document keeps it: the column texts and what the list
// needs beside them to draw its icons.
class CAoDatabaseCache
{
public:
    CAoDatabaseCache() = default;
    virtual ~CAoDatabaseCache() = default;
    CAoDatabaseCache(const CAoDatabaseCache&) = default;
    CAoDatabaseCache& operator=(const CAoDatabaseCache&) = default;

    void AddCell(const QString& text) { m_cells.append(text); }
    // The cell text; empty for an index beyond the last cell.
    QString GetCell(qsizetype index) const { return m_cells.value(index); }
    // Removes cells from the end until at most `count` remain.
    void TruncateCells(qsizetype count);
    qsizetype GetCellCount() const { return m_cells.size(); }

    // The column texts in column order.
    QStringList m_cells;
    // The employee's full name as the selection loader formats it.
    QString m_strJmeno;
    QString m_strOsobniCislo;
    // The relation's state in the processed period; negative for a relation not in force.
    qint32 m_lStavPomeru = 0;
    // Bits 0 and 1 mark the row.
    qint32 m_lPriznaky = 0;
};
