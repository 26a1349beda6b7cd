#pragma once

#include "forms/CBoKZdravpoj2Wiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiKZdravPojPpg.h"

#include <QList>
#include <QtGlobal>
#include <functional>

class CUiXKontrolaPsh;

// The health insurance sheet's page "Změna zdravotní pojišťovny": the recorded change of
// insurer and the day it applies from. Its two buttons write into the engine at once: a new
// change through the change dialog, and the removal of the recorded one.
class CUiKZdravpoj2Ppg : public CUiKZdravPojPpg
{
public:
    static constexpr int kIdd = 14090;
    static constexpr int kIdDatum = 4200;
    static constexpr int kIdZrusit = 4201;
    static constexpr int kIdZmena = 4199;

    // What the change dialog gave: its end code, the chosen insurer and "Změnit od:".
    struct VysledekZmeny
    {
        int vysledek = 0;
        qint32 pojistovna = 0;
        int odkdy = 0;
    };
    using DialogZmeny = std::function<VysledekZmeny()>;

    CUiKZdravpoj2Ppg(CBoMzdyStroj* stroj, QList<CUiXKontrolaPpg*>* pages,
                     const CBoFormKontext& kontext);

    CBoKZdravpoj2Wiz& GetKontroler() { return m_mapa.GetData(); }
    void SetDialogZmeny(DialogZmeny dialog) { m_dialog = std::move(dialog); }
    // The sheet that the buttons send back to its first page.
    void SetPsh(CUiXKontrolaPsh* sheet) { m_psh = sheet; }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    bool OnInitDialog() override;
    void RegisterControls() override;
    // "Zrušit změnu" only while a change is recorded.
    void UpdateControls() override;
    void OnSetActive() override;

    // Removes the recorded change and goes to the first page.
    void OnZrusitZmenu();
    // A new change: from this month it is shown here, from the next the first page is shown.
    void OnZmenaPojistovny();

private:
    void NaPrvniStranku();

    CBoKontrolaMapa<CBoKZdravpoj2Wiz> m_mapa;
    DialogZmeny m_dialog;
    CUiXKontrolaPsh* m_psh = nullptr;
};
