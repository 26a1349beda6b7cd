#include "reports/SestavyZdrPoj.h"

#include "common/CAoSestParam.h"
#include "reports/CBoSestZdrPoj.h"
#include "reports/CBoSestavyTovarna.h"

#include <QString>
#include <memory>

void RegisterSestavyZdrPoj(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy)
{
    tovarna.Registrovat(QStringLiteral("CBoSestZdrPoj"),
                        [sestavy](int kod, const CAoSestParam& param) {
                            return std::make_unique<CBoSestZdrPoj>(kod, sestavy, param);
                        });
}
