#pragma once

// The records of an import batch applied to the employee the payroll engine has open: each is
// a record type and the marking key of its rebuilt record (two tokens, each ended by a line
// feed) that selects the staged rows it came from. Kept in the order of application, each
// entry once; marked processed when the employee is saved.

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <vector>

struct CDaoImpZpracovany
{
    quint32 typ = 0;
    QString klic;

    bool operator==(const CDaoImpZpracovany&) const = default;
};

class CDaoImpZpracovane
{
public:
    void Add(quint32 typ, const QString& klic)
    {
        const CDaoImpZpracovany zaznam{typ, klic};
        if (std::find(m_zaznamy.begin(), m_zaznamy.end(), zaznam) == m_zaznamy.end())
            m_zaznamy.push_back(zaznam);
    }
    bool IsEmpty() const { return m_zaznamy.empty(); }
    void Clear() { m_zaznamy.clear(); }
    const std::vector<CDaoImpZpracovany>& Zaznamy() const { return m_zaznamy; }

private:
    std::vector<CDaoImpZpracovany> m_zaznamy;
};

// A staged row rebuilt as a record of the exchange format: its fields (field 0 "@" and the
// type, field 1 empty, field 2 the accepted personal number of a person's record) and the
// marking key of the rows it came from.
struct CDaoImpVeta
{
    quint32 typ = 0;
    QStringList pole;
    QString klic;

    // The record line: every field followed by "|".
    QString Radek() const { return pole.join(u'|') + u'|'; }
};

// The values a person new to the firm takes where the batch and its templates give none: the
// firm configuration's pay-out method, remuneration and work-load kinds, and the weekly working
// time in minutes of the year of the period in use.
struct CDaoImpVychozi
{
    quint8 zpusVyplaty = 0;
    quint8 zpusOdmen = 0;
    quint8 pracUvazek = 0;
    qint32 tydenniUvazek = 2400;
};
