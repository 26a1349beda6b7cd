#pragma once

#include "forms/CBoKKonfMsgWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

#include <QtGlobal>

class CAoStavMessageList;
class QWidget;

// The dialog of one event message: validity, active flag, title and description. It changes
// the list it is given; the opener writes the list's differences after IDOK.
class CUiKKonfMsgDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdd = 12046;
    static constexpr int kIdPlatiOd = 2276;
    static constexpr int kIdPlatiDo = 2277;
    static constexpr int kIdPopis = 2278;
    static constexpr int kIdAktivni = 2506;
    static constexpr int kIdNazev = 2508;

    // A new message of the user for the list.
    CUiKKonfMsgDlg(CAoStavMessageList& list, qint32 uzivatel, const CBoFormKontext& kontext,
                   QWidget* parent);
    // The list's message with the number, with the buttons of the next and previous rows.
    CUiKKonfMsgDlg(CAoStavMessageList& list, qint16 cislo, const CBoFormKontext& kontext,
                   QWidget* parent);

    CBoKKonfMsgWiz& GetKontroler() { return m_mapa.GetData(); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;

private:
    explicit CUiKKonfMsgDlg(const CBoFormKontext& kontext, QWidget* parent);

    CBoKontrolaMapa<CBoKKonfMsgWiz> m_mapa;
};
