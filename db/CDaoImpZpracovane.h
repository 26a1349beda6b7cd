#pragma once

// The records of an import batch applied to the employee the payroll engine has open: each is
// a record type and the marking key of its rebuilt record (two tokens, each ended by a line
// feed) that selects the staged rows it came from. Kept in the order of application, each
// entry once; marked processed when the employee is saved.

#include <QString>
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
