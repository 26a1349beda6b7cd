#pragma once

#include "forms/CBoKDuplppWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

#include <QList>
#include <QtGlobal>

class CAoPracPomerS;
class CBoMzdyStroj;
class QScrollBar;
class QShowEvent;
class QWidget;

// "Duplicitní pracovní poměr pracovníka": an imported relation of the open employee beside one
// of the employee's relations that may be the same one, paged with the scroll bar, and the
// relation merging the two would give by the chosen merge mode. The dialog ends with 1 "Vložit
// nový pracovní poměr", 7 "Spojit nový a vybraný" (the relation shown, GetVybrany(), with the
// merge mode) or 2 "Přeskočit"; the proposed button has the focus.
class CUiKDuplppDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdd = 12015;
    static constexpr int kIdSpojit = 7;
    static constexpr int kIdPocet = 2392;
    static constexpr int kIdPosuvnik = CBoKDuplppWiz::kIdPosuvnik;
    static constexpr int kIdOpravit = CBoKDuplppWiz::kIdOpravit;
    static constexpr int kIdPonechat = 2331;
    static constexpr int kIdKombinovat = 2333;
    // Each relation column: description, start, end, kind.
    static constexpr int kIdNovy[] = {2043, 2038, 2037, 2047};
    static constexpr int kIdExistujici[] = {2336, 2335, 2334, 2337};
    static constexpr int kIdSlouceny[] = {2496, 2495, 2494, 2497};

    CUiKDuplppDlg(CBoMzdyStroj& stroj, const CAoPracPomerS& novy, const QList<quint16>& kandidati,
                  const CBoFormKontext& kontext, QWidget* parent);

    CBoKDuplppWiz& GetKontroler() { return m_mapa.GetData(); }
    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnPosun(int akce);
    void OnPozice(int pozice);

    CBoKontrolaMapa<CBoKDuplppWiz> m_mapa;
    QScrollBar* m_pPosuvnik = nullptr;
};
