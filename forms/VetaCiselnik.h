#pragma once

#include "common/CAoVeta.h"

#include <QString>
#include <QtGlobal>

class CAoImportParam;

// A code-list field of an exchange record: the item's exchange code (`czm_vkod`) names the
// item of the firm's code list of kind `druh`. True and `cil` the item's identifier when the
// field is given and names an item; a field that names none, or is empty, leaves `cil`.
bool GetVetaPoleCiselnik(quint16& cil, const CAoVeta& veta, int index, const CAoImportParam* param,
                         quint8 druh);
bool GetVetaPoleCiselnik(qint16& cil, const CAoVeta& veta, int index, const CAoImportParam* param,
                         quint8 druh);
// The identifier of the item of kind `druh` with that exchange code in the open firm; 0 for none.
quint16 FindCiselnikPodleVkodu(quint8 druh, const QString& vkod);
// The unit, or the cost object of kind 100 (cost centre), 101 (activity) or 102 (job order),
// of the open firm with exactly that name; 0 for none.
qint32 FindUtvarPodleNazvu(const QString& nazev);
qint32 FindObjektPodleNazvu(quint8 druh, const QString& nazev);
