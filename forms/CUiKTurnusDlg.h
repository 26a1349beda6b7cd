#pragma once

#include "forms/CBoKTurnusWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

#include <QtGlobal>

class QWidget;

// "Zadávání turnusu": the shift rota of one employment relation, its length, the day of the
// month on which it starts and the work load of each rota day, typed as hours and minutes.
// Only the rota's days are shown. The dialog ends with "Od dne začátku" (1, confirmed),
// "Tento měsíc" (6), "Příští měsíc" (7) or "Storno" (2); the opener takes the rota back for
// every result but 2 and lays it over the relation's calendar as the result says.
class CUiKTurnusDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdd = 18022;
    static constexpr int kIdZacatek = 8189;
    static constexpr int kIdZacatekInfo = 8191;
    static constexpr int kIdDelka = 8188;
    static constexpr int kIdSouhrn = 8190;
    static constexpr int kIdSablona = 8193;
    static constexpr int kIdPrvniDen = 8202;
    static constexpr int kIdVysvetleni = 8020;
    static constexpr int kIdTentoMesic = 6;
    static constexpr int kIdPristiMesic = 7;

    CUiKTurnusDlg(quint16 cisloPp, const CBoKTurnusWiz::Dny& dny, quint8 zacatek, qint32 sablona,
                  quint8 delka, const CBoFormKontext& kontext, QWidget* parent);

    CBoKTurnusWiz& GetKontroler() { return m_mapa.GetData(); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;

private:
    CBoKontrolaMapa<CBoKTurnusWiz, CAoKontrolaData> m_mapa;
};

// What the clerk left the rota dialog with: the button's result and the rota as it then stood.
struct CAoTurnusVysledek
{
    int vysledek = CUiXKontrolaDlg::kIdCancel;
    CBoKTurnusWiz::Dny dny{};
    qint32 sablona = 0;
    quint8 delka = 0;
    quint8 zacatek = 0;
    QString souhrn;
};

// Runs the dialog; after any result but "Storno" the rota is laid over `kalendar` (from the
// month's first day for "Tento měsíc", from the start day for "Od dne začátku", not at all for
// "Příští měsíc"); after "Storno" nothing changes.
CAoTurnusVysledek UpravitTurnus(quint16 cisloPp, const CBoKTurnusWiz::Dny& dny, quint8 zacatek,
                                qint32 sablona, quint8 delka, CBoKTurnusWiz::Kalendar& kalendar,
                                const CBoFormKontext& kontext, QWidget* parent);
