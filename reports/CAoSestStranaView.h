#pragma once

#include "reports/CAoSestStrana.h"

#include <QPoint>
#include <QString>
#include <QtGlobal>
#include <memory>

class CAoEldpListek04;
class CAoFormReldp04Rozvrh;
class CAoFormReldp09Rozvrh;
class CAoSestavyPrint;
struct CAoTiskInfo;

// The page of the pension-record sheet view: the sheets of one employee, one below the other,
// drawn through the 2004 and the 2009 form and shown on the screen and on the printer by the
// same code.
class CAoSestStranaView : public CAoSestStrana
{
public:
    // The two form layouts, owned by the page.
    CAoSestStranaView(std::unique_ptr<CAoFormReldp04Rozvrh> form04,
                      std::unique_ptr<CAoFormReldp09Rozvrh> form09);
    ~CAoSestStranaView() override;
    CAoSestStranaView(const CAoSestStranaView&) = delete;
    CAoSestStranaView& operator=(const CAoSestStranaView&) = delete;

    // Removes every element and puts both forms back at the top of the page.
    void Reset();
    // A 2004 sheet, numbered index + 1, below the previous one.
    void AddListek2004(quint8 index, const CAoEldpListek04& listek);
    // A 2009 sheet of the two keys and variant digits and the date, below the previous one.
    void AddListek2009(const Klic& klic1, quint8 varianta1, const Klic& klic2, quint8 varianta2,
                       const QString& datum);

    // On the printer: at the top-left corner of the print job's drawing area; nothing without
    // print information or a device to draw on.
    void Draw(const CAoTiskInfo* info, CAoSestavyPrint& device) const;
    // The elements moved by the origin, in the three passes of the page (shapes underneath,
    // texts, overlays); word-wrapped text blocks are not drawn on this page.
    void DrawAt(const QPoint& origin, CAoSestavyPrint& device) const;

    const CAoFormReldp04Rozvrh& Form04() const { return *m_form04; }
    const CAoFormReldp09Rozvrh& Form09() const { return *m_form09; }

    // The height of one sheet: the next sheet starts 150 mm lower.
    static constexpr int kVyskaListku = 1500;

private:
    std::unique_ptr<CAoFormReldp04Rozvrh> m_form04;
    std::unique_ptr<CAoFormReldp09Rozvrh> m_form09;
};
