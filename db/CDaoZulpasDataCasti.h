#pragma once

class CDaoZulpasData;
class CDaoZulpasDataFirma;
class CDaoZulpasDataMedia;
class CDaoZulpasDataPracovnik;
class CDaoZulpasDataPrihlaseni;
class CDaoZulpasDataSestavy;
class CDaoZulpasDataZaklad;

// The part of the data-access object a source uses, handed out where the whole class is known,
// so that the source includes only its part's header (db/CDaoZulpasDataZaklad.h, ...Firma.h,
// ...Sestavy.h, ...Pracovnik.h, ...Media.h, ...Prihlaseni.h). Null for null.
CDaoZulpasDataZaklad* DataZaklad(CDaoZulpasData* data);
CDaoZulpasDataFirma* DataFirma(CDaoZulpasData* data);
CDaoZulpasDataSestavy* DataSestavy(CDaoZulpasData* data);
CDaoZulpasDataPracovnik* DataPracovnik(CDaoZulpasData* data);
CDaoZulpasDataMedia* DataMedia(CDaoZulpasData* data);
CDaoZulpasDataPrihlaseni* DataPrihlaseni(CDaoZulpasData* data);
