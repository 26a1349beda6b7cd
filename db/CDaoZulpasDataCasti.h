#pragma once

class CDaoZulpasData;
class CDaoZulpasDataFirma;
class CDaoZulpasDataMedia;
class CDaoZulpasDataPracovnik;
class CDaoZulpasDataPrihlaseni;
class CDaoZulpasDataSestavy;
class CDaoZulpasDataZaklad;

// The part of the data-access object a source uses (CDaoZulpasDataZaklad, ...Firma,
// ...Sestavy, ...Pracovnik, ...Media, ...Prihlaseni), handed out where the whole class is known,
// so that the source includes only its part's header. Null for null.
template <class Cast> Cast* DataCast(CDaoZulpasData* data);
template <class Cast> const Cast* DataCast(const CDaoZulpasData* data);

// The whole data-access object that `part` is a part of, for a holder of a part that hands the
// object on where the whole is asked for.
CDaoZulpasData& DataCelek(CDaoZulpasDataZaklad& part);
const CDaoZulpasData& DataCelek(const CDaoZulpasDataZaklad& part);

// Reopens the data set of the data-access object (archive, restore, upgrade); with `asOwner`
// under the owner account. 1 when the database is open again, else 0.
int ReopenDatabase(CDaoZulpasData* data, bool asOwner);
