#pragma once

#include "forms/CAoKSrazkaSData.h"
#include "forms/CUiKSrazkaSrPpg.h"
#include "forms/CUiKSrazkaVyPpg.h"
#include "forms/CUiKSrazkaZpPpg.h"
#include "forms/CUiXKontrolaPsh.h"

#include <QString>
#include <QtGlobal>

class CBoPracMes;
class CBoSrazkaS;
class QWidget;

// The sheet in which the clerk enters or edits one advance or deduction of the open employee's
// month. It owns the deduction data and shows it on the pages the component's calculation
// method needs: a deduction paid to a payee on the payee page alone, a cash deduction and a
// returned advance on the amount page alone, every other one on the amount and the
// payment-method page. The sheet writes nothing: its opener commits it after the confirming
// result, and the first page saved stores the deduction.
class CUiKSrazkaPsh : public CUiXKontrolaPsh
{
public:
    static constexpr int kIdTitulek = 6699;
    static constexpr int kVysledekSmazat = 101;
    // The removal refused to a user whose access to the list is not full.
    static constexpr int kChybaPravoSmazat = 15960;

    // A new item of the component in the employee month; the record buttons are off.
    CUiKSrazkaPsh(quint16 kod, CBoPracMes* mesic, QWidget* parent, const CBoFormKontext& kontext,
                  int stranka = 0);
    // An existing item of the month; the record buttons are on.
    CUiKSrazkaPsh(CBoSrazkaS* polozka, CBoPracMes* mesic, QWidget* parent,
                  const CBoFormKontext& kontext, int stranka = 0);
    // Takes the pages out while they are whole: a field losing the focus as its tab goes
    // still reaches its page's map.
    ~CUiKSrazkaPsh() override;

    // What the document does for a new item of a 4xxx or 5xxx code: opens the sheet and
    // commits it when confirmed. Returns the sheet's result; a refused commit is shown and
    // its code put into `chyba`.
    static int OtevritNovou(quint16 kod, CBoPracMes* mesic, QWidget* parent,
                            const CBoFormKontext& kontext, int* chyba = nullptr);
    // What the lists do with one of the month's deductions: opens the sheet (in delete mode
    // when asked, with the record buttons when `navigace`), read-only when asked; commits when
    // it ends with a confirmation or a record move, and on the delete button's result removes
    // the item, when the user's access to the list allows it. Returns the sheet's result.
    static int OtevritZeSeznamu(CBoSrazkaS* polozka, CBoPracMes* mesic, bool smazat, bool navigace,
                                bool readOnly, QWidget* parent, const CBoFormKontext& kontext,
                                int* chyba = nullptr);

    bool OnInitDialog() override;

    CAoKSrazkaSData& GetData() { return m_data; }
    CUiKSrazkaSrPpg& GetCastka() { return m_castka; }
    CUiKSrazkaZpPpg& GetZpusob() { return m_zpusob; }
    CUiKSrazkaVyPpg& GetPrijemce() { return m_prijemce; }

private:
    CUiKSrazkaPsh(quint16 kod, QWidget* parent, const CBoFormKontext& kontext, int stranka);
    void PridatStranky();

    // The data comes first, so that it outlives every page that points to it.
    CAoKSrazkaSData m_data;
    CUiKSrazkaSrPpg m_castka;
    CUiKSrazkaZpPpg m_zpusob;
    CUiKSrazkaVyPpg m_prijemce;
    QString m_nazev;
};
