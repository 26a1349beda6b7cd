#pragma once

#include "forms/CBoKMesKalendWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

#include <QFont>
#include <QtGlobal>
#include <optional>

class CAoObdobi;
class QLabel;
class QWidget;

// The work load of every day of one month for one employment relation, typed as hours and
// minutes on a month sheet of six weeks, Monday first; an empty field is a day off. Only the
// days of the month are shown. The opener takes the days back after confirmation.
class CUiKMesKalendDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdd = 18028;
    static constexpr int kIdNadpis = 8192;
    // Monday to Sunday.
    static constexpr int kIdPrvniDenTydne = 8195;
    // The day fields and the captions of the 42 cells, cell 0 first.
    static constexpr int kIdPrvniBunka = 8202;
    static constexpr int kIdPrvniPopisek = 8244;
    static constexpr int kIdVymazat = 8286;

    CUiKMesKalendDlg(quint16 cisloPp, const CAoObdobi& obdobi, const CBoKMesKalendWiz::Dny& dny,
                     const CBoFormKontext& kontext, QWidget* parent);

    CBoKMesKalendWiz& GetKontroler() { return m_mapa.GetData(); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;
    bool OnInitDialog() override;
    // Every day becomes a day off, shown at once.
    void OnVymazat();

private:
    QLabel* m_pNadpis = nullptr;
    QFont m_tucne;
    CBoKontrolaMapa<CBoKMesKalendWiz, CAoKontrolaData> m_mapa;
};

// Runs the dialog over the relation's day minutes of the month; the edited days (those after
// the month's last day as they were) after confirmation, none after "Storno".
std::optional<CBoKMesKalendWiz::Dny>
UpravitMesicniKalendar(quint16 cisloPp, const CAoObdobi& obdobi, const CBoKMesKalendWiz::Dny& dny,
                       const CBoFormKontext& kontext, QWidget* parent);
