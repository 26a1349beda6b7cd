#include "forms/KontrolaPrvekSink.h"

#include "common/Language.h"
#include "payroll/core/CBoCasovyStav.h"

void KontrolaPrvekSink::AddText(int textId, quint32 code)
{
    QString text;
    LoadStringJazyk(text, textId, 1);
    AddItem(text, code);
}

void KontrolaPrvekSink::AddKategorie(int nezadanoId, NaplnitKategorii naplnit, qint32 vybrany)
{
    AddText(nezadanoId, 0);
    if (CBoCasovyStav::GetCasovyStav())
        if (CDaoZulpasDataFirma* sluzby = CBoCasovyStav::GetData<CDaoZulpasDataFirma>())
            (sluzby->*naplnit)(this, CBoCasovyStav::GetFirmaId(), vybrany);
}
