#pragma once

#include "forms/CBoKVydelekWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaFrm.h"

#include <QString>
#include <QtGlobal>

class QWidget;

// The step of an earnings (average or assessable) in the guided sequences of a new employee and
// of a new employment relation, also shown in browse mode: the value in use of the relation the
// view is opened for, and an entered value that leaving the step commits. `CUiKPrumvydFrm` and
// `CUiKZapvydFrm` are its two configurations.
class CUiKVydelekFrm : public CUiXKontrolaFrm
{
public:
    // What the step of each earnings shows: its template and controls, and its texts (UTF-8).
    struct Vzhled
    {
        int idd;
        int idPouzivany;
        int idZadany;
        const char* uvod;
        const char* pouzivany;
        const char* zadany;
    };

    CUiKVydelekFrm(const Vzhled& vzhled, const CBoKVydelekWiz::Druh& druh,
                   const CBoFormKontext& kontext, QWidget* parent);

    // The relation the view shows (the view's parameter, set by the view manager before the
    // view is first updated); 0 shows nothing outside a guided sequence.
    void SetCisloPomeru(quint16 cislo) { m_cisloPomeru = cislo; }
    CBoKVydelekWiz& GetKontroler() { return m_mapa.GetData(); }
    const QString& GetNazev() const { return m_nazev; }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void OnInitialUpdate() override;
    void RegisterControls() override;
    void UpdateControls() override {}

private:
    const Vzhled& m_vzhled;
    CBoKontrolaMapa<CBoKVydelekWiz, const CBoKVydelekWiz::Druh> m_mapa;
    quint16 m_cisloPomeru = 0;
    QString m_nazev;
};
