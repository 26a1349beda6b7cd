#pragma once

#include "forms/KontrolaTypy.h"

#include <QtGlobal>

class CAoKontrolaData;
class CAoKontrolaPrvek;

// Three combos of a medium choose in turn the parts a file name or a record is made of; one
// part is not taken twice.

// The code just chosen clears the first of the other two parts that holds it, in the order
// given.
void UvolnitCast(quint8 zvoleny, quint8& prvni, quint8& druhy);
// The plain exchange of such a combo of the controller, then, when its value changed, the
// clearing above; 0.
int ZmenaCasti(CAoKontrolaData& wiz, int smer, CAoKontrolaPrvek& hodnota, int typ,
               const KontrolaPole& pole, quint8& zvoleny, quint8& prvni, quint8& druhy);
