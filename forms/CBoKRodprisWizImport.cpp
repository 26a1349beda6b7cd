// A child with its tax relief read from an exchange record: the family record and the months
// of its item in the taxpayer's declaration of the record's year.

#include "common/CAoDanRok.h"
#include "common/CAoProhlaseniPolozka.h"
#include "common/CAoRodinaS.h"
#include "common/CAoVeta.h"
#include "common/Datum.h"
#include "common/VetaPole.h"
#include "forms/CBoKRodprisWiz.h"
#include "payroll/core/CBoMzdyStroj.h"

#include <algorithm>

namespace {

// The declaration's item of a child.
constexpr quint16 kRodprisKodDite = 2;

} // namespace

void CBoKRodprisWiz::ImportVeta(CBoMzdyStroj& stroj, CAoDanRok& rok, const CAoObdobi& obdobi,
                                const CAoVeta& veta, const CAoImportParam* param)
{
    // The child is the employee's child of the record's birth number, else a new one.
    const QString rodneCislo = veta.value(4);
    const auto pos =
        std::find_if(stroj.m_rodina.begin(), stroj.m_rodina.end(), [&](const CAoRodinaS& r) {
            return (r.pomer == CAoRodinaS::kDite || r.pomer == CAoRodinaS::kDiteZtpp) &&
                   r.rodcislo_ico == rodneCislo;
        });
    const CAoRodinaS* rodina = pos == stroj.m_rodina.end() ? nullptr : &*pos;
    const CAoProhlaseniPolozka* polozka =
        rodina ? rok.FindPolozkaKod2(kRodprisKodDite, qint16(rodina->cislo_prisl)) : nullptr;
    InitProhlaseni(polozka, rodina, CAoRodinaS::kDite,
                   rok.rok == obdobi.rok ? obdobi : CAoObdobi(1, rok.rok));
    // The clerk's switches guard the names of a child the employee already has.
    m_strRodCislo = rodneCislo;
    m_bBezRodCisla = 0;
    GetVetaPoleText(m_strPrijmeni, veta, 5, rodina ? param : nullptr);
    GetVetaPoleText(m_strJmeno, veta, 6, rodina ? param : nullptr);
    GetVetaPoleText(m_strTitulPred, veta, 7, rodina ? param : nullptr);
    GetVetaPoleText(m_strTitulZa, veta, 8, rodina ? param : nullptr);
    GetVetaPoleBool(m_bZtpp, veta, 9, nullptr, 0);
    quint8 mesic = 0;
    quint16 rokKonce = 0;
    if (GetVetaPoleByte(mesic, veta, 10, nullptr, 0) &&
        GetVetaPoleWord(rokKonce, veta, 11, nullptr, 0))
        m_konec = mesic >= 1 && mesic <= 12 && rokKonce != 0
                      ? COleDateTime(rokKonce, mesic, 1, 0, 0, 0)
                      : InitDatumNull();
    m_bUplatnit = 1;
    // The birth date and the sex follow from the birth number as on the form.
    AfterLoad();
    quint32 maska = quint32(m_nMaska);
    if (GetVetaPoleMaska(maska, veta, 12, nullptr, 0))
        m_nMaska = qint32(maska);
}

int CBoKRodprisWiz::ImportProhlaseni(CBoMzdyStroj& stroj, CAoDanRok& rok)
{
    if (m_nCislo == 0)
        return 0;
    const auto pos = std::find_if(stroj.m_danRoky.begin(), stroj.m_danRoky.end(),
                                  [&](const CAoDanRok& r) { return &r == &rok; });
    if (pos == stroj.m_danRoky.end())
        return 0;
    if (CAoProhlaseniPolozka* polozka = rok.FindPolozkaKod2(kRodprisKodDite, qint16(m_nCislo)))
        return stroj.StoreRocniPolozkaKod(pos, *polozka, qint16(m_nCislo), m_nMaska, false, false);
    return stroj.StoreRocniPolozka(pos, kRodprisKodDite, 0, qint16(m_nCislo), m_nMaska, false,
                                   false);
}
