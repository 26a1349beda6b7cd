// The state of the report data of a data code (SESTAVY_UDATA): in creation while a report run
// fills the work tables, created when it has finished. The same rule as the report data state
// of a run (UpdateSestavaData), given as its parts.

#include "db/CDaoZulpasData.h"
#include "db/KonfiguraceTypes.h"

void CDaoZulpasDataSestavy::UpdateStavDat(quint16 kodData, const COleDateTime& vyuctDat,
                                          quint16 mesicOd, quint16 mesicDo, quint16 rok)
{
    UpdateSestavaData({kodData, vyuctDat, mesicOd, mesicDo, qint16(rok)});
}

void CDaoZulpasDataSestavy::UpdateStavDatText(const QString& text, quint16 kodData,
                                              const COleDateTime& vyuctDat, quint16 mesicOd,
                                              quint16 mesicDo, quint16 rok)
{
    UpdateSestavaDataText(text, {kodData, vyuctDat, mesicOd, mesicDo, qint16(rok)});
}
