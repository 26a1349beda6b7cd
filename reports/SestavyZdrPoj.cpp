/*
 * Registers four report creators with the factory, each keyed by the name of the class it builds.
 * A creator works only when it is called: it then joins the code and parameters of that call with
 * the data service pointer stored at registration.
 */
#include "reports/SestavyZdrPoj.h"

#include "common/CAoSestParam.h"
#include "reports/CBoSestPrehlZdrPoj09.h"
#include "reports/CBoSestZadostNem.h"
#include "reports/CBoSestZdrPoj.h"
#include "reports/CBoSestZmenyZP.h"
#include "reports/CBoSestavyTovarna.h"

#include <QString>
#include <memory>

void RegisterSestavyZdrPoj(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy)
{
    // A null sestavy would go unnoticed at this point, since the lambda merely stores it; the
    // report's constructor would be the first to receive it.
    tovarna.Registrovat(QStringLiteral("CBoSestZdrPoj"),
                        [sestavy](int kod, const CAoSestParam& param) {
                            return std::make_unique<CBoSestZdrPoj>(kod, sestavy, param);
                        });
    tovarna.Registrovat(QStringLiteral("CBoSestPrehlZdrPoj09"),
                        [sestavy](int kod, const CAoSestParam& param) {
                            return std::make_unique<CBoSestPrehlZdrPoj09>(kod, sestavy, param);
                        });
    tovarna.Registrovat(QStringLiteral("CBoSestZadostNem"),
                        [sestavy](int kod, const CAoSestParam& param) {
                            return std::make_unique<CBoSestZadostNem>(kod, sestavy, param);
                        });
    tovarna.Registrovat(QStringLiteral("CBoSestZmenyZP"),
                        [sestavy](int kod, const CAoSestParam& param) {
                            return std::make_unique<CBoSestZmenyZP>(kod, sestavy, param);
                        });
}
