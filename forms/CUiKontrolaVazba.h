#pragma once

#include "forms/CUiKontrolaOkno.h"
#include "forms/CUiKontrolaZpravy.h"

#include <functional>

class CAoKontrolaData;
class CAoKontrolaMapa;
class QColor;
class QWidget;

// What the validating windows (dialogs, form views, property pages) share: the form's controls
// as the map sees them, the message boxes, the loading of the controls in the framework's
// order, the reading back and validation on confirmation, the exchange of one changed control
// and the colours of required fields.
class CUiKontrolaVazba
{
public:
    // Red text on yellow: a field that must be filled.
    static const QColor& RequiredBackground();
    static const QColor& RequiredText();

    explicit CUiKontrolaVazba(QWidget* form);
    CUiKontrolaVazba(const CUiKontrolaVazba&) = delete;
    CUiKontrolaVazba& operator=(const CUiKontrolaVazba&) = delete;

    CUiKontrolaOkno& GetOkno() { return m_okno; }
    CUiKontrolaZpravy& GetZpravy() { return m_zpravy; }

    // Binds the window to its map: the controller reports through the window's message boxes.
    void Attach(CAoKontrolaMapa* mapa);
    CAoKontrolaMapa* GetMapa() const { return m_pMapa; }
    CAoKontrolaData* GetKontroler() const;

    // The controller's AfterLoad, the window's updates, the preparation of the controls, the
    // updates again and the exchange of every rule into the controls; with `suspend` the form
    // is not redrawn in between.
    void Load(const std::function<void()>& updateControls, bool suspend);
    // Which empty required fields reading back names in a message (the field is focused in
    // every case): every edit and combo box, or only combo boxes that show no item.
    enum class Prazdne
    {
        Vse,
        JenVyber
    };
    // Reads every control back into the controller in rule order: 0, or the code that stood
    // (a refused text, an empty required field, a callback's code not accepted).
    int ReadBack(Prazdne oznamit = Prazdne::Vse);
    // Validates the controller and its children and shows the results: the code that stands.
    int ValidateAndReport();
    // Puts the focus on the control of the code that stood (the one its message is registered
    // for, else the one the fault named).
    void FocusFault(int kod);
    // The exchange of one control the user changed: read back through its rule (a button's
    // callback runs), then the controls loaded again with `obnovit` and only then a code
    // reported, so that a message asking for a field comes when the field is shown; the
    // controls are loaded once more after the message, which may have changed the values.
    void ExchangeChanged(int controlId, const std::function<void()>& obnovit);
    // Required edits and combo boxes that are enabled (with `onlyEmpty`, only those still empty)
    // are drawn in the required colours, the others as usual.
    void ApplyRequiredColours(bool onlyEmpty);
    bool IsRequiredColoured(int controlId) const;

private:
    // Tells the user which required field is empty and puts the focus on it.
    void OznamitPrazdne(int controlId);

    QWidget* m_pForm = nullptr;
    CUiKontrolaOkno m_okno;
    CUiKontrolaZpravy m_zpravy;
    CAoKontrolaMapa* m_pMapa = nullptr;
    // Set while one change is exchanged: a message box it shows takes the focus from the
    // control, which must not start a second exchange.
    bool m_bVymena = false;
};
