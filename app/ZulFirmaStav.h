#pragma once

#include <QtGlobal>

class CBoCasovyStav;
class CDaoZulpasDataPrihlaseni;
struct CBoUzivatelHodnoty;

// The reads of the login that fill the period state (they need the payroll layer, which the
// data layer does not see).

// Reads the user's UZIVATEL row into `hodnoty` and sets the data-access object's unit-owner
// filter from its rights; 0 when the row is missing.
int LoadUzivatel(CDaoZulpasDataPrihlaseni& data, qint32 firma, qint32 uzivatel,
                 CBoUzivatelHodnoty& hodnoty);
// The same into the period state's logged-in user, with the user's language.
int LoadUzivatelId(CDaoZulpasDataPrihlaseni& data, qint32 firma, qint32 uzivatel,
                   CBoCasovyStav& stav);
// Opens the firm's FIRMA row into the period state; the period state's result (the phase of a
// pending pay run), 0 when the row is missing or unreadable, -1 when the month state could not
// be read.
int OpenFirmaStav(CDaoZulpasDataPrihlaseni& data, qint32 firma, CBoCasovyStav& stav);
// Reads the open firm's wage-component catalogue and tariff tables into the period state.
void NacistKatalogy(CDaoZulpasDataPrihlaseni& data, CBoCasovyStav& stav);
// Reads the open firm and its user into the period state again (after an import or a restore
// changed the data under it), keeping the firm's locks; the result as OpenFirmaStav, 0 also
// when no firm is open.
int ReloadCasovyStav(CDaoZulpasDataPrihlaseni& data, CBoCasovyStav& stav);
