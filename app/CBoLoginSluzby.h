#pragma once

#include "platform/StringTable.h"

#include <QDir>
#include <QString>
#include <QStringList>

class CAoZulRegData;
class CDaoZulpasData;

// How the login tells the user something: a message by its string id with the values of its
// placeholders. The window side shows it in a message box; headless callers record it.
class CBoLoginZpravy
{
public:
    virtual ~CBoLoginZpravy() = default;
    virtual void ShowMessage(int id, const QStringList& hodnoty = {}) = 0;
    // The same for a report of success: shown with the information icon, not as a warning.
    virtual void ShowInformation(int id, const QStringList& hodnoty = {})
    {
        ShowMessage(id, hodnoty);
    }
    // A warning about a file the program wrote (an import's log): the format of string `id`
    // with the file's path for its "%s", in the window that offers to open the file.
    virtual void ShowMessageFile(int id, const QString& cesta)
    {
        ShowMessage(
            0, {platform::tr(id).replace(QStringLiteral("%s"), QDir::toNativeSeparators(cesta))});
    }
    // A Yes/No question by its string id; true for Yes.
    virtual bool AskQuestion(int id) = 0;
};

// The upgrade of an older database and the step after it, done by the upgrade of the data.
class CBoZulUpgrade
{
public:
    virtual ~CBoZulUpgrade() = default;
    // Brings the database (opened under the owner account) from the stored version to the
    // program's, asking and telling the user through `zpravy`; false when it was not upgraded.
    virtual bool UpgradeDatabase(CDaoZulpasData& data, CBoLoginZpravy& zpravy, int ulozenaVerze,
                                 int verzeProgramu, bool zeptat) = 0;
    // Whether the user stopped the last upgrade midway (the data set keeps the version of its
    // last link finished).
    virtual bool UpgradeZastaven() const { return false; }
    // The firm's part of an upgrade after the login; its result.
    virtual int RunPostUpgrade(CDaoZulpasData& data, qint32 verzeFirmy, int verzeProgramu,
                               bool releaseVerze) = 0;
    // Before the data set is opened: a data set registered with an older desktop database file
    // is taken into a data set of this program, which its registration names from then on;
    // false when the login cannot go on (the user declined, or the takeover failed, told).
    virtual bool PrevzitStarySoubor(CAoZulRegData&, CBoLoginZpravy&, int) { return true; }
};

// Used while this program has no upgrade of older data: nothing can be upgraded.
class CBoZulBezUpgrade : public CBoZulUpgrade
{
public:
    bool UpgradeDatabase(CDaoZulpasData&, CBoLoginZpravy&, int, int, bool) override
    {
        return false;
    }
    int RunPostUpgrade(CDaoZulpasData&, qint32, int, bool) override { return 0; }
};
