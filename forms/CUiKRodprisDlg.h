#pragma once

#include "forms/CBoKRodprisWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

#include <QtGlobal>

class CAoObdobi;
class CAoProhlaseniPolozka;
class CAoRodinaS;
class CUiCalendarList;
class QWidget;

// One relief subject of the open employee (a child or the school of the employee's studies)
// for the taxpayer's declaration, with the last month of its claim. Ends with 6 when the
// subject is to be removed; the opener then clears its months and deletes the record.
class CUiKRodprisDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIddOsoba = 18004;
    static constexpr int kIddSkola = 18006;
    static constexpr int kIddJiny = 18007;

    static constexpr int kIdTitulPred = 8098;
    static constexpr int kIdPrijmeni = 8077;
    static constexpr int kIdJmeno = 8075;
    static constexpr int kIdTitulZa = 8099;
    static constexpr int kIdRodCislo = 8080;
    static constexpr int kIdBezRodCisla = 8073;
    static constexpr int kIdNarozen = 8074;
    static constexpr int kIdPohlavi = 8076;
    static constexpr int kIdSkola = 8084;
    static constexpr int kIdAdresa = 8081;
    static constexpr int kIdMesto = 8083;
    static constexpr int kIdPsc = 8085;
    static constexpr int kIdIco = 8082;
    static constexpr int kIdUplatnit = 8053;
    static constexpr int kIdZtpp = 8059;
    static constexpr int kIdKonec = 8050;
    static constexpr int kIdHlavicka = 8040;
    static constexpr int kIdMesice = 8052;
    static constexpr int kIdOdstranit = 6;
    static constexpr int kVysledekOdstranit = 6;

    // The declaration of the current period: the subject `rodina` (none for a new one of kind
    // `druh`) with its entry of the year (none while it has none).
    CUiKRodprisDlg(const CAoProhlaseniPolozka* polozka, const CAoRodinaS* rodina, quint8 druh,
                   const CAoObdobi& obdobi, QWidget* parent);

    CBoKRodprisWiz& GetKontroler() { return m_mapa.GetData(); }
    CUiCalendarList* GetMesice() const { return m_mesice; }
    qint32 IsUplatnit() const { return m_mapa.GetData().IsUplatnit(); }
    quint8 GetMesicDo() const { return m_mapa.GetData().GetMesicDo(); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;
    bool OnInitDialog() override;

    // The template of a kind: a person, a school, or any other kind.
    static int Sablona(quint8 druh);

private:
    CBoKontrolaMapa<CBoKRodprisWiz> m_mapa;
    CUiCalendarList* m_hlavicka = nullptr;
    CUiCalendarList* m_mesice = nullptr;
};
