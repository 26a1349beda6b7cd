#pragma once

#include <QString>
#include <QStringList>

// The walk of a row binding that gathers its column names, in its order. Apart from the table
// description so that the headers declaring bindings need not pull the description in.
namespace CDaoVazbaRadku {

struct Sloupce
{
    QStringList sloupce;
    template <class T> void operator()(const char* sloupec, const T&)
    {
        sloupce.append(QString::fromLatin1(sloupec));
    }
};

} // namespace CDaoVazbaRadku
