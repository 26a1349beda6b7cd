#include "db/CBoPrihlaseniPokusy.h"

#include "db/CBoHesloUzivatele.h"
#include "db/CDaoZulpasDataPrihlaseni.h"

#include <algorithm>
#include <cmath>
#include <utility>

CBoPrihlaseniPokusy::CBoPrihlaseniPokusy(CDaoZulpasDataPrihlaseni& data, qint32 firma,
                                         const QString& jmeno, Hodiny hodiny)
    : CBoPrihlaseniPokusy(
          Uloziste{[&data, firma, jmeno] {
                       const CDaoZulpasDataPrihlaseni::NeuspesnaPrihlaseni pokusy =
                           data.ReadNeuspesnaPrihlaseni(firma, jmeno);
                       return Pocet{pokusy.pocet, pokusy.cekatDo};
                   },
                   [&data, firma, jmeno](const Pocet& pocet) {
                       data.SaveNeuspesnaPrihlaseni(firma, jmeno, {pocet.pocet, pocet.cekatDo});
                   }},
          std::move(hodiny))
{
}

CBoPrihlaseniPokusy::CBoPrihlaseniPokusy(Uloziste uloziste, Hodiny hodiny)
    : m_uloziste(std::move(uloziste)), m_hodiny(std::move(hodiny))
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
    int cekani = kPrvniCekani;
    for (int i = kBezCekani + 1; i < pocet && cekani < kNejdelsiCekani; ++i)
        cekani *= 2;
    return std::min(cekani, kNejdelsiCekani);
}

int CBoPrihlaseniPokusy::ZbyvaCekat() const
{
    const Pocet pokusy = m_uloziste.cist();
    const double zbyva = pokusy.cekatDo - double(ted().toMSecsSinceEpoch()) / 1000.0;
    if (zbyva <= 0)
        return 0;
    // A run whose clock is ahead never makes the others wait beyond the longest wait.
    return std::min(int(std::ceil(zbyva)), kNejdelsiCekani);
}

void CBoPrihlaseniPokusy::Neuspech()
{
    Pocet pokusy = m_uloziste.cist();
    pokusy.pocet = std::max(pokusy.pocet, 0) + 1;
    pokusy.cekatDo = double(ted().toSecsSinceEpoch() + Cekani(pokusy.pocet));
    m_uloziste.ulozit(pokusy);
}

void CBoPrihlaseniPokusy::Uspech()
{
    if (m_uloziste.cist().pocet != 0)
        m_uloziste.ulozit({});
}

CBoPrihlaseniPokusy::Overeni CBoPrihlaseniPokusy::Overit(const QString& heslo,
                                                         const QString& ulozene)
{
    return Overit([&] { return CBoHesloUzivatele::Overit(heslo, ulozene); });
}

CBoPrihlaseniPokusy::Overeni CBoPrihlaseniPokusy::Overit(const std::function<bool()>& shoda)
{
    if (const int cekat = ZbyvaCekat(); cekat > 0)
        return {false, cekat};
    if (!shoda()) {
        Neuspech();
        return {};
    }
    Uspech();
    return {true, 0};
}
