#include "reports/CBoSestava.h"

#include "common/Datum.h"
#include "common/FormatPocty.h"
#include "platform/COleDateTime.h"
#include "platform/StringTable.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"

CBoSestava::CBoSestava(int kind, const CAoSestParam& params) : m_druh(kind), m_param(params) {}

const CAoSestStrana* CBoSestava::GetTiskStrana(const CAoTiskInfo* info) const
{
    if (!info)
        return nullptr;
    const int index = info->m_nCurPage - m_prvniStrana;
    if (index < 0 || index >= static_cast<int>(m_definice.PocetStran()))
        return nullptr;
    return &m_definice.GetStrana(static_cast<std::size_t>(index));
}

bool CBoSestava::IsPortrait(const CAoTiskInfo* info) const
{
    const CAoSestStrana* strana = GetTiskStrana(info);
    return !strana || strana->m_portrait != 0;
}

QString CBoSestava::GetPageTitle(const CAoTiskInfo* info) const
{
    const CAoSestStrana* strana = GetTiskStrana(info);
    return strana ? strana->m_prenasenyTitul : QString();
}

int CBoSestava::PreparePages(int firstPage)
{
    const int count = BuildPages();
    m_prvniStrana = firstPage;
    m_posledniStrana = firstPage + count - 1;
    return count;
}

void CBoSestava::DrawPage(CAoTiskInfo& info)
{
    DrawHlavicka(info);
    if (!m_print)
        return;
    m_print->SelectFont(266);
    m_print->TextLeft(
        m_originX + 200, m_originY - 900,
        QStringLiteral("Sestavu nelze zobrazit - buď slouží pouze pro výstup do souboru, nebo "
                       "není implementována."),
        0, 0);
}

void CBoSestava::SetupDC(CAoTiskInfo& info)
{
    Q_UNUSED(info);
}

void CBoSestava::SetPageOrigin(int x, int y)
{
    m_originX = x;
    m_originY = y;
}

QString CBoSestava::GetStranaText(const CAoTiskInfo& info, const QString& pokracovani) const
{
    const int n = info.m_nCurPage - m_prvniStrana + 1;
    const int m = m_posledniStrana - m_prvniStrana + 1;
    const QString text = QString::number(n) + QStringLiteral(" / ") + QString::number(m);
    if (pokracovani.isEmpty())
        return text;
    return QLatin1Char('(') + text + QStringLiteral(")...") + pokracovani;
}

QString CBoSestava::GetObdobiText() const
{
    const CAoObdobi& od = m_param.obdobiOd;
    if (od.GetMesic() >= 1 && od.GetMesic() <= 12 && od.GetRok() > 1990)
        return FormatObdobiOdDo(od, m_param.obdobiDo);
    return platform::tr(1526);
}

namespace {

bool platne(const COleDateTime& datum)
{
    return datum.GetStatus() == COleDateTime::valid;
}

} // namespace

QString CBoSestava::GetDatumVytvoreni() const
{
    return platne(m_param.vytvor_dat) ? FormatDatum(m_param.vytvor_dat) : platform::tr(5575);
}

QString CBoSestava::GetDatumVyuctovani() const
{
    return platne(m_param.vyuct_dat) ? FormatDatum(m_param.vyuct_dat) : platform::tr(5575);
}

QString CBoSestava::GetDatumVyuctovaniText() const
{
    return platne(m_param.vyuct_dat) ? FormatDatum(m_param.vyuct_dat) : QString();
}

void CBoSestava::DrawPaticka(const CAoTiskInfo& info, const QString& text)
{
    if (!m_print)
        return;
    // The header has set the drawing area, print shift included; the footer line lies 5 mm
    // below its bottom on portrait pages and on it on landscape ones.
    const bool portrait = info.Vyska() > info.Sirka();
    const int paticka = portrait ? info.m_bottom - 50 : info.m_bottom;
    m_print->TextLeft(m_originX + info.m_left, m_originY + paticka + 50, text, 0, 0);
}

void CBoSestava::DrawHlavicka(CAoTiskInfo& info, const QString& pokracovani, bool skrytObdobi)
{
    // The print shift of the parameters moves the whole page; turned to landscape, the
    // paper's shifts swap axes.
    const bool portrait = info.Vyska() > info.Sirka();
    const int x0 = portrait ? m_param.GetPosunX() : m_param.GetPosunY();
    const int y0 = portrait ? m_param.GetPosunY() : m_param.GetPosunYNaSirku();
    int y1 = y0 - 50;
    int y2 = y0 - 100;
    int y3 = y0 - 2800;
    if (portrait) {
        info.m_left = x0 + 120;
        info.m_right = x0 + 1950;
        info.m_top = y0 - 150;
        info.m_bottom = y0 - 2750;
    } else {
        y1 = y0 - 100;
        y2 = y0 - 150;
        y3 = y0 - 1900;
        info.m_left = x0 + 100;
        info.m_right = x0 + 2800;
        info.m_top = y0 - 200;
        info.m_bottom = y0 - 1900;
    }
    m_originX = 0;
    m_originY = 0;
    if (!m_print)
        return;
    const int left = info.m_left;
    const int right = info.m_right;
    const int half = (right - left) / 2;
    m_print->SelectFont(8);
    m_print->TextLeft(left, y1, m_firmaText, half, 0);
    m_print->TextRight(right, y1, m_param.popis.section(QLatin1Char('\n'), 0, 0), half, 0);
    m_print->SelectFont(10);
    m_print->Line(left, y2 + 10, right, y2 + 10, 2, false);
    if (!skrytObdobi)
        m_print->TextLeft(left, y2, platform::tr(6642) + GetObdobiText(), right - left, 0);
    m_print->TextRight(right, y3, GetStranaText(info, pokracovani), right - left, 0);
    m_print->TextLeft(left, y3, FormatDatum(COleDateTime::GetCurrentTime()), right - left, 0);
    m_print->SelectFont(8);
    m_print->SelectFont(10);
}

QString FormatObdobiOdDo(const CAoObdobi& od, const CAoObdobi& po)
{
    if (od == po)
        return po.FormatNazevMesice(1);
    // Mode = a reference year: the start's year is shown only when it differs from the end's.
    return od.FormatNazevMesice(po.GetRok()) + QStringLiteral(" - ") + po.FormatNazevMesice(1);
}

QString FormatPulDny(const QString& pulDny)
{
    const int n = pulDny.trimmed().toInt();
    if (n % 2 != 0)
        return QStringLiteral("%1 a 1/2 dne").arg(n / 2);
    return FormatDny(n / 2);
}
