#pragma once

#include "common/CBoNeprS.h"

#include <QtGlobal>
#include <list>
#include <vector>

class CAoObdobi;
class CBoMesicKontext;
class CBoPomerMes;
class COleDateTime;

// What the absence operations of a relation month share: the order in which its absences are
// walked, the working minutes of a day as the absence rules read them, and the tests of an
// absence's first and last day.
namespace PomerMesNeprit {

// Walk order of absence items: by first day (an empty one earliest), benefits (2300-2599,
// 2800-2899) before the compensations 2030-2033 and 2230-2233 of the same first day, by last
// day (an empty one latest), then by origin, code and sequence number.
bool IsPo(const CBoNeprS& a, const CBoNeprS& b);
// The items in walk order; items that sort equal keep their list order.
std::vector<CBoNeprS*> GetPoradi(std::list<CBoNeprS>& polozky);
std::vector<const CBoNeprS*> GetPoradi(const std::list<CBoNeprS>& polozky);

bool IsPlatne(const COleDateTime& datum);

// An own item of an incapacity: the older sickness codes without care and maternity, and the
// 2009 sickness methods.
bool IsNemoc(const CBoMesicKontext* kontext, const CBoNeprS& n);
// The later item directly continues the earlier one: it starts, for the whole day, on the day
// after the earlier one ends, with the same code, and is not marked as a new case unless it
// belongs to the same interval.
bool IsNavazujiciNemoc(const CBoNeprS& drivejsi, const CBoNeprS& pozdejsi);

// The working time of item 6000: kind (bits 16 to 23 of `pocjed`), options byte (its low
// byte), agreed daily minutes (`sazba`); all 0 without the item.
struct Uvazek
{
    bool polozka = false;
    quint8 druh = 0;
    quint8 volby = 0;
    qint32 denne = 0;
};
Uvazek GetUvazek(const CBoPomerMes& mes);

// The component counts every calendar day: law codes 5 and 8 with the absence methods that
// are paid by the day.
bool IsKazdyDen(const CBoPomerMes& mes, quint16 kod);
// Minutes of the day for the component: kinds 0 and 1 (and no item 6000) the agreed daily
// minutes on Monday to Friday (every day under the every-day rule), other kinds the shift
// calendar's minutes of the date, 0 without one.
qint32 GetHodinyDne(const CBoPomerMes& mes, const COleDateTime& den, quint16 kod);
// Whether the date is a working day of the relation for the component.
bool IsPracDen(const CBoPomerMes& mes, const COleDateTime& den, quint16 kod);
// The absence's minutes on a date: its first day's `minzac`, its last day's `minkon`, else the
// day's minutes; 0 outside the absence and the relation, under the every-day rule and on a
// public holiday for leave.
qint32 GetMinutyNepritDne(const CBoPomerMes& mes, const CBoNeprS& neprit, const COleDateTime& den);
// One more than the largest interval number among the leading own absence items, at least 1.
quint16 GetNoveCisloObj(const CBoPomerMes& mes);
// The relation month takes part in sickness insurance in its month: item 6000 with the
// month's social mark 0x0200 and the sickness flag.
bool IsMesicNemoc(const CBoPomerMes& mes);

} // namespace PomerMesNeprit
