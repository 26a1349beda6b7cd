#pragma once

#include "forms/IKontrolaPristup.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace platform {
class SettingsStore;
}

class CBoMzdyStroj;
class IAppStavDokument;

// The UI state and view manager: which view is shown and in which mode, the views registered
// for the commands and their groups, the parameters handed to views, the views to return to,
// an object handed from a list to the form it opens, the wait-cursor count, the lists' column
// widths, and the user's access as the document answers it. It holds no window: the main
// frame follows it through the view-change hook.
class CUiAppStav : public IKontrolaPristup
{
public:
    enum Mode
    {
        kModeStep = 0,
        kModeBrowse = 1,
        kModeNew = 2,
        kModeEdit = 3,
        kModeReturn = 4
    };

    // One registered view: its id (the command that shows it), the group it belongs to, the
    // title string id, the run-time class the frame creates, and the relation number it shows.
    struct Registrace
    {
        int viewId = 0;
        int groupId = 0;
        int stringId = 0;
        QString viewClass;
        qint16 pomer = 0;
    };

    CUiAppStav();
    ~CUiAppStav() override;
    CUiAppStav(const CUiAppStav&) = delete;
    CUiAppStav& operator=(const CUiAppStav&) = delete;

    void SetDokument(IAppStavDokument* dokument) { m_pDokument = dokument; }
    // Called with the new view id after every switch (the frame shows it and rebuilds the bar).
    void SetViewChangedHook(std::function<void(int)> hook) { m_viewChanged = std::move(hook); }
    // Called with true when the wait cursor is to show, false when the previous one returns.
    void SetCursorHook(std::function<void(bool)> hook) { m_cursor = std::move(hook); }

    // Registration. A group id 0 makes the view its own group.
    void RegisterView(int viewId, int stringId, const QString& viewClass, int groupId = 0);
    // A command that shows a group of two forms: the display flags kept as the group's
    // parameter choose the form (0x02 without 0x01: the second, else the first).
    void RegisterGroupCommand(int prikaz, int groupId, int prvni, int druhy);
    // The second view of a group of two shown below `viewId`: set when `viewId` is the group's
    // first view and the group's display flags show both (0x01 and 0x02); else 0.
    int GetDruhyPohled(int viewId) const;
    bool IsGroupCommand(int prikaz) const { return m_groupCommands.contains(prikaz); }
    const Registrace* FindRegistrace(int viewId) const;
    // Every registered view, in the order of registration.
    const QList<Registrace>& GetRegistrace() const { return m_registrace; }
    // The registration of a view in a group; none when the view is not registered there.
    const Registrace* FindViewEntry(int groupId, int viewId) const;
    static bool IsMonthListView(int viewId);

    // The view of the current command or group; else the group's default view; 0 when none.
    int GetActiveView() const;
    int GetActiveCommand() const { return m_nCommand; }
    int GetActiveGroup() const { return m_nGroup; }
    // The top of the back stack; 0 when empty.
    int GetPreviousView() const;

    // Switches to a view (a registered view id) or to the current view of a group (flag 1, or
    // an id that is only a group). Nothing happens, and false is returned, when the shown view
    // may not be left or the id is unknown.
    bool SwitchView(int flag, int id);
    bool SwitchToView(int viewId) { return SwitchView(0, viewId); }
    // Shows the view without asking the shown one to be saved (a guided sequence that was
    // cancelled); 0 shows no view.
    void ShowViewWithoutSaving(int viewId) { ShowView(viewId); }
    void SetGroupView(int groupId, int viewId);
    // Asks the document whether the shown view may be left (it validates and saves it).
    bool CanLeaveView();
    // Back to the view on top of the back stack.
    bool GoBack();
    bool OpenForm(int viewId);
    bool OpenNewForm(int viewId);
    // Opens the form with the record's id in its locator, in edit mode.
    bool OpenEditForm(int viewId, qint32 recordId);
    // Shows a list with the record selected, in return mode; nothing is pushed.
    bool OpenReturnList(int viewId, qint32 recordId);
    void ClearBackStack() { m_zpet.clear(); }

    int GetViewMode() const { return m_nMode; }
    void SetViewMode(int mode) { m_nMode = mode; }
    bool IsStepMode() const { return m_nMode == kModeStep; }
    bool IsBrowseMode() const { return m_nMode == kModeBrowse; }
    bool IsNewMode() const { return m_nMode == kModeNew; }
    bool IsEditMode() const { return m_nMode == kModeEdit; }
    bool IsReturnMode() const { return m_nMode == kModeReturn; }
    // Reads the step code of the document's guided sequence and keeps it.
    char ReadStepCode();
    char GetStepCode() const { return m_stepCode; }
    bool IsNewRecordStep() const { return m_stepCode == 'd' || m_stepCode == 'e'; }

    // The 16-bit parameter of the active view: its own, else its group's; 0 when none.
    qint16 GetViewParam() const override;
    bool GetGroupParam(int groupId, qint16& param) const;
    void SetViewParam(int groupId, qint16 param) { m_groupParams.insert(groupId, param); }
    void SetViewParamOf(int viewId, qint16 param) { m_viewParams.insert(viewId, param); }
    void ClearViewParamOf(int viewId) { m_viewParams.remove(viewId); }
    void SetViewPomer(int viewId, qint16 pomer);
    void SetPendingObject(qint32 object) { m_pending = object; }
    // Returns the pending object and clears it.
    std::optional<qint32> TakePendingObject();

    // Access as the document answers it; 0 (full) without a document.
    int GetViewAccess(int viewId) const;
    int GetViewAccess() const { return GetViewAccess(GetActiveView()); }
    int GetInsertAccess(quint16 kod, bool flag) const;
    int GetPomerInsertAccess(qint16 pomer, CBoMzdyStroj* stroj, quint16 kod, bool pane) const;
    int GetEditAccess(qint16 pomer, CBoMzdyStroj* stroj, quint8 puvod, quint16 kod, quint8 poradi,
                      quint32 flags, bool pane) const;
    int GetDeleteAccess(qint16 pomer, CBoMzdyStroj* stroj, quint8 puvod, quint16 kod, quint8 poradi,
                        quint32 flags, bool pane) const;
    int GetKodEditAccess(quint16 kod, bool flag) const;
    int GetKodDeleteAccess(quint16 kod, bool flag) const;
    int GetListEditAccess() const;
    int GetListDeleteAccess() const;
    int GetActiveViewAccess() const override { return GetViewAccess(); }
    int GetItemEditAccess(CBoMzdyStroj* stroj, quint8 odkud, quint16 kod, quint8 cislo,
                          quint32 informace) const override
    {
        return GetEditAccess(0, stroj, odkud, kod, cislo, informace, false);
    }
    int GetZuctovaniAccess(CBoMzdyStroj* stroj, quint16 rok) const override;

    // Counted wait cursor: shown at the first Begin, the previous cursor back at the last End.
    void BeginWaitCursor();
    void EndWaitCursor();
    // Shows the wait cursor again after a dialog while the count is above 0.
    void RestoreWaitCursor();
    int GetWaitCursorCount() const { return m_nWait; }

    void SaveColumnWidths(int viewId, int count, const int* widths);
    // Stores the widths after moving width 0 to position 1.
    void SaveColumnWidthsSwapped(int viewId, int count, const int* widths);
    QList<int> GetColumnWidths(int viewId) const { return m_sirky.value(viewId); }
    void SaveColumnWidths(int viewId, const QList<int>& widths);
    // The widths of every list kept in the user's profile section `key` ("Settings"), one value
    // "SeznColumn_" + view id per view holding the count and 30 widths ("3,120,80,200,0,...,0"),
    // so that a list shows its columns as the user left them. A list keeps the widths of its
    // first 30 columns.
    static constexpr int kSirekSloupcu = 30;
    void LoadColumnWidths(const platform::SettingsStore& profil, const QString& key);
    void StoreColumnWidths(platform::SettingsStore& profil, const QString& key) const;

    // The program version as major x 100 + minor.
    static int GetVerze();

private:
    // Resolves the view the id stands for; 0 when unknown.
    int ResolveView(int flag, int id) const;
    void ShowView(int viewId);
    bool IsViewAllowed(int viewId) const;

    IAppStavDokument* m_pDokument = nullptr;
    std::function<void(int)> m_viewChanged;
    std::function<void(bool)> m_cursor;
    QList<Registrace> m_registrace;
    QHash<int, int> m_groupViews;
    int m_nCommand = 0;
    int m_nGroup = 0;
    int m_nMode = kModeBrowse;
    char m_stepCode = 'e';
    QList<int> m_zpet;
    QHash<int, qint16> m_viewParams;
    QHash<int, qint16> m_groupParams;
    struct SkupinaDvou
    {
        int groupId = 0;
        int prvni = 0;
        int druhy = 0;
    };
    QHash<int, SkupinaDvou> m_groupCommands;
    std::optional<qint32> m_pending;
    int m_nWait = 0;
    QHash<int, QList<int>> m_sirky;

    // ---- form windows ----
public:
    bool IsGuidedStep() const override { return IsStepMode(); }
    char GetGuidedStepCode() const override { return IsStepMode() ? GetStepCode() : 0; }
    bool IsGuidedSequenceEnded() const override;
    void AdvanceGuidedStep() override;
    // Called when a form view asks for its tool bar to be rebuilt (the frame sets it).
    void SetToolbarHook(std::function<void()> hook);
    void RefreshViewToolbar() override;
    // Called with false when the main menu is to be greyed and the bars hidden, with true when
    // they come back (the frame sets it).
    void SetMainMenuHook(std::function<void(bool)> hook);
    void EnableMainMenu(bool povolit) override;
    // Shows the choice of actions of a relation change (the frame sets it).
    using AkceZmenyPomeruHook =
        std::function<std::optional<PomerZmenaVolba>(const PomerZmenaVstup&)>;
    void SetAkceZmenyPomeruHook(AkceZmenyPomeruHook hook);
    std::optional<PomerZmenaVolba> VybratAkceZmenyPomeru(const PomerZmenaVstup& vstup) override;

private:
    std::function<void()> m_toolbar;
    std::function<void(bool)> m_mainMenu;
    AkceZmenyPomeruHook m_akceZmenyPomeru;
};

// The one UI state of the program run, built on first use; the forms ask it for the access.
CUiAppStav& GetAppStav();
