#pragma once

class CBoZdroj;

// The report-variable evaluator of a data source: it evaluates the variables of user reports
// for the employee and the month that its source is working on, so it is bound to that source
// for the source's whole life.
class CBoUzivNavesti
{
public:
    CBoUzivNavesti() = default;
    CBoUzivNavesti(const CBoUzivNavesti&) = delete;
    CBoUzivNavesti& operator=(const CBoUzivNavesti&) = delete;

    void SetZdroj(CBoZdroj* zdroj) { m_zdroj = zdroj; }
    // The source whose employee and month the variables are evaluated for; null until bound.
    CBoZdroj* GetZdroj() const { return m_zdroj; }

private:
    CBoZdroj* m_zdroj = nullptr;
};
