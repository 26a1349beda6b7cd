#pragma once

#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>
#include <optional>

class CAoObdobi;
class QWidget;

// What the parameter lists (tariffs, currencies and countries) ask of the open document and
// the UI state: the refresh of every view, the record locator of a view, the user's access,
// the import dialog, the recomputation of all employees and the folder of the exchange files.
// The document implements it; the window tests hand a small one of their own.
class IParamSeznamDokument
{
public:
    // The import file and the validity range the clerk chose; either end may be empty.
    struct ImportVolba
    {
        QString cesta;
        COleDateTime od;
        COleDateTime doDatum;
    };

    virtual ~IParamSeznamDokument() = default;

    virtual void UpdateAllViews() = 0;
    virtual void SetLookForId(int viewId, qint32 id) = 0;
    virtual void SetLookForText(int viewId, const QString& text, qint32 id) = 0;
    // 0 full, 1 read-only, 3 denied.
    virtual int GetInsertAccess() const = 0;
    virtual int GetEditAccess() const = 0;
    virtual int GetDeleteAccess() const = 0;
    // The access of the configuration forms: 3 in a read-only past period, else 0 for a user
    // with the administration right and 1 for any other.
    virtual int GetKonfigPristup() const = 0;
    // The parameter the UI state keeps for a view group (a list's display mode).
    virtual void SetGroupParam(int groupId, qint16 param) = 0;
    // The import file named in the import wizard of kind `druh` (without its archive page): 5
    // a text file, 6 a rate list's text file, 3 a DBF table, the last two with the validity
    // range the clerk typed; none unless the clerk finished it.
    virtual std::optional<ImportVolba> VybratImportPruvodcem(QWidget* parent, int druh) = 0;
    // The folder of the exchange files, ending with a separator; empty when not set.
    virtual QString GetArchivSlozka() const = 0;
    // Every employee of the firm computed again (flag as the document's recomputation takes).
    virtual void ComputePracovnici(int flag) = 0;
    // Every employee computed again from the month on after a change of the configuration;
    // false when the clerk cancelled the run, which has then told him which employees it kept.
    virtual bool ComputePracovniciZmena(const CAoObdobi& od) = 0;
    // The firm's tables read again after data changed under them.
    virtual void ReloadFirma() = 0;
    // The document's index of a list icon (its resource number).
    virtual int GetImageIndex(int resourceId) const = 0;
    // Empties both of the engine's lists of warnings the clerk has accepted, so that an import's
    // recomputation asks them again.
    virtual void ResetAcceptedWarnings() = 0;
};
