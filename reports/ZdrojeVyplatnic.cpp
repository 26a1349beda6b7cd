/*
 * Registers with the source factory, under numeric data codes, the functions that create the
 * payroll report sources. Most come from one template, which builds a source from the three inputs
 * its constructor takes; the recapitulation sources register themselves, and the deductions source
 * has a creator of its own.
 */
#include "reports/ZdrojeVyplatnic.h"

#include "reports/CBoZdrojMzdList.h"
#include "reports/CBoZdrojPrac.h"
#include "reports/CBoZdrojRekap.h"
#include "reports/CBoZdrojSrazky.h"
#include "reports/CBoZdrojVyplListina.h"
#include "reports/CBoZdrojVyplListky.h"
#include "reports/CBoZdrojZalohy.h"
#include "reports/CBoZdrojeTovarna.h"

namespace {

// The lambda captures nothing: all a source needs arrives in v at the time of the call.
template <class Zdroj> CBoZdrojeTovarna::Tvurce tvurce()
{
    return [](const CBoZdrojeTovarna::Vstup& v) -> std::unique_ptr<CBoZdroj> {
        return std::make_unique<Zdroj>(v.sestavy, v.param, v.definice);
    };
}

} // namespace

void RegisterZdrojeVyplatnic(CBoZdrojeTovarna& tovarna)
{
    // One source class serves two codes, so both registrations are needed for it to be found under
    // either.
    tovarna.Register(CBoZdrojVyplListky::kKodListky, tvurce<CBoZdrojVyplListky>());
    tovarna.Register(CBoZdrojVyplListky::kKodPotvrzeni, tvurce<CBoZdrojVyplListky>());
    tovarna.Register(CBoZdrojVyplListina::kKodListina, tvurce<CBoZdrojVyplListina>());
    tovarna.Register(CBoZdrojVyplListina::kKodPrazdna, tvurce<CBoZdrojVyplListina>());
    tovarna.Register(CBoZdrojZalohy::kKod, tvurce<CBoZdrojZalohy>());
    tovarna.Register(CBoZdrojMzdList::kKod, tvurce<CBoZdrojMzdList>());
    tovarna.Register(CBoZdrojPrac::kKod, tvurce<CBoZdrojPrac>());
    RegisterZdrojeRekapitulace(tovarna);
    // Written out because this constructor also takes v.chyby, which tvurce does not pass.
    tovarna.Register(
        CBoZdrojSrazky::kKod, [](const CBoZdrojeTovarna::Vstup& v) -> std::unique_ptr<CBoZdroj> {
            return std::make_unique<CBoZdrojSrazky>(v.sestavy, v.param, v.definice, v.chyby);
        });
}
