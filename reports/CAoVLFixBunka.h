#pragma once

#include <QString>
#include <QtGlobal>

// One cell of the fixed pay-slip layout: its line and column, three attributes and three
// values whose meaning the layout gives, and two texts.
struct CAoVLFixBunka
{
    CAoVLFixBunka() = default;
    CAoVLFixBunka(quint8 radek, quint8 pozice, quint8 atribut1, quint8 atribut2, quint8 atribut3,
                  qint32 hodnota1, qint32 hodnota2, qint32 hodnota3, const QString& text = {},
                  const QString& text2 = {})
        : m_radek(radek), m_atributy{atribut1, atribut2, atribut3}, m_hodnoty{hodnota1, hodnota2,
                                                                              hodnota3},
          m_text(text), m_text2(text2), m_pozice(pozice)
    {
    }

    quint8 m_radek = 0;
    quint8 m_atributy[3] = {0, 0, 0};
    qint32 m_hodnoty[3] = {0, 0, 0};
    QString m_text;
    QString m_text2;
    quint8 m_pozice = 0;
};
