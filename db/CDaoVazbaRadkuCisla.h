#pragma once

#include <QtGlobal>
#include <type_traits>

namespace CDaoVazbaRadku {

// An unsigned 16-bit member of a short column in a row binding: written as the column's signed
// number (65535 as -1), read back into the member as it was.
template <class Pruchod, class T> void CisloKratke(Pruchod& p, const char* sloupec, T& cislo)
{
    static_assert(std::is_same_v<std::remove_const_t<T>, quint16>, "an unsigned 16-bit member");
    if constexpr (std::is_const_v<T>)
        p(sloupec, qint16(cislo));
    else
        p(sloupec, cislo);
}

} // namespace CDaoVazbaRadku
