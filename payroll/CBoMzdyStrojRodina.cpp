// The payroll engine's family members and relief subjects of the open employee.

#include "db/CDaoZulpasData.h"
#include "payroll/CBoCasovyStav.h"
#include "payroll/CBoMzdyStroj.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int kRodinaPouzita = 15040;

// The declaration items that name a member: child, student, mortgage and spouse.
bool rodinaKodClena(quint16 kod)
{
    return kod == 2 || kod == 6 || kod == 7 || kod == 50;
}

// Whether a stored relief item of the employee names the member; the database then keeps
// its row, whatever the engine's list says.
bool rodinaVPolozkachDane(qint32 pracovnik, const CAoRodinaS& clen)
{
    const CBoCasovyStav* stav = CBoCasovyStav::GetCasovyStav();
    if (!stav || !CBoCasovyStav::GetData() || pracovnik <= 0)
        return false;
    return CBoCasovyStav::GetData()->CountDanRodina(CBoCasovyStav::GetFirmaId(), pracovnik, clen) >
           0;
}

} // namespace

CBoMzdyStroj::RodinaPos CBoMzdyStroj::FindPolozkaId(quint16 cislo_prisl)
{
    return std::find_if(m_rodina.begin(), m_rodina.end(), [cislo_prisl](const CAoRodinaS& c) {
        return c.cislo_prisl == cislo_prisl;
    });
}

CBoMzdyStroj::RodinaPos CBoMzdyStroj::AddRodina(const CAoRodinaS& clen)
{
    CAoRodinaS novy = clen;
    novy.PriradCislo(m_rodina.empty() ? nullptr : &m_rodina.back());
    const RodinaPos existujici = FindPolozkaId(novy.cislo_prisl);
    if (existujici != m_rodina.end())
        return existujici;
    RodinaPos misto = m_rodina.begin();
    while (misto != m_rodina.end() && misto->cislo_prisl < novy.cislo_prisl)
        ++misto;
    return m_rodina.insert(misto, novy);
}

int CBoMzdyStroj::CanDeleteReliefItem(RodinaPos pos)
{
    if (pos == m_rodina.end())
        return 0;
    const qint16 cislo = qint16(pos->cislo_prisl);
    for (const CAoDanRok& danRok : m_danRoky)
        for (const CAoProhlaseniPolozka& polozka : danRok.polozky)
            if (rodinaKodClena(polozka.kod) && polozka.cislo_prisl == cislo)
                return kRodinaPouzita;
    return rodinaVPolozkachDane(m_pracovnikId, *pos) ? kRodinaPouzita : 0;
}

int CBoMzdyStroj::DeleteReliefItem(RodinaPos pos, bool prepocitat, bool kontrola)
{
    if (pos == m_rodina.end())
        return 0;
    if (kontrola) {
        const int vysledek = CanDeleteReliefItem(pos);
        if (vysledek != 0)
            return vysledek;
    } else if (rodinaVPolozkachDane(m_pracovnikId, *pos)) {
        // The save could not delete the row; dropping the member here would only hide it.
        return kRodinaPouzita;
    }
    m_rodina.erase(pos);
    if (prepocitat)
        PrepocetDane();
    return 0;
}
