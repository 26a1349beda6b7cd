#pragma once

// The work table of the financial-settlement overview, described once.

#include "db/recordsets/ZsestPopis.h"

#include <QString>
#include <QtGlobal>

// A printed line (month 0, no employee), a firm-level value with a text, or a value of an
// employee and month.
struct PrehVyuctFinZapis
{
    qint32 firma = 0;
    qint16 mesic = 0;
    qint32 pracovnik = 0;
    qint16 pomer = 0; // no run writes another
    QString popis;
    qint16 formatHod = 0;
    qint16 formatRad = 0;
    qint32 hodnota = 0;
    QString text;
    QString ucetMaDati; // no run fills them
    QString ucetDal;
    qint16 skupina = 0;
    qint32 poradi = 0;
    qint32 kod = 0;
};

struct VazbaPrehVyuctFin
{
    static constexpr const char* kTabulka = "ZSEST_PREHVYUCTFIN";
    using Zapis = PrehVyuctFinZapis;
    // Writes a row and reads one back.
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& z, K&& k) const
    {
        p(Zsest::Long("firma_id"), z.firma);
        p(Zsest::Short("kod_data"), k.kodData);
        p(Zsest::Long("uzivatel_id"), k.uzivatelId);
        p(Zsest::Short("mesic"), z.mesic);
        p(Zsest::Long("pracovnik_id"), z.pracovnik);
        p(Zsest::Short("pomer_id"), z.pomer);
        p(Zsest::Short("skupina"), z.skupina);
        p(Zsest::Long("poradi"), z.poradi);
        p(Zsest::Short("format_hod"), z.formatHod);
        p(Zsest::Short("format_rad"), z.formatRad);
        p(Zsest::Long("kod"), z.kod);
        p(Zsest::Text("popis_text", 255), z.popis);
        p(Zsest::Long("hodnota_numb"), z.hodnota);
        p(Zsest::Text("hodnota_text", 255), z.text);
        p(Zsest::Text("ucetmad_text", 255), z.ucetMaDati);
        p(Zsest::Text("ucetdal_text", 255), z.ucetDal);
    }
};
