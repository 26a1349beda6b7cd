/*
 * Assembles the wizard from one or two pages and keeps plain pointers to them for the getters.
 * Pages are shown in the order they are added, so the archive page has to go in before the pay-out
 * page.
 */
#include "forms/CUiArchivVyplatPsh.h"

#include "forms/CUiArchivVyplat2Ppg.h"

#include <memory>
#include <utility>

namespace {

constexpr int kVyplataTextVyuctovani = 6859;
constexpr int kVyplataTextZaloh = 6869;

} // namespace

CUiArchivVyplatPsh::CUiArchivVyplatPsh(int druh, const CBoCasovyStav& stav, qint32 druhDatabaze,
                                       bool pripojeno, const QString& archivSlozka,
                                       CUiArchivVyplat1Ppg::Archivace archivace,
                                       const CBoFormKontext& kontext, QWidget* parent)
    : QWizard(parent)
{
    NastavitPruvodce(*this);
    // The pay-out follows the archive page, which archives when the clerk moves on.
    if (archivace)
        m_archiv = CUiArchivVyplat1Ppg::PridatDoPruvodce(
            *this, druh == 1 ? kVyplataTextVyuctovani : kVyplataTextZaloh, druhDatabaze, pripojeno,
            archivSlozka, kontext, std::move(archivace));
    auto vyplata = std::make_unique<CUiArchivVyplat2Ppg>(druh, stav);
    // The pointer is taken before release() gives the page to the wizard, which owns it from
    // addPage on.
    m_vyplata = vyplata.get();
    addPage(vyplata.release());
}

COleDateTime CUiArchivVyplatPsh::GetDatum() const
{
    // The page lives as long as the wizard, so the date can still be read after the dialog has
    // closed.
    return m_vyplata->GetDatum();
}
