/*
 * Sets, creates or removes the base item of a code in a month's list. The public functions share
 * one template and differ just in the setter and the value test they hand to it. The returned
 * pointer refers to an element of the list and is valid until that item is erased.
 */
#include "payroll/rules/ZakladyPolozek.h"

namespace {

template <class Nastav, class MaHodnoty>
CBoMzdaS* zakladyPolozekNastav(std::list<CBoMzdaS>& seznam, bool rozdil, quint16 kod,
                               qint32 hodnota, Nastav nastav, MaHodnoty maHodnoty)
{
    auto it = seznam.begin();
    // Walks past items of other origins instead of stopping at the first one, so the search does
    // not depend on own items standing first.
    while (it != seznam.end() && !(it->odkud == 0 && it->kod == kod))
        ++it;
    if (it != seznam.end()) {
        // Tested before the setter runs: a 0 for an item with other values is still written and
        // the item stays.
        if (!((*it).*maHodnoty)(rozdil) && hodnota == 0) {
            seznam.erase(it);
            return nullptr;
        }
        ((*it).*nastav)(rozdil, hodnota);
        return &*it;
    }
    if (hodnota == 0)
        return nullptr;
    CBoMzdaS* nova =
        &*InsertMzda(seznam, CBoMzdaS(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kod, 1));
    (nova->*nastav)(rozdil, hodnota);
    return nova;
}

} // namespace

CBoMzdaS* SetMzdaPocJed(std::list<CBoMzdaS>& seznam, bool rozdil, quint16 kod, qint32 hodnota)
{
    return zakladyPolozekNastav(seznam, rozdil, kod, hodnota, &CBoMzdaS::SetZakladJed,
                                &CBoMzdaS::MaHodnotyJed);
}

CBoMzdaS* SetMzdaPocDal(std::list<CBoMzdaS>& seznam, bool rozdil, quint16 kod, qint32 hodnota)
{
    return zakladyPolozekNastav(seznam, rozdil, kod, hodnota, &CBoMzdaS::SetZakladDal,
                                &CBoMzdaS::MaHodnotyDal);
}

CBoMzdaS* SetMzdaCisloZdroj(std::list<CBoMzdaS>& seznam, bool rozdil, quint16 kod, qint32 hodnota)
{
    return zakladyPolozekNastav(seznam, rozdil, kod, hodnota, &CBoMzdaS::SetZakladZdroj,
                                &CBoMzdaS::MaHodnotyZdroj);
}
