#pragma once

class CAoObdobi;
class CBoMzdyStroj;
class CBoPracMes;

// What a read of a past month knows beforehand of its stored rows (DAN, SRAZKA, MZDA, NEPRIT
// and UVAZEK of the employee): nothing, so that the read finds out when that can pay; that the
// rows are to be read by their loads; or that there are none.
enum class RadkyMesice
{
    Zjistit,
    Cist,
    Zadne,
};

// The kept past month of the period (the cache entry that CBoMzdyStroj::LoadPracMes copies),
// read with the uncached months after it up to the current period when it is not kept yet;
// null for a month that cannot be had. A kept month holds its items and its relation months
// as read and prepared, without participation lists: nothing that takes a month over from it
// reads them, and every month built from it builds its own. CBoMzdyStroj::NactiCacheMes gives
// it with its lists.
CBoPracMes* UlozenyMesic(CBoMzdyStroj& stroj, const CAoObdobi& obdobi);
// The same, with what is known of the month's rows (of the month alone: the uncached months
// after it are read as if nothing were known).
CBoPracMes* UlozenyMesic(CBoMzdyStroj& stroj, const CAoObdobi& obdobi, RadkyMesice radky);
// What is known of the rows of the months `od` to `po` of an employee open for writing whose
// relations keep no month record of them (the pay run's walk meets such months before the
// first one of nearly every new employee): one question of the data set answers for them all,
// Zadne or Cist. Any other employee or month gives Zjistit.
RadkyMesice RadkyMinulychMesicu(CBoMzdyStroj& stroj, const CAoObdobi& od, const CAoObdobi& po);
