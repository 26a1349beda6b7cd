#pragma once

#include <QString>
#include <QtGlobal>

class CAoOrganAdresa;

// The look-ups of the document's data-access object that records of this library need: user
// code-list items (table UZIV_CISELNIK, identifiers kind x 256 + running number) and the
// organisation cache. The data-access object implements it.
class CAoDataCache
{
public:
    virtual ~CAoDataCache() = default;

    // The item's text; empty when the item does not exist.
    virtual QString GetUzivCiselnikText(qint32 id) const = 0;
    // Field 0, 1 or 2 of the item's ";"-separated text (a larger number gives the first).
    virtual QString GetUzivCiselnikCast(qint32 id, int cast) const = 0;
    // The item's short name; empty when the item does not exist.
    virtual QString GetUzivCiselnikZkratka(qint32 id) const = 0;
    // The organisation with its address; null when there is none with that id.
    virtual const CAoOrganAdresa* GetOrganAdresa(qint32 org_id) const = 0;
};
