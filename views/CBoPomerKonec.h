#pragma once

#include "common/CAoObdobi.h"
#include "forms/PomerZmenaAkce.h"

#include <QString>
#include <QtGlobal>

// What the clerk decides when a relation is saved with a change that has consequences: the
// settlement of the holiday balance, the tax-declaration state from the month of the change
// with its reliefs, and whether the declaration form follows. It holds the values of the
// dialog, their starting values, the rules that show, enable or hide its controls and the
// texts chosen by the year of the change.
class CBoPomerKonec
{
public:
    // Control states: shown and enabled, shown and disabled, hidden.
    enum Stav
    {
        kStavPovolen = 0,
        kStavZakazan = 1,
        kStavSkryt = 3
    };

    using Vstup = PomerZmenaVstup;

    explicit CBoPomerKonec(const Vstup& vstup);

    // Whether the dialog needs to be asked at all.
    static bool IsNeeded(const Vstup& vstup);

    // The states of the holiday controls, of the period and declaration controls, of the
    // relief boxes and of the "show the declaration form" box.
    Stav GetStavDovolene() const;
    Stav GetStavProhlaseni() const;
    Stav GetStavSlev() const;
    Stav GetStavZobrazit() const;

    // A click in the radio group or on a relief box, with the values the controls hold now.
    void Zmena(int volba, const bool slevy[4]);

    // Texts by the year of the change and the balance.
    QString GetTextNepodepsal() const;
    QString GetTextZalohove() const;
    QString GetTextDovolena() const;
    QString GetTextDnu() const;
    QString GetTextObdobi() const;

    qint32 m_proplatit = 0;
    // Taxpayer, disability of the 1st and 2nd degree, of the 3rd degree, ZTP/P card.
    qint32 m_slevy[4] = {0, 0, 0, 0};
    qint32 m_volba = -1;
    qint32 m_vysledek = -1;
    qint32 m_zobrazit = 0;

private:
    bool maObdobi() const;

    Vstup m_vstup;
};
