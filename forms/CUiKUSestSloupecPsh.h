#pragma once

#include "common/CAoUSestSloupec.h"
#include "common/CBoVector.h"
#include "forms/CAoUSestSloupecData.h"
#include "forms/CUiKUSestSloupecEPpg.h"
#include "forms/CUiKUSestSloupecZPpg.h"
#include "forms/CUiXKontrolaPsh.h"

#include <QtGlobal>

class QWidget;

// The sheet in which one column of a column set is created or edited: a column of a
// user-defined report, or a user indicator of the indicator list. "Základní" comes first,
// "Export (TXT,XML)" second, both over the sheet's column buffer. The sheet writes nothing
// itself: after a confirmed result (IDOK, 900 or 901) the caller commits it, which writes the
// column into the caller's column vector, and reads the column's order number back.
class CUiKUSestSloupecPsh : public CUiXKontrolaPsh
{
public:
    // Captions: a report column, a per-employee and a per-relation user indicator.
    static constexpr int kIdTitulekSloupec = 5216;
    static constexpr int kIdTitulekUkazatelPracovnik = 6808;
    static constexpr int kIdTitulekUkazatelPomer = 6809;

    // A new column at the next order number.
    CUiKUSestSloupecPsh(CBoVector<CAoUSestSloupec>* sloupce, quint8 typSestavy, qint32 dalsiPoradi,
                        int titulekId, QWidget* parent, int prvniStranka, qint32 rezim,
                        qint32 parametr, const CBoFormKontext& kontext);
    // The stored column with the order number.
    CUiKUSestSloupecPsh(CBoVector<CAoUSestSloupec>* sloupce, quint8 typSestavy, quint8 poradi,
                        qint32 dalsiPoradi, int titulekId, QWidget* parent, int prvniStranka,
                        qint32 rezim, qint32 parametr, const CBoFormKontext& kontext);
    ~CUiKUSestSloupecPsh() override;

    // The column's order number (after the commit, the number it was written at).
    quint8 GetPoradi() const { return m_data.m_poradi; }
    CAoUSestSloupecData& GetData() { return m_data; }
    CUiKUSestSloupecZPpg& GetZaklad() { return m_zaklad; }
    CUiKUSestSloupecEPpg& GetExport() { return m_export; }

private:
    CUiKUSestSloupecPsh(int titulekId, QWidget* parent, int prvniStranka,
                        const CBoFormKontext& kontext);
    void PridatStranky();

    // The buffer comes first, so that it outlives the pages over it.
    CAoUSestSloupecData m_data;
    CUiKUSestSloupecZPpg m_zaklad;
    CUiKUSestSloupecEPpg m_export;
};
