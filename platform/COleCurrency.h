#pragma once

#include <QtGlobal>

// The framework's currency value: a count of ten-thousandths (four decimal places) with a
// status, as exchange rates and foreign amounts are typed in the forms.
class COleCurrency
{
public:
    enum CurrencyStatus
    {
        valid = 0,
        invalid = 1,
        null = 2
    };

    // 0, valid.
    COleCurrency() = default;
    // The value in ten-thousandths, valid.
    explicit COleCurrency(qint64 tisiciny) : m_cur(tisiciny) {}

    CurrencyStatus GetStatus() const { return m_status; }
    void SetStatus(CurrencyStatus status) { m_status = status; }

    // Ten-thousandths; set keeps the status as it is.
    qint64 GetValue() const { return m_cur; }
    void SetValue(qint64 tisiciny) { m_cur = tisiciny; }

    bool operator==(const COleCurrency& other) const = default;

private:
    qint64 m_cur = 0;
    CurrencyStatus m_status = valid;
};
