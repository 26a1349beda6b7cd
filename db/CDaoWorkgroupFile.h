#pragma once

#include "db/CBoPrihlaseniPokusy.h"

#include <QString>
#include <QStringList>

// The workgroup file of a desktop data set: a small SQLite file of database accounts (name,
// personal identifier, salted PBKDF2-HMAC-SHA256 hash of the password) and their groups.
// Passwords are never stored or logged in the clear. Failures raise CDaoException.
// Account names compare without regard to letter case.
class CDaoWorkgroupFile
{
public:
    // The group whose members may create, rename and delete accounts.
    static constexpr const char* kAdminsGroup = "Admins";
    // Engine codes of the failures this class raises.
    static constexpr qint32 kInvalidAccount = 3029;
    static constexpr qint32 kNoPermission = 3033;
    static constexpr qint32 kNameExists = 3390;
    static constexpr qint32 kNotFound = 3265;
    static constexpr qint32 kCannotOpen = 3044;
    // The table of the failed logons of each name; a workgroup file from before it lacks it.
    static constexpr const char* kFailures = "logon_failures";

    // Creates a new workgroup file with the groups "Admins" and "Users" and no account (fails
    // when the file exists). The first account created in it becomes a member of "Admins".
    static void Create(const QString& path);

    // Opens an existing workgroup file. `hodiny` gives the present time the wait after failed
    // logons is measured by (the system clock when empty).
    explicit CDaoWorkgroupFile(const QString& path, CBoPrihlaseniPokusy::Hodiny hodiny = {});
    ~CDaoWorkgroupFile();
    CDaoWorkgroupFile(const CDaoWorkgroupFile&) = delete;
    CDaoWorkgroupFile& operator=(const CDaoWorkgroupFile&) = delete;

    // Compares a password with the account's stored one, counting nothing: a logon or a
    // password change asks through the count of failures (Logon, NewPassword).
    bool CheckPassword(const QString& user, const QString& password) const;
    // Logs on: raises kInvalidAccount unless the account exists with this password. The
    // failed logons of a name are counted in the file (beside the user's settings while the
    // file cannot be written); after a few of them each further attempt is refused, without
    // looking at the password, until the login's wait is over.
    void Logon(const QString& user, const QString& password);
    QString GetLoggedOnUser() const { return m_user; }

    // The account names in the order they were created.
    QStringList GetUsers() const;
    QStringList GetGroups() const;
    QStringList GetGroupsOfUser(const QString& user) const;

    // Account administration; needs a logged-on member of kAdminsGroup once any account exists.
    void CreateUser(const QString& name, const QString& personalId, const QString& password);
    void DeleteUser(const QString& name);
    void CreateGroup(const QString& name);
    void AddUserToGroup(const QString& user, const QString& group);
    // Changes an account's password; the old one must match, checked as a logon is.
    void NewPassword(const QString& user, const QString& oldPassword, const QString& newPassword);

    void BeginTrans();
    void CommitTrans();
    void Rollback();

private:
    // Raises kInvalidAccount for a wrong name or password or within the wait after failures.
    void checkLogon(const QString& user, const QString& password);
    void requireAdministrator() const;
    bool isMember(const QString& user, const QString& group) const;
    QString storedName(const QString& table, const QString& name) const;

    QString m_connectionName;
    QString m_path;
    QString m_user;
    CBoPrihlaseniPokusy::Hodiny m_hodiny;
};
