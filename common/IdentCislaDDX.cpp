#include "common/IdentCislaDDX.h"

#include "common/CAoCisloOrient.h"
#include "common/CDataExchange.h"
#include "common/Psc.h"
#include "common/RodneCislo.h"
#include "common/WindowText.h"

namespace {

constexpr int kMsgPsc = 6993;
constexpr int kMsgRodneCislo = 6996;
constexpr int kMsgCisloOrient = 6998;
// The exchange reads at most this many characters of a control's text.
constexpr qsizetype kMaxZnaku = 31;

// Runs one exchange of a value typed as text: on save `parse` reads the control's text into a
// fresh value, which replaces the variable only when the text is accepted; on load the
// variable's text from `format` is shown.
template <class Value, class Format>
void exchangeText(CDataExchange* pDX, int nIDC, int messageId, Value& value,
                  bool (*parse)(QStringView, Value&), Format format)
{
    QWidget* control = pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        SetWindowText(control, format(value));
        return;
    }
    Value parsed{};
    if (!parse(GetWindowText(control, kMaxZnaku), parsed)) {
        pDX->MessageBox(messageId);
        pDX->Fail();
    }
    value = parsed;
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
