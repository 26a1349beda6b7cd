#include "app/CZulpas40DocPrepocty.h"

#include "app/CZulpas40Doc.h"
#include "forms/IFirPrepoctyDokument.h"
#include "payroll/core/CBoCasovyStav.h"

namespace {

class DokumentPrepocty : public IFirPrepoctyDokument
{
public:
    void ComputePracovnici(int flag) override
    {
        if (CZulpas40Doc* doc = CZulpas40Doc::GetDoc())
            doc->ComputePracovnici(flag);
    }
    void ComputePracovniciZmena(CAoPracPrepocet& pozadavek) override
    {
        if (CZulpas40Doc* doc = CZulpas40Doc::GetDoc())
            doc->ComputePracovniciZmena(CBoCasovyStav::GetFirmaId(), pozadavek);
    }
};

} // namespace

void RegisterFirPrepocty()
{
    static DokumentPrepocty prepocty;
    SetFirPrepoctyDokument(&prepocty);
}
