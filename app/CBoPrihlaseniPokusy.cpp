/*
 * Slows repeated wrong passwords for one user name of one firm by making the next try wait. Overit
 * first asks for the remaining wait, then compares the password, and records the result through
 * Neuspech or Uspech. The failure count and the end of the wait are read from the data layer at
 * each step, not kept in the object.
 */
#include "app/CBoPrihlaseniPokusy.h"

#include "app/CBoHesloUzivatele.h"
#include "db/CDaoZulpasDataPrihlaseni.h"

#include <algorithm>
#include <cmath>
#include <utility>

CBoPrihlaseniPokusy::CBoPrihlaseniPokusy(CDaoZulpasDataPrihlaseni& data, qint32 firma,
                                         QString jmeno, Hodiny hodiny)
    : m_data(data), m_firma(firma), m_jmeno(std::move(jmeno)), m_hodiny(std::move(hodiny))
{
}

QDateTime CBoPrihlaseniPokusy::ted() const
{
    return m_hodiny ? m_hodiny() : QDateTime::currentDateTimeUtc();
}

int CBoPrihlaseniPokusy::Cekani(int pocet)
{
    if (pocet <= kBezCekani)
        return 0;
    // Failure kBezCekani + 1 waits kPrvniCekani and each further one doubles it. The loop stops at
    // the longest wait, so a huge count cannot overflow the int.
    int cekani = kPrvniCekani;
    for (int i = kBezCekani + 1; i < pocet && cekani < kNejdelsiCekani; ++i)
        cekani *= 2;
    return std::min(cekani, kNejdelsiCekani);
}

int CBoPrihlaseniPokusy::ZbyvaCekat() const
{
    const CDaoZulpasDataPrihlaseni::NeuspesnaPrihlaseni pokusy =
        m_data.ReadNeuspesnaPrihlaseni(m_firma, m_jmeno);
    const double zbyva = pokusy.cekatDo - double(ted().toMSecsSinceEpoch()) / 1000.0;
    if (zbyva <= 0)
        return 0;
    // A run whose clock is ahead never makes the others wait beyond the longest wait.
    return std::min(int(std::ceil(zbyva)), kNejdelsiCekani);
}

void CBoPrihlaseniPokusy::Neuspech()
{
    CDaoZulpasDataPrihlaseni::NeuspesnaPrihlaseni pokusy =
        m_data.ReadNeuspesnaPrihlaseni(m_firma, m_jmeno);
    pokusy.pocet = std::max(pokusy.pocet, 0) + 1;
    pokusy.cekatDo = double(ted().toSecsSinceEpoch() + Cekani(pokusy.pocet));
    m_data.SaveNeuspesnaPrihlaseni(m_firma, m_jmeno, pokusy);
}

void CBoPrihlaseniPokusy::Uspech()
{
    if (m_data.ReadNeuspesnaPrihlaseni(m_firma, m_jmeno).pocet != 0)
        m_data.SaveNeuspesnaPrihlaseni(m_firma, m_jmeno, {});
}

CBoPrihlaseniPokusy::Overeni CBoPrihlaseniPokusy::Overit(const QString& heslo,
                                                         const QString& ulozene)
{
    // A try made during the wait is refused before the password is compared, and it neither raises
    // the count nor prolongs the wait.
    if (const int cekat = ZbyvaCekat(); cekat > 0)
        return {false, cekat};
    if (!CBoHesloUzivatele::Overit(heslo, ulozene)) {
        Neuspech();
        return {};
    }
    Uspech();
    return {true, 0};
}
