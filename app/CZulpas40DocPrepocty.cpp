/*
 * Forwards each recomputation request to the document found open at that moment, and answers true
 * when there is none.
 */
#include "app/CZulpas40DocPrepocty.h"

#include "app/CZulpas40Doc.h"
#include "forms/IFirPrepoctyDokument.h"

namespace {

class DokumentPrepocty : public IFirPrepoctyDokument
{
public:
    bool ComputePracovnici(int flag) override
    {
        CZulpas40Doc* doc = CZulpas40Doc::GetDoc();
        return !doc || doc->ComputePracovnici(flag);
    }
    bool ComputePracovniciZmena(CAoPracPrepocet& pozadavek) override
    {
        CZulpas40Doc* doc = CZulpas40Doc::GetDoc();
        return !doc || doc->ComputePracovniciZmena(doc->GetKontext().GetFirmaId(), pozadavek);
    }
};

} // namespace

void RegisterFirPrepocty()
{
    // Static, so the address handed over stays valid after the function returns.
    static DokumentPrepocty prepocty;
    SetFirPrepoctyDokument(&prepocty);
}
