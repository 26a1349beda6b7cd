#pragma once

#include <QString>
#include <QtGlobal>

class CBoFormKontext;

// The organisations a new firm gets (the labour office, the accident insurer and the health
// insurers), written with the firm's company number and place, or those of its own
// organisation record when it has exactly one.

struct VychoziOrganizaceId
{
    qint32 uradPrace = 0;       // kind 10, the levy office
    qint32 pojistovnaUrazu = 0; // kind 6, the statutory accident insurer
};

VychoziOrganizaceId InsertVychoziOrganizace(const CBoFormKontext& kontext, qint32 firma,
                                            const QString& ico, const QString& misto);

// The variable symbol of an organisation's payments: the company number (for a health insurer
// of at most 8 characters with the workplace number appended as two digits), cut to 10
// characters; "00000000" when there is no company number.
QString VariabilniSymbol(const QString& ico, quint8 druh, quint16 cisloPrac);
