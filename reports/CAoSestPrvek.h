#pragma once

#include <QString>

// One drawing element of a printed page: a negative kind code (-1 to -18), a position in
// 0.1 mm relative to the page's origin, two values and a text that holds either what is printed
// or the element's numeric parameters as decimal tokens separated by "\n".
class CAoSestPrvek
{
public:
    CAoSestPrvek() = default;
    CAoSestPrvek(int kind, QString text, int x, int y, int a, int b)
        : m_kind(kind), m_x(x), m_y(y), m_a(a), m_b(b), m_text(std::move(text))
    {
    }
    virtual ~CAoSestPrvek() = default;
    CAoSestPrvek(const CAoSestPrvek&) = default;
    CAoSestPrvek& operator=(const CAoSestPrvek&) = default;

    int Kind() const { return m_kind; }
    int X() const { return m_x; }
    int Y() const { return m_y; }
    int A() const { return m_a; }
    int B() const { return m_b; }
    const QString& Text() const { return m_text; }

private:
    int m_kind = 0;
    int m_x = 0;
    int m_y = 0;
    int m_a = 0;
    int m_b = 0;
    QString m_text;
};
