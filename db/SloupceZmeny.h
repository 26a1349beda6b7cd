#pragma once

#include "common/CAoUSestSloupec.h"
#include "common/CBoVector.h"

#include <QtGlobal>

class CDaoZulpasData;

// Brings the stored columns of one report (or indicator set) in line with its edited columns,
// position by position: a changed column updates the row the stored column identifies, edited
// columns beyond the stored ones are inserted, stored ones beyond the edited ones deleted.
// Runs inside the owner's save transaction.
void SaveSloupceZmeny(CDaoZulpasData& data, const CBoVector<CAoUSestSloupec>& upravene,
                      const CBoVector<CAoUSestSloupec>& ulozene, quint16 kodLst);
