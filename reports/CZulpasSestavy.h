#pragma once

#include "common/CAoSestParam.h"
#include "reports/CAoTistenyText.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <map>
#include <memory>

class CAoSestavyPrint;
class CBoSestava;
class CDaoProgress;
class QPainter;
struct CAoTiskInfo;

// The reports of one print job: the marked reports with their parameters, printed one after
// another in ascending report code with the pages numbered through from 1.
class CZulpasSestavy
{
public:
    // Makes the printed report of a code (the report factory); null for a code it has none for.
    using Tovarna = std::function<std::unique_ptr<CBoSestava>(quint16 kod, const CAoSestParam&)>;

    explicit CZulpasSestavy(Tovarna tovarna, bool tisknoutBitmapy = false);
    virtual ~CZulpasSestavy();
    CZulpasSestavy(const CZulpasSestavy&) = delete;
    CZulpasSestavy& operator=(const CZulpasSestavy&) = delete;

    void AddSestava(quint16 kod, const CAoSestParam& param);
    void Clear();
    int GetCount() const { return static_cast<int>(m_param.size()); }
    CBoSestava* FindSestava(quint16 kod) const;
    // Why the laid-out reports of the job have no page, one line each report that says; empty
    // when none says.
    QString GetDuvodBezStran() const;

    void BeginPrinting(QPainter* painter);
    // Numbers the pages of the reports once per set of reports. With `prubeh` the count shows
    // the wait cursor and a progress window stepped once per report (the PDF export counts
    // without one).
    int CountPages(CDaoProgress* prubeh = nullptr);
    // Whether the page of the job is portrait (a page no report owns counts as portrait).
    bool IsPortrait(const CAoTiskInfo& info) const;
    void PrepareDC(CAoTiskInfo& info);
    bool PrintPage(CAoTiskInfo& info);
    void EndPrinting();

    CAoSestavyPrint* Print() const { return m_print.get(); }
    // The print devices of the jobs begun from now on tell `zaznam` of every text they draw.
    void SetZaznamTextu(CAoZaznamTextu zaznam) { m_zaznam = std::move(zaznam); }

private:
    CBoSestava* vlastnikStranky(int strana) const;

    Tovarna m_tovarna;
    bool m_tisknoutBitmapy;
    bool m_spocitano = false;
    int m_pocetStran = 0;
    std::map<quint16, std::unique_ptr<CBoSestava>> m_sestavy;
    CAoSestParamMap m_param;
    std::unique_ptr<CAoSestavyPrint> m_print;
    CAoZaznamTextu m_zaznam;
};
