#pragma once

#include <QString>
#include <QtGlobal>

// A payment item as the media filters see it, with the medium it is offered to.
// The report sources fill it from their payment data.
struct CAoFiltrPlatba
{
    // The item.
    quint16 kod = 0;     // wage-component code
    quint8 vypocet = 0;  // calculation method of the component's definition
    int druh_platby = 0; // 0 cash, 1, 2, 4, 6 postal, 3, 5 bank, 100 payment order
    int priorita = 0;    // priority code of the payment
    QString ustav;       // bank code
    QString predcisli;   // account prefix
    QString cislo_uctu;  // account base number
    QString varsymb;
    QString konsymb;
    QString specsymb;
    QString ucetni_kod_utvaru; // accounting code of the employee's unit (before the first ";")
    QString mnemo_kod;         // mnemonic code of the item's wage component
    qint32 utvar_id = 0;
    qint32 divize_id = 0;
    qint32 stred_id = 0;
    qint32 cinn_id = 0;
    qint32 zakaz_id = 0;

    // The collecting medium it is offered to.
    QString ustav_media;              // the medium's bank code
    bool medium_typ1 = false;         // a medium of type 1 (accepts known account kinds only)
    bool medium_shodny_debet = false; // the medium asks for matching debit accounts
    bool debet_shodny = false;        // the debit accounts of the medium and the payment agree
};
