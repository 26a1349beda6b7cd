#pragma once

#include "forms/CBoKVetnapolozkaWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

#include <QtGlobal>

class CAoVetnaPolozka;
class QWidget;

// The dialog "Větná položka": one field of a medium's record layout. The layout's owner opens
// it to add an item to a group or to change the selected item, and after IDOK commits it and
// puts the item in its place in the group.
class CUiKVetnapolozkaDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdd = 12041;

    // A new item of the group, proposed as its item number `dalsi` (count of items + 1).
    CUiKVetnapolozkaDlg(quint8 skupina, qint32 dalsi, qint32 medium, qint32 druhMedia,
                        const CBoFormKontext& kontext, QWidget* parent);
    // An item of the caller's group, changed in place on commit.
    CUiKVetnapolozkaDlg(CAoVetnaPolozka& polozka, qint32 dalsi, const CBoFormKontext& kontext,
                        QWidget* parent);

    CBoKVetnapolozkaWiz& GetKontroler() { return m_mapa.GetData(); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;

private:
    explicit CUiKVetnapolozkaDlg(const CBoFormKontext& kontext, QWidget* parent);

    CBoKontrolaMapa<CBoKVetnapolozkaWiz> m_mapa;
};
