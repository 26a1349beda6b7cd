#include "app/CBoKLoginWiz.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoUzivatel.h"

bool CBoKLoginWiz::PrevzitPrihlaseni()
{
    if (m_stav.GetFirma() == 0 || m_stav.GetUzivatelRef().GetId() == 0)
        return false;
    m_firma = m_stav.GetFirma();
    m_uzivatel = m_stav.GetUzivatelRef().GetId();
    m_jmeno = m_stav.GetUzivatelRef().GetJmeno();
    m_heslo.clear();
    m_cekaHeslo = false;
    m_prihlasen = true;
    // The firm's session lock is the period state's; a later archive lets go of it.
    m_znovuZamknout = false;
    return true;
}
