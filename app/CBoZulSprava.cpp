/*
 * Carries out the administration of firms, users and report access for the logged-in user. The
 * changing operations first ask GetPristup, which reads the rights from m_stav, and on refusal
 * return 3 before m_data is touched. When allowed, they pass the change on to m_data, mostly under
 * the current firm of m_stav, and return 0.
 */
#include "app/CBoZulSprava.h"

#include "app/CBoLoginSluzby.h"
#include "db/CBoHesloUzivatele.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoUzivatel.h"

CBoZulSprava::CBoZulSprava(CDaoZulpasDataPrihlaseni& data, const CBoCasovyStav& stav,
                           CBoLoginZpravy* zpravy)
    : m_data(data), m_stav(stav), m_zpravy(zpravy)
{
}

// The returned function captures this object, so it must not be called after the object is gone.
std::function<bool(int)> CBoZulSprava::zeptat() const
{
    return [this](int otazka) { return m_zpravy && m_zpravy->AskQuestion(otazka); };
}

int CBoZulSprava::GetPristup() const
{
    // Other bits do not matter: rights 0x05 give 0x04 and full access, rights 0x03 give 0 and
    // refusal.
    const quint8 prava = m_stav.GetUzivatelRef().GetPrava();
    return (prava & kPravoVedouci) != 0 ? kPristupPlny : kPristupOdepren;
}

int CBoZulSprava::NovaFirma(const QString& nazev, const QString& rejstrik, qint32 verze,
                            quint16 cisloPrac, qint32& id)
{
    id = 0;
    if (GetPristup() != kPristupPlny)
        return kPristupOdepren;
    id = m_data.InsertFirma(nazev, rejstrik, verze, cisloPrac);
    return kPristupPlny;
}

int CBoZulSprava::NovyUzivatel(CDaoZulpasDataPrihlaseni::NovyUzivatel uzivatel, qint32& id)
{
    id = 0;
    if (GetPristup() != kPristupPlny)
        return kPristupOdepren;
    // The caller's password, serial and question function are overwritten here; the parameter is a
    // copy, so the caller's own record stays as it was.
    uzivatel.heslo = CBoHesloUzivatele::Vytvorit(QString());
    uzivatel.serial = m_stav.GetSerialNum();
    uzivatel.zeptat = zeptat();
    id = m_data.InsertUzivatel(uzivatel);
    return kPristupPlny;
}

int CBoZulSprava::UlozitPrava(qint32 uzivatel, quint8 funkce, qint32 funkceOmez, qint32 funkceEdit,
                              qint32 funcfgOmez, qint32 funcfgEdit)
{
    if (GetPristup() != kPristupPlny)
        return kPristupOdepren;
    m_data.SaveUzivatelPrava(m_stav.GetFirma(), uzivatel, funkce, funkceOmez, funkceEdit,
                             funcfgOmez, funcfgEdit);
    return kPristupPlny;
}

int CBoZulSprava::SmazatUzivatele(qint32 uzivatel)
{
    // An administrator's own id is refused too, with the same code 3 as missing rights.
    if (GetPristup() != kPristupPlny || uzivatel == m_stav.GetUzivatelRef().GetId())
        return kPristupOdepren;
    m_data.DeleteUzivatel(m_stav.GetFirma(), uzivatel);
    return kPristupPlny;
}

int CBoZulSprava::UlozitPristupSestavy(quint16 kodLst, quint8 trideni,
                                       const std::vector<qint32>& pridani,
                                       const std::vector<qint32>& odebrani)
{
    if (GetPristup() != kPristupPlny)
        return kPristupOdepren;
    m_data.SaveSestavaUzivatele(kodLst, trideni, pridani, odebrani);
    return kPristupPlny;
}
