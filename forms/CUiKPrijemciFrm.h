#pragma once

#include "forms/CBoKOrgdataWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaFrm.h"
#include "forms/OrgdataOvladace.h"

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

    static constexpr int kIdVysvetleni = orgdata::kIdText;
    static constexpr int kIdUcetniKod = orgdata::kIdUcetniKod;
    static constexpr int kIdVyber = orgdata::kIdVyber;
    static constexpr int kIdKod = orgdata::kIdKod;
    static constexpr int kIdSprava = orgdata::kIdSprava;
    static constexpr int kIdKonsymbZamestnavatele = orgdata::kIdSymbolKZ;
    static constexpr int kIdPojistovna = orgdata::kIdPojistovna;
    static constexpr int kIdZkratka = orgdata::kIdZkratka;
    static constexpr int kIdSpecsymbZamestnavatele = orgdata::kIdSymbolSZ;
    // The district combo of a social-security office; the employer's variable symbol of a
    // pension fund or life insurer.
    static constexpr int kIdOkres = orgdata::kIdOkres;
    static constexpr int kIdBanka = orgdata::kIdBanka;
    static constexpr int kIdCastObce = orgdata::kIdCast;
    static constexpr int kIdCisloDomu = orgdata::kIdCisloDomu;
    static constexpr int kIdDic = orgdata::kIdDic;
    static constexpr int kIdIco = orgdata::kIdIco;
    static constexpr int kIdKonsymb = orgdata::kIdKonsymb;
    static constexpr int kIdMisto = orgdata::kIdMisto;
    static constexpr int kIdNazev = orgdata::kIdNazev;
    static constexpr int kIdObec = orgdata::kIdObec;
    static constexpr int kIdCisloOrient = orgdata::kIdOrient;
    static constexpr int kIdTypCislaDomu = orgdata::kIdEvidencni;
    static constexpr int kIdPosta = orgdata::kIdPosta;
    static constexpr int kIdPsc = orgdata::kIdPsc;
    static constexpr int kIdSpecsymb = orgdata::kIdSpecsymb;
    static constexpr int kIdUcet = orgdata::kIdUcet;
    static constexpr int kIdUlice = orgdata::kIdUlice;
    static constexpr int kIdUstav = orgdata::kIdUstav;
    static constexpr int kIdVarsymb = orgdata::kIdVarsymb;
    static constexpr int kIdAdresaStat = orgdata::kIdStatAdresy;
    static constexpr int kIdStat = orgdata::kIdStat;
    static constexpr int kIdInfoBanka = orgdata::kIdInfoBanky;
    static constexpr int kIdPredcisli7720 = orgdata::kIdPredcisli2;
    static constexpr int kIdPredcisli3797 = orgdata::kIdPredcisli3;
    static constexpr int kIdPredcisli713 = orgdata::kIdPredcisli1;
    static constexpr int kIdPortal = orgdata::kIdExport;
    static constexpr int kIdUfo = orgdata::kIdUfo;
    static constexpr int kIdCisloFU = orgdata::kIdCisloFU;
    static constexpr int kIdNazevFU = orgdata::kIdNazevFU;

    // A new organisation of the kind (`org` 0) or the stored one.
    CUiKPrijemciFrm(quint8 druh, qint32 org, const CBoFormKontext& kontext,
                    QWidget* parent = nullptr);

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
