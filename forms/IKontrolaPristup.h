#pragma once

#include "forms/PomerZmenaAkce.h"

#include <QtGlobal>
#include <optional>

class CBoMzdyStroj;

// What the forms ask of the application about the logged-in user's access, without knowing the
// application: the view manager registers itself here when it is built.
class IKontrolaPristup
{
public:
    virtual ~IKontrolaPristup() = default;
    // Access to the active view: 0 full, 1 read-only, 3 denied.
    virtual int GetActiveViewAccess() const = 0;
    // Access to editing an existing month item of the employee open in `stroj` in the active
    // view: the view's, narrowed by the rights to the item's code and by a computed item.
    virtual int GetItemEditAccess(CBoMzdyStroj* stroj, quint8 odkud, quint16 kod, quint8 cislo,
                                  quint32 informace) const
    {
        Q_UNUSED(stroj);
        Q_UNUSED(odkud);
        Q_UNUSED(kod);
        Q_UNUSED(cislo);
        Q_UNUSED(informace);
        return GetActiveViewAccess();
    }
    // Access to the annual-settlement view of year `rok` for the employee open in `stroj`: the
    // view's, narrowed to the months in which the year's settlement may be prepared or changed.
    virtual int GetZuctovaniAccess(CBoMzdyStroj* stroj, quint16 rok) const
    {
        Q_UNUSED(stroj);
        Q_UNUSED(rok);
        return GetActiveViewAccess();
    }

    // ---- form windows ----
    // Whether a guided step sequence runs (the form views take their step help and keys).
    virtual bool IsGuidedStep() const { return false; }
    // Rebuilds the tool bar of the shown view after a form view has loaded its controls.
    virtual void RefreshViewToolbar() {}
    // Whether the document's guided sequence has ended (none runs), and its move to the next
    // step after a page of the sequence was saved.
    virtual bool IsGuidedSequenceEnded() const { return true; }
    virtual void AdvanceGuidedStep() {}
    // The step code of the running guided sequence ('d' and 'e' a new record, '4' an
    // existing employee found for the one being entered); 0 when none runs.
    virtual char GetGuidedStepCode() const { return 0; }
    // The 16-bit parameter of the active view (such as the year a page shows); 0 when none.
    virtual qint16 GetViewParam() const { return 0; }
    // While a print preview is open the main menu is greyed and the main window's bars are
    // hidden (false); true brings them back.
    virtual void EnableMainMenu(bool povolit) { Q_UNUSED(povolit); }
    // Asks the clerk what a saved change of a relation is to do ("Výběr akcí při změnách
    // poměru"); none when he cancels it or no window can ask. With the declaration form asked
    // for, it is shown after the form has finished saving.
    virtual std::optional<PomerZmenaVolba> VybratAkceZmenyPomeru(const PomerZmenaVstup& vstup)
    {
        Q_UNUSED(vstup);
        return std::nullopt;
    }
};

// The registered access source; none (full access) until the application registers one.
IKontrolaPristup* GetKontrolaPristup();
void SetKontrolaPristup(IKontrolaPristup* pristup);
// Whether the registered access source says a guided step sequence runs (none: no).
bool IsGuidedStepRunning();
// After a page of a guided sequence was saved: moves the document on to its next step.
void AdvanceGuidedStep();
