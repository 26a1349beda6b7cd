#pragma once

#include "forms/CAoKZuctRokData.h"
#include "forms/CUiKZuctRok1Ppg.h"
#include "forms/CUiKZuctRok2Ppg.h"
#include "forms/CUiXKontrolaPsh.h"

#include <QString>
#include <QtGlobal>

class CBoMzdaS;
class QWidget;

// The sheet of the employee's annual tax settlement item (component 3013) of the month, new
// or existing: "Výpočet daně" first, then "Základ daně". It owns the settlement data, which
// computes the previous year's settlement when the sheet is made; the clerk enters only the
// correction, what it corrects and the cost objects. The sheet writes nothing itself: its
// opener commits it after the confirmation, and the first page saved stores the item.
class CUiKZuctRokPsh : public CUiXKontrolaPsh
{
public:
    static constexpr int kIdTitulek = 6980;
    static constexpr int kVysledekSmazat = 101;
    // The removal refused to a user whose access to the list is not full.
    static constexpr int kChybaPravoSmazat = 15960;

    // A new item of the component.
    CUiKZuctRokPsh(quint16 kod, QWidget* parent, const CBoFormKontext& kontext);
    // An existing item of the month.
    CUiKZuctRokPsh(CBoMzdaS* polozka, QWidget* parent, const CBoFormKontext& kontext);
    ~CUiKZuctRokPsh() override;

    // What the document does for a new settlement item: opens the sheet and commits it when
    // confirmed. Returns the sheet's result; a refused commit is shown and put into `chyba`.
    static int OtevritNovou(quint16 kod, QWidget* parent, const CBoFormKontext& kontext,
                            int* chyba = nullptr);
    // What the lists do with the month's settlement item: opens the sheet (in delete mode
    // when asked, with the record buttons when `navigace`, read-only when asked); commits on
    // a confirmation or a record move; the delete button's result removes the item when the
    // user's access to the list allows it. Returns the sheet's result.
    static int OtevritZeSeznamu(CBoMzdaS* polozka, bool smazat, bool navigace, bool readOnly,
                                QWidget* parent, const CBoFormKontext& kontext,
                                int* chyba = nullptr);

    bool OnInitDialog() override;

    CAoKZuctRokData& GetData() { return m_data; }
    CUiKZuctRok1Ppg& GetZaklad() { return m_zaklad; }
    CUiKZuctRok2Ppg& GetVypocet() { return m_vypocet; }

private:
    CUiKZuctRokPsh(QWidget* parent, const CBoFormKontext& kontext, int);
    void PridatStranky();

    // The data comes first, so that it outlives the pages that point to it.
    CAoKZuctRokData m_data;
    CUiKZuctRok2Ppg m_vypocet;
    CUiKZuctRok1Ppg m_zaklad;
    QString m_nazev;
};
