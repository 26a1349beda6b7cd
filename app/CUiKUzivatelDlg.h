#pragma once

#include "app/CBoKUzivatelWiz.h"
#include "app/CUiLoginZpravy.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

class CBoCasovyStav;
class CDaoZulpasDataPrihlaseni;
class QLabel;

// The user form: a program user of the open firm with its names, telephone, language, rights
// and a new password (hidden, typed twice). Opened for an existing user by its id, or for a
// new user with the rights byte of its role; the opener commits after IDOK.
class CUiKUzivatelDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdd = 12037;
    static constexpr int kIdJmeno = 1001;
    static constexpr int kIdUplneJmeno = 1002;
    static constexpr int kIdTelefon = 1003;
    static constexpr int kIdJazyk = 1004;
    static constexpr int kIdPravo = 1010;  // the rights bits' check boxes, 1010 to 1016
    static constexpr int kPravoUtvary = 6; // the unit bit's box, kIdPravo + 6
    static constexpr int kIdHeslo = 1020;
    static constexpr int kIdOvereni = 1021;
    // The line that says whose employees the checked rights let the user work on.
    static constexpr int kIdUtvary = 1022;

    // An existing user.
    CUiKUzivatelDlg(CDaoZulpasDataPrihlaseni& data, const CBoCasovyStav& stav, qint32 uzivatel,
                    const CBoFormKontext& kontext, QWidget* parent);
    // A new user of the role.
    CUiKUzivatelDlg(CDaoZulpasDataPrihlaseni& data, const CBoCasovyStav& stav, quint8 prava,
                    const CBoFormKontext& kontext, QWidget* parent);

    CBoKUzivatelWiz& GetKontroler() { return m_mapa.GetData(); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;

private:
    CUiKUzivatelDlg(CDaoZulpasDataPrihlaseni& data, const CBoCasovyStav& stav,
                    const CBoFormKontext& kontext, QWidget* parent);
    void UkazatFunkci();

    CUiLoginZpravy m_zpravy;
    CBoKontrolaMapa<CBoKUzivatelWiz> m_mapa;
    QLabel* m_pFunkce = nullptr;
    QLabel* m_pUtvary = nullptr;
};
