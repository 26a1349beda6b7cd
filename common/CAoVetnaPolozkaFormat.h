#pragma once

#include <QString>
#include <QtGlobal>

// The fields of one item of a medium's record layout that the value formats read and write
// when a number item and the constant that follows it are merged. The media layouts keep their
// items as this record (or derive from it), so that the merge needs nothing of them.
struct CAoVetnaPolozkaFormat
{
    static constexpr qint32 kNavestiKonstanta = 1;

    qint32 m_lNavesti = 0;   // the label; 1 marks a constant item
    quint16 m_wSirka = 0;    // the width in characters
    quint16 m_wPriznaky = 0; // the flag word
    quint8 m_bFormat = 0;    // a CZuFormat code
    QString m_sText;         // the text of a constant item
};
