#pragma once

#include "common/CAoObdobi.h"

#include <QString>
#include <QtGlobal>

class CAoUcet;
class CDaoZulpasDataFirma;
struct CAoUcetniZaznam;

// What one posting line knows to expand an account mask with: the caller's own text, the
// ";"-separated texts of the relation, department, health insurer, cost centre, activity and
// job order, the function text, the two organisation ids and the record of mode 3 (or none).
struct CAoUcetniTextyMasky
{
    QString text;
    QString pomer;
    QString utvar;
    QString pojistovna;
    QString stredisko;
    QString cinnost;
    QString zakazka;
    QString funkce;
    qint32 org1 = 0;
    qint32 org2 = 0;
    const CAoUcetniZaznam* zaznam = nullptr;
};

// Expands the "+" tokens of an account's synthetic or analytic text for one employee month
// (period, relation, department, insurer, cost centre, activity, job order, function) and
// appends the account's extra text, which may name an organisation or the symbols of its bank
// connection read through the data-access object of the open firm.
class CBoUcetniMaska
{
public:
    // `data` may be null: the texts read from the data set are then empty.
    CBoUcetniMaska(CDaoZulpasDataFirma* data, qint32 firma, const CAoObdobi& obdobiVUziti)
        : m_data(data), m_firma(firma), m_obdobi(obdobiVUziti)
    {
    }

    QString RozvinMaskuSynt(const CAoUcet& ucet, const CAoUcetniTextyMasky& texty) const;
    QString RozvinMaskuAnal(const CAoUcet& ucet, const CAoUcetniTextyMasky& texty) const;

    // The tokens of the text replaced; the text before the first "+" is dropped, a text
    // without "+" gives an empty mask.
    QString RozvinMasku(const QString& ucetText, const CAoUcetniTextyMasky& texty) const;
    // The extra text that the info bits select (`syntetika` picks bits 4 to 6 and the
    // synthetic extra, else bits 0 to 2 and the analytic one).
    QString GetDoplnkovyText(const CAoUcet& ucet, bool syntetika,
                             const CAoUcetniTextyMasky& texty) const;

private:
    CDaoZulpasDataFirma* m_data;
    qint32 m_firma;
    CAoObdobi m_obdobi;
};
