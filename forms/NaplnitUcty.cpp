#include "forms/NaplnitUcty.h"

#include "common/Language.h"
#include "forms/CAoKontrolaPrvek.h"

void NaplnitUcty(CAoKontrolaPrvek& prvek, int nezadanyTextId, const std::map<qint32, CAoUcet>& ucty,
                 bool sNazvem)
{
    QString nezadany;
    LoadStringJazyk(nezadany, nezadanyTextId, 1);
    prvek.m_polozky.append(nezadany);
    prvek.m_data.append(0);
    for (const auto& [id, ucet] : ucty) {
        prvek.m_polozky.append(sNazvem ? ucet.FormatUcetNazev() : ucet.FormatUcet());
        prvek.m_data.append(id);
    }
}
