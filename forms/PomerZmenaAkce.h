#pragma once

#include "common/CAoObdobi.h"

#include <QtGlobal>
#include <optional>

// What the relation form hands to the choice of actions when a relation is saved with a change
// that has consequences, and what the clerk chose there.
struct PomerZmenaVstup
{
    quint16 zpracovavanyRok = 0;
    // The month from which the declaration state chosen applies; none when no period is
    // given.
    std::optional<CAoObdobi> obdobiZmeny;
    bool krokovani = false;
    qint32 rezerva = 0;
    bool prohlaseniPlati = false;
    bool podepsanoPredem = false;
    // Half days: positive unused holiday, negative holiday taken in excess.
    qint16 dovolena = 0;
};

struct PomerZmenaVolba
{
    bool proplatit = false;
    // Taxpayer, disability of the 1st and 2nd degree, of the 3rd degree, ZTP/P card.
    bool slevy[4] = {false, false, false, false};
    // 0 signed, 1 not signed with the tax withheld, 2 not signed with the advance tax; -1 when
    // the declaration does not apply.
    qint32 prohlaseni = -1;
    bool zobrazit = false;
};

// Whether the choice needs to be asked at all: a holiday balance to settle outside the guided
// sequence, or a change period in the processed year or before it.
inline bool IsPomerZmenaNeeded(const PomerZmenaVstup& vstup)
{
    if (!vstup.krokovani && vstup.dovolena != 0)
        return true;
    return vstup.obdobiZmeny && vstup.zpracovavanyRok >= vstup.obdobiZmeny->GetRok();
}
