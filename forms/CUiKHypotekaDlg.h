#pragma once

#include "forms/CBoKHypotekaWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

#include <QtGlobal>

class CAoDanRok;
class CAoObdobi;
class CAoProhlaseniPolozka;
class CAoRodinaS;
class CBoMzdaS;
class CUiCalendarList;
class QWidget;

// "Hypotéka nebo úvěr pro nárok na daňové úlevy": one loan of the open employee with the
// interest of its claim, for the declaration of the current period, a past month of the
// declaration, or the annual settlement. Ends with 6 when the loan is to be removed.
class CUiKHypotekaDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIddProhlaseni = 18005;
    static constexpr int kIddMesic = 18009;
    static constexpr int kIddZuctovani = 18013;

    static constexpr int kIdSmlouva = 8047;
    static constexpr int kIdBanka = 8042;
    static constexpr int kIdAdresa = 8041;
    static constexpr int kIdRocne = 8046;
    static constexpr int kIdRocniCastka = 8044;
    static constexpr int kIdUcastniku = 8049;
    static constexpr int kIdUcastnici = 8048;
    static constexpr int kIdMesicniCastka = 8043;
    static constexpr int kIdMesicu = 8045;
    static constexpr int kIdUplatnit = 8053;
    static constexpr int kIdUplatnitMesic = CBoKHypotekaWiz::kIdObrazek;
    static constexpr int kIdKonec = 8050;
    static constexpr int kIdHlavicka = 8040;
    static constexpr int kIdMesice = CBoKHypotekaWiz::kIdMesice;
    static constexpr int kIdOdstranit = 6;
    static constexpr int kIdVypocet = 8079;
    static constexpr int kIdPrimo = 8051;
    static constexpr int kIdPrimaCastka = 8039;
    static constexpr int kIdKonecna = 8038;
    // The dialog's result when the loan is to be removed.
    static constexpr int kVysledekOdstranit = 6;

    // The declaration of the current period.
    CUiKHypotekaDlg(const CAoDanRok* rok, const CAoProhlaseniPolozka* polozka,
                    const CAoRodinaS* rodina, const CAoObdobi& obdobi,
                    const CBoFormKontext& kontext, QWidget* parent);
    // A past month of the declaration, with the month's interest item.
    CUiKHypotekaDlg(const CAoDanRok* rok, const CAoProhlaseniPolozka* polozka,
                    const CAoRodinaS* rodina, const CAoObdobi& obdobi, const CBoMzdaS* mzda,
                    const CBoFormKontext& kontext, QWidget* parent);
    // The annual settlement of `rok`.
    CUiKHypotekaDlg(const CAoRodinaS* rodina, qint32 uroky, quint8 mesice, quint8 ucastnici,
                    quint16 rok, const CBoFormKontext& kontext, QWidget* parent);

    CBoKHypotekaWiz& GetKontroler() { return m_mapa.GetData(); }
    CUiCalendarList* GetMesice() const { return m_mesice; }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;
    bool OnInitDialog() override;

private:
    void Sestavit(qint32 varianta);

    CBoKontrolaMapa<CBoKHypotekaWiz> m_mapa;
    CUiCalendarList* m_hlavicka = nullptr;
    CUiCalendarList* m_mesice = nullptr;
};
