#pragma once

#include "forms/CBoKPrumvydWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaFrm.h"

#include <QString>
#include <QtGlobal>

class QWidget;

// The step "Průměrný výdělek" of the guided sequences of a new employee and of a new
// employment relation, also shown in browse mode: the average in use of the relation the
// view is opened for, and an entered average that leaving the step commits.
class CUiKPrumvydFrm : public CUiXKontrolaFrm
{
public:
    static constexpr int kIdd = 14002;
    static constexpr int kIdPouzivany = 4095;
    static constexpr int kIdZadany = 4101;

    explicit CUiKPrumvydFrm(QWidget* parent = nullptr);

    // The relation the view shows (the view's parameter, set by the view manager before the
    // view is first updated); 0 shows nothing outside a guided sequence.
    void SetCisloPomeru(quint16 cislo) { m_cisloPomeru = cislo; }
    CBoKPrumvydWiz& GetKontroler() { return m_mapa.GetData(); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void OnInitialUpdate() override;
    void RegisterControls() override;
    void UpdateControls() override {}

private:
    CBoKontrolaMapa<CBoKPrumvydWiz> m_mapa;
    quint16 m_cisloPomeru = 0;
    QString m_nazev;
};
