#pragma once
// Column names, text ids and row keys that several parts of the data-access object share.

#include "db/CDaoRowMapper.h"

#include <QString>
#include <QtGlobal>

inline const QString kFirma = QStringLiteral("[firma_id]");
inline const QString kFirmaId = QStringLiteral("firma_id");
inline const QString kAnd = QStringLiteral(" AND ");

inline constexpr int kTextNezadano = 6528; // "<nezadáno>"
// The blank row of a bank list that has no bank yet: it says where banks are entered.
inline constexpr int kTextNezadanoBanky = 62321;
inline constexpr quint8 kDruhOrgBanka = 5;
inline constexpr quint16 kStatNezadan = 512;
inline constexpr quint8 kDruhRozpoctoveHodnoty = 19;

// The key of a firm's row.
inline CDaoRowValues firmaKlic(qint32 firma)
{
    return CDaoRowValues().Long("firma_id", firma);
}

// The key of an employee's row: the firm, then the employee.
inline CDaoRowValues klicPracovnika(qint32 firma, qint32 pracovnik)
{
    return CDaoRowValues().Long("firma_id", firma).Long("pracovnik_id", pracovnik);
}
