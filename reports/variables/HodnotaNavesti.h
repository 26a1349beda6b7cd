#pragma once

// The value of a report variable: empty (the variable has no value), a whole number of 32, 16
// or 8 bits, a real number, a date or a text. An empty value stays apart from 0 and from an
// empty text, and a null date apart from the valid date 0 (30 December 1899).

#include "platform/COleDateTime.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <variant>

class CAoHodnotaNavesti
{
public:
    CAoHodnotaNavesti() = default;
    CAoHodnotaNavesti(qint32 v) : m_hodnota(v) {}
    CAoHodnotaNavesti(qint16 v) : m_hodnota(v) {}
    CAoHodnotaNavesti(quint8 v) : m_hodnota(v) {}
    CAoHodnotaNavesti(double v) : m_hodnota(v) {}
    CAoHodnotaNavesti(const COleDateTime& v) : m_hodnota(v) {}
    CAoHodnotaNavesti(const QString& v) : m_hodnota(v) {}

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(m_hodnota); }
    bool IsCele() const;
    // A 32-bit whole number (not one of 16 or 8 bits).
    bool IsLong() const { return std::holds_alternative<qint32>(m_hodnota); }
    bool IsRealne() const { return std::holds_alternative<double>(m_hodnota); }
    bool IsDatum() const { return std::holds_alternative<COleDateTime>(m_hodnota); }
    bool IsText() const { return std::holds_alternative<QString>(m_hodnota); }

    // The whole number of an 8-bit (unsigned), 16-bit (sign-extended) or 32-bit value; 0 for
    // any other value.
    qint32 ToLong() const;
    double ToReal() const { return IsRealne() ? std::get<double>(m_hodnota) : 0.0; }
    COleDateTime ToDatum() const;
    QString ToText() const { return IsText() ? std::get<QString>(m_hodnota) : QString(); }
    // The value for the format catalogue: an invalid QVariant when empty, a null date as an
    // invalid QDateTime.
    QVariant ToVariant() const;

    // Equal kinds and values; a date compares its status as well (a null date is not date 0).
    bool operator==(const CAoHodnotaNavesti& other) const;

private:
    std::variant<std::monostate, qint32, qint16, quint8, double, COleDateTime, QString> m_hodnota;
};

// The months from..to of a period-range code: 1 to 12 that month, 20 the whole year (the
// current month), 21 and 22 the half-years, 25 to 28 the quarters, any other code n the range
// n to n (so 13 to 19, 23, 24 and codes above 28 match no month); 0 no range (every month).
void GetRozsahMesicu(quint16 kod, quint8& od, quint8& do_);
// Whether the month lies in the range of the code.
bool IsMesicVRozsahu(quint16 kod, quint8 mesic);

// Combines the values of one variable over the relations of an employee by its value kind:
// dates (9) keep the earliest non-zero date, decimal numbers (11) add as reals, every other
// kind adds whole numbers (an empty value adds 0). Start with the value Zacatek gives.
class CAoSoucetPomeru
{
public:
    explicit CAoSoucetPomeru(int druh);
    void Pridej(const CAoHodnotaNavesti& hodnota);
    const CAoHodnotaNavesti& GetHodnota() const { return m_hodnota; }

private:
    int m_druh;
    CAoHodnotaNavesti m_hodnota;
};
