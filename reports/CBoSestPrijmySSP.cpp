#include "reports/CBoSestPrijmySSP.h"

#include "common/CAoOrganAdresa.h"
#include "common/Datum.h"
#include "common/Money.h"
#include "common/TextUtils.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoStavDefault.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoTiskInfo.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyPrijemSSP.h"

#include <algorithm>

namespace {

constexpr int kPrijMale = 8;
constexpr int kPrijPismo = 9;
constexpr int kPrijTucne = 265;
constexpr int kPrijSirka = 1830;

int prijY(int r)
{
    return -50 * r;
}

} // namespace

int DrawIdentitaPrijmu(CAoSestStrana& s, int r, const QString& texty)
{
    const auto identita = [&](int i) { return GetSubString(texty, i, QLatin1Char('\n')); };
    s.Line(0, prijY(r) + 10, kPrijSirka, 0, 3);
    s.TextLeftRes(0, prijY(r), 1413);
    s.TextLeft(250, prijY(r), identita(0), 700);
    s.TextLeftRes(1000, prijY(r), 1414);
    s.TextLeft(1150, prijY(r), identita(1), 320);
    s.TextLeftRes(1500, prijY(r), 1415);
    s.TextLeft(1600, prijY(r), identita(2), 230);
    ++r;
    s.TextLeftRes(0, prijY(r), 1416);
    s.TextLeft(250, prijY(r), identita(3), 700);
    s.TextLeftRes(1000, prijY(r), 1417);
    s.TextLeft(1150, prijY(r), identita(4));
    ++r;
    s.Line(0, prijY(r) + 10, kPrijSirka, 0, 3);
    return r;
}

CBoSestPrijmySSP::CBoSestPrijmySSP(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
    : CBoSestava(druh, sestavy, param), m_sestavy(sestavy)
{
    const qint32 volba = GetSubStringLong(Param().lst_param, 0, QLatin1Char('\n'), 0);
    m_naStranu = volba == 1 ? 2 : volba == 2 ? 1 : 3;
}

int CBoSestPrijmySSP::BuildPages()
{
    m_radky.clear();
    if (m_sestavy)
        CDBSestavyPrijemSSP(*m_sestavy).LoadPrijemSSP(static_cast<quint16>(Druh()), m_radky);
    while (m_definice.PocetStran() > 0)
        m_definice.RemoveLastStrana();
    for (std::size_t i = 0; i < m_radky.size(); i += std::size_t(m_naStranu))
        m_definice.AddStrana(1, static_cast<int>(m_definice.PocetStran()) + 1,
                             {static_cast<qint32>(i), 0, 0}, {0, 0, 0}, 0);
    return static_cast<int>(m_definice.PocetStran());
}

void CBoSestPrijmySSP::DrawPage(CAoTiskInfo& info)
{
    DrawHlavicka(info, {}, true, true);
    DrawBloky(info);
}

void CBoSestPrijmySSP::DrawBloky(CAoTiskInfo& info)
{
    KreslitTiskStranu(info, [this](CAoSestStrana& s) {
        const std::size_t prvni = static_cast<std::size_t>(std::max(0, s.m_klic1[0]));
        int r = 0;
        for (std::size_t i = prvni; i < m_radky.size() && i < prvni + std::size_t(m_naStranu); ++i)
            r = DrawPotvrzeni(s, r, static_cast<int>(i) + 1, m_radky[i]);
    });
}

QString CBoSestPrijmySSP::FormatInterval(const CAoPrijemSSPRadek& r)
{
    const QString od = GetSubString(r.pomer[1], 0, QLatin1Char('\t'));
    const QString po = GetSubString(r.pomer[1], 1, QLatin1Char('\t'));
    if (od.isEmpty() || po.isEmpty())
        return {};
    return QStringLiteral(" ( ") + od + QStringLiteral(" - ") + po + QStringLiteral(" )");
}

QString CBoSestPrijmySSP::GetObdobiRadku(const CAoPrijemSSPRadek& r) const
{
    return platform::tr(6555) + QString::number(r.rok) + FormatInterval(r);
}

QString CBoSestPrijSSPctvrt::GetObdobiRadku(const CAoPrijemSSPRadek& r) const
{
    return platform::formatPrintf(platform::tr(6554), {int(r.ctvrtleti), int(r.rok)}) +
           FormatInterval(r);
}

QString CBoSestPrijSSPmes::GetObdobiRadku(const CAoPrijemSSPRadek& r) const
{
    Q_UNUSED(r);
    return platform::formatPrintf(platform::tr(6556), {GetDatumSplatnosti(5100, 0)});
}

int CBoSestPrijmySSP::DrawPotvrzeni(CAoSestStrana& s, int r, int k,
                                    const CAoPrijemSSPRadek& w) const
{
    const int p = m_naStranu;
    if (p != 1 && k % p != 1)
        s.Line(0, prijY(r) + 10, kPrijSirka, 0, 1);
    if (p == 3)
        r += k % 3 == 1 ? 0 : 2;
    else
        r += (p == 2 && k % 2 == 1) ? 2 : 4;
    const CAoOrganAdresa* firma = GetZamestnavatel();
    const QString blok = firma ? firma->adresa.FormatBlok() : QString();
    const auto adresa = [&](int i) { return GetSubString(blok, i, QLatin1Char('\n')); };
    s.SetFont(kPrijMale);
    s.TextLeft(0, prijY(r), firma ? firma->organizace.GetNazev() : QString(), 650);
    ++r;
    s.TextLeft(0, prijY(r),
               platform::tr(1324) + QLatin1Char(' ') +
                   (firma ? firma->organizace.ico_kod : QString()),
               650);
    s.SetFont(kPrijTucne);
    s.TextCenterRes(915, prijY(r), 1411, 800);
    ++r;
    s.SetFont(kPrijMale);
    s.TextLeft(0, prijY(r), adresa(0), 550);
    s.SetFont(kPrijTucne);
    s.TextCenterRes(915, prijY(r), 1412, 800);
    ++r;
    s.SetFont(kPrijMale);
    s.TextLeft(0, prijY(r), adresa(1), 550);
    ++r;
    s.SetFont(kPrijPismo);
    s.TextLeft(0, prijY(r), adresa(2), 550);
    s.TextCenter(915, prijY(r), GetObdobiRadku(w), 800);
    ++r;
    r = DrawIdentitaPrijmu(s, r, w.texty);
    s.TextLeft(0, prijY(r), QStringLiteral("1."));
    s.TextLeftRes(150, prijY(r), 1418);
    s.TextRight(kPrijSirka, prijY(r), FormatCastka(w.prijem_cistmes));
    ++r;
    s.TextLeft(0, prijY(r), QStringLiteral("2."));
    s.TextLeftRes(150, prijY(r), 1419);
    ++r;
    s.TextLeftRes(150, prijY(r), 1420);
    s.TextRight(kPrijSirka, prijY(r), FormatCastka(w.dnp_pohyblive));
    ++r;
    const quint16 rok = Param().obdobiOd.GetRok();
    const CBoCasovyStav* stav = m_sestavy ? m_sestavy->GetCasovyStav() : nullptr;
    if (w.dnp_pohyblive == 0 && stav && stav->GetStavDefaultRef().GetVelkaOrg(rok, 0) == 0)
        s.TextLeftRes(0, prijY(r), 1443);
    ++r;
    QString jmeno;
    QString telefon;
    FormatKontakt(jmeno, telefon, false);
    // A confirmation printed again later keeps the date it was made on.
    QString datum = GetSubString(Param().lst_param, 1, QLatin1Char('\n'));
    if (datum.isEmpty())
        datum = FormatDatum(GetDatumVytvoreniDate());
    s.TextLeftRes(0, prijY(r), 1421);
    s.TextLeft(300, prijY(r), jmeno);
    s.TextRight(kPrijSirka, prijY(r), QStringLiteral("Datum : ") + datum);
    ++r;
    s.TextLeftRes(0, prijY(r), 1422);
    s.TextLeft(300, prijY(r), telefon);
    ++r;
    if (p == 2 && k % 2 != 0)
        r += 12;
    else if (p == 3 && k % 3 != 0)
        r += 4;
    return r;
}
