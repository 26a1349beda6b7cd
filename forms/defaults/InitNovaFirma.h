#pragma once
// Replaced by the full set-up.

#include <QString>
#include <QtGlobal>

// Sets up a new firm from the values of the firm form and opens it in the period state.
void InitNovaFirma(const QString& ico, const QString& nazev, const QString& misto,
                   const QString& rejstrik, quint16 cisloPrac, qint32 velkaOrganizace,
                   quint8 zacatekMesic, quint16 zacatekRok, quint8 pocitanyMesic,
                   quint16 pocitanyRok);
