#include "reports/CBoSestCistProUvery.h"

#include "common/CAoOrganAdresa.h"
#include "common/Money.h"
#include "common/TextUtils.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CBoSestPrijmySSP.h"
#include "reports/stores/CDBSestavy.h"

#include <algorithm>

namespace {

constexpr int kUveryMale = 8;
constexpr int kUveryPismo = 9;
constexpr int kUveryTucne = 265;
constexpr int kUveryRadek = 50;
constexpr int kUverySirka = 1830;

int uveryY(int r)
{
    return -kUveryRadek * r;
}

} // namespace

CBoSestCistProUvery::CBoSestCistProUvery(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
    : CBoSestava(druh, sestavy, param), m_sestavy(sestavy)
{
}

int CBoSestCistProUvery::BuildPages()
{
    m_radky.clear();
    if (m_sestavy)
        m_sestavy->LoadPrijemSSP(static_cast<quint16>(Druh()), m_radky);
    while (m_definice.PocetStran() > 0)
        m_definice.RemoveLastStrana();
    for (std::size_t i = 0; i < m_radky.size(); i += kNaStranu)
        m_definice.AddStrana(1, static_cast<int>(m_definice.PocetStran()) + 1,
                             {static_cast<qint32>(i), 0, 0}, {0, 0, 0}, 0);
    return static_cast<int>(m_definice.PocetStran());
}

void CBoSestCistProUvery::DrawPage(CAoTiskInfo& info)
{
    DrawHlavicka(info);
    KreslitTiskStranu(info, [this](CAoSestStrana& s) {
        const std::size_t prvni = static_cast<std::size_t>(std::max(0, s.m_klic1[0]));
        int r = 0;
        for (std::size_t i = prvni; i < m_radky.size() && i < prvni + kNaStranu; ++i)
            r = DrawPotvrzeni(s, r, m_radky[i]);
    });
}

int CBoSestCistProUvery::DrawPotvrzeni(CAoSestStrana& s, int r, const CAoPrijemSSPRadek& w) const
{
    const CAoOrganAdresa* firma = GetZamestnavatel();
    const QString nazev = firma ? firma->organizace.GetNazev() : QString();
    const QString blok = firma ? firma->adresa.FormatBlok() : QString();
    const auto adresa = [&](int i) { return GetSubString(blok, i, QLatin1Char('\n')); };
    r += 2;
    s.SetFont(kUveryMale);
    s.TextLeft(0, uveryY(r), nazev, 650);
    s.SetFont(kUveryTucne);
    s.TextLeftRes(700, uveryY(r), 5951);
    ++r;
    s.SetFont(kUveryMale);
    s.TextLeft(0, uveryY(r), adresa(0), 550);
    s.SetFont(kUveryTucne);
    s.TextLeftRes(700, uveryY(r), 5958);
    ++r;
    s.SetFont(kUveryMale);
    s.TextLeft(0, uveryY(r), adresa(1), 550);
    ++r;
    s.SetFont(kUveryPismo);
    s.TextLeft(0, uveryY(r), adresa(2), 550);
    s.TextLeft(700, uveryY(r), platform::tr(5953) + GetObdobiText(), 700);
    ++r;
    r = DrawIdentitaPrijmu(s, r, w.texty);
    s.TextLeft(0, uveryY(r), platform::formatPrintf(platform::tr(5954), {w.pomer[2], w.pomer[3]}));
    s.TextRight(kUverySirka, uveryY(r), FormatCastka(w.prijem_cistmes));
    ++r;
    s.TextLeftRes(0, uveryY(r), 5959);
    s.TextRight(kUverySirka, uveryY(r), FormatCastka(w.dnp_pohyblive));
    r += 2;
    QString jmeno;
    QString telefon;
    FormatKontakt(jmeno, telefon, false);
    s.TextLeftRes(0, uveryY(r), 5960);
    s.TextLeft(300, uveryY(r), jmeno);
    s.TextRight(kUverySirka, uveryY(r), QStringLiteral("Datum : ") + GetDatumVytvoreni());
    ++r;
    s.TextLeftRes(0, uveryY(r), 5957);
    s.TextLeft(300, uveryY(r), telefon);
    return r + 2;
}
