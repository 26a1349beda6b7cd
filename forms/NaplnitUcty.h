#pragma once

#include "common/CAoUcet.h"

#include <QtGlobal>
#include <map>

class CAoKontrolaPrvek;

// The accounts of one side as combo items after the item that posts nothing (data 0), each
// with its account code as data; shown by its designation, or with its name after it.
void NaplnitUcty(CAoKontrolaPrvek& prvek, int nezadanyTextId, const std::map<qint32, CAoUcet>& ucty,
                 bool sNazvem = false);
