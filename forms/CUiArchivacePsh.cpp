/*
 * Builds a wizard with a single archive page, hands it the folder and the archive step, and keeps
 * a pointer to it for the caller.
 */
#include "forms/CUiArchivacePsh.h"

#include "forms/CUiArchivVyplat1Ppg.h"

#include <memory>
#include <utility>

namespace {

constexpr int kArchivaceText = 5935;

} // namespace

CUiArchivacePsh::CUiArchivacePsh(const QString& slozka, ArchivaceSady archivace,
                                 const CBoFormKontext& kontext, QWidget* parent)
    : QWizard(parent), m_stranka(nullptr)
{
    NastavitPruvodce(*this);
    auto stranka = std::make_unique<CUiArchivVyplat1Ppg>(kArchivaceText, true, slozka, kontext,
                                                         std::move(archivace));
    // Must be read before release() empties the unique_ptr; the wizard then owns the page.
    m_stranka = stranka.get();
    addPage(stranka.release());
}
