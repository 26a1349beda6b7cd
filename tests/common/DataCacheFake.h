/*
 * Serves code-list texts, abbreviations and organisations from three public hashes that a test
 * fills before use. An unknown id gives an empty text or a null pointer.
 */
#pragma once

#include "common/CAoDataCache.h"
#include "common/CAoOrganAdresa.h"
#include "common/TextUtils.h"

#include <QHash>

// Code-list items and organisations kept in memory, as the data-access object's caches
// would serve them.
class DataCacheFake : public CAoDataCache
{
public:
    QString GetUzivCiselnikText(qint32 id) const override { return polozky.value(id); }
    QString GetUzivCiselnikCast(qint32 id, int cast) const override
    {
        // A part number above 2 is read as part 0.
        return GetSubString(polozky.value(id), cast > 2 ? 0 : cast, u';');
    }
    QString GetUzivCiselnikZkratka(qint32 id) const override { return zkratky.value(id); }
    const CAoOrganAdresa* GetOrganAdresa(qint32 org_id) const override
    {
        const auto it = organizace.find(org_id);
        // The pointer leads into the hash, so changing organizace may invalidate it.
        return it == organizace.end() ? nullptr : &it.value();
    }

    QHash<qint32, QString> polozky;
    QHash<qint32, QString> zkratky;
    QHash<qint32, CAoOrganAdresa> organizace;
};
