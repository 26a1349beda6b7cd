#pragma once

#include <QtGlobal>

class CBoMzdyStroj;

// What the view manager asks of the document: whether the shown view may be left, the step code
// of a guided sequence, and the user's access (0 full, 1 read-only, 3 denied) to views and to
// the items of the lists.
class IAppStavDokument
{
public:
    virtual ~IAppStavDokument() = default;

    // Validates and saves the active view; false keeps it shown.
    virtual bool SaveActiveView() = 0;
    virtual char GetStepCode() const = 0;
    virtual void NotifyViewChanged(int viewId) = 0;

    virtual int GetViewAccess(int viewId) const = 0;
    virtual int GetInsertAccess(quint16 kod, bool flag) const = 0;
    virtual int GetPomerInsertAccess(qint16 pomer, CBoMzdyStroj* stroj, quint16 kod,
                                     bool pane) const = 0;
    virtual int GetEditAccess(qint16 pomer, CBoMzdyStroj* stroj, quint8 puvod, quint16 kod,
                              quint8 poradi, quint32 flags, bool pane) const = 0;
    virtual int GetDeleteAccess(qint16 pomer, CBoMzdyStroj* stroj, quint8 puvod, quint16 kod,
                                quint8 poradi, quint32 flags, bool pane) const = 0;
    virtual int GetKodEditAccess(quint16 kod, bool flag) const = 0;
    virtual int GetKodDeleteAccess(quint16 kod, bool flag) const = 0;
    virtual int GetListEditAccess() const = 0;
    virtual int GetListDeleteAccess() const = 0;
    // The annual-settlement view of year `rok` for the employee open in `stroj`.
    virtual int GetZuctovaniAccess(CBoMzdyStroj* stroj, quint16 rok) const
    {
        Q_UNUSED(stroj);
        Q_UNUSED(rok);
        return 0;
    }
    // The guided sequence: whether it has ended, and the move to its next step code.
    virtual bool IsStepSequenceEnded() const { return true; }
    virtual char AdvanceStep() { return 0; }
};
