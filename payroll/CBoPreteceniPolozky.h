#pragma once

#include "common/CZulpasException.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// An amount of one item that the computation cannot hold (its 32-bit fields): the program's
// exception with the item named, so that the message can say which item it was.
class CBoPreteceniPolozky : public CZulpasException
{
public:
    // `cisloPp` 0 for an item of the employee rather than of a relation.
    CBoPreteceniPolozky(quint16 kod, quint16 cisloPp);

    quint16 GetKod() const { return m_kod; }
    quint16 GetCisloPomeru() const { return m_cisloPp; }
    // "částka položky 1000 Mzda v pracovním poměru 1 přesahuje rozsah výpočtu"
    const QString& GetText() const { return m_text; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    quint16 m_kod;
    quint16 m_cisloPp;
    QString m_text;
    QByteArray m_what;
};

// The message of an employee's computation stopped by the program's exception: the employee's
// name, then the item whose amount was out of range, or that a value was, when no item is known.
QString FormatPreteceniPracovnika(const CZulpasException& chyba, const QString& jmeno);
