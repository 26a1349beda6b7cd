#include "reports/CBoSestVypDane.h"

#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"

namespace {

// Line heights and columns of the sheet, 0.1 mm.
constexpr int kVypDaneRadek = 48;
constexpr int kVypDaneSloupecCastky = 1500;
// Fonts: 9 point for the lines, 12 point bold for the title.
constexpr quint16 kVypDanePismo = 9;
constexpr quint16 kVypDaneTitulek = 0x100 | 12;

} // namespace

CBoSestVypDane::CBoSestVypDane(int druh, const CAoSestParam& param, const CBoVypDaneData& data)
    : CBoSestava(druh, param), m_data(data)
{
}

QString CBoSestVypDane::GetTitulek() const
{
    return QStringLiteral("Výpočet daně a daňového zvýhodnění za rok ") + m_data.m_rokText;
}

const QStringList& CBoSestVypDane::GetPopisky()
{
    static const QStringList popisky{
        QStringLiteral("Úhrn zdanitelných příjmů ze závislé činnosti"),
        QStringLiteral("Pojistné"),
        QStringLiteral("Základ daně"),
        QStringLiteral("Nezdanitelná částka na poplatníka"),
        QStringLiteral("Nezdanitelná částka na vyživované děti"),
        QStringLiteral("Nezdanitelná částka na manžela(ku)"),
        QStringLiteral("Nezdanitelná částka na částečnou invaliditu"),
        QStringLiteral("Nezdanitelná částka na plnou invaliditu"),
        QStringLiteral("Nezdanitelná částka na průkaz ZTP/P"),
        QStringLiteral("Nezdanitelná částka na studenta"),
        QStringLiteral("Dary"),
        QStringLiteral("Úroky z úvěrů"),
        QStringLiteral("Penzijní připojištění"),
        QStringLiteral("Životní pojištění"),
        QStringLiteral("Příspěvky odborové organizaci"),
        QStringLiteral("Nezdanitelné částky celkem"),
        QStringLiteral("Základ daně zaokrouhlený na stovky Kč dolů"),
        QStringLiteral("Sleva na poplatníka"),
        QStringLiteral("Daňové zvýhodnění na vyživované děti"),
        QStringLiteral("Sleva na manžela(ku)"),
        QStringLiteral("Sleva na invaliditu 1. a 2. stupně"),
        QStringLiteral("Sleva na invaliditu 3. stupně"),
        QStringLiteral("Sleva na průkaz ZTP/P"),
        QStringLiteral("Sleva na studenta"),
        QStringLiteral("Slevy na dani celkem"),
        QStringLiteral("Vypočtená daň"),
        QStringLiteral("Sleva na dani (§35ba)"),
        QStringLiteral("Sleva na dani (§35c)"),
        QStringLiteral("Daň po slevě (§35ba)"),
        QStringLiteral("Daň po slevě (§35ba+§35c)"),
        QStringLiteral("Daňový bonus"),
        QStringLiteral("Úhrn měsíčních záloh na daň"),
        QStringLiteral("Úhrn uplatněných slev na dani (§35ba)"),
        QStringLiteral("Úhrn uplatněných slev na dani (§35c)"),
        QStringLiteral("Úhrn sražených záloh po slevě (§35ba)"),
        QStringLiteral("Úhrn sražených záloh po slevě (§35c)"),
        QStringLiteral("Úhrn vyplacených daňových bonusů"),
        QStringLiteral("Rozdíl na dani"),
        QStringLiteral("Rozdíl na dani po slevě (§35ba)"),
        QStringLiteral("Rozdíl na dani po slevě (§35ba+§35c)"),
        QStringLiteral("Rozdíl na daňovém bonusu"),
        QStringLiteral("Rozdíl celkem"),
        QStringLiteral("Úhrady za zkoušky"),
        QStringLiteral("Přeplatek na dani"),
        QStringLiteral("Doplatek na daňovém bonusu"),
    };
    return popisky;
}

void CBoSestVypDane::DrawPage(CAoTiskInfo& info)
{
    DrawHlavicka(info, {}, true);
    if (!m_print)
        return;
    const int levy = info.m_left;
    const int sirka = info.m_right - info.m_left;
    int y = info.m_top - 40;
    m_print->SelectFont(kVypDaneTitulek);
    m_print->TextCenter(levy + sirka / 2, y, GetTitulek(), sirka, 0);
    y -= 2 * kVypDaneRadek;

    // The taxpayer: name, birth number, address and postal code.
    m_print->SelectFont(kVypDanePismo);
    const QStringList poplatnik = m_data.m_poplatnik.split(u'\n');
    for (const QString& radek : poplatnik) {
        if (radek.isEmpty())
            continue;
        m_print->TextLeft(levy, y, radek, sirka, 0);
        y -= kVypDaneRadek;
    }
    y -= kVypDaneRadek / 2;
    m_print->Line(levy, y, info.m_right, y, 2, false);
    y -= kVypDaneRadek / 2;

    const QStringList castky = m_data.m_castky.split(u'\n');
    const QStringList& popisky = GetPopisky();
    for (qsizetype i = 0; i < popisky.size(); ++i) {
        const QString castka = i < castky.size() ? castky[i] : QString();
        m_print->TextLeft(levy, y, QString::number(i + 1) + QStringLiteral(". ") + popisky[i],
                          kVypDaneSloupecCastky - 20, 0);
        m_print->TextRight(info.m_right, y, castka, sirka - kVypDaneSloupecCastky, 0);
        y -= kVypDaneRadek;
    }
}
