#pragma once

#include <QString>
#include <QtGlobal>

class CAoObdobi;
class CAoSestParam;

// What the table operations that work on "the current firm" read of the period state: the
// open firm, the logged-in user and the processed period. The period state implements it and
// hands itself to the data-access object when a firm is opened.
class CDaoCasovyStav
{
public:
    virtual ~CDaoCasovyStav() = default;

    virtual qint32 GetFirmaId() const = 0;
    // The firm's name (progress-window titles).
    virtual QString GetFirmaNazev() const = 0;
    virtual qint32 GetUzivatelId() const = 0;
    // The logged-in user's language: 1 Czech, 2 English, 3 German.
    virtual quint8 GetJazyk() const = 0;
    virtual CAoObdobi GetObdobi() const = 0;
    // The logged-in user's loaded settings of a report; null when there are none.
    virtual const CAoSestParam* FindUzivNastaveni(quint16 kodLst) const = 0;
};
