#pragma once

#include "forms/CBoKZapvydWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaFrm.h"

#include <QString>
#include <QtGlobal>

class QWidget;

// The step "Započítatelný výdělek" of the guided sequences of a new employee and of a new
// employment relation, also shown in browse mode: the assessable earnings in use of the
// relation the view is opened for, and an entered value that leaving the step commits.
class CUiKZapvydFrm : public CUiXKontrolaFrm
{
public:
    static constexpr int kIdd = 14003;
    static constexpr int kIdPouzivany = 4178;
    static constexpr int kIdZadany = 4179;

    explicit CUiKZapvydFrm(QWidget* parent = nullptr);

    // The relation the view shows (the view's parameter, set by the view manager before the
    // view is first updated); 0 shows nothing outside a guided sequence.
    void SetCisloPomeru(quint16 cislo) { m_cisloPomeru = cislo; }
    CBoKZapvydWiz& GetKontroler() { return m_mapa.GetData(); }
    const QString& GetNazev() const { return m_nazev; }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void OnInitialUpdate() override;
    void RegisterControls() override;
    void UpdateControls() override {}

private:
    CBoKontrolaMapa<CBoKZapvydWiz> m_mapa;
    quint16 m_cisloPomeru = 0;
    QString m_nazev;
};
