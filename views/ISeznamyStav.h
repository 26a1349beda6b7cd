#pragma once

#include "ui/CZulpasListHost.h"
#include "views/CAoSeznamyRadek.h"

#include <QtGlobal>

class QWidget;

// The record a monthly list selects again after a rebuild: an item key (origin 100, code 0 and
// number 0 match anything), the relation number as second key and the first day of an
// absence (YYYYMMDD, 0 none).
class CSeznamyLokator : public CZulpasListLocator
{
public:
    static constexpr quint8 kBezPuvodu = 100;

    qint32 GetLookForId() const override { return 0; }
    bool IsEmpty() const { return kod == 0 && odkud == kBezPuvodu && cislo == 0; }
    void Set(const CAoSeznamyRadek& r, bool sPomerem)
    {
        kod = r.kod;
        odkud = r.odkud;
        cislo = r.cislo;
        klic2 = sPomerem ? quint16(r.pomer) : 0;
        datumOd = r.zacatek;
    }

    quint16 kod = 0;
    quint8 odkud = kBezPuvodu;
    quint8 cislo = 0;
    quint16 klic2 = 0;
    qint32 datumOd = 0;
};

// What the employee monthly lists need of the UI state and of the document beyond the list
// base: the view's parameter and record locator, the user's View-menu options of each list,
// the access answers, and the commands and refreshes that the document carries out.
class ISeznamyStav
{
public:
    virtual ~ISeznamyStav() = default;

    // The relation number the one-relation lists show.
    virtual qint16 GetViewParam() const = 0;
    // Keeps the relation a one-relation list shows when the stored one no longer exists.
    virtual void SetViewParamOf(int viewId, qint16 pomer) = 0;
    // The settings a list keeps for the program run (the average earnings list: its groups
    // and span); false when none are kept.
    virtual bool GetNastaveniSeznamu(int viewId, qint16& hodnota) const = 0;
    virtual void SetNastaveniSeznamu(int viewId, qint16 hodnota) = 0;
    virtual CSeznamyLokator GetLokator(int viewId) const = 0;
    virtual void SetLokator(int viewId, const CSeznamyLokator& lokator) = 0;
    // The list's option word: bits 1, 2 and 4 the cost-centre, activity and job-order columns.
    virtual quint16 GetVolbySloupcu(int viewId) const = 0;
    // Insert mode 0 (component menu), 1 (code) or 2 (mnemonic code).
    virtual int GetRezimVkladani(int viewId) const = 0;
    // Whether a delete asks first.
    virtual bool IsMazaniSDotazem(int viewId) const = 0;
    // The document runs in bulk-processing mode.
    virtual bool IsHromadne() const = 0;
    // The logged-in user's rights byte.
    virtual quint8 GetPrava() const = 0;
    // Access answers: 0 full, 3 denied.
    virtual int GetInsertAccess(quint16 kod, bool pane) const = 0;
    virtual int GetPomerInsertAccess(qint16 pomer, quint16 kod, bool pane) const = 0;
    virtual int GetEditAccess(const CAoSeznamyRadek& radek, bool pane) const = 0;
    virtual int GetDeleteAccess(const CAoSeznamyRadek& radek, bool pane) const = 0;
    // Offers the component menu of the list (insert mode 0) over `okno`; the code picked, 0
    // when none.
    virtual quint16 NabidniSlozky(int viewId, QWidget* okno) = 0;
    // Hands a command to the document's own command routing (the component-insert commands
    // 50000 + code); commands the document has no handler for do nothing.
    virtual void PrikazDokumentu(int prikaz) = 0;
    // The document's check before an item is deleted; non-zero stops the deletion (the check
    // shows its own message).
    virtual int KontrolaZruseni(int viewId, const CAoSeznamyRadek& radek) = 0;
    // Empties the engine's lists of warnings the user has confirmed.
    virtual void ResetAcceptedWarnings() = 0;
    // Refreshes every view of the document.
    virtual void UpdateAllViews() = 0;
    // The image of an icon resource in the document's image list; -1 none.
    virtual int GetImageIndex(int resourceId) const = 0;
};
