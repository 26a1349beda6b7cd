#include "reports/CBoSestOznamZPS.h"

#include "common/CAoOrganAdresa.h"
#include "common/Datum.h"
#include "common/Money.h"
#include "payroll/core/CAoStavZpsSum.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoStavZps.h"
#include "platform/PrintfFormat.h"
#include "platform/StringTable.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/ZnackaVMezere.h"

#include <QPoint>
#include <memory>

namespace {

constexpr int kZpsPismo10 = 10;
// The heading's lines: the form's 12 points a point smaller (below).
constexpr int kZpsNadpis = 11;
constexpr int kZpsTucne10 = 266;
constexpr int kZpsTucne7 = 263;
constexpr int kZpsTucne16 = 272;
// The column of the right-aligned figures and the place of the persons' dotted fields.
constexpr int kZpsHodnoty = 1610;
constexpr int kZpsOsob = 1490;
// The gap between a part's heading and the sentence after it.
constexpr int kZpsMezera = 10;

} // namespace

CBoSestOznamZPS::CBoSestOznamZPS(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
    : CBoSestava(druh, sestavy, param), m_sestavy(sestavy), m_datumTisku(FormatDatum(GetNow()))
{
}

QString CBoSestOznamZPS::FormatOsoby(qint64 setiny)
{
    return QString::asprintf("%.2f", double(setiny) / 100.0);
}

QString CBoSestOznamZPS::FormatProcento(double procento)
{
    return QString::asprintf("%.2f%%", procento);
}

QString CBoSestOznamZPS::FormatOdvod(qint64 halere)
{
    return FormatCastka(RoundKoruny(double(halere)));
}

int CBoSestOznamZPS::BuildPages()
{
    m_definice.AddStrana(1, 0, {}, {}, 0);
    return 1;
}

void CBoSestOznamZPS::DrawPage(CAoTiskInfo& info)
{
    // The year of the report's last month; the quota totals of that year may be missing.
    const CAoObdobi posledni = Param().obdobiDo.rok != 0 ? Param().obdobiDo : Param().obdobiOd;
    const CBoMesicKontext* kontext = FindKontext();
    const CAoStavZpsSum* kvota = kontext ? kontext->GetStavZps().Find(posledni.rok) : nullptr;
    info.m_left = Param().GetPosunX() - 45;
    info.m_top = Param().GetPosunY() + 30;
    KreslitTiskStranu(info, [&](CAoSestStrana& s) { FillStrana(s, kvota); });
}

void CBoSestOznamZPS::DrawFormular(CAoSestStrana& s) const
{
    const auto text = [&](int x, int y, int id) { s.TextLeft(x, y, platform::tr(id)); };
    s.Line(190, -300, 1600, 0, 3);
    s.Box(175, -450, 1650, 205, 3);
    // The heading's lines stand 4 mm apart; in 12 points this device's font would make the
    // descenders of one line touch the accents of the next, so a point smaller.
    s.SetFont(kZpsNadpis);
    text(190, -140, 1318);
    text(190, -180, 1319);
    text(190, -220, 1320);
    s.SetFont(kZpsTucne10);
    text(190, -360, 1321);
    s.SetFont(kZpsPismo10);
    text(190, -460, 1322);
    text(830, -460, 1323);
    text(1595, -460, 1324);
    s.SetFont(kZpsTucne10);
    text(190, -700, 1326);
    s.SetFont(kZpsPismo10);
    text(270, -790, 1327);
    text(kZpsOsob, -790, 1328);
    text(270, -880, 1329);
    s.SetFont(kZpsTucne10);
    text(400, -880, 1330);
    s.SetFont(kZpsPismo10);
    text(kZpsOsob, -880, 1328);
    // A part's bold heading and the sentence after it in the normal font at its own place:
    // the heading takes the narrow face where this device's font would run it into the
    // sentence.
    const auto nadpis = [&](int y, int idNadpisu, int xVety, int idVety) {
        const QString titul = platform::tr(idNadpisu);
        s.SetFont(FontDoMista(m_print, kZpsTucne10, {titul}, xVety - 190 - kZpsMezera));
        s.TextLeft(190, y, titul);
        s.SetFont(kZpsPismo10);
        text(xVety, y, idVety);
    };
    nadpis(-970, 1331, 540, 1332);
    text(190, -1060, 1333);
    text(kZpsOsob, -1060, 1328);
    text(190, -1150, 1334);
    text(kZpsOsob, -1150, 1328);
    text(190, -1240, 1335);
    text(kZpsOsob, -1240, 1328);
    nadpis(-1330, 1336, 750, 1337);
    text(240, -1370, 1352);
    text(190, -1460, 1340);
    text(kZpsOsob, -1460, 1328);
    text(1340, -1550, 1339);
    text(190, -2070, 1347);
    text(790, -2070, 1348);
    text(1200, -2070, 1349);
    s.TextLeft(900, -2270, QString(90, u'.'));
    // Centred under the row of points.
    s.TextCenter(1400, -2310, platform::tr(1350), 1000);
    s.TextCenter(1400, -2350, platform::tr(1351), 1000);
    text(190, -2450, 1275);
    s.SetFont(kZpsTucne7);
    text(190, -2690, 1354);
}

void CBoSestOznamZPS::FillStrana(CAoSestStrana& s, const CAoStavZpsSum* kvota) const
{
    const CAoObdobi posledni = Param().obdobiDo.rok != 0 ? Param().obdobiDo : Param().obdobiOd;
    DrawFormular(s);
    s.SetFont(kZpsTucne16);
    s.TextLeft(700, -80, platform::tr(1355) + QStringLiteral("  ") + QString::number(posledni.rok));
    s.SetFont(kZpsTucne10);
    if (const CAoOrganAdresa* firma = GetZamestnavatel()) {
        s.TextLeft(190, -500, firma->organizace.GetNazev());
        s.TextLeft(830, -500, firma->adresa.GetRadekBloku(1));
        s.TextLeft(830, -550, firma->adresa.GetRadekBloku(2));
        s.TextLeft(830, -610, firma->adresa.GetRadekBloku(3));
        s.TextLeft(1595, -500, firma->organizace.ico_kod);
    }
    QString jmeno;
    QString telefon;
    FormatVyrizuje(jmeno, telefon, false, false);
    s.TextLeft(380, -2045, jmeno);
    s.TextLeft(880, -2045, m_datumTisku);
    s.TextLeft(1370, -2045, telefon);
    if (!kvota)
        return;
    s.SetFont(kZpsPismo10);
    s.TextLeft(190, -1550,
               platform::formatPrintf(platform::tr(1341),
                                      {FormatCastkaHal2(kvota->GetContributionPerEmployee())}));
    s.SetFont(kZpsTucne10);
    const qint64 b3 = qint64(kvota->pocetboda_bod) + kvota->pocetbodb_bod;
    s.TextRight(kZpsHodnoty, -775, FormatOsoby(kvota->prumery.pocetzame_ppz));
    s.TextRight(kZpsHodnoty, -865, FormatOsoby(kvota->GetRequiredCount()));
    s.TextRight(kZpsHodnoty, -1045, FormatOsoby(kvota->pocetboda_bod));
    s.TextRight(kZpsHodnoty, -1135, FormatOsoby(kvota->pocetbodb_bod));
    s.TextRight(kZpsHodnoty, -1225, FormatOsoby(b3));
    s.TextRight(kZpsHodnoty, -1445, FormatOsoby(kvota->pocetbodc_bod));
    s.TextRight(kZpsHodnoty, -1535, FormatOdvod(kvota->rplatbakc_kc));
    s.TextRight(780, -880, FormatProcento(kvota->GetQuotaPercent()));
}

void RegisterSestavaOznamZPS(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy)
{
    tovarna.Registrovat(QStringLiteral("CBoSestOznamZPS"),
                        [sestavy](int kod, const CAoSestParam& param) {
                            return std::make_unique<CBoSestOznamZPS>(kod, sestavy, param);
                        });
}
