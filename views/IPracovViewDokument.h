#pragma once

#include "common/CAoColViewPrac.h"
#include "ui/CZulpasListHost.h"

#include <QList>
#include <QtGlobal>
#include <vector>

class CBoDatabaseCache;

// What the employee selection list needs of the document and the UI state beyond the list
// base: the employee-row cache and its sort kind, the user's rights, the five user columns,
// the bulk processing, the accepted warnings, the view switches and the refresh. The document
// implements it; the list does the rest through the payroll engine and the period state.
class IPracovViewDokument : public CZulpasListHost
{
public:
    // The document's employee rows, in display order with the current entry.
    virtual CBoDatabaseCache& GetVyber() = 0;
    // The sort kind of the employee selection ("Tridit", 0 to 5).
    virtual int GetTridit() const = 0;
    // The logged-in user's rights byte.
    virtual quint8 GetPrava() const = 0;
    // The access of the commands that change employees' data, asked where they run: 0 full,
    // 1 read-only, 3 none.
    virtual int GetZapisPristup() const = 0;
    // Whether the unit is one of the user's own (always for a user of every unit).
    virtual bool IsUtvarUzivatele(qint32 utvar) const = 0;
    // Tells the user that the rights do not allow the command.
    virtual void OdmitnoutPrikaz() = 0;
    // User column `index` (0 to 4); one without a variable id when none is defined.
    virtual CAoColViewPrac GetSloupec(int index) const = 0;
    // What the user ended "Definice sloupců" with.
    enum class KonecSloupcu
    {
        Zruseno,     // cancelled: the columns are as they were
        Ulozeno,     // confirmed
        Aktualizace, // confirmed, then the columns' values are to be computed again
        Prepocet     // confirmed, then the listed employees' month is to be computed again
    };
    // Lets the user define the five columns.
    virtual KonecSloupcu DefinovatSloupce() { return KonecSloupcu::Zruseno; }
    // Computes the month in use again for each of the employees (ids without sign), under a
    // progress window; those outside the user's units are left alone.
    virtual void PrepocitatPracovniky(const std::vector<qint32>& pracovnici)
    {
        Q_UNUSED(pracovnici);
    }
    // Empties both lists of warnings the user has already confirmed.
    virtual void ResetAcceptedWarnings() = 0;
    // The bulk processing is active with the kind that starts from the employee list (3).
    virtual bool IsHromadneZVyberu() const = 0;
    // Runs the bulk processing from the current entry; 0 when no component matched.
    virtual int RunHromadneZpracovani() = 0;
    // The registration mode of a view under a command (5: the view shows one relation); -1
    // when it is not registered there.
    virtual int GetViewEntryMode(int command, int viewId) const = 0;
    virtual void SetViewPomer(int viewId, qint16 pomer) = 0;
    // Shows the view as the main frame's command would.
    virtual void ShowView(int viewId) = 0;
    // Stores the column widths of the view in data-column order.
    virtual void SaveColumnWidths(int viewId, const QList<int>& widths) = 0;
    // Refreshes every view of the document.
    virtual void UpdateAllViews() = 0;
    // Begins and ends the wait cursor.
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
};
