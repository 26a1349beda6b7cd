#include "ui/IdentCislaDDX.h"

#include "common/CAoCisloOrient.h"
#include "common/Psc.h"
#include "common/RodneCislo.h"
#include "ui/DDXText.h"

namespace {

constexpr int kMsgPsc = 6993;
constexpr int kMsgRodneCislo = 6996;
constexpr int kMsgCisloOrient = 6998;
// Runs one exchange of a value typed as text: on save the control's text is parsed into a
// fresh value, which replaces the variable only when the text is accepted.
template <class Value, class Format>
void exchangeText(CDataExchange* pDX, int nIDC, int messageId, Value& value,
                  bool (*parse)(QStringView, Value&), Format format)
{
    ExchangeParsedText(
        pDX, nIDC, messageId,
        [&](const QString& text) {
            Value parsed{};
            if (!parse(text, parsed))
                return false;
            value = parsed;
            return true;
        },
        [&] { return format(value); });
}

// Birth numbers are stored without the "/" that the typed form carries.
bool parseRodneCisloBezLomitka(QStringView text, QString& rodneCislo)
{
    if (!ParseRodneCislo(text, rodneCislo))
        return false;
    rodneCislo.remove(u'/');
    return true;
}

} // namespace

void DDX_CisloOrient(CDataExchange* pDX, int nIDC, CAoCisloOrient& cislo)
{
    exchangeText(pDX, nIDC, kMsgCisloOrient, cislo, ParseCisloOrient,
                 [](const CAoCisloOrient& value) {
                     QString text;
                     FormatCisloOrientDDX(text, value);
                     return text;
                 });
}

void DDX_Psc(CDataExchange* pDX, int nIDC, QString& psc)
{
    exchangeText(pDX, nIDC, kMsgPsc, psc, ParsePscText,
                 [](const QString& value) { return FormatPsc(value); });
}

void DDX_RodneCislo(CDataExchange* pDX, int nIDC, QString& rodneCislo)
{
    exchangeText(pDX, nIDC, kMsgRodneCislo, rodneCislo, parseRodneCisloBezLomitka,
                 [](const QString& value) { return GetRodneCisloText(value, false); });
}
