#pragma once

#include "common/CListRowSink.h"

#include <QList>
#include <QStringList>

// The rows of a list without a window: what a data service filled in, kept as values. A list
// of `columns` columns accepts the same rows and cells as a list control of that many columns;
// it keeps the image of a row (column 0) only.
class CListRows : public CListRowSink
{
public:
    struct Row
    {
        QStringList texts; // one text per column
        qint64 itemData = 0;
        int image = -1;
    };

    explicit CListRows(int columns) : m_columns(columns) {}

    int SetItem(int row, int subItem, const std::optional<QString>& text, qint64 itemData = 0,
                int image = -1) override;
    int UpdateItem(int row, int subItem, const std::optional<QString>& text, qint64 itemData = 0,
                   int image = -1) override;
    int RowCount() const override { return int(m_rows.size()); }
    void Clear() override { m_rows.clear(); }

    const QList<Row>& Rows() const { return m_rows; }
    // The text of a cell; empty when there is no such cell.
    QString Text(int row, int column) const;
    // The item data of a row; 0 when there is no such row.
    qint64 ItemData(int row) const;
    // The image index of a row; -1 when there is no such row.
    int Image(int row) const;

private:
    void fill(Row& row, int subItem, const std::optional<QString>& text, qint64 itemData,
              int image) const;

    int m_columns;
    QList<Row> m_rows;
};
