#include "reports/SestavyCssz.h"

#include "reports/CBoSestOznamSocp.h"
#include "reports/CBoSestPrehlSocp.h"
#include "reports/CBoSestSlevaSP.h"
#include "reports/CBoSestavyTovarna.h"

#include <memory>

namespace {

template <class Sestava>
void registrovat(CBoSestavyTovarna& tovarna, const char* trida, CDBSestavy* sestavy)
{
    tovarna.Registrovat(QString::fromLatin1(trida), [sestavy](int kod, const CAoSestParam& param) {
        return std::make_unique<Sestava>(kod, sestavy, param);
    });
}

} // namespace

void RegisterSestavyCssz(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy)
{
    registrovat<CBoSestPrehlSocp>(tovarna, "CBoSestPrehlSocp", sestavy);
    registrovat<CBoSestOznamSocp>(tovarna, "CBoSestOznamSocp", sestavy);
    registrovat<CBoSestSlevaSP>(tovarna, "CBoSestSlevaSP", sestavy);
    registrovat<CBoSestMSlevaSP>(tovarna, "CBoSestMSlevaSP", sestavy);
}
