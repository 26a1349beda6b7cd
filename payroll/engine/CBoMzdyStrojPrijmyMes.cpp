// The payroll engine's monthly taxable-income rows of the open employee (PRIJMY_MES).

#include "common/CAoObdobiInline.h"
#include "payroll/core/CBoMzdyStroj.h"

#include <algorithm>
#include <iterator>

// Keeps the list m_prijmyMes, one row per month code and payer. SetPrijemMes turns fourteen
// amounts into a row: all zeros erase it, anything else goes through InsertPrijemMes, which finds
// or makes the row in IsAfter order. The finders return end() when nothing matches, and the year
// search stops at the first row of that year for the payer.
CBoMzdyStroj::PrijemMesPos CBoMzdyStroj::FindPrijemMesRok(quint16 rok, quint8 platce)
{
    return std::find_if(m_prijmyMes.begin(), m_prijmyMes.end(), [&](const CAoPrijmyMesS& r) {
        return GetRokFromKod(r.mesic) == rok && r.cislo_platce == platce;
    });
}

CBoMzdyStroj::PrijemMesPos CBoMzdyStroj::FindPrijemMes(quint16 mesic, quint8 platce)
{
    return std::find_if(m_prijmyMes.begin(), m_prijmyMes.end(), [&](const CAoPrijmyMesS& r) {
        return r.mesic == mesic && r.cislo_platce == platce;
    });
}

void CBoMzdyStroj::SetPrijemMes(quint16 mesic, quint8 platce, const std::array<qint32, 14>& castky)
{
    const bool nuly = std::all_of(castky.begin(), castky.end(), [](qint32 c) { return c == 0; });
    if (nuly) {
        const PrijemMesPos pos = FindPrijemMes(mesic, platce);
        if (pos != m_prijmyMes.end())
            m_prijmyMes.erase(pos);
        return;
    }
    CAoPrijmyMesS radek;
    radek.mesic = mesic;
    radek.cislo_platce = platce;
    // The row may be an existing one with old amounts, so all fourteen fields are assigned. Their
    // order in castky is the contract with UlozPrijmyMes.
    CAoPrijmyMesS& r = *InsertPrijemMes(radek);
    r.nez_prijem = castky[0];
    r.nez_pojistne = castky[1];
    r.zal_prijem = castky[2];
    r.zal_pojistne = castky[3];
    r.zaloha = castky[4];
    r.sraz_prijem = castky[5];
    r.sraz_pojistne = castky[6];
    r.srazka = castky[7];
    r.popl_sleva = castky[8];
    r.popl_bonus = castky[9];
    r.deti_sleva = castky[10];
    r.deti_bonus = castky[11];
    r.penzppr = castky[12];
    r.kzivppr = castky[13];
}

void CBoMzdyStroj::RemovePrijemMes(PrijemMesPos pos, bool prepocitat)
{
    // With end() nothing is erased, yet the requested recalculation still runs.
    if (pos != m_prijmyMes.end())
        m_prijmyMes.erase(pos);
    if (prepocitat)
        PrepocetDane();
}

CBoMzdyStroj::PrijemMesPos CBoMzdyStroj::InsertPrijemMes(const CAoPrijmyMesS& radek)
{
    PrijemMesPos misto = m_prijmyMes.begin();
    while (misto != m_prijmyMes.end() && !misto->IsAfter(radek))
        ++misto;
    CAoPrijmyMesS novy = radek;
    const CAoPrijmyMesS* soused = misto != m_prijmyMes.begin() ? &*std::prev(misto) : nullptr;
    novy.NastavPlatce(soused);
    // An equal month and payer returns the row already there, its amounts untouched, so no
    // duplicate arises. The test follows NastavPlatce because it reads the payer of novy.
    if (soused && soused->mesic == novy.mesic && soused->cislo_platce == novy.cislo_platce)
        return std::prev(misto);
    return m_prijmyMes.insert(misto, novy);
}
