#include "forms/CUiArchivVyplatPsh.h"

#include "forms/CUiArchivVyplat2Ppg.h"

#include <memory>

namespace {

constexpr int kVyplataTextVyuctovani = 6859;
constexpr int kVyplataTextZaloh = 6869;

} // namespace

CUiArchivVyplatPsh::CUiArchivVyplatPsh(int druh, const CBoCasovyStav& stav, qint32 druhDatabaze,
                                       bool pripojeno, const QString& archivSlozka,
                                       CUiArchivVyplat1Ppg::Archivace archivace, QWidget* parent)
    : QWizard(parent)
{
    NastavitPruvodce(*this);
    // The pay-out follows the archive page, which archives when the clerk moves on.
    if ((druhDatabaze == 1 || druhDatabaze == 10) && pripojeno) {
        auto archiv = std::make_unique<CUiArchivVyplat1Ppg>(
            druh == 1 ? kVyplataTextVyuctovani : kVyplataTextZaloh, false, archivSlozka,
            std::move(archivace));
        m_archiv = archiv.get();
        addPage(archiv.release());
    }
    auto vyplata = std::make_unique<CUiArchivVyplat2Ppg>(druh, stav);
    m_vyplata = vyplata.get();
    addPage(vyplata.release());
}

COleDateTime CUiArchivVyplatPsh::GetDatum() const
{
    return m_vyplata->GetDatum();
}
