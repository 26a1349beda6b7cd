#pragma once

#include "forms/CBoKSetflagWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

#include <QtGlobal>

class QWidget;

// The dialog "Nastavení zúčtování v měsících": twelve month buttons in which the clerk presses
// the months an item is settled in. The basic form edits the months alone; the tax-relief form
// chooses between the months the taxable income gives (shown as pictures) and a correction
// of them by hand. The opener takes the result with GetMesice after IDOK.
class CUiKSetflagDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIddZakladni = 18001;
    static constexpr int kIddUleva = 18024;
    static constexpr int kIdText = 8020;
    static constexpr int kIdStisknoutVse = 8034;
    static constexpr int kIdUvolnitVse = 8035;
    static constexpr int kIdPrijemPrvni = 8001;
    static constexpr int kIdVolbaPrijmy = 8037;
    static constexpr int kIdVolbaOprava = 8036;

    // The basic form.
    CUiKSetflagDlg(qint32 mesice, qint32 editovatelne, quint8 kod, const CBoFormKontext& kontext,
                   QWidget* parent);
    // The tax-relief form: `prijmy` the months the taxable income gives, `volba` 0 for them, 1
    // for the correction.
    CUiKSetflagDlg(qint32 mesice, qint32 editovatelne, qint32 prijmy, quint8 kod, qint32 volba,
                   const CBoFormKontext& kontext, QWidget* parent);

    CBoKSetflagWiz& GetKontroler() { return m_mapa.GetData(); }
    qint32 GetMesice() { return m_mapa.GetData().GetMesice(); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    bool OnInitDialog() override;
    void RegisterControls() override;
    void UpdateControls() override;

private:
    CUiKSetflagDlg(int idd, const CBoFormKontext& kontext, QWidget* parent);
    void vytvor();
    void ukazObrazky();

    CBoKontrolaMapa<CBoKSetflagWiz> m_mapa;
};
