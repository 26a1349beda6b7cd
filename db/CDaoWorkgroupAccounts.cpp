#include "db/CDaoWorkgroupAccounts.h"

#include "db/CDaoException.h"
#include "db/CDaoWorkgroupFile.h"
#include "db/DaoErrorReport.h"

#include <QStringList>
#include <memory>

int CDaoWorkgroupAccounts::ChangePassword(const QString& user, const QString& oldPassword,
                                          const QString& newPassword)
{
    std::unique_ptr<CDaoWorkgroupFile> workgroup;
    try {
        workgroup = std::make_unique<CDaoWorkgroupFile>(m_systemDbPath);
        workgroup->Logon(user, oldPassword);
    } catch (const CDaoException& exception) {
        ReportDaoError(exception);
        return 0;
    }
    int result = 0;
    try {
        workgroup->BeginTrans();
        const QStringList users = workgroup->GetUsers();
        for (const QString& name : users) {
            if (name.toUpper() == user.toUpper()) {
                workgroup->NewPassword(name, oldPassword, newPassword);
                result = 1;
            }
        }
        workgroup->CommitTrans();
    } catch (const CDaoException& exception) {
        ReportDaoError(exception);
        return 0;
    }
    return result;
}

int CDaoWorkgroupAccounts::RenameUser(const QString& adminUser, const QString& adminPassword,
                                      const QString& oldName, const QString& password,
                                      const QString& newName)
{
    std::unique_ptr<CDaoWorkgroupFile> workgroup;
    try {
        workgroup = std::make_unique<CDaoWorkgroupFile>(m_systemDbPath);
        workgroup->Logon(adminUser, adminPassword);
    } catch (const CDaoException&) {
        return 1; // no workgroup in use: the caller keeps the new name
    }
    int result = 0;
    try {
        workgroup->BeginTrans();
        // The first account of either name decides: the new name met first means there is
        // nothing to do; the old name met first is renamed, and a new name taken further on
        // then fails the account's creation, which refuses the rename.
        QString found;
        bool taken = false;
        for (const QString& name : workgroup->GetUsers()) {
            const QString upper = name.toUpper();
            if (upper == newName.toUpper()) { // also a change of letter case only
                taken = true;
                break;
            }
            if (upper == oldName.toUpper()) {
                found = name;
                break;
            }
        }
        if (taken) {
            result = 1;
        } else if (!found.isEmpty()) {
            try {
                const QStringList groups = workgroup->GetGroupsOfUser(found);
                workgroup->CreateUser(newName, newName, password);
                for (const QString& group : groups)
                    workgroup->AddUserToGroup(newName, group);
                workgroup->DeleteUser(found);
            } catch (const CDaoException&) {
                workgroup->Rollback();
                return 0;
            }
            result = 1;
        }
        workgroup->CommitTrans();
    } catch (const CDaoException& exception) {
        ReportDaoError(exception);
        return 0;
    }
    return result;
}
