#pragma once

#include "forms/CAoSlozPopisData.h"
#include "forms/CBoSlozPopisZapis.h"
#include "forms/CUiKSlozPopis1Ppg.h"
#include "forms/CUiKSlozPopis2Ppg.h"
#include "forms/CUiKSlozPopis3Ppg.h"
#include "forms/CUiKSlozPopis4Ppg.h"
#include "forms/CUiKSlozPopis5Ppg.h"
#include "forms/CUiKSlozPopis6Ppg.h"
#include "forms/CUiKSlozPopis7Ppg.h"
#include "forms/CUiXKontrolaPsh.h"

#include <QtGlobal>

class CAoObdobi;
class CAoPopisSlozka;
class QWidget;

// The sheet in which the clerk defines one wage component, or sets some of its attributes for
// a whole group or sub-group at once. It writes nothing: after it has ended with IDOK (or, for
// an existing component, with a record button) its caller reads the pages' controllers
// (GetStranky) and stores the definition (CBoSlozPopisZapis).
class CUiKSlozPopisPsh : public CUiXKontrolaPsh
{
public:
    static constexpr int kIdTitulek = 4574;

    // Mode tags of the three constructors.
    struct Skupina
    {
    };
    struct Nova
    {
    };

    // Group settings of a class (sub-group 0) or a sub-group; "Základní" is not shown.
    // `zapocty`: the sub-group's codes are interval components, so "Zápočty" offers its
    // interval boxes.
    CUiKSlozPopisPsh(Skupina, const CAoObdobi& obdobi, quint8 trida, quint8 podskupina, int titulek,
                     qint32 zapocty, int prvniStranka, QWidget* rodic,
                     const CBoFormKontext& kontext);
    // A new component of the class and sub-group.
    CUiKSlozPopisPsh(Nova, const CAoObdobi& obdobi, quint8 trida, quint8 podskupina, int titulek,
                     int prvniStranka, QWidget* rodic, const CBoFormKontext& kontext);
    // An existing component from a copy of its definition, with the record buttons.
    CUiKSlozPopisPsh(const CAoObdobi& obdobi, quint16 kod, const CAoPopisSlozka& definice,
                     int titulek, int prvniStranka, QWidget* rodic, const CBoFormKontext& kontext);

    bool IsSkupina() const { return m_bSkupina; }
    // The controllers the caller reads; in group settings without "Základní" and "Výchozí".
    CBoSlozPopisZapis::Stranky GetStranky();
    const CAoSlozPopisData& GetData() const { return m_data; }

    CUiKSlozPopis1Ppg& GetStranka1() { return m_stranka1; }
    CUiKSlozPopis2Ppg& GetStranka2() { return m_stranka2; }
    CUiKSlozPopis3Ppg& GetStranka3() { return m_stranka3; }
    CUiKSlozPopis4Ppg& GetStranka4() { return m_stranka4; }
    CUiKSlozPopis5Ppg& GetStranka5() { return m_stranka5; }
    CUiKSlozPopis6Ppg& GetStranka6() { return m_stranka6; }
    CUiKSlozPopis7Ppg& GetStranka7() { return m_stranka7; }

private:
    // The tabs in their order: "Základní" (not in group settings), "Účetnictví", "Rozpočtové
    // kategorie", "Statistiky", "Statistika P 1-04", "Zápočty", "Výchozí".
    void PridatStranky();

    // The shared data comes first, so that it outlives every page that points to it.
    CAoSlozPopisData m_data;
    bool m_bSkupina = false;
    CUiKSlozPopis1Ppg m_stranka1;
    CUiKSlozPopis2Ppg m_stranka2;
    CUiKSlozPopis3Ppg m_stranka3;
    CUiKSlozPopis4Ppg m_stranka4;
    CUiKSlozPopis5Ppg m_stranka5;
    CUiKSlozPopis6Ppg m_stranka6;
    CUiKSlozPopis7Ppg m_stranka7;
};
