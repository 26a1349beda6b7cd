#pragma once

#include "forms/CUiXKontrolaPpg.h"

#include <QList>
#include <QString>
#include <QtGlobal>

class CUiHromadneDlgBar;

// The base of the property pages of monthly items that carry the multi-employee bar (the
// deduction pages and the annual settlement pages): a validating page that places the bar at
// its top in its initialisation.
class CUiKHromadnePpg : public CUiXKontrolaPpg
{
public:
    CUiKHromadnePpg(int templateId, QList<CUiXKontrolaPpg*>* pages, const CBoFormKontext& kontext,
                    QWidget* parent = nullptr);
    ~CUiKHromadnePpg() override;

    // Called by the derived page after the framework's initialisation: the bar above the
    // page's controls, with the information text (or the text of a string id) and the
    // document's bulk-processing parameters.
    bool AttachBar(const QString& info);
    bool AttachBar(int textId);
    // The bar with the help text of the calculation method of the wage component `kod`.
    bool AttachBarSlozky(quint16 kod);

    CUiHromadneDlgBar* GetBar() const { return m_pBar; }

private:
    // Owned by the page until the bar is attached, then a child of the page.
    CUiHromadneDlgBar* m_pBar = nullptr;
    bool m_bPripojena = false;
};
