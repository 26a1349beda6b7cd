#pragma once

#include "forms/CBoKOrganizaceWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaFrm.h"

#include <QtGlobal>

class QWidget;

// A page of the main window with one of the firm's offices or insurers: the organisation of
// the page's kind that the firm configuration names, edited in place or replaced by a new one.
// Saving the page stores the organisation and makes it the firm's reference of the kind. In the
// guided new-firm sequence the page starts with a new organisation (the tax and social-security
// offices taken from the demo-firm file when it has one). The five pages differ in their
// template, kind and own controls.
class CUiKOrgFrm : public CUiXKontrolaFrm
{
public:
    CBoKOrganizaceWiz& GetKontroler() { return m_mapa.GetData(); }
    quint8 GetDruh() const { return m_druh; }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;
    void OnInitialUpdate() override;

    // "UFO...": the tax office picked from the authorities' list.
    void OnUfo();
    // "Výběr...": another stored organisation of the page's kind, picked from the firm's.
    void OnVyber();
    // "Vytvořit jinou...": a new health insurer in place of the firm's.
    void OnJina();

protected:
    CUiKOrgFrm(int templateId, quint8 druh, const CBoFormKontext& kontext, QWidget* parent);

private:
    void Vytvorit();
    // The guided set-up's tax or social-security office from the demo firm's file, with the
    // wait cursor; a file that cannot be read is named.
    void NacistDemoFirmu();

    CBoKontrolaMapa<CBoKOrganizaceWiz> m_mapa;
    quint8 m_druh = 0;
    // Set by "Vytvořit jinou...": the health-insurer page edits a new insurer.
    qint32 m_bJina = 0;
};

// The firm's tax office (STAV_KONFIG.fin_urad).
class CUiKOrgFin1Frm : public CUiKOrgFrm
{
public:
    static constexpr int kIdd = 17016;
    static constexpr int kCmd = 44155;
    explicit CUiKOrgFin1Frm(const CBoFormKontext& kontext, QWidget* parent = nullptr)
        : CUiKOrgFrm(kIdd, 4, kontext, parent)
    {
    }
};

// The firm's social-security office (soc_sprava).
class CUiKOrgSoc1Frm : public CUiKOrgFrm
{
public:
    static constexpr int kIdd = 17022;
    static constexpr int kCmd = 44163;
    explicit CUiKOrgSoc1Frm(const CBoFormKontext& kontext, QWidget* parent = nullptr)
        : CUiKOrgFrm(kIdd, 3, kontext, parent)
    {
    }
};

// The firm's health insurer (zdr_pojist).
class CUiKOrgZdr1Frm : public CUiKOrgFrm
{
public:
    static constexpr int kIdd = 17026;
    static constexpr int kCmd = 44172;
    explicit CUiKOrgZdr1Frm(const CBoFormKontext& kontext, QWidget* parent = nullptr)
        : CUiKOrgFrm(kIdd, 2, kontext, parent)
    {
    }
};

// The insurer of the statutory employee insurance (poj_kooper).
class CUiKOrgPoj1Frm : public CUiKOrgFrm
{
public:
    static constexpr int kIdd = 17018;
    static constexpr int kCmd = 44093;
    explicit CUiKOrgPoj1Frm(const CBoFormKontext& kontext, QWidget* parent = nullptr)
        : CUiKOrgFrm(kIdd, 6, kontext, parent)
    {
    }
};

// The office that receives the disabled-persons quota payments (zps_odvody).
class CUiKOrgSpr1Frm : public CUiKOrgFrm
{
public:
    static constexpr int kIdd = 17023;
    static constexpr int kCmd = 44094;
    explicit CUiKOrgSpr1Frm(const CBoFormKontext& kontext, QWidget* parent = nullptr)
        : CUiKOrgFrm(kIdd, 10, kontext, parent)
    {
    }
};
