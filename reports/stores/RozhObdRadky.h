#pragma once

// What the stores of the certificates and confirmations share: removing a user's previous rows
// before a run's rows.

#include "db/CDaoException.h"
#include "db/CDaoSqlText.h"

#include <QString>

// Deletes the rows the filter selects; a failed delete has been shown and ends the write, so
// the previous rows stay whole.
template <class Recordset> void SmazatRadkyFiltru(Recordset&& rs, const CDaoSqlText& filtr)
{
    rs.m_strFilter = filtr;
    if (!rs.DeleteByFilter())
        throw CDaoException(CDaoException::kNotUpdatable, rs.GetDefaultSQL(),
                            QStringLiteral("The previous rows could not be removed."));
}
