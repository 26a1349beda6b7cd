// The calendars of the relation months (UVAZEK) and the month values of the user-defined
// indicators of a relation (UZIV_DATA_PPOMER).

#include "common/CAoObdobi.h"
#include "common/CAoObdobiInline.h"
#include "common/CAoPomerKalendarS.h"
#include "db/CBoMzdyStrojPrijemce.h"
#include "db/CDaoRowMapper.h"
#include "db/CDaoTabulka.h"
#include "db/CDaoTransScopeGuard.h"
#include "db/CDaoZulpasData.h"
#include "db/MzdaRadek.h"
#include "db/RadkyPracovnika.h"
#include "db/recordsets/PomerMesicRecordsets.h"

#include <algorithm>

namespace {

// Bit of `delkatur` that binds the cycle to the days of the week; the low six bits are the
// cycle length.
constexpr quint8 kVazanyNaDny = 0x40;
constexpr quint8 kDelkaCyklu = 0x3F;

// The stored form: the minute arrays as text, zero beyond the cycle length and beyond the days
// of the calendar's month. Written only: a calendar is read with its month's days.
struct VazbaKalendare
{
    template <class P, class R> void operator()(P& p, R& k) const
    {
        p("odkud", k.odkud);
        p("kod", k.kod);
        const int delka = std::min<int>(k.delkatur & kDelkaCyklu, CAoPomerKalendarS::kDnuCyklu);
        const quint8 dnu = quint8(GetPocetDnu(k.obdobi.GetMesic(), k.obdobi.GetRok()));
        CAoPomerKalendarS::Cyklus smena{};
        std::copy_n(k.minsmena.begin(), delka, smena.begin());
        CAoPomerKalendarS::Dny dny{};
        std::copy_n(k.minden.begin(), std::min<int>(dnu, CAoPomerKalendarS::kDnuMesice),
                    dny.begin());
        QString minsmena;
        CDaoZulpasSQL::EncodeMinutes(minsmena, smena.data(), int(smena.size()));
        QString minden;
        CDaoZulpasSQL::EncodeMinutes(minden, dny.data(), int(dny.size()));
        const quint8 delkatur = quint8(delka | (k.vazanyNaDny ? kVazanyNaDny : 0));
        p("delkatur", delkatur);
        p("minpronepr", k.minpronepr);
        p("zactur", k.zactur);
        p("delkames", dnu);
        p("minsmena", minsmena);
        p("minden", minden);
    }
};

const auto& kalendare()
{
    return TabulkaRadku<CAoPomerKalendarS, VazbaKalendare, "UVAZEK">();
}

// One value of a user-defined indicator of a relation month, by its order number.
struct Ukazatel
{
    quint8 poradi = 0;
    qint32 hodnota = 0;
};

struct VazbaUkazatele
{
    template <class P, class R> void operator()(P& p, R& u) const
    {
        p("poradi", u.poradi);
        p("hodnota", u.hodnota);
    }
};

const auto& ukazatele()
{
    return TabulkaRadku<Ukazatel, VazbaUkazatele, "UZIV_DATA_PPOMER">();
}

CDaoRowValues klicUkazatelu(qint32 firma, qint32 pracovnik, quint16 cisloPp, quint16 mesic)
{
    return CDaoRowValues()
        .Long("firma_id", firma)
        .Long("pracovnik_id", pracovnik)
        .Word("cislo_pp", cisloPp)
        .Word("mesic", mesic);
}

} // namespace

// ---- UVAZEK ----

void CDaoZulpasDataPracovnik::LoadUvazek(qint32 firma, qint32 pracovnik, quint16 mesic,
                                         CBoMzdyStrojPrijemce& stroj)
{
    if (BezRadkuPracovnika(GetDatabase(), "UVAZEK", "pracovnik_id", firma, pracovnik, mesic))
        return;
    CDaoUvazek rs(&GetDatabase());
    OpenByPracovnikMesic(rs, firma, pracovnik, mesic);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CAoPomerKalendarS::Cyklus smena{};
        DecodeMinutes(rs.m_minsmena, smena.data(), int(smena.size()));
        CAoPomerKalendarS::Dny dny{};
        DecodeMinutes(rs.m_minden, dny.data(), int(dny.size()));
        // `delkames` is not read: the days follow from the month.
        const CAoPomerKalendarS kalendar(
            rs.m_delkatur & kVazanyNaDny, quint8(rs.m_delkatur & kDelkaCyklu), smena.data(),
            quint16(rs.m_minpronepr), rs.m_zactur, ObdobiFromKod(quint16(rs.m_mesic)), dny.data(),
            rs.m_odkud, quint16(rs.m_kod));
        stroj.AddUvazek(quint16(rs.m_cislo_pp), kalendar);
    }
    rs.Close();
}

void CDaoZulpasDataPracovnik::InsertUvazek(qint32 firma, qint32 pracovnik, quint16 mesic,
                                           quint16 cisloPp, const CAoPomerKalendarS& kalendar)
{
    kalendare().Insert(*this, {firma, pracovnik, cisloPp, mesic}, kalendar);
}

void CDaoZulpasDataPracovnik::UpdateUvazek(qint32 firma, qint32 pracovnik, quint16 mesic,
                                           quint16 cisloPp, const CAoPomerKalendarS& kalendar)
{
    kalendare().Update(*this, KlicMesicePomeru(firma, pracovnik, cisloPp, mesic), kalendar);
}

void CDaoZulpasDataPracovnik::DeleteUvazek(qint32 firma, qint32 pracovnik, quint16 mesic,
                                           quint16 cisloPp, const CAoPomerKalendarS& kalendar)
{
    kalendare().Delete(*this, KlicMesicePomeru(firma, pracovnik, cisloPp, mesic), kalendar);
}

void CDaoZulpasDataPracovnik::DeleteUvazekPomer(qint32 firma, qint32 pracovnik, quint16 cisloPp)
{
    kalendare().DeletePodle(*this, {firma, pracovnik, int(cisloPp)});
}

void CDaoZulpasDataPracovnik::DeleteUvazekPrac(qint32 firma, qint32 pracovnik)
{
    kalendare().DeletePodle(*this, {firma, pracovnik});
}

void CDaoZulpasDataPracovnik::DeleteUvazekMesic(qint32 firma, quint16 mesic)
{
    CDaoRowMapper(*this).Delete(CDaoUvazek(nullptr),
                                CDaoRowValues().Long("firma_id", firma).Word("mesic", mesic));
}

// ---- UZIV_DATA_PPOMER ----

void CDaoZulpasDataPracovnik::LoadUzivDataPomer(qint32 firma, qint32 pracovnik, quint16 cisloPp,
                                                quint16 mesic, std::map<quint8, qint32>& hodnoty)
{
    CDaoUzivDataPPomer rs(&GetDatabase());
    CDaoRowMapper(*this).Load(rs, klicUkazatelu(firma, pracovnik, cisloPp, mesic), {},
                              [&] { hodnoty.emplace(rs.m_poradi, rs.m_hodnota); });
}

void CDaoZulpasDataPracovnik::InsertUzivDataPomer(qint32 firma, qint32 pracovnik, quint16 cisloPp,
                                                  quint16 mesic, quint8 poradi, qint32 hodnota)
{
    ukazatele().Insert(*this, {firma, pracovnik, cisloPp, mesic}, {poradi, hodnota});
}

void CDaoZulpasDataPracovnik::UpdateUzivDataPomer(qint32 firma, qint32 pracovnik, quint16 cisloPp,
                                                  quint16 mesic, quint8 poradi, qint32 hodnota)
{
    ukazatele().Update(*this, KlicMesicePomeru(firma, pracovnik, cisloPp, mesic),
                       {poradi, hodnota});
}

void CDaoZulpasDataPracovnik::DeleteUzivDataPomer(qint32 firma, qint32 pracovnik, quint16 cisloPp,
                                                  quint16 mesic, quint8 poradi)
{
    ukazatele().Delete(*this, KlicMesicePomeru(firma, pracovnik, cisloPp, mesic), {poradi, 0});
}

void CDaoZulpasDataPracovnik::DeleteUzivDataPomerPomer(qint32 firma, qint32 pracovnik,
                                                       quint16 cisloPp)
{
    ukazatele().DeletePodle(*this, {firma, pracovnik, int(cisloPp)});
}

void CDaoZulpasDataPracovnik::DeleteUzivDataPomerPrac(qint32 firma, qint32 pracovnik)
{
    ukazatele().DeletePodle(*this, {firma, pracovnik});
}

void CDaoZulpasDataPracovnik::DeleteUzivDataPomerFirma(qint32 firma)
{
    CDaoTransScopeGuard scope(GetTransScope());
    ukazatele().DeletePodle(*this, {firma});
    scope.Commit();
}
