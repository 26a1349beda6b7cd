#pragma once

#include "forms/CBoKDuplprWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

#include <QList>
#include <QtGlobal>

class CAoAdresa;
class CAoPracovnik;
class QScrollBar;
class QWidget;

// "Duplicitní rodné číslo": the person about to be inserted beside one of the firm's stored
// employees with the same birth number, paged with the scroll bar. Nothing can be edited; the
// dialog ends with 1 "Nový" (insert as a new employee), 7 "Přidat k" (the stored employee
// shown, GetKontroler().GetVybrany()) or 2 "Přeskočit".
class CUiKDuplprDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdd = 12016;
    static constexpr int kIdSpojit = 7;
    static constexpr int kIdPocet = 2392;
    static constexpr int kIdPosuvnik = CBoKDuplprWiz::kIdPosuvnik;
    // The columns' controls in the order of a column's texts (CBoKDuplprWiz::Sloupec).
    static constexpr int kIdNovy[] = {2045, 2044, 2041, 2049, 2050, 2042, 2046, 2039, 2040};
    static constexpr int kIdExistujici[] = {2226, 2225, 2223, 2228, 2229, 2224, 2227, 2220, 2222};

    CUiKDuplprDlg(const CAoPracovnik& novy, const CAoAdresa* adresa, const QList<qint32>& ids,
                  const CBoFormKontext& kontext, QWidget* parent);

    CBoKDuplprWiz& GetKontroler() { return m_mapa.GetData(); }
    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;

private:
    void OnPosun(int akce);
    void OnPozice(int pozice);

    CBoKontrolaMapa<CBoKDuplprWiz> m_mapa;
    QScrollBar* m_pPosuvnik = nullptr;
};

// The move of a duplicate dialog's list for an action of its scroll bar.
CBoKDuplprWiz::Posun PosunZAkce(int akce);
