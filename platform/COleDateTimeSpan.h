#pragma once

#include <QtGlobal>

// A span of days with a status; the value's fraction is the part of a day.
class COleDateTimeSpan
{
public:
    enum DateTimeSpanStatus
    {
        valid = 0,
        invalid = 1,
        null = 2
    };

    // Spans beyond this many days either way have no value.
    static constexpr double kMaxDays = 3615897.0;

    COleDateTimeSpan() = default;
    explicit COleDateTimeSpan(double days);
    COleDateTimeSpan(qint32 days, int hours, int minutes, int seconds);
    virtual ~COleDateTimeSpan() = default;

    COleDateTimeSpan(const COleDateTimeSpan&) = default;
    COleDateTimeSpan& operator=(const COleDateTimeSpan&) = default;

    DateTimeSpanStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeSpanStatus status) { m_status = status; }

    // The value in days; set keeps the status as it is, except that a value beyond the limit
    // makes the span invalid.
    double GetValue() const { return m_span; }
    void SetValue(double days);

    // Sets days, hours, minutes and seconds; valid, or invalid beyond the limit.
    void SetDateTimeSpan(qint32 days, int hours, int minutes, int seconds);

    double GetTotalDays() const { return m_span; }
    double GetTotalHours() const { return m_span * 24.0; }
    double GetTotalMinutes() const { return m_span * 1440.0; }
    double GetTotalSeconds() const { return m_span * 86400.0; }

    // Parts of the span rounded to the second; each carries the span's sign.
    qint32 GetDays() const;
    int GetHours() const;
    int GetMinutes() const;
    int GetSeconds() const;

    COleDateTimeSpan operator+(const COleDateTimeSpan& other) const;
    COleDateTimeSpan operator-(const COleDateTimeSpan& other) const;
    COleDateTimeSpan operator-() const;

    // Compares the values only, as the framework does.
    bool operator==(const COleDateTimeSpan& other) const { return m_span == other.m_span; }
    bool operator<(const COleDateTimeSpan& other) const { return m_span < other.m_span; }
    bool operator>(const COleDateTimeSpan& other) const { return m_span > other.m_span; }
    bool operator<=(const COleDateTimeSpan& other) const { return m_span <= other.m_span; }
    bool operator>=(const COleDateTimeSpan& other) const { return m_span >= other.m_span; }

private:
    double m_span = 0.0;
    DateTimeSpanStatus m_status = valid;
};
