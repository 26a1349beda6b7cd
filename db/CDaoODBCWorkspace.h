#pragma once

#include <QString>

class CDaoODBCDatabase;

// The session under which a data set's database is opened: its name (unique per open), the
// user and whether it is an ODBC session (server kinds) or a desktop one. Transactions of the
// desktop kind run on the database opened in it.
class CDaoODBCWorkspace
{
public:
    CDaoODBCWorkspace() = default;
    CDaoODBCWorkspace(const CDaoODBCWorkspace&) = delete;
    CDaoODBCWorkspace& operator=(const CDaoODBCWorkspace&) = delete;

    // A session of the server kinds; the password is checked by the server at the open.
    void CreateOdbc(const QString& name, const QString& user, const QString& password);
    // Marks a session made by CreateOdbc as open.
    void MarkOpen();
    // A desktop session. When `workgroupPath` names a workgroup file, the user must be one of
    // its accounts with this password (CDaoException 3029 otherwise); the password is not kept.
    void Create(const QString& name, const QString& user, const QString& password,
                const QString& workgroupPath = {});
    // Opens a desktop session made by Create.
    void Append();
    bool IsOpen() const { return m_open; }
    bool IsOdbc() const { return m_odbc; }
    void Close();

    QString GetName() const { return m_name; }
    QString GetUserName() const { return m_user; }

    // Transactions of the desktop kind, on the database opened in this session.
    void BeginTrans();
    void CommitTrans();
    void Rollback();

private:
    friend class CDaoODBCDatabase;
    CDaoODBCDatabase& openDatabase() const;

    QString m_name;
    QString m_user;
    bool m_odbc = false;
    bool m_created = false;
    bool m_open = false;
    CDaoODBCDatabase* m_database = nullptr; // registered by the database opened in it
};
