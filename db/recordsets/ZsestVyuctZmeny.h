/*
 * Binds a change message to its ZSEST_VYUCT_ZMENY row: one call operator names each column beside
 * its value, taking firm and user from `k` and the rest from the record.
 */
#pragma once

// The work table of the change messages of the settlement's pay-out and of bulk processing,
// described once.

#include "common/Datum.h"
#include "db/recordsets/ZsestPopis.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

struct VazbaVyuctZmeny
{
    static constexpr const char* kTabulka = "ZSEST_VYUCT_ZMENY";
    struct Zapis
    {
        qint32 pracovnik = 0;
        COleDateTime zmenaOd = InitDatumNull();
        QString text;
        QString uplneJmeno;
        qint16 kodLst = 0;
    };
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& r, K&& k) const
    {
        p(Zsest::Long("firma_id"), k.firmaId);
        p(Zsest::Long("uzivatel_id"), k.uzivatelId);
        p(Zsest::Long("pracovnik_id"), r.pracovnik);
        p(Zsest::Datum("zmena_od"), r.zmenaOd);
        p(Zsest::Text("text", 255), r.text);
        p(Zsest::Text("uplne_jmeno", 255), r.uplneJmeno);
        // Taken from the record and not from `k`, so rows of one firm and user can differ in it.
        p(Zsest::Short("kod_lst"), r.kodLst);
    }
};
