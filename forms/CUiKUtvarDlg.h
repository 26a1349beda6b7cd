#pragma once

#include "forms/CBoKUtvarWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

#include <QtGlobal>

class QWidget;

// The department form: name, codes, the users who look after the department, its country,
// settlement group, validity and default cost objects. Opened by the configuration list for a
// new department or on a department's row; the opener commits after IDOK, 900 or 901.
class CUiKUtvarDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdd = 12034;
    static constexpr int kIdNazev = 2412;
    static constexpr int kIdUcetniKod = 2414;
    static constexpr int kIdNuts = 2409;
    static constexpr int kIdLau1 = 2607;
    static constexpr int kIdDruhZar = CBoKUtvarWiz::kIdDruhZar;
    static constexpr int kIdUzivatel = CBoKUtvarWiz::kIdUzivatel;
    static constexpr int kIdPersonal = CBoKUtvarWiz::kIdPersonal;
    static constexpr int kIdProhlizet = CBoKUtvarWiz::kIdProhlizet;
    static constexpr int kIdOmezProh = CBoKUtvarWiz::kIdOmezProh;
    static constexpr int kIdReferZp = CBoKUtvarWiz::kIdReferZp;
    static constexpr int kIdPopis = 2413;
    static constexpr int kIdVyuctGr = CBoKUtvarWiz::kIdVyuctGr;
    static constexpr int kIdZeme = CBoKUtvarWiz::kIdZeme;
    static constexpr int kIdValuta = 2410;
    static constexpr int kIdZalozitStred = 2411;
    static constexpr int kIdPlatiOd = 2421;
    static constexpr int kIdPlatiDo = 2422;
    static constexpr int kIdZdroj = CBoKUtvarWiz::kIdZdroj;
    static constexpr int kIdStred = CBoKUtvarWiz::kIdStred;
    static constexpr int kIdCinnost = CBoKUtvarWiz::kIdCinnost;
    static constexpr int kIdZakazka = CBoKUtvarWiz::kIdZakazka;
    static constexpr int kIdNutsVyber = 2507;

    // A new department.
    explicit CUiKUtvarDlg(const CBoFormKontext& kontext, QWidget* parent);
    // A stored department, with the buttons to its neighbours in the list.
    CUiKUtvarDlg(qint32 id, const CBoFormKontext& kontext, QWidget* parent);

    CBoKUtvarWiz& GetKontroler() { return m_mapa.GetData(); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    // The settlement group stays as it is while it may not change.
    void UpdateControls() override;

private:
    // "...": the NUTS code picked from the territorial units' code list.
    void OnNutsVyber();
    CUiKUtvarDlg(const CBoFormKontext& kontext, QWidget* parent, bool);

    CBoKontrolaMapa<CBoKUtvarWiz> m_mapa;
};
