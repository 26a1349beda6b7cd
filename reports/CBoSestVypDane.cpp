#include "reports/CBoSestVypDane.h"

#include "common/Datum.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "platform/StringTable.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/stores/CDBSestavy.h"

#include <memory>

namespace {

// Line heights and columns of the sheet, 0.1 mm.
constexpr int kVypDaneRadek = 48;
constexpr int kVypDaneSloupecCastky = 1500;
constexpr int kVypDaneLevy = 150;
constexpr int kVypDanePravy = 1950;
constexpr int kVypDaneHorni = -150;
// Fonts: 9 point for the lines, 12 point bold for the title.
constexpr quint16 kVypDanePismo = 9;
constexpr quint16 kVypDaneTitulek = 0x100 | 12;

} // namespace

// Printed in the date field of a settlement not yet carried out.
constexpr int kVypDaneKontrolniTisk = 1069;

CBoSestVypDane::CBoSestVypDane(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
    : CBoSestava(druh, sestavy, param), m_sestavy(sestavy),
      m_rok(quint16(param.obdobiOd.rok > 0 ? param.obdobiOd.rok - 1 : 0))
{
}

CBoSestVypDane::CBoSestVypDane(int druh, const CAoSestParam& param, const CBoVypDaneData& data)
    : CBoSestava(druh, param), m_rok(data.m_rok), m_data(data)
{
}

int CBoSestVypDane::PreparePages(int firstPage)
{
    if (m_data.HasStroj()) {
        m_pracovnici.clear();
        CBoSestava::PreparePages(firstPage);
        return 1;
    }
    return CBoSestava::PreparePages(firstPage);
}

int CBoSestVypDane::BuildPages()
{
    if (m_data.HasStroj())
        return 1;
    m_pracovnici.clear();
    if (m_sestavy)
        m_sestavy->ListVypDanePracovnici(m_pracovnici);
    return int(m_pracovnici.size());
}

CAoVypDaneRadek CBoSestVypDane::GetRadek(int strana) const
{
    CAoVypDaneRadek r;
    if (m_data.HasStroj()) {
        r.uplne_jmeno = m_data.m_jmeno;
        r.obdobi = m_data.m_rokText;
        r.zuctovani = m_data.m_datumZuctovani;
        r.text_popl = m_data.m_poplatnik;
        r.text_castky = m_data.m_castky;
        r.pracovnik_id = m_data.m_stroj->GetPracovnikId();
        return r;
    }
    if (strana < 1 || std::size_t(strana) > m_pracovnici.size() || !m_sestavy)
        return r;
    r.pracovnik_id = m_pracovnici[std::size_t(strana - 1)];
    m_sestavy->ReadVypDane(r);
    return r;
}

QString CBoSestVypDane::GetTitulek(const QString& rok)
{
    return QStringLiteral("Výpočet daně a daňového zvýhodnění za rok ") + rok;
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
    const CAoVypDaneRadek radek = GetRadek(info.m_nCurPage - PrvniStrana() + 1);
    // The sheet's own A4 portrait area, wherever the device's drawing area lies.
    const int levy = kVypDaneLevy;
    const int pravy = kVypDanePravy;
    const int sirka = pravy - levy;
    int y = kVypDaneHorni;
    m_print->SelectFont(kVypDaneTitulek);
    m_print->TextCenter(levy + sirka / 2, y, GetTitulek(radek.obdobi), sirka, 0);
    y -= 2 * kVypDaneRadek;

    // The taxpayer: name, birth number, address and postal code.
    m_print->SelectFont(kVypDanePismo);
    const QStringList poplatnik = radek.text_popl.split(u'\n');
    for (const QString& text : poplatnik) {
        if (text.isEmpty())
            continue;
        m_print->TextLeft(levy, y, text, sirka, 0);
        y -= kVypDaneRadek;
    }
    // The date of the settlement; a settlement not yet carried out is a check print.
    m_print->TextLeft(levy, y,
                      QStringLiteral("Datum zúčtování: ") +
                          (radek.zuctovani.GetStatus() == COleDateTime::valid
                               ? FormatDatum(radek.zuctovani)
                               : platform::tr(kVypDaneKontrolniTisk)),
                      sirka, 0);
    y -= kVypDaneRadek;
    y -= kVypDaneRadek / 2;
    m_print->Line(levy, y, pravy, y, 2, false);
    y -= kVypDaneRadek / 2;

    const QStringList castky = radek.text_castky.split(u'\n');
    const QStringList& popisky = GetPopisky();
    for (qsizetype i = 0; i < popisky.size(); ++i) {
        const QString castka = i < castky.size() ? castky[i] : QString();
        m_print->TextLeft(levy, y, QString::number(i + 1) + QStringLiteral(". ") + popisky[i],
                          kVypDaneSloupecCastky - 20, 0);
        m_print->TextRight(pravy, y, castka, sirka - kVypDaneSloupecCastky, 0);
        y -= kVypDaneRadek;
    }
}

void RegisterSestavaVypDane(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy)
{
    tovarna.Registrovat(QStringLiteral("CBoSestVypDane"),
                        [sestavy](int kod, const CAoSestParam& param) {
                            return std::make_unique<CBoSestVypDane>(kod, sestavy, param);
                        });
}
