#pragma once

#include "forms/CBoKPolfiltrWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

#include <QtGlobal>

class CAoFiltrPolozka;
class CAoMapTypVecFiltr;
class QTreeWidget;
class QWidget;

// The form of one item filter: "Výběr položek podle kategorie, druhu, kódu" (12007), "Výběr
// položek podle zápočtu" (12008) or "Výběr položek podle jiného uživatelského návěští"
// (12011) by the filter type. A new item goes into the filter set of the list that opened the
// form, an existing one is changed in place, both when the list commits the form.
class CUiKPolfiltrDlg : public CUiXKontrolaDlg
{
public:
    // A new item of the type for the owner (kind 1 a user label, 0 a user report).
    CUiKPolfiltrDlg(qint32 vlastnik, quint16 kod, quint8 typFiltru, CAoMapTypVecFiltr* filtry,
                    const CBoFormKontext& kontext, QWidget* parent);
    // An item of the set.
    CUiKPolfiltrDlg(CAoFiltrPolozka* polozka, CAoMapTypVecFiltr* filtry,
                    const CBoFormKontext& kontext, QWidget* parent);

    // The template of a filter type.
    static int GetDialogId(quint8 typFiltru);

    CBoKPolfiltrWiz& GetKontroler() { return m_mapa.GetData(); }
    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;

    // "Položka": the wage items of the chosen category to pick from.
    void OnPolozka();
    // The components that the chosen label selects.
    void NactiKontrolniSeznam();
    // A double click in the check list: the component's definition, read-only.
    void OnDblclkSeznam();
    QTreeWidget* GetSeznam() const { return m_seznam; }

private:
    CUiKPolfiltrDlg(quint8 typFiltru, const CBoFormKontext& kontext, QWidget* parent);

    CBoKontrolaMapa<CBoKPolfiltrWiz> m_mapa;
    quint8 m_typ;
    QTreeWidget* m_seznam = nullptr;
    // The page of the component sheet shown last.
    int m_stranka = 0;
};
