#pragma once

#include "forms/CBoKFiltrmediaWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

#include <QtGlobal>

class QWidget;

// The dialog "Filtr média" of one filter of a collecting medium. A new filter goes into the
// medium's list of filters, an existing one is changed in place, both when the opener commits
// the dialog; the list writes them when it is left.
class CUiKFiltrmediaDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdd = 12009;
    static constexpr int kIdUcetniKod = 2102;
    static constexpr int kIdSlozkaKod = 2103;
    static constexpr int kIdPopis = 2098;
    static constexpr int kIdPobocka = 2097;
    static constexpr int kIdPrvniZnak = 2080;
    static constexpr int kIdVarsymb = 2100;
    static constexpr int kIdKonsymb = 2096;
    static constexpr int kIdSpecsymb = 2099;
    static constexpr int kIdJenBanka = 2112;
    static constexpr int kIdShodaDebetu = 2108;

    CUiKFiltrmediaDlg(CBoKFiltrmediaWiz::Seznam* seznam, qint32 medium,
                      const CBoFormKontext& kontext, QWidget* parent);
    CUiKFiltrmediaDlg(CBoKFiltrmediaWiz::Seznam::iterator pozice, const CBoFormKontext& kontext,
                      QWidget* parent);

    CBoKFiltrmediaWiz& GetKontroler() { return m_mapa.GetData(); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    // The pattern, the symbols and the two boxes that concern accounts are hidden unless the
    // way is "to an account"; the accounting and component codes only then.
    void UpdateControls() override;

private:
    explicit CUiKFiltrmediaDlg(const CBoFormKontext& kontext, QWidget* parent);

    CBoKontrolaMapa<CBoKFiltrmediaWiz> m_mapa;
};
