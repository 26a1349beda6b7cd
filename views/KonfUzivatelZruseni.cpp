#include "views/KonfUzivatelZruseni.h"

#include "db/CDaoZulpasDataPrihlaseni.h"
#include "forms/ZapisVTransakci.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoUzivatel.h"
#include "payroll/core/UzivatelNacteni.h"

KonfUzivatelZruseni::KonfUzivatelZruseni(CDaoZulpasDataPrihlaseni& data, CBoCasovyStav& stav,
                                         qint32 firma, qint32 prihlaseny)
    : m_data(data), m_stav(stav), m_firma(firma), m_prihlaseny(prihlaseny)
{
}

bool KonfUzivatelZruseni::NacistPrava(qint32 uzivatel, quint8& prava)
{
    // Reading a user sets the unit-owner filter from its rights: the logged-in user's filter
    // is put back, so that the lists keep showing what the logged-in user may see.
    CBoUzivatelHodnoty hodnoty;
    const int nalezen = NacistUzivatele(m_data, m_firma, uzivatel, hodnoty);
    m_data.SetOmezeniUtvar(m_stav.GetUzivatelRef().GetPrava(), m_prihlaseny);
    prava = hodnoty.uzivfunkce;
    return nalezen != 0;
}

bool KonfUzivatelZruseni::LzeZrusit(qint32 uzivatel)
{
    quint8 prava = 0;
    if (uzivatel == m_prihlaseny || !NacistPrava(uzivatel, prava))
        return false;
    return (prava & kPravoVedouci) == 0 || m_data.CountUzivateleRights(m_firma, kPravoVedouci) > 1;
}

KonfUzivatelZruseni::Vysledek KonfUzivatelZruseni::Zrusit(qint32 uzivatel,
                                                          const std::function<bool()>& potvrdit)
{
    if (uzivatel == m_prihlaseny)
        return kVlastni;
    quint8 prava = 0;
    if (!NacistPrava(uzivatel, prava))
        return kNeexistuje;
    if ((prava & kPravoVedouci) != 0 && m_data.CountUzivateleRights(m_firma, kPravoVedouci) <= 1)
        return kPosledniVedouci;
    // A user who works in another run keeps his row and his locks until that run ends.
    if (QString stanice; m_data.FindPrihlaseni(m_firma, uzivatel, stanice)) {
        m_zprava = QStringLiteral("Uživatele nelze zrušit, je právě přihlášen k firmě (%1). "
                                  "Zrušte ho, až práci s programem ukončí.")
                       .arg(stanice.isEmpty() ? QStringLiteral("stanice neuvedena") : stanice);
        return kPrihlasen;
    }
    if (!potvrdit())
        return kZamitnuto;
    ZapisVTransakci(m_stav, [&] {
        const quint8 vlastni = prava & (kPravoPersonalni | kPravoUcetni);
        // A personnel clerk or accountant who alone holds the right hands it to the managers.
        if ((prava & kPravaJina) == 0 && vlastni != 0 &&
            m_data.CountUzivateleRights(m_firma, vlastni) == 1)
            m_data.SetVedouciRights(m_firma, vlastni);
        if ((prava & kPravoUcetni) != 0 && (prava & kPravoVedouci) == 0)
            m_data.PrevedUtvaryUzivatele(m_firma, uzivatel, false);
        m_data.DeleteUzivatel(m_firma, uzivatel);
        return true;
    });
    return kZruseno;
}
