/*
 * Builds the tax computation sheet for a year and draws it on paper, into a PDF file or in a
 * preview window. Tisk and Nahled share their path: CreateSestava saves the employee and assembles
 * the print job, PripravitTiskarnu sets up the printer and CUiSestavyTisk draws the pages. Without
 * a settlement item both stop before a printer is touched. They also share m_vytisknuto, which is
 * zeroed first, so a run that ends before drawing leaves 0 and not the count of the previous one.
 */
#include "forms/CZuctRokTisk.h"

#include "common/CAoSestParam.h"
#include "common/CBoMzdaS.h"
#include "forms/IKontrolaPristup.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMzdyStroj.h"
#include "payroll/core/CBoPracMes.h"
#include "payroll/employee/CBoVypDaneData.h"
#include "reports/CBoSestVypDane.h"
#include "reports/CZulpasSestavy.h"
#include "ui/CUiSestavyTisk.h"
#include "ui/CZuPreviewView.h"
#include "ui/VyberTiskarny.h"

#include <QPageLayout>
#include <QPrinter>
#include <QWidget>
#include <algorithm>

namespace {

constexpr quint16 kZuctRokTiskKod = 3013;

bool zuctRokTiskMaPolozku(const CBoPracMes* mesic)
{
    // A null month counts as holding no item, so callers need no check of their own; the code and
    // odkud 0 must meet in one and the same item.
    return mesic && std::any_of(mesic->m_dane.begin(), mesic->m_dane.end(), [](const CBoMzdaS& p) {
               return p.odkud == 0 && p.kod == kZuctRokTiskKod;
           });
}

} // namespace

CZuctRokTisk::CZuctRokTisk(CBoMzdyStroj& stroj, const CBoFormKontext& kontext)
    : m_stroj(stroj), m_kontext(kontext)
{
}

CZuctRokTisk::~CZuctRokTisk() = default;

bool CZuctRokTisk::MaZuctovani() const
{
    return zuctRokTiskMaPolozku(m_stroj.GetPracMes()) ||
           zuctRokTiskMaPolozku(m_stroj.GetPracMes(true));
}

std::unique_ptr<CZulpasSestavy> CZuctRokTisk::CreateSestava(quint16 rok)
{
    // The sheet is built from the employee as stored.
    m_stroj.SavePracovnik();
    if (!MaZuctovani())
        return nullptr;
    // The user's stored selection of the sheet; without one its defaults.
    CAoSestParam param;
    if (const CBoCasovyStav* stav = m_kontext.GetCasovyStav())
        if (const CAoSestParam* ulozene = stav->FindUzivNastaveni(kDruhSestavy))
            param = *ulozene;
    bool ok = false;
    // The first line of the stored text is read as a number: "2" gives false to FillRok, while
    // "0", an empty text or one that is not a number gives true.
    const qint32 prvni = param.txt_param.section(u'\n', 0, 0).toInt(&ok);
    CBoVypDaneData data(&m_stroj, 0);
    data.FillRok(rok, !ok || prvni == 0);
    // The factory holds its own copy of data, since the job is returned to the caller and outlives
    // the local one.
    auto sestavy = std::make_unique<CZulpasSestavy>(
        [data](quint16 kod, const CAoSestParam& p) -> std::unique_ptr<CBoSestava> {
            return std::make_unique<CBoSestVypDane>(kod, p, data);
        });
    sestavy->AddSestava(kDruhSestavy, param);
    return sestavy;
}

void CZuctRokTisk::PripravitTiskarnu(QPrinter& tiskarna) const
{
    if (!m_pdf.isEmpty()) {
        tiskarna.setOutputFormat(QPrinter::PdfFormat);
        tiskarna.setOutputFileName(m_pdf);
    }
    tiskarna.setPageOrientation(QPageLayout::Portrait);
    tiskarna.setDocName(QStringLiteral("Výpočet daně"));
}

IZuctRokTisk::Vysledek CZuctRokTisk::Tisk(quint16 rok, QWidget* okno)
{
    m_vytisknuto = 0;
    std::unique_ptr<CZulpasSestavy> sestavy = CreateSestava(rok);
    if (!sestavy)
        return Vysledek::BezZuctovani;
    // The default printer, without the printer dialog unless none is installed.
    QPrinter tiskarna(QPrinter::HighResolution);
    // With a PDF file set the first test fails and no printer is picked.
    if (m_pdf.isEmpty() && !VybratTiskarnu(tiskarna, okno))
        return Vysledek::Zruseno;
    PripravitTiskarnu(tiskarna);
    CUiSestavyTisk tisk(*sestavy);
    tisk.PrintPages(tiskarna, okno);
    m_vytisknuto = tisk.VytisknutoStran();
    tisk.OnEndPrinting(false);
    // An interrupted run counts as cancelled even if pages came out; m_vytisknuto still tells how
    // many.
    if (tisk.IsPreruseno())
        return Vysledek::Zruseno;
    return m_vytisknuto > 0 ? Vysledek::Hotovo : Vysledek::Chyba;
}

IZuctRokTisk::Vysledek CZuctRokTisk::Nahled(quint16 rok, QWidget* okno)
{
    m_vytisknuto = 0;
    std::unique_ptr<CZulpasSestavy> sestavy = CreateSestava(rok);
    if (!sestavy)
        return Vysledek::BezZuctovani;
    QPrinter tiskarna(QPrinter::HighResolution);
    PripravitTiskarnu(tiskarna);
    CUiSestavyTisk tisk(*sestavy);
    CZuPreviewXView nahled(tisk, tiskarna, okno);
    // The page number reads "1 z N" with the sheet's page count.
    nahled.SetPageCountText(QStringLiteral(" z %1"));
    // Nothing else of the program runs while the sheet is previewed.
    IKontrolaPristup* pristup = GetKontrolaPristup();
    if (pristup)
        pristup->EnableMainMenu(false);
    // exec returns when the preview closes, so the menu comes back and the page count is read only
    // then.
    nahled.exec();
    if (pristup)
        pristup->EnableMainMenu(true);
    m_vytisknuto = tisk.VytisknutoStran();
    return Vysledek::Hotovo;
}
