/*
 * Splits, classifies and normalises account numbers and symbols by character position alone; no
 * check digits are computed. SplitCisloUctu cuts at hyphens and falls back to fixed widths when a
 * part is too long. GetDruhUctu reads the number from its end, so leading characters beyond the
 * eighth from the end do not affect the kind.
 */
#include "common/CisloUctu.h"

#include "common/TextUtils.h"

#include <QByteArray>
#include <cstdlib>
#include <initializer_list>

namespace {

QString BezUvodnichMezer(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == u' ')
        ++i;
    return text.mid(i).toString();
}

// The character at `pozice` counted from the end (1 is the last one).
QChar OdKonce(QStringView text, qsizetype pozice)
{
    return text.at(text.size() - pozice);
}

// Two characters read as the C library reads a number: leading digits, else 0.
int DvojiceJakoCislo(QChar prvni, QChar druhy)
{
    const QByteArray dvojice = (QString(prvni) + druhy).toLatin1();
    return std::atoi(dvojice.constData());
}

bool JeMezi(int hodnota, std::initializer_list<int> seznam)
{
    for (int prvek : seznam) {
        if (prvek == hodnota)
            return true;
    }
    return false;
}

} // namespace

void SplitCisloUctu(QStringView ucet, QString& predcisli, QString& cislo)
{
    const QString text = ucet.toString();
    const QString p0 = GetSubString(text, 0, u'-');
    const QString p1 = GetSubString(text, 1, u'-');
    const QString p2 = GetSubString(text, 2, u'-');
    predcisli.clear();
    cislo.clear();
    // With two hyphens the first ends the prefix and the second is dropped: "12-345678-901" gives
    // "12" and "345678901".
    if (!p2.isEmpty()) {
        predcisli = p0;
        cislo = p1 + p2;
    } else if (p1.isEmpty()) {
        cislo = p0;
    } else if (p1.size() == 3) {
        // A hyphen before a final group of three digits belongs to the number.
        cislo = p0 + p1;
    } else {
        predcisli = p0;
        cislo = p1;
    }
    // The length test ignores leading blanks, but the new cut works on the whole text:
    // "123456789012" gives the number "3456789012" and the prefix "12".
    if (BezUvodnichMezer(predcisli).size() > 6 || BezUvodnichMezer(cislo).size() > 10) {
        cislo = text.right(10);
        predcisli = text.size() > 10 ? text.left(qMin<qsizetype>(6, text.size() - 10)) : QString();
    }
    predcisli = BezUvodnichMezer(predcisli);
    cislo = BezUvodnichMezer(cislo);
}

int GetDruhUctu(QStringView cislo)
{
    const qsizetype n = cislo.size();
    if (n == 0)
        return -1;
    const bool pomlckaPredTrojici = n > 3 && OdKonce(cislo, 4) == u'-';
    const QChar posledni = OdKonce(cislo, 1);
    if (posledni == u'0')
        return 10;
    if (posledni == u'3' || posledni == u'9') {
        // The third character from the end decides: "019" at the end gives 11, "219" gives 12.
        const bool nulaNeboJedna =
            n > 2 && (OdKonce(cislo, 3) == u'0' || OdKonce(cislo, 3) == u'1');
        return nulaNeboJedna ? 11 : 12;
    }
    if (posledni != u'8' || n < 5)
        return -1;
    if (pomlckaPredTrojici && n < 6)
        return -1;
    // A hyphen before the last three digits shifts the positions by one, so "7100018" and
    // "7100-018" both read key 0 and group 71, which is kind 0.
    const QChar klic = OdKonce(cislo, pomlckaPredTrojici ? 6 : 5);
    // Group 0 is in none of the lists below, so a number too short to have a group ends as -1.
    int skupina = 0;
    if (pomlckaPredTrojici && n >= 8)
        skupina = DvojiceJakoCislo(OdKonce(cislo, 8), OdKonce(cislo, 7));
    else if (!pomlckaPredTrojici && n >= 7)
        skupina = DvojiceJakoCislo(OdKonce(cislo, 7), OdKonce(cislo, 6));

    if ((klic == u'0' || klic == u'1') &&
        (JeMezi(skupina, {1, 3, 10, 11, 12, 13, 14, 15, 18}) || (skupina >= 71 && skupina <= 87)))
        return 0;
    if ((klic == u'2' || klic == u'3') && skupina == 16)
        return 1;
    if ((klic == u'6' || klic == u'7') &&
        JeMezi(skupina, {49, 50, 51, 52, 53, 61, 63, 68, 73, 74, 75, 78}))
        return 2;
    return -1;
}

QString FormatSymbol10(QStringView symbol)
{
    QString cislice;
    for (const QChar znak : symbol) {
        if (znak != u' ' && znak != u'-')
            cislice += znak;
    }
    // Padding first guarantees ten characters even for an empty symbol: "12-34" becomes
    // "0000001234", while a twelve-digit symbol loses its first two digits.
    const QString deset = QString(QStringLiteral("0000000000") + cislice).right(10);
    for (const QChar znak : deset) {
        if (znak < u'0' || znak > u'9')
            return QStringLiteral("0000000000");
    }
    return deset;
}
