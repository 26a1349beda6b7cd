/*
 * Gives the report factory the creators of the pay slip and payout reports. Four are written out
 * here and keyed by class name; two helper functions add their reports to the same factory with
 * the same data service.
 */
#include "reports/SestavyVyplatnic.h"

#include "reports/CBoSestPraxe.h"
#include "reports/CBoSestPrehVyuctFin.h"
#include "reports/CBoSestRekap.h"
#include "reports/CBoSestVyplListSez.h"
#include "reports/CBoSestVyplListina.h"
#include "reports/CBoSestVyplatniListky.h"
#include "reports/CBoSestavyTovarna.h"

void RegisterSestavyVyplatnic(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy)
{
    // Every run of the lambda makes a fresh report owned by the returned unique_ptr. The reports
    // share only the data service, through a pointer that is not owned and has to stay valid as
    // long as the creators are used.
    tovarna.Registrovat(QStringLiteral("CBoSestVyplListina"),
                        [sestavy](int kod, const CAoSestParam& param) {
                            return std::make_unique<CBoSestVyplListina>(kod, sestavy, param);
                        });
    tovarna.Registrovat(QStringLiteral("CBoSestVyplListSez"),
                        [sestavy](int kod, const CAoSestParam& param) {
                            return std::make_unique<CBoSestVyplListSez>(kod, sestavy, param);
                        });
    tovarna.Registrovat(QStringLiteral("CBoSestVyplatniListky"),
                        [sestavy](int kod, const CAoSestParam& param) {
                            return std::make_unique<CBoSestVyplatniListky>(kod, sestavy, param);
                        });
    tovarna.Registrovat(QStringLiteral("CBoSestRekap"),
                        [sestavy](int kod, const CAoSestParam& param) {
                            return std::make_unique<CBoSestRekap>(kod, sestavy, param);
                        });
    RegisterSestavyPraxe(tovarna, sestavy);
    RegisterSestavyPrehVyuctFin(tovarna, sestavy);
}
