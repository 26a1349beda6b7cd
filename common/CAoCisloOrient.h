#pragma once

#include <QChar>
#include <QString>
#include <QStringView>
#include <QtGlobal>

// The orientation number of a house with its optional lower-case letter ("100a"), as the
// address table keeps it in `cisor_hod` and `cisor_pis`.
class CAoCisloOrient
{
public:
    CAoCisloOrient() = default;
    CAoCisloOrient(quint16 cislo, QChar pismeno) : m_wCislo(cislo), m_cPismeno(pismeno) {}

    static CAoCisloOrient Init(quint16 cislo, QChar pismeno) { return {cislo, pismeno}; }
    void Set(quint16 cislo, QChar pismeno)
    {
        m_wCislo = cislo;
        m_cPismeno = pismeno;
    }
    bool IsEqual(const CAoCisloOrient& other) const
    {
        return m_wCislo == other.m_wCislo && m_cPismeno == other.m_cPismeno;
    }
    bool operator==(const CAoCisloOrient& other) const { return IsEqual(other); }

    // Empty when both parts are 0; "100" without a letter; "100a" with one.
    QString Format() const;

    quint16 m_wCislo = 0;
    // A null character when there is no letter.
    QChar m_cPismeno;
};

// Reads a typed orientation number into `cislo`: digits (taken modulo 10000) and an optional
// letter right after them, blanks around. An empty text sets the number to 0 and keeps the
// letter, so callers pass a cleared object. False for a text that is no orientation number
// ("a", "100 a", more than 11 digits).
bool ParseCisloOrient(QStringView text, CAoCisloOrient& cislo);
// The edit text: Format when the number is not 0, else empty.
void FormatCisloOrientDDX(QString& text, const CAoCisloOrient& cislo);
