#pragma once

#include <QString>
#include <QtGlobal>
#include <exception>
#include <stdexcept>

class CBoSlozkyStav;

// An amount of one item that the computation cannot hold (its 32-bit fields), with the item
// named, so that the message can say which item it was.
class CBoPreteceniPolozky : public std::overflow_error
{
public:
    // `cisloPp` 0 for an item of the employee rather than of a relation; the item is named by
    // the catalogue of the month it was computed in (its code alone without one).
    CBoPreteceniPolozky(quint16 kod, quint16 cisloPp, const CBoSlozkyStav* slozky);

    quint16 GetKod() const { return m_kod; }
    quint16 GetCisloPomeru() const { return m_cisloPp; }
    // "částka položky 1000 Mzda v pracovním poměru 1 přesahuje rozsah výpočtu"
    QString GetText() const { return QString::fromUtf8(what()); }

private:
    quint16 m_kod;
    quint16 m_cisloPp;
};

// A component in a message: its code and, when the catalogue given names it, its name ("5010
// Nájem bytu").
QString FormatSlozkaVeZprave(quint16 kod, const CBoSlozkyStav* slozky);

// The message of an employee's computation that failed: for an amount out of range (the
// program's exception, or an item that cannot hold its amount) the employee's name and what
// was out of range, the item where it is known; any other failure's own text.
QString FormatChybaVypoctu(const std::exception& chyba, const QString& jmeno);
