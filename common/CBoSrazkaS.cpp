#include "common/CBoSrazkaS.h"

CBoSrazkaS::CBoSrazkaS(const CAoObdobi& posledni, quint8 zpusob, qint32 cil, qint32 minhod,
                       qint32 exthod, const QString& poznamka, const CBoMzdaS& mzda)
    : CBoMzdaS(mzda), posledni(posledni), zpusob(zpusob), cil(cil), minhod(minhod), exthod(exthod),
      poznamka(poznamka)
{
}

bool CBoSrazkaS::IsEqualAll(const CBoSrazkaS& other) const
{
    return CBoMzdaS::IsEqualAll(other) && posledni == other.posledni && zpusob == other.zpusob &&
           cil == other.cil && minhod == other.minhod && exthod == other.exthod &&
           poznamka == other.poznamka;
}

void CBoSrazkaS::SetZpusob(quint8 zpusob, qint32 cil)
{
    this->zpusob = zpusob;
    this->cil = cil;
}
