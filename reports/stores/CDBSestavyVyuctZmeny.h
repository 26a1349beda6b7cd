#pragma once

// The change messages of the settlement's pay-out and of bulk processing (ZSEST_VYUCT_ZMENY),
// which the processing run writes, as the information on changes prints them.

#include "platform/COleDateTime.h"
#include "reports/stores/SestavyUloziste.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

class CDaoSestVyuctZmeny;

struct VazbaVyuctZmeny
{
    static constexpr const char* kTabulka = "ZSEST_VYUCT_ZMENY";
    struct Zapis
    {
        qint32 pracovnik = 0;
        COleDateTime zmenaOd;
        QString text;
        QString uplneJmeno;
        qint16 kodLst = 0;
    };
    template <class Pruchod, class Z, class K> void operator()(Pruchod& p, Z&& r, K&& k) const
    {
        p("firma_id", k.firmaId);
        p("uzivatel_id", k.uzivatelId);
        p("pracovnik_id", r.pracovnik);
        p("zmena_od", r.zmenaOd);
        p("text", r.text);
        p("uplne_jmeno", r.uplneJmeno);
        p("kod_lst", r.kodLst);
    }
};

class CDBSestavyVyuctZmeny
{
public:
    explicit CDBSestavyVyuctZmeny(CDBSestavy& rozsah);
    ~CDBSestavyVyuctZmeny();

    // The change messages of a report kind, by name: per message its name and personal
    // number, an empty line, the date and the message, each line ended by "\n".
    void ReadVyuctZmeny(quint16 kodLst, QStringList& radky) const;

private:
    SestavyUloziste<VazbaVyuctZmeny, CDaoSestVyuctZmeny> m_uloziste;
};
