/*
 * Adds string-table texts and a firm's cost objects to a control, both through AddItem.
 */
#include "forms/KontrolaPrvekSink.h"

#include "common/Language.h"
#include "payroll/core/CBoFormKontext.h"

void KontrolaPrvekSink::AddText(int textId, quint32 code)
{
    QString text;
    LoadStringJazyk(text, textId, 1);
    AddItem(text, code);
}

void KontrolaPrvekSink::AddKategorie(const CBoFormKontext& kontext, int nezadanoId,
                                     NaplnitKategorii naplnit, qint32 vybrany)
{
    AddText(nezadanoId, 0);
    if (kontext.GetCasovyStav())
        if (CDaoZulpasDataFirma* sluzby = kontext.GetData<CDaoZulpasDataFirma>())
            (sluzby->*naplnit)(this, kontext.GetFirmaId(), vybrany);
}
