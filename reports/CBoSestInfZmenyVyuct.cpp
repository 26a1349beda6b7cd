/*
 * Prints recorded change messages as a paged list. The constructor lays out the column header
 * once, BuildPages reads the messages of the report kind and spreads them over pages in
 * m_definice, and DrawPage prints the header and one of those pages from the same origin. DrawPage
 * relies on the pages BuildPages left there, so building has to come first.
 */
#include "reports/CBoSestInfZmenyVyuct.h"

#include "common/TextUtils.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/stores/CDBSestavyVyuctZmeny.h"

#include <QPoint>
#include <QStringList>
#include <memory>

namespace {

constexpr int kZmenyPismo = 9;
constexpr int kZmenyHlavicka = 265;
constexpr int kZmenyRadek = 50;

} // namespace

CBoSestInfZmenyVyuct::CBoSestInfZmenyVyuct(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
    : CBoSestava(druh, sestavy, param), m_sestavy(sestavy)
{
    CAoSestStrana& h = m_hlavickaSloupcu;
    h.SetFont(kZmenyHlavicka);
    h.TextRightRes(650, 0, 5587);
    h.TextLeftRes(0, 0, 1607);
    h.TextLeftRes(700, 0, 6912);
    h.TextLeftRes(900, 0, 6913);
    h.Line(0, -50, 2700, 0, 2);
}

int CBoSestInfZmenyVyuct::BuildPages()
{
    QStringList radky;
    if (m_sestavy)
        CDBSestavyVyuctZmeny(*m_sestavy).ReadVyuctZmeny(quint16(Druh()), radky);
    // Pages already in the definition go first, so that building twice does not append; without a
    // store or messages the result is 0 pages.
    while (m_definice.PocetStran() > 0)
        m_definice.RemoveLastStrana();
    int y = 0;
    CAoSestStrana* strana = nullptr;
    for (qsizetype i = 0; i < radky.size(); ++i) {
        if (i % kRadkuNaStranu == 0) {
            m_definice.AddStrana(0, int(m_definice.PocetStran()) + 1, {0, 0, 0}, {0, 0, 0}, 0);
            strana = &m_definice.GetStrana(m_definice.PocetStran() - 1);
            strana->SetFont(kZmenyPismo);
            // The first row lies just under the header line at -50; the 32nd lands at -60 - 31 *
            // 50 = -1610.
            y = -60;
        }
        const QString& r = radky[i];
        const QChar lf = QLatin1Char('\n');
        // Fields 0, 1, 3 and 4 of the message are printed, field 2 is not.
        strana->TextRight(650, y, GetSubString(r, 1, lf));
        strana->TextLeft(0, y, GetSubString(r, 0, lf), 450, 0);
        strana->TextLeft(700, y, GetSubString(r, 3, lf));
        strana->TextLeft(900, y, GetSubString(r, 4, lf), 1800, 0);
        y -= kZmenyRadek;
    }
    return int(m_definice.PocetStran());
}

void CBoSestInfZmenyVyuct::DrawPage(CAoTiskInfo& info)
{
    const int n = info.m_nCurPage - PrvniStrana() + 1;
    DrawHlavicka(info);
    if (!m_print || n < 1 || std::size_t(n) > m_definice.PocetStran())
        return;
    const QPoint o(info.m_left, info.m_top);
    m_hlavickaSloupcu.Print(o, *m_print);
    m_definice.GetStrana(std::size_t(n - 1)).Print(o, *m_print);
}

void RegisterSestavaInfZmenyVyuct(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy)
{
    tovarna.Registrovat(QStringLiteral("CBoSestInfZmenyVyuct"),
                        [sestavy](int kod, const CAoSestParam& param) {
                            return std::make_unique<CBoSestInfZmenyVyuct>(kod, sestavy, param);
                        });
}
