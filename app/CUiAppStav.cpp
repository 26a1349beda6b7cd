/*
 * Keeps the application's navigation state: which views are registered, which one is active, the
 * way back, the form mode, view parameters, the wait cursor and column widths. A request to show a
 * view is resolved from a view, group or command id, checked against the user's rights, and the
 * active view is saved before ShowView records the new one and notifies the document and the
 * callback. Questions about access are passed on to the document; without one they answer 0.
 * GetAppStav holds the shared instance and registers it as the access check.
 */
#include "app/CUiAppStav.h"

#include "app/CZulpasItem.h"
#include "app/IAppStavDokument.h"
#include "platform/SettingsStore.h"

#include <QStringList>
#include <algorithm>
#include <utility>

namespace {

constexpr int kAppStavMonthLists[] = {44085, 44133, 44134, 44135, 44140, 44141, 44510};

} // namespace

CUiAppStav::CUiAppStav() = default;

// The registration is cleared only when it points to this object, so destroying another instance
// leaves the shared one registered.
CUiAppStav::~CUiAppStav()
{
    if (GetKontrolaPristup() == this)
        SetKontrolaPristup(nullptr);
}

// The first registration of an id wins and later ones are ignored. Group 0 puts the view in a
// group of its own: view 500 with group 0 gets group 500.
void CUiAppStav::RegisterView(int viewId, int stringId, const QString& viewClass, int groupId)
{
    if (FindRegistrace(viewId))
        return;
    m_registrace.append({viewId, groupId == 0 ? viewId : groupId, stringId, viewClass, 0});
}

// The result points into m_registrace, so do not keep it across a RegisterView call, which may
// move the entries.
const CUiAppStav::Registrace* CUiAppStav::FindRegistrace(int viewId) const
{
    for (const Registrace& registrace : m_registrace)
        if (registrace.viewId == viewId)
            return &registrace;
    return nullptr;
}

const CUiAppStav::Registrace* CUiAppStav::FindViewEntry(int groupId, int viewId) const
{
    const Registrace* registrace = FindRegistrace(viewId);
    return registrace && registrace->groupId == groupId ? registrace : nullptr;
}

bool CUiAppStav::IsMonthListView(int viewId)
{
    for (int id : kAppStavMonthLists)
        if (id == viewId)
            return true;
    return false;
}

// When the last command is not a registered view, the group decides; flag 1 makes ResolveView read
// the number as a group before a view.
int CUiAppStav::GetActiveView() const
{
    if (FindRegistrace(m_nCommand))
        return m_nCommand;
    return ResolveView(1, m_nGroup);
}

int CUiAppStav::GetPreviousView() const
{
    return m_zpet.isEmpty() ? 0 : m_zpet.last();
}

void CUiAppStav::RegisterGroupCommand(int prikaz, int groupId, int prvni, int druhy)
{
    m_groupCommands.insert(prikaz, {groupId, prvni, druhy});
}

// Returns 0 when nothing fits. A group command takes precedence over a view or group with the same
// number, whatever the flag.
int CUiAppStav::ResolveView(int flag, int id) const
{
    if (id == 0)
        return 0;
    if (const auto skupina = m_groupCommands.constFind(id); skupina != m_groupCommands.cend()) {
        qint16 param = 0;
        const quint8 priznaky = GetGroupParam(skupina->groupId, param) ? quint8(param & 0xFF) : 0;
        // Bit 0x02 without 0x01 chooses the second view: 0x02 gives druhy, while 0x00, 0x01 and
        // 0x03 give prvni. A group without a parameter counts as 0x00.
        return (priznaky & 0x02) != 0 && (priznaky & 0x01) == 0 ? skupina->druhy : skupina->prvni;
    }
    if (flag == 0 && FindRegistrace(id))
        return id;
    // A group: the view last shown in it, else the view that carries the group's id, else the
    // first registered in it.
    const int shown = m_groupViews.value(id, 0);
    // The remembered view is checked again because SetGroupView stores an id without checking that
    // it belongs to the group.
    if (shown != 0 && FindViewEntry(id, shown))
        return shown;
    if (FindViewEntry(id, id))
        return id;
    for (const Registrace& registrace : m_registrace)
        if (registrace.groupId == id)
            return registrace.viewId;
    // Reached with a flag other than 0 when no view has this id as its group; a view registered in
    // another group is then still found by its own id.
    return flag != 0 && FindRegistrace(id) ? id : 0;
}

// Returns the companion of a group command's first view when both bits 0x01 and 0x02 are set, else
// 0. With 0x02 alone ResolveView already shows the second view in place of the first.
int CUiAppStav::GetDruhyPohled(int viewId) const
{
    for (const SkupinaDvou& skupina : m_groupCommands) {
        if (skupina.prvni != viewId)
            continue;
        qint16 param = 0;
        const quint8 priznaky = GetGroupParam(skupina.groupId, param) ? quint8(param & 0xFF) : 0;
        if ((priznaky & 0x03) == 0x03)
            return skupina.druhy;
    }
    return 0;
}

bool CUiAppStav::SwitchView(int flag, int id)
{
    const int viewId = ResolveView(flag, id);
    // CanLeaveView comes last because it saves the active view; an unknown or denied target must
    // not cause a save.
    if (viewId == 0 || !IsViewAllowed(viewId) || !CanLeaveView())
        return false;
    ShowView(viewId);
    return true;
}

bool CUiAppStav::IsViewAllowed(int viewId) const
{
    // A view the user's rights deny is not shown, whoever asks for it.
    return GetViewAccess(viewId) != 3;
}

// The state is set before anyone is notified, so a listener that asks for the active view gets the
// new one. An unregistered id becomes its own group.
void CUiAppStav::ShowView(int viewId)
{
    const Registrace* registrace = FindRegistrace(viewId);
    m_nCommand = viewId;
    m_nGroup = registrace ? registrace->groupId : viewId;
    m_groupViews.insert(m_nGroup, viewId);
    if (m_pDokument)
        m_pDokument->NotifyViewChanged(viewId);
    if (m_viewChanged)
        m_viewChanged(viewId);
}

void CUiAppStav::SetGroupView(int groupId, int viewId)
{
    m_groupViews.insert(groupId, viewId);
}

bool CUiAppStav::CanLeaveView()
{
    if (GetActiveView() == 0 || !m_pDokument)
        return true;
    return m_pDokument->SaveActiveView();
}

bool CUiAppStav::GoBack()
{
    // The save is tried before the entry is taken off, so a refused save keeps the way back
    // intact.
    if (m_zpet.isEmpty() || !CanLeaveView())
        return false;
    ShowView(m_zpet.takeLast());
    return true;
}

bool CUiAppStav::OpenForm(int viewId)
{
    // The current view is read before ShowView replaces it, and put on the stack after all checks
    // have passed. From view 100, opening 200 stores 100, and GoBack then shows 100.
    const int current = GetActiveView();
    const int target = ResolveView(0, viewId);
    if (target == 0 || !IsViewAllowed(target) || !CanLeaveView())
        return false;
    if (current != 0)
        m_zpet.append(current);
    ShowView(target);
    return true;
}

bool CUiAppStav::OpenNewForm(int viewId)
{
    // The mode is set before the form opens, so that it is in force during the notifications, and
    // put back if the form does not open.
    const int mode = m_nMode;
    m_nMode = kModeNew;
    if (OpenForm(viewId))
        return true;
    m_nMode = mode;
    return false;
}

bool CUiAppStav::OpenEditForm(int viewId, qint32 recordId)
{
    // The form reads its locator when it is shown.
    GetZulpasItem().SetLookForId(viewId, recordId);
    const int mode = m_nMode;
    m_nMode = kModeEdit;
    if (OpenForm(viewId))
        return true;
    m_nMode = mode;
    return false;
}

bool CUiAppStav::OpenReturnList(int viewId, qint32 recordId)
{
    const int mode = m_nMode;
    m_nMode = kModeReturn;
    GetZulpasItem().SetLookForId(viewId, recordId);
    // SwitchView, unlike OpenForm, adds nothing to the way back.
    if (SwitchView(0, viewId))
        return true;
    m_nMode = mode;
    return false;
}

// Without a document the last code read is returned.
char CUiAppStav::ReadStepCode()
{
    if (m_pDokument)
        m_stepCode = m_pDokument->GetStepCode();
    return m_stepCode;
}

bool CUiAppStav::IsGuidedSequenceEnded() const
{
    return !m_pDokument || m_pDokument->IsStepSequenceEnded();
}

void CUiAppStav::AdvanceGuidedStep()
{
    if (m_pDokument)
        m_pDokument->AdvanceStep();
}

// The view's own parameter takes precedence over the group's, even when it is 0; with neither the
// result is 0.
qint16 CUiAppStav::GetViewParam() const
{
    const int viewId = GetActiveView();
    const auto it = m_viewParams.constFind(viewId);
    if (it != m_viewParams.constEnd())
        return *it;
    qint16 param = 0;
    GetGroupParam(m_nGroup, param);
    return param;
}

// On false `param` is left untouched, so callers set their default beforehand.
bool CUiAppStav::GetGroupParam(int groupId, qint16& param) const
{
    const auto it = m_groupParams.constFind(groupId);
    if (it == m_groupParams.constEnd())
        return false;
    param = *it;
    return true;
}

void CUiAppStav::SetViewPomer(int viewId, qint16 pomer)
{
    int skupina = 0;
    for (Registrace& registrace : m_registrace)
        if (registrace.viewId == viewId) {
            registrace.pomer = pomer;
            skupina = registrace.groupId;
        }
    // RegisterView replaces group 0 by the view's id, so 0 here means that the view was not found.
    if (skupina == 0)
        return;
    // Every view of the relation's group shows the relation recorded: they read it as their
    // parameter, so a second relation's row opens that relation, not the first. The group's own
    // parameter keeps the display marks of its relation forms.
    for (const Registrace& registrace : m_registrace)
        if (registrace.groupId == skupina)
            m_viewParams.insert(registrace.viewId, pomer);
}

// Hands the pending object over once; a second call returns nothing until another is set.
std::optional<qint32> CUiAppStav::TakePendingObject()
{
    return std::exchange(m_pending, std::nullopt);
}

int CUiAppStav::GetViewAccess(int viewId) const
{
    return m_pDokument ? m_pDokument->GetViewAccess(viewId) : 0;
}

int CUiAppStav::GetZuctovaniAccess(CBoMzdyStroj* stroj, quint16 rok) const
{
    return m_pDokument ? m_pDokument->GetZuctovaniAccess(stroj, rok) : 0;
}

int CUiAppStav::GetInsertAccess(quint16 kod, bool flag) const
{
    return m_pDokument ? m_pDokument->GetInsertAccess(kod, flag) : 0;
}

int CUiAppStav::GetPomerInsertAccess(qint16 pomer, CBoMzdyStroj* stroj, quint16 kod,
                                     bool pane) const
{
    return m_pDokument ? m_pDokument->GetPomerInsertAccess(pomer, stroj, kod, pane) : 0;
}

int CUiAppStav::GetEditAccess(qint16 pomer, CBoMzdyStroj* stroj, quint8 puvod, quint16 kod,
                              quint8 poradi, quint32 flags, bool pane) const
{
    return m_pDokument ? m_pDokument->GetEditAccess(pomer, stroj, puvod, kod, poradi, flags, pane)
                       : 0;
}

int CUiAppStav::GetDeleteAccess(qint16 pomer, CBoMzdyStroj* stroj, quint8 puvod, quint16 kod,
                                quint8 poradi, quint32 flags, bool pane) const
{
    return m_pDokument ? m_pDokument->GetDeleteAccess(pomer, stroj, puvod, kod, poradi, flags, pane)
                       : 0;
}

int CUiAppStav::GetKodEditAccess(quint16 kod, bool flag) const
{
    return m_pDokument ? m_pDokument->GetKodEditAccess(kod, flag) : 0;
}

int CUiAppStav::GetKodDeleteAccess(quint16 kod, bool flag) const
{
    return m_pDokument ? m_pDokument->GetKodDeleteAccess(kod, flag) : 0;
}

int CUiAppStav::GetListEditAccess() const
{
    return m_pDokument ? m_pDokument->GetListEditAccess() : 0;
}

int CUiAppStav::GetListDeleteAccess() const
{
    return m_pDokument ? m_pDokument->GetListDeleteAccess() : 0;
}

// Calls nest: the cursor is switched on by the first and off by the matching last EndWaitCursor.
// After two begins and one end it stays on.
void CUiAppStav::BeginWaitCursor()
{
    if (m_nWait++ == 0 && m_cursor)
        m_cursor(true);
}

void CUiAppStav::EndWaitCursor()
{
    // An end without a begin is ignored; otherwise the count would no longer match later pairs.
    if (m_nWait == 0)
        return;
    if (--m_nWait == 0 && m_cursor)
        m_cursor(false);
}

// Sets the cursor again during a wait without changing the count, so no further EndWaitCursor is
// needed.
void CUiAppStav::RestoreWaitCursor()
{
    if (m_nWait > 0 && m_cursor)
        m_cursor(true);
}

namespace {
const QString kPrefixSirek = QStringLiteral("SeznColumn_");
} // namespace

void CUiAppStav::SaveColumnWidths(int viewId, int count, const int* widths)
{
    QList<int> sirky;
    for (int i = 0; i < count; ++i)
        sirky.append(widths[i]);
    SaveColumnWidths(viewId, sirky);
}

void CUiAppStav::SaveColumnWidths(int viewId, const QList<int>& widths)
{
    m_sirky.insert(viewId, widths.mid(0, kSirekSloupcu));
}

// Reads values named by the prefix and the view id, holding a count and then the widths.
// "3,80,120,60,0" gives 80, 120, 60; the count keeps the padding zeros out. Malformed names or
// counts are skipped, and views not in the profile keep their widths.
void CUiAppStav::LoadColumnWidths(const platform::SettingsStore& profil, const QString& key)
{
    for (const QString& nazev : profil.valueNames(key)) {
        if (!nazev.startsWith(kPrefixSirek))
            continue;
        bool cislo = false;
        const int viewId = nazev.mid(kPrefixSirek.size()).toInt(&cislo);
        if (!cislo || viewId <= 0)
            continue;
        const QStringList casti = profil.readText(key, nazev).split(u',');
        const int pocet = casti.value(0).trimmed().toInt(&cislo);
        if (!cislo || pocet <= 0)
            continue;
        QList<int> sirky;
        for (int i = 1; i < casti.size() && sirky.size() < std::min(pocet, kSirekSloupcu); ++i) {
            const int s = casti[i].trimmed().toInt(&cislo);
            // A bad width ends the list but keeps those before it: "3,80,x,60" gives just 80,
            // since skipping x would move 60 to the wrong column.
            if (!cislo || s < 0)
                break;
            sirky.append(s);
        }
        if (!sirky.isEmpty())
            m_sirky.insert(viewId, sirky);
    }
}

void CUiAppStav::StoreColumnWidths(platform::SettingsStore& profil, const QString& key) const
{
    for (auto it = m_sirky.cbegin(); it != m_sirky.cend(); ++it) {
        QStringList text{QString::number(it.value().size())};
        // Missing widths are written as 0, so the text has kSirekSloupcu widths after the count,
        // which tells how many are real.
        for (int i = 0; i < kSirekSloupcu; ++i)
            text << QString::number(it.value().value(i, 0));
        profil.setText(key, kPrefixSirek + QString::number(it.key()), text.join(u','));
    }
}

void CUiAppStav::SaveColumnWidthsSwapped(int viewId, int count, const int* widths)
{
    SaveColumnWidths(viewId, count, widths);
    QList<int>& sirky = m_sirky[viewId];
    // The first two columns change places: 80, 120, 60 is kept as 120, 80, 60. A single width
    // stays as it is.
    if (sirky.size() > 1)
        sirky.move(0, 1);
}

int CUiAppStav::GetVerze()
{
#ifdef ZULPAS_VERSION
    // Major times 100 plus minor: "9.02" gives 902. Further parts are ignored and a missing minor
    // counts as 0, so "9" gives 900.
    const QStringList casti = QString::fromLatin1(ZULPAS_VERSION).split(u'.');
    const int major = casti.value(0).toInt();
    const int minor = casti.value(1).toInt();
    return major * 100 + minor;
#else
    return 0;
#endif
}

CUiAppStav& GetAppStav()
{
    static CUiAppStav stav;
    // The static initializer registers the instance on the first call only, so later calls do not
    // override an access check set in the meantime.
    static const bool registrovano = [] {
        SetKontrolaPristup(&stav);
        return true;
    }();
    Q_UNUSED(registrovano);
    return stav;
}
