#include "app/CBoZulKonverze.h"

#include "db/CDaoZulpasData.h"
#include "db/upgrade/CKonverzeAccessDB.h"
#include "db/upgrade/UpgradeDatabase.h"

namespace {

// The login shows the upgrade's questions and messages; the steps' information window has
// nothing to show over the login's own window yet.
class KonverzeLoginZpravy : public CKonverzeZpravy
{
public:
    explicit KonverzeLoginZpravy(CBoLoginZpravy& zpravy) : m_zpravy(zpravy) {}
    bool AskQuestion(int id) override { return m_zpravy.AskQuestion(id); }
    void ShowMessage(int id, const QStringList& hodnoty) override
    {
        m_zpravy.ShowMessage(id, hodnoty);
    }
    void ShowProgress(const QString&, const QString&) override {}

private:
    CBoLoginZpravy& m_zpravy;
};

// What the stored value carries above the version (the flag of a test program's data).
constexpr qint32 kKonverzePriznak = 10000;

} // namespace

bool CBoZulKonverze::UpgradeDatabase(CDaoZulpasData& data, CBoLoginZpravy& zpravy, int ulozenaVerze,
                                     int verzeProgramu, bool zeptat)
{
    const qint32 ulozena = qMax(data.ReadDatabaseVersion(), 0);
    KonverzeLoginZpravy okno(zpravy);
    return ::UpgradeDatabase(data.GetDatabase(), ulozenaVerze, verzeProgramu, zeptat, okno,
                             ulozena - ulozena % kKonverzePriznak);
}
