#include "forms/CUiArchivVyplatPsh.h"

#include "forms/CUiArchivVyplat2Ppg.h"
#include "platform/StringTable.h"

namespace {

constexpr int kIdPruvodce = 6861;

} // namespace

CUiArchivVyplatPsh::CUiArchivVyplatPsh(int druh, const CBoCasovyStav& stav, QWidget* parent)
    : QWizard(parent), m_vyplata(new CUiArchivVyplat2Ppg(druh, stav, this))
{
    setWindowTitle(platform::tr(kIdPruvodce));
    // The caption's help button, and right-clicks do nothing on the sheet.
    setWindowFlag(Qt::WindowContextHelpButtonHint);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setWizardStyle(QWizard::ClassicStyle);
    setOptions(options() | QWizard::NoBackButtonOnStartPage);
    addPage(m_vyplata);
}

COleDateTime CUiArchivVyplatPsh::GetDatum() const
{
    return m_vyplata->GetDatum();
}
