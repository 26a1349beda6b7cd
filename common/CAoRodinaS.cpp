/*
 * Keeps one record's values and builds the texts by which it is shown. What a field means depends
 * on pomer: for a lender titul_za is the branch and part of the identification, for a person it is
 * a title after the name. The text methods therefore branch on pomer, and GetPopis joins the
 * results of GetIdentifikace and FormatCeleJmeno.
 */
#include "common/CAoRodinaS.h"

#include "common/RodneCislo.h"

#include <QStringList>

bool CAoRodinaS::IsEqual(const CAoRodinaS& o) const
{
    // The number is compared too, so the same data under two numbers is not equal. A new field has
    // to be added both here and in SetUdaje.
    return cislo_prisl == o.cislo_prisl && rodcislo_ico == o.rodcislo_ico &&
           IsDatumEqual(datum_narozeni, o.datum_narozeni) && pohlavi == o.pohlavi &&
           nema_rodcis == o.nema_rodcis && prijmeni_nazev == o.prijmeni_nazev && jmeno == o.jmeno &&
           titul_pred == o.titul_pred && titul_za == o.titul_za && pomer == o.pomer &&
           sniz_urok == o.sniz_urok && sniz_dan == o.sniz_dan;
}

CAoRodinaS::CAoRodinaS(quint16 cislo_prisl_, const QString& rodcislo_ico_,
                       const COleDateTime& datum_narozeni_, quint8 pohlavi_, quint8 nema_rodcis_,
                       const QString& prijmeni_nazev_, const QString& jmeno_,
                       const QString& titul_pred_, const QString& titul_za_, quint8 pomer_,
                       const CAoObdobi& sniz_dan_, qint32 sniz_urok_)
    : cislo_prisl(cislo_prisl_)
{
    SetUdaje(rodcislo_ico_, datum_narozeni_, pohlavi_, nema_rodcis_, prijmeni_nazev_, jmeno_,
             titul_pred_, titul_za_, pomer_, sniz_dan_, sniz_urok_);
}

void CAoRodinaS::SetUdaje(const QString& rodcislo_ico_, const COleDateTime& datum_narozeni_,
                          quint8 pohlavi_, quint8 nema_rodcis_, const QString& prijmeni_nazev_,
                          const QString& jmeno_, const QString& titul_pred_,
                          const QString& titul_za_, quint8 pomer_, const CAoObdobi& sniz_dan_,
                          qint32 sniz_urok_)
{
    // cislo_prisl is left alone, so an existing record keeps its key when its data is replaced.
    rodcislo_ico = rodcislo_ico_;
    datum_narozeni = datum_narozeni_;
    pohlavi = pohlavi_;
    nema_rodcis = nema_rodcis_;
    prijmeni_nazev = prijmeni_nazev_;
    jmeno = jmeno_;
    titul_pred = titul_pred_;
    titul_za = titul_za_;
    pomer = pomer_;
    sniz_dan = sniz_dan_;
    sniz_urok = sniz_urok_;
}

void CAoRodinaS::PriradCislo(const CAoRodinaS* posledni)
{
    // Only 0 counts as missing; a number already given stays. After 7 comes 8, and after 65535 the
    // 16-bit number wraps to 0, which again means no number.
    if (cislo_prisl == 0)
        cislo_prisl = posledni ? quint16(posledni->cislo_prisl + 1) : 1;
}

bool CAoRodinaS::IsOsoba() const
{
    return pomer == kDite || pomer == kDiteZtpp || pomer == kManzel || pomer == kManzelZtpp;
}

QString CAoRodinaS::GetIdentifikace() const
{
    if (pomer == kVeritel && !titul_za.isEmpty())
        return titul_za + QStringLiteral(" - ") + rodcislo_ico;
    if (pomer != kSkola && pomer != kVeritel && nema_rodcis != 0)
        return FormatDatum(DatumFromRodneCislo(rodcislo_ico));
    return rodcislo_ico;
}

QString CAoRodinaS::GetRodCisloText() const
{
    return IsOsoba() ? GetRodneCisloText(rodcislo_ico, nema_rodcis != 0) : rodcislo_ico;
}

QString CAoRodinaS::FormatCeleJmeno() const
{
    QStringList casti;
    const auto pridej = [&casti](const QString& text) {
        if (!text.isEmpty())
            casti.append(text);
    };
    if (pomer == kSkola) {
        pridej(prijmeni_nazev);
        pridej(titul_pred);
        pridej(jmeno);
        pridej(titul_za);
        return casti.join(QStringLiteral(", "));
    }
    if (pomer == kVeritel) {
        // If filled, this field alone is the lender's full name. titul_za is left out in both
        // cases, since GetIdentifikace already shows it as the branch.
        if (!prijmeni_nazev.isEmpty())
            return prijmeni_nazev;
        pridej(jmeno);
        pridej(titul_pred);
        return casti.join(QStringLiteral(", "));
    }
    QString jmenoCele;
    if (!titul_pred.isEmpty())
        jmenoCele += titul_pred + QLatin1Char(' ');
    jmenoCele += jmeno + QLatin1Char(' ') + prijmeni_nazev;
    if (!titul_za.isEmpty())
        jmenoCele += QLatin1Char(' ') + titul_za;
    return jmenoCele;
}

QString CAoRodinaS::GetPopis(const QString& oddelovac) const
{
    const bool identifikace = pomer == kSkola || pomer == kVeritel || nema_rodcis != 0;
    // In the second case GetIdentifikace returns rodcislo_ico unchanged, so it can still be
    // formatted as a birth number. In the first it is a date, a branch with a number or a school's
    // number, and has to stay as it is.
    QString popis = identifikace ? GetIdentifikace() : GetRodneCisloText(GetIdentifikace(), false);
    if (!popis.isEmpty())
        popis += oddelovac;
    return popis + FormatCeleJmeno();
}
