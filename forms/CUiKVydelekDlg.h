#pragma once

#include "forms/CBoKVydelekWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"
#include "payroll/core/CBoMzdyStroj.h"

#include <QString>

class CBoPracMes;
class QWidget;

// The dialog of a change of an employment relation's earnings (average or assessable): it
// shows the value in use and its decisive period, takes an entered value, and offers the
// commands that return to the computed value, start a new decisive period, and set aside or
// bring back the value kept from before version 4.40. The average's period also shows its
// length, worked days and the adjustments of the base, and its new period may take a length
// from the menu beside the button. Each command sets one request and ends the dialog; the
// opener commits after IDOK. `CUiKPrumvydDlg` and `CUiKZapvydDlg` are its two configurations.
class CUiKVydelekDlg : public CUiXKontrolaDlg
{
public:
    // What the window of each earnings shows: its template, texts (UTF-8) and controls; the
    // controls that only the average has are 0 for the other.
    struct Okno
    {
        int idd;
        const char* titulek;
        const char* uvod;
        const char* pouzivany;
        const char* zadany;
        int idPouzivany;
        int idZadany;
        int idZpetVypocteny;
        int idZacatek;
        int idKonec;
        int idZaklad;
        // The period's length: minutes for the average, days for the assessable earnings.
        int idDelka;
        int idVypocteny;
        int idPrepocet440;
        int idZpetPuvodni;
        int idNoveObdobi;
        int otazkaNoveObdobi;
        int idDelkaKod;
        int idOdpracDny;
        int idUpravaNekracena;
        int idUpravaPouzita;
        int idNoveObdobiMenu;
        // The menu's commands: the decisive period's length code is the command minus the
        // first.
        int cmdDelkaPrvni;
    };

    // `mesic`: the employee month the opener shows, or none.
    CUiKVydelekDlg(const Okno& okno, const CBoKVydelekWiz::Druh& druh, CBoMzdyStroj* stroj,
                   CBoMzdyStroj::PomerPos pomer, CBoPracMes* mesic, const CBoFormKontext& kontext,
                   QWidget* parent);

    CBoKVydelekWiz& GetKontroler() { return m_mapa.GetData(); }
    const QString& GetNazev() const { return m_nazev; }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    bool OnInitDialog() override;
    void RegisterControls() override;
    void UpdateControls() override;

    // The commands of the buttons and, for the average, of the menu's items (0 to 12 the
    // length code).
    void OnZpetVypocteny();
    void OnNoveObdobi();
    void OnNoveObdobiDelka(int delkaKod);
    void OnMenuDelky();
    void OnPrepocet440();
    void OnZpetPuvodni();

private:
    bool jePrumer() const { return m_mapa.GetData().GetDruh().prumer; }

    const Okno& m_okno;
    CBoKontrolaMapa<CBoKVydelekWiz, const CBoKVydelekWiz::Druh> m_mapa;
    QString m_nazev;
};
