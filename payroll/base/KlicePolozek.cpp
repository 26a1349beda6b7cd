/*
 * Compares multi-part sort keys and converts short texts to and from three value words; PackText10
 * and UnpackText10 must agree on the byte layout, since each undoes the other.
 */
#include "payroll/base/KlicePolozek.h"

#include "platform/CodePage.h"

#include <QCollator>
#include <QLocale>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <optional>

int CompareKlicNoCase(const QStringList& a, const QStringList& b)
{
    // Making a collator costs more than a comparison: one per thread, made again when the
    // default locale changes.
    thread_local std::optional<QCollator> kolace;
    const QLocale jazyk;
    if (!kolace || kolace->locale() != jazyk) {
        kolace.emplace(jazyk);
        kolace->setCaseSensitivity(Qt::CaseInsensitive);
    }
    const QCollator& collator = *kolace;
    const qsizetype spolecne = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < spolecne; ++i) {
        if (const int vysledek = collator.compare(a[i], b[i]); vysledek != 0)
            return vysledek;
    }
    // Reached only when all shared elements compare equal: {"a"} sorts before {"A", "b"}.
    if (a.size() > b.size())
        return 1;
    if (a.size() < b.size())
        return -1;
    return 0;
}

void PackText10(const QString& text, quint32& w1, quint32& w2, quint32& w3)
{
    // Two bytes more than the text can take, all zero, so the upper half of w3 stays zero and a
    // short text ends in zeros. "ABCDE" gives w1 0x44434241, w2 0x45 and w3 0.
    std::array<uchar, 12> buffer{};
    const QByteArray bytes = platform::encode(text.left(10), platform::CodePage::Windows1250);
    std::copy_n(bytes.constData(), std::min<qsizetype>(bytes.size(), 10), buffer.begin());
    w1 = qFromLittleEndian<quint32>(buffer.data());
    w2 = qFromLittleEndian<quint32>(buffer.data() + 4);
    w3 = qFromLittleEndian<quint32>(buffer.data() + 8);
}

QString UnpackText10(quint32 w1, quint32 w2, quint32 w3)
{
    // The eleventh byte is never written and stays zero, so the search finds an end even after ten
    // full characters.
    std::array<uchar, 11> buffer{};
    qToLittleEndian(w1, buffer.data());
    qToLittleEndian(w2, buffer.data() + 4);
    buffer[8] = uchar(w3 & 0xFF);
    buffer[9] = uchar((w3 >> 8) & 0xFF);
    const auto konec = std::find(buffer.begin(), buffer.end(), uchar(0));
    return platform::decode(
        QByteArrayView(reinterpret_cast<const char*>(buffer.data()), konec - buffer.begin()),
        platform::CodePage::Windows1250);
}
