#pragma once

#include <QString>
#include <QtGlobal>

class CBoFormKontext;

// The ids that the rest of the new-firm set-up needs.
struct NovaFirmaId
{
    qint32 firma = 0;
    qint32 uzivatel = 0; // the first user, "Vedoucí"
};

// The program's version as the firm's data version holds it: major x 100 + minor.
qint32 GetVerzeDatProgramu();

// Writes a new firm's row and the base records it cannot work without: its configuration, the
// per-year rows of the year before the start year, the computed month, the holidays of the
// start year, the first user, item 0 of the user code lists, a division, the four cost
// objects, the domestic currency and country, a unit and the liability payments. Runs in the
// period state's transaction scope under a progress window; the period state then holds the
// firm's configuration and per-year rows (the firm is not opened yet). A firm or user row the
// database refuses raises CDaoException, so the caller's scope rolls everything back.
NovaFirmaId InitFirmaZaklad(const CBoFormKontext& kontext, const QString& nazev,
                            const QString& rejstrik, quint16 cisloPrac, qint32 velkaOrganizace,
                            quint8 zacatekMesic, quint16 zacatekRok, quint8 pocitanyMesic,
                            quint16 pocitanyRok);
