/*
 * Stores the open employee's insurer and assignment account in the month GetPracMes gives, and
 * moves the guided entry on through m_stav once the month has accepted the values. A refusal
 * returns false before any recomputation or step.
 */
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"

#include <QString>

namespace {

// The guided new-employee sequence goes on after the health insurer: 3 to 4, 63 to 64.
void socPojPosunPoPojistovne(quint8& stav)
{
    if (stav == 3)
        stav = 4;
    else if (stav == 63)
        stav = 64;
}

} // namespace

void CBoMzdyStroj::GetCisloPojistence(QString& cislo, bool prvni, CBoPracMes* dany)
{
    // Cleared first, so that without a month the caller gets an empty text, not its old one.
    cislo.clear();
    if (const CBoPracMes* mesic = GetPracMes(prvni, dany))
        mesic->GetCisloPojistenceSoc(cislo);
}

bool CBoMzdyStroj::SetZarazeniUcet(const QString& cislo, qint32 urad)
{
    CBoPracMes* mesic = GetPracMes();
    return mesic && mesic->SetZarazeniUcet(cislo, urad);
}

bool CBoMzdyStroj::SetZarazeniUcetKrok(const QString& cislo, qint32 urad)
{
    if (!SetZarazeniUcet(cislo, urad))
        return false;
    // Only a sequence standing at 4 moves on; in another state the account is stored and m_stav
    // stays.
    if (m_stav == 4)
        m_stav = 5;
    return true;
}

bool CBoMzdyStroj::SetZdravPoj(qint32 pojistovna, const QString& cislo, bool cizinec, bool prepocet)
{
    CBoPracMes* mesic = GetPracMes();
    if (!mesic || !mesic->SetZdrPoj(pojistovna, cislo, cizinec))
        return false;
    if (prepocet)
        PrepocetDane(mesic);
    // Outside 3 and 63 this leaves the state alone, so the same call serves later edits.
    socPojPosunPoPojistovne(m_stav);
    return true;
}

bool CBoMzdyStroj::SetZdravPojZmena(qint32 pojistovna, const QString& cislo, bool cizinec,
                                    bool tentoMesic, bool prepocet)
{
    CBoPracMes* mesic = GetPracMes();
    if (!mesic || !mesic->SetZmenaZdrPoj(pojistovna, cislo, cizinec, tentoMesic))
        return false;
    if (prepocet)
        PrepocetDane(mesic);
    socPojPosunPoPojistovne(m_stav);
    return true;
}
