/*
 * Gives a statement built from the name, or else the stored text.
 */
#include "db/CDaoODBCQueryDef.h"

void CDaoODBCQueryDef::OpenOnConnection(const QString& name)
{
    m_name = name;
    // Without this, a nameless reopen would still return the earlier text.
    m_sql.clear();
    m_open = true;
}

QString CDaoODBCQueryDef::GetSQL() const
{
    if (m_name.isEmpty())
        return m_sql;
    return QStringLiteral("SELECT * FROM ") + m_name;
}
