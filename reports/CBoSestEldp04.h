#pragma once

#include "common/CAoSestParam.h"
#include "reports/CAoFormReldp04.h"
#include "reports/CAoSestStrana.h"
#include "reports/CBoSestava.h"

#include <QtGlobal>
#include <optional>
#include <set>
#include <utility>

class CBoSestavyTovarna;
class CDBSestavy;
struct CAoEldp04Listek;
struct CAoTiskInfo;

// The printed pension-insurance record sheets of the form valid to 2008: one sheet page a
// report page (or the same sheet twice, one above the other), from the work table (kind 38 with
// the form, 39 onto pre-printed forms) or from a stored batch (45 with the form, 46 onto
// pre-printed forms); the alignment print with invented data. A page keeps its keys (employee;
// year x 65536 + sheet page) and is drawn anew from the table each time.
class CBoSestEldp04 : public CBoSestava
{
public:
    static constexpr int kDruhPrace = 38;
    static constexpr int kDruhPracePredtisk = 39;
    static constexpr int kDruhDavka = 45;
    static constexpr int kDruhDavkaPredtisk = 46;

    CBoSestEldp04(int druh, CDBSestavy* sestavy, const CAoSestParam& param);

    int BuildPages() override;
    void DrawPage(CAoTiskInfo& info) override;
    void SetupDC(CAoTiskInfo& info) override;

    // The elements of one page: the background unless data only, the sheet page's number and
    // the sheet's data (twice in the two-copies mode).
    void BuildStrana(CAoSestStrana& strana);
    static void FillSample(CAoEldp04Listek& listek);
    // Whether a finished print of this report may be kept as a batch: its sheets come from the
    // work table and it went to a printer, not to the preview or a file.
    bool MuzeUlozitDavku(bool tiskarna) const;
    // The employees and years whose sheets were drawn since the pages were built: a batch
    // formed after printing keeps only the sheets that reached the paper, not those of pages
    // left out of the print range.
    const std::set<std::pair<qint32, quint16>>& GetVykresleneListy() const { return m_vykreslene; }

    bool IsDvaKrat() const { return m_dvaKrat; }
    bool IsVzor() const { return m_vzor; }
    const CAoFormReldp04& GetForm() const { return m_form; }

private:
    int topListu() const { return Druh() == kDruhPracePredtisk ? 5 : -20; }
    bool druhyListek() const { return Druh() != kDruhPracePredtisk && m_dvaKrat; }

    CDBSestavy* m_sestavy;
    CAoFormReldp04 m_form;
    CAoSestStrana m_pozadi;
    bool m_dvaKrat = false;
    bool m_vzor = false;
    bool m_naVysku = true;
    qint32 m_davka = 0;
    std::optional<qint32> m_pracovnik;
    std::set<std::pair<qint32, quint16>> m_vykreslene;
};

// The printed record sheets valid to 2008 over the report data service.
void RegisterSestavyEldp04(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy);
