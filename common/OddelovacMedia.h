#pragma once

#include <QString>

// The text a medium's separator code writes between items: 2 ";", 3 ",", 4 a tab, 5 "|",
// 6 a blank, 8 "~"; any other code none.
inline QString OddelovacMedia(int kod)
{
    switch (kod) {
    case 2:
        return QStringLiteral(";");
    case 3:
        return QStringLiteral(",");
    case 4:
        return QStringLiteral("\t");
    case 5:
        return QStringLiteral("|");
    case 6:
        return QStringLiteral(" ");
    case 8:
        return QStringLiteral("~");
    default:
        return {};
    }
}
