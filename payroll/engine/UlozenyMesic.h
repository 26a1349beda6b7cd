#pragma once

class CAoObdobi;
class CBoMzdyStroj;
class CBoPracMes;

// The kept past month of the period (the cache entry that CBoMzdyStroj::LoadPracMes copies),
// read with the uncached months after it up to the current period when it is not kept yet;
// null for a month that cannot be had. A kept month holds its items and its relation months
// as read and prepared, without participation lists: nothing that takes a month over from it
// reads them, and every month built from it builds its own. CBoMzdyStroj::NactiCacheMes gives
// it with its lists.
CBoPracMes* UlozenyMesic(CBoMzdyStroj& stroj, const CAoObdobi& obdobi);
