// The time summaries of the relation month recomputed on their own, for the employee month
// that needs the worked time and overtime without pricing the month again.

#include "common/CAoObdobi.h"
#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoMesicKontext.h"
#include "payroll/core/CBoPomerMes.h"
#include "payroll/core/CBoSlozkyStav.h"

namespace {

quint8 prepocetVypocet(const CBoMesicKontext* kontext, quint16 kod)
{
    return kontext ? kontext->GetSlozkyStav().GetVypocet(kod) : quint8(0);
}

// The sums of the hour items by calculation method, in minutes.
struct PrepocetCasy
{
    qint32 h = 0, a = 0, c = 0, p = 0, o = 0, oc = 0, n = 0, o2 = 0, n2 = 0, u = 0;
    bool hodiny = false;
};

PrepocetCasy prepocetSecti(const CBoPomerMes& mes)
{
    PrepocetCasy s;
    for (const CBoMzdaS& m : mes.m_mzdy) {
        if (m.odkud != 0)
            break;
        const qint32 cele = m.pocjed;
        const qint32 dolni = m.pocjed & 0xFFFF;
        const qint32 horni = qint32(quint32(m.pocjed) >> 16);
        switch (prepocetVypocet(mes.FindKontext(), m.kod)) {
        case 5:
        case 14:
        case 43:
            s.h += cele, s.hodiny = true;
            break;
        case 33:
        case 151:
            s.h += dolni, s.hodiny = true;
            break;
        case 9:
        case 52:
            s.h += dolni, s.u += horni, s.hodiny = true;
            break;
        case 8:
            if (m.kod >= 1800 && m.kod <= 1899)
                s.a += cele, s.hodiny = true;
            break;
        case 138:
            s.a += cele, s.hodiny = true;
            break;
        case 128:
            s.c += dolni;
            break;
        case 129:
            s.c -= dolni;
            break;
        case 132:
            s.p += dolni;
            break;
        case 2:
        case 6:
        case 154:
        case 170:
            s.o += cele;
            break;
        case 10:
        case 53:
            s.o += dolni;
            break;
        case 130:
            s.oc += dolni;
            break;
        case 131:
            s.oc -= dolni;
            break;
        case 3:
        case 7:
        case 155:
        case 171:
            s.n += cele;
            break;
        case 11:
        case 54:
            s.n += dolni;
            break;
        case 44:
        case 46:
        case 156:
            s.o2 += cele;
            break;
        case 48:
        case 55:
            s.o2 += dolni;
            break;
        case 45:
        case 47:
        case 157:
            s.n2 += cele;
            break;
        case 49:
        case 56:
            s.n2 += dolni;
            break;
        case 16:
            s.u += cele;
            break;
        default:
            break;
        }
    }
    return s;
}

// The current summary 6001 of the number; null without one.
CBoMzdaS* prepocetSouhrn(CBoPomerMes& mes, quint8 cislo)
{
    for (CBoMzdaS& m : mes.m_polozky) {
        if (m.odkud != 0)
            break;
        if (m.kod == 6001 && m.cislo == cislo)
            return &m;
    }
    return nullptr;
}

} // namespace

void CBoPomerMes::PrepocitejCasy(const CAoObdobi& obdobi, bool minuly, int, bool vytvorit)
{
    if (CBoMzdaS* prescasy = prepocetSouhrn(*this, 2)) {
        RemoveMzda(CBoMzdaS(*prescasy));
        vytvorit = true;
    }
    SpoctiFond(obdobi, vytvorit);
    qint32 refundaceA = 0;
    qint32 refundaceB = 0;
    NaplnKalendar(refundaceA, refundaceB, obdobi, true, minuly);

    PrepocetCasy s = prepocetSecti(*this);
    qint32 w = 0;
    qint32 fond = 0;
    qint32 plny = 0;
    GetOdpracovano(&w, &fond, nullptr, &plny, nullptr, nullptr);
    quint8 rozvrh = 0;
    quint8 zdroj = 0;
    GetUvazek(&rozvrh, nullptr, nullptr, &zdroj);
    if (zdroj == 1 || zdroj == 3)
        w = 0;
    if (zdroj == 3 || zdroj == 50)
        s.h += s.a;
    w += s.c - s.p;
    if ((zdroj == 1 || zdroj == 3) && s.h != 0)
        w += s.h;
    if (zdroj == 50 && s.hodiny)
        w = s.h;
    if (CBoMzdaS* souhrn = prepocetSouhrn(*this, 1)) {
        souhrn->hodnota = w;
        souhrn->sazba = fond;
        souhrn->cislo_stred = plny;
    }

    const qint32 ot = s.o + s.oc + s.p;
    CBoMzdaS* prescasy = prepocetSouhrn(*this, 2);
    if (ot != 0 || s.n != 0 || s.o2 != 0 || s.n2 != 0) {
        if (prescasy) {
            prescasy->hodnota = ot;
            prescasy->sazba = s.n;
            prescasy->pocjed = s.o2;
            prescasy->cislo_stred = s.n2;
            prescasy->informace = 0;
            prescasy->relace_info = 0;
            prescasy->infoauto = 0;
            prescasy->cislo_zakazka = 0;
        } else if (vytvorit) {
            AddMzda(ot, s.n, s.o2, 0, 0, 0, 0, 0, 0, 0, 0, s.n2, 0, 0, 6001, 0, 0, 2);
        }
    } else if (prescasy && prescasy->cislo_cinnost == 0) {
        RemoveMzda(CBoMzdaS(*prescasy));
    }
}
