#pragma once

#include <QtGlobal>

class CAoObdobi;

// A period packed into 16 bits as (year - 2000) x 100 + month, split into month and year.
void MakeObdobi(CAoObdobi& obdobi, quint16 kod);
