#pragma once

#include "forms/CAoSlozPopisData.h"
#include "forms/CBoKSlozPopis6Wiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaPpg.h"

#include <QList>
#include <QtGlobal>
#include <functional>

class CAoObdobi;

// The page "Výchozí": the values a new monthly item of the component starts with, offered as
// the layout of the component's stored calculation method uses them, and the default payee of
// advances and deductions. Group settings write nothing of it.
class CUiKSlozPopis6Ppg : public CUiXKontrolaPpg
{
public:
    static constexpr int kIdd = 12029;
    // The organisation the clerk picks as the payee; 0 when the picker was left without one.
    using VyberOrganizace = std::function<qint32(QWidget* rodic)>;

    CUiKSlozPopis6Ppg(const CAoObdobi& obdobi, CAoSlozPopisData* data, quint8 trida,
                      quint8 podskupina, QList<CUiXKontrolaPpg*>* stranky,
                      const CBoFormKontext& kontext);
    CUiKSlozPopis6Ppg(const CAoObdobi& obdobi, CAoSlozPopisData* data, quint16 kod,
                      const CAoPopisSlozka& definice, QList<CUiXKontrolaPpg*>* stranky,
                      const CBoFormKontext& kontext);

    CBoKSlozPopis6Wiz& GetKontroler() { return m_mapa.GetData(); }
    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;

    // Another way of picking the payee of "Výběr..." in place of the organisation picker.
    void SetVyberOrganizace(VyberOrganizace vyber) { m_vyber = std::move(vyber); }
    // The organisation picker over every kind; the chosen organisation or 0.
    static qint32 VybratOrganizaci(QWidget* rodic, const CBoFormKontext& kontext);
    void OnVyber();
    void OnNezadano();

private:
    CUiKSlozPopis6Ppg(CAoSlozPopisData* data, QList<CUiXKontrolaPpg*>* stranky,
                      const CBoFormKontext& kontext);
    void ZmenitPrijemce(qint32 organizace);

    CBoKontrolaMapa<CBoKSlozPopis6Wiz, CAoSlozPopisData> m_mapa;
    VyberOrganizace m_vyber;
};
