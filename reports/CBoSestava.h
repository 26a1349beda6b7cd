#pragma once

#include "common/CAoObdobi.h"
#include "common/CAoSestParam.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CBoSestDefinice.h"

#include <QString>

class CAoSestStrana;
struct CAoTiskInfo;

// The base of every printed report: builds its pages, knows which pages of the print job are
// its own and draws the header and footer all reports share.
class CBoSestava
{
public:
    CBoSestava(int kind, const CAoSestParam& params);
    virtual ~CBoSestava() = default;
    CBoSestava(const CBoSestava&) = delete;
    CBoSestava& operator=(const CBoSestava&) = delete;

    virtual bool IsPortrait(const CAoTiskInfo* info) const;
    virtual QString GetPageTitle(const CAoTiskInfo* info) const;
    // Builds the pages and numbers them from `firstPage` on; the number of pages.
    virtual int PreparePages(int firstPage);
    virtual void DrawPage(CAoTiskInfo& info);
    virtual void SetParams(const CAoSestParam& params) { Q_UNUSED(params); }
    virtual void SetupDC(CAoTiskInfo& info);
    virtual int BuildPages() { return 1; }

    void SetPrint(CAoSestavyPrint* device) { m_print = device; }
    void SetPageOrigin(int x, int y);
    // The firm line of the header (the organisation text of the open data set).
    void SetFirmaText(const QString& text) { m_firmaText = text; }

    int PrvniStrana() const { return m_prvniStrana; }
    int PosledniStrana() const { return m_posledniStrana; }
    int Druh() const { return m_druh; }
    const CAoSestParam& Param() const { return m_param; }
    const CBoSestDefinice& Definice() const { return m_definice; }
    // The print shift of the parameters as the print device's page frame takes it.
    CAoPosunTisku GetPosunTisku() const { return {m_param.GetPosunX(), m_param.GetPosunY()}; }

    const CAoSestStrana* GetTiskStrana(const CAoTiskInfo* info) const;

    // "n / m" of the report's own pages; with a continuation text "(n / m)..." and that text.
    QString GetStranaText(const CAoTiskInfo& info, const QString& pokracovani = {}) const;
    // The report's period ("Březen 2009", "Leden - Březen 2009"), or "Neuvedené".
    QString GetObdobiText() const;
    // The creation and settlement dates as text; "KONTROLNÍ TISK" while the data have none.
    QString GetDatumVytvoreni() const;
    QString GetDatumVyuctovani() const;
    // The settlement date as text, empty without one.
    QString GetDatumVyuctovaniText() const;

    // Sets the drawing area of the page (print shift and orientation) and draws the header
    // lines, the period, the page number and the print date.
    void DrawHlavicka(CAoTiskInfo& info, const QString& pokracovani = {}, bool skrytObdobi = false);

    // A footer line 5 mm above the footer of the page the header laid out.
    void DrawPaticka(const CAoTiskInfo& info, const QString& text);

protected:
    CBoSestDefinice m_definice;
    CAoSestavyPrint* m_print = nullptr;
    int m_originX = 0;
    int m_originY = 0;

private:
    int m_prvniStrana = 0;
    int m_posledniStrana = 0;
    int m_druh;
    CAoSestParam m_param;
    QString m_firmaText;
};

// The months from start to end as text: "Březen 2009", "Leden - Březen 2009",
// "Prosinec 2008 - Březen 2009".
QString FormatObdobiOdDo(const CAoObdobi& od, const CAoObdobi& po);
// Half days in a text: "5" gives "2 a 1/2 dne", an even count the days' text.
QString FormatPulDny(const QString& pulDny);
