#pragma once

#include "common/CAoPracPomerS.h"

#include <QString>
#include <QtGlobal>

class CAoObdobi;
class CBoCasovyStav;
class CBoMzdyStroj;
class CBoTTarifStav;

// The operations of an employment relation that need the firm's salary tariffs or the period
// state; the relation record itself stays free of them.

// Sets the credited practice `praxe_roku` and `praxe_dnu`; when the salary step follows the
// tariff (bit 0x02 of `zapoc_trvale`) and the relation has a salary class, also the step that
// the tariff of the class and of the tariff increase gives for the month and the practice.
void SetPraxe(CAoPracPomerS& pomer, const CBoTTarifStav& tarify, const CAoObdobi& obdobi, int roky,
              int dny);

// Refreshes the relation's tariff keys for the month: when the salary step follows the tariff
// (bit 0x02 of `zapoc_trvale`) and the relation has a salary class, the step becomes the one
// that the class's table valid in the month gives for the stored practice, so that the tariff
// items keyed by the relation price at the month's step. Other relations stay as they are.
void ObnovTarif(CAoPracPomerS& pomer, const CBoTTarifStav& tarify, const CAoObdobi& obdobi);

// Advances the stored practice month by month from the month after `od` to `do_` and looks up
// the tariff step for `do_`. When it differs from `stupen` (0: the stored step), `stupen`
// becomes the new step, `zprava` tells of the change, and the result is 1; otherwise 0 and
// `zprava` untouched. Always 0 for a relation whose step does not follow the tariff or that
// has no salary class.
int ZmenaPlatovehoStupne(const CAoPracPomerS& pomer, const CBoTTarifStav& tarify, QString& zprava,
                         const CAoObdobi& od, const CAoObdobi& do_, quint8& stupen);

// The relation's six list texts with the name of its job classification from the code-list
// file of the processed period.
void FormatUdaje(const CAoPracPomerS& pomer, CAoPracPomerS::Udaje& udaje,
                 const CBoCasovyStav& stav);

// The relation's credited practice for the processed month, years x 512 + days, computed by
// the relation month of the engine's open employee's current month (which also stores the
// practice and the salary step where the relation says so); 0 when that month has no relation
// month of the relation or the engine no period state.
qint32 GetDelkaPraxeMesice(CBoMzdyStroj& stroj, const CAoPracPomerS& pomer);
