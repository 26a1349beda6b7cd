// The firm's events: STAV_MESSAGE.

#include "common/CAoStavMessage.h"
#include "db/CDaoTabulka.h"
#include "db/CDaoZulpasData.h"
#include "db/recordsets/StavRecordsets.h"

namespace {

struct RadekUdalosti
{
    qint16 cislo = 0;
    qint16 platnost = 0;
    qint16 typ = 0;
    qint32 uzivatel = 0;
    COleDateTime platiOd;
    COleDateTime platiDo;
    QString title;
    QString text;
};

// No user is written as NULL; empty dates and texts are NULL too.
struct VazbaUdalosti
{
    template <class P, class R> void operator()(P& p, R& r) const
    {
        p("cislo", r.cislo);
        p("platnost", r.platnost);
        p("typ_mssg", r.typ);
        CDaoVazbaRadku::CisloNeboNull(p, "uzivatel_id", r.uzivatel);
        p("plati_od", r.platiOd);
        p("plati_do", r.platiDo);
        p("msg_title", r.title);
        p("msg_text", r.text);
    }
};

const auto& tabulkaUdalosti()
{
    return TabulkaRadku<RadekUdalosti, VazbaUdalosti, "STAV_MESSAGE">();
}

} // namespace

void CDaoZulpasData::LoadStavMessages(qint32 firma, CAoStavMessageList& list)
{
    CDaoStavMessage rs(&GetDatabase());
    OpenByFirma(rs, firma);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const RadekUdalosti r = tabulkaUdalosti().Nacti(rs);
        list.Add(CAoStavMessage(r.cislo, r.platnost, r.typ, r.uzivatel, r.platiOd, r.platiDo,
                                r.title, r.text));
    }
}

void CDaoZulpasData::InsertStavMessage(qint32 firma, qint16 cislo, qint16 platnost, qint16 typ,
                                       const COleDateTime& platiOd, const COleDateTime& platiDo,
                                       const QString& title, const QString& text, qint32 uzivatel)
{
    tabulkaUdalosti().Insert(*this, {firma},
                             {cislo, platnost, typ, uzivatel, platiOd, platiDo, title, text});
}

void CDaoZulpasData::UpdateStavMessage(qint32 firma, qint16 cislo, qint16 platnost, qint16 typ,
                                       const COleDateTime& platiOd, const COleDateTime& platiDo,
                                       const QString& title, const QString& text, qint32 uzivatel)
{
    tabulkaUdalosti().Update(*this, {firma},
                             {cislo, platnost, typ, uzivatel, platiOd, platiDo, title, text});
}

void CDaoZulpasData::DeleteStavMessage(qint32 firma, qint16 cislo)
{
    tabulkaUdalosti().DeletePodle(*this, {firma, cislo});
}
