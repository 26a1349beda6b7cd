/*
 * Collects pension-record sheets on one page and plays them back to a print device. A sheet is
 * appended through the 2004 or the 2009 form, which then moves down by kVyskaListku for the next
 * one. Reset must run before a new set of sheets, since elements and form positions accumulate
 * between calls; drawing changes neither.
 */
#include "reports/CAoSestStranaView.h"

#include "reports/CAoEldpListParam.h"
#include "reports/CAoFormReldpRozvrh.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"

CAoSestStranaView::CAoSestStranaView(std::unique_ptr<CAoFormReldp04Rozvrh> form04,
                                     std::unique_ptr<CAoFormReldp09Rozvrh> form09)
    : m_form04(std::move(form04)), m_form09(std::move(form09))
{
    // Both forms must be non-null here, because Reset calls Setup on them at once.
    Reset();
}

CAoSestStranaView::~CAoSestStranaView() = default;

void CAoSestStranaView::Reset()
{
    ClearPrvky();
    m_form04->Setup(30, -20, 1975, 60, 0, 0);
    m_form09->Setup(30, -20, 1980, 60, 0, 0);
}

void CAoSestStranaView::AddListek2004(quint8 index, const CAoEldpListek04& listek)
{
    SetFont(265);
    // The sum is an int, so index 255 prints 256 instead of wrapping to 0.
    TextLeft(m_form04->X() + 59, m_form04->Y() - 100, QString::number(index + 1), 0, 0);
    m_form04->AddRozvrh(*this);
    m_form04->AddData(*this, listek);
    m_form04->PosunDolu(kVyskaListku);
}

void CAoSestStranaView::AddListek2009(const Klic& klic1, quint8 varianta1, const Klic& klic2,
                                      quint8 varianta2, const QString& datum)
{
    CAoEldpListParam pozadavek;
    pozadavek.m_hodnota = 0;
    pozadavek.m_klic1 = klic1;
    pozadavek.m_klic2 = klic2;
    pozadavek.m_varianta1 = varianta1;
    pozadavek.m_varianta2 = varianta2;
    pozadavek.m_volby = {0, 1, 0, 0, 0};
    pozadavek.m_datum = datum;
    pozadavek.m_cislo1 = 0;
    pozadavek.m_cislo2 = 0;
    m_form09->AddListek(*this, pozadavek);
    m_form09->PosunDolu(kVyskaListku);
}

void CAoSestStranaView::Draw(const CAoTiskInfo* info, CAoSestavyPrint& device) const
{
    if (info && device.HasDC())
        DrawAt(QPoint(info->m_left, info->m_top), device);
}

void CAoSestStranaView::DrawAt(const QPoint& origin, CAoSestavyPrint& device) const
{
    // The device works in 0.1 mm throughout, so there is no mapping mode to set and restore.
    CAoSestStrana bezBloku;
    // The blocks are left out of a copy, so the page itself keeps them and Print still orders the
    // rest into its passes.
    for (const CAoSestPrvek& prvek : Prvky()) {
        if (prvek.Kind() != -9)
            bezBloku.AddPrvekCopy(prvek);
    }
    bezBloku.Print(origin, device);
}
