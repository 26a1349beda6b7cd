#pragma once

#include "forms/CBoKOrgdataWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

#include <QString>
#include <QtGlobal>

class QWidget;

// The organisation form of any kind: its own rows (name, codes, the kind's combos), the
// address and the bank connection, as far as the kind uses them. Opened for a new
// organisation of a kind or on a stored one; the opener commits after IDOK, 900 or 901 and
// then reads the organisation's id from the controller.
class CUiKOrgdataDlg : public CUiXKontrolaDlg
{
public:
    // A new organisation of the kind with the name.
    CUiKOrgdataDlg(quint8 druh, const QString& nazev, const CBoFormKontext& kontext,
                   QWidget* parent);
    // A stored organisation in the display state (0 editable), with the record buttons.
    CUiKOrgdataDlg(qint32 org, quint8 druh, qint32 stavZobrazeni, const CBoFormKontext& kontext,
                   QWidget* parent);

    // The template and the caption (string id, 0 for none) of a kind.
    static int GetDialogId(quint8 druh);
    static int GetCaptionId(quint8 druh);

    CBoKOrgdataWiz& GetKontroler() { return m_mapa.GetData(); }
    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;
    bool OnInitDialog() override;
    // "UFO...": the tax office picked from the authorities' list.
    void OnUfo();

private:
    CUiKOrgdataDlg(quint8 druh, const CBoFormKontext& kontext, QWidget* parent);
    void NastavitOvladace();
    void Vytvorit();

    CBoKontrolaMapa<CBoKOrgdataWiz> m_mapa;
    quint8 m_druh = 0;
};
