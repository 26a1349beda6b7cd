/*
 * Fills the report factory with creators for printed certificates, so that a report can be built
 * later from a class name, a code and the run's parameters. One template writes the creators of
 * the reports named here; two further groups add their own through the functions called last. The
 * data service pointer is only handed on and is not dereferenced here.
 */
#include "reports/SestavyPotvrzeni.h"

#include "common/CAoSestParam.h"
#include "reports/CBoSestCistProUvery.h"
#include "reports/CBoSestNemDavky.h"
#include "reports/CBoSestOznamZPS.h"
#include "reports/CBoSestPotOsr111.h"
#include "reports/CBoSestPotVpTehMat.h"
#include "reports/CBoSestPotvDavSSP.h"
#include "reports/CBoSestPotvUP.h"
#include "reports/CBoSestPotvrz313.h"
#include "reports/CBoSestPotvrzPojisteni.h"
#include "reports/CBoSestPrijmySSP.h"
#include "reports/CBoSestPrijmySSPnbu.h"
#include "reports/CBoSestavyTovarna.h"

#include <memory>

namespace {

// The name and the type are given separately and the compiler does not compare them: a name paired
// with the wrong type would still compile and build a different report.
template <class Sestava>
void registrovatPotvrzeni(CBoSestavyTovarna& tovarna, const char* trida, CDBSestavy* sestavy)
{
    // The lambda captures sestavy as a plain pointer without owning it, so the data service must
    // still exist whenever a creator runs.
    tovarna.Registrovat(QString::fromLatin1(trida), [sestavy](int kod, const CAoSestParam& param) {
        return std::make_unique<Sestava>(kod, sestavy, param);
    });
}

} // namespace

void RegisterSestavyPotvrzeni(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy)
{
    registrovatPotvrzeni<CBoSestPotvrz313>(tovarna, "CBoSestPotvrz313", sestavy);
    registrovatPotvrzeni<CBoSestPriloh313>(tovarna, "CBoSestPriloh313", sestavy);
    registrovatPotvrzeni<CBoSestPotvUP>(tovarna, "CBoSestPotvUP", sestavy);
    registrovatPotvrzeni<CBoSestCistProUvery>(tovarna, "CBoSestCistProUvery", sestavy);
    registrovatPotvrzeni<CBoSestPotOsr111>(tovarna, "CBoSestPotOsr111", sestavy);
    registrovatPotvrzeni<CBoSestPotVpTehMat>(tovarna, "CBoSestPotVpTehMat", sestavy);
    registrovatPotvrzeni<CBoSestPotvrzZP>(tovarna, "CBoSestPotvrzZP", sestavy);
    registrovatPotvrzeni<CBoSestPotvrzSP>(tovarna, "CBoSestPotvrzSP", sestavy);
    registrovatPotvrzeni<CBoSestPotvDavSSPMes>(tovarna, "CBoSestPotvDavSSPMes", sestavy);
    registrovatPotvrzeni<CBoSestPotvDavSSPCtvrt>(tovarna, "CBoSestPotvDavSSPCtvrt", sestavy);
    registrovatPotvrzeni<CBoSestPotvDavSSPRoky>(tovarna, "CBoSestPotvDavSSPRoky", sestavy);
    registrovatPotvrzeni<CBoSestPrijmySSP>(tovarna, "CBoSestPrijmySSP", sestavy);
    registrovatPotvrzeni<CBoSestPrijSSPctvrt>(tovarna, "CBoSestPrijSSPctvrt", sestavy);
    registrovatPotvrzeni<CBoSestPrijSSPmes>(tovarna, "CBoSestPrijSSPmes", sestavy);
    registrovatPotvrzeni<CBoSestPrijmySSPnbu>(tovarna, "CBoSestPrijmySSPnbu", sestavy);
    RegisterSestavyNemDavky(tovarna, sestavy);
    RegisterSestavaOznamZPS(tovarna, sestavy);
}
