#pragma once

#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaFrm.h"
#include "forms/NastavRadky.h"
#include "forms/ParametryFirmy.h"

#include <span>
#include <vector>

class QWidget;

// A utility page of the main window: ten rows of caption, description and button over a
// controller without fields. Only the active rows can be pressed; a user with read-only access
// to the page gets every button disabled. Each derived page says what its buttons do.
template <class Wiz> class CUiKNastavRadkyFrm : public CUiXKontrolaFrm
{
public:
    // Type code of a push button without a bound field.
    static constexpr int kTypTlacitko = 85;

    CUiKNastavRadkyFrm(int templateId, std::span<const NastavRadek> radky,
                       const CBoFormKontext& kontext, QWidget* parent)
        : CUiXKontrolaFrm(templateId, parent, kontext), m_radky(radky.begin(), radky.end()),
          m_mapa(GetOkno(), nullptr, 0, ParametryFirmy(Kontext()))
    {
        VytvorNastavRadky(this, m_radky, [this](int id) { Klik(id); });
    }

    Wiz& GetKontroler() { return m_mapa.GetData(); }
    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }

    void RegisterControls() override
    {
        CUiXKontrolaFrm::RegisterControls();
        for (const NastavRadek& r : m_radky)
            m_mapa.AddRule(r.idTlacitka, kTypTlacitko, {}, nullptr, false,
                           r.aktivni ? 0 : kStavLocked, 1);
    }
    void UpdateControls() override {}

    // A button's work; only active rows of a page that may be changed reach it.
    void Klik(int id)
    {
        if (GetKontroler().IsReadOnly())
            return;
        for (const NastavRadek& r : m_radky) {
            if (r.idTlacitka == id && r.aktivni)
                OnTlacitko(id);
        }
    }

protected:
    virtual void OnTlacitko(int id) = 0;

private:
    std::vector<NastavRadek> m_radky;
    CBoKontrolaMapa<Wiz> m_mapa;
};
