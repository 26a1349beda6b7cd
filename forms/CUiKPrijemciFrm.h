#pragma once

#include "forms/CBoKOrgdataWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaFrm.h"

#include <QtGlobal>

class QWidget;

// The form view of one payment recipient or bank of the firm: the organisation with its
// address and bank connection, laid out by the organisation's kind. It edits the organisation
// controller as the organisation dialog does; saving and cancelling are the form view's.
class CUiKPrijemciFrm : public CUiXKontrolaFrm
{
public:
    // The view ids: payment recipients, and banks.
    static constexpr int kCmdPrijemci = 44095;
    static constexpr int kCmdBanky = 44096;

    static constexpr int kIdVysvetleni = 7001;
    static constexpr int kIdUcetniKod = 7002;
    static constexpr int kIdVyber = 7003;
    static constexpr int kIdKod = 7004;
    static constexpr int kIdSprava = 7005;
    static constexpr int kIdKonsymbZamestnavatele = 7006;
    static constexpr int kIdPojistovna = 7007;
    static constexpr int kIdZkratka = 7008;
    static constexpr int kIdSpecsymbZamestnavatele = 7009;
    // The district combo of a social-security office; the employer's variable symbol of a
    // pension fund or life insurer.
    static constexpr int kIdOkres = 7010;
    static constexpr int kIdBanka = 7011;
    static constexpr int kIdCastObce = 7012;
    static constexpr int kIdCisloDomu = 7013;
    static constexpr int kIdDic = 7014;
    static constexpr int kIdIco = 7015;
    static constexpr int kIdKonsymb = 7016;
    static constexpr int kIdMisto = 7017;
    static constexpr int kIdNazev = 7018;
    static constexpr int kIdObec = 7019;
    static constexpr int kIdCisloOrient = 7020;
    static constexpr int kIdTypCislaDomu = 7021;
    static constexpr int kIdPosta = 7022;
    static constexpr int kIdPsc = 7023;
    static constexpr int kIdSpecsymb = 7024;
    static constexpr int kIdUcet = 7025;
    static constexpr int kIdUlice = 7026;
    static constexpr int kIdUstav = 7027;
    static constexpr int kIdVarsymb = 7028;
    static constexpr int kIdAdresaStat = 7029;
    static constexpr int kIdStat = 7030;
    static constexpr int kIdInfoBanka = 7031;
    static constexpr int kIdPredcisli7720 = 7039;
    static constexpr int kIdPredcisli3797 = 7040;
    static constexpr int kIdPredcisli713 = 7041;
    static constexpr int kIdPortal = 7042;
    static constexpr int kIdUfo = 7043;
    static constexpr int kIdCisloFU = 7044;
    static constexpr int kIdNazevFU = 7045;

    // A new organisation of the kind (`org` 0) or the stored one.
    CUiKPrijemciFrm(quint8 druh, qint32 org, QWidget* parent = nullptr);

    // The form template of a kind; 0 for a kind the view does not edit.
    static int GetDialogId(quint8 druh);

    quint8 GetDruh() const { return m_druh; }
    CBoKOrgdataWiz& GetKontroler() { return m_mapa.GetData(); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void OnInitialUpdate() override;
    void RegisterControls() override;
    void UpdateControls() override;

    // The tax-office picker over the authorities' file of tax offices.
    void OnUfo();

private:
    void VytvoritOvladace();

    quint8 m_druh = 0;
    qint32 m_org = 0;
    // The usage switches of the kind, known before the controller is loaded.
    bool m_bAdresa = false;
    bool m_bBanka = false;
    CBoKontrolaMapa<CBoKOrgdataWiz> m_mapa;
};
