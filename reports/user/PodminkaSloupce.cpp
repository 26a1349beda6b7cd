/*
 * Decides whether a cell's text meets a column condition by splitting the condition into its
 * leading operator and the operand after its last operator character, then converting cell and
 * operand to one type and comparing them. Unreadable input raises no error: a number without
 * digits reads 0, and a text that is no date meets only <>. The helpers keep no state, so a result
 * depends on the arguments alone.
 */
#include "reports/user/PodminkaSloupce.h"

#include "common/CAoUSestSloupec.h"
#include "platform/COleDateTime.h"

#include <QStringList>
#include <QStringView>

namespace {

// The leading number of a text as the C library reads a long: blanks, a sign, the digits up
// to the first other character; no digits read 0.
qint32 podminkaCele(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    const bool minus = i < text.size() && text[i] == u'-';
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    qint64 v = 0;
    // Once the value passes 0x7FFFFFFF further digits are skipped, so qint64 cannot overflow; the
    // clamp below then gives 2147483647, or -2147483647 with a minus ("-3000000000").
    for (; i < text.size() && text[i].isDigit(); ++i)
        if (v <= 0x7FFFFFFF)
            v = v * 10 + text[i].digitValue();
    v = qMin<qint64>(v, 0x7FFFFFFF);
    return qint32(minus ? -v : v);
}

// The leading decimal number of a text, with the decimal comma of the program's texts; none
// reads 0.
double podminkaDesetinne(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    QString cislo;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        cislo += text[i++];
    bool carka = false;
    for (; i < text.size(); ++i) {
        if (text[i].isDigit()) {
            cislo += text[i];
        } else if (text[i] == u',' && !carka) {
            carka = true;
            cislo += u'.';
        } else {
            break;
        }
    }
    bool ok = false;
    const double v = cislo.toDouble(&ok);
    return ok ? v : 0.0;
}

// Uses only < and == of T, so a new value type needs just these two. An unknown operator, such as
// "=<" or an empty one, is never met.
template <class T> bool podminkaPorovnej(const QString& op, const T& v, const T& o)
{
    if (op == u"<>")
        return !(v == o);
    if (op == u"<")
        return v < o;
    if (op == u"<=")
        return v < o || v == o;
    if (op == u">")
        return o < v;
    if (op == u">=")
        return o < v || v == o;
    if (op == u"=" || op == u"==")
        return v == o;
    return false;
}

bool podminkaDatum(const QString& op, const QString& text, const QString& operand)
{
    // Two empty texts are two null dates, which count as equal.
    if (text.trimmed().isEmpty() && operand.isEmpty())
        return op == u"=" || op == u"==" || op == u"<=" || op == u">=";
    COleDateTime v;
    COleDateTime o;
    const bool platnyV = v.ParseDateTime(text.trimmed());
    const bool platnyO = o.ParseDateTime(operand);
    if (!platnyV || !platnyO)
        return op == u"<>";
    return podminkaPorovnej(op, v, o);
}

} // namespace

bool TestPodminkaSloupce(int druh, const CAoUSestSloupec& sloupec, const QString& text)
{
    // Without spaces "< = 5" splits like "<=5".
    QString c = sloupec.text_obsahu;
    c.remove(u' ');
    const auto jeOperator = [](QChar z) { return z == u'<' || z == u'>' || z == u'='; };
    qsizetype delka = 0;
    while (delka < c.size() && jeOperator(c[delka]))
        ++delka;
    const QString op = c.left(delka);
    qsizetype posledni = -1;
    for (qsizetype i = 0; i < c.size(); ++i)
        if (jeOperator(c[i]))
            posledni = i;
    // With no operator the value kind plays no part, and the original content is compared, its
    // spaces included.
    if (posledni < 0)
        return sloupec.text_obsahu == text;
    const QString operand = c.mid(posledni + 1);

    switch (druh) {
    case 1:
        return podminkaPorovnej(op, text, operand);
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 10: {
        const qint32 v = podminkaCele(text);
        // The list runs from after the first occurrence of the operator.
        const qsizetype zacatek = op.isEmpty() ? -1 : c.indexOf(op);
        const QStringList seznam =
            zacatek < 0 ? QStringList() : c.mid(zacatek + op.size()).split(u',');
        // "=1,2,5" is met by 2 and "<>1,2,5" by 3; the other operators never hold for a list. A
        // single number falls through to the plain comparison.
        if (seznam.size() >= 2) {
            bool nalezen = false;
            for (const QString& s : seznam)
                nalezen = nalezen || podminkaCele(s) == v;
            if (op == u"=" || op == u"==")
                return nalezen;
            if (op == u"<>")
                return !nalezen;
            return false;
        }
        return podminkaPorovnej(op, v, podminkaCele(operand));
    }
    case 9:
        return podminkaDatum(op, text, operand);
    case 11:
    case 13:
        return podminkaPorovnej(op, podminkaDesetinne(text), podminkaDesetinne(operand));
    default:
        return false;
    }
}
