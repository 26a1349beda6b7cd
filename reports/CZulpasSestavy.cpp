/*
 * Runs a print job over several reports held in a map by code, which gives their order. AddSestava
 * only stores parameters; BeginPrinting builds the reports and the print device, CountPages then
 * gives each report its page range, and the page methods find the report that owns the current
 * page by that range. EndPrinting drops the device and the reports but keeps the parameters, so
 * the same job can begin again.
 */
#include "reports/CZulpasSestavy.h"

#include "db/CDaoProgress.h"
#include "platform/StringTable.h"
#include "reports/CAoSestavyPrint.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CBoSestava.h"

#include <QPainter>
#include <QString>
#include <QStringList>
#include <optional>

namespace {

constexpr int kTiskTitulek = 6559;       // "Probíhá vytváření tiskových sestav ..."
constexpr int kTiskPocitaniStran = 6673; // "Vytváří se údaje o počtu stránek, ..."

// The window of the count as one report sees it: what the report shows goes to the window,
// and the count knows afterwards whether the report took the window for its own steps.
class PrubehSestavy : public CDaoProgress
{
public:
    explicit PrubehSestavy(CDaoProgress& okno) : m_okno(okno) {}

    void Create(int titleId, const QString& titleText) override
    {
        m_pouzit = true;
        m_okno.Create(titleId, titleText);
    }
    void SetMessage(const QString& text) override
    {
        m_pouzit = true;
        m_okno.SetMessage(text);
    }
    void SetRange(int low, int high) override
    {
        m_pouzit = true;
        m_okno.SetRange(low, high);
    }
    // Setting the step or the wait cursor does not count as taking the window; a report that calls
    // only these is still followed by the count's own step.
    void SetStep(int step) override { m_okno.SetStep(step); }
    void StepIt() override
    {
        m_pouzit = true;
        m_okno.StepIt();
    }
    void SetPos(int pos) override
    {
        m_pouzit = true;
        m_okno.SetPos(pos);
    }
    void BeginWaitCursor() override { m_okno.BeginWaitCursor(); }
    void EndWaitCursor() override { m_okno.EndWaitCursor(); }

    bool Pouzit() const { return m_pouzit; }

private:
    CDaoProgress& m_okno;
    bool m_pouzit = false;
};

} // namespace

CZulpasSestavy::CZulpasSestavy(Tovarna tovarna, bool tisknoutBitmapy)
    : m_tovarna(std::move(tovarna)), m_tisknoutBitmapy(tisknoutBitmapy)
{
}

// Defined here because the header only declares the report and print device classes, and the
// owning pointers need them complete to delete them.
CZulpasSestavy::~CZulpasSestavy() = default;

void CZulpasSestavy::AddSestava(quint16 kod, const CAoSestParam& param)
{
    // The entry stays null until BeginPrinting builds the report. Adding a code twice keeps one
    // entry, with the parameters given last.
    m_sestavy.try_emplace(kod);
    m_param[kod] = param;
}

void CZulpasSestavy::Clear()
{
    m_sestavy.clear();
    m_param.clear();
}

CBoSestava* CZulpasSestavy::FindSestava(quint16 kod) const
{
    // Null both for a code not in the job and for a report not built. The job keeps ownership: the
    // pointer ends with EndPrinting, Clear or the next BeginPrinting.
    const auto found = m_sestavy.find(kod);
    return found == m_sestavy.end() ? nullptr : found->second.get();
}

QString CZulpasSestavy::GetDuvodBezStran() const
{
    QStringList duvody;
    for (const auto& [kod, sestava] : m_sestavy)
        if (sestava)
            if (const QString duvod = sestava->GetDuvodBezStran(); !duvod.isEmpty())
                duvody << duvod;
    return duvody.join(u'\n');
}

void CZulpasSestavy::BeginPrinting(QPainter* painter)
{
    m_print = std::make_unique<CAoSestavyPrint>(false, 0, false, m_tisknoutBitmapy);
    m_print->AttachDC(painter);
    m_print->SetZaznamTextu(m_zaznam);
    for (auto& [kod, sestava] : m_sestavy) {
        CAoSestParam& param = m_param[kod];
        // Data printed together with the payment orders (code 10) sorts the way they do.
        const auto prikazy = m_param.find(10);
        // The sort is changed in the stored parameters, before the factory and the report receive
        // them.
        if (param.kod_data == 7 && prikazy != m_param.end())
            param.tridit = prikazy->second.tridit;
        sestava = m_tovarna ? m_tovarna(kod, param) : nullptr;
        if (sestava) {
            sestava->SetParams(param);
            sestava->SetPrint(m_print.get());
        }
    }
    // A new set of reports numbers its pages afresh.
    m_spocitano = false;
}

int CZulpasSestavy::CountPages(CDaoProgress* prubeh)
{
    // A nested call during the count gets the total of the last finished count, or 0 if there was
    // none.
    if (m_spocitano)
        return m_pocetStran;
    // Set before counting, so that a nested call while the reports build returns at once.
    m_spocitano = true;
    if (prubeh) {
        prubeh->BeginWaitCursor();
        prubeh->Create(kTiskTitulek, QString());
        prubeh->SetMessage(platform::tr(kTiskPocitaniStran));
        prubeh->SetRange(0, static_cast<int>(m_sestavy.size()));
    }
    int dalsi = 1;
    int hotovo = 0;
    for (auto& [kod, sestava] : m_sestavy) {
        // A fresh wrapper for each report, so that one report's use of the window is not charged
        // to the next.
        std::optional<PrubehSestavy> vlastni;
        if (prubeh)
            vlastni.emplace(*prubeh);
        if (sestava) {
            sestava->SetPrubeh(vlastni ? &*vlastni : nullptr);
            // PreparePages takes the report's first page number and its result moves the next one
            // on. Reports of 3 and 2 pages start at 1 and 4, leave 6 here and give a total of 5.
            dalsi += sestava->PreparePages(dalsi);
            // The wrapper ends with this pass of the loop, so the report must let go of it.
            sestava->SetPrubeh(nullptr);
        }
        ++hotovo;
        if (!prubeh)
            continue;
        if (vlastni->Pouzit()) {
            // The report stepped the window through its own work: the window is the set's
            // again, as far on as the reports counted.
            prubeh->Create(kTiskTitulek, QString());
            prubeh->SetMessage(platform::tr(kTiskPocitaniStran));
            prubeh->SetRange(0, static_cast<int>(m_sestavy.size()));
            // The position counts finished reports, including codes without one: after the second
            // of four it is 2.
            prubeh->SetPos(hotovo);
        } else {
            prubeh->StepIt();
        }
    }
    if (prubeh)
        prubeh->EndWaitCursor();
    m_pocetStran = dalsi - 1;
    return m_pocetStran;
}

CBoSestava* CZulpasSestavy::vlastnikStranky(int strana) const
{
    for (const auto& [kod, sestava] : m_sestavy) {
        // With ranges 1 to 3 and 4 to 5, page 4 belongs to the second report and page 6 to none.
        if (sestava && sestava->PrvniStrana() <= strana && sestava->PosledniStrana() >= strana)
            return sestava.get();
    }
    return nullptr;
}

bool CZulpasSestavy::IsPortrait(const CAoTiskInfo& info) const
{
    const CBoSestava* vlastnik = vlastnikStranky(info.m_nCurPage);
    return !vlastnik || vlastnik->IsPortrait(&info);
}

void CZulpasSestavy::PrepareDC(CAoTiskInfo& info)
{
    if (CBoSestava* vlastnik = vlastnikStranky(info.m_nCurPage))
        vlastnik->SetupDC(info);
}

bool CZulpasSestavy::PrintPage(CAoTiskInfo& info)
{
    CBoSestava* vlastnik = vlastnikStranky(info.m_nCurPage);
    // False when no report owns the page or the job has no print device, as after EndPrinting.
    if (!vlastnik || !m_print)
        return false;
    if (info.m_pdfExport)
        m_print->SetPdfExport(true);
    vlastnik->DrawPage(info);
    return true;
}

void CZulpasSestavy::EndPrinting()
{
    if (m_print) {
        m_print->DeleteFonts();
        m_print.reset();
    }
    // Only the reports go; the codes stay in the map as null entries, which BeginPrinting fills
    // again.
    for (auto& [kod, sestava] : m_sestavy)
        sestava.reset();
}
