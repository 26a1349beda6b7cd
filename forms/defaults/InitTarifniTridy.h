#pragma once

#include <QString>
#include <QtGlobal>

class CBoFormKontext;

// Gives a new firm the public-sector salary tariff tables: the editions valid from 2000 to
// 2006 when the firm starts early enough, and every edition valid from 2007 on. Each edition is
// written between reloads of the period state's tariff state, so that a class written by an
// earlier edition gets a new validity (closing its earlier rows) instead of a second class.
// Runs in the caller's transaction scope under a progress window.
void InitTarifniTridy(const CBoFormKontext& kontext, qint32 firma, const QString& nazev,
                      quint16 zacatekRok);

// The number of progress steps for a start year (a reload, then per edition that applies the
// edition with its reloads).
int PocetKrokuTarifu(quint16 zacatekRok);
