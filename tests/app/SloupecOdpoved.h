#pragma once

#include "UrednikRuce.h"
#include "UrednikVstup.h"
#include "forms/CBoKUSestSloupecZWiz.h"
#include "forms/CUiKUSestSloupecPsh.h"

#include <QString>
#include <QWidget>
#include <functional>

namespace urednik {

// The clerk's answer to the column sheet, once: the value "Číslo řádku" of the first group,
// format 9 and the heading typed, confirmed with OK; `potvrzeno` tells that it was given and
// `titulek`, when given, receives the sheet's caption.
inline std::function<bool(QWidget*)> sloupecCislaRadku(Ruce& ruce, const QString& nadpis,
                                                       bool& potvrzeno, QString* titulek = nullptr)
{
    return [&ruce, nadpis, &potvrzeno, titulek](QWidget* modalni) {
        using Z = CBoKUSestSloupecZWiz;
        auto* sheet = dynamic_cast<CUiKUSestSloupecPsh*>(modalni);
        if (!sheet || potvrzeno)
            return false;
        if (titulek)
            *titulek = sheet->windowTitle();
        QWidget* zaklad = &sheet->GetZaklad();
        if (!vybratHodnotu(zaklad, Z::kIdSkupina, 1) ||
            !vybratHodnotu(zaklad, Z::kIdHodnota, 12193) || !vybratHodnotu(zaklad, Z::kIdFormat, 9))
            return false;
        psat(zaklad, Z::kIdNadpis, nadpis);
        potvrzeno = true;
        ruce.stisknout(tlacitko(sheet, 1));
        return true;
    };
}

} // namespace urednik
