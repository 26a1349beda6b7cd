#pragma once

// The work tables of the pay-out's printed slips and lists, each described once.

#include "common/Datum.h"
#include "db/recordsets/ZsestPopis.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

// ZSEST_VYPL_LISTKY: one line of an employee's pay slip.
struct VyplListekZapis
{
    qint32 pracovnik = 0;
    quint8 radek = 0;
    quint8 typ = 0;
    QString text;
    qint32 info = 0; // no run fills it yet
};

struct VazbaVyplListky
{
    static constexpr const char* kTabulka = "ZSEST_VYPL_LISTKY";
    using Zapis = VyplListekZapis;
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& z, K&& k) const
    {
        p(Zsest::Byte("radek"), z.radek);
        p(Zsest::Byte("typ"), z.typ);
        p(Zsest::Text("text", 255), z.text);
        p(Zsest::Long("firma_id"), k.firmaId);
        p(Zsest::Long("uzivatel_id"), k.uzivatelId);
        p(Zsest::Long("pracovnik_id"), z.pracovnik);
        // Kept for the slips' information line, which no run fills yet.
        p(Zsest::Long("vlist_info").BezZapisu(), z.info);
    }
};

// ZSEST_VYPL_LISTINY: one amount of a payout list, the advances list or the receipt list.
struct VyplListinaZapis
{
    qint32 castka = 0;
    COleDateTime datum = InitDatumNull();
    qint16 kodLst = 0;
    qint32 pracovnik = 0;
    QString uplneJmeno;
    qint32 utvar = 0;
    QString vtrideni;
    quint8 zpusob = 0;
};

struct VazbaVyplListiny
{
    static constexpr const char* kTabulka = "ZSEST_VYPL_LISTINY";
    using Zapis = VyplListinaZapis;
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& z, K&& k) const
    {
        p(Zsest::Long("castka"), z.castka);
        p(Zsest::Datum("datum"), z.datum);
        p(Zsest::Long("firma_id"), k.firmaId);
        p(Zsest::Short("kod_lst"), z.kodLst);
        p(Zsest::Long("pracovnik_id"), z.pracovnik);
        p(Zsest::Text("uplne_jmeno", 255), z.uplneJmeno);
        p(Zsest::Long("utvar_id"), z.utvar);
        p(Zsest::Long("uzivatel_id"), k.uzivatelId);
        p(Zsest::Text("vtrideni", 255), z.vtrideni);
        p(Zsest::Byte("zpusob"), z.zpusob);
    }
};
