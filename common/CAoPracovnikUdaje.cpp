/*
 * Compares, resets and copies the employee record and builds its name texts. Comparison takes two
 * passes, one over a tuple of the plain columns and one over the seven dates, so a new column has
 * to be added to one of them. Clear names each field it resets, while SetUdaje copies the whole
 * record and puts back what must survive. The multi-line texts share one line helper.
 */
#include "common/CAoPracovnik.h"
#include "common/Datum.h"
#include "common/RodneCislo.h"

#include <algorithm>
#include <tuple>

namespace {

auto pracovnikUdajePole(const CAoPracovnik& p)
{
    // std::tie holds references, so the tuple is usable only while the record lives.
    return std::tie(
        p.logicky_zrusen, p.person_info, p.logicky_neuplny, p.rodne_cislo, p.rodne_prijmeni,
        p.prijmeni, p.jmeno, p.titul_pred, p.titul_za, p.misto_narozeni, p.stat_narozeni, p.pohlavi,
        p.nema_rodcis, p.rodst_kod, p.osamel_ziv, p.dovjenodpr, p.zap_puv_roku, p.zap_puv_dnu,
        p.zapocet_roku, p.zapocet_dnu, p.osobni_cislo, p.evid_cislo, p.vychov_deti, p.prukaz_obc,
        p.prukaz_pas, p.cizinec_rc, p.pocitane_obdobi, p.obcan_kod, p.duchod_kod, p.zdrav_kod,
        p.zpsst_kod, p.duchod_eld, p.duchod_vyp, p.duchod_vek, p.duchod_pos);
}

bool pracovnikUdajeDatumShodne(const COleDateTime& a, const COleDateTime& b)
{
    // The status counts too: two dates with the same number but different status are not equal.
    return a.GetStatus() == b.GetStatus() && a.GetValue() == b.GetValue();
}

QString pracovnikUdajeRadek(const QString& text)
{
    return text + QLatin1Char('\n');
}

} // namespace

bool CAoPracovnik::IsEqual(const CAoPracovnik& o) const
{
    if (pracovnikUdajePole(*this) != pracovnikUdajePole(o))
        return false;
    const COleDateTime CAoPracovnik::*const datumy[] = {
        &CAoPracovnik::datum_narozeni, &CAoPracovnik::zap_puv_datum, &CAoPracovnik::zapocet_datum,
        &CAoPracovnik::duchod_pob,     &CAoPracovnik::duchod_pobn,   &CAoPracovnik::duchod_nar,
        &CAoPracovnik::duchod_spl};
    return std::all_of(std::begin(datumy), std::end(datumy), [this, &o](auto datum) {
        return pracovnikUdajeDatumShodne(this->*datum, o.*datum);
    });
}

void CAoPracovnik::Clear()
{
    // The birth date, the four pension dates, pocitane_obdobi and ppracovnik_id are among the
    // fields left alone, so a cleared record need not equal a new one.
    person_info = 0;
    stat_narozeni = 0;
    rodst_kod = 0;
    osamel_ziv = 0;
    dovjenodpr = 0;
    zdrav_kod = 0;
    zpsst_kod = 0;
    pohlavi = 0;
    zap_puv_roku = 0;
    zap_puv_dnu = 0;
    zapocet_roku = 0;
    zapocet_dnu = 0;
    logicky_zrusen = 0;
    nema_rodcis = 1;
    logicky_neuplny = -1;
    zap_puv_datum = InitDatumNull();
    zapocet_datum = InitDatumNull();
    for (QString* text : {&rodne_cislo, &rodne_prijmeni, &evid_cislo, &prijmeni, &jmeno,
                          &titul_pred, &titul_za, &misto_narozeni, &osobni_cislo})
        text->clear();
}

void CAoPracovnik::SetUdaje(const CAoPracovnik& z)
{
    // Saved first because the whole-record assignment below overwrites them. ppracovnik_id is kept
    // as well, so the record still stands for the same employee. A member added to the class is
    // copied unless it is saved and restored here.
    const qint32 zrusen = logicky_zrusen;
    const qint16 neuplny = logicky_neuplny;
    const COleDateTime puvDatum = zap_puv_datum;
    const quint8 puvRoku = zap_puv_roku;
    const qint16 puvDnu = zap_puv_dnu;
    const COleDateTime datum = zapocet_datum;
    const quint8 roku = zapocet_roku;
    const qint16 dnu = zapocet_dnu;
    const CAoObdobi obdobi = pocitane_obdobi;
    const qint32 id = ppracovnik_id;
    *this = z;
    logicky_zrusen = zrusen;
    logicky_neuplny = neuplny;
    SetZapocetPuvodni(puvDatum, puvRoku, puvDnu);
    SetZapocet(datum, roku, dnu);
    pocitane_obdobi = obdobi;
    ppracovnik_id = id;
}

QString CAoPracovnik::GetRodneCisloText() const
{
    // The leading :: selects the free function; without it the name would resolve to this member,
    // which takes no arguments.
    return ::GetRodneCisloText(rodne_cislo, nema_rodcis != 0);
}

QString FormatJmenoTituly4(const QString& prijmeni, const QString& jmeno, const QString& titulPred,
                           const QString& titulZa)
{
    QString text = titulPred;
    if (!titulPred.isEmpty())
        text += QLatin1Char(' ');
    text += prijmeni + QLatin1Char(' ') + jmeno;
    if (!titulZa.isEmpty())
        text += QStringLiteral(", ") + titulZa;
    return text;
}

QString CAoPracovnik::FormatJmenoTituly() const
{
    QString text = titul_pred;
    if (!titul_pred.isEmpty())
        text += QLatin1Char(' ');
    text += jmeno + QLatin1Char(' ') + prijmeni;
    if (!titul_za.isEmpty())
        text += QStringLiteral(", ") + titul_za;
    return text;
}

QString CAoPracovnik::FormatJmenoRadky(bool radky) const
{
    if (!radky)
        return FormatJmenoTituly4(prijmeni, jmeno, titul_pred, titul_za);
    // An empty title still gets its line, so a reader can count on the position of each part.
    return pracovnikUdajeRadek(prijmeni) + pracovnikUdajeRadek(jmeno) +
           pracovnikUdajeRadek(titul_pred) + pracovnikUdajeRadek(titul_za);
}

QString CAoPracovnik::FormatJmenoRodneRadky() const
{
    QString tituly = titul_pred;
    // The comma has no blank after it: "Ing." and "CSc." give "Ing.,CSc.". One title stands alone,
    // and with none the line stays empty.
    if (!titul_pred.isEmpty() && !titul_za.isEmpty())
        tituly += QLatin1Char(',');
    tituly += titul_za;
    return pracovnikUdajeRadek(prijmeni) + pracovnikUdajeRadek(jmeno) +
           pracovnikUdajeRadek(tituly) + pracovnikUdajeRadek(rodne_prijmeni) +
           pracovnikUdajeRadek(GetRodneCisloText());
}

QString CAoPracovnik::FormatPracovnikRadky() const
{
    return pracovnikUdajeRadek(prijmeni) + pracovnikUdajeRadek(jmeno) +
           pracovnikUdajeRadek(titul_pred) + pracovnikUdajeRadek(titul_za) +
           pracovnikUdajeRadek(GetRodneCisloText()) + pracovnikUdajeRadek(rodne_prijmeni);
}

QString CAoPracovnik::FormatPracovnikRadek(qint32 cislo) const
{
    return FormatPracovnikRadky() + pracovnikUdajeRadek(QString::number(cislo));
}
