#pragma once

#include <QtGlobal>

class CBoCasovyStav;
class CDaoZulpasDataPrihlaseni;
struct CBoUzivatelHodnoty;

// Reads the user's UZIVATEL row into `hodnoty` and sets the data-access object's unit-owner
// filter from its rights; 0 when the row is missing.
int NacistUzivatele(CDaoZulpasDataPrihlaseni& data, qint32 firma, qint32 uzivatel,
                    CBoUzivatelHodnoty& hodnoty);
// The same into the period state's logged-in user, with the user's language; 0 when missing.
int NacistPrihlasenehoUzivatele(CDaoZulpasDataPrihlaseni& data, qint32 firma, qint32 uzivatel,
                                CBoCasovyStav& stav);
