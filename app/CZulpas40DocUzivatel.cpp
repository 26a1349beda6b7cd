#include "app/CBoLoginSluzby.h"
#include "app/CBoZulSprava.h"
#include "app/CZulpas40Doc.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataZaklad.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoUzivatel.h"

namespace {

// "Přihlášený uživatel byl mezitím z firmy odstraněn, ..."
constexpr int kDocUzivatelOdstranen = 15882;

} // namespace

bool CZulpas40Doc::OdmitnoutOdstranenehoUzivatele() const
{
    if (!DataCast<CDaoZulpasDataPrihlaseni>(m_data.get())->IsPrihlasenyOdstranen())
        return false;
    if (m_pLoginZpravy)
        m_pLoginZpravy->ShowMessage(kDocUzivatelOdstranen);
    return true;
}

bool CZulpas40Doc::UlozitJmenoPrihlaseneho(const QString& jmeno, const QString& prijmeni)
{
    if (!m_data || !m_stav || OdmitnoutOdstranenehoUzivatele())
        return false;
    CBoUzivatel& uzivatel = m_stav->GetUzivatelRef();
    if (CBoZulSprava(*DataCast<CDaoZulpasDataPrihlaseni>(m_data.get()), *m_stav)
            .UlozitJmenoUzivatele(uzivatel.GetId(), jmeno, prijmeni) != CBoZulSprava::kPristupPlny)
        return false;
    uzivatel.SetJmeno(jmeno, prijmeni);
    return true;
}
