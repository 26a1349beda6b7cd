#pragma once

#include <QtGlobal>

// The firm's settings of table STAV_KONFIG that the period state does not take for itself, in
// the order of the configuration (the information bits are applied first when they are set
// together, see CAoStavKonfig::SetAll). The data layer reads and writes them as they stand;
// the rule that ties the decisive period to the information bits is the configuration's.
struct CAoStavKonfigHodnoty
{
    qint32 slozka_mkod = 0; // wage-component names begin with their mnemonic code
    quint8 denvyplpred = 0; // preliminary pay day, 0 none
    qint32 vpocmesvpred = 0;
    quint8 denvyplaty = 0; // pay day
    qint32 vpocmesv = 0;   // the pay day lies in the month paid for (else the month after)
    quint8 denzaloh = 0;   // advance day, 0 none
    qint32 informace = 0;
    quint8 zpusvyplaty = 0;
    quint8 zpusodmen = 0;
    quint8 pracuvazek = 0;
    quint8 dovjenodpr = 0;
    quint8 narokdovol = 0;
    quint8 zaklddovol = 0;
    quint8 zvysdovol = 0;
    qint32 jazyk = 0; // language of the wage-component texts
    qint32 fin_urad = 0;
    qint32 soc_sprava = 0;
    qint32 zdr_pojist = 0;
    qint32 poj_kooper = 0;
    qint32 org_plfksp = 0;
    qint32 zps_odvody = 0;
    qint32 nekratit_pvq = 0;
    qint32 skutecne_ppv = 0;
    qint32 neprepoc_ppv = 0;
    qint32 kontrola_dob = 0;
    quint8 rozobdob_ppv = 0; // decisive period of average earnings, kept only with bit 0x10
};
