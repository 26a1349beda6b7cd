/*
 * Keeps the logged-in user held in memory in step with the database while a firm is open. A user
 * removed from the firm is refused, changed rights or a withdrawn unit are taken over together
 * with the selection and the views, and a new name is saved first and then copied to memory.
 */
#include "app/CBoLoginSluzby.h"
#include "app/CBoZulSprava.h"
#include "app/CUiAppStav.h"
#include "app/CZulpas40Doc.h"
#include "app/ZulFirmaStav.h"
#include "db/CDaoZulpasDataCasti.h"
#include "db/CDaoZulpasDataPrihlaseni.h"
#include "db/CDaoZulpasDataZaklad.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/core/CBoUzivatel.h"

namespace {

// "Přihlášený uživatel byl mezitím z firmy odstraněn, ..."
constexpr int kDocUzivatelOdstranen = 15882;
// "Přístupová práva přihlášeného uživatele byla mezitím snížena, ..."
constexpr int kDocPravaSnizena = 15884;
// "Útvar, se kterým přihlášený uživatel pracoval, mu byl mezitím odebrán. ..."
constexpr int kDocUtvarOdebran = 16991;
constexpr int kPohledVyberPracovniku = 44132;

} // namespace

bool CZulpas40Doc::OdmitnoutOdstranenehoUzivatele() const
{
    if (!DataCast<CDaoZulpasDataPrihlaseni>(m_data.get())->IsPrihlasenyOdstranen())
        return false;
    // The refusal stands even when there is nobody to show the message.
    if (m_pLoginZpravy)
        m_pLoginZpravy->ShowMessage(kDocUzivatelOdstranen);
    return true;
}

// Returns true only when a change was taken over; unreadable rights or a failed reload leave the
// open employee and the views alone.
bool CZulpas40Doc::PrevzitZmenenaPrava()
{
    if (!m_data || !m_stav || m_stav->GetFirma() == 0)
        return false;
    auto& data = *DataCast<CDaoZulpasDataPrihlaseni>(m_data.get());
    CBoUzivatel& uzivatel = m_stav->GetUzivatelRef();
    // Copied before the user is loaded again, so that old and new rights can still be compared.
    const quint8 stara = uzivatel.GetPrava();
    const std::optional<quint8> nova = data.ReadPrihlasenaPrava();
    if (!nova)
        return false;
    // A unit taken from a user kept to his own units holds him as lowered rights do.
    const bool odebranUtvar = data.IsVlastniUtvarOdebran();
    if (*nova == stara && !odebranUtvar)
        return false;
    if (LoadUzivatelId(data, m_stav->GetFirma(), uzivatel.GetId(), *m_stav) == 0)
        return false;
    const bool snizena = CDaoZulpasDataPrihlaseni::IsPravaSnizena(stara, *nova);
    if (snizena || odebranUtvar) {
        // Whose the units are now decides which employee stays open.
        DataCast<CDaoZulpasDataFirma>(m_data.get())->LoadUtvarCache(m_stav->GetFirma());
        if (m_pLoginZpravy)
            m_pLoginZpravy->ShowMessage(snizena ? kDocPravaSnizena : kDocUtvarOdebran);
        CBoMzdyStroj& stroj = m_stav->GetMzdyStrojRef();
        const CBoPracMes* mesic = stroj.IsOtevren() ? stroj.GetPracMes() : nullptr;
        // Judged after the reload, by the new rights. Without a month row the unit can't be
        // checked and the write access alone decides.
        if (stroj.IsOtevren() &&
            (GetZapisPracovnikuPristup() != 0 || (mesic && !IsUtvarUzivatele(mesic->GetUtvar())))) {
            stroj.ResetPracovnik();
            // Left without saving, because the user may no longer write this employee.
            m_appStav.ShowViewWithoutSaving(kPohledVyberPracovniku);
        }
    }
    NacistVyber();
    UpdateAllViews();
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
    // Memory changes only once the write has succeeded, so a refused name never shows.
    uzivatel.SetJmeno(jmeno, prijmeni);
    return true;
}
