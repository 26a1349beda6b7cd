/*
 * Builds the whole message in the constructor, so that reading it from a caught exception needs no
 * catalogue and no formatting.
 */
#include "payroll/CBoPreteceniPolozky.h"

#include "payroll/CBoCasovyStav.h"
#include "payroll/CBoSlozkyStav.h"

CBoPreteceniPolozky::CBoPreteceniPolozky(quint16 kod, quint16 cisloPp)
    : CZulpasException(false, kMessageId), m_kod(kod), m_cisloPp(cisloPp)
{
    QString polozka = QString::number(kod);
    // The name needs the catalogue of the period state; without it the code number stands alone.
    if (CBoCasovyStav::GetCasovyStav()) {
        const QString nazev = CBoCasovyStav::GetSlozkyStav().GetNazev(kod);
        if (!nazev.isEmpty())
            polozka += u' ' + nazev;
    }
    m_text = QStringLiteral("částka položky %1").arg(polozka);
    if (cisloPp != 0)
        m_text += QStringLiteral(" v pracovním poměru %1").arg(cisloPp);
    m_text += QStringLiteral(" přesahuje rozsah výpočtu");
    // what() returns a pointer into these bytes, so they must live as long as the exception.
    m_what = m_text.toUtf8();
}

QString FormatPreteceniPracovnika(const CZulpasException& chyba, const QString& jmeno)
{
    const auto* polozka = dynamic_cast<const CBoPreteceniPolozky*>(&chyba);
    return QStringLiteral("%1, %2").arg(
        jmeno, polozka ? polozka->GetText() : QStringLiteral("hodnota mimo rozsah výpočtu"));
}
