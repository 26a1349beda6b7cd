// The firm's events: STAV_MESSAGE.

#include "common/CAoStavMessage.h"
#include "db/CDaoTabulka.h"
#include "db/CDaoZulpasData.h"
#include "db/recordsets/StavRecordsets.h"

namespace {

// No user is written as NULL; empty dates and texts are NULL too.
struct VazbaUdalosti
{
    template <class P, class R> void operator()(P& p, R& r) const
    {
        p("cislo", r.cislo);
        p("platnost", r.platnost);
        p("typ_mssg", r.typ_mssg);
        CDaoVazbaRadku::CisloNeboNull(p, "uzivatel_id", r.uzivatel_id);
        p("plati_od", r.plati_od);
        p("plati_do", r.plati_do);
        p("msg_title", r.msg_title);
        p("msg_text", r.msg_text);
    }
};

const auto& tabulkaUdalosti()
{
    return TabulkaRadku<CAoStavMessage, VazbaUdalosti, "STAV_MESSAGE">();
}

} // namespace

// Appends to list without emptying it, in the order the recordset gives.
void CDaoZulpasDataFirma::LoadStavMessages(qint32 firma, CAoStavMessageList& list)
{
    CDaoStavMessage rs(&GetDatabase());
    OpenByFirma(rs, firma);
    for (; !rs.IsEOF(); rs.MoveNext())
        list.Add(tabulkaUdalosti().Nacti(rs));
}

// Keeps a message when plati_od lies before prvni and plati_do after druhe; a date that is not
// valid leaves that side open. Both comparisons are strict: a message starting on 1 March at
// midnight is skipped for a prvni of exactly that moment and kept for 2 March, provided its end
// fits.
void CDaoZulpasDataFirma::LoadStavMessagesValid(qint32 firma, CAoStavMessageList& list,
                                                const COleDateTime& prvni,
                                                const COleDateTime& druhe)
{
    const auto dany = [](const COleDateTime& datum) {
        return datum.GetStatus() == COleDateTime::valid;
    };
    CAoStavMessageList vse;
    // The selection works on a separate list, so entries the caller already has in list are
    // neither tested nor lost.
    LoadStavMessages(firma, vse);
    for (const CAoStavMessage& zprava : vse.GetItems()) {
        if (dany(zprava.plati_od) && !(zprava.plati_od < prvni))
            continue;
        if (dany(zprava.plati_do) && !(druhe < zprava.plati_do))
            continue;
        list.Add(zprava);
    }
}

// The caller chooses cislo; no id is generated or returned.
void CDaoZulpasDataFirma::InsertStavMessage(qint32 firma, qint16 cislo, qint16 platnost, qint16 typ,
                                            const COleDateTime& platiOd,
                                            const COleDateTime& platiDo, const QString& title,
                                            const QString& text, qint32 uzivatel)
{
    // uzivatel is the last parameter of this method but the fourth argument of CAoStavMessage,
    // ahead of the dates.
    tabulkaUdalosti().Insert(
        *this, {firma},
        CAoStavMessage(cislo, platnost, typ, uzivatel, platiOd, platiDo, title, text));
}

// The firm and cislo find the row. The message is built anew from the arguments, so unchanged
// values have to be passed too.
void CDaoZulpasDataFirma::UpdateStavMessage(qint32 firma, qint16 cislo, qint16 platnost, qint16 typ,
                                            const COleDateTime& platiOd,
                                            const COleDateTime& platiDo, const QString& title,
                                            const QString& text, qint32 uzivatel)
{
    tabulkaUdalosti().Update(
        *this, {firma},
        CAoStavMessage(cislo, platnost, typ, uzivatel, platiOd, platiDo, title, text));
}

void CDaoZulpasDataFirma::DeleteStavMessage(qint32 firma, qint16 cislo)
{
    tabulkaUdalosti().DeletePodle(*this, {firma, cislo});
}
