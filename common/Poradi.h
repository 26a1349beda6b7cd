#pragma once

#include <QtGlobal>

// Sequence numbers of the records kept in ordered lists: 0 means not yet numbered.

// The list order: numbered records ascending, unnumbered ones last and not ordered
// among themselves.
inline bool IsPoradiAfter(quint32 tento, quint32 jiny)
{
    if (tento == 0)
        return jiny != 0;
    return jiny != 0 && tento > jiny;
}

// The number a record takes when it joins a list: its own once numbered, else the number
// after that of the previous record, or 1 for the first.
template <class T> T DalsiPoradi(T vlastni, const T* predchozi)
{
    if (vlastni != 0)
        return vlastni;
    return predchozi ? static_cast<T>(*predchozi + 1) : T(1);
}
