#pragma once

#include <QString>
#include <array>

// The account pattern of a media filter edited as 16 one-character boxes: positions 1 to 6
// the prefix, 7 to 16 the number, a blank accepting any character.
namespace FiltrVzorUctu {

constexpr int kPocetZnaku = 16;

// The boxes of a stored pattern; a shorter pattern leaves the rest empty.
inline void Rozdelit(const QString& vzor, std::array<QString, kPocetZnaku>& znaky)
{
    for (int i = 0; i < kPocetZnaku; ++i)
        znaky[std::size_t(i)] = i < vzor.size() ? QString(vzor.at(i)) : QString();
}

// The stored pattern: always 16 characters, an empty box as a blank.
inline QString Spojit(const std::array<QString, kPocetZnaku>& znaky)
{
    QString vzor;
    for (const QString& znak : znaky)
        vzor += znak.isEmpty() ? QStringLiteral(" ") : znak.left(1);
    return vzor;
}

inline bool JePrazdny(const std::array<QString, kPocetZnaku>& znaky)
{
    for (const QString& znak : znaky) {
        if (!znak.trimmed().isEmpty())
            return false;
    }
    return true;
}

} // namespace FiltrVzorUctu
