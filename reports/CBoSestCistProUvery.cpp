/*
 * Prints income confirmations three to a page: DrawPage draws the header and then the blocks, and
 * DrawPotvrzeni lays out one confirmation from a given line down and returns the line where the
 * next may start. Positions are kept as line numbers that uveryY turns into coordinates, so the
 * whole confirmation shifts with its starting line.
 */
#include "reports/CBoSestCistProUvery.h"

#include "common/CAoOrganAdresa.h"
#include "common/Money.h"
#include "common/TextUtils.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "reports/CAoSestStrana.h"

namespace {

constexpr int kUveryMale = 8;
constexpr int kUveryPismo = 9;
// 265 is 0x109: 9 points with the bold flag 0x100 added.
constexpr int kUveryTucne = 265;
constexpr int kUveryRadek = 50;
constexpr int kUverySirka = 1830;

int uveryY(int r)
{
    return -kUveryRadek * r;
}

} // namespace

CBoSestCistProUvery::CBoSestCistProUvery(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
    : CBoSestPrijmySSP(druh, sestavy, param)
{
    SetBlokuNaStranu(kNaStranu);
}

void CBoSestCistProUvery::DrawPage(CAoTiskInfo& info)
{
    DrawHlavicka(info);
    DrawBloky(info);
}

QString CBoSestCistProUvery::GetObdobiRadku(const CAoPrijemSSPRadek& r) const
{
    Q_UNUSED(r);
    return GetObdobiText();
}

int CBoSestCistProUvery::DrawPotvrzeni(CAoSestStrana& s, int r, int k,
                                       const CAoPrijemSSPRadek& w) const
{
    Q_UNUSED(k);
    // Without an employer the name and address stay empty while their lines are still counted, so
    // the layout below doesn't shift.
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
    s.TextLeft(700, uveryY(r), platform::tr(5953) + GetObdobiRadku(w), 700);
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
    // The fixed part advances 12 lines in all, and DrawIdentitaPrijmu adds its own to them.
    return r + 2;
}
