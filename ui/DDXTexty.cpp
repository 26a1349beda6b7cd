/*
 * Exchanges times, minute counts, periods, document numbers, names and amounts with edit controls.
 * Each public routine is one call of ExchangeKind with a message and a matching parse and format
 * pair; ExchangeKind adapts the pair to ExchangeParsedText and protects the variable from refused
 * texts. The routines that take parameters first replace a null pointer with shared defaults, so
 * their parsers and formatters work on a reference.
 */
#include "ui/DDXTexty.h"

#include "common/CAoParamDDX.h"
#include "common/ParseDDXTexty.h"
#include "platform/COleCurrency.h"
#include "platform/COleDateTime.h"
#include "ui/DDXText.h"

namespace {

// Replaces the usual limit of 31 characters read from the control; only DDX_Jmeno passes it.
constexpr qsizetype kMaxJmenoText = 51;

const CAoParamDDX& ParamOf(const CAoParamDDX* param)
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. It is const because all callers without parameters share it.
    static const CAoParamDDX defaults;
    return param != nullptr ? *param : defaults;
}

// The exchange of one kind: `parse` (text, value) reads into a copy that is stored only when the
// text is accepted, `format` (text, value) writes the value's text.
template <class T, class Parse, class Format>
void ExchangeKind(CDataExchange* pDX, int nIDC, int messageId, T& value, Parse parse, Format format,
                  qsizetype maxChars = kMaxDDXText)
{
    ExchangeParsedText(
        pDX, nIDC, messageId,
        [&](const QString& text) {
            // The copy starts with the current value, and a parser that fails halfway spoils only
            // the copy. T must therefore be copyable.
            T parsed = value;
            if (!parse(text, parsed))
                return false;
            value = parsed;
            return true;
        },
        [&] {
            QString text;
            format(text, value);
            return text;
        },
        maxChars);
}

} // namespace

void DDX_CasDne(CDataExchange* pDX, int nIDC, COleDateTime& cas, const CAoParamDDX* param)
{
    const CAoParamDDX& p = ParamOf(param);
    ExchangeKind(
        pDX, nIDC, kMsgCas, cas,
        [&](const QString& text, COleDateTime& value) { return ParseCasDne(text, value, p); },
        [&](QString& text, const COleDateTime& value) { return FormatCasDne(text, value, p); });
}

void DDX_MinutyDen(CDataExchange* pDX, int nIDC, quint16& minuty, const CAoParamDDX* param)
{
    const CAoParamDDX& p = ParamOf(param);
    ExchangeKind(
        pDX, nIDC, kMsgCas, minuty,
        [&](const QString& text, quint16& value) { return ParseMinutyDen(text, value, p); },
        [&](QString& text, quint16 value) { return FormatMinutyDen(text, value, p); });
}

// Takes a signed variable where DDX_MinutyDen takes an unsigned one, and has its own parse and
// format pair.
void DDX_MinutyDenNone(CDataExchange* pDX, int nIDC, qint16& minuty, const CAoParamDDX* param)
{
    const CAoParamDDX& p = ParamOf(param);
    ExchangeKind(
        pDX, nIDC, kMsgCas, minuty,
        [&](const QString& text, qint16& value) { return ParseMinutyDenNone(text, value, p); },
        [&](QString& text, qint16 value) { return FormatMinutyDenNone(text, value, p); });
}

// This routine and its None and Zero variants differ only in the pair they pass. The parser and
// the formatter have to be changed together, or a loaded text may not save back to the same value.
void DDX_Minuty(CDataExchange* pDX, int nIDC, qint32& minuty, const CAoParamDDX* param)
{
    const CAoParamDDX& p = ParamOf(param);
    ExchangeKind(
        pDX, nIDC, kMsgCas, minuty,
        [&](const QString& text, qint32& value) { return ParseMinuty(text, value, p); },
        [&](QString& text, qint32 value) { return FormatMinutyDDX(text, value, p); });
}

void DDX_MinutyNone(CDataExchange* pDX, int nIDC, qint32& minuty, const CAoParamDDX* param)
{
    const CAoParamDDX& p = ParamOf(param);
    ExchangeKind(
        pDX, nIDC, kMsgCas, minuty,
        [&](const QString& text, qint32& value) { return ParseMinutyNone(text, value, p); },
        [&](QString& text, qint32 value) { return FormatMinutyNone(text, value, p); });
}

void DDX_MinutyZero(CDataExchange* pDX, int nIDC, qint32& minuty, const CAoParamDDX* param)
{
    const CAoParamDDX& p = ParamOf(param);
    ExchangeKind(
        pDX, nIDC, kMsgCas, minuty,
        [&](const QString& text, qint32& value) { return ParseMinutyZero(text, value, p); },
        [&](QString& text, qint32 value) { return FormatMinutyZero(text, value, p); });
}

// The functions are passed by name, so they must not be overloaded: the compiler could not deduce
// the template arguments.
void DDX_RokyDny(CDataExchange* pDX, int nIDC, quint32& value)
{
    ExchangeKind(pDX, nIDC, kMsgRokyObdobi, value, ParseRokyDny, FormatRokyDnyDDX);
}

void DDX_RokyMesice(CDataExchange* pDX, int nIDC, quint16& value)
{
    ExchangeKind(pDX, nIDC, kMsgRokyObdobi, value, ParseRokyMesice, FormatRokyMesice);
}

void DDX_CisloDokladu(CDataExchange* pDX, int nIDC, quint32& code)
{
    ExchangeKind(pDX, nIDC, kMsgDoklad, code, ParseCisloDokladu, FormatCisloDokladu);
}

void DDX_UcetText(CDataExchange* pDX, int nIDC, QString& ucet)
{
    ExchangeKind(
        pDX, nIDC, kMsgUcet, ucet,
        [](const QString& text, QString& value) {
            // A blank edit may clear the value, but a text with other characters that parses to an
            // empty value is refused with kMsgUcet, so the user's entry is not silently lost.
            return ParseUcetText(text, value) && (!value.isEmpty() || text.trimmed().isEmpty());
        },
        [](QString& text, const QString& value) { text = GetUcetText(value); });
}

// Applies the same rule for empty results as DDX_UcetText, but shows the stored string as it is,
// without a formatter.
void DDX_Jmeno(CDataExchange* pDX, int nIDC, QString& jmeno)
{
    ExchangeKind(
        pDX, nIDC, kMsgJmeno, jmeno,
        [](const QString& text, QString& value) {
            return ParseJmeno(text, value) && (!value.isEmpty() || text.trimmed().isEmpty());
        },
        [](QString& text, const QString& value) { text = value; }, kMaxJmenoText);
}

// Passes no length, so the default limit of 31 characters applies to the amount's text.
void DDX_Currency(CDataExchange* pDX, int nIDC, COleCurrency& currency)
{
    ExchangeKind(pDX, nIDC, kMsgPenize, currency, ParseCurrencyDDX, FormatCurrencyDDX);
}
