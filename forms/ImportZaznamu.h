#pragma once

#include "common/CAoParamDDX.h"
#include "common/CAoVeta.h"
#include "forms/CAoImportLog.h"
#include "forms/CAoKontrolaData.h"
#include "forms/KontrolaKody.h"

#include <QString>
#include <vector>

// The headless import of one kind of exchange record through its form controller. Every
// record is loaded and checked before anything is stored, so that a refused record never
// leaves the firm half-imported: a refused record goes to the log with its results and its
// line ("řádek N", counted from `prvniRadek`), the accepted ones are saved afterwards in the
// file's order, each loaded again over what the records before it stored; a record refused
// then, or one the data layer fails to write (it has shown why), is logged with its line too.
// Returns the number of records refused or not written. Each controller works in `kontext`.
//
// `Wiz` is a controller with the constructor (owner, id, exchange parameters), LoadFromVeta,
// Validate and Save.
template <class Wiz>
int ImportovatZaznamy(const std::vector<CAoVeta>& vety, CAoImportLog& log,
                      const CBoFormKontext& kontext, int prvniRadek = 1)
{
    struct Prijaty
    {
        const CAoVeta* veta = nullptr;
        int radek = 0;
    };
    std::vector<Prijaty> prijate;
    int odmitnute = 0;
    int radek = prvniRadek;
    for (const CAoVeta& veta : vety) {
        Wiz wiz(nullptr, 0, CAoParamKontextDDX(CAoParamDDX(), kontext));
        wiz.LoadFromVeta(veta);
        if (wiz.WriteLog(wiz.Validate(1), log, {}) != 0) {
            log.WriteChyba(QStringLiteral("řádek %1").arg(radek));
            ++odmitnute;
        } else {
            prijate.push_back({&veta, radek});
        }
        ++radek;
    }
    for (const Prijaty& prijaty : prijate) {
        // Loaded again over what the earlier records stored, as a record-by-record import
        // would: a name the file brings twice makes one row, not two. Its warnings were
        // logged by the check.
        Wiz wiz(nullptr, 0, CAoParamKontextDDX(CAoParamDDX(), kontext));
        wiz.LoadFromVeta(*prijaty.veta);
        const int kod = wiz.Validate(1);
        if (IsKodChyba(kod)) {
            QString text;
            wiz.GetMessageText(text, kod, {});
            log.WriteChyba(text);
        }
        if (IsKodChyba(kod) || wiz.Save(1) != 0) {
            log.WriteChyba(QStringLiteral("řádek %1").arg(prijaty.radek));
            ++odmitnute;
        }
    }
    return odmitnute;
}
