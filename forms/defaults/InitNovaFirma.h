#pragma once

#include <QString>
#include <QtGlobal>

class CBoFormKontext;

// Turns the values of the firm form into a firm that can be worked with at once: the firm's row
// and base records, the salary tariff tables, the built-in reports, the built-in wage
// components, the user code lists in their ISPV edition, the default organisations (the labour
// office, the accident insurer and the health insurers), the configuration's links to two of them
// and the version stamp. Everything is one transaction: a failure in any step leaves no firm behind
// and passes the exception on. On return the period state has the new firm open with its first user
// "Vedoucí" logged in. The company number and the place are used only for the default
// organisations.
void InitNovaFirma(const CBoFormKontext& kontext, const QString& ico, const QString& nazev,
                   const QString& misto, const QString& rejstrik, quint16 cisloPrac,
                   qint32 velkaOrganizace, quint8 zacatekMesic, quint16 zacatekRok,
                   quint8 pocitanyMesic, quint16 pocitanyRok);
