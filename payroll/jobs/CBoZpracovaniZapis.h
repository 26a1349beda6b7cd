#pragma once

#include <QtGlobal>

class CAoObdobi;
class CDaoZulpasDataZaklad;

// The firm's STAV_KONFIG columns that the period jobs keep their state in. Each writes only
// its columns, inside the caller's transaction scope.
namespace CBoZpracovaniZapis {

void SaveVyplataZpracovani(CDaoZulpasDataZaklad& data, qint32 firma, quint8 krok, qint32 mzdl,
                           qint32 pracovnik);
void SavePrepocetZpracovani(CDaoZulpasDataZaklad& data, qint32 firma, quint8 krok,
                            qint32 pracovnik);
void SavePocitaneObdobi(CDaoZulpasDataZaklad& data, qint32 firma, const CAoObdobi& obdobi);

} // namespace CBoZpracovaniZapis
