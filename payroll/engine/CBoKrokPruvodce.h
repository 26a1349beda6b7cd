#pragma once

#include <QtGlobal>

// The step code of the guided entry of a new employee or a new employment relation, kept by
// the payroll engine for its open employee: the forms of the sequence read it when they open,
// and the forms that store an assignment move it on. Only the transitions below change it;
// any other code is left as it is.
class CBoKrokPruvodce
{
public:
    explicit CBoKrokPruvodce(quint8 krok = 0) : m_krok(krok) {}

    quint8 Get() const { return m_krok; }
    void Set(quint8 krok) { m_krok = krok; }

    // After the employment-payments form: 3 becomes 4, 63 becomes 51.
    void PosunPoPlatbach();
    // After the health-insurance assignment (item 6100): 3 becomes 4, 63 becomes 64.
    void PosunPoZarazeni();
    // After the social-insurance assignment (item 6101): 4 becomes 5.
    void PosunPoZarazeniUcet();

private:
    quint8 m_krok = 0;
};
