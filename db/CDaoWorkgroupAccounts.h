#pragma once

#include <QString>

// The user accounts of a desktop data set's workgroup file: a password change and the rename
// of a user (kept in its groups). Failures are shown with the database-error dialog.
class CDaoWorkgroupAccounts
{
public:
    explicit CDaoWorkgroupAccounts(QString systemDbPath) : m_systemDbPath(std::move(systemDbPath))
    {
    }

    // 1 when the user's password was changed, else 0.
    int ChangePassword(const QString& user, const QString& oldPassword, const QString& newPassword);
    // 1 when the user now has the new name (also when the name was taken already or no
    // workgroup is in use), else 0.
    int RenameUser(const QString& adminUser, const QString& adminPassword, const QString& oldName,
                   const QString& password, const QString& newName);

private:
    QString m_systemDbPath;
};
