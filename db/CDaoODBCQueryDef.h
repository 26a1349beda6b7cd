#pragma once

#include <QString>

class CDaoODBCDatabase;

// A query definition on a database: a saved query (a view) opened by name, or a temporary
// statement. Recordsets open from it.
class CDaoODBCQueryDef
{
public:
    explicit CDaoODBCQueryDef(CDaoODBCDatabase* database) : m_database(database) {}

    // With a name: the saved query of that name; without: a temporary, empty statement.
    void OpenOnConnection(const QString& name = {});
    bool IsOpen() const { return m_open; }
    void Close() { m_open = false; }

    void SetSQL(const QString& sql) { m_sql = sql; }
    // The statement: the temporary one, or a SELECT over the saved query.
    QString GetSQL() const;
    QString GetName() const { return m_name; }
    CDaoODBCDatabase* GetDatabase() const { return m_database; }

private:
    CDaoODBCDatabase* m_database;
    QString m_name;
    QString m_sql;
    bool m_open = false;
};
