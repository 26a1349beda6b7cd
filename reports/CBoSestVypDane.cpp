/*
 * Prints a yearly form in two layers: m_pozadi holds the fixed form and m_hodnoty the values of
 * one page. The year m_rok selects the variant of both. The values come either from the database,
 * one employee per page, or from a single calculation handed over in m_data; GetRadek brings both
 * to the same record.
 */
#include "reports/CBoSestVypDane.h"

#include "payroll/core/CBoMzdyStroj.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CBoSestavyTovarna.h"
#include "reports/stores/CDBSestavy.h"
#include "reports/stores/CDBSestavyVypDane.h"

#include <QPoint>
#include <algorithm>
#include <memory>

namespace {

// The whole form is drawn 7 mm further left and 5 mm higher than its coordinates say.
constexpr int kVypDanePosunX = -70;
constexpr int kVypDanePosunY = 50;

} // namespace

// The form covers the year before the start of the period: 2009 gives 2008. A year that is not
// positive gives 0, which selects the oldest form.
CBoSestVypDane::CBoSestVypDane(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
    : CBoSestava(druh, sestavy, param), m_sestavy(sestavy),
      m_rok(quint16(param.obdobiOd.rok > 0 ? param.obdobiOd.rok - 1 : 0))
{
    // No page has this number, so the first DrawPage fills in the values.
    m_hodnoty.m_cislo = -1;
    BuildPozadi(m_rok);
}

CBoSestVypDane::CBoSestVypDane(int druh, const CAoSestParam& param, const CBoVypDaneData& data)
    : CBoSestava(druh, param), m_rok(data.m_rok), m_data(data)
{
    m_hodnoty.m_cislo = 0;
    BuildPozadi(m_rok);
}

// With a calculation at hand the base class still prepares its state, but the result is one page
// in any case.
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
    // The order of this list is the order of the pages: GetRadek takes the employee of page n from
    // index n - 1.
    if (m_sestavy)
        CDBSestavyVypDane(*m_sestavy).ListVypDanePracovnici(m_pracovnici);
    return int(m_pracovnici.size());
}

// Returns the record for a page counted from 1. A page outside the list, or a missing store,
// yields an empty record.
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
    CDBSestavyVypDane(*m_sestavy).ReadVypDane(r);
    return r;
}

// The year limits have to match those in FillStrana, or values would be placed by the coordinates
// of another form. The year 2007, for example, takes the 2006 variant in both.
void CBoSestVypDane::BuildPozadi(quint16 rok)
{
    m_pozadi.ClearPrvky();
    if (rok <= 2003) {
        DrawTexty2003();
        DrawCary2003();
        DrawRamecky2003();
    } else if (rok == 2004) {
        DrawTexty2004();
        DrawCary2004();
        DrawRamecky2004();
    } else if (rok == 2005) {
        DrawTexty2005();
        DrawCary2005();
        DrawRamecky2005();
    } else if (rok <= 2008) {
        DrawPozadi2006();
    } else {
        DrawPozadi2009();
    }
}

void CBoSestVypDane::FillStrana(int strana)
{
    if (m_rok <= 2003)
        FillStrana2003(strana);
    else if (m_rok == 2004)
        FillStrana2004(strana);
    else if (m_rok == 2005)
        FillStrana2005(strana);
    else if (m_rok <= 2008)
        FillStrana2006(strana);
    else
        FillStrana2009(strana);
}

// Empties the value layer and notes its page number, by which DrawPage recognises that the page is
// already filled.
CAoVypDaneRadek CBoSestVypDane::ZacitHodnoty(int strana)
{
    m_hodnoty.ClearPrvky();
    m_hodnoty.m_cislo = strana;
    return GetRadek(strana);
}

// Gives the top of row n as a negative offset: heights 40, 30 and 50 with n = 2 give -70.
int CBoSestVypDane::GetRadekY(const std::vector<int>& vysky, int n)
{
    return -GetVyskaRadku(vysky, 0, n);
}

// Sums the heights from row a up to but not including b. Indexes outside the vector are left out,
// and a range with b not above a gives 0.
int CBoSestVypDane::GetVyskaRadku(const std::vector<int>& vysky, int a, int b)
{
    int soucet = 0;
    for (int i = std::max(a, 0); i < b && std::size_t(i) < vysky.size(); ++i)
        soucet += vysky[std::size_t(i)];
    return soucet;
}

void CBoSestVypDane::DrawPage(CAoTiskInfo& info)
{
    const int strana = info.m_nCurPage - PrvniStrana() + 1;
    const int levy = info.m_left;
    const int horni = info.m_top;
    // The margins are replaced only for this drawing and put back at the end, so an early return
    // in between would leave the caller with the shifted ones.
    info.m_left = kVypDanePosunX;
    info.m_top = kVypDanePosunY;
    const QPoint o(info.m_left, info.m_top);
    if (m_print) {
        // The form's captions fitted to the device that draws them, which measures them.
        if (m_print->HasDC())
            BuildPozadi(m_rok);
        m_pozadi.Print(o, *m_print);
    }
    // The values are read again only when the page changes, whereas the form may be rebuilt at
    // each drawing.
    if (m_hodnoty.m_cislo != strana)
        FillStrana(strana);
    if (m_print)
        m_hodnoty.Print(o, *m_print);
    info.m_left = levy;
    info.m_top = horni;
}

void RegisterSestavaVypDane(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy)
{
    // The captured pointer is handed to each report created, so the store must outlive both the
    // factory's use and the reports.
    tovarna.Registrovat(QStringLiteral("CBoSestVypDane"),
                        [sestavy](int kod, const CAoSestParam& param) {
                            return std::make_unique<CBoSestVypDane>(kod, sestavy, param);
                        });
}
