#pragma once

#include "common/CItemSink.h"
#include "forms/CAoKontrolaPrvek.h"

#include <QString>
#include <QtGlobal>

class CBoFormKontext;
class CDaoZulpasDataFirma;

// The combo box of a form's control, as the data services fill one: the texts become the
// control's items, the codes their item data.
class KontrolaPrvekSink : public CItemSink
{
public:
    // A data service that fills the firm's cost objects of one kind, the chosen one among them.
    using NaplnitKategorii = int (CDaoZulpasDataFirma::*)(CItemSink*, qint32, qint32);

    explicit KontrolaPrvekSink(CAoKontrolaPrvek& prvek) : m_prvek(prvek) {}

    int AddItem(const QString& text, quint32 code) override
    {
        m_prvek.m_polozky.append(text);
        m_prvek.m_data.append(qint32(code));
        return 1;
    }
    void ResetContent() override
    {
        m_prvek.m_polozky.clear();
        m_prvek.m_data.clear();
    }

    // The program's text `textId` with the item data `code`.
    void AddText(int textId, quint32 code);
    // The "not entered" text `nezadanoId` (data 0), then the cost objects of one kind of the
    // context's firm; only the first when the context has no firm open.
    void AddKategorie(const CBoFormKontext& kontext, int nezadanoId, NaplnitKategorii naplnit,
                      qint32 vybrany);

private:
    CAoKontrolaPrvek& m_prvek;
};
