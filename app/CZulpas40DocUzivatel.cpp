#include "app/CBoLoginSluzby.h"
#include "app/CZulpas40Doc.h"
#include "db/CDaoZulpasData.h"

namespace {

// "Přihlášený uživatel byl mezitím z firmy odstraněn, ..."
constexpr int kDocUzivatelOdstranen = 15882;

} // namespace

bool CZulpas40Doc::OdmitnoutOdstranenehoUzivatele() const
{
    if (!m_data->IsPrihlasenyOdstranen())
        return false;
    if (m_pLoginZpravy)
        m_pLoginZpravy->ShowMessage(kDocUzivatelOdstranen);
    return true;
}
