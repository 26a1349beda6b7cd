/*
 * Words the errors of a calculation for the user. The overflow exception composes its whole
 * message on construction, so the catalogue is not needed later; FormatChybaVypoctu then picks the
 * wording by the exception's run-time type.
 */
#include "payroll/rules/CBoPreteceniPolozky.h"

#include "common/CZulpasException.h"
#include "payroll/core/CBoSlozkyStav.h"

namespace {

std::string preteceniText(quint16 kod, quint16 cisloPp, const CBoSlozkyStav* slozky)
{
    // Without a catalogue, or when it has no name for the code, the number stands alone; relation
    // number 0 leaves the relation out.
    QString text = QStringLiteral("částka položky %1").arg(FormatSlozkaVeZprave(kod, slozky));
    if (cisloPp != 0)
        text += QStringLiteral(" v pracovním poměru %1").arg(cisloPp);
    text += QStringLiteral(" přesahuje rozsah výpočtu");
    return text.toStdString();
}

} // namespace

CBoPreteceniPolozky::CBoPreteceniPolozky(quint16 kod, quint16 cisloPp, const CBoSlozkyStav* slozky)
    : std::overflow_error(preteceniText(kod, cisloPp, slozky)), m_kod(kod), m_cisloPp(cisloPp)
{
}

QString FormatSlozkaVeZprave(quint16 kod, const CBoSlozkyStav* slozky)
{
    QString text = QString::number(kod);
    if (slozky) {
        const QString nazev = slozky->GetNazev(kod);
        if (!nazev.isEmpty())
            text += u' ' + nazev;
    }
    return text;
}

QString FormatChybaVypoctu(const std::exception& chyba, const QString& jmeno)
{
    if (const auto* polozka = dynamic_cast<const CBoPreteceniPolozky*>(&chyba))
        return QStringLiteral("%1, %2").arg(jmeno, polozka->GetText());
    if (dynamic_cast<const CZulpasException*>(&chyba))
        return QStringLiteral("%1, hodnota mimo rozsah výpočtu").arg(jmeno);
    // Any other exception keeps its own text, without `jmeno` in front.
    return QString::fromUtf8(chyba.what());
}
