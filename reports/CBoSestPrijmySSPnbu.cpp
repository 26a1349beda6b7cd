#include "reports/CBoSestPrijmySSPnbu.h"

#include "common/CAoOrganAdresa.h"
#include "common/Datum.h"
#include "common/Money.h"
#include "common/TextUtils.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoTiskInfo.h"
#include "reports/ZnackaVMezere.h"
#include "reports/stores/CDBSestavyPrijemSSP.h"

#include <algorithm>

namespace {

constexpr int kNbuPismo = 9;
constexpr int kNbuTucne = 265;
constexpr int kNbuNazev = 266;
constexpr int kNbuDolniZacatek = 27;
// Where the name and the birth number stand after their captions, and the gap the captions
// keep before them.
constexpr int kNbuHodnoty = 300;
constexpr int kNbuMezera = 10;

int nbuY(int r)
{
    return -50 * r;
}

} // namespace

CBoSestPrijmySSPnbu::CBoSestPrijmySSPnbu(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
    : CBoSestava(druh, sestavy, param), m_sestavy(sestavy)
{
    m_polovin = GetSubStringLong(Param().lst_param, 0, QLatin1Char('\n'), 0) == 2 ? 1 : 2;
}

int CBoSestPrijmySSPnbu::GetPocetRadku(const CAoPrijemSSPRadek& r)
{
    return std::max<int>(1, int(r.pomer[0].count(QLatin1Char('\t')) / 2));
}

int CBoSestPrijmySSPnbu::BuildPages()
{
    m_radky.clear();
    if (m_sestavy)
        CDBSestavyPrijemSSP(*m_sestavy).LoadPrijemSSP(static_cast<quint16>(Druh()), m_radky);
    while (m_definice.PocetStran() > 0)
        m_definice.RemoveLastStrana();
    std::size_t i = 0;
    while (i < m_radky.size()) {
        std::size_t konec = i;
        int radku = 0;
        while (konec < m_radky.size() && m_radky[konec].pracovnik_id == m_radky[i].pracovnik_id)
            radku += GetPocetRadku(m_radky[konec++]);
        const int polovin = radku <= 10 ? 1 : 2;
        if (m_definice.PocetStran() > 0) {
            CAoSestStrana& s = m_definice.GetStrana(m_definice.PocetStran() - 1);
            if (s.m_klic1[2] + polovin <= m_polovin) {
                s.m_klic1[1] = static_cast<int>(konec);
                s.m_klic1[2] += polovin;
                i = konec;
                continue;
            }
        }
        m_definice.AddStrana(1, static_cast<int>(m_definice.PocetStran()) + 1,
                             {static_cast<int>(i), static_cast<int>(konec), polovin}, {0, 0, 0}, 0);
        i = konec;
    }
    return static_cast<int>(m_definice.PocetStran());
}

void CBoSestPrijmySSPnbu::drawRadek(CAoSestStrana& s, const CAoPrijemSSPRadek& w, Polovina& p,
                                    bool dolni) const
{
    QString jmeno;
    QString telefon;
    FormatKontakt(jmeno, telefon, false);
    if (p.prazdna) {
        p.prazdna = false;
        if (dolni) {
            // The second employee of the page: the signature of the first in the upper half.
            s.SetFont(kNbuPismo);
            s.TextLeftRes(1100, -1100, 1872);
            s.TextLeft(1100, -1150, jmeno);
            s.Line(0, nbuY(p.r) + 10, 1830, 0, 1);
            s.TextLeftRes(1100, -2400, 1872);
            s.TextLeft(1100, -2450, jmeno);
        }
        const CAoOrganAdresa* firma = GetZamestnavatel();
        const QString blok = firma ? firma->adresa.FormatBlok() : QString();
        QString adresa;
        for (int i = 0; i < 3; ++i) {
            const QString cast = GetSubString(blok, i, QLatin1Char('\n'));
            if (!cast.isEmpty())
                adresa += (adresa.isEmpty() ? QString() : QStringLiteral("; ")) + cast;
        }
        QString datum = GetSubString(Param().lst_param, 1, QLatin1Char('\n'));
        if (datum.isEmpty())
            datum = FormatDatum(GetDatumVytvoreniDate());
        s.SetFont(kNbuNazev);
        s.TextLeft(100, nbuY(p.r), firma ? firma->organizace.GetNazev() : QString(), 1800);
        ++p.r;
        s.TextLeft(100, nbuY(p.r), adresa, 1800);
        p.r += 3;
        s.SetFont(kNbuPismo);
        s.TextRight(1700, nbuY(p.r),
                    platform::formatPrintf(platform::tr(1877),
                                           {firma ? firma->GetMisto() : QString(), datum}),
                    800);
        p.r += 3;
        s.SetFont(kNbuTucne);
        s.TextLeftRes(100, nbuY(p.r), 1414);
        s.SetFont(kNbuPismo);
        s.TextLeft(kNbuHodnoty, nbuY(p.r), w.uplne_jmeno, 1800);
        ++p.r;
        // The caption keeps clear of its value, in the narrow face where this device's bold
        // font is too wide for the room.
        const QString rodneCislo = platform::tr(1778) + QLatin1Char(':');
        s.SetFont(FontDoMista(m_print, kNbuTucne, {rodneCislo}, kNbuHodnoty - 100 - kNbuMezera));
        s.TextLeft(100, nbuY(p.r), rodneCislo);
        s.SetFont(kNbuPismo);
        s.TextLeft(kNbuHodnoty, nbuY(p.r), GetSubString(w.texty, 4, QLatin1Char('\n')));
        p.r += 2;
        s.Box(100, nbuY(p.r) + 10, 1650, 50, 1);
        for (const int x : {350, 600, 850, 1100, 1350})
            s.Line(x, nbuY(p.r) + 10, 0, 50, 1);
        const int x[] = {130, 380, 630, 880, 1130, 1380};
        const int id[] = {1873, 1874, 1875, 1878, 1879, 1876};
        for (int i = 0; i < 6; ++i)
            s.TextLeftRes(x[i], nbuY(p.r), id[i]);
        ++p.r;
    }
    const int k = GetPocetRadku(w);
    const int y = nbuY(p.r);
    s.SetFont(kNbuPismo);
    s.Box(100, y + 10, 1650, 50 * k, 1);
    for (const int x : {350, 600, 850, 1100, 1350})
        s.Line(x, y + 10, 0, 50 * k, 1);
    s.TextLeft(130, y, QString::number(w.rok));
    s.TextRight(570, y, FormatCastka(w.prijem_hrmes));
    s.TextRight(820, y, FormatCastka(w.prijem_cistmes));
    s.TextRight(1070, y, FormatCastka(w.dnp_pohyblive));
    s.TextRight(1320, y, FormatCastka(w.nahrzp));
    for (int i = 0; i < k; ++i) {
        const int yi = nbuY(p.r);
        const QString zeme = GetSubString(w.pomer[0], 2 * i, QLatin1Char('\t'));
        if (zeme.isEmpty()) {
            s.Line(1350, yi - 40, 400, -50, 1);
        } else {
            s.TextRight(1550, yi, GetSubString(w.pomer[0], 2 * i + 1, QLatin1Char('\t')));
            s.TextLeft(1580, yi, zeme);
        }
        ++p.r;
    }
}

void CBoSestPrijmySSPnbu::DrawPage(CAoTiskInfo& info)
{
    DrawHlavicka(info, {}, true, true);
    KreslitTiskStranu(info, [this](CAoSestStrana& s) {
        const std::size_t od = static_cast<std::size_t>(std::max(0, s.m_klic1[0]));
        const std::size_t po =
            std::min(m_radky.size(), static_cast<std::size_t>(std::max(0, s.m_klic1[1])));
        if (od >= po)
            return;
        Polovina horni;
        Polovina dolni;
        dolni.r = kNbuDolniZacatek;
        const qint32 prvni = m_radky[od].pracovnik_id;
        int c = 0;
        for (std::size_t i = od; i < po; ++i) {
            if (m_radky[i].pracovnik_id == prvni) {
                c += GetPocetRadku(m_radky[i]);
                drawRadek(s, m_radky[i], horni, false);
            } else {
                c = 0;
                drawRadek(s, m_radky[i], dolni, true);
            }
        }
        if (c > 0) {
            // One employee on the page: the signature below his table.
            QString jmeno;
            QString telefon;
            FormatKontakt(jmeno, telefon, false);
            const int a = std::max(c - 10, 0);
            s.SetFont(kNbuPismo);
            s.TextLeftRes(1100, nbuY(a + 22), 1872);
            s.TextLeft(1100, nbuY(a + 23), jmeno);
        }
    });
}
